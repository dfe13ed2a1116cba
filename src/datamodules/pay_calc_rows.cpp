// The columns of a stored paycheck, its scenario rows, the person fields of
// the current paycheck and the household return, read and written.
#include <cmath>
#include <cstdint>
#include <sstream>

#include "db/access/db_access.h"
#include "db/access/sql_text.h"
#include "db/access/transaction_runner.h"
#include "datamodules/init/income_info_init.h"
#include "datamodules/init/paycheck_info_init.h"
#include "datamodules/master_dm.h"
#include "datamodules/shared_field_changes.h"
#include "datamodules/pay_calc_data_text.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/paycheck.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {

// The scenario columns, after SCENARIO, in statement order.
constexpr const char* kScenarioFields =
    "INCOME,ADDINCOME,SEC125,TSA,FOUR57,FEDSTATUS,FEDALLOW,FEDADDTAX,STSTATUS,STADDTAX,AFTERTAXDEDUCT,TSAPERCENT,"
    "FOUR57PERCENT,ROTHTSADOLLAR,ROTHTSAPERCENT,ROTH457DOLLAR,ROTH457PERCENT,SEC125ITEMS,AFTERTAXITEMS,STATEALLOW,"
    "STATEADDALLOW,DATA,FEDADDDEDUCT";

// The paycheck columns the module writes: the new-row list without the two
// stamps, which the row's triggers keep.
std::string PaycheckSaveFields() {
  std::string out;
  for (const std::string& raw : sqltext::SplitFields(TPaycheckInfoInit::Fields())) {
    const std::string name = sqltext::UpperCase(sqltext::Trim(raw));
    if (name == "CREATED_DATETIME" || name == "UPDATED_DATETIME") continue;
    if (!out.empty()) out += ",";
    out += name;
  }
  return out;
}

Currency Money(TDBStatement& aRow, const char* aName) { return Currency(aRow.FieldByName(aName).AsDouble()); }
double Rate(TDBStatement& aRow, const char* aName) { return aRow.FieldByName(aName).AsDouble(); }
int Int(TDBStatement& aRow, const char* aName) {
  const std::int64_t value = aRow.FieldByName(aName).AsInteger();
  return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}
bool Flag(TDBStatement& aRow, const char* aName) { return aRow.FieldByName(aName).AsString() == "T"; }
std::string Text(TDBStatement& aRow, const char* aName) { return aRow.FieldByName(aName).AsString(); }
template <class T>
T Ordinal(TDBStatement& aRow, const char* aName, T aLast) {
  return ReadPaycheckEnum<T>(Int(aRow, aName), aLast);
}

void LoadItems(TPaycheckDeductItems& aItems, const std::string& aText) {
  CheckPaycheckDataText(aText);
  std::istringstream in(aText);
  aItems.LoadFromStream(in);
}
std::string ItemsText(const TPaycheckDeductItems& aItems) {
  std::ostringstream out;
  aItems.SaveToStream(out);
  return out.str();
}

TMemIniFile ParseData(const std::string& aText) {
  CheckPaycheckDataText(aText);
  TMemIniFile ini;
  ini.LoadFromText(aText);
  return ini;
}

TRetireActDepMethod DefaultContribMethod(const TPaycheck& aPaycheck) {
  return aPaycheck.TSAContribMethod() == ecmDollar ? radmDollar : radmPercentOfPay;
}

// Parameter setters of one statement.
struct TParams {
  TDBStatement& Q;
  void Money(const char* aName, Currency aValue) { Q.ParamByName(aName).SetAsDouble(aValue.ToDouble()); }
  void Rate(const char* aName, double aValue) { Q.ParamByName(aName).SetAsDouble(aValue); }
  void Int(const char* aName, int aValue) { Q.ParamByName(aName).SetAsInteger(aValue); }
  void Flag(const char* aName, bool aValue) { Q.ParamByName(aName).SetAsString(aValue ? "T" : "F"); }
  void Text(const char* aName, const std::string& aValue) { Q.ParamByName(aName).SetAsString(aValue); }
};

bool Shows457(const TEmployer* aEmployer) { return aEmployer && !aEmployer->HiddenFields().Hide457(); }
bool ShowsState(const TEmployer* aEmployer) { return aEmployer && !aEmployer->HiddenFields().HideStateTaxes(); }
bool ShowsLocal(const TEmployer* aEmployer) { return aEmployer && !aEmployer->HiddenFields().HideLocalTaxes(); }

}  // namespace

