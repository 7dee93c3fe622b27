/*
 * Builds the main window of the layout program and passes what the user does on its bars, lists
 * and status line to the active document window. The constructor loads the options, creates the
 * status line and the bars, then ties handlers to the bar items by name and tag. From then on a
 * click reaches a handler as a number, which finds the active TChild and calls it, or works on the
 * frame itself. Control also runs the other way: document windows call the SetBtn and SetHint
 * methods to show their own state. Both directions share the global Option and the two selection
 * blocks owned by the frame.
 */
#include "layout/editor/CadreMDI.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QToolButton>

#include "editing/CommandeProtegee.h"
#include "editing/Curseurs.h"
#include "editing/LigneStatut.h"
#include "editing/OutilsCadre.h"
#include "editing/PasZoom.h"
#include "editing/ZoneMDI.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "layout/editor/Child.h"
#include "layout/editor/ToolC.h"
#include "layout/editor/ToolW.h"
#include "layout/editor/DlgOption.h"
#include "layout/editor/Glyphes.h"
#include "layout/editor/Option.h"
#include "layout/editor/TableCommandes.h"
#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"
#include "toolbar/zbBarCombo.h"
#include "platform/Erreurs.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/ActivationFenetre.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarPopupMenu.h"

using namespace toolbar;

namespace {

// Set at the start of the constructor and cleared by the destructor, so Instance() already answers
// while the frame is still being built.
TMDI* g_mdi = nullptr;

const char* const TitrePV = "PLAVIREX";

// The tool mode of each palette button that enters one.
int ModeOutil(int tag)
{
    // Pairs of button tag and tool mode: tag 700 gives mode 14, for example. SBClick takes a
    // result of zero or more as a mode and sends other tags to its switch, so a tag listed here no
    // longer reaches a case of that switch.
    return ModeOutilDuBouton(tag, {{201, 3}, {204, 22}, {330, 8}, {340, 7}, {400, 1}, {402, 2}, {403, 4}, {405, 9},
                                   {406, 10}, {600, 21}, {601, 28}, {603, 27}, {700, 14}, {701, 15}, {702, 16},
                                   {830, 23}, {840, 24}, {850, 25}, {860, 26}, {1100, 20}, {1102, 5}});
}

// The named cursors of the layout tools, under the numbers the tools use.
void ChargerCurseurs()
{
    // The tools ask for a cursor by its number, so a number changed here must change in the tools
    // as well. Numbers 5 and 19 use Qt's own shapes; the others are drawn from a short mark.
    DefinirCurseur(5, QCursor(Qt::PointingHandCursor));
    const std::pair<int, const char*> dessins[] = {
        {6, "P"},   {7, "A"},   {8, "G"},   {9, "B"},   {10, "B+"}, {11, "B-"}, {12, "C"},
        {13, "PM"}, {14, "P+"}, {15, "P-"}, {16, "T"},  {17, ""},   {18, "O"},  {20, "I"},
    };
    for (const auto& [numero, marque] : dessins)
        DefinirCurseur(numero, CurseurDessin(marque));
    DefinirCurseur(19, QCursor(Qt::OpenHandCursor));
    DefinirCurseur(21, CurseurDessin("Z"));
}

// The folders are read when the lines are built, so the constructor must have loaded the folder
// options before it calls this; otherwise the "Typons" line would not show the configured folder.
std::array<std::string, 8> LignesBanniere()
{
    return {"Plavirex : dessin de circuits imprimés",
            "Suite de CAO électronique Varnosti",
            "Avec Dravenel (schémas), Kolmerig (symboles) et Riroreraz (empreintes)",
            "Programme: " + platform::DossierProgramme(),
            "Options: " + GetFichierIni(FichierIniOptions),
            "Typons: " + OptionDossier.PV_RepTyp,
            "Mail: contact@varnosti.example",
            "Web: https://www.varnosti.example/plavirex"};
}

// Draws a 12 by 12 layer icon on a transparent ground: a hollow square for an outline layer, a
// filled one for a copper or component face. Without the transparent fill the new pixmap would
// hold undefined pixels.
QIcon IconeCouche(const QColor& c, bool contour)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    if (contour) {
        p.setPen(QPen(c, 2));
        p.drawRect(2, 2, 8, 8);
    } else {
        p.fillRect(1, 1, 10, 10, c);
    }
    return QIcon(pm);
}

} // namespace

