// "RetireCashValueCalc": the accumulators one run processes, the inputs the
// last run kept and the calculator that runs them to the retirement
// balance. Scripts only reach the objects the program made.
#include "model/accum/accum_last_data.h"
#include "model/accum/act_accumulators.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/employment/employment_history.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu {

namespace {

using namespace script_rows;
using retire_base_rows::EnumProperty;

void DeclareActAccumulators(ScriptDeclarations& d) {
  using L = TActAccumulators;
  ScriptClassDef& list = d.DeclareClass<L>("TActAccumulators", "");
  list.DefineMethod(Method("SortForEndDateProcessing", "", [](L& l) { l.SortForEndDateProcessing(); }));
  list.DefineProperty(Get<L>("HasLoan", [](L& l) { return l.HasLoan(); }));
  list.DefineProperty(Get<L>("InitialDate", [](L& l) { return l.InitialDate(); }));
  list.DefineProperty(Get<L>("MaxYOSRequired", [](L& l) { return l.MaxYOSRequired(); }));
  list.DefineProperty(Get<L>("RequiresAge", [](L& l) { return l.RequiresAge(); }));
  list.DefineProperty(Get<L>("SSWBRequired", [](L& l) { return l.SSWBRequired(); }));
  list.DefineProperty(Get<L>("Dirty", [](L& l) { return l.Dirty(); }));
}

void DeclareAccumLastData(ScriptDeclarations& d) {
  using D = TAccumLastData;
  ScriptClassDef& data = d.DeclareClass<D>("TAccumLastData", "TObject");
  data.DefineMethod(Destroy<D>());
  data.DefineMethod(AssignFrom<D>("aItem: TAccumLastData"));
  data.DefineProperty(ScriptField("PayPerYear", &D::FPayPerYear));
  data.DefineProperty(ScriptField("PayrollIncome", &D::FPayrollIncome));
  data.DefineProperty(ScriptField("Raises", &D::FRaises));
  data.DefineProperty(ScriptField("RaiseCheckNo", &D::FRaiseCheckNo));
  data.DefineProperty(ScriptField("InitDate", &D::FInitDate));
  data.DefineProperty(ScriptField("EndDate", &D::FEndDate));
  data.DefineProperty(ScriptField("DOB", &D::FDOB));
  data.DefineProperty(EnumProperty<D, TPreRetireRaiseMethod>(
      "RaiseMethod", [](D& x) { return x.FRaiseMethod; }, [](D& x, TPreRetireRaiseMethod v) { x.FRaiseMethod = v; }));
  data.DefineProperty(ScriptField("RaiseStartDate", &D::FRaiseStartDate));
  data.DefineProperty(EnumProperty<D, TRetireYOSMethod>(
      "YOSMethod", [](D& x) { return x.FYOSMethod; }, [](D& x, TRetireYOSMethod v) { x.FYOSMethod = v; }));
  data.DefineProperty(ScriptField("DOE", &D::FDOE));
  data.DefineProperty(ScriptField("YOSDate", &D::FYOSDate));
  data.DefineProperty(ScriptField("YOSThroughDate", &D::FYOSThroughDate));
  data.DefineProperty(ScriptField("MaxYOSRequired", &D::FMaxYOSRequired));
  data.DefineProperty(ScriptField("RequiresAge", &D::FRequiresAge));
  data.DefineProperty(OfClass(Get<D>("PlanHistory", [](D& x) -> TKIVUObject* { return x.FPlanHistory.get(); }),
                              "TEmploymentHistory"));
}

void DeclareCashCalcRetireBalance(ScriptDeclarations& d) {
  using C = TCashCalcRetireBalance;
  ScriptClassDef& calc = d.DeclareClass<C>("TCashCalcRetireBalance", "TObject");
  calc.DefineMethod(Destroy<C>());
  calc.DefineMethod(AssignFrom<C>("aItem: TCashCalcRetireBalance"));
  calc.DefineMethod(Method("Calculate", "aActs: TActAccumulators", [](C& c, TActAccumulators* aActs) {
    if (!aActs) throw EKIVUException("Calculate needs the list of accumulators to run");
    c.Calculate(*aActs);
  }));
  calc.DefineProperty(Get<C>("AnnualRMD", [](C& c) { return c.AnnualRMD(); }));
  calc.DefineProperty(Get<C>("PayPerYearInverse", [](C& c) { return c.PayPerYearInverse(); }));
  calc.DefineProperty(GetSet<int, C>("PayPerYear", [](C& c) { return c.PayPerYear(); },
                                     [](C& c, int v) { c.SetPayPerYear(v); }));
  calc.DefineProperty(GetSet<double, C>("AnnualPercentFee", [](C& c) { return c.AnnualPercentFee(); },
                                        [](C& c, double v) { c.SetAnnualPercentFee(v); }));
}

const std::vector<TScriptClassRow>& RetireCashValueCalcRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TActAccumulators", ""}, DeclareActAccumulators},
      {{"TAccumLastData", "TObject"}, DeclareAccumLastData},
      {{"TCashCalcRetireBalance", "TObject"}, DeclareCashCalcRetireBalance},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> RetireCashValueCalcLibraryClasses() { return ClassInfosOf(RetireCashValueCalcRows()); }
void DeclareRetireCashValueCalcLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, RetireCashValueCalcRows());
}
void RegisterRetireCashValueCalcLibrary() {
  RegisterScriptLibrary({"RetireCashValueCalc", false, DeclareRetireCashValueCalcLibrary});
}

}  // namespace kivu
