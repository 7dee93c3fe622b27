// The Gerber dialog driven by clicks: its tabs, the enabling rule of the
// inverted hole layer, the files it writes, a refused stroke width, the
// options it stores.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "layout/output/GerberAvance.h"
#include "layout/output/SerieFichiers.h"
#include "layout/output/widgets/Dial119.h"
#include "platform/StringList.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EchecAllocation.h"
#include "support/EnvironnementTemporaire.h"
#include "support/TailleFichierLimitee.h"

namespace fs = std::filesystem;

namespace {

// On the box's indicator: a check box or radio button across a wide column
// takes clicks on its indicator and caption only.
void Cliquer(QWidget* w)
{
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

std::string Contenu(const fs::path& p)
{
    platform::TStringList l;
    l.LoadFromFile(p.string());
    return l.Text();
}

struct Essai : ::testing::Test {
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournalEnregistreur journal;
    TJournalTemporaire installe{journal};
    TOptionDossier dossiers = OptionDossier;
    TTypon typon;
    TOptionGerber option;
    fs::path fao;

    Essai()
    {
        fao = env.racine / "fao";
        fs::create_directories(fao);
        OptionDossier.PV_RepFAO = fao.string() + "/";
        typon.NomFichier = (env.racine / "typons" / "carte.pv5").string();
        auto* c = new TComposant;
        c->Champ(1).Text = "AB";
        auto* p = new TPastille;
        p->Pos = {1000, 1000};
        p->Face = sfCuCo;
        p->FaceIdem = true;
        p->DimCu = p->DimCo = {160, 160, fRonde};
        p->DimTP = {80, 80, fRonde};
        c->LPa.Add(p);
        typon.LCom.Add(c);
        option.vector = std::string(SUITE_TEST_DATA) + "/layout/gerber_police.txt";
    }
    ~Essai() override { OptionDossier = dossiers; }
};

TEST_F(Essai, TroisOngletsCapturesEtCoucheInverseDesactiveeAussitot)
{
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), "Exporter au format Gerber");
    ASSERT_EQ(dlg.Onglets->count(), 3);
    EXPECT_EQ(dlg.Onglets->tabText(0), "Gerber (RS274X)");
    EXPECT_EQ(dlg.Onglets->tabText(1), "Gerber (RS274D)");
    EXPECT_EQ(dlg.Onglets->tabText(2), "Options");
    EXPECT_EQ(dlg.LX[0]->text().toStdString(), (fao / "carte.ge1").string());
    EXPECT_EQ(dlg.LD[4]->text().toStdString(), (fao / "carte.app").string());

    const QString sortie = QString(SUITE_BIN_DIR) + "/../sorties_tests/gerber";
    QDir().mkpath(sortie);
    for (int i = 0; i < 3; ++i) {
        dlg.Onglets->setCurrentIndex(i);
        dlg.grab().save(sortie + "/dlg119_onglet" + QString::number(i + 1) + ".png");
    }

    dlg.Onglets->setCurrentIndex(0);
    ASSERT_TRUE(dlg.CB12->isChecked());
    EXPECT_FALSE(dlg.CB13->isEnabled());
    Cliquer(dlg.CB12);
    EXPECT_TRUE(dlg.CB13->isEnabled());
    Cliquer(dlg.CB12);
    EXPECT_FALSE(dlg.CB13->isEnabled());
}

TEST_F(Essai, LesDeuxGenerationsEcriventLesFichiersDansLeDossierDeFabrication)
{
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    Cliquer(dlg.SB25);
    dlg.Onglets->setCurrentIndex(1);
    Cliquer(dlg.SB06);
    for (const char* ext : {".ge1", ".ge2", ".ge3", ".ge4", ".ge5", ".ge6", ".app"})
        EXPECT_TRUE(fs::exists(fao / (std::string("carte") + ext))) << ext;
    EXPECT_TRUE(boite.messages.empty());
}

// The files cannot be written: the warning names the file and the system's
// reason, the dialog stays open, and what was there before is left alone.
// (Tests run as root, whom folder permissions do not stop: a folder in the
// way of a file and a manufacturing "folder" that is a file stand in.)
TEST_F(Essai, DossierDeFabricationImpossibleAvertitEtGardeLesAnciensFichiers)
{
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    struct Retirer {
        ~Retirer() { DefinirMessageSink(nullptr); }
    } retirer;
    auto avertissements = [&] {
        std::vector<std::string> r;
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement) r.push_back(a.texte);
        return r;
    };
    fs::create_directories(fao / "carte.ge2" / "dedans");
    std::ofstream(fao / "carte.ge3", std::ios::binary) << "ancien\r\n";
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    Cliquer(dlg.SB25);
    auto a = avertissements();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].rfind("Impossible de créer le fichier \"" + (fao / "carte.ge2").string() + "\" : ", 0), 0u) << a[0];
    EXPECT_EQ(Contenu(fao / "carte.ge3"), "ancien\r\n");
    EXPECT_TRUE(dlg.isVisible());

    sink.appels.clear();
    const fs::path fichier = env.racine / "pas_un_dossier";
    std::ofstream(fichier, std::ios::binary) << "x";
    OptionDossier.PV_RepFAO = fichier.string() + "/";
    TDlg119 autre(typon, {0, 0}, option);
    autre.FormShow();
    autre.SB06->click();
    a = avertissements();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].rfind("Impossible de créer le fichier \"" + fichier.string() + "/carte.ge1\" : ", 0), 0u) << a[0];
    EXPECT_EQ(essai::LireTout(fichier), "x");
}

