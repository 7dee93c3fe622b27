#pragma once
// The layout document window: one printed-circuit layout (TTypon) shown in a
// scrolling drawing area between two rulers, with its view, its tool modes,
// its painting and its file commands. The window owns the document and every
// piece of editing state; the main frame reaches it through the operations
// below and shows its state through ICadreChild.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "editing/Annulation.h"
#include "editing/FenetreFeuille.h"
#include "editing/ModeOutil.h"
#include "editing/SelectionBloc.h"
#include "layout/editor/Dial131.h"
#include "editing/EcranRecouvert.h"
#include "layout/editor/UndoPV.h"
#include "layout/model/Figure.h"
#include "layout/model/Faces.h"
#include "layout/model/Guide.h"
#include "layout/model/RepriseTypon.h"
#include "layout/model/Segment.h"
#include "layout/model/Typon.h"

class ICadreChild;
#include "platform/qt/DeclarationsQt.h"

class TBlock;
class TBordure;
class TComposant;
class TContour;
class TGuide;
class TLogoPV;
class TPastille;
class TPlanMasse;
class TRegleHori;
class TRegleVerti;
class TSegment;
class TTamponDessin;
class TTexteT;
struct TChamp;
struct TDimPastille;
class TArc;
class TZoneDessin;

namespace platform {
class TCanvas;
}

// What the window was created for.
enum GenreChild : int {
    gcNouveau = 0,   // a new layout ("Zoduv " + number)
    gcNetlist = 1,   // a new layout from a Calay netlist
    gcTransfert = 2, // a new layout from a transfer file
    gcOuvrir = 3,    // an existing layout (".pv5" or ".bak")
};

// Where a component dragged into the drawing area comes from.
enum TSourceGlisser : int {
    sgNavigateur = 1, // the footprint browser's file list
    sgPalette = 2,    // the component palette's list
};

// Drawing modes of every drawing routine of the window.
enum TModeDessin : uint8_t {
    mdFantome = 0,  // inverting pen, colour unchanged: drawn twice it disappears
    mdEffacer = 1,  // copy mode in the background colour
    mdNormal = 2,   // copy mode in the object's colour
    mdRoutage = 3,  // the pads of a route in progress
    mdBrille = 4,   // copy mode in the highlight colour
    mdEffacer2 = 5, // as 1
};

