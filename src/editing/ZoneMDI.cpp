#include "editing/ZoneMDI.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A text that looks engraved in the workspace: white, then black two pixels up
// and left, then the workspace colour one pixel up and left.
void Grave(QPainter& p, int x, int y, const QString& texte, const QColor& fond)
{
    const QFontMetrics fm(p.font());
    auto ecrire = [&](int dx, int dy, const QColor& c) {
        p.setPen(c);
        p.drawText(x + dx, y + dy + fm.ascent(), texte);
    };
    ecrire(0, 0, Qt::white);
    ecrire(-2, -2, Qt::black);
    ecrire(-1, -1, fond);
}

QFont Police(int points, bool gras, bool italique)
{
    // "arial" is drawn with its metric twin wherever Arial itself is missing.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    f.setPointSize(points);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

} // namespace

TZoneMDI::TZoneMDI(QWidget* parent) : QMdiArea(parent)
{
    setBackground(QColor(128, 128, 128));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void TZoneMDI::DefinirBanniere(const std::string& nom, const std::string& version,
                               const std::array<std::string, 8>& lignes)
{
    m_nom = nom;
    m_version = version;
    m_lignes = lignes;
    viewport()->update();
}

void TZoneMDI::PeindreFond(QPainter& p, const QRect& r) const
{
    const QColor gris(128, 128, 128);
    p.fillRect(r, gris);
    // The application-workspace colour of the classic scheme.
    const QColor espace(128, 128, 128);
    p.setFont(Police(30, true, true));
    Grave(p, 50, 80, QString::fromStdString(m_nom), espace);
    p.setFont(Police(15, true, false));
    Grave(p, 80, 140, QString::fromStdString(m_version), espace);
    p.setFont(Police(10, false, false));
    p.setPen(QColor(192, 192, 192));
    const QFontMetrics fm(p.font());
    for (int i = 0; i < 8; ++i)
        p.drawText(20, 220 + 20 * i + fm.ascent(), QString::fromStdString(m_lignes[static_cast<size_t>(i)]));
}

void TZoneMDI::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    PeindreFond(p, viewport()->rect());
}

bool TZoneMDI::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        // Only the button pressed alone counts, as a press on the frame's own area.
        if (m->buttons() == m->button())
            emit fondAppuye(m->button());
    }
    return QMdiArea::viewportEvent(e);
}
