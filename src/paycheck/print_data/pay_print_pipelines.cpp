// The fourteen pipelines of the paycheck reports: their declared fields and
// the value of each field for a record. Names are matched without regard to
// case. The configuration and prompt pipelines raise on a name they do not
// answer; the others, and a record outside the records, give Null.
#include "paycheck/fed_1040_return.h"
#include "paycheck/paycheck.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "paycheck/print_data/pay_print_dm.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

const char* const kOverviewCaptions[] = {"Net Taxable", "Tax Due", "Tax Bracket", "Top Bracket Taxes"};
constexpr bool kOverviewIsPercent[] = {false, false, true, false};
constexpr int kOverviewKinds = 4;

std::vector<report::FieldDef> Fields(std::initializer_list<const char*> aNames, FieldType aType) {
  std::vector<report::FieldDef> fields;
  for (const char* name : aNames) fields.push_back({name, aType});
  return fields;
}

void Append(std::vector<report::FieldDef>& aTo, const std::vector<report::FieldDef>& aMore) {
  aTo.insert(aTo.end(), aMore.begin(), aMore.end());
}

const char* IllustrationName(TPaycheckIllustrationType aType) {
  static const char* const names[] = {"Current", "Quick Max", "Proposed #1", "Proposed #2", "Whole Year",
                                      "Partial Year"};
  return aType >= 0 && aType < kPaycheckIllustrationCount ? names[aType] : "";
}

bool InRecords(int aIndex, int aCount) { return aIndex >= 0 && aIndex < aCount; }

// "22%", "10.5%": a rate with up to two decimals and no trailing zeros.
std::string BracketText(double aRate) {
  std::string text = Format("%.2f", {aRate});
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + "%";
}

// A numbered or named column of the value pipelines: the digit, or
// "Focused", "Secondary", "Tertiary"; -1 for anything else.
int ColumnOf(std::string_view aSuffix) {
  if (aSuffix.size() == 1 && aSuffix[0] >= '1' && aSuffix[0] <= '6') return aSuffix[0] - '0';
  if (SameText(aSuffix, "Focused")) return 7;
  if (SameText(aSuffix, "Secondary")) return 8;
  if (SameText(aSuffix, "Tertiary")) return 9;
  return -1;
}

bool StartsWithText(std::string_view aText, std::string_view aPrefix) {
  return aText.size() >= aPrefix.size() && SameText(aText.substr(0, aPrefix.size()), aPrefix);
}

bool EndsWithText(std::string_view aText, std::string_view aSuffix) {
  return aText.size() >= aSuffix.size() && SameText(aText.substr(aText.size() - aSuffix.size()), aSuffix);
}

}  // namespace

