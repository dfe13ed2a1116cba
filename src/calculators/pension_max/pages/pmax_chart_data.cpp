#include "calculators/pension_max/pages/pmax_chart_data.h"

#include <algorithm>
#include <cmath>

#include "calculators/pension_max/model/pmax_person.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr char kProceeds[] = " Life\rInsurance Proceeds";

double Money(Currency aValue) { return aValue.ToDouble(); }

std::string RowLabel(const TPMaxSpouseValues& aRow, int aIndex, TPenMaxChartBottomAxis aAxis) {
  switch (aAxis) {
    case pmcbaSpouseAge: return std::to_string(static_cast<int>(std::trunc(aRow.SpouseAge)));
    case pmcbaRetireYear: return std::to_string(aIndex + 1);
    case pmcbaCalendarYear: return FormatDateTime("m/yyyy", aRow.Date);
  }
  return {};
}

std::string FreeNoteName(const std::vector<TPMaxChartMarker>& aTools) {
  for (int n = 1;; ++n) {
    const std::string name = "anntool" + std::to_string(n);
    if (std::none_of(aTools.begin(), aTools.end(), [&](const TPMaxChartMarker& t) { return t.Name == name; }))
      return name;
  }
}

}  // namespace

std::array<std::string, pcfsCount> CashFlowSeriesTitles(const std::string& aReserveName) {
  return {"Pension Pre-Tax",
          "Pension After-Tax",
          "Annuity Pre-Tax",
          "Annuity After-Tax",
          Format("%s Fund Withdrawal/(Deposit)", {aReserveName}),
          "Accum. After Tax Difference",
          Format("%s Fund Balance", {aReserveName})};
}

std::array<bool, pcfsCount> CashFlowSeriesSwitches(const TPensionMaxConfig& c) {
  return {c.ChartSeriesPensionPreTax,          c.ChartSeriesPensionAfterTax, c.ChartSeriesAnnuityPreTax,
          c.ChartSeriesAnnuityAfterTax,        c.ChartSeriesSideFundWithdrawalDeposit,
          c.ChartSeriesAccumAfterTaxDiff,      c.ChartSeriesSideFundBalance};
}

void SetCashFlowSeriesSwitches(TPensionMaxConfig& c, const std::array<bool, pcfsCount>& s) {
  c.ChartSeriesPensionPreTax = s[pcfsPensionPreTax];
  c.ChartSeriesPensionAfterTax = s[pcfsPensionAfterTax];
  c.ChartSeriesAnnuityPreTax = s[pcfsAnnuityPreTax];
  c.ChartSeriesAnnuityAfterTax = s[pcfsAnnuityAfterTax];
  c.ChartSeriesSideFundWithdrawalDeposit = s[pcfsSideFundWithdrawal];
  c.ChartSeriesAccumAfterTaxDiff = s[pcfsAccumAfterTaxDiff];
  c.ChartSeriesSideFundBalance = s[pcfsSideFundBalance];
}

