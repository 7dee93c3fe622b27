// The date combo: its text form of dates, drop-down, "+" and "-" and date dialog.
#include "toolbar/zbBarDateCombo.h"

#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "toolbar/zbBarDateNavigator.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
int DeQDate(const QDate& d)
{
    // An invalid QDate, which is how Qt reports failed parsing, becomes zbBarNullDate.
    return d.isValid() ? zbBarEncodeDate(d.year(), d.month(), d.day()) : zbBarNullDate;
}
// The order of day, month and year in a date format ("dd/MM/yyyy" gives d, M, y).
std::string Ordre(const QString& format)
{
    std::string ordre;
    for (QChar c : format) {
        const char a = c.toLatin1();
        if ((a == 'd' || a == 'M' || a == 'y') && ordre.find(a) == std::string::npos)
            ordre += a;
    }
    // The result has exactly three letters, so callers may index it from 0 to 2. A format lacking
    // one of them falls back to day, month, year.
    return ordre.size() == 3 ? ordre : "dMy";
}
} // namespace

std::string zbBarDateToText(int date, const QLocale& locale)
{
    // No date is the empty text, which zbBarTextToDate turns back into zbBarNullDate.
    if (date == zbBarNullDate)
        return std::string();
    int y, m, d;
    zbBarDecodeDate(date, y, m, d);
    const QDate q(y, m, d);
    if (!q.isValid())
        return std::string();
    return (locale.dayName(q.dayOfWeek(), QLocale::ShortFormat) + ' ' + locale.toString(q, QLocale::ShortFormat))
        .toStdString();
}

int zbBarTextToDate(const std::string& text, const QLocale& locale)
{
    QString s = QString::fromStdString(text);
    const qsizetype blanc = s.indexOf(' ');
    // Takes off the weekday that zbBarDateToText puts in front: "lun. 15/01/2024" leaves
    // "15/01/2024". This comes before the dots are replaced, as the weekday may end with one.
    if (blanc >= 0)
        s = s.mid(blanc + 1);
    // Dots become blanks, which the pattern below accepts as separators: "15.01.2024" is matched
    // as "15 01 2024".
    s.replace('.', ' ');
    s = s.trimmed();
    if (s.isEmpty())
        return zbBarNullDate;
    for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QDate d = locale.toDate(s, f);
        if (d.isValid())
            return DeQDate(d);
    }
    // Three numbers separated by blanks, "/" or "-".
    static const QRegularExpression troisNombres(QStringLiteral("^(\\d{1,4})\\s*[ /-]\\s*(\\d{1,4})\\s*[ /-]\\s*(\\d{1,4})$"));
    const QRegularExpressionMatch r = troisNombres.match(s);
    if (!r.hasMatch())
        return zbBarNullDate;
    // The locale's short format tells which number is which. With the order M, d, y, "1-15-24"
    // gives month 1, day 15 and year "24", and is parsed again as "15-1-24". An impossible day or
    // month makes that parse fail and yields zbBarNullDate.
    const std::string ordre = Ordre(locale.dateFormat(QLocale::ShortFormat));
    int jour = 0, mois = 0;
    // Kept as text because its number of digits chooses the format below.
    QString annee;
    for (int i = 0; i < 3; ++i) {
        const QString n = r.captured(i + 1);
        if (ordre[static_cast<size_t>(i)] == 'd')
            jour = n.toInt();
        else if (ordre[static_cast<size_t>(i)] == 'M')
            mois = n.toInt();
        else
            annee = n;
    }
    // A two-digit year is read as the locale reads one.
    const QDate d = locale.toDate(QStringLiteral("%1-%2-%3").arg(jour).arg(mois).arg(annee),
                                  annee.size() <= 2 ? QStringLiteral("d-M-yy") : QStringLiteral("d-M-yyyy"));
    return DeQDate(d);
}

// ---- TzbBarDateCombo ----

TzbBarDateCombo::TzbBarDateCombo(TComponent* owner) : TCustomzbBarCombo(owner)
{
    SetGlyph(zbBarExtGlyph("ZBBARDATECOMBO"));
    StoreText(zbBarDateToText(TzbBarCustomCalendar::Today()));
    m_enterToDropDown = true;
    m_navigator = std::make_unique<TzbBarDateNavigator>(this, true);
}

TzbBarDateCombo::~TzbBarDateCombo() = default;

void TzbBarDateCombo::SetText(const std::string& value)
{
    // The text goes through a date and back, so it is stored in the standard form; text that is no
    // date is stored empty.
    TzbBarWindowItem::SetText(zbBarDateToText(zbBarTextToDate(value)));
}

void TzbBarDateCombo::DropDown(int x, int y)
{
    TzbBarDateNavigator* n = m_navigator.get();
    int date = Date();
    // An empty combo opens on today, but its own text stays empty until a date is chosen.
    if (date == zbBarNullDate)
        date = TzbBarCustomCalendar::Today();
    if (auto* c = dynamic_cast<TzbBarWinControl*>(ActiveComboControl()))
        if (TCustomzbBarWindow* w = c->Window())
            n->setFont(w->font());
    n->SetButtons(m_showToday, m_showClear);
    n->SetViewStart(date);
    n->SelectDate(date);
    n->OnDateChosen = [this](TzbBarCustomCalendar*) { Choose(); };
    // Runs after the font and the buttons are set, and before the base class opens the drop-down.
    n->FontChanged();
    TCustomzbBarCombo::DropDown(x, y);
}

