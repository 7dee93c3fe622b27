// The sheet commands of the window: new, insert, rename, sort, clear, delete
// and duplicate, and the one routine that keeps what the window holds by
// sheet index in step with the document.
#include <QLabel>

#include "editing/BorneDocument.h"
#include "platform/BoiteMessage.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/uToolC.h"
#include "schematic/editor/Dial101.h"
#include "schematic/editor/Dial112.h"
#include "schematic/editor/Dial115.h"
#include "schematic/editor/Dial123.h"
#include "schematic/editor/Dial126.h"
#include "schematic/editor/Dial127.h"
#include "schematic/editor/dial124.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"

namespace {

// The public texts of the sheets of the set, one per line after a line break.
std::string LignesFolios(const TSchema& sch, const TSetFolio& set)
{
    std::string r;
    for (int32_t i = 0; i < sch.ListFo.Count(); ++i)
        if (set.Contient(i))
            r += "\n" + sch.ListFo.Folio(i)->TextePublic();
    return r;
}

std::vector<int32_t> Identite(int32_t n)
{
    std::vector<int32_t> r(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        r[static_cast<size_t>(i)] = i;
    return r;
}

} // namespace

void TChild::FoliosRenumerotes(const std::vector<int32_t>& nouvelIndice, int32_t montrer)
{
    auto nouveau = [&nouvelIndice](int32_t ancien) {
        return ancien >= 0 && static_cast<size_t>(ancien) < nouvelIndice.size()
                   ? nouvelIndice[static_cast<size_t>(ancien)]
                   : -1;
    };
    // The highlights name objects of sheets that moved or went.
    ViderBrille();
    // The findings follow their sheet; those of a deleted sheet go with it.
    for (int i = ListVRE.Count() - 1; i >= 0; --i) {
        auto* v = ListVRE.Objet<TVRE>(i);
        if (!v)
            continue;
        if (const int32_t n = nouveau(v->Folio); n >= 0)
            v->Folio = n;
        else
            ListVRE.FreeDelete(i);
    }
    // The kept deletions follow their sheet too, so an undo gives an object
    // back onto the sheet it was taken from; what lay on a deleted sheet has
    // nowhere to go back to and is freed now.
    for (int i = 1; i <= TAnneauAnnulation<TUndo>::Taille; ++i)
        Undo.Record(i).ChangerDeFolios(nouvelIndice);
    // The palette lists the symbols by sheet.
    RafraichirPalette(m_sch.get());
    // The sheet left keeps its view only when it still exists.
    const int32_t visible = nouveau(m_sch->Dive.FActif);
    m_sch->Dive.FActif = visible >= 0 ? visible : 0;
    if (visible >= 0 && visible != montrer)
        MemoriserVueAct();
    AfficherFolio(m_sch->FolioValide(montrer) ? montrer : 0);
}

void TChild::FoliosVides(const TSetFolio& set)
{
    RetirerDesBrilles([&set](const TObject* o) {
        const auto* a = dynamic_cast<const TAvecFolio*>(o);
        return a && set.Contient(a->Folio);
    });
    for (int32_t i = 0; i < m_sch->ListFo.Count(); ++i)
        if (set.Contient(i))
            EffacerVRE(i);
}

void TChild::MenuNouveauFolio()
{
    if (!TerminerPourCommande() || !m_sch->AjouterFolioValide())
        return;
    TDlg112 dlg(this, *m_sch);
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    MemoriserVueAct();
    AfficherFolio(dlg.Folio);
    FichierSale();
}

void TChild::MenuInsererFolio()
{
    if (!TerminerPourCommande() || !m_sch->AjouterFolioValide())
        return;
    const int32_t n = m_sch->ListFo.Count();
    TDlg126 dlg(this, *m_sch);
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    std::vector<int32_t> map = Identite(n);
    for (int32_t k = dlg.FolioInsere; k < n; ++k)
        map[static_cast<size_t>(k)] = k + 1;
    FoliosRenumerotes(map, dlg.FolioInsere);
    FichierSale();
}

void TChild::MenuChangerNomFolio()
{
    if (!TerminerPourCommande())
        return;
    TDlg101 dlg(this, m_sch->ListFo);
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    if (m_cadre)
        m_cadre->InitBtnListeFolio(m_sch.get());
    Rafraichir();
    FichierSale();
}

void TChild::MenuClasserFolio()
{
    CommandeParDialogue<TDlg127>([this](TDlg127& dlg) {
        // The visible index stays: it now shows the sheet sorted into that place.
        FoliosRenumerotes(dlg.NouvelIndice, m_sch->Dive.FActif);
        FichierSale();
    });
}

void TChild::MenuEffacerFolio()
{
    CommandeParDialogue<TDlg115>(
        [](TDlg115& dlg) { dlg.setWindowTitle(QStringLiteral("Effacer une feuille")); },
        [this](TDlg115& dlg) {
            if (!platform::QuestionOuiNon("Tous les objets des feuilles: " + LignesFolios(*m_sch, dlg.SetFolio) +
                                          "\nvont être éffacés.\n\nPoursuivre  ?"))
                return;
            FoliosVides(dlg.SetFolio);
            for (int32_t i = 0; i < m_sch->ListFo.Count(); ++i)
                if (dlg.SetFolio.Contient(i))
                    m_sch->EffacerUnFolio(i);
            RafraichirPalette(m_sch.get());
            Rafraichir();
            FichierSale();
        });
}

void TChild::MenuSupprimerFolio()
{
    CommandeParDialogue<TDlg115>(
        [](TDlg115& dlg) {
            dlg.setWindowTitle(QStringLiteral("Supprimer une feuille"));
            dlg.AutoriserSelectionTous = false;
        },
        [this](TDlg115& dlg) {
            if (!platform::QuestionOuiNon("Toutes les feuilles suivantes: \n" + LignesFolios(*m_sch, dlg.SetFolio) +
                                          "\n\nvont être supprimées.\n\nPoursuivre  ?"))
                return;
            const int32_t n = m_sch->ListFo.Count();
            FoliosVides(dlg.SetFolio);
            std::vector<int32_t> map = Identite(n);
            int32_t supprimees = 0;
            for (int32_t i = 0; i < n; ++i) {
                if (dlg.SetFolio.Contient(i)) {
                    m_sch->SupprimerUnFolio(i - supprimees);
                    map[static_cast<size_t>(i)] = -1;
                    ++supprimees;
                } else {
                    map[static_cast<size_t>(i)] = i - supprimees;
                }
            }
            FoliosRenumerotes(map, 0);
            FichierSale();
        });
}

void TChild::MenuDupliquerFolio()
{
    CommandeParDialogue<TDlg115>(
        [](TDlg115& dlg) {
            dlg.setWindowTitle(QStringLiteral("Dupliquer cette feuille sur: "));
            dlg.Label1->setText(QStringLiteral("Feuille(s) cible(s): "));
        },
        [this](TDlg115& dlg) {
            TSetFolio set = dlg.SetFolio;
            const int32_t source = m_sch->Dive.FActif;
            if (set.Contient(source)) {
                set.Exclure(source);
                platform::MessageInformation("Une feuille ne peut être dupliquée sur elle même.\nLa feuille " +
                                             m_sch->FolioActif()->TextePublic() + " est retirée de la sélection.");
            }
            if (!AjoutAdmis(m_sch->DepassementBorne(m_sch->AjoutDupliquerTout(source, set))))
                return;
            TSetFolio pleines;
            for (int32_t i = 0; i < m_sch->ListFo.Count(); ++i)
                if (set.Contient(i) && !m_sch->FolioVide(i))
                    pleines.Inclure(i);
            if (!pleines.Vide()
                && !platform::QuestionOuiNon("Certaines feuilles cibles ( " + TexteSetFolio(pleines) +
                                                 " )\nne sont pas vides.\n\nPoursuivre  ?",
                                             platform::IconeMessage::Avertissement))
                return;
            if (set.Vide())
                return;
            m_sch->DupliquerTout(source, set);
            Rafraichir();
            FichierSale();
        });
}

void TChild::MenuCartoucheEditer()
{
    TFolio* f = m_sch->FolioActif();
    if (!f || !TerminerPourCommande())
        return;
    TDlg123 dlg(this, f->LCartoucheTex);
    if (ExecuterDlg(dlg) != QDialog::Accepted)
        return;
    Rafraichir();
    FichierSale();
}

void TChild::MenuCadreRepere()
{
    TFolio* f = m_sch->FolioActif();
    if (!f || !TerminerPourCommande())
        return;
    if (!f->Perso) {
        platform::MessageAvertissement("Pour modifier le cadre repère,\nil faut utiliser un modèle personnalisé.\n\n"
                                       "(Menu Fichier-Mise en page / Onglet Modèle)");
        return;
    }
    TDlg124 dlg(this, *m_sch, *f);
    const bool ok = ExecuterDlg(dlg) == QDialog::Accepted;
    // A font or line changed by the dialog's buttons stays on the sheet even
    // when the dialog is cancelled: it must show now and count as a change.
    if (!ok && !dlg.Change)
        return;
    f->CalculerDimTravail();
    f->CalculerCadreRepere();
    Rafraichir();
    FichierSale();
}