TMDI* TMDI::Instance()
{
    return g_mdi;
}

// The order of the steps matters. Options come before the bars and lists that display them, the
// bars before the handlers looked up in them by name, and the status line before SetBtnFace, which
// writes into Pan2.
TMDI::TMDI(QWidget* parent) : TCadrePV(TitrePV, parent)
{
    g_mdi = this;
    // Registers the frame's own blocks as the program's pair, so that a copy made in one layout
    // window can be pasted in another. The destructor withdraws them before the members die.
    DefinirBlocsProgramme(&BlockOutil, &BlockPressePapier);
    setObjectName(QStringLiteral("MDI"));
    DefinirFiltreOuvrir("Fichier Plavirex version 5 (*.pv5);;Fichier sauvegarde (*.bak)");
    NomsItems = {NomListeZoom, "CM3", "SB602"};
    DefinirMessageSink(&SinkMessages());

    ChargerCurseurs();
    CtrNouveau = 0;
    LireOptionDossier(true);
    // The defaults go in before the personal options are read; the other way round they would
    // overwrite what had just been read.
    InitOptionDefaut();
    Proteger([] { LireOptionPerso(); });
    // The recent files are passed as the address of Option.ancien, so the list lives inside the
    // options and not in a separate copy held by this class.
    DefinirFichiersRecents(&Option.ancien, {"F1", "F2", "F3"});

    CreerLigneStatut();
    ConstruireBarres(ConceptionPV, GetFichierIni(FichierIniBarres));
    RelierCommandes();
    SetListeAccro();
    SetListeGrille();
    if (TzbBarListItem* zoom = Liste("zbBarListItemZoom"))
        zoom->SetTextesLargeur(LegendesZoomLarges());

    DernierDossier = OptionDossier.PV_RepTyp;
    LigneStatut()->setVisible(Option.aff_status);
    ReglerAutosauvegarde(Option.bak_auto, Option.bak_min);
    connect(Timer2, &QTimer::timeout, this, &TMDI::Timer2Timer);
    ChangerHint(Option.hint);
    // Gives the face button and Pan2 a starting state, face 0 (copper), before a document window
    // has reported its own.
    SetBtnFace(0);
    PresenterCadre(LignesBanniere(), NbBarresPV - 1, {{"MO5700", "RIRORERAZ"}},
                   [] { ViderStatus(TexteVersionInfo(VersionProgramme)); });
    // No document is open at this point, so the items that need one start disabled.
    ShowItems(false);
    SuivreActivation();
}

// The documents are closed first, while the blocks they use still exist. The blocks are then
// emptied and withdrawn, and the personal options are handed over for writing last, so that
// changes made during closing are still in them.
TMDI::~TMDI()
{
    FermerDocuments();
    // A block filled by Creer references objects belonging to a document, and freeing those here
    // would free them twice. Only a block marked Proprietaire holds objects that nobody else will
    // free.
    for (TBlock* b : {&BlockOutil, &BlockPressePapier})
        if (b->Proprietaire) b->FreeObjetPointe();
    DefinirBlocsProgramme(nullptr, nullptr);
    TerminerCadre([] { EcrireOptionPerso(); });
    // The pointer is cleared only if it still designates this frame, so a frame created later
    // keeps its registration.
    if (g_mdi == this)
        g_mdi = nullptr;
}

// ---- Construction

