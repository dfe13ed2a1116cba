#include "gap_core/results/account_accum_chart.h"

#include <algorithm>

#include "model/accounts/pre_retire_values.h"
#include "model/projection/act_retire_months.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

std::int64_t Day(TDateTime aDate) { return Trunc(aDate); }

constexpr const char* kLabelFormat = "mm/yyyy";

}  // namespace

// ---- Balances ----

int TAccountAccumBalances::Add(const TAccountAccumBalance& aItem) {
  const bool sortAfter = !FItems.empty() && FItems.back().Date > aItem.Date;
  FItems.push_back(aItem);
  const int index = static_cast<int>(FItems.size()) - 1;
  if (!sortAfter) return index;
  Sort();
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)].Date == aItem.Date) return i;
  return index;
}

TAccountAccumBalance& TAccountAccumBalances::Add(TDateTime aDate, double aBalance) {
  const int index = Add(TAccountAccumBalance{aDate, aBalance, 0});
  return FItems[static_cast<std::size_t>(index)];
}

void TAccountAccumBalances::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TAccountAccumBalance& a, const TAccountAccumBalance& b) { return Day(a.Date) < Day(b.Date); });
}

// ---- Dates ----

int TChartDateValues::IndexOf(TDateTime aDate) const {
  for (int i = 0; i < Count(); ++i)
    if (Day(FItems[static_cast<std::size_t>(i)]) == Day(aDate)) return i;
  return -1;
}

int TChartDateValues::Add(TDateTime aDate) {
  const int found = IndexOf(aDate);
  if (found >= 0) return found;
  FItems.push_back(aDate);
  return Count() - 1;
}

void TChartDateValues::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](TDateTime a, TDateTime b) { return Day(a) < Day(b); });
}

void TChartDateValues::Insert(int aIndex, TDateTime aDate) {
  FItems.insert(FItems.begin() + std::clamp(aIndex, 0, Count()), aDate);
}

std::string TChartDateValues::CommaText() const {
  std::string text = "\r\n";
  for (TDateTime d : FItems) text += DateToStr(d) + "\r\n";
  return text;
}

// ---- One account ----

void TAccountAccumInfo::AssignActWithBalances(const TAccumChartAccount& aAct, TColor aColor,
                                              const TChartDateValues& aDates, bool aIncludeRetireValues) {
  Name = aAct.Name;
  ChartColor = aColor;
  Balances.Clear();
  const TPreRetireBalances& itemized = aAct.PreRetire->ItemizedValues();
  const TPreRetireBalances& annual = aAct.PreRetire->AnnualValues();
  const TPreRetireBalance* last = itemized.Last();
  const TDateTime lastPreRetire = last ? last->Date() : -1;
  for (int i = 0; i < aDates.Count(); ++i) {
    const TDateTime d = aDates.Items(i);
    Currency balance;
    if (Day(d) <= Day(lastPreRetire)) {
      const int yearly = annual.IndexOfDate(d);
      balance = yearly >= 0 ? annual.Items(yearly)->TotalBalance() : itemized.BalanceForDate(d);
    } else if (aIncludeRetireValues && aAct.Monthly) {
      const int month = aAct.Monthly->IndexOfDate(d);
      balance = month >= 0 ? aAct.Monthly->Items(month)->Balance() : aAct.Monthly->BalanceForDate(d);
    }
    Balances.Add(d, balance.ToDouble());
  }
}

void AddAccumKeyDates(const TAccumChartAccount& aAct, TDateTime aEndDate, bool aShowBalancesUntilSecondRetire,
                      TChartDateValues& aDates) {
  const TPreRetireBalances& annual = aAct.PreRetire->AnnualValues();
  const TPreRetireBalances& itemized = aAct.PreRetire->ItemizedValues();
  for (int k = 0; k < annual.Count(); ++k) {
    const TPreRetireBalance& q = *annual.Items(k);
    const TPreRetireBalance* p = k > 0 ? annual.Items(k - 1) : nullptr;
    if ((!p || p->TotalBalance() == Currency()) && q.TotalBalance() > Currency()) {
      // The itemized row in front of the balance's start: the area rises
      // from there instead of from the first key date.
      const int at = itemized.IndexOfDate(q.Date());
      int index = at - 1;
      while (index > 0 && itemized.Items(index)->TotalBalance() > Currency()) --index;
      if (at >= 1 && index >= 0) aDates.Add(itemized.Items(index)->Date());
    }
    aDates.Add(q.Date());
  }
  if (!aShowBalancesUntilSecondRetire || annual.IsEmpty() || !aAct.Monthly) return;
  const TActRetireMonths& months = *aAct.Monthly;
  if (!(aEndDate > annual.Items(0)->Date()) || months.Count() <= 1 || !(months.Items(1)->Balance() > Currency()))
    return;
  const TActRetireMonth* previous = months.Items(1);
  for (int j = 1; j < months.Count(); ++j) {
    const TActRetireMonth* row = months.Items(j);
    if (row->Balance() == Currency()) {
      aDates.Add(previous->Date());
      aDates.Add(row->Date());
      return;
    }
    if (!(aEndDate > row->Date())) return;
    previous = row;
  }
}

