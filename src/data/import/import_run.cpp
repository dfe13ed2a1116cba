// The import run: one write transaction over every row of the import
// table, the match of each row against the stored clients, the client row
// and the membership in the import's group.
#include <algorithm>

#include "data/import/import_data_module.h"
#include "data/import/import_statement.h"
#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/other_acts_dm.h"
#include "plans/employer/employer.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/names_equal.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// The client columns a row may write, with the program field of each.
constexpr std::pair<const char*, const char*> kClientColumns[] = {
    {"Firstname", "FirstName"}, {"Lastname", "LastName"},       {"SSN", "SSN"},
    {"Address", "Address"},     {"City", "City"},               {"State", "State"},
    {"Zip", "Zip"},             {"HomePhone", "HomePhone"},     {"MobilePhone", "MobilePhone"},
    {"Fax", "Fax"},             {"WorkPhone", "WorkPhone"},     {"SpouseName", "SpouseName"}};

bool Listed(const std::vector<std::string>& aNames, const std::string& aName) {
  return std::any_of(aNames.begin(), aNames.end(), [&](const std::string& n) { return SameText(n, aName); });
}

}  // namespace

bool TdmImportKIVUData::IsFieldWritten(const std::string& aFieldName) const {
  if (!FSettings) return false;
  if (FSettings->MergeFieldOption == imfoSelectedFields) return Listed(FSettings->MergeFields, aFieldName);
  return Listed(FSettings->ImportedFields, aFieldName);
}

Variant TdmImportKIVUData::Value(const std::string& aField) const {
  const int f = FImportData.FindField(aField);
  if (f < 0 || FRow < 0 || FRow >= FImportData.Records().RecordCount()) return {};
  return FImportData.Records().Value(FRow, f);
}

std::string TdmImportKIVUData::Text(const std::string& aField) const {
  const Variant v = Value(aField);
  if (v.Kind() == Variant::vkDate) return DateToStr(v.AsDate());
  return AssignVarStr(v);
}

double TdmImportKIVUData::Number(const std::string& aField) const { return VarToFloatDef(Value(aField), 0); }

bool TdmImportKIVUData::Flag(const std::string& aField) const {
  const Variant v = Value(aField);
  if (v.Kind() == Variant::vkBoolean) return v.AsBoolean();
  if (v.Kind() == Variant::vkString) {
    const std::string t = UpperCase(Trim(v.AsString()));
    return t == "T" || t == "TRUE" || t == "Y" || t == "YES" || t == "1";
  }
  return VarToFloatDef(v, 0) != 0;
}

TDateTime TdmImportKIVUData::DateValue(const std::string& aField) const {
  const Variant v = Value(aField);
  if (v.Kind() == Variant::vkDate) return v.AsDate();
  if (v.IsNumeric() && v.Kind() != Variant::vkBoolean) return v.ToDouble();
  return 0;
}

bool TdmImportKIVUData::HasValue(const std::string& aField) const {
  const Variant v = Value(aField);
  if (v.IsEmpty() || v.IsNull()) return false;
  return v.Kind() != Variant::vkString || !Trim(v.AsString()).empty();
}

void TdmImportKIVUData::Note(const std::string& aText) { FEntry->Notes().Add(intRangeError, aText); }

std::int64_t TdmImportKIVUData::FirstKey(const std::string& aSQL, const std::string& aParam, std::int64_t aValue) {
  auto c = FDB.CreateCursor(FTx.get(), aSQL);
  c->ParamByName(aParam).SetAsInteger(aValue);
  c->Open();
  return c->Eof() ? 0 : c->Fields(0).AsInteger();
}

int TdmImportKIVUData::CreateImportGroup(const std::string& aName) {
  auto tx = FDB.CreateTransaction(false);
  const int id = static_cast<int>(FDB.GeneratorValue("GEN_GROUP_ID", 1));
  auto s = FDB.CreateDSQL(tx.get(), TDBAccess::BuildInsert("GroupInfo", "Group_Name,Group_Date,Group_Id"));
  s->ParamByName("Group_Name").SetAsString(aName);
  s->ParamByName("Group_Date").SetAsDateTime(Now());
  s->ParamByName("Group_Id").SetAsInteger(id);
  s->ExecSQL();
  s.reset();
  tx->Commit();
  return id;
}

