#include "primitives/widgets/Regle.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/FontVerticale.h"
#include "primitives/widgets/MaColorDialog.h"

using namespace platform;

namespace {

constexpr int32_t ZoneLibre = 24; // the corner square of the horizontal ruler
constexpr TColor Gris = 0x808080;

int32_t Arrondi(double v)
{
    return platform::Round(v);
}

// A triangular mark of the ruler at `position` along it: its base on the line
// `base` across the ruler, `demi` pixels to each side, its tip on `pointe`.
void TriangleRegle(TCanvas& c, bool horizontale, int32_t position, int32_t base, int32_t pointe, int32_t demi,
                   TColor trait, TColor fond)
{
    c.Pen.Color = trait;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Mode = pmCopy;
    c.Brush.Color = fond;
    c.Brush.Style = bsSolid;
    if (horizontale)
        c.Polygon({{position - demi, base}, {position, pointe}, {position + demi, base}});
    else
        c.Polygon({{base, position - demi}, {pointe, position}, {base, position + demi}});
}

} // namespace

TCustomRegle::TCustomRegle(bool horizontale, QWidget* parent) : QWidget(parent), m_horizontale(horizontale)
{
    if (horizontale)
        setFixedHeight(23);
    else
        setFixedWidth(23);
}

void TCustomRegle::SetNbDivSec(int32_t n)
{
    if (n >= 0) {
        m_nbDivSec = n;
        m_aJour = false;
    }
}

void TCustomRegle::SetStyle(uint8_t s)
{
    if (s == m_style)
        return;
    m_style = s;
    Refresh();
}

TColor TCustomRegle::CouleurPanneau() const
{
    return DeQColor(palette().color(QPalette::Window));
}

int32_t TCustomRegle::Longueur() const
{
    const int32_t tout = m_horizontale ? width() : height();
    if (!m_zone)
        return tout;
    const QPoint ici = mapFromGlobal(m_zone->mapToGlobal(QPoint(m_zone->width(), m_zone->height())));
    return std::clamp<int32_t>(m_horizontale ? ici.x() : ici.y(), 0, tout);
}

namespace {

// Repaints a ruler whenever the area it follows moves or changes size.
class TSuiviZone : public QObject {
public:
    TSuiviZone(TCustomRegle* regle) : QObject(regle), m_regle(regle) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Move || e->type() == QEvent::Show)
            m_regle->Refresh();
        return false;
    }

private:
    TCustomRegle* m_regle;
};

} // namespace

void TCustomRegle::SuivreZone(QWidget* zone)
{
    m_zone = zone;
    if (zone)
        zone->installEventFilter(new TSuiviZone(this));
    Refresh();
}

int32_t TCustomRegle::Sens(int32_t t) const
{
    return m_sens == srDecroissant ? Longueur() - t : t;
}

// A line given along the ruler (a) and across it (t); the vertical ruler swaps them.
void TCustomRegle::Ligne(TCanvas& c, int32_t a1, int32_t t1, int32_t a2, int32_t t2)
{
    if (m_horizontale) {
        c.MoveTo(a1, t1);
        c.LineTo(a2, t2);
    } else {
        c.MoveTo(t1, a1);
        c.LineTo(t2, a2);
    }
}

void TCustomRegle::DessinerGrad(TCanvas& c, int32_t x, int genre)
{
    if (m_horizontale && x < m_finZoneLibre)
        return;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Mode = pmCopy;
    if (genre == 2) {
        c.Pen.Color = clBlack;
        Ligne(c, x, 1, x, 8);
        return;
    }
    const int32_t fin = genre == 0 ? 12 : 4;
    c.Pen.Color = Gris;
    Ligne(c, x, 1, x, fin);
    c.Pen.Color = clWhite;
    Ligne(c, x + 1, 1, x + 1, fin);
}

