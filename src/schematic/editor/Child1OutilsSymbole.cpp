// The symbol placement tool: a prototype follows the mouse as a ghost, each
// left click places a copy with a new designator and cuts the wires that run
// between its facing pins; the right button turns the prototype. The quick
// palette and the place-symbol dialog hand the prototype over.
#include <QApplication>

#include "editing/BorneDocument.h"
#include "editing/TamponDessin.h"
#include "foundation/Geometrie.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/model/UnitesPV.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/uToolC.h"
#include "schematic/model/Broche.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

// The ghost of the prototype as it stands now.
void MontrerSymbole(TChild& w, const TSymbole& s)
{
    // The closure owns a copy of its own, so turning or moving the prototype later cannot change
    // the shape that this ghost draws.
    std::shared_ptr<TSymbole> copie(static_cast<TSymbole*>(s.Dupliquer()));
    w.AfficherFantome([&w, copie] { w.DessinerSymbole(*copie, mdFantome); });
}

} // namespace

// Moves the ghost to the grid point under the mouse. First() means that no ghost has been shown
// yet, Placement that a click has just removed it; in both cases there is nothing to erase.
void TChild::MouseMoveNewSy(uint8_t, int32_t x, int32_t y)
{
    if (!Valide() || !Sym0)
        return;
    Nw = Grille(x, y, 0);
    // Within the same grid step the ghost is already right. The first call goes on regardless, as
    // Old says nothing yet about this prototype.
    if (Nw == Old && !First())
        return;
    if (First()) {
        Sym0->Positionner(Nw);
        First() = false;
    } else if (!Placement) {
        EffacerFantome();
    }
    Placement = false;
    Sym0->Positionner(Nw);
    MontrerSymbole(*this, *Sym0);
    Old = Nw;
}

// The button set is compared whole, so a click with a modifier key held does nothing. On a left
// click the tests that can refuse come before the document is changed.
void TChild::MouseDownNewSy(uint8_t shift, int32_t x, int32_t y)
{
    if (!Valide() || !Sym0)
        return;
    if (shift == ssGauche) {
        // A click may come before any mouse move; this gives the prototype its position and its
        // ghost first.
        if (First())
            MouseMoveNewSy(0, x, y);
        Sym0->Folio = Sch().Dive.FActif;
        if (Option.Sym.Juxta && Sch().ListS.JuxtaSymbole(*Sym0)) {
            ::Buzzer("Juxtaposition du symbole");
            return;
        }
        if (!AjoutAdmis(Sch().DepassementBorne({.Symboles = 1, .Caracteres = Sym0->NombreCaracteresTextes()})))
            return;
        // Power symbols and those without a designator prefix keep the text of field 1. The name
        // goes into the prototype before it is duplicated, so the copy carries it.
        if (!Sym0->IsAlim() && !Sym0->Divers.Designator.empty()) {
            int32_t porte = -1;
            std::string nom;
            ChercherNewNom(*Sym0, porte, nom, PorteAutoDemandee());
            Sym0->Champ[1].Text = nom;
            // A gate of -1 means that none was chosen. With BroAlimAuto the supply pins are shown
            // on gate 0 and hidden on the others.
            if (porte != -1 && Sym0->HasPorte()) {
                Sym0->ChangerPorte(porte);
                if (Option.Sym.BroAlimAuto)
                    Sym0->Divers.AfficherAlim = porte == 0;
            }
        }
        // The ghost goes before the copy is drawn: the placed copy's image
        // then stands in for the prototype until the next move.
        if (!Placement)
            EffacerFantome();
        auto* copie = static_cast<TSymbole*>(Sym0->Dupliquer());
        Sch().ListS.Add(copie);
        // No ghost is on the screen now, so the next move, turn or mirror must not erase one.
        Placement = true;
        LFil.Clear();
        if (Sch().ListF.ChercherFilSousSymbole(*copie, LFil))
            Sch().ListF.CouperFilSousSymbole(*copie);
        LFil.Clear();
        Rafraichir();
        RafraichirPalette(m_sch.get());
        if (Option.Sym.ModifierNow)
            ModifierSymbole(*copie, 1);
        return;
    }
    // The ghost is removed before the turn, while the prototype still has the shape it was drawn
    // with, then shown again. The turn is by 90 degrees about the grid point under the mouse.
    if (shift == ssDroit) {
        if (!Placement)
            EffacerFantome();
        Placement = false;
        Sym0->Tourner(Grille(x, y, 0), 90);
        Sym0->PlacerChampSousChamp1(false);
        MontrerSymbole(*this, *Sym0);
        RafraichirPalette(m_sch.get());
    }
}

