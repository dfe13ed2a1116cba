#include "bindings/retire_person_library.h"

#include <memory>
#include <utility>
#include <vector>

#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/social_security_act.h"
#include "script/engine/script_events.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu {

namespace {

using namespace script_rows;
using retire_base_rows::EnumArg;

constexpr char kRetirePersonLibrary[] = "RetirePerson";
using R = TRetirePerson;

void DeclarePerson(ScriptDeclarations& d) {
  ScriptClassDef& person = d.DeclareClass<R>("TRetirePerson", "TRetirePersonBase");
  person.DefineMethod(Destroy<R>());
  person.DefineMethod(Method("PrepareScripts", "aPensionAct: TPensionAccount",
                             [](R& p, TPensionAccount* aAct) { p.PrepareScripts(aAct); }));
  person.DefineProperty(OfClass(Get<R>("DCAct", [](R& p) { return p.DCAct(); }), "TDCAccount"));
  person.DefineProperty(OfClass(Get<R>("DBAct", [](R& p) { return p.DBAct(); }), "TDBAccount"));
  person.DefineProperty(
      OfClass(Get<R>("SocialSecurity", [](R& p) { return &p.SocialSecurity(); }), "TSocialSecurityAct"));
  // A new plan ID frees the default pension account; while that account's
  // own plan script runs, the script would free the plan running it.
  person.DefineProperty(GetSet<int, R>("PlanID", [](R& p) { return p.PlanID(); }, [](R& p, int aPlanID) {
    if (aPlanID != p.PlanID() && p.RunningScript())
      throw EKIVUException("PlanID cannot be changed while a script of the person's pension account runs");
    p.SetPlanID(aPlanID);
  }));
  person.DefineProperty(Get<R>("PensionActType", [](R& p) { return p.PensionActType(); }));
  person.DefineProperty(OfClass(Get<R>("Pension", [](R& p) { return p.Pension(); }), "TPensionAccount"));
  person.DefineProperty(Get<R>("CurrentYOS", [](R& p) { return p.CurrentYOS(); }));
}

// The owning list of persons has no members for scripts.
void DeclarePersons(ScriptDeclarations& d) {
  d.DeclareClass("TRetirePersons", "", [](const TKIVUObject& o) { return SameScriptName(o.ClassName(), "TRetirePersons"); });
}

const std::vector<TRetirePersonClassInfo>& Infos() {
  static const std::vector<TRetirePersonClassInfo> infos = {{"TRetirePerson", "TRetirePersonBase"},
                                                            {"TRetirePersons", ""}};
  return infos;
}

TPensionPlanType PlanTypeArg(const ScriptValue& aValue) {
  return static_cast<TPensionPlanType>(ScriptCheckedOrdinal(aValue, 3, "TPensionPlanType"));
}

}  // namespace

TGetPensionPlanType TatRetirePersonDispatcher::GetPensionPlanType(ScriptRuntimeServices& aServices,
                                                                  std::string aRoutine) {
  TatEventDispatcher<void, TKIVUObject*, int, bool&, int&> script(aServices, std::move(aRoutine), nullptr);
  return [script](TRetirePerson& aSender, int aPlanID, bool& aAssigned, TPensionPlanType& aPlanType) {
    int type = aPlanType;
    script(&aSender, aPlanID, aAssigned, type);
    aPlanType = PlanTypeArg(ScriptValue(type));
  };
}

TGetPensionAct TatRetirePersonDispatcher::GetPensionAct(ScriptRuntimeServices& aServices, std::string aRoutine) {
  TatEventDispatcher<void, TKIVUObject*, int, int, TPensionAccount*&> script(aServices, std::move(aRoutine), nullptr);
  return [script, services = &aServices](TRetirePerson& aSender, int aPlanID, TPensionPlanType aPlanType,
                                         std::unique_ptr<TPensionAccount>& aPensionPlan) {
    TPensionAccount* answer = aPensionPlan.get();
    script(&aSender, aPlanID, static_cast<int>(aPlanType), answer);
    if (answer == aPensionPlan.get()) return;
    if (!answer) {
      aPensionPlan.reset();
      return;
    }
    // The person takes the account over: only one the script owns can go.
    std::unique_ptr<TKIVUObject> owned = services->AdoptObject(answer);
    if (!owned) throw EKIVUException("The pension account handed back must be one the script created");
    owned.release();
    aPensionPlan.reset(answer);
  };
}

const std::vector<TRetirePersonClassInfo>& RetirePersonLibraryClasses() { return Infos(); }

void DeclareRetirePersonLibrary(ScriptDeclarations& aDecl) {
  DeclarePerson(aDecl);
  DeclarePersons(aDecl);
  aDecl.DeclareFunction(ScriptFunction(
      "GetRaiseDescrip", "aMethod: TPreRetireRaiseMethod; aPercent: double; aStartDate: TDate; aHadRaiseThisYear: boolean",
      [](const ScriptValue& aMethod, double aPercent, double aStartDate, bool aHadRaiseThisYear) {
        return GetRaiseDescrip(EnumArg<TPreRetireRaiseMethod>(aMethod), aPercent, aStartDate, aHadRaiseThisYear);
      }));
}

void RegisterRetirePersonLibrary() {
  SetScriptPersonMaker(NewRetirePerson);
  RegisterScriptLibrary({kRetirePersonLibrary, false, DeclareRetirePersonLibrary});
}

}  // namespace kivu
