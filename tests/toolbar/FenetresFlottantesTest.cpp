// Floating toolbars: the tool window, its frame and caption, the close button,
// edge sizing, the work-area rule, floating and docking back by a double click,
// and the floating place kept in the layout file.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <functional>

namespace essai_fenetres {
namespace {

// The first press of a double click on a grip or caption starts the moving loop, which its release ends.
void DoubleClic(QWidget* w, const QPoint& local)
{
    const QPoint g = w->mapToGlobal(local);
    QTimer::singleShot(0, [g] {
        if (Tenant())
            LacherG(g);
    });
    Appuyer(w, local);
    Relacher(w, local);
    QMouseEvent e(QEvent::MouseButtonDblClick, local, w->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    if (QPointer<QWidget> garde(w); garde)
        Relacher(w, local);
    Traiter();
}

// Moves the mouse to a screen point over a window that may itself have moved.
void DeplacerG(QWidget* w, const QPoint& global)
{
    Deplacer(w, w->mapFromGlobal(global));
}

TzbBarControl* Flotter(CadreEmpreintes& cadre, int barre, const QPoint& ou)
{
    TzbBar* b = cadre.Barre(barre);
    // Wide enough for one row.
    b->SetFloatClientWidth(1000);
    b->SetFloatLeft(ou.x());
    b->SetFloatTop(ou.y());
    b->SetDockingStyle(dsNone);
    Traiter();
    return cadre.FenetreBarre(barre);
}

// Presses on a window at a local point; the steps run inside the loop that the press starts.
void Glisser(QWidget* w, const QPoint& local, std::function<void()> etapes)
{
    bool faites = false;
    QTimer::singleShot(0, [&] {
        etapes();
        faites = true;
    });
    Appuyer(w, local);
    if (!faites) {
        // No loop started: the steps run now, on no grab.
        Traiter();
    }
    Traiter();
}

// A point of the caption away from its close button.
QPoint Legende(TzbBarControl* w)
{
    const QRect c = w->GetCaptionNCRect();
    return QPoint(c.left() + 6, c.center().y());
}

void SauverFlottante(const QImage& image, const std::string& nom)
{
    image.save(QString::fromStdString(DossierCaptures() + "/" + nom));
}

std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines of one section of an INI text whose name ends with this suffix.
std::string Section(const std::string& texte, const std::string& suffixe)
{
    const size_t debut = texte.find(suffixe + "]");
    if (debut == std::string::npos)
        return std::string();
    const size_t fin = texte.find('[', debut);
    return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
}

TEST(FenetresFlottantes, UneBarreFlottanteEstUneFenetreOutilAuDessusDuCadre)
{
    CadreEmpreintes cadre;
    TzbBarControl* w = Flotter(cadre, 0, QPoint(300, 250));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(w->parentWidget(), cadre.fenetre.get());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), QPoint(300, 250));
    EXPECT_EQ(w->DockingStyle(), dsNone);
    // Frame and caption around the client area: the bar's non-client sizes.
    TzbBar* b = cadre.Barre(0);
    EXPECT_EQ(w->width() - w->ClientArea().width(), b->BarNCSizeX(dsNone));
    EXPECT_EQ(w->height() - w->ClientArea().height(), b->BarNCSizeY(dsNone));
    EXPECT_EQ(w->size(), w->GetTrackSize(dsNone));
    // A floating bar lays its six buttons out on one row when it may.
    EXPECT_EQ(w->ClientArea().height(), b->ItemLinks()->Items(0)->ItemRect().height());
    // Hit codes: caption, close button, edges, client.
    const QRect x = w->CloseButtonRectNC();
    struct Cas { QPoint p; int reponse; int code; };
    const Cas cas[] = {
        {Legende(w), ht::Client, ht::Caption},
        {x.center(), ht::Close, ht::Close},
        {QPoint(1, w->height() / 2), ht::Left, ht::Left},
        {QPoint(w->width() - 1, w->height() / 2), ht::Right, ht::Right},
        {QPoint(w->width() / 2, 0), ht::Top, ht::Top},
        {QPoint(w->width() / 2, w->height() - 1), ht::Bottom, ht::Bottom},
        // Corners become the top or bottom edge near them, else the side.
        {QPoint(0, 0), ht::Top, ht::Top},
        {QPoint(w->width() - 1, w->height() - 1), ht::Bottom, ht::Bottom},
        {QPoint(0, w->height() - 8), ht::Left, ht::Left},
        {Centre(w, b->ItemLinks()->Items(0)->Control()), ht::Client, ht::Client},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(w->HitTest(c.p), c.reponse) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(w->LastHitTest(), c.code) << c.p.x() << "," << c.p.y();
    }
    // A bar that cannot close has no close button: its place drags the bar.
    b->SetAllowClose(false);
    Traiter();
    w = cadre.FenetreBarre(0);
    EXPECT_EQ(w->HitTest(x.center()), ht::Client);
    EXPECT_EQ(w->LastHitTest(), ht::Caption);
}

TEST(FenetresFlottantes, UnDoubleClicFaitFlotterPuisRamarreLaBarre)
{
    CadreEmpreintes cadre;
    TzbBar* fichier = cadre.Barre(0);
    TzbBarControl* w = cadre.FenetreBarre(0);
    auto* haut = dynamic_cast<TzbDockControl*>(w->DockControl());
    ASSERT_NE(haut, nullptr);
    ASSERT_EQ(haut->Rows(1)->ColCount(), 4);
    // On the grip: the bar floats and its row closes up.
    DoubleClic(w, QPoint(4, w->height() / 2));
    w = cadre.FenetreBarre(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fichier->DockingStyle(), dsNone);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(haut->Rows(1)->ColCount(), 3);
    EXPECT_EQ(haut->Rows(1)->Cols(0)->BarControl(), cadre.FenetreBarre(1));
    // On the caption: back on its side, dock site and row.
    DoubleClic(w, Legende(w));
    w = cadre.FenetreBarre(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fichier->DockingStyle(), dsTop);
    EXPECT_FALSE(w->isWindow());
    EXPECT_EQ(w->DockControl(), haut);
    ASSERT_EQ(haut->Rows(1)->ColCount(), 4);
    EXPECT_EQ(w->GetRow(), 1);
    // A docking the program refuses leaves the bar floating.
    DoubleClic(w, QPoint(4, w->height() / 2));
    int demandes = 0;
    cadre.manager->OnDocking = [&](TzbBar*, TzbBarDockingStyle style, TzbDockSite*, bool& peut) {
        ++demandes;
        peut = style == dsNone;
    };
    w = cadre.FenetreBarre(0);
    DoubleClic(w, Legende(w));
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(fichier->DockingStyle(), dsNone);
    EXPECT_TRUE(cadre.FenetreBarre(0)->isWindow());
}

// A bar that never floated has no floating width of its own: floated, by a double
// click on its grip or dragged off its dock, it keeps its docked length, its items
// on one row and its caption whole, and keeps that width from then on.
TEST(FenetresFlottantes, UnePremiereFlottaisonGardeLaLongueurAmarree)
{
    struct Cas { const char* nom; int barre; bool glisser; };
    const Cas table[] = {{"fichier_double_clic", 0, false}, {"bloc_gauche_double_clic", 6, false},
                         {"fichier_glissee", 0, true}};
    for (const Cas& cas : table) {
        SCOPED_TRACE(cas.nom);
        CadreEmpreintes cadre;
        TzbBar* b = cadre.Barre(cas.barre);
        ASSERT_EQ(b->FloatClientWidth(), 0);
        TzbBarControl* w = cadre.FenetreBarre(cas.barre);
        ASSERT_NE(w->DockingStyle(), dsNone);
        const bool vertical = w->DockingStyle() == dsLeft;
        const QPoint prise = vertical ? QPoint(w->width() / 2, 4) : QPoint(4, w->height() / 2);
        // The docked length of its items, the grip and the mark left out.
        int longueur = 0;
        for (int i = 0; i < b->ItemLinks()->VisibleItemCount(); ++i) {
            const QRect r = b->ItemLinks()->VisibleItems(i)->ItemRect();
            longueur = std::max(longueur, vertical ? r.bottom() + 1 : r.right() + 1);
        }
        if (cas.glisser) {
            const QPoint g = w->mapToGlobal(prise);
            const QPoint document = cadre.mdi->mapToGlobal(QPoint(300, 200));
            Glisser(w, prise, [&] {
                BougerG(g + QPoint(150, 0));
                BougerG(document);
                LacherG(document);
            });
        } else {
            DoubleClic(w, prise);
        }
        w = cadre.FenetreBarre(cas.barre);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->DockingStyle(), dsNone);
        EXPECT_EQ(w->ClientArea().width(), longueur);
        for (int i = 0; i < b->ItemLinks()->VisibleItemCount(); ++i)
            EXPECT_EQ(b->ItemLinks()->VisibleItems(i)->ItemRect().top(), 0) << i;
        // The caption's room: from its start to the mark (flat style) or the close button.
        const QRect legende = w->GetCaptionNCRect();
        const int fin = w->MarkExists() && w->BarManager()->Style() != bmsStandard
            ? w->MarkRect().translated(w->ClientArea().topLeft()).left()
            : w->CloseButtonRectNC().left();
        QFont f = w->font();
        if (f.pixelSize() < 11)
            f.setPixelSize(11);
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(QString::fromStdString(b->Caption())), fin - legende.left() - 2);
        SauverFlottante(w->grab().toImage(), std::string("premiere_flottaison_") + cas.nom + ".png");
        // Hidden and shown again, it keeps that width.
        const QSize taille = w->size();
        b->SetVisible(false);
        EXPECT_EQ(b->FloatClientWidth(), longueur);
        b->SetVisible(true);
        Traiter();
        ASSERT_NE(cadre.FenetreBarre(cas.barre), nullptr);
        EXPECT_EQ(cadre.FenetreBarre(cas.barre)->size(), taille);
    }
}

