// The rows of CustomPlanInfo. Every read runs in a read transaction of its
// own and every write in a write transaction of its own; a failed write is
// rolled back and its error passed on. Values always travel as parameters.
#include "datamodules/custom_pension_plans_dm.h"

#include <sstream>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/transaction_runner.h"
#include "datamodules/master_dm.h"
#include "pension/pension_plan_source.h"
#include "plans/employer/employer_services.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/names_equal.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kNoPlanName = "(No Plan)";

const char* VisibleFlag(bool aVisible) { return aVisible ? "T" : "F"; }

void Trace(const std::string& aName) {
  if (IsLoggingOn()) DiagLogger().Send(aName);
}

}  // namespace

TdmCustomPensionPlans::TdmCustomPensionPlans(TDBAccess& aDBAccess, TAgentIDSource aAgentID)
    : FDBAccess(aDBAccess), FAgentID(std::move(aAgentID)) {}

int TdmCustomPensionPlans::AgentID() const { return FAgentID ? FAgentID() : GetMasterDM().AgentID(); }

int TdmCustomPensionPlans::CreatePlan(const std::string& aPlanName, bool aVisible, std::istream& aData) {
  const int id = static_cast<int>(FDBAccess.GeneratorValue("GEN_CUSTOMPLAN_ID", 1));
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto insert = FDBAccess.CreateDSQL(
        aTx, TDBAccess::BuildInsert("CustomPlanInfo", "CustomPlan_Id,Agent_Id,CustomPlanName,Visible,Data"));
    insert->Prepare();
    insert->Params(0).SetAsInteger(id);
    insert->Params(1).SetAsInteger(AgentID());
    insert->Params(2).SetAsString(aPlanName);
    insert->Params(3).SetAsString(VisibleFlag(aVisible));
    insert->Params(4).LoadFromStream(aData);
    insert->Execute();
  });
  return id;
}

void TdmCustomPensionPlans::UpdatePlan(int aPlanID, bool aVisible, std::istream& aData) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto update = FDBAccess.CreateDSQL(
        aTx, "update CustomPlanInfo set Visible=:visible,Data=:data,Agent_Id=:agentid where CustomPlan_Id=:id");
    update->Prepare();
    update->Params(0).SetAsString(VisibleFlag(aVisible));
    update->Params(1).LoadFromStream(aData);
    update->Params(2).SetAsInteger(AgentID());
    update->Params(3).SetAsInteger(aPlanID);
    update->Execute();
  });
  DropCachedPensionPlan(aPlanID);
}

void TdmCustomPensionPlans::RenamePlan(int aPlanID, const std::string& aNewName) {
  RunInTransaction(FDBAccess, false, [&](TDBTransaction* aTx) {
    auto update = FDBAccess.CreateDSQL(aTx, "update CustomPlanInfo set CustomPlanName=:name where CustomPlan_Id=:id");
    update->Prepare();
    update->Params(0).SetAsString(aNewName);
    update->Params(1).SetAsInteger(aPlanID);
    update->Execute();
  });
  DropCachedPensionPlan(aPlanID);
}

void TdmCustomPensionPlans::DeletePlan(int aPlanID) {
  FDBAccess.DeleteRecord(nullptr, "CustomPlanInfo", "CustomPlan_Id", aPlanID);
  DropCachedPensionPlan(aPlanID);
}

void TdmCustomPensionPlans::GetPlanList(TNamedIDList& aPlans, bool aOnlyVisible) {
  Trace("GetPlanList");
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    std::string sql = "select CustomPlan_Id,CustomPlanName from CustomPlanInfo";
    if (aOnlyVisible) sql += " where Visible=:visible";
    auto c = FDBAccess.CreateCursor(aTx, sql);
    c->Prepare();
    if (aOnlyVisible) c->Params(0).SetAsString("T");
    for (c->Open(); !c->Eof(); c->Next())
      aPlans.push_back({c->Fields(1).AsString(), static_cast<int>(c->Fields(0).AsInteger())});
  });
}

std::string TdmCustomPensionPlans::GetPlanName(int aPlanID) {
  std::string name = kNoPlanName;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(
        aTx, "select CustomPlanName from CustomPlanInfo where Visible=:visible and CustomPlan_id=:id");
    c->Prepare();
    c->Params(0).SetAsString("T");
    c->Params(1).SetAsInteger(aPlanID);
    c->Open();
    if (!c->Eof()) name = c->Fields(0).AsString();
  });
  return name;
}

bool TdmCustomPensionPlans::PlanNameExists(const std::string& aPlanName) {
  bool found = false;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    // Compared here, as the server's Upper() leaves letters outside ASCII.
    auto c = FDBAccess.CreateCursor(aTx, "select CustomPlanName from CustomPlanInfo");
    for (c->Open(); !c->Eof() && !found; c->Next())
      found = !c->Fields(0).IsNull() && NamesEqual(c->Fields(0).AsString(), aPlanName);
  });
  return found;
}

