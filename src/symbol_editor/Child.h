#pragma once
// The symbol document window: one schematic symbol (TSymbole) shown in a
// scrolling drawing area between two rulers, with its view, its painting, its
// keys, its whole-symbol commands, its files and its property dialogs. The
// window owns the symbol and every piece of editing state; the main frame
// reaches it through the operations below and shows its state through
// ICadreChild.
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/Annulation.h"
#include "editing/FenetreBloc.h"
#include "editing/FenetreEdition.h"
#include "editing/ModeOutil.h"
#include "editing/OutilsBloc.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/FenetrePeinture.h"
#include "editing/RectangleZoom.h"
#include "editing/SequenceBloc.h"
#include "editing/Vue.h"
#include "foundation/Types.h"
#include "foundation/Geometrie.h"
#include "schematic/model/Broche.h"
#include "symbol_editor/Undo.h"

class ICadreChild;
class QDialog;
class QMenu;
class TArc;
class TBlock;
class TContour;
class TMiniDessin;
class TRegleHori;
class TRegleVerti;
class TSymbole;
class TTamponDessin;
class TZoneDessin;
struct TChamp;

namespace platform {
class TCanvas;
}

// What the window is created for.
enum TModeCreation : int {
    mcNouveau = 1, // a new symbol ("Symbole " + number)
    mcOuvrir = 2,  // an existing ".kmg" file
};

// Drawing modes of every drawing routine of the window.
enum TModeDessin : uint8_t {
    mdFantome = 0, // inverting pen: drawn twice it disappears
    mdEffacer = 1, // the background colour
    mdNormal = 2,  // the object's colours
};

// The snap steps of the symbol editor, 1/100 mm.
inline constexpr int32_t PasAccroSymbole[6] = {400, 200, 100, 50, 25, 10};
// The drawing surface, mm.
inline constexpr int32_t LargeurSurface = 594;
inline constexpr int32_t HauteurSurface = 410;

class TChild : public TFenetreEdition, private ISiteOutils, public TCommandesBloc<TChild, TBlock> {
    Q_OBJECT
public:
    // cadre may be null (no frame). nom: the new symbol's name (mode 1) or
    // the ".kmg" path (mode 2).
    TChild(ICadreChild* cadre, const std::string& nom, int mode);
    ~TChild() override;

    TSymbole& Sym() const { return *m_sym; }
    ICadreChild* Cadre() const { return m_cadre; }

    // ---- Widgets
    TTamponDessin* SB;
    TRegleHori* RH;
    TRegleVerti* RV;
    QMenu* PpMenuRegle;

    // ---- State
    int Tag() const { return Modes.Mode == 0 ? 0 : Modes.Tag; }
    bool UndoEnabled = false;
    TPoint Origine{400, 400};
    int32_t NumBroche = 1;
    std::unique_ptr<TContour> Con1, Con2;
    std::unique_ptr<TArc> Arc1;
    std::unique_ptr<TBroche> Broche1;
    std::unique_ptr<TMiniDessin> MiniDessin1;
    std::unique_ptr<TZoneDessin> Z1;
    // The two pins placed last and the repeat key's step.
    TBroche DerniereBroche, AvantDerniereBroche;
    TBroche::TRepetition Repetition;
    bool ToucheOK = false;

    // ---- Files
    bool LireFichier();
    // The ordered questions, the removal of zero-length segments and the write.
    bool SauverFichier();
    bool MenuFichierSauver();
    bool MenuFichierSauverSous();
    bool CommandeSauver() override { return MenuFichierSauver(); }

