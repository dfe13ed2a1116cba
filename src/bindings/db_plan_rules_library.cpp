// The retirement requirements, early-retirement penalties and benefit
// crediting of a defined-benefit plan, as plan scripts reach them.
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "plans/plan/db_crediting.h"
#include "plans/plan/db_early_retire.h"
#include "bindings/db_plan_class_rows.h"
#include "bindings/script_library_rows.h"
#include "shared/rtl/exceptions.h"

namespace kivu::db_plan_rows {

using namespace script_rows;

namespace {

// A whole number of years passed as a double: to the nearest, a half to the
// even neighbour; a value no integer holds is refused.
int WholeYears(const ScriptValue& aValue) {
  const double rounded = std::nearbyint(aValue.AsDouble());
  if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
    throw EConvertError("The number of years is out of range");
  return static_cast<int>(rounded);
}

// The item an adder takes over: one the script made and still owns. Nil, or
// an item that already belongs to a list, is refused with the list unchanged.
template <class T>
std::unique_ptr<T> AdoptedItem(ScriptCallContext& ctx) {
  std::unique_ptr<T> item = ctx.AdoptArg<T>(0);
  if (!item) throw EKIVUException("No item to add: the argument is nil");
  return item;
}

// Appends an adopted item and re-sorts by aLess; the position it went in at.
template <class L, class T, class Less>
int AddSorted(L& aList, std::unique_ptr<T> aItem, Less aLess) {
  const int index = aList.Count();
  static_cast<TOwnedList<T>&>(aList).Add(std::move(aItem));
  aList.Sort(aLess);
  return index;
}

template <class L, class T>
ScriptPropertyDef ItemsOf(const char* aClassName) {
  return OfClass(Indexed<L, int>("Items", [](L& l, int aIndex) -> T* { return l.Items(aIndex); }), aClassName);
}

// A one-byte setting of the enumeration E, checked against its range.
template <class C, class E, class G, class S>
ScriptPropertyDef ByteSetting(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Field<C>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) { (ctx.Self<C>().*aSet)(CheckedByte<E>(ctx.Arg(0))); };
  return p;
}

}  // namespace

// ---- retirement requirements ----

void DeclareNormalRequirement(ScriptDeclarations& d) {
  using R = TDBPlanNormalRequirement;
  ScriptClassDef& c = d.DeclareClass<R>("TDBPlanNormalRequirement", kRoot);
  c.DefineMethod(
      ScriptConstructor<R, bool, double, double, double>("aSSAge: boolean; aYOS: double; aAge: double; aAgePlusYOS: double"));
  c.DefineProperty(Field<R>("SSAge", &R::SSAge));
  c.DefineProperty(Field<R>("YOS", &R::YOS, &R::SetYOS));
  c.DefineProperty(Field<R>("Age", &R::Age, &R::SetAge));
  c.DefineProperty(Field<R>("AgePlusYOS", &R::AgePlusYOS));
  c.DefineProperty(Get<R>("Descrip", [](R& r) { return r.Descrip(); }));
}

void DeclareNormalRequirements(ScriptDeclarations& d) {
  using L = TDBPlanNormalRequirements;
  ScriptClassDef& c = d.DeclareClass<L>("TDBPlanNormalRequirements", "");
  c.DefineMethod(ScriptConstructor<L>());
  c.DefineMethod(AssignFrom<L>("aItems: TDBPlanNormalRequirements"));
  c.DefineMethod(OfClass(Method("Add", "aAge: double; aYOS: double",
                                [](L& l, double aAge, double aYOS) { return l.Add(aAge, aYOS); }),
                         "TDBPlanNormalRequirement"));
  c.DefineMethod(OfClass(Method("AddAgePlusYOSRequire", "aAgePlusYOS: double",
                                [](L& l, double aValue) { return l.AddAgePlusYOSRequire(aValue); }),
                         "TDBPlanNormalRequirement"));
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(Method("Count", "", [](L& l) { return l.Count(); }));
  c.DefineProperty(ItemsOf<L, TDBPlanNormalRequirement>("TDBPlanNormalRequirement"));
  c.DefineProperty(Get<L>("Descrip", [](L& l) { return l.Descrip(); }));
  c.DefineProperty(
      OfClass(Indexed<L, int>("ByAge", [](L& l, int aAge) { return l.ByAge(aAge); }), "TDBPlanNormalRequirement"));
}

