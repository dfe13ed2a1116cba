#pragma once
// The two-pass report run: pass 1 lays every section out to count pages and
// collect shortened texts, pass 2 records one picture per page into the
// page archive. Sections keep their own page layout; page numbers run on.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reports/pipeline/detail_links.h"
#include "reports/engine/page_archive.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "reports/engine/report_template.h"
#include "shared/rtl/datetime.h"

namespace kivu::report {

struct SectionOptions {
  std::string Caption;
  std::optional<std::string> Paper;     // overrides the template's paper ("Letter", "Legal", "A4")
  std::optional<int> Orientation;       // 0 portrait, 1 landscape
  const Template* Frame = nullptr;      // a frame template drawn around the section
  bool ClearMargins = false;            // the section's margins become 0
};

struct RunCallbacks {
  std::function<void(const std::string&)> Status;
  std::function<bool()> Cancelled;
  // Asked once per section that shows named graphics.
  std::function<void(TKIVUReportGraphics&)> GetReportGraphics;
  // Asked each time a live image prints.
  std::function<void(TKIVUReportGraphic&)> GetLiveImage;
  // Told the pages of each section once they are counted, before the pages
  // are drawn, so a table of contents can print where its sections fall.
  std::function<void(const std::vector<int>& aSectionPages)> SectionPagesCounted;
};

// A picture behind every page of a run. While one is set, the sections let
// it show through: small texts (12 points at most) filled white and every
// memo and region lose their fill, and, when transparent images are
// allowed, white in pictures becomes transparent. A section that draws a
// page style of its own keeps it instead of the picture.
struct PageStyle {
  QImage Picture;  // at its natural size (96 pixels an inch), centred on the paper
  bool TransparentImages = false;
};
inline constexpr double kLargestTransparentTextSize = 12;

struct RunOptions {
  std::int64_t MaxRecordsPerRun = kDefaultMaxRecordsPerRun;
  TDateTime PrintDateTime = TDateTime(0);  // 0: now
};

// Shortened texts of a run: per list name ("" for the unnamed list) the
// pairs of full text and shortened text.
using ShortenedTextLists = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

class Report {
public:
  void AddSection(const Template& aTemplate, SectionOptions aOptions = {});
  int SectionCount() const { return static_cast<int>(FSections.size()); }
  // The picture behind the pages; one without a picture draws nothing.
  void SetPageStyle(PageStyle aStyle) { FPageStyle = std::move(aStyle); }
  const PageStyle& GetPageStyle() const { return FPageStyle; }

  // Raises TemplateError for a template that cannot run, Cancelled when the
  // cancel callback says so; nothing is published then.
  PageArchive Run(const PipelineSet& aPipelines, const RunCallbacks& aCallbacks = {}, const RunOptions& aOptions = {});

  // Results of the last run: pages per section and the shortened texts.
  const std::vector<int>& SectionPageCounts() const { return FSectionPages; }
  const ShortenedTextLists& ShortenedTexts() const { return FShortened; }

private:
  struct Section {
    const Template* Body;
    SectionOptions Options;
  };
  std::vector<Section> FSections;
  PageStyle FPageStyle;
  std::vector<int> FSectionPages;
  ShortenedTextLists FShortened;
};

// The page size of a paper name ("Letter", "Legal", "A4", ...; empty is
// Letter); raises TemplateError for an unknown name.
QPageSize PaperSize(const std::string& aPaper);
// A template's margins when it names none, on every side.
inline constexpr double kDefaultMarginInches = 0.5;
// Width and height inside the default margins of a new portrait report.
QSizeF PrintableSizeInches(const std::string& aPaper);
// The width between the left and right margins of a section's pages, in the
// section template's own units, as the run lays it out (paper, orientation,
// the frame's margins or its own, cleared margins).
double SectionPrintableWidth(const Template& aBody, const SectionOptions& aOptions);

// The graphic a font name of a template stands for on this system.
QFont ReportFont(const std::string& aFamily, double aPointSize, bool aBold, bool aItalic, bool aUnderline);

// Pictures a template's resource="NAME" images may show (no file is ever read).
void RegisterReportImageResource(const std::string& aName, const QImage& aImage);

}  // namespace kivu::report
