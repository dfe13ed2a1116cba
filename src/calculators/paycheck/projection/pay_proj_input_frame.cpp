#include "calculators/paycheck/projection/pay_proj_input_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/paycheck/projection/pay_proj_acts_window.h"
#include "calculators/paycheck/projection/pay_proj_quick_change.h"
#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/pay_contrib_changes.h"
#include "paycheck/paycheck.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "plans/employer/employer.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"
#include "ui/framework/kui_timer.h"

namespace kivu {

namespace {

constexpr int kWidthCheckMs = 10;
constexpr const char* kRowProperty = "payProjRow";
constexpr const char* kMenuActProperty = "payProjMenuAct";
constexpr const char* kMenuTimeProperty = "payProjMenuTime";
const char* const kScenarioNames[] = {"Current", "Quick Max", "Proposed #1", "Proposed #2", "Whole Year",
                                      "Partial Year"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

kui::CurrencyEdit* NewMoney(QWidget* aParent, const char* aName, double aMax, bool aWholeDollars) {
  auto* edit = new kui::CurrencyEdit(aParent);
  edit->setObjectName(aName);
  edit->Properties().MinValue = Currency(0);
  edit->Properties().MaxValue = Currency(aMax);
  if (aWholeDollars) edit->Properties().DisplayFormat = ",0;-,0";
  edit->SetNullable(false);
  return edit;
}

kui::PercentEdit* NewPercent(QWidget* aParent, const char* aName, double aMax, bool aTwoDecimals = false) {
  auto* edit = new kui::PercentEdit(aParent);
  edit->setObjectName(aName);
  edit->Properties().MinValue = 0.0;
  edit->Properties().MaxValue = aMax;
  if (aTwoDecimals) edit->Properties().DisplayFormat = ",0.00%;(,0.00%)";
  edit->SetNullable(false);
  return edit;
}

kui::SpinEdit* NewSpin(QWidget* aParent, const char* aName, double aMin, double aMax, const char* aFormat) {
  auto* edit = new kui::SpinEdit(aParent);
  edit->setObjectName(aName);
  edit->Properties().MinValue = aMin;
  edit->Properties().MaxValue = aMax;
  edit->Properties().IsInteger = aFormat == nullptr;
  if (aFormat) edit->Properties().DisplayFormat = aFormat;
  edit->SetNullable(false);
  return edit;
}

double SpinValue(const kui::SpinEdit* aEdit, double aDefault = 0) { return aEdit->Value().value_or(aDefault); }
Currency MoneyValue(const kui::CurrencyEdit* aEdit) { return aEdit->Value().value_or(Currency(0)); }

QAction* AddChoice(QMenu& aMenu, const char* aName, const QString& aText, bool aChecked) {
  QAction* action = aMenu.addAction(aText);
  action->setObjectName(aName);
  action->setCheckable(true);
  action->setChecked(aChecked);
  return action;
}

template <class E>
struct TMenuChoice {
  const char* Name;
  const char* Text;
  E Value;
};

// Empties a menu that may be rebuilt from one of its own actions: the old
// actions go after the current event, not under the signal that runs.
void ClearMenu(QMenu& aMenu) {
  for (QAction* action : aMenu.actions()) aMenu.removeAction(action);
  for (QObject* child : aMenu.children())
    if (qobject_cast<QAction*>(child) || qobject_cast<QActionGroup*>(child)) {
      child->setObjectName(QString());
      child->setParent(nullptr);
      child->deleteLater();
    }
}

}  // namespace

TframePayProjInput::TframePayProjInput(QWidget* aOwner, const TPayProjContext& aContext)
    : TframePayProjBase(aOwner, aContext) {
  setObjectName("framePayProjInput");
  FWidthTimer = new kui::Timer(this, kWidthCheckMs, false);
  FWidthTimer->OnTimer = [this] { WidthCheck(); };
  FContribMenu = new QMenu(this);
  FContribMenu->setObjectName("pumContrib");
  FMaxOptionMenu = new QMenu(this);
  FMaxOptionMenu->setObjectName("pumMaxOption");
  BuildEditors();
}

TframePayProjInput::~TframePayProjInput() {
  // An editor that loses the focus while Qt deletes it still says it was
  // left; the half-destroyed frame must not answer.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
  OnDataChanged = nullptr;
  OnWidthRequiredChanged = nullptr;
  OnActiveScenarioChanged = nullptr;
  OnEditSetup = nullptr;
}

// ---- building ----

QWidget* TframePayProjInput::AddRow(QWidget* aGroup, const QString& aCaption, QWidget* aEditor) {
  auto* row = new QWidget(aGroup);
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  if (!aCaption.isEmpty()) line->addWidget(new QLabel(aCaption, row), 1);
  aEditor->setParent(row);
  line->addWidget(aEditor);
  aGroup->layout()->addWidget(row);
  aEditor->setProperty(kRowProperty, QVariant::fromValue<QObject*>(row));
  return row;
}

bool TframePayProjInput::Shown(const QWidget* aControl) const {
  if (!aControl) return false;
  QObject* row = aControl->property(kRowProperty).value<QObject*>();
  const QWidget* target = row ? static_cast<QWidget*>(row) : aControl;
  return target->isVisibleTo(this);
}

void TframePayProjInput::WatchEditor(kui::ValueEdit* aEditor) {
  connect(aEditor, &kui::ValueEdit::exited, this, [this] {
    if (!Loading()) ChangeStep(true);
  });
}

void TframePayProjInput::BuildEditors() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto group = [&](const char* aName, const QString& aCaption) {
    auto* box = new QGroupBox(aCaption, this);
    box->setObjectName(aName);
    new QVBoxLayout(box);
    layout->addWidget(box);
    return box;
  };

