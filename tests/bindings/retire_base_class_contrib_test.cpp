// The contribution classes of "RetireBaseClass" through real scripts: the
// change events saved as text and read back, the yearly increase, the
// maximum-contribution split and the elective contribution, the date lists,
// the two user-interface texts, and the input a script must not get through.
#include <memory>
#include <string>
#include <vector>

#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "pension/retire_person/retire_person.h"
#include "model/accounts/retire_act_mgr.h"
#include "bindings/plan_script_fixture.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

struct TCase {
  const char* Body;
  ScriptValue Expected;
};

// A configuration of changes by age with two events, an empty one of the
// same person, and a yearly increase of 2 percentage points or 100.00.
struct TContribObjects {
  TRetireActMgr Mgr;
  TRetirePerson Owner{&Mgr, csClient, nullptr};
  TCustomContribConfig Config{&Owner};
  TCustomContribConfig Empty{&Owner};
  TCashContribDepositInc Inc;
  TContribObjects() {
    Owner.SetDOB(EncodeDate(1970, 4, 2));
    Config.SetChangeEventType(ccetAge);
    Empty.SetChangeEventType(ccetAge);
    Config.Events().AddEvent(ccetAge, radmPercentOfPay, 50, 6, Currency());
    Config.Events().AddEvent(ccetAge, radmDollar, 55.5, 0, Currency(250.25));
    Inc.SetMethod(sadimIncContribValue);
    Inc.SetIncPercent(2);
    Inc.SetIncDollar(Currency(100));
  }
  std::vector<test::TNamedObject> Objects() {
    return {{"Cfg", &Config}, {"Empty", &Empty}, {"Inc", &Inc}, {"Owner", &Owner}, {"Mgr", &Mgr}};
  }
};

// aText as a Pascal string expression, its line breaks as #13#10.
std::string PascalText(const std::string& aText) {
  std::string out = "'";
  for (std::size_t i = 0; i < aText.size(); ++i) {
    if (aText[i] == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') {
      out += "'#13#10'";
      ++i;
    } else if (aText[i] == '\'') {
      out += "''";
    } else {
      out += aText[i];
    }
  }
  return out + "'";
}

class RetireBaseClassContrib : public test::PlanScriptTest {
protected:
  void RunCases(const std::vector<TCase>& aCases) {
    for (const TCase& c : aCases) {
      TContribObjects o;
      const ScriptValue v = Run(c.Body, o.Objects());
      if (c.Expected.IsString()) EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Body;
      else if (c.Expected.Kind() == ScriptValueKind::svkBoolean) EXPECT_EQ(v.AsBoolean(), c.Expected.AsBoolean()) << c.Body;
      else EXPECT_NEAR(v.AsDouble(), c.Expected.AsDouble(), 1e-9) << c.Body;
      Scripter.reset();
    }
  }
};

TEST_F(RetireBaseClassContrib, SavedEventsComeBackAsAnEqualList) {
  TContribObjects o;
  const ScriptValue text = Run("var s: string;\r\nbegin\r\n  s := 'whatever it held';\r\n"
                               "  Cfg.Events.SaveToString(0, s);\r\n  Result := s;",
                               o.Objects());
  const std::string saved = text.AsString();
  EXPECT_EQ(saved, o.Config.Events().SaveToString(ccetAge));
  for (const char* part : {"[Main]", "Count=2", "[Item_0]", "[Item_1]", "Age=50", "Age=55.5", "ContribMethod=1",
                           "Percent=6", "Dollar=250.25"})
    EXPECT_NE(saved.find(part), std::string::npos) << part << "\n" << saved;
  EXPECT_EQ(saved.find("whatever"), std::string::npos);
  // Loaded into a list of the empty configuration, the events are equal.
  Scripter.reset();
  TContribObjects p;
  EXPECT_FALSE(Run("Empty.Events.LoadFromString(0, 0, " + PascalText(saved) + ");\r\n"
                   "  Result := Empty.Events.ListsDiffer(Cfg.Events);",
                   p.Objects())
                   .AsBoolean());
  EXPECT_EQ(p.Empty.Events().Count(), 2);
  EXPECT_FALSE(p.Empty.Events().ListsDiffer(p.Config.Events()));
  // A list the script makes on the configuration reads it back too.
  Scripter.reset();
  TContribObjects q;
  EXPECT_FALSE(Run("var e: TContribChangeEvents;\r\nbegin\r\n  e := TContribChangeEvents.Create(Cfg);\r\n"
                   "  e.LoadFromString(0, 0, " + PascalText(saved) + ");\r\n  Result := e.ListsDiffer(Cfg.Events);\r\n  e.Free;",
                   q.Objects())
                   .AsBoolean());
}

