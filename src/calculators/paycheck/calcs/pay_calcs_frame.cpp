#include "calculators/paycheck/calcs/pay_calcs_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "calculators/paycheck/calcs/pay_fed_tax_popup.h"
#include "calculators/paycheck/input/paycheck_input_rules.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_descriptions.h"
#include "plans/employer/employer.h"
#include "plans/employer/employer_local_taxes.h"
#include "plans/tax/tax_tables.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editors.h"

namespace kivu {

TframePayCalcs::TframePayCalcs(QWidget* aOwner, TPaycheckIllFor aPayIllFor, const TPaycheckCalcs& aCalcs)
    : TframePayBaseDataFrame(aOwner, aCalcs), FPayIllFor(aPayIllFor) {
  setObjectName("framePayCalcs");
  setProperty("helpContext", kHelpContext);
  FSystemSetup = nullptr;
  FIllTypes = ProposalTypes(aPayIllFor);
  FTaxDisplay = FPaySetup ? FPaySetup->TaxDisplayMethod() : ptdmDetails;
  FLastTaxDisplay = FTaxDisplay == ptdmDetails ? ptdmTotal : ptdmDetails;
  BuildLayout();
  BuildMenus();
  ResetVisibleColumns();
  FBuilt = true;
}

TframePayCalcs::~TframePayCalcs() = default;

// ---- building ----

void TframePayCalcs::SetBold(QWidget* aWidget, bool aBold) {
  QFont font = aWidget->font();
  if (font.bold() == aBold) return;
  font.setBold(aBold);
  aWidget->setFont(font);
}

QString TframePayCalcs::EditorName(int aProposal, const char* aName) const {
  return QString(aName).replace("Prop1", QString("Prop%1").arg(aProposal));
}

TframePayCalcs::TRow& TframePayCalcs::AddRow(TPayCalcsRow aRow, const char* aName, const QString& aCaption) {
  TRow& row = FRows[aRow];
  row.Caption = new QLabel(aCaption, FLayoutWidget);
  row.Caption->setObjectName(aName);
  row.Caption->setContentsMargins(PPIScaled(20), 0, PPIScaled(10), 0);
  FGrid->addWidget(row.Caption, aRow, 0);
  row.Curr = new QLabel(FLayoutWidget);
  row.Curr->setObjectName(QString("lliCurr%1").arg(QString(aName).mid(2)));
  row.Curr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  FGrid->addWidget(row.Curr, aRow, 1);
  for (int p = 0; p < 2; ++p) {
    auto* cell = new QWidget(FLayoutWidget);
    auto* box = new QHBoxLayout(cell);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    box->addStretch(1);
    row.Text[p] = new QLabel(cell);
    row.Text[p]->setObjectName(QString("lliProp%1%2").arg(p + 1).arg(QString(aName).mid(2)));
    row.Text[p]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->addWidget(row.Text[p]);
    row.Cell[p] = cell;
    FGrid->addWidget(cell, aRow, 2 + p);
  }
  return row;
}

void TframePayCalcs::Place(int aProposal, TPayCalcsRow aRow, QWidget* aEditor) {
  QWidget* cell = FRows[aRow].Cell[aProposal - 1];
  aEditor->setParent(cell);
  auto* box = static_cast<QHBoxLayout*>(cell->layout());
  box->insertWidget(box->count() - 1, aEditor);
  aEditor->setProperty(kColumn, aProposal);
  aEditor->installEventFilter(this);
}

kui::CurrencyEdit* TframePayCalcs::Money(int aProposal, const char* aName, double aMin, double aMax,
                                         TPayCalcsRow aRow) {
  auto* e = new kui::CurrencyEdit(this);
  e->setObjectName(EditorName(aProposal, aName));
  e->SetNullable(false);
  e->SetErrorHintMode(true);
  e->Properties().MinValue = Currency(aMin);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = "$,0.00;($,0.00)";
  e->setFixedWidth(PPIScaled(75));
  Place(aProposal, aRow, e);
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorExited(e, true); });
  return e;
}

