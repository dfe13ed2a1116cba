#include "plans/report/db_act_reporting.h"

#include "plans/plan/db_crediting.h"
#include "plans/plan/db_plan_settings.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/description_formats.h"
#include "plans/report/text_parser.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "reports/richtext/rtf_text_preparer.h"
#include "model/person/retire_person_base.h"
#include "shared/text_utils.h"

namespace kivu {

using report::FieldType;

const std::array<TDBActReportItemType, 15> ReportItemDBType = {
    dbritHeader, dbritFormula, dbritText, dbritText, dbritHeader, dbritText, dbritHeader, dbritText,
    dbritText,   dbritHeader,  dbritText, dbritText, dbritHeader, dbritText, dbritText};

namespace {

constexpr int kHiddenItem = 2;

TDBActReportItemType KindOf(int aItemType) {
  return aItemType >= 0 && aItemType < static_cast<int>(ReportItemDBType.size()) ? ReportItemDBType[aItemType]
                                                                                 : dbritText;
}

bool Heading(TDBActReportItemType aKind) { return aKind == dbritHeader || aKind == dbritSubHeader; }

const report::PipelineDecls& Decls() {
  static const report::PipelineDecls decls = [] {
    const std::vector<report::FieldDef> columns1 = {{"ActInfoID", FieldType::Integer},
                                                    {"IsHeader", FieldType::Boolean},
                                                    {"Clm1Value1", FieldType::String},
                                                    {"Clm1Value2", FieldType::String},
                                                    {"FirstColumnWidth", FieldType::Double}};
    std::vector<report::FieldDef> columns2 = columns1;
    columns2.push_back({"Clm2Value1", FieldType::String});
    columns2.push_back({"Clm2Value2", FieldType::String});
    std::vector<report::FieldDef> columns3 = columns2;
    columns3.push_back({"Clm3Value1", FieldType::String});
    columns3.push_back({"Clm3Value2", FieldType::String});
    return report::PipelineDecls{
        {"plDBRptAccounts",
         {{"PlanIdx", FieldType::Integer},
          {"PlanName", FieldType::String},
          {"FormulaMethodID", FieldType::Integer},
          {"FormulaMethodDescrip", FieldType::String},
          {"Disclaimer", FieldType::Memo},
          {"PrimaryOptionTerm", FieldType::String},
          {"FASTerm", FieldType::String},
          {"FASAbbrTerm", FieldType::String},
          {"PercentCreditingTerm", FieldType::String},
          {"COLATerm", FieldType::String},
          {"COLAAbbrTerm", FieldType::String},
          {"NormalRetireTerm", FieldType::String},
          {"EarlyRetireTerm", FieldType::String},
          {"FASBelowSSIL", FieldType::Currency},
          {"FASAboveSSIL", FieldType::Currency},
          {"CreditingBelowSSIL", FieldType::Double},
          {"CreditingAboveSSIL", FieldType::Double},
          {"BenefitBelowSSIL", FieldType::Currency},
          {"BenefitAboveSSIL", FieldType::Currency},
          {"SSILTotalBenefit", FieldType::Currency},
          {"FASValue", FieldType::Currency},
          {"SSILValue", FieldType::Currency},
          {"CreditingFactorBelowSSIL", FieldType::Double},
          {"CreditingFactorAboveSSIL", FieldType::Double},
          {"ShowYOSForSSILCalc", FieldType::Boolean},
          {"YOSDescrip", FieldType::String}}},
        {"plDBRptActInfo",
         {{"PlanIdx", FieldType::Integer},
          {"ActInfoId", FieldType::Integer},
          {"ItemTypeID", FieldType::Integer},
          {"Text", FieldType::Memo},
          {"SubGroupIdx", FieldType::Integer},
          {"GroupHeader", FieldType::String},
          {"Indent", FieldType::Integer}}},
        {"plDBRpt1Column", columns1},
        {"plDBRpt2Column", columns2},
        {"plDBRpt3Column", columns3},
    };
  }();
  return decls;
}

}  // namespace

TDBRptClmValues* TDBRptClmValuesList::Add(int aActInfoID, double aFirstColumnWidth, std::string aClm1Value1,
                                          std::string aClm1Value2, std::string aClm2Value1, std::string aClm2Value2,
                                          std::string aClm3Value1, std::string aClm3Value2) {
  TDBRptClmValues* row = AddNew();
  row->ActInfoID = aActInfoID;
  row->FirstColumnWidth = aFirstColumnWidth;
  row->Clm1Value1 = std::move(aClm1Value1);
  row->Clm1Value2 = std::move(aClm1Value2);
  row->Clm2Value1 = std::move(aClm2Value1);
  row->Clm2Value2 = std::move(aClm2Value2);
  row->Clm3Value1 = std::move(aClm3Value1);
  row->Clm3Value2 = std::move(aClm3Value2);
  return row;
}

void TDBActReportItem::SetSubItems(const TPensionPlanSubItems& aItems) {
  const int rows = aItems.Count();
  if (rows == 0) return;
  SubClmsCount = rows < 6 ? 1 : rows <= 10 ? 2 : 3;
  ColumnSubItems = std::make_unique<TDBRptClmValuesList>();
  const double width = aItems.FirstColumnWidth();
  const TPensionPlanSubItem& head = *aItems.Items(0);
  ColumnSubItems->Add(ItemIdx, width, head.Value1, head.Value2, head.Value1, head.Value2, head.Value1, head.Value2)
      ->IsHeader = true;
  const int perColumn = (rows - 1 + SubClmsCount - 1) / SubClmsCount;
  auto cell = [&](int aDataRow, bool aValue) -> std::string {
    if (aDataRow > rows - 1) return "";
    const TPensionPlanSubItem& item = *aItems.Items(aDataRow);
    return aValue ? item.Value2 : item.Value1;
  };
  for (int i = 1; i <= perColumn; ++i)
    ColumnSubItems->Add(ItemIdx, width, cell(i, false), cell(i, true), cell(perColumn + i, false),
                        cell(perColumn + i, true), cell(2 * perColumn + i, false), cell(2 * perColumn + i, true));
}

TDBActReportItem* TDBActReportItems::Add(int aPlanIdx, int aIndent, const std::string& aGroupHeader, int aSubGroupID,
                                         TDBActReportItemType aItemType, const std::string& aText) {
  auto item = std::make_unique<TDBActReportItem>();
  item->PlanIdx = aPlanIdx;
  item->Indent = aIndent;
  item->GroupHeader = aGroupHeader;
  item->SubGroupID = aSubGroupID;
  item->ItemType = aItemType;
  item->Text = aText;
  item->ItemIdx = Count();
  return TOwnedList::Add(std::move(item));
}

TdmDBActReporting::TdmDBActReporting() : FPreparer(std::make_unique<TRTFTextPreparrer>()) {
  report::JitPipeline* pipes[] = {&plDBRptAccounts, &plDBRptActInfo, &plDBRpt1Column, &plDBRpt2Column,
                                  &plDBRpt3Column};
  for (report::JitPipeline* pipe : pipes)
    for (const report::PipelineDecl& decl : Decls())
      if (decl.Name == pipe->Name())
        for (const report::FieldDef& field : decl.Fields) pipe->AddField(field);
  plDBRptActInfo.SetMaster(&plDBRptAccounts, "PlanIdx");
  plDBRpt1Column.SetMaster(&plDBRptActInfo, "ActInfoId");
  plDBRpt2Column.SetMaster(&plDBRptActInfo, "ActInfoId");
  plDBRpt3Column.SetMaster(&plDBRptActInfo, "ActInfoId");
  // A line prints whether or not it has a grid.
  for (report::JitPipeline* grid : {&plDBRpt1Column, &plDBRpt2Column, &plDBRpt3Column})
    grid->PrintMasterWithoutDetail = true;
  plDBRptAccounts.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return AccountValue(p.RecordIndex(), f);
  };
  plDBRptActInfo.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return LineValue(p.RecordIndex(), f);
  };
  plDBRpt1Column.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return ColumnValue(1, p.RecordIndex(), f);
  };
  plDBRpt2Column.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return ColumnValue(2, p.RecordIndex(), f);
  };
  plDBRpt3Column.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return ColumnValue(3, p.RecordIndex(), f);
  };
}

