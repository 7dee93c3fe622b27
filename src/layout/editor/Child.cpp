/*
 * Builds the layout window around its document, closes it, and handles what spans its tools:
 * current face, visible layers, free component names, key dispatch and the undo of deletions. The
 * constructor makes the document, templates, widgets and tools, applies the start-up options, then
 * reads or imports the board. From then on CV and Face hold the layer state, and the methods that
 * change them also tell the frame, which may be null. Window members point at objects the document
 * owns, so Btn_Undo calls OublierObjet before it deletes one, and BrancherDocument has the
 * document's lists report what they free.
 */
#include "layout/editor/Child.h"

#include <QKeyEvent>

#include "editing/Accrochage.h"
#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "foundation/Progression.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/DlgCouches.h"
#include "layout/editor/Option.h"
#include "layout/editor/ToolC.h"
#include "layout/model/Composant.h"
#include "layout/model/LogoPV.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/UnitesPV.h"
#include "primitives/widgets/Regle.h"

namespace {

// The via template: a round pad of 150 on both copper faces, drill 80.
std::unique_ptr<TPastille> CreerTraversee()
{
    auto p = std::make_unique<TPastille>();
    p->Face = sfCuCo;
    p->FaceIdem = true;
    p->Numero = 1;
    p->DimCu = {150, 150, fRonde};
    p->DimCo = {150, 150, fRonde};
    p->DimTP = {80, 80, fRonde};
    return p;
}

} // namespace

TChild::TChild(ICadreChild* cadre, bool ajouterRecent, const std::string& chemin, int genre)
    : TFenetreFeuille(cadre, EchelleLayout, {&::Info, &::InfoMode, &::Buzzer, &::ViderStatus}), m_cadre(cadre),
      m_genre(genre), m_zoduv(std::make_unique<TTypon>(MargesImprimanteCourante()))
{
    // Set before anything is read: LireFichier takes no path as argument.
    m_zoduv->NomFichier = chemin;
    ComposantMem = std::make_unique<TComposant>();
    TraverseeMem = CreerTraversee();
    // A separate pad with the same starting sizes, so a change to one template leaves the other
    // alone.
    StrapMem = CreerTraversee();
    TexteMem = std::make_unique<TTexteT>();
    TexteMem->Text = "PLAVIREX";
    TexteMem->Police.Nom = "arial";
    TexteMem->Police.Haut = 500;
    Undo.OnDisponible = [this](bool d) {
        if (m_cadre)
            m_cadre->SetAnnulerActif(d);
    };
    CreerWidgets();
    CreerMenusPiste();
    DefinirOutils();

    // Defaults, then the start-up options.
    Unite = uPas;
    Vue.Pas = 10;
    SetFace(0);
    // The start-up indexes come from the options and are clamped to their tables before use: here
    // a dem7 of -1 gives the first zoom step, and below a dem9 of 30 gives width 23.
    const int iz = std::clamp<int>(Option.dem7, 0, static_cast<int>(PasZoom.size()) - 1);
    Vue.Zoom = PasZoom[static_cast<size_t>(iz)];
    ChangerLargeur(std::clamp<int>(Option.dem9, 0, 23));
    ChangerGrille(std::clamp<int>(Option.dem10, 0, NbGrillePV - 1));
    ChangerAccro(std::clamp<int>(Option.dem8, 0, NbAccroPV - 1), false);
    CV = CouchesDemarrage(Option);
    GrilleL = Option.dem11;
    SelectionL = 2;
    if (m_cadre) {
        m_cadre->SetBtnGrilleL(GrilleL);
        m_cadre->SetBtnZoomCaption(Vue.Zoom);
        m_cadre->SetBtnSelectionL(SelectionL);
        m_cadre->SetBtnCouches(EtatCouches());
        // SetFace sent this hint earlier, before CV held the start-up layers, so it is sent again
        // with the final ones.
        m_cadre->SetHintCouches(EtatCouches(), Face);
    }
    Vue.CalculerPas();

    // A netlist or transfer import counts as untitled too, not just a blank new layout.
    SetSansTitre(genre != gcOuvrir);
    InitialiserVue();
    const bool importe = (genre == gcNetlist || genre == gcTransfert) && ImporterCreation();

    // The order of the tests matters: an existing layout is read whatever ajouterRecent says, and
    // the path joins the recent files only once the reading has succeeded.
    if (genre == gcOuvrir && LireFichier() && ajouterRecent && m_cadre)
        m_cadre->AjouterFichier(chemin);

    BrancherDocument();
    // The path is taken back from the document, not from chemin, so a name set while reading or
    // importing is the one used.
    SetChemin(m_zoduv->NomFichier);
    // An import changed the board it read, or built one never saved: the
    // window holds what no file holds yet, so Ctrl+S writes it and closing
    // asks, instead of dropping it in silence.
    if (importe)
        FichierSale();
    else
        FichierPropre();
    AppliquerCouleurFond();
    Vue.InitialiserVues();
    if (!Option.regle) {
        RH->hide();
        RV->hide();
    }
    // The frame enables its commands and takes this window's state when it
    // adds the window (it knows whether this is its only one).
}

