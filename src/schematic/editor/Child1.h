#pragma once
// The schematic document window: one schematic (TSchema) shown a sheet at a
// time in a scrolling drawing area between two rulers, with its view, its
// files and backups, its sheets, keys and wheel, and the drawing of every
// object. The window owns its document; the frame reaches it through the
// operations below and shows its state through ICadreChild.
#include <QDialog>
#include <QPoint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "editing/Accrochage.h"
#include "editing/Annulation.h"
#include "editing/EcranRecouvert.h"
#include "editing/EtendueTextes.h"
#include "editing/FenetreFeuille.h"
#include "editing/ModeOutil.h"
#include "foundation/u_objet.h"
#include "primitives/widgets/dialjournal.h"
#include "schematic/editor/DeclareDR.h"
#include "schematic/editor/OrdreRecherche.h"
#include "schematic/editor/Undo.h"
#include "schematic/model/AvecFolio.h"
#include "schematic/model/FilBus.h"

class ICadreChild;
class QMenu;
class TRegleHori;
class TRegleVerti;
class TTamponDessin;
class TBlock;
struct TMasqueBloc;
class TSchema;
class TTexte;
class TZoneTexte;
class TCustomDessin;
class TDessinDsT;
class TDessinDaT;
class TFilBus;
class TEntreBus;
class TJonction;
class TLabele;
class TSymbole;
class TLogoDR;
class TVRE;
class TContour;
class TArc;
class TBroche;
struct TPolice;

namespace platform {
class TCanvas;
}

class TChild : public TFenetreFeuille, public IClicJournal {
    Q_OBJECT
public:
    // A rectangle on screen: left, top, right, bottom.
    struct TRectEcran {
        int32_t L, T, R, B;
    };
    // cadre may be null. ajouterRecent: an opened file goes to the recent
    // files. modele: the template of mode 2; nom: the name or path.
    TChild(ICadreChild* cadre, bool ajouterRecent, const std::string& modele, const std::string& nom, int mode);
    ~TChild() override;

    TSchema& Sch() const { return *m_sch; }
    ICadreChild* Cadre() const { return m_cadre; }
    int ModeCreation() const { return m_modeCreation; }
    TTypeDuFichier TypeDuFichier = tfSchema;

    // ---- Files
    bool LireFichier();
    // Writes the document to its path; copieDe as for plavirex's: empty for
    // the document itself (joins the recent files), else the document a
    // backup copy is written from, whose permissions and group it takes.
    bool SauverFichier(const std::string& copieDe);
    bool MenuFichierSauver();
    bool MenuFichierSauverSous();
    bool CommandeSauver() override { return MenuFichierSauver(); }
    // The save dialog: the chosen path, empty when cancelled. filtre: 1 the
    // schematic, 2 the template. Tests replace it.
    std::function<std::string(const std::string& dossier, const std::string& nom, int filtre)>
        ChoisirFichierSauvegarde;
    // Runs a modal dialog; tests replace it.
    std::function<int(QDialog&)> ExecuterDialogue;
    int ExecuterDlg(QDialog& d);
    // A file beside the document with another extension (".cir"...): the
    // document's path, or for a document never saved the schematic folder +
    // its name.
    std::string FichierAssocie(const std::string& extension) const;
    void MenuEnvoyerMail();

    // ---- Frame
    void FichierSale() override;
    void InitMDIState();
    void AppliquerCouleurFond();

    // ---- Sheets
    void ChangerFolio(int32_t index);
    void Panel2Click(Qt::MouseButton bouton);

    // ---- Sheet commands (Child1Folios.cpp)
    void MenuNouveauFolio();
    void MenuInsererFolio();
    void MenuChangerNomFolio();
    void MenuClasserFolio();
    void MenuEffacerFolio();
    void MenuSupprimerFolio();
    void MenuDupliquerFolio();
    // Every command that removes, inserts or reorders sheets passes here once
    // the document is changed: nouvelIndice[old index] is the sheet's new
    // index, -1 for a deleted sheet. Whatever the window keeps by sheet index
    // follows the document; then `montrer` becomes the visible sheet.
    void FoliosRenumerotes(const std::vector<int32_t>& nouvelIndice, int32_t montrer);
    // The objects of these sheets are about to be freed: nothing the window
    // keeps may point at them afterwards.
    void FoliosVides(const TSetFolio& set);

