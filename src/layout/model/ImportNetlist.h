#pragma once
// The road from a schematic to a layout: a netlist (the schematic program's
// transfer file, or a Calay component and connection file) gives components,
// found by footprint name in the footprint folders, and connections between
// their pads; they make a new layout or update an existing one. Every step
// is reported in the journal, which is the import's user interface.
//
// The import is built apart: nothing reaches the layout until the whole
// netlist has been read, every footprint found and every connection made; a
// failure leaves the layout as it was.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Declarations.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeGuide.h"
#include "platform/HachageCle.h"
#include "platform/StringList.h"

class TTypon;

// A footprint file found in a footprint folder.
class TEmpSurDisk : public TObject {
public:
    std::string Fichier;       // the file name with its extension, in upper case
    std::string Dossier;       // the folder holding it
    std::string FichierDisque; // the name as it stands on disk
    std::string Chemin() const;
};

// A component of the netlist whose footprint was found.
class TEmpNet : public TObject {
public:
    std::string Riroreraz; // footprint name as the netlist gives it
    std::string Nom;
    std::string Valeur;
    TPoint Position;       // transfer file: the symbol's position
    int32_t Index = -1;    // the footprint's position in the census
    std::array<uint8_t, 4> Visible{1, 1, 1, 1}; // transfer file: fields 1 to 4
};

class TImportNetlist {
public:
    TImportNetlist() = default;
    ~TImportNetlist();
    TImportNetlist(const TImportNetlist&) = delete;
    TImportNetlist& operator=(const TImportNetlist&) = delete;

    int32_t Format = 1;     // 0 Calay (.cmp + .net), 1 transfer file (.tra)
    int32_t Actualiser = 0; // 0 a new layout, 1 update the layout
    TTypon* Zoduv = nullptr;

    // What the dialog's entries say.
    std::string Fichier1; // the transfer file, or the Calay component file
    std::string Fichier2; // the Calay connection file
    std::string Fichier3; // the footprint correspondence file
    bool UtiliserCorrespondance = false; // read Fichier3 (Calay)
    bool FichierQuelvar = false;         // footprint names of the component file kept whole
    bool SupprimerPistes = false;        // update: free every track
    bool ConserverStraps = false;        // update: keep the layout's straps
    bool ConserverTraversees = false;    // update: keep its vias
    bool ConserverTrous = false;         // update: keep its drill holes
    int32_t ModePlacement = 2; // 0 whole sheet, 1 board of fixed size, 2 board sized automatically
    bool PlacerBordure = true;
    bool RespecterPosition = false;
    double Largeur = 100; // fixed board, mm
    double Hauteur = 80;

    // The import lists.
    TListCom ListeComposant;
    TListGui ListeGuide;
    TListObjet ListeBordure;
    TListObjet ListeRiroreraz; // TEmpSurDisk
    TListObjet ListeEmpNet;    // TEmpNet
    platform::TStringList ListeCorrespondance;
    TTaille RectPastille;
    TPoint Origine;
    TPoint Limite;

    // The whole import; true when it reached the layout.
    bool Importer();
    bool ImporterTRA();
    bool ImporterCalay();
    void RecenserRirorerazs();
    // The census index of the footprint named Nom, whatever its case; -1 when none.
    int32_t ChercherRiroreraz(const std::string& Nom) const;
    bool ChercherCorrespondance(const std::string& Riroreraz, std::string& Remplacement) const;
    // One component per TEmpNet read from its footprint file.
    void CreerComposants(bool Transfert);
    void ActualiserTypon();
    // A guide between each two consecutive pins of a net; gives the number of
    // pads not found.
    int32_t AnalyserReseaux(const std::vector<TReseau>& Reseaux, TListCom& Composants, int32_t& NbReseaux,
                            bool AvecJournal, TListGui& Guides);
    void AppliquerImport();
    // What AppliquerImport would add to the board, series by series.
    TAjoutTypon AjoutImport() const;
    void AfficherErreur(const std::string& Message, const std::string& Detail = {});
    // Frees everything the import lists hold.
    void ViderListes();

private:
    // The footprint line of one component: added to ListeEmpNet when the
    // census has its footprint (the new entry), else counted as missing (nullptr).
    TEmpNet* AjouterEmpNet(const std::string& Debut, const std::string& Emp, const std::string& Nom,
                           const std::string& Valeur, int32_t& Manquants);
    // After the footprint lines: the error and emptied lists when any footprint
    // is missing (false), else the components built from their footprints.
    bool CreerComposantsDisponibles(int32_t Manquants, bool Transfert);
    void CalculerOrigine();
    // More components than a layout may hold: the error block and emptied
    // lists (true).
    bool RefuserNombreComposants(size_t Nombre, const std::string& Chemin);
    // The correspondence file's lines by their first field (the first line
    // of each), made at the first look-up.
    mutable std::unordered_map<std::string, std::string, platform::HachageCle, std::equal_to<>> m_correspondances;
    void Reussite(int32_t NbReseaux);
    // Loads a Calay file; false after the error block when it cannot be read.
    bool Charger(const std::string& Chemin, platform::TStringList& Lignes);
    platform::TTableCle<std::string, int32_t> m_index; // census by upper-case name
    // The layout component IDs of an update and the IDs their copies took.
    platform::TTableCle<int32_t, int32_t> m_nouveauxID;
};

// The guide between two pads, not routed, visible.
TGuide* CreerGuide(const TPastille& A, int32_t IDA, const TPastille& B, int32_t IDB);
