#pragma once
// The comparison of the two distribution methods of a tax-wise projection:
// the results of one method (traditional: withdrawals not led by the tax
// brackets; proposed: the tax-wise, bracket-led order), the grid's data of
// both, and the run that takes both and leaves the distribution manager as
// the projection needs it afterwards.
#include <functional>
#include <string>

#include "model/tax/shortfall_brackets.h"
#include "model/tax/tax_bracket_tiers.h"
#include "platform/griddata/grid_data_source.h"
#include "shared/double_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireActDistMgr;
class TRetireCalcs;

class TRetireTaxMethodValues {
public:
  explicit TRetireTaxMethodValues(std::string aName) : FTaxMethodName(std::move(aName)) {}

  const std::string& IncomeYears() const { return FIncomeYears; }
  Currency TaxesPaid() const { return FTaxesPaid; }
  Currency NetIncome() const { return FNetIncome; }
  Currency AfterTaxShortfall() const { return FAfterTaxShortfall; }
  const std::string& TaxMethodName() const { return FTaxMethodName; }
  const std::string& FirstShortfallDate() const { return FFirstShortfallDate; }
  Currency GrossIncome() const { return FGrossIncome; }
  TTaxBracketTiers& IncomeTaxTiers() { return FIncomeTaxTiers; }
  const TTaxBracketTiers& IncomeTaxTiers() const { return FIncomeTaxTiers; }
  TShortfallBrackets& ShortfallBrackets() { return FShortfallBrackets; }
  const TShortfallBrackets& ShortfallBrackets() const { return FShortfallBrackets; }
  double PercentFunded() const { return FPercentFunded; }
  Currency LifeExpectBalanceCapitalGains() const { return FLifeExpectBalanceCapitalGains; }
  Currency LifeExpectBalanceAfterTax() const { return FLifeExpectBalanceAfterTax; }
  Currency LifeExpectBalancePreTax() const { return FLifeExpectBalancePreTax; }
  double PercentTaxed() const { return FPercentTaxed; }

  // Empties the tier copy only.
  void Clear() { FIncomeTaxTiers.Clear(); }
  // The results of the projection as it now stands.
  void Take(TRetireCalcs& aCalcs);

  // For a small hand-made comparison.
  void SetTotals(Currency aGross, Currency aTaxes, Currency aNet);
  void SetIncomeYears(std::string aValue) { FIncomeYears = std::move(aValue); }

private:
  std::string FIncomeYears;
  Currency FTaxesPaid;
  Currency FNetIncome;
  Currency FAfterTaxShortfall;
  std::string FTaxMethodName;
  std::string FFirstShortfallDate;
  Currency FGrossIncome;
  TTaxBracketTiers FIncomeTaxTiers;
  TShortfallBrackets FShortfallBrackets;
  double FPercentFunded = 0;
  Currency FLifeExpectBalanceCapitalGains;
  Currency FLifeExpectBalanceAfterTax;
  Currency FLifeExpectBalancePreTax;
  double FPercentTaxed = 0;
};

// The grid's data: record 0 the traditional method, record 1 the proposed
// one. Items 0 to 11 are the fixed rows; after them come the rows of every
// rate and shortfall bracket of either method (see ItemOf...).
class TRetireTaxDataSource : public griddata::GridDataSource {
public:
  static constexpr int kFixedItems = 12;

  TRetireTaxDataSource();
  int RecordCount() const override { return 2; }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;

  TRetireTaxMethodValues& Traditional() { return FTraditional; }
  TRetireTaxMethodValues& Proposed() { return FProposed; }
  const TDoubleList& TaxTiers() const { return FIncomeTaxTiers; }
  const TDoubleList& ShortfallBrackets() const { return FShortfallBrackets; }
  // Empties both lists and both methods' tier copies.
  void Clear();
  // The rates and brackets of both methods, ascending, each once.
  void UpdateTierList();
  // The number of items: the fixed ones and the run-time rows.
  int ItemCount() const;

private:
  const TRetireTaxMethodValues& Method(griddata::RecordHandle aRecord) const {
    return aRecord == 0 ? FTraditional : FProposed;
  }

  TRetireTaxMethodValues FTraditional{"Traditional"};
  TRetireTaxMethodValues FProposed{"Proposed"};
  TDoubleList FIncomeTaxTiers{true};
  TDoubleList FShortfallBrackets{true};
};

// Takes the traditional results (restricted tax funds open, brackets not
// followed) and then the proposed ones; aRun recalculates the projection and
// takes its results into the method. Whatever happens, the manager keeps its
// restricted-funds choice and follows the brackets again afterwards.
void CompareDistributionMethods(TRetireActDistMgr& aDistMgr, TRetireTaxDataSource& aData,
                                const std::function<void(TRetireTaxMethodValues&)>& aRun);

}  // namespace kivu
