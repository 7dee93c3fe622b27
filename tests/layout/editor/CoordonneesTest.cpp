// The coordinates window: its three rows follow the pointer, the origin, the
// relative reference and the display unit; the reference gets its cross
// while the window is shown; command 47 shows and hides it; the layout keys
// act through it; and both tool windows come back where they were left.
#include <QLabel>
#include <QTest>

#include "EssaiPV.h"
#include "PetiteCarte.h"
#include "editing/Accrochage.h"
#include "foundation/OptionDossier.h"
#include "layout/editor/ToolC.h"
#include "layout/editor/ToolW.h"
#include "platform/IniFile.h"

namespace {

using namespace petite;

class Coordonnees : public Outils {
protected:
    Coordonnees()
    {
        palette = std::make_unique<TToolW>();
        palette->ActiveChild = [this] { return fenetre.get(); };
    }
    ~Coordonnees() override { palette.reset(); }
    using Rangee = std::pair<std::string, std::string>;
    Rangee Paire(int i) const
    {
        const QLabel* x = i == 1 ? palette->Panel1X : i == 2 ? palette->Panel2X : palette->Panel3X;
        const QLabel* y = i == 1 ? palette->Panel1Y : i == 2 ? palette->Panel2Y : palette->Panel3Y;
        return {x->text().toStdString(), y->text().toStdString()};
    }
    std::unique_ptr<TToolW> palette;
};

TEST_F(Coordonnees, LesTroisPairesSuiventPointeurOrigineReferenceEtUnite)
{
    TChild& w = Carte();
    palette->show();
    w.BtnSB(500, 5);
    Cliquer(R1_1);
    EXPECT_EQ(Paire(1), Rangee("0 pas", "0 pas"));
    Cliquer(J1_2, Qt::RightButton);
    EXPECT_EQ(Paire(2), Rangee("0 pas", "0 pas"));
    EXPECT_EQ(Paire(3), Rangee("10 pas", "2 pas"));

    Aller(R2_2);
    EXPECT_EQ(Paire(1), Rangee("4 pas", "6 pas"));
    EXPECT_EQ(Paire(2), Rangee("-6 pas", "4 pas"));
    EXPECT_EQ(cadre.posX, "4 pas");

    // The unit shows at once on the third row, on the others at the next point.
    w.ChangerUnite(uMm);
    EXPECT_EQ(Paire(3), Rangee("25.4 mm", "5.08 mm"));
    EXPECT_EQ(Paire(1), Rangee("4 pas", "6 pas"));
    Aller(R2_1);
    EXPECT_EQ(Paire(1), Rangee("0 mm", "15.24 mm"));
    EXPECT_EQ(Paire(2), Rangee("-25.4 mm", "10.16 mm"));

    // Off the page margins the first row reads in red bold like the status panels.
    Option.marge = true;
    Aller({254, 254});
    EXPECT_TRUE(cadre.horsMarge);
    EXPECT_TRUE(palette->Panel1X->font().bold());
    EXPECT_EQ(palette->Panel1Y->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(palette->Panel2X->font().bold());
    Aller(R2_1);
    EXPECT_FALSE(palette->Panel1X->font().bold());

    // Hidden, it is left as it was.
    palette->hide();
    Aller(R2_2);
    EXPECT_EQ(Paire(1), Rangee("0 mm", "15.24 mm"));
}

TEST_F(Coordonnees, LaCroixDeLaReferenceSuitLaFenetre)
{
    TChild& w = Carte();
    const TPoint reference{7620, 5080};
    w.ChangerOrigine(reference, 2);
    const QPoint e = Ecran(reference);
    const int a = w.Vue.Pas / 2;
    const QRgb marque = QColor(Option.ncolor[4] & 0xFF, (Option.ncolor[4] >> 8) & 0xFF,
                               (Option.ncolor[4] >> 16) & 0xFF).rgb();
    auto croix = [&](const QImage& img) {
        return img.pixel(e.x() + a - 2, e.y()) == marque && img.pixel(e.x(), e.y() - a + 2) == marque;
    };
    EXPECT_FALSE(croix(Rendu()));
    palette->show();
    EXPECT_TRUE(croix(Rendu()));
    // Moving the reference takes the cross along.
    w.ChangerOrigine({8128, 5080}, 2);
    const QImage apres = fenetre->SB->Tampon();
    EXPECT_FALSE(croix(apres));
    EXPECT_EQ(apres.pixel(Ecran({8128, 5080}).x() + a - 2, e.y()), marque);
    palette->hide();
    EXPECT_FALSE(croix(Rendu()));
}

TEST_F(Coordonnees, LesTouchesVontALaFenetreActive)
{
    TChild& w = Carte();
    palette->show();
    const int avant = w.SB->PositionH();
    QTest::keyClick(palette.get(), Qt::Key_Right);
    EXPECT_EQ(w.SB->PositionH(), avant + w.SB->Increment());
    w.BtnSB(400, 1);
    Cliquer({7620, 5080});
    ASSERT_TRUE(w.OperationOuverte());
    QTest::keyClick(palette.get(), Qt::Key_Escape);
    EXPECT_FALSE(w.OperationOuverte());
}

} // namespace

namespace {

using namespace essai_pv;

TEST(FenetresOutil, LaCommande47MontreEtCacheLesCoordonnees)
{
    Monde monde;
    Cadre cadre;
    TToolW toolW(cadre.mdi.get());
    toolW.ActiveChild = [&cadre] { return cadre.mdi->ChildActif(); };
    cadre.mdi->ChildMenu(1);
    TChild* c = cadre.mdi->ChildActif();
    ASSERT_NE(c, nullptr);
    c->Zoduv().Div->Origine = {254, 508};
    c->Zoduv().Div->Origine2 = {1270, 508};
    cadre.mdi->ChildMenu(47);
    EXPECT_TRUE(toolW.isVisible());
    EXPECT_EQ(toolW.Panel3X->text().toStdString(), "4 pas");
    EXPECT_EQ(toolW.Panel3Y->text().toStdString(), "0 pas");
    cadre.mdi->ChildMenu(47);
    EXPECT_FALSE(toolW.isVisible());
}

// Moved, hidden and shown again, each tool window stays where it was moved;
// after a restart it comes back there.
TEST(FenetresOutil, LaPositionSurvitAuRedemarrage)
{
    struct Cas {
        const char* section;
        std::function<std::unique_ptr<QWidget>()> creer;
    };
    const Cas cas[] = {
        {"ToolW", [] { return std::unique_ptr<QWidget>(new TToolW); }},
        {"ToolC", [] { return std::unique_ptr<QWidget>(new TToolC); }},
    };
    Monde monde;
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.section);
        {
            auto f = k.creer();
            f->show();
            Traiter();
            f->move(321, 234);
            f->resize(260, 150);
            f->hide();
            f->show();
            Traiter();
            EXPECT_EQ(f->pos(), QPoint(321, 234));
        }
        const platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
        EXPECT_EQ(ini.ReadInteger(k.section, "Left", 0), 321);
        EXPECT_EQ(ini.ReadInteger(k.section, "Top", 0), 234);
        auto f = k.creer();
        f->show();
        Traiter();
        EXPECT_EQ(f->pos(), QPoint(321, 234));
        EXPECT_EQ(f->size(), QSize(260, 150));
    }
}

} // namespace
