#include "datamodules/gap_fed_reports_dm.h"

#include "datamodules/gap_fed_report_texts.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/amount_texts.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

bool Is(std::string_view aField, const char* aName) { return SameText(aField, aName); }

std::string Money(Currency aValue) { return FedReportMoney(aValue); }
std::string Years(double aYears) { return GetYearsDescription(aYears); }
std::string Percent(double aValue) { return TrimmedPercent(aValue, 4); }
std::string Date(TDateTime aDate) { return DateToStr(aDate); }
std::string MoneyOrNA(Currency aValue) { return aValue.ToDouble() > 0 ? Money(aValue) : "N/A"; }

void AddRow(TGrid4ColumnItems& aRows, const std::string& aCaption, const std::string& aValue) {
  aRows.Add(g4t2Clms, aCaption, aValue, std::string(), std::string(), std::string());
}

void AddMemo(TGrid4ColumnItems& aRows, const std::string& aText) {
  aRows.Add(g4tMemo, aText, std::string(), std::string(), std::string(), std::string());
}

// The account's contribution under a method, as the person pipeline shows it.
std::string PipelineContribution(const TFedReportTSP& aAccount, int aMethod) {
  if (aMethod == 0) return Percent(aAccount.Percent) + " of income";
  return Money(aAccount.Dollars) + " per paycheck";
}

class TEstimatorAccess {
public:
  explicit TEstimatorAccess(IFedReportSSEstimator& aEstimator) : FEstimator(aEstimator) {}
  int StartMethod() const { return FEstimator.StartMethod(); }
  void SetStartMethod(int aValue) { FEstimator.SetStartMethod(aValue); }
  double ManualStartAge() const { return FEstimator.ManualStartAge(); }
  void SetManualStartAge(double aValue) { FEstimator.SetManualStartAge(aValue); }
  Currency MonthlyValue() { return FEstimator.MonthlyValue(); }

private:
  IFedReportSSEstimator& FEstimator;
};

constexpr int kSSManualAgeMethod = 3;  // sssmManualAge

}  // namespace

Variant TFedReportPipeline::GetFieldValue(std::string_view aField) {
  if (IsLoggingOn()) DebugMessage("TdmGapFedReports", 0, Name() + "GetFieldValue, FieldName: " + std::string(aField));
  const int index = RecordIndex();
  if (index < 0 || index >= RecordCount() || !FValue) return {};
  return FValue(index, aField);
}

