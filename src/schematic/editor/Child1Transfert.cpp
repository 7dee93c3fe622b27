// The window's "Transfert" commands: the electrical rules check with its
// markers and journal link, the transfer, Calay and SPICE netlists, and the
// hand-off to the layout program and to the simulator.
#include <filesystem>

#include "foundation/EditeurExterne.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "platform/BoiteMessage.h"
#include "platform/Canvas.h"
#include "platform/Erreurs.h"
#include "platform/Processus.h"
#include "platform/qt/CanalLocal.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial116.h"
#include "schematic/editor/Dial132.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/NetlistCIR.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"


namespace {

bool Existe(const std::string& chemin)
{
    std::error_code ec;
    return std::filesystem::exists(chemin, ec);
}

// The journal lines of a program that would not start.
void SignalerEchecLancement(const std::string& programme, const std::string& nom, const std::string& fichier)
{
    IJournal& j = Journal();
    j.Texte("Erreur: Exécution impossible", 255, fsBold);
    j.LigneVide();
    if (!Existe(programme)) {
        j.Texte(programme + ": " + "Fichier non trouvé");
        j.Texte("A priori, " + nom + " n'est pas installé dans le MEME dossier que Dravenel");
        j.Texte("(c:\\varnosti\\ par défaut)");
    }
    if (!Existe(fichier))
        j.Texte(fichier + ": " + "Fichier non trouvé");
    j.Afficher();
}

// Runs a netlist writer: a file that cannot be written is reported in the
// journal and as a warning instead of escaping to the event loop.
template <class F>
auto Ecrire(const std::string& chemin, F ecrire) -> decltype(ecrire())
{
    try {
        return ecrire();
    } catch (const platform::Exception& e) {
        Journal().Texte(e.what(), CouleurJournalRouge, fsBold);
        platform::MessageAvertissement("Impossible d'écrire le fichier " + chemin + "\n" + e.what());
        return {};
    }
}

} // namespace

// ---------------------------------------------------------------- findings

void TChild::EffacerVRE(int32_t folio)
{
    for (int i = ListVRE.Count() - 1; i >= 0; --i)
        if (const auto* v = ListVRE.Objet<TVRE>(i); v && v->Folio == folio)
            ListVRE.FreeDelete(i);
}

void TChild::ViderVRE()
{
    ListVRE.FreeObjetPointe();
}

void TChild::MenuEffacerVRE()
{
    // Over a sheet set the findings may lie on any of the document's sheets:
    // all go, or the next check would merge its findings with stale ones.
    if (m_sch->ParamT.FUnique)
        EffacerVRE(m_sch->Dive.FActif);
    else
        ViderVRE();
    Rafraichir();
}

void TChild::MenuVRE()
{
    // The old findings go without drawing the sheet: the check's wait window
    // lets pending painting through, and the sheet is drawn once at its end.
    if (m_sch->ParamT.FUnique)
        EffacerVRE(m_sch->Dive.FActif);
    else
        ViderVRE();
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("DRAVENEL", "Vérification des règles électriques (VRE)");
    if (auto* journal = dynamic_cast<TJournal*>(&j))
        journal->Child = this;
    m_sch->ParamT.FActif = m_sch->Dive.FActif;
    int32_t avertissements = 0, erreurs = 0;
    m_sch->LancerVRE(ListVRE, avertissements, erreurs);
    m_sch->ParamT.VerifOK = erreurs == 0;
    Rafraichir();
}

void TChild::ClickDansJournal(const std::string& ligne)
{
    int32_t index = -1;
    // A line numbered 0 gives -1: no finding.
    if (!AnalyserStringVRE(ligne, index) || index < 0 || index >= ListVRE.Count())
        return;
    const TVRE* v = ListVRE.Objet<TVRE>(index);
    if (!v)
        return;
    if (v->Folio != m_sch->Dive.FActif)
        ChangerFolio(v->Folio);
    ZoomerSurCentre(v->Pos);
}

// ---------------------------------------------------------------- parameters

void TChild::MenuParamTransfert()
{
    m_sch->ParamT.FActif = m_sch->Dive.FActif;
    TDlg116 dlg(this, *m_sch);
    const bool ok = ExecuterDlg(dlg) == QDialog::Accepted;
    // The sheet set is stored as soon as it is chosen, Cancel or not.
    if (ok || dlg.PorteeModifiee)
        FichierSale();
}

void TChild::MenuCommandHestrun()
{
    TDlg132 dlg(this, *m_sch, m_sch->Dive.FActif, FichierAssocie(".chx"));
    const bool ok = ExecuterDlg(dlg) == QDialog::Accepted;
    // Removed or added commands change the document whatever the dialog's end.
    if (ok || dlg.CommandesModifiees)
        FichierSale();
}

// ---------------------------------------------------------------- netlists

bool TChild::PorteVRE(const std::string& titre, uint8_t action)
{
    IJournal& j = Journal();
    j.EffacerTout();
    j.SetEnTete("DRAVENEL", titre);
    m_sch->ParamT.FActif = m_sch->Dive.FActif;
    if (!m_sch->ParamT.VerifOK) {
        ParamVRE.Action = action;
        MenuVRE();
    }
    return m_sch->ParamT.VerifOK;
}

std::string TChild::FichierTRA() const
{
    return OptionDossier.PV_RepNet + ExtractFileName(EffacerExtension(m_sch->FileName)) + ".tra";
}

void TChild::MenuTransfertPV(bool lancer)
{
    if (PorteVRE("Transfert vers Plavirex", VRE_TRA)) {
        // Probes and initial conditions have no footprint: the transfer file
        // always leaves them out, whatever set the last check ran with.
        ParamVRE.Action = VRE_TRA;
        const std::string chemin = FichierTRA();
        std::error_code ec;
        std::filesystem::create_directories(ExtractFilePath(chemin), ec);
        const bool ecrit = Ecrire(chemin, [&] { return m_sch->CreerTRA(chemin); });
        if (!lancer)
            Journal().Afficher();
        else if (ecrit)
            LancerPlavirex(chemin);
    }
    Journal().AfficherFin();
}

