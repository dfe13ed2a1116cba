// The account classes of the base-model library: the tax hand-over, the
// account manager, the retirement account and the cash-value account.
#include <memory>
#include <string>

#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/retire_tax_calc_class.h"
#include "model/tax/tax_table_models.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/model/script_cash_value_account.h"

namespace kivu::retire_base_rows {

namespace {

// A procedure of the object without arguments.
template <class C, class F>
ScriptFunctionDef Proc(std::string aName, F aFn) {
  return Method(std::move(aName), "", [aFn](C& c) { aFn(c); });
}

// An account a script created with a manager or a person leaves both when
// the outermost run that created it ends: it is freed only with the
// scripter, and the projection must not keep drawing on it until then.
void LeaveAtRunEnd(ScriptCallContext& aCtx, TRetireAccount& aAct) {
  aCtx.Services().AtRunEnd([handle = aAct.Handle()] {
    auto* act = handle.As<TRetireAccount>();
    if (!act) return;
    if (TRetireActMgr* mgr = act->ActMgr())
      while (mgr->IsValidAct(act)) mgr->UnregisterAct(act);
    if (TRetirePersonBase* person = act->Person()) person->RemoveAccount(act);
  });
}

}  // namespace

void DeclareRetireTaxCalcClass(ScriptDeclarations& d) {
  using T = TRetireTaxCalcClass;
  ScriptClassDef& tax = d.DeclareClass<T>("TRetireTaxCalcClass", kRoot);
  ScriptPropertyDef table = OfClass(Get<T>("TaxTable", [](T& t) { return t.TaxTable(); }), "TCustomTaxTableModel");
  table.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<T>().SetTaxTable(ReferenceArg<TCustomTaxTableModel>(ctx, 0));
  };
  tax.DefineProperty(std::move(table));
  // An object reference declared without a class.
  tax.DefineProperty(Get<T>("Accounts", [](T& t) { return t.Accounts(); })).Kind = ScriptPropertyKind::sprkVariant;
}

void DeclareRetireActMgr(ScriptDeclarations& d) {
  using M = TRetireActMgr;
  ScriptClassDef& mgr = d.DeclareClass<M>("TRetireActMgr", kRoot);
  mgr.DefineMethod(Destroy<M>());
  mgr.DefineMethod(Proc<M>("DataChanged", [](M& m) { m.DataChanged(); }));
  mgr.DefineMethod(RawMethod("RegisterAct", "aAct: TRetireAccount", 1, ScriptResultKind::srkNone,
                             [](ScriptCallContext& ctx) {
                               TRetireAccount* act = ctx.ObjectArg<TRetireAccount>(0);
                               if (!act) return;
                               ctx.Self<M>().RegisterAct(act);
                               if (ctx.Services().OwnsObject(act)) LeaveAtRunEnd(ctx, *act);
                             }));
  mgr.DefineMethod(Method("UnregisterAct", "aAct: TRetireAccount", [](M& m, TRetireAccount* aAct) {
    if (aAct) m.UnregisterAct(aAct);
  }));
  mgr.DefineMethod(Method("IsValidAct", "aAct: TRetireAccount", [](M& m, TRetireAccount* aAct) {
    return aAct && m.IsValidAct(aAct);
  }));
  mgr.DefineMethod(Method("Assign", "aActMgr: TRetireActMgr", [](M& m, M* aSource) {
    if (aSource && aSource != &m) m.Assign(*aSource);
  }));
  mgr.DefineMethod(Proc<M>("InvalidateCalcs", [](M& m) { m.InvalidateCalcs(); }));
  mgr.DefineMethod(Proc<M>("EnterCalcs", [](M& m) { m.EnterCalcs(); }));
  mgr.DefineMethod(Proc<M>("ExitCalcs", [](M& m) { m.ExitCalcs(); }));
  mgr.DefineProperty(OfClass(Get<M>("Settings", [](M& m) { return &m.Settings(); }), "TRetireCalcSettings"));
  mgr.DefineProperty(Get<M>("SpouseHasSameRetireDate", [](M& m) { return m.SpouseHasSameRetireDate(); }));
  mgr.DefineProperty(Get<M>("RetireEndDate", [](M& m) { return static_cast<double>(m.RetireEndDate()); }));
  // Stored as it is, with no change handling.
  ScriptPropertyDef tracking = Get<M>("AccumTrackingMethod", [](M& m) { return m.AccumTrackingMethod(); });
  tracking.Kind = ScriptPropertyKind::sprkEnum;
  tracking.Setter = [](ScriptCallContext& ctx) { ctx.Self<M>().SetAccumTrackingMethod(ctx.Arg(0).AsInteger()); };
  mgr.DefineProperty(std::move(tracking));
  mgr.DefineProperty(Get<M>("HasSpouse", [](M& m) { return m.HasSpouse(); }));
  mgr.DefineProperty(Get<M>("SameRetireDate", [](M& m) { return m.SameRetireDate(); }));
  mgr.DefineProperty(Get<M>("Calculating", [](M& m) { return m.Calculating(); }));
  mgr.DefineProperty(Get<M>("IsPensionPortal", [](M& m) { return m.IsPensionPortal(); }));
}

