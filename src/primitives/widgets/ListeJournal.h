#pragma once
// The journal's list: its lines in a compact store, and the view that lays out
// only the lines in sight. A check may write a line per finding, millions of
// them; a text document would hold a block, a layout and a format per line,
// and lay out every one to size its scroll bar.
#include <QAbstractScrollArea>
#include <QTextLayout>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

// Lines of text, each with a colour (TColor) and a font style (fsBold and
// the like), their UTF-8 bytes packed in large blocks: a line costs its bytes
// and sixteen more.
class TLignesJournal {
public:
    size_t Nombre() const { return m_lignes.size(); }
    std::string_view Texte(size_t i) const { return {m_lignes[i].Debut, m_lignes[i].Longueur}; }
    int32_t Couleur(size_t i) const { return m_formats[m_lignes[i].Format].Couleur; }
    uint8_t Style(size_t i) const { return m_formats[m_lignes[i].Format].Style; }

    void Ajouter(std::string_view texte, int32_t couleur, uint8_t style);
    // Before line index; past the end, appended.
    void Inserer(size_t index, std::string_view texte, int32_t couleur, uint8_t style);
    void Vider();

private:
    struct TLigne {
        const char* Debut;
        uint32_t Longueur;
        uint32_t Format;
    };
    struct TFormat {
        int32_t Couleur;
        uint8_t Style;
    };
    TLigne Ranger(std::string_view texte, int32_t couleur, uint8_t style);

    // A deque: the lines never move as it grows, and an insertion near the
    // top (the duration after a report's header) shifts only the lines above.
    std::deque<TLigne> m_lignes;
    static constexpr size_t TailleBloc = size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> m_blocs;
    char* m_libre = nullptr;
    size_t m_reste = 0;
    std::vector<TFormat> m_formats;
    std::unordered_map<int64_t, uint32_t> m_parFormat;
};

// A read-only list of coloured lines that wrap at its width, selectable with
// the mouse and the keyboard, copied as plain text. Its vertical scroll bar
// counts lines, so that only the lines in view, and the last screenful to
// know where the list ends, are ever laid out.
class TListeJournal : public QAbstractScrollArea {
    Q_OBJECT
public:
    // A place in the text: a line and a character offset in it (UTF-16
    // units, as Qt counts them). The line after the last, empty, is where the
    // caret stands at the end of the text.
    struct TPosition {
        size_t Ligne = 0;
        int Colonne = 0;
        friend auto operator<=>(const TPosition&, const TPosition&) = default;
    };

    explicit TListeJournal(QWidget* parent = nullptr);
    ~TListeJournal() override;

    const TLignesJournal& Lignes() const { return m_lignes; }
    void Ajouter(std::string_view texte, int32_t couleur, uint8_t style);
    void Inserer(size_t index, std::string_view texte, int32_t couleur, uint8_t style);
    void Vider();

    // The place under a point of the viewport; below the last line, the
    // empty line after it.
    TPosition PositionAuPoint(const QPoint& point) const;
    TPosition Curseur() const { return m_curseur; }
    // The caret at a place, the selection gone; the view follows it.
    void PlacerCurseur(TPosition p);
    // The caret on the empty line after the last, the view at the bottom.
    void AllerALaFin();
    // Scrolls as little as brings the whole of line into view.
    void MontrerLigne(size_t ligne);
    // The caret's rectangle at a place, in viewport coordinates; null when
    // that line is out of view.
    QRect RectangleCurseur(TPosition p) const;

    QString TexteSelection() const;
    // The selection in HTML, each line in its colour and style.
    QString HtmlSelection() const;
    void selectAll();
    void copy();

    // The lines laid out since the list was made.
    int64_t MisesEnPage() const { return m_misesEnPage; }

    // Told of every mouse press in the list, after the caret has moved.
    std::function<void(const QPoint&)> ApresClic;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct TVisible {
        size_t Ligne;
        qreal Haut;
        qreal Hauteur;
        std::unique_ptr<QTextLayout> Mise;
    };
    size_t NombreAffiche() const { return m_lignes.Nombre() + 1; }
    QString TexteLigne(size_t ligne) const;
    int LongueurLigne(size_t ligne) const;
    std::unique_ptr<QTextLayout> MettreEnPage(size_t ligne) const;
    static qreal Hauteur(const QTextLayout& mise);
    // The lines in view from the scroll bar's line down, laid out once until
    // the text, the width or the scroll moves.
    const std::vector<TVisible>& Visibles() const;
    void Oublier();
    // The first line of a view whose last whole line is `ligne`.
    size_t PremierePourFinirA(size_t ligne) const;
    // The scroll bar's range from the last screenful; done once per burst of
    // lines, at the next turn of the event loop or when something needs it.
    void AjusterPlage() const;
    void PlageAAjuster();
    std::pair<TPosition, TPosition> Selection() const;
    void Deplacer(TPosition p, bool etendre);
    TPosition MotAutour(TPosition p, bool fin) const;

    TLignesJournal m_lignes;
    TPosition m_ancre;
    TPosition m_curseur;
    bool m_glisser = false;
    mutable bool m_plageAJour = true;
    bool m_ajustementPrevu = false;
    mutable bool m_visiblesAJour = false;
    mutable std::vector<TVisible> m_visibles;
    mutable int64_t m_misesEnPage = 0;
    static constexpr int Marge = 4;
};
