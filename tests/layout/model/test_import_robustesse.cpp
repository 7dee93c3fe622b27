#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AidesTypon.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"
#include "support/EnvironnementTemporaire.h"

namespace {

const std::string Donnees = std::string(SUITE_TEST_DATA) + "/layout/import/";

// Damages a file the way hands and other programs do: characters dropped,
// doubled or replaced by separators and letters, lines lost, doubled or cut.
class TAbimeur {
public:
    explicit TAbimeur(uint32_t graine) : m_etat(graine) {}
    void Abimer(std::vector<std::string>& lignes)
    {
        const int n = 1 + Tirer(3);
        for (int k = 0; k < n && !lignes.empty(); ++k) {
            std::string& l = lignes[static_cast<size_t>(Tirer(static_cast<int>(lignes.size())))];
            const size_t p = l.empty() ? 0 : static_cast<size_t>(Tirer(static_cast<int>(l.size())));
            static const char* const morceaux[] = {"·", "x", "-", "(", ")", ";", "\t", " ", "99999999999", "¤", "0"};
            switch (Tirer(7)) {
            case 0: if (!l.empty()) l.erase(p, 1); break;
            case 1: l.insert(p, morceaux[Tirer(11)]); break;
            case 2: l.resize(p); break;
            case 3: lignes.insert(lignes.begin() + Tirer(static_cast<int>(lignes.size())), l); break;
            case 4: lignes.erase(lignes.begin() + Tirer(static_cast<int>(lignes.size()))); break;
            case 5: if (!l.empty()) l[p] = static_cast<char>('0' + Tirer(10)); break;
            default: l += morceaux[Tirer(11)]; break;
            }
        }
    }

private:
    int Tirer(int n)
    {
        m_etat = m_etat * 1664525u + 1013904223u;
        return static_cast<int>((static_cast<uint64_t>(m_etat >> 8) * static_cast<uint64_t>(n)) >> 24);
    }
    uint32_t m_etat;
};

std::string Variante(const essai::EnvironnementTemporaire& env, const std::string& fixture, TAbimeur& a)
{
    platform::TStringList l;
    l.LoadFromFile(Donnees + fixture);
    a.Abimer(l.Lignes());
    const std::string chemin = (env.racine / fixture).string();
    l.SaveToFile(chemin);
    return chemin;
}

} // namespace

// The footprint folders of the fixtures, the journal recorded and a
// temporary home for the damaged copies.
class ImportRobustesse : public ::testing::Test {
protected:
    ImportRobustesse()
    {
        OptionDossier.PV_RepEmp1 = Donnees + "riroreraz1";
        OptionDossier.PV_RepEmp2 = Donnees + "riroreraz2";
    }
    ~ImportRobustesse() override { OptionDossier = dossiers; }

    essai::EnvironnementTemporaire env;
    const TOptionDossier dossiers = OptionDossier;
    TJournalEnregistreur jou;
    TJournalTemporaire jouT{jou};
};

// Damaged netlists never crash the import: either it succeeds, or the layout
// is left exactly as it was and the journal says why.
TEST_F(ImportRobustesse, FichiersAbimes)
{
    TAbimeur a(12345);
    int reussites = 0, echecs = 0;
    for (int essai = 0; essai < 300; ++essai) {
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "U1", {{0, 0}, {254, 0}}));
        t.LGui.Add(NouveauGuide(1, 1, 1, 2, {0, 0}, {254, 0}));
        platform::TStringList avant;
        t.Ecrire(avant);
        TImportNetlist imp;
        imp.Zoduv = &t;
        imp.Actualiser = essai % 2;
        if (essai % 3 == 0) {
            imp.Format = 0;
            imp.UtiliserCorrespondance = true;
            imp.Fichier1 = essai % 2 ? Variante(env, "essai.cmp", a) : Donnees + "essai.cmp";
            imp.Fichier2 = Variante(env, "essai.net", a);
            imp.Fichier3 = essai % 4 ? Donnees + "standart.cor" : Variante(env, "standart.cor", a);
        } else {
            imp.Fichier1 = Variante(env, "essai.tra", a);
        }
        jou.Lignes.clear();
        bool ok = false;
        ASSERT_NO_THROW(ok = imp.Importer()) << essai;
        if (ok) {
            ++reussites;
            continue;
        }
        ++echecs;
        platform::TStringList apres;
        t.Ecrire(apres);
        EXPECT_EQ(apres.Lignes(), avant.Lignes()) << essai;
        bool bloc = false;
        for (const auto& l : jou.Lignes) bloc = bloc || l.Texte == "<<<   ERREUR RENCONTREE !  >>>";
        EXPECT_TRUE(bloc) << essai;
    }
    // Both roads were taken.
    EXPECT_GT(reussites, 10);
    EXPECT_GT(echecs, 10);
}

// A name of a megabyte in a netlist (a component, a net, a footprint) is
// quoted in part in the journal: a line of that size would keep the journal
// window busy for minutes laying it out.
TEST_F(ImportRobustesse, UnNomEnormeEstCiteEnPartieDansLeJournal)
{
    // Below the readers' field length limit, far beyond what a message quotes.
    const std::string enorme = "U" + std::string(9'000, 'X');
    // The first occurrence of cherche becomes remplace, its "@" the huge name.
    struct Cas {
        const char *fixture, *cherche, *remplace;
    };
    const Cas cas[] = {
        {"essai.tra", "U1\u00B774HC00", "@\u00B774HC00"},             // a component
        {"essai.tra", "1\u00B7U1\u00B71\u00B7", "1\u00B7@\u00B71\u00B7"}, // a pin's component
        {"essai.tra", "\u00B7dip14\u00B7", "\u00B7@\u00B7"},            // a footprint
        {"essai.cmp", "\tU1\t", "\t@\t"},                            // a component
        {"essai.net", "/N1", "/@"},                                   // a net
        {"essai.net", "U1(1)", "@(1)"},                               // a pin's component
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.cherche);
        platform::TStringList l;
        l.LoadFromFile(Donnees + c.fixture);
        std::string remplace = c.remplace;
        remplace.replace(remplace.find('@'), 1, enorme);
        bool fait = false;
        for (std::string& ligne : l.Lignes())
            if (const size_t p = ligne.find(c.cherche); !fait && p != std::string::npos) {
                ligne.replace(p, std::string(c.cherche).size(), remplace);
                fait = true;
            }
        ASSERT_TRUE(fait);
        const std::string chemin = (env.racine / c.fixture).string();
        l.SaveToFile(chemin);
        TTypon t;
        TImportNetlist imp;
        imp.Zoduv = &t;
        const std::string fixture = c.fixture;
        if (fixture == "essai.tra") {
            imp.Fichier1 = chemin;
        } else {
            imp.Format = 0;
            imp.UtiliserCorrespondance = true;
            imp.Fichier1 = fixture == "essai.cmp" ? chemin : Donnees + "essai.cmp";
            imp.Fichier2 = fixture == "essai.net" ? chemin : Donnees + "essai.net";
            imp.Fichier3 = Donnees + "standart.cor";
        }
        jou.Lignes.clear();
        ASSERT_NO_THROW(imp.Importer());
        bool cite = false;
        for (const auto& j : jou.Lignes) {
            EXPECT_LT(j.Texte.size(), 400u) << j.Texte.substr(0, 200);
            cite = cite || j.Texte.find(std::string(99, 'X') + "\u2026") != std::string::npos;
        }
        EXPECT_TRUE(cite);
    }
}
