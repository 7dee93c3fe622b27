// Net search: which records join, which pins a net reaches, net numbering,
// and the indexed search against the plain repeated passes it replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "ConstructionReseau.h"
#include "OutilsSchema.h"
#include "foundation/OptionDossier.h"
#include "platform/StringList.h"
#include "schematic/model/connexion01.h"

using namespace reseau;

namespace {

// The search list of a whole document, with the run lists it refers to.
struct Recherche {
    explicit Recherche(TSchema& s)
    {
        for (auto [src, dst] : {std::pair<TListObjet*, TListObjet*>{&s.ListS, &sym}, {&s.ListF, &fils}, {&s.ListE, &ent},
                                {&s.ListLa, &lab}, {&s.ListJ, &jon}})
            dst->Ajouter(*src);
        rech.Init(sym, fils, ent, lab, jon);
    }
    // Net after net: the pins of each as "R1.2" texts.
    std::vector<std::vector<std::string>> Reseaux()
    {
        std::vector<std::vector<std::string>> r;
        while (TRech* g = rech.PremierRestant()) {
            TListObjet broches, symboles;
            rech.BrocheUnReseau(g, broches, &symboles);
            r.emplace_back();
            for (int i = 0; i < broches.Count(); ++i)
                r.back().push_back(symboles.Objet<TSymbole>(i)->Champ[1].Text + "." + broches.Objet<TBroche>(i)->Num);
        }
        return r;
    }
    TListSym sym;
    TListFBu fils;
    TListEntB ent;
    TListLab lab;
    TListJon jon;
    TListRech rech;
};

using Reseaux = std::vector<std::vector<std::string>>;

} // namespace

TEST(Connexion01, LabelsJoinSheetsByExactName)
{
    TSchema s;
    Feuilles(s, 2);
    Dipole(s, "R1", {0, 0}, 0);
    Fil(s, {1000, 0}, {3000, 0}, 0);
    Label(s, {2000, 0}, "SIG", 0);
    Dipole(s, "R2", {0, 0}, 1);
    Fil(s, {1000, 0}, {3000, 0}, 1);
    Label(s, {3000, 0}, "SIG", 1);
    Dipole(s, "R3", {0, 5000}, 1);
    Fil(s, {1000, 5000}, {3000, 5000}, 1);
    Label(s, {1000, 5000}, "sig", 1);
    Recherche r(s);
    EXPECT_EQ(r.Reseaux(), (Reseaux{{"R1.2", "R2.2"}, {"R3.2"}}));
}

TEST(Connexion01, CrossingsAndTsJoinOnlyAtAJunction)
{
    for (bool avecJonction : {false, true}) {
        TSchema s;
        // A cross: two wires running through each other.
        Dipole(s, "R1", {0, 1000});
        Fil(s, {1000, 1000}, {3000, 1000});
        DipoleV(s, "R2", {2000, 2000});
        Fil(s, {2000, 0}, {2000, 2000});
        // A T: a wire ending in the middle of another.
        Dipole(s, "R3", {0, 5000});
        Fil(s, {1000, 5000}, {3000, 5000});
        DipoleV(s, "R4", {2000, 6000});
        Fil(s, {2000, 5000}, {2000, 6000});
        if (avecJonction) {
            Jonction(s, {2000, 1000});
            Jonction(s, {2000, 5000});
        }
        Recherche r(s);
        const Reseaux attendu = avecJonction ? Reseaux{{"R1.2", "R2.1"}, {"R3.2", "R4.1"}}
                                             : Reseaux{{"R1.2"}, {"R2.1"}, {"R3.2"}, {"R4.1"}};
        EXPECT_EQ(r.Reseaux(), attendu) << avecJonction;
    }
}

TEST(Connexion01, GroundSymbolsJoinSheetsAndAreNeverListed)
{
    TSchema s;
    Feuilles(s, 2);
    for (int32_t f = 0; f < 2; ++f) {
        DipoleV(s, "R" + std::to_string(f + 1), {0, 0}, f);
        Fil(s, {0, 1000}, {0, 2000}, f);
        Alim(s, "GND", {0, 2000}, f);
    }
    Recherche r(s);
    TListObjet reseau;
    r.rech.ChercherReseau(r.rech.Rech(1), reseau);
    ASSERT_EQ(reseau.Count(), 4) << "two wires and two power records";
    EXPECT_EQ(TListRech::LabelDuReseau(reseau), "GND");
    EXPECT_EQ(r.Reseaux(), (Reseaux{{"R1.2", "R2.2"}}));
}

