// The overview page's survivor option grid as the page drives it: the
// grid options of the "Defined Benefit Config" panel, the note under the
// grid, the choice of the active option by its check box and the rebuild
// of the rows after the triggering event.
#include "engine/retire_calcs.h"
#include "gap/results/pages/db_option_grid.h"
#include "gap/results/pages/overview_grid_options.h"
#include "gap/results/pages/pension_overview.h"
#include "pension/db_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "platform/async/ui_queue.h"
#include "plans/plan/pension_plan.h"
#include "ui/framework/dialogs.h"
#include "ui/grid/grid_view.h"

namespace kivu {

void TfrmPensionOverview::ApplyOptionGridLayout() {
  if (!FOptionGrid) return;
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
  TDBAccount* act = person ? person->DBAct() : nullptr;
  TDBPlan* plan = act ? act->DBPlan() : nullptr;
  FOptionGrid->ApplyLayout(FRetireCalcs->Settings().TaxMethod(),
                           plan ? plan->Options().CalcsUsePercentOfPrimary() : true);
  const TDBOptionGridChoices& choices = FOptionGrid->Layout().Choices();
  const bool savings = choices.ShowAddSavings || choices.ShowAddSavingsInMonths;
  if (savings)
    FOptionGrid->SetSavingsCaptions(GetAddSavingsCaption(WorkingWith(), false, MonthsToWait()),
                                    TDBOptionGridLayout::SavingsBandCaption(PensionConfig().AddSavingsFreq(),
                                                                            person ? person->PayPerYear() : 12));
  const bool note = savings && RetireDatesDiffer();
  FGridNote->setText(note ? QString::fromStdString(GetAddSavingsMsg(WorkingWith())) : QString());
  FGridNote->setVisible(note);
}

std::string TfrmPensionOverview::GridNote() const {
  return FGridNote->isHidden() ? std::string() : FGridNote->text().toStdString();
}

void TfrmPensionOverview::ConnectGridOptions() {
  FGridOptions->OnColumnsChanged = [this] {
    if (FLoading > 0 || !FOptionGrid) return;
    FGridOptions->ReadChoices(FOptionGrid->Layout().Choices());
    ApplyOptionGridLayout();
  };
  FGridOptions->OnCustomizationChanged = [this] {
    if (FLoading > 0 || !FOptionGrid || !FDBOptionsData->DBAct()) return;
    const TDBPlan* plan = FDBOptionsData->DBAct()->DBPlan();
    FOptionGrid->SetCustomization(FGridOptions->Customization(), plan && plan->AllowsEditingOptions());
    ++FLoading;
    FGridOptions->SetFromLayout(FOptionGrid->Layout(), PensionConfig());  // customization shows the incomes
    --FLoading;
    ApplyOptionGridLayout();
    FOptionsView->viewport()->update();
  };
  FGridOptions->OnResetCustomization = [this] {
    if (FLoading > 0) return;
    struct Loading {
      TfrmPensionOverview& Page;
      explicit Loading(TfrmPensionOverview& aPage) : Page(aPage) { ++Page.FLoading; }
      ~Loading() {
        Page.FOptionsView->viewport()->update();
        --Page.FLoading;
      }
    } loading(*this);
    auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
    if (TPensionAccount* pension = person ? person->Pension() : nullptr) pension->ClearCustomization();
    DoCalcValueChanged(pcvaNone, {}, "");
  };
  FGridOptions->OnAutoSizeColumns = [this] { FOptionsView->bestFit(); };
  FGridOptions->OnWidthChanged = [this] {
    if (FLoading > 0) return;
    FGridOptions->StoreSizeOptions(PensionConfig());
    ApplyGridWidth();
    ApplyFooterLayout();
  };
  FGridOptions->OnSizeToShowAllChanged = [this] {
    if (FLoading > 0) return;
    FGridOptions->StoreSizeOptions(PensionConfig());
    if (FOptionGrid) FOptionGrid->FitHeight(PensionConfig().DBOptionsVertSizeToShowAll());
  };
}

void TfrmPensionOverview::OptionCellClicked(int aRecord, int aItem) {
  if (aItem != dbogiSelected || !FDBOptionsData || aRecord < 0 || aRecord >= FDBOptionsData->RecordCount()) return;
  TDBAccount* act = FDBOptionsData->DBAct();
  if (!act) return;
  const int id = FDBOptionsData->GridData().Items(aRecord).ID;
  if (id == act->ActiveOptionID()) return;
  act->SetActiveOptionID(id);
  async::enqueueInUiThread([this] { RefreshOptionRows(); }, this);
  async::enqueueInUiThread(
      [this] {
        FDataChanged = true;
        DoCalcValueChanged(pcvaAssignFromEditors, {}, "");
      },
      this);
}

void TfrmPensionOverview::RefreshOptionRows() {
  // Queued: since then the person may have changed plans and freed the account.
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
  FDBOptionsData->SetDBAct(person ? person->DBAct() : nullptr);
  const int rows = FDBOptionsData->RecordCount();
  // Runs after the triggering event: a failing projection is told to the
  // user here, the account's active option already put back.
  try {
    FDBOptionsData->UpdateData();
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(e.what()), "Error Calculating Payout Options",
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  }
  if (rows != FDBOptionsData->RecordCount() || rows == 0)
    FOptionGrid->FitHeight(PensionConfig().DBOptionsVertSizeToShowAll());
}

}  // namespace kivu
