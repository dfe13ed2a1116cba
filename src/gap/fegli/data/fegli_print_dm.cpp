#include "gap/fegli/data/fegli_print_dm.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "gap/fegli/data/fegli_inputs.h"
#include "gap_core/settings/pension_config.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/diag_logger.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldDef;
using report::FieldType;

std::vector<FieldDef> PersonFields() {
  std::vector<FieldDef> f = {
      {"CS_ID", FieldType::Integer},        {"Name", FieldType::String},
      {"RetireAgeInt", FieldType::Integer}, {"RetireMonth", FieldType::String},
      {"Salary", FieldType::Currency},      {"DOB", FieldType::DateTime},
      {"AnnualSalary", FieldType::Currency}, {"PayPerYear", FieldType::Integer},
      {"RaiseCheckNo", FieldType::Integer}, {"RaiseDisplayValue", FieldType::String},
      {"RaiseValue", FieldType::Double},    {"YearsAfterRetire", FieldType::Integer},
      {"RetireDate", FieldType::DateTime},  {"RetireAgeDbl", FieldType::Double},
      {"YearsUntilRetire", FieldType::Double}, {"ClientSpouse", FieldType::String},
      {"Years", FieldType::Integer},        {"BasicCoverage", FieldType::Boolean},
      {"PostalEE", FieldType::Boolean},     {"OptionA", FieldType::Boolean},
      {"OptionB", FieldType::Boolean},      {"OptionC", FieldType::Boolean},
      {"OptionCSpouse", FieldType::Boolean}, {"BasicReduction", FieldType::Integer},
      {"BasicReductionDescrip", FieldType::String}, {"OptionBMultiplier", FieldType::Integer},
      {"OptionCMultiplier", FieldType::Integer}, {"OptionBAge65Reduce", FieldType::String},
      {"OptionCAge65Reduce", FieldType::String}, {"YearsUntilRetireDescrip", FieldType::String},
      {"RetireAge", FieldType::Double},     {"RetireAgeDescrip", FieldType::String},
  };
  for (const char* period : {"AvgBiWeekly", "AvgMonthly", "AvgAnnual", "CurrentBiWeekly", "CurrentMonthly",
                             "CurrentAnnual"})
    for (const char* part : {"Basic", "A", "B", "C", "Ttl"})
      f.push_back({std::string(period) + part, FieldType::Currency});
  for (const char* name : {"FEGLIPremiumChart", "FEGLIAccumPremiumChart", "FEGLICoverageChart"})
    f.push_back({name, FieldType::Boolean});
  f.push_back({"YearDisplayMethod", FieldType::Integer});
  f.push_back({"SummaryPremiumCalcs", FieldType::Integer});
  f.push_back({"YearsFootnote", FieldType::String});
  return f;
}

// Up to two decimals, trailing zeros dropped.
std::string PercentText(double aValue) {
  std::string text = FormatFloat("0.00", aValue);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + "%";
}

Variant AveragePart(const TFEGLIAverages& aAvg, std::string_view aPart) {
  if (aPart == "BASIC") return aAvg.Basic;
  if (aPart == "A") return aAvg.OptionA;
  if (aPart == "B") return aAvg.OptionB;
  if (aPart == "C") return aAvg.OptionC;
  if (aPart == "TTL") return aAvg.Total();
  return std::string();
}

}  // namespace

TFEGLIClass* FederalFEGLIOf(TRetirePerson& aPerson) {
  if (aPerson.PensionActType() != pptDB) return nullptr;
  TPensionAccount* pension = aPerson.Pension();
  if (!pension || !pension->Plan() || !pension->Plan()->IsFederalPlan()) return nullptr;
  auto* federal = dynamic_cast<TFederalAccount*>(pension);
  return federal ? &federal->FEGLI() : nullptr;
}

double FEGLIMonthlyPremium(Currency aBiWeekly) { return MoneyRound(aBiWeekly.ToDouble() * 26 / 12); }

std::string FEGLIAge65ReduceText(bool aElected, TFEGLIMultiplierReduction aMethod, int aCount) {
  if (!aElected) return "N/A";
  if (aMethod == fmrPartial) return "Reduce by " + std::to_string(aCount);
  if (aMethod == fmrAll) return "Reduce All";
  return "No Reduction";
}