    // ---- Page setup and printing (Child1Impression.cpp)
    void MenuPage();
    void Btn_Print();

    // ---- Tool modes
    void SBMouseDown(uint8_t shift, int32_t x, int32_t y) override;
    void SBMouseMove(uint8_t shift, int32_t x, int32_t y) override;
    void SBMouseUp(uint8_t shift, int32_t x, int32_t y) override;
    void AfficherMenuPopup() override;
    // A press of the move, modify or delete tools that finds no object: the
    // right button opens the menu, the left one beeps.
    void RienSousLaSouris(uint8_t shift);
    // The commands reached from outside the drawing area that open a dialog
    // on the document or free objects end the tool first; false, with a
    // beep, while the tool holds an operation that must not be cut short.
    bool TerminerPourCommande();
    // Such a command through its dialog D on the document: the tool ends
    // first (nothing happens when it cannot), then the dialog is built,
    // `preparer` sets what this command shows in it, and `suite` acts on an OK.
    template <class D, class Preparer, class Suite>
    void CommandeParDialogue(Preparer preparer, Suite suite)
    {
        if (!TerminerPourCommande())
            return;
        D dlg(this, *m_sch);
        preparer(dlg);
        if (ExecuterDlg(dlg) == QDialog::Accepted)
            suite(dlg);
    }
    template <class D, class Suite>
    void CommandeParDialogue(Suite suite)
    {
        CommandeParDialogue<D>([](D&) {}, suite);
    }

