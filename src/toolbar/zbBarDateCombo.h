#pragma once
// The date combo: an edit item holding a date as text (the locale's short day
// name, a blank and its short date), whose drop-down is a date navigator; "+"
// and "-" typed in its edit step the date by one day; a click on the item
// without an OnClick handler opens the date dialog.
#include <memory>
#include <string>

#include <QLocale>
#include <QDialog>
#include <QPointer>

#include "toolbar/zbBarCombo.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarDateNavigator.h"

class QLineEdit;

namespace toolbar {

// The text form of a date: empty for the null date.
std::string zbBarDateToText(int date, const QLocale& locale = QLocale());
// A text read as a date: everything up to the first blank removed (the day
// name), dots turned into blanks, then the locale's short format, its long
// format, or three numbers in the short format's order; else the null date.
int zbBarTextToDate(const std::string& text, const QLocale& locale = QLocale());

class TzbBarDateCombo : public TCustomzbBarCombo {
public:
    explicit TzbBarDateCombo(TComponent* owner);
    ~TzbBarDateCombo() override;

    bool ShowTodayButton() const { return m_showToday; }
    void SetShowTodayButton(bool value) { m_showToday = value; }
    bool ShowClearButton() const { return m_showClear; }
    void SetShowClearButton(bool value) { m_showClear = value; }
    int Date() const { return zbBarTextToDate(Text()); }
    void SetDate(int date) { SetText(zbBarDateToText(date)); }

    void SetText(const std::string& value) override;
    void DropDown(int x, int y) override;
    void CloseUp() override;
    void DoClick() override;

    TzbBarDateNavigator* Navigator() const { return m_navigator.get(); }
    // While the date dialog is open: the dialog, its edit and its navigator.
    QDialog* Dialog() const { return m_dialog; }
    QLineEdit* DialogEdit() const { return m_dialogEdit; }
    TzbBarDateNavigator* DialogNavigator() const { return m_dialogNavigator; }

protected:
    QWidget* OwnDropDownWindow() override { return m_navigator.get(); }

private:
    void Choose();
    bool m_showToday = true;
    bool m_showClear = true;
    std::unique_ptr<TzbBarDateNavigator> m_navigator;
    QPointer<QDialog> m_dialog;
    QPointer<QLineEdit> m_dialogEdit;
    QPointer<TzbBarDateNavigator> m_dialogNavigator;
};

class TzbBarDateComboControl : public TCustomzbBarComboControl {
public:
    using TCustomzbBarComboControl::TCustomzbBarComboControl;
    bool WndKeyDown(QKeyEvent* e) override;
};

} // namespace toolbar
