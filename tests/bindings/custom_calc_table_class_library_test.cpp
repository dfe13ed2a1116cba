// Lookup tables and named variables as plan scripts reach them; the host
// hands the scripts its tables and variables as named objects.
#include <gtest/gtest.h>

#include <string>

#include "plans/custom/variant_values.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "bindings/plan_script_fixture.h"

namespace kivu {
namespace {

void SetAxis(TLookupTableAxis& aAxis, std::initializer_list<int> aPoints) {
  aAxis.Values().Clear();
  for (int p : aPoints) aAxis.Values().Add(p);
}

class LookupTableScripts : public test::PlanScriptTest {
protected:
  LookupTableScripts() { Build(); }
  // A fresh list: the factor table and an empty table with axes of 3 and 4 points.
  void Build() {
    FTables.Clear();
    // Ages 60, 65, 70 by service 10, 20 (the cell at (x, y) is 100 * x + y).
    FFactors = FTables.Add("Factors");
    SetAxis(FFactors->XAxis(), {60, 65, 70});
    SetAxis(FFactors->YAxis(), {10, 20});
    FFactors->SetInterpolate(true);
    FFactors->InitTable();
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 2; ++y) FFactors->SetValueByIndex(x, y, 100.0 * x + y);
    FEmpty = FTables.Add("Empty");
    SetAxis(FEmpty->XAxis(), {1, 2, 3});
    SetAxis(FEmpty->YAxis(), {1, 2, 3, 4});
  }
  std::vector<test::TNamedObject> Objects() { return {{"Tables", &FTables}, {"T", FFactors}, {"E", FEmpty}}; }

  TCustomCalcLookupTables FTables;
  TCustomCalcLookupTable* FFactors;
  TCustomCalcLookupTable* FEmpty;
};

TEST_F(LookupTableScripts, TablesAnswerAsTheirCellsAndAxesSay) {
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      // a new grid: every cell 0 and empty
      {"var x, y: Integer; s: Double; v: Boolean;\r\nbegin\r\n E.InitTable; s := 0; v := False;\r\n"
       " for x := 0 to 2 do for y := 0 to 3 do begin s := s + E.ValueByIndex[x, y];"
       " v := v or E.ValidByIndex[x, y]; end;\r\n Result := FloatToStr(s) + BoolToStr(v, True);",
       "0False"},
      {"Result := T.TableByValue[65, 20];", 101.0},
      {"Result := T.TableByValue[60, 10];", 0.0},
      {"Result := T.TableByValue[70, 10];", 200.0},
      {"Result := T.TableByValue[62.5, 10];", 50.0},   // halfway along X: the mean
      {"Result := T.TableByValue[65, 15];", 100.5},    // halfway along Y: the mean
      {"Result := T.TableByValue[75, 10];", -1.0},     // beyond the axis, no extrapolation
      {"Result := T.TableByValue[65, 5];", -1.0},
      {"Result := T.RowValueByValueRange[vscEqual, 0, 1, 777];", -9999.0},
      {"Result := T.RowValueByValueRange[vscEqual, 1, 9, 100];", -9999.0},   // return column beyond
      {"Result := T.RowValueByValueRange[vscEqual, 1, -1, 100];", -9999.0},
      {"Result := T.RowValueByValueRange[vscEqual, 1, 2, 100];", 200.0},
      {"Result := T.RowIndexByValueRange[5, 0, 1];", -3},
      {"Result := T.RowIndexByValueRange[vscEqual, 9, 1];", -2},
      {"Result := T.RowIndexByValueRange[vscEqual, -1, 1];", -2},
      {"Result := T.RowIndexByValueRange[vscEqualGreater, 1, 100.7];", 0},
      {"Result := Length(T.Row[9]);", 0},
      {"Result := Length(T.Row[-1]);", 0},
      {"Result := Length(T.Row[1]);", 3},
      {"Result := T.Row[1][2];", 201.0},
      {"Result := T.RowByValue[20][1];", 101.0},
      {"Result := Length(T.RowByValue[15]);", 0},
      {"Result := T.XAxis.MinValue + T.XAxis.MaxValue;", 130.0},
      {"Result := Tables.IndexByName('factors');", 0},
      {"Result := Assigned(Tables.ByShortName('F'));", false},
      {"Tables.Add('FACTORS'); Result := Tables.ByName('Factors') = T;", true},
      {"T.ValidByIndex[0, 1] := False; Result := T.ValueByIndex[0, 1];", 0.0},
      {"T.ValueByIndex[2, 1] := 7; Result := T.ValueByIndex[2, 1];", 7.0},
  };
  for (const auto& c : cases) {
    Build();
    EXPECT_EQ(Run(c.Body, Objects()).AsString(), c.Expected.AsString()) << c.Body;
  }
}

