#include "gap_core/settings/pension_max_config.h"

#include <algorithm>
#include <cmath>

#include "reports/richtext/rich_text_plain.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

constexpr const char* kChart = "PM_CashFlowChart";
constexpr const char* kReport = "PensionMax_Report";
constexpr const char* kDisclaimer = "Pension_Max_Custom_Disclaimer";
constexpr const char* kColors = "PM_ChartColor";

template <class E>
E ReadOrdinal(const TMemIniFile& aIni, const char* aSection, const char* aKey, int aLast, E aDefault) {
  const int value = aIni.ReadInteger(aSection, aKey, aDefault);
  return value >= 0 && value <= aLast ? static_cast<E>(value) : E{};
}

struct TColorKey {
  TColor TPMChartColors::*Field;
  const char* Key;
  TColor Default;
};
constexpr TColorKey kColorKeys[] = {
    {&TPMChartColors::CashFlowPensionPreTax, "CashFlowPensionPreTax", 0xA36644},
    {&TPMChartColors::CashFlowPensionAfterTax, "CashFlowPensionAfterTax", 0xCB9C83},
    {&TPMChartColors::CashFlowAnnuityPreTax, "CashFlowAnnuityPreTax", 0x0055AA},
    {&TPMChartColors::CashFlowAnnuityAfterTax, "CashFlowAnnuityAfterTax", 0x0079D7},
    {&TPMChartColors::CashFlowSideFundWithdrawalDeposit, "CashFlowSideFundDepositWithdrawal", 0xAA0055},
    {&TPMChartColors::CashFlowAccumDifference, "CashFlowAccumDifference", 0x006400},
    {&TPMChartColors::CashFlowSideFundBalance, "CashFlowSideFundBalance", 0x00AA00},
    {&TPMChartColors::CostOfOptionPirmary, "CostOfOptionPirmary", 0xCB9C83},
    {&TPMChartColors::CostOfOptionAltOption, "CostOfOptionAltOption", 0x0079D7},
    {&TPMChartColors::CostOfOptionAccumDiff, "CostOfOptionAccumDiff", 0x006400}};

TKIVUReportFontInfo FontInfo(const char* aPrefix, const char* aName, int aSize, TColor aColor, bool aBold) {
  return TKIVUReportFontInfo{aPrefix, aName, aSize, aColor, aBold};
}

bool SamePlainTextIgnoringCase(const std::string& aHtml, const std::string& aOtherHtml) {
  return SameText(richtext::HtmlPlainText(aHtml), richtext::HtmlPlainText(aOtherHtml));
}

bool SameOffset(double a, double b) { return std::fabs(a - b) < 1e-9; }

}  // namespace

const char* PenMaxChartBottomAxisName(TPenMaxChartBottomAxis aValue) {
  static constexpr const char* names[] = {"Spouse Age", "Year", "Date"};
  return names[std::clamp<int>(aValue, 0, 2)];
}

const char* PenMaxCashFlowIncomeTypeName(TPenMaxCashFlowIncomeType aValue) {
  return aValue == pmcfitAvgMonthly ? "Average Monthly" : "Annual";
}

void TPMChartColors::AssignDefaultColors() {
  for (const TColorKey& k : kColorKeys) this->*k.Field = k.Default;
}

void TPMChartColors::LoadSettings(const TMemIniFile& aIni) {
  AssignDefaultColors();
  for (const TColorKey& k : kColorKeys) this->*k.Field = aIni.ReadInteger(kColors, k.Key, this->*k.Field);
}

void TPMChartColors::SaveSettings(TMemIniFile& aIni) const {
  for (const TColorKey& k : kColorKeys) aIni.WriteInteger(kColors, k.Key, this->*k.Field);
}

TPensionMaxConfig::TPensionMaxConfig(TMemIniFile* aDBINIFile)
    : TBaseConfig(aDBINIFile),
      HeaderFont(kReport, FontInfo("Font_Header", "Calibri Light", 18, 0xA06807, true)),
      SubheaderFont(kReport, FontInfo("Font_Subheader", "Calibri Light", 14, 0x879349, true)),
      BodyFont(kReport, FontInfo("Font_Body", "Calibri Light", 11, 0x000000, false)),
      NotationFont(kReport, FontInfo("Font_Notation", "Calibri", 9, 0x000000, false)),
      GridHeaderFont(kReport, FontInfo("Font_GridHeader", "Calibri", 9, 0xA06807, true)),
      GridFont(kReport, FontInfo("Font_Grid", "Calibri", 9, 0x000000, false)),
      FooterFont(kReport, FontInfo("Font_Footer", "Calibri", 8, 0x808080, false)),
      CustomDisclaimer(DefaultDisclaimer()) {}