void TdmPayCalc::LoadPaycheck(TClientSpouse aCS) {
  EnsurePaycheckRow(aCS);
  FDataInputNotes[aCS].clear();
  const std::int64_t personID = PersonID(aCS);
  TPaycheck& current = Paycheck(aCS, pitCurrent);
  RunInTransaction(DB(), true, [&](TDBTransaction* aTx) {
    auto row = DB().CreateCursor(aTx, "select " + TPaycheckInfoInit::Fields() +
                                          ",PAYCHECK_ID from PAYCHECKINFO where PERSON_ID=:Person_Id");
    row->ParamByName("Person_Id").SetAsInteger(personID);
    row->Open();
    if (row->Eof()) return;
    LoadPaycheckFromRow(aCS, *row, current);
    TPaycheckYTDValues& ytd = FFederal->GetYTDValues(aCS);
    ytd.SetCheckNo(Int(*row, "YTD_CHECKNO"));
    ytd.SetManual(Flag(*row, "YTD_MANUAL"));
    ytd.SetIncome(Money(*row, "YTD_INCOME"));
    ytd.SetAddIncome(Money(*row, "YTD_ADDINCOME"));
    ytd.SetSec125(Money(*row, "YTD_SEC125"));
    ytd.SetTSA(Money(*row, "YTD_TSA"));
    ytd.SetPension(Money(*row, "YTD_PRETAXRETIRE"));
    ytd.SetFour57(Money(*row, "YTD_457"));
    ytd.SetFederalTaxes(Money(*row, "YTD_FEDTAXES"));
    ytd.SetStateTaxes(Money(*row, "YTD_STTAXES"));
    ResetCalcedPaychecks(aCS);
    LoadQuickMaxOptions(ParseData(Text(*row, "DATA")), Paycheck(aCS, pitMaximum));
    row->Close();

    auto scenarios = DB().CreateCursor(
        aTx, std::string("select SCENARIO,") + kScenarioFields + " from ALTPAYCHECKINFO where PAYCHECK_ID=:Paycheck_Id");
    scenarios->ParamByName("Paycheck_Id").SetAsInteger(current.PaycheckID());
    for (scenarios->Open(); !scenarios->Eof(); scenarios->Next()) {
      const int scenario = Int(*scenarios, "SCENARIO");
      if (scenario < 1 || scenario > 4) continue;
      LoadScenarioRow(*scenarios, Paycheck(aCS, static_cast<TPaycheckIllustrationType>(scenario + 1)));
    }
  }, false);
  FDataModified[aCS].fill(false);
}

void TdmPayCalc::LoadPrimaryPaycheck(TClientSpouse aCS, TPaycheck& aPaycheck) {
  const std::int64_t personID = PersonID(aCS);
  RunInTransaction(DB(), true, [&](TDBTransaction* aTx) {
    auto row = DB().CreateCursor(aTx, "select " + TPaycheckInfoInit::Fields() +
                                          ",PAYCHECK_ID from PAYCHECKINFO where PERSON_ID=:Person_Id");
    row->ParamByName("Person_Id").SetAsInteger(personID);
    row->Open();
    if (!row->Eof()) LoadPaycheckFromRow(aCS, *row, aPaycheck);
  }, false);
}