TChild::~TChild()
{
    // This body runs before the members are destroyed, so the document still exists while the
    // blocks and the drawing area are let go.
    LacherBlocks();
    DebrancherZone();
    // The route's lists point into the document.
    ListePastilleRoute.Clear();
    ListeGuideRoute.Clear();
    // The palette never keeps components of a document that is going.
    if (ToolC && ToolC->EstPourTypon(m_zoduv.get()))
        ToolC->Init(nullptr);
}

void TChild::CreerWidgets()
{
    CreerZoneEtRegles({{{0, "Pas"}, {1, "Mm"}, {2, "Cm"}, {0, nullptr}, {3, "Gras"}, {0, nullptr}, {4, "Cacher"}},
                       3,
                       -1,
                       3,
                       4},
                      [this](int tag) { MPopupRegleClick(tag); });
}

// Refreshes the rulers without the grid; a zoom that is not yet positive gives no scale to draw
// them with, so nothing is done.
void TChild::MajRegles()
{
    if (Vue.Zoom > 0)
        DessinerGrille(false, true);
}

void TChild::AppliquerCouleurFond()
{
    SB->SetCouleurFond(Option.ncolor[CouleurFond]);
}

// ---------------------------------------------------------------- frame state

std::array<bool, 5> TChild::EtatCouches() const
{
    // The positions are a convention shared with ChangerCouches and BasculerCouche: copper,
    // component, copper outline, component outline, fields. Changing the order here means changing
    // it there and in the frame.
    return {FaceDans(fCu, CV.Face), FaceDans(fCo, CV.Face), CV.ContourCu, CV.ContourCo, CV.Champ};
}

// Sends this window's whole state to the frame, so that no button keeps the value another window
// gave it.
void TChild::InitMDIState()
{
    if (!m_cadre)
        return;
    m_cadre->SetBoutonsOutil(Modes.Tag);
    m_cadre->SetBtnAccroCaption(IndexAccro);
    m_cadre->SetBtnGrilleCaption(IndexGrille);
    m_cadre->SetBtnLargeur(IndexLargeur);
    m_cadre->SetBtnSelectionL(SelectionL);
    m_cadre->SetBtnZoomCaption(Vue.Zoom);
    m_cadre->SetPanDetection(ToutDetecte(Detection));
    m_cadre->SetAnnulerActif(Undo.Disponible);
    m_cadre->SetBtnGrilleL(GrilleL);
    m_cadre->SetBtnCouches(EtatCouches());
    m_cadre->SetBtnFace(Face);
    m_cadre->SetSauverActif(Modifie());
    m_cadre->RafraichirPalette(m_zoduv.get());
    m_cadre->SetHintCouches(EtatCouches(), Face);
    AfficherDistanceReference();
}

// ---------------------------------------------------------------- faces and layers

