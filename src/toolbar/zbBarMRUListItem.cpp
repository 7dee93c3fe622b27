#include "toolbar/zbBarMRUListItem.h"

#include <QGuiApplication>

#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"

namespace toolbar {

namespace {
const int LargeurChemin = 300;
} // namespace

std::string zbBarShortenPath(const std::string& path, const QFontMetrics& metrics, int width)
{
    const QString texte = QString::fromStdString(path);
    if (metrics.horizontalAdvance(texte) <= width)
        return path;
    const QString points = QStringLiteral("...");
    const qsizetype sep = std::max(texte.lastIndexOf(QLatin1Char('/')), texte.lastIndexOf(QLatin1Char('\\')));
    const QString fin = sep >= 0 ? texte.mid(sep) : QString();
    // The longest beginning that still leaves room for the ellipsis and the last part
    // (found by halving: a longer beginning is never narrower).
    auto essai = [&](qsizetype n) { return texte.left(n) + points + fin; };
    qsizetype bas = 0, haut = sep >= 0 ? sep : texte.size();
    while (bas < haut) {
        const qsizetype milieu = (bas + haut + 1) / 2;
        if (metrics.horizontalAdvance(essai(milieu)) <= width)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    if (bas > 0 || metrics.horizontalAdvance(essai(0)) <= width)
        return essai(bas).toStdString();
    // Not even the last part fits: it is cut at its end.
    return metrics.elidedText(points + fin, Qt::ElideRight, width).toStdString();
}

void TzbBarMRUListItem::SetMaxItemCount(int value)
{
    if (value < 0)
        value = 0;
    if (!zbBarChanger(m_maxItemCount, value))
        return;
    if (value == 0 || static_cast<int>(Items().size()) <= value)
        return;
    std::vector<std::string> entrees = Items();
    entrees.resize(static_cast<size_t>(value));
    SetItems(entrees);
}

void TzbBarMRUListItem::RemoveItem(const std::string& text)
{
    std::vector<std::string> entrees = Items();
    for (auto it = entrees.begin(); it != entrees.end(); ++it)
        if (*it == text) {
            entrees.erase(it);
            SetItems(entrees);
            return;
        }
}

std::string TzbBarMRUListItem::GetDisplayText(int index) const
{
    const std::string t = TzbBarListItem::GetDisplayText(index);
    return zbBarShortenPath(t, QFontMetrics(QGuiApplication::font()), LargeurChemin);
}

void TzbBarMRUListItem::DirectClick()
{
    // A click on the list item's own link (not on one of its entries) is not an entry's.
    bool propreLien = false;
    for (int i = 0; i < LinkCount(); ++i)
        if (Links(i)->Control() && Links(i)->Control()->Active())
            propreLien = true;
    TzbBarListItem::DirectClick();
    if (propreLien || !m_removeItemOnClick || (BarManager() && BarManager()->IsCustomizing()))
        return;
    const int i = ItemIndex();
    if (i >= 0 && i < static_cast<int>(Items().size()))
        RemoveItem(Items()[static_cast<size_t>(i)]);
    SetItemIndex(-1);
}

} // namespace toolbar
