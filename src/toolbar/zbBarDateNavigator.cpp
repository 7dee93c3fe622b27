// The date navigator: metrics, layout, painting, mouse and keys.
#include "toolbar/zbBarDateNavigator.h"

#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include "toolbar/zbBarDateCombo.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarMonthListBox.h"
#include "toolbar/zbBarPaint.h"

namespace toolbar {

namespace {
// Pop-up mode needs a window that never takes the keyboard focus, so that typing stays with
// whatever had it before the drop-down appeared. An embedded navigator gets no flags and is a
// plain child of its parent.
Qt::WindowFlags Drapeaux(bool popup)
{
    if (!popup)
        return {};
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnTopHint;
}
// Any day of a month is reduced to day 1 of that month. The constructor and SetViewStart both go
// through here, which keeps m_viewStart on a first of the month, as StepMonth and the title
// expect.
int PremierDuMois(int date)
{
    int y, m, d;
    zbBarDecodeDate(date, y, m, d);
    return zbBarEncodeDate(y, m, 1);
}
QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}
} // namespace

// Order matters here: the look is settled and the arrow timer exists before FontChanged runs,
// since the margin and the header height depend on the look. The 20 by 20 size is only a start
// value that FontChanged replaces with the computed one.
TzbBarDateNavigator::TzbBarDateNavigator(TzbBarDateCombo* combo, bool popup, QWidget* parent)
    : TzbBarCustomCalendar(parent, Drapeaux(popup)), m_combo(combo), m_popup(popup)
{
    m_viewStart = PremierDuMois(Today());
    if (popup) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        zbBarMarkDropDownWindow(this);
        setFocusPolicy(Qt::NoFocus);
    } else {
        // Look 0 is the sunken style of the date dialog; GetLook replaces only look 1 by the flat
        // one, so an embedded navigator stays unaffected by the bar manager.
        m_look = 0;
        setFocusPolicy(Qt::StrongFocus);
    }
    m_arrowTimer = std::make_unique<TzbBarTimer>([this] { ArrowTick(); });
    resize(20, 20);
    FontChanged();
}

// The timer's callback holds a bare this pointer, so it is stopped before the members it uses are
// destroyed.
TzbBarDateNavigator::~TzbBarDateNavigator()
{
    m_arrowTimer->Stop();
}

// The button strip is part of the window height, so a change goes through FontChanged and may
// resize the window; equal values return early and cause no repaint.
void TzbBarDateNavigator::SetButtons(bool today, bool clear)
{
    if (today == m_showToday && clear == m_showClear)
        return;
    m_showToday = today;
    m_showClear = clear;
    FontChanged();
}

// Must equal the thickness of the rings paintEvent draws. A pop-up in look 0 has a border of 1 and
// a double edge of 2, giving 3; in look 1 it is 1 + 1 = 2; the flat look has a single ring, giving
// 1.
int TzbBarDateNavigator::Margin() const
{
    const int look = GetLook();
    return (m_popup && look != 2 ? 1 : 0) + (look == 0 ? 2 : 1);
}

// The origin is 0,0 and not the margin: layout and hit tests work in client coordinates, and
// ToClient, FromClient and the painter's translation add or remove the margin.
QRect TzbBarDateNavigator::ClientRect() const
{
    const int m = Margin();
    return QRect(0, 0, width() - 2 * m, height() - 2 * m);
}

void TzbBarDateNavigator::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        FontChanged();
    TzbBarCustomCalendar::changeEvent(e);
}

