// The tools that act on whatever lies under the mouse: move (mode 21), delete
// (mode 28), modify (mode 27) and the information on hover (mode 20). Each is
// one table of object kinds in its fixed order; a kind gives its finder, its
// handlers, its hover cursor and hints and its box of the detection filter,
// so that the kinds of the other tools join a table without touching the
// dispatch.
#include "editing/TamponDessin.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/editor/OrdreGenres.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "layout/model/UnitesPV.h"

namespace {

// Cursor numbers handed to Curseur by the hover handlers; Survoler passes 0 instead when nothing
// is found.
inline constexpr int crPiste = 6;
inline constexpr int crAngle = 7;
inline constexpr int crGuide = 8;
inline constexpr int crBordure = 9;
inline constexpr int crComposant = 12;

} // namespace

// A finder leaves what it hit in the m_choix fields, and the handlers and hover texts read them
// from there, so a handler is valid just after its own finder returned true. The base tables are
// assigned whole, which drops earlier entries; that is why the three DefinirOutils calls come
// last.
void TChild::DefinirOutilsGenerique()
{
    // ---- move: component, text, border, field, segment, plane, image
    TGenreOutil segDep;
    segDep.Filtre = TDetection::Piste;
    segDep.Genre = 2;
    // m_choixCode receives the part of the segment that was hit: pEntre for the track itself,
    // another value for an angle.
    segDep.Trouver = [this](uint8_t, int32_t x, int32_t y) {
        m_choixSegment = ChercherSegment(x, y, m_choixCode);
        return m_choixSegment != nullptr;
    };
    // MouseDownDepPi is given no segment, so the find is first copied into SegmentChoisi and
    // CodeChoisi. Returning true ends the search in MouseDownDep.
    segDep.Bas = [this](uint8_t shift, int32_t x, int32_t y) {
        SegmentChoisi = m_choixSegment;
        CodeChoisi = m_choixCode;
        MouseDownDepPi(shift, x, y);
        return true;
    };
    segDep.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveDepPi(s, x, y); };
    segDep.Haut = [this](uint8_t s, int32_t x, int32_t y) {
        MouseUpDepPi(s, x, y);
        GenreDeplace = 0;
    };
    segDep.Survol = [this] {
        if (m_choixCode == pEntre) {
            Curseur(crPiste);
            InfoMode("Déplacer la piste", "", "");
        } else {
            Curseur(crAngle);
            InfoMode("Déplacer l'angle", "", "");
        }
    };
    GenresDeplacer = {segDep};

    // ---- delete: text, border, connection, component, segment, plane, image
    TGenreOutil guideSup;
    guideSup.Filtre = TDetection::Connexion;
    // Without the left button the field is set to null and the press passes on to the next kind.
    // Hover, which has no button held, therefore needs the separate finder below.
    guideSup.Trouver = [this](uint8_t shift, int32_t x, int32_t y) {
        m_choixGuide = (shift & ssGauche) ? ChercherGuideEcran(x, y) : nullptr;
        return m_choixGuide != nullptr;
    };
    guideSup.Bas = [this](uint8_t, int32_t, int32_t) {
        // A refused confirmation returns false, so MouseDownSup goes on to the kinds after this
        // one at the same point.
        if (!ConfirmerSuppression("Supprimer la connexion"))
            return false;
        SupprimerGuide(m_choixGuide);
        return true;
    };
    guideSup.Survol = [this] {
        Curseur(crGuide);
        InfoMode("Supprimer la connexion", "", "Fin");
    };
    // Hover looks with no button held.
    auto guideSurvol = [this](uint8_t, int32_t x, int32_t y) {
        m_choixGuide = ChercherGuideEcran(x, y);
        return m_choixGuide != nullptr;
    };
    TGenreOutil segSup;
    segSup.Filtre = TDetection::Piste;
    segSup.Trouver = segDep.Trouver;
    // Unlike the connection, this returns true even when the confirmation is refused: the search
    // stops here. Its finder does not test the button, so shift is passed on for the deletion to
    // tell presses apart.
    segSup.Bas = [this](uint8_t shift, int32_t, int32_t) {
        SegmentChoisi = m_choixSegment;
        CodeChoisi = m_choixCode;
        if (m_choixCode == pEntre) {
            MouseDownSupPi(shift);
        } else if (ConfirmerSuppression("Supprimer l'angle")) {
            SupprimerAngle(shift, m_choixSegment, m_choixCode);
        }
        return true;
    };
    segSup.Survol = [this] {
        if (m_choixCode == pEntre) {
            Curseur(crPiste);
            InfoMode("Sup. piste ou segment", "sup. la piste", "Fin");
        } else {
            Curseur(crAngle);
            InfoMode("Supprimer l'angle", "Supprimer la piste", "Fin");
        }
    };
    GenresSupprimer = {guideSup, segSup};
    // Runs parallel to GenresSupprimer: entry i here is the hover finder of kind i there. Any
    // insertion in one needs the same insertion in the other.
    m_survolSupprimer = {guideSurvol, segDep.Trouver};

    // ---- modify: text, pad, field, image, plane (their kinds come with their tools)
    GenresModifier.clear();

    // ---- information on hover: pad, field, segment, connection, border, plane, text
    auto info = [this](int curseur, std::string texte) {
        Curseur(curseur);
        ::Info(texte);
    };
    TGenreOutil pad, seg, guide, bord;
    // A negative filter makes GenreDetecte accept the kind whatever the detection boxes say, so
    // hover information ignores them.
    pad.Filtre = seg.Filtre = guide.Filtre = bord.Filtre = -1;
    pad.Trouver = [this](uint8_t, int32_t x, int32_t y) {
        m_choixPastille = ChercherPastille(x, y).Pastille;
        return m_choixPastille != nullptr;
    };
    // info is captured by copy because these handlers outlive this function, where it is a local.
    pad.Survol = [this, info] { info(crComposant, "Pastille: " + m_choixPastille->TexteInfo(true)); };
    seg.Trouver = segDep.Trouver;
    seg.Survol = [this, info] { info(crPiste, "Segment: " + m_choixSegment->TexteInfo()); };
    guide.Trouver = guideSurvol;
    guide.Survol = [this, info] { info(crGuide, "Connexion: " + m_zoduv->TexteGuide(*m_choixGuide)); };
    bord.Trouver = [this](uint8_t, int32_t x, int32_t y) {
        // ChercherBordure needs somewhere to put the part hit; the hover text uses just the
        // border, so the code is dropped.
        TPositionSD code = pNul;
        m_choixBordure = ChercherBordure(x, y, code);
        return m_choixBordure != nullptr;
    };
    bord.Survol = [this, info] { info(crBordure, "Bordure: " + m_choixBordure->TexteInfo()); };
    GenresInfo = {pad, seg, guide, bord};
    DefinirOutilsComposant();
    DefinirOutilsPlan();
    DefinirOutilsTexte();
}

