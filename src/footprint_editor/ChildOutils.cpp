// The tool modes of a footprint window and the tools that create objects:
// outline chains, closed contours, arcs and pads, corner insertion, the two
// origins, pad renumbering and the hand. Every tool reaches the footprint
// through the window, so a mouse sequence runs the same with or without a frame.
#include <QCursor>
#include <QScrollBar>
#include <algorithm>

#include "editing/TamponDessin.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial03.h"
#include "footprint_editor/Dial04.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

inline constexpr int crOK = 5;
inline constexpr int crMain = 16;
inline constexpr int MaxAnglesZone = 100;

} // namespace

// ---------------------------------------------------------------- dispatch

void TChild::SBMouseDown(uint8_t shift, int32_t x, int32_t y)
{
    Modes.SourisBas(shift, x, y);
}

void TChild::SBMouseMove(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y);
    AfficherPosition(p);
    // The rulers point at the snapped point, where a click would place.
    if (ReglesVisibles()) {
        const TPoint e = GrilleToScreen(p);
        RH->SetPosition(e.X + RV->width());
        RV->SetPosition(e.Y);
    }
    Modes.SourisDeplacer(shift, x, y);
}

void TChild::SBMouseUp(uint8_t shift, int32_t x, int32_t y)
{
    Modes.SourisHaut(shift, x, y);
}

void TChild::DessinerBuffer(const std::function<void()>& dessin)
{
    SB->Dessiner([&](platform::TCanvas& c) { DessinerSur(c, dessin); });
}

void TChild::Fantome(const std::function<void()>& dessin)
{
    SB->AfficherFantome([this, dessin](platform::TCanvas& c) { DessinerSur(c, dessin); });
}

void TChild::DefinirOutils()
{
    TOutil repos;
    repos.Bas = [this](uint8_t s, int32_t, int32_t) { Modes.BasRepos(s); };
    Modes.Definir(0, repos);

    TOutil contour;
    contour.BG = "Nouvel angle";
    contour.BD = "Terminer";
    contour.ESC = "Fin";
    contour.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownContour(s, x, y); };
    contour.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveContour(s, x, y); };
    contour.Terminer = [this] { return TerminerContour(); };
    // The chain, the zone, the pad and the arc under way are the tool's own
    // copies until they are added to the footprint.
    contour.ObjetsPropres = true;
    Modes.Definir(1, contour);

    TOutil zone = contour;
    zone.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownZone(s, x, y); };
    zone.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveZone(s, x, y); };
    zone.Terminer = [this] {
        AbandonnerZone();
        return true;
    };
    Modes.Definir(4, zone);

    TOutil pastille;
    pastille.BG = "Placer";
    pastille.BD = "Tourner de 90°";
    pastille.ESC = "Fin";
    pastille.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownPastille(s, x, y); };
    pastille.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMovePastille(s, x, y); };
    pastille.Terminer = [this] {
        SB->EffacerFantome();
        return true;
    };
    pastille.ObjetsPropres = true;
    Modes.Definir(2, pastille);

    TOutil arc = pastille;
    arc.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownArc(s, x, y); };
    arc.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveArc(s, x, y); };
    Modes.Definir(12, arc);

    TOutil angle;
    angle.BG = "Insérer";
    angle.ESC = "Fin";
    angle.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownAngle(s, x, y); };
    angle.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveAngle(s, x, y); };
    angle.Haut = [this](uint8_t s, int32_t x, int32_t y) { MouseUpDeplacer(s, x, y); };
    // The new corner's drag ends with the release only.
    angle.Terminer = [] { return false; };
    angle.Abandonner = [this] { MouseUpDeplacer(0, 0, 0); };
    Modes.Definir(6, angle);

    TOutil origineC;
    origineC.BG = "Placer l'origine du composant";
    origineC.ESC = "Fin";
    origineC.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownOrigine(s, x, y, false); };
    Modes.Definir(10, origineC);
    TOutil origineR = origineC;
    origineR.BG = "Placer l'origine du repère";
    origineR.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownOrigine(s, x, y, true); };
    Modes.Definir(11, origineR);

    TOutil numeroter;
    numeroter.BG = "Renuméroter";
    numeroter.ESC = "Fin";
    numeroter.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNumeroter(s, x, y); };
    numeroter.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNumeroter(s, x, y); };
    numeroter.Entree = [this] { EntrerNumeroter(); };
    Modes.Definir(13, numeroter);

    TOutil main;
    main.BG = "Glisser";
    main.ESC = "Fin";
    main.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownMain(s, x, y); };
    main.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveMain(s, x, y); };
    main.Haut = [this](uint8_t, int32_t, int32_t) { Curseur(0); };
    Modes.Definir(14, main);

    DefinirOutilsEdition();
    DefinirOutilsBloc();

    TOutil zoom;
    zoom.BG = "Zoomer";
    zoom.ESC = "Fin";
    zoom.Curseur = 17;
    zoom.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownZoomZ(s, x, y); };
    zoom.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveZoomZ(s, x, y); };
    zoom.Haut = [this](uint8_t s, int32_t x, int32_t y) { MouseUpZoomZ(s, x, y); };
    // The rectangle's drag ends with the release only.
    zoom.Terminer = [] { return false; };
    zoom.Abandonner = [this] { SB->EffacerFantome(); };
    zoom.ObjetsPropres = true;
    Modes.Definir(9, zoom);
    Modes.ApresTerminer = [this] { MDIState.Tag = 0; };
    Modes.OublierDocument = [this] {
        C_mem = nullptr;
        P_mem = nullptr;
        A_mem = nullptr;
        Z_mem = nullptr;
        LT.clear();
    };
}

