#include "calculators/roth_conversion/model/roth_report_data.h"

#include <cstdlib>

#include "calculators/roth_conversion/model/roth_analysis_calc.h"
#include "calculators/roth_conversion/model/roth_conversion_setup.h"
#include "calculators/roth_conversion/model/roth_texts.h"
#include "model/tax/federal_tax_tables.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

std::string Key(std::string_view aField) { return UpperCase(aField); }

// Rates as the prompts show them: at most the given decimals, then "%".
std::string Percent(double aValue, int aDecimals) { return TrimmedPercent(aValue, aDecimals); }

}  // namespace

const char* RothConversionDisclaimer() {
  return "Values are hypothetical and for illustration purposes only.  Actual values may (and most likely will) "
         "vary significantly from the illustrated values.  Past performance is not a guarantee of future results.  "
         "Illustrated interest rates and taxation are hypothetical.  A Roth conversion may reduce or eliminate tax "
         "deductions and tax credits in the tax year that it occurs.  The sale of certain securities must be "
         "accompanied or preceded by a prospectus.  Mutual Fund and Variable Annuity account performance will "
         "fluctuate with market conditions.  Products may have annual fees and expenses, not illustrated here, "
         "which have the effect of reducing performance.  You should consult your Tax, Legal, or Financial Advisor "
         "before making any investment.";
}

std::string FederalTaxTableDescription(int aID) {
  const TBaseFederalTaxTableModelClass* table = FederalTaxTableModelClasses().ByID(aID);
  return table ? table->Descrip() : std::string();
}

TdmRothCalcs::TdmRothCalcs(const TRothAnlaysisCalc& aCalcs, const TSetupRothConversion& aSetup)
    : FCalcs(aCalcs),
      FSetupRoth(aSetup),
      plRothConvertData("plRothConvertData"),
      plRothConvertCalcs("plRothConvertCalcs"),
      plRothConvQnA("plRothConvQnA"),
      plRothConvertGridSideAct("plRothConvertGridSideAct"),
      plRothConvertGridNoAct("plRothConvertGridNoAct"),
      plRothConvertPrompts("plRothConvertPrompts"),
      plRothConvertCompareGrid("plRothConvertCompareGrid") {
  for (const report::PipelineDecl& decl : Declarations())
    for (report::Pipeline* target : Pipelines())
      if (target->Name() == decl.Name)
        for (const report::FieldDef& f : decl.Fields) target->AddField(f);
  plRothConvertData.SetRecordCount(1);
  plRothConvertCalcs.SetRecordCount(1);
  plRothConvQnA.SetRecordCount(kNumQuestions);
  plRothConvertData.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) { return DataValue(f); };
  plRothConvertCalcs.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) { return CalcsValue(f); };
  plRothConvQnA.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return QnAValue(p.RecordIndex(), f);
  };
  plRothConvertGridSideAct.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return GetGridFieldValue(p.RecordIndex(), f);
  };
  plRothConvertGridNoAct.OnGetFieldValue = plRothConvertGridSideAct.OnGetFieldValue;
  plRothConvertPrompts.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return PromptValue(p.RecordIndex(), f);
  };
  plRothConvertCompareGrid.OnGetFieldValue = [this](report::JitPipeline& p, std::string_view f) {
    return CompareGridValue(p.RecordIndex(), f);
  };
}

std::vector<report::Pipeline*> TdmRothCalcs::Pipelines() {
  return {&plRothConvertData,      &plRothConvertCalcs,   &plRothConvQnA,           &plRothConvertGridSideAct,
          &plRothConvertGridNoAct, &plRothConvertPrompts, &plRothConvertCompareGrid};
}

const TRothAnalysisTimes& TdmRothCalcs::GridData() const {
  return FSetupRoth.MonthlyGrid ? FCalcs.Months() : FCalcs.Years();
}

