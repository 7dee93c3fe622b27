// The shipped library. Symbol coordinates are in 1/100 mm with every pin tip
// 2 mm (or a multiple) away from the symbol's origin, so pins land on the
// schematic's default snap; footprint pads sit at multiples of 1.27 mm from
// pad 1, the footprint's origin, so through-hole parts land on the routing
// pitch.
#include "Bibliotheque.h"

#include <filesystem>

#include "foundation/Version.h"
#include "layout/model/Composant.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/Folio.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/TexteSchema.h"

namespace fs = std::filesystem;

namespace bibliotheque {

namespace {

// ---------------------------------------------------------------- symbols

constexpr int32_t CouleurSymbole = 0x800000;
const TPolice PoliceChamp{"arial", 250, 0, 0, 0};
const TPolice PoliceBroche{"arial", 200, 0, 0, 0};

// Strokes are 0.2 mm wide unless a caller asks for more; capacitor plates, the diode's bar and the
// transistor's base bar pass 40 to stand out.
void Trait(TSymbole& s, TPoint a, TPoint b, int32_t largeur = 20)
{
    auto* c = new TContour(a, b, CouleurSymbole);
    c->Width = largeur;
    s.LCo.Add(c);
}

// hg is the top left corner and bd the bottom right, with Y growing downwards. The outline is four
// separate strokes, each starting where the previous one ends, so the body stays open inside.
void Rectangle(TSymbole& s, TPoint hg, TPoint bd)
{
    Trait(s, hg, {bd.X, hg.Y});
    Trait(s, {bd.X, hg.Y}, bd);
    Trait(s, bd, {hg.X, bd.Y});
    Trait(s, {hg.X, bd.Y}, hg);
}

// Callers give each corner once, in order, without repeating the first one at the end.
void Zone(TSymbole& s, std::initializer_list<TPoint> points)
{
    auto* z = new TZoneDessin;
    for (TPoint p : points)
        z->LPt.AddPoint(p);
    s.LZo.Add(z);
}

// Angles are in degrees, so 0 to 360 closes the circle.
void Cercle(TSymbole& s, TPoint centre, int32_t rayon)
{
    auto* a = new TArc;
    a->Pos = centre;
    a->Rayon = rayon;
    a->Debut = 0;
    a->Fin = 360;
    a->Color = CouleurSymbole;
    s.LAr.Add(a);
}

// A pin of an analogue part: neither input nor output, so that parts may be
// joined freely, and of a defined electrical type, which simulation needs.
TBroche* Broche(TSymbole& s, const std::string& num, const std::string& nom, TPoint bout, TSens sens,
                int32_t longueur, TGenreBroche genre = TGenreBroche::simpl)
{
    auto* b = new TBroche;
    b->Num = num;
    b->Nom = nom;
    // Pos is the free tip, where a wire connects, and the pin runs from there towards the body. A
    // left pin tipped at {0, 600} with length 200 meets the resistor's outline at x = 200, so a
    // body that moves needs its pin lengths changed with it.
    b->Pos = bout;
    b->Sens = sens;
    b->Long = longueur;
    b->Genre = static_cast<uint8_t>(genre);
    b->TypeF = neutre;
    b->TypeE = analogique;
    b->PoliceNom = PoliceBroche;
    b->PoliceNum = PoliceBroche;
    b->ReplacerNom();
    // The number sits beside the pin's line, inwards from the tip. A left pin at {0, 600} puts it
    // at {50, 350}; a right pin at {1200, 600} starts it 200 back, at {1000, 350}, because its
    // line runs leftwards. Vertical pins put it 50 to the right of the line.
    switch (sens) {
    case gauche: b->PosNum = {bout.X + 50, bout.Y - 250}; break;
    case droite: b->PosNum = {bout.X - 200, bout.Y - 250}; break;
    case haut: b->PosNum = {bout.X + 50, bout.Y + 20}; break;
    case bas: b->PosNum = {bout.X + 50, bout.Y - 220}; break;
    }
    s.LBr.Add(b);
    return b;
}

// Overwrites field i of the symbol in place, font included, so a later call for the same field
// wins. The symbols here use fields 1 to 4: name, value, footprint and surface-mount footprint.
void Champ(TSymbole& s, int i, const std::string& texte, TPoint pos, bool visible)
{
    TChamp& c = s.Champ[static_cast<size_t>(i)];
    c.Text = texte;
    c.Pos = pos;
    c.Visible = visible;
    c.Police = PoliceChamp;
}

// The generic simulation models the shipped symbols name. Each symbol carries
// its own among its simulator parameters, so that the netlist of any
// schematic, made from a blank sheet or from the template, defines it; the
// template's note lists them too, for the user to read and copy.
const std::string ModeleDGEN = ".model DGEN D(IS=2.5n N=1.75 RS=0.6 CJO=4p BV=100 IBV=100n)";
// The word after .model must stay the same as the model text the symbol passes to Fiche, here DLED
// in Led; renaming one without the other leaves the netlist naming an undefined model.
const std::string ModeleDLED = ".model DLED D(IS=1e-20 N=1.8 RS=2 CJO=20p BV=5 IBV=10u)";
const std::string ModeleQNPN = ".model QNPN NPN(IS=1e-14 BF=200 VAF=100 CJE=8p CJC=4p TF=0.4n)";
const std::string ModeleQPNP = ".model QPNP PNP(IS=1e-14 BF=150 VAF=100 CJE=10p CJC=6p TF=0.6n)";
// The ports 1 2 3 follow the pin numbers of the potentiometer symbol, with the wiper on 2. With
// R=10k and POS=0.5 each half is 5 kohm plus 1 milliohm; that extra keeps RA from being zero at
// POS=0 and RB at POS=1.
const std::vector<std::string> SousCircuitPOT = {
    ".subckt POT 1 2 3 R=10k POS=0.5",
    "RA 1 2 {R*POS+1m}",
    "RB 2 3 {R*(1-POS)+1m}",
    ".ends POT",
};

// Lines the netlist takes from the symbol as they stand (placeholder "|").
void LignesCir(TSymbole& s, const std::string& nom, const std::vector<std::string>& lignes)
{
    // Each line becomes its own parameter, all with the same name and placeholder, added in the
    // order given. That order matters for a subcircuit, whose elements must stay between .subckt
    // and .ends.
    for (const std::string& l : lignes) {
        auto* h = new THestrun;
        h->Chaine = std::string(TSymbole::ChaineLigneCir);
        h->Nom = nom;
        h->Valeur = l;
        s.LHe.Add(h);
    }
}

// Filled by position in the braces of each Fiche call, so reordering or inserting a member
// silently shifts the strings of every symbol. An empty string is used where a part has no such
// entry, for example no surface-mount footprint.
struct TFiche {
    std::string Designator;
    std::string Nom;
    std::string Valeur;
    std::string Empreinte;
    std::string EmpreinteCMS;
    std::string Commentaire;
    std::string Modele; // model text of the simulation netlist
};

// Name above, value below, footprints hidden under the value.
void Fiche(TSymbole& s, const TFiche& f, TPoint posNom, TPoint posValeur)
{
    // Sets what the drawn parts have in common and writes all four fields. With the resistor's
    // value at {200, 800}, the hidden footprint fields go to y = 1100 and 1400. A symbol that
    // wants a field shown differently must change it after this call.
    s.Divers.Designator = f.Designator;
    s.Divers.Commentaire = f.Commentaire;
    s.Divers.AfficherNomBroche = false;
    s.Divers.AfficherNumeroBroche = false;
    s.ChaineHestrun = f.Modele;
    Champ(s, 1, f.Nom, posNom, true);
    Champ(s, 2, f.Valeur, posValeur, true);
    Champ(s, 3, f.Empreinte, {posValeur.X, posValeur.Y + 300}, false);
    Champ(s, 4, f.EmpreinteCMS, {posValeur.X, posValeur.Y + 600}, false);
}

// The body is 8 mm by 3 mm, centred on the origin {600, 600}. Both tips are then 6 mm from the
// origin, a multiple of the 2 mm that keeps pins on the snap. The model text is the placeholder
// <valeur>, not a model name, so no model line is added.
void Resistance(TSymbole& s)
{
    Rectangle(s, {200, 450}, {1000, 750});
    Broche(s, "1", "1", {0, 600}, gauche, 200);
    Broche(s, "2", "2", {1200, 600}, droite, 200);
    Fiche(s, {"R", "R?", "10k", "axial_10.16", "cms_0805", "Résistance", "<valeur>"}, {200, 100}, {200, 800});
    s.Origine = {600, 600};
}

void Potentiometre(TSymbole& s)
{
    // The body lies lower than the resistor's to leave room for the wiper, whose pin runs from y =
    // 0 to 480, the base of the arrow. From the origin {600, 800} the tips are 6 mm to each side
    // and 8 mm above.
    Rectangle(s, {200, 650}, {1000, 950});
    // The wiper's arrow ends on the body.
    Zone(s, {{600, 650}, {520, 480}, {680, 480}});
    Broche(s, "1", "1", {0, 800}, gauche, 200);
    Broche(s, "2", "curseur", {600, 0}, haut, 480);
    Broche(s, "3", "3", {1200, 800}, droite, 200);
    Fiche(s, {"XP", "XP?", "10k", "ajustable_2.54", "", "Potentiomètre (curseur: broche 2)", "POT R=<valeur> POS=%p"},
          {750, 100}, {200, 1000});
    // Chaine must match the %p written in the model text above, which is how this parameter
    // reaches POS. The default 0.5 puts the wiper at mid-travel, and the range is 0 to 1.
    auto* position = new THestrun;
    position->Chaine = "%p";
    position->Nom = "Position du curseur (0 à 1)";
    position->Valeur = "0.5";
    s.LHe.Add(position);
    LignesCir(s, "Sous-circuit de simulation", SousCircuitPOT);
    s.Origine = {600, 800};
}

void Condensateur(TSymbole& s)
{
    // The plates stand at x = 500 and 700, exactly where the two pins of length 500 end: 0 + 500
    // and 1200 - 500.
    Trait(s, {500, 350}, {500, 850}, 40);
    Trait(s, {700, 350}, {700, 850}, 40);
    Broche(s, "1", "1", {0, 600}, gauche, 500);
    Broche(s, "2", "2", {1200, 600}, droite, 500);
    Fiche(s, {"C", "C?", "100n", "radial_5.08", "cms_0805", "Condensateur non polarisé", "<valeur>"}, {200, 50},
          {200, 900});
    s.Origine = {600, 600};
}

// Shared by Diode and Led, so both have the anode on pin 1 and the cathode on pin 2. This
// numbering must agree with the footprints they name, which mark the cathode on pad 2's side. The
// triangle's point touches the bar at x = 800, where pin 2 ends.
void CorpsDiode(TSymbole& s)
{
    Zone(s, {{400, 350}, {400, 850}, {800, 600}});
    Trait(s, {800, 350}, {800, 850}, 40);
    Broche(s, "1", "A", {0, 600}, gauche, 400);
    Broche(s, "2", "K", {1200, 600}, droite, 400);
    s.Origine = {600, 600};
}

// The model text is the fixed name DGEN, so the 1N4148 in the value field is not part of it,
// unlike the resistor's <valeur>.
void Diode(TSymbole& s)
{
    CorpsDiode(s);
    Fiche(s, {"D", "D?", "1N4148", "diode_10.16", "", "Diode (1: anode, 2: cathode)", "DGEN"}, {200, 50}, {200, 900});
    LignesCir(s, "Modèle de simulation", {ModeleDGEN});
}

void Led(TSymbole& s)
{
    CorpsDiode(s);
    // Two arrows for the light going out.
    for (int32_t dx : {0, 200}) {
        // The second arrow is the first one moved 2 mm to the right, from {850, 300} to {1050,
        // 100}. This is why the name field starts at x = 1100 and not above the body as on the
        // plain diode.
        Trait(s, {650 + dx, 300}, {850 + dx, 100});
        Zone(s, {{850 + dx, 100}, {760 + dx, 130}, {820 + dx, 190}});
    }
    Fiche(s, {"D", "D?", "rouge", "led_5mm", "", "Diode électroluminescente (1: anode, 2: cathode)", "DLED"},
          {1100, 50}, {200, 900});
    LignesCir(s, "Modèle de simulation", {ModeleDLED});
}

// Pins in the order the simulator reads a bipolar transistor: collector,
// base, emitter; numbered as a TO-92 case in that order.
void Transistor(TSymbole& s, bool npn)
{
    // The pins end on the drawing: the base reaches the bar at x = 600, the collector comes down
    // to {1000, 400} and the emitter up to {1000, 1200}, where the slanted strokes finish.
    Cercle(s, {850, 800}, 450);
    Trait(s, {600, 500}, {600, 1100}, 40);
    Trait(s, {600, 650}, {1000, 400});
    Trait(s, {600, 950}, {1000, 1200});
    // The arrow lies on the emitter's stroke, which drops 250 over 400. For NPN its point is at
    // {960, 1175}, near the outer end, so it points away from the base; for PNP it is at {680,
    // 1000}, beside the bar, so it points inwards.
    if (npn)
        Zone(s, {{960, 1175}, {787, 1149}, {861, 1031}});
    else
        Zone(s, {{680, 1000}, {779, 1144}, {853, 1026}});
    Broche(s, "1", "C", {1000, 0}, haut, 400);
    Broche(s, "2", "B", {0, 800}, gauche, 600);
    Broche(s, "3", "E", {1000, 1600}, bas, 400);
    Fiche(s,
          {"Q", "Q?", npn ? "NPN" : "PNP", "to92", "",
           npn ? "Transistor bipolaire NPN (1: C, 2: B, 3: E)" : "Transistor bipolaire PNP (1: C, 2: B, 3: E)",
           npn ? "QNPN" : "QPNP"},
          {1350, 500}, {1350, 800});
    LignesCir(s, "Modèle de simulation", {npn ? ModeleQNPN : ModeleQPNP});
    s.Origine = {600, 800};
}

// A power symbol: one power pin; field 1 names the net, field 2 gives the
// supply's voltage to the simulation netlist.
void Alimentation(TSymbole& s, const std::string& nom, const std::string& tension)
{
    // Fiche is not used here, so the fields and the two display flags are set directly and no
    // model text is given.
    s.Divers.Designator = nom;
    s.Divers.Commentaire = "Alimentation " + nom;
    Champ(s, 3, "", {200, 1100}, false);
    Champ(s, 4, "", {200, 1400}, false);
    // Ground hangs below its pin, with the tip on top at {400, 0}, its name hidden and its voltage
    // fixed at "0" whatever tension holds. Any other supply stands above its pin, with the tip at
    // the bottom, the name shown and tension in the hidden field 2. In both cases the origin is
    // the tip itself.
    if (nom == "GND") {
        Trait(s, {100, 200}, {700, 200}, 30);
        Trait(s, {200, 300}, {600, 300}, 30);
        Trait(s, {300, 400}, {500, 400}, 30);
        Broche(s, "1", nom, {400, 0}, haut, 200, TGenreBroche::alim);
        Champ(s, 1, nom, {250, 500}, false);
        Champ(s, 2, "0", {250, 800}, false);
        s.Origine = {400, 0};
    } else {
        Trait(s, {100, 400}, {700, 400}, 30);
        Broche(s, "1", nom, {400, 600}, bas, 200, TGenreBroche::alim);
        Champ(s, 1, nom, {200, 50}, true);
        Champ(s, 2, tension, {800, 50}, false);
        s.Origine = {400, 600};
    }
    s.Divers.AfficherNomBroche = false;
    s.Divers.AfficherNumeroBroche = false;
}

// A lone pad: a wire's end that leaves the board. It is a terminal for the
// simulator (no element line) and one pad for the layout.
void PastilleSimple(TSymbole& s)
{
    Cercle(s, {300, 200}, 100);
    Broche(s, "1", "1", {0, 200}, gauche, 200);
    Fiche(s, {"J", "J?", "", "pastille_simple", "", "Pastille simple (fil, point de test)", ""}, {100, -200},
          {500, 100});
    // Fiche has just made the value field visible, so it must be hidden after that call; this part
    // has no value to show.
    s.Champ[2].Visible = false;
    s.Divers.Special = sBorne;
    s.Origine = {0, 200};
}

// ---------------------------------------------------------------- footprints

constexpr int32_t Base = 1000; // where pad 1 lies: every coordinate stays positive
const TPolice PoliceEmpreinte{"arial", 150, 0, 0, 0};

// Footprint drawings use coordinates relative to pad 1, and this shift is applied once, when an
// object is created. Pad 1 becomes {1000, 1000}, and a header's corner at {-127, -127} becomes
// {873, 873}. Lengths, radii and diameters must not go through it.
TPoint P(int32_t x, int32_t y) { return {Base + x, Base + y}; }

// Unlike the symbol overload, this one shifts its points itself. Callers pass raw offsets from pad
// 1; points already passed through P would be shifted twice.
void Trait(TComposant& c, TPoint a, TPoint b)
{
    auto* t = new TContour(P(a.X, a.Y), P(b.X, b.Y));
    t->Width = 20;
    c.LCo.Add(t);
}

void Rectangle(TComposant& c, TPoint hg, TPoint bd)
{
    Trait(c, hg, {bd.X, hg.Y});
    Trait(c, {bd.X, hg.Y}, bd);
    Trait(c, bd, {hg.X, bd.Y});
    Trait(c, {hg.X, bd.Y}, hg);
}

void Arc(TComposant& c, TPoint centre, int32_t rayon, int32_t debut = 0, int32_t fin = 360)
{
    auto* a = new TArc;
    a->Pos = P(centre.X, centre.Y);
    a->Rayon = rayon;
    a->Debut = debut;
    a->Fin = fin;
    c.LAr.Add(a);
}

// A through pad on both copper faces; pad 1 is square so the board shows it.
void Traversante(TComposant& c, int32_t numero, TPoint pos, int32_t diametre, int32_t trou)
{
    // The square shape depends only on the number, so every part drawn with this function must
    // give number 1 to its first pin. The hole stays round in both cases.
    const uint8_t forme = numero == 1 ? fCarre : fRonde;
    const TDimPastille cuivre{diametre, diametre, forme};
    c.LPa.Add(new TPastille(P(pos.X, pos.Y), numero, 0, srNone, "", TGenreBroche::simpl, sfCuCo, true, cuivre,
                            cuivre, TDimPastille{trou, trou, fRonde}, gNone, 0));
}

// A surface-mount pad on the copper face, without hole.
void Cms(TComposant& c, int32_t numero, TPoint pos, int32_t l, int32_t h)
{
    // l is measured along X and h along Y. The hole has zero diameter and the pad is given the
    // single copper layer sfCu, where a through pad gets sfCuCo.
    const TDimPastille cuivre{l, h, fRect};
    c.LPa.Add(new TPastille(P(pos.X, pos.Y), numero, 0, srNone, "", TGenreBroche::simpl, sfCu, false, cuivre, cuivre,
                            TDimPastille{0, 0, fRonde}, gNone, 0));
}

// Cms comes last and defaults to false, so a list of four strings describes a through-hole part
// and only surface-mount parts add true.
struct TEmpreinte {
    std::string Dossier;
    std::string Nom;
    std::string Designator;
    std::string Commentaire;
    bool Cms = false;
};

void Identite(TComposant& c, const TEmpreinte& e, TPoint posNom, TPoint posValeur)
{
    // The origin is pad 1 after the shift. Positions passed to this function are relative to pad
    // 1, like those of the drawing functions.
    c.Origine = P(0, 0);
    c.Divers.Designator = e.Designator;
    c.Divers.Commentaire = e.Commentaire;
    c.Divers.NomType = e.Nom;
    c.Divers.Face = e.Cms ? 0 : 3;
    TChamp& nom = c.Champ(1);
    nom.Text = e.Designator + "?";
    nom.Pos = P(posNom.X, posNom.Y);
    nom.Police = PoliceEmpreinte;
    nom.Visible = true;
    TChamp& valeur = c.Champ(2);
    valeur.Text = "";
    valeur.Pos = P(posValeur.X, posValeur.Y);
    valeur.Police = PoliceEmpreinte;
    valeur.Visible = false;
    // Fields 3 and 4 stay empty and hidden, 2 mm and 4 mm below the value: 200 * (3 - 2) and 200 *
    // (4 - 2).
    for (int i : {3, 4}) {
        c.Champ(i).Text = "";
        c.Champ(i).Visible = false;
        c.Champ(i).Police = PoliceEmpreinte;
        c.Champ(i).Pos = P(posValeur.X, posValeur.Y + 200 * (i - 2));
    }
}

void Axiale(TComposant& c, int32_t pas, bool diode)
{
    Traversante(c, 1, {0, 0}, 180, 80);
    Traversante(c, 2, {pas, 0}, 180, 80);
    // A short pitch gets a smaller margin so that the body keeps a useful length. At 762 the body
    // runs from 130 to 632, at 1016 from 200 to 816. The margin must stay above 100, where the
    // lead strokes start, just outside the pad's radius of 90.
    const int32_t marge = pas >= 1000 ? 200 : 130;
    Rectangle(c, {marge, -100}, {pas - marge, 100});
    Trait(c, {100, 0}, {marge, 0});
    Trait(c, {pas - marge, 0}, {pas - 100, 0});
    if (diode) {
        // The cathode's band, on pad 2's side.
        Trait(c, {pas - marge - 60, -100}, {pas - marge - 60, 100});
        // Two close strokes make the band look thick. At a pitch of 1016 they fall at x = 756 and
        // 726, inside the body's edge at 816.
        Trait(c, {pas - marge - 90, -100}, {pas - marge - 90, 100});
    }
}

void Radiale(TComposant& c, int32_t pas)
{
    Traversante(c, 1, {0, 0}, 170, 80);
    Traversante(c, 2, {pas, 0}, 170, 80);
    Rectangle(c, {-150, -130}, {pas + 150, 130});
}

void To92(TComposant& c)
{
    for (int32_t i = 0; i < 3; ++i)
        Traversante(c, i + 1, {254 * i, 0}, 150, 80);
    // A D-shaped case, flat side down.
    Trait(c, {-30, 110}, {538, 110});
    // Angles start at the right and turn counterclockwise on screen. The flat is 110 below the
    // centre, and asin(110 / 280) is about 23 degrees, so the arc starts at 360 - 23 = 337, passes
    // over the top and ends at 180 + 23 = 203. Moving the flat or changing the radius means
    // recomputing both.
    Arc(c, {254, 0}, 280, 337, 203);
}

void Led5mm(TComposant& c)
{
    Traversante(c, 1, {0, 0}, 170, 90);
    Traversante(c, 2, {254, 0}, 170, 90);
    // The opening of 30 degrees on each side of the right matches the flat: 127 + 290 * cos 30
    // gives x = 378, and 290 * sin 30 gives 145 up and down.
    Arc(c, {127, 0}, 290, 30, 330);
    // The flat of the case marks the cathode.
    Trait(c, {378, -145}, {378, 145});
}

void Ajustable(TComposant& c)
{
    for (int32_t i = 0; i < 3; ++i)
        Traversante(c, i + 1, {254 * i, 0}, 170, 90);
    // The outline is centred on the middle pad at x = 254, reaching 434 to each side. That pad is
    // number 2, the wiper in the potentiometer symbol.
    Rectangle(c, {-180, -250}, {688, 250});
    Arc(c, {254, -60}, 120);
}

// Pins are numbered down the left row and back up the right one. With 8 pins, i = 0 places 1 and 8
// facing each other at the top, and i = 3 places 4 and 5 at the bottom. The count must be even,
// since each pass places a pair.
void Dil(TComposant& c, int32_t broches)
{
    const int32_t n = broches / 2;
    for (int32_t i = 0; i < n; ++i) {
        Traversante(c, i + 1, {0, 254 * i}, 160, 80);
        Traversante(c, broches - i, {762, 254 * i}, 160, 80);
    }
    // The body ends 1.5 mm below the last row: 254 * 3 + 150 = 912 for 8 pins. The top edge is
    // drawn in two pieces, leaving x = 320 to 442 open for a notch of radius 61 centred on 381.
    const int32_t bas = 254 * (n - 1) + 150;
    Trait(c, {130, -150}, {320, -150});
    Trait(c, {442, -150}, {632, -150});
    Trait(c, {632, -150}, {632, bas});
    Trait(c, {632, bas}, {130, bas});
    Trait(c, {130, bas}, {130, -150});
    // The notch on pin 1's end.
    Arc(c, {381, -150}, 61, 180, 360);
}

// Numbered like the DIL case, down the left and up the right, at half its pitch. The outline stays
// between the two rows of pads, and the small circle marks pin 1's corner.
void So8(TComposant& c)
{
    for (int32_t i = 0; i < 4; ++i) {
        Cms(c, i + 1, {0, 127 * i}, 155, 60);
        Cms(c, 8 - i, {540, 127 * i}, 155, 60);
    }
    Rectangle(c, {120, -80}, {420, 461});
    Arc(c, {180, -20}, 25);
}

void Chip(TComposant& c, int32_t entraxe, int32_t l, int32_t h)
{
    Cms(c, 1, {0, 0}, l, h);
    Cms(c, 2, {entraxe, 0}, l, h);
    // Only the gap between the pads gets strokes, so none crosses the copper. For the 0805 they
    // run from x = 70 to 110 at y = -80 and 80. Integer halves are truncated towards zero, which
    // keeps the 1206's odd sizes symmetrical: y = -97 and 97.
    Trait(c, {l / 2 + 20, -h / 2 - 10}, {entraxe - l / 2 - 20, -h / 2 - 10});
    Trait(c, {l / 2 + 20, h / 2 + 10}, {entraxe - l / 2 - 20, h / 2 + 10});
}

void Barrette(TComposant& c, int32_t broches)
{
    for (int32_t i = 0; i < broches; ++i)
        Traversante(c, i + 1, {0, 254 * i}, 170, 100);
    // The outline lies half a pitch around the outer pins, so it ends at y = 381 for two pins.
    Rectangle(c, {-127, -127}, {127, 254 * (broches - 1) + 127});
}

void PastilleSeule(TComposant& c)
{
    // Built directly and not through Traversante, which would make this pad square because its
    // number is 1.
    const TDimPastille cuivre{250, 250, fRonde};
    c.LPa.Add(new TPastille(P(0, 0), 1, 0, srNone, "", TGenreBroche::simpl, sfCuCo, true, cuivre, cuivre,
                            TDimPastille{100, 100, fRonde}, gNone, 0));
}

// Turns a pitch in 1/100 mm into the text used in file names. The leading zero matters: 508 gives
// 5 and 8, which must read "5.08" and not "5.8", since the capacitor symbol names radial_5.08. The
// pitch must not be negative.
std::string Pas(int32_t pas)
{
    const int32_t mm = pas / 100, centiemes = pas % 100;
    return std::to_string(mm) + "." + (centiemes < 10 ? "0" : "") + std::to_string(centiemes);
}

// ---------------------------------------------------------------- writing

void Dossier(const fs::path& f)
{
    // Takes the path of the file to come and creates the missing folders above it; folders that
    // already exist are left alone, and a failure throws.
    fs::create_directories(f.parent_path());
}

// Holds the output root and the list of files written so far. Each path is added after its write
// call, relative to the root and with forward slashes on every platform, so the list follows the
// order of writing.
struct TEcrivain {
    fs::path racine;
    std::vector<std::string> ecrits;