TdmGapFedReports::TdmGapFedReports(TSources aSources)
    : plFedRptClientSpouse("plFedRptClientSpouse", [this](int i, std::string_view f) { return ClientSpouseValue(i, f); }),
      plFedRptOptions("plFedRptOptions", [this](int i, std::string_view f) { return OptionValue(i, f); }),
      plFedRptTSPLifeCycle("plFedRptTSPLifeCycle",
                           [this](int i, std::string_view f) { return TSPLifeCycleValue(i, f); }),
      plFedRptTSPCustomAlloc("plFedRptTSPCustomAlloc",
                             [this](int i, std::string_view f) { return TSPCustomAllocValue(i, f); }),
      plFedRptTSPLifeFunds("plFedRptTSPLifeFunds", [this](int i, std::string_view f) { return TSPLifeFundValue(i, f); }),
      plFedRptFEGLI("plFedRptFEGLI", [this](int i, std::string_view f) { return FEGLIValue(i, f); }),
      plFedTSPContribs("plFedTSPContribs", [this](int i, std::string_view f) { return TSPContribValue(i, f); }),
      plFedTSPRates("plFedTSPRates", [this](int i, std::string_view f) { return TSPRatesValue(i, f); }),
      plFedTSPDetails("plFedTSPDetails",
                      [this](int i, std::string_view f) -> Variant {
                        const TFedReportPerson& p = FPersons[static_cast<std::size_t>(i)];
                        if (Is(f, "CS_ID")) return static_cast<int>(p.CS);
                        if (Is(f, "HasRaise")) return p.PreTax.ContribMethod == 0;
                        if (Is(f, "RaiseDesc")) return Percent(p.RaisePercent);
                        if (Is(f, "RaiseCheckNoDesc")) return NumberToOrdinalWord(p.RaiseCheckNo);
                        return {};
                      }),
      plFedTSPAssetAlloc("plFedTSPAssetAlloc", [this](int i, std::string_view f) { return TSPAllocValue(i, f); }),
      plFedRptRetire("plFedRptRetire",
                     [this](int i, std::string_view f) -> Variant {
                       const TFedRetireInfo& r = FRetireInfo[static_cast<std::size_t>(i)];
                       if (Is(f, "CS_ID")) return static_cast<int>(r.Owner);
                       if (Is(f, "Prompt")) return r.Caption;
                       if (Is(f, "Data")) return r.Data;
                       return {};
                     }),
      plFedSummary("plFedSummary", [this](int i, std::string_view f) { return SummaryValue(i, f); }),
      FSources(std::move(aSources)) {
  for (TFedReportPipeline* p : {&plFedRptOptions, &plFedRptTSPLifeCycle, &plFedRptTSPCustomAlloc,
                                &plFedRptTSPLifeFunds, &plFedRptFEGLI, &plFedTSPContribs, &plFedTSPRates,
                                &plFedTSPDetails, &plFedTSPAssetAlloc, &plFedRptRetire}) {
    p->AddField({"CS_ID", report::FieldType::Integer, 0});
    p->SetMaster(&plFedRptClientSpouse, "CS_ID");
  }
  plFedRptClientSpouse.AddField({"CS_ID", report::FieldType::Integer, 0});
  for (const char* f : {"OptionName", "MonthlyIncome", "SpouseIncome", "InitialMonthlyCost", "InitialAnnualCost"})
    plFedRptOptions.AddField({f, report::FieldType::String, 0});
  for (const char* f : {"Prompt", "Data"}) plFedRptRetire.AddField({f, report::FieldType::String, 0});
  for (const char* f : {"CS_ID", "PersonName", "RecType", "Caption", "Value1", "Value2", "Value3", "Value4", "GroupIdx"})
    plFedSummary.AddField({f, report::FieldType::String, 0});
  const auto fields = [](TFedReportPipeline& aPipeline, std::initializer_list<const char*> aNames,
                         report::FieldType aType) {
    for (const char* name : aNames) aPipeline.AddField({name, aType, 0});
  };
  using report::FieldType;
  fields(plFedTSPRates, {"GFundROR", "FFundROR", "CFundROR", "SFundROR", "IFundROR"}, FieldType::Double);
  fields(plFedTSPContribs, {"TaxType", "Name"}, FieldType::String);
  fields(plFedTSPContribs, {"Color"}, FieldType::Integer);
  fields(plFedTSPContribs,
         {"EEPayContrib", "EEYearContrib", "ERPayContrib", "ERYearContrib", "TtlPayContrib", "TtlYearContrib",
          "CurrentBalance", "RetireBalance"},
         FieldType::Double);
  fields(plFedTSPAssetAlloc, {"Name"}, FieldType::String);
  fields(plFedTSPAssetAlloc, {"CurrAlloc", "RothAlloc", "LCF_0", "LCF_1", "LCF_2", "LCF_3", "LCF_4", "LCF_5"},
         FieldType::Double);
  fields(plFedTSPAssetAlloc, {"Color"}, FieldType::Integer);
  fields(plFedRptTSPCustomAlloc, {"GFundBalance", "FFundBalance", "CFundBalance", "SFundBalance", "IFundBalance"},
         FieldType::Double);
  fields(plFedRptTSPCustomAlloc,
         {"ContribValue", "GFundContribPercent", "FFundContribPercent", "CFundContribPercent", "SFundContribPercent",
          "IFundContribPercent"},
         FieldType::String);
  fields(plFedRptTSPLifeCycle, {"LifeCycleName", "Contrib", "RothContrib"}, FieldType::String);
  fields(plFedRptTSPLifeCycle, {"Balance", "RothBalance"}, FieldType::Double);
  fields(plFedRptTSPLifeFunds, {"LifecycleName", "Contrib"}, FieldType::String);
  fields(plFedRptTSPLifeFunds, {"Balance"}, FieldType::Double);
  plFedRptClientSpouse.SetRecordCount(0);
  plFedTSPRates.SetRecordCount(0);
  plFedTSPContribs.SetRecordCount(0);
}

TdmGapFedReports::~TdmGapFedReports() = default;

