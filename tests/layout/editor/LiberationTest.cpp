// Commands that free, merge or rebuild objects of the layout (the save's
// clean-ups, the removal of useless angles) while a tool holds some: an
// operation that holds the document's objects (a carried block, a dragged
// segment, a track being drawn) refuses them with its message; the others
// let the document go first. The mouse moves, the repaint and the save that
// follow use no freed object (the AddressSanitizer build checks that) and
// the saved layout is the one on screen.
#include "PetiteCarte.h"
#include "layout/editor/Child.h"
#include "layout/model/Segment.h"

namespace {

using namespace petite;

class LiberationCarte : public Outils {
public:
    using Outils::Aller;
    using Outils::Appuyer;
    using Outils::Cliquer;
    using Outils::Relacher;
    using Outils::Touche;

    // The small board with a track from R2.1 and a zero-length segment.
    TChild& Plaque()
    {
        auto t = Construire();
        t->LSeg.Add(new TSegment(R2_1, {2540, 5588}, 0, 1, 0, 100));
        t->LSeg.Add(new TSegment({4064, 5588}, {4064, 5588}, 0, 2, 0, 100));
        return Carte(std::move(t), "liberation.pv5");
    }

    static std::vector<std::pair<TPoint, TPoint>> Segments(const TTypon& t)
    {
        std::vector<std::pair<TPoint, TPoint>> r;
        for (int i = 0; i < t.LSeg.Count(); ++i)
            r.emplace_back(t.LSeg.GetSegment(i)->A1, t.LSeg.GetSegment(i)->A2);
        return r;
    }
    std::vector<std::pair<TPoint, TPoint>> Sauve()
    {
        EXPECT_TRUE(fenetre->CommandeSauver());
        TTypon relu;
        relu.NomFichier = fenetre->Zoduv().NomFichier;
        relu.LireFichier();
        return Segments(relu);
    }
};

struct EtatOutilCarte {
    const char* nom;
    std::function<void(LiberationCarte&, TChild&)> preparer;
    // The operation holds the document's objects: the command is refused.
    bool refuse;
    // Ends the operation afterwards, as the user would.
    std::function<void(LiberationCarte&, TChild&)> finir;
};

TEST_F(LiberationCarte, LesCommandesQuiLiberentAttendentOuLaissentFaireLOutil)
{
    using L = LiberationCarte;
    const auto echap = [](L& t, TChild&) { t.Touche(Qt::Key_Escape); };
    const std::vector<EtatOutilCarte> etats = {
        {"repos", [](L&, TChild&) {}, false, [](L&, TChild&) {}},
        {"survol d'un segment par l'outil d'effacement",
         [](L& t, TChild& w) {
             w.BtnSB(601, 28);
             t.Aller({2540, 5080});
         },
         false, echap},
        {"bloc porté",
         [](L& t, TChild& w) {
             w.BtnSB(701, 15);
             t.Aller({2000, 2000});
             t.Appuyer({2000, 2000});
             t.Aller({4500, 6000}, Qt::LeftButton);
             t.Relacher({4500, 6000});
             t.Aller({6096, 6096});
         },
         true, echap},
        {"copie de bloc portée",
         [](L& t, TChild& w) {
             w.BtnSB(700, 14);
             t.Aller({2000, 2000});
             t.Appuyer({2000, 2000});
             t.Aller({4500, 6000}, Qt::LeftButton);
             t.Relacher({4500, 6000});
             t.Aller({6096, 6096});
         },
         false, echap},
        {"segment glissé",
         [](L& t, TChild& w) {
             w.BtnSB(600, 21);
             t.Aller({2540, 5080});
             t.Appuyer({2540, 5080});
             t.Aller({3048, 5080}, Qt::LeftButton);
         },
         true,
         [](L& t, TChild&) {
             t.Aller({3048, 5080}, Qt::LeftButton);
             t.Relacher({3048, 5080});
         }},
        {"piste en cours",
         [](L& t, TChild& w) {
             w.BtnSB(400, 1);
             t.Cliquer({7620, 5080});
             t.Cliquer({8128, 5080});
         },
         true, [](L& t, TChild&) { t.Cliquer({8128, 5080}, Qt::RightButton); }},
    };
    struct Commande {
        const char* nom;
        std::function<void(TChild&)> lancer;
    };
    const Commande commandes[] = {
        {"sauvegarde", [](TChild& w) { w.CommandeSauver(); }},
        {"angles inutiles", [](TChild& w) { w.MenuTypon(341); }},
    };
    for (const EtatOutilCarte& etat : etats)
        for (const Commande& commande : commandes) {
            SCOPED_TRACE(std::string(etat.nom) + " puis " + commande.nom);
            fenetre.reset();
            TChild& w = Plaque();
            etat.preparer(*this, w);
            const bool ouverte = w.OperationOuverte();
            const auto avant = Segments(Doc());
            sink.appels.clear();
            boite.reponseParDefaut = platform::ReponseMessage::Oui;
            commande.lancer(w);
            if (etat.refuse) {
                EXPECT_EQ(Bips(), std::vector<std::string>{"Terminer l'opération en cours"});
                EXPECT_TRUE(w.OperationOuverte());
                EXPECT_EQ(Segments(Doc()), avant);
            } else {
                EXPECT_TRUE(Bips().empty());
                EXPECT_EQ(w.OperationOuverte(), ouverte);
            }
            Aller({3048, 3048});
            Aller({6096, 6096});
            fenetre->SB->Invalider();
            fenetre->SB->viewport()->repaint();
            etat.finir(*this, w);
            EXPECT_FALSE(w.OperationOuverte());
            const auto relu = Sauve();
            boite.reponseParDefaut = platform::ReponseMessage::Ok;
            EXPECT_EQ(relu, Segments(Doc()));
            for (const auto& [a, b] : relu)
                EXPECT_NE(a, b) << "a zero-length segment was saved";
        }
}

} // namespace