class TChild : public TFenetreFeuille,
               private IEcouteurLiberation,
               private IFenetreFigure {
    Q_OBJECT
public:
    // cadre may be null (no frame). ajouterRecent: an opened file goes to the
    // frame's recent files.
    TChild(ICadreChild* cadre, bool ajouterRecent, const std::string& chemin, int genre);
    ~TChild() override;

    int Genre() const { return m_genre; }
    TTypon& Zoduv() const { return *m_zoduv; }
    ICadreChild* Cadre() const { return m_cadre; }

    // ---- Files
    bool LireFichier();
    // Cleans the document and writes it to its path; false when the write
    // failed (told to the user, and put in `raison` when given). copieDe
    // empty: the document itself, which joins the recent files; else the
    // path names a copy of the document copieDe (a backup, a routing trial),
    // which takes that file's permissions and group.
    bool SauverFichier(const std::string& copieDe, bool afficherWait, std::string* raison = nullptr);
    bool MenuFichierSauver();
    bool MenuFichierSauverSous();
    bool CommandeSauver() override { return !RefuserOperation() && MenuFichierSauver(); }
    void MenuSupprimerFichier();
    void ClickDansJournal() {}

    // ---- Frame
    void InitMDIState();
    void AppliquerCouleurFond();

    // ---- Faces and layers
    TCV CV;
    int32_t Face = 0;
    int32_t CouleurFaceCourante = 0;
    void ChangerFace();
    void SetFace(int32_t face);
    // The layers from the frame's five layer buttons.
    void ChangerCouches(const std::array<bool, 5>& boutons);
    // The visible layers dialog; executer runs it (tests replace it).
    void Btn_Couches();
    std::function<int(QDialog&)> ExecuterDialogue;
    // Runs a modal dialog through ExecuterDialogue, else the frame's hook.
    int Executer(QDialog& dialogue);
    // Runs a dialog that edits the document in place: after OK the window is
    // repainted and the document marked as changed.
    void ExecuterModification(QDialog& dialogue);
    std::array<bool, 5> EtatCouches() const;
    std::string GetNewDesignator(const std::string& prefixe) const;

    // ---- Tool modes
    // An edit that adds `ajout` to the board: true when the board stays
    // within its bounds (BornesTypon.h). Otherwise the bound's warning, and
    // false: the edit must change nothing, and the mark of the press or key
    // that asked for it is taken back from a board it found unmodified.
    bool PeutAjouter(const TAjoutTypon& ajout);
    void SBMouseDown(uint8_t shift, int32_t x, int32_t y) override;
    void SBMouseMove(uint8_t shift, int32_t x, int32_t y) override;
    void SBMouseUp(uint8_t shift, int32_t x, int32_t y) override;
    void AfficherMenuPopup() override;
    bool StrapEnCours = false;
    int GenreDeplace = 0;

    // ---- View
    double Accro = 254;
    int IndexAccro = 0;
    double PasGrille = 254;
    int IndexGrille = 0;
    int32_t Largeur = 100;
    int IndexLargeur = 8;
    int SelectionL = 2;
    uint8_t Unite = 3;
    bool GrilleL = false;
    // Page frame on screen: page corners, margin corners, page size in pixels.
    TPoint PageTL, PageBR, MargeTL, MargeBR, DimPageEcran;

    // Kind 0 (any other) the snap step, 2 a step of 1000, 3 no snapping, 5 the pitch.
    TPoint Grille(int32_t x, int32_t y, int kind = 0) const;
    int32_t Conversion_100mm_ecran(double l) const { return Vue.Conversion_100mm_ecran(l); }
    bool ChangerZoom(bool afficherCaption, bool garderCentre, double zoom);
    void SetScroller() override;
    void CalculerDimPageEcran() override;
    void MemoriserVue() { Vue.MemoriserVue(); }
    void Btn_VuePr();
    void Btn_VueEntier();
    void CentrerSurPoint(TPoint p);
    void ChangerAccro(int index, bool redessiner = true);
    void ChangerGrille(int index);
    void ChangerLargeur(int index);
    void ChangerSelectionL(int scope) { SelectionL = scope; }
    void ChangerUnite(uint8_t unite);
    void AfficherPosition(TPoint p, TPoint reference, bool verifierMarge, int32_t ecranX, int32_t ecranY,
                          std::string& x, std::string& y, bool& horsMarge) const;
    void AfficherPositionSouris();
    // The reference from the origin on the coordinates window's third row.
    void AfficherDistanceReference();
    // The zoom list of the frame: the step applied keeping the centre, then remembered.
    void ChoisirZoom(double zoom);

    // ---- Keyboard, wheel, rulers (ChildTouches)
    // Arrows and Esc; marks the key handled, so that no letter command follows.
    void FormKeyDown(int key, Qt::KeyboardModifiers modificateurs);
    // The one-letter commands, at the mouse's point.
    void FormKeyPress(const QString& texte);
    // A key of the drawing area or of a tool window: key down, then its
    // letter command unless key down handled it; true when the key is used up.
    bool Touche(QKeyEvent* e);
    void FormMouseWheel(int delta, int32_t x, int32_t y) override;
    void MPopupRegleClick(int tag);
    void DessinerGrille(bool dessinerGrille, bool majRegles);

    // ---- Painting
    void SBPaint(platform::TCanvas& canvas) override;
    // Runs the drawing routines of `dessin` on another canvas than the buffer
    // (of the same size as the drawing area).
    void DessinerSur(platform::TCanvas& canvas, const std::function<void()>& dessin);
    // Pen widths of borders and component zones, in pixels for this paint.
    int32_t LargeurBordure = 1;
    int32_t LargeurZone = 1;
    // The paint leaves out what cannot change the picture: objects far off
    // the drawing area, found in document units, and the pads of components
    // on both faces, which the copper face would draw and the component face
    // draw again, the same pixels in the same colours, over them. Off, it
    // draws everything the plain way (tests compare both).
    bool PeintureEconome = true;
    // A face's pads in number are drawn from the last to the first, each
    // under those after it (see TCanvasQt::DebutDessous). Off, they are drawn
    // in order (tests compare both).
    bool PastillesDessous = true;
    // The pads of the face's components, in the order the face draws them,
    // whose number no later pad of the face wholly covers on the screen.
    std::unordered_set<const TPastille*> NumerosVisibles(const std::vector<const TComposant*>& composants,
                                                         int32_t face) const;
    void DessinerListe(TListObjet* images, TListObjet* plans, bool avecPlanPrincipal, uint8_t mode,
                       TListObjet* textes, TListObjet* bordures, TListObjet* guides, TListObjet* composants,
                       TListObjet* segments);
    void DessinerSegment(const TSegment& s, uint8_t mode);
    void DessinerPiste(int32_t piste, uint8_t mode);
    void DessinerPlanMasse(const TPlanMasse& p, uint8_t mode, int32_t face, bool surSaFace);
    void DessinerOrigine();
    void DessinerGuide(const TGuide& g, uint8_t mode);
    void DessinerBordure(const TBordure& b, uint8_t mode);
    void DessinerTexte(const TTexteT& t, uint8_t mode, int32_t face, bool tout);
    void DessinerChamp(const TChamp& c, uint8_t mode);
    void DessinerLogo(const TLogoPV& l, uint8_t mode, int32_t face, bool tout);
    // For each picture of images, whether face's paint would draw it wholly
    // under a later picture of the same face: pictures are opaque, so it
    // would be drawn for nothing (ten thousand piled on the board would each
    // cost the whole picture's pixels). Pictures without their file, drawn
    // as a frame and a name, neither hide nor are hidden.
    std::vector<bool> LogosCaches(const TListObjet& images, int32_t face);
    void DessinerComposant(const TComposant& c, uint8_t mode, int32_t face, bool tout);
    // What the paint leaves out of a component's outlines: per outline the
    // box of its pixels that later outlines do not surely paint over (empty:
    // none), or of int's least left edge where it lies off the screen;
    // nothing for an ordinary component (drawn whole). pointilleOmis: a
    // dotted outline is left out.
    struct TContoursRecouverts {
        std::vector<TEcranRecouvert::TBoite> boites;
        bool pointilleOmis = false;
    };
    // recouverts: as ContoursRecouverts gave them for c, or null (computed
    // for c alone).
    void DessinerComposant(const TComposant& c, uint8_t mode, int32_t face, bool tout,
                           const TContoursRecouverts* recouverts);
    // dessous: under what is drawn already, in a pass under of the canvas
    // (its number, its hole, then its shapes), and not at all where that
    // covers every pixel it may write.
    void DessinerPastille(const TPastille& p, uint8_t mode, bool dessous = false);
    // The pads that DessinerComposant draws on face (every face with tout),
    // in order.
    template <class F>
    void PourPastilles(const TComposant& c, int32_t face, bool tout, F&& f) const;
    // The pads of the components on face, from the last to the first, each
    // under those after it: false where the canvas could not draw them so
    // (the picture as it was before them).
    bool DessinerPastillesDessous(const std::vector<const TComposant*>& composants, int32_t face);
    void DessinerContour(const TContour& c, uint8_t mode, int32_t couleur);
    void DessinerArc(const TArc& a, uint8_t mode, int32_t couleur);
    void DessinerZoneDessin(const TZoneDessin& z, uint8_t mode, int32_t couleur);
    // For components whose outlines are drawn in that order, one per
    // component: where a component holds so many outlines that a look at
    // each pays, the outlines that later ones (of it or of the components
    // after it) paint over. Empty when none holds so many.
    std::vector<TContoursRecouverts> ContoursRecouverts(const std::vector<const TComposant*>& composants,
                                                        uint8_t mode);
    static constexpr int ContoursRecouvrables = 1000;
    void DessinerFormePastille(int32_t couleur, const TDimPastille& d, TPoint centre, uint8_t mode);
    int32_t CouleurContour(const TComposant& c) const;
    void AffecterBrush(uint8_t mode, int32_t couleur);
    void AffecterPen(uint8_t mode, int32_t couleur);
    void AffecterPenFace(uint8_t mode, int32_t face);
    // The screen rectangle of a text or field of that position, text, font and alignment.
    struct TRectEcran {
        int32_t L, T, R, B;
    };
    TRectEcran RectangleEcranTexte(TPoint pos, const std::string& texte, const TPolice& police, int32_t align);

    // ---- Commands of the frame
    void MenuCouches() { Btn_Couches(); }
    // A layer button of the status line (0 copper, 1 component, 2 and 3 the
    // outlines, 4 the fields) turned over.
    void BasculerCouche(int couche);
    void SetGrilleL(bool lignes) { GrilleL = lignes; }
    void Btn_Undo();
    void MenuEffacerSurbrillance();
    // Commands whose tools and dialogs come with later stages of the window.
    // Command 300: the footprint browser, from which the placing tool starts.
    void Btn_Composant() { Btn_NewCo(); }
    void Btn_NewCo();
    // Command 303: a resistor or capacitor footprint generated, then placed.
    void Btn_RC();
    // Command 560: a coil generated into the layout.
    void MenuGenererSelf();
    // Command 305: a lone pad defined in its dialog, then placed.
    void Btn_Pastille();
    // Command 325: the text dialog, then the text placing tool (mode 11).
    void Btn_Texte();
    // Command 335: the board outline dialog.
    void MenuContourCarte();
    // Command 341: the picture dialog, then the picture placing tool (mode 12).
    void Btn_Image() { Btn_Logo(); }
    void Btn_Logo();
    void Btn_Info();
    // The text of the summary box "Informations sur le typon".
    std::string TexteInfo() const;
    // Command 8: saves, then copies the file into a folder the user picks.
    void MenuCopierSurA();
    // Command 10: the page setup of the document; OK marks it modified.
    void MenuPage();
    // Command 12: the print dialog on the document.
    void MenuImprimer();
    // "Exporter au format Gerber": the Gerber dialog on this layout and its origin.
    void MenuGerber();
    // Offers to compute again the ground planes the copper changed under;
    // true when they were.
    bool RecalculerPlansPerimes();
    // "Importer une netlist...": the transfer file imported into this layout
    // (an update when it has components). An untitled window stays so; it
    // takes the board's name only while no file nor other window has it.
    void MenuImporterNetlist();
    // The same import of a handed-over netlist (gcNetlist) or transfer file
    // (gcTransfert) `source`, its names in the dialog.
    void ImporterDansCeTypon(const std::string& source, int genre);
    // A handed-over file may be imported into this layout: it holds no
    // changes, or the user agrees to import over them.
    bool AccepterImportRecu(const std::string& source);
    // The layout a handed-over netlist or transfer file is imported into:
    // the layouts folder + its name with ".pv5".
    static std::string TyponImporte(const std::string& source);
    void MenuEnvoyerMail();
    // Command 65: the background picture dialog of this window (modeless).
    void MenuImageFond() { Btn_BmpFond(); }
    void Btn_BmpFond();
    // The open background picture dialog of this window, null when none.
    class TDlg120* DialogueFond() const;
    // Command 360: the layout's title and its font.
    // True when the title or its font changed.
    bool MenuTitre();
    // Command 540: the main ground plane's dialog, once the outline is closed.
    void MenuPlanMassePrincipal();
    void MenuTypon(int tag);
    void AfficherTousChamps(int champ, bool visible);
    void ModifierStyleChamp(int champ);
    void MenuRenumeroter();
    void MenuClasserPiste();
    void MenuSupprimerAngleInutile();
    void MenuSegmentsObliques();
    void MenuReduireConnexions();
    // After the connections were reduced: only the unrouted ones shown,
    // the highlights cleaned, the area repainted, the document marked.
    void ReduireConnexionsAffichage();
    void MenuAnalyser();
    // The whole-layout dialogs of the Optimisation menu (ChildDialogues):
    // 342 one width for the tracks, 550 one hole for the pads, 350 the layout
    // operations, 361 the object list, 362 the table of all components.
    void MenuLargeurPistes();
    void MenuTrouPercage();
    void MenuModifierTypon();
    void MenuListeObjet();
    void MenuEditerTousComposants();
    // ---- Autorouter (ChildRoutage)
    // The program's routing dialog on this document.
    void MenuParamRoutage();
    // One routing run, then its counts in a message box.
    void MenuRouterUnEssai();
    // What a run replaces of the routing in place, as the user agreed.
    struct TRetraitRoutage {
        bool Pistes = false;   // the tracks, and the connections' routed state
        bool Speciaux = false; // the straps and vias too
    };
    // True when there are no tracks, or the user agreed to remove them (and
    // said whether the straps and vias go too). Nothing is removed yet: a
    // later cancel finds the board as it was.
    bool ConfirmerSuppressionPistes(TRetraitRoutage& retrait);
    void MenuAnnulerRoutage(bool demander = true);
    // A series of routing trials saved beside the document.
    void MenuEssaisMultiples();
    // Deletes the trial files of the document's folder.
    void MenuEffacerEssais();
    // Opens a trial file in a new window of the frame; tests replace it.
    std::function<void(const std::string& chemin)> OuvrirFenetreEssai;
    void OuvrirEssai(const std::string& chemin);
    // The drill dialog, after offering to put the origin at the bottom left
    // of the board's border; then the isolation-milling dialog.
    void MenuFichierPercage();
    void MenuDetourage();

    // ---- Highlights
    TListObjetV BrilleSegment;
    TListObjetV BrillePastille;
    TListObjetV BrillePlan;
    bool BrilleSegmentOn = false;
    bool BrillePastilleOn = false;
    bool BrillePlanOn = false;
    void DessinerBrilleSegment(bool on);
    void DessinerBrillePastille(bool on);
    void DessinerBrillePlan(bool on);
    // A set switched off, its objects drawn normally, then emptied.
    void EffacerBrilleSegment();
    void EffacerBrillePastille();
    void EffacerBrillePlan();
    // The pads join the pad set (once each), drawn highlighted, the set on.
    void AjouterBrillePastille(const TListObjet& pastilles);
    // The segment set holds the document's segments of that track number.
    void ListerSegmentsPiste(int32_t piste);
    // The net search shows each figure that brought new contacts at once.
    void DessinerFigureBrille(const TFigure& figure) override;

    // ---- Deletion undo
    TAnneauAnnulation<TUndo> Undo;

    // Templates the tools place or drag.
    std::unique_ptr<TComposant> ComposantMem;
    std::unique_ptr<TPastille> TraverseeMem;
    std::unique_ptr<TPastille> StrapMem;
    std::unique_ptr<TTexteT> TexteMem;

    // The last snapped mouse point.
    TPoint PointSouris;

    // ---- Finders under the mouse (drawing-area pixels, no snapping)
    struct TPastilleTrouvee {
        TPastille* Pastille = nullptr;
        TComposant* Composant = nullptr;
        int32_t ID = 0;
        int Index = -1;
    };
    TPastilleTrouvee ChercherPastille(int32_t x, int32_t y) const;
    TPastille* ChercherPastillePoint(TPoint p) const;
    TPastille* ChercherPastilleProche(TPoint p) const;
    TSegment* ChercherSegment(int32_t x, int32_t y, TPositionSD& code) const;
    TBordure* ChercherBordure(int32_t x, int32_t y, TPositionSD& code) const;
    TGuide* ChercherGuideEcran(int32_t x, int32_t y) const;
    // The segments on the current, visible face with an end exactly at p,
    // turned so that their A2 is at p; with un, true at the first one found
    // without collecting it.
    bool ChercherSegmentsAuPoint(TPoint p, TListObjet& liste, bool un = false) const;
    // The other segments touching either end of s, turned so that their A2
    // lies on s.
    void ChercherSegmentsAttaches(const TSegment& s, TListObjet& liste) const;

    // ---- Navigation and marking tools
    void ChangerOrigine(TPoint p, int genre);
    void MarquerConnexionsComposant(const TComposant& c, bool tout);
    // Shows every connection of the component of the pad under the mouse.
    void AfficherConnexions(int tag);
    // The detection filter; OK of its dialog refreshes the frame's indicator.
    TDetection Detection;
    void MenuDetection();
    // Runs a modal dialog of the window; tests replace it.
    std::function<int(QDialog&)> ExecuterDetection;

    // ---- Track drawing (mode 1), shared with the route tool (mode 10)
    // The track being drawn, its rubber parts and the last segment fixed.
    int32_t NumeroPiste = 0;
    TSegment PisteMem1, PisteMem2, SegmentMem;
    TPoint PointPrecedent;
    TPoint StrapDebut, StrapFin;
    void MouseDownNewPi(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewPi(uint8_t shift, int32_t x, int32_t y);
    void FinPiste();
    void FinPisteSurPastille();
    void PlacerTraversee();
    void ToucheStrap();
    // The drawing area's last mouse position (pixels).
    TPoint PositionEcranSouris() const { return m_dernierEcran; }

    // ---- Connection tools (modes 9 and 10)
    TGuide GuideMem;        // the rubber connection
    TGuide GuideRouteMem;   // copy of the connection being routed
    TGuide* GuideRoute = nullptr;
    TPastille* PastilleDepart = nullptr;
    TPastille* PastilleCible = nullptr;
    TListObjetV ListePastilleRoute; // pads of the routed net
    TListObjetV ListeGuideRoute;    // connections of the routed net
    void MouseDownNewGu(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewGu(uint8_t shift, int32_t x, int32_t y);
    void MouseDownRouterGu(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveRouterGu(uint8_t shift, int32_t x, int32_t y);
    void FinRouterConnexion(bool succes);
    void SupprimerGuide(TGuide* g);
    void DessinerListeGuides(const TListObjet& l, uint8_t mode);
    // The net of the route in progress in its highlight colours.
    void DessinerRouteEnCours();
    void DessinerListePastilles(const TListObjet& l, uint8_t mode);

    // ---- Reshaping, deleting and widening tracks (modes 2, 4 and the generic tools)
    TSegment* SegmentChoisi = nullptr;
    TPositionSD CodeChoisi = pNul;
    TPoint RefAngle;
    TListObjetV SegmentsAttaches;
    void MouseDownAng(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveAng(uint8_t shift, int32_t x, int32_t y);
    void MouseUpAng(uint8_t shift, int32_t x, int32_t y);
    void MouseDownDepPi(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveDepPi(uint8_t shift, int32_t x, int32_t y);
    void MouseUpDepPi(uint8_t shift, int32_t x, int32_t y);
    void SupprimerAngle(uint8_t shift, TSegment* s, TPositionSD code);
    void MouseDownSupPi(uint8_t shift);
    void SupprimerPisteEntiere(bool restaurer, TSegment* s);
    void PPSupPiste_1Click();
    void PPSupPiste_2Click();
    void MouseDownLargeur(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveLargeur(uint8_t shift, int32_t x, int32_t y);
    void PpSectionLClick(int tag);
    // Removes every segment of a track, from the last; kept for the newest
    // undo record or freed.
    void SupprimerPiste(int32_t piste, bool garderPourUndo);
    // The highlight lists forget what left the document.
    void NettoyerSurbrillance();
    QMenu* PpMenuSupPiste;
    QMenu* PpMenuSelectionL;
    // Opens a popup of the window at a global position; tests replace it and
    // trigger an entry themselves.
    std::function<void(QMenu&, const QPoint&)> OuvrirMenu;
    void AfficherMenuOutil(QMenu& menu);
    bool ConfirmerSuppression(const std::string& texte);

    // ---- Generic move, delete and modify
    // One kind of object of a generic tool, tried in the table's order.
    using TTrouver = std::function<bool(uint8_t shift, int32_t x, int32_t y)>;
    struct TGenreOutil {
        int Filtre = -1; // box of the detection filter; -1: always looked for
        int Genre = 0;   // the moved kind a press sets (move tool)
        // Looks for its object under the mouse and keeps it for the handlers.
        TTrouver Trouver;
        // The press; true when handled (the search stops there).
        std::function<bool(uint8_t shift, int32_t x, int32_t y)> Bas;
        TGestionSouris Deplacer, Haut;
        // Cursor and hints over the object found.
        std::function<void()> Survol;
        // Its operation spans clicks (a carried component): while it is open
        // the next press goes straight to Bas and a release leaves it open.
        bool Continu = false;
    };
    std::vector<TGenreOutil> GenresDeplacer, GenresSupprimer, GenresModifier, GenresInfo;
    void MouseDownDep(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveDep(uint8_t shift, int32_t x, int32_t y);
    void MouseUpDep(uint8_t shift, int32_t x, int32_t y);
    void MouseDownSup(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveSup(uint8_t shift, int32_t x, int32_t y);
    void MouseDownMod(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveMod(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveInfo(uint8_t shift, int32_t x, int32_t y);
    // ---- Component tools (placing, mode 6, and the component kind of the generic tools)
    // Copies the footprint into the template and enters the placing mode.
    void EntrerPlacement(const TComposant& modele, int tag);
    void MouseDownPlacerCo(uint8_t shift, int32_t x, int32_t y);
    void MouseMovePlacerCo(uint8_t shift, int32_t x, int32_t y);
    void MouseDownDepComp(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveDepComp(uint8_t shift, int32_t x, int32_t y);
    void SupprimerComposantMenu(uint8_t shift, TComposant* c);
    void PpMenuSupCom1Click();
    void PpMenuSupCom2Click();
    void PpMenuSupCom3Click();
    // Into the newest undo record: the segments touching the component's pads
    // (dernierSeulement) or the whole tracks they belong to.
    void SupprimerPistesComposant(TComposant& c, bool dernierSeulement);
    void SupprimerGuidesComposant(TComposant& c);
    void SupprimerComposant(TComposant* c);
    // The component being carried by the move tool, null when none.
    TComposant* ComposantDeplace() const { return m_composantDeplace; }
    QMenu* PpMenuSupCom = nullptr;
    // The modification dialog (left button) or the placement and position
    // dialog (right button) on a component, then its redrawing.
    void ModifierComposant(TComposant* c, TPastille* pastille, uint8_t shift, int champ);
    // Every connection erased, reattached to its pads and drawn again.
    void ActualiserConnexions();
    // The browser's OK: the placing tool starts with a copy of its footprint.
    void FermetureDlg100();
    // A component dragged over the drawing area (pixels): accepted or not.
    bool SBDragOver(int source, int32_t x, int32_t y);
    void SBDragDrop(int32_t x, int32_t y);
    // A drag that ended elsewhere: its ghost goes.
    void DragDropNonAcheve();
    // A drag leaves the component palette: the next drag-over takes a new component.
    void PreparerGlisser() { m_glisserAccepte = true; }
    // The component's pads join the pad highlight set, drawn highlighted.
    void AjouterBrillePastille(TComposant& c);

    // ---- Texts, fields and pictures (ChildTexte)
    std::unique_ptr<TLogoPV> LogoMem;
    TTexteT* ChercherTexte(int32_t x, int32_t y);
    // The component and the field number (1 to 4) under the point; false when none.
    bool ChercherChamp(int32_t x, int32_t y, TComposant*& composant, int& champ);
    TLogoPV* ChercherLogo(int32_t x, int32_t y);
    void TraceRectangleTexte(const TTexteT& t);
    void TraceRectangleChamp(const TChamp& c);
    void TraceRectangleLogo(const TLogoPV& l, bool fantome, uint8_t mode);
    void ModifierTexte(TTexteT* t);
    void SupprimerTexte(TTexteT* t);
    void ModifierLogo(TLogoPV* l);
    void SupprimerLogo(TLogoPV* l);
    // The second half of deleting a text, a picture, a border or a ground
    // plane once its undo record holds it: erased on screen, taken out of
    // the document's list and forgotten by the tools.
    void RetirerObjetPlace(TObject* objet, TListObjet& liste, const std::function<void(platform::TCanvas&)>& effacer);

    // ---- Ground planes and borders (ChildPlan)
    std::unique_ptr<TPlanMasse> PlanMem;
    std::unique_ptr<TBordure> BordureMem;
    TPoint P1, P2, P3, P4;
    void DessinerCotePlan(TPoint p, TPoint q, bool inverse, uint8_t mode);
    void DessinerSegmentOblique(const TSegment& s, uint8_t mode);
    void AnnulerPlanMasse();
    void FinBordure();
    // The plane under the point with its pick kind and corner or edge index.
    TPlanMasse* ChercherPlanMasse(int32_t x, int32_t y, TPositionSD& code, int& index);
    // The borders with an end at p, turned so that their A2 is there.
    void ChercherBorduresAuPoint(TPoint p, TListObjet& liste) const;
    // The other borders touching either end of b, turned so that their A2 lies on b.
    void ChercherBorduresAttachees(const TBordure& b, TListObjet& liste) const;
    void ModifierPlanMasse(TPlanMasse* p, uint8_t shift);
    void SupprimerPlanMasse(TPlanMasse* p);
    void SupprimerBordure(TBordure* b);

    // An open operation holds objects or a track number of the document:
    // commands that free, merge or renumber objects must wait.
    bool OperationTientObjets() const { return Modes.TravailEnCours(); }

    // ---- Selection blocks (modes 14 to 19, ChildBloc.cpp)
    TSelectionBloc Selection;
    // Modes 0 ghost, 1 erase, 2 normal; cadresTextes then wipes the frames
    // of the block's texts.
    void DessinerBlock(TBlock& b, uint8_t mode, bool cadresTextes);
    bool CreerBlock(TBlock& b, TPoint coin1, bool avecPlanMasse, bool etirer, TPoint coin2);
    void FinCopierBlock(TBlock& b);
    void FinDeplacerBlock(TBlock& b);
    void CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2);
    void MenuCopierBlock();
    void MenuCouperBlock();
    void MenuCollerBlock();
    void MouseDownCopBl(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveCopBl(uint8_t shift, int32_t x, int32_t y);
    void MouseUpCopBl(uint8_t shift, int32_t x, int32_t y);
    void MouseDownDepBl(uint8_t shift, int32_t x, int32_t y);
    void MouseUpDepBl(uint8_t shift, int32_t x, int32_t y);
    void MouseDownSupBl(uint8_t shift, int32_t x, int32_t y);
    void MouseUpSupBl(uint8_t shift, int32_t x, int32_t y);
    void MouseUpMeCopBl(uint8_t shift, int32_t x, int32_t y);
    void MouseUpMeCouBl(uint8_t shift, int32_t x, int32_t y);
    void MouseDownMeColBl(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveMeColBl(uint8_t shift, int32_t x, int32_t y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreerWidgets();
    // The routing commands once their checks passed, run whole or not at all.
    // False when they end without a result: the board is given back.
    // `fait` tells what the routing that is gone took with it, for the undo.
    bool AnnulerRoutage(bool demander, TRetraitRoutage& fait);
    bool RouterUnEssai(TRetraitRoutage& fait);
    bool EssaisMultiples(TRetraitRoutage& fait);
    // A kept command replaced the board's routing: no undo may put back
    // tracks of the routing that is gone, nor the straps and vias that went
    // with it (they would lie over the new tracks).
    void OublierAncienRoutage(const TRetraitRoutage& fait);
    // Asks about the straps and vias when there are any: true to remove them.
    bool DemanderSpeciaux();
    void RetirerRoutage(bool speciaux);
    void DefinirOutilsBloc();
    // This window is about to use a program-wide block: another window's
    // block mode on it ends first.
    void PrendreBlock(TBlock& b);
    // The released rectangle's objects in the program's tool block, taken by
    // this window; nullptr when no rectangle was open or it holds nothing.
    TBlock* BlocOutilDuRectangle(bool avecPlanMasse, bool etirer);
    // The released rectangle's objects in nouveau and on the system
    // clipboard, the program's clipboard block taken by this window and
    // returned for nouveau to replace its content; nullptr when no rectangle
    // was open or it holds nothing.
    TBlock* RectangleDansPressePapier(TBlock& nouveau, bool etirer);
    void LacherBlocks();
    // The import dialog of a window created on a netlist or a transfer file;
    // true when the import went through.
    bool ImporterCreation();
    void DefinirOutils();
    void InitialiserVue();
    void CouchesApresDialogue();
    platform::TCanvas& Cv();
    // The box (pixels, widened by marge) lies wholly outside the drawing area:
    // drawing it would change nothing on the buffer.
    bool HorsEcran(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t marge) const;
    // Segments of one face and components, each list's items seen as what
    // they are once for the three faces.
    void DessinerFaceListes(int32_t face, TListObjet* images, TListObjet* plans, TListObjet* textes,
                            const std::vector<const TComposant*>& composants,
                            const std::vector<const TSegment*>& segments, uint8_t mode);
    void DessinerPMPieces(const TPlanMasse& p, int32_t face);
    // While a face draws its pads, the only numbers it draws (all when null).
    const std::unordered_set<const TPastille*>* m_numerosVisibles = nullptr;
    void AffecterPolice(uint8_t mode, const TPolice& police);
    void DessinerTexteMiroir(const TTexteT& t, int32_t couleur, const TRectEcran& r);
    void MajRegles() override;

    // Zoom rectangle and pan (modes 3 and 22).
    void MouseDownZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseUpZoomZ(uint8_t shift, int32_t x, int32_t y);
    void TracerRectangleZoom(platform::TCanvas& c) const;
    void MouseDownMain(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveMain(uint8_t shift, int32_t x, int32_t y);
    void MouseUpMain(uint8_t shift, int32_t x, int32_t y);

    ICadreChild* m_cadre;
    int m_genre;
    std::unique_ptr<TTypon> m_zoduv;
    // The board as a command under way found it (ExecuterEnEntier).
    TRepriseTypon* m_reprise = nullptr;
    platform::TCanvas* m_canvasPeinture = nullptr;
    bool m_toucheTraitee = false;
    // The track the next M highlights (L starts again at 0).
    int32_t m_pisteM = 0;
    // A net search lets window messages run: meanwhile keys only stop it
    // and the mouse does nothing.
    bool m_reseauEnCours = false;
    // Keys W (centre lines, mode 1) and X (full widths, mode 2): the net of
    // the pad, else the segment, under the pixel.
    void ChercherReseauSouris(int32_t x, int32_t y, int32_t modeSegment);
    bool m_positionConnue = false;
    // Zoom rectangle corners in pixels and the drawing area's proportions.
    TPoint m_zoomP1, m_zoomP2;
    double m_rapport = 1;
    TPoint m_mainDernier;
    bool m_mainActive = false;
    TPoint m_dernierEcran;
    // Which kind of the generic tools holds the operation (see ChildGenerique).
    int m_genreOperation = -1;
    void DefinirOutilsNavigation();
    void DefinirOutilsPiste();
    void DefinirOutilsGenerique();
    // The component kinds of the generic tables and the placing mode (ChildComposant).
    void DefinirOutilsComposant();
    // dessiner false: a full repaint follows, which draws everything anew.
    void PoserComposant(bool dessiner = true);
    void AfficherFantomeComposant();
    void TournerComposantDeplace(TPoint centre);
    void DeplacerComposantDe(TPoint d);
    TComposant* m_choixComposant = nullptr;
    TPastille* m_choixPastilleComposant = nullptr;
    TComposant* m_composantMenu = nullptr;
    // The component the delete popup was opened on, taken once, and only
    // while the document still holds it.
    TComposant* PrendreComposantMenu();
    TComposant* m_composantDeplace = nullptr;
    bool m_justePlace = false;
    // No drag is under way: the next drag-over takes a new component.
    bool m_glisserAccepte = true;
    const TComposant* ModeleGlisse(int source) const;
    bool EvenementGlisser(QEvent* e);
    bool m_pistesSuivent = false;
    TListObjetV m_guidesAffiches;
    // Records the list frees with itself (a window closed with a component carried).
    struct TListeRecords : TListObjetV {
        ~TListeRecords() override { FreeObjetPointe(); }
    };
    TListeRecords m_deleteG; // TDeleteG: the connections carried with the component
    TListeRecords m_deleteS; // TDeleteS: the track ends carried with it
    void CreerMenusPiste();
    // Runs a step of a tool; a conversion, range or overflow error of the
    // model becomes a warning with the ghost erased instead of crossing the
    // event loop.
    void Proteger(const std::function<void()>& action);
    // The modified flag and its count of marks as they stood when the press
    // or key being handled came (a press marks the board before its tool
    // sees it).
    struct TAvantGeste {
        bool modifie;
        uint64_t marques;
    };
    std::optional<TAvantGeste> m_avantGeste;
    class TGeste {
    public:
        explicit TGeste(TChild& w) : m_w(w) { w.m_avantGeste = TAvantGeste{w.Modifie(), w.Marques()}; }
        ~TGeste() { m_w.m_avantGeste.reset(); }
        TGeste(const TGeste&) = delete;
        TGeste& operator=(const TGeste&) = delete;

    private:
        TChild& m_w;
    };
    // Before a command that frees, merges or renumbers objects: true (with
    // a beep) while the open operation must go on; otherwise the operation
    // has let the document's objects go.
    bool RefuserOperation();
    // Runs a command that changes these parts of the board (TPartiesTypon)
    // in several steps. Should it stop on a failure, the board, the modified
    // flag and the view come back as they were before it, and the failure
    // goes on to the guard of the command, which tells it. A command run by
    // another one is covered by that one's.
    void ExecuterEnEntier(uint32_t parties, const std::function<void()>& commande);
    // The same for a command that can end without a result (the user
    // cancelled, a run gave nothing): when it returns false the board comes
    // back as on a failure, with nothing told, and false is returned. Run by
    // another command, its false goes to that one, which decides.
    bool ExecuterOuRendre(uint32_t parties, const std::function<bool()>& commande);
    // The document freed this object: nothing of the window may keep it.
    void OublierObjet(TObject* objet);
    void ObjetLibere(TObject* objet) override { OublierObjet(objet); }
    // The document's clean-ups tell this window what they free.
    void BrancherDocument();
    void AfficherFantomeSegments();
    void TerminerGlisser();
    bool GenreDetecte(const TGenreOutil& g) const;
    bool Survoler(const std::vector<TGenreOutil>& genres, uint8_t shift, int32_t x, int32_t y,
                  const std::vector<TTrouver>* trouveurs = nullptr);
    // A kind the delete tool takes with a left press once the user confirms
    // `titre` (also its hint); hovering looks for it with trouver alone.
    void AjouterGenreSupprimerConfirme(int filtre, const TTrouver& trouver, const std::string& titre, int curseur,
                                       std::function<void()> supprimer);
    // A kind whose hover shows `curseur` and `titre` as the left button's
    // hint beside the Esc one; the caller gives it its press.
    TGenreOutil GenreTitre(int filtre, TTrouver trouver, const std::string& titre, int curseur,
                           const std::string& esc = "Fin");
    TSegment* m_choixSegment = nullptr;
    TPositionSD m_choixCode = pNul;
    TGuide* m_choixGuide = nullptr;
    TPastille* m_choixPastille = nullptr;
    TBordure* m_choixBordure = nullptr;
    std::vector<TTrouver> m_survolSupprimer;
    bool m_dragCorps = false;
    TSegment* m_segmentSuivi = nullptr;
    // Puts the track tools' ghost (rubber parts, rubber connection, strap line) on screen.
    void AfficherFantomePiste();
    // Lays the rubber band's parts on the board as segments; false, nothing
    // laid, when they would pass the board's bound of segments.
    bool FixerElastique(bool toujoursPartie1);
    // How many segments FixerElastique would lay now.
    int SegmentsElastique(bool toujoursPartie1) const;
    void RecalculerElastique();
    void FinRouteNettoyer();
    void OuvrirRoute(TGuide& g, TPoint clic);
    void SimulerClic();
    // Closes whatever the open tool holds without its release's action.
    void AbandonnerOperation();

    // Texts, fields, pictures, planes and borders: their tools and kinds.
    void DefinirOutilsTexte();
    void DefinirOutilsPlan();
    void OublierObjetEdition(TObject* objet);
    std::unique_ptr<class TDlg105> m_dlg105;
    class TDlg105& DialogueTexte();
    QPointer<QDialog> m_dlg120;
    TTexteT* m_choixTexte = nullptr;
    TComposant* m_choixChampComposant = nullptr;
    int m_choixChamp = 0;
    TLogoPV* m_choixLogo = nullptr;
    TPlanMasse* m_choixPlan = nullptr;
    TPositionSD m_codePlan = pNul;
    int m_indexPlan = 0;
    TPositionSD m_codeBordure = pNul;
    TListObjetV m_borduresAttachees;
    bool m_planInverse = false;
    TPoint m_decalage;   // grab offset in pixels
    TPoint m_reference;  // the object's position at the grab
    TPoint m_positionDep; // where the dragged object goes
};
