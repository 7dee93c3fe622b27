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

TMDI* g_mdi = nullptr;

const char* const TitreRZ = "RIRORERAZ";

// The tool mode of each palette button that enters one.
int ModeOutil(int tag)
{
    switch (tag) {
    case 301: return 9;
    case 305: return 14;
    case 401: return 1;
    case 403: return 4;
    case 404: return 6;
    case 501: return 11;
    case 504: return 10;
    case 600: return 8;
    case 601: return 5;
    case 603: return 7;
    case 604: return 13;
    case 700: return 15;
    case 701: return 16;
    case 702: return 17;
    default: return -1;
    }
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
    return g_mdi;
}

TMDI::TMDI(QWidget* parent)
    : TCadreBibliotheque(TitreRZ,
                         "Fichier Riroreraz ( *.cps ) (*.cps);;Fichier Riroreraz v4.X ( *.emp ) (*.emp);;"
                         "Riroreraz Rora (tm) ( *.lmc) (*.lmc)",
                         parent),
      BlockTravail(std::make_unique<TBlock>()), BlockPressePapier(std::make_unique<TBlock>())
{
    g_mdi = this;
    DefinirBlocks(BlockTravail.get(), BlockPressePapier.get());
    setObjectName(QStringLiteral("MDI"));
    DefinirMessageSink(&SinkMessages());

    Ctr = 0;
    LireOptionDossier(true);
    Proteger([] { LireOptionPerso(); });
    DefinirFichiersRecents(&Option.Liste, {"F1", "F2", "F3"});
    CreerLigneStatut("Unité: Pas, mm ou cm", PanneauMessage);
    ConstruireBarres(ConceptionRZ, GetFichierIni(FichierIniBarres));
    RelierCommandes();
    SetListeAccro();
    SetListeGrille();
    if (TzbBarListItem* zoom = Liste(NomListeZoom))
        zoom->SetTextesLargeur(LegendesZoomLarges());
    DernierDossier = OptionDossier.PV_RepEmp1;
    ChangerHint(Option.Hint);
    ProposerDernierFichier();
    ZoneMDI()->DefinirBanniere(TitreRZ, TexteVersionInfo(VersionProgramme), LignesBanniere());
    ViderStatus(TexteVersionInfo(VersionProgramme));
    ChargerCurseursRZ();
    if (TzbBar* menu = Manager()->Bars()->GetItem(NbBarresRZ - 1))
        menu->SetVisible(true);
    DeclarerProgrammeFrere("MO5700", "PLAVIREX");
    ShowItems(false);

    connect(ZoneMDI(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (auto* c = s ? qobject_cast<TChild*>(s->widget()) : nullptr)
            c->InitMDIState();
    });
}

TMDI::~TMDI()
{
    for (QMdiSubWindow* s : ZoneMDI()->subWindowList())
        delete s;
    DefinirBlocks(nullptr, nullptr);
    SauverBarres();
    Proteger([] { EcrireOptionPerso(); });
    if (&MessageSink() == &SinkMessages())
        DefinirMessageSink(nullptr);
    if (g_mdi == this)
        g_mdi = nullptr;
}

// ---- Construction

void TMDI::RelierCommandes()
{
    RelierCommandesNommees([](const std::string& nom) { return CommandeRZ(nom) != nullptr; },
                           [this](const std::string& nom) { AppliquerCommande(nom); }, NomListeFenetre);
    if (TzbBarListItem* l = Liste(NomListeZoom))
        l->OnClick = [this](TzbBarItem*) { OnZoomChange(); };
    if (TzbBarListItem* l = Liste(NomListeAccro))
        l->OnClick = [this](TzbBarItem*) { OnAccroChange(); };
    if (TzbBarListItem* l = Liste(NomListeGrille))
        l->OnClick = [this](TzbBarItem*) { OnGrilleChange(); };
    if (TzbBarListItem* l = Liste(NomListePrecedente))
        l->OnClick = [this](TzbBarItem*) {
            if (TChild* c = ChildActif())
                c->Btn_PastillePrecedente();
        };
}

