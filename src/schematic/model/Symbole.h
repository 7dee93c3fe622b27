#pragma once
#include "primitives/TypesDocuments.h"
// A schematic symbol: its drawing (outline, arcs, zones, small drawings), its
// pins, eight text fields, its gates, its simulator model and its
// cross-reference data. The same class is the document of the symbol editor
// and every symbol placed in a schematic.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Texte.h"
#include "foundation/Version.h"
#include "foundation/u_objet.h"
#include "platform/StringList.h"
#include "primitives/CustomA1A2.h"
#include "schematic/model/AvecFolio.h"
#include "schematic/model/Broche.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/LectureSection.h"
#include "schematic/model/MiniDessin.h"

// Special roles of a symbol.
enum TSpecialDR : uint8_t {
    sBorne = 1, sSondeU = 2, sSondeI = 3, sInitC = 4, sAlimCMOS = 5, sALimTTL = 6, sSondeD = 7
};
// "Néant", "Borne (=court circuit)", ...; ignores the top bit; empty outside the table.
std::string TexteSpecialDR(uint8_t s);


// Two pins of one symbol facing each other on a line.
struct T2Broche : TObject {
    T2Broche(TBroche* b1, TBroche* b2) : B1(b1), B2(b2) {}
    TBroche* B1;
    TBroche* B2;
};

// The most pins a symbol may hold: real ones have some hundreds, and a
// symbol of the millions of pins its file could hold would take seconds to
// read and show. Its block is refused at the first pin beyond.
inline constexpr int32_t NombreBrocheMax = 100'000;
// "Le nombre de broches ne peut dépasser 100000."
std::string TexteNombreBrocheMax();

class TCompteCaracteres;

class TSymbole : public TAvecFolio {
public:
    // The symbol's other data.
    struct TDivers {
        std::string Name;         // file name without extension, lower case
        std::string Path;         // library: the symbol file's folder name, lower case
        int32_t Prix = 100;       // hundredths
        std::string Commentaire;
        std::string Designator = "Abr."; // "CI" marks an integrated circuit
        bool AfficherNumeroBroche = true;
        bool AfficherNomBroche = true;
        bool AfficherAlim = true;
        uint8_t PorteActive = 0;  // 0 is gate A
        uint8_t Taille = 4;       // size step
        uint8_t Special = sNone;  // TSpecialDR
    };

    TSymbole();
    ~TSymbole() override;
    TSymbole(const TSymbole&) = delete;
    TSymbole& operator=(const TSymbole&) = delete;

    TPoint Origine{800, 400};
    TListCustomA1A2 LCo; // TContour
    TListObjetV LAr;     // TArc
    TListObjetV LZo;     // TZoneDessin
    TListBro LBr;        // TBroche
    TListObjetV LMd;     // TMiniDessin
    TListObjetV LPo;     // TPorte
    TListObjetV LHe;     // THestrun: the simulator parameters
    TListObjetV LRe;     // TRefCroise
    TListObjetV LCt;     // TContact
    // Champ[1] to Champ[8]; Champ[0] is not used. 1 designator, 2 value,
    // 3 footprint, 4 surface-mount footprint, 5 to 8 free texts.
    std::array<TChamp, 9> Champ;
    TDivers Divers;
    std::string ChaineHestrun;
    TParamRefCroise RefCroise;
    TParamRefConstr RefConstr;

    TBroche* Broche(int i) const { return LBr.Broche(i); }
    TPorte* Porte(int i) const { return LPo.Objet<TPorte>(i); }
    THestrun* Hestrun(int i) const { return LHe.Objet<THestrun>(i); }
    TRefCroise* Ref(int i) const { return LRe.Objet<TRefCroise>(i); }

    // ---- Life cycle
    void InitChamp();
    // full: also the table's look and the contact settings.
    void InitRefCroise(bool complet);
    // Frees every item of the nine lists and resets the fields.
    void ClearFreeObjet();
    // Hides every field whose text is empty.
    void VerifChamp();

