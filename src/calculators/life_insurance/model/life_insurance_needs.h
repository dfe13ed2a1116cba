#pragma once
// How much life insurance a client needs if the client died today: final
// expenses, current debts, the present cost of the children's college and of
// the income the family would need, less the assets and insurance in place.
// Future amounts grow by their own yearly increase and are discounted by one
// after-tax rate of return, year by year, each year's amount rounded to cents.
// Every need is computed when read; nothing is cached.
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TLifeInsuranceNeedsCalculator;

class TBaseLifeInsNeed {
public:
  explicit TBaseLifeInsNeed(const TLifeInsuranceNeedsCalculator& aLINC) : FLINC(aLINC) {}
  virtual ~TBaseLifeInsNeed() = default;
  virtual Currency LifeInsNeeded() const = 0;

protected:
  const TLifeInsuranceNeedsCalculator& FLINC;
};

class TLifeInsFinalExpenses : public TBaseLifeInsNeed {
public:
  using TBaseLifeInsNeed::TBaseLifeInsNeed;
  Currency LifeInsNeeded() const override { return FinalExpenses + EstateTaxes + FuneralCosts; }
  Currency FinalExpenses, EstateTaxes, FuneralCosts;
};

class TLifeInsCurrentDebts : public TBaseLifeInsNeed {
public:
  using TBaseLifeInsNeed::TBaseLifeInsNeed;
  Currency LifeInsNeeded() const override { return MortgageBalance + CreditCardBalance + OtherDebets; }
  Currency MortgageBalance, CreditCardBalance, OtherDebets;
};

// Negative: what is in place reduces the need.
class TLifeInsCurrentAssets : public TBaseLifeInsNeed {
public:
  using TBaseLifeInsNeed::TBaseLifeInsNeed;
  Currency LifeInsNeeded() const override { return -(LiquidAssets + CurrentLifeIns); }
  Currency LiquidAssets, CurrentLifeIns;
};

class TLifeInsIncomeNeeded : public TBaseLifeInsNeed {
public:
  using TBaseLifeInsNeed::TBaseLifeInsNeed;
  // The first year's need undiscounted, each later year the one before times
  // (1 + increase) / (1 + return), rounded to cents.
  Currency LifeInsNeeded() const override;
  // The amount of each year, first year first.
  std::vector<Currency> YearlyAmounts() const;
  int YearsNeeded = 0;
  Currency AnnualAfterTaxIncomeNeed;
  double AnnualIncrease = 0;  // percent
};

// One child's college.
class TLifeInsCollegeEducation {
public:
  explicit TLifeInsCollegeEducation(const TLifeInsuranceNeedsCalculator& aLINC) : FLINC(aLINC) {}
  // Entry age less the child's age in whole years today; negative once the
  // child has started college.
  int YearsUntilStart() const;
  Currency LifeInsNeeded() const;

  Currency CurrentCollegeCost;  // a year of college at today's cost
  std::string Name;
  int CollegeAge = 18;
  int CollegeYears = 4;
  TDateTime DOB = 0;

private:
  const TLifeInsuranceNeedsCalculator& FLINC;
};

class TLifeInsCollegeEducationList {
public:
  explicit TLifeInsCollegeEducationList(const TLifeInsuranceNeedsCalculator& aLINC) : FLINC(aLINC) {}
  TLifeInsCollegeEducation& Add();
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TLifeInsCollegeEducation& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }

private:
  const TLifeInsuranceNeedsCalculator& FLINC;
  std::vector<std::unique_ptr<TLifeInsCollegeEducation>> FItems;
};

class TLifeInsCollegeFunding : public TBaseLifeInsNeed {
public:
  explicit TLifeInsCollegeFunding(const TLifeInsuranceNeedsCalculator& aLINC)
      : TBaseLifeInsNeed(aLINC), Children(aLINC) {}
  Currency LifeInsNeeded() const override;
  TLifeInsCollegeEducationList Children;
  double AnnualIncInCollegeCost = 0;  // percent
};

class TLifeInsuranceNeedsCalculator {
public:
  TLifeInsuranceNeedsCalculator();
  TLifeInsuranceNeedsCalculator(const TLifeInsuranceNeedsCalculator&) = delete;
  TLifeInsuranceNeedsCalculator& operator=(const TLifeInsuranceNeedsCalculator&) = delete;

  double AfterTaxROR = 0;  // percent
  TLifeInsFinalExpenses& FinalExpenses() { return FFinalExpenses; }
  TLifeInsCollegeFunding& CollegeFunding() { return FCollegeFunding; }
  TLifeInsIncomeNeeded& IncomeNeeded() { return FIncomeNeeded; }
  TLifeInsCurrentDebts& CurrentDebts() { return FCurrentDebts; }
  TLifeInsCurrentAssets& CurrentAssets() { return FCurrentAssets; }
  const TLifeInsCollegeFunding& CollegeFunding() const { return FCollegeFunding; }

  Currency TotalLifeInsNeeded() const;

private:
  TLifeInsFinalExpenses FFinalExpenses;
  TLifeInsCollegeFunding FCollegeFunding;
  TLifeInsIncomeNeeded FIncomeNeeded;
  TLifeInsCurrentDebts FCurrentDebts;
  TLifeInsCurrentAssets FCurrentAssets;
};

}  // namespace kivu
