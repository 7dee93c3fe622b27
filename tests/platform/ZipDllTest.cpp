/*
 * Builds, updates, encrypts and prunes real archives through ZipDllExec, then reads them back with
 * the helpers of support/Unzip.h. The Arbre fixture supplies a small document tree and a parameter
 * block whose callback records what the library reports and can stop it. ZipDllExec returns the
 * number of entries handled, or 0 when it fails, is stopped or finds nothing. Several tests call
 * it repeatedly on one archive, each call starting from what the last one left.
 */
#include "platform/ZipDll.h"
#include "support/EnvironnementTemporaire.h"
#include "support/Unzip.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The tree has one file for each selection rule: a hidden one, one in a sub-folder, one with
// another extension, and one of 200000 bytes to give the progress reports something to count.
struct Arbre : essai::EnvironnementTemporaire {
    Arbre()
    {
        base = racine / "docs";
        essai::EcrireTout(base / "alim.pv5", "carte alim\r\n");
        essai::EcrireTout(base / "ampli.pv5", std::string(200000, 'x'));
        essai::EcrireTout(base / "notes.txt", "notes");
        essai::EcrireTout(base / ".cache.pv5", "caché");
        essai::EcrireTout(base / "sous/filtre.pv5", "filtre");
        archive = (racine / "a.zip").string();
    }

    // The callback captures this, so the parameters must not outlive the fixture. Relative names
    // and patterns are resolved against DossierBase. The counters belong to the fixture and are
    // not reset between two calls.
    TZipParams Params(std::vector<std::string> specs)
    {
        TZipParams p;
        p.ZipFilename = archive;
        p.Level = 9;
        p.DossierBase = base.string();
        for (auto& s : specs)
            p.FileData.push_back({s});
        p.ZCallbackFunc = [this](TZCallBackStruct& cb) {
            actions.push_back(cb.ActionCode);
            if (cb.ActionCode == ZipActionDebutFichier)
                debuts.push_back(cb.Msg);
            if (cb.ActionCode == ZipActionProgression)
                octets += cb.Size;
            // Returning -1 stops the run at the action chosen in arreterA; 0 lets it go on.
            return arreterA == cb.ActionCode ? -1 : 0;
        };
        return p;
    }

    fs::path base;
    std::string archive;
    std::vector<int32_t> actions;
    std::vector<std::string> debuts;
    int64_t octets = 0;
    int32_t arreterA = 0;
};

} // namespace

TEST(ZipDll, AjouteParNomEtParMotifAvecLesRappels)
{
    Arbre a;
    // alim.pv5 is named twice, once directly and once by the pattern, but must be stored once. The
    // third item is an absolute path, which JunkDir reduces to its file name.
    auto p = a.Params({"alim.pv5", "*.pv5", (a.base / "notes.txt").string()});
    p.JunkDir = true;
    EXPECT_EQ(ZipDllExec(p), 3) << p.Erreur;
    EXPECT_TRUE(essai::ZipValide(a.archive));
    // Each file once; a hidden file only when asked for; sub-folders not searched.
    EXPECT_EQ(essai::EntreesZip(a.archive), (std::vector<std::string>{"alim.pv5", "ampli.pv5", "notes.txt"}));
    EXPECT_EQ(essai::ContenuEntree(a.archive, "alim.pv5"), "carte alim\r\n");
    EXPECT_EQ(a.debuts, (std::vector<std::string>{"alim.pv5", "ampli.pv5", "notes.txt"}));
    ASSERT_GE(a.actions.size(), 3u);
    EXPECT_EQ(a.actions[0], ZipActionNombreFichiers);
    EXPECT_EQ(a.actions[1], ZipActionTotalOctets);
    EXPECT_EQ(a.actions.back(), ZipActionFinLot);
    // "carte alim\r\n" is 12 bytes and "notes" is 5, so the total is 200017.
    EXPECT_EQ(a.octets, 12 + 200000 + 5) << "progress adds up to the total bytes";
}

TEST(ZipDll, CheminsRelatifsRecursionEtFichiersCaches)
{
    Arbre a;
    auto p = a.Params({"*.pv5"});
    // Recursion brings in sous/filtre.pv5 and SystemFiles the hidden file, which makes four.
    // JunkDir is not set here, so the sub-folder stays in the entry name.
    p.Recurse = true;
    p.NoDirEntries = true;
    p.SystemFiles = true;
    EXPECT_EQ(ZipDllExec(p), 4) << p.Erreur;
    EXPECT_EQ(essai::EntreesZip(a.archive),
              (std::vector<std::string>{".cache.pv5", "alim.pv5", "ampli.pv5", "sous/filtre.pv5"}));
    EXPECT_TRUE(essai::ZipValide(a.archive));
}