TdmFEGLIPrint::TdmFEGLIPrint(TRetireCalcs* aRetireCalcs, TPensionConfig* aPensionConfig)
    : FRetireCalcs(aRetireCalcs), FPensionConfig(aPensionConfig) {
  for (const report::PipelineDecl& decl : Declarations())
    for (report::Pipeline* pipe : Pipelines())
      if (pipe->Name() == decl.Name)
        for (const FieldDef& f : decl.Fields) pipe->AddField(f);
  plFEGLIPerson.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) {
    return plFEGLIPersonGetFieldValue(f);
  };
  plFEGLIYears.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) {
    return plFEGLIYearsGetFieldValue(f);
  };
  plFEGLIDependents.OnGetFieldValue = [this](report::JitPipeline&, std::string_view f) {
    return plFEGLIDependentsGetFieldValue(f);
  };
  plFEGLIYears.SetMaster(&plFEGLIPerson, "CS_ID");
  plFEGLIDependents.SetMaster(&plFEGLIPerson, "CS_ID");
  plFEGLICharts.OnGetFieldValue = [this](report::JitPipeline& aPipe, std::string_view f) -> Variant {
    const int i = aPipe.RecordIndex();
    if (i < 0 || i >= static_cast<int>(FPersons.size()) || UpperCase(std::string(f)) != "CS_ID") return std::string();
    return static_cast<int>(FPersons[static_cast<std::size_t>(i)].Person->ClientSpouse());
  };
  plFEGLICharts.SetMaster(&plFEGLIPerson, "CS_ID");
}

report::PipelineDecls TdmFEGLIPrint::Declarations() {
  static const report::PipelineDecls decls = {
      {"plFEGLIPerson", PersonFields()},
      {"plFEGLIYears",
       {{"CS_ID", FieldType::Integer}, {"Number", FieldType::Integer}, {"Date", FieldType::DateTime},
        {"Age", FieldType::Integer}, {"Retired", FieldType::Boolean}, {"Premium", FieldType::Currency},
        {"AccumPremium", FieldType::Currency}, {"Basic", FieldType::Currency}, {"OptionA", FieldType::Currency},
        {"OptionB", FieldType::Currency}, {"OptionC", FieldType::Currency}, {"TotalCoverage", FieldType::Currency},
        {"BiWeeklyPremium", FieldType::Currency}, {"MonthlyPremium", FieldType::Double}}},
      {"plFEGLIDependents",
       {{"CS_ID", FieldType::Integer}, {"Name", FieldType::String}, {"DOB", FieldType::DateTime},
        {"Continue_22", FieldType::Boolean}}},
      {"plFEGLICharts", {{"CS_ID", FieldType::Integer}}},
  };
  return decls;
}

std::vector<report::Pipeline*> TdmFEGLIPrint::Pipelines() {
  return {&plFEGLIPerson, &plFEGLIYears, &plFEGLIDependents, &plFEGLICharts};
}

void TdmFEGLIPrint::BeforePrint() {
  FPersons.clear();
  plFEGLIYears.SetRecordCount(0);
  plFEGLIDependents.SetRecordCount(0);
  int years = 0, dependents = 0;
  if (FRetireCalcs) {
    for (int cs = 0; cs <= FRetireCalcs->HighCS(); ++cs) {
      FFEGLIYears[static_cast<std::size_t>(cs)].clear();
      auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(cs));
      if (IsLoggingOn()) DiagLogger().Send("(lPerson.PensionActType = pptDB) and lPerson.Pension.Plan.IsFederalPlan");
      TFEGLIClass* fegli = person ? FederalFEGLIOf(*person) : nullptr;
      if (!fegli) continue;
      FPersons.push_back({person, fegli});
      fegli->Calculate();
      dependents += static_cast<int>(fegli->OptionCDependents.size());
      const int method = FPensionConfig ? static_cast<int>(FPensionConfig->FEGLIYearDisplayMethod()) : 0;
      const TFEGLIYears& list = method == 1 ? fegli->Years() : method == 2 ? fegli->Paychecks() : fegli->KeyYears();
      FFEGLIYears[static_cast<std::size_t>(cs)] = list;
      years += static_cast<int>(list.size());
    }
  }
  FPersonCount = static_cast<int>(FPersons.size());
  plFEGLIPerson.SetRecordCount(FPersonCount);
  plFEGLICharts.SetRecordCount(FPersonCount);
  plFEGLIYears.SetRecordCount(years);
  plFEGLIDependents.SetRecordCount(dependents);
  if (IsLoggingOn()) {
    DiagLogger().SendMsgValue("plFEGLIPerson.RecordCount", std::to_string(FPersonCount));
    DiagLogger().SendMsgValue("plFEGLIDependents.RecordCount", std::to_string(dependents));
    DiagLogger().SendMsgValue("plFEGLIYears.RecordCount", std::to_string(years));
  }
}

