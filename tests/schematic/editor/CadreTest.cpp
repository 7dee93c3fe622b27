// The schematic program's frame: its items with and without a document, the
// command routing, new and open, the recent files, the title-block commands.
#include <fstream>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "EssaiDR.h"
#include "Support.h"
#include "editing/Curseurs.h"
#include "editing/FichiersRecents.h"
#include "editing/ZoneMDI.h"
#include "foundation/Backup.h"
#include "foundation/NomsFichiers.h"
#include "schematic/editor/block.h"
#include "primitives/widgets/Regle.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec1252.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial114.h"
#include "schematic/editor/Dial119.h"
#include "schematic/editor/TableCommandes.h"
#include "schematic/model/Schema.h"
#include "support/BoiteCurseur.h"
#include "support/AutresSortes.h"
#include "support/ChampEnorme.h"
#include "support/EntetesNombreux.h"
#include "support/StatutImpression.h"
#include "support/UnDocumentUneFenetre.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubMenu.h"

using namespace essai_dr;
using namespace toolbar;
using platform::ReponseMessage;

namespace {

std::set<std::string> ItemsActifs(TMDI& mdi)
{
    std::set<std::string> r;
    for (int i = 0; i < mdi.Manager()->ItemCount(); ++i) {
        TzbBarItem* item = mdi.Manager()->Items(i);
        const bool commande = dynamic_cast<TzbBarButton*>(item) || dynamic_cast<TzbBarListItem*>(item);
        if (commande && item->Enabled() && item->Visible() == ivAlways)
            r.insert(item->Name());
    }
    return r;
}

std::string Copier(Monde& monde, const std::string& nom, const std::string& dest)
{
    const auto p = monde.env.home / dest;
    std::filesystem::create_directories(p.parent_path());
    std::filesystem::copy_file(Donnees(nom), p, std::filesystem::copy_options::overwrite_existing);
    return p.string();
}

} // namespace

TEST(TableCommandesDR, ChaqueTagEstRouteVersSonGestionnaire)
{
    std::set<std::string> noms;
    std::map<TRoute, std::set<int>> tags;
    for (const TCommande& c : CommandesDR()) {
        EXPECT_TRUE(noms.insert(c.nom).second) << c.nom;
        if (std::string(c.nom) != NomNouveauVierge) {
            EXPECT_TRUE(tags[c.route].insert(c.tag).second) << c.nom << " " << c.tag;
        }
    }
    const std::set<int> document = {1,   2,   3,   4,   5,   6,   7,   10,  11,  12,  13,  14,  61,  62,
                                    63,  64,  311, 312, 313, 314, 321, 322, 323, 331, 332, 333, 341, 344,
                                    345, 350, 410, 411, 420, 430, 440, 450, 455, 460, 470, 510, 511, 512,
                                    513, 514, 515, 516, 801, 802, 803, 901};
    EXPECT_EQ(tags[TRoute::Document], document);
    std::set<int> palette = {89,  93,  200, 201, 202, 203, 205, 206, 300, 400, 402, 403, 405, 406, 410,
                             600, 601, 602, 603, 700, 701, 702, 901, 902, 903, 904, 905, 906, 907, 908,
                             909, 910, 1100, 1101, 1102, 1103};
    for (int t = 301; t <= 312; ++t)
        palette.insert(t);
    EXPECT_EQ(tags[TRoute::Palette], palette);
    EXPECT_EQ(tags[TRoute::Outils], (std::set<int>{5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5800}));
    EXPECT_EQ(tags[TRoute::Fenetre], (std::set<int>{4000, 4050, 4060, 4100, 4200, 4300, 4400}));
    EXPECT_EQ(tags[TRoute::Affichage], (std::set<int>{1200, 1300, 1400}));
    EXPECT_EQ(tags[TRoute::Recent], (std::set<int>{1, 2, 3}));
    EXPECT_EQ(TexteAccro(0), "4 mm");
    EXPECT_EQ(TexteAccro(3), "0.5 mm");
}

TEST(CadreDR, SansDocumentLesCommandesNeFontRien)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    EXPECT_EQ(mdi.windowTitle(), "DRAVENEL");
    EXPECT_EQ(ItemsActifs(mdi), (std::set<std::string>{"ComFichierNouveauV", "CM1", "CM2", "CM13", "MO5000",
                                                        "MO5100", "MO5200", "zbBarListItemFenetre"}));
    EXPECT_EQ(mdi.Manager()->Bars()->Count(), NbBarresDR);
    EXPECT_TRUE(mdi.Manager()->Bars()->GetItem(NbBarresDR - 1)->IsMainMenu());
    for (const TCommande& c : CommandesDR()) {
        if (c.route == TRoute::Palette)
            mdi.SBClick(c.tag);
        else if (c.route == TRoute::Document && c.tag != 1 && c.tag != 2 && c.tag != 13)
            mdi.ChildMenu(c.tag);
    }
    Traiter();
    EXPECT_TRUE(mdi.Childs().empty());
    EXPECT_TRUE(monde.boite.messages.empty());
    EXPECT_TRUE(mdi.isVisible());
}