  QGroupBox* personal = group("lgPersonal", "Personal");
  FDOB = new QLabel(personal);
  FDOB->setObjectName("lblDOB");
  AddRow(personal, "DOB", FDOB);
  FRetireAge = NewSpin(personal, "seRetireAge", 40, 85, nullptr);
  AddRow(personal, "Retirement Age", FRetireAge);
  FRetireMonth = new QComboBox(personal);
  FRetireMonth->setObjectName("cbRetireMonth");
  for (const char* month : kMonthNames) FRetireMonth->addItem(month);
  AddRow(personal, "Retirement Month", FRetireMonth);
  FLifeExpectMethod = new QComboBox(personal);
  FLifeExpectMethod->setObjectName("cbLifeExpectMethod");
  FLifeExpectMethod->addItems({"IRS Tables", "IRS Tables plus Years", "Specified Age", "Percentile"});
  AddRow(personal, "Life Expectancy", FLifeExpectMethod);
  FLifeExpectAge = NewSpin(personal, "seLifeExpectAge", 60, 120, "0.00");
  AddRow(personal, "", FLifeExpectAge);
  FLifeExpectAddYears = NewSpin(personal, "seLifeExpectAddYears", -20, 30, "0.00");
  AddRow(personal, "", FLifeExpectAddYears);
  FLifeExpectPercentile = NewSpin(personal, "seLifeExpectPercentile", 10, 99, "0.00");
  AddRow(personal, "", FLifeExpectPercentile);

  QGroupBox* income = group("lgIncome", "Paycheck Income ");
  FGrossIncome = NewMoney(income, "ceGrossIncome", 999999.99, false);
  AddRow(income, "Gross Income per Paycheck", FGrossIncome);
  FIncomeLabel = new QLabel(income);
  FIncomeLabel->setObjectName("lblIncome");
  AddRow(income, "Income", FIncomeLabel);
  FRaises = NewPercent(income, "peRaises", 10);
  AddRow(income, "Annual Raise", FRaises);
  FTHP = new QLabel(income);
  FTHP->setObjectName("lblTHP");
  AddRow(income, "Net Take-Home Pay", FTHP);

  QGroupBox* accounts = group("lgRetireAccounts", "Retirement Accounts");
  FAccumROR = NewPercent(accounts, "peAccumROR", 12);
  AddRow(accounts, "Accumulation Rate of Return", FAccumROR);
  auto* sides = static_cast<QVBoxLayout*>(accounts->layout());
  for (int act = praTSAPreTax; act <= pra457Roth; ++act) BuildSide(sides, static_cast<TPaycheckRetireAct>(act));
  FOtherActsButton = new QToolButton(accounts);
  FOtherActsButton->setObjectName("btnOtherActs");
  FOtherActsButton->setText("Balances from Other Accounts");
  AddRow(accounts, "", FOtherActsButton);
  FOtherActsTotal = new QLabel(accounts);
  FOtherActsTotal->setObjectName("lblOtherActsTotal");
  AddRow(accounts, "", FOtherActsTotal);
  connect(FOtherActsButton, &QToolButton::clicked, this, [this] { ShowActEditor(); });

  QGroupBox* retirement = group("lgRetirement", "Retirement");
  FCOLA = NewPercent(retirement, "peCOLA", 12, true);
  AddRow(retirement, "Cost of Living Adjustments", FCOLA);
  FPayoutROR = NewPercent(retirement, "pePayoutROR", 12);
  AddRow(retirement, "Rate of Return", FPayoutROR);

  QGroupBox* scenario = group("lgScenario", "Scenario");
  FScenarioList = new QComboBox(scenario);
  FScenarioList->setObjectName("cbScenario");
  AddRow(scenario, "", FScenarioList);
  layout->addStretch(1);

