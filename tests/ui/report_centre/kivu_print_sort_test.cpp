// The sort order window on its own: its choosers, an empty catalogue, and a
// stored order naming reports that are gone.
#include "ui/report_centre/kivu_print_sort.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

namespace kivu {
namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void AddReport(TKIVUReportCategory& aCategory, const std::string& aID) {
  aCategory.Reports().Add()->SetValues(aID, "", "Report " + aID, "", 0, false, false, "", trsDBReport, true, false,
                                       false, "", false, 0, true);
}

TEST(ReportSortWindow, AnEmptyCatalogueClosesTheWindowRightAfterItOpens) {
  TfrmKIVUPrintSort window;
  window.show();
  Settle();
  EXPECT_FALSE(window.isVisible());
}

TEST(ReportSortWindow, SeveralCalculatorsAndCategoriesShowTheirChoosersAndTheGeneralCategoryIsStoredEmpty) {
  TfrmKIVUPrintSort window;
  TKIVUCalculatorReport& gap = *window.Reports().Add(nullptr, "GAP", "Gap");
  TKIVUReportCategory& general = *gap.Categories().Add("");
  for (const char* id : {"1", "2", "3"}) AddReport(general, id);
  AddReport(*gap.Categories().Add("Detail"), "9");
  AddReport(*window.Reports().Add(nullptr, "PAY", "Paycheck")->Categories().Add(""), "20");
  window.show();
  Settle();
  ASSERT_TRUE(window.isVisible());
  EXPECT_TRUE(window.comCalculators->isVisibleTo(&window));
  EXPECT_FALSE(window.lliCalculator->isVisibleTo(&window));
  EXPECT_TRUE(window.lygCategory->isVisibleTo(&window));
  ASSERT_EQ(window.comCategories->count(), 2);
  EXPECT_EQ(window.comCategories->itemText(0), "General Reports");

  window.grdReports->setCurrentCell(0, 1);
  window.MoveDown();
  EXPECT_EQ(window.DataSource().ReportOrderIds(), "2, 1, 3");
  ASSERT_NE(window.Configs().GetByTypeAndCat("GAP", ""), nullptr);
  EXPECT_EQ(window.Configs().GetByTypeAndCat("GAP", "")->ReportIdOrder, (std::vector<std::string>{"2", "1", "3"}));
  // A drop moves the focused report onto the row under the mouse.
  window.grdReports->setCurrentCell(2, 1);
  window.MoveFocusedTo(0);
  EXPECT_EQ(window.DataSource().ReportOrderIds(), "3, 2, 1");

  // Back on the category, its order from this window is applied again.
  window.comCategories->setCurrentIndex(1);
  EXPECT_EQ(window.DataSource().ReportOrderIds(), "9");
  window.comCategories->setCurrentIndex(0);
  EXPECT_EQ(window.DataSource().ReportOrderIds(), "3, 2, 1");

  window.comCalculators->setCurrentIndex(1);
  EXPECT_FALSE(window.lygCategory->isVisibleTo(&window));
  EXPECT_EQ(window.DataSource().ReportOrderIds(), "20");
  EXPECT_FALSE(window.sbtnUp->isEnabled());
  EXPECT_FALSE(window.sbtnDown->isEnabled());
}

}  // namespace
}  // namespace kivu