    // Draws into a fresh symbol, so nothing carries over from one part to the next. Accents,
    // spaces and slashes in chemin end up in the path; a slash makes a subfolder.
    template <class F>
    void Symbole(const std::string& chemin, F dessiner)
    {
        const fs::path f = racine / DossierSymboles / (chemin + ".kmg");
        Dossier(f);
        TSymbole s;
        dessiner(s);
        s.VerifChamp();
        s.AffecterPathName(f.string());
        s.EcrireFichier(f.string(), TVersion{1, 4, ""});
        ecrits.push_back(fs::relative(f, racine).generic_string());
    }

    // The drawing function only adds shapes and pads; the identity, fields and origin come
    // afterwards from Identite, so values set for them while drawing would be overwritten.
    template <class F>
    void Empreinte(const TEmpreinte& e, TPoint posNom, TPoint posValeur, F dessiner)
    {
        const fs::path f = racine / DossierEmpreintes / e.Dossier / (e.Nom + ".cps");
        Dossier(f);
        TComposant c;
        dessiner(c);
        Identite(c, e, posNom, posValeur);
        // The name a save from the footprint editor gives it.
        c.Divers.NomFichier = f.filename().string();
        c.EcrireFichier(f.string(), TVersion{5, 2, ""});
        ecrits.push_back(fs::relative(f, racine).generic_string());
    }
};

// Lines of the template's note that the simulation netlist copies (those
// beginning with "|"): the generic models the shipped symbols name.
std::vector<std::string> NoteModeles()
{
    // These two heading lines do not start with "|", so they stay out of the netlist, while the
    // prefix added below sends each model line there. The potentiometer's lines keep their order,
    // as a subcircuit requires.
    std::vector<std::string> note = {"Modèles de simulation des symboles génériques",
                                     "(les lignes commençant par | vont dans la netlist .cir)"};
    for (const std::string& l : {ModeleDGEN, ModeleDLED, ModeleQNPN, ModeleQPNP})
        note.push_back("|" + l);
    for (const std::string& l : SousCircuitPOT)
        note.push_back("|" + l);
    return note;
}

void Modele(TEcrivain& e)
{
    const fs::path f = e.racine / DossierModeles / "normal.dm5";
    Dossier(f);
    TSchema sch;
    auto* folio = new TFolio("Feuille 1", 0, 3);
    folio->Orient = poLandscape;
    folio->AffecterDimPage();
    sch.ListFo.Add(folio);
    sch.CalculerDimFolio();
    sch.CalculerCadreRepere();

    // The title block in the frame's bottom right corner.
    const TPoint bd = folio->PosOrigineCadreBD();
    // The block is 90 mm by 24 mm, measured back from the frame's corner, which is read only after
    // the sheet calculations above. It holds three rows of 8 mm; the divider at x0 + 6000 starts
    // under the first row, leaving the title the full width.
    const int32_t x0 = bd.X - 9000, y0 = bd.Y - 2400;
    const TTraitStyle trait{0, 20, 0, 0, 1, 0xFFFFFF};
    auto dessin = [&](uint8_t tipe, TPoint a, TPoint b) {
        folio->LCartoucheDst.Add(new TDessinDsT(0, tipe, a, b, trait));
    };
    dessin(rect, {x0, y0}, bd);
    dessin(lign, {x0, y0 + 800}, {bd.X, y0 + 800});
    dessin(lign, {x0, y0 + 1600}, {bd.X, y0 + 1600});
    dessin(lign, {x0 + 6000, y0 + 800}, {x0 + 6000, bd.Y});
    // code is stored in IsChamp. The plain labels pass -1, while the file name and the two numbers
    // around the "/" pass 13, 0 and 3; their text here is the initial content.
    auto texte = [&](TPoint p, const std::string& t, int32_t code, int32_t haut = 300, uint8_t style = 0) {
        auto* x = new TTexte(0, p, t, t, 0, TPolice{"arial", haut, 0, 0, style});
        x->IsChamp = code;
        folio->LCartoucheTex.Add(x);
    };
    texte({x0 + 200, y0 + 200}, "Titre du schéma", -1, 400, 1);
    texte({x0 + 200, y0 + 1050}, "Fichier :", -1);
    texte({x0 + 1600, y0 + 1050}, "normal", 13);
    texte({x0 + 200, y0 + 1850}, "Auteur :", -1);
    texte({x0 + 6200, y0 + 1050}, "Feuille", -1);
    texte({x0 + 7400, y0 + 1050}, "1", 0);
    texte({x0 + 7750, y0 + 1050}, "/", -1);
    texte({x0 + 8000, y0 + 1050}, "1", 3);
    texte({x0 + 6200, y0 + 1850}, "Révision A", -1);

    // The note in the bottom left corner, out of the way of the drawing.
    const TPoint hg = folio->PosOrigineCadreHG();
    auto* note = new TZoneTexte(0);
    // X is taken from the frame's left edge and Y from its bottom edge, so the note follows the
    // frame if the page size changes.
    note->Pos = {hg.X + 300, bd.Y - 3300};
    note->Line = NoteModeles();
    note->Police = TPolice{"arial", 250, 0, 0x808080, 0};
    sch.ListZt.Add(note);

    // Margins of 5 mm, where the frame lies: the sheet then fits a printer
    // whose page has unprintable edges (the PDF printer's are 3.5 mm).
    folio->MargeH = folio->MargeB = folio->MargeD = folio->MargeG = 500;
    folio->CalculerDimTravail();

    // EcrireFichier takes no path here, unlike the calls for symbols and footprints, so the name
    // has to be set first.
    sch.FileName = f.string();
    sch.EcrireFichier();
    e.ecrits.push_back(fs::relative(f, e.racine).generic_string());
}

} // namespace

// Writes the whole library under racine and returns the 36 relative paths: 11 symbols, 24
// footprints, then the template.
std::vector<std::string> Fabriquer(const std::string& racine)
{
    // The template is a document of the schematic program, written with its version.
    const TVersion avant = VersionProgramme;
    // Both program globals are saved before InitVersion and put back before returning, so a caller
    // running as another program finds its own identity again.
    const TSoft softAvant = SoftProgramme;
    InitVersion(TSoft::DR);

    TEcrivain e{racine, {}};
    e.Symbole("Hestrun - Générique/R (Résistance)", Resistance);
    e.Symbole("résistance/potentiomètre", Potentiometre);
    e.Symbole("Hestrun - Générique/C (Condensateur)", Condensateur);
    e.Symbole("Hestrun - Générique/D (Diode)", Diode);
    e.Symbole("Hestrun - Générique/Q NPN (T bipolaire)", [](TSymbole& s) { Transistor(s, true); });
    e.Symbole("Hestrun - Générique/Q PNP (T bipolaire)", [](TSymbole& s) { Transistor(s, false); });
    e.Symbole("Hestrun - Générique/VGND", [](TSymbole& s) { Alimentation(s, "GND", "0"); });
    e.Symbole("Hestrun - Générique/VCC", [](TSymbole& s) { Alimentation(s, "VCC", "5"); });
    e.Symbole("Hestrun - Générique/VDD", [](TSymbole& s) { Alimentation(s, "VDD", "12"); });
    e.Symbole("connecteur/pastille simple", PastilleSimple);
    e.Symbole("optique/led", Led);

    // The file names built here are the ones the symbols refer to: Resistance names axial_10.16.
    // Changing a pitch or the prefix means changing the symbol too. The captions follow the pitch,
    // starting at x = 281 for 762 and 408 for 1016.
    for (int32_t pas : {762, 1016})
        e.Empreinte({"discret", "axial_" + Pas(pas), "R", "Résistance axiale, pas de " + Pas(pas) + " mm"},
                    {pas / 2 - 100, -350}, {pas / 2 - 100, 200}, [pas](TComposant& c) { Axiale(c, pas, false); });
    for (int32_t pas : {254, 508})
        e.Empreinte({"discret", "radial_" + Pas(pas), "C", "Condensateur radial, pas de " + Pas(pas) + " mm"},
                    {0, -400}, {0, 250}, [pas](TComposant& c) { Radiale(c, pas); });
    e.Empreinte({"discret", "diode_10.16", "D", "Diode axiale, pas de 10.16 mm (1: anode, 2: cathode)"}, {408, -350},
                {408, 200}, [](TComposant& c) { Axiale(c, 1016, true); });
    e.Empreinte({"discret", "to92", "Q", "Boîtier TO-92, broches en ligne au pas de 2.54 mm"}, {0, -450}, {0, 250},
                To92);
    e.Empreinte({"discret", "led_5mm", "D", "Led de 5 mm (1: anode, 2: cathode)"}, {0, -500}, {0, 350}, Led5mm);
    e.Empreinte({"discret", "ajustable_2.54", "XP", "Potentiomètre ajustable, broches en ligne au pas de 2.54 mm"},
                {0, -450}, {0, 350}, Ajustable);
    e.Empreinte({"discret", "pastille_simple", "J", "Pastille simple"}, {-100, -350}, {-100, 250}, PastilleSeule);
    // The value's height follows the case: with 8 pins it is at 1016, just under the body's bottom
    // edge at 912.
    for (int32_t n : {8, 14, 16})
        e.Empreinte({"ci", "dip" + std::to_string(n), "U", "Circuit intégré DIL " + std::to_string(n) + " broches, 7.62 mm"},
                    {150, -450}, {150, 254 * (n / 2)}, [n](TComposant& c) { Dil(c, n); });
    e.Empreinte({"ci", "so8", "U", "Circuit intégré SO-8, pas de 1.27 mm", true}, {120, -350}, {120, 550}, So8);
    e.Empreinte({"cms", "cms_0805", "R", "Composant CMS 0805 (2012 métrique)", true}, {0, -300}, {0, 200},
                [](TComposant& c) { Chip(c, 180, 100, 140); });
    e.Empreinte({"cms", "cms_1206", "R", "Composant CMS 1206 (3216 métrique)", true}, {0, -330}, {0, 230},
                [](TComposant& c) { Chip(c, 290, 115, 175); });
    for (int32_t n = 2; n <= 10; ++n) {
        // The zero gives barrette_1x02 to barrette_1x10, so that sorting by name follows the
        // number of pins.
        const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
        e.Empreinte({"connecteur", "barrette_1x" + nn, "J", "Barrette sécable 1 x " + std::to_string(n) + ", pas de 2.54 mm"},
                    {250, -100}, {250, 150}, [n](TComposant& c) { Barrette(c, n); });
    }

    Modele(e);

    VersionProgramme = avant;
    SoftProgramme = softAvant;
    return e.ecrits;
}

} // namespace bibliotheque
