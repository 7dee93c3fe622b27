// No writer saves what its reader would refuse: a footprint, a symbol or a
// schematic holding one object more than a series of its file may hold is
// refused before anything is written, with the bound's message, and the file
// on disk stays as it was. The series are filled with one object listed many
// times, so that a table of bounds costs a few megabytes of pointers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "OutilsSchema.h"
#include "layout/model/Composant.h"
#include "layout/model/ListeComposant.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/BornesDessin.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

std::string OctetsEcrits(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lists `o` n times more; the list lets go of its items (without freeing)
// when the guard goes, before its owner would free the one object n times.
class RepetitionObjet {
public:
    RepetitionObjet(TListObjet& l, TObject* o, int64_t n) : m_l(l)
    {
        for (int64_t k = 0; k < n; ++k) l.Add(o);
    }
    ~RepetitionObjet() { m_l.Clear(); }
    RepetitionObjet(const RepetitionObjet&) = delete;
    RepetitionObjet& operator=(const RepetitionObjet&) = delete;

private:
    TListObjet& m_l;
};

struct TCasEcriture {
    const char* nom;
    std::string message;
    // Fills the series to its bound plus `plus`; gives the model's
    // DepassementBorne for `ajout` more and writes the model at chemin.
    std::function<void(int64_t plus, const std::function<void(const std::function<std::string(int64_t)>&,
                                                              const std::function<void(const std::string&)>&)>&)>
        faire;
};

} // namespace

// At the bound the model says nothing, and one more is its bound's message;
// past it, the writer refuses and the file keeps its bytes.
TEST(BornesEcriture, UnObjetDeTropNEstPasEcrit)
{
    DossierTemporaire dossier;
    using Verif = std::function<void(const std::function<std::string(int64_t)>&,
                                     const std::function<void(const std::string&)>&)>;
    const TCasEcriture cas[] = {
        {"pastilles d'une empreinte", TexteNombrePastilleMax(),
         [](int64_t plus, const Verif& v) {
             auto pastille = std::make_unique<TPastille>();
             TComposant c;
             RepetitionObjet r(c.LPa, pastille.get(), NombrePastilleMax + plus);
             v([&](int64_t n) { return c.DepassementBorne(n); }, [&](const std::string& f) { c.EcrireFichier(f); });
         }},
        {"broches d'un symbole", TexteNombreBrocheMax(),
         [](int64_t plus, const Verif& v) {
             auto broche = std::make_unique<TBroche>();
             TSymbole s;
             RepetitionObjet r(s.LBr, broche.get(), NombreBrocheMax + plus);
             v([&](int64_t n) { return s.DepassementBorne(n); },
               [&](const std::string& f) { s.EcrireFichier(f, VersionProgramme); });
         }},
        {"feuilles d'un schéma", TexteNombreFolioMax(),
         [](int64_t plus, const Verif& v) {
             auto folio = std::make_unique<TFolio>("F", 0, 0);
             TSchema s;
             RepetitionObjet r(s.ListFo, folio.get(), NombreFolioMax + plus);
             v([&](int64_t n) { return s.DepassementBorne({.Folios = n}); }, [&](const std::string& f) {
                 s.FileName = f;
                 s.EcrireFichier();
             });
         }},
        {"symboles d'un schéma", TexteNombreSymboleMax(),
         [](int64_t plus, const Verif& v) {
             auto symbole = std::make_unique<TSymbole>();
             TSchema s;
             s.ListFo.Add(new TFolio("F", 0, 0));
             RepetitionObjet r(s.ListS, symbole.get(), NombreSymboleMax + plus);
             v([&](int64_t n) { return s.DepassementBorne({.Symboles = n}); }, [&](const std::string& f) {
                 s.FileName = f;
                 s.EcrireFichier();
             });
         }},
        // The pictures of the sheets and those of the title blocks share one bound.
        {"images des feuilles et des cartouches", TexteNombreLogoMax(),
         [](int64_t plus, const Verif& v) {
             auto logo = std::make_unique<TLogoDR>();
             TSchema s;
             auto* folio = new TFolio("F", 0, 0);
             s.ListFo.Add(folio);
             RepetitionObjet r(s.ListLo, logo.get(), NombreLogoMax - 1);
             RepetitionObjet rc(folio->LCartoucheLog, logo.get(), 1 + plus);
             v([&](int64_t n) { return s.DepassementBorne({.Logos = n}); }, [&](const std::string& f) {
                 s.FileName = f;
                 s.EcrireFichier();
             });
         }},
        // A placed symbol's block is read as a symbol file's is.
        {"broches d'un symbole du schéma", TexteNombreBrocheMax(),
         [](int64_t plus, const Verif& v) {
             auto broche = std::make_unique<TBroche>();
             TSchema s;
             s.ListFo.Add(new TFolio("F", 0, 0));
             auto* symbole = new TSymbole;
             s.ListS.Add(symbole);
             RepetitionObjet r(symbole->LBr, broche.get(), NombreBrocheMax + plus);
             // An edit adds pins to the symbol; the document checks every symbol's.
             v([&](int64_t n) { return n ? symbole->DepassementBorne(n) : s.DepassementBorne(); },
               [&](const std::string& f) {
                 s.FileName = f;
                 s.EcrireFichier();
             });
         }},
    };
    const std::string chemin = dossier / "garde";
    for (const TCasEcriture& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_NE(c.message.find(" ne peut d\u00E9passer "), std::string::npos);
        c.faire(0, [&](const auto& depassement, const auto&) {
            EXPECT_EQ(depassement(0), "") << "at the bound";
            EXPECT_EQ(depassement(1), c.message);
        });
        {
            std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
            f << "ce qui \u00E9tait sur le disque\r\n";
        }
        const std::string avant = OctetsEcrits(chemin);
        c.faire(1, [&](const auto& depassement, const auto& ecrire) {
            EXPECT_EQ(depassement(0), c.message);
            try {
                ecrire(chemin);
                ADD_FAILURE() << "written";
            } catch (const platform::ERangeError& e) {
                EXPECT_EQ(e.Message(), c.message);
            }
        });
        EXPECT_EQ(OctetsEcrits(chemin), avant);
        // No temporary file is left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier / ""), {}), 1);
    }
}

