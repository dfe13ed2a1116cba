// "RetireBaseAccum": the accumulator of one account. Scripts never create
// one here; they reach the accumulators the program made (or one of a
// derived class, whose virtual members answer).
#include "model/accounts/pre_retire_values.h"
#include "model/accum/base_act_accumulator.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/script_bound_objects.h"

namespace kivu {

namespace {

using namespace script_rows;
using A = TBaseActAccumulator;

template <class G>
ScriptPropertyDef LiveAccumGet(std::string aName, G aGet) {
  return Get<A>(std::move(aName), [aGet](A& a) { return aGet(Live(a)); });
}
template <class V, class G, class S>
ScriptPropertyDef LiveAccumGetSet(std::string aName, G aGet, S aSet) {
  return GetSet<V, A>(std::move(aName), [aGet](A& a) { return aGet(Live(a)); },
                      [aSet](A& a, V v) { aSet(Live(a), v); });
}

void DeclareBaseActAccumulator(ScriptDeclarations& d) {
  ScriptClassDef& acc = d.DeclareClass<A>("TBaseActAccumulator", "TObject");
  acc.DefineMethod(Method("Assign", "aItem: TBaseActAccumulator", [](A& a, A* aItem) {
    if (aItem && aItem != &a) Live(a).Assign(Live(*aItem));
  }));
  acc.DefineMethod(Method("ProcessDateForLoanPayment", "aDate: TDate; aPaymentNumber: integer",
                          [](A& a, double aDate, int aNumber) { Live(a).ProcessDateForLoanPayment(aDate, aNumber); }));
  acc.DefineMethod(Method("Initialize", "aBalanceDate: TDate", [](A& a, double aDate) { Live(a).Initialize(aDate); }));
  acc.DefineMethod(Method("Finalize", "aDepPerYear: integer", [](A& a, int aPerYear) { Live(a).Finalize(aPerYear); }));

  acc.DefineProperty(LiveAccumGet("Name", [](A& a) { return a.Name(); }));
  // The rows cross with their own class; the property names none.
  acc.DefineProperty(LiveAccumGet("AccumValues", [](A& a) -> TKIVUObject* { return &a.AccumValues(); }));
  acc.DefineProperty(LiveAccumGet("HasLoan", [](A& a) { return a.HasLoan(); }));
  acc.DefineProperty(LiveAccumGet("HasEEContrib", [](A& a) { return a.HasEEContrib(); }));
  acc.DefineProperty(LiveAccumGet("HasERContrib", [](A& a) { return a.HasERContrib(); }));
  acc.DefineProperty(LiveAccumGet("RequiresResort", [](A& a) { return a.RequiresResort(); }));
  acc.DefineProperty(LiveAccumGet("ERContribSortOrder", [](A& a) { return a.ERContribSortOrder(); }));
  acc.DefineProperty(LiveAccumGet("EEBalance", [](A& a) { return a.EEBalance(); }));
  acc.DefineProperty(LiveAccumGet("ERBalance", [](A& a) { return a.ERBalance(); }));
  acc.DefineProperty(LiveAccumGet("TotalAccumBalance", [](A& a) { return a.TotalAccumBalance(); }));
  acc.DefineProperty(LiveAccumGet("InitialAnnualRMD", [](A& a) { return a.InitialAnnualRMD(); }));
  acc.DefineProperty(LiveAccumGetSet<bool>(
      "RequiresAge", [](A& a) { return a.RequiresAge(); }, [](A& a, bool v) { a.SetRequiresAge(v); }));
  acc.DefineProperty(LiveAccumGetSet<double>(
      "ROR", [](A& a) { return a.ROR(); }, [](A& a, double v) { a.SetROR(v); }));
  acc.DefineProperty(LiveAccumGetSet<Currency>(
      "Balance", [](A& a) { return a.Balance(); }, [](A& a, Currency v) { a.SetBalance(v); }));
  acc.DefineProperty(LiveAccumGetSet<Currency>(
      "ERActualContrib", [](A& a) { return a.ERActualContrib(); }, [](A& a, Currency v) { a.SetERActualContrib(v); }));
  acc.DefineProperty(LiveAccumGetSet<double>(
      "RetireDate", [](A& a) { return a.RetireDate(); }, [](A& a, double v) { a.SetRetireDate(v); }));
  acc.DefineProperty(LiveAccumGetSet<double>(
      "InitialDate", [](A& a) { return a.InitialDate(); }, [](A& a, double v) { a.SetInitialDate(v); }));
  acc.DefineProperty(LiveAccumGetSet<double>(
      "AnnualFeePercent", [](A& a) { return a.AnnualFeePercent(); }, [](A& a, double v) { a.SetAnnualFeePercent(v); }));
}

const std::vector<TScriptClassRow>& RetireBaseAccumRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TBaseActAccumulator", "TObject"}, DeclareBaseActAccumulator},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> RetireBaseAccumLibraryClasses() { return ClassInfosOf(RetireBaseAccumRows()); }
void DeclareRetireBaseAccumLibrary(ScriptDeclarations& aDecl) { DeclareClassRows(aDecl, RetireBaseAccumRows()); }
void RegisterRetireBaseAccumLibrary() {
  RegisterScriptLibrary({"RetireBaseAccum", false, DeclareRetireBaseAccumLibrary});
}

}  // namespace kivu
