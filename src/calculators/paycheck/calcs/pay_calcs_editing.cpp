// The comparison page's data flow: the columns filled from their paychecks,
// the proposals' editors read back after a change, and the goal seeks.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "calculators/paycheck/calcs/pay_calcs_frame.h"
#include "calculators/paycheck/input/paycheck_input_rules.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_descriptions.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

constexpr const char* kLoaded = "loadedValue";

QString MoneyText(Currency aValue) { return QString::fromStdString(Format("%m", {aValue})); }
QString PercentText(double aValue) { return QString::fromStdString(TrimmedPercent(aValue, 4)); }
QString YesNo(bool aValue) { return aValue ? "Yes" : "No"; }

Currency ValueOf(const kui::CurrencyEdit* aEditor) { return aEditor->Value().value_or(Currency(0)); }
double RateOf(const kui::CurrencyEdit* aEditor) { return ValueOf(aEditor).ToDouble(); }
int CountOf(const kui::SpinEdit* aEditor) { return static_cast<int>(aEditor->Value().value_or(0)); }

std::pair<QString, QString> Lines(bool aDollarFirst, Currency aDollar, double aPercent) {
  if (aDollarFirst) return {MoneyText(aDollar), PercentText(aPercent)};
  return {PercentText(aPercent), MoneyText(aDollar)};
}

// A choice the page filled remembers its value, so that picking the same again is no change.
void Remember(QComboBox* aCombo) { aCombo->setProperty(kLoaded, aCombo->currentText()); }

}  // namespace

// ---- loading the columns ----

TPaycheck& TframePayCalcs::PaycheckOf(int aProposal) const {
  return GetPaycheck(aProposal == 1 ? Prop1Scenario() : Prop2Scenario());
}

TPaycheck& TframePayCalcs::ColumnPaycheck(TPaycheckCalcColumn aColumn) const {
  if (aColumn == pcsCurrent) return GetPaycheck(pitCurrent);
  return PaycheckOf(aColumn == pcsProposed1 ? 1 : 2);
}

void TframePayCalcs::EmployerFileChanged() {
  CreateLocalTaxPrompts();
  UpdateVisiblePrompts();
  AssignToEditors();
}

void TframePayCalcs::AssignToEditors() {
  AssignToEditorsCurrClm();
  AssignToEditorsProp(1);
  AssignToEditorsProp(2);
  UpdateHeaderButtons();
  QueueLayoutUpdated();
}

void TframePayCalcs::AssignToEditors2(TPaycheckCalcColumn aClm) {
  switch (aClm) {
    case pcsCurrent: AssignToEditorsCurrClm(); break;
    case pcsProposed1: AssignToEditorsProp(1); break;
    case pcsProposed2: AssignToEditorsProp(2); break;
  }
}

void TframePayCalcs::ReloadEditors() {
  AssignToEditorsProp(1);
  AssignToEditorsProp(2);
}

void TframePayCalcs::UpdateCalcs() {
  ResetVisibleColumns();
  AssignToEditorsCurrClm();
  AssignPropCalcs(1);
  AssignPropCalcs(2);
}

