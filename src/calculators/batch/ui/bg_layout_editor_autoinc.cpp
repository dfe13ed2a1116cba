// The participant gap layout editor's auto-escalation page: the limits of
// an automatic contribution increase and the order of its steps.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "shared/amount_texts.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr int clmStepType = 0;
constexpr int clmStepAction = 1;
constexpr int clmStepOrder = 2;
constexpr const char* kPercentFormat = ",0.00%;(,0.00%)";

}  // namespace

void TfrmBatchGapReportLayoutEditor::BuildAutoIncPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FIncludeAutoInc = NewCheck("lcbIncludeAutoIncSolution", "Include Auto-Escalate as a Solution");
  layout->addWidget(FIncludeAutoInc);

  FAutoIncLimits = new QGroupBox("Auto-Increase Limits");
  FAutoIncLimits->setObjectName("grpAutoIncLimits");
  auto* limits = new QGridLayout(FAutoIncLimits);
  limits->addWidget(new QLabel("Minimum"), 0, 1);
  limits->addWidget(new QLabel("Increment"), 0, 2);
  limits->addWidget(new QLabel("Maximum"), 0, 3);
  struct TLimit {
    const char* Name;
    double Min, Max;
  };
  static constexpr TLimit kLimits[kAutoIncLimitCount] = {
      {"curPaycheckPropAutoIncMinInitialInc", 0, 10},  {"curPaycheckPropAutoIncDeltaInitialInc", 0.25, 5},
      {"curPaycheckPropAutoIncMaxInitialInc", 0, 10},  {"curPaycheckPropAutoIncMinAnnualInc", 0, 5},
      {"curPaycheckPropAutoIncDeltaAnnualInc", 0.25, 5}, {"curPaycheckPropAutoIncMaxAnnualInc", 0, 5},
      {"spnPaycheckPropAutoIncNumYearsMin", 1, 25},    {"spnPaycheckPropAutoIncNumYearsMax", 1, 25}};
  for (int i = 0; i < kAutoIncLimitCount; ++i) {
    const bool years = i >= 6;
    auto* spin = new kui::SpinEdit;
    spin->setObjectName(kLimits[i].Name);
    spin->Properties().MinValue = kLimits[i].Min;
    spin->Properties().MaxValue = kLimits[i].Max;
    spin->Properties().IsInteger = years;
    if (!years) spin->Properties().DisplayFormat = kPercentFormat;
    spin->SetNullable(false);
    FAutoIncEdits[static_cast<std::size_t>(i)] = spin;
    connect(spin, &kui::SpinEdit::exited, this, [this] { AutoIncLimitsLeft(); });
  }
  const char* rows[] = {"Immediate Increase", "Annual Increase", "Number of Years"};
  for (int r = 0; r < 3; ++r) {
    limits->addWidget(new QLabel(rows[r]), r + 1, 0);
    limits->addWidget(FAutoIncEdits[static_cast<std::size_t>(r * 3)], r + 1, 1);
    if (r < 2) limits->addWidget(FAutoIncEdits[static_cast<std::size_t>(r * 3 + 1)], r + 1, 2);
    else limits->addWidget(new QLabel("1"), r + 1, 2);
  }
  limits->addWidget(FAutoIncEdits[2], 1, 3);
  limits->addWidget(FAutoIncEdits[5], 2, 3);
  limits->addWidget(FAutoIncEdits[7], 3, 3);
  FAutoIncHasMax = NewCheck("lcbPaycheckPropAutoIncHasMaxContrib", "Has Maximum Contribution");
  FAutoIncMax = NewSpin("curPaycheckPropAutoIncMaxContrib", 0, 90, false, kPercentFormat);
  limits->addWidget(FAutoIncHasMax, 4, 0, 1, 2);
  limits->addWidget(FAutoIncMax, 4, 2);
  FAutoIncAccount = NewChoice("icbAutoIncAct", kBPAutoIncActNames, 3);
  limits->addWidget(new QLabel("Account(s) for Auto-Increase"), 5, 0, 1, 2);
  limits->addWidget(FAutoIncAccount, 5, 2, 1, 2);
  FAutoIncOnlyPreTax = NewCheck("lcbAutoIncOnlyPreTaxIfNoRtohContrib",
                                "Only Increase the Pre-Tax Contributions if there are no Current Roth Contributions");
  limits->addWidget(FAutoIncOnlyPreTax, 6, 0, 1, 4);
  layout->addWidget(FAutoIncLimits);

  FAutoIncPriority = new QGroupBox("Auto-Increase Priority");
  FAutoIncPriority->setObjectName("grpAutoIncPriority");
  auto* priority = new QHBoxLayout(FAutoIncPriority);
  FPriorityGrid = new kui::GridView;
  FPriorityGrid->setObjectName("grdAutoIncPriority");
  FPriorityGrid->columns().add("clmStepType", "Step").Visible = false;
  kui::GridColumn& action = FPriorityGrid->columns().add("clmAction", "Action");
  action.Width = 260;
  action.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> { return StepText(aCell.Row); };
  FPriorityGrid->columns().add("clmSortOrder", "Sort Order").Visible = false;
  for (int c = 0; c < 3; ++c) {
    FPriorityGrid->columns()[c].Sortable = FPriorityGrid->columns()[c].Filterable = false;
    FPriorityGrid->columns()[c].Hideable = false;
    FPriorityGrid->rootBand().addColumn(FPriorityGrid->columns()[c]);
  }
  FPriorityModel = kui::GridModel::unbound(FPriorityGrid->columns());
  FPriorityGrid->setGridModel(FPriorityModel.get());
  FPriorityGrid->setColumnSorting(false);
  FPriorityGrid->setColumnFiltering(false);
  FPriorityGrid->setGroupByBoxVisible(false);
  FPriorityGrid->setNavigatorButtons(false, false);
  FPriorityGrid->setEditing(false);
  FPriorityGrid->setRowSelect(true);
  FPriorityGrid->setSortColumn(clmStepOrder);
  FPriorityGrid->setDragReorder(clmStepOrder);
  connect(FPriorityGrid, &kui::GridView::rowsReordered, this,
          [this](const std::vector<int>& aRecords) { PriorityStepsDropped(aRecords); });
  priority->addWidget(FPriorityGrid, 1);
  auto* arrows = new QVBoxLayout;
  FPriorityUp = new QPushButton("Up");
  FPriorityUp->setObjectName("btnPriorityUp");
  FPriorityDown = new QPushButton("Down");
  FPriorityDown->setObjectName("btnPriorityDown");
  arrows->addWidget(FPriorityUp);
  arrows->addWidget(FPriorityDown);
  arrows->addStretch(1);
  priority->addLayout(arrows);
  connect(FPriorityUp, &QPushButton::clicked, this, [this] { MovePriorityStep(-1); });
  connect(FPriorityDown, &QPushButton::clicked, this, [this] { MovePriorityStep(+1); });
  connect(FPriorityGrid, &kui::GridView::focusedRowChanged, this, [this] { UpdateControls(); });
  layout->addWidget(FAutoIncPriority, 1);
}

