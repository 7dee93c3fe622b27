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

// A loop's periodic stop test: the window's events pass at the first step,
// then once per interval of the sink's clock however many steps come between
// (the clock read every few steps only), again after the clock was set back;
// the flag itself is read at every step.
TEST(Progression, ArretPeriodiqueParIntervalle)
{
    TProgressionEnregistreur p;
    TProgressionTemporaire installe(p);
    ArretCalcul = false;
    const double seconde = 1.0 / 86400;
    double t = 40000;
    int lectures = 0;
    p.Horloge = [&] {
        ++lectures;
        return t;
    };
    TArretPeriodique arret(0.05);
    EXPECT_FALSE(arret());
    EXPECT_EQ(p.Pompages, 1);
    // The clock standing still: no other pass, and the clock read once per 16 steps.
    for (int i = 0; i < 1600; ++i)
        EXPECT_FALSE(arret());
    EXPECT_EQ(p.Pompages, 1);
    EXPECT_EQ(lectures, 101);
    // 11 ms per reading: a pass every fifth reading.
    p.Horloge = [&] { return t += 0.011 * seconde; };
    for (int i = 0; i < 16 * 50; ++i)
        arret();
    EXPECT_EQ(p.Pompages, 1 + 10);
    // An hour back: the next reading passes at once.
    const int avant = p.Pompages;
    t -= 3600 * seconde;
    p.Horloge = [&] { return t; };
    for (int i = 0; i < 16; ++i)
        arret();
    EXPECT_EQ(p.Pompages, avant + 1);
    // Esc at the next pass: seen at that step, and at each one after.
    p.ArreterApres = p.Pompages + 1;
    t += seconde;
    bool vu = false;
    for (int i = 0; i < 16 && !vu; ++i)
        vu = arret();
    EXPECT_TRUE(vu);
    EXPECT_TRUE(arret());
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