// The drawing of a footprint, a symbol or a board's components is bounded as
// its reader bounds it: outline segments, arcs and zones each, the vertices
// of one zone, and those of every polygon of a board together.
TEST(BornesEcriture, UnDessinDeTropNEstPasEcrit)
{
    DossierTemporaire dossier;
    const std::string chemin = dossier / "garde.cps";
    auto contour = std::make_unique<TContour>();
    auto arc = std::make_unique<TArc>();
    auto grande = std::make_unique<TZoneDessin>();
    for (int i = 0; i <= NombreSommetsPolygoneMax; ++i) grande->LPt.AddPoint({i, i % 7});
    auto moyenne = std::make_unique<TZoneDessin>();
    for (int i = 0; i < NombreSommetsPolygoneMax; ++i) moyenne->LPt.AddPoint({i, i % 5});

    {
        std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
        f << "ce qui \u00E9tait sur le disque\r\n";
    }
    const std::string avant = OctetsEcrits(chemin);
    auto refuse = [&](const std::function<void()>& ecrire, const std::string& message) {
        try {
            ecrire();
            ADD_FAILURE() << "written";
        } catch (const platform::ERangeError& e) {
            EXPECT_EQ(e.Message(), message);
        }
        EXPECT_EQ(OctetsEcrits(chemin), avant);
    };
    {
        TComposant c;
        RepetitionObjet r(c.LCo, contour.get(), NombreDessinsMax);
        EXPECT_EQ(c.DepassementBorne(), "");
        RepetitionObjet r1(c.LCo, contour.get(), 1);
        EXPECT_EQ(c.DepassementBorne(), TexteNombreMax("contours", NombreDessinsMax));
        refuse([&] { c.EcrireFichier(chemin); }, TexteNombreMax("contours", NombreDessinsMax));
    }
    {
        TSymbole s;
        RepetitionObjet r(s.LAr, arc.get(), NombreDessinsMax + 1);
        refuse([&] { s.EcrireFichier(chemin, VersionProgramme); },
               TexteNombreMax("cercles et arcs", NombreDessinsMax));
    }
    {
        TComposant c;
        RepetitionObjet r(c.LZo, grande.get(), 1);
        refuse([&] { c.EcrireFichier(chemin); }, TexteNombreSommetsPolygoneMax());
    }
    {
        // Ten zones at their bound make a footprint's million; one more passes it.
        TComposant c;
        RepetitionObjet r(c.LZo, moyenne.get(), NombreSommetsTyponMax / NombreSommetsPolygoneMax);
        EXPECT_EQ(c.DepassementBorne(), "");
        RepetitionObjet r1(c.LZo, moyenne.get(), 1);
        refuse([&] { c.EcrireFichier(chemin); }, TexteNombreSommetsTyponMax());
    }
}
