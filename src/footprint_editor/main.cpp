// Riroreraz, the footprint editor of the suite.
#include <QApplication>
#include <QScreen>

#include "editing/ArretPropre.h"
#include "editing/Demarrage.h"
#include "footprint_editor/CadreMDI.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial12.h"
#include "footprint_editor/Option.h"
#include "foundation/Associations.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/ActivationFenetre.h"
#include "platform/qt/CanalLocal.h"
#include "primitives/widgets/dialjournal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The footprint editor carries the layout program's version record.
    InitVersion(TSoft::PV);
    PreparerApplication(app, "RIRORERAZ", argc, argv);
    InstallerArretPropre(nullptr);
    RAZOptionDossier(OptionDossierDefaut, true);
    OptionDossier = OptionDossierDefaut;

    // A second start brings the running copy to the front and ends there: no
    // window, no settings read or written.
    platform::TCanalLocal canal;
    if (const auto autre = InstanceEnCours(canal)) {
        ActiverProgramme(canal, *autre, platform::HeureUtilisateurDemarrage());
        return 0;
    }

    VerifierExtensionAssocie(".cps");
    if (ArretDemande())
        return 0;

    TMDI mdi;
    TJournal journal;
    journal.Editeur = [] { return Option.Editeur; };
    DefinirJournal(&journal);
    TDlg12 dlg12(&mdi);
    DefinirDlg12(&dlg12);
    QObject::connect(&canal, &platform::TCanalLocal::activationDemandee, &mdi,
                     [&mdi](quint32 heure) { mdi.VenirDevant(heure); });
    InstallerArretPropre(&mdi);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        mdi.setGeometry(ecran->availableGeometry());
    mdi.showMaximized();

    std::string chemin;
    if (Parametre(chemin, ".cps")) {
        mdi.OuvrirDocument(chemin);
        mdi.RetablirTitre();
    }

    const int resultat = app.exec();
    DefinirDlg12(nullptr);
    DefinirJournal(nullptr);
    TerminerInstance();
    return resultat;
}
