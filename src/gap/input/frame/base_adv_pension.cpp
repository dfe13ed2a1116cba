#include "gap/input/frame/base_adv_pension.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gap/input/frame/frame_control.h"
#include "gap_core/settings/pension_config.h"
#include "platform/async/ui_queue.h"
#include "settings/config.h"
#include "settings/system_setup.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/image_resources.h"
#include "ui/error_msgs/error_msgs_form.h"

namespace kivu {

namespace {
// The gap calculator settings page, opened when a page asks for settings
// without naming a page.
constexpr char kGapCalculatorSetupName[] = "Gap Analysis:Calculator";
constexpr int kErrorsButtonWidth = 127;

TPersonFirstNameSource& FirstNameSource() {
  static TPersonFirstNameSource source;
  return source;
}
}  // namespace

// ---- the registry ----

void TframeBaseAdvPensionClasses::Add(const TFederalFrameClass& aClass) {
  if (std::find(FItems.begin(), FItems.end(), &aClass) == FItems.end()) FItems.push_back(&aClass);
  std::stable_sort(FItems.begin(), FItems.end(), [](const TFederalFrameClass* a, const TFederalFrameClass* b) {
    return a->ClassGetOrder() < b->ClassGetOrder();
  });
}

void TframeBaseAdvPensionClasses::Remove(const TFederalFrameClass& aClass) {
  FItems.erase(std::remove(FItems.begin(), FItems.end(), &aClass), FItems.end());
}

TframeBaseAdvPensionClasses& FederalFrameClasses() {
  static TframeBaseAdvPensionClasses registry;
  return registry;
}

void RegisterFederalFrame(const TFederalFrameClass& aClass) { FederalFrameClasses().Add(aClass); }

void SetPersonFirstNameSource(TPersonFirstNameSource aSource) { FirstNameSource() = std::move(aSource); }

// ---- the page ----

TframeBaseAdvPension::TframeBaseAdvPension(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TKIVUBaseFrame(aOwner), FRetireCalcs(aRetireCalcs), FdmPenData(aPenData), FOwner(aOwner) {
  // The constructor counts as loading, also when it fails.
  struct Loading {
    int& Count;
    Loading(int& aCount) : Count(aCount) { ++Count; }
    ~Loading() { --Count; }
  } loading(FLoading);
  if (TConfig* config = GetConfig()) {
    FSystemSetup = config->Get<TSystemSetup>("System");
    FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
  }
  FFrameControls = std::make_unique<TcxFrameControlList>(this);
  FErrorsButton = new QToolButton(this);
  FErrorsButton->setObjectName(QStringLiteral("btnErrors"));
  FErrorsButton->setText(QStringLiteral("View Error Messages"));
  FErrorsButton->setFixedWidth(kErrorsButtonWidth);
  FErrorsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The arrow stands right of the caption.
  FErrorsButton->setLayoutDirection(Qt::RightToLeft);
  QPixmap arrow;
  kui::LoadPNGResource(arrow, QStringLiteral("BUTTON_DOWN_ARROW"));
  if (!arrow.isNull()) FErrorsButton->setIcon(QIcon(arrow));
  FErrorsButton->hide();
  connect(FErrorsButton, &QToolButton::clicked, this, [this] { ShowErrorMessages(); });
}

TframeBaseAdvPension::~TframeBaseAdvPension() {
  FErrorMsgs.Clear();
  FFrameControls->Clear();
}

std::string TframeBaseAdvPension::GetPersonsFirstName(TClientSpouse aCS) {
  std::string name = FirstNameSource() ? FirstNameSource()(aCS) : std::string();
  if (name.empty()) name = aCS == csSpouse ? "Spouse" : "Client";
  return name;
}

void TframeBaseAdvPension::DoLoadPensionPlan() {
  if (OnLoadPensionPlan) OnLoadPensionPlan(this);
}

void TframeBaseAdvPension::ClearDataErrors() {
  FDataChecked = true;
  if (OnUpdateErrorMsgs) OnUpdateErrorMsgs(this);
  FFrameControls->Clear();
  FErrorMsgs.Clear();
  FErrorsButton->hide();
  // The page checks again right after this: an open list shows what that
  // check finds once it has run.
  QueueErrorListRefresh();
}

void TframeBaseAdvPension::QueueErrorListRefresh() {
  if (!FErrorList || FErrorListRefreshQueued) return;
  FErrorListRefreshQueued = true;
  async::enqueueInUiThread(
      [this] {
        FErrorListRefreshQueued = false;
        RefreshErrorList();
      },
      this);
}

void TframeBaseAdvPension::RefreshErrorList() {
  if (!FErrorList) return;
  // Every message mended: the list goes, as its button has.
  if (FErrorMsgs.Count() == 0) {
    CloseErrorList();
    return;
  }
  // The window copies its list when it is made: the open one is made again.
  ShowErrorMessages();
}

void TframeBaseAdvPension::CloseErrorList() {
  if (FErrorList) FErrorList->close();
}

void TframeBaseAdvPension::DoUpdateCurrScenario() {
  if (OnUpdateCurrScenario) OnUpdateCurrScenario(this);
}

void TframeBaseAdvPension::DoViewChange(QObject* aSender) {
  if (OnViewChange) OnViewChange(aSender);
}

void TframeBaseAdvPension::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus,
                                       TPrintGetCancel aGetPrintCancelled, TKIVUReportInfoProc aGetReportInfo) {
  (void)aSender, (void)aSetStatus, (void)aGetPrintCancelled, (void)aGetReportInfo;
}

bool TframeBaseAdvPension::EnableReport(const std::string&, const std::vector<std::string>&) {
  throw EKIVUException("should not call base EnableReport");
}

void TframeBaseAdvPension::EndLoad() {
  const bool outermost = FLoading == 1;
  if (FLoading > 0) --FLoading;
  if (outermost) LoadFinished();
}

bool TframeBaseAdvPension::Loading() const {
  if (FLoading >= 1) return true;
  bool loading = false;
  if (OnCheckDataLoading) OnCheckDataLoading(const_cast<TframeBaseAdvPension*>(this), loading);
  return loading;
}

void TframeBaseAdvPension::DoDataChanged(bool aDataChanged) {
  if (Loading()) return;
  FDataChanged = true;
  AssignCalcValues();
  if (OnDataChanged) OnDataChanged(this, aDataChanged);
}

bool TframeBaseAdvPension::IsActivePage() const {
  bool active = false;
  if (OnGetIsActivePage) OnGetIsActivePage(const_cast<TframeBaseAdvPension*>(this), active);
  return active;
}

void TframeBaseAdvPension::AddDataError(QWidget* aControl, TBadDataType aMsgType, const std::string& aDescription) {
  if (aControl) FFrameControls->Add(aMsgType == bdtError ? QColor(Qt::red) : QColor(Qt::yellow), *aControl);
  FErrorMsgs.Add(aMsgType, aDescription);
  if (FAllowViewErrorMsgs) {
    PlaceErrorsButton();
    FErrorsButton->show();
    FErrorsButton->raise();
  }
}

void TframeBaseAdvPension::AddDataErrors(QWidget* aControl, TBadDataType aMsgType,
                                         const std::vector<std::string>& aMessages) {
  for (const std::string& message : aMessages) AddDataError(aControl, aMsgType, message);
}

bool TframeBaseAdvPension::DataOkay() {
  if (!FDataChecked) {
    UpdateControls();
    ClearDataErrors();
  }
  return !FErrorMsgs.HasErrors();
}

void TframeBaseAdvPension::SetAllowViewErrorMsgs(bool aValue) {
  FAllowViewErrorMsgs = aValue;
  if (!aValue) FErrorsButton->hide();
}

void TframeBaseAdvPension::ShowErrorMessages() {
  delete FErrorList.data();
  auto* list = new TfrmErrorMsgs(this, FErrorMsgs);
  list->show();
  // Right edges lined up, the list's top at the button's; it goes when
  // another window takes the focus.
  list->PlaceAt(*FErrorsButton);
  list->SetCloseOnDeactivate(true);
  list->activateWindow();
  FErrorList = list;
}

void TframeBaseAdvPension::DoEditSetup(const std::string& aSetupName, const std::string& aInitDetails) {
  if (!OnEditSetup) return;
  OnEditSetup(this, aSetupName.empty() ? std::string(kGapCalculatorSetupName) : aSetupName, aInitDetails);
}

void TframeBaseAdvPension::DoEditCustomRetirePlan(int aPlanID) {
  if (OnEditCustomRetirePlan) OnEditCustomRetirePlan(this, aPlanID);
}

void TframeBaseAdvPension::DoEditEmployerFile(int aEmployerID) {
  if (OnEditEmployerFile) OnEditEmployerFile(this, aEmployerID);
}

void TframeBaseAdvPension::DoNotifySetupChanged(const TSetupChangedDataSet& aDataChanged) {
  if (OnNotifySetupChanged) OnNotifySetupChanged(this, aDataChanged);
}

int TframeBaseAdvPension::ScaleValue(int aPixels) const {
  const QScreen* screen = this->screen();
  const double scale = screen ? screen->logicalDotsPerInch() / 96.0 : 1.0;
  return static_cast<int>(aPixels * scale + 0.5);
}

void TframeBaseAdvPension::hideEvent(QHideEvent* aEvent) {
  TKIVUBaseFrame::hideEvent(aEvent);
  // The list is a window of its own: left open, it would lie over the page
  // shown in this one's place.
  CloseErrorList();
}

void TframeBaseAdvPension::resizeEvent(QResizeEvent* aEvent) {
  TKIVUBaseFrame::resizeEvent(aEvent);
  PlaceErrorsButton();
}

void TframeBaseAdvPension::PlaceErrorsButton() {
  int right = width() - 3;
  // Within a window, the button keeps 30 pixels from the window's right edge.
  if (FOwner && FOwner != this && FOwner->isAncestorOf(this))
    right = mapFrom(FOwner, QPoint(FOwner->width() - 30, 0)).x();
  FErrorsButton->move(right - FErrorsButton->width(), 0);
}

// ---- the created pages ----

int TframeBaseAdvPensions::IndexOf(const TframeBaseAdvPension* aPage) const {
  const auto it = std::find(FItems.begin(), FItems.end(), aPage);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

bool TframeBaseAdvPensions::DataChanged() const {
  return std::any_of(FItems.begin(), FItems.end(), [](auto* p) { return p->DataChanged(); });
}

bool TframeBaseAdvPensions::SSValueCanBeUpdated() const {
  return std::any_of(FItems.begin(), FItems.end(), [](auto* p) { return p->CanSSValueBeUpdated(); });
}

void TframeBaseAdvPensions::GetGraphics(TKIVUReportGraphics& aGraphics) {
  for (auto* page : FItems) page->GetGraphics(aGraphics);
}
void TframeBaseAdvPensions::SaveSettings() {
  for (auto* page : FItems) page->SaveSettings();
}
void TframeBaseAdvPensions::SkinChange() {
  for (auto* page : FItems) page->SkinChanged();
}
void TframeBaseAdvPensions::UpdateSSValues() {
  for (auto* page : FItems) page->UpdateSSValues();
}
void TframeBaseAdvPensions::ClearOldSSValue() {
  for (auto* page : FItems) page->ClearOldSSValue();
}

}  // namespace kivu
