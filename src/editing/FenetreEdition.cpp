/*
 * Tracks how a document window stands towards its file: the path it bears, whether it has unsaved
 * changes, and how the file stood on disk when last read or written. Reads go through
 * LireFichierFenetre and writes through EcrireDocument. A successful read, or a write to the
 * window's own path, ends in RetenirFichier, and the next write compares the disk with that record
 * in ConfirmerEcrasement before it starts. A successful write also clears the modified flag, which
 * decides whether closing asks a question. Refusals and caught errors come back as false.
 */
#include "editing/FenetreEdition.h"

#include <QFileDialog>
#include <cctype>
#include <exception>

#include "editing/Sablier.h"
#include "foundation/NomsFichiers.h"
#include "foundation/Progression.h"
#include "foundation/SectionTexte.h"
#include "platform/BoiteMessage.h"
#include "primitives/CustomA1A2.h"

using namespace platform;

TFenetreEdition::TFenetreEdition(QWidget* parent) : TFenetreDocument(parent) {}

void TFenetreEdition::SetChemin(const std::string& chemin)
{
    m_chemin = chemin;
    SetCaption(chemin);
}

void TFenetreEdition::FichierSale()
{
    m_modifie = true;
    // Counted even when the flag was already set, so an unchanged Marques() shows that no other
    // edit was marked meanwhile.
    ++m_marques;
    EtatModifieChange(true);
}

void TFenetreEdition::FichierPropre()
{
    m_modifie = false;
    ++m_marques;
    EtatModifieChange(false);
}

bool TFenetreEdition::FermetureAcceptee()
{
    if (!m_modifie)
        return true;
    switch (BoiteMessage().Afficher("", TexteQuestionFermeture(), IconeMessage::Confirmation,
                                    BoutonsMessage::OuiNonAnnuler)) {
    case ReponseMessage::Oui:
        // A save that failed or was cancelled keeps the window, so the changes
        // are not lost with it.
        return CommandeSauver() && !m_modifie;
    case ReponseMessage::Non:
        return true;
    default:
        return false;
    }
}

bool TFenetreEdition::ConfirmerSauvegardeBak(const std::string& chemin)
{
    // The separators are searched along with the dot so that a dot in a folder name does not
    // count: in "old.bak/plan" the last match is the slash and ext stays empty, while "plan.BAK"
    // gives ".BAK", lowered to ".bak" below.
    const size_t point = chemin.find_last_of("./\\");
    std::string ext = point == std::string::npos || chemin[point] != '.' ? std::string() : chemin.substr(point);
    // tolower needs a value that fits unsigned char; a plain char holding an accented byte may be
    // negative.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".bak")
        return true;
    return BoiteMessage().Afficher("",
                                   "Vous sauvegarder un fichier de sauvegarde BAK.\n\n"
                                   "Il est conseillé de ne pas modifier ce fichier BAK initial\n"
                                   "et de sauvegarder vos modifications dans un autre fichier.\n"
                                   "( Menu Fichier - Sauvegarder sous )\n\nPoursuivre  ?",
                                   IconeMessage::Confirmation, BoutonsMessage::OuiNon)
           == ReponseMessage::Oui;
}

bool TFenetreEdition::QuestionsAvantSauvegarde(const std::vector<std::string>& questions)
{
    for (const std::string& q : questions)
        if (BoiteMessage().Afficher("", q, IconeMessage::Avertissement, BoutonsMessage::OuiNon) != ReponseMessage::Oui)
            return false;
    return true;
}

void TFenetreEdition::RetenirFichier(const std::string& chemin, const TIdentiteFichier& identite)
{
    m_fichierRetenu = chemin;
    m_identiteRetenue = identite;
}

std::string TFenetreEdition::TexteFichierChange(const std::string& fichier)
{
    return "Le fichier " + fichier +
           "\na été modifié sur le disque depuis que cette fenêtre l'a lu ou enregistré\n"
           "(par un autre programme, ou par une autre copie de celui-ci).\n\n"
           "Le remplacer par le document de cette fenêtre ?\n"
           "( Non: la sauvegarde est annulée )";
}

bool TFenetreEdition::FichierChangeSurDisque() const
{
    if (m_fichierRetenu.empty())
        return false;
    const TIdentiteFichier maintenant = IdentiteFichier(m_fichierRetenu);
    return maintenant.existe && !(maintenant == m_identiteRetenue);
}

platform::TProtectionFichier TFenetreEdition::ProtectionRetenue() const
{
    if (m_fichierRetenu.empty() || !MemeFichier(Chemin(), m_fichierRetenu))
        return {};
    return m_identiteRetenue.protection;
}

