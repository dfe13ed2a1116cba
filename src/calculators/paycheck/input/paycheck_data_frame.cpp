#include "calculators/paycheck/input/paycheck_data_frame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/paycheck/input/pay_contrib_method.h"
#include "calculators/paycheck/input/summer_pay_dialog.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "paycheck/state_table_note.h"
#include "plans/employer/employer.h"
#include "plans/employer/withholding_period.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "plans/tax/tax_tables.h"
#include "settings/config.h"
#include "settings/employer_setup.h"
#include "shared/rtl/clock.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/modal_display.h"

namespace kivu {

using kui::LayoutGroup;
using kui::LayoutItem;
using Orientation = kui::LayoutGroup::Orientation;

namespace {

constexpr int kLocalTaxPoolStep = 4;

// The pension plan of the plan library asks for the date of employment.
bool LibraryPensionNeedsDOE(int aPlanID) {
  if (aPlanID <= 0) return false;
  TPensionPlanRef plan = PensionPlanData().GetPensionPlan(aPlanID, true);
  return plan && plan->RequiresDOE();
}

QLabel* Header(const QString& aText, QWidget* aParent) {
  auto* label = new QLabel(aText, aParent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

double EditorValue(const kui::CurrencyEdit* aEditor) { return aEditor->Value().value_or(Currency(0)).ToDouble(); }

}  // namespace

TframePaycheckData::TframePaycheckData(QWidget* aOwner, const TPaycheckCalcs& aPaychecks)
    : TframePayBaseDataFrame(aOwner, aPaychecks) {
  setObjectName("framePaycheckData");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  FLayout = new kui::LayoutControl(this, "lctrlPaycheckData");
  outer->addWidget(FLayout);
  FLayout->beginUpdate();
  if (TConfig* config = GetConfig()) FSetupEmployer = config->Get<TEmployerSetup>("Employer");
  BuildLayout();
}

TframePaycheckData::~TframePaycheckData() = default;

void TframePaycheckData::AfterCreate() {
  TframePayBaseDataFrame::AfterCreate();
  FLayout->endUpdate();
}

kui::CurrencyEdit* TframePaycheckData::Money(const char* aName, double aMin, double aMax, const char* aHint) {
  auto* e = new kui::CurrencyEdit(this);
  e->setObjectName(aName);
  e->SetNullable(false);
  e->SetErrorHintMode(true);
  e->Properties().MinValue = Currency(aMin);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = "$,0.00;($,0.00)";
  if (aHint) e->setToolTip(aHint);
  WatchExit(e);
  return e;
}

kui::CurrencyEdit* TframePaycheckData::Percent(const char* aName, double aMax, const char* aHint) {
  kui::CurrencyEdit* e = Money(aName, 0, aMax, aHint);
  e->Properties().DisplayFormat = ",0.0000%;(,0.0000%)";
  return e;
}

kui::SpinEdit* TframePaycheckData::Spin(const char* aName, double aMin, double aMax, const char* aHint) {
  auto* e = new kui::SpinEdit(this);
  e->setObjectName(aName);
  e->SetNullable(false);
  e->SetErrorHintMode(true);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  if (aHint) e->setToolTip(aHint);
  WatchExit(e);
  return e;
}

void TframePaycheckData::WatchExit(kui::ValueEdit* aEditor) {
  connect(aEditor, &kui::ValueEdit::exited, this, [this, aEditor] { EditorExited(aEditor); });
}

QWidget* TframePaycheckData::WithButton(QWidget* aEditor, const char* aButtonName, const QString& aText,
                                        std::function<void()> aAction) {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  aEditor->setParent(box);
  row->addWidget(aEditor);
  auto* button = new QToolButton(box);
  button->setObjectName(aButtonName);
  button->setText(aText);
  row->addWidget(button);
  row->addStretch();
  connect(button, &QToolButton::clicked, this, [action = std::move(aAction)] { action(); });
  return box;
}

void TframePaycheckData::BuildLayout() {
  LayoutGroup& root = FLayout->root();
  root.setShowBorder(false);

  // Employer with its edit button (Ctrl+Enter does the same).
  icbEmployer = new kui::ImageComboBox(this);
  icbEmployer->setObjectName("icbEmployer");
  icbEmployer->setMaxVisibleItems(15);
  icbEmployer->installEventFilter(this);
  QWidget* employer = WithButton(icbEmployer, "btnEditEmployer", "...", [this] { EditEmployer(); });
  btnEditEmployer = employer->findChild<QToolButton*>("btnEditEmployer");
  root.addItem("liEmployer", "E&mployer", employer);
  lblWithholdingNote = new QLabel(this);
  lblWithholdingNote->setObjectName("lblWithholdingNote");
  lblWithholdingNote->setWordWrap(true);
  root.addItem("liWithholdingNote", "", lblWithholdingNote)->setCaptionVisible(false);
  lblStateTableNote = new QLabel(this);
  lblStateTableNote->setObjectName("lblStateTableNote");
  lblStateTableNote->setWordWrap(true);
  root.addItem("liStateTableNote", "", lblStateTableNote)->setCaptionVisible(false);
  connect(icbEmployer, &QComboBox::activated, this, [this] {
    if (Loading()) return;
    RequestEmployerFile();
    DataChanged();
  });

  dteDOB = new kui::DateEdit(this);
  dteDOB->setObjectName("dteDOB");
  dteDOB->SetNullable(false);
  const TDateRange dob = BirthDateRange(Date());
  dteDOB->Properties().MinDate = dob.Min;
  dteDOB->Properties().MaxDate = dob.Max;
  WatchExit(dteDOB);
  root.addItem("liDOB", "Date of Birth", dteDOB);
  dteDOE = new kui::DateEdit(this);
  dteDOE->setObjectName("dteDOE");
  dteDOE->Properties().ClearButton = true;
  WatchExit(dteDOE);
  root.addItem("liDOE", "Date of Employment", dteDOE);

  LayoutGroup* incomes = root.addGroup("lgIncomes", "", Orientation::Vertical);
  incomes->addItem("liIncomesHeader", "", Header("Incomes", this))->setCaptionVisible(false);
  curIncome = Money("curIncome", 0, 999999.99, "Enter the gross income.");
  incomes->addItem("liIncome", "Gross Income per Paycheck", curIncome);
  curAddIncome = Money("curAddIncome", 0, 999999.99,
                       "Enter any additional income. (Set the details on this in the employer file).");
  incomes->addItem("liAddIncome", "Additional Income", curAddIncome);
  curPriorYearWages = Money("curPriorYearWages", 0, 99999999.99,
                            "Enter the FICA wages this employer paid last year: above the IRS threshold, "
                            "catch-up contributions must be Roth.");
  incomes->addItem("liPriorYearWages", "Last Year's FICA Wages", curPriorYearWages);

  icbSummerPayMethod = new kui::ImageComboBox(this);
  icbSummerPayMethod->setObjectName("icbSummerPayMethod");
  icbSummerPayMethod->AddImageItem(static_cast<int>(spmInactive), "None");
  icbSummerPayMethod->AddImageItem(static_cast<int>(spmERValues), "Use Employer Values");
  icbSummerPayMethod->AddImageItem(static_cast<int>(spmCustomValues), "Use Custom Values");
  QWidget* summer = WithButton(icbSummerPayMethod, "btnEditSummerPay", "...", [this] { EditSummerPay(); });
  btnEditSummerPay = summer->findChild<QToolButton*>("btnEditSummerPay");
  root.addItem("liSummerPay", "Summer Pay", summer);
  connect(icbSummerPayMethod, &QComboBox::activated, this, [this] {
    if (Loading()) return;
    DataChanged();
    UpdateSummerPayButton();
  });

  LayoutGroup* preTax = root.addGroup("lgPreTax", "Pre-Tax Withdrawals", Orientation::Vertical);
  preTax->addItem("liPreTaxHeader", "", Header("Pre-Tax Contributions", this))->setCaptionVisible(false);
  curPreTax125 = Money("curPreTax125", 0, 999999.99,
                       "Enter the amount of Pre-Tax 125. (To itemize, press the calculator button to the right).");
  curPreTax125->installEventFilter(this);
  preTax->addItem("liPreTax125", "Pre-Tax 125",
                  WithButton(curPreTax125, "btnSec125Items", "=",
                             [this] { EditSec125Items(curPreTax125, GetPaycheck(pitCurrent)); }));

  LayoutGroup* retire = root.addGroup("lgRetireContrib", "", Orientation::Vertical);
  retire->addItem("liRetireHeader", "", Header("Retirement Contributions", this))->setCaptionVisible(false);
  auto contrib = [this](kui::CurrencyEdit* aEditor, const char* aButton) {
    FContribEditors.push_back(aEditor);
    aEditor->installEventFilter(this);
    return WithButton(aEditor, aButton, "%", [this, aEditor] { ShowContribMethod(aEditor); });
  };
  const char* tsaHint = "Enter the TSA/401k/457 deposit.";
  curTSADollar = Money("curTSADollar", 0, 999999.99, tsaHint);
  curTSAPercent = Percent("curTSAPercent", 100, tsaHint);
  retire->addItem("liTSADollar", "401(k)", contrib(curTSADollar, "btnTSADollarMethod"));
  retire->addItem("liTSAPercent", "401(k)", contrib(curTSAPercent, "btnTSAPercentMethod"));
  icbTSAEmployeeClass = new QComboBox(this);
  icbTSAEmployeeClass->setObjectName("icbTSAEmployeeClass");
  retire->addItem("liTSAEmployeeClass", "Employee Class", icbTSAEmployeeClass);
  const char* hint457 = "Enter the amount of Pre-Tax Retirement. (To set as a $ or %, edit the Employer file).";
  cur457Dollar = Money("cur457Dollar", 0, 999999.99, hint457);
  cur457Percent = Percent("cur457Percent", 100, hint457);
  retire->addItem("li457Dollar", "457", contrib(cur457Dollar, "btn457DollarMethod"));
  retire->addItem("li457Percent", "457", contrib(cur457Percent, "btn457PercentMethod"));
  icb457EmployeeClass = new QComboBox(this);
  icb457EmployeeClass->setObjectName("icb457EmployeeClass");
  retire->addItem("li457EmployeeClass", "Employee Class", icb457EmployeeClass);
  curPensionDollar = Money("curPensionDollar", 0, 999999.99);
  curPensionPercent = Percent("curPensionPercent", 100);
  retire->addItem("liPensionDollar", "Pension", curPensionDollar);
  retire->addItem("liPensionPercent", "Pension", curPensionPercent);
  for (QComboBox* classes : {icbTSAEmployeeClass, icb457EmployeeClass})
    connect(classes, &QComboBox::activated, this, [this] {
      if (!Loading()) DataChanged();
    });

  LayoutGroup* federal = root.addGroup("lgFederalWithholding", "", Orientation::Vertical);
  federal->addItem("liFederalHeader", "", Header("Federal Withholding", this))->setCaptionVisible(false);
  chkFedUsePre2020W4 = new QCheckBox("Use Pre-2020 Form W-4", this);
  chkFedUsePre2020W4->setObjectName("chkFedUsePre2020W4");
  federal->addItem("liFedUsePre2020W4", "", chkFedUsePre2020W4)->setCaptionVisible(false);
  chkFedMultiJobs = new QCheckBox("Multiple Jobs or Spouse Works", this);
  chkFedMultiJobs->setObjectName("chkFedMultiJobs");
  federal->addItem("liFedMultiJobs", "", chkFedMultiJobs)->setCaptionVisible(false);
  comFedStatus = new QComboBox(this);
  comFedStatus->setObjectName("comFedStatus");
  federal->addItem("liFedStatus", "Status", comFedStatus);
  spnFedAllow = Spin("spnFedAllow", -10, 99, "Enter the number of Federal W-4 allowances.");
  federal->addItem("liFedAllow", "Allowances", spnFedAllow);
  curFedDependents = Money("curFedDependents", 0, 9999999.99, "Enter the yearly amount claimed for dependents.");
  federal->addItem("liFedDependents", "Dependents Amount (Step 3)", curFedDependents);
  curFedOtherIncome = Money("curFedOtherIncome", 0, 9999999.99, "Enter the yearly other income not from jobs.");
  federal->addItem("liFedOtherIncome", "Other Income (Step 4a)", curFedOtherIncome);
  curFedAddDeduct = Money("curFedAddDeduct", 0, 99999.99);
  federal->addItem("liFedAddDeduct", "Additional Deduction", curFedAddDeduct);
  curFedAddTax = Money("curFedAddTax", 0, 9999.99, "Enter any additional Federal tax.");
  federal->addItem("liFedAddTax", "Additional Tax", curFedAddTax);
  connect(chkFedUsePre2020W4, &QCheckBox::toggled, this, [this] {
    if (!Loading()) FederalConfigChanged(true);
  });
  connect(chkFedMultiJobs, &QCheckBox::toggled, this, [this] {
    if (!Loading()) DataChanged();
  });

  LayoutGroup* state = root.addGroup("lgStateWithholding", "", Orientation::Vertical);
  state->addItem("liStateHeader", "", Header("State Withholding", this))->setCaptionVisible(false);
  comStateStatus = new QComboBox(this);
  comStateStatus->setObjectName("comStateStatus");
  state->addItem("liStateStatus", "Status", comStateStatus);
  spnStateAllow = Spin("spnStateAllow", -10, 99, "Enter the number of state allowances currently used in their paycheck.");
  state->addItem("liStateAllow", "Allowances", spnStateAllow);
  spnStateAddAllow = Spin("spnStateAddAllow", -10, 99);
  state->addItem("liStateAddAllow", "Additional Allowances", spnStateAddAllow);
  curStateAddTax = Money("curStateAddTax", 0, 9999.99, "Enter any additional state tax.");
  state->addItem("liStateAddTax", "Additional Tax", curStateAddTax);
  LayoutGroup* statePrompts = state->addGroup("lgStateCustomPrompts", "", Orientation::Vertical);
  statePrompts->setShowBorder(false);
  for (QComboBox* status : {comFedStatus, comStateStatus})
    connect(status, &QComboBox::activated, this, [this] {
      if (!Loading()) DataChanged();
    });
  FfrmStateCustomPrompts = new TfrmCustomGUIPrompts(this, statePrompts);
  FfrmStateCustomPrompts->OnDataChanged = [this](TfrmCustomPromptBaseForm*) { StatePromptsChanged(); };
  // The state table's prompt script is outside input: its failure is kept
  // for the page to show, and the page stays usable.
  FfrmStateCustomPrompts->OnScriptError = [this](const std::string& aMessage) {
    FStatePromptError = "The state's custom prompt script stopped: " + aMessage;
  };

  LayoutGroup* local = root.addGroup("lgLocalTaxes", "Local Taxation", Orientation::Vertical);
  local->addItem("liLocalHeader", "", Header("Local Withholding", this))->setCaptionVisible(false);

  LayoutGroup* roths = root.addGroup("lgRoths", "", Orientation::Vertical);
  roths->addItem("liRothHeader", "", Header("Roth", this))->setCaptionVisible(false);
  curTSARothPercent = Percent("curTSARothPercent", 100, "Enter the TSA/401k/457 Roth Contrubition as a percent value.");
  curTSARothDollar = Money("curTSARothDollar", 0, 999999.99, "Enter the TSA/401k/457 Roth contribution as a dollar value.");
  roths->addItem("liTSARothPercent", "Roth:", contrib(curTSARothPercent, "btnTSARothPercentMethod"));
  roths->addItem("liTSARothDollar", "Roth:", contrib(curTSARothDollar, "btnTSARothDollarMethod"));
  cur457RothDollar = Money("cur457RothDollar", 0, 999999.99);
  cur457RothPercent = Percent("cur457RothPercent", 100);
  roths->addItem("li457RothDollar", "Roth:", contrib(cur457RothDollar, "btn457RothDollarMethod"));
  roths->addItem("li457RothPercent", "Roth:", contrib(cur457RothPercent, "btn457RothPercentMethod"));

  LayoutGroup* afterTax = root.addGroup("lgAfterTax", "", Orientation::Vertical);
  curAfterTax = Money("curAfterTax", 0, 999999.99,
                      "Enter the total after tax deductions. (To itemize, press the calculator button on the right).");
  curAfterTax->installEventFilter(this);
  afterTax->addItem("liAfterTax", "After-Tax Deductions",
                    WithButton(curAfterTax, "btnAfterTaxItems", "=",
                               [this] { EditAfterTaxItems(curAfterTax, GetPaycheck(pitCurrent), {}); }));

  for (LayoutGroup* group : {incomes, preTax, retire, federal, state, local, roths, afterTax}) {
    group->setShowBorder(false);
    group->setExpanded(true);
  }
}

kui::LayoutItem* TframePaycheckData::ItemOf(QWidget* aControl) const {
  if (LayoutItem* item = FLayout->itemForControl(aControl)) return item;
  return aControl->parentWidget() ? FLayout->itemForControl(aControl->parentWidget()) : nullptr;
}

// ---- window operations ----

void TframePaycheckData::LoadClient() {
  AssignToEditors();
  UpdateDOERange();
}

// Every edit reaches the paycheck as its editor is left (DataChanged), so
// saving reads nothing else back from the editors: the current paycheck may
// have been changed since they were filled, and their older values would
// overwrite it just before a save or a print. Only an entry still being
// typed is committed, as leaving its editor would.
void TframePaycheckData::SaveClient() {
  auto* editor = qobject_cast<kui::ValueEdit*>(QApplication::focusWidget());
  if (editor && isAncestorOf(editor) && editor->Modified() && editor->PostEditValue()) EditorExited(editor);
}

int TframePaycheckData::EmployerID() const {
  const QVariant value = icbEmployer->Value();
  return value.isValid() ? value.toInt() : 0;
}

int TframePaycheckData::ResolveEmployerID(int aEmployerID) const {
  std::vector<int> listed;
  for (int i = 0; i < icbEmployer->count(); ++i) listed.push_back(icbEmployer->itemData(i).toInt());
  return kivu::ResolveEmployerID(aEmployerID, listed, FSetupEmployer && FSetupEmployer->UseDefaultER(),
                                 FSetupEmployer ? FSetupEmployer->DefaultEmployer() : 0);
}

bool TframePaycheckData::HasValidEmployer() const {
  const int id = EmployerID();
  return id > 0 && ResolveEmployerID(id) == id;
}

bool TframePaycheckData::DataValid(std::vector<std::string>* aMessages) {
  const LayoutItem* doe = FLayout->item("liDOE");
  const std::vector<std::string> errors = PaycheckInputErrors(HasValidEmployer(), doe->isVisible(), dteDOE->IsEmpty());
  if (aMessages) aMessages->insert(aMessages->end(), errors.begin(), errors.end());
  return errors.empty();
}

void TframePaycheckData::EmployerListChanged() {
  std::vector<std::pair<std::string, int>> names;
  GetEmployerDM().GetEmployerNames(names, false);
  std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  BeginUpdate();
  const QVariant shown = icbEmployer->Value();
  {
    const QSignalBlocker quiet(icbEmployer);
    icbEmployer->clear();
    for (const auto& [name, id] : names) icbEmployer->AddImageItem(id, QString::fromStdString(name));
    icbEmployer->SetValue(shown);
  }
  EndUpdate();
}

void TframePaycheckData::EmployerFileChanged() {
  AssignToEditors();
  UpdateVisiblePrompts();
  UpdateSummerPayButton();
}

bool TframePaycheckData::IsUpdateLocked() const { return FLayout->isUpdateLocked(); }

int TframePaycheckData::RequiredWidth() const { return FLayout->contentSize().width(); }

// ---- what shows ----

void TframePaycheckData::ActivePersonChanged(TClientSpouse aPerson) {
  TframePayBaseDataFrame::ActivePersonChanged(aPerson);
  FStateBuilt = false;
  FLastStateTaxYear = nullptr;
}

TPaycheckInputLayout TframePaycheckData::CurrentLayout() const {
  return PaycheckInputLayout(GetPaycheck(pitCurrent),
                             FPaySetup ? FPaySetup->FedPre2020W4Option() : pfpwPrompt, LibraryPensionNeedsDOE);
}

void TframePaycheckData::ShowPair(LayoutItem* aDollar, LayoutItem* aPercent, const TContribLine& aLine) {
  aDollar->setVisible(aLine.Shown && aLine.Dollar);
  aPercent->setVisible(aLine.Shown && !aLine.Dollar);
  aDollar->setCaption(QString::fromStdString(aLine.Caption));
  aPercent->setCaption(QString::fromStdString(aLine.Caption));
}

void TframePaycheckData::UpdateVisiblePrompts() {
  FLayout->beginUpdate();
  const TPaycheckInputLayout layout = CurrentLayout();
  FLayout->item("liDOB")->setEnabled(layout.HasEmployer);
  FLayout->item("liIncome")->setEnabled(layout.HasEmployer);
  FLayout->item("liDOE")->setVisible(layout.ShowDOE);
  FLayout->item("liAddIncome")->setVisible(layout.ShowAddIncome);
  FLayout->item("liIncomesHeader")->setVisible(layout.ShowAddIncome);
  FLayout->item("liSummerPay")->setVisible(layout.ShowSummerPay);
  FLayout->item("liPreTax125")->setVisible(layout.ShowSec125);
  UpdateRetirePrompts();
  FLayout->item("liPreTaxHeader")->setVisible(layout.ShowPreTaxHeader);
  FLayout->item("liRetireHeader")->setVisible(layout.ShowRetireHeader);
  FLayout->group("lgPreTax")->setVisible(layout.ShowPreTaxGroup);
  UpdateFederalTaxPrompts();
  UpdateStatePrompts();
  UpdateLocalTaxPrompts();
  FLayout->group("lgAfterTax")->setVisible(layout.ShowAfterTax);
  UpdateWithholdingNote();
  UpdateStateTableNote();
  UpdateBanding();
  FLayout->endUpdate();
}

// A paycheck's own pays per year override the employer's table, so only an
// employer's disagreeing table is noted.
void TframePaycheckData::UpdateWithholdingNote() {
  const TPaycheck& pc = GetPaycheck(pitCurrent);
  const TEmployer* er = pc.Employer();
  const std::string note = er && !pc.OverrideERPayPerYear() ? WithholdingPeriodNote(*er) : std::string();
  lblWithholdingNote->setText(QString::fromStdString(note));
  FLayout->item("liWithholdingNote")->setVisible(!note.empty());
}

// Shown whenever the state table in use is not the table of the household's
// state, so that a fallback table is never taken for the employee's own.
void TframePaycheckData::UpdateStateTableNote() {
  TPaycheck& pc = GetPaycheck(pitCurrent);
  const bool shown = pc.Employer() && !pc.Employer()->HiddenFields().HideStateTaxes();
  const std::string note = shown ? StateTableNote(pc.UsedStateTaxTableID(), GetMasterDM().ClientState()) : "";
  lblStateTableNote->setText(QString::fromStdString(note));
  FLayout->item("liStateTableNote")->setVisible(!note.empty());
}

void TframePaycheckData::UpdateRetireVisiblePrompts() { UpdateRetirePrompts(); }

void TframePaycheckData::UpdateRetirePrompts() {
  const TPaycheckInputLayout layout = CurrentLayout();
  TPaycheck& paycheck = GetPaycheck(pitCurrent);
  const TEmployer* er = paycheck.Employer();
  ShowPair(FLayout->item("liTSADollar"), FLayout->item("liTSAPercent"), layout.TSA);
  FLayout->item("liTSAEmployeeClass")->setVisible(layout.TSA.ShowEmployeeClass);
  if (layout.TSA.ShowEmployeeClass && er)
    FillEmployeeClasses(*icbTSAEmployeeClass, er->TSA(), paycheck.ProfitSharingClassTSA());
  ShowPair(FLayout->item("li457Dollar"), FLayout->item("li457Percent"), layout.Four57);
  FLayout->item("li457EmployeeClass")->setVisible(layout.Four57.ShowEmployeeClass);
  if (layout.Four57.ShowEmployeeClass && er)
    FillEmployeeClasses(*icb457EmployeeClass, er->Four57(), paycheck.ProfitSharingClass457());
  ShowPair(FLayout->item("liPensionDollar"), FLayout->item("liPensionPercent"), layout.Pension);
  FLayout->group("lgRoths")->setVisible(layout.RothCount > 0);
  FLayout->item("liRothHeader")->control()->setProperty("text", QString::fromStdString(layout.RothHeader));
  ShowPair(FLayout->item("liTSARothDollar"), FLayout->item("liTSARothPercent"), layout.RothTSA);
  ShowPair(FLayout->item("li457RothDollar"), FLayout->item("li457RothPercent"), layout.Roth457);
  if (!IsUpdateLocked()) UpdateBanding();
}

void TframePaycheckData::FillEmployeeClasses(QComboBox& aCombo, const TERRetSysContrib& aContrib,
                                             const std::string& aStored) {
  BeginUpdate();
  {
    const QSignalBlocker quiet(aCombo);
    aCombo.clear();
    for (const std::string& name : ProfitSharingClassNames(aContrib))
      aCombo.addItem(QString::fromStdString(name), QString::fromStdString(name));
    aCombo.setCurrentIndex(aCombo.findText(QString::fromStdString(SelectedProfitSharingClass(aContrib, aStored))));
  }
  SizeCombo(aCombo, 20, 200);
  EndUpdate();
}

void TframePaycheckData::SizeCombo(QComboBox& aCombo, int aMin, int aMax) {
  int widest = 0;
  for (int i = 0; i < aCombo.count(); ++i)
    widest = std::max(widest, aCombo.fontMetrics().horizontalAdvance(aCombo.itemText(i)));
  aCombo.setFixedWidth(std::clamp(widest + PPIScaled(32), PPIScaled(aMin), PPIScaled(aMax)));
}

void TframePaycheckData::UpdateFederalTaxPrompts() {
  const TPaycheckInputLayout layout = CurrentLayout();
  // The box is the truth: the paycheck takes its state only when the edit is copied back.
  const TW4Prompts w4 = W4Prompts(FPaySetup ? FPaySetup->FedPre2020W4Option() : pfpwPrompt,
                                  chkFedUsePre2020W4->isChecked());
  FLayout->item("liFedUsePre2020W4")->setVisible(w4.ShowPre2020Box);
  FLayout->item("liFedMultiJobs")->setVisible(w4.ShowMultipleJobs);
  FLayout->item("liFedAddDeduct")->setVisible(w4.ShowAdditionalDeduction);
  FLayout->item("liFedDependents")->setVisible(w4.ShowStep3And4a);
  FLayout->item("liFedOtherIncome")->setVisible(w4.ShowStep3And4a);
  FLayout->item("liFedAllow")->setVisible(w4.ShowAllowances);
  FLayout->group("lgFederalWithholding")->setEnabled(layout.HasEmployer);
  const TTaxYear* year = ActiveFederalTaxYear();
  if (!FFedListBuilt || year != FLastFedTaxYear || w4.UsesPre2020 != FLastFedUsePre2020W4) {
    const int yearID = year ? year->TaxYearID() : 0;
    UpdateStatusCombo(
        *comFedStatus, year,
        [&](std::vector<std::string>& aNames) { DropLaterFormStatus(aNames, yearID, w4.UsesPre2020); }, false);
    SizeCombo(*comFedStatus, 100, 200);
    ShowStoredStatuses();
    FLastFedTaxYear = year;
    FLastFedUsePre2020W4 = w4.UsesPre2020;
    FFedListBuilt = true;
  }
}

void TframePaycheckData::UpdateStatePrompts() {
  FLayout->beginUpdate();
  const TPaycheckInputLayout layout = CurrentLayout();
  const bool shown = layout.HasEmployer && layout.ShowState;
  FLayout->group("lgStateWithholding")->setVisible(shown);
  TTaxYear* year = shown ? ActiveStateTaxYear() : nullptr;
  if (shown && (!FStateBuilt || year != FLastStateTaxYear)) {
    FStateBuilt = true;
    FLastStateTaxYear = year;
    FLayout->item("liStateStatus")->setVisible(year && year->ShowStatusPrompt());
    FLayout->item("liStateAllow")->setVisible(year && year->ShowAllowPrompt());
    FLayout->item("liStateAddAllow")->setVisible(year && year->ShowAllowPrompt() && year->AddAllow());
    auto prompt = [](const std::string& aPrompt, const char* aDefault) {
      return QString::fromStdString(aPrompt.empty() ? std::string(aDefault) : aPrompt);
    };
    FLayout->item("liStateStatus")->setCaption(prompt(year ? year->StatusPrompt() : "", "Status"));
    FLayout->item("liStateAllow")->setCaption(prompt(year ? year->AllowPrompt() : "", "Allowances"));
    FLayout->item("liStateAddAllow")->setCaption(prompt(year ? year->AddAllowPrompt() : "", "Additional Allowances"));
    if (year && year->ShowStatusPrompt()) {
      UpdateStatusCombo(*comStateStatus, year, {}, false);
      SizeCombo(*comStateStatus, 100, 200);
      ShowStoredStatuses();
    }
    TPaycheck& current = GetPaycheck(pitCurrent);
    if (year && year->HasCustomPrompts()) {
      const TCustomPromptDefs& defs = year->CustomPrompts().PromptDefs();
      for (int it = 0; it < kPaycheckIllustrationCount; ++it)
        GetPaycheck(static_cast<TPaycheckIllustrationType>(it)).StatePrompts().LoadPrompts(&defs);
      BeginUpdate();
      FStatePromptError.clear();
      ConfigureCustomPrompts(&defs, *FfrmStateCustomPrompts, &current.StatePrompts().Prompts());
      EndUpdate();
      if (OnLoadStateCustomPromptData) OnLoadStateCustomPromptData(this, *FfrmStateCustomPrompts);
    } else {
      FfrmStateCustomPrompts->Reset();
      for (int it = 0; it < kPaycheckIllustrationCount; ++it)
        GetPaycheck(static_cast<TPaycheckIllustrationType>(it)).StatePrompts().Clear();
    }
    if (!IsUpdateLocked()) UpdateBanding();
  }
  FLayout->endUpdate();
}

void TframePaycheckData::UpdateLocalTaxPrompts() {
  std::map<std::string, double> typed;
  std::vector<TPaycheckLocalTaxItem> old;
  old.swap(FLocalTaxEditors);
  for (const TPaycheckLocalTaxItem& item : old) {
    typed[item.TaxName] = EditorValue(item.Editor);
    // A focused editor still reports its exit while it goes: cut it off
    // first, and free it once its own events are over.
    item.Editor->disconnect(this);
    item.Editor->hide();
    if (QWidget* holder = item.Editor->parentWidget()) holder->layout()->removeWidget(item.Editor);
    item.Editor->deleteLater();
  }
  for (LayoutItem* item : FLocalTaxItems) item->setVisible(false);

  const TPaycheckInputLayout layout = CurrentLayout();
  TPaycheck& paycheck = GetPaycheck(pitCurrent);
  TEmployer* er = paycheck.Employer();
  LayoutGroup* group = FLayout->group("lgLocalTaxes");
  if (er && layout.ShowLocal) {
    std::size_t used = 0;
    for (const TEmployerLocalTax* tax : er->LocalTaxes()) {
      if (!tax->PromptUser()) continue;
      if (used == FLocalTaxItems.size()) {
        for (int i = 0; i < kLocalTaxPoolStep; ++i) {
          auto* holder = new QWidget(this);
          auto* row = new QHBoxLayout(holder);
          row->setContentsMargins(0, 0, 0, 0);
          LayoutItem* item = group->addItem(QString("liLocalTax%1").arg(FLocalTaxItems.size()), "", holder);
          item->setVisible(false);
          FLocalTaxItems.push_back(item);
        }
      }
      LayoutItem* item = FLocalTaxItems[used++];
      QWidget* holder = item->control();
      const bool dollar = tax->EditDollarValue();
      kui::CurrencyEdit* editor = dollar ? Money("curLocalTax", 0, 999999.99) : Percent("curLocalTax", 100);
      editor->setParent(holder);
      editor->setFixedWidth(PPIScaled(dollar ? 75 : 70));
      holder->layout()->addWidget(editor);
      TPaycheckLocalTax* value = paycheck.LocalTaxes().ByName(tax->TaxName());
      {
        BeginUpdate();
        editor->SetValue(Currency(LocalTaxStartValue(typed, tax->TaxName(), value ? value->Value() : 0)));
        EndUpdate();
      }
      item->setCaption(QString::fromStdString(tax->TaxPrompt()));
      item->setVisible(true);
      FLocalTaxEditors.push_back({editor, tax->TaxName(), dollar});
    }
  }
  group->setVisible(!FLocalTaxEditors.empty());
}

void TframePaycheckData::UpdateBanding() {
  const TPaycheckInputLayout layout = CurrentLayout();
  const bool preTaxVisible = FLayout->group("lgPreTax")->isVisible();
  const bool onePreTaxBand = preTaxVisible && (!layout.HasEmployer || layout.PlansArePreTax);
  struct Band {
    std::vector<kui::LayoutElement*> Members;
  };
  std::vector<Band> bands;
  bands.push_back({{FLayout->group("lgIncomes")}});
  bands.push_back({{FLayout->item("liSummerPay")}});
  if (onePreTaxBand) {
    bands.push_back({{FLayout->group("lgPreTax"), FLayout->group("lgRetireContrib")}});
  } else {
    bands.push_back({{FLayout->group("lgPreTax")}});
    bands.push_back({{FLayout->group("lgRetireContrib")}});
  }
  for (const char* name : {"lgFederalWithholding", "lgStateWithholding", "lgLocalTaxes", "lgRoths", "lgAfterTax"})
    bands.push_back({{FLayout->group(name)}});
  std::vector<bool> visible;
  for (const Band& band : bands)
    visible.push_back(std::any_of(band.Members.begin(), band.Members.end(),
                                  [](const kui::LayoutElement* e) { return e->isVisible(); }));
  const std::vector<bool> looks = BandLooks(visible, FPaySetup && FPaySetup->BandEditors());
  for (std::size_t i = 0; i < bands.size(); ++i) {
    for (kui::LayoutElement* member : bands[i].Members) {
      member->setProperty("banded", bool(looks[i]));
      if (QWidget* frame = member->frame()) SetBandLook(frame, looks[i]);
    }
  }
}

// ---- editors ----

void TframePaycheckData::AssignToEditors() {
  BeginUpdate();
  TPaycheck& pc = GetPaycheck(pitCurrent);
  const TEmployer* er = pc.Employer();
  const TERHiddenFields* hidden = er ? &er->HiddenFields() : nullptr;
  {
    const QSignalBlocker quiet(icbEmployer);
    icbEmployer->SetValue(er ? QVariant(ResolveEmployerID(er->EmployerID())) : QVariant());
  }
  dteDOB->SetValue(pc.DOB() > 0 ? std::optional<TDateTime>(DateOf(pc.DOB())) : std::nullopt);
  dteDOE->SetValue(pc.DOE() > 0 ? std::optional<TDateTime>(DateOf(pc.DOE())) : std::nullopt);
  curIncome->SetValue(pc.Income());
  curPriorYearWages->SetValue(pc.PriorYearWages());
  if (er) {
    if (!hidden->HideAddIncome()) curAddIncome->SetValue(pc.AddIncome());
    if (!hidden->HideSummerPay()) icbSummerPayMethod->SetValue(static_cast<int>(pc.SummerPayMethod()));
    if (!hidden->HideSec125()) curPreTax125->SetValue(pc.Sec125());
  }
  curTSADollar->SetValue(pc.TSADollar());
  curTSAPercent->SetValue(Currency(pc.TSAPercent()));
  if (!hidden || !hidden->Hide457()) {
    cur457Dollar->SetValue(pc.Four57Dollar());
    cur457Percent->SetValue(Currency(pc.Four57Percent()));
  }
  if (!hidden || !hidden->HidePension()) {
    curPensionDollar->SetValue(pc.PensionDollar());
    curPensionPercent->SetValue(Currency(pc.PensionPercent()));
  }
  chkFedUsePre2020W4->setChecked(pc.FedUsePre2020W4());
  chkFedMultiJobs->setChecked(pc.FedMultipleJobs());
  ShowStoredStatuses();
  spnFedAllow->SetValue(pc.FedAllow());
  curFedAddDeduct->SetValue(pc.FedAddDeduct());
  curFedDependents->SetValue(pc.FedDependentCredits());
  curFedOtherIncome->SetValue(pc.FedOtherIncome());
  curFedAddTax->SetValue(pc.FedAddTx());
  if (!hidden || !hidden->HideStateTaxes()) {
    spnStateAllow->SetValue(pc.StateAllow());
    spnStateAddAllow->SetValue(pc.StateAddAllow());
    curStateAddTax->SetValue(pc.StateAddTx());
  }
  if (er && er->ShowTSARoth()) {
    curTSARothDollar->SetValue(pc.RothTSADollar());
    curTSARothPercent->SetValue(Currency(pc.RothTSAPercent()));
  }
  if (er && er->Show457Roth()) {
    cur457RothDollar->SetValue(pc.Roth457Dollar());
    cur457RothPercent->SetValue(Currency(pc.Roth457Percent()));
  }
  if (!hidden || !hidden->HideAfterTax()) curAfterTax->SetValue(pc.AfterTaxValue());
  EndUpdate();
}

void TframePaycheckData::ShowStoredStatuses() {
  BeginUpdate();
  TPaycheck& pc = GetPaycheck(pitCurrent);
  const QString fed = QString::fromStdString(StatusNameForAbbr(ActiveFederalTaxYear(), pc.FedStatus()));
  comFedStatus->setCurrentIndex(comFedStatus->findText(fed));
  const TEmployer* er = pc.Employer();
  if (!er || !er->HiddenFields().HideStateTaxes()) {
    const QString state = QString::fromStdString(StatusNameForAbbr(ActiveStateTaxYear(), pc.StateStatus()));
    comStateStatus->setCurrentIndex(comStateStatus->findText(state));
  }
  EndUpdate();
}

void TframePaycheckData::AssignFromEditors() {
  TPaycheck& pc = GetPaycheck(pitCurrent);
  const TEmployer* er = pc.Employer();
  if (!er) return;
  const TERHiddenFields& hidden = er->HiddenFields();
  const TPaycheckInputLayout layout = CurrentLayout();
  pc.SetDOB(DateOf(dteDOB->Value().value_or(0)));
  if (FLayout->item("liDOE")->isVisible()) pc.SetDOE(dteDOE->IsEmpty() ? 0 : DateOf(*dteDOE->Value()));
  pc.SetIncome(curIncome->Value().value_or(Currency(0)));
  pc.SetPriorYearWages(curPriorYearWages->Value().value_or(Currency(0)));
  if (!hidden.HideAddIncome()) pc.SetAddIncome(curAddIncome->Value().value_or(Currency(0)));
  if (!hidden.HideSummerPay()) {
    const QVariant method = icbSummerPayMethod->Value();
    pc.SetSummerPayMethod(static_cast<TSummerPayMethod>(method.isValid() ? method.toInt() : 0));
  }
  if (!hidden.HideSec125()) pc.SetSec125(curPreTax125->Value().value_or(Currency(0)));
  if (pc.TSAContribMethod() == ecmPercent) pc.SetTSAPercent(EditorValue(curTSAPercent));
  else pc.SetTSADollar(curTSADollar->Value().value_or(Currency(0)));
  if (layout.TSA.ShowEmployeeClass) pc.SetProfitSharingClassTSA(icbTSAEmployeeClass->currentText().toStdString());
  if (!hidden.Hide457()) {
    if (pc.Four57ContribMethod() == ecmPercent) pc.SetFour57Percent(EditorValue(cur457Percent));
    else pc.SetFour57Dollar(cur457Dollar->Value().value_or(Currency(0)));
    if (layout.Four57.ShowEmployeeClass)
      pc.SetProfitSharingClass457(icb457EmployeeClass->currentText().toStdString());
  }
  if (!hidden.HidePension()) {
    if (er->PensionContribMethod() == cmPercent) pc.SetPensionPercent(EditorValue(curPensionPercent));
    else if (er->PensionContribMethod() == cmDollar)
      pc.SetPensionDollar(curPensionDollar->Value().value_or(Currency(0)));
  }
  pc.SetFedUsePre2020W4(
      W4Prompts(FPaySetup ? FPaySetup->FedPre2020W4Option() : pfpwPrompt, chkFedUsePre2020W4->isChecked()).UsesPre2020);
  pc.SetFedMultipleJobs(chkFedMultiJobs->isChecked());
  pc.SetFedStatus(comFedStatus->currentText().toStdString());
  pc.SetFedAllow(static_cast<int>(spnFedAllow->Value().value_or(0)));
  pc.SetFedAddDeduct(curFedAddDeduct->Value().value_or(Currency(0)));
  pc.SetFedDependentCredits(curFedDependents->Value().value_or(Currency(0)));
  pc.SetFedOtherIncome(curFedOtherIncome->Value().value_or(Currency(0)));
  pc.SetFedAddTx(curFedAddTax->Value().value_or(Currency(0)));
  if (!hidden.HideStateTaxes()) {
    pc.SetStateStatus(comStateStatus->currentText().toStdString());
    pc.SetStateAllow(static_cast<int>(spnStateAllow->Value().value_or(0)));
    pc.SetStateAddAllow(static_cast<int>(spnStateAddAllow->Value().value_or(0)));
    pc.SetStateAddTx(curStateAddTax->Value().value_or(Currency(0)));
  }
  if (!hidden.HideLocalTaxes())
    for (const TPaycheckLocalTaxItem& item : FLocalTaxEditors)
      if (TPaycheckLocalTax* tax = pc.LocalTaxes().ByName(item.TaxName)) tax->SetValue(EditorValue(item.Editor));
  if (er->ShowTSARoth()) {
    if (pc.RothTSAContribMethod() == ecmPercent) pc.SetRothTSAPercent(EditorValue(curTSARothPercent));
    else pc.SetRothTSADollar(curTSARothDollar->Value().value_or(Currency(0)));
  }
  if (er->Show457Roth()) {
    if (pc.Roth457ContribMethod() == ecmPercent) pc.SetRoth457Percent(EditorValue(cur457RothPercent));
    else pc.SetRoth457Dollar(cur457RothDollar->Value().value_or(Currency(0)));
  }
  if (!hidden.HideAfterTax()) pc.SetAfterTaxValue(curAfterTax->Value().value_or(Currency(0)));
}

void TframePaycheckData::DataChanged() {
  AssignFromEditors();
  TframePayBaseDataFrame::DataChanged();
}

void TframePaycheckData::EditorExited(kui::ValueEdit* aEditor) {
  if (aEditor == dteDOB) UpdateDOERange();
  DataChanged();
}

void TframePaycheckData::UpdateDOERange() {
  if (dteDOB->IsEmpty()) return;
  const TDateRange range = EmploymentDateRange(*dteDOB->Value());
  dteDOE->Properties().MinDate = range.Min;
  dteDOE->Properties().MaxDate = range.Max;
  if (!dteDOE->IsEmpty()) {
    const TDateTime clamped = ClampDate(*dteDOE->Value(), range);
    if (clamped != *dteDOE->Value()) {
      BeginUpdate();
      dteDOE->SetValue(clamped);
      EndUpdate();
    }
  }
}

void TframePaycheckData::UpdateSummerPayButton() {
  const QVariant method = icbSummerPayMethod->Value();
  btnEditSummerPay->setEnabled(method.isValid() && method.toInt() == spmCustomValues);
}

void TframePaycheckData::FederalConfigChanged(bool aNotify) {
  UpdateFederalTaxPrompts();
  DataChanged();
  if (aNotify && OnFederalConfigChanged) OnFederalConfigChanged(this);
}

void TframePaycheckData::RequestEmployerFile() {
  if (OnAssignNewEmployerFile) OnAssignNewEmployerFile(this, ActivePerson(), EmployerID());
}

void TframePaycheckData::EditEmployer() {
  if (OnEditEmployer) OnEditEmployer(this, EmployerID());
}

void TframePaycheckData::EditSummerPay() {
  TPaycheck& pc = GetPaycheck(pitCurrent);
  TfrmSummerPay dialog(this);
  dialog.SetValues(pc.SummerPay());
  if (kui::ShowModalForm(&dialog) == mrOk && dialog.DataChanged()) {
    pc.SummerPay().Assign(dialog.SPValues());
    DataChanged();
  }
}

// ---- contribution methods ----

TQualifiedPlanPromptConfig TframePaycheckData::PlanOfEditor(const kui::CurrencyEdit* aEditor) const {
  if (aEditor == cur457Dollar || aEditor == cur457Percent) return qppc457;
  if (aEditor == cur457RothDollar || aEditor == cur457RothPercent) return qppc457Roth;
  if (aEditor == curTSARothDollar || aEditor == curTSARothPercent) return qppcTSARoth;
  return qppcTSA;
}

TPayContribConfig TframePaycheckData::GetPlanContribConfig(TQualifiedPlanPromptConfig aPlan) const {
  const TPaycheck& pc = GetPaycheck(pitCurrent);
  switch (aPlan) {
    case qppcTSARoth:
      return pc.RothTSAContribConfig();
    case qppc457:
      return pc.Four57ContribConfig();
    case qppc457Roth:
      return pc.Roth457ContribConfig();
    default:
      return pc.TSAContribConfig();
  }
}

void TframePaycheckData::SetPlanContribConfig(TQualifiedPlanPromptConfig aPlan, TPayContribConfig aValue) {
  TPaycheck& pc = GetPaycheck(pitCurrent);
  switch (aPlan) {
    case qppcTSARoth:
      pc.SetRothTSAContribConfig(aValue);
      break;
    case qppc457:
      pc.SetFour57ContribConfig(aValue);
      break;
    case qppc457Roth:
      pc.SetRoth457ContribConfig(aValue);
      break;
    default:
      pc.SetTSAContribConfig(aValue);
      break;
  }
}

void TframePaycheckData::ShowContribMethod(kui::CurrencyEdit* aEditor) {
  FPromptContribConfig = PlanOfEditor(aEditor);
  if (!FfrmContribMethod) {
    FfrmContribMethod = new TfrmPayContribMethod(this);
    FfrmContribMethod->OnDeactivate = [](TfrmPayContribMethod* aWindow) { aWindow->hide(); };
    FfrmContribMethod->OnChanged = [this](TfrmPayContribMethod*) { ContribMethodChanged(); };
  }
  FfrmContribMethod->move(aEditor->mapToGlobal(QPoint(0, aEditor->height())));
  FfrmContribMethod->show();
  FfrmContribMethod->SetContribMethod(GetPlanContribConfig(FPromptContribConfig));
}

void TframePaycheckData::ContribMethodChanged() {
  const TPayContribConfig chosen = FfrmContribMethod->GetContribMethod();
  if (chosen == GetPlanContribConfig(FPromptContribConfig)) return;
  SetPlanContribConfig(FPromptContribConfig, chosen);
  if (OnRetireFundsChanged) OnRetireFundsChanged(this);
  UpdateRetirePrompts();
  AssignToEditors();
  DataChanged();
}

void TframePaycheckData::StatePromptsChanged() {
  if (Loading()) return;
  if (OnSaveStateCustomPromptData) OnSaveStateCustomPromptData(this, *FfrmStateCustomPrompts);
  TPaycheck& current = GetPaycheck(pitCurrent);
  for (int it = 0; it < kPaycheckIllustrationCount; ++it) {
    TPaycheck& other = GetPaycheck(static_cast<TPaycheckIllustrationType>(it));
    if (&other != &current) other.StatePrompts().Assign(current.StatePrompts());
    other.StateWithholding().Invalidate();
    other.Invalidate();
  }
  DataChanged();
}

// ---- keys ----

bool TframePaycheckData::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() != QEvent::KeyPress) return TframePayBaseDataFrame::eventFilter(aWatched, aEvent);
  const auto* key = static_cast<QKeyEvent*>(aEvent);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (aWatched == icbEmployer) {
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
      EditEmployer();
      return true;
    }
    return false;
  }
  const bool opens = enter || (key->key() == Qt::Key_Down && !(key->modifiers() & Qt::AltModifier));
  if (!opens) return false;
  if (aWatched == curPreTax125) {
    EditSec125Items(curPreTax125, GetPaycheck(pitCurrent));
    return true;
  }
  if (aWatched == curAfterTax) {
    EditAfterTaxItems(curAfterTax, GetPaycheck(pitCurrent), {});
    return true;
  }
  for (kui::CurrencyEdit* editor : FContribEditors)
    if (aWatched == editor) {
      ShowContribMethod(editor);
      return true;
    }
  return false;
}

}  // namespace kivu
