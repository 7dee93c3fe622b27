// The painting of a symbol window: the strokes it shares with the drawing of
// symbols on other canvases, what each mode leaves out, and the hand-made
// fixtures at fit, zoom 1 and zoom 8 against reference images.
//
// A deliberate change of the drawing is approved by running the tests with
// SUITE_APPROUVER_REFERENCES=1: the renders then replace the references.
#include <set>

#include "Support.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/MiniDessin.h"
#include "support/CanvasInterrompu.h"
#include "support/ComparaisonImages.h"
#include "support/DessinsFenetre.h"

namespace {

using platform::TAppelCanvas;
using platform::TCanvasEnregistreur;

class Peinture : public essai::TestFenetreKG {
protected:
    // What the routine records at zoom 1 without scrolling.
    std::vector<TAppelCanvas> Enregistrer(const std::function<void(TChild&)>& dessin)
    {
        TChild& w = *fenetre;
        TCanvasEnregistreur c;
        w.DessinerSur(c, [&] { dessin(w); });
        return c.Appels();
    }
    void Comparer(const QImage& rendu, const std::string& nom)
    {
        essai::ComparerImage(rendu, essai::Donnees(nom), "symbol_editor");
    }
    TChild& Zoom1()
    {
        TChild& w = Ouvrir("Symbole 0", mcNouveau);
        EXPECT_TRUE(w.ChangerZoom(1, true, false));
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
        return w;
    }
};

// The strokes and shapes among the calls, described.
std::vector<std::string> Traits(const std::vector<TAppelCanvas>& appels)
{
    static const std::set<std::string> noms = {"LineTo", "Rectangle", "Arc", "Ellipse", "Polyline", "Polygon"};
    std::vector<std::string> r;
    for (const TAppelCanvas& a : appels)
        if (noms.count(a.Nom))
            r.push_back(a.Decrire());
    return r;
}

int Textes(const std::vector<TAppelCanvas>& appels)
{
    int n = 0;
    for (const TAppelCanvas& a : appels)
        n += a.Nom == "TextOut";
    return n;
}

TBroche* Broche(TSymbole& s, uint8_t sens, uint8_t genre, uint8_t typeF, bool vertical)
{
    auto* b = new TBroche;
    b->Num = "12";
    b->Nom = "RST";
    b->Pos = {2000, 2000};
    b->Sens = sens;
    b->Genre = genre;
    b->TypeF = typeF;
    b->Long = 600;
    b->PoliceNom = TPolice{"arial", 250, vertical ? 90 : 0, 0x800000, 0};
    b->ReplacerNom();
    b->ReplacerNum();
    s.LBr.Add(b);
    return b;
}

TEST_F(Peinture, LesTraitsDesBrochesSontCeuxDeDessinerSymboleExt)
{
    TChild& w = Zoom1();
    TSymbole& s = w.Sym();
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 5;
    ParamExtCAO.Trait = 1;
    ParamExtQBDR.Broche.Carre = true;
    int n = 0;
    for (uint8_t sens = 0; sens < 4; ++sens)
        for (uint8_t genre = 0; genre < 4; ++genre)
            for (uint8_t typeF : {entree, sortie})
                for (bool vertical : {false, true}) {
                    const TBroche& b = *Broche(s, sens, genre, typeF, vertical);
                    TCanvasEnregistreur ext;
                    DessinerBrocheExt(ext, b, s);
                    const auto fenetreTraits = Traits(Enregistrer([&](TChild& c) { c.DessinerBroche(b, mdNormal); }));
                    EXPECT_EQ(fenetreTraits, Traits(ext.Appels()))
                        << int(sens) << " " << int(genre) << " " << int(typeF) << " " << vertical;
                    EXPECT_GE(fenetreTraits.size(), 2u);
                    ++n;
                }
    EXPECT_EQ(n, 64);

    // A hidden power pin: its body in the background colour, its square over
    // it in the pin colour, then its name and number.
    s.Divers.AfficherAlim = false;
    const TBroche& alim = *Broche(s, gauche, 4, entree, false);
    const auto appels = Enregistrer([&](TChild& c) { c.DessinerBroche(alim, mdNormal); });
    const auto traits = Traits(appels);
    ASSERT_EQ(traits.size(), 2u);
    EXPECT_EQ(traits[1], "Rectangle(98,98,102,102)");
    std::vector<std::pair<std::string, int32_t>> suite;
    for (const TAppelCanvas& a : appels)
        if (a.Nom == "Rectangle" || a.Nom == "LineTo" || a.Nom == "TextOut")
            suite.emplace_back(a.Nom, a.Nom == "TextOut" ? a.Font.Color : a.Pen.Color);
    EXPECT_EQ(suite, (std::vector<std::pair<std::string, int32_t>>{{"LineTo", Option.Couleur[coFond]},
                                                                   {"Rectangle", Option.Couleur[coBroche]},
                                                                   {"TextOut", 0x800000},
                                                                   {"TextOut", alim.PoliceNum.Color}}));

    // Names and numbers: not while hidden, never in ghost mode.
    const TBroche& b = *s.Broche(0);
    EXPECT_EQ(Textes(Enregistrer([&](TChild& c) { c.DessinerBroche(b, mdNormal); })), 2);
    EXPECT_EQ(Textes(Enregistrer([&](TChild& c) { c.DessinerBroche(b, mdFantome); })), 0);
    s.Divers.AfficherNomBroche = false;
    EXPECT_EQ(Textes(Enregistrer([&](TChild& c) { c.DessinerBroche(b, mdNormal); })), 1);
    s.Divers.AfficherNumeroBroche = false;
    EXPECT_EQ(Textes(Enregistrer([&](TChild& c) { c.DessinerBroche(b, mdNormal); })), 0);
}

TEST_F(Peinture, MiniDessinsEtTableauEnListe)
{
    TChild& w = Zoom1();
    TMiniDessin m;
    m.Pos = {1000, 1000};
    m.Taille = {400, 400};
    m.Text = "R1";
    auto appels = Enregistrer([&](TChild& c) { c.DessinerMiniDessin(m, mdNormal); });
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Nom, "TextOut");
    EXPECT_EQ(appels[0].Font.Height, 20);
    EXPECT_TRUE(Enregistrer([&](TChild& c) { c.DessinerMiniDessin(m, mdFantome); }).empty());
    // Its pictogram siblings of the same height draw on a unit of 2.
    m.Dessin = mdTriangle1;
    EXPECT_EQ(Traits(Enregistrer([&](TChild& c) { c.DessinerMiniDessin(m, mdNormal); })),
              (std::vector<std::string>{"LineTo(50,50,70,60)", "LineTo(70,60,50,70)", "LineTo(50,70,50,50)"}));
    for (uint8_t k = 1; k <= 9; ++k) {
        m.Dessin = k;
        TCanvasEnregistreur ext;
        ParamExtCAO.Pas = 5;
        ParamExtCAO.Decal = {};
        DessinerMiniDessinExt(ext, m);
        EXPECT_EQ(Traits(Enregistrer([&](TChild& c) { c.DessinerMiniDessin(m, mdNormal); })), Traits(ext.Appels()))
            << int(k);
    }