void TMDI::CreerLigneStatut()
{
    TLigneStatut* ligne = LigneStatut();
    auto* panel2 = new QWidget(ligne);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedWidth(112);
    auto* h = new QHBoxLayout(panel2);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    // Makes one small flat button of the status line and adds it to the row, so the calls below
    // fix the order from left to right. NoFocus leaves the keyboard with the document window when
    // a button is clicked.
    auto bouton = [&](const char* nom, const QIcon& icone, bool bascule) {
        auto* b = new QToolButton(panel2);
        b->setObjectName(QString::fromLatin1(nom));
        b->setIcon(icone);
        b->setIconSize(QSize(12, 12));
        b->setFixedSize(18, 19);
        b->setCheckable(bascule);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
        return b;
    };
    SBfaceCu = bouton("SBfaceCu", IconeCouche(QColor(0, 128, 0), false), true);
    SBfaceCo = bouton("SBfaceCo", IconeCouche(QColor(255, 0, 0), false), true);
    SBContourCu = bouton("SBContourCu", IconeCouche(QColor(128, 128, 0), true), true);
    SBContourCo = bouton("SBContourCo", IconeCouche(QColor(255, 0, 255), true), true);
    SBChamp = bouton("SBChamp", QIcon(), true);
    SBChamp->setText(QStringLiteral("T"));
    SB250 = bouton("SB250", QIcon(), false);
    SB250->setText(QStringLiteral("U"));
    SB250->setToolTip(QStringLiteral("Unité: Pas, mm ou cm"));
    ligne->AjouterWidget(panel2);

    // The position in this array is the layer number given to BasculerCouche. SetBtnCouches and
    // SetHintCouches use the same order for their flags, so the three arrays must change together.
    const QToolButton* couches[5] = {SBfaceCu, SBfaceCo, SBContourCu, SBContourCo, SBChamp};
    for (int i = 0; i < 5; ++i)
        connect(couches[i], &QToolButton::clicked, this, [this, i] { SBfaceCuClick(i); });
    connect(SB250, &QToolButton::clicked, this, &TMDI::BtnUniteClick);

    Pan0 = ligne->AjouterPanneau(0, 88);
    Pan1 = ligne->AjouterPanneau(1, 88);
    Pan2 = ligne->AjouterPanneau(2, 56, "Changer de face (Cuivre / Composant)");
    Pan2->setAlignment(Qt::AlignCenter);
    Pan4 = ligne->AjouterPanneau(4, 16, "Détection des objets");
    Pan4->setAlignment(Qt::AlignCenter);
    Pan3 = ligne->AjouterPanneau(3, 0);
    ligne->SetPanneauMessage(PanneauMessage);
    // The coordinate panels 0 and 1 pass on any mouse button with the screen position, while the
    // face and detection panels react to the left button alone.
    connect(ligne, &TLigneStatut::panneauAppuye, this, [this](int n, Qt::MouseButton b, const QPoint& g) {
        if (n == 0 || n == 1)
            Pan0MouseDown(b, g);
        else if (n == 2 && b == Qt::LeftButton)
            Pan2Click();
        else if (n == 4 && b == Qt::LeftButton)
            Pan4Click();
    });
}

void TMDI::RelierCommandes()
{
    // The handlers are told apart by their position in this list, so reordering them would send
    // tags to the wrong method.
    RelierTable(CommandePV,
                {[this](int t) { SBClick(t); }, [this](int t) { ChildMenu(t); }, [this](int t) { MenuOutilsClick(t); },
                 [this](int t) { MenuFenetreClick(t); }, [this](int t) { MenuAffichageClick(t); },
                 [this](int t) { MenuOldFichierClick(t); }},
                NomListeFenetre);
    RelierListe(NomListeZoom, [this] { OnZoomChange(); });
    RelierListe(NomListeGrille, [this] { OnGrilleChange(); });
    RelierListe(NomListeAccro, [this] { OnAccroChange(); });
    // The width combo is an editable item, not a plain list, so it is hooked through its own
    // OnChange. The cast gives null when the item is absent or of another kind, and the hook is
    // then left out.
    if (auto* largeur = dynamic_cast<TzbBarCombo*>(Item(NomComboLargeur)))
        largeur->OnChange = [this](TzbBarItem*) { zbBarComboLargeurChange(); };
    RelierListe(NomListeSelectionL, [this] { MenuSelectionLClick(); });
}

