// The autorouter commands of the layout window: the routing parameters, one
// routing run, a series of trials saved as files of their own, removing the
// routing and deleting the trial files.
#include <QDialog>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "editing/Sablier.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Texte.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/UnitesPV.h"
#include "layout/output/EssaisRoutage.h"
#include "layout/output/Routage.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial115.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "primitives/ShFileOp.h"

using platform::BoiteMessage;
using platform::BoutonsMessage;
using platform::IconeMessage;
using platform::ReponseMessage;

namespace {

// A run removes the tracks (and the straps and vias when the user says so),
// lays new ones and marks the connections it routed.
constexpr uint32_t PartiesRoutage = ptSegments | ptComposants | ptGuides;

// The settings of the program's routing dialog; the usual ones without it.
TParamRoutage ParametresRoutage() { return Dlg114 ? Dlg114->Parametres() : TParamRoutage{}; }

// A rate with one decimal at most.
std::string TexteTaux(double taux) { return RealToStr(1, taux); }

bool FichierEssaiPV5(const std::filesystem::path& p)
{
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".pv5" && p.filename().string().find("[Essai") != std::string::npos;
}

} // namespace

void TChild::OuvrirEssai(const std::string& chemin)
{
    if (OuvrirFenetreEssai) OuvrirFenetreEssai(chemin);
    else if (TMDI* mdi = TMDI::Instance()) mdi->OuvrirDocument(chemin, gcOuvrir, false, true);
}

void TChild::MenuParamRoutage()
{
    if (!Dlg114) return;
    const std::vector<TObject*> avant(m_zoduv->LGui.Elements());
    Dlg114->Zoduv = m_zoduv.get();
    const int r = Executer(*Dlg114);
    // The dialog outlives the window: it must not keep its document.
    Dlg114->Zoduv = nullptr;
    if (r == QDialog::Accepted && m_zoduv->LGui.Elements() != avant) FichierSale();
}

bool TChild::ConfirmerSuppressionPistes(TRetraitRoutage& retrait)
{
    retrait = {};
    if (m_zoduv->LSeg.Count() == 0) return true;
    if (BoiteMessage().Afficher("",
                                std::string("Il y a déjà des pistes.") + "\n\n"
                                    + "Cliquer sur OK pour supprimer les pistes existantes et continuer." + "\n"
                                    + "Sinon Annuler",
                                IconeMessage::Avertissement, BoutonsMessage::OkAnnuler)
        != ReponseMessage::Ok)
        return false;
    retrait.Pistes = true;
    retrait.Speciaux = DemanderSpeciaux();
    return true;
}

void TChild::MenuAnnulerRoutage(bool demander)
{
    if (RefuserOperation()) return;
    TRetraitRoutage fait;
    if (ExecuterOuRendre(PartiesRoutage, [&] { return AnnulerRoutage(demander, fait); })) OublierAncienRoutage(fait);
}

bool TChild::AnnulerRoutage(bool demander, TRetraitRoutage& fait)
{
    if (demander
        && !platform::QuestionOuiNon(std::string("Toutes les pistes vont être supprimées.") + "\n\n" + "Poursuivre  ?"))
        return false;
    fait = {true, DemanderSpeciaux()};
    RetirerRoutage(fait.Speciaux);
    return true;
}

void TChild::OublierAncienRoutage(const TRetraitRoutage& fait)
{
    if (fait.Pistes) Undo.Retirer([&fait](TUndo& u) { return u.RetirerPistes(fait.Speciaux); });
}

bool TChild::DemanderSpeciaux()
{
    for (int i = 0; i < m_zoduv->LCom.Count(); ++i)
        if (TComposant* c = m_zoduv->LCom.GetComposant(i); c && (c->IsStrap() || c->IsTraverse()))
            return platform::QuestionOuiNon("Supprimer les straps et les traversées éxistants ?");
    return false;
}

