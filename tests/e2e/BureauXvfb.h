#pragma once
// A desktop for the end-to-end tests: an X server (Xvfb, its screen also in a
// framebuffer file) on a display number no other server uses, with a real
// window manager (openbox), or the server alone for a test that plays the
// window manager itself. The window manager's own view is read back with the X
// tools a user would use: its stacking order (xprop), a window's owner and
// place, and the screen; keys, clicks and a pager's requests go through xdotool.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace essai {

template <typename F>
bool AttendreQue(F condition, int ms = 10000)
{
    for (int t = 0; t < ms; t += 50) {
        if (condition())
            return true;
        QThread::msleep(50);
    }
    return condition();
}

// The folder where the tests leave their screenshots ($SUITE_CAPTURES, else a
// temporary folder): taken before a throw-away home moves the temporary folder.
inline std::filesystem::path DossierCaptures()
{
    const char* d = std::getenv("SUITE_CAPTURES");
    std::filesystem::path p = d ? std::filesystem::path(d) : std::filesystem::temp_directory_path() / "suite_captures";
    std::filesystem::create_directories(p);
    return p;
}

class TBureauXvfb {
public:
    ~TBureauXvfb()
    {
        for (QProcess* p : m_processus) {
            p->terminate();
            if (!p->waitForFinished(3000)) {
                p->kill();
                p->waitForFinished(3000);
            }
            delete p;
        }
    }

    // Empty when the desktop runs; else why it could not start. The screen is
    // 1600x1000 unless another size ("1024x700") is given.
    std::string Demarrer(const std::filesystem::path& pixels, const QString& taille = QStringLiteral("1600x1000"))
    {
        for (const char* outil : {"openbox", "xprop", "xwininfo", "xdotool", "xwdtopnm"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(outil)).isEmpty())
                return std::string(outil) + " is not installed";
        if (std::string raison = DemarrerServeur(pixels, taille); !raison.empty())
            return raison;
        Lancer(QStringLiteral("openbox"), {});
        if (!AttendreQue([&] { return Sortie("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id")
                                      != std::string::npos; }))
            return "the window manager did not start";
        // The work area comes a moment after the manager announces itself;
        // windows placed before it are placed on the bare screen.
        if (!AttendreQue([&] { return !ZoneTravail().isEmpty(); }))
            return "the window manager gave no work area";
        return {};
    }

