// The comparison page's rows: which rows, editors and captions show for the
// employer, the tax years and the settings, the withholding display, the
// local-tax rows and the banding.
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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

namespace {

QString CurrencyText(Currency aValue) { return QString::fromStdString(Format("%m", {aValue})); }

}  // namespace

// ---- rows ----

void TframePayCalcs::ApplyRow(TPayCalcsRow aRow) {
  TRow& row = FRows[aRow];
  const QVariant cell = row.Caption->property("cell");
  QWidget* caption = cell.isValid() ? cell.value<QWidget*>() : row.Caption;
  caption->setVisible(row.Shown);
  if (aRow == acLocalTaxes) {
    for (int c = 0; c < 3; ++c)
      FLocalColumns[c]->setVisible(row.Shown && (c == 0 || (c == 1 ? FColumns.Prop1 : FColumns.Prop2)));
    return;
  }
  row.Curr->setVisible(row.Shown);
  row.Cell[0]->setVisible(row.Shown && FColumns.Prop1);
  row.Cell[1]->setVisible(row.Shown && FColumns.Prop2);
}

void TframePayCalcs::SetRowShown(TPayCalcsRow aRow, bool aShown) {
  FRows[aRow].Shown = aShown;
  ApplyRow(aRow);
}

void TframePayCalcs::ShowInCell(TPayCalcsRow aRow, int aProposal, const std::vector<QWidget*>& aEditors) {
  TRow& row = FRows[aRow];
  QWidget* cell = row.Cell[aProposal - 1];
  for (QObject* child : cell->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == row.Text[aProposal - 1] || widget == FProp[aProposal - 1].FedTools) continue;
    // A button beside an editor comes and goes with it.
    const QVariant companion = widget->property(kCompanion);
    QWidget* shownWith = companion.isValid() ? companion.value<QWidget*>() : widget;
    widget->setVisible(std::find(aEditors.begin(), aEditors.end(), shownWith) != aEditors.end());
  }
  row.Text[aProposal - 1]->setVisible(aEditors.size() == 0);
}

void TframePayCalcs::UpdateVisiblePrompts() {
  if (Loading()) return;
  TPaycheck& current = GetPaycheck(pitCurrent);
  const TPayCalcsRows rows = PayCalcsRows(RowInputsOf(current, ActiveStateTaxYear(), FPaySetup, FTaxDisplay));
  FProp1Editable = Prop1Scenario() != pitMaximum;
  const bool e1 = FProp1Editable;
  FRows[acIncomeHeader].Caption->setText(QString::fromStdString(rows.IncomeHeader));
  for (int p = 1; p <= 2; ++p) {
    const TPropEditors& e = FProp[p - 1];
    const bool editable = p == 2 || e1;
    ShowInCell(acIncome, p, editable ? std::vector<QWidget*>{e.Income} : std::vector<QWidget*>{});
    ShowInCell(acAddIncome, p, editable ? std::vector<QWidget*>{e.AddIncome} : std::vector<QWidget*>{});
    ShowInCell(acSection125, p, editable ? std::vector<QWidget*>{e.Sec125} : std::vector<QWidget*>{});
    ShowInCell(acAfterTaxDeduct, p, editable ? std::vector<QWidget*>{e.AfterTax} : std::vector<QWidget*>{});
    ShowInCell(acNetPay, p, editable ? std::vector<QWidget*>{e.NetPay} : std::vector<QWidget*>{});
    ShowInCell(acChangeInPay, p, editable ? std::vector<QWidget*>{e.CTP} : std::vector<QWidget*>{});
  }
  SetRowShown(acAddIncome, rows.ShowAddIncome);
  SetRowShown(acSummerPay, rows.ShowSummerPay);
  SetRowShown(acSection125, rows.ShowSec125);
  SetRowShown(acAfterTaxDeduct, rows.ShowAfterTax);
  FRows[acContribHeader].Caption->setText(QString::fromStdString(rows.ContribHeader));
  BeginUpdate();
  UpdateRetireVisiblePrompts();
  EndUpdate();
  UpdateTaxPrompts();
  UpdateBanding();
  QueueLayoutUpdated();
}

