#pragma once
// A chart: series, axes, legends, marks and drawing tools over Qt Charts.
// Qt Charts draws the axes and the series; the legend, the marks, colour
// bands and lines, annotations and the after-draw hook are items of our own
// in the same scene, placed after every layout from the chart's geometry.
// A chart draws on screen through a ChartView, and into an image or a
// picture of any size without one.
#include <QGraphicsView>
#include <QImage>
#include <QObject>
#include <QPicture>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/charts/chart_series.h"
#include "ui/charts/chart_style.h"

class QChart;
class QGraphicsScene;
class QPainter;
class QWidget;

namespace kivu::kui::charts {

class ChartView;
class ChartOverlay;

struct AxisSettings {
  QString TitleText;
  bool Automatic = true;
  double Minimum = 0;
  double Maximum = 0;
  double Increment = 0;  // 0: a round step of the range
  bool Inverted = false;
  QString LabelsFormat;  // a number picture such as "$#,###0"; empty: "#,##0.###"
  bool Labels = true;
};

struct LegendEntry {
  QString Text;
  QColor Color;
  Series* Owner = nullptr;  // nothing for the entries of an extra legend
  int PointIndex = -1;      // a pie's slice
};

// A second legend with entries of its own, at a pixel position or beside the
// plot like the main legend.
struct ExtraLegend {
  std::vector<LegendEntry> Entries;
  std::optional<QPointF> Position;
  ChartLegendStyle Style;
};

struct ColorBand {
  AxisId Axis;
  double From, To;
  QColor Color;
  int Transparency = 0;  // percent
};

struct ColorLine {
  AxisId Axis;
  double Value;
  ChartPen Pen;
};

struct Annotation {
  QPointF Position;  // pixels from the chart's top left
  QString Text;
  ChartFont Font;
  bool Html = false;
};

// A placed mark, as the chart laid it out.
struct MarkInfo {
  const Series* Owner = nullptr;
  int Index = -1;
  QString Text;
  QRectF Rect;
};

class Chart;

// What an after-draw hook sees of the chart.
struct ChartGeometry {
  QRectF ChartRect;
  QRectF PlotArea;
  const Chart* Source = nullptr;
  double ToPixel(AxisId aAxis, double aValue) const;
};

class Chart : public QObject {
  Q_OBJECT
public:
  explicit Chart(QObject* aParent = nullptr);
  ~Chart() override;

  // The drawing library's objects, laid out (a deferred layout is done now).
  QChart* qchart() const {
    EnsureLaidOut();
    return FChart;
  }
  QGraphicsScene* scene() const {
    EnsureLaidOut();
    return FScene.get();
  }
  // The view showing this chart, when it has one.
  ChartView* View() const;

  // Series, in drawing order: later series are drawn over earlier ones.
  Series& AddSeries(SeriesKind aKind, const QString& aTitle = {});
  void RemoveSeries(const Series& aSeries);
  void ClearSeries();
  int SeriesCount() const { return static_cast<int>(FSeries.size()); }
  Series& SeriesAt(int aIndex) const { return *FSeries.at(static_cast<std::size_t>(aIndex)); }
  int IndexOf(const Series& aSeries) const;
  void MoveToFront(const Series& aSeries);  // drawn last, over the others
  void MoveToBack(const Series& aSeries);   // drawn first

  ChartStyle& Style() { return FStyle; }
  const ChartStyle& Style() const { return FStyle; }
  AxisSettings& Axis(AxisId aId) { return FAxes[static_cast<int>(aId)]; }
  const AxisSettings& Axis(AxisId aId) const { return FAxes[static_cast<int>(aId)]; }

  // The main legend's entries: the series shown in the legend, or the
  // slices of the pie when every visible series is a pie.
  std::vector<LegendEntry> LegendEntries() const;
  ExtraLegend& AddExtraLegend();
  int ExtraLegendCount() const { return static_cast<int>(FExtraLegends.size()); }
  ExtraLegend& ExtraLegendAt(int aIndex) { return FExtraLegends.at(static_cast<std::size_t>(aIndex)); }

