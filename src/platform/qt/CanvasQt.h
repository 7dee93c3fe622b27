#pragma once
// The canvas on a Qt paint device: the back buffer of a document window (a
// QImage), a picture for a preview or the clipboard, a printer or a PDF file.
// Antialiasing stays off, as on the toolkit's screens: the inverting pen modes
// and the pixel-exact turned text rely on every pixel being either drawn or not.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStaticText>
#include <array>
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/Canvas.h"
#include "platform/HachageCle.h"
#include "platform/qt/Couverture.h"

class QPaintDevice;

namespace platform {

class TCanvasQt : public TBitmapCanvas {
public:
    // Paints on the device with its own painter, from now until destruction.
    explicit TCanvasQt(QPaintDevice* device);
    // Paints with a painter the caller keeps (a printer's, across its pages).
    explicit TCanvasQt(QPainter* painter);
    ~TCanvasQt() override;
    TCanvasQt(const TCanvasQt&) = delete;
    TCanvasQt& operator=(const TCanvasQt&) = delete;

    // A canvas on a white picture of its own (Format_RGB32).
    static std::unique_ptr<TCanvasQt> SurNouvelleImage(int32_t largeur, int32_t hauteur, TColor fond = clWhite);

    QPainter& Painter()
    {
        ViderLot();
        return *m_painter;
    }
    // The picture painted on, or null on printers and other devices.
    QImage* ImageQt()
    {
        ViderLot();
        return m_image;
    }
    // Whether a clip (SetClipRect) is set.
    bool Decoupee() const { return m_clip; }