  for (kui::ValueEdit* edit : std::initializer_list<kui::ValueEdit*>{
           FRetireAge, FLifeExpectAge, FLifeExpectAddYears, FLifeExpectPercentile, FGrossIncome, FRaises, FAccumROR,
           FCOLA, FPayoutROR})
    WatchEditor(edit);
  for (QComboBox* box : {FRetireMonth, FLifeExpectMethod})
    connect(box, &QComboBox::activated, this, [this] {
      if (!Loading()) ChangeStep(false);
    });
  connect(FScenarioList, &QComboBox::activated, this, [this] { ScenarioChosen(); });
  UpdateScenarioList();
}

void TframePayProjInput::BuildSide(QVBoxLayout* aParent, TPaycheckRetireAct aAct) {
  TChangeContribLayoutControls& c = FSides[static_cast<std::size_t>(aAct)];
  const std::string suffix = std::to_string(static_cast<int>(aAct));
  auto name = [&suffix](const char* aBase) { return QString(aBase) + QString::fromStdString(suffix); };
  c.Group = new QGroupBox(this);
  c.Group->setObjectName(name("lgSide"));
  new QVBoxLayout(c.Group);
  aParent->addWidget(c.Group);
  QWidget* g = c.Group;
  auto tag = [&](QWidget* aWidget, const char* aBase) { aWidget->setObjectName(name(aBase)); };
  // Names the editor for its side and gives it a captioned row in the group.
  auto place = [&](QWidget* aGroup, auto* aEditor, const char* aBase, const QString& aCaption) {
    tag(aEditor, aBase);
    AddRow(aGroup, aCaption, aEditor);
    return aEditor;
  };
  // A group inside the side that shows and hides as a whole.
  auto subGroup = [&](const char* aBase) {
    auto* group = new QWidget(g);
    tag(group, aBase);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    g->layout()->addWidget(group);
    return group;
  };

  c.Balance = place(g, NewMoney(g, "", 999999999, true), "ceBalance", "Balance");
  c.ContribDollar = place(g, NewMoney(g, "", 999999.99, false), "ceContribDollar", "Deposit");
  c.ContribPercent = place(g, NewPercent(g, "", 100), "peContribPercent", "Deposit");
  c.ContribDisplay = place(g, new QLabel(g), "lblContrib", "Deposit");
  c.Options = new QToolButton(g);
  tag(c.Options, "btnOptions");
  c.Options->setText("...");
  AddRow(g, "", c.Options);
  connect(c.Options, &QToolButton::clicked, this, [this, aAct] {
    QMenu& menu = ContribMenu(aAct, dpctToday);
    QToolButton* button = FSides[static_cast<std::size_t>(aAct)].Options;
    menu.popup(button->mapToGlobal(QPoint(0, button->height())));
  });
  if (aAct == praTSAPreTax || aAct == pra457PreTax) {
    c.MaxOptions = new QToolButton(g);
    tag(c.MaxOptions, "btnMaxOptions");
    c.MaxOptions->setText("Max");
    AddRow(g, "", c.MaxOptions);
    const TERRetirePlanType plan = aAct == praTSAPreTax ? eptTSA : ept457;
    connect(c.MaxOptions, &QToolButton::clicked, this, [this, aAct, plan] {
      QMenu& menu = MaxOptionMenu(plan);
      QToolButton* button = FSides[static_cast<std::size_t>(aAct)].MaxOptions;
      menu.popup(button->mapToGlobal(QPoint(0, button->height())));
    });
  }
  c.EmployerContrib = place(g, new QLabel(g), "lblERContrib", "Employer Contrib.");

  c.FutureContribGroup = subGroup("lgFutureContrib");
  QWidget* f = c.FutureContribGroup;
  c.ChangeContribYears = place(f, NewSpin(f, "", 0, 99, "0.0"), "seChangeYears", "# of Years Before Changing Contrib");
  c.FutureContribDollar = place(f, NewMoney(f, "", 999999.99, false), "ceFutureDollar", "Future Contrib");
  c.FutureContribPercent = place(f, NewPercent(f, "", 100), "peFuturePercent", "Future Contrib");
  c.FutureContribMax = place(f, new QLabel("Maximum", f), "lblFutureMax", "Future Contrib");

  c.IncContribGroup = subGroup("lgIncContrib");
  QWidget* i = c.IncContribGroup;
  c.IncDollar = place(i, NewMoney(i, "", 999999.99, false), "ceIncDollar", "Annual Increase per Paycheck");
  c.IncPercent = place(i, NewPercent(i, "", 10), "peIncPercent", "Annual Increase in Percent");
  c.IncPercentage = place(i, NewPercent(i, "", 25), "peIncPercentage", "Annual Percentage Increase");
  c.IncLimitYears = place(i, NewSpin(i, "", 1, 99, nullptr), "seIncLimitYears", "# of Years");
  c.IncLimitMaxIncDollar = place(i, NewMoney(i, "", 999999.99, true), "ceMaxIncDollar", "Max. Increase");
  c.IncLimitMaxIncPercent = place(i, NewPercent(i, "", 100, true), "peMaxIncPercent", "Max. Increase");
  c.MaxContribDollar = place(i, NewMoney(i, "", 999999.99, true), "ceMaxContribDollar", "Max. Contribution");
  c.MaxContribPercent = place(i, NewPercent(i, "", 100, true), "peMaxContribPercent", "Max. Contribution");

  // Down or Enter in a contribution editor opens the side's menu for the
  // contribution it edits: today's or the future one.
  for (kui::ValueEdit* edit : std::initializer_list<kui::ValueEdit*>{c.ContribDollar, c.ContribPercent})
    edit->setProperty(kMenuTimeProperty, static_cast<int>(dpctToday));
  for (kui::ValueEdit* edit : std::initializer_list<kui::ValueEdit*>{c.FutureContribDollar, c.FutureContribPercent})
    edit->setProperty(kMenuTimeProperty, static_cast<int>(dpctFuture));
  for (kui::ValueEdit* edit : std::initializer_list<kui::ValueEdit*>{c.ContribDollar, c.ContribPercent,
                                                                      c.FutureContribDollar, c.FutureContribPercent}) {
    edit->setProperty(kMenuActProperty, static_cast<int>(aAct));
    edit->installEventFilter(this);
  }
  for (kui::ValueEdit* edit : std::initializer_list<kui::ValueEdit*>{
           c.Balance, c.ContribDollar, c.ContribPercent, c.ChangeContribYears, c.FutureContribDollar,
           c.FutureContribPercent, c.IncDollar, c.IncPercent, c.IncPercentage, c.IncLimitYears,
           c.IncLimitMaxIncDollar, c.IncLimitMaxIncPercent, c.MaxContribDollar, c.MaxContribPercent})
    WatchEditor(edit);
}

bool TframePayProjInput::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(aEvent)->key();
    const QVariant act = aWatched->property(kMenuActProperty);
    if (act.isValid() && (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
      auto* editor = static_cast<QWidget*>(aWatched);
      QMenu& menu = ContribMenu(static_cast<TPaycheckRetireAct>(act.toInt()),
                                static_cast<TPayContribTime>(aWatched->property(kMenuTimeProperty).toInt()));
      menu.popup(editor->mapToGlobal(QPoint(0, editor->height())));
      return true;
    }
  }
  return TframePayProjBase::eventFilter(aWatched, aEvent);
}

// ---- plan sides ----

bool TframePayProjInput::SideExists(TPaycheckRetireAct aAct) const {
  const TEmployer* employer = ActiveEmployer();
  switch (aAct) {
    case praTSAPreTax: return true;
    case praTSARoth: return GetHasTSARoth(employer);
    case pra457PreTax: return GetHas457(employer);
    case pra457Roth: return GetHas457(employer) && GetHas457Roth(employer);
  }
  return false;
}

TEEContribMethod TframePayProjInput::SidePaycheckMethod(TPaycheckRetireAct aAct) const {
  TPaycheck& p = ActivePaycheck();
  switch (aAct) {
    case praTSAPreTax: return p.TSAContribMethod();
    case praTSARoth: return p.RothTSAContribMethod();
    case pra457PreTax: return p.Four57ContribMethod();
    case pra457Roth: return p.Roth457ContribMethod();
  }
  return ecmPercent;
}

TRetireActDepMethod TframePayProjInput::SideCurrentMethod(TPaycheckRetireAct aAct) const {
  if ((aAct == praTSAPreTax || aAct == praTSARoth) && ActivePaycheck().AlwaysMaxTSA()) return radmMaximum;
  return PayProjContribMethod(SidePaycheckMethod(aAct));
}

TPayActContribChange& TframePayProjInput::SideChanges(TPaycheckRetireAct aAct) const {
  return ActivePaycheck().ContribChanges().GetChanges(aAct);
}

// ---- loading ----

void TframePayProjInput::EndLoading() {
  if (FLoading > 0) --FLoading;
  if (FLoading == 0 && FDataLoaded) {
    ConfigCtrls();
    UpdateControls();
  }
}

void TframePayProjInput::Activate() { FScenarioList->setFocus(); }

void TframePayProjInput::SetActivePerson(TClientSpouse aValue) {
  TframePayProjBase::SetActivePerson(aValue);
  if (FQuickChange) FQuickChange->SetActivePerson(aValue);
}

