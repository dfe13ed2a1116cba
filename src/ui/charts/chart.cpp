#include "ui/charts/chart.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QPointer>
#include <QGuiApplication>
#include <QHorizontalBarSeries>
#include <QHorizontalPercentBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLineSeries>
#include <QPercentBarSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QStackedBarSeries>
#include <algorithm>
#include <cmath>
#include <map>

#include "shared/rtl/format.h"
#include "ui/charts/chart_items.h"
#include "ui/framework/font_substitutions.h"

namespace kivu::kui::charts {

namespace {

int Idx(AxisId a) { return static_cast<int>(a); }

QColor WithTransparency(QColor aColor, int aPercent) {
  aPercent = std::clamp(aPercent, 0, 100);
  aColor.setAlpha(aColor.alpha() * (100 - aPercent) / 100);
  return aColor;
}

QPen PenOf(const ChartPen& aPen) {
  if (!aPen.Visible) return Qt::NoPen;
  QPen pen(aPen.Color, aPen.Width, aPen.Style);
  pen.setCosmetic(true);
  return pen;
}

bool IsBar(SeriesKind k) { return k == SeriesKind::Bar || k == SeriesKind::HorizBar; }

// Axis labels in Qt Charts are keys and must differ; invisible characters
// make equal texts distinct without changing what is shown.
QString Unique(const QString& aText, QStringList& aSeen) {
  QString text = aText;
  while (aSeen.contains(text)) text += QChar(0x200B);
  aSeen << text;
  return text;
}

// Line breaks in a label ("\r\n", "\r" or "\n") become rich-text breaks;
// other text is escaped.
QString LabelMarkup(const QString& aText) {
  const QString text = TextLines(aText).join(QLatin1Char('\n'));
  if (Qt::mightBeRichText(text)) return QString(text).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

bool IsVertical(AxisId aAxis) { return aAxis == AxisId::Left || aAxis == AxisId::Right; }

// Greedy word wrap to a width; a word wider than the width keeps its own line.
QStringList WrapWords(const QString& aLine, const QFontMetricsF& aMetrics, qreal aWidth) {
  QStringList lines;
  QString current;
  for (const QString& word : aLine.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
    if (!current.isEmpty() && aMetrics.horizontalAdvance(joined) > aWidth) {
      lines << current;
      current = word;
    } else {
      current = joined;
    }
  }
  if (!current.isEmpty() || lines.isEmpty()) lines << current;
  return lines;
}

}  // namespace

double ChartGeometry::ToPixel(AxisId aAxis, double aValue) const {
  return Source ? Source->AxisToPixel(aAxis, aValue) : 0;
}

Chart::Chart(QObject* aParent) : QObject(aParent), FScene(std::make_unique<QGraphicsScene>()) {
  FChart = new QChart();
  FChart->setAnimationOptions(QChart::NoAnimation);
  FChart->legend()->hide();
  FChart->setBackgroundRoundness(0);
  FScene->addItem(FChart);
  // Axes without a set font pick up the chart's own text font.
  FStyle.Title.Shape.Font.Size = 10;
  FStyle.Axis(AxisId::Right).Visible = true;
}

Chart::~Chart() {
  ClearOverlays();
  FScene.reset();  // deletes the chart item and everything in it
}

Series& Chart::AddSeries(SeriesKind aKind, const QString& aTitle) {
  FSeries.push_back(std::make_unique<Series>(aKind, aTitle));
  return *FSeries.back();
}

int Chart::IndexOf(const Series& aSeries) const {
  for (std::size_t i = 0; i < FSeries.size(); ++i)
    if (FSeries[i].get() == &aSeries) return static_cast<int>(i);
  return -1;
}

void Chart::RemoveSeries(const Series& aSeries) {
  const int i = IndexOf(aSeries);
  if (i < 0) return;
  ClearOverlays();
  FChart->removeAllSeries();
  FSeries.erase(FSeries.begin() + i);
}

void Chart::ClearSeries() {
  ClearOverlays();
  FChart->removeAllSeries();
  FSeries.clear();
}

void Chart::MoveToFront(const Series& aSeries) {
  const int i = IndexOf(aSeries);
  if (i < 0) return;
  auto owned = std::move(FSeries[static_cast<std::size_t>(i)]);
  FSeries.erase(FSeries.begin() + i);
  FSeries.push_back(std::move(owned));
}

void Chart::MoveToBack(const Series& aSeries) {
  const int i = IndexOf(aSeries);
  if (i < 0) return;
  auto owned = std::move(FSeries[static_cast<std::size_t>(i)]);
  FSeries.erase(FSeries.begin() + i);
  FSeries.insert(FSeries.begin(), std::move(owned));
}

ExtraLegend& Chart::AddExtraLegend() {
  FExtraLegends.emplace_back();
  FExtraLegends.back().Style = FStyle.Legend;
  return FExtraLegends.back();
}

void Chart::ClearTools() {
  FBands.clear();
  FLines.clear();
  FAnnotations.clear();
  FExtraLegends.clear();
}

std::vector<LegendEntry> Chart::LegendEntries() const {
  std::vector<LegendEntry> entries;
  bool anyVisible = false, allPies = true;
  for (const auto& s : FSeries)
    if (s->Visible) {
      anyVisible = true;
      allPies = allPies && s->Kind() == SeriesKind::Pie;
    }
  if (anyVisible && allPies) {
    for (const auto& s : FSeries)
      if (s->Visible) {
        for (int i = 0; i < s->Count(); ++i)
          if (!s->Point(i).Null) entries.push_back({s->Point(i).Label, s->PointColor(i), s.get(), i});
        break;
      }
    return entries;
  }
  for (const auto& s : FSeries)
    if (s->Visible && s->ShowInLegend) entries.push_back({s->Title, s->Color, s.get(), -1});
  return entries;
}

QFont Chart::FontOf(const ChartFont& aFont) const {
  QFont font = ResolveFont(aFont.Name, 0, aFont.Bold, aFont.Italic);
  // Pixel sizes, so the zoom alone decides how fonts follow the density.
  const double px = aFont.Size * 96.0 / 72.0 * FStyle.FontZoom / 100.0;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  return font;
}

QString Chart::MarkText(const Series& aSeries, int aIndex) const {
  const SeriesPoint& p = aSeries.Point(aIndex);
  QString text;
  if (aSeries.Kind() == SeriesKind::Pie) {
    double total = 0;
    for (int i = 0; i < aSeries.Count(); ++i)
      if (!aSeries.Point(i).Null) total += aSeries.Point(i).Y;
    const double share = total != 0 ? p.Y * 100.0 / total : 0;
    text = QString::fromStdString(FormatFloat("#0%", share));
  } else {
    text = QString::fromStdString(FormatFloat(aSeries.MarksFormat.toStdString(), p.Y));
  }
  if (OnGetMarkText) text = OnGetMarkText(aSeries, aIndex, text);
  return text;
}

QString Chart::AxisLabel(AxisId aAxis, double aValue, const QString& aText) const {
  return OnGetAxisLabel ? OnGetAxisLabel(aAxis, aValue, aText) : aText;
}

QString Chart::LabelShown(AxisId aAxis, int aIndex, const QString& aText) const {
  if (!FAxes[Idx(aAxis)].Labels) return {};
  QString shown = LabelMarkup(aText);
  if (OnGetAxisLabelFont) {
    const ChartFont base = FStyle.Axis(aAxis).LabelsFont;
    ChartFont font = base;
    OnGetAxisLabelFont(aAxis, aIndex, font);
    if (!(font == base)) {
      const QFont f = FontOf(font);
      shown = QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; font-weight:%3; color:%4;\">%5</span>")
                  .arg(f.family())
                  .arg(f.pixelSize())
                  .arg(font.Bold ? 700 : 400)
                  .arg(font.Color.name(), shown);
    }
  }
  // Lines of one label end at the same edge: a block aligned right, always
  // as rich text, since a plain label knows no alignment. The block is left
  // open so that the marks keeping equal labels apart stay inside it.
  if (FStyle.Axis(aAxis).LabelsAlignRight && !shown.isEmpty())
    shown = QStringLiteral("<div align=\"right\">") + shown;
  return shown;
}

QStringList Chart::AxisLabels(AxisId aAxis) const {
  EnsureLaidOut();
  return FAxisLabels[Idx(aAxis)];
}

int Chart::PixelsPerInch() const {
  if (ChartView* view = View()) return view->logicalDpiX();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    return static_cast<int>(std::lround(screen->logicalDotsPerInch()));
  return 96;
}

ChartView* Chart::View() const { return qobject_cast<ChartView*>(parent()); }

void Chart::ConnectClicks(Series& aSeries, QObject* aQtObject, int aPointBase, bool aPerPoint) {
  Series* s = &aSeries;
  if (auto* set = qobject_cast<QBarSet*>(aQtObject)) {
    connect(set, &QBarSet::clicked, this, [this, s, aPointBase, aPerPoint](int index) {
      if (OnClickSeries) OnClickSeries(*s, aPerPoint ? aPointBase : index);
    });
  } else if (auto* xy = qobject_cast<QXYSeries*>(aQtObject)) {
    connect(xy, &QXYSeries::clicked, this, [this, s](const QPointF& point) {
      if (!OnClickSeries || s->Count() == 0) return;
      int best = 0;
      for (int i = 1; i < s->Count(); ++i)
        if (std::fabs(s->Point(i).X - point.x()) < std::fabs(s->Point(best).X - point.x())) best = i;
      OnClickSeries(*s, best);
    });
  } else if (auto* slice = qobject_cast<QPieSlice*>(aQtObject)) {
    connect(slice, &QPieSlice::clicked, this, [this, s, aPointBase] {
      if (OnClickSeries) OnClickSeries(*s, aPointBase);
    });
  }
}

void Chart::Rebuild() {
  ClearOverlays();
  // The drawing library deletes the items of a removed series or axis later,
  // and an axis' labels, grid and title are not its children: until the
  // event loop runs they stay visible, so a chart laid out again at once
  // (a report picture, drawn in the same call) would show the old axes too.
  std::vector<QPointer<QObject>> drawn;
  for (QGraphicsItem* item : FScene->items())
    if (QGraphicsObject* object = item->toGraphicsObject()) drawn.emplace_back(object);
  FChart->removeAllSeries();
  for (QAbstractAxis* axis : FChart->axes()) {
    // The drawing library frees an axis' items later, from the event loop;
    // hidden, they draw nothing into a picture made before then.
    axis->setVisible(false);
    FChart->removeAxis(axis);
    delete axis;
  }
  for (const QPointer<QObject>& object : drawn)
    if (object && object != FChart) QCoreApplication::sendPostedEvents(object, QEvent::DeferredDelete);
  FBarPlaces.clear();
  for (auto& r : FRanges) r = Range{};
  for (auto& l : FAxisLabels) l.clear();
  for (auto& l : FAxisLabelAt) l.clear();
  for (bool& b : FThinsByStep) b = false;

  std::vector<Series*> visible;
  for (const auto& s : FSeries)
    if (s->Visible) visible.push_back(s.get());

  const bool horizontal = std::any_of(visible.begin(), visible.end(),
                                      [](Series* s) { return s->Kind() == SeriesKind::HorizBar; });
  const AxisId categoryAxis = horizontal ? AxisId::Left : AxisId::Bottom;
  auto valueAxisOf = [&](const Series& s) {
    if (horizontal) return AxisId::Bottom;
    return s.VertAxis == AxisId::Right ? AxisId::Right : AxisId::Left;
  };
  struct Bounds {
    double Low = 0, High = 0;
    bool Any = false;
    void Take(double v) {
      if (!std::isfinite(v)) return;
      Low = Any ? std::min(Low, v) : v;
      High = Any ? std::max(High, v) : v;
      Any = true;
    }
  } bounds[kAxisCount];

  // Bars: one Qt series per stack group; side-by-side bars share one.
  int categories = 0;
  QStringList categoryLabels;
  for (Series* s : visible)
    if (IsBar(s->Kind()) && s->Count() > categories) categories = s->Count();
  for (int i = 0; i < categories; ++i) {
    QString label;
    for (Series* s : visible)
      if (IsBar(s->Kind()) && i < s->Count() && !s->Point(i).Label.isEmpty()) {
        label = s->Point(i).Label;
        break;
      }
    categoryLabels << (label.isEmpty() ? QString::number(i + 1) : label);
  }
  struct BarGroup {
    Stacking Stack;
    int StackGroup;
    std::vector<Series*> Members;
  };
  std::vector<BarGroup> groups;
  for (Series* s : visible) {
    if (!IsBar(s->Kind())) continue;
    const bool own = s->ColorEachPoint && s->Stack == Stacking::None;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const BarGroup& g) {
      return !own && g.Stack == s->Stack && (s->Stack == Stacking::None || g.StackGroup == s->StackGroup) &&
             !(g.Members.front()->ColorEachPoint && g.Members.front()->Stack == Stacking::None);
    });
    if (it == groups.end())
      groups.push_back({own ? Stacking::Stacked : s->Stack, s->StackGroup, {s}});
    else
      it->Members.push_back(s);
  }
  struct QtBar {
    QAbstractBarSeries* Qt;
    const BarGroup* Group;
  };
  std::vector<QtBar> qtBars;
  for (const BarGroup& g : groups) {
    QAbstractBarSeries* qs = nullptr;
    switch (g.Stack) {
      case Stacking::None: qs = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries; break;
      case Stacking::Stacked:
        qs = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QStackedBarSeries;
        break;
      case Stacking::Stacked100:
        qs = horizontal ? static_cast<QAbstractBarSeries*>(new QHorizontalPercentBarSeries) : new QPercentBarSeries;
        break;
    }
    qs->setBarWidth(g.Members.front()->BarWidthPercent / 100.0);
    std::vector<std::vector<std::optional<double>>> values;
    for (Series* s : g.Members) {
      std::vector<std::optional<double>> v;
      for (int i = 0; i < s->Count(); ++i) v.push_back(s->Point(i).Null ? std::nullopt : std::optional(s->Point(i).Y));
      values.push_back(v);
      const QPen outline = PenOf(s->Style.Pen);
      if (s->ColorEachPoint && g.Members.size() == 1 && g.Stack == Stacking::Stacked &&
          s->Stack == Stacking::None) {
        for (int p = 0; p < s->Count(); ++p) {
          auto* set = new QBarSet(s->Point(p).Label);
          for (int i = 0; i < categories; ++i) *set << (i == p && !s->Point(p).Null ? s->Point(p).Y : 0.0);
          set->setColor(WithTransparency(s->PointColor(p), s->Transparency));
          set->setPen(outline);
          qs->append(set);
          ConnectClicks(*s, set, p, true);
        }
      } else {
        auto* set = new QBarSet(s->Title);
        for (int i = 0; i < categories; ++i)
          *set << (i < s->Count() && !s->Point(i).Null ? s->Point(i).Y : 0.0);
        set->setColor(WithTransparency(s->Color, s->Transparency));
        set->setPen(outline);
        for (int i = 0; i < s->Count() && s->ColorEachPoint; ++i)
          if (s->Point(i).Color.isValid()) set->setColor(WithTransparency(s->Color, s->Transparency));
        qs->append(set);
        ConnectClicks(*s, set, 0, false);
      }
    }
    const Stacking spanStack = g.Stack == Stacking::Stacked && g.Members.size() == 1 ? Stacking::None : g.Stack;
    const auto spans = StackValues(values, spanStack);
    for (std::size_t k = 0; k < g.Members.size(); ++k) {
      Series* s = g.Members[k];
      for (const StackedSpan& sp : spans[k]) {
        bounds[Idx(valueAxisOf(*s))].Take(sp.Low);
        bounds[Idx(valueAxisOf(*s))].Take(sp.High);
      }
      FBarPlaces.push_back({s, static_cast<int>(qtBars.size()), 0, g.Stack == Stacking::None ? static_cast<int>(k) : 0,
                            g.Stack == Stacking::None ? static_cast<int>(g.Members.size()) : 1,
                            s->BarWidthPercent / 100.0, horizontal, spans[k]});
    }
    FChart->addSeries(qs);
    qtBars.push_back({qs, &g});
  }
  for (BarPlace& p : FBarPlaces) p.QtSeriesCount = static_cast<int>(qtBars.size());

  // Areas stack with the areas before them, point by point.
  std::vector<Series*> stackedAreas;
  for (Series* s : visible)
    if (s->Kind() == SeriesKind::Area && s->Stack != Stacking::None) stackedAreas.push_back(s);
  std::map<const Series*, std::vector<StackedSpan>> areaSpans;
  if (!stackedAreas.empty()) {
    std::vector<std::vector<std::optional<double>>> values;
    for (Series* s : stackedAreas) {
      std::vector<std::optional<double>> v;
      for (int i = 0; i < s->Count(); ++i) v.push_back(s->Point(i).Null ? std::nullopt : std::optional(s->Point(i).Y));
      values.push_back(v);
    }
    const auto spans = StackValues(values, stackedAreas.front()->Stack);
    for (std::size_t k = 0; k < stackedAreas.size(); ++k) areaSpans[stackedAreas[k]] = spans[k];
  }

  std::vector<std::pair<QAbstractSeries*, Series*>> xySeries;
  std::vector<std::pair<QPieSeries*, Series*>> pies;
  for (Series* s : visible) {
    const AxisId valueAxis = valueAxisOf(*s);
    switch (s->Kind()) {
      case SeriesKind::Line: {
        // A null point breaks the line.
        QLineSeries* line = nullptr;
        for (int i = 0; i < s->Count(); ++i) {
          const SeriesPoint& p = s->Point(i);
          if (p.Null) {
            line = nullptr;
            continue;
          }
          if (!line) {
            line = new QLineSeries;
            QPen pen(s->Color, std::max(1, s->Style.Pen.Width), s->Style.Pen.Style);
            line->setPen(pen);
            line->setName(s->Title);
            ConnectClicks(*s, line, 0, false);
            xySeries.push_back({line, s});
          }
          line->append(p.X, p.Y);
          bounds[Idx(categoryAxis)].Take(p.X);
          bounds[Idx(valueAxis)].Take(p.Y);
        }
        break;
      }
      case SeriesKind::Area: {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        const auto found = areaSpans.find(s);
        for (int i = 0; i < s->Count(); ++i) {
          const SeriesPoint& p = s->Point(i);
          const StackedSpan span = found != areaSpans.end() ? found->second[static_cast<std::size_t>(i)]
                                                             : StackedSpan{0, p.Null ? 0 : p.Y};
          upper->append(p.X, span.High);
          lower->append(p.X, span.Low);
          bounds[Idx(categoryAxis)].Take(p.X);
          bounds[Idx(valueAxis)].Take(span.Low);
          bounds[Idx(valueAxis)].Take(span.High);
        }
        auto* area = new QAreaSeries(upper, lower);
        // The area does not own its edges; they go with it.
        upper->setParent(area);
        lower->setParent(area);
        area->setName(s->Title);
        area->setColor(WithTransparency(s->Color, s->Transparency));
        // Both the top line and the outline hidden: the area has no edge at all.
        area->setPen(s->Style.LinePen.Visible ? PenOf(s->Style.LinePen)
                     : s->Style.Pen.Visible   ? QPen(s->Color.darker(120), 1)
                                              : QPen(Qt::NoPen));
        ConnectClicks(*s, area, 0, false);
        xySeries.push_back({area, s});
        break;
      }
      case SeriesKind::Point: {
        auto* points = new QScatterSeries;
        points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        points->setMarkerSize(std::max(s->PointerSize.width(), s->PointerSize.height()));
        points->setColor(s->Color);
        points->setBorderColor(s->Style.PointerPen.Visible ? s->Style.PointerPen.Color : s->Color);
        points->setName(s->Title);
        for (int i = 0; i < s->Count(); ++i)
          if (!s->Point(i).Null) {
            points->append(s->Point(i).X, s->Point(i).Y);
            bounds[Idx(categoryAxis)].Take(s->Point(i).X);
            bounds[Idx(valueAxis)].Take(s->Point(i).Y);
          }
        ConnectClicks(*s, points, 0, false);
        xySeries.push_back({points, s});
        break;
      }
      case SeriesKind::Pie: {
        auto* pie = new QPieSeries;
        pie->setName(s->Title);
        pie->setPieStartAngle(s->RotationDegrees);
        pie->setPieEndAngle(s->RotationDegrees + 360);
        for (int i = 0; i < s->Count(); ++i) {
          const SeriesPoint& p = s->Point(i);
          if (p.Null || p.Y <= 0) continue;
          QPieSlice* slice = pie->append(p.Label, p.Y);
          slice->setColor(WithTransparency(s->PointColor(i), s->Transparency));
          slice->setPen(PenOf(s->Style.Pen));
          if (s->Style.Marks.Visible) {
            const QString text = MarkText(*s, i);
            slice->setLabel(text);
            slice->setLabelVisible(!text.isEmpty());
            slice->setLabelFont(FontOf(s->Style.Marks.Shape.Font));
            slice->setLabelColor(s->Style.Marks.Shape.Font.Color);
            slice->setLabelPosition(s->Callouts ? QPieSlice::LabelOutside : QPieSlice::LabelInsideHorizontal);
            slice->setLabelArmLengthFactor(s->Callouts ? 0.15 : 0);
            if (!text.isEmpty()) FMarks.push_back({s, i, text, {}});
          }
          ConnectClicks(*s, slice, i, true);
        }
        pies.push_back({pie, s});
        break;
      }
      default: break;
    }
  }

  // Series of other kinds draw nothing here, but keep their place in the list.
  for (auto& [qs, s] : xySeries) FChart->addSeries(qs);
  for (auto& [pie, s] : pies) FChart->addSeries(pie);

  // Axes. A value axis shows its labels at round steps (or at its given
  // increment); a bar chart's category axis shows the point labels.
  auto makeValueAxis = [&](AxisId id, Qt::Alignment align) -> QCategoryAxis* {
    const AxisSettings& settings = FAxes[Idx(id)];
    Bounds b = bounds[Idx(id)];
    if (!b.Any) b = {0, 1, true};
    // Room above the highest value for the marks drawn over it.
    const bool marksAbove = std::any_of(visible.begin(), visible.end(), [&](Series* s) {
      return s->Style.Marks.Visible && !s->MarksCentered && valueAxisOf(*s) == id && s->Kind() != SeriesKind::Pie;
    });
    if (marksAbove && b.High > b.Low) b.High += (b.High - b.Low) * 0.08;
    double low = b.Low, high = b.High;
    if (!settings.Automatic && settings.Maximum > settings.Minimum) {
      low = settings.Minimum;
      high = settings.Maximum;
    }
    AxisTicks ticks = NiceTicks(low, high, FTickTarget[Idx(id)], settings.Increment);
    // A given increment keeps its steps: crowded labels are thinned instead.
    FThinsByStep[Idx(id)] = settings.Increment > 0;
    int index = 0;
    if (!settings.Automatic && settings.Maximum > settings.Minimum) {
      ticks.Minimum = settings.Minimum;
      ticks.Maximum = settings.Maximum;
      std::erase_if(ticks.Values, [&](double v) { return v < low - 1e-9 || v > high + 1e-9; });
    }
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setStartValue(ticks.Minimum - ticks.Increment * 1e-6);
    axis->setRange(ticks.Minimum, ticks.Maximum);
    axis->setReverse(settings.Inverted);
    const std::string mask = settings.LabelsFormat.isEmpty() ? "#,##0.###" : settings.LabelsFormat.toStdString();
    QStringList seen;
    double last = ticks.Minimum - ticks.Increment;
    for (double v : ticks.Values) {
      if (v <= last) continue;
      if (index++ % FLabelStep[Idx(id)] != 0) continue;
      const QString text = AxisLabel(id, v, QString::fromStdString(FormatFloat(mask, v)));
      FAxisLabels[Idx(id)] << text;
      FAxisLabelAt[Idx(id)].push_back(v);
      axis->append(Unique(LabelShown(id, static_cast<int>(FAxisLabels[Idx(id)].size()) - 1, text), seen), v);
      last = v;
    }
    FRanges[Idx(id)] = {ticks.Minimum, ticks.Maximum, true, false};
    FChart->addAxis(axis, align);
    return axis;
  };

  const bool hasCartesian = !qtBars.empty() || !xySeries.empty();
  QAbstractAxis* qtAxes[kAxisCount] = {};
  if (hasCartesian) {
    if (!qtBars.empty()) {
      auto* axis = new QBarCategoryAxis;
      QStringList seen, shown;
      // Crowded bars label every n-th bar; the others get a blank of their own.
      FThinsByStep[Idx(categoryAxis)] = true;
      const int step = FLabelStep[Idx(categoryAxis)];
      const int first = FLabelFirst[Idx(categoryAxis)];
      for (int i = 0; i < categoryLabels.size(); ++i) {
        if (i < first || (i - first) % step != 0) {
          shown << Unique(QString(), seen);
          continue;
        }
        const QString text = AxisLabel(categoryAxis, i, categoryLabels[i]);
        FAxisLabels[Idx(categoryAxis)] << text;
        FAxisLabelAt[Idx(categoryAxis)].push_back(i);
        shown << Unique(LabelShown(categoryAxis, static_cast<int>(FAxisLabels[Idx(categoryAxis)].size()) - 1, text), seen);
      }
      axis->append(shown);
      axis->setReverse(FAxes[Idx(categoryAxis)].Inverted);
      FRanges[Idx(categoryAxis)] = {-0.5, categories - 0.5, true, true};
      FChart->addAxis(axis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
      qtAxes[Idx(categoryAxis)] = axis;
    } else {
      // Points with labels show them at their x; otherwise round steps.
      const Series* labelled = nullptr;
      for (auto& [qs, s] : xySeries)
        if (s->Count() > 0 && !s->Point(0).Label.isEmpty()) {
          labelled = s;
          break;
        }
      if (labelled) {
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        const Bounds b = bounds[Idx(categoryAxis)];
        const double low = b.Any ? b.Low : 0, high = b.Any && b.High > b.Low ? b.High : low + 1;
        axis->setStartValue(low - (high - low) * 1e-6);
        axis->setRange(low, high);
        axis->setReverse(FAxes[Idx(categoryAxis)].Inverted);
        // Keep labels apart: every n-th label when they would not fit.
        const QFontMetricsF metrics(FontOf(FStyle.Axis(categoryAxis).LabelsFont));
        qreal widest = 1;
        for (int i = 0; i < labelled->Count(); ++i)
          widest = std::max(widest, metrics.horizontalAdvance(labelled->Point(i).Label));
        widest *= 1 + FStyle.Axis(categoryAxis).LabelSeparation / 100.0;
        const qreal room = std::max<qreal>(1, FLaidOutSize.width() * 0.8);
        const int step = std::max(FLabelStep[Idx(categoryAxis)],
                                  static_cast<int>(std::ceil(labelled->Count() * widest / room)));
        FThinsByStep[Idx(categoryAxis)] = true;
        FLabelStep[Idx(categoryAxis)] = step;
        QStringList seen;
        double last = -std::numeric_limits<double>::infinity();
        for (int i = 0; i < labelled->Count(); i += step) {
          const SeriesPoint& p = labelled->Point(i);
          if (p.X <= last) continue;
          const QString text = AxisLabel(categoryAxis, p.X, p.Label);
          FAxisLabels[Idx(categoryAxis)] << text;
          FAxisLabelAt[Idx(categoryAxis)].push_back(p.X);
          axis->append(Unique(LabelShown(categoryAxis, static_cast<int>(FAxisLabels[Idx(categoryAxis)].size()) - 1, text), seen), p.X);
          last = p.X;
        }
        FRanges[Idx(categoryAxis)] = {low, high, true, false};
        FChart->addAxis(axis, Qt::AlignBottom);
        qtAxes[Idx(categoryAxis)] = axis;
      } else {
        qtAxes[Idx(categoryAxis)] = makeValueAxis(categoryAxis, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
      }
    }
    bool right = false, left = false;
    for (Series* s : visible) {
      if (s->Kind() == SeriesKind::Pie || s->Kind() == SeriesKind::Other) continue;
      (valueAxisOf(*s) == AxisId::Right ? right : left) = true;
    }
    if (horizontal) {
      qtAxes[Idx(AxisId::Bottom)] = makeValueAxis(AxisId::Bottom, Qt::AlignBottom);
    } else {
      if (left || !right) qtAxes[Idx(AxisId::Left)] = makeValueAxis(AxisId::Left, Qt::AlignLeft);
      if (right) qtAxes[Idx(AxisId::Right)] = makeValueAxis(AxisId::Right, Qt::AlignRight);
    }
    for (auto& [qs, g] : qtBars) {
      qs->attachAxis(qtAxes[Idx(categoryAxis)]);
      const AxisId v = valueAxisOf(*g->Members.front());
      if (qtAxes[Idx(v)]) qs->attachAxis(qtAxes[Idx(v)]);
    }
    for (auto& [qs, s] : xySeries) {
      qs->attachAxis(qtAxes[Idx(categoryAxis)]);
      const AxisId v = valueAxisOf(*s);
      if (qtAxes[Idx(v)]) qs->attachAxis(qtAxes[Idx(v)]);
    }
  }
  for (int i = 0; i < kAxisCount; ++i)
    if (qtAxes[i]) qtAxes[i]->setProperty("kivuAxis", i);
  ApplyStyle();
}

void Chart::ApplyStyle() {
  FChart->setBackgroundBrush(FStyle.Color);
  FChart->setBackgroundPen(FStyle.Frame.Visible ? PenOf(FStyle.Frame) : PenOf(FStyle.Border));
  FChart->setDropShadowEnabled(false);  // shadows are not drawn
  // Walls belong to axes: a chart of pies alone has none.
  const bool axes = !FChart->axes().isEmpty();
  FChart->setPlotAreaBackgroundVisible(axes && (FStyle.BackWall.Visible || FStyle.LeftWall.Color != FStyle.Color));
  FChart->setPlotAreaBackgroundBrush(FStyle.BackWall.Visible ? FStyle.BackWall.Color : FStyle.Color);
  FChart->setPlotAreaBackgroundPen(FStyle.BackWall.Visible ? PenOf(FStyle.BackWall.Pen) : QPen(Qt::NoPen));

  QString title;
  if (FStyle.Title.Visible && !FStyle.Title.Text.isEmpty()) title = LabelMarkup(FStyle.Title.Text);
  if (FStyle.SubTitle.Visible && !FStyle.SubTitle.Text.isEmpty()) {
    const QFont sub = FontOf(FStyle.SubTitle.Shape.Font);
    if (!title.isEmpty()) title += QStringLiteral("<br>");
    title += QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; color:%3;\">%4</span>")
                 .arg(sub.family())
                 .arg(sub.pixelSize())
                 .arg(FStyle.SubTitle.Shape.Font.Color.name(), LabelMarkup(FStyle.SubTitle.Text));
  }
  FChart->setTitle(title);
  FChart->setTitleFont(FontOf(FStyle.Title.Shape.Font));
  FChart->setTitleBrush(FStyle.Title.Shape.Font.Color);

  for (QAbstractAxis* axis : FChart->axes()) {
    const QVariant id = axis->property("kivuAxis");
    if (!id.isValid()) continue;
    const ChartAxisStyle& style = FStyle.Axes[id.toInt()];
    const AxisSettings& settings = FAxes[id.toInt()];
    axis->setVisible(style.Visible);
    axis->setLabelsFont(FontOf(style.LabelsFont));
    axis->setLabelsColor(style.LabelFormat.Font.Color);
    // A hidden axis still measures its labels and title: leave them out.
    axis->setLabelsVisible(style.Visible && settings.Labels);
    // The labels are our own round steps, thinned where they crowd: a short
    // chart (a report's strip) shows them whole, never as "...", on screen
    // and in print alike. Only a chart too small to hold them cuts them.
    axis->setTruncateLabels(false);
    axis->setTitleText(style.Visible ? LabelMarkup(settings.TitleText) : QString());
    axis->setTitleFont(FontOf(style.Title.Font));
    axis->setTitleBrush(style.Title.Font.Color);
    axis->setLineVisible(style.AxisPen.Visible);
    axis->setLinePen(PenOf(style.AxisPen));
    axis->setGridLineVisible(style.Grid.Visible);
    axis->setGridLinePen(PenOf(style.Grid));
    axis->setMinorGridLineVisible(style.MinorGrid.Visible);
    axis->setMinorGridLinePen(PenOf(style.MinorGrid));
    axis->setShadesVisible(false);
  }
}

