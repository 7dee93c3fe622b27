// What the layout and schematic document windows share: the ruler menu built
// from a program's items, the status line reached through the program's
// routines, the save with its numbered copies, and the keys and entries of the
// palettes of placed objects.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editing/FenetreFeuille.h"
#include "editing/PaletteListe.h"
#include "foundation/Backup.h"
#include "foundation/OptionDossier.h"
#include "foundation/u_objet.h"
#include "primitives/PointObjet.h"
#include "platform/StringList.h"
#include "primitives/widgets/Regle.h"
#include "support/EnvironnementTemporaire.h"

namespace {

std::vector<std::string> StatutFeuilleTest;

void InfoFeuilleTest(const std::string& t)
{
    StatutFeuilleTest.push_back("info:" + t);
}
void InfoModeFeuilleTest(const std::string& bg, const std::string& bd, const std::string& esc)
{
    StatutFeuilleTest.push_back("mode:" + bg + "|" + bd + "|" + esc);
}
void BuzzerFeuilleTest(const std::string& t)
{
    StatutFeuilleTest.push_back("buzzer:" + t);
}
void ViderStatusFeuilleTest(const std::string& t, const std::function<void()>&)
{
    StatutFeuilleTest.push_back("vider:" + t);
}

// A window with no page: only what the base does is seen.
class TFeuilleTest : public TFenetreFeuille {
public:
    TFeuilleTest()
        : TFenetreFeuille(nullptr, EchelleSchema,
                          {&InfoFeuilleTest, &InfoModeFeuilleTest, &BuzzerFeuilleTest, &ViderStatusFeuilleTest})
    {
        StatutFeuilleTest.clear();
    }
    using TFenetreFeuille::BasculerRegleGras;
    using TFenetreFeuille::CreerZoneEtRegles;
    using TFenetreFeuille::SauverAvecCopies;
    ISiteOutils& Site() { return *this; }
    bool ChangerZoomFeuilleTest(double zoom) { return AppliquerZoom(zoom, false, false, 50); }

    int MajReglesFaites = 0;
    void SetScroller() override {}
    void CalculerDimPageEcran() override {}
    void SBPaint(platform::TCanvas&) override {}
    void SBMouseDown(uint8_t, int32_t, int32_t) override {}
    void SBMouseMove(uint8_t, int32_t, int32_t) override {}
    void SBMouseUp(uint8_t, int32_t, int32_t) override {}
    void FormMouseWheel(int, int32_t, int32_t) override {}
    void AfficherMenuPopup() override {}
    bool CommandeSauver() override { return true; }

protected:
    void MajRegles() override { ++MajReglesFaites; }
};

QAction* ActionFeuilleTest(QMenu& menu, int tag)
{
    for (QAction* a : menu.actions())
        if (!a->isSeparator() && a->data().toInt() == tag)
            return a;
    return nullptr;
}

std::string LireFeuilleTest(const std::filesystem::path& p)
{
    std::ifstream f(p);
    std::string s;
    std::getline(f, s);
    return s;
}

} // namespace

// The schematic program's items: tags 11 to 15, bold 14 and show/hide 15,
// not the editors' 3 and 4.
TEST(FenetreFeuille, MenuRegleSuitLesTagsDuProgramme)
{
    TFeuilleTest w;
    std::vector<int> clics;
    w.CreerZoneEtRegles({{{11, "Mm"}, {12, "Cm"}, {13, "p/r repères"}, {0, nullptr}, {14, "Gras"}, {0, nullptr},
                          {15, "Cacher"}},
                         14,
                         11,
                         14,
                         15},
                        [&clics](int tag) { clics.push_back(tag); });
    w.show();
    QMenu& m = *w.PpMenuRegle;
    ASSERT_EQ(m.actions().size(), 7);
    EXPECT_EQ(m.actions()[2]->text(), QStringLiteral("p/r repères"));
    EXPECT_TRUE(ActionFeuilleTest(m, 11)->isChecked());
    EXPECT_TRUE(ActionFeuilleTest(m, 14)->isCheckable());
    EXPECT_FALSE(ActionFeuilleTest(m, 12)->isChecked());
    EXPECT_FALSE(ActionFeuilleTest(m, 15)->isCheckable());
    ActionFeuilleTest(m, 12)->trigger();
    ActionFeuilleTest(m, 15)->trigger();
    EXPECT_EQ(clics, (std::vector<int>{12, 15}));

    w.BasculerRegleGras();
    EXPECT_TRUE(ActionFeuilleTest(m, 14)->isChecked());
    EXPECT_EQ(w.RH->Style(), 1);
    EXPECT_EQ(w.RV->Style(), 1);
    w.BasculerRegleGras();
    EXPECT_FALSE(ActionFeuilleTest(m, 14)->isChecked());
    EXPECT_EQ(w.RH->Style(), 0);

    const int avant = w.MajReglesFaites;
    w.AfficherCacherRegle();
    EXPECT_FALSE(w.ReglesVisibles());
    EXPECT_TRUE(w.RV->isHidden());
    EXPECT_EQ(ActionFeuilleTest(m, 15)->text(), QStringLiteral("Afficher"));
    w.AfficherCacherRegle();
    EXPECT_TRUE(w.ReglesVisibles());
    EXPECT_EQ(ActionFeuilleTest(m, 15)->text(), QStringLiteral("Cacher"));
    EXPECT_GT(w.MajReglesFaites, avant);
}

