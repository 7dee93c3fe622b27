#pragma once
// The document window of the layout and schematic programs: a page shown in a
// scrolling drawing area between two rulers, with its tool modes and its view.
// What the two windows do alike lives here once: the area and the rulers laid
// out and bound to the window's handlers, the ruler menu built from the
// program's items with its bold and show/hide entries, the status line the
// tools write to, the close question and the zoom step. Each program's TChild
// derives from it and gives its scale, its ruler items, its status-line
// routines (they live with the program's units, above this layer), its page
// on screen and its handlers.
#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editing/FenetreEdition.h"
#include "editing/ModeOutil.h"
#include "editing/Vue.h"
#include "foundation/Types.h"

class ICadreChildCommun;
class QMenu;
class TRegleHori;
class TRegleVerti;
class TTamponDessin;
namespace platform {
class TCanvas;
}
template <class W>
struct TVueFenetre;

class TFenetreFeuille : public TFenetreEdition, protected ISiteOutils {
    Q_OBJECT
public:
    // The program's status-line routines.
    struct TRoutinesStatut {
        void (*Info)(const std::string& texte);
        void (*InfoMode)(const std::string& bg, const std::string& bd, const std::string& esc);
        void (*Buzzer)(const std::string& texte);
        void (*ViderStatus)(const std::string& texteVersionInfo, const std::function<void()>& viderPalette);
    };
    // An item of the ruler menu; a null text is a separator.
    struct TItemRegle {
        int Tag;
        const char* Texte;
    };
    struct TMenuRegle {
        std::vector<TItemRegle> Items;
        int DernierCochable; // the items up to this tag can be ticked
        int Coche;           // the item ticked at first (-1: none)
        int TagGras, TagCacher;
    };

    // cadre may be null (no frame).
    TFenetreFeuille(ICadreChildCommun* cadre, TEchelleVue echelle, const TRoutinesStatut& statut);
    ~TFenetreFeuille() override;

    // ---- Widgets
    TTamponDessin* SB;
    TRegleHori* RH;
    TRegleVerti* RV;
    QMenu* PpMenuRegle = nullptr;

    // ---- Tool modes
    TModesOutil Modes;
    int Mode() const { return Modes.Mode; }
    int MDIStateTag() const { return Modes.Tag; }
    bool OperationOuverte() const override { return Modes.OperationOuverte; }
    void BtnSB(int tag, int mode) { Modes.BtnSB(tag, mode); }
    bool TerminerMode(bool relever) { return Modes.TerminerMode(relever); }
    void FichierSale() override { TFenetreEdition::FichierSale(); }
    // The wheel's scroll axis, program-wide (false: vertical).
    static bool AxeRouletteHorizontal;
    // The last cursor number set in the drawing area.
    int NumeroCurseur = 0;

    // ---- View
    TVue Vue;
    double Zoom() const { return Vue.Zoom; }
    int32_t Pas() const { return Vue.Pas; }
    TPoint GrilleToScreen(TPoint p) const { return Vue.GrilleToScreen(p); }
    void CalculerPas() { Vue.CalculerPas(); }
    void Rafraichir(bool avecAscenseurs = false);
    virtual void SetScroller() = 0;
    // The page frame on screen, after a change of the view.
    virtual void CalculerDimPageEcran() = 0;

    // ---- Rulers
    bool ReglesVisibles() const;
    void AfficherMenuRegle(const QPoint& global);
    void AfficherCacherRegle();

    // ---- The drawing area's handlers
    virtual void SBPaint(platform::TCanvas& canvas) = 0;
    virtual void SBMouseDown(uint8_t shift, int32_t x, int32_t y) = 0;
    virtual void SBMouseMove(uint8_t shift, int32_t x, int32_t y) = 0;
    virtual void SBMouseUp(uint8_t shift, int32_t x, int32_t y) = 0;
    virtual void FormMouseWheel(int delta, int32_t x, int32_t y) = 0;
    // The frame's action popup at the mouse.
    virtual void AfficherMenuPopup() = 0;

    // The program's numbered backup copies of a save.
    struct TCopiesSauvegarde {
        const char* Suffixe;    // "pv5", "dr5"
        bool Decaler;           // the copies shift by one before the save
        bool DansDossier;       // they lie in the backup folder
        int32_t Nombre;         // how many are kept
        bool Copie0DansDossier; // copy 0 lies in the backup folder
    };

protected:
    // The save command: saving over a backup copy ".bak" asks first; an
    // untitled document goes through `sauverSous`, another is written by
    // ecrire({}) (which adds it to the recent files) and its copies shift,
    // each taking the document's protection. A completed save then writes
    // copy 0 by ecrire(the document's path), the document named after the
    // copy meanwhile (`nom`, its file name): a copy of that file, whose
    // permissions and group it takes.
    bool SauverAvecCopies(std::string& nom, const TCopiesSauvegarde& copies,
                          const std::function<bool(const std::string& copieDe)>& ecrire,
                          const std::function<bool()>& sauverSous);
    // The area between the rulers, its events sent to the handlers above and
    // drops accepted; the ruler menu from `menu`, its clicks sent to `clic`.
    void CreerZoneEtRegles(const TMenuRegle& menu, const std::function<void(int tag)>& clic);
    // The paint callbacks go before the window's own state does.
    void DebrancherZone();
    // The ruler menu's bold item.
    void BasculerRegleGras();
    virtual void MajRegles() = 0;
    // The zoom step applied (false, beeped, past its limits): the frame's
    // caption when asked, the page on screen and the scroll ranges follow,
    // and the scroll position keeps the view's centre on a point of that
    // step when garderCentre. The program repaints.
    bool AppliquerZoom(double zoom, bool afficherCaption, bool garderCentre, double pasCentre);
    // The view fitted to the extent r with a margin (document units), the
    // zoom it needs applied by the program's `zoomer` (false past the zoom's
    // limits). False, beeped, when r cannot be centred; false too when the
    // zoom fails, the scroll position then staying as it was.
    bool AjusterVue(const TTaille& r, int32_t marge, const std::function<bool(double zoom)>& zoomer);

    std::string TexteQuestionFermeture() const override;
    void LibererAvantFermeture() override { Modes.LibererDocumentSansRefus(); }
    void EtatModifieChange(bool modifie) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

    bool m_regleGras = false;

    // ISiteOutils
    void InfoMode(const std::string& bg, const std::string& bd, const std::string& esc) override;
    void ViderMessage() override;
    void Buzzer(const std::string& texte) override;
    void Curseur(int numero) override;
    void ReleverBoutons() override;
    void MenuAction() override { AfficherMenuPopup(); }
    void BasculerAxeRoulette() override { AxeRouletteHorizontal = !AxeRouletteHorizontal; }

private:
    template <class W>
    friend struct TVueFenetre;

    ICadreChildCommun* m_cadreCommun;
    TRoutinesStatut m_statut;
    int m_tagGras = -1, m_tagCacher = -1;
};
