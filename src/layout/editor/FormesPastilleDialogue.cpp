/*
 * Creates the pad dialogs' shape boxes and size entries and writes each new widget into the
 * pointer the dialog supplies.
 */
#include "layout/editor/FormesPastilleDialogue.h"

#include <QComboBox>
#include <QString>
#include <string>

#include "layout/model/widgets/FormesPastille.h"
#include "primitives/widgets/NommeControle.h"
#include "primitives/widgets/SaisieNombre.h"

void CreerFormesPastille(const std::array<QComboBox**, 3>& formes, const std::array<TSaisieNombre**, 6>& tailles,
                         std::optional<double> cuivre, std::optional<double> trou)
{
    for (size_t i = 0; i < formes.size(); ++i)
        *formes[i] = Nomme(new QComboBox, QStringLiteral("CBox1%1").arg(i + 1));
    for (size_t i = 0; i < tailles.size(); ++i) {
        const std::string nom = "SN" + std::to_string(i + 1);
        // Indexes 0 to 3 are the sides: SN4 starts at cuivre, SN5 at trou.
        const std::optional<double>& valeur = i < 4 ? cuivre : trou;
        *tailles[i] = valeur ? EntreeTaillePastille(nom.c_str(), *valeur) : EntreeTaillePastille(nom.c_str());
    }
    // Filling comes last, as the boxes must already exist.
    RemplirCBoxForme(*formes[0], true);
    RemplirCBoxForme(*formes[1], true);
    RemplirCBoxForme(*formes[2], false);
}
