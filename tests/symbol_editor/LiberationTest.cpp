// Commands that free objects of the symbol (delete every outline, pin or
// mini drawing, the save's clean-up of zero-length segments) while a tool
// holds some: the tool lets them go first as Esc would, or, during a drag,
// the command is refused. The mouse moves, the repaint and the save that
// follow use no freed object (the AddressSanitizer build checks that) and the
// saved symbol is the one on screen.
#include "SourisSupport.h"
#include "schematic/model/MiniDessin.h"
#include "symbol_editor/block.h"

namespace essai {
namespace {

class Liberation : public TestSourisBlocs {
public:

    // A pin at P, a segment through S, a zero-length segment at N, an arc
    // about A, a mini drawing at M.
    static constexpr TPoint P{1200, 1200}, S1{2400, 2400}, S2{3600, 2400}, S{3000, 2400}, N{1200, 3600},
                            A{4800, 1600}, M{4000, 3600};

    TChild& Symbole()
    {
        TChild& w = Nouvelle();
        auto* b = new TBroche;
        b->Sens = gauche;
        b->Long = 400;
        b->Pos = P;
        b->Num = "1";
        b->Nom = "A";
        b->ReplacerNom();
        b->ReplacerNum();
        w.Sym().LBr.Add(b);
        w.Sym().LCo.Add(new TContour(S1, S2));
        w.Sym().LCo.Add(new TContour(N, N));
        auto* a = new TArc;
        a->Pos = A;
        a->Rayon = 800;
        a->Debut = 0;
        a->Fin = 180;
        w.Sym().LAr.Add(a);
        auto* m = new TMiniDessin;
        m->Dessin = mdTrigger;
        m->Pos = M;
        m->Taille = {400, 400};
        w.Sym().LMd.Add(m);
        Rendu();
        return w;
    }

    void Appuyer(TPoint p) { Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px(p)); }
    void Tirer(TPoint p) { Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px(p)); }
    void Lacher(TPoint p) { Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px(p)); }

    struct Contenu {
        std::vector<TPoint> broches, arcs, minis;
        std::vector<std::pair<TPoint, TPoint>> segments;
        bool operator==(const Contenu&) const = default;
    };
    static Contenu Lire(const TSymbole& s)
    {
        Contenu r;
        for (int i = 0; i < s.LBr.Count(); ++i)
            r.broches.push_back(s.LBr.Objet<TBroche>(i)->Pos);
        for (int i = 0; i < s.LAr.Count(); ++i)
            r.arcs.push_back(Arc(s, i)->Pos);
        for (int i = 0; i < s.LMd.Count(); ++i)
            r.minis.push_back(Mini(s, i)->Pos);
        for (int i = 0; i < s.LCo.Count(); ++i)
            r.segments.emplace_back(Segment(s, i)->A1, Segment(s, i)->A2);
        return r;
    }
};

void PrintTo(const Liberation::Contenu& c, std::ostream* os)
{
    *os << c.broches.size() << " broche(s), " << c.segments.size() << " segment(s), " << c.arcs.size()
        << " arc(s), " << c.minis.size() << " mini dessin(s)";
}

struct EtatOutilTenant {
    const char* nom;
    std::function<void(Liberation&, TChild&)> preparer;
    // A drag under way: the command is refused; its release then ends it.
    bool glissement = false;
    // Segments the tool adds to the document (an inserted angle splits its segment).
    size_t segmentsAjoutes = 0;
};

struct CommandeLiberante {
    const char* nom;
    std::function<void(TChild&)> lancer;
    // What the command leaves of the symbol it got.
    std::function<void(Liberation::Contenu&)> effet;
};

