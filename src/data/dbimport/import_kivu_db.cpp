#include "data/dbimport/import_kivu_db.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "data/backup_files.h"
#include "data/backup_interaction.h"
#include "data/fb_backup_restore.h"
#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/access/foreign_connection.h"
#include "db/access/sql_text.h"
#include "shared/diag_logger.h"
#include "shared/names_equal.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

void Trace(const std::string& aLabel, const std::string& aText) {
  if (IsLoggingOn()) DebugMessage("TdmImportKIVUDB", 0, aLabel + ": " + aText);
}

std::string ExceptionClass(const std::exception& e) {
  if (dynamic_cast<const EDBError*>(&e)) return "EDBError";
  if (dynamic_cast<const EKIVUException*>(&e)) return "EKIVUException";
  return "Exception";
}

bool Contains(const std::vector<std::string>& aList, const std::string& aName) {
  return std::any_of(aList.begin(), aList.end(), [&](const std::string& s) { return sqltext::SameText(s, aName); });
}

int IndexOfName(const std::vector<std::string>& aList, const std::string& aName) {
  for (size_t i = 0; i < aList.size(); ++i)
    if (sqltext::SameText(aList[i], aName)) return static_cast<int>(i);
  return -1;
}

TCopyValue ReadValue(const TDBField& aField) {
  if (aField.IsNull()) return {};
  switch (aField.Kind()) {
    case TDBFieldKind::Integer: return TCopyValue::OfInteger(aField.AsInteger());
    case TDBFieldKind::Float: return TCopyValue::OfDouble(aField.AsDouble());
    case TDBFieldKind::DateTime: return TCopyValue::OfDateTime(aField.AsDateTime());
    case TDBFieldKind::Blob: {
      TCopyValue v;
      v.Kind = TCopyValue::TKind::Bytes;
      v.Text = aField.AsBytes();
      if (v.Text.size() > kMaxSourceValueBytes)
        throw EKIVUException("A value of the database to import is too large to copy (" + aField.FieldName() + ").");
      return v;
    }
    case TDBFieldKind::String: {
      TCopyValue v = TCopyValue::OfText(aField.AsString());
      if (v.Text.size() > kMaxSourceValueBytes)
        throw EKIVUException("A value of the database to import is too large to copy (" + aField.FieldName() + ").");
      return v;
    }
  }
  return {};
}

void Bind(TDBParam& aParam, const TCopyValue& aValue) {
  switch (aValue.Kind) {
    case TCopyValue::TKind::Null: aParam.Clear(); break;
    case TCopyValue::TKind::Integer: aParam.SetAsInteger(aValue.Int); break;
    case TCopyValue::TKind::Double: aParam.SetAsDouble(aValue.Number); break;
    case TCopyValue::TKind::DateTime: aParam.SetAsDateTime(aValue.Number); break;
    case TCopyValue::TKind::Text: aParam.SetAsString(aValue.Text); break;
    case TCopyValue::TKind::Bytes: aParam.SetAsBytes(aValue.Text); break;
  }
}

std::string Cut(const std::string& aText, std::size_t aLength) {
  return aText.size() > aLength ? aText.substr(0, aLength) : aText;
}

// The tables a copy reads from the source.
std::vector<std::string> TablesRead() {
  std::vector<std::string> tables = {"CLIENTINFO", "EMPLOYERINFO", "GROUPINFO", "CLIENTGROUPLIST"};
  std::function<void(const TBaseKIVUDBTable&)> walk = [&](const TBaseKIVUDBTable& aNode) {
    for (const TTableInfo& e : aNode.Entries()) tables.push_back(sqltext::UpperCase(e.TableName));
    for (const auto& d : aNode.DetailTables()) walk(*d);
  };
  walk(TClientInfoTable());
  return tables;
}

}  // namespace

// One entry of a node with its statements on either side.
struct TdmImportKIVUDB::TEntryState {
  TTableInfo Info;
  bool Prepared = false;
  bool Usable = false;                  // both sides have the table and the source has its key
  std::vector<std::string> Select;      // source columns read
  std::vector<std::string> Insert;      // receiving columns written
  // Where each written column's value comes from.
  enum class TFrom { Special, Link, Key, Source, Default, Nothing };
  struct TPlan {
    TFrom From = TFrom::Nothing;
    int SourceIndex = -1;
    const TImportDefaultItem* Default = nullptr;
  };
  std::vector<TPlan> Plan;
  std::unique_ptr<TDBCursor> Cursor;
  std::unique_ptr<TDBDSQL> Statement;
};

