/*
 * Sends a window's closing through one event handler, which asks the close question unless the
 * caller has already settled it.
 */
#include "editing/FenetreDocument.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

TFenetreDocument::TFenetreDocument(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void TFenetreDocument::FermerSansQuestion()
{
    m_sansQuestion = true;
    // The subwindow closes its widget in turn, so both branches end in closeEvent.
    if (auto* sous = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sous->close();
    else
        close();
}

void TFenetreDocument::closeEvent(QCloseEvent* e)
{
    if (m_sansQuestion || FermetureAcceptee()) {
        LibererAvantFermeture();
        e->accept();
        return;
    }
    m_sansQuestion = false;
    e->ignore();
}
