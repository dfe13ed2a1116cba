#pragma once
// Writes every figure of a projection's results as text: each period's
// need, shortfall and account entries (flows, balances, tiers, account
// taxes, tax rates, ignored income) and every account's month rows with
// their totals, so that two builds can be compared line by line after a
// speed change.
#include <cstdio>
#include <string>

#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/retire_act_tax.h"

namespace kivu::bench {

inline std::string Money(Currency aValue) {
  char text[40];
  std::snprintf(text, sizeof text, "%.4f", aValue.ToDouble());
  return text;
}

inline void DigestPeriod(std::FILE* aOut, const char* aKind, int aIndex, const TRetireValuesTimePeriod& aPeriod) {
  std::fprintf(aOut, "%s %d date %.1f need %s shortfall %s taxes %s ignored %s\n", aKind, aIndex, aPeriod.Date(),
               Money(aPeriod.TotalNeed()).c_str(), Money(aPeriod.Shortfall()).c_str(),
               Money(aPeriod.TaxesPaid()).c_str(), Money(aPeriod.IgnoredIncome()).c_str());
  const TRetireAccountIncomes& entries = aPeriod.Accounts();
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    std::fprintf(aOut, " act %s bal %s alt %s\n", e.Account() ? e.Account()->Name().c_str() : "-",
                 Money(e.Balance()).c_str(), Money(e.AltBalance()).c_str());
    for (int t = 0; t < kRequestTypeCount; ++t)
      if (auto flow = e.CashFlow(static_cast<TRetireAccountRequestType>(t)))
        std::fprintf(aOut, "  flow %d %s %s %s %s\n", t, Money(flow->PreTaxIncome()).c_str(),
                     Money(flow->TaxableIncome()).c_str(), Money(flow->TaxableAfterTaxIncome()).c_str(),
                     Money(flow->NonTaxableIncome()).c_str());
    for (const TTaxBracketTier* tier : e.TaxTiers())
      std::fprintf(aOut, "  tier %.6f %.6f %s %s\n", tier->IncomeTaxBracket(), tier->TaxRate(),
                   Money(tier->AfterTaxIncome()).c_str(), Money(tier->TaxesPaid()).c_str());
  }
  for (int i = 0; i < entries.TaxRates().Count(); ++i) std::fprintf(aOut, " rate %.6f\n", entries.TaxRates()[i]);
  for (const TRetireActTaxPaid* tax : aPeriod.ActTaxes())
    std::fprintf(aOut, " acttax %s %s %s %s %s %s %.6f\n", tax->Act() ? tax->Act()->Name().c_str() : "-",
                 Money(tax->PreTax()).c_str(), Money(tax->Taxable()).c_str(), Money(tax->TaxableAfterTax()).c_str(),
                 Money(tax->NonTaxable()).c_str(), Money(tax->TaxesPaid()).c_str(), tax->TaxBracket());
  for (int i = 0; i < aPeriod.IgnoredIncomes().Count(); ++i) {
    const TActIgnoredIncome& item = aPeriod.IgnoredIncomes().Items(i);
    std::fprintf(aOut, " ignored %s %s\n", item.Act() ? item.Act()->Name().c_str() : "-",
                 Money(item.IgnoredIncome()).c_str());
  }
  for (const TTaxBracketTier* tier : aPeriod.ShortfallBrackets())
    std::fprintf(aOut, " shortfalltier %.6f %.6f %s %s\n", tier->IncomeTaxBracket(), tier->TaxRate(),
                 Money(tier->AfterTaxIncome()).c_str(), Money(tier->TaxesPaid()).c_str());
}

inline void DigestProjection(std::FILE* aOut, TRetireSavingValues& aValues) {
  std::fprintf(aOut, "needed %s\n", Money(aValues.RetireSavingsNeeded()).c_str());
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  for (int i = 0; i < months.Count(); ++i) DigestPeriod(aOut, "month", i, *months[i]);
  TRetireValuesTimePeriods& years = aValues.AnnualValues();
  for (int i = 0; i < years.Count(); ++i) DigestPeriod(aOut, "year", i, *years.Items(i));
  TRetireValuesTimePeriods& avgs = aValues.MonthlyAvgs();
  for (int i = 0; i < avgs.Count(); ++i) DigestPeriod(aOut, "avg", i, *avgs.Items(i));
  DigestPeriod(aOut, "totals", 0, aValues.GetTotals());
  DigestPeriod(aOut, "averages", 0, aValues.Averages());
  for (TRetireAccount* act : aValues.Accounts()) {
    TActRetireMonths& rows = act->MonthlyValues();
    std::fprintf(aOut, "rows %s %d first dist %.1f end %.1f total %s balances %.1f-%.1f initial %s has %d %d\n",
                 act->Name().c_str(), rows.Count(), rows.FirstDistDate(), rows.DistEndDate(),
                 Money(rows.TotalDist()).c_str(), rows.BalanceStartDate(), rows.BalanceEndDate(),
                 Money(rows.InitialBalance()).c_str(), rows.HasBalance(), rows.HasDist());
    for (int i = 0; i < rows.Count(); ++i) {
      const TActRetireMonth& row = *rows.Items(i);
      std::fprintf(aOut, " %.1f %s %s %s %s %.6f", row.Date(), Money(row.Balance()).c_str(),
                   Money(row.IncomeBase()).c_str(), Money(row.Interest()).c_str(), Money(row.Fee()).c_str(),
                   row.PercentTaxable());
      for (int t = 0; t < kRequestTypeCount; ++t)
        std::fprintf(aOut, " %s", Money(row.Dist(static_cast<TRetireAccountRequestType>(t))).c_str());
      std::fprintf(aOut, "\n");
    }
  }
}

}  // namespace kivu::bench
