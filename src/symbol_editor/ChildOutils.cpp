// The tool modes of a symbol window and the tools that create objects:
// outline chains, closed contours, arcs, pins, mini drawings, the three
// origins, pin renumbering and the hand. Every tool reaches the symbol through
// the window, so a mouse sequence runs the same with or without a frame.
#include <QCheckBox>
#include <QScrollBar>
#include <algorithm>

#include "editing/TamponDessin.h"
#include "platform/BoiteMessage.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/Regle.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial03.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/dial05.h"
#include "symbol_editor/dial06.h"

namespace {

inline constexpr int crBroche = 11, crMain = 19, crZoom = 21;
inline constexpr int MaxAnglesZone = 100;

bool BoutonSeul(uint8_t shift, uint8_t bouton)
{
    return (shift & (ssGauche | ssDroit | ssMilieu | ssAlt | ssCtrl)) == bouton;
}

} // namespace

// ---------------------------------------------------------------- dispatch

void TChild::SBMouseDown(uint8_t shift, int32_t x, int32_t y)
{
    Modes.SourisBas(shift, x, y);
}

void TChild::SBMouseMove(uint8_t shift, int32_t x, int32_t y)
{
    AfficherPosition(Grille(x, y, 3));
    // The rulers follow the mouse itself, not the snapped point.
    if (ReglesVisibles()) {
        RH->SetPosition(x + RV->width());
        RV->SetPosition(y);
    }
    Modes.SourisDeplacer(shift, x, y);
}

void TChild::SBMouseUp(uint8_t shift, int32_t x, int32_t y)
{
    Modes.SourisHaut(shift, x, y);
}

void TChild::BtnSB(int tag, int mode)
{
    // A tag without a tool is the idle mode.
    Modes.BtnSB(tag, Modes.Outil(mode) ? mode : 0);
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
    contour.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewCo(s, x, y); };
    contour.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewCo(s, x, y); };
    contour.Terminer = [this] { return FinContour(); };
    // The chain, the zone, the pin, the arc and the mini drawing under way
    // are the tool's own copies until they are added to the symbol.
    contour.ObjetsPropres = true;
    Modes.Definir(1, contour);

    TOutil zone = contour;
    zone.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewZo(s, x, y); };
    zone.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewZo(s, x, y); };
    zone.Terminer = [this] {
        FinZone();
        return true;
    };
    Modes.Definir(2, zone);

    TOutil origine;
    origine.ESC = "Fin";
    const std::pair<int, const char*> origines[] = {{6, "Placer l'origine: Repère"},
                                                    {7, "Placer l'origine: Symbole"},
                                                    {8, "Placer l'origine: Tableau Ref. croisée"}};
    for (auto [mode, texte] : origines) {
        origine.BG = texte;
        const int m = mode;
        origine.Bas = [this, m](uint8_t s, int32_t x, int32_t y) { MouseDownOri(s, x, y, m); };
        Modes.Definir(mode, origine);
    }

    TOutil broche;
    broche.BG = "Placer";
    broche.BD = "Tourner de 90°";
    broche.ESC = "Fin";
    broche.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewBr(s, x, y); };
    broche.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewBr(s, x, y); };
    broche.Terminer = [this] {
        SB->EffacerFantome();
        return true;
    };
    broche.ObjetsPropres = true;
    Modes.Definir(9, broche);

    TOutil arc = broche;
    arc.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewAr(s, x, y); };
    arc.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewAr(s, x, y); };
    Modes.Definir(10, arc);

    TOutil numeroter;
    numeroter.BG = "Renuméroter";
    numeroter.BD = "Initialiser le numéro";
    numeroter.ESC = "Fin";
    numeroter.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNumBr(s, x, y); };
    numeroter.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNumBr(s, x, y); };
    numeroter.Entree = [this] { EntrerNumBr(); };
    Modes.Definir(11, numeroter);

    TOutil mini = broche;
    mini.BD = "Fin";
    mini.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownNewDe(s, x, y); };
    mini.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveNewDe(s, x, y); };
    Modes.Definir(16, mini);

    TOutil main;
    main.BG = "Glisser";
    main.ESC = "Fin";
    main.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownMain(s, x, y); };
    main.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveMain(s, x, y); };
    main.Haut = [this](uint8_t, int32_t, int32_t) { Curseur(0); };
    Modes.Definir(18, main);

    DefinirOutilsEdition();
    DefinirOutilsBloc();

    TOutil zoom;
    zoom.BG = "Zoomer";
    zoom.ESC = "Fin";
    zoom.Curseur = crZoom;
    zoom.Bas = [this](uint8_t s, int32_t x, int32_t y) { MouseDownZoomZ(s, x, y); };
    zoom.Deplacer = [this](uint8_t s, int32_t x, int32_t y) { MouseMoveZoomZ(s, x, y); };
    zoom.Haut = [this](uint8_t s, int32_t x, int32_t y) { MouseUpZoomZ(s, x, y); };
    // The rectangle's drag ends with the release only.
    zoom.Terminer = [] { return false; };
    zoom.Abandonner = [this] { SB->EffacerFantome(); };
    zoom.ObjetsPropres = true;
    Modes.Definir(5, zoom);
    Modes.OublierDocument = [this] {
        C_mem = nullptr;
        B_mem = nullptr;
        A_mem = nullptr;
        Z_mem = nullptr;
        M_mem = nullptr;
        LT.clear();
    };
}