void Chart::Layout(const QSizeF& aSize) {
  FLayoutDeferred = false;
  FLaidOutSize = aSize.isValid() && !aSize.isEmpty() ? aSize : QSizeF(400, 300);
  FMarks.clear();
  for (int i = 0; i < kAxisCount; ++i) {
    FTickTarget[i] = 6;
    FLabelStep[i] = 1;
    FLabelFirst[i] = 0;
  }
  Rebuild();
  const QRectF rect(QPointF(0, 0), FLaidOutSize);
  const ChartMargins& outer = FStyle.Margins;
  // Where the chart's own parts go: the whole chart less its blank margins.
  const QRectF inner = rect.adjusted(std::max(0, outer.Left), std::max(0, outer.Top), -std::max(0, outer.Right),
                                     -std::max(0, outer.Bottom));

  // Room for the legend and the foot lines, kept free of the plot.
  // The last label of a bottom axis is centred on the plot's right edge.
  // They are counted from the inner rectangle: the drawing library keeps
  // the blank margins around its title and plot as its layout margins.
  QMarginsF margins(8, 8, 24, 8);
  const std::vector<LegendEntry> entries = LegendEntries();
  const QFont legendFont = FontOf(FStyle.Legend.Shape.Font);
  const bool vertical =
      FStyle.Legend.Alignment == LegendAlignment::Left || FStyle.Legend.Alignment == LegendAlignment::Right;
  LegendLayout legend;
  // A legend above or below the plot may start at a given left edge.
  const std::optional<qreal> legendLeft =
      vertical || !FStyle.Legend.Left ? std::nullopt
                                      : std::optional(std::clamp(*FStyle.Legend.Left, inner.left(), inner.right()));
  if (FStyle.Legend.Visible && !entries.empty()) {
    const qreal room = legendLeft ? inner.right() - *legendLeft - 8 : inner.width() - 16;
    legend = LayOutLegend(entries, legendFont, vertical, room, FStyle.Legend.TitleText,
                          FontOf(FStyle.Legend.Title.Font));
    switch (FStyle.Legend.Alignment) {
      case LegendAlignment::Left: margins.setLeft(margins.left() + legend.Size.width() + 8); break;
      case LegendAlignment::Right: margins.setRight(8 + legend.Size.width() + 16); break;
      case LegendAlignment::Top: margins.setTop(margins.top() + legend.Size.height() + 4); break;
      case LegendAlignment::Bottom: margins.setBottom(margins.bottom() + legend.Size.height() + 4); break;
    }
  }
  std::vector<std::pair<const ChartTitleStyle*, QSizeF>> feet;
  for (const ChartTitleStyle* foot : {&FStyle.Foot, &FStyle.SubFoot})
    if (foot->Visible && !foot->Text.isEmpty()) {
      QTextDocument doc;
      doc.setDefaultFont(FontOf(foot->Shape.Font));
      doc.setPlainText(foot->Text);
      feet.push_back({foot, doc.size()});
      margins.setBottom(margins.bottom() + doc.size().height());
    }
  FChart->setMargins(margins.toMargins());
  FChart->layout()->setContentsMargins(inner.left(), inner.top(), rect.right() - inner.right(),
                                       rect.bottom() - inner.bottom());
  FScene->setSceneRect(rect);
  FChart->setPos(0, 0);
  FChart->resize(FLaidOutSize);
  FChart->setGeometry(rect);
  Relayout();
  // Labels that would run into one another at this size: built again with
  // fewer of them (a few rounds at most, each thinning further).
  for (int round = 0; round < 3 && ThinCrowdedLabels(); ++round) {
    Rebuild();
    Relayout();
  }
  CutLabelsWithoutRoom();
  // The last label of a bottom axis is centred on the plot's right edge:
  // the margin there holds its right half.
  if (const int b = Idx(AxisId::Bottom); FRanges[b].Used && !FAxisLabelAt[b].empty() && FStyle.Axes[b].Visible) {
    const QFontMetricsF metrics(FontOf(FStyle.Axes[b].LabelsFont));
    qreal widest = 0;
    for (const QString& line : TextLines(FAxisLabels[b].back())) widest = std::max(widest, metrics.horizontalAdvance(line));
    const qreal reach = AxisToPixel(AxisId::Bottom, FAxisLabelAt[b].back()) + widest / 2 + 4;
    const qreal limit = vertical && FStyle.Legend.Alignment == LegendAlignment::Right && !entries.empty() &&
                                FStyle.Legend.Visible
                            ? inner.right() - legend.Size.width() - 8
                            : inner.right();
    if (reach > limit + 0.5) {
      margins.setRight(margins.right() + reach - limit);
      FChart->setMargins(margins.toMargins());
      Relayout();
    }
  }
  WrapVerticalTitles();

  // Pies at pixel positions: their place is relative to the plot area. The
  // drawing library's pies are in the order of the visible pie series.
  std::vector<const Series*> pieSeries;
  for (const auto& s : FSeries)
    if (s->Visible && s->Kind() == SeriesKind::Pie) pieSeries.push_back(s.get());
  std::size_t pieIndex = 0;
  for (QAbstractSeries* qs : FChart->series()) {
    auto* pie = qobject_cast<QPieSeries*>(qs);
    if (!pie || pieIndex >= pieSeries.size()) continue;
    const Series& s = *pieSeries[pieIndex++];
    if (s.CustomPosition && FPlotArea.width() > 0 && FPlotArea.height() > 0) {
      const QRectF r = *s.CustomPosition;
      pie->setHorizontalPosition((r.center().x() - FPlotArea.left()) / FPlotArea.width());
      pie->setVerticalPosition((r.center().y() - FPlotArea.top()) / FPlotArea.height());
      pie->setPieSize(std::min(r.width(), r.height()) / std::min(FPlotArea.width(), FPlotArea.height()));
    }
    if (s.Donut) pie->setHoleSize(pie->pieSize() * std::clamp(s.DonutPercent, 0, 95) / 100.0);
  }

  PlaceOverlays();

  // Legends and foot lines go into the space kept for them.
  if (FStyle.Legend.Visible && !entries.empty()) {
    QPointF origin;
    switch (FStyle.Legend.Alignment) {
      case LegendAlignment::Left:
        origin = {inner.left() + 8, FPlotArea.center().y() - legend.Size.height() / 2};
        break;
      case LegendAlignment::Right:
        origin = {inner.right() - 8 - legend.Size.width(), FPlotArea.center().y() - legend.Size.height() / 2};
        break;
      case LegendAlignment::Top:
        origin = {legendLeft.value_or(inner.left() + (inner.width() - legend.Size.width()) / 2), inner.top() + 8};
        break;
      case LegendAlignment::Bottom:
        // Below the plot, above the foot lines.
        origin = {legendLeft.value_or(inner.left() + (inner.width() - legend.Size.width()) / 2),
                  inner.bottom() - margins.bottom() + 4};
        break;
    }
    FLegendRects.clear();
    for (const QRectF& r : legend.Rects) FLegendRects.push_back(r.translated(origin));
    FLegendTitleRect = legend.TitleRect.translated(origin);
    auto* item = new LegendItem(*this, 0, entries, FLegendRects, FStyle.Legend, legendFont, FLegendTitleRect,
                                FontOf(FStyle.Legend.Title.Font), FChart);
    item->setZValue(kOverlayZ);
    FOverlayItems.push_back(item);
  } else {
    FLegendRects.clear();
    FLegendTitleRect = {};
  }
  FExtraLegendRects.clear();
  for (std::size_t k = 0; k < FExtraLegends.size(); ++k) {
    const ExtraLegend& extra = FExtraLegends[k];
    const QFont font = FontOf(extra.Style.Shape.Font);
    const bool col = extra.Style.Alignment == LegendAlignment::Left || extra.Style.Alignment == LegendAlignment::Right;
    const LegendLayout lay = LayOutLegend(extra.Entries, font, col, rect.width() - 16, extra.Style.TitleText,
                                          FontOf(extra.Style.Title.Font));
    const QPointF origin = extra.Position.value_or(QPointF(FPlotArea.left() + 4, FPlotArea.top() + 4));
    std::vector<QRectF> rects;
    for (const QRectF& r : lay.Rects) rects.push_back(r.translated(origin));
    FExtraLegendRects.push_back(rects);
    if (!extra.Style.Visible) continue;
    auto* item = new LegendItem(*this, static_cast<int>(k) + 1, extra.Entries, rects, extra.Style, font,
                                lay.TitleRect.isEmpty() ? QRectF() : lay.TitleRect.translated(origin),
                                FontOf(extra.Style.Title.Font), FChart);
    item->setZValue(kOverlayZ);
    FOverlayItems.push_back(item);
  }
  qreal footY = inner.bottom() - 8;
  for (auto it = feet.rbegin(); it != feet.rend(); ++it) {
    footY -= it->second.height();
    auto* item = new TextBoxItem(it->first->Text, false, FontOf(it->first->Shape.Font), it->first->Shape, FChart);
    item->setPos(inner.left() + (inner.width() - it->second.width()) / 2, footY);
    item->setZValue(kOverlayZ);
    FOverlayItems.push_back(item);
  }
  auto* after = new AfterDrawItem(*this, FChart);
  after->setZValue(kAfterDrawZ);
  FOverlayItems.push_back(after);
}

