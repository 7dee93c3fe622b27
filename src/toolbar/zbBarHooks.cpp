#include "toolbar/zbBarHooks.h"

#include <set>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarEditView.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenuLink.h"
#include "toolbar/zbBarQuickCust.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
struct Etat {
    TzbBarEventFilter* filtre = nullptr;
    bool toucheFermante = false;
    uint16_t cleFermante = 0;
    bool altSeul = false;
    bool reentree = false;
    std::set<uint16_t> enfoncees;
    bool gauche = false;
    // A right or middle press closed the menus: its release opens nothing elsewhere.
    Qt::MouseButton relacheAAvaler = Qt::NoButton;
    // The event last seen: an event propagated to parent widgets passes the filter again.
    const QEvent* dernier = nullptr;
    QEvent::Type dernierType = QEvent::None;
    quint64 dernierHorodatage = 0;
    QPointer<QWidget> dernierDestinataire;
};
Etat& E()
{
    static Etat e;
    return e;
}
// True when the event is the one just seen, now passed on to a parent of its first receiver.
bool DejaVu(const QInputEvent* ev, QWidget* destinataire)
{
    Etat& e = E();
    if (e.dernier == ev && e.dernierType == ev->type() && e.dernierHorodatage == ev->timestamp()
        && e.dernierDestinataire && e.dernierDestinataire != destinataire
        && destinataire->isAncestorOf(e.dernierDestinataire))
        return true;
    e.dernier = ev;
    e.dernierType = ev->type();
    e.dernierHorodatage = ev->timestamp();
    e.dernierDestinataire = destinataire;
    return false;
}
TCustomzbBarWindow* FenetreDe(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* b = dynamic_cast<TCustomzbBarWindow*>(w))
            return b;
    return nullptr;
}
// The bar or menu window under a screen point: open menus first (the most recent on top).
TCustomzbBarWindow* FenetreSous(const QPoint& global)
{
    auto menus = TzbBarSubMenuControl::LiveMenus();
    for (auto it = menus.rbegin(); it != menus.rend(); ++it)
        if (BarWindowExists(*it) && (*it)->isVisible() && (*it)->geometry().contains(global))
            return *it;
    return FenetreDe(QApplication::widgetAt(global));
}
// The target is the active window, one of its parent bars, or inside one of them.
bool DansLaChaine(TCustomzbBarWindow* actif, QWidget* cible)
{
    for (QWidget* w = cible; w; w = w->parentWidget()) {
        // An open drop-down belongs to the combo that opened it.
        if (zbBarInDropDownWindow(w))
            return true;
        for (TCustomzbBarWindow* b = actif; b; b = b->ParentWindow())
            if (w == b)
                return true;
    }
    return false;
}
// Any click outside the more-buttons drop-down (and the menus it opened) closes it,
// except on its owner's mark, where the owner's own press handling closes it.
void FermerListeRapide(QWidget* cible, QEvent::Type type, Qt::MouseButton bouton, const QPoint& global)
{
    TzbBarQuickControl* q = zbBarQuickCustomizationBar();
    if (!q || q->Closing() || !cible)
        return;
    TCustomzbBarWindow* w = FenetreDe(cible);
    if (w && BarWindowExists(w) && w->RootWindow() == q)
        return;
    TzbBarControl* proprietaire = q->OwnerBar();
    const bool appuiDroit = type != QEvent::MouseButtonRelease && bouton == Qt::RightButton;
    if (proprietaire && w == proprietaire && !appuiDroit
        && proprietaire->MarkRect().contains(proprietaire->GlobalToClient(global)))
        return;
    q->CloseUp();
}
bool SurControleSelectionne(QWidget* cible, const QPoint& global)
{
    TCustomzbBarWindow* w = FenetreDe(cible);
    if (!w || !BarWindowExists(w) || !w->SelectedControl())
        return false;
    return w->ItemAtPos(w->GlobalToClient(global)) == w->SelectedControl();
}
} // namespace