void TframePayCalcs::UpdateRetireVisiblePrompts() {
  TPaycheck& current = GetPaycheck(pitCurrent);
  const TPayCalcsRows rows = PayCalcsRows(RowInputsOf(current, ActiveStateTaxYear(), FPaySetup, FTaxDisplay));
  FProp1Editable = Prop1Scenario() != pitMaximum;
  auto contrib = [&](const TCalcsContribRows& aLine, TPayCalcsRow aLine1, TPayCalcsRow aLine2,
                     kui::CurrencyEdit* TPropEditors::*aDollar, kui::CurrencyEdit* TPropEditors::*aPercent) {
    SetRowShown(aLine1, aLine.Shown);
    SetRowShown(aLine2, aLine.Shown);
    FRows[aLine1].Caption->setText(QString::fromStdString(aLine.Caption));
    for (int p = 1; p <= 2; ++p) {
      const bool editors = aLine.Elective && (p == 2 || FProp1Editable);
      kui::CurrencyEdit* shown = aLine.Dollar ? FProp[p - 1].*aDollar : FProp[p - 1].*aPercent;
      ShowInCell(aLine1, p, editors ? std::vector<QWidget*>{shown} : std::vector<QWidget*>{});
    }
  };
  contrib(rows.TSA, acTSAContribLine1, acTSAContribLine2, &TPropEditors::TSADollar, &TPropEditors::TSAPercent);
  SetRowShown(acTSERContrib, rows.TSA.ShowER);
  contrib(rows.Four57, ac457ContribLine1, ac457ContribLine2, &TPropEditors::F457Dollar, &TPropEditors::F457Percent);
  SetRowShown(ac457ERContrib, rows.Four57.ShowER);
  SetRowShown(acPension, rows.ShowPension);
  FRows[acPension].Caption->setText(QString::fromStdString(rows.PensionCaption));
  UpdateQuickMaxButton();
  SetRowShown(acRothHeader, rows.ShowRoths);
  FRows[acRothHeader].Caption->setText(QString::fromStdString(rows.RothHeader));
  contrib(rows.RothTSA, acTSARothContribLine1, acTSARothContribLine2, &TPropEditors::TSARothDollar,
          &TPropEditors::TSARothPercent);
  contrib(rows.Roth457, ac457RothContribLiine1, ac457RothContribLiine2, &TPropEditors::F457RothDollar,
          &TPropEditors::F457RothPercent);
  if (!Loading()) {
    UpdateBanding();
    AssignToEditors();
  }
}

void TframePayCalcs::UpdateFedStatusLists(const TTaxYear* aYear, bool aPre2020) {
  const int id = aYear ? aYear->TaxYearID() : 0;
  if (id == FLastFedTaxYearID && aPre2020 == FLastFedUsePre2020W4) return;
  for (TPropEditors& e : FProp)
    UpdateStatusCombo(*e.FedStatus, aYear,
                      [id, aPre2020](std::vector<std::string>& aNames) { DropLaterFormStatus(aNames, id, aPre2020); },
                      false);
  FLastFedTaxYearID = id;
  FLastFedUsePre2020W4 = aPre2020;
}

void TframePayCalcs::UpdateStateStatusLists(const TTaxYear* aYear) {
  const int id = aYear ? aYear->TaxYearID() : 0;
  if (id == FLastStateTaxYearID) return;
  for (TPropEditors& e : FProp) UpdateStatusCombo(*e.StateStatus, aYear, {}, false);
  FLastStateTaxYearID = id;
}

