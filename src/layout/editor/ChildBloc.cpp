// The block tools of the layout window: copy (mode 14), move (15), delete
// (16), copy to the clipboard (17), paste (18) and cut (19). The rectangle and
// the carried block are ghosts of the drawing buffer; the blocks themselves
// are the program's two, shared by every window.
#include <algorithm>
#include <map>
#include <string>

#include "editing/TamponDessin.h"
#include "layout/editor/OrdreGenres.h"
#include "foundation/MessageSink.h"
#include "layout/editor/Bloc.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Bordure.h"
#include "layout/model/Declarations.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/TexteT.h"
#include "layout/model/UnitesPV.h"
#include "layout/output/widgets/PressePapierPV.h"
#include "platform/BoiteMessage.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/ZoneDessin.h"

namespace {

// The window whose block mode works on each program-wide block.
std::map<const TBlock*, TChild*>& Utilisateurs()
{
    static std::map<const TBlock*, TChild*> u;
    return u;
}

bool BoutonSeul(uint8_t shift, uint8_t bouton) { return (shift & (ssGauche | ssDroit | ssMilieu)) == bouton; }

} // namespace

void TChild::DefinirOutilsBloc()
{
    auto relier = [this](void (TChild::*f)(uint8_t, int32_t, int32_t)) -> TGestionSouris {
        return [this, f](uint8_t s, int32_t x, int32_t y) { (this->*f)(s, x, y); };
    };
    auto souris = [&](int mode, void (TChild::*b)(uint8_t, int32_t, int32_t),
                      void (TChild::*d)(uint8_t, int32_t, int32_t), void (TChild::*h)(uint8_t, int32_t, int32_t)) {
        TOutil& o = *Modes.Outil(mode);
        o.Bas = relier(b);
        o.Deplacer = relier(d);
        o.Haut = h ? relier(h) : TGestionSouris{};
    };
    souris(14, &TChild::MouseDownCopBl, &TChild::MouseMoveCopBl, &TChild::MouseUpCopBl);
    souris(15, &TChild::MouseDownDepBl, &TChild::MouseMoveCopBl, &TChild::MouseUpDepBl);
    souris(16, &TChild::MouseDownSupBl, &TChild::MouseMoveCopBl, &TChild::MouseUpSupBl);
    souris(17, &TChild::MouseDownSupBl, &TChild::MouseMoveCopBl, &TChild::MouseUpMeCopBl);
    souris(18, &TChild::MouseDownMeColBl, &TChild::MouseMoveMeColBl, nullptr);
    souris(19, &TChild::MouseDownSupBl, &TChild::MouseMoveCopBl, &TChild::MouseUpMeCouBl);

    auto rectangle = [this] {
        SB->EffacerFantome();
        Selection.Fermer();
        return true;
    };
    (*Modes.Outil(14)).Terminer = [this] {
        FinCopierBlock(BlocOutilProgramme());
        return true;
    };
    (*Modes.Outil(15)).Terminer = [this] {
        FinDeplacerBlock(BlocOutilProgramme());
        return true;
    };
    (*Modes.Outil(18)).Terminer = [this] {
        FinCopierBlock(BlocPressePapierProgramme());
        return true;
    };
    (*Modes.Outil(16)).Terminer = rectangle;
    (*Modes.Outil(19)).Terminer = rectangle;
    // Mode 17 waits for its release; another tool chosen meanwhile drops the rectangle.
    (*Modes.Outil(17)).Abandonner = [this, rectangle] {
        rectangle();
        Modes.OperationOuverte = false;
    };
}

// ---------------------------------------------------------------- shared blocks

void TChild::PrendreBlock(TBlock& b)
{
    TChild*& u = Utilisateurs()[&b];
    if (u && u != this) {
        TChild* autre = u;
        u = nullptr;
        const int m = autre->Mode();
        const bool surCeBloc = (&b == &BlocOutilProgramme() && (m == 14 || m == 15))
                               || (&b == &BlocPressePapierProgramme() && m == 18);
        if (surCeBloc && autre->Selection.PhaseTransport) autre->TerminerMode(false);
    }
    u = this;
}

void TChild::LacherBlocks()
{
    for (TBlock* b : {&BlocOutilProgramme(), &BlocPressePapierProgramme()}) {
        auto it = Utilisateurs().find(b);
        if (it != Utilisateurs().end() && it->second == this) Utilisateurs().erase(it);
        // What the block still references of this document goes with it.
        if (!b->Proprietaire && b->ReferenceDocument(*m_zoduv)) b->Clear();
    }
}

// ---------------------------------------------------------------- drawing

