#pragma once
// The layout program's main frame: every command is an item of its bar
// manager, routed by its Tag to the active layout window or to a tool mode of
// that window; it keeps the status line with its layer buttons and panels, the
// recent files, the autosave timer, the options, and receives the documents
// handed over by a second start of the program.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "editing/CadreBase.h"
#include "editing/CadreChildCommun.h"
#include "layout/editor/Bloc.h"
#include "layout/editor/CadreChild.h"

#include "platform/qt/DeclarationsQt.h"

class TChild;
class TDlgOption;

using TCadrePV = TCadreEditeur<TCadreMDI, ICadreChild, TChild>;

class TMDI : public TCadrePV {
    Q_OBJECT
public:
    // The frame's creation: options, bars, status line, timers.
    explicit TMDI(QWidget* parent = nullptr);
    // Writes the bar layout (unless the palettes were reset) and the options.
    ~TMDI() override;

    // The program's frame (nullptr before it exists).
    static TMDI* Instance();

    // ---- Command handlers (the Tag of the clicked item)
    void SBClick(int tag);
    void ChildMenu(int tag);
    void MenuOutilsClick(int tag);
    void MenuFenetreClick(int tag);
    void MenuAffichageClick(int tag);
    void MenuOldFichierClick(int numero);
    void OnZoomChange();
    void OnGrilleChange();
    void OnAccroChange();
    void zbBarComboLargeurChange();
    void MenuSelectionLClick();
    // The five layer buttons of the status line, 0 to 4.
    void SBfaceCuClick(int couche);
    void BtnUniteClick();
    void Pan2Click();
    void Pan4Click();
    void MenuFichierOuvrir();
    void MenuOption(int page);
    void Timer2Timer();

    // Opens a document as a new window (kind: see GenreChild); fitted unless told.
    // A layout already open in a window is not opened again: that window
    // comes to the front. A netlist or transfer file whose layout a window
    // holds is imported into that window, brought to the front (asked first
    // when it holds changes not saved).
    TChild* OuvrirDocument(const std::string& chemin, int genre, bool ajouterRecent, bool ajuster);
    // A document handed over by a second start or the schematic program.
    void RecevoirFichier(const std::string& chemin);

    // ---- Operations the document windows call
    void ShowItems(bool enabled) override;
    void SetBtnGrilleCaption(int index) override;
    void SetBtnAccroCaption(int index) override;
    void SetListeAccro();
    void SetListeGrille();
    void SetBtnLargeur(int index) override;
    void SetBtnSelectionL(int scope) override;
    void SetBtnFace(int face) override;
    // tout: the detection filter lets every kind of object through.
    void SetPanDetection(bool tout) override;
    // Layer flags: copper face, component face, copper-side outlines,
    // component-side outlines, fields (true: shown).
    void SetBtnCouches(const std::array<bool, 5>& visibles) override;
    void SetHintCouches(const std::array<bool, 5>& visibles, int face) override;
    void SetBtnGrilleL(bool lignes) override;
    void AfficherPositionSouris(const std::string& x, const std::string& y, bool horsMarge) override;
    void MenuAction(const QPoint& global) override;
    // The component palette comes with the tool windows.
    void RafraichirPalette(TTypon* document) override;

    // The counter of new layouts ("Zoduv " + counter).
    int CtrNouveau = 0;
    // The program's two blocks, which every document window uses.
    TBlock BlockOutil;
    TBlock BlockPressePapier;
    // The paste item may be enabled: the clipboard block holds something.
    std::function<bool()> PressePapierPlein = [this] { return BlockPressePapier.Valide; };

    // The status line's controls.
    QToolButton* SBfaceCu;
    QToolButton* SBfaceCo;
    QToolButton* SBContourCu;
    QToolButton* SBContourCo;
    QToolButton* SBChamp;
    QLabel* Pan2;
    QLabel* Pan3;
    QLabel* Pan4;
    QImage GlypheFaceCourante;

protected:
    void OuvrirRecentExistant(const std::string& chemin) override;
    void FormMouseDown(Qt::MouseButton bouton) override;

private:
    TChild* OuvrirNouvelleFenetre(const std::string& chemin, int genre, bool ajouterRecent, bool ajuster);
    void CreerLigneStatut();
    void RelierCommandes();
    void Nouveau();
};