bool TChild::GenreDetecte(const TGenreOutil& g) const
{
    // The sign is tested first, so that -1 never indexes Detection.
    return g.Filtre < 0 || Detection[g.Filtre];
}

// The first kind that is enabled and finds something wins, so table order decides between
// overlapping objects. When trouveurs is given it replaces the kinds' own finders by index and
// must hold at least as many entries as genres.
bool TChild::Survoler(const std::vector<TGenreOutil>& genres, uint8_t shift, int32_t x, int32_t y,
                      const std::vector<TTrouver>* trouveurs)
{
    for (size_t i = 0; i < genres.size(); ++i) {
        const TGenreOutil& g = genres[i];
        const TTrouver& trouver = trouveurs ? (*trouveurs)[i] : g.Trouver;
        // The finder must run before Survol, which dereferences the object it stored. An empty
        // finder skips its kind.
        if (GenreDetecte(g) && trouver && trouver(shift, x, y)) {
            g.Survol();
            return true;
        }
    }
    Curseur(0);
    ViderMessage();
    return false;
}

// ---------------------------------------------------------------- move

void TChild::MouseDownDep(uint8_t shift, int32_t x, int32_t y)
{
    // A kind marked Continu keeps its operation open across several presses: each further press
    // goes straight to it, with no search, whatever lies under the mouse.
    if (Modes.OperationOuverte && m_genreOperation >= 0 && m_genreOperation < static_cast<int>(GenresDeplacer.size())
        && GenresDeplacer[static_cast<size_t>(m_genreOperation)].Continu) {
        GenresDeplacer[static_cast<size_t>(m_genreOperation)].Bas(shift, x, y);
        return;
    }
    for (size_t i = 0; i < GenresDeplacer.size(); ++i) {
        const TGenreOutil& g = GenresDeplacer[i];
        // A kind takes the press only if Bas also returns true; otherwise the next kinds are
        // tried.
        if (GenreDetecte(g) && g.Trouver(shift, x, y) && g.Bas(shift, x, y)) {
            GenreDeplace = g.Genre;
            // This is the index in the table, not the Genre number: a segment gives GenreDeplace 2
            // but its own position here, which the move and release handlers use to find it again.
            m_genreOperation = static_cast<int>(i);
            return;
        }
    }
    GenreDeplace = 0;
    if (shift == ssDroit)
        AfficherMenuPopup();
    else
        Buzzer("il n'y a pas d'objet ici");
}

