// A dense month-by-month bound for the gap recompute: the least work a
// projection of the benchmark couple's shape needs, to set the real
// recompute's instruction count against. It takes the couple's months,
// accounts, scheduled payments, taxed shares, growth rates and needs from
// one real run, then, for every recompute, walks the months with each
// account's state in flat arrays: grows the balances, books each scheduled
// payment into the account's month row, the month's entry and the running
// year totals, taxes it (tax-wise) from the year-to-date taxable income by
// bracket, fills the shortfall from the paying accounts in order (tax-wise
// with a closed-form gross-up over the brackets), sends excess to the side
// fund, and writes each year, its average month and the totals from the
// running sums. Money is whole ten-thousandths rounded to cents as the
// projection does; nothing is allocated after the set-up.
// Run it under callgrind as kivu_recompute_profile: with N and with M
// recomputes, and divide the difference by M - N.
// Usage: kivu_recompute_bound [taxwise|neutral] N
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"
#include "projection_couple.h"

namespace {

using Raw = std::int64_t;
constexpr Raw kCent = 100;  // in ten-thousandths

// To the nearest cent, halves away from zero: a few instructions inline.
inline Raw Cents(double aRaw) {
  const double cents = aRaw / kCent;
  return static_cast<Raw>(cents < 0 ? cents - 0.5 : cents + 0.5) * kCent;
}

constexpr int kTypes = 4;  // required, RMD, restricted and unrestricted need
constexpr int kBrackets = 7;
constexpr int kTiersPerEntry = 2;

struct TFlow {
  Raw PreTax, Taxable, AfterTax, NonTaxable;
};
struct TTier {
  double Rate;
  Raw PreTax, Tax;
};
struct TEntry {
  Raw Balance, AltBalance;
  TFlow Flow[kTypes];
  TTier Tiers[kTiersPerEntry];
  int TierCount;
};
struct TRow {
  Raw Balance, IncomeBase, Interest, Fee;
  double PercentTaxable;
  Raw Dist[kTypes];
};
struct TPeriodSums {
  Raw Need, Shortfall, Taxes, Ignored;
};

// The shape taken from the real run.
struct TShape {
  int Months = 0;
  int Accounts = 0;
  std::vector<Raw> Need;           // per month
  std::vector<int> Year;           // per month
  std::vector<Raw> Scheduled;      // [month * accounts + account]
  std::vector<double> Taxable;     // per account: share of a payment taxed
  std::vector<double> Growth;      // per account: monthly growth
  std::vector<Raw> StartBalance;   // per account
  std::vector<char> Pays;          // per account: can pay a shortfall
};

TShape TakeShape(kivu::TRetireSavingValues& aValues) {
  TShape shape;
  kivu::TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  shape.Months = months.Count();
  const auto& acts = aValues.Accounts();
  shape.Accounts = acts.Count();
  shape.Need.resize(static_cast<size_t>(shape.Months));
  shape.Year.resize(static_cast<size_t>(shape.Months));
  shape.Scheduled.assign(static_cast<size_t>(shape.Months * shape.Accounts), 0);
  shape.Taxable.assign(static_cast<size_t>(shape.Accounts), 0);
  shape.Growth.assign(static_cast<size_t>(shape.Accounts), 0);
  shape.StartBalance.assign(static_cast<size_t>(shape.Accounts), 0);
  shape.Pays.assign(static_cast<size_t>(shape.Accounts), 0);
  for (int m = 0; m < shape.Months; ++m) {
    shape.Need[static_cast<size_t>(m)] = months[m]->TotalNeed().Raw();
    shape.Year[static_cast<size_t>(m)] = months[m]->Year();
  }
  int a = 0;
  for (kivu::TRetireAccount* act : acts) {
    kivu::TActRetireMonths& rows = act->MonthlyValues();
    const size_t i = static_cast<size_t>(a);
    shape.StartBalance[i] = rows.InitialBalance().Raw();
    shape.Pays[i] = rows.HasBalance();
    for (int r = 0; r < rows.Count(); ++r) {
      const kivu::TActRetireMonth& row = *rows.Items(r);
      const int m = std::min(shape.Months - 1, std::max(0, shape.Months - rows.Count() + r));
      shape.Scheduled[static_cast<size_t>(m * shape.Accounts + a)] = row.Dist(kivu::rartRequired).Raw();
      if (shape.Taxable[i] == 0) shape.Taxable[i] = row.PercentTaxable();
      if (shape.Growth[i] == 0 && row.Balance().Raw() > 0 && row.Interest().Raw() > 0)
        shape.Growth[i] = static_cast<double>(row.Interest().Raw()) / static_cast<double>(row.Balance().Raw());
    }
    ++a;
  }
  return shape;
}

// The year's federal brackets (joint, 2026 default table), inflated per year.
struct TBrackets {
  std::array<Raw, kBrackets> Upper;
  std::array<double, kBrackets> Rate{0.10, 0.12, 0.22, 0.24, 0.32, 0.35, 0.37};
  void ForYear(int aYearsAfter) {
    static constexpr std::array<double, kBrackets> k2026{24800, 100800, 211400, 403550, 512450, 768700, 1e12};
    const double f = std::pow(1.025, aYearsAfter);
    for (int b = 0; b < kBrackets; ++b) Upper[static_cast<size_t>(b)] = Cents(k2026[static_cast<size_t>(b)] * f * 1e4);
  }
};

class TDenseRun {
public:
  TDenseRun(const TShape& aShape, bool aTaxWise) : FShape(aShape), FTaxWise(aTaxWise) {
    const size_t cells = static_cast<size_t>(aShape.Months * aShape.Accounts);
    FEntries.resize(cells);
    FRows.resize(cells);
    FBalance.resize(static_cast<size_t>(aShape.Accounts));
    FYearFlows.resize(static_cast<size_t>(aShape.Accounts));
    const int years = aShape.Year.back() - aShape.Year.front() + 1;
    FYears.resize(static_cast<size_t>(years * aShape.Accounts));
    FAverages.resize(FYears.size());
    FYearSums.resize(static_cast<size_t>(years));
    FTotals.resize(static_cast<size_t>(aShape.Accounts));
  }