void TframePayCalcs::UpdateTaxPrompts() {
  TPaycheck& current = GetPaycheck(pitCurrent);
  BeginUpdate();
  const TPayCalcsRows rows = PayCalcsRows(RowInputsOf(current, ActiveStateTaxYear(), FPaySetup, FTaxDisplay));
  FLastTaxDisplay = FTaxDisplay;
  const bool details = FTaxDisplay == ptdmDetails;
  FToggleButton->setText(details ? "-" : "+");
  FToggleButton->setToolTip(details ? "Show the withholding as one total" : "Show every withholding tax");
  SetBold(FRows[acTotalWithhoding].Caption, details);
  FCurrTotalTax1->setVisible(rows.ShowTotalTexts);
  for (QLabel* total : FPropTotalTax1) total->setVisible(rows.ShowTotalTexts);

  SetRowShown(acFedMultiJob, rows.ShowMultiJob);
  SetRowShown(acFedAddDeduct, rows.ShowFedAddDeduct);
  SetRowShown(acFedStatusAllow, rows.ShowFedStatus);
  FRows[acFedStatusAllow].Caption->setText(QString::fromStdString(rows.FedStatusCaption));
  SetRowShown(acAddFedTax, rows.ShowAddFedTax);
  SetRowShown(acFedTax, rows.ShowFedTax);
  UpdateFedStatusLists(ActiveFederalTaxYear(), current.FedUsePre2020W4());
  for (int p = 1; p <= 2; ++p) {
    const TPropEditors& e = FProp[p - 1];
    const bool editable = p == 2 || FProp1Editable;
    auto editorOrText = [&](TPayCalcsRow aRow, QWidget* aEditor) {
      ShowInCell(aRow, p, editable ? std::vector<QWidget*>{aEditor} : std::vector<QWidget*>{});
    };
    editorOrText(acFedMultiJob, e.FedMultiJob);
    if (!editable) ShowInCell(acFedStatusAllow, p, {});
    else if (rows.ShowFedAllowEditor) ShowInCell(acFedStatusAllow, p, {e.FedStatus, e.FedAllow});
    else ShowInCell(acFedStatusAllow, p, {e.FedStatus});
    editorOrText(acFedAddDeduct, e.AddFedDeduct);
    editorOrText(acAddFedTax, e.AddFedTax);
    ShowInCell(acFedTax, p, {});
    e.FedTools->setVisible(rows.ShowFedTools);
  }
  SetRowShown(acMarginalTaxBracket, rows.ShowBracket);
  SetRowShown(acTotalTax2, rows.ShowTotalTax2);
  SetRowShown(acLocalTaxes, rows.ShowLocalTaxes && !FLocalTaxIndexes.empty());
  SetRowShown(acFICAAndMedicare, rows.ShowFICAAndMedicare);
  SetRowShown(acFICA, rows.ShowFICA);
  SetRowShown(acMedicare, rows.ShowMedicare);
  EndUpdate();
  UpdateStatePrompts();
  AssignCurrTaxes();
  AssignPropCalcs(1);
  AssignPropCalcs(2);
  QueueLayoutUpdated();
}

