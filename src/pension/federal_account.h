#pragma once
// The defined-benefit account of a federal civil servant under CSRS (plan
// 439), FERS (440) or CSRS Offset (441). It counts service in years, months
// and days, adds unused sick leave, computes the annuity percentage by
// employee type, decides eligibility and the reduction for age by the
// federal rules, and pays the annuity with the FERS or CSRS cost-of-living
// rules and the changes at 62 (the CSRS offset, unbought military time).
#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/federal/fed_dur_rec.h"
#include "pension/federal/fed_eligibility_cache.h"
#include "pension/federal/fed_leave.h"
#include "pension/federal/fed_types.h"

namespace kivu {

class TFedEarlyRetire;
class TFedSupplemental;
class TCSRSOffset;
class TFedDeposit;
class TFEGLIClass;
class TFedRedeposit;
class TTSPAccount;
class TTSPRothAccount;

// The CSRS offset the account subtracts from 62 on; supplied by the offset
// calculation.
class IFedOffsetSource {
public:
  virtual ~IFedOffsetSource() = default;
  virtual Currency OffsetValue() = 0;
  virtual bool UseCustomInflation() const { return false; }
  virtual double SSCustomInflation() const { return 0; }
};

inline constexpr int kFedSurvivorLossNotation = 1001;
inline constexpr int kFedLaterStartNotation = 1007;
inline constexpr int kFedMandatoryAgeNotation = 1008;
inline constexpr int kFedOffsetNotation = 1009;

class TFederalAccount : public TDBAccount {
public:
  TFederalAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
  ~TFederalAccount() override;
  std::string ClassName() const override { return "TFederalAccount"; }