void TframePayProjInput::SetQuickChangeToolbar(TframePayProjQuickChange* aBar) {
  FQuickChange = aBar;
  if (FQuickChange) FQuickChange->OnDataChanged = [this](TframePayProjQuickChange&) { QuickChangeChanged(); };
}

void TframePayProjInput::AssignToEditors() {
  TRetireCalcs& calcs = *Context().Calcs;
  TRetirePerson& client = Context().Client();
  StartLoading();
  {
    TPaycheck& paycheck = ActivePaycheck();
    FDOB->setText(paycheck.DOB() > 0 ? QString::fromStdString(DateToStr(paycheck.DOB())) : QString());
    FRetireAge->SetValue(client.RetireAgeInt());
    FRetireMonth->setCurrentIndex(std::clamp(client.RetireMonth(), 1, 12) - 1);
    FLifeExpectMethod->setCurrentIndex(client.RetireLifeExpectMethod());
    FLifeExpectAge->SetValue(client.RetireLifeExpectAgeCalc());
    FLifeExpectAddYears->SetValue(client.RetireLifeExpectAddYears());
    FLifeExpectPercentile->SetValue(client.RetireLifeExpectProb());
    FRaises->SetValue(client.Raises());

    TDCAccount* tsa = client.DCAct();
    FAccumROR->SetValue(tsa ? tsa->AccumROR() : 0.0);
    FSides[praTSAPreTax].Balance->SetValue(tsa ? tsa->ActBalance() : Currency(0));
    FSides[praTSARoth].Balance->SetValue(tsa && tsa->AllowRothAct() ? tsa->RothAct().ActBalance() : Currency(0));
    FSides[pra457PreTax].Balance->SetValue(Currency(0));
    FSides[pra457Roth].Balance->SetValue(Currency(0));
    if (TDCAccount* four57 = GetCounted457Act(client)) {
      FSides[pra457PreTax].Balance->SetValue(four57->ActBalance());
      if (four57->AllowRothAct()) FSides[pra457Roth].Balance->SetValue(four57->RothAct().ActBalance());
    }
    FPayoutROR->SetValue(tsa ? tsa->PayoutROR() : 0.0);
    FCOLA->SetValue(calcs.Settings().PreRetireCOLA());

    ActiveScenarioChanged();
    if (FQuickChange) FQuickChange->LoadData();
    FDataLoaded = true;
  }
  EndLoading();
  UpdatePaycheckLabels();
  ConfigCtrls();
}

void TframePayProjInput::FirstScenarioSet() {
  FScenarioList->setCurrentIndex(std::min(static_cast<int>(ActiveScenario()), FScenarioList->count() - 1));
}

void TframePayProjInput::ActiveScenarioChanged() {
  if (FScenarioList->currentIndex() != ActiveScenario()) {
    StartLoading();
    FScenarioList->setCurrentIndex(std::min(static_cast<int>(ActiveScenario()), FScenarioList->count() - 1));
    EndLoading();
  }
  ConfigCtrls();
  LoadScenarioData();
  if (!Loading()) {
    if (OnActiveScenarioChanged) OnActiveScenarioChanged(*this);
    ChangeStep(true);
  }
  if (FQuickChange) {
    FQuickChange->SetPaycheck(&ActivePaycheck());
    FQuickChange->SetActiveScenario(ActiveScenario());
  }
}

void TframePayProjInput::LoadScenarioData() {
  TPaycheck& p = ActivePaycheck();
  StartLoading();
  FGrossIncome->SetValue(p.Income());
  FIncomeLabel->setText(QString::fromStdString(Format("%m", {p.Income().ToDouble()})));
  struct TCalc {
    Currency Dollar;
    double Percent;
  };
  const std::array<TCalc, kPaycheckRetireActCount> calcs{{{p.TSADollarCalc(), p.TSAPercentCalc()},
                                                          {p.RothTSADollarCalc(), p.RothTSAPercentCalc()},
                                                          {p.Four57DollarCalc(), p.Four57PercentCalc()},
                                                          {p.Roth457DollarCalc(), p.Roth457PercentCalc()}}};
  for (int a = praTSAPreTax; a <= pra457Roth; ++a) {
    const auto act = static_cast<TPaycheckRetireAct>(a);
    TChangeContribLayoutControls& c = FSides[static_cast<std::size_t>(a)];
    const TCalc& calc = calcs[static_cast<std::size_t>(a)];
    c.ContribDollar->SetValue(calc.Dollar);
    c.ContribPercent->SetValue(calc.Percent);
    c.ContribDisplay->setText(QString::fromStdString(SidePaycheckMethod(act) == ecmDollar
                                                         ? Format("%m", {calc.Dollar.ToDouble()})
                                                         : TrimmedPercent(calc.Percent, 4)));
    const TPayActContribChange& ch = SideChanges(act);
    c.ChangeContribYears->SetValue(ch.ChangeContribYears());
    c.FutureContribDollar->SetValue(Currency(ch.FutureContribDollar()));
    c.FutureContribPercent->SetValue(ch.FutureContribPercent());
    c.IncDollar->SetValue(Currency(ch.IncDollar()));
    c.IncPercent->SetValue(ch.IncPercent());
    c.IncPercentage->SetValue(ch.IncPercentage());
    c.IncLimitYears->SetValue(ch.IncLimitYears());
    c.IncLimitMaxIncDollar->SetValue(ch.IncLimitMaxIncDollar());
    c.IncLimitMaxIncPercent->SetValue(ch.IncLimitMaxIncPercent());
    c.MaxContribDollar->SetValue(ch.MaxContribDollar());
    c.MaxContribPercent->SetValue(ch.MaxContribPercent());
  }
  EndLoading();
}

// ---- showing and hiding ----

