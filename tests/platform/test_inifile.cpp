#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/IniFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path FichierTemp(const std::string& nom)
{
    fs::path d = fs::temp_directory_path() / ("suite_ini_" + std::to_string(::getpid()));
    fs::create_directories(d);
    fs::remove(d / nom);
    return d / nom;
}

std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Records the messages instead of showing them.
struct BoiteNotee : IBoiteMessage {
    std::vector<std::string> textes;
    BoiteNotee() { DefinirBoiteMessage(this); }
    ~BoiteNotee() override { DefinirBoiteMessage(nullptr); }
    ReponseMessage Afficher(const std::string&, const std::string& texte, IconeMessage, BoutonsMessage) override
    {
        textes.push_back(texte);
        return ReponseMessage::Ok;
    }
    bool Saisir(const std::string&, const std::string&, std::string&) override { return false; }
};

} // namespace

TEST(IniFile, ReadsWithToolkitSemantics)
{
    const fs::path p = FichierTemp("a.ini");
    {
        std::ofstream f(p, std::ios::binary);
        f << "; commentaire\r\n[Couleur]\r\nFond=255\r\nGrille = 12 \r\nFond=1\r\n"
             "[Form.Dlg100]\r\nOui=1\r\nNon=0\r\nTexte=a=b\r\nMauvais=12x\r\nReel=2.5\r\n"
             "[couleur]\r\nAutre=3\r\n";
    }
    TMemIniFile ini(p.string());
    EXPECT_EQ(ini.ReadInteger("couleur", "FOND", 0), 255); // first key of a name wins
    EXPECT_EQ(ini.ReadInteger("Couleur", "Grille", 0), 12);
    EXPECT_EQ(ini.ReadInteger("Couleur", "Autre", 0), 3); // a repeated section merges
    EXPECT_EQ(ini.ReadInteger("Couleur", "Absent", -7), -7);
    EXPECT_EQ(ini.ReadInteger("Form.Dlg100", "Mauvais", 9), 9);
    EXPECT_TRUE(ini.ReadBool("Form.Dlg100", "Oui", false));
    EXPECT_FALSE(ini.ReadBool("Form.Dlg100", "Non", true));
    EXPECT_TRUE(ini.ReadBool("Form.Dlg100", "Absent", true));
    EXPECT_EQ(ini.ReadString("Form.Dlg100", "Texte", ""), "a=b");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Form.Dlg100", "Reel", 0), 2.5);
    EXPECT_TRUE(ini.SectionExists("FORM.DLG100"));
    EXPECT_FALSE(ini.ValueExists("Form.Dlg100", "Absent"));
    TStringList cles;
    ini.ReadSection("Form.Dlg100", cles);
    EXPECT_EQ(cles.Count(), 5);
    EXPECT_EQ(cles[0], "Oui");
}

TEST(IniFile, SectionsStayFoundAfterErasingAndAdding)
{
    // Sections are found through an index by name: erasing one moves the
    // others, adding one extends it, case never matters.
    const fs::path p = FichierTemp("index.ini");
    {
        std::ofstream f(p, std::ios::binary);
        for (int i = 0; i < 50; ++i) f << "[Cle" << i << "]\r\nv=" << i << "\r\n";
    }
    TMemIniFile ini(p.string());
    EXPECT_EQ(ini.ReadInteger("CLE49", "v", -1), 49);
    ini.EraseSection("cle10");
    EXPECT_FALSE(ini.SectionExists("Cle10"));
    EXPECT_EQ(ini.ReadInteger("Cle11", "v", -1), 11);
    EXPECT_EQ(ini.ReadInteger("Cle49", "v", -1), 49);
    ini.WriteInteger("Nouvelle", "v", 7);
    ini.WriteInteger("cle10", "v", 10);
    EXPECT_EQ(ini.ReadInteger("NOUVELLE", "v", -1), 7);
    EXPECT_EQ(ini.ReadInteger("Cle10", "v", -1), 10);
    TStringList noms;
    ini.ReadSections(noms);
    ASSERT_EQ(noms.Count(), 51);
    EXPECT_EQ(noms[10], "Cle11");
    EXPECT_EQ(noms[50], "cle10");
    ini.Clear();
    EXPECT_FALSE(ini.SectionExists("Cle11"));
    ini.WriteString("Cle11", "v", "x");
    EXPECT_EQ(ini.ReadString("cle11", "v", ""), "x");
}

