#include "footprint_editor/Dial02.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/LigneChampEdition.h"
#include "footprint_editor/Dialogues.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/AidesFenetres.h"

TDlg02::TDlg02(TComposant& c, QWidget* parent) : QDialog(parent), C(c)
{
    setObjectName("Dlg02");
    setWindowTitle("Définir les champs");
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    TLigneChampEdition::Entetes(this, g, 0);
    const char* captions[4] = {"Nom", "Valeur", "Champ 3", "Champ 4"};
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)] = std::make_unique<TLigneChampEdition>(this, g, i + 1, i + 1, captions[i]);
    l->addLayout(g);
    auto* divers = new QGridLayout;
    Edit20 = new QLineEdit(this);
    Edit20->setObjectName("Edit20");
    Edit21 = new QLineEdit(this);
    Edit21->setObjectName("Edit21");
    divers->addWidget(new QLabel("Abréviation"), 0, 0);
    divers->addWidget(Edit20, 0, 1);
    divers->addWidget(new QLabel("Type"), 1, 0);
    divers->addWidget(Edit21, 1, 1);
    SpeedButton1 = new QPushButton("Pour insérer le symbole Ohm --->  \u03A9", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    divers->addWidget(SpeedButton1, 0, 2);
    l->addLayout(divers);
    BoutonsDialogue(this, l, "Dlg_champ", [this] { OKClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    FormShow();
}

TDlg02::~TDlg02() = default;

void TDlg02::FormShow()
{
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)]->Montrer(C.Champ(i + 1));
    Edit20->setText(QString::fromStdString(C.Divers.Designator));
    Edit21->setText(QString::fromStdString(C.Divers.NomType));
    Lignes[0]->Edit->setFocus();
}

QLineEdit* TDlg02::EditActif() const
{
    return EditChampActif(Lignes, {Edit20, Edit21});
}

void TDlg02::SpeedButton1Click(QLineEdit* edit)
{
    const int numero = AjouterOhm(edit ? edit : EditActif(), Lignes);
    // The field takes the font at once, even if the dialog is then cancelled.
    if (numero > 0)
        C.Champ(numero).Police.Nom = PoliceOhm;
}

void TDlg02::OKClick()
{
    for (const auto& l : Lignes)
        if (!l->Valide())
            return;
    C.Divers.Designator = Edit20->text().toStdString();
    C.Divers.NomType = Edit21->text().toStdString();
    for (int i = 0; i < 4; ++i)
        Lignes[static_cast<size_t>(i)]->Lire(C.Champ(i + 1));
    accept();
}