// ---- The chart ----

TAccumChartModel BuildAccountAccumChart(const TAccumChartInput& aInput) {
  TAccumChartModel model;
  const bool untilSecond = aInput.ShowBalancesUntilSecondRetire;
  const TDateTime endDate = untilSecond && aInput.HasSpouse ? aInput.BothRetiredDate : -1;
  TChartDateValues dates;
  for (const TAccumChartAccount& act : aInput.Accounts) AddAccumKeyDates(act, endDate, untilSecond, dates);
  dates.Sort();
  const TDateTime monthEnd = EndOfTheMonth(aInput.Today);
  if ((dates.Count() == 1 || dates.Count() == 2) && Day(dates.Items(0)) > Day(monthEnd)) dates.Insert(0, monthEnd);
  model.Bars = dates.Count() == 1;
  for (int i = 0; i < dates.Count(); ++i) model.Dates.push_back(dates.Items(i));

  // Each account's points, by date index; a drop after index i is a stair.
  struct Drawn {
    TAccumChartSeries Series;
    std::vector<bool> DropAfter;
  };
  std::vector<Drawn> drawn;
  TAccountAccumInfo info;
  for (std::size_t a = 0; a < aInput.Accounts.size(); ++a) {
    const TColor color = a < aInput.Colors.size() ? aInput.Colors[a] : TColor(0);
    info.AssignActWithBalances(aInput.Accounts[a], color, dates, untilSecond);
    Drawn d;
    d.Series.Title = info.Name;
    d.Series.Color = color;
    const int n = info.Balances.Count();
    d.DropAfter.assign(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
      const TAccountAccumBalance& b = info.Balances.Items(i);
      const bool before = i > 0 && info.Balances.Items(i - 1).Balance > 0;
      const bool after = i + 1 < n && info.Balances.Items(i + 1).Balance > 0;
      TAccumChartPoint p{b.Date, b.Balance, FormatDateTime(kLabelFormat, b.Date), false};
      if (!(b.Balance > 0 || before || after)) p = {b.Date, 0, p.Label, true};
      d.Series.Points.push_back(p);
      if (!untilSecond && i + 1 < n && b.Balance > 0 && !(info.Balances.Items(i + 1).Balance > 0))
        d.DropAfter[static_cast<std::size_t>(i)] = true;
    }
    drawn.push_back(std::move(d));
  }

  // Every stack position holds one date: after a stair's date, the series
  // that drop get a null point there and every other series a copy of its
  // own point, so the stack falls straight down instead of tilting.
  for (Drawn& d : drawn) {
    TAccumChartSeries out{d.Series.Title, d.Series.Color, {}};
    for (std::size_t i = 0; i < d.Series.Points.size(); ++i) {
      const TAccumChartPoint& p = d.Series.Points[i];
      out.Points.push_back(p);
      bool stair = false;
      for (const Drawn& any : drawn)
        if (i < any.DropAfter.size() && any.DropAfter[i]) stair = true;
      if (!stair) continue;
      if (d.DropAfter[i]) out.Points.push_back({p.X, 0, {}, true});
      else out.Points.push_back({p.X, p.Null ? 0 : p.Y, {}, false});
    }
    model.Series.push_back(std::move(out));
  }
  return model;
}

TFirstRetireMark FirstRetirementMark(bool aHasSpouse, TDateTime aClientRetire, TDateTime aSpouseRetire) {
  TFirstRetireMark mark;
  mark.Active = aHasSpouse && aClientRetire != aSpouseRetire;
  if (!mark.Active) return mark;
  mark.Value = std::min(aClientRetire, aSpouseRetire);
  mark.Text = aClientRetire > aSpouseRetire ? "Spouse's Retirement" : "Client's Retirement";
  return mark;
}

double FirstRetireNoteLeft(double aLinePixel, double aNoteWidth, double aChartWidth) {
  return std::min(aLinePixel - aNoteWidth / 2, aChartWidth - aNoteWidth - 20);
}

double FirstRetireNoteTop(double aZeroPixel, double aMaxPixel, double aNoteHeight) {
  const double distance = aZeroPixel > aMaxPixel ? aZeroPixel - aMaxPixel : aMaxPixel - aZeroPixel;
  return distance / 2 - aNoteHeight / 2;
}

}  // namespace kivu
