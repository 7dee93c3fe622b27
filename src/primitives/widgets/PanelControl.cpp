/*
 * Draws a tab widget's captions itself and reserves enough width for them. The style paints only
 * the shape of each visible tab, then DrawTab writes the caption over it. tabSizeHint widens the
 * tabs for bold text, and the page control's minimum width is built on those widths, so a change
 * of caption font in DrawTab must be matched there.
 */
#include "primitives/widgets/PanelControl.h"

#include <QStyle>

#include <algorithm>

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>

void TJppTabBar::DrawTab(QPainter& p, int index, const QRect& rect, bool active) const
{
    QFont f = font();
    f.setBold(active);
    f.setUnderline(false);
    p.setFont(f);
    p.setPen(active ? QColor(255, 0, 0) : QColor(0, 0, 0));

    // The caption without its ampersands; the character after one is the accelerator.
    const QString brut = tabText(index);
    QString texte;
    int accelerateur = -1;
    for (int i = 0; i < brut.size(); ++i) {
        if (brut[i] == QLatin1Char('&')) {
            // The position counts characters of the stripped text: "Op&tions" gives "Options" and
            // 2, the 't'. Only the first such mark counts.
            if (i + 1 < brut.size() && accelerateur < 0 && brut[i + 1] != QLatin1Char('&'))
                accelerateur = static_cast<int>(texte.size());
            continue;
        }
        texte += brut[i];
    }
    const QFontMetrics fm(f);
    const int largeur = fm.horizontalAdvance(texte);
    const int hauteur = fm.height();
    const int x = rect.left() + (rect.width() - largeur) / 2;
    const int y = rect.top() + (rect.height() - hauteur) / 2 - 1;
    p.drawText(x, y + fm.ascent(), texte);
    if (accelerateur >= 0 && accelerateur < texte.size()) {
        QFont souligne = f;
        souligne.setUnderline(true);
        p.setFont(souligne);
        // The letter is drawn again exactly over itself, this time underlined, by measuring the
        // text before it in the same font.
        p.drawText(x + fm.horizontalAdvance(texte.left(accelerateur)), y + fm.ascent(), texte.mid(accelerateur, 1));
        p.setFont(f);
    }
}

void TJppTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        // A hidden page keeps its index but has no tab: nothing of it is drawn.
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // Asking for the shape alone keeps the style from writing its own caption under DrawTab's.
        p.drawControl(QStyle::CE_TabBarTabShape, option);
        const QRect r = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
        DrawTab(p, i, r, i == currentIndex());
    }
}

QSize TJppTabBar::tabSizeHint(int index) const
{
    QSize s = QTabBar::tabSizeHint(index);
    QFont gras = font();
    gras.setBold(true);
    const QString texte = QString(tabText(index)).remove(QLatin1Char('&'));
    // The base hint measures the normal font; if a caption takes 60 pixels there and 66 in bold,
    // the tab gains 6. Every tab gets this, so selecting one does not resize it.
    const int surplus = QFontMetrics(gras).horizontalAdvance(texte) - QFontMetrics(font()).horizontalAdvance(texte);
    if (surplus > 0)
        s.rwidth() += surplus;
    return s;
}

TJppPageControl::TJppPageControl(QWidget* parent) : QTabWidget(parent), m_onglets(new TJppTabBar(this))
{
    // Qt requires the tab bar to be replaced before any page is added.
    setTabBar(m_onglets);
}

QSize TJppPageControl::minimumSizeHint() const
{
    QSize s = QTabWidget::minimumSizeHint();
    s.setWidth(std::max(s.width(), LargeurOngletsEntiers(this)));
    return s;
}

int LargeurOngletsEntiers(const QTabWidget* t)
{
    return t->tabBar()->sizeHint().width() + 2 * t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
}
