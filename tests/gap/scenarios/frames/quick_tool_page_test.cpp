// The quick-change tools and their panel offscreen on a couple's
// projection, on a fixed clock: the settle delay, the sliders that fill
// themselves without starting a change, the moved sliders applied together,
// the plan tool's options, the person tool's keys, and the panel's tool list.
#include "gap/scenarios/frames/quick_tool_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "gap_core/results/db_option_household.h"
#include "gap/scenarios/frames/quick_change_cash_act.h"
#include "gap/scenarios/frames/quick_change_incomes.h"
#include "gap/scenarios/frames/quick_change_person.h"
#include "gap/scenarios/frames/quick_change_plan.h"
#include "pension/federal_account.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/model_constants.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/track_bar.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;

constexpr double kMs = 1.0 / 86400000.0;

void PumpPostedEvents() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

struct Report {
  TGapQuickChangeDataSet Set;
  int Index;
};

// A household on a clock the test moves by hand, with one tool of a class.
struct ToolFixture {
  explicit ToolFixture(int aPlanID = test::kSurvivorOptionsPlan) : H(aPlanID) {
    SetClock([this] { return Now; });
  }
  ~ToolFixture() { SetClock({}); }
  template <class T>
  T& Make() {
    auto* tool = new T(&Host, nullptr, H.Calcs.get());
    Tool.reset(tool);
    tool->OnDataChanged = [this](TframeGAQuickChangeBase*, const TGapQuickChangeDataSet& aSet, int aIndex) {
      Reports.push_back({aSet, aIndex});
    };
    tool->Init();
    tool->UpdateControls();
    return *tool;
  }
  // The timer's tick once the given time has passed.
  void TickAfter(double aMilliseconds) {
    Now += aMilliseconds * kMs;
    Tool->PostUpdateTimer().Tick();
  }

  DBOptionHousehold H;
  TDateTime Now = EncodeDate(2026, 3, 15) + 0.5;
  QWidget Host;
  std::unique_ptr<TframeGAQuickChangeBase> Tool;
  std::vector<Report> Reports;
};

TEST(QuickChangeTools, TenMovesFiveMillisecondsApartGiveOneApplyAbout25MillisecondsAfterTheLast) {
  ToolFixture f;
  auto& tool = f.Make<TframeGAQuickChangeSavingsAct>();
  kui::TrackBar& accum = *tool.Row().Slider(qcsadtAccumROR);
  for (int i = 0; i < 10; ++i) {
    accum.setValue(70 + i);
    f.TickAfter(5);
  }
  EXPECT_TRUE(f.Reports.empty());
  f.TickAfter(15);  // 20 ms after the last move
  EXPECT_TRUE(f.Reports.empty());
  f.TickAfter(10);
  ASSERT_EQ(f.Reports.size(), 1u);
  EXPECT_EQ(f.Reports[0].Set, TGapQuickChangeDataSet{gqcdSavingsAccumROR});
  EXPECT_EQ(f.Reports[0].Index, tool.Act()->ActID());
  EXPECT_DOUBLE_EQ(tool.Act()->PreRetireInt(), 7.9);
  EXPECT_FALSE(tool.PostUpdateTimer().Enabled());
}

TEST(QuickChangeTools, FillingTheSlidersStartsNothingAndAStoredRateIsNotRewritten) {
  ToolFixture f;
  auto& tool = f.Make<TframeGAQuickChangeSavingsAct>();
  tool.Act()->SetPreRetireInt(7.25);
  tool.UpdateControls();
  EXPECT_EQ(tool.Row().Slider(qcsadtAccumROR)->value(), 72);
  EXPECT_FALSE(tool.PostUpdateTimer().Enabled());
  f.TickAfter(50);
  EXPECT_TRUE(f.Reports.empty());
  EXPECT_DOUBLE_EQ(tool.Act()->PreRetireInt(), 7.25);
}

TEST(QuickChangeTools, TwoSlidersMovedWithinTheDelayAreBothAppliedAndAnUnchangedValueReportsNothing) {
  ToolFixture f;
  auto& tool = f.Make<TframeGAQuickChangeSavingsAct>();
  tool.Row().Slider(qcsadtAccumROR)->setValue(80);
  f.TickAfter(5);
  tool.Row().Slider(qcsadtRetireROR)->setValue(30);
  f.TickAfter(30);
  ASSERT_EQ(f.Reports.size(), 1u);
  EXPECT_EQ(f.Reports[0].Set, (TGapQuickChangeDataSet{gqcdSavingsAccumROR, gqcdSavingsPayoutROR}));
  EXPECT_DOUBLE_EQ(tool.Act()->PayoutROR(), 3);
  // Back and forth to the value the account has: nothing to report.
  tool.Row().Slider(qcsadtAccumROR)->setValue(81);
  tool.Row().Slider(qcsadtAccumROR)->setValue(80);
  f.TickAfter(30);
  EXPECT_EQ(f.Reports.size(), 1u);
}