TEST(Connexion01, PinInTheMiddleOfAWireIsNotConnected)
{
    TSchema s;
    DipoleV(s, "R1", {1000, 0});
    Fil(s, {0, 1000}, {2000, 1000}); // R1's pin 2 in the middle
    Recherche r(s);
    EXPECT_EQ(r.Reseaux(), (Reseaux{{}})) << "the wire's net reaches no pin";
}

TEST(Connexion01, TwoLabelsNameAWireAndAThirdIsIgnored)
{
    TSchema s;
    Fil(s, {0, 0}, {3000, 0});
    Label(s, {0, 0}, "A");
    Label(s, {1000, 0}, "B");
    Label(s, {2000, 0}, "C");
    Dipole(s, "R1", {0, 2000});
    Fil(s, {1000, 2000}, {2000, 2000});
    Label(s, {2000, 2000}, "B");
    Dipole(s, "R2", {0, 4000});
    Fil(s, {1000, 4000}, {2000, 4000});
    Label(s, {2000, 4000}, "C");
    Recherche r(s);
    EXPECT_EQ(r.rech.Rech(0)->Label1, "A");
    EXPECT_EQ(r.rech.Rech(0)->Label2, "B");
    EXPECT_EQ(r.rech.Rech(1)->Label2, "B") << "one name is carried twice";
    EXPECT_EQ(r.Reseaux(), (Reseaux{{"R1.2"}, {"R2.2"}}));
}

TEST(Connexion01, CurrentProbeJoinsItsSidesExceptInTheSimulationNetlist)
{
    for (uint8_t action : {uint8_t(VRE_TRA), uint8_t(VRE_CIR), uint8_t(Gen_CIR)}) {
        const ParamVRETemporaire p(action);
        TSchema s;
        Dipole(s, "R1", {0, 0});
        Fil(s, {1000, 0}, {2000, 0});
        TSymbole* sonde = Dipole(s, "I1", {2000, 0});
        sonde->Divers.Special = sSondeI;
        Fil(s, {3000, 0}, {4000, 0});
        Dipole(s, "R2", {4000, 0});
        Recherche r(s);
        // The probe is left in the run here, so its own pins are listed.
        const Reseaux attendu = action == Gen_CIR ? Reseaux{{"R1.2", "I1.1"}, {"I1.2", "R2.1"}}
                                                  : Reseaux{{"R1.2", "I1.1", "I1.2", "R2.1"}};
        EXPECT_EQ(r.Reseaux(), attendu) << int(action);
    }
}

TEST(Connexion01, NetsAreNumberedInOrderOfTheirFirstWireAndNetsWithoutPinsCount)
{
    TSchema s;
    Fil(s, {0, 0}, {1000, 0});         // net 1: no pin
    Dipole(s, "R1", {0, 2000});
    Fil(s, {1000, 2000}, {2000, 2000}); // net 2
    Alim(s, "VCC", {0, 2000});         // net 3: only a power symbol on R1.1 (no wire)
    Entree(s, {5000, 5000}, {5500, 5000}, "D0"); // net 4: only a bus entry
    Recherche r(s);
    EXPECT_EQ(r.rech.Count(), 4);
    EXPECT_EQ(r.Reseaux(), (Reseaux{{}, {"R1.2"}, {"R1.1"}, {}}));
    EXPECT_TRUE(r.rech.Vide());
}

TEST(Connexion01, LengthsAndWiresOfANet)
{
    TSchema s;
    TFilBus* a = Fil(s, {0, 0}, {800, 0});
    TFilBus* b = Fil(s, {800, 0}, {800, 300});
    Fil(s, {5000, 0}, {6000, 0});
    Alim(s, "P", {800, 300});
    Recherche r(s);
    TListObjet reseau;
    r.rech.ChercherReseau(r.rech.IndexDuFil(b), reseau);
    EXPECT_EQ(reseau.Count(), 3);
    EXPECT_EQ(reseau[0], r.rech.IndexDuFil(b)) << "the seed comes first";
    EXPECT_EQ(TListRech::NbFilSupLongueur(reseau, 300), 1);
    EXPECT_EQ(TListRech::NbFilSupLongueur(reseau, 299), 2);
    TListObjet fils;
    r.rech.ChercherReseauFil(a, fils);
    EXPECT_EQ(fils.Count(), 3);
    EXPECT_EQ(fils[0], a);
    r.rech.ChercherReseauFil(b, fils);
    EXPECT_EQ(fils.Count(), 3) << "wires already listed are not added again";
    EXPECT_EQ(r.rech.IndexDuFil(nullptr), nullptr);
}

