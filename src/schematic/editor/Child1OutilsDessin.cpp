// The tools that place texts, text zones, drawings and pictures, and the one
// that moves the document origin. Texts, zones and pictures are defined in
// their dialog first and then follow the mouse as a frame, one copy per
// click; drawings take two clicks.
#include <QDialog>
#include <cstdint>
#include <memory>

#include "editing/BorneDocument.h"
#include "editing/TamponDessin.h"
#include "layout/model/UnitesPV.h"
#include "primitives/CustomLogo.h"
#include "schematic/model/CaracteresTextes.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Child1OutilsClic.h"
#include "schematic/editor/CurseursDR.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial106.h"
#include "schematic/editor/Dial108.h"
#include "schematic/editor/Dial129.h"
#include "schematic/editor/Dial131.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"

namespace {

// A text as it will stand at that point: the frame covers what the click
// places, whatever the alignment.
void MontrerCadreTexte(TChild& w, const TTexte& t)
{
    const TChild::TRectEcran r = w.PositionEcranTexte(t);
    w.P1 = {r.L, r.T};
    w.P2 = {r.R - r.L, r.B - r.T};
    const TPoint a = w.P1, b{r.R, r.B};
    w.SB->AfficherFantome([a, b](platform::TCanvas& c) {
        c.Pen = platform::TPen{platform::clBlack, 2, platform::psSolid, platform::pmNot};
        c.Brush.Style = platform::bsClear;
        c.Rectangle(a.X, a.Y, b.X, b.Y);
    });
}

// The ghost of a copy of the object being placed, drawn by `dessiner`: the
// object itself goes on changing while the ghost waits to be drawn again.
template <class T, class Dessiner>
void FantomeCopieOutilDessin(TChild& w, const T& objet, Dessiner dessiner)
{
    std::shared_ptr<const T> copie(static_cast<T*>(objet.Dupliquer()));
    w.AfficherFantome([copie, dessiner] { dessiner(*copie); });
}

// The tools that place copies of an object defined in a dialog (texts,
// zones): once the dialog is accepted (its result `resultat`) the frame
// starts off screen and comes in with the mouse; a cancel ends the tool.
void DebuterPoseCopies(TChild& w, int resultat, int bouton)
{
    if (resultat != QDialog::Accepted) {
        w.TerminerMode(true);
        return;
    }
    w.BtnSB(-1, bouton);
    w.Valide() = true;
    w.Old = {INT32_MIN, INT32_MIN};
    w.P1 = {w.SB->ClientLargeur() + 100, w.SB->ClientHauteur() + 100};
}

// The move of a tool placing copies of modele: true, with the ghost taken
// off, when the snapped point p is a new one.
bool SuivrePoseCopies(TChild& w, bool modele, int32_t x, int32_t y, TPoint& p)
{
    p = w.Grille(x, y, 0);
    if (!w.Valide() || !modele || p == w.Old)
        return false;
    w.Old = p;
    w.EffacerFantome();
    return true;
}

// The same for a model that follows the mouse onto the visible sheet: true,
// the model moved there, when its ghost is to be drawn again.
template <class T>
bool SuivrePoseCopiesSurFeuille(TChild& w, T* modele, int32_t x, int32_t y)
{
    TPoint p;
    if (!SuivrePoseCopies(w, modele != nullptr, x, y, p))
        return false;
    modele->Pos = p;
    modele->Folio = w.Sch().Dive.FActif;
    return true;
}

// Its press: true for the left button, which places a copy, the model then
// standing at the snapped point on the visible sheet; any other ends the tool.
template <class T>
bool ClicPoseCopies(TChild& w, T* modele, uint8_t shift, int32_t x, int32_t y)
{
    if (!w.Valide() || !modele)
        return false;
    if (shift != ssGauche) {
        w.TerminerMode(true);
        return false;
    }
    modele->Pos = w.Grille(x, y, 0);
    modele->Folio = w.Sch().Dive.FActif;
    return true;
}

// The copy a press placed goes to the title block of the visible sheet
// (`cartouche` names which of its lists) while the tool places there, else to
// the document's list.
template <class T, class F>
void AjouterCopiePosee(TChild& w, const T& modele, TListObjet& document, F cartouche)
{
    if (AvecCartouche) {
        if (TFolio* f = w.Sch().FolioActif())
            cartouche(*f).Add(modele.Dupliquer());
    } else {
        document.Add(modele.Dupliquer());
    }
    w.Rafraichir();
}

} // namespace

// ---------------------------------------------------------------- texts

