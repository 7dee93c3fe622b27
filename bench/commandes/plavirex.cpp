// One command of the layout program on a document, in the real frame
// offscreen, started as the program starts: banc_commandes_plavirex FILE.pv5
// COMMAND, COMMAND one of drc (the clearance check of "Analyser le typon" and
// the dialog's closing), routage ("Exécuter (un essai)"), liste ("Liste des
// objets"), gerber (the Gerber files), sauver (Ctrl+S, its checks and the
// write), renumeroter. Run by bench/commandes.py.
#include <QApplication>

#include <cstring>
#include <string>

#include "Commun.h"
#include "editing/Demarrage.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Dial107.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/ToolC.h"
#include "layout/editor/ToolW.h"
#include "layout/editor/Option.h"
#include "layout/model/widgets/Dlg121.h"
#include "foundation/u_objet.h"
#include "layout/output/widgets/Dial114.h"
#include "layout/output/widgets/Dial119.h"
#include "platform/qt/CanalLocal.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialjournal.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "banc_commandes_plavirex FICHIER.pv5 drc|routage|liste|gerber|sauver|renumeroter\n");
        return 2;
    }
    const std::string chemin = argv[1], commande = argv[2];
    int n = 1;
    QApplication app(n, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, n, argv, {"PLAVIREX", TSoft::PV, ".pv5", {}, {}}, canal))
        return 3;
    TMDI mdi;
    TJournal journal(&mdi);
    DefinirJournal(&journal);
    TWait wait(&mdi);
    DefinirProgression(&wait);
    TDlg100 dlg100(&mdi);
    TDlg105 dlg105(&mdi);
    TDlg114 dlg114(&mdi);
    TToolW toolW(&mdi);
    toolW.ActiveChild = [&mdi] { return mdi.ChildActif(); };
    TToolC toolC(&mdi);
    toolC.ActiveChild = [&mdi] { return mdi.ChildActif(); };
    mdi.resize(1280, 800);
    mdi.show();
    banc::Peindre();
    banc::TBoiteOui oui;
    platform::DefinirBoiteMessage(&oui);

    const double t0 = banc::Processeur();
    TChild* w = mdi.OuvrirDocument(chemin, gcOuvrir, false, true);
    if (!w) {
        std::fprintf(stderr, "non ouvert\n");
        return 4;
    }
    banc::Peindre();
    banc::Dire("ouvert", banc::Processeur() - t0);

    double dialogue = -1;
    std::string detail;
    w->ExecuterDialogue = [&](QDialog& q) {
        if (auto* d = dynamic_cast<TDlg121*>(&q)) {
            d->FormShow();
            d->show();
            QApplication::processEvents();
            const double a = banc::Processeur();
            d->SpeedButton3Click();
            dialogue = banc::Processeur();
            detail = "verification=" + std::to_string(dialogue - a) + " pastilles=" +
                     std::to_string(d->PastillesDRC.Count()) + " segments=" + std::to_string(d->SegmentsDRC.Count());
            return int(QDialog::Accepted);
        }
        if (auto* d = dynamic_cast<TDlg119*>(&q)) {
            d->show();
            QApplication::processEvents();
            d->SB06Click();
            return int(QDialog::Accepted);
        }
        // The list and the others: shown and painted, then closed.
        q.show();
        QApplication::processEvents();
        dialogue = banc::Processeur();
        return int(QDialog::Rejected);
    };
    w->ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return chemin; };

    const double t1 = banc::Processeur();
    if (commande == "drc")
        mdi.ChildMenu(364);
    else if (commande == "routage")
        mdi.ChildMenu(72);
    else if (commande == "liste")
        mdi.ChildMenu(361);
    else if (commande == "gerber")
        mdi.ChildMenu(520);
    else if (commande == "sauver") {
        w->FichierSale();
        mdi.ChildMenu(3);
    } else if (commande == "renumeroter")
        mdi.ChildMenu(313);
    else {
        std::fprintf(stderr, "commande inconnue: %s\n", commande.c_str());
        return 2;
    }
    banc::Peindre();
    const double t2 = banc::Processeur();
    if (commande == "drc" && dialogue >= 0)
        detail += " fermeture=" + std::to_string(t2 - dialogue);
    banc::Dire("fait", t2 - t1, detail);
    std::fflush(stderr);
    // No teardown: the runner has its figures, and the frame's closing
    // writes settings it does not need.
    std::_Exit(0);
}
