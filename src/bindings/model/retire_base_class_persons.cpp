// The person classes of the base-model library: the income history and the
// person base, whose members forward to the model (the years-of-service
// family and the other virtual members reach the most derived person).
#include <cstdint>
#include <memory>
#include <string>

#include "model/accounts/retire_act_mgr.h"
#include "model/employment/employment_history.h"
#include "model/income/person_income_history.h"
#include "model/life_expectancy/life_expectancy_values.h"
#include "model/person/retire_person_base.h"
#include "model/projection/dates_and_ages.h"
#include "bindings/model/retire_base_class_library.h"
#include "bindings/model/retire_base_class_rows.h"

namespace kivu::retire_base_rows {

namespace {

using P = TRetirePersonBase;

// A class method giving a value.
template <class F>
ScriptFunctionDef ClassFunction(std::string aName, std::string aText, F aFn) {
  ScriptFunctionDef def = ScriptFunction(std::move(aName), std::move(aText), aFn);
  def.IsClassMethod = true;
  return def;
}

#define KIVU_PERSON_GET(Name) Get<P>(#Name, [](P& p) { return p.Name(); })
#define KIVU_PERSON_GET_AS(T, Name) Get<P>(#Name, [](P& p) { return static_cast<T>(p.Name()); })
#define KIVU_PERSON_GET_SET(T, Name) \
  GetSet<T, P>(#Name, [](P& p) { return p.Name(); }, [](P& p, T v) { p.Set##Name(v); })
#define KIVU_PERSON_ENUM(E, Name) \
  EnumProperty<P, E>(#Name, [](P& p) { return p.Name(); }, [](P& p, E v) { p.Set##Name(v); })

void DeclareClassOperations(ScriptClassDef& c) {
  c.DefineMethod(ClassFunction("CalcCurrAge", "aDOB: TDate", [](double aDOB) { return P::CalcCurrAge(aDOB); }));
  c.DefineMethod(ClassFunction("CalcRetireDate", "aDOB: TDate; aRetireAge: integer; aRetireMonth: integer",
                               [](double aDOB, int aRetireAge, int aRetireMonth) {
                                 return static_cast<double>(P::CalcRetireDate(aDOB, aRetireAge, aRetireMonth));
                               }));
  c.DefineMethod(ClassFunction("CalcRetireAge", "aDOB: TDate; aRetireDate: TDate",
                               [](double aDOB, double aRetireDate) { return P::CalcRetireAge(aDOB, aRetireDate); }));
  // The virtual constructor: the base is abstract, so the program's person
  // class is built (see SetScriptPersonMaker).
  c.DefineMethod(RawMethod(
      "Create", "aActMgr: TRetireActMgr; aClientSpouse: TClientSpouse; aLifeValues: TLifeExpectancyValues", 3,
      ScriptResultKind::srkClass,
      [](ScriptCallContext& ctx) {
        const TScriptPersonMaker& maker = ScriptPersonMaker();
        if (!maker)
          throw EKIVUException("Cannot create an instance of the abstract class " + ctx.CalledClass()->Name());
        TRetireActMgr* mgr = ctx.ObjectArg<TRetireActMgr>(0);
        const TClientSpouse role = EnumArg<TClientSpouse>(ctx.Arg(1));
        // The new person takes the household's place of its role; the
        // household's own person gets it back when the run ends, as the
        // script's person is freed only with the scripter.
        TRetirePersonBase* previous = mgr ? mgr->Person(role) : nullptr;
        std::unique_ptr<TRetirePersonBase> person = maker(mgr, role, ctx.ObjectArg<TLifeExpectancyValues>(2));
        if (mgr && previous)
          ctx.Services().AtRunEnd([mgrHandle = mgr->Handle(), previousHandle = previous->Handle(),
                                   createdHandle = person->Handle(), role] {
            auto* m = mgrHandle.As<TRetireActMgr>();
            auto* p = previousHandle.As<TRetirePersonBase>();
            if (m && p && m->Person(role) == createdHandle.Get()) m->RegisterPerson(*p, role);
          });
        ctx.SetResult(ctx.Services().OwnObject(std::move(person)));
      },
      true));
  c.DefineMethod(Destroy<P>());
  c.DefineMethod(Method("Assign", "aItem: TRetirePersonBase", [](P& p, P* aItem) {
    if (aItem && aItem != &p) p.Assign(*aItem);
  }));
}

void DeclareServiceMethods(ScriptClassDef& c) {
  c.DefineMethod(Method("PaycheckIncomeForDate", "aDate: TDateTime",
                        [](P& p, double aDate) { return p.PaycheckIncomeForDate(aDate); }));
  c.DefineMethod(Method("Invalidate", "", [](P& p) { p.Invalidate(); }));
  c.DefineMethod(Method("Update", "", [](P& p) { p.Update(); }));
  c.DefineMethod(Method("CalcBaseYOS", "aYOSTime: TYOSCalcType", [](P& p, const ScriptValue& aTime) {
    return p.CalcBaseYOS(static_cast<TYOSCalcType>(ScriptCheckedOrdinal(aTime, 2, "TYOSCalcType")));
  }));
  c.DefineMethod(Method("YOSBetween", "aStartDate: TDate; aEndDate: TDate",
                        [](P& p, double aStart, double aEnd) { return p.YOSBetween(aStart, aEnd); }));
  c.DefineMethod(Method("YOSThrough", "aEndDate: TDate", [](P& p, double aEnd) { return p.YOSThrough(aEnd); }));
  c.DefineMethod(Method("YOSAtAge", "aAge: double", [](P& p, double aAge) { return p.YOSAtAge(aAge); }));
  c.DefineMethod(Method("AgeAtYOS", "aYOS: double; aMaxValue: double",
                        [](P& p, double aYOS, double aMax) { return p.AgeAtYOS(aYOS, aMax); }));
  c.DefineMethod(Method("AgeAtQualifyingYOS", "aYOS: double; aMaxAge: double; aQualifyForYOS: double",
                        [](P& p, double aYOS, double aMaxAge, double aFor) {
                          return p.AgeAtQualifyingYOS(aYOS, aMaxAge, aFor);
                        }));
  c.DefineMethod(Method("DateForAgePlusQualifyingYOS", "aAgePlusYOS: double; aQualifyingPercent: double",
                        [](P& p, double aSum, double aPercent) {
                          return static_cast<double>(p.DateForAgePlusQualifyingYOS(aSum, aPercent));
                        }));
  c.DefineMethod(Method("DateForQualifyingYOS", "aYOS: double; aQualifyingYOS: double",
                        [](P& p, double aYOS, double aQualifying) {
                          return static_cast<double>(p.DateForQualifyingYOS(aYOS, aQualifying));
                        }));
  c.DefineMethod(Method("YearsForQualifyingYOS", "aYOS: double; aQualifyingPercent: double",
                        [](P& p, double aYOS, double aPercent) { return p.YearsForQualifyingYOS(aYOS, aPercent); }));
  c.DefineMethod(Method("AgeAtCreditingYOS", "aYOS: double; aMaxAge: double; aQualifyForYOS: double",
                        [](P& p, double aYOS, double aMaxAge, double aFor) {
                          return p.AgeAtCreditingYOS(aYOS, aMaxAge, aFor);
                        }));
  c.DefineMethod(Method("DateForAgePlusCreditingYOS", "aAgePlusYOS: double; aCreditingPercent: double",
                        [](P& p, double aSum, double aPercent) {
                          return static_cast<double>(p.DateForAgePlusCreditingYOS(aSum, aPercent));
                        }));
  c.DefineMethod(Method("DateForCreditingYOS", "aYOS: double; aCreditingYOS: double",
                        [](P& p, double aYOS, double aCrediting) {
                          return static_cast<double>(p.DateForCreditingYOS(aYOS, aCrediting));
                        }));
  c.DefineMethod(Method("YearsForCreditingYOS", "aYOS: double; aCreditingPercent: double",
                        [](P& p, double aYOS, double aPercent) { return p.YearsForCreditingYOS(aYOS, aPercent); }));
  c.DefineMethod(
      Method("DateAtYOS", "aYOS: double", [](P& p, double aYOS) { return static_cast<double>(p.DateAtYOS(aYOS)); }));
}

void DeclareIncomeMethods(ScriptClassDef& c) {
  c.DefineMethod(Method("CalendarIncomeAfterDate", "aStartDate: TDate",
                        [](P& p, double aStart) { return p.CalendarIncomeAfterDate(aStart); }));
  c.DefineMethod(
      Method("AllowRaiseForDate", "aDate: TDate", [](P& p, double aDate) { return p.AllowRaiseForDate(aDate); }));
  c.DefineMethod(Method("AllowRaiseForYear", "aYear: integer", [](P& p, int aYear) { return p.AllowRaiseForYear(aYear); }));
  c.DefineMethod(Method("InvalidateSpouseDOB", "", [](P& p) { p.InvalidateSpouseDOB(); }));
  c.DefineMethod(Method(
      "GetRaiseDate", "aYear: word = 0",
      [](P& p, std::uint16_t aYear) { return static_cast<double>(p.GetRaiseDate(aYear)); }, {ScriptValue(0)}));
  c.DefineMethod(Method("GetRetireMonthlyIncomeForDate", "aDate: TDateTime",
                        [](P& p, double aDate) { return p.GetRetireMonthlyIncomeForDate(aDate).ToDouble(); }));
  c.DefineMethod(Method("IncLifeExpectDate", "", [](P& p) { p.IncLifeExpectDate(); }));
  c.DefineMethod(Method("DecLifeExpectDate", "", [](P& p) { p.DecLifeExpectDate(); }));
  c.DefineMethod(Method("ResetRequests", "", [](P& p) { p.ResetRequests(); }));
}

void DeclareLinks(ScriptClassDef& c) {
  c.DefineProperty(OfClass(Get<P>("IncomeHistory", [](P& p) { return &p.IncomeHistory(); }), "TPersonIncomeHistory"));
  c.DefineProperty(OfClass(Get<P>("ActMgr", [](P& p) { return dynamic_cast<TRetireActMgr*>(p.ActMgr()); }),
                           "TRetireActMgr"));
  c.DefineProperty(KIVU_PERSON_GET_SET(std::string, FirstName));
  c.DefineProperty(KIVU_PERSON_GET_SET(bool, HasSpouse));
  // The spouse is only referred to: a person the script created would be
  // freed with the script while this person still pointed at it.
  ScriptPropertyDef spouse = OfClass(Get<P>("Spouse", [](P& p) { return p.Spouse(); }), "TRetirePersonBase");
  spouse.Setter = [](ScriptCallContext& ctx) { ctx.Self<P>().SetSpouse(ReferenceArg<P>(ctx, 0)); };
  c.DefineProperty(std::move(spouse));
  // The person's account list crosses as one object, declared without a class.
  c.DefineProperty(Get<P>("Accounts", [](P& p) -> TKIVUObject* { return &p.AccountsObject(); })).Kind =
      ScriptPropertyKind::sprkVariant;
  c.DefineProperty(KIVU_PERSON_GET(ClientSpouse));
  c.DefineProperty(OfClass(Get<P>("PlanHistory", [](P& p) { return &p.PlanHistory(); }), "TEmploymentHistory"));
}

void DeclareServiceAndPay(ScriptClassDef& c) {
  c.DefineProperty(KIVU_PERSON_GET(RetireYOS));
  c.DefineProperty(KIVU_PERSON_ENUM(TRetireYOSMethod, YOSMethod));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, YOSDate));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, YOSThroughDate));
  c.DefineProperty(KIVU_PERSON_GET(PreRetireCOLA));
  c.DefineProperty(KIVU_PERSON_GET(RetireCOLA));
  c.DefineProperty(KIVU_PERSON_GET(UsingSSModel));
  c.DefineProperty(KIVU_PERSON_GET(AnnualIncome));
  c.DefineProperty(Indexed<P, int>("AnnualIncomeForYear", [](P& p, int aYear) { return p.AnnualIncomeForYear(aYear); }));
  c.DefineProperty(KIVU_PERSON_GET_SET(Currency, PayrollIncome));
  c.DefineProperty(KIVU_PERSON_GET_SET(int, PayPerYear));
  c.DefineProperty(KIVU_PERSON_GET(PayPerYearInverse));
  c.DefineProperty(KIVU_PERSON_GET(NumPaychecksLastWorkYear));
  c.DefineProperty(KIVU_PERSON_GET(PaychecksUntilRetire));
  c.DefineProperty(KIVU_PERSON_GET(NextCheckNo));
  c.DefineProperty(KIVU_PERSON_GET(YTDIncome));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, Raises));
  c.DefineProperty(KIVU_PERSON_ENUM(TPreRetireRaiseMethod, RaiseMethod));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RaiseStartDate));
  c.DefineProperty(KIVU_PERSON_GET(RaiseDayOfTheYear));
  c.DefineProperty(KIVU_PERSON_GET(RaiseFactor));
  c.DefineProperty(KIVU_PERSON_GET(RaiseFactorInverse));
  c.DefineProperty(KIVU_PERSON_GET(HadRaiseThisYear));
  c.DefineProperty(KIVU_PERSON_GET_SET(int, RaiseCheckNo));
  c.DefineProperty(KIVU_PERSON_GET(RaiseMonth));
  c.DefineProperty(KIVU_PERSON_GET(RaiseDay));
}