  // ---- Overrides ----
  // Also the federal inputs, leave, controller time and eligibility caches.
  void AssignTo(TPersistent& aDest) const override;
  void Calculate() override;
  // Also the TSP account's agency flag: FERS members receive agency money.
  void SetPlan(std::unique_ptr<TPensionPlan> aPlan) override;
  // The TSP pair is calculated once the benefit is known.
  void AfterBenefitCalculated() override;
  // Also make the supplement recalculate.
  void Changed() override;
  void Invalidate() override;
  // CSRS: the reductions for an unpaid deposit or redeposit.
  void DoAfterCalculateValue() override;
  Currency RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) override;
  // The age-62 reduction changes each payment from 62 on.
  double SteadyPayChangeAge() const override;
  double CurrYOSAdjust() override { return FSickLeave->CurrentAddYOS(); }
  double RetireYOSAdjust() override { return FIncludeSickLeave ? FSickLeave->RetireAddYOS() : 0; }
  bool ShowCreditingAndQualifingYOS() override;
  void UpdateNotations() override;
  double CreditingYOSThrough(TDateTime aDate) override { return GetCreditingServiceThrough(aDate).ToFloat(); }
  double CreditingYOS() override { return GetCreditingService().ToFloat(); }
  double QualifyingYOS() override;
  double QualifyingYOSThrough(TDateTime aDate) override;
  void CalcCrediting(int aMonths) override;
  std::unique_ptr<TDBEarlyRetire> EarlyRetireClass() override;
  std::string RetireCOLADescrip() const override;
  void CalcBenefitStart(TDateTime& aDate, double& aAge, double& aYOS) override;
  Currency ApplyCOLA(int aYear, int aMonth, TDateTime aDate, double aPaymentPercent, double aClientAge,
                     Currency aCurrentValue, Currency aBaseValue) override;
  bool UsesDeferredRetire() const override { return false; }
  void CalcNormalRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) override;
  void CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) override;

  // Customs and border protection officers employed from this date on fall
  // under the special provisions.
  static TDateTime CBPOChangeDate();

  // ---- Plan ----
  bool IsCSRSPlan() const { return PlanID() == kCSRSPlanID || PlanID() == kCSRSOffsetPlanID; }
  bool IsFERS() const { return PlanID() == kFERSPlanID; }
  bool IsCSRSOffset() const { return PlanID() == kCSRSOffsetPlanID; }

  // ---- Inputs ----
  TFedEmployeeType EEType() const { return FEEType; }
  void SetEEType(TFedEmployeeType aValue) { Store(FEEType, aValue); }
  TFedRetireType RetireType() const { return FRetireType; }
  void SetRetireType(TFedRetireType aValue) { Store(FRetireType, aValue); }
  bool Has40SSQuarters() const { return FHas40SSQuarters; }
  void SetHas40SSQuarters(bool aValue) { Store(FHas40SSQuarters, aValue); }
  TFedFERSTransferMethod FERSTransferMethod() const { return FFERSTransferMethod; }
  void SetFERSTransferMethod(TFedFERSTransferMethod aValue) { Store(FFERSTransferMethod, aValue); }
  TDateTime FERSTransferDate() const { return FFERSTransferDate; }
  void SetFERSTransferDate(TDateTime aValue);
  double MilitarySvcUnpurchased() const { return FMilitarySvcUnpurchased; }
  void SetMilitarySvcUnpurchased(double aValue);
  double MilitarySvcPurchased() const { return FMilitarySvcPurchased; }
  void SetMilitarySvcPurchased(double aValue);
  TFedDistStartMethod DistStartMethod() const { return FDistStartMethod; }
  void SetDistStartMethod(TFedDistStartMethod aValue) { Store(FDistStartMethod, aValue); }
  double DistStartAge() const { return FDistStartAge; }
  void SetDistStartAge(double aValue);
  bool CBPOOptOut() const { return FCBPOOptOut; }
  void SetCBPOOptOut(bool aValue) { Store(FCBPOOptOut, aValue); }
  bool CBPOHiredPre2008() const { return FCBPOHiredPre2008; }
  void SetCBPOHiredPre2008(bool aValue) { Store(FCBPOHiredPre2008, aValue); }
  double CBPOYOSBefore2008() const { return FCBPOYOSBefore2008; }
  void SetCBPOYOSBefore2008(double aValue);
  bool IncludeSickLeave() const { return FIncludeSickLeave; }
  void SetIncludeSickLeave(bool aValue) { Store(FIncludeSickLeave, aValue); }
  bool CalcingRetireOptions() const { return FCalcingRetireOptions; }
  void SetCalcingRetireOptions(bool aValue) { Store(FCalcingRetireOptions, aValue); }
  // The account's own offset calculation.
  TCSRSOffset& CSRSOffset() const { return *FOwnOffset; }
  // Another source of the offset (not owned); null: the account's own.
  void SetCSRSOffset(IFedOffsetSource* aSource);

  // The FERS supplement, an account of the projection in its own right.
  TFedSupplemental& Supplemental() const { return *FSupplemental; }
  TFedSickLeaveBalance& SickLeave() const { return *FSickLeave; }
  TFedAnnualLeave& AnnualLeave() const { return *FAnnualLeave; }
  TFedATCVision100& ATCVision100() const { return *FATCVision100; }
  TFedRetireElgibility& FedNormalEligibility() { return FFedNormal; }
  TFedRetireElgibility& FedEarlyEligibility() { return FFedEarly; }

  // ---- Results ----
  double MRA() { CheckCalc(); return FMRA; }
  // The minimum retirement age without a calculation (55 outside FERS).
  double CalcMRA() const;
  TDateTime Age60Date() { CheckCalc(); return FAge60Date; }
  TDateTime Age62Date() { CheckCalc(); return FAge62Date; }
  int Age62Year() { CheckCalc(); return FAge62Year; }
  double MilitaryAt62Factor() { CheckCalc(); return FMilitaryAt62Factor; }
  double CSRSCrediting() { CheckCalc(); return FCSRSCrediting; }
  double FERSCrediting() { CheckCalc(); return FFERSCrediting; }
  bool HasAge62Reduction() { CheckCalc(); return FHasAge62Reduction; }
  bool IsOffsetPlan() { CheckCalc(); return FIsOffsetPlan; }
  Currency Age62OffsetValue() { CheckCalc(); return FAge62OffsetValue; }
  double OffsetCOLAFactor() { CheckCalc(); return FOffsetCOLAFactor; }
  bool MilitaryCreditEndsAt62() const;
  bool GetRetireAllowed();
  TDateTime GetBenefitStartDate();
  Currency GetBenefitStartAge();
  // The annuity start the early-retirement step chose; -1 before it ran.
  TDateTime FedBenefitStartDate() const { return FFedBenefitStartDate; }
  void SetFedBenefitStartDate(TDateTime aValue) { FFedBenefitStartDate = aValue; }

  // ---- Service ----
  TFedDurRec GetQualifyingService();
  TFedDurRec GetQualifyingServiceThrough(TDateTime aDate);
  TFedDurRec GetCreditingService();
  TFedDurRec GetCreditingServiceThrough(TDateTime aDate);
  // The service at separation without deposit, redeposit or sick leave.
  TFedDurRec ServiceAtSeparation() { return ServiceAtSeparation(0); }
  TFedDurRec GetSickLeaveServiceCurr() const;
  TFedDurRec GetSickLeaveServiceAtRetire() const;
  // Service of the deposit and the redeposit periods: the decimal years for
  // eligibility, the service in the annuity, the service for eligibility.
  virtual double DepositYOS() const;
  virtual double RedepositYOS() const;
  virtual TFedDurRec DepositService() const;
  virtual TFedDurRec RedepositService() const;
  TFedDurRec DepositQualifyingService() const;
  TFedDurRec RedepositQualifyingService() const;
  TFedDeposit& Deposit() const { return *FDeposit; }
  TFedRedeposit& Redeposit() const { return *FRedeposit; }
  // The member's group life insurance projection.
  TFEGLIClass& FEGLI() const { return *FFEGLI; }

  // ---- Eligibility ----
  double NoPenaltyAgeForYOS(double aYOS);
  double EarliestReducedAge(double aYOS);
  bool AllowsReducedEarlyRetire();
  TDateTime GetNoPenaltyRetireDate();
  TDateTime GetNormalRetireDate();
  double NoPenaltyAge();
  TDateTime GetEarlyRetireDate();
  Currency GetEarlyRetireAge();
  // The date service reaches aYOS years, sick leave left out.
  TDateTime DateAtQualifyingYOS(double aYOS);
  // FERS and a special category (or VERA) for the eligibility dates.
  bool SpecialEligibility() const;
  const std::vector<TFedRetireElgibilityRule>& RuleTable() const;

  // The owner's Thrift Savings Plan: the pre-tax account calculates both.
  TTSPAccount& TSPAct() const { return *FTSPAct; }
  TTSPRothAccount& TSPRothAct() const { return *FTSPRothAct; }

