#include "calculators/paycheck/window/pay_calc_window.h"
#include "paycheck/print_data/pay_print_dm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/fed1040/fed_1040_analysis_window.h"
#include "calculators/paycheck/charts/pay_charts_window.h"
#include "calculators/paycheck/input/paycheck_data_frame.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "calculators/paycheck/window/fed_w4_convert_dialog.h"
#include "calculators/paycheck/window/net_taxable_solver_dialog.h"
#include "calculators/paycheck/window/pay_config_menu.h"
#include "datamodules/pay_calc_dm.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "paycheck/w4_conversion.h"
#include "plans/employer/employer.h"
#include "shared/ini_file.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/ribbon.h"

namespace kivu {

namespace {

constexpr int kHeaderStripHeight = 26;
// The strip at the right edge of the "Spouse" button that opens its menu.
constexpr int kSpouseMenuEdge = 16;

const char* const kDeleteSpouseQuestion =
    "The spouse's paycheck data will be lost.  Do you wish to continue?";

// Restores the cursor on every way out.
class TWaitCursor {
public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The "Spouse" toggle: a press within its right edge opens the menu there.
class TSpouseButtonFilter : public QObject {
public:
  TSpouseButtonFilter(QToolButton* aButton, QMenu* aMenu) : QObject(aButton), FButton(aButton), FMenu(aMenu) {}

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aWatched == FButton && aEvent->type() == QEvent::MouseButtonPress) {
      auto* press = static_cast<QMouseEvent*>(aEvent);
      if (press->position().x() >= FButton->width() - kSpouseMenuEdge) {
        FMenu->popup(FButton->mapToGlobal(QPoint(FButton->width(), FButton->height())));
        return true;
      }
    }
    return QObject::eventFilter(aWatched, aEvent);
  }

private:
  QToolButton* FButton;
  QMenu* FMenu;
};

}  // namespace

const TCalculateFormClass& TfrmPayCalc::Class() {
  static const TCalculateFormClassOf<TfrmPayCalc> cls("TfrmPayCalc");
  return cls;
}

TfrmPayCalc::TfrmPayCalc(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setWindowTitle(QStringLiteral("Paycheck"));
  setProperty("helpContext", kHelpContext);
  FPaySetup = PaycheckSetup();

  BuildRibbon();
  UpdateActionStates(false);

  FdmPayCalcs = std::make_unique<TdmPayCalc>();
  if (FPaySetup) FdmPayCalcs->SetFICACalcMethod(FPaySetup->FICACalcMethod());

  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;

  FSplitter = new QSplitter(Qt::Horizontal, this);
  FSplitter->setObjectName("splData");
  FDataPanel = new QWidget(FSplitter);
  FDataPanel->setObjectName("pnlData");
  auto* dataLayout = new QVBoxLayout(FDataPanel);
  dataLayout->setContentsMargins(0, 0, 0, 0);
  dataLayout->setSpacing(0);
  BuildHeaderStrip(FDataPanel);
  FframePayData = new TframePaycheckData(FDataPanel, FdmPayCalcs->Paychecks());
  dataLayout->addWidget(FframePayData, 1);
  WireDataFrame();
  BuildConfigMenu();

  auto* right = new QWidget(FSplitter);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  FErrorPanel = new QWidget(right);
  FErrorPanel->setObjectName("lctrlErrors");
  auto* errorLayout = new QVBoxLayout(FErrorPanel);
  auto* errorHeader = new QLabel("The following errors were found with the data entry:", FErrorPanel);
  QFont bold = errorHeader->font();
  bold.setBold(true);
  errorHeader->setFont(bold);
  errorLayout->addWidget(errorHeader);
  FErrorText = new QLabel(FErrorPanel);
  FErrorText->setObjectName("lblErrors");
  FErrorText->setWordWrap(true);
  errorLayout->addWidget(FErrorText);
  errorLayout->addStretch(1);
  FErrorPanel->hide();
  rightLayout->addWidget(FErrorPanel, 1);
  // The comparison of the current and the proposed paychecks fills this area.
  FCalcsArea = new QWidget(right);
  FCalcsArea->setObjectName("lcPaycheckCalcs");
  auto* calcsLayout = new QVBoxLayout(FCalcsArea);
  calcsLayout->setContentsMargins(0, 0, 0, 0);
  FframePayCalcs = new TframePayCalcs(FCalcsArea, pifPaycheck, FdmPayCalcs->Paychecks());
  calcsLayout->addWidget(FframePayCalcs);
  FframePayCalcs->OnDataChanged = [this](TframePayBaseDataFrame*) { CalcsDataChanged(); };
  FframePayCalcs->OnUpdateActionStates = [this](TframePayCalcs*) { UpdateActionStates(true); };
  FframePayCalcs->OnScenarioChanged = [this](TframePayCalcs*) {
    UpdateCharts(false);
    UpdateActionStates(true);
  };
  rightLayout->addWidget(FCalcsArea, 1);
  FSplitter->addWidget(FDataPanel);
  FSplitter->addWidget(right);
  FSplitter->setStretchFactor(0, 0);
  FSplitter->setStretchFactor(1, 1);
  layout->addWidget(FSplitter, 1);

  FfrmPayCharts = new TfrmPaycheckCharts(this, FdmPayCalcs->Paychecks());
  FfrmPayCharts->hide();
  FfrmPayCharts->OnHide = [this](TfrmPaycheckCharts&) { FactViewCharts->setChecked(false); };
}