TEST(Connexion01, HiddenPowerPinsBelongToNoNet)
{
    TSchema s;
    TSymbole* u = Symbole(s, "U1", {{"1", {0, 0}, gauche}, {"7", {0, 1000}, gauche, neutre, eNone, tNone, 4}});
    Fil(s, {-1000, 0}, {0, 0});
    Fil(s, {-1000, 1000}, {0, 1000});
    {
        Recherche r(s);
        EXPECT_EQ(r.Reseaux(), (Reseaux{{"U1.1"}, {"U1.7"}}));
    }
    u->Divers.AfficherAlim = false;
    Recherche r(s);
    EXPECT_EQ(r.Reseaux(), (Reseaux{{"U1.1"}, {}}));
}

// ---------------------------------------------------------------- reference

namespace {

// The net search as plain repeated passes over the whole list, each record
// tested against every member with the wires' own join test. Each net is
// given as the positions of its records, in the order they joined.
std::vector<std::vector<int>> ReseauxParPasses(TSchema& s)
{
    Recherche r(s);
    std::vector<TRech*> restants;
    for (int i = 0; i < r.rech.Count(); ++i) restants.push_back(r.rech.Rech(i));
    auto relie = [&](TRech* a, TRech* b) {
        if (a->Fil->BienRelieA(*b->Fil, s.ListJ)) return true;
        if (a->Label1.empty() || a->Label2.empty() || b->Label1.empty() || b->Label2.empty()) return false;
        return a->Label1 == b->Label1 || a->Label1 == b->Label2 || a->Label2 == b->Label1 || a->Label2 == b->Label2;
    };
    std::vector<std::vector<int>> resultat;
    while (!restants.empty()) {
        std::vector<TRech*> net{restants.front()};
        for (bool ajoute = true; ajoute;) {
            ajoute = false;
            const size_t n = net.size();
            for (size_t k = 0; k < n; ++k)
                for (TRech* c : restants)
                    if (c != net[k] && std::find(net.begin(), net.end(), c) == net.end() && relie(c, net[k])) {
                        net.push_back(c);
                        ajoute = true;
                    }
        }
        resultat.emplace_back();
        for (TRech* c : net) resultat.back().push_back(r.rech.IndexOf(c));
        std::erase_if(restants, [&](TRech* c) { return std::find(net.begin(), net.end(), c) != net.end(); });
    }
    return resultat;
}

} // namespace