void TdmPayCalc::LoadPaycheckFromRow(TClientSpouse aCS, TDBStatement& aRow, TPaycheck& aPaycheck) {
  TDBDataSet& person = GetMasterDM().GetCSDataset(aCS);
  const bool hasPerson = person.Active() && !person.IsEmpty();
  if (hasPerson) {
    aPaycheck.SetIncome(Currency(person.FieldByName("PAYCHECKVALUE").AsFloat()));
    aPaycheck.SetDOB(std::floor(person.FieldByName("DOB").AsDateTime()));
    const TDataSetField& doe = person.FieldByName("DOE");
    aPaycheck.SetDOE(doe.IsNull() ? 0 : std::floor(doe.AsDateTime()));
    aPaycheck.SetProfitSharingClassTSA(person.FieldByName("PROFITSHARINGCLASSTSA").AsString());
    aPaycheck.SetProfitSharingClass457(person.FieldByName("PROFITSHARINGCLASS457").AsString());
  }
  const std::string dataText = Text(aRow, "DATA");
  const TMemIniFile ini = ParseData(dataText);
  // The stored prompt answers first: the employer and state setters below
  // load the state year's prompts, and the paycheck takes the answers then.
  LoadStateCustomPrompts(aCS, dataText);
  aPaycheck.SetPaycheckID(Int(aRow, "PAYCHECK_ID"));
  TEmployer* employer = GetEmployer(Int(aRow, "EMPLOYER_ID"));
  aPaycheck.SetEmployer(employer);
  aPaycheck.SetAddIncome(Money(aRow, "ADDINCOME"));

  aPaycheck.SetSummerPayMethod(Ordinal(aRow, "SP_METHOD_ID", spmCustomValues));
  TSummerPay& summer = aPaycheck.SummerPay();
  summer.SetAfterCheckNo(Int(aRow, "SP_AFTERCHECK"));
  summer.SetNumberOfChecks(Int(aRow, "SP_NUMCHECKS"));
  summer.SetMethod(Ordinal(aRow, "SP_METHOD", spsmDollar));
  summer.SetSubtractValue(Rate(aRow, "SP_VALUE"));
  summer.SetAddIncomeSubToSummerPay(Flag(aRow, "SP_ADDINCOMESUBJECT"));
  summer.SetCalcAfterFICAMedicare(Flag(aRow, "SP_AFTERFICA"));
  summer.SetCalcAfterFedStateTaxes(Flag(aRow, "SP_AFTERTAXES"));
  summer.SetCalcAfterLocalTaxes(Flag(aRow, "SP_AFTERLOCALTAXES"));
  summer.SetCalcAfter125(Flag(aRow, "SP_AFTER125"));
  summer.SetCalcAfterTSA(Flag(aRow, "SP_AFTERTSA"));
  summer.SetCalcAfter457(Flag(aRow, "SP_AFTER457"));
  summer.SetCalcAfterPension(Flag(aRow, "SP_AFTERPRETAXRET"));
  summer.SetCalcAfterAfterTax(Flag(aRow, "SP_AFTERAFTERTAX"));
  summer.SetWithhold125(Flag(aRow, "SP_WITHHOLD125"));
  summer.SetWithholdTSA(Flag(aRow, "SP_WITHHOLDTSA"));
  summer.SetWithholdPension(Flag(aRow, "SP_WITHHOLDPRETAXRET"));
  summer.SetWithhold457(Flag(aRow, "SP_WITHHOLD457"));

  aPaycheck.SetFedUsePre2020W4(aRow.FieldByName("FEDUSESPRE2020W4").AsBoolean());
  aPaycheck.SetFedMultipleJobs(aRow.FieldByName("FEDMULTIPLEJOBS").AsBoolean());
  aPaycheck.SetFedStatus(Text(aRow, "FEDSTATUS"));
  aPaycheck.SetFedAllow(Int(aRow, "FEDALLOW"));
  aPaycheck.SetFedAddDeduct(Money(aRow, "FEDADDDEDUCT"));
  aPaycheck.SetFedAddTx(Money(aRow, "FEDADDTAX"));
  LoadW4StepAmounts(ini, aPaycheck);
  LoadPriorYearWages(ini, aPaycheck);

  aPaycheck.SetStateMethod(Ordinal(aRow, "STATEMETHOD_ID", smUseCustomState));
  aPaycheck.SetStateTaxTableID(ValidStateTaxTableID(Int(aRow, "ALT_STATE_ID"), aCS));
  aPaycheck.SetStateStatus(Text(aRow, "STSTATUS"));
  aPaycheck.SetStateAllow(Int(aRow, "STATEALLOW"));
  aPaycheck.SetStateAddAllow(Int(aRow, "STATEADDALLOW"));
  aPaycheck.SetStateAddTx(Money(aRow, "STADDTAX"));
  if (ShowsLocal(employer)) aPaycheck.LocalTaxes().LoadFromINIFile(ini, employer->LocalTaxes());
  aPaycheck.SetSec125(Money(aRow, "SEC125"));

  aPaycheck.SetTSAContribConfig(Ordinal(aRow, "TSACONTRIBCONFIG", pccDollar));
  if (aPaycheck.TSAContribMethod() == ecmPercent) aPaycheck.SetTSAPercent(Rate(aRow, "TSAPERCENT"));
  else aPaycheck.SetTSADollar(Money(aRow, "TSA"));
  aPaycheck.SetFour57ContribConfig(Ordinal(aRow, "FOUR57CONTRIBCONFIG", pccDollar));
  aPaycheck.SetFour57Dollar(Money(aRow, "FOUR57"));
  aPaycheck.SetFour57Percent(Rate(aRow, "FOUR57PERCENT"));
  aPaycheck.SetPensionDollar(Money(aRow, "PENSIONPLANDOLLAR"));
  aPaycheck.SetPensionPercent(Rate(aRow, "PENSIONPLANPERCENT"));
  aPaycheck.SetAfterTaxValue(Money(aRow, "AFTERTAXDEDUCT"));
  LoadItems(aPaycheck.Sec125Items(), Text(aRow, "SEC125ITEMS"));
  LoadItems(aPaycheck.AfterTaxItems(), Text(aRow, "AFTERTAXITEMS"));

  aPaycheck.SetOverrideERPayPerYear(Flag(aRow, "OVERRIDEPAYPERYEAR"));
  if (aPaycheck.OverrideERPayPerYear()) {
    if (hasPerson) aPaycheck.SetPayPerYear(static_cast<int>(person.FieldByName("PAYPERYEAR").AsInteger()));
  } else if (employer) {
    aPaycheck.SetPayPerYear(employer->PayPerYear());
  }
  aPaycheck.SetFICARateMethod(frmUseERValues);
  aPaycheck.SetFICARate(Rate(aRow, "ALT_FICARATE"));
  aPaycheck.SetMedicareRate(Rate(aRow, "ALT_MEDICARERATE"));

  aPaycheck.SetRothTSAContribConfig(Ordinal(aRow, "TSAROTHCONTRIBCONFIG", pccDollar));
  aPaycheck.SetRothTSADollar(Money(aRow, "ROTHTSADOLLAR"));
  aPaycheck.SetRothTSAPercent(Rate(aRow, "ROTHTSAPERCENT"));
  aPaycheck.SetRoth457ContribConfig(Ordinal(aRow, "FOUR57ROTHCONTRIBCONFIG", pccDollar));
  aPaycheck.SetRoth457Dollar(Money(aRow, "ROTH457DOLLAR"));
  aPaycheck.SetRoth457Percent(Rate(aRow, "ROTH457PERCENT"));
}

