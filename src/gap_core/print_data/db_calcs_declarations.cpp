// The pipelines of the gap report module with the fields templates may bind.
#include "gap_core/print_data/db_calcs_dm.h"

namespace kivu {

namespace {

using report::FieldDef;
using report::FieldType;

std::vector<FieldDef> Fields(FieldType aType, std::initializer_list<const char*> aNames) {
  std::vector<FieldDef> fields;
  for (const char* name : aNames) fields.push_back({name, aType, 0});
  return fields;
}

void Append(std::vector<FieldDef>& aFields, FieldType aType, std::initializer_list<const char*> aNames) {
  for (FieldDef& field : Fields(aType, aNames)) aFields.push_back(std::move(field));
}

std::vector<FieldDef> PersonInfoFields(bool aRiskProfile) {
  std::vector<FieldDef> fields;
  Append(fields, FieldType::Integer, {"CS_ID", "RecType"});
  Append(fields, FieldType::Boolean,
         {"IsHeader", "IsData", "IsDoubleData", "IsNotation", "IsTertiary", "Is3Columns", "Is4Columns", "Is5Columns",
          "IsBudgetItem", "IsBudgetPriorityItem", "IsBudgetCategoryItem", "IsTSPContrib", "IsHeaderRow",
          "DrawBottomLine"});
  Append(fields, FieldType::String, {"Header", "SubHeader", "Prompt"});
  Append(fields, FieldType::Memo, {"Data"});
  Append(fields, FieldType::String, {"Data1", "Data2"});
  Append(fields, FieldType::Memo, {"Notation", "TertiaryHeader"});
  Append(fields, FieldType::String, {"Column1", "Column2", "Column3"});
  Append(fields, FieldType::Boolean, {"NotationBold", "InnerLines", "UnderlineValue", "ValueAlignment"});
  Append(fields, FieldType::Double, {"PromptWidth"});
  if (aRiskProfile) Append(fields, FieldType::Boolean, {"DrawLeftLine", "DrawRightLine"});
  return fields;
}

report::PipelineDecls BuildDeclarations() {
  report::PipelineDecls decls;
  {
    std::vector<FieldDef> f = Fields(FieldType::String, {"ReportTitle"});
    Append(f, FieldType::Integer, {"CS_ID"});
    Append(f, FieldType::String, {"ClientSpouseName", "Name", "SpousesName", "MonthsToWait"});
    Append(f, FieldType::Integer, {"RetirePlanType"});
    Append(f, FieldType::Double, {"AvgShortfallPercent"});
    Append(f, FieldType::Currency, {"AvgShortfall"});
    Append(f, FieldType::String,
           {"AvgShortfallText", "PlanName", "CurrAge", "RetireAge", "CurrSpouseAge", "RetireSpouseAge", "CurrYOS", "RetireYOS"});
    Append(f, FieldType::DateTime, {"RetireDate"});
    Append(f, FieldType::Currency, {"CurrAnnualSalary"});
    Append(f, FieldType::Double, {"RetireAnnualSalary"});
    Append(f, FieldType::Integer, {"AddIncomeFrequenceMethod_ID", "PayPerYear"});
    Append(f, FieldType::Boolean, {"ShowCalcSection", "ShowSSDetailCalcs"});
    decls.push_back({"plGapClientSpouse", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Memo, {"Disclaimer"});
    Append(f, FieldType::Integer, {"ReportOrder"});
    Append(f, FieldType::Boolean, {"PrintDataAndCalcsOnSeparatePages"});
    Append(f, FieldType::Integer, {"RetireIncomeMethod_ID", "TaxMethodID"});
    Append(f, FieldType::Boolean, {"FelnhartPlanAdvisory"});
    Append(f, FieldType::Integer, {"TaxNeutralMethod_ID"});
    Append(f, FieldType::Boolean, {"HasSpouse"});
    Append(f, FieldType::String, {"SpouseName"});
    Append(f, FieldType::Double, {"VertcalSpacingFrac", "OffsetTop", "OffsetBottom"});
    Append(f, FieldType::Boolean, {"HasShortfall"});
    Append(f, FieldType::String, {"YearsUntilRetire"});
    Append(f, FieldType::Currency, {"AddRetireSavings"});
    Append(f, FieldType::String, {"AddRetireSavingsOneYear"});
    Append(f, FieldType::Currency, {"CurrRetireSavings", "AddMonthlySavings"});
    Append(f, FieldType::String, {"AddMonthlySavingsOneYear"});
    Append(f, FieldType::Currency,
           {"CurrMonthlySavings", "TotalRetireSavings", "CurrSavingsBalance", "RetireSavingsBalance",
            "RetireSavingsNeeded", "RetireAddSavingsNeeded"});
    Append(f, FieldType::String, {"RetireNeedText", "RetireInflation"});
    Append(f, FieldType::Boolean, {"HasSpouseDOB"});
    Append(f, FieldType::String, {"RetireChartIncomeAboveNeedMsg"});
    Append(f, FieldType::Boolean, {"HasExcessRetireIncome", "ShowAddSavingsNote"});
    Append(f, FieldType::Integer, {"ClientAddIncomeFrequenceMethod_ID", "ClientPayPerYear"});
    Append(f, FieldType::Memo, {"Descrip"});
    Append(f, FieldType::Boolean, {"DBGridShowAddSavings", "DBGridShowAddSavingsInMonths"});
    Append(f, FieldType::Integer, {"DBGridAddSavingsPosition"});
    // Added at run time by the module.
    Append(f, FieldType::String,
           {"AllocationDescrip", "RiskTolerance", "RiskToleranceLowerCase", "RiskProflileGeneralAlloc",
            "RiskProflileRecommendedAlloc", "RiskProflileRatesOfReturnPageNumber", "WQHCustomAdvisorDescrip"});
    decls.push_back({"plGapConfig", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CurrYear", "PrevYear"});
    Append(f, FieldType::String, {"PlanName", "Descrip"});
    Append(f, FieldType::Double, {"CurrLimit", "PrevLimit"});
    decls.push_back({"plPlanContribLimits", std::move(f)});
  }
  decls.push_back({"plGapPersonInfo", PersonInfoFields(false)});
  decls.push_back({"plGARiskProfilePersonInfo", PersonInfoFields(true)});
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID"});
    Append(f, FieldType::String, {"Number"});
    Append(f, FieldType::Memo, {"Note"});
    decls.push_back({"plNotations", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::String, {"IncomeNeedTitle", "IncomeSourceTitle", "DateTitle", "Year"});
    Append(f, FieldType::Currency,
           {"IncomeNeed", "ClientSS", "ClientPension", "SpouseSS", "SpousePension", "OtherSourcesIncome",
            "IncomeShortfall"});
    decls.push_back({"plRetireYears", std::move(f)});
  }
  // The defined-benefit and defined-contribution tables, each row linked to
  // its person by CS_ID.
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID"});
    Append(f, FieldType::Double,
           {"FAS", "PercentCrediting", "PrePenaltyValue", "PenaltyPercent", "PenaltyValue", "Value",
            "AnnualCrediting", "YOS", "SSIL", "SSILFASBelow", "SSILFASAbove", "SSILValueBelow", "SSILValueAbove",
            "SSILTotalValue", "SSILPercentBelow", "SSILPercentAbove"});
    Append(f, FieldType::Boolean, {"ShowPrimaryCalcMethod", "ShowDBFASLine", "ShowYOSForCalc", "UseSSIL",
                                   "FERSSuppActive"});
    Append(f, FieldType::String, {"PrimaryOptionShortName", "FASName", "PercentCreditingName",
                                  "TotalPercentCreditingName", "SSILFirstTierCaption", "FERSSuppYOS"});
    Append(f, FieldType::Currency, {"FERSSuppSSAge62", "FERSSuppValue"});
    Append(f, FieldType::Memo, {"FERSSuppFootnote"});
    decls.push_back({"plDBNormalData", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID"});
    Append(f, FieldType::String, {"OptionName", "ShortName", "BothPercent", "ClientPercent", "SpousePercent",
                                  "InitialCost", "LifetimeCost"});
    Append(f, FieldType::Currency,
           {"BothValue", "ClientValue", "SpouseValue", "MonthlySavings", "MonthlySavingsInMonths",
            "MonthlySavingsAfterTax", "MonthlySavingsInMonthsAfterTax", "MonthlySavingsPreTax",
            "MonthlySavingsInMonthsPreTax"});
    Append(f, FieldType::Memo, {"Description"});
    decls.push_back({"plDBOptions", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID", "ClientAge", "SpouseAge"});
    Append(f, FieldType::String, {"Date", "Option"});
    Append(f, FieldType::Double, {"OptionValue"});
    decls.push_back({"plDBOptionsGrid", std::move(f)});
  }
  decls.push_back({"plDBCostYears", Fields(FieldType::Integer, {"ClientSpouse_ID"})});
  decls.push_back({"plDBCostOptions", Fields(FieldType::Integer, {"ClientSpouse_ID"})});
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID"});
    Append(f, FieldType::String, {"Caption", "Value"});
    Append(f, FieldType::Boolean, {"OffsetBottom"});
    decls.push_back({"plDBPostCalcDetails", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID", "ValueCount"});
    Append(f, FieldType::Boolean, {"IsHeader"});
    Append(f, FieldType::String, {"Header", "Prompt", "Value1", "Value2", "Value3"});
    decls.push_back({"plDCValues", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Double, {"TaxBracket"});
    Append(f, FieldType::Currency, {"AfterTaxIncome", "Taxes"});
    Append(f, FieldType::Double, {"PercentOfTaxation"});
    Append(f, FieldType::String, {"PercentOfIncome"});
    decls.push_back({"plTaxBracketsThisYear", std::move(f)});
  }
  {
    std::vector<FieldDef> f = Fields(FieldType::Double, {"AfterTaxIncome"});
    Append(f, FieldType::Currency, {"FirstTierIncome"});
    Append(f, FieldType::Double, {"FirstTierTaxRate"});
    Append(f, FieldType::Integer, {"TopTierCount"});
    Append(f, FieldType::String, {"TaxTierCountDescrip", "TaxTierCountPlural"});
    Append(f, FieldType::Double, {"TopTierIncome"});
    Append(f, FieldType::String, {"LowerTaxTierText"});
    Append(f, FieldType::Double, {"TopTierIncomePercent", "TopTierTaxPercent", "TopTaxTierTaxes"});
    Append(f, FieldType::String, {"TaxYear"});
    Append(f, FieldType::Memo, {"UnderstandingClosing"});
    decls.push_back({"plTaxValuesThisYear", std::move(f)});
  }
  decls.push_back({"plSSDetails", Fields(FieldType::String, {"EstimatedBenefitNotes", "FRACaption", "Age62Value",
                                                             "FRAValue", "Age70Value", "COLANote", "AIMEPIADescrip"})});
  {
    std::vector<FieldDef> f = Fields(FieldType::Integer, {"CS_ID", "Year"});
    Append(f, FieldType::Currency, {"Earnings"});
    decls.push_back({"plSSEarnings", std::move(f)});
  }
  return decls;
}

}  // namespace

report::PipelineDecls TdmDBCalcs::Declarations() {
  static const report::PipelineDecls decls = BuildDeclarations();
  return decls;
}

}  // namespace kivu
