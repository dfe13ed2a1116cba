// The Annuity Comparison window as the adviser meets it: opened from the
// main window's program list on the embedded database, both kinds of fund
// worked out, the lump-sum transfer result copied in, and the client's
// inputs saved and restored with the fund types.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "calculators/annuity_comparison/annuity_comparison_window.h"
#include "calculators/annuity_comparison/model/annuity_comp_dm.h"
#include "calculators/lump_sum_transfer/lump_sum_transfer_window.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using namespace kivu::test;

class AnnuityComparisonWindow : public GapWindowSession {
protected:
  template <class TWindow>
  TWindow* Open() {
    QAction* action = FMaster->ProgramAction(TWindow::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find<TWindow>(); ++i) Pump(1);
    return Find<TWindow>();
  }
  template <class TWindow>
  TWindow* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* window = qobject_cast<TWindow*>(child)) return window;
    return nullptr;
  }
  static std::vector<std::string> Results(TfrmChildAnnuityComp& aWindow, int aFund) {
    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) texts.push_back(aWindow.lblResult(aFund, i)->text().toStdString());
    return texts;
  }
  static void Click(QAbstractButton* aButton) {
    aButton->click();
    Pump();
  }
};

TEST_F(AnnuityComparisonWindow, BothKindsOfFundSavedAndRestored) {
  RolloverValues().SetROActive(false);
  QAction* action = FMaster->ProgramAction(TfrmChildAnnuityComp::Class());
  ASSERT_NE(action, nullptr);
  // The program list shows it as a small entry, by its short name.
  EXPECT_EQ(action->text().toStdString(), "AnnComp");
  const TCalculateFormClass* listed = CalculateFormClasses().ByName("TfrmChildAnnuityComp");
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->ClassGetName(), "Annuity Comparison");
  EXPECT_EQ(listed->ClassKeyTip(), "AC");
  EXPECT_FALSE(listed->ClassGetBitmap(32).isNull());
  TfrmChildAnnuityComp* window = Open<TfrmChildAnnuityComp>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "Annuity Comparison");
  EXPECT_EQ(window->edtName(0)->text().toStdString(), "Fund #1");
  EXPECT_TRUE(window->rbAnnuitize(1)->isChecked());
  // Without a computed lump-sum transfer there is nothing to copy.
  EXPECT_FALSE(window->btnCopyTransfer()->isEnabled());
  // No rate yet: fund 1 shows "N/A" throughout.
  EXPECT_EQ(Results(*window, 0), (std::vector<std::string>{"N/A", "N/A", "N/A", "N/A"}));

  // Annuitized 100,000 at 6 per 1,000 for 20 years: 600.00 a month, 144,000.00 in all, about 3.99 %.
  Type(*window->curValue(0), "100000");
  Type(*window->spnRate(0), "6");
  Type(*window->spnTerm(0), "20");
  EXPECT_EQ(Results(*window, 0), (std::vector<std::string>{"6.00", "3.99", "$600.00", "$144,000.00"}));

  // Interest bearing 100,000 at 5 % for 20 years down to 0: 651.18 a month.
  Click(window->rbInterestBearing(1));
  EXPECT_EQ(window->lblRateCaption(1)->text().toStdString(), "Interest Rate");
  Type(*window->curValue(1), "100000");
  Type(*window->spnTerm(1), "20");
  // Fund 2 without a rate says it cannot be worked out.
  EXPECT_EQ(Results(*window, 1), (std::vector<std::string>{"N/A", "N/A", "N/A", "N/A"}));
  Type(*window->spnRate(1), "5");
  EXPECT_EQ(Results(*window, 1), (std::vector<std::string>{"6.51", "5.00", "$651.18", "$156,284.03"}));
  EXPECT_TRUE(window->DataChanged());

  FMaster->SaveData(false);
  Pump();
  EXPECT_FALSE(window->DataChanged());
  TdmAnnComp read(GetMasterDM().DBAccess());
  const TAnnuityCompRecord saved = read.LoadClient(GetMasterDM().ClientID());
  EXPECT_EQ(saved, window->Record());
  EXPECT_TRUE(saved.Funds[1].Inputs.InterestBearing);
  EXPECT_FALSE(saved.Funds[0].Inputs.InterestBearing);

  // Loaded again, the stored method 1 restores "Interest Bearing".
  bool go = true;
  window->LoadClient(go);
  EXPECT_TRUE(window->rbInterestBearing(1)->isChecked());
  EXPECT_TRUE(window->rbAnnuitize(0)->isChecked());
  EXPECT_EQ(Results(*window, 1)[2], "$651.18");
}

TEST_F(AnnuityComparisonWindow, ALumpSumTransferCopiedIn) {
  RolloverValues().SetROActive(false);
  TfrmChildAnnuityComp* comparison = Open<TfrmChildAnnuityComp>();
  ASSERT_NE(comparison, nullptr);
  EXPECT_FALSE(comparison->btnCopyTransfer()->isEnabled());
  TfrmChildRollover* transfer = Open<TfrmChildRollover>();
  ASSERT_NE(transfer, nullptr);
  Type(*transfer->curInitialValue(0), "100000");
  Type(*transfer->spnInterestRate(0), "3");
  Type(*transfer->spnInterestRate(1), "4");
  ASSERT_FALSE(transfer->Rows().empty());
  // The transfer's result announces itself to the open comparison.
  EXPECT_TRUE(comparison->btnCopyTransfer()->isEnabled());
  Click(comparison->btnCopyTransfer());
  EXPECT_EQ(comparison->edtName(0)->text().toStdString(), "Fund #1");
  EXPECT_EQ(comparison->edtName(1)->text().toStdString(), "Fund #2");
  EXPECT_NEAR(comparison->Record().Funds[0].Inputs.Value, transfer->Rows().back().Fund1Value, 0.005);
  EXPECT_NEAR(comparison->Record().Funds[1].Inputs.Value, transfer->Rows().back().Fund2Value, 0.005);
  EXPECT_TRUE(comparison->DataChanged());
}

}  // namespace
}  // namespace kivu
