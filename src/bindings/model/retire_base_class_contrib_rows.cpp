// The contribution classes of the base-model library: the yearly increase
// of a contribution, the change events and their configuration, the
// maximum-contribution split and the elective contribution, the dated raise
// and age items, and the two user-interface texts.
#include <cstdint>
#include <memory>
#include <string>

#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/dist_start_method_prompt.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/contrib/calc_contribution_value.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/max_contrib_mgr.h"
#include "model/person/retire_person_base.h"
#include "model/projection/date_days_raise_items.h"
#include "model/projection/dates_and_ages.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/script_bound_objects.h"

namespace kivu::retire_base_rows {

namespace {

// A list of a person's month-end dates covers at most 200 years.
constexpr int kMaxDatesAndAgesItems = 200 * 12;

// A class a script reaches only through its class methods.
ScriptClassDef& DeclareClassOnly(ScriptDeclarations& d, const char* aName) {
  return d.DeclareClass(aName, kRoot, [](const TKIVUObject&) { return false; });
}

// The object called on, once the program objects it was made for are known
// to be alive: a change list a script made refers to the configuration it
// was made with, and so do its events and their increase settings.
template <class T>
T& LiveSelf(const ScriptCallContext& aCtx) {
  return Live(aCtx.Self<T>());
}

template <class C, class F>
ScriptFunctionDef LiveProc(std::string aName, F aFn) {
  return RawMethod(std::move(aName), "", 0, ScriptResultKind::srkNone,
                   [aFn](ScriptCallContext& ctx) { aFn(LiveSelf<C>(ctx)); });
}

// A read-write property of a bound object through the program's getter and
// setter; V is the value type the setter takes.
template <class V, class C, class G, class S>
ScriptPropertyDef LiveGetSet(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Get<C>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) { aSet(LiveSelf<C>(ctx), ScriptArgValue<V>(ctx, ctx.Arg(0))); };
  return p;
}

}  // namespace

void DeclareRetireAddSavingsMsg(ScriptDeclarations& d) {
  ScriptClassDef& msg = DeclareClassOnly(d, "TRetireAddSavingsMsg");
  msg.DefineMethod(RawMethod(
      "AddSavingsMsg",
      "aHasSpouse: boolean; aDiffRetireDates: boolean; aCS: TClientSpouse; aPayPerYear: integer; "
      "aAddPayConfig: TAddSavingsFreq",
      5, ScriptResultKind::srkVariant,
      [](ScriptCallContext& ctx) {
        ctx.SetResult(ScriptValue(TRetireAddSavingsMsg::AddSavingsMsg(
            ctx.Arg(0).AsBoolean(), ctx.Arg(1).AsBoolean(), EnumArg<TClientSpouse>(ctx.Arg(2)),
            ctx.Arg(3).AsInteger(), EnumArg<TAddSavingsFreq>(ctx.Arg(4)))));
      },
      true));
}

