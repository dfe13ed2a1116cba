#include "db/upgrade/steps/local_tax_conversion.h"

#include <vector>

#include "db/access/db_access.h"
#include "db/access/sql_text.h"
#include "shared/ini_file.h"

namespace kivu::local_tax_upgrade {

void TEmployerList::NewEmployer(std::int64_t aEmployerId, bool aHideLocalTaxes) {
  FItems[aEmployerId] = TUpgradeEmployerFlags{aEmployerId, aHideLocalTaxes};
}

const TUpgradeEmployerFlags* TEmployerList::ByID(std::int64_t aEmployerId) const {
  const auto it = FItems.find(aEmployerId);
  return it == FItems.end() ? nullptr : &it->second;
}

std::string EmployerLocalTaxText(const TEmployerLocalTax& aTax) {
  TMemIniFile ini;
  ini.WriteInteger("LocalTax", "Count", 1);
  ini.WriteString("LocalTax0", "Name", "Local Tax");
  ini.WriteInteger("LocalTax0", "Method", aTax.Method);
  ini.WriteFloat("LocalTax0", "Value", aTax.Value);
  ini.WriteBool("LocalTax0", "Round", aTax.Round);
  ini.WriteBool("LocalTax0", "ShowPrompt", true);
  ini.WriteBool("LocalTax0", "After125", aTax.After125);
  ini.WriteBool("LocalTax0", "AfterTSA", aTax.AfterTSA);
  ini.WriteBool("LocalTax0", "After457", aTax.After457);
  ini.WriteBool("LocalTax0", "AfterPension", aTax.AfterPension);
  return ini.SaveToText();
}

std::string PaycheckLocalTaxText(double aAmount) {
  TMemIniFile ini;
  ini.WriteFloat("LocalTax", "Local Tax", aAmount);
  return ini.SaveToText();
}

namespace {

// True when one line of the text is exactly "7", the local-tax fields.
bool HidesLocalTaxes(const std::string& aHiddenFields) {
  std::size_t start = 0;
  while (start <= aHiddenFields.size()) {
    std::size_t end = aHiddenFields.find_first_of("\r\n", start);
    if (end == std::string::npos) end = aHiddenFields.size();
    if (aHiddenFields.compare(start, end - start, "7") == 0) return true;
    if (end == aHiddenFields.size()) break;
    start = end + (aHiddenFields.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return false;
}

double NumberOrZero(const TDBField& aField) { return aField.IsNull() ? 0.0 : aField.AsDouble(); }

}  // namespace

TEmployerList ConvertEmployerLocalTaxes(TDBAccess& aDB, TDBTransaction& aTx) {
  struct TRow {
    std::int64_t Id;
    bool NeedsConfig;
    TEmployerLocalTax Tax;
  };
  std::vector<TRow> rows;
  TEmployerList employers;
  {
    auto c = aDB.CreateCursor(&aTx,
                              "select Employer_ID, LocalTaxMethod_ID, LocalTaxDefault, LocalTaxRounding_ID,\r"
                              "  SubtractLocalAfter125, SubtractLocalAfter457, SubtractLocalAfterPreTax,\r"
                              "  SubtractLocalAfterTSA, Hidden_Fields, case when Config is null then 1 else 0 end\r"
                              "from EmployerInfo");
    for (c->Open(); !c->Eof(); c->Next()) {
      TRow row{c->Fields(0).AsInteger(), c->Fields(9).AsInteger() == 1, {}};
      row.Tax.Method = static_cast<int>(NumberOrZero(c->Fields(1)));
      row.Tax.Value = NumberOrZero(c->Fields(2));
      row.Tax.Round = NumberOrZero(c->Fields(3)) != 0;
      row.Tax.After125 = c->Fields(4).AsBoolean();
      row.Tax.After457 = c->Fields(5).AsBoolean();
      row.Tax.AfterPension = c->Fields(6).AsBoolean();
      row.Tax.AfterTSA = c->Fields(7).AsBoolean();
      employers.NewEmployer(row.Id, HidesLocalTaxes(c->Fields(8).AsString()));
      if (row.NeedsConfig) rows.push_back(row);
    }
  }
  auto write = aDB.CreateDSQL(&aTx, "update EmployerInfo set Config = :Config where Employer_ID = :Employer_ID");
  for (const TRow& row : rows) {
    write->ParamByName("Config").SetAsString(EmployerLocalTaxText(row.Tax));
    write->ParamByName("Employer_ID").SetAsInteger(row.Id);
    write->Execute();
  }
  return employers;
}

void ConvertPaycheckLocalTaxes(TDBAccess& aDB, TDBTransaction& aTx, const TEmployerList& aEmployers) {
  struct TRow {
    std::int64_t Id;
    std::string Data;
  };
  std::vector<TRow> rows;
  {
    auto c = aDB.CreateCursor(&aTx,
                              "select Paycheck_ID, Employer_ID, LocalTax, Data from PaycheckInfo\r"
                              "where LocalTax > 0 and Employer_ID is not null");
    for (c->Open(); !c->Eof(); c->Next()) {
      const TUpgradeEmployerFlags* employer = aEmployers.ByID(c->Fields(1).AsInteger());
      if (!employer || employer->HideLocalTaxes) continue;
      std::string data = c->Fields(3).IsNull() ? std::string() : c->Fields(3).AsString();
      TMemIniFile current;
      current.LoadFromText(data);
      if (current.SectionExists("LocalTax")) continue;
      if (!data.empty() && data.back() != '\n') data += "\r\n";
      rows.push_back({c->Fields(0).AsInteger(), data + PaycheckLocalTaxText(c->Fields(2).AsDouble())});
    }
  }
  auto write = aDB.CreateDSQL(&aTx, "update PaycheckInfo set Data = :Data where Paycheck_ID = :Paycheck_ID");
  for (const TRow& row : rows) {
    write->ParamByName("Data").SetAsString(row.Data);
    write->ParamByName("Paycheck_ID").SetAsInteger(row.Id);
    write->Execute();
  }
}

void SplitStateAllowances(TDBAccess& aDB, TDBTransaction& aTx, const std::string& aTable) {
  sqltext::CheckIdentifier(aTable, "table");
  // The casts round to the nearest integer; less 0.49 they truncate.
  aDB.CreateDSQL(&aTx, "update " + aTable +
                           " set StateAllow = cast(StAllow - 0.49 as integer),\r"
                           "  StateAddAllow = cast(((StAllow - cast(StAllow - 0.49 as integer)) * 10) - 0.49 as integer)\r"
                           "where StateAllow is null and StateAddAllow is null")
      ->Execute();
}

void MovePaycheckLocalTaxes(TDBAccess& aDB, TDBTransaction& aTx, const TEmployerList& aEmployers) {
  const bool allowance = aDB.FieldExists("PaycheckInfo", "StAllow");
  const bool altAllowance = aDB.FieldExists("AltPaycheckInfo", "StAllow");
  const bool localTax = aDB.FieldExists("PaycheckInfo", "LocalTax");
  if (allowance) SplitStateAllowances(aDB, aTx, "PaycheckInfo");
  if (altAllowance) SplitStateAllowances(aDB, aTx, "AltPaycheckInfo");
  if (localTax) ConvertPaycheckLocalTaxes(aDB, aTx, aEmployers);
  auto exec = [&](const std::string& aSQL) { aDB.CreateDSQL(&aTx, aSQL)->Execute(); };
  if (allowance) exec("ALTER TABLE PaycheckInfo DROP StAllow");
  if (localTax) exec("ALTER TABLE PaycheckInfo DROP LOCALTAX");
  if (altAllowance) exec("ALTER TABLE AltPaycheckInfo DROP StAllow");
}

bool LocalTaxLeftoversExist(TDBAccess& aDB) {
  return aDB.FieldExists("PaycheckInfo", "StAllow") || aDB.FieldExists("PaycheckInfo", "LocalTax") ||
         aDB.FieldExists("AltPaycheckInfo", "StAllow") || aDB.TableExists("PaycheckProjInfo") ||
         aDB.TableExists("PaycheckProjYearsInfo") || aDB.GeneratorExists("GEN_PAYCHECKPROJ_ID") ||
         aDB.GeneratorExists("GEN_PAYCHECKPROJYEARS_ID");
}

}  // namespace kivu::local_tax_upgrade
