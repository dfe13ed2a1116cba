// The data section of the risk-profile (asset-allocation) report: a short
// description of each person, the plan and investment rows without
// calculated values, and the assumptions of the report; and the report's
// allocation charts.
#include <algorithm>
#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_models.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "pension/pension_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "settings/agent_setup.h"
#include "shared/amount_texts.h"
#include "shared/percent_fields.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// The program of the firm whose advisory plan reads the allocation charts
// in its own style.
constexpr int kFelnhartPlanAdvisoryQuestionnaireID = 41;

}  // namespace

bool TdmDBCalcs::IsFelnhartPlanAdvisory() const {
  const TRiskQuestionnaire* questionnaire = FRetireCalcs.Questionnaire();
  return FPensionConfig->RiskProfileReportType() == rprtFelnhart && questionnaire &&
         questionnaire->ID == kFelnhartPlanAdvisoryQuestionnaireID;
}

void TdmDBCalcs::UpdateRiskProfileData() {
  TGAClientReportRecords& rows = FPrintData->RiskProfileData;
  rows.Clear();
  const TRiskProfileReportType reportType = FPensionConfig->RiskProfileReportType();
  const bool taxed = FRetireCalcs.Settings().TaxMethod() != rtmNone;
  double yearsUntilRetire = 99.0;

  for (int cs = 0; cs <= FRetireCalcs.HighCS(); ++cs) {
    TRetirePersonBase& person = FRetireCalcs.Persons(cs);
    const auto group = static_cast<TGapDataGroup>(cs);
    yearsUntilRetire = std::min(yearsUntilRetire, person.YearsUntilRetire());

    rows.Add(group, gartHeader, Format("%s's Data", {PersonFirstName(cs)}));
    rows.Add(group, gartSubHeader, "Personal");
    rows.Add(group, "Date of Birth", DateToStr(person.DOB()));
    const std::string frequency = PayFrequencyName(person.PayPerYear());
    rows.Add(group, "Gross Income per Paycheck", Trim(Format("%.0m %s", {person.PayrollIncome(), frequency})));
    if (frequency.empty()) rows.Add(group, "Number of Pay Periods per Year", IntToStr(person.PayPerYear()));
    rows.Add(group, "Assumed Annual Raise", FieldPercent(person.Raises(), kPercentFieldDecimals));
    rows.Add(group, "Retirement Age", ShortYears(person.RetireAgeDbl()));
    rows.Add(group, "Life Expectancy Method", LifeExpectMethodText(person));
    rows.Add(group, "Life Expectancy Age", LongYears(person.RetireLifeExpectAgeCalc()));
    TRetirePerson* retirePerson = RetirePerson(cs);
    TPensionAccount* pension = retirePerson ? retirePerson->DefaultPensionAct() : nullptr;
    if (reportType != rprtFelnhart && HasPensionPlan(cs) && pension && pension->ShowYOS())
      rows.Add(group, "Years of Service at Retirement", LongYears(person.RetireYOS()));

    rows.Add(group, gartSubHeader, "Social Security");
    TSocialSecurityAct* ss = SSAct(cs);
    if (ss && ss->StartMethod() != sssmNone) {
      rows.Add(group, "Payments Start At", ss->StartAgeDescrip());
      rows.Add(group, "Estimated Value", MoneyText(ss->InitialValue()));
      if (taxed) rows.Add(group, "Percent Taxable", TrimmedPercent(ss->PercentTaxable(), 4));
    } else {
      rows.Add(group, gartNotation, "Social Security not included in calculation");
    }
    AddRetirePlanInfo(cs, rows, false);
  }
  AddRetireInvestments(rows, false);

  const IRiskProfileSource* profile = FRetireCalcs.RiskProfile();
  rows.Add(gdgGeneral, gartHeader, "Report Assumptions");
  rows.Add(gdgGeneral, gartSubHeader, "Portfolio Assumptions");
  std::string preRetireROR = "N/A";
  if (profile) {
    const TRiskQuestionnaire* questionnaire = FRetireCalcs.Questionnaire();
    if (FAgentSetup->Company == csFelnhart && reportType == rprtFelnhart && questionnaire)
      rows.Add(gdgGeneral, "Selected Program", questionnaire->Name);
    preRetireROR = profile->PreRetireRORDescrip(yearsUntilRetire);
  }
  rows.Add(gdgGeneral, "Risk Profile", FRetireCalcs.GetRiskProfileName());
  rows.Add(gdgGeneral, gartSubHeader, "");
  rows.Add(gdgGeneral, "Pre-Retirement Rate of Return*", preRetireROR);
  rows.Add(gdgGeneral, "Retirement Rate of Return*",
           profile ? profile->RetireRORDescrip(yearsUntilRetire) : std::string("N/A"));
  rows.Add(gdgGeneral, "Inflation*", FieldPercent(FRetireCalcs.Settings().RetireCOLA(), kPercentFieldDecimals));

  TRetireIncomeModels& models = FRetireCalcs.RetireValues().IncomeModels();
  const bool hasSpouse = FRetireCalcs.HasSpouse();
  auto* dollar = models.UseDollarModel() ? dynamic_cast<TRetireIncomeDollarModel*>(models.ActiveModel()) : nullptr;
  if (dollar) {
    rows.Add(gdgGeneral, gartSubHeader, "Retirement Monthly Income");
    if (hasSpouse) {
      rows.Add(gdgGeneral, "First Retirement", MoneyText(dollar->FirstRetireIncome()));
      rows.Add(gdgGeneral, "Both Retired", MoneyText(dollar->BothRetiredIncome()));
      rows.Add(gdgGeneral, "Survivor ", MoneyText(dollar->SurvivorIncome()));
      rows.Add(gdgGeneral, gartNotation, "Income values are in today's dollar values");
    } else {
      rows.Add(gdgGeneral, "Monthly Need in Today's Dollars", MoneyText(dollar->ClientIncome()));
    }
  } else {
    TRetireIncomePercentModel& percent = models.PercentModel();
    rows.Add(gdgGeneral, gartSubHeader, "Retirement Income");
    if (hasSpouse) {
      rows.Add(gdgGeneral, "First retirement", FieldPercent(percent.FirstRetired(), kPercentFieldDecimals));
      rows.Add(gdgGeneral, "Both retired", FieldPercent(percent.BothRetired(), kPercentFieldDecimals));
      rows.Add(gdgGeneral, "Survivor ", FieldPercent(percent.Survivor(), kPercentFieldDecimals));
    } else {
      rows.Add(gdgGeneral, "Percent of Retirement Income", FieldPercent(percent.FirstRetired(), kPercentFieldDecimals));
    }
  }
  TGAClientReportRecord* closing =
      rows.Add(gdgGeneral, gartNotation,
               "* Factors used for rates of return, inflation and taxation, if illustrated, are estimates only and "
               "actual rates will most likely differ significantly from illustrated values.");
  closing->DrawLeftLine = false;
  closing->DrawRightLine = false;
  closing->DrawBottomLine = false;

  plGARiskProfilePersonInfo.SetRecordCount(rows.Count());
  plGARiskProfilePersonInfo.First();
}