TdmImportKIVUDB::TdmImportKIVUDB(TDBAccess& aDest) : FDest(aDest) {}

TdmImportKIVUDB::~TdmImportKIVUDB() {
  try {
    CloseSource();
  } catch (...) {
  }
}

void TdmImportKIVUDB::SetSourceMonitor(TDBMonitorProc aProc) {
  auto monitor = std::make_shared<TDBMonitor>();
  monitor->Proc = std::move(aProc);
  FSource.SetMonitor(monitor);
}

std::string TdmImportKIVUDB::OlderFormatMessage() {
  return "The database file was written by an older version of the database engine (on-disk structure 10.1), "
         "which this version cannot open.\r\rMake a backup of it with the older version of WQH and import the "
         "clients from that backup instead: backups of older versions can be restored here.";
}

void TdmImportKIVUDB::RemovePrivateFolder() {
  if (FPrivateFolder.empty()) return;
  RemoveFolderTree(FPrivateFolder);
  FPrivateFolder.clear();
}

void TdmImportKIVUDB::CloseSource() {
  FEntries.clear();
  FEmployerNode.reset();
  if (FSource.Connected()) FSource.Disconnect();
  FOpenedFile.clear();
  RemovePrivateFolder();
}

bool TdmImportKIVUDB::Connect(const std::string& aFile, const std::function<void()>& aHideProgress,
                              bool& aOlderFormat) {
  aOlderFormat = false;
  if (FSource.Connected()) FSource.Disconnect();
  // The source is a file on this computer, opened with the embedded engine;
  // its own triggers stay off.
  FSource.SetDatabaseName(aFile);
  FSource.SetUserName("SYSDBA");
  FSource.SetPassword("");
  SetNoDBTriggers(FSource, true);
  try {
    FSource.Connect();
    FOpenedFile = aFile;
    return true;
  } catch (const std::exception& e) {
    if (aHideProgress) aHideProgress();
    const std::string text = e.what();
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower.find("unsupported on-disk structure") != std::string::npos) {
      aOlderFormat = true;
      return false;
    }
    if (FInteraction)
      FInteraction->ShowError("Unable to Connect to Database",
                              "Exception occurred attempting to connect to database:\r\r" + text + " [" +
                                  ExceptionClass(e) + "]");
    return false;
  }
}

