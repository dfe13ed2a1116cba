// The pipelines of the client letter: their declarations, links and record
// counts, and the handlers that answer the letter templates.
#include <functional>
#include <map>

#include "calculators/pension_max/print/pmax_printing.h"
#include "calculators/pension_max/print/pmax_report_fields.h"
#include "gap_core/settings/pension_max_config.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

constexpr std::int64_t kLineColor = 8421504;  // grey, 808080

template <class List>
auto* ListItemAt(const List& aList, int aIndex) {
  return aIndex >= 0 && aIndex < aList.Count() ? aList[aIndex] : nullptr;
}

Variant PersonStringValue(const TPMaxPersonString* aItem, std::string_view aField) {
  if (!aItem) return {};
  if (SameText(aField, "CS_ID")) return CSValue(aItem->CS);
  if (SameText(aField, "Descrip")) return Variant(aItem->Descrip);
  return {};
}

using TContentField = std::function<Variant(const TPMaxContent&)>;

// The content record's fields by folded name.
const std::map<std::string, TContentField>& ContentFields() {
  static const std::map<std::string, TContentField> kFields = [] {
    std::map<std::string, TContentField> m;
    const auto text = [&m](const char* aName, std::string TPMaxContent::*aMember) {
      m[FoldCase(aName)] = [aMember](const TPMaxContent& c) { return Variant(c.*aMember); };
    };
    const auto money = [&m](const char* aName, Currency TPMaxContent::*aMember) {
      m[FoldCase(aName)] = [aMember](const TPMaxContent& c) { return Variant(c.*aMember); };
    };
    const auto flag = [&m](const char* aName, bool TPMaxContent::*aMember) {
      m[FoldCase(aName)] = [aMember](const TPMaxContent& c) { return Variant(c.*aMember); };
    };
    m[FoldCase("CS_ID")] = [](const TPMaxContent& c) { return CSValue(c.CS); };
    flag("AnnuitizeLifeInsurance", &TPMaxContent::AnnuitizeLifeIns);
    flag("AnnuitizeLifeIns", &TPMaxContent::AnnuitizeLifeIns);
    text("Option1Name", &TPMaxContent::Option1Name);
    money("Option1IncomeBoth", &TPMaxContent::Option1IncomeBoth);
    money("Option1IncomeClient", &TPMaxContent::Option1IncomeClient);
    money("Option1IncomeSpouse", &TPMaxContent::Option1IncomeSpouse);
    money("Option1LifeIns", &TPMaxContent::Option1LifeIns);
    text("Option2Name", &TPMaxContent::Option2Name);
    flag("Option1HasSpouseIncome", &TPMaxContent::Option1SpouseHasIncome);
    flag("Option1SpouseHasIncome", &TPMaxContent::Option1SpouseHasIncome);
    money("Option2IncomeBoth", &TPMaxContent::Option2IncomeBoth);
    money("Option2IncomeSpouse", &TPMaxContent::Option2IncomeSpouse);
    money("Option2IncomeClient", &TPMaxContent::Option2IncomeClient);
    text("LifeInsInvestDescrip", &TPMaxContent::LifeInsInvestDescrip);
    money("LifeInsMonthyIncome", &TPMaxContent::LifeInsMonthyIncome);
    flag("PensionHasCOLA", &TPMaxContent::PensionHasCOLA);
    flag("UsesSideFund", &TPMaxContent::UsesSideFund);
    text("PensionMaxName", &TPMaxContent::PensionMaxName);
    text("Pg1_Copy", &TPMaxContent::Pg1_Copy);
    text("Pg2_Header", &TPMaxContent::Pg2_Header);
    text("Pg2_CopyA", &TPMaxContent::Pg2_CopyA);
    text("Pg2_CopyB", &TPMaxContent::Pg2_CopyB);
    text("Pg3_Header", &TPMaxContent::Pg3_Header);
    text("Pg3_CopyA", &TPMaxContent::Pg3_CopyA);
    text("Pg3_SubHeader", &TPMaxContent::Pg3_SubHeader);
    text("Pg3_CopyB", &TPMaxContent::Pg3_CopyB);
    text("Pg4_Header", &TPMaxContent::Pg4_Header);
    text("Pg4_LeftOpening", &TPMaxContent::Pg4_LeftOpening);
    text("Pg4_LeftBody", &TPMaxContent::Pg4_LeftBody);
    text("Pg4_Center", &TPMaxContent::Pg4_Center);
    text("Pg4_RightOpening", &TPMaxContent::Pg4_RightOpening);
    text("Pg4_RightBody", &TPMaxContent::Pg4_RightBody);
    text("Pg4_BtmCopy", &TPMaxContent::Pg4_BtmCopy);
    text("Pg4_Disclaimer", &TPMaxContent::Pg4_Disclaimer);
    text("pg4_Btm_Circle1", &TPMaxContent::pg4_Circle1);
    text("pg4_Btm_Circle2", &TPMaxContent::pg4_Circle2);
    text("pg4_Btm_Circle3", &TPMaxContent::pg4_Circle3);
    text("pg4_Btm_Circle4", &TPMaxContent::pg4_Circle4);
    text("pg4_Btm_Circle5", &TPMaxContent::pg4_Circle5);
    text("Pg5_Header", &TPMaxContent::Pg5_Header);
    text("Pg5_Body", &TPMaxContent::Pg5_Body);
    text("Pg5_AdvHeader", &TPMaxContent::Pg5_AdvHeader);
    text("Pg5_DisHeader", &TPMaxContent::Pg5_DisHeader);
    text("Pg5_RisksHeader", &TPMaxContent::Pg5_RisksHeader);
    text("Pg6_Header", &TPMaxContent::Pg6_Header);
    text("Pg6_BodyA", &TPMaxContent::Pg6_BodyA);
    text("Pg6_SubHeader", &TPMaxContent::Pg6_SubHeader);
    text("Pg6_BodyB", &TPMaxContent::Pg6_BodyB);
    text("Pg6_LeftBody", &TPMaxContent::Pg6_LeftBody);
    text("Pg6_LeftFooter", &TPMaxContent::Pg6_LeftFooter);
    text("Pg7_Header", &TPMaxContent::Pg7_Header);
    text("Pg8_Header", &TPMaxContent::Pg8_Header);
    text("Pg8_Body", &TPMaxContent::Pg8_Body);
    text("Pg9_Header", &TPMaxContent::Pg9_Header);
    text("Pg9_Disclaimer", &TPMaxContent::Pg9_Disclaiemer);
    m[FoldCase("GridLastYearNuMonths")] = [](const TPMaxContent& c) { return Variant(c.GridLastYearNuMonths); };
    m[FoldCase("CostAnalysis_Header")] = [](const TPMaxContent& c) { return Variant(c.CostAnalysis.Header); };
    m[FoldCase("CostAnalysis_Descrip")] = [](const TPMaxContent& c) { return Variant(c.CostAnalysis.Descrip); };
    m[FoldCase("CostAnalysis_Footer")] = [](const TPMaxContent& c) { return Variant(c.CostAnalysis.Footer); };
    // Declared, with no value of its own.
    m[FoldCase("CostAnalysis_HasInsValues")] = [](const TPMaxContent&) { return Variant(); };
    return m;
  }();
  return kFields;
}

