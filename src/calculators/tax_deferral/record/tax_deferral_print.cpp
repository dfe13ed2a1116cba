#include "calculators/tax_deferral/record/tax_deferral_print.h"

#include "calculators/tax_deferral/model/tax_product_comparison.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

const char* TaxDeferralAccountName(int aAccount) {
  static const char* const kNames[] = {"After-Tax Investment", "After-Tax Investment & Tax Deferred Growth",
                                       "After-Tax Investment &  Tax Free Growth",
                                       "Pre-Tax Investment & Tax Deferred Growth"};
  return aAccount >= 0 && aAccount < 4 ? kNames[aAccount] : "";
}

namespace {

bool Shown(const TTaxDeferralSetup* aSetup, int aAccount) {
  if (!aSetup) return true;
  switch (aAccount) {
    case 0: return aSetup->ShowAfterTaxAct;
    case 1: return aSetup->ShowTaxDeferredGrowthAct;
    case 2: return aSetup->ShowTaxFreeGrowthAct;
    default: return aSetup->ShowTaxDeferred;
  }
}

const TTaxProductAct& Account(const TTaxProductYear& aYear, int aAccount) {
  switch (aAccount) {
    case 0: return aYear.AfterTax;
    case 1: return aYear.TaxDeferredGrowth;
    case 2: return aYear.TaxFreeGrowth;
    default: return aYear.TaxDeferred;
  }
}

double FinalValue(const TTaxProductFinalYearValues& aFinal, int aAccount) {
  switch (aAccount) {
    case 0: return aFinal.AfterTax;
    case 1: return aFinal.TaxDeferredGrowth;
    case 2: return aFinal.TaxFreeGrowth;
    default: return aFinal.TaxDeferred;
  }
}

template <class T>
const T* At(const std::vector<T>& aItems, int aIndex) {
  return aIndex >= 0 && aIndex < static_cast<int>(aItems.size()) ? &aItems[static_cast<size_t>(aIndex)] : nullptr;
}

}  // namespace

report::PipelineDecls TdmTaxDeferralPrint::Declarations() {
  using report::FieldType;
  return {{"plTDClmHeaders", {{"Header", FieldType::String}}},
          {"plTDClmSubHeaders",
           {{"SubHeader", FieldType::String}, {"ShowSolidLine", FieldType::Boolean}, {"ShowLine", FieldType::Boolean}}},
          {"plTDConfig", {{"DataColumnCount", FieldType::Integer}}},
          {"plTDYears", {{"Year", FieldType::Integer}}},
          {"plTDYearRecs",
           {{"Year", FieldType::Integer},
            {"Value", FieldType::Double},
            {"ShowLine", FieldType::Boolean},
            {"SolidLine", FieldType::Boolean}}},
          {"plTDPrompts",
           {{"IsSubHeader", FieldType::Boolean}, {"Caption", FieldType::String}, {"Value", FieldType::String}}},
          {"plTDAfterTaxValues", {{"Caption", FieldType::String}, {"Value", FieldType::Double}}}};
}

TdmTaxDeferralPrint::TdmTaxDeferralPrint(TTaxProductComparison& aCalcs) : FCalcs(aCalcs) {
  for (const report::PipelineDecl& decl : Declarations()) {
    auto p = std::make_unique<report::JitPipeline>(decl.Name);
    for (const report::FieldDef& f : decl.Fields) p->AddField(f);
    FPipelines.push_back(std::move(p));
  }
  FPipelines[0]->OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    const std::string* h = At(FHeaders, aP.RecordIndex());
    return h && SameText(aField, "Header") ? Variant(*h) : Variant();
  };
  FPipelines[1]->OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    const int i = aP.RecordIndex();
    if (i < 0 || i >= 2 * static_cast<int>(FHeaders.size())) return {};
    if (SameText(aField, "SubHeader")) return i % 2 == 0 ? FDepositSubHeader : std::string("Balance");
    if (SameText(aField, "ShowSolidLine")) return i % 2 == 1;
    if (SameText(aField, "ShowLine")) return FDataColumnCount == 0 || (i + 1) % FDataColumnCount != 0;
    return {};
  };
  FPipelines[2]->OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    return aP.RecordIndex() == 0 && SameText(aField, "DataColumnCount") ? Variant(FDataColumnCount) : Variant();
  };
  FPipelines[3]->OnGetFieldValue = [](report::JitPipeline& aP, std::string_view aField) -> Variant {
    return SameText(aField, "Year") ? Variant(aP.RecordIndex() + 1) : Variant();
  };
  // The year's values follow the year being printed.
  FPipelines[4]->SetMaster(FPipelines[3].get(), "Year");
  FPipelines[4]->OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    const TGridDataValue* v = At(FGridData, aP.RecordIndex());
    if (!v) return {};
    if (SameText(aField, "Year")) return v->Year + 1;
    if (SameText(aField, "Value")) return v->Value;
    if (SameText(aField, "ShowLine")) return v->ShowLine;
    if (SameText(aField, "SolidLine")) return v->SolidLine;
    return {};
  };
  FPipelines[5]->OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    const TTaxDeferralPrompt* p = At(FPrompts, aP.RecordIndex());
    if (!p) return {};
    if (SameText(aField, "IsSubHeader")) return p->IsSubHeader;
    if (SameText(aField, "Caption")) return p->Caption;
    if (SameText(aField, "Value")) return p->Value;
    return {};
  };
  FPipelines[6]->OnGetFieldValue = [this](report::JitPipeline& aP, std::string_view aField) -> Variant {
    const TTaxDeferralAfterTaxValue* v = At(FAfterTaxValues, aP.RecordIndex());
    if (!v) return {};
    if (SameText(aField, "Caption")) return v->Caption;
    if (SameText(aField, "Value")) return v->Value;
    return {};
  };
}