Variant TdmRothCalcs::DataValue(std::string_view aField) const {
  const TRothAnlaysisCalc& c = FCalcs;
  const std::string key = Key(aField);
  if (key == "CONVERTAMOUNT") return c.IRABalance;
  if (key == "NONDEDUCTIBLEBALANCE") return c.NonDeductibleBalance;
  if (key == "NUMYEARS") return c.GrowthYears;
  if (key == "SHOWCONVERTBONUS") return c.ShowConvertBonus;
  if (key == "CONVERTBONUS") return c.RothBonus;
  if (key == "IRAROR") return c.IRAROR;
  if (key == "ROTHIRAROR") return c.RothROR;
  if (key == "NONQUALROR") return c.AfterTaxROR;
  if (key == "KNOWNAGI") return c.TaxMethod == ratmAGI;
  if (key == "FEDTAXTABLE") return FederalTaxTableDescription(c.FedTaxTblID);
  if (key == "AGI") return c.AGI;
  if (key == "STATETAXBRACKET") return c.StateTxBracket;
  if (key == "FEDERALSATETAXBRACKET") return c.ConversionTaxBracket;
  if (key == "DISTRIBUTIONTAXBRACKET") return c.PayoutTaxRate;
  if (key == "SHOWTAXPAIDMETHOD") return FSetupRoth.ShowTaxesPaidBy;
  if (key == "SHOWNONQUALFROR") return !FSetupRoth.ShowTaxesPaidBy && c.TaxesPaidBy == rctpbNonQualified;
  if (key == "TAXESPAIDMETHOD") return RothConversionTaxesPaidByCaption(c.TaxesPaidBy);
  if (key == "NOTAXDISTPENALTY") return c.NoTaxDistPenalty;
  if (key == "SHOWNOTAXDISTPENALTYPROMPT") return FSetupRoth.ShowTaxesPaidBy && c.TaxesPaidBy == rctpbIRADist;
  if (key == "DISCLAIMER") return RothConversionDisclaimer();
  return Variant::Null();
}

Variant TdmRothCalcs::CalcsValue(std::string_view aField) const {
  const TRothConversionResults& r = FCalcs.Results();
  const std::string key = Key(aField);
  if (key == "PRECONVERTIRA") return RothMoneyText(r.CurrentIRA);
  if (key == "PRECONVERTNONQUAL") return RothMoneyText(r.CurrentNonQualBalance);
  if (key == "PRECONVERTTAXATION" || key == "PRECONVERTROTH") return kRothNA;
  if (key == "CONVERTIRA") return RothMoneyText(r.ConvertedIRA);
  if (key == "CONVERTNONQUAL") return RothMoneyText(r.ConvertedNonQualified);
  if (key == "CONVERTTAXATION") return RothMoneyText(r.ConvertedTaxesToday);
  if (key == "CONVERTROTH") return RothMoneyText(r.ConvertedRoth);
  if (key == "FUTURENONCONVIRARMD") return RothMoneyText(r.TotalIRARMD);
  if (key == "FUTURENONCONVIRA") return RothMoneyText(r.FutureNonConvertIRA);
  if (key == "FUTURENONCONVROTH") return kRothNA;
  if (key == "FUTURENONCONVTAXATION") return RothMoneyText(r.FutureNonConvertTaxes);
  if (key == "FUTURENONCONVNONQUAL") return RothMoneyText(r.FutureNonConvertNonQual);
  if (key == "FUTURECONVERTIRA" || key == "FUTURECONVERTNONQUAL" || key == "FUTURECONVERTTAXATION") return kRothNA;
  if (key == "FUTURECONVERTROTH") return RothMoneyText(r.FutureConvertRoth);
  if (key == "TOTALPRECONVERT") return RothMoneyText(r.TotalCurrent);
  if (key == "TOTALCONVERT") return RothMoneyText(r.TotalConverted);
  // Before the tax due when the IRA is finally distributed.
  if (key == "TOTALFUTURENONCONVERT") return RothMoneyText(r.TotalFutureNonConvert);
  if (key == "TOTALFUTURECONVERT") return RothMoneyText(r.TotalFutureConverted);
  return Variant::Null();
}

Variant TdmRothCalcs::QnAValue(int aIndex, std::string_view aField) const {
  const std::string key = Key(aField);
  if (key == "ISDISCLAIMER") return aIndex + 1 == kNumQuestions;
  if (aIndex < 0 || aIndex >= kNumQuestions) return Variant::Null();
  const TRothConversionQnA& entry = RothConversionQnATable()[static_cast<std::size_t>(aIndex)];
  if (key == "NUMBER") return Format("#%s.", {std::to_string(aIndex + 1)});
  if (key == "QUESTION") return entry.Question;
  if (key == "ANSWER") return entry.Answer;
  return Variant::Null();
}

