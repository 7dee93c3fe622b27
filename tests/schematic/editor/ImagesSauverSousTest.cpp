// A schematic's pictures named relative to its folder (a picture of the
// sheet, a title-block picture) stay its own when it is saved under another
// name, and so do a template's when a schematic made from it is saved: the
// file written names the same pictures, and opened again from a folder
// holding namesakes it draws them; missing ones stay missing there, and are
// said to be.
#include <QApplication>
#include <filesystem>

#include "Support.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;

namespace {

namespace fs = std::filesystem;

const QColor CouleurImage(230, 120, 20), CouleurCartouche(120, 40, 200), CouleurHomonyme(255, 0, 255);

class ImagesSauverSous : public TestFenetre {
protected:
    ImagesSauverSous() : projets(env.home / "projets"), avant(fs::current_path())
    {
        essai::BmpUni(projets / "A/image.bmp", 30, 10, CouleurImage);
        essai::BmpUni(projets / "A/cartouche.bmp", 40, 20, CouleurCartouche);
        // The bare names stand in the other folder too, and under every name
        // a save may write, seen from the folder the schematic is opened from again.
        for (const char* d : {"B/", "t/c/", "t/c/A/", "t/A/"})
            for (const char* n : {"image.bmp", "cartouche.bmp", "perdue.bmp", "cartouche-perdu.bmp"})
                essai::BmpUni(projets / d / n, 7, 7, CouleurHomonyme);
    }
    ~ImagesSauverSous() override { fs::current_path(avant); }

    // A one-sheet schematic at chemin with a picture and a title-block picture under these names.
    static void Schema(const fs::path& chemin, const std::string& image, const std::string& cartouche)
    {
        TSchema s;
        s.FileName = chemin.string();
        s.ListFo.Add(new TFolio("Feuille 1", 0, 3));
        s.CalculerDimFolio();
        s.CalculerCadreRepere();
        auto logo = [](const std::string& nom, TPoint pos) {
            auto* l = new TLogoDR(0);
            l->Fichier = nom;
            l->Pos = pos;
            l->L = 6000;
            l->H = 3000;
            return l;
        };
        s.ListLo.Add(logo(image, {3000, 3000}));
        s.ListFo.Folio(0)->LCartoucheLog.Add(logo(cartouche, {12000, 3000}));
        fs::create_directories(chemin.parent_path());
        s.EcrireFichier();
    }
    // The picture name of the first line of a section of the file.
    static std::string NomImage(const std::string& chemin, const std::string& section)
    {
        const std::string texte = Lire(chemin);
        const size_t entete = texte.find("\xA4" + section + "\xA4");
        if (entete == std::string::npos) return {};
        size_t debut = texte.find('\n', entete) + 1;
        for (int i = 0; i < 4; ++i) debut = texte.find('\xB7', debut) + 1;
        return texte.substr(debut, texte.find('\xB7', debut) - debut);
    }
    // The schematic at chemin, opened from a folder holding the namesakes,
    // draws its own pictures, or warns that they are missing and draws none.
    void RouvrirDepuisUnTiers(const std::string& chemin, bool absentes = false)
    {
        fenetre.reset();
        sink.appels.clear();
        fs::create_directories(projets / "t/c");
        fs::current_path(projets / "t/c");
        std::vector<std::string> avertis;
        DefinirAvertisseurSchema([&](const std::string& m) { avertis.push_back(m); });
        TChild& w = Ouvrir(chemin);
        DefinirAvertisseurSchema({});
        fs::current_path(avant);
        const TSchema& s = w.Sch();
        ASSERT_EQ(s.ListLo.Count(), 1);
        ASSERT_EQ(s.ListFo.Folio(0)->LCartoucheLog.Count(), 1);
        const TCustomLogo& image = *s.ListLo.Logo(0);
        const TCustomLogo& cartouche = *s.ListFo.Folio(0)->LCartoucheLog.Logo(0);
        EXPECT_EQ(image.FichierValide, !absentes) << image.Fichier;
        EXPECT_EQ(image.Gra ? image.Gra->Width() : 0, absentes ? 0 : 30) << image.Fichier;
        EXPECT_EQ(cartouche.FichierValide, !absentes) << cartouche.Fichier;
        EXPECT_EQ(cartouche.Gra ? cartouche.Gra->Width() : 0, absentes ? 0 : 40) << cartouche.Fichier;
        if (absentes)
            EXPECT_EQ(avertis, std::vector<std::string>{"Nombre de fichiers image introuvables: 2\n"
                                                        "Consulter le Journal pour plus de détails."});
        else
            EXPECT_TRUE(avertis.empty()) << avertis.front();
        w.Btn_VueEntier();
        const QImage rendu = Rendu();
        rendu.save(essai::DossierSortie("schematic_editor") + "/images_sauver_sous_schema_"
                   + QString::fromStdString(fs::path(chemin).stem().string()) + ".png");
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurImage) > 100, !absentes);
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurCartouche) > 100, !absentes);
        EXPECT_EQ(essai::PixelsDeCouleur(rendu, CouleurHomonyme), 0);
    }

    const fs::path projets;
    const fs::path avant;
};

