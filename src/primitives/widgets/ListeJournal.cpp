/*
 * Keeps coloured lines as packed UTF-8 bytes and shows them in a wrapping, selectable view that
 * lays out little beyond what is on screen. Text given to the view is cut at line breaks and
 * stored, then two flags go down: one for the scroll bar's range, one for the laid-out lines.
 * Visibles() brings both up to date when something paints or looks up a point, and a queued call
 * refreshes the view after a burst. The scroll bar's value is a line index, and one empty line
 * past the stored ones is counted too, so there is a line to show even when the store is empty.
 */
#include "primitives/widgets/ListeJournal.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLine>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/StylePolice.h"
#include "primitives/widgets/MaColorDialog.h"

// ---------------------------------------------------------------- the store

TLignesJournal::TLigne TLignesJournal::Ranger(std::string_view texte, int32_t couleur, uint8_t style)
{
    // The length is kept in 32 bits, so a longer text is cut to UINT32_MAX bytes.
    const auto longueur = static_cast<uint32_t>(std::min<size_t>(texte.size(), UINT32_MAX));
    const char* debut = nullptr;
    if (longueur > 0) {
        // A line never straddles two blocks; one longer than a block has a
        // block of its own.
        if (longueur > m_reste) {
            // What was left of the previous block is given up: with 300 bytes free, a line of 400
            // opens a new block of 1048576 bytes and the 300 stay unused. Earlier blocks do not
            // move, so the pointers held by stored lines remain valid.
            const size_t taille = std::max<size_t>(TailleBloc, longueur);
            m_blocs.push_back(std::make_unique<char[]>(taille));
            m_libre = m_blocs.back().get();
            m_reste = taille;
        }
        std::memcpy(m_libre, texte.data(), longueur);
        debut = m_libre;
        m_libre += longueur;
        m_reste -= longueur;
    }
    // One number for the pair: the style fills the low 8 bits and the colour sits above them, so
    // colour 0xFF with style 1 gives 0xFF01 and two different pairs cannot share a key.
    const int64_t cle = (int64_t{couleur} << 8) | style;
    // The number offered is the current size of m_formats, which is where the push below puts a
    // new pair. Map and vector must therefore grow together.
    auto [it, nouveau] = m_parFormat.try_emplace(cle, static_cast<uint32_t>(m_formats.size()));
    if (nouveau)
        m_formats.push_back({couleur, style});
    // An empty line has a null start and a length of 0, and takes no room in a block.
    return {debut, longueur, it->second};
}

void TLignesJournal::Ajouter(std::string_view texte, int32_t couleur, uint8_t style)
{
    m_lignes.push_back(Ranger(texte, couleur, style));
}

// The bytes go to the free end of the current block whatever the index; only the small record is
// placed in order.
void TLignesJournal::Inserer(size_t index, std::string_view texte, int32_t couleur, uint8_t style)
{
    const TLigne l = Ranger(texte, couleur, style);
    m_lignes.insert(m_lignes.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_lignes.size())), l);
}

void TLignesJournal::Vider()
{
    // Swapped with empty ones: clear() would keep the deque's and the
    // vector's room.
    std::deque<TLigne>().swap(m_lignes);
    // The lines point into these blocks, so any view obtained from Texte() ends here as well.
    std::vector<std::unique_ptr<char[]>>().swap(m_blocs);
    m_libre = nullptr;
    // With no room left, the next line that is not empty opens a new block.
    m_reste = 0;
    m_formats.clear();
    m_parFormat.clear();
}

// ---------------------------------------------------------------- the view

namespace {

// Each attribute is set both ways, so a widget font that is itself bold is made plain for a line
// without fsBold.
QFont PoliceStyle(QFont f, uint8_t style)
{
    f.setBold(style & fsBold);
    f.setItalic(style & fsItalic);
    f.setUnderline(style & fsUnderline);
    f.setStrikeOut(style & fsStrikeOut);
    return f;
}

} // namespace

TListeJournal::TListeJournal(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent() draws only text and selection; the background is filled by the viewport itself.
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    // The right range for an empty list, which is why m_plageAJour can start out true.
    verticalScrollBar()->setRange(0, 0);
}

