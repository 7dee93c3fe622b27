#pragma once
// The circular arc, pie or disc of footprint and symbol drawings.
//
// Angles are whole degrees. The point of the arc at angle a is
// (Pos.X + Rayon·cos a, Pos.Y − Rayon·sin a): angles grow from +X toward −Y,
// the opposite turn to TournerPoint's. The arc runs from Debut to Fin in
// increasing angle; Fin < Debut passes 0°; Debut = Fin (as directions) is a
// full circle.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Geometrie.h"
#include "primitives/AvecPosition.h"

enum TArcStyle : uint8_t {
    asExt = 0, // outline
    asCam = 1, // pie
    asPle = 2, // filled disc
};

// "Ext.", "Cam.", "Plein"; the empty text for another value.
std::string TexteArcStyle(uint8_t style);

class TArc : public TAvecPosition {
public:
    TArc() = default;
    // Reads x·y·Rayon·Debut·Fin·Width·Style·Color· (later fields ignored); a
    // missing field raises the list index error, a malformed one EConvertError,
    // a radius whose circle leaves the 32-bit range EIntOverflow.
    explicit TArc(std::string_view ligne);

    int32_t Rayon = 0;
    int32_t Debut = 0;
    int32_t Fin = 0;
    int32_t Width = 20;       // 1/100 mm, not scaled by Agrandir
    TArcStyle Style = asExt;
    int32_t Color = 0xFF0000; // blue
    int32_t Gr = 0;           // written, never read back

    // Copies Pos, Rayon, Debut, Fin, Width, Style and Color (not Gr).
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    // Mirrors the centre and the sweep; the angles stay within 0..360.
    void Miroir(TPoint Centre, bool surX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;

    // Turns the angles by a (clockwise on screen for a = 90); an end angle of 0 becomes 360.
    void Anguler(int32_t a);
    // An end angle of 0 becomes 360; equal angles become the full circle 0 to 360.
    void Valider();
    bool CercleComplet() const;
    // The bounding rectangle of the curve (the stroke width not added).
    void CalculerTaille(TTaille& T) const;
    // The direction of P from the centre in whole degrees, 0 to 360, rounded to
    // a multiple of 5 (to draw arcs with the mouse in 5-degree steps).
    int32_t GetAlpha(TPoint P) const;
    // The direction of P from the centre in whole degrees, 0 to 360.
    int32_t AngleDuPoint(TPoint P) const;
    // Hit test. A disc is hit anywhere up to Rayon + tol; an outline or a pie
    // only near its curve (strictly closer than tol), and then near its start
    // (pBout1), its end (pBout2) or inside its sweep (pEntre). On a hit tol
    // becomes the distance found.
    bool PointSur(TPoint P, TPositionSD& code, double& tol) const;

    virtual std::string TexteInfo() const;
    // x·y·Rayon·Debut·Fin·Width·Style·Color·Gr·0·
    virtual void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
};
