// The schematic program's modified flag from the user's side, on the real
// frame: a click that only beeps and the view commands leave the schematic
// unmodified (Ctrl+Q then asks nothing), a tool that changes it still asks,
// and a schematic that cannot be read leaves no window behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EssaiDR.h"
#include "Support.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/TableCommandes.h"
#include "support/EssaiModifie.h"

using namespace essai;
using namespace essai_dr;

namespace {

std::string CopieSchema(Monde& monde, const std::string& nom)
{
    const auto p = monde.env.racine / "schemas" / nom;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(essai_dr::Donnees("plusieurs_folios.dr5"), p,
                               std::filesystem::copy_options::overwrite_existing);
    return p.string();
}

} // namespace

TEST(Modifie, UnClicInactifEtLesCommandesDeVueNeModifientPasLeSchema)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.OuvrirDocument("", CopieSchema(monde, "schema.dr5"), mcOuvrir, true, true);
    std::vector<Geste> gestes = GestesDeVue({"SB201", "SB205", "SB202", "SB203", "SB200", "SB89"});
    gestes.push_back({"se renseigner", [](TCadreMDI& m) {
                          EXPECT_TRUE(CliquerCommande(m, "SB1100"));
                          CliquerAire(m, {300, 250});
                          ToucheCadre(m, Qt::Key_Escape);
                      }});
    gestes.push_back({"vue de la feuille entière", [](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, "SB206")); }});
    gestes.push_back({"effacer les surbrillances", [](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, "SB93")); }});
    gestes.push_back({"feuille visible", [](TCadreMDI& m) { EXPECT_TRUE(ChoisirListe(m, NomListeFolio, 1)); }});
    gestes.push_back({"copier une partie", [](TCadreMDI& m) {
                          EXPECT_TRUE(CliquerCommande(m, "CM61"));
                          GlisserAire(m, {20, 20}, {500, 400});
                          ToucheCadre(m, Qt::Key_Escape);
                      }});
    GestesSansChangement(mdi, gestes, "CM3", monde.boite);
}

TEST(Modifie, UnOutilQuiChangeLeSchemaDemandeToujours)
{
    Monde monde;
    Cadre cadre;
    cadre.mdi->OuvrirDocument("", CopieSchema(monde, "schema.dr5"), mcOuvrir, true, true);
    // The origin is saved with the schematic.
    ChangementDemande(*cadre.mdi, "SB1102", monde.boite);
}

TEST(Modifie, UnSchemaIllisibleNeLaissePasDeFenetre)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string bon = CopieSchema(monde, "bon.dr5");
    const std::string abime = (monde.env.racine / "schemas" / "abime.dr5").string();
    const std::string modele = (monde.env.racine / "schemas" / "abime.dm5").string();
    for (const std::string& f : {abime, modele})
        CopieAbimee(bon, f);
    LecturesRefusees(mdi, {abime, modele}, bon, monde.boite);
    // A template that cannot be read still gives a blank new schematic.
    monde.boite.messages.clear();
    const size_t fenetres = mdi.Documents().size();
    mdi.OuvrirDocument(modele, "Schéma 9", mcDepuisModele, false, false);
    EXPECT_EQ(monde.boite.messages.size(), 1u);
    EXPECT_EQ(mdi.Documents().size(), fenetres + 1);
}