void TdmPayCalc::LoadScenarioRow(TDBStatement& aRow, TPaycheck& aPaycheck) {
  const TEmployer* employer = aPaycheck.Employer();
  aPaycheck.SetIncome(Money(aRow, "INCOME"));
  aPaycheck.SetAddIncome(Money(aRow, "ADDINCOME"));
  aPaycheck.SetSec125(Money(aRow, "SEC125"));
  LoadItems(aPaycheck.Sec125Items(), Text(aRow, "SEC125ITEMS"));
  if (aPaycheck.TSAContribMethod() == ecmPercent) aPaycheck.SetTSAPercent(Rate(aRow, "TSAPERCENT"));
  else aPaycheck.SetTSADollar(Money(aRow, "TSA"));
  if (Shows457(employer)) {
    aPaycheck.SetFour57Dollar(Money(aRow, "FOUR57"));
    aPaycheck.SetFour57Percent(Rate(aRow, "FOUR57PERCENT"));
  }
  aPaycheck.SetFedStatus(Text(aRow, "FEDSTATUS"));
  aPaycheck.SetFedAllow(Int(aRow, "FEDALLOW"));
  aPaycheck.SetFedAddDeduct(Money(aRow, "FEDADDDEDUCT"));
  aPaycheck.SetFedAddTx(Money(aRow, "FEDADDTAX"));
  if (ShowsState(employer)) {
    aPaycheck.SetStateStatus(Text(aRow, "STSTATUS"));
    aPaycheck.SetStateAllow(Int(aRow, "STATEALLOW"));
    aPaycheck.SetStateAddAllow(Int(aRow, "STATEADDALLOW"));
    aPaycheck.SetStateAddTx(Money(aRow, "STADDTAX"));
  }
  if (employer && employer->ShowTSARoth()) {
    aPaycheck.SetRothTSADollar(Money(aRow, "ROTHTSADOLLAR"));
    aPaycheck.SetRothTSAPercent(Rate(aRow, "ROTHTSAPERCENT"));
  }
  if (employer && employer->Show457Roth()) {
    aPaycheck.SetRoth457Dollar(Money(aRow, "ROTH457DOLLAR"));
    aPaycheck.SetRoth457Percent(Rate(aRow, "ROTH457PERCENT"));
  }
  aPaycheck.SetAfterTaxValue(Money(aRow, "AFTERTAXDEDUCT"));
  LoadItems(aPaycheck.AfterTaxItems(), Text(aRow, "AFTERTAXITEMS"));
  const TMemIniFile ini = ParseData(Text(aRow, "DATA"));
  LoadQuickMaxOptions(ini, aPaycheck);
  LoadW4StepAmounts(ini, aPaycheck);
  aPaycheck.ContribChanges().LoadFromIniFile(ini, DefaultContribMethod(aPaycheck));
}

// ---- save ----

void TdmPayCalc::SavePersonFields(TClientSpouse aCS) {
  TDBDataSet& person = GetMasterDM().GetCSDataset(aCS);
  if (!person.Active() || person.IsEmpty()) return;
  const TPaycheck& current = Paycheck(aCS, pitCurrent);
  auto edit = [&person]() {
    if (person.State() == dsBrowse) person.Edit();
  };
  auto setFloat = [&](const char* aName, double aValue) {
    TDataSetField& f = person.FieldByName(aName);
    if (std::fabs((f.IsNull() ? 0.0 : f.AsFloat()) - aValue) <= 0.0001) return;  // null read as 0
    edit();
    f.SetAsFloat(aValue);
  };
  auto setDate = [&](const char* aName, TDateTime aValue) {
    TDataSetField& f = person.FieldByName(aName);
    const bool wantNull = aValue <= 0;
    if (wantNull ? f.IsNull() : (!f.IsNull() && std::floor(f.AsDateTime()) == std::floor(aValue))) return;
    edit();
    if (wantNull) f.Clear();
    else f.SetAsDateTime(aValue);
  };
  auto setText = [&](const char* aName, const std::string& aValue) {
    TDataSetField& f = person.FieldByName(aName);
    if ((f.IsNull() ? std::string() : f.AsString()) == aValue) return;  // null read as empty
    edit();
    f.SetAsString(aValue);
  };
  {
    // The gap analysis shows the same income: it is told where it changed.
    // (Noted first: the gap window hears of the write as it happens.)
    TDataSetField& income = person.FieldByName("PAYCHECKVALUE");
    const double before = income.IsNull() ? 0.0 : income.AsFloat();
    if (std::fabs(before - current.Income().ToDouble()) > 0.0001)
      NoteSharedFieldChange(GetMasterDM().ClientID(), aCS, "PAYCHECKVALUE", "Paycheck Calculator");
    setFloat("PAYCHECKVALUE", current.Income().ToDouble());
  }
  if (current.DOB() > 0) setDate("DOB", current.DOB());
  setDate("DOE", current.DOE());
  setText("PROFITSHARINGCLASSTSA", current.ProfitSharingClassTSA());
  setText("PROFITSHARINGCLASS457", current.ProfitSharingClass457());
  if (current.OverrideERPayPerYear()) {
    TDataSetField& f = person.FieldByName("PAYPERYEAR");
    if (f.IsNull() || f.AsInteger() != current.PayPerYear()) {
      edit();
      f.SetAsInteger(current.PayPerYear());
    }
  }
}