void DeclareCashContribDepositInc(ScriptDeclarations& d) {
  using I = TCashContribDepositInc;
  ScriptClassDef& inc = d.DeclareClass<I>("TCashContribDepositInc", kRoot);
  inc.DefineMethod(RawMethod("Assign", "aItem: TCashContribDepositInc", 1, ScriptResultKind::srkNone,
                             [](ScriptCallContext& ctx) {
                               I& self = LiveSelf<I>(ctx);
                               if (I* source = ctx.ObjectArg<I>(0); source && source != &self) self.Assign(*source);
                             }));
  inc.DefineMethod(LiveProc<I>("Clear", [](I& i) { i.Clear(); }));
  inc.DefineMethod(RawMethod("HasDepositIncrease",
                             "aRaises: double; aContribMethod: TRetireActDepMethod; aContribValue: double; "
                             "aEvents: TContribChangeEvents",
                             4, ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) {
                               ctx.SetResult(ScriptValue(ctx.Self<I>().HasDepositIncrease(
                                   ctx.Arg(0).AsDouble(), EnumArg<TRetireActDepMethod>(ctx.Arg(1)),
                                   ctx.Arg(2).AsDouble(), ctx.ObjectArg<TContribChangeEvents>(3))));
                             }));
  // Any method other than percent of pay or dollars gives 0.
  ScriptPropertyDef incValue;
  incValue.Name = "IncValue";
  incValue.IndexCount = 1;
  incValue.Getter = [](ScriptCallContext& ctx) {
    const std::int64_t method = ctx.Index(0).AsInt64();
    const bool named = method == radmPercentOfPay || method == radmDollar;
    ctx.SetResult(ScriptValue(named ? ctx.Self<I>().IncValue(static_cast<TRetireActDepMethod>(method)) : 0.0));
  };
  inc.DefineProperty(std::move(incValue));
  ScriptPropertyDef method = LiveGetSet<TSavingsActDepIncMethod, I>(
      "Method", [](I& i) { return i.Method(); }, [](I& i, TSavingsActDepIncMethod v) { i.SetMethod(v); });
  inc.DefineProperty(std::move(method));
  inc.DefineProperty(Get<I>("EndDate", [](I& i) { return static_cast<double>(i.EndDate()); }));
  inc.DefineProperty(LiveGetSet<Currency, I>("IncDollar", [](I& i) { return i.IncDollar(); },
                                             [](I& i, Currency v) { i.SetIncDollar(v); }));
  inc.DefineProperty(LiveGetSet<double, I>("IncPercent", [](I& i) { return i.IncPercent(); },
                                           [](I& i, double v) { i.SetIncPercent(v); }));
  inc.DefineProperty(LiveGetSet<double, I>("IncPercentage", [](I& i) { return i.IncPercentage(); },
                                           [](I& i, double v) { i.SetIncPercentage(v); }));
  inc.DefineProperty(LiveGetSet<TSavingsActIncLimiitMethod, I>(
      "IncLimitMethod", [](I& i) { return i.IncLimitMethod(); },
      [](I& i, TSavingsActIncLimiitMethod v) { i.SetIncLimitMethod(v); }));
  inc.DefineProperty(LiveGetSet<double, I>("MaxIncValue", [](I& i) { return i.MaxIncValue(); },
                                           [](I& i, double v) { i.SetMaxIncValue(v); }));
  inc.DefineProperty(LiveGetSet<int, I>("IncYears", [](I& i) { return i.IncYears(); },
                                        [](I& i, int v) { i.SetIncYears(v); }));
  inc.DefineProperty(LiveGetSet<bool, I>("HasMaxContrib", [](I& i) { return i.HasMaxContrib(); },
                                         [](I& i, bool v) { i.SetHasMaxContrib(v); }));
  inc.DefineProperty(LiveGetSet<double, I>("MaxContrib", [](I& i) { return i.MaxContrib(); },
                                           [](I& i, double v) { i.SetMaxContrib(v); }));
  inc.DefineProperty(LiveGetSet<double, I>("IncDate", [](I& i) { return static_cast<double>(i.IncDate()); },
                                           [](I& i, double v) { i.SetIncDate(v); }));
  inc.DefineProperty(Get<I>("IncMonth", [](I& i) { return i.IncMonth(); }));
  inc.DefineProperty(Get<I>("IncDay", [](I& i) { return i.IncDay(); }));
}

void DeclareDistStartMethodPrompt(ScriptDeclarations& d) {
  ScriptClassDef& prompt = DeclareClassOnly(d, "TDistStartMethodPrompt");
  prompt.DefineMethod(RawMethod("Prompt", "aStartMethod: TSavingsDistStartMethods; aAssignDefault: Boolean", 2,
                                ScriptResultKind::srkVariant,
                                [](ScriptCallContext& ctx) {
                                  ctx.SetResult(ScriptValue(TDistStartMethodPrompt::Prompt(
                                      EnumArg<TSavingsDistStartMethods>(ctx.Arg(0)), ctx.Arg(1).AsBoolean())));
                                },
                                true));
}

