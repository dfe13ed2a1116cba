#include "gap_core/results/retire_years_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "model/projection/act_retire_months.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr double kNullAtOrBelow = 1.0;
constexpr double kRedShortfall = 0.05;

TRetireYearsChartPoint PointOrNull(double aValue) {
  if (aValue <= kNullAtOrBelow) return {0, true};
  return {aValue, false};
}

std::string TruncatedAge(double aAge, bool aDashForZero) {
  const auto whole = static_cast<long long>(std::trunc(aAge));
  if (aDashForZero && whole == 0) return "--";
  return std::to_string(whole);
}

TRetireYearsChartSeries ShortfallSeries(const TRetireYearsChartOptions& aOptions) {
  TRetireYearsChartSeries s;
  s.Title = "Shortfall";
  s.Color = aOptions.ShortfallColor;
  if (aOptions.ShortfallTransparency > 99) s.Outline = true;
  else s.Transparency = aOptions.ShortfallTransparency;
  return s;
}

double Money(Currency aValue) { return aValue.ToDouble(); }

}  // namespace

std::string RetireChartVertAxisName(TRetireChartVertAxis aAxis) {
  switch (aAxis) {
    case rvAnnual: return "Annual";
    case rvMonthly: return "Monthly";
    default: return "Average Monthly";
  }
}

std::string RetireIncomesBottomAxisTitle(TRetireIncomesBottomAxisType aAxis) {
  switch (aAxis) {
    case ribatDate: return "Date";
    case ribatCalendarYear: return "Calendar Year";
    case ribatRetireYear: return "Retirement Year";
    default: return "Client/Spouse's Age";
  }
}

int StoredChoice(int aValue, int aHigh) { return aValue < 0 || aValue > aHigh ? 0 : aValue; }

std::string FormatAgesLabel(bool aHasSpouse, double aClientAge, double aSpouseAge) {
  if (!aHasSpouse) return TruncatedAge(aClientAge, false);
  return TruncatedAge(aClientAge, true) + "/" + TruncatedAge(aSpouseAge, true);
}

std::string RetireYearsPointLabel(int aIndex, const TRetireYearsChartPeriod& aPeriod,
                                  const TRetireYearsChartOptions& aOptions) {
  switch (aOptions.HorzAxis) {
    case ribatDate: return DateToStr(aPeriod.Date);
    case ribatCalendarYear: return std::to_string(aPeriod.Year);
    case ribatRetireYear:
      if (aOptions.VertAxis == rvMonthly) return aIndex % 12 == 0 ? std::to_string(aIndex / 12 + 1) : std::string();
      return std::to_string(aIndex + 1);
    default: return FormatAgesLabel(aOptions.HasSpouse, aPeriod.ClientAge, aPeriod.SpouseAge);
  }
}

