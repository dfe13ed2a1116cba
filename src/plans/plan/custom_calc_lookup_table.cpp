#include "plans/plan/custom_calc_lookup_table.h"

#include <charconv>
#include <cmath>

#include "shared/ini_file.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {
constexpr double kNotANumber = -9999999999.0;

// Stored tables write reals with a period, whatever the reader's locale.
double ReadCellValue(std::string_view aText) {
  if (!aText.empty() && aText.front() == '+') aText.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(aText.data(), aText.data() + aText.size(), value);
  if (aText.empty() || ec != std::errc() || end != aText.data() + aText.size() || !std::isfinite(value))
    return kNotANumber;
  return value;
}

bool Satisfies(TValueSearchCondition aCondition, double s, double c) {
  switch (aCondition) {
    case vscEqual: return std::fabs(s - c) <= 0.0001;
    case vscEqualGreater: return s >= c;
    case vscEqualLess: return s <= c;
    case vscGreater: return s > c;
    case vscLess: return s < c;
  }
  return false;
}
}  // namespace

std::vector<std::string> SplitListItems(std::string_view aText) {
  std::vector<std::string> items;
  std::size_t i = 0;
  const auto isBlank = [](char c) { return c > 0 && c <= ' '; };
  while (i < aText.size() && isBlank(aText[i])) ++i;
  while (i < aText.size()) {
    std::string item;
    if (aText[i] == '"') {
      ++i;
      while (i < aText.size()) {
        if (aText[i] == '"') {
          if (i + 1 < aText.size() && aText[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += aText[i++];
      }
    } else {
      while (i < aText.size() && aText[i] != ',' && !isBlank(aText[i])) item += aText[i++];
    }
    items.push_back(std::move(item));
    while (i < aText.size() && isBlank(aText[i])) ++i;
    if (i < aText.size() && aText[i] == ',') {
      ++i;
      while (i < aText.size() && isBlank(aText[i])) ++i;
      if (i == aText.size()) items.emplace_back();  // a trailing comma ends with an empty item
    }
  }
  return items;
}

void TLookupTableAxis::Assign(const TLookupTableAxis& aTableAxis) {
  FName = aTableAxis.FName;
  FValues.Assign(aTableAxis.FValues);
  FAxisDataTrend = aTableAxis.FAxisDataTrend;
}

int TLookupTableAxis::MinValue() const {
  if (FValues.IsEmpty()) throw ERangeError("The axis \"" + FName + "\" has no points");
  return FValues[0];
}

int TLookupTableAxis::MaxValue() const {
  if (FValues.IsEmpty()) throw ERangeError("The axis \"" + FName + "\" has no points");
  return FValues[FValues.Count() - 1];
}

int TLookupTableAxis::IntervalOf(double aValue) const {
  const int k = Count() - 1;
  if (k < 0) return -1;
  if (aValue == FValues[k]) return k;
  if (aValue < FValues[0] || aValue > FValues[k]) return -1;
  for (int i = 0; i < k; ++i)
    if (FValues[i] <= aValue && aValue < FValues[i + 1]) return i;
  return -1;
}

void TCustomCalcLookupTable::Assign(const TCustomCalcLookupTable& aLookupTable) {
  FName = aLookupTable.FName;
  FDecimals = aLookupTable.FDecimals;
  FExtrapolate = aLookupTable.FExtrapolate;
  FInterpolate = aLookupTable.FInterpolate;
  FXAxis.Assign(aLookupTable.FXAxis);
  FYAxis.Assign(aLookupTable.FYAxis);
  FValues = aLookupTable.FValues;
  FValids = aLookupTable.FValids;
  FHasShortName = aLookupTable.FHasShortName;
  FShortName = aLookupTable.FShortName;
  FNotes = aLookupTable.FNotes;
}

void TCustomCalcLookupTable::InitTable() {
  const auto nx = static_cast<std::size_t>(FXAxis.Count());
  const auto ny = static_cast<std::size_t>(FYAxis.Count());
  FValues.assign(nx, std::vector<double>(ny, 0.0));
  FValids.assign(nx, std::vector<bool>(ny, false));
}

void TCustomCalcLookupTable::SetValueByIndex(int aX, int aY, double aValue) {
  FValues[aX][aY] = aValue;
  FValids[aX][aY] = true;
}

void TCustomCalcLookupTable::SetValidByIndex(int aX, int aY, bool aValue) {
  FValids[aX][aY] = aValue;
  if (!aValue) FValues[aX][aY] = 0.0;
}

namespace {
// Linear extrapolation along one axis (points p) beyond its ends, from the
// two nearest adjacent valid cells; -1 when there are none or the points lie
// closer than 1.
template <class Cell, class Valid>
double ExtrapolateLine(const TIntegerList& p, double aValue, Cell cell, Valid valid) {
  const int n = p.Count();
  if (aValue < p[0]) {
    for (int i = 0; i + 1 < n; ++i) {
      if (!valid(i) || !valid(i + 1)) continue;
      const double d = p[i + 1] - p[i];
      if (d < 1) return -1;
      return cell(i) + (aValue - p[i]) * (cell(i + 1) - cell(i)) / d;
    }
    return -1;
  }
  for (int i = n - 1; i >= 1; --i) {
    if (!valid(i) || !valid(i - 1)) continue;
    const double d = p[i] - p[i - 1];
    if (d < 1) return -1;
    return cell(i) + (aValue - p[i]) * (cell(i) - cell(i - 1)) / d;
  }
  return -1;
}
}  // namespace

double TCustomCalcLookupTable::ExtrapolateAlongY(int aXIndex, double aValue) const {
  return ExtrapolateLine(
      FYAxis.Values(), aValue, [&](int y) { return FValues[aXIndex][y]; }, [&](int y) { return FValids[aXIndex][y]; });
}

double TCustomCalcLookupTable::ExtrapolateAlongX(int aYIndex, double aValue) const {
  return ExtrapolateLine(
      FXAxis.Values(), aValue, [&](int x) { return FValues[x][aYIndex]; }, [&](int x) { return FValids[x][aYIndex]; });
}

double TCustomCalcLookupTable::GetTableByValue(double aXValue, double aYValue) const {
  if (!FInterpolate) {
    aXValue = std::trunc(aXValue);
    aYValue = std::trunc(aYValue);
  }
  // Axes changed since the grid was sized: the cells do not match the points.
  if (GridXCount() != FXAxis.Count() || (GridXCount() > 0 && GridYCount() != FYAxis.Count())) return -1;
  const int xi = FXAxis.IntervalOf(aXValue);
  const int yi = FYAxis.IntervalOf(aYValue);
  if (xi < 0 || yi < 0) {
    if (!FExtrapolate) return -1;
    if (yi >= 0 && xi < 0 && FXAxis.Count() > 1) return ExtrapolateAlongX(yi, aXValue);
    if (xi >= 0 && yi < 0 && FYAxis.Count() > 1) return ExtrapolateAlongY(xi, aYValue);
    return -1;
  }
  const TIntegerList& px = FXAxis.Values();
  const TIntegerList& py = FYAxis.Values();
  const auto second = [](int i, int count, double v, const TIntegerList& p) {
    return (i == count - 1 || (i == 0 && v == p[0])) ? i : i + 1;
  };
  const int xj = second(xi, FXAxis.Count(), aXValue, px);
  const int yj = second(yi, FYAxis.Count(), aYValue, py);
  const double c00 = FValues[xi][yi];
  const double c10 = FValues[xj][yi];
  const double c01 = FValues[xi][yj];
  const double c11 = FValues[xj][yj];
  const double dx = px[xj] - px[xi];
  const double dy = py[yj] - py[yi];
  const double fx = dx >= 1 ? (aXValue - px[xi]) / dx : 0.0;
  const double fy = dy >= 1 ? (aYValue - py[yi]) / dy : 0.0;
  if (fx <= 0 && fy <= 0) return c00;
  if (fy <= 0) return c00 + fx * (c10 - c00);
  if (fx <= 0) return c00 + fy * (c01 - c00);
  const double a = c00 + fx * (c10 - c00);
  const double b = c01 + fx * (c11 - c01);
  return a + fy * (b - a);
}

TPensionLookupRow TCustomCalcLookupTable::GetRow(int aYIndex) const {
  TPensionLookupRow row;
  if (aYIndex < 0 || aYIndex >= FYAxis.Count() || FValues.size() != static_cast<std::size_t>(FXAxis.Count()))
    return row;
  row.reserve(FValues.size());
  for (const auto& column : FValues) row.push_back(static_cast<std::size_t>(aYIndex) < column.size() ? column[aYIndex] : 0.0);
  return row;
}

TPensionLookupRow TCustomCalcLookupTable::GetRowByValue(int aYValue) const {
  const int index = FYAxis.Values().IndexOf(aYValue);
  return index < 0 ? TPensionLookupRow{} : GetRow(index);
}

int TCustomCalcLookupTable::GetRowIndexByValueRange(TValueSearchCondition aCondition, int aColumnIdx,
                                                    double aValue) const {
  if (aColumnIdx < 0 || FXAxis.Count() < aColumnIdx + 1 || static_cast<std::size_t>(aColumnIdx) >= FValues.size())
    return -2;
  if (aCondition < vscEqual || aCondition > vscLess) return -3;
  const std::vector<double>& column = FValues[aColumnIdx];
  const int n = static_cast<int>(column.size());
  bool forward = aCondition == vscEqualLess || aCondition == vscLess;
  if (n > 1 && column[0] > column[1]) forward = !forward;
  if (forward) {
    for (int y = 0; y < n; ++y)
      if (Satisfies(aCondition, aValue, column[y])) return y;
  } else {
    for (int y = n - 1; y >= 0; --y)
      if (Satisfies(aCondition, aValue, column[y])) return y;
  }
  return -1;
}

double TCustomCalcLookupTable::GetRowValueByValueRange(TValueSearchCondition aCondition, int aLookupClmIdx,
                                                       int aReturnClmIdx, double aValue) const {
  const int y = GetRowIndexByValueRange(aCondition, aLookupClmIdx, aValue);
  // A return column outside the grid has no value to give either.
  if (y < 0 || !HasCell(aReturnClmIdx, y)) return -9999.0;
  return FValues[aReturnClmIdx][y];
}

void TCustomCalcLookupTables::Assign(const TCustomCalcLookupTables& aLookupTables) {
  Clear();
  for (const TCustomCalcLookupTable* table : aLookupTables) Add()->Assign(*table);
}

int TCustomCalcLookupTables::IndexByShortName(std::string_view aShortName) const {
  for (int i = 0; i < Count(); ++i) {
    const TCustomCalcLookupTable& table = *Items(i);
    if (table.HasShortName() && SameText(table.ShortName(), aShortName)) return i;
  }
  return -1;
}

TCustomCalcLookupTable* TCustomCalcLookupTables::ByShortName(std::string_view aShortName) const {
  const int i = IndexByShortName(aShortName);
  return i < 0 ? nullptr : Items(i);
}

void LoadLookupTableSection(const TMemIniFile& aIF, const std::string& aSection, TCustomCalcLookupTable& aTable) {
  const auto readAxis = [&](TLookupTableAxis& aAxis, const std::string& aPrefix, const char* aDefaultName) {
    aAxis.SetName(aIF.ReadString(aSection, aPrefix + "AxisName", aDefaultName));
    aAxis.Values().SetCommaText(aIF.ReadString(aSection, aPrefix + "AxisValues", "1,2,3,4,5"));
    aAxis.SetAxisDataTrend(static_cast<TCustomCalcAxisTrend>(aIF.ReadInteger(aSection, aPrefix + "AxisDataTrend", 0)));
  };
  aTable.SetName(aIF.ReadString(aSection, "Name", "Unassigned"));
  aTable.SetHasShortName(aIF.ReadBool(aSection, "HasShortName", false));
  aTable.SetShortName(aIF.ReadString(aSection, "ShortName", ""));
  aTable.SetDecimals(aIF.ReadInteger(aSection, "NumDecimals", 2));
  aTable.SetInterpolate(aIF.ReadBool(aSection, "Interpolate", true));
  aTable.SetExtrapolate(aIF.ReadBool(aSection, "Extrapolate", false));
  readAxis(aTable.XAxis(), "X", "X-Axis");
  readAxis(aTable.YAxis(), "Y", "Y-Axis");
  const std::string notes = aIF.ReadString(aSection, "Notes", "");
  aTable.SetNotes(notes.empty() ? std::string() : URLDecodeStr(notes));
  aTable.InitTable();
  const int ny = aTable.YAxis().Count();
  for (int x = 0; x < aTable.XAxis().Count(); ++x) {
    const std::vector<std::string> items = SplitListItems(aIF.ReadString(aSection, "TableRow" + std::to_string(x), ""));
    const int n = std::min(ny, static_cast<int>(items.size()));
    for (int y = 0; y < n; ++y) {
      if (items[y] == "-") continue;
      const double value = ReadCellValue(items[y]);
      if (value != kNotANumber) aTable.SetValueByIndex(x, y, value);
    }
  }
}

}  // namespace kivu
