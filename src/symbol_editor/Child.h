#pragma once
// The symbol document window: one schematic symbol (TSymbole) shown in a
// scrolling drawing area between two rulers, with its view, its painting, its
// keys, its whole-symbol commands, its files and its property dialogs. The
// window owns the symbol and every piece of editing state; the main frame
// reaches it through the operations below and shows its state through
// ICadreChild.
#include <memory>
#include <string>

#include "editing/FenetreChildBase.h"
#include "schematic/model/Broche.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "layout/model/UnitesPV.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Undo.h"

class TBlock;
class TDlg09;
struct TChamp;

// What the window is created for.
enum TModeCreation : int {
    mcNouveau = 1, // a new symbol ("Symbole " + number)
    mcOuvrir = 2,  // an existing ".kmg" file
};

// The snap steps of the symbol editor, 1/100 mm.
inline constexpr int32_t PasAccroSymbole[6] = {400, 200, 100, 50, 25, 10};
// The drawing surface, mm.
inline constexpr int32_t LargeurSurface = 594;
inline constexpr int32_t HauteurSurface = 410;

class TChild : public TFenetreChildBase<TChild, ICadreChild>, public TCommandesBloc<TChild, TBlock> {
    Q_OBJECT
public:
    // cadre may be null (no frame). nom: the new symbol's name (mode 1) or
    // the ".kmg" path (mode 2).
    TChild(ICadreChild* cadre, const std::string& nom, int mode);
    ~TChild() override;

    TSymbole& Sym() const { return *m_sym; }

    // ---- State
    int Tag() const { return Modes.Mode == 0 ? 0 : Modes.Tag; }
    bool UndoEnabled = false;
    TPoint Origine{400, 400};
    int32_t NumBroche = 1;
    std::unique_ptr<TBroche> Broche1;
    std::unique_ptr<TMiniDessin> MiniDessin1;
    // The two pins placed last and the repeat key's step.
    TBroche DerniereBroche, AvantDerniereBroche;
    TBroche::TRepetition Repetition;

    // ---- Files
    bool LireFichier();
    // The ordered questions, the removal of zero-length segments and the write.
    bool SauverFichier();
    bool MenuFichierSauver();
    bool MenuFichierSauverSous();
    bool CommandeSauver() override { return MenuFichierSauver(); }

    // ---- Frame
    void InitMDIState();

    // ---- Property commands
    void Btn_Champ(int champ, bool cacher);
    void Btn_Carac();
    // 702 the pin table and 703 the gates, after their guards; true when
    // the dialog was shown.
    bool Btn_EditerBr();
    bool Btn_Porte();
    // 704: the simulator parameters.
    void Btn_Hestrun();
    // 705: the cross references.
    void Btn_RefCroisee();
    // 57: the object list.
    void MenuListeObjet();

    // ---- Tool modes
    void BtnSB(int tag, int mode);
    // The drawing area's moves (the area calls it; tests may too).
    void SBMouseMove(uint8_t shift, int32_t x, int32_t y);
    // The frame's action popup.
    void AfficherMenuPopup() { MenuAction(); }
    // 405: the pin dialog on a copy of the prototype, then the pin tool.
    void Btn_Broche();
    // 401: the arc dialog on the arc prototype, then the arc tool.
    void Btn_Arc();
    // 410: the mini-drawing dialog, then the mini-drawing tool.
    void Btn_MiniD();
    // Key F: closes the closed contour under way.
    void FermerZone();
    // 1 the reference origin, 2 the symbol's reference point, 3 the table's origin.
    void ChangerOrigine(TPoint p, int laquelle);
    int32_t NumDepart = 1, NumActuel = 1;

    // ---- Hit tests (document points unsnapped, pixels for the texts)
    // Field 1-8 under the pixel, 0 none.
    int ChercherChamp(int32_t x, int32_t y);
    bool ChercherTabRefCroise(TPoint p) const;
    TBroche* ChercherBroche(TPoint p, bool avecCorps) const;
    TBroche* ChercherNumBroche(int32_t x, int32_t y);
    TBroche* ChercherNomBroche(int32_t x, int32_t y);
    TMiniDessin* ChercherMiniDessin(TPoint p) const;
    TArc* ChercherArc(TPoint p, TPositionSD& code) const;
    TContour* ChercherContour(TPoint p, TPositionSD& code) const;
    TZoneDessin* ChercherZone(TPoint p, TPositionSD& code, int& indice) const;

