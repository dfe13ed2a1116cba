#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QPdfView>
#include <QPdfWriter>
#include <QTest>

#include "ui/framework/pdf_viewer.h"
#include "support/build_paths.h"

namespace kivu::kui {
namespace {

QByteArray TwoPagePdf() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(300);
  QPainter painter(&writer);
  QFont font("DejaVu Sans");
  font.setPointSize(28);
  painter.setFont(font);
  painter.fillRect(QRect(0, 0, 1500, 600), Qt::darkBlue);
  painter.drawText(QPoint(100, 900), "Preview page one");
  writer.newPage();
  painter.drawText(QPoint(100, 900), "The second page");
  painter.end();
  return bytes;
}

int DarkPixels(const QImage& aImage) {
  int dark = 0;
  for (int y = 0; y < aImage.height(); y += 2)
    for (int x = 0; x < aImage.width(); x += 2)
      if (qGray(aImage.pixel(x, y)) < 80) ++dark;
  return dark;
}

TEST(PdfViewer, ShowsFindsAndPaintsALoadedPdf) {
  PdfViewer viewer;
  EXPECT_FALSE(viewer.LoadPdf("no pdf here"));
  EXPECT_EQ(viewer.PageCount(), 0);
  ASSERT_TRUE(viewer.LoadPdf(TwoPagePdf()));
  EXPECT_EQ(viewer.PageCount(), 2);
  EXPECT_EQ(viewer.Find("second"), 1);
  EXPECT_EQ(viewer.CurrentPage(), 1);
  viewer.GoToPage(0);
  EXPECT_EQ(viewer.CurrentPage(), 0);

  QStringList zoom;
  for (QAction* action : viewer.ZoomMenu()->actions())
    if (!action->isSeparator()) zoom << action->text();
  EXPECT_EQ(zoom.front(), "10%");
  EXPECT_TRUE(zoom.contains("500%") && zoom.contains("Actual Size") && zoom.contains("Whole Page") && zoom.contains("Page Width"));
  viewer.ZoomMenu()->actions().front()->trigger();
  EXPECT_DOUBLE_EQ(viewer.ZoomFactor(), 0.1);
  viewer.SetFitToWidth();

  EXPECT_GT(DarkPixels(viewer.RenderPage(0, 300)), 0);
  viewer.resize(500, 700);
  viewer.show();
  // Pages are rendered in the background: wait until the first one shows.
  QImage shot;
  QElapsedTimer timer;
  timer.start();
  do {
    QTest::qWait(100);
    shot = viewer.View()->viewport()->grab().toImage();
  } while (DarkPixels(shot) == 0 && timer.elapsed() < 5000);
  EXPECT_GT(DarkPixels(shot), 0);
  QDir().mkpath(kivu::test::ArtifactsFolder());
  shot.save(QString(kivu::test::ArtifactsFolder()) + "/pdf_viewer_page1.png");
}

}  // namespace
}  // namespace kivu::kui
