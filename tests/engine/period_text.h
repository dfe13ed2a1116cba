#pragma once
// Every figure and list order of a result period, as text: the roll-up
// tests set a period the run built against one a fresh roll-up makes.
#include <string>

#include "engine/retire_values_time_period.h"
#include "model/tax/retire_act_tax.h"
#include "shared/rtl/format.h"

namespace kivu::test {

inline std::string PeriodText(const TRetireValuesTimePeriod& aPeriod) {
  const auto name = [](const TRetireAccount* aAct) { return aAct ? aAct->Name() : std::string("-"); };
  std::string text = Format("date %.1f months %d need %m short %m taxes %m ignored %m\n",
                            {aPeriod.Date(), aPeriod.NumberOfMonths(), aPeriod.TotalNeed(), aPeriod.Shortfall(),
                             aPeriod.TaxesPaid(), aPeriod.IgnoredIncome()});
  const TRetireAccountIncomes& entries = aPeriod.Accounts();
  text += Format("near %d\n", {static_cast<int>(entries.NearRatesMerged())});
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    text += Format("act %s bal %m alt %m pre %m after %m\n",
                   {name(e.Account()), e.Balance(), e.AltBalance(), e.GetTotalIncomeByType(rittPreTax),
                    e.GetTotalIncomeByType(rittAfterTax)});
    // Each request type's flow, as the years add them up type by type.
    for (int t = 0; t < kRequestTypeCount; ++t)
      if (const auto flow = e.CashFlow(static_cast<TRetireAccountRequestType>(t)))
        text += Format(" flow %d %m %m %m %m\n", {t, flow->PreTaxIncome(), flow->TaxableIncome(),
                                                  flow->TaxableAfterTaxIncome(), flow->NonTaxableIncome()});
    for (const TTaxBracketTier* tier : e.TaxTiers())
      text += Format(" tier %.6f %.6f %m %m\n",
                     {tier->IncomeTaxBracket(), tier->TaxRate(), tier->AfterTaxIncome(), tier->TaxesPaid()});
  }
  // The list's own totals by type, kept apart from its entries'.
  for (int t = 0; t < kRequestTypeCount; ++t) {
    const TRetireAccountRequestTypeSet type{static_cast<TRetireAccountRequestType>(t)};
    text += Format("type %d %m %m\n", {t, entries.GetTotalIncome(type, {}, rittPreTax, {}),
                                        entries.GetTotalIncome(type, {}, rittAfterTax, {})});
  }
  for (int i = 0; i < entries.TaxRates().Count(); ++i) text += Format("rate %.6f\n", {entries.TaxRates()[i]});
  for (const TRetireActTaxPaid* tax : aPeriod.ActTaxes())
    text += Format("acttax %s %.6f %m %m %m\n", {name(tax->Act()), tax->TaxBracket(), tax->PreTax(),
                                                  tax->TaxableAfterTax(), tax->TaxesPaid()});
  for (int i = 0; i < aPeriod.IgnoredIncomes().Count(); ++i)
    text += Format("unused %s %m\n",
                   {name(aPeriod.IgnoredIncomes().Items(i).Act()), aPeriod.IgnoredIncomes().Items(i).IgnoredIncome()});
  return text;
}

}  // namespace kivu::test