private:
  template <typename T>
  void Store(T& aField, T aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  TFedDurRec ServiceAtSeparation(TDateTime aLimit);
  TFedDurRec HistoryService(bool aWithPercent, TDateTime aThrough);
  TFedDurRec LessUnboughtMilitary(TFedDurRec aService) const;
  double LessUnboughtMilitary(double aYOS) const;
  void SetAgeDates();
  void LeaveAndStart(TDBRetireAgeElgibilityOptions& aOptions, bool aCurrent, TDateTime aDate, double aYOS,
                     double aAge);

  TFedEmployeeType FEEType = fetRegular;
  TFedRetireType FRetireType = frtRegular;
  bool FHas40SSQuarters = false;
  TFedFERSTransferMethod FFERSTransferMethod = ftmNone;
  TDateTime FFERSTransferDate = 0;
  double FMilitarySvcUnpurchased = 0;
  double FMilitarySvcPurchased = 0;
  TFedDistStartMethod FDistStartMethod = fdsmNoPenaltyAge;
  double FDistStartAge = 0;
  bool FCBPOOptOut = false;
  bool FCBPOHiredPre2008 = false;
  double FCBPOYOSBefore2008 = 0;
  bool FIncludeSickLeave = true;
  bool FCalcingRetireOptions = false;
  IFedOffsetSource* FCSRSOffset = nullptr;
  std::unique_ptr<TTSPRothAccount> FTSPRothAct;
  std::unique_ptr<TTSPAccount> FTSPAct;
  std::unique_ptr<TFedSupplemental> FSupplemental;
  std::unique_ptr<TCSRSOffset> FOwnOffset;
  std::unique_ptr<TFedDeposit> FDeposit;
  std::unique_ptr<TFedRedeposit> FRedeposit;
  std::unique_ptr<TFEGLIClass> FFEGLI;
  std::string FDepositNote;
  std::string FRedepositNote;
  std::unique_ptr<TFedSickLeaveBalance> FSickLeave;
  std::unique_ptr<TFedAnnualLeave> FAnnualLeave;
  std::unique_ptr<TFedATCVision100> FATCVision100;
  TFedRetireElgibility FFedNormal;
  TFedRetireElgibility FFedEarly;

  TDateTime FFedBenefitStartDate = -1;
  double FMRA = 55;
  TDateTime FAge60Date = 0;
  TDateTime FAge62Date = 0;
  int FAge62Year = 0;
  double FMilitaryAt62Factor = 1;
  double FCSRSCrediting = -1;
  double FFERSCrediting = -1;
  bool FHasAge62Reduction = false;
  bool FIsOffsetPlan = false;
  Currency FAge62OffsetValue;
  double FOffsetCOLAFactor = 1;
};

}  // namespace kivu
