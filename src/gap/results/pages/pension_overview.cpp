#include "gap/results/pages/pension_overview.h"

#include "ui/framework/dock_site.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_saving_values.h"
#include "gap_core/results/db_option_grid_layout.h"
#include "gap_core/results/overview_values.h"
#include "gap/results/pages/db_fas_method_dialog.h"
#include "gap/results/pages/db_option_grid.h"
#include "gap/results/pages/grid_width_handle.h"
#include "gap/results/pages/overview_grid_options.h"
#include "gap/results/pages/overview_value_group.h"
#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/federal_account.h"
#include "pension/federal/fed_supplemental.h"
#include "pension/service_years_texts.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "platform/async/ui_queue.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/amount_texts.h"
#include "shared/cmdline.h"
#include "shared/duration_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"
#include "ui/framework/layout_control.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr char kSettingsSection[] = "TfrmPensionOverview";
constexpr char kDetailsKey[] = "DBDetailsDisplayOption";

std::string Years(double aYears) { return GetYearsDescription(aYears, true, false, true); }

QLabel* NewLabel(const QString& aName, QWidget* aParent) {
  auto* label = new QLabel(aParent);
  label->setObjectName(aName);
  return label;
}

// One row a message: its type as the info, warning or error picture, the
// account and the text.
QTableWidget* NewMessageGrid(QWidget* aParent) {
  auto* grid = new QTableWidget(0, 3, aParent);
  grid->setObjectName("grdActMsgs");
  grid->setHorizontalHeaderLabels({"", "Account", "Message"});
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setWordWrap(true);
  return grid;
}

// A scenario label of the Social Security group: bold tags rendered,
// wrapped within a narrow column.
QLabel* NewScenarioLabel(const QString& aName, QWidget* aParent) {
  constexpr int kWrapWidth = 200;
  QLabel* label = NewLabel(aName, aParent);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setMaximumWidth(kWrapWidth);
  label->hide();
  return label;
}

void ShowMarkup(QLabel& aLabel, const std::string& aMarkup) {
  aLabel.setText(kui::LayoutMarkupToHtml(QString::fromStdString(aMarkup)));
  aLabel.setVisible(!aMarkup.empty());
}

}  // namespace

const TDBCalcFrameClass& TfrmPensionOverview::Class() {
  static const TDBCalcFrameClassOf<TfrmPensionOverview> c("TfrmPensionOverview");
  return c;
}

void RegisterOverviewPage() { RegisterDBCalcForm(TfrmPensionOverview::Class()); }