std::vector<report::FieldDef> ConfigFields() {
  std::vector<report::FieldDef> fields;
  for (const char* font : {"Header", "SubHeader", "Body", "Notation", "GridHeader", "Grid", "Footer"}) {
    const std::string prefix = std::string(font) + "Font";
    fields.push_back({prefix + "Name", FieldType::String});
    fields.push_back({prefix + "Color", FieldType::Integer});
    fields.push_back({prefix + "Size", FieldType::Integer});
    fields.push_back({prefix + "Bold", FieldType::Boolean});
  }
  for (report::FieldDef f : {Int("PenMaxColor"), Int("PensionColor"), Dbl("BottomOffsetHeader"),
                             Dbl("BottomOffsetBody"), Str("ReserveName"), Str("PensionMaxName"), Int("VLineColor"),
                             Int("HLineColor"), Flag("GridHasAnnualValues")})
    fields.push_back(f);
  return fields;
}

}  // namespace

report::PipelineDecls TdmPMaxPrinting::Declarations() {
  const std::vector<report::FieldDef> personString = {Int("CS_ID"), Str("Descrip")};
  return {
      {"plPenMaxConfig", ConfigFields()},
      {"plPenMaxPerson", {Int("CS_ID")}},
      {"plPenMaxContent",
       {Int("CS_ID"),           Flag("AnnuitizeLifeInsurance"), Str("Option1Name"),        Money("Option1IncomeBoth"),
        Money("Option1IncomeClient"), Money("Option1IncomeSpouse"), Money("Option1LifeIns"), Str("Option2Name"),
        Flag("Option1HasSpouseIncome"), Money("Option2IncomeBoth"), Money("Option2IncomeSpouse"),
        Money("Option2IncomeClient"), Str("LifeInsInvestDescrip"), Money("LifeInsMonthyIncome"),
        Flag("PensionHasCOLA"),  Flag("UsesSideFund"),  Str("Pg1_Copy"),       Str("Pg2_Header"),
        Str("Pg2_CopyA"),        Str("Pg2_CopyB"),      Str("Pg3_Header"),     Str("Pg3_CopyA"),
        Str("Pg3_SubHeader"),    Str("Pg3_CopyB"),      Str("Pg4_Header"),     Str("Pg4_LeftOpening"),
        Str("Pg4_LeftBody"),     Str("Pg4_Center"),     Str("Pg4_RightOpening"), Str("Pg4_RightBody"),
        Str("Pg4_BtmCopy"),      Str("Pg4_Disclaimer"), Str("pg4_Btm_Circle1"), Str("pg4_Btm_Circle2"),
        Str("pg4_Btm_Circle3"),  Str("pg4_Btm_Circle4"), Str("pg4_Btm_Circle5"), Str("Pg5_Header"),
        Str("Pg5_Body"),         Str("Pg5_AdvHeader"),  Str("Pg5_DisHeader"),  Str("Pg5_RisksHeader"),
        Str("Pg6_Header"),       Str("Pg6_BodyA"),      Str("Pg6_SubHeader"),  Str("Pg6_BodyB"),
        Str("Pg6_LeftBody"),     Str("Pg6_LeftFooter"), Memo("Pg7_Header"),    Str("Pg8_Header"),
        Str("Pg8_Body"),         Str("Pg9_Header"),     Memo("Pg9_Disclaimer"), Int("GridLastYearNuMonths"),
        Str("CostAnalysis_Header"), Str("CostAnalysis_Descrip"), Str("CostAnalysis_Footer"),
        Flag("CostAnalysis_HasInsValues")}},
      {"plPenMaxPg2Objectives", {Int("CS_ID"), Str("Letter"), Str("Descrip")}},
      {"plPenMaxPg5Adv", personString},
      {"plPenMaxPg5Dis", personString},
      {"plPenMaxPg5Risks", personString},
      {"plPenMaxPg6CostOfOption",
       {Int("CS_ID"), Int("Year"), Int("Age"), Money("Monthly"), Money("Accum"), Flag("ShowEllipsis")}},
      {"plPenMaxPg7ColumnDescips", personString},
      {"plPenMaxCostAnalysisItems",
       {Int("CS_ID"), Str("Caption"), Str("Value1"), Str("Value2"), Flag("Value2ShowLine")}},
      {"plPMaxYearsInterest",
       {Int("YEAR_ID"), Int("CS_ID"), Str("Date"), Int("SpouseAge"), Money("OptionPreTax"), Money("OptionAfterTax"),
        Money("ReserveInterest"), Money("ReserveTax"), Money("ReserveDeposit"), Money("ReserveWithdrawal"),
        Money("ReserveBalance"), Money("PMaxOptionPreTax"), Money("PMaxOptionAfterTax"),
        Money("PMaxTotalAfterTaxIncome"), Flag("IsLeastYear")}},
      {"plPMaxYearsAnnuity",
       {Int("YEAR_ID"), Int("CS_ID"), Str("Date"), Int("SpouseAge"), Money("OptionPreTax"), Money("OptionAfterTax"),
        Money("AnnuityPreTax"), Money("AnnuityAfterTax"), Money("ReserveInterest"), Money("ReserveTax"),
        Money("ReserveWithdrawal"), Money("ReserveBalance"), Money("PMaxOptionPreTax"), Money("PMaxOptionAfterTax"),
        Money("PMaxTotalAfterTaxIncome"), Flag("IsLeastYear")}},
      {"plPMaxYearsInterestEvent", {Int("Year_ID"), Str("Descrip")}},
      {"plPMaxYearsAnnuityEvent", {Int("Year_ID"), Str("Descrip")}},
  };
}

