#include "calculators/paycheck/window/pay_config_menu.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <QWidgetAction>

#include "datamodules/employer_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "model/contrib/retire_fund_types.h"
#include "model/contrib/settings/qualified_plans_setup.h"
#include "paycheck/pay_config_choices.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"

namespace kivu {

namespace {

constexpr int kMinPayPerYear = 1;
constexpr int kMaxPayPerYear = 52;

// A menu whose entries marked "stayOpen" switch without closing it, so the
// adviser can set several prompts in one visit.
class TStayOpenMenu : public QMenu {
public:
  using QMenu::QMenu;

protected:
  void mouseReleaseEvent(QMouseEvent* aEvent) override {
    QAction* action = actionAt(aEvent->position().toPoint());
    if (action && action->isEnabled() && action->property("stayOpen").toBool()) {
      action->trigger();
      return;
    }
    QMenu::mouseReleaseEvent(aEvent);
  }
};

QString MenuText(const std::string& aText) { return QString::fromStdString(aText); }

}  // namespace

TPaycheckConfigMenu::TPaycheckConfigMenu(QWidget* aParent, TdmPayCalc& aData, TPaySetup* aSetup,
                                         std::function<TClientSpouse()> aActivePerson)
    : QMenu(aParent), FData(aData), FSetup(aSetup), FActivePerson(std::move(aActivePerson)) {
  setObjectName("dxpumPaycheckConfig");

  addSection("Federal Withholding Taxes");
  FFederalYears = addMenu("&Federal Withholding Year");
  FFederalYears->setObjectName("mnuFederalYear");
  connect(FFederalYears, &QMenu::aboutToShow, this, [this] { FillFederalYears(); });

  FStateSection = addSection("State Withholding Taxes");
  FStateTables = addMenu("&State Withholding Tax Tables");
  FStateTables->setObjectName("mnuStateTables");
  FUseERState = FStateTables->addAction("Use &Employer's State");
  FUseERState->setCheckable(true);
  connect(FUseERState, &QAction::triggered, this, [this] {
    SetStateMethod(smERState, -1);
    UpdateStateCaption();
  });
  FEmployerStates = FStateTables->addMenu("Employer States");
  FEmployerStates->setObjectName("mnuEmployerStates");
  connect(FEmployerStates, &QMenu::aboutToShow, this, [this] { FillStateTables(FEmployerStates, smERState); });
  FStateTables->addSeparator();
  FUseCustomState = FStateTables->addAction("Use &Custom State for this Client Only");
  FUseCustomState->setCheckable(true);
  connect(FUseCustomState, &QAction::triggered, this, [this] {
    SetStateMethod(smUseCustomState, -1);
    UpdateStateCaption();
  });
  FCustomStates = FStateTables->addMenu("Custom Withholding Table");
  FCustomStates->setObjectName("mnuCustomStates");
  connect(FCustomStates, &QMenu::aboutToShow, this, [this] { FillStateTables(FCustomStates, smUseCustomState); });
  FStateYears = addMenu("State &Withholding Year");
  FStateYears->setObjectName("mnuStateYear");
  connect(FStateYears, &QMenu::aboutToShow, this, [this] { FillStateYears(); });

  addSection("Employer Settings");
  FPrimaryFunds = addMenu("Employer &Primary Retirement Fund Type");
  FPrimaryFunds->setObjectName("mnuPrimaryFund");
  connect(FPrimaryFunds, &QMenu::aboutToShow, this, [this] { FillFundTypes(FPrimaryFunds, false); });
  FSecondaryFunds = addMenu("Employer Secondary Retirement Fund &Type");
  FSecondaryFunds->setObjectName("mnuSecondaryFund");
  connect(FSecondaryFunds, &QMenu::aboutToShow, this, [this] { FillFundTypes(FSecondaryFunds, true); });
  FPrompts = new TStayOpenMenu("Visible &Employer Prompts", this);
  FPrompts->setObjectName("mnuEmployerPrompts");
  addMenu(FPrompts);
  FOverride = addAction("Override Employer's Paychecks per &Year");
  FOverride->setCheckable(true);
  connect(FOverride, &QAction::toggled, this, [this](bool aOn) {
    FPayPerYear->setEnabled(aOn);
    if (!FRefreshing) ApplyPayPerYear();
  });
  auto* spinRow = new QWidget(this);
  auto* spinLayout = new QHBoxLayout(spinRow);
  spinLayout->setContentsMargins(24, 2, 8, 2);
  auto* spinLabel = new QLabel("# of Paychecks pe&r Year", spinRow);
  FPayPerYear = new QSpinBox(spinRow);
  FPayPerYear->setObjectName("sePayPerYear");
  FPayPerYear->setRange(kMinPayPerYear, kMaxPayPerYear);
  spinLabel->setBuddy(FPayPerYear);
  spinLayout->addWidget(spinLabel);
  spinLayout->addWidget(FPayPerYear);
  FPayPerYearAction = new QWidgetAction(this);
  FPayPerYearAction->setDefaultWidget(spinRow);
  addAction(FPayPerYearAction);
  connect(FPayPerYear, &QSpinBox::valueChanged, this, [this] {
    if (!FRefreshing) ApplyPayPerYear();
  });
  connect(FPayPerYear, &QSpinBox::editingFinished, this, [this] {
    if (!FRefreshing) ApplyPayPerYear();
  });

  FFICASection = addSection("FICA && Medicare Config");
  auto* ficaGroup = new QActionGroup(this);
  FFICAOne = addAction("Show as &One Value");
  FFICASeparate = addAction("Show &Values Separately");
  for (QAction* choice : {FFICAOne, FFICASeparate}) {
    choice->setCheckable(true);
    ficaGroup->addAction(choice);
  }
  connect(FFICAOne, &QAction::triggered, this, [this] { SetFICAMethod(fmvOneValue); });
  connect(FFICASeparate, &QAction::triggered, this, [this] { SetFICAMethod(fmvShowSeparately); });

  addSection("Display Option");
  FBand = addAction("Band Editors");
  FBand->setCheckable(true);
  connect(FBand, &QAction::triggered, this, [this](bool aOn) {
    if (FSetup) FSetup->SetBandEditors(aOn);
    if (Events.BandingChanged) Events.BandingChanged();
  });

  connect(this, &QMenu::aboutToShow, this, [this] { Refresh(); });
}

TPaycheck& TPaycheckConfigMenu::Active() const { return FData.Paycheck(FActivePerson(), pitCurrent); }

TEmployer* TPaycheckConfigMenu::Employer() const { return Active().Employer(); }

void TPaycheckConfigMenu::PopupUnder(QWidget* aButton) {
  Refresh();
  const QSize size = sizeHint();
  popup(aButton->mapToGlobal(QPoint(aButton->width() - size.width(), aButton->height())));
}

void TPaycheckConfigMenu::Refresh() {
  FRefreshing = true;
  TPaycheck& paycheck = Active();
  TEmployer* employer = Employer();
  FOverride->setChecked(paycheck.OverrideERPayPerYear());
  FPayPerYear->setValue(paycheck.PayPerYear() >= kMinPayPerYear ? paycheck.PayPerYear() : kMinPayPerYear);
  FPayPerYear->setEnabled(FOverride->isChecked());

  const bool hideState = !employer || employer->HiddenFields().HideStateTaxes();
  FStateTables->setEnabled(!hideState);
  FStateYears->setEnabled(!hideState);
  FUseERState->setChecked(paycheck.StateMethod() != smUseCustomState);
  FUseCustomState->setChecked(paycheck.StateMethod() == smUseCustomState);
  UpdateStateCaption();

  FPrimaryFunds->setEnabled(employer != nullptr);
  FSecondaryFunds->setEnabled(employer && !employer->HiddenFields().Hide457());
  const bool hideFICA = !employer || employer->HiddenFields().HideFICA();
  FFICASection->setEnabled(!hideFICA);
  FFICAOne->setEnabled(!hideFICA);
  FFICASeparate->setEnabled(!hideFICA);
  const TFICAMedicareMethod fica = FSetup ? FSetup->FICAMedicareMethod() : fmvShowSeparately;
  FFICAOne->setChecked(fica == fmvOneValue);
  FFICASeparate->setChecked(fica == fmvShowSeparately);
  FBand->setChecked(FSetup && FSetup->BandEditors());
  FillEmployerPrompts();
  FRefreshing = false;
}

void TPaycheckConfigMenu::UpdateStateCaption() {
  TEmployer* employer = Employer();
  if (!employer || employer->HiddenFields().HideStateTaxes()) {
    FStateSection->setText("State Withholding Taxes");
    FStateSection->setEnabled(false);
    return;
  }
  FStateSection->setEnabled(true);
  TTaxTables& tables = TaxTables();
  const TTaxTable* table = tables.GetTaxTableByID(tables.ValidTaxTableID(Active().UsedStateTaxTableID()));
  FStateSection->setText(QString("State Withholding Taxes: %1").arg(MenuText(table ? table->TableName() : "")));
}

void TPaycheckConfigMenu::FillList(QMenu* aMenu, const TConfigChoices& aChoices, std::function<void(int)> aChosen) {
  aMenu->clear();
  auto* group = new QActionGroup(aMenu);
  for (std::size_t i = 0; i < aChoices.Items.size(); ++i) {
    QAction* item = aMenu->addAction(MenuText(aChoices.Items[i].Name));
    item->setCheckable(true);
    item->setChecked(static_cast<int>(i) == aChoices.Checked);
    item->setEnabled(aChoices.Enabled);
    item->setData(aChoices.Items[i].ID);
    group->addAction(item);
    const int id = aChoices.Items[i].ID;
    connect(item, &QAction::triggered, aMenu, [aChosen, id] { aChosen(id); });
  }
  // A long list opens scrolled to its checked entry.
  if (QAction* checked = group->checkedAction())
    QTimer::singleShot(0, aMenu, [aMenu, checked] {
      if (aMenu->isVisible()) aMenu->setActiveAction(checked);
    });
}

void TPaycheckConfigMenu::FillFederalYears() {
  TPaycheck& paycheck = Active();
  FillList(FFederalYears, TaxYearChoices(TaxTables().FederalTable(), paycheck.FederalTaxYearID()), [this](int aID) {
    if (aID == Active().FederalTaxYearID()) return;
    const TClientSpouse person = FActivePerson();
    for (int i = 0; i < kPaycheckIllustrationCount; ++i)
      FData.Paycheck(person, static_cast<TPaycheckIllustrationType>(i)).SetFederalTaxYearID(aID);
    if (Events.FederalYearChanged) Events.FederalYearChanged();
  });
}

void TPaycheckConfigMenu::FillStateYears() {
  TPaycheck& paycheck = Active();
  TTaxTables& tables = TaxTables();
  const TTaxTable* table = tables.GetTaxTableByID(tables.ValidTaxTableID(paycheck.UsedStateTaxTableID()));
  FillList(FStateYears, TaxYearChoices(table, paycheck.StateTaxYearID()), [this](int aID) {
    if (aID == Active().StateTaxYearID()) return;
    const TClientSpouse person = FActivePerson();
    for (int i = 0; i < kPaycheckIllustrationCount; ++i)
      FData.Paycheck(person, static_cast<TPaycheckIllustrationType>(i)).SetStateTaxYearID(aID);
    if (Events.StateChanged) Events.StateChanged();
  });
}

void TPaycheckConfigMenu::FillStateTables(QMenu* aMenu, TStateMethod aMethod) {
  TTaxTables& tables = TaxTables();
  TNamedIDList names;
  tables.GetTaxTableNames(true, true, names);
  TEmployer* employer = Employer();
  const int stored = aMethod == smERState ? (employer ? employer->StateTaxTableID() : -1) : Active().StateTaxTableID();
  FillList(aMenu, StateTableChoices(names, tables.ValidTaxTableID(stored)), [this, aMethod](int aID) {
    SetStateMethod(aMethod, aID);
    UpdateStateCaption();
  });
  aMenu->insertSection(aMenu->actions().value(0),
                       aMethod == smERState ? "Update Employer State Withhodling Table"
                                            : "Client's Custom Withholding Table");
}

void TPaycheckConfigMenu::SetStateMethod(TStateMethod aMethod, int aTableID) {
  TPaycheck& paycheck = Active();
  if (aMethod == paycheck.StateMethod() && (aTableID < 0 || aTableID == paycheck.UsedStateTaxTableID())) return;
  // Every illustration of the person withholds for the same state: the
  // proposals are copies of the current paycheck.
  const TClientSpouse person = FActivePerson();
  for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
    TPaycheck& each = FData.Paycheck(person, static_cast<TPaycheckIllustrationType>(i));
    each.SetStateMethod(aMethod);
    if (aTableID >= 0 && aMethod == smUseCustomState) each.SetStateTaxTableID(aTableID);
  }
  if (aTableID >= 0 && aMethod == smERState)
    if (TEmployer* employer = Employer()) {
      employer->SetStateTaxTableID(aTableID);
      FData.InvalidatePaychecks();
      SaveEmployer(*employer);
    }
  FUseERState->setChecked(aMethod == smERState);
  FUseCustomState->setChecked(aMethod == smUseCustomState);
  if (Events.StateChanged) Events.StateChanged();
}

