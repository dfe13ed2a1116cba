#include "calculators/social_security/record/ss_reporting_dm.h"

#include <algorithm>

#include "calculators/social_security/record/ss_report_texts.h"
#include "datamodules/ss_settings.h"
#include "model/social_security/ss_calcs.h"
#include "model/social_security/ss_descriptions.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_year_consts.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

using report::FieldType;

namespace {

constexpr const char* kPipelineNames[] = {
    "plSSData", "plSSSData", "plSSPersonData", "plSSHistoricalIncome", "plSSScenarios", "plSSScenarioSteps",
    "plSSCalcs", "plSSConfig", "plSSDefs", "plSSIncomeGridRows", "plSSIncomeGridColumns", "plSSIncomeGridHeaders",
    "plSSIncomeGridSubHeaders", "plSSIncomeGridFooters", "plSSAccumGridRows", "plSSAccumGridHeaders",
    "plSSAccumGridColumns"};
static_assert(std::size(kPipelineNames) == TdmSSReporting::kPipelineCount);

constexpr int kIncomeGridReportID = 1400;
constexpr int kAccumGridReportID = 1401;
constexpr const char* kAboveMaximumMark = "\u2020";

bool Is(std::string_view aField, const char* aName) { return SameText(aField, aName); }

std::string Money0(double aValue) { return Format("%.0m", {aValue}); }

const char* COLAMethodName(TSSCOLAMethod aMethod) {
  switch (aMethod) {
    case ssim10YearAvg: return "10 Year Average";
    case ssim20YearAvg: return "20 Year Average";
    case ssim30YearAvg: return "30 Year Average";
    case ssimZero: return "No Inflation";
    case ssimCustom: return "Custom";
  }
  return "";
}

const char* BenefitMethodName(TSSBenefitMethod aMethod) {
  switch (aMethod) {
    case ssbmProjectedValue: return "Estimated Benefit";
    case ssbmHistoricalIncome: return "Historical Income";
    case ssbmMonthlyIncome: return "Currently Receiving Benefits";
    case ssbmNone: return "No Benefit";
  }
  return "";
}

const char* CompareMethodTagName(TSSCompareIncomeMethod aMethod) {
  switch (aMethod) {
    case sscaTimeValueMoney: return "Highest Present Value";
    case sscaLumpSumInvestment: return "Highest Lump-Sum Investment";
    default: return "Highest Lifetime Income";
  }
}

const char* HighestScenarioKind(TSSCompareIncomeMethod aMethod) {
  switch (aMethod) {
    case sscaTimeValueMoney: return "Present Value";
    case sscaLumpSumInvestment: return "Lump Sum Investment";
    default: return "Total Cash Flow";
  }
}

std::string ShortAge(double aAge) { return GetYearsDescription(aAge + 0.005); }

std::string ShortDate(TDateTime aDate) { return aDate > 0 ? DateToStr(aDate) : std::string(); }

Variant DateValue(TDateTime aDate) { return aDate > 0 ? Variant::FromDate(aDate) : Variant::Null(); }

// The cell number a history field ends in ("Year3" is cell 3); 0 for none.
int CellOf(std::string_view aField, std::string_view aStem) {
  if (aField.size() != aStem.size() + 1 || !SameText(aField.substr(0, aStem.size()), aStem)) return 0;
  const char c = aField.back();
  return c >= '1' && c <= '5' ? c - '0' : 0;
}

}  // namespace

// ---- earnings-history rows ----

void TSSHistoricalIncomeRow::AssignRowValue(int aCell, const TSSHistoricalIncomeCell& aValue) {
  if (aCell >= 1 && aCell <= 5) FCells[aCell - 1] = aValue;
}

const TSSHistoricalIncomeCell& TSSHistoricalIncomeRow::Cell(int aCell) const {
  static const TSSHistoricalIncomeCell empty;
  return aCell >= 1 && aCell <= 5 ? FCells[aCell - 1] : empty;
}

// ---- the module ----

TdmSSReporting::TdmSSReporting(TSocialSecurityData* aData, TSocialSecurityCalcs* aCalcs,
                               std::vector<TSSPictureSource> aPages, std::function<bool()> aCalculating)
    : FData(aData), FCalcs(aCalcs), FCalcPages(std::move(aPages)), FCalculating(std::move(aCalculating)) {
  CreatePipelines();
}

TdmSSReporting::~TdmSSReporting() = default;

TSetupSocialSecurity& TdmSSReporting::Config() const { return FConfig ? *FConfig : SocialSecuritySetup(); }

bool TdmSSReporting::HasSpouse() const { return FData->FIncludeSpouse; }

