#pragma once
// The two rulers that frame the drawing area of the editor windows: a passive
// painted strip. The editor says where the origin lies in pixels, how many
// pixels a major division spans, how many secondary divisions it has, which
// labels go under which major divisions and where the mouse is; the ruler
// draws the graduations, the labels, a yellow zero mark and the cursor
// triangle, through the canvas into its own back buffer.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

enum TModeGrad { mGSur = 0, mGCen = 1 };
enum TTipeRegleSens { srCroissant = 0, srDecroissant = 1 };

class TCustomRegle : public QWidget {
    Q_OBJECT
public:
    int32_t Decalage() const { return m_decalage; }
    void SetDecalage(int32_t v) { m_decalage = v; m_aJour = false; }
    float Ecart() const { return m_ecart; }
    void SetEcart(float v) { m_ecart = v; m_aJour = false; }
    int32_t Position() const { return m_position; }
    int32_t NbDivSec() const { return m_nbDivSec; }
    // Negative values are refused.
    void SetNbDivSec(int32_t n);
    platform::TColor ColorCurseur() const { return m_colorCurseur; }
    void SetColorCurseur(platform::TColor c) { m_colorCurseur = c; m_aJour = false; }
    uint8_t Style() const { return m_style; }
    void SetStyle(uint8_t s);
    int32_t PositionZ() const { return m_positionZ; }
    void SetPositionZ(int32_t p) { m_positionZ = p; m_aJour = false; }
    TModeGrad ModeGrad() const { return m_modeGrad; }
    void SetModeGrad(TModeGrad m) { m_modeGrad = m; m_aJour = false; }
    TTipeRegleSens Sens() const { return m_sens; }
    void SetSens(TTipeRegleSens s) { m_sens = s; m_aJour = false; }

    // Label of each major division from the origin on; empty: no label.
    std::vector<std::string> Texte;

    // The ruler ends where the drawing area it graduates ends (beside a
    // scroll bar, not along it): the part of the strip past the area's end
    // stays bare. Follows that widget's size and place from now on.
    void SuivreZone(QWidget* zone);

    // Moves the cursor triangle without repainting the rest.
    virtual void SetPosition(int32_t p);
    // Redraws the whole ruler.
    void Refresh();

    // The whole ruler on a canvas of the ruler's size.
    void Dessiner(platform::TCanvas& c);
    // The cursor triangle at along-position x.
    void DessinerCurseur(platform::TCanvas& c, int32_t x, platform::TColor fond, platform::TColor trait);

    // The ruler as last drawn (the cursor moved since included). The setters
    // only store their value; the next paint draws them all.
    const QImage& Tampon();

protected:
    explicit TCustomRegle(bool horizontale, QWidget* parent);

    // The next Tampon draws the whole ruler again.
    void Invalider() { m_aJour = false; }

    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

    platform::TColor CouleurPanneau() const;
    // The graduated length: up to the end of the followed drawing area.
    int32_t Longueur() const;
    void Ligne(platform::TCanvas& c, int32_t a1, int32_t t1, int32_t a2, int32_t t2);
    void DessinerGrad(platform::TCanvas& c, int32_t x, int genre);
    void EcrireGrad(platform::TCanvas& c, int32_t x, const std::string& label);
    void DessinerZero(platform::TCanvas& c);
    void DessinerBiseaux(platform::TCanvas& c);
    virtual void PreparerPolice(platform::TCanvas& c) = 0;
    virtual void DessinerZoneLibre(platform::TCanvas&) {}

    const bool m_horizontale;
    int32_t OldPosition = 0;
    // Where graduations may start: the end of the corner square, which grows
    // with its text (horizontal ruler); 0 on the vertical one.
    int32_t m_finZoneLibre = 24;

private:
    int32_t Sens(int32_t t) const;

    int32_t m_decalage = 0;
    float m_ecart = 100.0f;
    int32_t m_position = 0;
    int32_t m_nbDivSec = 10;
    platform::TColor m_colorCurseur = 0x008000;
    uint8_t m_style = 0;
    int32_t m_positionZ = 0;
    TModeGrad m_modeGrad = mGSur;
    TTipeRegleSens m_sens = srCroissant;
    QImage m_tampon;
    bool m_aJour = false;
    // The followed drawing area; none: the whole strip is graduated.
    QPointer<QWidget> m_zone;
    // The extent along the ruler of the last label written in this paint.
    std::optional<std::pair<int32_t, int32_t>> m_dernierLabel;
};

// Along the top of the drawing area, 23 pixels high; its left end is a corner
// square holding a short free text (the unit).
class TRegleHori : public TCustomRegle {
    Q_OBJECT
public:
    explicit TRegleHori(QWidget* parent = nullptr);

    const std::string& TexteZoneLibre() const { return m_texteZoneLibre; }
    void SetTexteZoneLibre(const std::string& s);
    // Positions over the corner square are ignored.
    void SetPosition(int32_t p) override;

protected:
    void PreparerPolice(platform::TCanvas& c) override;
    void DessinerZoneLibre(platform::TCanvas& c) override;

private:
    std::string m_texteZoneLibre;
};

// Along the left side, 23 pixels wide; its labels are written upwards.
class TRegleVerti : public TCustomRegle {
    Q_OBJECT
public:
    explicit TRegleVerti(QWidget* parent = nullptr);

protected:
    void PreparerPolice(platform::TCanvas& c) override;
};
