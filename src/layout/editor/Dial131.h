#pragma once
// "Objets détectés": which kinds of object the generic move, delete and
// modify tools of a layout window look for under the mouse.
#include <QDialog>
#include <array>

class QCheckBox;

// One switch per kind, in the order of the dialog's boxes.
struct TDetection {
    enum : int { Pastille = 0, Champ, Piste, Bordure, Texte, Connexion, PlanMasse, Image, Nombre };
    std::array<bool, Nombre> Kinds{true, true, true, true, true, true, true, true};
    bool operator[](int k) const { return Kinds[static_cast<size_t>(k)]; }
    bool& operator[](int k) { return Kinds[static_cast<size_t>(k)]; }
    void Initialiser() { Kinds.fill(true); }
};

// Every kind is detected (the frame's indicator shows "-", else a red "d").
bool ToutDetecte(const TDetection& d);

class TDlg131 : public QDialog {
    Q_OBJECT
public:
    // Edits `filtre`, which OK changes and Cancel leaves alone.
    TDlg131(TDetection& filtre, QWidget* parent = nullptr);

    std::array<QCheckBox*, TDetection::Nombre> CB{};
    QPushButton *Button1, *Button2, *Button3, *BitBtn3;

    void FormShow();
    void OKClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

private:
    TDetection& m_filtre;
};