report::PipelineDecls TdmSSReporting::Declarations() {
  const FieldType S = FieldType::String, M = FieldType::Memo, I = FieldType::Integer, D = FieldType::Double,
                  C = FieldType::Currency, B = FieldType::Boolean, T = FieldType::DateTime, G = FieldType::Graphic;
  report::PipelineDecls decls(kPipelineCount);
  auto set = [&](TPipelineIndex aIndex, std::vector<report::FieldDef> aFields) {
    decls[aIndex] = {kPipelineNames[aIndex], std::move(aFields)};
  };
  set(plSSData, {{"IncludeSpouse", B},        {"ClientName", S},          {"SpouseName", S},
                 {"COLAMethod", S},           {"COLA", D},                {"ClientDOB", T},
                 {"SpouseDOB", T},            {"ClientFRA", S},           {"SpouseFRA", S},
                 {"ClientFRADate", T},        {"SpouseFRADate", T},       {"ClientLifeExpectAge", S},
                 {"SpouseLifeExpectAge", S},  {"ClientLifeExpectDate", T}, {"SpouseLifeExpectDate", T},
                 {"ClientHasSSEarnings", S},  {"SpouseHasSSEarnings", B}, {"ClientSSAge62Income", C},
                 {"SpouseSSAge62Income", C},  {"ClientSSFRAIncome", C},   {"SpouseSSFRAIncome", C},
                 {"ClientSSAge70Income", C},  {"SpouseSSAge70Income", C}});
  set(plSSSData, {{"RecID", I}, {"RecType", I}, {"Prompt", S}, {"Data1", S}, {"Data2", S}});
  set(plSSPersonData, {{"Person_ID", I},
                       {"Name", S},
                       {"EarningsMethod_ID", I},
                       {"EarningsMethodDescrip", S},
                       {"CurrentBenefit", D},
                       {"FRABenefit", D},
                       {"IncomeFootnotes", M}});
  std::vector<report::FieldDef> history{{"ParentRecID", I}};
  for (int k = 1; k <= 5; ++k) {
    const std::string n = std::to_string(k);
    history.push_back({"Year" + n, k <= 3 ? I : S});
    history.push_back({"Earnings" + n, k <= 3 ? C : D});
    history.push_back({"Footnote" + n, S});
    history.push_back({"ProjectedEarnings" + n, B});
  }
  set(plSSHistoricalIncome, history);
  set(plSSScenarios, {{"ScenarioID", S}, {"Name", S}, {"Descrip", M}, {"IncomeChart", G}});
  set(plSSScenarioSteps,
      {{"ScenarioID", I}, {"Person", S}, {"Number", I}, {"Descrip", M}, {"OnlyOneIngroup", B}, {"OnlyAction", S}});
  set(plSSCalcs, {{"NumAnalysis", I}, {"LargestIncome", S}, {"CompareIncomesChart", G}, {"CompareCashFlowChart", G}});
  set(plSSConfig, {{"ReportTitle", S},
                   {"SSDisclaimer", M},
                   {"IncludeROR", B},
                   {"ROR", D},
                   {"SSIncomeLimitYear", I},
                   {"SSIncomeLimit", D},
                   {"SSPreFRAIncomeLimit", D},
                   {"UnderstandingSS", M},
                   {"SSTaxation", M},
                   {"SSTaxationFooter", S},
                   {"SSDisclosure", M}});
  set(plSSDefs, {{"Word", M}, {"Abbr", S}, {"Def", S}, {"WordAbbr", S}, {"IsFooter", B}});
  set(plSSIncomeGridRows, {{"RowIdx", I},
                           {"GroupIdx", I},
                           {"ShowHeader", B},
                           {"HeaderColumnWidthsCommaText", S},
                           {"HeaderColumnCount", I},
                           {"ColumnCount", I},
                           {"ColumnWidthsCommaText", S},
                           {"FooterColumnWidthsCommaText", S},
                           {"FooterColumnCount", I}});
  set(plSSIncomeGridColumns, {{"RowIdx", I},
                              {"GroupIdx", I},
                              {"Caption", S},
                              {"RightLineStyle", I},
                              {"Width", D},
                              {"ShowLeftLine", B}});
  set(plSSIncomeGridHeaders, {{"GroupIdx", I}, {"Caption", S}, {"Width", D}, {"ShowLeftLine", B}});
  set(plSSIncomeGridSubHeaders,
      {{"GroupIdx", I}, {"Caption", S}, {"RightLineStyle", I}, {"Width", D}, {"ShowLeftLine", B}});
  set(plSSIncomeGridFooters,
      {{"GroupIdx", I}, {"Caption", S}, {"Width", D}, {"ShowLeftLine", B}, {"ShowRightLine", B}});
  set(plSSAccumGridRows, {{"RowIdx", I}, {"GroupIdx", I}, {"ColumnCount", I}, {"ColumnWidthsCommaText", S}});
  set(plSSAccumGridHeaders, {{"GroupIdx", I}, {"Caption", S}, {"Width", D}, {"ShowLeftLine", B}});
  set(plSSAccumGridColumns, {{"RowIdx", I},
                             {"GroupIdx", I},
                             {"Caption", S},
                             {"RightLineStyle", I},
                             {"Width", D},
                             {"ShowLeftLine", B},
                             {"ShowBottomLine", B}});
  return decls;
}

void RegisterSSReportingPipelines() {
  static const bool once = [] {
    report::RegisterPipelineDeclarations(TdmSSReporting::Declarations());
    return true;
  }();
  (void)once;
}

