// The retirement plan rows of one person with a defined-benefit plan (the
// federal plans included) and the post-calculation detail lines.
#include "engine/retire_calcs.h"
#include "gap_core/results/overview_values.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_cash_account.h"
#include "pension/db_early_retire_act.h"
#include "pension/db_support_records.h"
#include "pension/dc_account.h"
#include "pension/federal/fed_csrs_offset.h"
#include "pension/federal/fed_leave.h"
#include "pension/federal/fed_types.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/plan/db_plan_settings.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "gap_core/print_data/contrib_rows.h"
#include "gap_core/print_data/db_act_info_source.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const char* const kEmployeeTypeTexts[] = {"Regular",     "Firefighter",           "Law Enforcement",
                                          "Air Traffic Control", "Custom & Border Patrol", "Military Reserve Tech."};
const char* const kRetireTypeTexts[] = {"Regular",   "Voluntary Early Retirement Authority (VERA)",
                                        "Voluntary Separation Incentive Payment (VSIP)",
                                        "Mandatory", "20 Year Average", "Custom"};

std::string MilitaryYears(double aYears) { return TrimTrailingZeros(Format("%.2f", {aYears})); }

// The plan's added service, with its own caption and decimals.
void AddAddedYOSRow(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TDBAddYOS& aPlanRule, double aYears,
                    const char* aDefaultCaption) {
  if (!aPlanRule.Allowed() || aYears <= 0) return;
  const std::string caption = aPlanRule.CustomPrompt().empty() ? aDefaultCaption : aPlanRule.CustomPrompt();
  const std::string mask = "%." + std::to_string(std::max(aPlanRule.NumDecimals(), 0)) + "n";
  aRows.Add(aGroup, caption, TrimTrailingZeros(Format(mask, {aYears})));
}

// The cash account whose payout the plan rows describe: the plan's own
// cash-balance account when it names one, else the first active cash
// sub-account (all of them take the same payout settings from the input
// page); null when the account has none.
TDBCashAccount* PayoutCashAct(const TDBPlan& aPlan, TDBAccount& aAct) {
  if (!aPlan.CashAct().Name().empty()) return &aAct.CashAct();
  for (TDBCashAccount* cash : aAct.CashActs())
    if (cash->Active()) return cash;
  return nullptr;
}

}  // namespace

TDBAccount* TdmDBCalcs::DBAct(int aCS) const {
  TRetirePerson* person = RetirePerson(aCS);
  return person ? dynamic_cast<TDBAccount*>(person->DefaultPensionAct()) : nullptr;
}

void TdmDBCalcs::AddRetirePlanInfo(int aCS) { AddRetirePlanInfo(aCS, FPrintData->PersonInfo, true); }

void TdmDBCalcs::AddRetirePlanInfo(int aCS, TGAClientReportRecords& aRows, bool aWithCalcs) {
  const auto group = static_cast<TGapDataGroup>(aCS);
  TRetirePerson* person = RetirePerson(aCS);
  TPensionAccount* act = person ? person->DefaultPensionAct() : nullptr;
  aRows.Add(group, gartSubHeader, "Retirement Plan Data");
  aRows.Add(group, "Retirement Plan", act && act->Plan() ? act->Plan()->PlanName() : std::string("(None)"));
  if (!act) return;
  if (auto* db = dynamic_cast<TDBAccount*>(act))
    AddDBPlanInfo(aCS, *db, aRows, aWithCalcs);
  else if (auto* dc = dynamic_cast<TDCAccount*>(act))
    AddDCPlanInfo(aCS, *dc, aRows, aWithCalcs);
}

