// One command of the footprint editor on a document, in the real frame offscreen,
// started as the program starts: banc_commandes_riroreraz FILE.cps COMMAND,
// COMMAND one of sauver (Ctrl+S: its checks and the write), liste ("Liste
// des objets"). Run by bench/commandes.py.
#include <QApplication>

#include <cstdlib>
#include <string>

#include "Commun.h"
#include "footprint_editor/CadreMDI.h"
#include "footprint_editor/Child.h"
#include "editing/Demarrage.h"
#include "platform/qt/CanalLocal.h"
#include "footprint_editor/Dial12.h"
#include "foundation/Journal.h"
#include "primitives/widgets/dialjournal.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "banc_commandes_riroreraz FICHIER.cps sauver|liste\n");
        return 2;
    }
    const std::string chemin = argv[1], commande = argv[2];
    int n = 1;
    QApplication app(n, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, n, argv, {"RIRORERAZ", TSoft::PV, ".cps", {}, {}}, canal))
        return 3;
    TMDI mdi;
    TJournal journal(&mdi);
    DefinirJournal(&journal);
    TDlg12 dlg12(&mdi);
    DefinirDlg12(&dlg12);
    mdi.resize(1280, 800);
    mdi.show();
    return banc::OuvrirPuisExecuter<TChild>(mdi, chemin, commande,
                                            {{"sauver", [](TChild& w) { w.MenuFichierSauver(); }},
                                             {"liste", [](TChild& w) { w.MenuListeObjet(); }}});
}