void zbBarMarkDropDownWindow(QWidget* w)
{
    w->setProperty("zbBarDropDown", true);
}

bool zbBarInDropDownWindow(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property("zbBarDropDown").toBool())
            return w->isVisible();
    return false;
}

// ---- Keys ----

uint16_t zbBarVirtualKey(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<uint16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<uint16_t>('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<uint16_t>(vk::F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_End: return vk::End;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return vk::Menu;
    case Qt::Key_Menu: return vk::Apps;
    default: break;
    }
    if (k > 0x20 && k < 0x7F) {
        uint16_t code = 0;
        TShiftState s;
        if (VkKeyScan(static_cast<char32_t>(k), code, s))
            return code;
    }
    return 0;
}

TShiftState zbBarShiftState(Qt::KeyboardModifiers mods)
{
    TShiftState s;
    if (mods & Qt::ShiftModifier)
        s.Include(ssShift);
    if (mods & Qt::ControlModifier)
        s.Include(ssCtrl);
    if (mods & Qt::AltModifier)
        s.Include(ssAlt);
    return s;
}

namespace {
struct NomTouche {
    uint16_t code;
    const char* nom;
};
const NomTouche kNoms[] = {
    {vk::Back, "RetArr"}, {vk::Tab, "Tab"},      {vk::Escape, "Echap"},  {vk::Return, "Entrée"},
    {vk::Space, "Espace"}, {vk::Prior, "PgPréc"}, {vk::Next, "PgSuiv"},   {vk::End, "Fin"},
    {vk::Home, "Début"},   {vk::Left, "Gauche"},  {vk::Up, "Haut"},       {vk::Right, "Droite"},
    {vk::Down, "Bas"},     {vk::Insert, "Inser"}, {vk::Delete, "Suppr"},
};
} // namespace

std::string ShortCutToText(TShortCut sc)
{
    const uint16_t key = sc & 0xFF;
    std::string nom;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        nom = std::string(1, static_cast<char>(key));
    else if (key >= vk::F1 && key <= vk::F1 + 23)
        nom = "F" + std::to_string(key - vk::F1 + 1);
    else
        for (const auto& n : kNoms)
            if (n.code == key)
                nom = n.nom;
    if (nom.empty())
        return std::string();
    std::string r;
    if (sc & scShift)
        r += "Maj+";
    if (sc & scCtrl)
        r += "Ctrl+";
    if (sc & scAlt)
        r += "Alt+";
    return r + nom;
}

TShortCut TextToShortCut(const std::string& text)
{
    std::string t = text;
    TShortCut mods = 0;
    auto prefixe = [&](const char* p, TShortCut m) {
        std::string s(p);
        if (t.size() > s.size() && zbBarSameText(t.substr(0, s.size()), s)) {
            t = t.substr(s.size());
            mods |= m;
            return true;
        }
        return false;
    };
    for (bool encore = true; encore;)
        encore = prefixe("Maj+", scShift) || prefixe("Shift+", scShift) || prefixe("Ctrl+", scCtrl)
            || prefixe("Alt+", scAlt);
    if (t.size() == 1) {
        char c = t[0];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return static_cast<TShortCut>(mods | static_cast<uint8_t>(c));
    }
    if (t.size() >= 2 && (t[0] == 'F' || t[0] == 'f')) {
        bool chiffres = true;
        for (size_t i = 1; i < t.size(); ++i)
            chiffres = chiffres && t[i] >= '0' && t[i] <= '9';
        if (chiffres) {
            int n = std::stoi(t.substr(1));
            if (n >= 1 && n <= 24)
                return static_cast<TShortCut>(mods | (vk::F1 + n - 1));
        }
    }
    for (const auto& n : kNoms)
        if (zbBarSameText(t, n.nom))
            return static_cast<TShortCut>(mods | n.code);
    return 0;
}