  Raw Run() {
    const int n = FShape.Months;
    const int acts = FShape.Accounts;
    std::copy(FShape.StartBalance.begin(), FShape.StartBalance.end(), FBalance.begin());
    std::fill(FTotals.begin(), FTotals.end(), TFlowSet{});
    int yearStart = 0;
    int yearIndex = 0;
    for (int m = 0; m < n; ++m) {
      const int year = FShape.Year[static_cast<size_t>(m)];
      if (m == 0 || year != FShape.Year[static_cast<size_t>(m - 1)]) {
        std::fill(FYearFlows.begin(), FYearFlows.end(), TFlowSet{});
        FSums = {};
        FYtdTaxable = 0;
        FBracket = 0;
        FBrackets.ForYear(year - FShape.Year.front());
        yearStart = m;
      }
      TEntry* entries = &FEntries[static_cast<size_t>(m * acts)];
      TRow* rows = &FRows[static_cast<size_t>(m * acts)];
      Raw need = FShape.Need[static_cast<size_t>(m)];
      FSums.Need += need;
      // Growth and scheduled income.
      for (int a = 0; a < acts; ++a) {
        const size_t i = static_cast<size_t>(a);
        Raw& balance = FBalance[i];
        const Raw interest = FShape.Growth[i] > 0 ? Cents(static_cast<double>(balance) * FShape.Growth[i]) : 0;
        balance += interest;
        TRow& row = rows[a];
        row = {};
        row.Interest = interest;
        row.PercentTaxable = FShape.Taxable[i];
        entries[a] = {};
        const Raw paid = std::min(FShape.Scheduled[static_cast<size_t>(m * acts + a)],
                                  FShape.Pays[i] ? balance : INT64_MAX);
        if (paid > 0) Book(entries[a], row, FYearFlows[i], 0, a, paid, need);
        row.Balance = entries[a].Balance = balance;
      }
      // The shortfall, from the paying accounts in order.
      for (int a = 0; a < acts && need > 0; ++a) {
        const size_t i = static_cast<size_t>(a);
        if (!FShape.Pays[i] || FBalance[i] <= 0) continue;
        const Raw gross = std::min(FTaxWise ? GrossUp(need, FShape.Taxable[i]) : need, FBalance[i]);
        Book(entries[a], rows[a], FYearFlows[i], 2, a, gross, need);
        rows[a].Balance = entries[a].Balance = FBalance[i];
      }
      if (need > 0) FSums.Shortfall += need;
      else FBalance[0] -= need;  // excess to the side fund
      // The year's end: the year, its average month, the totals.
      if (m == n - 1 || FShape.Year[static_cast<size_t>(m + 1)] != year) {
        const double reciprocal = 1.0 / (m - yearStart + 1);
        TFlowSet* out = &FYears[static_cast<size_t>(yearIndex * acts)];
        TFlowSet* avg = &FAverages[static_cast<size_t>(yearIndex * acts)];
        for (int a = 0; a < acts; ++a) {
          const size_t i = static_cast<size_t>(a);
          out[a] = FYearFlows[i];
          out[a].Balance = FBalance[i];
          for (int t = 0; t < kTypes; ++t) {
            const TFlow& f = FYearFlows[i].Flow[t];
            avg[a].Flow[t] = {Cents(f.PreTax * reciprocal), Cents(f.Taxable * reciprocal),
                              Cents(f.AfterTax * reciprocal), Cents(f.NonTaxable * reciprocal)};
            TFlow& total = FTotals[i].Flow[t];
            total.PreTax += f.PreTax;
            total.Taxable += f.Taxable;
            total.AfterTax += f.AfterTax;
            total.NonTaxable += f.NonTaxable;
          }
          avg[a].Balance = FBalance[i];
        }
        FYearSums[static_cast<size_t>(yearIndex)] = FSums;
        ++yearIndex;
      }
    }
    Raw check = 0;
    for (const TFlowSet& t : FTotals) check += t.Flow[0].AfterTax + t.Flow[2].AfterTax;
    return check;
  }

private:
  struct TFlowSet {
    Raw Balance = 0;
    TFlow Flow[kTypes] = {};
  };

