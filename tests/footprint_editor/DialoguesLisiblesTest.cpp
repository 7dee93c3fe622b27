// Every dialog of the footprint editor shows its texts whole, at the default
// font and at a larger desktop font (pictures in sorties_tests/dialogues/riroreraz).
#include "Support.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial02.h"
#include "footprint_editor/Dial03.h"
#include "footprint_editor/Dial04.h"
#include "footprint_editor/Dial05.h"
#include "footprint_editor/Dial06.h"
#include "footprint_editor/Dial07.h"
#include "footprint_editor/Dial08.h"
#include "footprint_editor/Dial09.h"
#include "footprint_editor/Dial10.h"
#include "footprint_editor/Dial11.h"
#include "footprint_editor/Dial12.h"
#include "footprint_editor/DlgOption.h"
#include "layout/model/Composant.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "support/TextesCoupes.h"

namespace {

// Builds each dialog of the footprint editor on real data and hands the whole table to one checker
// that measures its texts. Each table entry is a function that makes its dialog, passes it to the
// measure it is given and destroys it on return, so an entry can be run more than once. The
// fixture points the executable path at the editor's program for the length of the test and puts
// the old path back afterwards.
class DialoguesLisiblesRZ : public essai::TestFenetreRZ {
protected:
    DialoguesLisiblesRZ()
    {
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((env.racine / "programmes" / "riroreraz").string());
    }
    ~DialoguesLisiblesRZ() override { platform::DefinirCheminExecutable(ancienExe); }
    std::string ancienExe;
};

// Made here, measured, then let go.
template <class D, class... A>
std::function<void(const essai::TMesure&)> DialogueFaitRZ(A&... a)
{
    // The arguments are captured by reference, so they must outlive the returned function; the
    // test's locals do, as the table is used before they go.
    return [&a...](const essai::TMesure& m) {
        D d(a...);
        m(d);
    };
}

} // namespace

TEST_F(DialoguesLisiblesRZ, ToutesLesFenetresMontrentLeursTextesEntiers)
{
    TChild& w = Ouvrir(Copie("toutes_formes.cps"));
    TComposant& c = w.Com0();
    // A null pointer in a variable, because the A& parameters cannot bind to a literal nullptr.
    QWidget* p = nullptr;
    TArc arc;
    arc.Rayon = 1270;
    TContour contour({0, 0}, {100, 0});
    TZoneDessin zone;
    const TSetPastille set{};
    const std::string portee = "Placement CMS";
    const std::vector<essai::TCasDialogue> table = {
        {"Dlg01 Pastille", DialogueFaitRZ<TDlg01>(p)},
        {"Dlg02 Définir les champs", DialogueFaitRZ<TDlg02>(c)},
        {"Dlg03 Arc", DialogueFaitRZ<TDlg03>(arc)},
        {"Dlg04", DialogueFaitRZ<TDlg04>(p)},
        {"Dlg05 Saisir", DialogueFaitRZ<TDlg05>(p)},
        {"Dlg06", DialogueFaitRZ<TDlg06>(c)},
        {"Dlg07", DialogueFaitRZ<TDlg07>(c)},
        {"Dlg08 Zone", DialogueFaitRZ<TDlg08>(zone)},
        {"Dlg09 Portée", DialogueFaitRZ<TDlg09>(set, portee)},
        {"Dlg10", DialogueFaitRZ<TDlg10>(p)},
        {"Dlg11 Trait", [&](const essai::TMesure& m) {
             TDlg11 d(&contour, nullptr);
             m(d);
         }},
        {"Dlg11 Arc", [&](const essai::TMesure& m) {
             TDlg11 d(nullptr, &arc);
             m(d);
         }},
        {"Dlg12", DialogueFaitRZ<TDlg12>(p)},
        {"DlgOption Options", DialogueFaitRZ<TDlgOption>(p)},
    };
    essai::VerifierDialogues("riroreraz", table);
}
