#pragma once
// The drill list: the holes of a layout's pads, each given the first tool of
// the magazine large enough for it, ordered by tool and written as an EXL
// (Excellon style, thousandths of an inch) or an ISO (G-code, millimetres)
// drill file. Positions are measured from the document origin, y upward.
#include <cstdint>
#include <string>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "layout/output/Magasin.h"
#include "platform/StringList.h"

class TTypon;

class TTrou : public TObject {
public:
    int32_t Num = 0;          // number of the pad
    std::string NomComposant; // field 1 of its component
    int32_t Diametre = 0;     // 1/100 mm; 0 for a pad without a drill
    TPoint Pos;               // from the origin, y upward, 1/100 mm
    int32_t Outil = 0;        // 1 to 30; 0 when no tool is large enough

    // "X10.16 Y5.08": millimetres.
    std::string TexteISO() const;
    // "X400Y200": thousandths of an inch.
    std::string TexteEXL() const;
    // "3 de R1: Pos=[1016,508] Diam=8 Outil=4" (the diameter in tenths of a mm).
    std::string TexteInfo() const;
};

class TListTrou : public TListObjet {
public:
    explicit TListTrou(const TMagasin& Magasin) : Magasin(Magasin) {}
    ~TListTrou() override;

    const TMagasin& Magasin;
    uint8_t Format = 0; // 0 EXL, 1 ISO
    TPoint Origine;
    bool Commenter = false;
    double HauteurSecurite = 1; // mm
    double Profondeur = 3;      // mm
    // Holes larger than every tool, left out by the last Construire.
    int32_t NbTrouSansOutil = 0;

    TTrou* Trou(int i) const { return Objet<TTrou>(i); }

    // Stores the settings, frees the previous holes and collects one hole per
    // pad of every component, sorted by tool (within one tool, in the reverse
    // of their collection order); holes no tool fits are dropped and counted.
    void Construire(const TTypon& Typon, uint8_t Format, bool Commenter, TPoint Origine);
    // The first tool, in magazine order, at least as large as the hole; 0 when none.
    int32_t ChoisirOutil(int32_t Diametre) const;
    // For an ISO file: "La vitesse de l'outil TN est nulle.\nLe fichier n'est
    // pas créé." when a drilled hole uses a tool of speed 0 (a zero feed makes
    // every G1 fail); empty otherwise and for EXL.
    std::string ErreurVitesse() const;
    // Appends the whole file to Lignes; NomFichier only goes into the header.
    // Frees the holes at the end.
    void EcrireFichier(platform::TStringList& Lignes, const std::string& NomFichier);

    void EcrireIntroduction(platform::TStringList& Lignes, const std::string& NomFichier) const;
    void EcrireOutil(platform::TStringList& Lignes, int32_t N) const;
    void EcrireTrou(platform::TStringList& Lignes, const TTrou& T, int32_t Index, bool Premier) const;
    void EcrireConclusion(platform::TStringList& Lignes) const;
};

// A comment line: "(" + texte + ")", with "(" and ")" of the text written
// "[" and "]" since G-code comments do not nest.
std::string CommentaireUsinage(const std::string& texte);
