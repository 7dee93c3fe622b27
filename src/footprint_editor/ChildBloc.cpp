// The block tools of a footprint window: block copy (mode 15), move (16) and
// delete (17) on the program's working block; copy (18), paste (19) and cut
// (20) through the internal clipboard block, which also puts a drawing of the
// part on the system clipboard. The mouse sequence is the editors' shared one;
// this file gives it the footprint's block and drawing.
#include <algorithm>
#include <map>
#include <string>

#include "editing/SequenceBloc.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/Block.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "footprint_editor/PressePap.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

inline constexpr int crCadre = 15;

// The window whose block mode works on each program-wide block.
std::map<const TBlock*, TChild*>& Utilisateurs()
{
    static std::map<const TBlock*, TChild*> u;
    return u;
}

TGenreSequenceBloc Genre(int mode)
{
    switch (mode) {
    case 15: return gbCopier;
    case 16: return gbDeplacer;
    case 19: return gbColler;
    default: return gbRectangle;
    }
}

} // namespace

// The shared sequence's view of this window and of the block of its mode.
class TAdaptateurBlocRZ : public IBlocSequence {
public:
    TAdaptateurBlocRZ(TChild& w, TBlock& b) : m_w(w), m_b(b) {}

    TPoint PointAccroche(int32_t x, int32_t y) const override { return m_w.Grille(x, y); }
    void FantomeRectangle(const TSelectionBloc& s) override
    {
        m_w.SB->AfficherFantome([&s](platform::TCanvas& c) { s.Tracer(c); });
    }
    void FantomeBloc() override
    {
        TBlock* b = &m_b;
        TChild* w = &m_w;
        // One inversion for the whole block: a thousand objects cost one pass
        // over their pixels, not one per stroke.
        m_w.SB->AfficherFantome([w, b](platform::TCanvas& c) {
            auto* qt = dynamic_cast<platform::TCanvasQt*>(&c);
            if (qt) qt->DebutGroupeInverse();
            w->DessinerSur(c, [w, b] { w->DessinerBlock(*b, mdFantome); });
            if (qt) qt->FinGroupeInverse();
        });
    }
    void EffacerFantome() override { m_w.SB->EffacerFantome(); }
    void DessinerBloc(bool effacer) override
    {
        m_w.DessinerBuffer([&] { m_w.DessinerBlock(m_b, effacer ? mdEffacer : mdNormal); });
    }
    bool PrendreBloc(TPoint c1, TPoint c2) override
    {
        m_w.PrendreBlock(m_b);
        const int mode = m_w.Mode();
        // The clipboard lets its previous content go before it takes a new one.
        if (mode == 18 || mode == 20) m_b.Vider();
        return m_w.CreerBlock(m_b, c1, c2);
    }
    void DupliquerBloc() override { m_b.Dupliquer(); }
    void PoserCopie() override { m_b.Ajouter(m_w.Com0()); }
    void DeplacerBloc(TPoint d) override { m_b.Deplacer(d); }
    void TournerBloc() override { m_b.Tourner(m_b.PMilieu); }
    TPoint MilieuBloc() const override { return m_b.PMilieu; }
    TPoint InitialBloc() const override { return m_b.Initial; }
    void BlocVide() override
    {
        m_w.Buzzer("Ce bloc est vide");
        if (&m_b == &BlockPressePapier() && m_w.Cadre()) m_w.Cadre()->SetCollerActif(m_b.Valide);
    }
    void CurseurBloc(bool fleche) override { m_w.Curseur(fleche ? 0 : crCadre); }
    void MenuBloc() override { m_w.AfficherMenuPopup(); }

private:
    TChild& m_w;
    TBlock& m_b;
};

TBlock& TChild::BlockDuMode(int mode)
{
    return mode >= 18 ? BlockPressePapier() : BlockTravail();
}