report::PipelineDecls TdmPayPrint::Declarations() {
  const std::vector<report::FieldDef> config{{"Header2ClmRowCount", FieldType::Integer},
                                             {"Disclaimer", FieldType::String},
                                             {"HeaderDisclaimer", FieldType::Memo},
                                             {"FooterDisclaimer", FieldType::String},
                                             {"PersonName", FieldType::String},
                                             {"Fed1040Overview", FieldType::Boolean},
                                             {"UseBarCharts", FieldType::Boolean},
                                             {"TopMargin", FieldType::Double},
                                             {"BtmMargin", FieldType::Double},
                                             {"1040Disclaimer", FieldType::String}};
  auto prompts = Fields({"IndentedPrompt", "Data", "Header", "Prompt"}, FieldType::String);
  Append(prompts, Fields({"IsHeader", "IsSubPrompt", "IsData", "IsNotation", "ShowBottomLine", "Italic"},
                         FieldType::Boolean));

  std::vector<report::FieldDef> calcs = Fields({"Prompt", "IndentPrompt", "SubPrompt"}, FieldType::String);
  calcs.push_back({"BoldPrompt", FieldType::Boolean});
  calcs.push_back({"Italic", FieldType::String});
  Append(calcs, Fields({"Value1", "Value2", "Value3", "Value4", "Value5", "Value6", "FocusedValue", "SecondaryValue",
                        "TertiaryValue"},
                       FieldType::String));
  Append(calcs, Fields({"Color1", "Color2", "Color3", "Color4", "Color5", "Color6", "FocusedColor", "SecondaryColor",
                        "TertiaryColor"},
                       FieldType::Integer));
  Append(calcs, Fields({"CITHP2", "CITHP3", "CITHP4", "CITHP5", "CITHP6", "CITHPFocused", "CITHPSecondary",
                        "CITHPTertiary"},
                       FieldType::Double));
  Append(calcs, Fields({"FocusedName", "SecondaryName", "TertiaryName"}, FieldType::String));
  calcs.push_back({"BoldValue", FieldType::Boolean});
  calcs.push_back({"IsHeader", FieldType::String});
  calcs.push_back({"IsSubHeader", FieldType::Boolean});
  calcs.push_back({"IsNormalPrompt", FieldType::String});
  calcs.push_back({"IsIndentPrompt", FieldType::String});
  calcs.push_back({"ShowBottomLine", FieldType::Boolean});
  Append(calcs, Fields({"Title1", "Title2", "Title3", "Title4", "Title5", "Title6"}, FieldType::String));
  Append(calcs, Fields({"Value1Bold", "Value2Bold", "Value3Bold", "Value4Bold", "Value5Bold", "Value6Bold",
                        "FocusedValueBold", "SecondaryValueBold", "TertiaryValueBold"},
                       FieldType::Boolean));
  calcs.push_back({"Footnote", FieldType::String});

  const std::vector<report::FieldDef> legend{{"ItemColor", FieldType::Integer}, {"Description", FieldType::String}};
  const auto overview = Fields({"Caption", "Current", "Focused", "QuickMax", "Proposed1", "Proposed2", "WholeYear",
                                "PartialYear"},
                               FieldType::String);
  const std::vector<report::FieldDef> brackets{{"High", FieldType::Currency},
                                               {"Bracket", FieldType::String},
                                               {"Taxable", FieldType::Double},
                                               {"CurrentTaxable", FieldType::Double},
                                               {"CurrentTaxes", FieldType::Double},
                                               {"ProposedTaxable", FieldType::Double},
                                               {"ProposedTaxes", FieldType::Double}};
  const auto calcs1040 = Fields({"Prompt", "IndentPrompt", "Value1", "Value2", "Value3", "Value4", "Value5",
                                 "Value6", "FocusedValue", "IsHeader", "IsNormalPrompt", "IsIndentPrompt"},
                                FieldType::String);
  const std::vector<report::FieldDef> data1040{{"FedStatus", FieldType::String},
                                               {"FedExemp", FieldType::Integer},
                                               {"CreditLimited", FieldType::Double},
                                               {"CreditUnlimited", FieldType::Double},
                                               {"QrtlyTaxPayments", FieldType::Double},
                                               {"Shwow1040Data", FieldType::Boolean},
                                               {"Show1040Overview", FieldType::Boolean},
                                               {"Show1040Brackets", FieldType::Boolean}};
  const std::vector<report::FieldDef> records{
      {"Prompt", FieldType::String}, {"Value", FieldType::String}, {"RecType", FieldType::Integer}};
  const std::vector<report::FieldDef> ytdRecords{
      {"RecType", FieldType::Integer}, {"Prompt", FieldType::String}, {"Value", FieldType::String}};
  return {{"plPaycheckConfig", config},
          {"plPaycheckPrompts", prompts},
          {"plPaycheckCalcs", calcs},
          {"plPaycheckChartLegend", legend},
          {"plFed1040Overview", overview},
          {"plFed1040Brackets", brackets},
          {"pl1040Calcs", calcs1040},
          {"pl1040Data", data1040},
          {"pl1040AddIncome", records},
          {"pl1040AdjIncome", records},
          {"pl1040ScheA", records},
          {"pl1040ClientYTD", ytdRecords},
          {"pl1040SpouseYTD", ytdRecords},
          {"pl1040BracketAnalysis", overview}};
}

void RegisterPayPrintPipelines() { report::RegisterPipelineDeclarations(TdmPayPrint::Declarations()); }