int TfrmBatchGapReportLayoutEditor::PriorityStepCount() const { return FPriorityModel->recordCount(); }

TBPAutoIncStepType TfrmBatchGapReportLayoutEditor::PriorityStep(int aRow) const {
  return static_cast<TBPAutoIncStepType>(VarToIntDef(FPriorityModel->value(aRow, clmStepType), 0));
}

QString TfrmBatchGapReportLayoutEditor::StepText(int aRow) const {
  if (aRow < 0 || aRow >= PriorityStepCount()) return {};
  const TBPAutoIncStepType type = PriorityStep(aRow);
  int n = 1;
  for (int r = 0; r < aRow; ++r) n += PriorityStep(r) == type ? 1 : 0;
  auto value = [this](int aEdit) { return FAutoIncEdits[static_cast<std::size_t>(aEdit)]->Value().value_or(0); };
  switch (type) {
    case bpstInitalContrib:
      return QString("Initial Increase of ") +
             QString::fromStdString(TrimmedPercent(std::min(value(0) + n * value(1), value(2)), 2));
    case bpstAnnualContrib:
      return QString("Annual Increase of ") +
             QString::fromStdString(TrimmedPercent(std::min(value(3) + n * value(4), value(5)), 2));
    case bpstNumYears:
      return QString("Increase Years set to %1").arg(static_cast<int>(std::lround(value(6))) + n);
  }
  return "Not Availalbe";
}

