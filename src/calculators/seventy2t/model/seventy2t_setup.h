#pragma once
// The 72(t) calculator's settings: the history of the monthly rates that
// limit the interest rate of a 72(t) payout, the link to the public rate
// list, the rate-history chart's options and a report option.
#include <memory>
#include <string>
#include <vector>

#include "settings/base_config.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TSeventy2TRateArray;

// One month's rate: the first day of the month and the rate in percent.
class T72Rate {
public:
  T72Rate(double aValue, TDateTime aDate) : FDate(aDate), FValue(aValue) {}
  TDateTime Date() const { return FDate; }
  double Value() const { return FValue; }

private:
  TDateTime FDate;
  double FValue;
};

// The list of rates, in the order added (Sort orders it by date).
class T72Rates {
public:
  // The most rates a list keeps: over 80 years of months.
  static constexpr int kMaxRates = 1000;
  // The interest rate may be up to the greater of this and 120 % of the
  // federal mid-term rate.
  static constexpr double kRateFloor = 5.00;

  void Add(double aValue, TDateTime aDate) { FItems.emplace_back(aValue, aDate); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  bool Empty() const { return FItems.empty(); }
  const T72Rate& operator[](int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  // The first rate of the date's year and month, else -1.
  int IndexOfDate(TDateTime aDate) const;
  // Ascending by date (to the whole day).
  void Sort();
  // The highest rate the calculator may assume for distributions beginning
  // this month: the greater of kRateFloor and the rates of the two months
  // before (each found within one day of the first of its month). When
  // either month is missing, -1 with aDate -1; otherwise aDate is today.
  double GetCurrentRate(TDateTime& aDate) const;

private:
  // The first rate dated within one day of aDate, else nullptr.
  const T72Rate* RateNear(TDateTime aDate) const;
  std::vector<T72Rate> FItems;
};

// The address of the IRS's public page of the monthly rate rulings.
inline constexpr const char* kDefault72tLink = "https://www.irs.gov/applicable-federal-rates";

class T72tSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "T72tSetup";
  explicit T72tSetup(TMemIniFile* aDBINIFile = nullptr);
  std::string ClassName() const override { return ClassNameText; }

  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  const std::string& Link() const { return FLink; }
  T72Rates& Rates() { return FRates; }
  const T72Rates& Rates() const { return FRates; }
  bool HistoryChartShowAllYears() const { return FHistoryChartShowAllYears; }
  void SetHistoryChartShowAllYears(bool aValue) { FHistoryChartShowAllYears = aValue; }
  int HistoryChartYears() const { return FHistoryChartYears; }
  void SetHistoryChartYears(int aValue) { FHistoryChartYears = aValue; }
  bool ShowCalcExplainInReport() const { return FShowCalcExplainInReport; }
  void SetShowCalcExplainInReport(bool aValue) { FShowCalcExplainInReport = aValue; }

  // Replaces the list by the service's rates, sorted; a reply with no
  // usable rate, or more than the list keeps, leaves the list as it was and
  // gives the reason ("" on success).
  std::string ReplaceRates(const TSeventy2TRateArray& aRates);

private:
  std::string FLink = kDefault72tLink;
  T72Rates FRates;
  bool FHistoryChartShowAllYears = false;
  int FHistoryChartYears = 5;
  bool FShowCalcExplainInReport = false;
};

// The shipped monthly rate list (120 % of the federal mid-term rate, annual
// compounding), the list a settings text without rates starts from.
const char* Shipped72tRateListText();
// Reads a rate list text: one "yyyy-mm,rate[,note]" line a month; blank
// lines and lines starting with "#" are skipped, so are malformed lines and
// a second rate for a month. At most T72Rates::kMaxRates lines are read.
void Read72tRateListText(const std::string& aText, T72Rates& aRates);

// The reasons an update of the list gives.
inline constexpr const char* kNoRatesInReply = "The rate service sent no usable rates.";
inline constexpr const char* kTooManyRatesInReply = "The rate service sent more rates than the list can keep.";

}  // namespace kivu
