#include "calculators/life_insurance/life_ins_needs_frame.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/life_insurance/record/life_ins_needs_print.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

constexpr double kMaxAmount = 9999999;

std::string Money0(Currency aValue) { return Format("%.0m", {aValue}); }

kui::CurrencyEdit* Money(QWidget* aParent, double aMax, const char* aFormat) {
  auto* e = new kui::CurrencyEdit(aParent);
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = aFormat;
  e->SetNullable(false);
  e->SetValue(Currency(0));
  return e;
}

kui::SpinEdit* Spin(QWidget* aParent, double aMin, double aMax, bool aInteger, const char* aFormat = "") {
  auto* e = new kui::SpinEdit(aParent);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  e->SetNullable(false);
  e->SetValue(aMin);
  return e;
}

int SpinInt(const kui::SpinEdit* aEdit, int aMin, int aMax) {
  return std::clamp(static_cast<int>(aEdit->Value().value_or(aMin)), aMin, aMax);
}

Currency MoneyOf(const kui::CurrencyEdit* aEdit) { return aEdit->Value().value_or(Currency()); }

QLabel* BoldLabel(const QString& aText, QWidget* aParent) {
  auto* l = new QLabel(aText, aParent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

// ---- one child ----

TCollegeFundingPerson::TCollegeFundingPerson(QWidget* aOwner, QGridLayout* aGrid, int aRow,
                                             std::function<void()> aOnChanged) {
  FedtName = new QLineEdit(aOwner);
  FedtName->setMaxLength(static_cast<int>(kLifeInsMaxNameLength));
  FedtName->setFixedWidth(70 * 2);
  FdteDOB = new kui::DateEdit(aOwner);
  FdteDOB->Properties().MinDate = FirstChildDOB();
  FdteDOB->Properties().MaxDate = LastChildDOB();
  FspnCollegeAge = Spin(aOwner, kLifeInsMinCollegeAge, kLifeInsMaxCollegeAge, true);
  FspnCollegeYears = Spin(aOwner, kLifeInsMinCollegeYears, kLifeInsMaxCollegeYears, true);
  FcurCurrentCosts = Money(aOwner, kLifeInsMaxChildCost, "$,0");
  FInsNeededLbl = new QLabel("N/A", aOwner);
  FInsNeededLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  int column = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{FedtName, FdteDOB, FspnCollegeAge, FspnCollegeYears,
                                                    FcurCurrentCosts, FInsNeededLbl})
    aGrid->addWidget(w, aRow, column++);
  QObject::connect(FedtName, &QLineEdit::editingFinished, FedtName, [this, aOnChanged] {
    if (FedtName->isModified()) {
      FedtName->setModified(false);
      aOnChanged();
    }
  });
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FdteDOB, FcurCurrentCosts})
    QObject::connect(e, &kui::ValueEdit::exited, e, aOnChanged);
  // The spin editors post at once.
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FspnCollegeAge, FspnCollegeYears})
    QObject::connect(e, &kui::ValueEdit::valueChanged, e, aOnChanged);
}

TCollegeFundingPerson::~TCollegeFundingPerson() {
  for (QWidget* w : std::initializer_list<QWidget*>{FedtName, FdteDOB, FspnCollegeAge, FspnCollegeYears,
                                                    FcurCurrentCosts, FInsNeededLbl})
    delete w;
}

void TCollegeFundingPerson::Load(const TLifeInsChildRecord& aChild) {
  FedtName->setText(QString::fromStdString(aChild.Name));
  FdteDOB->SetValue(aChild.DOB);
  FspnCollegeAge->SetValue(aChild.StartAge);
  FspnCollegeYears->SetValue(aChild.Years);
  FcurCurrentCosts->SetValue(aChild.Cost);
  FInsNeededLbl->setText("N/A");
}

std::string TCollegeFundingPerson::Name() const { return FedtName->text().toStdString(); }

TLifeInsChildRecord TCollegeFundingPerson::Values() const {
  TLifeInsChildRecord c;
  c.Name = Name().substr(0, kLifeInsMaxNameLength);
  // A date left invalid in the editor is brought to the nearer bound.
  c.DOB = ClampChildDOB(FdteDOB->Value().value_or(36526));
  c.StartAge = SpinInt(FspnCollegeAge, kLifeInsMinCollegeAge, kLifeInsMaxCollegeAge);
  c.Years = SpinInt(FspnCollegeYears, kLifeInsMinCollegeYears, kLifeInsMaxCollegeYears);
  c.Cost = std::clamp(MoneyOf(FcurCurrentCosts), Currency(0), Currency(kLifeInsMaxChildCost));
  return c;
}