void TMDI::AppliquerCommande(const std::string& nom)
{
    const TCommande* c = CommandeRZ(nom);
    if (!c)
        return;
    switch (c->route) {
    case TRoute::Document: MenuFichierClick(c->tag); break;
    case TRoute::Palette: MenuClick(c->tag); break;
    case TRoute::Outils: MenuOutilsClick(c->tag); break;
    case TRoute::Fenetre: MenuFenetreClick(c->tag); break;
    case TRoute::Affichage: MenuAffichageClick(c->tag); break;
    case TRoute::Recent: MenuOldFichierClick(c->tag); break;
    }
}

// ---- Document windows

TChild* TMDI::ChildActif() const
{
    return DocumentActifDe<TChild>();
}

std::vector<TChild*> TMDI::Childs() const
{
    return DocumentsDe<TChild>();
}

TChild* TMDI::CreerFenetre(const std::string& nom, int mode, bool ajuster)
{
    auto* c = new TChild(this, nom, mode);
    AjouterDocument(c);
    if (Childs().size() == 1)
        ShowItems(true);
    c->InitMDIState();
    if (ajuster)
        c->Btn_VueEntier();
    return c;
}

TChild* TMDI::Nouveau()
{
    TChild* c = CreerFenetre("Riroreraz " + std::to_string(Ctr), mcNouveau, false);
    ++Ctr;
    RetablirTitre();
    return c;
}

TChild* TMDI::OuvrirDocument(const std::string& chemin)
{
    return CreerFenetre(chemin, mcOuvrir, true);
}

// ---- Command handlers

void TMDI::MenuFichierClick(int tag)
{
    switch (tag) {
    case 5000: Nouveau(); return;
    case 5100: MenuFichierOuvrir(); return;
    case 5800: close(); return;
    default: break;
    }
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (tag) {
    case 5200:
        if (QMdiSubWindow* s = SousFenetre(c))
            s->close();
        break;
    case 5300: c->MenuFichierSauver(); break;
    case 5400: c->MenuFichierSauverSous(); break;
    case 5600: ConfigurerImprimante(this); break;
    case 5700: MenuNouveauDossier(); break;
    case 5500: c->Btn_Print(); break;
    default: break;
    }
}

void TMDI::MenuEditionClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (tag) {
    case 61: c->MenuCopierBlock(); break;
    case 62: c->MenuCollerBlock(); break;
    case 63: c->MenuCouperBlock(); break;
    default: break;
    }
}

void TMDI::MenuClick(int tag)
{
    TChild* c = ChildActif();
    if (!c)
        return;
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
    case 203:
        if (TzbBarButton* b = Bouton("zbBB203"))
            c->MDIState.GrilleL = b->Down();
        c->Rafraichir();
        break;
    case 502:
        if (TzbBarButton* b = Bouton("zbBB_NumP"))
            c->MDIState.NumP = b->Down();
        c->Rafraichir();
        break;
    case 507:
        if (TzbBarButton* b = Bouton("zbBB_TrouP"))
            c->MDIState.TrouP = b->Down();
        c->Rafraichir();
        break;
    case 503: c->Btn_Carac(); break;
    case 505: c->Btn_Champ(); break;
    case 506: c->Btn_Placement(); break;
    case 602: c->Btn_Undo(); break;
    case 57: c->MenuVerifierPasRoutage(); break;
    case 58: c->MenuListeObjet(); break;
    default: c->BtnSB(0, 0); break;
    }
}

void TMDI::MenuOutilsClick(int tag)
{
    if (CommandeOutilsCommune(this, TitreRZ, tag))
        return;
    switch (tag) {
    case 5000: MenuOption(); break;
    case 5700: LancerProgrammeFrere("PLAVIREX"); break;
    default: break;
    }
}

void TMDI::MenuFenetreClick(int tag)
{
    switch (tag) {
    case 11: Cascade(); break;
    case 12: MosaiqueVerticale(); break;
    case 13: MosaiqueHorizontale(); break;
    case 14: ReorganiserIcones(); break;
    case 15: ToutReduire(); break;
    default: break;
    }
}

