#include "layout/editor/Dial110.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "layout/editor/ControlesDialogue.h"
#include "primitives/widgets/dlg_sauve.h"

namespace {
const char* const Noms[7] = {"Composant", "Segment", "Connexion", "Texte", "Zone", "Bordure", "Image"};
}

TDlg110::TDlg110(const std::array<int32_t, 7>& comptes, QWidget* parent) : QDialog(parent), Comptes(comptes)
{
    setObjectName("Dlg110");
    setWindowTitle("Supprimer un élément");
    auto* v = new QVBoxLayout(this);
    auto* genres = new QGroupBox;
    auto* vg = new QVBoxLayout(genres);
    auto* groupe = new QButtonGroup(this);
    for (size_t i = 0; i < RB.size(); ++i) {
        const std::string nom = "RB" + std::to_string(i + 1);
        RB[i] = Nomme(new QRadioButton(QString::fromUtf8(Noms[i])), nom.c_str());
        groupe->addButton(RB[i]);
        vg->addWidget(RB[i]);
        connect(RB[i], &QRadioButton::toggled, this, [this] { RBClick(); });
    }
    v->addWidget(genres);
    SN1 = EntreeNombre("SN1", "Supprimer l'élément n°", mLongint, 0, 0, 1, 0, 0, "");
    SN1->SetSizeText(150);
    SN1->setEnabled(false);
    v->addWidget(SN1);
    QPushButton* ok = BoutonsDialogue(this, v, "BitBtn1", "Dlg_Supprimer");
    connect(ok, &QPushButton::clicked, this, [this] { OKClick(); });

    if (ExisteDlgControle(this, GetFichierIni(FichierIniOptions)))
        LireDlgControle(this, GetFichierIni(FichierIniOptions));
    for (size_t i = 0; i < RB.size(); ++i)
        RB[i]->setEnabled(Comptes[i] > 0);
    // A kind remembered from another layout may have nothing here.
    if (const int g = Genre(); g >= 0 && Comptes[size_t(g)] <= 0) {
        groupe->setExclusive(false);
        RB[size_t(g)]->setChecked(false);
        groupe->setExclusive(true);
    }
    RBClick();
}

TDlg110::~TDlg110() { EcrireDlgControleEnFermant(this); }

int TDlg110::Genre() const
{
    for (size_t i = 0; i < RB.size(); ++i)
        if (RB[i]->isChecked())
            return int(i);
    return -1;
}

int32_t TDlg110::Numero() const
{
    return SN1->GetValeurI();
}

void TDlg110::RBClick()
{
    const int g = Genre();
    SN1->setEnabled(g >= 0);
    if (g >= 0)
        SN1->SetMax(Comptes[size_t(g)] - 1);
}

void TDlg110::OKClick()
{
    if (Genre() < 0 || !SN1->ValeurValide(true))
        return;
    accept();
}
