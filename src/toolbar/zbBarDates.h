#pragma once
// Date arithmetic of the calendar kinds (the date navigator, its month list and
// the date combo), over whole-day numbers counted as the toolkit counts them:
// day 0 is 30 December 1899, day 1 is 31 December 1899. The value
// zbBarNullDate means "no date". Nothing here needs a display.

namespace toolbar {

constexpr int zbBarNullDate = -700000;

bool zbBarIsLeapYear(int year);
// 28 to 31.
int zbBarDaysPerMonth(int year, int month);
// 1 when day <= 0, the month's length when day is beyond it, else day.
int zbBarCheckDay(int year, int month, int day);
void zbBarDecMonth(int& year, int& month);
void zbBarIncMonth(int& year, int& month);
// n may be negative; the month stays within 1 .. 12.
void zbBarChangeMonth(int& year, int& month, int n);

int zbBarEncodeDate(int year, int month, int day);
void zbBarDecodeDate(int date, int& year, int& month, int& day);
// 1 = Sunday .. 7 = Saturday.
int zbBarDayOfWeek(int date);
// Selector 1 year, 2 month, 3 day; -1 for any other selector.
int zbBarDatePart(int date, int selector);
// The whole day of a date and time (a time just below midnight counts as the next day).
int zbBarDateOf(double dateTime);
// Column of the date in a week that starts on firstDayOfWeek (0 = Sunday .. 6 = Saturday).
int zbBarColOfDate(int date, int firstDayOfWeek);

// The one-month grid of the date navigator: six weeks of seven days.
int zbBarFirstDayOfMonth(int date);
int zbBarLastDayOfMonth(int date);
// The first cell: a month that starts on the first day of the week is preceded by a whole week.
int zbBarGridFirstDate(int viewStart, int firstDayOfWeek);
// The 42nd cell.
int zbBarGridLastDate(int viewStart, int firstDayOfWeek);
int zbBarGridDate(int viewStart, int firstDayOfWeek, int row, int column);
// The view start after the anchor must be visible: unchanged when the anchor is
// shown, else the first day of the anchor's month (a null anchor changes nothing).
int zbBarViewStartShowing(int viewStart, int anchor, int firstDayOfWeek);

// The navigator's keys, from the first selected date.
enum class TzbBarDateKey { PageUp, PageDown, Home, End, Left, Right, Up, Down };
int zbBarDateAfterKey(int date, TzbBarDateKey key, bool ctrlOnly, int firstDayOfWeek);

// Month-list scrolling with the pointer at y (client coordinates) of a list of
// the given client height: 0 inside or beside the list (no timer), else the
// timer identifier, 1 to 4 above the list (faster further away), 6 to 9 below.
int zbBarMonthListTimerId(int y, int clientHeight);
// 500, 250, 100 or 50 ms for the speeds 1 to 4 (identifier 5 +/- speed).
int zbBarMonthListInterval(int timerId);

} // namespace toolbar
