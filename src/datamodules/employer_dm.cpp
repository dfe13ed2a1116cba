#include "datamodules/employer_dm.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/transaction_runner.h"
#include "datamodules/master_dm.h"
#include "paycheck/pay_setup.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"
#include "shared/integer_list.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/names_equal.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kNoStateTable = 78;

std::string Joined(const std::vector<std::string>& aColumns, const std::string& aPrefix = "") {
  std::string text;
  for (const std::string& column : aColumns) text += (text.empty() ? "" : ",") + aPrefix + column;
  return text;
}

// The columns of the update: EMPLOYER_NAME and every column but the unbound ones.
std::vector<std::string> SavedColumns() {
  std::vector<std::string> columns{"EMPLOYER_NAME"};
  for (const std::string& column : EmployerInfoColumns())
    if (std::find(EmployerInfoUnboundColumns().begin(), EmployerInfoUnboundColumns().end(), column) ==
        EmployerInfoUnboundColumns().end())
      columns.push_back(column);
  return columns;
}

// Readers of one row: a null reads as the default.
class TRow {
public:
  explicit TRow(TDBCursor& aCursor) : FCursor(aCursor) {}
  std::string Text(const char* aColumn) {
    TDBField f = FCursor.FieldByName(aColumn);
    return f.IsNull() ? std::string() : f.AsString();
  }
  int Int(const char* aColumn, int aDefault = 0) {
    TDBField f = FCursor.FieldByName(aColumn);
    if (f.IsNull()) return aDefault;
    const double value = f.AsDouble();
    return value >= -2147483648.0 && value <= 2147483647.0 ? static_cast<int>(value) : aDefault;
  }
  double Float(const char* aColumn) {
    TDBField f = FCursor.FieldByName(aColumn);
    return f.IsNull() ? 0.0 : f.AsDouble();
  }
  // Only exactly "T" is true.
  bool TF(const char* aColumn) { return Text(aColumn) == "T"; }
  // An ordinal outside 0..aLast reads as aFallback.
  template <class T>
  T Ordinal(const char* aColumn, T aLast, T aFallback = static_cast<T>(0)) {
    const int stored = Int(aColumn, static_cast<int>(aFallback));
    return stored >= 0 && stored <= static_cast<int>(aLast) ? static_cast<T>(stored) : aFallback;
  }

private:
  TDBCursor& FCursor;
};

const char* TF(bool aValue) { return aValue ? "T" : "F"; }

std::string HiddenFieldsText(const TIntegerList& aIDs, const char* aLineEnd) {
  std::string text;
  for (int id : aIDs) text += std::to_string(id) + aLineEnd;
  return text;
}

void LoadPlan(TRow& aRow, TERRetSysContrib& aPlan, const char* aFundType, const char* aEEMethod,
              const char* aCustomPlan, const char* aDollar, const char* aPercent, const char* aMatchPercent,
              const char* aMaxPercent, const char* aMaxDollar, const char* aRothMethod, const char* aSchedule,
              const char* aRothMatches) {
  aPlan.SetFundTypeID(aRow.Int(aFundType));
  aPlan.SetEEMethodID(aRow.Int(aEEMethod));
  if (aPlan.IsCustomPlan()) aPlan.SetCustomPlanID(aRow.Int(aCustomPlan));
  aPlan.SetDollarPerPaycheck(aRow.Float(aDollar));
  aPlan.SetPercent(aRow.Float(aPercent));
  aPlan.SetMatchingPercent(aRow.Float(aMatchPercent));
  aPlan.SetMaxMatchPercent(aRow.Float(aMaxPercent));
  aPlan.SetMaxMatchDollar(aRow.Float(aMaxDollar));
  aPlan.SetRothContribMethodID(aRow.Int(aRothMethod));
  aPlan.SetSchedule(aRow.Text(aSchedule));
  aPlan.SetERMatchesRothContrib(aRow.TF(aRothMatches));
}

