// The writer of an imported person's paycheck: the employer file, income,
// withholding choices, local taxes and plan contributions.
#include "data/import/import_data_module.h"
#include "data/import/import_statement.h"
#include "db/access/db_access.h"
#include "datamodules/init/paycheck_info_init.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_table_manager.h"
#include "plans/tax/tax_tables.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/states.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kLocalTaxSection = "LocalTax";

// The code kept for a plan when the row's contribution differs from the
// employer's usual method: 1 a percent where the employer uses dollars, 2
// dollars where it uses a percent; 0 otherwise.
int GetContribConfig(double aDollar, double aPercent, TEEContribMethod aMethod) {
  if ((aDollar > 0) == (aPercent > 0)) return 0;
  if (aDollar > 0) return aMethod != ecmDollar ? 2 : 0;
  return aMethod != ecmPercent ? 1 : 0;
}

bool IsSectionHeader(const std::string& aLine, std::string* aName = nullptr) {
  const std::string t = Trim(aLine);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  if (aName) *aName = t.substr(1, t.size() - 2);
  return true;
}

// The text with the section replaced by aSection (a whole section's text);
// every other line stays exactly as it was. A text without the section gets
// it at the end.
std::string ReplaceSection(const std::string& aText, const std::string& aName, const std::string& aSection) {
  std::string out;
  bool inSection = false, placed = false;
  std::size_t pos = 0;
  while (pos < aText.size()) {
    std::size_t end = aText.find('\n', pos);
    end = end == std::string::npos ? aText.size() : end + 1;
    const std::string line = aText.substr(pos, end - pos);
    pos = end;
    std::string name;
    if (IsSectionHeader(TrimRight(line), &name)) {
      inSection = SameText(name, aName);
      if (inSection && !placed) {
        out += aSection;
        placed = true;
      }
      if (inSection) continue;
    }
    if (!inSection) out += line;
  }
  if (!placed) {
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    out += aSection;
  }
  return out;
}

}  // namespace