void TframePayCalcs::UpdateStatePrompts() {
  TPaycheck& current = GetPaycheck(pitCurrent);
  const TTaxYear* year = ActiveStateTaxYear();
  const TPayCalcsRows rows = PayCalcsRows(RowInputsOf(current, year, FPaySetup, FTaxDisplay));
  BeginUpdate();
  SetRowShown(acStateStatusAllow, rows.ShowStateStatusAllow);
  SetRowShown(acStateAddAllow, rows.ShowStateAddAllow);
  SetRowShown(acAddStateTax, rows.ShowState);
  SetRowShown(acStateTax, rows.ShowState);
  FRows[acStateStatusAllow].Caption->setText(QString::fromStdString(rows.StateStatusCaption));
  FRows[acStateAddAllow].Caption->setText(QString::fromStdString(rows.StateAddAllowCaption));
  if (rows.ShowState && rows.StateStatusEditor) UpdateStateStatusLists(year);
  for (int p = 1; p <= 2; ++p) {
    const TPropEditors& e = FProp[p - 1];
    const bool editable = p == 2 || FProp1Editable;
    if (!editable) {
      ShowInCell(acStateStatusAllow, p, {});
    } else if (rows.StateStatusEditor && rows.StateAllowEditor) {
      ShowInCell(acStateStatusAllow, p, {e.StateStatus, e.StateAllow});
    } else if (rows.StateStatusEditor) {
      ShowInCell(acStateStatusAllow, p, {e.StateStatus});
    } else if (rows.StateAllowEditor) {
      ShowInCell(acStateStatusAllow, p, {e.StateAllow});
    } else {
      ShowInCell(acStateStatusAllow, p, {});
    }
    ShowInCell(acStateAddAllow, p, editable ? std::vector<QWidget*>{e.StateAddAllow} : std::vector<QWidget*>{});
    ShowInCell(acAddStateTax, p, editable ? std::vector<QWidget*>{e.StateAddTax} : std::vector<QWidget*>{});
  }
  std::string stateName;
  if (TTaxTable* table = TaxTables().GetTaxTableByID(current.UsedStateTaxTableID())) stateName = table->TableName();
  FRows[acStateTax].Caption->setText(stateName.empty() ? "State Withholding"
                                                       : QString::fromStdString(stateName + " Withholding"));
  for (TPayCalcsRow r : {acFedTax}) {
    SetBold(FRows[r].Caption, rows.HighlightFederal);
    SetBold(FRows[r].Curr, rows.HighlightFederal);
    for (QLabel* t : FRows[r].Text) SetBold(t, rows.HighlightFederal);
  }
  for (TPayCalcsRow r : {acStateTax}) {
    SetBold(FRows[r].Caption, rows.HighlightState);
    SetBold(FRows[r].Curr, rows.HighlightState);
    for (QLabel* t : FRows[r].Text) SetBold(t, rows.HighlightState);
  }
  EndUpdate();
}

void TframePayCalcs::UpdateBanding() {
  TEmployer* er = ActiveEmployer();
  const bool preTaxTogether = !er || er->RetirePlansArePreTax();
  std::vector<std::vector<TPayCalcsRow>> bands;
  bands.push_back({acIncomeHeader, acIncome, acAddIncome});
  bands.push_back({acSummerPay});
  const std::vector<TPayCalcsRow> contrib = {acContribHeader, acTSAContribLine1, acTSAContribLine2, acTSERContrib,
                                             ac457ContribLine1, ac457ContribLine2, ac457ERContrib, acPension};
  if (preTaxTogether) {
    std::vector<TPayCalcsRow> both = {acSection125};
    both.insert(both.end(), contrib.begin(), contrib.end());
    bands.push_back(both);
  } else {
    bands.push_back({acSection125});
    bands.push_back(contrib);
  }
  bands.push_back({acNetTaxable});
  std::vector<TPayCalcsRow> taxes;
  for (int r = acTotalWithhoding; r <= acTotalTax2; ++r) taxes.push_back(static_cast<TPayCalcsRow>(r));
  bands.push_back(taxes);
  bands.push_back({acRothHeader, acTSARothContribLine1, acTSARothContribLine2, ac457RothContribLiine1,
                   ac457RothContribLiine2});
  bands.push_back({acAfterTaxDeduct});
  bands.push_back({acNetPay, acChangeInPay});
  std::vector<bool> visible;
  for (const auto& band : bands)
    visible.push_back(std::any_of(band.begin(), band.end(), [this](TPayCalcsRow r) { return FRows[r].Shown; }));
  const std::vector<bool> looks = BandLooks(visible, FPaySetup && FPaySetup->BandEditors());
  for (std::size_t i = 0; i < bands.size(); ++i)
    for (TPayCalcsRow r : bands[i]) {
      TRow& row = FRows[r];
      const QVariant cell = row.Caption->property("cell");
      for (QWidget* w : {cell.isValid() ? cell.value<QWidget*>() : static_cast<QWidget*>(row.Caption),
                         static_cast<QWidget*>(row.Curr), row.Cell[0], row.Cell[1]})
        SetBandLook(w, looks[i]);
    }
}

