// Past the file-size limit (ulimit -f) the layout window's save, Gerber
// export and print to a PDF file fail as on a full disk, the system's reason told, with the programs' own start-up handling of
// the signal the system sends (not the test's): the program goes on, the
// older files are whole and no temporary file is left.
#include "Support.h"

#include <QPushButton>
#include <QRadioButton>

#include <sys/resource.h>

#include "editing/Demarrage.h"
#include "layout/output/widgets/Dial116.h"
#include "layout/output/widgets/Dial119.h"
#include "platform/qt/ImprimanteQt.h"

namespace {

namespace fs = std::filesystem;

// Files larger than octets cannot be written while it lives; the signal is
// left to what the programs' start-up set.
struct TLimite {
    rlimit avant{};
    explicit TLimite(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &avant);
        rlimit l = avant;
        l.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ~TLimite() { ::setrlimit(RLIMIT_FSIZE, &avant); }
};

class LimiteTaille : public essai::TestFenetre {};

TEST_F(LimiteTaille, SauverGerberEtPdfEchouentCommeSurUnDisquePleinEtGardentLesAnciensFichiers)
{
    IgnorerLimiteTailleFichier();
    const fs::path fao = env.home / "fao";
    fs::create_directories(fao);
    OptionDossier.PV_RepFAO = fao.string() + "/";
    Option.bak_creer = false;
    // The font is read where it lies: no copy of it into the folder.
    Option.Gerber.vector = std::string(SUITE_TEST_DATA) + "/layout/gerber_police.txt";
    const std::string chemin = Copie("carte_essai.pv5");
    const std::string document = essai::Lire(chemin);
    ASSERT_GT(document.size(), 1024u);
    const std::string ancienGerber(100, 'g');
    for (int f = 1; f <= 6; ++f) essai::EcrireTout(fao / ("carte_essai.ge" + std::to_string(f)), ancienGerber);
    // A printer made with its file: the copper side goes there at once.
    const std::string pdf = (env.home / "carte_essai.pdf").string();
    struct Imprimante {
        ~Imprimante() { platform::DefinirImprimante(nullptr); }
    } imprimante;
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
        QString::fromStdString(pdf), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5)));
    TChild& w = Ouvrir(chemin);
    w.ExecuterDialogue = [](QDialog& d) {
        if (auto* impression = dynamic_cast<TDlg116*>(&d)) {
            impression->RB1->click();
            QTest::mouseClick(impression->BtnPrint, Qt::LeftButton);
            return int(QDialog::Rejected);
        }
        auto* dlg = dynamic_cast<TDlg119*>(&d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg) return int(QDialog::Rejected);
        dlg->FormShow();
        dlg->SB25->click();
        return int(QDialog::Rejected);
    };
    const struct {
        const char* quoi;
        std::function<void()> commande;
        std::string debutMessage;
    } cas[] = {
        {"Ctrl+S", [&w] { w.FichierSale(); EXPECT_FALSE(w.MenuFichierSauver()); },
         "Le fichier " + chemin + " n'a pas pu être écrit:\nImpossible d'écrire le fichier " + chemin
             + " : fichier trop grand"},
        {"Gerber", [&w] { w.MenuGerber(); }, "Impossible de créer le fichier \"" + (fao / "carte_essai.ge").string()},
        {"PDF", [&w] { w.MenuImprimer(); }, "Impossible d'écrire le fichier " + pdf + " : fichier trop grand"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        boite.messages.clear();
        sink.appels.clear();
        {
            TLimite limite(1024);
            c.commande();
        }
        // Told once, by a box or the program's warning.
        std::vector<std::string> textes;
        for (const auto& m : boite.messages)
            if (m.icone != platform::IconeMessage::Confirmation) textes.push_back(m.texte);
        for (const auto& a : sink.appels)
            if (a.genre == TMessageSinkEnregistreur::Genre::Avertissement
                && std::find(textes.begin(), textes.end(), a.texte) == textes.end())
                textes.push_back(a.texte);
        ASSERT_EQ(textes.size(), 1u) << (textes.empty() ? "" : textes.front() + " | " + textes.back());
        EXPECT_EQ(textes[0].rfind(c.debutMessage, 0), 0u) << textes[0];
        EXPECT_NE(textes[0].find("fichier trop grand"), std::string::npos) << textes[0];
        EXPECT_EQ(essai::Lire(chemin), document);
        EXPECT_FALSE(fs::exists(pdf));
        for (int f = 1; f <= 6; ++f)
            EXPECT_EQ(essai::Lire((fao / ("carte_essai.ge" + std::to_string(f))).string()), ancienGerber) << f;
        for (const fs::path& d : {env.home, fao})
            for (const auto& e : fs::directory_iterator(d))
                EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
    // Within the limit the same commands write.
    w.FichierSale();
    EXPECT_TRUE(w.MenuFichierSauver());
    w.MenuGerber();
    EXPECT_NE(essai::Lire((fao / "carte_essai.ge1").string()), ancienGerber);
    w.MenuImprimer();
    EXPECT_TRUE(fs::exists(pdf));
}

} // namespace