void TdmSSReporting::CreatePipelines() {
  const report::PipelineDecls decls = Declarations();
  for (int i = 0; i < kPipelineCount; ++i) {
    auto pipeline = std::make_unique<report::JitPipeline>(kPipelineNames[i]);
    for (const report::FieldDef& field : decls[static_cast<std::size_t>(i)].Fields) pipeline->AddField(field);
    const auto index = static_cast<TPipelineIndex>(i);
    pipeline->OnGetFieldValue = [this, index](report::JitPipeline& aPipeline, std::string_view aField) -> Variant {
      const int record = aPipeline.RecordIndex();
      if (record < 0 || record >= aPipeline.RecordCount()) return Variant::Null();
      switch (index) {
        case plSSData: return DataValue(aField);
        case plSSSData: return SDataValue(record, aField);
        case plSSPersonData: return PersonValue(record, aField);
        case plSSHistoricalIncome: return HistoricalIncomeValue(record, aField);
        case plSSScenarios: return ScenarioValue(record, aField);
        case plSSScenarioSteps: return StepValue(record, aField);
        case plSSCalcs: return Variant::Null();
        case plSSConfig: return ConfigValue(aField);
        case plSSDefs: return DefsValue(record, aField);
        default: return GridValue(index, record, aField);
      }
    };
    FPipelines.push_back(std::move(pipeline));
  }
  for (TPipelineIndex one : {plSSData, plSSConfig, plSSCalcs}) FPipelines[one]->SetRecordCount(1);
  FPipelines[plSSDefs]->SetRecordCount(kSSDefinitionCount + 1);
  FPipelines[plSSScenarios]->OnGetFieldAsPicture = [this](report::JitPipeline& aPipeline, std::string_view aField) {
    const int record = aPipeline.RecordIndex();
    if (!Is(aField, "IncomeChart") || record < 0 || record >= aPipeline.RecordCount()) return report::FieldPicture{};
    return GetPagePicture("dbimgSSScenario", record, FScenarioIncomeCharts);
  };
  FPipelines[plSSCalcs]->OnGetFieldAsPicture = [this](report::JitPipeline&, std::string_view aField) {
    if (Is(aField, "CompareIncomesChart"))
      return GetPagePicture("dbimgSSCompareIncomes", 0, FScenarioCompareIncomeCharts);
    if (Is(aField, "CompareCashFlowChart"))
      return GetPagePicture("dbimgSSCompareCashFlow", 0, FScenarioCompareCashFlowCharts);
    return report::FieldPicture{};
  };
  FPipelines[plSSScenarioSteps]->SetMaster(FPipelines[plSSScenarios].get(), "ScenarioID");
  FPipelines[plSSIncomeGridColumns]->SetMaster(FPipelines[plSSIncomeGridRows].get(), "RowIdx");
  FPipelines[plSSAccumGridColumns]->SetMaster(FPipelines[plSSAccumGridRows].get(), "RowIdx");
  FPipelines[plSSHistoricalIncome]->SetMaster(FPipelines[plSSSData].get(), "ParentRecID", "RecID");
  // A data row without earnings, a scenario without steps still prints.
  FPipelines[plSSHistoricalIncome]->PrintMasterWithoutDetail = true;
  FPipelines[plSSScenarioSteps]->PrintMasterWithoutDetail = true;
}

std::vector<report::Pipeline*> TdmSSReporting::Pipelines() const {
  std::vector<report::Pipeline*> pipelines;
  for (const auto& pipeline : FPipelines) pipelines.push_back(pipeline.get());
  return pipelines;
}

// ---- PreparePrint ----

bool TdmSSReporting::PreparePrint() {
  if (FCalculating && FCalculating()) return false;
  FReportData.Clear();
  FScenarios.Clear();
  FHighIncomeIndex = -1;
  int highestID = -1;
  for (TSSScenario* saved : FCalcs->SavedScenarios1()) {
    auto copy = std::make_unique<TSSScenario>(FData, saved->OrigClientDate1(), saved->OrigSpouseDate1());
    copy->Assign(*saved);
    copy->Calculate();  // at once when the saved scenario was calculated already
    highestID = std::max(highestID, copy->ID());
    FScenarios.Add(std::move(copy));
  }
  if (Config().AlwaysReportHighIncome()) {
    TSSGenScenarios& generated = FCalcs->GeneratedScenarios();
    const TSSScenario* high = generated.HighestIncome();
    if (high && !FScenarios.FindMatching(*high)) {
      auto copy = std::make_unique<TSSScenario>(FData, high->OrigClientDate1(), high->OrigSpouseDate1());
      copy->Assign(*high);
      copy->Calculate();
      copy->SetTagName(CompareMethodTagName(generated.CompareIncomeMethod()));
      // An identity of the report's own, so the charts draw it beside the
      // saved scenarios without it standing for any of them.
      copy->SetID(highestID + 1);
      FScenarios.Insert(0, std::move(copy));
      FHighIncomeIndex = 0;
    }
  }
  FActionDescrips.clear();
  FScenarioDescrip.assign(static_cast<std::size_t>(FScenarios.Count()), std::string());
  for (int i = 0; i < FScenarios.Count(); ++i) {
    TSSScenario& scenario = *FScenarios.Items(i);
    FScenarioDescrip[static_cast<std::size_t>(i)] = DescribeScenario(scenario);
    AddActionDescrips(i, scenario.Client());
    if (scenario.HasSpouse()) AddActionDescrips(i, scenario.Spouse());
  }
  FPipelines[plSSScenarios]->SetRecordCount(FScenarios.Count());
  FPipelines[plSSScenarioSteps]->SetRecordCount(static_cast<int>(FActionDescrips.size()));
  FPipelines[plSSPersonData]->SetRecordCount(HasSpouse() ? 2 : 1);
  return true;
}

std::string TdmSSReporting::DescribeScenario(TSSScenario& aScenario) const {
  struct TPersonIncome {
    std::string Age, Start, Compare;
    double Total = 0;
  };
  auto describe = [&](const TSSPersonScenario& aPart) {
    TPersonIncome income;
    if (const TSSAction* first = aPart.Actions().First())
      income.Age = TSSDescriptionCSSeparate::GetAgeDescription(first->Years(), first->Months());
    const TDateTime start = aPart.IncomeStartDate();
    if (start > 0) income.Start = FormatDateTime("mmmm, yyyy", start);
    if (FData->FCalcAnalysis == sscaTimeValueMoney)
      income.Compare = Format(" (cash equivalent of %.0m)", {aPart.TimeValueOfMoney()});
    else if (FData->FCalcAnalysis == sscaLumpSumInvestment)
      income.Compare = Format(" (cash investment of %.0m)", {aPart.TimeValueOfMoney()});
    income.Total = aPart.TotalIncome();
    return income;
  };
  (void)aScenario.TimeValueOfMoney();  // the persons' measures are worked out on first read
  const TPersonIncome client = describe(aScenario.Client());
  if (!aScenario.HasSpouse())
    return Format("Social Security income starts at age %s (%s) for a total distribution of %.0m%s.",
                  {client.Age, client.Start, client.Total, client.Compare});
  const TPersonIncome spouse = describe(aScenario.Spouse());
  return Format(
      "The client's Social Security income starts at age %s (%s) for a total distribution of %.0m%s.  The spouse's "
      "income starts at age %s (%s) with a total distribution of %.0m%s.",
      {client.Age, client.Start, client.Total, client.Compare, spouse.Age, spouse.Start, spouse.Total, spouse.Compare});
}