TdmDBActReporting::~TdmDBActReporting() = default;

report::PipelineDecls TdmDBActReporting::Declarations() { return Decls(); }

report::PipelineSet TdmDBActReporting::Pipelines() {
  report::PipelineSet set;
  for (report::Pipeline* pipe : std::initializer_list<report::Pipeline*>{
           &plDBRptAccounts, &plDBRptActInfo, &plDBRpt1Column, &plDBRpt2Column, &plDBRpt3Column})
    set.Add(*pipe);
  return set;
}

void TdmDBActReporting::Init() {
  FDBActs.clear();
  FDBPrintingActs.clear();
  FDBItems.Clear();
  for (auto& rows : FColumnRows) rows.clear();
  for (report::JitPipeline* pipe : {&plDBRptAccounts, &plDBRptActInfo, &plDBRpt1Column, &plDBRpt2Column,
                                    &plDBRpt3Column})
    pipe->SetRecordCount(0);
}

void TdmDBActReporting::AddTextParser(int aId, TParser* aParser) { FTextParsers[aId] = aParser; }

std::string TdmDBActReporting::Parse(int aAccount, const std::string& aText) {
  auto found = FTextParsers.find(aAccount);
  return found == FTextParsers.end() || !found->second ? aText : found->second->Parse(aText);
}

