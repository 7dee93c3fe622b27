// The page setup of the schematic's sheets, against a printer whose paper
// and unprintable band the test chooses.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "../model/ConstructionReseau.h"
#include "Support.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/Imprimante.h"
#include "primitives/TypesDocuments.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial104.h"
#include "schematic/editor/dial124.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;
using platform::ReponseMessage;

namespace {

// A 600 dpi printer: its paper `largeur` dots wide and A4 high (7016 dots),
// its unprintable band 71 dots (3.0 mm) on every side.
class ImprimanteA4 : public platform::TImprimante {
public:
    // At 600 dpi the default 4960 dots are 4960 x 25.4 / 600 = 209.97 mm, an A4 width to within a
    // few hundredths; a test passes fewer dots to get a paper that is too narrow.
    explicit ImprimanteA4(int32_t largeur = 4960) : m_largeur(largeur) {}
    std::vector<std::string> Imprimantes() const override { return {"Essai"}; }
    int IndiceImprimante() const override { return 0; }
    std::string Port(const std::string&) const override { return {}; }
    int32_t PixelsParPouceX() override { return 600; }
    // 71 dots are 3.006 mm, yet the table of printer cases expects margins of exactly 3 mm to
    // pass: the comparison has to tolerate that small difference.
    platform::TPointCanvas DecalagePhysique() override { return {71, 71}; }
    platform::TPointCanvas TaillePhysique() override { return {m_largeur, 7016}; }
    platform::TPrinterOrientation Orientation() override { return platform::poPortrait; }
    void BeginDoc() override {}
    void NewPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    bool Imprime() const override { return false; }
    platform::TCanvas& Canvas() override { return m_canvas; }
    void DialogueConfiguration(void*) override {}
    void Avertir(void*, const std::string&) override {}

private:
    int32_t m_largeur;
    platform::TCanvasEnregistreur m_canvas;
};

class MiseEnPage : public TestFenetre {
protected:
    // The printer is set for the whole program, not for one window; left in place, it would give
    // the next test the paper chosen by this one.
    ~MiseEnPage() override { platform::DefinirImprimante(nullptr); }