void TframePayCalcs::AssignToEditorsCurrClm() {
  BeginUpdate();
  TPaycheck& pc = GetPaycheck(pitCurrent);
  const TEmployer* er = pc.Employer();
  const TERHiddenFields* hidden = er ? &er->HiddenFields() : nullptr;
  auto text = [this](TPayCalcsRow aRow, const QString& aText) { FRows[aRow].Curr->setText(aText); };
  text(acIncome, MoneyText(pc.Income()));
  if (!hidden || !hidden->HideAddIncome()) text(acAddIncome, MoneyText(pc.AddIncome()));
  if (!hidden || !hidden->HideSummerPay()) text(acSummerPay, MoneyText(pc.SummerPayCalc()));
  if (!hidden || !hidden->HideSec125()) text(acSection125, MoneyText(pc.Sec125()));
  auto [tsa1, tsa2] = Lines(pc.TSAContribMethod() == ecmDollar, pc.TSADollarCalc(), pc.TSAPercentCalc());
  text(acTSAContribLine1, tsa1);
  text(acTSAContribLine2, tsa2);
  text(acTSERContrib, MoneyText(pc.EmployerTSACalc()));
  if (!hidden || !hidden->Hide457()) {
    auto [f1, f2] = Lines(pc.Four57ContribMethod() == ecmDollar, pc.Four57DollarCalc(), pc.Four57PercentCalc());
    text(ac457ContribLine1, f1);
    text(ac457ContribLine2, f2);
    text(ac457ERContrib, MoneyText(pc.Employer457Calc()));
  }
  if (!hidden || !hidden->HidePension()) text(acPension, MoneyText(pc.PensionDollarCalc()));
  auto [r1, r2] = Lines(pc.RothTSAContribMethod() == ecmDollar, pc.RothTSADollarCalc(), pc.RothTSAPercentCalc());
  text(acTSARothContribLine1, r1);
  text(acTSARothContribLine2, r2);
  auto [q1, q2] = Lines(pc.Roth457ContribMethod() == ecmDollar, pc.Roth457DollarCalc(), pc.Roth457PercentCalc());
  text(ac457RothContribLiine1, q1);
  text(ac457RothContribLiine2, q2);
  if (!hidden || !hidden->HideAfterTax()) text(acAfterTaxDeduct, MoneyText(pc.AfterTaxValue()));
  text(acNetPay, MoneyText(pc.THP()));
  EndUpdate();
  AssignCurrTaxes();
  text(acChangeInPay, "N/A");
}

void TframePayCalcs::AssignCurrTaxes() {
  TPaycheck& pc = GetPaycheck(pitCurrent);
  const TEmployer* er = pc.Employer();
  auto text = [this](TPayCalcsRow aRow, const QString& aText) { FRows[aRow].Curr->setText(aText); };
  text(acNetTaxable, MoneyText(pc.NetTaxableCalc()));
  if (FTaxDisplay == ptdmDetails) {
    text(acFedMultiJob, YesNo(pc.FedMultipleJobs()));
    text(acFedStatusAllow, QString::fromStdString(GetFedStatusShortDescrip(pc)));
    text(acFedAddDeduct, MoneyText(pc.FedAddDeduct()));
    text(acAddFedTax, MoneyText(pc.FedAddTx()));
    text(acFedTax, MoneyText(pc.FedTaxCalc()));
    if (!er || !er->HiddenFields().HideStateTaxes()) {
      text(acStateStatusAllow, QString::fromStdString(GetStateStatusShortDescrip(pc)));
      text(acStateAddAllow, QString::number(pc.StateAddAllow()));
      text(acAddStateTax, MoneyText(pc.StateAddTx()));
      text(acStateTax, MoneyText(pc.StateTaxCalc()));
    }
    AssignLocalTaxValues(pcsCurrent, pc);
    text(acFICAAndMedicare, MoneyText(pc.FICACalc() + pc.MedicareCalc()));
    text(acFICA, MoneyText(pc.FICACalc()));
    text(acMedicare, MoneyText(pc.MedicareCalc()));
    text(acMarginalTaxBracket, QString::fromStdString(Format("%.2f%%", {pc.TaxBracketCalc()})));
  }
  FCurrTotalTax1->setText(MoneyText(pc.TotalTaxesCalc()));
  text(acTotalTax2, MoneyText(pc.TotalTaxesCalc()));
}

