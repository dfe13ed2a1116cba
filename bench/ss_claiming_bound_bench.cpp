// The bound of the claiming sweep (BM_SSSweep): the same lifetime incomes,
// first payments and highest-income choice for the claiming couple, worked
// out as a factored loop. Per person, a table by claiming month: the own
// filing's amount, the months it pays and their total (for the survivor,
// the total of the months before the survivor benefit too). Then a loop over
// the pairs of claiming months that adds the two persons' rows and walks
// only the coupled months: the survivor benefit's months, whose amount is the
// other person's filing. Nothing of a scenario is made: no objects, actions,
// notes or descriptions. Before timing, every pair is checked against the
// sweep's scenario of the same claiming months (an error if any differs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "model/social_security/ss_benefit_formula.h"
#include "model/social_security/ss_calcs.h"
#include "model/social_security/ss_month_payment.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"
#include "ss_working_couple.h"

namespace {

using namespace kivu;

// One claiming month of one person.
struct TClaimRow {
  TDateTime Date = 0;
  double Amount = 0;
  TDateTime FirstPayment = 0;
  double Total = 0;           // every month the filing pays
  double BeforeSurvivor = 0;  // the months before the survivor benefit's month
};

// The first days of the months from aFrom's month through aTo's month.
int MonthsThrough(TDateTime aFrom, TDateTime aTo) {
  int y1, m1, d1, y2, m2, d2;
  DecodeDate(aFrom, y1, m1, d1);
  DecodeDate(aTo, y2, m2, d2);
  return (y2 - y1) * 12 + m2 - m1 + 1;
}

// The sole-benefit payment of aAmount in each year from aCurrYear on.
class TPayments {
public:
  TPayments(TSSGrowthTable& aTable, double aCOLA, int aCurrYear) : FTable(aTable), FCOLA(aCOLA), FCurrYear(aCurrYear) {}
  // The months [aFrom's month, aTo's month] of aAmount, summed year by year.
  double Sum(double aAmount, int aFromYear, int aFromMonth, int aToYear, int aToMonth) {
    if (aToYear < aFromYear || (aToYear == aFromYear && aToMonth < aFromMonth)) return 0;
    std::vector<TSSGrowthTable::TYear>& table = FTable.Table(aAmount);
    double total = 0;
    for (int year = aFromYear; year <= aToYear; ++year) {
      const int first = year == aFromYear ? aFromMonth : 1, last = year == aToYear ? aToMonth : 12;
      total += TSSGrowthTable::Year(table, aAmount, std::max(0, year - FCurrYear), FCOLA).SolePayment * (last - first + 1);
    }
    return total;
  }
  // The payment of aAmount in aYear.
  double In(std::vector<TSSGrowthTable::TYear>& aTable, double aAmount, int aYear) {
    return TSSGrowthTable::Year(aTable, aAmount, std::max(0, aYear - FCurrYear), FCOLA).SolePayment;
  }
  TSSGrowthTable& Table() { return FTable; }

private:
  TSSGrowthTable& FTable;
  double FCOLA;
  int FCurrYear;
};

struct TPair {
  int Client, Spouse;
  double Lifetime;
  TDateTime Start;
};

struct TBound {
  std::vector<TClaimRow> Rows[2];
  std::vector<TPair> Pairs;
  int Highest = -1;
};

// The claim dates of a person as generation steps them, the full retirement month after them.
std::vector<TDateTime> ClaimDates(const TSocialSecurityCalcs& aCalcs, const TSSPerson& aPerson) {
  std::vector<TDateTime> dates;
  const TDateTime last = aCalcs.LastClaimDate(aPerson, aPerson.FAge70Date);
  for (TDateTime d = aCalcs.FirstClaimDate(aPerson, aPerson.FEarliestStartDate); d <= last;
       d = aCalcs.NextClaimDate(d, last))
    dates.push_back(d);
  return dates;
}

void Sweep(TSocialSecurityData& aData, const TSocialSecurityCalcs& aCalcs, TBound& aBound) {
  TSSPerson* persons[2] = {&aData.Client(), &aData.Spouse()};
  const int currYear = aCalcs.CurrentYear();
  thread_local TSSGrowthTable growth;
  growth.Begin(aData.EffectiveCOLA());
  TPayments pay(growth, aData.EffectiveCOLA(), currYear);
  // The survivor is the one who lives longer (the spouse for the benchmark couple).
  const TSSPerson& deceased = *persons[0];
  const TSSPerson& survivor = *persons[1];
  const TDateTime survivorDate = FirstDayOfNextMonth(deceased.FLifeExpectDate);
  int sy, sm, sd, ey, em, ed;
  DecodeDate(survivorDate, sy, sm, sd);
  DecodeDate(survivor.FLifeExpectDate, ey, em, ed);
  // The person tables, by claiming month.
  for (int p = 0; p < 2; ++p) {
    TSSPerson& who = *persons[p];
    std::vector<TClaimRow>& rows = aBound.Rows[p];
    rows.clear();
    std::vector<TDateTime> dates = ClaimDates(aCalcs, who);
    dates.push_back(who.FFRAFirstDayOfMonth);
    for (TDateTime date : dates) {
      TClaimRow row;
      row.Date = date;
      int adj = 0;
      row.Amount = who.CalcMonthlyBenefitAtDate(who.FPIA, date, adj).ToDouble();
      int y, m, d;
      DecodeDate(date, y, m, d);
      int ly, lm, ld;
      DecodeDate(who.FLifeExpectDate, ly, lm, ld);
      row.FirstPayment = SSPaymentDate(who.FSSDayOfMonth, date);
      row.Total = pay.Sum(row.Amount, y, m, ly, lm);
      // The survivor's own months up to the survivor benefit's month.
      if (p == 1) row.BeforeSurvivor = pay.Sum(row.Amount, y, m, sm == 1 ? sy - 1 : sy, sm == 1 ? 12 : sm - 1);
      rows.push_back(row);
    }
  }
  // The survivor benefit's floor.
  const double minimum = SSFloorToDime(Currency(deceased.FPIA.ToDouble() * 0.825)).ToDouble();
  // The pairs, in the order generation makes them, the full retirement months last.
  aBound.Pairs.clear();
  double best = 0;
  aBound.Highest = -1;
  const std::vector<TClaimRow>& clients = aBound.Rows[0];
  const std::vector<TClaimRow>& spouses = aBound.Rows[1];
  const int clientDates = static_cast<int>(clients.size()) - 1, spouseDates = static_cast<int>(spouses.size()) - 1;
  auto pair = [&](int c, int s) {
    const TClaimRow &a = clients[static_cast<std::size_t>(c)], &b = spouses[static_cast<std::size_t>(s)];
    double lifetime = a.Total;
    // The coupled months: the survivor benefit of the client's filing, when above the spouse's own.
    if (b.Amount < a.Amount) {
      const double benefit = Currency(a.Amount) < Currency(minimum) ? minimum : a.Amount;
      std::vector<TSSGrowthTable::TYear>& table = pay.Table().Table(benefit);
      double tail = b.BeforeSurvivor;
      for (int year = sy, month = sm; year < ey || (year == ey && month <= em);) {
        tail += pay.In(table, benefit, year);
        if (++month > 12) {
          month = 1;
          ++year;
        }
      }
      lifetime += tail;
    } else {
      lifetime += b.Total;
    }
    aBound.Pairs.push_back({c, s, lifetime, std::min(a.FirstPayment, b.FirstPayment)});
    if (aBound.Highest < 0 || lifetime > best) {
      best = lifetime;
      aBound.Highest = static_cast<int>(aBound.Pairs.size()) - 1;
    }
  };
  for (int c = 0; c < clientDates; ++c)
    for (int s = 0; s < spouseDates; ++s) pair(c, s);
  // The full retirement months, unless a pair of the loop had them.
  const TDateTime clientFRA = clients.back().Date, spouseFRA = spouses.back().Date;
  bool had = false;
  for (int c = 0; c < clientDates && !had; ++c)
    for (int s = 0; s < spouseDates && !had; ++s)
      had = clients[static_cast<std::size_t>(c)].Date == clientFRA && spouses[static_cast<std::size_t>(s)].Date == spouseFRA;
  if (!had) pair(clientDates, spouseDates);
}

// Every pair against the sweep's scenario of the same claiming months: an
// empty text when all agree.
std::string CheckAgainstSweep(TSocialSecurityData& aData, const TBound& aBound) {
  TSocialSecurityCalcs calcs(&aData);
  calcs.Calculate();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  std::map<std::pair<TDateTime, TDateTime>, const TSSScenario*> byDates;
  for (const TSSScenario* s : list) byDates[{s->OrigClientDate1(), s->OrigSpouseDate1()}] = s;
  if (static_cast<int>(aBound.Pairs.size()) != list.Count()) return "the bound has another count of scenarios";
  for (const TPair& p : aBound.Pairs) {
    const auto found = byDates.find({aBound.Rows[0][static_cast<std::size_t>(p.Client)].Date,
                                     aBound.Rows[1][static_cast<std::size_t>(p.Spouse)].Date});
    if (found == byDates.end()) return "a pair of the bound is not a scenario of the sweep";
    if (found->second->LifetimeIncome() != p.Lifetime) return "a lifetime income differs";
    if (found->second->IncomeStartDate() != p.Start) return "a first payment differs";
  }
  const TPair& highest = aBound.Pairs[static_cast<std::size_t>(aBound.Highest)];
  if (list.HighestIncome()->LifetimeIncome() != highest.Lifetime) return "the highest income differs";
  return {};
}

void BM_SSSweepBound(benchmark::State& aState) {
  bench::TClaimingCouple couple(bench::SweepFrequency(aState.range(0)));
  TSocialSecurityCalcs calcs(&couple.Data);
  TBound bound;
  Sweep(couple.Data, calcs, bound);
  if (const std::string fault = CheckAgainstSweep(couple.Data, bound); !fault.empty()) {
    aState.SkipWithError(fault.c_str());
    return;
  }
  for (auto _ : aState) {
    Sweep(couple.Data, calcs, bound);
    benchmark::DoNotOptimize(bound.Highest);
  }
  aState.counters["scenarios"] = static_cast<double>(bound.Pairs.size());
}
BENCHMARK(BM_SSSweepBound)->Arg(1)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