TEST(CadreDR, NouveauxDocumentsEtModeleNormal)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    // The symbol editor stands beside this program, the viewer does not.
    std::ofstream(monde.dossierProgramme / "kolmerig") << "rien";
    ASSERT_TRUE(cadre.Cliquer(0, "ComFichierNouveauV"));
    // The new-file command asks how to start: a blank schematic by default.
    mdi.ExecuterDialogue = [](QDialog& d) {
        auto& choix = dynamic_cast<TDlg119&>(d);
        EXPECT_TRUE(choix.RB1->isChecked());
        return int(QDialog::Accepted);
    };
    mdi.ChildMenu(1);
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(mdi.Childs()[0]->Caption(), "Schéma 0");
    EXPECT_EQ(mdi.Childs()[1]->Caption(), "Schéma 1");
    // Without normal.dm5: a blank document with one sheet.
    const TSchema& s = mdi.Childs()[0]->Sch();
    ASSERT_EQ(s.ListFo.Count(), 1);
    EXPECT_EQ(s.ListFo.Folio(0)->Nom, "Feuille 1");
    EXPECT_TRUE(mdi.Childs()[0]->SansTitre());
    EXPECT_EQ(Option.Liste[0], "");
    // Every command enabled now, but the paste and the save of an unmodified document.
    const auto actifs = ItemsActifs(mdi);
    EXPECT_EQ(actifs.count("CM62"), 0u);
    EXPECT_EQ(actifs.count("CM3"), 0u);
    EXPECT_EQ(actifs.count("CM4"), 1u);
    EXPECT_EQ(actifs.count("SB400"), 1u);
    // No viewer program beside this one: its command stays disabled.
    EXPECT_EQ(actifs.count("MO5700"), 1u);
    EXPECT_EQ(actifs.count("MO5800"), 0u);
    EXPECT_EQ(mdi.Item("MO5800")->Hint(), "Ziru n'est pas installé");
    EXPECT_EQ(mdi.Item("MO5700")->Hint(), "Kolmerig");

    // With normal.dm5 in the template folder the new schematic starts from it.
    Copier(monde, "normal.dm5", "modeles/normal.dm5");
    OptionDossier.DR_RepMod = (monde.env.home / "modeles").string() + "/";
    mdi.FichierNouveau();
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Caption(), "Schéma 2");
    EXPECT_TRUE(c->SansTitre());
    EXPECT_FALSE(c->Modifie());
    EXPECT_EQ(c->Sch().FileName, "Schéma 2");
}

// A schematic made from a template is a new document: it can be saved at
// once, also after another window was active, and the template's passed
// rules check does not pass for it; once saved, Save waits for a change.
TEST(CadreDR, UnSchemaDepuisUnModeleEstUnNouveauDocument)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    TSchema modele;
    modele.FileName = Donnees("normal.dm5");
    modele.LireFichier();
    ASSERT_GT(modele.Folio(0)->LCartoucheTex.Count(), 0);
    modele.ParamT.VerifOK = true;
    std::filesystem::create_directories(monde.env.home / "modeles");
    modele.FileName = (monde.env.home / "modeles" / "normal.dm5").string();
    modele.EcrireFichier();
    OptionDossier.DR_RepMod = (monde.env.home / "modeles").string() + "/";
    mdi.FichierNouveau();
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->Sch().Folio(0)->LCartoucheTex.Count(), modele.Folio(0)->LCartoucheTex.Count());
    EXPECT_FALSE(c->Sch().ParamT.VerifOK);
    EXPECT_FALSE(c->Modifie()) << "closing it untouched asks nothing";
    EXPECT_EQ(ItemsActifs(mdi).count("CM3"), 1u);
    c->InitMDIState();
    EXPECT_EQ(ItemsActifs(mdi).count("CM3"), 1u);

    const std::string chemin = (monde.env.home / "nouveau.dr5").string();
    c->ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return chemin; };
    ASSERT_TRUE(c->MenuFichierSauver());
    EXPECT_EQ(ItemsActifs(mdi).count("CM3"), 0u);
    TSchema relu;
    relu.FileName = chemin;
    relu.LireFichier();
    EXPECT_FALSE(relu.ParamT.VerifOK);
}