namespace {

using A = TRetireAccount;


// ReRequestFunds: aBalance goes in by reference and the final balance comes
// back into the script's variable; without a list the updated balances are
// collected and dropped.
ScriptFunctionDef ReRequestFundsMethod() {
  ScriptFunctionDef def = RawMethod(
      "ReRequestFunds",
      "aRequestType: TRetireAccountRequestType; aDate: TDate; aRequested: currency; aPercentTaxable: double; "
      "aBalance: currency; aUpdatedBalances: TRetireUpdatedBalances",
      6, ScriptResultKind::srkVariant, [](ScriptCallContext& ctx) {
        A& act = ctx.Self<A>();
        const auto type = EnumArg<TRetireAccountRequestType>(ctx.Arg(0));
        Currency balance = ctx.Arg(4).AsCurrency();
        TRetireUpdatedBalances* updated = ctx.ObjectArg<TRetireUpdatedBalances>(5);
        TRetireUpdatedBalances dropped;
        const Currency result = act.ReRequestFunds(type, ctx.Arg(1).AsDouble(), ctx.Arg(2).AsCurrency(),
                                                   ctx.Arg(3).AsDouble(), balance, updated ? *updated : dropped);
        ctx.SetVarArg(4, ScriptValue(balance));
        ctx.SetResult(ScriptValue(result));
      });
  def.ByRefPositions = {4};
  return def;
}

ScriptFunctionDef GetEOYRMDDistMethod() {
  return Method("GetEOYRMDDist", "aDate: TDate", [](A& a, double aDate) { return a.GetEOYRMDDist(aDate); });
}

template <class V, class G, class S>
ScriptPropertyDef AccountProperty(std::string aName, G aGet, S aSet) {
  return GetSet<V, A>(std::move(aName), aGet, aSet);
}

}  // namespace

