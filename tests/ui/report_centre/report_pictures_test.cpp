// Report pictures of the report centre: the hover pop-up, the cover page
// chooser, and how the window drives both.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "centre_window_world.h"
#include "ui/report_centre/cover_page_chooser.h"
#include "ui/report_centre/kivu_print.h"
#include "ui/report_centre/report_preview_popup.h"
#include "reports/records/report_icons.h"
#include "ui/framework/kui_timer.h"

namespace kivu::test {
namespace {

std::string Png(int aWidth, int aHeight) {
  QImage image(aWidth, aHeight, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

void AddIcon(TKIVUReportIcons& aIcons, const std::string& aID, int aOrientation, int aHeight = 40) {
  const std::string png = Png(30, aHeight);
  aIcons.Add(aID, &png, aOrientation);
}

// Posted messages and deferred deletes run.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

TEST(ReportPreviewPopup, ThePictureSitsAFifthAboveTheMouseNeverAboveMinTopAndFadesIn) {
  TfrmReportPreview popup;
  popup.ShowImage(300, 500, "");
  EXPECT_FALSE(popup.isVisible());
  popup.ShowImage(300, 500, "not a picture");
  EXPECT_FALSE(popup.isVisible());

  popup.ShowImage(300, 500, Png(120, 200));
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(popup.pos(), QPoint(300, 460));
  EXPECT_EQ(popup.picPreview->size(), QSize(120, 200));
  EXPECT_EQ(popup.Alpha(), 25);
  int ticks = 0;
  while (popup.ShowTimer().Enabled() && ticks < 100) {
    popup.ShowTimer().Tick();
    ++ticks;
  }
  EXPECT_EQ(popup.Alpha(), 255);
  EXPECT_EQ(ticks, 45);  // 25 + 5 per tick passes 249 after 45 ticks

  popup.SetMinTop(100);
  popup.ShowImage(300, 80, Png(120, 200));
  EXPECT_EQ(popup.y(), 100);
  popup.Hide();
  EXPECT_FALSE(popup.isVisible());
  EXPECT_FALSE(popup.ShowTimer().Enabled());
}

TEST(CoverPageChooser, TheWindowFitsItsRowsOnceTheQueuedResizeRuns) {
  TfrmCoverPagePreview chooser;
  chooser.show();
  TKIVUReportIcons covers;
  AddIcon(covers, "1183", 0, 60);
  AddIcon(covers, "1190", 0, 80);
  AddIcon(covers, "1191", 0, 50);
  chooser.UpdateCoverIcons(covers);
  Settle();
  const QTableWidget& grid = *chooser.grdImages;
  const int rows = grid.rowHeight(0) + grid.rowHeight(1) + grid.rowHeight(2);
  ASSERT_EQ(rows, 64 + 84 + 54);
  // The last row ends where the grid's viewport ends: no band below it, no row cut.
  EXPECT_EQ(grid.viewport()->height(), rows);
  EXPECT_EQ(grid.rowViewportPosition(2) + grid.rowHeight(2), grid.viewport()->height());
  EXPECT_LT(chooser.height(), 600);
}

TEST(CoverPageChooser, RowsFocusSelectionAndClosing) {
  TfrmCoverPagePreview chooser;
  EXPECT_EQ(chooser.SelectedCoverID(), "");
  EXPECT_EQ(chooser.SelectedOrientation(), 0);
  TKIVUReportIcons covers;
  AddIcon(covers, "1183", 1);
  AddIcon(covers, "1190", 1);
  chooser.UpdateCoverIcons(covers);
  ASSERT_EQ(chooser.grdImages->rowCount(), 2);
  int selections = 0;
  chooser.OnCoverSelected = [&] { ++selections; };

  chooser.SetSelectedCoverID("1190");
  EXPECT_EQ(chooser.SelectedCoverID(), "1190");
  EXPECT_EQ(chooser.SelectedOrientation(), 1);
  chooser.SetSelectedCoverID("9999");  // no such row: the focus stays
  EXPECT_EQ(chooser.SelectedCoverID(), "1190");
  Settle();
  EXPECT_EQ(selections, 0);  // setting the ID is no choice of the user

  chooser.grdImages->setCurrentCell(0, 2);  // the user moves to the first cover
  EXPECT_EQ(selections, 0);                 // the choice runs after the event
  Settle();
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(chooser.RowSelected(0));
  EXPECT_FALSE(chooser.RowSelected(1));

  chooser.show();
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&chooser, &deactivate);
  EXPECT_TRUE(chooser.isVisible());
  Settle();
  EXPECT_FALSE(chooser.isVisible());  // a click elsewhere closes it
}

class ReportCentrePictures : public testing::Test, protected CentreWindowWorld {
protected:
  ReportCentrePictures() {
    FContext.ReportIcons = [this] { return &FIcons; };
    FContext.HasPreviewImages = [] { return true; };
    FContext.GetCoverPageInfo = [this](TKIVUReportIcons& aIcons) {
      for (auto [id, orientation] : std::vector<std::pair<const char*, int>>{
               {"1183", 1}, {"1443", 0}, {"1190", 1}})
        AddIcon(aIcons, id, orientation);
    };
    FSetup.PreviewTime = rptMedium;
  }
  std::unique_ptr<TfrmKIVUPrint> Open() {
    auto window = std::make_unique<TfrmKIVUPrint>(nullptr, FContext);
    TKIVUReportCategory* general = window->Reports().Add(&FWindow, "PENSION", "Retirement Gap")->Categories().Add("");
    for (const char* id : {"1175", "1178"})
      general->Reports().Add()->SetValues(id, "", std::string("Report ") + id, "", 0, false, false, "", trsDBReport,
                                          true, false, false, "", false, 1, true);
    general->Reports().Add()->SetValues("1400", "", "Important Disclosures", "", 0, true, false, "", trsDBReport,
                                        true, false, false, "", false, 1, true);
    window->resize(420, 520);
    window->PrepareDisplay();
    return window;
  }
  QPoint RowCentre(TfrmKIVUPrint& aWindow, int aRow) {
    return aWindow.treReports->visualItemRect(aWindow.treReports->topLevelItem(0)->child(aRow)).center();
  }

  TestPrintable FWindow{"Retirement Gap"};
  TKIVUReportIcons FIcons;
};

TEST_F(ReportCentrePictures, EachLoadStartsWithAnEmptyIconList) {
  AddIcon(FIcons, "stale", 0);
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_FALSE(FIcons.GetHasReportID("stale"));
}

TEST_F(ReportCentrePictures, TheTreeIsAsHighAsItsRowsAtMost250Pixels) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  const int fourRows = window->treReports->height();
  EXPECT_GT(fourRows, 3 * window->treReports->fontMetrics().height());
  EXPECT_LT(fourRows, 250);
  TKIVUReportCategory& general = *window->Reports().Items(0)->Categories().Items(0);
  for (int i = 0; i < 30; ++i)
    general.Reports().Add()->SetValues(std::to_string(2000 + i), "", "More", "", 0, false, false, "", trsDBReport, true,
                                       false, false, "", false, 1, true);
  window->PrepareDisplay();
  EXPECT_EQ(window->treReports->height(), 250);
}

TEST_F(ReportCentrePictures, ReportsOfARadioGroupShowARadioButton) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  TKIVUReportCategory& general = *window->Reports().Items(0)->Categories().Items(0);
  general.Reports().Items(0)->RadioGroup = "Summary";
  general.Reports().Items(1)->RadioGroup = "Summary";
  window->PrepareDisplay();
  QTreeWidgetItem* calc = window->treReports->topLevelItem(0);
  EXPECT_TRUE(calc->child(0)->data(0, kRadioRole).toBool());
  EXPECT_TRUE(calc->child(1)->data(0, kRadioRole).toBool());
  EXPECT_FALSE(calc->child(2)->data(0, kRadioRole).toBool());
  EXPECT_FALSE(window->grab().isNull());  // painted with the radio look
}

TEST_F(ReportCentrePictures, TheMouseRestingOnAReportWithAPictureShowsItBesideTheTree) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  AddIcon(FIcons, "1175", 0, 100);
  window->TreeMouseMoved(RowCentre(*window, 1));  // 1178 has no picture
  EXPECT_FALSE(window->PreviewTimer().Enabled());

