#pragma once
// The settings page "72(t)": the report option of the 72(t) calculator.
#include "ui/framework/setup_form.h"

class QCheckBox;

namespace kivu {

class T72tSetup;

class Tfrm72tSetup : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit Tfrm72tSetup(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "72(t)"; }
  static bool ClassRequiresDB() { return false; }
  static const TSetupFormClass& Class();

  void LoadSettings() override;
  void SaveSettings() override;
  QCheckBox& ShowCalcExplain() const { return *FShowCalcExplain; }

private:
  T72tSetup* Setting() const;
  QCheckBox* FShowCalcExplain;
};

}  // namespace kivu
