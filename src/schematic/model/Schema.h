#pragma once
// One schematic document: its sheets, one list per kind of object (each
// object tagged with its sheet), its settings and transfer parameters, and
// the ".dr5"/".dm5" file.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Version.h"
#include "foundation/u_objet.h"
#include "schematic/model/AvecFolio.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/Folio.h"
#include "schematic/model/ListSym.h"
#include "schematic/model/TexteSchema.h"

// The most symbols a document holds: far more than any design, and few
// enough that a file of that many opens within the memory and time a file at
// the size limit may take (each symbol, however empty, weighs some
// kilobytes). A file counting more is refused at once, and a document that
// came to hold more is not saved into a file that would not read back.
inline constexpr int32_t NombreSymboleMax = 200'000;
// "Le nombre de symboles ne peut dépasser 200000."
std::string TexteNombreSymboleMax();
// "Le nombre de feuille ne peut dépasser 250."
std::string TexteNombreFolioMax();

// What an edit would add to a document's bounded series (TSchema::DepassementBorne).
struct TAjoutSchema {
    int64_t Symboles = 0;
    int64_t Logos = 0; // of the sheets and of the title blocks alike
    int64_t Folios = 0;
    int64_t Caracteres = 0; // of texts drawn
};

// Document settings.
class TSchDiv : public TObject {
public:
    TPoint Origine{400, 400};
    int32_t FActif = 0; // active sheet
    TVersion Version = VersionProgramme;

    // origin x·y·active sheet·
    void Lire(std::string_view ligne);
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
};

// Parameters of the transfer, the netlists and the rules check.
class TPTransfert : public TObject {
public:
    bool FUnique = true;
    bool EmpCMS = false;
    bool VerifOK = false;
    int32_t FActif = 0;
    TSetFolio SetF{0};

    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    void LireFichier(std::string_view ligne);
    std::string EcrirefichierSet() const;
    void EcrireChampsSet(TEcritureDocument& e) const;
    void LireFichierSet(std::string_view ligne);
    std::string TexteInfo() const;
    std::string TexteInfoSup() const;
};

// Designator counters of renumbering.
struct TDesignRef : TObject {
    TDesignRef(const std::string& designator, const std::string& valeurS, int32_t valeur, int32_t porte)
        : Designator(designator), ValeurS(valeurS), Valeur(valeur), Porte(porte) {}
    std::string Designator;
    std::string ValeurS;
    int32_t Valeur;
    int32_t Porte;
};

// A wire attached to objects that move or disappear: AutoConnect when both
// its ends are attached.
struct TDeleteF : TObject {
    TDeleteF(bool autoConnect, TFilBus* f) : AutoConnect(autoConnect), F(f) {}
    bool AutoConnect;
    TFilBus* F;
};
struct TDeleteE : TObject {
    TDeleteE(bool autoConnect, TEntreBus* e) : AutoConnect(autoConnect), E(e) {}
    bool AutoConnect;
    TEntreBus* E;
};

struct TOptionCIR;
struct TOptionNum;

// The window answers the questions and warnings the document raises.
using AvertisseurSchema = std::function<void(const std::string& message)>;
// Installs the warning box of the document's sheet commands (nothing: the
// warning goes to the journal).
void DefinirAvertisseurSchema(AvertisseurSchema avertir);

class TSchema : public TVisible {
public:
    TSchema();
    ~TSchema() override;
    TSchema(const TSchema&) = delete;
    TSchema& operator=(const TSchema&) = delete;

    TListFolio ListFo;
    TListSym ListS;
    TListFBu ListF;
    TListJon ListJ;
    TListLab ListLa;
    TListEntB ListE;
    TListTexte ListT;
    TListObjetAF ListDst; // TDessinDsT
    TListObjetAF ListDat; // TDessinDaT
    TListLogoDR ListLo;
    TListZoneTexte ListZt;
    TListObjetAF ListWc;  // THestrunCommand
    TSchDiv Dive;
    TPTransfert ParamT;
    std::string FileName;

    TFolio* Folio(int i) const { return GetFolio(i); }
    TFolio* FolioActif() const { return GetFolio(Dive.FActif); }
    bool FolioValide(int32_t i) const { return i >= 0 && i < ListFo.Count(); }
    TFolio* GetFolio(int32_t i) const { return FolioValide(i) ? ListFo.Folio(i) : nullptr; }
    // False, with the warning, at the most sheets a document may hold.
    bool AjouterFolioValide() const;
    std::string TexteFolioVisible() const;
    bool FolioVide(int32_t i) const;