const std::string& TPensionMaxConfig::DefaultDisclaimer() {
  static const std::string html =
      "<p>When retiring, important decisions must be made concerning pension benefits. Once made, in most cases the "
      "decisions cannot be revoked. The decisions can dramatically affect your income and standard of living for the "
      "rest of your life.</p>"
      "<p>Every effort has been made to assure the greatest accuracy in your retirement estimates. However, the "
      "contents of this study are only estimates of future benefits. These are only approximations only. They should "
      "not be relied upon and are subject to change. Actual values may differ significantly, including calculated "
      "values and cost-of-living adjustments during retirement. You should consult your tax, legal, and/or "
      "retirement system advisor(s). Benefits available from Social Security are not discussed in this analysis.</p>"
      "<p>Illustrated taxation is for illustrative purposes; actual taxation will most likely be different from this "
      "illustration. Future changes in taxation and tax law may affect this illustration and are not considered in "
      "this analysis.</p>"
      "<p>Many assumptions are made in this illustration, including but not limited to, rate of returns, tax rates, "
      "estimated inflation, income from the pension plan, annuity rates, and life expectancy. Changes in these "
      "assumptions will affect the actual results.</p>";
  return html;
}

void TPensionMaxConfig::AssignDefaultDisclaimer() {
  CustomDisclaimerHeader = kDefaultDisclaimerHeader;
  CustomDisclaimer = DefaultDisclaimer();
}

std::string TPensionMaxConfig::LongName() const {
  return PensionMaxName == pmnRetireIncomeMax ? "Retirement Income Maximization" : "Pension Maximization";
}
std::string TPensionMaxConfig::ShortName() const {
  return PensionMaxName == pmnRetireIncomeMax ? "Retire Income Max" : "Pension Max";
}
std::string TPensionMaxConfig::ReserveName() const { return ReserveFundName == pmrfnSide ? "Side" : "Reserve"; }

std::array<TKIVUReportFont*, 7> TPensionMaxConfig::ReportFonts() {
  return {&HeaderFont, &SubheaderFont, &BodyFont, &NotationFont, &GridHeaderFont, &GridFont, &FooterFont};
}

void TPensionMaxConfig::LoadSettings(TMemIniFile& aIni) {
  CashFlowChartBottomAxis = ReadOrdinal(aIni, kChart, "BottomAxisTypeID", 2, pmcbaSpouseAge);
  ChartCashFlowIncomeType1 = ReadOrdinal(aIni, kChart, "LeftAxisTypeID", 1, pmcfitAnnual);
  ChartSeriesPensionPreTax = aIni.ReadBool(kChart, "ViewPensionPreTax", false);
  ChartSeriesPensionAfterTax = aIni.ReadBool(kChart, "ViewPensionAfterTax", true);
  ChartSeriesAnnuityPreTax = aIni.ReadBool(kChart, "ViewAnnuityPreTax", false);
  ChartSeriesAnnuityAfterTax = aIni.ReadBool(kChart, "ViewAnnuityAfterTax", true);
  ChartSeriesSideFundWithdrawalDeposit = aIni.ReadBool(kChart, "ViewSideFundDepositWithdrawal", false);
  ChartSeriesAccumAfterTaxDiff = aIni.ReadBool(kChart, "ViewAccumAfterTaxDiff", true);
  ChartSeriesSideFundBalance = aIni.ReadBool(kChart, "ViewSideFundBalance", true);
  GridCashFlowIncomeType = ReadOrdinal(aIni, SectionName, "GridCashFlowIncomeType", 1, pmcfitAvgMonthly);
  AlwaysAllowPensionMaxReports = aIni.ReadBool(SectionName, "AlwaysAllowPensionMaxReports", false);
  PensionMaxName = ReadOrdinal(aIni, SectionName, "PensionMaxName", 1, pmnPMax);
  ReserveFundName = ReadOrdinal(aIni, SectionName, "SideFundName", 1, pmrfnRerserve);
  ChartColors.LoadSettings(aIni);
  for (TKIVUReportFont* font : ReportFonts()) font->LoadFromINIFile(aIni);
  ReportPMaxColor = aIni.ReadInteger(kReport, "ReportPMaxColor", kDefaultReportPMaxColor);
  ReportPensionColor = aIni.ReadInteger(kReport, "ReportPensionColor", kDefaultReportPensionColor);
  BottomOffsetHeader = aIni.ReadFloat(kReport, "BottomOffsetHeader", kDefaultBottomOffsetHeader);
  BottomOffsetBody = aIni.ReadFloat(kReport, "BottomOffsetBody", kDefaultBottomOffsetBody);
  UseCustomDisclaimer = aIni.ReadBool(kDisclaimer, "UseCustomDisclaimer", false);
  CustomDisclaimerHeader = aIni.ValueExists(kDisclaimer, "CustomDisclaimerHeader")
                               ? URLDecodeStr(aIni.ReadString(kDisclaimer, "CustomDisclaimerHeader", ""))
                               : std::string(kDefaultDisclaimerHeader);
  CustomDisclaimer = aIni.ValueExists(kDisclaimer, "CustomDisclaimer")
                         ? richtext::StoredRichTextAsHtml(URLDecodeStr(aIni.ReadString(kDisclaimer, "CustomDisclaimer", "")))
                         : DefaultDisclaimer();
}