TfrmPayCalc::~TfrmPayCalc() {
  // Focus moves while the pages close; they must not call back into this
  // window then, and they read the data module's paychecks, so they go
  // before it does.
  FframePayCalcs->OnDataChanged = nullptr;
  FframePayCalcs->OnUpdateActionStates = nullptr;
  FframePayCalcs->OnScenarioChanged = nullptr;
  FframePayData->OnEditEmployer = nullptr;
  FframePayData->OnAssignNewEmployerFile = nullptr;
  FframePayData->OnRetireFundsChanged = nullptr;
  FframePayData->OnDataChanged = nullptr;
  FframePayData->OnFederalConfigChanged = nullptr;
  FframePayData->OnLoadStateCustomPromptData = nullptr;
  FframePayData->OnSaveStateCustomPromptData = nullptr;
  // The analysis reads the data module's paychecks and return model: it goes first.
  if (Ffrm1040Analysis) {
    Ffrm1040Analysis->OnDataChanged = nullptr;
    Ffrm1040Analysis->OnStateChanged = nullptr;
  }
  delete Ffrm1040Analysis;
  Ffrm1040Analysis = nullptr;
  delete FfrmPayCharts;
  FfrmPayCharts = nullptr;
  delete FfrmProjections;
  FfrmProjections = nullptr;
  delete FSplitter;
  FSplitter = nullptr;
}