// A font file with a malformed number stops either generation before any
// file is written; the warning names the font file and its line.
TEST_F(Essai, PoliceMalFormeeArreteLaGenerationAvantToutFichier)
{
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    struct Retirer {
        ~Retirer() { DefinirMessageSink(nullptr); }
    } retirer;
    option.vector = (env.racine / "police.txt").string();
    std::ofstream(option.vector, std::ios::binary) << "\xA4#Taille\xA4\r\nA\xB7" "1x\xB7\r\n\xA4#FIN\xA4\r\n";
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.FormShow();
    dlg.SB25->click();
    dlg.SB06->click();
    ASSERT_EQ(sink.appels.size(), 2u);
    for (const auto& a : sink.appels)
        EXPECT_NE(a.texte.find("Fichier " + option.vector + ", ligne 2"), std::string::npos) << a.texte;
    EXPECT_TRUE(fs::is_empty(fao));
}

// Memory running out in a thread that formats the components: the click
// does not end the program; the warning says why in French and that the
// set was not written, the older files stay byte for byte, and the dialog
// stays open.
TEST_F(Essai, MemoireEpuiseeDansUnFilDeLaGenerationDiteEtAnciensFichiersGardes)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    TMessageSinkEnregistreur sink;
    DefinirMessageSink(&sink);
    ImposerFilsComposants(2);
    struct Retirer {
        ~Retirer()
        {
            echec_allocation::Desarmer();
            ImposerFilsComposants(-1);
            DefinirMessageSink(nullptr);
        }
    } retirer;
    for (int i = 0; i < 80; ++i) {
        auto* c = new TComposant;
        c->Champ(1).Text = "R" + std::to_string(i);
        auto* p = new TPastille;
        p->Pos = {1000 + i * 300, 2000};
        p->Face = sfCuCo;
        p->DimCu = p->DimCo = {160, 160, fRonde};
        p->DimTP = {80, 80, fRonde};
        c->LPa.Add(p);
        typon.LCom.Add(c);
    }
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const std::vector<std::string> noms{"carte.ge1", "carte.ge2", "carte.ge3", "carte.ge4", "carte.ge5", "carte.ge6"};
    bool dit = false;
    for (long k = 0; k < 40 && !dit; ++k) {
        const essai::TAnciensFichiers anciens(fao, noms);
        sink.appels.clear();
        echec_allocation::ArmerAilleurs(k);
        dlg.SB25->click();
        echec_allocation::Desarmer();
        if (sink.appels.empty()) continue;
        dit = true;
        ASSERT_EQ(sink.appels.size(), 1u);
        EXPECT_EQ(sink.appels[0].texte, "Mémoire insuffisante : l'opération a été abandonnée.\n"
                                        "Les fichiers Gerber n'ont pas été écrits : les fichiers précédents sont "
                                        "inchangés.");
        EXPECT_TRUE(anciens.Intacts());
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_TRUE(dit);
}

TEST_F(Essai, LargeurVideAvertitOKResteOuvertEtLaGenerationGardeLAncienneLargeur)
{
    bool enregistre = false;
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.EnregistrerOptions = [&] { enregistre = true; };
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.Onglets->setCurrentIndex(2);
    dlg.SN1->E->clear();
    Cliquer(dlg.BitBtn1);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_NE(boite.messages[0].texte.find("Largeur du trait"), std::string::npos) << boite.messages[0].texte;
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(enregistre);

    dlg.Onglets->setCurrentIndex(0);
    Cliquer(dlg.SB25);
    // The field's strokes use the previous width, 0.1 mm.
    EXPECT_NE(Contenu(fao / "carte.ge4").find("C,0.1*%"), std::string::npos);
}

