#pragma once
// The controls of the editors' library browsers (the symbol browser, the
// footprint chooser): the two folder buttons, the sub-folder and file lists,
// the preview with its help lines, the three exclusive choices of a page, and
// how the lists are filled.
#include <QFont>
#include <QListWidget>
#include <QToolButton>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "editing/ApercuBibliotheque.h"
#include "foundation/Types.h"
#include "primitives/widgets/ScrollBoxPaint.h"

#include "platform/qt/DeclarationsQt.h"

class TJppPageControl;
#include "platform/qt/DeclarationsQt.h"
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
// The same, the browser's members of the same names (SB1, SB2, LBDir, FLB,
// SBP, Panel1) taking the controls.
template <class TNavigateur>
TControlesBibliotheque CreerControlesDe(TNavigateur* d, std::initializer_list<const char*> aide)
{
    const TControlesBibliotheque c = CreerControlesBibliotheque(d, aide);
    d->SB1 = c.SB1;
    d->SB2 = c.SB2;
    d->LBDir = c.LBDir;
    d->FLB = c.FLB;
    d->SBP = c.SBP;
    d->Panel1 = c.Panel1;
    return c;
}

struct TDispositionBibliotheque {
    TJppPageControl* Pages;    // "PageControl1", the lists page first
    QPushButton* BtnOK;        // disabled until something is read
    QPushButton* BtnFermer;
    QPushButton* BtnAide;
};
// The browser's two columns on the dialog, which keeps the size of its
// controls: left the folder line over the pages (250 pixels wide, the lists
// page captioned `ongletListes`), right the preview of largeur x hauteur
// pixels over OK, the close button (`fermer`: object name and caption) and
// "Aide".
TDispositionBibliotheque DisposerBibliotheque(QDialog* d, const TControlesBibliotheque& c, const char* ongletListes,
                                              std::pair<const char*, const char*> fermer, int largeur, int hauteur);
// The sizes above are those of the default font; a larger desktop font must
// not cut the browser's texts. The pages widen to their widest control; the
// help lines over the preview, whose size is the browser's own, take the
// font f made smaller until the longest line fits the panel's width.
// DisposerBibliotheque has it done before the dialog first shows,
// DimensionnerNavigateur at each size.
void AjusterAuxTextes(TJppPageControl* pages, QWidget* aide, QFont f);
// The same, the browser's PageControl1, BtnOK and BtnAide and its close
// button (`boutonFermer`, named as its form names it) taking the controls.
template <class TNavigateur>
void DisposerBibliothequeDe(TNavigateur* d, const TControlesBibliotheque& c, const char* ongletListes,
                            std::pair<const char*, const char*> fermer, QPushButton*& boutonFermer, int largeur,
                            int hauteur)
{
    const TDispositionBibliotheque b = DisposerBibliotheque(d, c, ongletListes, fermer, largeur, hauteur);
    d->PageControl1 = b.Pages;
    d->BtnOK = b.BtnOK;
    boutonFermer = b.BtnFermer;
    d->BtnAide = b.BtnAide;
}

// The column under a browser's preview that also offers "Taille -": OK and
// the close button, then "Taille -" and "Aide"; then the column joins the
// dialog's row. OK is the default and disabled until something is read. The
// programs name the last three buttons as their forms do.
struct TBoutonsTaille {
    QPushButton* OK;
    QPushButton* Fermer;
    QPushButton* Aide;
    QPushButton* Taille;
};
TBoutonsTaille BoutonsTaille(QBoxLayout* principal, QBoxLayout* droite, const char* nomFermer, const char* nomAide,
                             const char* nomTaille);
// A browser's size, large or small: its pages' width, the side of the help
// panel and the preview's height (the preview is as wide as the panel, and
// wider by the pages while they are hidden).
struct TTailleNavigateur {
    int LargeurPages;
    int Cote;
    int HauteurApercu;
};
// The browser at that size: its pages, its lists (110 and 200 pixels high,
// 82 and 150 when small), its preview and help panel, its font (three
// quarters of the application's when small; returned) and `taille` offering
// the other size; then the dialog takes its new size.
QFont DimensionnerNavigateur(QDialog* d, TJppPageControl* pages, QListWidget* dossiers, QListWidget* fichiers,
                             TScrollBoxPaint* apercu, QWidget* aide, QPushButton* taille, bool grand,
                             const TTailleNavigateur& t);
// The same with the browser's PageControl1, LBDir, FLB, SBP and Panel1.
template <class TNavigateur>
QFont DimensionnerNavigateurDe(TNavigateur* d, QPushButton* taille, bool grand, const TTailleNavigateur& t)
{
    return DimensionnerNavigateur(d, d->PageControl1, d->LBDir, d->FLB, d->SBP, d->Panel1, taille, grand, t);
}

// The row over a browser's preview that holds its notes in red bold (the
// mirror in force and the like), each hidden until the browser shows it.
void AjouterNotesApercu(QBoxLayout* droite, std::initializer_list<QLabel*> notes);

// A browser's preview paints and takes its clicks through the browser's
// SBPPaint and SBPMouseDown; a new row of its lists reads through LBDirClick
// and FLBClick.
template <class TNavigateur>
void RelierBibliotheque(TNavigateur* d)
{
    d->SBP->OnPaint = [d](QObject*) {
        if (platform::TCanvas* c = d->SBP->GetCanvas())
            d->SBPPaint(*c);
    };
    d->SBP->OnMouseDown = [d](uint8_t s, int, int) { d->SBPMouseDown(s); };
    QObject::connect(d->LBDir, &QListWidget::currentRowChanged, d, [d] { d->LBDirClick(); });
    QObject::connect(d->FLB, &QListWidget::currentRowChanged, d, [d] { d->FLBClick(); });
}

// The folder buttons SB1 and SB2: each makes its folder the browser's, read
// at the click (the options may have changed it since), and lists it.
template <class TNavigateur>
void RelierDossiersBibliotheque(TNavigateur* d, const std::string* dossier1, const std::string* dossier2)
{
    for (const auto& [bouton, dossier] : {std::pair{d->SB1, dossier1}, std::pair{d->SB2, dossier2}})
        QObject::connect(bouton, &QToolButton::clicked, d, [d, dossier = dossier] {
            d->DossierActuel = *dossier;
            d->RemplirLBDir();
        });
}

// Three exclusive radio buttons (object name, caption) added to l, the first checked.
std::array<QRadioButton*, 3> CreerTroisChoix(QObject* proprietaire, QBoxLayout* l,
                                             const std::array<std::pair<const char*, const char*>, 3>& choix);

// The preferences page of a browser, added to the pages as `onglet`: the
// title, the three grid modes (`noms` of their buttons) and, after the
// caption `avantChamps` when there is one, the box "Afficher les champs dans
// l'apercu" (CB10), which is returned.
QCheckBox* CreerPageGrille(QObject* proprietaire, QTabWidget* pages, const char* onglet, const char* titre,
                           const std::array<const char*, 3>& noms, std::array<QRadioButton*, 3>& grille,
                           const char* avantChamps);
// The grid mode of the checked button.
TModeGrille ModeGrilleChoisi(const std::array<QRadioButton*, 3>& grille);

// A click on a browser's preview: the left button without another button
// shows or hides the lists (true then), the right one takes the next grid mode and checks its button.
bool ClicApercu(uint8_t shift, QWidget* listes, TModeGrille& mode, const std::array<QRadioButton*, 3>& grille);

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