TfrmPensionOverview::TfrmPensionOverview(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                         TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmPensionOverview");
  QWidget& main = *dpnlMain();
  auto* mainLayout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  auto* scroll = new QScrollArea(&main);
  scroll->setWidgetResizable(true);
  FContent = new QWidget(scroll);
  FContent->setObjectName("lctrlData");
  scroll->setWidget(FContent);
  if (mainLayout) mainLayout->addWidget(scroll);
  auto* layout = new QVBoxLayout(FContent);

  BuildHeader();
  layout->addWidget(FHeaderGroup);

  FSSGroup = new QGroupBox("Social Security", FContent);
  FSSGroup->setObjectName("lgSocialSecurity");
  auto* ss = new QGridLayout(FSSGroup);
  const char* ssCaptions[] = {"Start Age", "Start Date", "Initial Monthly Value"};
  QLabel** ssValues[] = {&FSSStartAge, &FSSStartDate, &FSSInitialValue};
  for (int r = 0; r < 3; ++r) {
    FSSCaptions[r] = new QLabel(ssCaptions[r], FSSGroup);
    ss->addWidget(FSSCaptions[r], r, 0);
    *ssValues[r] = NewLabel(QString("lblSS%1").arg(r), FSSGroup);
    ss->addWidget(*ssValues[r], r, 1, Qt::AlignRight);
  }
  FSSDetails = NewScenarioLabel("lblSSScenarioDetails", FSSGroup);
  ss->addWidget(FSSDetails, 3, 0, 1, 2);
  FSSErrors = NewScenarioLabel("lblSSScenarioErrors", FSSGroup);
  ss->addWidget(FSSErrors, 4, 0, 1, 2);
  layout->addWidget(FSSGroup);

  FMsgGroup = new QGroupBox("Warnings and Errors for Accounts", FContent);
  FMsgGroup->setObjectName("lgActMsgs");
  auto* msgs = new QVBoxLayout(FMsgGroup);
  FMsgGrid = NewMessageGrid(FMsgGroup);
  msgs->addWidget(FMsgGrid);
  FMsgGroup->hide();
  layout->addWidget(FMsgGroup);

  FNeedGroup = AddGroup("Retirement Income Need", "lgIncomeNeed");
  layout->addWidget(FNeedGroup);
  FDCGroup = AddGroup("Retirement Account", "lgDCRetirementAccount");
  FSavingsGroup = AddGroup("Additional Savings", "lgDCAdditionalSavings");
  FLifeBalanceGroup = AddGroup("Total Cash Balance at Life Expectancy by Account Type", "lgLifeExpectBalances");
  for (TOverviewValueGroup* g : {FDCGroup, FSavingsGroup, FLifeBalanceGroup}) layout->addWidget(g);

  FDBGroup = new QGroupBox(FContent);
  FDBGroup->setObjectName("lgDBAnnualCalculation");
  auto* db = new QVBoxLayout(FDBGroup);
  auto* lines = new QWidget(FDBGroup);
  FDBLinesLayout = new QGridLayout(lines);
  db->addWidget(lines);
  BuildFASCell(lines);
  auto* gridRow = new QWidget(FDBGroup);
  auto* gridLayout = new QHBoxLayout(gridRow);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  FOptionsView = new kui::GridView(gridRow);
  gridLayout->addWidget(FOptionsView);
  FGridWidthHandle = new TGridWidthHandle(*FOptionsView, gridRow);
  FGridWidthHandle->OnWidthDragged = [this](int aWidth) {
    PensionConfig().SetDBOptionGridHSizing(TDBOptionGridLayout::StoredWidth(aWidth, FOptionsView->logicalDpiX()));
    ApplyFooterLayout();
  };
  gridLayout->addWidget(FGridWidthHandle);
  gridLayout->addStretch();
  db->addWidget(gridRow);
  FGridNote = NewLabel("lblDBGridNote", FDBGroup);
  FGridNote->setWordWrap(true);
  FGridNote->hide();
  db->addWidget(FGridNote);
  layout->addWidget(FDBGroup);
  FTSPGroup = AddGroup(QString::fromStdString(TRetireCalcSettings::TSPActName()), "lgTSP");
  FLeaveGroup = AddGroup("Annual Leave Payout", "lgAnnualLeave");
  FSupplementGroup = AddGroup("FERS Supplement", "lgFERSSupplement");
  for (TOverviewValueGroup* g : {FTSPGroup, FLeaveGroup, FSupplementGroup}) layout->addWidget(g);

  // The footer: the calculation notes and the script's debug values.
  FFooter = new QWidget(FContent);
  FFooter->setObjectName("lgFooter");
  FFooterLayout = new QBoxLayout(QBoxLayout::LeftToRight, FFooter);
  FFooterLayout->setContentsMargins(0, 0, 0, 0);
  FNotesGroup = new QGroupBox("Calculation Notes", FFooter);
  FNotesGroup->setObjectName("lgDBNotes");
  auto* notes = new QVBoxLayout(FNotesGroup);
  FNotes = NewLabel("lblDBNotes", FNotesGroup);
  FNotes->setWordWrap(true);
  notes->addWidget(FNotes);
  FIncludeDebugNotes = new QCheckBox("Include Debug Notes", FNotesGroup);
  FIncludeDebugNotes->setObjectName("lcbDBNotesIncludeDebugNotes");
  FIncludeDebugNotes->setVisible(IsDebugMode());
  connect(FIncludeDebugNotes, &QCheckBox::clicked, this, [this] { UpdateNotes(); });
  notes->addWidget(FIncludeDebugNotes);
  FFooterLayout->addWidget(FNotesGroup, 1);
  FDebugGroup = new QGroupBox("Calculation Values", FFooter);
  FDebugGroup->setObjectName("lgDBDebugValues");
  auto* debug = new QVBoxLayout(FDebugGroup);
  FDebugTabs = new QTabWidget(FDebugGroup);
  debug->addWidget(FDebugTabs);
  FDebugGroup->hide();
  FFooterLayout->addWidget(FDebugGroup, 1, Qt::AlignTop);
  // Takes the room the notes, held to the grid's width, leave on the right.
  FFooterLayout->addStretch(0);
  layout->addWidget(FFooter);
  layout->addStretch();

}

TOverviewValueGroup* TfrmPensionOverview::AddGroup(const QString& aTitle, const QString& aName) {
  auto* group = new TOverviewValueGroup(aTitle, aName, FContent);
  group->hide();
  FGroups.push_back(group);
  return group;
}

TfrmPensionOverview::~TfrmPensionOverview() {
  if (FFASDialog) {
    FFASDialog->OnClosed = nullptr;
    delete FFASDialog.data();
  }
  if (TMemIniFile* ini = SettingsIni()) {
    ini->WriteInteger(kSettingsSection, kDetailsKey, FDBDetailsDisplayOption);
    if (FOptionGrid && FDBGridSettingsLoaded) FOptionGrid->Layout().SaveSettings(*ini, GetSettingsCaption());
  }
  // The grid's view goes before the model it shows.
  delete FOptionsView;
  FOptionGrid.reset();
}

