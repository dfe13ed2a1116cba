#include "reports/engine/report_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "reports/pipeline/image_name_rules.h"
#include "reports/pipeline/report_errors.h"
#include "reports/engine/report_text_measure.h"
#include "reports/functions/balance_rich_texts.h"
#include "reports/functions/chart_image_drawer.h"
#include "reports/functions/circle_text.h"
#include "reports/functions/report_columns.h"
#include "reports/functions/report_text_functions.h"
#include "reports/functions/text_shortening.h"
#include "shared/font_substitutes.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu::report {

namespace {

constexpr double kDots = kLayoutDpi;  // dots per inch of the layout

std::map<std::string, QImage>& ImageResources() {
  static std::map<std::string, QImage> resources;
  return resources;
}

// A text document that never loads anything: a value such as
// <img src="file:///…"> pulls in nothing.
class SealedTextDocument : public QTextDocument {
public:
  using QTextDocument::QTextDocument;

protected:
  QVariant loadResource(int aType, const QUrl& aName) override {
    (void)aType, (void)aName;
    return {};
  }
};

// A 96 dpi device rich text lays out on, whatever the screen.
QPaintDevice& RichTextDevice() {
  static QImage device = [] {
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kPictureDpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kPictureDpi / 0.0254)));
    return image;
  }();
  return device;
}

struct FontEntry {
  QFont Font;
  QFontMetricsF Metrics;
};

double UnitDots(const std::string& aUnits) {
  if (aUnits.empty() || aUnits == "in" || aUnits == "inch") return kDots;
  if (aUnits == "mm") return kDots / 25.4;
  if (aUnits == "cm") return kDots / 2.54;
  if (aUnits == "pt") return kDots / 72.0;
  throw TemplateError("The units \"" + aUnits + "\" are not in, mm, cm or pt");
}

std::vector<double> ParseNumbers(const std::string& aText) {
  std::vector<double> numbers;
  std::string item;
  for (char c : aText + ",") {
    if (c == ',' || c == ' ') {
      if (!item.empty()) numbers.push_back(StrToFloatDef(item, 0));
      item.clear();
    } else {
      item += c;
    }
  }
  return numbers;
}

using DrawOp = std::function<void(QPainter&)>;

struct Block {
  double Height = 0;
  std::vector<DrawOp> Ops;
  bool BreakAfter = false;
  bool Hidden = false;
};

struct ElementMetrics {
  double X = 0, Y = 0, W = 0, H = 0, TextWidth = 0, TextHeight = 0;
  int LineCount = 0;
};

struct GroupState {
  const TemplateNode* Node = nullptr;
  std::string Value;
  bool Open = false;
};

// A sub-report's header marked to repeat: drawn again at the top of each
// page its table continues on.
struct RepeatedHeader {
  const TemplateNode* Band = nullptr;
  double X = 0;
  Pipeline* Pipe = nullptr;
};

struct SectionGraphics {
  TKIVUReportGraphics Graphics;
  bool Asked = false;
};

// One pass over every section.
class PassRunner : public ExpressionContext {
public:
  PassRunner(int aPass, const PipelineSet& aPipes, const RunCallbacks& aCallbacks, const RunOptions& aOptions,
             RecordBudget& aBudget, ShortenedTextLists& aShortened, const PageStyle& aStyle)
      : FPass(aPass), FPipes(aPipes), FCallbacks(aCallbacks), FOptions(aOptions), FBudget(aBudget),
        FShortened(aShortened), FStyle(aStyle.Picture.isNull() ? nullptr : &aStyle) {
    FPrintDate = aOptions.PrintDateTime != 0 ? aOptions.PrintDateTime : Now();
  }

  int TotalPages = 0;
  std::vector<int> SectionPagesOfPass1;
  std::vector<int> SectionPages;
  PageArchive Archive;

  void RunSection(const Template& aBody, const SectionOptions& aOptions, SectionGraphics& aGraphics, int aIndex) {
    FBody = &aBody;
    FFrame = aOptions.Frame;
    FCaption = aOptions.Caption;
    FSectionIndex = aIndex;
    FGraphics = &aGraphics;
    const TemplateNode& root = aBody.Root();
    FUnits = UnitDots(root.LiteralAttr("units"));
    FFontFamily = root.LiteralAttr("font", "Segoe UI");
    FFontSize = StrToFloatDef(root.LiteralAttr("size", "10"), 10);
    SetUpPage(aBody, aOptions);
    AskGraphics();
    FSectionPage = 0;
    FGroups.clear();
    FRepeatedHeaders.clear();
    StartPage();
    for (const auto& child : root.Children) {
      if (child.Tag == "title") PlaceBandAndSubreports(child, 0);
      else if (child.Tag == "detail") RunTopDetail(child);
    }
    if (const TemplateNode* summary = root.Child("summary")) PlaceBandAndSubreports(*summary, 0);
    EndPage();
    SectionPages.push_back(FSectionPage);
  }

  // ExpressionContext
  Variant FieldValue(std::string_view aPipeline, std::string_view aField) override {
    Pipeline* pipe = aPipeline.empty() ? (FStack.empty() ? nullptr : FStack.back()) : FindPipeline(aPipeline);
    if (!pipe) throw TemplateError("The field " + std::string(aField) + " is read outside any detail band");
    return pipe->GetFieldValue(aField);
  }
  bool SystemValue(std::string_view aName, Variant& aValue) override {
    if (SameText(aName, "Page")) aValue = Variant(FPage);
    else if (SameText(aName, "PageCount")) aValue = Variant(TotalPages);
    else if (SameText(aName, "SectionPage")) aValue = Variant(FSectionPage);
    else if (SameText(aName, "SectionPageCount")) aValue = Variant(SectionPageCount());
    else if (SameText(aName, "PrintDate")) aValue = Variant::FromDate(FPrintDate);
    else if (SameText(aName, "PageBottom")) aValue = Variant(FBodyBottom / FUnits);
    else return false;
    return true;
  }
  Variant ElementMetric(std::string_view aId, std::string_view aMetric) override {
    auto found = FMetrics.find(std::string(aId));
    if (found == FMetrics.end()) return Variant::Null();
    const ElementMetrics& m = found->second;
    auto units = [this](double aDots) { return Variant(aDots / FUnits); };
    if (SameText(aMetric, "Width")) return units(m.W);
    if (SameText(aMetric, "Height")) return units(m.H);
    if (SameText(aMetric, "Left")) return units(m.X);
    if (SameText(aMetric, "Top")) return units(m.Y);
    if (SameText(aMetric, "Right")) return units(m.X + m.W);
    if (SameText(aMetric, "Bottom")) return units(m.Y + m.H);
    if (SameText(aMetric, "TextWidth")) return units(m.TextWidth);
    if (SameText(aMetric, "TextHeight")) return units(m.TextHeight);
    if (SameText(aMetric, "LineCount")) return Variant(m.LineCount);
    throw TemplateError("The element metric " + std::string(aMetric) + " is not known");
  }
  Variant Variable(std::string_view aName) override {
    auto found = FVariables.find(FoldCase(aName));
    return found == FVariables.end() ? Variant::Null() : found->second;
  }
  int PipelineRecordCount(std::string_view aPipeline) override { return RequirePipeline(aPipeline).RecordCount(); }
  int PipelineRecordIndex(std::string_view aPipeline) override { return RequirePipeline(aPipeline).RecordIndex(); }

private:
  Pipeline* FindPipeline(std::string_view aName) const { return FPipes.Find(aName); }
  Pipeline& RequirePipeline(std::string_view aName) const {
    Pipeline* pipe = FindPipeline(aName);
    if (!pipe) throw TemplateError("The pipeline " + std::string(aName) + " is not part of this report");
    return *pipe;
  }
  int SectionPageCount() const {
    return FSectionIndex < static_cast<int>(SectionPagesOfPass1.size()) ? SectionPagesOfPass1[FSectionIndex] : 0;
  }