// The choice of the new-file command: a template of the folder, nothing when
// none is chosen, a blank template numbered apart from the schematics.
TEST(CadreDR, NouveauFichierDepuisUnModeleOuModeleVierge)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    Copier(monde, "normal.dm5", "modeles/normal.dm5");
    Copier(monde, "normal.dm5", "modeles/autre.DM5");
    OptionDossier.DR_RepMod = (monde.env.home / "modeles").string() + "/";
    int ligne = -1;
    mdi.ExecuterDialogue = [&](QDialog& d) {
        auto& choix = dynamic_cast<TDlg119&>(d);
        EXPECT_EQ(choix.FLB->count(), 2);
        EXPECT_EQ(choix.Label2->text().toStdString(), "( " + OptionDossier.DR_RepMod + " )");
        if (ligne >= 0) {
            choix.FLB->setCurrentRow(ligne);
            choix.RB2->setChecked(true);
        } else {
            choix.RB3->setChecked(true);
        }
        return int(QDialog::Accepted);
    };
    mdi.ChildMenu(1);
    ASSERT_EQ(mdi.Childs().size(), 1u);
    EXPECT_EQ(mdi.Childs()[0]->Caption(), "Modèle 0");
    EXPECT_EQ(mdi.Childs()[0]->TypeDuFichier, tfModele);
    ligne = 1;
    mdi.ChildMenu(1);
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(mdi.Childs()[1]->Caption(), "Schéma 0");
    EXPECT_EQ(mdi.Childs()[1]->TypeDuFichier, tfSchema);
    // RB2 without a template: nothing.
    mdi.ExecuterDialogue = [](QDialog& d) {
        auto& choix = dynamic_cast<TDlg119&>(d);
        choix.FLB->clearSelection();
        choix.RB2->setChecked(true);
        return int(QDialog::Accepted);
    };
    mdi.ChildMenu(1);
    EXPECT_EQ(mdi.Childs().size(), 2u);
}

TEST(CadreDR, OuvrirTroisFichiersDontUnInconnu)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string dr5 = Copier(monde, "un_folio.dr5", "a/un_folio.dr5");
    const std::string bak = Copier(monde, "un_folio.dr5", "a/un_folio-0-dr5.bak");
    const std::string txt = Copier(monde, "un_folio.dr5", "a/notes.txt");
    std::string dossier;
    mdi.ChoisirFichiers = [&](const std::string& d) {
        dossier = d;
        return std::vector<std::string>{dr5, bak, txt};
    };
    mdi.ChildMenu(2);
    Traiter();
    EXPECT_EQ(dossier, OptionDossier.DR_RepSch);
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(monde.boite.Textes(), (std::vector<std::string>{"Format de fichier inconnu\n" + txt}));
    EXPECT_EQ(Option.Liste[0], dr5);
    EXPECT_EQ(Option.Liste[1], "");
    EXPECT_EQ(mdi.Childs()[1]->TypeDuFichier, tfModele);
    EXPECT_EQ(mdi.DernierDossier, (monde.env.home / "a").string() + "/");
}

// "Ouvrir" of a document of another kind of the suite: refused with its
// name, no window.
TEST(CadreDR, OuvrirUnFichierDUneAutreSorteLeRefuseEnLeNommant)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    essai::AutresSortesOuvertesRefusees(".dr5", monde.env.racine, monde.boite, [&](const std::string& chemin) {
        mdi.ChoisirFichiers = [chemin](const std::string&) { return std::vector<std::string>{chemin}; };
        mdi.ChildMenu(2);
        Traiter();
        EXPECT_TRUE(mdi.Childs().empty());
        EXPECT_EQ(monde.boite.Textes(), std::vector<std::string>{"Format de fichier inconnu\n" + chemin});
    });
}

// A damaged schematic opened from "Fichier" > "Ouvrir" or named on the
// command line: its error box shows under the arrow, not the hourglass of
// the reading, and the hourglass is gone after it.
TEST(CadreDR, UnFichierAbimeSeDitSansLeSablier)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string chemin = Copier(monde, "un_folio.dr5", "abime.dr5");
    {
        std::string texte = essai_dr::Lire(chemin);
        const std::string bon = "2000\xB7" "2000\xB7";
        texte.replace(texte.find(bon), bon.size(), "20x0\xB7" "2000\xB7");
        std::ofstream(chemin, std::ios::binary) << texte;
    }
    mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{chemin}; };
    struct Cas {
        const char* nom;
        std::function<void()> ouvrir;
    };
    for (const Cas& c : {Cas{"Fichier > Ouvrir", [&] { mdi.ChildMenu(2); }},
                         Cas{"ligne de commande", [&] { mdi.OuvrirDocument("", chemin, mcOuvrir, true, true); }}}) {
        SCOPED_TRACE(c.nom);
        essai::BoiteSurCurseur boite;
        c.ouvrir();
        Traiter();
        ASSERT_EQ(boite.messages.size(), 1u);
        EXPECT_NE(boite.messages[0].texte.find("abime.dr5"), std::string::npos) << boite.messages[0].texte;
        EXPECT_EQ(boite.curseurs, std::vector<Qt::CursorShape>{Qt::ArrowCursor});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

// A schematic whose component's position begins with megabytes of letters,
// or whose sheet block has a name of a megabyte: "Fichier" > "Ouvrir"
// refuses it at once, naming the file and the line, and the schematic
// already open stays as it was.
TEST(CadreDR, UnChampEnormeEstRefuseSansFigerLeProgramme)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string bon = Copier(monde, "un_folio.dr5", "bon.dr5");
    TChild* ouverte = mdi.OuvrirDocument("", bon, mcOuvrir, true, true);
    ASSERT_NE(ouverte, nullptr);
    const int symboles = ouverte->Sch().ListS.Count();
    const std::string abime = (monde.env.home / "abîmé.dr5").string();
    const auto ouvrir = [&](const std::string& chemin) {
        mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{chemin}; };
        mdi.ChildMenu(2);
        Traiter();
        ASSERT_EQ(mdi.Childs().size(), 1u);
        EXPECT_EQ(mdi.Childs()[0], ouverte);
        EXPECT_EQ(ouverte->Chemin(), bon);
        EXPECT_EQ(ouverte->Sch().ListS.Count(), symboles);
        EXPECT_FALSE(ouverte->Modifie());
    };
    essai::ChampEnormeRefuse(Donnees("un_folio.dr5"), "\nR1\xB7", abime, monde.boite, ouvrir);
    essai::EnteteEnormeRefuse(Donnees("un_folio.dr5"), "\xA4#Folio\xB7" "0\xA4", "#Folio\xB7",
                              "#NombreFolio compte 1 bloc : le bloc " + essai::NomCite("#Folio\u00B7")
                                  + " n'est pas compt\u00E9",
                              abime, monde.boite, ouvrir);
    EXPECT_TRUE(monde.boite.messages.empty());
}

