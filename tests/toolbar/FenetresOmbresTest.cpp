// Shadows of floating bars and menus in the flat style: the strips' rectangles
// for the window alone and joined to its item, the translucent strips' alpha,
// the plain strips offscreen, and the mouse going through a shadow.
#include <gtest/gtest.h>

#include <QApplication>

#include "CadreEmpreintes.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarShadow.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

QRect LTRB(int l, int t, int r, int b)
{
    return QRect(l, t, r - l, b - t);
}

std::string Texte(const std::vector<TzbBarShadowPartSpec>& v)
{
    std::string s;
    for (const auto& p : v)
        s += (p.kind == spHorizontal ? "H" : "V") + std::to_string(p.corners) + " (" + std::to_string(p.rect.left())
            + "," + std::to_string(p.rect.top()) + "," + std::to_string(p.rect.left() + p.rect.width()) + ","
            + std::to_string(p.rect.top() + p.rect.height()) + ") ";
    return s;
}

TEST(FenetresOmbres, LesBandesSuiventLaFenetreEtLElementAuquelElleEstJointe)
{
    const uint8_t LR = scLeft | scRight;
    struct Cas {
        const char* nom;
        QRect proprietaire, fenetre;
        bool horizontal;
        std::vector<TzbBarShadowPartSpec> attendu;
    };
    const Cas cas[] = {
        {"barre flottante", QRect(), LTRB(100, 100, 300, 150), true,
         {{spHorizontal, LR, LTRB(104, 150, 304, 154)}, {spVertical, scTop, LTRB(300, 104, 304, 150)}}},
        // The item sticks out to the right of the menu below it.
        {"menu sous un element plus large", LTRB(100, 80, 260, 100), LTRB(100, 100, 200, 300), true,
         {{spVertical, scTop, LTRB(260, 84, 264, 100)},
          {spHorizontal, LR, LTRB(104, 300, 204, 304)},
          {spHorizontal, scRight, LTRB(200, 100, 264, 104)},
          {spVertical, 0, LTRB(200, 100, 204, 300)}}},
        // A narrower item: the menu's right strip fades in at its top.
        {"menu sous un element plus etroit", LTRB(100, 80, 160, 100), LTRB(100, 100, 200, 300), true,
         {{spVertical, scTop, LTRB(160, 84, 164, 100)},
          {spHorizontal, LR, LTRB(104, 300, 204, 304)},
          {spVertical, scTop, LTRB(200, 104, 204, 300)}}},
        // Opened upwards: shadowed as if the item were on top (the rectangles exchanged).
        {"menu ouvert vers le haut", LTRB(100, 300, 160, 320), LTRB(100, 100, 250, 300), true,
         {{spVertical, scTop, LTRB(250, 104, 254, 300)},
          {spHorizontal, LR, LTRB(104, 320, 164, 324)},
          {spHorizontal, scRight, LTRB(160, 300, 254, 304)},
          {spVertical, 0, LTRB(160, 300, 164, 320)}}},
        // A sub-menu to the right of its entry.
        {"sous-menu a droite", LTRB(50, 100, 150, 120), LTRB(150, 90, 270, 290), false,
         {{spVertical, scTop, LTRB(270, 94, 274, 290)},
          {spHorizontal, scLeft, LTRB(54, 120, 150, 124)},
          {spHorizontal, LR, LTRB(154, 290, 274, 294)}}},
        // A sub-menu opened to the left, its entry reaching below it.
        {"sous-menu a gauche d'une entree plus basse", LTRB(200, 100, 300, 180), LTRB(100, 50, 200, 150), false,
         {{spVertical, scTop, LTRB(300, 104, 304, 180)},
          {spVertical, scTop, LTRB(200, 54, 204, 100)},
          {spHorizontal, scLeft, LTRB(104, 150, 200, 154)},
          {spHorizontal, LR, LTRB(204, 180, 304, 184)}}},
    };
    for (const Cas& c : cas) {
        bool horizontal = !c.horizontal;
        const auto v = zbBarShadowParts(c.proprietaire, c.fenetre, 4, &horizontal);
        EXPECT_EQ(horizontal, c.horizontal) << c.nom;
        EXPECT_EQ(Texte(v), Texte(c.attendu)) << c.nom;
    }
}

