// Renumbering of symbols: abbreviations numbered in symbol-list order,
// integrated circuits sharing gates by value or numbered one each, power
// symbols and empty abbreviations left alone, and the sheets following the
// dialog's restored scope.
#include <QCheckBox>
#include <QRadioButton>

#include "../model/ConstructionReseau.h"
#include "Support.h"
#include "schematic/editor/Dial113.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "support/ComparaisonImages.h"
#include "support/CoutLineaire.h"

#include <memory>

using namespace essai_dr;

namespace {

// A symbol of abbreviation `abr`, value `valeur`, `portes` gates, on `folio`.
TSymbole* Sym(TSchema& s, const std::string& abr, const std::string& valeur, int portes = 0, int32_t folio = 0)
{
    TSymbole* x = reseau::Dipole(s, "?", {1000, 1000}, folio, valeur);
    x->Divers.Designator = abr;
    for (int i = 0; i < portes; ++i)
        x->LPo.Add(new TPorte);
    return x;
}

// "name[gate]" of every symbol in list order.
std::string Noms(const TSchema& s)
{
    std::string r;
    for (int i = 0; i < s.ListS.Count(); ++i) {
        const TSymbole& x = *s.ListS.Symbole(i);
        r += (r.empty() ? "" : " ") + x.Champ[1].Text;
        if (x.HasPorte())
            r += "/" + std::to_string(x.Divers.PorteActive);
    }
    return r;
}

TEST(Renumeroter, CircuitsIntegresEtAbreviations)
{
    struct Cas {
        const char* nom;
        bool ci, optimiser;
        const char* attendu;
    };
    // Four 7400 of four gates, one 7404, a resistor, a power symbol and a
    // symbol without abbreviation, all on sheet 1.
    for (const Cas& c : {Cas{"portes partagées", true, true, "CI1/0 CI1/1 CI1/2 CI1/3 CI2/0 R1 VCC ? CI3/0 CI2/1"},
                         Cas{"un circuit par symbole", true, false, "CI1/3 CI2/2 CI3/0 CI4/0 CI5/1 R1 VCC ? CI6/2 CI7/1"},
                         Cas{"circuits non numérotés", false, true, "?/3 ?/2 ?/0 ?/0 ?/1 R1 VCC ? ?/2 ?/1"}}) {
        TSchema s;
        reseau::Feuilles(s, 1);
        for (uint8_t porte : {3, 2, 0, 0, 1})
            Sym(s, "CI", "7400", 4)->Divers.PorteActive = porte;
        Sym(s, "R", "10k");
        reseau::Alim(s, "VCC", {500, 500})->Divers.Designator = "VCC";
        Sym(s, "", "x");
        Sym(s, "CI", "7404", 6)->Divers.PorteActive = 2;
        Sym(s, "CI", "7400", 4)->Divers.PorteActive = 1;
        RenumeroterSymboles(s, TSetFolio{0}, c.ci, c.optimiser);
        EXPECT_EQ(Noms(s), c.attendu) << c.nom;
    }
}

TEST(Renumeroter, TroisPuisUnAutreCircuit)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    for (int i = 0; i < 3; ++i)
        Sym(s, "CI", "7400", 4);
    Sym(s, "CI", "7404", 6);
    RenumeroterSymboles(s, TSetFolio{0}, true, true);
    EXPECT_EQ(Noms(s), "CI1/0 CI1/1 CI1/2 CI2/0");
}

// As many abbreviations and circuit values as symbols: each found by its
// name, not by going through those met before.
TEST(Renumeroter, AutantDAbreviationsQueDeSymbolesEnTempsLineaire)
{
    auto schema = [](int n) {
        auto s = std::make_shared<TSchema>();
        reseau::Feuilles(*s, 1);
        for (int i = 0; i < n; ++i) {
            Sym(*s, "A" + std::to_string(i % 2 ? i - 1 : i), "1k");
            Sym(*s, "CI", "V" + std::to_string(i / 3), 2);
        }
        return s;
    };
    const auto petit = schema(4);
    RenumeroterSymboles(*petit, TSetFolio{0}, true, true);
    EXPECT_EQ(Noms(*petit), "A01 CI1/0 A02 CI1/1 A21 CI2/0 A22 CI3/0");
    auto essai = [&](int n) {
        return [s = schema(n)] { RenumeroterSymboles(*s, TSetFolio{0}, true, true); };
    };
    EXPECT_LT(essai::RapportDurees(essai(1000), essai(10000)), 40.0);
}

class RenumeroterDialogue : public TestFenetre {
protected:
    // R symbols on sheets 1, 2 and 3 (two on sheet 3), sheet 2 visible.
    TChild& Document()
    {
        TSchema s;
        reseau::Feuilles(s, 3);
        for (int32_t f : {0, 2, 1, 2})
            Sym(s, "R", "1k", 0, f);
        s.FileName = (env.home / "renum.dr5").string();
        s.Dive.FActif = 1;
        s.EcrireFichier();
        TChild& c = Ouvrir(s.FileName);
        c.ChangerFolio(1);
        return c;
    }
};

TEST_F(RenumeroterDialogue, CertainesFeuillesDansLOrdreDeLaListe)
{
    TChild& c = Document();
    const int r = AvecDialogue<TDlg113>(c, &TChild::MenuNumeroterSymbole, [](TDlg113& d) {
        EXPECT_EQ(d.Portee->RB110->text(), QStringLiteral("Toutes les feuilles du schéma ( 3 )"));
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg113.png");
        d.Portee->ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{0, 2};
            return true;
        };
        d.Portee->Btn120Click();
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(Noms(c.Sch()), "R1 R2 ? R3");
    EXPECT_TRUE(c.Modifie());
}

// The scope restored at show gives its sheets; a restored "Certaines
// feuilles", whose set is not kept, falls back to the visible sheet.
TEST_F(RenumeroterDialogue, LaPorteeRestaureeDonneSesFeuilles)
{
    TChild& c = Document();
    AvecDialogue<TDlg113>(c, &TChild::MenuNumeroterSymbole, [](TDlg113& d) {
        d.Portee->RB110->click();
        d.reject();
    });
    EXPECT_FALSE(c.Modifie());
    EXPECT_EQ(Noms(c.Sch()), "? ? ? ?");
    AvecDialogue<TDlg113>(c, &TChild::MenuNumeroterSymbole, [](TDlg113& d) {
        EXPECT_TRUE(d.Portee->RB110->isChecked());
        d.OKClick();
    });
    EXPECT_EQ(Noms(c.Sch()), "R1 R2 R3 R4");
    AvecDialogue<TDlg113>(c, &TChild::MenuNumeroterSymbole, [](TDlg113& d) {
        d.Portee->ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{0};
            return true;
        };
        d.Portee->Btn120Click();
        d.reject();
    });
    AvecDialogue<TDlg113>(c, &TChild::MenuNumeroterSymbole, [](TDlg113& d) {
        EXPECT_TRUE(d.Portee->RB100->isChecked());
        EXPECT_EQ(d.Portee->SetFolio, TSetFolio{1});
        d.OKClick();
    });
    EXPECT_EQ(Noms(c.Sch()), "R1 R2 R1 R4");
}

} // namespace
