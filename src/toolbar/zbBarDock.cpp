/*
 * Lays out toolbars docked along the edges of a form. A dock site holds rows of columns, and each
 * column pairs one bar window with the position wanted for it. Adding, moving or deleting a bar
 * edits those lists, then UpdateDock places the bars, derives the dock's thickness from them and,
 * for the docks of a form, has AlignDocks share out the form around its client. The resulting
 * resizes come back through Qt events, so flags stop the layout from re-entering itself. A placed
 * dock reuses the same rows but fixes its own size, and may override the manager's colour and
 * border.
 */
#include "toolbar/zbBarDock.h"

#include <algorithm>
#include <map>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarMoving.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarPopupMenuWindows.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarToolbar.h"

namespace toolbar {

// ---- The form's alignment ----

namespace {
// An event filter that is also a child of the form it watches, so Qt frees it with the form. The
// client is held by a QPointer: once deleted it reads as null and AlignDocks skips it.
class Aligneur : public QObject {
public:
    explicit Aligneur(QWidget* forme) : QObject(forme) { forme->installEventFilter(this); }
    QPointer<QWidget> client;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            TzbDockControl::AlignDocks(static_cast<QWidget*>(o));
        // The event is only observed; returning true here would keep the form from handling its
        // own resize or show.
        return false;
    }
};
// Looks among the form's direct children before creating one, so a form does not get a second
// filter. With creer false the result may be null.
Aligneur* AligneurDe(QWidget* forme, bool creer)
{
    if (!forme)
        return nullptr;
    for (QObject* o : forme->children())
        if (auto* a = dynamic_cast<Aligneur*>(o))
            return a;
    return creer ? new Aligneur(forme) : nullptr;
}
// True while AlignDocks runs. A nested call then just sets g_realigner and returns; both flags are
// shared by every form.
bool g_alignement = false;
// A dock site's size changed while the docks were being placed.
bool g_realigner = false;
} // namespace

// Creates the filter if the form has none yet, and places everything at once instead of waiting
// for the next resize.
void TzbDockControl::SetClientWidget(QWidget* formWindow, QWidget* client)
{
    if (Aligneur* a = AligneurDe(formWindow, true)) {
        a->client = client;
        AlignDocks(formWindow);
    }
}

void TzbDockControl::AlignDocks(QWidget* formWindow)
{
    if (!formWindow)
        return;
    if (g_alignement) {
        // Placing a dock lays its rows out again, which may change its size
        // (a narrower frame wraps the bars on more rows, a wider one on
        // fewer): the placing runs again with the new sizes once this pass
        // ends, so no band of the old size stays between the docks and the
        // client.
        g_realigner = true;
        return;
    }
    g_alignement = true;
    // Each pass reads the sizes afresh, because setGeometry can make a dock wrap its bars and
    // change m_size. Four passes at most, so two sizes that keep causing each other cannot loop
    // for good.
    for (int passe = 0; passe < 4; ++passe) {
        g_realigner = false;
        TzbDockControl* docks[5] = {};
        // Docks are indexed by side; a side without a main dock stays null and counts as size 0
        // below.
        for (QObject* o : formWindow->children())
            if (auto* d = dynamic_cast<TzbDockControl*>(o); d && d->IsMain())
                docks[d->DockingStyle()] = d;
        const int W = formWindow->width(), H = formWindow->height();
        auto taille = [&](TzbBarDockingStyle s) { return docks[s] ? docks[s]->m_size : 0; };
        const int t = taille(dsTop), b = taille(dsBottom), l = taille(dsLeft), r = taille(dsRight);
        // Top and bottom docks take the full width, left and right ones fit between them. In an
        // 800 x 600 form with top 26, bottom 20 and right 30, milieu is 554 and the client gets
        // (0, 26), 770 x 554.
        const int milieu = std::max(0, H - t - b);
        if (docks[dsTop])
            docks[dsTop]->setGeometry(0, 0, W, t);
        if (docks[dsBottom])
            docks[dsBottom]->setGeometry(0, H - b, W, b);
        if (docks[dsLeft])
            docks[dsLeft]->setGeometry(0, t, l, milieu);
        if (docks[dsRight])
            docks[dsRight]->setGeometry(W - r, t, r, milieu);
        if (Aligneur* a = AligneurDe(formWindow, false); a && a->client)
            a->client->setGeometry(l, t, std::max(0, W - l - r), milieu);
        if (!g_realigner)
            break;
    }
    g_realigner = false;
    g_alignement = false;
}

// ---- Rows and columns ----

void TzbDockCol::AssignPosition()
{
    // Takes the window's real place as the wanted one. Stored positions do not count the dock's
    // border, so it is taken off here and added back when the layout sets the geometry.
    if (m_barControl) {
        const auto* d = dynamic_cast<const TzbDockControl*>(m_barControl->parentWidget());
        m_pos = m_barControl->pos() - (d ? QPoint(d->Bord(), d->Bord()) : QPoint());
    }
}

