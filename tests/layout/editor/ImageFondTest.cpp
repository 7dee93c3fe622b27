// The background picture dialog of a layout window: its entries, nudges and
// their repeat, loading a picture, Cancel, one dialog per window, and the
// scanner through a stand-in scanimage on PATH.
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>

#include "EditionCarte.h"
#include "layout/editor/Dial120.h"
#include "layout/editor/Scanner.h"
#include "layout/model/Declarations.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/Unit_Wait.h"
#include "support/ComparaisonImages.h"
#include "support/ImagesTest.h"

namespace {

using namespace petite;

class ImageFond : public Edition {
protected:
    ImageFond() : ancienPath(qgetenv("PATH")) {}
    ~ImageFond() override { qputenv("PATH", ancienPath); }

    std::string Bmp(const std::string& nom, int largeur, int hauteur)
    {
        const std::string chemin = (env.home / nom).string();
        std::ofstream(chemin, std::ios::binary) << images_test::FaireBmp(largeur, hauteur, 24, false);
        return chemin;
    }
    TBmpFond& Fond() { return *Doc().Div->BmpFond; }
    // A scanimage that lists one device and "scans" a 40 x 20 picture.
    void ScannerEssai()
    {
        const auto dossier = env.home / "bin";
        std::filesystem::create_directories(dossier);
        const std::string source = Bmp("scan_source.bmp", 40, 20);
        const auto script = dossier / "scanimage";
        std::ofstream(script) << "#!/bin/sh\n"
                                 "if [ \"$1\" = \"-L\" ]; then echo \"device \\`essai:0' is a Essai scanner\"; exit 0; fi\n"
                                 "for a in \"$@\"; do case \"$a\" in --output-file=*) out=\"${a#--output-file=}\";; "
                                 "esac; done\n"
                                 "cp '" + source + "' \"$out\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(dossier.string()) + ":" + ancienPath);
    }
    // A scanimage of that body (sh), alone on PATH.
    void ScannerScript(const std::string& corps)
    {
        const auto dossier = env.home / "bin";
        std::filesystem::create_directories(dossier);
        const auto script = dossier / "scanimage";
        std::ofstream(script, std::ios::trunc) << "#!/bin/sh\n" << corps << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        qputenv("PATH", QByteArray::fromStdString(dossier.string()) + ":" + ancienPath);
    }
    void SansScanner() { qputenv("PATH", QByteArray::fromStdString((env.home / "vide").string())); }
    TDlg120& Dialogue()
    {
        fenetre->Btn_BmpFond();
        TDlg120* d = fenetre->DialogueFond();
        EXPECT_NE(d, nullptr);
        d->PixelsParPouce = [] { return 96; };
        return *d;
    }
    QByteArray ancienPath;
};

TEST_F(ImageFond, EntreesEtDecalages)
{
    TChild& w = Carte();
    Fond().NomFichier = Bmp("fond.bmp", 10, 10);
    Fond().PosX = 1000;
    Fond().PosY = 2000;
    Fond().L = 3000;
    Fond().H = 4000;
    Fond().Visible = true;
    w.FichierPropre();
    TDlg120& d = Dialogue();
    // Opened, the dialog has changed nothing yet.
    EXPECT_FALSE(w.Modifie());
    EXPECT_TRUE(d.isVisible());
    EXPECT_DOUBLE_EQ(d.SN1->GetValeurR(), 10);
    EXPECT_DOUBLE_EQ(d.SN2->GetValeurR(), 20);
    EXPECT_DOUBLE_EQ(d.SN3->GetValeurR(), 30);
    EXPECT_DOUBLE_EQ(d.SN4->GetValeurR(), 40);
    EXPECT_TRUE(d.CB1->isChecked());
    EXPECT_EQ(d.Edit1->text().toStdString(), Fond().NomFichier);
    // Each nudge button: its field and its step.
    struct Cas {
        int tag;
        int32_t TBmpFond::*champ;
        int32_t pas;
    };
    const Cas cas[] = {{1, &TBmpFond::PosX, -100}, {2, &TBmpFond::PosX, -5}, {3, &TBmpFond::PosX, 5},
                       {4, &TBmpFond::PosX, 100},  {5, &TBmpFond::PosY, -100}, {8, &TBmpFond::PosY, 100},
                       {9, &TBmpFond::L, -100},    {11, &TBmpFond::L, 5},      {12, &TBmpFond::L, 100},
                       {13, &TBmpFond::H, -100},   {14, &TBmpFond::H, -5},     {16, &TBmpFond::H, 100}};
    for (const Cas& c : cas) {
        const int32_t avant = Fond().*c.champ;
        d.SB[static_cast<size_t>(c.tag)]->click();
        EXPECT_EQ(Fond().*c.champ, avant + c.pas) << c.tag;
    }
    EXPECT_TRUE(w.Modifie());
    EXPECT_DOUBLE_EQ(d.SN1->GetValeurR(), Fond().PosX / 100.0);
    // Held: the timer repeats every 100 ms, the release's click adds one step.
    EXPECT_EQ(d.Timer1->interval(), 100);
    const int32_t y = Fond().PosY;
    QTest::mousePress(d.SB[8], Qt::LeftButton);
    EXPECT_TRUE(d.Timer1->isActive());
    d.Timer1Timer();
    d.Timer1Timer();
    QTest::mouseRelease(d.SB[8], Qt::LeftButton);
    EXPECT_FALSE(d.Timer1->isActive());
    EXPECT_EQ(Fond().PosY, y + 300);
    // Never below 0: the entries always show the document's values.
    Fond().PosX = 3;
    d.SB[1]->click();
    EXPECT_EQ(Fond().PosX, 0);
    EXPECT_TRUE(boite.messages.empty());
    // Command 65 again: the same dialog comes forward.
    w.Btn_BmpFond();
    EXPECT_EQ(w.DialogueFond(), &d);
}

TEST_F(ImageFond, ChargerPuisAnnulerRestaure)
{
    TChild& w = Carte();
    const std::string avant = Fond().EcrireFichier();
    TDlg120& d = Dialogue();
    const std::string bmp = Bmp("haut96.bmp", 48, 96);
    d.ChoisirFichier = [&] { return bmp; };
    d.OnClickP();
    EXPECT_EQ(Fond().H, 2540);
    EXPECT_EQ(Fond().L, 1270);
    EXPECT_EQ(Fond().PosX, Doc().Div->Origine.X);
    EXPECT_EQ(Fond().PosY, Doc().Div->Origine.Y);
    EXPECT_DOUBLE_EQ(d.SN4->GetValeurR(), 25.4);
    d.SB[4]->click();
    d.SN3->SetValeurR(50);
    d.Apercu();
    EXPECT_EQ(Fond().L, 5000);
    QPointer<TDlg120> garde(&d);
    d.Annuler();
    EXPECT_EQ(Fond().EcrireFichier(), avant);
    EXPECT_TRUE(Fond().Bitmap.Vide());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(w.DialogueFond(), nullptr);
}

// A background picture named relative to the board is the one beside the
// board: the window shows it whatever the folder the program runs in, where
// a namesake stands; the I key and the dialog find it there, and a scan
// under that name goes there.
TEST_F(ImageFond, UneImageRelativeEstCelleDuDossierDeLaCarte)
{
    namespace fs = std::filesystem;
    fs::create_directories(env.home / "ici");
    auto uni = [](const fs::path& chemin, Qt::GlobalColor couleur) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(couleur);
        ASSERT_TRUE(image.save(QString::fromStdString(chemin.string()), "BMP"));
    };
    uni(env.home / "fond.bmp", Qt::red);
    uni(env.home / "ici/fond.bmp", Qt::blue);
    auto t = Construire();
    TBmpFond& f = *t->Div->BmpFond;
    f.NomFichier = "fond.bmp";
    f.PosX = 0;
    f.PosY = 0;
    f.L = 20000;
    f.H = 20000;
    f.Visible = true;
    const fs::path avant = fs::current_path();
    fs::current_path(env.home / "ici");
    TChild& w = Carte(std::move(t));
    EXPECT_EQ(Fond().Bitmap.Largeur, 20);
    const QImage rendu = Rendu();
    rendu.save(essai::DossierSortie("layout_editor") + "/image_fond_relative.png");
    // Off the grid's dots.
    const QColor c = rendu.pixelColor(Ecran({613, 787}));
    EXPECT_GT(c.red(), 200) << c.name().toStdString();
    EXPECT_LT(c.blue(), 60) << c.name().toStdString();
    EXPECT_TRUE(Avertissements().empty());
    Touche(Qt::Key_I);
    EXPECT_FALSE(Fond().Visible);
    Touche(Qt::Key_I);
    EXPECT_TRUE(Fond().Visible);
    // The dialog takes the name as it stands and loads its picture again.
    TDlg120& d = Dialogue();
    EXPECT_EQ(d.Edit1->text().toStdString(), "fond.bmp");
    Fond().Bitmap = {};
    d.ChargerImage();
    d.Apercu();
    EXPECT_EQ(Fond().NomFichier, "fond.bmp");
    EXPECT_EQ(Fond().Bitmap.Largeur, 20);
    ScannerEssai();
    d.Edit1->setText("scan.bmp");
    d.SBtn2Click();
    EXPECT_TRUE(fs::exists(env.home / "scan.bmp"));
    EXPECT_FALSE(fs::exists(env.home / "ici/scan.bmp"));
    EXPECT_EQ(Fond().NomFichier, "scan.bmp");
    EXPECT_EQ(Fond().Bitmap.Largeur, 40);
    d.OK();
    fs::current_path(avant);
    EXPECT_TRUE(boite.messages.empty()) << boite.messages.front().texte;
    (void)w;
}