void ReadEmployerRow(TRow& r, int aEmployerID, TEmployer& e) {
  // 1.
  e.SetEmployerID(aEmployerID);
  e.SetEmployerName(r.Text("EMPLOYER_NAME"));
  e.SetEditorMode(r.Ordinal("EMPLOYERMODE_ID", eemAdvanced, eemSimple));
  e.SetPayPerYear(r.Int("PAYPERYEAR"));
  // 2.
  TIntegerList& hidden = e.HiddenFields().FieldsCfg();
  hidden.Clear();
  for (int id : HiddenFieldIDs(r.Text("HIDDEN_FIELDS"))) hidden.Add(id);
  // 3.
  e.SetWithholdingTable(r.Ordinal("WITHHOLDINGTABLE_ID", wtCustom, wtWeekly));
  e.SetUseDefaultFICAMedicareRates(r.TF("USEDEFAULTFICAMEDICARERATE"));
  e.SetFICARate(r.Float("FICA"));
  e.SetMedicareRate(r.Float("MEDICARE"));
  // 4.
  e.SetStateTaxTableID(TaxTables().ValidTaxTableID(r.Int("STATETAX_ID")));
  // 5.
  e.SetRoundStateTaxes(r.Int("STATETAXROUNDING_ID") == 1);
  e.SetStateCalcAfter125(r.TF("SUBTRACTSTATEAFTER125"));
  e.SetStateCalcAfterTSA(r.TF("SUBTRACTSTATEAFTERTSA"));
  e.SetStateCalcAfterPension(r.TF("SUBTRACTSTATEAFTERPRETAX"));
  e.SetStateCalcAfter457(r.TF("SUBTRACTSTATEAFTER457"));
  // 6. A local-tax text that cannot be read leaves the employer's list as it was.
  std::istringstream config(r.Text("CONFIG"));
  try {
    e.LocalTaxes().LoadFromStream(config);
  } catch (const ELocalTaxStreamError&) {
  }
  // 7.
  e.SetPensionContribMethod(r.Ordinal("RETIRECALCMETHOD_ID", cmNone, cmPercent));
  e.SetPensionPlan_ID(r.Int("PENSIONPLAN_ID"));
  e.SetPensionPlanPrompt(r.Text("PENSIONPLANPROMPT"));
  e.SetPensionPlanDollar(r.Float("RETIREFUNDDOLLAR"));
  e.SetPensionPlanPercent(r.Float("RETIREFUNDPERCENT"));
  e.SetPensionCalcPercentAfterSubSec125(r.TF("PENSIONSUBTRACT125"));
  e.SetPensionValueOverride(r.TF("PENSIONVALUEOVERRIDE"));
  // 8. and 9.
  LoadPlan(r, e.TSA(), "PRIMARYTSATYPE", "EETSAMETHOD_ID", "CUSTOMTSAPLAN_ID", "TSAERDOLLAR", "TSAERPERCENT",
           "TSAERMATCHPERCENT", "TSAERMAXPERCENT", "TSAERMAXDOLLAR", "ROTHEETSAMETHOD", "TSASCHEDULE",
           "ROTHERMATCHESEETSACONTRIB");
  LoadPlan(r, e.Four57(), "SECONDARYTSATYPE", "EE457METHOD_ID", "CUSTOM457PLAN_ID", "FOUR57ERDOLLAR",
           "FOUR57ERPERCENT", "FOUR57ERMATCHPERCENT", "FOUR57ERMAXPERCENT", "FOUR57ERMAXDOLLAR", "ROTHEE457METHOD",
           "FOUR57SCHEDULE", "ROTHERMATCHESEE457CONTRIB");
  // 10.
  e.SetScheduleAddIncome(r.Text("ADDPAYSCHEDULE"));
  e.SetSchedule125(r.Text("ONE25SCHEDULE"));
  e.SetSchedulePension(r.Text("RETIREMENTSCHEDULE"));
  e.SetRaisePercent(r.Float("RAISEPERCENT"));
  e.SetRaiseCheckNo(std::max(1, r.Int("RAISECHECKNU", 1)));
  e.SetAddIncomeSubjectToRetCont(r.TF("ADDINCOMESUBTORETIRECONT"));
  e.SetAddIncomeSubjectToFICA(r.TF("ADDINCOMESUBTOFICA"));
  e.SetAddIncomeSubjectToTaxes(r.TF("ADDINCOMESUBTOTAXES"));
  e.SetAddIncomeFederalTaxRate(r.Float("ADDINCOMEFEDERAL"));
  e.SetAddIncomeStateTaxRate(r.Float("ADDINCOMESTATE"));
  e.SetAddIncomeLocalTaxRate(r.Float("ADDINCOMELOCAL"));
  // 11.
  TERContactInfo& contact = e.Contact();
  contact.Address = r.Text("ADDRESS");
  contact.City = r.Text("CITY");
  contact.State = r.Text("STATE");
  contact.ZipCode = r.Text("ZIPCODE");
  contact.Name = r.Text("CONTACTNAME");
  contact.Phone = r.Text("CONTACTPHONE");
  contact.PhoneExt = r.Text("CONTACTPHONEEXT");
  contact.Notes = r.Text("NOTES");
  // 12.
  TSummerPay& s = e.SummerPay();
  s.SetActive(r.TF("SP_ACTIVE"));
  s.SetNumberOfChecks(r.Int("SP_NUMCHECKS"));
  s.SetAfterCheckNo(r.Int("SP_AFTERCHECK"));
  s.SetMethod(r.Ordinal("SP_METHOD", spsmDollar, spsmPercent));
  s.SetSubtractValue(r.Float("SP_VALUE"));
  s.SetAddIncomeSubToSummerPay(r.TF("SP_ADDINCOMESUBJECT"));
  s.SetCalcAfterFICAMedicare(r.TF("SP_AFTERFICA"));
  s.SetCalcAfterFedStateTaxes(r.TF("SP_AFTERTAXES"));
  s.SetCalcAfterLocalTaxes(r.TF("SP_AFTERLOCALTAXES"));
  s.SetCalcAfterPension(r.TF("SP_AFTERPRETAXRET"));
  s.SetCalcAfter125(r.TF("SP_AFTER125"));
  s.SetCalcAfterTSA(r.TF("SP_AFTERTSA"));
  s.SetCalcAfter457(r.TF("SP_AFTER457"));
  s.SetCalcAfterAfterTax(r.TF("SP_AFTERAFTERTAX"));
  s.SetWithhold125(r.TF("SP_WITHHOLD125"));
  s.SetWithholdTSA(r.TF("SP_WITHHOLDTSA"));
  s.SetWithholdPension(r.TF("SP_WITHHOLDPRETAXRET"));
  s.SetWithhold457(r.TF("SP_WITHHOLD457"));
}

