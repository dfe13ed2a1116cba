#include "calculators/paycheck/fed1040/fed_1040_analysis_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/fed1040/fed_1040_input_frame.h"
#include "calculators/paycheck/fed1040/fed_1040_values_frame.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "platform/async/ui_queue.h"
#include "ui/framework/messages.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {

namespace {

constexpr int kFooterHeight = 24;
constexpr int kHeaderHeight = 19;
constexpr int kToggleWidth = 160;
// The toggle buttons move only when they are further than this off centre.
constexpr int kCentreTolerance = 5;

class TFlagScope {
public:
  explicit TFlagScope(bool& aFlag) : FFlag(aFlag) { FFlag = true; }
  ~TFlagScope() { FFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

private:
  bool& FFlag;
};

bool HasERMatch(TPaycheck& aPaycheck) {
  TEmployer* employer = aPaycheck.Employer();
  return employer && employer->TSA().HasERContrib();
}

}  // namespace

Tfrm1040Analysis::Tfrm1040Analysis(QWidget* aOwner) : TKIVUBaseForm(aOwner) {
  setObjectName("frm1040Analysis");
  setWindowTitle("1040 Input");
  FPaySetup = PaycheckSetup();
  FProposedScenario = InitialProposedScenario();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  FDataPanel = new QWidget(this);
  FDataPanel->setObjectName("pnlData");
  FDataPanel->setProperty("helpContext", 1004);
  auto* dataLayout = new QVBoxLayout(FDataPanel);
  dataLayout->setContentsMargins(0, 0, 0, 0);
  dataLayout->setSpacing(0);
  FInput = new Tframe1040Input(FDataPanel);
  FInput->OnDataChanged = [this](Tframe1040Input*) { kui::PostMessage(this, kMsgInputChanged); };
  dataLayout->addWidget(FInput, 1);
  FDataFooter = new QWidget(FDataPanel);
  FDataFooter->setObjectName("pnlDataFooter");
  FDataFooter->setFixedHeight(kFooterHeight);
  auto* line = new QFrame(FDataFooter);
  line->setObjectName("shpLine");
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet("color: navy;");
  line->setGeometry(0, kFooterHeight - 2, 4000, 2);
  FCalcsButton = new QToolButton(FDataFooter);
  FCalcsButton->setObjectName("btn1040Calcs");
  FCalcsButton->setText("Show 104&0 Analysis");
  FCalcsButton->setFocusPolicy(Qt::NoFocus);
  FCalcsButton->setAutoRaise(true);
  FCalcsButton->setGeometry(0, 2, kToggleWidth, kHeaderHeight);
  connect(FCalcsButton, &QToolButton::clicked, this, [this] { ShowCalcs(); });
  dataLayout->addWidget(FDataFooter);
  layout->addWidget(FDataPanel);

  FCalcsPanel = new QWidget(this);
  FCalcsPanel->setObjectName("pnl1040Calcs");
  FCalcsPanel->setProperty("helpContext", 1002);
  auto* calcsLayout = new QVBoxLayout(FCalcsPanel);
  calcsLayout->setContentsMargins(0, 0, 0, 0);
  calcsLayout->setSpacing(0);
  FCalcsHeader = new QWidget(FCalcsPanel);
  FCalcsHeader->setObjectName("pnl1040CalcHeader");
  FCalcsHeader->setFixedHeight(kHeaderHeight);
  FInputButton = new QToolButton(FCalcsHeader);
  FInputButton->setObjectName("btnShow1040Input");
  FInputButton->setText("Show 104&0 Input");
  FInputButton->setFocusPolicy(Qt::NoFocus);
  FInputButton->setAutoRaise(true);
  FInputButton->setGeometry(0, 0, kToggleWidth, kHeaderHeight);
  connect(FInputButton, &QToolButton::clicked, this, [this] { ShowInput(); });
  FCalcsHeader->hide();
  calcsLayout->addWidget(FCalcsHeader);
  auto* frames = new QHBoxLayout();
  frames->setContentsMargins(0, 0, 0, 0);
  frames->setSpacing(5);
  calcsLayout->addLayout(frames, 1);
  layout->addWidget(FCalcsPanel, 1);
}

Tfrm1040Analysis::~Tfrm1040Analysis() {
  // Nothing queued for this window runs any more, and the model no longer asks it.
  async::cancelFor(this);
  if (FHousehold.Federal) FHousehold.Federal->SetOnGetActiveScenario(nullptr);
  FDestroying = true;
  DisconnectChildSignals();
  if (FPayCalcs) {
    FPayCalcs->OnDataChanged = nullptr;
    FPayCalcs->OnScenarioChanged = nullptr;
    FPayCalcs->OnUpdateActionStates = nullptr;
    FPayCalcs->AfterLayoutUpdated = nullptr;
  }
  if (FValues) {
    FValues->OnSetFederalRefund = nullptr;
    FValues->OnChangeFederalRefund = nullptr;
  }
  FInput->OnDataChanged = nullptr;
  // The frames read the paychecks; they go while this window still holds them.
  delete FValues;
  delete FPayCalcs;
  delete FInput;
  FValues = nullptr;
  FPayCalcs = nullptr;
  FInput = nullptr;
}

void Tfrm1040Analysis::SetdmPayCalcs(TdmPayCalc& aModule) { SetHousehold(T1040Household::Of(aModule)); }

void Tfrm1040Analysis::SetHousehold(const T1040Household& aHousehold) {
  FHousehold = aHousehold;
  if (!FHousehold.Assigned()) return;
  FHousehold.Federal->SetOnGetActiveScenario(
      [this](TFed1040Calcs&, TPaycheckIllustrationType aAsked, TPaycheckIllustrationType& aActive) {
        FedGetActiveScenario(aAsked, aActive);
      });
  FInput->SetHousehold(FHousehold);
}

// ---- what the host asks ----

TClientSpouse Tfrm1040Analysis::ActivePerson() const { return FPayCalcs ? FPayCalcs->ActivePerson() : csClient; }

TPaycheckTaxDisplayMethod Tfrm1040Analysis::TaxDisplayMethod() const {
  return FPayCalcs ? FPayCalcs->TaxDisplayMethod() : ptdmDetails;
}

TPaycheckIllustrationType Tfrm1040Analysis::ActiveScenario() const {
  return FPayCalcs ? FPayCalcs->Prop1Scenario() : FActiveScenario;
}

void Tfrm1040Analysis::SetActiveScenario(TPaycheckIllustrationType aValue) {
  FActiveScenario = aValue;
  // Until the calculation frame exists, the proposal follows the host's choice.
  if (!FPayCalcs) FProposedScenario = InitialProposedScenario();
}

TPaycheckIllustrationType Tfrm1040Analysis::InitialProposedScenario() const {
  switch (FPaySetup ? FPaySetup->Initial1040Ill() : tfiiWholeYear) {
    case tfiiActivePaycheck: return FActiveScenario == pitCurrent ? pitProposed1 : FActiveScenario;
    case tfiiPartialYear: return pitPartialYear;
    case tfiiProposed1: return pitProposed1;
    case tfiiWholeYear:
    default: return pitWholeYear;
  }
}

bool Tfrm1040Analysis::ShowingInput() const { return !FDataPanel->isHidden(); }

bool Tfrm1040Analysis::AllowContribSolver() const { return FPayCalcs && FPayCalcs->AllowContribSolver(); }

void Tfrm1040Analysis::ContribSolver() {
  if (FPayCalcs) FPayCalcs->ContribSolver();
}

void Tfrm1040Analysis::UpdateTaxPrompts() {
  if (FPayCalcs) FPayCalcs->UpdateTaxPrompts();
}

void Tfrm1040Analysis::AssignPaycheckToEditors() {
  if (!FPayCalcs) return;
  FPayCalcs->AssignToEditors();
  if (FValues) FValues->AssignAll();
}

void Tfrm1040Analysis::FedGetActiveScenario(TPaycheckIllustrationType aAsked,
                                            TPaycheckIllustrationType& aActive) const {
  // Answered from the window's own field: asking never builds a frame, so
  // the model is never re-entered while it computes a return.
  aActive = FHousehold.Printing() ? aAsked : FProposedScenario;
}

// ---- showing ----

void Tfrm1040Analysis::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  if (FHousehold.Assigned()) FHousehold.Federal->Invalidate();
  if (FFinishedLoadingCalcFrames) FInput->AssignFromEditors();
  else async::enqueueInUiThread([this] { CreateNextCalcFrame2(); }, this);
}

