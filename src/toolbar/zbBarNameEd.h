#pragma once
// The toolbar name dialog of the customizing form: a new bar's name or a bar's new name.
#include <string>

#include <QDialog>

#include "toolbar/zbBarFwd.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

class TzbBarNameEd : public QDialog {
public:
    // mode 0: a new bar; 1: renaming bar.
    TzbBarNameEd(const std::string& name, int mode, TzbBar* bar, TzbBarManager* manager, QWidget* parent);
    ~TzbBarNameEd() override;
    QLineEdit* Edit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

protected:
    void accept() override;

private:
    TzbBar* m_bar;
    TzbBarManager* m_manager;
    QLineEdit* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// Shows the dialog modally; true with name set to the text entered when it ends with OK.
bool zbBarEditName(std::string& name, bool forCategory, int mode, TzbBar* bar, TzbBarManager* manager);
// The name dialog being shown, or nullptr.
TzbBarNameEd* zbBarNameEditor();

} // namespace toolbar
