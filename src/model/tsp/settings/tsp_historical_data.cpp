#include "model/tsp/settings/tsp_historical_data.h"
#include "shared/rtl/class_name.h"

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "settings/web/called_services.h"

namespace kivu {

namespace {

const char* const kSection = "TSPHistoricData";
const char* const kErrorCaption = "Error Accessing Historical TSP Data on Server";
const char* const kErrorLead = "The following error occurred accessing historical data on the server: ";

TTSPDataErrorReport& ErrorReport() {
  static TTSPDataErrorReport report;
  return report;
}

void Report(const std::string& aText) {
  if (ErrorReport()) ErrorReport()(kErrorCaption, aText);
  else DebugMessage("TSP", 0x000000FF, std::string(kErrorCaption) + ": " + aText);
}

std::string ClassNameOf(const std::exception& e) { return ShortClassName(typeid(e)); }

}  // namespace

void SetTSPDataErrorReport(TTSPDataErrorReport aReport) { ErrorReport() = std::move(aReport); }

void TTSPHistoricalData::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  FMonthlyData.Clear();
  FAnnualData.Clear();
  const int count = aIni.ReadInteger(kSection, "Count", 0);
  FHasData = count > 0;
  for (int i = 0; i < count; ++i) {
    const std::string section = kSection + std::to_string(i);
    const int date = aIni.ReadInteger(section, "Date", -1);
    if (date < 0) continue;
    FMonthlyData.Add(date, aIni.ReadFloat(section, "G", -1), aIni.ReadFloat(section, "F", -1),
                     aIni.ReadFloat(section, "C", -1), aIni.ReadFloat(section, "S", -1),
                     aIni.ReadFloat(section, "I", -1), aIni.ValueExists(section, "S"), aIni.ValueExists(section, "I"));
  }
  FMonthlyData.Sort();
  CalcAnnualData();
  FDataChanged = false;
}

void TTSPHistoricalData::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  if (!FDataChanged) return;
  aIni.WriteInteger(kSection, "Count", FMonthlyData.Count());
  for (int i = 0; i < FMonthlyData.Count(); ++i) {
    const TTSPValues& v = FMonthlyData[i];
    const std::string section = kSection + std::to_string(i);
    aIni.EraseSection(section);
    aIni.WriteInteger(section, "Date", v.FDate);
    aIni.WriteFloat(section, "G", v.FGRate);
    aIni.WriteFloat(section, "F", v.FFRate);
    aIni.WriteFloat(section, "C", v.FCRate);
    if (v.FHasSRate) aIni.WriteFloat(section, "S", v.FSRate);
    if (v.FHasIRate) aIni.WriteFloat(section, "I", v.FIRate);
  }
}

void TTSPHistoricalData::CalcAnnualData() {
  if (FMonthlyData.Count() == 0) return;
  FAnnualData.Clear();
  FMonthlyData.Sort();
  int i = 0;
  while (i < FMonthlyData.Count()) {
    const int year = FMonthlyData[i].FYear;
    double product[5] = {1, 1, 1, 1, 1};
    bool has[5] = {true, true, true, false, false};
    for (; i < FMonthlyData.Count() && FMonthlyData[i].FYear == year; ++i) {
      const TTSPValues& m = FMonthlyData[i];
      for (int f = tspG; f <= tspI; ++f) {
        const auto fund = static_cast<TGFCSIFundType>(f);
        if (!m.HasRate(fund)) continue;
        product[f] *= 1 + m.GetRate(fund) / 100;
        has[f] = true;
      }
    }
    auto rate = [&](int f) { return (product[f] - 1) * 100; };
    FAnnualData.Add(static_cast<int>(EncodeDate(year, 1, 1)), rate(tspG), rate(tspF), rate(tspC),
                    has[tspS] ? rate(tspS) : 0, has[tspI] ? rate(tspI) : 0, has[tspS], has[tspI]);
  }
}

double TTSPHistoricalData::GetHistoricalAverage(TGFCSIFundType aFundType, int aYears) const {
  int start = 0;
  if (aYears > 0) start = std::max(0, FMonthlyData.Count() - aYears * 12);
  double product = 1;
  int months = 0;
  for (int i = start; i < FMonthlyData.Count(); ++i) {
    const TTSPValues& m = FMonthlyData[i];
    if (!m.HasRate(aFundType)) continue;
    product *= 1 + m.GetRate(aFundType) / 100;
    ++months;
  }
  if (months == 0) return 0;
  product = std::pow(product, 12.0 / months);
  return RoundToDecimals((product - 1) * 100, 4);
}

void TTSPHistoricalData::UpdateHistoricalData(ITSPHistory& aService) {
  try {
    // The new history is built aside: a failed or empty reply never costs the
    // stored one.
    TCheckedTSPRateList reply = GetTSPRateListChecked(aService, -1);
    if (!reply.Ok() || reply.Rates->Count() == 0) {
      Report(kErrorLead + (reply.Ok() ? std::string(kNoListFromServer) : reply.Reason));
      return;
    }
    TTSPValuesList months;
    for (int i = 0; i < reply.Rates->Count(); ++i) {
      const TSPHistoricalInfo* record = (*reply.Rates)[i];
      if (!record) continue;
      const TSPHistoricalInfo& r = *record;
      months.Add(static_cast<int>(std::floor(r.RateDate())), r.GRate(), r.FRate(), r.CRate(), r.SRate(), r.IRate(),
                 r.HasSRate(), r.HasIRate());
    }
    FMonthlyData = std::move(months);
    CalcAnnualData();
    FHasData = true;
    FDataChanged = true;
  } catch (const std::exception& e) {
    Report(Format("%s [%s]", {kErrorLead + std::string(e.what()), ClassNameOf(e)}));
    throw;
  }
}

}  // namespace kivu