  // ---- attribute values
  Variant Value(const TemplateNode& aNode, std::string_view aName) {
    const TextTemplate* attr = aNode.Attr(aName);
    return attr ? attr->EvaluateValue(*this) : Variant();
  }
  std::string Text(const TemplateNode& aNode, std::string_view aName, const std::string& aDefault = {}) {
    const Variant value = Value(aNode, aName);
    return value.IsEmpty() || value.IsNull() ? aDefault : value.ToString();
  }
  double Number(const TemplateNode& aNode, std::string_view aName, double aDefault) {
    const Variant value = Value(aNode, aName);
    if (value.IsEmpty() || value.IsNull()) return aDefault;
    if (value.IsNumeric()) return value.ToDouble();
    double number = 0;
    if (TryStrToFloat(Trim(value.ToString()), number)) return number;
    throw TemplateError("\"" + value.ToString() + "\" is not a number", aNode.Line, aNode.Column);
  }
  double Length(const TemplateNode& aNode, std::string_view aName, double aDefault = 0) {
    return Number(aNode, aName, aDefault) * FUnits;
  }
  bool Flag(const TemplateNode& aNode, std::string_view aName, bool aDefault) {
    const Variant value = Value(aNode, aName);
    if (value.IsEmpty()) return aDefault;
    return IsTrue(value);
  }
  std::optional<QColor> Color(const TemplateNode& aNode, std::string_view aName) {
    const Variant value = Value(aNode, aName);
    if (value.IsEmpty() || value.IsNull()) return std::nullopt;
    double number = 0;
    if (value.IsNumeric()) number = value.ToDouble();
    else if (!TryStrToFloat(value.ToString(), number)) {
      const QColor named = QColor::fromString(QString::fromStdString(value.ToString()));
      if (!named.isValid()) return std::nullopt;
      return named;
    }
    const auto n = static_cast<std::int64_t>(number);
    if (n < 0 || n == kNoColor || n > 0xFFFFFF) return std::nullopt;
    return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
  }

  const FontEntry& Font(const TemplateNode& aNode) {
    const std::string family = Text(aNode, "font", FFontFamily);
    const double size = Number(aNode, "size", FFontSize);
    const bool bold = Flag(aNode, "bold", false), italic = Flag(aNode, "italic", false),
               underline = Flag(aNode, "underline", false);
    std::string key = family + "|" + std::to_string(size) + (bold ? "b" : "") + (italic ? "i" : "") + (underline ? "u" : "");
    auto found = FFonts.find(key);
    if (found == FFonts.end()) {
      QFont font = ReportFont(family, size, bold, italic, underline);
      found = FFonts.emplace(key, std::make_unique<FontEntry>(FontEntry{font, QFontMetricsF(font)})).first;
    }
    return *found->second;
  }

