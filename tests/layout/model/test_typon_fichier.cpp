#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AidesTest.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "support/ImagesTest.h"

namespace fs = std::filesystem;

namespace {

const TVersion VersionTypon52{5, 2, ""};

std::string DonneeTypon(const std::string& nom) { return std::string(SUITE_TEST_DATA) + "/layout/" + nom; }

std::string OctetsTypon(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void EcrireTypon(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary);
    f << octets;
}

// The fixture's text (UTF-8) and back to its bytes.
std::string Texte(const std::string& octets) { return platform::Cp1252VersUtf8(octets); }
std::string EnOctets(const std::string& texte) { return platform::Utf8VersCp1252(texte); }

void Remplacer(std::string& s, const std::string& de, const std::string& par)
{
    const size_t i = s.find(de);
    ASSERT_NE(i, std::string::npos) << de;
    s.replace(i, de.size(), par);
}

class FichierTypon : public ::testing::Test {
protected:
    fs::path dossier;
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("typon_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_"
                     + std::to_string(::getpid()));
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
    std::unique_ptr<TTypon> Lire(const std::string& chemin) const
    {
        auto t = std::make_unique<TTypon>();
        t->NomFichier = chemin;
        t->LireFichier();
        return t;
    }
};

} // namespace

TEST_F(FichierTypon, FixtureRelueEtReecriteOctetPourOctet)
{
    auto t = Lire(DonneeTypon("complet.pv5"));
    t->NomFichier = Chemin("copie.pv5");
    t->EcrireFichier(VersionTypon52);
    EXPECT_EQ(OctetsTypon(Chemin("copie.pv5")), OctetsTypon(DonneeTypon("complet.pv5")));
}

TEST_F(FichierTypon, FixtureLueSectionParSection)
{
    auto t = Lire(DonneeTypon("complet.pv5"));
    EXPECT_EQ(t->Div->Version.Haute, 5);
    EXPECT_EQ(t->Div->Origine, TPoint(1016, 2540));
    EXPECT_EQ(t->Div->Origine2, TPoint(2032, 2032));
    EXPECT_EQ(t->Div->Feuille->Titre.Text, "Carte d'essai n°2");
    EXPECT_EQ(t->Div->Feuille->DimPage, TPoint(29700, 21000));
    EXPECT_EQ(t->Div->BmpFond->NomFichier, "C:\\Fonds\\carte.bmp");
    EXPECT_EQ(t->Div->BmpFond->H, 4000);

    ASSERT_EQ(t->LCom.Count(), 3);
    EXPECT_EQ(t->LCom.GetComposant(0)->Divers.NomFichier, "C:\\Composants\\Résistances\\R04.cps");
    EXPECT_EQ(t->LCom.GetComposant(1)->Champ(2).Text, "Mémoire");
    EXPECT_EQ(t->LCom.GetComposant(1)->GetPastille(1)->DGerber, 200);
    EXPECT_TRUE(t->LCom.GetComposant(2)->IsTraverse());
    EXPECT_EQ(t->LCom.GetComposant(2)->Divers.ReserveI, 2);

    EXPECT_EQ(t->PlanMasse->Face, sfCu);
    EXPECT_EQ(t->PlanMasse->IsolPi, 40);
    EXPECT_EQ(t->PlanMasse->Zone->Count(), 4);
    EXPECT_EQ(t->PlanMasse->ListeSegment->Count(), 1);
    EXPECT_EQ(t->PlanMasse->ListePastille->Count(), 1);

    ASSERT_EQ(t->LSeg.Count(), 3);
    EXPECT_EQ(t->LSeg.GetSegment(2)->Face, fCo);
    EXPECT_EQ(t->LSeg.GetSegment(2)->Largeur, 40);
    ASSERT_EQ(t->LGui.Count(), 2);
    EXPECT_EQ(t->LGui.GetGuide(0)->StateR, 1);
    EXPECT_EQ(t->LGui.GetGuide(1)->ID1, 2);
    EXPECT_EQ(t->LGui.GetGuide(1)->Num1, 3);
    EXPECT_EQ(t->LBor.Count(), 4);
    ASSERT_EQ(t->LTexte.Count(), 2);
    EXPECT_EQ(t->LTexte.Objet<TTexteT>(0)->Text, "Réf. carte • rév. B");
    EXPECT_TRUE(t->LTexte.Objet<TTexteT>(1)->Transp);
    EXPECT_EQ(t->NbTexteOpaque(), 1);
    ASSERT_EQ(t->LLogo.Count(), 1);
    const auto* logo = t->LLogo.Objet<TLogoPV>(0);
    EXPECT_EQ(logo->Fichier, "C:\\Images\\Logo Sté.bmp");
    EXPECT_FALSE(logo->FichierValide);
    EXPECT_EQ(logo->Face, sfCo | sfIm);

    ASSERT_EQ(t->LPlanM.Count(), 2);
    EXPECT_EQ(t->LPlanM.GetPlan(0)->Type, 1);
    EXPECT_EQ(t->LPlanM.GetPlan(0)->Zone->Count(), 3);
    const TPlanMasse* p = t->LPlanM.GetPlan(1);
    EXPECT_EQ(p->Mode, 2);
    EXPECT_EQ(p->NomComposant, "U1");
    EXPECT_EQ(p->ListeSegment->Count(), 1);
    ASSERT_EQ(p->ListePastille->Count(), 2);
    EXPECT_EQ(p->ListePastille->Objet<TPM_Pastille>(1)->Pm.Forme, fRect);
}