void TChild::DessinerBlock(TBlock& b, uint8_t mode, bool cadresTextes)
{
    // A block of shapes by the hundred thousand (its ghost included) is
    // drawn in number, as the whole board is; a drawing zone weighs its
    // edges.
    size_t formes = static_cast<size_t>(b.ListDS.Count()) + static_cast<size_t>(b.ListT.Count());
    for (int i = 0; i < b.ListC.Count(); ++i)
        if (const TComposant* c = b.ListC.GetComposant(i)) {
            formes += static_cast<size_t>(c->LAr.Count()) + static_cast<size_t>(c->LCo.Count())
                      + static_cast<size_t>(c->LPa.Count());
            for (int k = 0; k < c->LZo.Count(); ++k)
                if (const auto* z = c->LZo.Objet<TZoneDessin>(k))
                    formes += static_cast<size_t>(std::max(z->Count(), 1));
        }
    const platform::TDessinEnNombre enNombre(Cv(), formes);
    // Each object once: in the inverting mode a second pass (a component or
    // text on both faces drawn face by face) would take it off again.
    for (int i = 0; i < b.ListLo.Count(); ++i)
        if (const auto* l = b.ListLo.Objet<TLogoPV>(i)) DessinerLogo(*l, mode, 0, true);
    for (int face = 0; face <= 2; ++face)
        for (int i = 0; i < b.ListPM.Count(); ++i)
            if (const auto* p = b.ListPM.Objet<TPlanMasse>(i)) DessinerPlanMasse(*p, mode, face, false);
    for (int i = 0; i < b.ListDS.Count(); ++i)
        if (auto* e = b.ListDS.Objet<TDeleteS>(i); e && e->Segment) DessinerSegment(*e->Segment, mode);
    for (int i = 0; i < b.ListC.Count(); ++i)
        if (const TComposant* c = b.ListC.GetComposant(i)) DessinerComposant(*c, mode, 2, true);
    for (int i = 0; i < b.ListDG.Count(); ++i)
        if (auto* e = b.ListDG.Objet<TDeleteG>(i); e && e->Guide) DessinerGuide(*e->Guide, mode);
    for (int i = 0; i < b.ListT.Count(); ++i)
        if (const auto* t = b.ListT.Objet<TTexteT>(i)) DessinerTexte(*t, mode, 0, true);
    for (int i = 0; i < b.ListBo.Count(); ++i)
        if (const auto* o = b.ListBo.Objet<TBordure>(i)) DessinerBordure(*o, mode);
    if (b.AvecPlanMasse && b.PlanMasse) {
        DessinerPlanMasse(*b.PlanMasse, mode, 0, false);
        DessinerPlanMasse(*b.PlanMasse, mode, 1, false);
    }
    if (cadresTextes)
        for (int i = 0; i < b.ListT.Count(); ++i)
            if (const auto* t = b.ListT.Objet<TTexteT>(i)) DessinerTexte(*t, mdEffacer2, 0, true);
}

namespace {

void Fantome(TChild& w, TBlock& b)
{
    w.SB->AfficherFantomeGroupe([&w, &b](platform::TCanvas& c) {
        w.DessinerSur(c, [&w, &b] { w.DessinerBlock(b, mdFantome, false); });
    });
}

void Dessiner(TChild& w, TBlock& b, uint8_t mode, bool cadres)
{
    w.SB->Dessiner([&w, &b, mode, cadres](platform::TCanvas&) { w.DessinerBlock(b, mode, cadres); });
}

// True, with the buzzer, when laying the block would put one of its
// components over another of the board (and the option forbids it).
bool BlocJuxtapose(TChild& w, TBlock& b)
{
    if (!Option.juxtaposition || !w.Zoduv().LCom.JuxtaBloc(b.ListC)) return false;
    Buzzer("Juxtaposition d'un des composants");
    return true;
}

// A copy of the carried block laid on the board where its ghost stands; the
// block stays carried for the next copy.
void PoserCopieBlocPorte(TChild& w, TBlock& b)
{
    if (!w.PeutAjouter(b.Ajout()) || BlocJuxtapose(w, b)) return;
    w.SB->EffacerFantome();
    Dessiner(w, b, mdNormal, true);
    b.Ajouter(w.Zoduv());
    Fantome(w, b);
    if (w.Cadre()) w.Cadre()->RafraichirPalette(&w.Zoduv());
}

void TournerBlocPorte(TChild& w, TBlock& b)
{
    w.SB->EffacerFantome();
    b.Tourner(b.PMilieu);
    Fantome(w, b);
}

// The carried block's ghost follows the pointer by the step d, if any.
void DecalerBlocPorte(TChild& w, TBlock& b, TPoint d)
{
    if (d.X == 0 && d.Y == 0) return;
    w.SB->EffacerFantome();
    b.Deplacer(d);
    Fantome(w, b);
}

} // namespace