TClientListResult TdmImportKIVUDB::GetClientList(TImportClientList& aClientList,
                                                 const std::function<void()>& aHideProgress) {
  aClientList.clear();
  CloseSource();
  auto progress = [&](const std::string& aText) {
    if (OnClientListProgressEvent) OnClientListProgressEvent(aText);
  };
  std::string file;
  if (DatabaseFileType == dbftBackup) {
    std::string parent = FTempParent;
    if (parent.empty()) parent = std::filesystem::temp_directory_path().string();
    FPrivateFolder = MakePrivateFolder(parent, "dbimport");
    file = FPrivateFolder + "/Import.FDB";
    progress("Restoring backup");
    TFBRestoreData job;
    job.SetSourceFileName(BackupFileName);
    job.SetPassword(BackupPassword);
    job.SetDatabaseAction(draRename);
    job.SetDestFileName(file);
    job.SetDBUserName("SYSDBA");
    job.SetDBPassword("");
    if (FInteraction) job.SetInteraction(FInteraction);
    std::string error;
    try {
      job.Execute(false, error);
    } catch (const std::exception& e) {
      error = e.what();
    }
    if (!job.Success()) {
      if (aHideProgress) aHideProgress();
      RemovePrivateFolder();
      if (FInteraction)
        FInteraction->ShowError("Unable to Restore Backup",
                                "The backup could not be restored for the import:\r\r" +
                                    (error.empty() ? std::string("The restore did not finish.") : error));
      return TClientListResult::clrFailed;
    }
  } else if (DatabaseFileType == dbftDatabase) {
    if (ODSVersion == flft10) {
      if (aHideProgress) aHideProgress();
      return TClientListResult::clrOlderFormat;
    }
    file = DatabaseFileName;
    if (!IsFirebirdDatabaseFile(file)) {
      if (aHideProgress) aHideProgress();
      if (FInteraction)
        FInteraction->ShowError("Unable to Connect to Database",
                                "The file \"" + file + "\" is not a WQH client database.");
      return TClientListResult::clrFailed;
    }
  } else {
    return TClientListResult::clrFailed;
  }
  progress("Connecting to database");
  bool older = false;
  if (!Connect(file, aHideProgress, older)) {
    RemovePrivateFolder();
    return older ? TClientListResult::clrOlderFormat : TClientListResult::clrFailed;
  }
  progress("Loading Client List");
  TDBTransaction read(FSource, true);
  try {
    TDBCursor cursor(FSource.Attachment(), read, "Select Client_ID, FirstName, LastName from ClientInfo");
    cursor.Open();
    while (!cursor.Eof()) {
      if (static_cast<int>(aClientList.size()) >= kMaxSourceClients)
        throw EKIVUException("The database to import holds more clients than can be listed.");
      TImportClient c;
      c.ClientID = cursor.Fields(0).IsNull() ? -1 : cursor.Fields(0).AsInteger();
      c.FirstName = Cut(cursor.Fields(1).AsString(), kMaxListedNameLength);
      c.LastName = Cut(cursor.Fields(2).AsString(), kMaxListedNameLength);
      aClientList.push_back(std::move(c));
      cursor.Next();
    }
    cursor.Close();
    read.Commit();
  } catch (const std::exception& e) {
    Trace("GetClientList", e.what());
    if (read.InTransaction()) read.Rollback();
    aClientList.clear();
    if (aHideProgress) aHideProgress();
    if (FInteraction)
      FInteraction->ShowError("Unable to Read Client List",
                              std::string("The clients of the database to import could not be read:\r\r") + e.what());
    return TClientListResult::clrFailed;
  }
  return TClientListResult::clrListed;
}

void TdmImportKIVUDB::ReadSourceColumns(TDBTransaction& aRead) {
  FSourceFields.clear();
  const std::vector<std::string> read = TablesRead();
  TDBCursor cursor(FSource.Attachment(), aRead,
                   "select Rl.RDB$Relation_Name, Rl.RDB$FIELD_NAME\rfrom RDB$relation_fields Rl, RDB$Fields Fl\r"
                   "where Rl.RDB$Field_Source = Fl.RDB$Field_Name\rand (Rl.RDB$Base_Field is null) and "
                   "(Rl.RDB$System_Flag = 0)");
  cursor.Open();
  int rows = 0;
  while (!cursor.Eof()) {
    if (++rows > kMaxSourceColumnRows) throw EKIVUException("The database to import has too many columns to copy.");
    const std::string table = sqltext::Trim(cursor.Fields(0).AsString());
    const std::string column = sqltext::Trim(cursor.Fields(1).AsString());
    cursor.Next();
    if (!Contains(read, table)) continue;
    // Names go into statements unquoted (dialect 1 has no quoted names),
    // so only plain names that read back as themselves are accepted.
    if (!sqltext::IsIdentifier(column) || sqltext::UpperCase(column) != column)
      throw EKIVUException("The database to import cannot be copied: the table " + Cut(table, 63) +
                           " has a column whose name is not a plain column name.");
    std::vector<std::string>& list = FSourceFields[table];
    if (!Contains(list, column)) list.push_back(column);
  }
  cursor.Close();
  if (IsLoggingOn()) {
    std::string text;
    for (const auto& [t, c] : FSourceFields) text += t + "\r";
    Trace("FSouceTableFields.Text", text);
  }
}

const std::vector<std::string>* TdmImportKIVUDB::SourceColumns(const std::string& aTable) const {
  const auto it = FSourceFields.find(sqltext::UpperCase(aTable));
  return it == FSourceFields.end() ? nullptr : &it->second;
}

const std::vector<std::string>& TdmImportKIVUDB::DestColumns(const std::string& aTable) {
  const std::string key = sqltext::UpperCase(aTable);
  auto it = FDestFields.find(key);
  if (it != FDestFields.end()) return it->second;
  std::vector<std::string> fields;
  if (!FDest.TableFields(aTable, fields)) fields.clear();
  for (std::string& f : fields) f = sqltext::UpperCase(sqltext::Trim(f));
  return FDestFields[key] = std::move(fields);
}