// ---------------------------------------------------------------- contour chain (1)

void TChild::MouseDownContour(uint8_t shift, int32_t x, int32_t y)
{
    if (BoutonSeul(shift, ssGauche)) {
        const TPoint p = PointDoc(x, y, true);
        Modes.OperationOuverte = true;
        if (Modes.Premier) {
            Modes.Premier = false;
            SB->EffacerFantome();
            *Con1 = TContour(p, p);
            // No segment of this chain is placed yet.
            *Con2 = TContour();
        } else {
            SB->EffacerFantome();
            Con1->A2 = p;
            Con2->Assign(*Con1);
            auto* s = static_cast<TContour*>(Con1->Dupliquer());
            m_com0->LCo.Add(s);
            DessinerBuffer([&] { DessinerContour(*s, mdNormal); });
            *Con1 = TContour(p, p);
        }
        m_dernierPoint = p;
        Fantome([this] { DessinerContour(*Con1, mdFantome); });
    } else if (BoutonSeul(shift, ssDroit)) {
        if (Modes.OperationOuverte)
            TerminerContour();
        else
            AfficherMenuPopup();
    }
}

void TChild::MouseMoveContour(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (p == m_dernierPoint)
        return;
    m_dernierPoint = p;
    SB->EffacerFantome();
    Con1->A2 = p;
    Fantome([this] { DessinerContour(*Con1, mdFantome); });
}

bool TChild::TerminerContour()
{
    Modes.Premier = true;
    SB->EffacerFantome();
    Modes.OperationOuverte = false;
    // The rubber band may have crossed the last segment: it is drawn again.
    if (!Con2->IsPoint())
        DessinerBuffer([this] { DessinerContour(*Con2, mdNormal); });
    return true;
}

// ---------------------------------------------------------------- closed contour (4)

void TChild::MouseDownZone(uint8_t shift, int32_t x, int32_t y)
{
    if (!BoutonSeul(shift, ssGauche)) {
        AbandonnerZone();
        return;
    }
    const TPoint p = PointDoc(x, y, true);
    if (!Modes.Premier && Z1->Count() > 0 && Z1->GetPoint(Z1->Count() - 1)->GetPoint() == p) {
        Buzzer("Les angles sont confondus");
        return;
    }
    if (Modes.Premier) {
        Z1->FreeObjetPointe();
        Z1->Color = 5;
        Modes.Premier = false;
        Modes.OperationOuverte = true;
        P1 = P2 = p;
    }
    int indice = 0;
    if (Z1->PointSurAngle(p, indice) || Z1->Count() >= MaxAnglesZone) {
        FermerZone();
        return;
    }
    SB->EffacerFantome();
    Z1->LPt.Add(new TPointObjet(p.X, p.Y));
    if (Z1->Count() > 1)
        DessinerBuffer([&] { Dessiner1ContourZone(nullptr, P1, mdNormal, p); });
    P1 = P2 = p;
    Fantome([this] { Dessiner1ContourZone(nullptr, P1, mdFantome, P2); });
}