void TframePayProjInput::ConfigCtrls() {
  if (Loading()) return;
  const TEmployer* employer = ActiveEmployer();
  TPaycheck& p = ActivePaycheck();
  const bool tsaEditable = TSAElectiveEditable();
  const bool four57Editable = Four57ElectiveEditable();
  auto row = [](QWidget* aEditor) {
    QObject* r = aEditor->property(kRowProperty).value<QObject*>();
    return r ? static_cast<QWidget*>(r) : aEditor;
  };
  row(FGrossIncome)->setVisible(tsaEditable);
  row(FIncomeLabel)->setVisible(!tsaEditable);
  auto configSide = [&](TPaycheckRetireAct aAct, bool aExists, bool aEditable, const std::string& aHeader,
                        bool aERContrib) {
    TChangeContribLayoutControls& c = FSides[static_cast<std::size_t>(aAct)];
    c.Group->setVisible(aExists);
    if (!aExists) return;
    c.Group->setTitle(QString::fromStdString(aHeader));
    const TEEContribMethod method = SidePaycheckMethod(aAct);
    row(c.ContribDollar)->setVisible(aEditable && method == ecmDollar);
    row(c.ContribPercent)->setVisible(aEditable && method == ecmPercent);
    row(c.ContribDisplay)->setVisible(!aEditable);
    row(c.EmployerContrib)->setVisible(aERContrib);
  };
  const std::string tsaName = GetTSAName(employer);
  const std::string four57Name = Get457Name(employer);
  const bool has457 = GetHas457(employer);
  configSide(praTSAPreTax, true, tsaEditable, tsaName, employer && employer->TSA().HasERContrib());
  configSide(praTSARoth, GetHasTSARoth(employer), tsaEditable, tsaName + " Roth", false);
  configSide(pra457PreTax, has457, four57Editable, four57Name, employer && employer->Four57().HasERContrib());
  configSide(pra457Roth, has457 && GetHas457Roth(employer), four57Editable, four57Name + " Roth", false);
  (void)p;
  RestartWidthCheck();
}

void TframePayProjInput::UpdateControls() {
  for (kui::ValueEdit* edit : findChildren<kui::ValueEdit*>())
    if (edit->hasFocus()) edit->PostEditValue();
  auto row = [](QWidget* aEditor) {
    QObject* r = aEditor->property(kRowProperty).value<QObject*>();
    return r ? static_cast<QWidget*>(r) : aEditor;
  };
  const int method = FLifeExpectMethod->currentIndex();
  row(FLifeExpectAge)->setVisible(method == lemAge);
  row(FLifeExpectAddYears)->setVisible(method == lemIRSTablesPlusYears);
  row(FLifeExpectPercentile)->setVisible(method == lemPercentile);
  for (int a = praTSAPreTax; a <= pra457Roth; ++a) {
    const auto act = static_cast<TPaycheckRetireAct>(a);
    if (!SideExists(act)) continue;
    TChangeContribLayoutControls& c = FSides[static_cast<std::size_t>(a)];
    const TPayActContribChange& ch = SideChanges(act);
    c.FutureContribGroup->setVisible(ch.ChangeContrib());
    TRetireActDepMethod m = SideCurrentMethod(act);
    if (ch.ChangeContrib()) {
      m = ch.FutureContribMethod();
      const bool focused = c.FutureContribDollar->hasFocus() || c.FutureContribPercent->hasFocus();
      row(c.FutureContribPercent)->setVisible(m == radmPercentOfPay);
      row(c.FutureContribDollar)->setVisible(m == radmDollar);
      row(c.FutureContribMax)->setVisible(m == radmMaximum);
      if (focused) {
        QWidget* target = m == radmDollar ? static_cast<QWidget*>(c.FutureContribDollar) : c.FutureContribPercent;
        QMetaObject::invokeMethod(target, [target] { target->setFocus(); }, Qt::QueuedConnection);
      }
    }
    const TSavingsActDepIncMethod inc = ch.IncContribMethod();
    const bool increases = (inc == sadimIncContribValue || inc == sadimIncContribPercent) && m != radmMaximum;
    c.IncContribGroup->setVisible(increases);
    if (!increases) continue;
    row(c.IncDollar)->setVisible(inc == sadimIncContribValue && m == radmDollar);
    row(c.IncPercent)->setVisible(inc == sadimIncContribValue && m == radmPercentOfPay);
    row(c.IncPercentage)->setVisible(inc == sadimIncContribPercent);
    row(c.IncLimitYears)->setVisible(ch.IncLimitMethod() == saditYears);
    const bool maxInc = ch.IncLimitMethod() == saditMaxIncrease;
    row(c.IncLimitMaxIncDollar)->setVisible(maxInc && m == radmDollar);
    row(c.IncLimitMaxIncPercent)->setVisible(maxInc && m != radmDollar);
    row(c.MaxContribDollar)->setVisible(ch.HasMaxContrib() && m == radmDollar);
    row(c.MaxContribPercent)->setVisible(ch.HasMaxContrib() && m != radmDollar);
  }
}

void TframePayProjInput::UpdatePaycheckLabels() {
  TPaycheck& p = ActivePaycheck();
  const TEmployer* employer = ActiveEmployer();
  if (employer && employer->TSA().HasERContrib())
    FSides[praTSAPreTax].EmployerContrib->setText(QString::fromStdString(Format("%.0m", {p.EmployerTSACalc().ToDouble()})));
  if (GetHas457(employer) && employer->Four57().HasERContrib())
    FSides[pra457PreTax].EmployerContrib->setText(
        QString::fromStdString(Format("%.0m", {p.Employer457Calc().ToDouble()})));
  FTHP->setText(QString::fromStdString(Format("%.0m", {p.THP().ToDouble()})));
}

void TframePayProjInput::ChangeStep(bool aReloadQuickChange) {
  if (!Loading() && OnDataChanged) OnDataChanged(*this);
  UpdateControls();
  if (aReloadQuickChange && FQuickChange) FQuickChange->LoadData();
  RestartWidthCheck();
  UpdatePaycheckLabels();
}

// ---- writing back ----

