#include "calculators/seventy2t/model/seventy2t_setup.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <sstream>

#include "shared/diag_logger.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "settings/web/called_service_types.h"

namespace kivu {

namespace {

const char* const kSection = "72t";
const char* const kRateSectionPrefix = "72t_Rate";

bool SameMonth(TDateTime a, TDateTime b) { return YearOf(a) == YearOf(b) && MonthOf(a) == MonthOf(b); }

// A rate the list can hold: a date in the years a rate list can speak of
// and a finite rate from 0 to 100 percent.
bool UsableRate(double aValue, TDateTime aDate) {
  if (!std::isfinite(aValue) || !std::isfinite(aDate)) return false;
  if (aValue < 0 || aValue > 100) return false;
  return aDate >= EncodeDate(1900, 1, 1) && aDate < EncodeDate(2200, 1, 1);
}

}  // namespace

int T72Rates::IndexOfDate(TDateTime aDate) const {
  for (int i = 0; i < Count(); ++i)
    if (SameMonth(FItems[static_cast<size_t>(i)].Date(), aDate)) return i;
  return -1;
}

void T72Rates::Sort() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const T72Rate& a, const T72Rate& b) {
    return Round(a.Date()) < Round(b.Date());
  });
}

const T72Rate* T72Rates::RateNear(TDateTime aDate) const {
  for (const T72Rate& rate : FItems)
    if (std::fabs(rate.Date() - aDate) <= 1.0) return &rate;
  return nullptr;
}

double T72Rates::GetCurrentRate(TDateTime& aDate) const {
  const TDateTime today = Date();
  const TDateTime lastMonth = StartOfTheMonth(IncMonth(StartOfTheMonth(today), -1));
  const TDateTime monthBefore = StartOfTheMonth(IncMonth(lastMonth, -1));
  const T72Rate* first = RateNear(lastMonth);
  const T72Rate* second = RateNear(monthBefore);
  if (!first || !second) {
    aDate = -1;
    return -1;
  }
  aDate = today;
  return std::max({kRateFloor, first->Value(), second->Value()});
}

T72tSetup::T72tSetup(TMemIniFile* aDBINIFile) : TBaseConfig(aDBINIFile) {}

void T72tSetup::LoadSettings(TMemIniFile& aIni) {
  DebugMessage("Trace", 0, "T72tSetup.LoadSettings");
  try {
    TBaseConfig::LoadSettings(aIni);
    FLink = aIni.ReadString(kSection, "Link", kDefault72tLink);
    FRates.Clear();
    if (!aIni.ValueExists(kSection, "Count")) {
      // Settings that never held a list start from the shipped one.
      Read72tRateListText(Shipped72tRateListText(), FRates);
    } else {
      const int count = std::min(aIni.ReadInteger(kSection, "Count", 0), T72Rates::kMaxRates);
      for (int i = 1; i <= count; ++i) {
        const std::string section = kRateSectionPrefix + std::to_string(i);
        const TDateTime date = aIni.ReadDate(section, "Date", -1);
        const double value = aIni.ReadFloat(section, "Rate", -1);
        if (date < 0 || value < 0 || !UsableRate(value, date)) continue;
        if (FRates.IndexOfDate(date) >= 0) continue;
        FRates.Add(value, date);
      }
    }
    FHistoryChartShowAllYears = aIni.ReadBool(kSection, "HistoryChartShowAllYears", false);
    FHistoryChartYears = std::clamp(aIni.ReadInteger(kSection, "HistoryChartYears", 5), 1, 99);
    FShowCalcExplainInReport = aIni.ReadBool(kSection, "ShowCalcExplainInReport", false);
  } catch (const std::exception& e) {
    DebugMessage("T72tSetup.LoadSettings", 0x000000FF, e.what());
    throw;
  }
}

void T72tSetup::SaveSettings(TMemIniFile& aIni) {
  TBaseConfig::SaveSettings(aIni);
  for (const std::string& section : aIni.ReadSections()) {
    if (section.size() >= 3 && std::equal(section.begin(), section.begin() + 3, kSection, [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        }))
      aIni.EraseSection(section);
  }
  aIni.WriteInteger(kSection, "Count", FRates.Count());
  for (int i = 0; i < FRates.Count(); ++i) {
    const std::string section = kRateSectionPrefix + std::to_string(i + 1);
    aIni.WriteDate(section, "Date", FRates[i].Date());
    aIni.WriteFloat(section, "Rate", FRates[i].Value());
  }
  aIni.WriteBool(kSection, "HistoryChartShowAllYears", FHistoryChartShowAllYears);
  aIni.WriteInteger(kSection, "HistoryChartYears", FHistoryChartYears);
  aIni.WriteBool(kSection, "ShowCalcExplainInReport", FShowCalcExplainInReport);
}

std::string T72tSetup::ReplaceRates(const TSeventy2TRateArray& aRates) {
  if (aRates.Count() > T72Rates::kMaxRates) return kTooManyRatesInReply;
  T72Rates received;
  for (int i = 0; i < aRates.Count(); ++i) {
    const TSeventy2TRate* rate = aRates[i];
    if (!rate || !UsableRate(rate->ROR(), rate->RateDate())) continue;
    received.Add(rate->ROR(), rate->RateDate());
  }
  if (received.Empty()) return kNoRatesInReply;
  received.Sort();
  FRates = std::move(received);
  return {};
}

void Read72tRateListText(const std::string& aText, T72Rates& aRates) {
  std::istringstream lines(aText.substr(0, 1 << 20));
  std::string line;
  int read = 0;
  while (read < T72Rates::kMaxRates && std::getline(lines, line)) {
    if (line.empty() || line[0] == '#' || line.size() > 200) continue;
    ++read;
    int year = 0, month = 0;
    double value = -1;
    char dash = 0, comma = 0;
    std::istringstream fields(line);
    if (!(fields >> year >> dash >> month >> comma >> value) || dash != '-' || comma != ',') continue;
    if (month < 1 || month > 12 || year < 1900 || year >= 2200) continue;
    const TDateTime date = EncodeDate(year, month, 1);
    if (!UsableRate(value, date) || aRates.IndexOfDate(date) >= 0) continue;
    aRates.Add(value, date);
  }
  aRates.Sort();
}

}  // namespace kivu