  // The tax on aTaxable more taxable income, from the year to date.
  Raw Tax(Raw aTaxable, TTier* aTiers, int& aTierCount) {
    Raw tax = 0;
    aTierCount = 0;
    while (aTaxable > 0) {
      const size_t b = static_cast<size_t>(FBracket);
      const Raw room = FBrackets.Upper[b] - FYtdTaxable;
      const Raw part = std::min(aTaxable, room);
      const Raw partTax = Cents(static_cast<double>(part) * FBrackets.Rate[b]);
      if (aTierCount < kTiersPerEntry) aTiers[aTierCount++] = {FBrackets.Rate[b], part, partTax};
      tax += partTax;
      FYtdTaxable += part;
      aTaxable -= part;
      if (FYtdTaxable >= FBrackets.Upper[b] && FBracket < kBrackets - 1) ++FBracket;
    }
    return tax;
  }

  // The payment that nets aNeed after tax, bracket by bracket in closed form.
  Raw GrossUp(Raw aNeed, double aTaxable) const {
    if (aTaxable <= 0) return aNeed;
    Raw gross = 0;
    Raw ytd = FYtdTaxable;
    for (int b = FBracket; b < kBrackets && aNeed > 0; ++b) {
      const double keep = 1 - aTaxable * FBrackets.Rate[static_cast<size_t>(b)];
      const Raw roomGross = static_cast<Raw>(static_cast<double>(FBrackets.Upper[static_cast<size_t>(b)] - ytd) / aTaxable);
      const Raw wanted = Cents(static_cast<double>(aNeed) / keep + 50);
      if (wanted <= roomGross) return gross + wanted;
      gross += roomGross;
      aNeed -= static_cast<Raw>(static_cast<double>(roomGross) * keep);
      ytd = FBrackets.Upper[static_cast<size_t>(b)];
    }
    return gross;
  }

  void Book(TEntry& aEntry, TRow& aRow, TFlowSet& aYear, int aType, int aAct, Raw aAmount, Raw& aNeed) {
    const double share = FShape.Taxable[static_cast<size_t>(aAct)];
    const Raw taxable = share <= 0 ? 0 : share >= 1 ? aAmount : Cents(static_cast<double>(aAmount) * share);
    const Raw tax = FTaxWise ? Tax(taxable, aEntry.Tiers, aEntry.TierCount) : 0;
    const Raw afterTax = aAmount - tax;
    const Raw used = std::min(afterTax, std::max<Raw>(aNeed, 0));
    aNeed -= afterTax;
    if (FShape.Pays[static_cast<size_t>(aAct)]) FBalance[static_cast<size_t>(aAct)] -= aAmount;
    TFlow& flow = aEntry.Flow[aType];
    flow.PreTax += aAmount;
    flow.Taxable += taxable;
    flow.AfterTax += used;
    flow.NonTaxable += aAmount - taxable;
    aRow.Dist[aType] += aAmount;
    TFlow& year = aYear.Flow[aType];
    year.PreTax += aAmount;
    year.Taxable += taxable;
    year.AfterTax += used;
    year.NonTaxable += aAmount - taxable;
    FSums.Taxes += tax;
  }

  const TShape& FShape;
  const bool FTaxWise;
  std::vector<TEntry> FEntries;
  std::vector<TRow> FRows;
  std::vector<Raw> FBalance;
  std::vector<TFlowSet> FYearFlows;
  std::vector<TFlowSet> FYears;
  std::vector<TFlowSet> FAverages;
  std::vector<TPeriodSums> FYearSums;
  std::vector<TFlowSet> FTotals;
  TPeriodSums FSums{};
  TBrackets FBrackets{};
  Raw FYtdTaxable = 0;
  int FBracket = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const bool taxWise = argc > 1 && std::strncmp(argv[1], "taxwise", 7) == 0;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 1;
  kivu::bench::TProjectionCouple couple(95);
  if (taxWise) couple.UseTaxWise();
  couple.Values().RetireSavingsNeeded();
  const TShape shape = TakeShape(couple.Values());
  TDenseRun run(shape, taxWise);
  Raw sum = run.Run();
  for (int i = 0; i < runs; ++i) sum += run.Run();
  std::printf("%d dense runs of %d months by %d accounts, checksum %lld\n", runs, shape.Months, shape.Accounts,
              static_cast<long long>(sum));
  return 0;
}
