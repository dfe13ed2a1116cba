// The report settings record, the person records and the contribution
// limits of the gap report.
#include <algorithm>

#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/overview_values.h"
#include "gap_core/settings/pension_config.h"
#include "pension/pension_account.h"
#include "pension/service_years_texts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/contrib_limit_tables.h"
#include "model/contrib/retire_fund_types.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "gap_core/print_data/db_calcs_fields.h"
#include "reports/records/report_variables.h"
#include "settings/agent_setup.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

const char kDefaultAdvisorDescrip[] =
    "Dorvalia Financial Professionals put education, planning and service first. Every representative is trained to "
    "work with school district and nonprofit employees, and brings a broad choice of investments and personal "
    "planning, so that your interests always come first.";

const char* ReportTitle(TPensionReportCaption aCaption) {
  switch (aCaption) {
    case prtPensionReport:
      return "Pension Report";
    case prtRetirePlanningRpt:
      return "Retirement Planning Report";
    case prtFedBeneAnalysis:
      return "Federal Benefit Analysis";
    case prtRetireIncomePlan:
      return "Retirement Income Plan";
    default:
      return "Gap Analysis Report";
  }
}

struct TVertLayout {
  double SpacingFrac, OffsetTop, OffsetBottom;
};

TVertLayout VertLayout(TGapReportVertLayout aLayout) {
  switch (aLayout) {
    case grvlTight:
      return {0.5, 0.015, 0.015};
    case grvlVeryTight:
      // Templates were laid out against the single-precision constant.
      return {static_cast<double>(0.2f), 0.005, 0.005};
    default:
      return {1.0, 0.0313, 0.0313};
  }
}

int AddIncomeFrequencyID(TAddSavingsFreq aFreq, int aPayPerYear) {
  return aFreq != asfMonthly && aPayPerYear != 12 ? 1 : 0;
}

}  // namespace

void TdmDBCalcs::LoadPlanContribLimits() {
  FPlanContribLimits->Clear();
  const int year = TTSAFund::Class()->ContribLimitYear();
  const auto add = [&](const char* aPlanType, const char* aDescrip, const TLimitTable& aTable) {
    FPlanContribLimits->Add(aPlanType, aDescrip, LimitForYear(aTable, year).ToDouble(),
                            LimitForYear(aTable, year - 1).ToDouble());
  };
  const char* qualified = "401(k), 403(b), and Governmental 457(b) plans";
  add(qualified, "Elective deferrals*", ElectiveDeferralLimits);
  add(qualified, "Catch-up contributions age 50 to 59 and age 64 and older", CatchUpLimits);
  add(qualified, "Catch-up contributions age 60 to 63", Age60To63CatchUpLimits);
  add(qualified, "Defined contribution limits", DCAnnualAdditionsLimits);
  add(qualified, "Annual compensation", CompensationLimits);
  add("IRAs", "Contribution limit", IRAContribLimits);
  add("IRAs", "Catch-up contributions (age 50+)", IRACatchUpLimits);
  const char* phaseOut = "IRA AGI deduction phase-out starting at";
  add(phaseOut, "Joint return", IRADeductionPhaseOutJoint);
  add(phaseOut, "Single or Head of Household", IRADeductionPhaseOutSingle);
  add("SEP", "Minimum compensation", SEPMinCompensation);
  add("SEP", "Maximum compensation", CompensationLimits);
  add("SIMPLE plans", "Maximum contribution", SIMPLEContribLimits);
  add("SIMPLE plans", "Catch-up contributions", SIMPLECatchUpLimits);
  plPlanContribLimits.SetRecordCount(FPlanContribLimits->Count());
}

Variant TdmDBCalcs::plPlanContribLimitsGetFieldValue(std::string_view aField) {
  const int year = TTSAFund::Class()->ContribLimitYear();
  if (SameField(aField, "CurrYear")) return year;
  if (SameField(aField, "PrevYear")) return year - 1;
  const int index = plPlanContribLimits.RecordIndex();
  if (index < 0 || index >= FPlanContribLimits->Count()) return Variant::Null();
  const TRetireContribLimitItem& row = *FPlanContribLimits->Items(index);
  if (SameField(aField, "PlanName")) return row.PlanType;
  if (SameField(aField, "Descrip")) return row.Descrip;
  if (SameField(aField, "CurrLimit")) return row.CurrLimit;
  if (SameField(aField, "PrevLimit")) return row.PrevLimit;
  return Variant::Null();
}

