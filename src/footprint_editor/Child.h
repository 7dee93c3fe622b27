#pragma once
// The footprint document window: one component footprint (TComposant) shown in
// a scrolling drawing area between two rulers, with its view, its painting,
// its keys, its whole-footprint commands and its file commands. The window
// owns the footprint and every piece of editing state; the main frame reaches
// it through the operations below and shows its state through ICadreChild.
#include <memory>
#include <string>

#include "editing/FenetreChildBase.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Undo.h"
#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "layout/model/Pastille.h"
#include "layout/model/UnitesPV.h"

class TBlock;
struct TChamp;

// What the window is created for.
enum TModeCreation : int {
    mcNouveau = 1, // a new footprint ("Riroreraz " + number)
    mcOuvrir = 2,  // an existing ".cps" file
    mcRora = 3,    // a Rora ".lmc" file imported
};

// The window's share of the frame's buttons and lists.
struct TMDIState {
    int Tag = 0;
    bool UndoEnabled = false;
    bool GrilleL = false;
    bool NumP = true;
    bool TrouP = false;
    struct {
        int Grille = 0;
        int Accro = 0;
    } Index;
};

class TChild : public TFenetreChildBase<TChild, ICadreChild>, public TCommandesBloc<TChild, TBlock> {
    Q_OBJECT
public:
    // cadre may be null (no frame). nom: the new footprint's name (mode 1) or
    // the ".cps" path (mode 2).
    TChild(ICadreChild* cadre, const std::string& nom, int mode);
    ~TChild() override;

    TComposant& Com0() const { return *m_com0; }
    int ModeCreation() const { return m_modeCreation; }

    // ---- State
    TMDIState MDIState;
    TPoint Origine{1016, 1016};
    int32_t NetPMax = 1;
    std::unique_ptr<TPastille> PastilleMem;

    // ---- Files
    bool LireFichier();
    // Mode 3: the Rora file's footprint, named after it with ".cps", its
    // origin on the first pad and placed on the reference origin.
    void ImporterRora(const std::string& chemin);
    // The ordered questions, the removal of zero-length segments and the write.
    bool SauverFichier();
    bool MenuFichierSauver();
    bool MenuFichierSauverSous();
    bool CommandeSauver() override { return MenuFichierSauver(); }
    void ChercherNetPMax();

    // ---- Frame
    void InitMDIState();

    // ---- Tool modes
    void BtnSB(int tag, int mode) { Modes.BtnSB(tag, mode); }
    // The wheel's scroll axis, program-wide (false: vertical).
    static bool AxeRouletteHorizontal;
    // The drawing area's moves (the area calls it; tests may too).
    void SBMouseMove(uint8_t shift, int32_t x, int32_t y);
    // The frame's action popup: 50 pixels left and 20 up of the cursor, or
    // at the cursor when it stays open on release.
    void AfficherMenuPopup();
    // 406: the pad dialog on a copy of the prototype, then the pad tool.
    void Btn_Pastille();
    // The drop-down "Précedente": the pad tool with the prototype as it is.
    void Btn_PastillePrecedente() { BtnSB(0, 2); }
    // 402: the arc dialog on the prototype arc, then the arc tool.
    void Btn_Arc();
    // Key F: closes the zone under way in the closed-contour tool.
    void FermerZone();
    // Moves the reference origin (reference) or the footprint's origin.
    void ChangerOrigine(TPoint p, bool reference);
    int32_t NbDepart = 1, NbActuel = 1;

    // ---- Hit tests (document points unsnapped, pixels for the fields)
    // Field 1-4 under the pixel, 0 none.
    int ChercherChamp(int32_t x, int32_t y);
    TArc* ChercherArc(TPoint p, TPositionSD& code) const;
    TContour* ChercherContour(TPoint p, TPositionSD& code) const;
    TZoneDessin* ChercherZone(TPoint p, TPositionSD& code, int& indice) const;