void Tfrm1040Analysis::resizeEvent(QResizeEvent* aEvent) {
  TKIVUBaseForm::resizeEvent(aEvent);
  CenterButtons();
}

void Tfrm1040Analysis::CenterButtons() {
  const int x = (width() - FCalcsButton->width()) / 2;
  for (QToolButton* button : {FCalcsButton, FInputButton})
    if (std::abs(button->x() - x) > kCentreTolerance) button->move(x, button->y());
}

void Tfrm1040Analysis::ShowCalcs() {
  FDataPanel->hide();
  FCalcsHeader->show();
  if (!FFinishedLoadingCalcFrames) CreateNextCalcFrame(true);
  FInput->AssignFromEditors();
  if (FPayCalcs) FPayCalcs->SetAllControlsDisabled(false);
  if (FValues) FValues->SetAllControlsDisabled(false);
  FireStateChanged();
}

void Tfrm1040Analysis::ShowInput() {
  FDataPanel->show();
  FCalcsHeader->hide();
  // The calculation frames stay visible below the input, greyed.
  if (FPayCalcs) FPayCalcs->SetAllControlsDisabled(true);
  if (FValues) FValues->SetAllControlsDisabled(true);
  FireStateChanged();
}

// ---- building the calculation frames ----

void Tfrm1040Analysis::CreateNextCalcFrame2() {
  if (FDestroying || FFinishedLoadingCalcFrames) return;
  CreateNextCalcFrame(false);
  if (!FDestroying && !FFinishedLoadingCalcFrames)
    async::enqueueInUiThread([this] { CreateNextCalcFrame2(); }, this);
}

