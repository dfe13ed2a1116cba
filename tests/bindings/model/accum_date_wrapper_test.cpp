#include "model/model_constants.h"
#include "script/engine/script_errors.h"
#include "bindings/model/accum_date_wrapper.h"
#include "bindings/model/pension_types_test_fixture.h"

namespace kivu {
namespace {

TAccumDate SampleDate() {
  TAccumDate r;
  r.Number = 7;
  r.SetDates(EncodeDate(2026, 8, 14), EncodeDate(2026, 8, 28));
  r.PaycheckNo = 16;
  r.Salary = Currency(1234.5678);
  r.MTDSalary = Currency(2469.1356);
  r.YTDSalary = Currency(19752.0);
  r.IsLeapYear = false;
  r.Days = 14;
  r.Quarter = (r.Month + 2) / 3;
  r.FirstInYear = false;
  r.LastInYear = false;
  r.YOS = 12.5;
  r.PrevAge = 49.96;
  r.PrevDate = EncodeDate(2026, 7, 31);
  r.IsLastDate = false;
  r.SSWB = Currency(184500);
  r.Age = 50;
  return r;
}

class AccumDateHost : public PensionTypesScript {
protected:
  // One run of the cash-account hook: the wrapper lives for the run only.
  ScriptValue RunHook(const TAccumDate& aRecord, const std::string& aRoutine) {
    TScopedAccumDateObject accumDate(S, aRecord);
    return S.ExecuteFunction(aRoutine);
  }
};

TEST_F(AccumDateHost, ScriptReadsEveryPropertyOfTheRecord) {
  const TAccumDate r = SampleDate();
  ASSERT_TRUE(r.HasDeposit);  // true by default
  S.DeclareObjectName(STR_SCRIPT_ACCUM_DATE);
  S.SetSourceCode(
      "function F: variant; begin Result := [AccumDate.Number, AccumDate.Date, AccumDate.Month, "
      "AccumDate.DayOfMonth, AccumDate.PaycheckNo, AccumDate.Salary, AccumDate.MTDSalary, AccumDate.YTDSalary, "
      "AccumDate.Year, AccumDate.IsLeapYear, AccumDate.Days, AccumDate.Quarter, AccumDate.LastInYear, "
      "AccumDate.FirstInYear, AccumDate.HasDeposit, AccumDate.YOS, AccumDate.PrevAge, AccumDate.PrevDate, "
      "AccumDate.NextDate, AccumDate.NextYear, AccumDate.NextQuarter, AccumDate.NextMonth, AccumDate.IsLastDate, "
      "AccumDate.SSWB, AccumDate.Age]; end;");
  const ScriptValue v = RunHook(r, "F");
  ASSERT_EQ(v.Kind(), ScriptValueKind::svkArray);
  const ScriptArray& a = v.RawArray();
  ASSERT_EQ(a.size(), 25u);
  EXPECT_EQ(a[0].AsInt64(), 7);
  EXPECT_EQ(a[1].AsDouble(), EncodeDate(2026, 8, 14));
  EXPECT_EQ(a[2].AsInt64(), 8);
  EXPECT_EQ(a[3].AsInt64(), 14);
  EXPECT_EQ(a[4].AsInt64(), 16);
  EXPECT_EQ(a[5].Kind(), ScriptValueKind::svkCurrency);
  EXPECT_EQ(a[5].AsCurrency(), Currency(1234.5678));
  EXPECT_EQ(a[6].AsCurrency(), Currency(2469.1356));
  EXPECT_EQ(a[7].AsCurrency(), Currency(19752.0));
  EXPECT_EQ(a[8].AsInt64(), 2026);
  EXPECT_FALSE(a[9].AsBoolean());
  EXPECT_EQ(a[10].AsInt64(), 14);
  EXPECT_EQ(a[11].AsInt64(), 3);
  EXPECT_FALSE(a[12].AsBoolean());
  EXPECT_FALSE(a[13].AsBoolean());
  EXPECT_TRUE(a[14].AsBoolean());
  EXPECT_DOUBLE_EQ(a[15].AsDouble(), 12.5);
  EXPECT_DOUBLE_EQ(a[16].AsDouble(), 49.96);
  EXPECT_EQ(a[17].AsDouble(), EncodeDate(2026, 7, 31));
  EXPECT_EQ(a[18].AsDouble(), EncodeDate(2026, 8, 28));
  EXPECT_EQ(a[19].AsInt64(), r.NextYear);
  EXPECT_EQ(a[20].AsInt64(), r.NextQuarter);
  EXPECT_EQ(a[21].AsInt64(), r.NextMonth);
  EXPECT_FALSE(a[22].AsBoolean());
  EXPECT_EQ(a[23].AsCurrency(), Currency(184500));
  EXPECT_DOUBLE_EQ(a[24].AsDouble(), 50);
}

TEST_F(AccumDateHost, WritesChangeOnlyTheWrapperAndTheWrapperDiesWithTheRun) {
  TAccumDate r = SampleDate();
  S.DeclareObjectName(STR_SCRIPT_ACCUM_DATE);
  S.SetSourceCode(
      "var gv_Kept: variant;\n"
      "function Adjust: variant; begin AccumDate.Salary := 99; gv_Kept := AccumDate; Result := AccumDate.Salary; "
      "end;\n"
      "function Fails: variant; begin gv_Kept := AccumDate; raise Exception.Create('hook failed'); end;\n"
      "function UseKept: variant; begin Result := gv_Kept.Salary; end;");
  EXPECT_EQ(RunHook(r, "Adjust").AsCurrency(), Currency(99));
  EXPECT_EQ(r.Salary, Currency(1234.5678));
  EXPECT_THROW(S.ExecuteFunction("UseKept"), EScriptRuntimeError);

  EXPECT_THROW(RunHook(r, "Fails"), EScriptRuntimeError);
  EXPECT_TRUE(S.GetGlobal("gv_Kept").RawObject().Handle.IsFreed());
  EXPECT_THROW(S.ExecuteFunction("UseKept"), EScriptRuntimeError);
}

TEST(AccumDateWrapper, CopiesTheRecordBothWays) {
  const TAccumDate r = SampleDate();
  auto w = CreateAccumDateWrapper(r);
  EXPECT_EQ(w->ClassName(), "TAccumDateWrapper");
  ASSERT_EQ(w->Values().size(), 25u);
  const TAccumDate back = AccumDateWrapperToRec(*w);
  EXPECT_EQ(AccumDateToText(back), AccumDateToText(r));
}

}  // namespace
}  // namespace kivu