kui::CurrencyEdit* TframePayCalcs::Percent(int aProposal, const char* aName, double aMax, TPayCalcsRow aRow) {
  kui::CurrencyEdit* e = Money(aProposal, aName, 0, aMax, aRow);
  e->Properties().DisplayFormat = ",0.0000%";
  e->setFixedWidth(PPIScaled(70));
  return e;
}

kui::SpinEdit* TframePayCalcs::Spin(int aProposal, const char* aName, TPayCalcsRow aRow) {
  auto* e = new kui::SpinEdit(this);
  e->setObjectName(EditorName(aProposal, aName));
  e->SetNullable(false);
  e->SetErrorHintMode(true);
  e->Properties().MinValue = -10;
  e->Properties().MaxValue = 99;
  e->setFixedWidth(PPIScaled(50));
  Place(aProposal, aRow, e);
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorExited(e, true); });
  return e;
}

QComboBox* TframePayCalcs::Status(int aProposal, const char* aName, TPayCalcsRow aRow) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(EditorName(aProposal, aName));
  combo->setMinimumWidth(PPIScaled(50));
  Place(aProposal, aRow, combo);
  connect(combo, &QComboBox::activated, this, [this, combo] { ChoiceClicked(combo); });
  return combo;
}

void TframePayCalcs::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // A narrow window scrolls the comparison rather than cutting its captions.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("sbPaycheckCalcs");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* holder = new QWidget(scroll);
  auto* holderLayout = new QVBoxLayout(holder);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  FLayoutWidget = new QWidget(holder);
  FLayoutWidget->setObjectName("lcPaycheckCalcsLayout");
  holderLayout->addWidget(FLayoutWidget);
  holderLayout->addStretch(1);
  scroll->setWidget(holder);
  FGrid = new QGridLayout(FLayoutWidget);
  FGrid->setHorizontalSpacing(PPIScaled(8));
  FGrid->setVerticalSpacing(2);

  BuildHeaderRow();
  AddRow(acIncomeHeader, "acIncomeHeader", "Incomes");
  AddRow(acIncome, "acIncome", "Gross Income per Paycheck");
  AddRow(acAddIncome, "acAddIncome", "Additional Income");
  AddRow(acSummerPay, "acSummerPay", "Summer Pay");
  AddRow(acSection125, "acSection125", "Section 125");
  AddRow(acContribHeader, "acContribHeader", "Pre-Tax Contributions");
  AddRow(acTSAContribLine1, "acTSAContribLine1", "403(b)  Contribution");
  AddRow(acTSAContribLine2, "acTSAContribLine2", "");
  AddRow(acTSERContrib, "acTSERContrib", "Employer Contribution");
  AddRow(ac457ContribLine1, "ac457ContribLine1", "457  Contribution");
  AddRow(ac457ContribLine2, "ac457ContribLine2", "");
  AddRow(ac457ERContrib, "ac457ERContrib", "Employer Contribution");
  AddRow(acPension, "acPension", "Pension");
  AddRow(acNetTaxable, "acNetTaxable", "Net Taxable");
  AddRow(acTotalWithhoding, "acTotalWithhoding", "Withholding Taxes");
  AddRow(acFedMultiJob, "acFedMultiJob", "Federal: Multiple Jobs or Spouse Works");
  AddRow(acFedStatusAllow, "acFedStatusAllow", "Federal Status");
  AddRow(acFedAddDeduct, "acFedAddDeduct", "Additional Federal Deduction");
  AddRow(acAddFedTax, "acAddFedTax", "Additional Federal Tax");
  AddRow(acFedTax, "acFedTax", "Federal Taxation");
  AddRow(acStateStatusAllow, "acStateStatusAllow", "State Status/Allowances");
  AddRow(acStateAddAllow, "acStateAddAllow", "State Additional Allowances");
  AddRow(acAddStateTax, "acAddStateTax", "Additional State Tax");
  AddRow(acStateTax, "acStateTax", "State Withholding");
  AddRow(acLocalTaxes, "acLocalTaxes", "");
  AddRow(acFICAAndMedicare, "acFICAAndMedicare", "FICA and Medicare");
  AddRow(acFICA, "acFICA", "FICA");
  AddRow(acMedicare, "acMedicare", "Medicare");
  AddRow(acMarginalTaxBracket, "acMarginalTaxBracket", "Marginal Tax Bracket");
  AddRow(acTotalTax2, "acTotalTax2", "Total Taxation");
  AddRow(acRothHeader, "acRothHeader", "Roth");
  AddRow(acTSARothContribLine1, "acTSARothContribLine1", "403(b) Roth:");
  AddRow(acTSARothContribLine2, "acTSARothContribLine2", "");
  AddRow(ac457RothContribLiine1, "ac457RothContribLiine1", "457 Roth:");
  AddRow(ac457RothContribLiine2, "ac457RothContribLiine2", "");
  AddRow(acAfterTaxDeduct, "acAfterTaxDeduct", "After-Tax Deductions");
  AddRow(acNetPay, "acNetPay", "Net Take-Home Pay");
  AddRow(acChangeInPay, "acChangeInPay", "Change in Take-Home Pay");
  for (TPayCalcsRow header : {acIncomeHeader, acContribHeader, acTotalWithhoding, acRothHeader})
    SetBold(FRows[header].Caption, true);
  SetBold(FRows[acNetPay].Caption, true);
  SetBold(FRows[acNetPay].Curr, true);
  SetBold(FRows[acNetPay].Text[0], true);

  // The withholding header: the display toggle and the totals of the total display.
  FToggleButton = new QToolButton(FLayoutWidget);
  FToggleButton->setObjectName("btnToggleWithholdingDisplay");
  FToggleButton->setAutoRaise(true);
  {
    QLabel* caption = FRows[acTotalWithhoding].Caption;
    auto* box = new QWidget(FLayoutWidget);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    FGrid->removeWidget(caption);
    caption->setParent(box);
    row->addWidget(caption);
    row->addWidget(FToggleButton);
    row->addStretch(1);
    FGrid->addWidget(box, acTotalWithhoding, 0);
    caption->setProperty("cell", QVariant::fromValue<QWidget*>(box));
  }
  FCurrTotalTax1 = FRows[acTotalWithhoding].Curr;
  FCurrTotalTax1->setObjectName("lliCurrTotalTax1");
  for (int p = 0; p < 2; ++p) {
    FPropTotalTax1[p] = FRows[acTotalWithhoding].Text[p];
    FPropTotalTax1[p]->setObjectName(QString("lliProp%1TotalTax1").arg(p + 1));
  }
  FactToggle = new QAction("Toggle Withholding Display", this);
  FactToggle->setObjectName("actToggleWithholdingDisplay");
  FactToggle->setShortcuts({QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)),
                            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus)});
  FactToggle->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(FactToggle);
  connect(FactToggle, &QAction::triggered, this, [this] { ToggleWithholdingTaxDisplay(); });
  connect(FToggleButton, &QToolButton::clicked, this, [this] { ToggleWithholdingTaxDisplay(); });

  // Local taxes: a caption box and one value box per column in one row.
  {
    TRow& row = FRows[acLocalTaxes];
    FGrid->removeWidget(row.Caption);
    row.Caption->hide();
    FLocalCaptions = new QWidget(FLayoutWidget);
    FLocalCaptions->setObjectName("lgCurrLocalTaxCaptions");
    FLocalCaptionsLayout = new QVBoxLayout(FLocalCaptions);
    FLocalCaptionsLayout->setContentsMargins(0, 0, 0, 0);
    FLocalCaptionsLayout->setSpacing(2);
    FGrid->addWidget(FLocalCaptions, acLocalTaxes, 0);
    row.Caption->setProperty("cell", QVariant::fromValue<QWidget*>(FLocalCaptions));
    static const char* const kNames[] = {"lgCurrLocalTaxes", "lgProp1LocalTaxes", "lgProp2LocalTaxes"};
    for (int c = 0; c < 3; ++c) {
      FLocalColumns[c] = new QWidget(FLayoutWidget);
      FLocalColumns[c]->setObjectName(kNames[c]);
      FLocalColumnLayouts[c] = new QVBoxLayout(FLocalColumns[c]);
      FLocalColumnLayouts[c]->setContentsMargins(0, 0, 0, 0);
      FLocalColumnLayouts[c]->setSpacing(2);
      QWidget* old = c == 0 ? static_cast<QWidget*>(row.Curr) : row.Cell[c - 1];
      FGrid->removeWidget(old);
      old->hide();
      FGrid->addWidget(FLocalColumns[c], acLocalTaxes, 1 + c);
    }
  }

  // The proposals' editors.
  for (int p = 1; p <= 2; ++p) {
    TPropEditors& e = FProp[p - 1];
    e.Income = Money(p, "curProp1Income", 0, 999999.99, acIncome);
    e.AddIncome = Money(p, "curProp1AddIncome", 0, 999999.99, acAddIncome);
    e.Sec125 = Money(p, "curProp1Sec125", 0, 999999.99, acSection125);
    e.Sec125->setFixedWidth(PPIScaled(95));
    e.TSAPercent = Percent(p, "curProp1TSAPercent", 90, acTSAContribLine1);
    e.TSADollar = Money(p, "curProp1TSADollar", 0, 999999, acTSAContribLine1);
    e.F457Percent = Percent(p, "curProp1457Percent", 90, ac457ContribLine1);
    e.F457Dollar = Money(p, "curProp1457Dollar", 0, 999999, ac457ContribLine1);
    e.FedMultiJob = new kui::ImageComboBox(this);
    e.FedMultiJob->setObjectName(EditorName(p, "icbProp1FedMultiJob"));
    e.FedMultiJob->AddImageItem(0, "No");
    e.FedMultiJob->AddImageItem(1, "Yes");
    Place(p, acFedMultiJob, e.FedMultiJob);
    connect(e.FedMultiJob, &QComboBox::activated, this, [this, combo = e.FedMultiJob] { ChoiceClicked(combo); });
    e.FedStatus = Status(p, "comProp1FedStatus", acFedStatusAllow);
    e.FedAllow = Spin(p, "spnProp1FedAllow", acFedStatusAllow);
    e.AddFedDeduct = Money(p, "curProp1AddFedDeduct", 0, 99999.99, acFedAddDeduct);
    e.AddFedTax = Money(p, "curProp1AddFedTax", 0, 9999.99, acAddFedTax);
    e.FedTools = new QToolButton(this);
    e.FedTools->setObjectName(EditorName(p, "btnProp1FedTax"));
    e.FedTools->setText("...");
    e.FedTools->setToolTip("Adjust Federal Withholding Tax");
    Place(p, acFedTax, e.FedTools);
    e.FedTools->removeEventFilter(this);
    connect(e.FedTools, &QToolButton::clicked, this, [this, p] { ShowFedTaxTools(p); });
    e.StateStatus = Status(p, "comProp1StateStatus", acStateStatusAllow);
    e.StateAllow = Spin(p, "spnProp1StateAllow", acStateStatusAllow);
    e.StateAddAllow = Spin(p, "spnProp1StateAddAllow", acStateAddAllow);
    e.StateAddTax = Money(p, "curProp1StateAddTax", 0, 9999.99, acAddStateTax);
    e.TSARothDollar = Money(p, "curProp1TSARothDollar", 0, 999999, acTSARothContribLine1);
    e.TSARothPercent = Percent(p, "curProp1TSARothPercent", 90, acTSARothContribLine1);
    e.F457RothDollar = Money(p, "curProp1457RothDollar", 0, 999999, ac457RothContribLiine1);
    e.F457RothPercent = Percent(p, "curProp1457RothPercent", 90, ac457RothContribLiine1);
    e.AfterTax = Money(p, "curProp1AfterTax", 0, 999999.99, acAfterTaxDeduct);
    e.AfterTax->setFixedWidth(PPIScaled(95));
    // The net-pay and change-in-pay goal seeks take any amount; the paycheck clamps.
    e.NetPay = Money(p, "curProp1NetPay", -9999999, 9999999, acNetPay);
    e.CTP = Money(p, "curProp1CTP", -9999999, 9999999, acChangeInPay);
    disconnect(e.NetPay, &kui::ValueEdit::exited, this, nullptr);
    disconnect(e.CTP, &kui::ValueEdit::exited, this, nullptr);
    connect(e.NetPay, &kui::ValueEdit::exited, this, [this, p] { NetPayExited(p); });
    connect(e.CTP, &kui::ValueEdit::exited, this, [this, p] { ChangeInPayExited(p); });
    // Itemising: the button beside the Section 125 and after-tax editors, or Ctrl+Enter in them.
    for (kui::CurrencyEdit* items : {e.Sec125, e.AfterTax}) {
      const bool sec125 = items == e.Sec125;
      items->setProperty("itemised", true);
      auto* button = new QToolButton(this);
      button->setObjectName(EditorName(p, sec125 ? "btnProp1Sec125Items" : "btnProp1AfterTaxItems"));
      button->setText("...");
      Place(p, sec125 ? acSection125 : acAfterTaxDeduct, button);
      button->removeEventFilter(this);
      button->setProperty(kCompanion, QVariant::fromValue<QWidget*>(items));
      connect(button, &QToolButton::clicked, this, [this, p, sec125] { OpenItems(p, sec125); });
    }
  }
  FGrid->setColumnStretch(4, 1);
}

