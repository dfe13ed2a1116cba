#include "db/upgrade/steps/step_support.h"

#include "db/access/db_access.h"
#include "db/access/sql_text.h"

namespace kivu {

bool ContainsText(const std::string& aText, const std::string& aPart) {
  return sqltext::UpperCase(aText).find(sqltext::UpperCase(aPart)) != std::string::npos;
}

bool TKIVUUpgradeStep::AddFields(const std::string& aTable, std::initializer_list<TFieldDef> aFields) {
  sqltext::CheckIdentifier(aTable, "table");
  std::string clauses;
  for (const TFieldDef& f : aFields) {
    if (FieldExists(aTable, f.Name)) continue;
    sqltext::CheckIdentifier(f.Name, "column");
    if (!clauses.empty()) clauses += ",\r  ";
    clauses += std::string("ADD ") + f.Name + " " + f.Definition;
  }
  if (clauses.empty()) return false;
  Exec("ALTER TABLE " + aTable + "\r  " + clauses);
  return true;
}

bool TKIVUUpgradeStep::DropFields(const std::string& aTable, std::initializer_list<const char*> aFields) {
  sqltext::CheckIdentifier(aTable, "table");
  std::string clauses;
  for (const char* f : aFields) {
    if (!FieldExists(aTable, f)) continue;
    sqltext::CheckIdentifier(f, "column");
    if (!clauses.empty()) clauses += ",\r  ";
    clauses += std::string("DROP ") + f;
  }
  if (clauses.empty()) return false;
  Exec("ALTER TABLE " + aTable + "\r  " + clauses);
  return true;
}

bool TKIVUUpgradeStep::AnyFieldMissing(const std::string& aTable, std::initializer_list<const char*> aFields) {
  for (const char* f : aFields) {
    if (!FieldExists(aTable, f)) return true;
  }
  return false;
}

void TKIVUUpgradeStep::AddFieldsThenFill(const std::string& aTable, std::initializer_list<TFieldDef> aFields,
                                         std::initializer_list<std::string> aFills) {
  AddFields(aTable, aFields);
  ReConnect();
  if (aFills.size() > 0) Fill(aFills);
}

bool TKIVUUpgradeStep::FieldMissingOrUnfilled(const std::string& aTable, const std::string& aField) {
  return !FieldExists(aTable, aField) || FillPending(aTable, aField);
}

bool TKIVUUpgradeStep::FillPending(const std::string& aTable, const std::string& aField) {
  if (Recorded() || !FieldExists(aTable, aField)) return false;
  sqltext::CheckIdentifier(aTable, "table");
  sqltext::CheckIdentifier(aField, "column");
  return ScalarInt("select first 1 1 from " + aTable + " where " + aField + " is null", 0) == 1;
}

void TKIVUUpgradeStep::Fill(std::initializer_list<std::string> aStatements) { FillAll(aStatements); }

void TKIVUUpgradeStep::FillAll(const std::vector<std::string>& aStatements) {
  if (aStatements.empty()) return;
  try {
    for (const std::string& sql : aStatements) ExecSQL(sql, false);
    TDBTransaction& tx = DB().IBConn().DefaultTransaction();
    if (tx.InTransaction()) tx.Commit();
  } catch (...) {
    RollbackDefault();
    throw;
  }
}

bool TKIVUUpgradeStep::CreateTableIfMissing(const std::string& aTable, const std::string& aCreateSQL) {
  if (TableExists(aTable)) return false;
  Exec(aCreateSQL);
  return true;
}

std::int64_t TKIVUUpgradeStep::ScalarInt(const std::string& aSQL, std::int64_t aDefault) {
  auto c = CreateCursor(aSQL);
  c->Open();
  return c->Eof() || c->Fields(0).IsNull() ? aDefault : c->Fields(0).AsInteger();
}

std::int64_t TKIVUUpgradeStep::GeneratorCurrent(const std::string& aName) {
  sqltext::CheckIdentifier(aName, "generator");
  return ScalarInt("select gen_id(" + aName + ", 0) from rdb$database", 0);
}

void TKIVUUpgradeStep::SetGenerator(const std::string& aName, std::int64_t aValue) {
  sqltext::CheckIdentifier(aName, "generator");
  Exec("SET GENERATOR " + aName + " TO " + std::to_string(aValue));
}

bool TKIVUUpgradeStep::CreateGeneratorStartingAt(const std::string& aName, std::int64_t aValue) {
  if (GeneratorExists(aName)) return false;
  sqltext::CheckIdentifier(aName, "generator");
  // One statement, so the generator never exists without its value.
  Exec("CREATE SEQUENCE " + aName + " START WITH " + std::to_string(aValue));
  return true;
}

bool TKIVUUpgradeStep::TriggerSourceContains(const std::string& aTrigger, const std::string& aText) {
  std::string table, source;
  return TriggerExists(aTrigger, table, source) && ContainsText(source, aText);
}

std::string TKIVUUpgradeStep::DomainCheck(const std::string& aDomain) {
  std::string source;
  if (!GetDomainExists(aDomain, source)) return {};
  return source;
}

bool TKIVUUpgradeStep::KeyGeneratorMissing(const std::string& aTable, const std::string& aKeyField) {
  return !GeneratorExists("GEN_" + aKeyField) || !TriggerExists("TRIG_" + aTable + "_BI");
}

namespace {

const char* const kMarkClientChanged = "execute procedure ClientInfoChanged(New.CLIENT_ID);";

}  // namespace

bool TKIVUUpgradeStep::ClientTableIncomplete(const TClientTableDef& aTable) {
  return !TableExists(aTable.Table) || KeyGeneratorMissing(aTable.Table, aTable.KeyField) ||
         !TriggerExists(aTable.UpdateTrigger);
}

void TKIVUUpgradeStep::CreateClientTable(const TClientTableDef& aTable) {
  const std::string table = sqltext::CheckIdentifier(aTable.Table, "table");
  const std::string key = sqltext::CheckIdentifier(aTable.KeyField, "key column");
  CreateTableIfMissing(table, "CREATE TABLE " + table + " (\r  " + key + " DM_KEY,\r" + aTable.Columns +
                                  ",\r  CONSTRAINT " + table + "_PK PRIMARY KEY (" + key + "),\r  CONSTRAINT " +
                                  sqltext::CheckIdentifier(aTable.ForeignKey, "constraint") +
                                  " FOREIGN KEY (CLIENT_ID) REFERENCES CLIENTINFO (CLIENT_ID) ON DELETE CASCADE)");
  CreateKeyGeneratorIfMissing(table, key, std::string("\r  ") + kMarkClientChanged + "\r");
  const std::string trigger = sqltext::CheckIdentifier(aTable.UpdateTrigger, "trigger");
  if (!TriggerExists(trigger)) {
    Exec("CREATE TRIGGER " + trigger + " FOR " + table + " ACTIVE BEFORE UPDATE POSITION 0\rAS BEGIN\r  " +
         kMarkClientChanged + "\rEND");
  }
}

void TKIVUUpgradeStep::RollbackDefault() {
  TDBTransaction& tx = DB().IBConn().DefaultTransaction();
  if (tx.InTransaction()) tx.Rollback();
}

}  // namespace kivu