    // ---- Copying: Assign (inherited) copies the sheet only.
    // The fields, Origine, Divers, the model text and both references.
    void AssignAutre(const TSymbole& Source);
    // Appends to the target's lists duplicates of every item, then AssignAutre and the sheet.
    void DupliquerDans(TSymbole& Cible) const;
    TAncetre* Dupliquer() const override;

    // ---- Transformations
    // Raises ERangeError, with the symbol unchanged, when the size step is 128 or more.
    void Agrandir(bool doubler) override;
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool surX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;
    void Positionner(TPoint P);
    // A symbol without extent has its origin put in the middle.
    void Centrer(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
    // Left = top = 2147483647 and right = bottom = 0 widened by the pin tips
    // (avecBroches), outline ends, arc boxes and zone boxes.
    void CalculerTaille(TTaille& T, bool avecBroches) const;

    // ---- Fields and pins
    void PlacerChampSousChamp1(bool tous);
    void ChangerBrocheLongueur(int32_t L);
    void ChangerBrocheNumero(const std::string& ancien, const std::string& nouveau);
    void ReplacerNomBroche();
    void ReplacerNumBroche();
    // Every pin's name / number font := the font.
    void ChangerBrochePoliceNom(const TPolice& police);
    void ChangerBrochePoliceNum(const TPolice& police);
    // Every pin's technology := T.
    void ChangerBrocheTypeT(uint8_t T);
    // Two pins numbered alike: the number of the first such pin in list
    // order. One pass and a table, whatever the count.
    bool BrocheDouble(std::string& numero) const;
    TBroche* BrocheExiste(const std::string& numero) const;
    int32_t NombreBroche() const;
    int32_t NombreBrocheAlim() const;
    bool BrocheVisible(const TBroche& b) const;
    // P is exactly a pin tip.
    bool PointSur(TPoint P) const;
    // Appends to the list new pairs (the caller frees them).
    void Chercher2BrFaceAFace(TListObjet& Liste) const;
    uint8_t Technologie() const;
    bool IsAnalogique() const;
    bool IsCI() const { return Divers.Designator == "CI"; }
    bool IsAlim() const;
    bool IsAlimGND() const;
    bool IsAlimContinue() const;
    bool IsAlimCMOS() const { return Divers.Special == sAlimCMOS; }
    bool IsAlimTTL() const { return Divers.Special == sALimTTL; }

    // ---- Gates
    bool HasPorte() const { return LPo.Count() > 0; }
    int32_t NombrePorte() const { return LPo.Count() > 0 ? LPo.Count() : 1; }
    // Renumbers the pins from the active gate's numbers to gate g's.
    void ChangerPorte(int32_t g);
    // "[A]" for gate 0.
    std::string TextePorteActive() const;
    std::string TextPorteActive() const { return TextePorteActive(); }
    std::string TextePorte(int32_t g) const;

    // ---- Simulator model
    std::string ParamHestrun() const;
    // What the model needs beside the element line (a ".model" card, the lines
    // of a ".subckt"), so that the part simulates in any schematic: the value
    // of each simulator parameter whose placeholder is ChaineLigneCir, in list
    // order. Such a parameter replaces nothing in the model text.
    static constexpr std::string_view ChaineLigneCir = "|";
    std::vector<std::string> LignesModele() const;

    // ---- Cross-references
    bool IsMaitre() const { return RefCroise.Nature == nMaitre; }
    int32_t NbRefCroisePlace() const;
    bool HasRefCroisePlace() const { return NbRefCroisePlace() != 0; }
    // One linked symbol file named more than once (letter case aside). One
    // pass and a table, whatever the count.
    bool HasRefCroiseIdem() const;
    // Each linked symbol read from the library folder (path "\\" name ".kmg",
    // found in any letter case): the entry takes its pin numbers and, when it
    // has some, its contacts. An entry whose file is missing or unreadable
    // shows its name instead.
    void ActualiserRefCPourInfo(const std::string& dossierBibliotheque);
    // "a-b" from the numbers of the first two pins; empty with fewer.
    std::string TexteNumBroche() const;

    // ---- Texts
    std::string TexteInfo(int mode) const;
    std::string TextDivers() const;
    std::string PathName() const { return Divers.Path + "\\" + Divers.Name; }
    std::string TextChamp(int i) const;
    std::string TexteSpecial() const { return "Spécial: " + TexteSpecialDR(Divers.Special); }

    // ---- Colours
    void ModifierColor(int32_t couleur, bool contour, bool arcs, bool zones);
    void ModifierColor(int32_t couleur) { ModifierColor(couleur, true, true, true); }
    // The thickness of every outline segment and/or arc.
    void ModifierWidth(int32_t epaisseur, bool contours, bool arcs);
    // The line style of every segment, the style of every arc, the inner
    // style of every closed contour.
    void ModifierContourStyle(uint8_t style);
    void ModifierArcStyle(uint8_t style);
    void ModifierZoneStyle(uint8_t style);

    // ---- Transfer texts
    std::string TextBrocheTransfertPV(const TBroche& b) const;
    std::string TextTransfertPV() const;
    std::string TextTransfertCalay(bool cms) const;

    // Checks the pins against a footprint's pad numbers: a warning per pin
    // without a pad, an information line per pad without a pin. True when
    // there is nothing to say.
    bool RirorerazValide(const std::vector<int32_t>& numerosPastilles, std::vector<std::string>& messages) const;

    // ---- Files
    // Appends the symbol block.
    void Ecrire(TEcritureDocument& e) const;
    void Ecrire(platform::TStringList& lignes) const;
    // Reads a symbol block, appending to the lists. A bad line raises its
    // error prefixed by lieu(index of the line in `lignes`). An active gate
    // beyond the gate list becomes gate A; when `reparation` is given it then
    // receives the sentence that says so.
    // compte: the running total of the document's characters of texts,
    // raised at the line of the text that passes its bound.
    void Lire(const TVueLignes& lignes, const TLieuLigne& lieu = {}, std::string* reparation = nullptr,
              TCompteCaracteres* compte = nullptr);
    // The message of the first bound the symbol block puts on a series that
    // this symbol, given `broches` more pins, would exceed; empty when none.
    // The writers (of a symbol, of a schematic) refuse what the reader would
    // refuse, and every edit that adds pins asks first: a further bound goes
    // here alone.
    std::string DepassementBorne(int64_t broches = 0, int64_t caracteres = 0) const;
    // The characters of the texts it draws: the eight fields, the pins'
    // names and numbers, the small drawings' texts, the contacts' table.
    int64_t NombreCaracteresTextes() const;
    // Writes a ".kmg" file with the given version in its header; retenue as
    // for a schematic (TSchema::EcrireFichier). A symbol past a bound
    // (DepassementBorne) raises ERangeError with its message, the file on
    // disk untouched.
    void EcrireFichier(const std::string& chemin, const TVersion& version,
                       const platform::TProtectionFichier& retenue = {}) const;
    // Reads a ".kmg" file. On a read error the symbol is left as it was and
    // the error names the file and the line. A file that lost its end reads,
    // with Incomplet set.
    void LireFichier(const std::string& chemin);
    // The last LireFichier read a file that lacks its closing "#FIN" (cut
    // short). The symbol editor then warns (TexteDocumentIncomplet) and keeps
    // the window untitled, so that a save asks for a name instead of
    // replacing the file with less than it held.
    bool Incomplet = false;
    // Library (last folder) and name (file name without extension), both in
    // their own letter case: the path helper finds them in any case.
    void AffecterPathName(const std::string& chemin);

private:
    void LireAutre(const platform::TStringList& lignes, int premier, const TLieuLigne& lieu);
    // The outline, arc, zone, pin and small-drawing lists, which every
    // transformation of the symbol walks alike.
    std::array<TListObjetV*, 5> ListesDessin();
};
