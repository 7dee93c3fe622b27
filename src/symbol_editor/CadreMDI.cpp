/*
 * Turns the clicks of the symbol editor's bars and menus into calls on the active symbol window or
 * on the frame, and opens the symbol windows. A click arrives as a numeric tag; palette, edit and
 * optimisation tags share one route and are told apart by their category in the command table. The
 * constructor reads the options before it builds the bars that depend on them, then links the
 * routes. In the other direction, windows call back to show their snap step, open the action popup
 * or click an item.
 */
#include "symbol_editor/CadreMDI.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>

#include "editing/CommandeProtegee.h"
#include "editing/LigneStatut.h"
#include "editing/OutilsCadre.h"
#include "editing/PasZoom.h"
#include "editing/ZoneMDI.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Texte.h"
#include "foundation/Version.h"
#include "platform/BoiteMessage.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Declare.h"
#include "symbol_editor/Dial08.h"
#include "symbol_editor/DlgOption.h"
#include "symbol_editor/Glyphes.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/TableCommandes.h"
#include "symbol_editor/block.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarPopupMenu.h"

using namespace toolbar;

namespace {

const char* const TitreKG = "KOLMERIG";

std::array<std::string, 8> LignesBanniere()
{
    return {"Kolmerig : éditeur de symboles schématiques",
            "Suite de CAO électronique Varnosti",
            "Les symboles \".kmg\" se placent avec Dravenel",
            "Broches, contours, arcs, contours fermés, mini dessins et champs",
            "Portes, paramètres Hestrun et références croisées",
            "Licence d'utilisation personnelle",
            "Mail: contact@varnosti.example",
            "Web: https://www.varnosti.example/kolmerig"};
}

} // namespace

// Null when the current frame is not a TMDI or there is none, since qobject_cast yields null in
// both cases.
TMDI* TMDI::Instance()
{
    return qobject_cast<TMDI*>(Actuel());
}

TMDI::TMDI(QWidget* parent)
    : TCadreKG(TitreKG, "Symbole Quobart (*.kmg)", parent), BlockTravail(std::make_unique<TBlock>()),
      BlockPressePapier(std::make_unique<TBlock>())
{
    // Only raw pointers are handed over: the unique_ptr members keep ownership of both blocks.
    PreparerCadre(BlockTravail.get(), BlockPressePapier.get());
    // A fresh suite file takes the order of the defaults: the electronic
    // symbols first when the schematic program stands beside this one.
    LireOptionDossier(DravenelPresent());
    Proteger([] { LireOptionPerso(); });
    // The recent files live in Option.Liste itself, passed by address, so this follows the reading
    // of the options.
    DefinirFichiersRecents(&Option.Liste, {"MenuF1", "MenuF2", "MenuF3"});
    NomsItems = {NomListeZoom, "ComFichierSauver", "zbBB803"};
    CreerLigneStatut("Unité: Mm ou cm", PanneauMessage);
    // The bar layout shares the options file.
    ConstruireBarres(ConceptionKG, GetFichierIni(FichierIniOptions));
    RelierCommandes();
    ChangerHint(Option.Hint);
    ChargerCurseursKG();
    PresenterBibliotheque(OptionDossier.RepSym1, LignesBanniere(), IndexMenuPrincipalKG,
                          {{"MO5700", "QUOBART"}, {"MO5800", "DRAVENEL"}},
                          [] { ViderStatus(TexteVersionInfo(VersionProgramme)); });
}

// The two blocks still exist while this body runs; members are destroyed after it, and the base
// class after them.
TMDI::~TMDI()
{
    TerminerCadreBibliotheque<TBlock>([] { EcrireOptionPerso(); });
}

// ---- Construction

void TMDI::RelierCommandes()
{
    RelierRoutes(CommandeKG, [this](int t) { CommandePalette(t); });
    RelierListe(NomListeZoom, [this] { OnClickZoom(); });
    RelierListe(NomListeAccro, [this] { OnAccroChange(); });
}

void TMDI::CommandePalette(int tag)
{
    // The palette route also carries the Edit and Optimisation menus, told
    // apart by their rows' categories.
    const TCommande* c = CommandeKG(NomCommandeKG(tag));
    // A tag without a row in the table counts as a palette command and ends in SBClick, whose
    // default case takes the tags it does not know.
    const int categorie = c ? c->categorie : catPEcran;
    if (categorie == catEdition)
        MenuEditionClick(tag);
    else if (categorie == catOptimisation)
        MenuOptimisationClick(tag);
    else
        SBClick(tag);
}

// Going through the item gives a window's key the same route as a mouse click, and a missing or
// disabled item is ignored.
void TMDI::CliquerCommande(int tag)
{
    if (TzbBarItem* item = Item(NomCommandeKG(tag)); item && item->Enabled())
        item->Click();
}

// ---- Document windows

TChild* TMDI::CreerFenetre(const std::string& nom, int mode, bool ajuster)
{
    TChild* c = NouvelleFenetre(nom, mode);
    // Creation may yield no window; the null then goes back to the caller without a fit.
    if (c && ajuster)
        c->AjusterALOuverture();
    return c;
}

TChild* TMDI::Nouveau()
{
    return NouvelleFenetreNumerotee("Symbole ", mcNouveau);
}

TChild* TMDI::OuvrirDocument(const std::string& chemin, bool ajuster)
{
    // The window opening the file adds it to the recent files.
    return OuvrirUneFois(chemin, true, [&] { return CreerFenetre(chemin, mcOuvrir, ajuster); });
}

// ---- Command handlers

