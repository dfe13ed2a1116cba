#include "plans/plan/db_option_table.h"

#include <algorithm>
#include <cmath>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"
#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/comma_text.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr double kAgeTolerance = 0.01;
constexpr int kTableVersion = 1;

// Whole numbers of a comma list; other entries (and negative ones unless
// allowed) are dropped.
std::vector<int> WholeNumbers(const std::string& aText, bool aAllowNegative) {
  std::vector<int> values;
  for (const std::string& entry : SplitCommaText(aText)) {
    int value = 0;
    if (TryStrToInt(Trim(entry), value) && (aAllowNegative || value >= 0)) values.push_back(value);
  }
  return values;
}

std::string JoinNumbers(const std::vector<int>& aValues) {
  std::string text;
  for (int value : aValues) text += (text.empty() ? "" : ",") + IntToStr(value);
  return text;
}

// Percents of a value row as factors; a value that does not parse counts as 0.
std::vector<float> RowFactors(const std::string& aText) {
  std::vector<float> factors;
  for (const std::string& entry : SplitCommaText(aText))
    factors.push_back(static_cast<float>(StrToFloatDef(Trim(entry), 0) / 100));
  return factors;
}

std::string PercentText(float aFactor) { return FormatFloat("0.00", static_cast<double>(aFactor) * 100); }

// Two neighbouring entries of an axis around a value, the value's place
// between them, and the side it lay outside the axis.
struct TAxisBracket {
  std::size_t Lo = 0;
  std::size_t Hi = 0;
  double Frac = 0;
  TDBOptionTableEdge Edge = dboteNone;
};

bool FindBracket(const std::vector<int>& aAges, double aX, TAxisBracket& aBracket) {
  const std::size_t n = aAges.size();
  if (n == 0) return false;
  if (n == 1) {
    // A one-age axis answers its only entry, flat, and says on which side
    // a value away from it lay.
    aBracket = {0, 0, 0, dboteNone};
    if (aX < aAges[0] - kAgeTolerance) aBracket.Edge = dboteBelow;
    else if (aX > aAges[0] + kAgeTolerance) aBracket.Edge = dboteAbove;
    return true;
  }
  if (aX < aAges.front()) {
    aBracket = {0, 1, 0, dboteBelow};
  } else if (aX > aAges.back()) {
    aBracket = {n - 2, n - 1, 0, dboteAbove};
  } else {
    bool found = false;
    for (std::size_t j = 1; j < n && !found; ++j) {
      if (!(aAges[j - 1] <= aX && aX <= aAges[j])) continue;
      found = true;
      if (std::fabs(aX - aAges[j - 1]) <= kAgeTolerance) aBracket = {j - 1, j - 1, 0, dboteNone};
      else if (std::fabs(aX - aAges[j]) <= kAgeTolerance) aBracket = {j, j, 0, dboteNone};
      else aBracket = {j - 1, j, 0, dboteNone};
    }
    if (!found) return false;  // ages out of order
  }
  const double span = aAges[aBracket.Hi] - aAges[aBracket.Lo];
  aBracket.Frac = span == 0 ? 0 : (aX - aAges[aBracket.Lo]) / span;
  return true;
}

TDBOptionTableWarningMsgType WarningOf(TDBOptionTableEdge aClient, TDBOptionTableEdge aColumn) {
  static constexpr TDBOptionTableWarningMsgType kWarnings[3][3] = {
      {dbotwmtNone, dbotwmtSpouseBelow, dbotwmtSpouseAbove},
      {dbotwmtClientBelow, dbotwmtBothBelow, dbotwmtClientBelowSpouseAbove},
      {dbotwmtClientAbove, dbotwmtClientAboveSpouseBelow, dbotwmtBothAbove},
  };
  return kWarnings[aClient][aColumn];
}

}  // namespace

TDBPlanOptionTable::TDBPlanOptionTable(TDBPlan* aDBPlan, TDBPlanOption* aOption)
    : FPlan(aDBPlan), FOption(aOption), FOptions(aOption ? aOption->Options() : nullptr) {
  if (!FOptions && aDBPlan) FOptions = &aDBPlan->Options();
}

void TDBPlanOptionTable::Assign(const TDBPlanOptionTable& aTable) {
  if (&aTable == this) return;
  FTranslateMethod = aTable.FTranslateMethod;
  FClientAges = aTable.FClientAges;
  FSpouseAges = aTable.FSpouseAges;
  FAgeOffsets = aTable.FAgeOffsets;
  FGrid = aTable.FGrid;
  FRequiresSpouseDOB = aTable.FRequiresSpouseDOB;
}

