#pragma once
// The finished pages of a report run, one recorded picture per page, kept
// so every output (preview, printer, file) replays them without a new run.
#include <QIODevice>
#include <QPageLayout>
#include <QPicture>
#include <string>
#include <vector>

namespace kivu::report {

// Recorded pictures are in 1/96 inch; replaying on any device keeps the size in inches.
inline constexpr double kPictureDpi = 96.0;
// Layout and measuring resolution of the engine.
inline constexpr double kLayoutDpi = 1200.0;

class PageArchive {
public:
  struct Page {
    QPageLayout Layout;  // size and orientation; margins are always 0
    QPicture Content;
    std::string Outline;  // the section caption
    bool SectionStart = false;  // the first page of its section
  };
  void Add(Page aPage) { FPages.push_back(std::move(aPage)); }
  const std::vector<Page>& Pages() const { return FPages; }
  int PageCount() const { return static_cast<int>(FPages.size()); }
  bool Empty() const { return FPages.empty(); }

  void SaveTo(QIODevice& aDevice) const;
  // Raises EStreamError for a stream that is not a page archive.
  static PageArchive LoadFrom(QIODevice& aDevice);

private:
  std::vector<Page> FPages;
};

}  // namespace kivu::report