void TframePayCalcs::BuildHeaderRow() {
  TRow& row = FRows[acScenario];
  row.Caption = new QLabel("Scenario", FLayoutWidget);
  row.Caption->setObjectName("acScenario");
  SetBold(row.Caption, true);
  auto* captionCell = new QWidget(FLayoutWidget);
  auto* captionRow = new QHBoxLayout(captionCell);
  captionRow->setContentsMargins(0, 0, 0, 0);
  captionRow->addWidget(row.Caption);
  captionRow->addStretch(1);
  FReset = new QToolButton(captionCell);
  FReset->setObjectName("btnReset1");
  FReset->setText("Reset");
  FReset->setToolTip("Removes any changes made to the the proposed paychecks.");
  captionRow->addWidget(FReset);
  FConfigButton = new QToolButton(captionCell);
  FConfigButton->setObjectName("btnConfig");
  FConfigButton->setText("Config");
  FConfigButton->setPopupMode(QToolButton::InstantPopup);
  captionRow->addWidget(FConfigButton);
  row.Caption->setProperty("cell", QVariant::fromValue<QWidget*>(captionCell));
  FGrid->addWidget(captionCell, acScenario, 0);
  connect(FReset, &QToolButton::clicked, this, [this] { ResetProposals(); });

  auto cell = [this](int aColumn) {
    auto* w = new QWidget(FLayoutWidget);
    auto* box = new QHBoxLayout(w);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    FGrid->addWidget(w, acScenario, aColumn);
    FHeaderCell[aColumn - 1] = w;
    return box;
  };
  auto button = [this](QWidget* aParent, const char* aName, const char* aText, const char* aHint) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setToolTip(aHint);
    return b;
  };
  QHBoxLayout* curr = cell(1);
  row.Curr = new QLabel("Current", FHeaderCell[0]);
  row.Curr->setObjectName("lliCurrScenario");
  SetBold(row.Curr, true);
  curr->addStretch(1);
  curr->addWidget(row.Curr);
  FAddButton[0] = button(FHeaderCell[0], "btnAddPaycheck1", "Add",
                         "Adds an additional paycheck to compare against the current paycheck.");
  curr->addWidget(FAddButton[0]);

  QHBoxLayout* prop1 = cell(2);
  FProp1Scenario = new kui::ImageComboBox(FHeaderCell[1]);
  FProp1Scenario->setObjectName("icbProp1Scenario");
  FProp1Scenario->setProperty(kColumn, 1);
  FProp1Scenario->installEventFilter(this);
  FillScenarioItems(*FProp1Scenario, FIllTypes);
  FProp1Scenario->setCurrentIndex(-1);
  prop1->addWidget(FProp1Scenario);
  FQuickMaxButton = button(FHeaderCell[1], "btnProp1QuickMaxConfig", "Max", "Maximum Contribution Option");
  FQuickMaxButton->setPopupMode(QToolButton::InstantPopup);
  prop1->addWidget(FQuickMaxButton);
  FAddButton[1] = button(FHeaderCell[1], "btnAddPaycheck2", "Add",
                         "Adds an additional paycheck to compare against the other paychecks.");
  FRemoveButton[0] = button(FHeaderCell[1], "btnRemovePaycheck1", "Remove", "Removes the paycheck from the display.");
  prop1->addWidget(FAddButton[1]);
  prop1->addWidget(FRemoveButton[0]);

  QHBoxLayout* prop2 = cell(3);
  FProp2Scenario = new kui::ImageComboBox(FHeaderCell[2]);
  FProp2Scenario->setObjectName("icbProp2Scenario");
  FProp2Scenario->setProperty(kColumn, 2);
  FProp2Scenario->setFixedWidth(PPIScaled(120));
  FProp2Scenario->installEventFilter(this);
  prop2->addWidget(FProp2Scenario);
  FProp2ScenarioText = new QLabel(FHeaderCell[2]);
  FProp2ScenarioText->setObjectName("lliProp2Scenario");
  SetBold(FProp2ScenarioText, true);
  prop2->addWidget(FProp2ScenarioText);
  FRemoveButton[1] = button(FHeaderCell[2], "btnRemovePaycheck2", "Remove", "Removes the paycheck from the display.");
  prop2->addWidget(FRemoveButton[1]);
  UpdateProp2Scenarios();

  for (int p = 0; p < 2; ++p) {
    FactAdd[p] = new QAction("Add", this);
    FactAdd[p]->setObjectName(QString("actAddPaycheck%1").arg(p + 1));
    FactAdd[p]->setToolTip(FAddButton[p]->toolTip());
    FactRemove[p] = new QAction("Remove", this);
    FactRemove[p]->setObjectName(QString("actRemovePaycheck%1").arg(p + 1));
    FactRemove[p]->setToolTip(FRemoveButton[p]->toolTip());
    for (QAction* a : {FactAdd[p], FactRemove[p]}) {
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
    }
    connect(FactAdd[p], &QAction::triggered, this, [this, p] { AddPaycheck(p + 1); });
    connect(FactRemove[p], &QAction::triggered, this, [this, p] { RemovePaycheck(p + 1); });
    connect(FAddButton[p], &QToolButton::clicked, FactAdd[p], &QAction::trigger);
    connect(FRemoveButton[p], &QToolButton::clicked, FactRemove[p], &QAction::trigger);
    FactFocus[p] = new QAction(this);
    FactFocus[p]->setObjectName(QString("actFocusPaycheck%1").arg(p + 1));
    FactFocus[p]->setShortcut(QKeySequence(Qt::ALT | (p == 0 ? Qt::Key_1 : Qt::Key_2)));
    FactFocus[p]->setShortcutContext(Qt::WindowShortcut);
    addAction(FactFocus[p]);
  }
  connect(FactFocus[0], &QAction::triggered, this, [this] {
    if (isVisible() && FColumns.Prop1) FProp1Scenario->setFocus();
  });
  connect(FactFocus[1], &QAction::triggered, this, [this] {
    if (!isVisible() || !FColumns.Prop2) return;
    if (FProp2Scenario->isVisibleTo(this)) FProp2Scenario->setFocus();
    else FProp[1].Income->setFocus();
  });
  connect(FProp1Scenario, &QComboBox::activated, this, [this] {
    if (Loading()) return;
    Prop1ScenarioChanged();
    if (OnUpdateActionStates) OnUpdateActionStates(this);
    UpdateHeaderButtons();
    if (OnScenarioChanged) OnScenarioChanged(this);
  });
  connect(FProp2Scenario, &QComboBox::activated, this, [this] {
    if (Loading()) return;
    Prop2ScenarioChanged();
    if (OnUpdateActionStates) OnUpdateActionStates(this);
    if (OnScenarioChanged) OnScenarioChanged(this);
  });
}

