#include "gap/results/pages/db_yos_cost_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap/results/buyback/db_yos_cost_dm.h"
#include "gap_core/results/pension_db_yos_cost.h"
#include "pension/retire_person/retire_person.h"
#include "reports/pipeline/pipeline.h"
#include "shared/duration_texts.h"
#include "shared/rtl/format.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

std::string Money(Currency aValue) { return Format("%.0m", {aValue}); }

TRetirePerson* DBPersonOf(const TRetireCalcs* aCalcs, TClientSpouse aCS) {
  if (!aCalcs || (aCS == csSpouse && !aCalcs->HasSpouse())) return nullptr;
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs->Persons(aCS));
  return person && person->PlanType() == pptDB ? person : nullptr;
}

QComboBox* MethodCombo(QWidget* aParent, const char* aName, std::initializer_list<const char*> aItems) {
  auto* combo = new QComboBox(aParent);
  combo->setObjectName(aName);
  int value = 0;
  for (const char* item : aItems) combo->addItem(item, value++);
  return combo;
}

int ComboValue(const QComboBox* aCombo) { return aCombo->currentIndex() < 0 ? 0 : aCombo->currentIndex(); }

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcDBYOSCost::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcDBYOSCost> c("TfrmDBCalcDBYOSCost");
  return c;
}

void RegisterDBYOSCostPage() { RegisterDBCalcForm(TfrmDBCalcDBYOSCost::Class()); }

bool TfrmDBCalcDBYOSCost::GetShowPage(TClientSpouse aCS, TPensionActionState, const TRetireCalcs* aCalcs) {
  return DBPersonOf(aCalcs, aCS) != nullptr;
}

TfrmDBCalcDBYOSCost::TfrmDBCalcDBYOSCost(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                         TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  FLoading = 1;
  setObjectName("frmDBCalcDBYOSCost");
  for (auto& calc : FBuyBackCalc) calc = std::make_unique<TPensionDBYOSRate>();
  if (TDBAccess* db = MasterDMCreated() ? &GetMasterDM().DBAccess() : DBAccess()) {
    FdmDBCalcDBYOSCost = std::make_unique<TdmDBCalcDBYOSCost>(
        *db, TBuyBackCalcs{FBuyBackCalc[0].get(), FBuyBackCalc[1].get()}, aRetireCalcs);
    FdmDBCalcDBYOSCost->PersonID = [](TClientSpouse aCS) -> std::int64_t {
      return MasterDMCreated() ? GetMasterDM().GetPersonID(aCS) : 0;
    };
    FdmDBCalcDBYOSCost->PersonName = [](TClientSpouse aCS) {
      return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string();
    };
    FRow = std::make_unique<kui::DBFieldDataSet>(FdmDBCalcDBYOSCost->dsqDBYOSCost());
  }
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FData = new QWidget(&main);
  FData->setObjectName("lctrlData");
  auto* data = new QVBoxLayout(FData);
  if (layout) layout->addWidget(FData, 1);
  BuildInputs(FData);
  BuildResults(FData);
  data->addStretch(1);
  FResults->show();
  FUnableGroup->hide();
  setProperty("helpContext", 53800);
  FLoading = 0;
}

TfrmDBCalcDBYOSCost::~TfrmDBCalcDBYOSCost() {
  // The editors' links go before the row they show.
  FLinks.clear();
  FRow.reset();
}

