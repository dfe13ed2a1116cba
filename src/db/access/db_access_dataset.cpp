// Creation of editable data sets and their extra fields.
#include <cctype>

#include "db/access/db_access.h"
#include "db/access/sql_text.h"

namespace kivu {

namespace {

// The table a select reads first: the identifier after its first "from".
std::string TableOfSelect(const std::string& aSQL) {
  const std::string upper = sqltext::UpperCase(aSQL);
  for (size_t at = upper.find("FROM"); at != std::string::npos; at = upper.find("FROM", at + 4)) {
    const bool startsWord = at == 0 || !(std::isalnum(static_cast<unsigned char>(upper[at - 1])) || upper[at - 1] == '_');
    const size_t after = at + 4;
    if (!startsWord || after >= upper.size() || !std::isspace(static_cast<unsigned char>(upper[after]))) continue;
    size_t begin = upper.find_first_not_of(" \t\r\n", after);
    if (begin == std::string::npos) return {};
    size_t end = begin;
    while (end < aSQL.size() && (std::isalnum(static_cast<unsigned char>(aSQL[end])) || aSQL[end] == '_' || aSQL[end] == '$')) ++end;
    return aSQL.substr(begin, end - begin);
  }
  return {};
}

TDataSetField* AddExtraField(TDBDataSet& aDS, TDBFieldKind aFieldType, const std::string& aName, int aSize,
                             TFieldKind aKind) {
  const int size = aFieldType == TDBFieldKind::String && aSize == 0 ? 20 : aSize;
  return aDS.AddField(aName, aFieldType, size, aKind);
}

}  // namespace

std::unique_ptr<TDBDataSet> TDBAccess::CreateDataset(TDBTransaction* aTx, const std::string& aTablename,
                                                     const std::string& aWhere) {
  return CreateDataset(aTx, aTablename, std::vector<std::string>{}, aWhere);
}

std::unique_ptr<TDBDataSet> TDBAccess::CreateDataset(TDBTransaction* aTx, const std::string& aTablename,
                                                     const std::vector<std::string>& aFields,
                                                     const std::string& aWhere) {
  sqltext::CheckIdentifier(aTablename, "table");
  std::string fields;
  for (const std::string& f : aFields) fields += (fields.empty() ? "" : ",") + sqltext::CheckIdentifier(f, "field");
  std::string sql = "select " + (fields.empty() ? std::string("*") : fields) + " from " + aTablename;
  if (!sqltext::Trim(aWhere).empty()) sql += " where " + sqltext::CheckCondition(aWhere);
  return std::make_unique<TDBDataSet>(*this, aTx, aTablename, sql);
}

std::unique_ptr<TDBDataSet> TDBAccess::CreateDatasetSQL(TDBTransaction* aTx, const std::string& aSQL) {
  return std::make_unique<TDBDataSet>(*this, aTx, TableOfSelect(aSQL), aSQL);
}

TDataSetField* TDBAccess::CreateCalculatedField(TDBDataSet& aDS, TDBFieldKind aFieldType, const std::string& aName,
                                                const std::string& aDisplayName, int aSize) {
  TDataSetField* f = AddExtraField(aDS, aFieldType, aName, aSize, TFieldKind::fkCalculated);
  if (f) f->DisplayLabel = aDisplayName.empty() ? aName : aDisplayName;
  return f;
}

TDataSetField* TDBAccess::CreateLookupField(TDBDataSet& aDS, TDBFieldKind aFieldType, const std::string& aName,
                                            const std::string& aDisplayName, TDBDataSet* aLookupDataset,
                                            const std::string& aKeyField, const std::string& aLookupKeyField,
                                            const std::string& aResultField, int aSize) {
  TDataSetField* f = AddExtraField(aDS, aFieldType, aName, aSize, TFieldKind::fkLookup);
  if (!f) return nullptr;
  f->DisplayLabel = aDisplayName;
  f->KeyFields = aKeyField;
  f->LookupDataSet = aLookupDataset;
  f->LookupKeyFields = aLookupKeyField;
  f->LookupResultField = aResultField;
  return f;
}

}  // namespace kivu
