#pragma once
// "PensionMax": the Pension Max calculator's settings: the cash-flow chart
// and grid options, the chart colours, the product names, the report fonts,
// colours and offsets, and the report disclaimer.
//
// The disclaimer is kept as HTML of Qt's rich-text subset. Older settings
// that hold RTF (or plain text) are read as their plain text and saved back
// as HTML.
#include <array>
#include <string>

#include "reports/records/report_fonts.h"
#include "settings/base_config.h"
#include "shared/highlight_colors.h"

namespace kivu {

enum TPenMaxChartBottomAxis : int { pmcbaSpouseAge, pmcbaRetireYear, pmcbaCalendarYear };
enum TPenMaxCashFlowIncomeType : int { pmcfitAnnual, pmcfitAvgMonthly };
enum TPensionMaxName : int { pmnPMax, pmnRetireIncomeMax };
enum TPMaxReserveFundName : int { pmrfnRerserve, pmrfnSide };

const char* PenMaxChartBottomAxisName(TPenMaxChartBottomAxis aValue);
const char* PenMaxCashFlowIncomeTypeName(TPenMaxCashFlowIncomeType aValue);

class TPMChartColors {
public:
  TPMChartColors() { AssignDefaultColors(); }
  void AssignDefaultColors();
  // Every colour back to its default first, then each stored one.
  void LoadSettings(const TMemIniFile& aIni);
  void SaveSettings(TMemIniFile& aIni) const;
  friend bool operator==(const TPMChartColors&, const TPMChartColors&) = default;

  TColor CashFlowPensionPreTax = 0;
  TColor CashFlowPensionAfterTax = 0;
  TColor CashFlowAnnuityPreTax = 0;
  TColor CashFlowAnnuityAfterTax = 0;
  TColor CashFlowSideFundWithdrawalDeposit = 0;
  TColor CashFlowAccumDifference = 0;
  TColor CashFlowSideFundBalance = 0;
  TColor CostOfOptionPirmary = 0;
  TColor CostOfOptionAltOption = 0;
  TColor CostOfOptionAccumDiff = 0;
};

class TPensionMaxConfig : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TPensionMaxConfig";
  static constexpr const char* SectionName = "PensionMax";
  static constexpr TColor kDefaultReportPMaxColor = 0x869138;
  static constexpr TColor kDefaultReportPensionColor = 0x4A9388;
  static constexpr double kDefaultBottomOffsetHeader = 0.1;
  static constexpr double kDefaultBottomOffsetBody = 0.25;
  static constexpr const char* kDefaultDisclaimerHeader = "Disclaimer";

  explicit TPensionMaxConfig(TMemIniFile* aDBINIFile = nullptr);
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // The default disclaimer: its four paragraphs as HTML.
  static const std::string& DefaultDisclaimer();
  // Header "Disclaimer" and the default disclaimer.
  void AssignDefaultDisclaimer();

  std::string LongName() const;
  std::string ShortName() const;
  std::string ReserveName() const;

  TPenMaxChartBottomAxis CashFlowChartBottomAxis = pmcbaSpouseAge;
  TPenMaxCashFlowIncomeType ChartCashFlowIncomeType1 = pmcfitAnnual;
  bool ChartSeriesPensionPreTax = false;
  bool ChartSeriesPensionAfterTax = true;
  bool ChartSeriesAnnuityPreTax = false;
  bool ChartSeriesAnnuityAfterTax = true;
  bool ChartSeriesSideFundWithdrawalDeposit = false;
  bool ChartSeriesAccumAfterTaxDiff = true;
  bool ChartSeriesSideFundBalance = true;
  TPenMaxCashFlowIncomeType GridCashFlowIncomeType = pmcfitAvgMonthly;
  bool AlwaysAllowPensionMaxReports = false;
  TPensionMaxName PensionMaxName = pmnPMax;
  TPMaxReserveFundName ReserveFundName = pmrfnRerserve;
  TPMChartColors ChartColors;

  TKIVUReportFont HeaderFont;
  TKIVUReportFont SubheaderFont;
  TKIVUReportFont BodyFont;
  TKIVUReportFont NotationFont;
  TKIVUReportFont GridHeaderFont;
  TKIVUReportFont GridFont;
  TKIVUReportFont FooterFont;
  std::array<TKIVUReportFont*, 7> ReportFonts();

  TColor ReportPMaxColor = kDefaultReportPMaxColor;
  TColor ReportPensionColor = kDefaultReportPensionColor;
  double BottomOffsetHeader = kDefaultBottomOffsetHeader;
  double BottomOffsetBody = kDefaultBottomOffsetBody;

  bool UseCustomDisclaimer = false;
  std::string CustomDisclaimerHeader = kDefaultDisclaimerHeader;
  // HTML; see the class note.
  std::string CustomDisclaimer;
};

}  // namespace kivu