TPensionConfig& TfrmPensionOverview::PensionConfig() const {
  if (FPensionConfig) return *FPensionConfig;
  if (!FOwnConfig) const_cast<TfrmPensionOverview*>(this)->FOwnConfig = std::make_unique<TPensionConfig>();
  return *FOwnConfig;
}

void TfrmPensionOverview::BuildHeader() {
  FHeaderGroup = new QGroupBox(FContent);
  FHeaderGroup->setObjectName("lgHeader");
  FHeaderLayout = new QGridLayout(FHeaderGroup);
  FHeaderLayout->addWidget(new QLabel("Current", FHeaderGroup), 0, 1, Qt::AlignRight);
  FHeaderLayout->addWidget(new QLabel("Retirement", FHeaderGroup), 0, 2, Qt::AlignRight);
}

QComboBox* TfrmPensionOverview::AddCombo(QGridLayout& aLayout, int aRow, const QString& aCaption,
                                         const QStringList& aItems) {
  auto* combo = new QComboBox(aLayout.parentWidget());
  combo->addItems(aItems);
  aLayout.addWidget(new QLabel(aCaption, aLayout.parentWidget()), aRow, 0);
  aLayout.addWidget(combo, aRow, 1);
  connect(combo, &QComboBox::currentIndexChanged, this, [this, combo](int) { OptionsChanged(combo); });
  return combo;
}

void TfrmPensionOverview::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  if (TMemIniFile* ini = SettingsIni()) {
    const int option = ini->ReadInteger(kSettingsSection, kDetailsKey, 0);
    FDBDetailsDisplayOption = option == 1 ? 1 : 0;
  }
  BuildSidePanels();
}

void TfrmPensionOverview::BuildSidePanels() {
  if (FdpnlGridConfig) return;
  const QStringList lifeItems = {"Age at Life Expectancy", "Number of Years"};
  const QStringList freqItems = {"Monthly", "Per Paycheck"};
  ++FLoading;
  kui::DockPanel* dbPanel = CreateDockPanel("dpnlDBGridConfig1", "Defined Benefit Config");
  auto* dbLayout = new QGridLayout(dbPanel->content());
  FDBLifeExpect = AddCombo(*dbLayout, 0, "Life Expectancy Display Value", lifeItems);
  FDBSavingsFreq = AddCombo(*dbLayout, 1, "Additional Savings Frequency", freqItems);
  FGridOptions = new TOverviewGridOptions(*dbLayout, 2, this);
  FGridOptions->SetFromLayout(TDBOptionGridLayout(), PensionConfig());
  ConnectGridOptions();
  kui::DockPanel* panel = CreateDockPanel("dpnlGridConfig1", "Config");
  auto* layout = new QGridLayout(panel->content());
  FLifeExpect = AddCombo(*layout, 0, "Life Expectancy Display Value", lifeItems);
  FSavingsFreq = AddCombo(*layout, 1, "Additional Savings Frequency", freqItems);
  FdpnlDBGridConfig = dbPanel;
  FdpnlGridConfig = panel;
  SetCombosFromConfig();
  --FLoading;
  LoadDockPanelStates();
  if (FDisplayedPlanType >= 0) ShowPanelFor(FDisplayedPlanType);
  if (FDisplayedPlanType == 1) {
    auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
    TDBAccount* act = person ? person->DBAct() : nullptr;
    SyncGridOptions(act ? act->DBPlan() : nullptr);
  }
}

void TfrmPensionOverview::LoadDockPanelStates() {
  if (!FdpnlGridConfig) return;
  TfrmDBCalcBaseFrame::LoadDockPanelStates();
  // The stored visibility was the last person's: the panel that fits the
  // person shown now is offered, the other one not.
  if (FDisplayedPlanType < 0) return;
  FShownPanelType = -1;
  ShowPanelFor(FDisplayedPlanType);
}

void TfrmPensionOverview::SaveDockPanelStates() {
  if (FdpnlGridConfig) TfrmDBCalcBaseFrame::SaveDockPanelStates();
}

void TfrmPensionOverview::SetCombosFromConfig() {
  ++FLoading;
  const TPensionConfig& config = PensionConfig();
  for (QComboBox* c : {FLifeExpect, FDBLifeExpect})
    if (c) c->setCurrentIndex(config.LifeExpectDisplayOption() == ledoNumYears ? 1 : 0);
  for (QComboBox* c : {FSavingsFreq, FDBSavingsFreq})
    if (c) c->setCurrentIndex(config.AddSavingsFreq() == asfPrePaycheck ? 1 : 0);
  --FLoading;
}