// A schematic whose first sheet block holds 160,000 sections of names of
// their own (two megabytes) opens at once through "Fichier" > "Ouvrir";
// written with the first of them again after the last, it is refused as
// soon, naming both lines, and nothing more opens.
TEST(CadreDR, DesMilliersDeSectionsDansUnBlocNeFigentPasLeProgramme)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string document = essai::OctetsFichier(Donnees("plusieurs_folios.dr5"));
    for (const bool doubler : {false, true}) {
        SCOPED_TRACE(doubler);
        const essai::TEntetesNombreux e = essai::EntetesNombreux(document, 160'000, doubler);
        const std::string chemin = (monde.env.home / (doubler ? "double.dr5" : "entetes.dr5")).string();
        essai::EcrireTout(chemin, e.texte);
        mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{chemin}; };
        monde.boite.messages.clear();
        const auto debut = std::chrono::steady_clock::now();
        mdi.ChildMenu(2);
        Traiter();
        // Well under a second here; comparing the names took minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(20));
        ASSERT_EQ(mdi.Childs().size(), 1u);
        EXPECT_EQ(mdi.Childs()[0]->Chemin(), (monde.env.home / "entetes.dr5").string());
        EXPECT_EQ(mdi.Childs()[0]->Sch().ListFo.Count(), 3);
        // The sheets name pictures that are nowhere, as the fixture means them.
        EXPECT_EQ(monde.boite.Textes(),
                  std::vector<std::string>{doubler ? "Fichier " + chemin + ", ligne " + e.refus
                                                   : "Nombre de fichiers image introuvables: 2\nConsulter le Journal "
                                                     "pour plus de d\u00E9tails."});
    }
}

TEST(CadreDR, FichiersRecentsPosition3EchangeeAvecLaPremiere)
{
    TListeRecents l = {"/a.dr5", "/b.dr5", "/c.dr5"};
    AjouterFichierRecent(l, "/c.dr5");
    EXPECT_EQ(l, (TListeRecents{"/c.dr5", "/b.dr5", "/a.dr5"}));
    AjouterFichierRecent(l, "/D.dr5");
    EXPECT_EQ(l, (TListeRecents{"/D.dr5", "/c.dr5", "/b.dr5"}));
}

TEST(CadreDR, LesPalettesMettentLaFenetreDansSonMode)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    const std::pair<int, int> modes[] = {{400, 1},  {402, 2},  {403, 3},  {405, 4},  {406, 6},   {603, 8},
                                         {201, 9},  {205, 10}, {902, 12}, {907, 17}, {1102, 19}, {700, 20},
                                         {702, 22}, {1100, 26}, {600, 27}, {601, 28}};
    for (const auto& [tag, mode] : modes) {
        mdi.SBClick(tag);
        EXPECT_EQ(c->Mode(), mode) << tag;
        EXPECT_EQ(c->MDIStateTag(), tag);
    }
    mdi.SBClick(9999);
    EXPECT_EQ(c->Mode(), 0);
}

