#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "OutilsPrimitives.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Texte.h"
#include "platform/Erreurs.h"
#include "primitives/CustomLogo.h"
#include "primitives/PointObjet.h"
#include "support/ImagesTest.h"

namespace fs = std::filesystem;
using images_test::CouleurJpegTest;
using images_test::FaireBmp;
using images_test::FaireJpeg;
using Ligne_ = TJournalEnregistreur::TLigne;

namespace {

// A fresh folder per test, removed at the end, and the journal recorded.
class Logo : public testing::Test {
protected:
    void SetUp() override
    {
        dossier = fs::temp_directory_path()
                  / ("suite_logo_" + std::to_string(::getpid()) + "_"
                     + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    std::string Ecrire(const std::string& nom, const std::string& octets)
    {
        const fs::path p = dossier / nom;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << octets;
        return p.string();
    }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }

    static std::string LigneLogo(const std::string& fichier, const std::string& prop = "0", const std::string& ratio = "1333")
    {
        return Ligne("100|-200|2000|1000|") + fichier + Ligne("|" + prop + "|" + ratio + "|");
    }

    fs::path dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};
};

} // namespace

TEST_F(Logo, RecordLineRoundTripsWithoutItsPicture)
{
    const TCustomLogo l(LigneLogo(Chemin("absent.bmp"), "1", "1333"));
    EXPECT_EQ(l.Pos, TPoint(100, -200));
    EXPECT_EQ(l.L, 2000);
    EXPECT_EQ(l.H, 1000);
    EXPECT_TRUE(l.Prop_Garder);
    EXPECT_DOUBLE_EQ(l.Prop_Ori, 1.333);
    EXPECT_FALSE(l.FichierValide);
    EXPECT_EQ(l.EcrireFichier(), LigneLogo(Chemin("absent.bmp"), "1", "1333"));
    EXPECT_TRUE(journal.Lignes.empty()); // a missing file is silent
    EXPECT_EQ(journal.Affichages, 0);

    // Seven fields and no closing field; fewer raise the list index error.
    EXPECT_THROW(TCustomLogo(Ligne("1|2|3|4|x.bmp|1|")), platform::ERangeError);
    EXPECT_THROW(TCustomLogo(Ligne("1|2|3|4|x.bmp|1|1.5|")), platform::EConvertError);

    // A path holding the field separator still reads back as one field.
    TCustomLogo s;
    s.Fichier = "a\u00B7b.bmp";
    const TCustomLogo relu(s.EcrireFichier());
    EXPECT_EQ(relu.Pos, s.Pos);
    EXPECT_EQ(relu.Fichier, NettoyerChamp(s.Fichier));
}

TEST_F(Logo, LoadsBitmapsAndJpegsAndKeepsTheDocumentSize)
{
    Ecrire("logo.bmp", FaireBmp(40, 20, 24, false));
    Ecrire("photo.JPG", FaireJpeg(200, 100, CouleurJpegTest));

    const TCustomLogo bmp(LigneLogo(Chemin("logo.bmp")));
    ASSERT_TRUE(bmp.FichierValide);
    ASSERT_TRUE(bmp.Gra);
    EXPECT_EQ(bmp.Gra->Genre, TGraphique::TGenre::Bitmap);
    EXPECT_EQ(bmp.Gra->Width(), 40);
    EXPECT_TRUE(bmp.Prop_Garder); // whatever the line said
    EXPECT_DOUBLE_EQ(bmp.Prop_Ori, 2.0);
    EXPECT_EQ(bmp.L, 2000); // the document's size is kept
    EXPECT_EQ(bmp.H, 1000);

    // An upper-case extension is a JPEG all the same.
    TCustomLogo jpg(LigneLogo(Chemin("photo.JPG")));
    ASSERT_TRUE(jpg.FichierValide);
    EXPECT_EQ(jpg.Gra->Genre, TGraphique::TGenre::Jpeg);
    EXPECT_EQ(jpg.Gra->Height(), 100);
    jpg.InitTaille();
    EXPECT_EQ(jpg.L, 2000); // one pixel counts 0.1 mm
    EXPECT_EQ(jpg.H, 1000);
    EXPECT_DOUBLE_EQ(jpg.Prop_Ori, 2.0);
    EXPECT_EQ(jpg.EcrireFichier(), Ligne("100|-200|2000|1000|") + Chemin("photo.JPG") + Ligne("|1|2000|"));
    EXPECT_TRUE(journal.Lignes.empty());
}

