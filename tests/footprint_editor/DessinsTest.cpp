// What the footprint window draws when objects are lifted, deleted or
// fitted: a lifted pad takes its number off the screen, the chain tool ended
// after its segments were deleted draws none of them back, and the whole
// footprint view shows the fields whole. Checked on the rendered buffer.
#include "SourisSupport.h"
#include "support/DessinsFenetre.h"
#include "footprint_editor/Block.h"
#include "layout/model/Pastille.h"
#include "support/ComparaisonImages.h"

namespace essai {
namespace {

// Drives the footprint window with simulated mouse and key events, then reads its drawing buffer
// to check that only what belongs there is drawn. The fixture adds a press and a held move without
// a release, so a test can stop in the middle of a drag. The tests lift, delete or fit objects,
// then compare the buffer by colour, by pixel or as a whole image. Tests that loop over cases drop
// or restart the window at the top of each pass, so references taken from a window are good for
// one pass only.
class Dessins : public TestSourisBlocs {
public:
    void Appuyer(TPoint p) { Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px(p)); }
    // A Qt move event names no button of its own; the held one goes in the second argument, which
    // is what makes this a drag.
    void Tirer(TPoint p) { Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px(p)); }
};

TEST_F(Dessins, UnePastilleSouleveeEmporteSonNumero)
{
    using D = Dessins;
    // The pad is 300 wide and goes some 3800 to the right, so once lifted it cannot hide the place
    // its number was read from.
    const TPoint pad{1270, 1270}, loin{5080, 3810};
    struct Cas {
        const char* nom;
        // Must leave the operation open: the buffer is read while the pad is still held.
        std::function<void(D&, TChild&)> soulever;
    };
    const std::vector<Cas> cas = {
        {"outil de déplacement",
         [&](D& t, TChild& w) {
             w.BtnSB(600, 8);
             t.Appuyer(pad);
             t.Tirer(loin);
         }},
        {"déplacement de bloc",
         [&](D& t, TChild& w) {
             w.BtnSB(701, 16);
             // The block from 508 to 2032 encloses the whole pad, which spans 1120 to 1420.
             t.Glisser({508, 508}, {2032, 2032});
             t.Bouger(loin);
         }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Recommencer();
        TChild& w = Nouvelle();
        auto* p = new TPastille(*w.PastilleMem);
        p->Pos = pad;
        p->Numero = 88;
        p->DimCu = p->DimCo = {300, 300, fRonde};
        w.Com0().LPa.Add(p);
        // The fields of a new footprint lie over the pad: the press would take them.
        for (int i = 1; i <= 4; ++i)
            w.Com0().Champ(i).Visible = false;
        // Without the numbers shown, or with the view moved between the two readings, the recorded
        // pixels would mean nothing.
        ASSERT_TRUE(w.MDIState.NumP);
        ASSERT_TRUE(w.ChangerZoom(8, false, false));
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
        const std::vector<QPoint> numero = PixelsDeCouleur(Rendu(), Option.Couleur[coNumero]);
        // Guards the count below, which would be 0 for an empty list even if the number stayed on
        // screen.
        ASSERT_GT(numero.size(), 20u);
        k.soulever(*this, w);
        ASSERT_TRUE(w.OperationOuverte());
        // Taken straight from the buffer, not through Rendu(), to keep what the tool itself left
        // drawn.
        const QImage souleve = w.SB->Tampon().copy();
        // The file name follows the first letter of the case's label, so a renamed label can
        // change it.
        EnregistrerCapture(souleve, std::string("pastille_soulevee_") + (k.nom[0] == 'o' ? "outil" : "bloc") + ".png");
        int restes = 0;
        // The mask drops the alpha byte, so 0xFFFFFFFF and 0x00FFFFFF count as the same white. The
        // background colour is required, so a leftover of any other colour fails too.
        for (const QPoint& q : numero)
            restes += (souleve.pixel(q) & 0xFFFFFF) != (RgbTampon(Option.Couleur[coFond]) & 0xFFFFFF);
        EXPECT_EQ(restes, 0) << "pixels of the number left where the pad was";
        QTest::keyClick(w.SB, Qt::Key_Escape);
    }
}

TEST_F(Dessins, LaChaineTermineeApresLaSuppressionDesContoursNeRedessineRien)
{
    TChild& w = Nouvelle();
    ASSERT_TRUE(w.ChangerZoom(2, false, false));
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    Rendu();
    w.BtnSB(401, 1);
    const TPoint a{1270, 1270}, b{5080, 1270}, c{5080, 3810};
    Clic(a);
    Bouger(b);
    Clic(b);
    Bouger(c);
    Clic(c);
    // Leaves a third segment following the mouse from c; it is not in the list, hence the count of
    // 2.
    Bouger({2540, 5080});
    ASSERT_EQ(w.Com0().LCo.Count(), 2);
    boite.reponses = {platform::ReponseMessage::Oui};
    QTest::keyClick(w.SB, 'c');
    ASSERT_EQ(w.Com0().LCo.Count(), 0);
    // The window repaints before the next click, as it would for the user.
    QApplication::processEvents();
    // The right click ends the chain, the moment when stale segments could be drawn again.
    Clic({2540, 5080}, Qt::RightButton);
    const QImage apres = w.SB->Tampon().copy();
    EnregistrerCapture(apres, "chaine_apres_c.png");
    EXPECT_TRUE(PixelsDeCouleur(apres, Option.Couleur[coContour]).empty())
        << "a segment drawn that is not in the footprint";
    // The colour test sees contours only; comparing with a new rendering catches traces of any
    // other colour.
    EXPECT_EQ(apres, Rendu());
}

TEST_F(Dessins, NonAUneSuppressionGardeLeBlocPorteEtSonOutil)
{
    struct Porte {
        const char* nom;
        int tag, mode;
        // Moving keeps the single pad, copying adds a second one.
        int pastilles; // after the carried block is put down
    };
    const Porte portes[] = {{"bloc déplacé", 701, 16, 1}, {"copie de bloc", 700, 15, 2}};
    for (const char touche : {'c', 's'})
        for (const Porte& p : portes) {
            SCOPED_TRACE(std::string("touche ") + touche + ", " + p.nom);
            Recommencer();
            TChild& w = Nouvelle();
            auto* pad = new TPastille(*w.PastilleMem);
            pad->Pos = {1270, 1270};
            w.Com0().LPa.Add(pad);
            // The segment from 762 to 1778 lies inside the block, so it is carried with the pad.
            w.Com0().LCo.Add(new TContour({762, 762}, {1778, 762}));
            Rendu();
            w.BtnSB(p.tag, p.mode);
            Glisser({508, 508}, {2032, 2032});
            Bouger({3048, 3048});
            ASSERT_TRUE(w.OperationOuverte());
            const QImage porte = w.SB->Tampon().copy();
            boite.reponses = {platform::ReponseMessage::Non};
            QTest::keyClick(w.SB, touche);
            EXPECT_EQ(Messages().size(), 1u) << "the question was asked";
            EXPECT_EQ(w.Mode(), p.mode);
            EXPECT_TRUE(w.OperationOuverte());
            // The carried block must still be drawn exactly where it was before the question.
            EXPECT_EQ(w.SB->Tampon().copy(), porte);
            // Proves the operation still works after the refusal: the block is put down with a
            // click, then Escape is sent before counting.
            Bouger({3810, 3048});
            Clic({3810, 3048});
            QTest::keyClick(w.SB, Qt::Key_Escape);
            EXPECT_EQ(Sauve()->LPa.Count(), p.pastilles);
            // Each pass expects exactly one message, so the last one must not be carried over.
            boite.messages.clear();
        }
}

TEST_F(Dessins, LaVueEntiereMontreLesChampsEntiers)
{
    // Each case puts field 1 away from the outline in its own way.
    struct Cas {
        const char* nom;
        TPoint pos;
        int32_t align, angle;
    };
    const std::vector<Cas> cas = {
        {"au-dessus", {5200, 400}, 0, 0},
        {"aligné à droite à gauche", {4200, 2540}, 2, 0},
        {"centré en dessous", {5700, 5600}, 6, 0},
        {"tourné à droite", {8000, 3000}, 0, 90},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        // The window of the previous case is destroyed first, so each case starts from a new
        // footprint and view.
        fenetre.reset();
        TChild& w = Nouvelle();
        w.Com0().LCo.Add(new TContour({5080, 1905}, {6350, 3175}));
        TChamp& f = w.Com0().Champ(1);
        f.Text = "RESISTANCE-1";
        f.Visible = true;
        f.Pos = k.pos;
        f.Align = k.align;
        f.Police.Haut = 300;
        f.Police.Angle = k.angle;
        for (int i = 2; i <= 4; ++i)
            w.Com0().Champ(i).Visible = false;
        w.Btn_VueEntier();
        const QImage image = Rendu();
        // The case's index comes from its address, which works because k is a reference into the
        // vector and not a copy.
        EnregistrerCapture(image, std::string("vue_entiere_") + std::to_string(&k - cas.data()) + ".png");
        VerifierChampDansLaVue(w, f);
        // The outline stays in the view too.
        const TPoint o1 = w.GrilleToScreen({5080, 1905}), o2 = w.GrilleToScreen({6350, 3175});
        // Two corners are enough: o1 holds the smallest coordinates of the outline and o2 the
        // largest.
        EXPECT_TRUE(o1.X >= 0 && o1.Y >= 0 && o2.X <= w.SB->ClientLargeur() && o2.Y <= w.SB->ClientHauteur());
    }
}

} // namespace
} // namespace essai
