#include "platform/CourrierXdg.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(CourrierXdg, ArgumentsTransmisEtStatutTraduit)
{
    essai::EnvironnementTemporaire env;
    const auto trace = env.racine / "xdg-email.txt";
    // Each argument gets its own brackets, so a path with a space shows as one argument. The trace
    // is overwritten on each run, and CODE_XDG sets the exit status, 0 by default.
    env.Programme("xdg-email", "for a in \"$@\"; do printf '[%s]' \"$a\"; done > '" + trace.string() +
                                   "'\nexit ${CODE_XDG:-0}");

    EXPECT_EQ(EnvoyerCourrierXdg("", "Fichier:alim.pv5", "", "/tmp/d d/alim.zip"), SUCCESS_SUCCESS);
    EXPECT_EQ(essai::LireTout(trace), "[--utf8][--subject][Fichier:alim.pv5][--attach][/tmp/d d/alim.zip]");

    EXPECT_EQ(EnvoyerCourrierXdg("a@b.fr", "", "corps", ""), SUCCESS_SUCCESS);
    EXPECT_EQ(essai::LireTout(trace), "[--utf8][--body][corps][a@b.fr]");

    // An address that looks like an option is left out rather than obeyed.
    EnvoyerCourrierXdg("--help", "s", "", "");
    EXPECT_EQ(essai::LireTout(trace), "[--utf8][--subject][s]");

    env.Definir("CODE_XDG", "2");
    EXPECT_EQ(EnvoyerCourrierXdg("", "", "", "x"), MAPI_E_ATTACHMENT_NOT_FOUND);
    env.Definir("CODE_XDG", "5");
    EXPECT_EQ(EnvoyerCourrierXdg("", "", "", "x"), MAPI_E_ATTACHMENT_OPEN_FAILURE);
    env.Definir("CODE_XDG", "3");
    EXPECT_EQ(EnvoyerCourrierXdg("", "", "", "x"), MAPI_E_FAILURE);
    EXPECT_EQ(ResultatMapiDepuisXdgEmail(-1), MAPI_E_FAILURE);
}