TEST_F(Logo, DamagedOrUnknownPicturesAreReportedAndTheLogoStays)
{
    const std::string jpeg = FaireJpeg(200, 100, CouleurJpegTest);
    const std::string bmp = FaireBmp(40, 20, 24, false);
    const std::string fichiers[] = {
        Ecrire("tronque.jpg", jpeg.substr(0, jpeg.size() / 2)),
        Ecrire("tronque.bmp", bmp.substr(0, bmp.size() - 10)),
        Ecrire("faux.jpg", bmp),
        Ecrire("vide.bmp", ""),
        Ecrire("photo.jpeg", jpeg), // only ".bmp" and ".jpg" are pictures
        Ecrire("image.png", bmp),
    };
    for (const std::string& f : fichiers) {
        journal.Lignes.clear();
        journal.Affichages = 0;
        const TCustomLogo l(LigneLogo(f));
        EXPECT_FALSE(l.FichierValide) << f;
        EXPECT_FALSE(l.Prop_Garder) << f;
        EXPECT_DOUBLE_EQ(l.Prop_Ori, 1.333);
        EXPECT_EQ(journal.Lignes, (std::vector<Ligne_>{{f + ": Fichier image non valide", CouleurJournalRouge, fsBold}}));
        EXPECT_EQ(journal.Affichages, 1);
        EXPECT_EQ(l.EcrireFichier(), LigneLogo(f)); // written back as it was read
    }
}

TEST_F(Logo, StoredWindowsPathsAreFound)
{
    Ecrire("Images/Logo.bmp", FaireBmp(4, 2, 8, true));
    std::string windows = Chemin("IMAGES\\LOGO.BMP");
    const TCustomLogo l(LigneLogo(windows));
    EXPECT_TRUE(l.FichierValide);
    EXPECT_EQ(l.Gra->Width(), 4);
    EXPECT_EQ(l.Fichier, windows); // the stored path is left as the document has it
}

TEST_F(Logo, VerifierFichierImageRelinksPicturesMovedWithTheDocument)
{
    Ecrire("doc/logo.bmp", FaireBmp(40, 20, 24, false));
    const std::string document = Chemin("doc/carte.pv5");
    ListeProprietaire<TListCustomLogo> liste;
    auto* deplace = new TCustomLogo(LigneLogo("C:\\Mes documents\\Logo.BMP"));
    auto* perdu = new TCustomLogo(LigneLogo("C:\\ailleurs\\perdu.jpg"));
    auto* present = new TCustomLogo(LigneLogo(Chemin("doc/logo.bmp")));
    // A relative name moves with its document: the file of its name beside
    // the document is a namesake, not this picture.
    auto* relatif = new TCustomLogo(LigneLogo("../autre/logo.bmp"));
    liste.Add(deplace);
    liste.Add(perdu);
    liste.Add(present);
    liste.Add(relatif);
    EXPECT_FALSE(deplace->FichierValide);
    EXPECT_TRUE(present->FichierValide);
    journal.Lignes.clear();

    EXPECT_EQ(liste.VerifierFichierImage(document), 2);
    EXPECT_EQ(deplace->Fichier, Chemin("doc/logo.bmp"));
    EXPECT_TRUE(deplace->FichierValide);
    EXPECT_FALSE(perdu->FichierValide);
    EXPECT_EQ(relatif->Fichier, "../autre/logo.bmp");
    EXPECT_FALSE(relatif->FichierValide);
    EXPECT_EQ(journal.Lignes, (std::vector<Ligne_>{
                                  {"Fichier renommé: ", CouleurJournalNoir, 0},
                                  {"C:\\Mes documents\\Logo.BMP-->" + Chemin("doc/logo.bmp"), CouleurJournalNoir, 0},
                                  {"Fichier absent: ", CouleurJournalRouge, 0},
                                  {"C:\\ailleurs\\perdu.jpg", CouleurJournalNoir, 0},
                                  {"Fichier absent: ", CouleurJournalRouge, 0},
                                  {"../autre/logo.bmp", CouleurJournalNoir, 0},
                              }));
    EXPECT_EQ(journal.Affichages, 0); // the caller decides to show the journal
}