    // ---- Tools (Child1Outils*.cpp)
    bool& Valide() { return Modes.OperationOuverte; }
    bool& First() { return Modes.Premier; }
    bool Placement = false;
    TPoint Nw, Old;
    std::unique_ptr<TFilBus> Fil1, Fil2;
    std::unique_ptr<TSymbole> Sym0;
    std::unique_ptr<TTexte> T1;
    std::unique_ptr<TZoneTexte> Zt1;
    std::unique_ptr<TLogoDR> L1;
    std::unique_ptr<TDessinDsT> Dst;
    std::unique_ptr<TDessinDaT> Dat;
    std::unique_ptr<TEntreBus> Ent1, Ent2;
    TRepeatEn RepeatEn;
    std::string OldNameEntreBus = "D-1";
    std::string OldNameLabel = "Label1";
    TTraitStyle TraitActuel{0, 20, 0, 0, 1, 0};
    TListObjetV LFil, LJon, ListT1;
    int32_t Ind1 = -1;
    TSymbole* S1_mem = nullptr;
    double Rapport = 1;
    // The pixel corners of the zoom rectangle.
    TPoint ZoomA, ZoomB;
    // Mouse positions of the tools in pixels (zoom, pan).
    TPoint NwPix, OldPix;
    void DefinirOutils();
    // The press of a tool that acts on the left button alone: the right one
    // opens the action popup. True for the left button's press.
    bool PressionGaucheSinonMenu(uint8_t shift);
    void MouseDownNewFi(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewFi(uint8_t shift, int32_t x, int32_t y);
    void FinFil();
    int32_t PlacerFilCouperParSymbole(TFilBus* fil);
    void PlacerUneJonction(TPoint p);
    void MouseDownNewBu(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewBu(uint8_t shift, int32_t x, int32_t y);
    void FinBus();
    void MouseDownNewJo(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewJo(uint8_t shift, int32_t x, int32_t y);
    void PlacerJonctionAuPoint(TPoint p);
    void MouseDownNewLa(uint8_t shift, int32_t x, int32_t y);
    void PlacerUnLabel(TPoint p);
    void MouseDownNewEn(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewEn(uint8_t shift, int32_t x, int32_t y);
    void FinEntreBus();
    void RepeterEntreBus();
    void MouseDownNewSy(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewSy(uint8_t shift, int32_t x, int32_t y);
    void MiroirSymbole(bool surX, TPoint p);
    // The hand-over of a symbol to place (the place-symbol dialog, the quick
    // palette): the size step, -1 smaller, 0 as is, 1 larger.
    void FermetureDlg100(const TSymbole& s, int taille);
    void Btn_Taille(int tag);
    // Whether the place-symbol dialog asks for the gate to be chosen (its
    // default when there is no dialog): read at each placement.
    bool PorteAutoDemandee() const;
    int32_t GetNewDesignator(const std::string& prefixe) const;
    void ChercherNewNom(const TSymbole& s, int32_t& porte, std::string& nom, bool porteAuto);
    // ---- Symbols from the library browser and the palette (Child1Glisser.cpp)
    // No symbol is being dragged over the drawing area yet.
    bool FirstDragDrop = true;
    void Btn_NewSy();
    // A drag over the drawing area from that source ("Dlg100", "ToolC"):
    // true when it is accepted here.
    bool SBDragOver(const std::string& source, int32_t x, int32_t y);
    void SBDragDrop(int32_t x, int32_t y);
    void DragDropNonAcheve();
    // The modify-symbol dialog on a placed symbol, that field active (or 0).
    void ModifierSymbole(TSymbole& s, int champ);
    // The symbol alone (its wires stay) into the undo ring.
    void SupprimerSymbole(TSymbole& s);
    // Key W, command 64: the visible sheet to the clipboards.
    void MenuCopierSchemaEntier();
    void Btn_Texte();
    void Btn_ZoneT();
    void Btn_Style();
    void Btn_Logo();
    void MouseDownNewTe(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewTe(uint8_t shift, int32_t x, int32_t y);
    void MouseDownNewZoT(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewZoT(uint8_t shift, int32_t x, int32_t y);
    void MouseDownNewDst(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewDst(uint8_t shift, int32_t x, int32_t y);
    // Abandons the drawing under way: the ghost goes, the next press starts anew.
    void FinDessinDst();
    void MouseDownNewDat(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewDat(uint8_t shift, int32_t x, int32_t y);
    // A drawing with text is abandoned as one without.
    void FinDessinDat() { FinDessinDst(); }
    void MouseDownNewLo(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveNewLo(uint8_t shift, int32_t x, int32_t y);
    void MouseDownOrigi(uint8_t shift, int32_t x, int32_t y);
    void ChangerOrigine(TPoint p);
    void MouseDownZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseUpZoomZ(uint8_t shift, int32_t x, int32_t y);
    void MouseDownMain(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveMain(uint8_t shift, int32_t x, int32_t y);
    void MouseUpMain(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveInfo(uint8_t shift, int32_t x, int32_t y);
    // Key X: the net of the wire under the point, across sheets.
    void ChercherReseau(TPoint p);
    void ChercherReseau(const TFilBus& fil);
    // Draws at once on the buffer (not a ghost) with the drawing routines.
    void DessinerMaintenant(const std::function<void()>& dessin);
    // The tool's ghost: drawn now and remembered, taken off by EffacerFantome.
    void AfficherFantome(const std::function<void()>& dessin);
    void EffacerFantome();
    // The held block's rigid part drawn once as an inverting mask, moved by
    // pixels at each step (Child1OutilsBlock.cpp); DeplacementMasque is how
    // far the block went since. Reset by anything but a step.
    std::shared_ptr<const TMasqueBloc> MasqueBloc;
    TPoint DeplacementMasque;

    // ---- Move, modify and delete (Child1OutilsEdition.cpp)
    int32_t IndiceDep = 0;
    // What the move tool holds: the object, the part pressed, whether the
    // right button moves it whole.
    struct TObjetDep {
        TObject* Objet = nullptr;
        uint8_t Code = 0;
        bool Droit = false;
    } Dep;
    TPoint Decal;
    TListObjetV ListT2, LLab;
    // What a move carries: left out of the buffer's paint while it moves,
    // shown as a ghost that each step erases and draws again.
    TUndo Porte;
    std::unordered_set<const TObject*> Caches;
    void DebutPorte();
    void MontrerPorte();
    void FinPorte();
    void MouseDownDep(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveDep(uint8_t shift, int32_t x, int32_t y);
    void MouseUpDep(uint8_t shift, int32_t x, int32_t y);
    void MouseDownSup(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveSup(uint8_t shift, int32_t x, int32_t y);
    // The confirmation of a deletion (option ConfirmerDelete): true to delete.
    bool OK(const std::string& description);
    // The wires of the net of that wire across sheets, then the junctions on them.
    void ChercherReseauFil(const TFilBus& fil, TListObjet& fils, TListObjet& jonctions);
    // Deletion into the undo ring: the objects listed in `selection` leave
    // the document (and the highlights) for a new undo record. Nothing is
    // recorded when the selection holds nothing the document owns.
    bool SupprimerDansUndo(const TUndo& selection);
    void MouseDownMod(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveMod(uint8_t shift, int32_t x, int32_t y);
    // "Mettre devant" / "Mettre derrière" of the drawing right-clicked by the
    // modify tool (ObjetNiveau).
    QMenu* PpMenuNiveau = nullptr;
    TObject* ObjetNiveau = nullptr;
    void MontrerMenuNiveau(const QPoint& global);
    void Popup3_1Click();
    void Popup3_2Click();
    // Runs a popup menu instead of showing it at the mouse; tests set it.
    std::function<void(QMenu&)> ExecuterMenu;
    // ---- Block tools (Child1OutilsBlock.cpp); the blocks are the program's.
    // 0 idle, 1 selecting, 2 holding a block.
    int EtatBlock = 0;
    TPoint BlA, BlB;
    void MouseDownBl(uint8_t shift, int32_t x, int32_t y);
    void MouseMoveBl(uint8_t shift, int32_t x, int32_t y);
    void MouseUpBl(uint8_t shift, int32_t x, int32_t y);
    void FinCopierBlock();
    void FinDeplacerBlock();
    // The block as a picture on the system clipboard (and the metafile files
    // the options ask for); a, c: the selection's screen corners.
    void CopierBlockDansPressePapier(TBlock& b, TPoint a, TPoint c);
    // The same from two document corners.
    void ExporterBlock(TBlock& b, TPoint p1, TPoint p2);
    // Another window became active: a block copy, move or paste in hand ends as Esc ends it.
    void FinBlocksTenus();
    void MenuCopierBlock();
    void MenuCollerBlock();
    void MenuCouperBlock();
    // The last ten deletions; 602 gives them back newest first.
    TAnneauAnnulation<TUndo> Undo;
    void Btn_Undo();

    // ---- Hit testing (Child1Chercher.cpp); nullptr when nothing is there.
    TZoneTexte* ChercherZoneTexte(TPoint ecran);
    TTexte* ChercherTexte(TPoint ecran);
    TTexte* ChercherTexteCartouche(TPoint ecran);
    TBroche* ChercherNumBroche(TPoint ecran) { return ChercherTexteBroche(ecran, false); }
    TBroche* ChercherNomBroche(TPoint ecran) { return ChercherTexteBroche(ecran, true); }
    // The pin whose shown name (nom) or number is under the point; its
    // symbol goes to S1_mem.
    TBroche* ChercherTexteBroche(TPoint ecran, bool nom);
    TRectEcran RectangleNumBroche(const TBroche& b);
    TRectEcran RectangleNomBroche(const TBroche& b);
    TSymbole* ChercherChamp(TPoint ecran, int32_t& champ);
    TBroche* ChercherBroche(TPoint p, bool avecCorps, int32_t& indexSymbole);
    TSymbole* ChercherRectangleSymbole(TPoint p) const;
    TSymbole* ChercherContourSymbole(TPoint p) const;
    TSymbole* ChercherSymbole(TPoint p, TPoint ecran, bool avecChamps, int32_t& champ);
    TDessinDaT* ChercherDessinDat(TPoint p, TPoint ecran, uint8_t& code, uint8_t& genre);
    TDessinDsT* ChercherDessinDst(TPoint p, uint8_t& code, uint8_t& genre) const;
    bool PointSurDessinDst(TPoint p, const TDessinDsT& d, uint8_t& code, uint8_t& genre) const;
    TDessinDsT* ChercherDessinDstCartouche(TPoint p, uint8_t& code, uint8_t& genre) const;
    TFilBus* ChercherFil(TPoint p, uint8_t& code) const;
    TFilBus* ChercherBus(TPoint p, uint8_t& code) const;
    TEntreBus* ChercherEntreBus(TPoint p, uint8_t& code) const;
    TLabele* ChercherLabel(TPoint p) const;
    TJonction* ChercherJonction(TPoint p) const;
    TLogoDR* ChercherLogo(TPoint ecran) const;
    TLogoDR* ChercherLogoCartouche(TPoint ecran) const;
    int32_t CompterFil_Bout(TPoint p);
    // The first hit of the searches in that order (see OrdreRecherche.h).
    TTrouve Chercher(std::span<const TRecherche> ordre, TPoint p, TPoint ecran);
    // The screen rectangle of a text drawn with that font and alignment.
    TRectEcran RectangleTexte(TPoint ancre, const std::string& texte, const TPolice& police, int32_t align);

    // ---- View
    double PasReal() const { return Vue.Zoom * 5; }
    int32_t Accro = 200;
    int IndexAccro = 1;
    TUnite Unite = uMm;
    TPageEcran PageEcran;
    TPoint NewMouse, OldMouse;
    bool PositionConnue = false;

    // Kind 0 the snap step, 1 400, 2 50, 3 10, any other the snap step.
    TPoint Grille(int32_t x, int32_t y, int kind) const;
    int32_t Conversion_100mm_ecran(int32_t v) const;
    bool ChangerZoom(bool majListe, bool garderCentre, double zoom);
    void ChangerAccro(int index, bool regles);
    void ChangerUnite(TUnite u);
    void CalculerDimPageEcran() override;
    void SetScroller() override;
    void MemoriserVueOld();
    void MemoriserVueAct();
    // The view fitted to the rectangle and, when given, to the texts they draw; remembered.
    void Zoomer(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, int32_t marge,
                const TDessinTextes& textes = nullptr);
    void Btn_VueEntier();
    void Btn_VueFeu();
    void Btn_VuePr();
    void ChangerVue(double zoom, int32_t h, int32_t v);
    void ZoomerSurCentre(TPoint p);
    // The zoom list of the frame: the step without keeping the centre, remembered.
    void ChoisirZoom(double zoom);
    void AfficherPosition(TPoint p, int32_t x, bool avertir, int32_t y);

    // ---- Keys, wheel, rulers
    void FormKeyDown(int key, Qt::KeyboardModifiers modificateurs);
    void FormKeyPress(const QString& texte);
    // The last key was handled by FormKeyDown: FormKeyPress must not see it.
    bool ToucheOK() const { return m_toucheOK; }
    void FormMouseWheel(int delta, int32_t x, int32_t y) override;
    void MPopupregleClick(int tag);
    void DessinerGrille(bool points, bool regles);

    // ---- Commands
    void Btn_Info();
    void MenuEffacerSurbrillance();
    void MenuModifierChamp(int champ, bool visible);
    void MenuModifierStyleChamp(int champ);
    void MenuCartoucheSupprimer();
    // 803: the title-block texts of the visible sheet (Child1Folios.cpp).
    void MenuCartoucheEditer();
    // 901: the reference frame of the visible sheet, made from a custom template.
    void MenuCadreRepere();
    void MenuCartoucheConvertir();
    // The font dialog of 314/323/333; tests replace it (false: cancelled).
    std::function<bool(TPolice& police, const std::string& titre)> ChoisirPolice;

    // ---- Highlights
    TListObjetV LSymBrille, LFilBrille, LJonBrille, LLabBrille;
    TListObjetV ListVRE; // TVRE, owned: freed when removed
    void DessinerListBrille();

    // ---- Rules check, netlists and hand-offs (Child1Transfert.cpp)
    void MenuParamTransfert();
    void MenuCommandHestrun();
    void MenuVRE();
    void MenuEffacerVRE();
    void EffacerVRE(int32_t folio);
    // Every finding, whatever its sheet (sheets removed, inserted or sorted).
    void ViderVRE();
    void ClickDansJournal(const std::string& ligne) override;
    void MenuTransfertPV(bool lancer);
    void MenuCreerCalay();
    void MenuCreerCIR();
    bool CreerFichierCIR(const std::string& chemin, bool pourHestrun);
    void MenuTransfertHestrun();
    // The transfer file's path: the netlist folder + the document's name.
    std::string FichierTRA() const;

    // ---- Whole-schematic commands (Child1Listes.cpp)
    void Btn_Chercher();
    void MenuNumeroterSymbole();
    void MenuModifierSchema();
    void MenuNumeroterLabel();
    void MenuListeC();
    void MenuEditerSymbole();
    // Takes the objects out of the highlight lists before they are freed.
    void RetirerDesBrilles(const std::function<bool(const TObject*)>& retirer);

    // ---- Painting
    void SBPaint(platform::TCanvas& canvas) override;
    // Runs the drawing routines of `dessin` on another canvas (same size as
    // the drawing area).
    void DessinerSur(platform::TCanvas& canvas, const std::function<void()>& dessin);
    void DessinerCadreRepereEtCartouche();
    void DessinerOrigine();
    void DessinerListe(const TListObjet* images, const TListObjet* symboles, const TListObjet* fils,
                       const TListObjet* entrees, const TListObjet* jonctions, const TListObjet* labels,
                       const TListObjet* dst, const TListObjet* dat, const TListObjet* textes,
                       const TListObjet* zones, uint8_t mode);
    void AffecterPen(uint8_t mode, int32_t couleur);
    void AffecterBrush(uint8_t mode, int32_t couleur);
    void AffecterPolice(uint8_t mode, const TPolice& police);
    void DessinerTexte(const TTexte& t, uint8_t mode);
    // The canvas's brush, font and alignment as DessinerTexte leaves them
    // before its text (a text turned otherwise than 0 or 90 keeps the font
    // the text before it left); false when it draws nothing of it (a ghost's
    // frame, another sheet). Its anchor on the screen in p.
    bool PreparerTexte(const TTexte& t, uint8_t mode, TPoint& p);
    // The texts and zones of text, last first, each under those after it:
    // one whose pixels are all written by those costs a look, its font
    // never made. False when the canvas cannot draw under (then nothing is
    // drawn and the canvas is as it was).
    bool DessinerTextesDessous(const TListObjet* textes, const TListObjet* zones,
                               const std::function<bool(const TObject*)>& dessine);
    // Past this many texts and lines of zones in the lists (tests lower it).
    size_t TextesRecouvrables = 2000;
    // The texts, lines of zones and labels the paints drew (tests read it).
    uint64_t TextesTraces = 0;
    // A drawing's start: false when it is not on the visible sheet; else its
    // corners on the screen and the pen in its outline colour.
    bool CommencerDessin(const TCustomDessin& d, uint8_t mode, TPoint& p1, TPoint& p2);
    // Without tracer, only the pen and brush are left as the drawing
    // leaves them (a drawing painted over, see DessinsRecouverts).
    void DessinerDessinDst(const TDessinDsT& d, uint8_t mode, bool tracer = true);
    // Drawings by the thousand across the sheet cover one another: walked
    // from the last to the first, the box of the pixels each still reaches
    // (empty: it is painted over whole), or none (l == INT_MIN) for one
    // drawn as it is. Empty when the list is drawn whole (a small one, a
    // ghost, another canvas than the window's picture).
    const std::vector<TEcranRecouvert::TBoite>& DessinsRecouverts(const TListObjet& dst,
                                                                 const std::function<bool(int)>& dessine);
    // Kept from one paint to the next: a million drawings' boxes are
    // fresh pages otherwise, each paint.
    std::vector<TEcranRecouvert::TBoite> m_boitesDessins;
    // Past this many drawings in the list (tests lower it).
    int DessinsRecouvrables = 1000;
    // Off, drawings and pictures are all drawn in order, whole (tests
    // compare both).
    bool PeintureEconome = true;
    // The drawings the paints drew since the window opened (tests read it;
    // the rows the walk looked at are the covered screen's own count).
    uint64_t DessinsTraces = 0;
    // The outline and fill of a shape drawing (rectangle, ellipse ...) in
    // its style; the pen's colour and mode are the caller's.
    void AffecterStyleForme(const TTraitStyle& st, uint8_t mode);
    void LocaliserDessinDst(const TDessinDsT& d);
    void DessinerDessinDat(const TDessinDaT& d, uint8_t mode);
    void DessinerFleche(TPoint de, TPoint a, int32_t couleur, uint8_t mode);
    void DessinerFilBus(const TFilBus& f, uint8_t mode);
    void DessinerEntreBus(const TEntreBus& e, uint8_t mode);
    void DessinerJonction(const TJonction& j, uint8_t mode);
    // With dessous, its text before its strokes (in a pass under, each
    // drawing goes under what is drawn).
    void DessinerLabel(const TLabele& l, uint8_t mode, bool marque, bool dessous = false);
    // The labels last first, each under those after it, as the texts (see
    // DessinerTextesDessous), where the canvas draws in number.
    bool DessinerLabelsDessous(const TListObjet& labels, const std::function<bool(const TObject*)>& dessine);
    void DessinerSymbole(const TSymbole& s, uint8_t mode);
    void DessinerVRE(const TVRE& v);
    void DessinerLogo(const TLogoDR& l, uint8_t mode);
    void DessinerZoneTexte(const TZoneTexte& z, uint8_t mode);
    // As PreparerTexte, for a zone of text; its first line's anchor in a.
    bool PreparerZoneTexte(const TZoneTexte& z, uint8_t mode, TPoint& a);
    void DessinerContour(const TContour& c, uint8_t mode);
    void DessinerArc(const TArc& a, uint8_t mode);
    // Screen size of a text (width, height; swapped for a turned font).
    TPoint TailleEcranTexte(const std::string& texte, const TPolice& police);
    // The screen rectangle of a text: left, top, right, bottom.
    TRectEcran PositionEcranTexte(const TTexte& t);
    TPoint TailleEcranZoneTexte(const TZoneTexte& z);
    void LocaliserTexte(const TTexte& t);
    void LocaliserCartouche();
    // The anchor and size of the frame being drawn.
    TPoint P1, P2;

protected:
    void EtatModifieChange(bool modifie) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CreerWidgets();
    void ViderBrille();
    // ChangerFolio without keeping the view of the sheet left (it is gone).
    void AfficherFolio(int32_t index);
    bool PorteVRE(const std::string& titre, uint8_t action);
    void LancerPlavirex(const std::string& fichier);
    platform::TCanvas& Cv();
    void MajRegles() override;
    bool DansFolio(int32_t folio) const;
    std::string TexteAffiche(const TTexte& t) const;
    void RectangleCadre(int32_t x, int32_t y, int32_t w, int32_t h);
    void InitTraceRectangle();

    ICadreChild* m_cadre;
    int m_modeCreation;
    std::unique_ptr<TSchema> m_sch;
    platform::TCanvas* m_canvas = nullptr;
    bool m_toucheOK = false;
    // A new schematic made from a template and not yet saved: Save is on
    // before any change.
    bool m_nouveauDepuisModele = false;
};