void DeclareEarlyRequirement(ScriptDeclarations& d) {
  using R = TDBPlanEarlyRequirement;
  ScriptClassDef& c = d.DeclareClass<R>("TDBPlanEarlyRequirement", kRoot);
  c.DefineMethod(RawMethod("Create", "aYOS: double; aAge: double; aAgePlusYOS: double; aYearsWithinNormalAge: double",
                           4, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             ctx.SetResult(ctx.Services().OwnObject(std::make_unique<R>(
                                 ctx.Arg(0).AsDouble(), ctx.Arg(1).AsDouble(), ctx.Arg(2).AsDouble(),
                                 WholeYears(ctx.Arg(3)))));
                           },
                           true));
  c.DefineProperty(Field<R>("YOS", &R::YOS, &R::SetYOS));
  c.DefineProperty(Field<R>("Age", &R::Age));
  c.DefineProperty(Field<R>("AgePlusYOS", &R::AgePlusYOS));
  c.DefineProperty(Field<R>("YearsWithinNormalAge", &R::YearsWithinNormalAge));
  c.DefineProperty(Get<R>("Descrip", [](R& r) { return r.Descrip(); }));
}

void DeclareEarlyRequirements(ScriptDeclarations& d) {
  using L = TDBPlanEarlyRequirements;
  ScriptClassDef& c = d.DeclareClass<L>("TDBPlanEarlyRequirements", "");
  c.DefineMethod(ScriptConstructor<L>());
  c.DefineMethod(AssignFrom<L>("aItems: TDBPlanEarlyRequirements"));
  c.DefineMethod(OfClass(RawMethod("Add", "aAge: double; aYOS: double; aYearsWihtinNormalAge: double", 3,
                                   ScriptResultKind::srkClass,
                                   [](ScriptCallContext& ctx) {
                                     ctx.SetObjectResult(ctx.Self<L>().Add(ctx.Arg(0).AsDouble(), ctx.Arg(1).AsDouble(),
                                                                           WholeYears(ctx.Arg(2))));
                                   }),
                         "TDBPlanEarlyRequirement"));
  c.DefineMethod(OfClass(Method("AddAgePlusYOSRequire", "aAgePlusYOS: double",
                                [](L& l, double aValue) { return l.AddAgePlusYOSRequire(aValue); }),
                         "TDBPlanEarlyRequirement"));
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(Method("Count", "", [](L& l) { return l.Count(); }));
  c.DefineProperty(ItemsOf<L, TDBPlanEarlyRequirement>("TDBPlanEarlyRequirement"));
  c.DefineProperty(Get<L>("Descrip", [](L& l) { return l.Descrip(); }));
}

// ---- early-retirement penalties ----

void DeclarePenaltyItem(ScriptDeclarations& d) {
  using I = TDBPlanEarlyRetirePenaltyItem;
  ScriptClassDef& c = d.DeclareClass<I>("TDBPlanEarlyRetirePenaltyItem", kRoot);
  c.DefineMethod(ScriptConstructor<I, int, double>("aEndMonth: integer; aPenaltyPerMonth: double"));
  c.DefineProperty(Field<I>("EndMonth", &I::EndMonth));
  c.DefineProperty(Field<I>("PenaltyPerMonth", &I::PenaltyPerMonth));
}

void DeclarePenaltyItems(ScriptDeclarations& d) {
  using L = TDBPlanEarlyRetirePenaltyItems;
  using I = TDBPlanEarlyRetirePenaltyItem;
  ScriptClassDef& c = d.DeclareClass<L>("TDBPlanEarlyRetirePenaltyItems", "");
  c.DefineMethod(RawMethod("Add", "AItem: TDBPlanEarlyRetirePenaltyItem", 1, ScriptResultKind::srkInteger,
                           [](ScriptCallContext& ctx) {
                             L& list = ctx.Self<L>();
                             ctx.SetResult(ScriptValue(AddSorted(list, AdoptedItem<I>(ctx), [](const I& a, const I& b) {
                               return a.EndMonth() < b.EndMonth();
                             })));
                           }));
  c.DefineMethod(AssignFrom<L>("aItems: TDBPlanEarlyRetirePenaltyItems"));
  c.DefineMethod(Method("GetPenaltyForAge", "aAge: integer", [](L& l, int aAge) { return l.GetPenaltyForAge(aAge); }));
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(Method("Count", "", [](L& l) { return l.Count(); }));
}