void TChild::FermerZone()
{
    if (Modes.Mode != 4 || !Modes.OperationOuverte)
        return;
    if (Z1->Count() <= 2) {
        Buzzer("Une zone se compose de 3 points minimum");
        return;
    }
    if (Z1->Count() >= MaxAnglesZone)
        platform::MessageAvertissement("La zone comporte trop d'angles(" + std::to_string(MaxAnglesZone) + ") max.");
    SB->EffacerFantome();
    auto* z = new TZoneDessin;
    Z1->DupliquerDans(*z);
    m_com0->LZo.Add(z);
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    Z1->FreeObjetPointe();
    Rafraichir();
}

void TChild::MouseMoveZone(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (p == P2)
        return;
    SB->EffacerFantome();
    P2 = p;
    Fantome([this] { Dessiner1ContourZone(nullptr, P1, mdFantome, P2); });
}

void TChild::AbandonnerZone()
{
    SB->EffacerFantome();
    if (Z1->Count() > 1)
        DessinerBuffer([this] {
            Cv().Pen.Width = 2;
            for (int i = 1; i < Z1->Count(); ++i)
                Dessiner1ContourZone(nullptr, Z1->GetPoint(i - 1)->GetPoint(), mdEffacer, Z1->GetPoint(i)->GetPoint());
        });
    Z1->FreeObjetPointe();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    // Whatever the sides covered comes back.
    Rafraichir();
}

// ---------------------------------------------------------------- arc (12)

void TChild::Btn_Arc()
{
    BtnSB(0, 12);
    Arc1->Rayon = 1270;
    Arc1->Debut = 0;
    Arc1->Fin = 0;
    Arc1->Pos = {0, 0};
    TDlg03 dlg(*Arc1, this);
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    Arc1->Pos = {0, 0};
    Old = {0, 0};
    Modes.OperationOuverte = true;
    Fantome([this] { DessinerArc(*Arc1, mdFantome); });
}

void TChild::MouseMoveArc(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (p == Old)
        return;
    SB->EffacerFantome();
    Arc1->Deplacer({p.X - Old.X, p.Y - Old.Y});
    Old = p;
    Fantome([this] { DessinerArc(*Arc1, mdFantome); });
}

void TChild::MouseDownArc(uint8_t shift, int32_t, int32_t)
{
    if (!Modes.OperationOuverte)
        return;
    if (BoutonSeul(shift, ssGauche)) {
        SB->EffacerFantome();
        auto* a = static_cast<TArc*>(Arc1->Dupliquer());
        m_com0->LAr.Add(a);
        DessinerBuffer([&] { DessinerArc(*a, mdNormal); });
        Fantome([this] { DessinerArc(*Arc1, mdFantome); });
    } else {
        SB->EffacerFantome();
        Arc1->Anguler(90);
        Fantome([this] { DessinerArc(*Arc1, mdFantome); });
    }
}

// ---------------------------------------------------------------- pad (2)

void TChild::Btn_Pastille()
{
    PastilleMem->FaceIdem = true;
    TDlg01 dlg(this);
    dlg.Pref->Assign(*PastilleMem);
    dlg.Creation = true;
    dlg.Modification = false;
    dlg.FormShow();
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(0, 2);
    PastilleMem->Assign(*dlg.Pref);
    m_com0->SetDiversFace();
}

void TChild::MouseMovePastille(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, true);
    if (Modes.OperationOuverte && p == PastilleMem->Pos)
        return;
    SB->EffacerFantome();
    PastilleMem->Pos = p;
    Modes.OperationOuverte = true;
    Fantome([this] { DessinerPastille(*PastilleMem, mdFantome, false); });
}

void TChild::MouseDownPastille(uint8_t shift, int32_t x, int32_t y)
{
    const TPoint p = PointDoc(x, y, true);
    if (BoutonSeul(shift, ssGauche)) {
        if (m_com0->PastilleAuPoint(p)) {
            platform::MessageAvertissement("Il y a déjà une pastille ici !");
            return;
        }
        SB->EffacerFantome();
        auto* n = PastilleMem->Dupliquer();
        n->Numero = NetPMax;
        n->Pos = p;
        m_com0->LPa.Add(n);
        DessinerBuffer([&] { DessinerPastille(*n, mdNormal, MDIState.NumP); });
        ++NetPMax;
        Modes.OperationOuverte = false;
    } else if (BoutonSeul(shift, ssDroit)) {
        const bool ghost = SB->FantomeAffiche();
        SB->EffacerFantome();
        PastilleMem->Tourner(PastilleMem->Pos, 90);
        if (ghost)
            Fantome([this] { DessinerPastille(*PastilleMem, mdFantome, false); });
    }
}

