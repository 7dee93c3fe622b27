#pragma once
// "Coordonnées": the coordinates window. Its three rows show the pointer
// from the origin, the pointer from the relative reference, and the
// reference from the origin; the active layout window fills them.
#include <array>
#include <string>

#include "layout/editor/FenetreOutil.h"

class QLabel;

// A read-out panel's text, in red bold when the point lies outside the page
// margins (the status panels and the first row share the look).
void AfficherTexteMarge(QLabel* panneau, const std::string& texte, bool horsMarge);

class TToolW : public TFenetreOutil {
    Q_OBJECT
public:
    explicit TToolW(QWidget* parent = nullptr);
    ~TToolW() override;

    // Row 1, 2 or 3; horsMarge: in red bold, as the status panels show a
    // point outside the page margins.
    void AfficherPaire(int paire, const std::string& x, const std::string& y, bool horsMarge = false);

    QLabel* Panel1X;
    QLabel* Panel1Y;
    QLabel* Panel2X;
    QLabel* Panel2Y;
    QLabel* Panel3X;
    QLabel* Panel3Y;
};

// The coordinates window created at start-up (nullptr before and after).
extern TToolW* ToolW;

// The window is shown: the layout windows then fill its rows and mark the
// relative reference with its cross.
bool CoordonneesAffichees();
