#pragma once
// The tree-view combo: an edit item whose drop-down is a tree. Choosing a node
// puts its text into the item, which keeps that node as its current node; a
// click on the item without an OnClick handler opens a selection dialog with a
// copy of the tree.
#include <functional>
#include <memory>
#include <string>

#include <QPersistentModelIndex>
#include <QDialog>
#include <QPointer>

#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarTreeView.h"

class QTreeWidgetItem;

namespace toolbar {

class TzbBarTreeViewCombo;

using TzbBarTreeViewComboCanSelectNodeEvent =
    std::function<void(TzbBarTreeViewCombo* sender, QTreeWidgetItem* node, bool& canSelect)>;

class TzbBarTreeViewCombo : public TCustomzbBarCombo {
public:
    explicit TzbBarTreeViewCombo(TComponent* owner);
    ~TzbBarTreeViewCombo() override;

    bool AllowResizing() const { return m_allowResizing; }
    void SetAllowResizing(bool value) { m_allowResizing = value; }
    bool ChooseByDblClick() const { return m_chooseByDblClick; }
    void SetChooseByDblClick(bool value) { m_chooseByDblClick = value; }
    // The drop-down window's size; below 100 reads 100.
    int DropDownHeight() const;
    void SetDropDownHeight(int value);
    int DropDownWidth() const;
    void SetDropDownWidth(int value);
    bool FullExpand() const { return m_fullExpand; }
    void SetFullExpand(bool value) { m_fullExpand = value; }
    // The node's picture in front of the text in the edit, when the tree's nodes have pictures.
    bool ShowImageInEdit() const { return m_showImageInEdit; }
    void SetShowImageInEdit(bool value);
    // The picture shown in the edit: ShowImageInEdit and a picture size given to the tree.
    bool ShowsImages() const;

    // The drop-down tree: its nodes are the combo's.
    TzbBarTreeView* Tree() const { return m_tree; }
    TzbBarTreeViewWindow* DropDownWindow() const { return m_window.get(); }
    QTreeWidgetItem* CurrentNode() const;
    void SetCurrentNode(QTreeWidgetItem* node);
    virtual void NodeChanged();
    // OnCanSelectNode's answer for a node (true without a handler).
    bool CanSelectNode(QTreeWidgetItem* node);
    TzbBarTreeViewComboCanSelectNodeEvent OnCanSelectNode;

    void SetText(const std::string& value) override;
    void Loaded() override;
    void DrawInterior(QPainter& canvas, const QRect& rect, TzbBarItemLink* link) override;
    void DropDown(int x, int y) override;
    void AfterDropDown() override;
    void CloseUp() override;
    void DoClick() override;

    // While the selection dialog is open.
    QDialog* Dialog() const { return m_dialog; }
    TzbBarTreeView* DialogTree() const { return m_dialogTree; }

protected:
    QWidget* OwnDropDownWindow() override { return m_window.get(); }

private:
    bool m_allowResizing = true;
    bool m_chooseByDblClick = true;
    bool m_fullExpand = false;
    bool m_showImageInEdit = true;
    bool m_updating = false;
    std::string m_loadedText;
    TzbBarTreeView* m_tree = nullptr;
    std::unique_ptr<TzbBarTreeViewWindow> m_window;
    QPersistentModelIndex m_current;
    QPointer<QDialog> m_dialog;
    QPointer<TzbBarTreeView> m_dialogTree;
};

class TzbBarTreeViewComboControl : public TCustomzbBarComboControl {
public:
    using TCustomzbBarComboControl::TCustomzbBarComboControl;
    void SetFocused(bool value) override;
    int GetHeight() const override;
};

} // namespace toolbar
