/*
 * Implements the schematic's document window: it loads or creates the document, keeps the frame's
 * buttons in step with it, and turns mouse, keyboard and drag events into edits. Mouse events go
 * to the tool machine Modes through Proteger, which reports an exception as a status message. Keys
 * pass through eventFilter, first to FormKeyDown for Escape and the arrows, then to FormKeyPress
 * for the single-letter commands. Commands that change the document end with Rafraichir and
 * FichierSale, and the latter also cancels the last rules check. The frame pointer may be null, so
 * it is tested before use.
 */
#include "schematic/editor/Child1.h"
#include "schematic/editor/uToolC.h"
#include "editing/Glisser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/Journal.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Dial_police.h"
#include "primitives/widgets/Regle.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/TexteSchema.h"

namespace {

// A tool that meets a range error (a symbol turned or moved past the
// coordinates a document holds) says so and leaves the document as it was
// at that step; the error must not reach the event loop.
template <class F>
void Proteger(F f)
{
    try {
        f();
    } catch (const std::exception& e) {
        ::Buzzer(e.what());
    }
}

} // namespace

// The order matters: widgets and tools first, then start options, then the document, then the
// view. The closing steps need at least one sheet and mark the window clean, so anything that
// modifies the document belongs before FichierPropre.
TChild::TChild(ICadreChild* cadre, bool ajouterRecent, const std::string& modele, const std::string& nom, int mode)
    : TFenetreFeuille(cadre, EchelleSchema, {&::Info, &::InfoMode, &::Buzzer, &::ViderStatus}), m_cadre(cadre),
      m_modeCreation(mode), m_sch(std::make_unique<TSchema>())
{
    CreerWidgets();
    DefinirOutils();
    Undo.OnDisponible = [this](bool d) {
        if (m_cadre)
            m_cadre->SetAnnulerActif(d);
    };
    // In mode 0 no tool is running, and -1 is sent in place of a tag.
    Modes.ApresTerminer = [this] {
        if (m_cadre)
            m_cadre->SetBoutonsOutil(Modes.Mode == 0 ? -1 : Modes.Tag);
    };

    Unite = uMm;
    Vue.Pas = 10;
    // The start options are clamped because they come from settings: an index past the end of
    // PasZoom would read outside the table.
    ChangerAccro(std::clamp<int>(Option.Demare.Acro, 0, 3), false);
    Vue.Zoom = PasZoom[std::clamp<size_t>(Option.Demare.Zoom, 0, PasZoom.size() - 1)];
    CalculerPas();

    TypeDuFichier = mode == mcNouveauModele || mode == mcOuvrirModele ? tfModele : tfSchema;
    // Only the two modes that open an existing file start with a title; for the others the name is
    // provisional.
    SetSansTitre(mode != mcOuvrir && mode != mcOuvrirModele);
    switch (mode) {
    case mcDepuisModele:
        // LireFichier takes its path from FileName, so the template's path stands there during the
        // read and the new document's name replaces it afterwards.
        m_sch->FileName = modele;
        LireFichier();
        m_sch->FileName = nom;
        // The schematic made from a template is new: Save asks for a name.
        // A template that could not be read still gives a blank one.
        SetSansTitre(true);
        GarderApresLectureRefusee();
        break;
    case mcOuvrir:
        m_sch->FileName = nom;
        // The file joins the recent list only after a successful read, and only when the caller
        // asked for it.
        if (LireFichier() && ajouterRecent && m_cadre)
            m_cadre->AjouterFichier(nom);
        break;
    case mcOuvrirModele:
        m_sch->FileName = nom;
        LireFichier();
        break;
    default: break;
    }
    if (m_sch->ListFo.Count() == 0) {
        // A blank document, or one whose file could not be read: one sheet.
        m_sch->FileName = nom;
        m_sch->ListFo.Add(new TFolio("Feuille 1", 0, 3));
        m_sch->CalculerDimFolio();
        m_sch->CalculerCadreRepere();
    }

    SB->SetPositionH(0);
    SB->SetPositionV(0);
    ChangerZoom(false, false, Vue.Zoom);
    SetChemin(m_sch->FileName);
    FichierPropre();
    if (mode == mcDepuisModele) {
        // A new document: the template's rules check says nothing of it.
        m_sch->ParamT.VerifOK = false;
        // Must be set before the next call: EtatModifieChange(false) then passes true to the
        // frame, so Save stays available on a new document that has no change yet.
        m_nouveauDepuisModele = true;
        EtatModifieChange(false);
    }
    AppliquerCouleurFond();
    // Each sheet holds its own view, so all of them start at the origin with the opening zoom, and
    // the earlier views in Old are filled with the same value.
    for (int i = 0; i < m_sch->ListFo.Count(); ++i) {
        TFolio* f = m_sch->ListFo.Folio(i);
        f->Vue.Act = {0, 0, Vue.Zoom};
        f->Vue.Old.fill({0, 0, Vue.Zoom});
        f->Vue.Index = 0;
    }
    if (!Option.Regle) {
        RH->hide();
        RV->hide();
    }
    // The menu item offers the other state from the start.
    for (QAction* a : PpMenuRegle->actions())
        if (a->data().toInt() == 15)
            a->setText(Option.Regle ? QStringLiteral("Cacher") : QStringLiteral("Afficher"));
}

