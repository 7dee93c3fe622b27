// Reading and writing the layout of a window, with the backup copies, the save
// and save-as commands and deleting the document's file.
#include <QApplication>
#include <QFileDialog>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "editing/Sablier.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Version.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/editor/Option.h"
#include "layout/model/Declarations.h"
#include "layout/model/RapportTypon.h"
#include "layout/model/Typon.h"
#include "layout/model/UnitesPV.h"
#include "platform/BoiteMessage.h"
#include "platform/IniFile.h"
#include "primitives/CustomLogo.h"
#include "primitives/ShFileOp.h"

using namespace platform;

namespace {

// The copy command's folder, kept in the options file between sessions.
constexpr const char* SectionCopieSurA = "Copier_sur";
constexpr const char* CleCopieSurA = "Dossier";

// Where removable media are mounted for this user: /media/<user> (Debian,
// Ubuntu), else /run/media/<user> (udisks on other systems).
std::string DossierSupportsAmovibles()
{
    namespace fs = std::filesystem;
    std::string utilisateur;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name)
        utilisateur = pw->pw_name;
    else if (const char* u = std::getenv("USER"))
        utilisateur = u;
    if (utilisateur.empty())
        return {};
    std::error_code ec;
    for (const char* racine : {"/media", "/run/media"}) {
        const fs::path dossier = fs::path(racine) / utilisateur;
        if (fs::is_directory(dossier, ec))
            return dossier.string();
    }
    return {};
}

// The folder the copy command proposes: the last one chosen when it still
// exists, else the first medium mounted for the user (its folder when none
// is), else the home folder.
std::string DossierCopieSurAPropose()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string dernier =
        platform::TIniFile(GetFichierIni(FichierIniOptions)).ReadString(SectionCopieSurA, CleCopieSurA, "");
    if (!dernier.empty() && fs::is_directory(dernier, ec))
        return dernier;
    if (const std::string media = DossierSupportsAmovibles(); !media.empty()) {
        std::vector<std::string> supports;
        for (fs::directory_iterator it(media, ec), fin; !ec && it != fin; it.increment(ec))
            if (it->is_directory(ec))
                supports.push_back(it->path().string());
        std::sort(supports.begin(), supports.end());
        return supports.empty() ? media : supports.front();
    }
    const char* home = std::getenv("HOME");
    return home ? home : "/";
}

// Drops the objects a clean-up freed from a list that only points at them.
void GarderPresents(TListObjet& liste, const TListObjet& document)
{
    for (int i = liste.Count() - 1; i >= 0; --i)
        if (document.IndexOf(liste.Items(i)) < 0)
            liste.Delete(i);
}

} // namespace

bool TChild::LireFichier()
{
    const std::string chemin = m_zoduv->NomFichier;
    if (!FichierExiste(chemin))
        return false;
    // An old-format file (warned) is refused as a damaged one is: the
    // window must not stay to be saved over it in this format.
    if (AncienFormat(chemin)) {
        RefuserLecture();
        return false;
    }
    std::unique_ptr<TTypon> lu;
    const TIdentiteFichier identite = IdentiteFichier(chemin);
    {
        TSablier sablier;
        Progression().ShowWithText("Lecture du fichier, un instant...", false);
        try {
            lu = TTypon::Ouvrir(chemin);
        } catch (const std::exception& e) {
            Progression().Hide();
            // Nothing of the file reached the window.
            RefuserLecture();
            BoiteMessage().Afficher("", e.what(), IconeMessage::Erreur, BoutonsMessage::Ok);
            return false;
        }
        Progression().Hide();
    }
    if (!lu)
        return false;
    BrilleSegment.Clear();
    BrillePastille.Clear();
    BrillePlan.Clear();
    m_zoduv = std::move(lu);
    RetenirFichier(chemin, identite);
    BrancherDocument();
    // A file cut short opened after its warning: saving it under its own name
    // would replace it with less than it held, so the document asks for one.
    if (m_zoduv->Incomplet)
        SetSansTitre(true);
    VerifierFichierImage(*m_zoduv);
    CalculerDimPageEcran();
    SetScroller();
    return true;
}

namespace {

// The folder of a document, from the root.
std::string DossierDocument(const std::string& chemin)
{
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(chemin, ec);
    return ExtractFilePath(ec ? chemin : p.string());
}

// The board just written into another folder, or for the first time: the
// pictures that belonged to no file (placed, or given in the window, while
// the board had none or another) are those its file names, looked for from
// its folder, so that the window draws what the file will draw when opened.
// Those read with a file keep it: the file written names them from there.
void SuivreImages(TTypon& t)
{
    if (t.LLogo.Count() > 0)
        t.LLogo.SuivreDocument(t.NomFichier);
    TBmpFond& f = *t.Div->BmpFond;
    if (f.NomFichier.empty() || !f.DocumentLu.empty())
        return;
    if (f.NameOK(t.NomFichier))
        f.ChargerFichier(t.NomFichier, false);
    else
        f.Bitmap = {};
}

} // namespace