// The row owns its column objects, so taking a column out of the list elsewhere must go with
// deleting it.
TzbDockRow::~TzbDockRow()
{
    for (TzbDockCol* c : m_colList)
        delete c;
}

// ---- Dock site ----

TzbDockControl::TzbDockControl(TzbBarManager* manager, TzbBarDockingStyle style, QWidget* formWindow)
    : QWidget(formWindow), TzbDockSite(nullptr, manager, style, true)
{
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole rectangle, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    AligneurDe(formWindow, true);
    show();
    AlignDocks(formWindow);
}

TzbDockControl::TzbDockControl(QWidget* parent, TComponent* owner)
    : QWidget(parent), TzbDockSite(owner, nullptr, dsTop, false)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TzbDockControl::~TzbDockControl()
{
    // The bars docked here go while this dock site is still whole.
    if (TzbBarManager* m = BarManager()) {
        m->RemoveDockControl(this);
        DetachManager();
    }
    for (TzbDockRow* r : m_rowList)
        delete r;
    // Leaves no pointers to deleted rows behind: RowCount() and Rows() see an empty dock from here
    // on.
    m_rowList.clear();
}

// Null for an index out of range, which GetRowHeight and GetColAtPos turn into 0.
TzbDockRow* TzbDockControl::Rows(int i) const
{
    return i >= 0 && i < RowCount() ? m_rowList[static_cast<size_t>(i)] : nullptr;
}

// Gives the index at which to insert a bar: that of the first bar starting at or after the point,
// or the column count to append. It compares with where the windows are now, not with their stored
// positions. With bars starting at 0, 100 and 250, a point at 120 gives 2; a point at 100 gives 1
// for a dragged bar and 2 for an internal placing.
int TzbDockControl::GetColAtPos(int row, QPoint screen, bool internal) const
{
    TzbDockRow* r = Rows(row);
    if (!r || r->ColCount() == 0)
        return 0;
    QPoint p = ClientFromGlobal(screen);
    // A dragged bar is placed by its start, not by where the mouse holds it.
    if (TzbBarControl* mobile = zbBarMovingWindow(); mobile && !mobile->GetInternallyLocked()) {
        const QPoint prise = zbBarDragPointOffset(mobile, DockingStyle());
        if (GetVertical())
            p.ry() -= prise.y();
        else
            p.rx() -= prise.x();
    }
    for (int i = 0; i < r->ColCount(); ++i) {
        TzbBarControl* b = r->Cols(i)->BarControl();
        const int le = (GetVertical() ? b->y() : b->x()) - Bord();
        const int pos = GetVertical() ? p.y() : p.x();
        // Bars placed by the program keep their order when their stored positions tie.
        if (internal ? le > pos : le >= pos)
            return i;
    }
    return r->ColCount();
}

int TzbDockControl::MainMenuRow() const
{
    for (int r = 0; r < RowCount(); ++r)
        for (TzbDockCol* c : Rows(r)->m_colList)
            if (c->BarControl()->Bar()->IsMainMenu())
                return r;
    return -1;
}

// Cuts a row's thickness into three zones: before, on and after a 5 pixel band that stands for a
// new row. Rows -1 and RowCount() are imaginary ones, one docking zone thick, outside the real
// rows. With a zone size of 23, marge is 9, so a single 26 pixel row in a top dock gives 0-9, 9-14
// and 14-26.
void TzbDockControl::GetDockZoneMargins(int row, int zone, int& lo, int& hi) const
{
    TzbBarManager* m = BarManager();
    const int z = m && m->Bars() ? m->Bars()->DockingZoneSize() : 23;
    const int marge = (z - 5) / 2;
    const int taille = (GetHorizontal() ? height() : width()) - 2 * Bord();
    int lo0 = 0, hi0 = 0;
    if (row < 0) {
        lo0 = GetTopLeft() ? -z : taille - GetClientSize() - z;
        hi0 = lo0 + z;
    } else if (row >= RowCount()) {
        lo0 = GetTopLeft() ? GetClientSize() : taille;
        hi0 = lo0 + z;
    } else {
        const QRect r = GetRectForRow(row);
        lo0 = GetHorizontal() ? r.top() : r.left();
        hi0 = lo0 + (GetHorizontal() ? r.height() : r.width());
    }
    // The band lies near the form's edge in a top or left dock and is mirrored in the others: the
    // same 26 pixel row in a bottom dock has it at 12-17.
    const int bande = GetTopLeft() ? lo0 + marge : hi0 - marge - 5;
    switch (zone) {
    case 0:
        lo = lo0;
        hi = bande;
        break;
    case 1:
        lo = bande;
        hi = bande + 5;
        break;
    default:
        lo = bande + 5;
        hi = hi0;
        break;
    }
}

