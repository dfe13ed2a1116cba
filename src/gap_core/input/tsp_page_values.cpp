#include "gap_core/input/tsp_page_values.h"

#include <cmath>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_annuities.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

constexpr int kChangeByYears = 3;
constexpr int kAnnuitize = 0;

double Float(const TTSPRowReader& aRow, const char* aColumn, double aEmpty = 0) {
  return aRow(aColumn).value_or(aEmpty);
}
// Whole-number columns: a value no list or count can hold reads as none.
constexpr double kLargestWhole = 1e9;
std::optional<int> OptInt(const TTSPRowReader& aRow, const char* aColumn) {
  const std::optional<double> v = aRow(aColumn);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > kLargestWhole) return std::nullopt;
  return static_cast<int>(std::lround(*v));
}
int Int(const TTSPRowReader& aRow, const char* aColumn, int aEmpty = 0) {
  return OptInt(aRow, aColumn).value_or(aEmpty);
}
bool Flag(const TTSPRowReader& aRow, const char* aColumn) { return Float(aRow, aColumn) != 0; }

TTSPSideValues ReadSide(const TTSPRowReader& aRow, const TTSPPageContext& aContext, bool aRoth) {
  const TTSPSideColumns& c = TSPSideColumns(aRoth);
  TTSPSideValues v;
  v.Balance = Float(aRow, c.Balance);
  v.Percent = Float(aRow, c.Percent);
  v.Dollar = Float(aRow, c.Dollar);
  v.AccumROR = Float(aRow, c.AccumROR);
  v.ChangeFuture = Flag(aRow, c.ChangeFuture);
  v.YearsBeforeChange = Float(aRow, c.YearsBeforeChange);
  v.FutureMethod = Int(aRow, c.FutureMethod);
  v.FuturePercent = Float(aRow, c.FuturePercent);
  v.FutureDollar = Float(aRow, c.FutureDollar);
  v.IncMethod = Int(aRow, c.IncMethod);
  v.IncPercent = Float(aRow, c.IncPercent);
  v.IncPercentage = Float(aRow, c.IncPercentage);
  v.IncDollar = Float(aRow, c.IncDollar);
  v.LimitMethod = Int(aRow, c.LimitMethod);
  v.NumYears = Int(aRow, c.NumYears);
  v.MaxIncDollar = Float(aRow, c.MaxIncDollar);
  v.MaxIncPercent = Float(aRow, c.MaxIncPercent);
  v.HasMaxContrib = Flag(aRow, c.HasMaxContrib);
  v.MaxContribDollar = Float(aRow, c.MaxContribDollar);
  v.MaxContribPercent = Float(aRow, c.MaxContribPercent);
  v.Payout = TSPPayoutRule(TSPPayoutInput(aRow, aContext, aRoth));
  return v;
}

// The increase settings of an account or of its change event.
void AssignIncrease(const TTSPSideValues& aSide, int aGoverningMethod, TCashContribDepositInc& aInc) {
  if (aGoverningMethod == kTSPMaximum) {
    aInc.SetMethod(sadimNone);
    return;
  }
  const bool dollars = aGoverningMethod == kTSPDollarsPerDeposit;
  aInc.SetMethod(aSide.IncMethod >= sadimNone && aSide.IncMethod <= sadimIncContribPercent
                     ? static_cast<TSavingsActDepIncMethod>(aSide.IncMethod)
                     : sadimNone);
  aInc.SetIncDollar(Currency(aSide.IncDollar));
  aInc.SetIncPercent(aSide.IncPercent);
  aInc.SetIncPercentage(aSide.IncPercentage);
  aInc.SetIncLimitMethod(aSide.LimitMethod == 1 ? saditMaxIncrease : saditYears);
  aInc.SetIncYears(aSide.NumYears);
  aInc.SetHasMaxContrib(aSide.HasMaxContrib);
  aInc.SetMaxIncValue(dollars ? aSide.MaxIncDollar : aSide.MaxIncPercent);
  aInc.SetMaxContrib(dollars ? aSide.MaxContribDollar : aSide.MaxContribPercent);
}