TListeJournal::~TListeJournal() = default;

namespace {

// The lines of a text: a line break (LF or CR, each) starts another, as in
// any text list.
template <class F>
void ChaqueLigne(std::string_view texte, F&& f)
{
    // Empty pieces count: "a\r\nb" gives "a", an empty line and "b", and an empty text gives one
    // empty line.
    for (;;) {
        const size_t fin = texte.find_first_of("\r\n");
        f(texte.substr(0, fin));
        if (fin == std::string_view::npos)
            return;
        texte.remove_prefix(fin + 1);
    }
}

} // namespace

// Caret and anchor keep their line numbers. A caret that stood on the empty last line is thus on
// the first added line afterwards, until AllerALaFin() or another move takes it on.
void TListeJournal::Ajouter(std::string_view texte, int32_t couleur, uint8_t style)
{
    ChaqueLigne(texte, [&](std::string_view l) { m_lignes.Ajouter(l, couleur, style); });
    PlageAAjuster();
}

void TListeJournal::Inserer(size_t index, std::string_view texte, int32_t couleur, uint8_t style)
{
    // Clamped before use, so that the store and the shift of the caret below work from the same
    // index.
    index = std::min(index, m_lignes.Nombre());
    size_t n = 0;
    ChaqueLigne(texte, [&](std::string_view l) { m_lignes.Inserer(index + n++, l, couleur, style); });
    for (TPosition* p : {&m_ancre, &m_curseur})
        if (p->Ligne >= index)
            p->Ligne += n;
    PlageAAjuster();
}

// Caret and anchor go back to the start, since their old line numbers no longer exist, and a drag
// in progress ends.
void TListeJournal::Vider()
{
    m_lignes.Vider();
    m_ancre = m_curseur = {};
    m_glisser = false;
    PlageAAjuster();
    verticalScrollBar()->setValue(0);
}

void TListeJournal::PlageAAjuster()
{
    // Told of a burst of lines once: laying out the last screenful for each
    // line would cost as much as the lines themselves.
    m_plageAJour = false;
    // Both flags go down before the early return, so every change counts even when a call is
    // already waiting.
    m_visiblesAJour = false;
    if (m_ajustementPrevu)
        return;
    m_ajustementPrevu = true;
    // Queued on this object, so Qt drops the call if the list is destroyed first. If something
    // needed the range in the meantime, AjusterPlage() finds it done and returns at once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_ajustementPrevu = false;
            AjusterPlage();
            viewport()->update();
        },
        Qt::QueuedConnection);
}

