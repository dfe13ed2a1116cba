#pragma once
// The FERS annuity supplement: an income account of its own that pays a FERS
// member who retires before 62 the part of the age-62 Social Security benefit
// earned in federal service, from retirement through the month in which the
// member becomes 62.
#include <string>

#include "model/accounts/retire_account.h"

namespace kivu {

class TFederalAccount;

inline constexpr int kFedSupplementNotation = 1002;

class TFedSupplemental : public TRetireAccount {
public:
  // aFedAct owns the supplement and outlives it.
  TFedSupplemental(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TFederalAccount& aFedAct);
  std::string ClassName() const override { return "TFedSupplemental"; }
  void AssignTo(TPersistent& aDest) const override;

  // ---- Settings ----
  bool HasCOLA() const { return FHasCOLA; }
  void SetHasCOLA(bool aValue);
  // 0: the age-62 value comes from the owner's Social Security account;
  // 1: SSAge62Value as entered.
  int SSAge62Method() const { return FSSAge62Method; }
  void SetSSAge62Method(int aValue);
  Currency EnteredSSAge62Value() const { return FSSAge62Value; }
  void SetSSAge62Value(Currency aValue);

  // ---- Results ----
  Currency GetSuppValue();
  // The age-62 value used.
  Currency GetSSAge62Value();
  // Whole years of FERS civilian service, no military time, at most 40.
  double GetSuppYOS();
  double StartAge();
  double FirstYearFraction();
  double COLAFactor();
  int COLAYear() const { return FCOLAYear; }
  TDateTime EndDate();
  std::string GetDescription();
  std::string GetFootnote();
  // The text of the 1002 notation; empty while the supplement is active.
  std::string InactiveNote();

  // ---- Account interface ----
  bool Active() const override;
  bool ActHasAccum() const override { return false; }
  bool ActHasDist() const override { return Active(); }
  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool aWithOwner = false) const override;
  bool HasBalance() override { return false; }
  bool HasRetireBalance() override { return false; }
  bool IsTaxable() override { return true; }
  std::string Name() const override;
  std::string ShortName() const override { return "FERS Supplement"; }
  TDateTime DistRequestEndDate() override { return EndDate(); }
  std::string UniqueName() const override;
  TRetireAccountType RetireAccountType() const override { return ratFedSupp; }
  void Calculate() override;
  void Changed() override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
  bool AllowReRequest() override { return false; }

private:
  void CalcIfDirty() const;
  void Eligibility(double aRetireAge);

  TFederalAccount& FFedAct;
  bool FHasCOLA = false;
  int FSSAge62Method = 0;
  Currency FSSAge62Value;

  bool FActive = false;
  double FStartAge = 0;
  Currency FSuppValue;
  Currency FSSAge62Used;
  int FCOLAYear = 0;
  double FFirstYearFraction = 0;
  double FCOLAFactor = 1;
  TDateTime FEndDate = 0;
  std::string FInactiveNote;
};

}  // namespace kivu
