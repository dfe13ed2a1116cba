#include "bindings/pension_plan_class_library.h"

#include <memory>
#include <sstream>
#include <utility>

#include "plans/plan/er_contrib_book.h"
#include "plans/plan/pension_plan.h"
#include "bindings/db_plan_class_rows.h"
#include "bindings/dc_plan_class_rows.h"
#include "script/engine/script_events.h"
#include "bindings/script_library_rows.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

using namespace script_rows;

constexpr char kLibraryName[] = "PensionPlanClass";
constexpr int kCalcTypeLimit = 255;  // a calculation type crosses as one byte

// ---- the plan's general classes ----

void DeclareStateDefaults(ScriptDeclarations& d) {
  using S = TStateDefaultPensonPlan;
  ScriptClassDef& state = d.DeclareClass<S>("TStateDefaultPensonPlan", kRoot);
  state.DefineMethod(ScriptConstructor<S, int, int>("aStateID: integer; aPlanID: integer"));
  state.DefineProperty(Get<S>("StateID", [](S& s) { return s.StateID(); }));
  state.DefineProperty(Get<S>("PlanID", [](S& s) { return s.PlanID(); }));
}

void DeclareStateDefaultList(ScriptDeclarations& d) {
  using L = TDefaultPensionPlansByState;
  ScriptClassDef& list = d.DeclareClass<L>("TDefaultPensionPlansByState", "");
  list.DefineMethod(OfClass(Method("Add", "aStateID: integer; aPlanID: integer",
                                   [](L& l, int aStateID, int aPlanID) { return l.Add(aStateID, aPlanID); }),
                            "TStateDefaultPensonPlan"));
  list.DefineMethod(OfClass(
      Method("GetByStateID", "aStateID: integer", [](L& l, int aStateID) { return l.GetByStateID(aStateID); }),
      "TStateDefaultPensonPlan"));
  list.DefineMethod(Method("CommaText", "", [](L& l) { return l.CommaText(); }));
}

void DeclarePlanDataRecord(ScriptDeclarations& d) {
  using P = TPensionPlanDataItem;
  ScriptClassDef& data = d.DeclareClass<P>("TPensionPlanData", kRoot);
  data.DefineProperty(Get<P>("ID", [](P& p) { return p.ID(); }));
  data.DefineProperty(Get<P>("Data", [](P& p) { return p.Data(); }));
}

void DeclarePlanDataList(ScriptDeclarations& d) { d.DeclareClass<TPensionPlanDataList>("TPensionPlanDataList", ""); }


void DeclarePrintItem(ScriptDeclarations& d) {
  using I = TDBPrintItemCfg;
  ScriptClassDef& item = d.DeclareClass<I>("TDBPrintItemCfg", kRoot);
  item.DefineMethod(Method("Assign", "aItem: TDBPrintItemCfg", [](I& i, I* a) {
    if (a) i.Assign(*a);
  }));
  ScriptPropertyDef option = Get<I>("PrintOption", [](I& i) { return i.PrintOption(); });
  option.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<I>().SetPrintOption(CheckedEnum<TPensionReportItemOption>(ctx.Arg(0), "TPensionReportItemOption"));
  };
  item.DefineProperty(std::move(option));
  item.DefineProperty(GetSet<std::string, I>("CustomText", [](I& i) { return i.CustomText(); },
                                             [](I& i, std::string v) { i.SetCustomText(std::move(v)); }));
}

void DeclarePrintCustomItem(ScriptDeclarations& d) {
  using C = TDBPrintingCustomItem;
  ScriptClassDef& custom = d.DeclareClass<C>("TDBPrintingCustomItem", kRoot);
  custom.DefineMethod(RawMethod(
      "Create", "aItemType: TPensionCustomItemType; aIndent: integer; aText: string", 3, ScriptResultKind::srkClass,
      [](ScriptCallContext& ctx) {
        ctx.SetResult(ctx.Services().OwnObject(std::make_unique<C>(
            CheckedEnum<TPensionCustomItemType>(ctx.Arg(0), "TPensionCustomItemType"), ctx.Arg(1).AsInteger(),
            ctx.Arg(2).AsString())));
      },
      true));
  custom.DefineProperty(GetSet<int, C>("ID", [](C& c) { return c.ID(); }, [](C& c, int v) { c.SetID(v); }));
  custom.DefineProperty(Get<C>("ItemType", [](C& c) { return c.ItemType(); }));
  custom.DefineProperty(Get<C>("Indent", [](C& c) { return c.Indent(); }));
  custom.DefineProperty(
      GetSet<std::string, C>("Text", [](C& c) { return c.Text(); }, [](C& c, std::string v) { c.SetText(std::move(v)); }));
}