namespace {
TzbBarHelpHandler& Aide()
{
    static TzbBarHelpHandler h;
    return h;
}
int ContexteDe(TzbBarItemControl* c)
{
    return c && c->Item() ? c->Item()->HelpContext() : 0;
}
} // namespace

void zbBarSetHelpHandler(TzbBarHelpHandler handler)
{
    Aide() = std::move(handler);
}

void zbBarShowHelp(TzbBarManager* manager, int helpContext)
{
    if (helpContext && Aide())
        Aide()(manager, helpContext);
}

bool zbBarHelp()
{
    TzbBarManager* m = nullptr;
    int contexte = 0;
    if (TCustomzbBarWindow* actif = ActiveBarWindow()) {
        m = actif->BarManager();
        // Up the chain of open menus, through the controls that opened them.
        for (TCustomzbBarWindow* w = actif; w && !contexte; w = w->ParentWindow()) {
            contexte = ContexteDe(w->SelectedControl());
            if (!contexte)
                if (auto* menu = dynamic_cast<TzbBarSubMenuControl*>(w); menu && menu->OwnerItemWindow())
                    if (auto* o = dynamic_cast<TCustomzbBarWindow*>(menu->OwnerItemWindow()))
                        contexte = ContexteDe(o->SelectedControl());
        }
        actif->HideAll();
    } else if (TCustomzbBarWindow* sous = FenetreSous(QCursor::pos()); sous && BarWindowExists(sous)) {
        m = sous->BarManager();
        contexte = ContexteDe(sous->ItemAtPos(sous->GlobalToClient(QCursor::pos())));
    }
    if (!contexte)
        return false;
    zbBarShowHelp(m, contexte);
    return true;
}

bool zbBarLeftButtonPressed()
{
    return E().gauche;
}

namespace {
// The main form can be reached from another window: enabled, and no modal box open.
bool FicheAccessible(const TzbBarManager* m)
{
    const TCustomForm* f = m->MainForm();
    QWidget* fenetre = f ? f->Window() : nullptr;
    return fenetre && fenetre->isEnabled() && !QApplication::activeModalWidget();
}

// The key event being handled, for the focused widget of another window to claim it.
thread_local QKeyEvent* g_toucheEnCours = nullptr;

// A window without a manager of its own lends the main form's manager its keys,
// except those its focused widget claims (copying the journal's selection with Ctrl+C).
bool RevendiqueeParAutreFiche(TzbBarManager* m, QWidget* target)
{
    if (!g_toucheEnCours || !target)
        return false;
    const TCustomForm* f = m->MainForm();
    QWidget* fenetre = target->window();
    if (!f || f->Window() == fenetre || FenetreDe(target))
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != fenetre)
        return false;
    QKeyEvent question(QEvent::ShortcutOverride, g_toucheEnCours->key(), g_toucheEnCours->modifiers(),
                       g_toucheEnCours->text(), g_toucheEnCours->isAutoRepeat(), g_toucheEnCours->count());
    question.setAccepted(false);
    QApplication::sendEvent(focus, &question);
    if (question.isAccepted())
        return true;
    // A read-only text claims nothing, yet copies its selection and selects all.
    const bool texte = qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)
                       || qobject_cast<QLineEdit*>(focus);
    return texte && (g_toucheEnCours->matches(QKeySequence::Copy) || g_toucheEnCours->matches(QKeySequence::SelectAll));
}
} // namespace

TzbBarManager* zbBarManagerForWidget(QWidget* w)
{
    QWidget* fenetre = w ? w->window() : QApplication::activeWindow();
    // A menu window belongs to its manager's form.
    if (auto* b = FenetreDe(w))
        return b->BarManager();
    TzbBarManager* principal = nullptr;
    const auto& formes = TCustomForm::Forms();
    for (TCustomForm* f : formes) {
        TzbBarManager* m = GetBarManagerByForm(f);
        if (!m)
            continue;
        if (f->Window() && fenetre && (f->Window() == fenetre || f->Window()->window() == fenetre))
            return m;
        if (f == TCustomForm::MainForm())
            principal = m;
    }
    // A modal box blocks the main form: its keys are the box's.
    if (principal && principal->AllowCallFromAnotherForm() && FicheAccessible(principal))
        return principal;
    return nullptr;
}