// All sizes follow from the width of "0", the line height and the point size. With 7, 16 and 9, a
// pop-up in look 1 with a strip gets columns of 21, rows of 18, a header of 21 and a strip of 6 +
// 22 + 4 = 32, so the window is 4 + 28 + 147 = 179 wide and 4 + 21 + 19 + 108 + 1 + 32 = 185 high.
// Run it again after any change of font, look or buttons.
void TzbBarDateNavigator::FontChanged()
{
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance('0');
    const int h = fm.height();
    const int size = QFontInfo(font()).pointSize();
    m_m.columnWidth = 3 * w;
    m_m.sideWidth = 2 * w;
    m_m.rowHeight = h + 2;
    m_m.headerHeight = h + 4 + (GetLook() != 0 ? 1 : 0);
    m_m.dayRowHeight = m_m.rowHeight + 1;
    m_m.todayWidth = fm.horizontalAdvance(Q(zbBarTodayText())) + m_m.columnWidth;
    m_m.clearWidth = fm.horizontalAdvance(Q(zbBarClearText())) + m_m.columnWidth;
    m_m.buttonOffset = size / 2;
    m_m.buttonHeight = size * 5 / 2;
    m_m.stripHeight = 3 * size / 4 + m_m.buttonHeight + m_m.buttonOffset;
    const int nc = 2 * Margin();
    const int largeur = nc + 2 * m_m.sideWidth + 7 * m_m.columnWidth;
    // The sum must agree with DaysRect: the same extra pixel under the header in look 0, then the
    // week-day row and six weeks. The final pixel holds the line painted above the button strip.
    int hauteur = nc + m_m.headerHeight + (GetLook() == 0 ? 1 : 0) + m_m.dayRowHeight + 6 * m_m.rowHeight + 1;
    if (StripShown())
        hauteur += m_m.stripHeight;
    // The embedded navigator is fixed at its computed size so that a dialog layout can't stretch
    // it; columns and rows would no longer fill the client area.
    if (QWidget::size() != QSize(largeur, hauteur)) {
        resize(largeur, hauteur);
        if (!m_popup)
            setFixedSize(largeur, hauteur);
    }
    update();
}

// Look 2 is worked out at each call and not stored: look 1 becomes flat as long as the combo has a
// bar manager that is flat. Without a combo or a manager the stored look applies.
int TzbBarDateNavigator::GetLook() const
{
    if (m_look == 1 && m_combo && m_combo->BarManager() && m_combo->BarManager()->Flat())
        return 2;
    return m_look;
}

int TzbBarDateNavigator::GetLastDate() const
{
    return zbBarLastDayOfMonth(m_viewStart);
}

int TzbBarDateNavigator::GetFirstVisibleDate() const
{
    return zbBarGridFirstDate(m_viewStart, zbBarFirstDayOfWeek());
}

int TzbBarDateNavigator::GetLastVisibleDate() const
{
    return zbBarGridLastDate(m_viewStart, zbBarFirstDayOfWeek());
}

void TzbBarDateNavigator::SetViewStart(int date)
{
    TzbBarCustomCalendar::SetViewStart(PremierDuMois(date));
}

// Only one day can be selected, so the anchor moves along with the end before the base class is
// called. A null date passes through too, which leaves no selection.
void TzbBarDateNavigator::MoveSelectionEnd(int date)
{
    if (date == m_end)
        return;
    m_anchor = date;
    TzbBarCustomCalendar::MoveSelectionEnd(date);
}

void TzbBarDateNavigator::MakeSelectionVisible()
{
    // One month is shown: a selection outside the grid brings its own month.
    SetViewStart(zbBarViewStartShowing(m_viewStart, m_anchor, zbBarFirstDayOfWeek()));
}

// ---- Layout ----

QRect TzbBarDateNavigator::HeaderRect() const
{
    return QRect(0, 0, ClientRect().width(), m_m.headerHeight);
}

// Seven columns wide and six rows high, between the side margins. The week-day row has no
// rectangle of its own; paintEvent places it in the dayRowHeight pixels just above this one.
QRect TzbBarDateNavigator::DaysRect() const
{
    const int e = GetLook() == 0 ? 1 : 0;
    const int haut = e + m_m.headerHeight + m_m.dayRowHeight;
    return QRect(m_m.sideWidth, haut, ClientRect().width() - 2 * m_m.sideWidth, 6 * m_m.rowHeight);
}