TEST(FenetresFlottantes, LeBoutonDeFermetureNeFermeQuAuRelachementSurLui)
{
    CadreEmpreintes cadre;
    TzbBarControl* w = Flotter(cadre, 0, QPoint(300, 250));
    TzbBar* fichier = cadre.Barre(0);
    std::vector<TzbBar*> fermees;
    cadre.manager->OnBarClose = [&](TzbBarManager*, TzbBar* b) { fermees.push_back(b); };
    const QPoint x = w->CloseButtonRectNC().center();
    Deplacer(w, x);
    EXPECT_EQ(w->CloseButtonState(), msSelected);
    Deplacer(w, Legende(w));
    EXPECT_EQ(w->CloseButtonState(), msNone);
    // Pressed while held over it, hot when the held mouse leaves it.
    Appuyer(w, x);
    EXPECT_EQ(w->CloseButtonState(), msPressed);
    Deplacer(w, Legende(w));
    EXPECT_EQ(w->CloseButtonState(), msSelected);
    EXPECT_EQ(w->pos(), QPoint(300, 250));
    Relacher(w, Legende(w));
    EXPECT_EQ(w->CloseButtonState(), msNone);
    EXPECT_TRUE(fichier->Visible());
    EXPECT_TRUE(fermees.empty());
    Appuyer(w, x);
    Deplacer(w, Legende(w));
    Deplacer(w, x);
    EXPECT_EQ(w->CloseButtonState(), msPressed);
    Relacher(w, x);
    Traiter();
    EXPECT_FALSE(fichier->Visible());
    EXPECT_EQ(cadre.FenetreBarre(0), nullptr);
    ASSERT_EQ(fermees.size(), 1u);
    EXPECT_EQ(fermees[0], fichier);
}

