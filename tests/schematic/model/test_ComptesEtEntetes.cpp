// Documents of every kind whose counts or headers disagree with what they
// hold: a count smaller than the numbered blocks or the vertices present, a
// header missing, doubled or left without its lines. Each is refused naming
// the line, so that nothing the file holds is dropped and lost at the next
// save; a count larger than the blocks present still opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "OutilsSchema.h"
#include "foundation/VueLignes.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "platform/Codec1252.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "schematic/model/Schema.h"
#include "support/EntetesNombreux.h"

// Named apart: the folder's test files are compiled together.
namespace comptes_entetes {

using Lignes = std::vector<std::string>;

// The fixture's lines, in UTF-8.
Lignes LignesDonnee(const std::string& nom)
{
    const std::string texte = platform::Cp1252VersUtf8(platform::LireFichierEntier(std::string(SUITE_TEST_DATA) + "/" + nom));
    Lignes l;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos) fin = texte.size();
        if (fin > debut) l.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return l;
}

void EcrireLignes(const std::string& chemin, const Lignes& l)
{
    std::string texte;
    for (const std::string& ligne : l) texte += ligne + "\r\n";
    platform::EcrireFichierAtomique(chemin, platform::Utf8VersCp1252(texte));
}

// The index of the first line equal to ligne, after the line apres.
size_t Indice(const Lignes& l, const std::string& ligne, size_t apres = 0)
{
    const auto i = std::find(l.begin() + static_cast<std::ptrdiff_t>(apres), l.end(), ligne);
    EXPECT_NE(i, l.end()) << ligne;
    return static_cast<size_t>(i - l.begin());
}

// The number in the file (from 1) of the first line equal to ligne.
std::string Numero(const Lignes& l, const std::string& ligne, size_t apres = 0)
{
    return std::to_string(Indice(l, ligne, apres) + 1);
}

std::string Entete(const std::string& nom) { return "\u00A4" + nom + "\u00A4"; }

// Every line written twice.
void Doubler(Lignes& l)
{
    Lignes d;
    for (const std::string& ligne : l) d.insert(d.end(), 2, ligne);
    l = d;
}

// Only the title and the headers.
void GarderEntetes(Lignes& l)
{
    Lignes e{l[0]};
    for (const std::string& ligne : l)
        if (ligne.starts_with("\u00A4")) e.push_back(ligne);
    l = e;
}

// Reads the file with the reader of its kind, as the programs open it.
void Lire(const std::string& chemin)
{
    if (chemin.ends_with(".pv5")) {
        TTypon::Ouvrir(chemin);
    } else if (chemin.ends_with(".cps")) {
        TComposant c;
        c.LireFichier(chemin);
    } else if (chemin.ends_with(".kmg")) {
        TSymbole s;
        s.LireFichier(chemin);
    } else {
        TSchema s;
        s.FileName = chemin;
        s.LireFichier();
    }
}

struct Cas {
    const char* nom;
    const char* donnee;
    // Damages the lines; gives the number of the line refused and what is
    // wrong there.
    std::function<std::pair<std::string, std::string>(Lignes&)> abimer;
};

const char* const Typon = "layout/complet.pv5";
const char* const Empreinte = "footprint/toutes_formes.cps";
const char* const Schema = "schematic/toutes_sortes.dr5";
const char* const Modele = "schematic/normal.dm5";
const char* const Symbole = "symbol/Essai/toutes_sortes.kmg";

// Replaces the line after the header nom (its first line) by par.
std::string RemplacerPremiere(Lignes& l, const std::string& nom, const std::string& par)
{
    const size_t i = Indice(l, Entete(nom)) + 1;
    l[i] = par;
    return std::to_string(i + 1);
}

// Makes the vertex count of the zone line at i one smaller: field 3 of a
// drawing zone, 0 of a copper one.
std::string RetirerUnSommet(Lignes& l, size_t i, int champ)
{
    std::string& ligne = l[i];
    size_t debut = 0;
    for (int k = 0; k < champ; ++k) debut = ligne.find("\u00B7", debut) + 2;
    const size_t fin = ligne.find("\u00B7", debut);
    const int n = std::stoi(ligne.substr(debut, fin - debut));
    ligne.replace(debut, fin - debut, std::to_string(n - 1));
    return std::to_string(i + 1) + "|Nombre de sommets " + std::to_string(n - 1) + " inf\u00E9rieur aux "
           + std::to_string(n) + " sommets de la ligne";
}

