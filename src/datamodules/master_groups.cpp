// Client groups (GROUPINFO with its members in CLIENTGROUPLIST) and the
// program event log CALCULATORUSELOG.
#include "datamodules/master_dm.h"
#include "datamodules/user_prompts.h"
#include "shared/client_groups.h"
#include "shared/integer_list.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// Both question kinds of the group deletes: warning icon, Yes/No, No by default.
bool Confirm(const std::string& aText, const std::string& aCaption) {
  return UserPrompts().AskYesNo(aText, aCaption, piWarning, false);
}

std::vector<std::int64_t> GroupClientIDs(TDBAccess& aDB, TDBTransaction& aTx, int aGroupID) {
  std::vector<std::int64_t> ids;
  auto c = aDB.CreateCursor(&aTx, "select Client_Id, Group_ID from ClientGroupList where Group_Id=:groupid");
  c->ParamByName("groupid").SetAsInteger(aGroupID);
  for (c->Open(); !c->Eof(); c->Next()) ids.push_back(c->Fields(0).AsInteger());
  return ids;
}

}  // namespace

void TdmMaster::GetGroups(TKIVUGroups& aGroups) {
  aGroups.Clear();
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select Group_ID, Group_Name, Group_Date from GroupInfo order by Group_Name");
  for (c->Open(); !c->Eof(); c->Next())
    aGroups.Add(static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString(),
                c->Fields(2).IsNull() ? 0 : c->Fields(2).AsDateTime());
  c.reset();
  tx->Commit();
}

void TdmMaster::GetGroupClientIDs(int aGroupID, TIntegerList& aClientIDs) {
  aClientIDs.Clear();
  auto tx = FDBAccess->CreateTransaction(true);
  for (std::int64_t id : GroupClientIDs(*FDBAccess, *tx, aGroupID)) aClientIDs.Add(static_cast<int>(id));
  tx->Commit();
}

bool TdmMaster::HasGroups() { return FDBAccess->GetRecordCount(nullptr, "GROUPINFO", "") > 0; }

bool TdmMaster::IsClientInGroups(int aClientID, const TIntegerList& aGroupIDs) {
  TIntegerList clients;
  clients.Add(aClientID);
  return AreClientsInGroups(clients, aGroupIDs);
}

bool TdmMaster::AreClientsInGroups(const TIntegerList& aClientIDs, const TIntegerList& aGroupIDs) {
  auto tx = FDBAccess->CreateTransaction(true);
  auto c = FDBAccess->CreateCursor(tx.get(), "select Client_Id,Group_Id from ClientGroupList");
  bool found = false;
  for (c->Open(); !c->Eof() && !found; c->Next())
    found = aGroupIDs.ValueExists(static_cast<int>(c->Fields(1).AsInteger())) &&
            aClientIDs.ValueExists(static_cast<int>(c->Fields(0).AsInteger()));
  c.reset();
  tx->Commit();
  return found;
}

void TdmMaster::AddGroupWithClients(const std::string& aGroupName, const std::vector<int>& aClientIDs) {
  if (aClientIDs.empty()) return;
  auto tx = FDBAccess->CreateTransaction(false);
  const std::int64_t groupID = FDBAccess->GeneratorValue("GEN_GROUP_ID", 1);
  auto group = FDBAccess->CreateDSQL(tx.get(), TDBAccess::BuildInsert("GroupInfo", "Group_Id,Group_Name,Group_Date"));
  group->ParamByName("Group_Id").SetAsInteger(groupID);
  group->ParamByName("Group_Name").SetAsString(aGroupName);
  group->ParamByName("Group_Date").SetAsDateTime(Now());
  group->Execute();
  auto member = FDBAccess->CreateDSQL(tx.get(), TDBAccess::BuildInsert("ClientGroupList", "Group_Id,Client_Id"));
  for (int clientID : aClientIDs) {
    member->ParamByName("Group_Id").SetAsInteger(groupID);
    member->ParamByName("Client_Id").SetAsInteger(clientID);
    member->Execute();
  }
  group.reset();
  member.reset();
  tx->Commit();
}

void TdmMaster::DeleteGroupClients(TDBTransaction& aTx, int aGroupID,
                                   const std::function<void(int, int)>& aProgress) {
  std::vector<std::int64_t> ids = GroupClientIDs(*FDBAccess, aTx, aGroupID);
  std::erase(ids, FClientID);
  const int count = static_cast<int>(ids.size());
  int number = 0;
  FDBAccess->DeleteRecords(&aTx, "ClientInfo", "Client_Id", ids, [&](std::int64_t) { aProgress(++number, count); });
}

