// One command of the symbol editor on a document, in the real frame offscreen,
// started as the program starts: banc_commandes_kolmerig FILE.kmg COMMAND,
// COMMAND one of sauver (Ctrl+S: its checks and the write), sauver_sous
// ("Sauver sous", to a new name beside), liste ("Liste des objets"), rotation
// (the symbol turned), supprimer (the pins deleted), and the block tools on
// the whole symbol: bloc_deplacer, bloc_tourner (moved turned), bloc_copier,
// bloc_supprimer, bloc_annuler (deleted then undone), presse_papiers (the
// whole symbol copied to the clipboard as a picture). Run by bench/commandes.py.
#include <QApplication>

#include <cstdlib>
#include <string>

#include "Commun.h"
#include "symbol_editor/CadreMDI.h"
#include "symbol_editor/Child.h"
#include "editing/Demarrage.h"
#include "platform/qt/CanalLocal.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Option.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "banc_commandes_kolmerig FICHIER.kmg COMMANDE\n");
        return 2;
    }
    const std::string chemin = argv[1], commande = argv[2];
    int n = 1;
    QApplication app(n, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, n, argv, {"KOLMERIG", TSoft::QB, ".kmg", {}, {}}, canal))
        return 3;
    RAZOptionPerso(OptionDefaut);
    TMDI mdi;
    TDlg01 dlg01(&mdi);
    Dlg01 = &dlg01;
    mdi.resize(1280, 800);
    mdi.show();
    return banc::OuvrirPuisExecuter<TChild>(mdi, chemin, commande,
                                            {{"sauver", [](TChild& w) { w.MenuFichierSauver(); }},
                                             {"sauver_sous",
                                              [&chemin](TChild& w) {
                                                  w.ChoisirFichierSauvegarde = [&chemin](const std::string&,
                                                                                         const std::string&) {
                                                      return chemin + ".copie.kmg";
                                                  };
                                                  w.MenuFichierSauverSous();
                                              }},
                                             {"liste", [](TChild& w) { w.MenuListeObjet(); }},
                                             {"rotation", [](TChild& w) { w.MenuRotation(); }},
                                             {"supprimer", [](TChild& w) { w.MenuSupBroches(); }},
                                             {"bloc_deplacer", [](TChild& w) { banc::BlocSurTout(w, 14, true); }},
                                             {"bloc_tourner", [](TChild& w) { banc::BlocSurTout(w, 14, true, true); }},
                                             {"bloc_copier", [](TChild& w) { banc::BlocSurTout(w, 12, true); }},
                                             {"presse_papiers", [](TChild& w) { banc::BlocSurTout(w, 19, false); }},
                                             {"bloc_supprimer", [](TChild& w) { banc::BlocSurTout(w, 13, false); }},
                                             {"bloc_annuler", [](TChild& w) {
                                                  banc::BlocSurTout(w, 13, false);
                                                  w.Btn_Undo();
                                              }}});
}
