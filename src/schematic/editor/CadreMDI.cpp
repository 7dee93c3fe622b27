/*
 * Runs the main window of the schematic editor: it builds the bars and the status line, opens
 * document windows and sends commands to the active one. Bars and menus report numeric tags, which
 * RelierCommandes ties to handlers; a handler acts on the frame, hands the tag to a shared command
 * of the base class, or calls the active TChild. In the other direction, documents show their
 * state through methods such as InitBtnListeFolio and AfficherPositionSouris. The options, the
 * block clipboard and the counters for new names are shared by the windows, and the options are
 * read before the bars are built.
 */
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/block.h"
#include "schematic/editor/Dial119.h"

#include <QRadioButton>
#include <QApplication>
#include <QPointer>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>
#include <filesystem>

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
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/ActivationFenetre.h"
#include "primitives/widgets/AidesFenetres.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/TableCommandes.h"
#include "schematic/editor/uToolC.h"
#include "schematic/model/Schema.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarPopupMenu.h"

using namespace toolbar;

namespace {

// Set by the constructor and cleared by the destructor, so Instance() gives null when no frame
// exists.
TMDI* g_mdi = nullptr;

const char* const TitreDR = "DRAVENEL";

// The tool mode of each palette button that enters one.
int ModeOutil(int tag)
{
    // Pairs of button tag and tool mode: tag 205 gives mode 10. SBClick takes any mode from 0 up
    // as a tool, so a tag outside this table has to come back negative.
    return ModeOutilDuBouton(tag, {{201, 9}, {205, 10}, {400, 1}, {402, 2}, {403, 3}, {405, 4}, {406, 6}, {600, 27},
                                   {601, 28}, {603, 8}, {700, 20}, {701, 21}, {702, 22}, {902, 12}, {903, 13},
                                   {904, 14}, {905, 15}, {906, 16}, {907, 17}, {1100, 26}, {1102, 19}});
}

std::array<std::string, 8> LignesBanniere()
{
    // The array type fixes the count at eight: a ninth line would not compile, and a missing one
    // would leave an empty string at the end.
    return {"Dravenel : saisie de schémas électroniques",
            "Suite de CAO électronique Varnosti",
            "Avec Kolmerig (symboles), Plavirex (circuits) et Riroreraz (empreintes)",
            "Schémas multi-feuilles, vérification VRE, netlists TRA, Calay et SPICE",
            "Varnosti Labs",
            "Licence d'utilisation personnelle",
            "Mail: contact@varnosti.example",
            "Web: https://www.varnosti.example/dravenel"};
}

} // namespace

void ChargerCurseursDR()
{
    // Each tool's cursor: a cross-hair with a short mark naming the tool.
    static const std::pair<int, const char*> curseurs[] = {
        {4, "OK"},     {5, "Br"},     {6, "J"},      {7, ""},        {8, "Z"},      {9, "L"},      {10, "E"},
        {11, "F"},     {12, "F/"},    {13, "B"},     {14, "B/"},     {15, "EA"},    {16, "S"},     {17, "Ch"},
        {18, "T"},     {21, "UT"},    {22, "UA"},    {23, "U"},      {24, "IT"},    {25, "I"},     {26, "FT"},
        {27, "FL"},    {28, "FA"},    {29, "Fc"},    {30, "B#"},     {31, "BN"},    {32, "RL"},    {33, "RA"},
        {34, "R"},     {35, "Re"},    {36, "ReA"},   {37, "ReL"},    {38, "LA"},    {39, "Li"},    {40, "Im"},
        {41, "ZT"},    {42, "CRL"},   {43, "CRA"},   {44, "CR"},     {45, "Ce"},    {46, "CeA"},   {47, "CeL"},
        {48, "CLA"},   {49, "CL"},    {50, "CT"},    {51, "CI"},
    };
    for (const auto& [numero, marque] : curseurs)
        DefinirCurseur(numero, CurseurDessin(marque));
    // Number 19 is kept out of the table because it is Qt's open hand and not a drawn cross-hair.
    DefinirCurseur(19, QCursor(Qt::OpenHandCursor));
}

TMDI* TMDI::Instance()
{
    return g_mdi;
}