// Only the window's own file is guarded: for another path, such as a save-as target, this answers
// true without a box.
bool TFenetreEdition::ConfirmerEcrasement(const std::string& fichier) const
{
    // Gone from the disk: writing it again replaces nobody's work.
    if (m_fichierRetenu.empty() || !MemeFichier(fichier, m_fichierRetenu) || !FichierChangeSurDisque())
        return true;
    return BoiteMessage().Afficher("", TexteFichierChange(fichier), IconeMessage::Avertissement,
                                   BoutonsMessage::OuiNon) == ReponseMessage::Oui;
}

bool TFenetreEdition::EcrireDocument(const std::string& fichier, const std::function<void()>& ecriture, bool attente,
                                     std::string* raison)
{
    if (!ConfirmerEcrasement(fichier)) {
        if (attente)
            Progression().Hide();
        return false;
    }
    try {
        // An ecriture that returns normally counts as a success, so a writer has to throw a
        // std::exception for a failure to be reported and the modified flag kept.
        ecriture();
    } catch (const std::exception& e) {
        if (raison)
            *raison = e.what();
        if (attente)
            Progression().Hide();
        BoiteMessage().Afficher("", "Le fichier " + fichier + " n'a pas pu être écrit:\n" + e.what(),
                                IconeMessage::Erreur, BoutonsMessage::Ok);
        return false;
    }
    FichierPropre();
    // What this save wrote is no outside change: the next save compares
    // with it. A copy written under another name leaves the file kept.
    if (fichier == Chemin())
        RetenirFichier(fichier, IdentiteFichier(fichier));
    return true;
}

bool TFenetreEdition::SauverSous(const std::string& chemin, const std::function<bool()>& sauver)
{
    const std::string ancien = m_chemin;
    // The new path is set before sauver runs, so that a write through EcrireDocument finds fichier
    // equal to Chemin() and keeps the new file's identity. The untitled flag is cleared only after
    // success, so sauver still sees SansTitre() as it was.
    SetChemin(chemin);
    if (!sauver()) {
        SetChemin(ancien);
        return false;
    }
    SetSansTitre(false);
    return true;
}

bool TFenetreEdition::LireFichierFenetre(const std::function<void(const std::string& chemin)>& lecture)
{
    const std::string chemin = Chemin();
    // A missing file is not a refused read: the path, the untitled flag and LectureRefusee stay as
    // they are, and no box is shown.
    if (!FichierExiste(chemin))
        return false;
    TSablier sablier;
    const TIdentiteFichier identite = IdentiteFichier(chemin);
    try {
        lecture(chemin);
    } catch (const std::exception& e) {
        RefuserLecture();
        BoiteMessage().Afficher("", e.what(), IconeMessage::Avertissement, BoutonsMessage::Ok);
        return false;
    }
    RetenirFichier(chemin, identite);
    return true;
}

void TFenetreEdition::GarderSansTitreDocumentIncomplet()
{
    // The path itself stays; the untitled flag alone sends the next save through save-as.
    BoiteMessage().Afficher("", TexteDocumentIncomplet(Chemin()), IconeMessage::Avertissement, BoutonsMessage::Ok);
    SetSansTitre(true);
}

void TFenetreEdition::RefuserLecture()
{
    SetSansTitre(true);
    m_lectureRefusee = true;
}

bool TFenetreEdition::SupprimerContoursNuls(TListCustomA1A2& contours)
{
    // The number removed is the difference of the two counts: 12 before and 9 after report 3,
    // while equal counts give 0 and no box.
    const int avant = contours.Count();
    contours.OptimiserNul();
    const int n = avant - contours.Count();
    if (n <= 0)
        return false;
    BoiteMessage().Afficher("", "Suppression de " + std::to_string(n) + " contour(s) de longueur nulle.",
                            IconeMessage::Information, BoutonsMessage::Ok);
    return true;
}

std::string TFenetreEdition::DemanderCheminSauvegarde(const std::string& dossier, const std::string& filtre,
                                                      const std::string& suffixe)
{
    // The replacement receives neither filter nor suffix, so it must return a complete path
    // itself.
    if (ChoisirFichierSauvegarde)
        return ChoisirFichierSauvegarde(dossier, Chemin());
    QFileDialog dlg(this, QString(), QString::fromStdString(dossier), QString::fromStdString(filtre));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QString::fromStdString(suffixe));
    // Only the bare name is passed: a full path would make the dialog leave dossier for the
    // document's own folder.
    dlg.selectFile(QString::fromStdString(ExtractFileName(Chemin())));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        return dlg.selectedFiles().first().toStdString();
    return {};
}
