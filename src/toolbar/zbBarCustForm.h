#pragma once
// The customizing form: the non-modal dialog the user works with while a manager
// is in customizing mode. Four pages: the bars (show, hide, create, rename,
// delete, reset), the commands (dragged from the list onto bars and menus), the
// options and the general style. At most one exists in the process. While it is
// open the forms that own a manager take no mouse or key input except on their
// bar windows and dock sites, so that their bars still take drops.
#include <functional>
#include <vector>

#include <QDialog>
#include <QPointer>

#include "toolbar/zbBarFwd.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

class TCheckListBox;
class TCommandsListBox;

class TzbBarCustomizingForm : public QDialog {
    Q_OBJECT
public:
    // Builds the form for the manager (CreateEx); parented to the manager's form window.
    explicit TzbBarCustomizingForm(TzbBarManager* manager);
    ~TzbBarCustomizingForm() override;

    TzbBarManager* BarManager() const { return m_manager; }
    // The manager goes away or leaves the mode: the form touches it no more.
    void DetachManager() { m_manager = nullptr; }

    // ---- The pages, for the refresh entry points and the tests ----
    QTabWidget* Pages() const { return m_pages; }
    TCheckListBox* BarsList() const { return m_barsList; }
    QListWidget* CategoriesList() const { return m_categories; }
    TCommandsListBox* CommandsList() const { return m_commands; }
    QLabel* DescriptionLabel() const { return m_description; }
    QPushButton* HelpButton() const { return m_help; }
    QPushButton* CloseButton() const { return m_close; }
    QPushButton* NewButton() const { return m_new; }
    QPushButton* RenameButton() const { return m_rename; }
    QPushButton* DeleteButton() const { return m_delete; }
    QPushButton* ResetButton() const { return m_reset; }
    QWidget* StandardPanel() const { return m_standard; }
    QWidget* EnhancedPanel() const { return m_enhanced; }
    // Standard panel: large icons, tool tips, shortcuts, animations.
    QCheckBox* StdLargeIcons() const { return m_stdLarge; }
    QCheckBox* StdShowHint() const { return m_stdHint; }
    QCheckBox* StdShortCut() const { return m_stdShortCut; }
    QComboBox* StdAnimations() const { return m_stdAnim; }
    // Enhanced panel.
    QCheckBox* RecentFirst() const { return m_recentFirst; }
    QCheckBox* FullMenusAfterDelay() const { return m_fullAfterDelay; }
    QPushButton* ResetUsageButton() const { return m_resetUsage; }
    QCheckBox* EnhLargeIcons() const { return m_enhLarge; }
    QCheckBox* EnhShowHint() const { return m_enhHint; }
    QCheckBox* EnhShortCut() const { return m_enhShortCut; }
    QComboBox* EnhAnimations() const { return m_enhAnim; }
    QComboBox* StyleList() const { return m_style; }

    // ---- What the framework refreshes ----
    void UpdateBarRow(TzbBar* bar);
    void UpdateOptions();
    void UpdateHelpButton();
    void BarManagerStyleChanged();
    void UpdateCommands();
    void FullUpdateCommands();

    // ---- The page's actions (its buttons and lists) ----
    void BarsListBoxClick();
    void ToggleBar(int row);
    void NewBar();
    void RenameBar();
    void DeleteBar();
    void ResetBar();
    void CategoryClick();
    void CommandClick();
    TzbBar* SelectedBar() const;
    TzbBarItem* SelectedCommand() const;

    // The form follows its frame's window shown or hidden.
    void UpdateVisibility();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void done(int r) override;

private:
    void BuildBarsPage(QWidget* page);
    void BuildCommandsPage(QWidget* page);
    void BuildOptionsPage(QWidget* page);
    void BuildGeneralPage(QWidget* page);
    // A row change in one of the page lists, made with the mouse or the keys, runs click.
    void ConnectRowClick(QListWidget* list, std::function<void()> click);
    void FillBars();
    void FillCategories();
    void ConnectOptions();

    TzbBarManager* m_manager;
    bool m_updating = false;
    QTabWidget* m_pages = nullptr;
    QPushButton* m_help = nullptr;
    QPushButton* m_close = nullptr;
    TCheckListBox* m_barsList = nullptr;
    QLabel* m_barsLabel = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_reset = nullptr;
    QListWidget* m_categories = nullptr;
    TCommandsListBox* m_commands = nullptr;
    QLabel* m_description = nullptr;
    QWidget* m_standard = nullptr;
    QWidget* m_enhanced = nullptr;
    QCheckBox* m_stdLarge = nullptr;
    QCheckBox* m_stdHint = nullptr;
    QCheckBox* m_stdShortCut = nullptr;
    QLabel* m_stdAnimLabel = nullptr;
    QComboBox* m_stdAnim = nullptr;
    QLabel* m_enhHead1 = nullptr;
    QLabel* m_enhHead2 = nullptr;
    QCheckBox* m_recentFirst = nullptr;
    QCheckBox* m_fullAfterDelay = nullptr;
    QPushButton* m_resetUsage = nullptr;
    QCheckBox* m_enhLarge = nullptr;
    QCheckBox* m_enhHint = nullptr;
    QCheckBox* m_enhShortCut = nullptr;
    QLabel* m_enhAnimLabel = nullptr;
    QComboBox* m_enhAnim = nullptr;
    QComboBox* m_style = nullptr;
};

// ---- Opening, closing and refreshing (each refresh does nothing without an open form) ----

// Opens (show) or closes the form for the manager; false when it could not be opened.
bool zbBarCustomizing(TzbBarManager* manager, bool show);
TzbBarCustomizingForm* zbBarCustomizingForm();
// A widget is the customizing form or lies inside it.
bool zbBarIsInCustomizingForm(const QWidget* w);
void UpdateCustomizingBars(TzbBar* bar);
void UpdateBarManagerOptions();
void UpdateHelpButton();
void HostBarManagerStyleChanged();
void UpdateCustomizingBarItems();
void FullUpdateCustomizingBarItems();
// A frame is being closed while customizing: an open name dialog ends as Cancel and the
// form closes, so that the frame closes as usual and writes the layout reached.
void zbBarEndCustomizingForClose();

// The command list hands a command over to the drag loop of the bars. Tests may replace it.
using TzbBarCommandDrag = std::function<void(TzbBarManager* manager, TzbBarItem* item)>;
void zbBarSetCommandDrag(TzbBarCommandDrag drag);

} // namespace toolbar
