// The members of the defined-benefit account's early-retirement calculator
// and its integrated-Social-Security crediting in "PensionAccountClass".
// One a script creates is bound to its account by a handle.
#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/db_early_retire_act.h"
#include "pension/db_iss_crediting.h"
#include "bindings/owner_bound_part.h"
#include "bindings/pension_account_class_members.h"

namespace kivu::pension_account_rows {

using namespace script_rows;

namespace {

template <class Part>
ScriptFunctionDef CreateFor() {
  return CreateBoundTo<Part, TDBAccount>("aAct: TDBAccount", "the defined-benefit account it belongs to");
}

}  // namespace

void DeclareDBEarlyRetire(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using E = TDBEarlyRetire;
  ScriptClassDef& early = d.DeclareClass<E>(aName, aAncestor);
  early.DefineMethod(CreateFor<E>());
  early.DefineMethod(Method("Calculate", "aRetireDate: TDate; aBenefitDate: TDate",
                            [](E& e, double aRetireDate, double aBenefitDate) {
                              LivePart(e).Calculate(aRetireDate, aBenefitDate);
                            }));
  early.DefineMethod(LiveAssign<E>("aItem: TDBEarlyRetire"));
  early.DefineMethod(Method("BeforeCalc", "", [](E& e) { LivePart(e).BeforeCalc(); }));
  early.DefineProperty(LiveGetSet<bool, E>("IsEarly", [](E& e) { return e.IsEarly(); },
                                           [](E& e, bool v) { e.SetIsEarly(v); }));
  early.DefineProperty(LiveGetSet<bool, E>("RetireAllowed", [](E& e) { return e.RetireAllowed(); },
                                           [](E& e, bool v) { e.SetRetireAllowed(v); }));
  early.DefineProperty(LiveGetSet<double, E>("PenaltyPercent", [](E& e) { return e.PenaltyPercent(); },
                                             [](E& e, double v) { e.SetPenaltyPercent(v); }));
  early.DefineProperty(LiveGetSet<Currency, E>("PenaltyValue", [](E& e) { return e.PenaltyValue(); },
                                               [](E& e, Currency v) { e.SetPenaltyValue(v); }));
  early.DefineProperty(LiveGetSet<int, E>("MonthsEarly", [](E& e) { return e.MonthsEarly(); },
                                          [](E& e, int v) { e.SetMonthsEarly(v); }));
  early.DefineProperty(LiveGet<E>("Descrip", [](E& e) { return e.Descrip(); }));
}

void DeclareDBActISSCrediting(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using S = TDBActISSCrediting;
  ScriptClassDef& iss = d.DeclareClass<S>(aName, aAncestor);
  iss.DefineMethod(CreateFor<S>());
  iss.DefineMethod(LiveAssign<S>("aItem: TDBActISSCrediting"));
  iss.DefineMethod(Method("Calculate", "", [](S& s) { LivePart(s).Calculate(); }));
  iss.DefineProperty(LiveGet<S>("YOS", [](S& s) { return s.YOS(); }));
  iss.DefineProperty(LiveGetSet<Currency, S>("SSIL", [](S& s) { return s.SSIL(); },
                                             [](S& s, Currency v) { s.SetSSIL(v); }));
  iss.DefineProperty(LiveGet<S>("FactoredSSIL", [](S& s) { return s.FactoredSSIL(); }));
  iss.DefineProperty(LiveGet<S>("BelowIncome", [](S& s) { return s.BelowIncome(); }));
  iss.DefineProperty(LiveGetSet<double, S>("BelowPercent", [](S& s) { return s.BelowPercent(); },
                                           [](S& s, double v) { s.SetBelowPercent(v); }));
  iss.DefineProperty(LiveGet<S>("CreditingFactorBelow", [](S& s) { return s.CreditingFactorBelow(); }));
  iss.DefineProperty(LiveGet<S>("BelowValue", [](S& s) { return s.BelowValue(); }));
  iss.DefineProperty(LiveGet<S>("AboveIncome", [](S& s) { return s.AboveIncome(); }));
  iss.DefineProperty(LiveGetSet<double, S>("AbovePercent", [](S& s) { return s.AbovePercent(); },
                                           [](S& s, double v) { s.SetAbovePercent(v); }));
  iss.DefineProperty(LiveGet<S>("CreditingFactorAbove", [](S& s) { return s.CreditingFactorAbove(); }));
  iss.DefineProperty(LiveGet<S>("AboveValue", [](S& s) { return s.AboveValue(); }));
  iss.DefineProperty(LiveGetSet<Currency, S>("TotalValue", [](S& s) { return s.TotalValue(); },
                                             [](S& s, Currency v) { s.SetTotalValue(v); }));
  iss.DefineProperty(LiveGet<S>("FinalAvgSSIL", [](S& s) { return s.FinalAvgSSIL(); }));
  iss.DefineProperty(Indexed<S, int>("SSILForYear", [](S& s, int aYear) { return LivePart(s).SSILForYear(aYear); }));
  iss.DefineProperty(LiveGet<S>("SSILForRetirement", [](S& s) { return s.SSILForRetirement(); }));
}

}  // namespace kivu::pension_account_rows