    // ---- Deletion and its undo
    TAnneauAnnulation<TUndo> Undo;
    // A new deletion record (record 1); the caller hands it the removed objects.
    TUndo& ValiderUndo() { return Undo.ValiderUndo(TUndo::QuoiVide); }
    // 602 "Annuler la suppression".
    void Btn_Undo();
    // One object deleted into the record's list of its kind.
    void SupprimerPastille(TPastille* p) { SupprimerObjet(m_com0->LPa, p, [](TUndo& r) -> auto& { return r.LPa; }); }
    void SupprimerArc(TArc* a) { SupprimerObjet(m_com0->LAr, a, [](TUndo& r) -> auto& { return r.LAr; }); }
    void SupprimerContour(TContour* s) { SupprimerObjet(m_com0->LCo, s, [](TUndo& r) -> auto& { return r.LCo; }); }
    void SupprimerZone(TZoneDessin* z) { SupprimerObjet(m_com0->LZo, z, [](TUndo& r) -> auto& { return r.LZo; }); }

    // ---- Modification
    void ModifierPastille(TPastille* p);
    void ModifierContour(TContour* s);
    void ModifierArc(TArc* a, uint8_t shift);
    void ModifierZoneDessin(TZoneDessin* z);
    void ModifierTousWidth(int32_t width, bool contours, bool arcs);
    void ModifierContourStyle(TStyloStyle style);
    void ModifierArcStyle(TArcStyle style);

    // ---- View
    double Accro = 254;
    double PasGrille = 254;
    uint8_t Unite = 3;
    // Kind 2 a step of 1000, 3 no snapping, 5 the pitch, any other the snap step.
    TPoint Grille(int32_t x, int32_t y, int kind = 0) const;
    bool ChangerZoom(double zoom, bool afficherCaption, bool garderCentre);
    void SetScroller();
    void Rafraichir(bool avecAscenseurs = false);
    void Btn_VuePr();
    void Btn_VueEntier();
    // The frame's zoom list: the step kept centred, then remembered.
    void ChoisirZoom(double zoom);
    void ChangerGrille(int index);
    void ChangerAccro(int index);
    void ChangerUnite(uint8_t unite);
    // The point relative to the reference origin in the window's unit.
    void AfficherPosition(TPoint p);
    void FormMouseWheel(int delta, int32_t x, int32_t y);
    void ClickPPmenuRegle(int tag);
    void DessinerGrille(bool dessinerGrille, bool majRegles);

    // ---- Painting
    void SBPaint(platform::TCanvas& canvas);
    // The footprint's shapes, pads and fields, without the grid and origins.
    void DessinerComposant();
    void AffecterPen(uint8_t mode, int32_t couleur);
    // Its shapes and hole (unless sansForme: its number alone, whose pad
    // later ones cover), then its number when asked.
    void DessinerPastille(const TPastille& p, uint8_t mode, bool avecNumero, bool sansForme = false);
    // n pads in order in a drawing mode, with their numbers when asked.
    void DessinerPastilles(int n, const std::function<const TPastille*(int)>& pastille, uint8_t mode,
                           bool avecNumeros);
    // Of n pads drawn in order, in number only (empty: all of them), per pad
    // EnVueForme when no later pad covers all of it on the screen, and
    // EnVueNumero when none covers its number.
    static constexpr uint8_t EnVueForme = 1, EnVueNumero = 2;
    std::vector<uint8_t> PastillesEnVue(int n, const std::function<const TPastille*(int)>& pastille);
    void DessinerContour(const TContour& s, uint8_t mode);
    void DessinerArc(const TArc& a, uint8_t mode);
    void DessinerOrigine(bool reference);

    // ---- Whole-footprint outputs
    // 5500: the footprint at true size on the current printer.
    void Btn_Print();
    // 57 and key V: the pads off the routing pitches, in the journal. A click
    // on a journal line does nothing in this program: the window does not
    // link itself to the journal.
    void MenuVerifierPasRoutage();
    // 58: the object list.
    void MenuListeObjet();