TEST_F(ImageFond, ScannerDansLeDossierDesTypons)
{
    ScannerEssai();
    fenetre = nullptr;
    Ouvrir("Zoduv 1", 800, 600, gcNouveau);
    TDlg120& d = Dialogue();
    EXPECT_TRUE(d.SBtn1->isEnabled());
    EXPECT_TRUE(d.SBtn2->isEnabled());
    d.ChoisirSource = [](const std::vector<std::string>& s) {
        EXPECT_EQ(s, std::vector<std::string>{"essai:0"});
        return s.front();
    };
    d.SBtn1Click();
    d.Edit1->clear();
    d.SBtn2Click();
    const auto cible = env.home / "Zoduv 1.bmp";
    ASSERT_TRUE(std::filesystem::exists(cible));
    EXPECT_EQ(d.Edit1->text().toStdString(), cible.string());
    EXPECT_EQ(Fond().Bitmap.Largeur, 40);
    EXPECT_TRUE(Fond().Visible);
    // Over an existing file answered No: nothing changes.
    std::ofstream(cible, std::ios::binary | std::ios::trunc) << "autre";
    const std::string reglage = Fond().EcrireFichier();
    boite.reponses.push_back(platform::ReponseMessage::Non);
    d.SBtn2Click();
    EXPECT_EQ(essai::Lire(cible.string()), "autre");
    EXPECT_EQ(Fond().EcrireFichier(), reglage);
    EXPECT_EQ(boite.messages.back().texte, "Le fichier " + cible.string() + " existe déjà.\nEcraser ce fichier ?");
    d.OK();
}