TMDI::TMDI(QWidget* parent) : TCadreDR(TitreDR, parent)
{
    // Set first, so that code called during the construction can already find the frame through
    // Instance().
    g_mdi = this;
    setObjectName(QStringLiteral("MDI"));
    DefinirFiltreOuvrir("Schéma DRAVENEL (*.dr5);;Fichier sauvegarde (*.bak);;Modèle de schéma DRAVENEL (*.dm5)");
    NomsItems = {NomListeZoom, "CM3", "SB602"};
    DefinirMessageSink(&SinkMessages());
    // The document's own warnings (missing pictures, the sheet limit) in a box.
    DefinirAvertisseurSchema([](const std::string& m) { platform::MessageAvertissement(m); });

    ChargerCurseursDR();
    // Numbering restarts with each frame: the first new schematic is "Schéma 0" and the first new
    // template "Modèle 0".
    CtrFichier = 0;
    CtrModele = 0;
    LireOptionDossier(true);
    Proteger([] { LireOptionPerso(); });
    DefinirFichiersRecents(&Option.Liste, {"F1", "F2", "F3"});

    CreerLigneStatut();
    // The bars must be built before SetBtnPaletteSymbole and ModifierSB312 look up their items by
    // name. Both pass over a missing item without a word, so called earlier they would leave the
    // captions unset.
    ConstruireBarres(ConceptionDR, GetFichierIni(FichierIniBarres));
    RelierCommandes();
    ChangerHint(Option.Hint);
    SetBtnPaletteSymbole();

    DernierDossier = OptionDossier.DR_RepSch;
    LigneStatut()->setVisible(Option.AfficherStatus);
    ReglerAutosauvegarde(Option.Bak.Auto, Option.Bak.Minute);
    connect(Timer2, &QTimer::timeout, this, &TMDI::Timer2Timer);
    ModifierSB312();
    CouperOffreA(206);
    PresenterCadre(LignesBanniere(), NbBarresDR - 1, {{"MO5700", "KOLMERIG"}, {"MO5800", "ZIRU"}},
                   [] { ViderStatus(TexteVersionInfo(VersionProgramme)); });
    // No document is open yet, so the items start in the state they have without one.
    ShowItems(false);

    connect(ZoneMDI(), &QMdiArea::subWindowActivated, this,
            [this, precedent = QPointer<TChild>()](QMdiSubWindow* s) mutable {
                // Qt also sends this signal with null when no window is active. precedent is then
                // left alone, so returning to the same window does not end the blocks it holds.
                // Being a QPointer, it turns null by itself when that window is destroyed.
                auto* c = s ? qobject_cast<TChild*>(s->widget()) : nullptr;
                // The blocks are the program's: a block held in hand by the
                // window left behind would otherwise move or paste what the
                // next window puts into them.
                if (c && precedent && precedent != c)
                    precedent->FinBlocksTenus();
                // The new window shows its state only after the previous one has let go of its
                // blocks.
                if (c) {
                    precedent = c;
                    c->InitMDIState();
                }
            });
}

TMDI::~TMDI()
{
    // Documents are closed while the frame is still whole. In this body virtual calls still reach
    // TMDI's overrides, such as DernierDocumentFerme; from a base destructor they no longer would.
    FermerDocuments();
    TerminerCadre([] { EcrireOptionPerso(); });
    DefinirAvertisseurSchema({});
    // Another frame made in the meantime would have taken the pointer over, and must keep it.
    if (g_mdi == this)
        g_mdi = nullptr;
}

// ---- Construction

void TMDI::CreerLigneStatut()
{
    TLigneStatut* ligne = LigneStatut();
    SB250 = AjouterBoutonUnite("Unité: Mm ou cm", [this] { BtnUniteClick(); });
    Pan0 = ligne->AjouterPanneau(0, 88);
    Pan1 = ligne->AjouterPanneau(1, 88);
    Pan2 = ligne->AjouterPanneau(2, 150, "Feuille visible");
    Pan3 = ligne->AjouterPanneau(3, 0);
    ligne->SetPanneauMessage(PanneauMessage);
    // n is the number given to AjouterPanneau above. Panels 0 and 1 share one handler of the
    // frame, panel 2 goes to the active document if there is one, and a press on panel 3 does
    // nothing.
    connect(ligne, &TLigneStatut::panneauAppuye, this, [this](int n, Qt::MouseButton b, const QPoint& g) {
        if (n == 0 || n == 1)
            Pan0MouseDown(b, g);
        else if (n == 2)
            if (TChild* c = ChildActif())
                c->Panel2Click(b);
    });
}