TEST(QuickChangeTools, ChoosingAnotherSavingsAccountRefreshesTheSlidersWithoutAChange) {
  ToolFixture f;
  TSavingsActs& acts = f.H.Calcs->SavingsActs();
  for (int id : {2, 3}) {
    TSavingsAct* act = acts.AddAccount(id);
    act->SetClientSpouseID(csClient);
    act->SetName("Account " + std::to_string(id));
    act->SetPreRetireInt(id);
  }
  auto& tool = f.Make<TframeGAQuickChangeSavingsAct>();
  ASSERT_EQ(tool.AccountList()->count(), 3);
  EXPECT_FALSE(tool.AccountList()->parentWidget()->isHidden());
  EXPECT_EQ(tool.Act(), acts[0]);
  tool.AccountList()->setCurrentIndex(2);
  EXPECT_EQ(tool.Act(), acts[2]);
  EXPECT_EQ(tool.Row().Slider(qcsadtAccumROR)->value(), 30);
  f.TickAfter(50);
  EXPECT_TRUE(f.Reports.empty());
  EXPECT_DOUBLE_EQ(acts[0]->PreRetireInt(), 6);
}

TEST(QuickChangeTools, SelectingAnotherOptionReportsItAloneAndASliderInTheSameDelayKeepsItsKind) {
  ToolFixture f(FERS_ID);
  auto* fed = dynamic_cast<TFederalAccount*>(f.H.DBAct());
  ASSERT_NE(fed, nullptr);
  fed->TSPAct().SetAccumROR(7.25);
  fed->TSPRothAct().SetIncluded(false);
  auto& tool = f.Make<TframeGAQuickChangeClientRetireAct>();
  ASSERT_FALSE(tool.DBOptionItem()->isHidden());
  EXPECT_EQ(tool.Row().Group()->title(), "TSP Account");
  EXPECT_TRUE(tool.RothRow().Group()->isHidden());
  QComboBox& options = *tool.DBOptionList();
  ASSERT_GE(options.count(), 2);
  const int active = fed->ActiveOptionID();
  // The active option again: nothing.
  options.setCurrentIndex(options.findData(active));
  f.TickAfter(30);
  EXPECT_TRUE(f.Reports.empty());
  const int other = options.itemData(options.findData(active) == 0 ? 1 : 0).toInt();
  options.setCurrentIndex(options.findData(other));
  tool.Row().Slider(qcsadtContrib)->setValue(tool.Row().Slider(qcsadtContrib)->value() + 10);
  f.TickAfter(30);
  ASSERT_EQ(f.Reports.size(), 2u);
  EXPECT_EQ(f.Reports[0].Set, TGapQuickChangeDataSet{gqcdDCContrib});
  EXPECT_EQ(f.Reports[1].Set, TGapQuickChangeDataSet{gqcdDBOption});
  EXPECT_EQ(fed->ActiveOptionID(), other);
  // The accumulation slider did not move: the stored 7.25 % stays.
  EXPECT_DOUBLE_EQ(fed->TSPAct().AccumROR(), 7.25);
  EXPECT_FALSE(tool.DBOptionChanged());
}

TEST(QuickChangeTools, TheRothTSPRowShowsWithAnActiveRothAccount) {
  ToolFixture f(FERS_ID);
  auto* fed = dynamic_cast<TFederalAccount*>(f.H.DBAct());
  fed->TSPRothAct().SetIncluded(true);
  auto& tool = f.Make<TframeGAQuickChangeClientRetireAct>();
  EXPECT_FALSE(tool.RothRow().Group()->isHidden());
  EXPECT_EQ(tool.RothRow().Group()->title(), "TSP Roth Account");
  tool.RothRow().Slider(qcsadtAccumROR)->setValue(55);
  f.TickAfter(30);
  ASSERT_EQ(f.Reports.size(), 1u);
  EXPECT_EQ(f.Reports[0].Set, TGapQuickChangeDataSet{gqcdDCAccumROR});
  EXPECT_DOUBLE_EQ(fed->TSPRothAct().AccumROR(), 5.5);
}