TEST(FenetresFlottantes, TirerUnBordDonneUneLargeurDeMiseEnPage)
{
    struct Cas { const char* nom; bool gauche; };
    for (const Cas cas : {Cas{"droit", false}, Cas{"gauche", true}}) {
        SCOPED_TRACE(cas.nom);
        CadreEmpreintes cadre;
        TzbBarControl* w = Flotter(cadre, 0, QPoint(300, 250));
        TzbBar* b = cadre.Barre(0);
        const QRect avant = w->geometry();
        const QPoint bord(cas.gauche ? 1 : w->width() - 2, w->height() / 2);
        const QPoint g = w->mapToGlobal(bord);
        Appuyer(w, bord);
        DeplacerG(w, g + QPoint(cas.gauche ? avant.width() / 2 : -avant.width() / 2, 0));
        Relacher(w, w->mapFromGlobal(g + QPoint(cas.gauche ? avant.width() / 2 : -avant.width() / 2, 0)));
        // Rows of the layout's width: half as wide, taller, the other edge and the top in place.
        EXPECT_LT(w->width(), avant.width());
        EXPECT_GT(w->height(), avant.height());
        EXPECT_EQ(w->y(), avant.y());
        if (cas.gauche)
            EXPECT_EQ(w->geometry().right(), avant.right());
        else
            EXPECT_EQ(w->x(), avant.x());
        const QSize client = w->GetSizeForWidth(dsNone, w->ClientArea().width(), QSize());
        EXPECT_EQ(w->ClientArea().size(), client);
        int rangees = 0;
        for (int i = 0; i < b->ItemLinks()->VisibleItemCount(); ++i)
            rangees += b->ItemLinks()->VisibleItems(i)->ItemRect().left() == 0;
        EXPECT_GT(rangees, 1);
        // The release keeps the new size in the bar.
        EXPECT_EQ(b->FloatClientWidth(), w->ClientArea().width());
        EXPECT_EQ(b->FloatClientHeight(), w->ClientArea().height());
        SauverFlottante(cadre.Capture(), std::string("flottante_deux_rangees_") + cas.nom + ".png");
        SauverEcran(cadre, std::string("flottante_deux_rangees_") + cas.nom + ".png");
    }
}