void TCustomRegle::EcrireGrad(TCanvas& c, int32_t x, const std::string& label)
{
    if (m_modeGrad == mGCen) {
        const int32_t demi = Arrondi(m_ecart / 2.0);
        x = m_sens == srCroissant ? x + demi : x - demi;
    }
    if (m_horizontale && x <= ZoneLibre - 1)
        return;
    // A label is written whole or not at all: a cut "-16" would read as
    // another value than "-16.75", and one label over another as none. The
    // corner's text and the bevels at both ends keep their room.
    const int32_t largeur = c.TextWidth(label);
    const int32_t debut = x - largeur / 2, fin = debut + largeur;
    const int32_t premier = m_horizontale ? m_finZoneLibre + 2 : 1;
    if (debut < premier || fin > Longueur() - 2)
        return;
    if (m_dernierLabel && debut < m_dernierLabel->second + 3 && fin > m_dernierLabel->first - 3)
        return;
    m_dernierLabel = std::make_pair(debut, fin);
    if (m_horizontale)
        c.TextOut(x, 2, label);
    else
        c.TextOut(2, x, label);
}

void TCustomRegle::DessinerCurseur(TCanvas& c, int32_t x, TColor fond, TColor trait)
{
    TriangleRegle(c, m_horizontale, x, 20, 13, 7, trait, fond);
}

void TCustomRegle::DessinerZero(TCanvas& c)
{
    if (m_horizontale && m_positionZ < ZoneLibre)
        return;
    TriangleRegle(c, m_horizontale, m_positionZ, 1, 5, 4, clBlack, clYellow);
}

// The panel: its face, an outer raised bevel and an inner lowered one, up to
// the graduated length.
void TCustomRegle::DessinerBiseaux(TCanvas& c)
{
    c.Brush.Color = CouleurPanneau();
    c.Brush.Style = bsSolid;
    c.FillRect({0, 0, width(), height()});
    const int32_t w = m_horizontale ? Longueur() : width(), h = m_horizontale ? height() : Longueur();
    if (w <= 2 || h <= 2)
        return;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Mode = pmCopy;
    auto cadre = [&](int32_t i, TColor hautGauche, TColor basDroite) {
        c.Pen.Color = hautGauche;
        c.MoveTo(i, h - 1 - i);
        c.LineTo(i, i);
        c.LineTo(w - 1 - i, i);
        c.Pen.Color = basDroite;
        c.MoveTo(w - 1 - i, i);
        c.LineTo(w - 1 - i, h - 1 - i);
        c.LineTo(i - 1, h - 1 - i);
    };
    cadre(0, clWhite, Gris);
    cadre(1, Gris, clWhite);
}

void TCustomRegle::Dessiner(TCanvas& c)
{
    DessinerBiseaux(c);
    PreparerPolice(c);
    m_finZoneLibre = m_horizontale ? ZoneLibre : 0;
    m_dernierLabel.reset();
    DessinerZoneLibre(c);
    // Nothing is graduated past the end of the drawing area.
    const int32_t longueur = Longueur();
    if (m_horizontale)
        c.SetClipRect({0, 0, longueur, height()});
    else
        c.SetClipRect({0, 0, width(), longueur});
    c.TextAlign = AlignCentre | AlignHaut;
    c.Brush.Style = bsClear;

    // Without a sensible spacing there is nothing to graduate: the counts below
    // would overflow or the loops run for ever.
    constexpr double MaxDivisions = 100000;
    const bool graduable = m_ecart > 0 && std::isfinite(m_ecart)
                           && std::abs(m_decalage / static_cast<double>(m_ecart)) < MaxDivisions
                           && Longueur() / static_cast<double>(m_ecart) < MaxDivisions;
    if (graduable) {
        const double ecart = m_ecart;
        const double s = m_nbDivSec == 0 ? 0.0 : ecart / m_nbDivSec;
        const int32_t n = m_nbDivSec == 0 ? 0 : Arrondi(m_decalage / ecart);

        auto secondaires = [&](int32_t t) {
            if (s > 2)
                for (int32_t j = 1; j <= m_nbDivSec - 1; ++j)
                    DessinerGrad(c, Sens(t + Arrondi(j * s)), 2);
        };

        for (int32_t i = n; i >= 1; --i) {
            const int32_t t = Arrondi(m_decalage - i * ecart);
            DessinerGrad(c, Sens(t), 2);
            secondaires(t);
        }

        const int32_t m = m_horizontale ? Arrondi(width() / ecart) : Arrondi(height() / ecart) + 2;
        const int32_t nbLabels = static_cast<int32_t>(Texte.size());
        for (int32_t i = 0; i <= m; ++i) {
            const int32_t t = Arrondi(i * ecart + m_decalage);
            if (i < nbLabels) {
                const bool avecLabel = !Texte[static_cast<size_t>(i)].empty();
                DessinerGrad(c, Sens(t), m_modeGrad == mGSur && avecLabel ? 1 : 0);
            }
            if (s > 2) {
                secondaires(t);
            } else if (m_modeGrad != mGCen) {
                const int32_t milieu = Sens(Arrondi(t + ecart / 2.0));
                if (!m_horizontale || milieu - 2 >= m_finZoneLibre) {
                    c.Pen.Color = Gris;
                    Ligne(c, milieu - 2, 6, milieu + 3, 6);
                }
            }
        }
        c.Font.Color = clBlack;
        for (int32_t i = 0; i <= m && i < nbLabels; ++i) {
            const std::string& label = Texte[static_cast<size_t>(i)];
            if (!label.empty())
                EcrireGrad(c, Sens(Arrondi(i * ecart + m_decalage)), label);
        }
    }

    DessinerCurseur(c, m_position, m_colorCurseur, clBlack);
    OldPosition = m_position;
    DessinerZero(c);
    c.ResetClip();
}