void TdmPMaxPrinting::CreatePipelines() {
  using Handler = Variant (TdmPMaxPrinting::*)(std::string_view) const;
  const std::map<std::string, Handler> handlers = {
      {"plPenMaxConfig", &TdmPMaxPrinting::plPenMaxConfigGetFieldValue},
      {"plPenMaxPerson", &TdmPMaxPrinting::plPenMaxPersonGetFieldValue},
      {"plPenMaxContent", &TdmPMaxPrinting::plPenMaxContentGetFieldValue},
      {"plPenMaxPg2Objectives", &TdmPMaxPrinting::plPenMaxPg2ObjectivesGetFieldValue},
      {"plPenMaxPg5Adv", &TdmPMaxPrinting::plPenMaxPg5AdvGetFieldValue},
      {"plPenMaxPg5Dis", &TdmPMaxPrinting::plPenMaxPg5DisGetFieldValue},
      {"plPenMaxPg5Risks", &TdmPMaxPrinting::plPenMaxPg5RisksGetFieldValue},
      {"plPenMaxPg6CostOfOption", &TdmPMaxPrinting::plPenMaxPg6CostOfOptionGetFieldValue},
      {"plPenMaxPg7ColumnDescips", &TdmPMaxPrinting::plPenMaxPg7ColumnDescipsGetFieldValue},
      {"plPenMaxCostAnalysisItems", &TdmPMaxPrinting::plPenMaxCostAnalysisItemsGetFieldValue},
      {"plPMaxYearsInterest", &TdmPMaxPrinting::plPMaxYearsInterestGetFieldValue},
      {"plPMaxYearsAnnuity", &TdmPMaxPrinting::plPMaxYearsAnnuityGetFieldValue},
      {"plPMaxYearsInterestEvent", &TdmPMaxPrinting::plPMaxYearsInterestEventGetFieldValue},
      {"plPMaxYearsAnnuityEvent", &TdmPMaxPrinting::plPMaxYearsAnnuityEventGetFieldValue},
  };
  for (const report::PipelineDecl& decl : Declarations()) {
    auto pipe = std::make_unique<report::JitPipeline>(decl.Name);
    for (const report::FieldDef& field : decl.Fields) pipe->AddField(field);
    const Handler handler = handlers.at(decl.Name);
    pipe->OnGetFieldValue = [this, handler](report::JitPipeline&, std::string_view aField) {
      return (this->*handler)(aField);
    };
    // Nothing to print until the first preparation.
    pipe->SetRecordCount(decl.Name == "plPenMaxConfig" ? 1 : 0);
    FPipelines.push_back(std::move(pipe));
  }
  report::JitPipeline& content = Pipe("plPenMaxContent");
  content.SetMaster(&Pipe("plPenMaxPerson"), "CS_ID");
  for (const char* detail : {"plPenMaxPg2Objectives", "plPenMaxPg5Adv", "plPenMaxPg5Dis", "plPenMaxPg5Risks",
                             "plPenMaxPg6CostOfOption", "plPenMaxPg7ColumnDescips", "plPenMaxCostAnalysisItems",
                             "plPMaxYearsInterest", "plPMaxYearsAnnuity"})
    Pipe(detail).SetMaster(&content, "CS_ID");
  const std::pair<const char*, const char*> events[] = {{"plPMaxYearsInterestEvent", "plPMaxYearsInterest"},
                                                        {"plPMaxYearsAnnuityEvent", "plPMaxYearsAnnuity"}};
  for (const auto& [event, year] : events) {
    report::JitPipeline& pipe = Pipe(event);
    pipe.SetMaster(&Pipe(year), "YEAR_ID");
    // A year prints whether or not it has events.
    pipe.SkipWhenNoRecords = false;
    pipe.PrintMasterWithoutDetail = true;
  }
}