Variant TdmFEGLIPrint::plFEGLIPersonGetFieldValue(std::string_view aField) {
  const int i = plFEGLIPerson.RecordIndex();
  if (i < 0 || i >= static_cast<int>(FPersons.size())) return std::string();
  const TEntry& e = FPersons[static_cast<std::size_t>(i)];
  TRetirePerson& p = *e.Person;
  const TFEGLIClass& m = *e.FEGLI;
  const std::string f = UpperCase(std::string(aField));
  const TClientSpouse cs = p.ClientSpouse();
  if (f == "CS_ID") return static_cast<int>(cs);
  if (f == "NAME") return PersonName ? PersonName(cs) : p.FirstName();
  if (f == "RETIREAGEINT") return p.RetireAgeInt();
  if (f == "RETIREMONTH") return FEGLIMonthName(p.RetireMonth());
  if (f == "SALARY") return m.Salary;
  if (f == "DOB") return Variant::FromDate(p.DOB());
  if (f == "ANNUALSALARY") return Currency(m.Salary.ToDouble() * m.PayPerYear);
  if (f == "PAYPERYEAR") return m.PayPerYear;
  if (f == "RAISECHECKNO") return m.RaisesCheckNo;
  if (f == "RAISEDISPLAYVALUE") return PercentText(m.RaiseValue);
  if (f == "RAISEVALUE") return m.RaiseValue;
  if (f == "YEARSAFTERRETIRE" || f == "YEARS") return m.YearsAfterRetire;
  if (f == "RETIREDATE") return Variant::FromDate(m.RetireDate());
  if (f == "RETIREAGEDBL") return m.RetireAgeDbl();
  if (f == "YEARSUNTILRETIRE") return m.YearsUntilRetire();
  if (f == "CLIENTSPOUSE") return std::string(m.ClientSpouse == csClient ? "Client" : "Spouse");
  if (f == "BASICCOVERAGE") return m.BasicCoverage;
  if (f == "POSTALEE") return m.PostalEmployee;
  if (f == "OPTIONA") return m.OptionACoverage;
  if (f == "OPTIONB") return m.OptionBCoverage;
  if (f == "OPTIONC") return m.OptionCCoverage;
  if (f == "OPTIONCSPOUSE") return m.OptionCSpouse;
  if (f == "BASICREDUCTION") return static_cast<int>(m.BasicAge65Reduction);
  if (f == "BASICREDUCTIONDESCRIP")
    return std::string(m.BasicAge65Reduction == br50Percent   ? "50%"
                       : m.BasicAge65Reduction == br75Percent ? "75%"
                                                              : "None");
  if (f == "OPTIONBMULTIPLIER") return m.OptionBMultiplier;
  if (f == "OPTIONCMULTIPLIER") return m.OptionCMultiplier;
  if (f == "OPTIONBAGE65REDUCE")
    return FEGLIAge65ReduceText(m.OptionBCoverage, m.OptionBAge65ReduceMethod, m.OptionBAge65MultiReduce);
  if (f == "OPTIONCAGE65REDUCE")
    return FEGLIAge65ReduceText(m.OptionCCoverage, m.OptionCAge65ReduceMethod, m.OptionCAge65MultiReduce);
  if (f == "YEARSUNTILRETIREDESCRIP") return GetYearsDescription(m.YearsUntilRetire(), false, false, true);
  if (f == "RETIREAGE") return m.RetireAgeDbl();
  if (f == "RETIREAGEDESCRIP") return GetYearsDescription(m.RetireAgeDbl(), false, false, true);
  if (f == "FEGLIPREMIUMCHART") return FPensionConfig && FPensionConfig->PrintFEGLIPremium();
  if (f == "FEGLIACCUMPREMIUMCHART") return FPensionConfig && FPensionConfig->PrintFEGLIAccumPremium();
  if (f == "FEGLICOVERAGECHART") return FPensionConfig && FPensionConfig->PrintFEGLICoverage();
  if (f == "YEARDISPLAYMETHOD") return FPensionConfig ? static_cast<int>(FPensionConfig->FEGLIYearDisplayMethod()) : 0;
  if (f == "SUMMARYPREMIUMCALCS")
    return FPensionConfig ? static_cast<int>(FPensionConfig->FEGLISummaryPremiumCalcs()) : 0;
  if (f == "YEARSFOOTNOTE") return std::string("Annual premiums are based on age and not calendar year.");
  const struct {
    const char* Prefix;
    const TFEGLIAverages& Values;
  } groups[] = {{"AVGBIWEEKLY", m.AvgsBiWeekly()},         {"AVGMONTHLY", m.AvgsMonthly()},
                {"AVGANNUAL", m.AvgsAnnual()},             {"CURRENTBIWEEKLY", m.CurrentBiWeekly()},
                {"CURRENTMONTHLY", m.CurrentMonthly()},    {"CURRENTANNUAL", m.CurrentAnnual()}};
  for (const auto& g : groups) {
    const std::string_view prefix = g.Prefix;
    if (f.size() > prefix.size() && std::string_view(f).substr(0, prefix.size()) == prefix)
      return AveragePart(g.Values, std::string_view(f).substr(prefix.size()));
  }
  return std::string();
}

