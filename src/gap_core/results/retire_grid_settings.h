#pragma once
// The retirement values grid's own keys in the settings text, section
// "TfrmPensionMonthlyValues": the footer row and its font, "Show Pennies",
// the export detail choice, and the column choices it writes beside the
// shared "PENSION_CONFIG" settings. Out-of-range stored choices read as 0.
#include <string>

namespace kivu {

class TMemIniFile;
class TPensionConfig;

enum TRetireGridFooterFont : int { rgffNormal, rgffAlwaysDifferent, rgffChangeOnMouseOver };

struct TRetireGridSettings {
  static constexpr const char* kSection = "TfrmPensionMonthlyValues";

  int DetailViewType = 0;  // 0 none, 1 budget, 2 tax brackets, 3 account taxation
  bool ShowPennies = false;
  int FooterFontOption = rgffNormal;
  int FooterFontOffset = 0;  // 0 to 2
  bool FooterFontBold = true;
  bool ShowFooterRow = false;
  int AfterExportData = 0;  // section "ExportData": 0 none, 1 open file, 2 open folder

  void Load(const TMemIniFile& aIni);
  // The grid keys, and the three column choices of aConfig under the
  // grid's section too. The detail choice only while its group is offered.
  void Save(TMemIniFile& aIni, const TPensionConfig& aConfig, bool aExportOptionsVisible) const;
};

// The footer's font size and weight: the grid font's, or with the offset
// and the bold option while the footer is to look different.
struct TRetireGridFooterFontLook {
  int PointSize;
  bool Bold;
};
TRetireGridFooterFontLook RetireGridFooterFont(int aGridPointSize, bool aGridBold, const TRetireGridSettings& aSettings,
                                               bool aDifferent);

}  // namespace kivu