void TdmSSReporting::AddActionDescrips(int aScenarioID, const TSSPersonScenario& aPart) {
  const int cs = aPart.CS() == csSpouse ? 1 : 0;
  const std::size_t first = FActionDescrips.size();
  int number = 0;
  for (int i = 0; i < aPart.Actions().Count(); ++i) {
    const std::string text = Trim(TSSDescriptionCSSeparate::GetActionDescription(*aPart.Actions().Items(i)));
    if (text.empty()) continue;
    FActionDescrips.push_back({aScenarioID, cs, ++number, text, false});
  }
  for (std::size_t i = first; i < FActionDescrips.size(); ++i) FActionDescrips[i].OnlyOneInGroup = number < 2;
}

// ---- BeforePrint ----

void TdmSSReporting::BeforePrint(const TSSPrintRun& aRun) {
  FReportData.Clear();
  FHistoricalIncomeRows.clear();
  FHistoryPrinted = false;
  FAboveMaximum = false;
  TSSClient& client = FData->Client();
  TSSPerson& spouse = FData->Spouse();
  const bool withSpouse = HasSpouse();
  auto second = [&](const std::string& aValue) { return withSpouse ? aValue : std::string(); };
  const std::string spouseName = withSpouse ? spouse.FirstName() : std::string();

  FReportData.Add("Data");
  FReportData.Add(prtNote,
                  "This following analysis is based on the following information and projections into the future that "
                  "may or may not be accurate.");
  FReportData.Add(prtSubHeader, "Configuration");
  FReportData.Add("COLA Method", COLAMethodName(FData->FCOLAMethod), "");
  FReportData.Add("COLA Value", TrimmedPercent(FData->COLA()), "");
  FReportData.Add("Include Spouse in Illustration", withSpouse ? "Yes" : "No", "");
  if (FData->FCalcAnalysis != sscaNone) FReportData.Add("Rate of Return", TrimmedPercent(FData->FRetireROR), "");
  FReportData.Add(client.FirstName(), spouseName);
  FReportData.Add("Date of Birth", ShortDate(client.DOB()), second(ShortDate(spouse.DOB())));
  FReportData.Add("Life Expectancy Age", GetYearsDescription(client.FLifeExpectAge, false),
                  second(GetYearsDescription(spouse.FLifeExpectAge, false)));
  if (withSpouse && (client.FBenefitMethod == ssbmHistoricalIncome || client.FBenefitMethod != spouse.FBenefitMethod)) {
    AddBenefitMethodData(1);
    AddBenefitMethodData(2);
  } else if (client.FBenefitMethod == ssbmHistoricalIncome) {
    AddBenefitMethodData(1);
  } else {
    AddBenefitMethodData(0);
  }
  if (client.FHasWidowBenes && client.FPredeceasedPIA > Currency(0))
    FReportData.Add(prtNote, Format("The client is eligible for a survivor benefit. The deceased spouse had a FRA "
                                    "Income of %.0m.",
                                    {client.FPredeceasedPIA.ToDouble()}));
  FReportData.Add("Calculations");
  FReportData.Add(prtNote, "These calculated values are based on the data provided above.");
  FReportData.Add(client.FirstName(), spouseName);
  FReportData.Add("Full Retirement Age (FRA)", client.FFRADescrip, second(spouse.FFRADescrip));
  FReportData.Add("FRA Date", ShortDate(client.FFRADate), second(ShortDate(spouse.FFRADate)));
  FReportData.Add("Life Expectancy Date", ShortDate(client.FLifeExpectDate), second(ShortDate(spouse.FLifeExpectDate)));
  if (client.HasCalculatedBenefit() || (withSpouse && spouse.HasCalculatedBenefit())) {
    FReportData.Add(prtSubHeader, "Calculated Social Security Earnings");
    auto amount = [](const TSSPerson& aPerson, Currency aValue) {
      return aPerson.HasCalculatedBenefit() ? Money0(aValue.ToDouble()) : std::string("N/A");
    };
    FReportData.Add("At Age 62", amount(client, client.FSSIncomeAge62), second(amount(spouse, spouse.FSSIncomeAge62)));
    FReportData.Add("At FRA", amount(client, client.FPIA), second(amount(spouse, spouse.FPIA)));
    FReportData.Add("At Age 70", amount(client, client.FSSIncomeAge70), second(amount(spouse, spouse.FSSIncomeAge70)));
  }
  FPipelines[plSSSData]->SetRecordCount(FReportData.Count());
  FPipelines[plSSHistoricalIncome]->SetRecordCount(static_cast<int>(FHistoricalIncomeRows.size()));
  FPipelines[plSSPersonData]->SetRecordCount(withSpouse ? 2 : 1);

  // Image slots and pictures of this run.
  FImageRects.clear();
  for (const TImageRect& slot : aRun.ImageSlots)
    if (slot.FName.size() >= 7 && SameText(std::string_view(slot.FName).substr(0, 7), "dbimgSS"))
      FImageRects.push_back(slot);
  FScenarioIncomeCharts.clear();
  FScenarioCompareIncomeCharts.clear();
  FScenarioCompareCashFlowCharts.clear();

  FUnderstandingSS = PrepareRTFText(SubstituteReportText(SSUnderstandingText()));
  FSSTaxation = PrepareRTFText(SubstituteReportText(BuildTaxationText()));
  FSSTaxationFooter = PrepareRTFText(SubstituteReportText(SSTaxationFooterText()));

  FHistoricalIncomeNotes.clear();
  if (FHistoryPrinted) FHistoricalIncomeNotes.push_back("Earned income values in italics are estimated values.");
  if (FAboveMaximum)
    FHistoricalIncomeNotes.push_back(std::string(kAboveMaximumMark) +
                                     " Income is above the Maximum Earnings. Social Security does not consider "
                                     "income above the Maximum Earnings value.");
  PrepareIncomeGrids(aRun);
}

