#include "bindings/custom_calc_table_class_library.h"

#include <string>

#include "plans/custom/variant_values.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

using namespace script_rows;

// ---- lookup tables ----

void DeclareAxis(ScriptDeclarations& d) {
  using A = TLookupTableAxis;
  ScriptClassDef& axis = d.DeclareClass<A>("TLookupTableAxis", kRoot);
  axis.DefineMethod(ScriptConstructor<A>());
  axis.DefineMethod(Destroy<A>());
  axis.DefineMethod(AssignFrom<A>("aTableAxis: TLookupTableAxis"));
  axis.DefineProperty(
      GetSet<std::string, A>("Name", [](A& a) { return a.Name(); }, [](A& a, std::string v) { a.SetName(std::move(v)); }));
  axis.DefineProperty(Get<A>("Count", [](A& a) { return a.Count(); }));
  axis.DefineProperty(Get<A>("MinValue", [](A& a) { return static_cast<double>(a.MinValue()); }));
  axis.DefineProperty(Get<A>("MaxValue", [](A& a) { return static_cast<double>(a.MaxValue()); }));
  axis.DefineProperty(OfClass(Get<A>("Values", [](A& a) { return &a.Values(); }), "TIntegerList"));
  ScriptPropertyDef trend = Get<A>("AxisDataTrend", [](A& a) { return a.AxisDataTrend(); });
  trend.Setter = [](ScriptCallContext& ctx) {
    ctx.Self<A>().SetAxisDataTrend(ByteEnum<TCustomCalcAxisTrend>(ctx.Arg(0)));
  };
  axis.DefineProperty(std::move(trend));
}

// A cell a script names must lie in the grid: the table's cells are not
// checked by the table itself.
void CheckCell(const TCustomCalcLookupTable& aTable, std::int64_t aX, std::int64_t aY) {
  if (aTable.HasCell(aX, aY)) return;
  throw EListError("Lookup table \"" + aTable.Name() + "\": cell (" + std::to_string(aX) + ", " + std::to_string(aY) +
                   ") lies outside its " + std::to_string(aTable.GridXCount()) + " columns and " +
                   std::to_string(aTable.GridYCount()) + " rows");
}

// A search condition outside the enumeration is answered by the table (-3),
// so it crosses uncut.
TValueSearchCondition ConditionOf(std::int64_t aValue) {
  return aValue < 0 || aValue > vscLess ? static_cast<TValueSearchCondition>(-1)
                                        : static_cast<TValueSearchCondition>(aValue);
}
// A negative row or column is beyond the table, as any other outside it.
int GridIndexOf(std::int64_t aValue) {
  return aValue < 0 || aValue > 0x7fffffff ? -1 : static_cast<int>(aValue);
}

