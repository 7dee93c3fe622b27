// A long command of the layout window that stops on a failure half-way
// (memory running out at a chosen allocation, an error of the suite raised
// after a chosen number of progress steps) leaves the board exactly as it
// was: the same text, the file on disk untouched, the modified flag and
// the undo ring as before, one warning; a second run then gives what a run
// on a fresh copy gives.
#include "Support.h"

#include <QCheckBox>

#include "editing/CommandeProtegee.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Typon.h"
#include "layout/editor/Dial110.h"
#include "layout/editor/Dial123.h"
#include "layout/editor/Dial124.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/dlg_sauve.h"
#include "layout/output/widgets/Dial115.h"
#include "platform/Erreurs.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/EchecAllocation.h"

namespace essai {

namespace {

using platform::ReponseMessage;

// Raises the suite's own error at the chosen step of the wait window.
class ProgressionQuiEchoue : public TProgressionEnregistreur {
public:
    long Restants = -1;
    void Inc() override
    {
        Pas();
        TProgressionEnregistreur::Inc();
    }
    void TraiterMessages() override
    {
        Pas();
        TProgressionEnregistreur::TraiterMessages();
    }
    long Comptes = 0;

private:
    void Pas()
    {
        ++Comptes;
        if (Restants >= 0 && Restants-- == 0) throw platform::ERangeError("Erreur de test");
    }
};

std::string Texte(const TTypon& t)
{
    platform::TStringList l;
    t.Ecrire(l);
    std::string r;
    for (const std::string& s : l.Lignes()) r += s + "\n";
    return r;
}

struct Commande {
    const char* nom;
    std::vector<ReponseMessage> reponses;
    std::function<void(TChild&)> lancer;
    // The failure is armed once the command's dialog was answered: a
    // number box that fails while it is built is another matter.
    bool apresDialogue = false;
};

} // namespace

class EchecCommande : public TestFenetre {
protected:
    EchecCommande() { DefinirProgression(&attente); }

