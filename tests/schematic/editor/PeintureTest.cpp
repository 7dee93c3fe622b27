// The schematic window's painting and the frame's look: the fixture of every
// kind of object at the whole-sheet view, zoom 1 and zoom 8 with its rulers
// in millimetres, centimetres and reference cells, the empty frame with its
// banner and the ten option pages, against reference images.
//
// A deliberate change of the drawing is approved by running the tests with
// SUITE_APPROUVER_REFERENCES=1: the renders then replace the references (and
// the fixture file is written again from ToutesSortes.h).
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <cstdlib>

#include "EssaiDR.h"
#include "Support.h"
#include "ToutesSortes.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "schematic/model/Symbole.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/Regle.h"
#include "support/CanvasInterrompu.h"
#include "support/ComparaisonImages.h"
#include "support/ImagesTest.h"

using namespace essai_dr;

namespace {

using essai::Approuver;

void Comparer(const QImage& rendu, const std::string& nom)
{
    essai::ComparerImage(rendu, Donnees("references/" + nom), "schematic_editor");
}

class Peinture : public TestFenetre {
protected:
    std::string Fixture()
    {
        Copie("logo_essai.bmp");
        return Copie("toutes_sortes.dr5");
    }
    QImage Fenetre()
    {
        Rendu();
        fenetre->RH->Refresh();
        fenetre->RV->Refresh();
        return fenetre->grab().toImage();
    }
};

} // namespace

