#include "gap/results/pages/ss_details.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "gap_core/results/ss_details_texts.h"
#include "gap_core/settings/pension_config.h"
#include "pension/social_security_act.h"
#include "pension/ss_calc_details.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_annual_earnings.h"
#include "shared/rtl/format.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

QLabel* AddLabel(QWidget* aParent, QLayout* aLayout, const char* aName, const QString& aText = {},
                 bool aWrap = false) {
  auto* label = new QLabel(aText, aParent);
  label->setObjectName(aName);
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(aWrap);
  if (aLayout) aLayout->addWidget(label);
  return label;
}

// Money without cents, negative amounts in brackets.
QString EarningsText(Currency aValue) {
  const bool negative = aValue < Currency();
  const std::string text = Format("%.0m", {negative ? Currency() - aValue : aValue});
  return Q(negative ? "(" + text + ")" : text);
}

}  // namespace

const TDBCalcFrameClass& TfrmSSDetails::Class() {
  static const TDBCalcFrameClassOf<TfrmSSDetails> c("TfrmSSDetails");
  return c;
}

void RegisterSSDetailsPage() { RegisterDBCalcForm(TfrmSSDetails::Class()); }

TfrmSSDetails::TfrmSSDetails(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData, TRetireCalcs* aRetireCalcs,
                             TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmSSDetails");
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  auto* scroll = new QScrollArea(&main);
  scroll->setObjectName("lcMain");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* root = new QWidget;
  root->setObjectName("lgMain");
  auto* rootBox = new QVBoxLayout(root);
  scroll->setWidget(root);
  if (layout) layout->addWidget(scroll, 1);

  FNoCalcs = AddLabel(root, rootBox, "liNoCalcs",
                      "Social Security is either not active or using a method other than calculate. No details to "
                      "show.",
                      true);
  FNoCalcs->setTextFormat(Qt::PlainText);
  FNoCalcs->setAlignment(Qt::AlignCenter);
  QFont header = FNoCalcs->font();
  header.setBold(true);
  header.setPointSizeF(header.pointSizeF() * 1.3);
  FNoCalcs->setFont(header);

  FSimpleDisplay = new QWidget(root);
  FSimpleDisplay->setObjectName("lgSimpleDisplay");
  rootBox->addWidget(FSimpleDisplay);
  rootBox->addStretch(1);
  auto* simple = new QVBoxLayout(FSimpleDisplay);
  simple->setContentsMargins(15, 15, 0, 0);

  // The benefit and the values at three ages.
  QLabel* title = AddLabel(FSimpleDisplay, simple, "lliSSCalcDetailsHeader",
                           SSBoldHtml("Social Security Calculation Details").c_str());
  title->setFont(header);
  FBenefit = AddLabel(FSimpleDisplay, simple, "liBenefit", {}, true);
  simple->addSpacing(20);
  FBenefitNote = AddLabel(FSimpleDisplay, simple, "liBenefitNote", {}, true);
  simple->addSpacing(20);
  auto* ages = new QGridLayout;
  simple->addLayout(ages);
  QLabel* age62 = AddLabel(FSimpleDisplay, nullptr, "liAge62Header", SSBoldHtml("Age 62").c_str());
  FFRAHeader = AddLabel(FSimpleDisplay, nullptr, "liFRAHeader");
  QLabel* age70 = AddLabel(FSimpleDisplay, nullptr, "liAge70Header", SSBoldHtml("Age 70").c_str());
  FAge62Value = AddLabel(FSimpleDisplay, nullptr, "liAge62Value");
  FFRAValue = AddLabel(FSimpleDisplay, nullptr, "liFRAValue");
  FAge70Value = AddLabel(FSimpleDisplay, nullptr, "liAge70Value");
  int column = 0;
  for (auto [head, value] : {std::pair{age62, FAge62Value}, {FFRAHeader, FFRAValue}, {age70, FAge70Value}}) {
    head->setAlignment(Qt::AlignCenter);
    head->setContentsMargins(10, 0, 10, 0);
    value->setAlignment(Qt::AlignCenter);
    ages->addWidget(head, 0, column);
    ages->addWidget(value, 1, column);
    ++column;
  }
  simple->addSpacing(20);
  FCOLA = AddLabel(FSimpleDisplay, simple, "liCOLA");
  simple->addSpacing(20);

  // The estimated earnings history.
  auto* history = new QGroupBox("Work History", FSimpleDisplay);
  history->setObjectName("lgWorkHistory");
  auto* historyBox = new QVBoxLayout(history);
  AddLabel(history, historyBox, "liWorkHistory", SSBoldHtml("Estimated Earnings History").c_str());
  FWorkHistory = new QTableWidget(0, 2, history);
  FWorkHistory->setObjectName("gtvWorkHistory");
  FWorkHistory->setHorizontalHeaderLabels({"Year", "Earnings"});
  FWorkHistory->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  FWorkHistory->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FWorkHistory->horizontalHeader()->setSectionsMovable(false);
  FWorkHistory->verticalHeader()->hide();
  FWorkHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FWorkHistory->setSortingEnabled(false);
  FWorkHistory->setMinimumHeight(200);
  historyBox->addWidget(FWorkHistory);
  simple->addWidget(history);

  // The averaged earnings and the primary insurance amount.
  auto* calcs = new QWidget(FSimpleDisplay);
  auto* calcsBox = new QVBoxLayout(calcs);
  calcsBox->setContentsMargins(20, 20, 0, 0);
  AddLabel(calcs, calcsBox, "lliCalculations", SSBoldHtml("Calculations").c_str());
  calcsBox->addSpacing(20);
  FAIMEValue = AddLabel(calcs, calcsBox, "liAIMEValue");
  FAIMENote = AddLabel(calcs, calcsBox, "liAIMENote", {}, true);
  FAIMENote->setMaximumWidth(600);
  calcsBox->addSpacing(20);
  FPIAValue = AddLabel(calcs, calcsBox, "liPIAValue");
  FPIANote = AddLabel(calcs, calcsBox, "liPIANote", {}, true);
  FPIANote->setMaximumWidth(600);
  simple->addWidget(calcs);

  // The print option of the side panel.
  FdpnlDisplayOptions = CreateDockPanel("dpnlPrintOptions", "Print Options");
  auto* side = new QVBoxLayout(FdpnlDisplayOptions->content());
  FIncludeInReport = new QCheckBox(
      "Include Social Security Details in the Data and Calculation Overview Report", FdpnlDisplayOptions->content());
  FIncludeInReport->setObjectName("lcbIncludeInReport");
  FIncludeInReport->setChecked(!FPensionConfig || FPensionConfig->SSCalcDetailsIncludeInReport());
  side->addWidget(FIncludeInReport);
  side->addStretch(1);
  FdpnlDisplayOptions->SetAutoHide(true);
}