void TChild::DefinirOutilsBloc()
{
    auto definir = [this](int mode, const char* bg, const char* bd) {
        TOutil o;
        o.BG = bg;
        o.BD = bd;
        o.ESC = "Fin";
        o.Curseur = crCadre;
        o.Bas = [this, mode](uint8_t s, int32_t x, int32_t y) {
            TBlock& b = BlockDuMode(mode);
            TAdaptateurBlocRZ a(*this, b);
            const bool porte = SequenceBloc.Transport();
            SequenceBloc.Bas(a, Genre(mode), s, x, y);
            Modes.OperationOuverte = SequenceBloc.Operation();
            // A moved block put down: the working block lets the footprint's objects go.
            if (mode == 16 && porte && !SequenceBloc.Transport()) b.Clear();
        };
        o.Deplacer = [this, mode](uint8_t s, int32_t x, int32_t y) {
            TAdaptateurBlocRZ a(*this, BlockDuMode(mode));
            SequenceBloc.Deplacer(a, Genre(mode), s, x, y);
        };
        o.Haut = [this, mode](uint8_t, int32_t x, int32_t y) {
            TBlock& b = BlockDuMode(mode);
            TAdaptateurBlocRZ a(*this, b);
            const bool pris = SequenceBloc.Haut(a, Genre(mode), x, y);
            Modes.OperationOuverte = SequenceBloc.Operation();
            if (!pris) return;
            if (mode == 17)
                SupprimerBlock(b);
            else if (mode == 18)
                FinMenuCopierBlock(b);
            else if (mode == 20)
                FinMenuCouperBlock(b);
        };
        o.Terminer = [this, mode] {
            TBlock& b = BlockDuMode(mode);
            if (mode == 15 || mode == 19)
                FinCopierBlock(b);
            else if (mode == 16)
                FinDeplacerBlock(b);
            else {
                TAdaptateurBlocRZ a(*this, b);
                SequenceBloc.Terminer(a, gbRectangle);
            }
            return true;
        };
        Modes.Definir(mode, o);
    };
    definir(15, "Copier", "Tourner de 90°");
    definir(16, "Délimiter", "Tourner de 90°");
    definir(17, "Délimiter", "");
    definir(18, "Délimiter", "");
    definir(20, "Délimiter", "");
    definir(19, "Placer", "Tourner de 90°");
    Modes.Outil(19)->Curseur = 0;
}

// ---------------------------------------------------------------- shared blocks

void TChild::PrendreBlock(TBlock& b)
{
    TChild*& u = Utilisateurs()[&b];
    if (u && u != this) {
        TChild* autre = u;
        u = nullptr;
        // The other window's operation on this block ends as Esc would end it.
        if (&autre->BlockDuMode(autre->Mode()) == &b && autre->SequenceBloc.Operation())
            autre->TerminerMode(false);
    }
    u = this;
}

void TChild::LacherBlocks()
{
    for (TBlock* b : {&BlockTravail(), &BlockPressePapier()}) {
        auto it = Utilisateurs().find(b);
        if (it != Utilisateurs().end() && it->second == this) Utilisateurs().erase(it);
        // What the block still points at of this footprint goes with it.
        if (b->ReferenceComposant(*m_com0)) b->Clear();
    }
}

// ---------------------------------------------------------------- drawing

void TChild::DessinerBlock(const TBlock& b, uint8_t mode)
{
    for (int i = 0; i < b.LZo.Count(); ++i)
        if (const auto* z = b.LZo.Objet<TZoneDessin>(i)) DessinerZone(*z, mode);
    for (int i = 0; i < b.LCo.Count(); ++i)
        if (const auto* s = b.LCo.Objet<TContour>(i)) DessinerContour(*s, mode);
    for (int i = 0; i < b.LAr.Count(); ++i)
        if (const auto* a = b.LAr.Objet<TArc>(i)) DessinerArc(*a, mode);
    for (int i = 0; i < b.LPa.Count(); ++i)
        if (const TPastille* p = b.LPa.GetPastille(i)) DessinerPastille(*p, mode, mode != mdFantome && MDIState.NumP);
}

bool TChild::CreerBlock(TBlock& b, TPoint coin1, TPoint coin2)
{
    return b.Creer(*m_com0, Grille(coin1.X, coin1.Y, 3), Grille(coin2.X, coin2.Y, 3), Accro);
}