void TfrmPayCalc::BuildRibbon() {
  FRibbon = new kui::Ribbon(this);
  FRibbon->setObjectName("rbnPaycheck");
  FRibbon->hide();  // the main window shows its tabs as a context of its own ribbon
  FPaycheckTab = FRibbon->AddTab("rbtPaycheck", "Paycheck", "P");
  auto makeAction = [this](const char* aName, const QString& aCaption, const QString& aKeyTip) {
    auto* action = new QAction(aCaption, this);
    action->setObjectName(aName);
    action->setProperty("keyTip", aKeyTip);
    return action;
  };
  FactPaychecks = makeAction("actPaychecks", "Paycheck Data Editor", "P");
  FactPaychecks->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  Fact1040Analysis = makeAction("act1040Analysis", "1040 Analysis", "A");
  Fact1040Analysis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
  FactProjection = makeAction("actProjection", "Projections", "J");
  FactProjection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  FEditorGroup = new QActionGroup(this);
  for (QAction* editor : {FactPaychecks, Fact1040Analysis, FactProjection}) {
    editor->setCheckable(true);
    FEditorGroup->addAction(editor);
  }
  FactPaychecks->setChecked(true);
  FactViewCharts = makeAction("actViewCharts", "View Charts", "V");
  FactViewCharts->setCheckable(true);
  FactContribSolver = makeAction("actContribSolver", "Contribution Solver", "S");
  FactNetTaxableSolver = makeAction("actNetTaxableSolver", "Net-Taxable Solver", "T");
  FactConvertW4 = makeAction("actConvertW4", "Convert to New W-4", "W");
  FatFed1040Input = makeAction("atFed1040Input", "Input", "I");
  FatFed1040Input->setCheckable(true);
  FatFed1040Calcs = makeAction("atFed1040Calcs", "Calculations", "C");
  FatFed1040Calcs->setCheckable(true);
  FatConfig = makeAction("atConfig", "Paycheck Config", "G");
  FatConfig->setToolTip("Paycheck Config (Alt-G)");
  FatConfig->setShortcut(QKeySequence(Qt::ALT | Qt::Key_G));

  kui::RibbonGroup* calculator = FPaycheckTab->AddGroup("rbgCalculator", "Calculator");
  calculator->AddButton(FactPaychecks, "btnPaychecks", kui::ButtonSize::Large);
  calculator->AddButton(Fact1040Analysis, "btn1040Analysis", kui::ButtonSize::Large);
  calculator->AddButton(FactProjection, "btnProjection", kui::ButtonSize::Large);
  kui::RibbonGroup* tools = FPaycheckTab->AddGroup("rbgTools", "Tools");
  tools->AddButton(FactViewCharts, "btnViewCharts", kui::ButtonSize::Small);
  tools->AddButton(FactContribSolver, "btnContribSolver", kui::ButtonSize::Small);
  tools->AddButton(FactNetTaxableSolver, "btnNetTaxableSolver", kui::ButtonSize::Small);
  tools->AddButton(FactConvertW4, "btnConvertW4", kui::ButtonSize::Small);
  kui::RibbonGroup* fed1040 = FPaycheckTab->AddGroup("rbgFederal1040", "Federal 1040");
  fed1040->AddButton(FatFed1040Input, "btnFed1040Input", kui::ButtonSize::Large);
  fed1040->AddButton(FatFed1040Calcs, "btnFed1040Calcs", kui::ButtonSize::Large);

  connect(FactPaychecks, &QAction::triggered, this, [this] { ShowPaycheckEditor(); });
  connect(FactProjection, &QAction::triggered, this, [this] { ShowProjections(); });
  connect(Fact1040Analysis, &QAction::triggered, this, [this] { Show1040Analysis(); });
  connect(FatFed1040Input, &QAction::triggered, this, [this] {
    if (Showing1040()) Ffrm1040Analysis->ShowInput();
  });
  connect(FatFed1040Calcs, &QAction::triggered, this, [this] {
    if (Showing1040()) Ffrm1040Analysis->ShowCalcs();
  });
  connect(FactViewCharts, &QAction::triggered, this, [this](bool aShow) {
    if (!FfrmPayCharts) return;
    if (!aShow) {
      FfrmPayCharts->hide();
      return;
    }
    FfrmPayCharts->show();
    UpdateCharts(false);
  });
  connect(FactContribSolver, &QAction::triggered, this, [this] {
    if (Showing1040()) Ffrm1040Analysis->ContribSolver();
    else if (FframePayCalcs) FframePayCalcs->ContribSolver();
  });
  connect(FactNetTaxableSolver, &QAction::triggered, this, [this] { NetTaxableSolver(); });
  connect(FactConvertW4, &QAction::triggered, this, [this] { ConvertW4(); });
}

void TfrmPayCalc::BuildHeaderStrip(QWidget* aPanel) {
  auto* strip = new QWidget(aPanel);
  strip->setObjectName("pnlDataHeader");
  strip->setFixedHeight(kHeaderStripHeight);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(2, 0, 2, 0);
  row->setSpacing(2);
  FAddSpouse = new QToolButton(strip);
  FAddSpouse->setObjectName("btnAddSpouse");
  FAddSpouse->setText("Add Spouse Paycheck");
  FAddSpouse->setToolButtonStyle(Qt::ToolButtonTextOnly);
  connect(FAddSpouse, &QToolButton::clicked, this, [this] { AddSpousePaycheck(); });
  FClientButton = new QToolButton(strip);
  FClientButton->setObjectName("btnClient");
  FClientButton->setText("Client");
  FClientButton->setCheckable(true);
  FClientButton->setAutoExclusive(true);
  FClientButton->setChecked(true);
  FSpouseButton = new QToolButton(strip);
  FSpouseButton->setObjectName("btnSpouse");
  FSpouseButton->setText("Spouse  \u25BE");
  FSpouseButton->setCheckable(true);
  FSpouseButton->setAutoExclusive(true);
  FSpouseMenu = new QMenu(FSpouseButton);
  FSpouseMenu->setObjectName("pumSpouse");
  QAction* deleteSpouse = FSpouseMenu->addAction("Delete Spouse's Paycheck");
  deleteSpouse->setObjectName("actDeleteSpouse");
  connect(deleteSpouse, &QAction::triggered, this, [this] { DeleteSpousePaycheck(); });
  FSpouseButton->installEventFilter(new TSpouseButtonFilter(FSpouseButton, FSpouseMenu));
  connect(FClientButton, &QToolButton::clicked, this, [this] { SwitchPerson(csClient); });
  connect(FSpouseButton, &QToolButton::clicked, this, [this] { SwitchPerson(csSpouse); });
  FConfigButton = new QToolButton(strip);
  FConfigButton->setObjectName("btnConfig");
  FConfigButton->setDefaultAction(FatConfig);
  FConfigButton->setAutoRaise(true);
  FConfigButton->setFocusPolicy(Qt::NoFocus);
  row->addWidget(FAddSpouse);
  row->addWidget(FClientButton);
  row->addWidget(FSpouseButton);
  row->addStretch(1);
  row->addWidget(FConfigButton);
  aPanel->layout()->addWidget(strip);
}