void TdmImportKIVUDB::ReadEmployers(TDBTransaction& aRead, TDBTransaction& aWrite) {
  FSourceEmployers.clear();
  FDestEmployers.clear();
  if (SourceColumns("EmployerInfo")) {
    TDBCursor cursor(FSource.Attachment(), aRead, "Select Employer_ID, Employer_Name from EmployerInfo");
    cursor.Open();
    int rows = 0;
    while (!cursor.Eof()) {
      if (++rows > kMaxSourceRowsPerTable) throw EKIVUException("The database to import has too many employers.");
      if (!cursor.Fields(0).IsNull())
        FSourceEmployers[cursor.Fields(0).AsInteger()] = Cut(cursor.Fields(1).AsString(), 1000);
      cursor.Next();
    }
  }
  auto dest = FDest.CreateCursor(&aWrite, "select Employer_Name,Employer_Id from EmployerInfo");
  dest->Open();
  while (!dest->Eof()) {
    FDestEmployers.emplace_back(dest->Fields(0).AsString(), dest->Fields(1).AsInteger());
    dest->Next();
  }
}

std::vector<TdmImportKIVUDB::TEntryState>& TdmImportKIVUDB::EntriesOf(const TBaseKIVUDBTable& aNode) {
  auto it = FEntries.find(&aNode);
  if (it != FEntries.end()) return it->second;
  std::vector<TEntryState> list;
  for (TTableInfo& info : aNode.Entries()) {
    TEntryState s;
    s.Info = std::move(info);
    list.push_back(std::move(s));
  }
  return FEntries[&aNode] = std::move(list);
}

bool TdmImportKIVUDB::PrepareEntry(TEntryState& aEntry, TDBTransaction& aRead, TDBTransaction& aWrite) {
  if (aEntry.Prepared) return aEntry.Usable;
  aEntry.Prepared = true;
  const TTableInfo& info = aEntry.Info;
  const std::vector<std::string>* source = SourceColumns(info.TableName);
  const std::vector<std::string>& dest = DestColumns(info.TableName);
  if (!source || dest.empty() || !Contains(*source, info.PK)) return false;
  if (!info.MasterFieldName.empty() && !Contains(*source, info.MasterFieldName)) return false;
  // Table and column names below are the program's own or names that both
  // databases know; the receiving schema is ours.
  sqltext::CheckIdentifier(info.TableName, "table");
  const std::vector<std::string> defaultSources = FDefaults.SourceColumns(info.TableName);
  for (const std::string& c : *source)
    if (Contains(dest, c) || Contains(defaultSources, c) || sqltext::SameText(c, info.PK) ||
        sqltext::SameText(c, info.MasterFieldName))
      aEntry.Select.push_back(sqltext::UpperCase(c));
  std::string sql = "Select ";
  for (size_t i = 0; i < aEntry.Select.size(); ++i) sql += (i ? "," : "") + aEntry.Select[i];
  sql += " from " + info.TableName;
  if (!info.MasterFieldName.empty())
    sql += " where " + sqltext::CheckIdentifier(info.MasterFieldName, "column") + " = :" + info.MasterFieldName;
  aEntry.Cursor = std::make_unique<TDBCursor>(FSource.Attachment(), aRead, sql);

  // The receiving columns that get a value: all but GUID and a key that
  // the receiving database fills itself.
  for (const std::string& c : dest) {
    if (sqltext::SameText(c, "GUID")) continue;
    if (sqltext::SameText(c, info.PK) && !info.HasGenerator()) continue;
    const bool special = Contains(info.CustomFields, c);
    const bool fromSource = Contains(*source, c);
    const bool link = sqltext::SameText(c, info.MasterFieldName) || sqltext::SameText(c, "CLIENT_ID") ||
                      sqltext::SameText(c, "PERSON_ID") || sqltext::SameText(c, "PAYCHECK_ID");
    if (special || fromSource || link || sqltext::SameText(c, info.PK) || FDefaults.Lists(info.TableName, c))
      aEntry.Insert.push_back(c);
  }
  std::string fields;
  for (size_t i = 0; i < aEntry.Insert.size(); ++i) fields += (i ? "," : "") + aEntry.Insert[i];
  for (const std::string& c : aEntry.Insert) {
    TEntryState::TPlan plan;
    if (Contains(info.CustomFields, c)) {
      plan.From = TEntryState::TFrom::Special;
      plan.SourceIndex = IndexOfName(aEntry.Select, c);
    } else if (sqltext::SameText(c, info.PK)) {
      plan.From = TEntryState::TFrom::Key;
    } else if (sqltext::SameText(c, info.MasterFieldName) || sqltext::SameText(c, "CLIENT_ID") ||
               sqltext::SameText(c, "PERSON_ID") || sqltext::SameText(c, "PAYCHECK_ID")) {
      plan.From = TEntryState::TFrom::Link;
      plan.SourceIndex = IndexOfName(aEntry.Select, c);
    } else if (const int i = IndexOfName(aEntry.Select, c); i >= 0) {
      plan.From = TEntryState::TFrom::Source;
      plan.SourceIndex = i;
    } else if (const TImportDefaultItem* d = FDefaults.Find(info.TableName, c)) {
      plan.From = TEntryState::TFrom::Default;
      plan.Default = d;
    }
    aEntry.Plan.push_back(plan);
  }
  aEntry.Statement = FDest.CreateDSQL(&aWrite, TDBAccess::BuildInsert(info.TableName, fields));
  aEntry.Usable = true;
  return true;
}

