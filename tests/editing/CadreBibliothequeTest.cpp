// What the two library editors' frames do alike: the File menu's common
// commands under each program's tags, and the end of a frame, whose windows
// close while the program's blocks are still the frame's.
#include <QApplication>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "editing/BlocListes.h"
#include "editing/CadreBibliotheque.h"
#include "editing/CadreChildCommun.h"
#include "editing/FenetreDocument.h"

namespace cadre_bibliotheque_essai {

struct BlocBibliotheque : TBlocListes {
    BlocBibliotheque() : TBlocListes({}) {}
};

// What the windows and the frame were asked, in order.
std::vector<std::string> g_journal;

class FenetreBibliotheque : public TFenetreDocument {
    Q_OBJECT
public:
    explicit FenetreBibliotheque(ICadreChildCommun*, std::string nom) : m_nom(std::move(nom)) { SetCaption(m_nom); }
    ~FenetreBibliotheque() override
    {
        // The frame's working block is still the program's while its windows go.
        const bool bloc = &TBlocsProgramme<BlocBibliotheque>::Travail() == travailCadre;
        g_journal.push_back("détruire " + m_nom + (bloc ? " avec le bloc du cadre" : " sans le bloc du cadre"));
    }
    std::string Chemin() const override { return m_nom; }
    void InitMDIState() {}
    void AfficherCacherRegle() {}
    void AfficherMenuRegle(const QPoint&) {}
    void MenuFichierSauver() { g_journal.push_back("sauver " + m_nom); }
    void MenuFichierSauverSous() { g_journal.push_back("sauver sous " + m_nom); }

    static inline const BlocBibliotheque* travailCadre = nullptr;

private:
    std::string m_nom;
};

class ICadreBibliotheque : public ICadreChildCommun {
public:
    virtual void SetCollerActif(bool) {}
    virtual void AfficherPositionSouris(const std::string&, const std::string&) {}
};

class CadreBibliotheque : public TCadreBibliothequeEditeur<ICadreBibliotheque, FenetreBibliotheque> {
public:
    CadreBibliotheque() : TCadreBibliothequeEditeur("ESSAI", "")
    {
        PreparerCadre(&travail, &pressePapier);
        FenetreBibliotheque::travailCadre = &travail;
    }
    ~CadreBibliotheque() override
    {
        TerminerCadreBibliotheque<BlocBibliotheque>([] { g_journal.push_back("écrire les options"); });
    }

    void SetBtnAccroCaption(int) override {}
    void BtnUniteClick() override {}
    FenetreBibliotheque* Nouveau() override { return NouvelleFenetreNumerotee("Essai "); }
    void MenuFichierOuvrir() override { g_journal.push_back("ouvrir"); }

    using TCadreBibliothequeEditeur::CommandeFichier;

    BlocBibliotheque travail, pressePapier;

protected:
    void OuvrirDocumentRecent(const std::string&) override {}
    void NouveauDocument() override {}
};

void TraiterEvenements()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

const std::array<int, 6> TagsFichier = {10, 11, 16, 12, 13, 14};

TEST(CadreBibliotheque, LesCommandesDuMenuFichierSuiventLesTagsDuProgramme)
{
    g_journal.clear();
    CadreBibliotheque cadre;
    cadre.show();

    // Without a window, save, save as and close do nothing but are taken;
    // another tag is left to the program.
    for (int tag : {12, 13, 14})
        EXPECT_TRUE(cadre.CommandeFichier(tag, TagsFichier));
    EXPECT_FALSE(cadre.CommandeFichier(15, TagsFichier));
    EXPECT_FALSE(cadre.CommandeFichier(5300, TagsFichier));
    EXPECT_TRUE(g_journal.empty());

    // New windows are numbered from the frame's counter.
    EXPECT_TRUE(cadre.CommandeFichier(10, TagsFichier));
    EXPECT_TRUE(cadre.CommandeFichier(10, TagsFichier));
    TraiterEvenements();
    ASSERT_EQ(cadre.Childs().size(), 2u);
    EXPECT_EQ(cadre.Childs()[0]->Caption(), "Essai 0");
    EXPECT_EQ(cadre.ChildActif()->Caption(), "Essai 1");
    EXPECT_EQ(cadre.Ctr, 2);

    EXPECT_TRUE(cadre.CommandeFichier(11, TagsFichier));
    EXPECT_TRUE(cadre.CommandeFichier(13, TagsFichier));
    EXPECT_TRUE(cadre.CommandeFichier(14, TagsFichier));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"ouvrir", "sauver Essai 1", "sauver sous Essai 1"}));

    // Close takes the active window only.
    g_journal.clear();
    EXPECT_TRUE(cadre.CommandeFichier(12, TagsFichier));
    TraiterEvenements();
    ASSERT_EQ(cadre.Childs().size(), 1u);
    EXPECT_EQ(cadre.Childs()[0]->Caption(), "Essai 0");

    // Quit closes the frame.
    EXPECT_TRUE(cadre.CommandeFichier(16, TagsFichier));
    TraiterEvenements();
    EXPECT_FALSE(cadre.isVisible());
}

TEST(CadreBibliotheque, LesFenetresSeFermentAvantQueLesBlocsNeSoientOublies)
{
    g_journal.clear();
    {
        CadreBibliotheque cadre;
        EXPECT_EQ(&TBlocsProgramme<BlocBibliotheque>::Travail(), &cadre.travail);
        EXPECT_EQ(&TBlocsProgramme<BlocBibliotheque>::PressePapier(), &cadre.pressePapier);
        EXPECT_EQ(cadre.Ctr, 0);
        cadre.Nouveau();
        TraiterEvenements();
        g_journal.clear();
    }
    EXPECT_EQ(g_journal, (std::vector<std::string>{"détruire Essai 0 avec le bloc du cadre", "écrire les options"}));
    // The blocks are no longer the frame's: a program without a frame gets
    // blocks of its own.
    EXPECT_NE(&TBlocsProgramme<BlocBibliotheque>::Travail(), FenetreBibliotheque::travailCadre);
}

} // namespace cadre_bibliotheque_essai

#include "CadreBibliothequeTest.moc"
