#include "gap_core/print_data/retire_years_print_dm.h"

#include <algorithm>

#include "engine/retire_calcs.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/retire_account.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "reports/functions/truncated_names.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "shared/cmdline.h"
#include "shared/text_utils.h"

namespace kivu {

using report::FieldDef;
using report::FieldType;

namespace {

constexpr const char* kFelnhartGridID = "WQH_FelnhartRetireYearsGrid.RTM";
constexpr TColor kNoColor = 0x1FFFFFFF;
constexpr TColor kFelnhartBack[3] = {8672805, 11963750, 16248033};
constexpr TColor kFelnhartFont[3] = {16777215, 16777215, 0};

bool Is(std::string_view aField, const char* aName) { return SameText(std::string(aField), aName); }

bool InRange(int aIndex, int aCount) { return aIndex >= 0 && aIndex < aCount; }

std::vector<FieldDef> Fields(std::initializer_list<std::pair<const char*, FieldType>> aFields) {
  std::vector<FieldDef> fields;
  for (const auto& [name, type] : aFields) fields.push_back({name, type});
  return fields;
}

}  // namespace

const std::vector<TIncomeReportInfo>& TdmPensionMonthlyValuesPrint::Reports() {
  static const std::vector<TIncomeReportInfo> reports{{"1364", false}, {kFelnhartGridID, false}, {"1467", true}};
  return reports;
}

report::PipelineDecls TdmPensionMonthlyValuesPrint::Declarations() {
  using FT = FieldType;
  static const report::PipelineDecls decls = [] {
    report::PipelineDecls d;
    d.push_back({"plRYGConfig", Fields({{"RowDescripClmCount", FT::Integer},
                                        {"RowDescripClmWidthCommaText", FT::String},
                                        {"RowDescripTotalWidth", FT::Double},
                                        {"RowDescripColumnWidth", FT::Double},
                                        {"ReportTitle", FT::String},
                                        {"TruncatedNames", FT::Memo},
                                        {"HasTruncatedNames", FT::Boolean},
                                        {"ColorTheme", FT::Boolean}})});
    d.push_back({"plPMVRecords", Fields({{"RecIdx", FT::Integer},
                                         {"RowNo", FT::Integer},
                                         {"GroupIdx", FT::Integer},
                                         {"GroupClmWidthCommaText", FT::String},
                                         {"GroupClmTotalWidth", FT::Double},
                                         {"GroupLastClmWidth", FT::Double},
                                         {"BottomLine", FT::Boolean},
                                         {"BackColor", FT::Integer},
                                         {"BoldFont", FT::Boolean}})});
    d.push_back({"plPMVRowDescrip", Fields({{"ValueIdx", FT::Integer},
                                            {"RecIdx", FT::Integer},
                                            {"Value", FT::String},
                                            {"Width", FT::Double},
                                            {"AlignRight", FT::Boolean},
                                            {"BackColor", FT::Integer},
                                            {"BoldFont", FT::Boolean}})});
    d.push_back({"plPMVActValues", Fields({{"ValueIdx", FT::Integer},
                                           {"RecIdx", FT::Integer},
                                           {"Value", FT::String},
                                           {"Width", FT::Double},
                                           {"RightLine", FT::Boolean},
                                           {"LastRowInGroup", FT::Boolean},
                                           {"PriorClmRightLine", FT::Boolean},
                                           {"BackColor", FT::Integer},
                                           {"FontBold", FT::Boolean}})});
    d.push_back({"plPMVHeaderLine1", Fields({{"HeaderClmWidthCommaText", FT::String},
                                             {"GroupIdx", FT::Integer},
                                             {"Caption", FT::String},
                                             {"IsFirstInRow", FT::Boolean},
                                             {"IsLastInRow", FT::Boolean},
                                             {"BackColor", FT::String},
                                             {"FontColor", FT::String},
                                             {"ValueIdx", FT::Integer},
                                             {"Width", FT::Double},
                                             {"BottomLine", FT::Boolean}})});
    for (const char* name : {"plPMVHeaderLine2", "plPMVHeaderLine3"}) {
      std::vector<FieldDef> f = Fields({{"HeaderClmWidthCommaText", FT::String},
                                        {"GroupIdx", FT::Integer},
                                        {"Caption", FT::String},
                                        {"IsFirstInRow", FT::Boolean}});
      if (std::string(name) == "plPMVHeaderLine2") f.push_back({"IsLastInRow", FT::Boolean});
      for (const FieldDef& g : Fields({{"BackColor", FT::Integer},
                                       {"FontColor", FT::Integer},
                                       {"Width", FT::Double},
                                       {"BottomLine", FT::Boolean}}))
        f.push_back(g);
      d.push_back({name, std::move(f)});
    }
    d.push_back({"plPMSummaryRecords", Fields({{"ColumnsCommaText", FT::String},
                                               {"RecIdx", FT::Integer},
                                               {"BotomLine", FT::Boolean},
                                               {"RowNo", FT::String}})});
    d.push_back({"plPMSummaryValues", Fields({{"ValueIdx", FT::Integer},
                                              {"RecIdx", FT::Integer},
                                              {"Value", FT::String},
                                              {"Width", FT::Double},
                                              {"RightLine", FT::Boolean}})});
    d.push_back({"plPMSummaryHeader1", Fields({{"Caption", FT::String},
                                               {"HeaderClmWidthCommaText", FT::String},
                                               {"ColumnCount", FT::Integer},
                                               {"Width", FT::Double},
                                               {"FontColor", FT::Integer}})});
    for (const char* name : {"plPMSummaryHeader2", "plPMSummaryHeader3"})
      d.push_back({name, Fields({{"Caption", FT::String},
                                 {"HeaderClmWidthCommaText", FT::String},
                                 {"Width", FT::Double},
                                 {"FontColor", FT::Integer}})});
    return d;
  }();
  return decls;
}

TdmPensionMonthlyValuesPrint::TdmPensionMonthlyValuesPrint(TRetireCalcs& aRetireCalcs, TPensionConfig& aSetupPension,
                                                           TReportsSetup* aReportSetup)
    : FRetireCalcs(aRetireCalcs), FSetupPension(aSetupPension), FReportSetup(aReportSetup) {
  SetUpPipelines();
}

std::vector<report::Pipeline*> TdmPensionMonthlyValuesPrint::Pipelines() {
  return {&plRYGConfig,       &plPMVRecords,       &plPMVRowDescrip,    &plPMVActValues,
          &plPMVHeaderLine1,  &plPMVHeaderLine2,   &plPMVHeaderLine3,   &plPMSummaryRecords,
          &plPMSummaryValues, &plPMSummaryHeader1, &plPMSummaryHeader2, &plPMSummaryHeader3};
}

void TdmPensionMonthlyValuesPrint::SetUpPipelines() {
  const report::PipelineDecls decls = Declarations();
  std::vector<report::Pipeline*> pipes = Pipelines();
  for (size_t i = 0; i < pipes.size(); ++i)
    for (const FieldDef& f : decls[i].Fields) pipes[i]->AddField(f);
  plRYGConfig.SetRecordCount(1);
  for (report::Pipeline* p : {static_cast<report::Pipeline*>(&plPMVRecords), static_cast<report::Pipeline*>(&plPMVRowDescrip),
                              static_cast<report::Pipeline*>(&plPMVActValues), static_cast<report::Pipeline*>(&plPMVHeaderLine3),
                              static_cast<report::Pipeline*>(&plPMSummaryRecords),
                              static_cast<report::Pipeline*>(&plPMSummaryValues),
                              static_cast<report::Pipeline*>(&plPMSummaryHeader1),
                              static_cast<report::Pipeline*>(&plPMSummaryHeader2),
                              static_cast<report::Pipeline*>(&plPMSummaryHeader3)})
    p->SetRecordCount(report::kUnboundedRecordCount);
  plPMVRowDescrip.SetMaster(&plPMVRecords, "RecIdx");
  plPMVRowDescrip.PrintMasterWithoutDetail = true;
  plPMVActValues.SetMaster(&plPMVRecords, "RecIdx");
  plPMVHeaderLine1.SetMaster(&plPMVRecords, "GroupIdx");
  plPMVHeaderLine2.SetMaster(&plPMVRecords, "GroupIdx");
  plPMVHeaderLine3.SetMaster(&plPMVRecords, "GroupIdx");
  plPMSummaryValues.SetMaster(&plPMSummaryRecords, "RecIdx");

  plRYGConfig.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) { return ConfigField(f); };
  plPMVRecords.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return RecordsField(p.RecordIndex(), f);
  };
  plPMVRowDescrip.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return RowDescripField(p.RecordIndex(), f);
  };
  plPMVActValues.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return ActValuesField(p.RecordIndex(), f);
  };
  plPMVHeaderLine1.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return HeaderLineField(1, p.RecordIndex(), f);
  };
  plPMVHeaderLine2.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return HeaderLineField(2, p.RecordIndex(), f);
  };
  plPMVHeaderLine3.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return HeaderLineField(3, p.RecordIndex(), f);
  };
  plPMSummaryRecords.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return SummaryRecordsField(p.RecordIndex(), f);
  };
  plPMSummaryValues.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return SummaryValuesField(p.RecordIndex(), f);
  };
  plPMSummaryHeader1.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return SummaryHeaderField(1, p.RecordIndex(), f);
  };
  plPMSummaryHeader2.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return SummaryHeaderField(2, p.RecordIndex(), f);
  };
  plPMSummaryHeader3.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return SummaryHeaderField(3, p.RecordIndex(), f);
  };
}