void TfrmPayCalc::WireDataFrame() {
  FframePayData->OnEditEmployer = [this](TframePaycheckData*, int) { DoEditEmployer(ActiveEmployerFileID()); };
  FframePayData->OnAssignNewEmployerFile = [this](TframePaycheckData*, TClientSpouse aCS, int aEmployerID) {
    FdmPayCalcs->AssignNewEmployerFile(aCS, aEmployerID);
    FframePayData->EmployerFileChanged(aEmployerID);
    UpdateErrorPanel();
    FframePayCalcs->EmployerFileChanged(aEmployerID);
    UpdateActionStates(true);
  };
  FframePayData->OnRetireFundsChanged = [this](TframePaycheckData*) { RefreshRetirePrompts(); };
  FframePayData->OnDataChanged = [this](TframePayBaseDataFrame*) { PaycheckDataChanged(); };
  FframePayData->OnFederalConfigChanged = [this](TframePaycheckData*) { FederalTaxConfigChanged(); };
  FframePayData->OnLoadStateCustomPromptData = [this](TframePaycheckData*, TfrmCustomGUIPrompts& aPrompts) {
    LoadStateCustomPrompts(aPrompts);
  };
  FframePayData->OnSaveStateCustomPromptData = [this](TframePaycheckData*, TfrmCustomGUIPrompts& aPrompts) {
    SaveStateCustomPrompts(aPrompts);
  };
}

void TfrmPayCalc::BuildConfigMenu() {
  FConfigMenu = new TPaycheckConfigMenu(this, *FdmPayCalcs, FPaySetup, [this] { return ActivePerson(); });
  TPaycheckConfigEvents& events = FConfigMenu->Events;
  events.FederalYearChanged = [this] {
    FframePayData->FederalConfigChanged(false);
    FederalTaxConfigChanged();
    if (FframePayCalcs) FframePayCalcs->AssignToEditors();
  };
  events.StateChanged = [this] {
    FdmPayCalcs->InvalidatePaychecks();
    FframePayData->UpdateStatePrompts();
    if (FframePayCalcs) {
      FframePayCalcs->UpdateStatePrompts();
      FframePayCalcs->AssignToEditors();
    }
    FDataChanged = true;
    UpdateActionStates(true);
  };
  events.RetireFundsChanged = [this] { RefreshRetirePrompts(); };
  events.EmployerPromptsChanged = [this] { ActiveEmployerChanged(); };
  events.PaycheckChanged = [this] { PaycheckDataChanged(); };
  events.TaxDisplayChanged = [this] {
    if (FframePayCalcs) FframePayCalcs->UpdateTaxPrompts();
  };
  events.BandingChanged = [this] {
    FframePayData->UpdateBanding();
    if (FframePayCalcs) FframePayCalcs->UpdateBanding();
  };
  connect(FatConfig, &QAction::triggered, this, [this] {
    if (FatConfig->isEnabled()) FConfigMenu->PopupUnder(FConfigButton);
  });
}

void TfrmPayCalc::AfterCreate() {
  TCalculateForm::AfterCreate();
  UpdateActionStates(true);
}

QColor TfrmPayCalc::ContextColor() const { return QColor(255, 128, 0); }

int TfrmPayCalc::ActiveEmployerFileID() const { return FframePayData ? FframePayData->EmployerID() : 0; }