void TMDI::RelierCommandes()
{
    // The blank-schematic item has Tag 0, which is none of ChildMenu's.
    RelierTable(CommandeDR,
                {[this](int t) { SBClick(t); }, [this](int t) { t == 0 ? FichierNouveau() : ChildMenu(t); },
                 [this](int t) { MenuOutilsClick(t); }, [this](int t) { MenuFenetreClick(t); },
                 [this](int t) { MenuAffichageClick(t); }, [this](int t) { MenuOldfichierClick(t); }},
                NomListeFenetre);
    RelierListe(NomListeZoom, [this] { OnZoomChange(); });
    if (TzbBarListItem* l = Liste(NomListeZoom))
        l->SetTextesLargeur(LegendesZoomLarges());
    RelierListe(NomListeAccro, [this] { OnAccroChange(); });
    RelierListe(NomListeFolio, [this] { OnFolioChange(); });
}

// ---- Document windows

TChild* TMDI::OuvrirDocument(const std::string& modele, const std::string& chemin, int mode, bool ajouterRecent,
                             bool ajuster)
{
    // A schematic or a template opened as such is held by one window; the
    // new documents (made from a template or blank) hold no file.
    if (mode == mcOuvrir || mode == mcOuvrirModele)
        return OuvrirUneFois(chemin, ajouterRecent,
                             [&] { return OuvrirNouvelleFenetre(modele, chemin, mode, ajouterRecent, ajuster); });
    // For new documents chemin is a title such as "Schéma 3" and not a path, so it is not looked
    // up among the open files.
    return OuvrirNouvelleFenetre(modele, chemin, mode, ajouterRecent, ajuster);
}

TChild* TMDI::OuvrirNouvelleFenetre(const std::string& modele, const std::string& chemin, int mode,
                                    bool ajouterRecent, bool ajuster)
{
    TChild* c = NouvelleFenetre(ajouterRecent, modele, chemin, mode);
    // When no window was made, null goes back to the caller. Fitting is asked for .dr5 files and
    // recent ones; templates, backups and new documents pass false.
    if (c && ajuster)
        c->Btn_VueEntier();
    return c;
}

void TMDI::FichierNouveau()
{
    const std::string nom = "Schéma " + std::to_string(CtrFichier);
    // The counter moves before the window is made, so a number is used up even if the opening
    // fails and titles do not repeat.
    ++CtrFichier;
    // The file name is joined on directly, so the folder option has to end with a separator.
    const std::string modele = OptionDossier.DR_RepMod + "normal.dm5";
    std::error_code ec;
    // The error code keeps exists from throwing: a template folder that cannot be read leads to a
    // blank schematic, as a missing template does.
    if (std::filesystem::exists(modele, ec))
        OuvrirDocument(modele, nom, mcDepuisModele, false, false);
    else
        OuvrirDocument("", nom, mcNouveau, false, false);
    RetablirTitre();
}

void TMDI::MenuFichierNouveau()
{
    TDlg119 dlg(this);
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    // RB3 makes a template, counted apart from the schematics; RB2 starts from the chosen
    // template; otherwise the schematic is blank.
    if (dlg.RB3->isChecked()) {
        const std::string nom = "Modèle " + std::to_string(CtrModele);
        ++CtrModele;
        OuvrirDocument("", nom, mcNouveauModele, false, false);
    } else if (dlg.RB2->isChecked()) {
        const std::string modele = dlg.Modele();
        // Leaving here, before the counter moves, loses no number when no template was chosen.
        if (modele.empty())
            return;
        const std::string nom = "Schéma " + std::to_string(CtrFichier);
        ++CtrFichier;
        OuvrirDocument(modele, nom, mcDepuisModele, false, false);
    } else {
        const std::string nom = "Schéma " + std::to_string(CtrFichier);
        ++CtrFichier;
        OuvrirDocument("", nom, mcNouveau, false, false);
    }
    RetablirTitre();
}

// ---- Command handlers