std::vector<report::Pipeline*> TdmGapFedReports::Pipelines() {
  return {&plFedRptClientSpouse, &plFedRptOptions,  &plFedRptTSPLifeCycle, &plFedRptTSPCustomAlloc,
          &plFedRptTSPLifeFunds, &plFedRptFEGLI,    &plFedTSPContribs,     &plFedTSPRates,
          &plFedTSPDetails,      &plFedTSPAssetAlloc, &plFedRptRetire,     &plFedSummary};
}

report::PipelineDecls TdmGapFedReports::Declarations() {
  using report::FieldType;
  report::PipelineDecl person{"plFedRptClientSpouse", {}};
  person.Fields = {{"CS_ID", FieldType::Integer}, {"DOB", FieldType::DateTime}};
  for (const char* f : {"Name", "CurrAge", "EmploySCD", "EmployCurrAnnualIncome", "EmployYOS", "EmployRaise",
                        "EmploySickLeave", "RetirePlan", "RetireEEType", "RetireMetRequire", "TSPEEAnnualContrib",
                        "TSPERAnnualContrib", "TSPFundRORDescrip", "TSPPreTaxContrib", "TSPRothContrib", "TSPActName",
                        "FERSSupplementDescrip", "CSRSOffsetDescrip"})
    person.Fields.push_back({f, FieldType::String});
  for (const char* f : {"TSPRetireActBalance", "TSPRothRetireActBalance", "TSPPreTaxCurrBalance", "TSPRothCurrBalance"})
    person.Fields.push_back({f, FieldType::Currency});
  for (const char* f : {"TSPRothActive", "TSPShowDetails", "HasFERSSupplement", "IsCSRSOffset"})
    person.Fields.push_back({f, FieldType::Boolean});
  // The names of the highlighted lifecycle funds.
  for (int n = 0; n < 6; ++n) person.Fields.push_back({"TSP_LCF_Title_" + std::to_string(n), FieldType::String});
  return {person};
}

void TdmGapFedReports::PreparePrint() {
  FTSPFundsToHighlight.clear();
  if (FSources.LifeCycleFunds)
    FTSPFundsToHighlight = FedFundsToHighlight(*FSources.LifeCycleFunds, FSources.ManagerYear);
}

// Each highlighted lifecycle fund's share of the row's fund in the mix it
// holds today; a fund without quarters holds none.
void TdmGapFedReports::FillLifeCycleShares(TFedReportAssetAlloc& aAlloc) const {
  aAlloc.LifeCycle.fill(0);
  if (aAlloc.Fund < tspG || aAlloc.Fund > tspI) return;
  const TDateTime today = Date();
  for (std::size_t n = 0; n < aAlloc.LifeCycle.size() && n < FTSPFundsToHighlight.size(); ++n) {
    const TBaseTSPLifeCycleFund& fund = *FTSPFundsToHighlight[n];
    if (fund.Allocs().Count() > 0)
      aAlloc.LifeCycle[n] = fund.GetGFCSIValueForDate(today, static_cast<TGFCSIFundType>(aAlloc.Fund)) * 100;
  }
}

void TdmGapFedReports::GetTSPLifeCycleFundsToHighlight(std::vector<const TBaseTSPLifeCycleFund*>& aFunds) const {
  aFunds.insert(aFunds.end(), FTSPFundsToHighlight.begin(), FTSPFundsToHighlight.end());
}

bool TdmGapFedReports::PersonIsFocused() const {
  const int index = plFedRptClientSpouse.RecordIndex();
  return index >= 0 && index < static_cast<int>(FPersons.size());
}

TClientSpouse TdmGapFedReports::FocusedPerson() const {
  return PersonIsFocused() ? FPersons[static_cast<std::size_t>(plFedRptClientSpouse.RecordIndex())].CS : csClient;
}

const TFedReportPerson* TdmGapFedReports::PersonOf(TClientSpouse aCS) const {
  for (const TFedReportPerson& p : FPersons)
    if (p.CS == aCS) return &p;
  return nullptr;
}