void TdmSSReporting::AddBenefitMethodData(int aWhich) {
  TSSPerson& person = aWhich == 2 ? FData->Spouse() : static_cast<TSSPerson&>(FData->Client());
  if (aWhich != 0) FReportData.Add(prtSubHeader, person.FirstName() + "'s Social Security Benefit Projection Method");
  FReportData.Add("Social Security Benefit Method", BenefitMethodName(person.FBenefitMethod),
                  aWhich == 0 && HasSpouse() ? BenefitMethodName(FData->Spouse().FBenefitMethod) : "");
  const int parent = FReportData.Count() - 1;
  auto second = [&](Currency aValue) {
    return aWhich == 0 && HasSpouse() ? Money0(aValue.ToDouble()) : std::string();
  };
  switch (person.FBenefitMethod) {
    case ssbmProjectedValue:
      FReportData.Add("Estimated Benefit at FRA", Money0(person.FPIA.ToDouble()), second(FData->Spouse().FPIA));
      break;
    case ssbmHistoricalIncome: AddHistoricalIncome(parent, person); break;
    case ssbmMonthlyIncome:
      FReportData.Add("Current Benefit", Money0(person.FCurrentBenefit.ToDouble()),
                      second(FData->Spouse().FCurrentBenefit));
      break;
    case ssbmNone: break;
  }
}

void TdmSSReporting::AddHistoricalIncome(int aParentRecID, TSSPerson& aPerson) {
  const TSSAnnualEarnings& earnings = aPerson.FEarnings;
  const int firstYear = earnings.StartYear(), lastYear = earnings.EndYear();
  if (firstYear <= 0 || lastYear < firstYear) return;
  FHistoryPrinted = true;
  // A working life at most: an earnings record cannot make the table run away.
  const int years = std::min(lastYear - firstYear + 1, 130);
  const int rows = (years + 4) / 5;
  for (int r = 0; r < rows; ++r) {
    TSSHistoricalIncomeRow row(aParentRecID);
    for (int k = 1; k <= 5; ++k) {
      const int year = firstYear + r + rows * (k - 1);
      if (year > firstYear + years - 1) continue;
      TSSHistoricalIncomeCell cell;
      cell.Year = year;
      Currency amount = earnings.IncomeByYear(year);
      if (amount < Currency(0)) {
        amount = earnings.CalcIncomeByYear(year);
        cell.Projected = true;
      }
      cell.Earnings = amount.ToDouble();
      if (year >= 1937 && year <= 9999 && amount > GetSSILForYear(static_cast<std::uint16_t>(year))) {
        cell.Footnote = 2;
        FAboveMaximum = true;
      }
      row.AssignRowValue(k, cell);
    }
    FHistoricalIncomeRows.push_back(row);
  }
}

// ---- texts ----

std::string TdmSSReporting::BuildTaxationText() const {
  const std::uint16_t year = SS_LAST_YEAR;
  TStringReplacer vars;
  vars.SetValue("%SSIReduceLimitYear%", std::to_string(year));
  vars.SetValue("%SSIReduceLimitBeforeFRA%", Money0(TSSEarningsTest::LoEarningsTest(year).ToDouble()));
  vars.SetValue("%SSIReduceLimitFRA%", Money0(TSSEarningsTest::HiEarningsTest(year).ToDouble()));
  return vars.Replace(SSTaxationText());
}

std::string TdmSSReporting::SubstituteReportText(const std::string& aText) const {
  TStringReplacer vars;
  const std::uint32_t c = FHeadingColor;
  vars.SetValue("%HEADING_R%", std::to_string(c & 0xFF));
  vars.SetValue("%HEADING_G%", std::to_string((c >> 8) & 0xFF));
  vars.SetValue("%HEADING_B%", std::to_string((c >> 16) & 0xFF));
  vars.SetValue("%HEADING_COLOR%", std::to_string(c & 0xFFFFFF));
  const TSetupSocialSecurity& config = Config();
  vars.SetValue("%HightestIncomeMethod%", CompareMethodTagName(config.CalcAnalysis()));
  const TSSPerson& client = FData->Client();
  const TSSPerson& spouse = FData->Spouse();
  vars.SetValue("%FullRetireAge%",
                HasSpouse() ? Format("%s's FRA is %s; %s's FRA is %s",
                                     {client.FirstName(), ShortAge(client.FFRA), spouse.FirstName(), ShortAge(spouse.FFRA)})
                            : ShortAge(client.FFRA));
  vars.SetValue("%PresentValueCOLA%", TrimmedPercent(config.RetireCOLA()));
  vars.SetValue("%PresentValueROR%", TrimmedPercent(config.RetireROR()));
  const std::uint16_t year = SS_LAST_YEAR;
  vars.SetValue("%SSAnnualLimit%", Money0(TSSEarningsTest::LoEarningsTest(year).ToDouble()));
  vars.SetValue("%SSFRAYearAnnualLimit%", Money0(TSSEarningsTest::HiEarningsTest(year).ToDouble()));
  return vars.Replace(aText);
}

// ---- grids ----