bool TdmPensionMonthlyValuesPrint::GetNeededForReport(const TRetireYearsReportInfoFunc& aGetReportInfo) {
  if (!aGetReportInfo) return false;
  for (const TIncomeReportInfo& r : Reports())
    if (aGetReportInfo(r.ReportID).Selected) return true;
  return false;
}

std::vector<int> TdmPensionMonthlyValuesPrint::SortedCustomExpenseIDs(std::vector<int> aIDs) {
  if (aIDs.size() >= 2) {
    std::sort(aIDs.begin(), aIDs.end());
    if (aIDs.front() == -1) std::rotate(aIDs.begin(), aIDs.begin() + 1, aIDs.end());
  }
  return aIDs;
}

void TdmPensionMonthlyValuesPrint::ClearPrintLists() {
  FRecordDescripClms.Clear();
  FAccountValueItems.Clear();
  FSummaryClms.Clear();
  FActGroupInfo.Clear();
  for (TRetireActBaseHeader* line : std::initializer_list<TRetireActBaseHeader*>{
           &FGroupHeaderLine1, &FGroupHeaderLine2, &FGroupHeaderLine3, &FSummaryHeaderLine1, &FSummaryHeaderLine2,
           &FSummaryHeaderLine3})
    line->Clear();
  FActLine3Cells.clear();
  FRowDescripClmWidthsCommaText.clear();
  FSummaryClmWidthsCommaText.clear();
  // A run that prints none of the reports leaves no counts of the last one
  // pointing into the emptied lists.
  FRecordCount = 0;
  FRowDescripClmCount = 0;
  for (report::Pipeline* p : Pipelines())
    if (p != &plRYGConfig) p->SetRecordCount(0);
}

