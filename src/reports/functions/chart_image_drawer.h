#pragma once
// The chart-image drawer: the report centre sets it while it generates a
// report, and report images ask it to draw the chart of their name.
#include <string>

namespace kivu {

class TKIVUReportGraphic;

class IDrawChartImage {
public:
  virtual ~IDrawChartImage() = default;
  virtual void DrawChartImage(const std::string& aName, TKIVUReportGraphic& aDrawImage) = 0;
};

void SetChartImageDrawer(IDrawChartImage* aDrawer);
void ClearChartImageDrawer();
IDrawChartImage* ChartImageDrawer();

// Sets the drawer for one generation and clears it afterwards, also when
// the generation fails.
class TChartImageDrawerScope {
public:
  explicit TChartImageDrawerScope(IDrawChartImage& aDrawer) { SetChartImageDrawer(&aDrawer); }
  ~TChartImageDrawerScope() { ClearChartImageDrawer(); }
  TChartImageDrawerScope(const TChartImageDrawerScope&) = delete;
  TChartImageDrawerScope& operator=(const TChartImageDrawerScope&) = delete;
};

// Asks the drawer, when one is set, to draw the named chart into aDrawImage.
// An error of the drawer is written to the diagnostics log and goes no
// further: the report goes on without that picture.
void UpdateChartImage(const std::string& aName, TKIVUReportGraphic& aDrawImage);

}  // namespace kivu