std::string TdmDBActReporting::RichText(const std::string& aText) {
  const std::string formatted = FPreparer->Process(aText, true);
  // A text without tags comes back as it was: it still goes out as HTML,
  // escaped, so the report never reads a plan's "<b>" or "&" as markup.
  return FPreparer->RTFModified() ? formatted : FPreparer->RichEdit().ToHtml();
}

void TdmDBActReporting::PreparePrint() {
  FDBPrintingActs.clear();
  FDBItems.Clear();
  for (auto& rows : FColumnRows) rows.clear();
  FSubGroup = 0;
  FGroupHeader.clear();
  for (int a = 0; a < static_cast<int>(FDBActs.size()); ++a) AddAccountLines(a);

  for (const TDBActReportItem* line : FDBItems)
    if (line->SubClmsCount >= 1 && line->SubClmsCount <= 3 && line->ColumnSubItems)
      for (const TDBRptClmValues* row : *line->ColumnSubItems)
        FColumnRows[static_cast<std::size_t>(line->SubClmsCount - 1)].push_back(row);
  plDBRptAccounts.SetRecordCount(static_cast<int>(FDBPrintingActs.size()));
  plDBRptActInfo.SetRecordCount(FDBItems.Count());
  plDBRpt1Column.SetRecordCount(static_cast<int>(FColumnRows[0].size()));
  plDBRpt2Column.SetRecordCount(static_cast<int>(FColumnRows[1].size()));
  plDBRpt3Column.SetRecordCount(static_cast<int>(FColumnRows[2].size()));
}

void TdmDBActReporting::AddOptionLines(const IDBDescripAccount& aAccount, int aPlanIdx) {
  const TDBPlanPrimaryOption& primary = aAccount.DescripPlan()->PrimaryOption();
  auto add = [&](const std::string& aName, const std::string& aDescrip) {
    ++FSubGroup;
    FDBItems.Add(aPlanIdx, 1, FGroupHeader, FSubGroup, dbritSubHeader, aName);
    FDBItems.Add(aPlanIdx, 1, FGroupHeader, FSubGroup, dbritText, RichText(aDescrip));
  };
  add(primary.Name(), primary.DescriptionTxt());
  for (int o = 1; o < aAccount.DescripVisibleOptionCount(); ++o)
    add(aAccount.DescripVisibleOptionName(o), aAccount.DescripVisibleOptionText(o));
}