TEST(CadreDR, IntegrerAuCartoucheSeulementLaFeuilleVisible)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    TChild* c = mdi.OuvrirDocument("", Copier(monde, "plusieurs_folios.dr5", "p.dr5"), mcOuvrir, true, false);
    TSchema& s = c->Sch();
    s.Dive.FActif = 0;
    // One text and one drawing on each of two sheets.
    for (int folio : {0, 1}) {
        s.ListT.Add(new TTexte(folio, {1000, 1000}, "t" + std::to_string(folio), "", 0, TPolice{}));
        s.ListDst.Add(new TDessinDsT(folio, rect, {500, 500}, {900, 900}, TTraitStyle{}));
    }
    int textesAvant0 = 0, dessins0 = 0, images0 = 0;
    for (int i = 0; i < s.ListT.Count(); ++i)
        textesAvant0 += s.ListT.Texte(i)->Folio == 0;
    for (int i = 0; i < s.ListDst.Count(); ++i)
        dessins0 += s.ListDst.Objet<TDessinDsT>(i)->Folio == 0;
    for (int i = 0; i < s.ListLo.Count(); ++i)
        images0 += s.ListLo.LogoDR(i)->Folio == 0;
    const int dessinsTotal = s.ListDst.Count();
    const int total = s.ListT.Count();
    const int cartouche = s.Folio(0)->LCartoucheTex.Count();
    // The fixture's pictures are missing: opening it said so.
    ASSERT_EQ(monde.boite.messages.size(), 1u);
    EXPECT_EQ(monde.boite.messages[0].texte.rfind("Nombre de fichiers image introuvables: 2", 0), 0u);
    monde.boite.messages.clear();
    monde.boite.reponses = {ReponseMessage::Oui, ReponseMessage::Ok};
    mdi.ChildMenu(802);
    ASSERT_GE(monde.boite.messages.size(), 1u);
    EXPECT_EQ(monde.boite.messages[0].texte, "Ajouter: \n\nTexte : " + std::to_string(textesAvant0) +
                                                 "\nDessin Dst : " + std::to_string(dessins0) + "\nImage : " +
                                                 std::to_string(images0) + "\n\nau cartouche ?");
    EXPECT_EQ(s.ListDst.Count(), dessinsTotal - dessins0);
    EXPECT_EQ(s.ListT.Count(), total - textesAvant0);
    EXPECT_EQ(s.Folio(0)->LCartoucheTex.Count(), cartouche + textesAvant0);
    for (int i = 0; i < s.ListT.Count(); ++i)
        EXPECT_NE(s.ListT.Texte(i)->Folio, 0);
    EXPECT_TRUE(c->Modifie());

    // 801 answered Yes empties the title block.
    c->FichierPropre();
    monde.boite.reponses = {ReponseMessage::Oui};
    mdi.ChildMenu(801);
    EXPECT_EQ(s.Folio(0)->LCartoucheTex.Count(), 0);
    EXPECT_EQ(s.Folio(0)->LCartoucheDst.Count(), 0);
    EXPECT_TRUE(c->Modifie());
}

TEST(CadreDR, ChampsDesSymbolesDeLaFeuilleVisible)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    TChild* c = mdi.OuvrirDocument("", Copier(monde, "un_folio.dr5", "u.dr5"), mcOuvrir, true, false);
    ASSERT_GE(c->Sch().ListS.Count(), 1);
    TSymbole& s = *c->Sch().ListS.Symbole(0);
    mdi.ChildMenu(312);
    EXPECT_FALSE(s.Champ[1].Visible);
    mdi.ChildMenu(311);
    EXPECT_TRUE(s.Champ[1].Visible);
    mdi.ChildMenu(322);
    EXPECT_FALSE(s.Champ[2].Visible);
    c->ChoisirPolice = [](TPolice& p, const std::string& titre) {
        EXPECT_EQ(titre, "Modifier toutes les valeurs");
        EXPECT_EQ(p.Haut, 300);
        p = TPolice{"courier", 500, 0, 255, 1};
        return true;
    };
    mdi.ChildMenu(323);
    EXPECT_EQ(s.Champ[2].Police.Nom, "courier");
    EXPECT_TRUE(c->Modifie());
}

// The frame's own buttons put the window into a tool that draws: a wire
// drawn after a click on "Placer un fil", the size button relabelled.
TEST(CadreDR, DessinerUnFilDepuisLaBarre)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    c->ChangerZoom(false, false, 2);
    c->SB->SetPositionH(0);
    c->SB->SetPositionV(0);
    c->CalculerDimPageEcran();
    bool clique = false;
    for (int b = 0; b < mdi.Manager()->Bars()->Count() && !clique; ++b)
        clique = cadre.Cliquer(b, "SB400");
    ASSERT_TRUE(clique);
    ASSERT_EQ(c->Mode(), 1);
    QWidget* v = c->SB->viewport();
    auto souris = [v](QEvent::Type t, QPoint p, Qt::MouseButton b) {
        Cadre::Souris(v, t, p, b);
    };
    for (const QPoint p : {QPoint(100, 100), QPoint(120, 100), QPoint(300, 100)}) {
        souris(QEvent::MouseMove, p, Qt::NoButton);
        if (p != QPoint(120, 100)) {
            souris(QEvent::MouseButtonPress, p, Qt::LeftButton);
            souris(QEvent::MouseButtonRelease, p, Qt::LeftButton);
        }
    }
    ASSERT_EQ(c->Sch().ListF.Count(), 1);
    EXPECT_EQ(c->Sch().ListF.Fil(0)->A1, (TPoint{1000, 1000}));
    EXPECT_EQ(c->Sch().ListF.Fil(0)->A2, (TPoint{3000, 1000}));
    EXPECT_TRUE(c->Modifie());

    Option.TailleSymbole = 2;
    mdi.SBClick(312);
    EXPECT_EQ(Option.TailleSymbole, 3);
    EXPECT_EQ(mdi.Item("SB312")->Caption(), "++");
}