bool zbBarHandleKey(TzbBarManager* m, uint16_t key, TShiftState shift)
{
    if (!m || key == 0)
        return false;
    const TShortCut sc = ShortCut(key, shift);
    // The focused widget's popup menus come before the bars.
    if (QWidget* f = QApplication::focusWidget())
        if (TzbBarPopupMenuLinks* pl = zbBarPopupMenuLinksFor(f); pl && pl->IsShortCut(f, sc))
            return true;
    TzbBar* menu = m->MainMenuBar();
    if (menu && menu->IsShortCut(sc))
        return true;
    for (int i = 0; i < m->Bars()->Count(); ++i) {
        TzbBar* b = m->Bars()->GetItem(i);
        if (b != menu && b->Visible() && b->IsShortCut(sc))
            return true;
    }
    if (!shift.Contains(ssAlt))
        return false;
    TShiftState sansAlt = shift;
    sansAlt.Exclude(ssAlt);
    TzbBarItemLinks* liens = nullptr;
    TzbBarItemLink* lien = nullptr;
    if (menu && menu->Control()) {
        liens = menu->ItemLinks();
        lien = liens->FindItemWithAccel(key, sansAlt, nullptr);
    }
    for (int i = 0; !lien && i < m->Bars()->Count(); ++i) {
        TzbBar* b = m->Bars()->GetItem(i);
        if (b == menu || !b->Visible() || !b->Control())
            continue;
        liens = b->ItemLinks();
        lien = liens->FindItemWithAccel(key, sansAlt, nullptr);
    }
    if (!lien || !lien->Item() || !lien->Item()->GetEnabled())
        return false;
    TzbBarItemLink* autre = liens->FindItemWithAccel(key, sansAlt, lien);
    const bool plusieurs = autre && autre != lien;
    auto* barre = dynamic_cast<TzbBarControl*>(lien->BarControl());
    TzbBarItemView* v = TCustomzbBarWindow::View(lien->Control());
    if (!barre || !v)
        return true;
    if (!v->IsDestroyOnClick() || plusieurs)
        barre->BarGetFocus(lien->Control());
    if (!plusieurs && BarWindowExists(barre) && barre->ItemExists(v->Self()))
        v->Click(false);
    return true;
}

// ---- The input events' clock ----

namespace {
struct HorlogeSaisie {
    bool connue = false;
    // Our clock less the events' clock, and when (on ours) that gap was last seen.
    int64_t ecart = 0;
    int64_t vu = 0;
};
HorlogeSaisie& HS()
{
    static HorlogeSaisie h;
    return h;
}
} // namespace

void zbBarNoteEventTime(quint64 timestamp)
{
    if (timestamp == 0)
        return;
    HorlogeSaisie& h = HS();
    const int64_t maintenant = zbBarClockMs();
    const int64_t ecart = maintenant - static_cast<int64_t>(timestamp);
    // A gap larger than the one known was an event that waited. The known gap is
    // trusted for a while only (the clocks may drift apart), and a jump of a minute
    // or more is the window system's clock starting again (its 32 bits wrap).
    if (!h.connue || ecart <= h.ecart || maintenant - h.vu > 10000 || ecart - h.ecart > 60000) {
        h.connue = true;
        h.ecart = ecart;
        h.vu = maintenant;
    }
}

int64_t zbBarEventClockNow()
{
    const HorlogeSaisie& h = HS();
    return zbBarClockMs() - (h.connue ? h.ecart : 0);
}

int64_t zbBarEventTime(const QInputEvent& e)
{
    return e.timestamp() ? static_cast<int64_t>(e.timestamp()) : zbBarEventClockNow();
}

// ---- The filter ----

