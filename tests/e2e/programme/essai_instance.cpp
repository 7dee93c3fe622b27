// A program that starts as the suite's programs do, for the end-to-end tests:
//   essai_instance TITLE [DOCUMENT]
// The first start prints "pret", then one line per message it receives
// ("activer", "fichier PATH"), and ends after receiving a document. A second
// start of the same title hands its document to the first and ends with status 3.
#include <QCoreApplication>

#include <cstdio>

#include "foundation/InstanceUnique.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/CanalLocal.h"

namespace {
void Ecrire(const std::string& ligne)
{
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    platform::DefinirTitreApplication(argv[1]);
    const std::string document = argc >= 3 ? argv[2] : "";

    platform::TCanalLocal canal;
    if (auto autre = InstanceEnCours(canal)) {
        bool ok = ActiverProgramme(canal, *autre);
        if (ok && !document.empty())
            ok = TransmettreFichier(canal, *autre, document);
        return ok ? 3 : 4;
    }
    QObject::connect(&canal, &platform::TCanalLocal::activationDemandee, [] { Ecrire("activer"); });
    QObject::connect(&canal, &platform::TCanalLocal::fichierRecu, [&app](const QString& chemin) {
        Ecrire("fichier " + chemin.toStdString());
        app.quit();
    });
    Ecrire("pret");
    if (!document.empty())
        Ecrire("ouvre " + document);
    return app.exec();
}