std::optional<TAllocChart> TdmDBCalcs::AllocChart(const std::string& aGraphicName) const {
  TRiskFundFamilyType familyType;
  if (SameText(aGraphicName, "AllocDefault"))
    familyType = rfftDefault;
  else if (SameText(aGraphicName, "AllocRecommended"))
    familyType = rfftRecommended;
  else
    return std::nullopt;
  const IRiskProfileSource* profile = FRetireCalcs.RiskProfile();
  if (!profile) return std::nullopt;
  const int yearsOut = static_cast<int>(std::ceil(FRetireCalcs.Client().YearsUntilRetire()));
  const TRiskPortfolio* portfolio = profile->GetByYearsOut(yearsOut);
  if (!portfolio) return std::nullopt;
  const std::vector<TRiskFund>* funds = &portfolio->Funds;
  if (portfolio->FundFamilyBased) {
    const TRiskFundFamily* family = portfolio->FamilyByType(familyType);
    if (!family) return std::nullopt;
    funds = &family->Funds;
  }
  if (funds->empty()) return std::nullopt;

  TAllocChart chart;
  const bool advisory = IsFelnhartPlanAdvisory();
  const bool retail = FPensionConfig->RiskProfileReportType() == rprtRetail;
  chart.Style = retail || advisory ? acsDonut : acsPie;
  // The retail donut goes without a title.
  if (!retail)
    chart.Title = familyType == rfftDefault ? portfolio->Name : "Asset Allocation for " + portfolio->Description;
  chart.WrapTitle = advisory || chart.Style == acsPie;
  for (std::size_t i = 0; i < funds->size(); ++i) {
    const TColor color = chart.Style == acsDonut ? kAllocDonutColors[i % kAllocDonutColors.size()]
                                                 : FChartPensionCfg->AccountColorByIndex(static_cast<int>(i));
    chart.Slices.push_back({(*funds)[i].Name, (*funds)[i].Weight, color});
  }
  return chart;
}

bool TdmDBCalcs::GetGraphic(const std::string& aGraphicName, const std::function<void(const TAllocChart&)>& aDraw) {
  if (const std::optional<TAllocChart> chart = AllocChart(aGraphicName); chart && aDraw) aDraw(*chart);
  return false;
}

}  // namespace kivu