void TfrmDBCalcDBYOSCost::BuildInputs(QWidget* aParent) {
  auto* outer = qobject_cast<QVBoxLayout*>(aParent->layout());
  auto* intro = new QLabel(
      "This calculator calculates the effective rate of return needed on monies when purchasing additional years of "
      "service. To use:",
      aParent);
  intro->setObjectName("lliIntro");
  intro->setWordWrap(true);
  outer->addWidget(intro);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  auto* inputs = new QWidget(aParent);
  auto* form = new QVBoxLayout(inputs);
  form->setContentsMargins(0, 0, 0, 0);
  row->addWidget(inputs, 1);

  auto* years = new QFormLayout;
  form->addLayout(years);
  FAddCreditingYOS = new kui::SpinEdit(inputs);
  FAddCreditingYOS->setObjectName("dbcurAddCreditingYOS");
  FAddCreditingYOS->Properties().IsInteger = false;
  FAddCreditingYOS->Properties().MaxValue = 99;
  FAddCreditingYOS->Properties().DisplayFormat = ",0.00;(,0.00)";
  years->addRow("Crediting Years of Service (YOS) to Buy Back", FAddCreditingYOS);
  FAddLifeExpect = new kui::SpinEdit(inputs);
  FAddLifeExpect->setObjectName("dbspnAddLifeExpect");
  FAddLifeExpect->Properties().MaxValue = 99;
  FAddLifeExpect->Properties().DisplayFormat = ",0";
  years->addRow("Additional Life Expectancy Years", FAddLifeExpect);

  auto* method = new QGroupBox("Payment Method", inputs);
  method->setObjectName("lgPaymentMethod");
  auto* methodRow = new QHBoxLayout(method);
  FLumpSum = new QRadioButton("Lump Sum", method);
  FLumpSum->setObjectName("lrbPaymentLumpSum");
  FMonthly = new QRadioButton("Monthly Payments", method);
  FMonthly->setObjectName("lrbPaymentMonthly");
  methodRow->addWidget(FLumpSum);
  methodRow->addWidget(FMonthly);
  form->addWidget(method);

  FLumpSumGroup = new QGroupBox("Lump Sum", inputs);
  FLumpSumGroup->setObjectName("lgLumpSum");
  auto* lump = new QFormLayout(FLumpSumGroup);
  FLumpSumOccur = MethodCombo(FLumpSumGroup, "dbicbLumpSumPaymentOccur", {"None", "Today", "At Retirement", "Specific Date"});
  lump->addRow("Payment Occur", FLumpSumOccur);
  FLumpSumDate = new kui::DateEdit(FLumpSumGroup);
  FLumpSumDate->setObjectName("dbdteLumpSumSpecificDate");
  lump->addRow("Specific Date", FLumpSumDate);
  FLumpSumPayment = new kui::CurrencyEdit(FLumpSumGroup);
  FLumpSumPayment->setObjectName("dbcurLumpSumPayment");
  FLumpSumPayment->Properties().MaxValue = Currency(9999999);
  FLumpSumPayment->Properties().DisplayFormat = "$,0;($,0)";
  lump->addRow("Lump Sum Payment", FLumpSumPayment);
  form->addWidget(FLumpSumGroup);

  FMonthlyGroup = new QGroupBox("Monthly Payments", inputs);
  FMonthlyGroup->setObjectName("lgMonthly");
  auto* monthly = new QFormLayout(FMonthlyGroup);
  FMonthlyOccur = MethodCombo(FMonthlyGroup, "dbicbMonthlyPaymentsOccur",
                              {"None", "Start Today", "End at Retirement", "Start Specific Date"});
  monthly->addRow("Monthly Payments", FMonthlyOccur);
  FMonthlyDate = new kui::DateEdit(FMonthlyGroup);
  FMonthlyDate->setObjectName("dbdteMonthlyPaymentsStartDate");
  monthly->addRow("Begin Date for Monthly Payments ", FMonthlyDate);
  FNumPayments = new kui::SpinEdit(FMonthlyGroup);
  FNumPayments->setObjectName("dbspnNumPayments");
  FNumPayments->Properties().MinValue = 1;
  FNumPayments->Properties().MaxValue = 999;
  monthly->addRow("Number of Payments", FNumPayments);
  FMonthlyPayment = new kui::CurrencyEdit(FMonthlyGroup);
  FMonthlyPayment->setObjectName("dbcurMonthlyPaymentPayment");
  FMonthlyPayment->Properties().MaxValue = Currency(999999);
  FMonthlyPayment->Properties().DisplayFormat = "$,0;($,0)";
  monthly->addRow("Monthly Payment", FMonthlyPayment);
  form->addWidget(FMonthlyGroup);

  auto* note = new QGroupBox("Note", aParent);
  note->setObjectName("lgNote");
  auto* noteLayout = new QVBoxLayout(note);
  auto* noteText = new QLabel(
      "Consider adding years to life expectancy. When purchasing additional years of service (YOS) the benefit will "
      "last the lifetime of the client which may be beyond his/her life expectancy at retirement.",
      note);
  noteText->setWordWrap(true);
  noteLayout->addWidget(noteText);
  noteLayout->addStretch(1);
  row->addWidget(note, 1);

  // Binding: each editor shows its column of the person's row.
  if (FRow) {
    const std::pair<kui::ValueEdit*, const char*> links[] = {
        {FAddCreditingYOS, "YOSTOPURCHASE"}, {FAddLifeExpect, "ADDLIFEYEARS"}, {FLumpSumDate, "LUMPSUMDATE"},
        {FLumpSumPayment, "LUMPSUMPAYMENT"}, {FMonthlyDate, "MONTHLYDATE"},    {FNumPayments, "NUMMONTHS"},
        {FMonthlyPayment, "MONTHLYPAYMENT"}};
    // The links are made once the row's fields are known.
    for (const auto& [editor, column] : links) {
      FLinkEditors.push_back(editor);
      FLinkColumns.push_back(column);
    }
  }
  for (kui::ValueEdit* editor : std::initializer_list<kui::ValueEdit*>{
           FAddCreditingYOS, FAddLifeExpect, FLumpSumDate, FMonthlyDate, FLumpSumPayment, FMonthlyPayment,
           FNumPayments}) {
    editor->SetErrorHintMode(true);
    connect(editor, &kui::ValueEdit::exited, this, [this, editor] {
      if (FLoading > 0) return;
      StoreEditor(editor);
      StorePaymentMethod();
      Recalculate();
    });
  }
  for (kui::SpinEdit* spin : {FAddLifeExpect, FNumPayments})
    connect(spin, &kui::ValueEdit::valueChanged, this, [this, spin] {
      if (FLoading > 0 || !spin->hasFocus()) return;
      StoreEditor(spin);
      StorePaymentMethod();
      Recalculate();
    });
  for (QRadioButton* radio : {FLumpSum, FMonthly})
    connect(radio, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) OptionChanged();
    });
  connect(FLumpSumOccur, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading > 0) return;
    StoreCombo(FLumpSumOccur, "LUMPSUMDATEMETHOD");
    OptionChanged();
  });
  connect(FMonthlyOccur, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading > 0) return;
    StoreCombo(FMonthlyOccur, "MONTHLYDATEMEHTOD");
    OptionChanged();
  });
}

