// The font-name combo: the families of Qt's font database (there is no separate printer list here).
#include "toolbar/zbBarFontNameCombo.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontDialog>
#include <QPainter>

#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"

namespace toolbar {

// SetSorted comes before FillFontNames, which drops only neighbouring duplicates and therefore
// relies on a sorted list.
TzbBarFontNameCombo::TzbBarFontNameCombo(TComponent* owner) : TzbBarCustomCombo(owner)
{
    SetDropDownCount(12);
    SetGlyph(zbBarExtGlyph("ZBBARFONTNAMECOMBO"));
    SetShowEditor(false);
    SetSorted(true);
    FillFontNames();
    SetWidth(160);
}

// Rebuilds both the visible list and the list of scalable families, so it can be called again when
// the fonts change.
void TzbBarFontNameCombo::FillFontNames()
{
    std::vector<std::string> familles;
    m_trueType.clear();
    for (const QString& f : QFontDatabase::families()) {
        familles.push_back(f.toStdString());
        if (QFontDatabase::isSmoothlyScalable(f))
            m_trueType.push_back(familles.back());
    }
    // IsTrueType searches this list by halves, which works only while it is sorted.
    std::sort(m_trueType.begin(), m_trueType.end());
    SetItems(familles);
    // A family listed once per writing system appears once.
    m_items.erase(std::unique(m_items.begin(), m_items.end()), m_items.end());
}

// Looks the family up by name rather than by position, so the two lists need not run in step. An
// index out of range gives false.
bool TzbBarFontNameCombo::IsTrueType(int index) const
{
    if (index < 0 || index >= static_cast<int>(Items().size()))
        return false;
    return std::binary_search(m_trueType.begin(), m_trueType.end(), Items()[index]);
}

// With a current link, the text becomes the nearest family; if none matches, the old text stays,
// but an empty text is let through. Without a link the value is taken as it is.
void TzbBarFontNameCombo::SetText(const std::string& value)
{
    std::string s = value;
    if (CurItemLink()) {
        const int i = GetNearestItemIndex(s);
        if (i >= 0)
            s = Items()[i];
        else if (!s.empty())
            return;
    }
    TzbBarCustomCombo::SetText(s);
}

void TzbBarFontNameCombo::DoClick()
{
    TzbBarCustomCombo::DoClick();
    // An OnClick handler replaces the dialog, and a read-only combo must not change its text
    // through it.
    if (OnClick || ReadOnly())
        return;
    QFontDialog* d = zbBarGetFontDialog();
    if (!d)
        return;
    // Only the family is replaced, so the size and style left from the dialog's last use remain.
    QFont f = d->currentFont();
    f.setFamily(QString::fromStdString(Text()));
    d->setCurrentFont(f);
    if (zbBarRunDialog(*d) == QDialog::Accepted)
        SetText(d->currentFont().family().toStdString());
}

void TzbBarFontNameCombo::DrawItem(QPainter& p, int index, const QRect& r, int state)
{
    if (OnDrawItem || index < 0) {
        TzbBarCustomCombo::DrawItem(p, index, r, state);
        return;
    }
    const QBrush brosse = p.brush();
    FillRect(p, r, brosse);
    const QImage& marque = IsTrueType(index) ? zbBarTrueTypeMark() : zbBarNonTrueTypeMark();
    // Centres the mark in the line: a height of 17 leaves (17 - 13) / 2 = 2 pixels above it.
    const QRect m(r.left(), r.top() + (r.height() - marque.height()) / 2, marque.width(), marque.height());
    if (!marque.isNull()) {
        const TColor fond = BarManager() ? BarManager()->ImageListBkColor() : 0xFF00FF;
        TransparentDraw(p, brosse, m, m, marque, nullptr, -1, true, false, false, false, false, false, fond);
    }
    // The text begins 2 pixels after the mark; the lower bound of 0 prevents a negative width in a
    // very narrow line.
    p.drawText(QRect(RDroite(m) + 2, r.top(), std::max(0, RDroite(r) - RDroite(m) - 2), r.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(Items()[index]));
    if (state & ods::Focused)
        zbBarDrawFocusRect(p, r);
}

// Adds room for the mark, 13 + 1 = 14 pixels; both marks have the same size, so one measure serves
// for either.
void TzbBarFontNameCombo::MeasureItemWidth(int index, int& width)
{
    TzbBarCustomCombo::MeasureItemWidth(index, width);
    width += zbBarTrueTypeMark().width() + 1;
}

} // namespace toolbar