void TChild::RetirerRoutage(bool speciaux)
{
    TTypon& d = *m_zoduv;
    if (speciaux) {
        std::vector<TComposant*> retires;
        for (int i = 0; i < d.LCom.Count(); ++i)
            if (TComposant* c = d.LCom.GetComposant(i); c && (c->IsStrap() || c->IsTraverse())) retires.push_back(c);
        for (TComposant* c : retires) d.LCom.Remove(c);
        NettoyerSurbrillance();
        for (TComposant* c : retires) {
            if (m_reprise) m_reprise->LibererComposant(c);
            else delete c;
        }
        if (m_cadre) m_cadre->RafraichirPalette(&d);
    }
    BrilleSegmentOn = false;
    BrilleSegment.Clear();
    const std::vector<TObject*> segments(d.LSeg.Elements());
    d.LSeg.Clear();
    for (TObject* s : segments) d.LSeg.LibererObjet(s);
    for (int i = 0; i < d.LGui.Count(); ++i)
        if (TGuide* g = d.LGui.GetGuide(i)) {
            g->StateR = 0;
            g->Visible = true;
        }
    Rafraichir();
    FichierSale();
}

void TChild::MenuRouterUnEssai()
{
    // A run the board would refuse is refused before the existing tracks go:
    // the refusal leaves the board as it was.
    if (RefuserOperation() || !VerifierRoutage(*m_zoduv, ParametresRoutage())) return;
    TRetraitRoutage fait;
    if (ExecuterOuRendre(PartiesRoutage, [&] { return RouterUnEssai(fait); })) OublierAncienRoutage(fait);
}

bool TChild::RouterUnEssai(TRetraitRoutage& fait)
{
    TRetraitRoutage retrait;
    if (!ConfirmerSuppressionPistes(retrait)) return false;
    if (retrait.Pistes) RetirerRoutage(retrait.Speciaux);
    TResultatRoutage r;
    bool ok;
    {
        TSablier sablier;
        IJournal& j = Journal();
        j.EffacerTout();
        j.SetEnTete("PLAVIREX", "Routage automatique");
        ok = LancerRoutage(*m_zoduv, ParametresRoutage(), r, true);
        j.StopTime();
        j.Afficher();
        j.AfficherFin();
    }
    // The run told why it stopped; the tracks it replaced come back.
    if (!ok) return false;
    // Tracks and vias past one of the board's bounds would make a board that
    // no save writes: the run is refused and the board given back.
    if (!m_zoduv->PeutAjouter({})) return false;
    Rafraichir();
    std::string texte = std::string("Essai terminé avec succès.") + "\n\n" + "Connexions:" + "\n" + " - Total: "
                        + platform::IntToStr(r.Total) + "\n" + " - A router" + ": " + platform::IntToStr(r.ARouter)
                        + "\n" + " - Routée(s)" + ": " + platform::IntToStr(r.Routees) + "\n" + " - Non routée(s)"
                        + ": " + platform::IntToStr(r.NonRoutees) + "\n\n" + "Taux de reussite :"
                        + TexteTaux(TauxReussite(r.NonRoutees, r.ARouter)) + "%";
    if (r.NbPasses == 2) texte += std::string("\n\n") + TextePassesRoutage(r);
    if (r.Ignores != 0)
        texte += std::string("\n\n") + "ATTENTION" + ": " + "\n"
                 + "Nombre de composants non routés car non au pas de routage" + ": " + platform::IntToStr(r.Ignores);
    platform::MessageInformation(texte);
    FichierSale();
    fait = {true, retrait.Speciaux};
    return true;
}

void TChild::MenuEssaisMultiples()
{
    if (RefuserOperation() || !VerifierRoutage(*m_zoduv, ParametresRoutage())) return;
    // Each trial's save tidies the tracks, borders and connections, and puts
    // the vias at the end of the component list.
    TRetraitRoutage fait;
    if (ExecuterOuRendre(ptSegmentsChanges | ptComposantsChanges | ptGuides | ptBordures,
                         [&] { return EssaisMultiples(fait); }))
        OublierAncienRoutage(fait);
}

