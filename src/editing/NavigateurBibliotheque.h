#pragma once
// The base of the editors' library browsers (the symbol browsers of the
// schematic and symbol editors, the footprint chooser of the schematic
// program): what each of them holds the same way, under the names by which
// the shared routines of ControlesBibliotheque.h create, lay out and wire
// their controls. Each browser adds its own pages, buttons and document.
#include <QDialog>
#include <string>

#include "editing/ApercuBibliotheque.h"
#include "foundation/Types.h"

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
class TScrollBoxPaint;

class TNavigateurBibliotheque : public QDialog {
public:
    using QDialog::QDialog;

    // Set while a file is being read.
    bool Lecture = false;
    // The origin of the document read, where the preview's grid passes.
    TPoint Origine;
    TModeGrille ModeGrille = mPoint;
    // The file read last.
    std::string OldFile;
    // The library folder listed (SB1's or SB2's).
    std::string DossierActuel;

    QToolButton *SB1, *SB2;
    TJppPageControl* PageControl1;
    QListWidget* LBDir;
    QListWidget* FLB;
    // "Afficher les champs dans l'apercu".
    QCheckBox* CB10;
    TScrollBoxPaint* SBP;
    QWidget* Panel1;
    QPushButton *BtnOK, *BtnAide;
};
