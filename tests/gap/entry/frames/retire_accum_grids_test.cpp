// The accumulation grids window over hand-made accounts: one grid per
// account with the printed table's columns and cells, clearing, following
// data changes only while active, an account freed under the grids, and
// the "/debug" window that shows the grids for the accounts it is given.
#include "gap/entry/frames/retire_accum_grids.h"

#include <gtest/gtest.h>

#include <QTabWidget>

#include "gap/entry/frames/act_accum_grid.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accum/savings_act.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {
namespace {

// Balance-only rows of 1,000, 1,500 and 2,250 at three year ends.
std::unique_ptr<TSavingsAct> Savings(const char* aName, int aID) {
  auto act = std::make_unique<TSavingsAct>(nullptr, csClient, aID);
  act->SetName(aName);
  TPreRetireValues& v = act->PreRetireValues();
  v.SetHasEEContrib(false);
  v.SetHasERContrib(false);
  v.SetHasContrib(false);
  const double balances[] = {1000, 1500, 2250};
  for (int i = 0; i < 3; ++i) {
    v.ItemizedValues().Add(EncodeDate(2026 + i, 12, 31), Currency(balances[i]));
    v.AnnualValues().Add(EncodeDate(2026 + i, 12, 31), Currency(balances[i]));
  }
  return act;
}

QString Cell(kui::GridView& aGrid, int aRow, int aColumn) {
  return aGrid.gridModel()->index(aRow, aColumn).data(Qt::DisplayRole).toString();
}

QStringList Captions(kui::GridView& aGrid) {
  QStringList c;
  for (int i = 0; i < aGrid.columns().count(); ++i) c << aGrid.columns()[i].Caption;
  return c;
}

struct GridsTest : ::testing::Test {
  TPensionConfig Config;
  std::unique_ptr<TSavingsAct> A = Savings("Savings", 1), B = Savings("Brokerage", 2);
  TfrmRetireAccumGrids Grids{nullptr};
  GridsTest() { Grids.SetPensionConfig(&Config); }
};

TEST_F(GridsTest, OneGridPerAccountWithThePrintedColumns) {
  Config.SetShowDetailAccum(true);
  Grids.UpdateDisplay({A.get(), B.get()});
  ASSERT_EQ(Grids.GridCount(), 2);
  EXPECT_EQ(Grids.Tabs()->count(), 2);
  EXPECT_EQ(Grids.Tabs()->tabText(1), "Brokerage");
  kui::GridView& grid = *Grids.Grid(0);
  EXPECT_EQ(Captions(grid), (QStringList{"Date", "Balance Accum.", "Balance"}));
  ASSERT_EQ(grid.gridModel()->rowCount(), 3);
  EXPECT_EQ(Cell(grid, 1, 0), "12/31/2027");
  EXPECT_EQ(Cell(grid, 2, 2), "$2,250");
  // The bands over the groups; the empty contributions band is left out.
  ASSERT_EQ(grid.rootBand().children().size(), 2u);
  EXPECT_EQ(grid.rootBand().children()[1]->caption(), "Balances");

  Config.SetShowDetailAccum(false);
  Grids.UpdateDisplay({A.get()});
  ASSERT_EQ(Grids.GridCount(), 1);
  EXPECT_EQ(Captions(*Grids.Grid(0)), (QStringList{"Date", "Balance"}));

  Grids.ClearAccounts();
  EXPECT_EQ(Grids.GridCount(), 0);
  EXPECT_EQ(Grids.Tabs()->count(), 0);
}

TEST_F(GridsTest, DataChangesAreFollowedOnlyWhileActive) {
  Grids.UpdateDisplay({A.get(), B.get()});
  ASSERT_FALSE(Grids.GridsActive());
  const int before = Grids.RefreshCount();
  Grids.DataChanged();
  EXPECT_EQ(Grids.RefreshCount(), before);
  Grids.SetGridsActive(true);
  EXPECT_EQ(Grids.RefreshCount(), before + 1);
  // A new row shows after the change.
  A->PreRetireValues().AnnualValues().Add(EncodeDate(2029, 12, 31), Currency(3000));
  Grids.DataChanged();
  EXPECT_EQ(Grids.RefreshCount(), before + 2);
  EXPECT_EQ(Grids.Grid(0)->gridModel()->rowCount(), 4);
}

TEST_F(GridsTest, AnAccountFreedUnderTheGridsShowsNoRows) {
  Grids.UpdateDisplay({A.get()});
  Grids.SetGridsActive(true);
  A.reset();
  Grids.DataChanged();
  EXPECT_EQ(Grids.Grid(0)->gridModel()->rowCount(), 0);
}

TEST_F(GridsTest, TheDebugWindowShowsAFilledGridForEachAccount) {
  auto* window = new TfrmActAccumGrid(nullptr, nullptr);
  bool closed = false;
  window->OnClose = [&closed](TfrmActAccumGrid*) { closed = true; };
  window->Grids().SetPensionConfig(&Config);
  window->ClearAccounts();
  window->AddAccount(A.get());
  window->AddAccount(B.get());
  window->UpdateActs();
  ASSERT_EQ(window->Grids().GridCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(window->Grids().Grid(i)->gridModel()->rowCount(), 3);
  window->ClearAccounts();
  EXPECT_EQ(window->Grids().GridCount(), 0);
  window->close();  // frees itself
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace kivu