TEST(IniFile, MissingFileGivesDefaultsAndWriteCreatesIt)
{
    const fs::path p = FichierTemp("b.ini");
    TMemIniFile ini(p.string());
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "def");
    ini.WriteBool("Preference", "Grille", true);
    ini.WriteInteger("Preference", "Zoom", -3);
    ini.WriteString("Dossier_CAO", "Schéma", "/home/é");
    EXPECT_FALSE(fs::exists(p)); // memory file waits for UpdateFile
    ini.UpdateFile();
    EXPECT_EQ(Octets(p), "[Preference]\r\nGrille=1\r\nZoom=-3\r\n\r\n[Dossier_CAO]\r\nSchéma=/home/é\r\n\r\n");
    TMemIniFile relu(p.string());
    EXPECT_EQ(relu.ReadString("dossier_cao", "schéma", ""), "/home/é");
    relu.UpdateFile();
    EXPECT_EQ(Octets(p), "[Preference]\r\nGrille=1\r\nZoom=-3\r\n\r\n[Dossier_CAO]\r\nSchéma=/home/é\r\n\r\n");
}

TEST(IniFile, IniFileWritesAtEveryChange)
{
    const fs::path p = FichierTemp("c.ini");
    TIniFile ini(p.string());
    ini.WriteString("A", "x", "1\r\n[Pirate]");
    EXPECT_EQ(Octets(p), "[A]\r\nx=1  [Pirate]\r\n\r\n");
    ini.WriteString("B", "y", "2");
    ini.DeleteKey("A", "X");
    ini.EraseSection("b");
    EXPECT_EQ(Octets(p), "[A]\r\n\r\n");
}