void TframePayProjInput::AssignFromEditors() {
  TPaycheck& p = ActivePaycheck();
  TEmployer* employer = p.Employer();
  TRetireCalcs& calcs = *Context().Calcs;
  TRetirePerson& x = Context().Client();
  for (kui::ValueEdit* edit : findChildren<kui::ValueEdit*>())
    if (edit->hasFocus()) edit->PostEditValue();

  x.SetDOB(p.DOB());
  x.SetDOE(p.DOE());
  x.SetRetireAgeInt(FRetireAge->IsEmpty() ? 65 : static_cast<int>(SpinValue(FRetireAge, 65)));
  x.SetRetireMonth(FRetireMonth->currentIndex() + 1);
  calcs.Settings().SetHandleExcessIncome(rheiIgnore);
  const auto method = static_cast<TLifeExpectMethod>(std::max(FLifeExpectMethod->currentIndex(), 0));
  x.SetRetireLifeExpectMethod(method);
  if (method == lemIRSTablesPlusYears) x.SetRetireLifeExpectAddYears(SpinValue(FLifeExpectAddYears));
  if (method == lemAge) x.SetRetireLifeExpectAgeData(SpinValue(FLifeExpectAge, 90));
  if (method == lemPercentile) x.SetRetireLifeExpectProb(SpinValue(FLifeExpectPercentile, 50));
  x.SetPayPerYear(p.ActualPayPerYear());
  const bool editable = ScenarioEditable();
  if (editable) p.SetIncome(MoneyValue(FGrossIncome));
  x.SetRaises(SpinValue(FRaises));
  if (employer) x.SetRaiseCheckNo(employer->RaiseCheckNo());

  if (editable) {
    auto put = [&](TPaycheckRetireAct aAct, const std::function<void(double)>& aPercent,
                   const std::function<void(Currency)>& aDollar) {
      const TChangeContribLayoutControls& c = FSides[static_cast<std::size_t>(aAct)];
      if (SidePaycheckMethod(aAct) == ecmPercent) aPercent(SpinValue(c.ContribPercent));
      else aDollar(MoneyValue(c.ContribDollar));
    };
    if (TSAElectiveEditable())
      put(praTSAPreTax, [&](double v) { p.SetTSAPercent(v); }, [&](Currency v) { p.SetTSADollar(v); });
    if (GetHasTSARoth(employer))
      put(praTSARoth, [&](double v) { p.SetRothTSAPercent(v); }, [&](Currency v) { p.SetRothTSADollar(v); });
    if (GetHas457(employer)) {
      if (Four57ElectiveEditable())
        put(pra457PreTax, [&](double v) { p.SetFour57Percent(v); }, [&](Currency v) { p.SetFour57Dollar(v); });
      if (GetHas457Roth(employer))
        put(pra457Roth, [&](double v) { p.SetRoth457Percent(v); }, [&](Currency v) { p.SetRoth457Dollar(v); });
    }
    for (int a = praTSAPreTax; a <= pra457Roth; ++a) {
      const auto act = static_cast<TPaycheckRetireAct>(a);
      if (!SideExists(act)) continue;
      const TChangeContribLayoutControls& c = FSides[static_cast<std::size_t>(a)];
      TPayActContribChange& ch = SideChanges(act);
      ch.SetChangeContribYears(SpinValue(c.ChangeContribYears));
      ch.SetFutureContribDollar(MoneyValue(c.FutureContribDollar).ToDouble());
      ch.SetFutureContribPercent(SpinValue(c.FutureContribPercent));
      ch.SetIncDollar(MoneyValue(c.IncDollar).ToDouble());
      ch.SetIncPercent(SpinValue(c.IncPercent));
      ch.SetIncPercentage(SpinValue(c.IncPercentage));
      ch.SetIncLimitYears(static_cast<int>(SpinValue(c.IncLimitYears, 1)));
      ch.SetIncLimitMaxIncDollar(MoneyValue(c.IncLimitMaxIncDollar));
      ch.SetIncLimitMaxIncPercent(SpinValue(c.IncLimitMaxIncPercent));
      ch.SetMaxContribDollar(MoneyValue(c.MaxContribDollar));
      ch.SetMaxContribPercent(SpinValue(c.MaxContribPercent));
    }
  }

  AssignPaycheckToClient(ActiveScenario(), false, x, p);

  const double accum = SpinValue(FAccumROR);
  const double payout = SpinValue(FPayoutROR);
  auto fillAccount = [&](TDCAccount& aAct, TPaycheckRetireAct aPreTax, TPaycheckRetireAct aRoth, bool aHasRoth) {
    aAct.SetActBalance(MoneyValue(FSides[static_cast<std::size_t>(aPreTax)].Balance));
    aAct.SetPayoutMethod(rpmAmortizeWithInflation);
    aAct.SetAccumROR(accum);
    aAct.SetPayoutROR(payout);
    aAct.SetAllowRothAct(aHasRoth);
    TDCRothAccount& roth = aAct.RothAct();
    if (aHasRoth) {
      roth.SetActBalance(MoneyValue(FSides[static_cast<std::size_t>(aRoth)].Balance));
      roth.SetPayoutMethod(rpmAmortizeWithInflation);
      roth.SetAccumROR(accum);
      roth.SetPayoutROR(payout);
    } else {
      roth.SetActBalance(Currency(0));
      roth.SetElectivePercent(0);
    }
  };
  if (TDCAccount* tsa = x.DCAct()) {
    fillAccount(*tsa, praTSAPreTax, praTSARoth, GetHasTSARoth(employer));
    FSides[praTSAPreTax].MaxOptions->setVisible(tsa->RequiresPreTaxPercentOfMax());
  }
  if (GetHas457(employer))
    if (TDCAccount* four57 = GetFirst457Act(x)) {
      fillAccount(*four57, pra457PreTax, pra457Roth, GetHas457Roth(employer));
      FSides[pra457PreTax].MaxOptions->setVisible(four57->RequiresPreTaxPercentOfMax());
    }
  const double cola = SpinValue(FCOLA);
  calcs.Settings().SetPreRetireCOLA(cola);
  calcs.Settings().SetRetireCOLA(cola);
  if (FQuickChange) {
    FQuickChange->SetAccumROR(accum);
    FQuickChange->SetPayoutROR(payout);
  }
  for (TSavingsAct* act : calcs.SavingsActs()) AssignSavingsActDefaults(*act);
}

void TframePayProjInput::AssignSavingsActDefaults(TSavingsAct& aAct) {
  aAct.SetPreRetireInt(SpinValue(FAccumROR));
  aAct.SetPayoutMethod(rpmAmortizeWithInflation);
  aAct.SetPayoutROR(SpinValue(FPayoutROR));
}