void DeclarePrintCustomItems(ScriptDeclarations& d) {
  using L = TDBPrintingCustomItems;
  ScriptClassDef& items = d.DeclareClass<L>("TDBPrintingCustomItems", "");
  items.DefineMethod(RawMethod("Add", "aItemType: TPensionCustomItemType; aIndent: integer; aText: string", 3,
                               ScriptResultKind::srkClass, [](ScriptCallContext& ctx) {
                                 ctx.SetObjectResult(ctx.Self<L>().Add(
                                     CheckedEnum<TPensionCustomItemType>(ctx.Arg(0), "TPensionCustomItemType"),
                                     ctx.Arg(1).AsInteger(), ctx.Arg(2).AsString()));
                               }));
  items.DefineMethod(Method("Assign", "aITems: TDBPrintingCustomItems", [](L& l, L* a) {
    if (a && a != &l) l.Assign(*a);
  }));
  ScriptPropertyDef exists = Indexed<L, int, std::string>("ItemExists", [](L& l, int aType, const std::string& aText) {
    // A type outside the enumeration matches no item.
    return aType >= 0 && aType < EnumType<TPensionCustomItemType>().Count() &&
           l.ItemExists(static_cast<TPensionCustomItemType>(aType), aText);
  });
  items.DefineProperty(std::move(exists));
  items.DefineProperty(
      OfClass(Indexed<L, int>("ByID", [](L& l, int aID) { return l.ByID(aID); }), "TDBPrintingCustomItem"));
}

void DeclarePrintCfg(ScriptDeclarations& d) {
  using P = TDBPrintingCfg;
  ScriptClassDef& cfg = d.DeclareClass<P>("TDBPrintingCfg", kRoot);
  cfg.DefineMethod(ScriptConstructor<P>());
  cfg.DefineMethod(Destroy<P>());
  cfg.DefineMethod(Method("Assign", "aPrintCfg: TDBPrintingCfg", [](P& p, P* a) {
    if (a && a != &p) p.Assign(*a);
  }));
  cfg.DefineProperty(GetSet<bool, P>("Active", [](P& p) { return p.Active(); }, [](P& p, bool v) { p.SetActive(v); }));
  cfg.DefineProperty(OfClass(Indexed<P, std::int64_t>("Items",
                                                      [](P& p, std::int64_t aIndex) {
                                                        if (aIndex < 0 || aIndex >= P::kItemCount)
                                                          throw EListError("Argument out of range (" +
                                                                           std::to_string(aIndex) + ")");
                                                        return &p.Items(static_cast<TPensionReportItemType>(aIndex));
                                                      }),
                             "TDBPrintItemCfg"));
  cfg.DefineProperty(OfClass(Get<P>("CustomItems", [](P& p) { return &p.CustomItems(); }), "TDBPrintingCustomItems"));
}

void DeclarePlanList(ScriptDeclarations& d) {
  using L = TPensionPlans;
  ScriptClassDef& plans = d.DeclareClass<L>("TPensionPlans", "");
  plans.DefineMethod(OfClass(Method("ByID", "aPlanID: integer", [](L& l, int aPlanID) { return l.ByID(aPlanID); }),
                             "TPensionPlan"));
  // The target list owns what it holds, so it receives copies of the plans:
  // sharing the source's plan objects would free them twice.
  plans.DefineMethod(Method("GetPensionPlans", "aStateID: integer; aPlans: TPensionPlans", [](L& l, int aStateID, L* aPlans) {
    if (!aPlans) return;
    std::vector<TPensionPlan*> found;
    l.GetPensionPlans(aStateID, found);
    for (TPensionPlan* plan : found) aPlans->Add(plan->CreateClone());
  }));
}