// ---- Document windows

TChild* TMDI::OuvrirDocument(const std::string& chemin, int genre, bool ajouterRecent, bool ajuster)
{
    if (genre == gcOuvrir)
        return OuvrirUneFois(chemin, ajouterRecent,
                             [&] { return OuvrirNouvelleFenetre(chemin, genre, ajouterRecent, ajuster); });
    // A netlist or a transfer file whose layout a window holds is imported
    // into that window, as its own import command would: a second window on
    // the file would save over the first one's work.
    if (genre == gcNetlist || genre == gcTransfert)
        if (TChild* c = FenetreAJour(TChild::TyponImporte(chemin))) {
            // If the import is declined, the window is neither brought forward nor changed here,
            // but it is still returned, so a non-null result does not prove that the import took
            // place.
            if (c->AccepterImportRecu(chemin)) {
                Activer(c);
                c->ImporterDansCeTypon(chemin, genre);
            }
            return c;
        }
    return OuvrirNouvelleFenetre(chemin, genre, ajouterRecent, ajuster);
}

// Returns null when the window could not be made, hence the test before fitting the view. A
// netlist is fitted even when ajuster is false.
TChild* TMDI::OuvrirNouvelleFenetre(const std::string& chemin, int genre, bool ajouterRecent, bool ajuster)
{
    TChild* c = NouvelleFenetre(ajouterRecent, chemin, genre);
    // A layout built from a Calay netlist is always shown whole.
    if (c && (ajuster || genre == gcNetlist))
        c->Btn_VueEntier();
    return c;
}

void TMDI::Nouveau()
{
    // The counter is used before it grows, so the first new layout is "Zoduv 0" and the next
    // "Zoduv 1". The kind gcNouveau skips both searches of OuvrirDocument for a window already
    // holding the layout.
    const std::string nom = "Zoduv " + std::to_string(CtrNouveau);
    ++CtrNouveau;
    OuvrirDocument(nom, gcNouveau, false, false);
    RetablirTitre();
}

void TMDI::OuvrirRecentExistant(const std::string& chemin)
{
    OuvrirDocument(chemin, gcOuvrir, true, true);
    RetablirTitre();
}

void TMDI::RecevoirFichier(const std::string& chemin)
{
    // The extension is lowered first, so "CARTE.PV5" opens like "carte.pv5". A file with any other
    // extension is ignored without a message.
    const std::string ext = platform::MinusculesTexte(ExtractFileExt(chemin));
    // Shown whole, as the command line and the open command show a layout.
    if (ext == ".net")
        OuvrirDocument(chemin, gcNetlist, true, true);
    else if (ext == ".tra")
        OuvrirDocument(chemin, gcTransfert, true, true);
    else if (ext == ".pv5")
        OuvrirDocument(chemin, gcOuvrir, true, true);
}

void TMDI::RafraichirPalette(TTypon* document)
{
    if (ToolC)
        ToolC->Init(document);
}

// ---- Command handlers

void TMDI::SBClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    // Every palette command becomes the window's current command, also those
    // that open a dialog or act at once: its button is the one shown pressed
    // when the window comes back to the front.
    c->Modes.Tag = tag;
    // Tags that stand for a tool mode end here; the switch below sees only dialogs, immediate
    // actions and the remaining tags.
    if (const int mode = ModeOutil(tag); mode >= 0) {
        c->BtnSB(tag, mode);
        return;
    }
    switch (tag) {
    case 92: c->AfficherCacherRegle(); break;
    case 200: c->Rafraichir(true); break;
    case 202: c->Btn_VuePr(); break;
    case 203: c->Btn_VueEntier(); break;
    case 205: c->MenuCouches(); break;
    case 206: c->ChangerFace(); break;
    case 300:
        // Its button shows pressed from now on: the previous tool stops
        // instead of working on under it until the browser places something.
        if (c->TerminerMode(false))
            c->Btn_Composant();
        break;
    case 303: c->Btn_RC(); break;
    case 305: c->Btn_Pastille(); break;
    case 325: c->Btn_Texte(); break;
    case 335: c->MenuContourCarte(); break;
    case 341: c->Btn_Image(); break;
    case 503:
        // The button's own state decides whether the grid shows as lines. SetBtnGrilleL carries
        // the same state the other way, from the window to the button.
        if (TzbBarButton* b = Bouton("SB503"))
            c->SetGrilleL(b->Down());
        c->Rafraichir(false);
        break;
    case 602: c->Btn_Undo(); break;
    case 604: c->MenuDetection(); break;
    case 810:
    case 820:
    case 825: c->AfficherConnexions(tag); break;
    case 1101: c->Btn_Info(); break;
    // A tag with neither a mode nor a case of its own is still passed to the window, with mode 0.
    default: c->BtnSB(tag, 0); break;
    }
}

