/*
 * Builds a number entry from an edit, two captions and two step buttons, and keeps it valid and
 * laid out. RaisonInvalide is the single judge of the text: the getters and the step methods go
 * through it by way of ValeurValide. The value lives only in the edit's text, so each read parses
 * it again and each accepted change is written back with setText, which also triggers OnChange.
 * SetDim does the whole layout and is called again after a change of caption, font or visibility.
 */
#include "primitives/widgets/SaisieNombre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

#include <limits>

#include "foundation/Texte.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/widgets/RxTimer.h"

namespace {

constexpr int LargeurEdit = 46;
constexpr int HauteurEdit = 21;
constexpr int DelaiRepetition = 6; // ticks before the auto-repeat starts
// The step buttons are as tall as a button a desktop user can hit with the
// mouse (the classic 10 pixels are a sliver on today's screens); the control
// grows by the difference below the edit.
constexpr int HauteurBouton = 16;

// The edit holds six digits and a line of the control's font, never less
// than its classic size.
QSize TailleEdit(const QFontMetrics& fm)
{
    // The height stays at 21 until the font is taller than 15 pixels; a 20-pixel font gives 26.
    return {std::max(LargeurEdit, fm.horizontalAdvance(QStringLiteral("000000"))),
            std::max(HauteurEdit, fm.height() + 6)};
}

// Must be asked before an int64_t is cast to int32_t, since the limits are doubles and may lie
// outside the 32-bit range.
bool TientDansInt32(int64_t v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

} // namespace

// ---- TEditSaisieNombre

TEditSaisieNombre::TEditSaisieNombre(TSaisieNombre* owner) : QLineEdit(owner)
{
    // Five lies inside the default range of 0 to 10, so a new entry starts valid.
    setText(QStringLiteral("5"));
}

bool TEditSaisieNombre::CaractereAccepte(QChar c) const
{
    // isDigit is also true for the digits of other scripts; the test below 128 keeps only 0 to 9.
    if (c == QLatin1Char('\r') || c == QLatin1Char('\b') || c.isDigit())
        return c.isDigit() ? c.unicode() < 128 : true;
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        return FMode == mReal;
    if (c == QLatin1Char('-'))
        return FNegatif;
    return false;
}

void TEditSaisieNombre::keyPressEvent(QKeyEvent* e)
{
    // Only characters are filtered; keys without one (arrows, Delete) and
    // shortcuts (Ctrl+V) go to the edit as usual.
    const QString t = e->text();
    const bool raccourci = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    // Backspace and Enter carry a control character, which isPrint excludes, so they reach the
    // edit without a beep.
    if (!raccourci && t.size() == 1 && t[0].isPrint() && !CaractereAccepte(t[0])) {
        QApplication::beep();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// ---- TBoutonPas

TBoutonPas::TBoutonPas(bool plus, QWidget* parent) : QAbstractButton(parent), m_plus(plus)
{
    setText(plus ? QStringLiteral("+") : QStringLiteral("-"));
    // Clicking a step button leaves the keyboard focus where it was, for instance in the edit.
    setFocusPolicy(Qt::NoFocus);
}

void TBoutonPas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Button));
    // While pressed, the light and dark edges change places and the sign moves one pixel down and
    // right, which makes the button look sunken.
    const bool enfonce = isDown();
    p.setPen(enfonce ? pal.color(QPalette::Dark) : pal.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(enfonce ? pal.color(QPalette::Light) : pal.color(QPalette::Dark));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Disabled, QPalette::ButtonText));
    const int cx = width() / 2 + (enfonce ? 1 : 0);
    const int cy = height() / 2 + (enfonce ? 1 : 0);
    p.drawLine(cx - 3, cy, cx + 3, cy);
    if (m_plus)
        p.drawLine(cx, cy - 3, cx, cy + 3);
}

// ---- TSaisieNombre