void BindEmployer(TDBDSQL& q, const TEmployer& e) {
  auto str = [&](const char* aName, const std::string& aValue) { q.ParamByName(aName).SetAsString(aValue); };
  auto tf = [&](const char* aName, bool aValue) { q.ParamByName(aName).SetAsString(TF(aValue)); };
  auto num = [&](const char* aName, double aValue) { q.ParamByName(aName).SetAsDouble(aValue); };
  auto integer = [&](const char* aName, int aValue) { q.ParamByName(aName).SetAsInteger(aValue); };
  const TSummerPay& s = e.SummerPay();
  const TERRetSysContrib& tsa = e.TSA();
  const TERRetSysContrib& f57 = e.Four57();
  const TERContactInfo& c = e.Contact();
  str("EMPLOYER_NAME", e.EmployerName());
  integer("PAYPERYEAR", e.PayPerYear());
  num("FICA", e.FICARate());
  num("MEDICARE", e.MedicareRate());
  integer("STATETAX_ID", e.StateTaxTableID());
  tf("SP_ACTIVE", s.Active());
  integer("SP_NUMCHECKS", s.NumberOfChecks());
  integer("SP_AFTERCHECK", s.AfterCheckNo());
  integer("SP_METHOD", s.Method());
  num("SP_VALUE", s.SubtractValue());
  tf("SP_ADDINCOMESUBJECT", s.AddIncomeSubToSummerPay());
  tf("SP_AFTERFICA", s.CalcAfterFICAMedicare());
  tf("SP_AFTERTAXES", s.CalcAfterFedStateTaxes());
  tf("SP_AFTERLOCALTAXES", s.CalcAfterLocalTaxes());
  tf("SP_AFTERPRETAXRET", s.CalcAfterPension());
  tf("SP_AFTER125", s.CalcAfter125());
  tf("SP_AFTERTSA", s.CalcAfterTSA());
  tf("SP_WITHHOLD125", s.Withhold125());
  tf("SP_WITHHOLDTSA", s.WithholdTSA());
  tf("SP_WITHHOLDPRETAXRET", s.WithholdPension());
  tf("ADDINCOMESUBTORETIRECONT", e.AddIncomeSubjectToRetCont());
  tf("ADDINCOMESUBTOFICA", e.AddIncomeSubjectToFICA());
  tf("ADDINCOMESUBTOTAXES", e.AddIncomeSubjectToTaxes());
  num("ADDINCOMEFEDERAL", e.AddIncomeFederalTaxRate());
  num("ADDINCOMESTATE", e.AddIncomeStateTaxRate());
  num("ADDINCOMELOCAL", e.AddIncomeLocalTaxRate());
  num("RAISEPERCENT", e.RaisePercent());
  num("RAISECHECKNU", e.RaiseCheckNo());
  integer("PENSIONPLAN_ID", e.PensionPlan_ID());
  num("TSAERMATCHPERCENT", tsa.MatchingPercent());
  num("TSAERMAXPERCENT", tsa.MaxMatchPercent());
  tf("SUBTRACTSTATEAFTER125", e.StateCalcAfter125());
  tf("SUBTRACTSTATEAFTERTSA", e.StateCalcAfterTSA());
  tf("SUBTRACTSTATEAFTERPRETAX", e.StateCalcAfterPension());
  for (const char* unused : {"SUBTRACTLOCALAFTER125", "SUBTRACTLOCALAFTERTSA", "SUBTRACTLOCALAFTERPRETAX",
                             "SUBTRACTLOCALAFTER457"})
    tf(unused, false);
  str("ADDPAYSCHEDULE", e.ScheduleAddIncome());
  str("ONE25SCHEDULE", e.Schedule125());
  str("TSASCHEDULE", tsa.Schedule());
  str("RETIREMENTSCHEDULE", e.SchedulePension());
  str("FOUR57SCHEDULE", f57.Schedule());
  num("RETIREFUNDDOLLAR", e.PensionPlanDollar());
  num("RETIREFUNDPERCENT", e.PensionPlanPercent());
  integer("WITHHOLDINGTABLE_ID", e.WithholdingTable());
  integer("LOCALTAXMETHOD_ID", 0);
  integer("RETIRECALCMETHOD_ID", e.PensionContribMethod());
  tf("SUBTRACTSTATEAFTER457", e.StateCalcAfter457());
  tf("SP_AFTER457", s.CalcAfter457());
  tf("SP_WITHHOLD457", s.Withhold457());
  num("TSAERMAXDOLLAR", tsa.MaxMatchDollar());
  num("TSAERDOLLAR", tsa.DollarPerPaycheck());
  num("TSAERPERCENT", tsa.Percent());
  num("FOUR57ERDOLLAR", f57.DollarPerPaycheck());
  num("FOUR57ERPERCENT", f57.Percent());
  num("FOUR57ERMATCHPERCENT", f57.MatchingPercent());
  num("FOUR57ERMAXPERCENT", f57.MaxMatchPercent());
  num("FOUR57ERMAXDOLLAR", f57.MaxMatchDollar());
  integer("EETSAMETHOD_ID", tsa.EEMethodID());
  integer("EE457METHOD_ID", f57.EEMethodID());
  str("HIDDEN_FIELDS", HiddenFieldsText(e.HiddenFields().FieldsCfg(), "\r"));
  integer("PRIMARYTSATYPE", tsa.FundTypeID());
  integer("SECONDARYTSATYPE", f57.FundTypeID());
  integer("ROTHEETSAMETHOD", tsa.RothContribMethodID());
  integer("ROTHEE457METHOD", f57.RothContribMethodID());
  integer("CUSTOMTSAPLAN_ID", tsa.CustomPlanID());
  integer("CUSTOM457PLAN_ID", f57.CustomPlanID());
  tf("SP_AFTERAFTERTAX", s.CalcAfterAfterTax());
  str("ADDRESS", c.Address);
  str("CITY", c.City);
  str("STATE", c.State);
  str("ZIPCODE", c.ZipCode);
  str("CONTACTNAME", c.Name);
  str("CONTACTPHONE", c.Phone);
  str("CONTACTPHONEEXT", c.PhoneExt);
  str("NOTES", c.Notes);
  integer("STATETAXROUNDING_ID", e.RoundStateTaxes() ? 1 : 0);
  tf("USEDEFAULTFICAMEDICARERATE", e.UseDefaultFICAMedicareRates());
  std::ostringstream config;
  e.LocalTaxes().SaveToStream(config);
  str("CONFIG", config.str());
  str("PENSIONPLANPROMPT", e.PensionPlanPrompt());
  tf("PENSIONVALUEOVERRIDE", e.PensionValueOverride());
  integer("EMPLOYERMODE_ID", e.EditorMode());
  tf("ROTHERMATCHESEETSACONTRIB", tsa.ERMatchesRothContrib());
  tf("ROTHERMATCHESEE457CONTRIB", f57.ERMatchesRothContrib());
  tf("PENSIONSUBTRACT125", e.PensionCalcPercentAfterSubSec125());
  integer("EMPLOYER_ID", e.EmployerID());
}

}  // namespace