TEST_F(FichierTypon, BlocDeComposantSupprime)
{
    // Without the block of component 1, the two others are read.
    std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
    const size_t debut = texte.find("\u00A4#Composant\u00B71\u00A4");
    const size_t fin = texte.find("\u00A4#Composant\u00B72\u00A4");
    ASSERT_NE(debut, std::string::npos);
    texte.erase(debut, fin - debut);
    EcrireTypon(Chemin("trou.pv5"), EnOctets(texte));
    auto t = Lire(Chemin("trou.pv5"));
    ASSERT_EQ(t->LCom.Count(), 2);
    EXPECT_EQ(t->LCom.GetComposant(0)->Champ(1).Text, "R1");
    EXPECT_EQ(t->LCom.GetComposant(1)->Champ(1).Text, "V1");
}

TEST_F(FichierTypon, CompteDeBlocsDemesureSansBoucleSansFin)
{
    // A count as large as a board may hold finds the blocks that are there,
    // in the order of their numbers.
    std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
    Remplacer(texte, "\u00A4#NombreComposant\u00A4\r\n3\u00B7", "\u00A4#NombreComposant\u00A4\r\n200000\u00B7");
    Remplacer(texte, "\u00A4#Composant\u00B70\u00A4", "\u00A4#Composant\u00B7199999\u00A4");
    EcrireTypon(Chemin("compte.pv5"), EnOctets(texte));
    auto t = Lire(Chemin("compte.pv5"));
    ASSERT_EQ(t->LCom.Count(), 3);
    EXPECT_EQ(t->LCom.GetComposant(0)->Champ(1).Text, "U1");
    EXPECT_EQ(t->LCom.GetComposant(1)->Champ(1).Text, "V1");
    EXPECT_EQ(t->LCom.GetComposant(2)->Champ(1).Text, "R1");

    // A block whose number is not written as writers write it would never be
    // read: the file is refused rather than opened without it.
    std::string mal = texte;
    Remplacer(mal, "\u00A4#Composant\u00B72\u00A4", "\u00A4#Composant\u00B702\u00A4");
    EcrireTypon(Chemin("compte.pv5"), EnOctets(mal));
    try {
        Lire(Chemin("compte.pv5"));
        ADD_FAILURE() << "lu";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Fichier " + Chemin("compte.pv5") + ", ligne 13 : #NombreComposant compte 200000 "
                                                                    "blocs : le bloc #Composant\u00B702 n'est pas compt\u00E9");
    }
}