void TfrmPensionOverview::OptionsChanged(QComboBox* aSource) {
  if (FLoading > 0 || !aSource) return;
  const bool dbPanel = aSource == FDBLifeExpect || aSource == FDBSavingsFreq;
  TPensionConfig& config = PensionConfig();
  const TAddSavingsFreq oldFreq = config.AddSavingsFreq();
  config.SetLifeExpectDisplayOption(LifeExpectCombo(dbPanel)->currentIndex() == 1 ? ledoNumYears : ledoLifeExpectAge);
  config.SetAddSavingsFreq(SavingsFreqCombo(dbPanel)->currentIndex() == 1 ? asfPrePaycheck : asfMonthly);
  SetCombosFromConfig();
  if (FGridOptions) FGridOptions->StoreSizeOptions(config);
  WriteLifeExpectRows();
  if (config.AddSavingsFreq() != oldFreq) DoCalcValueChanged(pcvaNone, {}, "");
}

TRetireSavingsSolutionSet TfrmPensionOverview::GetConfigurableControls(TValueSetFor) const {
  return TRetireSavingsSolutionSet::Range(cvWaiting, cvAddSavingsRetireROR);
}

void TfrmPensionOverview::GetCapture(TCaptureList& aCap) {
  // The content widget stands for its window.
  aCap.Add(reinterpret_cast<std::uintptr_t>(FContent), "Overview");
}

void TfrmPensionOverview::LoadData() {
  TfrmDBCalcBaseFrame::LoadData();
  FDataChanged = false;
}

void TfrmPensionOverview::SaveData() {
  TfrmDBCalcBaseFrame::SaveData();
  FDataChanged = false;
}

void TfrmPensionOverview::PreparePrint() {
  TfrmDBCalcBaseFrame::PreparePrint();
  if (!FOptionGrid) return;
  const TDBOptionGridChoices& choices = FOptionGrid->Layout().Choices();
  TPensionConfig& config = PensionConfig();
  config.SetDBGridShowAddSavings(choices.ShowAddSavings);
  config.SetDBGridShowAddSavingsInMonths(choices.ShowAddSavingsInMonths);
  config.SetDBGridAddSavingsPosition(choices.SavingsPosition);
}

void TfrmPensionOverview::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  if (aState == pasPrinting || !FRetireCalcs) return;
  FRetireCalcs->Invalidate();
  TRetirePersonBase& person = FRetireCalcs->Persons(WorkingWith());
  FHeaderGroup->setTitle(QString::fromStdString(Format("Values for %s", {GetPersonsFirstName(WorkingWith())})));
  UpdateHeader();
  UpdateSocialSecurity();
  auto* retirePerson = dynamic_cast<TRetirePerson*>(&person);
  TPensionAccount* pension = retirePerson ? retirePerson->Pension() : nullptr;
  const int planType = pension ? pension->PlanType() : 0;
  for (TOverviewValueGroup* group : FGroups) group->hide();
  if (pension && pension->Dirty()) pension->Calculate();
  FDBGroup->setVisible(planType == 1);
  if (retirePerson && (planType == 0 || planType == 2)) UpdateDCAct(*retirePerson);
  if (planType == 1) UpdateDBAct();
  UpdateIncomeNeed();
  ShowPanelFor(planType);
  UpdateActMsgs();
  UpdateNotes();
  UpdateDebugValues(pension ? retirePerson : nullptr);
  ApplyGridWidth();
  ApplyFooterLayout();
  SetDirty(false);
}

void TfrmPensionOverview::ShowPanelFor(int aPlanType) {
  // The first display comes before the panels exist; they take it when made.
  FDisplayedPlanType = aPlanType;
  if (!FdpnlGridConfig || aPlanType == FShownPanelType) return;
  FShownPanelType = aPlanType;
  // The dock's own visibility: the other panel's tab goes from the edge too.
  FdpnlDBGridConfig->SetVisible(aPlanType == 1);
  FdpnlGridConfig->SetVisible(aPlanType != 1);
}

