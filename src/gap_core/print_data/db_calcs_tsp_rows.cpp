// The rows of a federal member's TSP: the loan, and each part of the account
// (pre-tax and Roth) with its contributions and distributions.
#include <iterator>

#include "engine/retire_calcs.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/contrib/text/cash_act_contrib_description.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/amount_texts.h"
#include "shared/percent_fields.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

const char* const kTSPAnnuityTexts[] = {"Single Life, Level Payments",
                                        "Single Life, Level Payments, Cash Refund",
                                        "Single Life, Level Payments, 10-Year Certain",
                                        "Single Life, Increasing Payments",
                                        "Single Life, Increasing Payments, Cash Refund",
                                        "Single Life, Increasing Payments, 10-Year Certain",
                                        "Joint Life-100%, Level Payments",
                                        "Joint Life-50%, Level Payments",
                                        "Joint Life-100%, Level Payments, Cash Refund",
                                        "Joint Life-50%, Level Payments, Cash Refund",
                                        "Joint Life-100%, Increasing Payments",
                                        "Joint Life-50%, Increasing Payments",
                                        "Joint Life-100%, Increasing Payments, Cash Refund",
                                        "Joint Life-50%, Increasing Payments, Cash Refund",
                                        "Joint Life Other-100%, Level Payments",
                                        "Joint Life Other-50%, Level Payments",
                                        "Joint Life Other-100%, Level Payments, Cash Refund",
                                        "Joint Life Other-50%, Level Payments, Cash Refund"};

bool IsJointKind(int aKind) { return aKind >= 6 && aKind <= 17; }
bool IsFiftyPercentKind(int aKind) { return aKind >= 7 && aKind <= 17 && aKind % 2 == 1; }
bool IsJointOtherKind(int aKind) { return aKind >= 14 && aKind <= 17; }

std::string TSPAnnuityText(int aKind) {
  return aKind >= 0 && aKind < static_cast<int>(std::size(kTSPAnnuityTexts)) ? kTSPAnnuityTexts[aKind] : std::string();
}

}  // namespace

void TdmDBCalcs::AddTSPInfo(int aCS, TFederalAccount& aAct, TGAClientReportRecords& aRows) {
  const auto group = static_cast<TGapDataGroup>(aCS);
  const std::string name = TRetireCalcSettings::TSPActName();
  TTSPAccount& tsp = aAct.TSPAct();
  const bool rothActive = aAct.TSPRothAct().Active();
  if (tsp.HasLoan() && tsp.LoanPercentRoth() > 0 && tsp.LoanPayment() > Currency()) {
    aRows.Add(group, gartTertiaryHeader, name + "-Loan")->IsHeaderRow = true;
    if (rothActive) aRows.Add(group, "Percent of Lean from Roth Account", TrimmedPercent(tsp.LoanPercentRoth(), 1));
    aRows.Add(group, "Number of Payments Remaining", IntToStr(tsp.LoanNumPayments()));
    aRows.Add(group, "Loan Payment", TrimmedDollar(tsp.LoanPayment()));
  }
  AddTSPActInfo(aRows, group, tsp, name + "-Pre-Tax", tsp.ContribMethod());
  if (rothActive) AddTSPActInfo(aRows, group, aAct.TSPRothAct(), name + "-Roth", tsp.ContribMethod());
}

void TdmDBCalcs::AddTSPActInfo(TGAClientReportRecords& aRows, TGapDataGroup aGroup, TTSPBaseAccount& aPart,
                               const std::string& aTitle, int aContribMethod) {
  aRows.Add(aGroup, gartTertiaryHeader, aTitle)->IsHeaderRow = true;
  aRows.Add(aGroup, "Current Balance", Format("%.0m", {aPart.CurrentBalance()}));
  TRetirePersonBase* owner = aPart.Person();
  if (aContribMethod == 0) {
    aRows.Add(aGroup, "Percent of Contrib.", FieldPercent(aPart.ContribPercent(), kPercentFieldDecimals));
  } else if (aContribMethod == 1) {
    aRows.Add(aGroup, "Contribution", Format("%.0m", {aPart.ContribDollar()}));
  } else if (aContribMethod == 2) {
    TContribRowsInput in;
    in.Account = &aPart;
    in.Changes = &aPart.CustomContribChanges();
    in.AnnualRaise = owner ? owner->Raises() : 0;
    in.ValueText = GetCashActContribDescription(&aPart);
    in.HasContrib = aPart.ContribPercent() > 0 || aPart.ContribDollar() > Currency() || aContribMethod == 2;
    in.ContribValue = aPart.IsPercentContrib() ? aPart.ContribPercent() : aPart.ContribDollar().ToDouble();
    in.ContribMethod = radmMaximum;
    AddContribInfo(aRows, in);
  }
  if (aPart.RORMethod() == 1)
    aRows.Add(aGroup, "Rate of Return*", FieldPercent(FRetireCalcs.Settings().DefaultAccumROR(), kPercentFieldDecimals));
  else if (aPart.RORMethod() == 2)
    aRows.Add(aGroup, "Rate of Return*", FieldPercent(aPart.AccumROR(), kPercentFieldDecimals));

  aRows.Add(aGroup, gartTertiaryHeader, "Retirement Distributions");
  const TRetirePayoutMethod method = aPart.PayoutMethod();
  aRows.Add(aGroup, "Payout Method", PayoutMethodText(method));
  if (method != rpmTSPAnnuity) {
    AddPayoutInfo(aRows, aGroup, PayoutRowsOf(aPart));
    return;
  }
  const int kind = aPart.AnnuityOption();
  aRows.Add(aGroup, "TSP Annuity", TSPAnnuityText(kind));
  if (!IsFiftyPercentKind(kind)) return;
  const int cs = owner ? owner->ClientSpouse() : csClient;
  if (IsJointOtherKind(kind))
    aRows.Add(aGroup, gartNotation,
              "Calculation assumes non-spouse beneficiary lives at least as long as " + PersonFirstName(cs) + ".");
  else if (cs == csClient && !FRetireCalcs.HasSpouse() && IsJointKind(kind) && owner)
    aRows.Add(aGroup, "Spouse Life Expecancy",
              GetYearsDescription(owner->RetireSpouseLifeExpectAgeCalc(), true, false, true));
}

}  // namespace kivu