    // The X server alone, no window manager on it. Empty when it runs; else why not.
    std::string DemarrerServeur(const std::filesystem::path& pixels,
                                const QString& taille = QStringLiteral("1600x1000"))
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            return "Xvfb is not installed";
        // The server picks a free display itself and writes its number once it
        // listens: a number chosen here from the lock files could be taken by
        // a server another test program starts at the same moment, and its
        // socket then looked like ours.
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        std::filesystem::create_directories(pixels);
        m_fichierEcran = QString::fromStdString((pixels / "Xvfb_screen0").string());
        QProcess* serveur = Lancer(QStringLiteral("Xvfb"),
                                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                    QStringLiteral("0"), taille + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                                    QStringLiteral("tcp"), QStringLiteral("-fbdir"),
                                    QString::fromStdString(pixels.string())},
                                   QProcess::ForwardedErrorChannel);
        QByteArray numero;
        if (!AttendreQue([&] {
                serveur->waitForReadyRead(50);
                numero += serveur->readAllStandardOutput();
                return numero.contains('\n');
            }))
            return "Xvfb could not start";
        ecran = QStringLiteral(":%1").arg(QString::fromLatin1(numero.trimmed()));
        env.insert(QStringLiteral("DISPLAY"), ecran);
        return {};
    }

    // Started on this desktop, ended with it when still running.
    QProcess* Lancer(const QString& programme, const QStringList& args,
                     QProcess::ProcessChannelMode canaux = QProcess::ForwardedChannels)
    {
        auto* p = new QProcess;
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(canaux);
        p->start(programme, args);
        // The last started ends first.
        m_processus.insert(m_processus.begin(), p);
        return p;
    }

    std::string Sortie(const char* outil, const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QString::fromLatin1(outil), args);
        if (!p.waitForFinished(10000))
            return {};
        return p.readAllStandardOutput().toStdString();
    }

    // The managed windows from the bottom to the top, as the window manager stacks them.
    std::vector<unsigned long> Pile() const
    {
        std::vector<unsigned long> ids;
        const std::string s = Sortie("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
        const size_t diese = s.find('#');
        if (diese == std::string::npos)
            return ids;
        for (size_t p = s.find("0x", diese); p != std::string::npos; p = s.find("0x", p + 2))
            ids.push_back(std::stoul(s.substr(p), nullptr, 16));
        return ids;
    }

    // Where a window stands in the stack (0 at the bottom), -1 when it is not there.
    int Rang(unsigned long id) const { return Rang(Pile(), id); }
    // The same in one reading of the stack, for windows compared with each other.
    static int Rang(const std::vector<unsigned long>& pile, unsigned long id)
    {
        for (size_t i = 0; i < pile.size(); ++i)
            if (pile[i] == id)
                return int(i);
        return -1;
    }

    std::string Propriete(unsigned long id, const char* nom) const
    {
        return Sortie("xprop", {"-id", QString::number(id), QString::fromLatin1(nom)});
    }

    std::string Titre(unsigned long id) const
    {
        // Older X programs name their windows by WM_NAME only.
        std::string s = Propriete(id, "_NET_WM_NAME");
        if (s.find('"') == std::string::npos)
            s = Propriete(id, "WM_NAME");
        const size_t a = s.find('"'), b = s.rfind('"');
        return a == std::string::npos || b <= a ? std::string() : s.substr(a + 1, b - a - 1);
    }

    // The window it is transient for (its owner), 0 for none.
    unsigned long Proprietaire(unsigned long id) const
    {
        const std::string s = Propriete(id, "WM_TRANSIENT_FOR");
        const size_t p = s.find("0x");
        return p == std::string::npos ? 0 : std::stoul(s.substr(p), nullptr, 16);
    }

    // The first managed window whose title starts with debut, 0 for none.
    unsigned long Fenetre(const std::string& debut) const
    {
        for (unsigned long id : Pile())
            if (Titre(id).rfind(debut, 0) == 0)
                return id;
        return 0;
    }

    // A program's frame: its managed window owned by none whose title starts with debut, 0 for none.
    unsigned long Cadre(const std::string& debut) const
    {
        for (unsigned long id : Pile())
            if (Proprietaire(id) == 0 && Titre(id).rfind(debut, 0) == 0)
                return id;
        return 0;
    }

    // The managed windows this frame owns, from the bottom to the top.
    std::vector<unsigned long> Possedees(unsigned long cadre) const
    {
        std::vector<unsigned long> ids;
        for (unsigned long id : Pile())
            if (Proprietaire(id) == cadre)
                ids.push_back(id);
        return ids;
    }

    unsigned long AttendreFenetre(const std::string& debut, int ms = 20000) const
    {
        unsigned long id = 0;
        AttendreQue([&] { return (id = Fenetre(debut)) != 0; }, ms);
        return id;
    }

    // The window's place on the screen, its frame left out.
    QRect Geometrie(unsigned long id) const
    {
        const std::string s = Sortie("xwininfo", {"-id", QString::number(id)});
        auto valeur = [&](const char* cle) {
            const size_t p = s.find(cle);
            return p == std::string::npos ? 0 : std::stoi(s.substr(p + std::strlen(cle)));
        };
        return QRect(valeur("Absolute upper-left X:"), valeur("Absolute upper-left Y:"), valeur("Width:"),
                     valeur("Height:"));
    }

    // The window's place with the frame the window manager put around it
    // (_NET_FRAME_EXTENTS: left, right, top, bottom).
    QRect GeometrieAvecCadre(unsigned long id) const
    {
        const QRect g = Geometrie(id);
        int m[4] = {0, 0, 0, 0};
        const std::string s = Propriete(id, "_NET_FRAME_EXTENTS");
        if (size_t p = s.find('='); p != std::string::npos)
            for (int& v : m) {
                v = std::atoi(s.c_str() + p + 1);
                if ((p = s.find(',', p + 1)) == std::string::npos)
                    break;
            }
        return g.adjusted(-m[0], -m[2], m[1], m[3]);
    }

    // The work area the window manager gives (the screen without panels).
    QRect ZoneTravail() const
    {
        const std::string s = Sortie("xprop", {"-root", "_NET_WORKAREA"});
        int v[4] = {0, 0, 0, 0};
        size_t p = s.find('=');
        for (int& n : v) {
            if (p == std::string::npos)
                return {};
            n = std::atoi(s.c_str() + p + 1);
            p = s.find(',', p + 1);
        }
        return QRect(v[0], v[1], v[2], v[3]);
    }

    void Touches(const QStringList& touches) const { Sortie("xdotool", QStringList{"key", "--delay", "150"} + touches); }
    void Cliquer(int x, int y, int bouton = 1) const
    {
        Sortie("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", QString::number(bouton)});
    }

    // A pager's request: the window manager brings the window to the front.
    void Activer(unsigned long id) const { Sortie("xdotool", {"windowactivate", QString::number(id)}); }

    // The screen as its framebuffer file holds it now.
    QImage Ecran() const
    {
        QProcess p;
        p.start(QStringLiteral("xwdtopnm"), {m_fichierEcran});
        if (!p.waitForFinished(30000))
            return {};
        return QImage::fromData(p.readAllStandardOutput(), "PPM");
    }

    // The framebuffer file, for a program that reads the screen itself.
    const QString& FichierEcran() const { return m_fichierEcran; }

    // Modifies the layout shown in Plavirex's frame: a press in the drawing
    // area gives it the keyboard; O then moves the layout's origin under the
    // mouse, a change that is saved with the layout. True once the change is
    // seen: the Save button, top left of the frame, turns active.
    bool ModifierCarte(unsigned long cadre) const
    {
        const QRect g = Geometrie(cadre);
        const QRect sauver(g.topLeft(), QSize(200, 80));
        Cliquer(g.center().x(), g.center().y());
        QThread::msleep(500);
        const QImage avant = Ecran().copy(sauver);
        if (avant.isNull())
            return false;
        Touches({"o"});
        return AttendreQue([&] { return Ecran().copy(sauver) != avant; }, 5000);
    }

    QString ecran;
    QProcessEnvironment env;

private:
    QString m_fichierEcran;
    std::vector<QProcess*> m_processus;
};

} // namespace essai