// ---- the custom calculations ----

// A calculation type from a script, cut to the byte it crosses as.
int CalcTypeArg(const ScriptValue& aValue) { return static_cast<std::uint8_t>(aValue.AsInt64()); }

bool IsCalcType(int aType) { return aType >= 0 && aType < kCustomPensionCalcTypeCount; }

// To scripts the first calculation of a type decides: when it is inactive a
// later active one of the same type does not count (the projection's own
// hook runs take the first active one).
TCustomPensionCalc* FirstOfType(const TCustomPensionCalcMgr& aMgr, int aType, bool aMustBeActive) {
  if (!IsCalcType(aType)) return nullptr;
  TCustomPensionCalc* calc = aMgr.Items(static_cast<TCustomPensionCalcTypes>(aType));
  return calc && (!aMustBeActive || calc->Active()) ? calc : nullptr;
}

bool HasRetirementScripting(const TCustomPensionCalcMgr& aMgr) {
  if (!aMgr.HasCustomCalcs()) return false;
  for (int t = 0; t < kCustomPensionCalcTypeCount; ++t)
    if (RETIREMENT_SCRIPTING_CALCS.Contains(static_cast<TCustomPensionCalcTypes>(t)) && FirstOfType(aMgr, t, true))
      return true;
  return false;
}

void DeclareCalc(ScriptDeclarations& d) {
  using C = TCustomPensionCalc;
  ScriptClassDef& calc = d.DeclareClass<C>("TCustomPensionCalc", kRoot);
  calc.DefineMethod(Destroy<C>());
  calc.DefineMethod(Method("PrepareScript", "", [](C&) {}));
  calc.DefineMethod(
      Method("ScriptContains", "aSearchStr: string", [](C& c, const std::string& aText) { return c.ScriptContains(aText); }));
  calc.DefineProperty(Get<C>("Name", [](C& c) { return c.Name(); }));
  calc.DefineProperty(GetSet<bool, C>("Active", [](C& c) { return c.Active(); }, [](C& c, bool v) { c.SetActive(v); }));
  calc.DefineProperty(Get<C>("CalcType", [](C& c) { return c.CalcType(); }));
  calc.DefineProperty(OfClass(Get<C>("ScriptLineAdjs", [](C& c) { return &c.ScriptLineAdjs(); }), "TScriptLineAdjs"));
}

void DeclareInflationCalc(ScriptDeclarations& d) {
  using F = TCustomPensionInflationCalc;
  ScriptClassDef& inflation = d.DeclareClass<F>("TCustomPensionInflationCalc", "TCustomPensionCalc");
  inflation.DefineProperty(ScriptField("Age", &F::Age));
  inflation.DefineProperty(ScriptField("Years", &F::Years));
  inflation.DefineProperty(ScriptField("Date", &F::Date));
  inflation.DefineProperty(ScriptField("InitialValue", &F::InitialValue));
  inflation.DefineProperty(ScriptField("PreviousValue", &F::PreviousValue));
  inflation.DefineProperty(ScriptField("COLARate", &F::COLARate));
  inflation.DefineProperty(ScriptField("CalendarYear", &F::CalendarYear));
  inflation.DefineProperty(ScriptField("COLAEventCount", &F::COLAEventCount));
  inflation.DefineProperty(ScriptField("Value", &F::Value));
}

