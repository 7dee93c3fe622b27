#pragma once
// The base of the footprint and symbol editors' document windows (TChild):
// the drawing area between its rulers and the rulers' menu, the tool modes and
// the prototypes of the outline tools, the tool state the move tool shares
// with the outline tools, the canvas the drawing routines draw on, the status
// line and cursors of the tools, the keys' route, the modal dialogs and the
// close question; and the steps of the object tools that are the same in
// both: the delete tool's question and record, the undo, the corner
// insertion's cut, the arc command, the keys Esc, arrows, "+" and "-". Each
// window W derives from TFenetreChildBase<W, C>, C being its program's frame
// interface (ICadreChild), and keeps what its Parts make different: its
// document, its view's scale, its objects, its hit tests and its commands.
// This header also brings the shared tools the windows are made of (outline,
// block, view, painting).
//
// What W provides (W befriends this base):
//   Grille, SetScroller, DessinerGrille, Rafraichir,
//   ChangerZoom, SBPaint, SBMouseMove,
//   FormMouseWheel, FormKeyDown, FormKeyPress, AfficherMenuPopup, BtnSB,
//   DocumentBloc (LCo, Deplacer), ChercherContour, DessinerContour,
//   DessinerArc, CouleurContour and CouleurFond (the options'), AffecterPen,
//   ValiderUndo, the static AxeRouletteHorizontal,
//   ConfirmerSuppression and ReglesTrace, and the members TVueFenetre asks for.
#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/AnglesContour.h"
#include "editing/Annulation.h"
#include "editing/BorneDocument.h"
#include "editing/Curseurs.h"
#include "editing/FenetreBloc.h"
#include "editing/FenetreEdition.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/FenetrePeinture.h"
#include "editing/FenetreVue.h"
#include "editing/ModeOutil.h"
#include "editing/OutilsBloc.h"
#include "editing/PasZoom.h"
#include "editing/RectangleZoom.h"
#include "editing/Sablier.h"
#include "editing/SequenceBloc.h"
#include "editing/TamponDessin.h"
#include "editing/Vue.h"
#include "editing/ZoneEdition.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "foundation/Version.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/FontVerticale.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"

// Drawing modes of every drawing routine of the window.
enum TModeDessin : uint8_t {
    mdFantome = 0, // inverting pen: drawn twice it disappears
    mdEffacer = 1, // the background colour
    mdNormal = 2,  // the object's colours
};

// That mouse button alone, without another button, Alt or Ctrl.
inline bool BoutonSeul(uint8_t shift, uint8_t bouton)
{
    return (shift & (ssGauche | ssDroit | ssMilieu | ssAlt | ssCtrl)) == bouton;
}

template <class W, class C>
class TFenetreChildBase : public TFenetreEdition, protected ISiteOutils {
public:
    C* Cadre() const { return m_cadre; }

    // ---- Widgets
    TTamponDessin* SB;
    TRegleHori* RH;
    TRegleVerti* RV;
    QMenu* PpMenuRegle = nullptr;

    // ---- Prototypes of the outline tools
    std::unique_ptr<TContour> Con1, Con2;
    std::unique_ptr<TArc> Arc1;
    std::unique_ptr<TZoneDessin> Z1;
    // The last key was taken by FormKeyDown: its character is not typed.
    bool ToucheOK = false;

    void FichierSale() override { TFenetreEdition::FichierSale(); }

    // ---- View, at the program's scale
    TVue Vue;
    double Zoom() const { return Vue.Zoom; }
    // Whole pixels per step of the scale.
    int32_t Pas() const { return Vue.Pas; }
    TPoint GrilleToScreen(TPoint p) const { return Vue.GrilleToScreen(p); }
    int32_t Conversion_100mm_ecran(double l) const { return Vue.Conversion_100mm_ecran(l); }
    void CalculerPas() { Vue.CalculerPas(); }
    void MemoriserVP() { Vue.MemoriserVue(); }
    void ZoomerSurCentre(TPoint p) { TVueFenetre<W>::ZoomerSurCentre(Fenetre(), p); }
    // A pixel as a document point, snapped or not (kind 3 of the window's Grille).
    TPoint PointDoc(int32_t x, int32_t y, bool accroche) const { return FenetreC().Grille(x, y, accroche ? 0 : 3); }

