#include "gap/results/pages/db_compare_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/results/db_compare_option_lists.h"
#include "gap_core/results/db_option_cost_years_ds.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "model/person/retire_person_base.h"
#include "reports/pipeline/pipeline.h"
#include "gap_core/print_data/db_option_cost_print_dm.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/qt_text.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr const char* kSection = "TframeDBCompareOptions";
constexpr const char* kMoney = "$,0;($,0)";

void FillCombo(QComboBox& aCombo, const TDBOptionList& aList) {
  aCombo.clear();
  for (const std::string& name : aList.Items) aCombo.addItem(Q(name));
  aCombo.setCurrentIndex(aList.ItemIndex);
}

std::string PersonKey(const char* aKey, TClientSpouse aCS) { return aKey + std::to_string(static_cast<int>(aCS)); }

}  // namespace

const TDBCalcFrameClass& TframeDBCompareOptions::Class() {
  static const TDBCalcFrameClassOf<TframeDBCompareOptions> c("TframeDBCompareOptions");
  return c;
}

void RegisterDBCompareOptionsPage() { RegisterDBCalcForm(TframeDBCompareOptions::Class()); }

bool TframeDBCompareOptions::GetShowPage(TClientSpouse aCS, TPensionActionState, const TRetireCalcs* aCalcs) {
  TDBAccount* act = DefinedBenefitAccount(aCalcs, aCS);
  if (!act) return false;
  return (aCalcs->HasSpouse() || aCalcs->Persons(aCS).ShowSpouse()) && act->Options().VisibleCount() > 1;
}

