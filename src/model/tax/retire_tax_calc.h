#pragma once
// The retirement tax calculator of one projection year. Its owner fills the
// tier list with a configured copy of that year's table (federal brackets
// with the deduction as a 0 % tier, inflated to the year, plus the state
// table); the calculator answers the withdrawal logic's questions on it.
#include "model/tax/tax_bracket_tiers.h"
#include "model/tax/tax_table_models.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TPaymentTiers;

class TRetireTaxCalc : public TBaseRetireTaxTableModel {
public:
  TRetireTaxCalc() = default;

  // Percent; kept as the factor 1 + rate / 100.
  double InflationRate() const { return (FInflation - 1) * 100; }
  void SetInflationRate(double aValue) { FInflation = 1 + aValue / 100; }

  // After-tax income of a taxable income; fills aTiers when given.
  Currency GetAfterTaxIncome(Currency aTaxableIncome, TTaxBracketTiers* aTiers = nullptr) const;
  // Total taxable income (salary included) whose after-tax value is the
  // salary's after-tax value plus the need.
  Currency GetPreTaxIncomeNeeded(Currency aAfterTaxIncomeNeeded, Currency aTaxableSalary) const;
  // Pre-tax income needed to net aAfterTaxIncome on top of
  // aYTDTaxableIncome, bracket by bracket. Raises EListError on an empty or
  // unconfigured tier list.
  Currency GetMarginalIncomeTaxTiers(Currency aAfterTaxIncome, Currency aYTDTaxableIncome,
                                     TTaxBracketTiers& aTiers) const;
  // After-tax income of aTaxableIncome (a total that includes the
  // year-to-date part) less that of aYTDTaxableIncome; aTiers gets the
  // difference of the two breakdowns.
  Currency CalcIncrementalAfterTaxIncome(Currency aTaxableIncome, Currency aYTDTaxableIncome,
                                         TTaxBracketTiers& aTiers) const;
  // The same, both breakdowns worked out in the caller's blocks (emptied
  // first): a caller asking it again and again keeps their room, where two
  // blocks made for each question cost two allocations.
  Currency CalcIncrementalAfterTaxIncome(Currency aTaxableIncome, Currency aYTDTaxableIncome,
                                         TTaxBracketTiers& aTiers, TPaymentTiers& aTotal,
                                         TPaymentTiers& aYTD) const;
  // Taxable room left below the top of the highest tier taxed at most at
  // aBracket.
  Currency GetIncomeUnderBracket(Currency aYTDTaxableIncome, double aBracket) const;
  // The bounds of the tier of aRate (within 0.00009), or zeros. Asked for
  // every taxed slice of a payment at a rate other than the last: a plain
  // walk, no index checks, inline in the booking.
  void GetBracketIncomeByRate(double aRate, Currency& aLow, Currency& aHigh) const {
    for (const TTaxTableTier* t : TaxTableTiers()) {
      const TTaxTableTier& tier = *t;
      const double d = tier.Percent() - aRate;
      if (d <= 0.00009 && d >= -0.00009) {
        aLow = tier.Low();
        aHigh = tier.High();
        return;
      }
    }
    aLow = Currency();
    aHigh = Currency();
  }
  // Raises EKIVUException when no tier holds the income.
  double GetBracketByTaxableIncome(Currency aTaxableIncome) const;
  void GetMarginalTaxBracket(Currency aTaxableIncome, double& aBracket, Currency& aLow, Currency& aHigh) const;
  // Rate (a fraction, 0.22) of the tier in which the next cent falls, and
  // the room left in it.
  Currency GetEffecitveMarginalTaxBracket(Currency aYTDIncome, Currency& aTaxableIncomeInBacket) const;

private:
  double FInflation = 1;
};

}  // namespace kivu
