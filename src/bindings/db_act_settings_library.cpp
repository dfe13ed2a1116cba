// The settings objects of a defined-benefit account in "PensionAccountClass":
// the COLA override, the deferred-retirement election with the dates and
// ages it gives, the reduction prompt, and the qualifying service already
// counted per plan, entry date and end date. Setters forward to the model,
// which stores a changed value and notifies its account; an enumeration
// outside its range is an error before anything changes.
#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/db_cola_config.h"
#include "pension/db_support_records.h"
#include "model/employment/employment_history.h"
#include "script/engine/script_adapters.h"
#include "script/engine/script_binding.h"
#include "bindings/db_act_option_library.h"
#include "bindings/owner_bound_part.h"
#include "bindings/script_library_rows.h"

namespace kivu {

using namespace script_rows;

namespace {

// An ordinal for a one-byte setting of aCount values.
std::uint8_t Ordinal(const ScriptValue& aValue, int aCount, const char* aName) {
  return static_cast<std::uint8_t>(ScriptCheckedOrdinal(aValue, aCount, aName));
}

template <class C, class G, class S>
ScriptPropertyDef OrdinalProperty(std::string aName, int aCount, G aGet, S aSet) {
  ScriptPropertyDef p = Get<C>(aName, [aGet](C& c) { return static_cast<int>(aGet(LivePart(c))); });
  p.Kind = ScriptPropertyKind::sprkEnum;
  p.Setter = [aSet, aCount, aName](ScriptCallContext& ctx) {
    C& c = ctx.Self<C>();
    const std::uint8_t v = Ordinal(ctx.Arg(0), aCount, aName.c_str());
    aSet(LivePart(c), v);
  };
  return p;
}

}  // namespace

void DeclareDBCOLAConfig(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using C = TDBCOLAConfig;
  ScriptClassDef& cola = d.DeclareClass<C>(aName, aAncestor);
  cola.DefineMethod(AssignFrom<C>("aItem: TDBCOLAConfig"));
  cola.DefineProperty(Get<C>("ReportDescription", [](C& c) { return c.ReportDescription(); }));
  cola.DefineProperty(GetSet<bool, C>("OverrideCOLA", [](C& c) { return c.OverrideCOLA(); },
                                      [](C& c, bool v) { c.SetOverrideCOLA(v); }));
  ScriptPropertyDef method = Get<C>("Method", [](C& c) { return c.Method(); });
  method.Setter = [](ScriptCallContext& ctx) {
    C& c = ctx.Self<C>();
    c.SetMethod(CheckedEnum<TDBCustomCOLAMethod>(ctx.Arg(0)));
  };
  cola.DefineProperty(std::move(method));
  cola.DefineProperty(OrdinalProperty<C>("Frequency", 3, [](C& c) { return c.Frequency(); },
                                         [](C& c, std::uint8_t v) { c.SetFrequency(v); }));
  cola.DefineProperty(GetSet<double, C>("MaxCOLA", [](C& c) { return c.MaxCOLA(); },
                                        [](C& c, double v) { c.SetMaxCOLA(v); }));
  cola.DefineProperty(Get<C>("EffectiveMaxCOLA", [](C& c) { return c.EffectiveMaxCOLA(); }));
  cola.DefineProperty(GetSet<double, C>("PercentOfCOLA", [](C& c) { return c.PercentOfCOLA(); },
                                        [](C& c, double v) { c.SetPercentOfCOLA(v); }));
  cola.DefineProperty(Get<C>("EffectivePercentOfCOLA", [](C& c) { return c.EffectivePercentOfCOLA(); }));
  cola.DefineProperty(GetSet<double, C>("FixedRate", [](C& c) { return c.FixedRate(); },
                                        [](C& c, double v) { c.SetFixedRate(v); }));
  cola.DefineProperty(Get<C>("EffectiveFixedRate", [](C& c) { return c.EffectiveFixedRate(); }));
}

void DeclareDBActDeferredRetireData(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using D = TDBActDeferredRetireData;
  ScriptClassDef& data = d.DeclareClass<D>(aName, aAncestor);
  data.DefineMethod(CreateBoundTo<D, TDBActDeferredRetire>("aDeferredRetire: TDBActDeferredRetire",
                                                           "the deferred retirement it belongs to"));
  data.DefineMethod(LiveAssign<D>("aItem: TDBActDeferredRetireData"));
  data.DefineProperty(OrdinalProperty<D>("Election", 3, [](D& x) { return x.Election(); },
                                         [](D& x, std::uint8_t v) { x.SetElection(v); }));
  data.DefineProperty(OrdinalProperty<D>("Method", 2, [](D& x) { return x.Method(); },
                                         [](D& x, std::uint8_t v) { x.SetMethod(v); }));
  data.DefineProperty(LiveGetSet<int, D>("SeparationStartAge", [](D& x) { return x.SeparationStartAge(); },
                                         [](D& x, int v) { x.SetSeparationStartAge(v); }));
  data.DefineProperty(LiveGetSet<int, D>("SeparationStartMonth", [](D& x) { return x.SeparationStartMonth(); },
                                         [](D& x, int v) { x.SetSeparationStartMonth(v); }));
  data.DefineProperty(LiveGetSet<double, D>("SeparationStartDate", [](D& x) { return x.SeparationStartDate(); },
                                            [](D& x, double v) { x.SetSeparationStartDate(v); }));
  // 0 by the plan's rules, 1 at the normal current-benefit date, 2 at the
  // early one.
  data.DefineProperty(OrdinalProperty<D>("SeparationStartBenefitStart", 3,
                                         [](D& x) { return x.SeparationStartBenefitStart(); },
                                         [](D& x, std::uint8_t v) { x.SetSeparationStartBenefitStart(v); }));
  data.DefineProperty(LiveGetSet<int, D>("DelayStartAge", [](D& x) { return x.DelayStartAge(); },
                                         [](D& x, int v) { x.SetDelayStartAge(v); }));
  data.DefineProperty(LiveGetSet<int, D>("DelayStartMonth", [](D& x) { return x.DelayStartMonth(); },
                                         [](D& x, int v) { x.SetDelayStartMonth(v); }));
  data.DefineProperty(LiveGetSet<double, D>("DelayStartDate", [](D& x) { return x.DelayStartDate(); },
                                            [](D& x, double v) { x.SetDelayStartDate(v); }));
}

void DeclareDBActDeferredRetire(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using R = TDBActDeferredRetire;
  ScriptClassDef& deferred = d.DeclareClass<R>(aName, aAncestor);
  deferred.DefineMethod(Destroy<R>());
  deferred.DefineMethod(AssignFrom<R>("aItem: TDBActDeferredRetire"));
  deferred.DefineProperty(Part<R>("Data", [](R& r) { return &r.Data(); }, "TDBActDeferredRetireData"));
  deferred.DefineProperty(Get<R>("DelayDate", [](R& r) { return r.DelayDate(); }));
  deferred.DefineProperty(Get<R>("DelayAge", [](R& r) { return r.DelayAge(); }));
  deferred.DefineProperty(Get<R>("DelaySpousesAge", [](R& r) { return r.DelaySpousesAge(); }));
  deferred.DefineProperty(Get<R>("SeparationDate", [](R& r) { return r.SeparationDate(); }));
  deferred.DefineProperty(Get<R>("SeparationAge", [](R& r) { return r.SeparationAge(); }));
  deferred.DefineProperty(Get<R>("SeparationSpousesAge", [](R& r) { return r.SeparationSpousesAge(); }));
}

void DeclareDBReduceAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using A = TDBReduceAccount;
  ScriptClassDef& reduce = d.DeclareClass<A>(aName, aAncestor);
  reduce.DefineMethod(CreateBoundTo<A, TDBAccount>("aAct: TDBAccount", "the defined-benefit account it belongs to"));
  reduce.DefineMethod(LiveAssign<A>("aItem: TDBReduceAccount"));
  reduce.DefineMethod(Method("Reset", "", [](A& a) { LivePart(a).Reset(); }));
  reduce.DefineProperty(GetSet<bool, A>("Active", [](A& a) { return a.Active; }, [](A& a, bool v) { a.Active = v; }));
  reduce.DefineProperty(GetSet<std::string, A>("Text", [](A& a) { return a.Text; },
                                               [](A& a, const std::string& v) { a.Text = v; }));
  reduce.DefineProperty(GetSet<Currency, A>("Value", [](A& a) { return a.Value; }, [](A& a, Currency v) { a.Value = v; }));
  reduce.DefineProperty(LiveGet<A>("Visible", [](A& a) { return a.Visible(); }));
}