void TfrmPensionOverview::UpdateHeader() {
  ++FHeaderWrites;
  for (const THeaderRow& row : FHeaderRows) {
    FHeaderLayout->removeWidget(row.Caption);
    FHeaderLayout->removeWidget(row.Current);
    FHeaderLayout->removeWidget(row.Retirement);
    delete row.Caption;
    delete row.Current;
    delete row.Retirement;
  }
  FHeaderRows.clear();
  TRetirePersonBase& p = FRetireCalcs->Persons(WorkingWith());
  const auto add = [this](const std::string& aCaption, const std::string& aCurrent, const std::string& aRetire,
                          bool aLifeExpect, bool aSpouse) {
    const int r = static_cast<int>(FHeaderRows.size()) + 1;
    THeaderRow row{new QLabel(QString::fromStdString(aCaption), FHeaderGroup),
                   new QLabel(QString::fromStdString(aCurrent), FHeaderGroup),
                   new QLabel(QString::fromStdString(aRetire), FHeaderGroup), aLifeExpect, aSpouse};
    FHeaderLayout->addWidget(row.Caption, r, 0);
    FHeaderLayout->addWidget(row.Current, r, 1, Qt::AlignRight);
    FHeaderLayout->addWidget(row.Retirement, r, 2, Qt::AlignRight);
    FHeaderRows.push_back(row);
  };
  add("Date", DateToStr(Now()), DateToStr(p.RetireDate()), false, false);
  add("Age", Years(p.CurrentAge()), Years(p.RetireAgeDbl()), false, false);
  add("", "", "", true, false);
  auto* person = dynamic_cast<TRetirePerson*>(&p);
  TPensionAccount* pension = person ? person->Pension() : nullptr;
  auto* federal = dynamic_cast<TFederalAccount*>(pension);
  const TDateTime today = Date();
  if (pension && pension->PlanType() != 0 && pension->ShowYOS() && !pension->ShowCreditingAndQualifingYOS()) {
    if (federal)
      add("Years of Service (YOS)", federal->GetQualifyingServiceThrough(today).Text(),
          federal->GetQualifyingService().Text(), false, false);
    else {
      const TServiceYearsTexts service = CreditingServiceTexts(*pension, today);
      add("Years of Service (YOS)", service.Current, service.Retirement, false, false);
    }
  }
  auto* db = dynamic_cast<TDBAccount*>(pension);
  if (db && pension->PlanType() != 0 && pension->ShowCreditingAndQualifingYOS()) {
    if (federal) {
      add("Qualifying YOS", federal->GetQualifyingServiceThrough(today).Text(),
          federal->GetQualifyingService().Text(), false, false);
      add("Crediting YOS", federal->GetCreditingServiceThrough(today).Text(), federal->GetCreditingService().Text(),
          false, false);
    } else {
      add("Qualifying YOS", Years(db->QualifyingYOSThrough(today)), Years(db->QualifyingYOS()), false, false);
      const TServiceYearsTexts crediting = CreditingServiceTexts(*db, today);
      add("Crediting YOS", crediting.Current, crediting.Retirement, false, false);
    }
  }
  if (federal && pension->PlanType() == 1 && pension->Plan() && pension->Plan()->IsFederalPlan())
    add("YOS Credited from Sick Leave", federal->GetSickLeaveServiceCurr().GetDescription(0),
        federal->GetSickLeaveServiceAtRetire().GetDescription(0), false, false);
  if (FRetireCalcs->HasSpouse() || p.ShowSpouse()) {
    const TClientSpouse other = WorkingWith() == csClient ? csSpouse : csClient;
    add(GetPersonsFirstName(other), "", "", false, true);
    add("Age", Years(p.SpousesAge()), Years(p.RetireSpouseAge()), false, true);
    add("", "", "", true, true);
  }
  WriteLifeExpectRows();
  if (FdmPenData) FMonthsToWait = FdmPenData->MonthsToWait();
  if (FdmDBCalcs) FdmDBCalcs->SetMonthsToWait(FMonthsToWait);
}

void TfrmPensionOverview::WriteLifeExpectRows() {
  if (!FRetireCalcs) return;
  ++FLifeExpectWrites;
  TRetirePersonBase& p = FRetireCalcs->Persons(WorkingWith());
  const TLifeExpectDisplayOption option = PensionConfig().LifeExpectDisplayOption();
  for (const THeaderRow& row : FHeaderRows) {
    if (!row.LifeExpect) continue;
    row.Caption->setText(QString::fromStdString(LifeExpectCaption(option)));
    if (!row.Spouse) {
      row.Current->setText(QString::fromStdString(LifeExpectText(option, p.CurrentAge(), p.CurrentLifeExpect())));
      row.Retirement->setText(QString::fromStdString(
          option == ledoNumYears ? Years(p.RetireLifeExpectYears()) : Years(p.RetireLifeExpectAgeCalc())));
    } else {
      row.Current->setText(QString::fromStdString(LifeExpectText(option, p.SpousesAge(), p.SpousesLifeExpect())));
      row.Retirement->setText(QString::fromStdString(option == ledoNumYears
                                                         ? Years(p.RetireSpouseLifeExpectYears())
                                                         : Years(p.RetireSpouseLifeExpectAgeCalc())));
    }
  }
}