void DeclareYOSPenaltyItem(ScriptDeclarations& d) {
  using I = TDBPlanEarlyRetireYOSItem;
  ScriptClassDef& c = d.DeclareClass<I>("TDBPlanEarlyRetireYOSItem", kRoot);
  c.DefineMethod(ScriptConstructor<I, int>("aYOS: integer"));
  c.DefineMethod(Destroy<I>());
  c.DefineMethod(Method("Assign", "aItem: TDBPlanEarlyRetireYOSItem", [](I& i, I* a) {
    if (!a || a == &i) return;
    i.SetYOS(a->YOS());
    i.EarlyPenalties().Assign(a->EarlyPenalties());
  }));
  c.DefineProperty(Part<I>("EarlyPenalties", [](I& i) { return &i.EarlyPenalties(); }, "TDBPlanEarlyRetirePenaltyItems"));
  c.DefineProperty(Field<I>("YOS", &I::YOS));
}

void DeclareYOSPenaltyItems(ScriptDeclarations& d) {
  using L = TDBPlanEarlyRetireYOSItems;
  using I = TDBPlanEarlyRetireYOSItem;
  ScriptClassDef& c = d.DeclareClass<L>("TDBPlanEarlyRetireYOSItems", "");
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(Method("Count", "", [](L& l) { return l.Count(); }));
  c.DefineMethod(RawMethod("Add", "aItem: TDBPlanEarlyRetireYOSItem", 1, ScriptResultKind::srkInteger,
                           [](ScriptCallContext& ctx) {
                             L& list = ctx.Self<L>();
                             ctx.SetResult(ScriptValue(AddSorted(list, AdoptedItem<I>(ctx), [](const I& a, const I& b) {
                               return a.YOS() < b.YOS();
                             })));
                           }));
  c.DefineMethod(OfClass(Method("FindAdd", "aYOS: integer", [](L& l, int aYOS) { return l.FindAdd(aYOS); }),
                         "TDBPlanEarlyRetireYOSItem"));
  c.DefineMethod(OfClass(Method("ByYOS", "aYOS: double", [](L& l, double aYOS) { return l.ByYOS(aYOS); }),
                         "TDBPlanEarlyRetireYOSItem"));
  c.DefineMethod(AssignFrom<L>("aItems: TDBPlanEarlyRetireYOSItems"));
}