std::pair<std::string, std::string> Couper(const std::string& s)
{
    const size_t i = s.find('|');
    return {s.substr(0, i), s.substr(i + 1)};
}

// A header name of 5,000 characters, within the length limit: each refusal
// that names it quotes its first hundred characters and "…".
const std::string NumeroLong(5000, '7');
std::string Cite(const std::string& debut)
{
    return debut + std::string(100 - platform::LongueurCaracteres(debut), '7') + "\u2026";
}

// Renames the header nom debut + NumeroLong; gives its index.
size_t RenommerEnLong(Lignes& l, const std::string& nom, const std::string& debut)
{
    const size_t i = Indice(l, Entete(nom));
    l[i] = Entete(debut + NumeroLong);
    return i;
}

const Cas CasRefuses[] = {
    // Counts smaller than the blocks present.
    {"composants 2 pour 3", Typon,
     [](Lignes& l) {
         return std::pair{RemplacerPremiere(l, "#NombreComposant", "2\u00B7"),
                          std::string("#NombreComposant compte 2 blocs : le bloc #Composant\u00B72 n'est pas compt\u00E9")};
     }},
    {"composants 0 pour 3", Typon,
     [](Lignes& l) {
         return std::pair{RemplacerPremiere(l, "#NombreComposant", "0\u00B7"),
                          std::string("#NombreComposant compte 0 bloc : le bloc #Composant\u00B70 n'est pas compt\u00E9")};
     }},
    {"plans 1 pour 2", Typon,
     [](Lignes& l) {
         return std::pair{RemplacerPremiere(l, "#NombrePMasse", "1\u00B7"),
                          std::string("#NombrePMasse compte 1 bloc : le bloc #PlanMasse\u00B71 n'est pas compt\u00E9")};
     }},
    {"composants sans leur nombre", Typon,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombreComposant"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i), l.begin() + static_cast<std::ptrdiff_t>(i) + 2);
         return std::pair{Numero(l, Entete("#Composant\u00B70")),
                          std::string("Le bloc #Composant\u00B70 n'est compt\u00E9 par aucune section #NombreComposant")};
     }},
    {"sommets d'une zone de cuivre", Typon,
     [](Lignes& l) {
         return Couper(RetirerUnSommet(l, Indice(l, Entete("#PMAutre"), Indice(l, Entete("#PlanMasse\u00B70"))) + 2, 0));
     }},
    {"sommets d'un contour ferm\u00E9 d'empreinte", Empreinte,
     [](Lignes& l) { return Couper(RetirerUnSommet(l, Indice(l, Entete("#ZoneDessin")) + 1, 3)); }},
    {"feuilles 1 pour 2", Schema,
     [](Lignes& l) {
         return std::pair{RemplacerPremiere(l, "#NombreFolio", "1\u00B7"),
                          std::string("#NombreFolio compte 1 bloc : le bloc #Folio\u00B71 n'est pas compt\u00E9")};
     }},
    {"symboles 1 pour 2", Schema,
     [](Lignes& l) {
         return std::pair{RemplacerPremiere(l, "#NombreSymbole", "1\u00B7"),
                          std::string("#NombreSymbole compte 1 bloc : le bloc #Symbole\u00B71 n'est pas compt\u00E9")};
     }},
    {"symboles au-del\u00E0 du plus grand nombre", Schema,
     [](Lignes& l) {
         return std::pair{RemplacerPremiere(l, "#NombreSymbole", std::to_string(NombreSymboleMax + 1) + "\u00B7"),
                          std::string("Le nombre de symboles ne peut d\u00E9passer 200000.")};
     }},
    {"sommets d'un contour ferm\u00E9 de symbole plac\u00E9", Schema,
     [](Lignes& l) { return Couper(RetirerUnSommet(l, Indice(l, Entete("#ZoneDessin")) + 1, 3)); }},
    {"sommets d'un contour ferm\u00E9 de symbole", Symbole,
     [](Lignes& l) { return Couper(RetirerUnSommet(l, Indice(l, Entete("#ZoneDessin")) + 1, 3)); }},

    // Headers missing, doubled, or without their lines.
    {"feuilles sans leur nombre", Schema,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombreFolio"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i), l.begin() + static_cast<std::ptrdiff_t>(i) + 2);
         return std::pair{Numero(l, Entete("#Folio\u00B70")),
                          std::string("Le bloc #Folio\u00B70 n'est compt\u00E9 par aucune section #NombreFolio")};
     }},
    {"en-t\u00EAte du nombre de feuilles doubl\u00E9", Schema,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombreFolio"));
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(i), l[i]);
         return std::pair{std::to_string(i + 2),
                          "Section #NombreFolio en double (d\u00E9j\u00E0 ligne " + std::to_string(i + 1) + ")"};
     }},
    {"nombre de feuilles sans sa ligne", Schema,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombreFolio"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i) + 1);
         return std::pair{std::to_string(i + 1),
                          std::string("Section #NombreFolio incompl\u00E8te : 0 ligne au lieu de 1")};
     }},
    {"feuille sans sa r\u00E8gle verticale", Schema,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#Autre"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i) + 3);
         return std::pair{std::to_string(i + 3),
                          std::string("Section #Autre incompl\u00E8te : 2 lignes au lieu de 3")};
     }},
    {"sch\u00E9ma aux lignes doubl\u00E9es", Schema,
     [](Lignes& l) {
         Doubler(l);
         return std::pair{std::string("4"), std::string("Section #Version en double (d\u00E9j\u00E0 ligne 3)")};
     }},
    {"sch\u00E9ma fait de ses seuls en-t\u00EAtes", Schema,
     [](Lignes& l) {
         GarderEntetes(l);
         return std::pair{std::string("2"), std::string("Section #Version incompl\u00E8te : 0 ligne au lieu de 1")};
     }},
    {"mod\u00E8le aux lignes doubl\u00E9es", Modele,
     [](Lignes& l) {
         Doubler(l);
         return std::pair{std::string("4"), std::string("Section #Version en double (d\u00E9j\u00E0 ligne 3)")};
     }},
    {"mod\u00E8le sans le nombre de ses feuilles", Modele,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombreFolio"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i), l.begin() + static_cast<std::ptrdiff_t>(i) + 2);
         return std::pair{Numero(l, Entete("#Folio\u00B70")),
                          std::string("Le bloc #Folio\u00B70 n'est compt\u00E9 par aucune section #NombreFolio")};
     }},
    {"symbole aux lignes doubl\u00E9es", Symbole,
     [](Lignes& l) {
         Doubler(l);
         return std::pair{std::string("4"), std::string("Section #Version en double (d\u00E9j\u00E0 ligne 3)")};
     }},
    {"symbole fait de ses seuls en-t\u00EAtes", Symbole,
     [](Lignes& l) {
         GarderEntetes(l);
         return std::pair{std::string("3"), std::string("Section #Autre incompl\u00E8te : 0 ligne au lieu de 10")};
     }},
    {"symbole sans sa r\u00E9f\u00E9rence constructeur", Symbole,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#RefConstructeur"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i) + 1);
         return std::pair{std::to_string(i + 1),
                          std::string("Section #RefConstructeur incompl\u00E8te : 0 ligne au lieu de 1")};
     }},
    {"symbole au contour doubl\u00E9", Symbole,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#Contour"));
         const Lignes section{l[i], l[i + 1]};
         const size_t fin = Indice(l, Entete("#FIN"));
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(fin), section.begin(), section.end());
         return std::pair{std::to_string(fin + 1),
                          "Section #Contour en double (d\u00E9j\u00E0 ligne " + std::to_string(i + 1) + ")"};
     }},
    {"typon aux lignes doubl\u00E9es", Typon,
     [](Lignes& l) {
         Doubler(l);
         return std::pair{std::string("4"), std::string("Section #Version en double (d\u00E9j\u00E0 ligne 3)")};
     }},
    {"typon fait de ses seuls en-t\u00EAtes", Typon,
     [](Lignes& l) {
         GarderEntetes(l);
         return std::pair{std::string("2"), std::string("Section #Version incompl\u00E8te : 0 ligne au lieu de 1")};
     }},
    {"typon sans la ligne de son origine", Typon,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#Zoduv"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i) + 1);
         return std::pair{std::to_string(i + 1), std::string("Section #Zoduv incompl\u00E8te : 0 ligne au lieu de 1")};
     }},
    {"typon sans la ligne du nombre de plans", Typon,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombrePMasse"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i) + 1);
         return std::pair{std::to_string(i + 1),
                          std::string("Section #NombrePMasse incompl\u00E8te : 0 ligne au lieu de 1")};
     }},
    {"composant aux pastilles doubl\u00E9es", Typon,
     [](Lignes& l) {
         const size_t bloc = Indice(l, Entete("#Composant\u00B71"));
         const size_t i = Indice(l, Entete("#Pastille"), bloc);
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(i) + 2, l[i]);
         return std::pair{std::to_string(i + 3),
                          "Section #Pastille en double (d\u00E9j\u00E0 ligne " + std::to_string(i + 1) + ")"};
     }},
    {"bloc de composant doubl\u00E9", Typon,
     [](Lignes& l) {
         const size_t debut = Indice(l, Entete("#Composant\u00B71"));
         const size_t fin = Indice(l, Entete("#FIN"), debut) + 1;
         const Lignes bloc(l.begin() + static_cast<std::ptrdiff_t>(debut), l.begin() + static_cast<std::ptrdiff_t>(fin));
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(fin), bloc.begin(), bloc.end());
         return std::pair{std::to_string(fin + 1), "Section #Composant\u00B71 en double (d\u00E9j\u00E0 ligne "
                                                       + std::to_string(debut + 1) + ")"};
     }},

    // Header names of 5,000 characters, quoted in part.
    {"bloc de composant au nom long non compt\u00E9", Typon,
     [](Lignes& l) {
         RenommerEnLong(l, "#Composant\u00B72", "#Composant\u00B7");
         return std::pair{std::to_string(Indice(l, Entete("#NombreComposant")) + 2),
                          "#NombreComposant compte 3 blocs : le bloc " + Cite("#Composant\u00B7") + " n'est pas compt\u00E9"};
     }},
    {"bloc de composant au nom long sans nombre", Typon,
     [](Lignes& l) {
         const size_t i = Indice(l, Entete("#NombreComposant"));
         l.erase(l.begin() + static_cast<std::ptrdiff_t>(i), l.begin() + static_cast<std::ptrdiff_t>(i) + 2);
         return std::pair{std::to_string(RenommerEnLong(l, "#Composant\u00B70", "#Composant\u00B7") + 1), "Le bloc " + Cite("#Composant\u00B7")
                                                     + " n'est compt\u00E9 par aucune section #NombreComposant"};
     }},
    {"section au nom long doubl\u00E9e dans un composant", Typon,
     [](Lignes& l) {
         const size_t bloc = Indice(l, Entete("#Composant\u00B71"));
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(bloc) + 1, 2, Entete("#" + NumeroLong));
         return std::pair{std::to_string(bloc + 3),
                          "Section " + Cite("#") + " en double (d\u00E9j\u00E0 ligne " + std::to_string(bloc + 2) + ")"};
     }},
    {"feuille au nom long doubl\u00E9e", Schema,
     [](Lignes& l) {
         const size_t debut = RenommerEnLong(l, "#Folio\u00B71", "#Folio\u00B7");
         const size_t fin = Indice(l, Entete("#FIN"), debut) + 1;
         const Lignes bloc(l.begin() + static_cast<std::ptrdiff_t>(debut), l.begin() + static_cast<std::ptrdiff_t>(fin));
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(fin), bloc.begin(), bloc.end());
         return std::pair{std::to_string(fin + 1), "Section " + Cite("#Folio\u00B7") + " en double (d\u00E9j\u00E0 ligne "
                                                       + std::to_string(debut + 1) + ")"};
     }},
    {"feuille de mod\u00E8le au nom long non compt\u00E9e", Modele,
     [](Lignes& l) {
         RenommerEnLong(l, "#Folio\u00B70", "#Folio\u00B7");
         return std::pair{std::to_string(Indice(l, Entete("#NombreFolio")) + 2),
                          "#NombreFolio compte 1 bloc : le bloc " + Cite("#Folio\u00B7") + " n'est pas compt\u00E9"};
     }},
    {"empreinte aux lignes doubl\u00E9es", Empreinte,
     [](Lignes& l) {
         Doubler(l);
         return std::pair{std::string("4"), std::string("Section #Version en double (d\u00E9j\u00E0 ligne 3)")};
     }},
    {"empreinte faite de ses seuls en-t\u00EAtes", Empreinte,
     [](Lignes& l) {
         GarderEntetes(l);
         return std::pair{std::string("3"), std::string("Section #Autre incompl\u00E8te : 0 ligne au lieu de 6")};
     }},
};