Variant TdmFEGLIPrint::plFEGLIYearsGetFieldValue(std::string_view aField) {
  int i = plFEGLIYears.RecordIndex();
  if (i < 0) return std::string();
  const int first = static_cast<int>(FFEGLIYears[0].size());
  const bool second = i >= first;
  const TFEGLIYears& list = FFEGLIYears[second ? 1 : 0];
  if (second) i -= first;
  if (i >= static_cast<int>(list.size())) return std::string();
  const TFEGLIYear& y = list[static_cast<std::size_t>(i)];
  const std::string f = UpperCase(std::string(aField));
  if (f == "CS_ID") return second ? 1 : 0;
  if (f == "NUMBER") return i + 1;
  if (f == "DATE") return Variant::FromDate(y.Date);
  if (f == "AGE") return static_cast<int>(std::trunc(y.Age));
  if (f == "RETIRED") return y.Retired;
  if (f == "PREMIUM") return y.Premium;
  if (f == "ACCUMPREMIUM") return y.AccumPremium;
  if (f == "BASIC") return y.BasicCoverage;
  if (f == "OPTIONA") return y.OptionACoverage;
  if (f == "OPTIONB") return y.OptionBCoverage;
  if (f == "OPTIONC") return y.OptionCCoverage;
  if (f == "TOTALCOVERAGE") return y.TotalCoverage();
  if (f == "BIWEEKLYPREMIUM") return y.BiWeeklyPremium;
  if (f == "MONTHLYPREMIUM") return FEGLIMonthlyPremium(y.BiWeeklyPremium);
  return std::string();
}

Variant TdmFEGLIPrint::plFEGLIDependentsGetFieldValue(std::string_view aField) {
  int i = plFEGLIDependents.RecordIndex();
  if (i < 0) return std::string();
  for (const TEntry& e : FPersons) {
    const int count = static_cast<int>(e.FEGLI->OptionCDependents.size());
    if (i >= count) {
      i -= count;
      continue;
    }
    const TFEGLIOptionCDepenent& d = e.FEGLI->OptionCDependents[static_cast<std::size_t>(i)];
    const std::string f = UpperCase(std::string(aField));
    if (f == "CS_ID") return static_cast<int>(e.Person->ClientSpouse());
    if (f == "NAME") return d.Name;
    if (f == "DOB") return Variant::FromDate(d.DOB);
    if (f == "CONTINUE_22") return d.ContinueAfter22;
    return std::string();
  }
  return std::string();
}

}  // namespace kivu