void TfrmBatchGapReportLayoutEditor::ShowPrioritySteps(const TBPAutoIncSteps& aSteps) {
  FPriorityModel->beginUpdate();
  FPriorityModel->clear();
  for (int i = 0; i < aSteps.Count(); ++i)
    FPriorityModel->appendRecord(
        {Variant(static_cast<int>(aSteps.Items(i))), Variant(std::string()), Variant(std::int64_t{i})});
  FPriorityModel->endUpdate();
}

void TfrmBatchGapReportLayoutEditor::AutoIncLimitsIntoObject(TBGPaycheckAutoInc& aAutoInc) const {
  auto value = [this](int aEdit) { return FAutoIncEdits[static_cast<std::size_t>(aEdit)]->Value().value_or(0); };
  aAutoInc.MinInitialInc = value(0);
  aAutoInc.DeltaInitialInc = value(1);
  aAutoInc.MaxInitialInc = value(2);
  aAutoInc.MinAnnualInc = value(3);
  aAutoInc.DeltaAnnualInc = value(4);
  aAutoInc.MaxAnnualInc = value(5);
  aAutoInc.IncYearsMin = static_cast<int>(std::lround(value(6)));
  aAutoInc.IncYearsMax = static_cast<int>(std::lround(value(7)));
  aAutoInc.HasMaxContrib = FAutoIncHasMax->isChecked();
  aAutoInc.MaxContrib = FAutoIncMax->Value().value_or(0);
  aAutoInc.AutoIncAct = static_cast<TBPAutoIncAct>(Ordinal(FAutoIncAccount));
}

void TfrmBatchGapReportLayoutEditor::AutoIncObjectIntoLimits(const TBGPaycheckAutoInc& aAutoInc) {
  const TQuiet quiet(FLoading);
  const double values[kAutoIncLimitCount] = {aAutoInc.MinInitialInc, aAutoInc.DeltaInitialInc, aAutoInc.MaxInitialInc,
                                             aAutoInc.MinAnnualInc,  aAutoInc.DeltaAnnualInc, aAutoInc.MaxAnnualInc,
                                             static_cast<double>(aAutoInc.IncYearsMin),
                                             static_cast<double>(aAutoInc.IncYearsMax)};
  for (int i = 0; i < kAutoIncLimitCount; ++i) FAutoIncEdits[static_cast<std::size_t>(i)]->SetValue(values[i]);
  FAutoIncHasMax->setChecked(aAutoInc.HasMaxContrib);
  FAutoIncMax->SetValue(aAutoInc.MaxContrib);
  FAutoIncAccount->SetValue(static_cast<int>(aAutoInc.AutoIncAct));
}

