// The row classes of the base-model library: the balances recorded while
// funds are requested, an account's monthly rows in retirement and its
// pre-retirement rows with their flags and headers.
#include <cstdint>
#include <memory>
#include <string>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/projection/act_retire_months.h"
#include "model/projection/retire_money_type.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu::retire_base_rows {

namespace {

// A recorded balance as a script sees it. The request keeps its balances as
// plain values, so a script receives a copy; both properties are read-only,
// so the copy reads as the recorded item does.
class TScriptUpdatedBalance final : public TKIVUObject {
public:
  TScriptUpdatedBalance(TDateTime aDate, Currency aBalance) : FDate(aDate), FBalance(aBalance) {}
  std::string ClassName() const override { return "TRetireUpdatedBalance"; }
  TDateTime Date() const { return FDate; }
  Currency Balance() const { return FBalance; }

private:
  TDateTime FDate;
  Currency FBalance;
};

// An index into a fixed set of amounts (request or deposit types): one
// outside them is the list's range error, never a read past the amounts.
int AmountIndex(const ScriptValue& aIndex, int aCount) {
  const std::int64_t index = aIndex.AsInt64();
  ScriptCheckIndex(index, aCount);
  return static_cast<int>(index);
}

// A row index of a list of aCount rows.
int RowIndex(const ScriptValue& aIndex, int aCount) {
  const std::int64_t index = aIndex.AsInt64();
  ScriptCheckIndex(index, aCount);
  return static_cast<int>(index);
}

// A set of request types as a bit mask; only the lowest eight bits count.
TRetireAccountRequestTypeSet RequestTypeMask(const ScriptValue& aMask) {
  return TRetireAccountRequestTypeSet::FromBits(static_cast<std::uint64_t>(aMask.AsInt64()) & 0xFFu);
}

// A read-only indexed property whose adapter reads the index itself.
ScriptPropertyDef IndexedBy(std::string aName, int aIndexCount, ScriptAdapter aGetter) {
  ScriptPropertyDef p;
  p.Name = std::move(aName);
  p.IndexCount = aIndexCount;
  p.Getter = std::move(aGetter);
  return p;
}

// Items of a row list: the row at an index in 0 .. Count - 1, else the
// list's range error.
template <class L>
ScriptPropertyDef RowsProperty(const char* aRowClass) {
  ScriptPropertyDef p = IndexedBy("Items", 1, [](ScriptCallContext& ctx) {
    L& l = ctx.Self<L>();
    ctx.SetObjectResult(l.Items(RowIndex(ctx.Index(0), l.Count())));
  });
  p.Kind = ScriptPropertyKind::sprkClass;
  p.ClassName = aRowClass;
  return p;
}

template <class C>
ScriptFunctionDef ObjectProc(std::string aName, void (*aFn)(C&)) {
  return Method(std::move(aName), "", [aFn](C& c) { aFn(c); });
}

}  // namespace

void DeclareRetireUpdatedBalance(ScriptDeclarations& d) {
  using U = TScriptUpdatedBalance;
  ScriptClassDef& item = d.DeclareClass<U>("TRetireUpdatedBalance", kRoot);
  item.DefineMethod(RawMethod("Create", "aDate: TDate; aBalance: currency", 2, ScriptResultKind::srkClass,
                              [](ScriptCallContext& ctx) {
                                ctx.SetResult(ctx.Services().OwnObject(
                                    std::make_unique<U>(ctx.Arg(0).AsDouble(), ctx.Arg(1).AsCurrency())));
                              }, true));
  item.DefineProperty(Get<U>("Date", [](U& u) { return static_cast<double>(u.Date()); }));
  item.DefineProperty(Get<U>("Balance", [](U& u) { return u.Balance(); }));
}

void DeclareRetireUpdatedBalances(ScriptDeclarations& d) {
  using L = TRetireUpdatedBalances;
  ScriptClassDef& list = d.DeclareClass<L>("TRetireUpdatedBalances", "");
  list.DefineMethod(OfClass(RawMethod("Add", "aDate: TDate; aBalance: currency", 2, ScriptResultKind::srkClass,
                                      [](ScriptCallContext& ctx) {
                                        const double date = ctx.Arg(0).AsDouble();
                                        const Currency balance = ctx.Arg(1).AsCurrency();
                                        ctx.Self<L>().Add(date, balance);
                                        ctx.SetResult(ctx.Services().OwnObject(
                                            std::make_unique<TScriptUpdatedBalance>(date, balance)));
                                      }),
                            "TRetireUpdatedBalance"));
}