// A scanner that fails says why: its error output in a warning, and the
// picture already in the file is not reloaded as if it were the scan.
TEST_F(ImageFond, UnScanEchoueEstSignaleAvecSaSortieDErreur)
{
    ScannerScript("echo \"scanimage: open of device essai:0 failed: Invalid argument\" >&2\nexit 1");
    TChild& w = Carte();
    const std::string ancien = Bmp("ancien.bmp", 30, 30);
    TDlg120& d = Dialogue();
    d.Edit1->setText(QString::fromStdString(ancien));
    const std::string reglage = Fond().EcrireFichier();
    boite.reponses.push_back(platform::ReponseMessage::Oui); // replace the existing file
    d.SBtn2Click();
    ASSERT_EQ(boite.messages.size(), 2u);
    EXPECT_EQ(boite.messages[1].texte,
              "La numérisation a échoué.\nscanimage: open of device essai:0 failed: Invalid argument");
    EXPECT_EQ(boite.messages[1].icone, platform::IconeMessage::Avertissement);
    EXPECT_EQ(Fond().EcrireFichier(), reglage);
    EXPECT_EQ(progression.Caption, "Numérisation en cours... (ESC pour arrêter)");
    EXPECT_FALSE(progression.Visible);
    // The list of sources says it too.
    boite.messages.clear();
    d.SBtn1Click();
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Aucun scanner trouvé\nscanimage: open of device essai:0 failed: Invalid argument");
    d.Annuler();
    (void)w;
}

// A scan that cannot take the place of its file (here a folder) says why in
// French, whatever the language of the system, and leaves no temporary file.
TEST_F(ImageFond, UnScanQuiNePeutPrendreLaPlaceDuFichierDitPourquoi)
{
    ScannerEssai();
    const auto cible = env.home / "dossier.bmp";
    std::filesystem::create_directories(cible / "dedans");
    const scanner::TResultat r = scanner::Acquerir(cible.string());
    EXPECT_FALSE(r.Reussi);
    EXPECT_EQ(r.Erreur, "Impossible d'écrire " + cible.string() + ": c'est un dossier");
    EXPECT_TRUE(std::filesystem::is_directory(cible / "dedans"));
    EXPECT_FALSE(std::filesystem::exists(cible.string() + ".tmp"));
}

