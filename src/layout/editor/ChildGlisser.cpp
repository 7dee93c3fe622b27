// Components that reach a layout window from outside its tools: the footprint
// browser's OK, and a footprint or palette entry dragged into the drawing area.
#include <QMimeData>

#include "editing/Glisser.h"

#include "editing/TamponDessin.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Option.h"
#include "layout/editor/ToolC.h"
#include "layout/model/Pastille.h"
#include "layout/model/Composant.h"

void TChild::Btn_NewCo()
{
    m_glisserAccepte = true;
    if (!Dlg100)
        return;
    Dlg100->PlacerSurOK = true;
    Dlg100->PrefixeCaption = "Placer un composant: ";
    Dlg100->show();
    Dlg100->raise();
}

void TChild::FermetureDlg100()
{
    if (Dlg100 && Dlg100->Charge())
        EntrerPlacement(Dlg100->Composant(), 300);
}

const TComposant* TChild::ModeleGlisse(int source) const
{
    if (source == sgNavigateur)
        return Dlg100 && Dlg100->Charge() ? &Dlg100->Composant() : nullptr;
    // Only the palette of this very document may drop a copy here.
    if (source == sgPalette && ToolC && ToolC->EstPourTypon(m_zoduv.get()))
        return ToolC->ComposantSelectionne();
    return nullptr;
}

bool TChild::SBDragOver(int source, int32_t x, int32_t y)
{
    const TComposant* modele = ModeleGlisse(source);
    if (!modele)
        return false;
    if (m_glisserAccepte) {
        // The tool at work ends first, as for a change of tool; one that
        // holds on to what it carries keeps the drag out.
        if (Modes.OperationOuverte && !TerminerMode(true))
            return false;
        ComposantMem->ClearFreeObjet(true);
        modele->DupliquerDans(*ComposantMem);
        m_glisserAccepte = false;
        Modes.OperationOuverte = true;
        Modes.Premier = true;
        m_justePlace = false;
    }
    MouseMovePlacerCo(0, x, y);
    return true;
}

void TChild::SBDragDrop(int32_t x, int32_t y)
{
    if (m_glisserAccepte)
        return;
    TComposant& c = *ComposantMem;
    const TPoint p = Grille(x, y);
    PointPrecedent = p;
    c.Positionner(p);
    SB->EffacerFantome();
    if (!PeutAjouter({.Composants = 1, .Caracteres = c.CaracteresTextes()})) {
        // Refused as a juxtaposition is: the dragged component is not laid.
    } else if (Option.juxtaposition && m_zoduv->LCom.JuxtaComposant(c)) {
        Buzzer("Juxtaposition du composant");
    } else {
        c.Champ(1).Text = GetNewDesignator(c.Divers.Designator);
        SB->Dessiner([this](platform::TCanvas&) { DessinerComposant(*ComposantMem, mdNormal, 2, true); });
        m_zoduv->LCom.AddNew(c.Dupliquer());
        c.ClearFreeObjet(true);
        if (m_cadre)
            m_cadre->RafraichirPalette(m_zoduv.get());
        FichierSale();
    }
    m_glisserAccepte = true;
    Modes.OperationOuverte = false;
    Modes.Premier = true;
}

void TChild::DragDropNonAcheve()
{
    if (m_glisserAccepte)
        return;
    if (Modes.OperationOuverte)
        SB->EffacerFantome();
    Modes.OperationOuverte = false;
    Modes.Premier = true;
    m_glisserAccepte = true;
}

bool TChild::EvenementGlisser(QEvent* e)
{
    return ::EvenementGlisser(
        e, MimeComposant,
        [this](const QByteArray& source, QPoint p) {
            const int s = source == "Dlg100" ? sgNavigateur : source == "ToolC" ? sgPalette : 0;
            return s && SBDragOver(s, p.x(), p.y());
        },
        [this](QPoint p) { Proteger([&] { SBDragDrop(p.x(), p.y()); }); }, [this] { DragDropNonAcheve(); });
}

void TChild::AjouterBrillePastille(TComposant& c)
{
    AjouterBrillePastille(c.LPa);
}