void DeclareEarlyRetire(ScriptDeclarations& d) {
  using E = TDBPlanEarlyRetire;
  ScriptClassDef& c = d.DeclareClass<E>("TDBPlanEarlyRetire", kRoot);
  c.DefineMethod(ScriptConstructor<E>());
  c.DefineMethod(Destroy<E>());
  c.DefineMethod(AssignFrom<E>("aEarlyRetire: TDBPlanEarlyRetire"));
  c.DefineMethod(Method("Clear", "", [](E& e) { e.Clear(); }));
  c.DefineMethod(OfClass(Method("AddNormalRetireRequirements",
                                "aSSAge: boolean; aYOS: double; aAge: double; aAgePlusYOS: double",
                                [](E& e, bool aSSAge, double aYOS, double aAge, double aAgePlusYOS) {
                                  return e.AddNormalRetireRequirements(aSSAge, aYOS, aAge, aAgePlusYOS);
                                }),
                         "TDBPlanNormalRequirement"));
  c.DefineMethod(OfClass(Method("AddEarlyRetireRequirements",
                                "aYOS: double; aAge: double; aAgePlusYOS: double; aYearsWithinNormalRetire: integer",
                                [](E& e, double aYOS, double aAge, double aAgePlusYOS, int aYears) {
                                  return e.AddEarlyRetireRequirements(aYOS, aAge, aAgePlusYOS, aYears);
                                }),
                         "TDBPlanEarlyRequirement"));
  c.DefineProperty(Field<E>("IncludeAddYOSInNormalRetire", &E::IncludeAddYOSInNormalRetire,
                            &E::SetIncludeAddYOSInNormalRetire));
  c.DefineProperty(Field<E>("LessThanFullTimeQualifiesForFullCrediting", &E::LessThanFullTimeQualifiesForFullCrediting,
                            &E::SetLessThanFullTimeQualifiesForFullCrediting));
  c.DefineProperty(
      Field<E>("PercentYOSQualifesForFullYear", &E::PercentYOSQualifesForFullYear, &E::SetPercentYOSQualifesForFullYear));
  c.DefineProperty(Field<E>("QualifingMethodLessThanThreshold", &E::QualifingMethodLessThanThreshold,
                            &E::SetQualifingMethodLessThanThreshold));
  c.DefineProperty(
      Field<E>("QualifingYOSTimePeriodMethod", &E::QualifingYOSTimePeriodMethod, &E::SetQualifingYOSTimePeriodMethod));
  c.DefineProperty(Field<E>("Allowed", &E::Allowed, &E::SetAllowed));
  c.DefineProperty(ByteSetting<E, TEarlyPenaltyMethod>("PenaltyMethod", &E::PenaltyMethod, &E::SetPenaltyMethod));
  c.DefineProperty(Field<E>("PenaltyBaseOnYOS", &E::PenaltyBaseOnYOS, &E::SetPenaltyBaseOnYOS));
  c.DefineProperty(ByteSetting<E, TEarlyPenaltyCalcBase>("CalcBasis", &E::CalcBasis, &E::SetCalcBasis));
  c.DefineProperty(Field<E>("PenaltyAge", &E::PenaltyAge, &E::SetPenaltyAge));
  c.DefineProperty(ByteSetting<E, TEarlyPenaltyTerm>("TermMethod", &E::TermMethod, &E::SetTermMethod));
  c.DefineProperty(Part<E>("NormalRequirements", [](E& e) { return &e.NormalRequirements(); }, "TDBPlanNormalRequirements"));
  c.DefineProperty(Part<E>("EarlyRequirements", [](E& e) { return &e.EarlyRequirements(); }, "TDBPlanEarlyRequirements"));
  c.DefineProperty(Part<E>("EarlyPenalty", [](E& e) { return &e.EarlyPenalty(); }, "TDBPlanEarlyRetirePenaltyItems"));
  c.DefineProperty(Part<E>("YOSPenalties", [](E& e) { return &e.YOSPenalties(); }, "TDBPlanEarlyRetireYOSItems"));
  c.DefineProperty(Field<E>("ShowPenaltyWarning", &E::ShowPenaltyWarning, &E::SetShowPenaltyWarning));
}

// ---- benefit crediting ----

void DeclareCreditingItem(ScriptDeclarations& d) {
  using I = TBenefitCreditingItem;
  ScriptClassDef& c = d.DeclareClass<I>("TBenefitCreditingItem", kRoot);
  c.DefineMethod(
      ScriptConstructor<I, double, double, double>("aEnding: Double; aCrediting: Double; aBaseCrediting: Double"));
  c.DefineProperty(Field<I>("Ending", &I::Ending));
  c.DefineProperty(Field<I>("Crediting", &I::Crediting));
  c.DefineProperty(Field<I>("BaseCrediting", &I::BaseCrediting));
}

