// The coil generator: its labels and the spiral it adds to the layout.
#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "PetiteCarte.h"
#include "layout/editor/Dial106.h"
#include "layout/editor/Dial126.h"
#include "layout/model/Composant.h"
#include "primitives/Arc.h"
#include "support/ComparaisonImages.h"
#include "foundation/Texte.h"
#include "layout/model/Segment.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

using namespace petite;

// Checks the coil and RC generators at two levels: on the dialogs alone, and through the layout
// window's commands, where a lambda in ExecuterDialogue fills the dialog in place of a user. A
// dialog's entries become its labels, track segments in LSeg, or a component that a later click
// places. Expected coordinates are in hundredths of a millimetre, so an entry of 10 mm gives 1000.
// Lists are compared in order, so the order in which a generator adds its segments is part of what
// is checked.
class Generateurs : public Outils {};

TEST_F(Generateurs, LesLabelsDeLaSelf)
{
    TDlg126 d;
    d.FormShow();
    // The defaults laid down by FormShow: with 8 turns, 8^(5/3) is 32 and the formula gives about
    // 869 nH, shown as 0.869 µH too.
    EXPECT_EQ(d.Label1->text().toStdString(), "Nombre de spire: 8");
    // 1.41 x 27.94 x 8^(5/3) x log10(4 x 27.94 / 22.86)
    const double l = 1.41 * 27.94 * 32.0 * std::log10(4 * 27.94 / 22.86);
    EXPECT_EQ(d.Label2->text().toStdString(),
              "Valeur self: " + RealToStr(3, l / 1000) + " µH ou " + RealToStr(3, l) + " nH");
    // Dext not above Dint: no calculation, and OK adds nothing.
    d.SN1->SetValeurR(2);
    // No handler is called by hand here: changing the entry is enough to refresh both labels.
    EXPECT_EQ(d.Label1->text().toStdString(), "calcul impossible");
    EXPECT_EQ(d.Label2->text().toStdString(), "calcul impossible");
    TTypon t;
    d.Zoduv = &t;
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.LSeg.Count(), 0);
}

TEST_F(Generateurs, UneSpiraleDeDeuxTours)
{
    TChild& w = Carte();
    // Pins the origin so that the expected points can be written as absolute coordinates.
    Doc().Div->Origine = {0, 0};
    // Taken before the command runs: the whole spiral must share one new track number, the next
    // after this one.
    const int32_t max = Doc().LSeg.NumeroPisteMax();
    const int avant = Doc().LSeg.Count();
    // Cleared first, so that Modifie() below can only come from the command.
    w.FichierPropre();
    w.ExecuterDialogue = [](QDialog& d) {
        auto* s = qobject_cast<TDlg126*>(&d);
        s->FormShow();
        s->SN1->SetValeurR(10);
        s->SN2->SetValeurR(2);
        s->SN3->SetValeurR(1);
        s->SN4->SetValeurR(1);
        s->OKClick();
        return s->result();
    };
    w.MenuGenererSelf();
    EXPECT_TRUE(w.Modifie());
    // Each segment starts where the previous one ends. Sides go in pairs of 1000, 800, 600 and
    // 400: each pair loses 200, the two entries of 1 mm added together, and four sides make a
    // turn.
    const std::vector<std::pair<TPoint, TPoint>> attendus = {
        {{0, 0}, {0, 1000}},       {{0, 1000}, {1000, 1000}}, {{1000, 1000}, {1000, 200}}, {{1000, 200}, {200, 200}},
        {{200, 200}, {200, 800}}, {{200, 800}, {800, 800}},   {{800, 800}, {800, 400}},    {{800, 400}, {400, 400}}};
    // Stops the test on a wrong count, since the loop then reads the segments by index.
    ASSERT_EQ(Doc().LSeg.Count(), avant + 8);
    for (size_t i = 0; i < attendus.size(); ++i) {
        const TSegment& s = *Doc().LSeg.GetSegment(avant + static_cast<int>(i));
        EXPECT_EQ(s.A1, attendus[i].first) << i;
        EXPECT_EQ(s.A2, attendus[i].second) << i;
        EXPECT_EQ(s.Piste, max + 1) << i;
        EXPECT_EQ(s.Largeur, 100);
        EXPECT_EQ(s.Face, 0);
    }
}

} // namespace

