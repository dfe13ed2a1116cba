// The retirement values grid window offscreen on real projections: its
// bands and columns by household and tax method, the period lists switched
// without a rebuild, the footers by display, "Show Pennies" and the detail
// pop-up menu. A picture of a couple's grid is kept as a test artefact.
#include "gap/results/pages/pension_monthly_values.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTest>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <set>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/results/db_option_household.h"
#include "gap_core/settings/pension_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "shared/rtl/format.h"
#include "shared/ini_file.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

class PensionMonthlyValuesWindow : public ::testing::Test {
protected:
  test::DBOptionHousehold H;
  TPensionConfig Config;
  TMemIniFile Ini;
  std::unique_ptr<TfrmPensionMonthlyValues> Grid;

  void Create(bool aSpouse, TRetireTaxMethod aMethod) {
    H.Calcs->SetHasSpouse(aSpouse);
    H.Calcs->Settings().SetTaxMethod(aMethod);
    Grid = std::make_unique<TfrmPensionMonthlyValues>(nullptr, nullptr, H.Calcs.get(), &Config, &Ini);
    Grid->resize(1400, 700);
    Grid->SetDisplayActive(true);
  }
  kui::GridView& View() const { return *Grid->bndtblMonthlyValues(); }
  int ColumnOf(TRetireGridColumnKind aKind) const { return Grid->Plan().IndexOf(aKind); }
  bool BandShown(const QStringList& aPath) const {
    const kui::GridBand* band = View().bandByPath(aPath);
    return band && band->isShown();
  }
};

TEST_F(PensionMonthlyValuesWindow, BandsAndColumnsByHouseholdAndTaxMethod) {
  struct Case {
    const char* Name;
    bool Spouse;
    TRetireTaxMethod Method;
  };
  for (const Case& c : {Case{"single", false, rtmNone}, Case{"couple, tax-wise", true, rtmTaxWise}}) {
    SCOPED_TRACE(c.Name);
    Create(c.Spouse, c.Method);
    EXPECT_TRUE(BandShown({"Incomes", "Ann"}));
    // Bob has no account of his own: his band stays hidden.
    EXPECT_FALSE(BandShown({"Incomes", "Bob"}));
    if (c.Spouse) EXPECT_NE(View().bandByPath({"Incomes", "Bob"}), nullptr);
    EXPECT_FALSE(BandShown({"Incomes", "Life Insurance"}));
    EXPECT_EQ(ColumnOf(rgckTaxesPaid) >= 0, c.Method != rtmNone);
    EXPECT_EQ(Grid->PopupMenu() != nullptr, c.Method == rtmTaxWise);
    EXPECT_EQ(View().columns().count(), Grid->GridColumns().Count());
    // Column mode "Balances": no income or total column shows.
    Grid->ColumnMode(rgcmBalances)->click();
    for (int i = 0; i < View().columns().count(); ++i) {
      const TRetireGridPlanColumn& planned = Grid->Plan().Columns[static_cast<size_t>(i)];
      if (planned.Kind == rgckActIncome || planned.Kind == rgckTotalIncome || planned.Kind == rgckShortfall)
        EXPECT_FALSE(View().isColumnShown(View().columns()[i])) << planned.Caption;
    }
    Grid->ColumnMode(rgcmIncomeAndBalances)->click();
    EXPECT_TRUE(View().isColumnShown(View().columns()[ColumnOf(rgckShortfall)]));
  }
}

TEST_F(PensionMonthlyValuesWindow, SwitchingPeriodsKeepsTheColumnsAndReloadsTheRows) {
  Create(true, rtmTaxWise);
  const TRetireGridValueBase* first = Grid->GridColumns()[0];
  const int columns = View().columns().count();
  TRetireSavingValues& values = H.Calcs->RetireValues();
  EXPECT_EQ(View().gridModel()->recordCount(), values.MonthlyAvgs().Count());
  const int shortfall = ColumnOf(rgckShortfall);
  // Average months: the projection's own total.
  Grid->lcbShowFooterRow()->setChecked(true);
  EXPECT_EQ(View().footerText(shortfall).toStdString(), Grid->Plan().Columns[static_cast<size_t>(shortfall)].FooterText);

  Grid->lrbMonthly()->click();
  Grid->UpdateMonthlyIncomeGrid();
  EXPECT_EQ(Grid->GridColumns()[0], first);
  EXPECT_EQ(View().columns().count(), columns);
  EXPECT_EQ(View().gridModel()->recordCount(), values.MonthlyValues().Count());
  EXPECT_FALSE(Grid->Warning()->isHidden());
  EXPECT_EQ(Config.GridDisplayValues(), rgdvMonthly);
  // Months: the grid's own sum; the percent taxed keeps the projection's value.
  EXPECT_EQ(View().footerText(shortfall),
            QString::fromStdString(FormatFloat("$,0", View().columnSum(shortfall))));
  const int percent = ColumnOf(rgckPercentTaxed);
  ASSERT_GE(percent, 0);
  EXPECT_EQ(View().footerText(percent).toStdString(), Grid->Plan().Columns[static_cast<size_t>(percent)].FooterText);

  Grid->lrbAnnualTotals()->click();
  EXPECT_TRUE(Grid->Warning()->isHidden());
  EXPECT_EQ(View().gridModel()->recordCount(), values.AnnualValues().Count());
}

