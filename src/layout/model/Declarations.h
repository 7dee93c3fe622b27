#pragma once
#include "foundation/EcritureDocument.h"
#include "primitives/TypesDocuments.h"
// The small records the layout document and the editor share: the document
// header with its sheet and background picture, the records of objects
// attached to something that moves or is deleted, a list of distinct integers,
// and the plain records of the track tools and the netlist import.
#include <cstdint>
#include <string>

#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "foundation/Version.h"
#include "foundation/u_objet.h"
#include "platform/Image.h"

class TGuide;
class TSegment;
class TPastille;

// The printer's unprintable margins in 1/100 mm, as the printer helpers give
// them (all zero without a printer).
struct TMargesImprimante {
    int32_t Haut = 0;
    int32_t Bas = 0;
    int32_t Droite = 0;
    int32_t Gauche = 0;
};

// The current printer's margins (AffecterMargeImprimante, not cut to whole
// millimetres): what a new layout's sheet takes.
TMargesImprimante MargesImprimanteCourante();

// TDimFeuilleTipe (ftA4, ftA3, ftPerso) is shared with the schematics.

struct TTitreFeuille {
    std::string Text;
    TPolice Police;
};

// The sheet a layout is printed on.
class T1Feuille : public TObject {
public:
    TPoint DimPage{21000, 29700}; // 1/100 mm, A4 portrait
    TPoint DimTravail{0, 0};
    int32_t MargeH = 0;
    int32_t MargeB = 0;
    int32_t MargeD = 0;
    int32_t MargeG = 0;
    TTitreFeuille Titre;
    uint8_t Tipe = ftA4;
    uint8_t Orient = 0; // 0 portrait, 1 landscape

    // The title in "arial" 500 underlined, margins from the printer.
    explicit T1Feuille(const std::string& Titre, const TMargesImprimante& Marges = {});

    virtual void Lire(std::string_view Ligne);
    virtual std::string TexteInfo() const;
    virtual void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    // The page sizes and margins; then the title, its font, format and orientation.
    void EcrireChampsPartie1(TEcritureDocument& e) const;
    void EcrireChampsPartie2(TEcritureDocument& e) const;
    std::string EcrireFichierPartie1() const;
    std::string EcrireFichierPartie2() const;
};

// The most pixels the background picture keeps from its reading (a scan at
// some 200 dots per inch of a page): drawn larger, it is decoded again.
inline constexpr int64_t PixelsFondLu = int64_t{1} << 22;

// The picture shown behind a layout.
class TBmpFond : public TObject {
public:
    bool Visible = false;
    platform::TImage Bitmap;
    std::string NomFichier;
    int32_t PosY = 0;
    int32_t PosX = 0;
    int32_t L = 0; // 1/100 mm
    int32_t H = 0;

    // Not saved: the file was there at the last load but gave no picture
    // (damaged, or too large to be shown: TropGrande), for the check after
    // reading to name it.
    bool Refusee = false;
    bool TropGrande = false;
    // Not saved: the file Bitmap was decoded from, at most PixelsFondLu
    // pixels; drawn larger, it is decoded again for its size (CopiePlusFine).
    std::string FichierLu;
    // Not saved: the document the name was read with, from the root. A
    // relative name stays that document's picture whatever the name the
    // board is saved under later; empty for a name given in the window.
    std::string DocumentLu;

    // Every field, the picture included.
    void Assign(const TBmpFond& Source) { *this = Source; }
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
    void Lire(std::string_view Ligne);
    // The picture belongs to the document at Document (the one it was read
    // with, when it was), as its logos do: a relative name is taken from the
    // document's folder, never from the folder the program runs in
    // (CheminImageDocument). The existing file the name stands for; empty
    // when there is none.
    std::string Fichier(const std::string& Document) const;
    // The document a relative name is taken from, the board being at Document.
    const std::string& DocumentImage(const std::string& Document) const
    {
        return DocumentLu.empty() ? Document : DocumentLu;
    }
    // The picture file exists.
    bool NameOK(const std::string& Document) const { return !Fichier(Document).empty(); }
    // Loads the picture when its file exists; with Recalculer, the size follows
    // the picture's size on a screen of that many pixels per inch. A file that
    // cannot be decoded leaves the picture as it was and gives why.
    std::string ChargerFichier(const std::string& Document, bool Recalculer, int32_t PixelsParPouce = 96);
    std::string TexteInfo(const std::string& Document) const;
};

// The header record of a layout document.
class TTypDiv : public TObject {
public:
    TPoint Origine{2032, 2032};  // origin of the coordinates shown; saved
    TPoint Origine2{2032, 2032}; // reference of relative coordinates; not saved
    TVersion Version;
    T1Feuille* Feuille;
    TBmpFond* BmpFond;

    explicit TTypDiv(const TMargesImprimante& Marges = {});
    ~TTypDiv() override;
    TTypDiv(const TTypDiv&) = delete;
    TTypDiv& operator=(const TTypDiv&) = delete;

    // The origin line of the section "#Zoduv".
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
};

// A connection attached by both ends (Entier) or by its end A2 only.
class TDeleteG : public TObject {
public:
    bool Entier;
    TGuide* Guide; // not owned
    TDeleteG(bool entier, TGuide* guide) : Entier(entier), Guide(guide) {}
};

// A track segment attached by both ends (Entier) or by its end A2 only.
class TDeleteS : public TObject {
public:
    bool Entier;
    TSegment* Segment; // not owned
    TDeleteS(bool entier, TSegment* segment) : Entier(entier), Segment(segment) {}
};

class TInteger : public TObject {
public:
    int32_t Valeur;
    explicit TInteger(int32_t v) : Valeur(v) {}
};

// A list of integers. It makes its items itself, so it frees them.
class TListInteger : public TListObjet {
public:
    TListInteger() = default;
    ~TListInteger() override { FreeObjetPointe(); }
    int32_t Valeur(int i) const { return Objet<TInteger>(i)->Valeur; }
    void Ajouter(int32_t V);
    bool Existe(int32_t V) const;
    void AjouterSiAbsent(int32_t V);
};

// A pad met at an end of a removed track.
class TNoeud : public TObject {
public:
    TPastille* Pastille = nullptr; // not owned
    int32_t ID = 0;
    TPoint Pos;
};

// One pin of a net as a netlist transfer file gives it.
class TReseau : public TObject {
public:
    std::string Symbole;
    int32_t Reseau = 0;
    int32_t Numero = 0;
    int32_t Genre = 0;
    std::string Nom;
};