void TMDI::SBClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    // Tool buttons are settled first, so a tag listed in ModeOutil does not reach the switch
    // below.
    if (const int mode = ModeOutil(tag); mode >= 0) {
        c->BtnSB(tag, mode);
        return;
    }
    switch (tag) {
    case 89: c->AfficherCacherRegle(); break;
    case 93: c->MenuEffacerSurbrillance(); break;
    case 200: c->Rafraichir(true); break;
    case 202: c->Btn_VuePr(); break;
    case 203: c->Btn_VueEntier(); break;
    case 206: c->Btn_VueFeu(); break;
    case 1101: c->Btn_Info(); break;
    case 1103: c->Btn_Chercher(); break;
    // The caption of this button shows Option.TailleSymbole, so it is set again after the call
    // that may change that size.
    case 312:
        c->Btn_Taille(tag);
        ModifierSB312();
        break;
    case 901: c->Btn_Texte(); break;
    case 908: c->Btn_Style(); break;
    case 909: c->Btn_Logo(); break;
    case 910: c->Btn_ZoneT(); break;
    case 602: c->Btn_Undo(); break;
    case 300:
    case 410: c->Btn_NewSy(); break;
    default:
        // These are the eleven buttons captioned by SetBtnPaletteSymbole; 312 has its own case
        // above.
        if (tag >= 301 && tag <= 311) {
            c->Btn_Taille(tag);
            break;
        }
        // An unknown tag still reaches the document, as button -1 with mode 0, instead of being
        // dropped.
        c->BtnSB(-1, 0);
        break;
    }
}

void TMDI::ChildMenu(int tag)
{
    // New and open come first because they need no document. These tags are a different set from
    // those of SBClick: 312 and 410 exist in both and do different things.
    switch (tag) {
    case 1: MenuFichierNouveau(); return;
    case 2: MenuFichierOuvrir(); return;
    default: break;
    }
    // The base frame gets these tags before the document does. A true answer means the command is
    // done, and the active window is not asked.
    if (CommandeFichier(tag, {13, 5, 6, 7, 11}))
        return;
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (tag) {
    case 3: c->MenuFichierSauver(); break;
    case 4: c->MenuFichierSauverSous(); break;
    case 14: c->MenuEnvoyerMail(); break;
    // In this group the middle digit is the field and the last one picks the flag: 321 calls
    // MenuModifierChamp(2, true) and 322 calls it with (2, false).
    case 311: c->MenuModifierChamp(1, true); break;
    case 312: c->MenuModifierChamp(1, false); break;
    case 321: c->MenuModifierChamp(2, true); break;
    case 322: c->MenuModifierChamp(2, false); break;
    case 331: c->MenuModifierChamp(3, true); break;
    case 332: c->MenuModifierChamp(3, false); break;
    // Fields 2 and 3 use 323 and 333 for their style, but field 1 uses 314, because 313 numbers
    // the symbols.
    case 314: c->MenuModifierStyleChamp(1); break;
    case 323: c->MenuModifierStyleChamp(2); break;
    case 333: c->MenuModifierStyleChamp(3); break;
    case 61: c->MenuCopierBlock(); break;
    case 62: c->MenuCollerBlock(); break;
    case 63: c->MenuCouperBlock(); break;
    case 64: c->MenuCopierSchemaEntier(); break;
    case 10: c->MenuPage(); break;
    case 12: c->Btn_Print(); break;
    case 510: c->MenuNouveauFolio(); break;
    case 511: c->MenuChangerNomFolio(); break;
    case 512: c->MenuEffacerFolio(); break;
    case 513: c->MenuSupprimerFolio(); break;
    case 514: c->MenuDupliquerFolio(); break;
    case 515: c->MenuInsererFolio(); break;
    case 516: c->MenuClasserFolio(); break;
    case 801: c->MenuCartoucheSupprimer(); break;
    case 803: c->MenuCartoucheEditer(); break;
    case 802: c->MenuCartoucheConvertir(); break;
    case 410: c->MenuParamTransfert(); break;
    case 411: c->MenuCommandHestrun(); break;
    case 341: c->MenuListeC(); break;
    case 313: c->MenuNumeroterSymbole(); break;
    case 901: c->MenuCadreRepere(); break;
    case 344: c->MenuModifierSchema(); break;
    case 345: c->MenuNumeroterLabel(); break;
    case 350: c->MenuEditerSymbole(); break;
    case 420: c->MenuVRE(); break;
    case 430: c->MenuEffacerVRE(); break;
    case 440: c->MenuTransfertPV(true); break;
    case 450: c->MenuTransfertPV(false); break;
    case 455: c->MenuCreerCalay(); break;
    case 460: c->MenuCreerCIR(); break;
    case 470: c->MenuTransfertHestrun(); break;
    default:
        // The commands of the later dialogs and tools.
        break;
    }
}

