#pragma once
#include "foundation/EcritureDocument.h"
#include "primitives/TypesDocuments.h"
// Sheets of a schematic: page format and margins, the frame with its
// reference rulers (lettered or numbered cells along the edges), the title
// block, and the sheet's view history.
#include <array>
#include <cstdint>
#include <string>

#include "foundation/Texte.h"
#include "foundation/u_objet.h"
#include "platform/StringList.h"
#include "schematic/model/AvecFolio.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/LectureSection.h"
#include "schematic/model/TexteSchema.h"
#include "schematic/model/TypesDR.h"

// The top-left corner of every page lies here in document coordinates.
inline constexpr TPoint OrigineFolio{400, 400};

using TDimFolioType = TDimFeuilleTipe;
enum TPrinterOrientation : uint8_t { poPortrait = 0, poLandscape = 1 };
enum TTipeSensCadre : uint8_t { sCroissant = 0, sDecroissant = 1 };
enum TTipeRepereCadre : uint8_t { tChiffre = 0, tLettre = 1 };

// "A" to "Z" for 1 to 26, then two letters: 27 "AA", 52 "AZ", 53 "BA", 702 "ZZ".
std::string GetLettreRepere(int32_t n);
// "Chiffre", "Lettre".
std::string TexteRepereCadre(uint8_t r);
// "Croissant", "Decroissant".
std::string TexteSensCadre(uint8_t s);

// One reference ruler and its two sides (top and bottom for the horizontal
// ruler, left and right for the vertical one).
class TCadreRepere : public TAncetre {
public:
    explicit TCadreRepere(uint8_t repere);
    ~TCadreRepere() override;
    TCadreRepere(const TCadreRepere&) = delete;
    TCadreRepere& operator=(const TCadreRepere&) = delete;

    bool V1 = true;
    bool V2 = true;
    int32_t Largeur = 500;
    int32_t DimA = 1300; // cell length
    uint8_t Sens = sCroissant;
    uint8_t Repere = tChiffre;
    TPolice Police;
    TTraitStyle Style;
    uint8_t TexteO = Hori;
    TListObjetAF LTex; // generated marks (TTexte), owned
    TListObjetAF LDst; // generated lines (TDessinDsT), owned
    int32_t Debut = 0;
    int32_t Fin = 0;

    // Every setting back to its default (not the lists, Debut or Fin).
    void Initialiser(uint8_t repere);
    // Frees the generated marks and lines.
    void Effacer();
    // Every setting, not the lists nor Debut and Fin.
    void Assign(const TAncetre& Source) override;
    // The ruler's record line.
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    // Reads fields 0 to 15; the fill colour and the mark orientation take their defaults.
    void Lire(std::string_view ligne);
    std::string TexteInfo() const;
    // The mark of cell n (from 1).
    std::string Marque(int32_t n) const;
};

// A view remembered by a sheet: the scroll positions and the zoom. (The
// editors' own view class is TVue.)
struct TVueFolio {
    int32_t H = 0;
    int32_t V = 0;
    double Zoom = 1.0;
};

class TCompteCaracteres;

class TFolio : public TAncetre {
public:
    // An empty sheet for reading: lists and rulers only.
    TFolio();
    // A new sheet: A4 portrait, the current printer's unprintable margins (0
    // without a printer), the frame settings of the model (the frame itself is
    // built by CalculerCadreRepere).
    TFolio(const std::string& nom, int32_t indice, int32_t modele);
    ~TFolio() override;
    TFolio(const TFolio&) = delete;
    TFolio& operator=(const TFolio&) = delete;

    int32_t Indice() const { return FIndice; }
    void SetIndice(int32_t indice);

    TCadreRepere CH{tLettre};  // horizontal ruler
    TCadreRepere CG{tChiffre}; // vertical ruler
    TListObjetAF LCartoucheDst; // TDessinDsT, owned
    TListTexte LCartoucheTex;   // TTexte, owned
    TListLogoDR LCartoucheLog;  // TLogoDR, owned
    TPoint DimPage{21000, 29700};
    TPoint DimTravail;
    int32_t MargeH = 0, MargeB = 0, MargeD = 0, MargeG = 0;
    int32_t Modele = 0;
    int32_t AutourHaut = 500, AutourBas = 500, AutourDroit = 500, AutourGauche = 500;
    std::string Nom;
    uint8_t DimType = ftA4;
    uint8_t Orient = poPortrait;
    bool Encadre = true;
    bool Perso = false;
    struct {
        TVueFolio Act;
        std::array<TVueFolio, 3> Old;
        int32_t Index = 0;
    } Vue;

    void Assign(const TAncetre& Source) override;
    // Appends duplicates of the source's title block, put on sheet `indice`.
    void CopierCartouche(const TFolio& Source, int32_t indice);
    void CopierCadreRepere(const TFolio& Source);
    void EffacerCartouche();
    void EffacerCadreRepere();
    void SetModele(int32_t modele);
    void CalculerCadreRepere();
    void CalculerDimTravail();
    void InitCadreRepere();
    void AffecterDimPage();
    void DecalerVue(const TVueFolio& vue);

    // Appends the sheet's block (from "#Autre" to "#FIN", without the block's own header).
    void Ecrire(TEcritureDocument& e) const;
    void Ecrire(platform::TStringList& lignes) const;
    // Reads a sheet's block; errors name the line through lieu. The title
    // block takes at most logosPermis pictures (the room its document has left).
    // compte: the document's running total of characters of texts.
    void Lire(const TVueLignes& lignes, const TLieuLigne& lieu = {}, int32_t logosPermis = NombreLogoMax,
              TCompteCaracteres* compte = nullptr);

    std::string TextePublic() const;
    std::string TexteInfo() const;
    std::string TexteInfo1() const;
    // The mark of the ruler cell under the point; empty when the ruler has no cells.
    std::string PositionH(TPoint P) const;
    std::string PositionV(TPoint P) const;
    TPoint PosOrigineCadreHG() const;
    TPoint PosOrigineCadreBD() const;
    TPoint PosMargeHG() const;
    TPoint PosMargeBD() const;

private:
    void CreerRegleH(TPoint OTL, TPoint OBR, TPoint ITL, TPoint IBR);
    void CreerRegleV(TPoint OTL, TPoint OBR, TPoint ITL, TPoint IBR);
    void AjouterTrait(TCadreRepere& c, TPoint a, TPoint b);
    void AjouterMarque(TCadreRepere& c, TPoint p, int32_t n);
    void ReinitialiserVues();

    int32_t FIndice = 0;
};

// The sheets of a document, in sheet order: a sheet's position is its index.
// The per-sheet operations of the base do not apply to it.
class TListFolio : public TListObjetAF {
public:
    TFolio* Folio(int i) const { return Objet<TFolio>(i); }
    void InitIndiceFolio();
    // 1: by name, case ignored; 2: by index; other kinds do nothing.
    void TrierSelonOrdre(int32_t code) override;
    TSetFolio SetFolioTous() const;
};