void TChild::ChangerFace()
{
    // A track being drawn (mode 1) or a route past its first step (mode 10) keeps its face; the
    // change is refused with a beep.
    if ((Modes.Mode == 1 && Modes.OperationOuverte) || (Modes.Mode == 10 && !Modes.Premier)) {
        ::Buzzer("Impossible");
        return;
    }
    // The other face is taken only if it is visible; otherwise the current one stays and the user
    // is told why.
    if (Face == 0) {
        if (FaceDans(fCo, CV.Face))
            SetFace(1);
        else
            ::Buzzer("le côté composant n'est pas visible");
    } else {
        if (FaceDans(fCu, CV.Face))
            SetFace(0);
        else
            ::Buzzer("le côté cuivre n'est pas visible");
    }
}

void TChild::SetFace(int32_t face)
{
    Face = face;
    // Face 0 takes colour 1 and face 1 colour 2; other values fall back to colour 0.
    CouleurFaceCourante = face == 0 ? Option.ncolor[1] : face == 1 ? Option.ncolor[2] : Option.ncolor[0];
    if (m_cadre) {
        m_cadre->SetBtnFace(face);
        m_cadre->SetHintCouches(EtatCouches(), Face);
    }
}

void TChild::ChangerCouches(const std::array<bool, 5>& boutons)
{
    // Only the five layers that have buttons are replaced; the pad, hole and number settings of CV
    // stay as they were.
    CV.Face = static_cast<TSetFace>((boutons[0] ? sfCu : 0) | (boutons[1] ? sfCo : 0));
    CV.ContourCu = boutons[2];
    CV.ContourCo = boutons[3];
    CV.Champ = boutons[4];
    // The buttons themselves are not sent back, since the state normally comes from them;
    // BasculerCouche, which starts from an index, sets them itself.
    if (m_cadre)
        m_cadre->SetHintCouches(EtatCouches(), Face);
    m_zoduv->ActualiserGuide(CV.Face);
    Rafraichir();
}

void TChild::Btn_Couches()
{
    TDlg102 dlg(this);
    // The dialog edits a copy, so a cancel leaves CV untouched; CouchesApresDialogue runs in both
    // cases.
    dlg.Couches = CV;
    dlg.Montrer();
    if (Executer(dlg) == QDialog::Accepted) {
        CV = dlg.Couches;
        m_zoduv->ActualiserGuide(CV.Face);
        Rafraichir();
    }
    CouchesApresDialogue();
}

void TChild::CouchesApresDialogue()
{
    // Moves the current face off a hidden layer. With only the component side visible it becomes
    // 1, with only copper 0; with both hidden the second test has the last word and it ends at 0.
    // With both visible it is kept.
    if (!FaceDans(fCu, CV.Face))
        SetFace(1);
    if (!FaceDans(fCo, CV.Face))
        SetFace(0);
    if (m_cadre) {
        m_cadre->SetBtnCouches(EtatCouches());
        m_cadre->SetHintCouches(EtatCouches(), Face);
    }
}

// Returns the prefix with the lowest free number, counting from 1: with R1 and R3 on the board,
// "R" gives R2. The name is compared with field 1 of the components, exactly, case included.
std::string TChild::GetNewDesignator(const std::string& prefixe) const
{
    for (int32_t n = 1;; ++n) {
        const std::string nom = prefixe + std::to_string(n);
        bool pris = false;
        for (int i = 0; i < m_zoduv->LCom.Count() && !pris; ++i)
            if (const auto* c = m_zoduv->LCom.Objet<TComposant>(i))
                pris = c->Champ(1).Text == nom;
        if (!pris)
            return nom;
    }
}

// ---------------------------------------------------------------- keyboard

bool TChild::eventFilter(QObject* o, QEvent* e)
{
    // Keys are offered to Touche first, whichever watched object got them; drag events count only
    // on the drawing area's viewport. Returning true stops the event there, the rest goes to the
    // base class.
    if (e->type() == QEvent::KeyPress && Touche(static_cast<QKeyEvent*>(e)))
        return true;
    if (o == SB->viewport() && EvenementGlisser(e))
        return true;
    return TFenetreEdition::eventFilter(o, e);
}

// ---------------------------------------------------------------- frame commands