void DeclareDateDaysRaiseItem(ScriptDeclarations& d) {
  using R = TDateDaysRaiseItem;
  ScriptClassDef& item = d.DeclareClass<R>("TDateDaysRaiseItem", kRoot);
  item.DefineMethod(ScriptConstructor<R, double, int, bool>("aDate: TDateTime; aDays: integer; aDoRaise: boolean"));
  // Date, Days and DoRaise are stored as they are.
  item.DefineProperty(GetSet<double, R>("Date", [](R& r) { return static_cast<double>(r.Date); },
                                        [](R& r, double v) { r.Date = v; }));
  item.DefineProperty(GetSet<int, R>("Days", [](R& r) { return r.Days; }, [](R& r, int v) { r.Days = v; }));
  item.DefineProperty(Get<R>("Month", [](R& r) { return r.Month; }));
  item.DefineProperty(Get<R>("LeapYear", [](R& r) { return r.LeapYear; }));
  item.DefineProperty(GetSet<bool, R>("DoRaise", [](R& r) { return r.DoRaise; }, [](R& r, bool v) { r.DoRaise = v; }));
}

void DeclareDateDaysRaiseItems(ScriptDeclarations& d) {
  using L = TDateDaysRaiseItems;
  ScriptClassDef& list = d.DeclareClass<L>("TDateDaysRaiseItems", "");
  list.DefineMethod(OfClass(Method("Add", "aDate: TDateTime; aDays: integer; aDoRaise: boolean",
                                   [](L& l, double aDate, int aDays, bool aDoRaise) {
                                     return l.Add(aDate, aDays, aDoRaise);
                                   }),
                            "TDateDaysRaiseItem"));
}

void DeclareDatesAndAgesItem(ScriptDeclarations& d) {
  using A = TDatesAndAgesItem;
  ScriptClassDef& item = d.DeclareClass<A>("TDatesAndAgesItem", kRoot);
  item.DefineProperty(Get<A>("Date", [](A& a) { return static_cast<double>(a.Date); }));
  item.DefineProperty(Get<A>("Days", [](A& a) { return a.Days; }));
  item.DefineProperty(Get<A>("LeapYear", [](A& a) { return a.LeapYear; }));
  item.DefineProperty(Get<A>("Age", [](A& a) { return a.Age; }));
}

void DeclareDatesAndAgesItems(ScriptDeclarations& d) {
  using L = TDatesAndAgesItems;
  ScriptClassDef& list = d.DeclareClass<L>("TDatesAndAgesItems", "");
  list.DefineMethod(ScriptConstructor<L>());
  list.DefineMethod(Destroy<L>());
  list.DefineMethod(AssignFrom<L>("aItem: TDatesAndAgesItems"));
  list.DefineMethod(Method("Update", "", [](L& l) { l.Update(); }));
  // The one date of the library that crosses as a date value.
  list.DefineProperty(GetSet<double, L>("StartDate", [](L& l) { return ScriptDateTime{static_cast<double>(l.StartDate())}; },
                                        [](L& l, double v) { l.SetStartDate(v); }));
  list.DefineProperty(GetSet<double, L>("StartAge", [](L& l) { return l.StartAge(); },
                                        [](L& l, double v) { l.SetStartAge(v); }));
  ScriptPropertyDef count = Get<L>("Count", [](L& l) { return l.Count(); });
  count.Setter = [](ScriptCallContext& ctx) {
    const std::int64_t value = ctx.Arg(0).AsInt64();
    if (value < 0 || value > kMaxDatesAndAgesItems)
      throw EKIVUException("A list of dates and ages holds 0 to " + std::to_string(kMaxDatesAndAgesItems) +
                           " items, not " + std::to_string(value));
    ctx.Self<L>().SetCount(static_cast<int>(value));
  };
  list.DefineProperty(std::move(count));
}

void DeclareICashActContribs(ScriptDeclarations& d) {
  using L = TICashActContribs;
  ScriptClassDef& list = d.DeclareClass<L>("TICashActContribs", "");
  list.DefineMethod(
      Method("GetTotalPercent", "aIncome: currency", [](L& l, Currency aIncome) { return l.GetTotalPercent(aIncome); }));
  list.DefineProperty(Get<L>("RetireBalance", [](L& l) { return l.RetireBalance(); }));
}