TSaisieNombre::TSaisieNombre(QWidget* parent) : QWidget(parent)
{
    E = new TEditSaisieNombre(this);
    T1 = new QLabel(this);
    T2 = new QLabel(this);
    B1 = new TBoutonPas(false, this);
    B2 = new TBoutonPas(true, this);
    T = new TRxTimer(this);
    // TRxTimer starts out enabled; switching it off before the handler is set keeps it from
    // ticking until a button is pressed.
    T->SetEnabled(false);
    T->SetInterval(100);
    T->SetOnTimer([this] { TimerTimer(); });

    E->setGeometry(0, 1, LargeurEdit, HauteurEdit);
    T1->move(5, 2);
    T2->move(0, 2);
    B1->resize(25, HauteurBouton);
    B2->resize(23, HauteurBouton);

    // textChanged comes only when the text really differs, so writing the same value again calls
    // nothing. Clearing OnChangeActif lets a caller set the value silently.
    connect(E, &QLineEdit::textChanged, this, [this] {
        if (OnChange && OnChangeActif)
            OnChange(E);
    });
    connect(B1, &QAbstractButton::pressed, this, [this] { Appuyer(1); });
    connect(B2, &QAbstractButton::pressed, this, [this] { Appuyer(2); });
    connect(B1, &QAbstractButton::released, this, [this] { Relacher(); });
    connect(B2, &QAbstractButton::released, this, [this] { Relacher(); });
    // A short click steps here, once, on release; the timer adds steps only while the button stays
    // held.
    connect(B1, &QAbstractButton::clicked, this, [this] { Enlever(m_inc); });
    connect(B2, &QAbstractButton::clicked, this, [this] { Ajouter(m_inc); });

    // The captions go through their setters, which call SetDim, so all the child widgets must
    // exist by now.
    SetTexte1("Texte de présentation");
    SetTexte2("Unité");
    MajHint();
    SetDim();
}

TSaisieNombre::~TSaisieNombre() = default;

// The tests run from the most specific to the most general, so that "-5" is reported as a
// forbidden negative and not as out of range. A disabled entry has no reason to be invalid,
// whatever its text.
std::string TSaisieNombre::RaisonInvalide() const
{
    if (!Enabled())
        return {};
    const std::string texte = E->text().toStdString();
    if (texte.empty())
        return "n'est pas définie.";
    // A minus sign is refused anywhere in the text, so an exponent such as "1e-3" fails here too.
    if (!m_negatif && texte.find('-') != std::string::npos)
        return "n'est pas valide: Nombre négatif interdit.";
    if (m_mode == mLongint && texte.find_first_of(",.") != std::string::npos)
        return "n'est pas valide: Nombre réel interdit.";
    double v = 0;
    if (!platform::TryStrToFloat(texte, v))
        return "n'est pas valide.";
    // The tooltip doubles as the range shown in the message, which is why SetMin and SetMax must
    // refresh it through MajHint.
    if (v < m_min || v > m_max)
        return "n'est pas valide: Nombre hors limite.\r( " + E->toolTip().toStdString() + " )";
    return {};
}

bool TSaisieNombre::ValeurValide(bool message) const
{
    const std::string raison = RaisonInvalide();
    if (raison.empty())
        return true;
    if (message)
        platform::BoiteMessage().Afficher({}, "La valeur \"" + m_texte1 + "\"\r" + raison,
                                          platform::IconeMessage::Avertissement, platform::BoutonsMessage::Ok);
    return false;
}

int32_t TSaisieNombre::GetValeurI() const
{
    int32_t v = 0;
    // A disabled entry passes ValeurValide with any text, so the result of the conversion still
    // has to be checked. On failure the caller gets the minimum, not an error.
    if (ValeurValide(false) && platform::TryStrToInt(E->text().toStdString(), v))
        return v;
    return platform::Round(m_min);
}

// A value outside the range is ignored and the old text stays.
void TSaisieNombre::SetValeurI(int32_t v)
{
    if (v >= m_min && v <= m_max)
        E->setText(QString::fromStdString(platform::IntToStr(v)));
}

double TSaisieNombre::GetValeurR() const
{
    double v = 0;
    if (ValeurValide(false) && platform::TryStrToFloat(E->text().toStdString(), v))
        return v;
    return m_min;
}

void TSaisieNombre::SetValeurR(double x)
{
    // Written as a negation so that NaN, which fails both comparisons, is refused as well.
    if (!(x >= m_min && x <= m_max))
        return;
    const std::string s = m_garderZero ? platform::FormatFloatFixe(x, m_nbDecimale) : RealToStr(m_nbDecimale, x);
    E->setText(QString::fromStdString(s));
}

