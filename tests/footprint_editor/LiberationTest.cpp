// Commands that free objects of the footprint (delete every outline or pad,
// the save's clean-up of zero-length segments) while a tool holds some: the
// tool lets them go first as Esc would, or, during a drag, the command is
// refused. The mouse moves, the repaint and the save that follow use no freed
// object (the AddressSanitizer build checks that) and the saved footprint is
// the one on screen.
#include "SourisSupport.h"
#include "footprint_editor/Block.h"

namespace essai {
namespace {

class Liberation : public TestSourisBlocs {
public:

    // A pad at P, a segment through S, a zero-length segment at N, an arc about A.
    static constexpr TPoint P{4064, 3048}, S1{2032, 2032}, S2{3048, 2032}, S{2540, 2032}, N{1016, 3048},
                            A{4064, 1016};

    TChild& Empreinte()
    {
        TChild& w = Nouvelle();
        auto* p = w.PastilleMem->Dupliquer();
        p->Pos = P;
        p->Numero = 1;
        w.Com0().LPa.Add(p);
        w.Com0().LCo.Add(new TContour(S1, S2));
        w.Com0().LCo.Add(new TContour(N, N));
        auto* a = new TArc;
        a->Pos = A;
        a->Rayon = 508;
        a->Debut = 0;
        a->Fin = 180;
        w.Com0().LAr.Add(a);
        return w;
    }

    void Appuyer(TPoint p) { Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px(p)); }
    void Tirer(TPoint p) { Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px(p)); }
    void Lacher(TPoint p) { Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px(p)); }

    struct Contenu {
        std::vector<TPoint> pastilles, arcs;
        std::vector<std::pair<TPoint, TPoint>> segments;
        bool operator==(const Contenu&) const = default;
    };
    static Contenu Lire(const TComposant& c)
    {
        Contenu r;
        for (int i = 0; i < c.LPa.Count(); ++i)
            r.pastilles.push_back(c.LPa.GetPastille(i)->Pos);
        for (int i = 0; i < c.LAr.Count(); ++i)
            r.arcs.push_back(Arc(c, i)->Pos);
        for (int i = 0; i < c.LCo.Count(); ++i)
            r.segments.emplace_back(Segment(c, i)->A1, Segment(c, i)->A2);
        return r;
    }
};

void PrintTo(const Liberation::Contenu& c, std::ostream* os)
{
    *os << c.pastilles.size() << " pastille(s), " << c.segments.size() << " segment(s), " << c.arcs.size()
        << " arc(s)";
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
    std::function<void(Liberation&, TChild&)> lancer;
    // What the command leaves of the footprint it got.
    std::function<void(Liberation::Contenu&)> effet;
};

TEST_F(Liberation, ChaqueCommandeQuiLibereDesObjetsAttendOuTermineLOutil)
{
    using L = Liberation;
    const TPoint loin{6096, 5080};
    const std::vector<EtatOutilTenant> etats = {
        {"repos", [](L&, TChild&) {}},
        {"survol d'une pastille par l'outil de déplacement",
         [](L& t, TChild& w) {
             w.BtnSB(600, 8);
             t.Bouger(L::P);
         }},
        {"bloc porté",
         [&](L& t, TChild& w) {
             w.BtnSB(701, 16);
             t.Glisser({0, 0}, {5080, 4064});
             t.Bouger(loin);
         }},
        {"copie de bloc portée",
         [&](L& t, TChild& w) {
             w.BtnSB(700, 15);
             t.Glisser({0, 0}, {5080, 4064});
             t.Bouger(loin);
         }},
        {"rectangle de bloc en cours",
         [](L& t, TChild& w) {
             w.BtnSB(702, 17);
             t.Appuyer({0, 0});
             t.Tirer({5080, 4064});
         }},
        {"collage en attente",
         [&](L& t, TChild& w) {
             Option.Edition.Confirmer = false;
             w.MenuCopierBlock();
             t.Glisser({0, 0}, {5080, 4064});
             w.MenuCollerBlock();
             t.Bouger(loin);
         }},
        {"pastille glissée",
         [&](L& t, TChild& w) {
             w.BtnSB(600, 8);
             t.Appuyer(L::P);
             t.Tirer(loin);
         },
         true},
        {"segment glissé",
         [&](L& t, TChild& w) {
             w.BtnSB(600, 8);
             t.Appuyer(L::S);
             t.Tirer(loin);
         },
         true},
        {"arc glissé",
         [&](L& t, TChild& w) {
             w.BtnSB(600, 8);
             t.Appuyer({4064, 508});
             t.Tirer(loin);
         },
         true},
        {"angle inséré dans un segment",
         [&](L& t, TChild& w) {
             w.BtnSB(404, 6);
             t.Appuyer(L::S);
             t.Tirer(loin);
         },
         true, 1},
    };
    const std::vector<CommandeLiberante> commandes = {
        {"touche C", [](L&, TChild& w) { QTest::keyClick(w.SB, 'c'); },
         [](Contenu& c) {
             c.segments.clear();
             c.arcs.clear();
         }},
        {"touche S", [](L&, TChild& w) { QTest::keyClick(w.SB, 's'); }, [](Contenu& c) { c.pastilles.clear(); }},
        {"Supprimer les contours", [](L&, TChild& w) { w.MenuSupContour(); },
         [](Contenu& c) {
             c.segments.clear();
             c.arcs.clear();
         }},
        {"Supprimer les pastilles", [](L&, TChild& w) { w.MenuSupPastille(); },
         [](Contenu& c) { c.pastilles.clear(); }},
        {"sauvegarde", [](L&, TChild& w) { w.SauverFichier(); },
         [](Contenu& c) { std::erase_if(c.segments, [](const auto& s) { return s.first == s.second; }); }},
    };
    for (const EtatOutilTenant& etat : etats)
        for (const CommandeLiberante& commande : commandes) {
            SCOPED_TRACE(std::string(etat.nom) + " puis " + commande.nom);
            Recommencer();
            sink.appels.clear();
            TChild& w = Empreinte();
            Contenu attendu = Lire(w.Com0());
            etat.preparer(*this, w);
            boite.reponseParDefaut = platform::ReponseMessage::Oui;
            commande.lancer(*this, w);
            boite.reponseParDefaut = platform::ReponseMessage::Ok;
            if (etat.glissement) {
                EXPECT_EQ(DernierStatut(), "Terminer l'opération en cours");
                EXPECT_TRUE(w.OperationOuverte());
                Tirer({6604, 5080});
                Lacher({6604, 5080});
                EXPECT_FALSE(w.OperationOuverte());
                // Nothing was freed; the dragged object went where it was released.
                const Contenu apres = Lire(w.Com0());
                EXPECT_EQ(apres.pastilles.size(), attendu.pastilles.size());
                EXPECT_EQ(apres.segments.size(), attendu.segments.size() + etat.segmentsAjoutes);
                EXPECT_EQ(apres.arcs.size(), attendu.arcs.size());
                EXPECT_NE(apres, attendu);
            } else {
                EXPECT_NE(DernierStatut(), "Terminer l'opération en cours");
                EXPECT_FALSE(w.OperationOuverte());
                // A carried block is back where it was taken before the command ran.
                commande.effet(attendu);
                EXPECT_EQ(Lire(w.Com0()), attendu);
            }
            Bouger({3048, 3048});
            Bouger(loin);
            Rendu();
            const auto relu = Sauve();
            EXPECT_EQ(Lire(*relu), Lire(w.Com0()));
        }
}

} // namespace
} // namespace essai