void DeclareBaseContribConfig(ScriptDeclarations& d) {
  using B = TBaseContribConfig;
  ScriptClassDef& config = d.DeclareClass<B>("TBaseContribConfig", kRoot);
  // Through the configuration's virtual getter and setter.
  config.DefineProperty(EnumProperty<B, TContribChangesEventTypes>(
      "ChangeEventType", [](B& b) { return b.ChangeEventType(); },
      [](B& b, TContribChangesEventTypes v) { b.SetChangeEventType(v); }));
}

namespace {

using E = TContribChangeEvents;

// SaveToString: whatever the script passes as aValues, the variable
// receives the saved text.
ScriptFunctionDef SaveToStringMethod() {
  ScriptFunctionDef def = RawMethod(
      "SaveToString", "aChangeMethod: TContribChangesEventTypes; aValues: string", 2, ScriptResultKind::srkNone,
      [](ScriptCallContext& ctx) {
        const std::string text = LiveSelf<E>(ctx).SaveToString(EnumArg<TContribChangesEventTypes>(ctx.Arg(0)));
        ctx.SetVarArg(1, ScriptValue(text));
      });
  def.ByRefPositions = {1};
  return def;
}

// An event of a list, bound as the list is.
TContribChangeEvent* EventOf(const E& aList, TContribChangeEvent* aEvent) { return PartOf(aList, aEvent); }

}  // namespace

void DeclareContribChangeEvents(ScriptDeclarations& d) {
  ScriptClassDef& list = d.DeclareClass<E>("TContribChangeEvents", "");
  list.DefineMethod(RawMethod("Create", "aCustomContribConfig: TBaseContribConfig", 1, ScriptResultKind::srkClass,
                              [](ScriptCallContext& ctx) {
                                // The list refers to the configuration without owning it:
                                // once that is freed, the list's members fail instead of
                                // reaching it.
                                TBaseContribConfig* config = ReferenceArg<TBaseContribConfig>(ctx, 0);
                                auto events = std::make_unique<TScriptBound<E>>(config);
                                events->Bind(config);
                                ctx.SetResult(ctx.Services().OwnObject(std::move(events)));
                              }, true));
  list.DefineMethod(RawMethod("Assign", "aList: TContribChangeEvents", 1, ScriptResultKind::srkNone,
                              [](ScriptCallContext& ctx) {
                                E& self = LiveSelf<E>(ctx);
                                if (E* source = ctx.ObjectArg<E>(0); source && source != &self)
                                  self.Assign(Live(*source));
                              }));
  list.DefineMethod(OfClass(RawMethod("Add", "", 0, ScriptResultKind::srkClass,
                                      [](ScriptCallContext& ctx) {
                                        E& self = LiveSelf<E>(ctx);
                                        ctx.SetObjectResult(EventOf(self, self.Add()));
                                      }),
                            "TContribChangeEvent"));
  list.DefineMethod(LiveProc<E>("Sort", [](E& e) { e.Sort(); }));
  list.DefineMethod(Method("ListsDiffer", "aItems: TContribChangeEvents", [](E& e, E* aOther) {
    return aOther ? e.ListsDiffer(*aOther) : e.Count() > 0;
  }));
  list.DefineMethod(Method("DoChangeItemsMatch", "aItem: TContribChangeEvent", [](E& e, TContribChangeEvent* aItem) {
    return aItem && e.DoChangeItemsMatch(*aItem);
  }));
  list.DefineMethod(OfClass(RawMethod("GetEventForDate", "aDate: TDate", 1, ScriptResultKind::srkClass,
                                      [](ScriptCallContext& ctx) {
                                        E& self = ctx.Self<E>();
                                        ctx.SetObjectResult(EventOf(self, self.GetEventForDate(ctx.Arg(0).AsDouble())));
                                      }),
                            "TContribChangeEvent"));
  list.DefineMethod(Method("Sorted", "", [](E& e) { return e.Sorted(); }));
  list.DefineMethod(RawMethod(
      "LoadFromString",
      "aContribMethod: TRetireActDepMethod; aChangeMethod: TContribChangesEventTypes; aValues: String", 3,
      ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
        const auto contribMethod = EnumArg<TRetireActDepMethod>(ctx.Arg(0));
        const auto changeMethod = EnumArg<TContribChangesEventTypes>(ctx.Arg(1));
        LiveSelf<E>(ctx).LoadFromString(contribMethod, changeMethod, ctx.Arg(2).AsString());
      }));
  list.DefineMethod(SaveToStringMethod());
  list.DefineMethod(RawMethod("UsesContribMethod", "aMethod: TRetireActDepMethod", 1, ScriptResultKind::srkVariant,
                              [](ScriptCallContext& ctx) {
                                ctx.SetResult(ScriptValue(
                                    ctx.Self<E>().UsesContribMethod(EnumArg<TRetireActDepMethod>(ctx.Arg(0)))));
                              }));
  list.DefineProperty(Part<E>("CustomContribConfig", [](E& e) { return e.CustomContribConfig(); }, "TBaseContribConfig"));
  // Stored as it is.
  list.DefineProperty(GetSet<bool, E>("Loading", [](E& e) { return e.Loading(); }, [](E& e, bool v) { e.SetLoading(v); }));
  // Write-only: the increase day of every event.
  ScriptPropertyDef incDate;
  incDate.Name = "IncDate";
  incDate.Setter = [](ScriptCallContext& ctx) { LiveSelf<E>(ctx).SetIncDate(ctx.Arg(0).AsDouble()); };
  list.DefineProperty(std::move(incDate));
}