void TframePayCalcs::AssignToEditorsProp(int aProposal) {
  BeginUpdate();
  TPaycheck& pc = PaycheckOf(aProposal);
  const TEmployer* er = pc.Employer();
  const TERHiddenFields* hidden = er ? &er->HiddenFields() : nullptr;
  const bool editable = aProposal == 2 || FProp1Editable;
  TPropEditors& e = FProp[aProposal - 1];
  auto show = [&](TPayCalcsRow aRow, const QString& aText) { FRows[aRow].Text[aProposal - 1]->setText(aText); };
  if (editable) {
    e.Income->SetValue(pc.Income());
    if (!hidden || !hidden->HideAddIncome()) e.AddIncome->SetValue(pc.AddIncome());
    if (!hidden || !hidden->HideSec125()) e.Sec125->SetValue(pc.Sec125());
    e.TSADollar->SetValue(pc.TSADollar());
    e.TSAPercent->SetValue(Currency(pc.TSAPercent()));
    if (!hidden || !hidden->Hide457()) {
      e.F457Dollar->SetValue(pc.Four57Dollar());
      e.F457Percent->SetValue(Currency(pc.Four57Percent()));
    }
    e.TSARothDollar->SetValue(pc.RothTSADollar());
    e.TSARothPercent->SetValue(Currency(pc.RothTSAPercent()));
    e.F457RothDollar->SetValue(pc.Roth457Dollar());
    e.F457RothPercent->SetValue(Currency(pc.Roth457Percent()));
    e.FedMultiJob->SetValue(pc.FedMultipleJobs() ? 1 : 0);
    Remember(e.FedMultiJob);
    const QString fed = QString::fromStdString(StatusNameForAbbr(ActiveFederalTaxYear(), pc.FedStatus()));
    e.FedStatus->setCurrentIndex(e.FedStatus->findText(fed));
    Remember(e.FedStatus);
    e.FedAllow->SetValue(pc.FedAllow());
    e.AddFedDeduct->SetValue(pc.FedAddDeduct());
    e.AddFedTax->SetValue(pc.FedAddTx());
    if (!hidden || !hidden->HideStateTaxes()) {
      const QString state = QString::fromStdString(StatusNameForAbbr(ActiveStateTaxYear(), pc.StateStatus()));
      e.StateStatus->setCurrentIndex(e.StateStatus->findText(state));
      Remember(e.StateStatus);
      e.StateAllow->SetValue(pc.StateAllow());
      e.StateAddAllow->SetValue(pc.StateAddAllow());
      e.StateAddTax->SetValue(pc.StateAddTx());
    }
    if (!hidden || !hidden->HideAfterTax()) e.AfterTax->SetValue(pc.AfterTaxValue());
  } else {
    // The Quick Max paycheck: its inputs as texts, and its two options in the menu.
    show(acIncome, MoneyText(pc.Income()));
    show(acAddIncome, MoneyText(pc.AddIncome()));
    show(acSection125, MoneyText(pc.Sec125()));
    show(acFedMultiJob, YesNo(pc.FedMultipleJobs()));
    show(acFedStatusAllow, QString::fromStdString(GetFedStatusShortDescrip(pc)));
    show(acFedAddDeduct, MoneyText(pc.FedAddDeduct()));
    show(acAddFedTax, MoneyText(pc.FedAddTx()));
    show(acStateStatusAllow, QString::fromStdString(GetStateStatusShortDescrip(pc)));
    show(acStateAddAllow, QString::number(pc.StateAddAllow()));
    show(acAddStateTax, MoneyText(pc.StateAddTx()));
    show(acAfterTaxDeduct, MoneyText(pc.AfterTaxValue()));
    const int inc = static_cast<int>(pc.MaxTSAIncOption());
    const int prop = static_cast<int>(pc.MaxTSAIncPropOption());
    if (inc >= 0 && inc < 4) FQuickMaxInc[inc]->setChecked(true);
    if (prop >= 0 && prop < 3) FQuickMaxProp[prop]->setChecked(true);
  }
  EndUpdate();
  AssignPropCalcs(aProposal);
  if (OnUpdateActionStates) OnUpdateActionStates(this);
}

void TframePayCalcs::MarkLimit(kui::CurrencyEdit* aEditor, TContribLimitMark aMark) {
  if (aEditor->property("limitMark").toInt() == aMark && aEditor->property("limitMark").isValid()) return;
  aEditor->setProperty("limitMark", static_cast<int>(aMark));
  if (aMark == clmNone) {
    aEditor->setPalette(QPalette());
    return;
  }
  QPalette palette = aEditor->palette();
  palette.setColor(QPalette::Base, kui::QColorOf(static_cast<TColor>(ContribLimitColor(aMark))));
  aEditor->setPalette(palette);
}

