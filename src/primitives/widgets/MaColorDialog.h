#pragma once
// One way to pick a colour in every program: a panel showing the colour opens
// the colour dialog when clicked. The dialog's 16 custom colours live in
// "colorperso.ini" in the suite's settings folder, so that they survive
// between runs and the four programs share them.
#include <QColorDialog>
#include <QFrame>
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"

QColor VersQColor(platform::TColor c);
platform::TColor DeQColor(const QColor& c);

class TMaColorDialog : public QColorDialog {
    Q_OBJECT
public:
    // Reads the custom colours of IniFile.
    explicit TMaColorDialog(QWidget* owner = nullptr);
    // Writes the custom colours back, OK or not.
    ~TMaColorDialog() override;

    // Shows the dialog modally; true on OK. Afterwards CustomColors holds the
    // dialog's 16 entries.
    bool Execute();

    void LireCustomColor();
    void EcrireCustomColor();

    // The settings folder followed by "colorperso.ini".
    std::string IniFile;
    // Entries "ColorA=bbggrr" .. "ColorP=bbggrr": a letter per custom colour,
    // the TColor value as six lower-case hexadecimal digits.
    std::vector<std::string> CustomColors;

private:
    // Gives the dialog the colours of CustomColors (white where none is given).
    void AppliquerCustomColors();
    void RelireCustomColors();
};

class TColorPanel : public QFrame {
    Q_OBJECT
public:
    explicit TColorPanel(QWidget* parent = nullptr);

    platform::TColor Color() const { return m_color; }
    void SetColor(platform::TColor c);

    // Called after the user picked a colour in the dialog.
    std::function<void(QObject* sender)> OnChange;

    // What a click does: the dialog, preset with the panel's colour; on OK the
    // panel takes the chosen colour and OnChange is called.
    void Choisir();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    platform::TColor m_color = 0xF0F0F0;
};

// The small colour swatch of the option and object dialogs (40 x 18 pixels),
// named as its form names it.
TColorPanel* PastilleCouleur(const QString& nom, QWidget* parent = nullptr);
