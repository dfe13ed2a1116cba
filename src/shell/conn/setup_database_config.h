#pragma once
// "Config Database": a diagnostics page that runs typed statements on the
// client database. Offered only in debug mode to an adviser with
// administrator rights.
#include "ui/framework/setup_form.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace kivu {

class TfrmSetupDatabaseConfig : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupDatabaseConfig(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Config Database"; }
  static bool ClassSetupVisible();
  static const TSetupFormClass& Class();
  void LoadSettings() override {}
  void SaveSettings() override {}
  // Runs the memo's whole text; an error is shown in the program's words.
  void ExecSQL();

  QPlainTextEdit* memSQL;
  QCheckBox* chkAutoCommit;
  QPushButton* btnExecSQL;
};

}  // namespace kivu