// m_sch is a member and is destroyed only after this body, so the highlight lists are emptied and
// the palette is compared with the document while it still exists.
TChild::~TChild()
{
    DebrancherZone();
    ViderBrille();
    ViderVRE();
    // The palette never keeps a document that is going.
    if (ToolC && ToolC->SchOK(m_sch.get()))
        ToolC->Init(nullptr);
    // The records of the wires attached to a held symbol.
    if (IndiceDep == 60)
        ListT1.FreeObjetPointe();
}

void TChild::CreerWidgets()
{
    // The numbers are the tags MPopupregleClick receives. Tag 15 must stay on the show/hide item,
    // because the constructor finds it by that number to set its caption.
    CreerZoneEtRegles({{{11, "Mm"}, {12, "Cm"}, {13, "p/r repères"}, {0, nullptr}, {14, "Gras"}, {0, nullptr},
                        {15, "Afficher"}},
                       14,
                       11,
                       14,
                       15},
                      [this](int tag) { MPopupregleClick(tag); });
}

void TChild::AppliquerCouleurFond()
{
    SB->SetCouleurFond(Option.Couleur[coFond]);
}

// ---------------------------------------------------------------- frame state

void TChild::FichierSale()
{
    TFenetreEdition::FichierSale();
    // Every change asks for a new rules check before a transfer.
    m_sch->ParamT.VerifOK = false;
}

// A new document made from a template counts as savable even when unmodified: modifie = false with
// the flag set still enables Save.
void TChild::EtatModifieChange(bool modifie)
{
    if (m_cadre)
        m_cadre->SetSauverActif(modifie || m_nouveauDepuisModele);
}

// Sends the frame, in one go, the state that the callbacks and EtatModifieChange otherwise send
// only when it changes, so that the shared buttons, zoom, sheet list and palette match this
// window.
void TChild::InitMDIState()
{
    if (!m_cadre)
        return;
    m_cadre->SetBoutonsOutil(Modes.Mode == 0 ? -1 : Modes.Tag);
    m_cadre->SetBtnAccroCaption(IndexAccro);
    m_cadre->SetBtnZoomCaption(Vue.Zoom);
    m_cadre->InitBtnListeFolio(m_sch.get());
    m_cadre->SetAnnulerActif(Undo.Disponible);
    m_cadre->SetSauverActif(Modifie() || m_nouveauDepuisModele);
    RafraichirPalette(m_sch.get());
}

// ---------------------------------------------------------------- mouse


void TChild::SBMouseDown(uint8_t shift, int32_t x, int32_t y)
{
    Proteger([&] { Modes.SourisBas(shift, x, y); });
}

// The position display and the rulers follow grid points, not pixels: they are refreshed only when
// the rounded point changes. The tool, however, receives every move with its raw coordinates.
void TChild::SBMouseMove(uint8_t shift, int32_t x, int32_t y)
{
    NewMouse = Grille(x, y, Unite == uRe ? 3 : 0);
    if (!PositionConnue || NewMouse != OldMouse) {
        AfficherPosition(NewMouse, x, true, y);
        if (ReglesVisibles()) {
            // x is measured in the drawing area, while the horizontal ruler also spans the
            // vertical one: with a vertical ruler 20 wide, x = 100 is shown at 120.
            RH->SetPosition(RV->width() + x);
            RV->SetPosition(y);
        }
    }
    // False until the first move, which forces a first display even if NewMouse happens to equal
    // the initial OldMouse.
    PositionConnue = true;
    OldMouse = NewMouse;
    Proteger([&] { Modes.SourisDeplacer(shift, x, y); });
}