void TCollegeFundingPerson::SetInsNeeded(Currency aValue) {
  FInsNeeded = aValue;
  FInsNeededLbl->setText(QString::fromStdString(Money0(aValue)));
}

// ---- the frame ----

TframeLifeInsNeeds::TframeLifeInsNeeds(QWidget* aParent)
    : QWidget(aParent), FdmPrintData(std::make_unique<TdmLifeInsNeeds>()) {
  setObjectName("frameLifeInsNeeds");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* body = new QWidget(scroll);
  scroll->setWidget(body);
  auto* column = new QVBoxLayout(body);
  const char* const money = "$,0;($,0)";
  const auto group = [&](const char* aCaption) {
    auto* g = new QGroupBox(aCaption, body);
    g->setLayout(new QFormLayout);
    column->addWidget(g);
    return g;
  };
  const auto row = [](QGroupBox* aGroup, const char* aCaption, QWidget* aEditor) {
    static_cast<QFormLayout*>(aGroup->layout())->addRow(aCaption, aEditor);
  };
  const auto watch = [this](kui::ValueEdit* aEditor) {
    connect(aEditor, &kui::ValueEdit::exited, this, [this] { Changed(); });
  };

  QGroupBox* config = group("Configuration");
  FedtROR = Spin(config, 0, 9.99, false, ",0.00%");
  row(config, "After-Tax Rate of Return", FedtROR);

  QGroupBox* final = group("Final Expenses");
  FcurFuneral = Money(final, kMaxAmount, money);
  FcurFinal = Money(final, kMaxAmount, money);
  FcurEstate = Money(final, kMaxAmount, money);
  row(final, "Funeral Costs", FcurFuneral);
  row(final, "Final Expenses", FcurFinal);
  row(final, "Estate Taxes", FcurEstate);
  FlblFinalSub = AddSubtotal(final);

  QGroupBox* debt = group("Current Debt");
  FcurMortgage = Money(debt, kMaxAmount, money);
  FcurCredit = Money(debt, kMaxAmount, money);
  FcurOther = Money(debt, kMaxAmount, money);
  row(debt, "Balance on Mortgage(s)", FcurMortgage);
  row(debt, "Balance on Credit Card(s)", FcurCredit);
  row(debt, "Other Debts", FcurOther);
  FlblDebtSub = AddSubtotal(debt);

  QGroupBox* college = group("College Funding");
  FspnChildren = Spin(college, 0, kLifeInsMaxChildren, true);
  row(college, "Number of Children", FspnChildren);
  FspnCollegeInc = Spin(college, 0, kLifeInsMaxCollegeIncrease, true);
  row(college, "Annual Increase in College", FspnCollegeInc);
  FCollegeIncRow = FspnCollegeInc;
  FChildrenBox = new QWidget(college);
  FChildrenGrid = new QGridLayout(FChildrenBox);
  FChildrenGrid->setContentsMargins(0, 0, 0, 0);
  int c = 0;
  for (const char* caption : {"Child Name", "Date of Birth", "Age Enter College", "Years in College",
                              "Current Annual Cost", "Life Insurance Needed"})
    FChildrenGrid->addWidget(new QLabel(caption, FChildrenBox), 0, c++);
  static_cast<QFormLayout*>(college->layout())->addRow(FChildrenBox);
  FlblNoChildren = new QLabel("No children to calculate college funding.", college);
  static_cast<QFormLayout*>(college->layout())->addRow(FlblNoChildren);
  FlblCollegeSub = AddSubtotal(college);

  QGroupBox* income = group("Income Needed");
  FcurIncome = Money(income, kMaxAmount, money);
  FspnIncomeYears = Spin(income, 0, kLifeInsMaxIncomeYears, true);
  FedtIncomeInc = Spin(income, 0, 9.99, false, ",0.00%");
  row(income, "Annual After-Tax Income Needed if You Died Today", FcurIncome);
  row(income, "Number of Years Income Needed", FspnIncomeYears);
  row(income, "Annual Increase in Income Needed", FedtIncomeInc);
  FlblIncomeSub = AddSubtotal(income);

  QGroupBox* assets = group("Current Assets");
  FcurLifeIns = Money(assets, kMaxAmount, money);
  FcurLiquid = Money(assets, kMaxAmount, money);
  row(assets, "Current Life Insurance in Place", FcurLifeIns);
  row(assets, "Current Liquid Assets", FcurLiquid);
  FlblAssetsSub = AddSubtotal(assets);

  auto* totalRow = new QHBoxLayout;
  totalRow->addWidget(BoldLabel("Total Recommended Insurance", body));
  FlblTotal = BoldLabel("", body);
  FlblTotal->setObjectName("lblTotal");
  FlblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  totalRow->addWidget(FlblTotal);
  column->addLayout(totalRow);
  column->addStretch(1);

  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FedtROR, FcurFuneral, FcurFinal, FcurEstate,
                                                                  FcurMortgage, FcurCredit, FcurOther, FcurIncome,
                                                                  FspnIncomeYears, FedtIncomeInc, FcurLifeIns,
                                                                  FcurLiquid})
    watch(e);
  for (kui::SpinEdit* e : {FspnChildren, FspnCollegeInc})
    connect(e, &kui::ValueEdit::valueChanged, this, [this] {
      if (!FLoading) Changed();
    });
  UpdateCollegeEditors();
}