void DeclareCalcMgr(ScriptDeclarations& d) {
  using C = TCustomPensionCalc;
  using M = TCustomPensionCalcMgr;
  ScriptClassDef& mgr = d.DeclareClass<M>("TCustomPensionCalcMgr", kRoot);
  // A manager a script makes is its own and tied to no plan: it would
  // otherwise keep a plain reference to a plan that can be freed first.
  mgr.DefineMethod(RawMethod("Create", "aPlan: TPensionPlan", 1, ScriptResultKind::srkClass,
                             [](ScriptCallContext& ctx) {
                               (void)ctx.ObjectArg<TPensionPlan>(0);
                               ctx.SetResult(ctx.Services().OwnObject(std::make_unique<M>(nullptr)));
                             },
                             true));
  mgr.DefineMethod(Destroy<M>());
  mgr.DefineMethod(Method("Assign", "aCalcMgr: TCustomPensionCalcMgr", [](M& m, M* a) {
    if (a && a != &m) m.Assign(*a);
  }));
  mgr.DefineMethod(Method("Clear", "", [](M& m) { m.Clear(); }));
  mgr.DefineMethod(Method("RunScript", "aCPC: TCustomPensionCalc", [](M& m, C* aCPC) {
    if (!aCPC) throw EKIVUException("RunScript needs a calculation");
    // Only the manager's own calculations: their removal is what it guards.
    bool own = false;
    for (int i = 0; i < m.CalcCount() && !own; ++i) own = m.ByIndex(i) == aCPC;
    if (!own) throw EKIVUException("The calculation does not belong to this plan");
    m.RunScript(*aCPC);
  }));
  mgr.DefineMethod(OfClass(RawMethod("ByType", "aCalcType: TCustomPensionCalcTypes; aMustBeActive: boolean", 2,
                                     ScriptResultKind::srkClass,
                                     [](ScriptCallContext& ctx) {
                                       const int type = CalcTypeArg(ctx.Arg(0));
                                       const bool mustBeActive = ctx.Arg(1).AsBoolean();
                                       ctx.SetObjectResult(FirstOfType(ctx.Self<M>(), type, mustBeActive));
                                     }),
                           "TCustomPensionCalc"));
  mgr.DefineMethod(OfClass(
      RawMethod("AddCalc", "aCalcType: TCustomPensionCalcTypes; aActive: boolean; aTMSStream: TStream", 3,
                ScriptResultKind::srkClass,
                [](ScriptCallContext& ctx) {
                  const int type = CalcTypeArg(ctx.Arg(0));
                  const bool active = ctx.Arg(1).AsBoolean();
                  // No library hands a stream to scripts: the script of a
                  // calculation added here starts empty.
                  if (ctx.Arg(2).AsObject()) throw EKIVUException("AddCalc takes its script from a stream");
                  M& m = ctx.Self<M>();
                  std::istringstream none;
                  ctx.SetObjectResult(
                      IsCalcType(type) ? m.AddCalc(static_cast<TCustomPensionCalcTypes>(type), active, &none) : nullptr);
                }),
      "TCustomPensionCalc"));
  mgr.DefineMethod(Method("EnableAll", "", [](M& m) { m.EnableAll(); }));
  mgr.DefineMethod(Method("AddObjectToScript", "aName: String; aObj: TObject",
                          [](M& m, const std::string& aName, TKIVUObject* aObj) { m.AddObjectToScript(aName, aObj); }));
  mgr.DefineProperty(Get<M>("Calculating", [](M& m) { return m.Calculating(); }));
  mgr.DefineProperty(Indexed<M, ScriptValue>("RunningScript", [](M& m, const ScriptValue& aType) {
    const int type = CalcTypeArg(aType);
    return IsCalcType(type) && m.RunningScript(static_cast<TCustomPensionCalcTypes>(type));
  }));
  mgr.DefineProperty(Indexed<M, ScriptValue>("Active", [](M& m, const ScriptValue& aType) {
    return FirstOfType(m, CalcTypeArg(aType), true) != nullptr;
  }));
  mgr.DefineProperty(OfClass(Indexed<M, ScriptValue>("Items",
                                                     [](M& m, const ScriptValue& aType) {
                                                       return FirstOfType(m, CalcTypeArg(aType), false);
                                                     }),
                             "TCustomPensionCalc"));
  mgr.SetDefaultProperty("Items");
  mgr.DefineProperty(
      OfClass(Indexed<M, int>("ByIndex", [](M& m, int aIndex) { return m.ByIndex(aIndex); }), "TCustomPensionCalc"));
  mgr.DefineProperty(OfClass(Get<M>("LookupTables", [](M& m) { return &m.LookupTables(); }), "TCustomCalcLookupTables"));
  mgr.DefineProperty(Get<M>("HasCustomCalcs", [](M& m) { return m.HasCustomCalcs(); }));
  mgr.DefineProperty(Get<M>("Count", [](M& m) { return m.Count(); }));
  mgr.DefineProperty(Get<M>("HasRetirementScripting", [](M& m) { return HasRetirementScripting(m); }));
}

