/*
 * Drives TZip on real files in a temporary directory and checks the archive's bytes, the entries
 * listed and the messages shown. The usual path is SetFilename, which opens or creates the
 * archive, then FileSpecList, AddPath and the options, then Add, which writes the files and reads
 * the directory again. Archives that cannot be opened raise ZipException, whereas an Add that is
 * refused shows a message and returns 0. Questions to the user go to the recorded box in Atelier,
 * which gives the answers a test has queued and keeps each text.
 */
#include "foundation/Zip.h"
#include "platform/ProgrammeCourant.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "support/Unzip.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::ReponseMessage;
using platform::TZCallBackStruct;

namespace {

// Sets up two small files to add and the path of an archive that does not exist yet. The
// application title is shared by the whole process, so it is read before being replaced and put
// back by the destructor; otherwise it would leak into later tests.
struct Atelier : essai::EnvironnementTemporaire {
    Atelier()
    {
        docs = racine / "docs";
        essai::EcrireTout(docs / "alim.pv5", "carte alim");
        essai::EcrireTout(docs / "ampli.pv5", "carte ampli");
        archive = (racine / "a.zip").string();
        ancienTitre = platform::TitreApplication();
        platform::DefinirTitreApplication("PLAVIREX");
    }
    ~Atelier() { platform::DefinirTitreApplication(ancienTitre); }
    fs::path docs;
    std::string archive, ancienTitre;
    essai::BoiteEnregistree boite;
};

// Takes ints because a byte such as 0xE9 does not fit a signed char and would be refused as a
// narrowing conversion inside braces.
std::string Octets(std::initializer_list<int> l)
{
    std::string s;
    for (int b : l)
        s += static_cast<char>(b);
    return s;
}

} // namespace

TEST(TZip, NouvelleArchiveVidePuisAjout)
{
    Atelier a;
    TZip zip;
    int changements = 0;
    zip.OnContentsChanged = [&] { ++changements; };
    zip.SetFilename(a.archive);
    // An empty archive is its end record alone: 4 signature bytes and 18 zeros, 22 bytes in all.
    // The record therefore starts at offset 0.
    EXPECT_EQ(essai::LireTout(a.archive), Octets({0x50, 0x4B, 0x05, 0x06}) + std::string(18, '\0'));
    EXPECT_TRUE(zip.FileList().empty());
    EXPECT_EQ(zip.EocOffset(), 0);
    EXPECT_EQ(changements, 1);

    zip.FileSpecList.Add((a.docs / "alim.pv5").string());
    zip.FileSpecList.Add((a.docs / "ampli.pv5").string());
    // AddPath is the part left out of the stored names: docs/alim.pv5 is stored as "alim.pv5".
    zip.AddPath = a.docs.string();
    std::vector<std::string> debuts;
    zip.OnZEDBeginFileEvent = [&](const std::string& n) { debuts.push_back(n); };
    EXPECT_EQ(zip.Add(), 2);
    // Add uses up the list and AddPath, so a caller must fill both again before another Add.
    EXPECT_EQ(zip.FileSpecList.Count(), 0);
    EXPECT_TRUE(zip.AddPath.empty());
    // One change for the opening and one for the whole Add, not one for each file.
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(debuts, (std::vector<std::string>{"alim.pv5", "ampli.pv5"}));
    ASSERT_EQ(zip.FileList().size(), 2u) << "the directory is read again after adding";
    EXPECT_EQ(zip.FileList()[0].Filename, "alim.pv5");
    // "carte alim" is 10 bytes long.
    EXPECT_EQ(zip.FileList()[0].cfh.UncompressedSize, 10);
    EXPECT_FALSE(zip.FileList()[0].PasswordUsed);
    EXPECT_TRUE(essai::ZipValide(a.archive));
}

