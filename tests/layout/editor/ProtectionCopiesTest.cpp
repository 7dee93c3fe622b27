// The copies the layout window writes of its document (the backups beside it
// and in the backup folder, the routing series' original and trial files)
// are no more readable than the document: they have its permissions and,
// where the process may give it, its group, whatever older copies had.
#include "Support.h"

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/Backup.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"
#include "layout/output/EssaisRoutage.h"
#include "layout/output/widgets/Dial115.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

namespace fs = std::filesystem;

class ProtectionCopies : public essai::TestFenetre {};

TEST_F(ProtectionCopies, ChaqueCopieALesDroitsEtLeGroupeDuDocument)
{
    const bool administrateur = ::geteuid() == 0;
    const fs::path dossierBak = OptionDossier.PV_RepBak;
    for (const mode_t mode : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(mode);
        for (const auto& e : fs::directory_iterator(env.home))
            if (e.is_regular_file()) fs::remove(e.path());
        fs::remove_all(dossierBak);
        // Two resistors and the connection the routing series routes.
        const std::string chemin = (env.home / "carte.pv5").string();
        {
            TTypon t;
            t.LCom.Add(NouveauComposant(1, "R1", {{2540, 2540}, {2540, 5080}}));
            t.LCom.Add(NouveauComposant(2, "R2", {{7620, 2540}, {7620, 5080}}));
            t.LGui.Add(NouveauGuide(1, 2, 2, 1, {2540, 5080}, {7620, 2540}));
            t.NomFichier = chemin;
            t.EcrireFichier();
        }
        ASSERT_EQ(::chmod(chemin.c_str(), mode), 0);
        if (administrateur) {
            ASSERT_EQ(::chown(chemin.c_str(), uid_t(-1), 8765), 0);
        }
        // Older copies, made while the document was readable by all.
        for (const std::string& ancienne : {CheminFichierBackup(chemin, "pv5", 0), CheminFichierBackup(chemin, "pv5", 1),
                                            FichierOriginal(chemin)}) {
            essai::EcrireTout(ancienne, "ancienne copie");
            ASSERT_EQ(::chmod(ancienne.c_str(), 0644), 0);
        }
        Option.bak_creer = true;
        Option.bak_nom = 3;
        Option.bak_userep = false;
        TChild& w = Ouvrir(chemin);
        w.FichierSale();
        ASSERT_TRUE(w.MenuFichierSauver());
        // In the backup folder: a new series there, shifted by the second save.
        Option.bak_userep = true;
        fs::create_directories(dossierBak);
        ASSERT_TRUE(w.MenuFichierSauver());
        ASSERT_TRUE(w.MenuFichierSauver());
        // One trial of the routing series.
        w.ExecuterDialogue = [](QDialog& d) {
            auto* dlg = dynamic_cast<TDlg115*>(&d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg) return int(QDialog::Rejected);
            dlg->FormShow();
            dlg->RB1->setChecked(true);
            dlg->SN1->SetValeurI(1);
            dlg->RB4->setChecked(true);
            dlg->OKClick();
            return dlg->result();
        };
        w.OuvrirFenetreEssai = [](const std::string&) {};
        // Its questions answered Ok: the tracks go, the best trial is not opened.
        w.MenuEssaisMultiples();

        const std::vector<std::string> copies = {
            CheminFichierBackup(chemin, "pv5", 0),
            CheminFichierBackup(chemin, "pv5", 1),
            CheminFichierBackup(chemin, "pv5", 2),
            CheminFichierBackup(chemin, "pv5", 0, dossierBak.string(), true),
            CheminFichierBackup(chemin, "pv5", 1, dossierBak.string(), true),
            FichierOriginal(chemin),
            FichierEssai(chemin, 1),
        };
        for (const std::string& f : copies) {
            struct stat st {};
            ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
            EXPECT_EQ(st.st_mode & 07777, mode) << f;
            if (administrateur) {
                EXPECT_EQ(st.st_gid, 8765u) << f;
            }
        }
        // The shifted copies are the older ones; the others are new.
        for (const std::string& f : {copies[0], copies[3], copies[5], copies[6]})
            EXPECT_NE(essai::Lire(f), "ancienne copie") << f;
        // Nothing else was written beside them: no temporary file stayed.
        for (const fs::path& d : {env.home, dossierBak})
            for (const auto& e : fs::directory_iterator(d)) {
                const std::string nom = e.path().filename().string();
                EXPECT_TRUE(e.is_directory() || nom == "carte.pv5"
                            || std::find(copies.begin(), copies.end(), e.path().string()) != copies.end())
                    << nom;
            }
        fenetre.reset();
    }
}

} // namespace
