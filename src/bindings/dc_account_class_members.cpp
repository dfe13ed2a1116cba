// The defined-contribution classes of "PensionAccountClass". The setters are
// the model's own: they store a value only when it differs (money within
// 0.01, rates within 0.0001) and then mark the account changed. The
// enumerated properties cross as plain one-byte ordinals; the deposit
// increase, the custom contribution settings and the fee function cross as
// plain values.
#include <cstdint>
#include <string>
#include <utility>

#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "plans/plan/pension_plan.h"
#include "bindings/dc_account_class_members.h"
#include "bindings/model/retire_base_class_rows.h"
#include "shared/money_routines.h"

namespace kivu::pension_account_rows {

using namespace script_rows;
using retire_base_rows::RetireAccountTypeMethod;

namespace {

using DC = TDCAccount;
using R = TDCRothAccount;

constexpr char kLimitParams[] = "aIncludeCatchup: boolean; aIncludeAge60Increase: boolean; aCOLA: double";
constexpr char kContribParams[] = "aAnnualLimit: currency; aPercentOfMax: double";

// An enumerated property declared as a plain value: the ordinal read as a
// one-byte integer, the low byte of the script's integer written (the
// model refuses an ordinal it cannot name).
ScriptValue ByteOrdinal(int aOrdinal) { return ScriptValue(static_cast<int>(static_cast<std::uint8_t>(aOrdinal))); }
template <class C, class E, class G, class S>
ScriptPropertyDef ByteEnumProperty(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Get<C>(std::move(aName), [aGet](C& c) { return ByteOrdinal(static_cast<int>(aGet(c))); });
  p.Setter = [aSet](ScriptCallContext& ctx) { aSet(ctx.Self<C>(), ByteEnum<E>(ctx.Arg(0))); };
  return p;
}
template <class C>
ScriptPropertyDef ContribMethodForDate() {
  return Indexed<C, double>("ContribMethodForDate", [](C& c, double aDate) {
    return ByteOrdinal(static_cast<int>(c.ContribMethodForDate(aDate)));
  });
}

// An object handed as a plain value: no class is declared for the property,
// the object keeps the class it has (none for the fee function, so no
// member can be called on it).
template <class C, class G>
ScriptPropertyDef PlainObject(std::string aName, G aGet) {
  ScriptPropertyDef p = Get<C>(std::move(aName), [aGet](C& c) -> TKIVUObject* { return aGet(c); });
  p.Kind = ScriptPropertyKind::sprkVariant;
  return p;
}

// The calculator belongs to its account and keeps a plain reference to it:
// writing that account again changes nothing, another account (or nil) is
// refused, since a reference to another account would outlive it.
template <class M>
ScriptPropertyDef CalculatorAccount() {
  ScriptPropertyDef p = OfClass(Get<M>("DCAct", [](M& m) { return m.DCAct(); }), "TDCAccount");
  p.Setter = [](ScriptCallContext& ctx) {
    M& m = ctx.Self<M>();
    if (ctx.ObjectArg<TDCAccount>(0) != m.DCAct())
      throw EKIVUException("The maximum-contribution calculator belongs to its account; DCAct cannot name another");
  };
  return p;
}

template <class M>
void DeclareCalculator(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  ScriptClassDef& mgr = d.DeclareClass<M>(aName, aAncestor);
  mgr.DefineMethod(Method("GetContrib", kContribParams,
                          [](M& m, Currency aLimit, double aPercent) { return m.GetContrib(aLimit, aPercent); }));
  mgr.DefineProperty(CalculatorAccount<M>());
}

// The loan, the same three properties on both accounts.
template <class C>
void DefineLoan(ScriptClassDef& act) {
  act.DefineProperty(GetSet<bool, C>("HasLoan", [](C& c) { return c.HasLoan(); }, [](C& c, bool v) { c.SetHasLoan(v); }));
  act.DefineProperty(GetSet<int, C>("LoanNumPayments", [](C& c) { return c.LoanNumPayments(); },
                                    [](C& c, int v) { c.SetLoanNumPayments(v); }));
  act.DefineProperty(GetSet<Currency, C>("LoanPayment", [](C& c) { return c.LoanPayment(); },
                                         [](C& c, Currency v) { c.SetLoanPayment(v); }));
}

template <class C>
ScriptFunctionDef MaxEEAnnualContrib() {
  return Method("MaxEEAnnualContrib", kLimitParams, [](C& c, bool aCatchup, bool aAge60, double aCOLA) {
    return c.MaxEEAnnualContrib(aCatchup, aAge60, aCOLA);
  });
}

}  // namespace

void DeclareDCPreTaxMaxContribMgr(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  DeclareCalculator<TDPreTaxCMaxContribMgr>(d, aName, aAncestor);
}

void DeclareDCRothMaxContribMgr(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  DeclareCalculator<TDCRothMaxContribMgr>(d, aName, aAncestor);
}

void DeclareDCRothAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  ScriptClassDef& act = d.DeclareClass<R>(aName, aAncestor);
  act.DefineMethod(RetireAccountTypeMethod(ScriptResultKind::srkInteger));
  act.DefineMethod(Destroy<R>());
  act.DefineMethod(Method("Calculate", "", [](R& r) { r.Calculate(); }));
  act.DefineMethod(Method("Init", "", [](R& r) { r.Init(); }));
  act.DefineMethod(Method("Assign", "aAct: TDCRothAccount", [](R& r, R* aAct) {
    if (aAct && aAct != &r) r.Assign(*aAct);
  }));
  act.DefineMethod(Method("Changed", "", [](R& r) { r.Changed(); }));
  act.DefineMethod(MaxEEAnnualContrib<R>());
  act.DefineProperty(Part<R>("DCAct", [](R& r) { return r.DCAct(); }, "TDCAccount"));
  act.DefineProperty(Part<R>("DCPlan", [](R& r) { return r.DCPlan(); }, "TDCPlan"));
  act.DefineProperty(PlainObject<R>("IncInfo", [](R& r) { return r.IncInfo(); }));
  act.DefineProperty(GetSet<Currency, R>("ActBalance", [](R& r) { return r.ActBalance(); },
                                         [](R& r, Currency v) { r.SetActBalance(v); }));
  act.DefineProperty(
      GetSet<double, R>("AccumROR", [](R& r) { return r.AccumROR(); }, [](R& r, double v) { r.SetAccumROR(v); }));
  act.DefineProperty(Get<R>("ContribValuePic", [](R& r) { return r.ContribValuePic(); }));
  act.DefineProperty(GetSet<double, R>("ContribValue", [](R& r) { return r.ContribValue(); },
                                       [](R& r, double v) { r.SetContribValue(v); }));
  act.DefineProperty(Get<R>("HasContrib", [](R& r) { return r.HasContrib(); }));
  act.DefineProperty(ByteEnumProperty<R, TRetireActDepMethod>(
      "ContribMethod", [](R& r) { return r.ContribMethod(); },
      [](R& r, TRetireActDepMethod v) { r.SetContribMethod(v); }));
  act.DefineProperty(GetSet<double, R>("ElectivePercent", [](R& r) { return r.ElectivePercent(); },
                                       [](R& r, double v) { r.SetElectivePercent(v); }));
  act.DefineProperty(GetSet<Currency, R>("ElectiveDollar", [](R& r) { return r.ElectiveDollar(); },
                                         [](R& r, Currency v) { r.SetElectiveDollar(v); }));
  act.DefineProperty(Get<R>("DollarContribCalc", [](R& r) { return r.DollarContribCalc(); }));
  act.DefineProperty(Get<R>("RothPercentOfMax", [](R& r) { return r.RothPercentOfMax(); }));
  act.DefineProperty(Get<R>("HasDepositInc", [](R& r) { return r.HasDepositInc(); }));
  act.DefineProperty(Get<R>("UsesMaxContribMethod", [](R& r) { return r.UsesMaxContribMethod(); }));
  act.DefineProperty(ContribMethodForDate<R>());
  DefineLoan<R>(act);
}

void DeclareDCAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  ScriptClassDef& act = d.DeclareClass<DC>(aName, aAncestor);
  act.DefineMethod(Destroy<DC>());
  act.DefineMethod(Method("Invalidate", "", [](DC& a) { a.Invalidate(); }));
  act.DefineMethod(Method("Calculate", "", [](DC& a) { a.Calculate(); }));
  act.DefineMethod(Method("AllowReRequest", "", [](DC& a) { return a.AllowReRequest(); }));
  act.DefineMethod(Method("GetEOYRMDDist", "aDate: TDate", [](DC& a, double aDate) { return a.GetEOYRMDDist(aDate); }));
  act.DefineMethod(MaxEEAnnualContrib<DC>());
  act.DefineProperty(GetSet<bool, DC>(
      "AllowRothAct", [](DC& a) { return a.AllowRothAct(); }, [](DC& a, bool v) { a.StoreAllowRothAct(v); }));
  act.DefineProperty(ByteEnumProperty<DC, TRetireActDepMethod>(
      "ContribMethod", [](DC& a) { return a.ContribMethod(); },
      [](DC& a, TRetireActDepMethod v) { a.SetContribMethod(v); }));
  act.DefineProperty(Get<DC>("HasContrib", [](DC& a) { return a.HasContrib(); }));
  act.DefineProperty(Get<DC>("ContribValuePic", [](DC& a) { return a.ContribValuePic(); }));
  act.DefineProperty(GetSet<Currency, DC>(
      "ElectiveDollar", [](DC& a) { return a.ElectiveDollar(); }, [](DC& a, Currency v) { a.SetElectiveDollar(v); }));
  act.DefineProperty(GetSet<double, DC>(
      "ContribValue", [](DC& a) { return a.ContribValue(); }, [](DC& a, double v) { a.SetContribValue(v); }));
  act.DefineProperty(GetSet<std::string, DC>(
      "ProfitSharingClass", [](DC& a) { return a.ProfitSharingClass(); },
      [](DC& a, const std::string& v) { a.SetProfitSharingClass(v); }));
  act.DefineProperty(Get<DC>("HasDepositInc", [](DC& a) { return a.HasDepositInc(); }));
  act.DefineProperty(PlainObject<DC>("IncInfo", [](DC& a) { return a.IncInfo(); }));
  act.DefineProperty(Get<DC>("RequiresPreTaxPercentOfMax", [](DC& a) { return a.RequiresPreTaxPercentOfMax(); }));
  act.DefineProperty(Get<DC>("DollarContribCalc", [](DC& a) { return a.DollarContribCalc(); }));
  act.DefineProperty(Get<DC>("CanHaveEEContrib", [](DC& a) { return a.CanHaveEEContrib(); }));
  act.DefineProperty(GetSet<double, DC>(
      "PreTaxPercentOfMax", [](DC& a) { return a.PreTaxPercentOfMax(); },
      [](DC& a, double v) { a.SetPreTaxPercentOfMax(v); }));
  act.DefineProperty(PlainObject<DC>("CustomContribChanges", [](DC& a) { return &a.CustomContribChanges(); }));
  // Read after a calculation when the account has changed since its last
  // one; written in whole cents.
  act.DefineProperty(GetSet<Currency, DC>(
      "RetireActBalance", [](DC& a) { return a.RetireActBalance(); },
      [](DC& a, Currency v) { a.SetRetireActBalance(MoneyRoundCurrency(v)); }));
  // The payout settings read the settings' common values where the settings
  // impose them; writing always sets the account's own.
  act.DefineProperty(ByteEnumProperty<DC, TRetirePayoutMethod>(
      "PayoutMethod", [](DC& a) { return a.PayoutMethod(); },
      [](DC& a, TRetirePayoutMethod v) { a.SetPayoutMethod(v); }));
  act.DefineProperty(GetSet<Currency, DC>(
      "AmortizeEndingBalance", [](DC& a) { return a.AmortizeEndingBalance(); },
      [](DC& a, Currency v) { a.SetAmortizeEndingBalance(v); }));
  act.DefineProperty(GetSet<double, DC>(
      "PayoutROR", [](DC& a) { return a.PayoutROR(); }, [](DC& a, double v) { a.SetPayoutROR(v); }));
  act.DefineProperty(GetSet<double, DC>(
      "PayoutPercent", [](DC& a) { return a.PayoutPercent(); }, [](DC& a, double v) { a.SetPayoutPercent(v); }));
  act.DefineProperty(GetSet<Currency, DC>(
      "PayoutDollar", [](DC& a) { return a.PayoutDollar(); }, [](DC& a, Currency v) { a.SetPayoutDollar(v); }));
  act.DefineProperty(Part<DC>(
      "RothAct", [](DC& a) { return &a.RothAct(); }, "TDCRothAccount"));
  act.DefineProperty(ByteEnumProperty<DC, TSavingsDistStartMethods>(
      "DistStartMethod", [](DC& a) { return a.DistStartMethod(); },
      [](DC& a, TSavingsDistStartMethods v) { a.SetDistStartMethod(v); }));
  act.DefineProperty(GetSet<double, DC>(
      "DistStartValue", [](DC& a) { return a.DistStartValue(); }, [](DC& a, double v) { a.SetDistStartValue(v); }));
  act.DefineProperty(ByteEnumProperty<DC, TRetirePayoutAssetAlloc>(
      "PayoutAssetAlloc", [](DC& a) { return a.PayoutAssetAlloc(); },
      [](DC& a, TRetirePayoutAssetAlloc v) { a.SetPayoutAssetAlloc(v); }));
  act.DefineProperty(ByteEnumProperty<DC, TRetirePayoutTimeHorizons>(
      "PayoutTimeHorz", [](DC& a) { return a.PayoutTimeHorz(); },
      [](DC& a, TRetirePayoutTimeHorizons v) { a.SetPayoutTimeHorz(v); }));
  act.DefineProperty(ByteEnumProperty<DC, TAnnuitySurvivorReduceMethod>(
      "AnnuitySurvivorReduceMethod", [](DC& a) { return a.AnnuityReduceMethod(); },
      [](DC& a, TAnnuitySurvivorReduceMethod v) { a.SetAnnuityReduceMethod(v); }));
  act.DefineProperty(GetSet<double, DC>(
      "AnnuitySurvivorReduceValue", [](DC& a) { return a.AnnuityReduceValue(); },
      [](DC& a, double v) { a.SetAnnuityReduceValue(v); }));
  act.DefineProperty(GetSet<Currency, DC>(
      "ActBalance", [](DC& a) { return a.ActBalance(); }, [](DC& a, Currency v) { a.SetActBalance(v); }));
  act.DefineProperty(GetSet<double, DC>(
      "AccumROR", [](DC& a) { return a.AccumROR(); }, [](DC& a, double v) { a.SetAccumROR(v); }));
  act.DefineProperty(Get<DC>("UsesMaxContribMethod", [](DC& a) { return a.UsesMaxContribMethod(); }));
  act.DefineProperty(Part<DC>(
      "DCPlan", [](DC& a) { return a.DCPlan(); }, "TDCPlan"));
  act.DefineProperty(PlainObject<DC>("AnnualFeeAccumFunc", [](DC& a) { return a.AnnualFeeAccumFuncObject(); }));
  act.DefineProperty(ContribMethodForDate<DC>());
  DefineLoan<DC>(act);
}

}  // namespace kivu::pension_account_rows