const QImage& TCustomRegle::Tampon()
{
    if (!m_aJour || m_tampon.size() != size()) {
        m_tampon = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        TCanvasQt c(&m_tampon);
        Dessiner(c);
        m_aJour = true;
    }
    return m_tampon;
}

void TCustomRegle::Refresh()
{
    m_aJour = false;
    update();
}

void TCustomRegle::SetPosition(int32_t p)
{
    m_position = p;
    Tampon();
    {
        TCanvasQt c(&m_tampon);
        const TColor fond = CouleurPanneau();
        DessinerCurseur(c, OldPosition, fond, fond);
        DessinerCurseur(c, p, m_colorCurseur, clBlack);
    }
    OldPosition = p;
    update();
}

void TCustomRegle::paintEvent(QPaintEvent*)
{
    // The editor sets the fields (the labels included) and repaints; a paint
    // the system asks for must show them too, so every paint draws anew.
    m_aJour = false;
    QPainter p(this);
    p.drawImage(0, 0, Tampon());
}

void TCustomRegle::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    m_aJour = false;
}

// ---- TRegleHori

TRegleHori::TRegleHori(QWidget* parent) : TCustomRegle(true, parent)
{
    setObjectName(QStringLiteral("RegleHori"));
}

void TRegleHori::SetTexteZoneLibre(const std::string& s)
{
    if (s == m_texteZoneLibre)
        return;
    m_texteZoneLibre = s;
    Invalider();
}

void TRegleHori::SetPosition(int32_t p)
{
    if (p < std::max(ZoneLibre, m_finZoneLibre))
        return;
    TCustomRegle::SetPosition(p);
}

void TRegleHori::PreparerPolice(TCanvas& c)
{
    c.Font = TFont{};
    c.Font.Name = "Arial";
    c.Font.Height = 14;
    c.Font.Style = Style();
    c.Font.Color = clBlack;
}

void TRegleHori::DessinerZoneLibre(TCanvas& c)
{
    // The unit keeps a room of its own: a wider text than the corner square
    // pushes the square's border, so that no graduation or label touches it
    // ("mm-15.24").
    const int32_t bord = std::max(23, 4 + c.TextWidth(m_texteZoneLibre) + 4);
    m_finZoneLibre = bord + 1;
    c.Pen.Color = Gris;
    c.MoveTo(bord, 1);
    c.LineTo(bord, height() - 1);
    c.Pen.Color = clWhite;
    c.MoveTo(bord - 1, 0);
    c.LineTo(bord - 1, height() - 2);
    c.TextAlign = AlignGauche | AlignHaut;
    c.Brush.Style = bsClear;
    c.TextOut(4, 2, m_texteZoneLibre);
}

// ---- TRegleVerti

TRegleVerti::TRegleVerti(QWidget* parent) : TCustomRegle(false, parent)
{
    setObjectName(QStringLiteral("RegleVerti"));
}

void TRegleVerti::PreparerPolice(TCanvas& c)
{
    c.Font = TFontVerticale("Arial", clBlack, 14, Style());
}