Variant TdmDBCalcs::plGapClientSpouseGetFieldValue(std::string_view aField) {
  const int cs = plGapClientSpouse.RecordIndex();
  if (cs < 0 || cs > FRetireCalcs.HighCS()) return Variant::Null();
  TRetirePersonBase& person = FRetireCalcs.Persons(cs);
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("ReportTitle")) return std::string(ReportTitle(FPensionConfig->ReportCaption()));
  if (is("CS_ID")) return cs;
  if (is("ClientSpouseName") || is("Name")) return PersonFirstName(cs);
  if (is("SpousesName")) return PersonFirstName(cs == csClient ? csSpouse : csClient);
  if (is("MonthsToWait")) return IntToStr(FMonthsToWait);
  if (is("RetirePlanType")) return RetirePlanType(cs);
  if (is("AvgShortfallPercent")) {
    TRetireValuesTimePeriod& average = FRetireCalcs.RetireValues().Averages();
    return average.TotalNeed() > Currency() ? Variant(average.ShortfallPercent()) : Variant::Null();
  }
  if (is("AvgShortfall")) return FRetireCalcs.RetireValues().Averages().Shortfall();
  // As the overview writes it; the share only where there is a need.
  if (is("AvgShortfallText")) {
    TRetireValuesTimePeriod& average = FRetireCalcs.RetireValues().Averages();
    return average.TotalNeed() > Currency() ? ShortfallWithPercent(average.Shortfall(), average.ShortfallPercent())
                                            : OverviewMoney(average.Shortfall());
  }
  if (is("PlanName")) {
    TRetirePerson* retirePerson = RetirePerson(cs);
    TPensionAccount* act = retirePerson ? retirePerson->DefaultPensionAct() : nullptr;
    if (!act) return std::string("Unassigned");
    return act->Plan() ? act->Plan()->PlanName() : act->Name();
  }
  if (is("CurrAge")) return ShortYears(person.CurrentAge());
  if (is("RetireAge")) return ShortYears(person.RetireAgeDbl());
  if (is("CurrSpouseAge")) return person.ShowSpouse() ? ShortYears(person.SpousesAge()) : std::string("N/A");
  if (is("RetireSpouseAge")) return person.ShowSpouse() ? ShortYears(person.RetireSpouseAge()) : std::string("N/A");
  if (is("CurrYOS") || is("RetireYOS")) {
    // The account's crediting service, as the Overview shows it.
    TRetirePerson* retirePerson = RetirePerson(cs);
    if (TPensionAccount* act = retirePerson ? retirePerson->DefaultPensionAct() : nullptr) {
      const TServiceYearsTexts service = CreditingServiceTexts(*act, Date());
      return is("CurrYOS") ? service.Current : service.Retirement;
    }
    return ServiceYearsText(is("CurrYOS") ? person.CurrentYOS() : person.RetireYOS());
  }
  if (is("RetireDate")) return Variant::FromDate(person.RetireDate());
  if (is("CurrAnnualSalary")) return person.AnnualIncome();
  if (is("RetireAnnualSalary")) return person.RetireAnnualIncome().ToDouble();
  if (is("AddIncomeFrequenceMethod_ID"))
    return AddIncomeFrequencyID(FPensionConfig->AddSavingsFreq(), person.PayPerYear());
  if (is("PayPerYear")) return person.PayPerYear();
  if (is("ShowCalcSection")) return HasPensionPlan(cs) || ShowSSDetailCalcs(cs);
  if (is("ShowSSDetailCalcs")) return ShowSSDetailCalcs(cs);
  return Variant::Null();
}

std::string TdmDBCalcs::RetireNeedText() const {
  TRetireIncomeModels& models = FRetireCalcs.RetireValues().IncomeModels();
  const bool dollarMethod = models.IncomeMethod() == ritnmDollar;
  auto* dollars = dynamic_cast<TRetireIncomeDollarModel*>(
      models.ModelOfClass(RetireNeedsModelClassOf<TRetireIncomeDollarModel>()));
  TRetireIncomePercentModel& percents = models.PercentModel();
  if (FRetireCalcs.HasSpouse()) {
    if (dollarMethod && dollars)
      return Format(
          "%.0m per month for the first retiree, %.0m while both are retired and %.0m for the survivor  (all "
          "expressed in today's dollars)",
          {dollars->FirstRetireIncome(), dollars->BothRetiredIncome(), dollars->SurvivorIncome()});
    return Format("%s of the the first retiree's income, %s of your cominbed incomes and %s for the survivor",
                  {TrimmedPercent(percents.FirstRetired(), 2), TrimmedPercent(percents.BothRetired(), 2),
                   TrimmedPercent(percents.Survivor(), 2)});
  }
  if (dollarMethod && dollars)
    return Format("%.0m per month in today\xE2\x80\x99s dollars", {dollars->ClientIncome()});
  return Format("%s of your pre-retirement income", {TrimmedPercent(percents.FirstRetired(), 2)});
}

