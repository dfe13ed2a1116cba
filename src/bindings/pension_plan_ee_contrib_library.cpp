// "PensionPlanEEContrib": a plan's employee contribution rule, and the
// dispatcher through which a script function answers whether a hook point
// of the plan is active.
#include <utility>

#include "model/contrib/ee_contrib.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/script_bound_objects.h"

namespace kivu {

namespace {

using namespace script_rows;
using retire_base_rows::EnumProperty;
using E = TEEContrib;

template <class G>
ScriptPropertyDef RulePart(std::string aName, std::string aClass, G aGet) {
  return OfClass(Get<E>(std::move(aName), [aGet](E& e) -> TKIVUObject* { return &aGet(e); }), std::move(aClass));
}
template <class V, class G, class S>
ScriptPropertyDef ContribValue(std::string aName, G aGet, S aSet) {
  return GetSet<V, E>(std::move(aName), aGet, aSet);
}

void DeclareEEContrib(ScriptDeclarations& d) {
  ScriptClassDef& ee = d.DeclareClass<E>("TEEContrib", "TObject");
  ee.DefineMethod(ScriptConstructor<E>());
  ee.DefineMethod(Destroy<E>());
  ee.DefineMethod(AssignFrom<E>("aEEContrib: TEEContrib"));
  ee.DefineMethod(Method("ClearPreTaxTiers", "", [](E& e) { e.ClearPreTaxTiers(); }));
  ee.DefineMethod(Method("Clear", "", [](E& e) { e.Clear(); }));
  ee.DefineMethod(Method("PaycheckHasContribution", "aPaycheckInYear: integer",
                         [](E& e, int aPaycheck) { return e.PaycheckHasContribution(aPaycheck); }));
  ee.DefineMethod(Method("AfterTaxPercentContrib", "aSalary: currency",
                         [](E& e, Currency aSalary) { return e.AfterTaxPercentContrib(aSalary); }));
  ee.DefineMethod(Method("AfterTaxDollarContrib", "aSalary: currency",
                         [](E& e, Currency aSalary) { return e.AfterTaxDollarContrib(aSalary); }));
  ee.DefineMethod(Method("HasEEPlanContrib1", "aDOE: TDate; aCurrDate: TDate",
                         [](E& e, double aDOE, double aDate) { return e.HasEEPlanContrib1(aDOE, aDate); }));

  ee.DefineProperty(RulePart("Config", "TEEContribTierConfig", [](E& e) -> TKIVUObject& { return e.Config(); }));
  ee.DefineProperty(
      RulePart("TieredContribs", "TEEContribTierItems", [](E& e) -> TKIVUObject& { return e.TieredContribs(); }));
  ee.DefineProperty(
      RulePart("YOSIncomeTiers", "TEEContribYOSIncomeTiers", [](E& e) -> TKIVUObject& { return e.YOSIncomeTiers(); }));
  ee.DefineProperty(RulePart("SkipPaycheckDepSchedule", "TIntegerList",
                             [](E& e) -> TKIVUObject& { return e.SkipPaycheckDepSchedule(); }));
  // On the rule's tier configuration, which all its tier lists share.
  ee.DefineProperty(ContribValue<bool>(
      "CapLastYear", [](E& e) { return e.CapLastYear(); }, [](E& e, bool v) { e.SetCapLastYear(v); }));
  ee.DefineProperty(ContribValue<bool>(
      "RateChanges", [](E& e) { return e.RateChanges(); }, [](E& e, bool v) { e.SetRateChanges(v); }));
  ee.DefineProperty(EnumProperty<E, TDBPreTaxContribMethod>(
      "PreTaxMethod", [](E& e) { return e.PreTaxMethod(); }, [](E& e, TDBPreTaxContribMethod v) { e.SetPreTaxMethod(v); }));
  ee.DefineProperty(ContribValue<double>(
      "PreTaxPercent", [](E& e) { return e.PreTaxPercent(); }, [](E& e, double v) { e.SetPreTaxPercent(v); }));
  ee.DefineProperty(ContribValue<double>(
      "DollarOffset", [](E& e) { return e.DollarOffset(); }, [](E& e, double v) { e.SetDollarOffset(v); }));
  ee.DefineProperty(ContribValue<double>(
      "AddPercentContribAboveSSIL", [](E& e) { return e.AddPercentContribAboveSSIL(); },
      [](E& e, double v) { e.SetAddPercentContribAboveSSIL(v); }));
  ee.DefineProperty(ContribValue<bool>(
      "PromptForContrib", [](E& e) { return e.PromptForContrib(); }, [](E& e, bool v) { e.SetPromptForContrib(v); }));
  ee.DefineProperty(ContribValue<bool>(
      "Mandatory", [](E& e) { return e.Mandatory(); }, [](E& e, bool v) { e.SetMandatory(v); }));
  ee.DefineProperty(ContribValue<bool>(
      "AllowElective", [](E& e) { return e.AllowElective(); }, [](E& e, bool v) { e.SetAllowElective(v); }));
  ee.DefineProperty(ContribValue<Currency>(
      "DollarContrib", [](E& e) { return e.DollarContrib(); }, [](E& e, Currency v) { e.SetDollarContrib(v); }));
  ee.DefineProperty(ContribValue<double>(
      "AfterTaxPercent", [](E& e) { return e.AfterTaxPercent(); }, [](E& e, double v) { e.SetAfterTaxPercent(v); }));
  ee.DefineProperty(Get<E>("RequiresDOE", [](E& e) { return e.RequiresDOE(); }));
  ee.DefineProperty(Get<E>("PreTaxContribRequiresEmploymentAge",
                           [](E& e) { return e.PreTaxContribRequiresEmploymentAge(); }));
  ee.DefineProperty(Get<E>("PreTaxContribRequiresYOS", [](E& e) { return e.PreTaxContribRequiresYOS(); }));
}

const std::vector<TScriptClassRow>& PensionPlanEEContribRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TEEContrib", "TObject"}, DeclareEEContrib},
  };
  return rows;
}

}  // namespace