void TdmMaster::DeleteGroup(int aGroupID, bool aClientsInGroup) {
  TBusyCursorScope busy;
  auto tx = FDBAccess->CreateTransaction(false);
  std::string name;
  {
    auto c = FDBAccess->CreateCursor(tx.get(), "select Group_Id, Group_Name from GroupInfo where Group_Id=:groupid");
    c->ParamByName("groupid").SetAsInteger(aGroupID);
    c->Open();
    if (c->Eof()) return;
    name = c->Fields(1).AsString();
  }
  auto deleteGroup = [&] { FDBAccess->DeleteRecord(tx.get(), "GroupInfo", "Group_Id", aGroupID); };
  if (aClientsInGroup) {
    const std::size_t members = GroupClientIDs(*FDBAccess, *tx, aGroupID).size();
    if (!Confirm(Format("You are about to delete the group \"%s\" AND all %.0n client's associated with that group. "
                        "Continue?\r\rNote: This can NOT be undone.",
                        {name, static_cast<double>(members)}),
                 "Confirm to delete Group and Clients"))
      return;
    TProgressScope progress("Delete Group and Clients", "");
    progress.Set("", 0);
    DeleteGroupClients(*tx, aGroupID, [&](int aNumber, int aCount) {
      progress.Set(Format("Deleting Client %d of %d", {aNumber, aCount}), aNumber * 100 / aCount);
    });
    deleteGroup();
  } else {
    if (!Confirm(Format("Confirm the deletion of the group \"%s\".\r\nNote: The client files associated with this "
                        "group will NOT be deleted.",
                        {name}),
                 "Confirm to delete Group"))
      return;
    deleteGroup();
  }
  tx->Commit();
}

void TdmMaster::DeleteGroups(const TIntegerList& aGroupIDs, bool aClientsInGroup) {
  std::string names;
  {
    auto tx = FDBAccess->CreateTransaction(true);
    auto c = FDBAccess->CreateCursor(tx.get(), "select Group_Id, Group_Name from GroupInfo");
    for (c->Open(); !c->Eof(); c->Next()) {
      if (!aGroupIDs.ValueExists(static_cast<int>(c->Fields(0).AsInteger()))) continue;
      if (!names.empty()) names += ", ";
      names += c->Fields(1).AsString();
    }
    c.reset();
    tx->Commit();
  }
  const bool yes =
      aClientsInGroup
          ? Confirm(Format("You are about to delete the group(s) \"%s\" AND all client's associated with those "
                           "group(s). Continue?\r\rNote: This can NOT be undone.",
                           {names}),
                    "Confirm to delete Group(s) and Clients")
          : Confirm(Format("Confirm the deletion of the group(s) \"%s\".\r\nNote: The client files associated with "
                           "this group will NOT be deleted.",
                           {names}),
                    "Confirm to delete Group(s)");
  if (!yes) return;
  TBusyCursorScope busy;
  TProgressScope progress("Delete Group(s) and Clients", "");
  progress.Set("", 0);
  auto tx = FDBAccess->CreateTransaction(false);
  const int count = aGroupIDs.Count();
  for (int n = 1; n <= count; ++n) {
    const int groupID = aGroupIDs.Items(n - 1);
    const std::string status = Format("Deleting Group %d of %d", {n, count});
    progress.Set(status, n * 100 / count);
    if (aClientsInGroup) {
      DeleteGroupClients(*tx, groupID, [&](int aNumber, int aCount) {
        progress.Set(status + Format(", Deleting Client %d of %d", {aNumber, aCount}), aNumber * 100 / aCount);
      });
    }
    FDBAccess->DeleteRecord(tx.get(), "GroupInfo", "Group_Id", groupID);
  }
  tx->Commit();
}

void TdmMaster::LogProgramEvent(int aEventType, int aCalculatorID, int aClientID, const std::string& aDetails) {
  auto tx = FDBAccess->CreateTransaction(false);
  auto insert = FDBAccess->CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("CalculatorUseLog", "EventType_Id,Calcualtor_Id,Client_Id,Details"));
  insert->ParamByName("EventType_Id").SetAsInteger(aEventType);
  insert->ParamByName("Calcualtor_Id").SetAsInteger(aCalculatorID);
  insert->ParamByName("Client_Id").SetAsInteger(aClientID);
  if (!aDetails.empty()) insert->ParamByName("Details").SetAsString(aDetails);
  insert->Execute();
  insert.reset();
  tx->Commit();
}

}  // namespace kivu