    // The list presentation: no lines when painted, an L while it moves.
    TSymbole& s = w.Sym();
    s.RefCroise.Nature = nMaitre;
    s.RefCroise.Affichage = aListe;
    s.RefCroise.Tableau.Pos = {2000, 1000};
    for (const char* p : {"1.2", "3.4"}) {
        auto* r = new TRefCroise;
        r->Esclave.Position = p;
        s.LRe.Add(r);
    }
    appels = Enregistrer([&](TChild& c) { c.DessinerTabRefCroise(mdNormal); });
    EXPECT_TRUE(Traits(appels).empty());
    EXPECT_EQ(Textes(appels), 2);
    EXPECT_EQ(Traits(Enregistrer([&](TChild& c) { c.DessinerTabRefCroise(mdFantome); })),
              (std::vector<std::string>{"LineTo(100,50,100,70)", "LineTo(100,50,150,50)"}));
}

TEST_F(Peinture, ToutesSortesCommeLesReferences)
{
    TChild& w = Ouvrir(Copie("Essai/toutes_sortes.kmg"), mcOuvrir, 800, 600);
    w.Btn_VueEntier();
    Comparer(Rendu(), "toutes_sortes_ajuste.png");

    ASSERT_TRUE(w.ChangerZoom(1, true, false));
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.AfficherCacherRegle();
    QApplication::processEvents();
    Comparer(w.grab().toImage(), "toutes_sortes_zoom1_mm.png");

    ASSERT_TRUE(w.ChangerZoom(8, true, false));
    w.ZoomerSurCentre({2000, 2400});
    w.MPopupRegleClick(2);
    QApplication::processEvents();
    Comparer(w.grab().toImage(), "toutes_sortes_zoom8_cm.png");
}