bool TChild::EssaisMultiples(TRetraitRoutage& fait)
{
    // Every question comes before anything is removed: a cancel leaves the
    // board as it was, and a save-as of an untitled board saves it whole.
    TRetraitRoutage retrait;
    if (!ConfirmerSuppressionPistes(retrait)) return true;
    // The trial files are named after the document: it needs a name first.
    if (SansTitre() && !MenuFichierSauverSous()) return true;
    TDlg115 dlg(this);
    if (Executer(dlg) != QDialog::Accepted) return true;
    const TOptionsEssais options = dlg.Options();
    const bool nouvelleFenetre = dlg.NouvelleFenetre();
    TSiteEssais site;
    // The original and the trials are copies of the document: private as it is.
    site.Sauver = [this, document = m_zoduv->NomFichier](std::string& raison) {
        return SauverFichier(document, false, &raison);
    };
    site.RetirerRoutage = [this, retrait] {
        if (retrait.Pistes) RetirerRoutage(retrait.Speciaux);
    };
    site.ApresEssai = [this, nouvelleFenetre](const std::string& fichier) {
        if (nouvelleFenetre) OuvrirEssai(fichier);
        else Rafraichir();
    };
    // The trials' windows, and the best trial's, open under the series' journal.
    const TJournalSerie serie;
    const TBilanEssais bilan = LancerEssais(*m_zoduv, ParametresRoutage(), options, site);
    // Without the copy of the board as it was the series did not start; the
    // save told why.
    if (bilan.Fin == TBilanEssais::Aucune || (bilan.Fin == TBilanEssais::Sauvegarde && bilan.Realises == 0))
        return false;
    // A series that beat 0 % nowhere has nothing better than the document
    // itself to offer, which is open here already.
    if (options.Limite && bilan.Meilleur > 0) {
        const std::string taux = platform::IntToStr(platform::Round(bilan.MeilleurTaux)) + "%";
        if (platform::QuestionOuiNon(std::string("Opération terminée.") + "\n" + "Voulez vous ouvrir le meilleur essai ?"
                                     + "\n" + "(" + bilan.MeilleurFichier + ")" + "\n" + "(" + taux + ")")) {
            OuvrirEssai(bilan.MeilleurFichier);
            Journal().LigneVide();
            Journal().Texte("Ouverture du fichier:");
            Journal().Texte(bilan.MeilleurFichier);
        }
    }
    Journal().Afficher();
    Progression().Hide();
    // A series that ended on a failed run, or on a trial that could not be
    // written, leaves no result on the board: it gets back what it held, the
    // trials made before being in their files.
    if (bilan.Fin == TBilanEssais::Erreur || bilan.Fin == TBilanEssais::Sauvegarde) return false;
    Rafraichir();
    FichierSale();
    fait = {retrait.Pistes || bilan.Realises > 0, retrait.Speciaux};
    return true;
}

void TChild::MenuEffacerEssais()
{
    const std::string dossier = SansTitre() ? OptionDossier.PV_RepTyp : ExtractFilePath(m_zoduv->NomFichier);
    if (!platform::QuestionOuiNon(std::string("Effacer les fichiers créés lors des essais précédents ?") + "\n\n"
                                  + "Dossier de recherche:" + "\n" + dossier))
        return;
    TShFileOP op(this);
    op.Operation = shDelete;
    std::vector<std::string> fichiers;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dossier.empty() ? "." : dossier, ec), fin; !ec && it != fin;
         it.increment(ec))
        if (it->is_regular_file(ec) && FichierEssaiPV5(it->path())) fichiers.push_back(it->path().string());
    if (fichiers.empty()) {
        platform::MessageInformation("Aucun fichier à effacer.");
        return;
    }
    std::sort(fichiers.begin(), fichiers.end());
    for (const std::string& f : fichiers) op.FilesList().Add(f);
    op.Execute();
}
