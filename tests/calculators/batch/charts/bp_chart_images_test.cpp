// The live pictures as the report centre asks for them: drawn once per
// participant, name, tag and rectangle; the gap pictures drawn as drawings;
// and the four pictures rendered for a look (PNG files in the build's
// artifacts).
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>

#include "calculators/batch/charts/bp_chart_fixture.h"
#include "calculators/batch/charts/bp_chart_picture.h"
#include "calculators/batch/images/bp_chart_images.h"
#include "reports/engine/report_graphics.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

TEST(BPChartImages, DrawsOncePerParticipantNameAndRecord) {
  test::BPChartFixture f;
  std::vector<std::pair<std::string, int>> drawn;
  TBPChartImages images([&drawn](const TBPChartRequest& aRequest, TKIVUReportGraphic& aGraphic) {
    if (aGraphic.ChartName() != "imgLivePayouts") return false;
    drawn.emplace_back(aGraphic.ChartName(), aRequest.PayoutChartRecord);
    aGraphic.SetUseBitmap(true);
    aGraphic.Bitmap() = QImage(4, 4, QImage::Format_RGB32);
    aGraphic.Bitmap().fill(aRequest.Person == bppSpouse ? Qt::red : Qt::blue);
    return true;
  });
  TBPChartRequest request;
  request.Client = f.Client.get();
  request.PayoutChartRecord = 2;
  auto ask = [&](const char* aName = "imgLivePayouts") {
    TKIVUReportGraphics graphics;
    graphics.Add(aName, QRect(10, 20, 300, 200));
    images.GetGraphics(graphics, request);
    return graphics.Items(0).Bitmap();
  };
  ask();
  const QImage copy = ask();
  EXPECT_EQ(images.DrawCount(), 1);
  EXPECT_EQ(copy.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_TRUE(ask("IMGLIVEPAYOUTS").pixelColor(0, 0) == QColor(Qt::blue));  // names without regard to case
  EXPECT_EQ(images.DrawCount(), 1);

  request.PayoutChartRecord = 3;
  ask();
  EXPECT_EQ(images.DrawCount(), 2);

  // The spouse shares the client's id but gets her own pictures.
  request.Person = bppSpouse;
  EXPECT_EQ(ask().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(images.DrawCount(), 3);
  EXPECT_EQ(images.Cache().Count(), 1);  // the client's pictures are dropped
  EXPECT_NE(BPParticipantKey(41, bppClient), BPParticipantKey(41, bppSpouse));
  EXPECT_NE(BPParticipantKey(42, bppClient), BPParticipantKey(41, bppSpouse));

  // A name the source does not draw is left alone and not cached.
  EXPECT_TRUE(ask("imgOther").isNull());
  EXPECT_EQ(images.Cache().Count(), 1);
  images.Clear();
  EXPECT_EQ(images.Cache().Count(), 0);

  // Without a participant nothing is touched.
  request.Client = nullptr;
  ask();
  EXPECT_EQ(images.DrawCount(), 3);
}

class BPChartPictures : public ::testing::Test {
protected:
  BPChartPictures() {
    f.FillRetirement(6);
    f.Client->RothIncludeProj = true;
    f.PaycheckLayout.Projections().RothAccumValueOption = bprabShowBelowPreTax;
    f.FillGap(25, {{bgatSS, 0, 24, 1800}, {bgatDBAct, 0, 24, 900}, {bgatDCPreTax, 0, 14, 1100},
                   {bgatShortfall, 15, 24, 600}});
    request.Client = f.Client.get();
    request.PaycheckLayout = &f.PaycheckLayout;
    request.GapLayout = &f.GapLayout;
    request.UseBitmapImages = true;
  }
  QImage Draw(const std::string& aName, const QRect& aRect) {
    TKIVUReportGraphics graphics;
    TKIVUReportGraphic& graphic = graphics.Add(aName, aRect);
    EXPECT_TRUE(DrawBPChartPicture(request, graphic)) << aName;
    if (graphic.UseBitmap()) return graphic.Bitmap();
    QImage image(aRect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    graphic.Metafile().play(&painter);
    return image;
  }
  test::BPChartFixture f;
  TBPChartRequest request;
};

// Both gap variants are drawings of the placeholder's size from the origin,
// wherever the placeholder stands, so the PDF keeps their texts as text.
TEST_F(BPChartPictures, GapPicturesAreDrawingsOfThePlaceholdersSize) {
  for (const auto& [name, rect] : {std::pair{"imgLiveGap", QRect(100, 200, 300, 150)},
                                   std::pair{"imgLiveGap2", QRect(0, 0, 5000, 5000)},
                                   std::pair{"imgLiveGap", QRect(0, 0, 0, 0)}}) {
    TKIVUReportGraphics graphics;
    TKIVUReportGraphic& graphic = graphics.Add(name, rect);
    graphic.SetUseBitmap(true);
    ASSERT_TRUE(DrawBPChartPicture(request, graphic)) << name;
    EXPECT_FALSE(graphic.UseBitmap()) << name;
    EXPECT_TRUE(graphic.Bitmap().isNull()) << name;
    const QSize size(std::max(1, rect.width()), std::max(1, rect.height()));
    EXPECT_EQ(graphic.Metafile().boundingRect(), QRect(QPoint(0, 0), size)) << name;
  }
}

TEST_F(BPChartPictures, TheFourPicturesAreKeptAsArtefacts) {
  QDir().mkpath(kivu::test::ArtifactsFolder());
  request.AccumGroupRecord = 0;
  request.PayoutChartRecord = 1;
  for (const auto& [name, rect] : {std::pair{"imgLiveProjections", QRect(0, 0, 600, 300)},
                                   std::pair{"imgLivePayouts", QRect(0, 0, 600, 300)},
                                   std::pair{"imgLiveGap", QRect(0, 0, 500, 200)},
                                   std::pair{"imgLiveGap2", QRect(0, 0, 500, 200)}}) {
    const QImage image = Draw(name, rect);
    ASSERT_FALSE(image.isNull()) << name;
    // Something besides the white background was drawn.
    int coloured = 0;
    for (int y = 0; y < image.height(); y += 5)
      for (int x = 0; x < image.width(); x += 5)
        if (image.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
    EXPECT_GT(coloured, 50) << name;
    EXPECT_TRUE(image.save(QString(kivu::test::ArtifactsFolder()) + "/batch_" + name + ".png")) << name;
  }
  // Nothing drawn outside the participant's tables or for other names.
  request.AccumGroupRecord = 7;
  TKIVUReportGraphics graphics;
  EXPECT_FALSE(DrawBPChartPicture(request, graphics.Add("imgLiveProjections", QRect(0, 0, 10, 10))));
  EXPECT_FALSE(DrawBPChartPicture(request, graphics.Add("imgSomethingElse", QRect(0, 0, 10, 10))));
}

}  // namespace
}  // namespace kivu