// Any index past the stored lines gives an empty text, which is how the extra last line gets its
// content.
QString TListeJournal::TexteLigne(size_t ligne) const
{
    if (ligne >= m_lignes.Nombre())
        return {};
    const std::string_view t = m_lignes.Texte(ligne);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Counted in UTF-16 units, not in stored bytes: "é" takes two bytes in the store but one column
// here.
int TListeJournal::LongueurLigne(size_t ligne) const
{
    return static_cast<int>(TexteLigne(ligne).size());
}

// Builds a fresh layout at each call; only Visibles() keeps the results. The extra last line has
// no stored format, so it takes style 0 and no colour of its own.
std::unique_ptr<QTextLayout> TListeJournal::MettreEnPage(size_t ligne) const
{
    ++m_misesEnPage;
    const bool reelle = ligne < m_lignes.Nombre();
    const QString texte = TexteLigne(ligne);
    auto mise = std::make_unique<QTextLayout>(texte, PoliceStyle(font(), reelle ? m_lignes.Style(ligne) : 0),
                                              viewport());
    QTextOption option;
    // Long lines wrap: the list scrolls only vertically, so a line cut at
    // the window's edge could not be read.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    mise->setTextOption(option);
    if (reelle) {
        QTextCharFormat f;
        f.setForeground(VersQColor(m_lignes.Couleur(ligne)));
        mise->setFormats({QTextLayout::FormatRange{0, static_cast<int>(texte.size()), f}});
    }
    // The margin is taken off both sides, so a viewport of 300 pixels leaves 292 for text; the
    // floor of 1 keeps the width positive in a tiny window.
    const qreal largeur = std::max(viewport()->width() - 2 * Marge, 1);
    mise->beginLayout();
    qreal y = 0;
    // Each row is placed under the one before by adding up the heights. Qt gives a first row even
    // for an empty text, so an empty line still has height.
    for (QTextLine l = mise->createLine(); l.isValid(); l = mise->createLine()) {
        l.setLeadingIncluded(true);
        l.setLineWidth(largeur);
        l.setPosition(QPointF(0, y));
        y += l.height();
    }
    mise->endLayout();
    return mise;
}

qreal TListeJournal::Hauteur(const QTextLayout& mise)
{
    const int n = mise.lineCount();
    if (n == 0)
        return 0;
    const QTextLine l = mise.lineAt(n - 1);
    return l.y() + l.height();
}

// Only the flag goes down: the old layouts stay in m_visibles until the next call of Visibles()
// replaces them.
void TListeJournal::Oublier()
{
    m_visiblesAJour = false;
}

const std::vector<TListeJournal::TVisible>& TListeJournal::Visibles() const
{
    // This comes before the flag is tested, because a new range can move the scroll bar's value,
    // which calls scrollContentsBy() and makes the lines out of date.
    AjusterPlage();
    if (m_visiblesAJour)
        return m_visibles;
    m_visibles.clear();
    const qreal bas = viewport()->height();
    qreal y = Marge;
    for (size_t l = static_cast<size_t>(verticalScrollBar()->value()); l < NombreAffiche(); ++l) {
        auto mise = MettreEnPage(l);
        const qreal h = Hauteur(*mise);
        m_visibles.push_back({l, y, h, std::move(mise)});
        y += h;
        // The line that crosses the bottom edge is kept although cut. With a viewport of 100 and
        // lines of 20, the tops are 4, 24, 44, 64 and 84, and the fifth line ends at 104.
        if (y >= bas)
            break;
    }
    m_visiblesAJour = true;
    return m_visibles;
}

// Walks up from the line, adding heights while they fit. With a viewport of 100 there is room for
// 96, so lines of 20 fit four times and the result is ligne - 3. A line too tall to fit gives
// itself.
size_t TListeJournal::PremierePourFinirA(size_t ligne) const
{
    const qreal place = viewport()->height() - Marge;
    qreal h = 0;
    size_t premiere = ligne;
    for (size_t l = ligne + 1; l-- > 0;) {
        h += Hauteur(*MettreEnPage(l));
        if (h > place)
            break;
        premiere = l;
    }
    return premiere;
}

void TListeJournal::AjusterPlage() const
{
    if (m_plageAJour)
        return;
    // Raised before the bar is touched, so a call made while the bar changes does not start the
    // work again.
    m_plageAJour = true;
    const size_t n = NombreAffiche();
    const size_t premiere = PremierePourFinirA(n - 1);
    QScrollBar* barre = verticalScrollBar();
    // A page is the number of lines in the last screenful. With 10 stored lines n is 11; if the
    // last four fit, premiere is 7, the page 4 and the range 0 to 7.
    barre->setPageStep(static_cast<int>(std::max<size_t>(1, n - premiere)));
    barre->setRange(0, static_cast<int>(std::min<size_t>(premiere, INT_MAX)));
}

void TListeJournal::PlacerCurseur(TPosition p)
{
    Deplacer(p, false);
}

void TListeJournal::AllerALaFin()
{
    m_ancre = m_curseur = {m_lignes.Nombre(), 0};
    // After lines are added the bar's maximum may still be the old one, so it is brought up to
    // date before being read.
    AjusterPlage();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    viewport()->update();
}

// A line above the view is put at its top, a line wholly in view moves nothing, and a line below
// or cut at the bottom becomes the last whole one.
void TListeJournal::MontrerLigne(size_t ligne)
{
    AjusterPlage();
    ligne = std::min(ligne, NombreAffiche() - 1);
    QScrollBar* barre = verticalScrollBar();
    const auto premiere = static_cast<size_t>(barre->value());
    if (ligne < premiere) {
        barre->setValue(static_cast<int>(ligne));
        return;
    }
    const auto& v = Visibles();
    for (const TVisible& e : v)
        if (e.Ligne == ligne && e.Haut + e.Hauteur <= viewport()->height())
            return;
    barre->setValue(static_cast<int>(std::min<size_t>(PremierePourFinirA(ligne), INT_MAX)));
}

TListeJournal::TPosition TListeJournal::PositionAuPoint(const QPoint& point) const
{
    const auto& v = Visibles();
    if (v.empty())
        return {};
    // The last visible line is the answer when the point lies below all of them.
    const TVisible* cible = &v.back();
    for (const TVisible& e : v)
        if (point.y() < e.Haut + e.Hauteur) {
            cible = &e;
            break;
        }
    // Brought inside the line, so a point above the first line or below the last still falls on
    // one of its rows.
    const qreal y = std::clamp<qreal>(point.y() - cible->Haut, 0, std::max<qreal>(cible->Hauteur - 1, 0));
    const QTextLayout& mise = *cible->Mise;
    for (int i = 0; i < mise.lineCount(); ++i) {
        const QTextLine l = mise.lineAt(i);
        if (y < l.y() + l.height() || i == mise.lineCount() - 1)
            return {cible->Ligne, l.xToCursor(point.x() - Marge)};
    }
    return {cible->Ligne, 0};
}

QRect TListeJournal::RectangleCurseur(TPosition p) const
{
    for (const TVisible& e : Visibles()) {
        if (e.Ligne != p.Ligne)
            continue;
        // A wrapped line has several rows; this finds the one holding the column, and the
        // rectangle covers that row alone.
        const QTextLine l = e.Mise->lineForTextPosition(std::clamp(p.Colonne, 0, int(e.Mise->text().size())));
        if (!l.isValid())
            return QRect(Marge, int(e.Haut), 1, int(e.Hauteur));
        return QRect(int(Marge + l.cursorToX(p.Colonne)), int(e.Haut + l.y()), 1, int(l.height()));
    }
    return {};
}

std::pair<TListeJournal::TPosition, TListeJournal::TPosition> TListeJournal::Selection() const
{
    // Ordered by line, then by column: anchor (5, 2) and caret (3, 7) give (3, 7) to (5, 2),
    // whichever way the selection was made.
    return std::minmax(m_ancre, m_curseur);
}

QString TListeJournal::TexteSelection() const
{
    const auto [debut, fin] = Selection();
    if (debut == fin)
        return {};
    if (debut.Ligne == fin.Ligne)
        return TexteLigne(debut.Ligne).mid(debut.Colonne, fin.Colonne - debut.Colonne);
    // Gathered as UTF-8 first: a selection of every line of a long report
    // is one conversion, not one per line.
    std::string octets = TexteLigne(debut.Ligne).mid(debut.Colonne).toStdString();
    // Whole lines between the two ends are copied as stored. The end may be the extra empty line,
    // so selecting all of "a" and "b" gives "a\nb\n".
    for (size_t l = debut.Ligne + 1; l < fin.Ligne; ++l) {
        octets += '\n';
        octets += m_lignes.Texte(l);
    }
    octets += '\n';
    octets += TexteLigne(fin.Ligne).left(fin.Colonne).toStdString();
    return QString::fromStdString(octets);
}

void TListeJournal::selectAll()
{
    m_ancre = {};
    m_curseur = {m_lignes.Nombre(), 0};
    viewport()->update();
}

QString TListeJournal::HtmlSelection() const
{
    const auto [debut, fin] = Selection();
    QString html;
    // The extra last line has no stored style or colour to read, so the loop stops before it.
    for (size_t l = debut.Ligne; l <= fin.Ligne && l < m_lignes.Nombre(); ++l) {
        const QString t = TexteLigne(l);
        const int a = l == debut.Ligne ? debut.Colonne : 0;
        const int b = l == fin.Ligne ? fin.Colonne : int(t.size());
        const uint8_t style = m_lignes.Style(l);
        QString css = QStringLiteral("color:") + VersQColor(m_lignes.Couleur(l)).name();
        if (style & fsBold)
            css += QStringLiteral(";font-weight:bold");
        if (style & fsItalic)
            css += QStringLiteral(";font-style:italic");
        if (style & (fsUnderline | fsStrikeOut))
            css += QStringLiteral(";text-decoration:") + (style & fsUnderline ? QStringLiteral(" underline") : QString())
                   + (style & fsStrikeOut ? QStringLiteral(" line-through") : QString());
        if (l > debut.Ligne)
            html += QStringLiteral("<br>");
        // The text is escaped, so a "<" in a line shows as itself instead of opening a tag.
        html += QStringLiteral("<span style=\"") + css + QStringLiteral("\">") + t.mid(a, b - a).toHtmlEscaped()
                + QStringLiteral("</span>");
    }
    return html;
}

void TListeJournal::copy()
{
    // As plain text, and with the lines' colours and styles for a program
    // that takes them.
    const QString t = TexteSelection();
    // Without a selection the clipboard keeps what it had.
    if (t.isEmpty())
        return;
    auto* donnees = new QMimeData;
    donnees->setText(t);
    donnees->setHtml(HtmlSelection());
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(donnees);
}

void TListeJournal::Deplacer(TPosition p, bool etendre)
{
    p.Ligne = std::min(p.Ligne, NombreAffiche() - 1);
    p.Colonne = std::clamp(p.Colonne, 0, LongueurLigne(p.Ligne));
    m_curseur = p;
    if (!etendre)
        m_ancre = p;
    MontrerLigne(p.Ligne);
    viewport()->update();
}

// Moves from the column to one end of a run of letters, digits and underscores. In "foo_1 bar",
// column 2 gives 0 for the start and 5 for the end; with no such character on either side, both
// ends are the column itself.
TListeJournal::TPosition TListeJournal::MotAutour(TPosition p, bool fin) const
{
    const QString t = TexteLigne(p.Ligne);
    const auto lettre = [&](int i) { return t[i].isLetterOrNumber() || t[i] == u'_'; };
    int i = std::clamp(p.Colonne, 0, int(t.size()));
    if (fin)
        while (i < t.size() && lettre(i)) ++i;
    else
        while (i > 0 && lettre(i - 1)) --i;
    return {p.Ligne, i};
}

bool TListeJournal::event(QEvent* e)
{
    // Copying and selecting all are the list's own keys: the frame's
    // shortcuts of the same keys do not take them from it.
    if (e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::SelectAll)) {
            // Once this is accepted, Qt sends the key as an ordinary press, and keyPressEvent()
            // does the work.
            e->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void TListeJournal::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const auto [debut, fin] = Selection();
    QTextCharFormat choisi;
    choisi.setBackground(palette().brush(QPalette::Highlight));
    choisi.setForeground(palette().brush(QPalette::HighlightedText));
    for (const TVisible& e : Visibles()) {
        QList<QTextLayout::FormatRange> selection;
        if (debut != fin && e.Ligne >= debut.Ligne && e.Ligne <= fin.Ligne) {
            const int a = e.Ligne == debut.Ligne ? debut.Colonne : 0;
            const int b = e.Ligne == fin.Ligne ? fin.Colonne : int(e.Mise->text().size());
            QTextCharFormat f = choisi;
            // A line whose end is selected shows it to the edge, empty or not.
            if (e.Ligne < fin.Ligne)
                f.setProperty(QTextFormat::FullWidthSelection, true);
            if (b > a || e.Ligne < fin.Ligne)
                selection.append({a, b - a, f});
        }
        e.Mise->draw(&p, QPointF(Marge, e.Haut), selection);
        if (hasFocus() && e.Ligne == m_curseur.Ligne)
            e.Mise->drawCursor(&p, QPointF(Marge, e.Haut), m_curseur.Colonne);
    }
}

void TListeJournal::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A new width wraps the lines elsewhere, which changes their heights and how many fit in the
    // last screenful.
    m_plageAJour = false;
    Oublier();
    AjusterPlage();
}