TEST(FenetresFlottantes, UneBarreTireeHorsDeLaZoneDeTravailRevientDansSonCoin)
{
    CadreEmpreintes cadre;
    TzbBarControl* w = Flotter(cadre, 0, QPoint(300, 250));
    const QRect zone = GetWorkArea(w->geometry().center());
    const QPoint g = w->mapToGlobal(Legende(w));
    QPoint suivie, horsZone;
    Glisser(w, Legende(w), [&] {
        // Dragged by the caption it follows the mouse.
        BougerG(g + QPoint(40, 30));
        suivie = cadre.FenetreBarre(0)->pos();
        // Wholly left of and above the work area: back at its top-left corner.
        BougerG(g - QPoint(300 + w->width() + 20, 250 + w->height() + 20), Qt::ControlModifier);
        horsZone = cadre.FenetreBarre(0)->pos();
        LacherG(g - QPoint(300 + w->width() + 20, 250 + w->height() + 20));
    });
    EXPECT_EQ(suivie, QPoint(340, 280));
    EXPECT_EQ(horsZone, zone.topLeft());
    EXPECT_EQ(Tenant(), nullptr);
    EXPECT_EQ(cadre.Barre(0)->FloatLeft(), zone.left());
    EXPECT_EQ(cadre.Barre(0)->FloatTop(), zone.top());
    // A place from the file wholly outside the screen is brought back the same way.
    TzbBar* b = cadre.Barre(1);
    w = Flotter(cadre, 1, QPoint(zone.right() + 500, zone.bottom() + 500));
    EXPECT_EQ(w->geometry().right(), zone.right());
    EXPECT_EQ(w->geometry().bottom(), zone.bottom());
    EXPECT_EQ(b->DockingStyle(), dsNone);
    // Partly off the screen (kept from a larger one): it shows whole, at its
    // size, beside the edge it passed.
    TzbBar* c = cadre.Barre(2);
    w = Flotter(cadre, 2, QPoint(zone.right() - 20, zone.top() + 100));
    EXPECT_TRUE(zone.contains(w->geometry())) << w->x() << "," << w->y();
    EXPECT_EQ(w->geometry().right(), zone.right());
    EXPECT_EQ(w->y(), zone.top() + 100);
    // Hidden and shown again it stays there, which the layout file keeps.
    const QPoint place = w->pos();
    c->SetVisible(false);
    EXPECT_EQ(QPoint(c->FloatLeft(), c->FloatTop()), place);
    c->SetVisible(true);
    Traiter();
    EXPECT_EQ(cadre.FenetreBarre(2)->pos(), place);
}

