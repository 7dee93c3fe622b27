// The layout program's modified flag from the user's side, on the real frame:
// a click that only beeps and the view commands leave the board unmodified
// (Ctrl+Q then asks nothing), a tool that changes the board still asks, and a
// board that cannot be read leaves no window behind.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EssaiPV.h"
#include "Support.h"
#include "editing/TableCommandes.h"
#include "layout/editor/Child.h"
#include "support/EssaiModifie.h"

using namespace essai;
using namespace essai_pv;

namespace {

std::string CopieCarte(Monde& monde, const std::string& nom)
{
    const auto p = monde.env.racine / "cartes" / nom;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(essai::Donnees("carte_essai.pv5"), p, std::filesystem::copy_options::overwrite_existing);
    return p.string();
}

} // namespace

TEST(Modifie, UnClicInactifEtLesCommandesDeVueNeModifientPasLaCarte)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    // The visible-layers dialog accepted as shown.
    mdi.ExecuterDialogue = [](QDialog&) { return int(QDialog::Accepted); };
    mdi.OuvrirDocument(CopieCarte(monde, "carte.pv5"), gcOuvrir, true, true);
    std::vector<Geste> gestes = GestesDeVue({"SB201", "SB204", "SB202", "SB203", "SB200", "SB92"});
    gestes.push_back({"se renseigner", [](TCadreMDI& m) {
                          EXPECT_TRUE(CliquerCommande(m, "SB1100"));
                          CliquerAire(m, {300, 250});
                          ToucheCadre(m, Qt::Key_Escape);
                      }});
    gestes.push_back({"couches visibles", [](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, "SB205")); }});
    gestes.push_back({"face", [](TCadreMDI& m) { EXPECT_TRUE(CliquerCommande(m, "SB206")); }});
    gestes.push_back({"liste de grille", [](TCadreMDI& m) { EXPECT_TRUE(ChoisirListe(m, NomListeGrille, 7)); }});
    gestes.push_back({"défilement au clavier", [](TCadreMDI& m) { ToucheCadre(m, Qt::Key_Right); }});
    GestesSansChangement(mdi, gestes, "CM3", monde.boite);
}

TEST(Modifie, UnOutilQuiChangeLaCarteDemandeToujours)
{
    Monde monde;
    Cadre cadre;
    cadre.mdi->OuvrirDocument(CopieCarte(monde, "carte.pv5"), gcOuvrir, true, true);
    // The origin is saved with the board.
    ChangementDemande(*cadre.mdi, "SB1102", monde.boite);
}

TEST(Modifie, UneCarteIllisibleNeLaissePasDeFenetre)
{
    Monde monde;
    Cadre cadre;
    const std::string bonne = CopieCarte(monde, "bonne.pv5");
    const std::string abimee = (monde.env.racine / "cartes" / "abimee.pv5").string();
    CopieAbimee(bonne, abimee);
    // A board of an older version is refused before it is read.
    const std::string ancienne = (monde.env.racine / "cartes" / "ancienne.pv3").string();
    std::ofstream(ancienne, std::ios::binary) << "<< Zoduv Plavirex >>\r\n";
    LecturesRefusees(*cadre.mdi, {abimee, ancienne}, bonne, monde.boite);
}
