// The layout file: the user's bars, links and options in INI sections named after
// the form and its manager, so that one file can hold several managers.
#include <algorithm>
#include <set>
#include <string>

#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarUnit.h"

#include <filesystem>
#include "toolbar/zbBarSubItem.h"

namespace toolbar {

namespace {

using platform::TMemIniFile;

// With a form named Form1 and a manager named Bars, the prefix is "Form1.Bars."; without a main
// form it is ".Bars.". The closing dot keeps a manager named Bars from also matching the sections
// of one named Bars2.
std::string Prefixe(const TzbBarManager& m)
{
    std::string forme = m.MainForm() ? m.MainForm()->Name() : std::string();
    return forme + "." + m.Name() + ".";
}

// The component path of a dock site: its name after the names of its owners, as
// long as they have one.
std::string GetComponentPath(const TComponent* c)
{
    // No dock site gives an empty path. The climb stops at the first owner without a name, so
    // names further up do not appear. A site Top owned by Form1, whose own owner has no name,
    // gives "Form1.Top".
    if (!c)
        return {};
    std::string chemin = c->Name();
    for (const TComponent* o = c->Owner(); o && !o->Name().empty(); o = o->Owner())
        chemin = o->Name() + "." + chemin;
    return chemin;
}

// Compares with case. Saving and erasing use it to pick out the manager's own sections.
bool CommencePar(const std::string& texte, const std::string& debut)
{
    return texte.size() >= debut.size() && std::equal(debut.begin(), debut.end(), texte.begin());
}

// Compares without regard to case. NumerosDeSections uses it to find numbered sections.
bool CommenceParSansCasse(const std::string& texte, const std::string& debut)
{
    return texte.size() >= debut.size() && zbBarSameText(std::string_view(texte).substr(0, debut.size()), debut);
}

// The numbers N of the sections named debut + N (digits only) that the file holds,
// in increasing order. Reading walks these instead of every number up to a count,
// so a huge count in a damaged file costs nothing.
std::vector<int> NumerosDeSections(const TMemIniFile& ini, const std::string& debut, int limite)
{
    platform::TStringList sections;
    ini.ReadSections(sections);
    // The set gives the increasing order and merges spellings of one number: Bar1 and Bar01 both
    // yield 1, and callers then build the name again from the number, as Bar1.
    std::set<int> numeros;
    for (const std::string& s : sections.Lignes()) {
        // At most nine digits are taken, so the largest value is 999999999, which fits an int, and
        // std::stoi below cannot overflow. A name with nothing after the prefix is passed over as
        // well.
        if (!CommenceParSansCasse(s, debut) || s.size() == debut.size() || s.size() - debut.size() > 9)
            continue;
        std::string reste = s.substr(debut.size());
        // The digits test also drops deeper sections. When looking for bars, "Bar0.ItemLink3"
        // leaves "0.ItemLink3" after the prefix and is refused, so a bar's links are not taken for
        // bars.
        if (!std::all_of(reste.begin(), reste.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        int n = std::stoi(reste);
        if (n < limite)
            numeros.insert(n);
    }
    return {numeros.begin(), numeros.end()};
}

// Turns a number from the file into an enumeration value only within 0 to maxi; anything else
// gives the default. With maxi 3, a stored 7 or -1 yields defaut, so no value outside the
// enumeration reaches a setter.
template <class E>
E Enum(int valeur, int maxi, E defaut)
{
    return valeur >= 0 && valeur <= maxi ? static_cast<E>(valeur) : defaut;
}

// Writes the links of one bar or submenu under section s, one subsection per link, in the form
// LireLiens reads back. Visible is written only for bars, and the usage figures only when the
// style and the collection both allow recent items.
void EcrireLiens(TMemIniFile& ini, const std::string& s, TzbBarItemLinks& liens, bool barre,
                 TzbBarManagerStyle style)
{
    // The count covers every link, including those skipped below, because reading uses it as the
    // upper limit of the link numbers. Three links whose middle one has no named item give a count
    // of 3 with ItemLink0 and ItemLink2.
    ini.WriteInteger(s, "ItemLinkCount", liens.Count());
    const bool recents = style != bmsStandard && liens.CanUseRecentItems();
    for (int m = 0; m < liens.Count(); ++m) {
        TzbBarItemLink* l = liens.Items(m);
        // Links find their item again by name alone, so one whose item has no name could not be
        // restored and is left out.
        if (!l->Item() || l->Item()->Name().empty())
            continue;
        const std::string ls = s + ".ItemLink" + std::to_string(m);
        ini.WriteString(ls, "ItemName", l->Item()->Name());
        ini.WriteBool(ls, "BeginGroup", l->BeginGroup());
        // Each bit says which of the user's changes apply: 1 for the caption, 4 for the paint
        // style, 8 for the width. Only the values whose bit is set are written. A mask of 9, for
        // instance, stores a caption and a width.
        const uint8_t ud = l->UserDefine().Octet();
        ini.WriteInteger(ls, "UserDefine", ud);
        if (ud & 1)
            ini.WriteString(ls, "UserCaption", l->UserCaption());
        if (ud & 4)
            ini.WriteInteger(ls, "UserPaintStyle", l->UserPaintStyle());
        if (ud & 8)
            ini.WriteInteger(ls, "UserWidth", l->UserWidth());
        if (barre)
            ini.WriteBool(ls, "Visible", l->Visible());
        if (recents) {
            ini.WriteInteger(ls, "UseCount", l->UseCount());
            ini.WriteInteger(ls, "RecentIndex", l->RecentIndex());
        }
    }
}

} // namespace

// Removes this manager's sections and keeps those of others sharing the file. An empty name or an
// absent file counts as success, since nothing is left to erase; a standard exception while
// reading or writing gives false.
bool TzbBarManager::EraseFromIniFile(const std::string& fileName)
{
    std::error_code ec;
    if (fileName.empty() || !std::filesystem::exists(fileName, ec))
        return true;
    try {
        TMemIniFile ini(fileName);
        const std::string p = Prefixe(*this);
        platform::TStringList sections;
        ini.ReadSections(sections);
        bool reste = false;
        for (const std::string& s : sections.Lignes()) {
            if (CommencePar(s, p))
                ini.EraseSection(s);
            else
                reste = true;
        }
        // When no foreign section remains, the file itself goes. remove also returns false when
        // the file has already vanished, so the second test turns that case into success.
        if (!reste)
            return std::filesystem::remove(fileName, ec) || !std::filesystem::exists(fileName, ec);
        ini.UpdateFile();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Replaces this manager's whole part of the file: old sections out, then options, bars with their
// links, and named submenus with theirs. An empty file name does nothing.
void TzbBarManager::SaveToIniFile(const std::string& fileName)
{
    if (fileName.empty())
        return;
    TMemIniFile ini(fileName);
    const std::string p = Prefixe(*this);

    // The whole file is composed in memory first; it reaches the disk only when
    // complete, through a temporary file and a rename, so a failure leaves the
    // previous layout untouched.
    platform::TStringList sections;
    ini.ReadSections(sections);
    // Old sections go first; otherwise a bar or link that no longer exists would keep its section
    // beside the new ones.
    for (const std::string& s : sections.Lignes())
        if (CommencePar(s, p))
            ini.EraseSection(s);

    const std::string main = p + "Main";
    if (m_style != bmsStandard) {
        ini.WriteBool(main, "MenusShowRecentItemsFirst", m_menusShowRecentItemsFirst);
        ini.WriteBool(main, "ShowFullMenusAfterDelay", m_showFullMenusAfterDelay);
    }
    ini.WriteBool(main, "LargeIcons", m_largeIcons);
    ini.WriteInteger(main, "MenuAnimations", m_menuAnimations);
    ini.WriteBool(main, "ShowHint", m_showHint);
    ini.WriteBool(main, "ShowShortCutInHint", m_showShortCutInHint);
    ini.WriteInteger(main, "Style", m_style);
    // The more-buttons drop-down's bar lives only while the drop-down is open.
    std::vector<TzbBar*> barres;
    for (int n = 0; n < m_bars->Count(); ++n)
        if (!zbBarIsTemporaryBar(m_bars->GetItem(n)))
            barres.push_back(m_bars->GetItem(n));
    // Bars are numbered after the temporary ones are left out, so the sections run from Bar0 to
    // BarCount - 1 without gaps. Four bars of which one is temporary give a count of 3 and Bar0 to
    // Bar2.
    ini.WriteInteger(main, "BarCount", static_cast<int>(barres.size()));

    for (int n = 0; n < static_cast<int>(barres.size()); ++n) {
        TzbBar* b = barres[static_cast<size_t>(n)];
        const std::string s = p + "Bar" + std::to_string(n);
        ini.WriteString(s, "Caption", b->Caption());
        // The dock site is stored as a path of names, which FindDockControl resolves on reading. A
        // bar without one gets no key, and reading then passes an empty path.
        if (b->DockedDockControl())
            ini.WriteString(s, "DockedDockControl", GetComponentPath(b->DockedDockControl()));
        ini.WriteInteger(s, "DockedDockingStyle", b->DockedDockingStyle());
        ini.WriteInteger(s, "DockedLeft", b->DockedLeft());
        ini.WriteInteger(s, "DockedTop", b->DockedTop());
        ini.WriteBool(s, "OneOnRow", b->OneOnRow());
        ini.WriteInteger(s, "Row", b->Row());
        ini.WriteInteger(s, "FloatLeft", b->FloatLeft());
        ini.WriteInteger(s, "FloatTop", b->FloatTop());
        ini.WriteInteger(s, "FloatClientWidth", b->FloatClientWidth());
        ini.WriteInteger(s, "FloatClientHeight", b->FloatClientHeight());
        if (b->DockControl())
            ini.WriteString(s, "DockControl", GetComponentPath(b->DockControl()));
        ini.WriteInteger(s, "DockingStyle", b->DockingStyle());
        ini.WriteBool(s, "Visible", b->Visible());
        EcrireLiens(ini, s, *b->ItemLinks(), true, m_style);
    }

    // Submenus are stored by name rather than by position, so one without a name is left out.
    for (TzbBarItem* item : m_items) {
        auto* sub = dynamic_cast<TCustomzbBarSubItem*>(item);
        if (!sub || sub->Name().empty())
            continue;
        EcrireLiens(ini, p + "SubItem_" + sub->Name(), *sub->ItemLinks(), false, m_style);
    }
    ini.UpdateFile();
}

namespace {

// Replaces the content of liens with the links stored under s. Entries whose item name is empty or
// unknown to the manager are skipped, so a layout saved with an item that has since gone still
// loads the rest.
void LireLiens(TzbBarManager& m, const TMemIniFile& ini, const std::string& s, TzbBarItemLinks& liens, bool barre)
{
    liens.Clear();
    // The destructor reports the end of loading on every way out, an exception included, so the
    // collection is not left half loaded.
    struct Fin {
        TzbBarItemLinks& l;
        ~Fin() { l.Loaded(true); }
    } fin{liens};
    const int count = ini.ReadInteger(s, "ItemLinkCount", 0);
    const bool recents = m.Style() != bmsStandard && liens.CanUseRecentItems();
    for (int num : NumerosDeSections(ini, s + ".ItemLink", count)) {
        const std::string ls = s + ".ItemLink" + std::to_string(num);
        const std::string nom = ini.ReadString(ls, "ItemName", "");
        if (nom.empty())
            continue;
        TzbBarItem* item = m.GetItemByName(nom);
        if (!item)
            continue;
        TzbBarItemLink* l = liens.Add();
        try {
            l->SetItem(item);
            l->SetBeginGroup(ini.ReadBool(ls, "BeginGroup", false));
            // Only the four low bits are kept, so a stray larger number in the file cannot set
            // others: 25 becomes 9, caption and width.
            const int ud = ini.ReadInteger(ls, "UserDefine", 0) & 15;
            l->SetUserDefineField(TzbBarUserDefines::DepuisOctet(static_cast<uint8_t>(ud)));
            if (ud & 1)
                l->SetUserCaption(ini.ReadString(ls, "UserCaption", ""));
            if (ud & 4)
                l->SetUserPaintStyle(Enum(ini.ReadInteger(ls, "UserPaintStyle", 0), 3, psStandard));
            if (ud & 8)
                l->SetUserWidth(ini.ReadInteger(ls, "UserWidth", 100));
            if (barre)
                l->SetLoadedVisible(ini.ReadBool(ls, "Visible", true));
            if (recents)
                l->SetLoadedUsage(ini.ReadInteger(ls, "UseCount", 0), ini.ReadInteger(ls, "RecentIndex", -1));
        } catch (...) {
            // A link keeps what was read so far; one left without an item does not survive.
            if (!l->Item())
                delete l;
        }
    }
}

} // namespace

// Applies a stored layout with the manager locked throughout. Options come first, then the bars,
// then the submenus. An option missing from the file keeps its current value, except the style,
// which falls back to bmsFlat.
void TzbBarManager::LoadFromIniFile(const std::string& fileName)
{
    if (fileName.empty())
        return;
    const bool verrou = m_lockUpdate;
    SetLockUpdate(true);
    // Puts back the lock state found on entry, even after an exception, so a caller that had
    // already locked the manager stays locked.
    struct Fin {
        TzbBarManager& m;
        bool verrou;
        ~Fin() { m.SetLockUpdate(verrou); }
    } fin{*this, verrou};

    const TMemIniFile ini(fileName);
    const std::string p = Prefixe(*this);
    const std::string main = p + "Main";
    if (m_style != bmsStandard) {
        SetMenusShowRecentItemsFirst(ini.ReadBool(main, "MenusShowRecentItemsFirst", m_menusShowRecentItemsFirst));
        SetShowFullMenusAfterDelay(ini.ReadBool(main, "ShowFullMenusAfterDelay", m_showFullMenusAfterDelay));
    }
    SetLargeIcons(ini.ReadBool(main, "LargeIcons", m_largeIcons));
    SetMenuAnimations(Enum(ini.ReadInteger(main, "MenuAnimations", m_menuAnimations), 3, m_menuAnimations));
    SetShowHint(ini.ReadBool(main, "ShowHint", m_showHint));
    SetShowShortCutInHint(ini.ReadBool(main, "ShowShortCutInHint", m_showShortCutInHint));
    // The style is set before any links are read, because LireLiens asks the manager's style
    // whether usage figures apply.
    SetStyle(Enum(ini.ReadInteger(main, "Style", bmsFlat), 2, bmsFlat));

    // A missing count gives -1 and leaves the bars as they are; a count of 0 is a real layout in
    // which every bar is hidden.
    const int barCount = ini.ReadInteger(main, "BarCount", -1);
    if (barCount >= 0) {
        // Everything is hidden first, so a bar the file does not describe stays hidden instead of
        // mixing with the restored ones.
        for (int i = 0; i < m_bars->Count(); ++i)
            m_bars->GetItem(i)->SetVisible(false);
        for (int n : NumerosDeSections(ini, p + "Bar", barCount)) {
            const std::string s = p + "Bar" + std::to_string(n);
            // A section without a Row key reads as -1000 and is passed over as incomplete; its bar
            // stays hidden.
            if (ini.ReadInteger(s, "Row", -1000) < -999)
                continue;
            // The number is the position in the bar list. A number past the end adds a single bar,
            // whatever the gap: with two bars, Bar5 becomes the third.
            TzbBar* b = n < m_bars->Count() ? m_bars->GetItem(n) : m_bars->Add();
            const bool verrouBarre = b->LockUpdate();
            b->SetLockUpdate(true);
            LireLiens(*this, ini, s, *b->ItemLinks(), true);
            try {
                b->SetCaption(ini.ReadString(s, "Caption", b->Caption()));
                b->SetDockedDockControl(FindDockControl(ini.ReadString(s, "DockedDockControl", "")));
                b->SetDockedDockingStyle(
                    Enum(ini.ReadInteger(s, "DockedDockingStyle", b->DockedDockingStyle()), 4, b->DockedDockingStyle()));
                b->SetDockedLeft(ini.ReadInteger(s, "DockedLeft", b->DockedLeft()));
                b->SetDockedTop(ini.ReadInteger(s, "DockedTop", b->DockedTop()));
                b->SetOneOnRow(ini.ReadBool(s, "OneOnRow", b->OneOnRow()));
                b->SetRow(ini.ReadInteger(s, "Row", b->Row()));
                b->SetFloatLeft(ini.ReadInteger(s, "FloatLeft", b->FloatLeft()));
                b->SetFloatTop(ini.ReadInteger(s, "FloatTop", b->FloatTop()));
                b->SetFloatClientWidth(ini.ReadInteger(s, "FloatClientWidth", b->FloatClientWidth()));
                b->SetFloatClientHeight(ini.ReadInteger(s, "FloatClientHeight", b->FloatClientHeight()));
                b->SetDockControl(FindDockControl(ini.ReadString(s, "DockControl", "")));
                b->SetDockingStyle(Enum(ini.ReadInteger(s, "DockingStyle", b->DockingStyle()), 4, b->DockingStyle()));
                // The loading state covers SetVisible alone and is lowered on both ways out, so
                // later changes to the bars are not taken for loading.
                m_bars->SetLoading(true);
                try {
                    b->SetVisible(ini.ReadBool(s, "Visible", false));
                } catch (...) {
                    m_bars->SetLoading(false);
                    throw;
                }
                m_bars->SetLoading(false);
            } catch (...) {
                // A bar whose settings fail part of the way is shown, so that the user does not
                // lose it.
                b->SetVisible(true);
            }
            b->SetLockUpdate(verrouBarre);
        }
    }

    // The walk goes over a copy, so a change to m_items while links are read does not disturb the
    // iteration.
    auto items = m_items;
    for (TzbBarItem* item : items) {
        auto* sub = dynamic_cast<TCustomzbBarSubItem*>(item);
        if (!sub || sub->Name().empty())
            continue;
        const std::string s = p + "SubItem_" + sub->Name();
        // Without a stored count the submenu keeps its present links; a stored 0 empties it.
        if (ini.ReadInteger(s, "ItemLinkCount", -1) >= 0)
            LireLiens(*this, ini, s, *sub->ItemLinks(), false);
    }
}

} // namespace toolbar