TframeLifeInsNeeds::~TframeLifeInsNeeds() {
  FCollegePersons.clear();
}

QLabel* TframeLifeInsNeeds::AddSubtotal(QWidget* aGroup) {
  auto* value = BoldLabel("", aGroup);
  value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  static_cast<QFormLayout*>(aGroup->layout())->addRow(BoldLabel("Subtotal", aGroup), value);
  return value;
}

void TframeLifeInsNeeds::Changed() {
  if (FLoading) return;
  FDataChanged = true;
  UpdateControls();
}

void TframeLifeInsNeeds::UpdateCollegeEditors() {
  const int count = SpinInt(FspnChildren, 0, kLifeInsMaxChildren);
  bool added = false;
  while (static_cast<int>(FCollegePersons.size()) < count) {
    std::vector<std::string> names;
    for (const auto& p : FCollegePersons) names.push_back(p->Name());
    auto person = std::make_unique<TCollegeFundingPerson>(FChildrenBox, FChildrenGrid,
                                                          static_cast<int>(FCollegePersons.size()) + 1,
                                                          [this] { Changed(); });
    person->Load(DefaultChild(names, static_cast<int>(FCollegePersons.size()) + 1));
    FCollegePersons.push_back(std::move(person));
    added = true;
  }
  while (static_cast<int>(FCollegePersons.size()) > count) FCollegePersons.pop_back();
  if (added && OnAfterNewEditors) OnAfterNewEditors();
  FspnCollegeInc->setVisible(count > 0);
  if (auto* form = qobject_cast<QFormLayout*>(FspnCollegeInc->parentWidget()->layout()))
    if (QWidget* label = form->labelForField(FspnCollegeInc)) label->setVisible(count > 0);
  FChildrenBox->setVisible(count > 0);
  FlblNoChildren->setVisible(count == 0);
}

TLifeInsNeedRecord TframeLifeInsNeeds::EditorValues() const {
  TLifeInsNeedRecord r;
  r.AfterTaxROR = std::clamp(FedtROR->Value().value_or(0), 0.0, 9.99);
  r.FuneralCosts = MoneyOf(FcurFuneral);
  r.FinalExpenses = MoneyOf(FcurFinal);
  r.EstateTaxes = MoneyOf(FcurEstate);
  r.Mortgage = MoneyOf(FcurMortgage);
  r.CreditCards = MoneyOf(FcurCredit);
  r.OtherDebts = MoneyOf(FcurOther);
  r.AnnualCollegeIncrease = SpinInt(FspnCollegeInc, 0, kLifeInsMaxCollegeIncrease);
  for (const auto& p : FCollegePersons) r.Children.push_back(p->Values());
  r.IncomeValue = MoneyOf(FcurIncome);
  r.IncomeYears = SpinInt(FspnIncomeYears, 0, kLifeInsMaxIncomeYears);
  r.AnnualIncInNeed = std::clamp(FedtIncomeInc->Value().value_or(0), 0.0, 9.99);
  r.LifeInsurance = MoneyOf(FcurLifeIns);
  r.LiquidAssets = MoneyOf(FcurLiquid);
  return r;
}

void TframeLifeInsNeeds::UpdateControls() {
  if (SpinInt(FspnChildren, 0, kLifeInsMaxChildren) != static_cast<int>(FCollegePersons.size()))
    UpdateCollegeEditors();
  EditorValues().ApplyTo(FCalcs);
  for (int i = 0; i < FCalcs.CollegeFunding().Children.Count(); ++i)
    FCollegePersons[static_cast<size_t>(i)]->SetInsNeeded(FCalcs.CollegeFunding().Children.Items(i).LifeInsNeeded());
  const auto show = [](QLabel* aLabel, Currency aValue) { aLabel->setText(QString::fromStdString(Money0(aValue))); };
  show(FlblFinalSub, FCalcs.FinalExpenses().LifeInsNeeded());
  show(FlblDebtSub, FCalcs.CurrentDebts().LifeInsNeeded());
  show(FlblIncomeSub, FCalcs.IncomeNeeded().LifeInsNeeded());
  show(FlblCollegeSub, FCalcs.CollegeFunding().LifeInsNeeded());
  show(FlblAssetsSub, FCalcs.CurrentAssets().LifeInsNeeded());
  show(FlblTotal, FCalcs.TotalLifeInsNeeded());
}