// Turns a screen point into a row index and tells whether a new row is to be inserted there. For
// one 26 pixel row in a top dock, 5 joins row 0, while 11 falls on the band and makes a new row 1.
int TzbDockControl::GetRowAtPos(QPoint screen, bool& newRow) const
{
    newRow = false;
    if (RowCount() == 0) {
        newRow = true;
        return 0;
    }
    const QPoint c = ClientFromGlobal(screen);
    const int a = GetHorizontal() ? c.y() : c.x();
    int resultat = -1;
    bool trouve = false;
    for (int row = -1; row < RowCount() && !trouve; ++row)
        for (int zone = 0; zone < 3 && !trouve; ++zone) {
            int lo = 0, hi = 0;
            GetDockZoneMargins(row, zone, lo, hi);
            if (a >= lo && a < hi) {
                trouve = true;
                // Zone 0 belongs to the row itself, the band and the zone after it to the next
                // row. So the last zone of imaginary row -1, just outside the dock, joins row 0.
                resultat = zone == 0 ? row : row + 1;
                newRow = zone == 1;
            }
        }
    // Outside every zone, or in the outermost zone of row -1, the bar gets a new row at the nearer
    // end.
    if (!trouve || resultat < 0) {
        newRow = true;
        resultat = a < GetClientSize() ? 0 : RowCount();
    }
    // There is no row to join past the last one: 20 in the example above gives row 1 of 1, hence a
    // new row.
    if (resultat >= RowCount())
        newRow = true;
    return resultat;
}

// The reverse of GetRowAtPos: changes the coordinate across the dock so that the point falls in
// the zone giving this row, and keeps the one along it. With oneOnRow the point is the middle of
// the previous row's band; otherwise it is the middle of the stretch that joins the row.
void TzbDockControl::GetPosForRow(int row, bool oneOnRow, QPoint& screen) const
{
    int a = 0;
    if (oneOnRow && row != RowCount()) {
        int lo = 0, hi = 0;
        GetDockZoneMargins(row - 1, 1, lo, hi);
        a = (lo + hi) / 2;
    } else {
        int debut = 0, finPrecedente = 0, lo0 = 0, fin = 0;
        GetDockZoneMargins(row - 1, 2, debut, finPrecedente);
        GetDockZoneMargins(row, 0, lo0, fin);
        // The part taken from the row before is no longer than the row's own.
        debut = std::max(debut, finPrecedente - (fin - lo0));
        a = (debut + fin) / 2;
    }
    QPoint c = ClientFromGlobal(screen);
    if (GetHorizontal())
        c.setY(a);
    else
        c.setX(a);
    screen = ClientToGlobal(c);
}

// Inserts a column for the bar, making a row when needed, then lays the dock out if update is set.
// An internally locked bar goes by its own Row() and OneOnRow(); any other one goes by the screen
// point.
void TzbDockControl::AddBarControl(TzbBarControl* barControl, QPoint screen, bool update)
{
    TzbBarManager* m = BarManager();
    if (!m || !barControl)
        return;
    TzbBar* bar = barControl->Bar();
    const bool verrou = barControl->GetInternallyLocked();
    int row = 0;
    bool newRow = false;
    if (verrou) {
        row = bar->Row();
        newRow = bar->OneOnRow();
    } else {
        row = GetRowAtPos(screen, newRow);
        // The main menu stays the first row; no bar is dragged in before it.
        if (bar->IsMainMenu()) {
            row = 0;
            newRow = true;
        } else if (const int menu = MainMenuRow(); menu >= 0 && row <= menu) {
            // With the menu in row 0, a bar dropped on row 0 gets a new row 1 instead of sharing
            // the menu's row.
            row = menu + 1;
            newRow = true;
        }
    }
    if (bar->WholeRow())
        newRow = true;
    const bool chargement = m->Bars()->Loading();
    bool etape3 = true;
    // While loading, a bar may ask for a row that does not exist yet. Row 2 in an empty dock makes
    // rows 0, 1 and 2, the first two left empty for bars still to come; clamping the index would
    // lose the saved order.
    if (verrou && chargement && row >= RowCount()) {
        while (RowCount() <= row)
            m_rowList.push_back(new TzbDockRow(this));
        etape3 = false;
    }
    if (etape3) {
        // A new row may go in at RowCount() at the latest, while joining needs an existing row. In
        // an empty dock the index comes to 0, which is not below RowCount(), so a row is made.
        row = newRow ? std::min(row, RowCount()) : std::min(row, RowCount() - 1);
        row = std::max(row, 0);
        if (row >= RowCount())
            newRow = true;
        if (!newRow && row < RowCount()) {
            // A bar that takes a whole row shares it with no other: the added bar gets a row of
            // its own in front of it.
            for (TzbDockCol* c : Rows(row)->m_colList)
                if (c->BarControl()->Bar()->WholeRow())
                    newRow = true;
        }
    }
    TzbDockCol* col;
    if (newRow || row >= RowCount() || Rows(row)->ColCount() == 0) {
        TzbDockRow* r;
        // An empty row made during loading is filled even if a new row was asked for; inserting
        // one would push the later rows down.
        if (chargement && row < RowCount() && Rows(row)->ColCount() == 0) {
            r = Rows(row);
        } else if (!newRow && row < RowCount()) {
            r = Rows(row);
        } else {
            r = new TzbDockRow(this);
            m_rowList.insert(m_rowList.begin() + std::min(row, RowCount()), r);
        }
        col = new TzbDockCol(r, barControl);
        r->m_colList.push_back(col);
    } else {
        TzbDockRow* r = Rows(row);
        int i = GetColAtPos(row, screen, verrou);
        col = new TzbDockCol(r, barControl);
        r->m_colList.insert(r->m_colList.begin() + i, col);
    }
    const bool deplacee = zbBarMovingWindow() == barControl;
    // The point is where the mouse holds the bar, but the stored position is the bar's start, so
    // the grip offsets come off. A locked bar's point is used as it stands.
    if (!verrou) {
        if (zbBarMovingWindow())
            screen -= zbBarMovingOffset();
        screen -= zbBarDragPointOffset(barControl, DockingStyle());
    }
    QPoint c = ClientFromGlobal(screen);
    if (GetHorizontal())
        c.setX(std::max(0, c.x()));
    else
        c.setY(std::max(0, c.y()));
    col->m_pos = c;
    if (update) {
        if (!deplacee)
            barControl->move(c + QPoint(Bord(), Bord()));
        UpdateDock();
        // The layout may have pushed the bar aside, so the place it really got becomes the wanted
        // one. During loading PaintBarControls does nothing, and the requested position must
        // survive until the real layout.
        if (!chargement)
            col->m_pos = barControl->pos() - QPoint(Bord(), Bord());
    }
}