void TframePayCalcs::AssignPropCalcs(int aProposal) {
  BeginUpdate();
  TPaycheck& pc = PaycheckOf(aProposal);
  TPaycheck& current = GetPaycheck(pitCurrent);
  const bool editable = aProposal == 2 || FProp1Editable;
  TPropEditors& e = FProp[aProposal - 1];
  auto show = [&](TPayCalcsRow aRow, const QString& aText) { FRows[aRow].Text[aProposal - 1]->setText(aText); };
  show(acSummerPay, MoneyText(pc.SummerPayCalc()));
  auto [tsa1, tsa2] = Lines(pc.TSAContribMethod() == ecmDollar, pc.TSADollarCalc(), pc.TSAPercentCalc());
  show(acTSAContribLine1, tsa1);
  show(acTSAContribLine2, tsa2);
  show(acTSERContrib, MoneyText(pc.EmployerTSACalc()));
  auto [f1, f2] = Lines(pc.Four57ContribMethod() == ecmDollar, pc.Four57DollarCalc(), pc.Four57PercentCalc());
  show(ac457ContribLine1, f1);
  show(ac457ContribLine2, f2);
  show(ac457ERContrib, MoneyText(pc.Employer457Calc()));
  const TContribLimitMark tsaMark = ContribLimitMark(pc.TSAExceedsBasicMAC(), pc.TSAExceedsMACWithCatchups());
  const TContribLimitMark f457Mark = ContribLimitMark(pc.Four57ExceedsBasicMAC(), pc.Four57ExceedsMACWithCatchups());
  for (kui::CurrencyEdit* editor : {e.TSADollar, e.TSAPercent}) MarkLimit(editor, tsaMark);
  for (kui::CurrencyEdit* editor : {e.F457Dollar, e.F457Percent}) MarkLimit(editor, f457Mark);
  show(acPension, MoneyText(pc.PensionDollarCalc()));
  show(acNetTaxable, MoneyText(pc.NetTaxableCalc()));
  if (FTaxDisplay == ptdmDetails) {
    show(acFedTax, MoneyText(pc.FedTaxCalc()));
    show(acStateTax, MoneyText(pc.StateTaxCalc()));
    AssignLocalTaxValues(aProposal == 1 ? pcsProposed1 : pcsProposed2, pc);
  }
  show(acFICAAndMedicare, MoneyText(pc.FICACalc() + pc.MedicareCalc()));
  show(acFICA, MoneyText(pc.FICACalc()));
  show(acMedicare, MoneyText(pc.MedicareCalc()));
  show(acMarginalTaxBracket, QString::fromStdString(Format("%.2f%%", {pc.TaxBracketCalc()})));
  FPropTotalTax1[aProposal - 1]->setText(MoneyText(pc.TotalTaxesCalc()));
  show(acTotalTax2, MoneyText(pc.TotalTaxesCalc()));
  auto [r1, r2] = Lines(pc.RothTSAContribMethod() == ecmDollar, pc.RothTSADollarCalc(), pc.RothTSAPercentCalc());
  show(acTSARothContribLine1, r1);
  show(acTSARothContribLine2, r2);
  auto [q1, q2] = Lines(pc.Roth457ContribMethod() == ecmDollar, pc.Roth457DollarCalc(), pc.Roth457PercentCalc());
  show(ac457RothContribLiine1, q1);
  show(ac457RothContribLiine2, q2);
  const Currency change = MoneyRoundCurrency(pc.NetPay() - current.NetPay());
  if (editable) {
    e.NetPay->SetValue(pc.NetPay());
    e.CTP->SetValue(change);
  }
  show(acNetPay, MoneyText(pc.NetPay()));
  show(acChangeInPay, MoneyText(change));
  EndUpdate();
}

