#include "platform/Interruption.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/RxTimer.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/SecretPanel.h"
#include "primitives/widgets/dialinfo.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Pixels of pure red in a rectangle of the image.
int Rouges(const QImage& im, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == 0xFF0000)
                ++n;
    return n;
}

} // namespace

TEST(PageControl, LOngletActifEnGrasRouge)
{
    TJppPageControl pc;
    pc.addTab(new QWidget, "&Général");
    pc.addTab(new QWidget, "&Couleurs");
    pc.addTab(new QWidget, "&Impression");
    pc.resize(400, 200);
    pc.show();
    auto rougesDe = [&](int index) {
        const QImage im = pc.Onglets()->grab().toImage();
        return Rouges(im, pc.Onglets()->tabRect(index));
    };
    EXPECT_GT(rougesDe(0), 10);
    EXPECT_EQ(rougesDe(1), 0);
    EXPECT_EQ(rougesDe(2), 0);
    pc.setCurrentIndex(2);
    EXPECT_EQ(rougesDe(0), 0);
    EXPECT_GT(rougesDe(2), 10);
}

// A hidden page draws nothing of its caption: the tab bar looks as if the page
// were not there (its caption once showed as a stray word over the tabs).
TEST(PageControl, UnePageCacheeNeDessineRienDeSonOnglet)
{
    auto barre = [](bool avecCachee) {
        auto pc = std::make_unique<TJppPageControl>();
        pc->addTab(new QWidget, "Rect. fixé");
        if (avecCachee)
            pc->addTab(new QWidget, "Rect. auto.");
        pc->addTab(new QWidget, "Cercle");
        if (avecCachee)
            pc->setTabVisible(1, false);
        pc->resize(400, 200);
        pc->show();
        QApplication::processEvents();
        return pc->Onglets()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage sans = barre(false), avec = barre(true);
    ASSERT_EQ(avec.size(), sans.size());
    EXPECT_EQ(avec, sans);
}

TEST(ScrollBoxPaint, DessinParLeCanvasDansLeTampon)
{
    TScrollBoxPaint sb;
    sb.resize(200, 150);
    sb.show();
    // Without OnPaint: the background only.
    sb.Invalider();
    QImage vue = sb.viewport()->grab().toImage();
    const QColor fond = sb.palette().color(QPalette::Window);
    EXPECT_EQ(vue.pixelColor(50, 50), fond);

    int peintures = 0;
    sb.OnPaint = [&](QObject* s) {
        EXPECT_EQ(s, &sb);
        ++peintures;
        platform::TCanvas* c = sb.GetCanvas();
        c->Pen.Color = platform::clBlue;
        c->Brush.Color = platform::clRed;
        c->Rectangle(10 - sb.horizontalScrollBar()->value(), 10, 60, 40);
    };
    sb.Invalider();
    vue = sb.viewport()->grab().toImage();
    EXPECT_GE(peintures, 1);
    EXPECT_EQ(vue.pixelColor(30, 20), QColor(255, 0, 0));
    EXPECT_EQ(vue.pixelColor(10, 20), QColor(0, 0, 255));

    // A ghost drawn outside OnPaint stays until the next full repaint.
    const int avant = peintures;
    platform::TCanvas* c = sb.GetCanvas();
    c->Pen.Color = platform::clBlack;
    c->MoveTo(100, 100);
    c->LineTo(150, 100);
    sb.Afficher();
    vue = sb.viewport()->grab().toImage();
    EXPECT_EQ(peintures, avant);
    EXPECT_EQ(vue.pixelColor(120, 100), QColor(0, 0, 0));
    sb.Invalider();
    vue = sb.viewport()->grab().toImage();
    EXPECT_EQ(vue.pixelColor(120, 100), fond);

    // Mouse handlers get the shift byte.
    std::vector<int> etats;
    sb.OnMouseDown = [&](uint8_t s, int x, int y) { etats.insert(etats.end(), {s, x, y}); };
    QTest::mousePress(sb.viewport(), Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(7, 9));
    EXPECT_EQ(etats, (std::vector<int>{16 | 1 | 4, 7, 9}));
    EXPECT_EQ(EtatShift(Qt::AltModifier, Qt::LeftButton | Qt::MiddleButton), 2 | 8 | 32);
}

TEST(ScrollBoxPaint, UneErreurDuDessinNEmpechePasLesSuivants)
{
    TScrollBoxPaint sb;
    sb.resize(100, 80);
    sb.show();
    int peintures = 0;
    bool echouer = true;
    sb.OnPaint = [&](QObject*) {
        ++peintures;
        if (echouer)
            throw 42; // not even a standard exception
        platform::TCanvas* c = sb.GetCanvas();
        c->Brush = {platform::clRed, platform::bsSolid};
        c->FillRect({0, 0, 50, 50});
    };
    sb.Invalider();
    sb.viewport()->grab();
    EXPECT_EQ(peintures, 1);
    echouer = false;
    sb.Invalider();
    const QImage vue = sb.viewport()->grab().toImage();
    EXPECT_EQ(peintures, 2);
    EXPECT_EQ(vue.pixelColor(10, 10), QColor(255, 0, 0));
}

// A paint given up for a close or a stop request seen meanwhile left the
// buffer half drawn: once the request is over, the next paint the window
// system asks draws it whole, without anyone invalidating it; after that the
// buffer is shown as it is. The paint is known under way while it runs.
TEST(ScrollBoxPaint, UnePeintureAbandonneeEstRefaiteEntiere)
{
    TScrollBoxPaint sb;
    sb.resize(100, 80);
    sb.show();
    int peintures = 0;
    bool enCours = false, abandonner = true;
    sb.OnPaint = [&](QObject*) {
        ++peintures;
        enCours = platform::PeintureEnCours();
        if (abandonner)
            platform::DemanderFermeture();
    };
    sb.Invalider();
    sb.viewport()->grab();
    EXPECT_EQ(peintures, 1);
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(platform::PeintureEnCours());
    platform::AnnulerFermeture();
    abandonner = false;
    sb.viewport()->grab();
    EXPECT_EQ(peintures, 2);
    sb.viewport()->grab();
    EXPECT_EQ(peintures, 2);
}

TEST(SecretPanel, LeTexteDefileEtSArrete)
{
    TSecretPanel sp;
    sp.resize(200, 100);
    auto* enfant = new QPushButton("x", &sp);
    sp.show();
    int arrets = 0, departs = 0;
    sp.OnStartPlay = [&](QObject*) { ++departs; };
    sp.OnStopPlay = [&](QObject*) { ++arrets; };
    sp.SetLines({"", "  ", "Première", "Deuxième"});
    sp.Play();
    EXPECT_EQ(departs, 1);
    EXPECT_TRUE(enfant->isHidden());
    EXPECT_EQ(sp.FirstLine(), 2); // blank lines at the top are skipped
    const int h = sp.TxtRect().height();
    EXPECT_EQ(sp.MaxScroll(), h + 2 * sp.TxtDivider());
    EXPECT_EQ(sp.Interval(), 30);

    // After one tick the third line's top is one pixel above the bottom edge.
    sp.TimerExpired();
    EXPECT_EQ(sp.ScrollCnt(), 1);
    for (int i = 0; i < sp.TxtDivider(); ++i)
        sp.TimerExpired();
    const QImage& im = sp.MemoryImage();
    bool encre = false;
    for (int y = h - sp.TxtDivider() - 1; y < h; ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixelColor(x, y).lightness() < 100)
                encre = true;
    EXPECT_TRUE(encre);

    // Changing the lines restarts from the bottom.
    sp.SetLines({"Autre"});
    EXPECT_EQ(sp.ScrollCnt(), 0);

    // Not cycled: stops by itself once everything has passed.
    while (sp.Active() && sp.ScrollCnt() < 10000)
        sp.TimerExpired();
    EXPECT_FALSE(sp.Active());
    EXPECT_EQ(arrets, 1);
    EXPECT_FALSE(enfant->isHidden());
    EXPECT_TRUE(sp.MemoryImage().isNull());

    // Cycled: back to 0 and on.
    sp.Cycled = true;
    sp.Play();
    const int max = sp.MaxScroll();
    for (int i = 0; i < max; ++i)
        sp.TimerExpired();
    EXPECT_EQ(sp.ScrollCnt(), max);
    sp.TimerExpired();
    EXPECT_EQ(sp.ScrollCnt(), 0);
    EXPECT_TRUE(sp.Active());
}

TEST(SecretPanel, UnDepartQuiEchoueLaisseLePanneauArrete)
{
    TSecretPanel sp;
    sp.resize(200, 100);
    auto* enfant = new QPushButton("x", &sp);
    sp.show();
    int arrets = 0;
    sp.OnStartPlay = [](QObject*) { throw std::runtime_error("départ impossible"); };
    sp.OnStopPlay = [&](QObject*) { ++arrets; };
    sp.SetLines({"Ligne"});
    EXPECT_THROW(sp.Play(), std::runtime_error);
    EXPECT_FALSE(sp.Active());
    EXPECT_FALSE(sp.Timer()->Arme());
    EXPECT_FALSE(enfant->isHidden());
    EXPECT_TRUE(sp.MemoryImage().isNull());
    EXPECT_EQ(arrets, 0);
    // A later start that works plays normally.
    sp.OnStartPlay = nullptr;
    sp.Play();
    EXPECT_TRUE(sp.Active());
    EXPECT_TRUE(enfant->isHidden());
}

TEST(DlgInfo, LignesEtVitesse)
{
    TVersion v;
    v.Haute = 5;
    v.Basse = 2;
    TDlgInfo d(nullptr, v, "PLAVIREX");
    EXPECT_EQ(d.windowTitle(), "Information");
    EXPECT_EQ(d.Label1->text(), "PLAVIREX");
    EXPECT_EQ(d.Label13->text().toStdString(), TexteVersionInfo(v));
    const auto& l = d.SP->Lines();
    ASSERT_GE(l.size(), 20u);
    EXPECT_EQ(l[0], " -+-+-+- LOGICIEL -+-+-+- ");
    EXPECT_EQ(l[1], "PLAVIREX");
    EXPECT_EQ(l[2], TexteVersionInfo(v));
    // The number set at build time.
    EXPECT_EQ(l[3], "Build: " + std::to_string(GetNumeroBuild()));
    EXPECT_GT(GetNumeroBuild(), 0u);
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], " -+-+-+- SOCIETE -+-+-+- ");
    EXPECT_EQ(l[14], "");
    const auto systeme = std::find(l.begin(), l.end(), " -+-+-+- SYSTEME -+-+-+- ");
    ASSERT_NE(systeme, l.end());
    EXPECT_EQ(*(systeme + 1), "Système: ");
    EXPECT_EQ(*(systeme + 2), NomDistribution());
    EXPECT_FALSE(NomDistribution().empty());
    EXPECT_EQ((systeme + 3)->rfind("Noyau Linux ", 0), 0u) << *(systeme + 3);
    EXPECT_EQ(*(systeme + 4), "Processeur:");
    EXPECT_EQ(NomFamilleWindows(TVersionWindows::WINNT351), "Windows NT3.51");

    EXPECT_TRUE(d.SP->Active());
    EXPECT_TRUE(d.SP->Cycled);
    EXPECT_EQ(d.SP->Interval(), 20);
    d.show();
    QTest::mouseClick(d.SP, Qt::LeftButton);
    EXPECT_EQ(d.SP->Interval(), 100);
    EXPECT_FALSE(d.Scroll);
    QTest::mouseClick(d.SP, Qt::LeftButton);
    EXPECT_EQ(d.SP->Interval(), 20);
    EXPECT_TRUE(d.Scroll);
}