void TListeJournal::changeEvent(QEvent* e)
{
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        // The new range is worked out when the coming repaint calls Visibles().
        m_plageAJour = false;
        Oublier();
        viewport()->update();
    }
}

// The offsets are in lines, not pixels, so nothing is shifted: the view is laid out again from its
// new first line.
void TListeJournal::scrollContentsBy(int, int)
{
    Oublier();
    viewport()->update();
}

void TListeJournal::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        const TPosition p = PositionAuPoint(e->position().toPoint());
        // Set directly and not through Deplacer(), which could scroll the list under the mouse
        // when the clicked line is cut at the bottom.
        m_curseur = p;
        // With Shift the anchor stays, so the click extends the selection.
        if (!(e->modifiers() & Qt::ShiftModifier))
            m_ancre = p;
        m_glisser = true;
        viewport()->update();
    }
    if (ApresClic)
        ApresClic(e->position().toPoint());
}

void TListeJournal::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_glisser || !(e->buttons() & Qt::LeftButton))
        return;
    // Dragged past an edge: the list scrolls a line each move.
    QScrollBar* barre = verticalScrollBar();
    const QPoint point = e->position().toPoint();
    if (point.y() < 0)
        barre->setValue(barre->value() - 1);
    else if (point.y() >= viewport()->height())
        barre->setValue(barre->value() + 1);
    // Looked up after the scroll, so it is read from the lines now in view; the clamped height
    // keeps the caret on a visible line.
    m_curseur = PositionAuPoint(QPoint(point.x(), std::clamp(point.y(), 0, viewport()->height() - 1)));
    viewport()->update();
}