// The status line's unit button steps mm, cm, reference cells; a left click
// on the position panels shows or hides the rulers; the rulers' menu follows
// both, and its "Gras" makes their texts bold.
TEST(CadreDR, BoutonDUniteEtMenuDesRegles)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    mdi.ChildMenu(1);
    TChild* c = mdi.ChildActif();
    ASSERT_NE(c, nullptr);
    auto action = [c](int tag) -> QAction* {
        for (QAction* a : c->PpMenuRegle->actions())
            if (a->data().toInt() == tag)
                return a;
        return nullptr;
    };
    for (int tag = 11; tag <= 15; ++tag)
        ASSERT_NE(action(tag), nullptr) << tag;
    EXPECT_EQ(action(11)->text(), "Mm");
    EXPECT_EQ(action(12)->text(), "Cm");
    EXPECT_EQ(action(13)->text(), "p/r repères");
    EXPECT_EQ(c->Unite, uMm);
    for (TUnite u : {uCm, uRe, uMm}) {
        mdi.SB250->click();
        EXPECT_EQ(c->Unite, u);
        EXPECT_EQ(action(11)->isChecked(), u == uMm);
        EXPECT_EQ(action(12)->isChecked(), u == uCm);
        EXPECT_EQ(action(13)->isChecked(), u == uRe);
    }
    // The next read-out speaks the chosen unit.
    mdi.SB250->click();
    c->SBMouseMove(0, 100, 100);
    EXPECT_TRUE(mdi.Pan0->text().endsWith(" cm")) << mdi.Pan0->text().toStdString();

    ASSERT_TRUE(c->RH->isHidden());
    QTest::mouseClick(mdi.Pan0, Qt::LeftButton);
    EXPECT_FALSE(c->RH->isHidden());
    EXPECT_FALSE(c->RV->isHidden());
    EXPECT_EQ(action(15)->text(), "Cacher");
    EXPECT_FALSE(c->RH->Texte.empty());
    QTest::mouseClick(mdi.Pan1, Qt::LeftButton);
    EXPECT_TRUE(c->RH->isHidden());
    EXPECT_EQ(action(15)->text(), "Afficher");

    // A window opened with the rulers shown offers to hide them at once.
    Option.Regle = true;
    mdi.ChildMenu(1);
    TChild* avecRegles = mdi.ChildActif();
    ASSERT_NE(avecRegles, c);
    EXPECT_FALSE(avecRegles->RH->isHidden());
    for (QAction* a : avecRegles->PpMenuRegle->actions()) {
        if (a->data().toInt() == 15) {
            EXPECT_EQ(a->text(), "Cacher");
        }
    }
    avecRegles->MPopupregleClick(15);
    EXPECT_TRUE(avecRegles->RH->isHidden());

    action(14)->trigger();
    EXPECT_TRUE(action(14)->isChecked());
    EXPECT_EQ(c->RH->Style(), 1);
    EXPECT_EQ(c->RV->Style(), 1);
    action(14)->trigger();
    EXPECT_FALSE(action(14)->isChecked());
    EXPECT_EQ(c->RH->Style(), 0);
}

// A first start with a last file: the caption offers it, a left click on the
// empty frame opens it (whole view, recent files), the right click makes a
// blank schematic; a recent file opens from its item.
TEST(CadreDR, UnClicSurLeCadreVideOuvreLeDernierFichierOuUnNouveau)
{
    Monde monde;
    const std::string a = Copier(monde, "un_folio.dr5", "a/un_folio.dr5");
    const std::string b = Copier(monde, "plusieurs_folios.dr5", "a/plusieurs.dr5");
    Option.Liste[0] = a;
    Option.Liste[1] = b;
    EcrireOptionPerso();
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    EXPECT_EQ(mdi.windowTitle().toStdString(), "Cliquer dans la fenêtre pour ouvrir le dernier fichier: " + a);
    QWidget* fond = mdi.ZoneMDI()->viewport();
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
    Traiter();
    ASSERT_EQ(mdi.Childs().size(), 1u);
    TChild* c = mdi.Childs()[0];
    EXPECT_EQ(c->Chemin(), a);
    EXPECT_FALSE(mdi.PremierClic());
    EXPECT_EQ(mdi.windowTitle().toStdString().rfind("DRAVENEL", 0), 0u);
    // Fitted to the whole schematic: the drawing fills the window.
    TTaille t;
    ASSERT_TRUE(c->Sch().CalculerTaille(t, Option.IgnorerD));
    const TPoint p1 = c->GrilleToScreen({t.Xmin, t.Ymin}), p2 = c->GrilleToScreen({t.Xmax, t.Ymax});
    EXPECT_TRUE(p2.X - p1.X > c->SB->ClientLargeur() * 3 / 4 || p2.Y - p1.Y > c->SB->ClientHauteur() * 3 / 4);
    // A second left click opens nothing more; the right click a blank schematic.
    mdi.ChildMenu(7);
    Traiter();
    ASSERT_TRUE(mdi.Childs().empty());
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
    Traiter();
    EXPECT_TRUE(mdi.Childs().empty());
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::RightButton);
    Traiter();
    ASSERT_EQ(mdi.Childs().size(), 1u);
    EXPECT_EQ(mdi.Childs()[0]->Caption(), "Schéma 0");
    // The second recent file from its item: it swaps with the first.
    mdi.MenuOldfichierClick(2);
    Traiter();
    ASSERT_EQ(mdi.Childs().size(), 2u);
    EXPECT_EQ(mdi.ChildActif()->Chemin(), b);
    EXPECT_EQ(Option.Liste[0], b);
    EXPECT_EQ(Option.Liste[1], a);
}