// Finds the column by col when given, otherwise by its bar. A row losing its last column goes too,
// which shifts the index of each row after it. The return straight after the erase matters, as the
// loops' indexes and references no longer hold.
void TzbDockControl::DeleteBarControl(TzbBarControl* bar, TzbDockCol* col, bool update)
{
    for (size_t r = 0; r < m_rowList.size(); ++r) {
        TzbDockRow* rang = m_rowList[r];
        for (size_t i = 0; i < rang->m_colList.size(); ++i) {
            TzbDockCol* c = rang->m_colList[i];
            if ((col && c == col) || (!col && c->BarControl() == bar)) {
                rang->m_colList.erase(rang->m_colList.begin() + static_cast<long>(i));
                delete c;
                if (rang->m_colList.empty()) {
                    m_rowList.erase(m_rowList.begin() + static_cast<long>(r));
                    delete rang;
                }
                if (update)
                    UpdateDock();
                return;
            }
        }
    }
}

void TzbDockControl::MoveBarControl(TzbBarControl* bar, QPoint screen)
{
    // No layout between the two steps: the dock would shrink and grow again. The new row is looked
    // up among the rows left without this bar.
    DeleteBarControl(bar, nullptr, false);
    AddBarControl(bar, screen, true);
}

// Makes the places now on screen the wanted ones for the next layout.
void TzbDockControl::AssignPositions()
{
    for (TzbDockRow* r : m_rowList)
        for (TzbDockCol* c : r->m_colList)
            c->AssignPosition();
}

// The thickness of the thickest bar, read from the windows' current geometry, so it is right only
// once the bars have been placed. An empty or absent row gives 0.
int TzbDockControl::GetRowHeight(int row) const
{
    TzbDockRow* r = Rows(row);
    int h = 0;
    if (!r)
        return 0;
    for (TzbDockCol* c : r->m_colList)
        h = std::max(h, GetHorizontal() ? c->BarControl()->height() : c->BarControl()->width());
    return h;
}

QRect TzbDockControl::GetRectForRow(int row) const
{
    if (row < 0 || row >= RowCount())
        return QRect();
    int pos = 0;
    const TzbBarManager* m = BarManager();
    if (!GetTopLeft() && m && zbBarMovingBar() && zbBarMovingBar()->BarManager() == m) {
        // While a bar moves, the rows of a right or bottom dock keep to its far edge.
        pos = (GetHorizontal() ? height() : width()) - 2 * Bord();
        // With 60 pixels inside the border and two rows of 26, row 0 starts at 60 - 52 = 8 and row
        // 1 at 34, instead of 0 and 26.
        for (int i = row; i < RowCount(); ++i)
            pos -= GetRowHeight(i);
    } else {
        for (int i = 0; i < row; ++i)
            pos += GetRowHeight(i);
    }
    const int h = GetRowHeight(row);
    if (GetHorizontal())
        return QRect(0, pos, width() - 2 * Bord(), h);
    return QRect(pos, 0, h, height() - 2 * Bord());
}

int TzbDockControl::GetClientSize() const
{
    TzbBarManager* m = BarManager();
    // The bars are not laid out during loading, so their sizes cannot be summed yet; the dock's
    // present thickness stands in.
    if (m && m->Bars() && m->Bars()->Loading())
        return (GetHorizontal() ? height() : width()) - 2 * Bord();
    int total = 0;
    for (int i = 0; i < RowCount(); ++i)
        total += GetRowHeight(i);
    return total;
}

bool TzbDockControl::GetSunkenBorder() const
{
    const TzbBarManager* m = BarManager();
    return m && m->SunkenBorder();
}