TfrmSSDetails::~TfrmSSDetails() = default;

TSocialSecurityAct* TfrmSSDetails::PersonsSSAct() const {
  auto* person = dynamic_cast<TRetirePerson*>(GetWorkingPerson());
  return person ? &person->SocialSecurity() : nullptr;
}

bool TfrmSSDetails::DetailsAvailable() const {
  const TSocialSecurityAct* ss = PersonsSSAct();
  return ss && ss->StartMethod() != sssmNone && ss->ValueMethod() == ssvmCalculate;
}

void TfrmSSDetails::ClearEarnings() {
  FWorkHistory->setRowCount(0);
  FAIMEValue->clear();
  FAIMENote->clear();
}

void TfrmSSDetails::UpdateDisplay(TPensionActionState aState) {
  struct Clean {
    TfrmSSDetails& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  const bool available = DetailsAvailable();
  FNoCalcs->setVisible(!available);
  FSimpleDisplay->setVisible(available);
  if (!available) {
    // Nothing of another person's estimate stays behind.
    FDetails.reset();
    FDetailsAct = nullptr;
    ClearEarnings();
    return;
  }
  TSocialSecurityAct* ss = PersonsSSAct();
  if (!FDetails || FDetailsAct != ss) {
    FDetails = std::make_unique<TSSCalcDetails>(*ss);
    FDetailsAct = ss;
  }
  FDetails->Update();
  const TSSDetailsTexts texts = SSDetailsTexts(*FDetails);
  FBenefit->setText(Q(texts.Benefit));
  FBenefitNote->setText(Q(texts.BenefitNote));
  FCOLA->setText(Q(texts.COLA));
  FPIAValue->setText(Q(texts.PIAValue));
  FPIANote->setText(Q(texts.PIANote));
  FAge62Value->setText(Q(texts.Age62Value));
  FFRAValue->setText(Q(texts.FRAValue));
  FAge70Value->setText(Q(texts.Age70Value));
  FFRAHeader->setText(Q(texts.FRAHeader));

  ShowEarnings(FDetails->Earnings(), texts);
}

void TfrmSSDetails::ShowEarnings(const TSSAnnualEarnings& aEarnings, const TSSDetailsTexts& aTexts) {
  // An empty earnings list shows an empty grid, never the last person's.
  ClearEarnings();
  if (aEarnings.Count() == 0) return;
  FWorkHistory->setUpdatesEnabled(false);
  FWorkHistory->setRowCount(aEarnings.Count());
  for (int i = 0; i < aEarnings.Count(); ++i) {
    const TSSAnnualIncome& entry = aEarnings.Item(i);
    auto* year = new QTableWidgetItem(QString::number(entry.FYear));
    year->setTextAlignment(Qt::AlignCenter);
    auto* money = new QTableWidgetItem(EarningsText(entry.FSSEarnings));
    money->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FWorkHistory->setItem(i, 0, year);
    FWorkHistory->setItem(i, 1, money);
  }
  FWorkHistory->setUpdatesEnabled(true);
  FAIMEValue->setText(Q(aTexts.AIMEValue));
  FAIMENote->setText(Q(aTexts.AIMENote));
}

void TfrmSSDetails::PreparePrint() {
  TfrmDBCalcBaseFrame::PreparePrint();
  if (FPensionConfig) FPensionConfig->SetSSCalcDetailsIncludeInReport(FIncludeInReport->isChecked());
}

}  // namespace kivu