// A recent file of any length, accents included, read back whole from the
// options: offered at start in the caption, cut to 206 characters counted as
// characters (56 + 150 fits whole); shown in the "Fichier" menu by its
// shortened path; opened by a click on that entry.
TEST(CadreDR, UnFichierRecentLongEstGardeOffertEtRouvertEntier)
{
    const std::string debut = "Cliquer dans la fenêtre pour ouvrir le dernier fichier: ";
    for (const size_t caracteres : {150, 188, 200}) {
        SCOPED_TRACE(caracteres);
        Monde monde;
        // A path of exactly that many characters, its last folder named with
        // accented letters (two bytes each in UTF-8).
        const std::string base = (monde.env.home / "d").string() + "/";
        const size_t reste = caracteres - platform::LongueurCaracteres(base) - std::string("/s.dr5").size();
        std::string dossier;
        for (size_t k = 0; k < reste; ++k) dossier += k % 2 ? "é" : "e";
        const std::string chemin = Copier(monde, "un_folio.dr5", "d/" + dossier + "/s.dr5");
        ASSERT_EQ(platform::LongueurCaracteres(chemin), caracteres);
        Option.Liste[0] = chemin;
        EcrireOptionPerso();
        Option = TOption{};
        Cadre cadre;
        TMDI& mdi = *cadre.mdi;
        EXPECT_EQ(Option.Liste[0], chemin);
        const std::u32string titre = platform::Utf8VersUtf32(mdi.windowTitle().toStdString());
        const std::u32string attendu = platform::Utf8VersUtf32(debut + chemin);
        EXPECT_EQ(titre, attendu.substr(0, 206));

        ASSERT_TRUE(cadre.Cliquer(NbBarresDR - 1, "SubFichier"));
        TzbBarSubMenuControl* menu = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = dynamic_cast<TzbBarSubMenuControl*>(w); m && m->isVisible())
                menu = m;
        ASSERT_NE(menu, nullptr);
        TzbBarItemLink* entree = nullptr;
        for (int i = 0; i < menu->ItemLinks()->Count(); ++i)
            if (menu->ItemLinks()->Items(i)->Item()->Name() == "F1")
                entree = menu->ItemLinks()->Items(i);
        ASSERT_TRUE(entree && entree->Control());
        EXPECT_EQ(entree->Item()->Caption(), FileNameCourt(chemin));
        EXPECT_TRUE(entree->Item()->Caption().ends_with("/s.dr5"));
        const QPoint p = menu->GetItemRect(entree->Control()).center() + menu->ClientArea().topLeft();
        Cadre::Souris(menu, QEvent::MouseMove, p, Qt::NoButton);
        Cadre::Souris(menu, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Cadre::Souris(menu, QEvent::MouseButtonRelease, p, Qt::LeftButton);
        Traiter();
        EXPECT_TRUE(monde.boite.messages.empty()) << monde.boite.messages.front().texte;
        ASSERT_EQ(mdi.Childs().size(), 1u);
        EXPECT_EQ(mdi.Childs()[0]->Chemin(), chemin);
        EXPECT_EQ(Option.Liste[0], chemin);
        cadre.Fermer();
        // Written back whole when the program ends.
        Option = TOption{};
        LireOptionPerso();
        EXPECT_EQ(Option.Liste[0], chemin);
    }
}

// Ctrl+P again and again: a print that fails or is cancelled leaves no word
// of the file the one before wrote.
TEST(CadreDR, UneImpressionRateeNeDitPlusOuEstAlleeLaPrecedente)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    TChild* c = mdi.OuvrirDocument("", Copier(monde, "un_folio.dr5", "u.dr5"), mcOuvrir, true, false);
    ASSERT_NE(c, nullptr);
    c->ExecuterDialogue = [](QDialog& d) {
        auto* p = dynamic_cast<TDlg114*>(&d);
        if (!p) return int(QDialog::Rejected);
        QTest::mouseClick(p->BtnPrint, Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    essai::VerifierStatutApresImpressions(monde.env.racine, *mdi.LigneStatut(), monde.boite,
                                          [&] { mdi.Item("CM12")->Click(); });
    cadre.Fermer();
}

// A fresh install has no recent file: a left click on the empty frame opens
// nothing and says nothing; the right click still makes a blank schematic.
TEST(CadreDR, UnClicSurLeCadreVideSansFichierRecentNeDitRien)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    ASSERT_TRUE(Option.Liste[0].empty());
    QWidget* fond = mdi.ZoneMDI()->viewport();
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton);
    Traiter();
    EXPECT_TRUE(mdi.Childs().empty());
    EXPECT_TRUE(monde.boite.messages.empty()) << monde.boite.messages.front().texte;
    Cadre::Souris(fond, QEvent::MouseButtonPress, QPoint(300, 300), Qt::RightButton);
    Traiter();
    EXPECT_EQ(mdi.Childs().size(), 1u);
}

