// The characters of all the texts of a board or a footprint (board texts,
// components' fields) are bounded together: at the bound the document is
// written and read back; one character over, the readers refuse it at the
// line that passes the bound, the writers write nothing and leave the file
// on disk, the edits that add texts are refused. Tried on a lowered bound
// (the same code) and once at its real size.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "foundation/MessageSink.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Composant.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "primitives/BornesDessin.h"

namespace fs = std::filesystem;

namespace caracteres_textes {

std::string Octets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The line (from 1) of the file at chemin that holds texte, 0 if none.
int LigneDe(const std::string& chemin, const std::string& texte)
{
    const std::string contenu = platform::Cp1252VersUtf8(Octets(chemin));
    const size_t ici = contenu.find(texte);
    if (ici == std::string::npos) return 0;
    return int(std::count(contenu.begin(), contenu.begin() + std::ptrdiff_t(ici), '\n')) + 1;
}

std::string Repete(const std::string& motif, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += motif;
    return s;
}

void AjouterTexte(TTypon& t, const std::string& texte)
{
    auto* x = new TTexteT;
    x->Pos = {0, 300 * t.LTexte.Count()};
    x->Text = texte;
    t.LTexte.Add(x);
}

TComposant& AjouterComposant(TTypon& t, const std::string& nom, const std::string& valeur)
{
    auto* c = new TComposant;
    c->Champ(1).Text = nom;
    c->Champ(2).Text = valeur;
    c->Divers.ID = t.LCom.Count() + 1;
    c->Origine = {1000 * t.LCom.Count(), 0};
    t.LCom.Add(c);
    return *c;
}

class CaracteresTextes : public ::testing::Test {
protected:
    fs::path dossier;
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("caracteres_textes_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())
                     + "_" + std::to_string(::getpid()));
        fs::create_directories(dossier);
    }
    void TearDown() override
    {
        TTypon::LectureEnUnePasse = true;
        fs::remove_all(dossier);
    }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
    size_t Fichiers() const { return size_t(std::distance(fs::directory_iterator(dossier), fs::directory_iterator())); }
};

// A board built to hold Borne + de characters (its sheet untitled but in
// one case); dernier is the text of the object that takes it past the bound
// (unique in the file).
struct Cas {
    const char* nom;
    std::function<void(TTypon&, int de)> remplir;
    std::string dernier;
};

constexpr int Borne = 1000;

const Cas Cases[] = {
    // Texts alone: the last one passes.
    {"textes",
     [](TTypon& t, int de) {
         AjouterTexte(t, Repete("a", 300));
         AjouterTexte(t, Repete("b", 300));
         AjouterTexte(t, Repete("c", 400 + de));
     },
     Repete("c", 400)},
    // Fields alone, among them the spare ones: the second component's third
    // field passes.
    {"champs",
     [](TTypon& t, int de) {
         AjouterComposant(t, "R1", Repete("v", 500));
         TComposant& c = AjouterComposant(t, "R2", Repete("w", 200));
         c.Champ(3).Text = Repete("x", 296 + de);
         c.Champ(4).Text = "";
     },
     Repete("x", 296)},
    // Fields first, then the texts: the board's text passes.
    {"champs puis textes",
     [](TTypon& t, int de) {
         TComposant& c = AjouterComposant(t, "U1", Repete("m", 300));
         c.Champ(4).Text = Repete("n", 298);
         AjouterTexte(t, Repete("p", 400 + de));
     },
     Repete("p", 400)},
    // The sheet's title counts first: the text after it passes.
    {"titre",
     [](TTypon& t, int de) {
         t.Div->Feuille->Titre.Text = Repete("t", 100);
         AjouterTexte(t, Repete("q", 900 + de));
     },
     Repete("q", 900)},
    // Characters, not bytes: "é" is two bytes in the document, one in its
    // file, one character.
    {"accents",
     [](TTypon& t, int de) { AjouterTexte(t, Repete("\u00E9", Borne + de)); }, Repete("\u00E9", Borne)},
};