    // ---- Tool modes
    TModesOutil Modes;
    int Mode() const { return Modes.Mode; }
    bool OperationOuverte() const override { return Modes.OperationOuverte; }
    bool TerminerMode(bool relever) { return Modes.TerminerMode(relever); }
    // The drawing area's press and release (the area calls them; tests may too).
    void SBMouseDown(uint8_t shift, int32_t x, int32_t y) { Modes.SourisBas(shift, x, y); }
    void SBMouseUp(uint8_t shift, int32_t x, int32_t y) { Modes.SourisHaut(shift, x, y); }

    // Runs drawing routines on another canvas of the drawing area's size.
    void DessinerSur(platform::TCanvas& canvas, const std::function<void()>& dessin) { m_peinture.Sur(canvas, dessin); }

    // The drawing area's background: the option's colour.
    void AppliquerCouleurFond()
    {
        SB->SetCouleurFond(Fenetre().CouleurFond());
        Fenetre().Rafraichir();
    }
    void AffecterBrush(uint8_t mode, int32_t couleur)
    {
        AffecterBrushMode(Cv(), mode, couleur, Fenetre().CouleurFond());
    }
    // The canvas font of a text's police at the view's scale: its colour in
    // normal mode, the background's otherwise; turned a quarter at angle 90.
    void AffecterPolice(const TPolice& f, uint8_t mode)
    {
        platform::TCanvas& c = Cv();
        const int32_t couleur = mode == mdNormal ? f.Color : Fenetre().CouleurFond();
        const int32_t h = Fenetre().Conversion_100mm_ecran(f.Haut);
        if (f.Angle == 90) {
            c.Font = TFontVerticale(f.Nom, couleur, h, f.Style);
        } else {
            c.Font.Name = f.Nom;
            c.Font.Style = f.Style;
            c.Font.Height = h;
            c.Font.Escapement = 0;
            c.Font.Color = couleur;
        }
    }
    // A field at its place, left out when it cannot reach the visible area.
    void DessinerChamp(const TChamp& f, uint8_t mode)
    {
        W& w = Fenetre();
        platform::TCanvas& c = Cv();
        {
            // A text reaches at most its height per character from its anchor, in
            // any direction its alignment and angle may take it.
            const int32_t h = w.Conversion_100mm_ecran(f.Police.Haut);
            const TPoint e = w.GrilleToScreen(f.Pos);
            const int64_t etendue = static_cast<int64_t>(h) * (f.Text.size() + 2) + 2;
            if (etendue < (1 << 30) && SB->HorsZone(e.X, e.Y, e.X, e.Y, static_cast<int32_t>(etendue)))
                return;
        }
        AffecterPolice(f.Police, mode);
        c.TextAlign = std::max<int32_t>(f.Align, 0);
        c.Brush.Style = platform::bsClear;
        const TPoint p = w.GrilleToScreen(f.Pos);
        c.TextOut(p.X, p.Y, f.Text);
    }

    // A closed contour, or one side of it, in a drawing mode; the option's
    // contour colour where the contour has none.
    void DessinerZone(const TZoneDessin& z, uint8_t mode)
    {
        TPeintureTrace<W>::Zone(Fenetre(), z, mode, Fenetre().CouleurContour());
    }
    void Dessiner1ContourZone(const TZoneDessin* z, TPoint de, uint8_t mode, TPoint a)
    {
        TPeintureTrace<W>::CoteZone(Fenetre(), z, de, mode, a, Fenetre().CouleurContour());
    }

    bool ReglesVisibles() const { return !RH->isHidden(); }
    void AfficherCacherRegle() { TVueFenetre<W>::AfficherCacherRegle(Fenetre()); }
    void AfficherMenuRegle(const QPoint& global) { PpMenuRegle->popup(global); }

    // Runs a modal dialog through ExecuterDialogue, else the frame's hook.
    int Executer(QDialog& dialogue)
    {
        if (ExecuterDialogue)
            return ExecuterDialogue(dialogue);
        return m_cadre ? m_cadre->ExecuterModal(dialogue) : dialogue.exec();
    }
    std::function<int(QDialog&)> ExecuterDialogue;
    // The mouse position in drawing-area pixels (tests set it).
    std::function<QPoint()> PositionSouris;

protected:
    // The program's status-line routines the tools write to.
    struct TRoutinesStatutChild {
        void (*Info)(const std::string& texte);
        void (*InfoMode)(const std::string& bg, const std::string& bd, const std::string& esc);
        void (*Buzzer)(const std::string& texte);
    };

