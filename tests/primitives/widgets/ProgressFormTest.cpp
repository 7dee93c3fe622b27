// The zip progress window: shown over the program while the mailed archive is
// written, and its "&Annuler" stops the writing.
#include "foundation/Courrier.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/ProgressForm.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"
#include "support/Unzip.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace {

// What the window looked like at its first progress step, the archive being
// written; annuler clicks its button there.
struct FenetreZipEspion : TProgressForm {
    FenetreZipEspion(TZip& zip, bool annuler) : TProgressForm(zip), annuler(annuler) {}
    void Position(int64_t faits) override
    {
        // The base handles the step first, so what is recorded below is the window after that
        // step.
        TProgressForm::Position(faits);
        // Every step is counted, but only the first is recorded and can click: vu goes from 0 to 1
        // there, and later calls return early.
        if (vu++)
            return;
        visible = isVisible();
        modale = isModal();
        titre = windowTitle().toStdString();
        taille = size();
        bouton = BoutonAnnuler->text().toStdString();
        if (annuler)
            QTest::mouseClick(BoutonAnnuler, Qt::LeftButton);
    }
    void Texte(const std::string& t) override
    {
        // The base goes first so that Label already holds the new text: what is kept is the
        // label's content, not the argument.
        TProgressForm::Texte(t);
        textes.push_back(Label->text().toStdString());
    }
    bool annuler;
    int vu = 0;
    bool visible = false, modale = false;
    std::string titre, bouton;
    QSize taille;
    std::vector<std::string> textes;
};

struct EssaiProgressForm : essai::EnvironnementTemporaire {
    EssaiProgressForm()
    {
        platform::DefinirTitreApplication("PLAVIREX");
        trace = racine / "xdg-email.txt";
        // This xdg-email writes its arguments one per line into trace, so the file exists only if
        // the mail program was started.
        Programme("xdg-email", "printf '%s\\n' \"$@\" > '" + trace.string() + "'");
        // Data that does not compress, large enough for several progress steps.
        doc = racine / "grande carte.pv5";
        // The fixed seed gives the same 3 MiB (3 << 20 = 3145728 bytes) on each run.
        std::mt19937 alea(7);
        std::string octets(3 << 20, '\0');
        for (char& c : octets)
            c = static_cast<char>(alea());
        essai::EcrireTout(doc, octets);
    }
    // The factory is set outside the fixture, and its lambda captures the fixture or a test's
    // locals: it must not stay in place once the test is over.
    ~EssaiProgressForm() { DefinirFabriqueProgressionZip(nullptr); }
    void Installer(bool annuler)
    {
        DefinirFabriqueProgressionZip([this, annuler](TZip& zip) {
            auto f = std::make_unique<FenetreZipEspion>(zip, annuler);
            fenetre = f.get();
            return f;
        });
    }
    fs::path trace, doc;
    FenetreZipEspion* fenetre = nullptr;
    essai::BoiteEnregistree boite;
};

} // namespace

TEST(ProgressForm, MontreePendantLEcritureDeLArchive)
{
    EssaiProgressForm e;
    FenetreZipEspion* vue = nullptr;
    std::vector<std::string> textes;
    int etapes = 0;
    bool visible = false, modale = false;
    std::string titre, bouton;
    QSize taille;
    DefinirFabriqueProgressionZip([&](TZip& zip) {
        // The window is gone once the archive is written: keep what it saw.
        struct Gardien : FenetreZipEspion {
            using FenetreZipEspion::FenetreZipEspion;
            // Runs before the members of FenetreZipEspion are destroyed, so sortie can still read
            // them.
            ~Gardien() override { sortie(*this); }
            std::function<void(FenetreZipEspion&)> sortie;
        };
        auto f = std::make_unique<Gardien>(zip, false);
        f->sortie = [&](FenetreZipEspion& w) {
            textes = w.textes;
            etapes = w.vu;
            visible = w.visible;
            modale = w.modale;
            titre = w.titre;
            bouton = w.bouton;
            taille = w.taille;
            // The window must already be hidden by the time it is destroyed.
            EXPECT_FALSE(w.isVisible());
        };
        // Only tells afterwards that the factory was called: the window is destroyed by then, so
        // the pointer must not be followed.
        vue = f.get();
        return f;
    });
    MailZipFile(e.doc.string());
    ASSERT_TRUE(vue);
    // The streamed Textes()[0] is evaluated only when the expectation fails, hence when there is
    // at least one message.
    EXPECT_TRUE(e.boite.messages.empty()) << e.boite.Textes()[0];
    EXPECT_GT(etapes, 1);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(modale);
    EXPECT_EQ(titre, "PLAVIREX");
    EXPECT_EQ(bouton, "&Annuler");
    EXPECT_EQ(taille, QSize(300, 100));
    ASSERT_GE(textes.size(), 2u);
    EXPECT_EQ(textes[0], "Patienter ...");
    EXPECT_EQ(textes[1], "grande carte.pv5");
    const fs::path archive = e.racine / "tmp/grande carte.zip";
    // The entry bears the file's name alone, without its directories.
    EXPECT_EQ(essai::EntreesZip(archive.string()), std::vector<std::string>{"grande carte.pv5"});
    EXPECT_TRUE(fs::exists(e.trace));
}

TEST(ProgressForm, AnnulerArreteLEcritureSansMessage)
{
    EssaiProgressForm e;
    e.Installer(true);
    // The click comes at the first step, inside this call, so the writing is under way when it is
    // cancelled.
    MailZipFile(e.doc.string());
    // Neither a whole nor a partial archive may stay behind.
    EXPECT_FALSE(fs::exists(e.racine / "tmp/grande carte.zip"));
    EXPECT_FALSE(fs::exists(e.trace)) << "no mail after a cancel";
    EXPECT_TRUE(e.boite.messages.empty()) << e.boite.Textes()[0];
}