void Chart::Relayout() {
  QCoreApplication::sendPostedEvents(FChart, QEvent::LayoutRequest);
  FChart->layout()->activate();
  FPlotArea = FChart->plotArea();
}

bool Chart::ThinCrowdedLabels() {
  bool again = false;
  for (AxisId id : {AxisId::Left, AxisId::Right, AxisId::Bottom, AxisId::Top}) {
    const int a = Idx(id);
    const std::vector<double>& at = FAxisLabelAt[a];
    if (!FRanges[a].Used || at.size() < 2 || !FAxes[a].Labels || !FStyle.Axes[a].Visible) continue;
    const QFontMetricsF metrics(FontOf(FStyle.Axes[a].LabelsFont));
    // A label's extent along its axis: its lines' height on a vertical axis,
    // its widest line's width on a horizontal one, with the padding the
    // drawing library keeps around it (it hides a label that reaches into
    // the next one's padding).
    std::vector<qreal> extent;
    for (const QString& label : FAxisLabels[a]) {
      const QStringList lines = TextLines(label);
      qreal widest = 0;
      for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
      extent.push_back((IsVertical(id) ? lines.size() * metrics.height() : widest) + 6);
    }
    const double separation = 1 + FStyle.Axes[a].LabelSeparation / 100.0;
    double crowding = 0;  // how many times the room between labels they need
    for (std::size_t i = 0; i + 1 < at.size() && i + 1 < extent.size(); ++i) {
      const double room = std::fabs(AxisToPixel(id, at[i + 1]) - AxisToPixel(id, at[i]));
      const double need = (extent[i] + extent[i + 1]) / 2 * separation;
      crowding = std::max(crowding, room > 0 ? need / room : 1e9);
    }
    if (crowding <= 1) continue;
    if (FThinsByStep[a]) {
      const int step = std::max(FLabelStep[a] + 1, static_cast<int>(std::ceil(FLabelStep[a] * crowding)));
      FLabelStep[a] = step;
      if (FRanges[a].Category) {
        // A bar's label wider than the bars before it reaches past the
        // plot's end, where the drawing library drops it: the labels begin
        // at the first bar with room enough.
        const double bar = std::fabs(AxisToPixel(id, 1) - AxisToPixel(id, 0));
        const double widest = *std::max_element(extent.begin(), extent.end());
        const int categories = static_cast<int>(std::lround(FRanges[a].Max - FRanges[a].Min));
        if (bar > 0) FLabelFirst[a] = std::clamp(static_cast<int>(std::ceil(widest / bar)) - 1, 0, std::max(0, categories - 1));
        FLabelFirst[a] = std::min(FLabelFirst[a], step - 1);
      }
    } else {
      if (FTickTarget[a] <= 2) continue;  // the two ends are the least it shows
      const int steps = static_cast<int>(at.size()) - 1;
      FTickTarget[a] = std::max(2, std::min(FTickTarget[a] - 1, static_cast<int>(std::floor(steps / crowding)) + 1));
    }
    again = true;
  }
  return again;
}