TRetireYearsBarChart BuildRetireYearsBars(const TRetireYearsChartData& aData, bool aBalances,
                                          const TRetireYearsChartOptions& aOptions) {
  TRetireYearsBarChart chart;
  chart.BottomTitle = aOptions.HorzAxis == ribatAges && !aOptions.HasSpouse
                          ? std::string("Client's Age")
                          : RetireIncomesBottomAxisTitle(aOptions.HorzAxis);
  chart.LeftTitle = aBalances ? std::string("Estimated End-of-Year\rAccount Balances")
                              : "Estimated " + RetireChartVertAxisName(aOptions.VertAxis) + " Incomes";
  const int count = static_cast<int>(aData.Periods.size());
  for (int i = 0; i < count; ++i) chart.Labels.push_back(RetireYearsPointLabel(i, aData.Periods[i], aOptions));

  const auto accountSeries = [&](const std::vector<int>& aOrder, bool aIncome) {
    for (int act : aOrder) {
      if (act < 0 || act >= static_cast<int>(aData.Accounts.size())) continue;
      const TRetireYearsChartAccount& a = aData.Accounts[act];
      if (aIncome ? !a.PaysIncome : !a.HasBalance) continue;
      TRetireYearsChartSeries s;
      s.Title = a.Name;
      s.Color = a.Color;
      for (const TRetireYearsChartPeriod& p : aData.Periods) {
        const std::vector<double>& values = aIncome ? p.Incomes : p.Balances;
        s.Points.push_back(PointOrNull(act < static_cast<int>(values.size()) ? values[act] : 0));
      }
      chart.Series.push_back(std::move(s));
    }
  };

  if (aBalances) {
    if (!aOptions.Simplified) {
      accountSeries(aData.BalanceOrder, false);
      return chart;
    }
    TRetireYearsChartSeries s;
    s.Title = "Balances";
    s.Color = aOptions.GroupedIncomeColor;
    for (int i = 0; i < count; ++i) {
      const TRetireYearsChartPeriod& p = aData.Periods[i];
      s.Points.push_back(PointOrNull(p.TotalBalance));
      if (aOptions.RedCaptions && p.Shortfall > kRedShortfall) chart.RedYears.push_back(i);
    }
    chart.Series.push_back(std::move(s));
    return chart;
  }

  TRetireYearsChartSeries shortfall = ShortfallSeries(aOptions);
  TRetireYearsChartSeries goal;
  goal.Title = "Income Goal";
  goal.Kind = TRetireYearsSeriesKind::Line;
  goal.Color = aOptions.IncomeNeedColor;
  if (!aOptions.Simplified) {
    accountSeries(aData.IncomeOrder, true);
    for (int i = 0; i < count; ++i) {
      const TRetireYearsChartPeriod& p = aData.Periods[i];
      if (p.Shortfall < kNullAtOrBelow) {
        shortfall.Points.push_back({0, true});
      } else {
        shortfall.Points.push_back({p.Shortfall, false});
        if (aOptions.RedCaptions) chart.RedYears.push_back(i);
      }
      goal.Points.push_back({p.Need, false});
    }
    chart.Series.push_back(std::move(shortfall));
  } else {
    TRetireYearsChartSeries income;
    income.Title = "Income";
    income.Color = aOptions.GroupedIncomeColor;
    for (int i = 0; i < count; ++i) {
      const TRetireYearsChartPeriod& p = aData.Periods[i];
      income.Points.push_back(PointOrNull(p.TotalIncome));
      shortfall.Points.push_back(PointOrNull(p.Shortfall));
      goal.Points.push_back(PointOrNull(p.Need));
      if (aOptions.RedCaptions && p.Shortfall > kRedShortfall) chart.RedYears.push_back(i);
    }
    chart.Series.push_back(std::move(income));
    chart.Series.push_back(std::move(shortfall));
  }
  if (aOptions.IncomeNeedLine) chart.Series.push_back(std::move(goal));
  return chart;
}

TRetireYearsPieChart BuildRetireYearsPie(const TRetireYearsChartData& aData, bool aBalances, int aYearIdx,
                                         const TRetireYearsChartOptions& aOptions) {
  TRetireYearsPieChart pie;
  const int count = static_cast<int>(aData.Periods.size());
  // Without a period there is nothing to show; an index past the end (the
  // list became shorter) shows the last period.
  if (count == 0) return pie;
  pie.Empty = false;
  pie.YearIdx = std::clamp(aYearIdx, 0, count - 1);
  const TRetireYearsChartPeriod& period = aData.Periods[pie.YearIdx];
  pie.Year = period.Year;
  pie.Title = "Estimated " + RetireChartVertAxisName(aOptions.VertAxis) + " " + (aBalances ? "Balances" : "Incomes") +
              " for " + (aBalances ? "Year Ending " : "") + std::to_string(period.Year);
  const std::vector<double>& values = aBalances ? period.Balances : period.Incomes;
  std::vector<int> shown;
  for (int i = 0; i < static_cast<int>(values.size()) && i < static_cast<int>(aData.Accounts.size()); ++i)
    if (values[i] > 0) shown.push_back(i);
  std::stable_sort(shown.begin(), shown.end(), [&](int a, int b) { return values[a] < values[b]; });
  double total = 0;
  const auto addSlice = [&](const std::string& aLabel, TColor aColor, double aValue) {
    if (aValue <= 0) return;
    pie.Slices.push_back({aLabel, aColor, std::trunc(aValue)});
  };
  for (int i : shown) {
    addSlice(aData.Accounts[i].Name, aData.Accounts[i].Color, values[i]);
    total += values[i];
  }
  if (!aBalances && period.Shortfall > 0) addSlice("Shortfall", aOptions.ShortfallColor, period.Shortfall);
  if (aOptions.SingleYearTotal)
    pie.Subtitle = Format(aBalances ? "Total Account Balances: %.0m" : "Total Account Incomes: %.0m", {total});
  return pie;
}

std::string RetireYearsPieMarkText(const std::string& aLabel, double aValue) {
  if (aValue < 0.01) return {};
  return Format("%s:\r%.0m", {aLabel, aValue});
}