void TPensionMaxConfig::SaveSettings(TMemIniFile& aIni) {
  aIni.WriteInteger(kChart, "BottomAxisTypeID", CashFlowChartBottomAxis);
  aIni.WriteInteger(kChart, "LeftAxisTypeID", ChartCashFlowIncomeType1);
  aIni.WriteBool(kChart, "ViewPensionPreTax", ChartSeriesPensionPreTax);
  aIni.WriteBool(kChart, "ViewPensionAfterTax", ChartSeriesPensionAfterTax);
  aIni.WriteBool(kChart, "ViewAnnuityPreTax", ChartSeriesAnnuityPreTax);
  aIni.WriteBool(kChart, "ViewAnnuityAfterTax", ChartSeriesAnnuityAfterTax);
  aIni.WriteBool(kChart, "ViewSideFundDepositWithdrawal", ChartSeriesSideFundWithdrawalDeposit);
  aIni.WriteBool(kChart, "ViewAccumAfterTaxDiff", ChartSeriesAccumAfterTaxDiff);
  aIni.WriteBool(kChart, "ViewSideFundBalance", ChartSeriesSideFundBalance);
  aIni.WriteInteger(SectionName, "GridCashFlowIncomeType", GridCashFlowIncomeType);
  aIni.WriteBool(SectionName, "AlwaysAllowPensionMaxReports", AlwaysAllowPensionMaxReports);
  aIni.WriteInteger(SectionName, "PensionMaxName", PensionMaxName);
  aIni.WriteInteger(SectionName, "SideFundName", ReserveFundName);
  ChartColors.SaveSettings(aIni);

  aIni.EraseSection(kReport);
  for (TKIVUReportFont* font : ReportFonts()) font->SaveToINIFile(aIni);
  if (ReportPMaxColor != kDefaultReportPMaxColor) aIni.WriteInteger(kReport, "ReportPMaxColor", ReportPMaxColor);
  if (ReportPensionColor != kDefaultReportPensionColor)
    aIni.WriteInteger(kReport, "ReportPensionColor", ReportPensionColor);
  if (!SameOffset(BottomOffsetHeader, kDefaultBottomOffsetHeader))
    aIni.WriteFloat(kReport, "BottomOffsetHeader", BottomOffsetHeader);
  if (!SameOffset(BottomOffsetBody, kDefaultBottomOffsetBody))
    aIni.WriteFloat(kReport, "BottomOffsetBody", BottomOffsetBody);

  aIni.EraseSection(kDisclaimer);
  if (UseCustomDisclaimer) aIni.WriteBool(kDisclaimer, "UseCustomDisclaimer", true);
  if (!SameText(CustomDisclaimerHeader, kDefaultDisclaimerHeader))
    aIni.WriteString(kDisclaimer, "CustomDisclaimerHeader", URLEncodeStr(CustomDisclaimerHeader));
  if (!SamePlainTextIgnoringCase(CustomDisclaimer, DefaultDisclaimer()))
    aIni.WriteString(kDisclaimer, "CustomDisclaimer", URLEncodeStr(CustomDisclaimer));
}

}  // namespace kivu