Variant TdmRothCalcs::GetGridFieldValue(int aIndex, std::string_view aField) const {
  const TRothAnalysisTimes& rows = GridData();
  if (aIndex < 0 || aIndex >= rows.Count()) return Variant::Null();
  const TRothAnalysisTime& row = *rows[aIndex];
  const std::string key = Key(aField);
  if (key == "DATE") return row.Caption();
  Currency value;
  if (key == "NONCONVERTIRABALANCE") value = row.NonConvert().IRABalance;
  else if (key == "NONCONVERTRMD") value = row.NonConvert().IRARMD;
  else if (key == "NONCONVERTNONQUALBALANCE") value = row.NonConvert().NonQualBalance;
  else if (key == "CONVERTIRABALANCE") value = row.Convert().IRABalance;
  else if (key == "CONVERTIRACONVERT") value = row.Convert().IRAConverted;
  else if (key == "CONVERTIRACONVERTTAX") value = row.Convert().IRAConvertTaxation;
  else if (key == "CONVERTIRARMD") value = row.Convert().IRARMD;
  else if (key == "CONVERTROTHBALANCE") value = row.Convert().RothBalance;
  else if (key == "CONVERTNONQUALBALANCE") value = row.Convert().NonQualBalance;
  return value > Currency(0) ? Variant(value) : Variant::Null();
}

Variant TdmRothCalcs::PromptValue(int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= FPrompts.Count()) return Variant::Null();
  const TPromptItem& item = *FPrompts.Items(aIndex);
  const std::string key = Key(aField);
  if (key == "RECTYPE") return static_cast<int>(item.RecType());
  if (key == "PROMPT") return item.Prompt();
  if (key == "VALUE") return item.Value();
  return Variant::Null();
}

Variant TdmRothCalcs::CompareGridValue(int aIndex, std::string_view aField) const {
  if (aIndex < 0 || aIndex >= F4ciCompareGrid.Count()) return Variant::Null();
  const TGrid4ColumnItem& item = *F4ciCompareGrid.Items(aIndex);
  const std::string key = Key(aField);
  if (key == "RECTYPE") return static_cast<int>(item.RecType());
  if (key == "2CLMHEADERLEFT") return item.Left2ClmHeader();
  if (key == "2CLMHEADERRIGHT") return item.Right2ClmHeader();
  if (key == "CAPTION") return item.Caption();
  if (key == "VALUE1") return item.Value1();
  if (key == "VALUE2") return item.Value2();
  if (key == "VALUE3") return item.Value3();
  if (key == "VALUE4") return item.Value4();
  return Variant::Null();
}

void TdmRothCalcs::PreparePrint() {
  plRothConvertGridSideAct.SetRecordCount(0);
  plRothConvertGridNoAct.SetRecordCount(0);
  // The side-account layout only when the choice is offered and the outside
  // account pays.
  if (!FSetupRoth.ShowTaxesPaidBy || FCalcs.TaxesPaidBy == rctpbIRADist)
    plRothConvertGridNoAct.SetRecordCount(GridData().Count());
  else
    plRothConvertGridSideAct.SetRecordCount(GridData().Count());
  FPrompts.Clear();
  F4ciCompareGrid.Clear();
  FillPrompts();
  FillCompareGrid();
  plRothConvertPrompts.SetRecordCount(FPrompts.Count());
  plRothConvertCompareGrid.SetRecordCount(F4ciCompareGrid.Count());
}

