// Riroreraz, the footprint editor of the suite.
#include <QApplication>

#include "editing/Demarrage.h"
#include "footprint_editor/CadreMDI.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial12.h"
#include "footprint_editor/Option.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/CanalLocal.h"
#include "primitives/widgets/dialjournal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::TCanalLocal canal;
    // The footprint editor carries the layout program's version record.
    if (!DemarrerProgramme(app, argc, argv, {"RIRORERAZ", TSoft::PV, ".cps", {}, {}}, canal))
        return 0;

    // Declared before the journal and the dialog that take its address, so it is destroyed after
    // both.
    TMDI mdi;
    TJournal journal(&mdi);
    journal.Editeur = [] { return Option.Editeur; };
    DefinirJournal(&journal);
    TDlg12 dlg12(&mdi);
    DefinirDlg12(&dlg12);
    // One way of opening serves the documents received through the channel and the one named on
    // the command line. It holds the frame by reference, so it may be called only while the frame
    // lives.
    const auto ouvrir = [&mdi](const std::string& chemin) {
        mdi.OuvrirDocument(chemin);
        mdi.RetablirTitre();
    };
    RecevoirDocuments(canal, mdi, ".cps", ouvrir);
    MontrerCadre(mdi, canal);

    std::string chemin;
    if (Parametre(chemin, ".cps"))
        ouvrir(chemin);
    else
        AvertirParametreNonOuvert();

    const int resultat = BouclePrincipale(app, mdi);
    // The addresses handed over above are those of locals: they are withdrawn here, before the
    // return destroys the dialog, then the journal, then the frame.
    DefinirDlg12(nullptr);
    DefinirJournal(nullptr);
    TerminerInstance();
    return resultat;
}
