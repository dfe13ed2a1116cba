// The client-data rows of one person (personal, income, retirement, Social
// Security, ages and service) and the handler that serves the rows.
#include <cmath>

#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_config.h"
#include "pension/db_account.h"
#include "pension/federal/fed_leave.h"
#include "pension/federal_account.h"
#include "pension/service_years_texts.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "gap_core/print_data/db_calcs_fields.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// The Social Security minimum raise and maximum COLA edits show one decimal.
constexpr int kSSOneDecimalField = 1;

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

const char* const kSSStartMethodTexts[] = {"Do Not Calculate", "Retirement or 62 (Latter of)", "Age No Penalty Occurs",
                                           "Specified Age", "Tarnwell Social Security Models"};
const char* const kSSValueMethodTexts[] = {"Calculate", "Value at Full Retirement Age",
                                           "Full Retirement Age Value in Today's Dollars", "Specific Starting Value"};

std::string YMD(const TFedDurRec& aService) {
  return Format("%dy %dm %dd", {aService.year, static_cast<int>(aService.month), static_cast<int>(aService.day)});
}

}  // namespace

void TdmDBCalcs::AddPersonInfo(int aCS) {
  TRetirePersonBase& person = FRetireCalcs.Persons(aCS);
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  const auto group = static_cast<TGapDataGroup>(aCS);

  rows.Add(group, gartHeader, Format("%s's Data", {PersonFirstName(aCS)}));
  rows.Add(group, gartSubHeader, "Personal");
  rows.Add(group, "Date of Birth", DateToStr(person.DOB()));
  rows.Add(group, "Current Age", LongYears(person.CurrentAge()));

  rows.Add(group, gartSubHeader, "Income");
  const std::string frequency = PayFrequencyName(person.PayPerYear());
  rows.Add(group, "Gross Income per Paycheck", Trim(MoneyText(person.PayrollIncome()) + " " + frequency));
  if (frequency.empty()) rows.Add(group, "Number of Pay Periods per Year", IntToStr(person.PayPerYear()));
  rows.Add(group, "Estimated Annual Raise*",
           GetRaiseDescrip(person.RaiseMethod(), person.Raises(), person.RaiseStartDate(), person.HadRaiseThisYear()));
  // As on the person's page: without a raise there is no check to name, and
  // monthly pay names the month of the raise.
  if (person.Raises() > 0) {
    if (person.PayPerYear() == 12) rows.Add(group, "Month Raise Occurs", TextOf(kMonthNames, person.RaiseCheckNo() - 1));
    else rows.Add(group, "Check Number for Raise", IntToStr(person.RaiseCheckNo()));
  }

  rows.Add(group, gartSubHeader, "Retirement");
  rows.Add(group, "Retirement Age", IntToStr(person.RetireAgeInt()));
  rows.Add(group, "End of Month to Retire", TextOf(kMonthNames, person.RetireMonth() - 1));
  rows.Add(group, "Calculated Age*", LongYears(person.RetireAgeDbl()));
  rows.Add(group, "Calculated Date*", DateToStr(person.RetireDate()));
  rows.Add(group, "Life Expectancy Method", LifeExpectMethodText(person));

  rows.Add(group, gartSubHeader, "Social Security");
  AddPersonSocialSecurity(aCS, person);

  AddRetirePlanInfo(aCS);

  AddPersonAgeRows(aCS, person);
  AddPersonYOSRows(aCS, person);
  rows.Add(group, "Years until Retirement", ShortYears(person.YearsUntilRetire()), std::string());
}