void AssignContribChanges(const TTSPSideValues& aSide, int aContribMethod, TTSPBaseAccount& aAct) {
  TCustomContribConfig& custom = aAct.CustomContribChanges();
  custom.Events().Clear();
  if (!aSide.ChangeFuture) {
    AssignIncrease(aSide, aContribMethod, aAct.DepositIncrease());
    return;
  }
  aAct.DepositIncrease().SetMethod(sadimCustomize);
  custom.SetChangeMethodID(kChangeByYears);
  TContribChangeEvent* change = custom.Events().Add();
  change->SetYears(aSide.YearsBeforeChange);
  const int future = aSide.FutureMethod >= kTSPPercentOfPay && aSide.FutureMethod <= kTSPMaximum
                         ? aSide.FutureMethod
                         : kTSPPercentOfPay;
  change->SetContribMethod(static_cast<TRetireActDepMethod>(future));
  if (future == kTSPPercentOfPay) change->SetPercentContrib(aSide.FuturePercent);
  else if (future == kTSPDollarsPerDeposit) change->SetDollarContrib(Currency(aSide.FutureDollar));
  AssignIncrease(aSide, future, change->IncInfo());
}

void AssignPayout(const TTSPPageValues& aValues, const TTSPSideValues& aSide, TTSPBaseAccount& aAct) {
  const TTSPPayoutRule& p = aSide.Payout;
  aAct.SetPayoutMethod(static_cast<TRetirePayoutMethod>(p.Method));
  aAct.SetAnnuityOption(static_cast<TFedTSPAnnuityOption>(p.AnnuityOption));
  aAct.Annuities().SetOtherDOB(p.OtherDOB);
  aAct.SetPayoutROR(p.Rate);
  const int ownMethod = aValues.UseDefaultMethod ? aValues.DefaultMethod : p.Method;
  if (ownMethod == kAnnuitize) {
    aAct.SetAnnuityReduceMethod(p.ReduceMethod >= asrmNone && p.ReduceMethod <= asrmOwnerDemise
                                    ? static_cast<TAnnuitySurvivorReduceMethod>(p.ReduceMethod)
                                    : asrmNone);
    aAct.SetAnnuityReduceValue(p.ReduceValue);
  }
  aAct.SetPayoutAssetAlloc(static_cast<TRetirePayoutAssetAlloc>(p.AssetAlloc));
  aAct.SetPayoutTimeHorz(static_cast<TRetirePayoutTimeHorizons>(p.TimeHorz));
  aAct.SetPayoutPercent(p.Percent);
  aAct.SetPayoutDollar(Currency(p.PayoutDollar));
  aAct.SetDistStartMethod(p.StartMethod >= sdsmAtRetirement && p.StartMethod <= sdsm59Half
                              ? static_cast<TSavingsDistStartMethods>(p.StartMethod)
                              : sdsmAtRetirement);
  aAct.SetDistStartValue(p.StartValue);
  aAct.SetTaxDistModel(p.TaxModel >= rtdmAllTiers && p.TaxModel <= rtdmTiersAtBelow
                           ? static_cast<TRetireTaxTierInclusion>(p.TaxModel)
                           : rtdmAllTiers);
  const TRetireTaxTierInclusion model = aAct.TaxDistModel();
  if (model == rtdmHighestCount || model == rdtmLowestCount) aAct.SetTaxDistValue(p.TierCount);
  else if (model == rtdmTiersAtAbove || model == rtdmTiersAtBelow) aAct.SetTaxDistValue(p.TierValue);
  // The panel edits the priority; the account is what applies it.
  aAct.SetTaxTierPriority(p.TierPriority == 1 ? ttdpHighestTiers : ttdpLowestTiers);
}

}  // namespace

TTSPPageContext TSPPageContext(TRetireCalcs& aCalcs, TClientSpouse aCS, TPensionConfig* aConfig,
                               TDefaultSetup* aDefaults) {
  TTSPPageContext c;
  const TRetireCalcSettings& s = aCalcs.Settings();
  c.UseDefaultsOnTSP = aConfig ? aConfig->UseDefaultSettingsOnTSP() : true;
  c.UseDefaultMethod = s.UseDefaultPayoutMethod();
  c.UseDefaultValues = s.UseDefaultPayoutROR();
  c.UseDefaultAccumROR = s.UseDefaultAccumROR();
  c.DefaultMethod = s.DefaultPayoutMethod();
  c.DefaultROR = s.DefaultPayoutROR();
  c.DefaultPercent = s.DefaultPayoutPercent();
  c.DefaultAssetAlloc = s.DefaultPayoutAssetAlloc();
  c.DefaultTimeHorz = s.DefaultPayoutTimeHorz();
  const TRetirePayoutMethodSet offered = aConfig ? aConfig->GetAvailablePayoutMethods({})
                                                 : TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
  for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m)
    if (offered.Contains(static_cast<TRetirePayoutMethod>(m))) c.OfferedMethods.push_back(m);
  c.GapDefaultMethod = aDefaults ? aDefaults->GetGapPayoutMethod() : rpmAsNeeded;
  c.HasSpouse = aCalcs.HasSpouse();
  c.TaxTierApplies = s.TaxMethod() == rtmTaxWise &&
                     aCalcs.RetireValues().DistMgr().TaxWise.DistMethod() == twdcActBracket;
  TRetirePersonBase& person = aCalcs.Persons(aCS);
  c.SpousesDOBValid = person.SpousesDOBValid();
  c.Today = Date();
  c.RetireDate = person.RetireDate();
  c.RetireAge = person.RetireAgeDbl();
  c.RetireYear = person.RetireYear();
  return c;
}

