#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_cash_flow_pages.h"
#include "calculators/pension_max/pages/pmax_page_widgets.h"
#include "pension/db_act_options.h"
#include "shared/cmdline.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

using namespace pmax_pages;
using DS = TPMaxCashFlowDS;

const TframePMaxCalcBaseClass& TframePMaxCashFlowGrid::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxCashFlowGrid> c("TframePMaxCashFlowGrid");
  return c;
}

TframePMaxCashFlowGrid::TframePMaxCashFlowGrid(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs, TdmPMaxPrinting* admPrinting,
                                               TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData), FdsCashFlow(std::make_unique<TPMaxCashFlowDS>()) {
  setObjectName("framePMaxCashFlowGrid");
  auto* layout = new QVBoxLayout(this);
  FHeader = new QWidget(this);
  auto* header = new QHBoxLayout(FHeader);
  FShowPennies = new QCheckBox("Show pennies", FHeader);
  FShowInterest = new QCheckBox("Show Interest Earned", FHeader);
  FShowTaxes = new QCheckBox("Show Taxes", FHeader);
  for (QCheckBox* c : {FShowPennies, FShowInterest, FShowTaxes}) {
    c->setChecked(true);
    header->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this] { ApplyChecks(); });
  }
  auto* copy = new QPushButton("Copy to Clipboard", FHeader);
  auto* exportButton = new QPushButton("Export", FHeader);
  auto* raw = new QPushButton("Copy Raw to Clipboard", FHeader);
  for (QPushButton* b : {copy, exportButton, raw}) header->addWidget(b);
  header->addStretch(1);
  layout->addWidget(FHeader);
  FHeader->setVisible(IsDebugMode());

  FGrid = new kui::GridView(this);
  FGrid->setObjectName("bndvwCashFlow");
  // The bands show by the rules of UpdateCalcs, not by their columns.
  FGrid->setAutoBandVisibility(false);
  kui::GridBand& fixed = *FGrid->rootBand().addBand("");
  FIncomesBand = FGrid->rootBand().addBand("Spouse's Income from Pension Account");
  FOption1Band = FIncomesBand->addBand("Primary Option");
  FOption2Band = FIncomesBand->addBand("Alternative Option");
  FNeedBand = FIncomesBand->addBand("");
  FMaxIncomesBand = FGrid->rootBand().addBand("Pension Max Incomes");
  FAnnuityBand = FMaxIncomesBand->addBand("Annuity");
  FReserveBand = FMaxIncomesBand->addBand("Reserve Fund");
  FDiffBand = FGrid->rootBand().addBand("After-Tax Difference Between\r\nPension and Annuity");
  kui::GridColumn& date = AddColumn(*FGrid, fixed, "clmDate", "Date", DS::kDate);
  date.Kind = kui::CellKind::Date;
  kui::GridColumn& age = AddColumn(*FGrid, fixed, "clmSpouseAge", "Spouse's Age", DS::kSpouseAge);
  age.DisplayFormat = "0";
  age.Alignment = Qt::AlignCenter;
  const auto money = [this](kui::GridBand& aBand, const char* aName, const char* aCaption, int aItem) {
    kui::GridColumn& c = AddMoneyColumn(*FGrid, aBand, aName, aCaption, aItem);
    FMoneyColumns.push_back(&c);
    return &c;
  };
  money(*FOption1Band, "clmOption1PreTax", "Pre-Tax", DS::kOption1PreTax);
  money(*FOption1Band, "clmOption1AfterTax", "After-Tax", DS::kOption1AfterTax);
  money(*FOption2Band, "clmOption2PreTax", "Pre-Tax", DS::kOption2PreTax);
  money(*FOption2Band, "clmOption2AfterTax", "After-Tax", DS::kOption2AfterTax);
  money(*FNeedBand, "clmAfterTaxNeed", "After-Tax Need", DS::kAfterTaxNeed);
  money(*FAnnuityBand, "clmAnnuityPreTax", "Pre-Tax", DS::kAnnuityPreTax);
  money(*FAnnuityBand, "clmAnnuityAfterTax", "After-Tax", DS::kAnnuityAfterTax);
  money(*FReserveBand, "clmInterestEarned", "Interest Earned", DS::kInterestEarned);
  money(*FReserveBand, "clmTaxes", "Taxes", DS::kTaxes);
  FWithdrawal = money(*FReserveBand, "clmSideFundWithdrawal", "Fund Withdrawal/ (Deposit)", DS::kSideFundWithdrawal);
  FBalance = money(*FReserveBand, "clmSideFundBalance", "Fund Balance", DS::kSideFundBalance);
  money(*FDiffBand, "clmAfterTaxDiff", "Annual", DS::kAfterTaxDiff);
  money(*FDiffBand, "clmAccumDiff", "Accumulative", DS::kAccumDiff);
  SetReadOnlyGrid(*FGrid);
  FModel = kui::GridModel::provider(*FdsCashFlow, FGrid->columns());
  FGrid->setGridModel(FModel.get());
  layout->addWidget(FGrid, 1);

  connect(copy, &QPushButton::clicked, this, [this] { FGrid->copyToClipboard(); });
  connect(raw, &QPushButton::clicked, this, [this] {
    if (const TPMaxSpouseValuesList* rows = FdsCashFlow->Values())
      QApplication::clipboard()->setText(Q(rows->CommaText(0)));
  });
  connect(exportButton, &QPushButton::clicked, this, [this] { kui::ExportGridToFile("Export Values", *FGrid, {}, {}); });
  ApplyChecks();
}