void TfrmBatchGapReportLayoutEditor::AutoIncLimitsLeft() {
  if (FLoading > 0) return;
  TBGPaycheckAutoInc shown;
  AutoIncLimitsIntoObject(shown);
  const TBGPaycheckAutoInc& accepted = *FPropPayStepData;
  const double now[] = {shown.MinInitialInc, shown.DeltaInitialInc, shown.MaxInitialInc, shown.MinAnnualInc,
                        shown.DeltaAnnualInc, shown.MaxAnnualInc, double(shown.IncYearsMin), double(shown.IncYearsMax)};
  const double before[] = {accepted.MinInitialInc,  accepted.DeltaInitialInc, accepted.MaxInitialInc,
                           accepted.MinAnnualInc,   accepted.DeltaAnnualInc,  accepted.MaxAnnualInc,
                           double(accepted.IncYearsMin), double(accepted.IncYearsMax)};
  bool differs = false;
  for (int i = 0; i < kAutoIncLimitCount; ++i) differs = differs || std::fabs(now[i] - before[i]) > 0.0001;
  if (!differs) return;
  if (FAutoIncPrioritySet) {
    const QString question = QString("Changes to the %1 will reset the %2.\r\n\r\nDo you wish to continue?")
                                 .arg("Auto-Increase Limits", "Auto-Increase Priority");
    if (kui::Dialogs::current().message(question, "Auto-Increase Limits", kui::MsgIcon::Question,
                                        kui::mbYes | kui::mbCancel, kui::mbYes) != mrYes) {
      AutoIncObjectIntoLimits(accepted);
      FPriorityGrid->viewport()->update();
      return;
    }
  }
  // The default order for the new limits.
  shown.Steps().Initialize();
  ShowPrioritySteps(shown.Steps());
  FPropPayStepData->Assign(shown);
  FAutoIncPrioritySet = false;
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::MovePriorityStep(int aDirection) {
  const int row = FPriorityGrid->currentIndex().isValid() ? FPriorityGrid->sourceRow(FPriorityGrid->currentIndex()) : -1;
  const int other = row + aDirection;
  if (row < 0 || other < 0 || other >= PriorityStepCount()) return;
  const Variant moved = FPriorityModel->value(row, clmStepType);
  FPriorityModel->storeValue(row, clmStepType, FPriorityModel->value(other, clmStepType));
  FPriorityModel->storeValue(other, clmStepType, moved);
  FPriorityGrid->setCurrentIndex(FPriorityGrid->viewIndex(other, clmStepAction));
  FAutoIncPrioritySet = true;
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::PriorityStepsDropped(const std::vector<int>& aRecords) {
  // The records keep the display order, so each row's step is read by its
  // place: the steps are written back in their new order.
  const int dropped = FPriorityGrid->currentIndex().isValid() ? FPriorityGrid->sourceRow(FPriorityGrid->currentIndex()) : -1;
  std::vector<Variant> types;
  for (int record : aRecords) types.push_back(FPriorityModel->value(record, clmStepType));
  for (std::size_t i = 0; i < aRecords.size(); ++i) {
    FPriorityModel->storeValue(static_cast<int>(i), clmStepType, types[i]);
    FPriorityModel->storeValue(static_cast<int>(i), clmStepOrder, Variant(static_cast<std::int64_t>(i)));
  }
  const auto at = std::find(aRecords.begin(), aRecords.end(), dropped);
  if (at != aRecords.end())
    FPriorityGrid->setCurrentIndex(FPriorityGrid->viewIndex(static_cast<int>(at - aRecords.begin()), clmStepAction));
  FPriorityGrid->viewport()->update();
  FAutoIncPrioritySet = true;
  DoChanged();
}

bool TfrmBatchGapReportLayoutEditor::HandlePriorityKey(QObject* aWatched, QKeyEvent& aEvent) {
  if (aWatched != FPriorityGrid && aWatched != FPriorityGrid->viewport()) return false;
  if ((aEvent.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  if (aEvent.key() != Qt::Key_Up && aEvent.key() != Qt::Key_Down) return false;
  MovePriorityStep(aEvent.key() == Qt::Key_Up ? -1 : +1);
  return true;
}

void TfrmBatchGapReportLayoutEditor::LoadAutoIncSettings(const TBatchGapReportLayout& aLayout) {
  FIncludeAutoInc->setChecked(aLayout.IncludeAutoIncSolutions);
  FAutoIncOnlyPreTax->setChecked(aLayout.AutoIncOnlyPreTaxIfNoRothContrib);
  AutoIncObjectIntoLimits(aLayout.PropAutoInc());
  ShowPrioritySteps(aLayout.PropAutoInc().Steps());
  FAutoIncPrioritySet = true;
  FPropPayStepData->Assign(aLayout.PropAutoInc());
}

void TfrmBatchGapReportLayoutEditor::SaveAutoIncSettings(TBatchGapReportLayout& aLayout) const {
  aLayout.IncludeAutoIncSolutions = FIncludeAutoInc->isChecked();
  aLayout.AutoIncOnlyPreTaxIfNoRothContrib = FAutoIncOnlyPreTax->isChecked();
  TBGPaycheckAutoInc& autoInc = aLayout.PropAutoInc();
  AutoIncLimitsIntoObject(autoInc);
  autoInc.Steps().Clear();
  for (int r = 0; r < PriorityStepCount(); ++r) autoInc.Steps().Add(PriorityStep(r));
}

void TfrmBatchGapReportLayoutEditor::UpdateAutoIncControls() {
  const bool on = FIncludeAutoInc->isChecked();
  FAutoIncLimits->setEnabled(on);
  FAutoIncPriority->setEnabled(on);
  FAutoIncMax->setEnabled(FAutoIncHasMax->isChecked());
  const int account = Ordinal(FAutoIncAccount);
  FAutoIncOnlyPreTax->setEnabled(account == bpaiaBoth || account == bpaiaRoth);
  const int row = FPriorityGrid->currentIndex().isValid() ? FPriorityGrid->sourceRow(FPriorityGrid->currentIndex()) : -1;
  FPriorityUp->setEnabled(row > 0);
  FPriorityDown->setEnabled(row >= 0 && row + 1 < PriorityStepCount());
}

}  // namespace kivu
