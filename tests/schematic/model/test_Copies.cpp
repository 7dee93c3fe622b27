// Copies of the schematic's document objects: a block copied, an undo record
// or a placed symbol must carry every field of each object.
#include <gtest/gtest.h>

#include "primitives/PointObjet.h"
#include "schematic/model/Broche.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/TexteSchema.h"
#include "support/CopiesModele.h"

namespace {

// The values in the cases are mostly distinct numbers, 11, 12, 13 and so on, so that a copy which
// exchanges two fields reads differently from its source, just like one which drops a field. This
// font and this pen are shared by several cases and have values that the cases' own coordinates
// don't use.
const TPolice PoliceEssai{"courier", 81, 90, 82, 3};
const TTraitStyle TraitEssai{83, 84, 1, 2, 3, 85};

// Gives both drawing cases the same first four readings, Folio at position 0 to Style at position
// 3. What a case reads afterwards starts at position 4, which is where both put Tipe.
void ReleverDessin(TReleveChamps& r, const TCustomDessin& d)
{
    r(d.Folio)(d.A1)(d.A2)(d.Style);
}

} // namespace

TEST(CopiesSchema, AssignAndDupliquerCarryEveryField)
{
    // Each case pairs a function that fills an object with one that reads the same fields in a
    // fixed order. A field added to a class has to be added to both: without the reader a lost
    // value goes unseen, and without the filler the field is only read at its default. The
    // optional last list holds the positions, counted from zero, of the readings that a copy is
    // not expected to carry.
    const std::vector<TCasCopie> cas = {
        CasCopie<TDessinDsT>(
            "TDessinDsT",
            [](TDessinDsT& d) {
                d.Folio = 3;
                d.A1 = {11, 12};
                d.A2 = {13, 14};
                d.Style = TraitEssai;
                d.Tipe = lign;
            },
            [](TReleveChamps& r, const TDessinDsT& d) {
                ReleverDessin(r, d);
                r(d.Tipe);
            }),
        CasCopie<TDessinDaT>(
            "TDessinDaT",
            [](TDessinDaT& d) {
                d.Folio = 4;
                d.A1 = {21, 22};
                d.A2 = {23, 24};
                d.Style = TraitEssai;
                d.Tipe = flI;
                d.PosT = {25, 26};
                d.Text = "U=5V";
                d.Police = PoliceEssai;
            },
            [](TReleveChamps& r, const TDessinDaT& d) {
                ReleverDessin(r, d);
                r(d.Tipe)(d.PosT)(d.Text)(d.Police);
            }),
        CasCopie<TPorte>(
            "TPorte",
            [](TPorte& p) {
                // Slot 0 gets 100, slot 1 gets 101 and so on, so slots that are shifted or swapped
                // by a copy show up as well as lost ones.
                for (int i = 0; i < NombreSlotPorte; ++i) p.Table[static_cast<size_t>(i)] = 100 + i;
            },
            [](TReleveChamps& r, const TPorte& p) {
                // Each slot is a reading of its own, so the number of readings follows the size of
                // Table.
                for (int32_t v : p.Table) r(v);
            }),
        CasCopie<THestrun>(
            "THestrun",
            [](THestrun& h) {
                h.Chaine = "%a";
                h.Nom = "gain";
                h.Valeur = "10k";
            },
            [](TReleveChamps& r, const THestrun& h) { r(h.Chaine)(h.Nom)(h.Valeur); }),
        CasCopie<TContact>(
            "TContact",
            [](TContact& c) {
                c.TypNoNc = pNC;
                c.Borne = "13-14";
                c.TypCta = 2;
                c.Position = "3.B";
            },
            [](TReleveChamps& r, const TContact& c) { r(c.TypNoNc)(c.Borne)(c.TypCta)(c.Position); }),
        CasCopie<TFilBus>(
            "TFilBus",
            [](TFilBus& f) {
                f.Folio = 5;
                f.A1 = {31, 32};
                f.A2 = {33, 34};
                f.Tipe = bus;
            },
            [](TReleveChamps& r, const TFilBus& f) { r(f.Folio)(f.A1)(f.A2)(f.Tipe); }),
        CasCopie<TEntreBus>(
            "TEntreBus",
            [](TEntreBus& e) {
                e.Folio = 6;
                e.A1 = {41, 42};
                e.A2 = {43, 44};
                e.Text = "D3";
                e.Sens = gauche;
                e.Taille = 45;
                e.Police = PoliceEssai;
            },
            [](TReleveChamps& r, const TEntreBus& e) {
                r(e.Folio)(e.A1)(e.A2)(e.Text)(e.Sens)(e.Taille)(e.Police);
            }),
        CasCopie<THestrunCommand>(
            "THestrunCommand",
            [](THestrunCommand& h) {
                h.Folio = 7;
                h.Text = ".tran 1m";
            },
            [](TReleveChamps& r, const THestrunCommand& h) { r(h.Folio)(h.Text); }),
        CasCopie<TTexte>(
            "TTexte",
            [](TTexte& t) {
                t.Folio = 8;
                t.Pos = {51, 52};
                t.Text = {"titre", "cartouche"};
                t.Police = PoliceEssai;
                t.Align = 2;
                t.IsChamp = 4;
            },
            [](TReleveChamps& r, const TTexte& t) {
                r(t.Folio)(t.Pos).Groupe(t.Text[0], t.Text[1])(t.Police)(t.Align)(t.IsChamp);
            }),
        CasCopie<TZoneTexte>(
            "TZoneTexte",
            [](TZoneTexte& z) {
                z.Folio = 9;
                z.Pos = {61, 62};
                z.Line = {"une", "deux"};
                z.Police = PoliceEssai;
                z.Align = 6;
            },
            [](TReleveChamps& r, const TZoneTexte& z) {
                std::string lignes;
                // The lines are joined into one string, so the list counts as a single reading
                // whatever its length. The line break after each one keeps the division visible:
                // "ab", "c" and "a", "bc" would otherwise read alike.
                for (const std::string& l : z.Line) lignes += l + "\n";
                r(z.Folio)(z.Pos)(lignes)(z.Police)(z.Align);
            }),
        // Fo is written, read back as 0; Noeud is only set while a netlist is
        // written: a copy keeps both of its own.
        CasCopie<TBroche>(
            "TBroche",
            [](TBroche& b) {
                b.Pos = {91, 92};
                b.Num = "14";
                b.Nom = "VCC";
                b.PosNom = {93, 94};
                b.PosNum = {95, 96};
                b.PoliceNom = PoliceEssai;
                // Differs from PoliceNom in the name and in three of the four numbers, so a copy
                // that exchanges the two fonts is noticed.
                b.PoliceNum = {"times", 97, 90, 98, 1};
                b.Genre = static_cast<uint8_t>(TGenreBroche::alim);
                b.Sens = droite;
                b.Long = 99;
                b.TypeF = sortie;
                b.TypeE = digitalCO;
                b.TypeT = ttl;
                // Fo and Noeud are filled even though a copy keeps its own: only a value in the
                // source can show whether it was carried over.
                b.Fo = 2;
                b.Noeud = "N7";
            },
            [](TReleveChamps& r, const TBroche& b) {
                // The order is tied to the list {13, 14} below: Pos is reading 0, TypeT is 12, Fo
                // is 13 and Noeud is 14. A reading inserted before Fo means raising both numbers.
                r(b.Pos)(b.Num)(b.Nom)(b.PosNom)(b.PosNum)(b.PoliceNom)(b.PoliceNum)(b.Genre)(b.Sens)(b.Long)(b.TypeF)(
                    b.TypeE)(b.TypeT)(b.Fo)(b.Noeud);
            },
            {13, 14}),
        // Gr and Fo are written, never read back: a copy keeps its own.
        CasCopie<TMiniDessin>(
            "TMiniDessin",
            [](TMiniDessin& m) {
                m.Pos = {101, 102};
                m.Dessin = mdOu;
                m.Taille = {103, 104};
                m.Text = "&";
                m.Gr = 105;
                m.Fo = 106;
            },
            [](TReleveChamps& r, const TMiniDessin& m) { r(m.Pos)(m.Dessin)(m.Taille)(m.Text)(m.Gr)(m.Fo); },
            {4, 5}),
        // Its sheet is copied by the sheet-bound objects' own Assign.
        CasCopie<TLabele>(
            "TLabele",
            [](TLabele& l) {
                l.Folio = 10;
                // The position goes in through a setter and comes out through GetPosition, where
                // the other cases use the field itself.
                l.SetPosition({71, 72});
                l.Text = "CLK";
                l.Tipe = la_ESD;
                l.Police = PoliceEssai;
            },
            [](TReleveChamps& r, const TLabele& l) {
                r(l.Folio)(l.GetPosition())(l.Text)(l.Tipe)(l.Police);
            }),
    };
    // None of the cases is of this class. The one constant object is handed to every check along
    // with its case.
    const TPointObjet autreClasse(1, 2);
    for (const TCasCopie& c : cas) VerifierCopie(c, autreClasse);
}