TEST_F(PensionMonthlyValuesWindow, ShowPenniesAndTheDetailMenu) {
  Create(true, rtmTaxWise);
  // A picture of the couple's grid over their retirement years.
  Grid->lrbAnnualTotals()->click();
  Grid->show();
  const QString dir = QString(kivu::test::ArtifactsFolder());
  QDir().mkpath(dir);
  const QString file = dir + "/pension_monthly_values_couple.png";
  EXPECT_TRUE(View().grab().save(file)) << file.toStdString();

  const int shortfall = ColumnOf(rgckShortfall);
  EXPECT_EQ(View().columns()[shortfall].DisplayFormat, "$,0;($,0)");
  Grid->lcbShowPennies()->setChecked(true);
  EXPECT_EQ(View().columns()[shortfall].DisplayFormat, "$,0.00;($,0.00)");
  EXPECT_EQ(View().columns()[shortfall].Footer->Format, "$,0.00");
  EXPECT_EQ(Grid->MoneyFormat(), "$,0.00;($,0.00)");

  QMenu* menu = Grid->PopupMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Expand All");
  menu->actions()[0]->trigger();
  EXPECT_GT(View().openDetailCount(), 0);
  menu->actions()[1]->trigger();
  EXPECT_EQ(View().openDetailCount(), 0);
}

// "Show Pennies" reaches the money columns of the details too, with the
// footers of "Taxation by Account" (and its group summaries, though the view
// is not grouped) and of "Income Needed Tax Brackets": in details open when
// it changes and in those opened after.
TEST_F(PensionMonthlyValuesWindow, ShowPenniesFormatsTheDetailsAndTheirFooters) {
  Create(true, rtmTaxWise);
  Grid->lrbAnnualTotals()->click();
  Grid->show();
  auto check = [this](const std::string& aMoney) {
    const std::string sum = aMoney.substr(0, aMoney.find(';'));
    int record = -1;
    for (int r = 0; r < View().gridModel()->recordCount() && record < 0; ++r)
      if (View().detailViews(r).size() == 2) record = r;
    ASSERT_GE(record, 0) << "no period shows both tax details";
    QTabWidget* tabs = View().detailTabs(record);
    ASSERT_NE(tabs, nullptr);
    std::set<QString> seen;
    for (kui::GridView* detail : View().detailViews(record)) {
      const QString caption = tabs->tabText(tabs->indexOf(detail));
      seen.insert(caption);
      SCOPED_TRACE(caption.toStdString() + " " + aMoney);
      int footers = 0;
      for (int i = 0; i < detail->columns().count(); ++i) {
        const kui::GridColumn& c = detail->columns()[i];
        if (c.Kind != kui::CellKind::Currency) continue;
        EXPECT_EQ(c.DisplayFormat, aMoney) << c.Caption.toStdString();
        if (!c.Footer) continue;
        ++footers;
        EXPECT_EQ(c.Footer->Format, sum) << c.Caption.toStdString();
        if (caption == "Taxation by Account") {
          ASSERT_TRUE(c.GroupFooter.has_value()) << c.Caption.toStdString();
          EXPECT_EQ(c.GroupFooter->Format, sum) << c.Caption.toStdString();
        }
      }
      EXPECT_EQ(footers, 3);
    }
    EXPECT_EQ(seen, (std::set<QString>{"Taxation by Account", "Income Needed Tax Brackets"}));
  };
  View().expandAllDetails();
  check("$,0;($,0)");
  Grid->lcbShowPennies()->setChecked(true);
  check("$,0.00;($,0.00)");
  View().collapseAllDetails();
  View().expandAllDetails();
  check("$,0.00;($,0.00)");
  Grid->lcbShowPennies()->setChecked(false);
  check("$,0;($,0)");
}

