// The whole-layout dialogs of the Optimisation menu, opened on the window's
// document: track widths, drill holes, the layout operations, the object
// list and the table of all components.
#include "layout/editor/Child.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Dial107.h"
#include "layout/editor/Dial117.h"
#include "layout/editor/Dial123.h"
#include "layout/editor/Dial124.h"
#include "layout/editor/Dial132.h"
#include "layout/model/Composant.h"
#include "layout/model/RepriseTypon.h"
#include "layout/model/Typon.h"
#include "platform/BoiteMessage.h"
#include "platform/Erreurs.h"

void TChild::MenuLargeurPistes()
{
    TDlg132 d(*m_zoduv, this);
    ExecuterModification(d);
}

void TChild::MenuTrouPercage()
{
    TDlg123 d(*m_zoduv, this);
    ExecuterModification(d);
}

void TChild::MenuModifierTypon()
{
    // The operations free, merge and renumber objects an open tool may hold.
    if (RefuserOperation())
        return;
    const int tag = Modes.Tag, mode = Modes.Mode;
    TerminerMode(true);
    TDlg124 d(*m_zoduv, CV, this);
    const bool ok = Executer(d) == QDialog::Accepted;
    NettoyerSurbrillance();
    if (ok) {
        // Components put on the routing step stay so even if the operations fail.
        if (d.ComposantsDeplaces)
            FichierSale();
        ExecuterEnEntier(ptSegmentsChanges | ptComposantsEntiers | ptGuides | ptBordures | ptPlans | ptTextes
                             | ptOrigine,
                         [&] {
                             d.Appliquer([this](TObject* p) { m_reprise->Liberer(m_zoduv->LPlanM, p); });
                             // A face copied past a bound: the board is given back, the bound told.
                             if (std::string refus = m_zoduv->DepassementBorne(); !refus.empty())
                                 throw platform::ERangeError(std::move(refus));
                         });
        Rafraichir();
        if (mode != 0)
            BtnSB(tag, mode);
        FichierSale();
    } else if (d.ComposantsDeplaces) {
        // Putting components on the routing step is not undone by Cancel.
        Rafraichir();
        FichierSale();
    }
}

void TChild::MenuListeObjet()
{
    TDlg107 d(*m_zoduv, this);
    d.ExecuterDialogue = [this](QDialog& q) { return Executer(q); };
    d.RefuserSuppression = [this] { return RefuserOperation(); };
    // The window may repaint while the list is open: what is freed leaves
    // the highlights at once, a component with its pads.
    d.AvantSuppression = [this](TObject* o) {
        if (auto* c = dynamic_cast<TComposant*>(o))
            for (int i = 0; i < c->LPa.Count(); ++i)
                OublierObjet(c->LPa.Items(i));
        OublierObjet(o);
    };
    d.AfficherListe();
    Executer(d);
    if (!d.Supprime)
        return;
    NettoyerSurbrillance();
    Rafraichir();
    FichierSale();
    if (m_cadre)
        m_cadre->RafraichirPalette(m_zoduv.get());
}

void TChild::MenuEditerTousComposants()
{
    if (m_zoduv->LCom.Count() == 0) {
        platform::MessageInformation("Aucun composant à éditer");
        return;
    }
    TDlg117 d(*m_zoduv, this);
    const bool ok = Executer(d) == QDialog::Accepted;
    // A switch to the list page wrote the table into the components already.
    if (!ok && !d.EcritureFaite)
        return;
    Rafraichir();
    FichierSale();
    if (m_cadre)
        m_cadre->RafraichirPalette(m_zoduv.get());
}