void TMDI::ChildMenu(int tag)
{
    // Commands are tried in three stages: tags 1 and 2, which need no open layout, then the file
    // commands shared with the base frame, then those of the active window. A case that must work
    // with no layout open has to stand before the ChildActif test.
    switch (tag) {
    case 1: Nouveau(); return;
    case 2: MenuFichierOuvrir(); return;
    default: break;
    }
    if (CommandeFichier(tag, {13, 5, 6, 7, 11}))
        return;
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (tag) {
    case 3: c->Sauver(); break;
    case 4: c->MenuFichierSauverSous(); break;
    case 8: c->MenuCopierSurA(); break;
    case 9: c->MenuSupprimerFichier(); break;
    case 10: c->MenuPage(); break;
    case 12: c->MenuImprimer(); break;
    case 14:
        RetablirTitre();
        c->MenuImporterNetlist();
        break;
    case 15: c->MenuEnvoyerMail(); break;
    case 46: Journal().Afficher(); break;
    case 47:
        if (ToolW) {
            ToolW->setVisible(!ToolW->isVisible());
            // The third row and the reference's cross come and go with the window.
            c->AfficherDistanceReference();
            c->Rafraichir();
        }
        break;
    case 49:
        if (ToolC) {
            ToolC->setVisible(!ToolC->isVisible());
            // The palette is filled on being shown, not on being hidden, so that it lists the
            // components of the layout now in front.
            if (ToolC->isVisible())
                ToolC->Init(&c->Zoduv());
        }
        break;
    case 48: c->MenuEffacerSurbrillance(); break;
    case 61: c->MenuCopierBlock(); break;
    case 62: c->MenuCollerBlock(); break;
    case 63: c->MenuCouperBlock(); break;
    case 65: c->MenuImageFond(); break;
    case 71: c->MenuParamRoutage(); break;
    case 72: c->MenuRouterUnEssai(); break;
    case 73: c->MenuAnnulerRoutage(true); break;
    case 74: c->MenuEssaisMultiples(); break;
    case 75: c->MenuEffacerEssais(); break;
    case 342: c->MenuLargeurPistes(); break;
    case 350: c->MenuModifierTypon(); break;
    case 360: c->MenuTitre(); break;
    case 361: c->MenuListeObjet(); break;
    case 362: c->MenuEditerTousComposants(); break;
    case 550: c->MenuTrouPercage(); break;
    case 540: c->MenuPlanMassePrincipal(); break;
    case 510: c->MenuFichierPercage(); break;
    case 520: c->MenuGerber(); break;
    case 530: c->MenuDetourage(); break;
    case 560: c->MenuGenererSelf(); break;
    // Tags not listed above go to the window's own menu handler, which receives the tag unchanged.
    default: c->MenuTypon(tag); break;
    }
}

void TMDI::MenuOutilsClick(int tag)
{
    // The shared tools commands get the tag first; 5000 opens the options dialog at page 1 only if
    // they did not take it.
    if (!CommandeOutils(tag) && tag == 5000)
        MenuOption(1);
}

void TMDI::MenuFenetreClick(int tag)
{
    CommandeFenetre(tag, {4100, 4200, 4300, 4400, 4500});
}

