/*
 * Keeps one program-wide table of cursors by number, filled by DefinirCurseur and read by Curseur,
 * and draws cross-hair cursors that can be put in it.
 */
#include "editing/Curseurs.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <map>

namespace {
// Built at first use, so it exists whichever caller comes first.
std::map<int, QCursor>& Table()
{
    static std::map<int, QCursor> table;
    return table;
}
} // namespace

void DefinirCurseur(int numero, const QCursor& curseur)
{
    Table()[numero] = curseur;
}

QCursor Curseur(int numero)
{
    // A find rather than an index, which would insert an entry and make CurseurDefini answer true.
    auto it = Table().find(numero);
    return it == Table().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

bool CurseurDefini(int numero)
{
    return Table().count(numero) != 0;
}

QCursor CurseurDessin(const std::string& marque)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // White under black so the cross shows on every background.
    for (int passe = 0; passe < 2; ++passe) {
        QPen pen(passe == 0 ? Qt::white : Qt::black);
        pen.setWidth(passe == 0 ? 3 : 1);
        p.setPen(pen);
        p.drawLine(10, 2, 10, 18);
        p.drawLine(2, 10, 18, 10);
    }
    if (!marque.empty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(9);
        f.setBold(true);
        p.setFont(f);
        const QRect r(13, 19, 19, 12);
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        // A one-pixel outline extends past its rectangle by one pixel, hence the reduction.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QString::fromStdString(marque));
    }
    p.end();
    return QCursor(pm, 10, 10);
}