void TdmRothCalcs::FillPrompts() {
  const TRothAnlaysisCalc& c = FCalcs;
  FPrompts.AddHeader("Data");
  FPrompts.Add("Client's DOB", DateToStr(c.DOB()));
  FPrompts.AddSubHeader("Account Information", "");
  FPrompts.Add("Amount for Roth Conversion", RothMoneyText(c.IRABalance));
  if (c.NonDeductibleBalance > Currency(0))
    FPrompts.Add("Non-Deductible IRA Balance", RothMoneyText(c.NonDeductibleBalance));
  FPrompts.Add("Number of Accumulation Years", std::to_string(c.GrowthYears));
  if (c.ShowConvertBonus && c.RothBonus > 0) FPrompts.Add("Single Premium Conversion Bonus", Percent(c.RothBonus, 1));
  FPrompts.Add("Conversion Method", RothConversionTimePeriodCaption(c.ConvertTimePeriod));
  if (c.ConvertTimePeriod == rctpNumYears) FPrompts.Add("Number of Years to Convert", std::to_string(c.ConvertYears));
  else if (c.ConvertTimePeriod == rctpAnnualAmt)
    FPrompts.Add("Annual Amount to Convert", RothMoneyText(c.ConvertValue));
  FPrompts.AddSubHeader("Federal & State Marginal Taxes", "");
  if (FSetupRoth.ShowTaxesPaidBy) FPrompts.Add("Taxes Paid By", RothConversionTaxesPaidByCaption(c.TaxesPaidBy));
  if (c.TaxesPaidBy == rctpbIRADist)
    FPrompts.Add("Account Owner is at Least 59\u00bd at Conversion and is Not Subject to a 10% Penalty",
                 c.NoTaxDistPenalty ? "Yes" : "No");
  if (!FSetupRoth.AllowFedAGITaxation || c.TaxMethod == ratmAvgTaxRate) {
    FPrompts.Add("Conversion Marginal Tax Rate", Percent(c.ConversionTaxBracket, 2));
  } else {
    FPrompts.Add("Federal Tax Table", FederalTaxTableDescription(c.FedTaxTblID));
    FPrompts.Add("Annual Increase in Tax Table", Percent(c.FedTaxTierCOLA, 2));
    FPrompts.Add("Current Calendar Year Adjusted Gross Income (AGI)", RothMoneyText(c.AGI));
    FPrompts.Add("Standard Deduction", RothMoneyText(c.StandardDeduction(0)));
    FPrompts.Add("Taxable Income before the Conversion (AGI less the Standard Deduction)",
                 RothMoneyText(c.TaxableIncome(0)));
    FPrompts.Add("Annual Increase in AGI", Percent(c.AGICOLA, 2));
    FPrompts.Add("Marginal State Tax Bracket", Percent(c.StateTxBracket, 2));
  }
  FPrompts.Add("Distribution Marginal Tax Rate", Percent(c.PayoutTaxRate, 2));
  FPrompts.AddSubHeader("Rates of Return", "");
  FPrompts.Add("Qualified Plan Rate of Return", Percent(c.IRAROR, 4));
  FPrompts.Add("Roth IRA Rate of Return", Percent(c.RothROR, 4));
  if (FSetupRoth.ShowTaxesPaidBy && c.TaxesPaidBy == rctpbNonQualified)
    FPrompts.Add("Non-Qualified After-Tax Rate of Return", Percent(c.AfterTaxROR, 4));
}

void TdmRothCalcs::FillCompareGrid() {
  const TRothConversionResults& r = FCalcs.Results();
  F4ciCompareGrid.Add("Comparison of Options");
  F4ciCompareGrid.Add("Current Values", "Estimated Future Values");
  F4ciCompareGrid.Add("Pre-Conversion", "Converted Values", "Non-Converted", "Converted");
  F4ciCompareGrid.Add("IRA", RothMoneyText(r.CurrentIRA), RothMoneyText(r.ConvertedIRA),
                      RothMoneyText(r.FutureNonConvertIRA), kRothNA);
  F4ciCompareGrid.Add("Non-Qualified", RothMoneyText(r.CurrentNonQualBalance), RothMoneyText(r.ConvertedNonQualified),
                      RothMoneyText(r.FutureNonConvertNonQual), kRothNA);
  F4ciCompareGrid.Add("RMDs", kRothNA, kRothNA, RothMoneyText(r.TotalIRARMD), kRothNA);
  F4ciCompareGrid.Add("Taxation", kRothNA, RothMoneyText(r.ConvertedTaxesToday), RothMoneyText(r.FutureNonConvertTaxes),
                      kRothNA);
  F4ciCompareGrid.Add("Roth", kRothNA, RothMoneyText(r.ConvertedRoth), kRothNA, RothMoneyText(r.FutureConvertRoth));
  F4ciCompareGrid.Add(g4tTotal, "Total Account Values", RothMoneyText(r.TotalCurrent), RothMoneyText(r.TotalConverted),
                      RothMoneyText(r.TotalFutureNonConvert - r.FutureNonConvertTaxes),
                      RothMoneyText(r.TotalFutureConverted));
}