void TdmDBActReporting::AddAccountLines(int aAccount) {
  const IDBDescripAccount* account = FDBActs[static_cast<std::size_t>(aAccount)];
  const TDBPlan* plan = account ? account->DescripPlan() : nullptr;
  if (!plan || !plan->Printing().Active()) return;
  const TDBPrintingCfg& cfg = plan->Printing();
  FDBDescripts.SetDBAct(account);
  const int planIdx = static_cast<int>(FDBPrintingActs.size());
  bool printing = false;

  auto addLine = [&](int aIndent, TDBActReportItemType aKind, const std::string& aText) {
    printing = true;
    return FDBItems.Add(planIdx, aIndent, FGroupHeader, FSubGroup, aKind, aText);
  };

  constexpr int kTypes = TDBPrintingCfg::kItemCount;
  for (int t = 0; t < kTypes; ++t) {
    const auto type = static_cast<TPensionReportItemType>(t);
    const TDBPrintItemCfg& item = cfg.Items(type);
    const int option = static_cast<int>(item.PrintOption());
    if (option == kHiddenItem) continue;

    std::string text;
    std::unique_ptr<TPensionPlanSubItems> grid;
    // Each text is parsed exactly once: a custom text here, the others as
    // lines below, so a literal brace written "~7B" stays a brace.
    bool parsed = false;
    if (type == pritRetireCOLADescrip && account->DescripOverrideCOLA()) {
      text = account->DescripCOLAReportDescription();
    } else if (option == prioAutoGeneratedText) {
      if (type == pritOptionDescriptions) {
        AddOptionLines(*account, planIdx);
        printing = true;
        continue;
      }
      text = FDBDescripts.GetAutoGeneratedItemText(type, grid);
    } else if (option == prioCustomText) {
      text = Parse(aAccount, item.CustomText());
      parsed = true;
    } else {
      text = "No information available";
    }

    const TDBActReportItemType kind = KindOf(t);
    if (kind == dbritHeader) {
      FGroupHeader = text;
      continue;
    }
    if (!parsed) text = Parse(aAccount, text);
    if (t < kTypes - 1 && Heading(KindOf(t + 1))) ++FSubGroup;
    TDBActReportItem* line = addLine(0, kind, RichText(text));
    if (grid) line->SetSubItems(*grid);
  }

  const TDBPrintingCustomItems& custom = cfg.CustomItems();
  for (int j = 0; j < custom.Count(); ++j) {
    const TDBPrintingCustomItem& item = *custom.Items(j);
    const int type = static_cast<int>(item.ItemType());
    if (type == 0) {
      FGroupHeader = item.Text();
      continue;
    }
    const TDBActReportItemType kind = type == 1 ? dbritSubHeader : dbritText;
    if (j < custom.Count() - 1) {
      const int next = static_cast<int>(custom.Items(j + 1)->ItemType());
      if (next == 0 || next == 1) ++FSubGroup;
    }
    const std::string text = Parse(aAccount, item.Text());
    addLine(item.Indent(), kind, kind == dbritText ? RichText(text) : text);
  }
  if (printing) FDBPrintingActs.push_back(account);
}