void DeclareRetireAccount(ScriptDeclarations& d) {
  ScriptClassDef& act = d.DeclareClass<A>("TRetireAccount", "TRetireBaseAct");
  act.DefineMethod(RetireAccountTypeMethod(ScriptResultKind::srkEnum));
  // The class leaves its members to the account kinds: an object of it would
  // miss them, so the script gets none.
  act.DefineMethod(RawMethod("Create", "aActMgr: TRetireActMgr; aPerson: TRetirePersonBase", 2,
                             ScriptResultKind::srkClass, [](ScriptCallContext& ctx) -> void {
                               throw EKIVUException("Cannot create an instance of the abstract class " +
                                                    ctx.CalledClass()->Name());
                             }, true));
  act.DefineMethod(Destroy<A>());
  act.DefineMethod(Proc<A>("Calculate", [](A& a) { a.Calculate(); }));
  act.DefineMethod(Method("DepositExcessFunds", "aDate: TDate; aFunds: currency",
                          [](A& a, double aDate, Currency aFunds) { a.DepositExcessFunds(aDate, aFunds); }));
  act.DefineMethod(GetEOYRMDDistMethod());
  act.DefineMethod(Proc<A>("ResetRequests", [](A& a) { a.ResetRequests(); }));
  act.DefineMethod(ReRequestFundsMethod());
  act.DefineMethod(Method("AllowReRequest", "", [](A& a) { return a.AllowReRequest(); }));
  act.DefineMethod(Proc<A>("Changed", [](A& a) { a.Changed(); }));
  act.DefineMethod(Proc<A>("Invalidate", [](A& a) { a.Invalidate(); }));

  // Tag, PaycheckActType, Footnote, ActID, SortOrder, Name and the three
  // underscore values are stored straight, with no change notification.
  act.DefineProperty(AccountProperty<int>("Tag", [](A& a) { return a.Tag(); }, [](A& a, int v) { a.SetTag(v); }));
  ScriptPropertyDef paycheckType = AccountProperty<int>("PaycheckActType", [](A& a) { return a.PaycheckActType(); },
                                                        [](A& a, int v) { a.SetPaycheckActType(v); });
  paycheckType.Kind = ScriptPropertyKind::sprkEnum;
  act.DefineProperty(std::move(paycheckType));
  act.DefineProperty(AccountProperty<std::string>("Footnote", [](A& a) { return a.Footnote(); },
                                                  [](A& a, const std::string& v) { a.SetFootnote(v); }));
  act.DefineProperty(OfClass(Get<A>("ActMgr", [](A& a) { return a.ActMgr(); }), "TRetireActMgr"));
  act.DefineProperty(Get<A>("UniqueName", [](A& a) { return a.UniqueName(); }));
  act.DefineProperty(Get<A>("HasPerson", [](A& a) { return a.HasPerson(); }));
  ScriptPropertyDef usesPerson = Get<A>("UsesPerson", [](A&) { return false; });
  usesPerson.IndexCount = 1;
  usesPerson.Getter = [](ScriptCallContext& ctx) {
    ctx.SetResult(ScriptValue(ctx.Self<A>().UsesPerson(EnumArg<TClientSpouse>(ctx.Index(0)))));
  };
  act.DefineProperty(std::move(usesPerson));
  act.DefineProperty(Get<A>("DistStartDate", [](A& a) { return static_cast<double>(a.DistStartDate()); }));
  act.DefineProperty(Get<A>("DistEndDate", [](A& a) { return static_cast<double>(a.DistRequestEndDate()); }));
  act.DefineProperty(Get<A>("CurrAnnualEEMaxContrib", [](A& a) { return a.CurrAnnualEEMaxContrib(); }));
  act.DefineProperty(AccountProperty<int>("ActID", [](A& a) { return a.ActID(); }, [](A& a, int v) { a.SetActID(v); }));
  act.DefineProperty(
      AccountProperty<int>("SortOrder", [](A& a) { return a.SortOrder(); }, [](A& a, int v) { a.SetSortOrder(v); }));
  act.DefineProperty(AccountProperty<std::string>("Name", [](A& a) { return a.Name(); },
                                                  [](A& a, const std::string& v) { a.SetName(v); }));
  act.DefineProperty(Get<A>("ShortName", [](A& a) { return a.ShortName(); }));
  act.DefineProperty(Get<A>("InternalName", [](A& a) { return a.InternalName(); }));
  act.DefineProperty(Get<A>("Active", [](A& a) { return a.Active(); }));
  act.DefineProperty(Get<A>("HasRMDMoney", [](A& a) { return a.HasRMDMoney(); }));
  act.DefineProperty(Indexed<A, bool>("ActName", [](A& a, bool aWithOwner) { return a.ActName(aWithOwner); }));
  act.DefineProperty(
      Indexed<A, bool>("ActShortName", [](A& a, bool aWithOwner) { return a.ActShortName(aWithOwner); }));
  act.DefineProperty(Get<A>("ActHasAccum", [](A& a) { return a.ActHasAccum(); }));
  act.DefineProperty(Get<A>("ActHasDist", [](A& a) { return a.ActHasDist(); }));
  act.DefineProperty(
      OfClass(Get<A>("PreRetireValues", [](A& a) { return &a.PreRetireValues(); }), "TPreRetireValues"));
  act.DefineProperty(Get<A>("HasBalance", [](A& a) { return a.HasBalance(); }));
  act.DefineProperty(Get<A>("HasRetireBalance", [](A& a) { return a.HasRetireBalance(); }));
  act.DefineProperty(Get<A>("HasIncome", [](A& a) { return a.HasIncome(); }));
  act.DefineProperty(Get<A>("Calculating", [](A& a) { return a.Calculating(); }));
  act.DefineProperty(OfClass(Get<A>("Person", [](A& a) { return a.Person(); }), "TRetirePersonBase"));
  act.DefineProperty(OfClass(Get<A>("Errors", [](A& a) { return &a.Errors(); }), "TRetireActMsgs"));
  act.DefineProperty(OfClass(Get<A>("MonthlyValues", [](A& a) { return &a.MonthlyValues(); }), "TActRetireMonths"));
  act.DefineProperty(Get<A>("HasGrowthYears", [](A& a) { return a.HasGrowthYears(); }));
  act.DefineProperty(Get<A>("Dirty", [](A& a) { return a.Dirty(); }));
  act.DefineProperty(Get<A>("Visible", [](A& a) { return a.Visible(); }));
  // The tax-transfer settings go through the account's setters, which store
  // a differing value and mark the account changed.
  act.DefineProperty(AccountProperty<bool>("HasTaxTransfer", [](A& a) { return a.HasTaxTransfer(); },
                                           [](A& a, bool v) { a.SetHasTaxTransfer(v); }));
  ScriptPropertyDef transferMethod = Get<A>("TaxTransferMethod", [](A& a) { return a.TaxTransferMethod(); });
  transferMethod.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<A>().SetTaxTransferMethod(
        static_cast<TRetireTaxTransferMethod>(ScriptCheckedOrdinal(ctx.Arg(0), 3, "TRetireTaxTransferMethod")));
  };
  act.DefineProperty(std::move(transferMethod));
  act.DefineProperty(AccountProperty<Currency>("TaxTransferDollar", [](A& a) { return a.TaxTransferDollar(); },
                                               [](A& a, Currency v) { a.SetTaxTransferDollar(v); }));
  act.DefineProperty(AccountProperty<double>("TaxTransferBracket", [](A& a) { return a.TaxTransferBracket(); },
                                             [](A& a, double v) { a.SetTaxTransferBracket(v); }));
  act.DefineProperty(AccountProperty<double>("TaxTransferPreTransIncrease",
                                             [](A& a) { return a.TaxTransferPreTransIncrease(); },
                                             [](A& a, double v) { a.SetTaxTransferPreTransIncrease(v); }));
  act.DefineProperty(AccountProperty<double>("TaxTransferTransIncrease",
                                             [](A& a) { return a.TaxTransferTransIncrease(); },
                                             [](A& a, double v) { a.SetTaxTransferTransIncrease(v); }));
  act.DefineProperty(AccountProperty<std::string>("TaxTransferTargetInternalName",
                                                  [](A& a) { return a.TaxTransferTargetInternalName(); },
                                                  [](A& a, const std::string& v) { a.SetTaxTransferTargetInternalName(v); }));
  act.DefineProperty(AccountProperty<double>("_TaxTransferStartDate",
                                             [](A& a) { return static_cast<double>(a._TaxTransferStartDate()); },
                                             [](A& a, double v) { a.Set_TaxTransferStartDate(v); }));
  act.DefineProperty(AccountProperty<int>("_TaxTransferStartYears", [](A& a) { return a._TaxTransferStartYears(); },
                                          [](A& a, int v) { a.Set_TaxTransferStartYears(v); }));
  act.DefineProperty(AccountProperty<bool>("TaxTransferDisabled", [](A& a) { return a.TaxTransferDisabled(); },
                                           [](A& a, bool v) { a.SetTaxTransferDisabled(v); }));
  // The notes cross as one object, declared without a class.
  act.DefineProperty(Get<A>("Notes", [](A& a) -> TKIVUObject* { return &a.NotesObject(); })).Kind =
      ScriptPropertyKind::sprkVariant;
  act.DefineProperty(AccountProperty<int>("ContribLimitClassID", [](A& a) { return a.ContribLimitClassID(); },
                                          [](A& a, int v) { a.SetContribLimitClassID(v); }));
  act.DefineProperty(Get<A>("ContribLimitClassName", [](A& a) { return a.ContribLimitClassName(); }));
  act.DefineProperty(Get<A>("AllowEEContrib", [](A& a) { return a.AllowEEContrib(); }));
  act.DefineProperty(Get<A>("AllowERContrib", [](A& a) { return a.AllowERContrib(); }));
}