// ---------------------------------------------------------------- outline chain (1)

void TChild::MouseDownNewCo(uint8_t shift, int32_t x, int32_t y)
{
    if (BoutonSeul(shift, ssGauche)) {
        const TPoint p = PointDoc(x, y, true);
        Modes.OperationOuverte = true;
        SB->EffacerFantome();
        if (Modes.Premier) {
            Modes.Premier = false;
            *Con1 = TContour(p, p, Option.Couleur[coContour]);
            *Con2 = TContour();
        } else {
            Con1->A2 = p;
            Con2->Assign(*Con1);
            auto* s = static_cast<TContour*>(Con1->Dupliquer());
            m_sym->LCo.Add(s);
            DessinerBuffer([&] { DessinerContour(*s, mdNormal); });
            Con1->A1 = p;
        }
        m_dernierPoint = p;
        Fantome([this] { DessinerContour(*Con1, mdFantome); });
    } else if (BoutonSeul(shift, ssDroit)) {
        if (Modes.OperationOuverte)
            FinContour();
        else
            AfficherMenuPopup();
    }
}

void TChild::MouseMoveNewCo(uint8_t, int32_t x, int32_t y)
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

bool TChild::FinContour()
{
    Modes.Premier = true;
    SB->EffacerFantome();
    Modes.OperationOuverte = false;
    // The rubber band may have crossed the last segment: it is drawn again.
    if (!Con2->IsPoint())
        DessinerBuffer([this] { DessinerContour(*Con2, mdNormal); });
    return true;
}

// ---------------------------------------------------------------- closed contour (2)

