#include "bindings/model/accum_date_wrapper.h"

#include "model/model_constants.h"
#include "script/engine/scripter.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

// The record's fields are plain values, so building and reading a wrapper
// outside a script call needs none of a scripter's services.
class TPlainValueServices : public ScriptRuntimeServices {
public:
  std::shared_ptr<const ScriptClassDef> ClassOf(const TKIVUObject&) override { return nullptr; }
  std::shared_ptr<const ScriptClassDef> ClassByName(std::string_view) override { return nullptr; }
  ScriptValue OwnObject(std::unique_ptr<TKIVUObject>) override { Refuse(); }
  std::unique_ptr<TKIVUObject> AdoptObject(TKIVUObject*) override { return nullptr; }
  ScriptValue CallScriptRoutine(std::string_view, std::vector<ScriptValue>&) override { Refuse(); }
  bool ScriptRoutineExists(std::string_view) override { return false; }
  std::weak_ptr<const void> LifeToken() const override { return {}; }

private:
  [[noreturn]] static void Refuse() { throw EKIVUException("No script runs here"); }
};

ScriptCallContext PlainContext() {
  static TPlainValueServices services;
  return ScriptCallContext(services, nullptr, nullptr, nullptr, 0, nullptr, 0);
}

std::shared_ptr<const TAccumDateRecordDef> BuildDef() {
  using R = TAccumDate;
  auto def = std::make_shared<TAccumDateRecordDef>("TAccumDateWrapper");
  def->Field("Number", &R::Number)
      .Field("Date", &R::Date)
      .Field("Month", &R::Month)
      .Field("DayOfMonth", &R::DayOfMonth)
      .Field("PaycheckNo", &R::PaycheckNo)
      .Field("Salary", &R::Salary)
      .Field("MTDSalary", &R::MTDSalary)
      .Field("YTDSalary", &R::YTDSalary)
      .Field("Year", &R::Year)
      .Field("IsLeapYear", &R::IsLeapYear)
      .Field("Days", &R::Days)
      .Field("Quarter", &R::Quarter)
      .Field("LastInYear", &R::LastInYear)
      .Field("FirstInYear", &R::FirstInYear)
      .Field("HasDeposit", &R::HasDeposit)
      .Field("YOS", &R::YOS)
      .Field("PrevAge", &R::PrevAge)
      .Field("PrevDate", &R::PrevDate)
      .Field("NextDate", &R::NextDate)
      .Field("NextYear", &R::NextYear)
      .Field("NextQuarter", &R::NextQuarter)
      .Field("NextMonth", &R::NextMonth)
      .Field("IsLastDate", &R::IsLastDate)
      .Field("SSWB", &R::SSWB)
      .Field("Age", &R::Age);
  return def;
}

}  // namespace

const std::shared_ptr<const TAccumDateRecordDef>& AccumDateRecordDef() {
  static const std::shared_ptr<const TAccumDateRecordDef> def = BuildDef();
  return def;
}

std::unique_ptr<TAccumDateWrapper> CreateAccumDateWrapper(const TAccumDate& aRecord) {
  ScriptCallContext ctx = PlainContext();
  return AccumDateRecordDef()->Wrap(aRecord, ctx, AccumDateRecordDef());
}

void RetargetAccumDateWrapper(TAccumDateWrapper& aWrapper, const TAccumDate& aRecord) {
  ScriptCallContext ctx = PlainContext();
  AccumDateRecordDef()->Rewrap(aWrapper, aRecord, ctx);
}

TAccumDate AccumDateWrapperToRec(const TAccumDateWrapper& aWrapper) {
  TAccumDate record;
  AccumDateRecordDef()->Unwrap(aWrapper, record, PlainContext());
  return record;
}

TScopedAccumDateObject::TScopedAccumDateObject(TatPascalScripter& aScripter, const TAccumDate& aRecord)
    : FScripter(aScripter), FWrapper(CreateAccumDateWrapper(aRecord)) {
  FScripter.AddObject(STR_SCRIPT_ACCUM_DATE, FWrapper.get());
}

TScopedAccumDateObject::~TScopedAccumDateObject() {
  FScripter.AddObject(STR_SCRIPT_ACCUM_DATE, nullptr);
  FWrapper.reset();
}

}  // namespace kivu