bool TChild::SauverFichier(const std::string& copieDe, bool afficherWait, std::string* raison)
{
    TSablier sablier;
    if (afficherWait)
        Progression().ShowWithText("Ecriture du fichier, un instant...", false);
    TTypon& d = *m_zoduv;
    d.LSeg.OptimiserNul();
    d.LSeg.SupprimerDouble();
    // In their order: the same document saved again, or its copy numbered 0
    // written just after, gives the same lines in the same order.
    d.LSeg.RenumeroterPiste(d.LCom, 0, true);
    d.LBor.OptimiserNul();
    d.LBor.OptimiserSuperpose();
    d.LGui.SupprimerDouble();
    GarderPresents(BrilleSegment, d.LSeg);
    d.Div->Version = VersionProgramme;
    const bool ok = EcrireDocument(
        d.NomFichier,
        [this, &d, &copieDe] { d.EcrireFichier(VersionProgramme, copieDe, ProtectionRetenue()); }, afficherWait,
        raison);
    if (ok && copieDe.empty() && m_cadre)
        m_cadre->AjouterFichier(d.NomFichier);
    if (afficherWait)
        Progression().Hide();
    return ok;
}

bool TChild::MenuFichierSauver()
{
    const bool copie0DansDossier = Option.bak_userep && !OptionDossier.PV_RepBak.empty();
    return SauverAvecCopies(
        m_zoduv->NomFichier, {"pv5", Option.bak_creer, Option.bak_userep, Option.bak_nom, copie0DansDossier},
        [this](const std::string& copieDe) { return SauverFichier(copieDe, true); },
        [this] { return MenuFichierSauverSous(); });
}

bool TChild::MenuFichierSauverSous()
{
    if (RefuserOperation())
        return false;
    std::string choisi;
    if (ChoisirFichierSauvegarde) {
        choisi = ChoisirFichierSauvegarde(OptionDossier.PV_RepTyp, m_zoduv->NomFichier);
    } else {
        QFileDialog dlg(this, QString(), QString::fromStdString(OptionDossier.PV_RepTyp),
                        "Fichier Plavirex Version 5 (*.pv5)");
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix("pv5");
        dlg.selectFile(QString::fromStdString(ExtractFileName(m_zoduv->NomFichier)));
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            choisi = dlg.selectedFiles().first().toStdString();
    }
    if (choisi.empty())
        return false;
    const std::string ancien = m_zoduv->NomFichier;
    const bool sansTitre = SansTitre();
    const bool ok = SauverSous(choisi, [this, &choisi] {
        m_zoduv->NomFichier = choisi;
        return SauverFichier({}, true);
    });
    if (!ok) {
        m_zoduv->NomFichier = ancien;
    } else if (sansTitre || DossierDocument(ancien) != DossierDocument(choisi)) {
        SuivreImages(*m_zoduv);
        Rafraichir();
    }
    return ok;
}

void TChild::MenuSupprimerFichier()
{
    const std::string chemin = m_zoduv->NomFichier;
    if (BoiteMessage().Afficher("", "Supprimer " + chemin + " " + " ?", IconeMessage::Confirmation,
                                BoutonsMessage::OuiNon)
        != ReponseMessage::Oui)
        return;
    TShFileOP op(this);
    op.Operation = shDelete;
    op.FilesList().Add(chemin);
    if (op.Execute())
        FermerSansQuestion();
}

void TChild::MenuCopierSurA()
{
    // There is no floppy drive here: the file goes into a folder the user
    // picks, a removable medium proposed first. Only a file that was just
    // written is copied, never an older one after a failed or cancelled save.
    if (!MenuFichierSauver())
        return;
    const std::string chemin = m_zoduv->NomFichier;
    QFileDialog d(this, "Copier " + QString::fromStdString(ExtractFileName(chemin)) + " sur",
                  QString::fromStdString(DossierCopieSurAPropose()));
    d.setObjectName("DlgCopierSurA");
    d.setFileMode(QFileDialog::Directory);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setLabelText(QFileDialog::LookIn, "Copier dans :");
    d.setLabelText(QFileDialog::FileName, "Dossier :");
    d.setLabelText(QFileDialog::FileType, "Type :");
    d.setLabelText(QFileDialog::Accept, "Copier");
    d.setLabelText(QFileDialog::Reject, "Annuler");
    if (Executer(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::string dossier = d.selectedFiles().front().toStdString();
    platform::TIniFile(GetFichierIni(FichierIniOptions)).WriteString(SectionCopieSurA, CleCopieSurA, dossier);
    Progression().ShowWithText("Ecriture du fichier, un instant...", false);
    TShFileOP op(this);
    op.Operation = shCopy;
    op.FilesList().Add(chemin);
    op.Destination = (std::filesystem::path(dossier) / ExtractFileName(chemin)).string();
    // The shell operation's own questions and error boxes are the feedback.
    op.Execute();
    Progression().Hide();
}