TTSPPayoutInput TSPPayoutInput(const TTSPRowReader& aRow, const TTSPPageContext& aContext, bool aRoth) {
  const TTSPSideColumns& c = TSPSideColumns(aRoth);
  TTSPPayoutInput in;
  in.RothSide = aRoth;
  in.UseDefaultsOnTSP = aContext.UseDefaultsOnTSP;
  in.UseDefaultMethod = aContext.UseDefaultMethod;
  in.UseDefaultValues = aContext.UseDefaultValues;
  in.DefaultMethod = aContext.DefaultMethod;
  in.DefaultROR = aContext.DefaultROR;
  in.DefaultPercent = aContext.DefaultPercent;
  in.DefaultAssetAlloc = aContext.DefaultAssetAlloc;
  in.DefaultTimeHorz = aContext.DefaultTimeHorz;
  in.OfferedMethods = aContext.OfferedMethods;
  in.GapDefaultMethod = aContext.GapDefaultMethod;
  in.Method = OptInt(aRow, c.PayoutMethod);
  in.AnnuityOption = OptInt(aRow, c.AnnuityOption);
  const std::optional<double> otherDOB = aRow(c.OtherDOB);
  if (otherDOB && *otherDOB != 0) in.OtherDOB = std::floor(*otherDOB);
  in.Rate = aRow(c.PayoutRate);
  in.ReduceMethod = OptInt(aRow, c.ReduceMethod);
  in.ReduceValue = Float(aRow, c.ReduceValue);
  in.AssetAlloc = OptInt(aRow, c.AssetAlloc);
  in.TimeHorz = OptInt(aRow, c.TimeHorizon);
  in.Percent = aRow(c.PayoutPercent);
  in.PayoutDollar = Float(aRow, c.PayoutDollar);
  in.StartMethod = OptInt(aRow, c.StartMethod);
  in.StartValue = aRow(c.StartValue);
  in.TaxModel = OptInt(aRow, c.TaxModel);
  in.TierCount = Float(aRow, c.TierCount);
  in.TierValue = Float(aRow, c.TierValue);
  in.TierPriority = OptInt(aRow, c.TierPriority);
  in.SpousesDOBValid = aContext.SpousesDOBValid;
  in.HasSpouse = aContext.HasSpouse;
  in.TaxTierApplies = aContext.TaxTierApplies;
  in.Today = aContext.Today;
  in.RetireDate = aContext.RetireDate;
  in.RetireAge = aContext.RetireAge;
  in.RetireYear = aContext.RetireYear;
  return in;
}

TTSPPageValues ReadTSPPageValues(const TTSPRowReader& aRow, const TTSPPageContext& aContext) {
  TTSPPageValues v;
  v.RothIncluded = Flag(aRow, tspcol::kUseRoth);
  v.RORMethod = TSPEffectiveRORMethod(OptInt(aRow, tspcol::kRORMethod), aContext.UseDefaultAccumROR);
  v.ContribMethod = Int(aRow, tspcol::kContribMethod);
  v.RothContribMethod = OptInt(aRow, tspcol::kRothContribMethod);
  v.PreTaxPercentOfMax = v.RothIncluded ? Float(aRow, tspcol::kPercentOfMax) : 100;
  v.HasLoanChecked = Flag(aRow, tspcol::kHasLoan);
  v.LoanNumPayments = Int(aRow, tspcol::kLoanNumPayments);
  v.LoanPayment = Float(aRow, tspcol::kLoanPayment);
  v.LoanPercentRoth = v.RothIncluded ? Float(aRow, tspcol::kLoanRothPercent) : 0;
  v.UseDefaultMethod = aContext.UseDefaultsOnTSP && aContext.UseDefaultMethod;
  v.DefaultMethod = aContext.DefaultMethod;
  v.PreTax = ReadSide(aRow, aContext, false);
  v.Roth = ReadSide(aRow, aContext, true);
  return v;
}