void TdmPayPrint::InstallFieldHandlers() {
  const auto install = [this](const char* aName, std::function<Variant(int, std::string_view)> aValue) {
    Pipeline(aName)->OnGetFieldValue = [value = std::move(aValue)](report::JitPipeline& aPipeline,
                                                                   std::string_view aField) {
      return value(aPipeline.RecordIndex(), aField);
    };
  };
  install("plPaycheckConfig", [this](int, std::string_view f) { return ConfigValue(f); });
  install("plPaycheckPrompts", [this](int i, std::string_view f) { return PromptValue(i, f); });
  install("plPaycheckCalcs", [this](int i, std::string_view f) { return CalcsValue(i, f); });
  install("plPaycheckChartLegend", [this](int i, std::string_view f) { return LegendValue(i, f); });
  install("plFed1040Overview", [this](int i, std::string_view f) { return OverviewValue(i, f); });
  install("plFed1040Brackets", [this](int i, std::string_view f) { return BracketValue(i, f); });
  install("pl1040Calcs", [this](int i, std::string_view f) { return Calcs1040Value(i, f); });
  install("pl1040Data", [this](int, std::string_view f) { return Data1040Value(f); });
  install("pl1040AddIncome", [this](int i, std::string_view f) { return RecordValue(i, f, F1040AddIncome); });
  install("pl1040AdjIncome", [this](int i, std::string_view f) { return RecordValue(i, f, F1040AdjIncome); });
  install("pl1040ScheA", [this](int i, std::string_view f) { return RecordValue(i, f, F1040SchedA); });
  install("pl1040ClientYTD", [this](int i, std::string_view f) { return RecordValue(i, f, F1040ClientYTD); });
  install("pl1040SpouseYTD", [this](int i, std::string_view f) { return RecordValue(i, f, F1040SpouseYTD); });
  install("pl1040BracketAnalysis", [this](int i, std::string_view f) { return AnalysisValue(i, f); });
}

report::JitPipeline* TdmPayPrint::Pipeline(std::string_view aName) const {
  for (const auto& p : FPipelines)
    if (SameText(p->Name(), aName)) return p.get();
  return nullptr;
}

void TdmPayPrint::AddPipelines(report::PipelineSet& aSet) const {
  for (const auto& p : FPipelines) aSet.Add(*p);
}

Variant TdmPayPrint::FieldValue(std::string_view aPipeline, int aRecord, std::string_view aField) const {
  report::JitPipeline* pipeline = Pipeline(aPipeline);
  if (!pipeline) return Variant::Null();
  pipeline->SetRecordIndex(aRecord);
  return pipeline->GetFieldValue(aField);
}

TPaycheckIllustrationType TdmPayPrint::ColumnScenario(int aColumn) const {
  switch (aColumn) {
    case 1: return pitCurrent;
    case 2: return FClm2Scenario;
    case 3: return FClm3Scenario;
    case 4: return FClm4Scenario;
    case 5: return pitWholeYear;
    case 6: return pitPartialYear;
    case 7: return FActiveScenario;
    case 8: return F2ndScenario;
    default: return F3rdScenario;
  }
}

double TdmPayPrint::ChangeInTakeHomePay(TPaycheckIllustrationType aScenario) const {
  if (aScenario == pitCurrent) return 0.0;
  return (PaycheckOf(aScenario).THP() - PaycheckOf(pitCurrent).THP()).ToDouble();
}

Variant TdmPayPrint::ConfigValue(std::string_view aField) const {
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("Header2ClmRowCount")) return FPaycheckPrompts.TwoClmRowCount();
  if (is("Disclaimer")) return FPaycheckDisclaimer;
  if (is("HeaderDisclaimer") || is("FooterDisclaimer")) return std::string();
  if (is("PersonName")) return FPersonName ? FPersonName(FActivePerson) : std::string();
  if (is("Fed1040Overview")) return true;
  if (is("UseBarCharts")) return Setup().GraphType() != pctPie;
  // No spacing adds a margin.
  if (is("TopMargin") || is("BtmMargin")) return 0.0;
  if (is("1040Disclaimer")) return FPaycheck1040Disclaimer;
  throw EKIVUException("plPaycheckConfig field undefined: " + std::string(aField));
}

Variant TdmPayPrint::PromptValue(int aIndex, std::string_view aField) const {
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  static const char* const known[] = {"IndentedPrompt", "Data",       "Header",         "Prompt", "IsHeader",
                                      "IsSubPrompt",    "IsData",     "IsNotation",     "ShowBottomLine", "Italic"};
  bool declared = false;
  for (const char* name : known) declared = declared || is(name);
  if (!declared) throw EKIVUException("plPaycheckPrompts field undefined: " + std::string(aField));
  if (!InRecords(aIndex, FPaycheckPrompts.Count())) return Variant::Null();
  const TKIVUReportPrompt& p = *FPaycheckPrompts.Items(aIndex);
  if (is("IndentedPrompt")) return p.IndentedPrompt;
  if (is("Data")) return p.Value;
  if (is("Header")) return p.Header;
  if (is("Prompt")) return p.Prompt;
  if (is("IsHeader")) return p.IsHeader;
  if (is("IsSubPrompt")) return p.IsSubPrompt;
  if (is("IsData")) return p.IsData;
  if (is("IsNotation")) return p.IsNotation;
  if (is("ShowBottomLine")) return p.ShowBottomLine;
  return p.Italic;
}