void DeclareCustomContribConfig(ScriptDeclarations& d) {
  using C = TCustomContribConfig;
  ScriptClassDef& config = d.DeclareClass<C>("TCustomContribConfig", "TBaseContribConfig");
  config.DefineMethod(Destroy<C>());
  config.DefineMethod(Method("Clear", "", [](C& c) { c.Clear(); }));
  config.DefineMethod(AssignFrom<C>("aEventDetails: TCustomContribConfig"));
  config.DefineMethod(Method("UpdateValues", "", [](C& c) { c.UpdateValues(); }));
  config.DefineProperty(Part<C>("Events", [](C& c) { return &c.Events(); }, "TContribChangeEvents"));
  config.DefineProperty(GetSet<int, C>("ChangeMethodID", [](C& c) { return c.ChangeMethodID(); },
                                       [](C& c, int v) { c.SetChangeMethodID(v); }));
  // A reference without ownership: a person the script created would be
  // freed with the script while the configuration still refers to it.
  ScriptPropertyDef person = Part<C>("Person", [](C& c) { return c.Person(); }, "TRetirePersonBase");
  person.Setter = [](ScriptCallContext& ctx) { ctx.Self<C>().SetPerson(ReferenceArg<TRetirePersonBase>(ctx, 0)); };
  config.DefineProperty(std::move(person));
}

void DeclareMaxContribMgr(ScriptDeclarations& d) {
  using M = TMaxContribMgr;
  ScriptClassDef& mgr = d.DeclareClass<M>("TMaxContribMgr", kRoot);
  mgr.DefineMethod(ScriptConstructor<M>());
  mgr.DefineMethod(Method("GetContrib", "aAnnualLimit: currency; aPercentOfMax: double",
                          [](M& m, Currency aLimit, double aPercentOfMax) { return m.GetContrib(aLimit, aPercentOfMax); }));
  mgr.DefineMethod(AssignFrom<M>("aMCM: TMaxContribMgr"));
  mgr.DefineProperty(GetSet<int, M>("ContribPerYear", [](M& m) { return m.ContribPerYear(); },
                                    [](M& m, int v) { m.SetContribPerYear(v); }));
  mgr.DefineProperty(Get<M>("ContribPerYearInverse", [](M& m) { return m.ContribPerYearInverse(); }));
}