void DeclareDatesAndAges(ScriptClassDef& c) {
  c.DefineProperty(KIVU_PERSON_GET_SET(double, DOB));
  c.DefineProperty(KIVU_PERSON_GET(BirthYear));
  c.DefineProperty(KIVU_PERSON_GET(BirthMonth));
  c.DefineProperty(KIVU_PERSON_GET(BirthDay));
  c.DefineProperty(KIVU_PERSON_GET_SET(int, RetireAgeInt));
  c.DefineProperty(KIVU_PERSON_GET(RetireAgeNumMonths));
  c.DefineProperty(KIVU_PERSON_GET_SET(int, RetireMonth));
  c.DefineProperty(KIVU_PERSON_GET(RetireDate));
  c.DefineProperty(KIVU_PERSON_GET(RetireRaiseMonth));
  c.DefineProperty(Get<P>("RetireMonthlyProratedIncome", [](P& p) { return p.RetireMonthlyProratedIncome().ToDouble(); }));
  c.DefineProperty(KIVU_PERSON_GET(RetireAnnualProratedIncome));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, DOE));
  c.DefineProperty(KIVU_PERSON_GET(DOEYear));
  c.DefineProperty(KIVU_PERSON_GET(ShowSpouse));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, SpousesDOB));
  c.DefineProperty(KIVU_PERSON_GET(SpousesDOBValid));
  c.DefineProperty(KIVU_PERSON_GET(CurrentAge));
  c.DefineProperty(KIVU_PERSON_GET(RMDYear));
  c.DefineProperty(Indexed<P, int>("EOYAge", [](P& p, int aYear) { return p.EOYAge(aYear); }));
  c.DefineProperty(KIVU_PERSON_GET(EOYAgeCurrYear));
  c.DefineProperty(KIVU_PERSON_GET(CurrentLifeExpect));
  c.DefineProperty(KIVU_PERSON_GET(YearsUntilRetire));
  c.DefineProperty(KIVU_PERSON_GET(SSFRA));
  c.DefineProperty(KIVU_PERSON_GET(SpousesLifeExpect));
  c.DefineProperty(KIVU_PERSON_GET(SpousesAge));
  c.DefineProperty(Get<P>("RetireAnnualIncome", [](P& p) { return p.RetireAnnualIncome().ToDouble(); }));
}

