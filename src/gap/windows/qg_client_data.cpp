#include "gap/windows/qg_client_data.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap/input/pages/person_page.h"
#include "gap/input/pages/retire_incomes_page.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "gap/input/pages/setup_page.h"
#include "gap/input/pages/taxation_input_page.h"
#include "model/accounts/bad_data_msgs.h"
#include "model/person/retire_person_base.h"
#include "platform/async/ui_queue.h"
#include "plans/plan_utilities.h"
#include "ui/framework/editor_widths.h"

namespace kivu {

namespace {
TQGRiskProfileLoader& RiskProfileLoader() {
  static TQGRiskProfileLoader loader;
  return loader;
}

// Holds a page's load count up while the frame loads, also through an error.
class TPagesLoading {
public:
  explicit TPagesLoading(const std::vector<TframeBaseAdvPension*>& aPages, int& aCount)
      : FPages(aPages), FCount(aCount) {
    ++FCount;
    for (TframeBaseAdvPension* page : FPages) page->BeginLoad();
  }
  ~TPagesLoading() {
    for (TframeBaseAdvPension* page : FPages) page->EndLoad();
    --FCount;
  }

private:
  const std::vector<TframeBaseAdvPension*>& FPages;
  int& FCount;
};
}  // namespace

void TframeQGClientData::UpdatePlanPickerHint(QComboBox& aPicker) {
  // The plan's name as a hint only when the picker cuts it off.
  const bool cut = QFontMetrics(aPicker.font()).horizontalAdvance(aPicker.currentText()) > aPicker.width();
  const QString hint = cut ? QStringLiteral("Retirement Plan Name|") + aPicker.currentText() : QString();
  if (aPicker.toolTip() != hint) aPicker.setToolTip(hint);
}

bool TframeQGClientData::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::Resize)
    for (TframeFedBasePension* plan : FPlans)
      if (plan && aWatched == plan->dbicbPensionPlans()) UpdatePlanPickerHint(*plan->dbicbPensionPlans());
  return TKIVUBaseFrame::eventFilter(aWatched, aEvent);
}

void TframeQGClientData::SetRiskProfileLoader(TQGRiskProfileLoader aLoader) {
  RiskProfileLoader() = std::move(aLoader);
}

