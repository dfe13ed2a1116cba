#pragma once
// A person's savings or retirement investment account outside an employer
// plan: a taxable account, an IRA or Roth IRA, a 403(b) or 457 held on its
// own, or an inherited IRA. A pre-tax account may name a Roth account of
// the same fund type; the pair is accumulated together against one limit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accum_date.h"
#include "model/accum/secure_act_dist.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/max_contrib_mgr.h"

namespace kivu {

class TBaseActAccumulator;
class TCashCalcRetireBalance;
class TSavingsAccumMemo;
class TSavingsActAccumulator;
class TSavingsActs;

class TSavingsAct : public TCashValueAccount, public ICashActContrib {
public:
  TSavingsAct(TRetireActMgr* aActMgr, TClientSpouse aOwner, int aActID, double aPayoutROR = 0,
              TRetirePayoutMethod aPayoutMethod = rpmAsNeeded);
  ~TSavingsAct() override;
  std::string ClassName() const override { return "TSavingsAct"; }
  // Copies every setting, the increase rule, the weights and the pairing,
  // then the base class's.
  void Assign(const TPersistent& aSource) override;
  // Counts as an edit: the kept accumulation is not taken again. A blanket
  // Invalidate is not one: the memo compares what it read by value.
  void Changed() override;

  // ---- The account kind ----
  TRetireAccountType RetireAccountType() const override { return ratSavings; }
  std::string UniqueName() const override { return ClassName() + "_" + std::to_string(ActID()); }
  std::string ActName(bool /*aWithOwner*/ = false) const override { return Name(); }
  TRetirePersonBase* Person() const override;
  TClientSpouse OwnerClientSpouse() const override { return FClientSpouseID; }
  bool Active() const override { return FActActive && TCashValueAccount::Active(); }
  bool Dirty() const override;
  bool HasGrowthYears() const override { return true; }
  int RMDMethod() const override { return FRMDMethod; }
  int RMDYearInherited() const override { return FYearInherited; }
  int RMDDeceasedBirthYear() const override { return FSecure.DeceasedBirthYear; }
  // Fully taxable for a pre-tax and tax free for a Roth account of a fund
  // type that supports Roth; else the stored method.
  TRetireSavingsTaxBasis TaxMethod() const override;
  void Calculate() override;
  Currency InheritedDistAmount(int aYear, int aMonth, Currency aBalance, TDateTime aDate) override {
    return GetSecureActMonthlyDist(aYear, aMonth, aBalance, aDate);
  }

  // ---- Stored settings ----
  TClientSpouse ClientSpouseID() const { return FClientSpouseID; }
  void SetClientSpouseID(TClientSpouse aValue);
  bool ActActive() const { return FActActive; }
  void SetActActive(bool aValue);
  TRetireActDepMethod DepType() const { return FDepType; }
  void SetDepType(TRetireActDepMethod aValue);
  int DepPerYear() const { return FDepPerYear; }
  void SetDepPerYear(int aValue);
  Currency Balance() const { return FBalance; }
  void SetBalance(Currency aValue);
  double DepPercent() const { return FDepPercent; }
  void SetDepPercent(double aValue);
  Currency DepDollar() const { return FDepDollar; }
  void SetDepDollar(Currency aValue);
  double MaxActBalanceCOLA() const { return FMaxActBalanceCOLA; }
  void SetMaxActBalanceCOLA(double aValue);
  TCashContribDepositInc& DepositIncrease() const { return *FDepositInc; }
  double PreRetireInt() const { return FPreRetireInt; }
  void SetPreRetireInt(double aValue);
  void SetRMDMethod(int aValue);
  int YearInherited() const { return FYearInherited; }
  void SetYearInherited(int aValue);
  // The birth year of the owner the account was inherited from (0: not
  // known): with the year of the death it tells whether the owner had
  // reached the required beginning date.
  int DeceasedBirthYear() const { return FSecure.DeceasedBirthYear; }
  void SetDeceasedBirthYear(int aValue);
  TRetireActRMDSecureActDistStartMethod SecureActDistStartMethod() const { return FSecure.StartMethod; }
  void SetSecureActDistStartMethod(TRetireActRMDSecureActDistStartMethod aValue);
  TRetireActRMDSecureActDistMethod SecureActDistMethod() const { return FSecure.Method; }
  void SetSecureActDistMethod(TRetireActRMDSecureActDistMethod aValue);
  const std::vector<int>& SecureActDistYears() const { return FSecure.Weights; }
  // One weight a line; negative or non-numeric lines are skipped.
  void SetSecureActDistYearsText(const std::string& aText);
  void SetSecureActDistYears(std::vector<int> aWeights);
  bool ChangeContrib() const { return FChangeContrib; }
  void SetChangeContrib(bool aValue);
  TDCRetireActTaxType SavingsActType() const { return FSavingsActType; }
  void SetSavingsActType(TDCRetireActTaxType aValue);
  const std::string& AssociatedRothAct() const { return FAssociatedRothAct; }
  // Invalidates the account paired so far first.
  void SetAssociatedRothAct(const std::string& aValue);
  // The fund class of the account's limits, which the accumulation uses.
  void SetContribLimitClassID(int aValue);
  TAnnualContribInfo& Limits() { return *FLimits; }

