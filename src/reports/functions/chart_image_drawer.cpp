#include "reports/functions/chart_image_drawer.h"

#include <exception>

#include "shared/diag_logger.h"
#include "shared/diagnostic.h"

namespace kivu {

namespace {

IDrawChartImage*& Drawer() {
  static IDrawChartImage* drawer = nullptr;
  return drawer;
}

void LogDrawerError(const std::string& aName, const std::string& aError) {
  const std::string line = "UpdateChartImage: drawing the chart \"" + aName + "\" failed: " + aError;
  GetDiagnostic().Add(line);
  if (IsLoggingOn()) DiagLogger().Send(line);
}

}  // namespace

void SetChartImageDrawer(IDrawChartImage* aDrawer) { Drawer() = aDrawer; }
void ClearChartImageDrawer() { Drawer() = nullptr; }
IDrawChartImage* ChartImageDrawer() { return Drawer(); }

void UpdateChartImage(const std::string& aName, TKIVUReportGraphic& aDrawImage) {
  IDrawChartImage* drawer = Drawer();
  if (!drawer) return;
  try {
    drawer->DrawChartImage(aName, aDrawImage);
  } catch (const std::exception& e) {
    LogDrawerError(aName, e.what());
  } catch (...) {
    LogDrawerError(aName, "an unknown error");
  }
}

}  // namespace kivu