Variant TdmPayPrint::CalcsValue(int aIndex, std::string_view aField) const {
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("Footnote")) return FPaycheckCalcsFootnote;
  if (!InRecords(aIndex, FPaycheckValues.Count())) return Variant::Null();
  auto& values = const_cast<TPaycheckValuePrompts&>(FPaycheckValues);
  const TPaycheckValuePrompt& row = values.Items(aIndex);
  if (is("Prompt")) return row.Prompt();
  if (is("IndentPrompt")) return row.Indent();
  if (is("SubPrompt")) return row.SubPrompt();
  if (is("BoldPrompt")) return row.BoldPrompt() || row.IsHeader();
  if (is("Italic")) return row.Italic();
  if (is("BoldValue")) return false;
  if (is("IsHeader")) return row.IsHeader();
  if (is("IsSubHeader")) return row.IsSubHeader();
  if (is("IsNormalPrompt")) return row.IsNormalPrompt();
  if (is("IsIndentPrompt")) return row.IsIndentPrompt();
  if (is("ShowBottomLine")) return row.ShowBottomLine();
  // The column fields: Title1, Value2, Value3Bold, Color4, CITHP5,
  // FocusedValue, SecondaryValueBold, TertiaryColor, CITHPFocused,
  // FocusedName.
  for (const char* name : {"Focused", "Secondary", "Tertiary"}) {
    if (!StartsWithText(aField, name)) continue;
    const int column = ColumnOf(name);
    const std::string_view rest = aField.substr(std::string_view(name).size());
    const TPaycheckIllustrationType s = ColumnScenario(column);
    if (SameText(rest, "Value")) return row.GetValues(s);
    if (SameText(rest, "ValueBold")) return row.GetValueBold(s);
    if (SameText(rest, "Color")) return static_cast<int>(row.CustomColors().at(s));
    if (SameText(rest, "Name")) return std::string(IllustrationName(s));
    return Variant::Null();
  }
  if (StartsWithText(aField, "CITHP")) {
    const int column = ColumnOf(aField.substr(5));
    if (column < 2) return Variant::Null();
    return ChangeInTakeHomePay(ColumnScenario(column));
  }
  for (const char* prefix : {"Title", "Value", "Color"}) {
    if (!StartsWithText(aField, prefix)) continue;
    std::string_view rest = aField.substr(std::string_view(prefix).size());
    const bool bold = SameText(prefix, "Value") && EndsWithText(rest, "Bold");
    if (bold) rest = rest.substr(0, rest.size() - 4);
    const int column = ColumnOf(rest);
    if (column < 1 || column > 6) return Variant::Null();
    const TPaycheckIllustrationType s = ColumnScenario(column);
    if (SameText(prefix, "Title")) return std::string(IllustrationName(s));
    if (SameText(prefix, "Color")) return static_cast<int>(row.CustomColors().at(s));
    return bold ? Variant(row.GetValueBold(s)) : Variant(row.GetValues(s));
  }
  return Variant::Null();
}

Variant TdmPayPrint::LegendValue(int aIndex, std::string_view aField) const {
  if (!InRecords(aIndex, static_cast<int>(FPaycheckChartLegend.size()))) return Variant::Null();
  const TPaycheckChartLegendItem& item = FPaycheckChartLegend[static_cast<std::size_t>(aIndex)];
  if (SameText(aField, "ItemColor")) return static_cast<int>(item.second);
  if (SameText(aField, "Description")) return item.first;
  return Variant::Null();
}

Variant TdmPayPrint::OverviewValue(int aIndex, std::string_view aField) const {
  // The record count is 0 or 4, but an index outside the kinds reads nothing.
  if (!InRecords(aIndex, kOverviewKinds)) return Variant::Null();
  if (SameText(aField, "Caption")) return std::string(kOverviewCaptions[aIndex]);
  TPaycheckIllustrationType s;
  if (SameText(aField, "Current")) s = pitCurrent;
  else if (SameText(aField, "Focused")) s = FActiveScenario;
  else if (SameText(aField, "QuickMax")) s = pitMaximum;
  else if (SameText(aField, "Proposed1")) s = pitProposed1;
  else if (SameText(aField, "Proposed2")) s = pitProposed2;
  else if (SameText(aField, "WholeYear")) s = pitWholeYear;
  else if (SameText(aField, "PartialYear")) s = pitPartialYear;
  else return Variant::Null();
  const Currency value = FFederal.GetReturn(s).GetFedBracketInfo(static_cast<TFed1040BracketInfo>(aIndex));
  if (kOverviewIsPercent[aIndex]) return Format("%.2f%%", {value.ToDouble()});
  return Format("%.0m", {value});
}