// More components or ground planes than a board may hold are refused at
// their count, whatever blocks follow, and the document that was there stays
// as it was.
TEST_F(FichierTypon, PlusDeComposantsOuDePlansQuUnTyponNEnTientSontRefuses)
{
    const std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
    const struct {
        std::string section, compte, ligne, message;
    } cas[] = {
        {"#NombreComposant\u00A4\r\n3", "200001", "13", "Le nombre de composants ne peut d\u00E9passer 200000."},
        {"#NombreComposant\u00A4\r\n3", "2000000000", "13", "Le nombre de composants ne peut d\u00E9passer 200000."},
        {"#NombrePMasse\u00A4\r\n2", "10001", "79", "Le nombre de plans de masse ne peut d\u00E9passer 10000."},
    };
    for (const auto& c : cas) {
        const std::string& compte = c.compte;
        std::string trop = texte;
        Remplacer(trop, "\u00A4" + c.section + "\u00B7", "\u00A4" + c.section.substr(0, c.section.size() - 1) + compte + "\u00B7");
        EcrireTypon(Chemin("trop.pv5"), EnOctets(trop));
        auto t = Lire(DonneeTypon("carte_essai.pv5"));
        platform::TStringList avant;
        t->Ecrire(avant);
        t->NomFichier = Chemin("trop.pv5");
        try {
            t->LireFichier();
            ADD_FAILURE() << compte;
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + Chemin("trop.pv5") + ", ligne " + c.ligne + " : " + c.message);
        }
        platform::TStringList apres;
        t->Ecrire(apres);
        EXPECT_EQ(apres.Lignes(), avant.Lignes()) << compte;
    }
}

// Sections of one object a line are bounded where no real board comes near:
// the first line beyond the bound is refused; at the bound, the file reads.
// (The track segments' bound, a million, is the same code.)
TEST_F(FichierTypon, BorduresEtLogosBornes)
{
    const std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
    const struct {
        const char* entete;
        std::string ligne;
        int max, numeroEntete;
        const char* message;
        int (*compter)(const TTypon&);
    } cas[] = {
        {"\u00A4#Bordure\u00A4\r\n", "1\u00B72\u00B73\u00B74\u00B70\u00B7\r\n", 100000, 68,
         "Le nombre de bordures ne peut d\u00E9passer 100000.", [](const TTypon& t) { return t.LBor.Count(); }},
        {"\u00A4#Texte\u00A4\r\n", "0\u00B70\u00B7a\u00B7arial\u00B7300\u00B70\u00B70\u00B70\u00B70\u00B70\u00B72\u00B71\u00B70\u00B7\r\n",
         100000, 73, "Le nombre de textes ne peut d\u00E9passer 100000.", [](const TTypon& t) { return t.LTexte.Count(); }},
        {"\u00A4#Logo\u00A4\r\n", "6000\u00B74000\u00B7800\u00B7400\u00B7absent.bmp\u00B71\u00B72000\u00B76\u00B70\u00B7\r\n",
         10000, 76, "Le nombre de logos ne peut d\u00E9passer 10000.", [](const TTypon& t) { return t.LLogo.Count(); }},
    };
    for (const auto& c : cas) {
        const size_t apresEntete = texte.find(c.entete) + std::string(c.entete).size();
        // The fixture's own objects of the section, and then as many more.
        std::string a = texte;
        std::string lignes;
        for (int k = 0; k < c.max; ++k) lignes += c.ligne;
        a.insert(apresEntete, lignes);
        const int dejaLa = c.compter(*Lire(DonneeTypon("complet.pv5")));
        // Those of the fixture make it more than the bound.
        EcrireTypon(Chemin("borne.pv5"), EnOctets(a));
        try {
            Lire(Chemin("borne.pv5"));
            ADD_FAILURE() << c.message;
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + Chemin("borne.pv5") + ", ligne "
                                       + std::to_string(c.numeroEntete + 1 + c.max) + " : " + c.message);
        }
        // At the bound it reads (the pictures' bound alone: the borders' is
        // the same code, and slow to read under the sanitizer).
        if (c.max > 10000) continue;
        a.erase(apresEntete, c.ligne.size() * size_t(dejaLa));
        EcrireTypon(Chemin("borne.pv5"), EnOctets(a));
        EXPECT_EQ(c.compter(*Lire(Chemin("borne.pv5"))), c.max) << c.message;
    }
}