void DeclareHoldQualifiedHistory(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using H = THoldQualifiedHistory;
  ScriptClassDef& held = d.DeclareClass<H>(aName, aAncestor);
  held.DefineMethod(ScriptConstructor<H>());
  held.DefineMethod(Destroy<H>());
  held.DefineMethod(Method("Clear", "", [](H& h) { h.Clear(); }));
  // A nil history counts as an empty one.
  held.DefineMethod(Method("Matches", "aPlanID: integer; aDOE: TDate; aEndDate: TDate; aHist: TEmploymentHistoryItems",
                           [](H& h, int aPlanID, double aDOE, double aEndDate, TEmploymentHistory* aHist) {
                             if (aHist) return h.Matches(aPlanID, aDOE, aEndDate, *aHist);
                             const TEmploymentHistory empty;
                             return h.Matches(aPlanID, aDOE, aEndDate, empty);
                           }));
  held.DefineProperty(GetSet<double, H>("DOE", [](H& h) { return h.DOE; }, [](H& h, double v) { h.DOE = v; }));
  held.DefineProperty(
      GetSet<double, H>("EndDate", [](H& h) { return h.EndDate; }, [](H& h, double v) { h.EndDate = v; }));
  held.DefineProperty(GetSet<int, H>("PlanID", [](H& h) { return h.PlanID; }, [](H& h, int v) { h.PlanID = v; }));
  // An employment history no library declares: scripts hold it and pass it
  // to Matches.
  held.DefineProperty(Part<H>("History", [](H& h) { return &h.History; }, "TEmploymentHistoryItems"));
  held.DefineProperty(GetSet<double, H>("YOS", [](H& h) { return h.YOS; }, [](H& h, double v) { h.YOS = v; }));
}

void DeclareHoldQualifiedHistoryItems(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  using L = THoldQualifiedHistoryItems;
  ScriptClassDef& items = d.DeclareClass<L>(aName, aAncestor);
  items.DefineMethod(Method("ByEndDate", "aEndDate: TDate", [](L& l, double aDate) { return l.ByEndDate(aDate); }));
  items.DefineMethod(OfClass(Method("Add", "aPlanID: integer; aDOE: TDate; aEndDate: TDate",
                                    [](L& l, int aPlanID, double aDOE, double aEndDate) {
                                      return l.Add(aPlanID, aDOE, aEndDate);
                                    }),
                             "THoldQualifiedHistory"));
}

}  // namespace kivu