void TMDI::MenuAffichageClick(int tag)
{
    CommandePalettes(tag, {1000, 1100, 1200}, NbBarresPV);
}

void TMDI::MenuOldFichierClick(int numero)
{
    OuvrirFichierRecent(numero);
}

void TMDI::OnZoomChange()
{
    ZoomDeLaListe();
}

void TMDI::OnGrilleChange()
{
    if (const std::optional<int> ligne = LigneChoisie(NomListeGrille)) {
        // The row in the list is not the index the window works with. This conversion is the
        // counterpart of LigneDeIndexGrille in SetBtnGrilleCaption, and the two must stay in step.
        const int index = IndexGrilleDeLigne(*ligne);
        ChildActif()->ChangerGrille(index);
        SetBtnGrilleCaption(index);
    }
}

void TMDI::OnAccroChange()
{
    if (const std::optional<int> ligne = LigneChoisie(NomListeAccro)) {
        const int index = IndexAccroDeLigne(*ligne);
        ChildActif()->ChangerAccro(index);
        SetBtnAccroCaption(index);
    }
}

namespace {
// Set while a document window shows its width in the combo: the change the
// combo then reports is that window's own width, which may not be the active
// window yet (a new window shows its state before it is activated).
bool g_largeurMontree = false;
} // namespace

void TMDI::zbBarComboLargeurChange()
{
    auto* l = dynamic_cast<TzbBarCombo*>(Item(NomComboLargeur));
    TChild* c = ChildActif();
    if (!l || !c || g_largeurMontree)
        return;
    // A typed text that is none of the widths is not kept: the combo shows the width in force again.
    if (l->ItemIndex() < 0 || l->ItemIndex() >= 24) {
        SetBtnLargeur(c->IndexLargeur);
        return;
    }
    c->ChangerLargeur(l->ItemIndex());
}

void TMDI::MenuSelectionLClick()
{
    TzbBarListItem* l = Liste(NomListeSelectionL);
    if (!l)
        return;
    const int scope = l->ItemIndex();
    // The caption and hints follow the choice even when no layout is open; the window is told only
    // if there is one.
    SetBtnSelectionL(scope);
    if (TChild* c = ChildActif())
        c->ChangerSelectionL(scope);
}

void TMDI::SBfaceCuClick(int couche)
{
    if (TChild* c = ChildActif())
        c->BasculerCouche(couche);
}

void TMDI::BtnUniteClick()
{
    TChild* c = ChildActif();
    if (!c)
        return;
    // Each click moves to the next unit in the cycle 0, 1, 3 and back to 0. Any other value is
    // left as it is, so a window using such a unit does not react to this button.
    switch (c->Unite) {
    case 0: c->ChangerUnite(1); break;
    case 1: c->ChangerUnite(3); break;
    case 3: c->ChangerUnite(0); break;
    default: break;
    }
}

void TMDI::Pan2Click()
{
    if (TChild* c = ChildActif())
        c->ChangerFace();
}

void TMDI::Pan4Click()
{
    if (TChild* c = ChildActif())
        c->MenuDetection();
}

void TMDI::FormMouseDown(Qt::MouseButton bouton)
{
    // A left click opens the most recent file, but only while PremierClic allows it; a right click
    // starts a new layout through the same tag 1 as the menu.
    if (bouton == Qt::LeftButton && PremierClic())
        OuvrirFichierRecent(1);
    else if (bouton == Qt::RightButton)
        ChildMenu(1);
}

void TMDI::MenuFichierOuvrir()
{
    const std::vector<std::string> fichiers = FichiersChoisis();
    // Only the first chosen file is tested for the old format, and if it is one the whole
    // selection is dropped.
    if (!fichiers.empty() && AncienFormat(fichiers.front()))
        return;
    OuvrirSelonExtension(fichiers, [this](const std::string& f, const std::string& ext) {
        if (ext != ".pv5" && ext != ".bak")
            return false;
        // A backup opens as it was left, a layout fitted to the window.
        OuvrirDocument(f, gcOuvrir, true, ext == ".pv5");
        return true;
    });
}