TRetireValuesTimePeriods& TdmPensionMonthlyValuesPrint::GetDisplayPeriods() const {
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  switch (FSetupPension.GridDisplayValues()) {
    case rgdvAnnual: return values.AnnualValues();
    case rgdvMonthly: return values.MonthlyValues();
    case rgdvMonthlyAvgs: break;
  }
  return values.MonthlyAvgs();
}

bool TdmPensionMonthlyValuesPrint::GetShowIgnoredIncomeColumn() const {
  return FSetupPension.RetireGridIgnoredIncomeColumn() &&
         FRetireCalcs.Settings().HandleExcessIncome() != rheiDepositSideFund &&
         FRetireCalcs.RetireValues().Averages().IgnoredIncome() > Currency();
}

void TdmPensionMonthlyValuesPrint::PreparePrint(const TRetireYearsReportInfoFunc& aGetReportInfo) {
  ClearPrintLists();
  TPensionGridConfig& grid = FSetupPension.Grid();
  FRowBackColor = grid.RowHeaderColor();
  FRowBoldFont = false;
  FFelnhartGrid = false;
  std::vector<TRetireYearsReportInfo> infos(Reports().size());
  double pageWidth = 0;
  if (aGetReportInfo) {
    for (size_t i = 0; i < Reports().size(); ++i) {
      const TIncomeReportInfo& r = Reports()[i];
      infos[i] = aGetReportInfo(r.ReportID);
      if (!r.SummaryValues && pageWidth == 0 && infos[i].PrintableWidth > 0)
        pageWidth = infos[i].PrintableWidth - 0.4375;
      if (SameText(r.ReportID, kFelnhartGridID)) FFelnhartGrid = infos[i].Found && infos[i].Selected;
    }
  }
  TRetireValuesTimePeriods& periods = GetDisplayPeriods();
  const TRetireIncomeTaxType taxType = FSetupPension.RetireYearsGridTaxType();
  const bool includeExcess = FSetupPension.PrintGridIncludeExcessIncome();
  bool grid_wanted = false, summary_wanted = false;
  for (size_t i = 0; i < Reports().size(); ++i) {
    if (!infos[i].Selected) continue;
    if (Reports()[i].SummaryValues) {
      if (!summary_wanted) AddSummaryColumns(periods, taxType, includeExcess);
      summary_wanted = true;
    } else {
      // The edition's grid and the standard grid print the same columns:
      // both chosen, the columns still stand once.
      if (!grid_wanted) AddGridColumns(periods, taxType, includeExcess);
      grid_wanted = true;
    }
  }
  if (grid.UseColors() && grid.UseColorsInPrintedReport()) ApplyColumnColors();
  if (!grid_wanted && !summary_wanted) return;
  const bool taxed = FRetireCalcs.Settings().TaxMethod() != rtmNone;
  std::string prefix;
  if (taxed) prefix = taxType == rittPreTax ? "Pre-Tax " : "After-Tax ";
  const char* word = "Average Monthly";
  if (FSetupPension.GridDisplayValues() == rgdvAnnual) word = "Annual";
  else if (FSetupPension.GridDisplayValues() == rgdvMonthly) word = "Monthly";
  FReportTitle = "Estimated " + prefix + word + " Retirement Needs and Incomes";
  FClientFirstName = FRetireCalcs.Persons(0).FirstName();
  FSpouseFirstName = FRetireCalcs.HasSpouse() ? FRetireCalcs.Persons(1).FirstName() : std::string();
  BuildPrintLayout(periods.Count(), grid_wanted, summary_wanted, static_cast<float>(pageWidth));
}