// A segment 6 m long and 10 m wide (within the reader's bounds), at a zoom
// where its pen is wider than the painter takes: drawn at its width, its
// edge across the window, ink on the inside, none past it.
TEST_F(Peinture, UnTraitDeDixMetresDeLargeEstDessineASaLargeur)
{
    TChild& w = Zoom1();
    constexpr int32_t couleur = 0x00C000;
    // Its edge runs along y = 2000 left of x = 3000, its round end beyond.
    auto* s = new TContour({3000 - 600000, 2000 + 500000}, {3000, 2000 + 500000}, couleur);
    s->Width = 1000000;
    w.Sym().LCo.Add(s);
    ASSERT_GT(w.GrilleToScreen({1000000, 0}).X - w.GrilleToScreen({0, 0}).X, 32767);
    const QImage image = Rendu();
    const TPoint dedans = w.GrilleToScreen({1000, 2600}), dehors = w.GrilleToScreen({1000, 1400});
    ASSERT_TRUE(image.rect().contains(dedans.X, dedans.Y) && image.rect().contains(dehors.X, dehors.Y));
    EXPECT_EQ(image.pixel(dedans.X, dedans.Y) & 0xFFFFFFu, essai::RgbTampon(couleur) & 0xFFFFFFu);
    EXPECT_NE(image.pixel(dehors.X, dehors.Y) & 0xFFFFFFu, essai::RgbTampon(couleur) & 0xFFFFFFu);
    // Far inside, under its round end too.
    const TPoint bout = w.GrilleToScreen({3000 + 300000 / 1000, 2000 + 4000});
    if (image.rect().contains(bout.X, bout.Y)) {
        EXPECT_EQ(image.pixel(bout.X, bout.Y) & 0xFFFFFFu, essai::RgbTampon(couleur) & 0xFFFFFFu);
    }
}

TEST_F(Peinture, LaCroixEtLaListeCommeLesReferences)
{
    for (const char* nom : {"croix", "liste"}) {
        TChild& w = Ouvrir(Copie(std::string("Essai/") + nom + ".kmg"), mcOuvrir, 640, 400);
        w.Btn_VueEntier();
        w.ChangerZoom(2, true, false);
        w.ZoomerSurCentre({6500, 3500});
        Comparer(Rendu(), std::string(nom) + ".png");
    }
}

} // namespace

// A request to end the program (a signal) that comes in the middle of the
// paint of a heavy symbol gives the paint up at its next object, whatever list
// it is drawing; with no request the whole symbol is drawn.
TEST_F(Peinture, UneDemandeDArretPendantLaPeintureLaLaisseAuProchainObjet)
{
    TChild& w = Ouvrir("Symbole 0", mcNouveau);
    platform::TCanvasEnregistreur vide;
    w.SBPaint(vide);
    const size_t avant = vide.Appels().size();
    constexpr int n = 5000;
    TSymbole& s = w.Sym();
    for (int i = 0; i < n; ++i) {
        const TPoint a{100 * (i % 50), 100 * (i / 50 % 50)};
        s.LCo.Add(new TContour(a, {a.X + 200, a.Y + 300}));
        auto* b = new TBroche;
        b->Pos = a;
        s.LBr.Add(b);
    }
    platform::TCanvasEnregistreur entier;
    w.SBPaint(entier);
    ASSERT_GE(entier.Appels().size(), avant + 2 * n);
    // Stopped among the contours, then among the pins.
    for (const size_t apres : {avant + 100, avant + n + 100}) {
        SCOPED_TRACE(apres);
        essai::TCanvasInterrompu interrompu(apres);
        w.SBPaint(interrompu);
        // The object under way is drawn whole: a pin is some twenty calls.
        EXPECT_LT(interrompu.Appels().size(), apres + 100);
    }
    EXPECT_FALSE(platform::InterruptionDemandee());
}

