#include "script/libs/ee_contrib_after_tax_library.h"

#include "model/contrib/ee_contrib.h"
#include "script/engine/script_binding.h"
#include "script/libs/script_library_rows.h"

namespace kivu {

namespace {

constexpr char kLibraryName[] = "PensionPlanEEContrib";

}  // namespace

void DeclareEEContribAfterTaxMembers(ScriptDeclarations& aDecl) {
  using namespace script_rows;
  using C = TEEContrib;
  ScriptClassDef& rule = aDecl.DeclareClass<C>("TEEContrib", "TObject");
  rule.DefineMethod(
      Method("AfterTaxPercentContrib", "aSalary: currency", [](C& c, Currency aSalary) { return c.AfterTaxPercentContrib(aSalary); }));
  rule.DefineMethod(
      Method("AfterTaxDollarContrib", "aSalary: currency", [](C& c, Currency aSalary) { return c.AfterTaxDollarContrib(aSalary); }));
  rule.DefineProperty(GetSet<double, C>("AfterTaxPercent", [](C& c) { return c.AfterTaxPercent(); },
                                        [](C& c, double aValue) { c.SetAfterTaxPercent(aValue); }));
}

void RegisterEEContribAfterTaxMembers() {
  if (FindScriptLibrary(kLibraryName)) return;
  RegisterScriptLibrary({kLibraryName, false, DeclareEEContribAfterTaxMembers});
}

}  // namespace kivu