void TdmPMaxPrinting::SetRecordCounts() {
  const int persons = static_cast<int>(FData.size());
  const std::pair<const char*, int> counts[] = {
      {"plPenMaxConfig", 1},
      {"plPenMaxPerson", persons},
      {"plPenMaxContent", persons},
      {"plPenMaxPg2Objectives", FPg2Objectives.Count()},
      {"plPenMaxPg5Adv", FPg5Advantages.Count()},
      {"plPenMaxPg5Dis", FPg5Disadvantages.Count()},
      {"plPenMaxPg5Risks", FPg5Risks.Count()},
      {"plPenMaxPg6CostOfOption", FPg6CostOfOptionYears.Count()},
      {"plPenMaxPg7ColumnDescips", FPg7ColumnDescrip.Count()},
      {"plPenMaxCostAnalysisItems", FCostAnalysisItems.Count()},
      {"plPMaxYearsInterest", FPg7YearsInterest.Count()},
      {"plPMaxYearsAnnuity", FPg7YearsAnnuity.Count()},
      {"plPMaxYearsInterestEvent", FPg7YearInterestEvents.Count()},
      {"plPMaxYearsAnnuityEvent", FPg7YearAnnuityEvents.Count()},
  };
  for (const auto& [name, count] : counts) {
    report::JitPipeline& pipe = Pipe(name);
    pipe.SetRecordCount(count);
    pipe.SetRecordIndex(0);
  }
}