const std::vector<std::string>& EmployerInfoColumns() {
  static const std::vector<std::string> columns{
      "PAYPERYEAR", "FICA", "MEDICARE", "STATETAX_ID", "LOCALTAXDEFAULT", "SP_ACTIVE", "SP_NUMCHECKS",
      "SP_AFTERCHECK", "SP_METHOD", "SP_VALUE", "SP_ADDINCOMESUBJECT", "SP_AFTERFICA", "SP_AFTERTAXES",
      "SP_AFTERLOCALTAXES", "SP_AFTERPRETAXRET", "SP_AFTER125", "SP_AFTERTSA", "SP_WITHHOLD125", "SP_WITHHOLDTSA",
      "SP_WITHHOLDPRETAXRET", "ADDINCOMESUBTORETIRECONT", "ADDINCOMESUBTOFICA", "ADDINCOMESUBTOTAXES",
      "ADDINCOMEFEDERAL", "ADDINCOMESTATE", "ADDINCOMELOCAL", "RAISEPERCENT", "RAISECHECKNU", "PENSIONPLAN_ID",
      "TSAERMATCHPERCENT", "TSAERMAXPERCENT", "SUBTRACTSTATEAFTER125", "SUBTRACTSTATEAFTERTSA",
      "SUBTRACTSTATEAFTERPRETAX", "SUBTRACTLOCALAFTER125", "SUBTRACTLOCALAFTERTSA", "SUBTRACTLOCALAFTERPRETAX",
      "ADDPAYSCHEDULE", "ONE25SCHEDULE", "TSASCHEDULE", "RETIREMENTSCHEDULE", "FOUR57SCHEDULE", "RETIREFUNDDOLLAR",
      "RETIREFUNDPERCENT", "EMPLOYERTYPE_ID", "WITHHOLDINGTABLE_ID", "LOCALTAXMETHOD_ID", "RETIRECALCMETHOD_ID",
      "SUBTRACTSTATEAFTER457", "SUBTRACTLOCALAFTER457", "SP_AFTER457", "SP_WITHHOLD457", "TSAERMAXDOLLAR",
      "TSAERDOLLAR", "TSAERPERCENT", "FOUR57ERDOLLAR", "FOUR57ERPERCENT", "FOUR57ERMATCHPERCENT",
      "FOUR57ERMAXPERCENT", "FOUR57ERMAXDOLLAR", "EETSAMETHOD_ID", "EE457METHOD_ID", "HIDDEN_FIELDS",
      "PRIMARYTSATYPE", "SECONDARYTSATYPE", "ROTHEETSAMETHOD", "ROTHEE457METHOD", "CUSTOMTSAPLAN_ID",
      "CUSTOM457PLAN_ID", "SP_AFTERAFTERTAX", "ADDRESS", "CITY", "STATE", "ZIPCODE", "CONTACTNAME", "CONTACTPHONE",
      "CONTACTPHONEEXT", "NOTES", "STATETAXROUNDING_ID", "LOCALTAXROUNDING_ID", "USEDEFAULTFICAMEDICARERATE",
      "CONFIG", "PENSIONPLANPROMPT", "PENSIONVALUEOVERRIDE", "EMPLOYERMODE_ID", "ROTHERMATCHESEETSACONTRIB",
      "ROTHERMATCHESEE457CONTRIB", "PENSIONSUBTRACT125"};
  return columns;
}