void TdmPensionMonthlyValuesPrint::AddGridColumns(TRetireValuesTimePeriods& aPeriods, TRetireIncomeTaxType aTaxType,
                                                  bool aIncludeExcess) {
  TRetireValuesTimePeriods* P = &aPeriods;
  const bool spouse = FRetireCalcs.HasSpouse();
  const std::string client = FRetireCalcs.Persons(0).FirstName();
  const std::string spouseName = spouse ? FRetireCalcs.Persons(1).FirstName() : std::string();
  if (IsDebugMode() && FSetupPension.RetireYearsGridShowYear()) FRecordDescripClms.Add<TRetireReportRecordYear>(P);
  if (FSetupPension.RetireYearsGridShowDate()) FRecordDescripClms.Add<TRetireReportRecordDate>(P);
  const TRetireYearsGridRowHeaderAgeConfig age = FSetupPension.RetireYearsGridAgeOption();
  if (age == ryghacClientSpouseOneClm && spouse) {
    FRecordDescripClms.Add<TRetireReportRecordClientSpouseAge>(P, spouseName, client);
  } else if (age != ryghacNoAgeClm) {
    const bool two = age == ryghacClientSpouseTwoClms && spouse;
    FRecordDescripClms.Add<TRetireReportRecordClientAge>(P, !two, client);
    if (two) FRecordDescripClms.Add<TRetireReportRecordSpouseAge>(P, spouseName);
  }
  TRetireSavingValues& values = FRetireCalcs.RetireValues();
  const TShowSpecialExpenses special = FSetupPension.ShowSpecialExpenses();
  if (values.IncomeModels().UseDollarModel() || FSetupPension.ShowIncomeInOneColumn()) {
    FRecordDescripClms.Add<TRetireReportRecordNeedPerson>(P, std::string(),
                                                          special != sseInIneed ? rtvtClientAndSpouse : rtvtAll);
  } else {
    FRecordDescripClms.Add<TRetireReportRecordNeedPerson>(P, client, spouse ? rtvtClient : rtvtAll);
    if (spouse) FRecordDescripClms.Add<TRetireReportRecordNeedPerson>(P, spouseName, rtvtSpouse);
  }
  TRetireNeedBase* model = values.ActiveIncomeModel();
  if (model && model->HasCustomExpenses()) {
    if (special == sseSingleColumn) {
      FRecordDescripClms.Add<TRetireReportRecordNeedSpecialTotal>(P);
    } else if (special == sseColumnPerExpense) {
      std::vector<int> ids;
      for (const TRetireCustomExpenseItem* item : values.Averages().CustomExpenses()) ids.push_back(item->ID());
      for (int id : SortedCustomExpenseIDs(ids)) {
        const TRetireCustomExpense* expense = id == -1 ? nullptr : model->CustomExpenses().ByID(id);
        const std::string name = id == -1 ? "Life Expect. Balance" : expense ? expense->Name() : std::string();
        FRecordDescripClms.Add<TRetireReportRecordNeedSpecialItem>(P, name, id);
      }
    }
  }
  auto addIncomeAndBalance = [&](TRetireAccount* aAct, TRetireGridReportActType aType, bool aRightLineOnIncome) {
    const bool balance = aAct->HasRetireBalance();
    FAccountValueItems.Add<TRetireReportRecordActIncome>(aType, aIncludeExcess, aTaxType, P,
                                                         aRightLineOnIncome && !balance, aAct);
    if (balance) FAccountValueItems.Add<TRetireReportRecordActBalance>(aType, P, aAct);
  };
  for (int cs = 0; cs <= FRetireCalcs.HighCS(); ++cs)
    for (IRetirePersonAccount* a : FRetireCalcs.Persons(cs).Accounts()) {
      auto* act = dynamic_cast<TRetireAccount*>(a);
      if (!act || act->MonthlyValues().Count() <= 0 || TRetireCalcs::IsOtherAccount(act)) continue;
      addIncomeAndBalance(act, cs == 0 ? rgratClient : rgratSpouse, true);
    }
  for (TRetireAccount* act : FRetireCalcs.SavingsActs()) addIncomeAndBalance(act, rgratSavings, true);
  auto addIncomes = [&](auto& aList, TRetireGridReportActType aType) {
    for (int i = 0; i < aList.Count(); ++i)
      FAccountValueItems.Add<TRetireReportRecordActIncome>(aType, aIncludeExcess, aTaxType, P, i == aList.Count() - 1,
                                                           aList[i]);
  };
  addIncomes(FRetireCalcs.KnownIncomeActs(), rgratKnownIncome);
  addIncomes(FRetireCalcs.LumpSumActs(), rgratLumpSum);
  for (TRetireAccount* act : FRetireCalcs.AnnuityIncomeActs()) addIncomeAndBalance(act, rgratAnnuityIncome, true);
  TRetireSideFundAct& side = values.SideFundAct();
  if (side.MonthlyValues().HasBalance() || side.HasIncome()) {
    FAccountValueItems.Add<TRetireReportRecordActIncome>(rarSideFund, aIncludeExcess, aTaxType, P, false, &side);
    FAccountValueItems.Add<TRetireReportRecordActBalance>(rarSideFund, P, &side);
  }
  if (FSetupPension.PrintGridShowTotalIncomeColumn())
    FAccountValueItems.Add<TRetireReportRecordTotalIncome>(P, aIncludeExcess, aTaxType, TRetireAccountRequestTypeSet{},
                                                           TRetireAccountRequestTypeSet{});
  const bool taxed = FRetireCalcs.Settings().TaxMethod() != rtmNone;
  if (taxed) FAccountValueItems.Add<TRetireTaxesPaid>(P);
  // The option asks for the share taxed, not for the taxes a second time.
  if (taxed && FSetupPension.PrintGridShowAnnualPercentTaxed()) FAccountValueItems.Add<TRetirePercentTaxed>(P);
  if (GetShowIgnoredIncomeColumn()) FAccountValueItems.Add<TIgnoredIncome>(P);
  FAccountValueItems.Add<TRetireReportRecordShortfall>(P);
}