TframeDBCompareOptions::TframeDBCompareOptions(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                               TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs),
      FOverviewCalcs(std::make_unique<TDBCostAnalysisOverview>(false, aRetireCalcs)),
      FDetailCalcs(std::make_unique<TDBCostAnalysisCalc>(aRetireCalcs)),
      FGridCDS(std::make_unique<TDBOptionCostYearsDS>(FDetailCalcs->Years())),
      FdmPrint(std::make_unique<TdmCostOfDBOptionPrint>(aRetireCalcs)) {
  setObjectName("frameDBCompareOptions");
  FdmPrint->PersonName = [](TClientSpouse aCS) {
    return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string();
  };
  ++FLoading;
  ++FInitializing;
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FError = new QLabel(&main);
  FError->setObjectName("lblCalcError");
  FError->setWordWrap(true);
  FError->setStyleSheet("color: #b00000; font-weight: bold;");
  FError->hide();
  FTabs = new QTabWidget(&main);
  FTabs->setObjectName("lgTabs");
  if (layout) {
    layout->addWidget(FError);
    layout->addWidget(FTabs, 1);
  }

  // Overview: one group of lines per option.
  FOverviewGrid = new kui::GridView;
  FOverviewGrid->setObjectName("grdOverview");
  kui::GridBand& descrip = *FOverviewGrid->rootBand().addBand("Description");
  kui::GridBand& years = *FOverviewGrid->rootBand().addBand("Years in Retirement");
  kui::GridColumn& option = FOverviewGrid->columns().add("clmOption", "Option");
  option.Visible = false;
  descrip.addColumn(option);
  kui::GridColumn& text = FOverviewGrid->columns().add("clmDescrip", "Description");
  text.Width = 160;
  descrip.addColumn(text);
  const char* captions[] = {"At Retirement", "5 Years", "10 Years", "15 Years", "20 Years"};
  for (int i = 0; i < 5; ++i) {
    kui::GridColumn& c = FOverviewGrid->columns().add(QString("clmYear%1").arg(i), captions[i]);
    c.DisplayFormat = kMoney;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.Width = 95;
    if (i == 0)
      c.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
        if (aCell.Value.Kind() == Variant::vkEmpty || aCell.Value.IsNull()) return QString("N/A");
        return std::nullopt;
      };
    else
      c.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
        if (aCell.Value.Kind() == Variant::vkCurrency && aCell.Value.AsCurrency() == Currency()) return QString();
        return std::nullopt;
      };
    years.addColumn(c);
  }
  for (int i = 0; i < FOverviewGrid->columns().count(); ++i) {
    FOverviewGrid->columns()[i].Sortable = false;
    FOverviewGrid->columns()[i].Filterable = false;
  }
  FOverviewModel = kui::GridModel::unbound(FOverviewGrid->columns());
  FOverviewGrid->setGridModel(FOverviewModel.get());
  FOverviewGrid->setEditing(false);
  FOverviewGrid->setColumnSorting(false);
  FOverviewGrid->setColumnFiltering(false);
  FOverviewGrid->setGrouping(0);
  FTabs->addTab(FOverviewGrid, "Overview");

  // Detail Analysis: the two options, the rate and the years.
  auto* detail = new QWidget;
  auto* detailLayout = new QVBoxLayout(detail);
  auto* top = new QHBoxLayout;
  auto* options = new QGroupBox("Options to Compare", detail);
  auto* optionsForm = new QFormLayout(options);
  FPrimary = new QComboBox(options);
  FPrimary->setObjectName("comPrimaryOption");
  FSecondary = new QComboBox(options);
  FSecondary->setObjectName("comSecondaryOption");
  optionsForm->addRow("Primary Option", FPrimary);
  optionsForm->addRow("Alternative Option", FSecondary);
  top->addWidget(options, 1);
  FRORGroup = new QGroupBox("Rate of Return", detail);
  FRORGroup->setObjectName("lgRateOfReturn");
  auto* rorLayout = new QVBoxLayout(FRORGroup);
  FROR = new QDoubleSpinBox(FRORGroup);
  FROR->setObjectName("curROR");
  FROR->setDecimals(4);
  FROR->setRange(0, 12);
  FROR->setSuffix("%");
  FROR->setValue(4);
  rorLayout->addWidget(FROR);
  top->addWidget(FRORGroup);
  detailLayout->addLayout(top);
  FDetailGrid = new kui::GridView(detail);
  FDetailGrid->setObjectName("grdDetail");
  kui::GridBand& period = *FDetailGrid->rootBand().addBand("Time Period");
  kui::GridBand& income = *FDetailGrid->rootBand().addBand("Monthly Annuity Income");
  kui::GridBand& primary = *income.addBand("Primary Option");
  kui::GridBand& secondary = *income.addBand("Secondary Option");
  kui::GridBand& difference = *FDetailGrid->rootBand().addBand("Difference in Income");
  const struct {
    kui::GridBand* Band;
    const char* Name;
    const char* Caption;
  } detailColumns[] = {{&period, "clmYear", "Year"},
                       {&period, "clmAge", "Age"},
                       {&primary, "clmPrimaryIncome", "Income"},
                       {&primary, "clmPrimarySpouseIncome", "Spouse Income"},
                       {&secondary, "clmSecondaryIncome", "Monthly Income"},
                       {&secondary, "clmSecondarySpouseIncome", "Spouse Income"},
                       {&difference, "clmMonthlyDiff", "Monthly Difference"},
                       {&difference, "clmAnnualDiff", "Annual Difference"},
                       {&difference, "clmAccumDiff", "Accumulated Difference"},
                       {&difference, "clmAccumDiffROR", "Accumulated Difference with Interest"}};
  for (int i = 0; i < 10; ++i) {
    kui::GridColumn& c = FDetailGrid->columns().add(detailColumns[i].Name, detailColumns[i].Caption);
    c.Item = i;
    c.DisplayFormat = i < 2 ? ",0" : kMoney;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.Width = i < 2 ? 50 : 105;
    c.Sortable = false;
    c.Filterable = false;
    detailColumns[i].Band->addColumn(c);
  }
  FDetailModel = kui::GridModel::provider(*FGridCDS, FDetailGrid->columns());
  FDetailGrid->setGridModel(FDetailModel.get());
  FDetailGrid->setEditing(false);
  FDetailGrid->setColumnSorting(false);
  FDetailGrid->setColumnFiltering(false);
  FDetailGrid->setGrouping(-1);
  FDetailGrid->setContextMenuPolicy(Qt::NoContextMenu);
  detailLayout->addWidget(FDetailGrid, 1);
  FTabs->addTab(detail, "Detail Analysis");

  kui::DockPanel* panel = CreateDockPanel("dpnlDisplayOptions", "Display Options");
  auto* side = new QVBoxLayout(panel->content());
  auto* overview = new QGroupBox("Overview Analysis", panel->content());
  auto* overviewLayout = new QVBoxLayout(overview);
  FMonthly = new QRadioButton("Monthly Values", overview);
  FMonthly->setObjectName("lrbOverviewValuesMonthly");
  FAnnual = new QRadioButton("Annual Values", overview);
  FAnnual->setObjectName("lrbOverviewValuesAnnual");
  FMonthly->setChecked(true);
  overviewLayout->addWidget(FMonthly);
  overviewLayout->addWidget(FAnnual);
  side->addWidget(overview);
  auto* detailOptions = new QGroupBox("Detail Analysis", panel->content());
  auto* detailOptionsLayout = new QVBoxLayout(detailOptions);
  FIncludeROR = new QCheckBox("Include Accumulated Difference with Interest", detailOptions);
  FIncludeROR->setObjectName("lcbDetailIncludeROR");
  FIncludeROR->setChecked(true);
  detailOptionsLayout->addWidget(FIncludeROR);
  side->addWidget(detailOptions);
  side->addStretch(1);

  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{FMonthly, FAnnual, FIncludeROR})
    connect(b, &QAbstractButton::toggled, this, [this](bool) {
      if (FLoading == 0) RefreshAll();
    });
  connect(FPrimary, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (FInitializing > 0) return;
    FDataChanged = true;
    FSettings[WorkingWith()].Primary = FPrimary->currentText().toStdString();
    FillSecondaryOptions();
    UpdateDetailCalcs();
  });
  connect(FSecondary, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (FInitializing > 0) return;
    FDataChanged = true;
    FSettings[WorkingWith()].Alternative = FSecondary->currentText().toStdString();
    UpdateDetailCalcs();
  });
  connect(FROR, &QDoubleSpinBox::editingFinished, this, [this] {
    if (FLoading == 0 && FInitializing == 0) UpdateDetailCalcs();
  });
  setProperty("helpContext", aAdvanced ? 66800 : 66900);
  --FInitializing;
  --FLoading;
}