std::vector<report::Pipeline*> TdmPMaxPrinting::Pipelines() const {
  std::vector<report::Pipeline*> out;
  for (const auto& pipe : FPipelines) out.push_back(pipe.get());
  return out;
}

report::Pipeline* TdmPMaxPrinting::FindPipeline(std::string_view aName) const {
  for (const auto& pipe : FPipelines)
    if (SameText(pipe->Name(), aName)) return pipe.get();
  return nullptr;
}

report::JitPipeline& TdmPMaxPrinting::Pipe(std::string_view aName) const {
  return static_cast<report::JitPipeline&>(*FindPipeline(aName));
}

Variant TdmPMaxPrinting::plPenMaxConfigGetFieldValue(std::string_view aFieldName) const {
  if (Pipe("plPenMaxConfig").RecordIndex() != 0) return {};
  const TPensionMaxConfig& c = *FPMConfig;
  const std::pair<const char*, const TKIVUReportFont*> fonts[] = {
      {"HeaderFont", &c.HeaderFont},         {"SubHeaderFont", &c.SubheaderFont}, {"BodyFont", &c.BodyFont},
      {"NotationFont", &c.NotationFont},     {"GridHeaderFont", &c.GridHeaderFont}, {"GridFont", &c.GridFont},
      {"FooterFont", &c.FooterFont}};
  for (const auto& [prefix, font] : fonts) {
    const std::string p = prefix;
    if (aFieldName.size() <= p.size() || !SameText(aFieldName.substr(0, p.size()), p)) continue;
    const std::string_view rest = aFieldName.substr(p.size());
    if (SameText(rest, "Name")) return Variant(font->Name());
    if (SameText(rest, "Color")) return Variant(static_cast<int>(font->Color()));
    if (SameText(rest, "Size")) return Variant(font->Size());
    if (SameText(rest, "Bold")) return Variant(font->Bold());
  }
  if (SameText(aFieldName, "PenMaxColor")) return Variant(static_cast<std::int64_t>(c.ReportPMaxColor));
  if (SameText(aFieldName, "PensionColor")) return Variant(static_cast<std::int64_t>(c.ReportPensionColor));
  if (SameText(aFieldName, "BottomOffsetHeader")) return Variant(c.BottomOffsetHeader);
  if (SameText(aFieldName, "BottomOffsetBody")) return Variant(c.BottomOffsetBody);
  if (SameText(aFieldName, "ReserveName")) return Variant(c.ReserveName());
  if (SameText(aFieldName, "PensionMaxName")) return Variant(c.LongName());
  if (SameText(aFieldName, "VLineColor") || SameText(aFieldName, "HLineColor")) return Variant(kLineColor);
  if (SameText(aFieldName, "GridHasAnnualValues")) return Variant(c.GridCashFlowIncomeType == pmcfitAnnual);
  return {};
}