void TdmPensionMonthlyValuesPrint::AddSummaryColumns(TRetireValuesTimePeriods& aPeriods,
                                                     TRetireIncomeTaxType aTaxType, bool aIncludeExcess) {
  TRetireValuesTimePeriods* P = &aPeriods;
  if (IsDebugMode() && FSetupPension.RetireYearsGridShowYear()) FSummaryClms.Add<TRetireReportRecordYear>(P);
  if (FSetupPension.RetireYearsGridShowDate()) FSummaryClms.Add<TRetireReportRecordDate>(P);
  if (FSetupPension.RetireYearsGridAgeOption() != ryghacNoAgeClm) {
    TRetireRecordReportBaseColumn* age = nullptr;
    const std::string client = FRetireCalcs.Persons(0).FirstName();
    if (FRetireCalcs.HasSpouse()) {
      age = FSummaryClms.Add<TRetireReportRecordClientSpouseAge>(P, FRetireCalcs.Persons(1).FirstName(), client);
      age->FHeader3 = "Ages";
    } else {
      age = FSummaryClms.Add<TRetireReportRecordClientAge>(P, true, client);
      age->FHeader3 = "Age";
    }
    age->FHeader1.clear();
    age->FHeader2.clear();
  }
  auto* need = FSummaryClms.Add<TRetireReportRecordNeedPerson>(P, std::string(), rtvtAll);
  need->FHeader1.clear();
  switch (P->MoneyType()) {
    case rmtMonthly: need->FHeader2 = "Monthly Income Values"; break;
    case rmtAnnualTotal: need->FHeader2 = "Annual Income Values"; break;
    case rmtMonthlyAverage: need->FHeader2 = "Average Monthly Income Values"; break;
    default: need->FHeader2 = "Error"; break;
  }
  need->FHeader3 = "Needed";
  auto* total = FSummaryClms.Add<TRetireReportRecordTotalIncome>(P, aIncludeExcess, aTaxType,
                                                                 TRetireAccountRequestTypeSet{},
                                                                 TRetireAccountRequestTypeSet{});
  total->FRightLine = false;
  FSummaryClms.Add<TRetireReportRecordShortfall>(P);
}

void TdmPensionMonthlyValuesPrint::ApplyColumnColors() {
  const TPensionGridConfig& grid = FSetupPension.Grid();
  for (const auto& column : FRecordDescripClms)
    column->FBackColor = dynamic_cast<TRetireReportRecordNeedBase*>(column.get()) ? grid.NeedColor()
                                                                                   : grid.RowHeaderColor();
  for (const auto& column : FAccountValueItems) {
    if (dynamic_cast<TRetireReportRecordActIncome*>(column.get())) {
      column->FBackColor = grid.IncomeColor();
    } else if (dynamic_cast<TRetireReportRecordActBalance*>(column.get())) {
      column->FBackColor = grid.BalanceColor();
    } else if (dynamic_cast<TRetireReportRecordTotalIncome*>(column.get())) {
      column->FBackColor = grid.IncomeColor();
      column->FBoldFont = grid.BoldTotalIncome();
    } else if (dynamic_cast<TRetireReportRecordShortfall*>(column.get())) {
      column->FBackColor = grid.ShortfallColor();
      column->FBoldFont = grid.BoldShortfall();
    }
  }
}

// ---- Layout ----

TRetireHeaderCellsResult TdmPensionMonthlyValuesPrint::AddHeaderCells(bool aIsSummary,
                                                                      const TRetireRecordReportBaseColumnList& aColumns,
                                                                      TRetireActBaseHeader& aLine1,
                                                                      TRetireActBaseHeader& aLine2,
                                                                      TRetireActBaseHeader& aLine3, TColor aHeaderFont) {
  TRetireHeaderCellsResult result;
  std::vector<double> positions;
  TReirtActGroupHeaderInfo* last1 = nullptr;
  TReirtActGroupHeaderInfo* last2 = nullptr;
  double w = 0;
  for (int i = 0; i < aColumns.Count(); ++i) {
    const TRetireRecordReportBaseColumn& column = *aColumns[i];
    w = column.GetColumnWidth();
    positions.push_back(result.TotalWidth);
    result.TotalWidth += w;
    const bool joined = i >= 1 && column.HasSameClmGroup(aIsSummary, *aColumns[i - 1]);
    if (joined && last1 && last2) {
      last1->IncWidth(static_cast<float>(w));
      last2->IncWidth(static_cast<float>(w));
    } else {
      last1 = aLine1.Add(0, column.FHeader1, static_cast<float>(w), aHeaderFont, false);
      last2 = aLine2.Add(0, column.FHeader2, static_cast<float>(w), aHeaderFont, false);
    }
    aLine3.Add(0, column.FHeader3, static_cast<float>(w), aHeaderFont, false);
    if (dynamic_cast<const TRetireReportRecordNeedSpecialItem*>(&column))
      result.SpecialExpenseNames.push_back(column.FHeader3);
  }
  result.LastWidth = aColumns.Count() > 0 ? w : 0;
  result.Positions = PositionText(positions);
  return result;
}

void TdmPensionMonthlyValuesPrint::LayoutBands(float aPageWidth, TColor aHeaderFont) {
  const double x = aPageWidth;
  const int R = FRecordCount;
  int band = 0;
  int bandStart = 0;  // the first account column of the band being filled
  double cur = FRowDescripTotalWidth;
  std::vector<double> positions;
  int inBand = 0;
  int prevColumns = 0;
  const int count = FAccountValueItems.Count();
  auto width = [this](int aIndex) { return aIndex >= 0 ? FAccountValueItems[aIndex]->GetColumnWidth() : 0.0; };
  for (int j = 0; j < count; ++j) {
    TRetireRecordBaseActColumn& column = *FAccountValueItems[j];
    const double w = column.GetColumnWidth();
    if (cur + w > x) {
      ++band;
      if (j >= 2 && column.HasSameClmGroup(false, *FAccountValueItems[j - 1])) {
        // The group's trailing members in this band move along, but never
        // the band's own first column: a group wider than a band stays
        // split rather than pulling columns out of an earlier band.
        int k = j - 1;
        while (k > bandStart && column.HasSameClmGroup(false, *FAccountValueItems[k])) {
          FAccountValueItems[k]->FGroupIdx = band;
          FActLine3Cells[static_cast<size_t>(k)]->FGroupIdx = band;
          cur = positions.back();
          positions.pop_back();
          --inBand;
          --k;
        }
        FActGroupInfo.Add(inBand, (k + 1) * R, prevColumns, (band - 1) * R, PositionText(positions), cur,
                          inBand > 0 ? width(k) : 0);
        positions.clear();
        cur = 0;
        inBand = 0;
        for (int m = k + 1; m < j; ++m) {
          positions.push_back(cur);
          cur += width(m);
          ++inBand;
        }
      } else {
        FActGroupInfo.Add(inBand, j * R, prevColumns, (band - 1) * R, PositionText(positions), cur,
                          j > 0 && inBand > 0 ? width(j - 1) : 0);
        positions.clear();
        cur = 0;
        inBand = 0;
      }
      prevColumns = j - inBand;
      bandStart = prevColumns;
    }
    ++inBand;
    positions.push_back(cur);
    cur += w;
    column.FGroupIdx = band;
    FActLine3Cells.push_back(FGroupHeaderLine3.Add(band, column.FHeader3, static_cast<float>(w), aHeaderFont, false));
  }
  FActGroupInfo.Add(inBand, count * R, prevColumns, band * R, PositionText(positions), cur,
                    count > 0 ? width(count - 1) : 0);
}