void TChild::MouseMoveDep(uint8_t shift, int32_t x, int32_t y)
{
    // While an operation is open the hover search is suspended, so the cursor and hints stay with
    // the object being moved. A kind without Deplacer ignores the movement.
    if (Modes.OperationOuverte) {
        if (m_genreOperation >= 0 && m_genreOperation < static_cast<int>(GenresDeplacer.size()))
            if (const auto& f = GenresDeplacer[static_cast<size_t>(m_genreOperation)].Deplacer)
                f(shift, x, y);
        return;
    }
    Survoler(GenresDeplacer, shift, x, y);
}

void TChild::MouseUpDep(uint8_t shift, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    if (m_genreOperation >= 0 && m_genreOperation < static_cast<int>(GenresDeplacer.size())) {
        const TGenreOutil& g = GenresDeplacer[static_cast<size_t>(m_genreOperation)];
        // Leaving before the reset below keeps m_genreOperation, which the next press and moves of
        // a continuous operation need.
        if (g.Continu)
            return;
        if (g.Haut)
            g.Haut(shift, x, y);
    }
    m_genreOperation = -1;
}

// ---------------------------------------------------------------- delete

void TChild::MouseDownSup(uint8_t shift, int32_t x, int32_t y)
{
    for (const TGenreOutil& g : GenresSupprimer)
        if (GenreDetecte(g) && g.Trouver(shift, x, y) && g.Bas(shift, x, y)) {
            // The erased object was painted over in the background colour,
            // which also wiped the pads, outlines and tracks under it: the
            // whole area is painted again from the document.
            Rafraichir();
            return;
        }
    // The left button is tested as a bit, so modifiers do not matter, while the menu needs the
    // right button alone.
    if (shift & ssGauche)
        Buzzer("Pas d'objet ici");
    else if (shift == ssDroit)
        AfficherMenuPopup();
}

void TChild::MouseMoveSup(uint8_t shift, int32_t x, int32_t y)
{
    // The kinds' own finders may demand the left button, which would hide them from hover, hence
    // the second list.
    Survoler(GenresSupprimer, shift, x, y, &m_survolSupprimer);
}

// ---------------------------------------------------------------- modify

void TChild::MouseDownMod(uint8_t shift, int32_t x, int32_t y)
{
    for (const TGenreOutil& g : GenresModifier)
        if (GenreDetecte(g) && g.Trouver(shift, x, y) && g.Bas(shift, x, y))
            return;
    // Here a right press on an empty spot both buzzes and opens the menu, whereas move and delete
    // do one or the other.
    Buzzer("Pas d'objet ici");
    if (shift == ssDroit)
        AfficherMenuPopup();
}

void TChild::MouseMoveMod(uint8_t shift, int32_t x, int32_t y)
{
    Survoler(GenresModifier, shift, x, y);
}

// ---------------------------------------------------------------- information

void TChild::MouseMoveInfo(uint8_t shift, int32_t x, int32_t y)
{
    Survoler(GenresInfo, shift, x, y);
}

// Builds a kind with its finder and hover only. Bas stays unset, and the press handlers call it
// without a test, so the caller fills it in before the kind joins a table that takes presses. The
// texts are captured by copy because the kind outlives the arguments.
TChild::TGenreOutil TChild::GenreTitre(int filtre, TTrouver trouver, const std::string& titre, int curseur,
                                       const std::string& esc)
{
    TGenreOutil g;
    g.Filtre = filtre;
    g.Trouver = std::move(trouver);
    g.Survol = [this, titre, curseur, esc] {
        Curseur(curseur);
        InfoMode(titre, "", esc);
    };
    return g;
}

void TChild::AjouterGenreSupprimerConfirme(int filtre, const TTrouver& trouver, const std::string& titre, int curseur,
                                           std::function<void()> supprimer)
{
    // The press finder is trouver behind a left-button test; trouver itself is copied, as it is
    // needed again for hover. The title serves both as hover hint and as confirmation question.
    TGenreOutil g = GenreTitre(
        filtre, [trouver](uint8_t shift, int32_t x, int32_t y) { return (shift & ssGauche) && trouver(shift, x, y); },
        titre, curseur);
    g.Bas = [this, titre, supprimer = std::move(supprimer)](uint8_t, int32_t, int32_t) {
        if (!ConfirmerSuppression(titre))
            return false;
        // Runs in the same press as the finder, so supprimer can rely on what trouver stored.
        supprimer();
        return true;
    };
    const size_t i = InsererGenre(GenresSupprimer, std::move(g), OrdreSupprimer);
    // The index returned by InsererGenre keeps both lists aligned: a kind inserted at 0 moves the
    // connection to 1 in each.
    m_survolSupprimer.insert(m_survolSupprimer.begin() + static_cast<std::ptrdiff_t>(i), trouver);
}