void TdmDBCalcs::AddPersonSocialSecurity(int aCS, TRetirePersonBase& aPerson) {
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  const auto group = static_cast<TGapDataGroup>(aCS);
  const bool taxed = FRetireCalcs.Settings().TaxMethod() != rtmNone;
  TSocialSecurityAct* ss = SSAct(aCS);
  TSocialSecurityAct* clientSS = SSAct(csClient);

  // The client's claiming scenario decides for both persons.
  if (clientSS && clientSS->StartMethod() == sssmScenario) {
    const TDBCalcsScenarioSS scenario =
        FScenarioSS ? FScenarioSS(aCS == csSpouse ? csSpouse : csClient) : TDBCalcsScenarioSS{};
    rows.Add(group, "Full Retirement Age Annuity", MoneyText(Currency(scenario.FRAValue)));
    if (taxed && ss) rows.Add(group, "Percent Taxable", TrimmedPercent(ss->PercentTaxable(), 4));
    rows.Add(group, gartNotation, scenario.ActionsDescription);
    return;
  }
  if (!ss || ss->StartMethod() == sssmNone) {
    rows.Add(group, gartNotation, "Social Security not included in calculation");
    return;
  }
  rows.Add(group, "Payments Start At", TextOf(kSSStartMethodTexts, ss->StartMethod()));
  if (FRetireCalcs.HasSpouse()) rows.Add(group, "Includes Survivor Benefits", ss->IncludeSurvivorBenes() ? "Yes" : "No");
  if (ss->StartMethod() == sssmManualAge)
    rows.Add(group, "Age to Start Payments", LongYears(ss->ManualStartAge()));
  else
    rows.Add(group, "Calculated Start Age", LongYears(ss->SSStartAge()));
  rows.Add(group, "Value Method", TextOf(kSSValueMethodTexts, ss->ValueMethod()));
  const bool calculated = ss->ValueMethod() == ssvmCalculate;
  if (!calculated) {
    rows.Add(group, "Estimated Value", MoneyText(ss->ManualValue()));
  } else {
    rows.Add(group, gartNotation,
             Format("The income for Social Security in retirement is estimated by the software.  The actual value "
                    "may vary significantly.  A better estimate may be available from the Social Security "
                    "Administration\xE2\x80\x99s website.  Assumes %s Social Security Income Years.",
                    {IntToStr(ss->NumIncomeYears())}));
    if (ss->UseMinimumRaise() && (aPerson.RaiseMethod() != prrmEveryYear || ss->MinimumRaise() > aPerson.Raises()))
      rows.Add(group, "Minimum Annual Raise in Historical Earnings Calculations",
               FieldPercent(ss->MinimumRaise(), kSSOneDecimalField));
  }
  if (calculated && std::fabs(ss->PercentOfCalcValue() - 100) > 0.0001)
    rows.Add(group, "Percent of Calculated Value", TrimmedPercent(ss->PercentOfCalcValue(), 2));
  if (ss->HasMaxRetireCOLA()) rows.Add(group, "Annual Max. Cost of Living", FieldPercent(ss->MaxRetireCOLA(), kSSOneDecimalField));
  if (taxed) rows.Add(group, "Percent Taxable", TrimmedPercent(ss->PercentTaxable(), 4));
  const int year = ss->ReduceYear();
  const double percent = ss->ReducePercent();
  if (ss->ReduceInRetirement() && year >= aPerson.RetireYear() + 1 && year <= aPerson.RetireLifeExpectYear() &&
      percent > 0 && percent <= 100)
    rows.Add(gdgGeneral, gartNotation,
             Format("In %d income from Social Security will be reduced by %s.", {year, TrimmedPercent(percent, 2)}));
  rows.Add(group, "Calculated Initial Monthly Value", MoneyText(ss->InitialValue()));
}

void TdmDBCalcs::AddPersonAgeRows(int aCS, TRetirePersonBase& aPerson) {
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  const auto group = static_cast<TGapDataGroup>(aCS);
  rows.Add(group, gartSubHeader, "Age and Date Calculations*");
  TGAClientReportRecord* head = rows.Add(group, std::string(), "Today", "Retirement");
  head->IsHeaderRow = true;
  head->DrawBottomLine = false;

  rows.Add(group, "Date", DateToStr(Date()), DateToStr(aPerson.RetireDate()));
  const std::string name = PersonFirstName(aCS);
  rows.Add(group, Format("%s's Age", {name}), ShortYears(aPerson.CurrentAge()), ShortYears(aPerson.RetireAgeDbl()));
  const bool showSpouse = FRetireCalcs.HasSpouse() || aPerson.ShowSpouse();
  std::string other = Trim(PersonFirstName(aCS == csClient ? csSpouse : csClient));
  if (other.empty()) other = "Spouse";
  if (showSpouse)
    rows.Add(group, Format("%s's Age", {other}), ShortYears(aPerson.SpousesAge()),
             ShortYears(aPerson.RetireSpouseAge()));

  const bool inYears = FPensionConfig->LifeExpectDisplayOption() == ledoNumYears;
  const std::string caption = inYears ? "Life Expectancy (Years)" : "Life Expectancy (Age)";
  if (inYears)
    rows.Add(group, Format("%s's %s", {name, caption}), ShortYears(aPerson.CurrentLifeExpect()),
             ShortYears(aPerson.RetireLifeExpectYears()));
  else
    rows.Add(group, Format("%s's %s", {name, caption}),
             ShortYears(aPerson.CurrentAge() + aPerson.CurrentLifeExpect()),
             ShortYears(aPerson.RetireLifeExpectAgeCalc()));
  if (!showSpouse) return;
  if (inYears)
    rows.Add(group, Format("%s's %s", {other, caption}), ShortYears(aPerson.SpousesLifeExpect()),
             ShortYears(aPerson.RetireSpouseLifeExpectYears()));
  else
    rows.Add(group, Format("%s's %s", {other, caption}), ShortYears(aPerson.SpousesAge() + aPerson.SpousesLifeExpect()),
             ShortYears(aPerson.RetireSpouseLifeExpectAgeCalc()));
}