// ---- the plan ----

// Create constructs through the class the script named.
std::unique_ptr<TPensionPlan> NewPlanOf(const ScriptClassDef* aClass) {
  for (const ScriptClassDef* c = aClass; c; c = c->Ancestor()) {
    if (SameScriptName(c->Name(), "TDBPlan")) return std::make_unique<TDBPlan>();
    if (SameScriptName(c->Name(), "TDCPlan")) return std::make_unique<TDCPlan>();
  }
  return std::make_unique<TPensionPlan>();
}

void DeclarePlan(ScriptDeclarations& d) {
  using P = TPensionPlan;
  ScriptClassDef& plan = d.DeclareClass<P>("TPensionPlan", kRoot);
  ScriptFunctionDef isCustom = ScriptFunction("IsCustomPlan", "aPlanID: Integer", [](int aPlanID) {
    return TPensionPlan::IsCustomPlan(aPlanID);
  });
  isCustom.IsClassMethod = true;
  plan.DefineMethod(std::move(isCustom));
  plan.DefineMethod(RawMethod("Create", "", 0, ScriptResultKind::srkClass, [](ScriptCallContext& ctx) {
    ctx.SetResult(ctx.Services().OwnObject(NewPlanOf(ctx.CalledClass())));
  }, true));
  plan.DefineMethod(Destroy<P>());
  plan.DefineMethod(OfClass(RawMethod("CreateClone", "", 0, ScriptResultKind::srkClass,
                                      [](ScriptCallContext& ctx) {
                                        ctx.SetResult(ctx.Services().OwnObject(ctx.Self<P>().CreateClone()));
                                      }),
                            "TPensionPlan"));
  plan.DefineMethod(Method("Assign", "aPlan: TPensionPlan", [](P& p, P* a) {
    if (a) p.Assign(*a);
  }));
  plan.DefineMethod(Method("ResetCustomPension", "", [](P& p) { p.ResetCustomPension(); }));
  plan.DefineMethod(Method("InitializePlan", "", [](P& p) { p.InitializePlan(); }));

  plan.DefineProperty(Get<P>("CreateID", [](P& p) { return p.CreateID(); }));
  plan.DefineProperty(
      GetSet<std::string, P>("PlanName", [](P& p) { return p.PlanName(); }, [](P& p, std::string v) { p.SetPlanName(std::move(v)); }));
  plan.DefineProperty(GetSet<std::string, P>("PlanShortName", [](P& p) { return p.PlanShortName(); },
                                             [](P& p, std::string v) { p.SetPlanShortName(std::move(v)); }));
  ScriptPropertyDef country = Get<P>("PlanCountry", [](P& p) { return p.PlanCountry(); });
  country.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<P>().SetPlanCountry(ByteEnum<TPensionPlanCountry>(ctx.Arg(0)));
  };
  plan.DefineProperty(std::move(country));
  ScriptPropertyDef category = Get<P>("PlanCategory", [](P& p) { return p.PlanCategory(); });
  category.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<P>().SetPlanCategory(ByteEnum<TPensionPlanCategory>(ctx.Arg(0)));
  };
  plan.DefineProperty(std::move(category));
  plan.DefineProperty(GetSet<int, P>("PrimaryGroupID", [](P& p) { return p.PrimaryGroupID(); },
                                     [](P& p, int v) { p.SetPrimaryGroupID(v); }));
  plan.DefineProperty(GetSet<int, P>("SecondaryGroupID", [](P& p) { return p.SecondaryGroupID(); },
                                     [](P& p, int v) { p.SetSecondaryGroupID(v); }));
  plan.DefineProperty(GetSet<int, P>("TertiaryGroupID", [](P& p) { return p.TertiaryGroupID(); },
                                     [](P& p, int v) { p.SetTertiaryGroupID(v); }));
  plan.DefineProperty(GetSet<std::string, P>("GroupName", [](P& p) { return p.GroupName(); },
                                             [](P& p, std::string v) { p.SetGroupName(std::move(v)); }));
  plan.DefineProperty(GetSet<bool, P>("AllowCustomNaming", [](P& p) { return p.AllowCustomNaming(); },
                                      [](P& p, bool v) { p.SetAllowCustomNaming(v); }));
  plan.DefineProperty(
      GetSet<int, P>("RedirectedID", [](P& p) { return p.RedirectedID(); }, [](P& p, int v) { p.SetRedirectedID(v); }));
  plan.DefineProperty(Get<P>("RequiresDOE", [](P& p) { return p.RequiresDOE(); }));
  plan.DefineProperty(GetSet<int, P>("PlanID", [](P& p) { return p.PlanID(); }, [](P& p, int v) { p.SetPlanID(v); }));
  plan.DefineProperty(GetSet<int, P>("StateID", [](P& p) { return p.StateID(); }, [](P& p, int v) { p.SetStateID(v); }));
  plan.DefineProperty(Get<P>("PlanType", [](P& p) { return p.PlanType(); }));
  plan.DefineProperty(OfClass(Get<P>("Custom", [](P& p) { return &p.Custom(); }), "TCustomPromptDefMgr"));
  plan.DefineProperty(Get<P>("HasCustomPensionInput", [](P& p) { return p.HasCustomPensionInput(); }));
  plan.DefineProperty(
      OfClass(Get<P>("CustomPensionCalcs", [](P& p) { return &p.CustomPensionCalcs(); }), "TCustomPensionCalcMgr"));
  plan.DefineProperty(Get<P>("HasCustomCalcs", [](P& p) { return p.HasCustomCalcs(); }));
  plan.DefineProperty(OfClass(Get<P>("EEContrib", [](P& p) { return &p.EEContrib(); }), "TEEContrib"));
  plan.DefineProperty(GetSet<bool, P>("HasRetireActBalance", [](P& p) { return p.HasRetireActBalance(); },
                                      [](P& p, bool v) { p.SetHasRetireActBalance(v); }));
  plan.DefineProperty(Get<P>("IsFederalPlan", [](P& p) { return p.IsFederalPlan(); }));
  plan.DefineProperty(
      GetSet<int, P>("DOEStarting", [](P& p) { return p.DOEStarting(); }, [](P& p, int v) { p.SetDOEStarting(v); }));
  plan.DefineProperty(
      GetSet<int, P>("DOEEnding", [](P& p) { return p.DOEEnding(); }, [](P& p, int v) { p.SetDOEEnding(v); }));
  plan.DefineProperty(OfClass(Get<P>("Variables", [](P& p) { return &p.Variables(); }), "TVariantValues"));
  plan.DefineProperty(GetSet<std::string, P>("PlanWarning", [](P& p) { return p.PlanWarning(); },
                                             [](P& p, std::string v) { p.SetPlanWarning(std::move(v)); }));
  plan.DefineProperty(Get<P>("HasPlanWarning", [](P& p) { return p.HasPlanWarning(); }));
  plan.DefineProperty(GetSet<bool, P>("ScriptsYOSEndDate", [](P& p) { return p.ScriptsYOSEndDate(); },
                                      [](P& p, bool v) { p.SetScriptsYOSEndDate(v); }));
}