TPMaxCashFlowChartData BuildCashFlowChart(TPMaxPerson& aPerson, const TPensionMaxConfig& aConfig) {
  TPMaxCashFlowChartData d;
  const std::string reserve = aConfig.ReserveName();
  const auto titles = CashFlowSeriesTitles(reserve);
  const auto switches = CashFlowSeriesSwitches(aConfig);
  TDBPensionMax& pm = aPerson.PensionMax();
  const bool annuitize = PayoutMethodAnnuitizes(pm.PayoutMethod());
  for (int i = 0; i < pcfsCount; ++i) {
    d.Series[i].Title = titles[i];
    d.Series[i].Visible = switches[i];
  }
  for (int i : {pcfsAnnuityPreTax, pcfsAnnuityAfterTax, pcfsAccumAfterTaxDiff})
    d.Series[i].Visible = switches[i] && annuitize;
  d.PensionExceeds.Text = kPMaxPensionExceedsNote;
  d.LifeExpectancy.Text = kPMaxLifeExpectancyNote;

  const TPMaxLifeInsOption* selected = aPerson.Options().SelectedOption();
  if (!selected) return d;
  const TPMaxSpouseValuesList& rows = aConfig.ChartCashFlowIncomeType1 == pmcfitAvgMonthly
                                          ? selected->InsNeeded.SpouseAvgMonthly
                                          : selected->InsNeeded.SpouseYears;
  if (rows.IsEmpty()) return d;
  d.HasRows = true;
  const bool annuitizeAct = pm.AnnutizeAct();
  d.AnnuityItemsEnabled = annuitizeAct;
  d.LeftTitle = std::string(aConfig.ChartCashFlowIncomeType1 == pmcfitAnnual ? "Annual" : "Average Monthly") + " Values";
  switch (aConfig.CashFlowChartBottomAxis) {
    case pmcbaSpouseAge: d.BottomTitle = "Spouse Age"; break;
    case pmcbaRetireYear: d.BottomTitle = "Year"; break;
    case pmcbaCalendarYear: d.BottomTitle = "Date"; break;
  }
  d.Series[pcfsAccumAfterTaxDiff].Visible = annuitizeAct && switches[pcfsAccumAfterTaxDiff];

  std::string previousLabel;
  bool hadAnnuity = false;
  Currency previousDiff;
  int lastAnnuityNote = -1;
  for (int i = 0; i < rows.Count(); ++i) {
    const TPMaxSpouseValues& row = *rows.Items(i);
    const std::string computed = RowLabel(row, i, aConfig.CashFlowChartBottomAxis);
    const std::string label = i > 0 && SameText(computed, previousLabel) ? std::string() : computed;
    previousLabel = computed;
    const double x = row.SpouseAge;
    const auto add = [&](int aSeries, std::optional<double> aY) { d.Series[aSeries].Points.push_back({x, aY, label}); };
    add(pcfsPensionPreTax, Money(row.PreTaxIncomeNeed()));
    add(pcfsPensionAfterTax, Money(row.AfterTaxIncomeNeed()));
    if (annuitizeAct) {
      if (!row.AnnuityEvents.IsEmpty() && row.AnnuityEvents.TotalAnnuitizeBalance() > Currency()) {
        std::string suffix;
        if (i == 0) {
          suffix = kProceeds;
          if (row.AnnuityEvents.TotalSideFundBalance() > Currency())
            suffix = Format("%s and\rdeposit %.0m to the\r%s Fund",
                            {std::string(kProceeds), row.AnnuityEvents.TotalSideFundBalance(), reserve});
        } else {
          suffix = Format(" %s Fund", {reserve});
        }
        TPMaxChartMarker tool;
        tool.Active = true;
        tool.X = x;
        tool.Name = FreeNoteName(d.Tools);
        tool.Text = Format("%s: Annuitize\r%.0m of the%s",
                           {FormatDateTime("mmm yyyy", row.Date), row.AnnuityEvents.TotalAnnuitizeBalance(), suffix});
        d.Tools.push_back(tool);
        lastAnnuityNote = static_cast<int>(d.Tools.size()) - 1;
      }
    }
    if (annuitizeAct && row.AnnuityPreTax > Currency()) {
      add(pcfsAnnuityPreTax, Money(row.AnnuityPreTax));
      add(pcfsAnnuityAfterTax, Money(row.AnnuityAfterTax));
      add(pcfsAccumAfterTaxDiff, Money(row.PensionAnnuityAccumDiff));
      const Currency diff = row.PensionAnnuityAfterTaxDiff();
      if (!d.PensionExceeds.Active && hadAnnuity && previousDiff > Currency() && diff <= Currency()) {
        d.PensionExceeds.Active = true;
        d.PensionExceeds.X = x;
      }
      hadAnnuity = true;
      previousDiff = diff;
    } else {
      for (int s : {pcfsAnnuityPreTax, pcfsAnnuityAfterTax, pcfsAccumAfterTaxDiff}) add(s, std::nullopt);
    }
    add(pcfsSideFundWithdrawal, Money(row.SideFundWithdrawal));
    add(pcfsSideFundBalance, Money(row.SideFundBalance));
  }
  for (const TPMaxTermInsurancePolicy* policy : selected->InsNeeded.TermPolicies) {
    TPMaxChartMarker tool;
    tool.Active = true;
    tool.X = policy->EndSpousesAge;
    tool.Name = "termtool" + std::to_string(d.Tools.size() + 1);
    tool.Text = Format("%s: End of \"%s\" (Term Insurance Policy) Value: %.0m",
                       {FormatDateTime("mmm yyyy", policy->EndDate), policy->Name, policy->Insurance});
    d.Tools.push_back(tool);
  }
  if (lastAnnuityNote > 0) std::rotate(d.Tools.begin(), d.Tools.begin() + lastAnnuityNote, d.Tools.begin() + lastAnnuityNote + 1);
  if (TRetirePerson* member = aPerson.RetirePerson()) {
    d.LifeExpectancy.Active = true;
    d.LifeExpectancy.X = member->RetireSpouseLifeExpectAgeCalc();
  }
  return d;
}