TframeQGClientData::TframeQGClientData(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TKIVUBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FPenData(aPenData) {
  setObjectName(QStringLiteral("frameQGClientData"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FTabs = new QTabWidget(this);
  FTabs->setObjectName(QStringLiteral("pgcClientSpouse"));
  layout->addWidget(FTabs);
  // The pages whose values the Quick Gap takes as they are stored.
  FHidden = new QWidget(this);
  FHidden->setObjectName(QStringLiteral("pnlStoredValues"));
  FHidden->hide();
  auto* hiddenLayout = new QVBoxLayout(FHidden);
  auto keep = [&](const TFederalFrameClass& aClass) {
    TframeBaseAdvPension* page = aClass.Create(FHidden, FRetireCalcs, FPenData).release();
    hiddenLayout->addWidget(page);
    WirePage(*page);
    return page;
  };
  FSetup = keep(TframeFedSetup::Class());
  FTaxation = keep(TframeFedTaxation::Class());

  for (TClientSpouse cs : {csClient, csSpouse}) {
    auto* scroll = new QScrollArea(FTabs);
    scroll->setObjectName(cs == csClient ? QStringLiteral("tsClient") : QStringLiteral("tsSpouse"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* sheet = new QWidget(scroll);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(2, 2, 2, 2);
    const TFederalFrameClass& personClass = cs == csClient ? TframeFedClient::Class() : TframeFedSpouse::Class();
    const TFederalFrameClass& planClass =
        cs == csClient ? TframeFedClientPension::Class() : TframeFedSpousePension::Class();
    auto* person = static_cast<TframeFederalPerson*>(personClass.Create(sheet, FRetireCalcs, FPenData).release());
    auto* plan = static_cast<TframeFedBasePension*>(planClass.Create(sheet, FRetireCalcs, FPenData).release());
    sheetLayout->addWidget(person);
    sheetLayout->addWidget(plan);
    sheetLayout->addStretch(1);
    scroll->setWidget(sheet);
    kui::CapEditorWidths(*sheet);
    WirePage(*person);
    WirePage(*plan);
    FPersons[cs] = person;
    FPlans[cs] = plan;
    FTabs->addTab(scroll, QString::fromStdString(TframeBaseAdvPension::GetPersonsFirstName(cs)));
    if (cs == csSpouse) FSpouseSheet = scroll;
    QComboBox* picker = plan->dbicbPensionPlans();
    connect(picker, &QComboBox::currentIndexChanged, this, [picker] { UpdatePlanPickerHint(*picker); });
    // A narrower or wider picker may cut the name off or show it whole.
    picker->installEventFilter(this);
  }
  FRetireIncomes = keep(TframeFedRetireIncomes::Class());
  // Quick Gap projects the percent-of-income need whatever method the client
  // keeps for the Gap Analysis; the stored method stays as it is.
  static_cast<TframeFedRetireIncomes*>(FRetireIncomes)->SetPercentNeedOnly(true);
  FPages = {FSetup, FTaxation, FPersons[csClient], FPlans[csClient], FPersons[csSpouse], FPlans[csSpouse],
            FRetireIncomes};
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int) {
    if (!FLoaded) return;
    for (TframeBaseAdvPension* page : FPages) page->Deactivate();
    const TClientSpouse cs = ClientSpouseShowing();
    FPersons[cs]->Activate();
    FPlans[cs]->Activate();
    if (!Loading() && OnClientSpouseFocusChanged) OnClientSpouseFocusChanged(this);
  });
}

TframeQGClientData::~TframeQGClientData() = default;

void TframeQGClientData::WirePage(TframeBaseAdvPension& aPage) {
  aPage.SetAllowViewErrorMsgs(false);
  // Every edit of a page re-runs the window, whatever the page's own flag says.
  aPage.OnDataChanged = [this](TframeBaseAdvPension*, bool) {
    if (Loading()) return;
    UpdateSpouseTab();
    if (OnDataChanged) OnDataChanged(this, false);
  };
  aPage.OnLoadPensionPlan = [this](TframeBaseAdvPension* aSender) { PersonPlanChanged(aSender); };
  aPage.OnEditSetup = [this](TframeBaseAdvPension*, const std::string& aSetupName, const std::string& aInitDetails) {
    if (OnEditSetup) OnEditSetup(this, aSetupName, aInitDetails);
  };
  aPage.OnEditCustomRetirePlan = [this](TframeBaseAdvPension*, int aPlanID) {
    if (OnEditCustomRetirePlan) OnEditCustomRetirePlan(this, aPlanID);
  };
  aPage.OnNotifySetupChanged = [this](TframeBaseAdvPension*, const TSetupChangedDataSet&) {
    if (OnPlanVisibiiltyChanged) OnPlanVisibiiltyChanged(this);
  };
  aPage.OnCheckDataLoading = [this](TframeBaseAdvPension*, bool& aDataLoading) { aDataLoading = Loading(); };
  aPage.OnGetIsActivePage = [this](TframeBaseAdvPension* aSender, bool& aIsActive) {
    const TClientSpouse cs = ClientSpouseShowing();
    aIsActive = aSender == FPersons[cs] || aSender == FPlans[cs];
  };
}

void TframeQGClientData::PersonPlanChanged(TframeBaseAdvPension* aSender) {
  if (!FRetireCalcs || !aSender) return;
  FRetireCalcs->Persons(aSender->PageClass().ClassCS()).SetPlanID(aSender->PensionPlanID());
  if (Loading()) return;
  async::enqueueInUiThread(
      [this] {
        for (TframeBaseAdvPension* page : FPages) page->RetirePlanChanged();
        if (OnRetirePlanChanged) OnRetirePlanChanged(this);
      },
      this);
}

std::vector<TframeBaseAdvPension*> TframeQGClientData::ShownPages() const {
  std::vector<TframeBaseAdvPension*> pages = {FSetup, FTaxation, FPersons[csClient], FPlans[csClient]};
  if (FRetireCalcs && FRetireCalcs->HasSpouse()) {
    pages.push_back(FPersons[csSpouse]);
    pages.push_back(FPlans[csSpouse]);
  }
  pages.push_back(FRetireIncomes);
  return pages;
}

void TframeQGClientData::UpdateSpouseTab() {
  const bool spouse = FRetireCalcs && FRetireCalcs->HasSpouse();
  const int index = FTabs->indexOf(FSpouseSheet);
  FTabs->setTabVisible(index, spouse);
  for (TClientSpouse cs : {csClient, csSpouse})
    FTabs->setTabText(cs == csClient ? 0 : index,
                      QString::fromStdString(TframeBaseAdvPension::GetPersonsFirstName(cs)));
  if (!spouse && FTabs->currentIndex() == index) FTabs->setCurrentIndex(0);
}

void TframeQGClientData::LoadData() {
  {
    const TPagesLoading loading(FPages, FLoading);
    for (TframeBaseAdvPension* page : FPages) {
      page->LoadData();
      page->AssignCalcValues();
    }
    ReloadAssetAlloc();
  }
  for (TframeBaseAdvPension* page : FPages) page->ClearDataChangedFlag();
  UpdateSpouseTab();
  FLoaded = true;
  const TClientSpouse cs = ClientSpouseShowing();
  FPersons[cs]->Activate();
  FPlans[cs]->Activate();
}

void TframeQGClientData::SaveData() {
  for (TframeBaseAdvPension* page : FPages) page->SaveData();
}

void TframeQGClientData::AfterLoaded() {
  for (TframeBaseAdvPension* page : FPages) page->LoadFinished();
  UpdateSpouseTab();
}

void TframeQGClientData::UpdateControls(bool aAll) {
  (void)aAll;
  if (Loading()) return;
  for (TframeBaseAdvPension* page : ShownPages()) page->UpdateControls();
}

void TframeQGClientData::AfterCalcUpdateControls() {
  for (TframeFedBasePension* plan : FPlans)
    if (plan && plan->isVisible()) plan->UpdateControls();
}

bool TframeQGClientData::GetDataErrors(std::vector<std::string>* aErrors) {
  bool errors = false;
  for (TframeBaseAdvPension* page : ShownPages()) {
    // Checked again: the inputs may have changed since the last check.
    page->ClearDataErrors();
    if (page->DataOkay()) continue;
    errors = true;
    if (!aErrors) continue;
    const TBadDataMsgs& messages = page->ErrorMsgs();
    for (int i = 0; i < messages.Count(); ++i)
      if (messages.Items(i)->MsgType() == bdtError) aErrors->push_back(messages.Items(i)->Description());
  }
  return errors;
}

void TframeQGClientData::AssignFromEditors() {
  for (TframeBaseAdvPension* page : FPages) page->AssignCalcValues();
  UpdateSpouseTab();
}

void TframeQGClientData::AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes,
                                         const std::string& aActUniqueName) {
  (void)aDataTypes, (void)aActUniqueName;
  if (aAssignAll) UpdateSpouseTab();
  for (TframeBaseAdvPension* page : ShownPages()) page->UpdateControls();
}

TClientSpouse TframeQGClientData::ClientSpouseShowing() const {
  return FTabs->currentWidget() == FSpouseSheet && FRetireCalcs && FRetireCalcs->HasSpouse() ? csSpouse : csClient;
}

void TframeQGClientData::ShowClientSpouse(TClientSpouse aCS) {
  FTabs->setCurrentIndex(aCS == csSpouse ? FTabs->indexOf(FSpouseSheet) : 0);
}

void TframeQGClientData::SetUseRiskProfile(bool aValue) {
  const bool use = aValue && RiskProfileModeAllowed();
  FUseRiskProfile = use;
  if (!FRetireCalcs) return;
  FRetireCalcs->SetRiskProfile(use ? FRiskProfile.Profile : nullptr);
  FRetireCalcs->SetQuestionnaire(use ? FRiskProfile.Questionnaire : nullptr);
}

void TframeQGClientData::ReloadAssetAlloc() {
  const bool wasUsed = FUseRiskProfile;
  // The projection never reads a profile that is about to go.
  if (FRetireCalcs) {
    FRetireCalcs->SetRiskProfile(nullptr);
    FRetireCalcs->SetQuestionnaire(nullptr);
  }
  FRiskProfile = {};
  int id = 0;
  if (MasterDMCreated())
    if (TDataSetField* field = GetMasterDM().dsqMaster().FindField("RISKPROFILE_ID"); field && !field->IsNull())
      id = static_cast<int>(field->AsInteger());
  if (RiskProfileLoader() && id > 0) FRiskProfile = RiskProfileLoader()(id);
  SetUseRiskProfile(wasUsed);
}

void TframeQGClientData::UpdatePayoutMethods() {
  TSetupChangedDataSet changed;
  changed.Include(scdRetirePayoutMethods);
  for (TframeFedBasePension* plan : FPlans) plan->SetupChanged(changed);
}

void TframeQGClientData::SetupChanged(const TSetupChangedDataSet& aDataChanged) {
  for (TframeBaseAdvPension* page : FPages) page->SetupChanged(aDataChanged);
}

void TframeQGClientData::SkinChanged() {
  for (TframeBaseAdvPension* page : FPages) page->SkinChanged();
}

void TframeQGClientData::ResetCustomPlan(bool& aChanged) {
  aChanged = false;
  if (!FRetireCalcs) return;
  for (int cs = csClient; cs <= FRetireCalcs->HighCS(); ++cs) {
    TRetirePersonBase& person = FRetireCalcs->Persons(cs);
    if (!IsCustomPlanID(person.PlanID())) continue;
    // The plan page builds the account again from the changed plan.
    person.SetPlanID(-1);
    FPlans[cs]->AssignCalcValues();
    FPlans[cs]->UpdateControls();
    aChanged = true;
  }
}

void TframeQGClientData::ReloadPension() {
  for (TframeFedBasePension* plan : FPlans) {
    plan->AssignCalcValues();
    plan->UpdateControls();
  }
}

bool TframeQGClientData::CanSSValueBeUpdated() const {
  for (TframeBaseAdvPension* page : ShownPages())
    if (page->CanSSValueBeUpdated()) return true;
  return false;
}

void TframeQGClientData::UpdateSSValues() {
  for (TframeBaseAdvPension* page : ShownPages()) page->UpdateSSValues();
}

void TframeQGClientData::ClearOldSSValue() {
  for (TframeBaseAdvPension* page : ShownPages()) page->ClearOldSSValue();
}

void TframeQGClientData::ScrollNextPensionPlan() { ScrollPensionPlan(1); }
void TframeQGClientData::ScrollPriorPensionPlan() { ScrollPensionPlan(-1); }

void TframeQGClientData::ScrollPensionPlan(int aStep) {
  QComboBox* picker = FPlans[ClientSpouseShowing()]->dbicbPensionPlans();
  if (picker->count() == 0) return;
  const int next = picker->currentIndex() + aStep;
  if (next < 0 || next >= picker->count()) return;
  picker->setCurrentIndex(next);
  // As the user's choice: the page takes the plan and tells the window.
  emit picker->activated(next);
}

bool TframeQGClientData::DataChanged() const {
  for (TframeBaseAdvPension* page : FPages)
    if (page->DataChanged()) return true;
  return false;
}

int TframeQGClientData::PensionPlanID() const { return FPlans[ClientSpouseShowing()]->PensionPlanID(); }

}  // namespace kivu