void TMDI::MenuOutilsClick(int tag)
{
    // The shared tools command is tried first; the options open at page 0 only if it did not take
    // the tag.
    if (!CommandeOutils(tag) && tag == 5000)
        MenuOption(0);
}

void TMDI::MenuFenetreClick(int tag)
{
    // A tag handled by the shared window commands ends here; the journal and the tool window below
    // are this frame's own.
    if (CommandeFenetre(tag, {4000, 4100, 4200, 4300, 4400}))
        return;
    switch (tag) {
    case 4050: Journal().Afficher(); break;
    case 4060:
        if (ToolC) {
            // Toggles the window, then fills it only if it has just been shown. Without an active
            // document it is given null rather than the schematic it showed before.
            ToolC->setVisible(!ToolC->isVisible());
            if (ToolC->isVisible()) {
                TChild* c = ChildActif();
                ToolC->Init(c ? &c->Sch() : nullptr);
            }
        }
        break;
    default: break;
    }
}

void TMDI::MenuAffichageClick(int tag)
{
    CommandePalettes(tag, {1200, 1300, 1400}, NbBarresDR - 1);
}

void TMDI::MenuOldfichierClick(int numero)
{
    OuvrirFichierRecent(numero);
}

void TMDI::OuvrirRecentExistant(const std::string& chemin)
{
    // The same arguments as for a .dr5 chosen in the open dialog, so a recent file already open is
    // not given a second window.
    OuvrirDocument("", chemin, mcOuvrir, true, true);
    RetablirTitre();
}

void TMDI::OnZoomChange()
{
    ZoomDeLaListe();
}

void TMDI::OnAccroChange()
{
    if (const std::optional<int> ligne = LigneChoisie(NomListeAccro))
        ChildActif()->ChangerAccro(*ligne, true);
}

void TMDI::OnFolioChange()
{
    if (const std::optional<int> ligne = LigneChoisie(NomListeFolio))
        ChildActif()->ChangerFolio(*ligne);
}

void TMDI::BtnUniteClick()
{
    UniteSuivante({uMm, uCm, uRe});
}

// A left press opens the first recent file only if PremierClic() agrees; a right press makes a new
// schematic each time.
void TMDI::FormMouseDown(Qt::MouseButton bouton)
{
    // A fresh install has no recent file: nothing to open, nothing to say.
    if (bouton == Qt::LeftButton && PremierClic())
        OuvrirFichierRecent(1);
    else if (bouton == Qt::RightButton)
        FichierNouveau();
}

void TMDI::MenuFichierOuvrir()
{
    // The callback receives the extension with its dot and compares it in lower case. Backups open
    // in the same mode as templates, and neither joins the recent files. False reports an
    // extension this frame does not open.
    OuvrirSelonExtension(FichiersChoisis(), [this](const std::string& f, const std::string& ext) {
        if (ext == ".dr5")
            OuvrirDocument("", f, mcOuvrir, true, true);
        else if (ext == ".dm5" || ext == ".bak")
            OuvrirDocument("", f, mcOuvrirModele, false, false);
        else
            return false;
        return true;
    });
}

bool TMDI::MenuOption(int page)
{
    // Kept from before the dialog, so that ChangerHint runs only when the setting really differs
    // afterwards.
    const bool hint = Option.Hint;
    TDlgOption dlg(this);
    dlg.SetPage(page);
    // Anything but OK leaves before the options are applied again, so the bars and documents are
    // not touched.
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return false;
    LigneStatut()->setVisible(Option.AfficherStatus);
    ReglerAutosauvegarde(Option.Bak.Auto, Option.Bak.Minute);
    // The background colour belongs to the program, so each open document takes it up and is
    // redrawn, not just the active one.
    for (TChild* c : Childs()) {
        c->AppliquerCouleurFond();
        c->Rafraichir();
    }
    if (hint != Option.Hint)
        ChangerHint(Option.Hint);
    SetBtnPaletteSymbole();
    return true;
}