TEST_F(LookupTableScripts, ASecondTableOfTheSameNameIsAddedBeside) {
  EXPECT_EQ(Run("Tables.Add('Factors'); Result := Tables.ByName('Factors') = T;", Objects()).AsBoolean(), true);
  EXPECT_EQ(FTables.Count(), 3);
  EXPECT_EQ(FTables.Items(2)->Name(), "Factors");
}

TEST_F(LookupTableScripts, CellsOutsideTheGridAreRefusedAndNothingChanges) {
  const char* bodies[] = {
      "T.ValueByIndex[3, 0] := 1;", "T.ValueByIndex[0, 2] := 1;", "T.ValueByIndex[-1, 0] := 1;",
      "T.ValidByIndex[0, 5] := True;", "Result := T.ValueByIndex[3, 0];", "Result := T.ValidByIndex[0, -1];",
      // an axis grown after the grid was sized does not grow the grid
      "T.YAxis.Assign(E.YAxis); T.ValueByIndex[0, 3] := 1;",
  };
  for (const char* body : bodies) {
    Build();
    const std::string error = RunError(body, Objects());
    EXPECT_NE(error.find("lies outside its 3 columns and 2 rows"), std::string::npos) << body << ": " << error;
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 2; ++y) EXPECT_EQ(FFactors->ValueByIndex(x, y), 100.0 * x + y) << body;
  }
  EXPECT_NE(RunError("T.ValueByIndex[3, 0] := 1;", Objects()).find("(3, 0)"), std::string::npos);
}

TEST_F(LookupTableScripts, AnAxisWithoutPointsHasNoMinimum) {
  FEmpty->XAxis().Values().Clear();
  EXPECT_NE(RunError("Result := E.XAxis.MinValue;", Objects()).find("has no points"), std::string::npos);
  EXPECT_NE(RunError("Result := E.XAxis.MaxValue;", Objects()).find("has no points"), std::string::npos);
  // A grid that no longer matches its axes has no value to look up.
  EXPECT_EQ(Run("T.XAxis.Assign(E.XAxis); Result := T.TableByValue[60, 10];", Objects()).AsDouble(), -1.0);
}

class VariableScripts : public test::PlanScriptTest {
protected:
  TVariantValues FValues;
  TCustomCalcLookupTable FTable;
  std::vector<test::TNamedObject> Objects() { return {{"V", &FValues}, {"T", &FTable}}; }
};

TEST_F(VariableScripts, NamedValuesKeepTheirKindAndIgnoreCase) {
  EXPECT_EQ(Run("Result := VarIsNull(V.Variable['x']);", Objects()).AsBoolean(), true);
  EXPECT_EQ(Run("V.Variable['x'] := 3; Result := V.Exists['X'];", Objects()).AsBoolean(), true);
  EXPECT_EQ(Run("V.Variable['X'] := 'four'; Result := V.Variable['x'];", Objects()).AsString(), "four");
  EXPECT_EQ(FValues.Count(), 1);
  EXPECT_EQ(Run("Result := V.Add('x', 5) = V.AddVariable('X', 6);", Objects()).AsBoolean(), true);
  EXPECT_EQ(FValues.GetVariable("x").AsInteger(), 6);

  // A currency and an object reference come back as they went in.
  Run("var c: Currency; w: TVariantValue;\r\nbegin\r\n c := 1.2345; w := V.Add('c', c);"
      " w.Value := c; V.Add('o', T); V.Add('d', EncodeDate(2026, 12, 17)); V.Add('b', True);",
      Objects());
  const ScriptValue c = FValues.GetVariable("c");
  EXPECT_EQ(c.Kind(), ScriptValueKind::svkCurrency);
  EXPECT_EQ(c.AsCurrency(), Currency::FromRaw(12345));
  EXPECT_EQ(FValues.GetVariable("o").AsObject(), &FTable);
  EXPECT_EQ(FValues.GetVariable("d").Kind(), ScriptValueKind::svkDate);
  EXPECT_EQ(FValues.GetVariable("b").Kind(), ScriptValueKind::svkBoolean);
  EXPECT_EQ(Run("Result := V.ByName('O').Value = T;", Objects()).AsBoolean(), true);
  EXPECT_EQ(Run("Result := TVariantValue.Create('n', 1.5).Value;", Objects()).AsDouble(), 1.5);

  // Assign merges: the other list's values by name, this list's own stay.
  TVariantValues other;
  other.Add("x", ScriptValue(9));
  other.Add("y", ScriptValue("new"));
  Run("V.Assign(Other);", {{"V", &FValues}, {"Other", &other}});
  EXPECT_EQ(FValues.GetVariable("x").AsInteger(), 9);
  EXPECT_EQ(FValues.GetVariable("y").AsString(), "new");
  EXPECT_TRUE(FValues.GetExists("c"));
}

}  // namespace
}  // namespace kivu
