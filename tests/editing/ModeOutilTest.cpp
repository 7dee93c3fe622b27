// The tool-mode machine: entry with its hints, the end of a mode and its
// refusal, and the dispatch of the mouse buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/ModeOutil.h"

namespace {

struct Site : ISiteOutils {
    std::vector<std::string> journal;
    void InfoMode(const std::string& bg, const std::string& bd, const std::string& esc) override
    {
        journal.push_back("info " + bg + "|" + bd + "|" + esc);
    }
    void ViderMessage() override { journal.push_back("vider"); }
    void Buzzer(const std::string& t) override { journal.push_back("buzzer " + t); }
    void Curseur(int n) override { journal.push_back("curseur " + std::to_string(n)); }
    void ReleverBoutons() override { journal.push_back("relever"); }
    void FichierSale() override { journal.push_back("sale"); }
    void MenuAction() override { journal.push_back("menu"); }
    void BasculerAxeRoulette() override { journal.push_back("axe"); }
};

class Modes : public ::testing::Test {
protected:
    Modes()
    {
        TOutil zoom;
        zoom.BG = "Zoomer";
        zoom.ESC = "Fin";
        zoom.Curseur = 21;
        zoom.Bas = [this](uint8_t, int32_t x, int32_t) {
            modes.OperationOuverte = true;
            site.journal.push_back("bas " + std::to_string(x));
        };
        zoom.Haut = [this](uint8_t, int32_t, int32_t) {
            modes.OperationOuverte = false;
            site.journal.push_back("haut");
        };
        zoom.Terminer = [] { return false; };
        modes.Definir(3, zoom);
        TOutil piste;
        piste.BG = "Nouvel angle";
        piste.BD = "Nouvelle piste";
        piste.ESC = "Fin";
        piste.Terminer = [this] {
            site.journal.push_back("fin piste");
            return true;
        };
        modes.Definir(1, piste);
        modes.ApresTerminer = [this] { site.journal.push_back("apres"); };
    }

