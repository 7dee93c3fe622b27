// The customizing form's window: opening and closing with the manager's mode,
// the input of the frames held back while it is open, the refresh entry points.
#include "toolbar/zbBarCustForm.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarNameEd.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {

// Holds back the mouse and keys aimed at the frames while the form is open, except
// on their bar windows and dock sites, and follows the frame's window shown or hidden.
class TFiltreFrames : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

struct Etat {
    QPointer<TzbBarCustomizingForm> form;
    // The frames' windows that take no input while the form is open.
    std::vector<QPointer<QWidget>> frames;
    std::unique_ptr<TFiltreFrames> filter;
    // Set while the form is being destroyed, so that leaving the mode does not free it twice.
    bool closing = false;
    // The frame's active look before the form opened: the form shares the activation with
    // the frame only while it is open.
    bool frameActive = true;
    TzbBarCommandDrag drag;
};

Etat& E()
{
    static Etat e;
    return e;
}

// The frame whose window holds the widget; the customizing form and the dialogs
// owned by a frame are windows of their own and keep their input.
QWidget* FrameOf(QWidget* w)
{
    QWidget* fenetre = w->window();
    for (const QPointer<QWidget>& f : E().frames)
        if (f && fenetre == f)
            return f;
    return nullptr;
}

// Bar windows and dock sites keep their input: they take the drops.
bool InBarOrDock(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (dynamic_cast<TCustomzbBarWindow*>(p) || dynamic_cast<TzbDockControl*>(p))
            return true;
    return false;
}

// The frame and the form share the activation: while it is on one of them (or on a window
// of the framework's own, or on a message box over them), the frame keeps its active look
// for what it paints itself (its floating bars' captions) and keeps its floating bars; when
// the activation leaves both, the frame takes the inactive look, as when it loses it itself.
void SuivreActivation()
{
    TzbBarCustomizingForm* forme = E().form;
    TzbBarManager* m = forme ? forme->BarManager() : nullptr;
    TCustomForm* cadre = m ? m->MainForm() : nullptr;
    if (!cadre || !cadre->Window())
        return;
    QWidget* actif = QApplication::activeWindow();
    const bool paire = actif
                       && (actif == cadre->Window()->window() || zbBarIsInCustomizingForm(actif)
                           || dynamic_cast<TCustomzbBarWindow*>(actif) || zbBarInDropDownWindow(actif)
                           || actif == QApplication::activeModalWidget());
    cadre->SetActive(paire);
    zbBarShowToolbars(m, paire, false, actif);
}

bool TFiltreFrames::eventFilter(QObject* watched, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !E().form)
        return false;
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        if (w->isWindow() && E().form->BarManager() && E().form->BarManager()->MainForm()
            && E().form->BarManager()->MainForm()->Window() == w)
            E().form->UpdateVisibility();
        return false;
    case QEvent::Close:
        if (w->isWindow() && FrameOf(w) == w)
            zbBarEndCustomizingForClose();
        return false;
    case QEvent::ActivationChange:
        // Whichever window gains or loses it (the frame, the form, a box over them).
        if (w->isWindow())
            SuivreActivation();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (FrameOf(w) && !InBarOrDock(w)) {
            zbBarRaise(E().form);
            E().form->activateWindow();
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
        return FrameOf(w) && !InBarOrDock(w);
    default:
        return false;
    }
}

void Nettoyer()
{
    E().frames.clear();
    if (E().filter) {
        qApp->removeEventFilter(E().filter.get());
        E().filter.reset();
    }
}

} // namespace

// ---- Opening and closing ----