TframeDBCompareOptions::~TframeDBCompareOptions() {
  FOverviewGrid->setGridModel(nullptr);
  FDetailGrid->setGridModel(nullptr);
}

void TframeDBCompareOptions::AfterCreate() { TfrmDBCalcBaseFrame::AfterCreate(); }

void TframeDBCompareOptions::LoadData() {
  TfrmDBCalcBaseFrame::LoadData();
  if (FdmPenData) {
    TMemIniFile& ini = FdmPenData->Settings();
    for (TClientSpouse cs : {csClient, csSpouse}) {
      FSettings[cs].Primary = ini.ReadString(kSection, PersonKey("PrimaryOption", cs), "");
      FSettings[cs].Alternative = ini.ReadString(kSection, PersonKey("AltOption", cs), "");
    }
  }
  FPrimary->clear();
  FSecondary->clear();
  RefreshAll();
  FDataChanged = false;
}

void TframeDBCompareOptions::SaveData() {
  TfrmDBCalcBaseFrame::SaveData();
  if (FdmPenData) {
    TMemIniFile& ini = FdmPenData->Settings();
    for (TClientSpouse cs : {csClient, csSpouse}) {
      ini.WriteString(kSection, PersonKey("PrimaryOption", cs), FSettings[cs].Primary);
      ini.WriteString(kSection, PersonKey("AltOption", cs), FSettings[cs].Alternative);
    }
  }
  FDataChanged = false;
}