TEST(ZipDll, MiseAJourEtRafraichissement)
{
    Arbre a;
    auto p = a.Params({"alim.pv5"});
    p.JunkDir = true;
    ASSERT_EQ(ZipDllExec(p), 1);

    // Update: an entry as new as its file is left; a new file is added.
    auto u = a.Params({"alim.pv5", "notes.txt"});
    u.JunkDir = true;
    u.Update = true;
    // Only notes.txt counts: alim.pv5 has not changed since it was stored.
    EXPECT_EQ(ZipDllExec(u), 1);
    EXPECT_EQ(essai::EntreesZip(a.archive).size(), 2u);

    // Freshen: only entries already there, and only when their file is newer.
    essai::EcrireTout(a.base / "alim.pv5", "nouvelle carte");
    // Zip entries commonly keep times in two-second steps, so a file rewritten at once could look
    // no newer than its entry. An hour ahead leaves no doubt.
    fs::last_write_time(a.base / "alim.pv5", fs::file_time_type::clock::now() + std::chrono::hours(1));
    auto f = a.Params({"alim.pv5", "ampli.pv5"});
    f.JunkDir = true;
    f.Freshen = true;
    // ampli.pv5 is on disk but not in the archive, so freshening passes over it and the count is
    // 1.
    EXPECT_EQ(ZipDllExec(f), 1);
    EXPECT_EQ(essai::EntreesZip(a.archive), (std::vector<std::string>{"alim.pv5", "notes.txt"}));
    EXPECT_EQ(essai::ContenuEntree(a.archive, "alim.pv5"), "nouvelle carte");
    EXPECT_TRUE(essai::ZipValide(a.archive));
}

TEST(ZipDll, UnArretLaisseLArchiveCommeElleEtait)
{
    Arbre a;
    auto p = a.Params({"alim.pv5"});
    p.JunkDir = true;
    ASSERT_EQ(ZipDllExec(p), 1);
    const std::string avant = essai::LireTout(a.archive);

    // Stops once at the start of a file and once while data is being written. Both times the
    // archive must stay identical byte for byte, not merely readable.
    for (int32_t action : {ZipActionDebutFichier, ZipActionProgression}) {
        Arbre& b = a;
        b.arreterA = action;
        auto q = b.Params({"ampli.pv5", "notes.txt"});
        q.JunkDir = true;
        EXPECT_EQ(ZipDllExec(q), 0) << action;
        EXPECT_EQ(essai::LireTout(a.archive), avant) << action;
    }
}

TEST(ZipDll, ChiffrementEtSuppression)
{
    Arbre a;
    auto p = a.Params({"alim.pv5", "notes.txt"});
    p.JunkDir = true;
    p.Encrypt = true;
    p.ZipPassword = "secret";
    ASSERT_EQ(ZipDllExec(p), 2) << p.Erreur;
    EXPECT_TRUE(essai::ZipValide(a.archive, "secret"));
    // The check with a wrong password shows that the entries really are encrypted.
    EXPECT_FALSE(essai::ZipValide(a.archive, "faux"));

    // For a deletion the pattern is matched against the entries of the archive. No password is
    // given: removing notes.txt does not need one, even though the entries are encrypted.
    auto d = a.Params({"*.txt"});
    d.DeleteEntries = true;
    EXPECT_EQ(ZipDllExec(d), 1);
    EXPECT_EQ(essai::EntreesZip(a.archive), (std::vector<std::string>{"alim.pv5"}));
}

TEST(ZipDll, ErreursSansDegats)
{
    Arbre a;
    // An existing file that is not an archive must be refused with a message and kept as it is,
    // never overwritten by a new archive.
    essai::EcrireTout(a.archive, "ceci n'est pas une archive");
    auto p = a.Params({"alim.pv5"});
    EXPECT_EQ(ZipDllExec(p), 0);
    EXPECT_FALSE(p.Erreur.empty());
    EXPECT_EQ(essai::LireTout(a.archive), "ceci n'est pas une archive");

    // Nothing to add: no archive appears.
    fs::remove(a.archive);
    auto q = a.Params({"absent.pv5"});
    EXPECT_EQ(ZipDllExec(q), 0);
    EXPECT_FALSE(fs::exists(a.archive));
}