void TdmGapFedReports::BeforePrint() {
  plFedRptOptions.SetRecordCount(0);
  plFedRptTSPLifeFunds.SetRecordCount(0);
  FPersons.clear();
  FOptions.clear();
  FRetireInfo.clear();
  FSummaryData.Clear();
  FSummaryGroupIdx.clear();
  FClientSummaryData = {};
  FTSPRORDescrip[0].clear();
  FTSPRORDescrip[1].clear();
  FTSPRates.clear();
  FTSPContribs.clear();
  FTSPAllocs.clear();
  FTSPCustomAllocs.clear();
  FTSPLifeCycles.clear();
  FTSPLifeFunds.clear();
  for (const TFedReportPerson& person : FSources.Persons ? FSources.Persons() : std::vector<TFedReportPerson>{}) {
    if (!person.DefinedBenefitPlan || !person.FederalAccount) continue;
    FPersons.push_back(person);
    if (person.CS == csClient) FClientSummaryData.StartIdx = FSummaryData.Count();
    AddSummaryRows(person);
    Currency primary;
    for (const TFedReportOption& option : person.Options)
      if (option.Primary) primary = option.MonthlyIncome;
    for (const TFedReportOption& option : person.Options) FOptions.push_back({person.CS, option, primary});
    FTSPRORDescrip[person.CS] = FedTSPRORSentence(person.PreTax.RORRate, person.Roth.Active, person.Roth.RORRate);
    AddRetireInfo(person);
    const auto own = [&person](auto& aRows, const auto& aPersonRows) {
      for (const auto& row : aPersonRows) aRows.push_back({person.CS, row});
    };
    own(FTSPRates, person.TSPRows.FundRates);
    own(FTSPContribs, person.TSPRows.Contribs);
    own(FTSPAllocs, person.TSPRows.Allocs);
    for (std::size_t row = FTSPAllocs.size() - person.TSPRows.Allocs.size(); row < FTSPAllocs.size(); ++row)
      FillLifeCycleShares(FTSPAllocs[row].Row);
    own(FTSPCustomAllocs, person.TSPRows.CustomAllocs);
    own(FTSPLifeCycles, person.TSPRows.LifeCycles);
    own(FTSPLifeFunds, person.TSPRows.LifeFunds);
    if (person.CS == csClient) FClientSummaryData.EndIdx = FSummaryData.Count() - 1;
  }
  plFedRptOptions.SetRecordCount(static_cast<int>(FOptions.size()));
  plFedSummary.SetRecordCount(FSummaryData.Count());
  plFedRptTSPCustomAlloc.SetRecordCount(static_cast<int>(FTSPCustomAllocs.size()));
  plFedRptTSPLifeCycle.SetRecordCount(static_cast<int>(FTSPLifeCycles.size()));
  plFedRptTSPLifeFunds.SetRecordCount(static_cast<int>(FTSPLifeFunds.size()));
  plFedRptClientSpouse.SetRecordCount(static_cast<int>(FPersons.size()));
  plFedRptFEGLI.SetRecordCount(static_cast<int>(FPersons.size()));
  plFedTSPRates.SetRecordCount(static_cast<int>(FTSPRates.size()));
  plFedTSPContribs.SetRecordCount(static_cast<int>(FTSPContribs.size()));
  plFedTSPDetails.SetRecordCount(static_cast<int>(FPersons.size()));
  plFedTSPAssetAlloc.SetRecordCount(static_cast<int>(FTSPAllocs.size()));
  plFedRptRetire.SetRecordCount(static_cast<int>(FRetireInfo.size()));
  for (report::Pipeline* p : Pipelines()) p->SetRecordIndex(0);
}

