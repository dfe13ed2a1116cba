// The eleven pipelines of the projection reports: their declared fields and
// the value of each field for a record. An index outside the records or an
// unknown field gives Null.
#include "pension/dc_account.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "paycheck/projection/pay_proj_builders.h"
#include "plans/employer/employer.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "shared/amount_texts.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

const char* const kDisclaimer =
    "Illustrated rates of return are compounded annually. This analysis is hypothetical and is to be used for "
    "illustrative purposes only. No representation or warranty as to the accuracy of these figures is made. This "
    "analysis is not intended to reflect the performance of any specific product as to the retirement accumulation "
    "values or the projected distributions of funds. Your actual results will differ from this illustration. The "
    "sale of certain securities must be accompanied or preceded by a prospectus. Variable Annuity and Mutual Fund "
    "account performance will fluctuate with market conditions. You should consult your Tax, Legal, or Financial "
    "Advisor before making any investment.";

std::vector<report::FieldDef> Fields(std::initializer_list<const char*> aNames, FieldType aType) {
  std::vector<report::FieldDef> fields;
  for (const char* name : aNames) fields.push_back({name, aType});
  return fields;
}

std::vector<report::FieldDef> Join(std::vector<report::FieldDef> aFirst, const std::vector<report::FieldDef>& aMore) {
  aFirst.insert(aFirst.end(), aMore.begin(), aMore.end());
  return aFirst;
}

const std::vector<report::FieldDef> kYearAge = Fields({"Year", "Age"}, FieldType::Integer);

// A value of the first row of a list that is 0 prints blank.
Variant BlankOnRow0(int aListIdx, Currency aValue) {
  return aListIdx == 0 && aValue == Currency() ? Variant::Null() : Variant(aValue);
}

bool InRecords(const report::JitPipeline& aPipeline) {
  return aPipeline.RecordIndex() >= 0 && aPipeline.RecordIndex() < aPipeline.RecordCount();
}

}  // namespace

report::PipelineDecls TdmPayProjPrint::Declarations() {
  const auto growth = Join(kYearAge, Fields({"EEAnnualTSADep", "ERAnnualTSADep", "TotalEEPreTaxDeposit",
                                             "TotalERPreTaxDeposit", "TtlAnnualTSADep", "TSABalance",
                                             "TSARothDeposit", "TSARothBalance", "TtlAnnual457Dep", "457Balance",
                                             "TotalPreTaxDeposit", "TotalPreTaxBalance", "TotalRothDeposit",
                                             "TotalRothBalance", "NonTSADeposit", "NonTSABalance", "BalanceTotal"},
                                            FieldType::Currency));
  const auto growthSummary =
      Join(kYearAge, Fields({"TtlAnnualTSADep", "TSARothDeposit", "BalanceTotal", "TotalPreTaxDeposit",
                             "TotalRothDeposit", "TotalEEPreTaxDeposit", "TotalERPreTaxDeposit"},
                            FieldType::Currency));
  const auto payout = Join(kYearAge, Fields({"MonthlyDist", "EndOfYearBalance", "AccumDist"}, FieldType::Currency));
  const std::vector<report::FieldDef> ctw{{"RecId", FieldType::Integer},
                                          {"Years", FieldType::String},
                                          {"AvgPayout", FieldType::Currency},
                                          {"AvgPayoutChangeDollar", FieldType::Currency},
                                          {"AvgPayoutChangePercent", FieldType::Double},
                                          {"ActValue", FieldType::Currency},
                                          {"ActValueChangeDollar", FieldType::Currency},
                                          {"ActValueChangePercent", FieldType::Currency}};
  const std::vector<report::FieldDef> config{{"TSAHasERContrib", FieldType::Boolean},
                                             {"Disclaimer", FieldType::Memo},
                                             {"GROWTH_INTEREST_PIC", FieldType::String},
                                             {"DEPOSIT_INCREASE_PIC", FieldType::String},
                                             {"CTWDescrip", FieldType::Memo},
                                             {"HasRoth", FieldType::Boolean}};
  const std::vector<report::FieldDef> prompts{
      {"Prompt", FieldType::String}, {"Value", FieldType::String}, {"PromptType", FieldType::Integer}};
  const std::vector<report::FieldDef> contribs{{"ActName", FieldType::String}, {"ContribDescrip", FieldType::Memo}};
  const auto zeroPrompts =
      Fields({"CurrBalance", "AccumYears", "DepPerYear", "DepValue", "DepIncrease", "AccumROR", "AnnualFeePercent",
              "RetireBalance", "YearsInRetire", "DistPerYear", "InitialPaymentValue", "DistROR",
              "DistPaymentIncrease", "AccumDisclaimer", "DistDisclaimer"},
             FieldType::String);
  const auto zeroAccum = Join(kYearAge, Fields({"AnnualContrib", "AnnualFee", "EOYBalance"}, FieldType::Currency));
  const auto zeroDist = Join(kYearAge, Fields({"AnnualDist", "AnnualFee", "EOYBalance"}, FieldType::Currency));
  return {{"plActGrowth", growth},
          {"plActGrowthSummary", growthSummary},
          {"plActPayout", payout},
          {"plActPayoutSummary", payout},
          {"plCostToWait", ctw},
          {"plPayProjectConfig", config},
          {"plPayProjPrompts", prompts},
          {"plPayContribInfo", contribs},
          {"plPayProjZeroPercentPrompts", zeroPrompts},
          {"plPayProjZeroPercentAccum", zeroAccum},
          {"plPayProjZeroPercentDist", zeroDist}};
}