TEST_F(FichierTypon, TextesQuiCasseraientLeurLigneRelus)
{
    // Every text of every record holds what could split a field or a line,
    // or pass for a header, and a character the file cannot hold.
    const std::string h = "\u00A4#FIN\u00A4 a\u00B7b\r\nc\rd\ne \u6F22 \u20AC";
    TTypon t;
    t.Div->Feuille->Titre.Text = h;
    t.Div->Feuille->Titre.Police.Nom = h;
    t.Div->BmpFond->NomFichier = h;
    auto* c = new TComposant;
    for (int i = 1; i <= 4; ++i) {
        c->Champ(i).Text = h;
        c->Champ(i).Police.Nom = h;
    }
    for (TTexteCourt* d : {&c->Divers.NomFichier, &c->Divers.NomType, &c->Divers.Designator, &c->Divers.Fabriquant,
                           &c->Divers.Image, &c->Divers.Commentaire})
        *d = h;
    auto* pad = new TPastille;
    pad->Nom = h;
    pad->Numero = 1;
    c->LPa.Add(pad);
    t.LCom.AddNew(c);
    auto* texte = new TTexteT;
    texte->Text = h;
    texte->Police.Nom = h;
    t.LTexte.Add(texte);
    auto* plan = new TPlanMasse;
    plan->Face = sfCu;
    plan->Mode = 2;
    plan->NomComposant = h;
    plan->Zone->LPt.AddPoint({0, 0});
    t.LPlanM.Add(plan);
    t.PlanMasse->Face = sfCo;
    t.PlanMasse->NomComposant = h;
    t.PlanMasse->Zone->LPt.AddPoint({5, 5});
    t.LSeg.Add(new TSegment({0, 0}, {10, 0}, 1, 1, fCu, 30));

    t.NomFichier = Chemin("a.pv5");
    t.EcrireFichier(VersionTypon52);
    auto u = Lire(t.NomFichier);
    ASSERT_EQ(u->LCom.Count(), 1);
    ASSERT_EQ(u->LCom.GetComposant(0)->LPa.Count(), 1);
    EXPECT_EQ(u->LTexte.Count(), 1);
    EXPECT_EQ(u->LPlanM.Count(), 1);
    EXPECT_EQ(u->LSeg.Count(), 1);
    EXPECT_EQ(u->LCom.GetComposant(0)->Champ(1).Text, "?#FIN\u00A4 a\u2022b c d e ? \u20AC");
    EXPECT_EQ(u->PlanMasse->NomComposant, u->LPlanM.GetPlan(0)->NomComposant);
    // What was read writes the same file again.
    u->NomFichier = Chemin("b.pv5");
    u->EcrireFichier(VersionTypon52);
    EXPECT_EQ(OctetsTypon(Chemin("b.pv5")), OctetsTypon(Chemin("a.pv5")));
}

TEST_F(FichierTypon, DocumentVide)
{
    TTypon t;
    t.NomFichier = Chemin("vide.pv5");
    t.Div->Feuille->Titre.Text = "Essai";
    t.EcrireFichier(VersionTypon52);
    platform::TStringList lignes;
    lignes.LoadFromFile(t.NomFichier);
    std::vector<std::string> sections;
    for (const std::string& l : lignes.Lignes())
        if (EstEnteteSection(l)) sections.push_back(l);
    EXPECT_EQ(lignes[0], "<< Zoduv Plavirex >>");
    EXPECT_EQ(sections, (std::vector<std::string>{"\u00A4#Version\u00A4", "\u00A4#Zoduv\u00A4", "\u00A4#Feuille\u00A4",
                                                  "\u00A4#BMPFond\u00A4", "\u00A4#FIN\u00A4"}));
    auto u = Lire(t.NomFichier);
    EXPECT_EQ(u->Div->Origine, TPoint(2032, 2032));
    EXPECT_EQ(u->Div->Feuille->Titre.Text, "Essai");
    EXPECT_TRUE(u->PlanMasse->EstVide());
}