void DeclareISSCrediting(ScriptDeclarations& d) {
  using S = TDBPlanISSCrediting;
  ScriptClassDef& c = d.DeclareClass<S>("TDBPlanISSCrediting", kRoot);
  c.DefineMethod(AssignFrom<S>("aSSIL: TDBPlanISSCrediting"));
  c.DefineProperty(Field<S>("BelowCrediting", &S::BelowCrediting, &S::SetBelowCrediting));
  c.DefineProperty(Field<S>("AboveCrediting", &S::AboveCrediting, &S::SetAboveCrediting));
  c.DefineProperty(Field<S>("Factor", &S::Factor, &S::SetFactor));
  c.DefineProperty(Field<S>("Years", &S::Years, &S::SetYears));
  c.DefineProperty(Field<S>("UseRetireYear", &S::UseRetireYear, &S::SetUseRetireYear));
  c.DefineProperty(Field<S>("Round", &S::Round, &S::SetRound));
  c.DefineProperty(Field<S>("RoundValue", &S::RoundValue, &S::SetRoundValue));
  c.DefineProperty(Field<S>("FirstTierMethod", &S::FirstTierMethod, &S::SetFirstTierMethod));
  c.DefineProperty(Field<S>("LimitFASYears", &S::LimitFASYears, &S::SetLimitFASYears));
  c.DefineProperty(Field<S>("MaxFASYears", &S::MaxFASYears, &S::SetMaxFASYears));
  c.DefineProperty(
      Indexed<S, int>("FinalAvgSSIL", [](S& s, int aYear) { return s.FinalAvgSSIL(aYear).ToDouble(); }));
}

void DeclareCreditingItems(ScriptDeclarations& d) {
  using L = TBenefitCreditingItems;
  ScriptClassDef& c = d.DeclareClass<L>("TBenefitCreditingItems", "");
  c.DefineMethod(OfClass(Method("GetHighTier", "aHighValue: double", [](L& l, double aValue) { return l.GetHighTier(aValue); }),
                         "TBenefitCreditingItem"));
  c.DefineMethod(AssignFrom<L>("aItems: TBenefitCreditingItems"));
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineProperty(ItemsOf<L, TBenefitCreditingItem>("TBenefitCreditingItem"));
}

void DeclareCreditingYOSTier(ScriptDeclarations& d) {
  using T = TDBCreditingYOSTier;
  ScriptClassDef& c = d.DeclareClass<T>("TDBCreditingYOSTier", kRoot);
  c.DefineMethod(ScriptConstructor<T>());
  c.DefineMethod(Method("Assign", "aItem: TDBCreditingYOSTier", [](T& t, T* a) {
    if (a && a != &t) t = *a;
  }));
  c.DefineProperty(Field<T>("YOS", &T::YOS));
  c.DefineProperty(Field<T>("Crediting", &T::Crediting));
  c.DefineProperty(Field<T>("IsNull", &T::IsNull));
}

void DeclareCreditingYOSTiers(ScriptDeclarations& d) {
  using L = TDBCreditingYOSTiers;
  ScriptClassDef& c = d.DeclareClass<L>("TDBCreditingYOSTiers", "");
  c.DefineMethod(OfClass(Method("Add", "aYOS: integer; aCrediting: double",
                                [](L& l, int aYOS, double aCrediting) { return l.Add(aYOS, aCrediting); }),
                         "TDBCreditingYOSTier"));
  c.DefineMethod(
      OfClass(Method("AddNull", "aYOS: integer", [](L& l, int aYOS) { return l.AddNull(aYOS); }), "TDBCreditingYOSTier"));
  c.DefineMethod(Method("Sort", "", [](L& l) { l.SortByYOS(); }));
  c.DefineMethod(AssignFrom<L>("aYears: TDBCreditingYOSTiers"));
  c.DefineProperty(OfClass(Indexed<L, int>("ByYOS", [](L& l, int aYOS) { return l.ByYOS(aYOS); }), "TDBCreditingYOSTier"));
}

void DeclareCreditingAge(ScriptDeclarations& d) {
  using A = TDBCreditingAge;
  ScriptClassDef& c = d.DeclareClass<A>("TDBCreditingAge", kRoot);
  c.DefineMethod(RawMethod("Create", "aAge: integer", 1, ScriptResultKind::srkClass,
                           [](ScriptCallContext& ctx) {
                             auto age = std::make_unique<A>();
                             age->SetAge(ctx.Arg(0).AsInteger());
                             ctx.SetResult(ctx.Services().OwnObject(std::move(age)));
                           },
                           true));
  c.DefineMethod(Destroy<A>());
  c.DefineMethod(Method("Assign", "aItem: TDBCreditingAge", [](A& a, A* from) {
    if (!from || from == &a) return;
    a.SetAge(from->Age());
    a.Years().Assign(from->Years());
  }));
  c.DefineProperty(Field<A>("Age", &A::Age));
  c.DefineProperty(Part<A>("Years", [](A& a) { return &a.Years(); }, "TDBCreditingYOSTiers"));
}

