// Date arithmetic of the calendar kinds, over whole-day numbers, without a display.
#include <gtest/gtest.h>

#include "toolbar/zbBarDates.h"

using namespace toolbar;

namespace {

int D(int y, int m, int d)
{
    return zbBarEncodeDate(y, m, d);
}

TEST(Dates, AnneesBissextilesEtFevrier)
{
    struct Cas { int annee; bool bissextile; int fevrier; };
    const Cas cas[] = {{1900, false, 28}, {2000, true, 29}, {2004, true, 29}, {2100, false, 28}, {2005, false, 28}};
    for (const Cas& c : cas) {
        EXPECT_EQ(zbBarIsLeapYear(c.annee), c.bissextile) << c.annee;
        EXPECT_EQ(zbBarDaysPerMonth(c.annee, 2), c.fevrier) << c.annee;
    }
    EXPECT_EQ(zbBarDaysPerMonth(2005, 4), 30);
    EXPECT_EQ(zbBarDaysPerMonth(2005, 12), 31);
}

TEST(Dates, AjoutDeMois)
{
    struct Cas { int annee, mois, n, anneeAttendue, moisAttendu; };
    const Cas cas[] = {
        {2001, 1, -1, 2000, 12}, {2000, 12, 13, 2002, 1}, {2001, 1, -13, 1999, 12},
        {2000, 3, -12, 1999, 3}, {2000, 3, 0, 2000, 3}, {2000, 6, 24, 2002, 6}, {2000, 1, -24, 1998, 1},
    };
    for (const Cas& c : cas) {
        int y = c.annee, m = c.mois;
        zbBarChangeMonth(y, m, c.n);
        EXPECT_EQ(y, c.anneeAttendue) << c.annee << "/" << c.mois << " + " << c.n;
        EXPECT_EQ(m, c.moisAttendu) << c.annee << "/" << c.mois << " + " << c.n;
    }
    int y = 2000, m = 1;
    zbBarDecMonth(y, m);
    EXPECT_EQ(y * 100 + m, 199912);
    zbBarIncMonth(y, m);
    EXPECT_EQ(y * 100 + m, 200001);
}

TEST(Dates, JourBorne)
{
    EXPECT_EQ(zbBarCheckDay(2005, 4, 0), 1);
    EXPECT_EQ(zbBarCheckDay(2005, 4, -3), 1);
    EXPECT_EQ(zbBarCheckDay(2005, 4, 31), 30);
    EXPECT_EQ(zbBarCheckDay(2004, 2, 31), 29);
    EXPECT_EQ(zbBarCheckDay(2005, 4, 15), 15);
}

TEST(Dates, CompteDesJoursEtParties)
{
    // The toolkit's day count: 30 December 1899 is day 0, a Saturday.
    EXPECT_EQ(D(1899, 12, 30), 0);
    EXPECT_EQ(D(1900, 1, 1), 2);
    EXPECT_EQ(D(2000, 1, 1), 36526);
    EXPECT_EQ(zbBarDayOfWeek(0), 7);
    EXPECT_EQ(zbBarDayOfWeek(D(2005, 1, 2)), 1);   // a Sunday
    EXPECT_EQ(zbBarDayOfWeek(D(1899, 12, 24)), 1); // before day 0 too
    EXPECT_EQ(zbBarDatePart(D(2005, 12, 24), 1), 2005);
    EXPECT_EQ(zbBarDatePart(D(2005, 12, 24), 2), 12);
    EXPECT_EQ(zbBarDatePart(D(2005, 12, 24), 3), 24);
    EXPECT_EQ(zbBarDatePart(D(2005, 12, 24), 4), -1);
    EXPECT_EQ(zbBarDatePart(D(2005, 12, 24), 0), -1);
    // Round trip over four centuries, both sides of day 0.
    for (int jour = -40000; jour <= 110000; jour += 37) {
        int y, m, d;
        zbBarDecodeDate(jour, y, m, d);
        ASSERT_EQ(D(y, m, d), jour);
    }
    EXPECT_EQ(zbBarDateOf(38000.99999999999), 38001);
    EXPECT_EQ(zbBarDateOf(38000.5), 38000);
}

TEST(Dates, Colonnes)
{
    const int dimanche = D(2005, 1, 2), lundi = D(2005, 1, 3), vendredi = D(2005, 1, 7), samedi = D(2005, 1, 8);
    // Monday first (1), Sunday first (0), Saturday first (6).
    EXPECT_EQ(zbBarColOfDate(dimanche, 1), 6);
    EXPECT_EQ(zbBarColOfDate(lundi, 1), 0);
    EXPECT_EQ(zbBarColOfDate(dimanche, 0), 0);
    EXPECT_EQ(zbBarColOfDate(samedi, 0), 6);
    EXPECT_EQ(zbBarColOfDate(samedi, 6), 0);
    EXPECT_EQ(zbBarColOfDate(vendredi, 6), 6);
}

TEST(Dates, GrilleDUnMois)
{
    // August 2005 starts on a Monday: with Monday first the whole last week of July
    // fills the first row and 1 August opens the second.
    const int aout = D(2005, 8, 1);
    EXPECT_EQ(zbBarGridFirstDate(D(2005, 8, 17), 1), D(2005, 7, 25));
    EXPECT_EQ(zbBarGridDate(aout, 1, 1, 0), aout);
    EXPECT_EQ(zbBarGridDate(aout, 1, 0, 6), D(2005, 7, 31));
    EXPECT_EQ(zbBarGridLastDate(aout, 1), D(2005, 9, 4));
    // With Sunday first the same month starts in its first row.
    EXPECT_EQ(zbBarGridFirstDate(aout, 0), D(2005, 7, 31));
    EXPECT_EQ(zbBarGridDate(aout, 0, 0, 1), aout);
    EXPECT_EQ(zbBarFirstDayOfMonth(D(2004, 2, 17)), D(2004, 2, 1));
    EXPECT_EQ(zbBarLastDayOfMonth(D(2004, 2, 17)), D(2004, 2, 29));
}

TEST(Dates, TouchesDuNavigateur)
{
    using K = TzbBarDateKey;
    struct Cas { int de; K touche; bool ctrl; int attendu; };
    const Cas cas[] = {
        {D(2005, 1, 31), K::PageDown, false, D(2005, 2, 28)},
        {D(2004, 1, 31), K::PageDown, false, D(2004, 2, 29)},
        {D(2005, 3, 31), K::PageUp, false, D(2005, 2, 28)},
        {D(2005, 1, 15), K::PageUp, false, D(2004, 12, 15)},
        {D(2005, 3, 3), K::Home, false, D(2005, 2, 28)},   // Thursday -> Monday
        {D(2005, 3, 3), K::End, false, D(2005, 3, 6)},     // -> Sunday
        {D(2005, 3, 3), K::Home, true, D(2005, 3, 1)},
        {D(2005, 2, 3), K::End, true, D(2005, 2, 28)},
        {D(2005, 3, 1), K::Left, false, D(2005, 2, 28)},
        {D(2005, 2, 28), K::Right, false, D(2005, 3, 1)},
        {D(2005, 3, 3), K::Up, false, D(2005, 2, 24)},
        {D(2005, 3, 31), K::Down, false, D(2005, 4, 7)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(zbBarDateAfterKey(c.de, c.touche, c.ctrl, 1), c.attendu) << c.de << " " << static_cast<int>(c.touche);
}

TEST(Dates, VueSuitLaSelection)
{
    // Page Up from 3 March 2005 selects 3 February: February is shown, not January.
    const int mars = D(2005, 3, 1);
    EXPECT_EQ(zbBarViewStartShowing(mars, D(2005, 2, 3), 1), D(2005, 2, 1));
    // A leading grey day of the shown month's grid keeps the view.
    EXPECT_EQ(zbBarViewStartShowing(mars, D(2005, 2, 28), 1), mars);
    // After the month's last day: the selection's month.
    EXPECT_EQ(zbBarViewStartShowing(mars, D(2005, 4, 1), 1), D(2005, 4, 1));
    EXPECT_EQ(zbBarViewStartShowing(mars, D(2005, 7, 14), 1), D(2005, 7, 1));
    EXPECT_EQ(zbBarViewStartShowing(mars, zbBarNullDate, 1), mars);
}

TEST(Dates, DefilementDeLaListeDesMois)
{
    const int h = 100;
    struct Cas { int y, id, intervalle; };
    const Cas cas[] = {
        {50, 0, 0}, {0, 0, 0}, {h - 1, 0, 0},
        {h + 4, 6, 500},  // 5 pixels below
        {h + 39, 9, 50},  // 40 pixels below
        {h + 10, 6, 500}, {h + 11, 7, 250}, {h + 24, 8, 100}, {h + 400, 9, 50},
        {-5, 4, 500}, {-40, 1, 50}, {-1, 4, 500},
    };
    for (const Cas& c : cas) {
        const int id = zbBarMonthListTimerId(c.y, h);
        EXPECT_EQ(id, c.id) << c.y;
        EXPECT_EQ(zbBarMonthListInterval(id), c.intervalle) << c.y;
    }
}

} // namespace