void TdmSSReporting::PrepareIncomeGrids(const TSSPrintRun& aRun) {
  FIncomeGridData.Clear();
  FAccumGridData.Clear();
  std::optional<double> width;
  if (aRun.ReportWidth) {
    width = aRun.ReportWidth(kIncomeGridReportID);
    if (!width) width = aRun.ReportWidth(kAccumGridReportID);
  }
  if (width) {
    TSSGridInput input;
    // The saved scenarios as this run copied them.
    for (int i = 0; i < FScenarios.Count(); ++i)
      if (i != FHighIncomeIndex) input.Scenarios.push_back(FScenarios.Items(i));
    input.IncludeSpouse = HasSpouse();
    input.Monthly = Config().Compare().GridMode() == gmMonthly;
    input.Ages = Config().Compare().ClientSpouseAges();
    input.Width = *width;
    input.Client = {FData->Client().FirstName(), FData->Client().DOB()};
    input.Spouse = {FData->Spouse().FirstName(), FData->Spouse().DOB()};
    BuildSSReportGrids(input, FIncomeGridData, FAccumGridData);
  }
  const auto count = [](std::size_t aCount) { return static_cast<int>(aCount); };
  FPipelines[plSSIncomeGridRows]->SetRecordCount(FIncomeGridData.Count());
  FPipelines[plSSIncomeGridColumns]->SetRecordCount(count(FIncomeGridData.FColumns.size()));
  FPipelines[plSSIncomeGridHeaders]->SetRecordCount(count(FIncomeGridData.FHeaders.size()));
  FPipelines[plSSIncomeGridSubHeaders]->SetRecordCount(count(FIncomeGridData.FSubHeaders.size()));
  FPipelines[plSSIncomeGridFooters]->SetRecordCount(count(FIncomeGridData.FFooters.size()));
  FPipelines[plSSAccumGridRows]->SetRecordCount(FAccumGridData.Count());
  FPipelines[plSSAccumGridHeaders]->SetRecordCount(count(FAccumGridData.FHeaders.size()));
  FPipelines[plSSAccumGridColumns]->SetRecordCount(count(FAccumGridData.FColumns.size()));
}

// ---- pictures ----

report::FieldPicture TdmSSReporting::GetPagePicture(const std::string& aImageName, int aRecordIndex,
                                                    TReportPictures& aCache) {
  for (const TReportPicture& cached : aCache)
    if (cached.FRecordIndex == aRecordIndex) return cached.FPicture;
  const TImageRect* slot = nullptr;
  for (const TImageRect& rect : FImageRects)
    if (SameText(rect.FName, aImageName)) slot = &rect;
  if (!slot) return {};
  report::FieldPicture last;
  for (const TSSPictureSource& page : FCalcPages) {
    report::FieldPicture picture;
    if (page && page(aImageName, slot->FWidth, slot->FHeight, FScenarios, aRecordIndex, picture) && !picture.Empty()) {
      aCache.push_back({picture, aRecordIndex});
      last = picture;
    }
  }
  return last;
}

// ---- field values ----

Variant TdmSSReporting::DataValue(std::string_view aField) {
  TSSClient& client = FData->Client();
  TSSPerson& spouse = FData->Spouse();
  const bool withSpouse = HasSpouse();
  if (Is(aField, "IncludeSpouse")) return Variant(withSpouse);
  if (Is(aField, "COLAMethod")) return Variant(std::string(COLAMethodName(FData->FCOLAMethod)));
  if (Is(aField, "COLA"))
    return Variant(FData->FCOLAMethod == ssimCustom ? FData->FCOLACustomValue : FData->COLA());
  if (Is(aField, "ClientHasSSEarnings")) return Variant(std::string(client.FBenefitMethod != ssbmNone ? "True" : "False"));
  if (Is(aField, "SpouseHasSSEarnings")) return Variant(spouse.FBenefitMethod != ssbmNone);
  for (int p = 0; p < 2; ++p) {
    const std::string_view prefix = p == 0 ? "Client" : "Spouse";
    if (aField.size() <= prefix.size() || !SameText(aField.substr(0, prefix.size()), prefix)) continue;
    if (p == 1 && !withSpouse) return Variant::Null();
    const TSSPerson& person = p == 0 ? static_cast<const TSSPerson&>(client) : spouse;
    const std::string_view rest = aField.substr(prefix.size());
    if (Is(rest, "Name")) return Variant(person.FirstName());
    if (Is(rest, "DOB")) return DateValue(person.DOB());
    if (Is(rest, "FRA")) return Variant(ShortAge(person.FFRA));
    if (Is(rest, "FRADate")) return DateValue(person.FFRADate);
    if (Is(rest, "LifeExpectAge")) return Variant(TrimmedValue(person.FLifeExpectAge, 2));
    if (Is(rest, "LifeExpectDate")) return DateValue(person.FLifeExpectDate);
    if (Is(rest, "SSAge62Income")) return Variant(person.FSSIncomeAge62);
    if (Is(rest, "SSFRAIncome")) return Variant(person.FPIA);
    if (Is(rest, "SSAge70Income")) return Variant(person.FSSIncomeAge70);
  }
  return Variant::Null();
}

Variant TdmSSReporting::SDataValue(int aIndex, std::string_view aField) const {
  if (aIndex >= FReportData.Count()) return Variant::Null();
  const TTwoDataColumnItem& row = *FReportData.Items(aIndex);
  if (Is(aField, "RecID")) return Variant(aIndex);
  if (Is(aField, "RecType")) return Variant(static_cast<int>(row.RecType()));
  if (Is(aField, "Prompt")) return Variant(row.Prompt());
  if (Is(aField, "Data1")) return Variant(row.Value1());
  if (Is(aField, "Data2")) return Variant(row.Value2());
  return Variant::Null();
}

Variant TdmSSReporting::PersonValue(int aIndex, std::string_view aField) {
  if (aIndex > (HasSpouse() ? 1 : 0)) return Variant::Null();
  const TSSPerson& person = FData->GetPerson(aIndex == 1 ? csSpouse : csClient);
  if (Is(aField, "Person_ID")) return Variant(aIndex);
  if (Is(aField, "Name")) return Variant(person.FirstName());
  if (Is(aField, "EarningsMethod_ID")) return Variant(static_cast<int>(person.FBenefitMethod));
  if (Is(aField, "EarningsMethodDescrip")) return Variant(std::string(BenefitMethodName(person.FBenefitMethod)));
  if (Is(aField, "CurrentBenefit")) return Variant(person.FCurrentBenefit.ToDouble());
  if (Is(aField, "FRABenefit")) return Variant(person.FPIA.ToDouble());
  if (Is(aField, "IncomeFootnotes")) {
    std::string text;
    for (const std::string& line : FHistoricalIncomeNotes) text += (text.empty() ? "" : "\r\n") + line;
    return Variant(text);
  }
  return Variant::Null();
}

