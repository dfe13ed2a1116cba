#include "calculators/paycheck/projection/pay_proj_window.h"

#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/paycheck/projection/pay_proj_calc_frame.h"
#include "calculators/paycheck/projection/pay_proj_input_frame.h"
#include "calculators/paycheck/projection/pay_proj_person_inputs.h"
#include "calculators/paycheck/projection/pay_proj_quick_change.h"
#include "datamodules/pay_calc_dm.h"
#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "model/accum/savings_acts.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "plans/employer/employer.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "reports/engine/report_graphics.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"

namespace kivu {

namespace {

constexpr int kSplitterGap = 20;
// Within this many pixels wider than required the input frame is left alone.
constexpr int kWidthSlack = 10;
constexpr int kWidthMargin = 5;

// The projection plan takes the employer's 403(b) or 457 terms.
void ConfigPlanFromRetSys(TDCAccount& aAct, const TERRetSysContrib& aRetSys, bool aRoth, bool aERMatchesRoth) {
  TDCPlan* plan = aAct.DCPlan();
  if (!plan) return;
  plan->SetHasRothAct(aRoth);
  plan->ERRothContrib().SetERMatchesWithPreTaxContrib(aRoth && aERMatchesRoth);
  plan->SetPlanName(aRetSys.FundName());
  plan->ERContrib().ClearTiers();
  plan->SetFundClass(aRetSys.FundClass());
  TDCERContrib& er = plan->ERContrib();
  if (aRetSys.DollarPerPaycheck() > 0) {
    er.SetDollarContribFreq(edcfAllChecks);
    er.SetDollarContribValue(Currency(aRetSys.DollarPerPaycheck()));
  } else {
    er.SetDollarContribFreq(edcfNone);
  }
  er.SetPercent(aRetSys.Percent());
  er.SetMatchPercent(aRetSys.MatchingPercent());
  er.SetMatchMaxPercent(aRetSys.MaxMatchPercent());
  er.SetMatchMaxDollar(aRetSys.MaxMatchDollar());
}

// The paychecks of the year on which the employer makes no deposit.
void FillSkipSchedule(TDCAccount& aAct, const TPaycheck& aPaycheck, const TERRetSysContrib& aRetSys,
                      bool aClearWhenOverridden) {
  TDCPlan* plan = aAct.DCPlan();
  if (!plan) return;
  TEEContrib& rule = plan->EEContrib();
  if (aPaycheck.OverrideERPayPerYear()) {
    if (aClearWhenOverridden) rule.Clear();
    else rule.SkipPaycheckDepSchedule().Clear();
    return;
  }
  TIntegerList& skip = rule.SkipPaycheckDepSchedule();
  skip.Clear();
  for (int n = 1; n <= aRetSys.Employer().PayPerYear(); ++n)
    if (!aRetSys.GetCheckActive(n)) skip.Add(n);
}

}  // namespace

int PayProjPlanID(const TERRetSysContrib& aRetSys) {
  return aRetSys.IsCustomPlan() ? aRetSys.CustomPlanID() : kPayProjDefaultPlanID;
}

std::optional<int> PayProjFittedWidth(int aWidth, int aRequired) {
  const int extra = aWidth - aRequired;
  if (extra >= 0 && extra <= kWidthSlack) return std::nullopt;
  return aRequired + kWidthMargin;
}

TfrmPaycheckProjections::TfrmPaycheckProjections(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Widget) {
  setObjectName("frmPaycheckProjections");
  setWindowTitle("Account Projections");
  setProperty("helpContext", kHelpContext);
  setMinimumSize(400, 400);
  FPayConfig = PaycheckSetup();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FMainSplitter = new QSplitter(Qt::Vertical, this);
  FMainSplitter->setObjectName("splFooter");
  FInputSplitter = new QSplitter(Qt::Horizontal, FMainSplitter);
  FInputSplitter->setObjectName("splInput");
  FPages = new QTabWidget(FInputSplitter);
  FPages->setObjectName("pcPages");
  FInputSplitter->addWidget(FPages);
  FFooter = new QWidget(FMainSplitter);
  FFooter->setObjectName("pnlFooter");
  FMainSplitter->addWidget(FInputSplitter);
  FMainSplitter->addWidget(FFooter);
  FMainSplitter->setStretchFactor(0, 1);
  FMainSplitter->setStretchFactor(1, 0);
  layout->addWidget(FMainSplitter);
  connect(FPages, &QTabWidget::currentChanged, this, [this](int aTab) {
    if (FdmProjPrint && aTab >= 0) RefreshTab(aTab);
  });
}

TfrmPaycheckProjections::~TfrmPaycheckProjections() {
  DisconnectChildSignals();
  ClearPages();
  // The frames call back into this window; they go while it is whole.
  delete FframeInput;
  delete FframeQuickChange;
}

void TfrmPaycheckProjections::ClearPages() {
  for (TframePayProjBaseCalc* page : FCalcPages) delete page;
  FCalcPages.clear();
}

void TfrmPaycheckProjections::SetdmPayCalcs(TdmPayCalc& aModule) { SetContext(MakePayProjContext(aModule)); }

void TfrmPaycheckProjections::SetContext(TPayProjContext aContext) {
  FContext = std::move(aContext);
  ClearPages();
  while (FPages->count() > 0) {
    QWidget* tab = FPages->widget(0);
    FPages->removeTab(0);
    delete tab;
  }
  const TframePayProjBaseCalcClassList& classes = PayProjCalcFrameClasses();
  FPages->blockSignals(true);
  for (int i = 0; i < classes.Count(); ++i) {
    auto* tab = new QWidget(FPages);
    auto* tabLayout = new QVBoxLayout(tab);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    FPages->addTab(tab, QString::fromStdString(classes.Items(i).PageTitle));
  }
  FPages->blockSignals(false);
  FdmProjPrint = std::make_unique<TdmPayProjPrint>(FContext.Paychecks, *FContext.Calcs);
  FdmProjPrint->SetActivePerson(FActivePerson);
  FdmProjPrint->SetOnAssignScenario([this](TdmPayProjPrint&, TPayProjScenario) {
    if (FframeInput) FframeInput->AssignFromEditors();
  });
}

TPaycheck& TfrmPaycheckProjections::ActivePaycheck() const { return FContext.Paycheck(FActivePerson, FActiveScenario); }

void TfrmPaycheckProjections::SetActivePerson(TClientSpouse aValue) {
  FActivePerson = aValue;
  if (FframeInput) FframeInput->SetActivePerson(aValue);
  if (FframeQuickChange) FframeQuickChange->SetActivePerson(aValue);
  if (FdmProjPrint) FdmProjPrint->SetActivePerson(aValue);
}

void TfrmPaycheckProjections::SetActiveScenario(TPaycheckIllustrationType aValue) {
  FActiveScenario = aValue;
  if (FframeInput) {
    FframeInput->SetActiveScenario(aValue);
    return;
  }
  CreateInputFrame();
}

void TfrmPaycheckProjections::CreateInputFrame() {
  FframeInput = new TframePayProjInput(FInputSplitter, FContext);
  FInputSplitter->insertWidget(0, FframeInput);
  FInputSplitter->setStretchFactor(0, 0);
  FInputSplitter->setStretchFactor(1, 1);
  FframeInput->OnDataChanged = [this](TframePayProjInput&) { InputDataChanged(true); };
  FframeInput->OnWidthRequiredChanged = [this](TframePayProjInput&) {
    if (FShowing) WidthCheck();
  };
  FframeInput->OnActiveScenarioChanged = [this](TframePayProjInput& aFrame) {
    FActiveScenario = aFrame.ActiveScenario();
  };
  FframeInput->OnEditSetup = [this](TframePayProjInput&, const std::string& aName, const std::string& aDetails) {
    if (OnEditSetup) OnEditSetup(*this, aName, aDetails);
  };
  FframeInput->SetActivePerson(FActivePerson);
  FframeInput->SetActiveScenario(FActiveScenario);
  FInputSplitter->setSizes({FframeInput->sizeHint().width() + kSplitterGap, width()});
  ConfigControls(FframeInput);

  auto* footerLayout = new QVBoxLayout(FFooter);
  footerLayout->setContentsMargins(8, 10, 0, 4);
  FframeQuickChange = new TframePayProjQuickChange(FFooter);
  footerLayout->addWidget(FframeQuickChange);
  FframeQuickChange->SetActivePerson(FActivePerson);
  FframeQuickChange->SetPaycheck(&ActivePaycheck());
  FframeInput->SetQuickChangeToolbar(FframeQuickChange);
}

bool TfrmPaycheckProjections::Allow1040Scenarios() const {
  return FframeInput ? FframeInput->Allow1040Scenarios() : FAllow1040;
}

void TfrmPaycheckProjections::SetAllow1040Scenarios(bool aValue) {
  FAllow1040 = aValue;
  if (FframeInput) FframeInput->SetAllow1040Scenarios(aValue);
}

bool TfrmPaycheckProjections::HasCostToWaitTab() const {
  for (const TframePayProjBaseCalc* page : FCalcPages)
    if (page->IsCTW()) return true;
  // A tab whose page is not made yet.
  for (int tab = 0; tab < FPages->count(); ++tab)
    if (const TPayProjCalcFrameClass* cls = PayProjCalcFrameClasses().ByTitle(FPages->tabText(tab).toStdString()))
      if (cls->IsCTW) return true;
  return false;
}

void TfrmPaycheckProjections::AfterCreate() {
  TKIVUBaseForm::AfterCreate();
  if (!FContext.Calcs) return;
  LoadClient(false);
  kui::PostMessage(this, kFitWidthMessage);
}

bool TfrmPaycheckProjections::HandleMessage(kui::MessageEvent& aMsg) {
  if (aMsg.Msg != kFitWidthMessage) return TKIVUBaseForm::HandleMessage(aMsg);
  WidthCheck();
  return true;
}

void TfrmPaycheckProjections::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  FShowing = true;
  if (FframeInput) FframeInput->Activate();
}

