#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/EcritureDocument.h"
#include "foundation/SectionTexte.h"
#include "platform/Erreurs.h"
#include "platform/StringList.h"

#include <unistd.h>

namespace {

// A document of every kind of field, written once straight into bytes and
// once as UTF-8 lines.
void Ecrire(TEcritureDocument& e)
{
    e.Add("<< Zoduv Plavirex >>");
    e.Section("#Composant\u00B70");
    e.Entiers({0, -1, 2147483647, -2147483648LL, INT64_MAX, INT64_MIN}).FinLigne();
    e.Point({-254, 1000}).Booleen(true).Booleen(false).FinLigne();
    // Texts that would break a record, and characters of both encodings.
    e.Champ("a\u00B7b").Champ("\u00A4#FIN\u00A4").Champ("deux\r\nlignes\rici\nlà").FinLigne();
    e.Champ("R\u00E9sistance 4,7 k\u03A9 \u20AC").Champ("").Entier(0).FinLigne();
    e.Brut("d\u00E9j\u00E0\u00B7\u00A4").FinLigne();
    e.Section("#FIN");
}

} // namespace

// The bytes written straight into the file's encoding are those the string
// list writes of the same lines in UTF-8; the UTF-8 writer gives those lines.
TEST(EcritureDocument, MemesOctetsQueLesLignes)
{
    TEcritureDocument utf8(platform::EncodageFichier::Utf8), cp1252;
    Ecrire(utf8);
    Ecrire(cp1252);
    platform::TStringList lignes;
    AjouterLignesEcrites(utf8, lignes);
    const std::vector<std::string> attendues = {
        "<< Zoduv Plavirex >>",
        "\u00A4#Composant\u00B70\u00A4",
        "0\u00B7-1\u00B72147483647\u00B7-2147483648\u00B79223372036854775807\u00B7-9223372036854775808\u00B7",
        "-254\u00B71000\u00B71\u00B70\u00B7",
        "a\u2022b\u00B7?#FIN\u00A4\u00B7deux lignes ici l\u00E0\u00B7",
        "R\u00E9sistance 4,7 k\u03A9 \u20AC\u00B7\u00B70\u00B7",
        "d\u00E9j\u00E0\u00B7\u00A4",
        "\u00A4#FIN\u00A4",
    };
    EXPECT_EQ(lignes.Lignes(), attendues);
    EXPECT_EQ(std::string(cp1252.Octets()), lignes.Octets(platform::EncodageFichier::Windows1252));
    // One byte each for the marks, "?" for what the file cannot hold.
    EXPECT_NE(cp1252.Octets().find("R\xE9sistance 4,7 k? \x80\xB7\xB7"), std::string_view::npos);

    const auto chemin = (std::filesystem::temp_directory_path() / "ecriture_document.pv5").string();
    cp1252.Enregistrer(chemin);
    EXPECT_EQ(platform::LireFichierEntier(chemin), std::string(cp1252.Octets()));
    std::filesystem::remove(chemin);
}

// A record line of an object, in UTF-8 without its end, and a document much
// larger than the writer's first block.
TEST(EcritureDocument, LigneEtGrandDocument)
{
    struct TEnregistrement {
        void EcrireChamps(TEcritureDocument& e) const { e.Entiers({1, 2}).Champ("x"); }
    };
    EXPECT_EQ(LigneEnregistrement(TEnregistrement{}), "1\u00B72\u00B7x\u00B7");

    TEcritureDocument e;
    for (int i = 0; i < 100000; ++i) e.Enregistrement(TEnregistrement{});
    const std::string_view o = e.Octets();
    ASSERT_EQ(o.size(), 100000u * 8);
    EXPECT_EQ(o.substr(o.size() - 8), "1\xB7" "2\xB7x\xB7\r\n");
}

// A document that its readers would refuse as too large is not written: the
// file it would replace keeps its bytes, and no temporary file is left.
TEST(EcritureDocument, UnDocumentTropGrandPourEtreReluNEstPasEcrit)
{
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("ecriture_trop_grand_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "plaque.pv5").string();
    const std::string ligne(1000, 'x');
    for (const uint64_t taille : {platform::TailleDocumentMax, platform::TailleDocumentMax + 1}) {
        SCOPED_TRACE(taille);
        platform::EcrireFichierAtomique(chemin, "ancien\r\n");
        TEcritureDocument e;
        e.Reserver(size_t(taille));
        while (e.Octets().size() + ligne.size() + 2 <= taille) e.Add(ligne);
        e.Add(std::string(size_t(taille - e.Octets().size() - 2), 'y'));
        ASSERT_EQ(e.Octets().size(), taille);
        if (taille > platform::TailleDocumentMax) {
            EXPECT_THROW(e.Enregistrer(chemin), platform::EFileError);
            EXPECT_TRUE(platform::LireFichierEntier(chemin) == "ancien\r\n");
        } else {
            e.Enregistrer(chemin);
            EXPECT_EQ(std::filesystem::file_size(chemin), taille);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier), {}), 1);
    }
    std::filesystem::remove_all(dossier);
}
