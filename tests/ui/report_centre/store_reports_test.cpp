// The report centre over a small report store: the store's reports are
// listed, and a store that cannot be read is reported while the window's
// other reports stay listed and usable.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <filesystem>

#include "centre_window_world.h"
#include "ui/report_centre/store_report_loader.h"
#include "reports/store/report_store_env.h"
#include "ui/framework/dialogs.h"

namespace kivu::test {
namespace {

class ReportCentreOverStore : public kivu::testing::ReportStoreEnv, protected CentreWindowWorld {
protected:
  void SetUp() override {
    ReportStoreEnv::SetUp();
    FContext.LoadStoreReports = [this](TKIVUCalculatorReport& aEntry) { LoadStoreReports(FStore, aEntry); };
  }
  // The pension window's catalogue with one report of the window itself.
  std::unique_ptr<TfrmKIVUPrint> Open() {
    auto window = std::make_unique<TfrmKIVUPrint>(nullptr, FContext);
    TKIVUReportCategory* own = window->Reports().Add(&FPension, "PENSION", "Pension")->Categories().Add("Own");
    own->Reports().Add()->SetValues("1400", "", "Own Disclosure", "", 0, false, false, "", trsDBReport, true, false,
                                    false, "", false, 0, true);
    window->PrepareDisplay();
    return window;
  }
  static std::vector<std::string> RowIDs(TfrmKIVUPrint& aWindow) {
    std::vector<std::string> ids;
    for (TReportTreeNode* row : aWindow.Tree().LeafReportRows()) ids.push_back(row->ReportID());
    return ids;
  }

  TestPrintable FPension{"Pension"};
  TdmKIVUPrint FStore{&FSetup};
};

TEST_F(ReportCentreOverStore, ListsTheStoreReportsOfTheWindowsTypeBesideItsOwn) {
  UseTestStore();
  kui::ScriptedDialogs dialogs;
  std::unique_ptr<TfrmKIVUPrint> window = Open();
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(RowIDs(*window), (std::vector<std::string>{"1400", "3001", "3002", "3006", "3007"}));
  ASSERT_EQ(window->treReports->topLevelItemCount(), 1);
  EXPECT_EQ(window->treReports->topLevelItem(0)->childCount(), 3);  // Own, Retirement Gap, Income
  EXPECT_TRUE(window->DisclaimerErrors().empty());
  EXPECT_TRUE(window->lygSettings->isEnabled());
}

TEST_F(ReportCentreOverStore, AMissingStoreIsReportedOnceAndTheOtherReportsStay) {
  const std::string empty = FFolder / "no-store";
  std::filesystem::create_directories(empty);
  SetArgs({"/SupportPath:" + empty});
  // A second entry of the same display does not ask the store again.
  TestPrintable tsp("TSP");
  int asked = 0;
  FContext.LoadStoreReports = [&](TKIVUCalculatorReport& aEntry) {
    ++asked;
    LoadStoreReports(FStore, aEntry);
  };
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  auto window = std::make_unique<TfrmKIVUPrint>(nullptr, FContext);
  window->Reports().Add(&FPension, "PENSION", "Pension")->Categories().Add("Own")->Reports().Add()->SetValues(
      "1400", "", "Own Disclosure", "", 0, false, false, "", trsDBReport, true, false, false, "", false, 0, true);
  window->Reports().Add(&tsp, "TSP", "TSP");
  window->PrepareDisplay();

  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains(kReportStoreErrorText));
  EXPECT_TRUE(dialogs.shown()[0].contains("cannot be opened"));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(RowIDs(*window), (std::vector<std::string>{"1400"}));
  EXPECT_TRUE(window->lygSettings->isEnabled());
  EXPECT_TRUE(window->treReports->isEnabled());

  // Once the store is there again, the next display lists it.
  UseTestStore();
  window->Reports().Clear();
  window->Reports().Add(&FPension, "PENSION", "Pension");
  window->PrepareDisplay();
  EXPECT_EQ(dialogs.shown().size(), 1);
  EXPECT_EQ(RowIDs(*window), (std::vector<std::string>{"3001", "3002", "3006", "3007"}));
}

}  // namespace
}  // namespace kivu::test