void TfrmPensionOverview::UpdateSocialSecurity() {
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
  if (!person) {
    FSSGroup->hide();
    return;
  }
  TSocialSecurityAct& ss = person->SocialSecurity();
  const bool active = ss.Active();
  ShowMarkup(*FSSDetails, active ? SSScenarioDetailsText(ss, WorkingWith() == csClient) : std::string());
  ShowMarkup(*FSSErrors, active ? std::string() : SSScenarioErrorsText(ss));
  // An account that cannot pay keeps its group only to say why.
  for (QLabel* label : FSSCaptions) label->setVisible(active);
  for (QLabel* label : {FSSStartAge, FSSStartDate, FSSInitialValue}) label->setVisible(active);
  FSSGroup->setVisible(active || !FSSErrors->isHidden());
  if (!active) return;
  const bool started = ss.StartDate() > 0;
  FSSStartAge->setText(started ? QString::fromStdString(Years(ss.SSStartAge())) : "N/A");
  FSSStartDate->setText(started ? QString::fromStdString(DateToStr(ss.StartDate())) : "N/A");
  FSSInitialValue->setText(started ? QString::fromStdString(OverviewMoney(ss.InitialValue())) : "N/A");
}

std::vector<std::string> TfrmPensionOverview::SocialSecurityLines() const {
  std::vector<std::string> lines;
  if (FSSGroup->isHidden()) return lines;
  const QLabel* values[] = {FSSStartAge, FSSStartDate, FSSInitialValue};
  for (int r = 0; r < 3; ++r)
    if (!values[r]->isHidden())
      lines.push_back(FSSCaptions[r]->text().toStdString() + "|" + values[r]->text().toStdString());
  for (const QLabel* label : {FSSDetails, FSSErrors})
    if (!label->isHidden()) lines.push_back(label->text().toStdString());
  return lines;
}

void TfrmPensionOverview::ClearDBLines() {
  FDBLinesLayout->removeWidget(FFASCell);
  FFASCell->hide();
  for (auto& [caption, value] : FDBLines) {
    delete caption;
    delete value;
  }
  FDBLines.clear();
}

void TfrmPensionOverview::AddDBLine(const std::string& aCaption, const std::string& aValue) {
  QWidget* parent = FDBLinesLayout->parentWidget();
  const int r = static_cast<int>(FDBLines.size());
  auto* caption = new QLabel(QString::fromStdString(aCaption), parent);
  auto* value = new QLabel(QString::fromStdString(aValue), parent);
  FDBLinesLayout->addWidget(caption, r, 0);
  FDBLinesLayout->addWidget(value, r, 1, Qt::AlignRight);
  FDBLines.emplace_back(caption, value);
}

std::vector<std::string> TfrmPensionOverview::HeaderCaptions() const {
  std::vector<std::string> captions;
  for (const THeaderRow& row : FHeaderRows) captions.push_back(row.Caption->text().toStdString());
  return captions;
}

std::string TfrmPensionOverview::HeaderValue(const std::string& aCaption, int aColumn) const {
  for (const THeaderRow& row : FHeaderRows)
    if (row.Caption->text().toStdString() == aCaption)
      return (aColumn == 0 ? row.Current : row.Retirement)->text().toStdString();
  return {};
}

std::vector<std::string> TfrmPensionOverview::DBLines() const {
  std::vector<std::string> lines;
  for (const auto& [caption, value] : FDBLines)
    lines.push_back(caption->text().toStdString() + "|" + value->text().toStdString());
  return lines;
}

void TfrmPensionOverview::SyncGridOptions(const TDBPlan* aPlan) {
  // The first display may come before the side panels exist; building them
  // calls this again.
  if (!FGridOptions || !FOptionGrid) return;
  if (!FGridOptionsSynced && FDBGridSettingsLoaded) {
    ++FLoading;
    FGridOptions->SetFromLayout(FOptionGrid->Layout(), PensionConfig());
    --FLoading;
    FGridOptionsSynced = true;
  }
  FGridOptions->SetSavingsCaptions(GetAddSavingsTitle(WorkingWith()),
                                   GetAddSavingsCaption(WorkingWith(), true, MonthsToWait()));
  FGridOptions->SetPercentOfPrimaryAllowed(aPlan ? aPlan->Options().CalcsUsePercentOfPrimary() : true);
}

