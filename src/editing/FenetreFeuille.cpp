/*
 * Joins a scrolling drawing area, two rulers and a ruler menu into one window and passes their
 * events to handlers the derived class supplies. CreerZoneEtRegles has to run before the ruler
 * menu is used, since PpMenuRegle is null until then. For a zoom, Vue computes the change first,
 * then the page size and scroll ranges follow, and the scroll position comes last. Messages go out
 * through the function pointers in m_statut, button and caption changes through m_cadreCommun when
 * there is a frame.
 */
#include "editing/FenetreFeuille.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>

#include "editing/CadreChildCommun.h"
#include "editing/Curseurs.h"
#include "editing/FenetreVue.h"
#include "editing/TamponDessin.h"
#include "editing/ZoneEdition.h"
#include "foundation/Backup.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/Regle.h"

bool TFenetreFeuille::AxeRouletteHorizontal = false;

// Vue is bound to *SB, so SB must stay declared ahead of Vue in the class: members are built in
// declaration order. The three widgets have this window as parent, which deletes them.
TFenetreFeuille::TFenetreFeuille(ICadreChildCommun* cadre, TEchelleVue echelle, const TRoutinesStatut& statut)
    : SB(new TTamponDessin(this)), RH(new TRegleHori(this)), RV(new TRegleVerti(this)), Modes(*this),
      Vue(echelle, *SB), m_cadreCommun(cadre), m_statut(statut)
{
    setObjectName(QStringLiteral("Child"));
    // Texts are measured and mirrored on off-screen pictures.
    if (!platform::FabriqueBitmapCanvasDefinie())
        platform::InstallerFabriqueBitmapQt();
}

TFenetreFeuille::~TFenetreFeuille()
{
    if (m_cadreCommun)
        m_cadreCommun->ReleverTousLesBouton();
}

void TFenetreFeuille::CreerZoneEtRegles(const TMenuRegle& menu, const std::function<void(int tag)>& clic)
{
    // The horizontal ruler runs over the corner: its left end holds the unit.
    DisposerZoneEtRegles(*this, *SB, *RH, *RV);

    PpMenuRegle = new QMenu(this);
    for (const TItemRegle& item : menu.Items) {
        if (!item.Texte) {
            PpMenuRegle->addSeparator();
            continue;
        }
        QAction* a = PpMenuRegle->addAction(QString::fromUtf8(item.Texte));
        a->setData(item.Tag);
        // With DernierCochable at 3, tags 1 to 3 can be ticked and tag 4 is a plain command, so
        // Coche has to lie within that range for its tick to show.
        a->setCheckable(item.Tag <= menu.DernierCochable);
        if (item.Tag == menu.Coche)
            a->setChecked(true);
        // Both clic and the tag are copied into the lambda, because the parameters they come from
        // may be gone by the time the user clicks.
        connect(a, &QAction::triggered, this, [clic, t = item.Tag] { clic(t); });
    }
    m_tagGras = menu.TagGras;
    m_tagCacher = menu.TagCacher;

    RelierZoneEtRegles(*this, *SB, *RH, *RV, *PpMenuRegle,
                       {[this](platform::TCanvas& c) { SBPaint(c); },
                        [this](uint8_t s, int x, int y) { SBMouseDown(s, x, y); },
                        [this](uint8_t s, int x, int y) { SBMouseMove(s, x, y); },
                        [this](uint8_t s, int x, int y) { SBMouseUp(s, x, y); },
                        [this](int d, int x, int y) { FormMouseWheel(d, x, y); }, [this] { MajRegles(); }});
    SB->viewport()->setAcceptDrops(true);
}

void TFenetreFeuille::DebrancherZone()
{
    // The drawing area's tool cursor goes back to the arrow; the application's
    // cursor belongs to whoever set it (an hourglass of another operation).
    SB->unsetCursor();
    // SB is a child widget, deleted only in QWidget's destructor, after the derived window's
    // members. A callback still set then could reach a handler whose window is already partly
    // destroyed.
    SB->OnPaintDocument = nullptr;
    SB->OnMouseDown = nullptr;
    SB->OnMouseMove = nullptr;
    SB->OnMouseUp = nullptr;
}

void TFenetreFeuille::showEvent(QShowEvent* e)
{
    TFenetreEdition::showEvent(e);
    SetScroller();
    MajRegles();
}

void TFenetreFeuille::Rafraichir(bool avecAscenseurs)
{
    SB->Invalider();
    if (avecAscenseurs)
        SetScroller();
}