QRect TzbBarDateNavigator::TitleRect() const
{
    const int e = GetLook() == 0 ? 1 : 0;
    return RectLTRB(m_m.columnWidth, 1, ClientRect().width() - m_m.columnWidth - e, m_m.headerHeight - 1);
}

QRect TzbBarDateNavigator::ArrowRect(bool right) const
{
    const int W = ClientRect().width();
    const int e = GetLook() == 0 ? 1 : 0;
    if (right)
        return RectLTRB(W - m_m.columnWidth, 1, W - e - 1, m_m.headerHeight - 1);
    return RectLTRB(1, 1, m_m.columnWidth - 1, m_m.headerHeight - 1);
}

// The free width is shared equally: three gaps with both buttons, two with one. For a client width
// of 175 and buttons of 60 and 55 the gap is 60 / 3 = 20, so "today" starts at 20 and "clear" at
// 175 - 55 - 20 = 100. A hidden button gives a null rectangle, which contains no point, so hit
// tests need no extra check.
QRect TzbBarDateNavigator::TodayButtonRect() const
{
    if (!m_popup || !m_showToday)
        return QRect();
    const QRect c = ClientRect();
    const int gauche = (c.width() - m_m.todayWidth - (m_showClear ? m_m.clearWidth : 0)) / (m_showClear ? 3 : 2);
    return QRect(gauche, c.height() - m_m.stripHeight + m_m.buttonOffset, m_m.todayWidth, m_m.buttonHeight);
}

QRect TzbBarDateNavigator::ClearButtonRect() const
{
    if (!m_popup || !m_showClear)
        return QRect();
    const QRect c = ClientRect();
    const int g = (c.width() - (m_showToday ? m_m.todayWidth : 0) - m_m.clearWidth) / (m_showToday ? 3 : 2);
    return QRect(c.width() - m_m.clearWidth - g, c.height() - m_m.stripHeight + m_m.buttonOffset, m_m.clearWidth,
                 m_m.buttonHeight);
}

int TzbBarDateNavigator::DateAtPoint(const QPoint& p) const
{
    const QRect jours = DaysRect();
    // Positions outside the days give the null date. The check also keeps the column within 0 to 6
    // and the row within 0 to 5, and the size tests prevent a division by zero.
    if (!ClientRect().contains(p) || !jours.contains(p) || m_m.columnWidth <= 0 || m_m.rowHeight <= 0)
        return zbBarNullDate;
    // With columns of 21, rows of 18 and days starting at 14,40, the point 60,80 is in column 46 /
    // 21 = 2 and row 40 / 18 = 2, the cell 16 days after the first.
    const int c = (p.x() - jours.left()) / m_m.columnWidth;
    const int r = (p.y() - jours.top()) / m_m.rowHeight;
    return zbBarGridDate(m_viewStart, zbBarFirstDayOfWeek(), r, c);
}

// ---- Painting ----