    TFenetreChildBase(C* cadre, TEchelleVue echelle, const TRoutinesStatutChild& statut)
        : SB(new TTamponDessin(this)), RH(new TRegleHori(this)), RV(new TRegleVerti(this)),
          Con1(std::make_unique<TContour>()), Con2(std::make_unique<TContour>()), Arc1(std::make_unique<TArc>()),
          Z1(std::make_unique<TZoneDessin>()), Vue(echelle, *SB), Modes(*this), m_cadre(cadre), m_statut(statut)
    {
        setObjectName(QStringLiteral("Child"));
        if (!platform::FabriqueBitmapCanvasDefinie())
            platform::InstallerFabriqueBitmapQt();
    }
    ~TFenetreChildBase() override = default;

    // ISiteOutils: the status line through the program's routines.
    void InfoMode(const std::string& bg, const std::string& bd, const std::string& esc) override
    {
        m_statut.InfoMode(bg, bd, esc);
    }
    void ViderMessage() override { m_statut.Info(""); }
    void Buzzer(const std::string& texte) override { m_statut.Buzzer(texte); }

    // The drawing area and its rulers laid out and wired to the window; the
    // rulers' menu holds items (a null name is a separator), the unit items
    // (tags up to 3) checkable, the one of tag `coche` checked; clic gets the
    // tag of a chosen item.
    void CreerZoneEtRegles(std::initializer_list<std::pair<const char*, int>> items, int coche,
                           const std::function<void(int)>& clic)
    {
        DisposerZoneEtRegles(*this, *SB, *RH, *RV);
        PpMenuRegle = new QMenu(this);
        for (auto [n, tag] : items) {
            if (!n) {
                PpMenuRegle->addSeparator();
                continue;
            }
            QAction* a = PpMenuRegle->addAction(QString::fromUtf8(n));
            a->setData(tag);
            a->setCheckable(tag <= 3);
            a->setChecked(tag == coche);
            const int t = tag;
            connect(a, &QAction::triggered, this, [clic, t] { clic(t); });
        }
        RelierZoneEtRegles(*this, *SB, *RH, *RV, *PpMenuRegle,
                           {[this](platform::TCanvas& c) { Fenetre().SBPaint(c); },
                            [this](uint8_t s, int x, int y) { Fenetre().SBMouseDown(s, x, y); },
                            [this](uint8_t s, int x, int y) { Fenetre().SBMouseMove(s, x, y); },
                            [this](uint8_t s, int x, int y) { Fenetre().SBMouseUp(s, x, y); },
                            [this](int d, int x, int y) { Fenetre().FormMouseWheel(d, x, y); },
                            [this] { MajRegles(); }});
    }
    // The rulers' menu items every window has: 3 "Gras", 4 "Cacher" /
    // "Afficher"; false for the window's unit items.
    bool ClicRegle(int tag)
    {
        switch (tag) {
        case 3: TVueFenetre<W>::BasculerRegleGras(Fenetre()); return true;
        case 4: AfficherCacherRegle(); return true;
        default: return false;
        }
    }
    // The rulers hidden from the start (the options say so): their menu offers to show them.
    void CacherReglesAuDepart()
    {
        RH->hide();
        RV->hide();
        for (QAction* a : PpMenuRegle->actions())
            if (!a->isSeparator() && a->data().toInt() == 4)
                a->setText("Afficher");
    }
    // The window goes: the drawing area calls it no more, the frame's tool buttons rise.
    void DetacherFenetre()
    {
        SB->OnPaintDocument = nullptr;
        SB->OnMouseDown = nullptr;
        SB->OnMouseMove = nullptr;
        SB->OnMouseUp = nullptr;
        if (m_cadre)
            m_cadre->ReleverTousLesBouton();
    }

    void MajRegles()
    {
        if (Fenetre().Vue.Zoom > 0)
            Fenetre().DessinerGrille(false, true);
    }