namespace {
bool ValidMethod(int aMethod) { return aMethod >= kTSPPercentOfPay && aMethod <= kTSPMaximum; }
}  // namespace

int TSPPreTaxMethod(const TTSPPageValues& aValues) {
  return ValidMethod(aValues.ContribMethod) ? aValues.ContribMethod : kTSPPercentOfPay;
}

int TSPRothMethod(const TTSPPageValues& aValues) {
  return aValues.RothContribMethod && ValidMethod(*aValues.RothContribMethod) ? *aValues.RothContribMethod
                                                                               : TSPPreTaxMethod(aValues);
}

void AssignTSPPageValues(const TTSPPageValues& aValues, TFederalAccount& aAccount) {
  TTSPAccount& preTax = aAccount.TSPAct();
  TTSPRothAccount& roth = aAccount.TSPRothAct();
  // 1-2: the Roth account and the rate-of-return method.
  roth.SetIncluded(aValues.RothIncluded);
  preTax.SetRORMethod(aValues.RORMethod);
  // 3: a loan needs payments of some amount.
  const bool hasLoan = aValues.HasLoanChecked && aValues.LoanNumPayments > 0 && aValues.LoanPayment > 0;
  preTax.SetHasLoan(hasLoan);
  if (hasLoan) {
    preTax.SetLoanPercentRoth(aValues.RothIncluded ? aValues.LoanPercentRoth : 0);
    preTax.SetLoanNumPayments(aValues.LoanNumPayments);
    preTax.SetLoanPayment(Currency(aValues.LoanPayment));
  }
  // 4: the simple mode holds no life-cycle fund.
  preTax.SetLifeCycleFund(nullptr);
  // 5-9: the pre-tax account.
  const int method = TSPPreTaxMethod(aValues);
  const int rothMethod = TSPRothMethod(aValues);
  preTax.SetContribMethod(method);
  roth.SetContribMethod(rothMethod);
  preTax.SetCurrBalance(Currency(aValues.PreTax.Balance));
  preTax.SetPreTaxPercentOfMax(aValues.RothIncluded ? aValues.PreTaxPercentOfMax : 100);
  preTax.SetAccumROR(aValues.PreTax.AccumROR);
  AssignContribChanges(aValues.PreTax, method, preTax);
  // 10-11: the Roth balance and both accounts' contributions.
  roth.SetCurrBalance(Currency(aValues.Roth.Balance));
  if (method == kTSPDollarsPerDeposit) preTax.SetContribDollar(Currency(aValues.PreTax.Dollar));
  else if (method == kTSPPercentOfPay) preTax.SetContribPercent(aValues.PreTax.Percent);
  if (rothMethod == kTSPDollarsPerDeposit) roth.SetContribDollar(Currency(aValues.Roth.Dollar));
  else if (rothMethod == kTSPPercentOfPay) roth.SetContribPercent(aValues.Roth.Percent);
  // 12: the Roth rate and changes, by the Roth account's method.
  roth.SetAccumROR(aValues.Roth.AccumROR);
  AssignContribChanges(aValues.Roth, rothMethod, roth);
  roth.SetRORMethod(preTax.RORMethod());
  // 13: the distributions (the fund steps belong to the detail mode).
  AssignPayout(aValues, aValues.PreTax, preTax);
  if (roth.Active()) AssignPayout(aValues, aValues.Roth, roth);
}

TFederalAccount* FederalAccountOf(const TRetireCalcs& aCalcs, TClientSpouse aCS) {
  if (aCS == csSpouse && !aCalcs.HasSpouse()) return nullptr;
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs.Persons(aCS));
  if (!person || person->PensionActType() != pptDB) return nullptr;
  TPensionAccount* pension = person->Pension();
  if (!pension || !pension->Plan() || !pension->Plan()->IsFederalPlan()) return nullptr;
  return dynamic_cast<TFederalAccount*>(pension);
}

}  // namespace kivu
