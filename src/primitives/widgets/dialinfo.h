#pragma once
// The about box: the program's title and version, and a panel scrolling
// lines about the program, its makers and the system. A click on the panel
// slows the scrolling down, another brings it back to speed.
#include <QDialog>
#include <string>
#include <vector>

#include "foundation/Version.h"

#include "platform/qt/DeclarationsQt.h"

class TSecretPanel;

// The name of a system family as the about box shows it.
std::string NomFamilleWindows(TVersionWindows v);
// The scrolling lines of the about box.
std::vector<std::string> LignesInfo(const TVersion& version, const std::string& titre);

class TDlgInfo : public QDialog {
    Q_OBJECT
public:
    TDlgInfo(QWidget* owner, const TVersion& version, const std::string& titre);

    // What a click on the panel does.
    void BasculerVitesse();

    QLabel* Label1;
    QLabel* Label13;
    QLabel* Image2;
    TSecretPanel* SP;
    QPushButton* BtnOK;
    bool Scroll = true;
};