void DeclareActRetireMonth(ScriptDeclarations& d) {
  using M = TActRetireMonth;
  ScriptClassDef& month = d.DeclareClass<M>("TActRetireMonth", kRoot);
  month.DefineMethod(RawMethod(
      "Create",
      "aOwner: TActRetireMonths; aDate: TDate; aAge: double; aBalance: currency; aInterest: currency; "
      "aMonthlyRate: double",
      6, ScriptResultKind::srkClass,
      [](ScriptCallContext& ctx) {
        // The owner only counts once the row is added to a list, which
        // then owns it; a row outside a list reads and changes itself alone.
        ctx.SetResult(ctx.Services().OwnObject(std::make_unique<M>(
            ctx.ObjectArg<TActRetireMonths>(0), ctx.Arg(1).AsDouble(), ctx.Arg(2).AsDouble(),
            ctx.Arg(3).AsCurrency(), ctx.Arg(4).AsCurrency(), ctx.Arg(5).AsDouble())));
      },
      true));
  month.DefineMethod(AssignFrom<M>("aItem: TActRetireMonth"));
  month.DefineMethod(RawMethod("IncDist2",
                               "aRequestType: TRetireAccountRequestType; aValue: currency; aAdjustBalance: boolean; "
                               "aExcludeRequired: boolean",
                               4, ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
                                 ctx.Self<M>().IncDist2(EnumArg<TRetireAccountRequestType>(ctx.Arg(0)),
                                                        ctx.Arg(1).AsCurrency(), ctx.Arg(2).AsBoolean(),
                                                        ctx.Arg(3).AsBoolean());
                               }));
  month.DefineMethod(RawMethod("SetDistNoBalanceAdj", "aRequestType: TRetireAccountRequestType; aValue: currency", 2,
                               ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
                                 ctx.Self<M>().SetDistNoBalanceAdj(EnumArg<TRetireAccountRequestType>(ctx.Arg(0)),
                                                                   ctx.Arg(1).AsCurrency());
                               }));
  month.DefineMethod(Method("SetBalance", "aValue: currency", [](M& m, Currency v) { m.SetBalance(v); }));
  month.DefineMethod(RawMethod("DepositFunds", "aDepositType: TReitreActDepositType; aValue: currency", 2,
                               ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
                                 ctx.Self<M>().DepositFunds(EnumArg<TRetireActDepositType>(ctx.Arg(0)),
                                                            ctx.Arg(1).AsCurrency());
                               }));
  month.DefineMethod(Method("ChangeBalance", "aChange: currency", [](M& m, Currency v) { m.ChangeBalance(v); }));
  month.DefineMethod(Method("AssessFee", "aPercent: double", [](M& m, double v) { m.AssessFee(v); }));

  month.DefineProperty(Get<M>("Date", [](M& m) { return static_cast<double>(m.Date()); }));
  month.DefineProperty(Get<M>("DateInt", [](M& m) { return m.DateInt(); }));
  month.DefineProperty(Get<M>("LeapYear", [](M& m) { return m.LeapYear(); }));
  month.DefineProperty(Get<M>("Year", [](M& m) { return m.Year(); }));
  month.DefineProperty(Get<M>("Month", [](M& m) { return m.Month(); }));
  month.DefineProperty(Get<M>("Days", [](M& m) { return m.Days(); }));
  month.DefineProperty(Get<M>("Age", [](M& m) { return m.Age(); }));
  month.DefineProperty(Get<M>("MonthlyRate", [](M& m) { return m.MonthlyRate(); }));
  month.DefineProperty(Get<M>("HasMonthlyRate", [](M& m) { return m.HasMonthlyRate(); }));
  month.DefineProperty(Get<M>("MonthlyRateInverse", [](M& m) { return m.MonthlyRateInverse(); }));
  // Stored as it is.
  month.DefineProperty(GetSet<double, M>("PercentTaxable", [](M& m) { return m.PercentTaxable(); },
                                         [](M& m, double v) { m.SetPercentTaxable(v); }));
  month.DefineProperty(Get<M>("Balance", [](M& m) { return m.Balance(); }));
  month.DefineProperty(Get<M>("TotalDist", [](M& m) { return m.TotalDist(); }));
  month.DefineProperty(Get<M>("Interest", [](M& m) { return m.Interest(); }));
  month.DefineProperty(Get<M>("Fee", [](M& m) { return m.Fee(); }));
  month.DefineProperty(Get<M>("TotalDeposits", [](M& m) { return m.TotalDeposits(); }));
  month.DefineProperty(IndexedBy("Dist", 1, [](ScriptCallContext& ctx) {
    const auto type = static_cast<TRetireAccountRequestType>(AmountIndex(ctx.Index(0), kRequestTypeCount));
    ctx.SetResult(ScriptValue(ctx.Self<M>().Dist(type)));
  }));
  month.DefineProperty(IndexedBy("DistsExcept", 1, [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptValue(ctx.Self<M>().DistsExcept(RequestTypeMask(ctx.Index(0)))));
  }));
  month.DefineProperty(IndexedBy("Deposit", 1, [](ScriptCallContext& ctx) {
    const auto type = static_cast<TRetireActDepositType>(AmountIndex(ctx.Index(0), kDepositTypeCount));
    ctx.SetResult(ScriptValue(ctx.Self<M>().Deposit(type)));
  }));
}