bool TzbDockControl::CanDocking(TzbBar*)
{
    return m_allowDocking;
}

QRect TzbDockControl::GetDockZoneBounds() const
{
    TzbBarManager* m = BarManager();
    const int z = m && m->Bars() ? m->Bars()->DockingZoneSize() : 23;
    const QRect r(mapToGlobal(QPoint(0, 0)), size());
    // The margin lets an empty dock, which has no thickness, still be hit: 800 x 0 becomes 846 x
    // 46. A vertical dock is widened sideways but not lengthened.
    return GetHorizontal() ? r.adjusted(-z, -z, z, z) : r.adjusted(-z, 0, z, 0);
}

QColor TzbDockControl::FillColor() const
{
    const TzbBarManager* m = BarManager();
    return zbBarColor(m ? m->DockColor() : 0x00C8D0D4);
}

int TzbDockControl::GetSize() const
{
    const int taille = GetClientSize();
    // An empty dock gets no border either, so it vanishes completely.
    return taille > 0 ? taille + 2 * Bord() : taille;
}

void TzbDockControl::SetSize()
{
    const int valeur = GetSize();
    if (valeur == m_size)
        return;
    // Stored before the call because AlignDocks reads m_size. If a placing is already running, the
    // call just requests another pass.
    m_size = valeur;
    AlignDocks(parentWidget());
}

void TzbDockControl::UpdateDock()
{
    // Placing the docks resizes this one, and resizeEvent calls back here; the flag ends that
    // loop.
    if (m_inLayout || m_locked)
        return;
    m_inLayout = true;
    // The bars come first: SetSize adds up the thickness their windows have just been given.
    PaintBarControls();
    SetSize();
    m_inLayout = false;
    update();
    CheckSizeGrips();
}

void TzbDockControl::CheckSizeGrips()
{
    // A status bar shows its size grip only at the bottom of the form: once the
    // dock or the bar moved, a bar whose grip changed is built again (after the
    // current event, not under the layout that moved it).
    for (TzbDockRow* r : m_rowList)
        for (TzbDockCol* c : r->m_colList)
            if (TzbBarControl* b = c->BarControl(); b->Bar()->IsStatusBar() && b->Bar()->HasSizeGrip() != b->HadSizeGrip())
                b->PostRebuild();
}

void TzbDockControl::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    CheckSizeGrips();
}

namespace {
// The layout along the dock given to a bar for an outer size along: (along, across).
QSize TailleComplete(TzbBarControl* b, TzbDockControl* d, int taille)
{
    // Returns the size with the length along the dock first, whatever its direction. The frame
    // across is not included, so callers add it. An outer length of 200 with a frame of 6 leaves
    // 194 for the items, or 183 for a truncated bar in the standard style.
    TzbBar* bar = b->Bar();
    const TzbBarDockingStyle s = d->DockingStyle();
    const bool horiz = d->GetHorizontal();
    int n = taille - (horiz ? bar->BarNCSizeX(s) : bar->BarNCSizeY(s));
    TzbBarManager* m = b->BarManager();
    if (b->m_truncated && m && m->Style() == bmsStandard)
        n -= 11;
    if (horiz) {
        QSize r = b->GetSizeForWidth(s, n, QSize());
        return r;
    }
    QSize r = b->GetSizeForHeight(s, n, QSize());
    return QSize(r.height(), r.width());
}
} // namespace