    Site site;
    TModesOutil modes{site};
};

TEST_F(Modes, EntrerDansUnModeAfficheSesIndications)
{
    modes.BtnSB(401, 3);
    EXPECT_EQ(modes.Mode, 3);
    EXPECT_EQ(modes.Tag, 401);
    EXPECT_FALSE(modes.OperationOuverte);
    EXPECT_EQ(site.journal, (std::vector<std::string>{"vider", "curseur 0", "apres", "info Zoomer||Fin", "curseur 21"}));
}

TEST_F(Modes, UneOperationOuverteRefuseLaFinJusquAuRelachement)
{
    modes.BtnSB(201, 3);
    modes.SourisBas(ssGauche, 10, 10);
    site.journal.clear();
    EXPECT_FALSE(modes.TerminerMode(true));
    EXPECT_EQ(modes.Mode, 3);
    EXPECT_TRUE(site.journal.empty());
    modes.SourisHaut(ssGauche, 10, 10);
    EXPECT_TRUE(modes.TerminerMode(true));
    EXPECT_EQ(modes.Mode, 0);
    EXPECT_EQ(site.journal, (std::vector<std::string>{"haut", "relever", "vider", "curseur 0", "apres"}));
}

TEST_F(Modes, ChangerDOutilTermineLOperationEnCours)
{
    modes.BtnSB(400, 1);
    modes.OperationOuverte = true;
    site.journal.clear();
    modes.BtnSB(201, 3);
    EXPECT_EQ(site.journal.front(), "fin piste");
    // The palette buttons stay as they are when a command enters another mode.
    EXPECT_EQ(std::count(site.journal.begin(), site.journal.end(), "relever"), 0);
    EXPECT_EQ(modes.Mode, 3);
}

TEST_F(Modes, BoutonsDeLaSouris)
{
    // The idle mode only beeps or opens the popup: the document stays as it was.
    modes.SourisBas(ssGauche, 0, 0);
    modes.SourisBas(ssDroit, 0, 0);
    modes.SourisBas(ssMilieu, 0, 0);
    EXPECT_EQ(site.journal, (std::vector<std::string>{"buzzer Bouton non actif actuellement", "menu", "axe"}));
    // A mode without a tool does nothing at all.
    site.journal.clear();
    modes.Mode = 13;
    modes.SourisBas(ssGauche, 0, 0);
    modes.SourisDeplacer(ssGauche, 0, 0);
    modes.SourisHaut(ssGauche, 0, 0);
    EXPECT_TRUE(site.journal.empty());
}

TEST_F(Modes, SeulUnOutilQuiPeutChangerLeDocumentLeMarqueModifie)
{
    // The left and right presses of an editing tool mark the document before
    // the tool sees them, whatever the tool then does; the middle one never.
    modes.BtnSB(400, 1);
    site.journal.clear();
    for (uint8_t bouton : {ssGauche, ssDroit, ssMilieu})
        modes.SourisBas(bouton, 0, 0);
    EXPECT_EQ(site.journal, (std::vector<std::string>{"sale", "sale", "axe"}));
    // A tool that only shows the document marks nothing.
    modes.Outil(3)->Consultation = true;
    modes.BtnSB(201, 3);
    site.journal.clear();
    modes.SourisBas(ssGauche, 10, 0);
    modes.SourisHaut(ssGauche, 10, 0);
    modes.SourisBas(ssDroit, 10, 0);
    EXPECT_EQ(site.journal, (std::vector<std::string>{"bas 10", "haut", "bas 10"}));
    // The idle tool the window may borrow for another mode is one of them.
    modes.Definir(20, modes.OutilRepos());
    modes.BtnSB(1100, 20);
    site.journal.clear();
    modes.SourisBas(ssGauche, 0, 0);
    EXPECT_EQ(site.journal, std::vector<std::string>{"buzzer Bouton non actif actuellement"});
}

// Before a command that frees document objects: what each kind of open
// operation does, and what the window is told to forget.
TEST_F(Modes, LibererLeDocumentAvantUneCommande)
{
    TOutil propre;
    propre.Terminer = [this] {
        site.journal.push_back("fin figure");
        return true;
    };
    propre.ObjetsPropres = true;
    modes.Definir(4, propre);
    TOutil glisser;
    glisser.Terminer = [this] {
        site.journal.push_back("lacher");
        return true;
    };
    glisser.TravailEnCours = [] { return true; };
    modes.Definir(5, glisser);
    modes.Outil(3)->Abandonner = [this] { site.journal.push_back("abandon zoom"); };
    modes.OublierDocument = [this] { site.journal.push_back("oublier"); };

    struct Cas {
        const char* nom;
        int mode;
        bool ouverte;
        bool libere;
        std::vector<std::string> journal;
        int modeApres;
        bool ouverteApres;
    };
    const std::string refus = "buzzer Terminer l'opération en cours";
    const Cas cas[] = {
        {"aucune opération", 1, false, true, {"oublier"}, 1, false},
        {"ouverte, finie comme par Echap", 1, true, true,
         {"fin piste", "relever", "vider", "curseur 0", "apres", "oublier"}, 0, false},
        {"ouverte, qui refuse de finir", 3, true, false, {refus}, 3, true},
        {"travail en cours", 5, true, false, {refus}, 5, true},
        {"objets propres à l'outil", 4, true, true, {"oublier"}, 4, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modes.BtnSB(0, c.mode);
        modes.OperationOuverte = c.ouverte;
        site.journal.clear();
        EXPECT_EQ(modes.TravailEnCours(), c.mode == 5 && c.ouverte);
        EXPECT_EQ(modes.LibererDocument(), c.libere);
        EXPECT_EQ(site.journal, c.journal);
        EXPECT_EQ(modes.Mode, c.modeApres);
        EXPECT_EQ(modes.OperationOuverte, c.ouverteApres);
    }

    // A closing window cannot wait: the operation that refuses is abandoned,
    // the work in progress ended.
    for (int mode : {3, 5}) {
        modes.BtnSB(0, mode);
        modes.OperationOuverte = true;
        site.journal.clear();
        modes.LibererDocumentSansRefus();
        EXPECT_EQ(site.journal.front(), mode == 3 ? "abandon zoom" : "lacher");
        EXPECT_EQ(site.journal.back(), "oublier");
        EXPECT_EQ(modes.Mode, 0);
        EXPECT_FALSE(modes.OperationOuverte);
    }
}

} // namespace