void TzbBarDateNavigator::PaintButton(QPainter& p, QRect r, const QString& text, bool pressed)
{
    // The flat look draws two plain rings whatever the pressed state; the other looks swap the
    // raised edge for a flat frame while pressed. Each branch takes 2 pixels off every side, so
    // the face below has the same size in all of them.
    if (GetLook() == 2) {
        FrameRect(p, r, QBrush(SysColor(sc::BtnShadow)));
        r.adjust(1, 1, -1, -1);
        FrameRect(p, r, QBrush(SysColor(sc::BtnFace)));
        r.adjust(1, 1, -1, -1);
    } else if (pressed) {
        FrameRect(p, r, QBrush(SysColor(sc::BtnShadow)));
        FrameRect(p, r.adjusted(1, 1, -1, -1), QBrush(SysColor(sc::BtnFace)));
        r.adjust(2, 2, -2, -2);
    } else {
        DrawEdge(p, r, edge::Raised, edge::Rect);
        r.adjust(2, 2, -2, -2);
    }
    p.fillRect(r, SysColor(sc::BtnFace));
    p.setPen(SysColor(sc::BtnText));
    // Moving the caption by one pixel down and right makes the button look pushed in.
    p.drawText(pressed && GetLook() != 2 ? r.translated(1, 1) : r, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void TzbBarDateNavigator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int look = GetLook();
    const int marge = Margin();
    // Frame: the pop-up window's border, then the look's ring.
    QRect cadre = rect();
    // The rings drawn here, outermost first, must add up to Margin(), or the client area would
    // cover them or leave a gap.
    if (m_popup && look != 2) {
        FrameRect(p, cadre, QBrush(SysColor(sc::WindowText)));
        cadre.adjust(1, 1, -1, -1);
    }
    if (look == 0)
        DrawEdge(p, cadre, edge::SunkenOuter | edge::SunkenInner, edge::Rect);
    else if (look == 1)
        DrawEdge(p, cadre, edge::SunkenOuter, edge::Rect);
    else
        FrameRect(p, cadre, QBrush(SysColor(sc::BtnShadow)));
    // From here on everything is drawn in client coordinates, so the layout rectangles can be used
    // as they are.
    p.translate(marge, marge);
    const QRect client = ClientRect();
    const int W = client.width();
    const int H = client.height();
    p.fillRect(client, SysColor(sc::WindowColor));
    p.setFont(font());
    const QLocale locale;
    const int fdw = zbBarFirstDayOfWeek();
    const int aujourdhui = Today();

    // Header.
    QRect entete = HeaderRect();
    p.fillRect(entete, SysColor(sc::BtnFace));
    // Each look draws its header border inside the header rectangle and then shrinks it, so the
    // arrows and the title are centred in what remains.
    if (look == 0) {
        p.fillRect(entete.left(), RBas(entete) - 1, entete.width(), 1, SysColor(sc::BtnText));
        p.fillRect(W - 1, entete.top(), 1, entete.height(), SysColor(sc::BtnText));
        entete.setRight(entete.right() - 1);
        entete.setBottom(entete.bottom() - 1);
    } else if (look == 2) {
        p.fillRect(entete.left(), RBas(entete) - 1, entete.width(), 1, SysColor(sc::BtnShadow));
        entete.setBottom(entete.bottom() - 1);
    } else {
        DrawEdge(p, entete, edge::RaisedInner, edge::Rect);
        entete.adjust(1, 1, -1, -1);
    }
    // Arrows.
    int a = m_m.headerHeight / 2;
    // An odd height gives the triangle an exact middle row for its tip: a header of 21 gives 10,
    // raised to 11, with the tip 5 pixels from either end.
    if (a % 2 == 0)
        ++a;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(SysColor(sc::BtnText));
    p.setBrush(SysColor(sc::BtnText));
    // Both arrows share one formula: s is 1 for the left and -1 for the right, which mirrors the
    // offsets from the header's edge. Division truncates toward zero, so 11 / 2 and -11 / 2 give 5
    // and -5 and the two shapes match.
    for (int cote = 0; cote < 2; ++cote) {
        const int x0 = cote == 0 ? entete.left() - 1 : RDroite(entete);
        const int s = cote == 0 ? 1 : -1;
        const QPoint p1(x0 + (m_m.sideWidth - 1) * s, (entete.top() + RBas(entete) - a) / 2);
        const QPoint p2(p1.x(), p1.y() + a - 1);
        const QPoint p3(p1.x() - (a * s) / 2, p1.y() + a / 2);
        const QPoint tri[3] = {p1, p2, p3};
        p.drawPolygon(tri, 3);
    }
    // Title.
    int y, m, d;
    zbBarDecodeDate(m_viewStart, y, m, d);
    p.setPen(SysColor(sc::BtnText));
    p.drawText(entete, Qt::AlignCenter | Qt::TextSingleLine, locale.standaloneMonthName(m) + ' ' + QString::number(y));

    // Week-day row.
    const QRect jours = DaysRect();
    const int hautSemaine = jours.top() - m_m.dayRowHeight;
    p.setPen(SysColor(sc::WindowText));
    for (int i = 0; i < 7; ++i) {
        // A week starting on Monday (1) gives 1 for the first column and, for the last, 7 % 7 = 0,
        // which becomes Qt's Sunday 7.
        const int jourQt = (fdw + i) % 7 == 0 ? 7 : (fdw + i) % 7; // Qt: Monday 1 .. Sunday 7
        const QString nom = locale.dayName(jourQt, QLocale::ShortFormat).left(1).toUpper();
        const QRect c(jours.left() + i * m_m.columnWidth, hautSemaine, m_m.columnWidth - 3, m_m.dayRowHeight - 2);
        p.drawText(c, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, nom);
    }
    p.fillRect(jours.left(), jours.top() - 2, jours.width(), 1, SysColor(sc::BtnShadow));

    // Days.
    const int premier = FirstSelectedDate();
    const int dernier = LastSelectedDate();
    const bool plat = look == 2;
    const TzbBarManager* mgr = m_combo ? m_combo->BarManager() : nullptr;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c) {
            const int date = zbBarGridDate(m_viewStart, fdw, r, c);
            QRect cellule(jours.left() + c * m_m.columnWidth, jours.top() + r * m_m.rowHeight, m_m.columnWidth,
                          m_m.rowHeight);
            // The null date is a large negative number, so without the first test an empty
            // selection could not be told from a range by comparison alone.
            const bool sel = premier != zbBarNullDate && date >= premier && date <= dernier;
            // Today's frame is drawn first and the cell then shrunk, so that the background fill
            // further down doesn't paint over it.
            if (date == aujourdhui) {
                FrameRect(p, cellule, QBrush(QColor(0x80, 0, 0)));
                cellule.adjust(1, 1, -1, -1);
            }
            QColor fond;
            if (sel && plat && mgr)
                fond = zbBarColor(mgr->FlatToolbarsSelColor());
            else if (look == 0)
                fond = SysColor(sel ? sc::Highlight : sc::WindowColor);
            else
                fond = SysColor(sel ? sc::BtnFace : sc::WindowColor);
            int jy, jm, jd;
            zbBarDecodeDate(date, jy, jm, jd);
            // The highlight text colour only on the highlight colour: on the raised look's
            // button face it would leave the chosen day unreadable.
            QColor texte;
            // Days of the neighbouring months are grey, but a selected one keeps the selection's
            // text colour.
            if (!sel && jm != m)
                texte = SysColor(sc::GrayText);
            else if (sel && look == 0)
                texte = SysColor(sc::HighlightText);
            else
                texte = SysColor(sc::WindowText);
            p.fillRect(cellule, fond);
            p.setPen(texte);
            p.drawText(cellule.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                       QString::number(jd));
        }

    // Button strip.
    if (StripShown()) {
        p.fillRect(m_m.sideWidth, H - m_m.stripHeight - 1, W - 2 * m_m.sideWidth, 1, SysColor(sc::BtnShadow));
        p.fillRect(0, H - m_m.stripHeight, W, m_m.stripHeight, SysColor(sc::WindowColor));
        if (m_showToday)
            PaintButton(p, TodayButtonRect(), Q(zbBarTodayText()), m_activeButton == 1 && m_buttonPressed);
        if (m_showClear)
            PaintButton(p, ClearButtonRect(), Q(zbBarClearText()), m_activeButton == 2 && m_buttonPressed);
    }
}