TEST_F(CaracteresTextes, LecteurEtEcrivainALaBorneEtUnDeTrop)
{
    const TBorneCaracteresEssai borne(Borne);
    const std::string message = "Le nombre de caract\u00E8res des textes ne peut d\u00E9passer 1000.";
    EXPECT_EQ(TexteBorneCaracteresTextes(), message);
    for (const Cas& c : Cases) {
        SCOPED_TRACE(c.nom);
        // At the bound: written, and read back by both readings.
        TTypon t;
        t.NomFichier = Chemin("carte.pv5");
        t.Div->Feuille->Titre.Text.clear();
        c.remplir(t, 0);
        ASSERT_EQ(t.CaracteresTextes(), Borne);
        EXPECT_EQ(t.DepassementBorne(), "");
        t.EcrireFichier();
        for (const bool enUnePasse : {true, false}) {
            TTypon::LectureEnUnePasse = enUnePasse;
            TTypon relu;
            relu.NomFichier = t.NomFichier;
            relu.LireFichier();
            EXPECT_EQ(relu.CaracteresTextes(), Borne) << enUnePasse;
        }
        TTypon::LectureEnUnePasse = true;

        // One over: the writer writes nothing, the file on disk stays.
        const std::string avant = Octets(t.NomFichier);
        TTypon trop;
        trop.NomFichier = t.NomFichier;
        trop.Div->Feuille->Titre.Text.clear();
        c.remplir(trop, 1);
        ASSERT_EQ(trop.CaracteresTextes(), Borne + 1);
        EXPECT_EQ(trop.DepassementBorne(), message);
        try {
            trop.EcrireFichier();
            ADD_FAILURE() << "written";
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(Octets(t.NomFichier), avant);
        EXPECT_EQ(Fichiers(), 1u);

        // The same file, written past the bound, is refused at the line of
        // the text that passes it, nothing of it kept.
        {
            const TBorneCaracteresEssai sansBorne(INT64_MAX);
            trop.EcrireFichier();
        }
        const int ligne = LigneDe(trop.NomFichier, c.dernier);
        ASSERT_GT(ligne, 0);
        for (const bool enUnePasse : {true, false}) {
            TTypon::LectureEnUnePasse = enUnePasse;
            TTypon lu;
            lu.NomFichier = trop.NomFichier;
            try {
                lu.LireFichier();
                ADD_FAILURE() << "read";
            } catch (const platform::ERangeError& e) {
                EXPECT_EQ(e.Message(), "Fichier " + trop.NomFichier + ", ligne " + std::to_string(ligne) + " : " + message)
                    << enUnePasse;
            }
            EXPECT_EQ(lu.LCom.Count() + lu.LTexte.Count(), 0);
        }
        TTypon::LectureEnUnePasse = true;
        fs::remove(t.NomFichier);
    }
}

// At its real size: 4000000 characters in 400 texts of 10000 are read; one
// more character is refused with the bound's own message.
TEST_F(CaracteresTextes, BorneReelle)
{
    EXPECT_EQ(BorneCaracteresTextes(), NombreCaracteresTextesMax);
    EXPECT_EQ(TexteBorneCaracteresTextes(), TexteNombreCaracteresTextesMax());
    TTypon t;
    t.NomFichier = Chemin("grande.pv5");
    t.Div->Feuille->Titre.Text.clear();
    const std::string dix = Repete("0123456789", 1000);
    for (int i = 0; i < 400; ++i) AjouterTexte(t, dix);
    t.EcrireFichier();
    TTypon relu;
    relu.NomFichier = t.NomFichier;
    relu.LireFichier();
    EXPECT_EQ(relu.CaracteresTextes(), NombreCaracteresTextesMax);

    AjouterTexte(t, "!");
    EXPECT_EQ(t.DepassementBorne(), TexteNombreCaracteresTextesMax());
    EXPECT_THROW(t.EcrireFichier(), platform::ERangeError);
    {
        const TBorneCaracteresEssai sansBorne(INT64_MAX);
        t.EcrireFichier();
    }
    TTypon lu;
    lu.NomFichier = t.NomFichier;
    try {
        lu.LireFichier();
        ADD_FAILURE() << "read";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Fichier " + t.NomFichier + ", ligne " + std::to_string(LigneDe(t.NomFichier, "!")) + " : "
                                   + TexteNombreCaracteresTextesMax());
    }
}

// A footprint's fields: its reader refuses the field that passes the bound,
// its writer (the editor's save, a board's component saved as a footprint)
// writes nothing.
TEST_F(CaracteresTextes, Empreinte)
{
    const TBorneCaracteresEssai borne(100);
    const std::string message = "Le nombre de caract\u00E8res des textes ne peut d\u00E9passer 100.";
    const std::string chemin = Chemin("empreinte.cps");
    TComposant c;
    c.Champ(1).Text = Repete("n", 40);
    c.Champ(2).Text = Repete("v", 30);
    c.Champ(3).Text = Repete("\u00E9", 30);
    EXPECT_EQ(c.DepassementBorne(), "");
    EXPECT_EQ(c.DepassementBorne(0, 1), message);
    c.EcrireFichier(chemin);
    TComposant relu;
    relu.LireFichier(chemin);
    EXPECT_EQ(relu.CaracteresTextes(), 100);

    const std::string avant = Octets(chemin);
    c.Champ(4).Text = "z";
    try {
        c.EcrireFichier(chemin);
        ADD_FAILURE() << "written";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), message);
    }
    EXPECT_EQ(Octets(chemin), avant);
    EXPECT_EQ(Fichiers(), 1u);

    {
        const TBorneCaracteresEssai sansBorne(INT64_MAX);
        c.EcrireFichier(chemin);
    }
    TComposant lu;
    lu.Champ(1).Text = "avant";
    try {
        lu.LireFichier(chemin);
        ADD_FAILURE() << "read";
    } catch (const platform::ERangeError& e) {
        // The fourth field's line: "z" then its place.
        const std::string contenu = platform::Cp1252VersUtf8(Octets(chemin));
        const size_t ici = contenu.find("\nz\u00B7");
        ASSERT_NE(ici, std::string::npos);
        const int ligne = int(std::count(contenu.begin(), contenu.begin() + std::ptrdiff_t(ici), '\n')) + 2;
        EXPECT_EQ(e.Message(), "Fichier " + chemin + ", ligne " + std::to_string(ligne) + " : " + message);
    }
    EXPECT_EQ(lu.Champ(1).Text, "avant");
}

// The edits ask before they add texts: what they add and what they take
// away count with what the board holds.
TEST_F(CaracteresTextes, AjoutCompteAvecCeQueLaCarteTient)
{
    const TBorneCaracteresEssai borne(50);
    TTypon t;
    t.Div->Feuille->Titre.Text.clear();
    AjouterTexte(t, Repete("a", 20));
    AjouterComposant(t, Repete("r", 10), Repete("v", 10));
    TMessageSinkEnregistreur sink;
    EXPECT_TRUE(t.PeutAjouter({.Caracteres = 10}, sink));
    EXPECT_FALSE(t.PeutAjouter({.Textes = 1, .Caracteres = 11}, sink));
    EXPECT_TRUE(t.PeutAjouter({.Textes = 1, .Caracteres = -5 + 15}, sink));
    ASSERT_EQ(sink.appels.size(), 1u);
    EXPECT_EQ(sink.appels[0].texte, "Le nombre de caract\u00E8res des textes ne peut d\u00E9passer 50.");
}

} // namespace caracteres_textes