const report::PipelineDecls& TdmRothCalcs::Declarations() {
  using report::FieldType;
  static const report::PipelineDecls decls{
      {"plRothConvertData",
       {{"ConvertAmount", FieldType::Currency}, {"NumYears", FieldType::Integer}, {"ConvertBonus", FieldType::Double},
        {"IRAROR", FieldType::Double}, {"RothIRAROR", FieldType::Double}, {"NonQualROR", FieldType::Double},
        {"KnownAGI", FieldType::Boolean}, {"FedTaxTable"}, {"AGI", FieldType::Currency},
        {"StateTaxBracket", FieldType::Double}, {"FederalSateTaxBracket", FieldType::Double},
        {"DistributionTaxBracket", FieldType::Double}, {"ShowConvertBonus", FieldType::Boolean},
        {"ShowTaxPaidMethod", FieldType::Boolean}, {"ShowNonQualfROR", FieldType::Boolean}, {"TaxesPaidMethod"},
        {"NonDeductibleBalance", FieldType::Currency}, {"Disclaimer", FieldType::Memo},
        {"NoTaxDistPenalty", FieldType::Boolean}, {"ShowNoTaxDistPenaltyPrompt", FieldType::Boolean}}},
      {"plRothConvertCalcs",
       {{"PreConvertIRA"}, {"PreConvertNonQual"}, {"PreConvertTaxation"}, {"PreConvertRoth"}, {"ConvertIRA"},
        {"ConvertNonQual"}, {"ConvertTaxation"}, {"ConvertRoth"}, {"FutureNonConvIRA"}, {"FutureNonConvRoth"},
        {"FutureNonConvTaxation"}, {"FutureNonConvNonQual"}, {"FutureConvertIRA"}, {"FutureConvertNonQual"},
        {"FutureConvertTaxation"}, {"FutureConvertRoth"}, {"TotalPreConvert"}, {"TotalConvert"},
        {"TotalFutureNonConvert"}, {"TotalFutureConvert"}, {"ConvertAvgTaxation"}, {"FutureNonConvIRARMD"}}},
      {"plRothConvQnA", {{"Number"}, {"Question"}, {"Answer", FieldType::Memo}, {"IsDisclaimer", FieldType::Boolean}}},
      {"plRothConvertGridSideAct",
       {{"Date"}, {"NonConvertIRABalance", FieldType::Currency}, {"NonConvertRMD", FieldType::Currency},
        {"NonConvertNonQualBalance", FieldType::Currency}, {"ConvertIRABalance", FieldType::Currency},
        {"ConvertIRAConvert", FieldType::Currency}, {"ConvertIRAConvertTax", FieldType::Currency},
        {"ConvertIRARMD", FieldType::Currency}, {"ConvertRothBalance", FieldType::Currency},
        {"ConvertNonQualBalance", FieldType::Currency}}},
      {"plRothConvertGridNoAct",
       {{"Date"}, {"NonConvertIRABalance", FieldType::Currency}, {"NonConvertRMD", FieldType::Currency},
        {"NonConvertNonQualBalance", FieldType::Currency}, {"ConvertIRABalance", FieldType::Currency},
        {"ConvertIRAConvert", FieldType::Currency}, {"ConvertIRAConvertTax", FieldType::Currency},
        {"ConvertIRARMD", FieldType::Currency}, {"ConvertRothBalance", FieldType::Currency},
        {"ConvertNonQualBalance", FieldType::Currency}}},
      {"plRothConvertPrompts", {{"RecType", FieldType::Integer}, {"Prompt"}, {"Value"}}},
      {"plRothConvertCompareGrid",
       {{"RecType", FieldType::Integer}, {"2ClmHeaderLeft"}, {"2ClmHeaderRight"}, {"Caption"}, {"Value1"},
        {"Value2"}, {"Value3"}, {"Value4"}}},
  };
  return decls;
}

}  // namespace kivu