void TframePayProjInput::QuickChangeChanged() {
  if (!FQuickChange) return;
  StartLoading();
  if (FQuickChange->ContribVisible()) {
    const TChangeContribLayoutControls& c = FSides[praTSAPreTax];
    if (FQuickChange->ContribMethod() == ecmPercent) c.ContribPercent->SetValue(FQuickChange->ContribValue());
    else c.ContribDollar->SetValue(Currency(FQuickChange->ContribValue()));
  }
  FAccumROR->SetValue(FQuickChange->AccumROR());
  FPayoutROR->SetValue(FQuickChange->PayoutROR());
  EndLoading();
  AssignFromEditors();
  ChangeStep(false);
}

// ---- the rest of the frame ----

void TframePayProjInput::UpdateCalcs() {
  const Currency total = Context().Calcs ? Context().Calcs->SavingsActs().TotalBalance() : Currency(0);
  FOtherActsTotal->setText(QString::fromStdString(Format("%.0m", {total.ToDouble()})));
}

void TframePayProjInput::EmployerFileChanged() {
  ConfigCtrls();
  UpdateControls();
  RestartWidthCheck();
}

void TframePayProjInput::SetAllow1040Scenarios(bool aValue) {
  if (FAllow1040ScenarioAssigned && aValue == FAllow1040Scenarios) return;
  FAllow1040Scenarios = aValue;
  FAllow1040ScenarioAssigned = true;
  UpdateScenarioList();
}

void TframePayProjInput::UpdateScenarioList() {
  const int wanted = FAllow1040Scenarios ? kPaycheckIllustrationCount : 4;
  if (FScenarioList->count() == wanted) return;
  StartLoading();
  FScenarioList->clear();
  for (int i = 0; i < wanted; ++i) FScenarioList->addItem(kScenarioNames[i]);
  FScenarioList->setCurrentIndex(std::min(static_cast<int>(ActiveScenario()), wanted - 1));
  EndLoading();
}

void TframePayProjInput::ScenarioChosen() {
  if (Loading()) return;
  const int index = FScenarioList->currentIndex();
  SetActiveScenario(index < 0 ? pitCurrent : static_cast<TPaycheckIllustrationType>(index));
}

int TframePayProjInput::RequiredWidth() const { return layout() ? layout()->sizeHint().width() : sizeHint().width(); }

void TframePayProjInput::RestartWidthCheck() {
  FWidthTimer->SetEnabled(false);
  FWidthTimer->SetEnabled(true);
}

void TframePayProjInput::WidthCheck() {
  FWidthTimer->SetEnabled(false);
  if (FWidthWatch.Changed(RequiredWidth()) && OnWidthRequiredChanged) OnWidthRequiredChanged(*this);
}

// ---- menus ----

QMenu& TframePayProjInput::ContribMenu(TPaycheckRetireAct aAct, TPayContribTime aTime) {
  ConfigContribMenu(aAct, aTime);
  return *FContribMenu;
}

void TframePayProjInput::ConfigContribMenu(TPaycheckRetireAct aAct, TPayContribTime aTime) {
  FMenuAct = aAct;
  FMenuTime = aTime;
  QMenu& menu = *FContribMenu;
  ClearMenu(menu);
  TPayActContribChange& ch = SideChanges(aAct);
  // Writes a choice; a change of method, change toggle or increase method
  // shows other choices, so the menu is configured again.
  auto choose = [this](QAction* aAction, std::function<bool()> aApply, bool aReconfigure) {
    connect(aAction, &QAction::triggered, this, [this, aApply, aReconfigure] {
      if (!aApply()) return;
      ChangeStep(false);
      if (aReconfigure) ConfigContribMenu(FMenuAct, FMenuTime);
    });
  };
  // One choice per value of a field of the change record.
  auto addValues = [&](const auto& aItems, auto aGetter, auto aSetter, bool aEnabled, bool aReconfigure) {
    for (const auto& item : aItems) {
      const auto value = item.Value;
      QAction* action = AddChoice(menu, item.Name, item.Text, (ch.*aGetter)() == value);
      action->setEnabled(aEnabled);
      choose(action, [this, value, aGetter, aSetter] {
        TPayActContribChange& c = SideChanges(FMenuAct);
        if ((c.*aGetter)() == value) return false;
        (c.*aSetter)(value);
        return true;
      }, aReconfigure);
    }
  };
  bool increaseEnabled = false;
  if (aTime == dpctToday) {
    menu.addSection("Change Contribution");
    QAction* change = AddChoice(menu, "actChangeFuture", "&Change Future Contributions", ch.ChangeContrib());
    choose(change, [this, change] {
      TPayActContribChange& c = SideChanges(FMenuAct);
      if (c.ChangeContrib() == change->isChecked()) return false;
      c.SetChangeContrib(change->isChecked());
      return true;
    }, true);
    increaseEnabled = !ch.ChangeContrib();
  } else {
    menu.addSection("Contribution Method");
    const TMenuChoice<TRetireActDepMethod> methods[] = {{"actMethodPercent", "&Percent of Income", radmPercentOfPay},
                                                        {"actMethodDollar", "&Dollars per Paycheck", radmDollar},
                                                        {"actMethodMax", "&Maximum Contribution", radmMaximum}};
    addValues(methods, &TPayActContribChange::FutureContribMethod, &TPayActContribChange::SetFutureContribMethod,
              true, true);
    increaseEnabled = ch.FutureContribMethod() != radmMaximum;
  }
  menu.addSection("Contribution Increase Method");
  const TMenuChoice<TSavingsActDepIncMethod> incs[] = {
      {"actIncNone", "&No Increase", sadimNone},
      {"actIncValue", "Increase Contribution by &Value", sadimIncContribValue},
      {"actIncPercent", "&Increase Contribution by Percentage", sadimIncContribPercent}};
  addValues(incs, &TPayActContribChange::IncContribMethod, &TPayActContribChange::SetIncContribMethod,
            increaseEnabled, true);
  menu.addSection("Limit Increase");
  const bool limitEnabled = increaseEnabled && ch.IncContribMethod() != sadimNone;
  const TMenuChoice<TSavingsActIncLimiitMethod> limits[] = {{"actLimitYears", "Number of &Years", saditYears},
                                                           {"actLimitMaxInc", "Ma&ximum Increase", saditMaxIncrease}};
  addValues(limits, &TPayActContribChange::IncLimitMethod, &TPayActContribChange::SetIncLimitMethod, limitEnabled,
            false);
  QAction* hasMax = AddChoice(menu, "actHasMaxContrib", "&Has Maximum Contribution", ch.HasMaxContrib());
  hasMax->setEnabled(limitEnabled);
  choose(hasMax, [this, hasMax] {
    TPayActContribChange& c = SideChanges(FMenuAct);
    if (c.HasMaxContrib() == hasMax->isChecked()) return false;
    c.SetHasMaxContrib(hasMax->isChecked());
    return true;
  }, false);
}

