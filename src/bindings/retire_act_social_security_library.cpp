#include "bindings/retire_act_social_security_library.h"

#include <string>

#include "pension/social_security_act.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu {

namespace {

using namespace script_rows;
using retire_base_rows::EnumProperty;
using retire_base_rows::RetireAccountTypeMethod;
using SS = TSocialSecurityAct;

constexpr char kRetireActSocialSecurityLibrary[] = "RetireActSocialSecurity";
constexpr char kClassName[] = "TSocialSecurityAct";

// A read-write double through the account's setter, which stores and marks
// the account changed only when the value differs.
ScriptPropertyDef Rate(const char* aName, double (SS::*aGet)() const, void (SS::*aSet)(double)) {
  return GetSet<double, SS>(
      aName, [aGet](SS& s) { return (s.*aGet)(); }, [aSet](SS& s, double v) { (s.*aSet)(v); });
}

// The members in declaration order; they forward to the account's own, and
// RetireCOLA is the account's maximum retirement COLA.
void DeclareSocialSecurityAct(ScriptDeclarations& d) {
  ScriptClassDef& act = d.DeclareClass<SS>(kClassName, "TRetireAccount");
  act.DefineMethod(RetireAccountTypeMethod(ScriptResultKind::srkEnum));
  act.DefineMethod(Destroy<SS>());
  act.DefineMethod(Method("Calculate", "", [](SS& s) { s.Calculate(); }));
  act.DefineMethod(Method("AllowReRequest", "", [](SS& s) { return s.AllowReRequest(); }));
  act.DefineMethod(Method("SSIncomeAtAge", "aAge: double", [](SS& s, double aAge) { return s.SSIncomeAtAge(aAge); }));
  act.DefineProperty(Get<SS>("FRA", [](SS& s) { return s.FRA(); }));
  act.DefineProperty(EnumProperty<SS, TSSStartMethod>(
      "StartMethod", [](SS& s) { return s.StartMethod(); }, [](SS& s, TSSStartMethod v) { s.SetStartMethod(v); }));
  act.DefineProperty(EnumProperty<SS, TSSValueMethod>(
      "ValueMethod", [](SS& s) { return s.ValueMethod(); }, [](SS& s, TSSValueMethod v) { s.SetValueMethod(v); }));
  act.DefineProperty(GetSet<Currency, SS>(
      "ManualValue", [](SS& s) { return s.ManualValue(); }, [](SS& s, Currency v) { s.SetManualValue(v); }));
  act.DefineProperty(Rate("ManualStartAge", &SS::ManualStartAge, &SS::SetManualStartAge));
  // A number of years, declared as an enumeration.
  ScriptPropertyDef years = GetSet<int, SS>(
      "NumIncomeYears", [](SS& s) { return s.NumIncomeYears(); }, [](SS& s, int v) { s.SetNumIncomeYears(v); });
  years.Kind = ScriptPropertyKind::sprkEnum;
  act.DefineProperty(std::move(years));
  act.DefineProperty(Rate("PreRetirePercentCOLA", &SS::PreRetirePercentCOLA, &SS::SetPreRetirePercentCOLA));
  act.DefineProperty(Rate("RetireCOLA", &SS::MaxRetireCOLA, &SS::SetMaxRetireCOLA));
  act.DefineProperty(Rate("PercentOfCalcValue", &SS::PercentOfCalcValue, &SS::SetPercentOfCalcValue));
  act.DefineProperty(Rate("PercentTaxable", &SS::PercentTaxable, &SS::SetPercentTaxable));
  act.DefineProperty(Get<SS>("StartAgeDescrip", [](SS& s) { return s.StartAgeDescrip(); }));
  act.DefineProperty(Get<SS>("SSStartAge", [](SS& s) { return s.SSStartAge(); }));
  // A date crosses as a plain day number.
  act.DefineProperty(Get<SS>("StartDate", [](SS& s) { return static_cast<double>(s.StartDate()); }));
  act.DefineProperty(Get<SS>("PenaltyPercent", [](SS& s) { return s.PenaltyPercent(); }));
  act.DefineProperty(Get<SS>("PenaltyDollar", [](SS& s) { return s.PenaltyDollar(); }));
  act.DefineProperty(Get<SS>("InitialValue", [](SS& s) { return s.InitialValue(); }));
  act.DefineProperty(Get<SS>("Age62Value", [](SS& s) { return s.Age62Value(); }));
}

}  // namespace

void DeclareRetireActSocialSecurityLibrary(ScriptDeclarations& aDecl) { DeclareSocialSecurityAct(aDecl); }

void RegisterRetireActSocialSecurityLibrary() {
  SetScriptAccountClassType(kClassName, ratSS);
  RegisterScriptLibrary({kRetireActSocialSecurityLibrary, false, DeclareRetireActSocialSecurityLibrary});
}

}  // namespace kivu