void Tfrm1040Analysis::CreateNextCalcFrame(bool aAll) {
  if (FCreatingFrames || FFinishedLoadingCalcFrames || !FHousehold.Assigned()) return;
  TFlagScope creating(FCreatingFrames);
  kui::WaitCursor wait;
  if (!aAll) {
    CreateStep();
    return;
  }
  // Every open step in one pass, the frames enabled.
  while (!FFinishedLoadingCalcFrames) {
    if (!FPayCalcs) CreatePayCalcs(true);
    else if (!FValues) CreateValues(true);
    else CreateStep();
  }
}

bool Tfrm1040Analysis::CreateStep() {
  if (!FPayCalcs) {
    CenterButtons();
    CreatePayCalcs(false);
  } else if (!FUpdatedPaycheckWidth) {
    UpdateCalcFrameSizes();
    if (!FUpdatedPaycheckWidth) async::enqueueInUiThread([this] { UpdateCalcFrameSizes(); }, this);
    FUpdatedPaycheckWidth = true;  // sizing goes on through the queue
  } else if (!FValues) {
    CreateValues(false);
  } else if (!FUpdated1040Width) {
    UpdateCalcFrameSizes();
    if (!FUpdated1040Width) async::enqueueInUiThread([this] { UpdateCalcFrameSizes(); }, this);
    FUpdated1040Width = true;
  } else if (FPayCalcs->isHidden()) {
    FPayCalcs->show();
  } else if (FValues->isHidden()) {
    FValues->show();
  } else {
    async::enqueueInUiThread([this] { UpdateCalcFrameSizes(); }, this);
    FFinishedLoadingCalcFrames = true;
  }
  return true;
}