void TfrmPaycheckProjections::resizeEvent(QResizeEvent* aEvent) {
  TKIVUBaseForm::resizeEvent(aEvent);
  if (FframeQuickChange) FframeQuickChange->UpdateDisplay();
}

void TfrmPaycheckProjections::WidthCheck() {
  if (!FframeInput) return;
  const std::optional<int> fitted = PayProjFittedWidth(FframeInput->width(), FframeInput->RequiredWidth());
  if (!fitted) return;
  QList<int> sizes = FInputSplitter->sizes();
  const int total = std::max(FInputSplitter->width(), *fitted + 1);
  FInputSplitter->setSizes({*fitted, std::max(total - *fitted, 0)});
  FframeInput->resize(*fitted, FframeInput->height());
  (void)sizes;
}

// ---- loading and saving ----

void TfrmPaycheckProjections::Update457Account(bool aResetPlans) {
  TRetirePerson& client = FContext.Client();
  TPaycheck& paycheck = ActivePaycheck();
  TEmployer* employer = paycheck.Employer();
  TPensionAccounts& list = client.PensionAccounts();
  if (!GetHas457(employer)) {
    list.Clear();
    return;
  }
  const TERRetSysContrib& four57 = employer->Four57();
  const int planID = PayProjPlanID(four57);
  if (!list.IsEmpty() && (aResetPlans || list.Items(0)->PlanID() != planID)) list.Clear();
  TPensionAccount* account = list.IsEmpty() ? client.AddPensionAccount(planID) : list.Items(0);
  auto* dc = dynamic_cast<TDCAccount*>(account);
  if (!dc) return;
  if (!four57.IsCustomPlan()) ConfigPlanFromRetSys(*dc, four57, GetHas457Roth(employer), false);
  FillSkipSchedule(*dc, paycheck, four57, true);
}