void TChild::MouseDownNewZo(uint8_t shift, int32_t x, int32_t y)
{
    if (!BoutonSeul(shift, ssGauche)) {
        FinZone();
        return;
    }
    const TPoint p = PointDoc(x, y, true);
    if (!Modes.Premier && Z1->Count() > 0 && Z1->GetPoint(Z1->Count() - 1)->GetPoint() == p) {
        Buzzer("Les angles sont confondus");
        return;
    }
    if (Modes.Premier) {
        Z1->FreeObjetPointe();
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
    Z1->Color = Option.Couleur[coContour];
    Z1->LPt.Add(new TPointObjet(p.X, p.Y));
    if (Z1->Count() > 1)
        DessinerBuffer([&] { Dessiner1ContourZone(nullptr, P1, mdNormal, p); });
    P1 = P2 = p;
    Fantome([this] { Dessiner1ContourZone(nullptr, P1, mdFantome, P2); });
}

void TChild::FermerZone()
{
    if (Modes.Mode != 2 || !Modes.OperationOuverte)
        return;
    if (Z1->Count() <= 2) {
        Buzzer("Une zone se compose de 3 points minimum");
        return;
    }
    if (Z1->Count() >= MaxAnglesZone)
        platform::MessageAvertissement("La zone comporte trop d'angles(" + std::to_string(MaxAnglesZone) + ") max.");
    SB->EffacerFantome();
    Z1->Color = Option.Couleur[coContour];
    auto* z = new TZoneDessin;
    Z1->DupliquerDans(*z);
    m_sym->LZo.Add(z);
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    Z1->FreeObjetPointe();
    Rafraichir();
}

void TChild::MouseMoveNewZo(uint8_t, int32_t x, int32_t y)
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

void TChild::FinZone()
{
    SB->EffacerFantome();
    Z1->FreeObjetPointe();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    // The drawn sides go, and whatever they covered comes back.
    Rafraichir();
}

// ---------------------------------------------------------------- arc (10)

void TChild::Btn_Arc()
{
    BtnSB(0, 10);
    Arc1->Rayon = 500;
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

void TChild::MouseMoveNewAr(uint8_t, int32_t x, int32_t y)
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

void TChild::MouseDownNewAr(uint8_t shift, int32_t, int32_t)
{
    if (!Modes.OperationOuverte)
        return;
    SB->EffacerFantome();
    if (BoutonSeul(shift, ssGauche)) {
        Arc1->Color = Option.Couleur[coContour];
        auto* a = static_cast<TArc*>(Arc1->Dupliquer());
        m_sym->LAr.Add(a);
        DessinerBuffer([&] { DessinerArc(*a, mdNormal); });
    } else {
        Arc1->Anguler(90);
    }
    Fantome([this] { DessinerArc(*Arc1, mdFantome); });
}

// ---------------------------------------------------------------- pin (9)

void TChild::Btn_Broche()
{
    Broche1->Sens = gauche;
    Broche1->Num = std::to_string(NumBroche);
    Broche1->Genre = 0;
    Broche1->Nom = "Nom";
    Broche1->Long = 400;
    Broche1->PoliceNum.Color = Option.Couleur[coNumBroche];
    Broche1->PoliceNom.Color = Option.Couleur[coNomBroche];
    TBroche copie;
    copie.Assign(*Broche1);
    std::unique_ptr<TDlg01> local;
    TDlg01* dlg = Dlg01;
    if (!dlg) {
        local = std::make_unique<TDlg01>(this);
        dlg = local.get();
    }
    dlg->B = &copie;
    dlg->S = m_sym.get();
    dlg->ActionMode = aPlacer;
    dlg->FormShow();
    const bool ok = Executer(*dlg) == QDialog::Accepted;
    dlg->B = nullptr;
    if (!ok) {
        TerminerMode(true);
        return;
    }
    BtnSB(0, 9);
    Broche1->Assign(copie);
    if (copie.NumValide())
        NumBroche = copie.NumI();
    Modes.OperationOuverte = true;
    const bool nom = dlg->CB_Nom->isChecked(), num = dlg->CB_Num->isChecked();
    if (nom)
        m_sym->ChangerBrochePoliceNom(Broche1->PoliceNom);
    if (num)
        m_sym->ChangerBrochePoliceNum(Broche1->PoliceNum);
    if (nom || num)
        Rafraichir();
}

void TChild::MouseMoveNewBr(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (!Modes.Premier && p == m_dernierPoint)
        return;
    SB->EffacerFantome();
    Modes.Premier = false;
    m_dernierPoint = p;
    Broche1->Pos = p;
    Fantome([this] { DessinerBroche(*Broche1, mdFantome); });
}

void TChild::MouseDownNewBr(uint8_t shift, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (BoutonSeul(shift, ssGauche)) {
        if (ChercherBroche(p, false)) {
            platform::MessageAvertissement("Il y a déjà une broche ici !");
            return;
        }
        auto* b = static_cast<TBroche*>(Broche1->Dupliquer());
        b->Pos = p;
        b->ReplacerNom();
        b->ReplacerNum();
        b->Num = std::to_string(NumBroche);
        ++NumBroche;
        m_sym->LBr.Add(b);
        BrochePlacee(*b);
        // The ghost comes off first, so that the next move does not invert the new pin.
        const bool ghost = SB->FantomeAffiche();
        SB->EffacerFantome();
        DessinerBuffer([&] { DessinerBroche(*b, mdNormal); });
        if (ghost)
            Fantome([this] { DessinerBroche(*Broche1, mdFantome); });
    } else {
        const bool ghost = SB->FantomeAffiche();
        SB->EffacerFantome();
        Broche1->TournerSurPlace();
        if (ghost)
            Fantome([this] { DessinerBroche(*Broche1, mdFantome); });
    }
}

// ---------------------------------------------------------------- mini drawing (16)

void TChild::Btn_MiniD()
{
    TDlg05 dlg(this);
    dlg.M->Dessin = mdTexte;
    dlg.M->Text = "Texte";
    dlg.M->Taille = {0, 400};
    dlg.FormShow();
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(0, 16);
    MiniDessin1->Assign(*dlg.M);
    Modes.OperationOuverte = true;
}

void TChild::FantomeMiniDessin()
{
    if (MiniDessin1->Dessin != mdTexte) {
        Fantome([this] { DessinerMiniDessin(*MiniDessin1, mdFantome); });
        return;
    }
    int32_t l = 0, t = 0, r = 0, b = 0;
    RectangleMiniDessin(*MiniDessin1, GrilleToScreen(MiniDessin1->Pos), l, t, r, b);
    m_rect1 = {l, t};
    m_rect2 = {r, b};
    FantomeRect();
}

void TChild::MouseMoveNewDe(uint8_t, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte)
        return;
    const TPoint p = PointDoc(x, y, true);
    if (!Modes.Premier && p == MiniDessin1->Pos)
        return;
    Modes.Premier = false;
    SB->EffacerFantome();
    MiniDessin1->Pos = p;
    FantomeMiniDessin();
}

void TChild::MouseDownNewDe(uint8_t shift, int32_t x, int32_t y)
{
    if (!Modes.OperationOuverte) {
        Buzzer("Bouton non actif actuellement");
        return;
    }
    if (!BoutonSeul(shift, ssGauche)) {
        TerminerMode(false);
        return;
    }
    SB->EffacerFantome();
    MiniDessin1->Pos = PointDoc(x, y, true);
    auto* m = static_cast<TMiniDessin*>(MiniDessin1->Dupliquer());
    m_sym->LMd.Add(m);
    DessinerBuffer([&] { DessinerMiniDessin(*m, mdNormal); });
    FantomeMiniDessin();
}

// ---------------------------------------------------------------- origins (6, 7, 8)

void TChild::MouseDownOri(uint8_t shift, int32_t x, int32_t y, int mode)
{
    const TPoint p = PointDoc(x, y, true);
    const bool gauche = BoutonSeul(shift, ssGauche), droit = BoutonSeul(shift, ssDroit);
    if (!gauche && !droit)
        return;
    if (mode == 8) {
        if (gauche)
            ChangerOrigine(p, 3);
        else
            AfficherMenuPopup();
        return;
    }
    // Mode 6 places the reference with the left button, mode 7 the symbol's point.
    ChangerOrigine(p, (mode == 6) == gauche ? 1 : 2);
}

void TChild::ChangerOrigine(TPoint p, int laquelle)
{
    if (laquelle == 1)
        Origine = p;
    else if (laquelle == 2)
        m_sym->Origine = p;
    else
        m_sym->RefCroise.Tableau.Pos = p;
    // The old mark goes with a repaint; the grid and rulers follow the reference.
    Rafraichir();
}

// ---------------------------------------------------------------- renumbering (11)

void TChild::EntrerNumBr()
{
    TDlg06 dlg(this);
    NumDepart = Executer(dlg) == QDialog::Accepted ? dlg.SN1->GetValeurI() : 1;
    NumActuel = NumDepart;
}

void TChild::MouseMoveNumBr(uint8_t, int32_t x, int32_t y)
{
    Curseur(ChercherBroche(PointDoc(x, y, true), true) ? crBroche : 0);
}

void TChild::MouseDownNumBr(uint8_t shift, int32_t x, int32_t y)
{
    const bool gauche = BoutonSeul(shift, ssGauche), droit = BoutonSeul(shift, ssDroit);
    if (!gauche && !droit)
        return;
    TBroche* b = ChercherBroche(PointDoc(x, y, true), true);
    if (!b) {
        Buzzer("il n'y a pas de broche ici");
        if (droit)
            NumActuel = NumDepart;
        return;
    }
    b->Num = std::to_string(NumActuel);
    if (gauche)
        ++NumActuel;
    else if (NumActuel > 1)
        --NumActuel;
    Rafraichir();
}

// ---------------------------------------------------------------- hand (18)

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
