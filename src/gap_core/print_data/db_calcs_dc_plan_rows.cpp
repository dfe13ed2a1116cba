// The retirement plan rows of a person with a defined-contribution plan, and
// the plan's table of estimated values and the savings still needed.
#include <cctype>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "gap_core/settings/pension_config.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_calcs_fields.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/amount_texts.h"
#include "shared/percent_fields.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

std::string LastBalance(const TActRetireMonths& aMonths) {
  return aMonths.IsEmpty() ? std::string("N/A") : MoneyText(aMonths.Items(aMonths.Count() - 1)->Balance());
}

}  // namespace

std::string TdmDBCalcs::PromptCase(const std::string& aText) const {
  if (FInputMode != gimPlanAndSavingsAnalysis || aText.empty()) return aText;
  std::string text = aText;
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

void TdmDBCalcs::AddDCPlanInfo(int aCS, TDCAccount& aAct, TGAClientReportRecords& aRows, bool aWithCalcs) {
  const auto group = static_cast<TGapDataGroup>(aCS);
  TRetirePersonBase& person = FRetireCalcs.Persons(aCS);
  const bool ratesShown = FRetireCalcs.RiskProfile() == nullptr;
  TDCPlan* plan = aAct.DCPlan();
  const bool hasRoth = plan && plan->HasRothAct();

  if (hasRoth) aRows.Add(group, gartTertiaryHeader, "Pre-Tax Account")->IsHeaderRow = true;
  if (plan && plan->RequiresDOEDOB()) {
    TGAClientReportRecord* dateRow = aRows.Add(group, "Date Entered Plan", DateToStr(person.DOE()));
    const std::string warning = GetPensionPlanDOEWarningMsg(plan, person.DOE());
    if (!warning.empty()) aRows.Add(group, gartNotation, warning);
    if (person.PlanHistory().HasHistory()) {
      dateRow->DrawBottomLine = false;
      AddEmploymentHistory(aRows, group, person);
    }
  }
  if (ratesShown) aRows.Add(group, "Pre-Retire Rate of Return*", FieldPercent(aAct.AccumROR(), kPercentFieldDecimals));
  aRows.Add(group, "Current Balance", MoneyText(aAct.ActBalance()));

  if (aAct.CanHaveEEContrib() && aAct.HasContrib()) {
    TContribRowsInput in = ContribRowsOf(aAct, person.Raises());
    in.PercentOfMaxToPreTax = aAct.RequiresPreTaxPercentOfMax() ? aAct.PreTaxPercentOfMax() : -1;
    in.LoanOn = aAct.HasLoan();
    in.LoanPaymentsLeft = aAct.LoanNumPayments();
    in.LoanPayment = aAct.LoanPayment();
    AddContribInfo(aRows, in);
  }
  if (plan) AddEmployerRows(aRows, group, *plan, aAct);
  aRows.Add(gdgGeneral, gartNotation, aAct.Limits().Description());
  if (plan && aAct.HasCustomPrompts())
    AddCustomPromptInfo(aRows, group, plan->Custom(), aAct.Custom(), plan->Custom().GroupCaption());

  const auto payoutRows = [&](const TPayoutRowsInput& aPayout) {
    aRows.Add(gdgGeneral, gartTertiaryHeader, "Retirement Distributions");
    aRows.Add(group, "Payout Method", PayoutMethodText(aPayout.Method));
    AddPayoutInfo(aRows, group, aPayout);
  };
  if (ratesShown) payoutRows(PayoutRowsOf(aAct));

  if (hasRoth) {
    TDCRothAccount& roth = aAct.RothAct();
    aRows.Add(group, gartTertiaryHeader, "Roth Account")->IsHeaderRow = true;
    if (ratesShown) aRows.Add(group, "Pre-Retire Rate of Return*", FieldPercent(roth.AccumROR(), kPercentFieldDecimals));
    aRows.Add(group, "Current Balance", MoneyText(roth.ActBalance()));
    AddContribInfo(aRows, ContribRowsOf(roth, person.Raises()));
    if (ratesShown) payoutRows(PayoutRowsOf(roth));
  }
  if (aWithCalcs) AddDCValueTable(aCS, aAct);
}

void TdmDBCalcs::AddEmployerRows(TGAClientReportRecords& aRows, TGapDataGroup aGroup, const TDCPlan& aPlan,
                                 const TDCAccount& aAct) {
  const TDCERContrib& employer = aPlan.ERContrib();
  const TDCProfitSharing& sharing = employer.ProfitSharing();
  if (sharing.Method() == epsmEmployeeClass && !sharing.EmployeeClasses().IsEmpty())
    aRows.Add(aGroup, "Employee Class", aAct.ProfitSharingClass());
  if (aAct.AllowERContrib() && (employer.HasERContrib() || sharing.HasContrib()))
    aRows.Add(aGroup, gartNotation, "Employer: " + aPlan.GetERContribDescrip(aAct.ProfitSharingClass(), false));
}

void TdmDBCalcs::AddDCValueTable(int aCS, TDCAccount& aAct) {
  TDCDataList& table = FPrintData->DCData;
  const auto group = static_cast<TGapDataGroup>(aCS);
  const auto cs = static_cast<TClientSpouse>(aCS);
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  const bool hasRoth = aAct.DCPlan() && aAct.DCPlan()->HasRothAct();
  TDCRothAccount& roth = aAct.RothAct();
  const auto pair = [&](const std::string& aPreTax, const std::string& aRoth) {
    return hasRoth ? std::vector<std::string>{aPreTax, aRoth} : std::vector<std::string>{aPreTax};
  };

  table.AddHeader(group, Format(PromptCase("Estimated \"%s\" Account Values"), {aAct.Name()}), pair("Pre-Tax", "Roth"));
  table.Add(group, PromptCase("Balance at Retirement"),
            pair(MoneyText(aAct.RetireActBalance()), MoneyText(roth.RetireActBalance())));
  TRetireValuesTimePeriod& averages = values.Averages();
  table.Add(group, PromptCase("Average Monthly Payout"),
            pair(MoneyText(averages.IncomeByAccountType(cs, ratPension, {}, {rartTransfer}, rittPreTax, false)),
                 MoneyText(averages.IncomeByAccountType(cs, ratRolloverTSP, {}, {rartTransfer}, rittPreTax, false))));
  table.Add(group, PromptCase("Balance at Life Expectancy"),
            pair(LastBalance(aAct.MonthlyValues()), LastBalance(roth.MonthlyValues())));
  table.Add();

  const bool taxed = FRetireCalcs.Settings().TaxMethod() != rtmNone;
  table.AddHeader(group, PromptCase("Estimated Additional Savings Required to Solve the Retirement Shortfall"),
                  taxed ? std::vector<std::string>{"Pre-Tax", "After Tax"} : std::vector<std::string>{});
  const bool perPaycheck =
      FPensionConfig->AddSavingsFreq() == asfPrePaycheck && FRetireCalcs.Persons(aCS).PayPerYear() != 12;
  const std::string today = PromptCase(perPaycheck ? "Additional Savings per Paycheck Needed Starting Today"
                                                   : "Additional Monthly Savings Needed Starting Today");
  const std::string later =
      Format(PromptCase(perPaycheck ? "Additional Savings per Paycheck Needed Starting in %d Months"
                                    : "Additional Monthly Savings Needed Starting in %d Months"),
             {FMonthsToWait});
  const double yearsToWait = FMonthsToWait / 12.0;
  if (taxed) {
    table.Add(group, today,
              {MoneyText(values.CalcAddMonthlySavings(cs, rtsmPreTaxMoney, 0, -1)),
               MoneyText(values.CalcAddMonthlySavings(cs, rtsmAfterTaxMoney, 0, -1))});
    table.Add(group, later,
              {MoneyText(values.CalcAddMonthlySavings(cs, rtsmPreTaxMoney, yearsToWait, -1)),
               MoneyText(values.CalcAddMonthlySavings(cs, rtsmAfterTaxMoney, yearsToWait, -1))});
    table.Add(group, PromptCase("Additional Lump Sum Today"),
              {MoneyText(values.GetLumpSumSavingsNeeded(rtsmPreTaxMoney, false, 0)),
               MoneyText(values.GetLumpSumSavingsNeeded(rtsmAfterTaxMoney, false, 0))});
    table.Add(group, PromptCase("Additional Lump Sum at Retirement"),
              {MoneyText(values.GetLumpSumSavingsNeeded(rtsmPreTaxMoney, true, 0)),
               MoneyText(values.GetLumpSumSavingsNeeded(rtsmAfterTaxMoney, true, 0))});
  } else {
    table.Add(group, today, {MoneyText(values.GetAddMonthlySavings(cs, 0))});
    table.Add(group, later, {MoneyText(values.GetAddMonthlySavings(cs, yearsToWait))});
    table.Add(group, PromptCase("Additional Lump Sum Today"), {MoneyText(values.GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 0))});
    table.Add(group, PromptCase("Additional Lump Sum at Retirement"),
              {MoneyText(values.GetLumpSumSavingsNeeded(rtsmNoTaxes, true, 0))});
  }
  table.UpdateValueCounts();
}

Variant TdmDBCalcs::plDCValuesGetFieldValue(std::string_view aField) {
  const int index = plDCValues.RecordIndex();
  const TDCDataList& table = FPrintData->DCData;
  if (index < 0 || index >= table.Count()) return Variant::Null();
  const TDCData& entry = *table.Items(index);
  if (SameField(aField, "CS_ID")) return static_cast<int>(entry.CS);
  if (SameField(aField, "IsHeader")) return entry.IsHeader;
  if (SameField(aField, "Header")) return entry.Header;
  if (SameField(aField, "Prompt")) return entry.Prompt;
  if (SameField(aField, "Value1")) return entry.Value1();
  if (SameField(aField, "Value2")) return entry.Value2();
  if (SameField(aField, "Value3")) return entry.Value3();
  if (SameField(aField, "ValueCount")) return entry.ValueCount();
  return Variant::Null();
}

}  // namespace kivu
