// The window's whole-schematic commands: find a symbol or a label, number
// the nets with labels, the object list and the all-symbols table.
#include "platform/BoiteMessage.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/uToolC.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial107.h"
#include "schematic/editor/Dial118.h"
#include "schematic/editor/Dial121.h"
#include "schematic/editor/Dial113.h"
#include "schematic/editor/Dial122.h"
#include "schematic/editor/dial133.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

#include <QCheckBox>

// Drops from the four highlight lists every entry the predicate accepts; the objects themselves
// are not touched here. Callers that destroy objects run it first, while the pointers can still be
// examined.
void TChild::RetirerDesBrilles(const std::function<bool(const TObject*)>& retirer)
{
    // Each list is walked from its end because a deletion shifts the later entries down: going
    // forward, deleting entry 2 would let the old entry 3 go untested.
    for (TListObjet* l : {&LSymBrille, &LFilBrille, &LJonBrille, &LLabBrille})
        for (int i = l->Count() - 1; i >= 0; --i)
            if (retirer(l->Items(i)))
                l->Delete(i);
}

void TChild::Btn_Chercher()
{
    if (m_sch->ListS.Count() == 0) {
        platform::MessageAvertissement("Aucun symbole sur ce schéma.");
        return;
    }
    m_sch->ListS.TrierSelonOrdre(1);
    TDlg121DR dlg(this, *m_sch);
    // Each box offers to clear earlier highlights, so it is enabled only when there are some. The
    // enabled state is tested again after the dialog, as a disabled box can still be checked.
    dlg.CBSym->setEnabled(LSymBrille.Count() > 0);
    dlg.CBLab->setEnabled(LFilBrille.Count() > 0 || LJonBrille.Count() > 0 || LLabBrille.Count() > 0);
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    if (TSymbole* s = dlg.S) {
        if (dlg.CBSym->isEnabled() && dlg.CBSym->isChecked())
            LSymBrille.Clear();
        // The sheet changes before the view is centred, so that the centring applies to the sheet
        // that holds the symbol.
        if (s->Folio != m_sch->Dive.FActif)
            ChangerFolio(s->Folio);
        ZoomerSurCentre(s->Origine);
        LSymBrille.Add(s);
    } else if (TLabele* l = dlg.L) {
        if (dlg.CBLab->isEnabled() && dlg.CBLab->isChecked()) {
            LFilBrille.Clear();
            LJonBrille.Clear();
            LLabBrille.Clear();
        }
        if (l->Folio != m_sch->Dive.FActif)
            ChangerFolio(l->Folio);
        ZoomerSurCentre(l->GetPosition());
        // Every label with the same text is highlighted, not just the chosen one: picking one of
        // three labels "CLK" lights up all three.
        TListObjet memes;
        m_sch->ListLa.LabelExiste(l->Text, memes);
        LLabBrille.Ajouter(memes);
        memes.Clear();
        // The net search starts from the label's position, so it adds nothing when no wire is
        // found there.
        if (dlg.CB10->isChecked())
            ChercherReseau(l->GetPosition());
    }
    Rafraichir();
}

void TChild::MenuNumeroterSymbole()
{
    CommandeParDialogue<TDlg113>([this](TDlg113&) {
        // The palette's lines show the names.
        RafraichirPalette(m_sch.get());
        Rafraichir();
        FichierSale();
    });
}

void TChild::MenuModifierSchema()
{
    CommandeParDialogue<TDlg122>([this](TDlg122& dlg) {
        // The dialog's own flag, not the window's method of the same name, tells whether anything
        // was changed; without it the view stays as it was.
        if (!dlg.FichierSale)
            return;
        FichierSale();
        Btn_VueEntier();
    });
}

void TChild::MenuNumeroterLabel()
{
    CommandeParDialogue<TDlg133>(
        [this](TDlg133& dlg) {
            // The highlights go before the labels do, since the predicate reads each label's
            // sheet. An entry that is not a label fails the cast and stays highlighted.
            dlg.EffacerLabels = [this](const TSetFolio& set) {
                RetirerDesBrilles([&set](const TObject* o) {
                    const auto* l = dynamic_cast<const TLabele*>(o);
                    return l && set.Contient(l->Folio);
                });
                m_sch->ListLa.EffacerFolio(set);
            };
        },
        [this](TDlg133&) {
            Rafraichir();
            FichierSale();
        });
}

void TChild::MenuListeC()
{
    if (!TerminerPourCommande())
        return;
    TDlg107 dlg(this, *m_sch, m_sch->FileName);
    // Compared by address, so only the very object being deleted loses its highlight, not others
    // with the same content.
    dlg.AvantSuppression = [this](TObject* objet) {
        RetirerDesBrilles([objet](const TObject* o) { return o == objet; });
    };
    (void)ExecuterDlg(dlg);
    // Deletions act on the document at once: the list has no Cancel.
    if (dlg.Supprime) {
        Rafraichir();
        FichierSale();
        RafraichirPalette(m_sch.get());
    }
}

void TChild::MenuEditerSymbole()
{
    if (m_sch->ListS.Count() == 0) {
        platform::MessageInformation("Aucun symbole à éditer");
        return;
    }
    TDlg118 dlg(this, *m_sch);
    const bool ok = ExecuterDlg(dlg) == QDialog::Accepted;
    // The table reaches the symbols also before OK (the "Liste" tab, a new
    // sheet selection): those changes stay, so they must be saved.
    if (ok || dlg.EcritureFaite) {
        Rafraichir();
        FichierSale();
        RafraichirPalette(m_sch.get());
    }
}