void TdmImportKIVUData::GetGroupList(std::vector<std::pair<std::string, int>>& aList) {
  auto tx = FDB.CreateTransaction(true);
  {
    auto c = FDB.CreateCursor(tx.get(), "select Group_Name,Group_Id from GroupInfo");
    for (c->Open(); !c->Eof(); c->Next())
      aList.emplace_back(c->Fields(0).AsString(), static_cast<int>(c->Fields(1).AsInteger()));
  }
  tx->Commit();
}

std::int64_t TdmImportKIVUData::MatchClient(TSMIImportRecordExists aIRE, bool aCaseSensitive, bool& aSeveral) {
  aSeveral = false;
  // With case ignored the names are compared here: the server's Upper()
  // leaves letters outside ASCII as they are. The server only narrows the
  // rows by the names' lengths, which upper-casing keeps.
  const std::string first = aCaseSensitive ? "ci.Firstname=:Firstname and\r"
                                           : "octet_length(ci.Firstname)=:Firstname and\r";
  const std::string last = aCaseSensitive ? "ci.Lastname=:Lastname" : "octet_length(ci.Lastname)=:Lastname";
  const std::string names = aCaseSensitive ? "" : ",ci.Firstname,ci.Lastname";
  std::string sql;
  switch (aIRE) {
    case ireUnassigned: return 0;
    case ireSSN: sql = "select Client_Id from ClientInfo where SSN=:SSN"; break;
    case ireFirstLastName: sql = "select ci.Client_Id" + names + " from ClientInfo ci\rwhere\r" + first + last; break;
    case ireFirstLastEmployer:
      sql = "select ci.Client_Id" + names +
            "\rfrom ClientInfo ci\rjoin PersonInfo pi on pi.Client_Id=ci.Client_Id\r"
            "join PaycheckInfo py on py.Person_Id=pi.Person_Id\rwhere\r" +
            first + last + " and py.Employer_Id=:Employer_Id";
      break;
  }
  auto c = FDB.CreateCursor(FTx.get(), sql);
  const std::string firstName = aIRE == ireSSN ? std::string() : Text("FirstName");
  const std::string lastName = aIRE == ireSSN ? std::string() : Text("LastName");
  if (aIRE == ireSSN) {
    c->ParamByName("SSN").SetAsString(Text("SSN"));
  } else {
    if (aCaseSensitive) {
      c->ParamByName("Firstname").SetAsString(firstName);
      c->ParamByName("Lastname").SetAsString(lastName);
    } else {
      c->ParamByName("Firstname").SetAsInteger(static_cast<std::int64_t>(firstName.size()));
      c->ParamByName("Lastname").SetAsInteger(static_cast<std::int64_t>(lastName.size()));
    }
    if (aIRE == ireFirstLastEmployer) c->ParamByName("Employer_Id").SetAsInteger(FSettings->EmployerID);
  }
  const bool compareHere = aIRE != ireSSN && !aCaseSensitive;
  // Of several clients that match, the lowest key wins, whatever order the
  // server returns them in.
  std::int64_t found = 0;
  for (c->Open(); !c->Eof(); c->Next()) {
    if (compareHere && !(NamesEqual(c->Fields(1).IsNull() ? "" : c->Fields(1).AsString(), firstName) &&
                         NamesEqual(c->Fields(2).IsNull() ? "" : c->Fields(2).AsString(), lastName)))
      continue;
    const std::int64_t id = c->Fields(0).AsInteger();
    if (found == 0) found = id;
    else if (id != found) {
      aSeveral = true;
      found = std::min(found, id);
    }
  }
  return found;
}