void TPaycheckConfigMenu::FillFundTypes(QMenu* aMenu, bool aSecondary) {
  TEmployer* employer = Employer();
  if (!employer) {
    aMenu->clear();
    return;
  }
  TERRetSysContrib& plan = employer->GetAct(aSecondary ? ept457 : eptTSA);
  FillList(aMenu, EmployerFundTypeChoices(RetireFunds(), QualifiedPlansSetup(), plan.FundName()),
           [this, aSecondary](int aID) {
             TEmployer* current = Employer();
             if (!current) return;
             TERRetSysContrib& contrib = current->GetAct(aSecondary ? ept457 : eptTSA);
             if (contrib.FundTypeID() == aID) return;
             contrib.SetFundTypeID(aID);
             SaveEmployer(*current);
             if (Events.RetireFundsChanged) Events.RetireFundsChanged();
           });
}

void TPaycheckConfigMenu::FillEmployerPrompts() {
  FPrompts->clear();
  TEmployer* employer = Employer();
  FPrompts->setEnabled(employer != nullptr);
  if (!employer) return;
  for (const TEmployerPromptItem& item : EmployerPromptItems(employer->HiddenFields())) {
    QAction* action = FPrompts->addAction(MenuText(item.Caption));
    action->setCheckable(true);
    action->setChecked(item.Checked);
    action->setEnabled(item.Enabled);
    action->setData(item.FieldID);
    action->setProperty("stayOpen", true);
    connect(action, &QAction::triggered, FPrompts, [this, action](bool aShown) {
      TEmployer* current = Employer();
      if (!current) return;
      if (!ToggleEmployerPrompt(current->HiddenFields(), action->data().toInt(), aShown)) return;
      FData.InvalidatePaychecks();
      std::vector<TEmployerPromptItem> items = EmployerPromptItems(current->HiddenFields());
      for (QAction* each : FPrompts->actions())
        for (const TEmployerPromptItem& item : items)
          if (item.FieldID == each->data().toInt()) each->setEnabled(item.Enabled);
      GetEmployerDM().SaveHiddenFields(current->EmployerID(), current->HiddenFields().FieldsCfg());
      if (Events.EmployerPromptsChanged) Events.EmployerPromptsChanged();
    });
  }
}

void TPaycheckConfigMenu::ApplyPayPerYear() {
  const std::optional<int> count =
      FPayPerYear->text().trimmed().isEmpty() ? std::nullopt : std::optional<int>(FPayPerYear->value());
  if (ApplyPayPerYearOverride(Active(), FOverride->isChecked(), count) && Events.PaycheckChanged)
    Events.PaycheckChanged();
}

void TPaycheckConfigMenu::SetFICAMethod(int aMethod) {
  if (!FSetup) return;
  const auto method = static_cast<TFICAMedicareMethod>(aMethod);
  if (FSetup->FICAMedicareMethod() == method) return;
  FSetup->SetFICAMedicareMethod(method);
  if (Events.TaxDisplayChanged) Events.TaxDisplayChanged();
}

void TPaycheckConfigMenu::SaveEmployer(TEmployer& aEmployer) { GetEmployerDM().SaveEmployer(aEmployer); }

}  // namespace kivu
