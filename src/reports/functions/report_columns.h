#pragma once
// Column set-ups of sub-reports laid out across: the margins, the number of
// columns, their width and their positions (texts, as a template gives them).
#include <string>
#include <vector>

namespace kivu {

struct TReportColumns {
  double LeftMargin = 0;
  double RightMargin = 0;
  int ColumnCount = 1;
  double ColumnWidth = 0;
  std::vector<std::string> ColumnPositions;

  // The positions as numbers (a text that is no number reads as 0).
  std::vector<double> Positions() const;
  std::string PositionsCommaText() const;
  bool operator==(const TReportColumns&) const = default;
};

// The value cut (not rounded) to 4 decimals.
double TruncTo4Decimals(double aValue);

// aCount columns of aWidth at 0, aWidth, 2·aWidth …; margins 0.
void ConfigColumns(TReportColumns& aColumns, int aColumnCount, double aWidth);

// One label column, then three bands of b2, b3 and b4 columns: positions
// 0, w, (b2+1)·w, (b2+b3+1)·w with w cut to 4 decimals; margins 0.
void ConfigRetireAccumBandClmHeader(TReportColumns& aColumns, double aWidth, int aBand2ClmCount, int aBand3ClmCount,
                                    int aBand4ClmCount);
void ConfigContribAnalysisBandClmHeader(TReportColumns& aReport, TReportColumns& aReportDescrip, double aWidth,
                                        int aBand2ClmCount, int aBand3ClmCount, int aBand4ClmCount);
// The positions of the banded set-up as comma text.
std::string BandColumnPositions(double aWidth, int aBand2ClmCount, int aBand3ClmCount, int aBand4ClmCount);

// 7.5 / aColumns; 0 for no columns.
double GetContribAnalysisColumnWidth(int aColumns);

// Positions from comma text, a lone position followed by aColumnWidth; the
// column count is the number of positions. False, with nothing changed,
// when the width and the positions are already these.
bool AssignReportColumns(TReportColumns& aColumns, double aColumnWidth, const std::string& aColumnPositionsCommaText);

}  // namespace kivu
