#pragma once
// The adviser's own defined-contribution plans, kept as rows of
// CustomPlanInfo in the client database: listed, created, renamed, updated
// and deleted here, and a row's plan text turned into a plan object.
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "datamodules/custom_plans_source.h"
#include "model/model_enums.h"
#include "model/plan_enums.h"

namespace kivu {

class TDBAccess;
class TDCPlan;
class TMemIniFile;
class TPensionPlan;

// The adviser a created or saved plan is stamped with.
using TAgentIDSource = std::function<int()>;

class TdmCustomPensionPlans : public ICustomPensionPlans {
public:
  // Without an agent source the logged-in adviser of the main data module.
  explicit TdmCustomPensionPlans(TDBAccess& aDBAccess, TAgentIDSource aAgentID = {});

  // The new plan's ID (from GEN_CUSTOMPLAN_ID).
  int CreatePlan(const std::string& aPlanName, bool aVisible, std::istream& aData);
  void UpdatePlan(int aPlanID, bool aVisible, std::istream& aData);
  void RenamePlan(int aPlanID, const std::string& aNewName);
  void DeletePlan(int aPlanID);

  // Appends (name, ID) per plan in the database's order; the list is not emptied.
  void GetPlanList(TNamedIDList& aPlans, bool aOnlyVisible) override;
  // "(No Plan)" when no visible plan has that ID.
  std::string GetPlanName(int aPlanID) override;
  // Hidden plans count; case is ignored.
  bool PlanNameExists(const std::string& aPlanName);
  // The plan text's type; 0 for a hidden or missing plan.
  TPensionPlanType GetPlanType(int aPlanID);

  // The row: name, visibility and the plan text written into aData. A
  // missing row leaves aData alone, aVisible false and aPlanName empty.
  void LoadPlan(int aPlanID, std::string& aPlanName, bool& aVisible, std::ostream& aData);
  // The plan of a visible row, named after it; nothing for a hidden or missing one.
  void LoadPlan(int aPlanID, std::unique_ptr<TPensionPlan>& aPensionPlan);
  void LoadPlan(int aPlanID, std::unique_ptr<TDCPlan>& aDCPlan);
  // The plan a custom plan text describes; nothing for an empty text or
  // plan type 1.
  static void LoadPlan(std::istream& aStream, std::unique_ptr<TPensionPlan>& aPensionPlan);

  // Whether the plan text still carries a years-of-service requirement per
  // employer contribution method, with the note that tells the user so.
  static bool FlagPlanForOldYOSRequirements(const TMemIniFile& aIF, TERContribTypeSet aContribTypes,
                                            std::string& aNote);

private:
  int AgentID() const;

public:
  TDBAccess& DBAccess() const { return FDBAccess; }

private:
  TDBAccess& FDBAccess;
  TAgentIDSource FAgentID;
};

// The program's data module over the main data module's database, made on
// first use (and anew when the main data module has another database).
// Raises EKIVUException while the main data module has no database.
TdmCustomPensionPlans& GetCustomPensionPlansModule();
void FreeCustomPensionPlansModule();
// Installs the data module as the source of custom plans for the plan
// choosers, the plan function service, the pension accounts and employer files.
void RegisterCustomPensionPlans();

}  // namespace kivu