ScriptFunctionDef RetireAccountTypeMethod(ScriptResultKind aKind) {
  return RawMethod("RetireAccountType", "", 0, aKind, [](ScriptCallContext& ctx) {
    if (auto* act = ctx.ObjectAs<TRetireAccount>()) {
      ctx.SetResult(ScriptValue(static_cast<int>(act->RetireAccountType())));
      return;
    }
    ctx.SetResult(ScriptValue(ClassAccountType(*ctx.CalledClass())));
  }, true);
}

void DeclareCashValueAccount(ScriptDeclarations& d) {
  using C = TCashValueAccount;
  ScriptClassDef& cash = d.DeclareClass<C>("TCashValueAccount", "TRetireAccount");
  // The program class is abstract: the script receives a cash account whose
  // members still left abstract raise the abstract-member error. It joins
  // the manager and the person it names until the run ends.
  cash.DefineMethod(RawMethod(
      "Create",
      "aActMgr: TRetireActMgr; aPerson: TRetirePersonBase; aPayoutROR: double; aPayoutMethod: TRetirePayoutMethod; "
      "aDistStartMethod: TSavingsDistStartMethods; aDistStartValue: double",
      6, ScriptResultKind::srkClass,
      [](ScriptCallContext& ctx) {
        auto act = std::make_unique<TScriptCashValueAccount>(
            ctx.ObjectArg<TRetireActMgr>(0), ctx.ObjectArg<TRetirePersonBase>(1), ctx.Arg(2).AsDouble(),
            EnumArg<TRetirePayoutMethod>(ctx.Arg(3)), EnumArg<TSavingsDistStartMethods>(ctx.Arg(4)),
            ctx.Arg(5).AsDouble());
        TRetireAccount& created = *act;
        ctx.SetResult(ctx.Services().OwnObject(std::move(act)));
        if (created.ActMgr() || created.Person()) LeaveAtRunEnd(ctx, created);
      },
      true));
  cash.DefineMethod(Destroy<C>());
  cash.DefineMethod(Proc<C>("Calculate", [](C& c) { c.Calculate(); }));
  cash.DefineMethod(Method("Assign", "aSource: TPersistent", [](C& c, TPersistent* aSource) {
    if (aSource && aSource != &c) c.Assign(*aSource);
  }));
  cash.DefineMethod(Method("AllowReRequest", "", [](C& c) { return c.AllowReRequest(); }));
  cash.DefineMethod(ReRequestFundsMethod());
  cash.DefineMethod(GetEOYRMDDistMethod());
  cash.DefineMethod(Proc<C>("Changed", [](C& c) { c.Changed(); }));
  ScriptPropertyDef rmd = Get<C>("RMDMethod", [](C& c) { return c.RMDMethod(); });
  rmd.Kind = ScriptPropertyKind::sprkEnum;
  cash.DefineProperty(std::move(rmd));
  cash.DefineProperty(Get<C>("RMDYearInherited", [](C& c) { return c.RMDYearInherited(); }));
  cash.DefineProperty(EnumProperty<C, TSavingsDistStartMethods>(
      "DistStartMethod", [](C& c) { return c.DistStartMethod(); },
      [](C& c, TSavingsDistStartMethods v) { c.SetDistStartMethod(v); }));
  cash.DefineProperty(GetSet<double, C>("DistStartValue", [](C& c) { return c.DistStartValue(); },
                                        [](C& c, double v) { c.SetDistStartValue(v); }));
  cash.DefineProperty(Get<C>("RetireBalance", [](C& c) { return c.RetireBalance(); }));
  cash.DefineProperty(EnumProperty<C, TRetirePayoutMethod>("PayoutMethod", [](C& c) { return c.PayoutMethod(); },
                                                           [](C& c, TRetirePayoutMethod v) { c.SetPayoutMethod(v); }));
  cash.DefineProperty(GetSet<Currency, C>("AmortizeEndingBalance", [](C& c) { return c.AmortizeEndingBalance(); },
                                          [](C& c, Currency v) { c.SetAmortizeEndingBalance(v); }));
  cash.DefineProperty(
      GetSet<double, C>("PayoutROR", [](C& c) { return c.PayoutROR(); }, [](C& c, double v) { c.SetPayoutROR(v); }));
  cash.DefineProperty(GetSet<double, C>("PayoutPercent", [](C& c) { return c.PayoutPercent(); },
                                        [](C& c, double v) { c.SetPayoutPercent(v); }));
  cash.DefineProperty(GetSet<Currency, C>("PayoutDollar", [](C& c) { return c.PayoutDollar(); },
                                          [](C& c, Currency v) { c.SetPayoutDollar(v); }));
  cash.DefineProperty(EnumProperty<C, TRetirePayoutAssetAlloc>(
      "PayoutAssetAlloc", [](C& c) { return c.PayoutAssetAlloc(); },
      [](C& c, TRetirePayoutAssetAlloc v) { c.SetPayoutAssetAlloc(v); }));
  cash.DefineProperty(EnumProperty<C, TRetirePayoutTimeHorizons>(
      "PayoutTimeHorz", [](C& c) { return c.PayoutTimeHorz(); },
      [](C& c, TRetirePayoutTimeHorizons v) { c.SetPayoutTimeHorz(v); }));
  cash.DefineProperty(
      OfClass(Get<C>("CustomContribChanges", [](C& c) { return &c.CustomContribChanges(); }), "TCustomContribConfig"));
}

}  // namespace kivu::retire_base_rows
