#pragma once
// The "Debt Minimizer" settings page: which qualified plan type the debt
// analyzer borrows from.
#include "ui/framework/setup_form.h"

class QComboBox;

namespace kivu {

class TTSetupDebtMinimizer : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TTSetupDebtMinimizer(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Debt Minimizer"; }
  static const TSetupFormClass& Class();
  void LoadSettings() override;
  void SaveSettings() override;
  QComboBox* PlanTypes() const { return FPlanTypes; }

private:
  QComboBox* FPlanTypes = nullptr;
};

}  // namespace kivu