void TdmDBCalcs::AddDBPlanInfo(int aCS, TDBAccount& aAct, TGAClientReportRecords& aRows, bool aWithCalcs) {
  const auto group = static_cast<TGapDataGroup>(aCS);
  TRetirePersonBase& person = FRetireCalcs.Persons(aCS);
  const bool ratesShown = FRetireCalcs.RiskProfile() == nullptr;
  TDBPlan* plan = aAct.DBPlan();

  if (aWithCalcs) UpdateOptionsGrid(aCS);
  aRows.Add(group, "Survivor Benefit Option", aAct.ActiveOptionName());
  TRetirePersonBase& client = FRetireCalcs.Client();
  if (!FRetireCalcs.HasSpouse() && client.SpousesDOBValid())
    aRows.Add(group, "Spouse's DOB", DateToStr(client.SpousesDOB()));

  // Quick Gap projections never count as federal.
  auto* federal = FRetireCalcs.Advanced() && plan && plan->IsFederalPlan() ? dynamic_cast<TFederalAccount*>(&aAct)
                                                                           : nullptr;
  TGAClientReportRecord* dateRow = nullptr;
  if (federal) {
    dateRow = aRows.Add(group, "Service Computation Date", DateToStr(person.DOE()));
    if (federal->MilitarySvcPurchased() > 0)
      aRows.Add(group, "Purchased Military Time", MilitaryYears(federal->MilitarySvcPurchased()));
    if (federal->MilitarySvcUnpurchased() > 0)
      aRows.Add(group, "Unpuchased Military Time in SCD:", MilitaryYears(federal->MilitarySvcUnpurchased()));
    else
      aRows.Add(group, gartNotation, "Note: Service Computation Date does not account for any unpurchased military time.");
  } else if (person.YOSMethod() == rymDateYOS) {
    dateRow = aRows.Add(group, Format("# of Years of Service Completed on %s", {DateToStr(person.YOSDate())}),
                        TrimmedValue(person.YOSThroughDate(), 2));
  } else {
    dateRow = aRows.Add(group, "Date Entered Plan", DateToStr(person.DOE()));
    const std::string warning = GetPensionPlanDOEWarningMsg(plan, person.DOE());
    if (!warning.empty()) aRows.Add(group, gartNotation, warning);
  }

  if (aWithCalcs) {
    AddDBPostCalcDetails(aCS, aAct, federal != nullptr);
    const TDBActBaseOption* active = aAct.ActiveOption();
    if (active) plDBCostYears.SetRecordCount(plDBCostYears.RecordCount() + static_cast<int>(active->AnnualIncomes().size()));
    plDBCostOptions.SetRecordCount(plDBCostOptions.RecordCount() + aAct.Options().Count());
    plDBPostCalcDetails.SetRecordCount(FPrintData->DBPostCalcDetails.Count());
  }

  if (person.PlanHistory().HasHistory()) {
    if (dateRow) dateRow->DrawBottomLine = false;
    AddEmploymentHistory(aRows, group, person);
  }

  if (federal) {
    aRows.Add(group, "Retirement Sick Leave", TrimmedValue(federal->SickLeave().RetireAddYOS(), 4) + " years");
  } else if (ratesShown && plan) {
    AddAddedYOSRow(aRows, group, plan->AddCreditingYOS(), aAct.AddCreditingYOS(), "Additional Crediting YOS");
    AddAddedYOSRow(aRows, group, plan->AddQualifingYOS(), aAct.AddQualifyingYOS(), "Additional Qualifying YOS");
    if (plan->AllowAddFunds() && aAct.AddFunds() > Currency()) aRows.Add(group, "Additional Funds", MoneyText(aAct.AddFunds()));
  }

  if (aAct.HasDivorceReduction())
    aRows.Add(group, "Divorce Reduction",
              DivorceReductionText(aAct.DivorceReduceMethod(), aAct.DivorceReducePercent(), aAct.DivorceReduceDollar(),
                                   aAct.DivorcePercentYOS()));
  if (plan && aAct.HasCustomPrompts())
    AddCustomPromptInfo(aRows, group, plan->Custom(), aAct.Custom(), plan->Custom().GroupCaption());

  if (plan) AddCashBalanceRows(aRows, group, *plan, aAct, ratesShown);

  if (federal) AddFederalPlanInfo(aCS, *federal, aRows);

  if (aWithCalcs) {
    FDBActInfoSources.push_back(std::make_unique<TDBActInfoSource>(aAct));
    FPrintData->DBPrimaryOptionList.Add(FDBActInfoSources.back().get());
  }
}

void TdmDBCalcs::AddCashBalanceRows(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TDBPlan& aPlan,
                                    TDBAccount& aAct, bool aRatesShown) {
  TDBCashAccount* cash = PayoutCashAct(aPlan, aAct);
  if (!cash) return;
  if (!aPlan.CashAct().Name().empty() && aPlan.CashAct().ShowRetireBalanceInReport())
    aRows.Add(aGroup, "Balance at Retirement", MoneyText(cash->RetireBalance()));
  if (!cash->AllowsRetireDist()) return;
  aRows.Add(aGroup, "Cash Balance Used for Retirement Income", YesNo(cash->UseForRetireIncome()));
  if (!aRatesShown) return;
  aRows.Add(aGroup, "Payout Method", PayoutMethodText(cash->PayoutMethod()));
  if (cash->AssignPayoutOptions()) AddPayoutInfo(aRows, aGroup, PayoutRowsOf(*cash));
}