void Tfrm1040Analysis::CreatePayCalcs(bool aEnabled) {
  CenterButtons();
  FPayCalcs = new TframePayCalcs(FCalcsPanel, pif1040, FHousehold.Paychecks);
  FPayCalcs->setObjectName("framePayCalcs1040");
  FPayCalcs->hide();
  auto* frames = static_cast<QHBoxLayout*>(FCalcsPanel->layout()->itemAt(1)->layout());
  frames->insertWidget(0, FPayCalcs, 0, Qt::AlignLeft | Qt::AlignTop);
  FPayCalcs->SetAllControlsDisabled(!aEnabled);
  FPayCalcs->SetHasSpousePaycheck(FHousehold.HasSpouse());
  FPayCalcs->OnUpdateActionStates = [this](TframePayCalcs*) { FireStateChanged(); };
  FPayCalcs->AfterLayoutUpdated = [this](TframePayCalcs*) { UpdateCalcFrameSizes(); };
  FPayCalcs->SetProp1Scenario(FProposedScenario);
  FPayCalcs->SetActivePerson(csClient);
  FPayCalcs->EmployerFileChanged();  // the frame shows the household's paychecks
  FPayCalcs->OnScenarioChanged = [this](TframePayCalcs*) {
    FProposedScenario = FPayCalcs->Prop1Scenario();
    UpdateProposedScenario();
  };
  FPayCalcs->OnDataChanged = [this](TframePayBaseDataFrame*) {
    FHousehold.Federal->GetReturn(FPayCalcs->Prop1Scenario()).Invalidate();
    kui::PostMessage(this, kMsgPaycheckChanged);
  };
  ConfigControls(FPayCalcs);
}

void Tfrm1040Analysis::CreateValues(bool aEnabled) {
  FValues = new Tframe1040Values(FCalcsPanel, *FHousehold.Federal);
  FValues->hide();
  auto* frames = static_cast<QHBoxLayout*>(FCalcsPanel->layout()->itemAt(1)->layout());
  frames->addWidget(FValues, 1);
  FValues->SetAllControlsDisabled(!aEnabled);
  FValues->OnSetFederalRefund = [this](Tframe1040Values*, Currency aTarget) { SetRefund(aTarget); };
  FValues->OnChangeFederalRefund = [this](Tframe1040Values*, TFedRefundChange aDirection) {
    if (!FPayCalcs) return;
    FPayCalcs->ChangeAllowances(pcsProposed1, aDirection == frcDecrease ? 1 : -1, true);
    FHousehold.Federal->GetReturn(FPayCalcs->Prop1Scenario()).Invalidate();
    FValues->AssignProposed();
  };
  ConfigControls(FValues);
  UpdateProposedScenario();
  UpdateValuesFrameFlags();
}

void Tfrm1040Analysis::SetRefund(Currency aTarget) {
  if (!FPayCalcs || !FValues) return;
  FHousehold.Federal->GetReturn(FPayCalcs->Prop1Scenario()).SetRefund(aTarget);
  FPayCalcs->AssignToEditorsProp1();
  FValues->AssignProposed();
}

void Tfrm1040Analysis::UpdateCalcFrameSizes() {
  if (FDestroying) return;
  bool payMeasured = false, valuesMeasured = false;
  if (FPayCalcs && FPayCalcs->RequiredWidth() > 0) {
    FPayCalcs->setFixedWidth(FPayCalcs->RequiredWidth() + 10);
    FUpdatedPaycheckWidth = payMeasured = true;
  }
  if (!FValues || !FValues->AllowAccessSize() || FValues->RequiredWidth() <= 0) return;
  FValues->setMinimumWidth(FValues->RequiredWidth() + 10);
  FUpdated1040Width = valuesMeasured = true;
  if (payMeasured && valuesMeasured) {
    const int height = std::max(FPayCalcs->sizeHint().height(), FValues->sizeHint().height());
    FPayCalcs->setMinimumHeight(height);
    FValues->setMinimumHeight(height);
  }
}