// ---------------------------------------------------------------- corner insertion (6)

void TChild::MouseMoveAngle(uint8_t shift, int32_t x, int32_t y)
{
    if (Modes.OperationOuverte && BoutonSeul(shift, ssGauche)) {
        MouseMoveDeplacer(shift, x, y);
        return;
    }
    TPositionSD code = pNul;
    const bool corps = ChercherContour(PointDoc(x, y, false), code) && code == pEntre;
    Curseur(corps ? crOK : 0);
}

void TChild::MouseDownAngle(uint8_t shift, int32_t x, int32_t y)
{
    if (BoutonSeul(shift, ssDroit)) {
        AfficherMenuPopup();
        return;
    }
    if (!BoutonSeul(shift, ssGauche))
        return;
    TPositionSD code = pNul;
    TContour* s = ChercherContour(PointDoc(x, y, false), code);
    if (!s || code != pEntre) {
        Buzzer("il n'y a pas de contour ici");
        return;
    }
    DessinerBuffer([&] { DessinerContour(*s, mdEffacer); });
    const TPoint p = PointDoc(x, y, true);
    auto* suite = new TContour(p, s->A2);
    s->A2 = p;
    m_com0->LCo.Add(suite);
    IndiceDep = 2;
    CodeDep = pBout2;
    CommencerDragAngle(p);
}

// ---------------------------------------------------------------- origins (10, 11)

void TChild::MouseDownOrigine(uint8_t shift, int32_t x, int32_t y, bool reference)
{
    const TPoint p = PointDoc(x, y, true);
    const bool gauche = (shift & (ssGauche | ssDroit)) == ssGauche;
    // Mode 11 moves the reference with the left button, mode 10 the footprint's origin.
    ChangerOrigine(p, gauche == reference);
}

void TChild::ChangerOrigine(TPoint p, bool reference)
{
    if (reference)
        Origine = p;
    else
        m_com0->Origine = p;
    // The old mark goes with a repaint; the rulers follow the reference.
    Rafraichir();
}

// ---------------------------------------------------------------- renumbering (13)

void TChild::EntrerNumeroter()
{
    TDlg04 dlg(this);
    if (Executer(dlg) == QDialog::Accepted) {
        if (!MDIState.NumP) {
            MDIState.NumP = true;
            if (m_cadre)
                m_cadre->SetBoutonsAffichage(MDIState.GrilleL, MDIState.NumP, MDIState.TrouP);
            Rafraichir();
        }
        NbDepart = dlg.SN1->GetValeurI();
    } else {
        NbDepart = 1;
    }
    NbActuel = NbDepart;
}

void TChild::MouseMoveNumeroter(uint8_t, int32_t x, int32_t y)
{
    Curseur(m_com0->PastilleProche(PointDoc(x, y, false)) ? crOK : 0);
}

void TChild::MouseDownNumeroter(uint8_t shift, int32_t x, int32_t y)
{
    if (BoutonSeul(shift, ssGauche)) {
        TPastille* p = m_com0->PastilleProche(PointDoc(x, y, false));
        if (!p) {
            Buzzer("il n'y a pas de pastille ici");
            return;
        }
        p->Numero = NbActuel++;
        Rafraichir();
    } else if (BoutonSeul(shift, ssDroit)) {
        NbActuel = NbDepart;
    }
}

// ---------------------------------------------------------------- hand (14)

void TChild::MouseDownMain(uint8_t shift, int32_t x, int32_t y)
{
    if (BoutonSeul(shift, ssGauche)) {
        m_mainPixel = {x, y};
        Curseur(crMain);
    } else if (BoutonSeul(shift, ssDroit)) {
        AfficherMenuPopup();
    }
}

void TChild::MouseMoveMain(uint8_t shift, int32_t x, int32_t y)
{
    if (!BoutonSeul(shift, ssGauche))
        return;
    SB->SetPositionH(SB->PositionH() - (x - m_mainPixel.x()));
    SB->SetPositionV(SB->PositionV() - (y - m_mainPixel.y()));
    m_mainPixel = {x, y};
}