bool TDBPlanOptionTable::OffsetLayout() const {
  return FPlan && FPlan->SurvivorBenefitTableMethod() == dbsbtmAgeOffset;
}

bool TDBPlanOptionTable::MirrorOffsets() const { return !FPlan || FPlan->MirrorOffsetAges(); }

std::string TDBPlanOptionTable::OptionName() const { return FOption ? FOption->Name() : std::string(); }

float TDBPlanOptionTable::Cell(std::size_t aRow, std::size_t aColumn) const {
  // A grid sized short of its ages reads as missing cells.
  if (aRow >= FGrid.size() || aColumn >= FGrid[aRow].size()) return -1;
  return FGrid[aRow][aColumn];
}

void TDBPlanOptionTable::Clear() {
  std::fill(FClientAges.begin(), FClientAges.end(), 0);
  std::fill(FSpouseAges.begin(), FSpouseAges.end(), 0);
  std::fill(FAgeOffsets.begin(), FAgeOffsets.end(), 0);
  for (std::vector<float>& row : FGrid) std::fill(row.begin(), row.end(), 0.0f);
}

void TDBPlanOptionTable::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  Clear();
  if (IsLoggingOn())
    DiagLogger().SendLines("TDBPlanOptionTable.Option Data for " + OptionName(), aIF.ReadSectionValues(aSection));
  const int version = aIF.ReadInteger(aSection, "VERSION", 0);
  if (version != kTableVersion)
    throw ERetirePlanException(Format("%s [%d]: %s Incorrect Custom DB Option Version (%d, %d)",
                                      {FPlan ? FPlan->PlanName() : std::string("<unassinged>"),
                                       FPlan ? FPlan->PlanID() : -1, OptionName(), version, kTableVersion}));
  FRequiresSpouseDOB = aIF.ReadBool(aSection, "OptionRequiresSpouseDOB", true);
  FClientAges = WholeNumbers(aIF.ReadString(aSection, "ClientAges", ""), false);
  const bool offsets = OffsetLayout();
  FSpouseAges.clear();
  FAgeOffsets.clear();
  std::vector<int>& columns = Columns();
  std::vector<int> mirrored;  // offsets added by mirroring, without a row of their own
  if (FRequiresSpouseDOB) {
    columns = WholeNumbers(aIF.ReadString(aSection, offsets ? "AgeOffsets" : "SpouseAges", ""), offsets);
    if (offsets && MirrorOffsets()) {
      const std::vector<int> stated = columns;
      for (int offset : stated)
        if (offset > 0 && std::find(stated.begin(), stated.end(), -offset) == stated.end()) {
          columns.push_back(-offset);
          mirrored.push_back(-offset);
        }
    }
    std::sort(columns.begin(), columns.end());
  } else {
    columns = {offsets ? 0 : 1};
  }
  FGrid.assign(FClientAges.size(), std::vector<float>(columns.size(), 0.0f));
  if (!offsets) {
    for (std::size_t r = 0; r < FClientAges.size(); ++r) {
      const std::vector<float> values = RowFactors(aIF.ReadString(aSection, "OptionValues" + IntToStr(FClientAges[r]), ""));
      for (std::size_t c = 0; c < std::min(values.size(), columns.size()); ++c) FGrid[r][c] = values[c];
    }
    return;
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    int offset = columns[c];
    // A mirrored offset takes the factors of its positive twin unless the
    // definition gives it a row of its own.
    if (std::find(mirrored.begin(), mirrored.end(), offset) != mirrored.end() &&
        !aIF.ValueExists(aSection, "OffsetValues" + IntToStr(offset)))
      offset = -offset;
    const std::vector<float> values = RowFactors(aIF.ReadString(aSection, "OffsetValues" + IntToStr(offset), ""));
    for (std::size_t r = 0; r < std::min(values.size(), FClientAges.size()); ++r) FGrid[r][c] = values[r];
  }
}