bool zbBarCustomizing(TzbBarManager* manager, bool show)
{
    Etat& e = E();
    if (show) {
        if (e.form)
            return true;
        if (!manager || !manager->MainForm() || !manager->MainForm()->Window()
            || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        if (manager->OnShowCustomizingForm)
            manager->OnShowCustomizingForm(manager);
        e.frameActive = manager->MainForm()->Active();
        for (int i = 0; i < zbBarManagerList().Count(); ++i) {
            TzbBarManager* m = zbBarManagerList().BarManagers(i);
            QWidget* w = m && m->MainForm() ? m->MainForm()->Window() : nullptr;
            if (w && w->isEnabled())
                e.frames.emplace_back(w);
        }
        e.filter = std::make_unique<TFiltreFrames>();
        qApp->installEventFilter(e.filter.get());
        try {
            e.form = new TzbBarCustomizingForm(manager);
        } catch (...) {
            // All or nothing: the frames take input again and the mode is left.
            Nettoyer();
            return false;
        }
        e.form->show();
        e.form->UpdateVisibility();
        return true;
    }
    if (e.closing) {
        if (manager && manager->OnHideCustomizingForm)
            manager->OnHideCustomizingForm(manager);
        return true;
    }
    if (!e.form)
        return true;
    Nettoyer();
    if (manager && manager->MainForm())
        manager->MainForm()->SetActive(e.frameActive);
    TzbBarCustomizingForm* f = e.form;
    e.form = nullptr;
    f->DetachManager();
    f->hide();
    // The form may be closing from one of its own handlers: it goes once they are over.
    f->deleteLater();
    if (manager && manager->OnHideCustomizingForm)
        manager->OnHideCustomizingForm(manager);
    return true;
}

TzbBarCustomizingForm* zbBarCustomizingForm()
{
    return E().form;
}

bool zbBarIsInCustomizingForm(const QWidget* w)
{
    QWidget* f = E().form;
    return f && w && (w == f || HasAsParent(w, f));
}

void zbBarEndCustomizingForClose()
{
    TzbBarCustomizingForm* f = E().form;
    if (!f)
        return;
    // A name dialog or a confirmation still open ends as Cancel.
    for (int i = 0; i < 8; ++i) {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal || modal == f)
            break;
        modal->reject();
    }
    if (TzbBarManager* m = f->BarManager())
        m->Customizing(false);
    else
        zbBarCustomizing(nullptr, false);
}

void zbBarSetCommandDrag(TzbBarCommandDrag drag)
{
    E().drag = std::move(drag);
}

// ---- Refresh entry points ----

void UpdateCustomizingBars(TzbBar* bar)
{
    if (TzbBarCustomizingForm* f = E().form)
        f->UpdateBarRow(bar);
}

void UpdateBarManagerOptions()
{
    if (TzbBarCustomizingForm* f = E().form)
        f->UpdateOptions();
}

void UpdateHelpButton()
{
    if (TzbBarCustomizingForm* f = E().form)
        f->UpdateHelpButton();
}

void HostBarManagerStyleChanged()
{
    if (TzbBarCustomizingForm* f = E().form) {
        f->UpdateCommands();
        f->UpdateOptions();
        f->BarManagerStyleChanged();
    }
}

void UpdateCustomizingBarItems()
{
    if (TzbBarCustomizingForm* f = E().form)
        f->UpdateCommands();
}

void FullUpdateCustomizingBarItems()
{
    if (TzbBarCustomizingForm* f = E().form)
        f->FullUpdateCommands();
}

// ---- The form ----

