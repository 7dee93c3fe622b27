#include "platform/qt/ActivationFenetre.h"

#include <QWidget>

#include <gtest/gtest.h>

// The user time a launcher hands over in the startup notification id.
TEST(ActivationFenetre, HeureDeLIdDeDemarrage)
{
    struct Cas {
        const char* id;
        uint32_t heure;
    };
    for (const Cas& c : {Cas{"gnome-shell-1234-machine-kolmerig-0_TIME55231", 55231},
                         Cas{"xdg-launch/a_TIME1/b_TIME4294967295", 4294967295u},
                         Cas{"sans-heure", 0}, Cas{"x_TIME", 0}, Cas{"x_TIME12ab", 0},
                         Cas{"x_TIME4294967296", 0}, Cas{"", 0}})
        EXPECT_EQ(platform::HeureDepuisIdDemarrage(c.id), c.heure) << c.id;
}

// Without X11 (here the offscreen platform) the window is still restored and
// shown; no request goes anywhere.
TEST(ActivationFenetre, HorsX11LaFenetreEstRestaureeEtMontree)
{
    QWidget w;
    w.showMinimized();
    platform::ActiverFenetre(&w, 12);
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isVisible());
    platform::ActiverFenetre(nullptr, 0);
}