namespace {

// Kinds 0 to 4 for the entries 4, 2, 4: contours, arcs and field 1.
TEST_F(Generateurs, LesCinqModelesRC)
{
    struct Cas {
        bool resistance;
        int forme; // 10, 11, 12
        int genre;
        std::vector<std::pair<TPoint, TPoint>> contours;
        std::vector<TPoint> arcs; // centres, radius 508
        int32_t champY;
        const char* type;
        const char* abr;
    };
    const std::vector<std::pair<TPoint, TPoint>> rect = {
        {{-508, 254}, {508, 254}}, {{-508, -254}, {-508, 254}}, {{-508, -254}, {508, -254}}, {{508, 254}, {508, -254}}};
    // Appends to a copy of the rectangle, whose four sides must therefore come first in the
    // component's list.
    auto plus = [&](std::vector<std::pair<TPoint, TPoint>> v) {
        auto r = rect;
        r.insert(r.end(), v.begin(), v.end());
        return r;
    };
    // Segments of zero length, one on each pad.
    const std::vector<std::pair<TPoint, TPoint>> fils = {{{508, 0}, {508, 0}}, {{-508, 0}, {-508, 0}}};
    // The kind follows from the buttons: forme - 10 for a capacitor, forme - 8 for a resistor, so
    // 11 gives 1 or 3. Shape 10 has no resistor case, its button being hidden there.
    const std::vector<Cas> cas = {
        {false, 10, 0, rect, {}, 254, "Condensateur rectangulaire", "C"},
        {false, 11, 1, plus({fils[0], fils[1], {{254, 254}, {254, -254}}}), {}, 254, "Condensateur radial", "C"},
        {false, 12, 2, {}, {{0, 0}}, 254, "Condensateur rond", "C"},
        {true, 11, 3, plus(fils), {}, 254, "Résistance rectangulaire", "R"},
        {true, 12, 4, {{{508, 0}, {-508, 0}}}, {{-508, 0}}, 254, "Résistance verticale", "R"},
    };
    for (const Cas& k : cas) {
        TDlg106 d;
        (k.resistance ? d.RB5 : d.RB6)->setChecked(true);
        (k.forme == 10 ? d.RB10 : k.forme == 11 ? d.RB11 : d.RB12)->setChecked(true);
        d.RB5Click();
        // These entries count steps of 2.54 mm: 4 makes 1016, hence pads at -508 and 508, and 2
        // makes 508, hence sides at -254 and 254.
        d.SN100->SetValeurR(4);
        d.SN110->SetValeurR(2);
        d.SN120->SetValeurR(4);
        d.OK();
        ASSERT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.Genre, k.genre);
        const TComposant& c = d.Composant();
        EXPECT_EQ(c.GetPastille(0)->Pos, (TPoint{-508, 0})) << k.genre;
        EXPECT_EQ(c.GetPastille(1)->Pos, (TPoint{508, 0})) << k.genre;
        std::vector<std::pair<TPoint, TPoint>> contours;
        for (int i = 0; i < c.LCo.Count(); ++i) {
            const auto* s = static_cast<const TCustomA1A2*>(c.LCo.Items(i));
            contours.push_back({s->A1, s->A2});
        }
        EXPECT_EQ(contours, k.contours) << k.genre;
        std::vector<TPoint> arcs;
        for (int i = 0; i < c.LAr.Count(); ++i) {
            const auto* a = static_cast<const TArc*>(c.LAr.Items(i));
            EXPECT_EQ(a->Rayon, 508);
            arcs.push_back(a->Pos);
        }
        EXPECT_EQ(arcs, k.arcs) << k.genre;
        EXPECT_EQ(c.Champ(1).Pos.Y, k.champY) << k.genre;
        EXPECT_EQ(c.Divers.NomType, k.type);
        EXPECT_EQ(c.Divers.Designator, k.abr);
        // The picture is only saved for viewing; nothing compares it.
        d.grab().save(essai::DossierSortie("layout_editor") + QString("/dlg106_%1.png").arg(k.genre));
    }
}

TEST_F(Generateurs, ResistanceEtGrilleDeLApercu)
{
    TDlg106 d;
    d.RB6->setChecked(true);
    d.RB10->setChecked(true);
    // Starts from a capacitor with the first shape, the choice a resistor does not offer, so the
    // switch below has to move it to RB11.
    d.RB5Click();
    d.RB5->setChecked(true);
    d.RB5Click();
    EXPECT_TRUE(d.RB11->isChecked());
    EXPECT_FALSE(d.RB10->isVisibleTo(&d));
    EXPECT_EQ(d.RB12->text().toStdString(), "Verticale");
    // Button and StyleGrille are set to agree; each click on the preview then steps the style, 1
    // to 2, then round to the first button.
    d.RB101->setChecked(true);
    d.StyleGrille = 1;
    d.ImClic();
    EXPECT_EQ(d.StyleGrille, 2);
    EXPECT_TRUE(d.RB102->isChecked());
    d.ImClic();
    EXPECT_TRUE(d.RB100->isChecked());
}

TEST_F(Generateurs, PlacerUneResistanceGeneree)
{
    // An empty layout, so the placed component is the first of its list and takes number 1.
    TChild& w = Carte(std::make_unique<TTypon>(), "vide.pv5");
    w.ExecuterDialogue = [](QDialog& d) {
        auto* g = qobject_cast<TDlg106*>(&d);
        g->RB5->setChecked(true);
        g->RB5Click();
        g->OK();
        return g->result();
    };
    // Accepting the dialog only arms the placing mode; the component joins LCom with the click
    // that follows.
    w.Btn_RC();
    ASSERT_EQ(w.Mode(), 6);
    EXPECT_EQ(w.MDIStateTag(), 303);
    Cliquer({5080, 5080});
    ASSERT_EQ(Doc().LCom.Count(), 1);
    EXPECT_EQ(Doc().LCom.GetComposant(0)->Champ(1).Text, "R1");
}

} // namespace