// ---- Mouse ----

void TzbBarDateNavigator::StepMonth(int n)
{
    // Stepping goes through day 1 of the month, which every month has, so no day has to be
    // clamped; zbBarChangeMonth carries the year.
    int y, m, d;
    zbBarDecodeDate(m_viewStart, y, m, d);
    zbBarChangeMonth(y, m, n);
    SetViewStart(zbBarEncodeDate(y, m, 1));
    update();
}

// Leaving the arrow with the button held only pauses the repeat: the timer keeps running, and
// stepping resumes once the pointer is back on the same arrow.
void TzbBarDateNavigator::ArrowTick()
{
    if (ArrowRect(m_arrow == 2).contains(m_lastPos))
        StepMonth(m_arrow == 2 ? 1 : -1);
}

void TzbBarDateNavigator::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = ToClient(e->position().toPoint());
    m_lastPos = p;
    m_leftDown = true;
    m_afterDouble = false;
    // The strip is tested before anything else. A press on a button only arms it, the action waits
    // for Release, and a press elsewhere in the strip is dropped before BasePress can see it.
    if (m_popup && StripShown()) {
        const int bouton = TodayButtonRect().contains(p) ? 1 : ClearButtonRect().contains(p) ? 2 : 0;
        if (bouton) {
            m_activeButton = bouton;
            m_buttonPressed = true;
            update();
            return;
        }
        if (p.y() >= ClientRect().height() - m_m.stripHeight)
            return;
    }
    BasePress(p);
    if (TitleRect().contains(p)) {
        m_monthList = std::make_unique<TAMonthListBox>();
        m_monthList->SetMetrics(font(), m_m.headerHeight - 2, m_m.columnWidth);
        int y, m, d;
        zbBarDecodeDate(m_viewStart, y, m, d);
        // The list starts three months before the shown one, so row 3 is the month in view: for
        // May the top row is February. Centring the list on the title then opens it around the
        // place that was pressed.
        zbBarChangeMonth(y, m, -3);
        m_monthList->SetTopDate(zbBarEncodeDate(y, m, 1));
        m_monthList->SetSelectedRow(3);
        const QRect t = TitleRect();
        const QPoint centre = mapToGlobal(FromClient(t.center()));
        m_monthList->move(centre.x() - m_monthList->width() / 2, centre.y() - m_monthList->height() / 2);
        m_monthList->show();
    } else if (ArrowRect(false).contains(p) || ArrowRect(true).contains(p)) {
        const bool droite = ArrowRect(true).contains(p);
        // The first step happens at once and the timer adds the repeats. m_arrow keeps the
        // direction for ArrowTick.
        StepMonth(droite ? 1 : -1);
        if (!m_arrowTimer->Active()) {
            m_arrow = droite ? 2 : 1;
            m_arrowTimer->Start(170);
        }
    }
}

