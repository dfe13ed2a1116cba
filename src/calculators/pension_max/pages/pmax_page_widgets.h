#pragma once
// Small helpers the Pension Max sub-pages share: money columns of their
// banded grids, read-only grid set-up, and series filled from chart data.
#include <QColor>
#include <QString>
#include <string>

#include "calculators/pension_max/pages/pmax_chart_data.h"
#include "ui/framework/qt_text.h"

namespace kivu {
namespace kui {
class GridBand;
class GridColumn;
class GridView;
}  // namespace kui
namespace kui::charts {
class Series;
}

namespace pmax_pages {

// A chart note's text: its carriage returns as line breaks.
inline QString NoteText(const std::string& aText) { return Q(aText).replace('\r', '\n'); }
// An RGB value (0xRRGGBB) as a colour.
inline QColor ColorOfRGB(int aRGB) { return QColor((aRGB >> 16) & 0xFF, (aRGB >> 8) & 0xFF, aRGB & 0xFF); }

inline constexpr char kMoneyFormat[] = "$,0;($,0)";
inline constexpr char kPenniesFormat[] = "$,0.00;($,0.00)";

kui::GridColumn& AddColumn(kui::GridView& aGrid, kui::GridBand& aBand, const QString& aName, const QString& aCaption,
                           int aItem);
kui::GridColumn& AddMoneyColumn(kui::GridView& aGrid, kui::GridBand& aBand, const QString& aName,
                                const QString& aCaption, int aItem, const char* aFormat = kMoneyFormat);
// Read-only; no sorting, grouping, filtering or moving.
void SetReadOnlyGrid(kui::GridView& aGrid);
void FillSeries(kui::charts::Series& aSeries, const TPMaxChartSeriesData& aData);

}  // namespace pmax_pages
}  // namespace kivu
