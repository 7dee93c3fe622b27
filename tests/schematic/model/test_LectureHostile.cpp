// Schematic and symbol files that are damaged or hostile: files that are no
// documents, files cut short, blocks that lost their "#FIN", memory running
// out in the middle of a read.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "OutilsSchema.h"
#include "foundation/Journal.h"
#include "layout/model/Composant.h"
#include "layout/model/Typon.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"
#include "schematic/model/Schema.h"
#include "support/EchecAllocation.h"

namespace {

// The document written again, as text.
std::string Contenu(TSchema& s, const std::string& chemin)
{
    // The writer takes its target from FileName, so the path is swapped for the write and put back
    // after it; the caller's document keeps the name it was read under.
    const std::string lu = s.FileName;
    s.FileName = chemin;
    s.EcrireFichier();
    s.FileName = lu;
    return platform::LireFichierEntier(chemin);
}

} // namespace

// Both readers get the same bytes under their own extension, and each must name the kind of
// document it expected. The schematic reader takes its path from FileName, the symbol reader as an
// argument.
TEST(LectureHostile, FichiersQuiNeSontPasDesDocumentsRefuses)
{
    DossierTemporaire dossier;
    // The picture's bytes contain nulls, so its string is built with an explicit length of 29.
    // Built from the bare literal it would stop at the first null, after 8 bytes.
    const std::pair<const char*, std::string> fichiers[] = {
        {"vide", ""},
        {"image_png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 29)},
        {"texte", "Bonjour,\r\nceci est une lettre.\r\n"},
    };
    for (const auto& [nom, octets] : fichiers) {
        SCOPED_TRACE(nom);
        const std::string dr5 = dossier / (std::string(nom) + ".dr5");
        platform::EcrireFichierAtomique(dr5, octets);
        TSchema s;
        s.FileName = dr5;
        // ADD_FAILURE is reached when the read returns normally. An exception of another type is
        // not caught here and fails the test by itself.
        try {
            s.LireFichier();
            ADD_FAILURE() << "lu";
        } catch (const platform::EFileError& e) {
            EXPECT_EQ(e.Message(), "Le fichier " + dr5 + " n'est pas un document Dravenel");
        }
        const std::string kmg = dossier / (std::string(nom) + ".kmg");
        platform::EcrireFichierAtomique(kmg, octets);
        TSymbole sym;
        try {
            sym.LireFichier(kmg);
            ADD_FAILURE() << "lu";
        } catch (const platform::EFileError& e) {
            EXPECT_EQ(e.Message(), "Le fichier " + kmg + " n'est pas un symbole Kolmerig");
        }
    }
}

// A document of each kind of the suite, under the extension of each other
// kind (a board renamed ".dr5"), read by that kind's reader into a document
// that holds one: refused with what the file is, whatever sections the two
// kinds share, the document left as it was (a schematic, read into a new
// one, left empty), the file untouched.
TEST(LectureHostile, UnDocumentDUneAutreSorteEstRefuseEnDisantCeQuIlEst)
{
    DossierTemporaire dossier;
    const std::string donnees = SUITE_TEST_DATA;
    struct Sorte {
        const char* extension;
        std::string exemple;
        // The two halves of the expected message: nom says what a file of this kind is, genre what
        // this kind's reader wanted, as in "est un typon Plavirex, pas un symbole".
        const char *nom, *genre;
        // Reads the file into the document; gives the document's text.
        std::function<void(const std::string&)> lire;
        std::function<std::vector<std::string>()> texte;
    };
    // The functions of the table capture these four by reference, so one document per kind serves
    // all the rounds and must be declared before the table that uses it.
    TTypon typon;
    TComposant composant;
    TSymbole symbole;
    TSchema schema;
    // Turns a document into lines through its own writer, so that its state before and after a
    // refused read can be compared as plain text.
    auto lignes = [](auto&& ecrire) {
        platform::TStringList l;
        ecrire(l);
        return l.Lignes();
    };
    const Sorte sortes[] = {
        {".pv5", donnees + "/layout/complet.pv5", "un typon Plavirex", "un typon",
         [&](const std::string& c) {
             typon.NomFichier = c;
             typon.LireFichier();
         },
         [&] { return lignes([&](platform::TStringList& l) { typon.Ecrire(l); }); }},
        {".cps", donnees + "/layout/complet.cps", "une empreinte Riroreraz", "une empreinte",
         [&](const std::string& c) { composant.LireFichier(c); },
         [&] { return lignes([&](platform::TStringList& l) { composant.Ecrire(l); }); }},
        {".kmg", Fixture("passif/condensateur.kmg"), "un symbole Kolmerig", "un symbole",
         [&](const std::string& c) { symbole.LireFichier(c); },
         [&] { return lignes([&](platform::TStringList& l) { symbole.Ecrire(l); }); }},
        {".dr5", Fixture("toutes_sortes.dr5"), "un sch\u00E9ma Dravenel", "un sch\u00E9ma",
         [&](const std::string& c) {
             schema.FileName = c;
             schema.LireFichier();
         },
         [&] { return std::vector<std::string>{std::to_string(schema.ListFo.Count() + schema.ListS.Count()
                                                              + schema.ListT.Count() + schema.ListLo.Count())}; }},
    };
    // Four readers against four files, less the four pairs of a kind with itself, make 12
    // refusals.
    for (const Sorte& lecteur : sortes) {
        for (const Sorte& fichier : sortes) {
            if (&lecteur == &fichier) continue;
            SCOPED_TRACE(std::string(fichier.nom) + " lu comme " + lecteur.genre);
            // The reader first loads an example of its own kind. With an empty document, the check
            // that a refusal leaves the content alone would prove nothing.
            lecteur.lire(lecteur.exemple);
            const std::vector<std::string> avant = lecteur.texte();
            // The copy bears the reader's extension, so only the content can give its real kind
            // away. The same path serves the three foreign files of a reader, hence the
            // overwriting.
            const std::string chemin = dossier / (std::string("autre") + lecteur.extension);
            std::filesystem::copy_file(fichier.exemple, chemin, std::filesystem::copy_options::overwrite_existing);
            try {
                lecteur.lire(chemin);
                ADD_FAILURE() << "lu";
            } catch (const platform::EFileError& e) {
                EXPECT_EQ(e.Message(), "Le fichier " + chemin + " est " + fichier.nom + ", pas " + lecteur.genre);
            }
            // One side is made a std::string because comparing two const char* would compare
            // addresses. For a schematic, texte gives the sum of four list counts, so "0" means
            // that these lists are empty.
            if (lecteur.extension == std::string(".dr5"))
                EXPECT_EQ(lecteur.texte(), std::vector<std::string>{"0"});
            else
                EXPECT_EQ(lecteur.texte(), avant);
            EXPECT_EQ(platform::LireFichierEntier(chemin), platform::LireFichierEntier(fichier.exemple));
        }
    }
}

// A count that cannot be, in every count a reader takes: refused with the
// line named, as any damaged field, never read as nothing.
TEST(LectureHostile, UnNombreNegatifEstRefuseALaLigneQuIlOccupe)
{
    DossierTemporaire dossier;
    struct Cas {
        const char* nom;
        // ancien is text expected in the example and nouveau its replacement with a negative
        // count. Both hold a line end just before the count, and the line calculation below relies
        // on it.
        std::string exemple, ancien, nouveau;
        std::function<void(const std::string&)> lire;
    };
    const std::string donnees = SUITE_TEST_DATA;
    auto lireTypon = [](const std::string& c) { TTypon::Ouvrir(c); };
    auto lireSchema = [](const std::string& c) {
        TSchema s;
        s.FileName = c;
        s.LireFichier();
    };
    auto lireComposant = [](const std::string& c) { TComposant().LireFichier(c); };
    const std::string pv5 = donnees + "/layout/complet.pv5", dr5 = Fixture("toutes_sortes.dr5");
    // The literals are split after \xB7 because a hex escape takes in all the hex digits that
    // follow: "\xB70" would be read as one escape too large for a char.
    const Cas cas[] = {
        {"composants du typon", pv5, "\xA4#NombreComposant\xA4\r\n3", "\xA4#NombreComposant\xA4\r\n-1", lireTypon},
        {"plans du typon", pv5, "\xA4#NombrePMasse\xA4\r\n2", "\xA4#NombrePMasse\xA4\r\n-2", lireTypon},
        {"sommets d'un plan", pv5, "\r\n3\xB7" "0\xB7" "1100", "\r\n-3\xB7" "0\xB7" "1100", lireTypon},
        {"sommets d'un dessin d'empreinte", donnees + "/layout/complet.cps", "\r\n0\xB7" "1\xB7" "0\xB7" "3\xB7",
         "\r\n0\xB7" "1\xB7" "0\xB7" "-3\xB7", lireComposant},
        {"feuilles du sch\u00E9ma", dr5, "\xA4#NombreFolio\xA4\r\n2", "\xA4#NombreFolio\xA4\r\n-1", lireSchema},
        {"symboles du sch\u00E9ma", dr5, "\xA4#NombreSymbole\xA4\r\n2", "\xA4#NombreSymbole\xA4\r\n-2", lireSchema},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = platform::LireFichierEntier(c.exemple);
        // The first occurrence is the one altered. The assertion stops the test with the case's
        // name if the example no longer contains the text.
        const size_t p = texte.find(c.ancien);
        ASSERT_NE(p, std::string::npos);
        texte.replace(p, c.ancien.size(), c.nouveau);
        const std::string chemin = dossier / ("negatif" + std::filesystem::path(c.exemple).extension().string());
        platform::EcrireFichierAtomique(chemin, texte);
        // The count stands on the line after the text's first line end.
        const size_t saut = c.nouveau.find('\n');
        const int ligne = int(std::count(texte.begin(), texte.begin() + long(p + saut), '\n')) + 2;
        try {
            c.lire(chemin);
            ADD_FAILURE() << "lu";
        } catch (const platform::ERangeError& e) {
            // rfind with position 0 tests for a prefix. It stops after "(-" so that one check
            // suits -1, -2 and -3.
            EXPECT_EQ(e.Message().rfind("Fichier " + chemin + ", ligne " + std::to_string(ligne) + " : Nombre n\u00E9gatif (-", 0), 0u)
                << e.Message();
        }
    }
}

// Tries each prefix of a valid file, cut at line ends. Three outcomes are allowed: a refusal with
// an empty document, a read flagged Incomplet, or a full read that writes the same text as the
// uncut file.
TEST(LectureHostile, SchemaCoupeApresChaqueLigneLuEntierOuSignaleIncomplet)
{
    DossierTemporaire dossier;
    // The journal is declared before the object that receives it, so it is destroyed after it.
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    TSchema complet;
    complet.FileName = Fixture("un_folio.dr5");
    complet.LireFichier();
    EXPECT_FALSE(complet.Incomplet);
    // The reference is the complete document written again, not the fixture's own bytes, so both
    // sides of the later comparison come from the same writer.
    const std::string attendu = Contenu(complet, dossier / "attendu.dr5");

    platform::TStringList lignes;
    lignes.LoadFromFile(Fixture("un_folio.dr5"));
    const std::string chemin = dossier / "coupe.dr5";
    int entiers = 0, incomplets = 0, refuses = 0;
    // n is the number of lines kept, from 1 up to the whole file, so the last round is the uncut
    // case.
    for (int n = 1; n <= lignes.Count(); ++n) {
        SCOPED_TRACE(n);
        platform::TStringList debut;
        debut.Lignes().assign(lignes.Lignes().begin(), lignes.Lignes().begin() + n);
        debut.SaveToFile(chemin);
        TSchema s;
        s.FileName = chemin;
        try {
            s.LireFichier();
        } catch (const platform::Exception& e) {
            const std::string m = e.Message();
            // A refusal must either point to a line of this file or say that it is no document of
            // this kind.
            EXPECT_TRUE(m.rfind("Fichier " + chemin + ", ligne ", 0) == 0
                        || m == "Le fichier " + chemin + " n'est pas un document Dravenel")
                << m;
            // A refused read must not leave the blocks read before the cut in the document.
            EXPECT_EQ(s.ListFo.Count() + s.ListS.Count() + s.ListF.Count(), 0);
            ++refuses;
            continue;
        }
        if (s.Incomplet) {
            ++incomplets;
        } else {
            ++entiers;
            EXPECT_EQ(Contenu(s, dossier / "relu.dr5"), attendu);
        }
    }
    EXPECT_EQ(entiers, 1); // the whole file only
    // Without these two bounds, a reader that refused every cut, or flagged every one as
    // incomplete, would pass.
    EXPECT_GT(incomplets, 30);
    EXPECT_GT(refuses, 0);
}

TEST(LectureHostile, BlocsSansLeurFinLusCommeAvec)
{
    // Sheet and symbol blocks that lost their "#FIN" end where the next block
    // of their series starts: the schematic reads as the complete one, and is
    // told incomplete.
    DossierTemporaire dossier;
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    platform::TStringList l;
    l.LoadFromFile(Fixture("plusieurs_folios.dr5"));
    // Taken as a copy: std::erase moves the lines while it compares, so a reference into the list
    // could change value midway.
    const std::string fin = l[l.Count() - 1];
    // Removes every line equal to the last one, the blocks' ends as well as the file's; the next
    // line puts back the file's alone.
    std::erase(l.Lignes(), fin);
    l.Add(fin);
    const std::string abime = dossier / "sans_fin.dr5";
    l.SaveToFile(abime);

    TSchema s, complet;
    s.FileName = abime;
    s.LireFichier();
    EXPECT_TRUE(s.Incomplet);
    // Beside the damaged copy, so that both name their pictures alike.
    complet.FileName = dossier / "complet.dr5";
    std::filesystem::copy_file(Fixture("plusieurs_folios.dr5"), complet.FileName);
    complet.LireFichier();
    EXPECT_EQ(s.ListFo.Count(), 3);
    EXPECT_EQ(Contenu(s, dossier / "a.dr5"), Contenu(complet, dossier / "b.dr5"));
}

// A dry run counts the allocations of a successful read, then the read is repeated with a chosen
// one failing. The reader must turn the failure into its own exception naming the file, and leave
// the document empty.
TEST(LectureHostile, MemoireEpuiseeDevientLErreurDuLecteurSansDocument)
{
    if (!echec_allocation::Disponible) GTEST_SKIP() << "allocateur du sanitizer";
    TJournalEnregistreur journal;
    TJournalTemporaire installe(journal);
    const std::string dr5 = Fixture("plusieurs_folios.dr5");
    const std::string kmg = Fixture("logique/ci4011.kmg");
    // Reads the file into a fresh document, the k-th allocation of the read
    // failing (none when k is negative).
    auto lire = [&](const std::string& fichier, long k) {
        TSchema s;
        TSymbole sym;
        s.FileName = fichier;
        // Armed after both documents are built and the name is set, so that the failure falls
        // within the read and not in its preparation.
        if (k >= 0) echec_allocation::Armer(k);
        try {
            if (fichier == dr5) s.LireFichier();
            else sym.LireFichier(fichier);
            echec_allocation::Desarmer();
        } catch (...) {
            // Disarmed before anything else, since the checks below may allocate too.
            echec_allocation::Desarmer();
            // A failed read leaves no half-read document.
            EXPECT_EQ(s.ListFo.Count() + s.ListS.Count() + s.ListF.Count() + s.ListLa.Count(), 0);
            EXPECT_EQ(sym.LBr.Count() + sym.LCo.Count(), 0);
            // Passed on so that the loop below can judge the exception's type and message.
            throw;
        }
    };
    for (const std::string& fichier : {dr5, kmg}) {
        const long n = echec_allocation::Compter([&] { lire(fichier, -1); });
        ASSERT_GT(n, 10);
        int erreurs = 0;
        // The step keeps the rounds to 1500 at most: 1000 allocations give a step of 1 and 1000
        // rounds, 6000 give a step of 5 and 1200 rounds.
        for (long k = 0; k < n; k += n / 1500 + 1) {
            try {
                lire(fichier, k);
            } catch (const platform::Exception& e) {
                ++erreurs;
                const std::string m = e.Message();
                // The message carries a line number or the file alone; both forms are accepted,
                // since an allocation can fail outside the reading of a line.
                EXPECT_TRUE(m.rfind("Fichier " + fichier + ", ligne ", 0) == 0
                            || m.rfind("Fichier " + fichier + " : ", 0) == 0)
                    << "allocation " << k << " : " << m;
            } catch (const std::bad_alloc&) {
                ADD_FAILURE() << "allocation " << k << " : std::bad_alloc s'échappe du lecteur";
            }
        }
        // A round that ends without an exception is accepted, so at least one error is required;
        // otherwise the loop could pass with no failure ever reported.
        EXPECT_GT(erreurs, 0) << fichier;
    }
}