void TframePayCalcs::FillScenarioItems(kui::ImageComboBox& aCombo, const TPaycheckIllustrationTypeSet& aTypes) {
  aCombo.clear();
  for (TPaycheckIllustrationType type : aTypes.Members())
    if (type >= pitMaximum) aCombo.AddImageItem(static_cast<int>(type), IllustrationName(type));
}

// ---- scenarios and columns ----

TPaycheckIllustrationType TframePayCalcs::Prop1Scenario() const {
  const QVariant value = FProp1Scenario->Value();
  if (value.isValid()) return static_cast<TPaycheckIllustrationType>(value.toInt());
  return DefaultProp1Scenario(FPaySetup ? FPaySetup->InitialCalc() : pp1MaxContrib);
}

void TframePayCalcs::SetProp1Scenario(TPaycheckIllustrationType aValue) {
  BeginUpdate();
  FProp1Scenario->SetValue(static_cast<int>(aValue));
  EndUpdate();
  if (FPayIllFor == pifPaycheck) UpdateProp2Scenarios();
  if (FProp1Editable != (aValue != pitMaximum)) {
    FProp1Editable = aValue != pitMaximum;
    if (ActiveEmployer()) {
      UpdateVisiblePrompts();
      AssignToEditorsProp(1);
    }
  }
  UpdateHeaderButtons();
}

