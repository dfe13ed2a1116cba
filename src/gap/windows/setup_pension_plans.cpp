#include "gap/windows/setup_pension_plans.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <algorithm>
#include <set>

#include "gap_core/settings/pension_config.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_abstracts.h"
#include "settings/config.h"
#include "shared/cmdline.h"
#include "shared/states.h"

namespace kivu {

namespace {

const char* CategoryName(int aCategory) {
  static constexpr const char* names[] = {"State", "Regional (Public)", "Federal", "Private", "Generic"};
  return aCategory >= 0 && aCategory <= 4 ? names[aCategory] : "";
}

QTableWidget* NewGrid(const QString& aName, const QStringList& aHeaders) {
  auto* grid = new QTableWidget(0, aHeaders.size());
  grid->setObjectName(aName);
  grid->setHorizontalHeaderLabels(aHeaders);
  grid->verticalHeader()->setVisible(false);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setColumnHidden(0, true);
  return grid;
}

QTableWidgetItem* ReadOnlyItem(const QString& aText) {
  auto* item = new QTableWidgetItem(aText);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

std::set<int> AsSet(const std::vector<int>& aIDs) { return {aIDs.begin(), aIDs.end()}; }

}  // namespace

std::vector<int> PositivePlanIDs(const std::string& aText) {
  std::vector<int> ids;
  for (const QString& part : QString::fromStdString(aText).split(',')) {
    bool ok = false;
    const int id = part.trimmed().toInt(&ok);
    if (ok && id > 0) ids.push_back(id);
  }
  return ids;
}

TfrmSetupPensionPlans::TfrmSetupPensionPlans(QWidget* aOwner)
    : TfrmSetupBase(aOwner), FPlans(std::make_unique<TPensionPlanAbstracts>()) {
  setProperty("helpContext", kHelpContext);
  ++FLoading;
  // The main window rebuilds the main data module's plan list for this
  // change, once for all the changes the settings editor collected.
  OnRebuildPlanList = [this] { DoSetupDataChanged(TSetupChangedDataSet{scdPensionPlanList}); };
  auto* outer = new QVBoxLayout(this);
  FShowAll = new QCheckBox("Show All Retirement Plans");
  FShowAll->setObjectName("chkShowAllPlans");
  outer->addWidget(FShowAll);

  auto* select = new QGroupBox("Select Retirement Plans to Display");
  select->setObjectName("lcgSelectPlans");
  FSelectGroup = select;
  auto* selectLayout = new QVBoxLayout(select);
  FShowPrivate = new QCheckBox("Show Private Retirement Plans");
  FShowPrivate->setObjectName("chkShowPrivatePlans");
  FShowFederal = new QCheckBox("Show Federal Retirement Plans");
  FShowFederal->setObjectName("chkShowFederalPlans");
  FShowGeneric = new QCheckBox("Show Generic Retirement Plans");
  FShowGeneric->setObjectName("chkShowGenericPlans");
  for (QCheckBox* box : {FShowPrivate, FShowFederal, FShowGeneric}) selectLayout->addWidget(box);
  auto* buttons = new QHBoxLayout;
  auto* all = new QPushButton("Select &All");
  auto* invert = new QPushButton("&Invert");
  auto* clear = new QPushButton("Clea&r All");
  FSelectPlans = new QToolButton;
  FSelectPlans->setObjectName("btnSelectPlans");
  FSelectPlans->setText("Select Plans");
  FSelectPlans->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(FSelectPlans);
  menu->addAction("DB Plans", this, [this] { SelectDBPlans(); });
  FSpecificIDs = new QLineEdit;
  FSpecificIDs->setObjectName("edtSpecificPlanIDs");
  auto* idsRow = new QWidget;
  auto* idsLine = new QHBoxLayout(idsRow);
  idsLine->addWidget(new QLabel("Specific Plan IDs:"));
  idsLine->addWidget(FSpecificIDs);
  auto* idsAction = new QWidgetAction(menu);
  idsAction->setDefaultWidget(idsRow);
  menu->addAction(idsAction);
  idsAction->setVisible(IsDebugMode());
  FSelectPlans->setMenu(menu);
  FSelectPlans->setVisible(IsDebugMode());
  connect(menu, &QMenu::aboutToShow, this, [this] {
    QStringList ids;
    for (int id : TickedIDs(FPlansGrid)) ids << QString::number(id);
    FLastPlanIDs = ids.join(",");
    FSpecificIDs->setText(FLastPlanIDs);
  });
  connect(FSpecificIDs, &QLineEdit::editingFinished, this, [this] {
    if (FSpecificIDs->text() != FLastPlanIDs) SelectSpecificPlanIDs(FSpecificIDs->text());
    FLastPlanIDs = FSpecificIDs->text();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{all, invert, clear, FSelectPlans}) buttons->addWidget(w);
  buttons->addStretch(1);
  selectLayout->addLayout(buttons);

  auto* tabs = new QTabWidget;
  FPlansGrid = NewGrid("grdPlans", {"ID", "Visible", "State", "Plan Name", "Category"});
  FPlansGrid->setColumnHidden(clmCategory, true);
  FPlansGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FPlansGrid, &QWidget::customContextMenuRequested, this,
          [this, menu](const QPoint& aAt) { menu->popup(FPlansGrid->viewport()->mapToGlobal(aAt)); });
  FStatesGrid = NewGrid("grdStates", {"ID", "Visible", "State Name"});
  tabs->addTab(FPlansGrid, "Retirement Plans");
  tabs->addTab(FStatesGrid, "States");
  selectLayout->addWidget(tabs, 1);
  FFooter = new QLabel;
  FFooter->setObjectName("lblVisibleCount");
  selectLayout->addWidget(FFooter);
  outer->addWidget(select, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Default Retirement Plan"));
  FDefaultPlan = new QComboBox;
  FDefaultPlan->setObjectName("cbxDefaultPlan");
  bottom->addWidget(FDefaultPlan, 1);
  FConfig = new QToolButton;
  FConfig->setObjectName("btnConfig");
  FConfig->setText("...");
  FConfig->setPopupMode(QToolButton::InstantPopup);
  auto* configMenu = new QMenu(FConfig);
  configMenu->addAction("&Copy Plan List to Clipboard", this, [this] { CopyPlanListToClipboard(); });
  FCategoryAction = configMenu->addAction("Show Plan Category Column");
  FCategoryAction->setCheckable(true);
  connect(FCategoryAction, &QAction::toggled, this, [this](bool aOn) {
    if (!FLoading) SetCategoryColumnShown(aOn);
  });
  FConfig->setMenu(configMenu);
  bottom->addWidget(FConfig);
  outer->addLayout(bottom);
  FAppendID = new QCheckBox("Append Plan Name with Plan ID");
  FAppendID->setObjectName("chkAppendPlanNameWithID");
  outer->addWidget(FAppendID);
  FStatus = new QLabel;
  FStatus->setObjectName("lblStatus");
  FStatus->setVisible(false);
  outer->addWidget(FStatus);

  // The page's plan list: the whole library, without plan data.
  GetPensionPlans(*FPlans, {ppcUS, ppcCanada}, true, false, {}, {});
  FPlansGrid->setRowCount(FPlans->Count());
  for (int r = 0; r < FPlans->Count(); ++r) {
    const TPensionPlanAbstract& plan = *FPlans->Items(r);
    FPlansGrid->setItem(r, clmID, ReadOnlyItem(QString::number(plan.PlanID())));
    auto* tick = new QTableWidgetItem;
    tick->setFlags((tick->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    tick->setCheckState(Qt::Unchecked);
    FPlansGrid->setItem(r, clmVisible, tick);
    FPlansGrid->setItem(r, clmState, ReadOnlyItem(QString::fromStdString(GetStateName(plan.StateID()))));
    FPlansGrid->setItem(r, clmPlanName, ReadOnlyItem(QString::fromStdString(plan.PlanName())));
    FPlansGrid->setItem(r, clmCategory, ReadOnlyItem(CategoryName(plan.Category())));
  }
  std::vector<const TKIVUStates*> states;
  for (const TKIVUStates& state : KIVUStates())
    if (state.IsState) states.push_back(&state);
  std::sort(states.begin(), states.end(), [](const TKIVUStates* a, const TKIVUStates* b) {
    return GetStateName(a->StateID) < GetStateName(b->StateID);
  });
  FStatesGrid->setRowCount(static_cast<int>(states.size()));
  for (int r = 0; r < FStatesGrid->rowCount(); ++r) {
    FStatesGrid->setItem(r, clmID, ReadOnlyItem(QString::number(states[static_cast<size_t>(r)]->StateID)));
    auto* tick = new QTableWidgetItem;
    tick->setFlags((tick->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    tick->setCheckState(Qt::Unchecked);
    FStatesGrid->setItem(r, clmVisible, tick);
    FStatesGrid->setItem(r, 2, ReadOnlyItem(QString::fromStdString(GetStateName(states[static_cast<size_t>(r)]->StateID))));
  }

  connect(all, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(invert, &QPushButton::clicked, this, [this] { InvertSelection(); });
  connect(clear, &QPushButton::clicked, this, [this] { ClearAll(); });
  connect(FShowAll, &QCheckBox::clicked, this, [this] {
    UpdateEnabling();
    RebuildDefaultList();
  });
  for (QCheckBox* box : {FShowPrivate, FShowFederal, FShowGeneric})
    connect(box, &QCheckBox::clicked, this, [this] {
      RaisePlanListChanged();
      GridEdited();
    });
  for (QTableWidget* grid : {FPlansGrid, FStatesGrid})
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* aItem) {
      if (FLoading || aItem->column() != clmVisible) return;
      RaisePlanListChanged();
      GridEdited();
    });
  connect(FAppendID, &QCheckBox::toggled, this, [this] {
    FillPlanNames();
    RebuildDefaultList();
  });
  connect(FDefaultPlan, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (FLoading) return;
    FDefaultPlanID = aIndex >= 0 ? FDefaultPlan->itemData(aIndex).toInt() : -1;
  });
  --FLoading;
  UpdateEnabling();
}

TfrmSetupPensionPlans::~TfrmSetupPensionPlans() = default;

const TSetupFormClass& TfrmSetupPensionPlans::Class() {
  static const TSetupFormClassOf<TfrmSetupPensionPlans> info("TfrmSetupPensionPlans");
  return info;
}

TPensionConfig* TfrmSetupPensionPlans::Setup() const {
  if (FSetup) return FSetup;
  TConfig* config = GetConfig();
  return config ? config->Get<TPensionConfig>("PENSION_CONFIG") : nullptr;
}

bool TfrmSetupPensionPlans::Ticked(const QTableWidget* aGrid, int aRow) const {
  return aGrid->item(aRow, clmVisible)->checkState() == Qt::Checked;
}

void TfrmSetupPensionPlans::SetTicked(QTableWidget* aGrid, int aRow, bool aTicked) {
  aGrid->item(aRow, clmVisible)->setCheckState(aTicked ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> TfrmSetupPensionPlans::TickedIDs(const QTableWidget* aGrid) const {
  std::vector<int> ids;
  for (int r = 0; r < aGrid->rowCount(); ++r)
    if (Ticked(aGrid, r)) ids.push_back(aGrid->item(r, clmID)->text().toInt());
  return ids;
}

int TfrmSetupPensionPlans::TickedCount(const QTableWidget* aGrid) const {
  int count = 0;
  for (int r = 0; r < aGrid->rowCount(); ++r)
    if (!aGrid->isRowHidden(r) && Ticked(aGrid, r)) ++count;
  return count;
}

void TfrmSetupPensionPlans::SetPlanTicked(int aPlanID, bool aTicked) {
  for (int r = 0; r < FPlansGrid->rowCount(); ++r)
    if (FPlansGrid->item(r, clmID)->text().toInt() == aPlanID) SetTicked(FPlansGrid, r, aTicked);
}

void TfrmSetupPensionPlans::SetStateTicked(int aStateID, bool aTicked) {
  for (int r = 0; r < FStatesGrid->rowCount(); ++r)
    if (FStatesGrid->item(r, clmID)->text().toInt() == aStateID) SetTicked(FStatesGrid, r, aTicked);
}

void TfrmSetupPensionPlans::FillPlanNames() {
  ++FLoading;
  for (int r = 0; r < FPlans->Count(); ++r) {
    const TPensionPlanAbstract& plan = *FPlans->Items(r);
    const QString name = QString::fromStdString(plan.PlanName());
    FPlansGrid->item(r, clmPlanName)->setText(FAppendID->isChecked() ? QString("%1 [%2]").arg(name).arg(plan.PlanID())
                                                                     : name);
  }
  --FLoading;
}

bool TfrmSetupPensionPlans::StateShown(int aStateID) const {
  if (aStateID == kFederalStateID) return FShowFederal->isChecked();
  if (aStateID == kPrivatePlansStateID) return FShowPrivate->isChecked();
  if (aStateID == kGenericPlansStateID) return FShowGeneric->isChecked();
  for (int r = 0; r < FStatesGrid->rowCount(); ++r)
    if (FStatesGrid->item(r, clmID)->text().toInt() == aStateID) return Ticked(FStatesGrid, r);
  return false;
}

void TfrmSetupPensionPlans::RebuildDefaultList() {
  ++FLoading;
  FDefaultPlan->clear();
  std::vector<std::pair<QString, int>> entries;
  for (int r = 0; r < FPlans->Count(); ++r) {
    const TPensionPlanAbstract& plan = *FPlans->Items(r);
    if (FShowAll->isChecked())
      entries.emplace_back(QString::fromStdString(plan.PlanName()), plan.PlanID());
    else if (Ticked(FPlansGrid, r) && StateShown(plan.StateID()))
      entries.emplace_back(FPlansGrid->item(r, clmPlanName)->text(), plan.PlanID());
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0; });
  for (const auto& [name, id] : entries) FDefaultPlan->addItem(name, id);
  int index = FDefaultPlan->findData(FDefaultPlanID);
  if (index < 0) index = FDefaultPlan->findData(kFallbackPlanID);
  if (index < 0 && FDefaultPlan->count() > 0) index = 0;
  FDefaultPlan->setCurrentIndex(index);
  --FLoading;
  UpdateFooter();
}

std::vector<int> TfrmSetupPensionPlans::DefaultListIDs() const {
  std::vector<int> ids;
  for (int i = 0; i < FDefaultPlan->count(); ++i) ids.push_back(FDefaultPlan->itemData(i).toInt());
  return ids;
}

void TfrmSetupPensionPlans::GridEdited() {
  // After the edit has finished, as the grid posts it.
  QTimer::singleShot(0, this, [this] { RebuildDefaultList(); });
}

void TfrmSetupPensionPlans::RaisePlanListChanged() {
  if (!FLoading) DoSetupDataChanged(TSetupChangedDataSet{scdPensionPlanList});
}

void TfrmSetupPensionPlans::UpdateEnabling() { FSelectGroup->setEnabled(!FShowAll->isChecked()); }

void TfrmSetupPensionPlans::UpdateFooter() { FFooter->setText(QString::number(TickedCount(FPlansGrid))); }

void TfrmSetupPensionPlans::ApplySelection(const std::function<bool(const TPensionPlanAbstract&, bool)>& aNewVisible) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FStatus->setVisible(true);
  struct TRestore {
    QLabel* Status;
    ~TRestore() {
      Status->setVisible(false);
      QApplication::restoreOverrideCursor();
    }
  } restore{FStatus};
  const int count = FPlansGrid->rowCount();
  {
    ++FLoading;
    struct TLoading {
      int& Counter;
      ~TLoading() { --Counter; }
    } loading{FLoading};
    for (int r = 0; r < count; ++r) {
      FStatus->setText(QString("%1 of %2").arg(r + 1).arg(count));
      if (OnSelectionProgress) OnSelectionProgress(FStatus->text());
      SetTicked(FPlansGrid, r, aNewVisible(*FPlans->Items(r), Ticked(FPlansGrid, r)));
      if (r % 10 == 0) FStatus->repaint();
    }
  }
  RaisePlanListChanged();
  RebuildDefaultList();
}

void TfrmSetupPensionPlans::SelectAll() {
  ApplySelection([](const TPensionPlanAbstract&, bool) { return true; });
}
void TfrmSetupPensionPlans::InvertSelection() {
  ApplySelection([](const TPensionPlanAbstract&, bool aTicked) { return !aTicked; });
}
void TfrmSetupPensionPlans::ClearAll() {
  ApplySelection([](const TPensionPlanAbstract&, bool) { return false; });
}
void TfrmSetupPensionPlans::SelectDBPlans() {
  ApplySelection([](const TPensionPlanAbstract& aPlan, bool) { return aPlan.PlanType() == pptDB; });
}
void TfrmSetupPensionPlans::SelectSpecificPlanIDs(const QString& aText) {
  const std::set<int> ids = AsSet(PositivePlanIDs(aText.toStdString()));
  ApplySelection([&ids](const TPensionPlanAbstract& aPlan, bool) { return ids.count(aPlan.PlanID()) > 0; });
}

void TfrmSetupPensionPlans::CopyPlanListToClipboard() {
  QString text;
  for (int r = 0; r < FPlansGrid->rowCount(); ++r) text += FPlansGrid->item(r, clmPlanName)->text() + "\r\n";
  QApplication::clipboard()->setText(text);
}

void TfrmSetupPensionPlans::SetCategoryColumnShown(bool aShown) {
  FPlansGrid->setColumnHidden(clmCategory, !aShown);
  if (TPensionConfig* s = Setup()) s->SetShowPlanCateogryColumn(aShown);
}

void TfrmSetupPensionPlans::LoadSettings() {
  const TPensionConfig* s = Setup();
  if (!s) return;
  ++FLoading;
  FShowAll->setChecked(s->ShowAllPlans());
  const std::set<int> states = AsSet(s->ShowStateIDs());
  FShowPrivate->setChecked(states.count(kPrivatePlansStateID) > 0);
  FShowFederal->setChecked(states.count(kFederalStateID) > 0);
  FShowGeneric->setChecked(states.count(kGenericPlansStateID) > 0);
  FCategoryAction->setChecked(s->ShowPlanCateogryColumn());
  FPlansGrid->setColumnHidden(clmCategory, !s->ShowPlanCateogryColumn());
  const std::set<int> plans = AsSet(s->ShowPlanIDS());
  for (int r = 0; r < FPlansGrid->rowCount(); ++r)
    SetTicked(FPlansGrid, r, plans.count(FPlansGrid->item(r, clmID)->text().toInt()) > 0);
  for (int r = 0; r < FStatesGrid->rowCount(); ++r)
    SetTicked(FStatesGrid, r, states.count(FStatesGrid->item(r, clmID)->text().toInt()) > 0);
  FDefaultPlanID = s->DefaultPlanID();
  {
    const QSignalBlocker block(FAppendID);
    FAppendID->setChecked(s->AppendPlanNameWithID());
  }
  FillPlanNames();
  RebuildDefaultList();
  UpdateEnabling();
  --FLoading;
}

void TfrmSetupPensionPlans::SaveSettings() {
  TPensionConfig* s = Setup();
  if (!s) return;
  std::vector<int> planIDs = s->ShowPlanIDS();
  std::vector<int> stateIDs = s->ShowStateIDs();
  if (!FShowAll->isChecked()) {
    planIDs = TickedIDs(FPlansGrid);
    stateIDs = TickedIDs(FStatesGrid);
    if (FShowPrivate->isChecked()) stateIDs.push_back(kPrivatePlansStateID);
    if (FShowFederal->isChecked()) stateIDs.push_back(kFederalStateID);
    if (FShowGeneric->isChecked()) stateIDs.push_back(kGenericPlansStateID);
  }
  if (s->ShowAllPlans() != FShowAll->isChecked() || AsSet(planIDs) != AsSet(s->ShowPlanIDS()) ||
      AsSet(stateIDs) != AsSet(s->ShowStateIDs())) {
    s->SetShowAllPlans(FShowAll->isChecked());
    if (!FShowAll->isChecked()) {
      s->SetShowPlanIDS(planIDs);
      s->SetShowStateIDs(stateIDs);
    }
    if (OnRebuildPlanList) OnRebuildPlanList();
  }
  s->SetShowPlanCateogryColumn(FCategoryAction->isChecked());
  s->SetDefaultPlanID(FDefaultPlan->currentIndex() >= 0 ? FDefaultPlan->currentData().toInt() : -1);
  if (s->AppendPlanNameWithID() != FAppendID->isChecked()) {
    s->SetAppendPlanNameWithID(FAppendID->isChecked());
    DoSetupDataChanged(TSetupChangedDataSet{scdPensionPlanList});
  }
}

}  // namespace kivu