TEST(QuickChangeTools, TheRetirementSliderMovesAMonthAndWithCtrlAYear) {
  ToolFixture f;
  auto& tool = f.Make<TframeGAQuickChangeClient>();
  kui::TrackBar& retire = *tool.RetireAgeSlider();
  const int start = retire.value();
  const int age = f.H.Calcs->Client().RetireAgeInt();
  retire.setFocus();
  QTest::keyClick(&retire, Qt::Key_Right);
  EXPECT_EQ(retire.value(), start + 1);
  QTest::keyClick(&retire, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(retire.value(), start + 13);
  f.TickAfter(30);
  ASSERT_EQ(f.Reports.size(), 1u);
  EXPECT_EQ(f.Reports[0].Set, TGapQuickChangeDataSet{gqcdRetireAge});
  EXPECT_EQ(f.Reports[0].Index, csClient);
  EXPECT_EQ(f.H.Calcs->Client().RetireAgeInt(), age + 1);
  EXPECT_TRUE(tool.RetireAgeCaption()->text().startsWith("Retire Age: "));
}

TEST(QuickChangeTools, ASingleClientSeesOnlyTheFirstRetireeSliderAndShowingChangesNoIncome) {
  ToolFixture f;
  f.H.Calcs->SetHasSpouse(false);
  auto& tool = f.Make<TframeGAQuickChangeIncomes>();
  EXPECT_FALSE(tool.PercentModelEditors()->isHidden());
  EXPECT_FALSE(tool.Item(gqcidtFirstRetire)->isHidden());
  EXPECT_TRUE(tool.Item(gqcidtBothRetired)->isHidden());
  EXPECT_EQ(tool.Slider(gqcidtFirstRetire)->value(), 85);
  f.TickAfter(30);
  EXPECT_TRUE(f.Reports.empty());
  EXPECT_EQ(tool.GetCaption(), "Retirement Income");
}

// ---- The panel ----

struct PanelFixture {
  PanelFixture() {
    RegisterGAQuickChangeTools();
    Page = std::make_unique<TfrmGAQuickToolPage>(nullptr, nullptr, H.Calcs.get());
    Page->resize(1200, 700);
    Page->OnDataChanged = [this](TfrmGAQuickToolPage*, const TGapQuickChangeDataSet& aSet, int aIndex) {
      Reports.push_back({aSet, aIndex});
    };
  }
  std::vector<std::string> ShownCaptions() const {
    std::vector<std::string> captions;
    for (kui::DockPanel* panel : Page->DockPanels())
      if (panel->Visible()) captions.push_back(panel->caption().toStdString());
    return captions;
  }
  DBOptionHousehold H;
  std::unique_ptr<TfrmGAQuickToolPage> Page;
  std::vector<Report> Reports;
};

TEST(QuickToolPage, PanelsInSortedOrderForTheToolsThatApplyAndNoNewPanelsOnARebuild) {
  PanelFixture f;
  f.H.Calcs->SetHasSpouse(false);
  f.Page->UpdateQuickToolList();
  EXPECT_TRUE(f.Page->DockPanels().empty());  // queued until the event is over
  PumpPostedEvents();
  ASSERT_EQ(f.Page->DockPanels().size(), 8u);
  EXPECT_EQ(f.ShownCaptions(),
            (std::vector<std::string>{"Ann", "Client Retire Plan", "Incomes", "Retirement Investments"}));
  std::vector<kui::DockPanel*> panels = f.Page->DockPanels();
  f.H.Calcs->SetHasSpouse(true);
  f.H.Calcs->Settings().SetUseDefaultAccumROR(true);
  f.Page->UpdateQuickToolList();
  PumpPostedEvents();
  EXPECT_EQ(f.Page->DockPanels(), panels);
  EXPECT_EQ(f.ShownCaptions(), (std::vector<std::string>{"Act. Default", "Ann", "Client Retire Plan", "Bob",
                                                         "Incomes", "Retirement Investments"}));
  for (kui::DockPanel* panel : f.Page->DockPanels()) EXPECT_EQ(panel->AutoHide(), panel->Visible());
}

TEST(QuickToolPage, AToolIsCreatedOnceAndAnOpenToolFollowsChangesMadeElsewhere) {
  PanelFixture f;
  f.Page->UpdateQuickToolList();
  PumpPostedEvents();
  kui::DockPanel* panel = f.Page->PanelOf(TframeGAQuickChangeSavingsAct::Class());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(f.Page->ToolOf(TframeGAQuickChangeSavingsAct::Class()), nullptr);
  panel->slideOut();
  auto* tool = dynamic_cast<TframeGAQuickChangeSavingsAct*>(f.Page->ToolOf(TframeGAQuickChangeSavingsAct::Class()));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->parentWidget(), panel->content());
  panel->hideNow();
  panel->slideOut();
  EXPECT_EQ(f.Page->QuickTools().Count(), 1);
  // A change made elsewhere (the scenario editor) shows in the open tool.
  tool->Act()->SetPreRetireInt(3);
  f.Page->UpdateActiveQuickTool();
  EXPECT_EQ(tool->Row().Slider(qcsadtAccumROR)->value(), 30);
  // The tool's changes reach the page's listener, by the tool's own timer.
  TDateTime now = EncodeDate(2026, 3, 15) + 0.5;
  SetClock([&now] { return now; });
  tool->Row().Slider(qcsadtAccumROR)->setValue(45);
  now += 30 * kMs;
  for (int i = 0; i < 40 && f.Reports.empty(); ++i) {
    QTest::qWait(5);
    PumpPostedEvents();
  }
  SetClock({});
  ASSERT_EQ(f.Reports.size(), 1u);
  EXPECT_EQ(f.Reports[0].Set, TGapQuickChangeDataSet{gqcdSavingsAccumROR});
}

}  // namespace
}  // namespace kivu
