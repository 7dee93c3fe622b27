/*
 * Offers ten kinds of object and the number of one element, and gives the choice back through
 * Genre() and Numero(). The radio buttons, the maxima and both arrays of names share one index, 1
 * to 10, so slot 0 stands for no kind. Checking a kind opens the number field and sets its upper
 * bound, and OK closes the dialog once a kind is checked and the number accepted. The control
 * values are read from the options file at construction and written back at destruction.
 */
#include "schematic/editor/Dial110.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/OptionDossier.h"
#include "primitives/widgets/ConstructionDialogue.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"
#include "schematic/editor/DialObjet.h"

namespace {
const char* const Legendes[11] = {"",      "Symbole", "But et fil", "Jonction",   "label",        "Entrée de bus",
                                  "Texte", "Dessin Dst", "Dessin Dat", "Image", "Zone de texte"};
const char* const Noms[11] = {"",          "le symbole", "le fil ou bus", "la jonction", "le label", "l'entrée de bus",
                              "le texte", "le dessin Dst", "le dessin Dat", "l'image", "la zone de texte"};
} // namespace

const char* NomGenreObjet(int genre)
{
    return genre >= 1 && genre <= 10 ? Noms[genre] : "";
}

TDlg110::TDlg110(QWidget* parent, const std::array<int32_t, 11>& tabMax) : QDialog(parent), TabMax(tabMax)
{
    auto* v = ColonneDialogue(this, "TDlg110", QStringLiteral("Supprimer un objet"));
    auto* g = new QGridLayout;
    for (int i = 1; i <= 10; ++i) {
        RB[size_t(i)] = new QRadioButton(QString::fromUtf8(Legendes[i]), this);
        RB[size_t(i)]->setObjectName(QStringLiteral("RB%1").arg(i));
        RB[size_t(i)]->setEnabled(TabMax[size_t(i)] != 0);
        g->addWidget(RB[size_t(i)], (i - 1) % 5, (i - 1) / 5);
        connect(RB[size_t(i)], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche)
                Choisir(i);
        });
    }
    v->addLayout(g);
    SN1 = new TSaisieNombre(this);
    SN1->setObjectName(QStringLiteral("SN1"));
    SN1->SetMode(mLongint);
    SN1->SetTexte1("Supprimer l'élément n°");
    SN1->SetMin(0);
    SN1->SetMax(0);
    SN1->SetValeurI(0);
    SN1->SetEnabled(false);
    v->addWidget(SN1);
    AjouterBoutonsDialogue(this, v, "dlg_supprimer_objets", [this] { OKClick(); });
    // Read after the toggled handlers are connected, so that a kind checked by the read can reach
    // Choisir and get its bound.
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    // A kind remembered from another document may have no element here.
    if (const int k = Genre(); k && TabMax[size_t(k)] == 0) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change. The toggled handler ignores unchecking, hence the number field is
        // closed by hand.
        RB[size_t(k)]->setAutoExclusive(false);
        RB[size_t(k)]->setChecked(false);
        RB[size_t(k)]->setAutoExclusive(true);
        SN1->SetEnabled(false);
    }
}

TDlg110::~TDlg110()
{
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
}

void TDlg110::Choisir(int genre)
{
    SN1->SetEnabled(true);
    // Numbers start at 0: a kind with 12 elements accepts 0 to 11.
    SN1->SetMax(TabMax[size_t(genre)] - 1);
}

int TDlg110::Genre() const
{
    for (int i = 1; i <= 10; ++i)
        if (RB[size_t(i)]->isChecked())
            return i;
    return 0;
}

int32_t TDlg110::Numero() const
{
    return SN1->GetValeurI();
}

void TDlg110::OKClick()
{
    if (Genre() == 0 || !SN1->ValeurValide(true))
        return;
    accept();
}