void TdmGapFedReports::AddSummaryRows(const TFedReportPerson& p) {
  TGrid4ColumnItems& rows = FSummaryData;
  rows.Add(std::string("Personal"));
  if (const std::string address = FSources.ClientFullAddress ? FSources.ClientFullAddress() : std::string();
      !address.empty())
    AddRow(rows, "Address", address);
  AddRow(rows, "Date of Birth", Date(p.DOB));
  AddRow(rows, "Current Age", Years(p.CurrentAge));
  EndGroup();

  rows.Add(std::string("Employment"));
  AddRow(rows, "Retirement Plan", p.PlanName);
  AddRow(rows, "Service Computation Date", Date(p.SCD));
  AddRow(rows, "Current Income per Paycheck", Money(p.PayPerCheck));
  AddRow(rows, "Annual Estimated Raise", Percent(p.RaisePercent));
  AddRow(rows, "Creditable Service", Years(p.YOSToDate));
  AddRow(rows, "Sick Leave", Years(p.SickLeaveCurrYOS));
  AddRow(rows, "Employee Type", FedEmployeeTypeName(p.EmployeeType));
  EndGroup();

  rows.Add(std::string("Retirement"));
  AddRow(rows, "Age", Years(p.RetireAge));
  AddRow(rows, "Retirement Type", FedRetireTypeName(p.RetireType));
  AddRow(rows, "Expected Retirement Date", Date(p.RetireDate));
  AddRow(rows, "Estimated Annual Income", FedAnnualIncomeText(p.AnnualIncome));
  AddRow(rows, "High Average 3 Years", Money(p.FAS));
  AddRow(rows, "Years of Service",
         Format("%d Years, %d Months, %d Days", {p.ServiceYears, p.ServiceMonths, p.ServiceDays}));
  AddRow(rows, "Sick Leave", p.SickLeaveRetireText);
  AddRow(rows, "Annual Cost of Living Adjustment (COLA)", p.COLASentence);
  if (p.PlanID == kCSRSOffsetPlanID) AddRow(rows, "CSRS Offset", FedCSRSOffsetText(p.OffsetValue, p.RetireAge));
  EndGroup();

  if (p.AnnualLeavePayout) {
    AddRow(rows, "Estimated Annual Leave Payout",
           Format("%.0m (Assumes %d accumulated hours and an hourly pay of %m, both at retirement).",
                  {p.LeavePayout, p.LeaveHours, p.HourlyRate}));
  }

  rows.Add(std::string("Survivor Benefit Options"));
  rows.Add(g4tColumnHeader, "Name", "Monthly Income", "Survivor Income", "Initial Monthly Cost",
           "Initial Annual Cost");
  Currency primary;
  for (const TFedReportOption& o : p.Options)
    if (o.Primary) primary = o.MonthlyIncome;
  for (const TFedReportOption& o : p.Options) {
    const TFedOptionCost cost = FedOptionCost(o.Primary, primary, o.MonthlyIncome);
    rows.Add(o.Name, Money(o.MonthlyIncome), Money(o.SurvivorIncome), cost.Monthly, cost.Annual);
  }
  EndGroup();

  rows.Add(std::string("Federal Savings Account"));
  const std::string contribution = FedTSPContributionText(p.PreTax.ContribMethod, p.PreTax.Percent, p.PreTax.Dollars,
                                                          p.Roth.Active, p.PreTax.PreTaxShareOfMax);
  std::vector<std::pair<TTSPActTaxType, const TFedReportTSP*>> accounts;
  if (p.Roth.Active) accounts.push_back({tspattRoth, &p.Roth});
  accounts.push_back({tspattPreTax, &p.PreTax});
  for (const auto& [kind, account] : accounts) {
    rows.Add(g4tSubCaption, TSPActKindName(kind), std::string(), std::string(), std::string(), std::string());
    std::string text = contribution;
    if (kind == tspattRoth && p.PreTax.ContribMethod == 2)
      text = Percent(100 - p.PreTax.PreTaxShareOfMax) + " of Maximum";
    else if (kind == tspattRoth)
      text = FedTSPContributionText(p.Roth.ContribMethod, p.Roth.Percent, p.Roth.Dollars, true, 0);
    AddRow(rows, "Contribution", text);
    AddRow(rows, "Current Balance", Money(account->CurrentBalance));
  }
  AddMemo(rows, FedTSPRORSentence(p.PreTax.RORRate, p.Roth.Active, p.Roth.RORRate));
  rows.Add(g4tSubCaption, Format("Estimated Balance%s at Retirement", {std::string(p.Roth.Active ? "s" : "")}),
           std::string(), std::string(), std::string(), std::string());
  for (const auto& [kind, account] : accounts) AddRow(rows, TSPActKindName(kind), Money(account->RetireBalance));
  EndGroup();

  rows.Add(std::string("Federal Employee Group Life Insurance (FEGLI)"));
  if (!p.FEGLI.Assigned) {
    AddMemo(rows, "Unable to Access FEGLI Values.");
  } else if (p.FEGLI.Coverage[0].ToDouble() <= 0) {
    AddMemo(rows, "There is no FEGLI Coverage");
  } else {
    rows.Add(g4t3ClmHeader, std::string(), "Today", "At Retirement", "Age 70", std::string());
    const TFedReportFEGLI& f = p.FEGLI;
    rows.Add(g4t3ClmData, "Coverage", MoneyOrNA(f.Coverage[0]), MoneyOrNA(f.Coverage[1]), MoneyOrNA(f.Coverage[2]),
             std::string());
    rows.Add(g4t3ClmData, "Annual Cost", MoneyOrNA(f.Cost[0]), MoneyOrNA(f.Cost[1]), MoneyOrNA(f.Cost[2]),
             std::string());
    rows.Add(g4t3ClmData, "Accumulative Premium", "N/A", MoneyOrNA(f.Accum[1]), MoneyOrNA(f.Accum[2]), std::string());
  }
  EndGroup();

  if (p.SupplementActive) {
    rows.Add(std::string("FERS Supplement"));
    AddMemo(rows, p.SupplementDescrip);
    EndGroup();
  }
  if (p.PlanID == kCSRSOffsetPlanID) {
    rows.Add(std::string("CSRS Offset"));
    AddMemo(rows, p.OffsetDescrip);
    EndGroup();
  }
  const bool includeSS = FSources.IncludeSocialSecurity && FSources.IncludeSocialSecurity();
  if (includeSS && p.CurrentAge < 70 && p.SSInUse && p.Estimator) {
    TEstimatorAccess estimator(*p.Estimator);
    AddFedSSBlock(rows, estimator, kSSManualAgeMethod, p.CurrentAge, p.FullRetireAge);
  }
}