  // ---- Derived ----
  TDCFundType FundType() const;
  // The fund class lets a pre-tax account pair with a Roth account.
  bool PairingEnabled() const;
  TRetireActDepMethod DepTypeForDate(TDateTime aDate) const;
  bool UsesDepType(TRetireActDepMethod aMethod) const;
  double DepValue() const;
  bool HasDeposits() const;
  bool AllowsDepChange() const { return FRMDMethod != 2 && FDepType != radmMaximum; }
  bool HasContribLimits() const;
  // The employee limit of the manager's current year with catch-up: 0
  // without a limit class. The year-to-date deposits stay.
  Currency GetEEContribLimit(bool aIncludeCatchup, bool aIncludeAge60Incease, double aCOLA);
  std::string DepDescrip() const;
  double GetPreRetireROR() const;
  double PercentOfMax() const { return FPercentOfMax; }
  void SetPercentOfMax(double aValue) { FPercentOfMax = aValue; }

  TSavingsAct* FindAssociatedRothAct() const;
  TSavingsAct* FindAssociatedPreTaxAct() const;
  void InvalidateAssociatedAct();

  // Connects an accumulator before a run and reads it after.
  void InitAccum(TBaseActAccumulator* aAccumulator);
  void AfterAccum(TBaseActAccumulator* aAccumulator);
  // AfterAccum from the accumulation's totals.
  void FinishAccum(Currency aTotalBalance, Currency aCostBasis);
  // The year-end distribution of an inherited account during accumulation.
  Currency CalcInheritedRMD(Currency aEOYBalance, Currency aBalance, int aYear);
  Currency GetSecureActMonthlyDist(int aYear, int aMonth, Currency aBalance, TDateTime aDate);

  Currency SecureActEvenDist() const { return FSecure.EvenDist; }
  Currency SecureActMonthlyDist() const { return FSecure.MonthlyDist; }
  TDateTime SecureActFirstDistDate() const { return FSecure.FirstDistDate; }
  const TSecureActDist& SecureAct() const { return FSecure; }
  // Solves the level ten-year distribution (rsadEven).
  void CalcSecureActEvenDist();

  TCashCalcRetireBalance& RetireCalc() const { return *FRetireCalc; }
  TMaxContribMgr& MaxContribMgr() { return FMaxContribMgr; }
  // ---- ICashActContrib: the deposit settings under the names the
  // contribution tools and texts use ----
  TRetireActDepMethod ContribMethod() const override { return FDepType; }
  double ContribPercent() const override { return FDepPercent; }
  Currency AnnualContribDollar() const override { return FDepDollar * FDepPerYear; }
  Currency RetireActBalance() override { return RetireBalance(); }
  // The RMD-age flag follows the owner's RMD year, as the accumulation does.
  Currency ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool /*aRMDAgeThisYear*/,
                        double aCOLA) override {
    return GetEEContribLimit(aIncludeCatchup, aIncludeAge60Increase, aCOLA);
  }
  Currency ContribPerPaycheck() const override { return FDepDollar; }
  const TCustomContribConfig* CustomContribs() const override { return &CustomContribChanges(); }
  const TCashContribDepositInc* DepositInc() const override { return FDepositInc.get(); }
  int SavingsDepositsPerYear() const override { return FDepPerYear; }
  void SetContribMethod(TRetireActDepMethod aValue) override { SetDepType(aValue); }
  void SetContribPercent(double aValue) override { SetDepPercent(aValue); }
  TCustomContribConfig* ContribChangeEvents() override { return &CustomContribChanges(); }
  TCashContribDepositInc* IncInfo() override { return FDepositInc.get(); }

  TSavingsActs* OwnerList() const { return FOwnerList; }
  void SetOwnerList(TSavingsActs* aValue) { FOwnerList = aValue; }
  bool CalculatingPair() const { return FCalculatingPair; }

private:
  template <class T>
  void Store(T& aField, const T& aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  // aToday: the date the run started on.
  Currency DesiredDeposit(PAccumDate aAccumDate, Currency aOtherDeposits, Currency aMax, TDateTime aToday);
  TSavingsActAccumulator& CheckAccumulator(TBaseActAccumulator* aAccumulator, const char* aWhere) const;
  std::vector<TSavingsAct*> SameFundTypeActs() const;
  // The accumulation of an account without a Roth pair, taken from the
  // memo when nothing it reads has changed since.
  void AccumulateAlone(TRetirePersonBase& aOwner, bool aByPay, TDateTime aToday);

  TClientSpouse FClientSpouseID;
  // The account's switch, FActActive, is kept with the cash account's month line.
  TRetireActDepMethod FDepType = radmDollar;
  int FDepPerYear = 12;
  Currency FBalance;
  double FDepPercent = 0;
  Currency FDepDollar;
  double FMaxActBalanceCOLA = 0;
  std::unique_ptr<TCashContribDepositInc> FDepositInc;
  double FPreRetireInt = 0;
  int FRMDMethod = 0;
  int FYearInherited;
  TSecureActDist FSecure;
  bool FChangeContrib = false;
  TDCRetireActTaxType FSavingsActType = rattPreTax;
  std::string FAssociatedRothAct;
  // Used only while the account's record is the neutral stand-in.
  TAnnualContribInfo FOwnLimits;
  TAnnualContribInfo* FLimits = &FOwnLimits;
  TMaxContribMgr FMaxContribMgr;
  std::unique_ptr<TCashCalcRetireBalance> FRetireCalc;
  double FPercentOfMax = 100;
  bool FUseDefaultAccumRORSnapshot = false;
  double FDefaultAccumRORSnapshot = 0;
  TSavingsActs* FOwnerList = nullptr;
  bool FCalculatingPair = false;
  // Counts the edits of the account (Changed, Assign).
  std::uint64_t FEditCount = 0;
  std::unique_ptr<TSavingsAccumMemo> FAccumMemo;
};

}  // namespace kivu