// The text is not adjusted to the new limit; an entry that now falls outside becomes invalid at
// the next check.
void TSaisieNombre::SetMin(double v)
{
    m_min = v;
    MajHint();
}

void TSaisieNombre::SetMax(double v)
{
    m_max = v;
    MajHint();
}

void TSaisieNombre::MajHint()
{
    E->setToolTip(QString::fromStdString("De " + RealToStr(3, m_min) + " à " + RealToStr(3, m_max)));
}

// The edit holds its own copy for the key filter; both must change together, or typing and
// validation would follow different rules.
void TSaisieNombre::SetMode(TModeSN m)
{
    m_mode = m;
    E->FMode = m;
}

void TSaisieNombre::SetNegatif(bool b)
{
    m_negatif = b;
    E->FNegatif = b;
}

void TSaisieNombre::SetTexte1(const std::string& s)
{
    if (s == m_texte1)
        return;
    m_texte1 = s;
    T1->setText(QString::fromStdString(s + ":"));
    T1->adjustSize();
    SetDim();
}

void TSaisieNombre::SetTexte2(const std::string& s)
{
    if (s == m_texte2)
        return;
    m_texte2 = s;
    T2->setText(QString::fromStdString(s));
    T2->adjustSize();
    SetDim();
}

void TSaisieNombre::SetSizeText(int n)
{
    if (n == m_sizeText)
        return;
    m_sizeText = n;
    SetDim();
}

void TSaisieNombre::SetAfficherT1(bool b)
{
    m_afficherT1 = b;
    SetDim();
}

void TSaisieNombre::SetAfficherT2(bool b)
{
    m_afficherT2 = b;
    SetDim();
}

void TSaisieNombre::SetAfficherBt(bool b)
{
    m_afficherBt = b;
    SetDim();
}

bool TSaisieNombre::Enabled() const
{
    // Qt sets this attribute only for an explicit setEnabled(false), whereas isEnabled would also
    // be false under a disabled parent.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void TSaisieNombre::SetEnabled(bool b)
{
    setEnabled(b);
    // TimerTimer does not look at the enabled state, so a repeat in progress has to be stopped
    // here or the value would go on changing.
    if (!b)
        Relacher();
}

int TSaisieNombre::BesoinColonne() const
{
    // SetDim puts the caption's left edge at column - width + 5; taking 5 off here keeps that at
    // zero or more.
    return std::max(m_sizeText, T1->sizeHint().width() - 5);
}

QList<TSaisieNombre*> TSaisieNombre::Voisins() const
{
    QList<TSaisieNombre*> r;
    if (parentWidget())
        for (TSaisieNombre* s : parentWidget()->findChildren<TSaisieNombre*>(Qt::FindDirectChildrenOnly))
            if (s != this && s->m_afficherT1 && s->m_sizeText == m_sizeText)
                r.append(s);
    return r;
}

void TSaisieNombre::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A new parent brings other neighbours, and with them perhaps another column width.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::ParentChange)
        SetDim();
}

void TSaisieNombre::showEvent(QShowEvent* e)
{
    SetDim();
    QWidget::showEvent(e);
}