TzbBarCustomizingForm::TzbBarCustomizingForm(TzbBarManager* manager)
    : QDialog(manager->MainForm()->Window(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_manager(manager)
{
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("zbBarCustomizingForm"));
    // The manager's face at the dialogs' size: the bars' font may be scaled or
    // set by hand, the form's text keeps the size of the desktop's dialogs.
    QFont police = QApplication::font();
    police.setFamily(manager->Font().family());
    setFont(police);
    setWindowTitle(QString::fromStdString(zbBarLoadStr(39228)));
    // The form's 366 pixels were measured for an 8-point font: the longest option
    // (indented 36 pixels on the options page) widens it where the font needs more.
    const QFontMetrics fm(police);
    const int largeurForme = std::max(
        366, 36 + fm.horizontalAdvance(QString::fromStdString(zbBarLoadStr(39347))) + 24 + 12 + 12);
    setFixedSize(largeurForme, 310);

    m_pages = new QTabWidget(this);
    m_pages->setGeometry(6, 8, largeurForme - 12, 310 - 8 - 36);
    auto* barres = new QWidget;
    auto* commandes = new QWidget;
    auto* options = new QWidget;
    auto* general = new QWidget;
    m_pages->addTab(barres, QString::fromStdString(zbBarLoadStr(39219)));
    m_pages->addTab(commandes, QString::fromStdString(zbBarLoadStr(39220)));
    m_pages->addTab(options, QString::fromStdString(zbBarLoadStr(39221)));
    m_pages->addTab(general, QStringLiteral("Général"));

    // Bottom panel: Help at the left, Close right-aligned and as wide as its caption needs.
    const int basPanneau = 310 - 36;
    m_help = new QPushButton(this);
    m_help->setGeometry(6, basPanneau + 8, 24, 23);
    m_help->setAutoDefault(false);
    connect(m_help, &QPushButton::clicked, this, [this] {
        if (!m_manager)
            return;
        if (m_manager->OnHelpButtonClick)
            m_manager->OnHelpButtonClick(m_manager);
        if (m_manager && m_manager->HelpContext())
            zbBarShowHelp(m_manager, m_manager->HelpContext());
    });
    m_close = new QPushButton(this);
    const QString fermer = QString::fromStdString(zbBarLoadStr(39227));
    m_close->setText(fermer);
    const int largeur = fm.horizontalAdvance(QString::fromStdString(GetTextOf(fermer.toStdString()))) + 49;
    m_close->setGeometry(largeurForme - 6 - largeur, basPanneau + 8, largeur, 23);
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    UpdateHelpButton();

    BuildBarsPage(barres);
    BuildCommandsPage(commandes);
    BuildOptionsPage(options);
    BuildGeneralPage(general);
    FillBars();
    FillCategories();
    BarManagerStyleChanged();
    UpdateOptions();
    m_pages->setCurrentIndex(0);

    // Centred on the screen of the frame.
    const QRect zone = GetWorkArea(manager->MainForm()->Window()->geometry().center());
    move(zone.center() - QPoint(width() / 2, height() / 2));
}

TzbBarCustomizingForm::~TzbBarCustomizingForm()
{
    // Destroyed with its frame's window rather than closed: the manager still leaves the mode.
    if (E().form == this) {
        E().form = nullptr;
        Nettoyer();
        if (m_manager && m_manager->IsCustomizing()) {
            // Leaving the mode must not free the form a second time.
            E().closing = true;
            m_manager->Customizing(false);
            E().closing = false;
        }
    }
}

void TzbBarCustomizingForm::ConnectRowClick(QListWidget* list, std::function<void()> click)
{
    // The form refills and reselects its lists itself: only the user's moves are clicks.
    connect(list, &QListWidget::currentRowChanged, this, [this, click = std::move(click)] {
        if (!m_updating)
            click();
    });
}

void TzbBarCustomizingForm::done(int r)
{
    QDialog::done(r);
    if (E().form != this)
        return;
    if (m_manager)
        m_manager->Customizing(false);
    else
        zbBarCustomizing(nullptr, false);
}

void TzbBarCustomizingForm::closeEvent(QCloseEvent* e)
{
    e->accept();
    done(QDialog::Rejected);
}

void TzbBarCustomizingForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || E().form != this)
        return;
    if (isActiveWindow() && !zbBarCustomizingPopup() && m_pages->currentIndex() == 0)
        BarsListBoxClick();
}

void TzbBarCustomizingForm::UpdateHelpButton()
{
    if (!m_manager)
        return;
    const TzbBitmap& glyphe = m_manager->HelpButtonGlyph();
    if (glyphe.Empty()) {
        m_help->setIcon(QIcon());
        m_help->setText(QStringLiteral("?"));
    } else {
        // A bitmap button's glyph is transparent where it has its bottom-left colour.
        const QImage& image = glyphe.Image();
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1), Qt::MaskInColor)));
        m_help->setText(QString());
        m_help->setIcon(QIcon(pixmap));
        m_help->setIconSize(image.size());
    }
    m_help->setVisible(m_manager->ShowHelpButton());
}

void TzbBarCustomizingForm::UpdateVisibility()
{
    QWidget* frame = m_manager && m_manager->MainForm() ? m_manager->MainForm()->Window() : nullptr;
    if (!frame)
        return;
    const bool montrer = frame->isVisible() && !frame->isMinimized();
    if (montrer != isVisible())
        setVisible(montrer);
}

// ---- Commands page refreshes ----

void TzbBarCustomizingForm::UpdateCommands()
{
    m_commands->viewport()->update();
    if (m_updating)
        CommandClick();
}

void TzbBarCustomizingForm::FullUpdateCommands()
{
    const bool avant = m_updating;
    m_updating = true;
    const int ligne = m_commands->currentRow();
    CategoryClick();
    if (ligne >= 0 && m_commands->count() > 0)
        m_commands->setCurrentRow(std::min(ligne, m_commands->count() - 1));
    CommandClick();
    m_updating = avant;
}

void TzbBarCustomizingForm::BarManagerStyleChanged()
{
    m_commands->StyleChanged();
}

void zbBarStartCommandDrag(TzbBarManager* manager, TzbBarItem* item)
{
    if (!manager || !item)
        return;
    if (E().drag)
        E().drag(manager, item);
    else
        manager->DragAndDrop(item, nullptr);
}

} // namespace toolbar