bool TChild::CreerBlock(TBlock& b, TPoint coin1, bool avecPlanMasse, bool etirer, TPoint coin2)
{
    return b.Creer(*m_zoduv, Grille(coin1.X, coin1.Y, 3), CV, avecPlanMasse, etirer, Accro,
                   Grille(coin2.X, coin2.Y, 3));
}

void TChild::FinCopierBlock(TBlock& b)
{
    SB->EffacerFantome();
    Selection.Fermer();
    Modes.OperationOuverte = false;
    // The copies of mode 14 are the working block's own and in no document.
    if (&b == &BlocOutilProgramme() && b.Proprietaire) b.FreeObjetPointe();
    Curseur(crCadre);
}

void TChild::FinDeplacerBlock(TBlock& b)
{
    SB->EffacerFantome();
    if (Selection.PhaseTransport) {
        b.Deplacer({b.Initial.X - b.PMilieu.X, b.Initial.Y - b.PMilieu.Y});
        b.RemettreSens();
        Dessiner(*this, b, mdNormal, true);
        if (b.PlanMasse) Rafraichir();
        b.Clear();
    }
    Selection.Fermer();
    Modes.OperationOuverte = false;
}

// ---------------------------------------------------------------- rectangle

void TChild::MouseMoveCopBl(uint8_t shift, int32_t x, int32_t y)
{
    if (Selection.PhaseRectangle) {
        if (!(shift & ssGauche)) return;
        SB->EffacerFantome();
        Selection.Etirer(x, y);
        SB->AfficherFantome([this](platform::TCanvas& c) { Selection.Tracer(c); });
        return;
    }
    if (!Selection.PhaseTransport) return;
    TBlock& b = BlocOutilProgramme();
    DecalerBlocPorte(*this, b, Selection.Suivre(Grille(x, y), shift, true));
}

namespace {

// The first left press of a rectangle mode; false when the press was not one.
bool CommencerRectangle(TChild& w, uint8_t shift, int32_t x, int32_t y)
{
    if (!(shift & ssGauche) || w.Selection.Operation) return false;
    w.Selection.Commencer(x, y);
    w.Modes.OperationOuverte = true;
    w.SB->AfficherFantome([&w](platform::TCanvas& c) { w.Selection.Tracer(c); });
    return true;
}

// The release of the rectangle: erased; false when no rectangle was open.
bool FinirRectangle(TChild& w)
{
    if (!w.Selection.PhaseRectangle) return false;
    w.SB->EffacerFantome();
    w.Selection.PhaseRectangle = false;
    return true;
}

void Vide(TChild& w)
{
    Buzzer("Ce bloc est vide");
    w.Selection.Fermer();
    w.Modes.OperationOuverte = false;
}

// The objects of the rectangle just released into b; false, with the beep of
// an empty block and the selection closed, when it holds none.
bool RemplirDuRectangle(TChild& w, TBlock& b, bool avecPlanMasse, bool etirer)
{
    if (w.CreerBlock(b, w.Selection.Coin1, avecPlanMasse, etirer, w.Selection.Coin2)) return true;
    Vide(w);
    return false;
}

// The release of the copy or cut rectangle: its objects in nouveau (etirer:
// the tracks with one end inside come too), the rectangle closed; false when
// no rectangle was open or it holds nothing.
bool FermerRectanglePressePapier(TChild& w, TBlock& nouveau, bool etirer)
{
    if (!FinirRectangle(w) || !RemplirDuRectangle(w, nouveau, false, etirer)) return false;
    w.Selection.Fermer();
    w.Modes.OperationOuverte = false;
    return true;
}

} // namespace

TBlock* TChild::BlocOutilDuRectangle(bool avecPlanMasse, bool etirer)
{
    if (!FinirRectangle(*this)) return nullptr;
    TBlock& b = BlocOutilProgramme();
    PrendreBlock(b);
    return RemplirDuRectangle(*this, b, avecPlanMasse, etirer) ? &b : nullptr;
}

TBlock* TChild::RectangleDansPressePapier(TBlock& nouveau, bool etirer)
{
    if (!FermerRectanglePressePapier(*this, nouveau, etirer)) return nullptr;
    TBlock& pp = BlocPressePapierProgramme();
    PrendreBlock(pp);
    CopierBlockDansPressePapier(nouveau, Selection.Coin1, Selection.Coin2);
    return &pp;
}