void TfrmPaycheckProjections::LoadClient(bool aResetPlans) {
  if (!FframeInput || !FContext.Calcs) return;
  FframeInput->StartLoading();
  struct TEnd {
    TframePayProjInput* Frame;
    ~TEnd() { Frame->EndLoading(); }
  } end{FframeInput};

  TRetirePerson& client = FContext.Client();
  TPaycheck& paycheck = ActivePaycheck();
  TEmployer* employer = paycheck.Employer();
  if (employer) {
    const TERRetSysContrib& tsa = employer->TSA();
    const int planID = PayProjPlanID(tsa);
    if (aResetPlans || planID != client.PlanID()) {
      if (aResetPlans) client.SetPlanID(-1);
      client.SetPlanID(planID);
    }
    if (TDCAccount* dc = client.DCAct()) {
      if (!tsa.IsCustomPlan()) ConfigPlanFromRetSys(*dc, tsa, GetHasTSARoth(employer), tsa.ERMatchesRothContrib());
      FillSkipSchedule(*dc, paycheck, tsa, false);
    }
  }
  Update457Account(aResetPlans);

  LoadPayProjPersonInputs(FContext.Person, FActivePerson, *FContext.Calcs, client);
  LoadPayProjActInputs(FContext.Person, FActivePerson, client.DCAct(), GetCounted457Act(client));

  if (!FOtherActsLoaded) {
    FOtherActsLoaded = true;
    FContext.Calcs->SavingsActs().Clear();
    if (FContext.Savings.Load) FContext.Savings.Load(FActivePerson, FContext.Calcs->SavingsActs());
  }
  FframeInput->AssignToEditors();
  if (FframeQuickChange) {
    FframeQuickChange->SetPaycheck(&ActivePaycheck());
    FframeQuickChange->SetActiveScenario(FActiveScenario);
  }
  InputDataChanged(false);
}