void TdmPayCalc::SetPaycheckParams(TClientSpouse aCS, TDBStatement& aStatement) {
  TPaycheck& p = Paycheck(aCS, pitCurrent);
  const TEmployer* employer = p.Employer();
  TParams s{aStatement};
  if (employer) s.Int("EMPLOYER_ID", employer->EmployerID());
  else aStatement.ParamByName("EMPLOYER_ID").Clear();
  s.Money("INCOME", p.Income());
  s.Money("ADDINCOME", p.AddIncome());
  s.Text("FEDSTATUS", p.FedStatus());
  s.Int("FEDALLOW", p.FedAllow());
  s.Money("FEDADDTAX", p.FedAddTx());
  s.Text("STSTATUS", p.StateStatus());
  s.Money("STADDTAX", p.StateAddTx());
  s.Money("SEC125", p.Sec125());
  s.Money("TSA", p.TSADollar());
  s.Money("PENSIONPLANDOLLAR", p.PensionDollar());
  s.Rate("PENSIONPLANPERCENT", p.PensionPercent());
  s.Money("FOUR57", p.Four57Dollar());
  s.Money("AFTERTAXDEDUCT", p.AfterTaxValue());
  s.Int("SP_METHOD_ID", p.SummerPayMethod());
  const TSummerPay& summer = p.SummerPay();
  s.Int("SP_NUMCHECKS", summer.NumberOfChecks());
  s.Int("SP_AFTERCHECK", summer.AfterCheckNo());
  s.Int("SP_METHOD", summer.Method());
  s.Rate("SP_VALUE", summer.SubtractValue());
  s.Flag("SP_ADDINCOMESUBJECT", summer.AddIncomeSubToSummerPay());
  s.Flag("SP_AFTERFICA", summer.CalcAfterFICAMedicare());
  s.Flag("SP_AFTERTAXES", summer.CalcAfterFedStateTaxes());
  s.Flag("SP_AFTERLOCALTAXES", summer.CalcAfterLocalTaxes());
  s.Flag("SP_AFTER125", summer.CalcAfter125());
  s.Flag("SP_AFTERTSA", summer.CalcAfterTSA());
  s.Flag("SP_AFTER457", summer.CalcAfter457());
  s.Flag("SP_AFTERPRETAXRET", summer.CalcAfterPension());
  s.Flag("SP_AFTERAFTERTAX", summer.CalcAfterAfterTax());
  s.Flag("SP_WITHHOLD125", summer.Withhold125());
  s.Flag("SP_WITHHOLDTSA", summer.WithholdTSA());
  s.Flag("SP_WITHHOLDPRETAXRET", summer.WithholdPension());
  s.Flag("SP_WITHHOLD457", summer.Withhold457());
  s.Int("FICAMETHOD_ID", p.FICARateMethod());
  s.Rate("ALT_FICARATE", p.FICARate());
  s.Rate("ALT_MEDICARERATE", p.MedicareRate());
  s.Int("STATEMETHOD_ID", p.StateMethod());
  s.Int("ALT_STATE_ID", p.StateTaxTableID());
  const TPaycheckYTDValues& ytd = FFederal->GetYTDValues(aCS);
  s.Int("YTD_CHECKNO", ytd.CheckNo());
  s.Flag("YTD_MANUAL", ytd.Manual());
  s.Money("YTD_INCOME", ytd.Income());
  s.Money("YTD_ADDINCOME", ytd.AddIncome());
  s.Money("YTD_SEC125", ytd.Sec125());
  s.Money("YTD_TSA", ytd.TSA());
  s.Money("YTD_PRETAXRETIRE", ytd.Pension());
  s.Money("YTD_457", ytd.Four57());
  s.Money("YTD_FEDTAXES", ytd.FederalTaxes());
  s.Money("YTD_STTAXES", ytd.StateTaxes());
  s.Rate("TSAPERCENT", p.TSAPercent());
  s.Rate("FOUR57PERCENT", p.Four57Percent());
  s.Money("ROTHTSADOLLAR", p.RothTSADollar());
  s.Rate("ROTHTSAPERCENT", p.RothTSAPercent());
  s.Money("ROTH457DOLLAR", p.Roth457Dollar());
  s.Rate("ROTH457PERCENT", p.Roth457Percent());
  s.Text("SEC125ITEMS", ItemsText(p.Sec125Items()));
  s.Text("AFTERTAXITEMS", ItemsText(p.AfterTaxItems()));
  s.Int("TSACONTRIBCONFIG", p.TSAContribConfig());
  s.Int("FOUR57CONTRIBCONFIG", p.Four57ContribConfig());
  s.Int("TSAROTHCONTRIBCONFIG", p.RothTSAContribConfig());
  s.Int("FOUR57ROTHCONTRIBCONFIG", p.Roth457ContribConfig());
  TMemIniFile ini;
  if (ShowsLocal(employer)) p.LocalTaxes().SaveToINIFile(ini, employer->LocalTaxes());
  SaveQuickMaxOptions(ini, Paycheck(aCS, pitMaximum));
  SaveW4StepAmounts(ini, p);
  SavePriorYearWages(ini, p);
  s.Text("DATA", MergeStateCustomPrompts(ini, FStateCustomPromptData[aCS]));
  s.Int("STATEALLOW", p.StateAllow());
  s.Int("STATEADDALLOW", p.StateAddAllow());
  s.Flag("OVERRIDEPAYPERYEAR", p.OverrideERPayPerYear());
  aStatement.ParamByName("FEDUSESPRE2020W4").SetAsBoolean(p.FedUsePre2020W4());
  aStatement.ParamByName("FEDMULTIPLEJOBS").SetAsBoolean(p.FedMultipleJobs());
  s.Money("FEDADDDEDUCT", p.FedAddDeduct());
}