void TframeLifeInsNeeds::LoadData(const TLifeInsNeedRecord& aRecord) {
  ++FLoading;
  FedtROR->SetValue(aRecord.AfterTaxROR);
  FcurFuneral->SetValue(aRecord.FuneralCosts);
  FcurFinal->SetValue(aRecord.FinalExpenses);
  FcurEstate->SetValue(aRecord.EstateTaxes);
  FcurMortgage->SetValue(aRecord.Mortgage);
  FcurCredit->SetValue(aRecord.CreditCards);
  FcurOther->SetValue(aRecord.OtherDebts);
  FspnCollegeInc->SetValue(aRecord.AnnualCollegeIncrease);
  FCollegePersons.clear();
  FspnChildren->SetValue(static_cast<double>(aRecord.Children.size()));
  UpdateCollegeEditors();
  for (size_t i = 0; i < aRecord.Children.size() && i < FCollegePersons.size(); ++i)
    FCollegePersons[i]->Load(aRecord.Children[i]);
  FcurIncome->SetValue(aRecord.IncomeValue);
  FspnIncomeYears->SetValue(aRecord.IncomeYears);
  FedtIncomeInc->SetValue(aRecord.AnnualIncInNeed);
  FcurLifeIns->SetValue(aRecord.LifeInsurance);
  FcurLiquid->SetValue(aRecord.LiquidAssets);
  --FLoading;
  UpdateControls();
  FDataChanged = false;
}

TLifeInsNeedRecord TframeLifeInsNeeds::SaveData() {
  const TLifeInsNeedRecord r = EditorValues();
  FDataChanged = false;
  return r;
}

void TframeLifeInsNeeds::PreparePrint() {
  UpdateControls();
  TLifeInsNeedPrintValues& v = FdmPrintData->Values();
  v.Clear();
  const TLifeInsNeedRecord r = EditorValues();
  const auto sub = [](const QLabel* aLabel) { return aLabel->text().toStdString(); };
  v.AddSubtitle("Configuration", "");
  v.AddConfig("After-Tax Rate of Return", TrimmedPercent(r.AfterTaxROR, 2));
  v.AddSubtitle("Final Expenses", sub(FlblFinalSub));
  v.AddPrompt("Funeral Costs", Money0(r.FuneralCosts));
  v.AddPrompt("Final Expenses", Money0(r.FinalExpenses));
  v.AddPrompt("Estate Taxes", Money0(r.EstateTaxes));
  v.AddSubtitle("Current Debt", sub(FlblDebtSub));
  v.AddPrompt("Balance on Mortgage(s)", Money0(r.Mortgage));
  v.AddPrompt("Balance on Credit Card(s)", Money0(r.CreditCards));
  v.AddPrompt("Other Debts", Money0(r.OtherDebts));
  v.AddSubtitle("College Funding", sub(FlblCollegeSub));
  v.AddConfig("Number of Children", std::to_string(r.Children.size()));
  if (!r.Children.empty()) {
    v.AddConfig("Annual Increase in College", TrimmedPercent(r.AnnualCollegeIncrease, 2)).ShowCollegeGrid = true;
    for (size_t i = 0; i < r.Children.size(); ++i) {
      const TLifeInsChildRecord& c = r.Children[i];
      v.Colleges.push_back({c.Name, c.StartAge, c.Cost, c.DOB, c.Years, FCollegePersons[i]->InsNeeded()});
    }
  }
  v.AddSubtitle("Income Needed", sub(FlblIncomeSub));
  v.AddPrompt("Annual After-Tax Income Needed if You Died Today", Money0(r.IncomeValue));
  v.AddPrompt("Number of Years Income Needed", std::to_string(r.IncomeYears));
  v.AddPrompt("Annual Increase in Income Needed", TrimmedPercent(r.AnnualIncInNeed, 2));
  v.AddSubtitle("Current Assets", sub(FlblAssetsSub));
  v.AddPrompt("Current Life Insurance in Place", Money0(r.LifeInsurance));
  v.AddPrompt("Current Liquid Assets", Money0(r.LiquidAssets));
  v.TotalNeedPrompt = "Total Recommended Insurance";
  v.TotalNeed = sub(FlblTotal);
  FdmPrintData->PreparePrint();
}

}  // namespace kivu
