#pragma once
// The row of OK, Annuler and Aide buttons that ends most dialogs, made in one
// place so that every dialog shows it the same way: a stretch, then the three
// buttons at the right.
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

struct TBoutonsOKAnnulerAide {
    QPushButton* OK = nullptr;
    QPushButton* Annuler = nullptr;
    QPushButton* Aide = nullptr;
};

// The object names the buttons get (the dialog control values and the tests
// find them by them); nullptr leaves a button unnamed.
struct TNomsOKAnnulerAide {
    const char* OK = "BitBtn1";
    const char* Annuler = "BitBtn2";
    const char* Aide = "BitBtn3";
};

// Adds the row under parent. okParDefaut makes OK the button that Enter
// presses; without it the dialog keeps its own first button as the default.
TBoutonsOKAnnulerAide LigneOKAnnulerAide(QBoxLayout* parent, const TNomsOKAnnulerAide& noms = {},
                                         bool okParDefaut = true);

// OK runs ok (left to the caller when ok is empty), Annuler rejects the
// dialog, Aide opens the help at the topic.
void RelierOKAnnulerAide(QDialog* d, const TBoutonsOKAnnulerAide& b, const std::string& sujetAide,
                         std::function<void()> ok);