void DeclareLifeExpectancy(ScriptClassDef& c) {
  c.DefineProperty(KIVU_PERSON_ENUM(TLifeExpectMethod, RetireLifeExpectMethod));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireLifeExpectOffset));
  // Reads back the stored age (two decimals), not the calculated one.
  c.DefineProperty(GetSet<double, P>("RetireLifeExpectAgeData", [](P& p) { return p.StoredRetireLifeExpectAgeData(); },
                                     [](P& p, double v) { p.SetRetireLifeExpectAgeData(v); }));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireLifeExpectAddYears));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireLifeExpectProb));
  c.DefineProperty(KIVU_PERSON_GET(RetireLifeExpectAgeCalc));
  c.DefineProperty(KIVU_PERSON_GET(RetireLifeExpectYears));
  c.DefineProperty(KIVU_PERSON_GET(RetireLifeExpectYear));
  c.DefineProperty(KIVU_PERSON_GET(RetireLifeExpectIRSTableValue));
  c.DefineProperty(KIVU_PERSON_GET(RetireYear));
  c.DefineProperty(KIVU_PERSON_GET(MonthsRetired));
  c.DefineProperty(KIVU_PERSON_GET(RetireLifeExpectDate));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireAgeDbl));
  c.DefineProperty(KIVU_PERSON_GET_SET(bool, CustomizeSpouseLifeExpect));
  c.DefineProperty(KIVU_PERSON_ENUM(TLifeExpectMethod, RetireSpouseLifeExpectMethod));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireSpouseLifeExpectAddYears));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireSpouseLifeExpectAgeData));
  c.DefineProperty(KIVU_PERSON_GET_SET(double, RetireSpouseLifeExpectProb));
  c.DefineProperty(KIVU_PERSON_GET(RetireSpouseAge));
  c.DefineProperty(KIVU_PERSON_GET(RetireSpouseLifeExpectAgeCalc));
  c.DefineProperty(KIVU_PERSON_GET(RetireSpouseLifeExpectIRSTableValue));
  c.DefineProperty(KIVU_PERSON_GET(RetireSpouseLifeExpectYears));
  c.DefineProperty(KIVU_PERSON_GET(RetireSpouseLifeExpectDate));
  c.DefineProperty(OfClass(Get<P>("RetireValues", [](P& p) { return &p.RetireValues(); }), "TDatesAndAgesItems"));
}