    void showEvent(QShowEvent* e) override
    {
        TFenetreEdition::showEvent(e);
        Fenetre().SetScroller();
        MajRegles();
    }

    // A key in the drawing area goes to FormKeyDown, and its character to
    // FormKeyPress unless FormKeyDown took it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && (o == SB || o == SB->viewport())) {
            auto* k = static_cast<QKeyEvent*>(e);
            Fenetre().FormKeyDown(k->key());
            if (!ToucheOK) {
                const QString t = k->text();
                if (t.isEmpty())
                    return false;
                Fenetre().FormKeyPress(t.toUcs4().value(0));
            }
            return true;
        }
        return TFenetreEdition::eventFilter(o, e);
    }

    std::string TexteQuestionFermeture() const override
    {
        return "Le fichier " + Chemin() + " à été modifié, mais pas sauvé.\n\nCe fichier doit il être sauvé ?\n";
    }
    void LibererAvantFermeture() override { Modes.LibererDocumentSansRefus(); }
    void EtatModifieChange(bool modifie) override
    {
        if (m_cadre)
            m_cadre->SetSauverActif(modifie);
    }

    // ISiteOutils (the status line's messages are the program's)
    void Curseur(int numero) override { SB->viewport()->setCursor(::Curseur(numero)); }
    void ReleverBoutons() override
    {
        if (m_cadre)
            m_cadre->ReleverTousLesBouton();
    }
    void BasculerAxeRoulette() override { W::AxeRouletteHorizontal = !W::AxeRouletteHorizontal; }

    // Hover hint of the move, modify and delete tools; 0 none.
    void Indiquer(int curseur, const std::string& texte, const std::string& droit = {})
    {
        Curseur(curseur);
        if (!texte.empty())
            InfoMode(texte, droit, "Fin");
    }

    // The arc command: the arc tool on, its prototype of radius `rayon`
    // edited in the program's arc dialog D, then its ghost follows the mouse;
    // a cancelled dialog ends the tool.
    template <class D>
    void CommencerArc(int32_t rayon)
    {
        W& w = Fenetre();
        w.BtnSB(0, W::ReglesTrace.ModeArc);
        Arc1->Rayon = rayon;
        Arc1->Debut = 0;
        Arc1->Fin = 0;
        Arc1->Pos = {0, 0};
        D dlg(*Arc1, this);
        if (Executer(dlg) != QDialog::Accepted) {
            TerminerMode(true);
            return;
        }
        Arc1->Pos = {0, 0};
        Old = {0, 0};
        Modes.OperationOuverte = true;
        Fantome([this, &w] { w.DessinerArc(*Arc1, mdFantome); });
    }

    // The modify tool's other button on an arc: its dimensions in the
    // program's arc dialog D, titled "Modifier un arc"; true when accepted.
    template <class D>
    bool ModifierDimensionsArc(TArc& a)
    {
        D dlg(a, this);
        dlg.setWindowTitle("Modifier un arc");
        return Executer(dlg) == QDialog::Accepted;
    }

    // A drag goes on while the left button is the only one of the three
    // held; Alt and Ctrl lock its axes.
    static bool GlisserAGauche(uint8_t shift) { return (shift & (ssGauche | ssDroit | ssMilieu)) == ssGauche; }
    static TVerrous VerrousGlisser(uint8_t shift) { return {(shift & ssAlt) != 0, (shift & ssCtrl) != 0}; }

    // A text's drag: its anchor follows the mouse less the grab offset Decal,
    // snapped, its locked axes held at origine's. False when the anchor stays
    // where it was; else the ghost is erased and Nw is the new anchor.
    bool SuivreAncre(int32_t x, int32_t y, TPoint origine, TVerrous v)
    {
        TPoint q = PointDoc(x - Decal.X, y - Decal.Y, true);
        LimiterDep(q, origine, v);
        if (q == Nw)
            return false;
        SB->EffacerFantome();
        Nw = q;
        return true;
    }
    // The ghost of a text being placed or dragged: the rectangle of screen
    // corners (l, t) and (r, b), kept for the ghost's later redraws.
    void FantomeRectangleTexte(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        m_rectTexte1 = {l, t};
        m_rectTexte2 = {r, b};
        SB->AfficherFantome([this](platform::TCanvas& c) { TracerRectangleTexte(c, m_rectTexte1, m_rectTexte2); });
    }

    // A press of a tool that acts on a left click: the right button alone
    // opens the action popup; true for the left button alone.
    bool ClicGauche(uint8_t shift)
    {
        if (BoutonSeul(shift, ssDroit)) {
            Fenetre().AfficherMenuPopup();
            return false;
        }
        return BoutonSeul(shift, ssGauche);
    }

    // A press of the move tool: the right button alone opens the action
    // popup; true for the left button without the right (Alt and Ctrl may
    // come with it: they lock the drag's axes).
    bool PressionGlisser(uint8_t shift)
    {
        if (BoutonSeul(shift, ssDroit)) {
            Fenetre().AfficherMenuPopup();
            return false;
        }
        return (shift & ssGauche) && !(shift & ssDroit);
    }

    // The corner insertion's press: the segment whose body is under the
    // mouse is erased and cut at the snapped point p, and the segment the
    // window makes from p to its old end joins the outline; the window then
    // drags the new corner. False (beeped) when no segment's body is there.
    bool CouperContour(int32_t x, int32_t y, TPoint& p, const std::function<TContour*(TPoint, const TContour&)>& suite)
    {
        W& w = Fenetre();
        TPositionSD code = pNul;
        TContour* s = w.ChercherContour(w.PointDoc(x, y, false), code);
        if (!s || code != pEntre) {
            Buzzer("il n'y a pas de contour ici");
            return false;
        }
        DessinerBuffer([&] { w.DessinerContour(*s, mdEffacer); });
        p = w.PointDoc(x, y, true);
        TContour* n = suite(p, *s);
        s->A2 = p;
        w.DocumentBloc().LCo.Add(n);
        return true;
    }

    // The corner insertion's hover: the "OK" cursor (5) over a segment's
    // body, the arrow elsewhere.
    void CurseurCorpsContour(int32_t x, int32_t y)
    {
        W& w = Fenetre();
        TPositionSD code = pNul;
        const bool corps = w.ChercherContour(w.PointDoc(x, y, false), code) && code == pEntre;
        Curseur(corps ? 5 : 0);
    }

    // The segments with an end exactly on p, turned so that their second end is p.
    void Chercher1Angle(TPoint p, std::vector<TContour*>& liste) const
    {
        ChercherAngle(FenetreC().DocumentBloc().LCo, p, liste);
    }
    // The other segments with an end on either end of s, turned likewise.
    void Chercher2Angle(const TContour& s, std::vector<TContour*>& liste) const
    {
        ChercherAnglesVoisins(FenetreC().DocumentBloc().LCo, s, liste);
    }

    // The delete tool's question for one object ("Supprimer " + quoi + " ?"),
    // asked when the options want deletions confirmed.
    static bool ConfirmerObjet(const std::string& quoi)
    {
        return !W::ConfirmerSuppression() || platform::QuestionOuiNon("Supprimer " + quoi + " ?");
    }
    // One object deleted: taken out of its document list without being freed,
    // kept in a new deletion record's list of its kind (which `liste` picks
    // from the record), then the repaint.
    template <class ListeRecord>
    void SupprimerObjet(TListObjet& document, TObject* o, ListeRecord liste)
    {
        document.Remove(o);
        liste(Fenetre().ValiderUndo()).Add(o);
        Fenetre().Rafraichir();
    }
    // "Annuler la suppression": once the tools have let the document go, the
    // ring's current record goes back through `retablir`, then the repaint;
    // the objects given back make the document modified. A record that would
    // take the document past a bound of its file (`depassement`, the
    // document's DepassementBorne for what the record gives back) is refused
    // with the bound's message and kept for later.
    template <class R>
    void AnnulerSuppression(TAnneauAnnulation<R>& anneau, const std::function<void(R&)>& retablir,
                            const std::function<std::string(const R&)>& depassement = {})
    {
        if (!anneau.Disponible || !Modes.LibererDocument())
            return;
        if (const int a = anneau.IndexUndo; depassement && a >= 1 && a <= anneau.Taille && anneau.Record(a).Valide
                                           && !AjoutAdmis(depassement(anneau.Record(a))))
            return;
        const auto r = anneau.Annuler([&retablir](R& r) {
            retablir(r);
            return true;
        });
        Fenetre().Rafraichir();
        if (r != TAnneauAnnulation<R>::TResultat::Rien)
            FichierSale();
    }

    // "Coller la partie" follows the internal clipboard.
    void SetCollerActifCadre(bool actif)
    {
        if (m_cadre)
            m_cadre->SetCollerActif(actif);
    }
    // The outline of a block (closed contours, segments, arcs, in this
    // order) in a drawing mode; the window draws its other objects after.
    template <class B>
    void DessinerTraceBlock(const B& b, uint8_t mode)
    {
        W& w = Fenetre();
        for (int i = 0; i < b.LZo.Count(); ++i)
            if (const auto* z = b.LZo.template Objet<TZoneDessin>(i))
                w.DessinerZone(*z, mode);
        for (int i = 0; i < b.LCo.Count(); ++i)
            if (const auto* s = b.LCo.template Objet<TContour>(i))
                w.DessinerContour(*s, mode);
        for (int i = 0; i < b.LAr.Count(); ++i)
            if (const auto* a = b.LAr.template Objet<TArc>(i))
                w.DessinerArc(*a, mode);
    }

    // A command changed the document: repaint, and the document is modified.
    void ApresChangement()
    {
        Fenetre().Rafraichir();
        FichierSale();
    }
    // A command that empties whole lists of the document: refused while the
    // tool's work is under way; otherwise the question first, so that No
    // leaves a carried block and its tool as they were. Ending a carried
    // block changes no count the question shows (a moved block goes back, a
    // copy was never the document's). On Yes the tools let the document go,
    // `vider` empties the lists and the change is recorded.
    void ViderApresQuestion(const std::function<std::string()>& question, const std::function<void()>& vider)
    {
        if (Modes.TravailEnCours()) {
            Buzzer("Terminer l'opération en cours");
            return;
        }
        if (!platform::QuestionOuiNon(question()))
            return;
        if (!Modes.LibererDocument())
            return;
        vider();
        ApresChangement();
    }

    // The end of a save whose questions were answered Yes: the zero-length
    // segments go (the window repaints when there were some), `nommer` gives
    // the document its path, and the write runs under the hourglass; a file
    // written joins the frame's recent files.
    template <class D>
    bool EcrireDocumentNettoye(D& document, const std::function<void(const std::string& chemin)>& nommer)
    {
        if (SupprimerContoursNuls(document.LCo))
            Fenetre().Rafraichir();
        TSablier sablier;
        const std::string chemin = Chemin();
        nommer(chemin);
        const bool ok = EcrireDocument(
            chemin, [&] { document.EcrireFichier(chemin, VersionProgramme, ProtectionRetenue()); });
        if (ok && m_cadre)
            m_cadre->AjouterFichier(chemin);
        return ok;
    }
    // Save-as: refused, while a tool holds the document, before the name is
    // asked rather than after; the path is then asked in `dossier`, and once
    // it is the window's, `apresChoix` (when given) runs before the save.
    bool SauverSousDans(const std::string& dossier, const std::string& filtre, const std::string& suffixe,
                        const std::function<void()>& apresChoix = {})
    {
        if (!Modes.LibererDocument())
            return false;
        const std::string choisi = DemanderCheminSauvegarde(dossier, filtre, suffixe);
        if (choisi.empty())
            return false;
        SetChemin(choisi);
        if (apresChoix)
            apresChoix();
        const bool ok = Fenetre().SauverFichier();
        SetSansTitre(false);
        return ok;
    }

    // The keys every window takes alike: Esc ends the tool's operation (a
    // beep when it cannot), the arrows move the whole document by pas. False
    // for any other key.
    bool ToucheDeplacement(int key, int32_t pas)
    {
        TPoint d{0, 0};
        switch (key) {
        case Qt::Key_Escape:
            if (!TerminerMode(true))
                Buzzer("Terminer l'opération en cours");
            return true;
        case Qt::Key_Left: d = {-pas, 0}; break;
        case Qt::Key_Up: d = {0, -pas}; break;
        case Qt::Key_Right: d = {pas, 0}; break;
        case Qt::Key_Down: d = {0, pas}; break;
        default: return false;
        }
        Fenetre().DocumentBloc().Deplacer(d);
        ApresChangement();
        return true;
    }
    // A typed character in upper case (letters a to z).
    static char32_t Majuscule(char32_t touche) { return touche >= 'a' && touche <= 'z' ? touche - 'a' + 'A' : touche; }
    // The mouse in drawing-area pixels, for the keys that act where it is.
    QPoint SourisZone() const
    {
        return PositionSouris ? PositionSouris() : SB->viewport()->mapFromGlobal(QCursor::pos());
    }
    // The "+" and "-" keys: the zoom's next or previous step, about the
    // document point m when surSouris.
    void ToucheZoomFenetre(bool plus, bool surSouris, TPoint m)
    {
        W& w = Fenetre();
        ToucheZoom(
            w.Vue.Zoom, plus, surSouris,
            [&w](double z, bool garderCentre) { return w.ChangerZoom(z, true, garderCentre); },
            [&w, m] { w.ZoomerSurCentre(m); }, [this](const std::string& t) { Buzzer(t); });
    }

    // The end of a drag of the move tool, after the window has written the
    // dragged object's new place.
    void FinDeplacement()
    {
        LT.clear();
        Modes.OperationOuverte = false;
        IndiceDep = 0;
        Fenetre().Rafraichir();
    }

    // Draws for good on the buffer (normal, erase) through the window's routines.
    void DessinerBuffer(const std::function<void()>& dessin)
    {
        SB->Dessiner([&](platform::TCanvas& c) { DessinerSur(c, dessin); });
    }
    void Fantome(const std::function<void()>& dessin)
    {
        SB->AfficherFantome([this, dessin](platform::TCanvas& c) { DessinerSur(c, dessin); });
    }
    platform::TCanvas& Cv() { return m_peinture.Courant(*SB); }

    // The zoom rectangle's press and drag (its release is the window's: it
    // depends on the scale).
    void MouseDownZoomZ(uint8_t shift, int32_t x, int32_t y) { TVueFenetre<W>::RectangleBas(Fenetre(), shift, x, y); }
    void MouseMoveZoomZ(uint8_t shift, int32_t x, int32_t y)
    {
        TVueFenetre<W>::RectangleDeplacer(Fenetre(), shift, x, y);
    }

    // The zoom rectangle's release: false when none was under way; else its
    // ghost goes, coin is its top-left corner in the document (unsnapped) and
    // largeur its width in pixels. The window then zooms at its own scale.
    bool RelacherRectangleZoom(TPoint& coin, int32_t& largeur)
    {
        if (!Modes.OperationOuverte)
            return false;
        SB->EffacerFantome();
        Modes.OperationOuverte = false;
        const TPoint& p1 = m_rectangleZoom.P1;
        const TPoint& p2 = m_rectangleZoom.P2;
        const int32_t l = std::min(p1.X, p2.X);
        largeur = std::max(p1.X, p2.X) - l;
        coin = Fenetre().Grille(l, std::min(p1.Y, p2.Y), 3);
        return true;
    }
    // A rectangle too narrow to zoom into: one wheel step and a half in, about coin.
    void AgrandirSurPoint(TPoint coin, double kZoom)
    {
        W& w = Fenetre();
        if (w.ChangerZoom(w.Vue.Zoom * kZoom * 1.5, true, false)) {
            w.ZoomerSurCentre(coin);
            w.MemoriserVP();
        }
    }

    // Tool state of the move tool and the outline tools.
    TPoint P1{0, 0}, P2{0, 0}, P3{0, 0}, P4{0, 0}, Decal{0, 0}, Nw{0, 0}, Old{0, 0};
    int IndiceDep = 0, Ind1 = 0;
    TPositionSD CodeDep = pNul;
    TContour* C_mem = nullptr;
    TArc* A_mem = nullptr;
    TZoneDessin* Z_mem = nullptr;
    std::vector<TContour*> LT;
    TPoint m_dernierPoint{0, 0};
    QPoint m_mainPixel;
    QPoint m_rectTexte1, m_rectTexte2;

    C* m_cadre;
    TCanvasPeinture m_peinture;
    bool m_regleGras = false;
    TRectangleZoom m_rectangleZoom;

private:
    TRoutinesStatutChild m_statut;

    W& Fenetre() { return static_cast<W&>(*this); }
    const W& FenetreC() const { return static_cast<const W&>(*this); }
};