TPaycheckIllustrationType TframePayCalcs::Prop2Scenario() const {
  const QVariant value = FProp2Scenario->Value();
  return value.isValid() ? static_cast<TPaycheckIllustrationType>(value.toInt()) : pitCurrent;
}

TPaycheckCalcColumn TframePayCalcs::ActiveColumn() const {
  const int tag = FFocusedEditor ? FFocusedEditor->property(kColumn).toInt() : 0;
  return kivu::ActiveColumn(tag, FColumns);
}

TPaycheckIllustrationType TframePayCalcs::ActiveScenario() const {
  switch (ActiveColumn()) {
    case pcsProposed1: return Prop1Scenario();
    case pcsProposed2: return Prop2Scenario();
    default: return pitCurrent;
  }
}

TClientSpouse TframePayCalcs::GetActivePerson() const { return TframePayBaseDataFrame::GetActivePerson(); }

void TframePayCalcs::UpdateProp2Scenarios() {
  const TPaycheckIllustrationTypeSet choices = Prop2Types(FIllTypes, Prop1Scenario());
  const TPaycheckIllustrationType before = FProp2Scenario->count() ? Prop2Scenario() : FProp2Shown;
  const TPaycheckIllustrationType kept = KeptProp2Scenario(choices, before);
  BeginUpdate();
  FillScenarioItems(*FProp2Scenario, choices);
  FProp2Scenario->SetValue(static_cast<int>(kept));
  EndUpdate();
  const bool single = FProp2Scenario->count() == 1;
  FProp2Scenario->setVisible(!single);
  FProp2ScenarioText->setVisible(single);
  FProp2ScenarioText->setText(IllustrationName(kept));
  const bool changed = kept != FProp2Shown;
  FProp2Shown = kept;
  if (changed && FBuilt && ActiveEmployer()) AssignToEditorsProp(2);
}