Variant TdmSSReporting::HistoricalIncomeValue(int aIndex, std::string_view aField) const {
  if (aIndex >= static_cast<int>(FHistoricalIncomeRows.size())) return Variant::Null();
  const TSSHistoricalIncomeRow& row = FHistoricalIncomeRows[static_cast<std::size_t>(aIndex)];
  if (Is(aField, "ParentRecID")) return Variant(row.ParentRecID());
  int cell = 0;
  enum { kYear, kEarnings, kFootnote, kProjected } kind = kYear;
  if ((cell = CellOf(aField, "Year"))) kind = kYear;
  else if ((cell = CellOf(aField, "Earnings"))) kind = kEarnings;
  else if ((cell = CellOf(aField, "Footnote"))) kind = kFootnote;
  else if ((cell = CellOf(aField, "ProjectedEarnings"))) kind = kProjected;
  if (cell == 0 || row.GetYear(cell) <= 0) return Variant::Null();
  switch (kind) {
    case kYear: return cell <= 3 ? Variant(row.GetYear(cell)) : Variant(std::to_string(row.GetYear(cell)));
    case kEarnings: return cell <= 3 ? Variant(Currency(row.GetEarnings(cell))) : Variant(row.GetEarnings(cell));
    case kFootnote: {
      static const char* const marks[] = {"", "*", "\u2020", "\u2021"};
      const int note = row.GetFootnote(cell);
      return Variant(std::string(note >= 0 && note <= 3 ? marks[note] : ""));
    }
    case kProjected: return Variant(row.GetProjectedEarnings(cell));
  }
  return Variant::Null();
}

Variant TdmSSReporting::ScenarioValue(int aIndex, std::string_view aField) {
  if (aIndex >= FScenarios.Count()) return Variant::Null();
  if (Is(aField, "ScenarioID")) return Variant(std::to_string(aIndex));
  if (Is(aField, "Name")) {
    if (aIndex == FHighIncomeIndex)
      return Variant(Format("Highest %s Scenario", {std::string(HighestScenarioKind(FData->FCalcAnalysis))}));
    return Variant(FScenarios.Items(aIndex)->TagName());
  }
  if (Is(aField, "Descrip") && aIndex < static_cast<int>(FScenarioDescrip.size()))
    return Variant(FScenarioDescrip[static_cast<std::size_t>(aIndex)]);
  return Variant::Null();
}

Variant TdmSSReporting::StepValue(int aIndex, std::string_view aField) const {
  if (aIndex >= static_cast<int>(FActionDescrips.size())) return Variant::Null();
  const TScenaroActionDescrip& step = FActionDescrips[static_cast<std::size_t>(aIndex)];
  if (Is(aField, "ScenarioID")) return Variant(step.ScenarioID);
  if (Is(aField, "Person")) return Variant(FData->GetPerson(step.CS == 1 ? csSpouse : csClient).FirstName());
  if (Is(aField, "Number")) return Variant(step.Number);
  if (Is(aField, "Descrip")) return Variant(step.Action);
  if (Is(aField, "OnlyOneIngroup")) return Variant(step.OnlyOneInGroup);
  return Variant::Null();
}

Variant TdmSSReporting::ConfigValue(std::string_view aField) {
  const TSetupSocialSecurity& config = Config();
  const std::uint16_t year = SS_LAST_YEAR;
  if (Is(aField, "ReportTitle")) return Variant(std::string("Tarnwell Social Security"));
  if (Is(aField, "IncludeROR"))
    return Variant(config.CalcAnalysis() == sscaTimeValueMoney || config.CalcAnalysis() == sscaLumpSumInvestment);
  if (Is(aField, "ROR"))
    return Variant(config.CalcAnalysis() == sscaTimeValueMoney    ? config.RetireCOLA()
                   : config.CalcAnalysis() == sscaLumpSumInvestment ? config.RetireROR()
                                                                    : 0.0);
  if (Is(aField, "SSIncomeLimitYear")) return Variant(static_cast<int>(year));
  if (Is(aField, "SSIncomeLimit")) return Variant(TSSEarningsTest::LoEarningsTest(year).ToDouble());
  if (Is(aField, "SSPreFRAIncomeLimit")) return Variant(TSSEarningsTest::HiEarningsTest(year).ToDouble());
  if (Is(aField, "UnderstandingSS")) return Variant(FUnderstandingSS);
  if (Is(aField, "SSTaxation")) return Variant(FSSTaxation);
  if (Is(aField, "SSTaxationFooter")) return Variant(FSSTaxationFooter);
  if (Is(aField, "SSDisclosure")) return Variant(std::string(kSSDisclosureText));
  return Variant::Null();
}

Variant TdmSSReporting::DefsValue(int aIndex, std::string_view aField) const {
  if (aIndex > kSSDefinitionCount) return Variant::Null();
  const bool footer = aIndex == kSSDefinitionCount;
  if (Is(aField, "IsFooter")) return Variant(footer);
  if (footer) {
    if (Is(aField, "Def")) return Variant(SSDefinitionsFooter(Config().AdministrationWebAddress()));
    if (Is(aField, "Word") || Is(aField, "Abbr") || Is(aField, "WordAbbr")) return Variant(std::string());
    return Variant::Null();
  }
  const TSocialSecurityDef& def = SSDefinitions()[static_cast<std::size_t>(aIndex)];
  const std::string abbr = def.SSAbbr;
  if (Is(aField, "Word")) return Variant(std::string(def.SSWord));
  if (Is(aField, "Abbr")) return Variant(abbr);
  if (Is(aField, "Def")) return Variant(std::string(def.SSDef));
  if (Is(aField, "WordAbbr"))
    return Variant(abbr.empty() ? std::string(def.SSWord) : Format("%s (%s)", {std::string(def.SSWord), abbr}));
  return Variant::Null();
}