TEST(FenetresFlottantes, LaBarreQuitteSonDockEtYRevientApresLeDelai)
{
    CadreEmpreintes cadre;
    TzbBar* fichier = cadre.Barre(0);
    TzbBarControl* w = cadre.FenetreBarre(0);
    auto* haut = dynamic_cast<TzbDockControl*>(w->DockControl());
    auto* gauche = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(4)->DockControl());
    ASSERT_NE(gauche, nullptr);
    const QPoint prise(4, w->height() / 2);
    const QPoint g = w->mapToGlobal(prise);
    const QPoint document = cadre.mdi->mapToGlobal(QPoint(300, 200));
    TzbBarDockingStyle apres20 = dsTop, apres21 = dsTop;
    bool sousLeCurseur = false;
    Glisser(w, prise, [&] {
        // Into the document area: the bar floats under the cursor at once.
        BougerG(g + QPoint(150, 0));
        BougerG(document);
        TzbBarControl* f = cadre.FenetreBarre(0);
        sousLeCurseur = f && f->isWindow() && f->geometry().contains(document);
        // Into the left dock zone: it docks only once the cursor rested there 21 ms.
        const QPoint zoneGauche = gauche->mapToGlobal(QPoint(gauche->width() / 2, 150));
        BougerG(zoneGauche);
        zbBarAdvanceTime(20);
        apres20 = fichier->DockingStyle();
        zbBarAdvanceTime(1);
        apres21 = fichier->DockingStyle();
        BougerG(document);
        LacherG(document);
    });
    EXPECT_TRUE(sousLeCurseur);
    EXPECT_EQ(apres20, dsNone);
    EXPECT_EQ(apres21, dsLeft);
    // Dragged out of the left dock it floats again where it was released; the top row closed up.
    EXPECT_EQ(fichier->DockingStyle(), dsNone);
    EXPECT_EQ(haut->Rows(1)->ColCount(), 3);
    EXPECT_TRUE(cadre.FenetreBarre(0)->geometry().contains(document));
    EXPECT_EQ(Tenant(), nullptr);
}

TEST(FenetresFlottantes, UneBarreTireeLeLongDeSonDockYResteEtChangeDePlace)
{
    CadreEmpreintes cadre;
    TzbBar* fichier = cadre.Barre(0);
    TzbBarControl* w = cadre.FenetreBarre(0);
    auto* haut = dynamic_cast<TzbDockControl*>(w->DockControl());
    const QPoint prise(4, w->height() / 2);
    const QPoint g = w->mapToGlobal(prise);
    // Along its row, past the next bar: still on the top dock, now after it.
    const QPoint lacher = cadre.FenetreBarre(1)->mapToGlobal(QPoint(cadre.FenetreBarre(1)->width() - 4, 0))
        + QPoint(0, w->height() / 2);
    Glisser(w, prise, [&] {
        BougerG(g + QPoint(20, 0));
        BougerG(lacher);
        LacherG(lacher);
    });
    EXPECT_EQ(fichier->DockingStyle(), dsTop);
    w = cadre.FenetreBarre(0);
    EXPECT_EQ(w->DockControl(), haut);
    EXPECT_EQ(w->GetRow(), 1);
    EXPECT_GT(w->x(), cadre.FenetreBarre(1)->x());
    EXPECT_EQ(haut->Rows(1)->ColCount(), 4);
}

TEST(FenetresFlottantes, CtrlEchapEtBarreImmobile)
{
    CadreEmpreintes cadre;
    TzbBar* fichier = cadre.Barre(0);
    TzbBarControl* w = Flotter(cadre, 0, QPoint(300, 250));
    auto* gauche = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(4)->DockControl());
    const QPoint zoneGauche = gauche->mapToGlobal(QPoint(gauche->width() / 2, 150));
    // With Ctrl held the bar never docks.
    Glisser(w, Legende(w), [&] {
        BougerG(zoneGauche, Qt::ControlModifier);
        zbBarAdvanceTime(100);
        BougerG(zoneGauche + QPoint(0, 5), Qt::ControlModifier);
        zbBarAdvanceTime(100);
        LacherG(zoneGauche + QPoint(0, 5));
    });
    EXPECT_EQ(fichier->DockingStyle(), dsNone);
    // Esc stops the move where the bar was last shown.
    w = cadre.FenetreBarre(0);
    const QPoint g = w->mapToGlobal(Legende(w));
    QPoint avantEchap;
    Glisser(w, Legende(w), [&] {
        BougerG(g + QPoint(30, 40));
        avantEchap = cadre.FenetreBarre(0)->pos();
        ToucheEnfoncee(Tenant(), Qt::Key_Escape);
    });
    EXPECT_EQ(Tenant(), nullptr);
    EXPECT_EQ(cadre.FenetreBarre(0)->pos(), avantEchap);
    EXPECT_EQ(fichier->FloatLeft(), avantEchap.x());
    // A close request of the form ends the move as Esc does.
    w = cadre.FenetreBarre(0);
    QPoint avantFermeture;
    Glisser(w, Legende(w), [&] {
        BougerG(QCursor::pos() + QPoint(10, 10));
        avantFermeture = cadre.FenetreBarre(0)->pos();
        QCloseEvent fermer;
        QApplication::sendEvent(cadre.fenetre.get(), &fermer);
    });
    EXPECT_EQ(Tenant(), nullptr);
    EXPECT_EQ(cadre.FenetreBarre(0)->pos(), avantFermeture);
    // A bar that may go nowhere does not move at all: no loop starts.
    TzbBarDockingStyles nulle;
    for (TzbBarDockingStyle s : {dsNone, dsLeft, dsTop, dsRight, dsBottom})
        nulle.Include(s);
    fichier->SetNotDocking(nulle);
    w = cadre.FenetreBarre(0);
    const QPoint avant = w->pos();
    bool tenu = true;
    Glisser(w, Legende(w), [&] { tenu = Tenant() != nullptr; });
    Relacher(w, Legende(w));
    EXPECT_FALSE(tenu);
    EXPECT_EQ(cadre.FenetreBarre(0)->pos(), avant);
}