void TChild::Btn_Texte()
{
    if (!TerminerPourCommande())
        return;
    if (!T1) {
        T1 = std::make_unique<TTexte>(Sch().Dive.FActif);
        T1->Text[0] = "Nouveau texte";
    }
    DebuterPoseCopies(*this, ExecuterDialogueTexte(*T1, Sch(), 0, this, [this](QDialog& d) { return ExecuterDlg(d); }),
                      7);
}

void TChild::MouseMoveNewTe(uint8_t, int32_t x, int32_t y)
{
    if (!SuivrePoseCopiesSurFeuille(*this, T1.get(), x, y))
        return;
    MontrerCadreTexte(*this, *T1);
}

void TChild::MouseDownNewTe(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicPoseCopies(*this, T1.get(), shift, x, y)
        || !AjoutAdmis(Sch().DepassementBorne({.Caracteres = CaracteresTextes(*T1)})))
        return;
    if (AvecCartouche)
        T1->ConvertirEnCartouche();
    AjouterCopiePosee(*this, *T1, Sch().ListT, [](TFolio& f) -> TListObjet& { return f.LCartoucheTex; });
}

// ---------------------------------------------------------------- text zones

void TChild::Btn_ZoneT()
{
    if (!TerminerPourCommande())
        return;
    if (!Zt1)
        Zt1 = std::make_unique<TZoneTexte>(Sch().Dive.FActif);
    TDlg131 dlg(*Zt1, this);
    DebuterPoseCopies(*this, ExecuterDlg(dlg), 11);
}

void TChild::MouseMoveNewZoT(uint8_t, int32_t x, int32_t y)
{
    if (!SuivrePoseCopiesSurFeuille(*this, Zt1.get(), x, y))
        return;
    FantomeCopieOutilDessin(*this, *Zt1, [this](const TZoneTexte& z) { DessinerZoneTexte(z, mdFantome); });
}

void TChild::MouseDownNewZoT(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicPoseCopies(*this, Zt1.get(), shift, x, y)
        || !AjoutAdmis(Sch().DepassementBorne({.Caracteres = CaracteresTextes(*Zt1)})))
        return;
    Sch().ListZt.Add(Zt1->Dupliquer());
    Rafraichir();
}

// ---------------------------------------------------------------- drawings without text

namespace {

uint8_t GenreDst(int mode)
{
    return mode == 12 ? lign : mode == 13 ? ::rect : rectA;
}

uint8_t GenreDat(int mode)
{
    return mode == 15 ? fct : mode == 16 ? flV : flI;
}

} // namespace

void TChild::MouseDownNewDst(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicOutilTraceSchema(*this, shift, [this] { FinDessinDst(); }))
        return;
    const TPoint p = Grille(x, y, 0);
    if (First()) {
        Dst = std::make_unique<TDessinDsT>(Sch().Dive.FActif, GenreDst(Modes.Mode), p, p, TraitActuel);
        First() = false;
        Valide() = true;
        FantomeCopieOutilDessin(*this, *Dst, [this](const TDessinDsT& d) { DessinerDessinDst(d, mdFantome); });
        return;
    }
    FinDessinDst();
    Dst->Ordonner();
    Sch().ListDst.Add(Dst->Dupliquer());
    Rafraichir();
}

void TChild::MouseMoveNewDst(uint8_t, int32_t x, int32_t y)
{
    if (!Valide() || !Dst)
        return;
    const TPoint p = Grille(x, y, 0);
    if (p == Dst->A2)
        return;
    EffacerFantome();
    Dst->A2 = p;
    FantomeCopieOutilDessin(*this, *Dst, [this](const TDessinDsT& d) { DessinerDessinDst(d, mdFantome); });
}

void TChild::FinDessinDst()
{
    EffacerFantome();
    First() = true;
    Valide() = false;
}

// ---------------------------------------------------------------- drawings with text