void DeclareActRetireMonths(ScriptDeclarations& d) {
  using L = TActRetireMonths;
  ScriptClassDef& list = d.DeclareClass<L>("TActRetireMonths", "");
  list.DefineMethod(Destroy<L>());
  list.DefineMethod(ObjectProc<L>("Clear", [](L& l) { l.Clear(); }));
  list.DefineMethod(Method("IndexOfDate", "aDate: TDate", [](L& l, double aDate) { return l.IndexOfDate(aDate); }));
  list.DefineMethod(RawMethod("Add", "AItem: TActRetireMonth", 1, ScriptResultKind::srkInteger,
                              [](ScriptCallContext& ctx) {
                                // The list takes over a row the script made; a row that is
                                // already the program's cannot have two owners.
                                std::unique_ptr<TActRetireMonth> row = ctx.AdoptArg<TActRetireMonth>(0);
                                if (!row) throw EKIVUException("A nil row cannot be added to TActRetireMonths");
                                ctx.SetResult(ScriptValue(ctx.Self<L>().Add(std::move(row))));
                              }));
  list.DefineMethod(OfClass(Method("ItemByDate", "aDate: TDate", [](L& l, double aDate) { return l.ItemByDate(aDate); }),
                            "TActRetireMonth"));
  list.DefineMethod(
      Method("TotalDistsForYear", "aYear: word", [](L& l, std::uint16_t aYear) { return l.TotalDistsForYear(aYear); }));
  list.DefineMethod(
      Method("TotalDepForYear", "aYear: word", [](L& l, std::uint16_t aYear) { return l.TotalDepForYear(aYear); }));
  list.DefineMethod(
      Method("AvgDepForYear", "aYear: word", [](L& l, std::uint16_t aYear) { return l.AvgDepForYear(aYear); }));
  list.DefineMethod(
      Method("YTDWithdrawals", "aYear: word", [](L& l, std::uint16_t aYear) { return l.YTDWithdrawals(aYear); }));
  list.DefineMethod(Method("EOYBalance", "aYear: word", [](L& l, std::uint16_t aYear) { return l.EOYBalance(aYear); }));
  list.DefineMethod(RawMethod("GetMaximumWithdrawal", "aIndex: integer", 1, ScriptResultKind::srkVariant,
                              [](ScriptCallContext& ctx) {
                                L& l = ctx.Self<L>();
                                ctx.SetResult(ScriptValue(l.GetMaximumWithdrawal(RowIndex(ctx.Arg(0), l.Count()))));
                              }));
  list.DefineMethod(Method("ChangeBalance", "aDate: TDate; aExcludeRequired: boolean; aValue: currency",
                           [](L& l, double aDate, bool aExclude, Currency aValue) {
                             l.ChangeBalance(aDate, aExclude, aValue);
                           }));
  list.DefineMethod(RawMethod("ChangeBalanceByIdx", "aStartIdx: integer; aExcludeRequired: boolean; aValue: currency",
                              3, ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
                                L& l = ctx.Self<L>();
                                const int index = RowIndex(ctx.Arg(0), l.Count());
                                l.ChangeBalanceByIdx(index, ctx.Arg(1).AsBoolean(), ctx.Arg(2).AsCurrency());
                              }));
  list.DefineMethod(RawMethod(
      "DepositFundsByDate",
      "aDate: TDate; aExcludeRequired: boolean; aDepositType: TReitreActDepositType; aDeposit: currency", 4,
      ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
        ctx.Self<L>().DepositFundsByDate(ctx.Arg(0).AsDouble(), ctx.Arg(1).AsBoolean(),
                                         EnumArg<TRetireActDepositType>(ctx.Arg(2)), ctx.Arg(3).AsCurrency());
      }));
  list.DefineMethod(Method("ClearBalances", "aDate: TDate", [](L& l, double aDate) { l.ClearBalances(aDate); }));
  list.DefineMethod(Method("DateInRange", "aDate: TDate", [](L& l, double aDate) { return l.DateInRange(aDate); }));
  list.DefineMethod(AssignFrom<L>("aValues: TActRetireMonths"));
  list.DefineMethod(ObjectProc<L>("UpdateTotals", [](L& l) { l.UpdateTotals(); }));
  list.DefineMethod(Method("AnnualizeValues", "aAnnualValues: TActRetireMonths", [](L& l, L* aAnnual) {
    if (aAnnual && aAnnual != &l) l.AnnualizeValues(*aAnnual);
  }));
  list.DefineMethod(RawMethod("DepositedToAct", "aTimePeriodType: TRetireMoneyType; aDate: TDate", 2,
                              ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) {
                                ctx.SetResult(ScriptValue(ctx.Self<L>().DepositedToAct(
                                    EnumArg<TRetireMoneyType>(ctx.Arg(0)), ctx.Arg(1).AsDouble())));
                              }));

  list.DefineProperty(Get<L>("TotalsUpdated", [](L& l) { return l.TotalsUpdated(); }));
  // An integer declared as a variant.
  list.DefineProperty(Get<L>("Count", [](L& l) { return l.Count(); })).Kind = ScriptPropertyKind::sprkVariant;
  list.DefineProperty(RowsProperty<L>("TActRetireMonth"));
  list.SetDefaultProperty("Items");
  list.DefineProperty(IndexedBy("EstMaxDist", 3, [](ScriptCallContext& ctx) {
    L& l = ctx.Self<L>();
    // The amount crosses as the first index; the estimate follows from the
    // rows alone.
    (void)ctx.Index(0).AsCurrency();
    const int index = RowIndex(ctx.Index(1), l.Count());
    ctx.SetResult(ScriptValue(l.EstMaxDist(index, RequestTypeMask(ctx.Index(2)))));
  }));
  list.DefineProperty(IndexedBy("BalanceForDate", 1, [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptValue(ctx.Self<L>().BalanceForDate(ctx.Index(0).AsDouble())));
  }));
  list.DefineProperty(Get<L>("FirstDistDate", [](L& l) { return static_cast<double>(l.FirstDistDate()); }));
  list.DefineProperty(Get<L>("DistEndDate", [](L& l) { return static_cast<double>(l.DistEndDate()); }));
  list.DefineProperty(Get<L>("TotalDist", [](L& l) { return l.TotalDist(); }));
  list.DefineProperty(Get<L>("HasBalance", [](L& l) { return l.HasBalance(); }));
  list.DefineProperty(Get<L>("BalanceStartDate", [](L& l) { return static_cast<double>(l.BalanceStartDate()); }));
  list.DefineProperty(Get<L>("BalanceEndDate", [](L& l) { return static_cast<double>(l.BalanceEndDate()); }));
  list.DefineProperty(Get<L>("InitialBalance", [](L& l) { return l.InitialBalance(); }));
  // Stored as it is.
  list.DefineProperty(GetSet<bool, L>("UsesFixedDistROR", [](L& l) { return l.UsesFixedDistROR(); },
                                      [](L& l, bool v) { l.SetUsesFixedDistROR(v); }));
}

