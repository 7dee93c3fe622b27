#pragma once
// The numbered tool modes of an editor window. A command puts the window into
// a mode (BtnSB); the drawing area's mouse events then go to the handlers of
// that mode's tool, which keeps its own open operation (a rubber band, a ghost,
// a drag) that the next click or Esc must finish. Each editor registers its
// tools here with their status-line hints and cursor; the tools reach the
// window only through ISiteOutils, so that a tool can be driven in a test
// without a window.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/Types.h"

// What the mode machine needs of its window.
class ISiteOutils {
public:
    virtual ~ISiteOutils() = default;
    // "BG: " left + " \ BD: " right + " \ ESC: " escape, the empty parts left out.
    virtual void InfoMode(const std::string& bg, const std::string& bd, const std::string& esc) = 0;
    // Clears the status message.
    virtual void ViderMessage() = 0;
    // Beeps and shows a short message that is cleared after a while.
    virtual void Buzzer(const std::string& texte) = 0;
    // A cursor of the program's numbered table; 0 the arrow.
    virtual void Curseur(int numero) = 0;
    // Releases the frame's tool buttons.
    virtual void ReleverBoutons() = 0;
    // The document is about to change (a left or right press of a tool that
    // edits it).
    virtual void FichierSale() = 0;
    // The frame's action popup at the mouse.
    virtual void MenuAction() = 0;
    // The middle button flips the wheel's scroll axis.
    virtual void BasculerAxeRoulette() = 0;
};

// The shift byte of the mouse handlers.
inline constexpr uint8_t ssShift = 1;
inline constexpr uint8_t ssAlt = 2;
inline constexpr uint8_t ssCtrl = 4;
inline constexpr uint8_t ssGauche = 8;
inline constexpr uint8_t ssDroit = 16;
inline constexpr uint8_t ssMilieu = 32;

// The drags' axis lock: Alt keeps the X of ref, Ctrl its Y. A displacement
// locks against {0, 0}.
inline TPoint VerrouillerAxes(TPoint p, TPoint ref, uint8_t shift)
{
    if (shift & ::ssAlt)
        p.X = ref.X;
    if (shift & ::ssCtrl)
        p.Y = ref.Y;
    return p;
}

using TGestionSouris = std::function<void(uint8_t shift, int32_t x, int32_t y)>;

struct TOutil {
    // Hints of the status line on entry; all empty: the line is left as the
    // end of the previous mode left it (cleared).
    std::string BG, BD, ESC;
    // When set, gives the left-button hint at entry instead of BG.
    std::function<std::string()> BGVariable;
    // Cursor on entry (0 the arrow).
    int Curseur = 0;
    TGestionSouris Bas, Deplacer, Haut;
    // Closes the open operation when the mode ends; false refuses to end it now
    // (a drag in progress): the mode and its operation stay.
    std::function<bool()> Terminer;
    // Runs once the mode is entered (after the hints and cursor).
    std::function<void()> Entree;
    // Closes the operation of a tool that refused to end without its
    // release's action (ghost erased, dragged objects left where they are),
    // when another tool is chosen anyway.
    std::function<void()> Abandonner;
    // The open operation holds only the tool's own objects (a figure being
    // drawn, a zoom rectangle), none of the document's: a command that frees
    // document objects leaves it open.
    bool ObjetsPropres = false;
    // The tool only shows the document (the idle mode, zoom, pan,
    // information): its presses leave the modified flag as it is. Every
    // other tool may change the document on the press, the release or in a
    // dialog the press opens, so its presses mark it modified.
    bool Consultation = false;
    // True while the open operation is work that a command freeing document
    // objects must not end (a drag under way, a track being drawn): such a
    // command is refused until the operation ends. Unset: the command ends
    // it as Esc would.
    std::function<bool()> TravailEnCours;
};

class TModesOutil {
public:
    // Mode 0 is the idle mode (BasRepos) until the window defines its own.
    explicit TModesOutil(ISiteOutils& site);

    // Current mode (0: no tool) and the command Tag of its palette button (-1: none).
    int Mode = 0;
    int Tag = -1;
    // The tool has started something that the next click or Esc must finish.
    bool OperationOuverte = false;
    // The next click starts a new figure (track, chain, zone).
    bool Premier = true;

    void Definir(int mode, TOutil outil) { m_outils[mode] = std::move(outil); }
    const TOutil* Outil(int mode) const;
    TOutil* Outil(int mode);

    // Ends the current mode, then enters the new one; a tool that refuses to
    // end is made to abandon its operation first.
    void BtnSB(int tag, int mode);
    // Ends the current mode: an open operation is closed by its tool, which may
    // refuse (false, nothing changes). With relever the frame's tool buttons
    // are released. Then mode 0, no operation, the status message cleared and
    // the arrow cursor.
    bool TerminerMode(bool relever);
    // Runs after every successful end of a mode: the window's own resets.
    std::function<void()> ApresTerminer;

    // A command is about to free, replace or reorder the document's objects
    // (a delete-all, a deletion from a list, the save's clean-up, an import,
    // an undo, a sheet change, the window closing). No tool may then point at
    // them: an open operation ends as Esc ends it (ghost erased, a carried
    // block put back and let go). A tool that will not end without losing
    // what the user is doing (a drag under way) keeps its operation; the
    // status line says "Terminer l'opération en cours" and false tells the
    // command not to run. On true, OublierDocument has dropped what the
    // window keeps of the document outside an operation (hover highlight,
    // palettes and dialogs showing its objects).
    bool LibererDocument();
    // The open operation is work in progress (TravailEnCours) that a command
    // freeing document objects waits for.
    bool TravailEnCours() const;
    // The same where the command cannot wait (the window is closing): a tool
    // that refuses to end abandons its operation as a change of tool would.
    void LibererDocumentSansRefus();
    std::function<void()> OublierDocument;

    // The drawing area's events. A press of the middle button flips the wheel
    // axis and does nothing else; a left or right press marks the document
    // modified before the tool sees it, unless the tool only shows the
    // document (Consultation) or the mode has no tool.
    void SourisBas(uint8_t shift, int32_t x, int32_t y);
    void SourisDeplacer(uint8_t shift, int32_t x, int32_t y);
    void SourisHaut(uint8_t shift, int32_t x, int32_t y);

    // The idle mode's press: the left button beeps "Bouton non actif
    // actuellement", the right one opens the action popup.
    void BasRepos(uint8_t shift);
    // A tool whose presses are those of the idle mode (Consultation).
    TOutil OutilRepos();

private:
    bool OperationSurDocument() const;

    ISiteOutils& m_site;
    std::map<int, TOutil> m_outils;
};
