/*
 * Converts between civil dates and whole-day numbers, and derives month stepping, the six-week
 * grid, key movement and month-list scroll timing from them. JoursCivils and zbBarDecodeDate are
 * inverse calculations, tied to the toolkit's day 0 by Origine. Encoding doesn't validate its
 * input, so code that changes the month clamps the day with zbBarCheckDay first. The grid
 * functions build on zbBarGridFirstDate, so painting and hit tests agree on each cell. No function
 * keeps state between calls.
 */
#include "toolbar/zbBarDates.h"

#include <algorithm>
#include <cmath>

namespace toolbar {

namespace {
// Days since 1 January 1970 of a civil date (proleptic Gregorian calendar).
long long JoursCivils(long long y, unsigned m, unsigned d)
{
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last.
    y -= m <= 2;
    // Rounds down for negative years as well: -1 gives -400 / 400 = -1, which keeps yoe within 0
    // to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March; for 1 April this is (153 + 2) / 5 + 0 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
// Day 0 of the toolkit's count, 30 December 1899, in days since 1970.
const long long Origine = JoursCivils(1899, 12, 30);
} // namespace

bool zbBarIsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int zbBarDaysPerMonth(int year, int month)
{
    static const int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && zbBarIsLeapYear(year))
        return 29;
    return jours[month - 1];
}

// Brings a day into a shorter month: 31 becomes 28 in February 2023. A month outside 1 to 12 has
// length 0, so a positive day then gives 0.
int zbBarCheckDay(int year, int month, int day)
{
    if (day <= 0)
        return 1;
    return std::min(day, zbBarDaysPerMonth(year, month));
}

void zbBarDecMonth(int& year, int& month)
{
    if (month == 1) {
        month = 12;
        --year;
    } else {
        --month;
    }
}

void zbBarIncMonth(int& year, int& month)
{
    if (month == 12) {
        month = 1;
        ++year;
    } else {
        ++month;
    }
}

// A month of 1 to 12 plus a remainder of -11 to 11 needs at most one correction. February 2024
// with n = -14 gives year 2023 and month 0, which becomes December 2022.
void zbBarChangeMonth(int& year, int& month, int n)
{
    // C++ division truncates toward zero and the remainder keeps the sign of n.
    year += n / 12;
    month += n % 12;
    if (month <= 0) {
        month += 12;
        --year;
    } else if (month >= 13) {
        month -= 12;
        ++year;
    }
}

int zbBarEncodeDate(int year, int month, int day)
{
    return static_cast<int>(JoursCivils(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - Origine);
}

void zbBarDecodeDate(int date, int& year, int& month, int& day)
{
    long long z = static_cast<long long>(date) + Origine + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0: day 31 of that year gives 157 / 153 = 1, April, and the day
    // becomes 31 - 31 + 1 = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2));
}

// The double remainder keeps dates before day 0 in range: -1 gives 6, then 12 % 7 + 1 = 6, a
// Friday.
int zbBarDayOfWeek(int date)
{
    // Day 0 was a Saturday (7).
    return ((date % 7 + 7) % 7 + 6) % 7 + 1;
}

int zbBarDatePart(int date, int selector)
{
    int y, m, d;
    zbBarDecodeDate(date, y, m, d);
    switch (selector) {
    case 1: return y;
    case 2: return m;
    case 3: return d;
    default: return -1;
    }
}

int zbBarDateOf(double dateTime)
{
    return static_cast<int>(std::trunc(dateTime + 1E-11));
}

// In a week starting on Monday (1), Sunday gives 1 - 1 = 0 and so column 6, while Monday gives 2 -
// 1 = 1 and column 0.
int zbBarColOfDate(int date, int firstDayOfWeek)
{
    const int d = zbBarDayOfWeek(date) - firstDayOfWeek;
    return d > 0 ? d - 1 : d + 6;
}

int zbBarFirstDayOfMonth(int date)
{
    return date - zbBarDatePart(date, 3) + 1;
}

int zbBarLastDayOfMonth(int date)
{
    int y, m, d;
    zbBarDecodeDate(date, y, m, d);
    return date - d + zbBarDaysPerMonth(y, m);
}

// One to seven days of the previous month always lead the grid, so even a month of 31 days ends by
// cell 38 of 42.
int zbBarGridFirstDate(int viewStart, int firstDayOfWeek)
{
    const int d0 = zbBarFirstDayOfMonth(viewStart);
    const int c = zbBarColOfDate(d0, firstDayOfWeek);
    return d0 - (c == 0 ? 7 : c);
}

int zbBarGridLastDate(int viewStart, int firstDayOfWeek)
{
    return zbBarGridFirstDate(viewStart, firstDayOfWeek) + 41;
}

int zbBarGridDate(int viewStart, int firstDayOfWeek, int row, int column)
{
    return zbBarGridFirstDate(viewStart, firstDayOfWeek) + 7 * row + column;
}

int zbBarViewStartShowing(int viewStart, int anchor, int firstDayOfWeek)
{
    if (anchor == zbBarNullDate)
        return viewStart;
    // With one month shown, a selection before the first cell brings the view to its own
    // month: the month before it would show the selection as a grey trailing day.
    if (zbBarGridFirstDate(viewStart, firstDayOfWeek) > anchor)
        viewStart = zbBarFirstDayOfMonth(anchor);
    // Trailing grey days count as not shown here: an anchor in the next month switches to that
    // month, while one among the leading days leaves the view unchanged.
    if (zbBarLastDayOfMonth(viewStart) < anchor)
        viewStart = zbBarFirstDayOfMonth(anchor);
    return viewStart;
}

int zbBarDateAfterKey(int date, TzbBarDateKey key, bool ctrlOnly, int firstDayOfWeek)
{
    int y, m, d;
    zbBarDecodeDate(date, y, m, d);
    switch (key) {
    case TzbBarDateKey::PageUp:
        zbBarDecMonth(y, m);
        // The day is clamped to the new month: Page Up from 31 March gives 28 or 29 February.
        return zbBarEncodeDate(y, m, zbBarCheckDay(y, m, d));
    case TzbBarDateKey::PageDown:
        zbBarIncMonth(y, m);
        return zbBarEncodeDate(y, m, zbBarCheckDay(y, m, d));
    case TzbBarDateKey::Home:
        return ctrlOnly ? zbBarFirstDayOfMonth(date) : date - zbBarColOfDate(date, firstDayOfWeek);
    case TzbBarDateKey::End:
        return ctrlOnly ? zbBarLastDayOfMonth(date) : date + 6 - zbBarColOfDate(date, firstDayOfWeek);
    case TzbBarDateKey::Left: return date - 1;
    case TzbBarDateKey::Right: return date + 1;
    case TzbBarDateKey::Up: return date - 7;
    case TzbBarDateKey::Down: return date + 7;
    }
    return date;
}

int zbBarMonthListTimerId(int y, int clientHeight)
{
    if (y >= 0 && y < clientHeight)
        return 0;
    const int d = y < 0 ? y : y - clientHeight + 1;
    const int signe = d < 0 ? -1 : 1;
    // The speed starts at 1 and grows by one every 12 pixels, up to 4. At y = -13 this is -1 - 1 =
    // -2, identifier 3; just below the list it is 1, identifier 6. Identifier 5 can't occur.
    const int s = std::clamp(signe + d / 12, -4, 4);
    return s + 5;
}

int zbBarMonthListInterval(int timerId)
{
    static const int intervalles[4] = {500, 250, 100, 50};
    const int s = std::abs(timerId - 5);
    // Identifier 0, meaning no timer, is at distance 5 and so gives 0, as does 5 itself.
    if (s < 1 || s > 4)
        return 0;
    return intervalles[s - 1];
}

} // namespace toolbar