// ---- the class table ----

using TClassFiller = void (*)(ScriptDeclarations&);

struct TClassRow {
  TPensionPlanClassInfo Info;
  TClassFiller Fill;  // declares the class with its members
};

const std::vector<TClassRow>& ClassRows() {
  static const std::vector<TClassRow> rows = {
      {{"TStateDefaultPensonPlan", kRoot}, DeclareStateDefaults},
      {{"TDefaultPensionPlansByState", ""}, DeclareStateDefaultList},
      {{"TPensionPlanData", kRoot}, DeclarePlanDataRecord},
      {{"TPensionPlanDataList", ""}, DeclarePlanDataList},
      {{"TDBPrintItemCfg", kRoot}, DeclarePrintItem},
      {{"TDBPrintingCustomItem", kRoot}, DeclarePrintCustomItem},
      {{"TDBPrintingCustomItems", ""}, DeclarePrintCustomItems},
      {{"TDBPrintingCfg", kRoot}, DeclarePrintCfg},
      {{"TPensionPlans", ""}, DeclarePlanList},
      {{"TCustomPensionCalc", kRoot}, DeclareCalc},
      {{"TCustomPensionInflationCalc", "TCustomPensionCalc"}, DeclareInflationCalc},
      {{"TCustomPensionCalcMgr", kRoot}, DeclareCalcMgr},
      {{"TPensionPlan", kRoot}, DeclarePlan},
      {{"TBenefitCreditingItem", kRoot}, db_plan_rows::DeclareCreditingItem},
      {{"TDBPlanNormalRequirement", kRoot}, db_plan_rows::DeclareNormalRequirement},
      {{"TDBPlanNormalRequirements", ""}, db_plan_rows::DeclareNormalRequirements},
      {{"TDBPlanEarlyRequirement", kRoot}, db_plan_rows::DeclareEarlyRequirement},
      {{"TDBPlanEarlyRequirements", ""}, db_plan_rows::DeclareEarlyRequirements},
      {{"TDBPlanEarlyRetirePenaltyItem", kRoot}, db_plan_rows::DeclarePenaltyItem},
      {{"TDBPlanEarlyRetirePenaltyItems", ""}, db_plan_rows::DeclarePenaltyItems},
      {{"TDBPlanEarlyRetireYOSItem", kRoot}, db_plan_rows::DeclareYOSPenaltyItem},
      {{"TDBPlanEarlyRetireYOSItems", ""}, db_plan_rows::DeclareYOSPenaltyItems},
      {{"TDBPlanEarlyRetire", kRoot}, db_plan_rows::DeclareEarlyRetire},
      {{"TDBPlanISSCrediting", kRoot}, db_plan_rows::DeclareISSCrediting},
      {{"TBenefitCreditingItems", ""}, db_plan_rows::DeclareCreditingItems},
      {{"TDBCreditingYOSTier", kRoot}, db_plan_rows::DeclareCreditingYOSTier},
      {{"TDBCreditingYOSTiers", ""}, db_plan_rows::DeclareCreditingYOSTiers},
      {{"TDBCreditingAge", kRoot}, db_plan_rows::DeclareCreditingAge},
      {{"TDBCreditingAges", ""}, db_plan_rows::DeclareCreditingAges},
      {{"TDBCreditingAgeTable", kRoot}, db_plan_rows::DeclareCreditingAgeTable},
      {{"TDBCrediting", kRoot}, db_plan_rows::DeclareCrediting},
      {{"TDBCreditingList", ""}, db_plan_rows::DeclareCreditingList},
      {{"TDBPlanBaseOption", kRoot}, db_plan_rows::DeclareBaseOption},
      {{"TDBPlanPrimaryOption", "TDBPlanBaseOption"}, db_plan_rows::DeclarePrimaryOption},
      {{"TDBPlanOptionTable", kRoot}, db_plan_rows::DeclareOptionTable},
      {{"TDBPlanOption", "TDBPlanBaseOption"}, db_plan_rows::DeclareOption},
      {{"TDBPlanOptions", ""}, db_plan_rows::DeclareOptions},
      {{"TCOLARequirement", kRoot}, db_plan_rows::DeclareCOLARequirement},
      {{"TCOLARequirements", ""}, db_plan_rows::DeclareCOLARequirements},
      {{"TDBPlanDeferredRetire", kRoot}, db_plan_rows::DeclareDeferredRetire},
      {{"TDBCOLA", kRoot}, db_plan_rows::DeclareCOLA},
      {{"TDBPlanReductionPrompt", kRoot}, db_plan_rows::DeclareReductionPrompt},
      {{"TDBTerm", kRoot}, db_plan_rows::DeclareTerm},
      {{"TDBTerms", ""}, db_plan_rows::DeclareTerms},
      {{"TDBActScripted", kRoot}, db_plan_rows::DeclareActScripted},
      {{"TDBPlanCashAct", kRoot}, db_plan_rows::DeclareCashAct},
      {{"TDBSalaryCap", kRoot}, db_plan_rows::DeclareSalaryCap},
      {{"TDBPlan", "TPensionPlan"}, db_plan_rows::DeclareDBPlan},
      {{"TDCERBaseMatchingContrib", kRoot}, dc_plan_rows::DeclareBaseMatchingContrib},
      {{"TDCPlanERSSWBContrib", kRoot}, dc_plan_rows::DeclareSSWBContrib},
      {{"TDCERContrib", "TDCERBaseMatchingContrib"}, dc_plan_rows::DeclareERContrib},
      {{"TDCERRothMatchingContrib", "TDCERBaseMatchingContrib"}, dc_plan_rows::DeclareRothMatchingContrib},
      {{"TDC_ESOPPlan", kRoot}, dc_plan_rows::DeclareESOPPlan},
      {{"TDCPlan", "TPensionPlan"}, dc_plan_rows::DeclareDCPlan},
  };
  return rows;
}

