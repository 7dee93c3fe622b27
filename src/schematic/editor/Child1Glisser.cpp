// Symbols that reach a schematic window from outside its tools: the library
// browser's OK, a symbol file or a palette entry dragged into the drawing
// area; and what the palette asks of the window (modify, delete).
#include <QDialog>
#include <QPushButton>

#include "editing/BorneDocument.h"
#include "editing/TamponDessin.h"
#include "layout/model/UnitesPV.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial100.h"
#include "schematic/editor/Dial109.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/uToolC.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

void TChild::Btn_NewSy()
{
    BtnSB(-1, 0);
    FirstDragDrop = true;
    if (!Dlg100)
        return;
    Dlg100->ModePlacerSymbole = true;
    Dlg100->show();
    Dlg100->raise();
}

bool TChild::PorteAutoDemandee() const
{
    return Dlg100 ? Dlg100->UseNumPorteAuto : true;
}

bool TChild::SBDragOver(const std::string& source, int32_t x, int32_t y)
{
    if (FirstDragDrop) {
        const TSymbole* modele = nullptr;
        int taille = 0;
        if (source == "Dlg100" && Dlg100 && Dlg100->BtnOK->isEnabled()) {
            modele = &Dlg100->S();
            taille = Dlg100->Taille();
        } else if (source == "ToolC" && ToolC && ToolC->SchOK(m_sch.get())) {
            // Only the palette of this very document drops a copy here.
            modele = ToolC->SymboleActif();
        }
        if (!modele)
            return false;
        // The tool at work ends first, as for a change of tool; one that
        // holds on to what it carries keeps the drag out.
        if (Valide() && !TerminerMode(true))
            return false;
        auto sym = std::make_unique<TSymbole>();
        modele->DupliquerDans(*sym);
        try {
            if (taille != 0)
                sym->Agrandir(taille > 0);
        } catch (const std::exception& e) {
            ::Buzzer(e.what());
            return false;
        }
        Sym0 = std::move(sym);
        FirstDragDrop = false;
        Valide() = true;
        First() = true;
        Placement = false;
    }
    if (!Sym0)
        return false;
    MouseMoveNewSy(0, x, y);
    return true;
}

void TChild::SBDragDrop(int32_t x, int32_t y)
{
    if (FirstDragDrop || !Sym0)
        return;
    TSymbole& s = *Sym0;
    Nw = Grille(x, y, 0);
    s.Positionner(Nw);
    EffacerFantome();
    if (Option.Sym.Juxta && Sch().ListS.JuxtaSymbole(s)) {
        ::Buzzer("Juxtaposition du symbole");
    } else if (AjoutAdmis(Sch().DepassementBorne({.Symboles = 1, .Caracteres = s.NombreCaracteresTextes()}))) {
        s.Folio = Sch().Dive.FActif;
        // A power symbol names its net; a symbol without a prefix keeps its
        // name, as the placement tool does.
        if (!s.IsAlim() && !s.Divers.Designator.empty()) {
            int32_t porte = -1;
            std::string nom;
            ChercherNewNom(s, porte, nom, PorteAutoDemandee());
            s.Champ[1].Text = nom;
            if (porte != -1 && s.HasPorte()) {
                s.ChangerPorte(porte);
                if (Option.Sym.BroAlimAuto)
                    s.Divers.AfficherAlim = porte == 0;
            }
        }
        auto* copie = static_cast<TSymbole*>(s.Dupliquer());
        Sch().ListS.Add(copie);
        LFil.Clear();
        if (Sch().ListF.ChercherFilSousSymbole(*copie, LFil))
            Sch().ListF.CouperFilSousSymbole(*copie);
        LFil.Clear();
        Sym0.reset();
        Rafraichir();
        FichierSale();
        RafraichirPalette(m_sch.get());
    }
    FirstDragDrop = true;
    Valide() = false;
}

void TChild::DragDropNonAcheve()
{
    if (FirstDragDrop)
        return;
    if (Valide() && !Placement)
        EffacerFantome();
    Valide() = false;
    FirstDragDrop = true;
}

void TChild::ModifierSymbole(TSymbole& s, int champ)
{
    TDlg109 dlg(s, this);
    dlg.ChampActif = champ;
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    Rafraichir();
    FichierSale();
    RafraichirPalette(m_sch.get());
}

void TChild::SupprimerSymbole(TSymbole& s)
{
    TUndo sel;
    sel.ListS.Add(&s);
    SupprimerDansUndo(sel);
}