void DeclareCreditingAges(ScriptDeclarations& d) {
  using L = TDBCreditingAges;
  ScriptClassDef& c = d.DeclareClass<L>("TDBCreditingAges", "");
  c.DefineMethod(OfClass(Method("Add", "aAge: integer", [](L& l, int aAge) { return l.Add(aAge); }), "TDBCreditingAge"));
  c.DefineMethod(Method("Sort", "", [](L& l) { l.SortByAge(); }));
  c.DefineMethod(AssignFrom<L>("aAges: TDBCreditingAges"));
  c.DefineProperty(OfClass(Indexed<L, int>("ByAge", [](L& l, int aAge) { return l.ByAge(aAge); }), "TDBCreditingAge"));
}

void DeclareCreditingAgeTable(ScriptDeclarations& d) {
  using T = TDBCreditingAgeTable;
  ScriptClassDef& c = d.DeclareClass<T>("TDBCreditingAgeTable", kRoot);
  c.DefineMethod(ScriptConstructor<T>());
  c.DefineMethod(Destroy<T>());
  c.DefineMethod(AssignFrom<T>("aAgeGrid: TDBCreditingAgeTable"));
  c.DefineMethod(Method("Clear", "", [](T& t) { t.Clear(); }));
  c.DefineProperty(Field<T>("MinAge", &T::MinAge, &T::SetMinAge));
  c.DefineProperty(Field<T>("MaxAge", &T::MaxAge, &T::SetMaxAge));
  c.DefineProperty(Field<T>("MinYOS", &T::MinYOS, &T::SetMinYOS));
  c.DefineProperty(Field<T>("MaxYOS", &T::MaxYOS, &T::SetMaxYOS));
  c.DefineProperty(Field<T>("AddCreditingYOS", &T::AddCreditingYOS, &T::SetAddCreditingYOS));
  c.DefineProperty(Field<T>("MaxCrediting", &T::MaxCrediting, &T::SetMaxCrediting));
  c.DefineProperty(Part<T>("Ages", [](T& t) { return &t.Ages(); }, "TDBCreditingAges"));
}