  void AddColorBand(const ColorBand& aBand) { FBands.push_back(aBand); }
  void AddColorLine(const ColorLine& aLine) { FLines.push_back(aLine); }
  void AddAnnotation(const Annotation& aNote) { FAnnotations.push_back(aNote); }
  void ClearTools();

  // Events. The mark-text and axis-label events get the text the chart would
  // show and return the text to show; an empty mark text shows no mark.
  std::function<QString(const Series&, int aIndex, const QString& aText)> OnGetMarkText;
  std::function<QString(AxisId, double aValue, const QString& aText)> OnGetAxisLabel;
  // A label's font, changed after layout (aIndex counts the axis' labels).
  std::function<void(AxisId, int aIndex, ChartFont& aFont)> OnGetAxisLabelFont;
  // Draws over everything once the chart has drawn. A failure passes to the
  // code that asked for the drawing.
  std::function<void(QPainter&, const ChartGeometry&)> OnAfterDraw;
  // Draws a legend symbol in place of the square; aLegend is 0 for the main
  // legend and 1.. for the extra legends.
  std::function<void(int aLegend, const LegendEntry&, QPainter&, const QRectF&)> OnDrawLegendSymbol;
  std::function<void(Series&, int aIndex)> OnClickSeries;
  // The main legend's item under the mouse (-1 when it leaves the legend).
  std::function<void(int aItem)> OnLegendHover;

  // Lays the chart out at a size (its view's size on screen) and places
  // every overlay. Rendering lays out on its own.
  void Layout(const QSizeF& aSize);
  // Shows a change of style or data: lays out again at the current size.
  void Invalidate();
  // Forgets the current layout without doing a new one: the chart is laid
  // out at aSize when it is next shown or asked for a place. A hidden chart
  // drawn into a picture saves the second layout that way.
  void DeferLayout(const QSizeF& aSize);
  QSizeF LaidOutSize() const;
  QRectF PlotArea() const;
  double AxisToPixel(AxisId aAxis, double aValue) const;
  std::optional<QRectF> BarRect(const Series& aSeries, int aIndex) const;
  const std::vector<MarkInfo>& Marks() const;
  // The labels an axis shows after the label event, in axis order.
  QStringList AxisLabels(AxisId aAxis) const;
  // The main legend's item at a point of the chart (-1: none).
  int LegendItemAt(const QPointF& aPoint) const;
  Series* LegendSeriesAt(const QPointF& aPoint) const;
  QRectF LegendItemRect(int aItem) const;
  // Where the main legend's title stands (empty: no title).
  QRectF LegendTitleRect() const;
  int HoveredLegendItem() const { return FHoveredLegendItem; }
  void SetHoveredLegendItem(int aItem);

  // Drawing without a window. The chart is laid out at the target size;
  // aPrepare (print colours, say) runs first, and the chart's style, axis
  // settings and size are put back afterwards, also when drawing fails.
  // White or transparent behind the chart.
  QImage ToBitmap(const QSize& aSize, bool aTransparent = false, const std::function<void(Chart&)>& aPrepare = {});
  QPicture ToMetafile(const QSize& aSize, bool aTransparent = false,
                      const std::function<void(Chart&)>& aPrepare = {});
  void RenderTo(QPainter& aPainter, const QRectF& aTarget, bool aTransparent = false,
                const std::function<void(Chart&)>& aPrepare = {});

  // The pixel density the chart is shown at: its view's, else the screen's.
  int PixelsPerInch() const;