TRetireValuesTimePeriods& RetireYearsChartPeriods(TRetireCalcs& aCalcs, TRetirementValuesView aView,
                                                  bool aAreaBalances, TRetireChartVertAxis aAxis) {
  TRetireSavingValues& values = aCalcs.RetireValues();
  if (aView == rvvBalances && aAreaBalances) return values.MonthlyValues();
  switch (aAxis) {
    case rvAnnual: return values.AnnualValues();
    case rvMonthly: return values.MonthlyValues();
    default: return values.MonthlyAvgs();
  }
}

TRetireYearsChartData ReadRetireYearsChartData(TRetireCalcs& aCalcs, const TRetireValuesTimePeriods& aPeriods,
                                               bool aIncludeExcess, const TRetireYearsColorFunc& aColor) {
  TRetireYearsChartData data;
  TRetireAccounts acts;
  aCalcs.RetireValues().GetAccounts(acts);
  for (TRetireAccount* act : acts) {
    TRetireYearsChartAccount a;
    a.Name = act->ShortName();
    a.Color = aColor ? aColor(*act) : TColor(0);
    a.PaysIncome = act->ActHasDist() && act->MonthlyValues().HasDist();
    a.HasBalance = act->MonthlyValues().HasBalance();
    data.Accounts.push_back(std::move(a));
  }
  TRetireAccounts sorted;
  for (TRetireAccount* act : acts) sorted.AddRef(act);
  sorted.SortForRetireYearsIncomeChart();
  for (TRetireAccount* act : sorted) data.IncomeOrder.push_back(acts.IndexOf(act));
  sorted.SortForRetireYearsBalanceChart();
  for (TRetireAccount* act : sorted) data.BalanceOrder.push_back(acts.IndexOf(act));

  const bool spouse = aCalcs.HasSpouse();
  for (int i = 0; i < aPeriods.Count(); ++i) {
    const TRetireValuesTimePeriod& p = *aPeriods[i];
    TRetireYearsChartPeriod out;
    out.Date = p.Date();
    out.Year = p.Year();
    out.ClientAge = p.GetAlive(csClient) ? p.GetAge(csClient) : 0;
    out.SpouseAge = spouse && p.GetAlive(csSpouse) ? p.GetAge(csSpouse) : 0;
    out.Need = Money(p.TotalNeed());
    out.Shortfall = Money(p.Shortfall());
    out.TotalIncome = Money(p.GetTotalIncome({}, {rartTransfer}, rittAfterTax, {}));
    out.TotalBalance = Money(p.TotalBalance());
    for (TRetireAccount* act : acts) {
      out.Incomes.push_back(Money(p.IncomeByAccount(act, {}, {rartTransfer}, rittAfterTax, aIncludeExcess)));
      out.Balances.push_back(Money(p.BalanceByAccount(act)));
    }
    data.Periods.push_back(std::move(out));
  }
  // Income accounts (pensions, Social Security) keep no monthly rows of
  // their own: what the periods show of them counts as well.
  for (std::size_t a = 0; a < data.Accounts.size(); ++a)
    for (const TRetireYearsChartPeriod& p : data.Periods) {
      if (p.Incomes[a] > 0 && acts[static_cast<int>(a)]->ActHasDist()) data.Accounts[a].PaysIncome = true;
      if (p.Balances[a] > 0) data.Accounts[a].HasBalance = true;
    }
  acts.Clear();
  sorted.Clear();
  return data;
}

std::vector<int> RetireYearsDistChangeIndexes(TRetireCalcs& aCalcs, const TRetireValuesTimePeriods& aPeriods) {
  const TRetireActDistMgr& mgr = aCalcs.RetireValues().DistMgr();
  std::vector<int> years;
  switch (aCalcs.GetTaxWiseDistMode()) {
    case 1:
      for (int i = 0; i < mgr.TaxWise.ActType.Years.Count(); ++i) years.push_back(mgr.TaxWise.ActType.Years[i]->Year);
      break;
    case 2:
      for (int i = 0; i < mgr.TaxWise.ActBracket.Years.Count(); ++i)
        years.push_back(mgr.TaxWise.ActBracket.Years[i]->Year);
      break;
    default:
      for (int i = 0; i < mgr.TaxNeutral.Years.Count(); ++i) years.push_back(mgr.TaxNeutral.Years[i]->Year);
  }
  const int retireYear = YearOf(aCalcs.RetireStartDate());
  std::vector<int> indexes;
  for (auto it = years.rbegin(); it != years.rend(); ++it) {
    const int index = aPeriods.GetStartOfYearIdx(*it <= 0 ? retireYear : *it);
    if (index >= 0) indexes.push_back(index);
  }
  return indexes;
}

}  // namespace kivu
