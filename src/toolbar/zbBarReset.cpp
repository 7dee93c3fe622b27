// The resets: back to the layout the program itself describes (the frame's
// builder), for one bar or for the usage data of every menu.
#include <set>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Keeps the flag's former value and puts it back on scope exit, so nested use and early returns
// leave it as they found it.
struct DrapeauLecture {
    DrapeauLecture() : avant(zbBarReadingResource()) { zbBarSetReadingResource(true); }
    ~DrapeauLecture() { zbBarSetReadingResource(avant); }
    bool avant;
};

struct DrapeauReinit {
    explicit DrapeauReinit(TCustomForm* form) : avant(zbBarResettingForm()) { zbBarSetResettingForm(form); }
    ~DrapeauReinit() { zbBarSetResettingForm(avant); }
    TCustomForm* avant;
};

// Restores the earlier lock state rather than false: inside a caller that already holds the lock,
// the manager stays locked afterwards.
struct VerrouManager {
    VerrouManager(TzbBarManager& m) : m(m), avant(m.LockUpdate()) { m.SetLockUpdate(true); }
    ~VerrouManager() { m.SetLockUpdate(avant); }
    TzbBarManager& m;
    bool avant;
};

struct VerrouBarre {
    VerrouBarre(TzbBar& b) : b(b), avant(b.LockUpdate()) { b.SetLockUpdate(true); }
    ~VerrouBarre() { b.SetLockUpdate(avant); }
    TzbBar& b;
    bool avant;
};

// The copy's manager of the same name, or nullptr.
TzbBarManager* Copie(const TzbBarManager& m, TCustomForm* temp)
{
    // Accepts the form's manager only under the same name. A null form also ends as nullptr, which
    // is how callers learn that there is no design to go back to.
    TzbBarManager* c = temp ? GetBarManagerByForm(temp) : nullptr;
    return c && c->Name() == m.Name() ? c : nullptr;
}

// Every sub-item reached from the links takes its designed links back, at every depth.
void ReinitialiserSousMenus(TzbBarItemLinks& liens, TCustomForm& temp, std::set<const TzbBarItem*>& faits)
{
    // Sub-items are matched by name; one without a counterpart in the temporary form keeps its
    // links and is not descended into. The set is filled before the recursion, so a sub-menu
    // linked twice, or reachable from itself, is handled once and the walk ends.
    for (int i = 0; i < liens.Count(); ++i) {
        auto* sub = dynamic_cast<TCustomzbBarSubItem*>(liens.Items(i)->Item());
        if (!sub || !faits.insert(sub).second)
            continue;
        auto* source = dynamic_cast<TCustomzbBarSubItem*>(temp.FindComponent(sub->Name()));
        if (!source)
            continue;
        sub->ItemLinks()->Assign(*source->ItemLinks());
        sub->ItemLinks()->AssignUsageData(*source->ItemLinks());
        ReinitialiserSousMenus(*sub->ItemLinks(), temp, faits);
    }
}

} // namespace

std::unique_ptr<TCustomForm> TzbBarManager::LoadMainFormFromBin() const
{
    if (!m_conception)
        return nullptr;
    auto form = std::make_unique<TCustomForm>(nullptr);
    form->SetName("TempForm");
    {
        // The reading flag covers the build alone and is back to its old value before the copy's
        // manager is looked up.
        DrapeauLecture lecture;
        TzbBarConstructeur::Construire(*form, m_conception, Name());
    }
    if (TzbBarManager* copie = GetBarManagerByForm(form.get())) {
        // The copy is thrown away after use, so neither of its store options stays on.
        copie->SetStoreInIniFile(false);
        copie->SetStoreInRegistry(false);
    }
    return form;
}

void TzbBar::Reset()
{
    TzbBarManager* m = BarManager();
    if (!m)
        return;
    // The temporary form owns the source bar, so it has to live until the last Assign below.
    std::unique_ptr<TCustomForm> temp = m->LoadMainFormFromBin();
    TzbBarManager* copie = Copie(*m, temp.get());
    // Bars are matched by position, not by name. A bar at index 5 when the copy holds 5 bars has
    // no source, and the method returns before the before-reset event, with nothing changed.
    const int index = Index();
    if (!copie || index < 0 || index >= copie->Bars()->Count())
        return;
    TzbBar* source = copie->Bars()->GetItem(index);
    m->DoBarBeforeReset(this);
    std::set<const TzbBarItem*> faits;
    // A full reset assigns the whole bar while it is hidden, then gives back the visibility it
    // had. The other branch replaces links only.
    if (m->UseFullReset()) {
        VerrouManager verrou(*m);
        const bool visible = Visible();
        SetVisible(false);
        {
            DrapeauReinit reinit(m->MainForm());
            Assign(*source);
            ReinitialiserSousMenus(*ItemLinks(), *temp, faits);
        }
        SetVisible(visible);
    } else {
        VerrouBarre verrou(*this);
        DrapeauReinit reinit(m->MainForm());
        ItemLinks()->Assign(*source->ItemLinks());
        ReinitialiserSousMenus(*ItemLinks(), *temp, faits);
    }
    m->DoBarAfterReset(this);
}

void TzbBar::ResetWithConfirmation()
{
    if (zbBarConfirm(zbBarFormatStr(res::ConfirmerReinitialiserBarre, Caption()), true))
        Reset();
}

void TzbBarManager::ResetUsageData()
{
    // Declared first, so it is released last: the temporary form is destroyed while updates are
    // still locked.
    VerrouManager verrou(*this);
    std::unique_ptr<TCustomForm> temp = LoadMainFormFromBin();
    TzbBarManager* copie = Copie(*this, temp.get());
    if (!copie)
        return;
    for (TzbBarItem* item : m_items) {
        auto* sub = dynamic_cast<TCustomzbBarSubItem*>(item);
        if (!sub)
            continue;
        if (auto* source = dynamic_cast<TCustomzbBarSubItem*>(temp->FindComponent(sub->Name())))
            sub->ItemLinks()->AssignUsageData(*source->ItemLinks());
    }
    // Goes up to the smaller count: with 6 bars here and 4 in the copy, the last two keep their
    // usage data.
    for (int i = 0; i < m_bars->Count() && i < copie->Bars()->Count(); ++i)
        m_bars->GetItem(i)->ItemLinks()->AssignUsageData(*copie->Bars()->GetItem(i)->ItemLinks());
}

void TzbBarManager::ResetUsageDataWithConfirmation()
{
    if (zbBarConfirm(zbBarLoadStr(res::ConfirmerReinitialiserUtilisation), false))
        ResetUsageData();
}

} // namespace toolbar