void TdmImportKIVUDB::CopyNode(const TBaseKIVUDBTable& aNode, TIDChangeList* aPairs, bool aProgress,
                               const TRowFilter& aFilter, const TKeyMap& aOldKeys, const TKeyMap& aNewKeys,
                               TDBTransaction& aRead, TDBTransaction& aWrite) {
  for (TEntryState& entry : EntriesOf(aNode)) {
    if (!PrepareEntry(entry, aRead, aWrite)) continue;
    TDBCursor& cursor = *entry.Cursor;
    cursor.Close();
    if (!entry.Info.MasterFieldName.empty()) {
      const auto it = aOldKeys.find(sqltext::UpperCase(entry.Info.MasterFieldName));
      TDBParam& p = cursor.ParamByName(entry.Info.MasterFieldName);
      if (it == aOldKeys.end()) p.Clear();
      else p.SetAsInteger(it->second);
    }
    int count = 0;
    if (aProgress) {
      TDBCursor counter(FSource.Attachment(), aRead, "select count(*) from " + entry.Info.TableName);
      counter.Open();
      count = static_cast<int>(counter.Fields(0).AsInteger());
    }
    const int pkIndex = IndexOfName(entry.Select, entry.Info.PK);
    cursor.Open();
    int index = 0;
    while (!cursor.Eof()) {
      if (++index > kMaxSourceRowsPerTable)
        throw EKIVUException("The database to import has too many rows in " + entry.Info.TableName + ".");
      std::vector<TCopyValue> row;
      row.reserve(entry.Select.size());
      for (int i = 0; i < static_cast<int>(entry.Select.size()); ++i) row.push_back(ReadValue(cursor.Fields(i)));
      if (aProgress && OnImportDataProgress) {
        Trace("aIdx/aCount", std::to_string(index) + "/" + std::to_string(count));
        OnImportDataProgress(index, count);
      }
      const TCopyValue& pk = row[static_cast<size_t>(pkIndex)];
      const std::int64_t oldKey = pk.Kind == TCopyValue::TKind::Integer ? pk.Int : -1;
      if (!aFilter || aFilter(oldKey)) {
        const std::optional<std::int64_t> newKey = CopyRow(entry, row, aNewKeys, {}, aWrite);
        if (aPairs && oldKey >= 0 && newKey) aPairs->Add(oldKey, *newKey);
        // Children link to this row; rows without a new key of ours
        // (filled by the receiving database) have no children in the tree.
        if (newKey && oldKey >= 0) {
          TKeyMap oldKeys = aOldKeys, newKeys = aNewKeys;
          oldKeys[sqltext::UpperCase(entry.Info.PK)] = oldKey;
          newKeys[sqltext::UpperCase(entry.Info.PK)] = *newKey;
          for (const auto& child : aNode.DetailTables())
            if (sqltext::SameText(child->MasterTableName(), entry.Info.TableName))
              CopyNode(*child, nullptr, false, {}, oldKeys, newKeys, aRead, aWrite);
        }
      }
      cursor.Next();
    }
    cursor.Close();
  }
}