void TChild::BasculerCouche(int couche)
{
    std::array<bool, 5> etat = EtatCouches();
    // An index outside 0 to 4 is ignored, which also keeps the array access below in range.
    if (couche < 0 || couche >= 5)
        return;
    etat[static_cast<size_t>(couche)] = !etat[static_cast<size_t>(couche)];
    ChangerCouches(etat);
    if (m_cadre)
        m_cadre->SetBtnCouches(EtatCouches());
}

// Makes the segment, connection and border lists report the objects they free: ObjetLibere passes
// them to OublierObjet, without which members such as SegmentChoisi could keep a dangling pointer.
void TChild::BrancherDocument()
{
    m_zoduv->LSeg.Ecouteur = this;
    m_zoduv->LGui.Ecouteur = this;
    m_zoduv->LBor.Ecouteur = this;
}

void TChild::Btn_Undo()
{
    // An open operation may hold objects that the undo would free or renumber, so it must end
    // first.
    if (RefuserOperation())
        return;
    TTypon& d = *m_zoduv;
    // A deletion given back past a bound is refused; its record stays for later.
    if (const int a = Undo.IndexUndo; a >= 1 && a <= TAnneauAnnulation<TUndo>::Taille && Undo.Record(a).Valide
                                       && !PeutAjouter(Undo.Record(a).Ajout()))
        return;
    TAnneauAnnulation<TUndo>::TResultat r = TAnneauAnnulation<TUndo>::TResultat::Rien;
    Proteger([&] {
        // The first function puts one record back and returns false when it cannot; the second
        // renumbers the tracks.
        r = Undo.Annuler(
            [this, &d](TUndo& u) {
                // Leaving here draws nothing and frees nothing.
                if (!u.Restaurer(d))
                    return false;
                SB->Dessiner([this, &u](platform::TCanvas&) {
                    if (u.Quoi == 1) {
                        // Record kind 1 undoes a merge: slot 2 holds the merged segment, slots 0
                        // and 1 the ones given back. The merged one is erased first, as erasing it
                        // later would wipe the two drawn over the same place.
                        DessinerSegment(*u.ListS.Objet<TSegment>(2), mdEffacer);
                        for (int i = 0; i < 2; ++i)
                            if (const auto* s = u.ListS.Objet<TSegment>(i))
                                DessinerSegment(*s, mdNormal);
                    } else if (u.Quoi == 2) {
                        DessinerListe(nullptr, nullptr, false, mdNormal, nullptr, nullptr, nullptr, &u.ListC, &u.ListS);
                        DessinerListe(nullptr, nullptr, false, mdEffacer, nullptr, nullptr, &u.ListG, nullptr, nullptr);
                    } else {
                        DessinerListe(&u.ListLo, &u.ListPM, false, mdNormal, &u.ListT, &u.ListBo, &u.ListG, &u.ListC,
                                      &u.ListS);
                    }
                });
                // What left the document for good: the merged segment, the
                // connections that stood in for a track.
                std::vector<TObject*> partis;
                if (u.Quoi == 1)
                    partis.push_back(u.ListS.Items(2));
                else if (u.Quoi == 2)
                    for (int i = 0; i < u.ListG.Count(); ++i)
                        partis.push_back(u.ListG.Items(i));
                // These objects are in no document list any more, so they are deleted here, after
                // the drawing above has used them. Empty slots are skipped.
                for (TObject* o : partis)
                    if (o) {
                        // Must come before the delete, while the pointer can still be matched
                        // against what the window holds.
                        OublierObjet(o);
                        delete o;
                    }
                return true;
            },
            [&d] { d.LSeg.RenumeroterPiste(d.LCom, 0); });
    });
    if (r == TAnneauAnnulation<TUndo>::TResultat::Echec)
        ::Buzzer("Opération impossible suite à une optimisation");
    // Nothing was undone, so the document is not marked as changed.
    if (r == TAnneauAnnulation<TUndo>::TResultat::Rien)
        return;
    // Even a record that could not be given back may have left the tracks
    // renumbered when the ring emptied.
    FichierSale();
    if (m_cadre)
        m_cadre->RafraichirPalette(m_zoduv.get());
}
