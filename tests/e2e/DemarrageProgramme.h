#pragma once
// A real start of one of the suite's programs for the end-to-end tests: the
// process with its arguments, killed if a test leaves it running, and the wait
// until it runs and has written its options file.
#include <QProcess>
#include <QThread>

#include <filesystem>
#include <string>

#include "BureauXvfb.h"
#include "platform/IniFile.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace essai {

// The program's options file in the temporary home ("dravenel", "riroreraz").
inline std::filesystem::path FichierOptionsProgramme(const EnvironnementTemporaire& env, const std::string& nom)
{
    return env.home / ".config" / "caopvdr" / (nom + "_option.ini");
}

// The program's bar layout file in the temporary home, empty while none was written.
inline std::filesystem::path FichierDispositionProgramme(const EnvironnementTemporaire& env, const std::string& nom)
{
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(env.home / ".config", ec))
        if (e.path().filename() == nom + "_zbBar.ini")
            return e.path();
    return {};
}

// A first run of the program on this desktop, ended once its frame shows: it
// writes the bar layout file, whose path is returned (empty when the frame did
// not show, the run did not end or no file was written).
inline std::filesystem::path DispositionDUnPremierLancement(TBureauXvfb& x, const EnvironnementTemporaire& env,
                                                             const QString& programme, const std::string& nom,
                                                             const std::string& titre)
{
    QProcess* p = x.Lancer(programme, {});
    if (!AttendreQue([&] { return x.Cadre(titre) != 0; }, 20000))
        return {};
    p->terminate();
    if (!p->waitForFinished(20000))
        return {};
    return FichierDispositionProgramme(env, nom);
}

struct TDemarrage {
    TDemarrage(const std::string& programme, const QStringList& args)
    {
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(programme), args);
        p.waitForStarted(5000);
    }
    ~TDemarrage()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    bool Terminer()
    {
        p.terminate();
        return p.waitForFinished(10000);
    }
    QProcess p;
};

// The program titled titre runs and has written its options file.
inline bool ProgrammePret(const EnvironnementTemporaire& env, const std::string& titre, const std::string& nom)
{
    for (int i = 0; i < 500; ++i) {
        if (platform::ProgrammeEnCours(titre) && std::filesystem::exists(FichierOptionsProgramme(env, nom)))
            return true;
        QThread::msleep(20);
    }
    return false;
}

inline std::string FichierRecent(const EnvironnementTemporaire& env, const std::string& nom, int n)
{
    platform::TMemIniFile ini(FichierOptionsProgramme(env, nom).string());
    return ini.ReadString("Old_Fichier", "ancien" + std::to_string(n), "?");
}

} // namespace essai