    // ---- Deletion and its undo: one object into the record's list of its kind
    void SupprimerBroche(TBroche* b) { SupprimerObjet(m_sym->LBr, b, [](TUndo& r) -> auto& { return r.LBr; }); }
    void SupprimerContour(TContour* s) { SupprimerObjet(m_sym->LCo, s, [](TUndo& r) -> auto& { return r.LCo; }); }
    void SupprimerArc(TArc* a) { SupprimerObjet(m_sym->LAr, a, [](TUndo& r) -> auto& { return r.LAr; }); }
    void SupprimerZone(TZoneDessin* z) { SupprimerObjet(m_sym->LZo, z, [](TUndo& r) -> auto& { return r.LZo; }); }
    void SupprimerMiniDessin(TMiniDessin* m)
    {
        SupprimerObjet(m_sym->LMd, m, [](TUndo& r) -> auto& { return r.LMd; });
    }
    // A new deletion record (record 1); the caller hands it the removed objects.
    TUndo& ValiderUndo() { return Undo.ValiderUndo(TUndo::QuoiVide); }
    // 803 "Annuler la suppression".
    void Btn_Undo();
    TAnneauAnnulation<TUndo> Undo;

    // ---- Modification
    void ModifierBroche(TBroche* b);
    void ModifierContour(TContour* s);
    void ModifierArc(TArc* a, uint8_t shift);
    // The boxes of the segment and arc dialog that carry the edited outline's
    // width, style or colour over to the symbol's other outlines; `style`
    // carries the style, which segments and arcs keep apart.
    void EtendreAuSymbole(const TDlg09& dlg, int32_t epaisseur, int32_t couleur, const std::function<void()>& style);
    void ModifierMiniDessin(TMiniDessin* m);
    void ModifierZoneDessin(TZoneDessin* z);
    // The wheel's scroll axis, program-wide (false: vertical).
    static bool AxeRouletteHorizontal;

