#include "calculators/seventy2t/record/seventy2t_report_data.h"

#include "calculators/seventy2t/model/seventy2_calc.h"
#include "calculators/seventy2t/record/seventy2t_dm.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

const char* const k72tDisclaimer =
    "This calculation is provided as an informational aid only. No representations or warranty as to the accuracy "
    "of these figures is made. The rates of return illustrated are not guaranteed and may be higher or lower in "
    "future years. You should always consult your tax, legal or financial advisor before investing regarding your "
    "specific situation.  Under current federal income tax guidelines, unless otherwise approved by the Internal "
    "Revenue Service the maximum \"reasonable\" interest rate that can generally be used under the annuitization or "
    "amortization method is the greater of 5% or 120% of the federal mid-term rate for either of the two months "
    "immediately preceding the month in which the distribution begins, as published by the IRS.  Any modification "
    "in the stream of payments (except on death or disability) made before the later of (a) age 59\u00BD or (b) five "
    "years from the payment start date, will result in adverse tax consequences including the retroactive "
    "imposition of the 10% penalty tax (with interest) on prior payments. For this purpose, modifications include "
    "any additional contributions, additional withdrawals (including rollovers to another annuity contract), or "
    "change in the method used to compute the payments. The tax law permits a one-time change to the minimum "
    "distribution methods under certain conditions without triggering these adverse tax consequences. Consult your "
    "own tax advisor before starting the stream of payments, or making any such changes.";

const char* const k72tDescription =
    "The Internal Revenue Code section 72(t) and 72(q) provides for penalty free early withdrawals from retirement "
    "accounts as long as the rules are followed.  First, the annual distributions must be calculated using one of "
    "the three approved methods (shown below), and second, distributions must occur for at least 5 years, or until "
    "you are 59\u00BD, whichever is later.";

namespace {

using report::FieldDef;
using report::FieldType;

}  // namespace

T72tReportData::T72tReportData() {
  for (const report::PipelineDecl& decl : Declarations())
    for (report::JitPipeline* pipe : {&pl72t, &pl72tData, &pl72tCalcs, &pl72tConfig})
      if (decl.Name == pipe->Name())
        for (const FieldDef& field : decl.Fields) pipe->AddField(field);
  pl72t.SetRecordCount(1);
  pl72tConfig.SetRecordCount(1);
  pl72t.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) { return RecordField(aField); };
  pl72tData.OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view aField) {
    return PromptField(FData, aPipe.RecordIndex(), aField);
  };
  pl72tCalcs.OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view aField) {
    return PromptField(FCalcs, aPipe.RecordIndex(), aField);
  };
  pl72tConfig.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) { return ConfigField(aField); };
}

report::PipelineDecls T72tReportData::Declarations() {
  const std::vector<FieldDef> prompts = {
      {"Prompt", FieldType::String, 200}, {"Value", FieldType::String, 100}, {"PromptType", FieldType::Integer, 0}};
  return {
      {"pl72t",
       {{"Calc_LifeExpect", FieldType::Double, 0},
        {"Calc_DivLIfe", FieldType::Double, 0},
        {"Calc_Amortize", FieldType::Double, 0},
        {"Calc_Annuitize", FieldType::Double, 0},
        {"Calc_AnnuityFactor", FieldType::Double, 0},
        {"Calc_AnnuityFactorDisp", FieldType::String, 20}}},
      {"pl72tData", prompts},
      {"pl72tCalcs", prompts},
      {"pl72tConfig",
       {{"Disclaimer", FieldType::Memo, 0},
        {"Descrip", FieldType::Memo, 0},
        {"ExplainCalc", FieldType::Boolean, 0},
        {"MLDisclaimer", FieldType::Memo, 0}}},
  };
}

std::vector<report::Pipeline*> T72tReportData::Pipelines() { return {&pl72t, &pl72tData, &pl72tCalcs, &pl72tConfig}; }

void T72tReportData::PreparePrint(const Tdm72t& aRecord, TSeventy2Calc& aCalcs, TDateTime aDOB) {
  aRecord.TransferInputs(aCalcs, aDOB);
  const bool balance = aCalcs.CalcMethod() == s2tcmCalcBalance;
  FLifeExpect = aCalcs.LifeExpect();
  FDivLife = aCalcs.DistByLifeExpect().ToDouble();
  FAmortize = aCalcs.DistAmortized().ToDouble();
  FAnnuitize = aCalcs.DistAnnuitized().ToDouble();
  FFactor = aCalcs.AnnuityRate();

  FData.Clear();
  FData.Add("Date of Birth", aDOB > 0 ? FormatDateTime("m/d/yyyy", aDOB) : std::string());
  if (balance) {
    FData.Add("Required Annual Income", TrimmedDollar(aRecord.RequiredIncome()));
  } else {
    FData.Add("Current Account Balance", TrimmedDollar(aRecord.ActValue()));
    FData.Add("Amount of Distribution", TrimmedDollar(aRecord.DistValue()));
  }
  FData.Add("Interest Rate*", TrimmedPercent(aRecord.IntRate(), 4));

  FCalcs.Clear();
  FCalcs.Add(balance ? "The calculated values below are the balances required from the respective 72(t) "
                       "calculation methods for the required annual income."
                     : "The calculated values below are the different incomes available using the respective 72(t) "
                       "calculation methods for the balance of the account");
  FCalcs.Add("Annuitized", TrimmedDollar(FAnnuitize));
  FCalcs.Add("Amortized", TrimmedDollar(FAmortize));
  FCalcs.Add("Divided by Life Expectancy", TrimmedDollar(FDivLife));
  pl72tData.SetRecordCount(FData.Count());
  pl72tCalcs.SetRecordCount(FCalcs.Count());
}

Variant T72tReportData::RecordField(std::string_view aField) const {
  if (SameText(aField, "Calc_LifeExpect")) return FLifeExpect;
  if (SameText(aField, "Calc_DivLIfe")) return FDivLife;
  if (SameText(aField, "Calc_Amortize")) return FAmortize;
  if (SameText(aField, "Calc_Annuitize")) return FAnnuitize;
  if (SameText(aField, "Calc_AnnuityFactor")) return FFactor;
  if (SameText(aField, "Calc_AnnuityFactorDisp")) return AnnuityFactorText(FFactor);
  return {};
}

Variant T72tReportData::PromptField(const T72tPrompts& aPrompts, int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= aPrompts.Count()) return {};
  const T72tPrompt& p = aPrompts[aIndex];
  if (SameText(aField, "Prompt")) return p.Prompt;
  if (SameText(aField, "Value")) return p.Value;
  if (SameText(aField, "PromptType")) return static_cast<int>(p.PromptType);
  return {};
}

Variant T72tReportData::ConfigField(std::string_view aField) const {
  if (SameText(aField, "Disclaimer")) return std::string(k72tDisclaimer);
  if (SameText(aField, "Descrip")) return std::string(k72tDescription);
  if (SameText(aField, "ExplainCalc")) return false;
  if (SameText(aField, "MLDisclaimer")) return std::string();
  return {};
}

}  // namespace kivu