TEST(FenetresOmbres, LesBandesTranslucidesPalissentVersLExterieurEtSOuvrentAuxCoins)
{
    // A right strip fading in at its top: columns 60, 45, 30, 15 from the window's edge,
    // the first four rows scaled by 1/5 to 4/5 (MulDiv).
    const QImage v = zbBarShadowImage(spVertical, scTop, QSize(4, 20), 4);
    const int haut[5][4] = {{12, 9, 6, 3}, {24, 18, 12, 6}, {36, 27, 18, 9}, {48, 36, 24, 12}, {60, 45, 30, 15}};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb p = v.pixel(x, y);
            EXPECT_EQ(qAlpha(p), haut[std::min(y, 4)][x]) << x << "," << y;
            EXPECT_EQ(qRed(p) + qGreen(p) + qBlue(p), 0);
        }
    // A bottom strip fading in at both ends: rows 60 to 15, columns scaled at the ends.
    const QImage h = zbBarShadowImage(spHorizontal, scLeft | scRight, QSize(12, 4), 4);
    const int ligne[4] = {60, 45, 30, 15};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 12; ++x) {
            const int i = x < 4 ? x : (x >= 8 ? 11 - x : -1);
            const int attendu = i < 0 ? ligne[y] : zbBarMulDiv(ligne[y], i + 1, 5);
            EXPECT_EQ(qAlpha(h.pixel(x, y)), attendu) << x << "," << y;
        }
    EXPECT_EQ(qAlpha(h.pixel(0, 0)), 12);
    EXPECT_EQ(qAlpha(h.pixel(11, 3)), 3);
    EXPECT_EQ(qAlpha(h.pixel(6, 1)), 45);
}

TEST(FenetresOmbres, UneBarreFlottanteOmbreeEnBandesPleinesHorsCompositeur)
{
    CadreEmpreintes cadre;
    ASSERT_FALSE(zbBarShadowTransparent());
    TzbBar* b = cadre.Barre(0);
    b->SetFloatClientWidth(1000);
    b->SetFloatLeft(300);
    b->SetFloatTop(250);
    b->SetDockingStyle(dsNone);
    Traiter();
    TzbBarControl* w = cadre.FenetreBarre(0);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Shadow(), nullptr);
    EXPECT_TRUE(w->Shadow()->Visible());
    auto verifier = [&](const char* quand) {
        const auto parts = w->Shadow()->Parts();
        const auto attendu = zbBarShadowParts(QRect(), w->geometry(), 2);
        ASSERT_EQ(parts.size(), attendu.size()) << quand;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->geometry(), attendu[i].rect) << quand;
            EXPECT_TRUE(parts[i]->isVisible()) << quand;
            EXPECT_FALSE(parts[i]->Transparent());
            EXPECT_TRUE(parts[i]->windowFlags().testFlag(Qt::WindowTransparentForInput));
            EXPECT_TRUE(parts[i]->isWindow());
        }
    };
    verifier("flottante");
    // The shadow follows the bar.
    w->MoveFloating(QPoint(350, 280));
    Traiter();
    verifier("deplacee");
    // Drawn where it stands: a 2-pixel strip of the button-shadow colour below and right.
    const QImage image = cadre.Capture();
    const QPoint o = cadre.fenetre->mapToGlobal(QPoint(0, 0));
    const QRect g = w->geometry().translated(-o);
    const QColor ombre = SysColor(sc::BtnShadow);
    EXPECT_EQ(QColor(image.pixel(g.center().x(), RBas(g))), ombre);
    EXPECT_EQ(QColor(image.pixel(g.center().x(), RBas(g) + 1)), ombre);
    EXPECT_NE(QColor(image.pixel(g.center().x(), RBas(g) + 2)), ombre);
    EXPECT_EQ(QColor(image.pixel(RDroite(g) + 1, g.center().y())), ombre);
    EXPECT_NE(QColor(image.pixel(RDroite(g) + 1, g.top())), ombre);
    image.save(QString::fromStdString(DossierCaptures() + "/ombre_barre_flottante.png"));
    essai::ComparerImage(image.copy(g.adjusted(-6, -6, 8, 8)),
                         std::string(SUITE_TEST_DATA) + "/toolbar/ombre_barre_flottante.png", "toolbar");
    SauverEcran(cadre, "ombre_barre_flottante.png");
    // The mouse goes through the shadow to the window below.
    const QPoint surOmbre = w->Shadow()->Parts()[0]->geometry().center();
    QWidget* dessous = WindowFromPointEx(surOmbre);
    ASSERT_NE(dessous, nullptr);
    EXPECT_EQ(dessous->window(), cadre.fenetre.get());
    // Hidden with the bar; none for a docked bar nor in the standard style.
    b->SetVisible(false);
    Traiter();
    b->SetVisible(true);
    Traiter();
    w = cadre.FenetreBarre(0);
    ASSERT_NE(w->Shadow(), nullptr);
    w->hide();
    EXPECT_FALSE(w->Shadow()->Visible());
    for (TzbBarShadowPart* p : w->Shadow()->Parts())
        EXPECT_FALSE(p->isVisible());
    w->show();
    EXPECT_TRUE(w->Shadow()->Visible());
    b->SetDockingStyle(dsTop);
    Traiter();
    w = cadre.FenetreBarre(0);
    EXPECT_FALSE(w->HasShadow());
    EXPECT_TRUE(!w->Shadow() || !w->Shadow()->Visible());
    cadre.manager->SetStyle(bmsStandard);
    b->SetDockingStyle(dsNone);
    Traiter();
    w = cadre.FenetreBarre(0);
    EXPECT_FALSE(w->HasShadow());
    EXPECT_TRUE(!w->Shadow() || !w->Shadow()->Visible());
}