void DeclareCrediting(ScriptDeclarations& d) {
  using C = TDBCrediting;
  ScriptClassDef& c = d.DeclareClass<C>("TDBCrediting", kRoot);
  c.DefineMethod(ScriptConstructor<C>());
  c.DefineMethod(Destroy<C>());
  c.DefineMethod(Method("Clear", "", [](C& a) { a.Clear(); }));
  c.DefineMethod(AssignFrom<C>("aCrediting: TDBCrediting"));
  c.DefineMethod(Method("AddAgeCrediting", "aEnding: Double; aCrediting: Double",
                        [](C& a, double aEnding, double aCrediting) { a.AddAgeCrediting(aEnding, aCrediting); }));
  c.DefineMethod(Method("AddYOSCrediting", "aEnding: Double; aCrediting: Double",
                        [](C& a, double aEnding, double aCrediting) { a.AddYOSCrediting(aEnding, aCrediting); }));
  c.DefineMethod(Method("AddDOECrediting", "aEnding: TDateTime; aCrediting: Double",
                        [](C& a, double aEnding, double aCrediting) { a.AddDOECrediting(aEnding, aCrediting); }));
  c.DefineMethod(Method("AddAgePlusYOS", "aEnding: double; aCrediting: double",
                        [](C& a, double aEnding, double aCrediting) { a.AddAgePlusYOS(aEnding, aCrediting); }));
  c.DefineMethod(Method("AddYOSTierWithBase", "aEnding: double; aCrediting: double; aBaseCrediting: double",
                        [](C& a, double aEnding, double aCrediting, double aBase) {
                          a.AddYOSTierWithBase(aEnding, aCrediting, aBase);
                        }));
  c.DefineProperty(Field<C>("HasStartDate", &C::HasStartDate, &C::SetHasStartDate));
  c.DefineProperty(Field<C>("StartDate", &C::StartDate, &C::SetStartDate));
  c.DefineProperty(Field<C>("HasEndDate", &C::HasEndDate, &C::SetHasEndDate));
  c.DefineProperty(Field<C>("EndDate", &C::EndDate, &C::SetEndDate));
  c.DefineProperty(Field<C>("FASYears", &C::FASYears, &C::SetFASYears));
  c.DefineProperty(Field<C>("FASYearsInverse", &C::FASYearsInverse));
  c.DefineProperty(Field<C>("FASLimitMethod", &C::FASLimitMethod, &C::SetFASLimitMethod));
  c.DefineProperty(Field<C>("FASLimitValue", &C::FASLimitValue, &C::SetFASLimitValue));
  c.DefineProperty(Field<C>("FASLimitCOLA", &C::FASLimitCOLA, &C::SetFASLimitCOLA));
  c.DefineProperty(Field<C>("FASLimitBaseYear", &C::FASLimitBaseYear, &C::SetFASLimitBaseYear));
  c.DefineProperty(Field<C>("FASLimitRoundFactor", &C::FASLimitRoundFactor, &C::SetFASLimitRoundFactor));
  c.DefineProperty(Field<C>("MaxPercent", &C::MaxPercent, &C::SetMaxPercent));
  c.DefineProperty(Field<C>("MaxAnnualBenefitDollar", &C::MaxAnnualBenefitDollar, &C::SetMaxAnnualBenefitDollar));
  c.DefineProperty(Field<C>("AllowFractionalYears", &C::AllowFractionalYears, &C::SetAllowFractionalYears));
  c.DefineProperty(Field<C>("CreditingMethod", &C::CreditingMethod, &C::SetCreditingMethod));
  c.DefineProperty(Field<C>("ShowFAS", &C::ShowFAS, &C::SetShowFAS));
  c.DefineProperty(Field<C>("ProrateMethod", &C::ProrateMethod, &C::SetProrateMethod));
  c.DefineProperty(Part<C>("Tiers", [](C& a) { return &a.Tiers(); }, "TBenefitCreditingItems"));
  c.DefineProperty(Part<C>("SSIL", [](C& a) { return &a.SSIL(); }, "TDBPlanISSCrediting"));
  c.DefineProperty(Part<C>("AgeGrid", [](C& a) { return &a.AgeGrid(); }, "TDBCreditingAgeTable"));
}

void DeclareCreditingList(ScriptDeclarations& d) {
  using L = TDBCreditingList;
  ScriptClassDef& c = d.DeclareClass<L>("TDBCreditingList", "");
  c.DefineMethod(ScriptConstructor<L>());
  c.DefineMethod(RawMethod("Add", "AItem: TDBCrediting", 1, ScriptResultKind::srkInteger, [](ScriptCallContext& ctx) {
    L& list = ctx.Self<L>();
    std::unique_ptr<TDBCrediting> item = AdoptedItem<TDBCrediting>(ctx);
    const int index = list.Count();
    static_cast<TOwnedList<TDBCrediting>&>(list).Add(std::move(item));
    ctx.SetResult(ScriptValue(index));
  }));
  c.DefineMethod(OfClass(Method("GetCreditingMethodForDOEDate", "aDOE: TDate",
                                [](L& l, double aDOE) { return l.GetCreditingMethodForDOEDate(aDOE); }),
                         "TDBCrediting"));
  c.DefineMethod(Method("Clear", "", [](L& l) { l.Clear(); }));
  c.DefineMethod(AssignFrom<L>("aItems: TDBCreditingList"));
  // Both names reach the one member.
  c.DefineProperty(ItemsOf<L, TDBCrediting>("TDBCrediting"));
  c.DefineProperty(OfClass(Indexed<L, int>("Methods", [](L& l, int aIndex) { return l.Methods(aIndex); }), "TDBCrediting"));
  c.DefineProperty(Field<L>("CreditingDateMethod", &L::CreditingDateMethod, &L::SetCreditingDateMethod));
  c.DefineProperty(Field<L>("ScriptAllowsDateYOSMethod", &L::ScriptAllowsDateYOSMethod, &L::SetScriptAllowsDateYOSMethod));
}

}  // namespace kivu::db_plan_rows
