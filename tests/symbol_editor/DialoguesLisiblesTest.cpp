// Every dialog of the symbol editor shows its texts whole, at the default
// font and at a larger desktop font (pictures in sorties_tests/dialogues/kolmerig).
#include "Support.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/ElementsSymbole.h"
#include "support/TextesCoupes.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial02.h"
#include "symbol_editor/Dial03.h"
#include "symbol_editor/Dial04.h"
#include "symbol_editor/Dial08.h"
#include "symbol_editor/Dial09.h"
#include "symbol_editor/Dial10.h"
#include "symbol_editor/Dial100.h"
#include "symbol_editor/Dial11.h"
#include "symbol_editor/Dial12.h"
#include "symbol_editor/Dial13.h"
#include "symbol_editor/Dial15.h"
#include "symbol_editor/Dial16.h"
#include "symbol_editor/DlgOption.h"
#include "symbol_editor/dial05.h"
#include "symbol_editor/dial06.h"
#include "symbol_editor/dial14.h"

namespace {

// Builds a table of named cases, each a function that constructs one dialog, hands it to the
// measure and destroys it on return. VerifierDialogues receives the table and decides when and how
// often a case runs, so each run starts from a newly built dialog. The symbol, the arc and the
// other models are shared by the cases and live in the test.
class DialoguesLisiblesKG : public essai::TestFenetreKG {};

// Made here, measured, then let go.
template <class D, class... A>
std::function<void(const essai::TMesure&)> DialogueFaitKG(A&... a)
{
    // The arguments are captured by reference, so they must outlive the table. Taking A&... also
    // means that only named variables are accepted: this is why the null parent and the field
    // number are declared as p and champ.
    return [&a...](const essai::TMesure& m) {
        D d(a...);
        m(d);
    };
}

} // namespace

TEST_F(DialoguesLisiblesKG, ToutesLesFenetresMontrentLeursTextesEntiers)
{
    TSymbole s;
    s.Champ[2].Text = "10k";
    QWidget* p = nullptr;
    TArc arc;
    arc.Rayon = 1270;
    TContour contour({0, 0}, {100, 0}, 0xFF);
    TZoneDessin zone;
    TContact contact;
    int champ = 1;
    const std::vector<essai::TCasDialogue> table = {
        {"Dlg01 Broche", DialogueFaitKG<TDlg01>(p)},
        {"Dlg02 Définir les champs", DialogueFaitKG<TDlg02>(s, champ)},
        {"Dlg03 Arc", DialogueFaitKG<TDlg03>(arc)},
        {"Dlg04 Caractéristiques", DialogueFaitKG<TDlg04>(s)},
        {"Dlg05 Mini dessin", DialogueFaitKG<TDlg05>(p)},
        {"Dlg06", DialogueFaitKG<TDlg06>(p)},
        {"Dlg08 Saisir", DialogueFaitKG<TDlg08>(p)},
        {"Dlg09 Trait", [&](const essai::TMesure& m) {
             TDlg09 d(&contour, nullptr);
             m(d);
         }},
        {"Dlg09 Arc", [&](const essai::TMesure& m) {
             TDlg09 d(nullptr, &arc);
             m(d);
         }},
        {"Dlg10 Editer les broches", DialogueFaitKG<TDlg10>(s)},
        {"Dlg11 Zone", DialogueFaitKG<TDlg11>(zone)},
        {"Dlg12", DialogueFaitKG<TDlg12>(p)},
        {"Dlg13", DialogueFaitKG<TDlg13>(s)},
        {"Dlg14", DialogueFaitKG<TDlg14>(s)},
        {"Dlg15 Portes", DialogueFaitKG<TDlg15>(s)},
        {"Dlg16 Contact", DialogueFaitKG<TDlg16>(contact)},
        {"Dlg100 Symboles", DialogueFaitKG<TDlg100>(p)},
        {"DlgOption Options", DialogueFaitKG<TDlgOption>(p)},
    };
    essai::VerifierDialogues("kolmerig", table);
}