TEST_F(RetireBaseClassContrib, MalformedTextLeavesAnEmptyUsableList) {
  for (const char* text : {"garbage", "[Main]\r\nCount=3\r\n[Item_0]\r\nAge=x\r\nPercent=y",
                           "[Main]\r\nCount=99999999\r\n[Item_7]\r\nAge=50"}) {
    TContribObjects o;
    const ScriptValue v = Run("Cfg.Events.LoadFromString(0, 0, " + PascalText(text) +
                                  ");\r\n  Cfg.Events.Add.Age := 61;\r\n  Result := Cfg.Events.Sorted;",
                              o.Objects());
    EXPECT_TRUE(v.AsBoolean()) << text;
    ASSERT_EQ(o.Config.Events().Count(), 1) << text;
    EXPECT_EQ(o.Config.Events().Items(0)->Age(), 61) << text;
    Scripter.reset();
  }
}

TEST_F(RetireBaseClassContrib, RulesAndTexts) {
  RunCases({
      {"Result := Inc.IncValue[0];", 2.0},
      {"Result := Inc.IncValue[1];", 100.0},
      {"Result := Inc.IncValue[2] + Inc.IncValue[7] + Inc.IncValue[-1];", 0.0},
      {"Inc.IncDate := EncodeDate(2026, 7, 15);\r\n  Result := IntToStr(Inc.IncMonth) + '/' + IntToStr(Inc.IncDay);",
       "7/15"},
      {"Inc.Clear;\r\n  Result := Inc.Method + Inc.IncPercent;", 0.0},
      {"Result := TDistStartMethodPrompt.Prompt(sdsmAtRetirement, True);", "Start Date"},
      {"Result := TDistStartMethodPrompt.Prompt(sdsmAtRetirement, False);", ""},
      {"Result := TDistStartMethodPrompt.Prompt(sdsm59Half, True);", "Start Date"},
      {"Result := TDistStartMethodPrompt.Prompt(sdsmOwnersAge, False);", "Owner's Age"},
      {"Result := TDistStartMethodPrompt.Prompt(sdsmYearsAfterRetirement, False);", "Years After Retirement"},
      {"Result := TRetireAddSavingsMsg.AddSavingsMsg(True, True, 1, 26, asfPrePaycheck);",
       "Additional Savings is per Spouse's Paycheck and Occurs Until the First Retirement."},
      {"Result := TRetireAddSavingsMsg.AddSavingsMsg(False, False, 0, 12, asfPrePaycheck);",
       "Additional Savings is Monthly and Occurs Until Retirement."},
      {"var m: TMaxContribMgr;\r\nbegin\r\n  m := TMaxContribMgr.Create;\r\n  m.ContribPerYear := 26;\r\n"
       "  Result := m.GetContrib(24500, 1.0);\r\n  m.Free;",
       942.30},
      {"var m: TMaxContribMgr;\r\nbegin\r\n  m := TMaxContribMgr.Create;\r\n  m.ContribPerYear := 0;\r\n"
       "  Result := m.ContribPerYearInverse;\r\n  m.Free;",
       1.0},
      {"var m: TMaxContribMgr;\r\nbegin\r\n  m := TMaxContribMgr.Create;\r\n  Result := m.ContribPerYear;\r\n  m.Free;",
       12.0},
      // 6 % of a 5,000 paycheck.
      {"Result := TCalcContributionValue.CalcElectiveContribValue4(46000, 46000, 24500, 5000, 0, 0, 6, 0, nil, 100, "
       "nil);",
       300.0},
      {"Result := Cfg.ChangeEventType;", 0.0},
      {"Cfg.ChangeMethodID := 2;\r\n  Result := Cfg.ChangeEventType;", 2.0},
      {"Result := Cfg.Person = Owner;", true},
      {"Result := Cfg.Events.CustomContribConfig = Cfg;", true},
      {"Result := Cfg.Events.UsesContribMethod(1) and not Cfg.Events.UsesContribMethod(2);", true},
      {"Result := Cfg.Events.GetEventForDate(0) = nil;", true},
      {"Cfg.Events.Loading := True;\r\n  Result := Cfg.Events.Loading;", true},
      {"var e: TContribChangeEvent;\r\nbegin\r\n  e := Cfg.Events.Add;\r\n  Cfg.Events.IncDate := EncodeDate(2026, 3, 1);"
       "\r\n  Result := e.IncInfo.IncMonth;",
       3.0},
      // A refused count leaves the list as it was.
      {"var d: TDatesAndAgesItems;\r\nbegin\r\n  d := TDatesAndAgesItems.Create;\r\n  d.Count := 4;\r\n"
       "  try\r\n    d.Count := -1;\r\n  except\r\n  end;\r\n  Result := d.Count;\r\n  d.Free;",
       4.0},
      {"Result := Cfg.Events.Add.IncInfo.IncValue[0];", 0.0},
      {"var e: TContribChangeEvent;\r\nbegin\r\n  e := Cfg.Events.Add;\r\n  e.Tag := 2.5;\r\n  e.DollarContrib := 12.34;"
       "\r\n  Result := e.Tag + e.DollarContrib;",
       14.84},
      {"var d: TDatesAndAgesItems;\r\nbegin\r\n  d := TDatesAndAgesItems.Create;\r\n  d.StartDate := 46000.75;\r\n"
       "  d.StartAge := 60;\r\n  d.Count := 3;\r\n  Result := FloatToStr(d.StartDate) + ' ' + IntToStr(d.Count);\r\n"
       "  d.Free;",
       "46000 3"},
      {"var r: TDateDaysRaiseItem;\r\nbegin\r\n  r := TDateDaysRaiseItem.Create(EncodeDate(2028, 2, 29), 29, True);\r\n"
       "  r.Date := EncodeDate(2027, 5, 1);\r\n"
       "  Result := IntToStr(r.Month) + ' ' + BoolToStr(r.LeapYear, True) + ' ' + IntToStr(r.Days);\r\n  r.Free;",
       "2 True 29"},
  });
}