void TdmDBCalcs::AddDBPostCalcDetails(int aCS, TDBAccount& aAct, bool aIsFederal) {
  TDBPostCalcDetails& details = FPrintData->DBPostCalcDetails;
  const auto cs = static_cast<TClientSpouse>(aCS);
  const int countBefore = details.Count();
  const auto closeBlock = [&] {
    if (details.Count() > countBefore) details.Items(details.Count() - 1)->OffsetBottom = true;
  };

  TDBEarlyRetire& early = aAct.EarlyRetire();
  if (early.IsEarly() && early.PenaltyValue() > Currency())
    details.Add(cs,
                Format("%s Penalty for Retiring %d Months Early",
                       {PensionPercentText(early.PenaltyPercent()), early.MonthsEarly()}),
                MoneyText(early.PenaltyValue()));
  const TDBActBaseOption* option = aAct.ActiveOption();
  // The block shows yearly values: the option's monthly reduction times 12.
  if (option && option->HasDivorceReduction())
    details.Add(cs, "Divorce Reduction", MoneyText(Currency(option->MonthlyDivorceReduct().ToDouble() * 12)));
  if (aAct.ReductionPrompt().Visible()) details.Add(cs, "Adjustment", MoneyText(aAct.ReductionPrompt().Value));
  if (option && CurrencyDiffers(option->AnnualValue(), aAct.PrePenaltyValue()))
    details.Add(cs, Trim(Format("Adjusted %s Annual Value", {option->ShortName()})), MoneyText(option->AnnualValue()));
  closeBlock();

  const int balancesBefore = details.Count();
  if (aIsFederal) {
    auto& federal = static_cast<TFederalAccount&>(aAct);
    details.Add(cs, EstimatedBalanceCaption(federal.TSPAct().Name()), MoneyText(federal.TSPAct().RetireBalance()));
    if (federal.TSPRothAct().Active())
      details.Add(cs, EstimatedBalanceCaption(federal.TSPRothAct().Name()), MoneyText(federal.TSPRothAct().RetireBalance()));
  } else {
    TDBPlan* plan = aAct.DBPlan();
    if (plan && !plan->CashAct().Name().empty() && aAct.CashAct().Active())
      details.Add(cs, EstimatedBalanceCaption(plan->CashAct().Name()), MoneyText(aAct.CashAct().RetireBalance()));
    for (TDBCashAccount* cash : aAct.CashActs())
      if (cash->Active() && cash->IncludeCashActBalanceInFootnote())
        details.Add(cs, EstimatedBalanceCaption(cash->Name()), MoneyText(cash->RetireBalance()));
  }
  if (details.Count() > balancesBefore) details.Items(details.Count() - 1)->OffsetBottom = true;
}

void TdmDBCalcs::AddFederalPlanInfo(int aCS, TFederalAccount& aAct, TGAClientReportRecords& aRows) {
  const auto group = static_cast<TGapDataGroup>(aCS);
  aRows.Add(group, "Employee Type", TextOf(kEmployeeTypeTexts, aAct.EEType()));
  aRows.Add(group, "Retirement Type", TextOf(kRetireTypeTexts, aAct.RetireType()));
  if (aAct.EEType() == fetCBPO)
    aRows.Add(group, "CBPO employee opted out of law enforcement officer coverage", YesNo(aAct.CBPOOptOut()));
  if (aAct.IsCSRSPlan())
    aRows.Add(group, "Member will have 40 quarters in Social Security by age 62", YesNo(aAct.Has40SSQuarters()));
  if (aAct.IsFERS()) {
    const bool transferee = aAct.FERSTransferMethod() != ftmNone;
    aRows.Add(group, "CSRS Transferee", YesNo(transferee));
    if (transferee) aRows.Add(group, "Transfer Date", DateToStr(aAct.FERSTransferDate()));
  } else if (aAct.IsCSRSOffset()) {
    TCSRSOffset& offset = aAct.CSRSOffset();
    aRows.Add(group, gartSubHeader, "CSRS Offset");
    aRows.Add(group, "Start Date of Offset Employment", DateToStr(offset.OffsetDate()));
    aRows.Add(group, "Estimated Social Security at 62", MoneyText(offset.SSAge62()));
    aRows.Add(group, "Estimated Social Security at 62 without Offset Service", MoneyText(offset.OffsetSSAge62()));
  }
  const TFedATCVision100& goodTime = aAct.ATCVision100();
  if (aAct.EEType() == fetATC && goodTime.Qualified())
    aRows.Add(group, "Visition 100 \"Good Time\"",
              Format("%d years%s",
                     {static_cast<int>(goodTime.Years()),
                      goodTime.Months() >= 1 ? ", " + IntToStr(goodTime.Months()) : std::string()}));
  AddTSPInfo(aCS, aAct, aRows);
}

}  // namespace kivu