Variant TdmPMaxPrinting::plPenMaxPersonGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plPenMaxPerson").RecordIndex();
  if (n < 0 || n >= static_cast<int>(FData.size()) || !SameText(aFieldName, "CS_ID")) return {};
  return CSValue(FData[static_cast<size_t>(n)].CS);
}

Variant TdmPMaxPrinting::plPenMaxContentGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plPenMaxContent").RecordIndex();
  if (n < 0 || n >= static_cast<int>(FData.size())) return {};
  const auto& fields = ContentFields();
  const auto it = fields.find(FoldCase(std::string(aFieldName)));
  return it == fields.end() ? Variant() : it->second(FData[static_cast<size_t>(n)]);
}

Variant TdmPMaxPrinting::plPenMaxPg2ObjectivesGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plPenMaxPg2Objectives").RecordIndex();
  const TPMaxPersonString* item = ListItemAt(FPg2Objectives, n);
  if (item && SameText(aFieldName, "Letter")) return Variant(std::string(1, static_cast<char>('a' + n % 7)));
  return PersonStringValue(item, aFieldName);
}

Variant TdmPMaxPrinting::plPenMaxPg5AdvGetFieldValue(std::string_view aFieldName) const {
  return PersonStringValue(ListItemAt(FPg5Advantages, Pipe("plPenMaxPg5Adv").RecordIndex()), aFieldName);
}

Variant TdmPMaxPrinting::plPenMaxPg5DisGetFieldValue(std::string_view aFieldName) const {
  return PersonStringValue(ListItemAt(FPg5Disadvantages, Pipe("plPenMaxPg5Dis").RecordIndex()), aFieldName);
}

Variant TdmPMaxPrinting::plPenMaxPg5RisksGetFieldValue(std::string_view aFieldName) const {
  return PersonStringValue(ListItemAt(FPg5Risks, Pipe("plPenMaxPg5Risks").RecordIndex()), aFieldName);
}

Variant TdmPMaxPrinting::plPenMaxPg7ColumnDescipsGetFieldValue(std::string_view aFieldName) const {
  return PersonStringValue(ListItemAt(FPg7ColumnDescrip, Pipe("plPenMaxPg7ColumnDescips").RecordIndex()), aFieldName);
}

Variant TdmPMaxPrinting::plPenMaxPg6CostOfOptionGetFieldValue(std::string_view aFieldName) const {
  const TPMaxCostOfOptionYear* row = ListItemAt(FPg6CostOfOptionYears, Pipe("plPenMaxPg6CostOfOption").RecordIndex());
  if (!row) return {};
  if (SameText(aFieldName, "CS_ID")) return CSValue(row->CS);
  if (SameText(aFieldName, "Year")) return Variant(row->Year);
  if (SameText(aFieldName, "Age")) return Variant(row->Age);
  if (SameText(aFieldName, "Monthly")) return Variant(row->Monthly);
  if (SameText(aFieldName, "Accum")) return Variant(row->Accum);
  if (SameText(aFieldName, "ShowEllipsis")) return Variant(row->IsEllipsis());
  return {};
}

Variant TdmPMaxPrinting::plPMaxYearsInterestGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plPMaxYearsInterest").RecordIndex();
  const TPMaxInterestYear* y = ListItemAt(FPg7YearsInterest, n);
  if (!y) return {};
  if (SameText(aFieldName, "YEAR_ID")) return Variant(n);
  if (SameText(aFieldName, "CS_ID")) return CSValue(y->CS);
  if (SameText(aFieldName, "Date")) return Variant(y->Date);
  if (SameText(aFieldName, "SpouseAge")) return Variant(y->SpouseAge);
  if (SameText(aFieldName, "OptionPreTax")) return Variant(y->OptionPreTax);
  if (SameText(aFieldName, "OptionAfterTax")) return Variant(y->OptionAfterTax);
  if (SameText(aFieldName, "ReserveInterest")) return Variant(y->ReserveInterest);
  if (SameText(aFieldName, "ReserveTax")) return Variant(-y->ReserveTax);
  if (SameText(aFieldName, "ReserveWithdrawal")) return Variant(y->ReserveDepositWithdrawal);
  if (SameText(aFieldName, "ReserveBalance")) return Variant(y->ReserveBalance);
  if (SameText(aFieldName, "PMaxOptionPreTax")) return Variant(y->PMaxOptionPreTax);
  if (SameText(aFieldName, "PMaxOptionAfterTax")) return Variant(y->PMaxOptionAfterTax);
  if (SameText(aFieldName, "PMaxTotalAfterTaxIncome")) return Variant(y->PMaxTotalAfterTaxIncome);
  if (SameText(aFieldName, "IsLeastYear")) return Variant(y->IsLastYear);
  // ReserveDeposit is declared without a value of its own.
  return {};
}