void TMDI::MenuAffichageClick(int tag)
{
    switch (tag) {
    case 38: SetPaletteVisible(true, NbPalettesRZ); break;
    case 39: ResetPalette(); break;
    case 40: Personnaliser(); break;
    default: break;
    }
}

void TMDI::OuvrirRecent(const std::string& chemin)
{
    if (FichierExiste(chemin))
        OuvrirDocument(chemin);
    RetablirTitre();
}

void TMDI::MenuOldFichierClick(int numero)
{
    if (numero >= 1 && numero <= 3)
        OuvrirRecent(Option.Liste[static_cast<size_t>(numero - 1)]);
}

void TMDI::MenuFichierOuvrir()
{
    const std::vector<std::string> fichiers = ChoisirFichiers(DernierDossier);
    if (fichiers.empty()) {
        RetablirTitre();
        return;
    }
    DernierDossier = ExtractFilePath(fichiers.front());
    for (const std::string& f : fichiers) {
        const std::string ext = platform::MinusculesTexte(ExtractFileExt(f));
        if (ext == ".emp") {
            platform::MessageAvertissement(
                "Cette version de Riroreraz ne peut ouvrir les fichiers EMP des anciennes versions.\n"
                "Il faut convertir les fichiers EMP au format CPS avec le programme PV4_vers_PV5.\n"
                "Consultez l'aide pour plus de détail.");
            break;
        }
        if (ext == ".cps") {
            OuvrirDocument(f);
        } else if (ext == ".lmc") {
            CreerFenetre(f, mcRora, true);
        } else {
            CreerFenetre(f, mcNouveau, true);
        }
    }
    RetablirTitre();
}

void TMDI::MenuOption()
{
    const bool hint = Option.Hint;
    const TAGPerso avant = Option.AGPerso;
    TDlgOption dlg(this);
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    for (TChild* c : Childs())
        c->AppliquerCouleurFond();
    Proteger([] { EcrireOptionPerso(); });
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
    dlg.Label1->setText("Nom du nouveau dossier Riroreraz:");
    if (ExecuterDialogue(dlg) != QDialog::Accepted)
        return;
    const std::string nom = dlg.Edit1->text().toStdString();
    CreerDossierBibliotheque(OptionDossier.PV_RepEmp1, nom);
}

void TMDI::OnZoomChange()
{
    const std::optional<double> zoom = ZoomChoisi(NomListeZoom);
    if (TChild* c = ChildActif(); zoom && c)
        c->ChoisirZoom(*zoom);
}

void TMDI::OnGrilleChange()
{
    TzbBarListItem* l = Liste(NomListeGrille);
    TChild* c = ChildActif();
    if (!l || !c || l->ItemIndex() < 0)
        return;
    c->ChangerGrille(IndexGrilleDeLigne(l->ItemIndex()));
}

void TMDI::OnAccroChange()
{
    TzbBarListItem* l = Liste(NomListeAccro);
    TChild* c = ChildActif();
    if (!l || !c || l->ItemIndex() < 0)
        return;
    c->ChangerAccro(IndexAccroDeLigne(l->ItemIndex()));
}

void TMDI::BtnUniteClick()
{
    TChild* c = ChildActif();
    if (!c)
        return;
    switch (c->Unite) {
    case uMm: c->ChangerUnite(uCm); break;
    case uCm: c->ChangerUnite(uPas); break;
    default: c->ChangerUnite(uMm); break;
    }
}

void TMDI::Pan0MouseDown(Qt::MouseButton bouton, const QPoint& global)
{
    TChild* c = ChildActif();
    if (!c)
        return;
    if (bouton == Qt::LeftButton)
        c->AfficherCacherRegle();
    else if (bouton == Qt::RightButton)
        c->AfficherMenuRegle(global + QPoint(-50, -110));
}

void TMDI::FormMouseDown(Qt::MouseButton bouton)
{
    if (bouton == Qt::LeftButton && PremierClic())
        OuvrirRecent(Option.Liste[0]);
    else if (bouton == Qt::RightButton)
        Nouveau();
}