TEST(IniFile, LinesEndAtCrLfOrEitherAloneAndRepeatedSectionsKeepTheirOrder)
{
    // Entries before any section are dropped; blanks, comments and empty
    // lines between line ends of every kind are skipped; a section named
    // again (in another case) goes on where it stopped, its entries in file
    // order, duplicates kept for the rewrite.
    const fs::path p = FichierTemp("fins.ini");
    {
        std::ofstream f(p, std::ios::binary);
        f << "orphelin=1\r\n\r\n[A]\ra=1\n\n  b = 2 \r\n\t\r\n# note\r; note\n[B]\rx=9\r\n[ a ]\r\nc=3\ra=4\n"
             "sans egal\r\n[a]\r\n[b]\ny=8";
    }
    TMemIniFile ini(p.string());
    TStringList valeurs;
    ini.ReadSectionValues("A", valeurs);
    EXPECT_EQ(valeurs.Lignes(), (std::vector<std::string>{"a=1", "b=2", "c=3", "a=4"}));
    EXPECT_EQ(ini.ReadInteger("a", "A", 0), 1);
    ini.ReadSectionValues("B", valeurs);
    EXPECT_EQ(valeurs.Lignes(), (std::vector<std::string>{"x=9", "y=8"}));
    TStringList noms;
    ini.ReadSections(noms);
    EXPECT_EQ(noms.Lignes(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ini.Texte(), "[A]\r\na=1\r\nb=2\r\nc=3\r\na=4\r\n\r\n[B]\r\nx=9\r\ny=8\r\n\r\n");

    // The same bytes in Windows-1252 (not UTF-8), and in UTF-8 after a byte
    // order mark.
    {
        std::ofstream f(p, std::ios::binary);
        f << "[Dossier]\rNom=\xE9t\xE9\n";
    }
    EXPECT_EQ(TMemIniFile(p.string()).ReadString("dossier", "nom", ""), "été");
    {
        std::ofstream f(p, std::ios::binary);
        f << "\xEF\xBB\xBF[Dossier]\r\nNom=été\r\n";
    }
    EXPECT_EQ(TMemIniFile(p.string()).ReadString("Dossier", "Nom", ""), "été");
}

TEST(IniFile, LongSectionsFindTheFirstKeyOfANameAndKeepEveryLine)
{
    // A section long enough to be looked up through its index of keys: the
    // first key of a name still wins in any case, empty keys and values and
    // duplicates are kept for the rewrite, and writes and deletions after a
    // look-up find what they change.
    const fs::path p = FichierTemp("longue.ini");
    std::string attendu = "[Preference]\r\n";
    {
        std::ofstream f(p, std::ios::binary);
        f << "[Preference]\r\n";
        for (int i = 0; i < 400; ++i) {
            f << "=\r\n cle" << i << " = " << i << "\r\nCLE" << i << "=autre\r\n";
            attendu += "=\r\ncle" + std::to_string(i) + "=" + std::to_string(i) + "\r\nCLE" + std::to_string(i) +
                       "=autre\r\n";
        }
        f << "[Fin]\r\nx=1\r\n";
        attendu += "\r\n[Fin]\r\nx=1\r\n\r\n";
    }
    TMemIniFile ini(p.string());
    EXPECT_EQ(ini.Texte(), attendu);
    EXPECT_EQ(ini.ReadInteger("preference", "Cle399", -1), 399);
    EXPECT_EQ(ini.ReadString("Preference", "", "d"), "");
    EXPECT_EQ(ini.ReadString("Preference", "cle400", "d"), "d");
    TStringList cles;
    ini.ReadSection("Preference", cles);
    ASSERT_EQ(cles.Count(), 1200);
    EXPECT_EQ(cles[0], "");
    EXPECT_EQ(cles[2], "CLE0");

    ini.WriteInteger("Preference", "cle7", 70);   // the first of its name changes
    ini.WriteString("Preference", "Nouvelle", "n"); // appended, found afterwards
    ini.DeleteKey("PREFERENCE", "cle5");           // the second cle5 comes forward
    EXPECT_EQ(ini.ReadInteger("Preference", "CLE7", -1), 70);
    EXPECT_EQ(ini.ReadString("Preference", "nouvelle", ""), "n");
    EXPECT_EQ(ini.ReadString("Preference", "cle5", ""), "autre");
    EXPECT_EQ(ini.ReadInteger("Preference", "cle399", -1), 399);
    ini.ReadSectionValues("Preference", cles);
    ASSERT_EQ(cles.Count(), 1200);
    EXPECT_EQ(cles[21], "cle7=70");
    EXPECT_EQ(cles[16], "CLE5=autre");
    EXPECT_EQ(cles[1199], "Nouvelle=n");
    EXPECT_EQ(ini.ReadInteger("Fin", "x", 0), 1);

    // A copy reads and writes on its own.
    TMemIniFile copie = ini;
    copie.WriteString("Preference", "cle7", "copie");
    EXPECT_EQ(ini.ReadInteger("Preference", "cle7", -1), 70);
    EXPECT_EQ(copie.ReadString("Preference", "cle7", ""), "copie");
}

TEST(IniFile, AFileTooLargeToReadIsNeverWrittenOver)
{
    // Past the limit the file reads as empty; writing the few entries set
    // since would lose all the rest. The user is told once, naming the file,
    // by whichever reader comes first: its settings are not silently lost.
    TMemIniFile::OublierLectures();
    BoiteNotee boite;
    const fs::path p = FichierTemp("grand.ini");
    {
        std::ofstream f(p, std::ios::binary);
        f << "[Preference]\r\nhint=1\r\n";
        f << std::string(TailleListeMax, ';');
    }
    const auto taille = fs::file_size(p);
    for (bool memoire : {true, false}) {
        if (memoire) {
            TMemIniFile ini(p.string());
            EXPECT_TRUE(ini.ReadBool("Preference", "hint", true));
            EXPECT_FALSE(ini.ValueExists("Preference", "hint"));
            ini.WriteInteger("Form.Dlg100", "CB1", 1);
            EXPECT_NO_THROW(ini.UpdateFile());
        } else {
            TIniFile ini(p.string());
            EXPECT_NO_THROW(ini.WriteInteger("Form.Dlg100", "CB1", 1));
        }
        EXPECT_EQ(fs::file_size(p), taille);
    }
    ASSERT_EQ(boite.textes.size(), 1u);
    EXPECT_EQ(boite.textes[0], "Le fichier de réglages " + CiterChamp(p.string()) +
                                   " dépasse la taille permise (16 Mio) : ses réglages sont ignorés et il "
                                   "n'est pas réécrit.");
    // Nor is a file written past the limit, where its reader would stop.
    {
        const fs::path q = FichierTemp("limite.ini");
        {
            std::ofstream f(q, std::ios::binary);
            f << "[Preference]\r\nx=" << std::string(TailleListeMax - 26, 'a') << "\r\nhint=1\r\n";
        }
        TMemIniFile ini(q.string());
        EXPECT_TRUE(ini.ValueExists("Preference", "hint"));
        ini.WriteString("Form.Dlg100", "CB1", "1");
        EXPECT_NO_THROW(ini.UpdateFile());
        EXPECT_EQ(fs::file_size(q), TailleListeMax);
        ASSERT_EQ(boite.textes.size(), 2u);
        EXPECT_EQ(boite.textes[1], "Le fichier de réglages " + CiterChamp(q.string()) +
                                       " dépasserait la taille permise (16 Mio) : il n'est pas réécrit.");
        fs::remove(q);
    }
    // Emptied on purpose, it may replace the file.
    TMemIniFile ini(p.string());
    ini.Clear();
    ini.WriteInteger("Preference", "hint", 0);
    ini.UpdateFile();
    EXPECT_EQ(Octets(p), "[Preference]\r\nhint=0\r\n\r\n");
    fs::remove(p);
}

TEST(IniFile, AnUnchangedFileIsNotWrittenAgain)
{
    // Written again only when its text would change: a rewrite is a new
    // file taking the old one's place, so its inode tells.
    const fs::path p = FichierTemp("inchange.ini");
    const auto inode = [&] {
        struct stat st{};
        ::stat(p.c_str(), &st);
        return st.st_ino;
    };
    {
        std::ofstream f(p, std::ios::binary);
        f << "[A]\nx=1\n"; // not as a write puts it: rewritten once
    }
    auto avant = inode();
    TMemIniFile(p.string()).UpdateFile();
    EXPECT_NE(inode(), avant);
    EXPECT_EQ(Octets(p), "[A]\r\nx=1\r\n\r\n");
    avant = inode();
    struct Cas { const char* cle; const char* valeur; bool reecrit; };
    for (const Cas& c : {Cas{"x", "1", false}, Cas{"X", "1", false}, Cas{"x", "2", true}, Cas{"y", "", true}}) {
        TMemIniFile ini(p.string());
        ini.WriteString("a", c.cle, c.valeur);
        ini.UpdateFile();
        EXPECT_EQ(inode() != avant, c.reecrit) << c.cle << "=" << c.valeur;
        avant = inode();
    }
    EXPECT_EQ(Octets(p), "[A]\r\nx=2\r\ny=\r\n\r\n");
    TIniFile ini(p.string());
    ini.WriteString("A", "y", "");
    EXPECT_EQ(inode(), avant);
}

TEST(IniFile, AFileIsReadOncePerStartWhateverItsReaders)
{
    // The options file is read by the options, by each dialog's stored
    // values and by the bars: parsed at each reader, a file of a million
    // sections cost seconds per reader. Its readers share one reading until
    // the file changes on disk; the count does not grow with the readers.
    TMemIniFile::OublierLectures();
    const fs::path p = FichierTemp("partage.ini");
    const auto ecrire = [&](size_t sections) {
        std::string t;
        for (size_t i = 0; i < sections; ++i) t += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
        std::ofstream(p, std::ios::binary) << t;
    };
    for (const size_t sections : {size_t{10}, size_t{20000}}) {
        ecrire(sections);
        const uint64_t avant = TMemIniFile::NombreLectures();
        for (int lecteur = 0; lecteur < 5; ++lecteur) {
            const TMemIniFile ini(p.string());
            EXPECT_EQ(ini.ReadInteger("S" + std::to_string(sections - 1), "k", -1), int(sections - 1));
        }
        EXPECT_EQ(TMemIniFile::NombreLectures() - avant, 1u) << sections;
    }
    // A reader's change is its own until written; the others keep the file's.
    {
        TMemIniFile a(p.string());
        const TMemIniFile b(p.string());
        a.WriteString("S0", "k", "change");
        a.EraseSection("S1");
        EXPECT_EQ(b.ReadString("S0", "k", ""), "0");
        EXPECT_TRUE(b.SectionExists("S1"));
        EXPECT_EQ(TMemIniFile(p.string()).ReadString("S0", "k", ""), "0");
        // Written, what was written is what the next readers share: none
        // reads the file again.
        const uint64_t avant = TMemIniFile::NombreLectures();
        a.UpdateFile();
        for (int lecteur = 0; lecteur < 3; ++lecteur) {
            const TMemIniFile c(p.string());
            EXPECT_EQ(c.ReadString("S0", "k", ""), "change");
            EXPECT_FALSE(c.SectionExists("S1"));
        }
        EXPECT_EQ(TMemIniFile::NombreLectures() - avant, 0u);
    }
    // Changed by another program (same size, a new time), it is read again.
    {
        const TMemIniFile avantChange(p.string());
        std::string t = Octets(p);
        t.replace(t.find("k=change"), 8, "k=autre!");
        { std::ofstream(p.string() + ".tmp", std::ios::binary) << t; }
        fs::rename(p.string() + ".tmp", p);
        EXPECT_EQ(TMemIniFile(p.string()).ReadString("S0", "k", ""), "autre!");
        EXPECT_EQ(avantChange.ReadString("S0", "k", ""), "change");
    }
    fs::remove(p);
}

namespace {
// A reader that shows where its content lies, to tell a copy from a take.
struct LecteurVu : TMemIniFile {
    using TMemIniFile::TMemIniFile;
    const void* Contenu() const { return m_c.get(); }
};
} // namespace

TEST(IniFile, ALoneWriterTakesWhatWasReadWithoutACopy)
{
    // At the exit each writer changes the options file alone: what is kept
    // for the next reader is let go rather than copied, so that a file of a
    // million sections is not held twice at the very end. With another
    // reader alive the change is made on a copy, the other keeping the file's.
    TMemIniFile::OublierLectures();
    const fs::path p = FichierTemp("seul.ini");
    std::ofstream(p, std::ios::binary) << "[S0]\nk=0\n[S1]\nk=1\n";
    {
        LecteurVu a(p.string());
        const LecteurVu b(p.string());
        const void* partage = a.Contenu();
        EXPECT_EQ(b.Contenu(), partage);
        a.WriteString("S0", "k", "a");
        EXPECT_NE(a.Contenu(), partage);
        EXPECT_EQ(b.Contenu(), partage);
        EXPECT_EQ(b.ReadString("S0", "k", ""), "0");
    }
    const uint64_t avant = TMemIniFile::NombreLectures();
    LecteurVu seul(p.string());
    EXPECT_EQ(TMemIniFile::NombreLectures(), avant) << "still kept from the first reading";
    const void* lu = seul.Contenu();
    seul.WriteString("S1", "k", "seul");
    EXPECT_EQ(seul.Contenu(), lu) << "taken, not copied";
    EXPECT_EQ(seul.ReadString("S1", "k", ""), "seul");
    // The next reader reads the file as it is, without the unwritten change.
    EXPECT_EQ(TMemIniFile(p.string()).ReadString("S1", "k", ""), "1");
    EXPECT_EQ(TMemIniFile::NombreLectures(), avant + 1);
    // Written, what it holds is kept for the next reader (the next writer
    // of the exit), which neither reads the file again nor copies it.
    seul.UpdateFile();
    const uint64_t ecrit = TMemIniFile::NombreLectures();
    LecteurVu suivant(p.string());
    EXPECT_EQ(suivant.ReadString("S1", "k", ""), "seul");
    EXPECT_EQ(suivant.Contenu(), lu);
    EXPECT_EQ(TMemIniFile::NombreLectures(), ecrit);
    // The first writer's next change no longer touches what the others read.
    seul.WriteString("S0", "k", "encore");
    EXPECT_EQ(suivant.ReadString("S0", "k", ""), "0");
    fs::remove(p);
}

TEST(IniFile, AnUnchangedFileTooLargeOnceRewrittenIsLeftWithoutAWord)
{
    // A file of a million one-entry sections written with bare line feeds
    // fits, but would not as a write puts it (CR LF and a blank line per
    // section). Nothing changed: the exit leaves it as it is without a word
    // (a box there held the exit). A real change is refused, said once.
    TMemIniFile::OublierLectures();
    BoiteNotee boite;
    const fs::path p = FichierTemp("serre.ini");
    {
        std::string t = "[A]\nx=1\n";
        t += "[B]\ny=" + std::string(TailleListeMax - t.size() - 8, 'b') + "\n";
        std::ofstream(p, std::ios::binary) << t;
    }
    const auto taille = fs::file_size(p);
    TMemIniFile ini(p.string());
    ASSERT_EQ(ini.ReadString("A", "x", ""), "1");
    ini.WriteString("A", "x", "1");
    EXPECT_NO_THROW(ini.UpdateFile());
    EXPECT_EQ(fs::file_size(p), taille);
    EXPECT_TRUE(boite.textes.empty());
    ini.WriteString("A", "x", "2");
    ini.UpdateFile();
    ini.UpdateFile();
    TIniFile(p.string()).WriteString("A", "x", "3");
    EXPECT_EQ(fs::file_size(p), taille);
    EXPECT_EQ(boite.textes.size(), 1u);
    fs::remove(p);
}
