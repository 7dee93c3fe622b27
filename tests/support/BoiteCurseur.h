#pragma once
// A recording message box that notes, for each message and input box, the cursor set over
// the whole application at the moment the box shows (Qt::ArrowCursor when
// none): a box that waits for a click must not show under the hourglass.
#include <QCursor>
#include <QGuiApplication>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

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

// A failure the user meets, by name, for the tables of the tests below.
struct TCasSablier {
    const char* nom;
    std::function<void()> action;
};

// Each case shows its boxes under the arrow, not the hourglass of the work
// that failed, and leaves no cursor set after it. nbBoites: the boxes each
// case shows; 0 for at least one, the questions before a save answered Oui.
inline void BoitesSansSablier(const std::vector<TCasSablier>& cas, size_t nbBoites = 1)
{
    for (const TCasSablier& c : cas) {
        SCOPED_TRACE(c.nom);
        BoiteSurCurseur surCurseur;
        if (nbBoites == 0)
            surCurseur.reponseParDefaut = platform::ReponseMessage::Oui;
        c.action();
        if (nbBoites == 0)
            ASSERT_FALSE(surCurseur.messages.empty());
        else
            ASSERT_EQ(surCurseur.messages.size(), nbBoites);
        EXPECT_TRUE(surCurseur.SansSablier());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace essai
