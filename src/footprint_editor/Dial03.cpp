#include "footprint_editor/Dial03.h"

#include <QBoxLayout>

#include "editing/Dialogues.h"

namespace {

// The radius shows in pitches (tenths of a pitch) unless "mm" is chosen.
constexpr TFormeDialogueArc FormeArcRZ{"Début", "Fin", true, "Apercu", 254, 0, 1000, 1, 4, true};

} // namespace

TDlg03::TDlg03(TArc& arc, QWidget* parent) : TDialogueArc(arc, FormeArcRZ, parent)
{
    BoutonsDialogue(this, Disposition, "Dlg_Arc", [this] { OKClick(); });
}
