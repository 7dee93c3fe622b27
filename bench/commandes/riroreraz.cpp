// One command of the footprint editor on a document, in the real frame offscreen,
// started as the program starts: banc_commandes_riroreraz FILE.cps COMMAND,
// COMMAND one of sauver (Ctrl+S: its checks and the write), sauver_sous
// ("Sauver sous", to a new name beside), liste ("Liste des objets"), imprimer
// (on a PDF printer beside), verifier ("Vérifier le pas de routage"),
// rotation (90 degrees), retourner (horizontally), supprimer ("Supprimer les
// pastilles"), and the block tools on the whole footprint: bloc_deplacer,
// bloc_tourner (moved turned), bloc_copier, bloc_supprimer, bloc_annuler
// (deleted then undone), presse_papiers (the whole footprint copied to the
// clipboard as a picture). Run by bench/commandes.py.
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
#include "platform/Imprimante.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/widgets/dialjournal.h"

#include <QPageSize>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "banc_commandes_riroreraz FICHIER.cps COMMANDE\n");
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
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
        QString::fromStdString(chemin + ".pdf"), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5)));
    mdi.resize(1280, 800);
    mdi.show();
    return banc::OuvrirPuisExecuter<TChild>(mdi, chemin, commande,
                                            {{"sauver", [](TChild& w) { w.MenuFichierSauver(); }},
                                             {"sauver_sous",
                                              [&chemin](TChild& w) {
                                                  w.ChoisirFichierSauvegarde = [&chemin](const std::string&,
                                                                                         const std::string&) {
                                                      return chemin + ".copie.cps";
                                                  };
                                                  w.MenuFichierSauverSous();
                                              }},
                                             {"liste", [](TChild& w) { w.MenuListeObjet(); }},
                                             {"imprimer", [](TChild& w) { w.Btn_Print(); }},
                                             {"verifier", [](TChild& w) { w.MenuVerifierPasRoutage(); }},
                                             {"rotation", [](TChild& w) { w.MenuRotation(90, false); }},
                                             {"retourner", [](TChild& w) { w.MenuTourner(true); }},
                                             {"supprimer", [](TChild& w) { w.MenuSupPastille(); }},
                                             {"bloc_deplacer", [](TChild& w) { banc::BlocSurTout(w, 16, true); }},
                                             {"bloc_tourner", [](TChild& w) { banc::BlocSurTout(w, 16, true, true); }},
                                             {"bloc_copier", [](TChild& w) { banc::BlocSurTout(w, 15, true); }},
                                             {"presse_papiers", [](TChild& w) { banc::BlocSurTout(w, 18, false); }},
                                             {"bloc_supprimer", [](TChild& w) { banc::BlocSurTout(w, 17, false); }},
                                             {"bloc_annuler", [](TChild& w) {
                                                  banc::BlocSurTout(w, 17, false);
                                                  w.Btn_Undo();
                                              }}});
}