std::optional<std::int64_t> TdmImportKIVUDB::CopyRow(TEntryState& aEntry, const std::vector<TCopyValue>& aRow,
                                                     const TKeyMap& aNewKeys, const TRenameProc& aRename,
                                                     TDBTransaction& aWrite) {
  const TTableInfo& info = aEntry.Info;
  auto sourceValue = [&](const std::string& aColumn) -> std::optional<TCopyValue> {
    const int i = IndexOfName(aEntry.Select, aColumn);
    if (i < 0) return std::nullopt;
    return aRow[static_cast<size_t>(i)];
  };
  std::optional<std::int64_t> newKey;
  std::vector<TCopyValue> values(aEntry.Insert.size());
  for (size_t i = 0; i < aEntry.Insert.size(); ++i) {
    const std::string& c = aEntry.Insert[i];
    const TEntryState::TPlan& plan = aEntry.Plan[i];
    const TCopyValue* source = plan.SourceIndex >= 0 ? &aRow[static_cast<size_t>(plan.SourceIndex)] : nullptr;
    switch (plan.From) {
      case TEntryState::TFrom::Special: {
        std::optional<std::int64_t> translated;
        if (!source) {
          translated = Translate(aEntry, c, std::nullopt, *FRead, aWrite);
        } else if (!source->IsNull()) {
          const std::int64_t old = source->Kind == TCopyValue::TKind::Integer
                                       ? source->Int
                                       : static_cast<std::int64_t>(source->AsNumber());
          translated = Translate(aEntry, c, old, *FRead, aWrite);
        }
        if (translated) values[i] = TCopyValue::OfInteger(*translated);
        break;
      }
      case TEntryState::TFrom::Link:
        // The new key of the copied parent; a link to a row outside the
        // copied chain stays as the source has it.
        if (const auto it = aNewKeys.find(c); it != aNewKeys.end()) values[i] = TCopyValue::OfInteger(it->second);
        else if (source) values[i] = *source;
        break;
      case TEntryState::TFrom::Key:
        newKey = NextKey(info.Generator, aWrite);
        values[i] = TCopyValue::OfInteger(*newKey);
        break;
      case TEntryState::TFrom::Source: values[i] = *source; break;
      case TEntryState::TFrom::Default:
        if (const std::optional<TCopyValue> d = TImportDefaults::Value(*plan.Default, sourceValue, FNow)) values[i] = *d;
        break;
      case TEntryState::TFrom::Nothing: break;
    }
  }
  if (aRename) aRename(values, aEntry.Insert);
  TDBDSQL& statement = *aEntry.Statement;
  for (size_t i = 0; i < aEntry.Insert.size(); ++i) Bind(statement.ParamByName(aEntry.Insert[i]), values[i]);
  statement.ExecSQL();
  return newKey;
}

std::int64_t TdmImportKIVUDB::NextKey(const std::string& aGenerator, TDBTransaction& aWrite) {
  std::unique_ptr<TDBCursor>& cursor = FGenerators[sqltext::UpperCase(aGenerator)];
  if (!cursor)
    cursor = FDest.CreateCursor(&aWrite, "select GEN_ID(" +
                                             sqltext::CheckIdentifier(sqltext::UpperCase(aGenerator), "generator") +
                                             ", 1) from rdb$database");
  cursor->Close();
  cursor->Open();
  const std::int64_t value = cursor->Fields(0).AsInteger();
  cursor->Close();
  return value;
}

std::optional<std::int64_t> TdmImportKIVUDB::Translate(const TEntryState& aEntry, const std::string& aColumn,
                                                       const std::optional<std::int64_t>& aOld, TDBTransaction& aRead,
                                                       TDBTransaction& aWrite) {
  const std::string& table = aEntry.Info.TableName;
  if (sqltext::SameText(table, "ClientInfo") && sqltext::SameText(aColumn, "AGENT_ID")) {
    if (AgentID <= 0) return std::nullopt;
    return AgentID;
  }
  if (sqltext::SameText(table, "PAYCHECKINFO") && sqltext::SameText(aColumn, "EMPLOYER_ID")) {
    if (!aOld) return std::nullopt;
    return ImportEmployer(*aOld, aRead, aWrite);
  }
  throw EKIVUException("Table not handled: " + table + "; Field: " + aColumn);
}

