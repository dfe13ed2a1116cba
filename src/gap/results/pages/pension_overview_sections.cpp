// The overview page's sections beside the header and the defined-benefit
// calculation: the account messages, the defined-contribution account with
// the additional savings, the federal TSP and annual-leave groups and the
// debug values of the plan script.
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "gap_core/results/overview_values.h"
#include "gap/results/pages/overview_value_group.h"
#include "gap/results/pages/pension_overview.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/db_account.h"
#include "pension/federal_account.h"
#include "pension/federal/fed_leave.h"
#include "pension/federal/fed_supplemental.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/projection/act_retire_months.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/custom/global_script_vars.h"
#include "plans/custom/variant_values.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/pension_plan.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "ui/framework/base_form.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

constexpr double kMonthAsYears = 0.0833333333333333;
constexpr int kMinMsgRows = 3;
constexpr int kMaxMsgRows = 8;

std::string Money(Currency aValue) { return OverviewMoney(aValue); }

// The balance of the account's last projected month.
std::string LifeExpectBalance(TRetireAccount& aAct) {
  TActRetireMonths& months = aAct.MonthlyValues();
  return months.Count() > 0 ? Money(months.Items(months.Count() - 1)->Balance()) : "N/A";
}

QTableWidget* NameValueGrid(const QString& aNameCaption, QWidget* aParent) {
  auto* grid = new QTableWidget(0, 2, aParent);
  grid->setHorizontalHeaderLabels({aNameCaption, "Value"});
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return grid;
}

void AddNameValue(QTableWidget& aGrid, const std::string& aName, const std::string& aValue) {
  const int r = aGrid.rowCount();
  aGrid.insertRow(r);
  aGrid.setItem(r, 0, new QTableWidgetItem(QString::fromStdString(aName)));
  aGrid.setItem(r, 1, new QTableWidgetItem(QString::fromStdString(aValue)));
}

}  // namespace

// ---- Account messages ----

void TfrmPensionOverview::UpdateActMsgs() {
  if (IsLoggingOn()) DiagLogger().Send("UpdateActMsgs");
  TRetireActMsgs msgs;
  FRetireCalcs->GetAccountMessages(msgs);
  if (IsLoggingOn()) DiagLogger().Send(Format("lMsgs.Count = %d", {msgs.Count()}));
  FMsgGrid->setRowCount(0);
  for (int i = 0; i < msgs.Count(); ++i) {
    const TRetireActMsg& msg = *msgs.Items(i);
    FMsgGrid->insertRow(i);
    auto* type = new QTableWidgetItem;
    type->setData(Qt::UserRole, static_cast<int>(msg.MsgType()));
    QPixmap icon;
    kui::LoadPNGResource(icon, RetireMsgIconName(msg.MsgType()));
    if (!icon.isNull()) type->setIcon(icon);
    FMsgGrid->setItem(i, 0, type);
    FMsgGrid->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(msg.ActName())));
    FMsgGrid->setItem(i, 2, new QTableWidgetItem(QString::fromStdString(msg.Msg())));
  }
  FMsgGrid->resizeRowsToContents();
  const int rows = std::clamp(msgs.Count(), kMinMsgRows, kMaxMsgRows);
  const int rowHeight = FMsgGrid->verticalHeader()->defaultSectionSize();
  FMsgGrid->setFixedHeight(FMsgGrid->horizontalHeader()->sizeHint().height() + rows * rowHeight +
                           2 * FMsgGrid->frameWidth());
  FMsgGroup->setVisible(msgs.Count() > 0);
}

std::vector<std::string> TfrmPensionOverview::AccountMessages() const {
  std::vector<std::string> lines;
  if (FMsgGroup->isHidden()) return lines;
  for (int r = 0; r < FMsgGrid->rowCount(); ++r)
    lines.push_back(std::to_string(FMsgGrid->item(r, 0)->data(Qt::UserRole).toInt()) + "|" +
                    FMsgGrid->item(r, 1)->text().toStdString() + "|" + FMsgGrid->item(r, 2)->text().toStdString());
  return lines;
}

std::vector<std::string> TfrmPensionOverview::GroupLines(const QString& aName) const {
  for (TOverviewValueGroup* group : FGroups)
    if (group->objectName() == aName) return group->isHidden() ? std::vector<std::string>{} : group->Lines();
  return {};
}

// ---- The defined-contribution account ----