// "Change on Mouse Over": the footer grows by the offset while the mouse is
// over a footer cell and is the grid's font elsewhere; the choices are kept.
TEST_F(PensionMonthlyValuesWindow, TheFooterGrowsUnderTheMouse) {
  Create(true, rtmNone);
  Grid->lcbShowFooterRow()->setChecked(true);
  Grid->cbFooterFont()->setCurrentIndex(rgffChangeOnMouseOver);
  Grid->spnFooterFontOffset()->setValue(2);
  Grid->show();
  QTest::qWait(1);
  kui::GridFooter* footer = View().footer();
  ASSERT_NE(footer, nullptr);
  const int normal = View().font().pointSize();
  EXPECT_EQ(footer->font().pointSize(), normal);
  const int shortfall = ColumnOf(rgckShortfall);
  auto move = [](QWidget* aWidget, QPoint aPos) {
    QMouseEvent event(QEvent::MouseMove, QPointF(aPos), QPointF(aWidget->mapToGlobal(aPos)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(aWidget, &event);
  };
  move(footer, footer->cellRect(shortfall).center());
  EXPECT_EQ(footer->font().pointSize(), normal + 2);
  move(View().viewport(), QPoint(5, 5));
  EXPECT_EQ(footer->font().pointSize(), normal);
  Grid.reset();
  EXPECT_EQ(Ini.ReadInteger("TfrmPensionMonthlyValues", "FooterFontOption", 0), rgffChangeOnMouseOver);
  EXPECT_EQ(Ini.ReadInteger("TfrmPensionMonthlyValues", "FooterFontOffset", 0), 2);
  EXPECT_TRUE(Ini.ReadBool("TfrmPensionMonthlyValues", "ShowFooterRow", false));
}

// Highlighting by column type: the income colour on the total income column,
// bold as the settings ask; off, no column has a style.
TEST_F(PensionMonthlyValuesWindow, HighlightedColumnsTakeTheirTypesColour) {
  Config.Grid().SetIncomeColorID(1);  // "Yellow"
  Create(false, rtmNone);
  const kui::GridCell cell{View().gridModel(), 0, ColumnOf(rgckTotalIncome), {}};
  const kui::GridColumn& total = View().columns()[ColumnOf(rgckTotalIncome)];
  EXPECT_EQ(total.Style(cell), nullptr);
  Grid->lcbHighlightColumnsByType()->setChecked(true);
  EXPECT_TRUE(Config.Grid().UseColors());
  const kui::TGridStyle* style = total.Style(cell);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->Color, QColor(252, 231, 84));
  EXPECT_TRUE(style->FontAssigned && style->Font.bold());
  // No colour is chosen for the need: its column has no style.
  EXPECT_EQ(View().columns()[ColumnOf(rgckClientNeed)].Style(cell), nullptr);
}

// The row-header choices go into the shared settings and rebuild the
// columns; with separate need columns "Include with Need" is not offered.
TEST_F(PensionMonthlyValuesWindow, RowHeaderChoicesRebuildTheColumns) {
  Create(true, rtmNone);
  EXPECT_EQ(Grid->cbSpecialExpenses()->findData(sseInIneed), -1);
  EXPECT_EQ(Config.ShowSpecialExpenses(), sseSingleColumn);
  Grid->AgeOption(ryghacClientSpouseOneClm)->click();
  EXPECT_EQ(Config.RetireYearsGridAgeOption(), ryghacClientSpouseOneClm);
  const int both = ColumnOf(rgckClientSpouseAge);
  ASSERT_GE(both, 0);
  EXPECT_EQ(View().columns()[both].Caption, "Ann/Bob Age");
  EXPECT_EQ(ColumnOf(rgckClientAge), -1);
  Grid->lcbShowIncomeInOneColumn()->click();
  EXPECT_TRUE(Config.ShowIncomeInOneColumn());
  EXPECT_GE(ColumnOf(rgckTotalNeed), 0);
  EXPECT_EQ(ColumnOf(rgckClientNeed), -1);
  EXPECT_GE(Grid->cbSpecialExpenses()->findData(sseInIneed), 0);
  EXPECT_EQ(View().columns().count(), Grid->GridColumns().Count());
}

}  // namespace
}  // namespace kivu