void DeclarePreRetireBalance(ScriptDeclarations& d) {
  using B = TPreRetireBalance;
  ScriptClassDef& row = d.DeclareClass<B>("TPreRetireBalance", kRoot);
  row.DefineMethod(RawMethod(
      "Create",
      "aDate: TDate; aROR: double; aEEContrib: currency; aEEInterest: currency; aEEBalance: currency; "
      "aERContrib: currency; aERInterest: currency; aERBalance: currency; aLoanPayment: currency; "
      "aInterest: currency; aBalance: currency; aFee: currency; aRMD: currency",
      13, ScriptResultKind::srkClass,
      [](ScriptCallContext& ctx) {
        const auto money = [&](int i) { return ctx.Arg(i).AsCurrency(); };
        ctx.SetResult(ctx.Services().OwnObject(std::make_unique<B>(
            ctx.Arg(0).AsDouble(), ctx.Arg(1).AsDouble(), money(2), money(3), money(4), money(5), money(6), money(7),
            money(8), money(9), money(10), money(11), money(12))));
      },
      true));
  row.DefineMethod(Method("AddValues", "aItem: TPreRetireBalance; aAddBalances: boolean", [](B& b, B* a, bool aAdd) {
    if (a) b.AddValues(*a, aAdd);
  }));
  row.DefineMethod(Method("AssignDateValues", "aItem: TPreRetireBalance", [](B& b, B* a) {
    if (a && a != &b) b.AssignDateValues(*a);
  }));
  // The date goes through the row's setter, which also sets Month and Year;
  // the rate is stored as it is.
  row.DefineProperty(GetSet<double, B>("Date", [](B& b) { return static_cast<double>(b.Date()); },
                                       [](B& b, double v) { b.SetDate(v); }));
  row.DefineProperty(GetSet<double, B>("ROR", [](B& b) { return b.ROR(); }, [](B& b, double v) { b.SetROR(v); }));
  row.DefineProperty(Get<B>("EEContrib", [](B& b) { return b.EEContrib(); }));
  row.DefineProperty(Get<B>("EEInterest", [](B& b) { return b.EEInterest(); }));
  row.DefineProperty(Get<B>("EEBalance", [](B& b) { return b.EEBalance(); }));
  row.DefineProperty(Get<B>("ERContrib", [](B& b) { return b.ERContrib(); }));
  row.DefineProperty(Get<B>("ERInterest", [](B& b) { return b.ERInterest(); }));
  row.DefineProperty(Get<B>("ERBalance", [](B& b) { return b.ERBalance(); }));
  row.DefineProperty(Get<B>("LoanPayment", [](B& b) { return b.LoanPayment(); }));
  row.DefineProperty(Get<B>("Interest", [](B& b) { return b.Interest(); }));
  row.DefineProperty(Get<B>("Balance", [](B& b) { return b.Balance(); }));
  row.DefineProperty(Get<B>("TotalBalance", [](B& b) { return b.TotalBalance(); }));
  row.DefineProperty(Get<B>("TotalContrib", [](B& b) { return b.TotalContrib(); }));
  row.DefineProperty(Get<B>("Month", [](B& b) { return b.Month(); }));
  row.DefineProperty(Get<B>("Year", [](B& b) { return b.Year(); }));
  row.DefineProperty(Get<B>("Fee", [](B& b) { return b.Fee(); }));
  row.DefineProperty(Get<B>("RMD", [](B& b) { return b.RMD(); }));
}