TEST_F(Liberation, ChaqueCommandeQuiLibereDesObjetsAttendOuTermineLOutil)
{
    using L = Liberation;
    const TPoint loin{6000, 5200};
    const std::vector<EtatOutilTenant> etats = {
        {"repos", [](L&, TChild&) {}},
        {"survol d'une broche par l'outil de déplacement",
         [](L& t, TChild& w) {
             w.BtnSB(800, 15);
             t.Bouger(L::P);
         }},
        {"bloc porté",
         [&](L& t, TChild& w) {
             w.BtnSB(901, 14);
             t.Glisser({0, 0}, {5600, 4400});
             t.Bouger(loin);
         }},
        {"copie de bloc portée",
         [&](L& t, TChild& w) {
             w.BtnSB(900, 12);
             t.Glisser({0, 0}, {5600, 4400});
             t.Bouger(loin);
         }},
        {"rectangle de bloc en cours",
         [](L& t, TChild& w) {
             w.BtnSB(902, 13);
             t.Appuyer({0, 0});
             t.Tirer({5600, 4400});
         }},
        {"collage en attente",
         [&](L& t, TChild& w) {
             Option.Edition.Confirmer = false;
             w.MenuCopierBlock();
             t.Glisser({0, 0}, {5600, 4400});
             w.MenuCollerBlock();
             t.Bouger(loin);
         }},
        {"broche glissée",
         [&](L& t, TChild& w) {
             w.BtnSB(800, 15);
             t.Appuyer(L::P);
             t.Tirer(loin);
         },
         true},
        {"segment glissé",
         [&](L& t, TChild& w) {
             w.BtnSB(800, 15);
             t.Appuyer(L::S);
             t.Tirer(loin);
         },
         true},
        {"arc glissé",
         [&](L& t, TChild& w) {
             w.BtnSB(800, 15);
             t.Appuyer({4800, 800});
             t.Tirer(loin);
         },
         true},
        {"mini dessin glissé",
         [&](L& t, TChild& w) {
             w.BtnSB(800, 15);
             t.Appuyer({4200, 3800});
             t.Tirer(loin);
         },
         true},
        {"angle inséré dans un segment",
         [&](L& t, TChild& w) {
             w.BtnSB(403, 4);
             t.Appuyer(L::S);
             t.Tirer(loin);
         },
         true, 1},
    };
    const std::vector<CommandeLiberante> commandes = {
        {"touche C", [](TChild& w) { QTest::keyClick(w.SB, 'c'); },
         [](Contenu& c) {
             c.segments.clear();
             c.arcs.clear();
         }},
        {"Supprimer les contours", [](TChild& w) { w.MenuSupContour(); },
         [](Contenu& c) {
             c.segments.clear();
             c.arcs.clear();
         }},
        {"Supprimer les broches", [](TChild& w) { w.MenuSupBroches(); }, [](Contenu& c) { c.broches.clear(); }},
        {"Supprimer les mini dessins", [](TChild& w) { w.MenuSupMiniDes(); }, [](Contenu& c) { c.minis.clear(); }},
        {"sauvegarde", [](TChild& w) { w.SauverFichier(); },
         [](Contenu& c) { std::erase_if(c.segments, [](const auto& s) { return s.first == s.second; }); }},
    };
    for (const EtatOutilTenant& etat : etats)
        for (const CommandeLiberante& commande : commandes) {
            SCOPED_TRACE(std::string(etat.nom) + " puis " + commande.nom);
            Recommencer();
            sink.appels.clear();
            TChild& w = Symbole();
            Contenu attendu = Lire(w.Sym());
            etat.preparer(*this, w);
            boite.reponseParDefaut = platform::ReponseMessage::Oui;
            commande.lancer(w);
            boite.reponseParDefaut = platform::ReponseMessage::Ok;
            if (etat.glissement) {
                EXPECT_EQ(DernierStatut(), "Terminer l'opération en cours");
                EXPECT_TRUE(w.OperationOuverte());
                Tirer({6400, 5200});
                Lacher({6400, 5200});
                EXPECT_FALSE(w.OperationOuverte());
                // Nothing was freed; the dragged object went where it was released.
                const Contenu apres = Lire(w.Sym());
                EXPECT_EQ(apres.broches.size(), attendu.broches.size());
                EXPECT_EQ(apres.segments.size(), attendu.segments.size() + etat.segmentsAjoutes);
                EXPECT_EQ(apres.arcs.size(), attendu.arcs.size());
                EXPECT_EQ(apres.minis.size(), attendu.minis.size());
                EXPECT_NE(apres, attendu);
            } else {
                EXPECT_NE(DernierStatut(), "Terminer l'opération en cours");
                EXPECT_FALSE(w.OperationOuverte());
                // A carried block is back where it was taken before the command ran.
                commande.effet(attendu);
                EXPECT_EQ(Lire(w.Sym()), attendu);
            }
            Bouger({3000, 3000});
            Bouger(loin);
            Rendu();
            const auto relu = Sauve();
            EXPECT_EQ(Lire(*relu), Lire(w.Sym()));
        }
}

} // namespace
} // namespace essai