void TdmImportKIVUData::LoadDataSetToDatabase(TSMIImportActionType aIAT, TSMIImportRecordExists aIRE,
                                              bool aCaseSensitive) {
  if (!FSettings) throw EKIVUException("The import has no settings.");
  const std::optional<int> profile = InstalledDefaultRiskProfileID();
  FHasRiskProfile = profile.has_value();
  FRiskProfileID = profile.value_or(0);
  FEmployer = std::make_unique<TEmployer>();
  FEmployers.LoadEmployer(FSettings->EmployerID, *FEmployer);
  FAgentID = AgentSource ? AgentSource() : (MasterDMCreated() ? GetMasterDM().AgentID() : 0);
  const bool matching = aIAT != iatAlwaysAdd;

  FGroupID = 0;
  const TSMIGroupConfig& group = FSettings->GroupConfig();
  if (group.CreateNewGroup) FGroupID = CreateImportGroup(group.NewGroupName);
  else if (group.UseExistingGroup) FGroupID = group.ExistingGroupID;

  FTx = FDB.CreateTransaction(false);
  FImportLog.Clear();
  try {
    const int count = FImportData.Records().RecordCount();
    for (FRow = 0; FRow < count;) {
      bool several = false;
      std::int64_t clientID = matching ? MatchClient(aIRE, aCaseSensitive, several) : 0;
      const bool found = clientID != 0;
      FEntry = &FImportLog.Add();
      FEntry->KIVUID = static_cast<int>(clientID);
      FEntry->FirstName = Text("FirstName");
      FEntry->LastName = Text("LastName");
      FEntry->Found = found;
      FEntry->SeveralMatched = several;
      if (several)
        Note("More than one client matched this record; the client with the lowest ID (" + std::to_string(clientID) +
             ") was used.");
      if (!found && aIAT != iatUpdateOnly) clientID = AddUpdateClientInfo(false, 0);
      else if (found && (aIAT == iatUpdateAdd || aIAT == iatUpdateOnly)) AddUpdateClientInfo(true, clientID);

      if (FGroupID > 0 && clientID != 0) {
        auto c = FDB.CreateCursor(FTx.get(),
                                  "select Group_Id,Client_Id from ClientGroupList where Client_Id=:Client_Id and "
                                  "Group_Id=:Group_Id");
        c->ParamByName("Client_Id").SetAsInteger(clientID);
        c->ParamByName("Group_Id").SetAsInteger(FGroupID);
        c->Open();
        if (c->Eof()) {
          auto s = FDB.CreateDSQL(FTx.get(), TDBAccess::BuildInsert("ClientGroupList", "Client_Id,Group_Id"));
          s->ParamByName("Client_Id").SetAsInteger(clientID);
          s->ParamByName("Group_Id").SetAsInteger(FGroupID);
          s->ExecSQL();
        }
      }
      ++FRow;
      if (OnProgress) {
        bool abort = false;
        OnProgress(*this, FRow, count, abort);
        if (abort) throw EImportAborted();
      }
    }
    FTx->Commit();
  } catch (...) {
    FEntry = nullptr;
    FOtherActs.reset();
    if (FTx && FTx->InTransaction()) FTx->Rollback();
    FTx.reset();
    FRow = -1;
    throw;
  }
  FEntry = nullptr;
  FOtherActs.reset();
  FTx.reset();
  FRow = -1;
}

std::int64_t TdmImportKIVUData::AddUpdateClientInfo(bool aFound, std::int64_t aClientID) {
  TImportStatement s;
  for (const auto& [column, field] : kClientColumns)
    if (!aFound || IsFieldWritten(field)) s.SetText(column, Text(field));
  s.SetText("Encrypted", "F");
  const TDateTime now = Now();
  s.SetDateTime("Updated_Datetime", now);
  if (IsFieldWritten("Import ID") && !Text("Import ID").empty()) s.SetText("ImportID", Text("Import ID"));
  std::int64_t clientID = aClientID;
  if (!aFound) {
    clientID = FDB.GeneratorValue("GEN_CLIENT_ID", 1);
    if (FAgentID > 0) s.SetInt("Agent_Id", FAgentID);
    s.SetDateTime("Created_Datetime", now);
    if (FHasRiskProfile) s.SetInt("RiskProfile_Id", FRiskProfileID);
    s.ExecuteInsert(FDB, *FTx, "ClientInfo", "", {}, "Client_Id", clientID);
  } else {
    s.ExecuteUpdate(FDB, *FTx, "ClientInfo", "Client_Id", clientID);
  }
  FEntry->ClientRecordAction = aFound ? iraUpdated : iraAdded;
  FEntry->KIVUID = static_cast<int>(clientID);

  AddUpdatePersonInfo(aFound, clientID);
  if (IsFieldWritten("Percent of Income")) AddUpdatePensionInfo(aFound, clientID);
  if (!aFound && HasOtherActsData()) AddSavingsActs(clientID);
  return clientID;
}

bool TdmImportKIVUData::HasOtherActsData() const {
  for (int a = 1; a <= 4; ++a)
    for (const char* part : {" Name", " Balance", " Contribution", " Contribs. Per Year"})
      if (IsFieldWritten("Act #" + std::to_string(a) + part)) return true;
  return false;
}

}  // namespace kivu
