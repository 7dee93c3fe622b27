// The picture tool (mode 12), the picture dialog and the pictures in the
// generic move, delete and modify tools, on the small board.
#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <fstream>

#include "EditionCarte.h"
#include "layout/editor/Dial129.h"
#include "layout/model/LogoPV.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ImagesTest.h"

namespace {

using namespace petite;

class Image : public Edition {
protected:
    // A BMP of 20 x 10 pixels: 2 mm by 1 mm once placed.
    std::string Bmp(const std::string& nom = "deux_pour_un.bmp")
    {
        const std::string chemin = (env.home / nom).string();
        std::ofstream(chemin, std::ios::binary) << images_test::FaireBmp(20, 10, 24, false);
        return chemin;
    }
    TLogoPV* Logo(int i) { return dynamic_cast<TLogoPV*>(Doc().LLogo.Items(i)); }
};

TEST_F(Image, PlacerDesCopiesEtProportions)
{
    TChild& w = Carte();
    const std::string bmp = Bmp();
    w.LogoMem->Fichier = "ancien.bmp";
    w.LogoMem->L = 999;
    w.ExecuterDialogue = [&](QDialog& d) {
        auto& g = dynamic_cast<TDlg129&>(d);
        EXPECT_EQ(g.windowTitle(), "Placer une image");
        EXPECT_EQ(g.Edit1->text(), "");
        EXPECT_DOUBLE_EQ(g.SN1->GetValeurR(), 3);
        EXPECT_DOUBLE_EQ(g.SN2->GetValeurR(), 1);
        EXPECT_TRUE(g.CB1->isChecked());
        EXPECT_FALSE(g.CB2->isChecked());
        EXPECT_TRUE(g.CB10->isChecked());
        g.ChoisirFichier = [&] { return bmp; };
        g.SpeedButton1Click();
        EXPECT_DOUBLE_EQ(g.SN1->GetValeurR(), 2);
        EXPECT_DOUBLE_EQ(g.SN2->GetValeurR(), 1);
        g.SN1->SetValeurR(40);
        EXPECT_DOUBLE_EQ(g.SN2->GetValeurR(), 20);
        g.CB10->setChecked(false);
        g.SN1->SetValeurR(30);
        EXPECT_DOUBLE_EQ(g.SN2->GetValeurR(), 20);
        g.OK();
        return d.result();
    };
    w.Btn_Logo();
    ASSERT_EQ(w.Mode(), 12);
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_EQ(w.LogoMem->Pos, w.Grille(10, 10));
    EXPECT_TRUE(w.SB->FantomeAffiche());
    EXPECT_EQ(w.LogoMem->L, 3000);
    EXPECT_EQ(w.LogoMem->H, 2000);
    EXPECT_TRUE(w.LogoMem->FichierValide);
    Cliquer({6096, 1524});
    Cliquer({6096, 5080});
    ASSERT_EQ(Doc().LLogo.Count(), 2);
    EXPECT_EQ(Logo(0)->Pos, (TPoint{6096, 1524}));
    EXPECT_EQ(Logo(1)->Pos, (TPoint{6096, 5080}));
    EXPECT_EQ(Logo(1)->Fichier, bmp);
    Cliquer({6096, 1524}, Qt::RightButton);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_FALSE(w.SB->FantomeAffiche());
}

TEST_F(Image, FichierAbsentDeplacerSupprimer)
{
    auto t = Construire();
    auto* l = new TLogoPV;
    l->Fichier = (env.home / "absent.bmp").string();
    l->Pos = {6096, 1524};
    l->L = 2540;
    l->H = 1270;
    l->Face = sfCu;
    t->LLogo.Add(l);
    TChild& w = Carte(std::move(t));
    ASSERT_FALSE(Logo(0)->FichierValide);
    // The frame shows, with the name and " ?".
    Rendu();
    const QPoint coin = Ecran({6096, 1524});
    EXPECT_NE(Pixel(coin), Option.ncolor[0]);
    w.BtnSB(600, 21);
    Aller({6604, 2032});
    EXPECT_EQ(w.NumeroCurseur, 20);
    EXPECT_NE(DernierStatut().find("Déplacerl'image"), std::string::npos);
    GlisserDoc({6604, 2032}, {7112, 2540});
    EXPECT_EQ(Logo(0)->Pos, (TPoint{6604, 2032}));
    w.BtnSB(601, 28);
    sink.reponse = true;
    Cliquer({7112, 2540});
    EXPECT_EQ(Questions().back(), "Supprimer l'image ?");
    EXPECT_EQ(Doc().LLogo.Count(), 0);
    w.Btn_Undo();
    EXPECT_EQ(Doc().LLogo.Count(), 1);
}

// A picture named relative to the board is the one beside the board: the
// window shows it, never a namesake in the folder the program runs in, and
// the check after opening finds every picture there.
TEST_F(Image, UneImageRelativeEstCelleDuDossierDeLaCarte)
{
    namespace fs = std::filesystem;
    auto uni = [](uint32_t c) { return [c](int, int) { return c; }; };
    fs::create_directories(env.home / "ici");
    std::ofstream(env.home / "logo.jpg", std::ios::binary) << images_test::FaireJpeg(40, 20, uni(0xFF0000));
    std::ofstream(env.home / "ici/logo.jpg", std::ios::binary) << images_test::FaireJpeg(40, 20, uni(0x0000FF));
    auto t = Construire();
    auto* l = new TLogoPV;
    l->Fichier = "logo.jpg";
    l->Pos = {6096, 1524};
    l->L = 2540;
    l->H = 1270;
    l->Face = sfCu;
    t->LLogo.Add(l);
    const fs::path avant = fs::current_path();
    fs::current_path(env.home / "ici");
    TChild& w = Carte(std::move(t));
    ASSERT_TRUE(Logo(0)->FichierValide);
    EXPECT_EQ(Logo(0)->Fichier, "logo.jpg");
    Rendu();
    fs::current_path(avant);
    const QColor centre = w.SB->Tampon().pixelColor(Ecran({6096 + 1270, 1524 + 635}));
    EXPECT_GT(centre.red(), 200) << centre.name().toStdString();
    EXPECT_LT(centre.blue(), 60) << centre.name().toStdString();
    EXPECT_TRUE(Avertissements().empty());
}

// Pictures are opaque: one that a later picture of the face covers whole is
// not drawn (ten thousand piled on the board would each cost all their
// pixels), and the window shows what drawing every one of them shows.
// Another face's picture, or a picture without its file (a frame and a
// name), hides nothing.
TEST_F(Image, UneImageCouverteParUneSuivanteNEstPasDessinee)
{
    auto uni = [](uint32_t c) { return [c](int, int) { return c; }; };
    std::ofstream(env.home / "rouge.jpg", std::ios::binary) << images_test::FaireJpeg(40, 20, uni(0xFF0000));
    std::ofstream(env.home / "vert.jpg", std::ios::binary) << images_test::FaireJpeg(40, 20, uni(0x00FF00));
    std::ofstream(env.home / "bleu.jpg", std::ios::binary) << images_test::FaireJpeg(40, 20, uni(0x0000FF));
    struct Place {
        const char* fichier;
        TPoint pos;
        int32_t l, h;
        TSetFace face;
    };
    const std::vector<Place> pile{
        {"rouge.jpg", {6096, 1524}, 5080, 2540, sfCu}, // under the third
        {"bleu.jpg", {7000, 2000}, 1000, 500, sfCu},   // under the third
        {"vert.jpg", {6096, 1524}, 5080, 2540, sfCu},
        {"rouge.jpg", {8000, 2500}, 5080, 2540, sfCu}, // over part of the third
        {"bleu.jpg", {6096, 1524}, 2540, 1270, sfCo},  // the other face, drawn after
        {"absent.jpg", {5000, 1000}, 8000, 4000, sfCu},
    };
    auto carte = [&](size_t premier) {
        auto t = Construire();
        for (size_t i = premier; i < pile.size(); ++i) {
            auto* l = new TLogoPV;
            l->Fichier = (env.home / pile[i].fichier).string();
            l->Pos = pile[i].pos;
            l->L = pile[i].l;
            l->H = pile[i].h;
            l->Face = pile[i].face;
            t->LLogo.Add(l);
        }
        return t;
    };
    // The pictures that none hides, drawn every one.
    TChild& reste = Carte(carte(2), "reste.pv5");
    EXPECT_EQ(reste.LogosCaches(Doc().LLogo, fCu), std::vector<bool>(4, false));
    const QImage attendue = Rendu();
    TChild& w = Carte(carte(0));
    ASSERT_TRUE(Logo(0)->FichierValide);
    ASSERT_FALSE(Logo(5)->FichierValide);
    EXPECT_EQ(w.LogosCaches(Doc().LLogo, fCu), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(w.LogosCaches(Doc().LLogo, fCo), std::vector<bool>(6, false));
    const QImage image = Rendu();
    EXPECT_EQ(image, attendue);
    // The third picture on top there.
    const QColor dessus = image.pixelColor(Ecran({10500, 1800}));
    EXPECT_TRUE(dessus.green() > 240 && dessus.red() < 16 && dessus.blue() < 16) << dessus.name().toStdString();

    // A pile of a thousand: one drawn.
    auto t = Construire();
    for (int i = 0; i < 1000; ++i) {
        auto* l = new TLogoPV;
        l->Fichier = (env.home / "vert.jpg").string();
        l->Pos = {6096, 1524};
        l->L = 5080;
        l->H = 2540;
        l->Face = sfCu;
        t->LLogo.Add(l);
    }
    TChild& pile1000 = Carte(std::move(t), "pile.pv5");
    const std::vector<bool> caches = pile1000.LogosCaches(Doc().LLogo, fCu);
    EXPECT_EQ(std::count(caches.begin(), caches.end(), true), 999);
    EXPECT_FALSE(caches.back());
}

TEST_F(Image, AnnulerApresParcourirNeChangeRien)
{
    auto t = Construire();
    auto* l = new TLogoPV;
    l->Fichier = Bmp("premier.bmp");
    l->Pos = {6096, 1524};
    l->L = 2000;
    l->H = 1000;
    l->Face = sfCu;
    l->ChargerFichier();
    t->LLogo.Add(l);
    TChild& w = Carte(std::move(t));
    const std::string ligne = Logo(0)->EcrireFichier();
    const std::string autre = Bmp("autre.bmp");
    w.BtnSB(603, 27);
    int vus = 0;
    w.ExecuterDialogue = [&](QDialog& d) {
        auto& g = dynamic_cast<TDlg129&>(d);
        EXPECT_EQ(g.windowTitle(), "Modifier une image");
        g.ChoisirFichier = [&] { return autre; };
        g.SpeedButton1Click();
        ++vus;
        return int(QDialog::Rejected);
    };
    Cliquer({6350, 1778});
    EXPECT_EQ(vus, 1);
    EXPECT_EQ(Logo(0)->EcrireFichier(), ligne);
    // No face ticked: the warning, and the dialog stays.
    TLogoPV essai;
    TDlg129 d(essai);
    d.CB1->setChecked(false);
    d.OK();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_EQ(boite.messages.back().texte,
              "L'image doit être placé au moins sur le côté cuivre, le côté composant ou sur l'implantation.");
}

} // namespace

// A board of eight distinct photographs of 4000 x 3000 pixels and a grey
// scan of more pixels than a decoder gives one picture (9000 x 7500): each
// is read at the size a screen shows of it, within the document's budget,
// and every one is drawn in its colour, none as its name and "?".
TEST_F(Image, HuitPhotosEtUnScanTresGrandSontTousDessines)
{
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, uint32_t>> photos{
        {"rouge.jpg", 0xE00000}, {"vert.jpg", 0x00C000},  {"bleu.jpg", 0x0000E0},   {"jaune.jpg", 0xE0E000},
        {"rose.jpg", 0xFF80C0},  {"cyan.jpg", 0x00E0E0},  {"orange.jpg", 0xFF8000}, {"purple.jpg", 0x800080}};
    for (const auto& [nom, couleur] : photos)
        std::ofstream(env.home / nom, std::ios::binary) << images_test::FaireJpegUni(4000, 3000, couleur);
    std::ofstream(env.home / "scan.jpg", std::ios::binary) << images_test::FaireJpegUni(9000, 7500, 0x60, true);
    ASSERT_GT(int64_t{9000} * 7500, platform::PixelsImageMax);
    auto t = Construire();
    auto placer = [&](const std::string& nom, TPoint pos, int32_t l, int32_t h) {
        auto* logo = new TLogoPV;
        logo->Fichier = nom;
        logo->Pos = pos;
        logo->L = l;
        logo->H = h;
        logo->Face = sfCu;
        t->LLogo.Add(logo);
    };
    for (size_t i = 0; i < photos.size(); ++i)
        placer(photos[i].first, {2540 + int32_t(i % 4) * 3048, 1270 + int32_t(i / 4) * 2540}, 2540, 1905);
    placer("scan.jpg", {2540, 6350}, 3000, 2500);
    TChild& w = Carte(std::move(t));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(Logo(i)->FichierValide) << Logo(i)->Fichier;
    const QImage image = Rendu();
    auto centre = [&](int i) {
        const TLogoPV& l = *Logo(i);
        const QPoint p = Ecran({l.Pos.X + l.L / 2, l.Pos.Y + l.H / 2});
        EXPECT_TRUE(image.rect().contains(p)) << l.Fichier;
        return image.pixelColor(p);
    };
    for (size_t i = 0; i < photos.size(); ++i) {
        const QColor c = centre(int(i));
        const QColor attendue((photos[i].second >> 16) & 0xFF, (photos[i].second >> 8) & 0xFF, photos[i].second & 0xFF);
        EXPECT_LE(std::abs(c.red() - attendue.red()) + std::abs(c.green() - attendue.green())
                      + std::abs(c.blue() - attendue.blue()),
                  24)
            << photos[i].first << " " << c.name().toStdString();
    }
    const QColor gris = centre(8);
    EXPECT_NEAR(gris.red(), 0x60, 8) << gris.name().toStdString();
    EXPECT_EQ(gris.red(), gris.blue());
    EXPECT_TRUE(Avertissements().empty());
    // The board's picture check finds them all.
    EXPECT_EQ(w.Zoduv().LLogo.VerifierFichierImage(w.Zoduv().NomFichier), 0);
}
