// The layout program's frame on a real X display with a window manager: the
// states a newcomer sees (a maximised layout, two cascaded layouts, the
// visible-layers dialog, the rulers in every unit scrolled to negative
// coordinates, the zoom list at its narrowest and widest captions, the
// editing tools at work and the tool windows, the frame after shrinking and
// enlarging) are saved as screenshots of the whole screen,
// so the window manager's title bars are in them. The frame's title is read
// back through the window system (xprop), as the desktop shows it.
//
// ecrans_plavirex FOLDER LAYOUT1 LAYOUT2 [PIXELS]: writes FOLDER/NAME.png and
// prints "titre STATE TEXT" and "image NAME" lines; ends with "fin". PIXELS is
// the X server's framebuffer file (Xvfb -fbdir): each screenshot is then also
// taken from it, as scripts/run tells a user to, into FOLDER/NAME_fichier.png.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

#include <cstdio>
#include <string>

#include "editing/Demarrage.h"
#include "editing/TamponDessin.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial131.h"
#include "layout/editor/DlgCouches.h"
#include "layout/editor/Option.h"
#include "layout/editor/ToolC.h"
#include "layout/editor/ToolW.h"
#include "primitives/widgets/Regle.h"

namespace {

QString g_dossier;
QString g_pixels;

void Traiter(int ms = 150)
{
    // The window manager answers asynchronously: let its events come back.
    QDeadlineTimer fin(ms);
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!fin.hasExpired());
}

// The title of a top-level window as the window system holds it.
std::string TitreX(const QWidget& w)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w.winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(5000))
        return "?";
    // _NET_WM_NAME(UTF8_STRING) = "PLAVIREX - [carte.pv5]"
    const QString sortie = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const int debut = sortie.indexOf(QLatin1Char('"'));
    return debut < 0 ? sortie.toStdString() : sortie.mid(debut + 1, sortie.size() - debut - 2).toStdString();
}

void Titre(const std::string& etat, const QWidget& w)
{
    Traiter();
    std::printf("titre %s %s\n", etat.c_str(), TitreX(w).c_str());
    std::fflush(stdout);
}

// The screen as the framebuffer file holds it at this moment.
QImage ImageFichier()
{
    QProcess xwdtopnm;
    xwdtopnm.start(QStringLiteral("xwdtopnm"), {g_pixels});
    if (!xwdtopnm.waitForFinished(30000))
        return {};
    return QImage::fromData(xwdtopnm.readAllStandardOutput(), "PPM");
}

void Ecran(const std::string& nom, QRect zone = {})
{
    Traiter(300);
    const QString chemin = g_dossier + QStringLiteral("/") + QString::fromStdString(nom);
    QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (!zone.isNull())
        image = image.copy(zone);
    image.save(chemin + QStringLiteral(".png"));
    if (!g_pixels.isEmpty()) {
        QImage fichier = ImageFichier();
        if (!zone.isNull())
            fichier = fichier.copy(zone);
        fichier.save(chemin + QStringLiteral("_fichier.png"));
    }
    std::printf("image %s\n", nom.c_str());
    std::fflush(stdout);
}

// Mouse input on a layout window's drawing area at a document point.
void Souris(TChild* w, QEvent::Type type, TPoint p, Qt::MouseButton bouton)
{
    QWidget* zone = w->SB->viewport();
    const TPoint e = w->GrilleToScreen(p);
    const QPoint local(e.X, e.Y);
    const Qt::MouseButtons tenus = type == QEvent::MouseButtonPress ? Qt::MouseButtons(bouton) : Qt::NoButton;
    QMouseEvent ev(type, local, zone->mapToGlobal(local), bouton, tenus, Qt::NoModifier);
    QApplication::sendEvent(zone, &ev);
    Traiter(30);
}

