#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "reports/engine/page_archive.h"
#include "reports/engine/report_graphics.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

TEST(ReportGraphics, NamesAndLookup) {
  TKIVUReportGraphics graphics;
  graphics.Add("Chart", QRect(0, 0, 10, 10));
  TKIVUReportGraphic& second = graphics.Add("Chart_B2", QRect(0, 0, 5, 5));
  EXPECT_EQ(graphics.ByName("chart"), &graphics.Items(0));
  EXPECT_EQ(graphics.ByName("nothing"), nullptr);
  EXPECT_EQ(second.BaseName(), "Chart");
  EXPECT_EQ(second.SubName(), "B");
  EXPECT_FALSE(second.UseBitmap());
  EXPECT_TRUE(second.AllowTransparent());
}

TEST(ReportGraphics, ImageCacheMatchesClientNameRectangleAndTag) {
  TKIVUReportGraphic bitmap("Growth", QRect(0, 0, 100, 50));
  bitmap.SetUseBitmap(true);
  bitmap.Bitmap() = QImage(4, 4, QImage::Format_RGB32);
  TKIVUReportGraphic picture("Pie", QRect(0, 0, 80, 80));
  { QPainter(&picture.Metafile()).drawLine(0, 0, 5, 5); }
  TReportImageCache cache;
  cache.Add(7, "Growth", bitmap.Rect(), bitmap, 1);
  cache.Add(8, "Pie", picture.Rect(), picture, 0);
  cache.Add("Pie", picture.Rect(), picture);

  struct Case {
    int Client;
    const char* Name;
    QRect Rect;
    int Tag;
    int Expected;
  };
  const Case cases[] = {
      {7, "GROWTH", QRect(0, 0, 100, 50), 1, 0}, {7, "Growth", QRect(0, 0, 100, 50), 2, -1},
      {8, "Growth", QRect(0, 0, 100, 50), 1, -1}, {7, "Growth", QRect(0, 0, 100, 51), 1, -1},
      {8, "pie", QRect(0, 0, 80, 80), 0, 1},     {0, "Pie", QRect(0, 0, 80, 80), 0, 2},
  };
  for (const auto& c : cases) {
    TKIVUReportGraphic asked(c.Name, c.Rect);
    asked.SetUseBitmap(c.Expected == 1 || c.Expected == 2);  // the opposite of the cached kind on a match
    EXPECT_EQ(cache.IndexOf(c.Client, asked, c.Tag), c.Expected) << c.Name << " " << c.Client;
    if (c.Expected >= 0) {
      EXPECT_EQ(asked.UseBitmap(), c.Expected == 0) << c.Name;
    }
  }
  cache.RetainClientImages(7);
  ASSERT_EQ(cache.Count(), 1);
  EXPECT_EQ(cache.Items(0).ClientID(), 7);
}

TEST(PageArchive, SavesAndLoadsPages) {
  report::PageArchive archive;
  report::PageArchive::Page page;
  page.Layout = QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Landscape, QMarginsF());
  { QPainter(&page.Content).drawRect(0, 0, 50, 50); }
  page.Outline = "Section";
  archive.Add(page);
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  archive.SaveTo(buffer);
  buffer.seek(0);
  const report::PageArchive loaded = report::PageArchive::LoadFrom(buffer);
  ASSERT_EQ(loaded.PageCount(), 1);
  EXPECT_EQ(loaded.Pages()[0].Layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(loaded.Pages()[0].Layout.fullRect(QPageLayout::Point).toRect(), QRect(0, 0, 1008, 612));
  EXPECT_EQ(loaded.Pages()[0].Outline, "Section");
  EXPECT_FALSE(loaded.Pages()[0].Content.isNull());
  QByteArray junk("not an archive at all");
  QBuffer bad(&junk);
  bad.open(QIODevice::ReadOnly);
  EXPECT_THROW(report::PageArchive::LoadFrom(bad), EStreamError);
}

}  // namespace
}  // namespace kivu