void TfrmPensionOverview::UpdateDBAct() {
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
  TDBAccount* act = person ? person->DBAct() : nullptr;
  ClearDBLines();
  // The option rows never read an account the person no longer has.
  if (!act && FDBOptionsData) FDBOptionsData->SetDBAct(nullptr);
  if (!act) return;
  act->Calculate();
  TDBPlan* plan = act->DBPlan();
  FDBGroup->setTitle(QString::fromStdString(
      Format("%s Annual Calculation", {plan ? plan->Terms().Term(dbptPrimaryOption) : std::string("Primary")})));

  const TDBCrediting* rule = act->Crediting();
  const std::string fas = plan ? plan->Terms().Term(dbptFAS) : std::string("Final Average Salary");
  if (rule && rule->CreditingMethod() == dbcmISS) {
    TDBActISSCrediting& ssil = act->SSIL();
    AddDBLine("Socal Security Integration Level", OverviewMoney(ssil.SSIL()));
    AddFASLine(*act, Format("%s (%d Years)", {fas, rule->FASYears()}));
    const bool annual = act->UseAnnualCrediting();
    const std::string fasAbbr = plan ? plan->Terms().TermAbbr(dbptFAS) : std::string("FAS");
    AddDBLine(IntegrationBelowCaption(rule->SSIL().FirstTierMethod(), fasAbbr),
              IntegrationTierText(ssil.BelowIncome(),
                                  PensionPercentText(annual ? ssil.CreditingFactorBelow() : ssil.BelowPercent()),
                                  annual, ssil.YOS(), ssil.BelowValue()));
    AddDBLine("Above SSIL",
              IntegrationTierText(ssil.AboveIncome(),
                                  PensionPercentText(annual ? ssil.CreditingFactorAbove() : ssil.AbovePercent()),
                                  annual, ssil.YOS(), ssil.AboveValue()));
    AddDBLine("Total Annual Value", OverviewMoney(act->PrePenaltyValue()));
  } else if (rule && rule->CreditingMethod() != dbcmNone) {
    AddFASLine(*act, fas);
    const TCreditingCells cells = CreditingCells(act->UseAnnualCrediting(), act->MaxPercentCreditingUsed(),
                                                 act->AnnualCrediting(), act->CreditingYOS(), act->CreditingValue());
    AddDBLine(plan ? plan->Terms().Term(dbptPercentCrediting) : std::string("Percent Crediting"), cells.Crediting);
    if (!cells.Hint.empty()) {
      FDBLines.back().first->setToolTip(QString::fromStdString(cells.Hint));
      FDBLines.back().second->setToolTip(QString::fromStdString(cells.Hint));
    }
    if (!cells.Years.empty()) AddDBLine("Years of Service", cells.Years);
    AddDBLine("Annual Value", OverviewMoney(act->PrePenaltyValue()));
  } else if (rule && rule->ShowFAS()) {
    AddFASLine(*act, "Final Average Salary");
  }
  bool penaltyShown = false;
  TDBEarlyRetire& early = act->EarlyRetire();
  if (early.IsEarly() && early.PenaltyValue() > Currency()) {
    AddDBLine(Format("Penalty of %s for Retiring %d Months Early",
                     {PensionPercentText(early.PenaltyPercent()), early.MonthsEarly()}),
              OverviewMoney(early.PenaltyValue()));
    penaltyShown = true;
  }
  if (TDBActPrimaryOption* primary = act->PrimaryOption()) {
    if (primary->HasDivorceReduction())
      AddDBLine("Divorce Reduction", OverviewMoney(Currency(primary->MonthlyDivorceReduct().ToDouble() * 12)));
    if (ShowPrimaryValueLine(penaltyShown, primary->AnnualValue(), act->PrePenaltyValue()))
      AddDBLine("Calculated Annual Value for " + primary->Name(), OverviewMoney(primary->AnnualValue()));
  }
  // Cash sub-accounts with a balance at retirement.
  if (plan && !plan->CashAct().Name().empty() && act->CashAct().Active())
    AddDBLine(CashBalanceCaption(plan->CashAct().Name()), OverviewMoney(act->CashAct().RetireBalance()));
  for (int i = 0; i < act->CashActs().Count(); ++i) {
    TDBCashAccount* cash = act->CashActs().Items(i);
    if (cash->Active() && cash->RetireBalance() > Currency())
      AddDBLine(CashBalanceCaption(cash->ActName()), OverviewMoney(cash->RetireBalance()));
  }
  if (plan && plan->IsFederalPlan()) UpdateFederal(*act);

  // The payout options: rows rebuilt after the current event.
  if (!FDBOptionsData) {
    FDBOptionsData = std::make_unique<TDBOptionData>(*FRetireCalcs);
    FDBOptionsData->OnErrorBox = [](const std::string& aTitle, const std::string& aText) {
      kui::Dialogs::current().message(QString::fromStdString(aText), QString::fromStdString(aTitle),
                                      kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    };
    FDBOptionsData->OnEditedData = [this] { async::enqueueInUiThread([this] { RefreshOptionRows(); }, this); };
    FOptionGrid = std::make_unique<TDBOptionGrid>(*FOptionsView, *FDBOptionsData);
    connect(FOptionsView, &QAbstractItemView::clicked, this, [this](const QModelIndex& aIndex) {
      OptionCellClicked(FOptionsView->sourceRow(aIndex), aIndex.column());
    });
  }
  TDBOptionGridLayout& layout = FOptionGrid->Layout();
  const TRetireTaxMethod taxMethod = FRetireCalcs->Settings().TaxMethod();
  if (!FDBGridSettingsLoaded) {
    if (TMemIniFile* ini = SettingsIni()) layout.LoadSettings(*ini, GetSettingsCaption(), taxMethod);
    else layout.SetDefaultColumns(taxMethod);
    FDBGridSettingsLoaded = true;
    FGridOptionsSynced = false;
  }
  FDBGridColumsConfigured = true;
  FLastTaxMethod = taxMethod;
  FOptionGrid->SetDBPerson(true);
  const int months = MonthsToWait();
  SyncGridOptions(plan);
  FOptionGrid->SetCustomization(FGridOptions && FGridOptions->Customization(), plan && plan->AllowsEditingOptions());
  ApplyOptionGridLayout();
  FOptionGrid->SetPercentOfPrimaryDecimals(plan ? plan->Options().NumDecOptionGrid() : 4);
  FDBOptionsData->SetDBAct(act);
  FDBOptionsData->SetMonthsToWait(months);
  async::enqueueInUiThread([this] { RefreshOptionRows(); }, this);
}

void TfrmPensionOverview::UpdateNotes() {
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(WorkingWith()));
  TPensionAccount* pension = person ? person->Pension() : nullptr;
  std::vector<TOverviewNote> notes;
  if (pension)
    for (int i = 0; i < pension->Notations().Count(); ++i)
      notes.push_back({pension->Notations().NotationID(i), pension->Notations().Notation(i)});
  FNotesGroup->setVisible(!notes.empty());
  const bool withDebug = !FIncludeDebugNotes->isHidden() && FIncludeDebugNotes->isChecked();
  FNotes->setText(QString::fromStdString(CalculationNotesText(notes, withDebug)));
}

