#include "pension/federal/fed_rate_files.h"

#include <sstream>
#include <vector>

#include "shared/rtl/format.h"

namespace kivu {

namespace {

// The words of each line that holds something, with its line number.
struct TLine {
  int Number = 0;
  std::string Text;
  std::vector<std::string> Words;
};

std::vector<TLine> Lines(const std::string& aText) {
  std::vector<TLine> lines;
  std::istringstream in(aText);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::string body = text.substr(0, text.find('#'));
    std::istringstream words(body);
    TLine line{n, text, {}};
    for (std::string w; words >> w;) line.Words.push_back(w);
    if (!line.Words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

bool ToNumber(const std::string& aWord, double& aValue) {
  std::size_t used = 0;
  try {
    aValue = std::stod(aWord, &used);
  } catch (...) {
    return false;
  }
  return used == aWord.size() && aValue >= 0;
}

bool ToInt(const std::string& aWord, int& aValue) {
  double v = 0;
  if (!ToNumber(aWord, v) || v != static_cast<int>(v)) return false;
  aValue = static_cast<int>(v);
  return true;
}

bool ToDate(const std::string& aWord, TDateTime& aDate) {
  int y = 0, m = 0, d = 0;
  char dash1 = 0, dash2 = 0;
  std::istringstream in(aWord);
  if (!(in >> y >> dash1 >> m >> dash2 >> d) || dash1 != '-' || dash2 != '-' || !in.eof()) return false;
  if (y < 1900 || m < 1 || m > 12 || d < 1 || d > DaysInAMonth(y, m)) return false;
  aDate = EncodeDate(y, m, d);
  return true;
}

std::string NotUnderstood(const char* aTable, const TLine& aLine) {
  return Format("Line %d of the %s is not understood: \"%s\".", {aLine.Number, aTable, aLine.Text});
}

}  // namespace

bool ReadFEGLIRateTable(const std::string& aText, TFEGLIRateTable& aTable, std::string& aError) {
  static const char* const kTable = "FEGLI premium table";
  TFEGLIRateTable t;
  t.EffectiveDate = 0;
  const std::map<std::string, double TFEGLIRateTable::*> basic = {
      {"basic_employee", &TFEGLIRateTable::BasicEmployee},
      {"basic_retired_none", &TFEGLIRateTable::BasicRetiredNone},
      {"basic_retired_50", &TFEGLIRateTable::BasicRetired50},
      {"basic_retired_75", &TFEGLIRateTable::BasicRetired75},
      {"basic_after65_none", &TFEGLIRateTable::BasicAfter65None},
      {"basic_after65_50", &TFEGLIRateTable::BasicAfter65Of50},
  };
  const std::map<std::string, std::vector<TFEGLIAgeRate> TFEGLIRateTable::*> bands = {
      {"option_a", &TFEGLIRateTable::OptionA},
      {"option_b", &TFEGLIRateTable::OptionB},
      {"option_c", &TFEGLIRateTable::OptionC},
  };
  for (const TLine& line : Lines(aText)) {
    const std::vector<std::string>& w = line.Words;
    bool ok = false;
    if (w[0] == "effective" && w.size() == 2) {
      ok = ToDate(w[1], t.EffectiveDate);
    } else if (auto b = basic.find(w[0]); b != basic.end() && w.size() == 2) {
      ok = ToNumber(w[1], t.*(b->second));
    } else if (auto o = bands.find(w[0]); o != bands.end() && w.size() == 3) {
      TFEGLIAgeRate band;
      std::vector<TFEGLIAgeRate>& list = t.*(o->second);
      // Bands run upwards by age.
      ok = ToInt(w[1], band.MinAge) && ToNumber(w[2], band.Rate) && (list.empty() || band.MinAge > list.back().MinAge);
      if (ok) list.push_back(band);
    }
    if (!ok) {
      aError = NotUnderstood(kTable, line);
      return false;
    }
  }
  if (t.EffectiveDate <= 0) {
    aError = Format("The %s has no effective date.", {kTable});
    return false;
  }
  if (t.OptionA.empty() || t.OptionB.empty() || t.OptionC.empty()) {
    aError = Format("The %s lacks the rates of an option.", {kTable});
    return false;
  }
  aTable = std::move(t);
  aError.clear();
  return true;
}

bool ReadFedDepositRateTable(const std::string& aText, std::map<int, double>& aRates, std::string& aError) {
  static const char* const kTable = "deposit interest table";
  std::map<int, double> rates;
  for (const TLine& line : Lines(aText)) {
    int year = 0;
    double rate = 0;
    if (line.Words.size() != 2 || !ToInt(line.Words[0], year) || year < 1900 || !ToNumber(line.Words[1], rate) ||
        !rates.emplace(year, rate).second) {
      aError = NotUnderstood(kTable, line);
      return false;
    }
  }
  aRates = std::move(rates);
  aError.clear();
  return true;
}

bool ReadCSRSPresentValueFactorTable(const std::string& aText, std::map<int, double>& aFactors, std::string& aError) {
  static const char* const kTable = "CSRS present value factor table";
  std::map<int, double> factors;
  for (const TLine& line : Lines(aText)) {
    int age = 0;
    double factor = 0;
    if (line.Words.size() != 2 || !ToInt(line.Words[0], age) || age < 0 || age > 120 ||
        !ToNumber(line.Words[1], factor) || factor <= 0 || !factors.emplace(age, factor).second) {
      aError = NotUnderstood(kTable, line);
      return false;
    }
  }
  if (factors.empty()) {
    aError = Format("The %s holds no factor.", {kTable});
    return false;
  }
  aFactors = std::move(factors);
  aError.clear();
  return true;
}

}  // namespace kivu
