#pragma once
// The look of a chart, element by element: titles, legend, walls, six axes
// and the marks and pens of each series. Styling code works on this model;
// the chart maps it onto the drawing library when it lays out. Elements the
// library has no counterpart for (emboss, shadows, depth axes, inner ticks,
// gradients) are kept here so a scheme can be switched and switched back
// exactly, and are not drawn.
#include <QColor>
#include <QString>
#include <optional>

namespace kivu::kui::charts {

struct ChartPen {
  QColor Color = Qt::black;
  bool Visible = true;
  int Width = 1;
  Qt::PenStyle Style = Qt::SolidLine;
  bool operator==(const ChartPen&) const = default;
};

struct ChartFont {
  QString Name = QStringLiteral("Tahoma");
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  QColor Color = Qt::black;
  QColor Background = Qt::transparent;
  ChartPen Outline{Qt::black, false};
  bool operator==(const ChartFont&) const = default;
};

struct ChartEffect {  // emboss or shadow
  bool Visible = false;
  QColor Color = Qt::gray;
  bool operator==(const ChartEffect&) const = default;
};

// A text element with a frame: titles, axis titles, label formats, shapes.
struct ChartTextShape {
  ChartFont Font;
  ChartPen Frame{Qt::black, false};
  ChartEffect Emboss;
  ChartEffect Shadow;
  bool Transparent = true;
  QColor Color = Qt::white;  // the shape's fill when not transparent
  bool operator==(const ChartTextShape&) const = default;
};

struct ChartTitleStyle {
  QString Text;
  bool Visible = true;
  ChartTextShape Shape;
  bool operator==(const ChartTitleStyle&) const = default;
};

struct ChartWall {
  bool Visible = true;
  QColor Color = Qt::white;
  ChartPen Pen;
  bool operator==(const ChartWall&) const = default;
};

struct ChartAxisStyle {
  bool Visible = true;
  ChartPen AxisPen;
  ChartPen Grid{QColor(192, 192, 192), true, 1, Qt::SolidLine};
  ChartPen MinorGrid{QColor(192, 192, 192), false};
  ChartPen Ticks;
  ChartPen MinorTicks{Qt::black, false};
  ChartPen InnerTicks{Qt::black, false};
  ChartFont LabelsFont;
  ChartTextShape LabelFormat;
  ChartTextShape Shape;
  ChartTextShape Title;
  int LabelSeparation = 10;  // percent of a label's size kept free between labels
  // How the lines of a label of several lines line up with one another.
  bool LabelsAlignRight = false;
  bool operator==(const ChartAxisStyle&) const = default;
};

enum class LegendAlignment { Left, Right, Top, Bottom };
enum class LegendSymbol { Rectangle, Square, Circle, Line };

struct ChartLegendStyle {
  bool Visible = true;
  LegendAlignment Alignment = LegendAlignment::Right;
  ChartTextShape Shape;  // font, frame, emboss, shadow, fill
  ChartPen DividingLines{Qt::black, false};
  ChartPen SymbolPen;
  ChartEffect SymbolShadow;
  LegendSymbol Symbol = LegendSymbol::Rectangle;
  bool Gradient = false;
  ChartTextShape Title;
  QString TitleText;  // lines end with "\r\n", "\r" or "\n"
  // A legend above or below the plot starts here, in pixels from the
  // chart's left edge, instead of centred; its rows end at the chart's right.
  std::optional<qreal> Left;
  bool operator==(const ChartLegendStyle&) const = default;
};

struct ChartMarksStyle {
  bool Visible = false;
  ChartTextShape Shape{ChartFont{}, ChartPen{Qt::black, true}, {}, {}, false, QColor(255, 255, 225)};
  ChartPen SymbolPen;
  ChartEffect SymbolEmboss;
  ChartEffect SymbolShadow;
  QColor CalloutBrush = Qt::black;
  ChartPen CalloutPen;
  bool operator==(const ChartMarksStyle&) const = default;
};

struct ChartSeriesStyle {
  ChartMarksStyle Marks;
  ChartPen Pen;          // the outline of bars, pies and areas; the line of a line series
  ChartPen PointerPen;   // the outline of point symbols
  ChartPen AreaLinesPen; // the dividing lines of an area
  ChartPen LinePen;      // the top line of an area
  ChartPen TickLines{Qt::black, false};  // bar tick lines
  ChartLegendStyle OtherSliceLegend;     // a pie's gathered small slices
  bool operator==(const ChartSeriesStyle&) const = default;
};

enum class AxisId { Left, Right, Top, Bottom, Depth, DepthTop };
inline constexpr int kAxisCount = 6;

// Blank room kept around the whole chart, in pixels: the plot, the legend
// and the foot lines all stay inside it.
struct ChartMargins {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const ChartMargins&) const = default;
};

struct ChartStyle {
  QColor Color = Qt::white;  // the chart's own background
  ChartPen Border{Qt::black, false};
  ChartPen Frame{Qt::black, false};
  ChartEffect Shadow;
  bool InnerBevel = false;
  bool OuterBevel = true;
  bool PanelGradient = false;
  bool View3D = true;   // kept as a setting; charts are drawn flat
  int FontZoom = 100;   // percent applied to every font
  bool AllowZoom = true;
  ChartMargins Margins;
  ChartTitleStyle Title, SubTitle, Foot, SubFoot;
  ChartLegendStyle Legend;
  ChartWall BackWall, LeftWall, BottomWall, RightWall;
  ChartAxisStyle Axes[kAxisCount];
  ChartAxisStyle& Axis(AxisId aId) { return Axes[static_cast<int>(aId)]; }
  const ChartAxisStyle& Axis(AxisId aId) const { return Axes[static_cast<int>(aId)]; }
  bool operator==(const ChartStyle&) const = default;
};

}  // namespace kivu::kui::charts