void TChild::SBMouseUp(uint8_t shift, int32_t x, int32_t y)
{
    Proteger([&] { Modes.SourisHaut(shift, x, y); });
}

void TChild::AfficherMenuPopup()
{
    if (!Option.PopupAction || !m_cadre)
        return;
    const QPoint p = QCursor::pos();
    // With the Relacher option the menu opens at the cursor itself; otherwise its origin moves up
    // and left, so a cursor at (300, 200) gives (250, 180).
    if (Option.Souris.Relacher)
        m_cadre->MenuAction(p, true);
    else
        m_cadre->MenuAction(p + QPoint(-50, -20), false);
}

// A right press on an empty spot opens the action menu, any other press gets the message, so tools
// can end a fruitless search here.
void TChild::RienSousLaSouris(uint8_t shift)
{
    if (shift & ssDroit)
        AfficherMenuPopup();
    else
        ::Buzzer("il n'y a pas d'objet ici");
}

// ---------------------------------------------------------------- commands

void TChild::Btn_Info()
{
    const TSchema& s = *m_sch;
    auto n = [](const TListObjet& l) { return std::to_string(l.Count()); };
    const std::string texte = "Ce schéma contient:\n ( toutes les feuilles )\n\nSymbole: " + n(s.ListS) +
                              "\nFil,Bus : " + n(s.ListF) + "\nJonction: " + n(s.ListJ) + "\nLabel: " + n(s.ListLa) +
                              "\nEntrée de bus: " + n(s.ListE) + "\n\nTexte: " + n(s.ListT) +
                              "\nZone de texte: " + n(s.ListZt) + "\nDessin Dst: " + n(s.ListDst) +
                              "\nDessin Dat: " + n(s.ListDat) + "\nImage: " + n(s.ListLo) +
                              "\n\nFeuille: " + n(s.ListFo);
    platform::MessageInformation(texte);
}

// Empties the lists without redrawing, which lets the destructor use it; MenuEffacerSurbrillance
// adds the redraw.
void TChild::ViderBrille()
{
    LSymBrille.Clear();
    LFilBrille.Clear();
    LJonBrille.Clear();
    LLabBrille.Clear();
}

void TChild::MenuEffacerSurbrillance()
{
    ViderBrille();
    Rafraichir();
}

// Acts on the symbols of the active sheet only, unlike MenuModifierStyleChamp, which goes through
// the whole document. Champ is indexed from 1, and a number outside 1 to 8 changes nothing.
void TChild::MenuModifierChamp(int champ, bool visible)
{
    if (champ < 1 || champ > 8)
        return;
    const int32_t folio = m_sch->Dive.FActif;
    for (int i = 0; i < m_sch->ListS.Count(); ++i)
        if (TSymbole* s = m_sch->ListS.Symbole(i); s && s->Folio == folio)
            s->Champ[static_cast<size_t>(champ)].Visible = visible;
    Rafraichir();
    FichierSale();
}

void TChild::MenuModifierStyleChamp(int champ)
{
    static const char* const titres[3] = {"Modifier tous les noms", "Modifier toutes les valeurs",
                                          "Modifier toutes les rirorerazs"};
    // The range is tested first, so an invalid number does not end the running tool; it also keeps
    // champ - 1 within the three titles.
    if (champ < 1 || champ > 3 || !TerminerPourCommande())
        return;
    TPolice police{"", 300, 0, 0, 0};
    const std::string titre = titres[champ - 1];
    bool ok = false;
    // When the ChoisirPolice hook is set it replaces the dialog. Either way police reaches the
    // symbols only after ok is true, so cancelling leaves the document unmarked.
    if (ChoisirPolice) {
        ok = ChoisirPolice(police, titre);
    } else {
        TDlgPolice dlg(this);
        dlg.setWindowTitle(QString::fromStdString(titre));
        dlg.Police = police;
        dlg.Preparer();
        if (ExecuterDlg(dlg) == QDialog::Accepted) {
            police = dlg.Police;
            ok = true;
        }
    }
    if (!ok)
        return;
    for (int i = 0; i < m_sch->ListS.Count(); ++i)
        if (TSymbole* s = m_sch->ListS.Symbole(i))
            s->Champ[static_cast<size_t>(champ)].Police = police;
    Rafraichir();
    FichierSale();
}