void DeclareTable(ScriptDeclarations& d) {
  using T = TCustomCalcLookupTable;
  ScriptClassDef& table = d.DeclareClass<T>("TCustomCalcLookupTable", kRoot);
  table.DefineMethod(ScriptConstructor<T>());
  table.DefineMethod(Destroy<T>());
  table.DefineMethod(AssignFrom<T>("aLookupTable: TCustomCalcLookupTable"));
  table.DefineMethod(Method("InitTable", "", [](T& t) { t.InitTable(); }));
  table.DefineProperty(
      GetSet<std::string, T>("Name", [](T& t) { return t.Name(); }, [](T& t, std::string v) { t.SetName(std::move(v)); }));
  table.DefineProperty(GetSet<bool, T>("HasShortName", [](T& t) { return t.HasShortName(); },
                                       [](T& t, bool v) { t.SetHasShortName(v); }));
  table.DefineProperty(GetSet<std::string, T>("ShortName", [](T& t) { return t.ShortName(); },
                                              [](T& t, std::string v) { t.SetShortName(std::move(v)); }));
  table.DefineProperty(GetSet<int, T>("Decimals", [](T& t) { return t.Decimals(); }, [](T& t, int v) { t.SetDecimals(v); }));
  table.DefineProperty(
      GetSet<bool, T>("Interpolate", [](T& t) { return t.Interpolate(); }, [](T& t, bool v) { t.SetInterpolate(v); }));
  table.DefineProperty(
      GetSet<bool, T>("Extrapolate", [](T& t) { return t.Extrapolate(); }, [](T& t, bool v) { t.SetExtrapolate(v); }));
  table.DefineProperty(OfClass(Get<T>("XAxis", [](T& t) { return &t.XAxis(); }), "TLookupTableAxis"));
  table.DefineProperty(OfClass(Get<T>("YAxis", [](T& t) { return &t.YAxis(); }), "TLookupTableAxis"));
  table.DefineProperty(IndexedSet<T, double, std::int64_t, std::int64_t>(
      "ValueByIndex",
      [](T& t, std::int64_t x, std::int64_t y) {
        CheckCell(t, x, y);
        return t.ValueByIndex(static_cast<int>(x), static_cast<int>(y));
      },
      [](T& t, std::int64_t x, std::int64_t y, double v) {
        CheckCell(t, x, y);
        t.SetValueByIndex(static_cast<int>(x), static_cast<int>(y), v);
      }));
  table.DefineProperty(IndexedSet<T, bool, std::int64_t, std::int64_t>(
      "ValidByIndex",
      [](T& t, std::int64_t x, std::int64_t y) {
        CheckCell(t, x, y);
        return t.ValidByIndex(static_cast<int>(x), static_cast<int>(y));
      },
      [](T& t, std::int64_t x, std::int64_t y, bool v) {
        CheckCell(t, x, y);
        t.SetValidByIndex(static_cast<int>(x), static_cast<int>(y), v);
      }));
  table.DefineProperty(Indexed<T, double, double>("TableByValue", [](T& t, double x, double y) {
    return t.GetTableByValue(x, y);
  }));
  table.DefineProperty(Indexed<T, std::int64_t>("Row", [](T& t, std::int64_t y) { return t.GetRow(GridIndexOf(y)); }));
  table.DefineProperty(Indexed<T, std::int64_t, std::int64_t, double>(
      "RowIndexByValueRange", [](T& t, std::int64_t aCondition, std::int64_t aColumn, double aValue) {
        return t.GetRowIndexByValueRange(ConditionOf(aCondition), GridIndexOf(aColumn), aValue);
      }));
  table.DefineProperty(Indexed<T, std::int64_t, std::int64_t, std::int64_t, double>(
      "RowValueByValueRange",
      [](T& t, std::int64_t aCondition, std::int64_t aLookup, std::int64_t aReturn, double aValue) {
        return t.GetRowValueByValueRange(ConditionOf(aCondition), GridIndexOf(aLookup), GridIndexOf(aReturn), aValue);
      }));
  table.DefineProperty(Indexed<T, int>("RowByValue", [](T& t, int aYValue) { return t.GetRowByValue(aYValue); }));
  table.DefineProperty(
      GetSet<std::string, T>("Notes", [](T& t) { return t.Notes(); }, [](T& t, std::string v) { t.SetNotes(std::move(v)); }));
}

void DeclareLookupTables(ScriptDeclarations& d) {
  using L = TCustomCalcLookupTables;
  ScriptClassDef& tables = d.DeclareClass<L>("TCustomCalcLookupTables", "");
  tables.DefineMethod(Method("SortByName", "", [](L& l) { l.SortByName(); }));
  tables.DefineMethod(AssignFrom<L>("aLookupTables: TCustomCalcLookupTables"));
  tables.DefineMethod(
      Method("TableExists", "aName: string", [](L& l, const std::string& aName) { return l.TableExists(aName); }));
  tables.DefineMethod(
      Method("IndexByName", "aName: string", [](L& l, const std::string& aName) { return l.IndexByName(aName); }));
  tables.DefineMethod(Method("IndexByShortName", "aShortName: string",
                             [](L& l, const std::string& aName) { return l.IndexByShortName(aName); }));
  tables.DefineMethod(OfClass(
      Method("ByName", "aName: string", [](L& l, const std::string& aName) { return l.ByName(aName); }),
      "TCustomCalcLookupTable"));
  tables.DefineMethod(OfClass(Method("ByShortName", "aShortName: string",
                                     [](L& l, const std::string& aName) { return l.ByShortName(aName); }),
                              "TCustomCalcLookupTable"));
  tables.DefineMethod(
      OfClass(Method("Add", "aName: string", [](L& l, const std::string& aName) { return l.Add(aName); }),
              "TCustomCalcLookupTable"));
}