void TzbBarDateNavigator::mouseMoveEvent(QMouseEvent* e)
{
    // Stored before any early return, because ArrowTick relies on this position while the repeat
    // is running.
    m_lastPos = ToClient(e->position().toPoint());
    if (m_arrowTimer->Active())
        return;
    // The press happened in the navigator, so Qt keeps sending it the moves while the button is
    // held; they are passed on in the list's own coordinates.
    if (m_monthList) {
        m_monthList->Track(m_monthList->mapFromGlobal(e->globalPosition().toPoint()));
        return;
    }
    const QPoint p = ToClient(e->position().toPoint());
    // A held button shows as pressed only while the pointer is over it, and Release acts only in
    // that state, so moving off before letting go cancels the click.
    if (m_activeButton) {
        const bool dessus = (m_activeButton == 1 ? TodayButtonRect() : ClearButtonRect()).contains(p);
        if (dessus != m_buttonPressed) {
            m_buttonPressed = dessus;
            update();
        }
        return;
    }
    BaseMove(p);
}

void TzbBarDateNavigator::CloseMonthList()
{
    if (!m_monthList)
        return;
    // The choice has to be read before the list is destroyed. A null date means no month was
    // chosen, and the view stays where it is.
    const int choisi = m_monthList->ChosenDate();
    m_monthList.reset();
    if (choisi != zbBarNullDate) {
        SetViewStart(choisi);
        update();
    }
}