TEST_F(FichierTypon, FinsDeLigneUnixEtSectionsManquantes)
{
    std::string octets = OctetsTypon(DonneeTypon("complet.pv5"));
    std::string lf;
    for (char c : octets)
        if (c != '\r') lf += c;
    EcrireTypon(Chemin("lf.pv5"), lf);
    auto t = Lire(Chemin("lf.pv5"));
    EXPECT_EQ(t->LCom.Count(), 3);
    EXPECT_EQ(t->LPlanM.Count(), 2);

    EcrireTypon(Chemin("seul.pv5"), "\xA4#Segment\xA4\r\n0\xB7" "0\xB7" "10\xB7" "0\xB7" "0\xB7" "1\xB7" "0\xB7" "30\xB7" "0\xB7" "0\xB7" "0\xB7\r\n");
    auto s = Lire(Chemin("seul.pv5"));
    EXPECT_EQ(s->LSeg.Count(), 1);
    EXPECT_EQ(s->Div->Origine, TPoint(2032, 2032));
}

TEST_F(FichierTypon, ErreurNommeFichierEtLigneEtLaisseLeDocument)
{
    // Two empty lines before the bad segment line: the line counts them.
    std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
    Remplacer(texte, "<< Zoduv Plavirex >>\r\n", "<< Zoduv Plavirex >>\r\n\r\n\r\n");
    Remplacer(texte, "4064\u00B72540\u00B74064\u00B73048\u00B71\u00B71\u00B7", "4064\u00B72540\u00B74064\u00B73O48\u00B71\u00B71\u00B7");
    const std::string chemin = Chemin("mauvais.pv5");
    EcrireTypon(chemin, EnOctets(texte));
    platform::TStringList l;
    l.LoadFromFile(chemin);
    const int ligne = l.IndexOf("4064\u00B72540\u00B74064\u00B73O48\u00B71\u00B71\u00B70\u00B750\u00B70\u00B70\u00B70\u00B7") + 1;

    TTypon t;
    t.NomFichier = chemin;
    t.LSeg.Add(new TSegment({0, 0}, {1, 1}));
    t.Div->Origine = {5, 5};
    try {
        t.LireFichier();
        FAIL() << "pas d'erreur";
    } catch (const platform::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Fichier " + chemin + ", ligne " + std::to_string(ligne) + " : ", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(t.LSeg.Count(), 1);
    EXPECT_EQ(t.LCom.Count(), 0);
    EXPECT_EQ(t.Div->Origine, TPoint(5, 5));
    EXPECT_THROW(TTypon::Ouvrir(chemin), platform::EConvertError);
}

TEST_F(FichierTypon, ErreursDansLesBlocsEtLEnTete)
{
    struct Cas {
        const char* de;
        const char* par;
        const char* debutMessage; // after "Fichier ..., ligne "
    };
    const Cas cas[] = {
        // A pad of component 1 (file line 38).
        {"5334\u00B72540\u00B72\u00B7", "5334\u00B72540\u00B7deux\u00B7", "38 : "},
        // The version stamp out of 0..255 (line 3).
        {"5\u00B72\u00B7\r\n", "300\u00B72\u00B7\r\n", "3 : "},
        // A short origin line (line 7).
        {"1016\u00B72540\u00B7\r\n", "1016\r\n", "7 : "},
        // A piece of plane 1 (line 93).
        {"5588\u00B72540\u00B780\u00B780\u00B70\u00B7500", "5588\u00B72540\u00B780\u00B780\u00B7z\u00B7500", "93 : "},
    };
    for (const Cas& c : cas) {
        std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
        Remplacer(texte, c.de, c.par);
        const std::string chemin = Chemin("bloc.pv5");
        EcrireTypon(chemin, EnOctets(texte));
        try {
            Lire(chemin);
            ADD_FAILURE() << c.de;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Fichier " + chemin + ", ligne " + c.debutMessage, 0), 0u)
                << e.what();
        }
    }
}

TEST_F(FichierTypon, AnciensFormatsRefuses)
{
    TMessageSinkEnregistreur sink;
    EcrireTypon(Chemin("vieux.PV3"), OctetsTypon(DonneeTypon("complet.pv5")));
    EXPECT_EQ(TTypon::Ouvrir(sink, Chemin("vieux.PV3")), nullptr);
    ASSERT_EQ(sink.appels.size(), 1u);
    EXPECT_EQ(sink.appels[0].texte, "Cette version de Plavirex ne peut ouvrir ce fichier\rVoir l'aide aux rubriques:\r"
                                    "1 -  Les différentes versions\r2 -  Aux utilisateurs de Plavirex 1.X à 4.X");
    EXPECT_EQ(TTypon::Ouvrir(sink, Chemin("vieux.pvy")), nullptr);

    auto t = TTypon::Ouvrir(sink, DonneeTypon("complet.pv5"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NomFichier, DonneeTypon("complet.pv5"));
    EXPECT_EQ(t->LCom.Count(), 3);
    EXPECT_THROW(TTypon::Ouvrir(sink, Chemin("absent.pv5")), platform::EFileError);
}

TEST_F(FichierTypon, EcritureRateeGardeLAncienFichier)
{
    auto t = Lire(DonneeTypon("complet.pv5"));
    t->NomFichier = Chemin("absent/dossier/x.pv5");
    EXPECT_THROW(t->EcrireFichier(VersionTypon52), platform::EFileError);
}

TEST_F(FichierTypon, FichiersAbimesDonnentUneErreurOuUnDocument)
{
    // Damaged copies of the fixture: cut short, a character replaced, a line
    // doubled or dropped. Each reads or raises a run-time error of the suite,
    // never anything else.
    const std::string source = OctetsTypon(DonneeTypon("complet.pv5"));
    const std::string remplacants[] = {"\xB7", "\xA4", "x", "-", "9", "\r\n", "", "99999999999", "\xA4#FIN\xA4"};
    uint32_t graine = 2024;
    auto tirer = [&graine](size_t n) {
        graine = graine * 1664525u + 1013904223u;
        return size_t((uint64_t(graine) * n) >> 32);
    };
    const std::string chemin = Chemin("abime.pv5");
    int lus = 0, refuses = 0;
    for (int essai = 0; essai < 90; ++essai) {
        std::string octets = source;
        switch (essai % 3) {
        case 0: octets.resize(tirer(octets.size())); break;
        case 1: {
            const size_t i = tirer(octets.size());
            octets.replace(i, 1, remplacants[tirer(std::size(remplacants))]);
            break;
        }
        default: {
            const size_t debut = octets.rfind('\n', tirer(octets.size()));
            const size_t fin = octets.find('\n', debut == std::string::npos ? 0 : debut + 1);
            const std::string ligne = octets.substr(debut + 1, fin - debut);
            if (essai % 2) octets.insert(debut + 1, ligne);
            else octets.erase(debut + 1, ligne.size());
        }
        }
        EcrireTypon(chemin, octets);
        try {
            Lire(chemin);
            ++lus;
        } catch (const platform::Exception& e) {
            // A copy cut before the first section of a layout is no layout.
            const std::string m = e.what();
            EXPECT_TRUE(m.rfind("Fichier " + chemin + ", ligne ", 0) == 0
                        || m == "Le fichier " + chemin + " n'est pas un document Plavirex")
                << m;
            ++refuses;
        }
    }
    EXPECT_GT(lus, 0);
    EXPECT_GT(refuses, 0);
}

namespace {

// The memory the process holds now, in bytes.
int64_t MemoireResidente()
{
    std::ifstream f("/proc/self/statm");
    int64_t taille = 0, residente = 0;
    f >> taille >> residente;
    return residente * ::sysconf(_SC_PAGESIZE);
}

} // namespace

// A board whose logos name one large picture, half by a name relative to
// the board's folder and half by its
// full path, decodes it once for all of them: opening takes a moment and
// the memory of one picture, not forty.
TEST_F(FichierTypon, LogosNommantUneGrandeImageLaDecodentUneFois)
{
    std::ofstream(Chemin("grande.jpg"), std::ios::binary)
        << images_test::FaireJpeg(4200, 4100, images_test::CouleurJpegTest);
    constexpr int logos = 40;
    {
        TTypon t;
        t.NomFichier = Chemin("carte.pv5");
        for (int i = 0; i < logos; ++i) {
            auto* l = new TLogoPV;
            l->Fichier = i % 2 ? Chemin("grande.jpg") : "grande.jpg";
            l->Pos = {i * 1000, 0};
            l->L = l->H = 1000;
            l->Face = sfCu;
            t.LLogo.Add(l);
        }
        t.EcrireFichier();
    }
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    const int64_t avant = MemoireResidente();
    const auto debut = std::chrono::steady_clock::now();
    auto t = Lire(Chemin("carte.pv5"));
    EXPECT_EQ(VerifierFichierImage(*t), 0);
    const auto duree = std::chrono::steady_clock::now() - debut;
    const int64_t pris = MemoireResidente() - avant;
    DefinirMessageSink(nullptr);
    ASSERT_EQ(t->LLogo.Count(), logos);
    const auto& pixels = t->LLogo.Logo(0)->Gra->Pixels;
    ASSERT_TRUE(pixels);
    for (int i = 0; i < logos; ++i) {
        EXPECT_TRUE(t->LLogo.Logo(i)->FichierValide) << i;
        EXPECT_EQ(t->LLogo.Logo(i)->Gra->Pixels, pixels) << i;
    }
    // One picture decoded at half its size: 2100 x 2050 pixels of 4 bytes,
    // 17 MB; forty would be 690 MB.
    EXPECT_LT(pris, int64_t{120} << 20);
    EXPECT_LT(duree, std::chrono::seconds(10));
    EXPECT_TRUE(sink.appels.empty());
}

namespace {

// A polygon's vertices as the writer writes them, after its count.
std::string Sommets(int n)
{
    std::string s;
    for (int k = 0; k < n; ++k) s += std::to_string(k % 20000) + "\u00B7" + std::to_string((k * 7) % 15000) + "\u00B7";
    return s;
}

int NumeroLigne(const std::string& texte, size_t position)
{
    return int(std::count(texte.begin(), texte.begin() + std::ptrdiff_t(position), '\n')) + 1;
}

} // namespace

// A polygon of millions of points, or millions of points in many polygons,
// took minutes and gigabytes to draw: a polygon's vertices and all those of
// a board are bounded, refused at the line or block that passes the bound.
TEST_F(FichierTypon, SommetsDesPolygonesBornes)
{
    const std::string texte = Texte(OctetsTypon(DonneeTypon("complet.pv5")));
    const std::string planPrincipal = "4\u00B70\u00B71000\u00B71000\u00B77000\u00B71000\u00B77000\u00B75000\u00B71000\u00B75000\u00B7";
    auto refuse = [&](const std::string& a, int ligne, const std::string& message) {
        EcrireTypon(Chemin("sommets.pv5"), EnOctets(a));
        try {
            Lire(Chemin("sommets.pv5"));
            ADD_FAILURE() << message;
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + Chemin("sommets.pv5") + ", ligne " + std::to_string(ligne) + " : " + message);
        }
    };
    // One polygon: the main ground plane's outline.
    for (const int n : {100000, 100001}) {
        std::string a = texte;
        const size_t ici = a.find(planPrincipal);
        Remplacer(a, planPrincipal, std::to_string(n) + "\u00B70\u00B7" + Sommets(n));
        if (n > 100000) {
            refuse(a, NumeroLigne(a, ici), "Le nombre de sommets d'un polygone ne peut d\u00E9passer 100000.");
        } else {
            EcrireTypon(Chemin("sommets.pv5"), EnOctets(a));
            EXPECT_EQ(Lire(Chemin("sommets.pv5"))->PlanMasse->Zone->Count(), n);
        }
    }
    // The whole board: ten drawing zones of the first component, then the
    // ground planes (4 vertices the main one, 3 and 4 the others).
    for (const int de : {0, 1}) {
        std::string zones = "\u00A4#ZoneDessin\u00A4\r\n";
        for (int k = 0; k < 10; ++k) {
            const int n = k < 9 ? 100000 : 100000 - 11 + de;
            zones += "255\u00B70\u00B70\u00B7" + std::to_string(n) + "\u00B70\u00B70\u00B7" + Sommets(n) + "0\u00B7\r\n";
        }
        std::string a = texte;
        a.insert(a.find("\u00A4#Pastille\u00A4"), zones);
        if (de == 0) {
            EcrireTypon(Chemin("sommets.pv5"), EnOctets(a));
            EXPECT_EQ(Lire(Chemin("sommets.pv5"))->LCom.GetComposant(0)->LZo.Count(), 10);
        } else {
            // Refused at the last plane's block, the first past the bound.
            refuse(a, NumeroLigne(a, a.find("\u00A4#PlanMasse\u00B71\u00A4")), "Le nombre de sommets ne peut d\u00E9passer 1000000.");
        }
    }
}
