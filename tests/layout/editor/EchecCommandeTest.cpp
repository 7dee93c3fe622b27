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
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/dlg_sauve.h"
#include "layout/output/EssaisRoutage.h"
#include "layout/output/Routage.h"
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

    // The window holds the board as it was before the command: its objects,
    // name, modified flag and undo ring.
    static void CarteRendue(TChild& f, const std::string& avant, const std::string& chemin, bool disponible,
                            int index, int pistesUndo)
    {
        EXPECT_TRUE(Texte(f.Zoduv()) == avant);
        EXPECT_FALSE(f.Modifie());
        EXPECT_EQ(f.Zoduv().NomFichier, chemin);
        EXPECT_EQ(f.Undo.Disponible, disponible);
        EXPECT_EQ(f.Undo.IndexUndo, index);
        EXPECT_EQ(f.Undo.Record(1).ListS.Count(), pistesUndo);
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
                CarteRendue(f, avant, chemin, disponible, index, pistesUndo);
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

// The bytes of the routing grid a run lays over the board once its straps
// and vias are gone: memory refused for that one buffer is a board too large
// for the memory left.
static size_t OctetsGrille(TTypon& t)
{
    std::vector<std::pair<int, TComposant*>> speciaux;
    for (int i = 0; i < t.LCom.Count(); ++i)
        if (TComposant* c = t.LCom.GetComposant(i); c->IsStrap() || c->IsTraverse()) speciaux.emplace_back(i, c);
    for (const auto& [i, c] : speciaux) t.LCom.Remove(c);
    const TParamRoutage p;
    TRoutage r(t, p);
    EXPECT_TRUE(r.Verifier(0));
    for (const auto& [i, c] : speciaux) t.LCom.Insert(i, c);
    return size_t(r.ColonneMax + 1) * size_t(r.LigneMax + 1);
}

// A routing command cancelled at any of its questions, or a run the memory
// cannot hold, gives the board back whole: its text, its tracks, straps and
// vias and connections, the file saved again byte for byte, the modified
// flag and the undo ring. A series keeps in " ORIGINAL.PV5" the board as it
// was, and its journal tells a failed trial as failed, never as the best.
TEST_F(EchecCommande, UnRoutageAnnuleOuAbandonneRendLaCarte)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    TJournalEnregistreur journal;
    DefinirJournal(&journal);
    const std::string memoire = "Mémoire insuffisante : l'opération a été abandonnée.";
    enum Grille { Jamais, PremierEssai, DeuxiemeEssai };
    struct Cas {
        const char* nom;
        std::vector<ReponseMessage> reponses;
        bool serie;
        int essais = 0; // 0: the series' dialog is cancelled
        bool sansTitre = false;
        Grille grille = Jamais;
        std::vector<std::string> journal = {};
        std::vector<std::string> avertissements = {};
        // The last question: the best trial offered, or none.
        std::string offert = {};
    };
    const std::string meilleur = "Taux de reussite maximum: ";
    const std::vector<Cas> cas{
        {"un essai, Annuler aux pistes", {ReponseMessage::Annuler}, false},
        {"essais multiples, Annuler aux pistes", {ReponseMessage::Annuler}, true, 3},
        {"essais multiples, Annuler au dialogue", {ReponseMessage::Ok, ReponseMessage::Oui}, true},
        {"essais multiples sans titre, Annuler à l'enregistrement",
         {ReponseMessage::Ok, ReponseMessage::Oui},
         true,
         3,
         true},
        {"un essai, grille sans mémoire",
         {ReponseMessage::Ok, ReponseMessage::Oui},
         false,
         0,
         false,
         PremierEssai,
         {},
         {memoire}},
        {"essais multiples, grille sans mémoire au premier essai",
         {ReponseMessage::Ok, ReponseMessage::Oui},
         true,
         3,
         false,
         PremierEssai,
         {"Essai n° 01: Erreur lors du routage", "Erreur lors du routage", "Nb d'essais réalisés: 1",
          meilleur + "0%"},
         {memoire}},
        {"essais multiples, grille sans mémoire au deuxième essai",
         {ReponseMessage::Ok, ReponseMessage::Oui, ReponseMessage::Non},
         true,
         3,
         false,
         DeuxiemeEssai,
         {"Essai n° 01: 0/3-->100%", "Essai n° 02: Erreur lors du routage", "Erreur lors du routage",
          "Nb d'essais réalisés: 2", meilleur + "Essai n° 1, 100%"},
         {memoire},
         "carte [Essai 01].pv5"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = Carte();
        for (const char* nom : {"carte ORIGINAL.PV5", "carte [Essai 01].pv5", "carte [Essai 02].pv5"})
            std::filesystem::remove(env.home / nom);
        TChild& f = Fenetre(chemin);
        ASSERT_TRUE(f.MenuFichierSauver());
        const std::string fichier = Lire(chemin);
        const std::string avant = Texte(f.Zoduv());
        const int index = f.Undo.IndexUndo;
        const bool disponible = f.Undo.Disponible;
        const int pistesUndo = f.Undo.Record(1).ListS.Count();
        const size_t grille = OctetsGrille(f.Zoduv());
        f.SetSansTitre(c.sansTitre);
        f.ChoisirFichierSauvegarde = [](const std::string&, const std::string&) { return std::string(); };
        int ouverts = 0;
        f.OuvrirFenetreEssai = [&](const std::string&) {
            if (++ouverts == 1 && c.grille == DeuxiemeEssai) echec_allocation::RefuserTaille(grille);
        };
        bool dialogue = false;
        f.ExecuterDialogue = [&](QDialog& d) {
            auto* dlg = dynamic_cast<TDlg115*>(&d);
            if (!dlg) return int(QDialog::Rejected);
            dialogue = true;
            if (c.essais == 0) return int(QDialog::Rejected);
            dlg->FormShow();
            dlg->RB1->setChecked(true);
            dlg->SN1->SetValeurI(c.essais);
            dlg->RB3->setChecked(true);
            dlg->OKClick();
            return dlg->result();
        };
        journal.Lignes.clear();
        sink.appels.clear();
        boite.messages.clear();
        boite.reponses.assign(c.reponses.begin(), c.reponses.end());
        if (c.grille == PremierEssai) echec_allocation::RefuserTaille(grille);
        bool fini = false;
        Proteger([&] {
            if (c.serie) f.MenuEssaisMultiples();
            else f.MenuRouterUnEssai();
            fini = true;
        });
        // The refused buffer was the grid's, and asked for.
        EXPECT_EQ(echec_allocation::TailleRefusee.load(), 0u);
        echec_allocation::Desarmer();
        EXPECT_EQ(fini, c.grille == Jamais || c.serie);
        EXPECT_EQ(dialogue, c.serie && c.reponses.size() > 1 && !c.sansTitre);
        EXPECT_TRUE(boite.reponses.empty());

        CarteRendue(f, avant, chemin, disponible, index, pistesUndo);
        EXPECT_FALSE(progression.Visible);
        std::vector<std::string> avertissements;
        for (const auto& m : boite.messages)
            if (m.icone == platform::IconeMessage::Avertissement && m.boutons == platform::BoutonsMessage::Ok)
                avertissements.push_back(m.texte);
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement) avertissements.push_back(a.texte);
        EXPECT_EQ(avertissements, c.avertissements);
        std::vector<std::string> lignes;
        for (const auto& l : journal.Lignes) lignes.push_back(l.Texte);
        for (const std::string& l : c.journal)
            EXPECT_NE(std::find(lignes.begin(), lignes.end(), l), lignes.end()) << l;
        const std::string question = "Voulez vous ouvrir le meilleur essai ?";
        bool offert = false;
        for (const std::string& t : boite.Textes())
            if (t.find(question) != std::string::npos) {
                offert = true;
                EXPECT_NE(t.find((env.home / c.offert).string()), std::string::npos) << t;
            }
        EXPECT_EQ(offert, !c.offert.empty());

        // The copy the series starts from holds the board as it was, tracks
        // included; a failed trial leaves no file.
        const std::string original = (env.home / "carte ORIGINAL.PV5").string();
        EXPECT_EQ(std::filesystem::exists(original), c.serie && c.grille != Jamais);
        if (std::filesystem::exists(original)) {
            EXPECT_TRUE(Lire(original) == fichier);
        }
        EXPECT_EQ(std::filesystem::exists(env.home / "carte [Essai 01].pv5"), c.grille == DeuxiemeEssai);
        EXPECT_FALSE(std::filesystem::exists(env.home / "carte [Essai 02].pv5"));

        EXPECT_TRUE(Lire(chemin) == fichier);
        f.SetSansTitre(false);
        ASSERT_TRUE(f.MenuFichierSauver());
        EXPECT_TRUE(Lire(chemin) == fichier);
        fenetre.reset();
    }
    DefinirJournal(nullptr);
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
        // Counted once the file holds the dialog's section, as it does for
        // the runs below: the first write, which adds it, allocates more, and
        // a failure past the save's last allocation would hit the widgets.
        QDialog* d = faire();
        const auto ecrire = [&] { EcrireDlgControle(d, GetFichierIni(FichierIniOptions)); };
        ecrire();
        // The file just written is read again once, then kept: counted as
        // the dialogs below find it.
        ecrire();
        const long n = echec_allocation::Compter(ecrire);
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