const std::vector<TScriptClassRow>& TableRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TLookupTableAxis", kRoot}, DeclareAxis},
      {{"TCustomCalcLookupTable", kRoot}, DeclareTable},
      {{"TCustomCalcLookupTables", ""}, DeclareLookupTables},
  };
  return rows;
}

void DeclareTableConstants(ScriptDeclarations& d) {
  const char* trends[] = {"ccatNoTrend", "ccatGreaterThan", "ccatGreaterOrEqual", "ccatLessThan",
                          "ccatLessThanOrEqual"};
  for (int i = 0; i < 5; ++i) d.DeclareConstant(trends[i], ScriptValue(i));
  const char* conditions[] = {"vscEqual", "vscEqualGreater", "vscEqualLess", "vscGreater", "vscLess"};
  for (int i = 0; i < 5; ++i) d.DeclareConstant(conditions[i], ScriptValue(i));
  d.DeclareConstant("hRight", ScriptValue(0));
  d.DeclareConstant("hLeft", ScriptValue(1));
}

// ---- named values ----

void DeclareVariantValue(ScriptDeclarations& d) {
  using V = TVariantValue;
  ScriptClassDef& value = d.DeclareClass<V>("TVariantValue", kRoot);
  value.DefineMethod(ScriptConstructor<V, std::string, ScriptValue>("aName: String; aValue: Variant"));
  value.DefineProperty(Get<V>("Name", [](V& v) { return v.Name(); }));
  // The script value crosses as it is, keeping its kind.
  value.DefineProperty(GetSet<ScriptValue, V>("Value", [](V& v) { return v.Value(); },
                                              [](V& v, ScriptValue aValue) { v.SetValue(std::move(aValue)); }));
}

void DeclareVariantValues(ScriptDeclarations& d) {
  using L = TVariantValues;
  ScriptClassDef& values = d.DeclareClass<L>("TVariantValues", "");
  values.DefineMethod(AssignFrom<L>("aItem: TVariantValues"));
  for (const char* name : {"AddVariable", "Add"})
    values.DefineMethod(OfClass(Method(name, "aName: String; aValue: variant",
                                       [](L& l, const std::string& aName, const ScriptValue& aValue) {
                                         return l.Add(aName, aValue);
                                       }),
                                "TVariantValue"));
  values.DefineProperty(IndexedSet<L, ScriptValue, std::string>(
      "Variable", [](L& l, const std::string& aName) { return l.GetVariable(aName); },
      [](L& l, const std::string& aName, const ScriptValue& aValue) { l.SetVariable(aName, aValue); }));
  values.DefineProperty(
      OfClass(Indexed<L, std::string>("ByName", [](L& l, const std::string& aName) { return l.GetByName(aName); }),
              "TVariantValue"));
  values.DefineProperty(
      Indexed<L, std::string>("Exists", [](L& l, const std::string& aName) { return l.GetExists(aName); }));
}

const std::vector<TScriptClassRow>& VariableRows() {
  static const std::vector<TScriptClassRow> rows = {
      {{"TVariantValue", kRoot}, DeclareVariantValue},
      {{"TVariantValues", ""}, DeclareVariantValues},
  };
  return rows;
}

}  // namespace

std::vector<TScriptClassInfo> CustomCalcTableClassLibraryClasses() { return ClassInfosOf(TableRows()); }
std::vector<TScriptClassInfo> CustomCalcVariablesLibraryClasses() { return ClassInfosOf(VariableRows()); }

void DeclareCustomCalcTableClassLibrary(ScriptDeclarations& aDecl) {
  DeclareClassRows(aDecl, TableRows());
  DeclareTableConstants(aDecl);
}

void DeclareCustomCalcVariablesLibrary(ScriptDeclarations& aDecl) { DeclareClassRows(aDecl, VariableRows()); }

void RegisterCustomCalcTableClassLibrary() {
  RegisterScriptLibrary({"CustomCalcTableClass", false, DeclareCustomCalcTableClassLibrary});
}
void RegisterCustomCalcVariablesLibrary() {
  RegisterScriptLibrary({"CustomCalcVariables", false, DeclareCustomCalcVariablesLibrary});
}

}  // namespace kivu