// One reading looks for each picture name once, however many lines name it:
// a picture put in place while it runs is not seen before its end, but the
// check after it and the next reading find it.
TEST_F(Logo, UneLectureChercheChaqueImageUneFois)
{
    const std::string document = Chemin("doc/schema.dr5");
    ListeProprietaire<TListCustomLogo> liste;
    {
        const TImagesDocument images(document);
        liste.Add(new TCustomLogo(LigneLogo("Absent.bmp")));
        Ecrire("doc/absent.bmp", FaireBmp(4, 2, 8, true));
        liste.Add(new TCustomLogo(LigneLogo("Absent.bmp")));
        EXPECT_FALSE(liste.Logo(0)->FichierValide);
        EXPECT_FALSE(liste.Logo(1)->FichierValide);
    }
    int32_t nonValides = 0;
    EXPECT_EQ(liste.VerifierFichierImage(document, nonValides), 0);
    EXPECT_EQ(nonValides, 2);
    const TImagesDocument images(document);
    const TCustomLogo relu(LigneLogo("Absent.bmp"));
    EXPECT_TRUE(relu.FichierValide);
}

// A damaged document may name a picture with a path of megabytes: the
// journal quotes its start, as it would a long field.
TEST_F(Logo, UnCheminEnormeEstCiteEnPartieDansLeJournal)
{
    ListeProprietaire<TListCustomLogo> liste;
    const std::string chemin = "C:\\" + std::string(9'000, 'x') + ".jpg";
    liste.Add(new TCustomLogo(LigneLogo(chemin)));
    journal.Lignes.clear();
    EXPECT_EQ(liste.VerifierFichierImage(Chemin("doc/carte.pv5")), 1);
    EXPECT_EQ(journal.Lignes, (std::vector<Ligne_>{
                                  {"Fichier absent: ", CouleurJournalRouge, 0},
                                  {chemin.substr(0, 100) + "\u2026", CouleurJournalNoir, 0},
                              }));
    EXPECT_EQ(liste.Logo(0)->Fichier, chemin);
}

TEST_F(Logo, CopiesOwnTheirPictureAndMoveOnlyTheirPlacement)
{
    Ecrire("logo.bmp", FaireBmp(40, 20, 24, false));
    TCustomLogo source(LigneLogo(Chemin("logo.bmp")));
    const uint32_t pixel = source.Gra->Image().Pixel(0, 0);
    std::unique_ptr<TAncetre> d(source.Dupliquer());
    auto& copie = dynamic_cast<TCustomLogo&>(*d);
    EXPECT_EQ(copie.EcrireFichier(), source.EcrireFichier());
    EXPECT_TRUE(copie.FichierValide);
    ASSERT_TRUE(copie.Gra);
    EXPECT_NE(copie.Gra.get(), source.Gra.get());
    // The pixels never change, so the copy shares them; it keeps them when
    // the source lets its picture go.
    EXPECT_EQ(copie.Gra->Pixels, source.Gra->Pixels);
    source.Gra.reset();
    EXPECT_EQ(copie.Gra->Width(), 40);
    EXPECT_EQ(copie.Gra->Image().Pixel(0, 0), pixel);

    TCustomLogo sansImage;
    copie.Assign(sansImage);
    EXPECT_FALSE(copie.Gra);
    EXPECT_FALSE(copie.FichierValide);
    EXPECT_THROW(copie.Assign(TPointObjet()), platform::EInvalidCast);

    source.Tourner({0, 0}, 90);
    source.Miroir({0, 0}, true);
    source.Agrandir(true);
    EXPECT_EQ(source.Pos, TPoint(-400, 200));
    EXPECT_EQ(source.L, 2000);
    EXPECT_EQ(source.H, 1000);
    EXPECT_TRUE(source.DansRectangle({-400, 0}, {0, 200}));

    source.L = 2000;
    source.H = 1000;
    EXPECT_EQ(source.TexteInfo(), Chemin("logo.bmp") + ", valide=vrai, l=20mm, h=10mm, prop=O(2)");
    sansImage.Fichier = "x.bmp";
    sansImage.Prop_Ori = 1.3333;
    EXPECT_EQ(sansImage.TexteInfo(), "x.bmp, valide=faux, l=0mm, h=0mm, prop=N(1.333)");
}

TEST_F(Logo, LogosOfOneDocumentShareEachPictureWithinABudget)
{
    Ecrire("a.bmp", FaireBmp(40, 20, 24, false));   // 800 pixels
    Ecrire("b.jpg", FaireJpeg(200, 100, CouleurJpegTest)); // 20,000 pixels
    Ecrire("c.bmp", FaireBmp(30, 20, 24, false));   // 600 pixels
    {
        TImagesDocument images(Chemin("document.pv5"), 2000);
        std::vector<std::unique_ptr<TCustomLogo>> logos;
        for (int i = 0; i < 9; ++i) logos.push_back(std::make_unique<TCustomLogo>(LigneLogo(Chemin("a.bmp"))));
        for (const auto& l : logos) {
            ASSERT_TRUE(l->FichierValide);
            EXPECT_EQ(l->Gra->Pixels, logos[0]->Gra->Pixels); // one decoded picture
        }
        // Beyond what the document's budget holds, a picture is still
        // read, smaller: never refused for its size.
        const TCustomLogo plus(LigneLogo(Chemin("b.jpg")));
        const TCustomLogo encore(LigneLogo(Chemin("b.jpg")));
        ASSERT_TRUE(plus.FichierValide);
        EXPECT_EQ(plus.Gra->Pixels, encore.Gra->Pixels);
        EXPECT_LE(plus.Gra->Image().Pixels.size(), size_t(PixelsImageMin));
        EXPECT_EQ(plus.Gra->Width(), 200);
        EXPECT_EQ(plus.Gra->Height(), 100);
        EXPECT_DOUBLE_EQ(plus.Prop_Ori, 2.0);
        const TCustomLogo petit(LigneLogo(Chemin("c.bmp")));
        EXPECT_TRUE(petit.FichierValide);
        EXPECT_TRUE(journal.Lignes.empty());
    }
    // Outside a document's read, each logo decodes its own picture.
    const TCustomLogo un(LigneLogo(Chemin("b.jpg")));
    const TCustomLogo deux(LigneLogo(Chemin("b.jpg")));
    EXPECT_TRUE(un.FichierValide);
    EXPECT_EQ(un.Gra->Image().Largeur, 200);
    EXPECT_NE(un.Gra->Pixels, deux.Gra->Pixels);
}

// A good picture that cannot be shown (here a JPEG over the sides libjpeg
// takes) is reported as too large, never as an invalid file, when it is
// read and by the check after reading; a damaged file keeps its message.
TEST_F(Logo, APictureTooLargeToBeShownIsReportedAsSuch)
{
    std::string enorme = FaireJpeg(16, 16, CouleurJpegTest);
    // The frame header (SOF0): length, precision, then height and width.
    const size_t sof = enorme.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    enorme[sof + 5] = enorme[sof + 6] = enorme[sof + 7] = enorme[sof + 8] = '\xFF';
    Ecrire("enorme.jpg", enorme);
    const std::string bonne = FaireJpeg(16, 16, CouleurJpegTest);
    Ecrire("abimee.jpg", bonne.substr(0, bonne.size() / 2));
    ListeProprietaire<TListCustomLogo> liste;
    {
        TImagesDocument images(Chemin("document.pv5"));
        liste.Add(new TCustomLogo(LigneLogo("enorme.jpg")));
        liste.Add(new TCustomLogo(LigneLogo("abimee.jpg")));
    }
    const Ligne_ tropGrande{"enorme.jpg: Image trop grande pour être affichée", CouleurJournalRouge, fsBold};
    const Ligne_ abimee{"abimee.jpg: Fichier image non valide", CouleurJournalRouge, fsBold};
    EXPECT_EQ(journal.Lignes, (std::vector<Ligne_>{tropGrande, abimee}));
    EXPECT_FALSE(liste.Logo(0)->FichierValide);
    EXPECT_TRUE(liste.Logo(0)->TropGrande);
    EXPECT_FALSE(liste.Logo(1)->TropGrande);
    journal.Lignes.clear();
    int32_t nonValides = 0;
    EXPECT_EQ(liste.VerifierFichierImage(Chemin("document.pv5"), nonValides), 0);
    EXPECT_EQ(nonValides, 2);
    EXPECT_EQ(journal.Lignes, (std::vector<Ligne_>{tropGrande, abimee}));
}

// However a document names a picture (relative to its own folder, from a
// drive and re-linked by the check after reading, absolute, through a link),
// it is decoded once for the document and counts once in its budget; a
// damaged picture is refused with the journal's line wherever its logo
// stands, and the check after reading names it again (the journal is
// cleared before it). A copy of a logo keeps its document's pictures.
TEST_F(Logo, EveryNameOfAPictureGoesThroughTheDocumentsPicturesAndBudget)
{
    Ecrire("grande.bmp", FaireBmp(40, 20, 24, false)); // 800 pixels
    const std::string jpeg = FaireJpeg(200, 100, CouleurJpegTest);
    Ecrire("trop.jpg", jpeg.substr(0, jpeg.size() - 40)); // cut short
    // The program runs in a folder beside the document's, holding namesakes.
    Ecrire("ici/grande.bmp", FaireBmp(8, 4, 24, false));
    Ecrire("ici/trop.jpg", FaireJpeg(8, 4, CouleurJpegTest));
    fs::create_symlink(dossier / "grande.bmp", dossier / "lien.bmp");
    const fs::path avant = fs::current_path();
    const std::vector<std::string> noms = {"C:\\ailleurs\\grande.bmp", "grande.bmp", Chemin("grande.bmp"),
                                           "lien.bmp", Chemin("ici/../grande.bmp"), "trop.jpg", Chemin("trop.jpg")};
    std::vector<std::unique_ptr<TCustomLogo>> logos;
    TListCustomLogo liste;
    {
        fs::current_path(dossier / "ici");
        TImagesDocument images(Chemin("document.pv5"), 2000);
        for (int tour = 0; tour < 20; ++tour)
            for (const std::string& nom : noms) {
                logos.push_back(std::make_unique<TCustomLogo>(LigneLogo(nom)));
                liste.Add(logos.back().get());
            }
        fs::current_path(avant);
    }
    EXPECT_FALSE(logos[0]->FichierValide); // a Windows drive is no folder here
    EXPECT_TRUE(logos[1]->FichierValide);
    EXPECT_EQ(logos[1]->Fichier, "grande.bmp"); // the stored name is kept
    journal.Lignes.clear();
    int32_t nonValides = 0;
    EXPECT_EQ(liste.VerifierFichierImage(Chemin("document.pv5"), nonValides), 0);
    const auto& pixels = logos[1]->Gra->Pixels;
    ASSERT_TRUE(pixels);
    EXPECT_EQ(logos[1]->Gra->Width(), 40); // not the namesake where the program runs
    size_t refus = 0;
    for (size_t i = 0; i < logos.size(); ++i) {
        const bool trop = i % noms.size() >= 5;
        EXPECT_EQ(logos[i]->FichierValide, !trop) << logos[i]->Fichier;
        if (!trop) {
            EXPECT_EQ(logos[i]->Gra->Pixels, pixels) << logos[i]->Fichier;
        }
        refus += trop;
    }
    EXPECT_EQ(nonValides, int32_t(refus));
    EXPECT_EQ(pixels.use_count(), long(logos.size() - refus)); // the logos alone hold it
    // Each refused logo is named by the check, in the list's order, under
    // the name its document gives it.
    std::vector<std::string> nommes;
    for (const Ligne_& l : journal.Lignes)
        if (l.Texte.ends_with(": Fichier image non valide")) {
            EXPECT_EQ(l.Couleur, CouleurJournalRouge);
            EXPECT_EQ(l.Style, fsBold);
            nommes.push_back(l.Texte);
        }
    std::vector<std::string> attendus;
    for (int tour = 0; tour < 20; ++tour)
        for (const std::string& nom : {std::string("trop.jpg"), Chemin("trop.jpg")})
            attendus.push_back(nom + ": Fichier image non valide");
    EXPECT_EQ(nommes, attendus);

    // A copy loading its picture again finds it shared, and a picture
    // refused is refused to it too, wherever the program runs then.
    fs::current_path(dossier / "ici");
    std::unique_ptr<TAncetre> copie(logos[1]->Dupliquer());
    auto& c = dynamic_cast<TCustomLogo&>(*copie);
    c.ChargerFichier();
    fs::current_path(avant);
    EXPECT_EQ(c.Gra->Pixels, pixels);
    c.Fichier = Chemin("trop.jpg");
    c.ChargerFichier();
    EXPECT_FALSE(c.FichierValide);
}

// A relative picture name is the document's own: a namesake in the folder
// the program runs in is never shown, whether the document's folder holds
// the picture or not; each document decodes the picture of its own folder.
TEST_F(Logo, ARelativePictureIsTheDocumentsOwnNeverTheWorkingFoldersNamesake)
{
    Ecrire("doc/x.jpg", FaireJpeg(200, 100, CouleurJpegTest));
    Ecrire("autre/x.jpg", FaireJpeg(60, 30, CouleurJpegTest));
    Ecrire("ici/x.jpg", FaireJpeg(16, 16, CouleurJpegTest));
    Ecrire("ici/seul.jpg", FaireJpeg(16, 16, CouleurJpegTest));
    const fs::path avant = fs::current_path();
    fs::current_path(dossier / "ici");
    struct Lu {
        std::string document;
        std::string nom;
        int32_t largeur; // 0: no picture
    };
    const Lu cas[] = {
        {Chemin("doc/carte.pv5"), "x.jpg", 200},
        {Chemin("doc/carte.pv5"), "./x.jpg", 200},
        {Chemin("doc/carte.pv5"), "seul.jpg", 0},
        {Chemin("autre/carte.pv5"), "x.jpg", 60},
        // A document named relative to the folder the program runs in has
        // that folder for its own.
        {"carte.pv5", "x.jpg", 16},
    };
    for (const Lu& c : cas) {
        journal.Lignes.clear();
        ListeProprietaire<TListCustomLogo> liste;
        {
            TImagesDocument images(c.document);
            liste.Add(new TCustomLogo(LigneLogo(c.nom)));
            liste.Add(new TCustomLogo(LigneLogo(ExtractFilePath(c.document) + "x.jpg")));
        }
        const TCustomLogo& l = *liste.Logo(0);
        EXPECT_EQ(liste.VerifierFichierImage(c.document), c.largeur ? 0 : 1) << c.document << " " << c.nom;
        ASSERT_EQ(l.FichierValide, c.largeur != 0) << c.document << " " << c.nom;
        EXPECT_EQ(l.Fichier, c.nom);
        if (!c.largeur) {
            EXPECT_EQ(journal.Lignes, (std::vector<Ligne_>{{"Fichier absent: ", CouleurJournalRouge, 0},
                                                           {"seul.jpg", CouleurJournalNoir, 0}}));
            continue;
        }
        EXPECT_EQ(l.Gra->Width(), c.largeur) << c.document << " " << c.nom;
        // One picture for the relative and the full name of one file.
        EXPECT_EQ(l.Gra->Pixels, liste.Logo(1)->Gra->Pixels) << c.document << " " << c.nom;
        EXPECT_TRUE(journal.Lignes.empty());
    }
    // A logo of no document has no folder to take a relative name from.
    const TCustomLogo sansDocument(LigneLogo("x.jpg"));
    EXPECT_FALSE(sansDocument.FichierValide);
    EXPECT_TRUE(CheminImageDocument("x.jpg", "").empty());
    EXPECT_EQ(CheminImageDocument("\\Images\\x.jpg", Chemin("doc/carte.pv5")), "\\Images\\x.jpg");
    // A Windows drive is looked for nowhere, not even under a folder "C:"
    // where the program runs: the check finds its file beside the document.
    fs::create_directories(dossier / "ici/C:/Images");
    fs::copy_file(dossier / "ici/x.jpg", dossier / "ici/C:/Images/x.jpg");
    EXPECT_TRUE(CheminImageDocument("C:\\Images\\x.jpg", Chemin("doc/carte.pv5")).empty());
    ListeProprietaire<TListCustomLogo> windows;
    {
        TImagesDocument images(Chemin("doc/carte.pv5"));
        windows.Add(new TCustomLogo(LigneLogo("C:\\Images\\x.jpg")));
    }
    EXPECT_FALSE(windows.Logo(0)->FichierValide);
    EXPECT_EQ(windows.VerifierFichierImage(Chemin("doc/carte.pv5")), 0);
    EXPECT_EQ(windows.Logo(0)->Fichier, Chemin("doc/x.jpg"));
    EXPECT_EQ(windows.Logo(0)->Gra->Width(), 200);
    fs::current_path(avant);
}

// A picture larger than a screen shows of it (here 4200 x 4100, 17 million
// pixels) is decoded once, smaller, and shared by the logos of the
// document, which keep their size and the file's proportions; a new logo is
// sized after the file's pixels. Drawn larger, it is decoded again at the
// scale its drawing needs: the screen keeps that copy, a print's larger
// one is let go once drawn.
TEST_F(Logo, ALargeJpegIsDecodedOnceSmallerAndAgainForALargerDrawing)
{
    Ecrire("grande.jpg", FaireJpeg(4200, 4100, CouleurJpegTest));
    TImagesDocument images(Chemin("document.pv5"));
    std::vector<std::unique_ptr<TCustomLogo>> logos;
    for (int i = 0; i < 9; ++i) logos.push_back(std::make_unique<TCustomLogo>(LigneLogo(Chemin("grande.jpg"))));
    for (const auto& l : logos) {
        ASSERT_TRUE(l->FichierValide);
        EXPECT_EQ(l->Gra->Pixels, logos[0]->Gra->Pixels);
        EXPECT_EQ(l->L, 2000);
        EXPECT_EQ(l->H, 1000);
        EXPECT_DOUBLE_EQ(l->Prop_Ori, 4200.0 / 4100.0);
    }
    const platform::TImage& lue = logos[0]->Gra->Image();
    EXPECT_LE(int64_t{lue.Largeur} * lue.Hauteur, PixelsImageLue);
    EXPECT_GT(int64_t{lue.Largeur} * lue.Hauteur, PixelsImageLue * 9 / 10);
    EXPECT_NEAR(double(lue.Largeur) / lue.Hauteur, 4200.0 / 4100.0, 0.01);
    logos[0]->InitTaille();
    EXPECT_EQ(logos[0]->L, 42000);
    EXPECT_EQ(logos[0]->H, 41000);
    EXPECT_TRUE(journal.Lignes.empty());

    const TGraphique& g = *logos[1]->Gra;
    EXPECT_EQ(g.PourTaille(1000, 900), g.Pixels);
    EXPECT_EQ(g.PourTaille(-1000, 900), g.Pixels);
    const auto moitie = g.PourTaille(2000, 1900);
    ASSERT_TRUE(moitie);
    EXPECT_EQ(moitie->Largeur, 2100);
    EXPECT_EQ(moitie->Hauteur, 2050);
    EXPECT_EQ(g.PourTaille(2100, 1000), moitie); // kept
    const auto entiere = g.PourTaille(5000, 4100, platform::PixelsImageMax);
    ASSERT_TRUE(entiere);
    EXPECT_EQ(entiere->Largeur, 4200);
    EXPECT_EQ(entiere->Hauteur, 4100);
    EXPECT_EQ(entiere->LargeurFichier, 0);
    EXPECT_NE(g.PourTaille(5000, 4100, platform::PixelsImageMax), entiere); // let go
    // Within the screen's bound, the largest copy is shrunk to it.
    const auto ecran = g.PourTaille(5000, 4100);
    EXPECT_LE(int64_t{ecran->Largeur} * ecran->Hauteur, PixelsCopieEcran);
    EXPECT_GT(ecran->Largeur, 4000);
    // Gone from the disk, the picture is drawn as it was read.
    fs::remove(dossier / "grande.jpg");
    EXPECT_EQ(g.PourTaille(4200, 4100, platform::PixelsImageMax), g.Pixels);
}

TEST_F(Logo, APictureNamingADeviceOrAPipeIsNoPicture)
{
    const std::string tube = Chemin("tube.jpg");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    for (const std::string& f : {tube, std::string("/dev/zero")}) {
        const TCustomLogo l(LigneLogo(f));
        EXPECT_FALSE(l.FichierValide) << f;
    }
    EXPECT_TRUE(FichierImageExistant(tube).empty());
}

// The name a file written elsewhere gives a picture of its document still
// names that picture from there, or its place when the picture is missing
// (never a namesake beside the file written): relative where the two share a
// folder below the root (through the real places of linked folders), from the
// root otherwise; a name that already does, one from the root or on a drive,
// or one that Windows-1252 cannot hold, is kept.
TEST_F(Logo, ANameWrittenElsewhereStillNamesItsPicture)
{
    Ecrire("A/logo.bmp", FaireBmp(4, 4, 24, false));
    Ecrire("B/absent.bmp", FaireBmp(4, 4, 24, false)); // a namesake of a missing picture
    Ecrire("A/img/logo.bmp", FaireBmp(4, 4, 24, false));
    Ecrire("A/\xCE\xA9/logo.bmp", FaireBmp(4, 4, 24, false)); // "Ω"
    Ecrire("commun/x.bmp", FaireBmp(4, 4, 24, false));
    Ecrire("reel/logo.bmp", FaireBmp(4, 4, 24, false));
    fs::create_directories(dossier / "x/y/B2");
    fs::create_directory_symlink(dossier / "reel", dossier / "A/lien");
    fs::create_directory_symlink(dossier / "x/y/B2", dossier / "lienB");
    const std::string origine = Chemin("A/doc.pv5");
    struct Cas {
        std::string nom, fichier, attendu;
        bool garde = false; // kept as it stands, naming nothing from there
    };
    std::vector<Cas> cas = {
        {"logo.bmp", Chemin("A/copie.pv5"), "logo.bmp"},
        {"logo.bmp", Chemin("B/copie.pv5"), "../A/logo.bmp"},
        {"logo.bmp", Chemin("copie.pv5"), "A/logo.bmp"},
        {"logo.bmp", Chemin("A/sous/copie.pv5"), "../logo.bmp"},
        {"img\\LOGO.bmp", Chemin("B/copie.pv5"), "../A/img/logo.bmp"},
        {"../commun/x.bmp", Chemin("B/copie.pv5"), "../commun/x.bmp"},
        {"..\\commun\\X.BMP", Chemin("B/copie.pv5"), "..\\commun\\X.BMP"},
        {"lien/logo.bmp", Chemin("B/copie.pv5"), "../reel/logo.bmp"},
        {"logo.bmp", Chemin("lienB/copie.pv5"), "../../../A/logo.bmp"},
        {Chemin("A/logo.bmp"), Chemin("B/copie.pv5"), Chemin("A/logo.bmp")},
        {"C:\\Images\\logo.bmp", Chemin("B/copie.pv5"), "C:\\Images\\logo.bmp", true},
        {"\xCE\xA9/logo.bmp", Chemin("B/copie.pv5"), "\xCE\xA9/logo.bmp", true},
        // Missing pictures.
        {"absent.bmp", Chemin("B/copie.pv5"), "../A/absent.bmp"},
        {"absent.bmp", Chemin("A/sous/copie.pv5"), "../absent.bmp"},
        {"img\\absent.bmp", Chemin("B/copie.pv5"), "../A/img/absent.bmp"},
        {"manque/absent.bmp", Chemin("copie.pv5"), "A/manque/absent.bmp"},
        {"../commun/absent.bmp", Chemin("B/copie.pv5"), "../commun/absent.bmp"},
        {"lien/absent.bmp", Chemin("B/copie.pv5"), "../reel/absent.bmp"},
        {"absent.bmp", Chemin("A/copie.pv5"), "absent.bmp"},
    };
    // Sharing no folder but the root, where such a folder can be had.
    std::error_code ec;
    const fs::path ailleurs = fs::path("/dev/shm") / dossier.filename();
    if (fs::create_directories(ailleurs, ec) && !ec) {
        const std::string a = fs::canonical(Chemin("A")).string();
        cas.push_back({"logo.bmp", (ailleurs / "copie.pv5").string(), a + "/logo.bmp"});
        cas.push_back({"absent.bmp", (ailleurs / "copie.pv5").string(), a + "/absent.bmp"});
    }
    // The place a name stands for from a document, when no file is there.
    auto lieu = [](std::string chemin) {
        std::replace(chemin.begin(), chemin.end(), '\\', '/');
        return fs::weakly_canonical(chemin);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom + " -> " + c.fichier);
        // A file is saved into a folder that is there.
        fs::create_directories(fs::path(c.fichier).parent_path());
        const std::string ecrit = NomImageEcrit(c.nom, origine, c.fichier);
        EXPECT_EQ(ecrit, c.attendu);
        if (c.garde) continue;
        const std::string image = FichierImageExistant(CheminImageDocument(c.nom, origine));
        const std::string relu = FichierImageExistant(CheminImageDocument(ecrit, c.fichier));
        if (!image.empty())
            EXPECT_TRUE(!relu.empty() && fs::equivalent(relu, image)) << relu;
        else {
            EXPECT_EQ(relu, "");
            EXPECT_EQ(lieu(CheminImageDocument(ecrit, c.fichier)), lieu(CheminImageDocument(c.nom, origine)));
        }
    }
    fs::remove_all(ailleurs, ec);
    // Without the document it belongs to, or the file it goes to, a name is kept.
    EXPECT_EQ(NomImageEcrit("logo.bmp", "", Chemin("B/copie.pv5")), "logo.bmp");
    EXPECT_EQ(NomImageEcrit("logo.bmp", origine, ""), "logo.bmp");
}
