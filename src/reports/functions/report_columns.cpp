#include "reports/functions/report_columns.h"

#include <cmath>

#include "shared/rtl/comma_text.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

std::vector<double> TReportColumns::Positions() const {
  std::vector<double> positions;
  for (const auto& text : ColumnPositions) positions.push_back(StrToFloatDef(Trim(text), 0));
  return positions;
}

std::string TReportColumns::PositionsCommaText() const { return JoinCommaText(ColumnPositions); }

double TruncTo4Decimals(double aValue) {
  // A width written with four decimals (0.29) is stored just below itself
  // (0.28999…); the tiny allowance keeps it from losing its last digit.
  const double scaled = aValue * 10000.0;
  const double cut = scaled < 0 ? std::ceil(scaled - 1e-6) : std::floor(scaled + 1e-6);
  return cut / 10000.0;
}

namespace {

void SetPositions(TReportColumns& aColumns, const std::vector<double>& aPositions) {
  aColumns.ColumnPositions.clear();
  for (double position : aPositions) aColumns.ColumnPositions.push_back(FloatToStr(position));
}

std::vector<double> BandPositions(double aWidth, int aBand2, int aBand3) {
  const double w = TruncTo4Decimals(aWidth);
  return {0.0, w, (aBand2 + 1) * w, (aBand2 + aBand3 + 1) * w};
}

}  // namespace

void ConfigColumns(TReportColumns& aColumns, int aColumnCount, double aWidth) {
  const double w = TruncTo4Decimals(aWidth);
  aColumns.ColumnPositions.clear();
  aColumns.LeftMargin = 0;
  aColumns.RightMargin = 0;
  aColumns.ColumnCount = aColumnCount;
  if (aColumnCount > 1) {
    aColumns.ColumnWidth = w;
    std::vector<double> positions;
    for (int i = 0; i < aColumnCount; ++i) positions.push_back(i * w);
    SetPositions(aColumns, positions);
  }
}

void ConfigRetireAccumBandClmHeader(TReportColumns& aColumns, double aWidth, int aBand2ClmCount, int aBand3ClmCount,
                                    int aBand4ClmCount) {
  aColumns.LeftMargin = 0;
  aColumns.RightMargin = 0;
  aColumns.ColumnCount = aBand2ClmCount + aBand3ClmCount + aBand4ClmCount + 1;
  SetPositions(aColumns, BandPositions(aWidth, aBand2ClmCount, aBand3ClmCount));
}

void ConfigContribAnalysisBandClmHeader(TReportColumns& aReport, TReportColumns& aReportDescrip, double aWidth,
                                        int aBand2ClmCount, int aBand3ClmCount, int aBand4ClmCount) {
  ConfigRetireAccumBandClmHeader(aReport, aWidth, aBand2ClmCount, aBand3ClmCount, aBand4ClmCount);
  ConfigRetireAccumBandClmHeader(aReportDescrip, aWidth, aBand2ClmCount, aBand3ClmCount, aBand4ClmCount);
}

std::string BandColumnPositions(double aWidth, int aBand2ClmCount, int aBand3ClmCount, int aBand4ClmCount) {
  TReportColumns columns;
  ConfigRetireAccumBandClmHeader(columns, aWidth, aBand2ClmCount, aBand3ClmCount, aBand4ClmCount);
  return columns.PositionsCommaText();
}

double GetContribAnalysisColumnWidth(int aColumns) { return aColumns == 0 ? 0.0 : 7.5 / aColumns; }

bool AssignReportColumns(TReportColumns& aColumns, double aColumnWidth, const std::string& aColumnPositionsCommaText) {
  if (aColumns.ColumnWidth == aColumnWidth && SameText(aColumns.PositionsCommaText(), aColumnPositionsCommaText))
    return false;
  std::vector<std::string> positions = SplitCommaText(aColumnPositionsCommaText);
  if (positions.size() == 1) positions.push_back(FloatToStr(aColumnWidth));
  aColumns.ColumnCount = static_cast<int>(positions.size());
  aColumns.ColumnWidth = aColumnWidth;
  aColumns.ColumnPositions = std::move(positions);
  return true;
}

}  // namespace kivu
