#include "calculators/max_contribution/model/mea_457_history.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "paycheck/mea_dollar_limits.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr int kUnifiedLimitYear = 2002;

double Limit457(int aYear) {
  try {
    return GetMEA457Limit(aYear).ToDouble();
  } catch (const EKIVUException&) {  // a year before any 457 limit: nothing could be deferred
    return 0;
  }
}

// A number as the text holds it; 0 for anything that is not one.
double NumberOf(const std::string& aText) {
  const std::string t = Trim(aText);
  if (t.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end == t.c_str() || *end != '\0' || !(v == v) || v > 1e12 || v < -1e12) return 0;
  return v;
}

std::string Whole(double aValue) { return std::to_string(Round(aValue)); }

}  // namespace

double TMEA457HistoricComp::Unused() const {
  double cap = FLimit;
  if (FYear < kUnifiedLimitYear) cap = std::min(FLimit, FComp * 0.25);
  return static_cast<double>(Round(std::max(cap - FContrib, 0.0)));
}

TMEA457HistoricComp* TMEA457HistoricComps::Add(int aYear, double aContrib, double aComp, double aLimit) {
  return AddNew(aYear, aContrib, aComp, aLimit);
}

int TMEA457HistoricComps::IndexOfYear(int aYear) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->FYear == aYear) return i;
  return -1;
}

void TMEA457HistoricComps::SetFirstyear(int aValue) {
  const int value = aValue <= kFirst457Year - 1 ? kFirst457Year : aValue;
  if (value == FFirstYear) return;
  FFirstYear = value;
  CheckYearList();
  DoChanged();
}

void TMEA457HistoricComps::SetMEACalcyear(int aValue) {
  if (aValue == FMEACalcYear) return;
  FMEACalcYear = aValue;
  CheckYearList();
  DoChanged();
}

void TMEA457HistoricComps::CheckYearList() {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->FYear < FFirstYear || Items(i)->FYear > FMEACalcYear) Delete(i);
  if (FMEACalcYear - FFirstYear >= MaxYears) return;
  for (int y = FFirstYear; y <= FMEACalcYear; ++y)
    if (IndexOfYear(y) < 0) Add(y, 0, 0, Limit457(y));
  Sort([](const TMEA457HistoricComp& a, const TMEA457HistoricComp& b) { return a.FYear < b.FYear; });
}

void TMEA457HistoricComps::LoadFromText(int aFirstYear, int aMEACalcYear, const std::string& aText) {
  if (aText.size() > MaxTextLength)
    throw EKIVUException("The prior 457 contributions are too long to be read.");
  if (aMEACalcYear - aFirstYear >= MaxYears)
    throw EKIVUException(Format("The prior 457 contributions cover too many years (%d to %d).",
                                {aFirstYear, aMEACalcYear}));
  std::map<std::string, std::string> values;
  size_t start = 0;
  while (start <= aText.size()) {
    size_t end = aText.find_first_of("\r\n", start);
    if (end == std::string::npos) end = aText.size();
    const std::string line = aText.substr(start, end - start);
    const size_t eq = line.find('=');
    if (eq != std::string::npos) {
      const std::string key = UpperCase(Trim(line.substr(0, eq)));
      if (!values.count(key)) values[key] = line.substr(eq + 1);
    }
    start = end + 1;
  }
  auto valueOf = [&](const std::string& aKey) {
    const auto it = values.find(UpperCase(aKey));
    return it == values.end() ? 0.0 : NumberOf(it->second);
  };
  Clear();
  FFirstYear = aFirstYear;
  FMEACalcYear = aMEACalcYear;
  for (int y = aFirstYear; y <= aMEACalcYear; ++y) {
    const std::string year = std::to_string(y);
    const double comp = y < kUnifiedLimitYear ? valueOf("Comp" + year) : 0;
    Add(y, valueOf("Year" + year), comp, Limit457(y));
  }
  DoChanged();
}

std::string TMEA457HistoricComps::SaveToText() const {
  std::string text;
  auto line = [&](const std::string& aLine) {
    if (!text.empty()) text += "\r\n";
    text += aLine;
  };
  for (int i = 0; i < Count(); ++i) {
    const TMEA457HistoricComp& item = *Items(i);
    const std::string year = std::to_string(item.FYear);
    if (item.FYear < kUnifiedLimitYear) line("Comp" + year + "=" + Whole(item.FComp));
    line("Year" + year + "=" + Whole(item.FContrib));
  }
  return text;
}

double TMEA457HistoricComps::TotalUnusedContrib() const {
  double total = 0;
  for (int i = 0; i < Count(); ++i) total += Items(i)->Unused();
  return total;
}

void TMEA457HistoricComps::DoChanged() {
  if (FOnChanged) FOnChanged(*this);
}

}  // namespace kivu
