/*
 * Shows the platform's message and input boxes with Qt's own dialogs, translating the platform's
 * icons, button sets and answers to and from Qt's. Both calls block until the user answers, and
 * share the same choice of title and of parent, the active window.
 */
#include "platform/qt/BoiteMessageQt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/ProgrammeCourant.h"

namespace platform {

namespace {

// An empty title falls back on the program's own title, then on the display name Qt knows.
QString Titre(const std::string& titre)
{
    if (!titre.empty())
        return QString::fromStdString(titre);
    if (!TitreApplication().empty())
        return QString::fromStdString(TitreApplication());
    return QApplication::applicationDisplayName();
}

} // namespace

ReponseMessage TBoiteMessageQt::Afficher(const std::string& titre, const std::string& texte,
                                         IconeMessage icone, BoutonsMessage boutons)
{
    QMessageBox::Icon i = QMessageBox::NoIcon;
    switch (icone) {
    case IconeMessage::Aucune: i = QMessageBox::NoIcon; break;
    case IconeMessage::Information: i = QMessageBox::Information; break;
    case IconeMessage::Avertissement: i = QMessageBox::Warning; break;
    case IconeMessage::Erreur: i = QMessageBox::Critical; break;
    case IconeMessage::Confirmation: i = QMessageBox::Question; break;
    }
    // The initial values of i and b stand if a value outside the enumerations comes in.
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (boutons) {
    case BoutonsMessage::Ok: b = QMessageBox::Ok; break;
    case BoutonsMessage::OkAnnuler: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case BoutonsMessage::OuiNon: b = QMessageBox::Yes | QMessageBox::No; break;
    case BoutonsMessage::OuiNonAnnuler: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    QMessageBox boite(i, Titre(titre), QString::fromStdString(texte), b, QApplication::activeWindow());
    // The first button is the default one: Enter confirms, as the message's
    // callers expect.
    boite.setDefaultButton(boutons == BoutonsMessage::OuiNon || boutons == BoutonsMessage::OuiNonAnnuler
                               ? QMessageBox::Yes
                               : QMessageBox::Ok);
    // exec runs its own event loop, so timers and other events of the program still fire while the
    // box is open.
    switch (boite.exec()) {
    case QMessageBox::Ok: return ReponseMessage::Ok;
    case QMessageBox::Yes: return ReponseMessage::Oui;
    case QMessageBox::No: return ReponseMessage::Non;
    default:
        // Escape or the title bar's close: No where there is no Cancel.
        return boutons == BoutonsMessage::OuiNon ? ReponseMessage::Non
               : boutons == BoutonsMessage::Ok   ? ReponseMessage::Ok
                                                 : ReponseMessage::Annuler;
    }
}

// Returns false when the user cancels, with valeur untouched. An accepted empty text returns true
// and empties valeur, so callers must test the result and not the text.
bool TBoiteMessageQt::Saisir(const std::string& titre, const std::string& invite, std::string& valeur)
{
    bool ok = false;
    QString r = QInputDialog::getText(QApplication::activeWindow(), Titre(titre), QString::fromStdString(invite),
                                      QLineEdit::Normal, QString::fromStdString(valeur), &ok);
    if (ok)
        valeur = r.toStdString();
    return ok;
}

} // namespace platform
