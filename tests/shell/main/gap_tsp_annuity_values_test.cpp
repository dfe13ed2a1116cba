// The TSP annuity values window as a user reaches it: the program's own
// start-up on the embedded database, a FERS client with TSP balances, Gap
// Analysis opened from the main window, the pre-tax annuity combo's edit
// button. The window shows only that account; a click on an option's values
// picks it into the combo's field, "&Close" leaves the field alone.
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "gap/input/pages/tsp_page.h"
#include "gap_core/input/tsp_page_rules.h"
#include "gap/tsp/tsp_annuity_values.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapTSPAnnuityValues : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    FClientID = GetMasterDM().ClientID();
    GetMasterDM().DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1975-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
        "ENTEREDPLANDATE='2000-09-01', FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0, DCRATE=6, "
        "FEDTSPUSEROTHACT='T', FEDTSPROTHBALANCE=20000, FEDTSPROTHPERCENT=2 where CLIENT_ID=" +
            std::to_string(FClientID) + " and PERSON_TYPE_ID=0",
        true);
    GetMasterDM().RefreshData();
  }
  static TfrmTSPAnnuityValues* OpenWindow() {
    for (QWidget* w : QApplication::allWidgets())
      if (auto* f = qobject_cast<TfrmTSPAnnuityValues*>(w); f && f->isVisible()) return f;
    return nullptr;
  }
  static std::string Field(const char* aColumn) {
    return GetMasterDM().GetCSDataset(csClient).FieldByName(aColumn).AsString();
  }
  std::int64_t FClientID = 0;
};

TEST_F(GapTSPAnnuityValues, ThePreTaxEditButtonOpensTheWindowAndAClickedOptionIsStored) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFedClientTSP* page = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(page, nullptr);
  Pump();
  const char* column = TSPSideColumns(false).AnnuityOption;
  const std::string before = Field(column);

  // "&Close" leaves the field as it was.
  bool closeSeen = false;
  QTimer::singleShot(0, [&closeSeen] {
    TfrmTSPAnnuityValues* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TframeTSPAnnuityOptions* panel = window->frameAnnuityOptions();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("TSP Annuity Values"));
    EXPECT_FALSE(panel->rbRoth()->isVisible());
    EXPECT_TRUE(panel->lblAccountText()->isVisible());
    EXPECT_EQ(panel->lblAccountText()->text(), QStringLiteral("TSP Pre-Tax"));
    EXPECT_NE(panel->ValueLabel(tao1A)->text(), QStringLiteral("N/A"));
    closeSeen = true;
    panel->btnClose()->click();
  });
  page->PreTax().AnnuityEdit->click();
  Pump();
  EXPECT_TRUE(closeSeen);
  EXPECT_EQ(Field(column), before);

  // Hovering 2A underlines its labels and its caption; a click picks it.
  bool pickSeen = false;
  QTimer::singleShot(0, [&pickSeen] {
    TfrmTSPAnnuityValues* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    TframeTSPAnnuityOptions* panel = window->frameAnnuityOptions();
    QLabel* value = panel->ValueLabel(tao2A);
    const QPointF at(1, 1);
    QEnterEvent enter(at, at, at);
    QApplication::sendEvent(value, &enter);
    EXPECT_TRUE(value->font().underline());
    EXPECT_TRUE(panel->BETLabel(tao2A)->font().underline());
    EXPECT_EQ(panel->CaptionLabel(tao2A)->text(), QStringLiteral("Standard Annuity"));
    EXPECT_TRUE(panel->CaptionLabel(tao2A)->font().underline());
    pickSeen = true;
    QTest::mouseClick(value, Qt::LeftButton);
  });
  page->PreTax().AnnuityEdit->click();
  Pump();
  EXPECT_TRUE(pickSeen);
  EXPECT_EQ(OpenWindow(), nullptr);
  EXPECT_EQ(Field(column), "3");
  EXPECT_EQ(page->PreTax().AnnuityID->currentData().toInt(), static_cast<int>(tao2A));
  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