TEST(TZip, RepertoireLuParNotreCode)
{
    Atelier a;
    {
        TZip zip;
        zip.SetFilename(a.archive);
        zip.AddOptions = aoRecursive | aoFolderEntries;
        // "docs" is found relative to this path. With folder entries asked for, the folder counts
        // beside its two files, which makes 3.
        zip.AddPath = a.racine.string();
        zip.FileSpecList.Add("docs");
        zip.Password = "secret";
        ASSERT_EQ(zip.Add(), 3) << zip.DerniereErreur();
    }
    // Data in front of the archive (a self-extracting stub) is allowed.
    std::string octets = essai::LireTout(a.archive);
    const std::string souche(100, 'S');
    essai::EcrireTout(a.archive, souche + octets);

    TZip zip;
    zip.SetFilename(a.archive);
    ASSERT_EQ(zip.FileList().size(), 3u);
    EXPECT_EQ(zip.FileList()[0].Filename, "docs\\") << "\"/\" read as \"\\\"";
    EXPECT_EQ(zip.FileList()[1].Filename, "docs\\alim.pv5");
    EXPECT_TRUE(zip.FileList()[1].PasswordUsed);
    EXPECT_EQ(zip.TrueSfxSize(), 100);
    // The offset counts from the start of the file, the 100 bytes in front included; 22 is the
    // size of an end record without a comment. The offsets stored in the archive were written
    // before those bytes were put in front, so the reader has to shift them by 100.
    EXPECT_EQ(zip.EocOffset(), static_cast<int64_t>(octets.size() + 100 - 22));
    EXPECT_FALSE(zip.RequiresOemAnsiConversion()) << "made on Unix";
}

TEST(TZip, CommentaireEtLimiteDeRecherche)
{
    Atelier a;
    // Writes an end record followed by its comment. The length takes two bytes, low byte first: 30
    // gives 1E 00 and 65535, the largest that fits, gives FF FF.
    auto archiveAvecCommentaire = [&](size_t longueur) {
        std::string octets = Octets({0x50, 0x4B, 0x05, 0x06}) + std::string(16, '\0');
        octets += static_cast<char>(longueur & 0xFF);
        octets += static_cast<char>(longueur >> 8);
        octets += std::string(longueur, 'c');
        essai::EcrireTout(a.archive, octets);
    };
    archiveAvecCommentaire(30);
    TZip zip;
    zip.SetFilename(a.archive);
    EXPECT_EQ(zip.ZipComment(), std::string(30, 'c'));
    EXPECT_EQ(zip.EocOffset(), 0);

    // A comment filling the last 65535 bytes puts the end record out of reach.
    archiveAvecCommentaire(65535);
    // The file is now 22 + 65535 = 65557 bytes long and its record starts at 0, which is 22 bytes
    // before the part that is searched.
    try {
        zip.SetFilename(a.archive);
        FAIL() << "no error";
    } catch (const ZipException& e) {
        EXPECT_EQ(e.Message(), "\"" + a.archive + "\"\nn'est pas un fichier ZIP valide.");
    }
}