// Handles one row at a time: measures its bars, shares out the length in the New fields, then
// applies the result. NewLeft and NewWidth run along the dock and NewTop and NewHeight across it,
// even in a vertical dock; they are swapped only when the rectangle is built. Stored positions are
// read but not changed, so bars can return to them when room comes back.
void TzbDockControl::PaintBarControls()
{
    TzbBarManager* m = BarManager();
    if (RowCount() == 0 || !m || m->IsDestroying() || m->Bars()->Loading())
        return;
    raise();
    const bool horiz = GetHorizontal();
    const TzbBarDockingStyle style = DockingStyle();
    const int Len = (horiz ? width() : height()) - 2 * Bord();
    int rowPos = 0;
    for (int ir = 0; ir < RowCount(); ++ir) {
        TzbDockRow* rang = Rows(ir);
        const int n = rang->ColCount();
        if (n == 0)
            continue;
        int somme = 0;
        for (TzbDockCol* c : rang->m_colList) {
            TzbBarControl* b = c->BarControl();
            TzbBar* bar = b->Bar();
            b->m_truncated = false;
            bar->ItemLinks()->SetRecentItemCount(-1);
            const int ncAlong = horiz ? bar->BarNCSizeX(style) : bar->BarNCSizeY(style);
            b->m_minSize = (horiz ? b->GetMinWidth(style) : b->GetMinHeight(style)) + ncAlong;
            b->m_maxSize = (horiz ? b->GetMaxWidth(style) : b->GetMaxHeight(style)) + ncAlong;
            // A bar that can shrink needs room for the 11 pixels TailleComplete takes off once it
            // is truncated, unless MarkExists() already holds.
            if (!b->MarkExists() && b->m_minSize != b->m_maxSize)
                b->m_minSize += 11;
            somme += b->m_maxSize;
        }
        auto ncTravers = [&](TzbBarControl* b) {
            return horiz ? b->Bar()->BarNCSizeY(style) : b->Bar()->BarNCSizeX(style);
        };
        auto travers = [&](TzbBarControl* b, int largeur) { return TailleComplete(b, this, largeur).height(); };
        int rowMax = 0;
        TzbBarControl* premier = rang->Cols(0)->BarControl();
        if (premier->Bar()->WholeRow()) {
            premier->NewLeft = 0;
            premier->NewTop = rowPos;
            // The bar spans the dock but does not go below its minimum, even if it then sticks
            // out.
            premier->NewWidth = std::max(Len, premier->m_minSize);
            premier->m_truncated = !premier->GetMultiLine() && premier->NewWidth < premier->m_maxSize;
            premier->NewHeight = travers(premier, premier->NewWidth) + ncTravers(premier);
            rowMax = std::max(rowMax, premier->NewHeight);
        } else if (Len < somme) {
            // Not enough room for every bar at full length, so they are placed from last to first,
            // reste being the length still free before the ones done. With Len 300 and two bars of
            // minimum 60 and maximum 200 wanted at 0 and 150, the second gets 150-300 and the
            // first 0-150.
            int reste = Len;
            for (int i = n - 1; i >= 0; --i) {
                TzbDockCol* c = rang->Cols(i);
                TzbBarControl* b = c->BarControl();
                int minAvant = 0, maxAvant = 0;
                for (int k = 0; k < i; ++k) {
                    minAvant += rang->Cols(k)->BarControl()->m_minSize;
                    maxAvant += rang->Cols(k)->BarControl()->m_maxSize;
                }
                int pos = horiz ? c->m_pos.x() : c->m_pos.y();
                // The start leaves the bars before it at least their minimum, and is no further
                // than their full lengths could reach.
                pos = std::clamp(pos, minAvant, std::max(minAvant, maxAvant));
                const int avail = reste - pos;
                if (avail < b->m_maxSize) {
                    b->m_truncated = !b->GetMultiLine() && b->m_minSize != b->m_maxSize;
                    b->NewWidth = std::max(avail, b->m_minSize);
                    b->NewHeight = travers(b, b->NewWidth);
                } else {
                    b->NewWidth = b->m_maxSize;
                    b->NewHeight = b->GetMultiLine() ? travers(b, b->NewWidth)
                                                     : (horiz ? b->GetMaxHeight(style) : b->GetMaxWidth(style));
                }
                // The first bar takes all that remains, so no gap is left at the start of the row.
                if (i == 0)
                    b->NewWidth = std::max(b->NewWidth, reste);
                b->NewLeft = std::clamp(reste - b->NewWidth, minAvant, std::max(minAvant, maxAvant));
                b->NewTop = rowPos;
                b->NewHeight += ncTravers(b);
                rowMax = std::max(rowMax, b->NewHeight);
                reste -= b->NewWidth;
            }
        } else {
            // Every bar fits at full length, so gaps are kept. A bar moves back only if it would
            // pass the next one's start. With Len 500, a bar of 150 wanted at 400 goes to 350, and
            // one of 100 wanted at 50 stays.
            int droite = Len;
            for (int i = n - 1; i >= 0; --i) {
                TzbDockCol* c = rang->Cols(i);
                TzbBarControl* b = c->BarControl();
                int maxAvant = 0;
                for (int k = 0; k < i; ++k)
                    maxAvant += rang->Cols(k)->BarControl()->m_maxSize;
                b->NewTop = rowPos;
                b->NewWidth = b->m_maxSize;
                b->NewHeight = (b->GetMultiLine() ? travers(b, b->NewWidth)
                                                  : (horiz ? b->GetMaxHeight(style) : b->GetMaxWidth(style)))
                    + ncTravers(b);
                rowMax = std::max(rowMax, b->NewHeight);
                const int pos = horiz ? c->m_pos.x() : c->m_pos.y();
                b->NewLeft = pos + b->NewWidth > droite ? droite - b->NewWidth : pos;
                // Keeps enough room for the full lengths of the bars before, which are placed
                // next; without it they could overlap.
                b->NewLeft = std::max(b->NewLeft, maxAvant);
                droite = b->NewLeft;
            }
        }
        for (int i = 0; i < n; ++i) {
            TzbBarControl* b = rang->Cols(i)->BarControl();
            if (!b->Bar()->UseRestSpace())
                continue;
            // Stretches from the end of the bar before to the start of the one after, or to the
            // dock's end. Going left to right, the neighbour before already has its final width.
            b->NewLeft = i == 0 ? 0 : rang->Cols(i - 1)->BarControl()->NewLeft + rang->Cols(i - 1)->BarControl()->NewWidth;
            const int fin = i == n - 1 ? Len : rang->Cols(i + 1)->BarControl()->NewLeft;
            b->NewWidth = std::max(fin - b->NewLeft, b->m_minSize);
        }
        for (int i = 0; i < n; ++i) {
            TzbBarControl* b = rang->Cols(i)->BarControl();
            if (i == n - 1 && b->m_truncated)
                b->NewWidth = std::max(Len - b->NewLeft, b->m_minSize);
            // All bars of a row share the thickness of the thickest, known only now.
            b->NewHeight = rowMax;
            // Called for its effect on the bar, the result being dropped: the measuring above may
            // have used another width than the final one.
            TailleComplete(b, this, b->NewWidth);
            QRect g = horiz ? QRect(b->NewLeft, b->NewTop, b->NewWidth, b->NewHeight)
                            : QRect(b->NewTop, b->NewLeft, b->NewHeight, b->NewWidth);
            g.translate(Bord(), Bord());
            if (b->geometry() != g)
                b->setGeometry(g);
            b->CalcControlsPositions();
            b->update();
        }
        rowPos += rowMax;
    }
}