    // Three resistors in a chain with a track already laid, a strap, a via,
    // a free isolating plane and one tied to the first pad of R1.
    std::string Carte()
    {
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 5080}}));
        t.LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 5080}}));
        t.LCom.Add(NouveauComposant(3, "R3", {{12700, 2540}, {12700, 5080}}));
        auto guide = [&](int32_t a, int32_t na, int32_t b, int32_t nb) {
            t.LGui.Add(NouveauGuide(a, na, b, nb, t.LCom.ComposantDeID(a)->GetPastille(na - 1)->Pos,
                                    t.LCom.ComposantDeID(b)->GetPastille(nb - 1)->Pos));
        };
        guide(1, 2, 2, 1);
        guide(2, 2, 3, 1);
        // One more than the reduction keeps.
        guide(1, 2, 3, 1);
        auto* strap = NouveauComposant(5, "S1", {{2540, 10160}, {5080, 10160}}, "S");
        strap->Divers.Special = sStrap;
        t.LCom.Add(strap);
        auto* via = NouveauComposant(6, "V1", {{10160, 10160}}, "V");
        via->Divers.Special = sTraver;
        t.LCom.Add(via);
        t.LSeg.Add(NouveauSegment({2540, 2540}, {2540, 7620}, 4));
        t.LSeg.Add(NouveauSegment({2540, 7620}, {7620, 7620}, 4));
        t.LSeg.Add(NouveauSegment({7620, 7620}, {7620, 5080}, 4));
        t.LSeg.Add(NouveauSegment({12700, 5080}, {12700, 7620}, 7));
        for (int mode : {1, 2}) {
            auto* plan = new TPlanMasse;
            plan->Face = sfCu;
            plan->Mode = mode;
            plan->NomComposant = "R1";
            plan->NumPastille = 1;
            for (TPoint p : {TPoint{0, 0}, TPoint{15240, 0}, TPoint{15240, 12700}, TPoint{0, 12700}})
                plan->Zone->LPt.AddPoint(p);
            t.LPlanM.Add(plan);
        }
        t.NomFichier = (env.home / "carte.pv5").string();
        t.EcrireFichier();
        return t.NomFichier;
    }

    // The window on a fresh copy of the board, with an undo record to keep.
    TChild& Fenetre(const std::string& chemin)
    {
        boite.messages.clear();
        TChild& f = Ouvrir(chemin);
        f.Undo.ValiderUndo(3);
        f.SupprimerPiste(4, true);
        f.FichierPropre();
        return f;
    }

    // Runs the command as the frame does; true when it ran to its end.
    bool Lancer(TChild& f, const Commande& c, const std::function<void()>& armer = {})
    {
        boite.reponses.assign(c.reponses.begin(), c.reponses.end());
        bool fini = false;
        armerDialogue = c.apresDialogue ? armer : std::function<void()>{};
        Proteger([&] {
            if (armer && !c.apresDialogue) armer();
            c.lancer(f);
            fini = true;
        });
        return fini;
    }

    std::vector<Commande> Commandes()
    {
        auto serie = [this](TChild& f) {
            f.ExecuterDialogue = [this](QDialog& d) {
                auto* dlg = dynamic_cast<TDlg115*>(&d);
                if (!dlg) return int(QDialog::Rejected);
                dlg->FormShow();
                dlg->RB1->setChecked(true);
                dlg->SN1->SetValeurI(1);
                dlg->RB4->setChecked(true);
                dlg->OKClick();
                if (armerDialogue) armerDialogue();
                return dlg->result();
            };
            f.MenuEssaisMultiples();
        };
        // Mirrored, turned, the component side deleted, the copper copied
        // onto it, the faces swapped and the tracks numbered anew.
        auto modifier = [this](TChild& f) {
            f.ExecuterDialogue = [this](QDialog& d) {
                auto* dlg = dynamic_cast<TDlg124*>(&d);
                if (!dlg) return int(QDialog::Rejected);
                for (QCheckBox* c : {dlg->CB1, dlg->CB3, dlg->CB11, dlg->CB12, dlg->CB14, dlg->CB20})
                    c->setChecked(true);
                dlg->BitBtn1Click();
                if (armerDialogue) armerDialogue();
                return dlg->result();
            };
            f.MenuModifierTypon();
        };
        auto plan = [](int i) {
            return [i](TChild& f) { f.ModifierPlanMasse(f.Zoduv().LPlanM.GetPlan(i), 0); };
        };
        return {
            {"un essai", {ReponseMessage::Ok, ReponseMessage::Oui, ReponseMessage::Ok},
             [](TChild& f) { f.MenuRouterUnEssai(); }},
            {"essais multiples", {ReponseMessage::Ok, ReponseMessage::Oui, ReponseMessage::Non}, serie, true},
            {"suppression du routage", {ReponseMessage::Oui, ReponseMessage::Oui},
             [](TChild& f) { f.MenuAnnulerRoutage(true); }},
            {"plan de masse libre", {}, plan(0)},
            {"plan de masse d'une pastille", {}, plan(1)},
            {"renumérotation", {ReponseMessage::Oui}, [](TChild& f) { f.MenuRenumeroter(); }},
            {"modifier le typon", {ReponseMessage::Oui}, modifier, true},
            {"réduction des connexions", {}, [](TChild& f) { f.MenuReduireConnexions(); }},
        };
    }

    int Avertissements() const
    {
        int n = 0;
        for (const auto& m : boite.messages)
            n += m.icone == platform::IconeMessage::Avertissement && m.boutons == platform::BoutonsMessage::Ok;
        return n;
    }

    // The board after a failure at each point `armer` sets, then after a run
    // that does not fail. Returns how many points stopped the command.
    int Essayer(const Commande& c, const std::string& chemin, const std::string& attendu,
                const std::function<void(long)>& armer, const std::vector<long>& points)
    {
        const std::string fichier = Lire(chemin);
        int arrets = 0;
        for (long k : points) {
            SCOPED_TRACE(std::string(c.nom) + ", point " + std::to_string(k));
            TChild& f = Fenetre(chemin);
            const std::string avant = Texte(f.Zoduv());
            const int index = f.Undo.IndexUndo;
            const bool disponible = f.Undo.Disponible;
            const int pistesUndo = f.Undo.Record(1).ListS.Count();
            const bool fini = Lancer(f, c, [&] { armer(k); });
            echec_allocation::Desarmer();
            attente.Restants = -1;
            if (!fini) {
                ++arrets;
                EXPECT_TRUE(Texte(f.Zoduv()) == avant);
                EXPECT_FALSE(f.Modifie());
                EXPECT_EQ(f.Zoduv().NomFichier, chemin);
                EXPECT_EQ(f.Undo.Disponible, disponible);
                EXPECT_EQ(f.Undo.IndexUndo, index);
                EXPECT_EQ(f.Undo.Record(1).ListS.Count(), pistesUndo);
                EXPECT_EQ(Avertissements(), 1);
                EXPECT_FALSE(attente.Visible);
                // The same window runs the command again to what a run on a
                // fresh copy gives.
                boite.messages.clear();
                EXPECT_TRUE(Lancer(f, c));
                EXPECT_TRUE(Texte(f.Zoduv()) == attendu);
            }
            fenetre.reset();
            EXPECT_EQ(Lire(chemin), fichier);
        }
        return arrets;
    }

    ProgressionQuiEchoue attente;
    std::function<void()> armerDialogue;
};

