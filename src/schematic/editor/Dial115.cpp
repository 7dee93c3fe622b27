/*
 * Lets the user tick sheets of a schematic and hands back the resulting set. SetFolio carries the
 * ticks both ways: showEvent turns it into a list with one row per sheet, and OKClick builds a new
 * set from the rows, checks it against the caller's restrictions and stores it before closing. The
 * row number serves as the sheet index throughout, so the list must keep the order of ListFo.
 */
#include "schematic/editor/Dial115.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/BoiteMessage.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"

TDlg115::TDlg115(QWidget* parent, const TSchema& sch) : QDialog(parent), Sch(&sch)
{
    auto* v = ColonneDialogue(this, "TDlg115", QStringLiteral("Sélectionner des feuilles"));
    Label1 = new QLabel(QStringLiteral("Feuilles concernées:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);
    CLB = new QListWidget(this);
    CLB->setObjectName(QStringLiteral("CLB"));
    CLB->setMinimumSize(260, 220);
    v->addWidget(CLB);
    auto* h = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Aucune"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Toutes"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    v->addLayout(h);
    AjouterBoutonsDialogue(this, v, "Dlg_Selec_F", [this] { OKClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Cocher(false); });
    connect(Button2, &QPushButton::clicked, this, [this] { Cocher(true); });
}

void TDlg115::showEvent(QShowEvent* e)
{
    // The rows are rebuilt at show and not in the constructor, because the caller fills SetFolio
    // between the two.
    CLB->clear();
    for (int i = 0; i < Sch->ListFo.Count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(Sch->ListFo.Folio(i)->TextePublic()), CLB);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The index is compared with NombreFolioMax first, so Contient is not asked about a sheet
        // above it; such a row starts unticked.
        item->setCheckState(i <= NombreFolioMax && SetFolio.Contient(i) ? Qt::Checked : Qt::Unchecked);
    }
    QDialog::showEvent(e);
}

void TDlg115::Cocher(bool coche)
{
    for (int i = 0; i < CLB->count(); ++i)
        CLB->item(i)->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
}

void TDlg115::OKClick()
{
    TSetFolio set;
    int32_t dernier = -1, nombre = 0;
    for (int i = 0; i < CLB->count(); ++i)
        if (CLB->item(i)->checkState() == Qt::Checked) {
            set.Inclure(i);
            dernier = i;
            ++nombre;
        }
    // Each refusal returns before SetFolio and Folio are touched, and the dialogue stays open with
    // its ticks for another try.
    if (nombre == 0) {
        platform::MessageAvertissement("Il faut sélectionner au moins 1 feuille.");
        return;
    }
    if (!AutoriserSelectionTous && nombre == CLB->count()) {
        platform::MessageAvertissement("Il n'est pas possible de sélectionner toutes les feuilles.");
        return;
    }
    if (InterdireMultiSelection && nombre > 1) {
        platform::MessageAvertissement("Il faut sélectionner une seule feuille.");
        return;
    }
    SetFolio = set;
    // With rows 0, 2 and 5 ticked, Folio becomes 5; under InterdireMultiSelection it is the one
    // sheet chosen.
    Folio = dernier;
    accept();
}

bool SelectionnerFeuilles(QWidget* parent, const TSchema& sch, TSetFolio& set)
{
    TDlg115 dlg(parent, sch);
    dlg.SetFolio = set;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    set = dlg.SetFolio;
    return true;
}