// ---- Placing the notes ----

bool TPMaxRect::Intersects(const TPMaxRect& o) const {
  return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
}

std::vector<std::optional<TPMaxRect>> PlaceNotes(const std::vector<TPMaxNoteToPlace>& aNotes, double aMaxWidth) {
  std::vector<std::optional<TPMaxRect>> placed(aNotes.size());
  std::vector<TPMaxRect> occupied;
  for (std::size_t i = 0; i < aNotes.size(); ++i) {
    const TPMaxNoteToPlace& n = aNotes[i];
    if (!n.Active) continue;
    TPMaxRect r{n.LineX - n.Width / 2, kPMaxNoteTop, n.Width, n.Height};
    if (r.Right() > aMaxWidth) r.Left = aMaxWidth - r.Width;
    if (i > 0) {
      // Each pass moves the note below the lowest note it covers; a note
      // only ever moves down, so the passes end.
      for (;;) {
        double lowest = -1;
        for (const TPMaxRect& o : occupied)
          if (r.Intersects(o)) lowest = std::max(lowest, o.Bottom());
        if (lowest < 0) break;
        r.Top = lowest + kPMaxNoteGap;
      }
    }
    occupied.push_back(r);
    placed[i] = r;
  }
  return placed;
}

// ---- Insurance needed ----