TEST_F(Essai, OKEnregistreLesChiffresEtLesCases)
{
    bool enregistre = false;
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.EnregistrerOptions = [&] { enregistre = true; };
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.Onglets->setCurrentIndex(2);
    dlg.SNg->SetValeurI(3);
    dlg.SNd->SetValeurI(4);
    Cliquer(dlg.RBDecimal);
    Cliquer(dlg.RBPouce);
    dlg.Onglets->setCurrentIndex(0);
    Cliquer(dlg.CBX[2]);
    Cliquer(dlg.BitBtn1);
    EXPECT_TRUE(enregistre);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(option.g_formatG, 3);
    EXPECT_EQ(option.g_formatD, 4);
    EXPECT_EQ(option.g_format, 0);
    EXPECT_EQ(option.g_unite, 0);
    EXPECT_FALSE(option.gX_Creer[2]);

    // The next dialog shows them back.
    TDlg119 autre(typon, {0, 0}, option);
    autre.FormShow();
    EXPECT_EQ(autre.SNg->GetValeurI(), 3);
    EXPECT_TRUE(autre.RBDecimal->isChecked());
    EXPECT_FALSE(autre.CBX[2]->isChecked());
}

TEST_F(Essai, LesCasesRS274DSontGardeesCommeValeursDuDialogue)
{
    const std::string ini = (env.racine / "options.ini").string();
    {
        TDlg119 dlg(typon, {0, 0}, option);
        dlg.FichierIni = ini;
        dlg.FormShow();
        Cliquer(dlg.CBD[4]);
        dlg.RBRectangle->setChecked(true);
    }
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.FichierIni = ini;
    dlg.FormShow();
    EXPECT_FALSE(dlg.CBD[4]->isChecked());
    EXPECT_TRUE(dlg.RBRectangle->isChecked());
    EXPECT_EQ(dlg.Parametres().D.ConversionArrondi, 1);
}

} // namespace

namespace {

// The same lines with other line ends (the shipped font's are CR LF).
std::string FinsDeLigne(std::string texte, const std::string& fin)
{
    for (size_t i = 0; (i = texte.find("\r\n", i)) != std::string::npos; i += fin.size()) texte.replace(i, 2, fin);
    return texte;
}

// The font shipped beside the program reaches the manufacturing folder the
// first time the dialog opens, and a user's own copy there is never replaced.
TEST_F(Essai, LaPoliceLivreeEstCopieeDansLeDossierDeFabricationSiElleYManque)
{
    option.vector = (fao / "vectorisation.txt").string();
    {
        TDlg119 dlg(typon, {0, 0}, option);
        dlg.FormShow();
    }
    ASSERT_TRUE(fs::exists(option.vector));
    EXPECT_EQ(Contenu(option.vector), Contenu(fs::path(SUITE_BIN_DIR) / "vectorisation.txt"));

    // A user's copy that ends with its closing line is kept, whether it
    // reads or not (the export names his faulty line): only a copy cut short
    // is the program's to replace. A whole copy whose editor left out the end
    // of its closing line (or its LF), or added empty lines after it, is his
    // too, and so is one whose lines end with LF or CR alone.
    const std::string livree = essai::LireTout(fs::path(SUITE_BIN_DIR) / "vectorisation.txt");
    ASSERT_TRUE(livree.ends_with("\xA4#FIN\xA4\r\n"));
    for (const std::string& propre :
         {std::string("\xA4#Taille\xA4\r\nA\xB7" "1x\xB7\r\n\xA4#FIN\xA4\r\n"),
          std::string("\xA4#Taille\xA4\rA\xB7" "1x\xB7\r\xA4#FIN\xA4\r"), livree.substr(0, livree.size() - 2),
          livree.substr(0, livree.size() - 1), livree + "\r\n\r\n", FinsDeLigne(livree, "\n"),
          FinsDeLigne(livree, "\r")}) {
        std::ofstream(option.vector, std::ios::binary) << propre;
        TDlg119 dlg(typon, {0, 0}, option);
        dlg.FormShow();
        EXPECT_EQ(essai::LireTout(option.vector), propre);
    }
    EXPECT_TRUE(boite.messages.empty());
}

// The shipped font's bytes, and a copy of it cut in the middle of a line
// half-way through, as a full disk left it: it does not read.
std::string PoliceLivree() { return essai::LireTout(fs::path(SUITE_BIN_DIR) / "vectorisation.txt"); }

std::string PoliceCoupee()
{
    const std::string livree = PoliceLivree();
    return livree.substr(0, livree.find('\xB7', livree.size() / 2) + 1);
}

// The same cut inside the last field of a stroke line ("…5·3·5·4" with no
// line end): it reads, short of every later glyph.
std::string PoliceCoupeeDansLeDernierChamp()
{
    const std::string livree = PoliceLivree();
    return livree.substr(0, livree.find("\xB7\r\n", livree.size() / 2));
}

// The same cut between the CR and the LF of a line: every line it holds
// reads, every later glyph is gone.
std::string PoliceCoupeeEntreCrEtLf()
{
    const std::string livree = PoliceLivree();
    return livree.substr(0, livree.find("\r\n", livree.size() / 2) + 1);
}

// The same cut right after the end of a line half-way through, in a copy
// whose lines end with fin: every line it holds reads, every later glyph is
// gone.
std::string PoliceCoupeeApresUneLigne(const std::string& fin)
{
    const std::string livree = FinsDeLigne(PoliceLivree(), fin);
    return livree.substr(0, livree.find(fin, livree.size() / 2) + fin.size());
}

// The copy is whole or absent: under a limit on the size of files that
// stops it half-way, nothing is left in the folder and a box says that the
// font could not be copied and why; the next opening copies it.
TEST_F(Essai, LaCopieDeLaPoliceEstEntiereOuAbsenteEtSonEchecEstDit)
{
    option.vector = (fao / "vectorisation.txt").string();
    ASSERT_GT(PoliceLivree().size(), 4096u);
    {
        essai::TTailleFichierLimitee limite(4096);
        TDlg119 dlg(typon, {0, 0}, option);
        dlg.FormShow();
    }
    EXPECT_TRUE(fs::is_empty(fao));
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Avertissement);
    EXPECT_EQ(boite.messages[0].texte,
              "Le fichier de vectorisation livré avec le programme n'a pas pu être copié :\nImpossible d'écrire le "
              "fichier "
                  + option.vector + " : fichier trop grand\nLes textes seront ignorés dans les fichiers Gerber.");