void TdmPensionMonthlyValuesPrint::AddHeaderLine2(TColor aHeaderFont) {
  const int count = FAccountValueItems.Count();
  for (int start = 0; start < count;) {
    int end = start;
    while (end + 1 < count && FAccountValueItems[end]->HasSameClmGroup(false, *FAccountValueItems[end + 1])) ++end;
    double w = 0;
    for (int i = start; i <= end; ++i) w += FAccountValueItems[i]->GetColumnWidth();
    const TRetireRecordBaseActColumn& last = *FAccountValueItems[end];
    const std::string caption = last.GetActName();
    FGroupHeaderLine2.Add(last.FGroupIdx, caption, static_cast<float>(w), aHeaderFont, end > start);
    FActNames.push_back(caption);
    start = end + 1;
  }
}

void TdmPensionMonthlyValuesPrint::AddHeaderLine1(TColor aHeaderFont, TColor aGroupFont) {
  const int count = FAccountValueItems.Count();
  for (int start = 0; start < count;) {
    const TRetireRecordBaseActColumn& first = *FAccountValueItems[start];
    int end = start;
    double w = first.GetColumnWidth();
    while (end + 1 < count && FAccountValueItems[end + 1]->FGroupIdx == first.FGroupIdx &&
           FAccountValueItems[end + 1]->FActType == first.FActType) {
      ++end;
      w += FAccountValueItems[end]->GetColumnWidth();
    }
    const bool lastRun = end == count - 1;
    std::string caption;
    TColor font = aHeaderFont;
    if (!lastRun && ReportActTypeShowsName(first.FActType)) {
      caption = first.FActType == rgratClient   ? FClientFirstName
                : first.FActType == rgratSpouse ? FSpouseFirstName
                                                : ReportActTypeName(first.FActType);
      font = aGroupFont;
    }
    FGroupHeaderLine1.Add(first.FGroupIdx, caption, static_cast<float>(w), font, !caption.empty());
    start = end + 1;
  }
}

void TdmPensionMonthlyValuesPrint::BuildPrintLayout(int aCount, bool aRecords, bool aSummary, float aPageWidth) {
  FTrucatedNames.clear();
  FLastTruncNameCount = 0;
  FActNames.clear();
  FActLine3Cells.clear();
  plPMVRecords.SetRecordCount(0);
  if (aRecords) {
    FRecordCount = aCount;
    const TReportDef def =
        FReportSetup ? FReportSetup->ReportDefs().ActiveDef() : TReportDefs::DefaultDef();
    const TColor headerFont = def.GridHeaderFontColor;
    const TColor groupFont = def.GridGroupHeaderFontColor;
    const TRetireHeaderCellsResult rows = AddHeaderCells(false, FRecordDescripClms, FGroupHeaderLine1,
                                                         FGroupHeaderLine2, FGroupHeaderLine3, headerFont);
    FRowDescripTotalWidth = rows.TotalWidth;
    FRowDescripClmWidth = rows.LastWidth;
    FRowDescripClmWidthsCommaText = rows.Positions;
    FActNames = rows.SpecialExpenseNames;
    LayoutBands(aPageWidth, headerFont);
    AddHeaderLine2(headerFont);
    AddHeaderLine1(headerFont, groupFont);
    FGroupHeaderLine1.UpdateColumnWidths();
    FGroupHeaderLine2.UpdateColumnWidths();
    FGroupHeaderLine3.UpdateColumnWidths();
    plPMVHeaderLine1.SetRecordCount(FGroupHeaderLine1.Count());
    plPMVHeaderLine2.SetRecordCount(FGroupHeaderLine2.Count());
    plPMVHeaderLine3.SetRecordCount(FGroupHeaderLine3.Count());
    FRowDescripClmCount = FRecordDescripClms.Count();
    const int lastBand = FAccountValueItems.Count() > 0 ? FAccountValueItems[FAccountValueItems.Count() - 1]->FGroupIdx : 0;
    plPMVRecords.SetRecordCount((lastBand + 1) * FRecordCount);
    plPMVRowDescrip.SetRecordCount(FRecordCount * FRowDescripClmCount);
    plPMVActValues.SetRecordCount(FRecordCount * FAccountValueItems.Count());
  }
  for (report::Pipeline* p : {static_cast<report::Pipeline*>(&plPMSummaryHeader1),
                              static_cast<report::Pipeline*>(&plPMSummaryHeader2),
                              static_cast<report::Pipeline*>(&plPMSummaryHeader3),
                              static_cast<report::Pipeline*>(&plPMSummaryRecords),
                              static_cast<report::Pipeline*>(&plPMSummaryValues)})
    p->SetRecordCount(0);
  if (aSummary) {
    const TRetireHeaderCellsResult summary = AddHeaderCells(true, FSummaryClms, FSummaryHeaderLine1,
                                                            FSummaryHeaderLine2, FSummaryHeaderLine3, 0);
    FSummaryClmWidthsCommaText = summary.Positions;
    FSummaryClmWidth = summary.LastWidth;
    FSummaryHeaderLine1.UpdateColumnWidths();
    FSummaryHeaderLine2.UpdateColumnWidths();
    FSummaryHeaderLine3.UpdateColumnWidths();
    FSummaryClms.UpdateColumnWidths();
    plPMSummaryRecords.SetRecordCount(aCount);
    plPMSummaryHeader1.SetRecordCount(FSummaryHeaderLine1.Count());
    plPMSummaryHeader2.SetRecordCount(FSummaryHeaderLine2.Count());
    plPMSummaryHeader3.SetRecordCount(FSummaryHeaderLine3.Count());
    plPMSummaryValues.SetRecordCount(FSummaryClms.Count() * aCount);
  }
}

