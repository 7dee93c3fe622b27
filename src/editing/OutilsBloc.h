#pragma once
// The block tools of an editor's document window, written once for the
// footprint and symbol editors: the block copy, move and delete on the
// program's working block, and the copy, paste and cut through the internal
// clipboard block, on the shared mouse sequence (TSequenceBloc). The window
// W supplies its block type B, its mode numbers and what differs between the
// editors: the block's drawing, its selection, the delete question's counts
// and the drawing put on the system clipboard.
//
// A program-wide block belongs to one window at a time: a window taking it
// ends the other window's operation on it first, and a closing window drops
// the block's references to its document.
//
// What W provides (the template is its friend):
//   static constexpr TModesBloc ModesBloc;
//   TSequenceBloc SequenceBloc; Modes (TModeOutil); SB (drawing area);
//   Grille, DessinerSur, DessinerBuffer, Fantome, Buzzer, Curseur,
//   AfficherMenuPopup, Mode, TerminerMode, Rafraichir, EntrerModeBloc(mode)
//   (a menu command enters a block mode),
//   ValiderUndo, SetCollerActifCadre(bool);
//   DocumentBloc() (the document a block copy is added to),
//   DessinerBlock(const B&, mode), CreerBlock(B&, coin, coin),
//   DepassementBlock(const B&) (the document's DepassementBorne were the
//   block's copies added),
//   CopierBlockDansPressePapier(B&, coin, coin), TexteSupprimerBlock(const B&),
//   ConfirmerSuppression(), ConfirmerCopie().
#include <cstdint>
#include <map>
#include <string>

#include "editing/BlocListes.h"
#include "editing/BorneDocument.h"
#include "editing/ModeOutil.h"
#include "editing/SequenceBloc.h"
#include "editing/TamponDessin.h"
#include "platform/BoiteMessage.h"
#include "platform/qt/CanvasQt.h"

// The tool modes of the six block commands in one editor.
struct TModesBloc {
    int Copier;   // block copy (working block)
    int Deplacer; // block move (working block)
    int Supprimer;
    int CopierPP; // copy a part to the clipboard
    int Coller;   // paste the clipboard
    int Couper;   // cut a part to the clipboard
    int CurseurCadre;
    // Esc leaves the copy to the clipboard in place while its rectangle is
    // being drawn: the release still copies the part.
    bool CopierPPGardeRectangle = false;
};

template <class W, class B>
struct TOutilsBloc {
    static constexpr TModesBloc M = W::ModesBloc;
    // The editors' drawing modes, numbered alike in both: ghost, erase, normal.
    static constexpr uint8_t mdFantome = 0, mdEffacer = 1, mdNormal = 2;

    static bool PressePapier(int mode) { return mode == M.CopierPP || mode == M.Coller || mode == M.Couper; }
    static B& BlockDuMode(int mode)
    {
        return PressePapier(mode) ? TBlocsProgramme<B>::PressePapier() : TBlocsProgramme<B>::Travail();
    }

    // The window whose block mode works on each program-wide block.
    static std::map<const B*, W*>& Utilisateurs()
    {
        static std::map<const B*, W*> u;
        return u;
    }

    static TGenreSequenceBloc Genre(int mode)
    {
        if (mode == M.Copier) return gbCopier;
        if (mode == M.Deplacer) return gbDeplacer;
        if (mode == M.Coller) return gbColler;
        return gbRectangle;
    }

    // The block's ghost, remembered by the drawing area. One inversion for
    // the whole block: a thousand objects cost one pass over their pixels,
    // not one per stroke, and what later objects of the block cover whole
    // need not be drawn at all.
    static void AfficherFantomeBlock(W& w, B& b)
    {
        W* pw = &w;
        B* pb = &b;
        w.SB->AfficherFantome([pw, pb](platform::TCanvas& c) {
            auto* qt = dynamic_cast<platform::TCanvasQt*>(&c);
            if (qt) qt->DebutGroupeInverse();
            pw->DessinerSur(c, [pw, pb] { pw->DessinerBlock(*pb, mdFantome); });
            if (qt) qt->FinGroupeInverse();
        });
    }

    // The shared sequence's view of the window and of the block of its mode.
    class Adaptateur : public IBlocSequence {
    public:
        Adaptateur(W& w, B& b) : m_w(w), m_b(b) {}

