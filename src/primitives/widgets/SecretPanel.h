#pragma once
// A panel that scrolls a list of text lines pixel by pixel on a timer,
// drawing through an off-screen image so that the motion does not flicker.
// While it scrolls, its child controls are hidden.
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class TRxTimer;

enum class TAlignementLigne { Gauche, Droite, Centre };
enum class TStyleTexte { Aucun, Grave, Releve }; // none, lowered (engraved), raised (embossed)
enum TScrollDirection { sdVertical, sdHorizontal };
enum TGlyphLayout { glGlyphLeft, glGlyphRight, glGlyphTop, glGlyphBottom };

class TSecretPanel : public QFrame {
    Q_OBJECT
public:
    explicit TSecretPanel(QWidget* parent = nullptr);
    ~TSecretPanel() override;

    void Play() { SetActive(true); }
    void Stop() { SetActive(false); }
    bool Active() const { return m_active; }
    void SetActive(bool actif);

    const std::vector<std::string>& Lines() const { return m_lines; }
    // Restarts the text from the bottom while scrolling.
    void SetLines(std::vector<std::string> lignes);
    int Interval() const;
    void SetInterval(int ms);
    bool Cycled = false;
    TAlignementLigne Alignment() const { return m_alignment; }
    void SetAlignment(TAlignementLigne a);
    TStyleTexte TextStyle() const { return m_textStyle; }
    void SetTextStyle(TStyleTexte s);
    TScrollDirection ScrollDirection() const { return m_direction; }
    void SetScrollDirection(TScrollDirection d);
    const QImage& Glyph() const { return m_glyph; }
    void SetGlyph(const QImage& image);
    TGlyphLayout GlyphLayout() const { return m_glyphLayout; }
    void SetGlyphLayout(TGlyphLayout l);

    std::function<void(QPainter& p, const QRect& r)> OnPaintClient;
    std::function<void(QObject* sender)> OnStartPlay;
    std::function<void(QObject* sender)> OnStopPlay;
    std::function<void(QObject* sender)> OnClick;

    // One tick of the scroll clock.
    void TimerExpired();

    int ScrollCnt() const { return FScrollCnt; }
    int MaxScroll() const { return FMaxScroll; }
    int FirstLine() const { return FFirstLine; }
    int TxtDivider() const { return FTxtDivider; }
    const QRect& TxtRect() const { return FTxtRect; }
    // The off-screen image of the text area (null while inactive).
    const QImage& MemoryImage() const { return FMemoryImage; }
    TRxTimer* Timer() const { return FTimer; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void UpdateMemoryImage();
    void RecalcDrawRect();
    void PaintText();
    void MajSiActif();

    bool m_active = false;
    std::vector<std::string> m_lines;
    TAlignementLigne m_alignment = TAlignementLigne::Centre;
    TStyleTexte m_textStyle = TStyleTexte::Aucun;
    TScrollDirection m_direction = sdVertical;
    QImage m_glyph;
    TGlyphLayout m_glyphLayout = glGlyphLeft;

    int FScrollCnt = 0;
    int FMaxScroll = 0;
    int FTxtDivider = 0;
    int FFirstLine = 0;
    TRxTimer* FTimer;
    QRect FTxtRect;
    QRect FPaintRect;
    QPoint FGlyphOrigin;
    QImage FMemoryImage;
    std::vector<QPointer<QWidget>> FHiddenList;
};