TPensionPlanType TdmCustomPensionPlans::GetPlanType(int aPlanID) {
  std::string data;
  bool visible = false;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select Visible,Data from CustomPlanInfo where CustomPlan_Id=:id");
    c->Prepare();
    c->Params(0).SetAsInteger(aPlanID);
    c->Open();
    if (c->Eof()) return;
    visible = c->Fields(0).AsString() == "T";
    if (!c->Fields(1).IsNull()) data = c->Fields(1).AsBytes();
  });
  if (!visible) return pptNone;
  TMemIniFile text;
  text.LoadFromText(data);
  const int type = text.ReadInteger("Main", "PlanType", 0);
  return type >= 0 && type <= 2 ? static_cast<TPensionPlanType>(type) : pptNone;
}

void TdmCustomPensionPlans::LoadPlan(int aPlanID, std::string& aPlanName, bool& aVisible, std::ostream& aData) {
  Trace("TdmCustomPensionPlans.LoadPlan");
  aPlanName.clear();
  aVisible = false;
  RunInTransaction(FDBAccess, true, [&](TDBTransaction* aTx) {
    auto c = FDBAccess.CreateCursor(aTx, "select CustomPlanName,Visible,Data from CustomPlanInfo where CustomPlan_Id=:id");
    c->Prepare();
    c->Params(0).SetAsInteger(aPlanID);
    c->Open();
    if (c->Eof()) return;
    aPlanName = c->Fields(0).AsString();
    aVisible = c->Fields(1).AsString() == "T";
    if (!c->Fields(2).IsNull()) c->Fields(2).SaveToStream(aData);
  });
}

void TdmCustomPensionPlans::LoadPlan(int aPlanID, std::unique_ptr<TPensionPlan>& aPensionPlan) {
  Trace("LoadPlan");
  aPensionPlan.reset();
  std::string name;
  bool visible = false;
  std::stringstream data;
  LoadPlan(aPlanID, name, visible, data);
  if (!visible) return;
  LoadPlan(data, aPensionPlan);
  if (!aPensionPlan) return;
  aPensionPlan->SetPlanID(aPlanID);
  aPensionPlan->SetPlanName(name);
}

void TdmCustomPensionPlans::LoadPlan(int aPlanID, std::unique_ptr<TDCPlan>& aDCPlan) {
  aDCPlan.reset();
  std::unique_ptr<TPensionPlan> plan;
  LoadPlan(aPlanID, plan);
  if (auto* dc = dynamic_cast<TDCPlan*>(plan.get())) {
    plan.release();
    aDCPlan.reset(dc);
  }
}

// ---- the program's module ----

namespace {

std::unique_ptr<TdmCustomPensionPlans>& ProgramModule() {
  static std::unique_ptr<TdmCustomPensionPlans> module;
  return module;
}

// The module while a client database is there; none before (the plan
// choosers and plan look-ups may ask before any database is open, and then
// there are no custom plans).
TdmCustomPensionPlans* ConnectedModule() {
  try {
    return &GetCustomPensionPlansModule();
  } catch (const EKIVUException&) {
    return nullptr;
  }
}

class TProgramCustomPlans : public ICustomPensionPlans {
public:
  void GetPlanList(TNamedIDList& aPlans, bool aOnlyVisible) override {
    if (TdmCustomPensionPlans* module = ConnectedModule()) module->GetPlanList(aPlans, aOnlyVisible);
  }
  std::string GetPlanName(int aPlanID) override {
    TdmCustomPensionPlans* module = ConnectedModule();
    return module ? module->GetPlanName(aPlanID) : kNoPlanName;
  }
};

}  // namespace

TdmCustomPensionPlans& GetCustomPensionPlansModule() {
  TDBAccess& db = GetMasterDM().DBAccess();
  if (!ProgramModule() || &ProgramModule()->DBAccess() != &db)
    ProgramModule() = std::make_unique<TdmCustomPensionPlans>(db);
  return *ProgramModule();
}

void FreeCustomPensionPlansModule() { ProgramModule().reset(); }

void RegisterCustomPensionPlans() {
  static TProgramCustomPlans choosers;
  SetCustomPensionPlansDM(&choosers);
  SetCustomPensionPlanLoader([](int aPlanID) {
    std::unique_ptr<TPensionPlan> plan;
    if (TdmCustomPensionPlans* module = ConnectedModule()) module->LoadPlan(aPlanID, plan);
    return plan;
  });
  SetCustomPlanTypeLookup([](int aPlanID) {
    TdmCustomPensionPlans* module = ConnectedModule();
    return module ? module->GetPlanType(aPlanID) : pptNone;
  });
  SetCustomPlanLoader([](int aPlanID) {
    std::unique_ptr<TDCPlan> plan;
    if (TdmCustomPensionPlans* module = ConnectedModule()) module->LoadPlan(aPlanID, plan);
    return plan;
  });
}

}  // namespace kivu