void TDBPlanOptionTable::SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const {
  const bool offsets = OffsetLayout();
  const std::vector<int>& columns = Columns();
  aIF.WriteInteger(aSection, "VERSION", kTableVersion);
  aIF.WriteBool(aSection, "OptionRequiresSpouseDOB", FRequiresSpouseDOB);
  aIF.WriteString(aSection, "ClientAges", JoinNumbers(FClientAges));
  if (FRequiresSpouseDOB) aIF.WriteString(aSection, offsets ? "AgeOffsets" : "SpouseAges", JoinNumbers(columns));
  if (!offsets) {
    for (std::size_t r = 0; r < FClientAges.size(); ++r) {
      std::string row;
      for (std::size_t c = 0; c < columns.size(); ++c) row += (c ? "," : "") + PercentText(Cell(r, c));
      aIF.WriteString(aSection, "OptionValues" + IntToStr(FClientAges[r]), row);
    }
    return;
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::string row;
    for (std::size_t r = 0; r < FClientAges.size(); ++r) row += (r ? "," : "") + PercentText(Cell(r, c));
    aIF.WriteString(aSection, "OffsetValues" + IntToStr(columns[c]), row);
  }
}

double TDBPlanOptionTable::GetPercent(float aClientAge, float aSpouseAge, TDBOptionTableWarningMsgType& aMsgType,
                                      float& aClientProblemAge, float& aSpouseProblemAge) const {
  if (IsLoggingOn()) DiagLogger().Send("GetPercent: " + OptionName());
  aMsgType = dbotwmtNone;
  aClientProblemAge = 0;
  aSpouseProblemAge = 0;
  const int decimals = std::clamp(FOptions ? FOptions->NumDecOptionGrid() + 2 : 6, 0, 9);
  const auto rounded = [decimals](double aValue) { return RoundToDecimals(aValue, decimals); };

  TAxisBracket row;
  if (!FindBracket(FClientAges, aClientAge, row)) return -1;
  const double t = row.Frac;

  // A missing cell: the ages of the first negative one of the cells given.
  const auto dataError = [&](std::initializer_list<std::pair<std::size_t, std::size_t>> aCells) {
    for (const auto& [r, c] : aCells) {
      if (Cell(r, c) >= 0) continue;
      aMsgType = dbotwmtDataError;
      aClientProblemAge = static_cast<float>(FClientAges[r]);
      aSpouseProblemAge = FRequiresSpouseDOB && c < Columns().size() ? static_cast<float>(Columns()[c]) : 0.0f;
      return true;
    }
    return false;
  };

  if (!FRequiresSpouseDOB) {
    if (dataError({{row.Lo, 0}, {row.Hi, 0}})) return -1;
    const double c0 = Cell(row.Lo, 0);
    const double c1 = Cell(row.Hi, 0);
    aMsgType = WarningOf(row.Edge, dboteNone);
    return rounded(row.Lo == row.Hi ? c0 : c0 + (c1 - c0) * t);
  }
  if (aSpouseAge <= 0) return -1;

  double x = aSpouseAge;
  if (OffsetLayout()) {
    x = std::trunc(static_cast<double>(aClientAge) - static_cast<double>(aSpouseAge));
    if (FPlan->SurvivorBenefitOffsetAgeMethod() == dbsboaNegativeYounger) x = -x;
  }
  TAxisBracket column;
  if (!FindBracket(Columns(), x, column)) return -1;
  const double s = column.Frac;

  const TDBOptionTableWarningMsgType warning = WarningOf(row.Edge, column.Edge);
  if (row.Lo == row.Hi && column.Lo == column.Hi && Cell(row.Lo, column.Lo) > 0) {
    aMsgType = warning;
    return rounded(Cell(row.Lo, column.Lo));
  }
  if (dataError({{row.Lo, column.Lo}, {row.Hi, column.Lo}, {row.Lo, column.Hi}, {row.Hi, column.Hi}})) return -1;
  const double c00 = Cell(row.Lo, column.Lo);
  const double c10 = Cell(row.Hi, column.Lo);
  const double c01 = Cell(row.Lo, column.Hi);
  const double c11 = Cell(row.Hi, column.Hi);
  // Along the member's ages first, then along the columns first; the mean.
  const double lower = c00 + (c10 - c00) * t;
  const double upper = c01 + (c11 - c01) * t;
  const double byRows = lower + (upper - lower) * s;
  const double left = c00 + (c01 - c00) * s;
  const double right = c10 + (c11 - c10) * s;
  const double byColumns = left + (right - left) * t;
  aMsgType = warning;
  return rounded((byRows + byColumns) / 2);
}

}  // namespace kivu
