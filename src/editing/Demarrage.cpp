#include "editing/Demarrage.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "editing/OutilsCadre.h"
#include "foundation/NomsFichiers.h"
#include "platform/BoiteMessage.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/ImprimanteQt.h"

void PreparerApplication(QApplication& app, const std::string& titre, int argc, const char* const argv[])
{
    platform::DefinirTitreApplication(titre);
    app.setApplicationName(QString::fromStdString(titre));
    app.setApplicationDisplayName(QString::fromStdString(titre));
    DefinirParametres(argc, argv);

    static platform::TBoiteMessageQt boite;
    platform::DefinirBoiteMessage(&boite);
    // New sheets and layouts take their margins from it, and printing needs
    // it: the system's default printer, or the PDF printer when it has none.
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>());

    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* nom : {"qtbase_fr", "qt_fr"}) {
        auto* t = new QTranslator(&app);
        if (t->load(QString::fromLatin1(nom), dossier))
            app.installTranslator(t);
        else
            delete t;
    }
    InstallerAideProgramme(titre);
}
