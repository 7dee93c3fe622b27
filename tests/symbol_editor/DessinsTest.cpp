// What the symbol window draws around commands that meet a tool at work: the
// pin table and the gates opened while a block is carried, the delete-all
// questions answered No, the chain tool ended after its segments were
// deleted, and the whole symbol view with its fields. Checked on the
// rendered buffer against a full repaint.
#include <QDialog>

#include "SourisSupport.h"
#include "support/DessinsFenetre.h"
#include "symbol_editor/block.h"

namespace essai {
namespace {

// Runs a command while a tool is at work, copies the window's buffer at once, then compares the
// copy with what Rendu() gives. The copy has to be taken before Rendu(), whose repaint would wipe
// out the stray marks looked for. Symbole gives a known drawing at a fixed zoom and origin, and
// PorterBloc leaves a block in mid-carry. The two block tests cross each command with both block
// tools and start afresh for every pair.
class Dessins : public TestSourisBlocs {
public:
    // Two signal pins and a body.
    TChild& Symbole()
    {
        TChild& w = Nouvelle();
        for (auto [num, x] : {std::pair{"1", 1200}, std::pair{"2", 2400}}) {
            auto* b = new TBroche;
            b->Sens = gauche;
            b->Long = 400;
            b->Pos = {x, 1600};
            b->Num = num;
            b->Nom = std::string("E") + num;
            // The name and the number are placed last, once the direction, length, position and
            // texts of the pin are known.
            b->ReplacerNom();
            b->ReplacerNum();
            w.Sym().LBr.Add(b);
        }
        w.Sym().LCo.Add(new TContour({1600, 1200}, {3200, 1200}));
        ZoomEtOrigine(w, 2);
        return w;
    }
    void ZoomEtOrigine(TChild& w, double zoom)
    {
        // ASSERT returns from the function it stands in, so this helper has to be void, and a
        // failure here does not stop the calling test. The scroll bars are set after the zoom so
        // that a change of view it makes cannot shift the origin.
        ASSERT_TRUE(w.ChangerZoom(zoom, false, false));
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
        Rendu();
    }
    // The whole symbol taken by the block move (or copy) tool and carried away.
    void PorterBloc(TChild& w, int tag, int mode)
    {
        w.BtnSB(tag, mode);
        // The dragged frame, from 0, 0 to 4000, 2400, encloses both pins and the contour. The move
        // that follows has no click, so the block stays in the air and the operation stays open.
        Glisser({0, 0}, {4000, 2400});
        Bouger({2000, 3600});
        ASSERT_TRUE(w.OperationOuverte());
    }
};

struct Porte {
    const char* nom;
    int tag, mode;
};
// The two tools end differently when the block is put down: mode 14 moves the originals, mode 12
// adds copies to them.
const Porte Portes[] = {{"bloc déplacé", 901, 14}, {"copie de bloc", 900, 12}};

TEST_F(Dessins, TableDesBrochesEtPortesOuvertesBlocPorteNeDoublentRien)
{
    struct Commande {
        const char* nom;
        std::function<bool(TChild&)> lancer;
    };
    const std::vector<Commande> commandes = {
        {"Editer les broches (702)", [](TChild& w) { return w.Btn_EditerBr(); }},
        {"Définir les portes (703)", [](TChild& w) { return w.Btn_Porte(); }},
    };
    for (const Commande& c : commandes)
        for (const Porte& p : Portes) {
            SCOPED_TRACE(std::string(c.nom) + ", " + p.nom);
            Recommencer();
            TChild& w = Symbole();
            const QImage avant = Rendu();
            PorterBloc(w, p.tag, p.mode);
            cadre.modal = [](QDialog&) { return int(QDialog::Accepted); };
            EXPECT_TRUE(c.lancer(w));
            cadre.modal = nullptr;
            // The carried block ended as Esc ends it before the dialog showed.
            EXPECT_FALSE(w.OperationOuverte());
            QApplication::processEvents();
            // With the block already ended, one more Esc has nothing to cancel and must leave the
            // drawing as it is.
            QTest::keyClick(w.SB, Qt::Key_Escape);
            const QImage apres = w.SB->Tampon().copy();
            // The name holds 1 for the pin table, whose label begins with E, and 0 for the gates,
            // then the mode, so the four pairs give four pictures.
            EnregistrerCapture(apres, std::string("table_broches_") + std::to_string(c.nom[0] == 'E') + "_"
                                          + std::to_string(p.mode) + ".png");
            // Two comparisons, since each misses something: this one finds marks that are not in
            // the symbol, the next finds a symbol that no longer matches its state before the
            // carry.
            EXPECT_EQ(apres, Rendu()) << "what the buffer shows is not the symbol";
            EXPECT_EQ(apres, avant);
            EXPECT_EQ(w.Sym().LBr.Count(), 2);
        }
}

TEST_F(Dessins, NonAUneSuppressionGardeLeBlocPorteEtSonOutil)
{
    struct Commande {
        const char* nom;
        std::function<void(TChild&)> lancer;
    };
    const std::vector<Commande> commandes = {
        {"touche C", [](TChild& w) { QTest::keyClick(w.SB, 'c'); }},
        {"Supprimer les broches", [](TChild& w) { w.MenuSupBroches(); }},
        {"Supprimer les mini dessins", [](TChild& w) { w.MenuSupMiniDes(); }},
    };
    for (const Commande& c : commandes)
        for (const Porte& p : Portes) {
            SCOPED_TRACE(std::string(c.nom) + ", " + p.nom);
            Recommencer();
            TChild& w = Symbole();
            PorterBloc(w, p.tag, p.mode);
            const QImage porte = w.SB->Tampon().copy();
            boite.reponses = {platform::ReponseMessage::Non};
            c.lancer(w);
            EXPECT_EQ(Messages().size(), 1u) << "the question was asked";
            EXPECT_EQ(w.Mode(), p.mode);
            EXPECT_TRUE(w.OperationOuverte());
            // Neither the question nor the refusal may touch the screen: the carried block is
            // still drawn, to the pixel.
            EXPECT_EQ(w.SB->Tampon().copy(), porte);
            // Still carried: it goes down where the mouse puts it.
            Bouger({2000, 4400});
            Clic({2000, 4400});
            QTest::keyClick(w.SB, Qt::Key_Escape);
            const auto s = Sauve();
            // Put down, the copy adds its two pins to the two originals, making 4; the move still
            // has 2.
            const size_t attendu = p.mode == 12 ? 4 : 2;
            EXPECT_EQ(size_t(s->LBr.Count()), attendu);
            // The recorded messages are emptied so that the next pair again expects exactly one.
            boite.messages.clear();
        }
}

TEST_F(Dessins, LaChaineTermineeApresLaSuppressionDesContoursNeRedessineRien)
{
    TChild& w = Nouvelle();
    ZoomEtOrigine(w, 2);
    w.BtnSB(400, 1);
    const TPoint a{1200, 1200}, b{4000, 1200}, c{4000, 3200};
    Clic(a);
    Bouger(b);
    Clic(b);
    Bouger(c);
    Clic(c);
    // Three clicks have laid two segments; this move stretches a third that is not yet in the
    // symbol. The tool is therefore still open when the contours are deleted.
    Bouger({2400, 4000});
    ASSERT_EQ(w.Sym().LCo.Count(), 2);
    boite.reponses = {platform::ReponseMessage::Oui};
    QTest::keyClick(w.SB, 'c');
    ASSERT_EQ(w.Sym().LCo.Count(), 0);
    // The window repaints before the next click, as it would for the user.
    QApplication::processEvents();
    Clic({2400, 4000}, Qt::RightButton);
    const QImage apres = w.SB->Tampon().copy();
    EnregistrerCapture(apres, "chaine_apres_c_kolmerig.png");
    // Looking for the contour colour catches a leftover segment by itself, before the comparison
    // with the full repaint.
    EXPECT_TRUE(PixelsDeCouleur(apres, Option.Couleur[coContour]).empty())
        << "a segment drawn that is not in the symbol";
    EXPECT_EQ(apres, Rendu());
}

TEST_F(Dessins, LaVueEntiereMontreLesChampsEntiers)
{
    struct Cas {
        const char* nom;
        TPoint pos;
        int32_t align, angle;
    };
    // The contour spans 3600 to 5200 across and 1600 to 3200 down, and each field lies outside it
    // on another side, so a view fitted to the contour alone would cut the text.
    const std::vector<Cas> cas = {
        {"au-dessus", {4000, 200}, 0, 0},
        {"aligné à droite à gauche", {3000, 2400}, 2, 0},
        {"tourné en dessous", {4000, 7000}, 0, 90},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        fenetre.reset();
        TChild& w = Nouvelle();
        w.Sym().LCo.Add(new TContour({3600, 1600}, {5200, 3200}));
        TChamp& f = w.Sym().Champ[1];
        f.Text = "AMPLIFICATEUR";
        f.Visible = true;
        f.Pos = k.pos;
        f.Align = k.align;
        f.Police.Haut = 300;
        f.Police.Angle = k.angle;
        w.Btn_VueEntier();
        const QImage image = Rendu();
        // The address of k less the start of the vector gives the case's index, 0 to 2; this works
        // because k is a reference to the element and not a copy.
        EnregistrerCapture(image, std::string("vue_entiere_kolmerig_") + std::to_string(&k - cas.data()) + ".png");
        VerifierChampDansLaVue(w, f);
    }
}

} // namespace
} // namespace essai
