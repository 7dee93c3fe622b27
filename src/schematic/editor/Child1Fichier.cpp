// Reading and writing the schematic of a window with the backup copies, the
// save and save-as commands, mail, and the change of visible sheet.
#include <QApplication>
#include <QFileDialog>
#include <exception>

#include "editing/TamponDessin.h"
#include "editing/Sablier.h"
#include "foundation/Courrier.h"
#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/SectionTexte.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "schematic/editor/CadreChild.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/uToolC.h"
#include "schematic/editor/DialOption.h"
#include "primitives/CustomLogo.h"
#include "schematic/model/Schema.h"

using namespace platform;

bool TChild::LireFichier()
{
    const std::string chemin = m_sch->FileName;
    if (!FichierExiste(chemin))
        return false;
    // Read into a fresh document: only a whole file replaces what the window shows.
    auto lu = std::make_unique<TSchema>();
    lu->FileName = chemin;
    const TIdentiteFichier identite = IdentiteFichier(chemin);
    {
        TSablier sablier;
        Progression().ShowWithText("Lecture du fichier, un instant...", false);
        try {
            lu->LireFichier();
        } catch (const std::exception& e) {
            Progression().Hide();
            // Nothing of the file reached the window.
            RefuserLecture();
            BoiteMessage().Afficher("", e.what(), IconeMessage::Erreur, BoutonsMessage::Ok);
            return false;
        }
        lu->VerifierFichierImage();
        Progression().Hide();
    }
    // The picture check starts the journal afresh: what the reading mended
    // follows it, and the journal comes forward to say so.
    if (!lu->Reparations.empty()) {
        IJournal& j = Journal();
        j.LigneVide();
        j.Texte("Document réparé à la lecture: " + chemin, CouleurJournalRouge, ::fsBold);
        for (const std::string& r : lu->Reparations)
            j.Texte(r, CouleurJournalRouge);
        j.Afficher();
    }
    // A file cut short: saving it under its own name would replace it with
    // less than it held, so the document asks for one.
    if (lu->Incomplet) {
        MessageSink().Avertissement(TexteDocumentIncomplet(chemin));
        SetSansTitre(true);
    }
    ViderBrille();
    ViderVRE();
    m_sch = std::move(lu);
    RetenirFichier(chemin, identite);
    CalculerDimPageEcran();
    SetScroller();
    return true;
}

bool TChild::SauverFichier(const std::string& copieDe)
{
    TSablier sablier;
    Progression().ShowWithText("Ecriture du fichier, un instant...", false);
    TSchema& d = *m_sch;
    // Zero-length wires leave the document: drop them from the highlight first.
    for (int i = d.ListF.Count() - 1; i >= 0; --i)
        if (const TFilBus* f = d.ListF.Fil(i); f && f->A1 == f->A2)
            LFilBrille.Remove(d.ListF.Items(i));
    d.ListF.VerifierValidite();
    const bool ok =
        EcrireDocument(d.FileName, [this, &d, &copieDe] { d.EcrireFichier(copieDe, ProtectionRetenue()); }, true);
    if (ok && m_nouveauDepuisModele) {
        m_nouveauDepuisModele = false;
        EtatModifieChange(Modifie());
    }
    if (ok && copieDe.empty() && m_cadre)
        m_cadre->AjouterFichier(d.FileName);
    Progression().Hide();
    return ok;
}

bool TChild::MenuFichierSauver()
{
    // The save drops the zero-length wires a tool may hold.
    if (!Modes.LibererDocument())
        return false;
    return SauverAvecCopies(
        m_sch->FileName, {"dr5", Option.Bak.Creer, Option.Bak.UseRep, Option.Bak.Nombre, Option.Bak.UseRep},
        [this](const std::string& copieDe) { return SauverFichier(copieDe); },
        [this] { return MenuFichierSauverSous(); });
}