    // ---- Blocks and the internal clipboard
    TSequenceBloc SequenceBloc;
    // The block of the rectangle between two pixels (unsnapped); false when empty.
    bool CreerBlock(TBlock& b, TPoint coin1, TPoint coin2);
    // The drawing of the block on the system clipboard, framed by the
    // rectangle; false (warned) when it could not be made. The block's objects
    // are drawn from the rectangle's corner, never moved.
    bool CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2);
    void DessinerBlock(const TBlock& b, uint8_t mode);

    // ---- Keys and whole-footprint commands
    void FormKeyDown(int key);
    void FormKeyPress(char32_t c);
    void MenuRotation(int32_t angle, bool demander);
    // 52: the rotation dialog, then the turn without question.
    void MenuRotationAutre();
    void MenuTourner(bool horizontal);
    void MenuSupContour();
    void MenuSupPastille();
    void Btn_Champ();
    void Btn_Carac();
    void Btn_Placement();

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
    // segments and arcs keep their own colour, closed contours take colour 5.
    static constexpr TReglesTrace ReglesTrace{4, 12, 14, 9, 16, 17};
    std::optional<int32_t> CouleurTrace() const { return std::nullopt; }
    int32_t CouleurZone() const { return 5; }
    int32_t CouleurContour() const;
    int32_t CouleurFond() const;
    // What the shared block tools need of this editor (OutilsBloc.h).
    static constexpr TModesBloc ModesBloc{15, 16, 17, 18, 19, 20, 15};
    static bool ConfirmerSuppression();
    static bool ConfirmerCopie();
    void EntrerModeBloc(int mode)
    {
        BtnSB(-1, mode);
        MDIState.Tag = -1;
    }
    TComposant& DocumentBloc() const { return *m_com0; }
    std::string TexteSupprimerBlock(const TBlock& b) const;
    // The bound a copy of the block would take the document past; empty when none.
    std::string DepassementBlock(const TBlock& b) const;
    void CreerWidgets();
    void DefinirOutils();
    void DefinirOutilsEdition();
    // A tool whose drag ends with its release only: the release (of the move
    // tool) drops what is dragged, and another tool chosen meanwhile drops it
    // where it is.
    void FinirAuRelachement(TOutil& outil);
    // Creation tools.
    void AbandonnerZone();
    void MouseDownPastille(uint8_t shift, int32_t x, int32_t y);
    void MouseMovePastille(uint8_t shift, int32_t x, int32_t y);
    void MouseDownAngle(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveAngle(uint8_t shift, int32_t x, int32_t y);
    void MouseDownOrigine(uint8_t shift, int32_t x, int32_t y, bool reference);
    void MouseDownNumeroter(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNumeroter(uint8_t shift, int32_t x, int32_t y);
    void EntrerNumeroter();
    // Move, modify, delete.
    void MouseDownDeplacer(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveDeplacer(uint8_t shift, int32_t x, int32_t y);
    void MouseUpDeplacer(uint8_t shift, int32_t x, int32_t y);
    void MouseDownModifier(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveModifier(uint8_t shift, int32_t x, int32_t y);
    void MouseDownSupprimer(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveSupprimer(uint8_t shift, int32_t x, int32_t y);
    // The vertex drag of the move tool on the segments sharing p.
    void CommencerDragAngle(TPoint p);
    // The field's rectangle on screen: its corners for the hit test and the drag.
    bool RectangleChamp(int i, TPoint origine, int32_t& l, int32_t& t, int32_t& r, int32_t& b);

    // Tool state of this editor's objects (the Part's names).
    TPoint Origine_Dep{0, 0};
    TPastille* P_mem = nullptr;
    bool m_pointConnu = false;
    // The zoom window's release (mode 9).
    void MouseUpZoomZ(uint8_t shift, int32_t x, int32_t y);

    int m_modeCreation;
    // An imported footprint not saved yet: its ".cps" path was never chosen.
    bool m_importNonSauve = false;
    std::unique_ptr<TComposant> m_com0;
};