    // ---- Blocks and the internal clipboard
    TSequenceBloc SequenceBloc;
    // The block of the rectangle between two pixels (unsnapped); false when empty.
    bool CreerBlock(TBlock& b, TPoint coin1, TPoint coin2);
    // The drawing of the block on the system clipboard, framed by the
    // rectangle; false (warned) when it could not be made.
    bool CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2);
    void DessinerBlock(const TBlock& b, uint8_t mode);

    // ---- View
    // Pixels per millimetre.
    double Echelle() const { return Vue.Zoom * 5; }
    int IndexAccro = 2;
    int32_t Accro = 100;
    uint8_t Unite = 0; // 0 mm, 1 cm
    // Kinds 0 to 2 the snap step, 3 no snapping, 4 the 4 mm grid.
    TPoint Grille(int32_t x, int32_t y, int kind = 0) const;
    bool ChangerZoom(double zoom, bool afficherCaption, bool garderCentre);
    void SetScroller();
    void Rafraichir();
    void Btn_VuePr();
    void Btn_VueEntier();
    // The fit of a window just opened: done again when the drawing area
    // takes its final size, until the user acts on the view.
    void AjusterALOuverture();
    // What the fits measure of the symbol's texts.
    TDessinTextes TextesSymbole();
    // The frame's zoom list: the step kept centred, then remembered.
    void ChoisirZoom(double zoom);
    void ChangerAccro(int index);
    void ChangerUnite(uint8_t unite);
    // The point relative to the reference origin in the window's unit.
    void AfficherPosition(TPoint p);
    void FormMouseWheel(int delta, int32_t x, int32_t y);
    void MPopupRegleClick(int tag);
    void DessinerGrille(bool dessinerGrille, bool majRegles);
    // 1 the reference origin "Rep.", 2 the symbol's "Sym.", 3 the table's "Tab.".
    void DessinerOrigine(uint8_t mode, int laquelle);

    // ---- Painting
    void SBPaint(platform::TCanvas& canvas);
    // The symbol's shapes, pins, fields and table, without the grid and origins.
    void DessinerSymbole();
    void AffecterPen(uint8_t mode, int32_t couleur);
    void DessinerBroche(const TBroche& b, uint8_t mode);
    void DessinerNomBroche(const TBroche& b, uint8_t mode);
    void DessinerNumBroche(const TBroche& b, uint8_t mode);
    void DessinerContour(const TContour& s, uint8_t mode);
    void DessinerArc(const TArc& a, uint8_t mode);
    void DessinerMiniDessin(const TMiniDessin& m, uint8_t mode);
    void DessinerTabRefCroise(uint8_t mode);
    void DessinerTabRefCroise2(uint8_t mode);
    void DessinerTabRefCroise3(uint8_t mode);

    // ---- Keys and whole-symbol commands
    void FormKeyDown(int key);
    void FormKeyPress(char32_t c);
    void MenuRotation();
    void MenuSupContour();
    void MenuSupBroches();
    void MenuSupMiniDes();
    void MenuReplacerNomBroche();
    void MenuReplacerNumBroche();
    // Key R: the next repetition of the last placed pin.
    void RepeterBroche();
    // A pin placed by hand: the repeat key starts again from it.
    void BrochePlacee(const TBroche& b);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void MenuAction() override;

    friend class TFenetreChildBase<TChild, ICadreChild>;
    template <class, class>
    friend struct TOutilsBloc;
    template <class>
    friend struct TOutilsTrace;
    template <class>
    friend struct TPeintureTrace;
    template <class>
    friend struct TVueFenetre;
    // What the shared outline tools need of this editor (FenetreOutilsTrace.h): new
    // segments, arcs and closed contours take the option's contour colour.
    static constexpr TReglesTrace ReglesTrace{2, 10, 18, 5, 19, 21};
    std::optional<int32_t> CouleurTrace() const { return CouleurZone(); }
    int32_t CouleurZone() const { return CouleurContour(); }
    int32_t CouleurContour() const;
    int32_t CouleurFond() const;
    // What the shared block tools need of this editor (OutilsBloc.h).
    static constexpr TModesBloc ModesBloc{12, 14, 13, 19, 20, 21, 15, true};
    static bool ConfirmerSuppression();
    static bool ConfirmerCopie();
    void EntrerModeBloc(int mode) { BtnSB(-1, mode); }
    TSymbole& DocumentBloc() const { return *m_sym; }
    std::string TexteSupprimerBlock(const TBlock& b) const;
    // The bound a copy of the block would take the document past; empty when none.
    std::string DepassementBlock(const TBlock& b) const;
    void CreerWidgets();
    void DefinirOutils();
    void DefinirOutilsEdition();
    // Creation tools.
    void AbandonnerZone();
    void MouseDownNewBr(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewBr(uint8_t shift, int32_t x, int32_t y);
    void MouseDownNewDe(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewDe(uint8_t shift, int32_t x, int32_t y);
    void FantomeMiniDessin();
    void MouseDownOri(uint8_t shift, int32_t x, int32_t y, int mode);
    void MouseDownNumBr(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNumBr(uint8_t shift, int32_t x, int32_t y);
    void EntrerNumBr();
    // Move, modify, delete, insert a vertex.
    void MouseDownDep(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveDep(uint8_t shift, int32_t x, int32_t y);
    void MouseUpDep(uint8_t shift, int32_t x, int32_t y);
    void MouseDownMod(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveMod(uint8_t shift, int32_t x, int32_t y);
    void MouseDownSup(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveSup(uint8_t shift, int32_t x, int32_t y);
    void MouseDownSupCo(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveSupCo(uint8_t shift, int32_t x, int32_t y);
    void CommencerDragAngle(TPoint p);
    // The screen rectangle of a text at anchor a (pixels), by angle and alignment.
    bool RectangleTexte(const std::string& texte, const TPolice& police, int align, TPoint a, int32_t& l, int32_t& t,
                        int32_t& r, int32_t& b);
    bool RectangleChamp(int i, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    bool RectangleNum(const TBroche& br, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    bool RectangleNom(const TBroche& br, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    // The pin whose name (nom) or number, when the symbol shows them, holds
    // the pixel.
    TBroche* ChercherTexteBroche(int32_t x, int32_t y, bool nom);
    bool RectangleMiniDessin(const TMiniDessin& m, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);

    // Tool state of this editor's objects.
    int SousIndiceDep = 0;
    TBroche* B_mem = nullptr;
    TMiniDessin* M_mem = nullptr;
    // The zoom window's release (mode 5).
    void MouseUpZoomZ(uint8_t shift, int32_t x, int32_t y);

    std::unique_ptr<TSymbole> m_sym;
    bool m_ajusterEnAttente = false;
};