void TframePayCalcs::Prop1ScenarioChanged() {
  if (FProp1Editable != (Prop1Scenario() != pitMaximum)) UpdateVisiblePrompts();
  AssignToEditorsProp(1);
  UpdateProp2Scenarios();
}

void TframePayCalcs::Prop2ScenarioChanged() {
  FProp2Shown = Prop2Scenario();
  AssignToEditorsProp(2);
}

void TframePayCalcs::ResetVisibleColumns() {
  FColumns = InitialColumns(FPayIllFor, FPaySetup ? FPaySetup->InitialCheckCount() : 1);
  ApplyColumns();
  UpdateHeaderButtons();
  UpdateQuickMaxButton();
}

void TframePayCalcs::ApplyColumns() {
  FHeaderCell[1]->setVisible(FColumns.Prop1);
  FHeaderCell[2]->setVisible(FColumns.Prop2);
  FLocalColumns[1]->setVisible(FColumns.Prop1 && FRows[acLocalTaxes].Shown);
  FLocalColumns[2]->setVisible(FColumns.Prop2 && FRows[acLocalTaxes].Shown);
  for (int r = acIncomeHeader; r < kPayCalcsRowCount; ++r) ApplyRow(static_cast<TPayCalcsRow>(r));
}

void TframePayCalcs::UpdateHeaderButtons() {
  const THeaderButtons b = HeaderButtons(FPayIllFor, FColumns, Prop1Scenario(), FAllControlsDisabled);
  FReset->setVisible(b.Reset);
  FReset->setEnabled(b.ResetEnabled);
  FAddButton[0]->setVisible(b.AddCurrent);
  FAddButton[1]->setVisible(b.Prop1AddRemove);
  FRemoveButton[0]->setVisible(b.Prop1AddRemove);
  FRemoveButton[1]->setVisible(b.Prop2Remove);
  FactAdd[0]->setEnabled(b.AddCurrent);
  FactAdd[1]->setEnabled(b.Prop1AddRemove);
  FactRemove[0]->setEnabled(b.Prop1AddRemove);
  FactRemove[1]->setEnabled(b.Prop2Remove);
  // Ctrl+Right adds the next proposal, Ctrl+Left removes the rightmost.
  const QKeySequence right(Qt::CTRL | Qt::Key_Right), left(Qt::CTRL | Qt::Key_Left);
  FactAdd[0]->setShortcut(b.AddCurrent ? right : QKeySequence());
  FactAdd[1]->setShortcut(b.AddCurrent ? QKeySequence() : right);
  FactRemove[0]->setShortcut(b.Prop1AddRemove ? left : QKeySequence());
  FactRemove[1]->setShortcut(b.Prop1AddRemove ? QKeySequence() : left);
}