void TSaisieNombre::SetDim(bool voisins)
{
    T1->setVisible(m_afficherT1);
    T2->setVisible(m_afficherT2 && !m_texte2.empty());
    B1->setVisible(m_afficherBt);
    B2->setVisible(m_afficherBt);
    // The font may be larger than the one the sizes were chosen for: the
    // edit, the captions and the text column grow with it, so that no text
    // is cut; the entries sharing a text width keep their edits in line.
    const QSize edit = TailleEdit(fontMetrics());
    E->resize(edit);
    T1->adjustSize();
    T2->adjustSize();
    // The captions move down by half of the edit's growth to stay level with its text: a 29-pixel
    // edit puts them at 6 instead of 2.
    const int hautTexte = 2 + (edit.height() - HauteurEdit) / 2;
    T1->move(T1->x(), hautTexte);
    T2->move(T2->x(), hautTexte);
    const int haut = edit.height() + 2;
    int largeur = width();
    if (m_afficherT1) {
        // The widest need in the group wins. With a text width of 108, a 120-pixel caption needs
        // 115, so its edit goes to 125 and the caption to 0; a 60-pixel neighbour puts its caption
        // at 53 and its edit at 125 too.
        int colonne = BesoinColonne();
        const QList<TSaisieNombre*> autres = Voisins();
        for (const TSaisieNombre* s : autres)
            colonne = std::max(colonne, s->BesoinColonne());
        E->move(colonne + 10, E->y());
        T2->move(E->x() + E->width() + 5, T2->y());
        T1->move(colonne - T1->width() + 5, T1->y());
        largeur = m_afficherT2 ? T2->x() + T2->width() + 5 : E->x() + E->width();
    } else if (m_afficherT2) {
        E->move(0, E->y());
        T1->move(0, T1->y());
        T2->move(E->width() + 5, T2->y());
    } else {
        E->move(0, E->y());
        largeur = E->width();
    }
    B1->move(E->x(), haut);
    // The buttons overlap by two pixels: 25 - 2 + 23 makes 46, the classic width of the edit.
    B2->move(E->x() + B1->width() - 2, haut);
    // With a 21-pixel edit the height is 39 with buttons and 23 without.
    setFixedSize(largeur, m_afficherBt ? haut + HauteurBouton : haut);
    // Neighbours are called with false, otherwise two entries would keep laying each other out
    // without end.
    if (voisins && m_afficherT1)
        for (TSaisieNombre* s : Voisins())
            s->SetDim(false);
}

void TSaisieNombre::Ajouter(double x)
{
    // From an invalid text, a step up goes straight to the maximum, just as Enlever goes to the
    // minimum.
    if (!ValeurValide(false)) {
        if (m_mode == mReal)
            SetValeurR(m_max);
        else if (const int64_t n = platform::Round64(m_max); TientDansInt32(n))
            SetValeurI(static_cast<int32_t>(n));
        return;
    }
    if (m_mode == mReal) {
        const double v = GetValeurR() + x;
        // A step that would pass the limit is dropped, not shortened: with a maximum of 10, 8 plus
        // 3 stays at 8.
        if (v <= m_max)
            SetValeurR(v);
    } else {
        // In 64 bits: a step that would overflow is simply out of range.
        const int64_t n = static_cast<int64_t>(GetValeurI()) + platform::Round64(x);
        if (n <= m_max && TientDansInt32(n))
            SetValeurI(static_cast<int32_t>(n));
    }
}

void TSaisieNombre::Enlever(double x)
{
    if (!ValeurValide(false)) {
        if (m_mode == mReal)
            SetValeurR(m_min);
        else if (const int64_t n = platform::Round64(m_min); TientDansInt32(n))
            SetValeurI(static_cast<int32_t>(n));
        return;
    }
    if (m_mode == mReal) {
        const double v = GetValeurR() - x;
        if (v >= m_min)
            SetValeurR(v);
    } else {
        const int64_t n = static_cast<int64_t>(GetValeurI()) - platform::Round64(x);
        // The limit is compared in 64 bits before the cast, as in Ajouter; 2 minus 3 with a
        // minimum of 0 leaves 2.
        if (n >= m_min && TientDansInt32(n))
            SetValeurI(static_cast<int32_t>(n));
    }
}

void TSaisieNombre::Appuyer(int bouton)
{
    BoutonActif = bouton;
    // Each press starts its own delay, so ticks counted during an earlier one do not shorten it.
    CtrDelay = 0;
    T->SetEnabled(true);
}

void TSaisieNombre::Relacher()
{
    T->SetEnabled(false);
    CtrDelay = 0;
}

void TSaisieNombre::TimerTimer()
{
    ++CtrDelay;
    // The first six ticks only count; at 100 ms each, steps begin with the seventh, about 700 ms
    // after the press, and then follow on every tick.
    if (CtrDelay <= DelaiRepetition)
        return;
    if (BoutonActif == 1)
        Enlever(m_inc);
    else if (BoutonActif == 2)
        Ajouter(m_inc);
}