TEST_F(EchecCommande, UneCommandeArreteeLaisseLaCarteTelleQuelle)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    const std::string chemin = Carte();
    for (const Commande& c : Commandes()) {
        SCOPED_TRACE(c.nom);
        // The result of a run that goes through, on a fresh copy.
        TChild& f = Fenetre(chemin);
        attente.Comptes = 0;
        long allocations = 0;
        const bool fini = [&] {
            bool r = false;
            allocations = echec_allocation::Compter([&] { r = Lancer(f, c); });
            return r;
        }();
        ASSERT_TRUE(fini);
        const long pas = attente.Comptes;
        const std::string attendu = Texte(f.Zoduv());
        ASSERT_NE(attendu, Texte(*TTypon::Ouvrir(chemin)));
        fenetre.reset();

        std::vector<long> points;
        for (long k : {0L, 1L, 5L, allocations / 7, allocations / 3, allocations / 2, 2 * allocations / 3,
                       allocations - allocations / 10, allocations - 3})
            if (k >= 0 && k < allocations) points.push_back(k);
        EXPECT_GT(Essayer(c, chemin, attendu, [](long k) { echec_allocation::Armer(k); }, points), 2);
        if (pas > 0) {
            std::vector<long> etapes;
            for (long k = 0; k < pas; k += std::max(1L, pas / 5)) etapes.push_back(k);
            EXPECT_EQ(Essayer(c, chemin, attendu, [this](long k) { attente.Restants = k; }, etapes),
                      static_cast<int>(etapes.size()));
        }
    }
}

// A dialog that remembers its entries as it closes: memory running out
// while it writes them is told once and the program goes on.
TEST_F(EchecCommande, UnChoixQuiNePeutEtreGardeEstDitUneFois)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    TTypon t;
    const std::array<int32_t, 7> comptes{};
    const std::pair<const char*, std::function<QDialog*()>> dialogues[] = {
        {"Dlg110", [&] { return new TDlg110(comptes); }},
        {"Dlg123", [&] { return new TDlg123(t); }},
        {"Dlg124", [&] { return new TDlg124(t, TCV{}); }},
    };
    for (const auto& [nom, faire] : dialogues) {
        SCOPED_TRACE(nom);
        // The destructor writes first: its first allocations are the save's.
        QDialog* d = faire();
        const long n = echec_allocation::Compter([&] { EcrireDlgControle(d, GetFichierIni(FichierIniOptions)); });
        delete d;
        ASSERT_GT(n, 0);
        int dits = 0;
        for (long k : {0L, n / 4, n / 2, 3 * n / 4, n - 1}) {
            boite.messages.clear();
            sink.appels.clear();
            d = faire();
            echec_allocation::Armer(k);
            delete d;
            echec_allocation::Desarmer();
            int n = Avertissements();
            for (const auto& m : sink.appels)
                n += m.genre == TMessageSinkEnregistreur::Genre::Avertissement;
            EXPECT_LE(n, 1) << k;
            dits += n;
        }
        EXPECT_GT(dits, 0);
    }
}

} // namespace essai
