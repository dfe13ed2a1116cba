#include "gap_core/results/db_option_grid_layout.h"

#include <algorithm>
#include <cmath>

#include "pension/db_account.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"

namespace kivu {

namespace {

struct TColumnDef {
  const char* Name;
  const char* Caption;
  TDBOptionGridBand Band;
};

constexpr TColumnDef kColumns[kDBOptionGridItemCount] = {
    {"tblvwOptionsOptionID", "ID", dbogbName},
    {"tblvwOptionsIsPrimaryOption", "", dbogbName},
    {"tblvwOptionsSelected", "", dbogbName},
    {"tblvwOptionsName", "Name", dbogbName},
    {"tblvwOptionsShortName", "Name", dbogbName},
    {"tblvwOptionsSavingsToday", "Starting Today", dbogbSavings},
    {"tblvwOptionsSavingsPreTax", "Pre-Tax Savings", dbogbSavings},
    {"tblvwOptionsSavingsAfterTax", "After-Tax Savings", dbogbSavings},
    {"tblvwOptionsSavingsInMonths", "Savings in X Months", dbogbSavings},
    {"tblvwOptionsSavingsInMonthsPreTax", "Pre-Tax Savings in X Months", dbogbSavings},
    {"tblvwOptionsSavingsInMonthsAfterTax", "After-Tax Savings in X Months", dbogbSavings},
    {"tblvwOptionsBothIncome", "Monthly Income", dbogbBothAlive},
    {"tblvwOptionsBothPercent", "Percent of Primary", dbogbBothAlive},
    {"tblvwOptionsBothInitialCost", "Initial Monthly Cost", dbogbBothAlive},
    {"tblvwOptionsBothLifetimeCost", "Est. Lifetime Cost", dbogbBothAlive},
    {"tblvwOptionsClientIncome", "Monthly Income", dbogbMemberSurvivor},
    {"tblvwOptionsClientPercent", "Percent of Option", dbogbMemberSurvivor},
    {"tblvwOptionsSpouseIncome", "Monthly Income", dbogbSpouseSurvivor},
    {"tblvwOptionsSpousePercent", "Percent of Option", dbogbSpouseSurvivor},
    {"tblvwOptionsSpouseCustomPercent", "", dbogbSpouseSurvivor},
    {"tblvwOptionsSpouseCustomDollar", "", dbogbSpouseSurvivor},
};

constexpr const char* kBandCaptions[kDBOptionGridBandCount] = {"", "Monthly Savings Needed", "Both Alive",
                                                               "Member as Survivor", "Spouse as Survivor"};

constexpr char kSavingsPositionKey[] = "DBGridAddSavingsPosition";

bool AlwaysHidden(int aItem) {
  return aItem == dbogiID || aItem == dbogiIsPrimary || aItem == dbogiSpouseCustomPercent ||
         aItem == dbogiSpouseCustomDollar;
}

bool IsSavingsItem(int aItem) { return aItem >= dbogiSavingsToday && aItem <= dbogiSavingsInMonthsAfterTax; }

// The plan option a row stands for, looked up by its name.
const TDBPlanOption* PlanOptionOf(const TDBPlan* aPlan, const std::string& aName) {
  if (!aPlan) return nullptr;
  if (const TDBPlanOption* o = aPlan->Options().ByName(aName)) return o;
  const int i = aPlan->Options().IndexByFullName(aName);
  return i >= 0 ? aPlan->Options().Items(i) : nullptr;
}

bool HasSpousePercentDisplay(const TDBPlanOption* aOption) {
  return aOption && aOption->PercentOfOptionDisplay() != 0;
}

// The flag of a column's value among an option's customised values.
unsigned CustomizedFlagOf(int aItem) {
  switch (aItem) {
    case dbogiBothIncome: return 1;
    case dbogiBothPercent: return 2;
    case dbogiClientIncome: return 4;
    case dbogiClientPercent: return 8;
    case dbogiSpouseIncome: return 16;
    case dbogiSpousePercent: return 32;
    default: return 0;
  }
}

}  // namespace

TDBOptionGridLayout::TDBOptionGridLayout() { SetDefaultColumns(rtmNone); }

const char* TDBOptionGridLayout::ColumnName(int aItem) { return kColumns[aItem].Name; }
const char* TDBOptionGridLayout::ColumnCaption(int aItem) { return kColumns[aItem].Caption; }
TDBOptionGridBand TDBOptionGridLayout::BandOf(int aItem) { return kColumns[aItem].Band; }
const char* TDBOptionGridLayout::BandCaption(TDBOptionGridBand aBand) { return kBandCaptions[aBand]; }

std::vector<int> TDBOptionGridLayout::BandColumns(TDBOptionGridBand aBand) const {
  std::vector<int> items;
  for (int i = 0; i < kDBOptionGridItemCount; ++i)
    if (BandOf(i) == aBand) items.push_back(i);
  std::stable_sort(items.begin(), items.end(), [this](int a, int b) { return ColumnIndex(a) < ColumnIndex(b); });
  return items;
}

bool TDBOptionGridLayout::BandVisible(TDBOptionGridBand aBand) const {
  if (aBand == dbogbName) return true;
  for (int i = 0; i < kDBOptionGridItemCount; ++i)
    if (BandOf(i) == aBand && ColumnVisible(i)) return true;
  return false;
}

std::vector<TDBOptionGridBand> TDBOptionGridLayout::BandOrder() const {
  if (FChoices.SavingsPosition == aspAfterValues)
    return {dbogbName, dbogbBothAlive, dbogbMemberSurvivor, dbogbSpouseSurvivor, dbogbSavings};
  return {dbogbName, dbogbSavings, dbogbBothAlive, dbogbMemberSurvivor, dbogbSpouseSurvivor};
}

void TDBOptionGridLayout::SetDefaultColumns(TRetireTaxMethod aTaxMethod) {
  FVisible.fill(false);
  std::array<int, kDBOptionGridBandCount> next{};
  for (int i = 0; i < kDBOptionGridItemCount; ++i) FColIdx[static_cast<std::size_t>(i)] = next[BandOf(i)]++;
  SetVisible(dbogiSelected, true);
  SetVisible(dbogiName, true);
  const bool taxWise = aTaxMethod != rtmNone;
  SetVisible(dbogiSavingsToday, !taxWise);
  SetVisible(dbogiSavingsPreTax, taxWise);
  SetVisible(dbogiSavingsAfterTax, taxWise);
  for (int i : {dbogiBothIncome, dbogiBothInitialCost, dbogiBothLifetimeCost, dbogiClientIncome, dbogiClientPercent,
                dbogiSpouseIncome, dbogiSpousePercent})
    SetVisible(i, true);
  ChoicesFromColumns();
}

void TDBOptionGridLayout::LoadSettings(const TMemIniFile& aIni, const std::string& aSection,
                                       TRetireTaxMethod aTaxMethod) {
  SetDefaultColumns(aTaxMethod);
  if (aIni.SectionExists(aSection)) {
    for (int i = 0; i < kDBOptionGridItemCount; ++i) {
      const std::string name = ColumnName(i);
      SetVisible(i, aIni.ReadBool(aSection, name + "_Visible", ColumnVisible(i)));
      SetColumnIndex(i, aIni.ReadInteger(aSection, name + "_ColIdx", ColumnIndex(i)));
    }
  }
  if (ColumnVisible(dbogiName) == ColumnVisible(dbogiShortName)) {
    SetVisible(dbogiShortName, true);
    SetVisible(dbogiName, false);
  }
  const int position = aIni.ReadInteger(aSection, kSavingsPositionKey, 0);
  FChoices.SavingsPosition = position == 1 ? aspAfterValues : aspBeforeValues;
  for (int i = 0; i < kDBOptionGridItemCount; ++i)
    if (AlwaysHidden(i)) SetVisible(i, false);
  FSettingsLoaded = true;
  ChoicesFromColumns();
}

void TDBOptionGridLayout::SaveSettings(TMemIniFile& aIni, const std::string& aSection) const {
  aIni.EraseSection(aSection);
  for (int i = 0; i < kDBOptionGridItemCount; ++i) {
    const std::string name = ColumnName(i);
    aIni.WriteBool(aSection, name + "_Visible", ColumnVisible(i));
    aIni.WriteInteger(aSection, name + "_ColIdx", ColumnIndex(i));
  }
  aIni.WriteInteger(aSection, kSavingsPositionKey, FChoices.SavingsPosition == aspAfterValues ? 1 : 0);
}

void TDBOptionGridLayout::ChoicesFromColumns() {
  FChoices.ShowShortName = ColumnVisible(dbogiShortName);
  FChoices.ShowAddSavings = ColumnVisible(dbogiSavingsPreTax) || ColumnVisible(dbogiSavingsToday);
  FChoices.ShowAddSavingsInMonths = ColumnVisible(dbogiSavingsInMonthsPreTax) || ColumnVisible(dbogiSavingsInMonths);
  FChoices.BothIncome = ColumnVisible(dbogiBothIncome);
  FChoices.BothPercent = ColumnVisible(dbogiBothPercent);
  FChoices.BothInitialCost = ColumnVisible(dbogiBothInitialCost);
  FChoices.BothLifetimeCost = ColumnVisible(dbogiBothLifetimeCost);
  FChoices.ClientIncome = ColumnVisible(dbogiClientIncome);
  FChoices.ClientPercent = ColumnVisible(dbogiClientPercent);
  FChoices.SpouseIncome = ColumnVisible(dbogiSpouseIncome);
  FChoices.SpousePercent = ColumnVisible(dbogiSpousePercent);
}

bool TDBOptionGridLayout::ApplyVisibility(TRetireTaxMethod aTaxMethod, bool aCalcBasedOnPercentOfPrimary) {
  const auto before = FVisible;
  SetVisible(dbogiID, false);
  SetVisible(dbogiShortName, FChoices.ShowShortName);
  SetVisible(dbogiName, !FChoices.ShowShortName);
  const bool taxWise = aTaxMethod != rtmNone;
  SetVisible(dbogiSavingsToday, !taxWise && FChoices.ShowAddSavings);
  SetVisible(dbogiSavingsInMonths, !taxWise && FChoices.ShowAddSavingsInMonths);
  SetVisible(dbogiSavingsPreTax, taxWise && FChoices.ShowAddSavings);
  SetVisible(dbogiSavingsAfterTax, taxWise && FChoices.ShowAddSavings);
  SetVisible(dbogiSavingsInMonthsPreTax, taxWise && FChoices.ShowAddSavingsInMonths);
  SetVisible(dbogiSavingsInMonthsAfterTax, taxWise && FChoices.ShowAddSavingsInMonths);
  SetVisible(dbogiBothIncome, FChoices.BothIncome);
  SetVisible(dbogiBothPercent, FChoices.BothPercent && aCalcBasedOnPercentOfPrimary);
  SetVisible(dbogiBothInitialCost, FChoices.BothInitialCost);
  SetVisible(dbogiBothLifetimeCost, FChoices.BothLifetimeCost);
  SetVisible(dbogiClientIncome, FChoices.ClientIncome);
  SetVisible(dbogiClientPercent, FChoices.ClientPercent);
  SetVisible(dbogiSpouseIncome, FChoices.SpouseIncome);
  SetVisible(dbogiSpousePercent, FChoices.SpousePercent);
  for (int i = dbogiSavingsToday; i <= dbogiSavingsInMonthsAfterTax; ++i)
    if (before[static_cast<std::size_t>(i)] != FVisible[static_cast<std::size_t>(i)]) return true;
  return false;
}

std::string TDBOptionGridLayout::SavingsBandCaption(TAddSavingsFreq aFreq, int aPaysPerYear) {
  return aFreq == asfPrePaycheck && aPaysPerYear != 12 ? "Savings per Paycheck Needed" : "Monthly Savings Needed";
}

std::string TDBOptionGridLayout::DelayedCaption(int aItem, const std::string& aDelayText) {
  switch (aItem) {
    case dbogiSavingsInMonthsPreTax: return "Pre-Tax " + aDelayText;
    case dbogiSavingsInMonthsAfterTax: return "After-Tax " + aDelayText;
    default: return aDelayText;
  }
}

int TDBOptionGridLayout::GridHeight(int aHeaderHeight, int aRowHeight, int aRowCount, bool aShowAll) {
  if (aRowCount <= 0) return aHeaderHeight + 32 + 2;
  const int rows = std::clamp(aRowCount, 3, aShowAll ? 99 : 10);
  return aHeaderHeight + aRowHeight * rows + 2;
}

int TDBOptionGridLayout::GridWidth(bool aAllowHSizing, int aHSizing, int aPixelsPerInch) {
  // Sizing allowed before the grid was ever dragged keeps the usual width.
  const int base = aAllowHSizing && aHSizing > 0 ? aHSizing : 540;
  return static_cast<int>(static_cast<long long>(base) * aPixelsPerInch / 96);
}

int TDBOptionGridLayout::StoredWidth(int aWidth, int aPixelsPerInch) {
  return aPixelsPerInch > 0 ? static_cast<int>(static_cast<long long>(aWidth) * 96 / aPixelsPerInch) : aWidth;
}

std::string TDBOptionGridLayout::SurvivorPercentPattern(int aDecimals) {
  std::string pattern = R"((\d)??(\d)??\d)";
  if (aDecimals > 0) {
    pattern += R"((\.)??)";
    // One optional digit per decimal.
    for (int i = 0; i < aDecimals; ++i) pattern += R"((\d)?)";
  }
  return pattern;
}

std::string TDBOptionGridLayout::TrimLeadingZeros(std::string aText) {
  if (aText.rfind("000", 0) == 0) aText.erase(0, 2);
  while (aText.rfind("00", 0) == 0) aText.erase(0, 1);
  return aText;
}

std::string TDBOptionGridLayout::PercentOfPrimaryFormat(int aDecimals) {
  std::string format = ",0";
  if (aDecimals > 0) format += "." + std::string(static_cast<std::size_t>(aDecimals), '0');
  return format + "%";
}

std::string TDBOptionGridLayout::PercentOfPrimaryText(const TDBPlan* aPlan, const TDBAccountGridOption& aRow,
                                                      int aRecordIndex, const std::string& aText) {
  if (aRecordIndex == 0) return "N/A";
  const TDBPlanOption* option = PlanOptionOf(aPlan, aRow.Name);
  if (HasSpousePercentDisplay(option)) return option->SurvivorPercentText();
  return aText.find('%') == std::string::npos ? aText + "%" : aText;
}

bool TDBOptionGridLayout::CanEdit(const TDBOptionData& aData, bool aDBPerson, int aRecordIndex, int aItem,
                                  bool aCustomization) {
  if (!aDBPerson || !aData.DBAct() || aRecordIndex < 0 || aRecordIndex >= aData.RecordCount()) return false;
  const TDBAccountGridOption& row = aData.GridData().Items(aRecordIndex);
  if (aCustomization) {
    const TDBActBaseOption* option = aData.OptionOfRow(aRecordIndex);
    if (!option) return false;
    if (aItem == dbogiBothIncome) return true;
    if (!option->IsPrimary()) {
      if (aItem == dbogiBothPercent) {
        if (!HasSpousePercentDisplay(PlanOptionOf(aData.DBAct()->DBPlan(), row.Name))) return true;
      } else if (aItem == dbogiClientIncome || aItem == dbogiClientPercent || aItem == dbogiSpouseIncome ||
                 aItem == dbogiSpousePercent) {
        return true;
      }
    }
  }
  if (aItem == dbogiSpousePercent) return row.SpouseCustomPercent;
  if (aItem == dbogiSpouseIncome) return row.SpouseCustomDollar;
  return false;
}

TDBOptionCellStyle TDBOptionGridLayout::CellStyle(const TDBOptionData& aData, bool aDBPerson, int aRecordIndex,
                                                  int aItem, bool aCustomization) {
  if (!CanEdit(aData, aDBPerson, aRecordIndex, aItem, true)) return dbocsNone;
  const bool editable = CanEdit(aData, aDBPerson, aRecordIndex, aItem, aCustomization);
  TDBAccount& act = *aData.DBAct();
  if (act.OptionsCustomized()) {
    const TDBActBaseOption* option = aData.OptionOfRow(aRecordIndex);
    if (option && option->IsPrimary()) {
      if (act.CustomizedPrimaryOption()) return aCustomization ? dbocsEditableBold : dbocsReadOnlyBold;
    } else if (option && (option->CustomizedValues() & CustomizedFlagOf(aItem)) != 0) {
      const bool spouseColumn = aItem == dbogiSpouseIncome || aItem == dbogiSpousePercent;
      const bool plansEdits = act.DBPlan() && act.DBPlan()->AllowsEditingOptions();
      return aCustomization || (plansEdits && spouseColumn) ? dbocsEditableBold : dbocsReadOnlyBold;
    }
  }
  return editable ? dbocsEditable : dbocsNone;
}

}  // namespace kivu