const std::vector<std::string>& EmployerInfoUnboundColumns() {
  static const std::vector<std::string> columns{"LOCALTAXDEFAULT", "EMPLOYERTYPE_ID", "LOCALTAXROUNDING_ID"};
  return columns;
}

std::vector<int> HiddenFieldIDs(const std::string& aText) {
  std::vector<int> ids;
  std::string line;
  auto take = [&] {
    const std::string t = Trim(line);
    line.clear();
    if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return;
    const int id = std::stoi(t);
    if (id > 0) ids.push_back(id);
  };
  for (char c : aText) {
    if (c == '\r' || c == '\n') take();
    else line += c;
  }
  take();
  return ids;
}

TdmEmployer::TdmEmployer(TDBAccess& aDBAccess, int aTSA1TypeID, int aTSA2TypeID) : FDBAccess(aDBAccess) {
  FillMissingPlanTypes(aTSA1TypeID, aTSA2TypeID);
}

void TdmEmployer::FillMissingPlanTypes(int aTSA1TypeID, int aTSA2TypeID) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set PrimaryTSAType=:primary where PrimaryTSAType is null");
    q->ParamByName("primary").SetAsInteger(aTSA1TypeID);
    q->ExecSQL();
    q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set SecondaryTSAType=:second where SecondaryTSAType is null");
    q->ParamByName("second").SetAsInteger(aTSA2TypeID);
    q->ExecSQL();
  });
}