void Cliquer(TChild* w, TPoint p)
{
    Souris(w, QEvent::MouseMove, p, Qt::NoButton);
    Souris(w, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Souris(w, QEvent::MouseButtonRelease, p, Qt::LeftButton);
}

// The screen rectangle of a widget.
QRect SurEcran(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    g_dossier = QString::fromLocal8Bit(argv[1]);
    if (argc > 4)
        g_pixels = QString::fromLocal8Bit(argv[4]);
    InitVersion(TSoft::PV);
    const char* const sansArguments[] = {argv[0]};
    PreparerApplication(app, "PLAVIREX", 1, sansArguments);
    RAZOptionDossier(OptionDossierDefaut, true);
    OptionDossier = OptionDossierDefaut;

    TMDI mdi;
    mdi.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    mdi.showMaximized();
    Traiter(500);
    TChild* un = mdi.OuvrirDocument(argv[2], gcOuvrir, true, true);
    Titre("maximise", mdi);
    Ecran("cadre_maximise");

    TChild* deux = mdi.OuvrirDocument(argv[3], gcOuvrir, true, true);
    Titre("second", mdi);
    mdi.Activer(un);
    Titre("active", mdi);
    mdi.Cascade();
    Titre("cascade", mdi);
    Ecran("deux_en_cascade");

    {
        TDlg102 couches(&mdi);
        couches.Couches = un->CV;
        couches.Montrer();
        couches.show();
        Traiter(500);
        Titre("dialogue", couches);
        Ecran("couches_visibles", SurEcran(&couches).adjusted(-8, -40, 8, 8));
    }

    // The rulers in each unit, the view scrolled so that the top-left corner
    // shows negative coordinates.
    mdi.SousFenetre(un)->showMaximized();
    mdi.Activer(un);
    un->ChangerZoom(true, false, 2);
    Traiter();
    un->SB->horizontalScrollBar()->setValue(0);
    un->SB->verticalScrollBar()->setValue(0);
    for (auto [unite, nom] : {std::pair{3, "pas"}, std::pair{0, "mm"}, std::pair{1, "cm"}}) {
        un->ChangerUnite(static_cast<uint8_t>(unite));
        Traiter();
        const QRect regles = SurEcran(un);
        Ecran(std::string("regles_") + nom, QRect(regles.topLeft(), QSize(420, 300)));
        // The far end of the horizontal ruler, where it meets the vertical scroll bar.
        Ecran(std::string("regles_fin_") + nom, QRect(regles.topRight() - QPoint(419, 0), QSize(420, 120)));
    }
    // The foot of the vertical ruler, beside the horizontal scroll bar.
    Ecran("regles_pied", QRect(SurEcran(un).bottomLeft() - QPoint(0, 299), QSize(200, 300)));

    // The zoom list at its narrowest and widest captions: the items after it stay put.
    for (auto [zoom, nom] : {std::pair{0.5, "zoom_x0.5"}, std::pair{12.0, "zoom_x12"}}) {
        un->ChangerZoom(true, true, zoom);
        Ecran(nom, QRect(SurEcran(&mdi).topLeft(), QSize(900, 110)));
    }

    // The editing tools at work: a track drawn with the 45-degree rubber
    // band, a route with its net highlighted, the detection filter dialog,
    // and the two tool windows over the layout, the coordinates following
    // the pointer and the reference marked with its cross.
    Option.piste45 = true;
    un->ChangerZoom(true, false, 4);
    Traiter();
    un->SB->horizontalScrollBar()->setValue(0);
    un->SB->verticalScrollBar()->setValue(0);
    un->BtnSB(400, 1);
    Cliquer(un, {7800, 1900});
    Souris(un, QEvent::MouseMove, {8382, 2794}, Qt::NoButton);
    Ecran("piste_en_cours", SurEcran(un->SB->viewport()));
    un->TerminerMode(true);
    un->BtnSB(406, 10);
    Cliquer(un, {1639, 2474});
    Souris(un, QEvent::MouseMove, {1016, 2540}, Qt::NoButton);
    Ecran("route_en_cours", SurEcran(un->SB->viewport()));
    un->TerminerMode(true);
    {
        TDetection filtre;
        filtre[TDetection::Piste] = false;
        TDlg131 detection(filtre, &mdi);
        detection.show();
        Traiter(500);
        Ecran("objets_detectes", SurEcran(&detection).adjusted(-8, -40, 8, 8));
    }
    {
        TToolW coordonnees(&mdi);
        TToolC composants(&mdi);
        coordonnees.ActiveChild = composants.ActiveChild = [&mdi] { return mdi.ChildActif(); };
        const QRect zone = SurEcran(un->SB->viewport());
        coordonnees.move(zone.right() - 260, zone.top() + 20);
        composants.move(zone.right() - 260, zone.top() + 160);
        coordonnees.show();
        composants.show();
        composants.Init(&un->Zoduv());
        un->ChangerOrigine({1778, 3048}, 2);
        un->Rafraichir();
        un->BtnSB(1102, 5);
        Souris(un, QEvent::MouseMove, {2794, 3048}, Qt::NoButton);
        Ecran("palettes", zone);
        un->TerminerMode(true);
    }
    // What the tools drew is not to be saved: no question at the close.
    un->FichierPropre();

    // Shrunk, then enlarged again: no band stays above the rulers.
    mdi.showNormal();
    Traiter(300);
    mdi.move(40, 40);
    mdi.resize(300, 200);
    Traiter(300);
    Ecran("cadre_retreci", QRect(mdi.frameGeometry().topLeft(), QSize(320, 240)));
    mdi.resize(1200, 800);
    Traiter(300);
    Ecran("cadre_agrandi", QRect(mdi.frameGeometry().topLeft(), QSize(1200, 400)));
    Titre("agrandi", mdi);

    mdi.SousFenetre(deux)->close();
    mdi.SousFenetre(un)->close();
    Traiter();
    Titre("ferme", mdi);
    std::printf("fin\n");
    std::fflush(stdout);
    return 0;
}