// Mirrors the prototype while the placement tool holds one, otherwise the symbol found at the
// point. Only the second case changes the document, so only it marks the file.
void TChild::MiroirSymbole(bool surX, TPoint p)
{
    if (Valide() && Modes.Mode == 5 && Sym0) {
        if (!Placement)
            EffacerFantome();
        Placement = false;
        Sym0->Miroir(Sym0->Origine, surX);
        MontrerSymbole(*this, *Sym0);
        return;
    }
    int32_t champ = -1;
    TSymbole* s = ChercherSymbole(p, GrilleToScreen(p), false, champ);
    if (!s) {
        ::Buzzer("il n'y a pas de symbole ici");
        return;
    }
    s->Miroir(s->Origine, surX);
    FichierSale();
    Rafraichir();
}

// Takes over a symbol as the new prototype. Everything is done on a private copy, so the caller's
// symbol stays as it was, and the steps that may throw come before the tool changes. A negative
// taille shrinks, a positive one enlarges, 0 keeps the size.
void TChild::FermetureDlg100(const TSymbole& s, int taille)
{
    auto sym = std::make_unique<TSymbole>();
    s.DupliquerDans(*sym);
    try {
        if (taille < 0)
            sym->Agrandir(false);
        else if (taille > 0)
            sym->Agrandir(true);
        TPoint o = sym->Origine;
        ForcerPointAuPas(o, Accro);
        sym->Positionner(o);
    } catch (const std::exception& e) {
        // A symbol that cannot grow further is not handed over; the tool stays.
        ::Buzzer(e.what());
        return;
    }
    sym->Folio = Sch().Dive.FActif;
    // The tool is switched before the prototype and its flags are set, so nothing the switch
    // resets can undo them.
    BtnSB(-1, 5);
    Sym0 = std::move(sym);
    Valide() = true;
    First() = true;
    Placement = false;
}

void TChild::Btn_Taille(int tag)
{
    // Button 312 cycles the size 1, 2, 3, 1. Buttons 301 to 311 stand for Btn[0] to Btn[10]: 305
    // takes Btn[4].
    if (tag == 312) {
        if (Option.TailleSymbole >= 1 && Option.TailleSymbole <= 3)
            Option.TailleSymbole = Option.TailleSymbole % 3 + 1;
        return;
    }
    if (tag < 301 || tag > 311)
        return;
    const TOptionBtn& b = Option.Btn[static_cast<size_t>(tag - 301)];
    const std::string chemin = OptionDossier.RepSym1 + b.Fichier + ".kmg";
    // Palette entries written on Windows hold "\" and another case.
    const std::string trouve = TrouverFichierSansCasse(chemin);
    if (trouve.empty()) {
        FichierExiste(chemin);
        return;
    }
    TSymbole s;
    try {
        s.LireFichier(trouve);
    } catch (const std::exception& e) {
        ::Buzzer(e.what());
        return;
    }
    BtnSB(-1, 0);
    FermetureDlg100(s, Option.TailleSymbole == 1 ? -1 : Option.TailleSymbole == 3 ? 1 : 0);
}

// Gives the smallest free number from 1 up: with R1, R2 and R4 in use, prefix R gives 3.
int32_t TChild::GetNewDesignator(const std::string& prefixe) const
{
    int32_t n = 1;
    while (Sch().ListS.NomExiste(prefixe + std::to_string(n)))
        ++n;
    return n;
}

// Finds the next name and, on request, a free gate. Symbols of the same value are taken name by
// name, and the first package with a gate left wins: if U1 uses gates 0 and 1 of four, the result
// is U1 with gate 2.
void TChild::ChercherNewNom(const TSymbole& s, int32_t& porte, std::string& nom, bool porteAuto)
{
    const std::string& prefixe = s.Divers.Designator;
    if (porteAuto && s.HasPorte()) {
        ListT1.Clear();
        Sch().ListS.CreerListeValeur(s.Champ[2].Text, ListT1);
        while (ListT1.Count() > 0) {
            const auto* premier = ListT1.Objet<TSymbole>(0);
            TListSym memeNom;
            Sch().ListS.CreerListeNom(premier->Champ[1].Text, memeNom);
            if (memeNom.Count() < s.NombrePorte())
                for (int32_t g = 0; g < s.NombrePorte(); ++g)
                    if (memeNom.PorteLibre(g)) {
                        nom = premier->Champ[1].Text;
                        porte = g;
                        ListT1.Clear();
                        return;
                    }
            // The whole package leaves the work list, so each name is examined once and the loop
            // comes to an end.
            ListT1.Enlever(memeNom);
        }
        // Each package of this value is full, or there is none: a new one starts at gate 0.
        nom = prefixe + std::to_string(GetNewDesignator(prefixe));
        porte = 0;
        return;
    }
    nom = prefixe + std::to_string(GetNewDesignator(prefixe));
    porte = -1;
}
