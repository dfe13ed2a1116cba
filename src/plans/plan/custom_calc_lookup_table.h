#pragma once
// Two-dimensional tables of numbers a plan carries for its scripts (reduction
// factors by age and years, annuity factors, benefit factors): whole-number X
// and Y axes and a grid of real values, some of them empty. Looked up by
// value with interpolation between axis points and optional linear
// extrapolation beyond them, or searched down a column for a value. Misses
// are answered with marker values (-1, -2, -3, -9999), never with an error.
#include <string>
#include <string_view>
#include <vector>

#include "shared/integer_list.h"
#include "shared/owned_list.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TMemIniFile;

// An axis without points has no minimum or maximum.
class ERangeError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

enum TCustomCalcAxisTrend : int {
  ccatNoTrend, ccatGreaterThan, ccatGreaterOrEqual, ccatLessThan, ccatLessThanOrEqual,
};
enum TValueSearchCondition : int { vscEqual, vscEqualGreater, vscEqualLess, vscGreater, vscLess };

using TPensionLookupRow = std::vector<double>;
using TPensionLookupValues = std::vector<std::vector<double>>;
using TPensionLookupValids = std::vector<std::vector<bool>>;

class TLookupTableAxis : public TKIVUObject {
public:
  TLookupTableAxis() : FValues(true) {}
  std::string ClassName() const override { return "TLookupTableAxis"; }
  void Assign(const TLookupTableAxis& aTableAxis);

  const std::string& Name() const { return FName; }
  void SetName(std::string aName) { FName = std::move(aName); }
  // Sorted ascending, each point once.
  TIntegerList& Values() { return FValues; }
  const TIntegerList& Values() const { return FValues; }
  TCustomCalcAxisTrend AxisDataTrend() const { return FAxisDataTrend; }
  void SetAxisDataTrend(TCustomCalcAxisTrend aValue) { FAxisDataTrend = aValue; }
  int Count() const { return FValues.Count(); }
  // Raise ERangeError on an axis without points.
  int MinValue() const;
  int MaxValue() const;
  // The index i with point(i) <= v < point(i+1), the last index for v equal
  // to the last point, -1 outside the axis or without points.
  int IntervalOf(double aValue) const;

private:
  std::string FName;
  TIntegerList FValues;
  TCustomCalcAxisTrend FAxisDataTrend = ccatNoTrend;
};

class TCustomCalcLookupTable : public TKIVUObject {
public:
  explicit TCustomCalcLookupTable(std::string aName = "Unassigned") : FName(std::move(aName)) {}
  std::string ClassName() const override { return "TCustomCalcLookupTable"; }
  void Assign(const TCustomCalcLookupTable& aLookupTable);

  const std::string& Name() const { return FName; }
  void SetName(std::string aName) { FName = std::move(aName); }
  int Decimals() const { return FDecimals; }
  void SetDecimals(int aValue) { FDecimals = aValue; }
  bool Extrapolate() const { return FExtrapolate; }
  void SetExtrapolate(bool aValue) { FExtrapolate = aValue; }
  bool Interpolate() const { return FInterpolate; }
  void SetInterpolate(bool aValue) { FInterpolate = aValue; }
  TLookupTableAxis& XAxis() { return FXAxis; }
  const TLookupTableAxis& XAxis() const { return FXAxis; }
  TLookupTableAxis& YAxis() { return FYAxis; }
  const TLookupTableAxis& YAxis() const { return FYAxis; }
  bool HasShortName() const { return FHasShortName && !FShortName.empty(); }
  void SetHasShortName(bool aValue) { FHasShortName = aValue; }
  const std::string& ShortName() const { return FShortName; }
  void SetShortName(std::string aValue) { FShortName = std::move(aValue); }
  const std::string& Notes() const { return FNotes; }
  void SetNotes(std::string aValue) { FNotes = std::move(aValue); }

  // Sizes the grid to the axes, every cell 0 and empty.
  void InitTable();
  // The indexes must lie inside the grid.
  double ValueByIndex(int aX, int aY) const { return FValues[aX][aY]; }
  void SetValueByIndex(int aX, int aY, double aValue);
  bool ValidByIndex(int aX, int aY) const { return FValids[aX][aY]; }
  // Clearing a cell also sets its value to 0.
  void SetValidByIndex(int aX, int aY, bool aValue);
  // The grid as InitTable last sized it (columns are X indexes, rows Y);
  // callers with indexes from outside check them here first.
  int GridXCount() const { return static_cast<int>(FValues.size()); }
  int GridYCount() const { return FValues.empty() ? 0 : static_cast<int>(FValues.front().size()); }
  bool HasCell(long long aX, long long aY) const {
    return aX >= 0 && aY >= 0 && aX < GridXCount() && aY < GridYCount();
  }

  // The value at (X, Y), interpolated; -1 outside the table when it cannot
  // be extrapolated.
  double GetTableByValue(double aXValue, double aYValue) const;
  // The values of every X index at the Y index; empty for no such index.
  TPensionLookupRow GetRow(int aYIndex) const;
  TPensionLookupRow GetRowByValue(int aYValue) const;
  // A Y index whose cell in the column satisfies the condition; -1 for none,
  // -2 for a column outside the table, -3 for an unknown condition.
  int GetRowIndexByValueRange(TValueSearchCondition aCondition, int aColumnIdx, double aValue) const;
  // The return column's value in the row found; -9999 for none.
  double GetRowValueByValueRange(TValueSearchCondition aCondition, int aLookupClmIdx, int aReturnClmIdx,
                                 double aValue) const;

private:
  double ExtrapolateAlongX(int aYIndex, double aValue) const;
  double ExtrapolateAlongY(int aXIndex, double aValue) const;

  std::string FName;
  int FDecimals = 0;
  bool FExtrapolate = false;
  bool FInterpolate = false;
  TLookupTableAxis FXAxis;
  TLookupTableAxis FYAxis;
  TPensionLookupValues FValues;
  TPensionLookupValids FValids;
  bool FHasShortName = false;
  std::string FShortName;
  std::string FNotes;
};

class TCustomCalcLookupTables : public TOwnedList<TCustomCalcLookupTable>, public TKIVUObject {
public:
  std::string ClassName() const override { return "TCustomCalcLookupTables"; }
  TCustomCalcLookupTable* Add() { return AddNew(); }
  TCustomCalcLookupTable* Add(const std::string& aName) { return AddNew(aName); }
  void Assign(const TCustomCalcLookupTables& aLookupTables);
  TCustomCalcLookupTable* ByName(std::string_view aName) const { return TOwnedList::ByName(aName); }
  TCustomCalcLookupTable* ByShortName(std::string_view aShortName) const;
  int IndexByName(std::string_view aName) const { return IndexOfName(aName); }
  int IndexByShortName(std::string_view aShortName) const;
  bool TableExists(std::string_view aName) const { return ByName(aName) != nullptr; }
};

// The items of a list split at commas and blanks; double quotes group an
// item (a doubled quote inside stands for one).
std::vector<std::string> SplitListItems(std::string_view aText);

// Fills the table from one definition section ("Name", the axes, "Notes",
// "TableRow0", ...). Raises EConvertError only for notes that cannot be
// decoded; other malformed values fall back as the keys describe.
void LoadLookupTableSection(const TMemIniFile& aIF, const std::string& aSection, TCustomCalcLookupTable& aTable);

}  // namespace kivu