namespace {
bool g_boutonMDIEnfonce = false;
} // namespace

void zbBarSetMDIButtonPressed(bool value)
{
    g_boutonMDIEnfonce = value;
}

bool zbBarMDIButtonPressed()
{
    return g_boutonMDIEnfonce;
}

bool TzbBarEventFilter::KeyboardHook(QWidget* target, uint16_t key, bool release, TShiftState shift)
{
    Etat& e = E();
    if (key == 0)
        return false;
    if (g_boutonMDIEnfonce)
        return true;
    if (e.toucheFermante && key == e.cleFermante && release) {
        e.toucheFermante = false;
        return true;
    }
    if (!release && key == vk::F1 && shift.Empty() && zbBarHelp())
        return true;
    TCustomzbBarWindow* actif = ActiveBarWindow();
    if (actif && BarWindowExists(actif)) {
        if (!actif->IsCustomizing()) {
            if (!release) {
                e.cleFermante = key;
                e.toucheFermante = true;
                QPointer<TCustomzbBarWindow> garde(actif);
                uint16_t k = key;
                actif->WMKeyDown(k, shift);
                if (garde && BarWindowExists(garde) && garde->IsActive())
                    e.toucheFermante = false;
            }
            return true;
        }
        // Esc lets go of the mouse that a customizing press holds (no drag starts then).
        if (key == vk::Escape && !release && (actif->HoldsCapture() || actif->DragDown())) {
            actif->ReleaseCapture();
            return true;
        }
        return false;
    }
    if (QWidget::mouseGrabber())
        return false;
    // The context-menu keys open the focused widget's linked popup menu at its caret.
    if ((key == vk::Apps && release) || (key == vk::F10 && !release && shift == TShiftState{ssShift})) {
        QWidget* f = QApplication::focusWidget();
        if (!f)
            f = target;
        if (TzbBarPopupMenuLinks* pl = zbBarPopupMenuLinksFor(f); pl && pl->DoAction(f, f, QPoint(-1, -1)))
            return true;
    }
    TzbBarManager* m = zbBarManagerForWidget(target);
    TzbBarManagerState* st = zbBarState(m);
    if (!m || m->IsCustomizing() || (st && st->focusedBarControl))
        return false;
    if (!release) {
        if (key == vk::Menu) {
            e.altSeul = true;
            return false;
        }
        e.altSeul = false;
        if (RevendiqueeParAutreFiche(m, target))
            return false;
        return zbBarHandleKey(m, key, shift);
    }
    TzbBar* menu = m->MainMenuBar();
    auto* fenetreMenu = menu ? dynamic_cast<TzbBarControl*>(menu->Control()) : nullptr;
    if (fenetreMenu) {
        bool autreTouche = false;
        for (uint16_t k : e.enfoncees)
            if (k != key)
                autreTouche = true;
        if ((key == vk::Menu && e.altSeul && !autreTouche)
            || (m->UseF10ForMenu() && key == vk::F10 && shift.Empty())) {
            e.altSeul = false;
            fenetreMenu->BarGetFocus(nullptr);
            return true;
        }
    }
    e.altSeul = false;
    return false;
}

void TzbBarEventFilter::MarkAltPressed()
{
    Etat& e = E();
    e.altSeul = true;
    e.enfoncees.clear();
}