void TChild::MenuCartoucheSupprimer()
{
    // The running tool is ended before the question appears, so it stays ended even if the answer
    // is no.
    if (!TerminerPourCommande() || !platform::QuestionOuiNon("Supprimer le cartouche existant ?"))
        return;
    if (TFolio* f = m_sch->FolioActif())
        f->EffacerCartouche();
    Rafraichir();
    FichierSale();
}

void TChild::MenuCartoucheConvertir()
{
    TFolio* f = m_sch->FolioActif();
    if (!f || !TerminerPourCommande())
        return;
    // Only the visible sheet's objects: those of the other sheets stay on
    // their own sheets instead of landing in this sheet's title block.
    const int32_t folio = m_sch->Dive.FActif;
    // The objects are collected before anything moves: removing from a list while walking it by
    // index would skip entries, and the question needs the counts first.
    std::vector<TTexte*> textes;
    std::vector<TDessinDsT*> dessins;
    std::vector<TLogoDR*> images;
    for (int i = 0; i < m_sch->ListT.Count(); ++i)
        if (TTexte* t = m_sch->ListT.Texte(i); t && t->Folio == folio)
            textes.push_back(t);
    for (int i = 0; i < m_sch->ListDst.Count(); ++i)
        if (auto* d = m_sch->ListDst.Objet<TDessinDsT>(i); d && d->Folio == folio)
            dessins.push_back(d);
    for (int i = 0; i < m_sch->ListLo.Count(); ++i)
        if (TLogoDR* l = m_sch->ListLo.LogoDR(i); l && l->Folio == folio)
            images.push_back(l);
    // Taken once, so the question and the final report show the same figures.
    const std::string nt = std::to_string(textes.size()), nd = std::to_string(dessins.size()),
                      ni = std::to_string(images.size());
    if (!platform::QuestionOuiNon("Ajouter: \n\nTexte : " + nt + "\nDessin Dst : " + nd + "\nImage : " + ni +
                                  "\n\nau cartouche ?"))
        return;
    f->EffacerCadreRepere();
    f->CalculerCadreRepere();
    for (TTexte* t : textes) {
        t->ConvertirEnCartouche();
        // The same pointer goes from the document's list to the sheet's, so this relies on Remove
        // releasing the object without deleting it. Remove comes before Add so that the object is
        // never in both lists.
        m_sch->ListT.Remove(t);
        f->LCartoucheTex.Add(t);
    }
    for (TDessinDsT* d : dessins) {
        m_sch->ListDst.Remove(d);
        f->LCartoucheDst.Add(d);
    }
    for (TLogoDR* l : images) {
        m_sch->ListLo.Remove(l);
        f->LCartoucheLog.Add(l);
    }
    platform::MessageInformation(nt + " Texte\n" + nd + " Dessin Dst\n" + ni + " Image\n\nrajoutés au cartouche.");
    FichierSale();
    Rafraichir();
}

// ---------------------------------------------------------------- keyboard

bool TChild::eventFilter(QObject* o, QEvent* e)
{
    // A key press is consumed whichever watched object received it, so it reaches neither that
    // object nor the base class.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        FormKeyDown(k->key(), k->modifiers());
        // Escape also carries a text character; without the m_toucheOK test it would go on to
        // FormKeyPress and end in the message for an inactive key.
        if (!m_toucheOK && !k->text().isEmpty())
            Proteger([&] { FormKeyPress(k->text()); });
        return true;
    }
    // Only the drawing area's viewport accepts symbols dragged in; an event EvenementGlisser does
    // not take falls through to the base class. The drop runs under Proteger because it edits the
    // document.
    if (o == SB->viewport())
        if (EvenementGlisser(
                e, MimeSymbole,
                [this](const QByteArray& source, QPoint p) { return SBDragOver(source.toStdString(), p.x(), p.y()); },
                [this](QPoint p) { Proteger([&] { SBDragDrop(p.x(), p.y()); }); }, [this] { DragDropNonAcheve(); }))
            return true;
    return TFenetreEdition::eventFilter(o, e);
}

