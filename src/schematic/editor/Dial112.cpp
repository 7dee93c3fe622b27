/*
 * Builds the form for a new sheet and, at OK, appends that sheet to the schematic, blank or with
 * parts copied from the visible sheet. A protected constructor makes the same form for insertion,
 * where reading, writing and following the stored choices are all left out. OKClick first asks
 * whether the document may grow, then creates the sheet, fills it through Copier, adds it to the
 * list and reports its index in Folio.
 */
#include "schematic/editor/Dial112.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editing/BorneDocument.h"
#include "foundation/OptionDossier.h"
#include "platform/Conversions.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/model/Schema.h"
#include "schematic/model/CaracteresTextes.h"

TDlg112::TDlg112(QWidget* parent, TSchema& sch) : TDlg112(parent, sch, false)
{
    // The delegated constructor has built the controls by now, which the read needs. RBClick
    // follows by hand, because a read that leaves RB2 checked emits no toggled signal.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    RBClick();
}

TDlg112::TDlg112(QWidget* parent, TSchema& sch, bool insertion) : QDialog(parent), Sch(&sch), m_insertion(insertion)
{
    Corps = ColonneDialogue(this, insertion ? "TDlg126" : "TDlg112",
                            insertion ? QStringLiteral("Insérer une nouvelle feuille") : QStringLiteral("Nouvelle feuille"));
    Corps->addWidget(new QLabel(QStringLiteral("Nom de la nouvelle feuille"), this));
    Edit1 = Nomme(new QLineEdit(this), "Edit1");
    Corps->addWidget(Edit1);
    RB2 = Nomme(new QRadioButton(QStringLiteral("Copier à partir de la feuille actuellement visible:"), this), "RB2");
    RB2->setChecked(true);
    Label1 = Nomme(new QLabel(this), "Label1");
    Label1->setIndent(20);
    RB1 = Nomme(new QRadioButton(QStringLiteral("Feuille vierge"), this), "RB1");
    Corps->addWidget(RB2);
    Corps->addWidget(Label1);
    Corps->addWidget(RB1);
    GBCadre = new QGroupBox(QStringLiteral("Cadre repère && cartouche"), this);
    auto* g = new QVBoxLayout(GBCadre);
    CB1 = Nomme(new QCheckBox(QStringLiteral("Le cartouche"), GBCadre), "CB1");
    CB2 = Nomme(new QCheckBox(QStringLiteral("Le cadre repère"), GBCadre), "CB2");
    CB3 = Nomme(new QCheckBox(QStringLiteral("La mise en page"), GBCadre), "CB3");
    for (QCheckBox* c : {CB1, CB2, CB3}) {
        c->setChecked(true);
        g->addWidget(c);
    }
    Corps->addWidget(GBCadre);
    AjouterBoutonsDialogue(this, Corps, insertion ? "Dlg_InsererFeuille" : "Dlg_Nouvelle_Feuille",
                           [this] { OKClick(); });
    if (!insertion) {
        connect(RB1, &QRadioButton::toggled, this, [this] { RBClick(); });
        connect(RB2, &QRadioButton::toggled, this, [this] { RBClick(); });
    }
}

TDlg112::~TDlg112()
{
    if (!m_insertion)
        EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg112::RBClick()
{
    const bool copie = RB2->isChecked();
    Label1->setEnabled(copie);
    CB1->setEnabled(copie);
    CB2->setEnabled(copie);
}

void TDlg112::showEvent(QShowEvent* e)
{
    const TFolio* visible = Sch->FolioActif();
    Label1->setText(QString::fromStdString("( " + (visible ? visible->TextePublic() : std::string()) + " )"));
    // Proposed afresh at each showing, in place of a name typed before: with 3 sheets the field
    // reads "Feuille 4".
    Edit1->setText(QString::fromStdString("Feuille " + platform::IntToStr(Sch->ListFo.Count() + 1)));
    QDialog::showEvent(e);
}

void TDlg112::Copier(const TFolio* source, TFolio& cible, int32_t indice) const
{
    // With no visible sheet, or with RB1 checked, nothing is copied and the work goes straight to
    // the dimensions and the frame.
    if (source && RB2->isChecked()) {
        if (CB3->isChecked()) {
            // The name typed by the user is held aside across Assign, so that the new sheet does
            // not end up with the source's.
            const std::string nom = cible.Nom;
            cible.Assign(*source);
            cible.Nom = nom;
        }
        if (CB1->isChecked())
            cible.CopierCartouche(*source, indice);
        if (CB2->isChecked())
            cible.CopierCadreRepere(*source);
    }
    // A new sheet shows its frame at once, not only once the file is read again.
    cible.CalculerDimTravail();
    cible.CalculerCadreRepere();
}

void TDlg112::OKClick()
{
    // The title block copied brings its pictures along.
    const TFolio* source = Sch->FolioActif();
    // The limits are checked before the sheet is created, so a refusal leaves the schematic
    // untouched and the dialog open. Pictures and characters count when the title block will be
    // copied; otherwise the request is for one sheet and nothing else.
    const bool cartouche = source && RB2->isChecked() && CB1->isChecked();
    const int64_t logos = cartouche ? source->LCartoucheLog.Count() : 0;
    const int64_t caracteres = cartouche ? CaracteresTextes(source->LCartoucheTex) : 0;
    if (!AjoutAdmis(Sch->DepassementBorne({.Logos = logos, .Folios = 1, .Caracteres = caracteres})))
        return;
    // The count before Add is the index the new sheet will have: with 3 sheets, at 0 to 2, the new
    // one is 3.
    const int32_t indice = Sch->ListFo.Count();
    auto* f = new TFolio(Edit1->text().toStdString(), indice, 0);
    Copier(Sch->FolioActif(), *f, indice);
    Sch->ListFo.Add(f);
    Folio = indice;
    accept();
}