    void InsererUnFolio(int32_t i, const std::string& Nom);
    void DupliquerTout(int32_t Source, const TSetFolio& Set);
    // What DupliquerTout would add to the bounded series.
    TAjoutSchema AjoutDupliquerTout(int32_t Source, const TSetFolio& Set) const;
    void DupliquerUnFolio(int32_t Source, int32_t Cible);
    void EffacerUnFolio(int32_t i);
    void SupprimerUnFolio(int32_t i);
    void ChangerDeFolio(int32_t ancien, int32_t nouveau);
    // Fills the caller's lists with the objects of one sheet; ERangeError above 255.
    void GarderSelonFolio(TListObjet& Symboles, TListObjet& Fils, TListObjet& Jonctions, TListObjet& Labels,
                          TListObjet& EntreBus, TListObjet& Textes, TListObjet& DessinsDsT, TListObjet& DessinsDaT,
                          TListObjet& Logos, TListObjet& ZonesTexte, TListObjet& Commandes, int32_t Folio) const;
    void GarderNetSelonFeuille(TListObjet& Symboles, TListObjet& Fils, TListObjet& Jonctions, TListObjet& Labels,
                               TListObjet& EntreBus, TListObjet& Commandes, const TSetFolio& Set) const;
    void CalculerDimFolio();
    void CalculerCadreRepere();

    // The value of a field code for a sheet.
    std::string TexteChampDyn(const TTexte& Texte, int32_t Code, int32_t Folio) const;
    // The frozen value of a creation-date code, taken now.
    static std::string TexteChampStat(int32_t Code);
    void ActualiserTexteChamp();

    // The bounding box of the active sheet.
    bool CalculerTaille(TTaille& R, bool SymbolesEtFilsSeuls) const;
    // Doubles or halves the active sheet.
    void Agrandir(bool doubler) override;
    // Turns the whole document.
    void Tourner(TPoint Centre, int32_t Angle) override;
    void ModifierColorSymbole(int32_t couleur);
    // Re-links or marks the missing picture files and names those that gave
    // no picture; the count still missing.
    int32_t VerifierFichierImage();
    // The pictures of the sheets and of their title blocks.
    int32_t NombreLogos() const;
    void VerifierParamTransfert();

    // ---- Nets: rules check and netlists (VRE.cpp, TransfertTRA.cpp,
    // NetlistCIR.cpp, NetlistCalay.cpp)
    // Checks the chosen sheets with the rule set of ParamVRE, appends the
    // findings (TVRE, the caller frees them) and returns their counts. Its
    // wait window is shown; stopped by Esc, it keeps no finding and gives
    // NbErreur -1.
    void LancerVRE(TListObjet& Alertes, int32_t& NbAvertissement, int32_t& NbErreur);
    // Writes the transfer file for the layout program; false, with nothing
    // written, when the chosen sheets hold no wire and no bus entry.
    bool CreerTRA(const std::string& Chemin);
    // Writes the simulation netlist; the number of problems met.
    int32_t CreerCIR(const std::string& Chemin, bool PourHestrun, const TOptionCIR& Options);
    // Writes the Calay ".net" and ".cmp" files into the suite's netlist folder.
    bool CreerCallay();
    // Names the unnamed nets of the chosen sheets with new labels.
    void PlacerLabel(const TOptionNum& Options);

    // The message of the first bound the file puts on a series (sheets,
    // symbols, pictures, each symbol's pins, the characters of the texts) that this document, given
    // `ajout` more, would exceed; empty when none. The writer refuses what
    // the reader would refuse, and every edit that adds to a bounded series
    // asks first: a further bound goes here alone.
    std::string DepassementBorne(const TAjoutSchema& ajout = {}) const;
    // The characters of every text the document draws: its symbols', the
    // labels, bus entries, texts, text zones, framed drawings and title blocks.
    int64_t NombreCaracteresTextes() const;
    // Writes FileName, replacing it only once the whole file is written. A
    // backup copy names the document as CopieDe: it takes that file's
    // permissions and group. Retenue: what the window kept of its file's
    // protection, for a file deleted on disk meanwhile. The pictures named
    // relative to the document are named from the file written. A document
    // past a bound (DepassementBorne) raises ERangeError with its message,
    // the file on disk untouched.
    void EcrireFichier(const std::string& CopieDe = {}, const platform::TProtectionFichier& Retenue = {}) const;
    // Reads FileName into this document, which must be empty. A read error
    // names the file and the line and leaves the document empty. A file
    // holding no section of a schematic is refused ("Le fichier X n'est pas
    // un document Dravenel"); one that lost its end reads, with Incomplet set.
    void LireFichier();
    // The last LireFichier read a file that lacks its closing "#FIN" (cut
    // short). The window then warns (TexteDocumentIncomplet) and keeps the
    // document untitled, so that a save asks for a name instead of replacing
    // the file with less than it held.
    bool Incomplet = false;
    // What the last LireFichier mended to open a slightly damaged file (an
    // active sheet or a symbol's active gate out of range, taken back to the
    // first), one journal line each; the window shows them.
    std::vector<std::string> Reparations;

private:
    // The check itself; Suivant is called at each object and may throw to stop it.
    void VerifierRegles(TListObjet& Alertes, int32_t& NbAvertissement, int32_t& NbErreur,
                        const std::function<void()>& Suivant);
    void Vider();
    // The eleven object lists with their per-sheet operations.
    template <class F>
    void PourListesObjets(F f);
};

// The clock the date and time fields read (the system clock unless a test sets one).
void DefinirHorlogeSchema(std::function<std::time_t()> horloge);
