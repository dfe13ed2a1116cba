// The Retirement Income page through the program: with the program's own
// start-up and the client database on the embedded engine, the page is a tab
// of the Gap Analysis window; choosing a predefined model other than the
// built-in one changes the projection's income need on the Overview, and the
// choice survives saving, closing and a restart. Entries typed into the
// income-change grid are read in the program's number and date format or
// refused with a message, the stored value kept.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "datamodules/fed_pen_data_dm.h"
#include "gap/input/pages/retire_incomes_page.h"
#include "gap_core/settings/retire_income_levels.h"
#include "settings/config.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/overview_income_need.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapRetireIncome : public GapWindowSession {
protected:
  static std::string AverageNeed(TfrmGapAnalysis& aGap) { return OverviewAverageNeed(aGap); }
  static int HalfModelID() {
    TRetirencomeLevels* levels = GetConfig()->Get<TRetirencomeLevels>(TRetirencomeLevels::SectionName);
    for (const TPercentIncomeModel* m : levels->IncomeModels())
      if (m->Name() == "Half") return m->ID();
    TPercentIncomeModel* half = levels->IncomeModels().Add(std::string("Half"));
    half->Events().Add(rieFirstRetire, 0, 0, 50);
    // As the settings editor's save and the program's end keep it.
    GetMasterDM().SaveConfig();
    return half->ID();
  }
};

TEST_F(GapRetireIncome, AChosenModelChangesTheNeedAndSurvivesARestart) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  kui::PageControl& tabs = *gap->pgCtrl();
  QStringList captions;
  for (int i = 0; i < tabs.count(); ++i) captions << tabs.pageCaption(i);
  EXPECT_TRUE(captions.contains("Retirement Income")) << captions.join(", ").toStdString();
  EnterJane(*gap, false);
  const std::string before = AverageNeed(*gap);
  ASSERT_FALSE(before.empty());

  const int half = HalfModelID();
  TframeFedRetireIncomes* page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->rbPercent()->isChecked());
  page->rbPredefinedModel()->setFocus();
  page->rbPredefinedModel()->click();
  Pump();
  ASSERT_TRUE(page->dbicbRetireIncomeModel()->isEnabled());
  ASSERT_GE(page->dbicbRetireIncomeModel()->findData(half), 0);
  Choose(*page->dbicbRetireIncomeModel(), half);
  const TRetireIncomePercentModel& need = gap->RetireCalcs()->RetireValues().IncomeModels().PercentModel();
  ASSERT_EQ(need.PercentMethod(), rpimModel);
  ASSERT_EQ(need.Model().Events().Count(), 1);
  EXPECT_DOUBLE_EQ(need.Model().Events().Items(0)->Percent, 50);
  const std::string after = AverageNeed(*gap);
  EXPECT_NE(after, before);

  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
  FMaster.reset();
  Pump();
  SetUp();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->rbPredefinedModel()->isChecked());
  EXPECT_EQ(page->dbicbRetireIncomeModel()->currentData().toInt(), half);
  EXPECT_EQ(AverageNeed(*gap), after);
}

// Under a machine locale with a decimal comma the grid still reads the
// program's own format: "5,5" is no number there and is refused, not read
// as 55; each refusal keeps what the row held.
TEST_F(GapRetireIncome, ChangeGridEntriesAreReadOrRefusedAndADateStaysADate) {
  const QLocale machine;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedRetireIncomes* page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  page->rbDollar()->click();
  Pump();
  QPushButton* add = nullptr;
  for (QPushButton* button : page->grpDollar()->findChildren<QPushButton*>())
    if (button->text() == "Add") add = button;
  ASSERT_NE(add, nullptr);
  add->click();
  Pump();
  QTableWidget& grid = *page->dbtblvwChangeIncome();
  ASSERT_EQ(grid.rowCount(), 1);
  TDBDataSet& rows = page->PenData()->dsqIncomeChange();
  const auto stored = [&](const char* aColumn) -> std::optional<double> {
    rows.MoveTo(0);
    if (rows.FieldByName(aColumn).IsNull()) return std::nullopt;
    return rows.FieldByName(aColumn).AsFloat();
  };
  enum { chValue = 1, chPercent = 3, chDollar = 4 };
  const struct {
    const char* Typed;
    int Column;
    const char* Field;
    std::optional<double> Stored;  // after the entry
    const char* Refusal;           // empty: accepted
  } cases[] = {
      {"67", chValue, "EVENTVALUE", 67, ""},
      {"130", chValue, "EVENTVALUE", 67, "The age must be from 0 to 120."},
      {"12.5", chPercent, "CHANGE_PERCENT", 12.5, ""},
      {"5,5", chPercent, "CHANGE_PERCENT", 12.5, "'5,5' is not a number."},
      {"-150", chPercent, "CHANGE_PERCENT", 12.5, "The percent of income must be from -100 to 300."},
      {"-1,250", chDollar, "CHANGE_DOLLAR", -1250, ""},
      {"abc", chDollar, "CHANGE_DOLLAR", -1250, "'abc' is not a number."},
      {"100000", chDollar, "CHANGE_DOLLAR", -1250, "The dollar value must be from -99,999 to 99,999."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    kui::ScriptedDialogs dialogs;
    if (*c.Refusal) dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    grid.item(0, c.Column)->setText(c.Typed);
    Pump();
    EXPECT_EQ(stored(c.Field), c.Stored);
    if (*c.Refusal) {
      ASSERT_EQ(dialogs.shown().size(), 1);
      EXPECT_EQ(dialogs.shown()[0].toStdString(), std::string("Message: ") + c.Refusal);
    } else {
      EXPECT_TRUE(dialogs.shown().empty());
    }
  }

  // A "Date" event takes a date, kept as the day and shown as a date again.
  auto* event = qobject_cast<QComboBox*>(grid.cellWidget(0, 0));
  ASSERT_NE(event, nullptr);
  event->setCurrentIndex(1);
  Pump();
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
    grid.item(0, chValue)->setText("1/1/2100");
    Pump();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].toStdString(), "Message: The date must be from " + DateToStr(Date()) +
                                                    " to 1/1/2099.");
  }
  grid.item(0, chValue)->setText("3/1/2031");
  Pump();
  EXPECT_EQ(stored("EVENTVALUE"), std::optional<double>(EncodeDate(2031, 3, 1)));
  EXPECT_EQ(grid.item(0, chValue)->text(), "3/1/2031");
  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  page = ShowPage<TframeFedRetireIncomes>(*gap);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->dbtblvwChangeIncome()->rowCount(), 1);
  EXPECT_EQ(page->dbtblvwChangeIncome()->item(0, chValue)->text(), "3/1/2031");
  EXPECT_EQ(page->dbtblvwChangeIncome()->item(0, chDollar)->text(), "-1250");
  QLocale::setDefault(machine);
}

}  // namespace
}  // namespace kivu