QMenu& TframePayProjInput::MaxOptionMenu(TERRetirePlanType aPlan) {
  ConfigMaxOptionMenu(aPlan);
  return *FMaxOptionMenu;
}

void TframePayProjInput::ConfigMaxOptionMenu(TERRetirePlanType aPlan) {
  FQuickMaxConfigAct = aPlan;
  TPaycheck& p = ActivePaycheck();
  const TPaycheckQuickMaxIncContrb option = aPlan == ept457 ? p.Max457IncOption() : p.MaxTSAIncOption();
  const TPaycheckQuickMaxPropIncOption prop = aPlan == ept457 ? p.Max457IncPropOption() : p.MaxTSAIncPropOption();
  QMenu& menu = *FMaxOptionMenu;
  ClearMenu(menu);
  menu.addSection("Maximum Contribution Option");
  auto* options = new QActionGroup(&menu);
  const std::pair<const char*, const char*> optionItems[] = {{"actMaxPreTax", "&Pre-Tax Only"},
                                                             {"actMaxEvenInc", "&Split Increase"},
                                                             {"actMaxRothOnly", "&Roth Only"},
                                                             {"actMaxProportional", "&Proportional"}};
  for (int i = 0; i < 4; ++i) {
    QAction* action = AddChoice(menu, optionItems[i].first, optionItems[i].second, option == i);
    action->setData(i);
    options->addAction(action);
  }
  menu.addSection("Proportional without Current Contributions");
  auto* props = new QActionGroup(&menu);
  const std::pair<const char*, const char*> propItems[] = {
      {"actPropPreTax", "Pre-&Tax Only"}, {"actPropBoth", "Split &Increase"}, {"actPropRoth", "Roth &Only"}};
  for (int i = 0; i < 3; ++i) {
    QAction* action = AddChoice(menu, propItems[i].first, propItems[i].second, prop == i);
    action->setData(i);
    action->setEnabled(option == pqmiccProportional);
    props->addAction(action);
  }
  connect(options, &QActionGroup::triggered, this, [this] { MaxOptionChosen(); });
  connect(props, &QActionGroup::triggered, this, [this] { MaxOptionChosen(); });
}

void TframePayProjInput::MaxOptionChosen() {
  QMenu& menu = *FMaxOptionMenu;
  int option = pqmiccPreTax, prop = pqmpicPreTax;
  for (QAction* action : menu.actions()) {
    if (!action->isChecked()) continue;
    const QString name = action->objectName();
    if (name.startsWith("actMax")) option = action->data().toInt();
    if (name.startsWith("actProp")) prop = action->data().toInt();
  }
  // Each plan has its own options: a choice in the 457's menu never
  // changes how the 403(b) room is split.
  TPaycheck& p = ActivePaycheck();
  if (FQuickMaxConfigAct == ept457) {
    p.SetMax457IncOption(static_cast<TPaycheckQuickMaxIncContrb>(option));
    p.SetMax457IncPropOption(static_cast<TPaycheckQuickMaxPropIncOption>(prop));
  } else {
    p.SetMaxTSAIncOption(static_cast<TPaycheckQuickMaxIncContrb>(option));
    p.SetMaxTSAIncPropOption(static_cast<TPaycheckQuickMaxPropIncOption>(prop));
  }
  ChangeStep(true);
  for (QAction* action : menu.actions())
    if (action->objectName().startsWith("actProp")) action->setEnabled(option == pqmiccProportional);
}

void TframePayProjInput::ShowActEditor() {
  if (!FActsWindow) {
    FActsWindow = new TfrmPayProjActs(this, &Context());
    FActsWindow->OnDeactivate = [this](TfrmPayProjActs& aWindow) {
      if (aWindow.isVisible()) kui::PostClose(&aWindow);
      if (FOtherActsDataChanged) {
        FOtherActsDataChanged = false;
        ChangeStep(true);
      }
    };
    FActsWindow->OnAssignSavingsActDefaults = [this](TfrmPayProjActs&, TSavingsAct& aAct) {
      AssignSavingsActDefaults(aAct);
    };
  }
  FActsWindow->OnDataChanged = [this](TfrmPayProjActs&) { FOtherActsDataChanged = true; };
  const TEmployer* employer = ActiveEmployer();
  std::vector<std::string>& names = FActsWindow->CurrentActNames();
  names.clear();
  names.push_back(GetTSAName(employer));
  if (GetHasTSARoth(employer)) names.push_back(GetTSAName(employer) + " Roth");
  if (GetHas457(employer)) {
    names.push_back(Get457Name(employer));
    if (GetHas457Roth(employer)) names.push_back(Get457RothName(employer));
  }
  FActsWindow->SetActivePerson(ActivePerson());
  FActsWindow->SetAccumROR(SpinValue(FAccumROR));
  FActsWindow->adjustSize();
  QPoint at = FOtherActsButton->mapToGlobal(QPoint(0, FOtherActsButton->height()));
  if (const QScreen* screen = FOtherActsButton->screen()) {
    const QRect area = screen->availableGeometry();
    if (at.x() + FActsWindow->width() > area.right())
      at.setX(FOtherActsButton->mapToGlobal(QPoint(FOtherActsButton->width(), 0)).x() - FActsWindow->width());
    if (at.y() + FActsWindow->height() > area.bottom())
      at.setY(FOtherActsButton->mapToGlobal(QPoint(0, 0)).y() - FActsWindow->height());
  }
  FActsWindow->move(at);
  FActsWindow->show();
  FActsWindow->activateWindow();
  FOtherActsDataChanged = false;
}

}  // namespace kivu