void TfrmPensionOverview::UpdateDCAct(TRetirePerson& aPerson) {
  TDCAccount* act = aPerson.DCAct();
  if (!act) return;
  const TClientSpouse cs = WorkingWith();
  TRetireSavingValues& values = FRetireCalcs->RetireValues();
  TRetireValuesTimePeriod& averages = values.Averages();
  const bool roth = act->HasRothAct() && act->RothAct().Active();
  FDCGroup->Clear();
  FDCGroup->SetHeaders(roth ? QStringList{"Pre-Tax", "Roth"} : QStringList{});
  const auto payout = [&](TRetireAccountType aType) {
    return Money(averages.IncomeByAccountType(cs, aType, {}, {}, rittPreTax, false));
  };
  std::vector<std::string> balance{Money(act->RetireActBalance())};
  std::vector<std::string> monthly{payout(ratPension)};
  std::vector<std::string> lifeExpect{LifeExpectBalance(*act)};
  if (roth) {
    balance.push_back(Money(act->RothAct().RetireBalance()));
    monthly.push_back(payout(ratRolloverTSP));
    lifeExpect.push_back(LifeExpectBalance(act->RothAct()));
  }
  FDCGroup->AddRow("Retirement Account Balance", balance);
  FDCGroup->AddRow("Average Retirement Monthly Payout", monthly);
  FDCGroup->AddRow("Balance at Life Expectancy", lifeExpect);
  FDCGroup->show();

  // The additional savings that remove the shortfall.
  const int months = MonthsToWait();
  const double years = months * kMonthAsYears;
  const int yearsFromNow = 0;
  const bool taxNeutral = FRetireCalcs->Settings().TaxMethod() == rtmNone;
  FSavingsGroup->Clear();
  FSavingsGroup->SetHeaders(taxNeutral ? QStringList{} : QStringList{"Pre-Tax Savings", "After-Tax (e.g. Roth) Savings"});
  const std::string title = GetAddSavingsTitle(cs);
  const std::string delayed = GetAddSavingsCaption(cs, true, months);
  if (taxNeutral) {
    FSavingsGroup->AddRow(title, {Money(values.GetAddMonthlySavings(cs, 0))});
    FSavingsGroup->AddRow(delayed, {Money(values.GetAddMonthlySavings(cs, years))});
    FSavingsGroup->AddRow("Lump Sum Now:", {Money(values.GetLumpSumSavingsNeeded(rtsmNoTaxes, false, yearsFromNow))});
    FSavingsGroup->AddRow("Lump Sum at Retirement:",
                          {Money(values.GetLumpSumSavingsNeeded(rtsmNoTaxes, true, yearsFromNow))});
  } else {
    const auto both = [&](double aYears) {
      return std::vector<std::string>{Money(values.CalcAddMonthlySavings(cs, rtsmPreTaxMoney, aYears, -1)),
                                      Money(values.CalcAddMonthlySavings(cs, rtsmAfterTaxMoney, aYears, -1))};
    };
    const auto lumpSum = [&](bool aAtRetirement) {
      return std::vector<std::string>{
          Money(values.GetLumpSumSavingsNeeded(rtsmPreTaxMoney, aAtRetirement, yearsFromNow)),
          Money(values.GetLumpSumSavingsNeeded(rtsmAfterTaxMoney, aAtRetirement, yearsFromNow))};
    };
    FSavingsGroup->AddRow(title, both(0));
    FSavingsGroup->AddRow(delayed, both(years));
    FSavingsGroup->AddRow("Lump Sum Now:", lumpSum(false));
    FSavingsGroup->AddRow("Lump Sum at Retirement:", lumpSum(true));
  }
  if (RetireDatesDiffer()) FSavingsGroup->AddNote(GetAddSavingsMsg(cs));
  FSavingsGroup->show();

  const TLifeExpectBalanceRows rows = LifeExpectBalanceRows(FRetireCalcs->Settings().TaxMethod());
  FLifeBalanceGroup->Clear();
  if (rows.PreTax) FLifeBalanceGroup->AddRow("Pre-Tax", {Money(values.GetLifeExpectBalancePreTax())});
  if (rows.AfterTax) FLifeBalanceGroup->AddRow("After-Tax", {Money(values.GetLifeExpectBalanceAfterTax())});
  if (rows.CapitalGains)
    FLifeBalanceGroup->AddRow("Capital Gains", {Money(values.GetLifeExpectBalanceCapitalGains())});
  FLifeBalanceGroup->setVisible(rows.Shown);
}