std::string TdmImportKIVUData::LocalTaxData(const std::string& aStoredData) const {
  TMemIniFile ini("");
  for (int i = 0; i < FImportData.FieldCount(); ++i) {
    const TImportFieldDef& f = FImportData.Field(i);
    if (!f.LocalTax) continue;
    std::string key = f.Name;
    const std::string suffix = TImportDataTable::LocalTaxFieldName("");
    if (key.size() >= suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
      key.resize(key.size() - suffix.size());
    ini.WriteFloat(kLocalTaxSection, key, Number(f.Name));
  }
  std::string section = ini.SaveToText();
  if (!ini.SectionExists(kLocalTaxSection)) section = "[" + std::string(kLocalTaxSection) + "]\r\n";
  return ReplaceSection(aStoredData, kLocalTaxSection, section);
}

void TdmImportKIVUData::AddUpdatePaycheckInfo(bool aPersonExists, std::int64_t aPersonID) {
  std::int64_t paycheckID = 0;
  std::string storedData;
  if (aPersonExists) {
    auto c = FDB.CreateCursor(FTx.get(), "select Paycheck_Id,Data from PaycheckInfo where Person_Id=:Person_Id");
    c->ParamByName("Person_Id").SetAsInteger(aPersonID);
    c->Open();
    if (!c->Eof()) {
      paycheckID = c->Fields(0).AsInteger();
      storedData = c->Fields(1).AsString();
    }
  }
  const bool insert = paycheckID == 0;
  auto given = [&](const char* aField) { return insert || IsFieldWritten(aField); };
  const bool customState = FSettings->DataConversion().AllowCustomStates && (insert || IsFieldWritten("State"));
  FEntry->PaycheckRecordAction = insert ? iraAdded : iraUpdated;
  TImportStatement s;
  s.SetInt("Employer_Id", FSettings->EmployerID);
  if (given("Income")) s.SetFloat("Income", MoneyRound(Number("Income")));
  if (given("AddIncome")) s.SetFloat("AddIncome", MoneyRound(Number("AddIncome")));
  if (given("FederalStatus")) {
    const std::string status = TaxTables().GetStatusName(kFederalWithholdingTableID, Text("FederalStatus"));
    s.SetText("FedStatus", status.substr(0, 1));
  }
  if (given("FederalAllow")) s.SetInt("FedAllow", static_cast<std::int64_t>(Number("FederalAllow")));
  if (given("AddFederalTax")) s.SetFloat("FedAddTax", RoundToDecimals(Number("AddFederalTax"), 1));
  if (given("FedAddDeduct")) s.SetFloat("FedAddDeduct", MoneyRound(Number("FedAddDeduct")));

  const double payPerYear = Number("Pay Per Year");
  s.SetFlag("OverridePayPerYear",
            IsFieldWritten("Pay Per Year") && payPerYear >= 1 && static_cast<int>(payPerYear) != FEmployer->PayPerYear());
  switch (FSettings->FedW4Method) {
    case smf4oPre2020:
      s.SetFlag("FedUsesPre2020W4", true);
      s.SetFlag("FedMultipleJobs", false);
      break;
    case smf4oPerRecord:
      s.SetFlag("FedUsesPre2020W4", Flag("FedW4PriorTo2020"));
      s.SetFlag("FedMultipleJobs", Flag("FedMultipleJobsSpouseWorks"));
      break;
    case smf4oAfter2019:
      s.SetFlag("FedUsesPre2020W4", false);
      s.SetFlag("FedMultipleJobs", Flag("FedMultipleJobsSpouseWorks"));
      break;
  }

  int stateTable = FEmployer->StateTaxTableID();
  if (customState) {
    const int state = GetStateID(Trim(Text("State")));
    if (state > 0) {
      const int table = GetTaxTableManager().IDFromStateId(state);
      if (table > 0 && table != stateTable) {
        s.SetInt("StateMethod_Id", 1);
        s.SetInt("Alt_State_Id", table);
        stateTable = table;
      }
    }
  }
  if (given("StateStatus")) s.SetText("StStatus", TaxTables().GetStatusName(stateTable, Text("StateStatus")));
  if (given("StateAllow")) s.SetInt("StateAllow", static_cast<std::int64_t>(Number("StateAllow")));
  if (given("StateAddAllow")) s.SetInt("StateAddAllow", static_cast<std::int64_t>(Number("StateAddAllow")));
  if (given("AddStateTax")) s.SetFloat("StAddTax", MoneyRound(Number("AddStateTax")));
  if (given("Sec125")) s.SetFloat("Sec125", MoneyRound(Number("Sec125")));

  const TERRetSysContrib& tsa = FEmployer->TSA();
  if (insert || IsFieldWritten("QualifiedPlan_1_Dollar") || IsFieldWritten("QualifiedPlan_1_Percent"))
    s.SetInt("TSAContribConfig", GetContribConfig(Number("QualifiedPlan_1_Dollar"), Number("QualifiedPlan_1_Percent"),
                                                  tsa.PreTaxContribMethod()));
  if (given("QualifiedPlan_1_Dollar")) s.SetFloat("TSA", MoneyRound(Number("QualifiedPlan_1_Dollar")));
  if (given("QualifiedPlan_1_Percent"))
    s.SetFloat("TSAPercent", RoundToDecimals(Number("QualifiedPlan_1_Percent"), 4));
  if (given("QualifiedPlan_1_RothDollar")) s.SetFloat("RothTSADollar", MoneyRound(Number("QualifiedPlan_1_RothDollar")));
  if (given("QualifiedPlan_1_RothPercent"))
    s.SetFloat("RothTSAPercent", MoneyRound(Number("QualifiedPlan_1_RothPercent")));
  if (insert || IsFieldWritten("QualifiedPlan_1_RothDollar") || IsFieldWritten("QualifiedPlan_1_RothPercent"))
    s.SetInt("TSARothContribConfig",
             GetContribConfig(Number("QualifiedPlan_1_RothDollar"), Number("QualifiedPlan_1_RothPercent"),
                              tsa.RothContribMethod()));
  if (insert || IsFieldWritten("QualifiedPlan_2_Dollar") || IsFieldWritten("QualifiedPlan_2_Percent"))
    s.SetInt("Four57ContribConfig", GetContribConfig(Number("QualifiedPlan_2_Dollar"), Number("QualifiedPlan_2_Percent"),
                                                     FEmployer->Four57().PreTaxContribMethod()));
  if (given("QualifiedPlan_2_Dollar")) s.SetFloat("Four57", MoneyRound(Number("QualifiedPlan_2_Dollar")));
  if (given("QualifiedPlan_2_Percent"))
    s.SetFloat("Four57Percent", RoundToDecimals(Number("QualifiedPlan_2_Percent"), 4));
  if (given("PensionPlanDollar")) s.SetFloat("PensionPlanDollar", MoneyRound(Number("PensionPlanDollar")));
  if (given("PensionPlanPercent")) s.SetFloat("PensionPlanPercent", RoundToDecimals(Number("PensionPlanPercent"), 4));
  if (given("AfterTaxDeduct")) s.SetFloat("AfterTaxDeduct", MoneyRound(Number("AfterTaxDeduct")));

  const bool localTaxes = FImportData.LocalTaxFieldCount() > 0;
  if (insert) {
    for (const char* flag : {"YTD_Manual", "SP_Withhold457", "SP_WithholdPreTaxRet", "SP_WithholdTSA", "SP_Withhold125",
                             "SP_AfterAfterTax", "SP_AfterPreTaxRet", "SP_After457", "SP_AfterTSA", "SP_After125",
                             "SP_AfterLocalTaxes", "SP_AfterTaxes", "SP_AfterFICA", "SP_AddIncomeSubject"})
      s.SetText(flag, "F");
    s.SetInt("Person_Id", aPersonID);
    // The local taxes go into the initialiser's text of Data, which the
    // insert learns only once the defaults are set: a second pass sets it.
    TImportStatement first = s;
    first.KeepInitialText("Data");
    const std::int64_t id = FDB.GeneratorValue("GEN_PAYCHECK_ID", 1);
    if (!localTaxes) {
      first.ExecuteInsert(FDB, *FTx, "PaycheckInfo", TPaycheckInfoInit::Fields(),
                          [](TDBStatement& aS) { TPaycheckInfoInit::Initialize(aS); }, "Paycheck_Id", id);
      return;
    }
    first.ExecuteInsert(FDB, *FTx, "PaycheckInfo", TPaycheckInfoInit::Fields(),
                        [](TDBStatement& aS) { TPaycheckInfoInit::Initialize(aS); }, "Paycheck_Id", id);
    TImportStatement data;
    data.SetText("Data", LocalTaxData(first.InitialText()));
    data.ExecuteUpdate(FDB, *FTx, "PaycheckInfo", "Paycheck_Id", id);
    return;
  }
  // An update keeps every other section the paycheck's Data holds.
  if (localTaxes) s.SetText("Data", LocalTaxData(storedData));
  s.ExecuteUpdate(FDB, *FTx, "PaycheckInfo", "Paycheck_Id", paycheckID);
}

}  // namespace kivu