TEST(FenetresFlottantes, LaPlaceFlottanteSeGardeDansLeFichierDeDisposition)
{
    namespace fs = std::filesystem;
    const fs::path dossier = fs::temp_directory_path() / ("suite_flottantes_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    const std::string f1 = (dossier / "un_zbBar.ini").string(), f2 = (dossier / "deux_zbBar.ini").string();
    QPoint place;
    {
        CadreEmpreintes cadre;
        TzbBarControl* w = cadre.FenetreBarre(0);
        auto* haut = dynamic_cast<TzbDockControl*>(w->DockControl());
        // Pressed on the grip of the docked bar, moved 150 pixels into the document area, released.
        const QPoint g = w->mapToGlobal(QPoint(4, w->height() / 2));
        const QPoint lacher = g + QPoint(150, 150);
        Glisser(w, QPoint(4, w->height() / 2), [&] {
            BougerG(g + QPoint(75, 75));
            BougerG(lacher);
            LacherG(lacher);
        });
        w = cadre.FenetreBarre(0);
        ASSERT_TRUE(w->isWindow());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->geometry().contains(lacher));
        EXPECT_EQ(haut->Rows(1)->ColCount(), 3);
        place = w->pos();
        cadre.manager->SaveToIniFile(f1);
    }
    const std::string s1 = Section(Lire(f1), "Bar0");
    EXPECT_NE(s1.find("DockingStyle=0"), std::string::npos) << s1;
    EXPECT_NE(s1.find("FloatLeft=" + std::to_string(place.x())), std::string::npos) << s1;
    EXPECT_NE(s1.find("FloatTop=" + std::to_string(place.y())), std::string::npos) << s1;
    {
        CadreEmpreintes cadre(900, 600, ConceptionEmpreintes, f1);
        TzbBarControl* w = cadre.FenetreBarre(0);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isWindow());
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->pos(), place);
        cadre.manager->SaveToIniFile(f2);
    }
    EXPECT_EQ(Lire(f1), Lire(f2));
    fs::remove_all(dossier);
}

TEST(FenetresFlottantes, ReduireLeCadreCacheSesBarresFlottantes)
{
    CadreEmpreintes cadre;
    TzbBarControl* w = Flotter(cadre, 0, QPoint(300, 250));
    cadre.fenetre->setWindowState(Qt::WindowMinimized);
    Traiter();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(cadre.Barre(0)->Visible());
    cadre.fenetre->setWindowState(Qt::WindowNoState);
    Traiter();
    EXPECT_TRUE(w->isVisible());
    // Shown again without taking the activation.
    EXPECT_NE(QApplication::activeWindow(), w);
    EXPECT_FALSE(w->hasFocus());
    // Docked bars are the form's children: nothing to do for them.
    EXPECT_FALSE(cadre.FenetreBarre(1)->isWindow());
}