// The fixture file is the schematic of ToutesSortes.h as the model writes it;
// its picture, stored under a Windows path, is found next to the document.
TEST_F(Peinture, LaFixtureEstCelleDuCode)
{
    if (Approuver()) {
        std::ofstream(Donnees("logo_essai.bmp"), std::ios::binary) << images_test::FaireBmp(48, 32, 24, false);
    }
    const std::string brut = (env.home / "brut.dr5").string();
    Copie("logo_essai.bmp");
    SchemaToutesSortes(brut)->EcrireFichier();
    if (Approuver())
        std::filesystem::copy_file(brut, Donnees("toutes_sortes.dr5"),
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(SansVersion(Lire(brut)), SansVersion(Lire(Donnees("toutes_sortes.dr5"))));
    TChild& w = Ouvrir(brut);
    ASSERT_EQ(w.Sch().ListLo.Count(), 2);
    EXPECT_EQ(w.Sch().ListLo.LogoDR(0)->Fichier, (env.home / "logo_essai.bmp").string());
    EXPECT_TRUE(w.Sch().ListLo.LogoDR(0)->FichierValide);
}

TEST_F(Peinture, ToutesSortesAuxTroisVues)
{
    Option.Regle = true;
    TChild& w = Ouvrir(Fixture(), mcOuvrir, 900, 640);
    ASSERT_EQ(w.Sch().ListLo.Count(), 2);
    EXPECT_TRUE(w.Sch().ListLo.LogoDR(0)->FichierValide);
    EXPECT_FALSE(w.Sch().ListLo.LogoDR(1)->FichierValide);

    w.Btn_VueFeu();
    Comparer(Fenetre(), "feuille_entiere_mm.png");

    ASSERT_TRUE(w.ChangerZoom(true, false, 1));
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.ChangerUnite(uCm);
    Comparer(Fenetre(), "zoom1_cm.png");

    ASSERT_TRUE(w.ChangerZoom(true, false, 8));
    // The symbol's lower left corner, its pins and fields.
    w.SB->SetPositionH(600);
    w.SB->SetPositionV(2200);
    w.ChangerUnite(uRe);
    Comparer(Fenetre(), "zoom8_reperes.png");
}

TEST_F(Peinture, LeCadreVideEtSaBanniere)
{
    Monde monde;
    Cadre cadre;
    cadre.mdi->resize(1100, 700);
    Traiter();
    Comparer(cadre.mdi->grab().toImage(), "cadre_vide.png");
}

TEST_F(Peinture, LesDixPagesDesOptions)
{
    Monde monde;
    Cadre cadre(false);
    // Fixed folders: the temporary home changes from run to run.
    TOptionDossier& d = OptionDossier;
    d.DR_RepSch = "/home/essai/Schémas/";
    d.RepSym1 = "/home/essai/symboles/électronique/";
    d.RepSym2 = "/home/essai/symboles/électrotechnique/";
    d.PV_RepNet = "/home/essai/netlist/";
    d.DR_RepMod = "/home/essai/modèles/";
    d.PV_RepEmp1 = "/home/essai/riroreraz/";
    d.PV_RepEmp2 = "";
    d.PV_RepBak = "/home/essai/sauvegardes/";
    TDlgOption dlg;
    dlg.resize(640, 480);
    dlg.show();
    for (int i = 0; i < dlg.Pages->count(); ++i) {
        dlg.Pages->setCurrentIndex(i);
        Traiter();
        Comparer(dlg.grab().toImage(), "options_" + std::to_string(i + 1) + ".png");
    }
}

// A request to end the program (a signal) that comes in the middle of the
// paint of a heavy sheet gives the paint up at its next object, whatever list
// it is drawing; with no request the whole sheet is drawn.
TEST_F(Peinture, UneDemandeDArretPendantLaPeintureLaLaisseAuProchainObjet)
{
    TChild& w = Ouvrir("", mcNouveau);
    platform::TCanvasEnregistreur vide;
    w.SBPaint(vide);
    const size_t avant = vide.Appels().size();
    constexpr int n = 5000;
    TSchema& s = w.Sch();
    const int32_t folio = s.Dive.FActif;
    for (int i = 0; i < n; ++i) {
        const TPoint a{1000 + 100 * (i % 50), 1000 + 100 * (i / 50 % 50)};
        s.ListF.Add(new TFilBus(a, {a.X + 200, a.Y}, fil, folio));
        auto* j = new TJonction(a);
        j->Folio = folio;
        s.ListJ.Add(j);
    }
    platform::TCanvasEnregistreur entier;
    w.SBPaint(entier);
    ASSERT_GE(entier.Appels().size(), avant + 2 * n);
    // Stopped among the wires, then among the junctions.
    for (const size_t apres : {avant + 100, avant + n + 100}) {
        SCOPED_TRACE(apres);
        essai::TCanvasInterrompu interrompu(apres);
        w.SBPaint(interrompu);
        // The object under way is drawn whole: a pin is some twenty calls.
        EXPECT_LT(interrompu.Appels().size(), apres + 100);
    }
    EXPECT_FALSE(platform::InterruptionDemandee());
}

// A sheet of shapes by the hundred thousand is filled by the canvas's own
// scan converter: its arcs, circles (thin and wide) and wires within an
// edge pixel of the painter's. A sheet of ordinary size keeps the painter's
// very pixels. The painter's pictures come from a lent painter, which never
// fills in number.
TEST_F(Peinture, UneFeuilleDeFormesParCentainesDeMilleEstCelleDuPeintreAUnPixelDeBordPres)
{
    TChild& w = Ouvrir("", mcNouveau);
    TSchema& s = w.Sch();
    const int32_t folio = s.Dive.FActif;
    auto* sym = new TSymbole;
    sym->Folio = folio;
    for (int i = 0; i < 12; ++i) {
        auto* a = new TArc;
        a->Pos = {3000 + 2500 * (i % 4), 3000 + 3000 * (i / 4)};
        a->Rayon = 600 + 120 * i;
        a->Debut = (i * 50) % 360;
        a->Fin = i % 3 == 0 ? a->Debut : (a->Debut + 40 + 25 * i) % 360;
        a->Width = i % 2 ? 0 : 40 + 10 * i;
        sym->LAr.Add(a);
    }
    s.ListS.Add(sym);
    for (int i = 0; i < 30; ++i)
        s.ListF.Add(new TFilBus({1000 + 300 * i, 1500}, {1500 + 300 * i, 9000}, fil, folio));
    constexpr int L = 700, H = 500;
    auto peindre = [&](bool pretee) {
        if (pretee) {
            QImage image(L, H, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                platform::TCanvasQt c(&p);
                w.SBPaint(c);
            }
            return image;
        }
        const auto c = platform::TCanvasQt::SurNouvelleImage(L, H);
        w.SBPaint(*c);
        return c->ImageQt()->copy();
    };
    const QImage ordinaire = peindre(false);
    EXPECT_EQ(ordinaire, peindre(true));
    // The same wire over and over: the same pixels as once.
    for (int i = 0; i < 60000; ++i)
        s.ListF.Add(new TFilBus({1000, 1500}, {1500, 9000}, fil, folio));
    const QImage enNombre = peindre(false), peintre = peindre(true);
    ASSERT_EQ(peintre, ordinaire);
    long differents = 0, loin = 0, arcs = 0;
    auto pres = [](const QImage& im, int x, int y, QRgb c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (im.valid(x + dx, y + dy) && im.pixel(x + dx, y + dy) == c)
                    return true;
        return false;
    };
    const QRgb bleu = qRgb(0, 0, 255);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            arcs += peintre.pixel(x, y) == bleu;
            if (enNombre.pixel(x, y) == peintre.pixel(x, y))
                continue;
            ++differents;
            // A shape's edge pixel may fall on a dot of the grid under it:
            // the other way only the shapes' own pixels are looked for.
            const QRgb p = peintre.pixel(x, y);
            const bool forme = p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0);
            loin += !pres(peintre, x, y, enNombre.pixel(x, y)) || (forme && !pres(enNombre, x, y, p));
        }
    ASSERT_GT(arcs, 2000);
    // Filled in number, along the edges only.
    EXPECT_GT(differents, 0);
    EXPECT_LT(differents, arcs / 4);
    EXPECT_EQ(loin, 0);
}