bool TzbBarEventFilter::MouseHook(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& global)
{
    Etat& e = E();
    if (type == QEvent::MouseButtonRelease && button != Qt::LeftButton && button == e.relacheAAvaler) {
        e.relacheAAvaler = Qt::NoButton;
        return true;
    }
    if (!e.reentree && !ActiveBarControl() && type == QEvent::MouseButtonRelease && button == Qt::RightButton
        && target) {
        if (TzbBarPopupMenuLinks* pl = zbBarPopupMenuLinksFor(target); pl && pl->DoAction(target, target, global))
            return true;
    }
    if (e.reentree || !ActiveBarControl()) {
        FermerListeRapide(target, type, button, global);
        return false;
    }
    e.reentree = true;
    bool avale = false;
    const bool relache = type == QEvent::MouseButtonRelease;
    TCustomzbBarWindow* actif = ActiveBarWindow();
    if (actif && relache && (button == Qt::RightButton || button == Qt::MiddleButton)) {
        if (!SurControleSelectionne(target, global) && !DansLaChaine(actif, target)) {
            e.reentree = false;
            return true;
        }
    }
    for (int garde = 0; garde < 32; ++garde) {
        actif = ActiveBarWindow();
        if (!actif || !BarWindowExists(actif))
            break;
        bool compte = !relache;
        if (relache && button == Qt::LeftButton)
            compte = !SurControleSelectionne(target, global) && !actif->IsCustomizing()
                && (actif->IsToolbar() || actif->ParentWindow());
        if (!compte || DansLaChaine(actif, target))
            break;
        if (type == QEvent::MouseButtonPress && button != Qt::LeftButton)
            e.relacheAAvaler = button;
        actif->HideAll();
        if (ActiveBarWindow() == actif)
            break;
    }
    if (target && !target->isVisible())
        avale = true;
    e.reentree = false;
    if (!avale)
        FermerListeRapide(target, type, button, global);
    return avale;
}

