/*
 * Runs the footprint editor's main frame: it builds the bars and lists, then turns menu, button
 * and list choices into calls on the active document window. Commands arrive as integer tags; the
 * click handlers pass them to shared frame code or dispatch them to the active TChild. In the
 * other direction, the windows call the Set... methods to make the bars show their state. The
 * options supply the steps offered in the snap and grid lists, so they are read before those lists
 * are filled.
 */
#include "footprint_editor/CadreMDI.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>

#include "editing/CommandeProtegee.h"
#include "editing/Accrochage.h"
#include "editing/LigneStatut.h"
#include "editing/OutilsCadre.h"
#include "editing/PasZoom.h"
#include "editing/ZoneMDI.h"
#include "footprint_editor/Block.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial05.h"
#include "footprint_editor/DlgOption.h"
#include "footprint_editor/Glyphes.h"
#include "footprint_editor/Option.h"
#include "footprint_editor/TableCommandes.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/impression0.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarPopupMenu.h"

using namespace toolbar;

namespace {

const char* const TitreRZ = "RIRORERAZ";

// The tool mode of each palette button that enters one.
int ModeOutil(int tag)
{
    // MenuClick takes a result of 0 or more as a tool mode and a negative one as "not a tool
    // button". Tag 401, for instance, enters mode 1.
    return ModeOutilDuBouton(tag, {{301, 9}, {305, 14}, {401, 1}, {403, 4}, {404, 6}, {501, 11}, {504, 10},
                                   {600, 8}, {601, 5}, {603, 7}, {604, 13}, {700, 15}, {701, 16}, {702, 17}});
}

std::array<std::string, 8> LignesBanniere()
{
    return {"Riroreraz : éditeur d'empreintes de composants",
            "Suite de CAO électronique Varnosti",
            "Les empreintes \".cps\" se placent avec Plavirex",
            "Pastilles de quinze formes, contours, arcs, contours fermés et champs",
            "Empreintes Rora (tm) importées",
            "Licence d'utilisation personnelle",
            "Mail: contact@varnosti.example",
            "Web: https://www.varnosti.example/riroreraz"};
}

} // namespace

TMDI* TMDI::Instance()
{
    // Null when the current frame is not a TMDI, so callers have to test it.
    return qobject_cast<TMDI*>(Actuel());
}

TMDI::TMDI(QWidget* parent)
    : TCadreRZ(TitreRZ,
                         "Fichier Riroreraz ( *.cps ) (*.cps);;Fichier Riroreraz v4.X ( *.emp ) (*.emp);;"
                         "Riroreraz Rora (tm) ( *.lmc) (*.lmc)",
                         parent),
      BlockTravail(std::make_unique<TBlock>()), BlockPressePapier(std::make_unique<TBlock>())
{
    // The frame keeps ownership through its unique_ptrs; only plain pointers are handed over here.
    PreparerCadre(BlockTravail.get(), BlockPressePapier.get());
    LireOptionDossier(true);
    // Has to come before the recent files, the snap and grid lists and the hint setting below,
    // which all take their values from Option.
    Proteger([] { LireOptionPerso(); });
    DefinirFichiersRecents(&Option.Liste, {"F1", "F2", "F3"});
    NomsItems = {NomListeZoom, "ComFichierSauver", "zbBB602"};
    CreerLigneStatut("Unité: Pas, mm ou cm", PanneauMessage);
    ConstruireBarres(ConceptionRZ, GetFichierIni(FichierIniBarres));
    RelierCommandes();
    SetListeAccro();
    SetListeGrille();
    ChangerHint(Option.Hint);
    ChargerCurseursRZ();
    PresenterBibliotheque(OptionDossier.PV_RepEmp1, LignesBanniere(), NbBarresRZ - 1, {{"MO5700", "PLAVIREX"}},
                          [] { ViderStatus(TexteVersionInfo(VersionProgramme)); });
}

TMDI::~TMDI()
{
    // Runs in the destructor body, while both blocks and the other members still exist.
    TerminerCadreBibliotheque<TBlock>([] { EcrireOptionPerso(); });
}

// ---- Construction

void TMDI::RelierCommandes()
{
    // The palette route also carries the Edit and Optimisation menus.
    RelierRoutes(CommandeRZ, [this](int t) { MenuClick(t); });
    RelierListe(NomListeZoom, [this] { OnZoomChange(); });
    RelierListe(NomListeAccro, [this] { OnAccroChange(); });
    RelierListe(NomListeGrille, [this] { OnGrilleChange(); });
    RelierListe(NomListePrecedente, [this] {
        // The active window is looked up at each choice, not when the list is connected; without
        // one the choice does nothing.
        if (TChild* c = ChildActif())
            c->Btn_PastillePrecedente();
    });
}

