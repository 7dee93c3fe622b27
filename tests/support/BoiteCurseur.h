#pragma once
// A recording message box that notes, for each message and input box, the cursor set over
// the whole application at the moment the box shows (Qt::ArrowCursor when
// none): a box that waits for a click must not show under the hourglass.
#include <QCursor>
#include <QGuiApplication>

#include "support/BoiteEnregistree.h"

namespace essai {

class BoiteSurCurseur : public BoiteEnregistree {
public:
    platform::ReponseMessage Afficher(const std::string& titre, const std::string& texte,
                                      platform::IconeMessage icone, platform::BoutonsMessage boutons) override
    {
        Noter();
        return BoiteEnregistree::Afficher(titre, texte, icone, boutons);
    }
    bool Saisir(const std::string& titre, const std::string& invite, std::string& valeur) override
    {
        Noter();
        return BoiteEnregistree::Saisir(titre, invite, valeur);
    }

    // True when every message showed without a cursor set over the application.
    bool SansSablier() const
    {
        for (Qt::CursorShape c : curseurs)
            if (c != Qt::ArrowCursor)
                return false;
        return true;
    }

    std::vector<Qt::CursorShape> curseurs;

private:
    void Noter()
    {
        const QCursor* c = QGuiApplication::overrideCursor();
        curseurs.push_back(c ? c->shape() : Qt::ArrowCursor);
    }
};

} // namespace essai