void TMDI::MenuOption(int page)
{
    // The dialog changes Option directly, so the former values are copied now; they are what the
    // comparisons after the dialog rely on to see which parts of the frame need refreshing.
    const bool hint = Option.hint;
    const double accro1 = Option.accro1, accro2 = Option.accro2;
    const double grille1 = Option.grille1, grille2 = Option.grille2;
    TDlgOption dlg(this);
    dlg.SetPage(page);
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    LigneStatut()->setVisible(Option.aff_status);
    ReglerAutosauvegarde(Option.bak_auto, Option.bak_min);
    for (TChild* c : Childs())
        c->AppliquerCouleurFond();
    Proteger([] {
        EcrireOptionPerso();
        EcrireOptionDossier();
    });
    if (hint != Option.hint)
        ChangerHint(Option.hint);
    if (accro1 != Option.accro1 || accro2 != Option.accro2 || grille1 != Option.grille1 ||
        grille2 != Option.grille2) {
        SetListeAccro();
        SetListeGrille();
        // Any changed step refills both lists, so the old rows may stand for other values. Both go
        // back to row 0, and the handlers are called directly to pass the new steps to the window.
        Liste(NomListeAccro)->SetItemIndex(0);
        Liste(NomListeGrille)->SetItemIndex(0);
        OnAccroChange();
        OnGrilleChange();
    }
}

void TMDI::Timer2Timer()
{
    // The option is read at each tick, so a change made in the dialog counts from the next one
    // without restarting the timer.
    TCadreMDI::Timer2Timer(Option.bak_sauto);
}

// ---- Operations the windows call

void TMDI::ShowItems(bool enabled)
{
    // The callback lets one item depart from the general rule: the paste command CM62 needs an
    // open layout and a filled clipboard block. For the other items it answers -1, which is
    // neither its on nor its off value.
    ShowItemsBase(enabled, {"CM1", "CM2", "CM13", "MO5100", "MO5000", "MO5200"}, NomListeFenetre,
                  [this, enabled](TzbBarItem* item) {
                      if (item->Name() == "CM62")
                          return enabled && PressePapierPlein() ? 1 : 0;
                      return -1;
                  });
}

// The lists hold the steps of the options in force, so a step's line is
// its caption.
void TMDI::SetBtnGrilleCaption(int index)
{
    MontrerLigne(NomListeGrille, "Gr:", "Ecartement de la grille", LigneDeIndexGrille(index));
}

void TMDI::SetBtnAccroCaption(int index)
{
    MontrerLigne(NomListeAccro, "Ac:", "Accrochage des objets sur la grille", LigneDeIndexAccro(index));
}

void TMDI::SetListeAccro()
{
    RemplirListe(NomListeAccro, LignesAccro(Option.accro1, Option.accro2), "Ac:");
}

void TMDI::SetListeGrille()
{
    RemplirListe(NomListeGrille, LignesGrille(Option.grille1, Option.grille2), "Gr:");
}

void TMDI::SetBtnLargeur(int index)
{
    auto* l = dynamic_cast<TzbBarCombo*>(Item(NomComboLargeur));
    if (!l || index < 0 || index >= 24)
        return;
    // Selecting a row can fire the combo's OnChange, and the flag makes zbBarComboLargeurChange
    // ignore it. The former value is put back instead of false, so a nested call does not lift the
    // guard of the outer one.
    const bool avant = g_largeurMontree;
    g_largeurMontree = true;
    l->SetItemIndex(index);
    g_largeurMontree = avant;
}

void TMDI::SetBtnSelectionL(int scope)
{
    TzbBarListItem* l = Liste(NomListeSelectionL);
    if (!l)
        return;
    l->SetItemIndex(scope);
    const char* caption = nullptr;
    const char* hint = nullptr;
    // Scope 3 has no case: the list row is already set by then, but the caption and hints keep
    // their former text.
    switch (scope) {
    case 0: caption = "r", hint = "Changer la largeur du réseau"; break;
    case 1: caption = "p", hint = "Changer la largeur de la piste"; break;
    case 2: caption = "s", hint = "Changer la largeur du segment"; break;
    case 4: caption = "c", hint = "Changer la largeur selon le menu"; break;
    default: return;
    }
    l->SetCaption(caption);
    l->SetHint(hint);
    if (TzbBarItem* b = Item("SB403"))
        b->SetHint(hint);
}