TEST(TZip, ArchivesInvalidesEtDossierIllisible)
{
    Atelier a;
    TZip zip;
    struct Cas {
        std::string octets, message;
    };
    const std::string invalide = "\"" + a.archive + "\"\nn'est pas un fichier ZIP valide.";
    // An end record claiming entries whose directory is not there.
    std::string tronquee = Octets({0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 1, 0, 1, 0, 46, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    std::string disques = Octets({0x50, 0x4B, 0x05, 0x06, 0xE9, 0x03, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Cas cas[] = {
        {"court", invalide},
        {std::string(100, 'x'), invalide},
        {disques, invalide},
        {tronquee, "Erreur de lecture 'CentralFileHeader'!\n\"" + a.archive + "\""},
        {std::string(46, 'z') + tronquee, "Erreur de lecture 'CentralFileHeader'!\n\"" + a.archive + "\""},
    };
    // The same TZip serves for each case, so a failed opening must leave it empty and able to try
    // the next file. The last case puts 46 bytes in front of the record: there is something to
    // read where the directory should be, but it is no directory entry.
    for (const auto& c : cas) {
        essai::EcrireTout(a.archive, c.octets);
        try {
            zip.SetFilename(a.archive);
            ADD_FAILURE() << "no error for " << c.octets.size() << " bytes";
        } catch (const ZipException& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_TRUE(zip.FileList().empty());
        }
        EXPECT_EQ(essai::LireTout(a.archive), c.octets) << "an invalid archive is never rewritten";
    }
    // A new archive is created only in a folder that exists; a missing one is an error of its own,
    // not an invalid archive.
    const std::string sansDossier = (a.racine / "pas/de/dossier/x.zip").string();
    try {
        zip.SetFilename(sansDossier);
        ADD_FAILURE() << "no error";
    } catch (const ZipException& e) {
        EXPECT_EQ(e.Message(), "Impossible de lire le lecteur spécifié !\n\"" + sansDossier + "\"");
    }
}

TEST(TZip, RefusAvantDAjouter)
{
    Atelier a;
    TZip zip;
    // No archive is open yet, and this is refused before the empty list is looked at: the first
    // message is about the archive, the second about the files.
    EXPECT_EQ(zip.Add(), 0);
    zip.SetFilename(a.archive);
    EXPECT_EQ(zip.Add(), 0);
    ASSERT_EQ(a.boite.messages.size(), 2u);
    EXPECT_EQ(a.boite.messages[0].texte, "Un fichier ZIP doit être ouvert ou créé avant\n"
                                         "d'ajouter, de suppriemr ou d'extraire des fichiers.");
    EXPECT_EQ(a.boite.messages[0].titre, "PLAVIREX");
    EXPECT_EQ(a.boite.messages[1].texte, "Aucun fichier sélectionnés.");

    // One disk of a spanned archive.
    essai::EcrireTout(a.archive, Octets({0x50, 0x4B, 0x05, 0x06, 2, 0, 2, 0}) + std::string(14, '\0'));
    // Opening one disk of a set raises nothing; the refusal comes only from Add.
    zip.SetFilename(a.archive);
    zip.FileSpecList.Add((a.docs / "alim.pv5").string());
    EXPECT_EQ(zip.Add(), 0);
    EXPECT_EQ(a.boite.messages.back().texte,
              "Impossible d'ajouter, de supprimer ou d'extraire depuis un fichier ZIP multi disque...\n"
              "Copier ce fichier ZIp sur un disque dur et réessayer.");
}

TEST(TZip, ReponsesAuxRappels)
{
    Atelier a;
    TZip zip;
    // Sends one request to ZCallback and returns its result with the structure as the call left
    // it, since the answers come back in the fields of cb. A result of 0 lets the work go on and
    // -1 stops it.
    auto appel = [&](int32_t action, std::string msg = "f.pv5", int32_t erreur = 0, int64_t taille = 0) {
        TZCallBackStruct cb;
        cb.ActionCode = action;
        cb.Msg = msg;
        cb.ErrorCode = erreur;
        cb.Size = taille;
        int32_t r = zip.ZCallback(cb);
        return std::make_pair(r, cb);
    };

    // Password: an answer goes back in Msg; none gives 0.
    a.boite.saisies = {"motdepasse"};
    // The single queued answer serves this call: ErrorCode becomes 1 and Size goes down from 3 to
    // 2. The next call finds no answer, and both come back as 0.
    auto [r1, cb1] = appel(platform::ZipActionMotDePasse, "f.pv5", 0, 3);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(cb1.Msg, "motdepasse");
    EXPECT_EQ(cb1.ErrorCode, 1);
    EXPECT_EQ(cb1.Size, 2);
    EXPECT_EQ(a.boite.messages.back().texte, "Un nouveau mot de passe est necessaire pour \"f.pv5\"");
    auto [r2, cb2] = appel(platform::ZipActionMotDePasse, "f.pv5", 0, 3);
    EXPECT_EQ(cb2.ErrorCode, 0);
    EXPECT_EQ(cb2.Size, 0);

    // Overwrite, by the extract options.
    struct Cas {
        uint32_t options;
        int32_t plusAncien;
        ReponseMessage reponse;
        int64_t taille;
        const char* question;
    };
    const Cas cas[] = {
        {0, 0, ReponseMessage::Non, 1, nullptr},
        {eoUpdate, 1, ReponseMessage::Non, 1, nullptr},
        {eoFreshen, 0, ReponseMessage::Non, 0, nullptr},
        {eoAskOverwrite, 1, ReponseMessage::Oui, 1, "\"f.pv5\" est plus ancien que le fichier zippé.\nEcraser ce fichier ? ..."},
        {eoAskOverwrite, 0, ReponseMessage::Non, 0,
         "\"f.pv5\" est plus récent que le fichier zippé.\nVoulez vous vraiment écraser ce fichier ? ..."},
    };
    for (const auto& c : cas) {
        zip.ExtractOptions = c.options;
        a.boite.messages.clear();
        // Replacing the queue drops an answer left by a row that asked nothing, which would
        // otherwise be given to the next question.
        a.boite.reponses = {c.reponse};
        // Size goes in as 5, a value that is never expected back, so a callback that left it
        // untouched would fail.
        auto [r, cb] = appel(platform::ZipActionEcraser, "f.pv5", c.plusAncien, 5);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(cb.Size, c.taille) << c.options;
        if (c.question) {
            ASSERT_EQ(a.boite.messages.size(), 1u);
            EXPECT_EQ(a.boite.messages[0].texte, c.question);
        } else {
            EXPECT_TRUE(a.boite.messages.empty());
        }
    }

    // CRC error: Yes retries; Cancel stops everything, and nothing more is asked.
    a.boite.reponses = {ReponseMessage::Oui, ReponseMessage::Annuler};
    EXPECT_EQ(appel(platform::ZipActionErreurCrc).second.ErrorCode, 1);
    EXPECT_EQ(a.boite.messages.back().texte, "\"f.pv5\" semble défectueux (Erreur CRC ).\nRecommencer ? ...");
    EXPECT_EQ(appel(platform::ZipActionErreurCrc).first, -1);
    EXPECT_TRUE(zip.Cancel());
    const size_t n = a.boite.messages.size();
    // ExtractOptions is still eoAskOverwrite from the last row, so this request would normally
    // ask. After the cancel it must return -1 with no new message.
    EXPECT_EQ(appel(platform::ZipActionEcraser).first, -1);
    EXPECT_EQ(a.boite.messages.size(), n);
}

// Cancels from inside Add: Add passes the name of the second file to Texte, which calls Annuler on
// the same TZip before returning.
TEST(TZip, AnnulerPendantLAjout)
{
    Atelier a;
    struct Progression : IProgressionZip {
        TZip* zip = nullptr;
        std::vector<std::string> textes;
        bool visible = false;
        void Afficher() override { visible = true; }
        void Texte(const std::string& t) override
        {
            textes.push_back(t);
            if (t == "ampli.pv5")
                zip->Annuler(); // the cancel button
        }
        void Maximum(int64_t) override {}
        void Position(int64_t) override {}
        void Masquer() override { visible = false; }
    } progression;
    // Declared after progression and so destroyed before it: the pointer that zip holds stays
    // valid for its whole life.
    TZip zip;
    progression.zip = &zip;
    zip.Progression = &progression;
    zip.SetFilename(a.archive);
    // The bytes of the newly created archive, to compare with those left after the cancel.
    const std::string vide = essai::LireTout(a.archive);
    zip.AddPath = a.docs.string();
    zip.FileSpecList.Add("alim.pv5");
    zip.FileSpecList.Add("ampli.pv5");
    // The first file had already been announced, yet nothing counts as added: a cancelled Add
    // leaves the archive as it was, not with part of the files.
    EXPECT_EQ(zip.Add(), 0);
    EXPECT_EQ(progression.textes, (std::vector<std::string>{"Patienter ...", "alim.pv5", "ampli.pv5"}));
    // The progress window must not stay open when Add ends by a cancel.
    EXPECT_FALSE(progression.visible);
    EXPECT_EQ(essai::LireTout(a.archive), vide);
}