TdmTaxDeferralPrint::~TdmTaxDeferralPrint() = default;

std::vector<report::Pipeline*> TdmTaxDeferralPrint::Pipelines() const {
  std::vector<report::Pipeline*> all;
  for (const auto& p : FPipelines) all.push_back(p.get());
  return all;
}

void TdmTaxDeferralPrint::Add(const std::string& aCaption, const std::string& aValue) {
  FPrompts.push_back({false, aCaption, aValue});
}
void TdmTaxDeferralPrint::AddSubHeader(const std::string& aCaption) { FPrompts.push_back({true, aCaption, ""}); }
void TdmTaxDeferralPrint::AddMoney(const std::string& aCaption, double aValue) {
  Add(aCaption, Format("%.0m", {aValue}));
}
void TdmTaxDeferralPrint::AddPercent(const std::string& aCaption, double aValue) {
  Add(aCaption, TrimmedPercent(aValue, 2));
}

void TdmTaxDeferralPrint::PreparePrint() {
  FPrompts.clear();
  FHeaders.clear();
  FGridData.clear();
  FAfterTaxValues.clear();
  TTaxProductComparison& c = FCalcs;
  Add("Number of Years:", std::to_string(c.NumYears()));
  AddPercent("Interest Rate:", c.InterestRate());
  if (c.DepositConfig() == fvdPercetOfPaycheck) {
    AddSubHeader("Paycheck Information");
    AddMoney("Income per Paycheck:", c.IncomePerPaycheck());
    Add("Paychecks per Year:", std::to_string(c.DepPerYear()));
    AddPercent("% of Income to Deposit", c.PercentOfIncome());
    AddPercent("Average Annual Raises:", c.DepIncPercent());
  } else {
    AddSubHeader("Deposit Information");
    Add("Deposits per Year:", std::to_string(c.DepPerYear()));
    AddMoney("Amount of Pre-Tax Deposit Value:", c.DepValue());
    if (c.DepositConfig() == fvdPercentIncrease) AddPercent("Annual Increase in Deposit:", c.DepIncPercent());
    if (c.DepositConfig() == fvdDollarIncrease) AddMoney("Annual Increase in Deposit:", c.DepIncDollar());
  }
  AddSubHeader("Federal & State Marginal Tax Rates");
  AddPercent("Rate During Accumulation:", c.AccumTaxRate());
  AddPercent("Rate During Distribution:", c.DistTaxRate());
  std::vector<int> shown;
  for (int a = 0; a < 4; ++a)
    if (Shown(c.Setup(), a)) shown.push_back(a);
  const TTaxProductFinalYearValues& final = c.FinalYear();
  for (int a : shown) {
    FHeaders.push_back(TaxDeferralAccountName(a));
    FAfterTaxValues.push_back({TaxDeferralAccountName(a), FinalValue(final, a)});
  }
  FDataColumnCount = 2 * static_cast<int>(shown.size());
  FDepositSubHeader = c.Setup() && c.Setup()->DepositType == tdsdtAccumDep ? "Accum. Deposits" : "Annual Deposits";
  const TTaxProductYears& years = c.Years();
  for (int y = 0; y < years.Count(); ++y) {
    for (int a : shown) {
      const TTaxProductAct& act = Account(years.Items(y), a);
      FGridData.push_back({y, act.DepositValue(), true, false});
      FGridData.push_back({y, act.Balance, true, true});
    }
    if (!shown.empty()) FGridData.back().ShowLine = false;
  }
  FPipelines[0]->SetRecordCount(static_cast<int>(FHeaders.size()));
  FPipelines[1]->SetRecordCount(2 * static_cast<int>(FHeaders.size()));
  FPipelines[2]->SetRecordCount(1);
  FPipelines[3]->SetRecordCount(c.NumYears() > 0 ? c.NumYears() : 0);
  FPipelines[4]->SetRecordCount(static_cast<int>(FGridData.size()));
  FPipelines[5]->SetRecordCount(static_cast<int>(FPrompts.size()));
  FPipelines[6]->SetRecordCount(static_cast<int>(FAfterTaxValues.size()));
}

}  // namespace kivu