void TfrmDBCalcDBYOSCost::BuildResults(QWidget* aParent) {
  auto* outer = qobject_cast<QVBoxLayout*>(aParent->layout());
  FResults = new QTabWidget(aParent);
  FResults->setObjectName("lgYOSCalc");
  const auto grid = [](QWidget* aTab, const char* aHeading, const std::vector<const char*>& aColumns,
                       const std::vector<const char*>& aRows, auto& aCells) {
    auto* tabLayout = new QGridLayout(aTab);
    int r = 0;
    if (aHeading) {
      auto* heading = new QLabel(aHeading, aTab);
      QFont font = kui::GetLayoutLAF() ? kui::GetLayoutLAF()->SkinHeader.ItemFont : heading->font();
      font.setBold(true);
      heading->setFont(font);
      tabLayout->addWidget(heading, r++, 0, 1, static_cast<int>(aColumns.size()) + 1);
    }
    for (std::size_t c = 0; c < aColumns.size(); ++c) {
      auto* caption = new QLabel(aColumns[c], aTab);
      QFont font = kui::GetLayoutLAF() ? kui::GetLayoutLAF()->SkinSubHeader.ItemFont : caption->font();
      font.setBold(true);
      caption->setFont(font);
      caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      tabLayout->addWidget(caption, r, static_cast<int>(c) + 1);
    }
    ++r;
    for (std::size_t i = 0; i < aRows.size(); ++i, ++r) {
      tabLayout->addWidget(new QLabel(aRows[i], aTab), r, 0);
      for (std::size_t c = 0; c < aColumns.size(); ++c) {
        auto* value = new QLabel(aTab);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabLayout->addWidget(value, r, static_cast<int>(c) + 1);
        aCells[i][c] = value;
      }
    }
    tabLayout->setRowStretch(r, 1);
  };
  auto* overview = new QWidget;
  overview->setObjectName("lgCalcOverview");
  grid(overview, "Comparison of Calculations based on Life Expectancy", {"Less 5 Years", "Current", "Add 5 Years"},
       {"Life Expectancy Age", "Life Expectancy Date", "Total Additional Income for Purchasing YOS",
        "Effective Rate-of-Return from Purchasing Additional YOS"},
       FOverview);
  FResults->addTab(overview, "Calculation Overview");
  auto* detail = new QWidget;
  detail->setObjectName("lgCalcDetail");
  grid(detail, nullptr, {"Without Additional YOS", "With Additional YOS", "Difference"},
       {"Monthly Income At Retirement", "Monthly Income At Life Expectancy", "Total Income Over Life Expectancy"},
       FDetail);
  FResults->addTab(detail, "Detail Calculations");
  outer->addWidget(FResults);

  FUnableGroup = new QGroupBox("Unable to Perform Calculation", aParent);
  FUnableGroup->setObjectName("lgUnableToCalc");
  auto* unable = new QVBoxLayout(FUnableGroup);
  unable->addWidget(new QLabel("The calculation could not be performed for the following reason(s):", FUnableGroup));
  FUnableText = new QLabel("None", FUnableGroup);
  FUnableText->setObjectName("lblUnableReasons");
  FUnableText->setWordWrap(true);
  FUnableText->setStyleSheet("color: #b00000;");
  unable->addWidget(FUnableText);
  outer->addWidget(FUnableGroup);
}

