#include "bindings/retire_act_social_security_library.h"

#include <string>

#include "pension/social_security_act.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu {

namespace {

using namespace retire_base_rows;
using S = TSocialSecurityAct;

constexpr char kLibraryName[] = "RetireActSocialSecurity";
constexpr char kClassName[] = "TSocialSecurityAct";

// A read-write double through the account's setter, which stores and marks
// the account changed only when the value differs.
ScriptPropertyDef Rate(const char* aName, double (S::*aGet)() const, void (S::*aSet)(double)) {
  return GetSet<double, S>(aName, [aGet](S& s) { return (s.*aGet)(); }, [aSet](S& s, double v) { (s.*aSet)(v); });
}

// The members in declaration order; they forward to the account's own, and
// RetireCOLA is the account's maximum retirement COLA.
void DeclareSocialSecurityAct(ScriptDeclarations& d) {
  ScriptClassDef& act = d.DeclareClass<S>(kClassName, "TRetireAccount");
  act.DefineMethod(RetireAccountTypeMethod(ScriptResultKind::srkEnum));
  act.DefineMethod(Destroy<S>());
  act.DefineMethod(Method("Calculate", "", [](S& s) { s.Calculate(); }));
  act.DefineMethod(Method("AllowReRequest", "", [](S& s) { return s.AllowReRequest(); }));
  act.DefineMethod(Method("SSIncomeAtAge", "aAge: double", [](S& s, double aAge) { return s.SSIncomeAtAge(aAge); }));
  act.DefineProperty(Get<S>("FRA", [](S& s) { return s.FRA(); }));
  act.DefineProperty(EnumProperty<S, TSSStartMethod>("StartMethod", [](S& s) { return s.StartMethod(); },
                                                     [](S& s, TSSStartMethod v) { s.SetStartMethod(v); }));
  act.DefineProperty(EnumProperty<S, TSSValueMethod>("ValueMethod", [](S& s) { return s.ValueMethod(); },
                                                     [](S& s, TSSValueMethod v) { s.SetValueMethod(v); }));
  act.DefineProperty(GetSet<Currency, S>("ManualValue", [](S& s) { return s.ManualValue(); },
                                         [](S& s, Currency v) { s.SetManualValue(v); }));
  act.DefineProperty(Rate("ManualStartAge", &S::ManualStartAge, &S::SetManualStartAge));
  // A number of years, declared as an enumeration.
  ScriptPropertyDef years = GetSet<int, S>("NumIncomeYears", [](S& s) { return s.NumIncomeYears(); },
                                           [](S& s, int v) { s.SetNumIncomeYears(v); });
  years.Kind = ScriptPropertyKind::sprkEnum;
  act.DefineProperty(std::move(years));
  act.DefineProperty(Rate("PreRetirePercentCOLA", &S::PreRetirePercentCOLA, &S::SetPreRetirePercentCOLA));
  act.DefineProperty(Rate("RetireCOLA", &S::MaxRetireCOLA, &S::SetMaxRetireCOLA));
  act.DefineProperty(Rate("PercentOfCalcValue", &S::PercentOfCalcValue, &S::SetPercentOfCalcValue));
  act.DefineProperty(Rate("PercentTaxable", &S::PercentTaxable, &S::SetPercentTaxable));
  act.DefineProperty(Get<S>("StartAgeDescrip", [](S& s) { return s.StartAgeDescrip(); }));
  act.DefineProperty(Get<S>("SSStartAge", [](S& s) { return s.SSStartAge(); }));
  // A date crosses as a plain day number.
  act.DefineProperty(Get<S>("StartDate", [](S& s) { return static_cast<double>(s.StartDate()); }));
  act.DefineProperty(Get<S>("PenaltyPercent", [](S& s) { return s.PenaltyPercent(); }));
  act.DefineProperty(Get<S>("PenaltyDollar", [](S& s) { return s.PenaltyDollar(); }));
  act.DefineProperty(Get<S>("InitialValue", [](S& s) { return s.InitialValue(); }));
  act.DefineProperty(Get<S>("Age62Value", [](S& s) { return s.Age62Value(); }));
}

}  // namespace

void DeclareRetireActSocialSecurityLibrary(ScriptDeclarations& aDecl) { DeclareSocialSecurityAct(aDecl); }

void RegisterRetireActSocialSecurityLibrary() {
  SetScriptAccountClassType(kClassName, ratSS);
  RegisterScriptLibrary({kLibraryName, false, DeclareRetireActSocialSecurityLibrary});
}

}  // namespace kivu