TEST_F(ImagesSauverSous, UnSchemaSauveAilleursGardeSesImages)
{
    const std::string imageEntiere = (projets / "A/image.bmp").string();
    const std::string cartoucheEntier = (projets / "A/cartouche.bmp").string();
    struct Cas {
        const char* quoi;
        std::string image, cartouche; // as the schematic names them
        fs::path dest;
        std::string imageEcrite, cartoucheEcrit;
        bool absentes = false;
    };
    const Cas cas[] = {
        {"même dossier", "image.bmp", "cartouche.bmp", projets / "A/copie.dr5", "image.bmp", "cartouche.bmp"},
        {"autre dossier", "image.bmp", "cartouche.bmp", projets / "B/copie.dr5", "../A/image.bmp",
         "../A/cartouche.bmp"},
        {"au-dessus", "image.bmp", "cartouche.bmp", projets / "copie.dr5", "A/image.bmp", "A/cartouche.bmp"},
        {"nom absolu", imageEntiere, cartoucheEntier, projets / "B/absolu.dr5", imageEntiere, cartoucheEntier},
        // A template saved from a schematic is written as one.
        {"modèle", "image.bmp", "cartouche.bmp", projets / "B/modele.dm5", "../A/image.bmp", "../A/cartouche.bmp"},
        // Missing from A, with namesakes in B.
        {"images absentes", "perdue.bmp", "cartouche-perdu.bmp", projets / "B/absentes.dr5", "../A/perdue.bmp",
         "../A/cartouche-perdu.bmp", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const fs::path origine = projets / "A/schema.dr5";
        Schema(origine, c.image, c.cartouche);
        TChild& w = Ouvrir(origine.string());
        w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return c.dest.string(); };
        ASSERT_TRUE(w.MenuFichierSauverSous());
        EXPECT_EQ(w.Chemin(), c.dest.string());
        // The window's schematic keeps the names it read.
        EXPECT_EQ(w.Sch().ListLo.Logo(0)->Fichier, c.image);
        EXPECT_EQ(NomImage(c.dest.string(), "#Logo"), c.imageEcrite);
        EXPECT_EQ(NomImage(c.dest.string(), "#CartoucheLogo"), c.cartoucheEcrit);
        RouvrirDepuisUnTiers(c.dest.string(), c.absentes);
    }
}

