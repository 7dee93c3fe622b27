// Dravenel, the schematic program of the suite.
#include <QApplication>

#include "editing/Demarrage.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Version.h"
#include "platform/qt/CanalLocal.h"
#include "platform/qt/PlaceEcran.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialjournal.h"
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial100.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial120.h"
#include "schematic/editor/uToolC.h"
#include "schematic/editor/DeclareDR.h"
#include "schematic/editor/DialOption.h"

// Builds the main window and its helper windows as locals, opens the document named on the command
// line, runs the event loop, then undoes the global registrations. Each helper is declared after
// mdi, its parent, so it is destroyed first and the parent no longer has it to delete.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, argc, argv, {"DRAVENEL", TSoft::DR, ".dr5", {}, {}}, canal))
        return 0;

    TMDI mdi;
    TDlg120 dlg120(&mdi);
    TDlg100 dlg100(&mdi);
    TDlg105 dlg105(&mdi);
    TJournal journal(&mdi);
    journal.Editeur = [] { return Option.Editeur; };
    DefinirJournal(&journal);
    TWait wait(&mdi);
    wait.move(platform::PositionBornee(Option.Wait_left, Option.Wait_top));
    DefinirProgression(&wait);
    TToolC toolC(&mdi);
    const auto ouvrir = [&mdi](const std::string& chemin) {
        mdi.OuvrirDocument("", chemin, mcOuvrir, true, true);
        mdi.RetablirTitre();
    };
    // The same function opens documents arriving through the channel and the one from the command
    // line, so both get the same flags and the same title reset.
    RecevoirDocuments(canal, mdi, ".dr5", ouvrir);
    MontrerCadre(mdi, canal);

    std::string chemin;
    if (Parametre(chemin, ".dr5"))
        ouvrir(chemin);
    else
        AvertirParametreNonOuvert();

    const int resultat = BouclePrincipale(app, mdi);
    // Read while wait still exists; the next PositionBornee takes these two values.
    Option.Wait_left = wait.x();
    Option.Wait_top = wait.y();
    // Both registrations point to locals of main and must be cleared before those are destroyed.
    DefinirProgression(nullptr);
    DefinirJournal(nullptr);
    TerminerInstance();
    return resultat;
}