Variant TdmPayProjPrint::AccumValue(int aYearIdx, std::string_view aField) const {
  if (aYearIdx < 0 || aYearIdx >= FAccumYears.Count()) return Variant::Null();
  const TPayProjAccumYear& y = *FAccumYears.Items(aYearIdx);
  const auto is = [&](const char* aName) { return SameText(aField, aName); };
  const auto blank = [&](Currency aValue) { return BlankOnRow0(aYearIdx, aValue); };
  if (is("Year")) return y.Year();
  if (is("Age")) return y.Age();
  if (is("EEAnnualTSADep")) return blank(y.TSA().EEDeposit());
  if (is("ERAnnualTSADep")) return blank(y.TSA().ERDeposit());
  if (is("TotalEEPreTaxDeposit")) return blank(y.TSA().EEDeposit() + y.Four57().EEDeposit());
  if (is("TotalERPreTaxDeposit")) return blank(y.TSA().ERDeposit() + y.Four57().ERDeposit());
  if (is("TtlAnnualTSADep")) return blank(y.TSA().TotalDeposits());
  if (is("TSABalance")) return y.TSA().Balance();
  if (is("TSARothDeposit")) return blank(y.TSARoth().TotalDeposits());
  if (is("TSARothBalance")) return y.TSARoth().Balance();
  if (is("TtlAnnual457Dep")) return blank(y.Four57().TotalDeposits());
  if (is("457Balance")) return y.Four57().Balance();
  if (is("TotalPreTaxDeposit")) return blank(y.TSA().TotalDeposits() + y.Four57().TotalDeposits());
  if (is("TotalPreTaxBalance")) return y.TSA().Balance() + y.Four57().Balance();
  if (is("TotalRothDeposit")) return blank(y.TSARoth().TotalDeposits() + y.Four57Roth().TotalDeposits());
  if (is("TotalRothBalance")) return y.TSARoth().Balance() + y.Four57Roth().Balance();
  if (is("NonTSADeposit")) return blank(y.TotalDeposit() - y.TSA().TotalDeposits() - y.TSARoth().TotalDeposits());
  if (is("NonTSABalance")) return y.TotalBalance() - y.TSA().Balance() - y.TSARoth().Balance();
  if (is("BalanceTotal")) return y.TotalBalance();
  return Variant::Null();
}

Variant TdmPayProjPrint::DistValue(int aYearIdx, std::string_view aField) const {
  if (aYearIdx < 0 || aYearIdx >= FDistYears.Count()) return Variant::Null();
  const TPayProjDistYear& y = *FDistYears.Items(aYearIdx);
  if (SameText(aField, "Year")) return y.Year();
  if (SameText(aField, "Age")) return y.Age();
  if (SameText(aField, "MonthlyDist")) return BlankOnRow0(aYearIdx, y.TotalDist());
  if (SameText(aField, "EndOfYearBalance")) return y.TotalBalance();
  if (SameText(aField, "AccumDist")) return BlankOnRow0(aYearIdx, y.AccumDist());
  return Variant::Null();
}