std::string TfrmPayCalc::DefaultSetup() const {
  return ShowingProjections() ? "Paycheck:Projection's Chart Options" : "Paycheck:Calculator";
}

bool TfrmPayCalc::ShowingProjections() const { return FfrmProjections && FfrmProjections->isVisibleTo(this); }

bool TfrmPayCalc::Showing1040() const { return Ffrm1040Analysis && Ffrm1040Analysis->isVisibleTo(this); }

void TfrmPayCalc::Show1040Analysis() {
  if (!Ffrm1040Analysis) {
    Ffrm1040Analysis = new Tfrm1040Analysis(this);
    Ffrm1040Analysis->hide();
    layout()->addWidget(Ffrm1040Analysis);
    Ffrm1040Analysis->OnDataChanged = [this](Tfrm1040Analysis*) { CalcsDataChanged(); };
    Ffrm1040Analysis->OnStateChanged = [this](Tfrm1040Analysis*) { UpdateActionStates(true); };
    Ffrm1040Analysis->SetdmPayCalcs(*FdmPayCalcs);
  }
  if (!Ffrm1040Analysis->isVisibleTo(this)) {
    Ffrm1040Analysis->ShowInput();
    if (ShowingProjections()) {
      FfrmProjections->SaveClient();
      FfrmProjections->hide();
    }
    FSplitter->hide();
    FatConfig->setEnabled(false);  // the settings menu works on the paycheck controls
    Ffrm1040Analysis->show();
    Ffrm1040Analysis->SetActiveScenario(FframePayCalcs->ActiveScenario());
    Ffrm1040Analysis->RefreshDisplay();
  }
  FLastShowingPaycheckEditor = lspe1040;
  Fact1040Analysis->setChecked(true);
  UpdateActionStates(true);
}

void TfrmPayCalc::ShowProjections() {
  const bool existed = FfrmProjections != nullptr;
  if (!existed) {
    FfrmProjections = new TfrmPaycheckProjections(this);
    FfrmProjections->hide();
    layout()->addWidget(FfrmProjections);
    FfrmProjections->SetdmPayCalcs(*FdmPayCalcs);
    FfrmProjections->OnDataChanged = [this](TfrmPaycheckProjections&) { FDataChanged = true; };
    FfrmProjections->OnEditSetup = [this](TfrmPaycheckProjections&, const std::string& aName,
                                          const std::string& aDetails) { DoEditSetup(aName, aDetails); };
  }
  const TClientSpouse person = ActivePerson();
  FfrmProjections->SetActivePerson(person);
  FfrmProjections->SetActiveScenario(pitCurrent);
  FfrmProjections->SetAllow1040Scenarios(Showing1040());
  if (!FfrmProjections->isVisibleTo(this)) {
    if (Ffrm1040Analysis) Ffrm1040Analysis->hide();
    FSplitter->hide();
    FatConfig->setEnabled(false);  // the settings menu works on the paycheck controls
    FfrmProjections->show();
  }
  if (existed) FfrmProjections->ActivateClient();
  FactProjection->setChecked(true);
  UpdateActionStates(true);
}

// ---- loading and saving ----

void TfrmPayCalc::LoadClient(bool& aContinue) {
  (void)aContinue;
  struct TLoadingFlag {
    bool& Flag;
    explicit TLoadingFlag(bool& aFlag) : Flag(aFlag) { Flag = true; }
    ~TLoadingFlag() { Flag = false; }
  } loading(FLoading);
  FdmPayCalcs->LoadClient();
  FframePayData->EmployerListChanged();
  FClientButton->setChecked(true);
  FframePayCalcs->SetProp1Scenario(
      DefaultProp1Scenario(FPaySetup ? FPaySetup->InitialCalc() : pp1MaxContrib));
  SwitchPerson(csClient);
  // Another client's paychecks in the same objects: the comparison is built anew.
  FframePayCalcs->EmployerFileChanged();
  FframePayData->LoadClient();
  UpdatePersonButtons();
  UpdateActionStates(true);
  QWidget* employer = FframePayData->findChild<QWidget*>("icbEmployer");
  if (employer && employer->isEnabled() && employer->isVisible()) employer->setFocus();
  FDataChanged = false;
}

void TfrmPayCalc::BeforeSave() {
  TCalculateForm::BeforeSave();
  FframePayData->SaveClient();
  FdmPayCalcs->SaveClient();
  if (ShowingProjections()) FfrmProjections->SaveClient();
  FDataChanged = false;
}

