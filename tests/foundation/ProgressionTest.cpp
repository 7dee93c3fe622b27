#include "foundation/Journal.h"
#include "foundation/Progression.h"

#include <gtest/gtest.h>

TEST(Progression, TexteDuree)
{
    struct Cas {
        double secondes;
        const char* texte;
    };
    const Cas cas[] = {
        {0, "00h00mn00s"},
        {65, "00h01mn05s"},
        {3600 * 13 + 59 * 60 + 59.4, "13h59mn59s"},
        {3600 * 25 + 1, "01h00mn01s"}, // wraps like a time of day
        {-30, "00h00mn00s"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteDuree(c.secondes / 86400.0), c.texte) << c.secondes;
}

TEST(Progression, EnregistreurEtArret)
{
    TProgressionEnregistreur p;
    TProgressionTemporaire installe(p);
    ArretCalcul = false;
    p.ArreterApres = 3;
    Progression().ShowWithBar("Routage", true);
    Progression().SetMax(2);
    Progression().Inc();
    EXPECT_FALSE(ArretCalcul);
    Progression().Inc();
    EXPECT_TRUE(ArretCalcul);
    Progression().Inc();
    EXPECT_EQ(p.Position, 0); // past the maximum: back to 0
    EXPECT_EQ(p.Caption, "Routage");
    ArretCalcul = false;
}

TEST(Progression, EnTeteEtStopTimeDansLeJournal)
{
    TProgressionEnregistreur p;
    double t = 40000;
    p.Horloge = [&] { return t; };
    TProgressionTemporaire installe(p);
    TJournalEnregistreur j;
    j.SetEnTete("PLAVIREX", "Import");
    EXPECT_DOUBLE_EQ(p.TimeDebut, 40000);
    j.Titre("T");
    t += 2.0 / 86400;
    j.StopTime();
    ASSERT_EQ(j.Lignes.size(), 4u + 1 + 4);
    EXPECT_EQ(j.Lignes[2].Texte, "journal.txt");
    EXPECT_EQ(j.Lignes[4].Texte, "Durée du calcul: 00h00mn02s");
    EXPECT_EQ(j.Lignes[5].Texte, "     |  ");
}
