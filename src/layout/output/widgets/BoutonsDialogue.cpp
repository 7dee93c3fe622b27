/*
 * Builds a dialog's closing row of buttons and connects it in one step, passing on the help topic
 * and OK action.
 */
#include "layout/output/widgets/BoutonsDialogue.h"

#include "primitives/widgets/BoutonsOKAnnulerAide.h"

void AjouterBoutonsDialogue(QDialog& dialogue, QBoxLayout& layout, const std::string& sujetAide,
                            const std::function<void()>& ok)
{
    RelierOKAnnulerAide(&dialogue, LigneOKAnnulerAide(&layout, {nullptr, nullptr, nullptr}), sujetAide, ok);
}