void TdmDBCalcs::AddPersonYOSRows(int aCS, TRetirePersonBase& aPerson) {
  TRetirePerson* person = RetirePerson(aCS);
  TPensionAccount* act = person ? person->DefaultPensionAct() : nullptr;
  if (!act || !act->ShowYOS()) return;
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  const auto group = static_cast<TGapDataGroup>(aCS);
  const TDateTime today = Date();
  if (auto* federal = dynamic_cast<TFederalAccount*>(act)) {
    rows.Add(group, "Qualifying YOS", YMD(federal->GetQualifyingServiceThrough(today)),
             YMD(federal->GetQualifyingService()));
    rows.Add(group, "Crediting YOS", YMD(federal->GetCreditingServiceThrough(today)),
             YMD(federal->GetCreditingService()));
    rows.Add(group, "YOS from Sick Leave", ShortYears(federal->SickLeave().CurrentAddYOS()),
             ShortYears(federal->SickLeave().RetireAddYOS()));
    return;
  }
  auto* db = dynamic_cast<TDBAccount*>(act);
  if (db && db->ShowCreditingAndQualifingYOS()) {
    rows.Add(group, "Qualifying YOS", ShortYears(db->QualifyingYOSThrough(today)), ShortYears(db->QualifyingYOS()));
    const TServiceYearsTexts crediting = CreditingServiceTexts(*db, today);
    rows.Add(group, "Crediting YOS", crediting.Current, crediting.Retirement);
    return;
  }
  (void)aPerson;
  const TServiceYearsTexts service = CreditingServiceTexts(*act, today);
  rows.Add(group, "YOS", service.Current, service.Retirement);
}

Variant TdmDBCalcs::RecordFieldValue(const TGAClientReportRecords& aRows, int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= aRows.Count()) return Variant::Null();
  const TGAClientReportRecord& row = *aRows.Items(aIndex);
  const TGARecordType kind = row.RecordType;
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("CS_ID")) return static_cast<int>(row.GDG);
  if (is("RecType")) return static_cast<int>(kind);
  if (is("IsHeader")) return kind == gartHeader;
  if (is("IsData")) return kind == gartData;
  if (is("IsDoubleData")) return kind == gartPrompt2DataClms;
  if (is("IsNotation")) return kind == gartNotation;
  if (is("IsTertiary")) return kind == gartTertiaryHeader;
  if (is("Is3Columns")) return kind == gart3Column;
  if (is("Is4Columns")) return kind == gart4Column;
  if (is("Is5Columns")) return kind == gart5Column;
  if (is("IsBudgetItem")) return kind == gartBudgetItem;
  if (is("IsBudgetPriorityItem")) return kind == gartBudgetPriority;
  if (is("IsBudgetCategoryItem")) return kind == gartBudgetCategory;
  if (is("IsTSPContrib")) return kind == gartTSPContribData;
  if (is("IsSubPrompt")) return kind == gartSubHeader;
  if (is("IsHeaderRow")) return row.IsHeaderRow;
  if (is("DrawBottomLine")) return row.DrawBottomLine;
  if (is("DrawLeftLine")) return row.DrawLeftLine;
  if (is("DrawRightLine")) return row.DrawRightLine;
  if (is("Header")) return row.Header;
  if (is("SubHeader")) return row.SubHeader;
  if (is("Prompt")) return row.Prompt;
  if (is("Data")) return kind == gartData ? Variant(row.Data) : Variant::Null();
  if (is("Data1")) {
    const bool twoValues =
        kind == gartPrompt2DataClms || kind == gart4Column || kind == gart5Column || kind == gartBudgetItem;
    return twoValues ? Variant(row.Data) : Variant::Null();
  }
  if (is("Data2")) return row.Data2;
  if (is("Notation")) return row.Notation;
  if (is("TertiaryHeader")) return row.TertiaryHeader;
  if (is("Column1")) return row.Column1;
  if (is("Column2")) return row.Column2;
  if (is("Column3")) return row.Column3;
  if (is("NotationBold")) return row.NotationBold;
  if (is("InnerLines")) return row.InnerLines;
  if (is("UnderlineValue")) return row.UnderlineValue;
  if (is("ValueAlignment")) return static_cast<int>(row.ValueAlignment);
  if (is("PromptWidth")) return row.PromptWidth;
  return Variant::Null();
}

Variant TdmDBCalcs::plGapPersonInfoGetFieldValue(std::string_view aField) {
  return RecordFieldValue(FPrintData->PersonInfo, plGapPersonInfo.RecordIndex(), aField);
}

Variant TdmDBCalcs::plGARiskProfilePersonInfoGetFieldValue(std::string_view aField) {
  return RecordFieldValue(FPrintData->RiskProfileData, plGARiskProfilePersonInfo.RecordIndex(), aField);
}

}  // namespace kivu