TEST(FenetresFlottantes, CadreFlottantDansLesTroisStyles)
{
    CadreEmpreintes cadre;
    TzbBarControl* w = Flotter(cadre, 2, QPoint(360, 200));
    for (auto [style, nom] : {std::pair{bmsStandard, "standard"}, std::pair{bmsEnhanced, "ameliore"},
                              std::pair{bmsFlat, "plat"}}) {
        cadre.manager->SetStyle(style);
        Traiter();
        w = cadre.FenetreBarre(2);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), w->GetTrackSize(dsNone)) << nom;
        if (style == bmsFlat)
            Deplacer(w, w->CloseButtonRectNC().center());
        SauverEcran(cadre, std::string("flottante_") + nom + ".png");
        // Frame, caption and close button (hot in the flat style) of each style.
        essai::ComparerImage(w->grab().toImage(),
                             std::string(SUITE_TEST_DATA) + "/toolbar/flottante_" + nom + ".png", "toolbar");
        const QImage image = cadre.Capture();
        SauverFlottante(image.copy(QRect(w->pos() - QPoint(10, 10), w->size() + QSize(20, 20))).scaled(
                   (w->width() + 20) * 3, (w->height() + 20) * 3),
               std::string("flottante_") + nom + ".png");
    }
    // The flat caption: caption colour behind the text, the hot close button framed in the highlight.
    const QImage image = w->grab().toImage();
    const QRect x = w->CloseButtonRectNC();
    EXPECT_EQ(image.pixelColor(x.topLeft()), SysColor(sc::Highlight));
    EXPECT_EQ(image.pixelColor(w->GetCaptionNCRect().left() + 1, w->GetCaptionNCRect().top()),
              SysColor(sc::InactiveCaption));
}

} // namespace
} // namespace essai_fenetres

namespace essai_fenetres {
namespace {

// Gives a window the activation (on a real display, once the window system says so).
void Activer(QWidget* w)
{
    w->activateWindow();
    Traiter();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        (void)QTest::qWaitForWindowActive(w, 2000);
    Traiter();
}

// The colour of a floating bar's caption strip, away from its text and close button.
QColor CouleurLegende(TzbBarControl* w)
{
    const QRect c = w->GetCaptionNCRect();
    return w->grab().toImage().pixelColor(c.right() - c.height() - 6, c.top() + 1);
}

TEST(FenetresFlottantes, LaLegendeSuitLActivationDuCadre)
{
    CadreEmpreintes cadre;
    cadre.manager->SetStyle(bmsStandard);
    // Floating bars stay while the frame is inactive, so that their caption shows it.
    cadre.manager->SetHideFloatingBarsWhenInactive(false);
    TzbBarControl* w = Flotter(cadre, 2, QPoint(360, 200));
    Activer(cadre.fenetre.get());
    ASSERT_TRUE(cadre.fenetre->isActiveWindow());
    EXPECT_TRUE(cadre.forme->Active());
    EXPECT_EQ(CouleurLegende(w), SysColor(sc::ActiveCaption));
    // Another window of the program takes the activation: the caption turns inactive.
    QWidget autre;
    autre.setGeometry(700, 500, 100, 80);
    autre.show();
    Activer(&autre);
    ASSERT_TRUE(autre.isActiveWindow());
    EXPECT_FALSE(cadre.forme->Active());
    EXPECT_EQ(CouleurLegende(cadre.FenetreBarre(2)), SysColor(sc::InactiveCaption));
    // Back to the frame.
    Activer(cadre.fenetre.get());
    EXPECT_TRUE(cadre.forme->Active());
    EXPECT_EQ(CouleurLegende(cadre.FenetreBarre(2)), SysColor(sc::ActiveCaption));
}

TEST(FenetresFlottantes, UneBarreMontreePendantQueLeCadreEstInactifAttendSonActivation)
{
    CadreEmpreintes cadre;
    ASSERT_TRUE(cadre.manager->HideFloatingBarsWhenInactive());
    Activer(cadre.fenetre.get());
    QWidget autre;
    autre.setGeometry(700, 500, 100, 80);
    autre.show();
    Activer(&autre);
    ASSERT_FALSE(cadre.forme->Active());
    TzbBarControl* w = Flotter(cadre, 2, QPoint(360, 200));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    Activer(cadre.fenetre.get());
    EXPECT_TRUE(cadre.FenetreBarre(2)->isVisible());
}

} // namespace
} // namespace essai_fenetres
