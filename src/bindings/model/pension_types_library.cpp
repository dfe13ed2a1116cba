#include "bindings/model/pension_types_library.h"

#include <cstdint>
#include <string>

#include "model/model_enums.h"
#include "model/model_exceptions.h"
#include "model/model_helpers.h"
#include "model/monthly_act_value.h"
#include "model/retire_base_act.h"
#include "model/ror_equivalents.h"
#include "script/engine/script_adapters.h"
#include "script/engine/script_exceptions.h"
#include "bindings/model/accum_date_wrapper.h"
#include "bindings/model/pension_types_constants.h"

namespace kivu {

namespace {

const char* const kExceptionClasses[] = {"EPensionRangeException", "ERetirePlanException",
                                         "EDBOptionTableException"};

// A model exception reaches the script as an exception object named after
// its class, so the class accepts exactly the objects of that name.
void DeclareExceptionClass(ScriptDeclarations& d, const std::string& aName) {
  d.DeclareClass(aName, "Exception", [aName](const TKIVUObject& o) {
    return dynamic_cast<const ScriptExceptionObject*>(&o) && SameScriptName(o.ClassName(), aName);
  });
}

ScriptFunctionDef RatesMethod(const char* aName, TROREquivalent& (*aGet)(TROREquivalents&, double)) {
  ScriptFunctionDef def = ScriptMethodOf<TROREquivalents, TROREquivalent*, double>(
      aName, "aROR: double", [aGet](TROREquivalents& l, double aROR) { return &aGet(l, aROR); }, {});
  def.ResultClass = "TROREquivalent";
  return def;
}

void DeclareRateTables(ScriptDeclarations& d) {
  ScriptClassDef& ror = d.DeclareClass<TROREquivalent>("TROREquivalent", "TObject");
  ror.DefineMethod(ScriptConstructor<TROREquivalent, double>("aROR: double"));
  ror.DefineProperty(ScriptProperty("ROR", &TROREquivalent::ROR));

  ScriptClassDef& rors = d.DeclareClass<TROREquivalents>("TROREquivalents", "TObjectList");
  rors.DefineMethod(RatesMethod("GetRates", [](TROREquivalents& l, double r) -> TROREquivalent& {
    return l.GetRates(r);
  }));
  rors.DefineMethod(RatesMethod("Add", [](TROREquivalents& l, double r) -> TROREquivalent& { return l.Add(r); }));
}

void DeclareMonthlyActValue(ScriptDeclarations& d) {
  using M = TMonthlyActValue;
  ScriptClassDef& mav = d.DeclareClass<M>("TMonthlyActValue", "TObject");
  mav.DefineMethod(ScriptMethodOf<M, void, M*>("Assign", "aMAV: TMonthlyActValue",
                                               [](M& self, M* aMAV) {
                                                 if (aMAV) self.Assign(*aMAV);
                                               },
                                               {}));
  mav.DefineProperty(ScriptField("Balance", &M::Balance, true));
  mav.DefineProperty(ScriptField("Distribution", &M::Distribution, true));
}

// A one-byte set argument: the low byte of the integer.
TSavingsActDepIncMethodSet IncMethodSet(std::uint8_t aBits) { return TSavingsActDepIncMethodSet::FromBits(aBits); }

void DeclareFunctions(ScriptDeclarations& d) {
  d.DeclareFunction(ScriptFunction("GetRaiseOffsetYear", "aRaiseMethod: TPreRetireRaiseMethod; aHadRaiseThisYear: boolean",
                                   [](std::uint8_t aRaiseMethod, bool aHadRaiseThisYear) -> int {
                                     return GetRaiseOffsetYear(static_cast<TPreRetireRaiseMethod>(aRaiseMethod),
                                                               aHadRaiseThisYear);
                                   }));
  // The dates cross as day numbers (TDate); both are written back.
  d.DeclareFunction(ScriptFunction("GetRestrictDistDateRange", "aRetireYear: word; aMinDate: TDate; aMaxDate: TDate",
                                   [](std::uint16_t aRetireYear, double& aMinDate, double& aMaxDate) {
                                     GetRestrictDistDateRange(aRetireYear, aMinDate, aMaxDate);
                                   }));
  d.DeclareFunction(ScriptFunction("GetAnnualIncMethodCount", "aIncMethodSet: TSavingsActDepIncMethodSet",
                                   [](std::uint8_t aSet) { return GetAnnualIncMethodCount(IncMethodSet(aSet)); }));
  d.DeclareFunction(ScriptFunction("GetAnnualIncMethodFromSet", "aIncMethodSet: TSavingsActDepIncMethodSet",
                                   [](std::uint8_t aSet) { return GetAnnualIncMethodFromSet(IncMethodSet(aSet)); }));
  d.DeclareFunction(ScriptFunction("GetAnnualIncMethodsFromID", "aID: integer", [](int aID) {
    return static_cast<std::int64_t>(GetAnnualIncMethodsFromID(aID).Bits());
  }));
}

// A read-only library property: the set constant as its bit mask.
template <class E>
void DeclareSetValue(ScriptDeclarations& d, const char* aName, TEnumSet<E> aSet) {
  d.DeclareFunction(ScriptFunction(aName, "", [aSet] { return static_cast<std::int64_t>(aSet.Bits()); }));
}

void DeclareSetValues(ScriptDeclarations& d) {
  DeclareSetValue(d, "CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD", CREDITING_METHOD_ALLOWS_DATE_YOS_METHOD);
  DeclareSetValue(d, "PAYOUT_METHOD_HAS_START_PROMPT", PAYOUT_METHOD_HAS_START_PROMPT);
  DeclareSetValue(d, "RETIRE_PAYOUT_ANNUITY_METHODS", RETIRE_PAYOUT_ANNUITY_METHODS);
  DeclareSetValue(d, "RETIRE_PAYOUT_PERCENT_METHODS", RETIRE_PAYOUT_PERCENT_METHODS);
  DeclareSetValue(d, "USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT", USE_RETIRE_BUCKET_PAYOUT_METHOD_AS_DEFAULT);
  DeclareSetValue(d, "RETIRE_PAYOUT_DOLLAR_METHODS", RETIRE_PAYOUT_DOLLAR_METHODS);
  DeclareSetValue(d, "EXCLUDED_PAYOUT_METHODS", EXCLUDED_PAYOUT_METHODS);
  DeclareSetValue(d, "rsBothRetired", rsBothRetired);
  DeclareSetValue(d, "DB_CONFIG_VALUES", DB_CONFIG_VALUES);
  DeclareSetValue(d, "DC_CONFIG_VALUES", DC_CONFIG_VALUES);
  DeclareSetValue(d, "DB_ACT_CUSTOM_CALCS", DB_ACT_CUSTOM_CALCS);
  DeclareSetValue(d, "DC_ACT_CUSTOM_CALCS", DC_ACT_CUSTOM_CALCS);
  DeclareSetValue(d, "OBSOLETE_CREDITING_METHODS", OBSOLETE_CREDITING_METHODS);
}

}  // namespace

void DeclarePensionTypesLibrary(ScriptDeclarations& aDecl) {
  for (const char* name : kExceptionClasses) DeclareExceptionClass(aDecl, name);
  aDecl.DeclareClass<TRetireBaseAct>("TRetireBaseAct", "TInterfacedPersistent");
  DeclareRateTables(aDecl);
  DeclareMonthlyActValue(aDecl);
  // The accumulation date reaches scripts as the object "AccumDate"; its
  // class gives the script its properties by name.
  TAccumDateRecordDef::Declare(aDecl, AccumDateRecordDef());
  DeclareFunctions(aDecl);
  DeclareSetValues(aDecl);
  for (const TPensionTypesConstant& c : PensionTypesConstants()) aDecl.DeclareConstant(std::string(c.Name), c.Value);
}

void RegisterPensionTypesLibrary() {
  RegisterScriptExceptionClass<EPensionRangeException>(kExceptionClasses[0]);
  RegisterScriptExceptionClass<ERetirePlanException>(kExceptionClasses[1]);
  RegisterScriptExceptionClass<EDBOptionTableException>(kExceptionClasses[2]);
  RegisterScriptLibrary({"PensionTypes", false, DeclarePensionTypesLibrary});
}

}  // namespace kivu