// A scanner that does not answer runs under the wait window until Esc stops
// it: nothing is written, nothing reloaded, no warning.
TEST_F(ImageFond, UnScannerQuiNeRepondPasSArreteParEchap)
{
    const auto lance = env.home / "lance";
    ScannerScript("touch '" + lance.string() + "'\nexec sleep 600");
    TChild& w = Carte();
    TWait attente;
    TProgressionTemporaire installee(attente);
    TDlg120& d = Dialogue();
    d.Edit1->setText(QString::fromStdString((env.home / "scan.bmp").string()));
    const std::string reglage = Fond().EcrireFichier();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "numériser" : "sources");
        bool visible = false;
        std::string texte;
        // Esc typed in the wait window once the scanner runs.
        std::function<void()> echap = [&] {
            if (!std::filesystem::exists(lance)) {
                QTimer::singleShot(10, &attente, echap);
                return;
            }
            visible = attente.isVisible();
            texte = attente.Label1->text().toStdString();
            QTest::keyClick(&attente, Qt::Key_Escape);
        };
        QTimer::singleShot(0, &attente, echap);
        if (k == 0)
            d.SBtn2Click();
        else
            d.SBtn1Click();
        std::filesystem::remove(lance);
        EXPECT_TRUE(visible);
        EXPECT_EQ(texte, k == 0 ? "Numérisation en cours... (ESC pour arrêter)"
                                : "Recherche des scanners... (ESC pour arrêter)");
        EXPECT_FALSE(attente.isVisible());
    }
    EXPECT_FALSE(std::filesystem::exists(env.home / "scan.bmp"));
    EXPECT_EQ(Fond().EcrireFichier(), reglage);
    EXPECT_TRUE(boite.messages.empty());
    d.Annuler();
    (void)w;
}

TEST_F(ImageFond, SansScannerLesBoutonsSontInactifs)
{
    SansScanner();
    Carte();
    TDlg120& d = Dialogue();
    EXPECT_FALSE(d.SBtn1->isEnabled());
    EXPECT_FALSE(d.SBtn2->isEnabled());
}

} // namespace

// A damaged picture chosen in the dialog, or typed in its entry, is refused
// with the decoder's reason, as the check after reading names it: the board
// keeps the picture it showed under its name, the entry shows that name, and
// OK keeps both. A sound picture typed is loaded as one chosen is.
TEST_F(ImageFond, UneImageEndommageeEstRefuseeEtLaCarteGardeLaSienne)
{
    TChild& w = Carte();
    TDlg120& d = Dialogue();
    const std::string bonne = Bmp("bonne.bmp", 48, 96);
    d.ChoisirFichier = [&] { return bonne; };
    d.OnClickP();
    ASSERT_EQ(Fond().Bitmap.Largeur, 48);
    d.SN1->SetValeurR(12);
    d.Apercu();
    const std::string avant = Fond().EcrireFichier();
    const std::string abimee = (env.home / "abimee.bmp").string();
    std::string octets = images_test::FaireBmp(30, 30, 24, false);
    octets.resize(80);
    std::ofstream(abimee, std::ios::binary) << octets;
    d.ChoisirFichier = [&] { return abimee; };
    d.OnClickP();
    ASSERT_EQ(boite.messages.size(), 1u);
    const std::string& m = boite.messages[0].texte;
    EXPECT_EQ(m.rfind(abimee + ": Fichier image non valide\n", 0), 0u) << m;
    EXPECT_NE(m.find("Image bitmap non valide"), std::string::npos) << m;
    EXPECT_EQ(Fond().EcrireFichier(), avant);
    EXPECT_EQ(Fond().Bitmap.Largeur, 48);
    EXPECT_FALSE(Fond().Refusee);
    EXPECT_EQ(d.Edit1->text().toStdString(), bonne);
    // Typed, by a relative name of the board's folder: "Aperçu", then OK.
    for (QPushButton* bouton : {d.Button1, d.findChild<QPushButton*>("BitBtn1")}) {
        SCOPED_TRACE(bouton->text().toStdString());
        boite.messages.clear();
        d.Edit1->setText("abimee.bmp");
        bouton->click();
        ASSERT_EQ(boite.messages.size(), 1u);
        const std::string& t = boite.messages[0].texte;
        EXPECT_EQ(t.rfind("abimee.bmp: Fichier image non valide\n", 0), 0u) << t;
        EXPECT_NE(t.find("Image bitmap non valide"), std::string::npos) << t;
        EXPECT_EQ(Fond().EcrireFichier(), avant);
        EXPECT_EQ(Fond().Bitmap.Largeur, 48);
        EXPECT_FALSE(Fond().Refusee);
        EXPECT_EQ(d.Edit1->text().toStdString(), bonne);
    }
    // Refused on OK, the picture leaves the dialog open for another choice.
    EXPECT_TRUE(d.isVisible());
    (void)w;
}

