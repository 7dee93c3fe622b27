/*
 * Passes help requests to one opener function shared by the whole program, and turns F1 into such
 * a request. DefinirOuvreurAide stores the opener; OuvrirAide calls it with a topic, or shows a
 * message when none is stored. The application-wide key filter clicks the dialog's own help
 * button, and outside dialogs it asks for an empty topic.
 */
#include "primitives/widgets/Aide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

#include "platform/BoiteMessage.h"

namespace {

std::function<void(const std::string&)>& Ouvreur()
{
    static std::function<void(const std::string&)> ouvreur;
    return ouvreur;
}

QAbstractButton* BoutonAide(QWidget* fenetre)
{
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        QString texte = b->text();
        // The ampersand marks the keyboard shortcut, so "&Aide" has to compare equal to "Aide".
        texte.remove(QLatin1Char('&'));
        if (texte == QStringLiteral("Aide") && b->isVisible() && b->isEnabled())
            return b;
    }
    return nullptr;
}

class FiltreToucheAide : public QObject {
protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != Qt::Key_F1 || k->modifiers() != Qt::NoModifier || k->isAutoRepeat())
            return false;
        // A key press is offered to the filter once per widget up the parent
        // chain; only the widget that has it first acts.
        auto* w = qobject_cast<QWidget*>(objet);
        if (!w || (w != QApplication::focusWidget() && w != QApplication::activeWindow()))
            return false;
        QWidget* fenetre = w->window();
        if (qobject_cast<QDialog*>(fenetre)) {
            if (QAbstractButton* b = BoutonAide(fenetre))
                b->click();
            // The key is consumed even when no usable button was found, so F1 goes no further in a
            // dialog.
            return true;
        }
        OuvrirAide(std::string());
        return true;
    }
};

} // namespace

void DefinirOuvreurAide(std::function<void(const std::string& sujet)> ouvreur)
{
    Ouvreur() = std::move(ouvreur);
}

void OuvrirAide(const std::string& sujet)
{
    if (Ouvreur())
        Ouvreur()(sujet);
    else
        platform::MessageInformation("L'aide n'est pas disponible (rubrique " + sujet + ").");
}

void InstallerToucheAide()
{
    static FiltreToucheAide* filtre = nullptr;
    // Without an application nothing is marked as done, so a later call can still install the
    // filter.
    if (filtre || !qApp)
        return;
    filtre = new FiltreToucheAide;
    filtre->setParent(qApp);
    qApp->installEventFilter(filtre);
}