std::vector<TPMaxAreaSeriesData> BuildInsNeededChart(TPMaxPerson& aPerson) {
  std::vector<TPMaxAreaSeriesData> series;
  const TPMaxInsNeedYears& years = aPerson.InsNeededByYear();
  if (years.IsEmpty()) return series;
  const TPMaxInsNeedYear& first = *years.Items(0);
  const bool term = first.InsNeed.HasTermPolicies();
  struct Entry {
    int Series;
    TDateTime EndDate;
    bool Ended = false;
    double Last = 0;
    double Amount;
  };
  std::vector<Entry> entries;
  double wholeLife = 0;
  int wholeLifeSeries = -1;
  const auto newSeries = [&](const std::string& aTitle, int aGroup, int aTransparency) {
    TPMaxAreaSeriesData s;
    s.Title = aTitle;
    s.StackGroup = aGroup;
    s.Transparency = aTransparency;
    series.push_back(std::move(s));
    return static_cast<int>(series.size()) - 1;
  };
  TDBPensionMax& pm = aPerson.PensionMax();
  if (term) {
    wholeLife = Money(first.InsNeed.WholeLifeIns);
    wholeLifeSeries = newSeries(pm.WholeLifePolicyName, 1, 70);
    for (int k = pm.TermPolicies().Count() - 1; k >= 0; --k) {
      const TPenMaxTermPolicy& plan = *pm.TermPolicies().Items(k);
      const TPMaxTermInsurancePolicy* need = first.InsNeed.TermPolicies.ByName(plan.Name);
      if (!need || need->Insurance <= Currency()) continue;
      entries.push_back({newSeries(need->Name, 1, 70), plan.EndDate, false, 0, Money(need->Insurance)});
    }
  }
  const int needed = newSeries(kPMaxInsuranceNeededTitle, 0, 50);
  for (const TPMaxInsNeedYear* y : years) {
    const std::string label = Format("%d/%d", {static_cast<int>(std::trunc(y->ClientAge)),
                                               static_cast<int>(std::trunc(y->SpouseAge))});
    const double x = y->Date;
    int ended = 0;
    std::vector<bool> endedNow(entries.size(), false);
    if (term) {
      for (int e = static_cast<int>(entries.size()) - 1; e >= 0; --e) {
        Entry& entry = entries[static_cast<std::size_t>(e)];
        auto& points = series[static_cast<std::size_t>(entry.Series)].Points;
        if (entry.Ended) {
          points.push_back({x, std::nullopt, label});
          entry.Last = -1;
        } else if (entry.EndDate > y->Date) {
          points.push_back({x, entry.Amount, label});
          entry.Last = entry.Amount;
        } else {
          points.push_back({entry.EndDate, entry.Amount, {}});
          points.push_back({entry.EndDate, 0.0, {}});
          entry.Ended = true;
          endedNow[static_cast<std::size_t>(e)] = true;
          entry.Last = 0;
          ++ended;
        }
      }
      auto& whole = series[static_cast<std::size_t>(wholeLifeSeries)].Points;
      for (int n = 0; n < 1 + ended; ++n) whole.push_back({x, wholeLife, label});
      for (int n = 0; n < ended; ++n)
        for (std::size_t e = 0; e < entries.size(); ++e) {
          if (endedNow[e]) continue;
          auto& points = series[static_cast<std::size_t>(entries[e].Series)].Points;
          if (entries[e].Last < 0) points.push_back({x, std::nullopt, label});
          else points.push_back({x, entries[e].Last, label});
        }
    }
    auto& total = series[static_cast<std::size_t>(needed)].Points;
    for (int n = 0; n < 1 + ended; ++n) total.push_back({x, Money(y->InsNeed.TotalInsurance()), label});
  }
  return series;
}

// ---- Cost of option ----

std::vector<int> CostOfOptionIndexes(int aYearCount) {
  std::vector<int> indexes;
  if (aYearCount <= 0) return indexes;
  const int last = aYearCount - 1;
  for (int i = 0;;) {
    indexes.push_back(i);
    if (i >= last) break;
    i = i + 5 > aYearCount - 5 ? last : i + 5;
  }
  return indexes;
}

std::string CostOfOptionLabel(int aIndex) { return aIndex == 0 ? "At Retirement" : std::to_string(aIndex); }

TPMaxCostOfOptionChartData BuildCostOfOptionChart(TPMaxPerson& aPerson) {
  TPMaxCostOfOptionChartData d;
  d.AccumDiff.Title = "Cumulative Difference";
  const TPMaxLifeInsOption* selected = aPerson.Options().SelectedOption();
  if (!selected || selected->InsNeeded.BothYears.IsEmpty()) return d;
  d.Option1Title = "Annual Income from " + (aPerson.Option1 ? aPerson.Option1->Name() : std::string());
  d.Option2Title = "Annual Income from " + (aPerson.Option2 ? aPerson.Option2->Name() : std::string());
  d.Option1.Title = d.Option1Title;
  d.Option2.Title = d.Option2Title;
  const TPMaxBothYears& years = selected->InsNeeded.BothYears;
  for (int i : CostOfOptionIndexes(years.Count())) {
    const TPMaxBothYear& y = *years.Items(i);
    const std::string label = CostOfOptionLabel(i);
    d.Option1.Points.push_back({static_cast<double>(y.Year), Money(y.Option1Annual), label});
    d.Option2.Points.push_back({static_cast<double>(y.Year), Money(y.Option2Annual), label});
    d.AccumDiff.Points.push_back({static_cast<double>(y.Year), Money(y.AccumDiff), label});
  }
  return d;
}

}  // namespace kivu