Variant TdmSSReporting::GridValue(TPipelineIndex aPipeline, int aIndex, std::string_view aField) const {
  const TSSIncomeGridReportRecords& income = FIncomeGridData;
  const TSSAccumGridReportRecords& accum = FAccumGridData;
  const bool accumGrid = aPipeline == plSSAccumGridRows || aPipeline == plSSAccumGridHeaders ||
                         aPipeline == plSSAccumGridColumns;
  const TSSAccumGridReportRecords& grid = accumGrid ? accum : income;
  auto widthAt = [](const std::vector<double>& aWidths, int aIndex) {
    return aIndex >= 0 && aIndex < static_cast<int>(aWidths.size()) ? Variant(aWidths[static_cast<std::size_t>(aIndex)])
                                                                    : Variant::Null();
  };
  switch (aPipeline) {
    case plSSIncomeGridRows:
    case plSSAccumGridRows: {
      if (aIndex >= grid.Count()) return Variant::Null();
      if (Is(aField, "RowIdx")) return Variant(aIndex);
      if (Is(aField, "GroupIdx")) return Variant(0);
      if (Is(aField, "ColumnWidthsCommaText")) return Variant(grid.FColumnWidthsCommaText);
      if (accumGrid) {
        if (Is(aField, "ColumnCount"))
          return Variant(accum.FRows.empty() ? 0 : static_cast<int>(accum.FRows.front().FIncomes.size()));
        return Variant::Null();
      }
      if (Is(aField, "ShowHeader")) return Variant(HasSpouse());
      if (Is(aField, "HeaderColumnWidthsCommaText")) return Variant(income.FHeaderColumnWidthsCommaText);
      // The scenario columns, with or without the sub-header row.
      if (Is(aField, "ColumnCount")) return Variant(income.FScenarioCount);
      if (Is(aField, "FooterColumnWidthsCommaText")) return Variant(income.FFooterColumnWidthsCommaText);
      if (Is(aField, "FooterColumnCount")) return Variant(static_cast<int>(income.FFooters.size()));
      return Variant::Null();
    }
    case plSSIncomeGridColumns:
    case plSSAccumGridColumns: {
      if (aIndex >= static_cast<int>(grid.FColumns.size())) return Variant::Null();
      const TSSGridColumnPointer& cell = grid.FColumns[static_cast<std::size_t>(aIndex)];
      const int columns = grid.FColumnWidths.empty() ? 1 : static_cast<int>(grid.FColumnWidths.size());
      if (Is(aField, "RowIdx")) return Variant(cell.FRowID);
      if (Is(aField, "Caption")) return Variant(cell.FCaption);
      if (Is(aField, "RightLineStyle")) return Variant(static_cast<int>(cell.FRightLineStyle));
      if (Is(aField, "Width")) return widthAt(grid.FColumnWidths, aIndex % columns);
      if (Is(aField, "ShowLeftLine")) return Variant(aIndex == 0 || grid.FColumns[static_cast<std::size_t>(aIndex - 1)].FRowID != cell.FRowID);
      if (accumGrid && Is(aField, "ShowBottomLine")) return Variant(cell.FRowID == accum.Count() - 1);
      return Variant::Null();
    }
    case plSSIncomeGridHeaders:
    case plSSAccumGridHeaders: {
      if (aIndex >= static_cast<int>(grid.FHeaders.size())) return Variant::Null();
      if (Is(aField, "GroupIdx")) return Variant(0);
      if (Is(aField, "Caption")) return Variant(grid.FHeaders[static_cast<std::size_t>(aIndex)]);
      if (Is(aField, "Width")) return widthAt(accumGrid ? accum.FColumnWidths : income.FHeaderWidths, aIndex);
      if (Is(aField, "ShowLeftLine")) return Variant(aIndex == 0);
      return Variant::Null();
    }
    case plSSIncomeGridSubHeaders: {
      if (aIndex >= static_cast<int>(income.FSubHeaders.size())) return Variant::Null();
      if (Is(aField, "GroupIdx")) return Variant(0);
      if (Is(aField, "Caption")) return Variant(income.FSubHeaders[static_cast<std::size_t>(aIndex)].FCaption);
      if (Is(aField, "RightLineStyle")) {
        // That of the first row's cell in the same place.
        const auto i = static_cast<std::size_t>(aIndex);
        return Variant(static_cast<int>(i < income.FColumns.size() ? income.FColumns[i].FRightLineStyle
                                                                   : income.FSubHeaders[i].FRightLineStyle));
      }
      if (Is(aField, "Width")) return widthAt(income.FColumnWidths, aIndex);
      if (Is(aField, "ShowLeftLine")) return Variant(aIndex == 0);
      return Variant::Null();
    }
    case plSSIncomeGridFooters: {
      if (aIndex >= static_cast<int>(income.FFooters.size())) return Variant::Null();
      if (Is(aField, "GroupIdx")) return Variant(0);
      if (Is(aField, "Caption")) return Variant(income.FFooters[static_cast<std::size_t>(aIndex)]);
      if (Is(aField, "Width")) return widthAt(income.FFooterWidths, aIndex);
      if (Is(aField, "ShowLeftLine")) return Variant(aIndex == 0);
      if (Is(aField, "ShowRightLine")) return Variant(aIndex > 0);
      return Variant::Null();
    }
    default: return Variant::Null();
  }
}

}  // namespace kivu