void DeclareCalcContributionValue(ScriptDeclarations& d) {
  ScriptClassDef& calc = DeclareClassOnly(d, "TCalcContributionValue");
  calc.DefineMethod(RawMethod(
      "CalcElectiveContribValue4",
      "aDate: TDate; aBaseIncDate: TDate; aAnnualLimit: currency; aSalary: currency; aOtherDeposits: currency; "
      "aContribMethod: TRetireActDepMethod; aElectivePercent: double; aElectiveDollar: currency; "
      "aIncInfo: TCashContribDepositInc; aPercentOfMax: double; aMaxContribMgr: TMaxContribMgr",
      11, ScriptResultKind::srkVariant,
      [](ScriptCallContext& ctx) {
        ctx.SetResult(ScriptValue(TCalcContributionValue::CalcElectiveContribValue4(
            ctx.Arg(0).AsDouble(), ctx.Arg(1).AsDouble(), ctx.Arg(2).AsCurrency(), ctx.Arg(3).AsCurrency(),
            ctx.Arg(4).AsCurrency(), EnumArg<TRetireActDepMethod>(ctx.Arg(5)), ctx.Arg(6).AsDouble(),
            ctx.Arg(7).AsCurrency(), ctx.ObjectArg<TCashContribDepositInc>(8), ctx.Arg(9).AsDouble(),
            ctx.ObjectArg<TMaxContribMgr>(10))));
      },
      true));
}

void DeclareContribChangeEvent(ScriptDeclarations& d) {
  using V = TContribChangeEvent;
  ScriptClassDef& event = d.DeclareClass<V>("TContribChangeEvent", kRoot);
  event.DefineMethod(Destroy<V>());
  event.DefineMethod(RawMethod("Assign", "aItem: TContribChangeEvent", 1, ScriptResultKind::srkNone,
                               [](ScriptCallContext& ctx) {
                                 V& self = LiveSelf<V>(ctx);
                                 if (V* source = ctx.ObjectArg<V>(0); source && source != &self) self.Assign(*source);
                               }));
  event.DefineMethod(RawMethod("UpdateValues", "aChangeMethod: TContribChangesEventTypes; aPerson: TRetirePersonBase",
                               2, ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
                                 LiveSelf<V>(ctx).UpdateValues(EnumArg<TContribChangesEventTypes>(ctx.Arg(0)),
                                                               ctx.ObjectArg<TRetirePersonBase>(1));
                               }));
  event.DefineMethod(Method("ChangeItemsMatch", "aItem: TContribChangeEvent",
                            [](V& v, V* aItem) { return aItem && v.ChangeItemsMatch(*aItem); }));
  event.DefineProperty(LiveGetSet<double, V>("Age", [](V& v) { return v.Age(); }, [](V& v, double a) { v.SetAge(a); }));
  event.DefineProperty(LiveGetSet<double, V>("Date", [](V& v) { return static_cast<double>(v.Date()); },
                                             [](V& v, double a) { v.SetDate(a); }));
  event.DefineProperty(LiveGetSet<int, V>("CalendarYear", [](V& v) { return v.CalendarYear(); },
                                          [](V& v, int a) { v.SetCalendarYear(a); }));
  event.DefineProperty(
      LiveGetSet<double, V>("Years", [](V& v) { return v.Years(); }, [](V& v, double a) { v.SetYears(a); }));
  event.DefineProperty(LiveGetSet<TRetireActDepMethod, V>("ContribMethod", [](V& v) { return v.ContribMethod(); },
                                                          [](V& v, TRetireActDepMethod a) { v.SetContribMethod(a); }));
  // Stored as it is.
  event.DefineProperty(GetSet<double, V>("Tag", [](V& v) { return v.Tag(); }, [](V& v, double a) { v.SetTag(a); }));
  event.DefineProperty(LiveGetSet<bool, V>("AlwaysFirst", [](V& v) { return v.AlwaysFirst(); },
                                           [](V& v, bool a) { v.SetAlwaysFirst(a); }));
  event.DefineProperty(LiveGetSet<double, V>("PercentContrib", [](V& v) { return v.PercentContrib(); },
                                             [](V& v, double a) { v.SetPercentContrib(a); }));
  event.DefineProperty(LiveGetSet<Currency, V>("DollarContrib", [](V& v) { return v.DollarContrib(); },
                                               [](V& v, Currency a) { v.SetDollarContrib(a); }));
  event.DefineProperty(LiveGetSet<double, V>("ContribValue", [](V& v) { return v.ContribValue(); },
                                             [](V& v, double a) { v.SetContribValue(a); }));
  event.DefineProperty(Part<V>("IncInfo", [](V& v) { return PartOf(v, &v.IncInfo()); }, "TCashContribDepositInc"));
}

}  // namespace kivu::retire_base_rows
