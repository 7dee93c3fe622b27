// Plavirex, the printed-circuit layout program of the suite.
#include <QApplication>

#include "editing/Demarrage.h"
#include "foundation/InstanceUnique.h"
#include "foundation/Journal.h"
#include "foundation/NomsFichiers.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "foundation/Version.h"
#include "layout/editor/CadreMDI.h"
#include "layout/editor/Child.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/ToolC.h"
#include "layout/editor/ToolW.h"
#include "layout/editor/Option.h"
#include "layout/model/UnitesPV.h"
#include "layout/output/widgets/Dial114.h"
#include "platform/qt/CanalLocal.h"
#include "platform/qt/PlaceEcran.h"
#include "primitives/widgets/Unit_Wait.h"
#include "primitives/widgets/dialjournal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::TCanalLocal canal;
    // A netlist or a transfer file goes to the running copy as a layout does.
    const auto document = [](std::string& chemin) { return TypeParametre(chemin) != 0; };
    if (!DemarrerProgramme(app, argc, argv, {"PLAVIREX", TSoft::PV, ".pv5", {}, document}, canal))
        return 0;

    TMDI mdi;
    TJournal journal(&mdi);
    journal.Editeur = [] { return Option.editeur; };
    DefinirJournal(&journal);
    TWait wait(&mdi);
    // The wait window comes back where the user last left it.
    wait.move(platform::PositionBornee(Option.left, Option.top));
    DefinirProgression(&wait);
    // The footprint browser lives until the end, hidden between uses.
    TDlg100 dlg100(&mdi);
    dlg100.OnPlacer = [&mdi] {
        if (TChild* c = mdi.ChildActif())
            c->FermetureDlg100();
    };
    dlg100.OnFermer = [&mdi] {
        if (TChild* c = mdi.ChildActif())
            c->TerminerMode(true);
    };
    dlg100.OnDragNonAcheve = [&mdi] {
        if (TChild* c = mdi.ChildActif())
            c->DragDropNonAcheve();
    };
    // The text dialog keeps its state between uses.
    TDlg105 dlg105(&mdi);
    // The routing parameters keep their state from one use to the next.
    TDlg114 dlg114(&mdi);
    TToolW toolW(&mdi);
    toolW.ActiveChild = [&mdi] { return mdi.ChildActif(); };
    TToolC toolC(&mdi);
    toolC.ActiveChild = [&mdi] { return mdi.ChildActif(); };
    // Also what the schematic program hands over: its kind goes by its extension.
    RecevoirDocuments(canal, mdi, {}, [&mdi](const std::string& chemin) { mdi.RecevoirFichier(chemin); });
    MontrerCadre(mdi, canal);

    std::string chemin;
    if (const int genre = TypeParametre(chemin); genre != 0)
        mdi.OuvrirDocument(chemin, genre, true, true);
    else
        AvertirParametreNonOuvert();

    const int resultat = BouclePrincipale(app, mdi);
    // Taken before the frame goes: its destructor writes the options.
    Option.left = wait.x();
    Option.top = wait.y();
    DefinirProgression(nullptr);
    DefinirJournal(nullptr);
    TerminerInstance();
    return resultat;
}