TEST_F(Peinture, LesNomsNiesEtLeursBarresSontCeuxDUneImageQuiLesTientEntiers)
{
    // Negated names (a bar along each), short and long, straight and turned,
    // in the four directions, at an ordinary size and past the glyphs Qt
    // keeps, across each edge of a small picture: it shows what a picture
    // holding them whole shows there. A name far off it is not laid out for
    // its bar.
    platform::InstallerFabriqueBitmapQt();
    const TParamExtCAO avant = ParamExtCAO;
    std::string longNom;
    for (int i = 0; i < 70; ++i)
        longNom += static_cast<char>('A' + (i * 7) % 26);
    constexpr int D = 2100;
    for (const double pas : {5.0, 25.0}) {
        const auto petit = platform::TCanvasQt::SurNouvelleImage(200, 150);
        const auto grand = platform::TCanvasQt::SurNouvelleImage(200 + 2 * D, 150 + 2 * D);
        std::vector<std::unique_ptr<TBroche>> broches;
        int n = 0;
        for (uint8_t sens = 0; sens < 4; ++sens)
            for (const bool vertical : {false, true})
                for (const std::string* nom : std::initializer_list<const std::string*>{&longNom, nullptr})
                    for (const auto& [x, y] : {std::pair{-30, 70}, {100, 75}, {230, 80}, {100, -20}, {100, 170}}) {
                        auto b = std::make_unique<TBroche>();
                        b->Nom = nom ? *nom : "RST";
                        b->Genre = static_cast<uint8_t>(n++ % 2 ? TGenreBroche::negat : TGenreBroche::neglc);
                        b->Sens = sens;
                        b->PosNom = {static_cast<int32_t>(x * 100 / pas), static_cast<int32_t>(y * 100 / pas)};
                        b->PoliceNom = TPolice{"arial", 400, vertical ? 90 : 0, 0x800000, 0};
                        broches.push_back(std::move(b));
                    }
        for (platform::TCanvasQt* c : {petit.get(), grand.get()}) {
            ParamExtCAO = TParamExtCAO{};
            ParamExtCAO.Pas = pas;
            ParamExtCAO.Trait = 1;
            if (c == grand.get())
                ParamExtCAO.Decal = {D, D};
            for (const auto& b : broches)
                DessinerNomBrocheExt(*c, *b);
        }
        const QImage attendu = grand->ImageQt()->copy(D, D, 200, 150);
        QImage blanc(200, 150, attendu.format());
        blanc.fill(Qt::white);
        ASSERT_GT(essai::PartDifferente(attendu, blanc), 0.05) << pas;
        EXPECT_EQ(essai::PartDifferente(*petit->ImageQt(), attendu), 0.0) << pas;

        // Far off, each way: neither the name nor its bar lays it out.
        ParamExtCAO.Decal = {};
        TBroche loin = *broches.front();
        // The estimate measures each character once for the font.
        loin.Nom = longNom + "0123456789-";
        loin.PosNom = {-2000000, 0};
        DessinerNomBrocheExt(*petit, loin);
        const uint64_t misEnPage = platform::TCanvasQt::TextesMisEnPage();
        for (const auto& [x, y] : {std::pair{-20000, 75}, {20000, 75}, {100, -20000}, {100, 20000}}) {
            loin.Nom = longNom + std::to_string(x) + std::to_string(y);
            loin.PosNom = {static_cast<int32_t>(x * 100 / pas), static_cast<int32_t>(y * 100 / pas)};
            DessinerNomBrocheExt(*petit, loin);
        }
        EXPECT_EQ(platform::TCanvasQt::TextesMisEnPage(), misEnPage) << pas;
    }
    ParamExtCAO = avant;
}