void TframeDBCompareOptions::LoadSettings() {
  TfrmDBCalcBaseFrame::LoadSettings();
  ++FLoading;
  if (TMemIniFile* ini = SettingsIni()) {
    FMonthly->setChecked(true);
    if (ini->ReadInteger(kSection, "OverviewValues", 0) != 0) FAnnual->setChecked(true);
    FIncludeROR->setChecked(ini->ReadBool(kSection, "IncludeROR", true));
    FROR->setValue(ini->ReadFloat(kSection, "ROR", 4));
  }
  --FLoading;
}

void TframeDBCompareOptions::SaveSettings() {
  TfrmDBCalcBaseFrame::SaveSettings();
  if (TMemIniFile* ini = SettingsIni()) {
    ini->WriteInteger(kSection, "OverviewValues", FAnnual->isChecked() ? 1 : 0);
    ini->WriteBool(kSection, "IncludeROR", FIncludeROR->isChecked());
    ini->WriteFloat(kSection, "ROR", FROR->value());
  }
}

void TframeDBCompareOptions::SetWorkingWith(TClientSpouse aValue) {
  TfrmDBCalcBaseFrame::SetWorkingWith(aValue);
  FPrimary->clear();
  FSecondary->clear();
  RefreshAll();
}

void TframeDBCompareOptions::UpdateDisplay(TPensionActionState aState) {
  // Cleared on every path so the host does not redraw again and again; a
  // failure stays visible through the page's error state.
  struct Clean {
    TframeDBCompareOptions& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  RefreshAll();
}

void TframeDBCompareOptions::ShowError(const std::string& aText) {
  FError->setText(Q("The option costs could not be calculated: " + aText));
  FError->show();
  FTabs->hide();
}

void TframeDBCompareOptions::RefreshAll() {
  if (!GetShowPage(WorkingWith(), pasDisplay, FRetireCalcs)) return;
  try {
    if (OnRefresh) OnRefresh();
    const bool ror = FIncludeROR->isChecked();
    FRORGroup->setVisible(ror);
    FDetailGrid->setColumnVisible(FDetailGrid->columns()[9], ror);
    TRetirePersonBase& person = FRetireCalcs->Persons(WorkingWith());
    if (person.SpousesDOBValid()) {
      FillPrimaryOptions();
      FillSecondaryOptions();
    }
    UpdateOverviewCalcs();
    UpdateDetailCalcs();
  } catch (const std::exception& e) {
    // No stale figures: both grids are emptied until the next good update.
    FDetailCalcs->Years().Clear();
    FGridCDS->DataChanged();
    FOverviewModel->clear();
    ShowError(e.what());
    return;
  }
  FError->hide();
  FTabs->show();
}

void TframeDBCompareOptions::FillOptionList(QComboBox& aCombo, std::string& aStored, const TSelectOptions& aSelect) {
  if (FInitializing > 0 || !GetShowPage(WorkingWith(), pasDisplay, FRetireCalcs)) return;
  ++FInitializing;
  struct Done {
    int& Counter;
    ~Done() { --Counter; }
  } done{FInitializing};
  const TDBAccount& act = *DefinedBenefitAccount(FRetireCalcs, WorkingWith());
  std::string wanted = Trim(aCombo.currentText().toStdString());
  if (wanted.empty()) wanted = aStored;
  const TDBOptionList list = aSelect(act, wanted);
  FillCombo(aCombo, list);
  aCombo.setEnabled(list.Enabled);
  if (list.Filled) aStored = list.Text();
}

void TframeDBCompareOptions::FillPrimaryOptions() {
  FillOptionList(*FPrimary, FSettings[WorkingWith()].Primary, [](const TDBAccount& aAct, const std::string& aWanted) {
    const Currency first = aAct.Options().IsEmpty() ? Currency() : aAct.Options().Items(0)->MonthlyValue();
    return kivu::FillPrimaryOptions(VisibleOptionChoices(aAct), first, aWanted);
  });
}

void TframeDBCompareOptions::FillSecondaryOptions() {
  const std::string primary = FPrimary->currentText().toStdString();
  FillOptionList(*FSecondary, FSettings[WorkingWith()].Alternative,
                 [&primary](const TDBAccount& aAct, const std::string& aWanted) {
                   return kivu::FillSecondaryOptions(VisibleOptionChoices(aAct), primary, aWanted);
                 });
}

void TframeDBCompareOptions::UpdateDetailCalcs() {
  FDetailCalcs->UpdateCalcs(WorkingWith(), FPrimary->currentText().toStdString(), FROR->value(),
                            FSecondary->currentText().toStdString());
  FGridCDS->DataChanged();
}

void TframeDBCompareOptions::UpdateOverviewCalcs() {
  FOverviewCalcs->SetBenefitValue(FAnnual->isChecked() ? obvAnnual : obvMonthly);
  FOverviewCalcs->UpdateCalcs(WorkingWith());
  bool captured = false;
  if (FExpandedGroupRows.empty()) {
    TDBAccount* act = DefinedBenefitAccount(FRetireCalcs, WorkingWith());
    FExpandedGroupRows.assign(static_cast<std::size_t>(act ? act->Options().VisibleCount() : 0), true);
    const std::vector<bool> current = FOverviewGrid->groupExpansion();
    for (std::size_t i = 0; i < FExpandedGroupRows.size() && i < current.size(); ++i)
      FExpandedGroupRows[i] = current[i];
    captured = true;
  }
  FOverviewModel->beginUpdate();
  FOverviewModel->clear();
  for (const TDBOverviewItem& item : FOverviewCalcs->Data()) {
    std::vector<Variant> values{Variant(item.OptionName()), Variant(item.Descrip())};
    values.push_back(item.Retirement() > Currency() ? Variant(item.Retirement()) : Variant());
    for (int y = 0; y < 4; ++y) values.push_back(Variant(item.YearValue(y)));
    FOverviewModel->appendRecord(std::move(values));
  }
  FOverviewModel->endUpdate();
  FOverviewGrid->expandAll();
  if (captured)
    QTimer::singleShot(0, this, [this] {
      const std::size_t groups = FOverviewGrid->groupExpansion().size();
      std::vector<bool> expansion(groups, true);
      for (std::size_t i = 0; i < groups && i < FExpandedGroupRows.size(); ++i) expansion[i] = FExpandedGroupRows[i];
      FOverviewGrid->setGroupExpansion(expansion);
      FExpandedGroupRows.clear();
    });
}

void TframeDBCompareOptions::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(this), "DB Cost of Option");
}