std::optional<std::int64_t> TdmImportKIVUDB::ImportEmployer(std::int64_t aOldID, TDBTransaction& aRead,
                                                            TDBTransaction& aWrite) {
  if (const int i = FEmployerPairs.IndexByOldID(aOldID); i >= 0) return FEmployerPairs[i].second;
  const auto source = FSourceEmployers.find(aOldID);
  // A paycheck naming an employer the source does not have keeps no
  // employer: there is nothing to match or copy.
  if (source == FSourceEmployers.end()) return std::nullopt;
  if (ERMatchingOption == iemoUseExisting) {
    for (const auto& [name, id] : FDestEmployers)
      if (NamesEqual(name, source->second)) {
        FEmployerPairs.Add(aOldID, id);
        return id;
      }
  }
  if (!FEmployerNode) FEmployerNode = std::make_unique<TEmployerInfoTable>();
  std::vector<TEntryState>& entries = EntriesOf(*FEmployerNode);
  if (entries.empty() || !PrepareEntry(entries.front(), aRead, aWrite)) return std::nullopt;
  TEntryState& entry = entries.front();
  TDBCursor& cursor = *entry.Cursor;
  cursor.Close();
  cursor.ParamByName("EMPLOYER_ID").SetAsInteger(aOldID);
  cursor.Open();
  if (cursor.Eof()) return std::nullopt;
  std::vector<TCopyValue> row;
  for (int i = 0; i < static_cast<int>(entry.Select.size()); ++i) row.push_back(ReadValue(cursor.Fields(i)));
  cursor.Close();
  TRenameProc rename;
  if (ERMatchingOption == iemoAddSuffix)
    rename = [&](std::vector<TCopyValue>& aValues, const std::vector<std::string>& aColumns) {
      SuffixEmployerName(aValues, aColumns, aWrite);
    };
  const std::optional<std::int64_t> newID = CopyRow(entry, row, {}, rename, aWrite);
  if (newID) FEmployerPairs.Add(aOldID, *newID);
  return newID;
}

void TdmImportKIVUDB::SuffixEmployerName(std::vector<TCopyValue>& aValues, const std::vector<std::string>& aColumns,
                                         TDBTransaction& aWrite) {
  const int i = IndexOfName(aColumns, "Employer_Name");
  if (i < 0) return;
  TCopyValue& name = aValues[static_cast<size_t>(i)];
  std::string candidate = Cut((name.IsNull() ? std::string() : name.Text) + ERSuffix, kMaxEmployerNameLength);
  // The receiving names as this transaction sees them, compared here: the
  // server's Upper() leaves letters outside ASCII as they are.
  std::set<std::string> names;
  auto lookup = FDest.CreateCursor(&aWrite, "select Employer_Name from EmployerInfo");
  for (lookup->Open(); !lookup->Eof(); lookup->Next())
    if (!lookup->Fields(0).IsNull()) names.insert(CaseFreeNameKey(lookup->Fields(0).AsString()));
  lookup->Close();
  auto taken = [&](const std::string& aName) { return names.count(CaseFreeNameKey(aName)) > 0; };
  // The numbers add up (…1, …12, …123) as each candidate is tried in turn.
  for (int n = 1; taken(candidate) && n < 100000; ++n) {
    const std::string number = std::to_string(n);
    candidate = Cut(candidate, kMaxEmployerNameLength - number.size()) + number;
  }
  name = TCopyValue::OfText(candidate);
}

void TdmImportKIVUDB::CopyMemberships(const TIDChangeList& aClients, const TIDChangeList& aGroups,
                                      TDBTransaction& aRead, TDBTransaction& aWrite) {
  const std::vector<std::string>* columns = SourceColumns("ClientGroupList");
  if (!columns || !Contains(*columns, "CLIENT_ID") || !Contains(*columns, "GROUP_ID")) return;
  TDBCursor cursor(FSource.Attachment(), aRead, "Select Client_ID, Group_ID from ClientGroupList");
  auto insert = FDest.CreateDSQL(&aWrite, TDBAccess::BuildInsert("ClientGroupList", "Group_Id,Client_Id"));
  cursor.Open();
  int rows = 0;
  while (!cursor.Eof()) {
    if (++rows > kMaxSourceRowsPerTable) throw EKIVUException("The database to import has too many group members.");
    if (!cursor.Fields(0).IsNull() && !cursor.Fields(1).IsNull()) {
      const std::int64_t client = aClients.GetNewIDByOldID(cursor.Fields(0).AsInteger());
      const std::int64_t group = aGroups.GetNewIDByOldID(cursor.Fields(1).AsInteger());
      if (client >= 0 && group >= 0) {
        insert->ParamByName("Group_Id").SetAsInteger(group);
        insert->ParamByName("Client_Id").SetAsInteger(client);
        insert->ExecSQL();
      }
    }
    cursor.Next();
  }
}

