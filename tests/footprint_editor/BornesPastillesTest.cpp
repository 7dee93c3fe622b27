// The most pads of a footprint and pins of a symbol: a file that holds as
// many reads, one more is refused at the first line (or record) beyond it,
// with the file and that line, and leaves what was open as it was. The files
// are made from one record of a real save, repeated.
#include <filesystem>
#include <fstream>
#include <functional>

#include "Support.h"
#include "footprint_editor/Rora.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/Pastille.h"
#include "layout/model/Typon.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/BornesDessin.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/Symbole.h"

namespace essai {
namespace {

std::string LireOctets(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void EcrireOctets(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f << octets;
}

// The file saved at chemin with the line after the header of its section
// nom (Windows-1252) repeated to n lines; gives the number of that header's
// line, from 1.
int Repeter(const std::string& chemin, const std::string& nom, int n)
{
    std::string octets = LireOctets(chemin);
    const std::string entete = "\xA4" + nom + "\xA4\r\n";
    const size_t debut = octets.find(entete);
    EXPECT_NE(debut, std::string::npos) << nom;
    const size_t premiere = debut + entete.size();
    const std::string ligne = octets.substr(premiere, octets.find("\r\n", premiere) + 2 - premiere);
    std::string lignes;
    lignes.reserve(ligne.size() * size_t(n));
    for (int k = 1; k < n; ++k) lignes += ligne;
    octets.insert(premiere, lignes);
    EcrireOctets(chemin, octets);
    return int(std::count(octets.begin(), octets.begin() + std::ptrdiff_t(debut), '\n')) + 1;
}

TPastille* UnePastille()
{
    auto* p = new TPastille;
    p->Numero = 1;
    p->DimCu = {150, 150, fRonde};
    p->DimTP = {80, 80, fRonde};
    return p;
}

class BornesPastilles : public TestFenetreRZ {
protected:
    std::string Chemin(const std::string& nom) const { return (env.home / nom).string(); }

    // A footprint file of n pads; the number of its "#Pastille" line.
    int Cps(const std::string& chemin, int n)
    {
        TComposant c;
        c.LPa.Add(UnePastille());
        c.EcrireFichier(chemin);
        return Repeter(chemin, "#Pastille", n);
    }
    // A board of one component of n pads.
    int Pv5(const std::string& chemin, int n)
    {
        TTypon t;
        auto* c = new TComposant;
        c->LPa.Add(UnePastille());
        t.LCom.AddNew(c);
        t.NomFichier = chemin;
        t.EcrireFichier();
        return Repeter(chemin, "#Pastille", n);
    }
    // A symbol file of n pins.
    int Kmg(const std::string& chemin, int n)
    {
        TSymbole s;
        s.LBr.Add(new TBroche);
        s.EcrireFichier(chemin, VersionProgramme);
        return Repeter(chemin, "#Broche", n);
    }
    // A Rora file of a segment and n pad records.
    void Lmc(const std::string& chemin, int n)
    {
        std::string octets = std::string("\0\0\x01\0\x05\0\x05\0", 8);
        for (int k = 0; k < n; ++k) octets += std::string("\0\0\x80\x03\x01\0\x02\0", 8);
        EcrireOctets(chemin, octets);
    }
};

// Each reader at its bound and one beyond: what was open before the refused
// file is left as it was.
TEST_F(BornesPastilles, UnDeTropEstRefuseALaLigneQuiDepasse)
{
    const std::string pastilles = "Le nombre de pastilles ne peut d\u00E9passer 100000.";
    const std::string broches = "Le nombre de broches ne peut d\u00E9passer 100000.";
    EXPECT_EQ(TexteNombrePastilleMax(), pastilles);
    EXPECT_EQ(TexteNombreBrocheMax(), broches);
    // Each reads into what holds one object already: the count it then
    // holds beyond that one, or the message of a refusal and the count left.
    struct TLu {
        int nombre;
        std::string message;
        bool operator==(const TLu&) const = default;
    };
    const struct {
        const char* nom;
        // Makes the file of n objects; the number of the section's header line.
        std::function<int(const std::string&, int)> faire;
        std::function<TLu(const std::string&)> lire;
        int max;
        std::string message;
        bool aLaBorne;
    } cas[] = {
        {"borne.cps", [&](const std::string& c, int n) { return Cps(c, n); },
         [](const std::string& c) {
             TComposant lu;
             lu.LPa.Add(UnePastille());
             try {
                 lu.LireFichier(c);
                 return TLu{lu.LPa.Count() - 1, ""};
             } catch (const platform::ERangeError& e) {
                 return TLu{lu.LPa.Count(), e.Message()};
             }
         },
         NombrePastilleMax, pastilles, true},
        // The same reading of a component's block as the footprint's: at the
        // bound, only the refusal.
        {"borne.pv5", [&](const std::string& c, int n) { return Pv5(c, n); },
         [](const std::string& c) {
             TTypon t;
             auto* d = new TComposant;
             d->LPa.Add(UnePastille());
             t.LCom.AddNew(d);
             t.NomFichier = c;
             try {
                 t.LireFichier();
                 return TLu{t.LCom.Count() == 2 ? t.LCom.GetComposant(1)->LPa.Count() : -1, ""};
             } catch (const platform::ERangeError& e) {
                 return TLu{t.LCom.Count() == 1 ? t.LCom.GetComposant(0)->LPa.Count() : -1, e.Message()};
             }
         },
         NombrePastilleMax, pastilles, false},
        {"borne.kmg", [&](const std::string& c, int n) { return Kmg(c, n); },
         [](const std::string& c) {
             TSymbole s;
             s.LBr.Add(new TBroche);
             try {
                 s.LireFichier(c);
                 return TLu{s.LBr.Count() - 1, ""};
             } catch (const platform::ERangeError& e) {
                 return TLu{s.LBr.Count(), e.Message()};
             }
         },
         NombreBrocheMax, broches, true},
    };
    for (const auto& c : cas) {
        const std::string chemin = Chemin(c.nom);
        if (c.aLaBorne) {
            c.faire(chemin, c.max);
            EXPECT_EQ(c.lire(chemin), (TLu{100000, ""})) << c.nom;
        }
        const int entete = c.faire(chemin, c.max + 1);
        // The footprint, the board's one component and the symbol as they were.
        EXPECT_EQ(c.lire(chemin),
                  (TLu{1, "Fichier " + chemin + ", ligne " + std::to_string(entete + 100001) + " : " + c.message}))
            << c.nom;
    }
}

TEST_F(BornesPastilles, UnRoraDeTropEstRefuseAvantDeRienConstruire)
{
    const std::string chemin = Chemin("pire.lmc");
    Lmc(chemin, NombrePastilleMax);
    TComposant c;
    std::string erreur;
    ASSERT_TRUE(ComposantRora(chemin, c, erreur)) << erreur;
    EXPECT_EQ(c.LPa.Count(), 100000);
    EXPECT_EQ(c.LCo.Count(), 1);

    // The record of the pad beyond follows the segment's and 100000 pads'.
    Lmc(chemin, NombrePastilleMax + 1);
    TComposant refuse;
    EXPECT_FALSE(ComposantRora(chemin, refuse, erreur));
    EXPECT_EQ(erreur, "Le fichier Rora " + chemin
                          + ", enregistrement 100002 : Le nombre de pastilles ne peut d\u00E9passer 100000.");
    EXPECT_EQ(refuse.LPa.Count() + refuse.LCo.Count(), 0);
}

// In the window: the import and the opening are refused with their message,
// and the window stays empty and untitled, so that no save replaces the file.
TEST_F(BornesPastilles, LaFenetreRefuseEtResteVide)
{
    const std::string lmc = Chemin("pire.lmc");
    Lmc(lmc, NombrePastilleMax + 1);
    const std::string cps = Chemin("pire.cps");
    const int entete = Cps(cps, NombrePastilleMax + 1);
    const struct {
        std::string chemin;
        int mode;
        std::string message;
    } cas[] = {
        {lmc, mcRora,
         "Le fichier Rora " + lmc + ", enregistrement 100002 : Le nombre de pastilles ne peut d\u00E9passer 100000."},
        {cps, mcOuvrir, "Fichier " + cps + ", ligne " + std::to_string(entete + 100001) + " : "},
    };
    for (const auto& c : cas) {
        boite.messages.clear();
        TChild& w = Ouvrir(c.chemin, c.mode);
        ASSERT_EQ(boite.Textes().size(), 1u) << c.chemin;
        EXPECT_NE(boite.Textes()[0].find(c.message), std::string::npos) << boite.Textes()[0];
        EXPECT_NE(boite.Textes()[0].find("ne peut d\u00E9passer 100000."), std::string::npos) << boite.Textes()[0];
        EXPECT_EQ(w.Com0().LPa.Count() + w.Com0().LCo.Count(), 0) << c.chemin;
        EXPECT_TRUE(w.SansTitre()) << c.chemin;
    }
}

// The drawing of a footprint or a symbol (outline segments, arcs, drawing
// zones), each bounded as the pads are: at the bound the file reads, one more
// is refused at its line, and what was open is left as it was.
TEST_F(BornesPastilles, DessinsDeTropRefusesALaLigneQuiDepasse)
{
    const struct {
        const char* section;
        std::function<TAncetre*()> objet;
        std::function<TListObjet&(TComposant&)> deComposant;
        std::function<TListObjet&(TSymbole&)> deSymbole;
        std::string message;
    } cas[] = {
        {"#Contour", [] { return new TContour; }, [](TComposant& c) -> TListObjet& { return c.LCo; },
         [](TSymbole& s) -> TListObjet& { return s.LCo; }, "Le nombre de contours ne peut d\u00E9passer 100000."},
        {"#Arc", [] { return new TArc; }, [](TComposant& c) -> TListObjet& { return c.LAr; },
         [](TSymbole& s) -> TListObjet& { return s.LAr; }, "Le nombre de cercles et arcs ne peut d\u00E9passer 100000."},
        {"#ZoneDessin", [] { return new TZoneDessin; }, [](TComposant& c) -> TListObjet& { return c.LZo; },
         [](TSymbole& s) -> TListObjet& { return s.LZo; }, "Le nombre de zones de dessin ne peut d\u00E9passer 100000."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.section);
        for (const int n : {NombreDessinsMax, NombreDessinsMax + 1}) {
            const std::string cps = Chemin("dessin.cps"), kmg = Chemin("dessin.kmg");
            TComposant ecrit;
            c.deComposant(ecrit).Add(c.objet());
            ecrit.EcrireFichier(cps);
            const int enteteCps = Repeter(cps, c.section, n);
            TSymbole s;
            c.deSymbole(s).Add(c.objet());
            s.EcrireFichier(kmg, VersionProgramme);
            const int enteteKmg = Repeter(kmg, c.section, n);

            TComposant lu;
            TSymbole luS;
            if (n == NombreDessinsMax) {
                lu.LireFichier(cps);
                EXPECT_EQ(c.deComposant(lu).Count(), n);
                luS.LireFichier(kmg);
                EXPECT_EQ(c.deSymbole(luS).Count(), n);
                continue;
            }
            lu.LPa.Add(UnePastille());
            try {
                lu.LireFichier(cps);
                ADD_FAILURE();
            } catch (const platform::ERangeError& e) {
                EXPECT_EQ(e.Message(), "Fichier " + cps + ", ligne " + std::to_string(enteteCps + n) + " : " + c.message);
            }
            EXPECT_EQ(lu.LPa.Count() + c.deComposant(lu).Count(), 1);
            try {
                luS.LireFichier(kmg);
                ADD_FAILURE();
            } catch (const platform::ERangeError& e) {
                EXPECT_EQ(e.Message(), "Fichier " + kmg + ", ligne " + std::to_string(enteteKmg + n) + " : " + c.message);
            }
            EXPECT_EQ(c.deSymbole(luS).Count(), 0);
        }
    }
}

// A footprint or a symbol holds no more vertices than a whole board: its
// zone that passes the million is refused at its line.
TEST_F(BornesPastilles, SommetsDeTropRefusesALaZoneQuiDepasse)
{
    std::string zones;
    auto zone = [](int n) {
        std::string l = "255\xB7" "0\xB7" "0\xB7" + std::to_string(n) + "\xB7" "0\xB7" "0\xB7";
        for (int k = 0; k < n; ++k) l += std::to_string(k % 9000) + "\xB7" + std::to_string(k % 7000) + "\xB7";
        return l + "0\xB7\r\n";
    };
    const std::string grande = zone(100000);
    for (int k = 0; k < 10; ++k) zones += grande;
    zones += zone(1);
    const std::string message = "Le nombre de sommets ne peut d\u00E9passer 1000000.";
    const std::string cps = Chemin("sommets.cps"), kmg = Chemin("sommets.kmg");
    TComposant ecrit;
    ecrit.LZo.Add(new TZoneDessin);
    ecrit.EcrireFichier(cps);
    TSymbole s;
    s.LZo.Add(new TZoneDessin);
    s.EcrireFichier(kmg, VersionProgramme);
    for (const std::string& chemin : {cps, kmg}) {
        std::string octets = LireOctets(chemin);
        const std::string entete = "\xA4#ZoneDessin\xA4\r\n";
        const size_t ici = octets.find(entete) + entete.size();
        const size_t fin = octets.find("\r\n", ici) + 2;
        octets.replace(ici, fin - ici, zones);
        EcrireOctets(chemin, octets);
        const int ligne = int(std::count(octets.begin(), octets.begin() + std::ptrdiff_t(ici), '\n')) + 11;
        try {
            if (chemin == cps) {
                TComposant lu;
                lu.LireFichier(chemin);
            } else {
                TSymbole lu;
                lu.LireFichier(chemin);
            }
            ADD_FAILURE() << chemin;
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), "Fichier " + chemin + ", ligne " + std::to_string(ligne) + " : " + message);
        }
    }
}

} // namespace
} // namespace essai