bool TzbBarEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    Etat& e = E();
    // (Not the moves: a platform may make some itself, on another clock, when the
    // cursor is set.)
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        zbBarNoteEventTime(static_cast<QInputEvent*>(event)->timestamp());
        break;
    default:
        break;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (!watched->isWidgetType())
            return false;
        auto* k = static_cast<QKeyEvent*>(event);
        if (DejaVu(k, static_cast<QWidget*>(watched)))
            return false;
        const bool relache = event->type() == QEvent::KeyRelease;
        const uint16_t cle = zbBarVirtualKey(k->key());
        if (relache && k->isAutoRepeat())
            return false;
        if (relache)
            e.enfoncees.erase(cle);
        else
            e.enfoncees.insert(cle);
        // In edit mode the in-bar edit takes the keys, except the system keys
        // (with Alt, and F10), which it passes to the keyboard hook itself.
        auto* cible = static_cast<QWidget*>(watched);
        const bool systeme = (k->modifiers() & Qt::AltModifier) || cle == vk::Menu || cle == vk::F10;
        if (auto* ed = dynamic_cast<TzbBarEditWindow*>(cible); ed && ed->Control() && ed->Control()->Focused())
            return systeme && ed->Control()->WndSysKey(k, relache);
        // An edit in a menu window, which never becomes active, receives its keys from here.
        // (The keys a combo passes on to its open list are the list's.)
        if (TzbBarWinControl* ec = zbBarEditingControl(ActiveBarWindow());
            ec && ec->EditWindow() && !zbBarInDropDownWindow(cible)) {
            if (systeme) {
                ec->WndSysKey(k, relache);
                return true;
            }
            QKeyEvent copie(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
            QApplication::sendEvent(ec->EditWindow(), &copie);
            return true;
        }
        // The keys of an open drop-down (passed on by its combo) are its own.
        if (zbBarInDropDownWindow(cible))
            return false;
        QKeyEvent* avant = g_toucheEnCours;
        g_toucheEnCours = k;
        const bool avalee = KeyboardHook(static_cast<QWidget*>(watched), cle, relache, zbBarShiftState(k->modifiers()));
        g_toucheEnCours = avant;
        return avalee;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        if (!watched->isWidgetType())
            return false;
        auto* m = static_cast<QMouseEvent*>(event);
        if (DejaVu(m, static_cast<QWidget*>(watched)))
            return false;
        if (m->button() == Qt::LeftButton)
            e.gauche = event->type() != QEvent::MouseButtonRelease;
        auto* cible = static_cast<QWidget*>(watched);
        const QPoint global = m->globalPosition().toPoint();
        // Without a capture the release belongs to the bar window under the mouse
        // (the button was pressed on a menu bar entry and released in its menu).
        if (event->type() == QEvent::MouseButtonRelease && ActiveBarControl()) {
            TCustomzbBarWindow* b = FenetreDe(cible);
            if (b && !b->HoldsCapture()) {
                TCustomzbBarWindow* sous = FenetreSous(global);
                if (sous && sous != b) {
                    if (MouseHook(sous, event->type(), m->button(), global))
                        return true;
                    QMouseEvent copie(event->type(), sous->mapFromGlobal(global), global, m->button(), m->buttons(),
                                      m->modifiers());
                    QApplication::sendEvent(sous, &copie);
                    return true;
                }
            }
        }
        return MouseHook(cible, event->type(), m->button(), global);
    }
    case QEvent::MouseMove: {
        if (!ActiveBarControl() || !watched->isWidgetType())
            return false;
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->buttons() == Qt::NoButton)
            return false;
        TCustomzbBarWindow* b = FenetreDe(static_cast<QWidget*>(watched));
        if (!b || b->HoldsCapture())
            return false;
        const QPoint global = m->globalPosition().toPoint();
        TCustomzbBarWindow* sous = FenetreSous(global);
        if (!sous || sous == b)
            return false;
        QMouseEvent copie(QEvent::MouseMove, sous->mapFromGlobal(global), global, Qt::NoButton, m->buttons(),
                          m->modifiers());
        QApplication::sendEvent(sous, &copie);
        return true;
    }
    case QEvent::ContextMenu: {
        // A widget with a linked popup menu gets its context-menu event from the
        // framework only (on the release of the button or of the key).
        if (!watched->isWidgetType() || zbBarSendingContextMenu())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        TzbBarPopupMenuLinks* pl = zbBarPopupMenuLinksFor(w);
        return pl && pl->HasControl(w);
    }
    case QEvent::ApplicationPaletteChange:
        // New system colours: the flat style's colours follow, and every bar repaints.
        for (int i = 0; i < zbBarManagerList().Count(); ++i) {
            TzbBarManager* m = zbBarManagerList().BarManagers(i);
            m->CreateFlatToolbarsBrushes();
            for (int k = 0; k < m->Bars()->Count(); ++k)
                if (TCustomzbBarControl* w = m->Bars()->GetItem(k)->Control())
                    w->RepaintBar();
        }
        return false;
    case QEvent::ApplicationFontChange:
        // The desktop's font changed: managers on the system font follow it. Every
        // widget hears of the change too; the application's own notice is the one.
        if (watched == QCoreApplication::instance())
            for (int i = 0; i < zbBarManagerList().Count(); ++i)
                zbBarManagerList().BarManagers(i)->SystemFontChanged();
        return false;
    case QEvent::ApplicationDeactivate:
        if (TCustomzbBarWindow* a = ActiveBarWindow())
            a->HideAll();
        // Keys and buttons held now are released in another program: their
        // releases never come here, so nothing may wait for them.
        e.enfoncees.clear();
        e.toucheFermante = false;
        e.altSeul = false;
        e.gauche = false;
        e.relacheAAvaler = Qt::NoButton;
        return false;
    default:
        return false;
    }
}

void zbBarInstallHooks()
{
    Etat& e = E();
    if (e.filtre || !QCoreApplication::instance())
        return;
    e.filtre = new TzbBarEventFilter;
    QCoreApplication::instance()->installEventFilter(e.filtre);
}

void zbBarRemoveHooks()
{
    Etat& e = E();
    if (!e.filtre)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(e.filtre);
    delete e.filtre;
    e.filtre = nullptr;
    e.toucheFermante = false;
    e.altSeul = false;
    e.enfoncees.clear();
    e.gauche = false;
}

bool zbBarHooksInstalled()
{
    return E().filtre != nullptr;
}

TzbBarEventFilter* zbBarEventFilter()
{
    return E().filtre;
}

} // namespace toolbar