void DeclarePreRetireBalances(ScriptDeclarations& d) {
  using L = TPreRetireBalances;
  ScriptClassDef& list = d.DeclareClass<L>("TPreRetireBalances", "");
  list.DefineMethod(OfClass(Method("Add", "aDate: TDate; aBalance: currency",
                                   [](L& l, double aDate, Currency aBalance) { return l.Add(aDate, aBalance); }),
                            "TPreRetireBalance"));
  list.DefineMethod(
      Method("ContribsForYear", "aYear: word", [](L& l, std::uint16_t aYear) { return l.ContribsForYear(aYear); }));
  list.DefineMethod(Method("IndexOfDate", "aDate: TDate", [](L& l, double aDate) { return l.IndexOfDate(aDate); }));
  list.DefineMethod(Method("AddAllValues", "aPreRetireValues: TPreRetireBalances", [](L& l, L* aOther) {
    if (aOther && aOther != &l) l.AddAllValues(*aOther);
  }));
  list.DefineMethod(
      Method("EEContribForYear", "aYear: word", [](L& l, std::uint16_t aYear) { return l.EEContribForYear(aYear); }));
  // The last row: Count - 1, so an empty list gives the range error, not nil.
  list.DefineMethod(RawMethod("Last", "", 0, ScriptResultKind::srkClass, [](ScriptCallContext& ctx) {
                      L& l = ctx.Self<L>();
                      ctx.SetObjectResult(l.Items(l.Count() - 1));
                    })).ResultClass = "TPreRetireBalance";
  // A method, so that a script may call it with or without parentheses; an
  // integer declared as a variant.
  list.DefineMethod(RawMethod("Count", "", 0, ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptValue(ctx.Self<L>().Count()));
  }));
  list.DefineProperty(IndexedBy("BalanceForDate", 1, [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptValue(ctx.Self<L>().BalanceForDate(ctx.Index(0).AsDouble())));
  }));
  list.DefineProperty(IndexedBy("EOYBalance", 1, [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptValue(ctx.Self<L>().EOYBalance(static_cast<std::uint16_t>(ctx.Index(0).AsInt64()))));
  }));
  list.DefineProperty(RowsProperty<L>("TPreRetireBalance"));
  list.SetDefaultProperty("Items");
}

