#pragma once
// The rows of the overview's survivor payout option grid: one row per visible
// payment option of a person's defined-benefit account, with its incomes,
// its cost against the primary (single-life) option and the additional
// savings the projection needs when that option is the one taken. The rows
// are the grid's provider-mode data source; edits in the grid go back to the
// account's options through it.
//
// Building the rows runs the projection once per option: each option is made
// the account's active one in turn, and the option that was active before is
// put back on every path, failures included.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "platform/griddata/grid_data_source.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TDBAccount;
class TDBActBaseOption;
class TRetireCalcs;

// The grid's item (column) indexes, in column order.
enum TDBOptionGridItem : int {
  dbogiID,
  dbogiIsPrimary,
  dbogiSelected,
  dbogiName,
  dbogiShortName,
  dbogiSavingsToday,
  dbogiSavingsPreTax,
  dbogiSavingsAfterTax,
  dbogiSavingsInMonths,
  dbogiSavingsInMonthsPreTax,
  dbogiSavingsInMonthsAfterTax,
  dbogiBothIncome,
  dbogiBothPercent,
  dbogiBothInitialCost,
  dbogiBothLifetimeCost,
  dbogiClientIncome,
  dbogiClientPercent,
  dbogiSpouseIncome,
  dbogiSpousePercent,
  dbogiSpouseCustomPercent,
  dbogiSpouseCustomDollar,
};
inline constexpr int kDBOptionGridItemCount = dbogiSpouseCustomDollar + 1;

class TDBAccountGridOption {
public:
  // aPercentDecimals: the decimals the survivor percents are written with.
  TDBAccountGridOption(int aPercentDecimals, std::string aPopupText);

  int ID = 0;
  TClientSpouse ClientSpouse = csClient;
  bool IsPrimary = false;
  bool Selected = false;
  std::string Name;
  std::string ShortName;
  std::string Description;
  Currency BothIncome;
  double BothPercent = 0;
  double InitialCost = 0;
  double LifetimeCost = 0;
  Currency ClientIncome;
  double ClientPercent = 0;
  Currency SpouseIncome;
  double SpousePercent = 0;
  bool SpouseCustomPercent = false;
  bool SpouseCustomDollar = false;
  double SavingsToday = 0;
  double SavingsInMonths = 0;
  double SavingsPreTax = 0;
  double SavingsInMonthsPreTax = 0;
  double SavingsAfterTax = 0;
  double SavingsInMonthsAfterTax = 0;

  // The percent with the row's mask, the pop-up text when it is negative.
  std::string ClientPercentStr() const { return PercentStr(ClientPercent); }
  std::string SpousePercentStr() const { return PercentStr(SpousePercent); }
  const std::string& PopupText() const { return FPopupText; }
  const std::string& PercentMask() const { return FPercentMask; }

private:
  std::string PercentStr(double aPercent) const;

  std::string FPopupText;
  std::string FPercentMask;
};

class TDBAccountGridOptionList {
public:
  TDBAccountGridOption& Add(int aPercentDecimals, const std::string& aPopupText);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  TDBAccountGridOption& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  // The first row of the option, null when none.
  TDBAccountGridOption* GetOptionByID(int aID) const;

private:
  std::vector<std::unique_ptr<TDBAccountGridOption>> FItems;
};

// The savings one option needs, read from the projection with that option
// active (each read runs the projection when it is stale).
struct TDBOptionSavings {
  double Today = 0;
  double InMonths = 0;
  double PreTax = 0;
  double InMonthsPreTax = 0;
  double AfterTax = 0;
  double InMonthsAfterTax = 0;
};

class TDBOptionData : public griddata::GridDataSource {
public:
  // Reads the savings of the active option for the person, starting today
  // and aYearsToWait years from now.
  using TSavingsReader = std::function<TDBOptionSavings(TRetireCalcs&, TClientSpouse, double aYearsToWait)>;
  // An error box: title and text.
  using TErrorBox = std::function<void(const std::string& aTitle, const std::string& aText)>;

  explicit TDBOptionData(TRetireCalcs& aRetireCalcs);
  ~TDBOptionData() override;

  TRetireCalcs& RetireCalcs() const { return FRetireCalcs; }
  TDBAccountGridOptionList& GridData() const { return *FGridData; }
  TDBAccount* DBAct() const { return FDBAct; }
  void SetDBAct(TDBAccount* aValue);
  int MonthsToWait() const { return FMonthsToWait; }
  void SetMonthsToWait(int aValue) { FMonthsToWait = aValue; }
  std::function<void()> OnEditedData;
  TErrorBox OnErrorBox;
  // The projection's own reader unless replaced.
  void SetSavingsReader(TSavingsReader aReader);

  // Rebuilds every row; raises what the projection raised, after the
  // active option has been put back.
  void UpdateData();

  // ---- Grid data source ----
  int RecordCount() const override { return FGridData->Count(); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override;
  bool SetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem, const Variant& aValue) override;

  // The option of the row in the account, null when it is gone (or there is
  // no account).
  TDBActBaseOption* OptionOfRow(int aRecordIndex) const;

  static TDBOptionSavings ReadProjectionSavings(TRetireCalcs& aCalcs, TClientSpouse aCS, double aYearsToWait);

private:
  void EditPrimary(TDBActBaseOption& aOption, int aItem, const Variant& aValue);
  bool EditOption(TDBActBaseOption& aOption, const TDBAccountGridOption& aRow, int aItem, const Variant& aValue);
  // A survivor percent typed in the grid: -1 for the pop-up text.
  double PercentEntry(const TDBAccountGridOption& aRow, const Variant& aValue) const;
  void ShowError(const std::string& aTitle, const std::string& aText) const;

  TRetireCalcs& FRetireCalcs;
  std::unique_ptr<TDBAccountGridOptionList> FGridData;
  TDBAccount* FDBAct = nullptr;
  int FMonthsToWait = 0;
  TSavingsReader FSavingsReader;
};

}  // namespace kivu