  // ---- pages
  void SetUpPage(const Template& aBody, const SectionOptions& aOptions) {
    const TemplateNode& root = aBody.Root();
    const QPageSize size = PaperSize(aOptions.Paper ? *aOptions.Paper : root.LiteralAttr("paper"));
    int orientation = LowerCase(root.LiteralAttr("orientation")) == "landscape" ? 1 : 0;
    if (aOptions.Orientation) orientation = *aOptions.Orientation == 1 ? 1 : 0;
    FLayout = QPageLayout(size, orientation ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    const QSizeF points = FLayout.fullRect(QPageLayout::Point).size();
    FPageWidth = points.width() / 72.0 * kDots;
    FPageHeight = points.height() / 72.0 * kDots;
    const TemplateNode& marginSource = FFrame ? FFrame->Root() : root;
    const double marginUnits = FFrame ? UnitDots(FFrame->Root().LiteralAttr("units")) : FUnits;
    std::vector<double> margins = ParseNumbers(marginSource.LiteralAttr("margins", "0.5 0.5 0.5 0.5"));
    while (margins.size() < 4) margins.push_back(margins.empty() ? 0.5 : margins.back());
    if (aOptions.ClearMargins) margins = {0, 0, 0, 0};
    FMarginTop = margins[0] * marginUnits;
    FMarginRight = margins[1] * marginUnits;
    FMarginBottom = margins[2] * marginUnits;
    FMarginLeft = margins[3] * marginUnits;
  }

  void AskGraphics() {
    if (FGraphics->Asked) return;
    FGraphics->Asked = true;
    std::function<void(const TemplateNode&, double)> walk = [&](const TemplateNode& aNode, double aUnits) {
      if (aNode.Tag == "image" && aNode.HasAttr("graphic")) {
        const ImageNameRule rule = ClassifyReportImageName(aNode.LiteralAttr("graphic"));
        if (rule.Kind == ImageNameRule::TKind::Named && !FGraphics->Graphics.ByName(rule.GraphicName)) {
          const double w = StrToFloatDef(aNode.LiteralAttr("w"), 0) * aUnits / kDots * kPictureDpi;
          const double h = StrToFloatDef(aNode.LiteralAttr("h"), 0) * aUnits / kDots * kPictureDpi;
          auto& graphic = FGraphics->Graphics.Add(rule.GraphicName, QRect(0, 0, static_cast<int>(std::lround(w)),
                                                                          static_cast<int>(std::lround(h))));
          graphic.SetUseBitmap(rule.UseBitmap);
        }
      }
      for (const auto& child : aNode.Children) walk(child, aUnits);
    };
    walk(FBody->Root(), FUnits);
    if (FFrame) walk(FFrame->Root(), UnitDots(FFrame->Root().LiteralAttr("units")));
    if (FGraphics->Graphics.Count() > 0 && FCallbacks.GetReportGraphics) FCallbacks.GetReportGraphics(FGraphics->Graphics);
  }

  bool PrintsOn(const TemplateNode& aBand) {
    const std::string on = aBand.LiteralAttr("print-on", "all");
    if (on == "first") return FSectionPage == 1;
    if (on == "not-first") return FSectionPage > 1;
    if (on == "last") return FPass == 1 || FSectionPage == SectionPageCount();
    return true;
  }

  double BandHeight(const TemplateNode* aBand) {
    return aBand ? Length(*aBand, "height") : 0;
  }

  void StartPage() {
    ++FPage;
    ++FSectionPage;
    if (FPass == 2) {
      FPicture = std::make_unique<QPicture>();
      FPainter = std::make_unique<QPainter>(FPicture.get());
      FPainter->setRenderHint(QPainter::Antialiasing);
      FPainter->scale(kPictureDpi / kDots, kPictureDpi / kDots);
    }
    const TemplateNode* frameHeader = FFrame ? FFrame->Root().Child("header") : nullptr;
    const TemplateNode* header = FBody->Root().Child("header");
    bool ownStyle = false;
    for (const Template* tpl : {FFrame, FBody}) {
      if (!tpl) continue;
      if (const TemplateNode* style = tpl->Root().Child("page-style")) {
        ownStyle = true;
        DrawFixed(*style, 0, 0, FPageWidth);
      }
    }
    if (FStyle && !ownStyle) DrawPageStylePicture();
    FY = FMarginTop;
    if (frameHeader && PrintsOn(*frameHeader)) FY += DrawFixed(*frameHeader, FMarginLeft, FY, ContentWidth());
    if (header && PrintsOn(*header)) FY += DrawFixed(*header, FMarginLeft, FY, ContentWidth());
    const TemplateNode* frameFooter = FFrame ? FFrame->Root().Child("footer") : nullptr;
    FBodyBottom = FPageHeight - FMarginBottom - BandHeight(frameFooter) - BandHeight(FBody->Root().Child("footer"));
    FBodyTop = FY;
    if (const TemplateNode* columns = FBody->Root().Child("column-header")) PlaceBand(*columns, 0);
    FBodyTop = FY;
    for (auto& group : FGroups) {
      if (!group.Open || !Flag(*group.Node, "reprint-header", false)) continue;
      if (const TemplateNode* groupHeader = group.Node->Child("group-header")) PlaceBand(*groupHeader, 0);
    }
    for (const RepeatedHeader& repeated : FRepeatedHeaders) {
      FStack.push_back(repeated.Pipe);
      PlaceBand(*repeated.Band, repeated.X);
      FStack.pop_back();
    }
    if (FCallbacks.Cancelled && FCallbacks.Cancelled()) throw Cancelled();
  }

  void EndPage() {
    const TemplateNode* frameFooter = FFrame ? FFrame->Root().Child("footer") : nullptr;
    const TemplateNode* footer = FBody->Root().Child("footer");
    double y = FPageHeight - FMarginBottom - BandHeight(frameFooter) - BandHeight(footer);
    if (footer && PrintsOn(*footer)) DrawFixed(*footer, FMarginLeft, y, ContentWidth());
    y += BandHeight(footer);
    if (frameFooter && PrintsOn(*frameFooter)) DrawFixed(*frameFooter, FMarginLeft, y, ContentWidth());
    std::string status;
    if (FPass == 2) {
      FPainter->end();
      FPainter.reset();
      PageArchive::Page page;
      page.Layout = FLayout;
      page.Content = *FPicture;
      page.Outline = FCaption;
      page.SectionStart = FSectionPage == 1;
      Archive.Add(std::move(page));
      FPicture.reset();
      status = "Pass 2 of 2: Page " + std::to_string(FPage) + " of " + std::to_string(TotalPages) + "...Complete";
    } else {
      status = "Pass 1 of 2: Page " + std::to_string(FPage) + "...Calculating";
    }
    if (FCallbacks.Status) FCallbacks.Status(status);
    if (FCallbacks.Cancelled && FCallbacks.Cancelled()) throw Cancelled();
  }

  void NewPage() {
    EndPage();
    StartPage();
  }

  double ContentWidth() const { return FPageWidth - FMarginLeft - FMarginRight; }

  // The run's page style at its natural size, centred on the paper.
  void DrawPageStylePicture() {
    if (!FPainter) return;
    const QSizeF size(FStyle->Picture.width() * kDots / kPictureDpi, FStyle->Picture.height() * kDots / kPictureDpi);
    const QRectF place((FPageWidth - size.width()) / 2, (FPageHeight - size.height()) / 2, size.width(), size.height());
    FPainter->drawImage(place, FStyle->Picture);
  }

  // Under a page style the fills that would hide it are left out.
  bool FillHidesPageStyle(const TemplateNode& aNode, const QColor& aFill) {
    if (!FStyle) return false;
    if (aNode.Tag == "memo" || aNode.Tag == "region") return true;
    if (aNode.Tag != "text" && aNode.Tag != "sysvar") return false;
    return aFill.rgb() == qRgb(255, 255, 255) && Number(aNode, "size", FFontSize) <= kLargestTransparentTextSize;
  }

  // A picture as drawn in this run: under a page style that allows
  // transparent images, its white lets the page style through.
  QImage Styled(const QImage& aImage) const {
    if (!FStyle || !FStyle->TransparentImages || aImage.isNull()) return aImage;
    QImage image = aImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu) line[x] = 0;
    }
    return image;
  }

  // A band at a fixed place (page style, headers, footers); returns its height.
  double DrawFixed(const TemplateNode& aBand, double aX, double aY, double aWidth) {
    Block block = LayoutBand(aBand, aX, aWidth);
    if (block.Hidden) return 0;
    Draw(block, aY);
    return block.Height;
  }

  void Draw(const Block& aBlock, double aY) {
    if (!FPainter) return;
    FPainter->save();
    FPainter->translate(0, aY);
    for (const auto& op : aBlock.Ops) op(*FPainter);
    FPainter->restore();
  }

  // A band of the flowing body: on the next page when it does not fit here.
  void PlaceBand(const TemplateNode& aBand, double aX) {
    Block block = LayoutBand(aBand, FMarginLeft + aX, ContentWidth() - aX);
    if (block.Hidden) return;
    if (FY + block.Height > FBodyBottom + 0.5 && FY > FBodyTop + 0.5) {
      NewPage();
      block = LayoutBand(aBand, FMarginLeft + aX, ContentWidth() - aX);
    }
    Draw(block, FY);
    FY += block.Height;
    if (block.BreakAfter) NewPage();
  }

  // A title or summary band and then the records of its sub-reports laid
  // down below it, as a detail band's are.
  void PlaceBandAndSubreports(const TemplateNode& aBand, double aX) {
    PlaceBand(aBand, aX);
    if (!Flag(aBand, "visible", true)) return;
    for (const auto& child : aBand.Children)
      if (child.Tag == "subreport" && LowerCase(child.LiteralAttr("layout", "down")) != "across")
        RunSubreportDown(child, aX);
  }

  // ---- records
  void RunTopDetail(const TemplateNode& aDetail) {
    if (!aDetail.HasAttr("pipeline")) {
      PlaceBand(aDetail, 0);
      return;
    }
    Pipeline& pipe = RequirePipeline(aDetail.LiteralAttr("pipeline"));
    RunDetail(aDetail, pipe, std::nullopt, 0);
  }

  // Detail records of a pipeline: the block, or all records when none is given.
  void RunDetail(const TemplateNode& aDetail, Pipeline& aPipe, std::optional<DetailBlock> aBlock, double aX) {
    if (aPipe.RecordCount() == 0 && aPipe.SkipWhenNoRecords) return;
    for (auto* other : FPipes.Items())
      if (other->Master() == &aPipe) FCursors[other] = 0;
    std::vector<const TemplateNode*> groups;
    for (const auto& child : aDetail.Children)
      if (child.Tag == "group") groups.push_back(&child);
    const std::size_t groupBase = FGroups.size();
    for (auto* group : groups) FGroups.push_back({group, {}, false});
    const int saved = aPipe.RecordIndex();
    FStack.push_back(&aPipe);
    int last = -1;
    for (int index = aBlock ? aBlock->First : 0;; ++index) {
      if (aBlock ? index >= aBlock->End : aPipe.AtEnd(index)) break;
      FBudget.Step(aPipe);
      aPipe.SetRecordIndex(index);
      if (!PrepareLinkedBlocks(aDetail, aPipe)) continue;
      // Groups: the first group whose value changed closes it and every inner group.
      std::size_t changed = groups.size();
      std::vector<std::string> values;
      for (std::size_t g = 0; g < groups.size(); ++g) {
        values.push_back(Text(*groups[g], "by"));
        if (changed == groups.size() && (!FGroups[groupBase + g].Open || FGroups[groupBase + g].Value != values[g]))
          changed = g;
      }
      if (changed < groups.size()) {
        if (last >= 0) {
          aPipe.SetRecordIndex(last);
          CloseGroups(groupBase + changed, groupBase + groups.size());
          aPipe.SetRecordIndex(index);
        }
        for (std::size_t g = changed; g < groups.size(); ++g) {
          const TemplateNode& group = *groups[g];
          if (Flag(group, "new-page", false) && FY > FBodyTop + 0.5) NewPage();
          FGroups[groupBase + g].Value = values[g];
          FGroups[groupBase + g].Open = true;
          if (const TemplateNode* header = group.Child("group-header")) {
            if (Flag(group, "keep-together", false)) {
              const double need = LayoutBand(*header, 0, ContentWidth()).Height + LayoutBand(aDetail, 0, ContentWidth()).Height;
              if (FY + need > FBodyBottom && FY > FBodyTop + 0.5) NewPage();
            }
            PrepareGroupHeaderBlocks(*header, aPipe);
            PlaceBand(*header, aX);
          }
        }
      }
      PlaceBand(aDetail, aX);
      for (const auto& child : aDetail.Children)
        if (child.Tag == "subreport" && LowerCase(child.LiteralAttr("layout", "down")) != "across")
          RunSubreportDown(child, aX);
      last = index;
      if ((index & 255) == 255 && FCallbacks.Cancelled && FCallbacks.Cancelled()) throw Cancelled();
    }
    if (last >= 0) {
      aPipe.SetRecordIndex(last);
      CloseGroups(groupBase, groupBase + groups.size());
    }
    FGroups.resize(groupBase);
    FStack.pop_back();
    aPipe.SetRecordIndex(saved);
  }

  void CloseGroups(std::size_t aFrom, std::size_t aTo) {
    for (std::size_t g = aTo; g-- > aFrom;) {
      if (!FGroups[g].Open) continue;
      FGroups[g].Open = false;
      if (const TemplateNode* footer = FGroups[g].Node->Child("group-footer")) PlaceBand(*footer, 0);
    }
  }

  // Finds the block of every sub-report of the band for the master's
  // current record; false when the master record is to be left out because
  // a linked detail has no records.
  bool PrepareLinkedBlocks(const TemplateNode& aBand, Pipeline& aMaster) {
    bool print = true;
    std::function<void(const TemplateNode&)> walk = [&](const TemplateNode& aNode) {
      for (const auto& child : aNode.Children) {
        if (child.Tag == "region") walk(child);
        if (child.Tag != "subreport") continue;
        Pipeline& detail = RequirePipeline(child.LiteralAttr("pipeline"));
        DetailBlock block;
        if (detail.Master() == &aMaster) {
          block = NextDetailBlock(detail, FCursors[&detail], FBudget);
          const bool withoutDetail = detail.PrintMasterWithoutDetail || Flag(child, "print-master-without-detail", false);
          if (block.Empty() && !detail.FollowsMasterRecord() && !withoutDetail) print = false;
        } else {
          block = {0, 0};
          while (!detail.AtEnd(block.End)) {
            FBudget.Step(detail);
            ++block.End;
          }
        }
        FBlocks[&child] = block;
      }
    };
    walk(aBand);
    return print;
  }

  // A group header's sub-reports linked to the master print the records of
  // the master's current record (the group's first), not all of them, as a
  // band's header cells of that band only.
  void PrepareGroupHeaderBlocks(const TemplateNode& aBand, Pipeline& aMaster) {
    std::function<void(const TemplateNode&)> walk = [&](const TemplateNode& aNode) {
      for (const auto& child : aNode.Children) {
        if (child.Tag == "region") walk(child);
        if (child.Tag != "subreport") continue;
        Pipeline& detail = RequirePipeline(child.LiteralAttr("pipeline"));
        if (detail.Master() != &aMaster) continue;
        int cursor = 0;
        FBlocks[&child] = NextDetailBlock(detail, cursor, FBudget);
      }
    };
    walk(aBand);
  }

  DetailBlock BlockOf(const TemplateNode& aSubreport) {
    auto found = FBlocks.find(&aSubreport);
    if (found != FBlocks.end()) return found->second;
    Pipeline& detail = RequirePipeline(aSubreport.LiteralAttr("pipeline"));
    DetailBlock block{0, 0};
    while (!detail.AtEnd(block.End)) {
      FBudget.Step(detail);
      ++block.End;
    }
    return block;
  }

  void RunSubreportDown(const TemplateNode& aSub, double aX) {
    if (!Flag(aSub, "visible", true)) return;
    Pipeline& pipe = RequirePipeline(aSub.LiteralAttr("pipeline"));
    const DetailBlock block = BlockOf(aSub);
    const double x = aX + Length(aSub, "x");
    if (block.Empty()) return;
    const TemplateNode* header = aSub.Child("header");
    const TemplateNode* detail = aSub.Child("detail");
    const bool repeat = header && Flag(*header, "repeat", false);
    FStack.push_back(&pipe);
    if (header) {
      // A repeating header starts its table on the next page rather than
      // stand alone at the foot of this one.
      if (repeat && detail) {
        const int saved = pipe.RecordIndex();
        pipe.SetRecordIndex(block.First);
        const double need = LayoutBand(*header, 0, ContentWidth()).Height + LayoutBand(*detail, 0, ContentWidth()).Height;
        pipe.SetRecordIndex(saved);
        if (FY + need > FBodyBottom && FY > FBodyTop + 0.5) NewPage();
      }
      PlaceBand(*header, x);
    }
    FStack.pop_back();
    if (repeat) FRepeatedHeaders.push_back({header, x, &pipe});
    if (detail) RunDetail(*detail, pipe, block, x);
    if (repeat) FRepeatedHeaders.pop_back();
    FStack.push_back(&pipe);
    if (const TemplateNode* summary = aSub.Child("summary")) PlaceBand(*summary, x);
    FStack.pop_back();
  }

  // ---- layout of one band
  Block LayoutBand(const TemplateNode& aBand, double aX, double aWidth) {
    Block block;
    if (!Flag(aBand, "visible", true)) {
      block.Hidden = true;
      return block;
    }
    FMetrics.clear();
    const double height = Length(aBand, "height");
    double bottom = height;
    LayoutChildren(aBand, block, aX, 0, aWidth, bottom);
    block.Height = Flag(aBand, "stretch", false) ? std::max(height, bottom) : height;
    return block;
  }

  void LayoutChildren(const TemplateNode& aParent, Block& aBlock, double aX, double aY, double aWidth, double& aBottom) {
    for (const auto& child : aParent.Children) LayoutElement(child, aBlock, aX, aY, aWidth, aBottom);
  }

  void Remember(const TemplateNode& aNode, const ElementMetrics& aMetrics) {
    const std::string id = aNode.LiteralAttr("id");
    if (!id.empty()) FMetrics[id] = aMetrics;
  }

  void LayoutElement(const TemplateNode& aNode, Block& aBlock, double aX, double aY, double aWidth, double& aBottom) {
    const std::string& tag = aNode.Tag;
    if (tag == "group") return;
    if (tag == "set") {
      const std::string name = aNode.LiteralAttr("var");
      const Variant value = Value(aNode, "value");
      FVariables[FoldCase(name)] = value;
      if (!name.empty()) SetReportVariable(name, value);
      return;
    }
    if (tag == "page-break") {
      if (!aNode.HasAttr("when") || Flag(aNode, "when", true)) aBlock.BreakAfter = true;
      return;
    }
    if (tag == "subreport" && LowerCase(aNode.LiteralAttr("layout", "down")) != "across") return;
    if (!Flag(aNode, "visible", true)) return;
    const double x = aX + Length(aNode, "x");
    const double y = aY + Length(aNode, "y");
    const double w = aNode.HasAttr("w") ? Length(aNode, "w") : std::max(0.0, aWidth - Length(aNode, "x"));
    const double h = Length(aNode, "h");
    ElementMetrics metrics{x - aX, y - aY, w, h};
    if (tag == "text" || tag == "memo" || tag == "sysvar") {
      LayoutText(aNode, aBlock, QRectF(x, y, w, h), metrics, aBottom);
    } else if (tag == "richtext") {
      LayoutRichText(aNode, aBlock, QRectF(x, y, w, h), metrics, aBottom);
    } else if (tag == "image") {
      LayoutImage(aNode, aBlock, QRectF(x, y, w, h));
      aBottom = std::max(aBottom, y + h);
    } else if (tag == "line") {
      LayoutLine(aNode, aBlock, aX, aY, x, y, w, h);
    } else if (tag == "circle-text") {
      LayoutCircleText(aNode, aBlock, QRectF(x, y, w, h));
      aBottom = std::max(aBottom, y + h);
    } else if (tag == "rect" || tag == "region") {
      const QPen pen = Pen(aNode, tag == "rect" || aNode.HasAttr("color"));
      std::optional<QColor> fill = Color(aNode, "fill");
      if (fill && FillHidesPageStyle(aNode, *fill)) fill.reset();
      const QRectF rect(x, y, w, h);
      aBlock.Ops.push_back([pen, fill, rect](QPainter& p) {
        p.setPen(pen);
        p.setBrush(fill ? QBrush(*fill) : Qt::NoBrush);
        p.drawRect(rect);
      });
      double bottom = y + h;
      if (tag == "region" && LowerCase(aNode.LiteralAttr("layout")) == "balance-richtext") {
        const TemplateNode balanced = BalancedRegion(aNode, w);
        LayoutChildren(balanced, aBlock, x, y, w, bottom);
      } else if (tag == "region") {
        LayoutChildren(aNode, aBlock, x, y, w, bottom);
      }
      aBottom = std::max(aBottom, Flag(aNode, "stretch", false) ? bottom : y + h);
    } else if (tag == "subreport") {
      LayoutAcross(aNode, aBlock, x, y, aBottom);
    } else if (tag == "section-body") {
      return;
    }
    Remember(aNode, metrics);
  }

  QPen Pen(const TemplateNode& aNode, bool aVisible) {
    if (!aVisible) return QPen(Qt::NoPen);
    const std::optional<QColor> color = Color(aNode, "color");
    if (aNode.HasAttr("color") && !color) return QPen(Qt::NoPen);
    QPen pen(color.value_or(Qt::black));
    pen.setWidthF(Number(aNode, "pen-width", 0.75) * kDots / 72.0);
    const std::string style = aNode.LiteralAttr("style", "solid");
    if (style == "dash" || style == "dashed") pen.setStyle(Qt::DashLine);
    else if (style == "dot" || style == "dotted") pen.setStyle(Qt::DotLine);
    return pen;
  }

  void LayoutLine(const TemplateNode& aNode, Block& aBlock, double aX, double aY, double aLeft, double aTop, double aW,
                  double aH) {
    QLineF line;
    if (aNode.HasAttr("x1") || aNode.HasAttr("x2")) {
      line = QLineF(aX + Length(aNode, "x1"), aY + Length(aNode, "y1"), aX + Length(aNode, "x2"), aY + Length(aNode, "y2"));
    } else {
      line = aH > 0 && (!aNode.HasAttr("w") || aW == 0) ? QLineF(aLeft, aTop, aLeft, aTop + aH) : QLineF(aLeft, aTop, aLeft + aW, aTop);
    }
    const QPen pen = Pen(aNode, true);
    aBlock.Ops.push_back([pen, line](QPainter& p) {
      p.setPen(pen);
      p.drawLine(line);
    });
  }

  std::string SystemText(const TemplateNode& aNode) {
    const std::string kind = aNode.LiteralAttr("kind", "page");
    const std::string format = aNode.LiteralAttr("format");
    if (kind == "page") return std::to_string(FPage);
    if (kind == "page-count") return std::to_string(TotalPages);
    if (kind == "page-of") return "Page " + std::to_string(FPage) + " of " + std::to_string(TotalPages);
    if (kind == "page-descr") return "Page " + std::to_string(FPage);
    if (kind == "section-page") return std::to_string(FSectionPage);
    if (kind == "print-date") return format.empty() ? DateToStr(FPrintDate) : FormatDateTime(format, FPrintDate);
    if (kind == "print-time") return FormatDateTime(format.empty() ? "h:nn AMPM" : format, FPrintDate);
    throw TemplateError("The system value \"" + kind + "\" is not known", aNode.Line, aNode.Column);
  }

  // "end" only shortens; "unnamed" and "named:LIST" also remember the
  // text in the program's lists, which reports read to say what was cut.
  QString Shorten(const QString& aText, const QFontMetricsF& aMetrics, double aWidth, const std::string& aMode) {
    const LayoutTextMeasure measure(aMetrics);
    const std::string text = aText.toStdString();
    std::string result;
    std::string list;
    if (aMode == "end") {
      result = ShortenWithEllipsis(measure, aWidth, text);
    } else if (aMode.rfind("named:", 0) == 0) {
      list = aMode.substr(6);
      result = FormatNamedTextWithEllipse(measure, aWidth, list, text);
    } else {
      result = FormatTextWithEllipse(measure, aWidth, text);
    }
    if (aMode != "end" && result != text) {
      auto& pairs = FShortened[list];
      const std::pair<std::string, std::string> pair{text, result};
      bool known = false;
      for (const auto& item : pairs) known = known || (SameText(item.first, pair.first) && SameText(item.second, pair.second));
      if (!known) pairs.push_back(pair);
    }
    return QString::fromStdString(result);
  }

  void LayoutText(const TemplateNode& aNode, Block& aBlock, QRectF aRect, ElementMetrics& aMetrics, double& aBottom) {
    const FontEntry& font = Font(aNode);
    QString text = QString::fromStdString(aNode.Tag == "sysvar" ? SystemText(aNode) : aNode.Content.Evaluate(*this));
    const bool memo = aNode.Tag == "memo";
    const bool wrap = Flag(aNode, "wrap", memo);
    int flags = 0;
    const std::string align = Text(aNode, "align", "left");
    flags |= align == "center" ? Qt::AlignHCenter : align == "right" ? Qt::AlignRight : align == "justify" ? Qt::AlignJustify : Qt::AlignLeft;
    const std::string valign = Text(aNode, "valign", "top");
    flags |= valign == "middle" || valign == "center" ? Qt::AlignVCenter : valign == "bottom" ? Qt::AlignBottom : Qt::AlignTop;
    if (wrap) flags |= Qt::TextWordWrap;
    const std::string ellipsis = aNode.LiteralAttr("ellipsis", "none");
    if (!wrap && ellipsis != "none" && aRect.width() > 0) text = Shorten(text, font.Metrics, aRect.width(), ellipsis);
    const QRectF measured = font.Metrics.boundingRect(QRectF(0, 0, wrap ? aRect.width() : 1e9, 1e9), flags & ~Qt::AlignVertical_Mask, text);
    aMetrics.TextWidth = measured.width();
    aMetrics.TextHeight = measured.height();
    aMetrics.LineCount = font.Metrics.height() > 0 ? static_cast<int>(std::lround(measured.height() / font.Metrics.height())) : 0;
    if (Flag(aNode, "auto-size", false) && !wrap) aRect.setWidth(measured.width());
    const bool grows = memo ? Flag(aNode, "stretch", true) : wrap && Flag(aNode, "stretch", false);
    if (grows && measured.height() > aRect.height()) {
      if (LowerCase(aNode.LiteralAttr("grow", "down")) == "up") aRect.setTop(aRect.bottom() - measured.height());
      else aRect.setHeight(measured.height());
    }
    if (aRect.height() <= 0) aRect.setHeight(measured.height());
    aMetrics.H = aRect.height();
    aBottom = std::max(aBottom, aRect.bottom());
    const std::optional<QColor> color = Color(aNode, "color");
    std::optional<QColor> back = Color(aNode, "back-color");
    if (back && FillHidesPageStyle(aNode, *back)) back.reset();
    const QFont qfont = font.Font;
    if (aNode.HasAttr("color") && !color && !back) return;
    aBlock.Ops.push_back([qfont, text, aRect, flags, color, back](QPainter& p) {
      if (back) p.fillRect(aRect, *back);
      p.setFont(qfont);
      p.setPen(color.value_or(Qt::black));
      p.drawText(aRect, flags, text);
    });
  }

  void LayoutRichText(const TemplateNode& aNode, Block& aBlock, QRectF aRect, ElementMetrics& aMetrics, double& aBottom) {
    const std::string value = aNode.Content.Evaluate(*this);
    auto document = std::make_shared<SealedTextDocument>();
    document->documentLayout()->setPaintDevice(&RichTextDevice());
    const FontEntry& font = Font(aNode);
    QFont base = font.Font;
    base.setPointSizeF(Number(aNode, "size", FFontSize));
    document->setDefaultFont(base);
    document->setDocumentMargin(0);
    const QString text = QString::fromStdString(value);
    if (Qt::mightBeRichText(text)) document->setHtml(text);
    else document->setPlainText(text);
    if (Flag(aNode, "reset-style", false)) {
      // Bold, italic, underline and strike-out of the value are dropped.
      QTextCursor cursor(document.get());
      cursor.select(QTextCursor::Document);
      QTextCharFormat plain;
      plain.setFontWeight(QFont::Normal);
      plain.setFontItalic(false);
      plain.setFontUnderline(false);
      plain.setFontStrikeOut(false);
      cursor.mergeCharFormat(plain);
    }
    const double scale = kDots / kPictureDpi;
    document->setTextWidth(aRect.width() / scale);
    const double height = document->size().height() * scale;
    aMetrics.TextHeight = height;
    if (Flag(aNode, "stretch", false) && height > aRect.height()) aRect.setHeight(height);
    aMetrics.H = aRect.height();
    aBottom = std::max(aBottom, aRect.bottom());
    aBlock.Ops.push_back([document, aRect, scale](QPainter& p) {
      p.save();
      p.translate(aRect.topLeft());
      p.scale(scale, scale);
      document->drawContents(&p, QRectF(0, 0, aRect.width() / scale, aRect.height() / scale));
      p.restore();
    });
  }

  static void SetLiteralAttr(TemplateNode& aNode, const std::string& aName, const std::string& aValue) {
    for (auto& attr : aNode.Attrs) {
      if (attr.first == aName) {
        attr.second = TextTemplate::Literal(aValue);
        return;
      }
    }
    aNode.Attrs.emplace_back(aName, TextTemplate::Literal(aValue));
  }

  int PlainTextLength(const TemplateNode& aRichText) {
    const QString text = QString::fromStdString(aRichText.Content.Evaluate(*this));
    if (!Qt::mightBeRichText(text)) return static_cast<int>(text.size());
    SealedTextDocument document;
    document.setHtml(text);
    return static_cast<int>(document.toPlainText().size());
  }

  // A region whose four rich texts share its width by their text lengths,
  // with its three lines as the dividers between them.
  TemplateNode BalancedRegion(const TemplateNode& aRegion, double aWidthDots) {
    TemplateNode balanced = aRegion;
    std::vector<TemplateNode*> texts, lines;
    for (auto& child : balanced.Children) {
      if (child.Tag == "richtext" && texts.size() < 4) texts.push_back(&child);
      else if (child.Tag == "line" && lines.size() < 3) lines.push_back(&child);
    }
    if (texts.size() < 4 || lines.size() < 3) return balanced;
    std::array<TBalancedText, 4> boxes;
    std::array<TBalanceDivider, 3> dividers;
    for (std::size_t k = 0; k < 4; ++k) {
      const double x = Number(*texts[k], "x", 0);
      boxes[k] = {x, texts[k]->HasAttr("w") ? Number(*texts[k], "w", 0) : aWidthDots / FUnits - x, PlainTextLength(*texts[k]),
                  Flag(*texts[k], "visible", true)};
    }
    for (std::size_t k = 0; k < 3; ++k) dividers[k] = {Number(*lines[k], lines[k]->HasAttr("x1") ? "x1" : "x", 0), true};
    BGBalanceRichTexts({&boxes[0], &boxes[1], &boxes[2], &boxes[3]}, {&dividers[0], &dividers[1], &dividers[2]},
                       Number(aRegion, "hmargin", 0));
    for (std::size_t k = 0; k < 4; ++k) {
      SetLiteralAttr(*texts[k], "x", FloatToStr(boxes[k].Left));
      SetLiteralAttr(*texts[k], "w", FloatToStr(boxes[k].Width));
      if (!boxes[k].Visible) SetLiteralAttr(*texts[k], "visible", "false");
    }
    for (std::size_t k = 0; k < 3; ++k) {
      if (lines[k]->HasAttr("x1")) {
        SetLiteralAttr(*lines[k], "x1", FloatToStr(dividers[k].Left));
        SetLiteralAttr(*lines[k], "x2", FloatToStr(dividers[k].Left));
      } else {
        SetLiteralAttr(*lines[k], "x", FloatToStr(dividers[k].Left));
      }
      if (!dividers[k].Visible) SetLiteralAttr(*lines[k], "visible", "false");
    }
    return balanced;
  }

  // A circle as large as the element's smaller side, from its top left,
  // with a header and a body (or, without a header, one text) laid out line
  // by line inside it.
  void LayoutCircleText(const TemplateNode& aNode, Block& aBlock, const QRectF& aRect) {
    const std::string family = Text(aNode, "font", FFontFamily);
    const bool withHeader = aNode.HasAttr("header");
    const QFont headerFont = ReportFont(family, Number(aNode, "header-size", FFontSize * 1.4), true, false, false);
    const QFont bodyFont = ReportFont(family, Number(aNode, "body-size", Number(aNode, "size", FFontSize)), false, false, false);
    const LayoutTextMeasure headerMeasure(headerFont), bodyMeasure(bodyFont);
    const std::string body = Text(aNode, "body");
    const TCircleTextLayout layout =
        withHeader ? PMaxDrawMainCircle(aRect.width(), aRect.height(), headerMeasure, bodyMeasure, Text(aNode, "header"), body)
                   : PMaxCircleVCenterText(aRect.width(), aRect.height(), bodyMeasure, body);
    const double pixel = kDots / kPictureDpi;
    const QColor color = Color(aNode, "color").value_or(Qt::black);
    const std::optional<QColor> fill = withHeader ? Color(aNode, "fill") : std::nullopt;
    QPen pen(color);
    pen.setWidthF(2 * pixel);
    const QRectF circle(aRect.left() + pixel, aRect.top() + pixel, layout.Diameter - pixel, layout.Diameter - pixel);
    aBlock.Ops.push_back([pen, fill, circle](QPainter& p) {
      p.setPen(pen);
      p.setBrush(fill ? QBrush(*fill) : Qt::NoBrush);
      p.drawEllipse(circle);
    });
    for (const TCircleTextLine& line : layout.Lines) {
      if (line.Text.empty()) continue;
      const QRectF place(aRect.left() + layout.CentreX - line.Width / 2, aRect.top() + line.Top, line.Width + pixel, line.Height);
      const QFont font = line.Font == 0 && withHeader ? headerFont : bodyFont;
      const QString text = QString::fromStdString(line.Text);
      aBlock.Ops.push_back([place, font, text, color](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
      });
    }
  }

  static void DrawPictureIn(QPainter& p, const QRectF& aRect, const QImage* aImage, const QPicture* aPicture,
                            bool aProportional) {
    QSizeF source = aImage ? QSizeF(aImage->size()) : QSizeF(aPicture->boundingRect().size());
    if (source.isEmpty()) return;
    QRectF target = aRect;
    if (aProportional) {
      const QSizeF fitted = source.scaled(aRect.size(), Qt::KeepAspectRatio);
      target = QRectF(aRect.left() + (aRect.width() - fitted.width()) / 2,
                      aRect.top() + (aRect.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    }
    if (aImage) {
      p.drawImage(target, *aImage);
      return;
    }
    const QRect bounds = aPicture->boundingRect();
    p.save();
    p.setClipRect(aRect);
    p.translate(target.topLeft());
    p.scale(target.width() / bounds.width(), target.height() / bounds.height());
    p.translate(-bounds.topLeft());
    p.drawPicture(0, 0, *aPicture);
    p.restore();
  }

  void AddGraphicOp(Block& aBlock, const QRectF& aRect, const TKIVUReportGraphic& aGraphic, bool aProportional) {
    if (aGraphic.UseBitmap()) {
      if (aGraphic.Bitmap().isNull()) return;
      const QImage image = Styled(aGraphic.Bitmap());
      aBlock.Ops.push_back([aRect, image, aProportional](QPainter& p) { DrawPictureIn(p, aRect, &image, nullptr, aProportional); });
    } else {
      if (aGraphic.Metafile().isNull()) return;
      const QPicture picture = aGraphic.Metafile();
      aBlock.Ops.push_back([aRect, picture, aProportional](QPainter& p) { DrawPictureIn(p, aRect, nullptr, &picture, aProportional); });
    }
  }

  void LayoutImage(const TemplateNode& aNode, Block& aBlock, const QRectF& aRect) {
    const bool proportional = Flag(aNode, "proportional", false);
    if (aNode.HasAttr("graphic") || aNode.HasAttr("live")) {
      const std::string name = aNode.HasAttr("live") ? aNode.LiteralAttr("live") : aNode.LiteralAttr("graphic");
      const ImageNameRule rule = ClassifyReportImageName(name);
      if (rule.Kind == ImageNameRule::TKind::Live || aNode.HasAttr("live")) {
        if (FPass != 2 || !FCallbacks.GetLiveImage) return;
        TKIVUReportGraphic live(name, QRect(0, 0, static_cast<int>(aRect.width() / kDots * kPictureDpi),
                                            static_cast<int>(aRect.height() / kDots * kPictureDpi)));
        FCallbacks.GetLiveImage(live);
        AddGraphicOp(aBlock, aRect, live, proportional);
      } else if (rule.Kind == ImageNameRule::TKind::Named) {
        const TKIVUReportGraphic* graphic = FGraphics->Graphics.ByName(rule.GraphicName);
        if (FPass == 2 && ChartImageDrawer()) {
          // The report centre's drawer may draw the chart of this name anew.
          TKIVUReportGraphic drawn = graphic ? *graphic
                                             : TKIVUReportGraphic(rule.GraphicName, QRect(0, 0, static_cast<int>(aRect.width() / kDots * kPictureDpi),
                                                                                          static_cast<int>(aRect.height() / kDots * kPictureDpi)));
          if (!graphic) drawn.SetUseBitmap(rule.UseBitmap);
          // The drawer reads the "_B" ending as the template's ask for a
          // picture rather than a drawing.
          UpdateChartImage(rule.UseBitmap ? rule.GraphicName + "_B" : rule.GraphicName, drawn);
          AddGraphicOp(aBlock, aRect, drawn, proportional);
        } else if (graphic) {
          AddGraphicOp(aBlock, aRect, *graphic, proportional);
        }
      }
      if (!aNode.HasAttr("resource")) return;
    }
    if (aNode.HasAttr("resource")) {
      auto found = ImageResources().find(aNode.LiteralAttr("resource"));
      if (found == ImageResources().end()) return;
      const QImage image = Styled(found->second);
      aBlock.Ops.push_back([aRect, image, proportional](QPainter& p) { DrawPictureIn(p, aRect, &image, nullptr, proportional); });
      return;
    }
    if (aNode.HasAttr("field")) {
      if (FPass != 2) return;
      const std::string field = aNode.LiteralAttr("field");
      const std::size_t dot = field.find('.');
      Pipeline* pipe = dot == std::string::npos ? (FStack.empty() ? nullptr : FStack.back()) : &RequirePipeline(field.substr(0, dot));
      if (!pipe) throw TemplateError("The picture field " + field + " is read outside any detail band", aNode.Line, aNode.Column);
      const FieldPicture picture = pipe->GetFieldAsPicture(dot == std::string::npos ? field : field.substr(dot + 1));
      if (picture.Empty()) return;
      if (picture.Kind == FieldPicture::TKind::Bitmap) {
        QImage image = QImage::fromData(reinterpret_cast<const uchar*>(picture.Data.data()), static_cast<int>(picture.Data.size()));
        if (image.isNull()) return;
        image = Styled(image);
        aBlock.Ops.push_back([aRect, image, proportional](QPainter& p) { DrawPictureIn(p, aRect, &image, nullptr, proportional); });
      } else {
        QPicture recorded;
        recorded.setData(picture.Data.data(), static_cast<uint>(picture.Data.size()));
        if (recorded.isNull()) return;
        aBlock.Ops.push_back([aRect, recorded, proportional](QPainter& p) { DrawPictureIn(p, aRect, nullptr, &recorded, proportional); });
      }
    }
  }

  // A sub-report laid out across: one column per detail record.
  void LayoutAcross(const TemplateNode& aSub, Block& aBlock, double aX, double aY, double& aBottom) {
    Pipeline& pipe = RequirePipeline(aSub.LiteralAttr("pipeline"));
    const DetailBlock block = BlockOf(aSub);
    const TemplateNode* detail = aSub.Child("detail");
    if (!detail || block.Empty()) return;
    const double columnWidth = Number(aSub, "column-width", 1.0) * FUnits;
    std::vector<double> positions;
    if (aSub.HasAttr("positions")) {
      TReportColumns columns;
      AssignReportColumns(columns, columnWidth / FUnits, Text(aSub, "positions"));
      positions = columns.Positions();
    }
    const std::string widthField = aSub.LiteralAttr("width-field");
    const int saved = pipe.RecordIndex();
    FStack.push_back(&pipe);
    auto metrics = FMetrics;
    double cumulative = 0;
    for (int index = block.First; index < block.End; ++index) {
      pipe.SetRecordIndex(index);
      const int column = index - block.First;
      double offset = 0;
      double width = columnWidth;
      if (!positions.empty()) {
        const std::size_t at = static_cast<std::size_t>(column);
        offset = (at < positions.size() ? positions[at] : positions.back() + (column - static_cast<int>(positions.size()) + 1) * (positions.size() > 1 ? positions[1] - positions[0] : 1.0)) * FUnits;
        if (at + 1 < positions.size()) width = (positions[at + 1] - positions[at]) * FUnits;
      } else if (!widthField.empty()) {
        offset = cumulative;
        width = VarToFloatDef(pipe.GetFieldValue(widthField), 0) * FUnits;
        cumulative += width;
      } else {
        offset = column * columnWidth;
      }
      double bottom = Length(*detail, "height");
      if (Flag(*detail, "visible", true)) LayoutChildren(*detail, aBlock, aX + offset, aY, width, bottom);
      aBottom = std::max(aBottom, aY + bottom);
    }
    FMetrics = std::move(metrics);
    FStack.pop_back();
    pipe.SetRecordIndex(saved);
  }

  int FPass;
  const PipelineSet& FPipes;
  const RunCallbacks& FCallbacks;
  const RunOptions& FOptions;
  RecordBudget& FBudget;
  ShortenedTextLists& FShortened;
  const PageStyle* FStyle;  // none: no page style this run
  TDateTime FPrintDate;

  const Template* FBody = nullptr;
  const Template* FFrame = nullptr;
  std::string FCaption;
  int FSectionIndex = 0;
  SectionGraphics* FGraphics = nullptr;
  double FUnits = kDots;
  std::string FFontFamily;
  double FFontSize = 10;

  QPageLayout FLayout;
  double FPageWidth = 0, FPageHeight = 0;
  double FMarginTop = 0, FMarginRight = 0, FMarginBottom = 0, FMarginLeft = 0;
  double FBodyTop = 0, FBodyBottom = 0, FY = 0;
  int FPage = 0;
  int FSectionPage = 0;
  std::unique_ptr<QPicture> FPicture;
  std::unique_ptr<QPainter> FPainter;

  std::vector<Pipeline*> FStack;
  std::vector<GroupState> FGroups;
  std::vector<RepeatedHeader> FRepeatedHeaders;
  std::map<Pipeline*, int> FCursors;
  std::map<const TemplateNode*, DetailBlock> FBlocks;
  std::map<std::string, ElementMetrics> FMetrics;
  std::map<std::string, Variant> FVariables;
  std::unordered_map<std::string, std::unique_ptr<FontEntry>> FFonts;
};

}  // namespace

