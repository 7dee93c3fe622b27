// The dialogs a layout window opens on one of its components: modification,
// placement and position, and the lone pad of command 305.
#include <QCheckBox>
#include <memory>
#include <set>

#include "editing/TamponDessin.h"
#include "foundation/MessageSink.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial101.h"
#include "layout/editor/Dial103.h"
#include "layout/editor/Dial106.h"
#include "layout/editor/Dial126.h"
#include "layout/editor/Dial128.h"
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Guide.h"
#include "layout/model/ListeGuide.h"
#include "platform/BoiteMessage.h"

// Opens the dialogs that edit or create components and brings the document, the highlights and the
// display into line with their result. ModifierComposant picks its dialog from the mouse button,
// then repairs whatever pointed at replaced pads or moved connections. Btn_Pastille loads a lone
// pad into ComposantMem and opens a placement in mode 6, while Btn_RC hands its component to
// EntrerPlacement.
void TChild::ModifierComposant(TComposant* c, TPastille* pastille, uint8_t shift, int champ)
{
    // A component that is no longer in the document's list is ignored, so a stale pointer opens no
    // dialog.
    if (!c || m_zoduv->LCom.IndexOf(c) < 0)
        return;
    // The test is an equality, not a mask: a left press combined with another shift bit matches
    // neither branch and leaves through the last else.
    if (shift == ssGauche) {
        // The pads a footprint replacement would free.
        std::set<const TObject*> anciens;
        for (int i = 0; i < c->LPa.Count(); ++i)
            anciens.insert(c->LPa.Items(i));
        TDlg103 dlg(this);
        dlg.Pastille = pastille ? pastille : c->LPa.Count() > 0 ? c->GetPastille(0) : nullptr;
        dlg.Composant = c;
        dlg.Zoduv = m_zoduv.get();
        dlg.ChampActif = champ;
        dlg.Executer = [this](QDialog& d) { return Executer(d); };
        if (Executer(dlg) != QDialog::Accepted)
            return;
        FichierSale();
        if (dlg.RirorerazChangee) {
            // Replaced pads leave the highlight list before anything walks it again. The addresses
            // in anciens are compared, not followed, and the loop runs backwards because Delete
            // shifts the later entries.
            for (int i = BrillePastille.Count() - 1; i >= 0; --i)
                if (anciens.count(BrillePastille.Items(i)))
                    BrillePastille.Delete(i);
            const int32_t n = m_zoduv->ActualiserGuide(CV.Face);
            NettoyerSurbrillance();
            Rafraichir();
            if (n > 0)
                platform::BoiteMessage().Afficher(
                    "", "Le changement d'riroreraz à provoqué la suppression de " + std::to_string(n) + " connexion(s).",
                    platform::IconeMessage::Avertissement, platform::BoutonsMessage::Ok);
        } else {
            if (dlg.CBMiroirCoche()) {
                // The connections follow the mirror about the component's reference point.
                TListObjet guides;
                m_zoduv->LGui.ChercherGuideSurComposant(*c, guides);
                // Each end is reflected as 2 * axe - X: with the axis at 1000, an end at 1200 goes
                // to 800. A2 moves for every connection found, A1 only when Entier is set, so the
                // far end of the others stays put.
                const int32_t axe = c->Origine.X;
                for (int i = 0; i < guides.Count(); ++i) {
                    const auto* d = guides.Objet<TDeleteG>(i);
                    d->Guide->A2.X = 2 * axe - d->Guide->A2.X;
                    if (d->Entier)
                        d->Guide->A1.X = 2 * axe - d->Guide->A1.X;
                }
                guides.FreeObjetPointe();
                c->Inverser();
            }
            if (dlg.PastilleModifiee || dlg.ComposantModifie || dlg.TyponModifie || dlg.CBMiroirCoche())
                Rafraichir();
        }
    } else if (shift == ssDroit) {
        TDlg128 dlg(this);
        dlg.Zoduv = m_zoduv.get();
        dlg.Composant = c;
        dlg.Repeindre = [this] {
            m_zoduv->ActualiserGuide(CV.Face);
            Rafraichir();
        };
        const bool ok = Executer(dlg) == QDialog::Accepted;
        // The dialog can move the component while it is open, so a cancel after a move still marks
        // the file as modified.
        if (ok || dlg.Deplace)
            FichierSale();
        if (ok)
            ActualiserConnexions();
    } else {
        return;
    }
    if (m_cadre)
        m_cadre->RafraichirPalette(m_zoduv.get());
}

void TChild::ActualiserConnexions()
{
    m_zoduv->ActualiserGuide(CV.Face);
    Rafraichir();
}

void TChild::Btn_Pastille()
{
    TDlg101 dlg(this);
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    BtnSB(305, 6);
    // BtnSB may leave another mode in force; the pad is then dropped and ComposantMem is not
    // touched.
    if (Modes.Mode != 6)
        return;
    ComposantMem->DefinirCommePastille(dlg.Pastille(), false, dlg.CB20->isChecked());
    Modes.OperationOuverte = true;
    Modes.Premier = true;
    m_justePlace = false;
}

void TChild::MenuGenererSelf()
{
    // The command gives up while an operation under way holds the document.
    if (RefuserOperation())
        return;
    TDlg126 dlg(this);
    dlg.Zoduv = m_zoduv.get();
    ExecuterModification(dlg);
}

void TChild::Btn_RC()
{
    TDlg106 dlg(this);
    if (Executer(dlg) != QDialog::Accepted) {
        TerminerMode(true);
        return;
    }
    EntrerPlacement(dlg.Composant(), 303);
}