  // Called by the overlay drawing the after-draw hook.
  void RunAfterDraw(QPainter& aPainter);
  void RaiseDrawFailure();

private:
  friend class ChartView;
  // Lays out a deferred layout now. The layout is a cache of the chart's
  // settings, so the const places ask for it too.
  void EnsureLaidOut() const;
  void Rebuild();
  void ApplyStyle();
  // Lays the drawing library's chart out again after a change of its axes.
  void Relayout();
  // After a layout: fewer round steps or every n-th label for an axis whose
  // labels would run into one another. True when the axes must be built
  // again with them.
  bool ThinCrowdedLabels();
  // A chart too small to hold a vertical axis' labels beside its plot cuts
  // them, so that none runs off the chart.
  void CutLabelsWithoutRoom();
  // A vertical axis title longer than the plot is high goes onto lines of
  // whole words.
  void WrapVerticalTitles();
  void PlaceOverlays();
  void ClearOverlays();
  QFont FontOf(const ChartFont& aFont) const;
  QString MarkText(const Series& aSeries, int aIndex) const;
  QString AxisLabel(AxisId aAxis, double aValue, const QString& aText) const;
  // The label as the axis shows it: escaped, with a font of its own when the
  // label-font event gives one.
  QString LabelShown(AxisId aAxis, int aIndex, const QString& aText) const;
  void ConnectClicks(Series& aSeries, QObject* aQtObject, int aPointBase, bool aPerPoint);

  QChart* FChart = nullptr;
  std::unique_ptr<QGraphicsScene> FScene;
  std::vector<std::unique_ptr<Series>> FSeries;
  ChartStyle FStyle;
  AxisSettings FAxes[kAxisCount];
  std::vector<ExtraLegend> FExtraLegends;
  std::vector<ColorBand> FBands;
  std::vector<ColorLine> FLines;
  std::vector<Annotation> FAnnotations;

  // Layout results.
  QSizeF FLaidOutSize;
  bool FLayoutDeferred = false;
  QRectF FPlotArea;
  struct Range {
    double Min = 0, Max = 1;
    bool Used = false;
    bool Category = false;
  };
  Range FRanges[kAxisCount];
  QStringList FAxisLabels[kAxisCount];
  std::vector<double> FAxisLabelAt[kAxisCount];  // where each shown label stands, in axis units
  // How crowded labels are kept apart, found anew by every layout: the
  // number of round steps a value axis aims at, and the step between the
  // labels a category axis (or a value axis with a given increment) shows.
  int FTickTarget[kAxisCount] = {6, 6, 6, 6, 6, 6};
  int FLabelStep[kAxisCount] = {1, 1, 1, 1, 1, 1};
  int FLabelFirst[kAxisCount] = {};  // the first bar labelled
  bool FThinsByStep[kAxisCount] = {};
  QRectF FLegendTitleRect;
  std::vector<MarkInfo> FMarks;
  struct BarPlace {
    const Series* Owner;
    int QtSeriesIndex, QtSeriesCount, SetIndex, SetCount;
    double WidthFraction;
    bool Horizontal;
    std::vector<StackedSpan> Spans;
  };
  std::vector<BarPlace> FBarPlaces;
  std::vector<QRectF> FLegendRects;
  std::vector<std::vector<QRectF>> FExtraLegendRects;
  int FHoveredLegendItem = -1;
  std::vector<QGraphicsItem*> FOverlayItems;
  std::exception_ptr FDrawFailure;
  friend class LegendItem;
};

// A chart on screen.
class ChartView : public QGraphicsView {
  Q_OBJECT
public:
  explicit ChartView(QWidget* aParent = nullptr);
  Chart& chart() { return *FChart; }
  // Lays the chart out again at the view's size.
  void Refresh();

protected:
  void resizeEvent(QResizeEvent* aEvent) override;
  void showEvent(QShowEvent* aEvent) override;
  void paintEvent(QPaintEvent* aEvent) override;
  void mouseMoveEvent(QMouseEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;

private:
  Chart* FChart;
};

// Every chart shown on a window, through all nested widgets.
std::vector<Chart*> ChartsOn(QWidget& aWindow);

}  // namespace kivu::kui::charts