QString TfrmDBCalcDBYOSCost::ResultText(int aTab, int aRow, int aColumn) const {
  const QLabel* cell = aTab == 0 ? FOverview.at(static_cast<std::size_t>(aRow)).at(static_cast<std::size_t>(aColumn))
                                 : FDetail.at(static_cast<std::size_t>(aRow)).at(static_cast<std::size_t>(aColumn));
  return cell->text();
}

bool TfrmDBCalcDBYOSCost::BindRow() const {
  TDBDataSet* ds = FdmDBCalcDBYOSCost ? &FdmDBCalcDBYOSCost->dsqDBYOSCost() : nullptr;
  return ds && ds->Active() && !ds->IsEmpty();
}

void TfrmDBCalcDBYOSCost::LoadEditors() {
  ++FLoading;
  if (BindRow()) {
    if (FLinks.empty())
      for (std::size_t i = 0; i < FLinkEditors.size(); ++i)
        FLinks.push_back(std::make_unique<kui::FieldLink>(FLinkEditors[i], FRow.get(), FLinkColumns[i]));
    for (auto& link : FLinks) link->load();
    TDBDataSet& ds = FdmDBCalcDBYOSCost->dsqDBYOSCost();
    const auto choose = [](QComboBox* aCombo, std::int64_t aValue) {
      aCombo->setCurrentIndex(aValue >= 0 && aValue < aCombo->count() ? static_cast<int>(aValue) : -1);
    };
    choose(FLumpSumOccur, ds.FieldByName("LUMPSUMDATEMETHOD").AsInteger());
    choose(FMonthlyOccur, ds.FieldByName("MONTHLYDATEMEHTOD").AsInteger());
  }
  --FLoading;
}

int TfrmDBCalcDBYOSCost::PaymentMethodChoice() const {
  return FLumpSum->isChecked() ? 1 : FMonthly->isChecked() ? 2 : 0;
}

void TfrmDBCalcDBYOSCost::StorePaymentMethod() {
  if (!BindRow()) return;
  TDBDataSet& ds = FdmDBCalcDBYOSCost->dsqDBYOSCost();
  TDataSetField& field = ds.FieldByName("PAYMENTMETHOD");
  const int m = PaymentMethodChoice();
  if (!field.IsNull() && field.AsInteger() == m) return;
  if (ds.State() != dsEdit && ds.State() != dsInsert) ds.Edit();
  ds.FieldByName("PAYMENTMETHOD").SetAsInteger(m);
}

void TfrmDBCalcDBYOSCost::StoreEditor(kui::ValueEdit* aEditor) {
  if (!BindRow() || FLinks.size() != FLinkEditors.size()) return;
  const auto at = std::find(FLinkEditors.begin(), FLinkEditors.end(), aEditor);
  if (at != FLinkEditors.end()) FLinks[static_cast<std::size_t>(at - FLinkEditors.begin())]->store();
}

void TfrmDBCalcDBYOSCost::StoreCombo(QComboBox* aCombo, const char* aField) {
  if (BindRow()) kui::WriteIfDiffers(*FRow, aField, ComboValue(aCombo));
}

int TfrmDBCalcDBYOSCost::StoredChoice(const QComboBox* aCombo, const char* aField) const {
  if (aCombo->currentIndex() >= 0) return aCombo->currentIndex();
  // A stored value the list does not offer still reaches the calculation,
  // which names it, instead of reading as no choice.
  if (!BindRow()) return 0;
  const TDataSetField& field = FdmDBCalcDBYOSCost->dsqDBYOSCost().FieldByName(aField);
  return field.IsNull() ? 0 : static_cast<int>(field.AsInteger());
}

void TfrmDBCalcDBYOSCost::OptionChanged() {
  if (FLoading > 0) return;
  StorePaymentMethod();
  Recalculate();
}