void TfrmPensionOverview::ApplyGridWidth() {
  const TPensionConfig& config = PensionConfig();
  FGridWidthHandle->setVisible(!config.DBOptionGridFullSize() && config.DBOptionGridAllowHSizing());
  if (config.DBOptionGridFullSize()) {
    FOptionsView->setMinimumWidth(0);
    FOptionsView->setMaximumWidth(QWIDGETSIZE_MAX);
    return;
  }
  const int width = TDBOptionGridLayout::GridWidth(config.DBOptionGridAllowHSizing(), config.DBOptionGridHSizing(),
                                                   FOptionsView->logicalDpiX());
  // A width the user dragged stays; otherwise the usual width is the least
  // the grid takes, and it takes the room the page gives it.
  if (config.DBOptionGridAllowHSizing() && config.DBOptionGridHSizing() > 0) {
    FOptionsView->setFixedWidth(width);
  } else {
    FOptionsView->setMinimumWidth(width);
    FOptionsView->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

void TfrmPensionOverview::ApplyFooterLayout() {
  const bool prompts = !FDebugGroup->isHidden() && DebugTabs().contains("Prompts");
  FFooterLayout->setDirection(kivu::FooterStacked(!FNotesGroup->isHidden(), prompts) ? QBoxLayout::TopToBottom
                                                                                 : QBoxLayout::LeftToRight);
  const bool gridShown = !FDBGroup->isHidden() && !FOptionsView->isHidden();
  const int width = kivu::NotesLabelWidth(gridShown, PensionConfig().DBOptionGridFullSize(), FOptionsView->width());
  if (width < 0) {
    FNotes->setMinimumWidth(0);
    FNotes->setMaximumWidth(QWIDGETSIZE_MAX);
    FNotesGroup->setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    // As wide as the grid above it. The group is not aligned in the footer:
    // an aligned item gets its plain size hint, too short for wrapped lines.
    FNotes->setFixedWidth(width);
    const QMargins margins = FNotesGroup->contentsMargins() + FNotesGroup->layout()->contentsMargins();
    FNotesGroup->setMaximumWidth(width + margins.left() + margins.right());
  }
}

bool TfrmPensionOverview::FooterStacked() const { return FFooterLayout->direction() == QBoxLayout::TopToBottom; }

int TfrmPensionOverview::NotesWidth() const {
  return FNotes->maximumWidth() == QWIDGETSIZE_MAX ? -1 : FNotes->maximumWidth();
}

}  // namespace kivu