TEST(FenetresOmbres, UnMenuEstOmbreAvecSonElementEtTranslucideSousUnCompositeur)
{
    // Translucent strips, as under a compositing window system.
    zbBarSetShadowTransparent(1);
    {
        CadreEmpreintes cadre;
        TzbBarControl* barre = cadre.FenetreBarre(7);
        TzbBarItemControl* fichier = cadre.Controle(barre->ItemLinks(), "SubFichier");
        Clic(barre, fichier);
        TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
        ASSERT_NE(menu, nullptr);
        const QRect element = barre->GetItemScreenRect(fichier);
        ASSERT_TRUE(menu->IsLinkedToOwner());
        ASSERT_NE(menu->Shadow(), nullptr);
        const auto attendu = zbBarShadowParts(element, menu->geometry(), 4);
        const auto parts = menu->Shadow()->Parts();
        ASSERT_EQ(parts.size(), attendu.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i]->geometry(), attendu[i].rect);
            EXPECT_TRUE(parts[i]->Transparent());
            EXPECT_TRUE(parts[i]->testAttribute(Qt::WA_TranslucentBackground));
            EXPECT_EQ(parts[i]->Image(), zbBarShadowImage(attendu[i].kind, attendu[i].corners,
                                                          attendu[i].rect.size(), 4));
        }
        // Composed over the frame, the strip darkens what lies under it, most at the menu's edge.
        const QImage image = cadre.Capture();
        const QPoint o = cadre.fenetre->mapToGlobal(QPoint(0, 0));
        const QRect g = menu->geometry().translated(-o);
        const QColor fond = QColor(cadre.fenetre->grab().toImage().pixel(g.center().x(), RBas(g) + 1));
        const int pres = QColor(image.pixel(g.center().x(), RBas(g))).lightness();
        const int loin = QColor(image.pixel(g.center().x(), RBas(g) + 3)).lightness();
        EXPECT_LT(pres, loin);
        EXPECT_LT(loin, fond.lightness() + 1);
        image.save(QString::fromStdString(DossierCaptures() + "/ombre_menu_joint.png"));
        // The menu with its item and the shadow around both.
        const QRect e = element.translated(-o);
        essai::ComparerImage(image.copy(g.united(e).adjusted(-6, -6, 8, 8)),
                             std::string(SUITE_TEST_DATA) + "/toolbar/ombre_menu_joint.png", "toolbar");
        SauverEcran(cadre, "ombre_menu_joint.png");
    }
    zbBarSetShadowTransparent(-1);
}

} // namespace
} // namespace essai_fenetres