void TMDI::Timer2Timer()
{
    TCadreMDI::Timer2Timer(Option.Bak.SAuto);
}

// ---- Operations the windows call

void TMDI::ShowItems(bool enabled)
{
    ShowItemsBase(enabled, {"ComFichierNouveauV", "CM1", "CM2", "CM13", "MO5100", "MO5000", "MO5200"},
                  NomListeFenetre, [](TzbBarItem* item) {
                      // Paste waits for the clipboard block of the block tools.
                      if (item->Name() == "CM62")
                          return BlockPressePapier().Valide ? -1 : 0;
                      return -1;
                  });
}

void TMDI::SetBtnAccroCaption(int index)
{
    MontrerListe(NomListeAccro, "Ac:" + TexteAccro(index), "Accrochage des objets sur la grille", index);
}

void TMDI::InitBtnListeFolio(const TSchema* document)
{
    if (!document)
        return;
    if (TzbBarListItem* l = Liste(NomListeFolio)) {
        std::vector<std::string> lignes;
        for (int i = 0; i < document->ListFo.Count(); ++i)
            lignes.push_back(document->ListFo.Folio(i)->TextePublic());
        // Rows and current row change under one lock, so the bar is not updated in between with
        // the new rows and the old index.
        Manager()->SetLockUpdate(true);
        l->SetItems(lignes);
        l->SetItemIndex(document->Dive.FActif);
        Manager()->SetLockUpdate(false);
    }
    Pan2->setText(QString::fromStdString(document->TexteFolioVisible()));
}

void TMDI::SetCollerActif()
{
    // The same test as in ShowItems, applied to the paste item alone, so a change of the clipboard
    // block needs no pass over the other items.
    if (TzbBarItem* i = Item("CM62"))
        i->SetEnabled(BlockPressePapier().Valide);
}

void TMDI::AfficherPositionSouris(const std::string& x, const std::string& y, int niveauX, int niveauY)
{
    // Each axis is judged apart: niveauX 3 with niveauY 0 turns Pan0 red and leaves the look of
    // Pan1, while both texts are replaced.
    if (niveauX > 0)
        SetPanelAlerte(Pan0, niveauX);
    if (niveauY > 0)
        SetPanelAlerte(Pan1, niveauY);
    Pan0->setText(QString::fromStdString(x));
    Pan1->setText(QString::fromStdString(y));
}

// The second argument is ignored: the popup opens at the given point whether or not the call came
// from the cursor.
void TMDI::MenuAction(const QPoint& global, bool)
{
    AfficherPopup(NomPopupAction, global);
}

void TMDI::SetBtnPaletteSymbole()
{
    // Item names start at 301 and the options at 0: SB301 takes Option.Btn[0] and SB311 takes
    // Option.Btn[10]. An item absent from the bars is skipped.
    for (int i = 0; i < 11; ++i)
        if (TzbBarItem* b = Item("SB" + std::to_string(301 + i))) {
            b->SetCaption(Option.Btn[static_cast<size_t>(i)].Abr);
            b->SetHint(Option.Btn[static_cast<size_t>(i)].Hint);
        }
}

void TMDI::ModifierSB312()
{
    TzbBarItem* b = Item("SB312");
    if (!b)
        return;
    // A size other than 1, 2 or 3 leaves the previous caption and hint in place.
    switch (Option.TailleSymbole) {
    case 1: b->SetCaption("--"), b->SetHint("Taille: Petite"); break;
    case 2: b->SetCaption("No."), b->SetHint("Taille: Normale"); break;
    case 3: b->SetCaption("++"), b->SetHint("Taille: Grande"); break;
    default: break;
    }
}

// ---- Frame events

void TMDI::DernierDocumentFerme()
{
    TCadreDR::DernierDocumentFerme();
    // Null because no schematic is left for the palette to show; this follows the base class's own
    // work on the last closing.
    RafraichirPalette(nullptr);
}

