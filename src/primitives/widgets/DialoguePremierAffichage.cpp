/*
 * Runs FormShow ahead of Qt's own show handling until m_montre is set, which is left to FormShow.
 */
#include "primitives/widgets/DialoguePremierAffichage.h"

void TDialoguePremierAffichage::showEvent(QShowEvent* e)
{
    if (!m_montre)
        FormShow();
    QDialog::showEvent(e);
}