// Each damage of each kind of document is refused with the line and what is
// wrong there; the same file undamaged opens.
TEST(ComptesEtEntetes, UnFichierQueSonLecteurNeLiraitPasEntierEstRefuseALaLigne)
{
    DossierTemporaire dossier;
    for (const Cas& c : CasRefuses) {
        SCOPED_TRACE(c.nom);
        Lignes l = LignesDonnee(c.donnee);
        const std::string donnee = c.donnee;
        const std::string chemin = dossier / ("abime" + donnee.substr(donnee.rfind('.')));
        EcrireLignes(chemin, l);
        EXPECT_NO_THROW(Lire(chemin));
        const auto [ligne, quoi] = c.abimer(l);
        EcrireLignes(chemin, l);
        try {
            Lire(chemin);
            ADD_FAILURE() << "lu";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), "Fichier " + chemin + ", ligne " + ligne + " : " + quoi);
        }
    }
}

// A hundred thousand sections of names of their own in a block, or in a
// document of a kind without blocks, are read in a moment; in a block, the
// same with its first section written again after the last is refused as
// soon, naming both lines. Each header compared with every one above it,
// long names that differ only in their middle all put in one place of the
// table the block's sections are looked up in, or names made to hash alike
// under a hash fixed for every process, held such a file for minutes.
TEST(ComptesEtEntetes, LesSectionsDUnBlocSontVerifieesEnTempsLineaire)
{
    DossierTemporaire dossier;
    const std::pair<const char*, bool> sortes[] = {
        {"layout/carte_essai.pv5", true}, {"schematic/plusieurs_folios.dr5", true}, {Modele, true},
        {Empreinte, false}, {Symbole, false}};
    const std::vector<std::string> fixe = essai::NomsDeHachageFixeEgal(100'000);
    ASSERT_EQ(fixe.size(), 100'000u);
    EXPECT_TRUE(std::all_of(fixe.begin(), fixe.end(), [&fixe](const std::string& n) {
        return essai::HachageFixe(n) == essai::HachageFixe(fixe[0]);
    }));
    const std::pair<const char*, std::vector<std::string>> series[] = {
        {essai::NomsCourts, essai::NomsSelon(essai::NomsCourts, 100'000)},
        {essai::NomsAuMilieu, essai::NomsSelon(essai::NomsAuMilieu, 100'000)},
        {"hachage fixe", fixe}};
    for (const auto& [donnee, blocs] : sortes) {
        const std::string document = platform::LireFichierEntier(std::string(SUITE_TEST_DATA) + "/" + donnee);
        const std::string nom = donnee;
        const std::string chemin = dossier / ("entetes" + nom.substr(nom.rfind('.')));
        for (const auto& [serie, noms] : series)
            for (const bool doubler : {false, true}) {
                // Outside blocks, a name no reader knows is never looked at.
                if (doubler && !blocs) continue;
                SCOPED_TRACE(std::string(donnee) + " " + serie + (doubler ? " doubl\u00E9" : ""));
                const essai::TEntetesNombreux e = essai::EntetesNommes(document, noms, doubler);
                platform::EcrireFichierAtomique(chemin, e.texte);
                const auto debut = std::chrono::steady_clock::now();
                try {
                    Lire(chemin);
                    EXPECT_FALSE(doubler) << "lu";
                } catch (const platform::Exception& err) {
                    EXPECT_EQ(err.Message(), "Fichier " + chemin + ", ligne " + e.refus);
                }
                // A tenth of a second here: the sanitizer build on a loaded
                // machine stays far below; the comparisons took 40 s, the
                // names made against the fixed hash a minute and a half.
                EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
            }
    }
}

// Names that all hash alike (a hash set here: no file can make the keyed
// one do so) go through the same checks at about the same speed: a hundred
// thousand in the first block of a board and of a schematic, the first
// written again after the last, are refused as soon, naming both lines.
TEST(ComptesEtEntetes, DesNomsQuiSeHachentTousPareilSontVerifiesEnTempsLineaire)
{
    struct RetablirHachage {
        ~RetablirHachage() { RemplacerHachageNomSection(nullptr); }
    } retablir;
    RemplacerHachageNomSection([](std::string_view) { return size_t{0x5EC7}; });
    DossierTemporaire dossier;
    for (const char* donnee : {"layout/carte_essai.pv5", "schematic/plusieurs_folios.dr5"}) {
        SCOPED_TRACE(donnee);
        const std::string document = platform::LireFichierEntier(std::string(SUITE_TEST_DATA) + "/" + donnee);
        const std::string nom = donnee;
        const std::string chemin = dossier / ("pareils" + nom.substr(nom.rfind('.')));
        const essai::TEntetesNombreux e = essai::EntetesNombreux(document, 100'000, true);
        platform::EcrireFichierAtomique(chemin, e.texte);
        const auto debut = std::chrono::steady_clock::now();
        try {
            Lire(chemin);
            ADD_FAILURE() << "lu";
        } catch (const platform::Exception& err) {
            EXPECT_EQ(err.Message(), "Fichier " + chemin + ", ligne " + e.refus);
        }
        // A tenth of a second here; one name against every other took
        // minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
    }
}

// A count larger than the blocks present skips the missing ones, as a block
// deleted from the file by hand.
TEST(ComptesEtEntetes, UnNombrePlusGrandQueLesBlocsPresentsOuvreCommeAvant)
{
    DossierTemporaire dossier;
    Lignes l = LignesDonnee(Typon);
    l[Indice(l, Entete("#NombreComposant")) + 1] = "5\u00B7";
    l[Indice(l, Entete("#NombrePMasse")) + 1] = "4\u00B7";
    EcrireLignes(dossier / "grand.pv5", l);
    const auto t = TTypon::Ouvrir(dossier / "grand.pv5");
    EXPECT_EQ(t->LCom.Count(), 3);
    EXPECT_EQ(t->LPlanM.Count(), 2);

    l = LignesDonnee(Schema);
    l[Indice(l, Entete("#NombreFolio")) + 1] = "3\u00B7";
    for (const int32_t n : {9, NombreSymboleMax}) {
        l[Indice(l, Entete("#NombreSymbole")) + 1] = std::to_string(n) + "\u00B7";
        EcrireLignes(dossier / "grand.dr5", l);
        TSchema s;
        s.FileName = dossier / "grand.dr5";
        s.LireFichier();
        EXPECT_EQ(s.ListFo.Count(), 2);
        EXPECT_EQ(s.ListS.Count(), 2);
    }
}

// A document that came to hold more symbols than a file may count is not
// written: the file would be refused when opened, and the one it replaced
// would be lost with it.
TEST(ComptesEtEntetes, UnSchemaDePlusDeSymbolesQuUnFichierNEnCompteNEstPasEcrit)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier / "trop.dr5";
    const std::string avant = platform::LireFichierEntier(std::string(SUITE_TEST_DATA) + "/" + Schema);
    platform::EcrireFichierAtomique(chemin, avant);
    TSchema s;
    s.FileName = chemin;
    // One symbol stands for them all: the count alone is refused, before
    // any symbol is written.
    TSymbole symbole;
    for (int32_t i = 0; i <= NombreSymboleMax; ++i) s.ListS.Add(&symbole);
    try {
        s.EcrireFichier();
        ADD_FAILURE() << "écrit";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Le nombre de symboles ne peut d\u00E9passer 200000.");
    }
    s.ListS.Clear();
    EXPECT_EQ(platform::LireFichierEntier(chemin), avant);
}

// The pictures of the sheets and those of their title blocks share one bound:
// at it the document reads; the first picture beyond is refused at its line,
// before its file is looked for, and nothing read is kept.
TEST(ComptesEtEntetes, LogosBornesEnsembleAvecCeuxDesCartouches)
{
    DossierTemporaire dossier;
    const Lignes donnee = LignesDonnee(Schema);
    const std::string logo = "17500\u00B719300\u00B72500\u00B72000\u00B7absent.bmp\u00B70\u00B70\u00B70\u00B70\u00B7";
    const size_t dejaLa = Indice(donnee, Entete("#Parametre")) - Indice(donnee, Entete("#Logo")) - 1;
    const int32_t m = NombreLogoMax, moitie = NombreLogoMax / 2;
    const struct {
        int32_t cartouche, feuilles;
        const char* refusDans; // the section of the first picture beyond; null when read
    } cas[] = {
        {0, m, nullptr},
        {moitie, m - moitie, nullptr},
        {0, m + 1, "#Logo"},
        {moitie, m - moitie + 1, "#Logo"},
        {m + 1, int32_t(dejaLa), "#CartoucheLogo"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.cartouche) + " + " + std::to_string(c.feuilles));
        Lignes l = donnee;
        const size_t apresLogo = Indice(l, Entete("#Logo")) + 1;
        l.insert(l.begin() + std::ptrdiff_t(apresLogo), size_t(c.feuilles) - dejaLa, logo);
        if (c.cartouche > 0) {
            const size_t fin = Indice(l, Entete("#FIN"), Indice(l, Entete("#Folio\u00B70")));
            l.insert(l.begin() + std::ptrdiff_t(fin), size_t(c.cartouche), logo);
            l.insert(l.begin() + std::ptrdiff_t(fin), Entete("#CartoucheLogo"));
        }
        const std::string chemin = dossier / "logos.dr5";
        EcrireLignes(chemin, l);
        TSchema s;
        s.FileName = chemin;
        if (!c.refusDans) {
            s.LireFichier();
            EXPECT_EQ(s.ListLo.Count(), c.feuilles);
            EXPECT_EQ(s.NombreLogos(), m);
            continue;
        }
        const size_t entete = Indice(l, Entete(c.refusDans));
        const int32_t place = c.refusDans == std::string("#Logo") ? m - c.cartouche : m;
        try {
            s.LireFichier();
            ADD_FAILURE() << "lu";
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + chemin + ", ligne " + std::to_string(entete + 2 + size_t(place))
                                       + " : Le nombre de logos ne peut d\u00E9passer 10000.");
        }
        EXPECT_EQ(s.ListFo.Count(), 0);
        EXPECT_EQ(s.NombreLogos(), 0);
    }
}

// A document that came to hold more pictures than a file may (those of the
// title blocks counted) is not written, and the file it would replace stays.
TEST(ComptesEtEntetes, UnSchemaDePlusDeLogosQuUnFichierNEnTientNEstPasEcrit)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier / "trop.dr5";
    const std::string avant = platform::LireFichierEntier(std::string(SUITE_TEST_DATA) + "/" + Schema);
    platform::EcrireFichierAtomique(chemin, avant);
    TSchema s;
    s.FileName = chemin;
    s.ListFo.Add(new TFolio);
    TLogoDR logo;
    s.ListFo.Folio(0)->LCartoucheLog.Add(&logo);
    for (int32_t i = 0; i < NombreLogoMax; ++i) s.ListLo.Add(&logo);
    try {
        s.EcrireFichier();
        ADD_FAILURE() << "\u00E9crit";
    } catch (const platform::ERangeError& e) {
        EXPECT_EQ(e.Message(), "Le nombre de logos ne peut d\u00E9passer 10000.");
    }
    EXPECT_EQ(platform::LireFichierEntier(chemin), avant);
    // At the bound, it is written.
    s.ListLo.Delete(0);
    s.EcrireFichier();
    EXPECT_NE(platform::LireFichierEntier(chemin), avant);
    s.ListLo.Clear();
    s.ListFo.Folio(0)->LCartoucheLog.Clear();
}

// A sheet block without its settings reads as the empty sheet with its frame
// built, as the save of it reads back: the frame flag and the rulers are not
// kept on by the first read only to be turned off by the next.
TEST(ComptesEtEntetes, UneFeuilleSansReglagesSeRelitCommeElleAEteLue)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier / "sans_autre.dr5";
    platform::EcrireFichierAtomique(chemin, "\xA4#NombreFolio\xA4\r1\n\xA4#Folio\xB7"
                                           "0\xA4");
    TSchema lu;
    lu.FileName = chemin;
    lu.LireFichier();
    ASSERT_EQ(lu.ListFo.Count(), 1);
    const TFolio& f = *lu.ListFo.Folio(0);
    lu.FileName = dossier / "ecrit.dr5";
    lu.EcrireFichier();
    TSchema relu;
    relu.FileName = lu.FileName;
    relu.LireFichier();
    ASSERT_EQ(relu.ListFo.Count(), 1);
    const TFolio& g = *relu.ListFo.Folio(0);
    EXPECT_EQ(f.Encadre, g.Encadre);
    EXPECT_EQ(f.CH.V1, g.CH.V1);
    EXPECT_EQ(f.CG.V2, g.CG.V2);
    EXPECT_EQ(f.CH.LDst.Count(), g.CH.LDst.Count());
    const std::string premiere = platform::LireFichierEntier(lu.FileName);
    relu.FileName = dossier / "reecrit.dr5";
    relu.EcrireFichier();
    EXPECT_EQ(platform::LireFichierEntier(relu.FileName), premiere);
}

} // namespace comptes_entetes