void TMDI::SetBtnFace(int face)
{
    const int32_t couleur = face == 0 ? Option.ncolor[CouleurPisteCuivre] : Option.ncolor[CouleurPisteComposant];
    GlypheFaceCourante = GlypheFace(couleur);
    if (TzbBarItem* b = Item("SB206"))
        b->SetGlyph(GlypheFaceCourante);
    Pan2->setText(face == 0 ? QStringLiteral("Cuivre") : QStringLiteral("Compo."));
    QPalette pal = Pan2->palette();
    // The colour holds red in its low byte, then green, then blue: 255 gives pure red, and 32768
    // (0x8000) gives green 128.
    pal.setColor(QPalette::Window, QColor(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF));
    Pan2->setPalette(pal);
}

void TMDI::SetPanDetection(bool tout)
{
    QFont f = Pan4->font();
    // Bold red "d" signals that the filter is holding some kinds of object back; a plain black "-"
    // means that it lets all of them through.
    f.setBold(!tout);
    Pan4->setFont(f);
    QPalette pal = Pan4->palette();
    pal.setColor(QPalette::WindowText, tout ? Qt::black : QColor(255, 0, 0));
    Pan4->setPalette(pal);
    Pan4->setText(tout ? QStringLiteral("-") : QStringLiteral("d"));
}

void TMDI::SetBtnCouches(const std::array<bool, 5>& visibles)
{
    QToolButton* b[5] = {SBfaceCu, SBfaceCo, SBContourCu, SBContourCo, SBChamp};
    // A pressed button means a hidden layer, hence the negation: with all five flags true, all
    // five buttons are up.
    for (int i = 0; i < 5; ++i)
        b[i]->setChecked(!visibles[static_cast<size_t>(i)]);
}

void TMDI::SetHintCouches(const std::array<bool, 5>& visibles, int face)
{
    static const char* const cacher[5] = {"Cacher le côté cuivre", "Cacher le côté composant",
                                          "Cacher les contours (normal+CMS côté cuivre)",
                                          "Cacher les contours (normal+CMS côté composant)",
                                          "Cacher les champs des composants"};
    static const char* const afficher[5] = {"Afficher le côté cuivre", "Afficher le côté composant",
                                            "Afficher les contours (normal+CMS côté cuivre)",
                                            "Afficher les contours (normal+CMS côté composant)",
                                            "Afficher les champs des composants"};
    QToolButton* b[5] = {SBfaceCu, SBfaceCo, SBContourCu, SBContourCo, SBChamp};
    // The tip names what a click will do, so a visible layer gets the "Cacher" text and a hidden
    // one the "Afficher" text.
    for (int i = 0; i < 5; ++i)
        b[i]->setToolTip(QString::fromUtf8(visibles[static_cast<size_t>(i)] ? cacher[i] : afficher[i]));
    // The hint names the face a click leads to, whereas the text SetBtnFace puts in Pan2 names the
    // face in force.
    const char* h = face == 0 ? "Changer de face --> composant" : "Changer de face --> cuivre";
    if (TzbBarItem* s = Item("SB206"))
        s->SetHint(h);
    Pan2->setToolTip(QString::fromUtf8(h));
}

void TMDI::SetBtnGrilleL(bool lignes)
{
    if (TzbBarButton* b = Bouton("SB503"))
        b->SetDown(lignes);
}

void TMDI::AfficherPositionSouris(const std::string& x, const std::string& y, bool horsMarge)
{
    AfficherTexteMarge(Pan0, x, horsMarge);
    AfficherTexteMarge(Pan1, y, horsMarge);
}

void TMDI::MenuAction(const QPoint& global)
{
    AfficherPopup(NomPopupAction, global);
}