Variant TdmDBCalcs::plGapConfigGetFieldValue(std::string_view aField) {
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  TRetirePersonBase& client = FRetireCalcs.Client();
  const TRetireTaxMethod taxMethod = FRetireCalcs.Settings().TaxMethod();
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  // Under a tax method the projection has no all-money figure (it answers
  // -1); the need is after taxes and met by pre-tax savings.
  const TRetireTaxSavingsMethod money = taxMethod == rtmNone ? rtsmNoTaxes : rtsmPreTaxMoney;
  const auto addSavings = [&](double aYearsFromNow) {
    return std::max(values.CalcAddMonthlySavings(csClient, money, aYearsFromNow, -1), Currency());
  };
  const auto lumpSumAtRetirement = [&] { return std::max(values.GetLumpSumSavingsNeeded(money, true, 0), Currency()); };
  const auto oneYearOn = [&]() -> Variant {
    if (client.YearsUntilRetire() < 1) return std::string("N/A");
    return MoneyText(addSavings(1));
  };
  if (is("Disclaimer")) return FReportDisclaimer;
  if (is("ReportOrder")) return static_cast<int>(FPensionConfig->MainReportOrder());
  if (is("PrintDataAndCalcsOnSeparatePages")) return FPensionConfig->PrintDataAndCalcsOnSeparatePages();
  if (is("RetireIncomeMethod_ID")) return taxMethod == rtmTaxWise ? 1 : 0;
  if (is("TaxMethodID")) return static_cast<int>(taxMethod);
  if (is("FelnhartPlanAdvisory")) return IsFelnhartPlanAdvisory();
  if (is("TaxNeutralMethod_ID")) return static_cast<int>(values.IncomeModels().IncomeMethod());
  if (is("HasSpouse")) return FRetireCalcs.HasSpouse();
  if (is("SpouseName"))
    return Trim(FMasterTexts.MasterSpouseName ? FMasterTexts.MasterSpouseName()
                                              : FRetireCalcs.HasSpouse() ? FRetireCalcs.Spouse().FirstName()
                                                                         : std::string());
  const TVertLayout layout = VertLayout(FPensionConfig->ReportVerticalLayout());
  if (is("VertcalSpacingFrac")) return layout.SpacingFrac;
  if (is("OffsetTop")) return layout.OffsetTop;
  if (is("OffsetBottom")) return layout.OffsetBottom;
  if (is("HasShortfall")) return values.HasShortfall();
  if (is("YearsUntilRetire")) return LowerCase(GetYearsDescription(client.YearsUntilRetire(), false, false, false));
  if (is("AddRetireSavings") || is("AddMonthlySavings")) return addSavings(0);
  // Like its monthly twin: the deposits that start one year from now.
  if (is("AddRetireSavingsOneYear") || is("AddMonthlySavingsOneYear")) return oneYearOn();
  if (is("CurrRetireSavings") || is("CurrMonthlySavings")) return values.CurrRetireSavings();
  if (is("TotalRetireSavings")) return values.CurrRetireSavings() + addSavings(0);
  if (is("CurrSavingsBalance")) return values.CurrBalance();
  if (is("RetireSavingsBalance")) return values.RetireBalance();
  if (is("RetireSavingsNeeded")) return values.RetireBalance() + lumpSumAtRetirement();
  if (is("RetireAddSavingsNeeded")) return lumpSumAtRetirement();
  if (is("RetireNeedText")) return RetireNeedText();
  if (is("RetireInflation")) return TrimmedPercent(FRetireCalcs.Settings().RetireCOLA(), 2);
  if (is("HasSpouseDOB")) return FRetireCalcs.HasSpouse() || client.SpousesDOBValid();
  if (is("RetireChartIncomeAboveNeedMsg"))
    return std::string(FRetireYearsChartShowIncomeAboveNeed ? "Income in Excess of the Need is not Displayed in the Chart"
                                                            : "");
  if (is("AllocationDescrip")) return FRetireCalcs.GetPortfolioDescription();
  if (is("RiskTolerance")) return FRetireCalcs.GetRiskProfileName();
  if (is("RiskToleranceLowerCase")) return LowerCase(FRetireCalcs.GetRiskProfileName());
  if (is("RiskProflileGeneralAlloc")) return FRetireCalcs.GetPortfolioName();
  if (is("RiskProflileRecommendedAlloc")) return FRetireCalcs.GetPortfolioModelName();
  if (is("RiskProflileRatesOfReturnPageNumber")) {
    const TKIVUReportVariable* page = GetKIVUReportVariables().ByName("AppendixPageNumber");
    return page && !page->Value().IsNull() && !page->Value().IsEmpty() ? page->Value() : Variant(std::string("N/A"));
  }
  if (is("WQHCustomAdvisorDescrip"))
    return FAgentSetup->WQHUseCustomAdvisorDescrip ? FAgentSetup->WQHCustomAdvisorDescrip
                                                   : std::string(kDefaultAdvisorDescrip);
  if (is("HasExcessRetireIncome")) return values.GetHasIgnoredIncome();
  if (is("ShowAddSavingsNote"))
    return FRetireCalcs.HasSpouse() && client.RetireDate() != FRetireCalcs.Spouse().RetireDate();
  if (is("ClientAddIncomeFrequenceMethod_ID"))
    return AddIncomeFrequencyID(FPensionConfig->AddSavingsFreq(), client.PayPerYear());
  if (is("ClientPayPerYear")) return client.PayPerYear();
  if (is("Descrip")) return FOverviewHeader;
  if (is("DBGridShowAddSavings")) return FPensionConfig->DBGridShowAddSavings();
  if (is("DBGridShowAddSavingsInMonths")) return FPensionConfig->DBGridShowAddSavingsInMonths();
  if (is("DBGridAddSavingsPosition")) return static_cast<int>(FPensionConfig->DBGridAddSavingsPosition());
  return Variant::Null();
}

}  // namespace kivu
