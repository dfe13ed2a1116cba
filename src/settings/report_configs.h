#pragma once
// The report selections of the calculators: which reports each calculator
// view lists in which order and which are ticked, and the named selections
// an adviser keeps per calculator.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

class TMemIniFile;

struct TCalculatorReportConfig {
  std::string ReportType;
  std::string Category;  // empty for the general reports
  std::vector<std::string> ReportIdOrder;
  std::vector<std::string> CheckedReportIDs;
  bool OrderSet() const { return !ReportIdOrder.empty(); }
  bool HasSelectedReports() const { return !CheckedReportIDs.empty(); }
};

class TCalculatorReportConfigs {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TCalculatorReportConfig& Items(int aIndex) { return *FItems.at(static_cast<size_t>(aIndex)); }
  const TCalculatorReportConfig& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  void Add(std::unique_ptr<TCalculatorReportConfig> aItem) { FItems.push_back(std::move(aItem)); }
  // The selection of the type and category, made when there is none.
  TCalculatorReportConfig& Add(const std::string& aReportType, const std::string& aCategory);
  // Type and category compared without regard to case; null when absent.
  TCalculatorReportConfig* GetByTypeAndCat(const std::string& aReportType, const std::string& aCategory) const;
  void Clear() { FItems.clear(); }
  // A text for the diagnostics log.
  std::string Values() const;

  // The "Count" of the section named by the prefix and one section per
  // selection (the prefix and its index); blank types are skipped.
  void LoadFromIni(const TMemIniFile& aIni, const std::string& aPrefix);
  void SaveToIni(TMemIniFile& aIni, const std::string& aPrefix) const;

private:
  std::vector<std::unique_ptr<TCalculatorReportConfig>> FItems;
};

struct TNamedCalculatorReportConfig {
  std::string Name;
  TCalculatorReportConfigs Configs;
  bool CanModify = true;  // false for selections of the custom printer settings file
};

class TNamedCalculatorReportConfigs {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TNamedCalculatorReportConfig& Items(int aIndex) { return *FItems.at(static_cast<size_t>(aIndex)); }
  const TNamedCalculatorReportConfig& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  int IndexOf(const std::string& aName) const;
  TNamedCalculatorReportConfig* GetByName(const std::string& aName) const;
  // The last entry of the name (its CanModify set), else a new one.
  TNamedCalculatorReportConfig& CreateNew(const std::string& aName, bool aCanModify);
  void DeleteByName(const std::string& aName);

private:
  std::vector<std::unique_ptr<TNamedCalculatorReportConfig>> FItems;
};

struct TCalculatorNamedReportConfigs {
  std::string CalcName;
  TNamedCalculatorReportConfigs Configs;
};

class TCalculatorNamedReportConfigsList {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TCalculatorNamedReportConfigs& Items(int aIndex) { return *FItems.at(static_cast<size_t>(aIndex)); }
  const TCalculatorNamedReportConfigs& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  // Searched from the last entry; the name without regard to case.
  TCalculatorNamedReportConfigs* GetByCalcType(const std::string& aCalcName) const;
  TCalculatorNamedReportConfigs& Add(const std::string& aCalcName);
  void Clear() { FItems.clear(); }

  // The "CustomConfig" layout; a selection of a name already held is
  // refilled and takes the given CanModify.
  void LoadFromIni(const TMemIniFile& aIni, bool aCanModify);
  void SaveToIni(TMemIniFile& aIni) const;

private:
  std::vector<std::unique_ptr<TCalculatorNamedReportConfigs>> FItems;
};

}  // namespace kivu
