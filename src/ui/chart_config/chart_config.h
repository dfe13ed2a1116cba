#pragma once
// TChartConfig gives every chart of the program the same look: fonts, axes,
// legend, series outlines, marks, and one of two colour schemes. The screen
// scheme follows the skin; the print scheme follows the active report
// styling definition. Class methods only.
#include <QColor>
#include <functional>

#include "ui/charts/chart.h"

namespace kivu {

using kui::charts::Chart;

enum TChartColorType { cctDisplay = 0, cctPrinting = 1 };

// The skin colours the screen scheme reads.
struct TChartSkinColors {
  QColor ContentColor;      // content background
  QColor ContentTextColor;  // text on content areas
  QColor GridLine;          // grid and border lines
};

// The colours of the active report styling definition the print scheme reads.
struct TChartReportDefColors {
  QColor CaptionFontColor;
  QColor TitleFontColor;
  QColor SubHeaderFontColor;
  QColor VertLineColor;
};

// Where the two schemes read their colours; both are asked again on every
// call, so a new skin or a new active definition shows on the next one.
// Without a source a fixed scheme serves.
void SetChartSkinColorsSource(std::function<TChartSkinColors()> aSource);
void SetChartReportDefSource(std::function<TChartReportDefColors()> aSource);

// The five colours of a scheme.
struct TChartSchemeColors {
  QColor Background;
  QColor ChartTitle;
  QColor AxisTitle;
  QColor Text;
  QColor Line;
};

class TChartConfig {
public:
  TChartConfig() = delete;

  // Fonts, axes, walls, legend and marks; aSwapAxis when the values run
  // along the bottom axis (horizontal bars). Takes no scheme colours.
  static void ConfigChart(Chart& aChart, bool aSwapAxis);
  // Marks text and series outlines of every series (the same for both schemes).
  static void ConfigChartSeries(TChartColorType aConfigFor, Chart& aChart);
  // The marks of every series become transparent.
  static void ConfigMarks(Chart& aChart);
  static void ConfigMarks(kui::charts::ChartMarksStyle& aMarks);
  // The scheme's colours, then ConfigChartSeries and ConfigMarks.
  static void ConfigureChartColors(TChartColorType aConfigFor, Chart& aChart);

  static TChartSchemeColors SchemeColors(TChartColorType aConfigFor);
  static QColor GetFontColor(TChartColorType aConfigFor);
  static QColor MarkFontColor() { return Qt::black; }
  static int MarkFontSize1() { return 9; }
  static QColor MarksBackColor() { return QColor(211, 228, 236); }
};

// Charts get their display colours again when their window moves to a
// screen of another density.
void RegisterChartConfigServices();

}  // namespace kivu