// Leaves its verdict in m_toucheOK: true when the key was dealt with here, false to let
// eventFilter pass its text to FormKeyPress. The arrows scroll by one increment and redraw; Escape
// returns without that redraw.
void TChild::FormKeyDown(int key, Qt::KeyboardModifiers)
{
    m_toucheOK = true;
    switch (key) {
    case Qt::Key_Escape:
        if (!TerminerMode(true))
            ::Buzzer("Terminer l'opération en cours");
        return;
    case Qt::Key_Left: SB->SetPositionH(SB->PositionH() - SB->Increment()); break;
    case Qt::Key_Up: SB->SetPositionV(SB->PositionV() - SB->Increment()); break;
    case Qt::Key_Right: SB->SetPositionH(SB->PositionH() + SB->Increment()); break;
    case Qt::Key_Down: SB->SetPositionV(SB->PositionV() + SB->Increment()); break;
    default: m_toucheOK = false; return;
    }
    Rafraichir();
}

void TChild::FormKeyPress(const QString& texte)
{
    if (texte.isEmpty())
        return;
    // The keys act at the mouse, so its position is read when the key arrives and converted to the
    // drawing area's coordinates. The commands that take p use rounding mode 2, while J and O ask
    // for mode 0.
    const QPoint souris = SB->viewport()->mapFromGlobal(QCursor::pos());
    const TPoint p = Grille(souris.x(), souris.y(), 2);
    const QChar c = texte.at(0).toUpper();
    // Letters work in either case because of toUpper. A character outside Latin-1 becomes 0 and
    // ends in the default message.
    const char k = c.toLatin1();
    // Sheets are indexed from 0: key 1 opens sheet 0 and key 9 sheet 8.
    if (k >= '1' && k <= '9') {
        ChangerFolio(k - '1');
        return;
    }
    switch (k) {
    case ' ': Rafraichir(); break;
    case '*': Btn_VueEntier(); break;
    case '/': Btn_VueFeu(); break;
    case '+':
    case '-':
        ToucheZoom(
            Vue.Zoom, k == '+', Option.Souris.Zoom,
            [this](double z, bool garderCentre) { return ChangerZoom(true, garderCentre, z); },
            [&] { ZoomerSurCentre(p); }, [](const std::string& t) { ::Buzzer(t); });
        break;
    // Accepted without effect, which keeps it from reaching the message for an inactive key.
    case 'A': break;
    case 'B': MenuEffacerSurbrillance(); break;
    case 'C': MenuEffacerVRE(); break;
    case 'D':
        if (platform::QuestionOuiNon("Modifier la couleur de TOUS les symboles ( bleu ) ?")) {
            m_sch->ModifierColorSymbole(8388608);
            Rafraichir();
            FichierSale();
        }
        break;
    case 'E': ZoomerSurCentre(p); break;
    case 'N': Btn_NewSy(); break;
    case 'W': MenuCopierSchemaEntier(); break;
    case 'J': {
        // The key changes the document without a press: it marks it itself.
        const size_t avant = m_sch->ListJ.Count();
        // Placing may add nothing, so the count before and after decides whether the document is
        // marked as changed.
        PlacerJonctionAuPoint(Grille(souris.x(), souris.y(), 0));
        if (static_cast<size_t>(m_sch->ListJ.Count()) != avant)
            FichierSale();
        break;
    }
    // The one command where case counts: the original character is tested, so m passes true and M
    // passes false.
    case 'M': MiroirSymbole(texte.at(0) == QLatin1Char('m'), p); break;
    case 'O':
        ChangerOrigine(Grille(souris.x(), souris.y(), 0));
        FichierSale();
        break;
    case 'R': RepeterEntreBus(); break;
    case 'X': ChercherReseau(p); break;
    case 'L': SB->Dessiner([this](platform::TCanvas&) { LocaliserCartouche(); }); break;
    case 'P': Journal().Afficher(); break;
    case 'T': Btn_Info(); break;
    default: ::Buzzer("Touche non active"); break;
    }
}