void TdmImportKIVUDB::AddNewGroup(const TIDChangeList& aClients, TDBTransaction& aWrite) {
  const std::int64_t id = NextKey("GEN_GROUP_ID", aWrite);
  auto group = FDest.CreateDSQL(&aWrite, TDBAccess::BuildInsert("GroupInfo", "Group_Id,Group_Name,Group_Date"));
  group->ParamByName("Group_Id").SetAsInteger(id);
  group->ParamByName("Group_Name").SetAsString(GroupName);
  group->ParamByName("Group_Date").SetAsDateTime(FNow);
  group->ExecSQL();
  auto member = FDest.CreateDSQL(&aWrite, TDBAccess::BuildInsert("ClientGroupList", "Group_Id,Client_Id"));
  for (int i = 0; i < aClients.Count(); ++i) {
    member->ParamByName("Group_Id").SetAsInteger(id);
    member->ParamByName("Client_Id").SetAsInteger(aClients[i].second);
    member->ExecSQL();
  }
}

void TdmImportKIVUDB::DeleteAtSource(const TIDChangeList& aClients, TDBTransaction& aRead) {
  constexpr int kPerStatement = 1001;
  for (int start = 0; start < aClients.Count(); start += kPerStatement) {
    std::vector<std::int64_t> ids;
    for (int i = start; i < std::min(aClients.Count(), start + kPerStatement); ++i) ids.push_back(aClients[i].first);
    TDBDSQL statement(FSource.Attachment(), aRead,
                      "delete from clientinfo where client_id in (" + sqltext::IntegerList(ids) + ")");
    statement.ExecSQL();
  }
}

void TdmImportKIVUDB::ImportData() {
  if (!FSource.Connected()) throw EKIVUException("There is no database to import from.");
  FEmployerPairs.Clear();
  FEntries.clear();
  FEmployerNode.reset();
  FDestFields.clear();
  FNow = Now();
  TDBTransaction read(FSource, !DeleteImportClients);
  std::unique_ptr<TDBTransaction> write = FDest.CreateTransaction(false);
  FRead = &read;
  TIDChangeList clientPairs, groupPairs;
  try {
    ReadSourceColumns(read);
    ReadEmployers(read, *write);
    TClientInfoTable clients;
    TGroupInfoTable groups;
    std::vector<std::int64_t> chosen = ImportListType == iltSelected ? ClientIDList : std::vector<std::int64_t>{};
    std::sort(chosen.begin(), chosen.end());
    TRowFilter filter;
    if (!chosen.empty())
      filter = [&chosen](std::int64_t aKey) { return std::binary_search(chosen.begin(), chosen.end(), aKey); };
    CopyNode(clients, &clientPairs, true, filter, {}, {}, read, *write);
    CopyNode(groups, &groupPairs, false, {}, {}, {}, read, *write);
    CopyMemberships(clientPairs, groupPairs, read, *write);
    if (CreateGroup) AddNewGroup(clientPairs, *write);
    // The statements go before their transactions end.
    FEntries.clear();
    FGenerators.clear();
    write->Commit();
  } catch (...) {
    FEntries.clear();
    FGenerators.clear();
    FRead = nullptr;
    if (read.InTransaction()) read.Rollback();
    if (write->InTransaction()) write->Rollback();
    throw;
  }
  // The source loses the clients only once their copies are stored: a
  // failure from here on leaves them in both databases, never in neither.
  try {
    if (DeleteImportClients) DeleteAtSource(clientPairs, read);
    read.Commit();
  } catch (const std::exception& e) {
    FRead = nullptr;
    if (read.InTransaction()) read.Rollback();
    throw EKIVUException(std::string("The clients were copied, but they could not be deleted from the database they "
                                     "came from:\r\r") +
                         e.what());
  }
  FRead = nullptr;
}

}  // namespace kivu
