#pragma once
// The program's own help window: the help file (HTML beside the program) read
// in a text browser, opened at a topic's anchor, with its links, back and
// forward. Help then works on any machine, with or without a browser; only
// links to the web leave for the user's browser.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/qt/DeclarationsQt.h"

class TFenetreAide : public QWidget {
    Q_OBJECT
public:
    explicit TFenetreAide(QWidget* parent = nullptr);

    // Shows the file at the anchor sujet (its start when empty); false, with
    // nothing shown, when the file cannot be read.
    bool Afficher(const std::string& fichier, const std::string& sujet);

    // The anchor shown last (empty for the start of the file).
    std::string Sujet() const;
    QTextBrowser* Navigateur() const { return m_texte; }

    // Where web and mail links go; the programs' browser launcher by default.
    std::function<void(const std::string& url)> OuvrirLienExterne;

    QToolButton* BoutonPrecedent = nullptr;
    QToolButton* BoutonSuivant = nullptr;
    QToolButton* BoutonSommaire = nullptr;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    friend TFenetreAide* FenetreAide();
    // Becomes a window of parent (none: a window of its own), in place.
    void Rattacher(QWidget* parent);
    void LienClique(const QUrl& lien);
    void MettreAJourBoutons();

    QTextBrowser* m_texte = nullptr;
};

// The process's help window, made on first use, a window of the program's
// frame. Opened from a modal dialog it becomes that dialog's own window, so it
// takes clicks while the dialog runs, and goes back to the frame after.
TFenetreAide* FenetreAide();
// The help window when one exists, else none (tests).
TFenetreAide* FenetreAideExistante();