void DeclareConstants(ScriptDeclarations& d) {
  const char* warnings[] = {"dbotwmtNone",        "dbotwmtClientBelow",           "dbotwmtClientAbove",
                            "dbotwmtSpouseBelow", "dbotwmtSpouseAbove",           "dbotwmtClientBelowSpouseAbove",
                            "dbotwmtClientAboveSpouseBelow", "dbotwmtBothBelow", "dbotwmtBothAbove",
                            "dbotwmtDataError"};
  for (int i = 0; i < 10; ++i) d.DeclareConstant(warnings[i], ScriptValue(i));
  d.DeclareConstant("dboteNone", ScriptValue(0));
  d.DeclareConstant("dboteBelow", ScriptValue(1));
  d.DeclareConstant("dboteAbove", ScriptValue(2));
  d.DeclareConstant("STR_DB_PLAN_COLA_NOTE",
                    ScriptValue("Each defined benefit plan has been pre-configured to calculate the COLA per the plan "
                                "document. Overriding these settings may result in significantly different values and "
                                "dramatically alter the savings required."));
}

}  // namespace

TPensoinPlanScriptErrorEvent TatPensionPlanClassDispatcher::ScriptErrorEvent(ScriptRuntimeServices& aServices,
                                                                            std::string aRoutine) {
  return TatEventDispatcher<void, TKIVUObject*, const std::string&, bool&>(aServices, std::move(aRoutine), nullptr);
}