TEST(FenetreFeuille, OutilsEcriventParLesRoutinesDuProgramme)
{
    TFeuilleTest w;
    w.Site().InfoMode("Placer", "", "Fin");
    w.Site().Buzzer("Limite de zoom atteinte");
    w.Site().ViderMessage();
    w.Site().Curseur(7);
    EXPECT_EQ(StatutFeuilleTest, (std::vector<std::string>{"mode:Placer||Fin", "buzzer:Limite de zoom atteinte",
                                                            "info:"}));
    EXPECT_EQ(w.NumeroCurseur, 7);
    // Past the zoom's limits: the program's beep, the view unchanged.
    StatutFeuilleTest.clear();
    const double zoom = w.Vue.Zoom;
    w.Vue.Zoom = 1;
    EXPECT_FALSE(w.ChangerZoomFeuilleTest(1e9));
    EXPECT_EQ(StatutFeuilleTest, (std::vector<std::string>{"buzzer:Limite de zoom atteinte"}));
    EXPECT_EQ(w.Vue.Zoom, 1);
    w.Vue.Zoom = zoom;
}

// The save: the document, then (once written) copy 0 under its backup name;
// the numbered copies shift first when asked.
TEST(FenetreFeuille, SauverAvecCopies)
{
    struct Cas {
        const char* quoi;
        bool sansTitre;
        bool ecritureReussie;
        bool sauverSousReussi;
        bool decaler;
        bool attendu;
        std::vector<std::string> ecrits; // file names, "+" when added to the recent files
        bool copie1;                     // the older copy 0 became copy 1
    };
    const Cas cas[] = {
        {"saved, copies shifted", false, true, true, true, true, {"plan.pv5+", "plan-0-pv5.bak"}, true},
        {"saved, no shift", false, true, true, false, true, {"plan.pv5+", "plan-0-pv5.bak"}, false},
        {"write failed", false, false, true, true, false, {"plan.pv5+"}, false},
        {"untitled, save-as cancelled", true, true, false, true, false, {}, false},
        {"untitled, saved as", true, true, true, true, true, {"autre-0-pv5.bak"}, false},
    };
    for (const Cas& c : cas) {
        essai::EnvironnementTemporaire env;
        const std::filesystem::path dossier = env.racine / "docs";
        std::filesystem::create_directories(dossier);
        {
            std::ofstream(dossier / "plan-0-pv5.bak") << "ancienne";
        }
        OptionDossier.PV_RepBak.clear();
        TFeuilleTest w;
        w.SetSansTitre(c.sansTitre);
        std::string nom = (dossier / "plan.pv5").string();
        std::vector<std::string> ecrits;
        auto ecrire = [&](const std::string& copieDe) {
            // Copy 0 is written as a copy of the document, under its own name.
            if (!copieDe.empty()) {
                EXPECT_EQ(std::filesystem::path(copieDe).extension().string(), ".pv5") << c.quoi;
                EXPECT_EQ(std::filesystem::path(copieDe).stem().string() + "-0-pv5.bak",
                          std::filesystem::path(nom).filename().string())
                    << c.quoi;
            }
            ecrits.push_back(std::filesystem::path(nom).filename().string() + (copieDe.empty() ? "+" : ""));
            std::ofstream(nom) << "v";
            return c.ecritureReussie;
        };
        auto sauverSous = [&] {
            if (!c.sauverSousReussi)
                return false;
            nom = (dossier / "autre.pv5").string();
            w.SetSansTitre(false);
            return true;
        };
        const bool ok = w.SauverAvecCopies(nom, {"pv5", c.decaler, false, 5, false}, ecrire, sauverSous);
        EXPECT_EQ(ok, c.attendu) << c.quoi;
        EXPECT_EQ(ecrits, c.ecrits) << c.quoi;
        // The document keeps its own name after copy 0.
        EXPECT_EQ(std::filesystem::path(nom).extension().string(), ".pv5") << c.quoi;
        EXPECT_EQ(std::filesystem::exists(dossier / "plan-1-pv5.bak"), c.copie1) << c.quoi;
        if (c.copie1) {
            EXPECT_EQ(LireFeuilleTest(dossier / "plan-1-pv5.bak"), "ancienne") << c.quoi;
        }
    }
}