void TdmPayCalc::SetScenarioParams(TPaycheck& aPaycheck, TDBStatement& aStatement) {
  TPaycheck& p = aPaycheck;
  TParams s{aStatement};
  s.Money("INCOME", p.Income());
  s.Money("ADDINCOME", p.AddIncome());
  s.Money("SEC125", p.Sec125());
  s.Money("TSA", p.TSADollar());
  s.Money("FOUR57", p.Four57Dollar());
  s.Text("FEDSTATUS", p.FedStatus());
  s.Int("FEDALLOW", p.FedAllow());
  s.Money("FEDADDTAX", p.FedAddTx());
  s.Text("STSTATUS", p.StateStatus());
  s.Money("STADDTAX", p.StateAddTx());
  s.Money("AFTERTAXDEDUCT", p.AfterTaxValue());
  s.Rate("TSAPERCENT", p.TSAPercent());
  s.Rate("FOUR57PERCENT", p.Four57Percent());
  s.Money("ROTHTSADOLLAR", p.RothTSADollar());
  s.Rate("ROTHTSAPERCENT", p.RothTSAPercent());
  s.Money("ROTH457DOLLAR", p.Roth457Dollar());
  s.Rate("ROTH457PERCENT", p.Roth457Percent());
  s.Text("SEC125ITEMS", ItemsText(p.Sec125Items()));
  s.Text("AFTERTAXITEMS", ItemsText(p.AfterTaxItems()));
  s.Int("STATEALLOW", p.StateAllow());
  s.Int("STATEADDALLOW", p.StateAddAllow());
  TMemIniFile ini;
  SaveQuickMaxOptions(ini, p);
  SaveW4StepAmounts(ini, p);
  p.ContribChanges().SaveToINIFile(ini, DefaultContribMethod(p));
  s.Text("DATA", ini.SaveToText());
  s.Money("FEDADDDEDUCT", p.FedAddDeduct());
}

void TdmPayCalc::SavePaycheck(TClientSpouse aCS) {
  EnsurePaycheckRow(aCS);
  SavePersonFields(aCS);
  const std::int64_t personID = PersonID(aCS);
  int paycheckID = Paycheck(aCS, pitCurrent).PaycheckID();
  RunInTransaction(DB(), false, [&](TDBTransaction* aTx) {
    auto find = DB().CreateCursor(aTx, "select PAYCHECK_ID from PAYCHECKINFO where PAYCHECK_ID=:Paycheck_Id");
    find->ParamByName("Paycheck_Id").SetAsInteger(paycheckID);
    find->Open();
    const bool exists = paycheckID > 0 && !find->Eof();
    find->Close();
    const std::string fields = PaycheckSaveFields();
    std::unique_ptr<TDBDSQL> q;
    if (!exists) {
      paycheckID = static_cast<int>(DB().GeneratorValue("GEN_PAYCHECK_ID", 1));
      q = DB().CreateDSQL(aTx, TDBAccess::BuildInsert("PAYCHECKINFO", fields + ",PERSON_ID,PAYCHECK_ID"));
    } else {
      q = DB().CreateDSQL(aTx, TDBAccess::BuildUpdate("PAYCHECKINFO", fields + ",PERSON_ID",
                                                      "PAYCHECK_ID=:Paycheck_Id"));
    }
    TPaycheckInfoInit::Initialize(*q);
    SetPaycheckParams(aCS, *q);
    q->ParamByName("PERSON_ID").SetAsInteger(personID);
    q->ParamByName("PAYCHECK_ID").SetAsInteger(paycheckID);
    q->ExecSQL();
    if (FSaveProbe) FSaveProbe(aCS);

    for (int scenario = 1; scenario <= 4; ++scenario) {
      TPaycheck& paycheck = Paycheck(aCS, static_cast<TPaycheckIllustrationType>(scenario + 1));
      auto look = DB().CreateCursor(
          aTx, "select ALTPAYCHECK_ID from ALTPAYCHECKINFO where PAYCHECK_ID=:Paycheck_Id and SCENARIO=:Scenario");
      look->ParamByName("Paycheck_Id").SetAsInteger(paycheckID);
      look->ParamByName("Scenario").SetAsInteger(scenario);
      look->Open();
      std::int64_t altID = look->Eof() ? 0 : look->Fields(0).AsInteger();
      look->Close();
      std::unique_ptr<TDBDSQL> alt;
      const std::string altFields = std::string(kScenarioFields) + ",PAYCHECK_ID,SCENARIO";
      if (altID == 0) {
        altID = DB().GeneratorValue("GEN_ALTPAYCHECK_ID", 1);
        alt = DB().CreateDSQL(aTx, TDBAccess::BuildInsert("ALTPAYCHECKINFO", altFields + ",ALTPAYCHECK_ID"));
      } else {
        alt = DB().CreateDSQL(aTx, TDBAccess::BuildUpdate("ALTPAYCHECKINFO", altFields,
                                                          "ALTPAYCHECK_ID=:AltPaycheck_Id"));
      }
      SetScenarioParams(paycheck, *alt);
      alt->ParamByName("PAYCHECK_ID").SetAsInteger(paycheckID);
      alt->ParamByName("SCENARIO").SetAsInteger(scenario);
      alt->ParamByName("ALTPAYCHECK_ID").SetAsInteger(altID);
      alt->ExecSQL();
    }
  });
  // Only once the rows are committed do the paychecks carry the row's ID.
  for (int it = 0; it < kPaycheckIllustrationCount; ++it)
    Paycheck(aCS, static_cast<TPaycheckIllustrationType>(it)).SetPaycheckID(paycheckID);
}