        TPoint PointAccroche(int32_t x, int32_t y) const override { return m_w.Grille(x, y); }
        void FantomeRectangle(const TSelectionBloc& s) override
        {
            m_w.SB->AfficherFantome([&s](platform::TCanvas& c) { s.Tracer(c); });
        }
        void FantomeBloc() override { AfficherFantomeBlock(m_w, m_b); }
        void EffacerFantome() override { m_w.SB->EffacerFantome(); }
        void DessinerBloc(bool effacer) override
        {
            m_w.DessinerBuffer([&] { m_w.DessinerBlock(m_b, effacer ? mdEffacer : mdNormal); });
        }
        bool PrendreBloc(TPoint c1, TPoint c2) override
        {
            PrendreBlock(m_w, m_b);
            const int mode = m_w.Mode();
            // The clipboard lets its previous content go before it takes a new one.
            if (mode == M.CopierPP || mode == M.Couper) m_b.Vider();
            return m_w.CreerBlock(m_b, c1, c2);
        }
        void DupliquerBloc() override { m_b.Dupliquer(); }
        bool CopieAdmise() override { return AjoutAdmis(m_w.DepassementBlock(m_b)); }
        void PoserCopie() override { m_b.Ajouter(m_w.DocumentBloc()); }
        void DeplacerBloc(TPoint d) override { m_b.Deplacer(d); }
        void TournerBloc() override { m_b.Tourner(m_b.PMilieu); }
        TPoint MilieuBloc() const override { return m_b.PMilieu; }
        TPoint InitialBloc() const override { return m_b.Initial; }
        void BlocVide() override
        {
            m_w.Buzzer("Ce bloc est vide");
            if (&m_b == &TBlocsProgramme<B>::PressePapier()) m_w.SetCollerActifCadre(m_b.Valide);
        }
        void CurseurBloc(bool fleche) override { m_w.Curseur(fleche ? 0 : M.CurseurCadre); }
        void MenuBloc() override { m_w.AfficherMenuPopup(); }

    private:
        W& m_w;
        B& m_b;
    };

    // The six tools in the window's tool table.
    static void Definir(W& w)
    {
        auto definir = [&w](int mode, const char* bg, const char* bd) {
            TOutil o;
            o.BG = bg;
            o.BD = bd;
            o.ESC = "Fin";
            o.Curseur = M.CurseurCadre;
            W* p = &w;
            o.Bas = [p, mode](uint8_t s, int32_t x, int32_t y) {
                B& b = BlockDuMode(mode);
                Adaptateur a(*p, b);
                const bool porte = p->SequenceBloc.Transport();
                p->SequenceBloc.Bas(a, Genre(mode), s, x, y);
                p->Modes.OperationOuverte = p->SequenceBloc.Operation();
                // A moved block put down: the working block lets the document's objects go.
                if (mode == M.Deplacer && porte && !p->SequenceBloc.Transport()) b.Clear();
            };
            o.Deplacer = [p, mode](uint8_t s, int32_t x, int32_t y) {
                Adaptateur a(*p, BlockDuMode(mode));
                p->SequenceBloc.Deplacer(a, Genre(mode), s, x, y);
            };
            o.Haut = [p, mode](uint8_t, int32_t x, int32_t y) {
                B& b = BlockDuMode(mode);
                Adaptateur a(*p, b);
                const bool pris = p->SequenceBloc.Haut(a, Genre(mode), x, y);
                p->Modes.OperationOuverte = p->SequenceBloc.Operation();
                if (!pris) return;
                if (mode == M.Supprimer)
                    SupprimerBlock(*p, b);
                else if (mode == M.CopierPP)
                    FinMenuCopierBlock(*p, b);
                else if (mode == M.Couper)
                    FinMenuCouperBlock(*p, b);
            };
            o.Terminer = [p, mode] {
                B& b = BlockDuMode(mode);
                if (mode == M.Copier || mode == M.Coller)
                    FinCopierBlock(*p, b);
                else if (mode == M.Deplacer)
                    FinDeplacerBlock(*p, b);
                else {
                    if (mode == M.CopierPP && M.CopierPPGardeRectangle && p->SequenceBloc.Selection.PhaseRectangle)
                        return false;
                    Adaptateur a(*p, b);
                    p->SequenceBloc.Terminer(a, gbRectangle);
                }
                return true;
            };
            // Another command chosen meanwhile: the rectangle goes, nothing is taken.
            o.Abandonner = [p, mode] {
                Adaptateur a(*p, BlockDuMode(mode));
                p->SequenceBloc.Terminer(a, Genre(mode));
            };
            w.Modes.Definir(mode, o);
        };
        definir(M.Copier, "Copier", "Tourner de 90°");
        definir(M.Deplacer, "Délimiter", "Tourner de 90°");
        definir(M.Supprimer, "Délimiter", "");
        definir(M.CopierPP, "Délimiter", "");
        definir(M.Couper, "Délimiter", "");
        definir(M.Coller, "Placer", "Tourner de 90°");
        w.Modes.Outil(M.Coller)->Curseur = 0;
    }