    // The sheets are built in a separate model, written to a file and opened from it, so a test
    // starts on a document as just read, not yet marked as modified.
    TChild& Document(int n = 3)
    {
        TSchema s;
        reseau::Feuilles(s, n);
        for (int i = 0; i < n; ++i)
            s.Folio(i)->LCartoucheTex.Add(new TTexte(i, {1000, 1000}, "T", "Titre", 0, TPolice{}));
        s.CalculerDimFolio();
        s.FileName = (env.home / "page.dr5").string();
        s.EcrireFichier();
        return Ouvrir(s.FileName);
    }
    static void Cliquer(QAbstractButton* b) { b->click(); }
    // Top, bottom, right, left, in millimetres: the same order as h, b, dr, g in the table of
    // printer cases.
    static void Marges(TDlg104& d, double h, double b, double dr, double g)
    {
        d.SN3->SetValeurR(h);
        d.SN4->SetValeurR(b);
        d.SN5->SetValeurR(dr);
        d.SN6->SetValeurR(g);
    }
    static std::pair<int32_t, int32_t> Taille(const TDlg104& d) { return {d.SN1->GetValeurI(), d.SN2->GetValeurI()}; }
};

// Format and orientation are independent: landscape chosen on A4 (297 x 210) is kept when A3 is
// chosen (420 x 297), and portrait then swaps the two numbers.
TEST_F(MiseEnPage, FormatsEtOrientations)
{
    TChild& c = Document();
    TDlg104 d(&c, c.Sch());
    EXPECT_EQ(Taille(d), std::make_pair(210, 297));
    EXPECT_FALSE(d.SN1->isEnabled());
    Cliquer(d.RB5);
    EXPECT_EQ(Taille(d), std::make_pair(297, 210));
    Cliquer(d.RB2);
    EXPECT_EQ(Taille(d), std::make_pair(420, 297));
    Cliquer(d.RB4);
    EXPECT_EQ(Taille(d), std::make_pair(297, 420));
}

TEST_F(MiseEnPage, TaillePersonnelleGardeSesNombresEtSesBornes)
{
    TChild& c = Document();
    TFolio& f = *c.Sch().Folio(0);
    // Set before the dialog is built, because the constructor reads the sheet and checks RB3 from
    // it. DimPage is in hundredths of a millimetre, so 60000 x 100 shows as 600 x 1.
    f.DimType = ftPerso;
    f.DimPage = {60000, 100};
    TDlg104 d(&c, c.Sch());
    EXPECT_TRUE(d.RB3->isChecked());
    EXPECT_EQ(Taille(d), std::make_pair(600, 1));
    // Unlike the standard formats, a custom size is not turned by the orientation buttons.
    Cliquer(d.RB5);
    EXPECT_EQ(Taille(d), std::make_pair(600, 1));
    Cliquer(d.RB4);
    EXPECT_EQ(Taille(d), std::make_pair(600, 1));
    Cliquer(d.Button3); // 1 / 2 is out of bounds
    Cliquer(d.Button2); // 600 x 2 too
    EXPECT_EQ(Taille(d), std::make_pair(600, 1));
    // The opposite steps stay within the bounds: the width goes from 600 to 300 and the height
    // from 1 to 2.
    Cliquer(d.Button1);
    Cliquer(d.Button4);
    EXPECT_EQ(Taille(d), std::make_pair(300, 2));
}

TEST_F(MiseEnPage, ComparaisonAvecImprimante)
{
    struct Cas {
        int32_t papier;        // dots
        bool perso;            // 210 or 211 mm wide custom page
        int32_t largeur;       // mm
        double h, b, dr, g;    // margins, mm
        const char* question;  // nullptr: accepted without question
    };
    const Cas cas[] = {
        {4960, false, 210, 5, 2, 5, 1,
         "Marge(s) (  Basse Gauche ) trop petite(s)\n( Par comparaison à l'imprimante connectée )\n\nPoursuivre  ?"},
        {4960, false, 210, 3, 3, 3, 3, nullptr},
        // 4939 dots are 209.09 mm: a page 0.9 mm wider passes.
        {4939, true, 210, 5, 5, 5, 5, nullptr},
        // 4934 dots are 208.87 mm: 1.1 mm wider asks.
        {4934, true, 210, 5, 5, 5, 5,
         "Feuille trop petite\n( Par comparaison à l'imprimante connectée )\n\nPoursuivre  ?"},
        {4934, true, 210, 1, 5, 5, 5,
         "Feuille + Marge(s) (  Haute ) trop petite(s)\n( Par comparaison à l'imprimante connectée )\n\nPoursuivre  ?"},
    };
    TChild& c = Document();
    for (const Cas& k : cas) {
        // Installed before the dialog is built, with the row's own paper width. Messages and
        // replies are reset as well, since a row accepted without question leaves its No unused.
        platform::DefinirImprimante(std::make_unique<ImprimanteA4>(k.papier));
        boite.messages.clear();
        boite.reponses = {ReponseMessage::Non};
        TDlg104 d(&c, c.Sch());
        d.show();
        if (k.perso) {
            // RB3 comes first: SN1 is locked under the A4 format, and the width typed must be that
            // of a custom page.
            Cliquer(d.RB3);
            d.SN1->SetValeurI(k.largeur);
        }
        Marges(d, k.h, k.b, k.dr, k.g);
        d.OKClick();
        if (k.question) {
            // The whole text is compared, so the margins named count too: in the first row bottom
            // 2 and left 1 lie inside the 3 mm band, top and right at 5 do not. The last row is
            // short in both paper and top margin and expects one combined question, not two.
            ASSERT_EQ(boite.Textes(), std::vector<std::string>{k.question});
            EXPECT_TRUE(d.isVisible()) << "No keeps the dialog open";
        } else {
            EXPECT_TRUE(boite.messages.empty()) << boite.Textes().front();
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }
    }
}

TEST_F(MiseEnPage, MargesSansSurfaceDeTravailRefusees)
{
    TChild& c = Document();
    const TPoint avant = c.Sch().Folio(0)->DimPage;
    TDlg104 d(&c, c.Sch());
    d.show();
    Cliquer(d.RB5);
    // Right and left take 150 + 150 = 300 mm of a landscape A4 297 mm wide, which leaves -3 mm.
    // The height still has 210 - 20 = 190 mm, so one exhausted direction is enough for the
    // refusal.
    Marges(d, 10, 10, 150, 150);
    d.OKClick();
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Les marges ne laissent aucune surface de travail."});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(c.Sch().Folio(0)->DimPage, avant);
}

TEST_F(MiseEnPage, ToutesLesFeuillesGardentLeurNom)
{
    TChild& c = Document();
    const int r = AvecDialogue<TDlg104>(c, &TChild::MenuPage, [](TDlg104& d) {
        Cliquer(d.RB2);
        Cliquer(d.RB5);
        Marges(d, 10, 10, 10, 10);
        d.LV1->setCurrentRow(3);
        Cliquer(d.RB7);
        d.CBCart->setChecked(true);
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    for (int i = 0; i < 3; ++i) {
        const TFolio& f = *c.Sch().Folio(i);
        EXPECT_EQ(f.Nom, "F" + std::to_string(i + 1));
        // A3 landscape is 420 x 297 mm. Taking 10 mm off each side leaves 400 x 277 mm, the 40000
        // x 27700 of DimTravail.
        EXPECT_EQ(f.DimPage, (TPoint{42000, 29700}));
        EXPECT_EQ(f.DimType, ftA3);
        EXPECT_EQ(f.Modele, 3);
        EXPECT_EQ(f.DimTravail, (TPoint{40000, 27700}));
        // CBCart removes the text that Document() had put on each sheet.
        EXPECT_EQ(f.LCartoucheTex.Count(), 0);
        EXPECT_GT(f.CH.LDst.Count(), 0);
    }
    EXPECT_TRUE(c.Modifie());
}

TEST_F(MiseEnPage, AnnulerPuisCertainesFeuilles)
{
    TChild& c = Document();
    // The function ends without OKClick, so the choices made in the dialog must reach neither the
    // sheets nor the modified flag.
    AvecDialogue<TDlg104>(c, &TChild::MenuPage, [](TDlg104& d) {
        Cliquer(d.RB2);
        Cliquer(d.RB7);
        Marges(d, 20, 20, 20, 20);
    });
    EXPECT_EQ(c.Sch().Folio(0)->DimType, ftA4);
    EXPECT_EQ(c.Sch().Folio(1)->MargeH, 0);
    EXPECT_FALSE(c.Modifie());

    AvecDialogue<TDlg104>(c, &TChild::MenuPage, [](TDlg104& d) {
        Cliquer(d.RB2);
        // Takes the place of the sheet picker and must be set before Button6 is clicked. Indexes
        // start at 0: {0, 2} is the first and third sheets, and the second must stay A4.
        d.ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{0, 2};
            return true;
        };
        EXPECT_FALSE(d.Button6->isEnabled());
        Cliquer(d.RB8);
        Cliquer(d.Button6);
        EXPECT_EQ(d.Label6->text(), QString::fromStdString("( " + TexteSetFolio(TSetFolio{0, 2}) + " )"));
        d.OKClick();
    });
    EXPECT_EQ(c.Sch().Folio(0)->DimType, ftA3);
    EXPECT_EQ(c.Sch().Folio(1)->DimType, ftA4);
    EXPECT_EQ(c.Sch().Folio(2)->DimType, ftA3);
    EXPECT_TRUE(c.Modifie());
}

// The "Modèle" tab: each frame model with its picture, drawn as the sheet
// draws that frame; "Personnaliser..." follows "modèle personnalisé" and
// opens the frame settings of the working copy, which OK gives the sheet.
TEST_F(MiseEnPage, ModelesEnImagesEtPersonnaliser)
{
    TChild& c = Document();
    TDlg104 d(&c, c.Sch());
    ASSERT_EQ(d.LV1->count(), 5);
    const QSize cote = TDlg104::ImageModele(0).size();
    QImage bande(cote.width() * 5 + 4 * 4, cote.height(), QImage::Format_RGB32);
    bande.fill(Qt::gray);
    {
        // The inner block destroys the painter, and so ends the drawing, before the strip is
        // compared.
        QPainter p(&bande);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(d.LV1->item(i)->text(), QStringLiteral("Modèle %1").arg(i));
            EXPECT_FALSE(d.LV1->item(i)->icon().isNull()) << i;
            p.drawImage(i * (cote.width() + 4), 0, TDlg104::ImageModele(i));
            for (int j = 0; j < i; ++j)
                EXPECT_NE(TDlg104::ImageModele(i), TDlg104::ImageModele(j)) << i << " " << j;
        }
    }
    essai::ComparerImage(bande, Donnees("references/modeles_cadre.png"), "schematic_editor");

    EXPECT_FALSE(c.Sch().FolioActif()->Perso);
    EXPECT_FALSE(d.BtnPerso->isEnabled());
    d.CBPerso->click();
    EXPECT_TRUE(d.BtnPerso->isEnabled());
    EXPECT_EQ(d.Label2->text(), QStringLiteral("Modèle personnalisé"));
    int vus = 0;
    // Takes the place of running the nested dialog, so it must be set before BtnPerso is clicked.
    // The cast to a reference throws if the dialog is of another type.
    d.ExecuterDialogue = [&vus](QDialog& dlg) {
        auto& cadre = dynamic_cast<TDlg124&>(dlg);
        ++vus;
        cadre.SNB->SetValeurI(30);
        cadre.OKClick();
        return cadre.result();
    };
    d.BtnPerso->click();
    EXPECT_EQ(vus, 1);
    d.show();
    d.PageControl1->setCurrentIndex(3);
    QApplication::processEvents();
    d.grab().save(essai::DossierSortie("schematic_editor") + QStringLiteral("/dlg104_modele.png"));
    d.OKClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(c.Sch().FolioActif()->Perso);
    // The 30 mm typed in SNB, in hundredths. The inner OK changed the working copy and the outer
    // OK gave it to the sheet.
    EXPECT_EQ(c.Sch().FolioActif()->AutourBas, 3000);
    d.CBPerso->click();
    EXPECT_FALSE(d.BtnPerso->isEnabled());
}

TEST_F(MiseEnPage, OngletsSeVoient)
{
    platform::DefinirImprimante(std::make_unique<ImprimanteA4>());
    TChild& c = Document();
    TDlg104 d(&c, c.Sch());
    d.show();
    const QString dossier = essai::DossierSortie("schematic_editor");
    for (int i = 0; i < d.PageControl1->count(); ++i) {
        d.PageControl1->setCurrentIndex(i);
        QApplication::processEvents();
        d.grab().save(dossier + QStringLiteral("/dlg104_%1.png").arg(i));
    }
    EXPECT_EQ(d.Label5->text(), QStringLiteral("( Essai )"));
}

} // namespace