// A schematic made from a template beside its pictures is saved among the
// schematics: its title-block picture is still the template's.
TEST_F(ImagesSauverSous, UnSchemaFaitDUnModeleGardeSesImages)
{
    const fs::path modele = projets / "A/normal.dm5";
    Schema(modele, "image.bmp", "cartouche.bmp");
    fenetre = std::make_unique<TChild>(&cadre, true, modele.string(), "Schéma 1", mcDepuisModele);
    TChild& w = *fenetre;
    EXPECT_TRUE(w.SansTitre());
    const std::string dest = (projets / "B/nouveau.dr5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return dest; };
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_EQ(NomImage(dest, "#CartoucheLogo"), "../A/cartouche.bmp");
    RouvrirDepuisUnTiers(dest);
}

// An untitled schematic names a picture by a relative name it has no folder
// for: missing until its first save, which gives it one. From then on the
// window draws it from that folder, as the file written draws it when opened
// again.
TEST_F(ImagesSauverSous, UnSchemaSansTitreSauveDessineLesImagesDeSonDossier)
{
    essai::BmpUni(projets / "C/neuve.bmp", 30, 10, CouleurImage);
    fs::create_directories(projets / "vide");
    fs::current_path(projets / "vide");
    TChild& w = Ouvrir("Schéma 0", mcNouveau);
    auto* l = new TLogoDR(0);
    l->Fichier = "neuve.bmp";
    l->Pos = {3000, 3000};
    l->L = 6000;
    l->H = 3000;
    l->ChargerFichier();
    w.Sch().ListLo.Add(l);
    ASSERT_FALSE(l->FichierValide);
    const std::string dest = (projets / "C/schema.dr5").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return dest; };
    w.FichierSale();
    ASSERT_TRUE(w.MenuFichierSauverSous());
    fs::current_path(avant);
    EXPECT_EQ(NomImage(dest, "#Logo"), "neuve.bmp");
    const TCustomLogo& image = *w.Sch().ListLo.Logo(0);
    EXPECT_TRUE(image.FichierValide);
    EXPECT_EQ(image.Gra ? image.Gra->Width() : 0, 30);
    w.Btn_VueEntier();
    EXPECT_GT(essai::PixelsDeCouleur(Rendu(), CouleurImage), 100);
}

} // namespace

#include <QLineEdit>
#include <QMouseEvent>

#include "foundation/NomsFichiers.h"
#include "schematic/editor/Dial129.h"

namespace {

// The picture dialog's OK finds a relative name where the schematic's
// pictures are, whatever folder the program runs in, as "Modifier une image"
// and as "Placer une image": a new size is taken, a picture is placed, and a
// name found nowhere there is refused with its warning.
TEST_F(ImagesSauverSous, LeDialogueDImageTrouveLImageDuDossierDuSchema)
{
    const fs::path origine = projets / "A/schema.dr5";
    Schema(origine, "image.bmp", "cartouche.bmp");
    TChild& w = Ouvrir(origine.string());
    fs::create_directories(projets / "vide");
    fs::current_path(projets / "vide");
    std::vector<std::string> avertis;
    DefinirAvertisseurFichiers([&](const std::string& m) { avertis.push_back(m); });
    TLogoDR& logo = *static_cast<TLogoDR*>(w.Sch().ListLo.Logo(0));
    {
        TDlg129 d(logo, w.Sch(), 1);
        d.CB10->setChecked(false);
        d.SN1->SetValeurR(25);
        d.BitBtn1Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(avertis.empty()) << avertis.front();
    EXPECT_EQ(logo.L, 2500);
    EXPECT_EQ(logo.Fichier, "image.bmp");
    EXPECT_TRUE(logo.FichierValide);
    {
        // A namesake in the working folder is not the schematic's picture.
        essai::BmpUni(projets / "vide/autre.bmp", 7, 7, CouleurHomonyme);
        TDlg129 d(logo, w.Sch(), 1);
        d.Edit1->setText("autre.bmp");
        d.BitBtn1Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    auto placer = [&](const std::string& nom) {
        return AvecDialogue<TDlg129>(w, &TChild::Btn_Logo, [&](TDlg129& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Placer une image");
            d.Edit1->setText(QString::fromStdString(nom));
            d.BitBtn1Click();
        });
    };
    EXPECT_NE(placer("autre.bmp"), QDialog::Accepted);
    ASSERT_EQ(placer("cartouche.bmp"), QDialog::Accepted);
    QWidget* zone = w.SB->viewport();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(200, 200), zone->mapToGlobal(QPointF(200, 200)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &e);
    }
    DefinirAvertisseurFichiers({});
    fs::current_path(avant);
    EXPECT_EQ(avertis, std::vector<std::string>(2, "Le fichier: autre.bmp\nest introuvable."));
    EXPECT_EQ(logo.Fichier, "image.bmp");
    ASSERT_EQ(w.Sch().ListLo.Count(), 2);
    const TCustomLogo& pose = *w.Sch().ListLo.Logo(1);
    EXPECT_EQ(pose.Fichier, "cartouche.bmp");
    EXPECT_TRUE(pose.FichierValide);
    EXPECT_EQ(pose.Gra ? pose.Gra->Width() : 0, 40);
}


// At the bound of the pictures, "Placer une image" places none: the click
// says the bound and the schematic's pictures stay as they were.
TEST_F(ImagesSauverSous, ALaBorneDesImagesLaPoseEstRefusee)
{
    const fs::path origine = projets / "A/schema.dr5";
    Schema(origine, "image.bmp", "cartouche.bmp");
    TChild& w = Ouvrir(origine.string());
    TListObjet& images = w.Sch().ListLo;
    TObject* premiere = images.Items(0);
    const int avant = images.Count();
    // The same picture listed up to the bound; let go of without freeing.
    while (w.Sch().NombreLogos() < NombreLogoMax) images.Add(premiere);
    ASSERT_EQ(AvecDialogue<TDlg129>(w, &TChild::Btn_Logo, [&](TDlg129& d) {
                  d.Edit1->setText("cartouche.bmp");
                  d.BitBtn1Click();
              }),
              QDialog::Accepted);
    boite.messages.clear();
    const int plein = images.Count();
    QWidget* zone = w.SB->viewport();
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(200, 200), zone->mapToGlobal(QPointF(200, 200)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &e);
    }
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{TexteNombreLogoMax()});
    EXPECT_EQ(images.Count(), plein);
    while (images.Count() > avant) images.Delete(images.Count() - 1);
}

} // namespace