bool TChild::MenuFichierSauverSous()
{
    if (!Modes.LibererDocument())
        return false;
    const bool modele = TypeDuFichier == tfModele;
    const std::string dossier = modele ? OptionDossier.DR_RepMod : OptionDossier.DR_RepSch;
    std::string choisi;
    if (ChoisirFichierSauvegarde) {
        choisi = ChoisirFichierSauvegarde(dossier, m_sch->FileName, modele ? 2 : 1);
    } else {
        const QString f1 = QStringLiteral("Schéma  DRAVENEL (*.dr5)"), f2 = QStringLiteral("Modèle de schéma DRAVENEL (*.dm5)");
        QFileDialog dlg(this, QString(), QString::fromStdString(dossier), f1 + ";;" + f2);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.selectNameFilter(modele ? f2 : f1);
        dlg.setDefaultSuffix(modele ? "dm5" : "dr5");
        connect(&dlg, &QFileDialog::filterSelected, &dlg,
                [&dlg, f2](const QString& f) { dlg.setDefaultSuffix(f == f2 ? "dm5" : "dr5"); });
        dlg.selectFile(QString::fromStdString(ExtractFileName(m_sch->FileName)));
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            choisi = dlg.selectedFiles().first().toStdString();
    }
    if (choisi.empty())
        return false;
    // A name typed without extension gets the one of the filter shown.
    if (ExtractFileExt(choisi).empty())
        choisi += modele ? ".dm5" : ".dr5";
    const std::string ancien = m_sch->FileName;
    const bool sansTitre = SansTitre();
    const bool ok = SauverSous(choisi, [this, &choisi] {
        m_sch->FileName = choisi;
        return SauverFichier({});
    });
    if (!ok) {
        m_sch->FileName = ancien;
    } else if (sansTitre) {
        // The schematic just written for the first time: the pictures placed
        // while it had no file are those its file names, looked for from its
        // folder, so that the window draws what the file will draw when opened.
        m_sch->ListLo.SuivreDocument(choisi);
        for (int i = 0; i < m_sch->ListFo.Count(); ++i)
            m_sch->ListFo.Folio(i)->LCartoucheLog.SuivreDocument(choisi);
        Rafraichir();
    }
    return ok;
}

std::string TChild::FichierAssocie(const std::string& extension) const
{
    const std::string base = SansTitre() && ExtractFilePath(m_sch->FileName).empty()
                                 ? OptionDossier.DR_RepSch + m_sch->FileName
                                 : m_sch->FileName;
    return EffacerExtension(base) + extension;
}

void TChild::MenuEnvoyerMail()
{
    // Only a file that was just written is mailed: never an older version
    // after a failed write, nor a missing file after a cancelled Save As.
    if (MenuFichierSauver())
        MailZipFile(m_sch->FileName);
}

// ---------------------------------------------------------------- sheets

void TChild::ChangerFolio(int32_t index)
{
    if (Modes.OperationOuverte) {
        if (m_cadre)
            m_cadre->InitBtnListeFolio(m_sch.get());
        ::Buzzer("Terminer l'opération en cours");
        return;
    }
    if (!m_sch->FolioValide(index)) {
        MessageAvertissement("Ce folio n'existe pas.");
        return;
    }
    MemoriserVueAct();
    AfficherFolio(index);
}

void TChild::AfficherFolio(int32_t index)
{
    m_sch->Dive.FActif = index;
    CalculerDimPageEcran();
    if (m_cadre)
        m_cadre->InitBtnListeFolio(m_sch.get());
    const TFolio* f = m_sch->FolioActif();
    ChangerVue(f->Vue.Act.Zoom, f->Vue.Act.H, f->Vue.Act.V);
    Rafraichir(true);
    RafraichirPalette(m_sch.get());
}

void TChild::Panel2Click(Qt::MouseButton bouton)
{
    const int32_t actif = m_sch->Dive.FActif;
    if (bouton == Qt::LeftButton)
        ChangerFolio(m_sch->ListFo.GetIndiceSuivant(actif));
    else if (bouton == Qt::RightButton)
        ChangerFolio(m_sch->ListFo.GetIndicePrecedent(actif));
}