TEST_F(RetireBaseClassContrib, TheDateListsStartDateCrossesAsADate) {
  TContribObjects o;
  const ScriptValue v = Run(
      "var d: TDatesAndAgesItems;\r\nbegin\r\n  d := TDatesAndAgesItems.Create;\r\n  d.StartDate := 46000;\r\n"
      "  Result := d.StartDate;\r\n  d.Free;",
      o.Objects());
  EXPECT_EQ(v.Kind(), ScriptValueKind::svkDate);
  EXPECT_EQ(v.AsDouble(), 46000);
}

TEST_F(RetireBaseClassContrib, BadInputIsRefusedAndChangesNothing) {
  const struct {
    const char* Body;
    const char* Text;
  } cases[] = {
      {"var d: TDatesAndAgesItems;\r\nbegin\r\n  d := TDatesAndAgesItems.Create;\r\n  d.Count := -1;", "0 to 2400"},
      {"var d: TDatesAndAgesItems;\r\nbegin\r\n  d := TDatesAndAgesItems.Create;\r\n  d.Count := 2401;", "not 2401"},
      {"Cfg.Person := TRetirePersonBase.Create(Mgr, 1, nil);", "cannot be stored here"},
      {"Cfg.Events.SaveToString(4, Result);", "TContribChangesEventTypes"},
      {"Result := TDistStartMethodPrompt.Prompt(5, True);", "TSavingsDistStartMethods"},
      {"Cfg.Destroy;", "cannot free"},
  };
  for (const auto& c : cases) {
    TContribObjects o;
    const std::string error = RunError(c.Body, o.Objects());
    EXPECT_NE(error.find(c.Text), std::string::npos) << c.Body << ": " << error;
    // The configuration keeps its person and its events.
    EXPECT_EQ(o.Config.Person(), &o.Owner) << c.Body;
    EXPECT_EQ(o.Config.Events().Count(), 2) << c.Body;
    Scripter.reset();
  }
}

TEST_F(RetireBaseClassContrib, AScriptsChangeListOutlivingItsConfigurationFails) {
  auto o = std::make_unique<TContribObjects>();
  Scripter = std::make_unique<TatPascalScripter>();
  AddScriptLibraries(*Scripter, skPlanCalculation);
  Scripter->SetSourceCode("var e: TContribChangeEvents;\r\nprocedure Make;\r\nbegin\r\n  e := TContribChangeEvents.Create(Cfg);\r\nend;\r\n"
                          "procedure Use;\r\nbegin\r\n  e.Add;\r\nend;");
  Scripter->AddObject("Cfg", &o->Config);
  Scripter->ExecuteSubroutine("Make");
  Scripter->ExecuteSubroutine("Use");
  o.reset();
  try {
    Scripter->ExecuteSubroutine("Use");
    ADD_FAILURE() << "no error";
  } catch (const EScriptRuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("has been freed"), std::string::npos) << e.what();
  }
}

// Members bind when the call runs: the elective calculation is known only
// under its digit name.
TEST_F(RetireBaseClassContrib, TheElectiveCalculationHasOnlyItsDigitName) {
  const std::string error = RunError(
      "Result := TCalcContributionValue.CalcElectiveContribValue(46000, 46000, 24500, 5000, 0, 0, 6, 0, nil, 100, "
      "nil);");
  EXPECT_NE(error.find("'CalcElectiveContribValue'"), std::string::npos) << error;
}

}  // namespace
}  // namespace kivu