void Chart::CutLabelsWithoutRoom() {
  // The texts of a vertical axis beside the plot that reach past the chart's
  // edge: the drawing library gave that axis less room than its labels need.
  bool cutLeft = false, cutRight = false;
  for (QGraphicsItem* item : FScene->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    if (!text || !text->isVisible()) continue;
    const QRectF r = text->sceneBoundingRect();
    const qreal margin = text->document()->documentMargin();
    if (r.center().y() < FPlotArea.top() - 8 || r.center().y() > FPlotArea.bottom() + 8) continue;
    if (r.center().x() < FPlotArea.left() && r.left() + margin < -0.5) cutLeft = true;
    if (r.center().x() > FPlotArea.right() && r.right() - margin > FLaidOutSize.width() + 0.5) cutRight = true;
  }
  if (!cutLeft && !cutRight) return;
  for (QAbstractAxis* axis : FChart->axes()) {
    if (axis->orientation() != Qt::Vertical) continue;
    const bool left = axis->alignment() == Qt::AlignLeft;
    if (left ? cutLeft : cutRight) axis->setTruncateLabels(true);
  }
  Relayout();
}

void Chart::WrapVerticalTitles() {
  bool changed = false;
  for (QAbstractAxis* axis : FChart->axes()) {
    const QVariant id = axis->property("kivuAxis");
    if (!id.isValid() || !IsVertical(static_cast<AxisId>(id.toInt()))) continue;
    const ChartAxisStyle& style = FStyle.Axes[id.toInt()];
    const QString& title = FAxes[id.toInt()].TitleText;
    if (!style.Visible || title.trimmed().isEmpty() || Qt::mightBeRichText(title)) continue;
    const QFontMetricsF metrics(FontOf(style.Title.Font));
    const qreal room = std::max<qreal>(1, FPlotArea.height() - 4);
    QStringList lines;
    for (const QString& line : TextLines(title)) lines << WrapWords(line, metrics, room);
    if (lines == TextLines(title)) continue;
    axis->setTitleText(LabelMarkup(lines.join(QLatin1Char('\n'))));
    changed = true;
  }
  if (changed) Relayout();
}

