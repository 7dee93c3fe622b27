// One command of the schematic program on a document, in the real frame
// offscreen, started as the program starts: banc_commandes_dravenel FILE.dr5
// COMMAND, COMMAND one of vre ("Vérification VRE"), tra (the netlist in TRA
// format, its check first), calay (the Calay netlist), cir (the simulation
// netlist), liste ("Liste des objets"), sauver (Ctrl+S), renumeroter,
// copier_tout ("Copier Tout", the whole schematic to the clipboard), imprimer
// (the print dialog's "Imprimer", to a PDF file). Run by bench/commandes.py.
#include <QApplication>
#include <QMarginsF>
#include <QPageSize>

#include <cstdlib>
#include <memory>
#include <string>

#include "Commun.h"
#include "editing/Demarrage.h"
#include "foundation/Journal.h"
#include "foundation/Progression.h"
#include "platform/Imprimante.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/CanalLocal.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialjournal.h"
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/DeclareDR.h"
#include "schematic/editor/Dial100.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial113.h"
#include "schematic/editor/Dial114.h"
#include "schematic/editor/Dial120.h"
#include "schematic/editor/uToolC.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "banc_commandes_dravenel FICHIER.dr5 vre|tra|calay|cir|liste|sauver|renumeroter|copier_tout|imprimer\n");
        return 2;
    }
    const std::string chemin = argv[1], commande = argv[2];
    int n = 1;
    QApplication app(n, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, n, argv, {"DRAVENEL", TSoft::DR, ".dr5", {}, {}}, canal))
        return 3;
    TMDI mdi;
    TDlg120 dlg120(&mdi);
    TDlg100 dlg100(&mdi);
    TDlg105 dlg105(&mdi);
    TJournal journal(&mdi);
    DefinirJournal(&journal);
    TWait wait(&mdi);
    DefinirProgression(&wait);
    TToolC toolC(&mdi);
    mdi.resize(1280, 800);
    mdi.show();
    banc::Peindre();
    banc::TBoiteOui oui;
    platform::DefinirBoiteMessage(&oui);

    const double t0 = banc::Processeur();
    TChild* w = mdi.OuvrirDocument("", chemin, mcOuvrir, false, true);
    if (!w) {
        std::fprintf(stderr, "non ouvert\n");
        return 4;
    }
    banc::Peindre();
    banc::Dire("ouvert", banc::Processeur() - t0);

    // The renumbering's dialog is confirmed (OK, on the visible sheet);
    // the list and the others are shown and painted, then closed.
    w->ExecuterDialogue = [](QDialog& q) {
        if (auto* d = dynamic_cast<TDlg113*>(&q)) {
            d->OKClick();
            return d->result();
        }
        if (auto* d = dynamic_cast<TDlg114*>(&q)) {
            d->show();
            QApplication::processEvents();
            d->BtnPrintClick();
            return int(QDialog::Accepted);
        }
        q.show();
        QApplication::processEvents();
        return int(QDialog::Rejected);
    };
    w->ChoisirFichierSauvegarde = [&](const std::string&, const std::string&, int) { return chemin; };

    const int tag = commande == "vre"           ? 420
                    : commande == "tra"         ? 450
                    : commande == "calay"       ? 455
                    : commande == "liste"       ? 341
                    : commande == "sauver"      ? 3
                    : commande == "renumeroter" ? 313
                    : commande == "cir"         ? 460
                    : commande == "copier_tout" ? 64
                    : commande == "imprimer"    ? 12
                                                : 0;
    if (!tag) {
        std::fprintf(stderr, "commande inconnue: %s\n", commande.c_str());
        return 2;
    }
    // Printing goes to a PDF file, the name proposed taken as a user would.
    if (tag == 12) {
        auto pdf = std::make_unique<platform::TImprimanteQt>(QString(), QPageSize(QPageSize::A4),
                                                             QMarginsF(5, 5, 5, 5));
        pdf->ChoisirFichierPdf = [](const std::string& p) { return p; };
        platform::DefinirImprimante(std::move(pdf));
    }
    const double t1 = banc::Processeur();
    if (tag == 3)
        w->FichierSale();
    mdi.ChildMenu(tag);
    // The command's own work apart from the painting of what it left (the
    // drawing of the sheet, measured by the opening rows).
    const double t2 = banc::Processeur();
    const double pic = banc::Pic();
    banc::Peindre();
    char detail[128];
    std::snprintf(detail, sizeof detail, "commande %.2f s (pic %.0f Mo), peinture %.2f s", t2 - t1, pic,
                  banc::Processeur() - t2);
    banc::Dire("fait", banc::Processeur() - t1, detail);
    std::fflush(stderr);
    std::_Exit(0);
}