void TframePayCalcs::UpdateQuickMaxButton() {
  TEmployer* er = ActiveEmployer();
  const bool elective = er ? er->TSA().AllowEEElectiveContrib() : true;
  const bool hideRoth = er ? er->HiddenFields().HideTSARoth() : true;
  FQuickMaxButton->setVisible(ShowQuickMaxButton(er != nullptr, FColumns.Prop1, FProp1Editable, elective, hideRoth));
}

void TframePayCalcs::AddPaycheck(int aProposal) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  (aProposal == 1 ? FColumns.Prop1 : FColumns.Prop2) = true;
  ApplyColumns();
  UpdateQuickMaxButton();
  UpdateHeaderButtons();
  QApplication::restoreOverrideCursor();
  if (OnScenarioChanged) OnScenarioChanged(this);
}

void TframePayCalcs::RemovePaycheck(int aProposal) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (aProposal == 1) FColumns = {false, false};
  else FColumns.Prop2 = false;
  ApplyColumns();
  UpdateQuickMaxButton();
  UpdateHeaderButtons();
  QApplication::restoreOverrideCursor();
  if (OnScenarioChanged) OnScenarioChanged(this);
}

void TframePayCalcs::SetAllControlsDisabled(bool aValue) {
  FAllControlsDisabled = aValue;
  FLayoutWidget->setEnabled(!aValue);
  UpdateHeaderButtons();
}

int TframePayCalcs::RequiredWidth() const { return FLayoutWidget->sizeHint().width(); }

bool TframePayCalcs::RowShown(TPayCalcsRow aRow) const { return FRows[aRow].Shown; }

void TframePayCalcs::QueueLayoutUpdated() {
  if (FLayoutUpdateQueued) return;
  FLayoutUpdateQueued = true;
  QTimer::singleShot(0, this, [this] {
    FLayoutUpdateQueued = false;
    if (AfterLayoutUpdated) AfterLayoutUpdated(this);
  });
}

}  // namespace kivu
