#pragma once
// Small helpers the layout model's dialogs share.
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

#include "primitives/widgets/NommeControle.h"

namespace dialogue {

using ::Nomme;

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// "Fichier transfert|*.TRA" as a Qt filter that takes either case of the extension.
inline QString FiltreQt(const std::string& filtre)
{
    const size_t barre = filtre.find('|');
    const std::string texte = filtre.substr(0, barre);
    const QString m = Q(barre == std::string::npos ? "*" : filtre.substr(barre + 1));
    return Q(texte) + " (" + m + " " + m.toLower() + ")";
}

// The standard open dialog over parent, as a dialog's file chooser that
// tests replace: it starts in the folder given and shows the files of the
// filter ("Fichier transfert|*.TRA"); it returns the file picked, empty when
// cancelled.
inline std::function<std::string(const std::string&, const std::string&)> ChoixFichierOuvrir(QWidget* parent)
{
    return [parent](const std::string& dossier, const std::string& filtre) {
        return S(QFileDialog::getOpenFileName(parent, QString(), Q(dossier), FiltreQt(filtre)));
    };
}

// The file the user picked, shown in its entry; a cancelled choice (empty)
// leaves the entry as it was.
inline void MontrerFichierChoisi(QLineEdit* entree, const std::string& choisi)
{
    if (!choisi.empty()) entree->setText(Q(choisi));
}

} // namespace dialogue
