#include "gap_core/results/retire_tax_method_values.h"

#include <cmath>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Rounded(Currency aValue) { return Currency(std::round(aValue.ToDouble())); }

}  // namespace

void TRetireTaxMethodValues::SetTotals(Currency aGross, Currency aTaxes, Currency aNet) {
  FGrossIncome = aGross;
  FTaxesPaid = aTaxes;
  FNetIncome = aNet;
  FPercentTaxed = aGross > Currency() ? aTaxes / aGross * 100 : 0;
}

void TRetireTaxMethodValues::Take(TRetireCalcs& aCalcs) {
  TRetireSavingValues& values = aCalcs.RetireValues();
  TRetireValuesTimePeriod& totals = values.GetTotals();
  TAnnualTaxationItems& years = values.TaxWiseIncome().TaxationItems();
  SetTotals(Rounded(totals.GrossIncome()), Rounded(totals.TaxesPaid()), years.GetTotalNetIncome());
  FAfterTaxShortfall = years.ShortfallBrackets().AfterTaxShortfall();
  TRetireValuesMonthlyMonies& months = values.MonthlyValues();
  const int first = months.FirstShortfallIdx();
  TDateTime date = 0;
  if (first >= 0) {
    date = months[first]->Date();
    FFirstShortfallDate = DateToStr(date);
  } else {
    if (months.Count() > 0) date = months[months.Count() - 1]->Date();
    FFirstShortfallDate = "N/A";
  }
  FIncomeYears = date > 0 ? GetYearsDescription(CalculateYears(aCalcs.RetireStartDate(), date), true, false, true)
                          : std::string();
  FPercentFunded = values.Averages().PercentFunded();
  FLifeExpectBalancePreTax = Rounded(values.GetLifeExpectBalancePreTax());
  FLifeExpectBalanceAfterTax = Rounded(values.GetLifeExpectBalanceAfterTax());
  FLifeExpectBalanceCapitalGains = Rounded(values.GetLifeExpectBalanceCapitalGains());
  FIncomeTaxTiers.Assign(years.TaxTiers());
  FShortfallBrackets.Assign(years.ShortfallBrackets());
}

TRetireTaxDataSource::TRetireTaxDataSource() {
  FIncomeTaxTiers.SetDuplicates(dupIgnore);
  FShortfallBrackets.SetDuplicates(dupIgnore);
}

void TRetireTaxDataSource::Clear() {
  FIncomeTaxTiers.Clear();
  FShortfallBrackets.Clear();
  FTraditional.Clear();
  FProposed.Clear();
}

void TRetireTaxDataSource::UpdateTierList() {
  FIncomeTaxTiers.Clear();
  FShortfallBrackets.Clear();
  for (const TRetireTaxMethodValues* method : {&FTraditional, &FProposed}) {
    for (const TTaxBracketTier* tier : method->IncomeTaxTiers()) FIncomeTaxTiers.Add(tier->TaxRate());
    for (const TShortfallBracket* bracket : method->ShortfallBrackets()) FShortfallBrackets.Add(bracket->Bracket());
  }
}

int TRetireTaxDataSource::ItemCount() const {
  return kFixedItems + 3 * FIncomeTaxTiers.Count() + FShortfallBrackets.Count() + 1;
}

Variant TRetireTaxDataSource::GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const {
  if (aRecord < 0 || aRecord > 1) return {};
  const TRetireTaxMethodValues& m = Method(aRecord);
  const int item = static_cast<int>(aItem);
  switch (item) {
    case 0: return m.TaxMethodName();
    case 1: return m.IncomeYears();
    case 2: return m.FirstShortfallDate();
    case 3: return m.PercentFunded();
    case 4: return m.GrossIncome().ToDouble();
    case 5: return m.TaxesPaid().ToDouble();
    case 6: return m.NetIncome().ToDouble();
    case 7: return m.PercentTaxed();
    case 8: return m.AfterTaxShortfall().ToDouble();
    case 9: return m.LifeExpectBalancePreTax().ToDouble();
    case 10: return m.LifeExpectBalanceAfterTax().ToDouble();
    case 11: return m.LifeExpectBalanceCapitalGains().ToDouble();
    default: break;
  }
  const int n = FIncomeTaxTiers.Count();
  const int s = FShortfallBrackets.Count();
  int k = item - kFixedItems;
  if (k < 0) return {};
  if (k < n) return m.IncomeTaxTiers().IncomeByIncomeTaxRate(FIncomeTaxTiers[k]).ToDouble();
  k -= n;
  if (k < n) return m.IncomeTaxTiers().TaxesPaidByIncomeTaxBracket(FIncomeTaxTiers[k]);
  k -= n;
  if (k < s) {
    const TShortfallBracket* b = m.ShortfallBrackets().FindBracket(FShortfallBrackets[k]);
    return b ? b->PreTaxShortfall().ToDouble() : 0.0;
  }
  k -= s;
  if (k == 0) return m.ShortfallBrackets().TotalPreTaxShortfall().ToDouble();
  --k;
  if (k < n) return m.IncomeTaxTiers().IncomeByWithdrawalRate(FIncomeTaxTiers[k]).ToDouble();
  return {};
}

void CompareDistributionMethods(TRetireActDistMgr& aDistMgr, TRetireTaxDataSource& aData,
                                const std::function<void(TRetireTaxMethodValues&)>& aRun) {
  aData.Clear();
  const bool allowTaxFunds = aDistMgr.AllowAccessToRestricedTaxFunds();
  {
    struct Restore {
      TRetireActDistMgr& Mgr;
      bool Allow;
      ~Restore() {
        Mgr.SetAllowAccessToRestricedTaxFunds(Allow);
        Mgr.SetBracketSensative(true);
      }
    } restore{aDistMgr, allowTaxFunds};
    aDistMgr.SetAllowAccessToRestricedTaxFunds(true);
    aDistMgr.SetBracketSensative(false);
    aRun(aData.Traditional());
  }
  aRun(aData.Proposed());
  aData.UpdateTierList();
  aData.DataChanged();
}

}  // namespace kivu