// ---------------------------------------------------------------- 14: copy

void TChild::MouseDownCopBl(uint8_t shift, int32_t x, int32_t y)
{
    TBlock& b = BlocOutilProgramme();
    if (shift & ssGauche) {
        if (!Selection.PhaseTransport) {
            CommencerRectangle(*this, shift, x, y);
            return;
        }
        PoserCopieBlocPorte(*this, b);
    } else if (shift & ssDroit) {
        if (Selection.PhaseTransport) {
            TournerBlocPorte(*this, b);
        } else if (!Modes.OperationOuverte) {
            AfficherMenuPopup();
        }
    }
}

void TChild::MouseUpCopBl(uint8_t, int32_t x, int32_t y)
{
    TBlock* bloc = BlocOutilDuRectangle(false, false);
    if (!bloc) return;
    TBlock& b = *bloc;
    b.Dupliquer();
    Fantome(*this, b);
    Selection.Porter(Grille(x, y));
    Curseur(0);
}

// ---------------------------------------------------------------- 15: move

void TChild::MouseDownDepBl(uint8_t shift, int32_t x, int32_t y)
{
    TBlock& b = BlocOutilProgramme();
    if (!(shift & ssGauche) || !Selection.PhaseTransport) {
        MouseDownCopBl(shift, x, y);
        return;
    }
    if (BlocJuxtapose(*this, b)) return;
    const bool plan = b.PlanMasse && b.PlanMasse->Face != 0;
    if (Option.chevelu || plan) {
        // The whole area is repainted below, the block in its place with it:
        // erasing the ghost and drawing the block first would be lost work
        // as long as a paint of the board.
        SB->OublierFantome();
    } else {
        SB->EffacerFantome();
        Dessiner(*this, b, mdNormal, true);
    }
    b.Clear();
    Selection.Fermer();
    Modes.OperationOuverte = false;
    if (Option.chevelu) {
        m_zoduv->ReduireConnexion();
        ReduireConnexionsAffichage();
    } else if (plan) {
        Rafraichir();
    }
    Curseur(crCadre);
}

void TChild::MouseUpDepBl(uint8_t, int32_t x, int32_t y)
{
    TBlock* bloc = BlocOutilDuRectangle(true, true);
    if (!bloc) return;
    TBlock& b = *bloc;
    Dessiner(*this, b, mdEffacer, false);
    Fantome(*this, b);
    Selection.Porter(Grille(x, y));
    Curseur(0);
}

// ---------------------------------------------------------------- 16, 17, 19

void TChild::MouseDownSupBl(uint8_t shift, int32_t x, int32_t y)
{
    if (CommencerRectangle(*this, shift, x, y)) return;
    if ((shift & ssDroit) && !Modes.OperationOuverte) AfficherMenuPopup();
}

void TChild::MouseUpSupBl(uint8_t, int32_t, int32_t)
{
    TBlock* bloc = BlocOutilDuRectangle(false, true);
    if (!bloc) return;
    TBlock& b = *bloc;
    Selection.Fermer();
    Modes.OperationOuverte = false;
    if (Option.conf_delete) {
        const std::string texte = "Supprimer: \n\nComposant: " + std::to_string(b.ListC.Count())
                                  + "\nPiste: " + std::to_string(NombrePiste(b.ListDS, false))
                                  + "\nContour: " + std::to_string(b.ListDG.Count())
                                  + "\nBordure: " + std::to_string(b.ListBo.Count())
                                  + "\nPlan de masse: " + std::to_string(b.ListPM.Count())
                                  + "\nTexte: " + std::to_string(b.ListT.Count())
                                  + "\nImage: " + std::to_string(b.ListLo.Count());
        Fantome(*this, b);
        const bool oui = ConfirmerSuppression(texte);
        SB->EffacerFantome();
        if (!oui) {
            b.RemettreSens();
            b.Clear();
            return;
        }
    }
    // The whole area is repainted below, without the block: erasing it
    // first would cost as much as painting it, for nothing.
    TUndo& u = Undo.ValiderUndo(3);
    b.Supprimer(*m_zoduv, &u);
    u.NoterPistesVidees(*m_zoduv);
    // The record owns them now; the working block forgets them.
    b.Clear();
    NettoyerSurbrillance();
    if (m_cadre) m_cadre->RafraichirPalette(m_zoduv.get());
    Rafraichir();
}