Variant TdmPayProjPrint::CTWValue(int aRecord, std::string_view aField) const {
  if (aRecord < 0 || aRecord >= static_cast<int>(FCTWRecordIndexes.size())) return Variant::Null();
  const int row = FCTWRecordIndexes[static_cast<std::size_t>(aRecord)];
  if (row < 0 || row >= FCTWYears.Count()) return Variant::Null();
  const TPayPrjoCTWYear& c = *FCTWYears.Items(row);
  if (SameText(aField, "Years")) return GetCTWYearsText(c.YearsToWait());
  if (SameText(aField, "AvgPayout")) return c.AvgPayout();
  if (SameText(aField, "AvgPayoutChangeDollar")) return c.PayoutDollarChange();
  if (SameText(aField, "AvgPayoutChangePercent")) return c.PayoutPercentChange();
  if (SameText(aField, "ActValue")) return c.ActBalance();
  if (SameText(aField, "ActValueChangeDollar")) return c.BalanceDollarChange();
  if (SameText(aField, "ActValueChangePercent")) return c.BalancePercentChange();
  return Variant::Null();  // RecId included
}

Variant TdmPayProjPrint::ConfigValue(std::string_view aField) const {
  const TEmployer* employer = PaycheckOf(pitCurrent).Employer();
  const TDCAccount* tsa = Person().DCAct();
  if (SameText(aField, "TSAHasERContrib")) return employer ? employer->TSA().HasERContrib() : false;
  if (SameText(aField, "Disclaimer")) return kDisclaimer;
  if (SameText(aField, "GROWTH_INTEREST_PIC")) return TrimmedPercent(tsa ? tsa->AccumROR() : 0.0, 4);
  if (SameText(aField, "DEPOSIT_INCREASE_PIC")) return TrimmedPercent(employer ? employer->RaisePercent() : 0.0, 4);
  if (SameText(aField, "CTWDescrip")) return FCTWDescrip;
  if (SameText(aField, "HasRoth")) return FTSAHasRoth;
  return Variant::Null();
}

void TdmPayProjPrint::InstallFieldHandlers() {
  using P = report::JitPipeline;
  Pipeline("plActGrowth")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    return InRecords(aP) ? AccumValue(aP.RecordIndex(), aField) : Variant::Null();
  };
  Pipeline("plActGrowthSummary")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    if (!InRecords(aP)) return Variant::Null();
    return AccumValue(GetSummaryModeIdx(aP.RecordIndex(), FAccumYears.Count()), aField);
  };
  Pipeline("plActPayout")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    return InRecords(aP) ? DistValue(aP.RecordIndex(), aField) : Variant::Null();
  };
  Pipeline("plActPayoutSummary")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    if (!InRecords(aP)) return Variant::Null();
    const int count = FDistYears.Count();
    // The first summary row shows the first payout year's distribution.
    if (aP.RecordIndex() == 0 && count > 1 && SameText(aField, "MonthlyDist")) return DistValue(1, aField);
    return DistValue(GetSummaryModeIdx(aP.RecordIndex(), count), aField);
  };
  Pipeline("plCostToWait")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    return InRecords(aP) ? CTWValue(aP.RecordIndex(), aField) : Variant::Null();
  };
  Pipeline("plPayProjectConfig")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    return InRecords(aP) ? ConfigValue(aField) : Variant::Null();
  };
  Pipeline("plPayProjPrompts")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    const int i = aP.RecordIndex();
    if (!InRecords(aP) || i >= FProjPrompts.Count()) return Variant::Null();
    const TProjPromptItem& item = *FProjPrompts.Items(i);
    if (SameText(aField, "Prompt")) return Variant(item.Prompt());
    if (SameText(aField, "Value")) return Variant(item.Value());
    if (SameText(aField, "PromptType")) return Variant(static_cast<int>(item.PromptType()));
    return Variant::Null();
  };
  Pipeline("plPayContribInfo")->OnGetFieldValue = [this](P& aP, std::string_view aField) {
    const int i = aP.RecordIndex();
    if (!InRecords(aP) || i >= FContribDescrips.Count()) return Variant::Null();
    const TPayContribDescrip& item = *FContribDescrips.Items(i);
    if (SameText(aField, "ActName")) return Variant(item.ActName());
    if (SameText(aField, "ContribDescrip")) return Variant(item.ContribDescrip());
    return Variant::Null();
  };
  for (const char* name : {"plPayProjZeroPercentPrompts", "plPayProjZeroPercentAccum", "plPayProjZeroPercentDist"})
    Pipeline(name)->OnGetFieldValue = [](P&, std::string_view) { return Variant::Null(); };
}

}  // namespace kivu