Variant TdmPayPrint::BracketValue(int aIndex, std::string_view aField) const {
  TTaxedPaycheckTiers& current = FFederal.GetReturn(pitCurrent).TaxTiers();
  TTaxedPaycheckTiers& focused = FFederal.GetReturn(FActiveScenario).TaxTiers();
  TTaxedPaycheckTiers& longer = focused.Count() > current.Count() ? focused : current;
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("High") || is("Bracket") || is("Taxable")) {
    if (!InRecords(aIndex, longer.Count())) return Variant::Null();
    const TTaxedPaycheckTier& tier = *longer.Items(aIndex);
    if (is("High")) return tier.High();
    if (is("Bracket")) return BracketText(tier.Rate());
    return tier.TotalTierTaxable().ToDouble();
  }
  const bool ofCurrent = is("CurrentTaxable") || is("CurrentTaxes");
  const bool ofFocused = is("ProposedTaxable") || is("ProposedTaxes");
  if (!ofCurrent && !ofFocused) return Variant::Null();
  TTaxedPaycheckTiers& list = ofCurrent ? current : focused;
  if (!InRecords(aIndex, list.Count())) return Variant::Null();
  const TTaxedPaycheckTier& tier = *list.Items(aIndex);
  return (EndsWithText(aField, "Taxable") ? tier.Taxed() : tier.Taxes()).ToDouble();
}

Variant TdmPayPrint::Calcs1040Value(int aIndex, std::string_view aField) const {
  // Outside the rows the answer is Null, as in every other pipeline.
  if (!InRecords(aIndex, F1040Values.Count())) return Variant::Null();
  auto& values = const_cast<TPaycheckValuePrompts&>(F1040Values);
  const TPaycheckValuePrompt& row = values.Items(aIndex);
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("Prompt")) return row.Prompt();
  if (is("IndentPrompt")) return row.Indent();
  if (is("FocusedValue")) return row.GetValues(FActiveScenario);
  if (is("IsHeader")) return row.IsHeader();
  if (is("IsNormalPrompt")) return row.IsNormalPrompt();
  if (is("IsIndentPrompt")) return row.IsIndentPrompt();
  if (is("FocusedName")) return std::string(IllustrationName(FActiveScenario));
  if (is("BoldValue")) return false;
  if (StartsWithText(aField, "Value")) {
    const int column = ColumnOf(aField.substr(5));
    if (column >= 1 && column <= 6) return row.GetValues(ColumnScenario(column));
  }
  return Variant::Null();
}

Variant TdmPayPrint::Data1040Value(std::string_view aField) const {
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("FedStatus")) return FFederal.FedStatusName();
  if (is("FedExemp")) return Variant::Null();
  if (is("CreditLimited")) return FFederal.TaxCreditLimited().ToDouble();
  if (is("CreditUnlimited")) return FFederal.TaxCreditUnLimited().ToDouble();
  if (is("QrtlyTaxPayments")) return FFederal.QuarterlyPayments().ToDouble();
  if (is("Shwow1040Data") || is("Show1040Data")) return Setup().Fed1040PrintData();
  if (is("Show1040Overview")) return Setup().Fed1040PrintOverview();
  if (is("Show1040Brackets")) return Setup().Fed1040PrintBrackets();
  return Variant::Null();
}

Variant TdmPayPrint::RecordValue(int aIndex, std::string_view aField, const T1040Records& aList) {
  if (!InRecords(aIndex, aList.Count())) return Variant::Null();
  const T1040Record& record = aList.Items(aIndex);
  if (SameText(aField, "RecType")) return static_cast<int>(record.RecType());
  if (SameText(aField, "Prompt")) return record.Prompt();
  if (SameText(aField, "Value")) return record.Value();
  return Variant::Null();
}

Variant TdmPayPrint::AnalysisValue(int aIndex, std::string_view aField) const {
  if (!InRecords(aIndex, F1040Analysis.Count())) return Variant::Null();
  const T1040AnalysisRecord& record = F1040Analysis.Items(aIndex);
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  if (is("Caption")) return record.Caption();
  if (is("Current")) return record.Current();
  if (is("QuickMax")) return record.Maximum();
  if (is("Proposed1")) return record.Proposed1();
  if (is("Proposed2")) return record.Proposed2();
  if (is("WholeYear")) return record.WholeYear();
  if (is("PartialYear")) return record.PartialYearr();
  if (is("Focused")) return record.Value(FActiveScenario);
  return Variant::Null();
}

}  // namespace kivu
