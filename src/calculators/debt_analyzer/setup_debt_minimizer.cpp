#include "calculators/debt_analyzer/setup_debt_minimizer.h"

#include <QComboBox>
#include <QFormLayout>

#include "calculators/debt_analyzer/model/loan_minimizer_config.h"
#include "model/contrib/retire_fund_types.h"

namespace kivu {

TTSetupDebtMinimizer::TTSetupDebtMinimizer(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", 1152);
  auto* form = new QFormLayout(this);
  FPlanTypes = new QComboBox(this);
  FPlanTypes->setObjectName("cbQualifiedPlanType");
  const TRetireFundTypeClasses& funds = RetireFunds();
  for (int i = 0; i < funds.Count(); ++i) {
    TBaseRetireFundTypeClass fund = funds.Items(i);
    if (!fund->Custom() && fund->SupportsLoans()) FPlanTypes->addItem(QString::fromStdString(fund->FundName()), fund->ID());
  }
  form->addRow("Qualified Plan Type", FPlanTypes);
}

const TSetupFormClass& TTSetupDebtMinimizer::Class() {
  static const TSetupFormClassOf<TTSetupDebtMinimizer> info("TTSetupDebtMinimizer");
  return info;
}

void TTSetupDebtMinimizer::LoadSettings() {
  const TLoanMinimizerConfig* config = LoanMinimizerConfig();
  const int index = config ? FPlanTypes->findData(config->PlanTypeID()) : -1;
  FPlanTypes->setCurrentIndex(index < 0 ? 0 : index);
}

void TTSetupDebtMinimizer::SaveSettings() {
  if (TLoanMinimizerConfig* config = LoanMinimizerConfig(); config && FPlanTypes->currentIndex() >= 0)
    config->SetPlanTypeID(FPlanTypes->currentData().toInt());
}

}  // namespace kivu