    // ---- Frame
    void FichierSale() override { TFenetreEdition::FichierSale(); }
    void InitMDIState();
    void AppliquerCouleurFond();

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
    TModesOutil Modes;
    int Mode() const { return Modes.Mode; }
    bool OperationOuverte() const override { return Modes.OperationOuverte; }
    void BtnSB(int tag, int mode);
    bool TerminerMode(bool relever) { return Modes.TerminerMode(relever); }
    // The drawing area's events (the area calls them; tests may too).
    void SBMouseDown(uint8_t shift, int32_t x, int32_t y);
    void SBMouseMove(uint8_t shift, int32_t x, int32_t y);
    void SBMouseUp(uint8_t shift, int32_t x, int32_t y);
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
    // Segments with an end exactly on p, turned so that their second end is p.
    void Chercher1Angle(TPoint p, std::vector<TContour*>& liste) const;
    // The other segments with an end on either end of s, turned likewise.
    void Chercher2Angle(const TContour& s, std::vector<TContour*>& liste) const;

    // ---- Deletion and its undo
    void SupprimerBroche(TBroche* b);
    void SupprimerContour(TContour* s);
    void SupprimerArc(TArc* a);
    void SupprimerZone(TZoneDessin* z);
    void SupprimerMiniDessin(TMiniDessin* m);
    // A new deletion record (record 1); the caller hands it the removed objects.
    TUndo& ValiderUndo();
    // 803 "Annuler la suppression".
    void Btn_Undo();
    TAnneauAnnulation<TUndo> Undo;

    // ---- Modification
    void ModifierBroche(TBroche* b);
    void ModifierContour(TContour* s);
    void ModifierArc(TArc* a, uint8_t shift);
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
    TVue Vue;
    double Zoom() const { return Vue.Zoom; }
    // Whole pixels per millimetre.
    int32_t Pas() const { return Vue.Pas; }
    // Pixels per millimetre.
    double Echelle() const { return Vue.Zoom * 5; }
    int IndexAccro = 2;
    int32_t Accro = 100;
    uint8_t Unite = 0; // 0 mm, 1 cm
    // Kinds 0 to 2 the snap step, 3 no snapping, 4 the 4 mm grid.
    TPoint Grille(int32_t x, int32_t y, int kind = 0) const;
    TPoint GrilleToScreen(TPoint p) const { return Vue.GrilleToScreen(p); }
    int32_t Conversion_100mm_ecran(double l) const { return Vue.Conversion_100mm_ecran(l); }
    bool ChangerZoom(double zoom, bool afficherCaption, bool garderCentre);
    void CalculerPas() { Vue.CalculerPas(); }
    void SetScroller();
    void Rafraichir();
    void ZoomerSurCentre(TPoint p);
    void MemoriserVP() { Vue.MemoriserVue(); }
    void Btn_VuePr();
    void Btn_VueEntier();
    // The fit of a window just opened: done again when the drawing area
    // takes its final size, until the user acts on the view.
    void AjusterALOuverture();
    // The frame's zoom list: the step kept centred, then remembered.
    void ChoisirZoom(double zoom);
    void ChangerAccro(int index);
    void ChangerUnite(uint8_t unite);
    // The point relative to the reference origin in the window's unit.
    void AfficherPosition(TPoint p);
    void FormMouseWheel(int delta, int32_t x, int32_t y);
    void MPopupRegleClick(int tag);
    void AfficherCacherRegle();
    bool ReglesVisibles() const;
    void AfficherMenuRegle(const QPoint& global);
    void DessinerGrille(bool dessinerGrille, bool majRegles);
    // 1 the reference origin "Rep.", 2 the symbol's "Sym.", 3 the table's "Tab.".
    void DessinerOrigine(uint8_t mode, int laquelle);