TatGetCustomCalcTypeActiveDispatcher::TatGetCustomCalcTypeActiveDispatcher(ScriptRuntimeServices& aServices,
                                                                           std::string aRoutine,
                                                                           TGetCustomCalcTypeActive aPrevious,
                                                                           TScriptEventPlacement aPlacement)
    : FServices(&aServices), FAlive(aServices.LifeToken()), FRoutine(std::move(aRoutine)),
      FPrevious(std::move(aPrevious)), FPlacement(aPlacement) {}

bool TatGetCustomCalcTypeActiveDispatcher::operator()(TKIVUObject* aSender, TCustomPensionCalcTypes aCalcType) const {
  // As every dispatcher: nothing runs into a scripter that is gone.
  if (FAlive.expired() || FRoutine.empty()) return false;
  if (FPrevious && FPlacement == TScriptEventPlacement::sepBefore) FPrevious(aSender, aCalcType);
  ScriptCallContext ctx(*FServices, nullptr, nullptr, nullptr, 0, nullptr, 0);
  std::vector<ScriptValue> args{script_adapter_detail::ValueOf(aSender, ctx),
                                ScriptValue(static_cast<std::int64_t>(aCalcType))};
  const bool answer = FServices->CallScriptRoutine(FRoutine, args).AsBoolean();
  if (FPrevious && FPlacement == TScriptEventPlacement::sepAfter) FPrevious(aSender, aCalcType);
  return answer;
}

std::vector<TScriptClassInfo> PensionPlanEEContribLibraryClasses() { return ClassInfosOf(PensionPlanEEContribRows()); }
void DeclarePensionPlanEEContribLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, PensionPlanEEContribRows());
}
void RegisterPensionPlanEEContribLibrary() {
  RegisterScriptLibrary({"PensionPlanEEContrib", false, DeclarePensionPlanEEContribLibrary});
}

}  // namespace kivu
