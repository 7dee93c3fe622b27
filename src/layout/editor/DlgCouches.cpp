#include "layout/editor/DlgCouches.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "primitives/widgets/Aide.h"

namespace {

QGroupBox* Groupe(const char* titre, std::initializer_list<QCheckBox*> boites)
{
    auto* g = new QGroupBox(QString::fromUtf8(titre));
    auto* l = new QVBoxLayout(g);
    for (QCheckBox* b : boites)
        l->addWidget(b);
    return g;
}

} // namespace

TDlg102::TDlg102(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8("Couches visibles à l'écran"));
    auto boite = [this](const char* nom, const char* texte) {
        auto* b = new QCheckBox(QString::fromUtf8(texte), this);
        b->setObjectName(nom);
        return b;
    };
    CB1 = boite("CB1", "Côté cuivre");
    CB2 = boite("CB2", "Côté composants");
    CB11 = boite("CB11", "Contour: Normal + CMS côté cuivre");
    CB12 = boite("CB12", "Contour: Normal + CMS côté composants");
    CB13 = boite("CB13", "Champ ( Texte )");
    CB3 = boite("CB3", "Pastille");
    CB5 = boite("CB5", "Trou");
    CB6 = boite("CB6", "Numéro");
    CB14 = boite("CB14", "Vide côté composants");
    auto* l = new QVBoxLayout(this);
    l->addWidget(Groupe("Piste", {CB1, CB2}));
    l->addWidget(Groupe("Composant", {CB11, CB12, CB13}));
    l->addWidget(Groupe("Pastille", {CB3, CB5, CB6}));
    l->addWidget(Groupe("Plan de masse", {CB14}));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    l->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &TDlg102::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &TDlg102::reject);
    connect(boutons, &QDialogButtonBox::helpRequested, this, [] { OuvrirAide("dlg_couche"); });
    connect(CB3, &QCheckBox::clicked, this, [this] { CB3Click(); });
    connect(CB11, &QCheckBox::clicked, this, [this] { CB11Click(); });
    connect(CB12, &QCheckBox::clicked, this, [this] { CB11Click(); });
}

void TDlg102::Montrer()
{
    CB1->setChecked(FaceDans(fCu, Couches.Face));
    CB2->setChecked(FaceDans(fCo, Couches.Face));
    CB11->setChecked(Couches.ContourCu);
    CB12->setChecked(Couches.ContourCo);
    CB13->setChecked(Couches.Champ);
    CB3->setChecked(Couches.Past);
    CB5->setChecked(Couches.Past_Trou);
    CB6->setChecked(Couches.Past_Num);
    CB14->setChecked(Couches.PmVideCo);
    CB3Click();
}

void TDlg102::CB3Click()
{
    CB5->setEnabled(CB3->isChecked());
    CB6->setEnabled(CB3->isChecked());
}

void TDlg102::CB11Click()
{
    CB13->setEnabled(CB11->isChecked() || CB12->isChecked());
}

void TDlg102::accept()
{
    Couches.Face = static_cast<TSetFace>((CB1->isChecked() ? sfCu : 0) | (CB2->isChecked() ? sfCo : 0));
    Couches.ContourCu = CB11->isChecked();
    Couches.ContourCo = CB12->isChecked();
    Couches.Champ = CB13->isChecked();
    Couches.Past = CB3->isChecked();
    Couches.Past_Trou = CB5->isChecked();
    Couches.Past_Num = CB6->isChecked();
    Couches.PmVideCo = CB14->isChecked();
    QDialog::accept();
}