void TfrmDBCalcDBYOSCost::Recalculate() {
  const TClientSpouse p = WorkingWith();
  TPensionDBYOSRate& c = BuyBackCalc(p);
  c.SetPerson(DBPersonOf(FRetireCalcs, p));
  c.SetPaymentMethod(static_cast<TBuyBackPaymentMethod>(PaymentMethodChoice()));
  const auto value = [](const auto* aEditor) { return aEditor->Value() ? static_cast<double>(*aEditor->Value()) : 0.0; };
  const auto money = [](const kui::CurrencyEdit* aEditor) { return aEditor->Value().value_or(Currency()); };
  if (c.PaymentMethod() == bbpmMonthly) {
    c.SetNumMonths(static_cast<int>(value(FNumPayments)));
    c.SetMonthlyValue(money(FMonthlyPayment));
    c.SetMonthlyDateMethod(static_cast<TBuyBackMonthlyDateMethod>(StoredChoice(FMonthlyOccur, "MONTHLYDATEMEHTOD")));
    if (c.MonthlyDateMethod() == bbmdmStartSpecficDate) c.SetSpecficDate(value(FMonthlyDate));
  } else {
    c.SetLumpSumValue(money(FLumpSumPayment));
    c.SetLumpSumDateMethod(static_cast<TBuyBackLumpSumDateMethod>(StoredChoice(FLumpSumOccur, "LUMPSUMDATEMETHOD")));
    if (c.LumpSumDateMethod() == bblsmSpecficDate) c.SetSpecficDate(value(FLumpSumDate));
  }
  c.SetAddCreditingYOS(value(FAddCreditingYOS));
  c.SetAddLifeExpectYears(static_cast<int>(std::trunc(value(FAddLifeExpect))));
  c.SetOffsetYears(5);
  std::string failure;
  try {
    c.Calculate();
  } catch (const std::exception& e) {
    // A stored choice the model does not know: said in the error group,
    // and the page stays usable to choose again.
    failure = e.what();
  }
  FUnableText->setText("None");
  FLumpSumGroup->setEnabled(FLumpSum->isChecked());
  FLumpSumDate->setEnabled(ComboValue(FLumpSumOccur) == 3);
  FLumpSumPayment->setEnabled(ComboValue(FLumpSumOccur) != 0);
  FMonthlyGroup->setEnabled(FMonthly->isChecked());
  FMonthlyDate->setEnabled(ComboValue(FMonthlyOccur) == 3);
  FNumPayments->setEnabled(ComboValue(FMonthlyOccur) != 0);
  FMonthlyPayment->setEnabled(ComboValue(FMonthlyOccur) != 0);
  const bool able = failure.empty() && c.AbleToCalculate();
  if (able != FShownAble) {
    FShownAble = able;
    if (able) FResults->setCurrentIndex(0);
  }
  FResults->setVisible(able);
  FUnableGroup->setVisible(!able);
  if (!able) {
    std::string text = failure;
    if (text.empty())
      for (const std::string& line : c.ErrorMsgs()) text += (text.empty() ? "" : "\n") + line;
    FUnableText->setText(Q(text));
    return;
  }
  const TPensionDBYOSRateCalcs* columns[3] = {&c.MinusOffset(), &c.Current(), &c.PlusOffset()};
  for (int i = 0; i < 3; ++i) {
    const TPensionDBYOSRateCalcs& s = *columns[i];
    FOverview[0][static_cast<std::size_t>(i)]->setText(Q(GetYearsDescription(s.LifeExpectAge())));
    FOverview[1][static_cast<std::size_t>(i)]->setText(Q(DateToStr(s.LifeExpectDate())));
    FOverview[2][static_cast<std::size_t>(i)]->setText(Q(Money(s.TotalAddIncome())));
    FOverview[3][static_cast<std::size_t>(i)]->setText(Q(BuyBackRateText(s.CalcedRateOfReturn(), s.RateOfReturn())));
  }
  const TDBYOSCalcValues& without = c.Current().WithoutAddYOS();
  const TDBYOSCalcValues& with = c.Current().WithAddYOS();
  const Currency rows[3][2] = {{without.MonthlyIncomeAtRetirement(), with.MonthlyIncomeAtRetirement()},
                               {without.MonthlyIncomeAtLifeExpect(), with.MonthlyIncomeAtLifeExpect()},
                               {without.TotalLifetimeIncome(), with.TotalLifetimeIncome()}};
  for (std::size_t r = 0; r < 3; ++r) {
    FDetail[r][0]->setText(Q(Money(rows[r][0])));
    FDetail[r][1]->setText(Q(Money(rows[r][1])));
    FDetail[r][2]->setText(Q(Money(rows[r][1] - rows[r][0])));
  }
}