// ---- people ----

TClientSpouse TfrmPayCalc::ActivePerson() const {
  if (ShowingProjections()) return FfrmProjections->ActivePerson();
  if (Showing1040()) return Ffrm1040Analysis->ActivePerson();
  return FSpouseButton && FSpouseButton->isVisibleTo(this) && FSpouseButton->isChecked() ? csSpouse : csClient;
}

TPaycheck& TfrmPayCalc::ActivePaycheck() const { return FdmPayCalcs->Paycheck(ActivePerson(), pitCurrent); }

TframePayBaseDataFrame& TfrmPayCalc::DataPage() const { return *FframePayData; }

TPaycheck& TfrmPayCalc::ShownPaycheck() const { return FframePayData->GetPaycheck(pitCurrent); }

TEmployer* TfrmPayCalc::ActiveEmployer() const { return ActivePaycheck().Employer(); }

void TfrmPayCalc::SwitchPerson(TClientSpouse aPerson) {
  TWaitCursor wait;
  (aPerson == csSpouse ? FSpouseButton : FClientButton)->setChecked(true);
  FframePayData->SetActivePerson(aPerson);
  UpdateErrorPanel();
  FframePayCalcs->SetActivePerson(aPerson);
  UpdateCharts(false);
  UpdateActionStates(true);
}

void TfrmPayCalc::UpdatePersonButtons() {
  const bool hasSpouse = FdmPayCalcs->HasSpousePaycheck();
  FClientButton->setVisible(hasSpouse);
  FSpouseButton->setVisible(hasSpouse);
  FAddSpouse->setVisible(!hasSpouse);
}

void TfrmPayCalc::AddSpousePaycheck() {
  FdmPayCalcs->SetHasSpousePaycheck(true);
  UpdatePersonButtons();
  SwitchPerson(csSpouse);
  UpdateActionStates(true);
}

void TfrmPayCalc::DeleteSpousePaycheck() {
  if (!FdmPayCalcs->HasSpousePaycheck()) return;
  const TModalResult answer = kui::Dialogs::current().message(
      kDeleteSpouseQuestion, {}, kui::MsgIcon::Question, kui::mbYes | kui::mbCancel, kui::mbYes);
  if (answer != mrYes) return;
  const bool spouseWasActive = ActivePerson() == csSpouse;
  FdmPayCalcs->SetHasSpousePaycheck(false);
  UpdatePersonButtons();
  if (spouseWasActive) SwitchPerson(csClient);
  else UpdateActionStates(true);
}

// ---- validity and the ribbon ----

bool TfrmPayCalc::ActiveDataValid(std::vector<std::string>* aMessages) const {
  return FframePayData->DataValid(aMessages);
}

void TfrmPayCalc::UpdateErrorPanel() {
  std::vector<std::string> messages;
  const bool valid = ActiveDataValid(&messages);
  for (const std::string& note : FdmPayCalcs->DataInputNotes(ActivePerson())) messages.push_back(note);
  QString text;
  for (std::size_t i = 0; i < messages.size(); ++i)
    text += QString("%1. %2\n").arg(i + 1).arg(QString::fromStdString(messages[i]));
  FErrorText->setText(text.trimmed());
  const bool wasInError = FErrorPanel->isVisibleTo(this);
  FErrorPanel->setVisible(!valid);
  FCalcsArea->setVisible(valid);
  // The settings and the person switches need an employer to work on.
  const bool hasEmployer = FframePayData->HasValidEmployer();
  FatConfig->setEnabled(hasEmployer);
  if (ActivePerson() == csClient)
    for (QToolButton* button : {FClientButton, FSpouseButton, FAddSpouse}) button->setEnabled(hasEmployer);
  if (wasInError && valid && FframePayCalcs) FframePayCalcs->UpdateVisiblePrompts();
}