// A board the dialog did not change is not marked: neither opening it, nor a
// picture refused on OK, which leaves the dialog open; a sound picture then
// chosen closes it and marks the board, and OK on a dialog that changed
// nothing marks nothing.
TEST_F(ImageFond, UneImageRefuseeLaisseLeDialogueOuvertEtLaCarteIntacte)
{
    TChild& w = Carte();
    ASSERT_FALSE(w.Modifie());
    TDlg120& d = Dialogue();
    EXPECT_FALSE(w.Modifie());
    const std::string avant = Fond().EcrireFichier();
    std::string octets = images_test::FaireBmp(30, 30, 24, false);
    octets.resize(80);
    std::ofstream((env.home / "abimee.bmp").string(), std::ios::binary) << octets;
    QPushButton* ok = d.findChild<QPushButton*>("BitBtn1");
    d.Edit1->setText("abimee.bmp");
    ok->click();
    ASSERT_EQ(boite.Textes().size(), 1u);
    EXPECT_EQ(boite.Textes()[0].rfind("abimee.bmp: Fichier image non valide\n", 0), 0u) << boite.Textes()[0];
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Fond().EcrireFichier(), avant);
    EXPECT_FALSE(w.Modifie());

    boite.messages.clear();
    Bmp("bonne.bmp", 48, 96);
    d.Edit1->setText("bonne.bmp");
    ok->click();
    EXPECT_TRUE(boite.messages.empty()) << boite.messages.front().texte;
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Fond().NomFichier, "bonne.bmp");
    EXPECT_TRUE(w.Modifie());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w.DialogueFond(), nullptr);

    ASSERT_TRUE(w.MenuFichierSauver());
    TDlg120& d2 = Dialogue();
    d2.findChild<QPushButton*>("BitBtn1")->click();
    EXPECT_FALSE(d2.isVisible());
    EXPECT_FALSE(w.Modifie());
    EXPECT_TRUE(boite.messages.empty()) << boite.messages.front().texte;
}

TEST_F(ImageFond, UneImageSaineSaisieEstChargee)
{
    TChild& w = Carte();
    TDlg120& d = Dialogue();
    d.ChoisirFichier = [&] { return Bmp("bonne.bmp", 48, 96); };
    d.OnClickP();
    Bmp("autre.bmp", 30, 20);
    const int32_t l = Fond().L;
    d.Edit1->setText("autre.bmp");
    d.Button1->click();
    EXPECT_TRUE(boite.messages.empty()) << boite.messages.front().texte;
    EXPECT_EQ(Fond().NomFichier, "autre.bmp");
    EXPECT_EQ(Fond().Bitmap.Largeur, 30);
    EXPECT_EQ(Fond().L, l); // the entries keep the size
    d.OK();
    (void)w;
}