void TfrmDBCalcDBYOSCost::LoadData() {
  if (!FdmDBCalcDBYOSCost) return;
  {
    ++FLoading;
    struct TLower {
      int& Loading;
      ~TLower() { --Loading; }
    } lower{FLoading};
    const std::int64_t client = MasterDMCreated() ? GetMasterDM().ClientID() : 0;
    if (client != FClientID) {
      FdmDBCalcDBYOSCost->LoadData();
      FClientID = client;
    }
    FDataLoaded = true;
    FdmDBCalcDBYOSCost->SaveData();
    const TClientSpouse p = WorkingWith();
    if (GetShowPage(p, pasDisplay, FRetireCalcs)) {
      FdmDBCalcDBYOSCost->SetClientSpouse(p);
      LoadEditors();
    }
    FLastWorkingWith = p;
    const TBuyBackPaymentMethod method = BuyBackCalc(p).PaymentMethod();
    FLumpSum->setAutoExclusive(false);
    FMonthly->setAutoExclusive(false);
    FLumpSum->setChecked(method == bbpmLumpSum);
    FMonthly->setChecked(method == bbpmMonthly);
    FLumpSum->setAutoExclusive(true);
    FMonthly->setAutoExclusive(true);
  }
  Recalculate();
}

void TfrmDBCalcDBYOSCost::SaveData() {
  TfrmDBCalcBaseFrame::SaveData();
  if (FdmDBCalcDBYOSCost) FdmDBCalcDBYOSCost->SaveData();
}

void TfrmDBCalcDBYOSCost::SetWorkingWith(TClientSpouse aValue) {
  TfrmDBCalcBaseFrame::SetWorkingWith(aValue);
  if (!FDataLoaded || aValue != FLastWorkingWith) LoadData();
}

bool TfrmDBCalcDBYOSCost::DataChanged() const {
  if (!FdmDBCalcDBYOSCost) return false;
  const TDataSetState state = FdmDBCalcDBYOSCost->dsqDBYOSCost().State();
  return state == dsEdit || state == dsInsert;
}

void TfrmDBCalcDBYOSCost::UpdateDisplay(TPensionActionState aState) {
  struct Clean {
    TfrmDBCalcDBYOSCost& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  const std::int64_t client = MasterDMCreated() ? GetMasterDM().ClientID() : 0;
  if (client != FClientID || WorkingWith() != FLastWorkingWith) LoadData();
  Recalculate();
}

bool TfrmDBCalcDBYOSCost::ShowReport(const std::vector<std::string>&) {
  for (TClientSpouse cs : {csClient, csSpouse}) {
    if (!DBPersonOf(FRetireCalcs, cs)) continue;
    TPensionDBYOSRate& c = BuyBackCalc(cs);
    try {
      c.Calculate();
    } catch (const std::exception&) {
      continue;
    }
    if (c.AbleToCalculate()) return true;
  }
  return false;
}

void TfrmDBCalcDBYOSCost::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  if (!FdmDBCalcDBYOSCost) return;
  // Each stored purchase is worked again for the print, so what is printed
  // is what the inputs give now, whichever person the page shows.
  for (TClientSpouse cs : {csClient, csSpouse}) {
    if (!DBPersonOf(FRetireCalcs, cs)) continue;
    try {
      BuyBackCalc(cs).Calculate();
    } catch (const std::exception&) {
    }
  }
  FdmDBCalcDBYOSCost->PreparePrint();
}

void TfrmDBCalcDBYOSCost::AddReportPipelines(report::PipelineSet& aPipelines) {
  if (FdmDBCalcDBYOSCost) aPipelines.Add(FdmDBCalcDBYOSCost->plDBBuybackItems);
}

void TfrmDBCalcDBYOSCost::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(FData), "DB Comparison");
}

TRetireSavingsSolutionSet TfrmDBCalcDBYOSCost::GetConfigurableControls(TValueSetFor aFilter) const {
  TRetireSavingsSolutionSet set;
  for (TRetireSavingsSolution v :
       {cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation, cvAddSavingsPreRetireROR, cvAddSavingsRetireROR})
    set.Include(v);
  if (aFilter == vsfControls) {
    set.Include(cvDBOption);
    set.Include(cvDCPayoutROR);
  }
  return set;
}

}  // namespace kivu