#undef KIVU_PERSON_GET
#undef KIVU_PERSON_GET_AS
#undef KIVU_PERSON_GET_SET
#undef KIVU_PERSON_ENUM

}  // namespace

void DeclarePersonIncomeHistory(ScriptDeclarations& d) {
  using H = TPersonIncomeHistory;
  ScriptClassDef& history = d.DeclareClass<H>("TPersonIncomeHistory", kRoot);
  history.DefineMethod(Method("CheckForUpdate", "", [](H& h) { h.CheckForUpdate(); }));
  history.DefineMethod(Method("ClearFASCache", "", [](H& h) { h.ClearFASCache(); }));
  history.DefineProperty(OfClass(Get<H>("Paychecks", [](H& h) { return &h.Paychecks(); }), "TPersonPaychecks"));
  history.DefineProperty(OfClass(Get<H>("Annual", [](H& h) { return &h.Annual(); }), "TPersonAnnualIncomes"));
  history.DefineProperty(OfClass(Get<H>("Raises", [](H& h) { return &h.Raises(); }), "TPaycheckRaises"));
  history.DefineProperty(Indexed<H, double, double>(
      "AvgAnnualSalary", [](H& h, double aStart, double aEnd) { return h.AvgAnnualSalary(aStart, aEnd); }));
}

void DeclareRetirePersonBase(ScriptDeclarations& d) {
  ScriptClassDef& person = d.DeclareClass<P>("TRetirePersonBase", kRoot);
  DeclareClassOperations(person);
  DeclareServiceMethods(person);
  DeclareIncomeMethods(person);
  DeclareLinks(person);
  DeclareServiceAndPay(person);
  DeclareDatesAndAges(person);
  DeclareLifeExpectancy(person);
}

}  // namespace kivu::retire_base_rows