void TfrmPayCalc::UpdateActionStates(bool aAllowEnable) {
  if (!aAllowEnable || !FdmPayCalcs || !FdmPayCalcs->DataLoaded()) {
    for (QAction* action : {Fact1040Analysis, FactProjection, FactViewCharts, FactContribSolver,
                            FactNetTaxableSolver, FactConvertW4, FatFed1040Input, FatFed1040Calcs})
      action->setEnabled(false);
    FatFed1040Input->setChecked(false);
    FatFed1040Calcs->setChecked(false);
    return;
  }
  TPaycheck& paycheck = ActivePaycheck();
  const bool hasIncome = paycheck.Income() != Currency();
  const bool valid = ActiveDataValid();
  Fact1040Analysis->setEnabled(hasIncome && valid);
  FactProjection->setEnabled(hasIncome && valid);
  const bool projecting = ShowingProjections();
  FactViewCharts->setEnabled(hasIncome && valid && !projecting);
  const bool showing1040 = Showing1040();
  FactContribSolver->setEnabled(hasIncome && valid && !projecting &&
                                (showing1040 ? Ffrm1040Analysis->AllowContribSolver()
                                             : FframePayCalcs && FframePayCalcs->AllowContribSolver()));
  FatFed1040Input->setEnabled(hasIncome && valid && showing1040);
  FatFed1040Calcs->setEnabled(hasIncome && valid && showing1040);
  FatFed1040Input->setChecked(showing1040 && Ffrm1040Analysis->ShowingInput());
  FatFed1040Calcs->setChecked(showing1040 && Ffrm1040Analysis->ShowingCalcs());
  FactNetTaxableSolver->setEnabled(valid);
  FactConvertW4->setEnabled(hasIncome && valid && paycheck.FedUsePre2020W4() && !projecting);
}

void TfrmPayCalc::ShowPaycheckEditor() {
  if (Showing1040()) {
    Ffrm1040Analysis->hide();
    FSplitter->show();
    FatConfig->setEnabled(FframePayData->HasValidEmployer());
    FframePayCalcs->ReloadEditors();
  } else if (ShowingProjections()) {
    FfrmProjections->SaveClient();
    FfrmProjections->hide();
    FSplitter->show();
  }
  FLastShowingPaycheckEditor = lspeMain;
  FactPaychecks->setChecked(true);
  UpdateActionStates(true);
}

// ---- tools ----

void TfrmPayCalc::NetTaxableSolver() {
  TfrmPaycheckNetTaxableSolver dialog(this);
  dialog.Paycheck().Assign(ActivePaycheck());
  dialog.Init();
  kui::ShowModalForm(&dialog);
}

