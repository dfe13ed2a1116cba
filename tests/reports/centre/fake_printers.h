#pragma once
// A printer list for tests: the two pseudo entries, then the given printers.
#include <map>
#include <string>
#include <vector>

#include "reports/centre/report_centre_rules.h"

namespace kivu::test {

class FakePrinterCatalog : public TReportPrinterCatalog {
public:
  std::vector<std::string> Installed;
  std::string Default;
  std::map<std::string, std::vector<std::string>> Papers;
  std::map<std::string, std::string> Current;

  std::vector<std::string> PrinterNames() const override {
    std::vector<std::string> names{"Default", "Screen"};
    names.insert(names.end(), Installed.begin(), Installed.end());
    return names;
  }
  std::string DefaultPrinterName() const override { return Default; }
  std::vector<std::string> PaperNames(const std::string& aPrinter) const override {
    const auto it = Papers.find(aPrinter);
    return it == Papers.end() ? std::vector<std::string>{} : it->second;
  }
  std::string CurrentPaperName(const std::string& aPrinter) const override {
    const auto it = Current.find(aPrinter);
    return it == Current.end() ? std::string() : it->second;
  }
};

// "Office Jet" (Letter, Legal) and the default "Laser" (current A4).
inline FakePrinterCatalog OfficePrinters() {
  FakePrinterCatalog printers;
  printers.Installed = {"Laser", "Office Jet"};
  printers.Default = "Laser";
  printers.Papers = {{"Laser", {"A4", "Letter"}}, {"Office Jet", {"Letter", "Legal"}}};
  printers.Current = {{"Laser", "A4"}, {"Office Jet", "Letter"}};
  return printers;
}

}  // namespace kivu::test
