/*
 * Specialises the shared arc dialog by handing it the fixed settings in FormeArcKG and adding
 * buttons that run OKClick.
 */
#include "symbol_editor/Dial03.h"

#include <QBoxLayout>

#include "editing/Dialogues.h"

namespace {

constexpr TFormeDialogueArc FormeArcKG{"Début:", "Fin:", false, "Apercu:", 100, 0.01, 100000, 5, 7, false};

} // namespace

TDlg03::TDlg03(TArc& arc, QWidget* parent) : TDialogueArc(arc, FormeArcKG, parent)
{
    BoutonsDialogue(this, Disposition, "Dlg_cercle", [this] { OKClick(); });
}