Variant TdmPMaxPrinting::plPMaxYearsAnnuityGetFieldValue(std::string_view aFieldName) const {
  const int n = Pipe("plPMaxYearsAnnuity").RecordIndex();
  const TPMaxAnnuityYear* y = ListItemAt(FPg7YearsAnnuity, n);
  if (!y) return {};
  if (SameText(aFieldName, "YEAR_ID")) return Variant(n);
  if (SameText(aFieldName, "CS_ID")) return CSValue(y->CS);
  if (SameText(aFieldName, "Date")) return Variant(y->Date);
  if (SameText(aFieldName, "SpouseAge")) return Variant(y->SpouseAge);
  if (SameText(aFieldName, "OptionPreTax")) return Variant(y->OptionPreTax);
  if (SameText(aFieldName, "OptionAfterTax")) return Variant(y->OptionAfterTax);
  if (SameText(aFieldName, "AnnuityPreTax")) return Variant(y->AnnuityPreTax);
  if (SameText(aFieldName, "AnnuityAfterTax")) return Variant(y->AnnuityAfterTax);
  if (SameText(aFieldName, "ReserveInterest")) return Variant(y->ReserveInterest);
  if (SameText(aFieldName, "ReserveTax")) return Variant(-y->ReserveTaxes);
  if (SameText(aFieldName, "ReserveWithdrawal")) return Variant(y->ReserveWithdrawal);
  if (SameText(aFieldName, "ReserveBalance")) return Variant(y->ReserveBalance);
  if (SameText(aFieldName, "PMaxOptionPreTax")) return Variant(y->PMaxOptionPreTax);
  if (SameText(aFieldName, "PMaxOptionAfterTax")) return Variant(y->PMaxOptionAfterTax);
  if (SameText(aFieldName, "PMaxTotalAfterTaxIncome")) return Variant(y->PMaxTotalAfterTaxIncome);
  if (SameText(aFieldName, "IsLeastYear")) return Variant(y->IsLastYear);
  return {};
}

namespace {

Variant EventValue(const TPMaxYearEvent* aEvent, std::string_view aField) {
  if (!aEvent) return {};
  if (SameText(aField, "YEAR_ID")) return Variant(aEvent->YearID);
  if (SameText(aField, "Descrip")) return Variant(aEvent->Descrip);
  return {};
}

}  // namespace

Variant TdmPMaxPrinting::plPMaxYearsInterestEventGetFieldValue(std::string_view aFieldName) const {
  return EventValue(ListItemAt(FPg7YearInterestEvents, Pipe("plPMaxYearsInterestEvent").RecordIndex()), aFieldName);
}

Variant TdmPMaxPrinting::plPMaxYearsAnnuityEventGetFieldValue(std::string_view aFieldName) const {
  return EventValue(ListItemAt(FPg7YearAnnuityEvents, Pipe("plPMaxYearsAnnuityEvent").RecordIndex()), aFieldName);
}

Variant TdmPMaxPrinting::plPenMaxCostAnalysisItemsGetFieldValue(std::string_view aFieldName) const {
  const TPMCostAnalysisItem* item = ListItemAt(FCostAnalysisItems, Pipe("plPenMaxCostAnalysisItems").RecordIndex());
  if (!item) return {};
  if (SameText(aFieldName, "CS_ID")) return CSValue(item->CS);
  if (SameText(aFieldName, "Caption")) return Variant(item->Caption);
  if (SameText(aFieldName, "Value1")) return Variant(item->Value1);
  if (SameText(aFieldName, "Value2")) return Variant(item->Value2);
  if (SameText(aFieldName, "Value2ShowLine")) return Variant(item->Value2ShowLine);
  return {};
}

}  // namespace kivu
