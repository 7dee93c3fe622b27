// The netlist and transfer-file imports of a layout window: the import
// dialog run when the window is created on a handed-over file, and the
// re-import command into the open layout.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <filesystem>

#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/CadreChild.h"
#include "layout/editor/Child.h"
#include "layout/model/widgets/Dlg113.h"
#include "platform/BoiteMessage.h"
#include "platform/DossiersUtilisateur.h"

namespace {

// The import dialog on a handed-over netlist (gcNetlist) or transfer file:
// its caption names the file, and the file's names go over the remembered
// entries.
void PresenterFichierRecu(TDlg113& dlg, const std::string& source, int genre)
{
    dlg.setWindowTitle(QString::fromStdString("PLAVIREX / " + dlg.windowTitle().toStdString() + " / "
                                              + ExtractFileName(source)));
    dlg.FormShow();
    if (genre == gcNetlist) {
        dlg.Edit1->setText(QString::fromStdString(EffacerExtension(source) + ".cmp"));
        dlg.Edit2->setText(QString::fromStdString(source));
        dlg.CB2->setChecked(true);
    } else {
        dlg.Edit1->setText(QString::fromStdString(source));
    }
}

} // namespace

std::string TChild::TyponImporte(const std::string& source)
{
    return platform::AvecSeparateurFinal(OptionDossier.PV_RepTyp) + EffacerExtension(ExtractFileName(source)) + ".pv5";
}

int TChild::Executer(QDialog& dialogue)
{
    if (ExecuterDialogue)
        return ExecuterDialogue(dialogue);
    if (m_cadre)
        return m_cadre->ExecuterModal(dialogue);
    return dialogue.exec();
}

void TChild::ExecuterModification(QDialog& dialogue)
{
    if (Executer(dialogue) != QDialog::Accepted)
        return;
    Rafraichir();
    FichierSale();
}

bool TChild::ImporterCreation()
{
    const std::string source = m_zoduv->NomFichier;
    const std::string cible = TyponImporte(source);
    TDlg113 dlg(this);
    dlg.Zoduv = m_zoduv.get();
    dlg.Format = m_genre == gcNetlist ? 0 : 1;
    dlg.Actualiser = 0;
    bool nommer = true;
    // Whichever the format, a board of that name is read and updated: a new
    // board under its name would be saved over it at the first Ctrl+S.
    if (std::filesystem::is_regular_file(cible)) {
        m_zoduv->NomFichier = cible;
        if (LireFichier()) {
            dlg.Actualiser = 1;
            // A layout cut short was read after its warning that saving
            // it asks for a name: the update keeps that promise.
            nommer = !m_zoduv->Incomplet;
        } else {
            // The layout there could not be read: the import builds a new
            // one that must not be saved over it unasked, or a save would
            // replace the file the user may still recover.
            m_zoduv->NomFichier = source;
            nommer = false;
            GarderApresLectureRefusee();
        }
        dlg.Zoduv = m_zoduv.get();
    }
    PresenterFichierRecu(dlg, source, m_genre);
    if (Executer(dlg) != QDialog::Accepted) {
        // Nothing was imported: no window stands for the netlist, whose name
        // a save would otherwise give to a layout.
        RefuserLecture();
        return false;
    }
    // The new layout takes the layout's name, never the netlist's; when the
    // layout of that name could not be read whole it stays untitled, so that
    // a save asks before anything is written over that file.
    m_zoduv->NomFichier = cible;
    SetSansTitre(!nommer);
    return true;
}

bool TChild::AccepterImportRecu(const std::string& source)
{
    if (!Modifie())
        return true;
    const std::string question = "Le fichier " + m_zoduv->NomFichier + " a été modifié, mais pas sauvé.\n\nImporter "
                                 + ExtractFileName(source) + " dans ce typon avec ses modifications ?";
    return platform::BoiteMessage().Afficher("", question, platform::IconeMessage::Confirmation,
                                             platform::BoutonsMessage::OuiNon)
           == platform::ReponseMessage::Oui;
}

void TChild::MenuImporterNetlist()
{
    ImporterDansCeTypon({}, gcTransfert);
}

void TChild::ImporterDansCeTypon(const std::string& source, int genre)
{
    if (RefuserOperation())
        return;
    TDlg113 dlg(this);
    dlg.Format = genre == gcNetlist ? 0 : 1;
    dlg.Actualiser = m_zoduv->LCom.Count() > 0 ? 1 : 0;
    dlg.Zoduv = m_zoduv.get();
    if (!source.empty())
        PresenterFichierRecu(dlg, source, genre);
    if (Executer(dlg) == QDialog::Accepted) {
        // The import replaced components and connections the highlights and
        // the palette may still point at.
        NettoyerSurbrillance();
        m_zoduv->ActualiserGuide(CV.Face);
        Btn_VueEntier();
        FichierSale();
        // An untitled window is named after the board of the file imported,
        // the name its save will propose, unless that board is another's: on
        // disk or in another window. It then keeps its own name, so that the
        // window list never shows one board twice and the save-as does not
        // offer to replace a board this window never read.
        const std::string nom = TyponImporte(dlg.Edit1->text().toStdString());
        std::error_code ec;
        if (SansTitre() && !std::filesystem::exists(nom, ec) && !(m_cadre && m_cadre->NomDUneAutreFenetre(nom, this))) {
            m_zoduv->NomFichier = nom;
            SetChemin(nom);
        }
        Rafraichir();
    }
    if (m_cadre)
        m_cadre->RafraichirPalette(m_zoduv.get());
}