// A document saved through a symbolic link (to it, to a link to it, or to
// its folder) is written into the file the link names, and all its copies
// stand with that file, under its name: copy 0 as the shifted ones, beside it
// or in the backup folder. The link stays a link, with nothing beside it.
// The layout and schematic windows save so.
TEST(FenetreFeuille, LesCopiesDUnDocumentAtteintParUnLienSontCellesDuFichierNomme)
{
    namespace fs = std::filesystem;
    struct Cas {
        const char* quoi;
        const char* ouvert; // the path the window holds, under the test's root
        bool dansDossier;   // the copies in the backup folder
    };
    const Cas cas[] = {
        {"link to the document", "liens/carte.pv5", false},
        {"link to a link to the document", "liens/relais.pv5", false},
        {"link to its folder", "dossier/plan.pv5", false},
        {"link to the document, copies in the backup folder", "liens/carte.pv5", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        essai::EnvironnementTemporaire env;
        const fs::path reel = env.racine / "docs", liens = env.racine / "liens", bak = env.racine / "bak";
        for (const fs::path& d : {reel, liens, bak})
            fs::create_directories(d);
        essai::EcrireTout(reel / "plan.pv5", "ancien");
        fs::create_symlink(reel / "plan.pv5", liens / "carte.pv5");
        fs::create_symlink("carte.pv5", liens / "relais.pv5");
        fs::create_directory_symlink(reel, env.racine / "dossier");
        const fs::path copies = c.dansDossier ? bak : reel;
        essai::EcrireTout(copies / "plan-0-pv5.bak", "ancienne");
        OptionDossier.PV_RepBak = bak.string() + "/";
        TFeuilleTest w;
        w.SetSansTitre(false);
        const std::string ouvert = (env.racine / c.ouvert).string();
        std::string nom = ouvert;
        // As the programs' writers do: the document, or its copy 0 made from it.
        auto ecrire = [&](const std::string& copieDe) {
            platform::EcrireFichierAtomique(nom, copieDe.empty() ? "v" : essai::LireTout(copieDe), copieDe);
            return true;
        };
        ASSERT_TRUE(w.SauverAvecCopies(nom, {"pv5", true, c.dansDossier, 5, c.dansDossier}, ecrire, [] { return false; }));
        EXPECT_EQ(nom, ouvert);
        EXPECT_EQ(essai::LireTout(reel / "plan.pv5"), "v");
        EXPECT_EQ(essai::LireTout(copies / "plan-0-pv5.bak"), "v");
        EXPECT_EQ(essai::LireTout(copies / "plan-1-pv5.bak"), "ancienne");
        EXPECT_TRUE(fs::is_symlink(liens / "carte.pv5"));
        std::vector<std::string> dansLiens;
        for (const auto& e : fs::directory_iterator(liens))
            dansLiens.push_back(e.path().filename().string());
        std::sort(dansLiens.begin(), dansLiens.end());
        EXPECT_EQ(dansLiens, (std::vector<std::string>{"carte.pv5", "relais.pv5"}));
        size_t n = 0;
        for (const fs::path& d : {reel, bak})
            n += size_t(std::distance(fs::directory_iterator(d), fs::directory_iterator()));
        EXPECT_EQ(n, 3u) << "the document and its two copies, nothing else";
    }
    OptionDossier.PV_RepBak.clear();
}

TEST(FenetreFeuille, TouchesDeLaListeDUnePalette)
{
    struct Cas {
        int touche;
        bool utilisee;
        const char* attendu;
    };
    const Cas cas[] = {
        {Qt::Key_Delete, true, "supprimer"},
        {Qt::Key_Up, false, ""},
        {Qt::Key_Down, false, ""},
        {Qt::Key_A, true, "transmettre"},
        {Qt::Key_Escape, true, "transmettre"},
    };
    for (const Cas& c : cas) {
        std::string vu;
        QKeyEvent k(QEvent::KeyPress, c.touche, Qt::NoModifier);
        const bool utilisee = ToucheListePalette(
            &k, [&vu] { vu = "supprimer"; }, [&vu](QKeyEvent*) { vu = "transmettre"; });
        EXPECT_EQ(utilisee, c.utilisee) << c.touche;
        EXPECT_EQ(vu, c.attendu) << c.touche;
    }
}

// An entry whose object left the document is refused, however the list still holds it.
TEST(FenetreFeuille, EntreeDePaletteSortieDuDocument)
{
    TPointObjet a(0, 0), b(1, 1);
    TListObjetV document, entrees;
    document.Add(&a);
    document.Add(&b);
    entrees.Add(&b);
    entrees.Add(&a);
    EXPECT_TRUE(EntreeDansDocument(entrees, 0, document));
    document.Remove(&b);
    EXPECT_FALSE(EntreeDansDocument(entrees, 0, document));
    EXPECT_TRUE(EntreeDansDocument(entrees, 1, document));
}