TframePMaxCashFlowGrid::~TframePMaxCashFlowGrid() { FGrid->setGridModel(nullptr); }

kui::GridBand* TframePMaxCashFlowGrid::Band(const QString& aName) const {
  if (aName == "Incomes") return FIncomesBand;
  if (aName == "Option1") return FOption1Band;
  if (aName == "Option2") return FOption2Band;
  if (aName == "Need") return FNeedBand;
  if (aName == "MaxIncomes") return FMaxIncomesBand;
  if (aName == "Annuity") return FAnnuityBand;
  if (aName == "Reserve") return FReserveBand;
  if (aName == "Diff") return FDiffBand;
  return nullptr;
}

void TframePMaxCashFlowGrid::ApplyChecks() {
  const char* format = FShowPennies->isChecked() ? kPenniesFormat : kMoneyFormat;
  for (kui::GridColumn* c : FMoneyColumns) c->DisplayFormat = format;
  FGrid->setColumnVisible(*FGrid->columns().byName("clmTaxes"), FShowTaxes->isChecked());
  FGrid->setColumnVisible(*FGrid->columns().byName("clmInterestEarned"), FShowInterest->isChecked());
  FGrid->applyLayout();
  FGrid->viewport()->update();
}

void TframePMaxCashFlowGrid::UpdateCalcs() {
  const TPensionMaxConfig& config = PMaxConfig();
  const std::string reserve = config.ReserveName();
  FMaxIncomesBand->setCaption(Q(config.ShortName() + " Incomes"));
  FWithdrawal->Caption = Q(reserve + " Fund Withdrawal/ (Deposit)");
  FBalance->Caption = Q(reserve + " Fund Balance");
  TPMaxPerson* person = ActivePerson();
  const TPMaxLifeInsOption* selected = person ? person->Options().SelectedOption() : nullptr;
  const TPMaxSpouseValuesList* rows = nullptr;
  if (selected)
    rows = config.GridCashFlowIncomeType == pmcfitAvgMonthly ? &selected->InsNeeded.SpouseAvgMonthly
                                                              : &selected->InsNeeded.SpouseYears;
  FdsCashFlow->SetValues(rows);
  if (!rows) {
    FGrid->applyLayout();
    return;
  }
  const bool hasOption1 = rows->HasOption1Income();
  FOption1Band->setVisible(hasOption1);
  FOption1Band->setCaption(person->Option1 ? Q(person->Option1->Name()) : QString());
  FOption2Band->setCaption(person->Option2 ? Q(person->Option2->Name()) : QString());
  FNeedBand->setVisible(hasOption1);
  const bool annuitize = person->PensionMax().AnnutizeAct();
  FAnnuityBand->setVisible(annuitize);
  FReserveBand->setVisible(person->UsesSideFund());
  FReserveBand->setCaption(Q(reserve + " Fund"));
  FDiffBand->setVisible(annuitize);
  FGrid->applyLayout();
}

}  // namespace kivu