void TListeJournal::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_glisser = false;
}

// m_glisser is left down, so moving the mouse before the button is released does not alter the
// selected word.
void TListeJournal::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const TPosition p = PositionAuPoint(e->position().toPoint());
    m_ancre = MotAutour(p, false);
    m_curseur = MotAutour(p, true);
    viewport()->update();
}

void TListeJournal::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    // All the targets below are worked out from the caret as it was before the key.
    const TPosition c = m_curseur;
    const size_t page = static_cast<size_t>(std::max(1, verticalScrollBar()->pageStep()));
    const size_t derniere = NombreAffiche() - 1;
    struct TMouvement {
        QKeySequence::StandardKey Deplacer, Etendre;
        TPosition Vers;
    };
    // Targets may overshoot, as Deplacer() clamps them. Up and down go by stored line, not by
    // wrapped row, and the clamped column is what remains: from column 40 to a line of 10
    // characters, the caret goes on from column 10.
    const TMouvement mouvements[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
         c.Colonne > 0 ? TPosition{c.Ligne, c.Colonne - 1}
                       : c.Ligne > 0 ? TPosition{c.Ligne - 1, INT_MAX} : c},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar,
         c.Colonne < LongueurLigne(c.Ligne) || c.Ligne == derniere ? TPosition{c.Ligne, c.Colonne + 1}
                                                                    : TPosition{c.Ligne + 1, 0}},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
         {c.Ligne > 0 ? c.Ligne - 1 : 0, c.Colonne}},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, {c.Ligne + 1, c.Colonne}},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage,
         {c.Ligne > page ? c.Ligne - page : 0, c.Colonne}},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, {c.Ligne + page, c.Colonne}},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, {c.Ligne, 0}},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, {c.Ligne, INT_MAX}},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, {0, 0}},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, {derniere, 0}},
    };
    for (const TMouvement& m : mouvements) {
        if (e->matches(m.Deplacer) || e->matches(m.Etendre)) {
            // The anchor stays when the key matched is the selecting one.
            Deplacer(m.Vers, e->matches(m.Etendre));
            return;
        }
    }
    // A key the list has no use for is passed on to its parent.
    e->ignore();
}

void TListeJournal::contextMenuEvent(QContextMenuEvent* e)
{
    // The menu of a read-only text, in Qt's own words and their translations.
    QMenu menu(this);
    QAction* copier = menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                                     &TListeJournal::copy);
    // Copying is offered only when there is a selection.
    copier->setEnabled(m_ancre != m_curseur);
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                   &TListeJournal::selectAll);
    menu.exec(e->globalPos());
}

void TListeJournal::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    // The caret is drawn only with the focus, so gaining it calls for a repaint, and so does
    // losing it.
    viewport()->update();
}

void TListeJournal::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}
