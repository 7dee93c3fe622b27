// Kolmerig, the symbol editor of the suite.
#include <QApplication>
#include <QScreen>

#include "editing/ArretPropre.h"
#include "editing/Demarrage.h"
#include "foundation/Associations.h"
#include "foundation/InstanceUnique.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/ActivationFenetre.h"
#include "platform/qt/CanalLocal.h"
#include "symbol_editor/CadreMDI.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Option.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitVersion(TSoft::QB);
    PreparerApplication(app, "KOLMERIG", argc, argv);
    InstallerArretPropre(nullptr);
    RAZOptionDossier(OptionDossierDefaut, DravenelPresent());
    OptionDossier = OptionDossierDefaut;
    RAZOptionPerso(OptionDefaut);

    // A second start brings the running copy to the front and ends there: no
    // window, no settings read or written.
    platform::TCanalLocal canal;
    if (const auto autre = InstanceEnCours(canal)) {
        ActiverProgramme(canal, *autre, platform::HeureUtilisateurDemarrage());
        return 0;
    }

    VerifierExtensionAssocie(".kmg");
    if (ArretDemande())
        return 0;

    TMDI mdi;
    // The pin dialog lives as long as the program: each use fills it again.
    TDlg01 dlg01(&mdi);
    Dlg01 = &dlg01;
    QObject::connect(&canal, &platform::TCanalLocal::activationDemandee, &mdi,
                     [&mdi](quint32 heure) { mdi.VenirDevant(heure); });
    InstallerArretPropre(&mdi);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        mdi.setGeometry(ecran->availableGeometry());
    mdi.showMaximized();
    // The frame takes its size first, so that the document is fitted to it.
    QApplication::processEvents();

    std::string chemin;
    if (Parametre(chemin, ".kmg")) {
        mdi.OuvrirDocument(chemin);
        mdi.RetablirTitre();
    }

    const int resultat = app.exec();
    Dlg01 = nullptr;
    TerminerInstance();
    return resultat;
}
