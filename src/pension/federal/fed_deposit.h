#pragma once
// One period of civilian service bought for the annuity: a deposit for
// service without retirement deductions, or a redeposit of contributions
// refunded when the member left. Each holds its dates and amount, the
// interest until payment, whether it is paid, the service it adds for
// eligibility (qualifying) and for the annuity (crediting), and the
// validation text of the input dialog.
#include <string>

#include "pension/federal/fed_deposit_interest.h"
#include "pension/federal/fed_dur_rec.h"

namespace kivu {

class TFederalAccount;

// How DepositMade is read: as entered, always as not paid, always as paid.
enum TFedDepositCalcMode : int { fdcmNormal, fdcmNeverCalc, fdcmAlwaysCalc };

inline constexpr int kFedDepositNotation = 1005;
inline constexpr int kFedRedepositNotation = 1006;

class TFedBaseDeposit {
public:
  explicit TFedBaseDeposit(TFederalAccount& aFedAct) : FFedAct(aFedAct) {}
  virtual ~TFedBaseDeposit() = default;
  TFedBaseDeposit(const TFedBaseDeposit&) = delete;
  TFedBaseDeposit& operator=(const TFedBaseDeposit&) = delete;
  // Copies the inputs.
  virtual void Assign(const TFedBaseDeposit& aSource);

  // ---- Inputs ----
  bool Active() const { return FActive; }
  void SetActive(bool aValue) { Store(FActive, aValue); }
  TDateTime StartDate() const { return FStartDate; }
  void SetStartDate(TDateTime aValue) { Store(FStartDate, aValue); }
  TDateTime EndDate() const { return FEndDate; }
  void SetEndDate(TDateTime aValue) { Store(FEndDate, aValue); }
  Currency InitialAmount() const { return FInitialAmount; }
  void SetInitialAmount(Currency aValue);
  // 0: paid at retirement.
  TDateTime DepositDate() const { return FDepositDate; }
  void SetDepositDate(TDateTime aValue) { Store(FDepositDate, aValue); }
  bool DepositMade() const { return FDepositMade; }
  void SetDepositMade(bool aValue) { Store(FDepositMade, aValue); }
  TFedDepositRORMethod RORMethod() const { return FRates.RORMethod; }
  void SetRORMethod(TFedDepositRORMethod aValue) { FRates.RORMethod = aValue; FDirty = true; }
  double CustomROR() const { return FRates.CustomROR; }
  void SetCustomROR(double aValue) { FRates.CustomROR = aValue; FDirty = true; }
  TFedDepositCalcMode CalcMode() const { return FCalcMode; }
  void SetCalcMode(TFedDepositCalcMode aValue) { Store(FCalcMode, aValue); }

  // ---- Results ----
  double InterstOnDeposit();
  double TotalDeposit();
  TFedDurRec DepositYOS();
  // Decimal years the period adds to eligibility and to the annuity.
  double QualifingYOS();
  double CreditingYOS();
  TFedDurRec QualifyingService();
  TFedDurRec CreditingService();
  // The member's service at separation without and with the service the
  // period adds to the annuity.
  TFedDurRec RetireYOSWithoutDeposit();
  TFedDurRec RetireYOSWithDeposit();
  bool HasErrors();
  std::string ErrorMsg();
  // The payment counts as not made.
  bool CalcPenalty() const {
    return (!FDepositMade && FCalcMode == fdcmNormal) || FCalcMode == fdcmNeverCalc;
  }
  void MarkDirty() { FDirty = true; }

  // ---- Recalculation steps ----
  virtual void Calc();
  virtual TDateTime InterestStartDate() = 0;
  virtual TDateTime InterestEndDate();
  // The error text for the payment date; empty when valid.
  virtual std::string Validate();

protected:
  template <typename T>
  void Store(T& aField, T aValue) {
    if (aField == aValue) return;
    aField = aValue;
    Changed();
  }
  void Changed();
  void CalcIfDirty() { if (FDirty) Calc(); }
  TDateTime PaymentDate() const;
  TDateTime RetireDate() const;
  // The period's years up to aLimit (none when it starts later).
  void CountUpTo(TDateTime aLimit, double& aYears, TFedDurRec& aService) const;
  bool IsCSRS() const;

  TFederalAccount& FFedAct;
  TFedDepositRates FRates;
  bool FDirty = true;
  Currency FInterest;
  double FYears = 0;
  TFedDurRec FDuration;
  double FQualifying = 0;
  double FCrediting = 0;
  TFedDurRec FQualifyingService;
  TFedDurRec FCreditingService;
  TFedDurRec FRetireYOSWithout;
  std::string FErrorMsg;

private:
  bool FActive = false;
  TDateTime FStartDate = 0;
  TDateTime FEndDate = 0;
  Currency FInitialAmount;
  TDateTime FDepositDate = 0;
  bool FDepositMade = false;
  TFedDepositCalcMode FCalcMode = fdcmNormal;
};

class TFedDeposit : public TFedBaseDeposit {
public:
  using TFedBaseDeposit::TFedBaseDeposit;
  void Calc() override;
  // Interest runs from the middle of the period.
  TDateTime InterestStartDate() override;
  Currency DepositNeededAtRetire() { CalcIfDirty(); return FNeeded; }
  // Service before 1 October 1982, which keeps the earlier interest rules
  // and, unpaid, still counts in a CSRS annuity reduced by 10 % of the
  // deposit.
  bool EarlyService() const;

private:
  Currency FNeeded;
};

class TFedRedeposit : public TFedBaseDeposit {
public:
  using TFedBaseDeposit::TFedBaseDeposit;
  void Assign(const TFedBaseDeposit& aSource) override;
  void Calc() override;
  // Interest runs from the refund.
  TDateTime InterestStartDate() override { return FRefundDate; }
  std::string Validate() override;
  TDateTime RefundDate() const { return FRefundDate; }
  void SetRefundDate(TDateTime aValue) { Store(FRefundDate, aValue); }
  Currency RedepositNeededAtRetire() { CalcIfDirty(); return FNeeded; }
  // The CSRS present value factor at the whole retirement age; -1 outside
  // ages 40 to 90; 0 when no reduction applies.
  double CSRSPresentValueFactor() { CalcIfDirty(); return FFactor; }
  // Refunded service ending before 1 March 1991, which counts, unpaid, in a
  // CSRS annuity reduced actuarially.
  bool EarlyService() const;

private:
  TDateTime FRefundDate = 0;
  Currency FNeeded;
  double FFactor = 0;
};

// The CSRS present value factor of a whole retirement age; -1 outside 40-90.
double CSRSPresentValueFactorAt(int aAge);

}  // namespace kivu
