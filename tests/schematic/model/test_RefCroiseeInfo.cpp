// What a master learns from the files of its linked symbols: their pin
// numbers and contacts, found in any letter case; a missing or damaged file
// leaves the entry's name. And the info texts of the cross references.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/Version.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/Symbole.h"

namespace {

namespace fs = std::filesystem;

class RefCroiseeInfo : public ::testing::Test {
protected:
    RefCroiseeInfo()
    {
        dossier = fs::temp_directory_path() / ("refc_" + std::to_string(::getpid()));
        fs::remove_all(dossier);
        fs::create_directories(dossier / "Relais");
    }
    ~RefCroiseeInfo() override { fs::remove_all(dossier); }

    static TRefCroise* Lier(TSymbole& s, const std::string& path, const std::string& name)
    {
        auto* r = new TRefCroise;
        r->Fichier.Path = path;
        r->Fichier.Name = name;
        s.LRe.Add(r);
        return r;
    }
    fs::path dossier;
};

TEST_F(RefCroiseeInfo, LesFichiersLiesDonnentLeursBrochesEtContactsQuelleQueSoitLaCasse)
{
    {
        TSymbole contact;
        for (const char* n : {"13", "14", "21"}) {
            auto* b = new TBroche;
            b->Num = n;
            contact.LBr.Add(b);
        }
        contact.EcrireFichier((dossier / "Relais" / "CONTACT.KMG").string(), TVersion{});
        TSymbole bloc;
        auto* b = new TBroche;
        b->Num = "1";
        bloc.LBr.Add(b);
        auto* c = new TContact;
        c->TypNoNc = pNC;
        c->Borne = "21-22";
        bloc.LCt.Add(c);
        bloc.EcrireFichier((dossier / "Relais" / "bloc.kmg").string(), TVersion{});
        std::ofstream(dossier / "Relais" / "abime.kmg") << "ceci n'est pas un symbole\n";
    }
    TSymbole maitre;
    TRefCroise* contact = Lier(maitre, "relais", "contact");
    TRefCroise* bloc = Lier(maitre, "Relais", "Bloc");
    TRefCroise* absent = Lier(maitre, "Relais", "absent");
    TRefCroise* abime = Lier(maitre, "Relais", "abime");
    maitre.ActualiserRefCPourInfo(dossier.string());

    EXPECT_EQ(contact->Esclave.Position, "13-14");
    EXPECT_FALSE(contact->Contacts.Plusieur);
    EXPECT_EQ(contact->Contacts.LCt.Count(), 0);
    // One pin gives no pair of numbers; its contact is copied.
    EXPECT_EQ(bloc->Esclave.Position, "");
    EXPECT_TRUE(bloc->Contacts.Plusieur);
    ASSERT_EQ(bloc->Contacts.LCt.Count(), 1);
    EXPECT_EQ(bloc->Contact(0)->Borne, "21-22");
    EXPECT_EQ(bloc->Contact(0)->TypNoNc, pNC);
    EXPECT_EQ(absent->Esclave.Position, "absent");
    EXPECT_EQ(abime->Esclave.Position, "abime");

    // Read again: the contacts are replaced, not appended.
    maitre.ActualiserRefCPourInfo(dossier.string() + "/");
    EXPECT_EQ(bloc->Contacts.LCt.Count(), 1);
    // Without a library folder every entry keeps its name.
    maitre.ActualiserRefCPourInfo("");
    EXPECT_EQ(contact->Esclave.Position, "contact");
}

TEST_F(RefCroiseeInfo, TextesDInformation)
{
    TContact c;
    c.TypNoNc = pNO;
    c.TypCta = 1;
    c.Borne = "13-14";
    c.Position = "F1";
    EXPECT_EQ(c.TexteInfo(), "NO/NC=Contact N.O., Type=Puissance - ( P ), Borne=13-14, Pos=F1");
    TRefCroise r;
    r.Fichier = {"relais", "contact"};
    r.Esclave.Position = "13-14";
    EXPECT_EQ(r.PathName(), "relais\\contact");
    EXPECT_EQ(r.TexteInfo(), "relais\\contact, Libre=O, Pos=13-14, NO/NC=Néant, Contacts=0");
    EXPECT_EQ(TexteAffRefCroise(aTableau), "tableau");
    EXPECT_EQ(TexteAffRefCroise(aMasque), "aucune");
    EXPECT_EQ(TexteAffRefCroise(4), "");
}

TEST(CentrerSymbole, UnSymboleVideMetSonOrigineAuMilieu)
{
    TSymbole s;
    s.Centrer(0, 0, 7500, 10000);
    EXPECT_EQ(s.Origine, (TPoint{3750, 5000}));
}

} // namespace