QPageSize PaperSize(const std::string& aPaper) {
  const std::string paper = LowerCase(aPaper);
  if (paper.empty() || paper == "letter") return QPageSize(QPageSize::Letter);
  if (paper == "legal") return QPageSize(QPageSize::Legal);
  if (paper == "a4") return QPageSize(QPageSize::A4);
  if (paper == "a3") return QPageSize(QPageSize::A3);
  if (paper == "tabloid" || paper == "ledger") return QPageSize(QPageSize::Tabloid);
  if (paper == "executive") return QPageSize(QPageSize::Executive);
  throw TemplateError("The paper \"" + aPaper + "\" is not known");
}

QSizeF PrintableSizeInches(const std::string& aPaper) {
  const QSizeF paper = PaperSize(aPaper).size(QPageSize::Inch);
  return {paper.width() - 2 * kDefaultMarginInches, paper.height() - 2 * kDefaultMarginInches};
}

double SectionPrintableWidth(const Template& aBody, const SectionOptions& aOptions) {
  const TemplateNode& root = aBody.Root();
  const QPageSize size = PaperSize(aOptions.Paper ? *aOptions.Paper : root.LiteralAttr("paper"));
  int orientation = LowerCase(root.LiteralAttr("orientation")) == "landscape" ? 1 : 0;
  if (aOptions.Orientation) orientation = *aOptions.Orientation == 1 ? 1 : 0;
  const QPageLayout layout(size, orientation ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
  const double pageDots = layout.fullRect(QPageLayout::Point).width() / 72.0 * kDots;
  const TemplateNode& marginSource = aOptions.Frame ? aOptions.Frame->Root() : root;
  const double marginUnits = UnitDots(marginSource.LiteralAttr("units"));
  std::vector<double> margins = ParseNumbers(marginSource.LiteralAttr("margins", "0.5 0.5 0.5 0.5"));
  while (margins.size() < 4) margins.push_back(margins.empty() ? 0.5 : margins.back());
  if (aOptions.ClearMargins) margins = {0, 0, 0, 0};
  const double width = pageDots - (margins[1] + margins[3]) * marginUnits;
  return std::max(0.0, width / UnitDots(root.LiteralAttr("units")));
}

QFont ReportFont(const std::string& aFamily, double aPointSize, bool aBold, bool aItalic, bool aUnderline) {
  const TFontSubstitute substitute = SubstituteFont(aFamily);
  QFont font(QString::fromStdString(substitute.Family));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(aPointSize * kDots / 72.0))));
  font.setWeight(aBold ? QFont::Bold : static_cast<QFont::Weight>(substitute.Weight));
  font.setItalic(aItalic);
  font.setUnderline(aUnderline);
  font.setKerning(true);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void RegisterReportImageResource(const std::string& aName, const QImage& aImage) { ImageResources()[aName] = aImage; }