bool TdmEmployer::LoadEmployer(int aEmployerID, TEmployer& aEmployer) {
  bool found = false;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select * from EmployerInfo where Employer_Id=:id");
    c->ParamByName("id").SetAsInteger(aEmployerID);
    c->Open();
    if (c->Eof()) return;
    found = true;
    TRow row(*c);
    ReadEmployerRow(row, aEmployerID, aEmployer);
  });
  return found;
}

void TdmEmployer::SaveEmployer(const TEmployer& aEmployer) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(
        aTx, TDBAccess::BuildUpdate("EmployerInfo", Joined(SavedColumns()), "Employer_Id=:Employer_Id"));
    BindEmployer(*q, aEmployer);
    q->ExecSQL();
  });
}

void TdmEmployer::InsertEmployer(const TEmployer& aEmployer) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, TDBAccess::BuildInsert("EmployerInfo", Joined(SavedColumns()) + ",Employer_Id"));
    BindEmployer(*q, aEmployer);
    q->ExecSQL();
  });
}

int TdmEmployer::CreateNewEmployer(const std::string& aName, int aSourceEmployerID) {
  int newID = 0;
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    {
      auto c = FDBAccess.CreateCursor(aTx, "select employer_Id from EmployerInfo where Employer_Id=:id");
      c->ParamByName("id").SetAsInteger(aSourceEmployerID);
      c->Open();
      if (c->Eof())
        throw EKIVUException(Format("Unable to locate source employer file (Employer ID: %d)", {aSourceEmployerID}));
    }
    newID = static_cast<int>(FDBAccess.GeneratorValue("GEN_EMPLOYER_ID", 1));
    const std::string columns = Joined(EmployerInfoColumns());
    auto q = FDBAccess.CreateDSQL(aTx, "insert into EmployerInfo (Employer_Id, Employer_Name," + columns + ") " +
                                           "select :employer_Id,:employer_Name," + columns +
                                           " from EmployerInfo where Employer_Id=:sourceid");
    q->ParamByName("employer_Id").SetAsInteger(newID);
    q->ParamByName("employer_Name").SetAsString(aName);
    q->ParamByName("sourceid").SetAsInteger(aSourceEmployerID);
    q->ExecSQL();
  });
  return newID;
}

void TdmEmployer::DeleteEmployer(int aEmployerID) {
  RunInTransaction(FDBAccess, false,
                   [&](TDBTransaction* aTx) { FDBAccess.DeleteRecord(aTx, "EmployerInfo", "Employer_Id", aEmployerID); });
}