void TfrmPaycheckProjections::SaveClient() {
  if (!FContext.Calcs) return;
  TRetirePerson& client = FContext.Client();
  SavePayProjInputs(FContext.Person, FActivePerson, *FContext.Calcs, client, client.DCAct(),
                    GetCounted457Act(client));
  if (FOtherActsLoaded && FContext.Savings.Save) FContext.Savings.Save(FActivePerson, FContext.Calcs->SavingsActs());
}

void TfrmPaycheckProjections::InputDataChanged(bool aNotify) {
  Update457Account(false);
  if (FframeInput) FframeInput->AssignFromEditors();
  if (aNotify && OnDataChanged) OnDataChanged(*this);
  if (FUpdateQueued) return;
  FUpdateQueued = true;
  QMetaObject::invokeMethod(this, [this] {
    FUpdateQueued = false;
    UpdateCalcs();
  }, Qt::QueuedConnection);
}

void TfrmPaycheckProjections::UpdateCalcs() {
  if (FframeQuickChange) {
    FFooter->setVisible(FframeQuickChange->IsVisible());
    if (FFooter->isVisibleTo(this)) FFooter->setFixedHeight(FframeQuickChange->RequiredHeight() + 14);
  }
  if (FframeInput) FframeInput->UpdateCalcs();
  if (!FdmProjPrint) return;
  for (int tab = 0; tab < FPages->count(); ++tab) {
    if (tab == FPages->currentIndex()) {
      RefreshTab(tab);
    } else if (auto* page = FPages->widget(tab)->findChild<TframePayProjBaseCalc*>(QString(), Qt::FindDirectChildrenOnly)) {
      page->DataChanged();
    }
  }
}

TframePayProjBaseCalc* TfrmPaycheckProjections::TabPage(int aTab) {
  if (aTab < 0 || aTab >= FPages->count() || !FdmProjPrint) return nullptr;
  QWidget* tab = FPages->widget(aTab);
  if (auto* page = tab->findChild<TframePayProjBaseCalc*>(QString(), Qt::FindDirectChildrenOnly)) return page;
  const TPayProjCalcFrameClass* cls = PayProjCalcFrameClasses().ByTitle(FPages->tabText(aTab).toStdString());
  if (!cls || !cls->Create) return nullptr;
  TframePayProjBaseCalc* page = cls->Create(tab, FContext, *FdmProjPrint);
  if (!page) return nullptr;
  tab->layout()->addWidget(page);
  FCalcPages.push_back(page);
  for (TframePayProjBaseCalc* each : FCalcPages) each->SkinChanged();
  return page;
}

void TfrmPaycheckProjections::RefreshTab(int aTab) {
  TframePayProjBaseCalc* page = TabPage(aTab);
  if (!page) return;
  page->SetActivePerson(FActivePerson);
  page->SetActiveScenario(FActiveScenario);
  page->UpdateDisplay();
  page->SetDirty(false);
}

bool TfrmPaycheckProjections::PreparePrint() {
  if (!FdmProjPrint || !FframeInput) return false;
  AssignPaycheckToClient(FActiveScenario, false, FContext.Client(), ActivePaycheck());
  FdmProjPrint->PreparePrint(FframeInput->ActiveScenario());
  for (int tab = 0; tab < FPages->count(); ++tab) RefreshTab(tab);
  for (TframePayProjBaseCalc* page : FCalcPages) page->PreparePrint();
  return true;
}

void TfrmPaycheckProjections::GetGraphics(TKIVUReportGraphics& aGraphics) {
  for (int i = 0; i < aGraphics.Count(); ++i)
    for (TframePayProjBaseCalc* page : FCalcPages)
      if (page->GetGraphic(aGraphics.Items(i))) break;
}

void TfrmPaycheckProjections::EmployerFileChanged() {
  if (FframeInput) FframeInput->EmployerFileChanged();
  LoadClient(true);
  UpdateCalcs();
}

void TfrmPaycheckProjections::SetupDataChanged() {
  if (FframeInput) FframeInput->SetupDataChanged();
}

void TfrmPaycheckProjections::SkinChanged() {
  for (TframePayProjBaseCalc* page : FCalcPages) page->SkinChanged();
}

}  // namespace kivu