// ---- Document windows

TChild* TMDI::CreerFenetre(const std::string& nom, int mode, bool ajuster)
{
    TChild* c = NouvelleFenetre(nom, mode);
    // The window pointer may be null, in which case there is nothing to fit and null is returned.
    if (c && ajuster)
        c->Btn_VueEntier();
    return c;
}

TChild* TMDI::Nouveau()
{
    return NouvelleFenetreNumerotee("Riroreraz ", mcNouveau);
}

TChild* TMDI::OuvrirDocument(const std::string& chemin)
{
    // The window opening the file adds it to the recent files.
    return OuvrirUneFois(chemin, true, [&] { return CreerFenetre(chemin, mcOuvrir, true); });
}

// ---- Command handlers

void TMDI::MenuFichierClick(int tag)
{
    // Tried before the active window is looked up, so these shared commands also work with no
    // document open. The ones below, printer setup and new folder included, need a window.
    if (CommandeFichierBibliotheque(tag, {5000, 5100, 5800, 5200, 5300, 5400}))
        return;
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (tag) {
    case 5600: ConfigurerImprimante(this); break;
    case 5700: MenuNouveauDossier(); break;
    case 5500: c->Btn_Print(); break;
    default: break;
    }
}

void TMDI::MenuEditionClick(int tag)
{
    CommandeBloc(tag);
}

void TMDI::MenuClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    // 402 and 406 have no entry in the ModeOutil table. Without these two tests they would reach
    // the default case, which calls BtnSB(0, 0).
    if (tag == 402) {
        c->Btn_Arc();
        return;
    }
    if (tag == 406) {
        c->Btn_Pastille();
        return;
    }
    if (const int mode = ModeOutil(tag); mode >= 0) {
        c->BtnSB(tag, mode);
        return;
    }
    switch (tag) {
    // The palette route also delivers these block commands, so they are passed on to the Edit
    // menu's handler.
    case 61:
    case 62:
    case 63: MenuEditionClick(tag); break;
    case 51: c->MenuRotation(90, true); break;
    case 52: c->MenuRotationAutre(); break;
    case 53: c->MenuTourner(true); break;
    case 54: c->MenuTourner(false); break;
    case 55: c->MenuSupContour(); break;
    case 56: c->MenuSupPastille(); break;
    case 300: c->Rafraichir(); break;
    case 302: c->Btn_VuePr(); break;
    case 304: c->Btn_VueEntier(); break;
    case 36: c->AfficherCacherRegle(); break;
    // The window's own flag goes by reference, so that SuivreBoutonAffichage can write the
    // button's state straight into it.
    case 203: SuivreBoutonAffichage(*c, "zbBB203", c->MDIState.GrilleL); break;
    case 502: SuivreBoutonAffichage(*c, "zbBB_NumP", c->MDIState.NumP); break;
    case 507: SuivreBoutonAffichage(*c, "zbBB_TrouP", c->MDIState.TrouP); break;
    case 503: c->Btn_Carac(); break;
    case 505: c->Btn_Champ(); break;
    case 506: c->Btn_Placement(); break;
    case 602: c->Btn_Undo(); break;
    case 57: c->MenuVerifierPasRoutage(); break;
    case 58: c->MenuListeObjet(); break;
    default: c->BtnSB(0, 0); break;
    }
}

void TMDI::SuivreBoutonAffichage(TChild& c, const char* bouton, bool& etat)
{
    // The button holds the new state and the flag copies it. If the button does not exist the flag
    // keeps its value, but the window is still repainted.
    if (TzbBarButton* b = Bouton(bouton))
        etat = b->Down();
    c.Rafraichir();
}

void TMDI::MenuFenetreClick(int tag)
{
    CommandeFenetre(tag, {11, 12, 13, 14, 15});
}

void TMDI::MenuAffichageClick(int tag)
{
    CommandePalettes(tag, {38, 39, 40}, NbPalettesRZ);
}