void TzbBarDateCombo::Choose()
{
    if (TzbBarItemLink* l = CurItemLink()) {
        l->RealItemLink()->BringToTopInRecentList(true);
        if (TzbBarManager* m = BarManager())
            m->HideAll();
    }
    // The navigator belongs to this item and not to the windows hidden above, so its selection can
    // still be read. A cleared selection gives zbBarNullDate.
    SetDate(m_navigator->FirstSelectedDate());
}

void TzbBarDateCombo::CloseUp()
{
    TzbBarDateNavigator* n = m_navigator.get();
    if (n && n->isVisible()) {
        // The mouse is given back and any drag ended before the base class closes the drop-down,
        // so no button release is left pending.
        if (QWidget::mouseGrabber() == n)
            n->releaseMouse();
        n->CancelTracking();
    }
    TCustomzbBarCombo::CloseUp();
}

void TzbBarDateCombo::DoClick()
{
    TCustomzbBarCombo::DoClick();
    // The dialog is the default action: an OnClick handler replaces it, and a read-only item does
    // not open it.
    if (OnClick || ReadOnly())
        return;
    QDialog forme;
    zbBarPrepareDialog(forme, 39452);
    auto* edit = new QLineEdit(&forme);
    auto* nav = new TzbBarDateNavigator(this, false, &forme);
    nav->setFont(forme.font());
    nav->SetDialog(&forme);
    nav->show();
    m_dialog = &forme;
    m_dialogEdit = edit;
    m_dialogNavigator = nav;
    // The box and the calendar follow each other. A half-typed date leaves the calendar as it is,
    // while an emptied box clears its selection. Writing back the same text ends the exchange, as
    // QLineEdit signals real changes only.
    QObject::connect(edit, &QLineEdit::textChanged, nav, [edit, nav] {
        const int d = zbBarTextToDate(edit->text().toStdString());
        if (d != zbBarNullDate || edit->text().isEmpty())
            nav->SelectDate(d);
    });
    nav->OnDateChosen = [edit](TzbBarCustomCalendar* c) {
        edit->setText(QString::fromStdString(zbBarDateToText(c->FirstSelectedDate())));
    };
    const auto [ok, annuler] = zbBarDialogOKCancel(forme);
    QPushButton* boutons[2] = {nullptr, nullptr};
    const bool montrer[2] = {m_showToday, m_showClear};
    const std::string textes[2] = {zbBarTodayText(), zbBarClearText()};
    for (int i = 0; i < 2; ++i) {
        if (!montrer[i])
            continue;
        boutons[i] = new QPushButton(QString::fromStdString(textes[i]), &forme);
        boutons[i]->setProperty("Tag", i + 1);
        // Selecting a date from code does not go through OnDateChosen in the base calendar, so the
        // button writes the text itself.
        QObject::connect(boutons[i], &QPushButton::clicked, nav, [nav, edit, i] {
            nav->SelectDate(i == 0 ? TzbBarCustomCalendar::Today() : zbBarNullDate);
            edit->setText(QString::fromStdString(zbBarDateToText(nav->FirstSelectedDate())));
        });
    }
    const auto& m = nav->M();
    // The layout is derived from the navigator's metrics, so it grows with the font. A todayWidth
    // of 60 and a buttonHeight of 24 give buttons of 90 by 28 and gaps of 6.
    const int bw = m.todayWidth * 3 / 2;
    const int bh = m.buttonHeight * 7 / 6;
    const int g = m.buttonHeight / 4;
    const int he = edit->sizeHint().height();
    const int lc = nav->width() + 3 * g + bw;
    const int hc = he + nav->height() + 3 * g;
    edit->setGeometry(g, g, nav->width(), he);
    nav->move(g, g + he + g);
    const int xb = g + nav->width() + g;
    ok->setGeometry(xb, g, bw, bh);
    annuler->setGeometry(xb, g + bh + g, bw, bh);
    // Today and clear are placed up from the bottom edge: with a height of 200, buttons of 28 and
    // gaps of 6, today is at 132 and clear at 166. Today keeps its place when clear is not shown.
    if (boutons[0])
        boutons[0]->setGeometry(xb, hc - 2 * (g + bh), bw, bh);
    if (boutons[1])
        boutons[1]->setGeometry(xb, hc - g - bh, bw, bh);
    forme.setFixedSize(lc, hc);
    // Filled after the connection is made, so a date put in the box is selected in the calendar
    // too.
    edit->setText(QString::fromStdString(zbBarDateToText(Date())));
    const int resultat = zbBarRunDialog(forme);
    const std::string texte = edit->text().toStdString();
    // The dialog is a local object, so the pointer to it must not outlive this call.
    m_dialog = nullptr;
    // Cancelling keeps the old date; accepting text that is no date sets zbBarNullDate.
    if (resultat == QDialog::Accepted)
        SetDate(zbBarTextToDate(texte));
}

// ---- TzbBarDateComboControl ----

bool TzbBarDateComboControl::WndKeyDown(QKeyEvent* e)
{
    const QString t = e->text();
    // Both keys are consumed even when the text holds no date, so the signs are not typed into the
    // box. Dates are whole-day numbers, so "+" on 31 January gives 1 February.
    if (t == QLatin1String("+") || t == QLatin1String("-")) {
        if (TzbBarEditWindow* ed = EditWindow()) {
            const int d = zbBarTextToDate(ed->text().toStdString());
            if (d != zbBarNullDate)
                ed->setText(QString::fromStdString(zbBarDateToText(d + (t == QLatin1String("+") ? 1 : -1))));
        }
        return true;
    }
    return TCustomzbBarComboControl::WndKeyDown(e);
}

} // namespace toolbar
