#pragma once
// The accounts behind the five-slider tools: a savings account, the default
// rates of the calculation settings, and a person's retirement plan (its
// pre-tax row, or the Roth row of a DC plan or of a federal plan's TSP).
#include <string>

#include "gap_core/scenarios/quick_change_rules.h"

namespace kivu {

class TDBAccount;
class TDCAccount;
class TFederalAccount;
class TRetireCalcs;
class TRetireCalcSettings;
class TRetirePerson;
class TRetirePersonBase;
class TSavingsAct;

// The contribution limit of a person's account takes the catch-up from the
// year the person is 50 at 31 December, and the larger catch-up of ages 60
// to 63 in those years.
bool QuickCatchUpAge(TRetirePersonBase& aPerson);
bool QuickAge60Increase(TRetirePersonBase& aPerson);

class TSavingsQuickValues : public ICashActQuickValues {
public:
  TSavingsQuickValues(TSavingsAct& aAct, TRetireCalcSettings& aSettings) : FAct(aAct), FSettings(aSettings) {}
  int DataIndex() override;
  TGapQuickChangeData QuickChangeDataFor(TGQSavingsActDataType aType) override;
  bool ContribVisible() override;
  int ContribMethod() override;
  double MaxAnnualContrib() override;
  int ContribPerYear() override;
  TRetirePayoutMethod PayoutMethod() override;
  double GetContribPercent() override;
  void SetContribPercent(double aValue) override;
  double GetContribDollar() override;
  void SetContribDollar(double aValue) override;
  bool AccumRORVisible() override;
  double GetAccumROR() override;
  void SetAccumROR(double aValue) override;
  bool AnnuityRateVisible() override;
  double GetAnnuityRate() override;
  void SetAnnuityRate(double aValue) override;
  bool PayoutRORVisible() override;
  double GetPayoutROR() override;
  void SetPayoutROR(double aValue) override;
  bool PayoutPercentVisible() override;
  double GetPayoutPercent() override;
  void SetPayoutPercent(double aValue) override;
  double AnnualIncome() override;

private:
  TSavingsAct& FAct;
  TRetireCalcSettings& FSettings;
};

// The settings' default accumulation and payout values; a change
// invalidates the projection, whose accounts read them.
class TDefaultRatesQuickValues : public ICashActQuickValues {
public:
  explicit TDefaultRatesQuickValues(TRetireCalcs& aCalcs) : FCalcs(aCalcs) {}
  TGapQuickChangeData QuickChangeDataFor(TGQSavingsActDataType aType) override;
  bool ContribVisible() override { return false; }
  int ContribMethod() override { return kContribPercent; }
  double MaxAnnualContrib() override { return 0; }
  int ContribPerYear() override { return 0; }
  TRetirePayoutMethod PayoutMethod() override;
  double GetContribPercent() override { return 0; }
  void SetContribPercent(double) override {}
  double GetContribDollar() override { return 0; }
  void SetContribDollar(double) override {}
  bool AccumRORVisible() override;
  double GetAccumROR() override;
  void SetAccumROR(double aValue) override;
  bool AnnuityRateVisible() override;
  double GetAnnuityRate() override;
  void SetAnnuityRate(double aValue) override;
  bool PayoutRORVisible() override;
  double GetPayoutROR() override;
  void SetPayoutROR(double aValue) override;
  bool PayoutPercentVisible() override;
  double GetPayoutPercent() override;
  void SetPayoutPercent(double aValue) override;
  double AnnualIncome() override { return 0; }

private:
  TRetireCalcSettings& Settings();
  TRetireCalcs& FCalcs;
};

// A person's retirement plan, pre-tax row or Roth row. A DB plan that is
// not federal offers only the annuity rate of its cash account.
class TPlanQuickValues : public ICashActQuickValues {
public:
  TPlanQuickValues(TRetirePerson& aPerson, TRetireCalcSettings& aSettings, bool aRothRow);
  // The Roth row exists: an active Roth account of the DC plan or the TSP.
  bool HasRothAct() const { return FHasRothAct; }
  bool IsFedAct() const { return FFedAct != nullptr; }
  TDBAccount* DBAct() const { return FDBAct; }

  TGapQuickChangeData QuickChangeDataFor(TGQSavingsActDataType aType) override;
  bool ContribVisible() override;
  int ContribMethod() override;
  double MaxAnnualContrib() override;
  int ContribPerYear() override;
  TRetirePayoutMethod PayoutMethod() override;
  double GetContribPercent() override;
  void SetContribPercent(double aValue) override;
  double GetContribDollar() override;
  void SetContribDollar(double aValue) override;
  bool AccumRORVisible() override;
  double GetAccumROR() override;
  void SetAccumROR(double aValue) override;
  bool AnnuityRateVisible() override;
  double GetAnnuityRate() override { return GetPayoutROR(); }
  void SetAnnuityRate(double aValue) override { SetPayoutROR(aValue); }
  bool PayoutRORVisible() override;
  double GetPayoutROR() override;
  void SetPayoutROR(double aValue) override;
  bool PayoutPercentVisible() override;
  double GetPayoutPercent() override;
  void SetPayoutPercent(double aValue) override;
  double AnnualIncome() override;

private:
  bool DCOrFed() const { return FDCAct || FFedAct; }
  // The plan's own payout method (the pre-tax row's).
  TRetirePayoutMethod PlanPayoutMethod();
  TRetirePerson& FPerson;
  TRetireCalcSettings& FSettings;
  bool FRothRow;
  TDBAccount* FDBAct = nullptr;
  TFederalAccount* FFedAct = nullptr;
  TDCAccount* FDCAct = nullptr;
  bool FHasRothAct = false;
};

// The error of a kind a tool does not map.
[[noreturn]] void RaiseUnresolvedQuickType(const std::string& aToolClass, int aOrdinal);

}  // namespace kivu