void Report::AddSection(const Template& aTemplate, SectionOptions aOptions) {
  FSections.push_back({&aTemplate, std::move(aOptions)});
}

PageArchive Report::Run(const PipelineSet& aPipelines, const RunCallbacks& aCallbacks, const RunOptions& aOptions) {
  FShortened.clear();
  FSectionPages.clear();
  std::vector<std::unique_ptr<SectionGraphics>> graphics;
  for (std::size_t i = 0; i < FSections.size(); ++i) graphics.push_back(std::make_unique<SectionGraphics>());
  for (auto* pipe : aPipelines.Items()) pipe->First();
  RecordBudget budget1(aOptions.MaxRecordsPerRun);
  PassRunner pass1(1, aPipelines, aCallbacks, aOptions, budget1, FShortened, FPageStyle);
  for (std::size_t i = 0; i < FSections.size(); ++i)
    pass1.RunSection(*FSections[i].Body, FSections[i].Options, *graphics[i], static_cast<int>(i));
  if (aCallbacks.SectionPagesCounted) aCallbacks.SectionPagesCounted(pass1.SectionPages);
  for (auto* pipe : aPipelines.Items()) pipe->First();
  RecordBudget budget2(aOptions.MaxRecordsPerRun);
  PassRunner pass2(2, aPipelines, aCallbacks, aOptions, budget2, FShortened, FPageStyle);
  pass2.SectionPagesOfPass1 = pass1.SectionPages;
  for (int pages : pass1.SectionPages) pass2.TotalPages += pages;
  for (std::size_t i = 0; i < FSections.size(); ++i)
    pass2.RunSection(*FSections[i].Body, FSections[i].Options, *graphics[i], static_cast<int>(i));
  FSectionPages = pass2.SectionPages;
  return std::move(pass2.Archive);
}

}  // namespace kivu::report
