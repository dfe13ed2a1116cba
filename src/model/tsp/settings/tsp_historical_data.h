#pragma once
// "TSPHistoricalData": the published monthly returns of the five TSP funds,
// the yearly returns built from them, compound averages over the last years,
// and the refresh from the maker's web service.
#include <functional>
#include <string>

#include "model/tsp/settings/tsp_values.h"
#include "settings/base_config.h"

namespace kivu {

class ITSPHistory;

// Where a failed refresh tells the adviser (the window layer installs a
// message box; without one the message goes to the diagnostic log).
using TTSPDataErrorReport = std::function<void(const std::string& aCaption, const std::string& aText)>;
void SetTSPDataErrorReport(TTSPDataErrorReport aReport);

class TTSPHistoricalData : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TTSPHistoricalData";
  explicit TTSPHistoricalData(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  // Writes only after a successful refresh.
  void SaveSettings(TMemIniFile& aIni) override;

  bool HasTSPData() const { return FHasData; }
  bool DataChanged() const { return FDataChanged; }
  const TTSPValuesList& MonthlyData() const { return FMonthlyData; }
  TTSPValuesList& MonthlyData() { return FMonthlyData; }
  const TTSPValuesList& AnnualData() const { return FAnnualData; }

  // Rebuilds the yearly rows from the months (nothing without months).
  void CalcAnnualData();
  // The compound yearly average of the fund over the last aYears years of
  // months (all months for 0), in percent to four decimals; 0 without months.
  double GetHistoricalAverage(TGFCSIFundType aFundType, int aYears) const;

  // The whole history from the service. The stored history is replaced only
  // by a reply without an error text that holds at least one month; any
  // other reply keeps it and is reported; a failing call is reported and
  // raised again.
  void UpdateHistoricalData(ITSPHistory& aService);

private:
  bool FHasData = false;
  TTSPValuesList FMonthlyData;
  bool FDataChanged = false;
  TTSPValuesList FAnnualData;
};

}  // namespace kivu