#include <fstream>

#include "support/ImagesTest.h"

namespace {

// A sheet of eight distinct photographs of 4000 x 3000 pixels: each is read
// at the size a screen shows of it, within the schematic's budget, and
// every one is drawn in its colour.
TEST_F(ImagesSauverSous, HuitPhotosDe4000Sur3000SontToutesDessinees)
{
    const std::vector<QColor> couleurs{QColor(224, 0, 0),   QColor(0, 192, 0),   QColor(0, 0, 224),
                                       QColor(224, 224, 0), QColor(255, 128, 192), QColor(0, 224, 224),
                                       QColor(255, 128, 0), QColor(128, 0, 128)};
    const fs::path chemin = projets / "P/photos.dr5";
    fs::create_directories(chemin.parent_path());
    TSchema s;
    s.FileName = chemin.string();
    s.ListFo.Add(new TFolio("Feuille 1", 0, 3));
    s.CalculerDimFolio();
    s.CalculerCadreRepere();
    for (size_t i = 0; i < couleurs.size(); ++i) {
        const std::string nom = "photo" + std::to_string(i) + ".jpg";
        std::ofstream(chemin.parent_path() / nom, std::ios::binary)
            << images_test::FaireJpegUni(4000, 3000, couleurs[i].rgb() & 0xFFFFFF);
        auto* l = new TLogoDR(0);
        l->Fichier = nom;
        l->Pos = {3000 + int32_t(i % 4) * 2500, 3000 + int32_t(i / 4) * 2000};
        l->L = 2000;
        l->H = 1500;
        s.ListLo.Add(l);
    }
    s.EcrireFichier();
    std::vector<std::string> avertis;
    DefinirAvertisseurSchema([&](const std::string& m) { avertis.push_back(m); });
    TChild& w = Ouvrir(chemin.string());
    DefinirAvertisseurSchema({});
    EXPECT_TRUE(avertis.empty()) << avertis.front();
    for (int i = 0; i < w.Sch().ListLo.Count(); ++i)
        EXPECT_TRUE(w.Sch().ListLo.Logo(i)->FichierValide) << w.Sch().ListLo.Logo(i)->Fichier;
    w.Btn_VueEntier();
    const QImage rendu = Rendu();
    rendu.save(essai::DossierSortie("schematic_editor") + "/images_huit_photos.png");
    for (const QColor& c : couleurs) EXPECT_GT(essai::PixelsDeCouleur(rendu, c), 100) << c.name().toStdString();
}

} // namespace