void Tfrm1040Analysis::UpdateInputHeight() {
  if (FDestroying || !FInput->AllowAccessSize()) return;
  FDataPanel->setFixedHeight(FInput->RequiredHeight() + FDataFooter->height());
}

// ---- keeping the frames in line ----

void Tfrm1040Analysis::RefreshDisplay() {
  // A refresh that causes another change is not refreshed from inside itself.
  if (FRefreshing || FDestroying || !FHousehold.Assigned()) return;
  TFlagScope refreshing(FRefreshing);
  FInput->UpdateVisibleControls();
  kui::PostMessage(this, kMsgInputHeight);

  // The whole-year and partial-year illustrations follow the active paycheck.
  TFed1040Calcs& calcs = *FHousehold.Federal;
  const Currency takeHome = FHousehold.Paycheck(csClient, FActiveScenario).THP();
  const Currency refund = calcs.Current().Refund();
  if (refund > Currency()) {
    calcs.WholeYear().FactorRefund(takeHome);
    calcs.PartialYear().FactorRefund(takeHome);
  } else {
    for (TPaycheckIllustrationType it : {pitWholeYear, pitPartialYear}) {
      TPaycheck& paycheck = FHousehold.Paycheck(csClient, it);
      paycheck.SetChangeInPayLine(pciplTSAPreTax);
      paycheck.SetNetPay(takeHome);
    }
    calcs.WholeYear().Invalidate();
    calcs.PartialYear().Invalidate();
  }
  if (FPayCalcs) FPayCalcs->EmployerFileChanged();
  if (FValues) {
    UpdateValuesFrameFlags();
    FValues->AssignAll();
  }
}

void Tfrm1040Analysis::UpdateValuesFrameFlags() {
  if (!FPayCalcs || !FValues) return;
  const bool spouse = FHousehold.HasSpouse();
  FPayCalcs->SetHasSpousePaycheck(spouse);
  FPayCalcs->SetActivePerson(csClient);
  FValues->SetClientHasERMatch(HasERMatch(FHousehold.Paycheck(csClient, pitCurrent)));
  FValues->SetHasSpouse(spouse);
  if (FValues->HasSpouse()) FValues->SetSpouseHasERMatch(HasERMatch(FHousehold.Paycheck(csSpouse, pitCurrent)));
}

void Tfrm1040Analysis::UpdateProposedScenario() {
  if (!FValues) return;
  FHousehold.Federal->Invalidate();
  FValues->SetProposedScenario(FPayCalcs ? FPayCalcs->Prop1Scenario() : FProposedScenario);
  FValues->AssignProposed();
}

// ---- messages ----

bool Tfrm1040Analysis::HandleMessage(kui::MessageEvent& aMsg) {
  if (FDestroying) return false;
  switch (aMsg.Msg) {
    case kMsgInputChanged:
      if (FValues) RefreshDisplay();
      FireDataChanged();
      return true;
    case kMsgPaycheckChanged:
      if (FValues) FValues->AssignAll();
      FireDataChanged();
      return true;
    case kMsgInputHeight:
      UpdateInputHeight();
      return true;
    default: return TKIVUBaseForm::HandleMessage(aMsg);
  }
}

void Tfrm1040Analysis::FireDataChanged() {
  if (!FDestroying && OnDataChanged) OnDataChanged(this);
}

void Tfrm1040Analysis::FireStateChanged() {
  if (!FDestroying && OnStateChanged) OnStateChanged(this);
}

}  // namespace kivu
