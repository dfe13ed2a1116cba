#pragma once
// The paycheck calculator as the adviser opens it from the main window on
// the session's client: a new employer file chosen and an income entered in
// every paycheck of the client.
#include <QAction>
#include <QComboBox>

#include "calculators/paycheck/window/pay_calc_window.h"
#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/paycheck.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"

namespace kivu::test {

class PaycheckProgramSession : public GapWindowSession {
protected:
  TfrmPayCalc* Find() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* w = qobject_cast<TfrmPayCalc*>(child)) return w;
    return nullptr;
  }
  TfrmPayCalc* Open() {
    QAction* action = FMaster->ProgramAction(TfrmPayCalc::Class());
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !Find(); ++i) Pump(1);
    Pump();
    TfrmPayCalc* window = Find();
    if (!window) return nullptr;
    // The adviser picks a new employer file and enters an income.
    std::vector<std::pair<std::string, int>> names;
    GetEmployerDM().GetEmployerNames(names, false);
    if (names.empty())
      GetMasterDM().DBAccess().ExecuteSQL(
          "insert into EmployerInfo (Employer_Id, Employer_Name) values (5001, 'Projection School District')", true);
    const int employerID = names.empty() ? 5001 : names.front().second;
    window->EmployerFileChanged(employerID);
    auto* employer = window->findChild<QComboBox*>("icbEmployer");
    if (!employer) return nullptr;
    const int index = employer->findData(employerID);
    if (index < 0) return nullptr;
    employer->setCurrentIndex(index);
    emit employer->activated(index);
    Pump();
    for (int i = 0; i < kPaycheckIllustrationCount; ++i) {
      TPaycheck& paycheck = window->DataModule().Paycheck(csClient, static_cast<TPaycheckIllustrationType>(i));
      if (paycheck.Income() == Currency()) paycheck.SetIncome(Currency(3000));
    }
    window->UpdateActionStates(true);
    return window;
  }
};

}  // namespace kivu::test