    void Rectangle(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void FillRect(const TRectCanvas& r) override;
    void Ellipse(int32_t l, int32_t t, int32_t r, int32_t b) override;
    void RoundRect(int32_t l, int32_t t, int32_t r, int32_t b, int32_t cx, int32_t cy) override;
    void TextOut(int32_t x, int32_t y, const std::string& texte) override;
    int32_t TextWidth(const std::string& texte) override;
    int32_t TextHeight(const std::string& texte) override;
    // The pixels TextOut(x, y, texte) may write in the current font, at any
    // alignment and turn, told from the text's estimate before its font is
    // made: a square about (x, y). None where the canvas cannot tell it so
    // (no picture of its own, a height of 0).
    std::optional<QRect> EncreTexteEstimee(int32_t x, int32_t y, const std::string& texte) const;
    bool TexteHorsVue(int32_t x, int32_t y, const std::string& texte) override;
    void StretchDraw(const TRectCanvas& r, const TImage& image) override;
    TColor GetPixel(int32_t x, int32_t y) override;
    void SetPixel(int32_t x, int32_t y, TColor c) override;
    void SetClipRect(const TRectCanvas& r) override;
    void ResetClip() override;
    // Between these two calls the shapes drawn with the inverting pen (pmNot)
    // make one figure, inverted once as a whole when the group ends: drawing
    // the same group twice still gives back the picture, and a ghost of a
    // thousand shapes combines with the picture once instead of a thousand
    // times. Without a picture of its own (a printer) the canvas ignores it.
    void DebutGroupeInverse();
    void FinGroupeInverse();
    // A document of shapes by the hundred thousand: while set, solid lines,
    // circles and arcs of circles on our own picture are filled by our own
    // scan converter, within an edge pixel of the painter's, at a cost of
    // their rows instead of a stroked path each. They are kept until anything else
    // is drawn (or the mode ends) and filled then, the last first, each pixel
    // written once: a million tracks across a board cover the picture many
    // times over, and once it is covered the tracks under them cost nothing.
    // A document of ordinary size keeps the painter's very pixels.
    void DessinEnNombre(bool actif)
    {
        if (!actif)
            ViderLot();
        m_enNombre = actif;
    }
    bool DessinEnNombre() const { return m_enNombre; }
    // Whether a solid line, or a rectangle's solid outline, of two pixels
    // and more drawn now in plain copy is filled by our own scan converter:
    // its pixels are those whose centres lie within it (CentresPixels.h).
    bool RemplitEnNombre() const { return m_enNombre && PochoirsPossibles(); }
    // Pads by the hundred thousand over the whole view, each under its
    // number: drawn in order, the shapes kept are filled some thousands at a
    // time (their numbers' stamps bound what is kept), each time over the
    // whole picture again. Between DebutDessous and FinDessous, in number,
    // each shape drawn goes under those drawn since DebutDessous: drawn from
    // the last to the first, every pixel is written once, by the shape that
    // would have been drawn last over it, and what lies under written pixels
    // costs a look (CouvertDessous). Anything the canvas cannot put under
    // (drawn in place, read back, the clip changed) makes the pass fail
    // (DessousRate): FinDessous then gives the picture back as it was at
    // DebutDessous and answers false, and the caller draws the same in
    // order. DebutDessous answers false where the canvas draws nothing in
    // number (no picture of its own).
    bool DebutDessous();
    // Whether every pixel of q that may be written is written since
    // DebutDessous: what lies under it need not be drawn.
    bool CouvertDessous(const QRect& q);
    bool DessousRate() const { return m_dessousRate; }
    bool FinDessous();

    int32_t Largeur() const override;
    int32_t Hauteur() const override;
    TImage Image() const override;

    // The Qt font the canvas font is drawn with on this device.
    QFont PoliceQt() const;

    // The texts laid out (shaped) so far by every canvas of the process: a
    // text measured again, or whose width is a sum of known advances, costs
    // none. Tests read it.
    static uint64_t TextesMisEnPage();
    // The fonts made for texts since the start, by every canvas.
    static uint64_t PolicesFaites();
    // Those of them whose metrics were asked of their own font engine: each
    // engine Qt keeps makes every later one cost a walk over all of them.
    static uint64_t PolicesChargees();
    // The texts drawn by the painter's glyphs rather than from a stamp, by
    // every canvas of the process: past the sizes Qt keeps glyphs for, each
    // traces its outlines. Tests read it.
    static uint64_t TextesTraces();
    // The rows the scan converters of wide lines, circles, arcs and filled
    // outlines drawn in number worked out on this thread since it started
    // (rows passed by bands left out):
    // tests read it to bound the cost of shapes that cover one another.
    static uint64_t RangeesTravaillees();
    // Qt refuses pen widths past this (QPen::setWidth then keeps one
    // pixel): a wider stroke is drawn by our own scan converters on our
    // own picture, and as its outline filled on other devices.
    static constexpr int32_t LargeurPenQt = 32767;

    // The glyphs the painter filled one by one for texts past the stamps'
    // size, and the pixels of the stamps made for texts and glyphs, by every
    // canvas of the process: a text larger than the picture must cost
    // neither its pixels nor its glyphs that do not show. Tests read them.
    static uint64_t GlyphesPeints();
    static uint64_t PixelsPochoirs();
    // The largest cell, in pixels, whose glyphs are stamped: past it the
    // painter fills each glyph that comes near the picture, clipped to it.
    static constexpr int CelluleGlypheMax = 256;
    // Past the glyphs Qt keeps rendered, a long text, and every text past
    // TailleGeante (where the font engine's metrics wrap round, and past
    // 65,535 pixels it draws boxes), is laid out once, unhinted, at
    // TailleReference pixels in its family and style, and that layout is
    // scaled to every size: a zoom costs no layout of the texts it shows
    // again, and the glyphs are drawn at the reference size by a scaled
    // painter. Sizes are the em in pixels, lengths in bytes of UTF-8.
    static constexpr int TailleReference = 64;
    static constexpr size_t LongueurReference = 64;
    static constexpr double TailleGeante = 16384;
    // A text whose height (Font.Height) is at most HauteurTexteTrait pixels
    // is drawn as a streak of its estimated length (EstimerTexte), and
    // measured by that estimate: no glyph of it could be read.
    static constexpr int HauteurTexteTrait = 4;

    // The pixels a number written digit by digit in the current font
    // (EcrireNombreParChiffres at x, haut) may write, a pixel of rounding
    // around its digits' ink: what covers this box hides the whole number.
    // Empty for a text that is not digits alone.
    QRect EncreNombre(int32_t x, int32_t haut, const std::string& chiffres);

protected:
    void DoLine(TPointCanvas a, TPointCanvas b) override;
    void DoPoly(const TPointCanvas* p, size_t n, bool ferme) override;
    void DoArc(TFormeArc forme, int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2,
               int32_t y2) override;

private:
    enum class Remplir { Non, Oui };
    // Draws a shape of the given bounds with the pen (and the brush when asked),
    // through a mask when the pen mode combines with what is already there.
    void Tracer(const QRect& bornes, Remplir remplir, const std::function<void(QPainter&)>& dessin);
    // True when a shape of these bounds, drawn with the current pen on our own
    // picture, cannot touch any pixel of it.
    bool HorsImage(const QRect& bornes) const;
    // The pixels of our own picture a shape may write, clip included.
    QRect ZoneEcrite() const;
    // The pieces of a stroke wider than the painter takes: a line with
    // round ends from (ax, ay) to (bx, by); the arc of the ellipse about
    // (ax, ay) of half axes bx and by from debut over etendue degrees
    // (counterclockwise, less than a turn) with round ends; or that
    // ellipse whole.
    struct PieceTrait {
        enum class Genre : uint8_t { Ligne, Arc, Anneau } genre;
        double ax, ay, bx, by;
        double debut = 0, etendue = 0;
    };
    // Whether the pen is one the painter would draw a pixel wide.
    bool TraitTropLarge() const { return Pen.Style != psClear && Pen.Width > LargeurPenQt; }
    // Draws the pieces in the pen's colour and mode, their union inverted
    // once in the inverting modes, over the brush's fill drawn by fond
    // within bornesFond (without a pen; none when empty).
    void TracerTraitLarge(const std::vector<PieceTrait>& pieces, const QRect& bornesFond,
                          const std::function<void(QPainter&)>& fond);
    // The pieces of a rectangle's outline (its corners rounded by quarters
    // of the ellipse of axes rx and ry when both are not 0), as the painter
    // strokes a rectangle's path with round joins.
    static std::vector<PieceTrait> PiecesRectangle(const QRect& q, int32_t rx, int32_t ry);
    // A wide solid line with round ends, and a circle stroked whole, in the
    // pen's colour, when drawn in number (see DessinEnNombre).
    bool LigneEnNombre(TPointCanvas a, TPointCanvas b);
    bool CercleEnNombre(const QRect& q, int etendue);
    // An arc of a circle (a whole one with a thin pen), in 1/16 degree.
    bool ArcEnNombre(const QRect& q, int debut, int etendue);
    // The shapes drawn in number and not filled yet: a line from (ax, ay) to
    // (bx, by), a circle in the square at (ax, ay) of sides bx and by, or the pixels
    // [ax, bx) x [ay, by) of a rectangle of one colour (the squares at the
    // ends of each track), those pixels with corners rounded by an ellipse
    // of half axes largeur and ry (a pad; an ellipse when they are half its
    // sides), a polygon of ay vertices from m_sommetsLot[ax] filled odd-even
    // (with its outline of that width when largeur is not 0), a line of one
    // pixel, an arc of the circle of a circle's square from the angles
    // m_anglesLot[ry] (wide, or of one pixel), or the ay runs of a text's
    // stamp from m_traitsLot[ax] with its corner at (bx, by). A polygon's
    // box, and a stamp's ink, is m_encresLot[ry].
    enum class Genre : uint8_t { Ligne, Cercle, Pave, Arrondi, Polygone, Fine, Arc, ArcFin, Traits };
    struct FormeEnNombre {
        int32_t ax, ay, bx, by;
        int32_t largeur;
        QRgb couleur;
        Genre genre;
        int32_t ry = 0;
    };
    bool PaveEnNombre(const QRect& q);
    // The same box drawn at once, out of number.
    bool PaveUni(const QRect& q);
    // A pad's filled rounded shape, drawn with a pen of one pixel of the
    // brush's colour, or none; a filled outline of a few vertices, with a
    // pen of the brush's colour of any width, or none.
    bool ArrondiEnNombre(const QRect& q, int32_t rx, int32_t ry);
    bool PolygoneEnNombre(const std::vector<QPoint>& sommets);
    // A schematic's framed drawings by the hundred thousand: a rectangle's
    // outline stroked by a solid pen of two pixels and more (its corners
    // rounded by quarters of a circle of axes rx and ry, a pixel apart at
    // most, when both are not 0), over its fill when solid and the corners
    // are square, written at once row by row, each row a run or two, within
    // an edge pixel of the painter's round-joined stroke.
    bool ContourEnNombre(const QRect& q, int32_t rx, int32_t ry);
    mutable std::vector<QPoint> m_sommetsLot;
    // Start and extent of each arc kept, in 1/16 degree.
    mutable std::vector<std::pair<int32_t, int32_t>> m_anglesLot;
    // Fills the shapes kept, before anything else is drawn or read (which
    // fails a pass under, see DebutDessous).
    void ViderLot() const;
    // Fills the shapes kept, to make room for more or to answer
    // CouvertDessous: under what is written in a pass under.
    void RemplirLot() const;
    // In a pass under, a text the painter would draw in place (past the
    // stamps' size, across the picture's top or left edge, turned) is drawn
    // by the painter on a clear picture of the canvas's size, within the
    // text's box (m_boiteTexte), and put under as a stamp when the text is
    // done (FinirTexteDessous): the same pixels, each written once. A pixel
    // the painter blends fails the pass. True where the caller is to draw
    // nothing (a failed pass, a box off the picture).
    bool TexteDessous();
    void FinirTexteDessous();
    QRect m_boiteTexte;
    QImage m_brouillon;
    std::unique_ptr<QPainter> m_painterBrouillon;
    QPainter* m_painterAvantBrouillon = nullptr;
    // span(y, x0, x1, couleur) writes the pixels [x0, x1) of row y;
    // couverte(y, x0, x1) says whether they are all written already (filled
    // last first). Called per run or per pixel: both are inlined.
    template <class Span, class Couverte>
    void RemplirForme(const FormeEnNombre& f, const QRect& zone, Span& span, Couverte& couverte) const;
    // A polygon of n vertices filled odd-even, with its outline of width
    // contour (none at 0).
    template <class Ecrire, class Couverte>
    void RemplirPolygone(const QPoint* p, size_t n, int32_t contour, const QRect& zone, Ecrire& ecrire,
                         Couverte& couverte) const;
    mutable std::vector<FormeEnNombre> m_lot;
    // The pixels written already by the shapes filled last first.
    mutable TCouverture m_couverture;
    void Preparer(QPainter& p, Remplir remplir);

    // A shape or a text drawn once on a transparent picture, and the runs of
    // its pixels (drawing without smoothing leaves each pixel either drawn or
    // not): a run is written straight into our own picture, which is what
    // copying the picture would give, without blending every pixel.
    struct Trait {
        int32_t y, x, n;
        QRgb couleur;
    };
    struct Pochoir {
        QSize taille;
        // Kept only where runs cannot say it (a blended pixel, another format).
        QImage image;
        std::vector<Trait> traits;
        // The bounds of its runs, from its top left corner.
        QRect encre;
        bool parTraits = false;
    };
    static Pochoir FairePochoir(QImage image);
    // Copies the stamp with its top left corner at coin.
    void Poser(const Pochoir& p, QPoint coin);
    // A text's stamp kept with the shapes drawn in number, in its place
    // among them: a schematic's names and values between its symbols' shapes
    // would fill the shapes kept at each name. The runs kept are bounded.
    bool PochoirEnNombre(const Pochoir& p, QPoint coin);
    // Kept in number, or else copied now.
    void PoserOuGarder(const Pochoir& p, QPoint coin);
    mutable std::vector<Trait> m_traitsLot;
    // The ink of each stamp kept, on the picture: a digit under the later
    // pads and numbers is passed by a look per row, not run by run.
    mutable std::vector<QRect> m_encresLot;
    static constexpr size_t TraitsLotMax = size_t{1} << 20;

    // A board repaints the same few fonts, colours and short texts (pad
    // numbers, names) thousands of times: building a QFont, its metrics, a
    // QPen or a shaped width for each call costs more than the drawing itself.
    // A glyph of a text: the font of its run (an index in its font's
    // facesGlyphes: a fallback face has glyphs of its own), its index in
    // that face, and its pen position from the text's origin on the
    // baseline, unturned.
    struct GlyphePose {
        uint32_t face;
        uint32_t glyphe;
        float x, y;
    };
    // A text laid out at TailleReference pixels: its glyphs (their faces
    // are its family's) and its advance, in pixels of that size.
    struct MiseEnPageReference {
        std::vector<GlyphePose> glyphes;
        double largeur;
        // The family's faces when it was made: more than any of its glyphs'.
        size_t faces = 0;
    };
    struct TexteMesure {
        QString texte;
        int largeur;
        // Shaped at its first drawing: most texts are only measured (the
        // fit to a drawing, the sizes of a document's texts).
        std::optional<QStaticText> statique;
        // Its stamps by colour, made from its second drawing in place on: a
        // text drawn once (one of a million numbered pads) costs less drawn
        // than stamped.
        std::vector<std::pair<TColor, Pochoir>> pochoirs;
        bool dessine = false;
        // Its glyphs as the layout places them, laid out at its first drawing
        // in glyphs (see GlyphesEnPochoirs).
        std::optional<std::vector<GlyphePose>> glyphes;
        // Or, for a text drawn from its family's reference layout (see
        // TailleReference), that layout, shared by every size.
        std::shared_ptr<const MiseEnPageReference> reference;
    };
    using TableTextes = std::unordered_map<std::string, TexteMesure, HachageCle, std::equal_to<>>;
    // A glyph's stamp: its runs, and where the pen's point lies in it.
    struct CleGlyphe {
        uint64_t glyphe;
        uint64_t couleur;
        friend bool operator==(const CleGlyphe&, const CleGlyphe&) = default;
    };
    struct HachageGlyphe {
        size_t operator()(const CleGlyphe& c) const
        {
            const uint64_t h = c.glyphe * 0x9E3779B97F4A7C15ull ^ c.couleur * 0xC2B2AE3D27D4EB4Full;
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    struct PochoirGlyphe {
        Pochoir pochoir;
        QPoint origine;
    };
    using TableReferences =
        std::unordered_map<std::string, std::shared_ptr<const MiseEnPageReference>, HachageCle, std::equal_to<>>;
    // A family and style (bold, italic) at the reference size, unhinted: its
    // metrics, the faces its texts' glyphs come from, and its texts laid out
    // lately and before them.
    struct FamilleReference {
        QFont police;
        double ascent;
        double descent;
        std::vector<QRawFont> faces;
        TableReferences textes;
        TableReferences anciens;
        // Its ascent and descent at UnitesReference pixels, where a font unit
        // of the usual 2,048 to the em is a pixel, for a TrueType face only
        // (others round their metrics their own way): a font of the family
        // has them scaled to its size and rounded as the font engine rounds
        // them, so that its metrics need no font engine of its own.
        std::optional<std::pair<double, double>> unites;
    };
    static constexpr int UnitesReference = 2048;
    // The reference layouts are the process's: the canvas that measures the
    // documents' texts lays them out for the screen's too, and a new back
    // buffer finds them. The layouts kept lately are bounded by their glyphs
    // in all families.
    struct TablesReference {
        std::mutex verrou;
        std::map<std::tuple<std::string, bool, uint8_t>, FamilleReference> familles;
        size_t glyphes = 0;
    };
    static TablesReference& References();
    static constexpr size_t GlyphesReferenceMax = size_t{1} << 22;
    // Whether a text of digits alone is laid out as the sum of its digits'
    // advances in that font: no kerning or ligature between any two of them.
    enum class Chiffres : uint8_t { AVerifier, Additifs, Formes };
    // A printable ASCII character in a font, laid out alone once: its glyph,
    // its advance in 1/64 pixel and its pen height off the baseline.
    enum class Pose : uint8_t { AFaire, Faite, Refusee };
    struct CaracterePose {
        uint32_t face = 0;
        uint32_t glyphe = 0;
        int32_t avance = 0;
        float y = 0;
        Pose etat = Pose::AFaire;
    };
    static constexpr int PremierCaractere = 0x20;
    static constexpr int Caracteres = 0x7F - PremierCaractere;
    // A family and style at a size where a font unit is a pixel or more,
    // unhinted: which pairs of characters its layout lays out as their two
    // glyphs side by side (no kerning, no ligature, no substitution), told
    // once per pair. Those pairs are so at every size.
    struct PairesFamille {
        QFont police;
        std::vector<QRawFont> faces;
        std::array<CaracterePose, Caracteres> seuls{};
        std::vector<Pose> paires = std::vector<Pose>(size_t{Caracteres} * Caracteres, Pose::AFaire);
        // The kerning in font units of the pairs it kerns (CrenageRefuse
        // where their glyphs change), and whether its layouts past
        // TailleReference are its design's scaled as the engine scales it
        // (a TrueType face of 2,048 units to the em), told once.
        std::unordered_map<uint32_t, int32_t> crenages;
        std::optional<bool> aLEchelle;
        // One of its fonts, whose engine is copied at the size of each other
        // one: a copy is the font's own but for its size, and is not kept
        // among Qt's fonts, whose every addition past a few hundred walks
        // them all.
        QRawFont modele;
    };
    // A font's characters, and the kerning in 1/64 pixel of the pairs its
    // family does not lay out side by side (Refusee where their glyphs change).
    struct TableCaracteres {
        std::array<CaracterePose, Caracteres> caracteres{};
        std::unordered_map<uint32_t, int32_t> crenages;
        PairesFamille* famille = nullptr;
        // The engine's size in pixels where the characters and pairs are told
        // from the family's (see PixelsALEchelle), 0 where they are laid out
        // at this size; and the family's font copied at that size.
        int32_t pixels = 0;
        QRawFont echelle;
    };
    static constexpr int32_t CrenageRefuse = INT32_MIN;
    struct PoliceMesuree {
        QFont police;
        QFontMetrics metriques;
        int ascent;
        int descent;
        // Where a static text puts its baseline below its top.
        qreal ligneDeBase;
        Chiffres chiffres = Chiffres::AVerifier;
        // In 1/64 pixel, the unit the layout sums advances in.
        std::array<int64_t, 10> avancesChiffres{};
        // The texts measured lately, and those measured before them: when
        // the first table is full it takes the place of the second, so that
        // a long list of different texts costs one measure each while the
        // texts drawn again and again stay.
        TableTextes textes;
        TableTextes anciens;
        // The texts found last, tried before the tables: a board's pad
        // numbers are the same few short texts over and over.
        std::array<std::pair<std::string, TexteMesure*>, 8> recents{};
        size_t prochainRecent = 0;
        // The union of the ten digits' ink from the pen's point on the
        // baseline, a pixel wider each way (see EncreNombre).
        std::optional<QRect> encreChiffres;
        // Whether Qt fills each glyph's outline as a path (past the glyph
        // sizes it keeps rendered), told at the first text drawn.
        std::optional<bool> glyphesTraces;
        // The faces its texts' glyphs come from, and each glyph drawn once
        // in the pen's colour, a quarter turn and a face (see
        // GlyphesEnPochoirs).
        std::vector<QRawFont> facesGlyphes;
        std::unordered_map<CleGlyphe, PochoirGlyphe, HachageGlyphe> pochoirsGlyphes;
        // The em in pixels, and the family whose reference layouts its long
        // texts take (none up to TailleReference, underlined or struck out),
        // with that family's faces at this size for the glyphs' stamps.
        double em = 0;
        FamilleReference* reference = nullptr;
        std::vector<QRawFont> facesReference;
        // Its characters laid out alone (see PoserParTable), made once it
        // laid out TextesAvantTable texts whole: a font of a text or two
        // costs less laid out text by text than character by character.
        std::shared_ptr<TableCaracteres> table;
        uint32_t textesPoses = 0;
        // The stamps found last, by glyph: a paint of a hundred thousand
        // texts, each in a font of its own, finds a text's glyphs here
        // without walking the map's nodes, which another font's have pushed
        // out of the processor's cache.
        std::array<std::pair<CleGlyphe, const PochoirGlyphe*>, 64> glyphesRecents{};
    };
    static constexpr uint32_t TextesAvantTable = 16;
    // A font is kept by the family it resolves to (whether it is the suite's
    // own font as well, whose texts change), not by the name asked for: a
    // document may name thousands of fonts no system has, all drawn with one.
    using ClePolice = std::tuple<std::string, bool, int32_t, uint8_t, int>;
    PoliceMesuree& PoliceCourante();
    // The em in pixels of the current font, drawn in the family of f.
    double EmPixels(const QFont& f) const;
    // The ascent and descent the font engine gives the current font (of em
    // pixels, in family f), from f's metrics in font units: false where
    // they are not known so.
    bool MetriquesParUnites(const FamilleReference& f, double em, int& ascent, int& descent,
                            qreal& ligneDeBase) const;
    // Whether the text is drawn and measured from its reference layout.
    bool ParReference(const PoliceMesuree& p, std::string_view texte) const;
    // Its reference layout, made once (null where its glyphs come from
    // too many faces: then laid out at its size).
    std::shared_ptr<const MiseEnPageReference> MiseEnPageDeReference(FamilleReference& f, const std::string& texte,
                                                                     const QString& s);
    // The family at the reference size of the current font, made once.
    FamilleReference& FamilleDeReference(const std::string& famille, bool varnosti, const QFont& police);
    // Its faces as they are now (another thread may add to them).
    static std::vector<QRawFont> FacesDeReference(const FamilleReference& f);
    bool TexteMinuscule() const;
    int LargeurEstimee(const std::string& texte) const;
    TexteMesure& Mesurer(PoliceMesuree& p, const std::string& texte);
    // The width of a text of digits alone from the table of their advances,
    // or -1 where the text must be laid out.
    int LargeurParAvances(PoliceMesuree& p, std::string_view texte);
    // The digits' advances from the font's table of characters, where no
    // pair of them is kerned or changed: false where that is not told so.
    bool ChiffresParTable(PoliceMesuree& p);
    // The family's engine copied at the table's size, made once.
    static const QRawFont& EchelleDe(TableCaracteres& t);
    const QStaticText& Statique(const PoliceMesuree& p, TexteMesure& m) const;
    // Whether the painter fills the font's glyphs as outlines (past those it
    // keeps rendered) and stamps would be of those outlines, told once.
    bool GlyphesTracesParQt(PoliceMesuree& p) const;
    // A text in a font Qt fills glyph by glyph as paths (past 64 pixels),
    // straight or turned by quarter turns, on our own picture: each glyph
    // is copied from its stamp, drawn once per face, size, colour and turn
    // as the painter draws it. Quarter turns and whole pixel positions
    // keep the painter's very pixels. With petits, the glyphs of smaller
    // fonts too, where the layout puts them at whole pixels. False where the
    // painter must draw it.
    bool GlyphesEnPochoirs(PoliceMesuree& p, TexteMesure& m, int32_t x, int32_t y, int dx, int dy,
                           bool petits = false);
    // Whether the font's cell is past CelluleGlypheMax, asked for or measured.
    bool GlyphesGeants(const PoliceMesuree& p) const;
    // The text's glyphs as the layout places them (m.glyphes), laid out once.
    bool PoserGlyphes(PoliceMesuree& p, TexteMesure& m);
    // A text of printable ASCII characters laid out from its font's table of
    // characters, each laid out alone once, and the kerning of the pairs its
    // family kerns: the glyphs (when asked) and the advance in pixels that
    // the layout gives, without a layout of the text. False where a pair's
    // glyphs change or a character is not in the table.
    bool PoserParTable(PoliceMesuree& p, const QString& texte, std::vector<GlyphePose>* glyphes, int& largeur);
    const CaracterePose& CaractereDe(PoliceMesuree& p, char16_t c);
    static void PoserSeul(const QFont& police, const QPaintDevice* device, std::vector<QRawFont>& faces, char16_t c,
                          CaracterePose& pose);
    // The kerning of the pair (a, b) in the font in 1/64 pixel, or CrenageRefuse.
    int32_t Crenage(PoliceMesuree& p, char16_t a, char16_t b);
    // The kerning of the pair in its family in font units: 0 where it lays
    // them out side by side, CrenageRefuse where their glyphs change.
    static int32_t CrenageDeFamille(PairesFamille& f, char16_t a, char16_t b);
    // The character c of the family, advanced as the font's engine at a
    // size (echelle) advances it (see PixelsALEchelle).
    static CaracterePose CaractereALEchelle(PairesFamille& f, const QRawFont& echelle, char16_t c);
    // A kerning of the family in font units, in 1/64 pixel at that size.
    static int32_t CrenageALEchelle(int32_t unites, int32_t pixels);
    // The pair laid out in the font, where it is its two glyphs side by side
    // but for the kerning of the second (crenage, in 1/64 pixel).
    static bool PoserPaire(char16_t a, char16_t b, const QFont& police, const QPaintDevice* device,
                           std::vector<QRawFont>& faces, const CaracterePose& pa, const CaracterePose& pb,
                           int32_t& crenage);
    // The family's pairs, on this thread (a canvas paints on its own).
    PairesFamille& PairesDeFamille(const PoliceMesuree& p);
    // The font's table of characters, made once.
    TableCaracteres& TableDe(PoliceMesuree& p);
    // A TrueType font's characters are its family's glyphs advanced by a
    // copy of its family's engine at its size, and its pairs the family's
    // kerning scaled and rounded as the shaper and the hinted layout round
    // it: a paint at a new zoom measures the texts it shows with no layout
    // at each size, and past TailleReference without loading a font for
    // each size. That size in pixels, or 0 where the font's are laid out at
    // its own size (underlined, struck out, or in a face laid out otherwise).
    int32_t PixelsALEchelle(PoliceMesuree& p);
    // The engine's size in pixels of a font of em pixels.
    double PixelsDuMoteur(double em) const;
    // A text on one line, left to right: its glyphs with their faces (an
    // index in faces, added there, 64 at most) and pen positions from its
    // origin on the baseline, and its advance. False where the line is not
    // made or its faces are too many.
    static bool PoserLigne(const QString& texte, const QFont& police, const QPaintDevice* device,
                           std::vector<QRawFont>& faces, std::vector<GlyphePose>& glyphes, double& avance);
    // A text past the stamps' size, at any angle, on our own picture: the
    // painter fills only the glyphs that come near the picture. False where
    // the painter must draw the whole text.
    bool GlyphesPeintsDansVue(PoliceMesuree& p, TexteMesure& m, int32_t x, int32_t y, int dx, int dy);
    // The runs of the glyph stamps kept, all fonts together: bounded.
    size_t m_traitsGlyphes = 0;
    static constexpr size_t TraitsGlyphesMax = size_t{1} << 23;
    const QPen& PenQt();
    const QPen& PenTexte(TColor c);
    // A clear picture of w x h at this canvas's resolution (so that a font
    // takes the same size there), with a painter set to draw a text's ink
    // as this canvas would: the stamps of texts and glyphs are drawn there.
    QImage PochoirVide(int w, int h) const;
    void PreparerPochoir(QPainter& q, TColor couleur);
    const QBrush& BrushQt();
    // The fonts used lately, and those used before them.
    std::map<ClePolice, PoliceMesuree> m_polices;
    std::map<ClePolice, PoliceMesuree> m_policesAnciennes;
    static constexpr size_t PolicesGeneration = 4096;
    ClePolice m_clePolice;
    // The name asked for last, whose font is m_police.
    std::string m_nomPolice;
    // Each name asked for, resolved once: its family and whether it is the
    // suite's own font. Bounded: a document's names come and go.
    std::unordered_map<std::string, std::pair<std::string, bool>, HachageCle, std::equal_to<>> m_familles;
    PoliceMesuree* m_police = nullptr;
    // The texts measured since the tables of every font were last emptied.
    size_t m_textesGardes = 0;
    static constexpr size_t TextesGardesMax = 32768;
    struct PenConnu {
        TColor couleur;
        int32_t largeur;
        TPenStyle style;
        QPen pen;
    };
    std::vector<PenConnu> m_pens;
    std::vector<std::pair<TColor, QPen>> m_pensTexte;
    struct BrushConnu {
        TColor couleur;
        TBrushStyle style;
        QBrush brush;
    };
    std::vector<BrushConnu> m_brushs;
    std::optional<std::pair<TColor, QBrush>> m_fond;
    const QPen m_sansPen{Qt::NoPen};
    const QBrush m_sansBrush{Qt::NoBrush};

    // Small rounded shapes (pads and their holes, thousands per board) are
    // drawn once on a stamp and copied: a curve is flattened for each drawing
    // otherwise. Integer offsets give the same pixels as drawing in place.
    // An arc, a pie or a chord is keyed by its start and extent (1/16
    // degree) in place of a run: a footprint's circles come by the thousand
    // of one size.
    enum class Tampon { Rectangle, Ellipse, Arrondi, Ligne, Arc, Secteur, Corde };
    // Shape, size, pen and brush packed in three words: a board looks its
    // stamps up tens of thousands of times a paint.
    struct CleTampon {
        uint64_t forme, course, couleurs;
        friend bool operator==(const CleTampon&, const CleTampon&) = default;
    };
    struct HachageTampon {
        size_t operator()(const CleTampon& c) const;
    };
    // A line's stamp is keyed by its run (rx, ry) from its first point.
    bool Tamponner(Tampon forme, const QRect& q, int rx, int ry);
    // Where stamps may stand for drawing in place: our own picture, plain
    // copy, no transformation.
    bool PochoirsPossibles() const;
    std::unordered_map<CleTampon, Pochoir, HachageTampon> m_tampons;
    // Large runs seen once, not stamped yet.
    std::unordered_set<CleTampon, HachageTampon> m_grandsVus;
    // The stamps found last, tried before the table: pads come by the
    // hundred of one shape, each with its hole of another.
    struct TamponRecent {
        CleTampon cle{};
        const Pochoir* pochoir = nullptr;
    };
    std::array<TamponRecent, 4> m_recents{};
    size_t m_prochainRecent = 0;


    std::unique_ptr<QImage> m_imagePropre;
    std::unique_ptr<QPainter> m_painterPropre;
    QPainter* m_painter = nullptr;
    QImage* m_image = nullptr;
    bool m_clip = false;
    QRect m_rectClip;
    bool m_enNombre = false;
    // A pass under (see DebutDessous): m_couverture holds what it wrote,
    // m_avantDessous the picture before it.
    bool m_dessous = false;
    mutable bool m_dessousRate = false;
    QImage m_avantDessous;
    // The inverted group under way: its mask, the size of the picture and
    // kept between groups, the painter drawing on it and the pixels touched.
    QImage m_masqueGroupe;
    std::unique_ptr<QPainter> m_painterGroupe;
    QRect m_zoneGroupe;
    // The pixels of the mask its wide lines in number wrote (see DoLine):
    // a line under the others passes them by bands. Made ready by the
    // group's first such line.
    TCouverture m_couvertureGroupe;
    bool m_couvertureGroupePrete = false;
    // A group drawn in number (a ghost of shapes by the hundred thousand):
    // its inverted filled outlines (zones, pads of many sides) go, in plain
    // copy of one colour, to a canvas of their own in number on a second
    // mask, filled last first as a document's shapes are, with the very
    // pixels of the painter's; the group inverts the union of both masks.
    // Rounded shapes, lines and arcs, which the number mode draws within an
    // edge pixel of the painter's, keep the painter. Null when the shape is
    // not one of those.
    TCanvasQt* CanvasGroupeEnNombre();
    QImage m_masqueNombre;
    std::unique_ptr<TCanvasQt> m_canvasGroupe;
    bool m_groupeEnNombre = false;
    // What was last set on our own painter, to skip setting it again.
    struct Etat {
        TPen pen;
        TBrush brush;
        bool remplir;
    };
    std::optional<Etat> m_etat;
    std::optional<Etat> m_etatGroupe;
};

// Makes CreerBitmapCanvas give Qt pictures (called once by every Qt program).
void InstallerFabriqueBitmapQt();

} // namespace platform