void TdmGapFedReports::AddRetireInfo(const TFedReportPerson& p) {
  const auto add = [&](const char* aCaption, const std::string& aData) { FRetireInfo.push_back({p.CS, aCaption, aData}); };
  add("Age", Years(p.RetireAge));
  add("Retirement Type", FedRetireTypeName(p.RetireType));
  add("Expected Retirement Date", Date(p.RetireDate));
  add("Annual Income", FedAnnualIncomeText(p.AnnualIncome));
  add("High Average 3 Years", Money(p.FAS));
  add("Years of Service", Years(p.RetireYOS));
  add("Sick Leave", Years(p.SickLeaveRetireYOS));
  add("Annual Cost of Living Adjustment (COLA)", p.COLASentence);
  if (p.PlanID == kCSRSOffsetPlanID) add("CSRS Offset", FedCSRSOffsetText(p.OffsetValue, p.RetireAge));
}

Variant TdmGapFedReports::ClientSpouseValue(int aIndex, std::string_view f) const {
  const TFedReportPerson& p = FPersons[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(p.CS);
  if (Is(f, "Name")) return p.Name;
  if (Is(f, "DOB")) return Variant::FromDate(p.DOB);
  if (Is(f, "CurrAge")) return Years(p.CurrentAge);
  if (Is(f, "EmploySCD")) return Variant::FromDate(p.SCD);
  if (Is(f, "EmployCurrAnnualIncome")) return Money(p.PayPerCheck);
  if (Is(f, "EmployYOS")) return Years(p.YOSToDate);
  if (Is(f, "EmployRaise")) return Percent(p.RaisePercent);
  if (Is(f, "EmploySickLeave")) return Years(p.SickLeaveCurrYOS);
  if (Is(f, "RetirePlan")) return p.PlanName;
  if (Is(f, "RetireEEType")) return FedEmployeeTypeName(p.EmployeeType);
  if (Is(f, "RetireMetRequire") || Is(f, "TSPEEAnnualContrib") || Is(f, "TSPERAnnualContrib")) return std::string();
  if (Is(f, "TSPFundRORDescrip")) return FTSPRORDescrip[p.CS];
  if (Is(f, "TSPRetireActBalance")) return p.PreTax.RetireBalance;
  if (Is(f, "TSPRothRetireActBalance")) return p.Roth.RetireBalance;
  if (Is(f, "TSPRothActive")) return p.Roth.Active && p.Roth.RetireBalance.ToDouble() > 0;
  if (Is(f, "TSPShowDetails")) return false;
  if (Is(f, "TSPPreTaxCurrBalance")) return p.PreTax.CurrentBalance;
  if (Is(f, "TSPRothCurrBalance")) return p.Roth.CurrentBalance;
  if (Is(f, "TSPPreTaxContrib")) return PipelineContribution(p.PreTax, p.PreTax.ContribMethod);
  if (Is(f, "TSPRothContrib"))
    return PipelineContribution(p.Roth, p.PreTax.ContribMethod == 2 ? 2 : p.Roth.ContribMethod);
  if (Is(f, "TSPActName")) return FSources.TSPActName ? FSources.TSPActName() : std::string();
  if (Is(f, "HasFERSSupplement")) return p.SupplementActive;
  if (Is(f, "FERSSupplementDescrip")) return p.SupplementDescrip;
  if (Is(f, "IsCSRSOffset")) return p.PlanID == kCSRSOffsetPlanID;
  if (Is(f, "CSRSOffsetDescrip")) return p.OffsetDescrip;
  const std::string prefix = "TSP_LCF_Title_";
  if (f.size() > prefix.size() && SameText(f.substr(0, prefix.size()), prefix)) {
    const std::size_t at = f.rfind('_');
    const int n = std::atoi(std::string(f.substr(at + 1)).c_str());
    if (n >= 0 && n < static_cast<int>(FTSPFundsToHighlight.size()))
      return FTSPFundsToHighlight[static_cast<std::size_t>(n)]->Name();
    return {};
  }
  return {};
}

Variant TdmGapFedReports::OptionValue(int aIndex, std::string_view f) const {
  const TOptionRow& row = FOptions[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(row.CS);
  if (Is(f, "OptionName")) return row.Option.Name;
  if (Is(f, "MonthlyIncome")) return Money(row.Option.MonthlyIncome);
  if (Is(f, "SpouseIncome")) return Money(row.Option.SurvivorIncome);
  const TFedOptionCost cost = FedOptionCost(row.Option.Primary, row.PrimaryMonthly, row.Option.MonthlyIncome);
  if (Is(f, "InitialMonthlyCost")) return cost.Monthly;
  if (Is(f, "InitialAnnualCost")) return cost.Annual;
  return {};
}

Variant TdmGapFedReports::FEGLIValue(int aIndex, std::string_view f) const {
  const TFedReportPerson& p = FPersons[static_cast<std::size_t>(aIndex)];
  const TFedReportFEGLI& v = p.FEGLI;
  if (Is(f, "CS_ID")) return static_cast<int>(p.CS);
  if (Is(f, "ShowValues")) return v.Assigned;
  if (Is(f, "HasCoverage")) return v.Coverage[0].ToDouble() > 0;
  const char* const names[3][3] = {{"InsToday", "InsAtRetire", "InsAt70"},
                                   {"CostToday", "CostAtRetire", "CostAt70"},
                                   {"AccumToday", "AccumAtRetire", "AccumAt70"}};
  const Currency* values[3] = {v.Coverage, v.Cost, v.Accum};
  for (int kind = 0; kind < 3; ++kind)
    for (int when = 0; when < 3; ++when)
      if (Is(f, names[kind][when])) {
        if (kind == 2 && when == 0) return "N/A";
        return kind == 2 ? Variant(MoneyOrNA(values[kind][when])) : Variant(values[kind][when]);
      }
  return {};
}

Variant TdmGapFedReports::SummaryValue(int aIndex, std::string_view f) const {
  const TGrid4ColumnItem& row = *FSummaryData[aIndex];
  const bool client = aIndex >= FClientSummaryData.StartIdx && aIndex <= FClientSummaryData.EndIdx;
  if (Is(f, "CS_ID")) return client ? 0 : 1;
  if (Is(f, "PersonName")) {
    const TFedReportPerson* p = PersonOf(client ? csClient : csSpouse);
    return p ? p->Name : std::string();
  }
  if (Is(f, "RecType")) return static_cast<int>(row.RecType());
  if (Is(f, "Caption")) return row.Caption();
  if (Is(f, "Value1")) return row.Value1();
  if (Is(f, "Value2")) return row.Value2();
  if (Is(f, "Value3")) return row.Value3();
  if (Is(f, "Value4")) return row.Value4();
  if (Is(f, "GroupIdx")) {
    int before = 0;
    for (int end : FSummaryGroupIdx)
      if (end < aIndex) ++before;
    return before;
  }
  return {};
}

// ---- the fund-level TSP pipelines ----

namespace {

constexpr const char* kFundNames[5] = {"G", "F", "C", "S", "I"};

// The index of a fund in "<prefix><fund><suffix>" (G, F, C, S, I), or -1.
int FundField(std::string_view aField, std::string_view aPrefix, std::string_view aSuffix) {
  for (int i = 0; i < 5; ++i)
    if (SameText(aField, std::string(aPrefix) + kFundNames[i] + std::string(aSuffix))) return i;
  return -1;
}

}  // namespace

Variant TdmGapFedReports::TSPRatesValue(int aIndex, std::string_view f) const {
  const auto& [cs, r] = FTSPRates[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(cs);
  const double rates[5] = {r.G, r.F, r.C, r.S, r.I};
  if (const int fund = FundField(f, "", "FundROR"); fund >= 0) return rates[fund];
  return {};
}

Variant TdmGapFedReports::TSPContribValue(int aIndex, std::string_view f) const {
  const auto& [cs, c] = FTSPContribs[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(cs);
  if (Is(f, "TaxType")) return TSPActKindName(c.TaxType);
  if (Is(f, "Name")) return c.Name;
  if (Is(f, "Color")) return static_cast<int>(c.Color);
  if (Is(f, "EEPayContrib")) return c.EEPerPaycheck.ToDouble();
  if (Is(f, "EEYearContrib")) return c.EEPerYear.ToDouble();
  if (Is(f, "ERPayContrib")) return c.ERPerPaycheck.ToDouble();
  if (Is(f, "ERYearContrib")) return c.ERPerYear.ToDouble();
  if (Is(f, "TtlPayContrib")) return (c.EEPerPaycheck + c.ERPerPaycheck).ToDouble();
  if (Is(f, "TtlYearContrib")) return (c.EEPerYear + c.ERPerYear).ToDouble();
  if (Is(f, "CurrentBalance")) return c.CurrentBalance.ToDouble();
  if (Is(f, "RetireBalance")) return c.RetireBalance.ToDouble();
  return {};
}

Variant TdmGapFedReports::TSPAllocValue(int aIndex, std::string_view f) const {
  const auto& [cs, a] = FTSPAllocs[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(cs);
  if (Is(f, "Name")) return a.Name;
  if (Is(f, "CurrAlloc")) return a.PreTax;
  if (Is(f, "RothAlloc")) return a.Roth;
  if (Is(f, "Color")) return static_cast<int>(a.Color);
  for (int n = 0; n < 6; ++n)
    if (Is(f, ("LCF_" + std::to_string(n)).c_str()))
      return n < static_cast<int>(FTSPFundsToHighlight.size()) ? Variant(a.LifeCycle[static_cast<std::size_t>(n)])
                                                                 : Variant();
  return {};
}

Variant TdmGapFedReports::TSPCustomAllocValue(int aIndex, std::string_view f) const {
  const auto& [cs, a] = FTSPCustomAllocs[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(cs);
  if (Is(f, "ContribValue")) return a.ContribValue;
  if (const int fund = FundField(f, "", "FundBalance"); fund >= 0)
    return a.FundBalance[static_cast<std::size_t>(fund)].ToDouble();
  if (const int fund = FundField(f, "", "FundContribPercent"); fund >= 0) {
    const double percent = a.FundContribPercent[static_cast<std::size_t>(fund)];
    return percent < 0 ? std::string("N/A") : Format("%.4f%%", {percent});
  }
  return {};
}

Variant TdmGapFedReports::TSPLifeCycleValue(int aIndex, std::string_view f) const {
  const auto& [cs, l] = FTSPLifeCycles[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(cs);
  if (Is(f, "LifeCycleName")) return l.Name;
  if (Is(f, "Balance")) return l.Balance.ToDouble();
  if (Is(f, "Contrib")) return l.Contrib;
  if (Is(f, "RothBalance")) return l.RothBalance.ToDouble();
  if (Is(f, "RothContrib")) return l.RothContrib;
  return {};
}

Variant TdmGapFedReports::TSPLifeFundValue(int aIndex, std::string_view f) const {
  const auto& [cs, l] = FTSPLifeFunds[static_cast<std::size_t>(aIndex)];
  if (Is(f, "CS_ID")) return static_cast<int>(cs);
  if (Is(f, "LifecycleName")) return l.Name;
  if (Is(f, "Balance")) return l.Balance.ToDouble();
  if (Is(f, "Contrib")) return l.Contrib;
  return {};
}

}  // namespace kivu