  window->TreeMouseMoved(RowCentre(*window, 0));
  EXPECT_TRUE(window->treReports->topLevelItem(0)->child(0)->font(1).bold());  // the row under the mouse
  EXPECT_FALSE(window->treReports->topLevelItem(0)->child(1)->font(1).bold());
  EXPECT_EQ(window->PreviewReportID(), "1175");
  EXPECT_TRUE(window->PreviewTimer().Enabled());
  EXPECT_EQ(window->PreviewTimer().Interval(), 500);
  window->PreviewTimer().Tick();
  EXPECT_FALSE(window->PreviewTimer().Enabled());
  ASSERT_TRUE(window->PreviewPopup()->isVisible());
  const int right = window->treReports->mapToGlobal(QPoint(window->treReports->width(), 0)).x();
  EXPECT_EQ(window->PreviewPopup()->x(), right + 10);

  window->TreeMouseMoved(RowCentre(*window, 0) + QPoint(2, 0));  // the same report: nothing changes
  EXPECT_TRUE(window->PreviewPopup()->isVisible());
  window->TreeMouseMoved(RowCentre(*window, 1));  // anywhere else hides it
  EXPECT_FALSE(window->PreviewPopup()->isVisible());
  EXPECT_EQ(window->PreviewReportID(), "1175");
  window->TreeMouseLeft();
  EXPECT_EQ(window->PreviewReportID(), "");
  EXPECT_FALSE(window->PreviewTimer().Enabled());
  EXPECT_FALSE(window->treReports->topLevelItem(0)->child(0)->font(1).bold());