double Chart::AxisToPixel(AxisId aAxis, double aValue) const {
  EnsureLaidOut();
  const Range& r = FRanges[Idx(aAxis)];
  if (!r.Used || r.Max == r.Min) return 0;
  double share = (aValue - r.Min) / (r.Max - r.Min);
  if (FAxes[Idx(aAxis)].Inverted) share = 1 - share;
  if (aAxis == AxisId::Left || aAxis == AxisId::Right) return FPlotArea.bottom() - share * FPlotArea.height();
  return FPlotArea.left() + share * FPlotArea.width();
}

std::optional<QRectF> Chart::BarRect(const Series& aSeries, int aIndex) const {
  EnsureLaidOut();
  for (const BarPlace& p : FBarPlaces) {
    if (p.Owner != &aSeries) continue;
    if (aIndex < 0 || aIndex >= static_cast<int>(p.Spans.size())) return std::nullopt;
    // Several bar series on one chart share each category's width.
    const double seriesWidth = p.QtSeriesCount > 1 ? 1.0 / p.QtSeriesCount : 1.0;
    const double adjust = p.QtSeriesCount > 1 ? seriesWidth * p.QtSeriesIndex + seriesWidth / 2 - 0.5 : 0.0;
    const double width = p.WidthFraction * seriesWidth;
    const double setWidth = width / p.SetCount;
    const double from = aIndex + adjust - width / 2 + p.SetIndex * setWidth;
    const double to = from + setWidth;
    const StackedSpan& span = p.Spans[static_cast<std::size_t>(aIndex)];
    const AxisId cat = p.Horizontal ? AxisId::Left : AxisId::Bottom;
    const AxisId val = p.Horizontal ? AxisId::Bottom : aSeries.VertAxis == AxisId::Right ? AxisId::Right : AxisId::Left;
    const QPointF a(AxisToPixel(cat, from), AxisToPixel(val, span.Low));
    const QPointF b(AxisToPixel(cat, to), AxisToPixel(val, span.High));
    if (p.Horizontal) return QRectF(QPointF(a.y(), a.x()), QPointF(b.y(), b.x())).normalized();
    return QRectF(a, b).normalized();
  }
  return std::nullopt;
}

}  // namespace kivu::kui::charts