Variant TdmDBActReporting::AccountValue(int aRow, std::string_view aField) const {
  if (aRow < 0 || aRow >= static_cast<int>(FDBPrintingActs.size())) return Variant::Null();
  const IDBDescripAccount& act = *FDBPrintingActs[static_cast<std::size_t>(aRow)];
  const TDBPlan& plan = *act.DescripPlan();
  const TDBTerms& terms = plan.Terms();
  auto is = [&](const char* aName) { return SameText(aField, aName); };

  if (is("PlanIdx")) return Variant(aRow);
  if (is("PlanName")) return Variant(plan.PlanShortName());
  if (is("FormulaMethodID")) {
    const std::optional<TDBPlanCreditingMethod> method = act.DescripActiveCreditingMethod();
    if (!method) return Variant(0);
    if (*method == dbcmISS) return Variant(3);
    return Variant(act.DescripUseAnnualCrediting() ? 1 : 2);
  }
  if (is("FormulaMethodDescrip")) return Variant(std::string());
  if (is("Disclaimer")) return Variant(kDBPlanReportDisclaimer);
  if (is("PrimaryOptionTerm")) return Variant(terms.Term(dbptPrimaryOption));
  if (is("FASTerm")) return Variant(terms.Term(dbptFAS));
  if (is("FASAbbrTerm")) return Variant(terms.TermAbbr(dbptFAS));
  if (is("PercentCreditingTerm")) return Variant(terms.Term(dbptPercentCrediting));
  if (is("COLATerm")) return Variant(terms.Term(dbptCOLA));
  if (is("COLAAbbrTerm")) return Variant(terms.TermAbbr(dbptCOLA));
  if (is("NormalRetireTerm")) return Variant(terms.Term(dbptNormalRetire));
  if (is("EarlyRetireTerm")) return Variant(terms.Term(dbptEarlyRetire));
  if (is("FASValue")) return Variant(act.DescripFAS());
  if (is("ShowYOSForSSILCalc")) return Variant(act.DescripUseAnnualCrediting());
  if (is("YOSDescrip")) return Variant(descrip::N(act.DescripYOS()));

  static const char* const kSSILFields[] = {
      "FASBelowSSIL",     "FASAboveSSIL",     "CreditingBelowSSIL", "CreditingAboveSSIL",       "BenefitBelowSSIL",
      "BenefitAboveSSIL", "SSILTotalBenefit", "SSILValue",          "CreditingFactorBelowSSIL", "CreditingFactorAboveSSIL"};
  bool ssilField = false;
  for (const char* name : kSSILFields) ssilField = ssilField || is(name);
  if (!ssilField) return Variant::Null();
  // The integration figures mean something only under integrated crediting.
  const TRetirePersonBase* person = act.DescripPerson();
  const TDBCrediting* rule = person ? plan.Crediting().GetCreditingMethodForDOEDate(person->DOE()) : nullptr;
  if (!rule || rule->CreditingMethod() != dbcmISS) return Variant::Null();
  const TDBDescripISSValues iss = act.DescripISSCrediting();
  if (is("FASBelowSSIL")) return Variant(iss.BelowIncome);
  if (is("FASAboveSSIL")) return Variant(iss.AboveIncome);
  if (is("CreditingBelowSSIL")) return Variant(iss.BelowPercent);
  if (is("CreditingAboveSSIL")) return Variant(iss.AbovePercent);
  if (is("BenefitBelowSSIL")) return Variant(iss.BelowValue);
  if (is("BenefitAboveSSIL")) return Variant(iss.AboveValue);
  if (is("SSILTotalBenefit")) return Variant(iss.TotalBenefit);
  if (is("SSILValue")) return Variant(iss.SSIL);
  if (is("CreditingFactorBelowSSIL")) return Variant(iss.CreditingFactorBelow);
  return Variant(iss.CreditingFactorAbove);
}

Variant TdmDBActReporting::LineValue(int aRow, std::string_view aField) const {
  if (aRow < 0 || aRow >= FDBItems.Count()) return Variant::Null();
  const TDBActReportItem& line = *FDBItems.Items(aRow);
  auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("ActInfoId")) return Variant(line.ItemIdx);
  if (is("PlanIdx")) return Variant(line.PlanIdx);
  if (is("GroupHeader")) return Variant(line.GroupHeader);
  if (is("SubGroupIdx")) return Variant(line.SubGroupID);
  if (is("ItemTypeID")) return Variant(static_cast<int>(line.ItemType));
  if (is("Text")) return Variant(line.Text);
  if (is("Indent")) return Variant(line.Indent);
  return Variant::Null();
}

Variant TdmDBActReporting::ColumnValue(int aColumns, int aRow, std::string_view aField) const {
  const auto& rows = FColumnRows[static_cast<std::size_t>(aColumns - 1)];
  if (aRow < 0 || aRow >= static_cast<int>(rows.size())) return Variant::Null();
  const TDBRptClmValues& row = *rows[static_cast<std::size_t>(aRow)];
  auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("ActInfoID")) return Variant(row.ActInfoID);
  if (is("IsHeader")) return Variant(row.IsHeader);
  if (is("FirstColumnWidth")) return Variant(row.FirstColumnWidth);
  if (is("Clm1Value1")) return Variant(row.Clm1Value1);
  if (is("Clm1Value2")) return Variant(row.Clm1Value2);
  if (aColumns >= 2 && is("Clm2Value1")) return Variant(row.Clm2Value1);
  if (aColumns >= 2 && is("Clm2Value2")) return Variant(row.Clm2Value2);
  if (aColumns >= 3 && is("Clm3Value1")) return Variant(row.Clm3Value1);
  if (aColumns >= 3 && is("Clm3Value2")) return Variant(row.Clm3Value2);
  return Variant::Null();
}

void RegisterDBActReportingPipelines() { report::RegisterPipelineDeclarations(Decls()); }

}  // namespace kivu