  FSetup.ShowReportPreview = false;
  window->TreeMouseMoved(RowCentre(*window, 0));
  EXPECT_FALSE(window->PreviewTimer().Enabled());
}

TEST_F(ReportCentrePictures, TheCoverChooserListsTheCoversOfTheOrientationAndItsChoiceBecomesTheCover) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();  // landscape reports: a landscape cover
  ASSERT_EQ(window->CoverRecord()->ReportID, "1183");
  window->chkCoverPage->setChecked(false);
  window->btnSelectCover->click();
  TfrmCoverPagePreview* chooser = window->CoverChooser();
  ASSERT_NE(chooser, nullptr);
  ASSERT_EQ(chooser->grdImages->rowCount(), 2);  // the portrait cover is left out
  EXPECT_EQ(chooser->SelectedCoverID(), "1183");
  const QPoint corner =
      window->btnSelectCover->mapToGlobal(QPoint(window->btnSelectCover->width(), window->btnSelectCover->height()));
  EXPECT_EQ(chooser->pos(), corner - QPoint(0, 50));

  chooser->grdImages->setCurrentCell(1, 2);
  Settle();
  EXPECT_EQ(window->CoverRecord()->ReportID, "1190");
  EXPECT_EQ(FSetup.GetSelectedCoverID(roLandscape), "1190");
  EXPECT_TRUE(window->chkCoverPage->isChecked());

  chooser->close();
  Settle();
  EXPECT_EQ(window->CoverChooser(), nullptr);  // freed and forgotten
  EXPECT_EQ(FSetup.GetSelectedCoverID(roLandscape), "1190");
}

TEST_F(ReportCentrePictures, TheDebugGroupShowsThePrintableSizeAndTheArchivesState) {
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_TRUE(window->lygDebug->isHidden());
  window->Generation().LoadTemplate = [](int, const std::string& aID) { return SectionTemplate("Report " + aID); };
  window->ToggleDebugGroup();
  ASSERT_FALSE(window->lygDebug->isHidden());
  // The default printer's current paper is A4: 8.27 by 11.69 inches less half an inch each side.
  EXPECT_EQ(window->lblDebugPrintable->text(), "Printable Height: 10.69\"\nPrintable Width: 7.27\"");
  EXPECT_EQ(window->lblDebugStatus->text(), "Assigned, Empty");
  EXPECT_EQ(window->DebugStatusTimer().Interval(), 500);
  window->Tree().FindReport("1175")->SetChecked(true);
  window->GeneratePreview();
  window->DebugStatusTimer().Tick();
  EXPECT_TRUE(window->lblDebugStatus->text().startsWith("Has Data [")) << window->lblDebugStatus->text().toStdString();
  window->ToggleDebugGroup();
  EXPECT_TRUE(window->lygDebug->isHidden());
}

}  // namespace
}  // namespace kivu::test
