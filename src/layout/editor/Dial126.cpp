/*
 * Computes a square spiral from an outer size, an inner size, a gap and a track width, shows its
 * turns and estimated inductance, and adds it to the layout. FormShow restores the entries and
 * turns on live updating; from then on a change goes through LireEntrees into the four reals and
 * on to CalculerLabels. OKClick reads the entries again, checks the room left, then calls Generer,
 * which works from those reals and not from the widgets.
 */
#include "layout/editor/Dial126.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "layout/editor/ControlesDialogue.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Aide.h"
#include "primitives/widgets/BoutonsOKAnnulerAide.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"


TDlg126::TDlg126(QWidget* parent) : TDialoguePremierAffichage(parent)
{
    setObjectName("Dlg126");
    setWindowTitle("Générer une self");
    auto* principal = new QVBoxLayout(this);
    auto* parametres = new QGroupBox("Paramètres");
    auto* lp = new QVBoxLayout(parametres);
    SN1 = EntreeNombre("SN1", "Distance Dext", mReal, 1, 1000, 1, 2, 25.4, "mm");
    SN2 = EntreeNombre("SN2", "Distance Dint", mReal, 1, 1000, 1, 2, 2.54, "mm");
    SN3 = EntreeNombre("SN3", "Ecart entre 2 pistes", mReal, 0.1, 100, 0.1, 2, 0.5, "mm");
    SN4 = EntreeNombre("SN4", "Largeur de la piste", mReal, 0.1, 10, 0.1, 2, 1, "mm");
    for (TSaisieNombre* sn : {SN1, SN2, SN3, SN4}) {
        lp->addWidget(sn);
        sn->OnChange = [this](QObject*) {
            // m_montre holds this back until FormShow has restored the entries, since the labels
            // are created only after this loop. No message is asked for while the user is still
            // typing.
            if (m_montre && LireEntrees(false))
                CalculerLabels();
        };
    }
    Label1 = new QLabel;
    Label1->setObjectName("Label1");
    Label2 = new QLabel;
    Label2->setObjectName("Label2");
    lp->addWidget(Label1);
    lp->addWidget(Label2);
    principal->addWidget(parametres);
    const TBoutonsOKAnnulerAide boutons = LigneOKAnnulerAide(principal, {nullptr, nullptr, nullptr});
    RelierOKAnnulerAide(this, boutons, "dlg_Self", [this] { OKClick(); });
}

TDlg126::~TDlg126() { EcrireDlgControleEnFermant(this); }

void TDlg126::FormShow()
{
    LireDlgControle(this, GetFichierIni(FichierIniOptions));
    m_montre = true;
    if (LireEntrees(false))
        CalculerLabels();
}

// Checks all four entries before storing the first, so a refused value leaves the reals as a
// consistent earlier set.
bool TDlg126::LireEntrees(bool message)
{
    for (TSaisieNombre* sn : {SN1, SN2, SN3, SN4})
        if (!sn->ValeurValide(message))
            return false;
    Dext = SN1->GetValeurR();
    Dint = SN2->GetValeurR();
    Ecart = SN3->GetValeurR();
    Largeur = SN4->GetValeurR();
    return true;
}

void TDlg126::CalculerLabels()
{
    // Equal sizes would divide by zero below, and an inner size above the outer one would give a
    // negative logarithm argument.
    if (Dext <= Dint) {
        Label1->setText("calcul impossible");
        Label2->setText("calcul impossible");
        return;
    }
    // With the initial entries, 22.86 / 3 = 7.62 is rounded to 8 turns.
    const int32_t n = platform::Round((Dext - Dint) / ((Ecart + Largeur) * 2));
    Label1->setText(QString::fromStdString("Nombre de spire: " + std::to_string(n)));
    // The result is in nanohenries: the initial entries give about 869 nH, shown as 0.869 µH too.
    const double l = 1.41 * (Dext + Dint) * std::pow(double(n), 5.0 / 3.0)
                     * std::log10(4 * (Dext + Dint) / (Dext - Dint));
    Label2->setText(QString::fromStdString("Valeur self: " + RealToStr(3, l / 1000) + " µH ou " + RealToStr(3, l)
                                           + " nH"));
}

void TDlg126::Generer()
{
    if (!Zoduv)
        return;
    // The same turn count as in CalculerLabels and OKClick; the three formulas have to change
    // together.
    const int32_t n = platform::Round((Dext - Dint) / ((Ecart + Largeur) * 2));
    if (n < 1)
        return;
    const int32_t w = platform::Round(Largeur * 100);
    const double d = Dext * 100;
    const double p = (Ecart + Largeur) * 100;
    const TPoint o = Zoduv->Div->Origine;
    // Every segment takes the new number: a spiral is one track.
    const int32_t piste = platform::AjouterVerifie(Zoduv->LSeg.NumeroPisteMax(), 1);
    auto point = [](double x, double y) { return TPoint{platform::Round(x), platform::Round(y)}; };
    for (int32_t l = 1; l <= n; ++l) {
        // One turn starts at inset a and ends at inset b. With a pitch of 150, a side of 2540 and
        // the origin at 0, turn 1 runs (0,0), (0,2540), (2540,2540), (2540,150), (150,150), and
        // turn 2 starts at that last point. Reusing a rounded coordinate from the previous corner
        // keeps the sides straight.
        const double a = p * (l - 1), b = p * l;
        const TPoint p1 = point(o.X + a, o.Y + a);
        const TPoint p2 = point(p1.X, o.Y + d - a);
        const TPoint p3 = point(o.X + d - a, p2.Y);
        const TPoint p4 = point(p3.X, o.Y + b);
        const TPoint p5 = point(o.X + b, p4.Y);
        for (auto [de, vers] : {std::pair{p1, p2}, std::pair{p2, p3}, std::pair{p3, p4}, std::pair{p4, p5}})
            Zoduv->LSeg.Add(new TSegment(de, vers, 0, piste, 0, w));
    }
}

void TDlg126::OKClick()
{
    if (!LireEntrees(true))
        return;
    // Four segments a turn: a spiral past the board's bound is refused, the
    // dialog left open for other values.
    if (Zoduv) {
        const int32_t spires = platform::Round((Dext - Dint) / ((Ecart + Largeur) * 2));
        // Eight turns ask for 32 segments; the widening to 64 bits comes before the product, so a
        // huge count cannot overflow.
        if (spires >= 1 && !Zoduv->PeutAjouter({.Segments = int64_t(spires) * 4}))
            return;
    }
    Generer();
    EcrireDlgControle(this, GetFichierIni(FichierIniOptions));
    accept();
}