void TzbBarDateNavigator::Release(const QPoint& p, bool secondOfDouble)
{
    // A running timer means the press was on an arrow; its steps are already done, so the release
    // just ends the repeat and chooses nothing.
    if (m_arrowTimer->Active()) {
        m_arrowTimer->Stop();
        return;
    }
    CloseMonthList();
    if (m_activeButton) {
        const int bouton = m_activeButton;
        const bool presse = m_buttonPressed;
        // The button state is cleared before SelectDate, so code reached from there finds no
        // button held.
        m_activeButton = 0;
        m_buttonPressed = false;
        update();
        if (!presse)
            return;
        // "Clear" selects the null date. Control then goes on to the test below, where the release
        // over the button counts as a choice just like one over a day.
        SelectDate(bouton == 1 ? Today() : zbBarNullDate);
    }
    if (secondOfDouble)
        return;
    const bool surBouton = TodayButtonRect().contains(p) || ClearButtonRect().contains(p);
    if (ClientRect().contains(p) && (DateAtPoint(p) != zbBarNullDate || surBouton)) {
        DateChosen();
    } else if (m_dragBack != zbBarNullDate || FirstSelectedDate() != zbBarNullDate) {
        // A release outside the days and buttons chooses nothing and puts the selection end back
        // to m_dragBack, unless it is there already.
        if (m_dragBack != LastSelectedDate())
            MoveSelectionEnd(m_dragBack);
    }
}

// The month list is dropped without reading its choice, unlike in CloseMonthList, so a cancelled
// gesture leaves the shown month alone.
void TzbBarDateNavigator::CancelTracking()
{
    m_arrowTimer->Stop();
    m_monthList.reset();
    m_activeButton = 0;
    m_buttonPressed = false;
    TzbBarCustomCalendar::CancelTracking();
}

void TzbBarDateNavigator::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The base class handles the click before the dialog can close. Only an embedded navigator
    // goes further, and only for a double click on a day; m_dialog is a QPointer and turns null if
    // the dialog is destroyed first.
    TzbBarCustomCalendar::mouseDoubleClickEvent(e);
    if (m_popup || e->button() != Qt::LeftButton)
        return;
    if (DateAtPoint(ToClient(e->position().toPoint())) != zbBarNullDate && m_dialog)
        m_dialog->done(QDialog::Accepted);
}

// ---- Keys ----

void TzbBarDateNavigator::keyPressEvent(QKeyEvent* e)
{
    if (!m_popup) {
        TzbBarCustomCalendar::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter confirms the current selection, except while the month list is open, when it is
        // swallowed.
        if (!m_monthList)
            DateChosen();
        return;
    }
    TzbBarDateKey cle;
    switch (e->key()) {
    case Qt::Key_PageUp: cle = TzbBarDateKey::PageUp; break;
    case Qt::Key_PageDown: cle = TzbBarDateKey::PageDown; break;
    case Qt::Key_Home: cle = TzbBarDateKey::Home; break;
    case Qt::Key_End: cle = TzbBarDateKey::End; break;
    case Qt::Key_Left: cle = TzbBarDateKey::Left; break;
    case Qt::Key_Right: cle = TzbBarDateKey::Right; break;
    case Qt::Key_Up: cle = TzbBarDateKey::Up; break;
    case Qt::Key_Down: cle = TzbBarDateKey::Down; break;
    default: return;
    }
    // After Clear there is no date to move from: the keys start from today.
    int depart = FirstSelectedDate();
    if (depart == zbBarNullDate)
        depart = Today();
    // The keypad flag is ignored so that Ctrl with Home or End on the numeric pad works as on the
    // main keys; Ctrl together with Shift or Alt doesn't count as Ctrl alone.
    const bool ctrlSeul = (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    SelectDate(zbBarDateAfterKey(depart, cle, ctrlSeul, zbBarFirstDayOfWeek()));
}

} // namespace toolbar
