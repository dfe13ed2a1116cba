// The members of the defined-benefit account in "PensionAccountClass". The
// model decides which values a script may set and when; the adapters only
// forward and pass the model's texts through.
#include <string>
#include <type_traits>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_cash_account.h"
#include "pension/db_cola_config.h"
#include "pension/db_early_retire_act.h"
#include "pension/db_iss_crediting.h"
#include "pension/db_support_records.h"
#include "pension/pension_comparisons.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_records.h"
#include "bindings/model/retire_base_class_rows.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/pension_account_class_members.h"
#include "script/stdlib/script_string_list.h"

namespace kivu::pension_account_rows {

using namespace script_rows;
using retire_base_rows::EnumProperty;

namespace {

using A = TDBAccount;

// A component that does not yet cross to scripts reads as nil.
template <class T>
TKIVUObject* ScriptObjectOf(T* aObject) {
  if constexpr (std::is_base_of_v<TKIVUObject, T>) return aObject;
  else return nullptr;
}
template <class G>
ScriptPropertyDef Component(std::string aName, std::string aClass, G aGet) {
  return OfClass(Get<A>(std::move(aName), [aGet](A& a) { return ScriptObjectOf(aGet(a)); }), std::move(aClass));
}

// The position of an option of this account; another account's option or nil
// is an error, never a silent default.
int OptionIndex(A& a, const TDBActBaseOption* aOption) {
  const int index = aOption ? a.Options().IndexOf(aOption) : -1;
  if (index < 0) throw EKIVUException("The payment option does not belong to this account");
  return index;
}

void DeclareMethods(ScriptClassDef& act) {
  act.DefineMethod(Destroy<A>());
  act.DefineMethod(Method("Invalidate", "", [](A& a) { a.Invalidate(); }));
  act.DefineMethod(Method("Calculate", "", [](A& a) { a.Calculate(); }));
  act.DefineMethod(Method("Initialize", "", [](A& a) { a.Initialize(); }));
  act.DefineMethod(Method("ResetRequests", "", [](A& a) { a.ResetRequests(); }));
  act.DefineMethod(RawMethod(
      "GetMonthlyIncome",
      "aOption: TDBActBaseOption; aClientLifeDate: TDate; aSpouseLifeDate: TDate; "
      "aMonthlyValues: TPensionMonthlyValuesList",
      4, ScriptResultKind::srkNone, [](ScriptCallContext& ctx) {
        A& a = ctx.Self<A>();
        const int index = OptionIndex(a, ctx.ObjectArg<TDBActBaseOption>(0));
        auto* list = ctx.ObjectArg<TPensionMonthlyValuesList>(3);
        if (!list) throw EKIVUException("GetMonthlyIncome needs a list for the monthly values");
        a.GetMonthlyIncome(index, ctx.Arg(1).AsDouble(), ctx.Arg(2).AsDouble(), *list);
      }));
  act.DefineMethod(Method("GetLifetimeIncome", "aOption: TDBActBaseOption", [](A& a, TDBActBaseOption* aOption) {
    return a.GetLifetimeIncome(OptionIndex(a, aOption));
  }));
  act.DefineMethod(Method("GetClientIncomeThroughDate", "aOption: TDBActBaseOption; aLifeExpectDate: TDate",
                          [](A& a, TDBActBaseOption* aOption, double aDate) {
                            return a.GetClientIncomeThroughDate(OptionIndex(a, aOption), aDate);
                          }));
  act.DefineMethod(Method("ClearCustomization", "", [](A& a) { a.ClearCustomization(); }));
  act.DefineMethod(Method("CalcAltOptions", "", [](A& a) { a.CalcAltOptions(); }));
  act.DefineMethod(Method("AllowReRequest", "", [](A& a) { return a.AllowReRequest(); }));
  act.DefineMethod(Method("CalcFASSimple", "aRetireDate: TDate; aAdjMonths: integer",
                          [](A& a, double aDate, int aMonths) { return a.CalcFASSimple(aDate, aMonths); }));
  act.DefineMethod(Method("CalcFASExact", "aRetireDate: TDate; aAdjMonths: integer",
                          [](A& a, double aDate, int aMonths) { return a.CalcFASExact(aDate, aMonths); }));
  // Normal eligibility starts from a cleared record whatever the variable
  // holds; early eligibility from the wrapper the variable holds.
  for (const bool early : {false, true}) {
    ScriptFunctionDef calc = RawMethod(early ? "CalcEarlyRetireOptions" : "CalcNormalRetireOptions",
                                       "aRetireAgeOptions: TDBRetireAgeElgibilityOptions", 1,
                                       ScriptResultKind::srkNone, [early](ScriptCallContext& ctx) {
                                         A& a = ctx.Self<A>();
                                         const auto& def = DBRetireAgeElgibilityOptionsRecordDef();
                                         TDBRetireAgeElgibilityOptions r{};
                                         if (early) {
                                           r = def->ReadVar(ctx, 0);
                                           a.CalcEarlyRetireOptions(r);
                                         } else {
                                           a.CalcNormalRetireOptions(r);
                                         }
                                         TDBRetireAgeElgibilityOptionsRecordDef::WriteVar(def, ctx, 0, r);
                                       });
    calc.ByRefPositions = {0};
    act.DefineMethod(std::move(calc));
  }
  act.DefineMethod(Method("ClearRetireAgeCalcs", "", [](A& a) { a.ClearRetireAgeCalcs(); }));
  DefineCustomValueStreams(act);
  act.DefineMethod(Method("GetOptionList", "aStrs: TStrings; aOnlyVisible: boolean",
                          [](A& a, TScriptStringList* aStrs, bool aOnlyVisible) {
                            if (!aStrs) throw EKIVUException("GetOptionList needs a string list");
                            aStrs->Clear();
                            for (const auto& [name, id] : a.GetOptionList(aOnlyVisible)) aStrs->Add(name);
                          }));
}

ScriptPropertyDef Double(const char* aName, double (A::*aGet)()) {
  return Get<A>(aName, [aGet](A& a) { return (a.*aGet)(); });
}
// A date crosses as a plain day number.
ScriptPropertyDef Date(const char* aName, TDateTime (A::*aGet)()) { return Double(aName, aGet); }
template <class V>
ScriptPropertyDef Field(const char* aName, V A::*aField) {
  return GetSet<V, A>(aName, [aField](A& a) { return a.*aField; }, [aField](A& a, V v) { a.*aField = v; });
}

void DeclareProperties(ScriptClassDef& act) {
  act.DefineProperty(Component("CashActs", "TDBCashAccounts", [](A& a) { return &a.CashActs(); }));
  act.DefineProperty(Get<A>("Loading", [](A& a) { return a.Loading(); }));
  act.DefineProperty(Component("COLA", "TDBCOLAConfig", [](A& a) { return &a.COLA(); }));
  act.DefineProperty(Field("COLAStartDate", &A::COLAStartDate));
  act.DefineProperty(Date("DelayedStartDate", &A::DelayedStartDate));
  act.DefineProperty(Get<A>("QualifyingYOS", [](A& a) { return a.QualifyingYOS(); }));
  act.DefineProperty(Indexed<A, double>("QualifyingYOSThrough",
                                        [](A& a, double aDate) { return a.QualifyingYOSThrough(aDate); }));
  act.DefineProperty(Get<A>("ManualCrediting", [](A& a) { return a.ManualCrediting(); }));
  // The plan's crediting rule in force for the member; the calculation
  // chooses it by the date of employment.
  act.DefineProperty(Component("ActiveCreditingMethod", "TDBCrediting", [](A& a) {
    a.ActiveCreditingMethod();
    return const_cast<TDBCrediting*>(a.Crediting());
  }));
  act.DefineProperty(Field("ScriptDelayedStartDate", &A::ScriptDelayedStartDate));
  act.DefineProperty(Get<A>("HasDivorceReduction", [](A& a) { return a.HasDivorceReduction(); }));
  act.DefineProperty(GetSet<int, A>("DivorceReduceMethod", [](A& a) { return int(a.DivorceReduceMethod()); },
                                    [](A& a, int v) { a.SetDivorceReduceMethod(static_cast<std::uint8_t>(v)); }));
  act.DefineProperty(GetSet<Currency, A>("DivorceReduceDollar", [](A& a) { return a.DivorceReduceDollar(); },
                                         [](A& a, Currency v) { a.SetDivorceReduceDollar(v); }));
  act.DefineProperty(GetSet<double, A>("DivorceReducePercent", [](A& a) { return a.DivorceReducePercent(); },
                                       [](A& a, double v) { a.SetDivorceReducePercent(v); }));
  act.DefineProperty(GetSet<double, A>("DivorcePercentYOS", [](A& a) { return a.DivorcePercentYOS(); },
                                       [](A& a, double v) { a.SetDivorcePercentYOS(v); }));
  act.DefineProperty(Component("DeferredRetire", "TDBActDeferredRetire", [](A& a) { return &a.DeferredRetire(); }));
  act.DefineProperty(Get<A>("RetireCOLADescrip", [](A& a) { return a.RetireCOLADescrip(); }));
  act.DefineProperty(
      Component("Crediting", "TDBCrediting", [](A& a) { return const_cast<TDBCrediting*>(a.Crediting()); }));
  act.DefineProperty(Component("ReductionPrompt", "TDBReduceAccount", [](A& a) { return &a.ReductionPrompt(); }));
  act.DefineProperty(Component("DBPlan", "TDBPlan", [](A& a) { return a.DBPlan(); }));
  act.DefineProperty(Date("FASDate", &A::FASDate));
  act.DefineProperty(Date("BenefitStartDate", &A::BenefitStartDate));
  act.DefineProperty(Double("BenefitStartAge", &A::BenefitStartAge));
  act.DefineProperty(Double("BenefitStartSpouseAge", &A::BenefitStartSpouseAge));
  act.DefineProperty(Get<A>("BenefitStartYear", [](A& a) { return a.BenefitStartYear(); }));
  act.DefineProperty(Date("SeparationDate", &A::SeparationDate));
  act.DefineProperty(Double("SeparationAge", &A::SeparationAge));
  act.DefineProperty(Double("SeparationSpouseAge", &A::SeparationSpouseAge));
  act.DefineProperty(Get<A>("SeparationYear", [](A& a) { return a.SeparationYear(); }));
  act.DefineProperty(Date("IncomeStartDate", &A::IncomeStartDate));
  act.DefineProperty(Double("SurvivorBenefitClientAge", &A::SurvivorBenefitClientAge));
  act.DefineProperty(Double("SurvivorBenefitSpouseAge", &A::SurvivorBenefitSpouseAge));
  act.DefineProperty(Date("SurvivorBenefitElectionDate", &A::SurvivorBenefitElectionDate));
  act.DefineProperty(Double("RetirePenaltyAge", &A::RetirePenaltyAge));
  act.DefineProperty(Component("PrimaryOption", "TDBActPrimaryOption", [](A& a) { return a.PrimaryOption(); }));
  act.DefineProperty(Component("Options", "TDBActBaseOptions", [](A& a) { return &a.Options(); }));
  act.DefineProperty(GetSet<int, A>("ActiveOptionVisibleIdx", [](A& a) { return a.ActiveOptionVisibleIdx(); },
                                    [](A& a, int v) { a.SetActiveOptionVisibleIdx(v); }));
  act.DefineProperty(GetSet<int, A>("ActiveOptionIdx", [](A& a) { return a.ActiveOptionIdx(); },
                                    [](A& a, int v) { a.SetActiveOptionIdx(v); }));
  ScriptPropertyDef active = Component("ActiveOption", "TDBActBaseOption", [](A& a) { return a.ActiveOption(); });
  active.Setter = [](ScriptCallContext& ctx) {
    A& a = ctx.Self<A>();
    a.SetActiveOptionIdx(OptionIndex(a, ctx.ObjectArg<TDBActBaseOption>(0)));
  };
  act.DefineProperty(std::move(active));
  act.DefineProperty(GetSet<int, A>("ActiveOptionID", [](A& a) { return a.ActiveOptionID(); },
                                    [](A& a, int v) { a.SetActiveOptionID(v); }));
  act.DefineProperty(GetSet<std::string, A>("ActiveOptionName", [](A& a) { return a.ActiveOptionName(); },
                                            [](A& a, const std::string& v) { a.SetActiveOptionName(v); }));
  act.DefineProperty(OfClass(Get<A>("SSIL", [](A& a) -> TKIVUObject* { return &a.SSIL(); }), "TDBActISSCrediting"));
  act.DefineProperty(Get<A>("RetireAllowed", [](A& a) { return a.RetireAllowed(); }));
  act.DefineProperty(Get<A>("CustomizedPrimaryOption", [](A& a) { return a.CustomizedPrimaryOption(); }));
  act.DefineProperty(Get<A>("OptionsCustomized", [](A& a) { return a.OptionsCustomized(); }));
  act.DefineProperty(GetSet<Currency, A>("SSOffsetValue", [](A& a) { return a.SSOffsetValue(); },
                                         [](A& a, Currency v) { a.SetSSOffsetValue(v); }));
  act.DefineProperty(Field("SSOffsetAge", &A::SSOffsetAge));
  act.DefineProperty(Field("PensionAdjAge", &A::PensionAdjAge));
  act.DefineProperty(GetSet<Currency, A>("PensionAdjValue", [](A& a) { return a.PensionAdjValue(); },
                                         [](A& a, Currency v) { a.SetPensionAdjValue(v); }));
  act.DefineProperty(Get<A>("CalcFAS", [](A& a) { return a.CalcFAS(); }));
  act.DefineProperty(GetSet<Currency, A>("FAS", [](A& a) { return a.FAS(); }, [](A& a, Currency v) { a.SetFAS(v); }));
  act.DefineProperty(Get<A>("FASCalc", [](A& a) { return a.FASCalc(); }));
  act.DefineProperty(GetSet<Currency, A>("FASExact", [](A& a) { return a.FASExact(); },
                                         [](A& a, Currency v) { a.SetFASExact(v); }));
  act.DefineProperty(GetSet<Currency, A>("FASSimple", [](A& a) { return a.FASSimple(); },
                                         [](A& a, Currency v) { a.SetFASSimple(v); }));
  act.DefineProperty(GetSet<Currency, A>("FASManual", [](A& a) { return a.FASManual(); },
                                         [](A& a, Currency v) { a.SetFASManual(v); }));
  act.DefineProperty(Field("MinMonthlyValue", &A::MinMonthlyValue));
  act.DefineProperty(Double("EarliestNormalRetireAge", &A::EarliestNormalRetireAge));
  act.DefineProperty(Date("EarliestNormalRetireDate", &A::EarliestNormalRetireDate));
  act.DefineProperty(Get<A>("HasCOLA", [](A& a) { return a.HasCOLA(); }));
  act.DefineProperty(EnumProperty<A, TDBFASMethod>("FASMethod", [](A& a) { return int(a.FASMethod()); },
                                                   [](A& a, TDBFASMethod v) { a.SetFASMethod(v); }));
  act.DefineProperty(
      OfClass(Get<A>("EarlyRetire", [](A& a) -> TKIVUObject* { return &a.EarlyRetire(); }), "TDBEarlyRetire"));
  act.DefineProperty(Component("CashAct", "TDBCashAccount", [](A& a) { return &a.CashAct(); }));
  act.DefineProperty(GetSet<double, A>("AddCreditingYOS", [](A& a) { return a.AddCreditingYOS(); },
                                       [](A& a, double v) { a.SetAddCreditingYOS(v); }));
  act.DefineProperty(Field("ScriptedAddCreditingYOS", &A::ScriptedAddCreditingYOS));
  act.DefineProperty(GetSet<double, A>("AddQualifyingYOS", [](A& a) { return a.AddQualifyingYOS(); },
                                       [](A& a, double v) { a.SetAddQualifyingYOS(v); }));
  act.DefineProperty(Field("ScriptedAddQualifyingYOS", &A::ScriptedAddQualifyingYOS));
  act.DefineProperty(GetSet<Currency, A>("AddFunds", [](A& a) { return a.AddFunds(); },
                                         [](A& a, Currency v) { a.SetAddFunds(v); }));
  act.DefineProperty(GetSet<Currency, A>("PrePenaltyValue", [](A& a) { return a.PrePenaltyValue(); },
                                         [](A& a, Currency v) { a.SetPrePenaltyValue(v); }));
  act.DefineProperty(Double("AverageCrediting", &A::AverageCrediting));
  act.DefineProperty(Get<A>("MaxPercentCreditingUsed", [](A& a) { return a.MaxPercentCreditingUsed(); }));
  act.DefineProperty(GetSet<double, A>("CreditingValue", [](A& a) { return a.CreditingValue(); },
                                       [](A& a, double v) { a.SetCreditingValue(v); }));
  act.DefineProperty(GetSet<double, A>("FinalYearCrediting", [](A& a) { return a.FinalYearCrediting(); },
                                       [](A& a, double v) { a.SetFinalYearCrediting(v); }));
  act.DefineProperty(GetSet<double, A>("AnnualCrediting", [](A& a) { return a.AnnualCrediting(); },
                                       [](A& a, double v) { a.SetAnnualCrediting(v); }));
  act.DefineProperty(GetSet<bool, A>("UseAnnualCrediting", [](A& a) { return a.UseAnnualCrediting(); },
                                     [](A& a, bool v) { a.SetUseAnnualCrediting(v); }));
  act.DefineProperty(Field("AlwaysConsiderSpouseAlive", &A::AlwaysConsiderSpouseAlive));
  act.DefineProperty(Get<A>("HasCreditingNote", [](A& a) { return a.HasCreditingNote(); }));
  act.DefineProperty(Field("CreditingNote", &A::CreditingNote));
}

}  // namespace

void DeclareDBAccount(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  ScriptClassDef& act = d.DeclareClass<A>(aName, aAncestor);
  DeclareMethods(act);
  DeclareProperties(act);
}

}  // namespace kivu::pension_account_rows
