// "RetireEEContribYOSIncomeTier": the tier tables of contribution rules.
// A tier list a script creates is bound to a rule's configuration that the
// program owns; once that rule is gone, using the list is an error.
#include <memory>

#include "model/contrib/ee_contrib_tiers.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/script_bound_objects.h"

namespace kivu {

namespace {

using namespace script_rows;
using Cfg = TEEContribTierConfig;
using Item = TEEContribTierItem;
using Items = TEEContribTierItems;
using Tier = TEEContribYOSIncomeTier;
using Tiers = TEEContribYOSIncomeTiers;

Cfg& ConfigArg(const ScriptCallContext& ctx) {
  Cfg* config = ctx.ObjectArg<Cfg>(0);
  if (!config)
    throw EKIVUException("A " + std::string(ctx.CalledClass()->Name()) + " needs the tier configuration it shares");
  return *config;
}

// Create on a configuration: the new object keeps a handle on it.
template <class T, class... Extra>
ScriptFunctionDef CreateOnConfig(std::string aParamText, int aArgCount) {
  return RawMethod("Create", std::move(aParamText), aArgCount, ScriptResultKind::srkClass,
                   [](ScriptCallContext& ctx) {
                     Cfg& config = ConfigArg(ctx);
                     std::unique_ptr<TScriptBound<T>> made;
                     if constexpr (sizeof...(Extra) == 0) made = std::make_unique<TScriptBound<T>>(&config);
                     else made = std::make_unique<TScriptBound<T>>(&config, static_cast<int>(ctx.Arg(1).AsInt64()));
                     made->Bind(&config);
                     ctx.SetResult(ctx.Services().OwnObject(std::move(made)));
                   },
                   true);
}


void DeclareTierConfig(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Cfg>("TEEContribTierConfig", "TObject");
  c.DefineMethod(AssignFrom<Cfg>("aConfig: TEEContribTierConfig"));
  c.DefineProperty(GetSet<bool, Cfg>("CapLastYear", [](Cfg& x) { return x.CapLastYear(); },
                                     [](Cfg& x, bool v) { x.SetCapLastYear(v); }));
}

void DeclareTierItem(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Item>("TEEContribTierItem", "TObject");
  c.DefineMethod(ScriptConstructor<Item, double, double>("aHigh: double; aPercent: double"));
  c.DefineMethod(AssignFrom<Item>("aItem: TEEContribTierItem"));
  c.DefineProperty(Get<Item>("High", [](Item& x) { return x.High(); }));
  c.DefineProperty(Get<Item>("Percent", [](Item& x) { return x.Percent(); }));
}

void DeclareTierItems(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Items>("TEEContribTierItems", "");
  c.DefineMethod(CreateOnConfig<Items>("aConfig: TEEContribTierConfig", 1));
  c.DefineMethod(Method("Clear", "", [](Items& l) { Live(l).Clear(); }));
  c.DefineMethod(Method("Assign", "aItems: TEEContribTierItems", [](Items& l, Items* a) {
    if (a && a != &l) Live(l).Assign(Live(*a));
  }));
  c.DefineMethod(OfClass(Method("Add", "aHigh: double; aPercent: double",
                                [](Items& l, double aHigh, double aPercent) -> TKIVUObject* {
                                  return Live(l).Add(aHigh, aPercent);
                                }),
                         "TEEContribTierItem"));
  c.DefineMethod(Method("GetTieredIncomeContrib", "aYTDSalary: currency; aSalary: currency",
                        [](Items& l, Currency aYTD, Currency aSalary) { return Live(l).GetTieredIncomeContrib(aYTD, aSalary); }));
  c.DefineMethod(Method("GetYOSPercentContrib", "aYOS: double",
                        [](Items& l, double aYOS) { return Live(l).GetYOSPercentContrib(aYOS); }));
  c.DefineMethod(Method("GetTieredIncomePercentContrib", "aYTDSalary: currency; aSalary: currency",
                        [](Items& l, Currency aYTD, Currency aSalary) {
                          return Live(l).GetTieredIncomePercentContrib(aYTD, aSalary);
                        }));
  c.DefineMethod(Method("GetEmploymentDatePercentContrib", "aDOE: TDate",
                        [](Items& l, double aDOE) { return Live(l).GetEmploymentDatePercentContrib(aDOE); }));
  c.DefineMethod(Method("GetDatePercentContrib", "aDate: TDate",
                        [](Items& l, double aDate) { return Live(l).GetDatePercentContrib(aDate); }));
  c.DefineMethod(Method("GetContribAgePercentContrib", "aAge: double",
                        [](Items& l, double aAge) { return Live(l).GetContribAgePercentContrib(aAge); }));
  c.DefineMethod(Method("GetEmploymentAgePercentContrib", "aEmploymentAge: double",
                        [](Items& l, double aAge) { return Live(l).GetEmploymentAgePercentContrib(aAge); }));
}

void DeclareYOSIncomeTier(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Tier>("TEEContribYOSIncomeTier", "TObject");
  c.DefineMethod(CreateOnConfig<Tier, int>("aConfig: TEEContribTierConfig; aMaxYOS: integer", 2));
  c.DefineMethod(Destroy<Tier>());
  c.DefineMethod(Method("Assign", "aItem: TEEContribYOSIncomeTier", [](Tier& t, Tier* a) {
    if (a && a != &t) Live(t).Assign(Live(*a));
  }));
  c.DefineProperty(Get<Tier>("MaxYOS", [](Tier& t) { return Live(t).MaxYOS(); }));
  c.DefineProperty(OfClass(Get<Tier>("Tiers", [](Tier& t) -> TKIVUObject* { return PartOf(t, &Live(t).Tiers()); }),
                           "TEEContribTierItems"));
}

void DeclareYOSIncomeTiers(ScriptDeclarations& d) {
  ScriptClassDef& c = d.DeclareClass<Tiers>("TEEContribYOSIncomeTiers", "");
  c.DefineMethod(CreateOnConfig<Tiers>("aConfig: TEEContribTierConfig", 1));
  c.DefineMethod(Method("IndexByYOS", "aYOS: double", [](Tiers& l, double aYOS) { return Live(l).IndexByYOS(aYOS); }));
  const auto tierResult = [](std::string aName, std::string aText, auto aFn) {
    return OfClass(Method(std::move(aName), std::move(aText),
                          [aFn](Tiers& l, int aYOS) -> TKIVUObject* { return PartOf(l, aFn(Live(l), aYOS)); }),
                   "TEEContribYOSIncomeTier");
  };
  c.DefineMethod(tierResult("ByYOS", "aYOS: integer", [](Tiers& l, int v) { return l.ByYOS(v); }));
  c.DefineMethod(tierResult("ByExactYOS", "aMaxYOS: integer", [](Tiers& l, int v) { return l.ByExactYOS(v); }));
  c.DefineMethod(tierResult("Add", "aMaxYOS: integer", [](Tiers& l, int v) { return l.Add(v); }));
  c.DefineMethod(Method("GetTieredYOSIncomeContrib", "aYOS: integer; aYTDSalary: currency; aSalary: currency",
                        [](Tiers& l, int aYOS, Currency aYTD, Currency aSalary) {
                          return Live(l).GetTieredYOSIncomeContrib(aYOS, aYTD, aSalary);
                        }));
  c.DefineMethod(Method("GetTieredYOSIncomePercentContrib", "aYOS: integer; aYTDSalary: currency; aSalary: currency",
                        [](Tiers& l, int aYOS, Currency aYTD, Currency aSalary) {
                          return Live(l).GetTieredYOSIncomePercentContrib(aYOS, aYTD, aSalary);
                        }));
  c.DefineMethod(Method("Assign", "aItems: TEEContribYOSIncomeTiers", [](Tiers& l, Tiers* a) {
    if (a && a != &l) Live(l).Assign(Live(*a));
  }));
}

const std::vector<TScriptClassRow>& RetireEEContribYOSIncomeTierRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TEEContribTierConfig", "TObject"}, DeclareTierConfig},
      {{"TEEContribTierItem", "TObject"}, DeclareTierItem},
      {{"TEEContribTierItems", ""}, DeclareTierItems},
      {{"TEEContribYOSIncomeTier", "TObject"}, DeclareYOSIncomeTier},
      {{"TEEContribYOSIncomeTiers", ""}, DeclareYOSIncomeTiers},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> RetireEEContribYOSIncomeTierLibraryClasses() {
  return ClassInfosOf(RetireEEContribYOSIncomeTierRows());
}
void DeclareRetireEEContribYOSIncomeTierLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, RetireEEContribYOSIncomeTierRows());
}
void RegisterRetireEEContribYOSIncomeTierLibrary() {
  RegisterScriptLibrary({"RetireEEContribYOSIncomeTier", false, DeclareRetireEEContribYOSIncomeTierLibrary});
}

}  // namespace kivu
