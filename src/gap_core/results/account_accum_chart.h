#pragma once
// The account accumulation chart as data: the key dates all accounts share
// (their yearly pre-retirement rows, the itemized date just before a balance
// first turns positive, the months an account runs dry before both persons
// are retired), each account's balance at those dates, the points of one
// stacked series per account with vertical drops ("stairs") where an
// account empties, and the mark of the first of two retirement dates. The
// chart frame draws what this builds.
#include <string>
#include <vector>

#include "shared/color_routines.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TActRetireMonths;
class TPreRetireValues;

struct TAccountAccumBalance {
  TDateTime Date = 0;
  double Balance = 0;  // currency units
  TColor Color = 0;    // not filled by the chart
};

class TAccountAccumBalances {
public:
  // Appends; when the list was not empty and its last date is later than
  // the new one, the whole list is sorted afterwards. Returns the index.
  int Add(const TAccountAccumBalance& aItem);
  TAccountAccumBalance& Add(TDateTime aDate, double aBalance);
  // Ascending by whole day.
  void Sort();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TAccountAccumBalance& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<TAccountAccumBalance> FItems;
};

// Distinct days.
class TChartDateValues {
public:
  // The first entry of the same whole day, else -1.
  int IndexOf(TDateTime aDate) const;
  // The index of the day, added when it is not there yet.
  int Add(TDateTime aDate);
  void Sort();
  void Insert(int aIndex, TDateTime aDate);
  // A line break, then each date as a short date followed by a line break.
  std::string CommaText() const;
  int Count() const { return static_cast<int>(FItems.size()); }
  TDateTime Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<TDateTime> FItems;
};

// What the chart reads of one account.
struct TAccumChartAccount {
  std::string Name;
  const TPreRetireValues* PreRetire = nullptr;
  const TActRetireMonths* Monthly = nullptr;
};

// One account of a drawing, reused for every account.
class TAccountAccumInfo {
public:
  // The account's balance at each date: its yearly row of the date, else
  // the itemized balance of the date; after the last itemized row 0, or
  // with aIncludeRetireValues the monthly balance of the date.
  void AssignActWithBalances(const TAccumChartAccount& aAct, TColor aColor, const TChartDateValues& aDates,
                             bool aIncludeRetireValues);
  std::string Name;
  TAccountAccumBalances Balances;
  TColor ChartColor = 0;
};

// Adds the account's key dates (see the header comment). aEndDate is the
// date both persons are retired, or a date before every row when balances
// stop at retirement.
void AddAccumKeyDates(const TAccumChartAccount& aAct, TDateTime aEndDate, bool aShowBalancesUntilSecondRetire,
                      TChartDateValues& aDates);

struct TAccumChartPoint {
  double X = 0;  // the date
  double Y = 0;  // currency units
  std::string Label;
  bool Null = false;
};

struct TAccumChartSeries {
  std::string Title;
  TColor Color = 0;
  std::vector<TAccumChartPoint> Points;
};

struct TAccumChartModel {
  // Stacked bars for a single date, stacked areas otherwise.
  bool Bars = false;
  std::vector<TDateTime> Dates;
  std::vector<TAccumChartSeries> Series;
};

struct TAccumChartInput {
  std::vector<TAccumChartAccount> Accounts;
  std::vector<TColor> Colors;  // one per account
  bool ShowBalancesUntilSecondRetire = true;
  bool HasSpouse = false;
  TDateTime BothRetiredDate = 0;
  TDateTime Today = 0;
};

// The series of the chart. Where an account empties between two dates
// (balances stopping at retirement), its series drops straight down at its
// last positive date, and every other series gets a copy of its point there
// so that each stack position keeps one date.
TAccumChartModel BuildAccountAccumChart(const TAccumChartInput& aInput);

// The first of two different retirement dates: the line's date and the note.
struct TFirstRetireMark {
  bool Active = false;
  TDateTime Value = 0;
  std::string Text;
};
TFirstRetireMark FirstRetirementMark(bool aHasSpouse, TDateTime aClientRetire, TDateTime aSpouseRetire);

// Where the note goes, in pixels of the chart: centred on the line but kept
// 20 pixels inside the right edge; half-way up the value axis.
double FirstRetireNoteLeft(double aLinePixel, double aNoteWidth, double aChartWidth);
double FirstRetireNoteTop(double aZeroPixel, double aMaxPixel, double aNoteHeight);

}  // namespace kivu