void TframeDBCompareOptions::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmPrint->Pipelines()) aPipelines.Add(*pipeline);
}

void TframeDBCompareOptions::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  TdmCostOfDBOptionPrint& print = *FdmPrint;
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TOptionPair& pair = FSettings[cs];
    bool allow = FRetireCalcs && cs <= FRetireCalcs->HighCS() && GetShowPage(cs, pasPrinting, FRetireCalcs) &&
                 !pair.Primary.empty() && !pair.Alternative.empty();
    if (allow) {
      const TDBActBaseOptions& options = DefinedBenefitAccount(FRetireCalcs, cs)->Options();
      allow = options.GetIndexByName(pair.Primary, true) >= 0 && options.GetIndexByName(pair.Alternative, true) >= 0;
    }
    print.SetAllow(cs, allow);
    if (allow) {
      print.SetPrimaryOptionName(cs, pair.Primary);
      print.SetSecondaryOptionName(cs, pair.Alternative);
    }
  }
  print.ShowAccumDiffWithROR = FIncludeROR->isChecked();
  print.ROR = FROR->value();
  print.PreparePrint();
  FDetailCalcs->PrimaryOptionName = FPrimary->currentText().toStdString();
  FDetailCalcs->SecondaryOptionName = FSecondary->currentText().toStdString();
}

}  // namespace kivu