void TChild::LancerPlavirex(const std::string& fichier)
{
    IJournal& j = Journal();
    const std::string programme = platform::ProgrammeDeLaSuite("PLAVIREX.EXE");
    j.Titre("Lancement de PLAVIREX", programme);
    if (const auto enCours = PrgEnExecution("PLAVIREX", false)) {
        platform::TCanalLocal canal;
        if (!TransmettreFichier(canal, *enCours, fichier)) {
            // Running but deaf (hung, or still starting): say so rather than
            // claim the file was sent.
            j.Texte("Erreur: PLAVIREX ne répond pas", 255, fsBold);
            j.Texte("Le fichier " + fichier + " n'a pas été transmis");
            j.Afficher();
            return;
        }
        j.Texte("PLAVIREX est déjà activé");
        j.Texte("Envoi du nouveau fichier TRA");
        j.Texte("Utiliser la barre des taches", CouleurJournalNoir, fsBold);
        j.Texte("de Windows pour basculer vers PLAVIREX", CouleurJournalNoir, fsBold);
        return;
    }
    j.Texte("Activation de PLAVIREX:");
    j.Texte("Ligne de commande:");
    j.Texte(programme + " \"" + fichier + "\"");
    if (!platform::DemarrerProgramme(programme, {fichier}))
        SignalerEchecLancement(programme, "Plavirex", fichier);
}

void TChild::MenuCreerCalay()
{
    if (!PorteVRE("Création d'une netlist Calay", VRE_TRA))
        return;
    ParamVRE.Action = VRE_TRA;
    std::error_code ec;
    std::filesystem::create_directories(OptionDossier.PV_RepNet, ec);
    if (!Ecrire(OptionDossier.PV_RepNet, [&] { return m_sch->CreerCallay(); }))
        platform::MessageAvertissement(
            "Erreur lors de la création de la netlist Callay.\nConsulter le Journal pour plus de détails.");
}

bool TChild::CreerFichierCIR(const std::string& chemin, bool pourHestrun)
{
    // The netlist of an earlier run is put aside first: when this run writes
    // none, the simulator or the editor must not be handed the old one as if
    // it were current.
    const std::string ancien = chemin + ".ancien";
    bool misDeCote = false;
    if (Existe(chemin)) {
        std::error_code ec;
        std::filesystem::rename(chemin, ancien, ec);
        misDeCote = !ec;
        if (ec)
            std::filesystem::remove(chemin, ec);
    }
    // What still stands there now is no proof of a new netlist.
    const bool resteAncien = Existe(chemin);
    std::string raison;
    int32_t n = 0;
    if (!PorteVRE("Création d'un fichier CIR", VRE_CIR)) {
        raison = "la vérification des règles électriques a relevé des erreurs";
    } else {
        TOptionCIR options;
        options.CIR_ForHestrun = Option.CIR_ForHestrun;
        options.CIR_notN = Option.CIR_notN;
        options.CIR_UseValeur = Option.CIR_UseValeur;
        try {
            n = m_sch->CreerCIR(chemin, pourHestrun, options);
            if (!Existe(chemin) || resteAncien)
                raison = "aucune liaison dans ce schéma";
        } catch (const platform::Exception& e) {
            raison = std::string("impossible d'écrire le fichier (") + e.what() + ")";
        }
    }
    if (raison.empty()) {
        if (misDeCote) {
            std::error_code ec;
            std::filesystem::remove(ancien, ec);
        }
        if (n != 0)
            platform::MessageAvertissement(std::to_string(n) +
                                           " erreur(s) lors de la création du fichier CIR.\nConsulter le Journal pour "
                                           "plus de détails.");
        return n == 0;
    }
    IJournal& j = Journal();
    j.LigneVide();
    j.Texte("Fichier CIR non créé: " + raison, CouleurJournalRouge, fsBold);
    std::string texte = "Le fichier CIR n'a pas été créé: " + raison + ".";
    if (misDeCote || resteAncien) {
        const std::string note = misDeCote ? "L'ancien fichier " + chemin + " a été renommé en " + ancien + "."
                                           : "L'ancien fichier " + chemin + " n'a pu être ni renommé ni effacé: il "
                                                                            "n'est pas à jour.";
        j.Texte(note, CouleurJournalRouge);
        texte += "\n" + note;
    }
    j.Afficher();
    platform::MessageAvertissement(texte + "\nConsulter le Journal pour plus de détails.");
    return false;
}

void TChild::MenuCreerCIR()
{
    const std::string chemin = FichierAssocie(".cir");
    if (CreerFichierCIR(chemin, Option.CIR_ForHestrun) && Option.CIR_Editeur)
        EditerFichier(Option.Editeur, chemin);
}

void TChild::MenuTransfertHestrun()
{
    const std::string cir = FichierAssocie(".cir");
    const std::string fichier = Option.CIR_UseCHX ? FichierAssocie(".chx") : cir;
    if (!CreerFichierCIR(cir, true))
        return;
    IJournal& j = Journal();
    const std::string programme = platform::ProgrammeDeLaSuite("HESTRUN.EXE");
    j.Titre("Lancement de Hestrun", programme);
    j.Texte("Activation de Hestrun");
    j.Texte("Ligne de commande:");
    j.Texte(programme + " \"" + fichier + "\"");
    if (!platform::DemarrerProgramme(programme, {fichier}))
        SignalerEchecLancement(programme, "Hestrun", fichier);
}