void TframePayCalcs::ReadPropEditors(int aProposal) {
  TPaycheck& pc = PaycheckOf(aProposal);
  const TEmployer* er = pc.Employer();
  if (!er) return;
  const TERHiddenFields& hidden = er->HiddenFields();
  if (aProposal == 1 && !FProp1Editable) {
    if (!hidden.HideTSARoth()) {
      for (int i = 0; i < 4; ++i)
        if (FQuickMaxInc[i]->isChecked()) pc.SetMaxTSAIncOption(static_cast<TPaycheckQuickMaxIncContrb>(i));
      for (int i = 0; i < 3; ++i)
        if (FQuickMaxProp[i]->isChecked()) pc.SetMaxTSAIncPropOption(static_cast<TPaycheckQuickMaxPropIncOption>(i));
    }
    return;
  }
  const TPropEditors& e = FProp[aProposal - 1];
  pc.SetIncome(ValueOf(e.Income));
  if (!hidden.HideAddIncome()) pc.SetAddIncome(ValueOf(e.AddIncome));
  if (!hidden.HideSec125()) pc.SetSec125(ValueOf(e.Sec125));
  if (pc.TSAContribMethod() == ecmPercent) pc.SetTSAPercent(RateOf(e.TSAPercent));
  else pc.SetTSADollar(ValueOf(e.TSADollar));
  if (!hidden.Hide457()) {
    if (pc.Four57ContribMethod() == ecmPercent) pc.SetFour57Percent(RateOf(e.F457Percent));
    else pc.SetFour57Dollar(ValueOf(e.F457Dollar));
  }
  const QVariant multi = e.FedMultiJob->Value();
  pc.SetFedMultipleJobs(multi.isValid() && multi.toInt() == 1);
  if (!e.FedStatus->currentText().isEmpty()) pc.SetFedStatus(e.FedStatus->currentText().toStdString());
  pc.SetFedAllow(CountOf(e.FedAllow));
  pc.SetFedAddDeduct(ValueOf(e.AddFedDeduct));
  pc.SetFedAddTx(ValueOf(e.AddFedTax));
  if (!hidden.HideStateTaxes()) {
    if (!e.StateStatus->currentText().isEmpty()) pc.SetStateStatus(e.StateStatus->currentText().toStdString());
    pc.SetStateAllow(CountOf(e.StateAllow));
    pc.SetStateAddAllow(CountOf(e.StateAddAllow));
    pc.SetStateAddTx(ValueOf(e.StateAddTax));
  }
  if (er->ShowTSARoth()) {
    if (pc.RothTSAContribMethod() == ecmPercent) pc.SetRothTSAPercent(RateOf(e.TSARothPercent));
    else pc.SetRothTSADollar(ValueOf(e.TSARothDollar));
  }
  if (er->Show457Roth()) {
    if (pc.Roth457ContribMethod() == ecmPercent) pc.SetRoth457Percent(RateOf(e.F457RothPercent));
    else pc.SetRoth457Dollar(ValueOf(e.F457RothDollar));
  }
  if (!hidden.HideAfterTax()) pc.SetAfterTaxValue(ValueOf(e.AfterTax));
}

// ---- editing ----

bool TframePayCalcs::eventFilter(QObject* aWatched, QEvent* aEvent) {
  auto* widget = qobject_cast<QWidget*>(aWatched);
  if (widget && widget->property(kColumn).isValid()) {
    if (aEvent->type() == QEvent::FocusIn) {
      EditorEntered(widget);
    } else if (aEvent->type() == QEvent::FocusOut) {
      if (FFocusedEditor == widget) FFocusedEditor = nullptr;
      if (OnUpdateActionStates) OnUpdateActionStates(this);
    } else if (aEvent->type() == QEvent::KeyPress && widget->property("itemised").toBool()) {
      const auto* key = static_cast<QKeyEvent*>(aEvent);
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (enter && (key->modifiers() & Qt::ControlModifier)) {
        const int proposal = widget->property(kColumn).toInt();
        OpenItems(proposal, widget == FProp[proposal - 1].Sec125);
        return true;
      }
    }
  }
  return TframePayBaseDataFrame::eventFilter(aWatched, aEvent);
}

void TframePayCalcs::EditorEntered(QWidget* aEditor) {
  FFocusedEditor = aEditor;
  if (OnUpdateActionStates) OnUpdateActionStates(this);
}

void TframePayCalcs::EditorExited(QWidget* aEditor, bool aModified) {
  if (aModified && !Loading()) {
    FPayCalcColumn = static_cast<TPaycheckCalcColumn>(aEditor->property(kColumn).toInt());
    DataChangedStep();
  }
  if (OnUpdateActionStates) OnUpdateActionStates(this);
}

void TframePayCalcs::ChoiceClicked(QWidget* aEditor) {
  if (Loading()) return;
  auto* combo = qobject_cast<QComboBox*>(aEditor);
  if (combo && combo->currentText() == combo->property(kLoaded).toString()) return;
  if (combo) Remember(combo);
  FPayCalcColumn = static_cast<TPaycheckCalcColumn>(aEditor->property(kColumn).toInt());
  DataChangedStep();
}