namespace {

// The tool mode of each palette button that enters one.
int ModeOutil(int tag)
{
    // Each pair is a button's tag and its mode: 301 enters mode 5, the zoom window. SBClick takes
    // a result of 0 or more as a tool, so a tag without a pair, such as 803, must come out
    // negative to reach the immediate commands.
    return ModeOutilDuBouton(tag, {{301, 5}, {305, 18}, {400, 1}, {401, 10}, {402, 2}, {403, 4}, {405, 9},
                                   {410, 16}, {602, 7}, {603, 6}, {604, 8}, {800, 15}, {801, 3}, {805, 17},
                                   {810, 11}, {900, 12}, {901, 14}, {902, 13}});
}

} // namespace

void TMDI::SBClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    if (const int mode = ModeOutil(tag); mode >= 0) {
        // These three show a dialog on a prototype before their tool starts, so the window enters
        // the mode itself; the other tools are entered directly with tag and mode.
        switch (tag) {
        case 401: c->Btn_Arc(); break;
        case 405: c->Btn_Broche(); break;
        case 410: c->Btn_MiniD(); break;
        default: c->BtnSB(tag, mode); break;
        }
        // The buttons follow the window's own tag rather than the clicked one: Tag() answers 0
        // when the window is in mode 0, whatever was clicked.
        SetBoutonsOutil(c->Tag());
        return;
    }
    switch (tag) {
    case 300: c->Rafraichir(); break;
    case 302: c->Btn_VuePr(); break;
    case 304: c->Btn_VueEntier(); break;
    case 700: c->Btn_Champ(1, false); break;
    case 701: c->Btn_Carac(); break;
    case 702: c->Btn_EditerBr(); break;
    case 703: c->Btn_Porte(); break;
    case 803: c->Btn_Undo(); break;
    case 704: c->Btn_Hestrun(); break;
    case 705: c->Btn_RefCroisee(); break;
    // An unlisted tag is passed on as tag 0 and mode 0, the mode for which Tag() shows no tool.
    default: c->BtnSB(0, 0); break;
    }
}

void TMDI::MenuFichierClick(int tag)
{
    // 1500 is handled apart because it is not among the six tags given to the shared file handler.
    if (tag == 1500)
        MenuNouveauDossier();
    else
        CommandeFichierBibliotheque(tag, {1000, 1100, 1600, 1200, 1300, 1400});
}

void TMDI::MenuEditionClick(int tag)
{
    CommandeBloc(tag);
}

void TMDI::MenuOptimisationClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (tag) {
    case 51: c->MenuRotation(); break;
    case 52: c->MenuSupContour(); break;
    case 53: c->MenuSupBroches(); break;
    case 54: c->MenuSupMiniDes(); break;
    case 55: c->MenuReplacerNomBroche(); break;
    case 56: c->MenuReplacerNumBroche(); break;
    case 57: c->MenuListeObjet(); break;
    // Unlike SBClick, an unknown tag here leaves the window's mode alone.
    default: break;
    }
}

void TMDI::MenuFenetreClick(int tag)
{
    CommandeFenetre(tag, {4000, 4100, 4200, 4300, 4400});
}

void TMDI::MenuAffichageClick(int tag)
{
    // Only 3200 concerns a window, the active one, whose rulers it toggles; without a window it
    // does nothing. The other tags go to the shared palette handler.
    if (tag != 3200) {
        CommandePalettes(tag, {3300, 3400, 3500}, NbPalettesKG);
        return;
    }
    if (TChild* c = ChildActif())
        c->AfficherCacherRegle();
}

void TMDI::MenuFichierOuvrir()
{
    // Each chosen file opens fitted, the default of OuvrirDocument; an empty choice opens nothing,
    // but the title is still restored below.
    for (const std::string& f : FichiersChoisis())
        OuvrirDocument(f);
    RetablirTitre();
}

void TMDI::MenuOption()
{
    // The hint setting is applied again only when the dialog was accepted; the writer is passed
    // along as a function.
    if (OptionsAcceptees<TDlgOption>(EcrireOptionPerso))
        ChangerHint(Option.Hint);
}

void TMDI::MenuNouveauDossier()
{
    TDlg08 dlg(this);
    NouveauDossierBibliotheque(dlg, "Nom du nouveau dossier symbole:", OptionDossier.RepSym1);
}

void TMDI::OnClickZoom()
{
    ZoomDeLaListe();
}

void TMDI::OnAccroChange()
{
    // No chosen line means no change. Otherwise the line number is the index of the snap step in
    // PasAccroSymbole.
    if (const std::optional<int> ligne = LigneChoisie(NomListeAccro))
        ChildActif()->ChangerAccro(*ligne);
}

void TMDI::BtnUniteClick()
{
    // 0 mm, 1 cm.
    UniteSuivante<uint8_t>({0, 1});
}

void TMDI::OuvrirDocumentRecent(const std::string& chemin)
{
    // False skips the fit, so a recent file keeps the view set by the window's constructor.
    OuvrirDocument(chemin, false);
}

void TMDI::NouveauDocument()
{
    // Clicks item 1000 instead of calling Nouveau(), so a disabled item blocks this path too.
    CliquerCommande(1000);
}

// ---- Operations the windows call

void TMDI::SetBtnAccroCaption(int index)
{
    // The bounds are those of the six entries of PasAccroSymbole; any other index leaves the list
    // as it was. Steps are in 1/100 mm: index 2 gives 100 / 100.0, that is 1 mm, and index 5 gives
    // 0.1 mm.
    if (index >= 0 && index <= 5)
        MontrerListe(NomListeAccro, RealToStr(2, PasAccroSymbole[index] / 100.0) + " " + "mm",
                     "Accrochage des objets sur la grille", index);
}

void TMDI::MenuAction(const QPoint& global)
{
    AfficherPopup(NomPopupAction, global);
}

