#pragma once
// The rules of the survivor payout option grid that need no widgets: which
// columns and bands are shown for the user's choices and the tax method, the
// order of the bands, the column settings kept per adviser, the grid's size,
// the percent display texts and formats, which cells may be edited and how
// customised values are styled. The grid view applies what these answer.
#include <array>
#include <string>
#include <vector>

#include "gap_core/results/db_option_data.h"
#include "gap_core/settings/gap_settings_enums.h"
#include "model/model_enums.h"

namespace kivu {

class TDBPlan;
class TMemIniFile;

// The grid's bands, in their default order.
enum TDBOptionGridBand : int { dbogbName, dbogbSavings, dbogbBothAlive, dbogbMemberSurvivor, dbogbSpouseSurvivor };
inline constexpr int kDBOptionGridBandCount = dbogbSpouseSurvivor + 1;

// The user's choices in the "Defined Benefit Config" panel.
struct TDBOptionGridChoices {
  bool ShowShortName = true;
  bool ShowAddSavings = true;
  bool ShowAddSavingsInMonths = false;
  TDBGridAddSavingsPosition SavingsPosition = aspBeforeValues;
  bool BothIncome = true;
  bool BothPercent = false;
  bool BothInitialCost = false;
  bool BothLifetimeCost = false;
  bool ClientIncome = true;
  bool ClientPercent = true;
  bool SpouseIncome = true;
  bool SpousePercent = true;
};

enum TDBOptionCellStyle { dbocsNone, dbocsEditable, dbocsEditableBold, dbocsReadOnlyBold };

class TDBOptionGridLayout {
public:
  TDBOptionGridLayout();

  // ---- Columns ----
  static const char* ColumnName(int aItem);
  static const char* ColumnCaption(int aItem);
  static TDBOptionGridBand BandOf(int aItem);
  static const char* BandCaption(TDBOptionGridBand aBand);
  bool ColumnVisible(int aItem) const { return FVisible.at(static_cast<std::size_t>(aItem)); }
  int ColumnIndex(int aItem) const { return FColIdx.at(static_cast<std::size_t>(aItem)); }
  void SetColumnIndex(int aItem, int aIndex) { FColIdx.at(static_cast<std::size_t>(aItem)) = aIndex; }
  // The items of a band in their column order.
  std::vector<int> BandColumns(TDBOptionGridBand aBand) const;
  // A band with a caption is shown when one of its columns is; the name
  // band always.
  bool BandVisible(TDBOptionGridBand aBand) const;
  // The savings band second, or last for "Right of Values".
  std::vector<TDBOptionGridBand> BandOrder() const;

  // ---- Choices ----
  TDBOptionGridChoices& Choices() { return FChoices; }
  const TDBOptionGridChoices& Choices() const { return FChoices; }

  // The columns shown before any settings are read.
  void SetDefaultColumns(TRetireTaxMethod aTaxMethod);
  // Reads the columns and the savings position from the section (the
  // defaults where a key is missing) and sets the choices from them.
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection, TRetireTaxMethod aTaxMethod);
  // Erases the section and writes every column and the savings position.
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  bool SettingsLoaded() const { return FSettingsLoaded; }

  // Shows the columns the choices ask for; true when a savings column
  // changed visibility (the band caption and note then need refreshing).
  bool ApplyVisibility(TRetireTaxMethod aTaxMethod, bool aCalcBasedOnPercentOfPrimary);

  // ---- Captions ----
  // "Savings per Paycheck Needed" or "Monthly Savings Needed".
  static std::string SavingsBandCaption(TAddSavingsFreq aFreq, int aPaysPerYear);
  // The delayed-savings columns: aDelayText is " Starting in 2 Years" and
  // the like.
  static std::string DelayedCaption(int aItem, const std::string& aDelayText);

  // ---- Size ----
  // Header plus the rows (at least 3, at most 10, or 99 when showing all),
  // 32 pixels for no rows, plus 2.
  static int GridHeight(int aHeaderHeight, int aRowHeight, int aRowCount, bool aShowAll);
  // Pixels at the screen's resolution: the dragged width when sizing is
  // allowed and the grid was dragged, else 540.
  static int GridWidth(bool aAllowHSizing, int aHSizing, int aPixelsPerInch);
  // The dragged width scaled back to 96 pixels per inch.
  static int StoredWidth(int aWidth, int aPixelsPerInch);

  // ---- Texts and formats ----
  // The survivor percents' base pattern for aDecimals decimals (written by
  // the program; the pop-up text is joined to it as a literal).
  static std::string SurvivorPercentPattern(int aDecimals);
  // A survivor percent's text without leading zeros ("000" loses two, then
  // each leading "00" one).
  static std::string TrimLeadingZeros(std::string aText);
  // ",0.0000%" for 4 decimals, ",0%" for none.
  static std::string PercentOfPrimaryFormat(int aDecimals);
  // The text of a percent-of-primary cell whose value reads aText.
  static std::string PercentOfPrimaryText(const TDBPlan* aPlan, const TDBAccountGridOption& aRow, int aRecordIndex,
                                          const std::string& aText);

  // ---- Editing and styles ----
  // Whether the cell may be edited, with "Allow Customization of Values"
  // on or off.
  static bool CanEdit(const TDBOptionData& aData, bool aDBPerson, int aRecordIndex, int aItem, bool aCustomization);
  static TDBOptionCellStyle CellStyle(const TDBOptionData& aData, bool aDBPerson, int aRecordIndex, int aItem,
                                      bool aCustomization);

private:
  void SetVisible(int aItem, bool aValue) { FVisible.at(static_cast<std::size_t>(aItem)) = aValue; }
  void ChoicesFromColumns();

  std::array<bool, kDBOptionGridItemCount> FVisible{};
  std::array<int, kDBOptionGridItemCount> FColIdx{};
  TDBOptionGridChoices FChoices;
  bool FSettingsLoaded = false;
};

}  // namespace kivu