void DeclarePreRetireValues(ScriptDeclarations& d) {
  using V = TPreRetireValues;
  ScriptClassDef& values = d.DeclareClass<V>("TPreRetireValues", kRoot);
  values.DefineMethod(RawMethod("Create", "aActMgr: TRetireActMgr", 1, ScriptResultKind::srkClass,
                                [](ScriptCallContext& ctx) {
                                  // The values keep only a weak hold on the manager.
                                  ctx.SetResult(ctx.Services().OwnObject(
                                      std::make_unique<V>(ctx.ObjectArg<TRetireActMgr>(0))));
                                }, true));
  values.DefineMethod(Destroy<V>());
  values.DefineMethod(ObjectProc<V>("Clear", [](V& v) { v.Clear(); }));
  values.DefineMethod(Method("UpdateAnnualizedList", "aPayPerYear: integer",
                             [](V& v, int aPayPerYear) { v.UpdateAnnualizedList(aPayPerYear); }));
  values.DefineProperty(Part<V>("ItemizedValues", [](V& v) { return &v.ItemizedValues(); }, "TPreRetireBalances"));
  values.DefineProperty(Part<V>("AnnualValues", [](V& v) { return &v.AnnualValues(); }, "TPreRetireBalances"));
  const auto text = [&](const char* aName, std::string V::*aField) {
    values.DefineProperty(ScriptField(aName, aField));
  };
  // Flags and headers stored as they are, except HasEEContrib and
  // HasERContrib, whose setters also set the balance flag.
  values.DefineProperty(
      GetSet<bool, V>("HasContrib", [](V& v) { return v.HasContrib(); }, [](V& v, bool b) { v.SetHasContrib(b); }));
  text("ContribHeader", &V::ContribHeader);
  text("ContribGroupItemizedHeader", &V::ContribGroupItemizedHeader);
  text("ContribGroupAnnualHeader", &V::ContribGroupAnnualHeader);
  values.DefineProperty(Get<V>("HasLoanPayment", [](V& v) { return v.HasLoanPayment(); }));
  values.DefineProperty(GetSet<bool, V>("ShowBalanceAccum", [](V& v) { return v.ShowBalanceAccum(); },
                                        [](V& v, bool b) { v.SetShowBalanceAccum(b); }));
  values.DefineProperty(GetSet<bool, V>("ShowContribBalance", [](V& v) { return v.ShowContribBalance(); },
                                        [](V& v, bool b) { v.SetShowContribBalance(b); }));
  values.DefineProperty(GetSet<bool, V>("HasEEContrib", [](V& v) { return v.HasEEContrib(); },
                                        [](V& v, bool b) { v.SetHasEEContrib(b); }));
  values.DefineProperty(GetSet<bool, V>("HasEEBalance", [](V& v) { return v.HasEEBalance(); },
                                        [](V& v, bool b) { v.SetHasEEBalance(b); }));
  values.DefineProperty(GetSet<bool, V>("HasERContrib", [](V& v) { return v.HasERContrib(); },
                                        [](V& v, bool b) { v.SetHasERContrib(b); }));
  values.DefineProperty(GetSet<bool, V>("HasERBalance", [](V& v) { return v.HasERBalance(); },
                                        [](V& v, bool b) { v.SetHasERBalance(b); }));
  text("ERContribHeader", &V::ERContribHeader);
  text("ERBalanceHeader", &V::ERBalanceHeader);
  values.DefineProperty(Get<V>("HasTotalContrib", [](V& v) { return v.HasTotalContrib(); }));
  values.DefineProperty(Get<V>("RetireBalance", [](V& v) { return v.RetireBalance(); }));
  values.DefineProperty(Get<V>("HasRMD", [](V& v) { return v.HasRMD(); }));
  text("BalanceGroupHeader", &V::BalanceGroupHeader);
  text("BalanceHeader", &V::BalanceHeader);
  // An integer declared as a variant.
  values.DefineProperty(GetSet<int, V>("Tag", [](V& v) { return v.Tag(); }, [](V& v, int t) { v.SetTag(t); })).Kind =
      ScriptPropertyKind::sprkVariant;
}

}  // namespace kivu::retire_base_rows