void TChild::CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2)
{
    TListObjet segments, guides;
    for (int i = 0; i < b.ListDS.Count(); ++i)
        if (auto* e = b.ListDS.Objet<TDeleteS>(i); e && e->Segment && e->Entier) segments.Add(e->Segment);
    for (int i = 0; i < b.ListDG.Count(); ++i)
        if (auto* e = b.ListDG.Objet<TDeleteG>(i); e && e->Guide && e->Entier) guides.Add(e->Guide);
    const TPoint p1 = Grille(coin1.X, coin1.Y, 3), p2 = Grille(coin2.X, coin2.Y, 3);
    const TPoint bas{std::min(p1.X, p2.X), std::min(p1.Y, p2.Y)};
    const TPoint taille{std::max(p1.X, p2.X) - bas.X, std::max(p1.Y, p2.Y) - bas.Y};
    TPlanMasse* principal = m_zoduv->PlanMasse;
    b.Deplacer({-bas.X, -bas.Y});
    if (principal) principal->Deplacer({-bas.X, -bas.Y});
    try {
        TListesExport l;
        l.Segments = &segments;
        l.Images = &b.ListLo;
        l.Plans = &b.ListPM;
        l.Textes = &b.ListT;
        l.Bordures = &b.ListBo;
        l.Guides = &guides;
        l.Composants = &b.ListC;
        PlacerDansPressePapier(CV, principal, l, m_zoduv->NomFichier, taille);
    } catch (...) {
        if (principal) principal->Deplacer(bas);
        b.Deplacer(bas);
        throw;
    }
    if (principal) principal->Deplacer(bas);
    b.Deplacer(bas);
}

void TChild::MouseUpMeCopBl(uint8_t, int32_t, int32_t)
{
    // The previous content stays pasteable until a rectangle holds something.
    TBlock nouveau;
    TBlock* pp = RectangleDansPressePapier(nouveau, false);
    if (!pp) return;
    if (Option.exp_confi) {
        Fantome(*this, nouveau);
        platform::MessageInformation("Cette partie est copiée");
        SB->EffacerFantome();
        Dessiner(*this, nouveau, mdNormal, true);
    }
    nouveau.Dupliquer();
    pp->FreeObjetPointe();
    pp->Prendre(nouveau);
    if (m_cadre) m_cadre->ShowItems(true);
}

void TChild::MouseUpMeCouBl(uint8_t, int32_t, int32_t)
{
    TBlock nouveau;
    TBlock* pp = RectangleDansPressePapier(nouveau, true);
    if (!pp) return;
    // Repainted whole below, without the cut objects.
    nouveau.Supprimer(*m_zoduv, nullptr);
    // The cut objects belong to the clipboard block: the highlights let them go.
    NettoyerSurbrillance();
    pp->FreeObjetPointe();
    pp->Prendre(nouveau);
    if (m_cadre) {
        m_cadre->RafraichirPalette(m_zoduv.get());
        m_cadre->ShowItems(true);
    }
    Rafraichir();
}

// ---------------------------------------------------------------- 18: paste

void TChild::MenuCopierBlock() { BtnSB(61, 17); }

void TChild::MenuCouperBlock() { BtnSB(63, 19); }

void TChild::MenuCollerBlock()
{
    BtnSB(62, 18);
    if (Mode() != 18) return;
    TBlock& pp = BlocPressePapierProgramme();
    if (!pp.Valide) return;
    PrendreBlock(pp);
    Selection.CollerAPlacer = true;
    Selection.Operation = true;
    Selection.PhaseTransport = true;
    Modes.OperationOuverte = true;
}

void TChild::MouseMoveMeColBl(uint8_t, int32_t x, int32_t y)
{
    if (!Selection.PhaseTransport) return;
    TBlock& b = BlocPressePapierProgramme();
    const TPoint p = Grille(x, y);
    if (Selection.CollerAPlacer) {
        b.Deplacer({p.X - b.PMilieu.X, p.Y - b.PMilieu.Y});
        Fantome(*this, b);
        Selection.CollerAPlacer = false;
        Selection.Porter(p);
        return;
    }
    DecalerBlocPorte(*this, b, Selection.Suivre(p, 0, false));
}

void TChild::MouseDownMeColBl(uint8_t shift, int32_t x, int32_t y)
{
    if (!Selection.PhaseTransport) return;
    TBlock& b = BlocPressePapierProgramme();
    if (Selection.CollerAPlacer) MouseMoveMeColBl(shift, x, y);
    if (BoutonSeul(shift, ssGauche)) {
        PoserCopieBlocPorte(*this, b);
    } else if (BoutonSeul(shift, ssDroit)) {
        TournerBlocPorte(*this, b);
    }
}