    // ---- Painting
    void SBPaint(platform::TCanvas& canvas);
    // Runs drawing routines on another canvas of the drawing area's size.
    void DessinerSur(platform::TCanvas& canvas, const std::function<void()>& dessin);
    void AffecterPen(uint8_t mode, int32_t couleur);
    void AffecterBrush(uint8_t mode, int32_t couleur);
    void DessinerBroche(const TBroche& b, uint8_t mode);
    void DessinerNomBroche(const TBroche& b, uint8_t mode);
    void DessinerNumBroche(const TBroche& b, uint8_t mode);
    void DessinerChamp(const TChamp& f, uint8_t mode);
    void DessinerContour(const TContour& s, uint8_t mode);
    void DessinerArc(const TArc& a, uint8_t mode);
    void DessinerZone(const TZoneDessin& z, uint8_t mode);
    void Dessiner1ContourZone(const TZoneDessin* z, TPoint de, uint8_t mode, TPoint a);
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
    // Runs a modal dialog through ExecuterDialogue, else the frame's hook.
    int Executer(QDialog& dialogue);
    std::function<int(QDialog&)> ExecuterDialogue;
    // The mouse position in drawing-area pixels (tests set it).
    std::function<QPoint()> PositionSouris;

protected:
    std::string TexteQuestionFermeture() const override;
    void LibererAvantFermeture() override { Modes.LibererDocumentSansRefus(); }
    void EtatModifieChange(bool modifie) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // ISiteOutils
    void InfoMode(const std::string& bg, const std::string& bd, const std::string& esc) override;
    void ViderMessage() override;
    void Buzzer(const std::string& texte) override;
    void Curseur(int numero) override;
    void ReleverBoutons() override;
    void MenuAction() override;
    void BasculerAxeRoulette() override { AxeRouletteHorizontal = !AxeRouletteHorizontal; }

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
    int32_t CouleurZone() const;
    // What the shared block tools need of this editor (OutilsBloc.h).
    static constexpr TModesBloc ModesBloc{12, 14, 13, 19, 20, 21, 15, true};
    static TBlock& BlockTravailW();
    static TBlock& BlockPressePapierW();
    static bool ConfirmerSuppression();
    static bool ConfirmerCopie();
    void SetCollerActifCadre(bool actif);
    void EntrerModeBloc(int mode) { BtnSB(-1, mode); }
    TSymbole& DocumentBloc() { return *m_sym; }
    std::string TexteSupprimerBlock(const TBlock& b) const;
    void CreerWidgets();
    void DefinirOutils();
    void DefinirOutilsEdition();
    // Draws for good on the buffer (normal, erase) through the window's routines.
    void DessinerBuffer(const std::function<void()>& dessin);
    void Fantome(const std::function<void()>& dessin);
    TPoint PointDoc(int32_t x, int32_t y, bool accroche) const { return Grille(x, y, accroche ? 0 : 3); }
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
    void FantomeRect();
    // The screen rectangle of a text at anchor a (pixels), by angle and alignment.
    bool RectangleTexte(const std::string& texte, const TPolice& police, int align, TPoint a, int32_t& l, int32_t& t,
                        int32_t& r, int32_t& b);
    bool RectangleChamp(int i, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    bool RectangleNum(const TBroche& br, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    bool RectangleNom(const TBroche& br, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    bool RectangleMiniDessin(const TMiniDessin& m, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b);
    // Hover hint of the move, modify and delete tools; 0 none.
    void Indiquer(int curseur, const std::string& texte, const std::string& droit = {});

    // Tool state.
    TPoint P1{0, 0}, P2{0, 0}, P3{0, 0}, P4{0, 0}, Decal{0, 0}, Nw{0, 0}, Old{0, 0};
    int IndiceDep = 0, SousIndiceDep = 0, Ind1 = 0;
    TPositionSD CodeDep = pNul;
    TContour* C_mem = nullptr;
    TBroche* B_mem = nullptr;
    TArc* A_mem = nullptr;
    TZoneDessin* Z_mem = nullptr;
    TMiniDessin* M_mem = nullptr;
    std::vector<TContour*> LT;
    TPoint m_dernierPoint{0, 0};
    QPoint m_mainPixel;
    QPoint m_rect1, m_rect2;
    void MajRegles();
    platform::TCanvas& Cv();
    void ApresChangement();
    void AffecterPolice(const TPolice& f, uint8_t mode);
    // Zoom window (mode 5).
    void MouseDownZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseUpZoomZ(uint8_t shift, int32_t x, int32_t y);

    ICadreChild* m_cadre;
    std::unique_ptr<TSymbole> m_sym;
    TCanvasPeinture m_peinture;
    bool m_regleGras = false;
    TRectangleZoom m_rectangleZoom;
    bool m_ajusterEnAttente = false;
};
