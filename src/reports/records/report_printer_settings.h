#pragma once
// The printer setup remembered per report and for the main printer, kept in
// the current user's registry under "\Software\Kestwind, Inc.\Printer".
// A report's value is "1," or "0," (used or not) and its escaped setup; the
// value "Default" is the escaped printer name, "," and the escaped setup.
#include <string>

#include "shared/owned_list.h"

namespace kivu {

inline constexpr const char* kPrinterSettingsKey = "\\Software\\Kestwind, Inc.\\Printer";

class TReportPrinterSettings {
public:
  explicit TReportPrinterSettings(std::string aReportID) : FReportID(std::move(aReportID)) {}
  const std::string& ReportID() const { return FReportID; }
  // The report engine's setup as text; stored and handed back unchanged.
  const std::string& PrinterSettings() const { return FPrinterSettings; }
  void SetPrinterSettings(const std::string& aValue) { FPrinterSettings = aValue; }
  bool Active() const { return FActive; }
  void SetActive(bool aValue) { FActive = aValue; }

private:
  std::string FReportID;
  std::string FPrinterSettings;
  bool FActive = false;
};

struct TReportPrinterSettingsKeys {
  static std::string_view Name(const TReportPrinterSettings& aItem) { return aItem.ReportID(); }
};

class TReportPrinterSettingsList : public TOwnedList<TReportPrinterSettings, TReportPrinterSettingsKeys> {
public:
  // The report's entry (ID compared without regard to case), appended when
  // missing, with both values set.
  TReportPrinterSettings* Add(const std::string& aReportID, bool aActive, const std::string& aPrinterSettings);
  int IndexByID(const std::string& aReportID) const { return IndexOfName(aReportID); }
  TReportPrinterSettings* ByID(const std::string& aReportID) const { return ByName(aReportID); }

  // Empties everything, then reads the main printer (aDefault) and the
  // reports' setups (aList). A value that cannot be read is skipped and
  // named in the diagnostic log; the others still load.
  void LoadSettings(bool aDefault, bool aList);
  // Replaces every remembered value by what the flags ask to keep.
  void SaveSettings(bool aDefault, bool aList);

  const std::string& DefaultPrinterName() const { return FDefaultPrinterName; }
  void SetDefaultPrinterName(const std::string& aValue) { FDefaultPrinterName = aValue; }
  const std::string& DefaultPrinterSettings() const { return FDefaultPrinterSettings; }
  void SetDefaultPrinterSettings(const std::string& aValue) { FDefaultPrinterSettings = aValue; }

private:
  std::string FDefaultPrinterName;
  std::string FDefaultPrinterSettings;
};

}  // namespace kivu