// The frame loads the tools' 47 cursors under their numbers (19, the hand,
// is the system's), each drawn with its own mark.
TEST(CadreDR, LesQuaranteSeptCurseursNommes)
{
    Monde monde;
    Cadre cadre(false);
    std::set<std::string> images;
    int definis = 0;
    for (int n = 0; n <= 60; ++n) {
        const bool attendu = n >= 4 && n <= 51 && n != 20;
        EXPECT_EQ(CurseurDefini(n), attendu) << n;
        if (!attendu)
            continue;
        ++definis;
        const QCursor c = Curseur(n);
        if (n == 19) {
            EXPECT_EQ(c.shape(), Qt::OpenHandCursor);
            continue;
        }
        const QImage im = c.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        images.insert(std::string(reinterpret_cast<const char*>(im.constBits()), im.sizeInBytes()));
    }
    EXPECT_EQ(definis, 47);
    EXPECT_EQ(images.size(), 46u) << "two tools share a cursor picture";
}

// The block tools' blocks are the program's: activating another window ends
// the block move held in the first, which goes back where it was.
TEST(CadreDR, UnBlocTenuSeTermineQuandUneAutreFenetreDevientActive)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const std::string dr5 = Copier(monde, "un_folio.dr5", "a/un_folio.dr5");
    mdi.ChoisirFichiers = [&](const std::string&) { return std::vector<std::string>{dr5}; };
    mdi.ChildMenu(2);
    Traiter();
    TChild* a = mdi.ChildActif();
    ASSERT_NE(a, nullptr);
    const TPoint origine = a->Sch().ListS.Symbole(0)->Origine;
    a->BtnSB(701, 21);
    const TPoint p1 = a->GrilleToScreen({origine.X - 800, origine.Y - 400});
    const TPoint p2 = a->GrilleToScreen({origine.X + 800, origine.Y + 400});
    const TPoint p3 = a->GrilleToScreen({origine.X + 800, origine.Y + 1200});
    a->SBMouseDown(ssGauche, p1.X, p1.Y);
    a->SBMouseMove(ssGauche, p2.X, p2.Y);
    a->SBMouseUp(ssGauche, p2.X, p2.Y);
    a->SBMouseMove(0, p3.X, p3.Y);
    ASSERT_EQ(a->EtatBlock, 2);
    ASSERT_NE(a->Sch().ListS.Symbole(0)->Origine, origine);

    mdi.FichierNouveau();
    Traiter();
    ASSERT_NE(mdi.ChildActif(), a);
    EXPECT_EQ(a->EtatBlock, 0);
    EXPECT_EQ(a->Mode(), 0);
    EXPECT_EQ(a->Sch().ListS.Symbole(0)->Origine, origine);
    EXPECT_FALSE(BlockTravail().Valide);
}

namespace {

essai::TProgrammeDocuments DocumentsDR(Monde& monde, TMDI& mdi)
{
    // As the program's main opens what a second start hands over.
    return {"DRAVENEL", ".dr5", "CM2", &mdi, &monde.boite, [&mdi](const std::string& c) {
                mdi.OuvrirDocument("", c, mcOuvrir, true, true);
                mdi.RetablirTitre();
            }};
}

} // namespace

// Two windows on one schematic undo each other's saves: the schematic opened
// again brings its window to the front.
TEST(CadreDR, UnSchemaUneFenetre)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    essai::VerifierUnDocumentUneFenetre(DocumentsDR(monde, mdi), monde.env.home,
                                        Copier(monde, "un_folio.dr5", "a/a.dr5"),
                                        Copier(monde, "un_folio.dr5", "a/b.dr5"));
    // A template opened as such is held by one window too.
    const std::string dm5 = Copier(monde, "un_folio.dr5", "a/c.dm5");
    mdi.OuvrirDocument("", dm5, mcOuvrirModele, false, false);
    mdi.OuvrirDocument("", dm5, mcOuvrirModele, false, false);
    EXPECT_EQ(mdi.Childs().size(), 3u);
}

TEST(CadreDR, UnSchemaChangeSurLeDisqueDemandeAvantSauvegarde)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    essai::VerifierSauvegardeFichierChange(DocumentsDR(monde, mdi), Copier(monde, "un_folio.dr5", "a/a.dr5"),
                                           [&mdi](const std::string& c) { mdi.OuvrirDocument("", c, mcOuvrir, true, true); });
}

// A private schematic deleted on disk while open is written again private,
// its copy 0 too.
TEST(CadreDR, UnSchemaSupprimeSurLeDisqueGardeSesDroits)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    Option.Bak.UseRep = false;
    const std::string schema = Copier(monde, "un_folio.dr5", "a/a.dr5");
    essai::VerifierSauvegardeFichierSupprime(
        DocumentsDR(monde, mdi), schema,
        [&mdi](const std::string& c) { mdi.OuvrirDocument("", c, mcOuvrir, true, true); },
        {CheminFichierBackup(schema, "dr5", 0)});
}