void TChild::FinCopierBlock(TBlock& b)
{
    TAdaptateurBlocRZ a(*this, b);
    SequenceBloc.Terminer(a, gbCopier);
    Modes.OperationOuverte = false;
    // The copies of a block copy are the working block's own and in no
    // footprint; a block that another window took since is that window's.
    if (&b == &BlockTravail() && Utilisateurs()[&b] == this) b.Vider();
    Curseur(crCadre);
}

void TChild::FinDeplacerBlock(TBlock& b)
{
    TAdaptateurBlocRZ a(*this, b);
    SequenceBloc.Terminer(a, gbDeplacer);
    Modes.OperationOuverte = false;
    if (Utilisateurs()[&b] == this) b.Clear();
}

// ---------------------------------------------------------------- 17: delete

void TChild::SupprimerBlock(TBlock& b)
{
    if (Option.ConfirmerDelete) {
        const std::string texte = "Supprimer: \n\nContour: " + std::to_string(b.LCo.Count()) + "\nPastille: "
                                  + std::to_string(b.LPa.Count()) + "\nArc: " + std::to_string(b.LAr.Count())
                                  + "\nContour fermé: " + std::to_string(b.LZo.Count()) + "\n";
        Fantome([this, &b] { DessinerBlock(b, mdFantome); });
        const bool oui = platform::QuestionOuiNon(texte);
        SB->EffacerFantome();
        if (!oui) {
            b.Clear();
            return;
        }
    }
    DessinerBuffer([&] { DessinerBlock(b, mdEffacer); });
    b.Supprimer(*m_com0, &ValiderUndo());
    // The deletion record owns them now; the working block forgets them.
    b.Clear();
    Rafraichir();
}

// ---------------------------------------------------------------- 18, 19, 20

bool TChild::CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2)
{
    const TPoint p1 = Grille(coin1.X, coin1.Y, 3), p2 = Grille(coin2.X, coin2.Y, 3);
    const TPoint mini{std::min(p1.X, p2.X), std::min(p1.Y, p2.Y)};
    try {
        const TPoint taille{platform::SoustraireVerifie(std::max(p1.X, p2.X), mini.X),
                            platform::SoustraireVerifie(std::max(p1.Y, p2.Y), mini.Y)};
        // The block is drawn from the rectangle's corner without being moved:
        // a drawing that fails leaves it where it is.
        PlacerDansPressePapier(b.LZo, b.LCo, b.LAr, Com0().Divers.NomFichier, mini, taille, b.LPa, MDIState.TrouP,
                               MDIState.NumP);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement(e.what());
        return false;
    }
    return true;
}

void TChild::FinMenuCopierBlock(TBlock& b)
{
    const bool ok = CopierBlockDansPressePapier(b, SequenceBloc.Selection.Coin1, SequenceBloc.Selection.Coin2);
    if (ok && Option.Edition.Confirmer) {
        Fantome([this, &b] { DessinerBlock(b, mdFantome); });
        platform::MessageInformation("Cette partie est copiée");
        SB->EffacerFantome();
        DessinerBuffer([&] { DessinerBlock(b, mdNormal); });
    }
    if (ok)
        b.Dupliquer();
    else
        b.Clear();
    if (m_cadre) m_cadre->SetCollerActif(b.Valide);
}

void TChild::FinMenuCouperBlock(TBlock& b)
{
    if (!CopierBlockDansPressePapier(b, SequenceBloc.Selection.Coin1, SequenceBloc.Selection.Coin2)) {
        b.Clear();
        if (m_cadre) m_cadre->SetCollerActif(false);
        return;
    }
    DessinerBuffer([&] { DessinerBlock(b, mdEffacer); });
    b.Supprimer(*m_com0, nullptr);
    if (m_cadre) m_cadre->SetCollerActif(b.Valide);
    Rafraichir();
}

void TChild::MenuCopierBlock()
{
    BtnSB(-1, 18);
    MDIState.Tag = -1;
}

void TChild::MenuCouperBlock()
{
    BtnSB(-1, 20);
    MDIState.Tag = -1;
}

void TChild::MenuCollerBlock()
{
    BtnSB(-1, 19);
    MDIState.Tag = -1;
    TBlock& b = BlockPressePapier();
    if (!b.Valide) return;
    PrendreBlock(b);
    SequenceBloc.Coller();
    Modes.OperationOuverte = true;
}