// ---- Operations the windows call

void TMDI::ShowItems(bool enabled)
{
    ShowItemsBase(enabled, {"ComFichierNouveau", "ComFichierOuvrir", "ComFichierQuitter", "MO5100", "MO5200", "MO5000"},
                  NomListeFenetre, [this](TzbBarItem* item) {
                      // Paste waits for the internal clipboard to hold a part.
                      return item->Name() == "ComEdition62" && !BlockPressePapier->Valide ? 0 : -1;
                  });
}

void TMDI::SetCollerActif(bool actif)
{
    if (TzbBarItem* b = Bouton("ComEdition62"))
        b->SetEnabled(actif && !Childs().empty());
}

void TMDI::SetBtnZoomCaption(double zoom)
{
    AfficherZoom(NomListeZoom, zoom);
}

void TMDI::SetBtnGrilleCaption(int index)
{
    TzbBarListItem* l = Liste(NomListeGrille);
    if (!l)
        return;
    std::string caption;
    GetCaptionGrilleFixe(index, caption);
    GetCaptionGrillePerso(index, Option.AGPerso.Grille1, Option.AGPerso.Grille2, caption, true);
    Manager()->SetLockUpdate(true);
    l->SetCaption("Gr:" + caption);
    l->SetHint("Ecartement de la grille");
    l->SetItemIndex(LigneDeIndexGrille(index));
    Manager()->SetLockUpdate(false);
}

void TMDI::SetBtnAccroCaption(int index)
{
    TzbBarListItem* l = Liste(NomListeAccro);
    if (!l)
        return;
    std::string caption;
    GetCaptionAccroFixe(index, caption);
    GetCaptionAccroPerso(index, Option.AGPerso.Accro1, Option.AGPerso.Accro2, caption, true);
    Manager()->SetLockUpdate(true);
    l->SetCaption("Ac:" + caption);
    l->SetHint("Accrochage des objets sur la grille");
    l->SetItemIndex(LigneDeIndexAccro(index));
    Manager()->SetLockUpdate(false);
}

void TMDI::SetListeAccro()
{
    if (TzbBarListItem* l = Liste(NomListeAccro)) {
        l->SetItems(LignesAccro(Option.AGPerso.Accro1, Option.AGPerso.Accro2, true));
        l->SetTextesLargeur(Prefixer("Ac:", l->Items()));
    }
}

void TMDI::SetListeGrille()
{
    if (TzbBarListItem* l = Liste(NomListeGrille)) {
        l->SetItems(LignesGrille(Option.AGPerso.Grille1, Option.AGPerso.Grille2, true));
        l->SetTextesLargeur(Prefixer("Gr:", l->Items()));
    }
}

void TMDI::SetBoutonsOutil(int tag)
{
    EnfoncerBoutonOutil(tag);
}

void TMDI::SetSauverActif(bool actif)
{
    ActiverItem("ComFichierSauver", actif);
}

void TMDI::SetAnnulerActif(bool actif)
{
    ActiverItem("zbBB602", actif);
}

void TMDI::SetBoutonsAffichage(bool grilleL, bool numP, bool trouP)
{
    Manager()->SetLockUpdate(true);
    for (auto [nom, bas] : {std::pair{"zbBB203", grilleL}, std::pair{"zbBB_NumP", numP}, std::pair{"zbBB_TrouP", trouP}})
        if (TzbBarButton* b = Bouton(nom))
            b->SetDown(bas);
    Manager()->SetLockUpdate(false);
}

void TMDI::AfficherPositionSouris(const std::string& x, const std::string& y)
{
    AfficherPosition(x, y);
}

void TMDI::MenuAction(const QPoint& global, bool depuisCurseur)
{
    AfficherPopup(NomPopupAction, global, depuisCurseur);
}

// ---- Frame events

void TMDI::DernierDocumentFerme()
{
    ShowItems(false);
    ReleverTousLesBouton();
    ViderStatus(TexteVersionInfo(VersionProgramme));
}