// ---- Qt events ----

void TzbDockControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), FillColor());
    if (Bord() && GetClientSize() > 0)
        DrawEdge(p, rect(), edge::SunkenOuter, edge::Rect);
}

void TzbDockControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Only the length decides how bars wrap. The thickness is itself a result of the layout, so a
    // change in it needs no new one.
    const bool longueurChangee =
        GetHorizontal() ? e->size().width() != e->oldSize().width() : e->size().height() != e->oldSize().height();
    if (longueurChangee)
        UpdateDock();
    else
        CheckSizeGrips();
}

void TzbDockControl::mousePressEvent(QMouseEvent* e)
{
    // The time of this press lets mouseDoubleClickEvent tell whether the first press of a pair
    // landed on this dock.
    if (e->button() == Qt::LeftButton)
        m_appuiGauche = zbBarEventTime(*e);
    TzbBarManager* m = BarManager();
    if (e->button() == Qt::RightButton && m && !m->IsCustomizing())
        zbBarShowToolbarsPopup(m, e->globalPosition().toPoint());
    e->accept();
}

void TzbDockControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click on the dock's empty area opens customizing. The system pairs
    // two quick presses wherever they land: one whose first press ran a menu
    // command (the menu then closed and uncovered the dock) is a press here.
    const bool premierIci = e->button() == Qt::LeftButton && m_appuiGauche
        && zbBarEventTime(*e) - *m_appuiGauche < QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Each recorded press serves for one pair. It is cleared before the call below, which records
    // the current press as the possible first of a new pair.
    m_appuiGauche.reset();
    if (e->button() == Qt::LeftButton && !premierIci) {
        mousePressEvent(e);
        return;
    }
    TzbBarManager* m = BarManager();
    if (e->button() == Qt::LeftButton && m && m->CanCustomize() && !m->IsCustomizing())
        m->Customizing(true);
    e->accept();
}

// ---- Placed dock control ----

TzbBarDockControl::TzbBarDockControl(QWidget* parent, TComponent* owner) : TzbDockControl(parent, owner)
{
    // With no rows yet the thickness is 0, so the dock takes no space until a bar comes in.
    SetSize();
}

TzbBarDockControl::~TzbBarDockControl()
{
    // The docked bars leave while the dock is whole (their windows are its children).
    Destroying();
    SetBarManager(nullptr);
    // A manager that is going itself leaves its bars as they are: their windows
    // let go of this dock now, before Qt frees them with it.
    std::vector<QPointer<TzbBarControl>> fenetres;
    // The windows are gathered before any is freed, since freeing one may change the rows being
    // walked or delete another; the QPointer of a deleted window reads as null and is skipped.
    for (int r = 0; r < RowCount(); ++r)
        for (TzbDockCol* c : Rows(r)->m_colList)
            fenetres.emplace_back(c->BarControl());
    for (const QPointer<TzbBarControl>& w : fenetres)
        if (w)
            w->Free();
}

TzbBarDockingStyle TzbBarDockControl::SideOf(TzbBarDockAlign align)
{
    switch (align) {
    case dalLeft:
        return dsLeft;
    case dalRight:
        return dsRight;
    case dalBottom:
        return dsBottom;
    default:
        return dsTop;
    }
}

bool TzbBarDockControl::CanDocking(TzbBar* bar)
{
    if (!TzbDockControl::CanDocking(bar))
        return false;
    // A dock placed inside the bar's own window (a control container item) would hold its own holder.
    auto* fenetre = bar ? dynamic_cast<QWidget*>(bar->Control()) : nullptr;
    // A null bar, or one without a window, cannot contain this dock and passes.
    return !fenetre || !fenetre->isAncestorOf(this);
}

bool TzbBarDockControl::GetSunkenBorder() const
{
    return m_useOwnSunkenBorder ? m_sunkenBorder : TzbDockControl::GetSunkenBorder();
}

void TzbBarDockControl::BarManagerChanged()
{
    if (IsDestroying())
        return;
    ColorChanged();
    NCChanged();
}

void TzbBarDockControl::ColorChanged()
{
    // With a colour of its own the dock does not depend on the one that changed.
    if (!m_useOwnColor)
        update();
}