void TframePayCalcs::DataChanged() { DataChangedStep(); }

void TframePayCalcs::DataChangedStep() {
  if (FPayCalcColumn == pcsProposed1 || FPayCalcColumn == pcsProposed2) {
    const int proposal = FPayCalcColumn == pcsProposed1 ? 1 : 2;
    ReadPropEditors(proposal);
    AssignPropCalcs(proposal);
    QueueLayoutUpdated();
  }
  TframePayBaseDataFrame::DataChanged();
}

void TframePayCalcs::NetPayExited(int aProposal) {
  if (Loading()) return;
  TPaycheck& pc = PaycheckOf(aProposal);
  pc.SetChangeInPayLine(ChangeInPayLine());
  pc.SetNetPay(ValueOf(FProp[aProposal - 1].NetPay));
  AssignToEditors2(aProposal == 1 ? pcsProposed1 : pcsProposed2);
  FPayCalcColumn = pcsCurrent;
  DataChangedStep();
  if (OnUpdateActionStates) OnUpdateActionStates(this);
}

void TframePayCalcs::ChangeInPayExited(int aProposal) {
  if (Loading()) return;
  TPaycheck& pc = PaycheckOf(aProposal);
  const TPaycheckChangeInPayLine line = ChangeInPayLine();
  pc.SetChangeInPayLine(line);
  pc.SetNetPay(ChangeInPayTarget(ValueOf(FProp[aProposal - 1].CTP), GetPaycheck(pitCurrent).NetPay()));
  switch (line) {
    case pciplTSAPreTax: pc.SetTSAValueMethod(qpvmChangeInPay); break;
    case pciplTSARoth: pc.SetRothTSAValueMethod(qpvmChangeInPay); break;
    case pcipl457PreTax: pc.SetFour57ValueMethod(qpvmChangeInPay); break;
    case pcipl457Roth: pc.SetRoth457ValueMethod(qpvmChangeInPay); break;
    default: break;
  }
  AssignToEditors2(aProposal == 1 ? pcsProposed1 : pcsProposed2);
  FPayCalcColumn = pcsCurrent;
  DataChangedStep();
  if (OnUpdateActionStates) OnUpdateActionStates(this);
}

void TframePayCalcs::ResetProposals() {
  TPaycheck& current = GetPaycheck(pitCurrent);
  for (int p = 1; p <= 2; ++p) {
    if (!(p == 1 ? FColumns.Prop1 : FColumns.Prop2)) continue;
    const TPaycheckIllustrationType type = p == 1 ? Prop1Scenario() : Prop2Scenario();
    if (type == pitCurrent) continue;
    TPaycheck& target = GetPaycheck(type);
    target.Assign(current);
    // The Quick Max paycheck stays the one that contributes the maximum.
    target.SetAlwaysMaxTSA(type == pitMaximum);
  }
  ReloadEditors();
  FPayCalcColumn = pcsCurrent;
  DataChangedStep();
}

bool TframePayCalcs::AllowMoveTo125() const {
  TPaycheck& pc = PaycheckOf(FItemsProposal);
  const TEmployer* er = pc.Employer();
  if (er && er->HiddenFields().HideSec125()) return false;
  return !CurrencyDiffers(pc.Sec125(), pc.Sec125Items().TotalValue());
}

void TframePayCalcs::OpenItems(int aProposal, bool aSec125) {
  FItemsProposal = aProposal;
  TPaycheck& pc = PaycheckOf(aProposal);
  TPropEditors& e = FProp[aProposal - 1];
  // The confirmed items are read back from this proposal's editors.
  FPayCalcColumn = aProposal == 1 ? pcsProposed1 : pcsProposed2;
  if (aSec125) {
    EditSec125Items(e.Sec125, pc);
    return;
  }
  EditAfterTaxItems(e.AfterTax, pc, [this, aProposal] {
    BeginUpdate();
    FProp[aProposal - 1].Sec125->SetValue(PaycheckOf(aProposal).Sec125());
    EndUpdate();
  });
}

}  // namespace kivu