    boite.messages.clear();
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.FormShow();
    EXPECT_EQ(essai::LireTout(option.vector), PoliceLivree());
    EXPECT_TRUE(boite.messages.empty());
}

// A copy that an earlier copying left cut short (in a line, between the CR
// and the LF of one, right after the end of one whatever ends the lines, or
// empty) is replaced by the shipped font and the user is told; the Gerber
// files then carry the texts again, with glyphs from the lost half of the
// font.
TEST_F(Essai, UneCopieCoupeeDeLaPoliceEstRemplaceeEtCeciEstDit)
{
    option.vector = (fao / "vectorisation.txt").string();
    ASSERT_THROW(
        {
            std::ofstream(option.vector, std::ios::binary) << PoliceCoupee();
            TPoliceVectorielle().Charger(option.vector);
        },
        std::exception);
    const std::string lisibles[] = {PoliceCoupeeDansLeDernierChamp(), PoliceCoupeeEntreCrEtLf(),
                                    PoliceCoupeeApresUneLigne("\r\n"), PoliceCoupeeApresUneLigne("\n"),
                                    PoliceCoupeeApresUneLigne("\r")};
    // A text whose last letters the cut copies lack: they read, short of them.
    const std::string texte = "Az~\xC3\xA9\xC2\xB1";
    for (const std::string& coupee : lisibles) {
        std::ofstream(option.vector, std::ios::binary) << coupee;
        TPoliceVectorielle police;
        ASSERT_TRUE(police.Charger(option.vector));
        EXPECT_NE(police.Traits("A"), nullptr);
        EXPECT_EQ(police.Traits("\xC2\xB1"), nullptr);
    }
    for (const std::string& coupee :
         {PoliceCoupee(), lisibles[0], lisibles[1], lisibles[2], lisibles[3], lisibles[4],
          std::string("\xA4#Taille\xA4\r\n"), std::string("\xA4#Taille\xA4\r\nA\xB7" "1x\xB7\r\n"),
          std::string("\xA4#Taille\xA4\rA\xB7" "1x\xB7\r"), std::string()}) {
        std::ofstream(option.vector, std::ios::binary) << coupee;
        boite.messages.clear();
        TDlg119 dlg(typon, {0, 0}, option);
        dlg.FormShow();
        EXPECT_EQ(essai::LireTout(option.vector), PoliceLivree());
        ASSERT_EQ(boite.messages.size(), 1u);
        EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Information);
        EXPECT_EQ(boite.messages[0].texte, "Le fichier de vectorisation " + option.vector
                                               + " était incomplet : il a été remplacé par celui livré avec le "
                                                 "programme.");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(fao), fs::directory_iterator()), 1);
    typon.LCom.GetComposant(0)->Champ(1).Text = texte;
    TDlg119 dlg(typon, {0, 0}, option);
    dlg.FormShow();
    dlg.SB25->click();
    EXPECT_TRUE(fs::exists(fao / "carte.ge1"));
    for (const auto& l : journal.Lignes) {
        EXPECT_EQ(l.Texte.find("vectorisation"), std::string::npos) << l.Texte;
        EXPECT_EQ(l.Texte.find("non présente"), std::string::npos) << l.Texte;
    }
}

} // namespace