// The dock's own colour comes first, then the manager's unless that is automatic, then the
// parent's background so the dock blends in. m_color is the last resort for a dock without a
// parent.
QColor TzbBarDockControl::FillColor() const
{
    if (m_useOwnColor)
        return zbBarColor(m_color);
    const TzbBarManager* m = BarManager();
    if (m && !m->AutoDockColor())
        return zbBarColor(m->DockColor());
    const QWidget* p = parentWidget();
    return p ? p->palette().color(p->backgroundRole()) : zbBarColor(m_color);
}

void TzbBarDockControl::SetColor(TColor value)
{
    m_color = value;
    // While loading, the colour is stored without switching to it, leaving the choice to the
    // separate flag.
    if (!IsLoading())
        m_useOwnColor = true;
    update();
}

void TzbBarDockControl::SetUseOwnColor(bool value)
{
    if (zbBarChanger(m_useOwnColor, value))
        update();
}

void TzbBarDockControl::SetSunkenBorder(bool value)
{
    // Compares with the border in effect, inherited or not: setting the value the manager already
    // gives changes nothing and the dock goes on following the manager.
    if (GetSunkenBorder() == value)
        return;
    m_sunkenBorder = value;
    m_useOwnSunkenBorder = true;
    NCChanged();
}

void TzbBarDockControl::SetUseOwnSunkenBorder(bool value)
{
    if (m_useOwnSunkenBorder == value)
        return;
    const bool avant = GetSunkenBorder();
    // Starts from the border now shown, so switching to an own value changes nothing on screen.
    // Switching back may, hence the comparison below.
    if (value)
        m_sunkenBorder = avant;
    m_useOwnSunkenBorder = value;
    if (GetSunkenBorder() != avant)
        NCChanged();
}

void TzbBarDockControl::NCChanged()
{
    UpdateDock();
    // An empty dock has no rows to lay out, but its border may come or go.
    SetSize();
    update();
}

// Fixes the thickness directly instead of calling AlignDocks, since this dock is not one of the
// form's aligned ones. The actual size is checked as well as the wanted one, so a size changed
// from outside is put right.
void TzbBarDockControl::SetSize()
{
    const int valeur = GetSize();
    const int actuelle = GetHorizontal() ? height() : width();
    if (valeur == WantedSize() && valeur == actuelle)
        return;
    SetWantedSize(valeur);
    // Outside a layout the far edge of a right or bottom dock stays where it is.
    QWidget* p = parentWidget();
    const bool libre = !p || !p->layout() || p->layout()->indexOf(this) < 0;
    if (GetHorizontal()) {
        // Must come before the size is set, as it needs the old height. A bottom dock at y 500
        // growing from 26 to 52 moves to 474, and its lower edge stays at 526.
        if (libre && DockingStyle() == dsBottom)
            move(x(), y() + height() - valeur);
        setFixedHeight(valeur);
    } else {
        if (libre && DockingStyle() == dsRight)
            move(x() + width() - valeur, y());
        setFixedWidth(valeur);
    }
}

// Changes side while keeping the rows and their bars. The stored positions and the fixed size need
// converting only when the dock turns between horizontal and vertical.
void TzbBarDockControl::SetAlign(TzbBarDockAlign value)
{
    if (m_align == value)
        return;
    const TzbBarDockingStyle cote = SideOf(value);
    const bool tourne = GetVertical() != (cote == dsLeft || cote == dsRight);
    TzbBarManager* m = BarManager();
    // The bars are turned under the manager's lock, restored even on a failure.
    struct Verrou {
        TzbBarManager* m;
        bool avant;
        ~Verrou()
        {
            if (m)
                m->SetLockUpdate(avant);
        }
    } verrou{m, m && m->LockUpdate()};
    if (m)
        m->SetLockUpdate(true);
    m_align = value;
    SetDockingStyleField(cote);
    if (tourne) {
        // The length across was fixed to the rows: the other direction now is.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // No real thickness is negative, so the next SetSize cannot take the old value for the
        // current one and return early.
        SetWantedSize(-1);
    }
    for (int r = 0; r < RowCount(); ++r)
        for (TzbDockCol* c : Rows(r)->m_colList) {
            TzbBarControl* w = c->BarControl();
            // A position runs along x in a horizontal dock and along y in a vertical one: (120, 0)
            // becomes (0, 120).
            if (tourne)
                c->m_pos = c->m_pos.transposed();
            w->Bar()->DockSideChanged(cote);
            w->SetDockingStyle(cote);
            w->RepaintBar();
        }
    if (m)
        m->SetLockUpdate(verrou.avant);
    // Disarms the guard, the earlier lock state being back already; otherwise its destructor would
    // set it again after the layout below.
    verrou.m = nullptr;
    UpdateDock();
    // UpdateDock returns early when the dock is locked or already in a layout, and the size limits
    // lifted above would then stay open.
    SetSize();
    if (QWidget* p = parentWidget())
        p->update();
}

} // namespace toolbar
