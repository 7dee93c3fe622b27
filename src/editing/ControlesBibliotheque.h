#pragma once
// The controls of the editors' library browsers (the symbol browser, the
// footprint chooser): the two folder buttons, the sub-folder and file lists,
// the preview with its help lines, the three exclusive choices of a page, and
// how the lists are filled.
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/Types.h"

class QBoxLayout;
class QHBoxLayout;
class QListWidget;
class QObject;
class QRadioButton;
class QToolButton;
class QWidget;
class TScrollBoxPaint;
namespace platform {
class TCanvas;
}

struct TControlesBibliotheque {
    QToolButton* SB1;            // "D1", down: the first library folder
    QToolButton* SB2;            // "D2"
    QHBoxLayout* LigneDossiers;  // the two buttons; the caller may add to it
    QWidget* PageListes;         // LBDir over FLB, for the caller's first tab
    QListWidget* LBDir;
    QListWidget* FLB;
    TScrollBoxPaint* SBP;        // the preview, without scroll bars
    QWidget* Panel1;             // the help lines over the empty preview
};
TControlesBibliotheque CreerControlesBibliotheque(QObject* proprietaire, std::initializer_list<const char*> aide);

// Three exclusive radio buttons (object name, caption) added to l, the first checked.
std::array<QRadioButton*, 3> CreerTroisChoix(QObject* proprietaire, QBoxLayout* l,
                                             const std::array<std::pair<const char*, const char*>, 3>& choix);

// The sub-folders of the folder, or the advice lines when it has none (they
// are no folders: their file list stays empty).
void RemplirLBDir(QListWidget* lbdir, const std::string& dossier, std::initializer_list<const char*> conseils);
// The folder of the selected sub-folder line, empty for an advice line.
std::string DossierChoisi(const QListWidget* lbdir, const std::string& dossier);
// The files of that extension in the folder, without extension, into flb;
// false (flb untouched) when an existing folder cannot be read.
bool RemplirFLB(QListWidget* flb, const std::string& dossier, const std::string& extension);
// The folder button's hint: the folder, or "(vide)".
void IndiceDossier(QToolButton* b, const std::string& dossier);
// The silver ground of a preview.
void FondApercu(platform::TCanvas& canvas, int32_t largeur, int32_t hauteur);
inline constexpr int32_t ArgentApercu = 0xC0C0C0;
