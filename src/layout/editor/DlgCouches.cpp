#include "layout/editor/DlgCouches.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "primitives/widgets/ConstructionDialogue.h"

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
    BoiteOKAnnulerAide(this, l, "dlg_couche", [this] { accept(); });
    Cases().Relier(this);
}

TCasesCouches TDlg102::Cases() const
{
    return {CB1, CB2, CB3, CB5, CB6, CB11, CB12, CB13, CB14};
}

void TDlg102::Montrer()
{
    Cases().Montrer(Couches);
}

void TDlg102::accept()
{
    Couches = Cases().Lire();
    QDialog::accept();
}
