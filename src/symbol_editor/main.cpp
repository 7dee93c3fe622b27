// Kolmerig, the symbol editor of the suite.
#include <QApplication>

#include "editing/Demarrage.h"
#include "foundation/InstanceUnique.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/qt/CanalLocal.h"
#include "symbol_editor/CadreMDI.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Option.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::TCanalLocal canal;
    if (!DemarrerProgramme(app, argc, argv, {"KOLMERIG", TSoft::QB, ".kmg", [] { return DravenelPresent(); }, {}},
                           canal))
        return 0;
    RAZOptionPerso(OptionDefaut);

    TMDI mdi;
    // The pin dialog lives as long as the program: each use fills it again.
    TDlg01 dlg01(&mdi);
    Dlg01 = &dlg01;
    const auto ouvrir = [&mdi](const std::string& chemin) {
        mdi.OuvrirDocument(chemin);
        mdi.RetablirTitre();
    };
    RecevoirDocuments(canal, mdi, ".kmg", ouvrir);
    MontrerCadre(mdi, canal);
    // The frame takes its size first, so that the document is fitted to it.
    QApplication::processEvents();

    std::string chemin;
    if (Parametre(chemin, ".kmg"))
        ouvrir(chemin);
    else
        AvertirParametreNonOuvert();

    const int resultat = BouclePrincipale(app, mdi);
    Dlg01 = nullptr;
    TerminerInstance();
    return resultat;
}