TTMSScriptError TatPensionPlanClassDispatcher::TMSScriptError(ScriptRuntimeServices& aServices, std::string aRoutine) {
  return TatEventDispatcher<void, TKIVUObject*, std::string&, int, int, bool&>(aServices, std::move(aRoutine), nullptr);
}

const std::vector<TPensionPlanClassInfo>& PensionPlanClassLibraryClasses() {
  static const std::vector<TPensionPlanClassInfo> infos = [] {
    std::vector<TPensionPlanClassInfo> list;
    for (const TClassRow& row : ClassRows()) list.push_back(row.Info);
    return list;
  }();
  return infos;
}

void DeclarePensionPlanClassLibrary(ScriptDeclarations& aDecl) {
  for (const TClassRow& row : ClassRows()) row.Fill(aDecl);
  DeclareConstants(aDecl);
  // The program function takes the blank switch first; scripts pass it last.
  aDecl.DeclareFunction(ScriptFunction(
      "GetERContribDescription",
      "aDollarPerPaycheck: double; aPercent: double; aMatch: double; aMaxMatch: double; aMaxMatchDollar: double; "
      "aAllowBlankDescrip: boolean",
      [](double aDollarPerPaycheck, double aPercent, double aMatch, double aMaxMatch, double aMaxMatchDollar,
         bool aAllowBlankDescrip) {
        return GetERContribDescription(aDollarPerPaycheck, aPercent, aMatch, aMaxMatch, aMaxMatchDollar,
                                       aAllowBlankDescrip);
      }));
}

void RegisterPensionPlanClassLibrary() { RegisterScriptLibrary({kLibraryName, false, DeclarePensionPlanClassLibrary}); }

}  // namespace kivu