TEST(Connexion01, IndexedSearchGivesThePassesResultOnRandomSchematics)
{
    for (unsigned graine = 1; graine <= 12; ++graine) {
        std::mt19937 alea(graine);
        auto coord = [&](int n) { return static_cast<int32_t>(alea() % n) * 500; };
        auto pas = [&]() { return static_cast<int32_t>(alea() % 9 - 4) * 500; };
        TSchema s;
        Feuilles(s, 2);
        for (int i = 0; i < 150; ++i) {
            const TPoint a{coord(30), coord(30)};
            TPoint b = a;
            switch (alea() % 5) {
            case 0: case 1: b.X += pas(); break;
            case 2: case 3: b.Y += pas(); break;
            default: b = {a.X + pas(), a.Y + pas()}; break;
            }
            Fil(s, a, b, static_cast<int32_t>(alea() % 2), alea() % 8 ? fil : bus);
        }
        // Junctions on wires, at their ends or inside.
        for (int i = 0; i < 40; ++i) {
            const TFilBus& f = *s.ListF.Fil(static_cast<int>(alea() % s.ListF.Count()));
            const TPoint p = alea() % 2 ? f.A1 : TPoint{(f.A1.X + f.A2.X) / 500 / 2 * 500, (f.A1.Y + f.A2.Y) / 500 / 2 * 500};
            Jonction(s, p, f.Folio);
        }
        for (int i = 0; i < 30; ++i) Label(s, {coord(30), coord(30)}, "L" + std::to_string(alea() % 6), static_cast<int32_t>(alea() % 2));
        for (int i = 0; i < 60; ++i) Dipole(s, "R" + std::to_string(i), {coord(29), coord(30)}, static_cast<int32_t>(alea() % 2));
        for (int i = 0; i < 10; ++i) Alim(s, i % 2 ? "GND" : "VCC", {coord(30), coord(30)}, static_cast<int32_t>(alea() % 2));
        for (int i = 0; i < 10; ++i)
            Entree(s, {coord(30), coord(30)}, {coord(30), coord(30)}, "D" + std::to_string(alea() % 3), static_cast<int32_t>(alea() % 2));

        const std::vector<std::vector<int>> attendu = ReseauxParPasses(s);
        Recherche r(s);
        std::vector<std::vector<int>> obtenu;
        while (TRech* g = r.rech.PremierRestant()) {
            TListObjet reseau;
            r.rech.ChercherReseau(g, reseau);
            obtenu.emplace_back();
            for (int i = 0; i < reseau.Count(); ++i) obtenu.back().push_back(r.rech.IndexOf(reseau[i]));
            r.rech.LibererReseau(reseau);
        }
        EXPECT_EQ(obtenu, attendu) << "graine " << graine;
        EXPECT_GT(attendu.size(), 40u);
    }
}

// Power symbols and bus entries stand in the search as short wires of the
// search list's own. Once a net holding one is freed, the search of a later
// net still meets that wire in the wire index (it lies on the later net's
// wire), so the wire must outlive its record. The sanitizer build reads freed
// memory here otherwise; every output that walks the nets is run on both.
TEST(Connexion01, PowerPinsAndBusEntriesOnLaterNetsWiresAfterTheirNetIsFreed)
{
    struct Cas {
        const char* fichier;
        Reseaux reseaux;
        std::vector<std::string> lignesNet; // the net lines of the Calay file (buses left out)
        std::vector<std::string> alertes;   // the rules check's findings
    };
    const Cas cas[] = {
        // A wire labelled OUT (first net) and a bus carrying an entry named OUT.
        {"entree_bus_nommee.dr5",
         {{"R1.2"}, {}},
         {"/N1\tR1(2);"},
         {"Broche non reliée:1 de R1", "Broche non reliée:1 de R2", "Broche non reliée:2 de R2", "Label unique: OUT"}},
        // GND at the end of a wire, on the body of another wire without a junction.
        {"alim_sur_fil.dr5",
         {{"R1.2"}, {"R2.1"}},
         {"/N1\tR1(2);", "/N2\tR2(1);"},
         {"Broche non reliée:1 de R1", "Broche non reliée:2 de R2", "Mauvaise connexion en T"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        const ParamVRETemporaire p(VRE_TRA);
        DossierTemporaire dossier;
        TJournalEnregistreur journal;
        const TJournalTemporaire j(journal);
        TSchema s;
        s.FileName = Fixture(c.fichier);
        s.LireFichier();
        {
            Recherche r(s);
            EXPECT_EQ(r.Reseaux(), c.reseaux);
        }

        EXPECT_TRUE(s.CreerTRA(dossier / "transfert.tra"));

        const std::string avant = OptionDossier.PV_RepNet;
        OptionDossier.PV_RepNet = dossier / "";
        const bool calay = s.CreerCallay();
        OptionDossier.PV_RepNet = avant;
        ASSERT_TRUE(calay);
        platform::TStringList net;
        net.LoadFromFile(dossier / (std::filesystem::path(c.fichier).stem().string() + ".net"));
        EXPECT_EQ(std::vector<std::string>(net.Lignes().begin() + 3, net.Lignes().end()), c.lignesNet);

        ListeProprietaire<TListObjet> alertes;
        int32_t aver = 0, erreurs = 0;
        s.LancerVRE(alertes, aver, erreurs);
        std::vector<std::string> messages;
        for (int i = 0; i < alertes.Count(); ++i) messages.push_back(alertes.Objet<TVRE>(i)->Msg());
        std::sort(messages.begin(), messages.end());
        EXPECT_EQ(messages, c.alertes);
    }
}