void TfrmPayCalc::ConvertW4() {
  bool multipleJobs = false;
  {
    TfrmPayFedW4Convert dialog(this);
    if (kui::ShowModalForm(&dialog) != mrOk) return;
    multipleJobs = dialog.FedW4MultiJobs();
  }
  // Every illustration is fitted, shown or not: one switched without fitting
  // would withhold something else than before.
  const TClientSpouse person = ActivePerson();
  std::vector<TPaycheck*> paychecks;
  for (int i = 0; i < kPaycheckIllustrationCount; ++i)
    paychecks.push_back(&FdmPayCalcs->Paycheck(person, static_cast<TPaycheckIllustrationType>(i)));
  const TW4ConversionResult result = ConvertToNewW4(paychecks, multipleJobs);
  FframePayData->LoadClient();
  FframePayData->UpdateFederalTaxPrompts();
  FederalTaxConfigChanged();
  RefreshEditors();
  FDataChanged = true;
  UpdateActionStates(true);
  if (!result.NotFitted.empty()) {
    static const char* const kNames[] = {"Current", "Quick Max", "Proposed #1", "Proposed #2", "Whole Year",
                                         "Partial Year"};
    QString names;
    for (int i : result.NotFitted) names += QString("\n  %1").arg(kNames[i]);
    kui::Dialogs::current().message(
        "The withholding of these paychecks could not be matched on the 2020 Form W-4; they stay on the "
        "earlier form:" + names,
        {}, kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
  }
}

// ---- changes ----

void TfrmPayCalc::PaycheckDataChanged() {
  if (FLoading) return;
  FdmPayCalcs->ResetCalcedPaychecks(ActivePerson());
  FDataChanged = true;
  UpdateErrorPanel();
  RefreshEditors();
  UpdateActionStates(true);
}

void TfrmPayCalc::CalcsDataChanged() {
  FDataChanged = true;
  if (FfrmPayCharts && FfrmPayCharts->isVisible()) FfrmPayCharts->UpdateDisplay(false);
  UpdateActionStates(true);
}

void TfrmPayCalc::RefreshEditors() {
  if (Showing1040()) Ffrm1040Analysis->AssignPaycheckToEditors();
  FframePayCalcs->AssignToEditors();
}

void TfrmPayCalc::FederalTaxConfigChanged() {
  FdmPayCalcs->InvalidatePaychecks();
  if (!FLoading) FDataChanged = true;
  if (Showing1040()) Ffrm1040Analysis->UpdateTaxPrompts();
  FframePayCalcs->UpdateTaxPrompts();
  UpdateActionStates(true);
}

void TfrmPayCalc::RefreshRetirePrompts() {
  FframePayData->UpdateRetireVisiblePrompts();
  FframePayCalcs->UpdateRetireVisiblePrompts();
  UpdateActionStates(true);
}

void TfrmPayCalc::ActiveEmployerChanged() {
  if (ShowingProjections()) FfrmProjections->EmployerFileChanged();
  else if (Showing1040()) Ffrm1040Analysis->EmployerFileChanged();
  FframePayData->EmployerFileChanged(FframePayData->EmployerID());
  FframePayCalcs->EmployerFileChanged(FframePayData->EmployerID());
  UpdateErrorPanel();
  UpdateActionStates(true);
}

void TfrmPayCalc::EmployerFileChanged(int aEmployerID) {
  TCalculateForm::EmployerFileChanged(aEmployerID);
  FdmPayCalcs->EmployerFileChanged(aEmployerID);
  FframePayData->EmployerListChanged();
  if (aEmployerID == FframePayData->EmployerID()) ActiveEmployerChanged();
}

void TfrmPayCalc::CustomPlansChanged() {
  bool updateDisplay = false;
  FdmPayCalcs->CustomPlansChanged(updateDisplay);
  if (!updateDisplay) return;
  RefreshRetirePrompts();
  if (ShowingProjections()) FfrmProjections->EmployerFileChanged();
  else if (Showing1040()) {
    if (Ffrm1040Analysis->ShowingCalcs()) Ffrm1040Analysis->EmployerFileChanged();
  } else if (FframePayCalcs) FframePayCalcs->UpdateCalcs();
}

void TfrmPayCalc::SetupDataChanged(const TSetupChangedDataSet& aChanged) {
  if (!aChanged.Contains(scdPaycheck) && !aChanged.Contains(scdIndexContribLimit)) return;
  if (FPaySetup) FdmPayCalcs->SetFICACalcMethod(FPaySetup->FICACalcMethod());
  FdmPayCalcs->ConfigRetireCalcs();
  FdmPayCalcs->InvalidatePaychecks();
  FframePayData->UpdateControls();
  if (FframePayCalcs) FframePayCalcs->UpdateCalcs();
  if (aChanged.Contains(scdIndexContribLimit) && ShowingProjections()) FfrmProjections->UpdateCalcs();
  if (Showing1040()) Ffrm1040Analysis->RefreshDisplay();
  UpdateActionStates(true);
}

// ---- the state's custom prompts, per person ----

std::string TfrmPayCalc::StateCustomPromptSection(TClientSpouse aPerson) const {
  TPaycheck& current = FdmPayCalcs->Paycheck(aPerson, pitCurrent);
  return FdmPayCalcs->GetStateCustomPromptSectionName(aPerson, "", current.UsedStateTaxTableID());
}

void TfrmPayCalc::LoadStateCustomPrompts(TfrmCustomGUIPrompts& aPrompts) {
  const TClientSpouse person = FframePayData->ActivePerson();
  TMemIniFile ini;
  ini.LoadFromText(FdmPayCalcs->StateCustomPromptStr(person));
  aPrompts.LoadData(ini, StateCustomPromptSection(person));
  TPaycheck& source = FdmPayCalcs->Paycheck(person, pitCurrent);
  for (int i = 1; i < kPaycheckIllustrationCount; ++i)
    FdmPayCalcs->Paycheck(person, static_cast<TPaycheckIllustrationType>(i)).StatePrompts().Assign(source.StatePrompts());
}

void TfrmPayCalc::SaveStateCustomPrompts(TfrmCustomGUIPrompts& aPrompts) {
  const TClientSpouse person = FframePayData->ActivePerson();
  TMemIniFile ini;
  ini.LoadFromText(FdmPayCalcs->StateCustomPromptStr(person));
  aPrompts.SaveData(ini, StateCustomPromptSection(person));
  FdmPayCalcs->SetStateCustomPromptStr(person, ini.SaveToText());
  if (!FLoading) FDataChanged = true;
}

}  // namespace kivu