// ---- the household return ----

namespace {

// The return's columns with the property each holds; FEDERALEXEMPTIONS is
// written as 1 and SCHA_STATETAX left alone.
struct TFederalMoney {
  const char* Column;
  Currency (*Get)(TFed1040Calcs&);
  void (*Set)(TFed1040Calcs&, Currency);
};

#define KIVU_FED(Column, Path, Name)                                                  \
  TFederalMoney {                                                                     \
    Column, [](TFed1040Calcs& f) { return f.Path Name(); },                           \
        [](TFed1040Calcs& f, Currency v) { f.Path Set##Name(v); }                     \
  }

const std::vector<TFederalMoney>& FederalMoneyColumns() {
  static const std::vector<TFederalMoney> columns{
      KIVU_FED("TAXCREDIT", , TaxCreditLimited),
      KIVU_FED("TAXCREDIT_UNLIMITED", , TaxCreditUnLimited),
      KIVU_FED("QUARTERLYPAYMENTS", , QuarterlyPayments),
      KIVU_FED("SCHA_MEDICAL", ScheduleA()., MedicalDental),
      KIVU_FED("SCHA_REALESTATETAXES", ScheduleA()., RealEstateTaxes),
      KIVU_FED("SCHA_OTHERTAXES", ScheduleA()., OtherTaxes),
      KIVU_FED("SCHA_MORTGAGE", ScheduleA()., Mortgage),
      KIVU_FED("SCHA_OTHERMORTGAGE", ScheduleA()., OtherMortgage),
      KIVU_FED("SCHA_POINTS", ScheduleA()., Points),
      KIVU_FED("SCHA_INTEREST", ScheduleA()., Interest),
      KIVU_FED("SCHA_OTHERINTEREST", ScheduleA()., OtherInterest),
      KIVU_FED("SCHA_CHARITY", ScheduleA()., Charity),
      KIVU_FED("SCHA_THEFT", ScheduleA()., Theft),
      KIVU_FED("SCHA_JOB", ScheduleA()., JobExpenses),
      KIVU_FED("SCHA_MISC", ScheduleA()., OtherDeductions),
      KIVU_FED("ADJ_IRA", AdjIncome()., IRA),
      KIVU_FED("ADJ_STUDENTLOAN", AdjIncome()., StudentLoan),
      KIVU_FED("ADJ_MSA", AdjIncome()., MSA),
      KIVU_FED("ADJ_MOVINGEXPENSE", AdjIncome()., MovingExpense),
      KIVU_FED("ADJ_SELFEMPLOYMENTTAX", AdjIncome()., SelfEmployTax),
      KIVU_FED("ADJ_SELFEMPLOYMENTINS", AdjIncome()., SelfEmployIns),
      KIVU_FED("ADJ_QUALIFIEDPLANS", AdjIncome()., QualfiedPlans),
      KIVU_FED("ADJ_EARLYWITHDRAWL", AdjIncome()., EarlyWIthdrawlPenalty),
      KIVU_FED("ADJ_ALIMONY", AdjIncome()., Alimony),
      KIVU_FED("ADJ_TEACHERJOBEXP", AdjIncome()., TeacherJobExpenses),
      KIVU_FED("ADDINC_INTEREST", AddIncome()., Interest),
      KIVU_FED("ADDINC_DIVIDEND", AddIncome()., Dividend),
      KIVU_FED("ADDINC_REFUNDS", AddIncome()., Refunds),
      KIVU_FED("ADDINC_ALIMONY", AddIncome()., Alimony),
      KIVU_FED("ADDINC_BUSINESS", AddIncome()., Business),
      KIVU_FED("ADDINC_CAPITALGAINS", AddIncome()., CapitalGains),
      KIVU_FED("ADDINC_UNREPORTED", AddIncome()., Unreported),
      KIVU_FED("ADDINC_IRADIST", AddIncome()., IRADist),
      KIVU_FED("ADDINC_PENSIONDIST", AddIncome()., PensionDist),
      KIVU_FED("ADDINC_RENTS", AddIncome()., Rents),
      KIVU_FED("ADDINC_OTHER", AddIncome()., Other),
      KIVU_FED("ADDINC_QUALIFIEDDIV", AddIncome()., QualifiedDividends),
      KIVU_FED("ADDINC_SHORTTERMGAINS", AddIncome()., ShortTermGains),
      KIVU_FED("SPOUSEANNUALINCOME", SpouseAnnual()., Income),
      KIVU_FED("SPOUSEANNUALFEDTAXES", SpouseAnnual()., FederalTaxes),
      KIVU_FED("SPOUSEANNUALSTATETAXES", SpouseAnnual()., StateTaxes),
      KIVU_FED("CLIENTANNUALINCOME", ClientAnnual()., Income),
      KIVU_FED("CLIENTANNUALFEDTAXES", ClientAnnual()., FederalTaxes),
      KIVU_FED("CLIENTANNUALSTATETAXES", ClientAnnual()., StateTaxes),
  };
  return columns;
}

#undef KIVU_FED

std::string FederalSaveFields() {
  std::string out;
  for (const std::string& raw : sqltext::SplitFields(TPaycheckFederalInfoInit::Fields())) {
    const std::string name = sqltext::UpperCase(sqltext::Trim(raw));
    if (name == "SCHA_STATETAX") continue;
    if (!out.empty()) out += ",";
    out += name;
  }
  return out;
}

}  // namespace

void TdmPayCalc::InsertDefaultFederalRow() {
  const std::int64_t clientID = GetMasterDM().ClientID();
  RunInTransaction(DB(), false, [&](TDBTransaction* aTx) {
    auto q = DB().CreateDSQL(aTx, TDBAccess::BuildInsert("PAYCHECKFEDERALINFO", TPaycheckFederalInfoInit::Fields() +
                                                                                    ",PAYCHECKFEDERAL_ID,CLIENT_ID"));
    TPaycheckFederalInfoInit::Initialize(*q);
    q->ParamByName("PAYCHECKFEDERAL_ID").SetAsInteger(DB().GeneratorValue("GEN_PAYCHECKFEDERAL_ID", 1));
    q->ParamByName("CLIENT_ID").SetAsInteger(clientID);
    q->ExecSQL();
  });
}

void TdmPayCalc::EnsureFederalRow() {
  const std::int64_t clientID = GetMasterDM().ClientID();
  bool exists = false;
  RunInTransaction(DB(), true, [&](TDBTransaction* aTx) {
    auto c = DB().CreateCursor(aTx, "select PAYCHECKFEDERAL_ID from PAYCHECKFEDERALINFO where CLIENT_ID=:Client_Id");
    c->ParamByName("Client_Id").SetAsInteger(clientID);
    c->Open();
    exists = !c->Eof();
  }, false);
  if (!exists) InsertDefaultFederalRow();
}

void TdmPayCalc::LoadFederal() {
  EnsureFederalRow();
  const std::int64_t clientID = GetMasterDM().ClientID();
  RunInTransaction(DB(), true, [&](TDBTransaction* aTx) {
    auto row = DB().CreateCursor(aTx, "select " + TPaycheckFederalInfoInit::Fields() +
                                          " from PAYCHECKFEDERALINFO where CLIENT_ID=:Client_Id");
    row->ParamByName("Client_Id").SetAsInteger(clientID);
    row->Open();
    if (row->Eof()) return;
    TFed1040Calcs& f = *FFederal;
    for (const TFederalMoney& c : FederalMoneyColumns()) c.Set(f, Money(*row, c.Column));
    f.SetFedStatusAbbr(Text(*row, "FEDSTATUSABBR"));
    f.SpouseAnnual().SetInclude(Flag(*row, "INCLUDESPOUSEANNUAL"));
    f.ClientAnnual().SetInclude(Flag(*row, "INCLUDECLIENTANNUAL"));
    f.SetUseYTD(Flag(*row, "USEYTDVALUES"));
    f.SetClientBlind(Flag(*row, "CLIENTBLIND"));
    f.SetSpouseBlind(Flag(*row, "SPOUSEBLIND"));
  }, false);
}

void TdmPayCalc::SaveFederal() {
  const std::int64_t clientID = GetMasterDM().ClientID();
  RunInTransaction(DB(), false, [&](TDBTransaction* aTx) {
    auto c = DB().CreateCursor(aTx, "select PAYCHECKFEDERAL_ID from PAYCHECKFEDERALINFO where CLIENT_ID=:Client_Id");
    c->ParamByName("Client_Id").SetAsInteger(clientID);
    c->Open();
    std::int64_t id = c->Eof() ? 0 : c->Fields(0).AsInteger();
    c->Close();
    std::unique_ptr<TDBDSQL> q;
    if (id == 0) {
      id = DB().GeneratorValue("GEN_PAYCHECKFEDERAL_ID", 1);
      q = DB().CreateDSQL(aTx, TDBAccess::BuildInsert("PAYCHECKFEDERALINFO",
                                                      FederalSaveFields() + ",PAYCHECKFEDERAL_ID,CLIENT_ID"));
    } else {
      q = DB().CreateDSQL(aTx, TDBAccess::BuildUpdate("PAYCHECKFEDERALINFO", FederalSaveFields() + ",CLIENT_ID",
                                                      "PAYCHECKFEDERAL_ID=:PaycheckFederal_Id"));
    }
    TFed1040Calcs& f = *FFederal;
    TParams s{*q};
    s.Int("FEDERALEXEMPTIONS", 1);
    for (const TFederalMoney& col : FederalMoneyColumns()) s.Money(col.Column, col.Get(f));
    s.Text("FEDSTATUSABBR", f.FedStatusAbbr());
    s.Flag("INCLUDESPOUSEANNUAL", f.SpouseAnnual().Include());
    s.Flag("INCLUDECLIENTANNUAL", f.ClientAnnual().Include());
    s.Flag("USEYTDVALUES", f.UseYTD());
    s.Flag("CLIENTBLIND", f.ClientBlind());
    s.Flag("SPOUSEBLIND", f.SpouseBlind());
    q->ParamByName("PAYCHECKFEDERAL_ID").SetAsInteger(id);
    q->ParamByName("CLIENT_ID").SetAsInteger(clientID);
    q->ExecSQL();
  });
}

}  // namespace kivu