// ---- Federal plans ----

void TfrmPensionOverview::UpdateFederal(TDBAccount& aAct) {
  auto* fed = dynamic_cast<TFederalAccount*>(&aAct);
  if (!fed) return;
  FTSPGroup->Clear();
  FTSPGroup->setTitle(QString::fromStdString(TRetireCalcSettings::TSPActName()));
  const bool roth = fed->TSPRothAct().Active();
  FTSPGroup->SetHeaders(roth ? QStringList{"Pre-Tax", "Roth"} : QStringList{"Pre-Tax"});
  std::vector<std::string> balances{Money(fed->TSPAct().RetireBalance())};
  if (roth) balances.push_back(Money(fed->TSPRothAct().RetireBalance()));
  FTSPGroup->AddRow("Projected Balance at Retirement", balances);
  FTSPGroup->show();
  TFedAnnualLeave& leave = fed->AnnualLeave();
  FLeaveGroup->Clear();
  if (leave.Active()) {
    FLeaveGroup->AddNote(Format("%.0m (Assumes %d accumulated hours and an hourly pay of %m, both at retirement).",
                                {leave.RetireAnnualLeave(), leave.HoursAtRetire(), leave.RetireHourlyRate()}));
    FLeaveGroup->show();
  }
  TFedSupplemental& supplement = fed->Supplemental();
  FSupplementGroup->Clear();
  if (supplement.Active()) {
    // Social Security at 62 x years of service / 40 years = the monthly supplement.
    const TFersSupplementRow row = FersSupplementRow(supplement);
    FSupplementGroup->AddNote("The FERS Supplement was Calcualted Using the Following Formula");
    FSupplementGroup->AddRow("", {"Social Security at Age 62", "x", "Years of Service (YOS)", "\u00F7", row.Divisor,
                                  "=", "Monthly Value"});
    FSupplementGroup->AddRow("", {row.SSAge62, "x", row.YOS, "\u00F7", "40", "=", row.Monthly});
    FSupplementGroup->AddNote(supplement.GetFootnote());
    FSupplementGroup->show();
  }
}

// ---- Debug values of the plan script ----

void TfrmPensionOverview::UpdateDebugValues(TRetirePerson* aPerson) {
  FDebugTabs->clear();
  TPensionAccount* pension = aPerson ? aPerson->Pension() : nullptr;
  if (!TKIVUBaseForm::DebugMode() || !pension) {
    FDebugGroup->hide();
    return;
  }
  const TVariantValues& variables = pension->Custom().Variables();
  if (variables.Count() > 0) {
    QTableWidget* grid = NameValueGrid("Variable Name", FDebugTabs);
    for (int i = 0; i < variables.Count(); ++i)
      AddNameValue(*grid, variables.Items(i)->Name(), variables.Items(i)->Value().AsString());
    FDebugTabs->addTab(grid, "Variables");
  }
  const TCustomQuestionAnswerValues& answers = pension->Custom().Answers();
  if (answers.Count() > 0) {
    QTableWidget* grid = NameValueGrid("Prompt Name", FDebugTabs);
    for (int i = 0; i < answers.Count(); ++i) {
      const TPromptConfigQuestionDefAnswer* answer = answers.Items(i)->Answer();
      AddNameValue(*grid, answers.Items(i)->QuestionName(), answer ? answer->Text() : std::string());
    }
    FDebugTabs->addTab(grid, "Prompts");
  }
  if (TPensionPlan* plan = pension->Plan()) {
    TGlobalScriptVars& globals = plan->CustomPensionCalcs().GlobalVars();
    if (globals.Count() > 0) {
      QTableWidget* grid = NameValueGrid("Name", FDebugTabs);
      for (int i = 0; i < globals.Count(); ++i)
        AddNameValue(*grid, globals.Items(i)->Name(), globals.Items(i)->Value().AsString());
      FDebugTabs->addTab(grid, "Global Vars");
    }
  }
  FDebugGroup->setVisible(FDebugTabs->count() > 0);
}

QStringList TfrmPensionOverview::DebugTabs() const {
  QStringList tabs;
  if (FDebugGroup->isHidden()) return tabs;
  for (int i = 0; i < FDebugTabs->count(); ++i) tabs << FDebugTabs->tabText(i);
  return tabs;
}

}  // namespace kivu