void TMDI::MenuFichierOuvrir()
{
    for (const std::string& f : FichiersChoisis()) {
        const std::string ext = platform::MinusculesTexte(ExtractFileExt(f));
        if (ext == ".emp") {
            platform::MessageAvertissement(
                "Cette version de Riroreraz ne peut ouvrir les fichiers EMP des anciennes versions.\n"
                "Il faut convertir les fichiers EMP au format CPS avec le programme PV4_vers_PV5.\n"
                "Consultez l'aide pour plus de détail.");
            // Ends the whole selection, not just this file: choosing a.cps, b.emp and c.cps opens
            // only a.cps. The title is still restored after the loop.
            break;
        }
        if (ext == ".cps") {
            OuvrirDocument(f);
        } else if (ext == ".lmc") {
            // Goes straight to CreerFenetre, without the OuvrirUneFois step that .cps files take.
            CreerFenetre(f, mcRora, true);
        } else {
            // Opened as a new footprint under its name, a file of another
            // kind would be offered to "Sauver sous..." and replaced by one.
            AvertirFormatInconnu(f);
        }
    }
    RetablirTitre();
}

void TMDI::MenuOption()
{
    const bool hint = Option.Hint;
    // A copy, not a reference: the dialog changes Option itself, and the old steps are needed for
    // the comparison below.
    const TAGPerso avant = Option.AGPerso;
    if (!OptionsAcceptees<TDlgOption>(EcrireOptionPerso))
        return;
    if (hint != Option.Hint)
        ChangerHint(Option.Hint);
    const TAGPerso& a = Option.AGPerso;
    if (a.Accro1 != avant.Accro1 || a.Accro2 != avant.Accro2 || a.Grille1 != avant.Grille1
        || a.Grille2 != avant.Grille2) {
        SetListeAccro();
        SetListeGrille();
        Liste(NomListeAccro)->SetItemIndex(0);
        Liste(NomListeGrille)->SetItemIndex(0);
        OnAccroChange();
        OnGrilleChange();
    }
}

void TMDI::MenuNouveauDossier()
{
    TDlg05 dlg(this);
    NouveauDossierBibliotheque(dlg, "Nom du nouveau dossier Riroreraz:", OptionDossier.PV_RepEmp1);
}

void TMDI::OnZoomChange()
{
    ZoomDeLaListe();
}

void TMDI::OnGrilleChange()
{
    // The list counts lines while the window keeps a grid index, hence the conversion;
    // SetBtnGrilleCaption does the reverse. A line must come back only while a window is active,
    // since ChildActif is used untested.
    if (const std::optional<int> ligne = LigneChoisie(NomListeGrille))
        ChildActif()->ChangerGrille(IndexGrilleDeLigne(*ligne));
}

void TMDI::OnAccroChange()
{
    // Same conversion and same condition as in OnGrilleChange, for the snap step.
    if (const std::optional<int> ligne = LigneChoisie(NomListeAccro))
        ChildActif()->ChangerAccro(IndexAccroDeLigne(*ligne));
}

void TMDI::BtnUniteClick()
{
    UniteSuivante({uMm, uCm, uPas});
}

void TMDI::OuvrirDocumentRecent(const std::string& chemin)
{
    OuvrirDocument(chemin);
}

void TMDI::NouveauDocument()
{
    Nouveau();
}

// ---- Operations the windows call

// The lists hold the steps of the options in force, so a step's line is
// its caption.
void TMDI::SetBtnGrilleCaption(int index)
{
    // Only shows the window's present index in the list; the choice itself travels the other way,
    // through OnGrilleChange.
    MontrerLigne(NomListeGrille, "Gr:", "Ecartement de la grille", LigneDeIndexGrille(index));
}

void TMDI::SetBtnAccroCaption(int index)
{
    MontrerLigne(NomListeAccro, "Ac:", "Accrochage des objets sur la grille", LigneDeIndexAccro(index));
}

void TMDI::SetListeAccro()
{
    RemplirListe(NomListeAccro, LignesAccro(Option.AGPerso.Accro1, Option.AGPerso.Accro2, true), "Ac:");
}

void TMDI::SetListeGrille()
{
    RemplirListe(NomListeGrille, LignesGrille(Option.AGPerso.Grille1, Option.AGPerso.Grille2, true), "Gr:");
}

void TMDI::SetBoutonsAffichage(bool grilleL, bool numP, bool trouP)
{
    // The lock is held while the three buttons change and must be released afterwards, so no early
    // return may be added in between.
    Manager()->SetLockUpdate(true);
    for (auto [nom, bas] : {std::pair{"zbBB203", grilleL}, std::pair{"zbBB_NumP", numP}, std::pair{"zbBB_TrouP", trouP}})
        if (TzbBarButton* b = Bouton(nom))
            b->SetDown(bas);
    Manager()->SetLockUpdate(false);
}

void TMDI::MenuAction(const QPoint& global, bool depuisCurseur)
{
    AfficherPopup(NomPopupAction, global, depuisCurseur);
}