    static void PrendreBlock(W& w, B& b)
    {
        W*& u = Utilisateurs()[&b];
        if (u && u != &w) {
            W* autre = u;
            u = nullptr;
            // The other window's operation on this block ends as Esc would end it.
            if (&BlockDuMode(autre->Mode()) == &b && autre->SequenceBloc.Operation()) autre->TerminerMode(false);
        }
        u = &w;
    }

    // The window closes: the blocks forget it and what they point at of its document.
    static void LacherBlocks(W& w)
    {
        for (B* b : {&TBlocsProgramme<B>::Travail(), &TBlocsProgramme<B>::PressePapier()}) {
            auto it = Utilisateurs().find(b);
            if (it != Utilisateurs().end() && it->second == &w) Utilisateurs().erase(it);
            if (b->ReferenceDocument(w.DocumentBloc())) b->Clear();
        }
    }

    static void FinCopierBlock(W& w, B& b)
    {
        Adaptateur a(w, b);
        w.SequenceBloc.Terminer(a, gbCopier);
        w.Modes.OperationOuverte = false;
        // The copies of a block copy are the working block's own and in no
        // document; a block that another window took since is that window's.
        if (&b == &TBlocsProgramme<B>::Travail() && Utilisateurs()[&b] == &w) b.Vider();
        w.Curseur(M.CurseurCadre);
    }

    static void FinDeplacerBlock(W& w, B& b)
    {
        Adaptateur a(w, b);
        w.SequenceBloc.Terminer(a, gbDeplacer);
        w.Modes.OperationOuverte = false;
        if (Utilisateurs()[&b] == &w) b.Clear();
    }

    static void SupprimerBlock(W& w, B& b)
    {
        if (W::ConfirmerSuppression()) {
            AfficherFantomeBlock(w, b);
            const bool oui = platform::QuestionOuiNon(w.TexteSupprimerBlock(b));
            w.SB->EffacerFantome();
            if (!oui) {
                b.Clear();
                return;
            }
        }
        w.DessinerBuffer([&] { w.DessinerBlock(b, mdEffacer); });
        b.Supprimer(w.DocumentBloc(), &w.ValiderUndo());
        // The deletion record owns them now; the working block forgets them.
        b.Clear();
        w.Rafraichir();
    }

    static void FinMenuCopierBlock(W& w, B& b)
    {
        const bool ok = w.CopierBlockDansPressePapier(b, w.SequenceBloc.Selection.Coin1, w.SequenceBloc.Selection.Coin2);
        if (ok && W::ConfirmerCopie()) {
            AfficherFantomeBlock(w, b);
            platform::MessageInformation("Cette partie est copiée");
            w.SB->EffacerFantome();
            w.DessinerBuffer([&] { w.DessinerBlock(b, mdNormal); });
        }
        if (ok)
            b.Dupliquer();
        else
            b.Clear();
        w.SetCollerActifCadre(b.Valide);
    }

    static void FinMenuCouperBlock(W& w, B& b)
    {
        if (!w.CopierBlockDansPressePapier(b, w.SequenceBloc.Selection.Coin1, w.SequenceBloc.Selection.Coin2)) {
            b.Clear();
            w.SetCollerActifCadre(false);
            return;
        }
        w.DessinerBuffer([&] { w.DessinerBlock(b, mdEffacer); });
        b.Supprimer(w.DocumentBloc(), nullptr);
        w.SetCollerActifCadre(b.Valide);
        w.Rafraichir();
    }

    static void MenuCopierBlock(W& w)
    {
        w.EntrerModeBloc(M.CopierPP);
    }

    static void MenuCouperBlock(W& w)
    {
        w.EntrerModeBloc(M.Couper);
    }

    static void MenuCollerBlock(W& w)
    {
        w.EntrerModeBloc(M.Coller);
        B& b = TBlocsProgramme<B>::PressePapier();
        if (!b.Valide) return;
        PrendreBlock(w, b);
        w.SequenceBloc.Coller();
        w.Modes.OperationOuverte = true;
    }
};