void TChild::MouseDownNewDat(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicOutilTraceSchema(*this, shift, [this] { FinDessinDat(); }))
        return;
    const TPoint p = Grille(x, y, 0);
    if (First()) {
        Dat = std::make_unique<TDessinDaT>(Sch().Dive.FActif);
        Dat->A1 = Dat->A2 = p;
        Dat->Style = TraitActuel;
        Dat->Tipe = GenreDat(Modes.Mode);
        Dat->Police = TPolice{};
        First() = false;
        Valide() = true;
        FantomeCopieOutilDessin(*this, *Dat, [this](const TDessinDaT& d) { DessinerDessinDat(d, mdFantome); });
        return;
    }
    EffacerFantome();
    static const char* const textes[3] = {"F", "U", "I"};
    static const char* const invites[3] = {"Nom de la fonction:", "Nom de la tension:", "Nom du courant:"};
    Dat->Text = textes[Dat->Tipe];
    TDlg106 dlg(*Dat, invites[Dat->Tipe], this);
    // Whatever the answer, the drawing is placed: Cancel keeps the preset text.
    ExecuterDlg(dlg);
    const TPoint a = Dat->A1, b = Dat->A2;
    switch (Dat->Tipe) {
    case fct: Dat->PosT = {std::min(a.X, b.X) + 100, std::min(a.Y, b.Y)}; break;
    case flV:
        Dat->PosT = {static_cast<int32_t>((int64_t(a.X) + b.X) / 2), static_cast<int32_t>((int64_t(a.Y) + b.Y) / 2)};
        break;
    default: Dat->PosT = b; break;
    }
    if (a.X == b.X)
        Dat->PosT.X += 100;
    Dat->Ordonner();
    First() = true;
    Valide() = false;
    if (!AjoutAdmis(Sch().DepassementBorne({.Caracteres = CaracteresTextes(*Dat)})))
        return;
    Sch().ListDat.Add(Dat->Dupliquer());
    Rafraichir();
}

void TChild::MouseMoveNewDat(uint8_t, int32_t x, int32_t y)
{
    const TPoint p = Grille(x, y, 0);
    if (!Valide() || !Dat) {
        uint8_t code = 0;
        Curseur(ChercherFil(p, code) ? crOK : 0);
        return;
    }
    TPoint b = p;
    if (Dat->Tipe == flI)
        Ligne90F(Dat->A1, p, b);
    if (b == Dat->A2)
        return;
    EffacerFantome();
    Dat->A2 = b;
    FantomeCopieOutilDessin(*this, *Dat, [this](const TDessinDaT& d) { DessinerDessinDat(d, mdFantome); });
}

// ---------------------------------------------------------------- pictures

void TChild::Btn_Logo()
{
    if (!TerminerPourCommande())
        return;
    L1 = std::make_unique<TLogoDR>(Sch().Dive.FActif);
    L1->L = 300;
    L1->H = 100;
    L1->Prop_Garder = true;
    // The picture placed is the schematic's own, as those it was read with
    // are: a relative name stands for a file of its folder, which an
    // untitled schematic has not.
    if (!SansTitre()) {
        const TImagesDocument images(Sch().FileName);
        L1->Images = TImagesDocument::Courante();
    }
    TDlg129 dlg(*L1, Sch(), 0, this);
    if (ExecuterDlg(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(-1, 18);
    Valide() = true;
    L1->Pos = Grille(10, 10, 0);
    L1->Folio = Sch().Dive.FActif;
    Old = L1->Pos;
    FantomeCopieOutilDessin(*this, *L1, [this](const TLogoDR& l) { DessinerLogo(l, mdFantome); });
}

void TChild::MouseMoveNewLo(uint8_t, int32_t x, int32_t y)
{
    TPoint p;
    if (!SuivrePoseCopies(*this, L1 != nullptr, x, y, p))
        return;
    L1->Pos = p;
    FantomeCopieOutilDessin(*this, *L1, [this](const TLogoDR& l) { DessinerLogo(l, mdFantome); });
}

void TChild::MouseDownNewLo(uint8_t shift, int32_t x, int32_t y)
{
    if (!ClicPoseCopies(*this, L1.get(), shift, x, y) || !AjoutAdmis(Sch().DepassementBorne({.Logos = 1})))
        return;
    AjouterCopiePosee(*this, *L1, Sch().ListLo, [](TFolio& f) -> TListObjet& { return f.LCartoucheLog; });
}

// ---------------------------------------------------------------- style and origin

void TChild::Btn_Style()
{
    if (!TerminerPourCommande())
        return;
    TTraitStyle style = TraitActuel;
    TDlg108 dlg(style, Sch(), nullptr, 0, this);
    dlg.ShowInterieur = true;
    dlg.FormShow();
    if (ExecuterDlg(dlg) == QDialog::Accepted)
        TraitActuel = style;
}

void TChild::MouseDownOrigi(uint8_t shift, int32_t x, int32_t y)
{
    if (PressionGaucheSinonMenu(shift))
        ChangerOrigine(Grille(x, y, 0));
}

void TChild::ChangerOrigine(TPoint p)
{
    Sch().Dive.Origine = p;
    AfficherPosition(NewMouse, 0, false, 0);
    Rafraichir();
}