bool TFenetreFeuille::AppliquerZoom(double zoom, bool afficherCaption, bool garderCentre, double pasCentre)
{
    int32_t h = 0, v = 0;
    if (!Vue.ChangerZoom(zoom, garderCentre, pasCentre, h, v)) {
        m_statut.Buzzer("Limite de zoom atteinte");
        return false;
    }
    if (afficherCaption && m_cadreCommun)
        m_cadreCommun->SetBtnZoomCaption(Vue.Zoom);
    CalculerDimPageEcran();
    SetScroller();
    // Done after SetScroller because a scroll bar clamps its value to the range in force: when
    // zooming in, a position of 900 under an old maximum of 600 would be cut to 600.
    if (garderCentre) {
        SB->SetPositionH(h);
        SB->SetPositionV(v);
    }
    return true;
}

bool TFenetreFeuille::AjusterVue(const TTaille& r, int32_t marge, const std::function<bool(double zoom)>& zoomer)
{
    TVue::TAjustement a;
    if (!Vue.Ajuster(r, marge, a)) {
        m_statut.Buzzer("Impossible de centrer le circuit");
        return false;
    }
    if (!zoomer(a.Zoom))
        return false;
    SB->SetPositionH(a.H);
    SB->SetPositionV(a.V);
    return true;
}

// ---------------------------------------------------------------- rulers

bool TFenetreFeuille::ReglesVisibles() const
{
    // isHidden tells whether the ruler itself was hidden; isVisible would also be false while the
    // window around it is not shown.
    return !RH->isHidden();
}

void TFenetreFeuille::AfficherMenuRegle(const QPoint& global)
{
    PpMenuRegle->popup(global);
}

void TFenetreFeuille::BasculerRegleGras()
{
    TVueFenetre<TFenetreFeuille>::BasculerRegleGras(*this, m_tagGras);
}

void TFenetreFeuille::AfficherCacherRegle()
{
    TVueFenetre<TFenetreFeuille>::AfficherCacherRegle(*this, m_tagCacher);
}

// ---------------------------------------------------------------- frame and status line

void TFenetreFeuille::EtatModifieChange(bool modifie)
{
    if (m_cadreCommun)
        m_cadreCommun->SetSauverActif(modifie);
}

void TFenetreFeuille::InfoMode(const std::string& bg, const std::string& bd, const std::string& esc)
{
    m_statut.InfoMode(bg, bd, esc);
}

void TFenetreFeuille::ViderMessage()
{
    m_statut.Info("");
}

void TFenetreFeuille::Buzzer(const std::string& texte)
{
    m_statut.Buzzer(texte);
}

void TFenetreFeuille::Curseur(int numero)
{
    NumeroCurseur = numero;
    // The :: is needed: inside the class, the member Curseur hides the free function that makes
    // the cursor.
    SB->viewport()->setCursor(::Curseur(numero));
}

void TFenetreFeuille::ReleverBoutons()
{
    if (m_cadreCommun)
        m_cadreCommun->ReleverTousLesBouton();
}

// ---------------------------------------------------------------- saving and closing

bool TFenetreFeuille::SauverAvecCopies(std::string& nom, const TCopiesSauvegarde& copies,
                                       const std::function<bool(const std::string& copieDe)>& ecrire,
                                       const std::function<bool()>& sauverSous)
{
    const std::string chemin = nom;
    if (!ConfirmerSauvegardeBak(chemin))
        return false;
    bool ok;
    if (SansTitre()) {
        ok = sauverSous();
    } else {
        ok = ecrire({});
        // The copies shift once the write has succeeded, so a failed save does not push an older
        // copy out. The save-as branch shifts none.
        if (ok && copies.Decaler)
            CreerFichierBackup(chemin, copies.Suffixe, OptionDossier.PV_RepBak, copies.DansDossier, copies.Nombre);
    }
    // Copy 0 follows a completed save only: an untitled document whose save-as
    // was cancelled, or a failed write, gets none.
    if (!ok || SansTitre())
        return ok;
    // nom names the file ecrire writes to, so it points at copy 0 for one call and must be put
    // back afterwards. The result of this second write is not kept: ok speaks of the document
    // alone.
    const std::string reel = nom;
    nom = CheminFichierBackup(reel, copies.Suffixe, 0, OptionDossier.PV_RepBak, copies.Copie0DansDossier);
    ecrire(reel);
    nom = reel;
    return ok;
}


std::string TFenetreFeuille::TexteQuestionFermeture() const
{
    return "Le fichier " + Chemin() + " a été modifié, mais pas sauvé.\n\nSauver ce fichier ?";
}

void TFenetreFeuille::closeEvent(QCloseEvent* e)
{
    // The base class decides the close and has the tools release their objects; a refused close
    // leaves the status line as it was, since the window stays in use.
    TFenetreEdition::closeEvent(e);
    if (e->isAccepted())
        m_statut.ViderStatus(TexteVersionInfo(VersionProgramme), {});
}