// "Parcourir..." opens where the entry's relative name stands, the board's
// folder, with that name chosen: "Ouvrir" gives the board's picture, not the
// namesake in the folder the program runs in. A cancelled dialog leaves the
// board as it found it, unmodified when it was; modified when something else
// marked it meanwhile, or when a save came between and putting the picture
// back changes what was saved.
TEST_F(ImageFond, ParcourirPartDuDossierDeLaCarteEtAnnulerNeChangeRien)
{
    namespace fs = std::filesystem;
    Bmp("fond.bmp", 20, 10);
    fs::create_directories(env.home / "ici");
    Bmp("ici/fond.bmp", 30, 30);
    auto t = Construire();
    TBmpFond& f = *t->Div->BmpFond;
    f.NomFichier = "fond.bmp";
    f.L = 20000;
    f.H = 10000;
    f.Visible = true;
    const fs::path avant = fs::current_path();
    fs::current_path(env.home / "ici");
    TChild& w = Carte(std::move(t));
    ASSERT_FALSE(w.Modifie());
    const std::string reglage = Fond().EcrireFichier();
    auto annuler = [](TDlg120& d) {
        d.findChild<QPushButton*>("BitBtn2")->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    TDlg120& d = Dialogue();
    QString dossier, choisi;
    QTimer::singleShot(0, [&] {
        auto* o = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        dossier = o->directory().absolutePath();
        choisi = o->selectedFiles().value(0);
        QMetaObject::invokeMethod(o, "accept", Qt::DirectConnection);
    });
    d.SBtn3->click();
    fs::current_path(avant);
    EXPECT_EQ(dossier.toStdString(), env.home.string());
    EXPECT_EQ(choisi.toStdString(), (env.home / "fond.bmp").string());
    EXPECT_EQ(Fond().NomFichier, (env.home / "fond.bmp").string());
    EXPECT_EQ(Fond().Bitmap.Largeur, 20);
    EXPECT_TRUE(w.Modifie());
    annuler(d);
    EXPECT_EQ(Fond().EcrireFichier(), reglage);
    EXPECT_FALSE(w.Modifie());

    // Another change marked the board while the dialog was open.
    TDlg120& d2 = Dialogue();
    w.FichierSale();
    annuler(d2);
    EXPECT_TRUE(w.Modifie());
    ASSERT_TRUE(w.MenuFichierSauver());

    // A save came between: the file holds the picture browsed, which Cancel takes back.
    TDlg120& d3 = Dialogue();
    const std::string autre = Bmp("autre.bmp", 40, 40);
    d3.ChoisirFichier = [&] { return autre; };
    d3.OnClickP();
    d3.Apercu();
    ASSERT_TRUE(w.MenuFichierSauver());
    EXPECT_FALSE(w.Modifie());
    annuler(d3);
    EXPECT_EQ(Fond().EcrireFichier(), reglage);
    EXPECT_TRUE(w.Modifie());
    EXPECT_TRUE(boite.messages.empty()) << boite.messages.front().texte;
}

namespace {

// A scanned background of more pixels than a decoder gives one picture (a
// one-bit scan of 8,200 x 8,300, squares of 1,000 pixels) is sampled as it
// is read: sized after its file's pixels, kept at most PixelsFondLu pixels,
// and drawn square by square.
TEST_F(ImageFond, UnScanPlusGrandQueLaBorneDesDecodeursEstDessine)
{
    const std::string chemin = (env.home / "scan.bmp").string();
    std::ofstream(chemin, std::ios::binary) << images_test::FaireBmpDamier(8200, 8300, 1000);
    ASSERT_GT(int64_t{8200} * 8300, platform::PixelsImageMax);
    Carte();
    TDlg120& d = Dialogue();
    d.ChoisirFichier = [&] { return chemin; };
    d.OnClickP();
    ASSERT_FALSE(Fond().Refusee);
    EXPECT_EQ(Fond().H, platform::Round(8300 * 2540 / 96.0));
    EXPECT_EQ(Fond().Bitmap.LargeurNominale(), 8200);
    EXPECT_LE(int64_t{Fond().Bitmap.Largeur} * Fond().Bitmap.Hauteur, PixelsFondLu);
    d.OK();
    // A square of 10 mm a thousand pixels.
    Fond().PosX = 2540;
    Fond().PosY = 1270;
    Fond().L = 8200;
    Fond().H = 8300;
    Fond().Visible = true;
    const QImage rendu = Rendu();
    rendu.save(essai::DossierSortie("layout_editor") + "/image_fond_scan.png");
    for (int carreX = 0; carreX < 4; ++carreX)
        for (int carreY = 0; carreY < 3; ++carreY) {
            const QPoint p = Ecran({2540 + carreX * 1000 + 500, 1270 + carreY * 1000 + 500});
            ASSERT_TRUE(rendu.rect().contains(p));
            // The grid's dots are drawn over it: most of the square's middle tells.
            int sombres = 0, clairs = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const int gris = qGray(rendu.pixel(p + QPoint(dx, dy)));
                    sombres += gris < 40;
                    clairs += gris > 215;
                }
            const bool noir = images_test::DamierNoir(carreX, carreY, 1);
            EXPECT_GT(noir ? sombres : clairs, 70) << carreX << " " << carreY;
        }
}

} // namespace