// ---- local taxes ----

void TframePayCalcs::CreateLocalTaxPrompts() {
  auto clear = [](QVBoxLayout* aLayout) {
    while (QLayoutItem* item = aLayout->takeAt(0)) {
      if (QWidget* w = item->widget()) w->deleteLater();
      delete item;
    }
  };
  clear(FLocalCaptionsLayout);
  for (int c = 0; c < 3; ++c) {
    clear(FLocalColumnLayouts[c]);
    FlstLocalTaxLbls[c].clear();
  }
  FLocalTaxIndexes.clear();
  FLocalHeader = false;
  TPaycheck& current = GetPaycheck(pitCurrent);
  TEmployer* er = current.Employer();
  if (!er || current.LocalTaxes().Count() == 0) return;
  std::vector<TLocalTaxRowInput> taxes;
  for (const TEmployerLocalTax* tax : er->LocalTaxes()) taxes.push_back({tax->TaxName(), tax->IncludeInStateTax()});
  const TLocalTaxRows rows = LocalTaxRows(taxes, current.LocalTaxes().Count());
  FLocalTaxIndexes = rows.Indexes;
  FLocalHeader = rows.Header;
  const int indent = PPIScaled(rows.Header ? 40 : 20);
  auto label = [](QWidget* aParent, const QString& aName, const QString& aText) {
    auto* l = new QLabel(aText, aParent);
    l->setObjectName(aName);
    l->setTextFormat(Qt::PlainText);
    return l;
  };
  if (rows.Header) {
    QLabel* header = label(FLocalCaptions, "lliLocalTaxHeader", "Local Taxes");
    header->setContentsMargins(PPIScaled(20), 0, 0, 0);
    FLocalCaptionsLayout->addWidget(header);
    for (int c = 0; c < 3; ++c) FLocalColumnLayouts[c]->addWidget(label(FLocalColumns[c], "", " "));
  }
  for (std::size_t i = 0; i < rows.Indexes.size(); ++i) {
    QLabel* caption = label(FLocalCaptions, QString("lliLocalTaxCaption0_%1").arg(i), QString::fromStdString(rows.Names[i]));
    caption->setContentsMargins(indent, 0, 0, 0);
    FLocalCaptionsLayout->addWidget(caption);
    for (int c = 0; c < 3; ++c) {
      QLabel* value = label(FLocalColumns[c], QString("lliLocalTaxValue%1_%2").arg(c).arg(i), "N/A");
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (rows.Header) value->setContentsMargins(0, 0, PPIScaled(c == 0 ? 36 : 26), 0);
      FLocalColumnLayouts[c]->addWidget(value);
      FlstLocalTaxLbls[c].push_back(value);
    }
  }
}

std::vector<QLabel*> TframePayCalcs::LocalTaxValues(TPaycheckCalcColumn aColumn) const {
  return FlstLocalTaxLbls[aColumn];
}

bool TframePayCalcs::LocalTaxHeaderShown() const { return FLocalHeader && FRows[acLocalTaxes].Shown; }

void TframePayCalcs::AssignLocalTaxValues(TPaycheckCalcColumn aColumn, TPaycheck& aPaycheck) {
  const std::vector<QLabel*>& labels = FlstLocalTaxLbls[aColumn];
  for (std::size_t i = 0; i < labels.size() && i < FLocalTaxIndexes.size(); ++i) {
    const int index = FLocalTaxIndexes[i];
    labels[i]->setText(index < aPaycheck.LocalTaxes().Count() ? CurrencyText(aPaycheck.LocalTaxes().Items(index).Tax())
                                                              : QString("N/A"));
  }
}

}  // namespace kivu
