/*
 * Paints a dial with a needle, turns clicks on it into angles, and draws a separate arc preview.
 * SetAngle and the mouse press both write FAngle, ask for a repaint and then call OnChange. The
 * repaint draws the entire dial again from FAngle, so no picture is kept between paints.
 */
#include "editing/Rond.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"

using platform::Round;

namespace {

inline constexpr double Pi = 3.14159265358979;
// Colours hold red in the low byte, hence blue at the high end.
inline constexpr platform::TColor Bleu = 0xFF0000;
inline constexpr platform::TColor Rouge = 0x0000FF;

void Ligne(platform::TCanvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void FauxBouton(platform::TCanvas& c, int32_t x, int32_t y)
{
    c.Pen.Color = platform::clBlack;
    c.Brush.Color = Rouge;
    c.Brush.Style = platform::bsSolid;
    c.Rectangle(x - 2, y - 2, x + 2, y + 2);
}

} // namespace

TRond::TRond(QWidget* parent) : QWidget(parent)
{
    setFixedSize(80, 80);
}

void TRond::SetAngle(int32_t valeur)
{
    // The equality test also stops a handler that sets the same angle again from looping through
    // OnChange.
    if (valeur == FAngle || valeur < 0 || valeur > 360)
        return;
    FAngle = valeur;
    update();
    Changed();
}

void TRond::Changed()
{
    if (OnChange)
        OnChange(this);
}

bool TRond::ValeurAngle(int32_t x, int32_t y, int32_t& angle) const
{
    const int32_t r = width() / 2;
    // Screen y grows downward, so dy is reversed to make angles above the centre positive.
    const double dx = x - r, dy = r - y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0)
        return false;
    // Adding half a sector before the integer division rounds to the nearest 45. With r = 40, the
    // point (60, 10) gives dx = 20, dy = 30, about 56.3 degrees, then 79 after the addition, hence
    // 45.
    const int32_t a = Round(std::acos(dx / d) * 180 / Pi + 22.5);
    angle = (a / 45) * 45;
    // acos covers only 0 to 180, so the lower half is mirrored: (60, 70) gives 45 first, then 315.
    if (dy < 0)
        angle = 360 - angle;
    return true;
}

void TRond::Dessiner(platform::TCanvas& c) const
{
    const int32_t w = width(), r = w / 2;
    c.Pen = platform::TPen{Bleu, 1, platform::psSolid, platform::pmCopy};
    c.Brush.Style = platform::bsClear;
    c.Ellipse(0, 0, w - 1, w - 1);
    c.Brush.Style = platform::bsSolid;
    Ligne(c, 0, r, w, r);
    Ligne(c, r, 0, r, w);
    FauxBouton(c, 2, r);
    FauxBouton(c, w - 2, r);
    FauxBouton(c, r, 2);
    FauxBouton(c, r, w - 2);
    // 0.707 is about the cosine of 45 degrees, which puts the diagonal ends on the circle: for w =
    // 80, cc is 28, d is 12 and e is 68.
    const int32_t cc = Round(w * 0.707 / 2), d = r - cc, e = w - d;
    c.Pen.Color = Bleu;
    Ligne(c, d, d, e, e);
    Ligne(c, e, d, d, e);
    FauxBouton(c, d, d);
    FauxBouton(c, e, e);
    FauxBouton(c, e, d);
    FauxBouton(c, d, e);
    // The needle inverts what lies under it.
    c.Pen = platform::TPen{Bleu, 5, platform::psSolid, platform::pmNot};
    const int32_t dx = Round(std::cos(FAngle * Pi / 180) * r);
    const int32_t dy = Round(std::sin(FAngle * Pi / 180) * r);
    Ligne(c, r, r, r + dx, r - dy);
    c.Pen.Mode = platform::pmCopy;
}

void TRond::paintEvent(QPaintEvent*)
{
    const QColor fond = palette().color(QPalette::Window);
    auto c = platform::TCanvasQt::SurNouvelleImage(width(), height(),
                                                    platform::RGB(fond.red(), fond.green(), fond.blue()));
    Dessiner(*c);
    // The deep copy keeps the pixels valid after the canvas is released.
    QImage image = c->ImageQt()->copy();
    c.reset();
    QPainter p(this);
    p.drawImage(0, 0, image);
}

void TRond::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    int32_t a = FAngle;
    if (!ValeurAngle(e->position().toPoint().x(), e->position().toPoint().y(), a))
        return;
    // Assigned without SetAngle's equality test, so a click in the current direction also calls
    // OnChange.
    FAngle = a;
    update();
    Changed();
}

void DessinerApercu(platform::TCanvas& c, int32_t debut, int32_t fin, int style)
{
    c.Pen = platform::TPen{0xC0C0C0, 1, platform::psSolid, platform::pmCopy};
    c.Brush.Color = 0xC0C0C0;
    c.Brush.Style = platform::bsSolid;
    c.Rectangle(0, 0, 100, 100);
    c.Pen = platform::TPen{Bleu, 3, platform::psSolid, platform::pmCopy};
    const double rad = Pi / 180;
    // The ends lie on the circle of radius 45 about (50, 50) that the box 5..95 encloses; 90
    // degrees gives (50, 5).
    const int32_t x3 = 50 + Round(std::cos(debut * rad) * 45), y3 = 50 - Round(std::sin(debut * rad) * 45);
    const int32_t x4 = 50 + Round(std::cos(fin * rad) * 45), y4 = 50 - Round(std::sin(fin * rad) * 45);
    switch (style) {
    case 0: c.Arc(5, 5, 95, 95, x3, y3, x4, y4); break;
    case 1:
        c.Arc(5, 5, 95, 95, x3, y3, x4, y4);
        c.MoveTo(x3, y3);
        c.LineTo(50, 50);
        c.LineTo(x4, y4);
        break;
    case 2:
        c.Brush.Color = Bleu;
        c.Brush.Style = platform::bsSolid;
        c.Pie(5, 5, 95, 95, x3, y3, x4, y4);
        break;
    // Another style leaves just the grey square.
    default: break;
    }
}
