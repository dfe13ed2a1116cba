#include "gap/fegli/data/fegli_inputs.h"

#include <algorithm>
#include <cctype>

#include "db/access/db_dataset.h"
#include "engine/retire_calcs.h"
#include "pension/federal/fegli_codes.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "pension/pension_account.h"
#include "shared/money_routines.h"
#include "shared/rtl/datetime.h"

namespace kivu {

namespace {

int IntOf(TDBDataSet& aRow, const char* aField, int aDefault = 0) {
  const TDataSetField& f = aRow.FieldByName(aField);
  return f.IsNull() ? aDefault : static_cast<int>(f.AsInteger());
}

bool FlagOf(TDBDataSet& aRow, const char* aField) {
  const TDataSetField& f = aRow.FieldByName(aField);
  return !f.IsNull() && f.AsBoolean();
}

int Multiple(int aValue) { return aValue < 1 || aValue > 5 ? 1 : aValue; }

TFEGLIMultiplierReduction MethodOf(int aValue) {
  return aValue == 1 ? fmrPartial : aValue == 2 ? fmrAll : fmrNone;
}

void WriteInt(TDBDataSet& aRow, const char* aField, int aValue) {
  TDataSetField& f = aRow.FieldByName(aField);
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  if (aRow.State() == dsBrowse) aRow.Edit();
  f.SetAsInteger(aValue);
}

void WriteFlag(TDBDataSet& aRow, const char* aField, bool aValue) {
  TDataSetField& f = aRow.FieldByName(aField);
  if (!f.IsNull() && f.AsBoolean() == aValue) return;
  if (aRow.State() == dsBrowse) aRow.Edit();
  f.SetAsBoolean(aValue);
}

}  // namespace

TDateTime FEGLIDefaultDependentDOB() { return EncodeDate(1980, 1, 1); }

bool FEGLIEligible(TClientSpouse aCS, const TRetireCalcs* aRetireCalcs) {
  if (!aRetireCalcs) return false;
  if (aCS == csSpouse && !aRetireCalcs->HasSpouse()) return false;
  auto* person = dynamic_cast<TRetirePerson*>(&aRetireCalcs->Persons(aCS));
  if (!person || person->PensionActType() != pptDB) return false;
  TPensionAccount* pension = person->Pension();
  return pension && pension->Plan() && pension->Plan()->IsFederalPlan();
}

void AssignFEGLIPerson(TFEGLIClass& aModel, const TRetirePersonBase& aPerson, TClientSpouse aCS) {
  aModel.ClientSpouse = aCS;
  aModel.DOB = aPerson.DOB();
  aModel.RetireAgeInt = aPerson.RetireAgeInt();
  aModel.RetireMonth = aPerson.RetireMonth();
  aModel.Salary = aPerson.PayrollIncome();
  aModel.RaiseValue = aPerson.Raises();
  aModel.RaiseMethod = aPerson.RaiseMethod();
  aModel.RaiseStartDate = aPerson.RaiseStartDate();
  aModel.RaisesCheckNo = aPerson.RaiseCheckNo();
  aModel.PayPerYear = aPerson.PayPerYear();
}

void AssignFEGLIElections(TFEGLIClass& aModel, TDBDataSet& aRow, TDBDataSet& aDependents) {
  aModel.YearsAfterRetire = IntOf(aRow, "YEARS");
  aModel.BasicCoverage = FlagOf(aRow, "BASICCOVERAGE");
  aModel.PostalEmployee = FlagOf(aRow, "POSTALEE");
  const int basic = IntOf(aRow, "BASICREDUCTION");
  aModel.BasicAge65Reduction = basic == 1 ? br50Percent : basic == 2 ? br75Percent : brNone;
  aModel.OptionACoverage = FlagOf(aRow, "OPTIONA");
  aModel.OptionBCoverage = FlagOf(aRow, "OPTIONB");
  // A code without Option B leaves a multiple of 0; an elected Option B
  // then insures one times pay, not nothing.
  aModel.OptionBMultiplier = Multiple(IntOf(aRow, "OPTIONBMULTIPLIER"));
  aModel.OptionBAge65ReduceMethod = MethodOf(IntOf(aRow, "OPTIONBAGE65REDUCEMETHOD"));
  aModel.OptionBAge65MultiReduce = IntOf(aRow, "OPTIONBAGE65MULTIREDUCE");
  aModel.OptionCCoverage = FlagOf(aRow, "OPTIONC");
  aModel.OptionCSpouse = FlagOf(aRow, "OPTIONCSPOUSE");
  aModel.OptionCMultiplier = Multiple(IntOf(aRow, "OPTIONCMULTIPLIER"));
  aModel.OptionCAge65ReduceMethod = MethodOf(IntOf(aRow, "OPTIONCAGE65REDUCEMETHOD"));
  aModel.OptionCAge65MultiReduce = IntOf(aRow, "OPTIONCAGE65MULTIREDUCE");
  aModel.OptionCDependents.clear();
  if (!aDependents.Active()) return;
  const int at = aDependents.RecNo();
  for (int i = 0; i < aDependents.RecordCount(); ++i) {
    aDependents.MoveTo(i);
    std::string flag = aDependents.FieldByName("CONTINUE_22").AsString();
    const bool continues = !flag.empty() && std::toupper(static_cast<unsigned char>(flag[0])) == 'T';
    const TDataSetField& dob = aDependents.FieldByName("DOB");
    const TDateTime born = continues || dob.IsNull() ? FEGLIDefaultDependentDOB() : dob.AsDateTime();
    aModel.OptionCDependents.Add(aDependents.FieldByName("NAME").AsString(), born, continues);
  }
  if (at >= 0) aDependents.MoveTo(at);
}

void ApplyFEGLICode(TDBDataSet& aRow, const TFEGLICode& aCode) {
  WriteFlag(aRow, "BASICCOVERAGE", aCode.Basic);
  WriteFlag(aRow, "OPTIONA", aCode.OptionA);
  WriteFlag(aRow, "OPTIONB", aCode.OptionB);
  WriteInt(aRow, "OPTIONBMULTIPLIER", aCode.OptionBMulti);
  WriteFlag(aRow, "OPTIONC", aCode.OptionC);
  WriteInt(aRow, "OPTIONCMULTIPLIER", aCode.OptionCMulti);
}

int FEGLIReduceCount(TFEGLIMultiplierReduction aMethod, int aMultiplier, int aCount) {
  if (aMethod == fmrPartial) return std::min(aCount, aMultiplier);
  return aMultiplier;
}

Currency FEGLIMonthlyOf(Currency aAnnual) { return Currency(MoneyRound(aAnnual.ToDouble() / 12)); }

std::string FEGLIIllustrationFor(const TRetirePersonBase& aPerson, TClientSpouse aCS) {
  std::string name = aPerson.FirstName();
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
  if (blank) return aCS == csClient ? "Client" : "Spouse";
  return name;
}

std::string FEGLIMonthName(int aMonth) {
  static const char* const kNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  return aMonth >= 1 && aMonth <= 12 ? kNames[aMonth - 1] : std::string();
}

}  // namespace kivu