void TdmEmployer::GetEmployerNames(std::vector<std::pair<std::string, int>>& aNames, bool aOnlyUsed) {
  std::vector<std::pair<std::string, int>> names;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    std::string sql = "select ei.Employer_Id,ei.Employer_Name from EmployerInfo ei";
    if (aOnlyUsed)
      sql += " where exists (select pi.paycheck_id from PaycheckInfo pi where pi.employer_id=ei.employer_id)";
    auto c = FDBAccess.CreateCursor(aTx, sql);
    for (c->Open(); !c->Eof(); c->Next())
      names.emplace_back(c->Fields(1).IsNull() ? std::string() : c->Fields(1).AsString(),
                         static_cast<int>(c->Fields(0).AsInteger()));
  });
  aNames = std::move(names);
}

void TdmEmployer::GetEmployerNames(TEmployerNames& aNames) {
  aNames.Clear();
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select Employer_Id,Employer_Name from EmployerInfo");
    for (c->Open(); !c->Eof(); c->Next())
      aNames.Add(static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).IsNull() ? "" : c->Fields(1).AsString());
  });
}

bool TdmEmployer::GetEmployerNameExists(const std::string& aName, int aIgnoreID) {
  bool exists = false;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    // Compared here, not by the server's Upper(), which leaves letters
    // outside ASCII as they are in the client database's character set.
    auto c = FDBAccess.CreateCursor(aTx, "select Employer_Id,Employer_Name from EmployerInfo");
    for (c->Open(); !c->Eof() && !exists; c->Next())
      exists = c->Fields(0).AsInteger() != aIgnoreID && !c->Fields(1).IsNull() &&
               NamesEqual(c->Fields(1).AsString(), aName);
  });
  return exists;
}

bool TdmEmployer::EmployerIDExists(int aEmployerID) {
  bool exists = false;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select Employer_Id from EmployerInfo where Employer_Id=:id");
    c->ParamByName("id").SetAsInteger(aEmployerID);
    c->Open();
    exists = !c->Eof();
  });
  return exists;
}

int TdmEmployer::DefaultEmployerID() {
  int id = 0;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select Employer_Id from EmployerInfo order by Employer_Id");
    c->Open();
    if (!c->Eof()) id = static_cast<int>(c->Fields(0).AsInteger());
  });
  return id;
}

int TdmEmployer::GetERPayPerYear(int aEmployerID) {
  int pays = 0;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select PayPerYear from EmployerInfo where Employer_Id=:id");
    c->ParamByName("id").SetAsInteger(aEmployerID);
    c->Open();
    if (!c->Eof() && !c->Fields(0).IsNull()) pays = static_cast<int>(c->Fields(0).AsInteger());
  });
  return pays;
}

int TdmEmployer::GetERStateID(int aEmployerID) {
  int state = kNoStateTable;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select StateTax_ID from EmployerInfo where Employer_Id=:id");
    c->ParamByName("id").SetAsInteger(aEmployerID);
    c->Open();
    if (!c->Eof()) state = c->Fields(0).IsNull() ? 0 : static_cast<int>(c->Fields(0).AsInteger());
  });
  return state;
}

void TdmEmployer::IDsUseByPaychecks(TIntegerList& aIDs) {
  aIDs.Clear();
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select distinct Employer_Id from paycheckInfo");
    for (c->Open(); !c->Eof(); c->Next())
      if (!c->Fields(0).IsNull()) aIDs.Add(static_cast<int>(c->Fields(0).AsInteger()));
  });
}

void TdmEmployer::SaveHiddenFields(int aEmployerID, const TIntegerList& aHiddenFields) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set Hidden_Fields=:hidden where Employer_Id=:id");
    q->ParamByName("hidden").SetAsString(HiddenFieldsText(aHiddenFields, "\r\n"));
    q->ParamByName("id").SetAsInteger(aEmployerID);
    q->ExecSQL();
  });
}

void TdmEmployer::SetWithholdingStateID(int aEmployerID, int aStateTaxTableID) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set StateTax_Id=:stateid where Employer_Id=:id");
    q->ParamByName("stateid").SetAsInteger(aStateTaxTableID);
    q->ParamByName("id").SetAsInteger(aEmployerID);
    q->ExecSQL();
  });
}