void TdmPensionMonthlyValuesPrint::UpdateTruncatedNames() {
  const TNamedTruncatedNames* list = NamedTruncatedNamesList().GetByName("RetireGrid");
  if (!list) return;
  const TTruncatedNames& names = list->TruncatedNames();
  if (names.Count() == FLastTruncNameCount) return;
  FLastTruncNameCount = names.Count();
  std::string text;
  for (int i = 0; i < names.Count(); ++i) {
    const TTruncatedName& n = *names.Items(i);
    bool known = false;
    for (const char* need : {"Income Need", "Income Needed", "Monthly Needed", "Ignored Income"})
      known = known || SameText(n.OriginalName(), need);
    for (const std::string& act : FActNames) known = known || SameText(n.OriginalName(), act);
    if (known) text += "; \"" + n.NewName() + "\" is \"" + n.OriginalName() + "\"";
  }
  if (text.empty()) return;
  FTrucatedNames = PrepareRTFText("<font><bold>Description of Column Header Abbreviation(s):</bold></font> " +
                                  text.substr(2));
}

// ---- Pipelines ----

Variant TdmPensionMonthlyValuesPrint::ConfigField(std::string_view aField) {
  if (Is(aField, "RowDescripClmCount")) return FRecordDescripClms.Count();
  if (Is(aField, "RowDescripClmWidthCommaText")) return FRowDescripClmWidthsCommaText;
  if (Is(aField, "RowDescripTotalWidth")) return FRowDescripTotalWidth;
  if (Is(aField, "RowDescripColumnWidth")) return FRowDescripClmWidth;
  if (Is(aField, "ReportTitle")) return FReportTitle;
  if (Is(aField, "TruncatedNames")) {
    UpdateTruncatedNames();
    return FTrucatedNames;
  }
  if (Is(aField, "HasTruncatedNames")) {
    UpdateTruncatedNames();
    return !FTrucatedNames.empty();
  }
  if (Is(aField, "ColorTheme")) return FSetupPension.Grid().UseColors();
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::RecordsField(int aRecord, std::string_view aField) const {
  if (FRecordCount <= 0 || !InRange(aRecord, plPMVRecords.RecordCount())) return Variant::Null();
  const int band = aRecord / FRecordCount;
  const TRetireActGroupRecordInfo* info = InRange(band, FActGroupInfo.Count()) ? FActGroupInfo[band] : nullptr;
  if (Is(aField, "RecIdx")) return aRecord;
  if (Is(aField, "RowNo")) return aRecord % FRecordCount + 1;
  if (Is(aField, "GroupIdx")) return band;
  if (Is(aField, "GroupClmWidthCommaText")) return info ? Variant(info->FClmWidthsCommaText) : Variant::Null();
  if (Is(aField, "GroupClmTotalWidth")) return info ? Variant(info->FClmsTotalWidth) : Variant::Null();
  if (Is(aField, "GroupLastClmWidth")) return info ? Variant(info->FLastColumnWidth) : Variant::Null();
  if (Is(aField, "BottomLine")) return (aRecord + 1) % FRecordCount == 0;
  if (Is(aField, "BackColor")) return static_cast<int>(FRowBackColor);
  if (Is(aField, "BoldFont")) return FRowBoldFont;
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::RowDescripField(int aRecord, std::string_view aField) const {
  if (!InRange(aRecord, plPMVRowDescrip.RecordCount())) return Variant::Null();
  const int columns = FRowDescripClmCount;
  if (Is(aField, "ValueIdx")) return aRecord;
  if (columns <= 0) return Is(aField, "Value") ? Variant(std::string()) : Variant::Null();
  const int row = aRecord / columns;
  const TRetireRecordReportBaseColumn& column = *FRecordDescripClms[aRecord % columns];
  if (Is(aField, "RecIdx")) return row;
  if (Is(aField, "Value")) return column.GetValue(row);
  if (Is(aField, "Width")) return column.GetColumnWidth();
  if (Is(aField, "AlignRight")) return true;
  if (Is(aField, "BackColor")) return static_cast<int>(column.FBackColor);
  if (Is(aField, "BoldFont")) return column.FBoldFont;
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::ActValuesField(int aRecord, std::string_view aField) const {
  if (!InRange(aRecord, plPMVActValues.RecordCount())) return Variant::Null();
  int b = 0;
  while (b < FActGroupInfo.Count() && FActGroupInfo[b]->FAccumValueCount <= aRecord) ++b;
  if (b >= FActGroupInfo.Count() || FActGroupInfo[b]->FColumnCount <= 0) return Variant::Null();
  const TRetireActGroupRecordInfo& band = *FActGroupInfo[b];
  const int start = b > 0 ? FActGroupInfo[b - 1]->FAccumValueCount : 0;
  const int row = (aRecord - start) / band.FColumnCount;
  const int index = band.FPrevColumnCount + (aRecord - start) % band.FColumnCount;
  if (!InRange(index, FAccountValueItems.Count())) return Variant::Null();
  const TRetireRecordBaseActColumn& column = *FAccountValueItems[index];
  if (Is(aField, "ValueIdx")) return aRecord;
  if (Is(aField, "RecIdx")) return band.FPrevRecordCount + row;
  if (Is(aField, "Value")) return column.GetValue(row);
  if (Is(aField, "Width")) return column.GetColumnWidth();
  if (Is(aField, "RightLine")) return column.FRightLine;
  if (Is(aField, "PriorClmRightLine")) return index > 0 && FAccountValueItems[index - 1]->FRightLine;
  if (Is(aField, "BackColor")) return static_cast<int>(column.FBackColor);
  if (Is(aField, "FontBold")) return column.FBoldFont;
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::HeaderLineField(int aLine, int aRecord, std::string_view aField) const {
  const TReirtActGroupHeaderInfoList& line =
      aLine == 1 ? FGroupHeaderLine1 : aLine == 2 ? FGroupHeaderLine2 : FGroupHeaderLine3;
  if (!InRange(aRecord, line.Count())) return Variant::Null();
  const TReirtActGroupHeaderInfo& cell = *line[aRecord];
  if (Is(aField, "HeaderClmWidthCommaText"))
    return InRange(cell.FGroupIdx, static_cast<int>(line.FGroupColumnWidths.size()))
               ? Variant(line.FGroupColumnWidths[static_cast<size_t>(cell.FGroupIdx)])
               : Variant::Null();
  if (Is(aField, "GroupIdx")) return cell.FGroupIdx;
  if (Is(aField, "Caption")) return cell.FCaption;
  if (Is(aField, "IsFirstInRow")) return cell.FIsFirstInRow;
  if (Is(aField, "IsLastInRow") && aLine != 3) return cell.FIsLastInRow;
  if (Is(aField, "BackColor")) return static_cast<int>(FFelnhartGrid ? kFelnhartBack[aLine - 1] : kNoColor);
  if (Is(aField, "FontColor")) return static_cast<int>(FFelnhartGrid ? kFelnhartFont[aLine - 1] : cell.fFontColor);
  if (Is(aField, "ValueIdx") && aLine == 1) return aRecord;
  if (Is(aField, "Width")) return static_cast<double>(cell.FWidth);
  if (Is(aField, "BottomLine")) return cell.FBottomLine;
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::SummaryRecordsField(int aRecord, std::string_view aField) const {
  if (!InRange(aRecord, plPMSummaryRecords.RecordCount())) return Variant::Null();
  if (Is(aField, "ColumnsCommaText")) return FSummaryClms.FColumnWidths;
  if (Is(aField, "RecIdx")) return aRecord;
  if (Is(aField, "BotomLine")) return aRecord == plPMSummaryRecords.RecordCount() - 1;
  if (Is(aField, "RowNo")) return std::to_string(aRecord + 1);
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::SummaryValuesField(int aRecord, std::string_view aField) const {
  const int columns = FSummaryClms.Count();
  if (columns <= 0 || !InRange(aRecord, plPMSummaryValues.RecordCount())) return Variant::Null();
  const int index = aRecord % columns;
  const TRetireRecordReportBaseColumn& column = *FSummaryClms[index];
  if (Is(aField, "ValueIdx")) return aRecord;
  if (Is(aField, "RecIdx")) return aRecord / columns;
  if (Is(aField, "Value")) return column.GetValue(aRecord / columns);
  if (Is(aField, "Width")) return column.GetColumnWidth();
  if (Is(aField, "RightLine")) return column.FRightLine;
  if (Is(aField, "PriorClmRightLine")) return index > 0 && FSummaryClms[index - 1]->FRightLine;
  return Variant::Null();
}

Variant TdmPensionMonthlyValuesPrint::SummaryHeaderField(int aLine, int aRecord, std::string_view aField) const {
  const TReirtActSummaryHeaderInfoList& line =
      aLine == 1 ? FSummaryHeaderLine1 : aLine == 2 ? FSummaryHeaderLine2 : FSummaryHeaderLine3;
  if (!InRange(aRecord, line.Count())) return Variant::Null();
  const TReirtActGroupHeaderInfo& cell = *line[aRecord];
  if (Is(aField, "Caption")) return cell.FCaption;
  if (Is(aField, "HeaderClmWidthCommaText")) return line.FColumnWidths;
  if (Is(aField, "ColumnCount") && aLine == 1) return FSummaryHeaderLine1.Count();
  if (Is(aField, "Width")) return static_cast<double>(cell.FWidth);
  return Variant::Null();
}

}  // namespace kivu
