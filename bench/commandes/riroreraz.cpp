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
    banc::Peindre();
    banc::TBoiteOui oui;
    platform::DefinirBoiteMessage(&oui);

    const double t0 = banc::Processeur();
    TChild* w = mdi.OuvrirDocument(chemin);
    if (!w) {
        std::fprintf(stderr, "non ouvert\n");
        return 4;
    }
    banc::Peindre();
    banc::Dire("ouvert", banc::Processeur() - t0);
    // The list and the others: shown and painted, then closed.
    w->ExecuterDialogue = [](QDialog& q) {
        q.show();
        QApplication::processEvents();
        return int(QDialog::Rejected);
    };

    const double t1 = banc::Processeur();
    if (commande == "sauver")
        w->MenuFichierSauver();
    else if (commande == "liste")
        w->MenuListeObjet();
    else {
        std::fprintf(stderr, "commande inconnue: %s\n", commande.c_str());
        return 2;
    }
    banc::Peindre();
    banc::Dire("fait", banc::Processeur() - t1);
    std::fflush(stderr);
    std::_Exit(0);
}