void TdmEmployer::SetWithholdingStateID(int aStateTaxTableID) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set StateTax_id=:id");
    q->ParamByName("id").SetAsInteger(aStateTaxTableID);
    q->ExecSQL();
  });
}

void TdmEmployer::SetFICAMedicareRate(int aEmployerID, double aFICARate, double aMedicareRate) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set FICA=:fica,Medicare=:medicare where Employer_Id=:id");
    q->ParamByName("fica").SetAsDouble(aFICARate);
    q->ParamByName("medicare").SetAsDouble(aMedicareRate);
    q->ParamByName("id").SetAsInteger(aEmployerID);
    q->ExecSQL();
  });
}

void TdmEmployer::SetEEContribMethod(TEEContribMethod aMethod) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set EETSAMethod_id=:tsa, EE457Method_Id=:f57");
    q->ParamByName("tsa").SetAsInteger(aMethod);
    q->ParamByName("f57").SetAsInteger(aMethod);
    q->ExecSQL();
  });
}

void TdmEmployer::SetPlanTypes(int aPrimaryTypeID, int aSecondaryTypeID) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    std::string sql = "update EmployerInfo set PrimaryTSAType=:t1";
    if (aSecondaryTypeID >= 0) sql += ", SecondaryTSAType=:t2";
    auto q = FDBAccess.CreateDSQL(aTx, sql);
    q->ParamByName("t1").SetAsInteger(aPrimaryTypeID);
    if (aSecondaryTypeID >= 0) q->ParamByName("t2").SetAsInteger(aSecondaryTypeID);
    q->ExecSQL();
  });
}

void TdmEmployer::SetHiddenFieldState(const std::vector<std::string>& aHide, const std::vector<std::string>& aShow) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    std::vector<std::pair<int, std::string>> changed;
    {
      auto c = FDBAccess.CreateCursor(aTx, "select Employer_Id,Hidden_Fields from EmployerInfo");
      for (c->Open(); !c->Eof(); c->Next()) {
        std::vector<std::string> lines;
        const std::string text = c->Fields(1).IsNull() ? std::string() : c->Fields(1).AsString();
        std::string line;
        for (std::size_t i = 0; i < text.size(); ++i) {
          if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
          } else {
            line += text[i];
          }
        }
        if (!line.empty()) lines.push_back(line);
        bool change = false;
        for (const std::string& id : aHide)
          if (std::find(lines.begin(), lines.end(), id) == lines.end()) {
            lines.push_back(id);
            change = true;
          }
        for (const std::string& id : aShow) {
          auto at = std::find(lines.begin(), lines.end(), id);
          if (at != lines.end()) {
            lines.erase(at);
            change = true;
          }
        }
        if (!change) continue;
        std::string stored;
        for (const std::string& l : lines) stored += l + "\r\n";
        changed.emplace_back(static_cast<int>(c->Fields(0).AsInteger()), stored);
      }
    }
    for (const auto& [id, text] : changed) {
      auto q = FDBAccess.CreateDSQL(aTx, "update EmployerInfo set Hidden_Fields=:hidden where Employer_Id=:id");
      q->ParamByName("hidden").SetAsString(text);
      q->ParamByName("id").SetAsInteger(id);
      q->ExecSQL();
    }
  });
}

// ---- the program's module ----

namespace {
std::unique_ptr<TdmEmployer>& ProgramModule() {
  static std::unique_ptr<TdmEmployer> module;
  return module;
}
}  // namespace

TdmEmployer& GetEmployerDM() {
  TDBAccess& db = GetMasterDM().DBAccess();
  if (!db.Connected()) throw EKIVUException("No client database is open.");
  if (!ProgramModule() || &ProgramModule()->DBAccess() != &db) ProgramModule() = NewEmployerDM(db);
  return *ProgramModule();
}

std::unique_ptr<TdmEmployer> NewEmployerDM(TDBAccess& aDBAccess) {
  const TPaySetup* setup = PaycheckSetup();
  const TPaySetup defaults;
  const TPaySetup& types = setup ? *setup : defaults;
  return std::make_unique<TdmEmployer>(aDBAccess, types.TSA1TypeID(), types.TSA2TypeID());
}

void FreeEmployerDM() { ProgramModule().reset(); }

}  // namespace kivu
