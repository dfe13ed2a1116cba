// A state's tax-year script that does not compile reaches the adviser from
// the Paycheck window in the exception dialog, under the year script's own
// caption and naming the year; mended, the year calculates again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "paycheck_program_session.h"
#include "plans/tax/tax_tables.h"
#include "script/stdlib/script_string_list.h"
#include "ui/framework/exception_msg.h"

namespace kivu {
namespace {

using namespace kivu::test;
using PaycheckStateScriptError = PaycheckProgramSession;

TEST_F(PaycheckStateScriptError, ABrokenStateYearScriptShowsItsCompileErrorBox) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  TPaycheck& paycheck = window->DataModule().Paycheck(csClient, pitCurrent);
  // California's years run scripts of their own (table 78).
  paycheck.SetStateMethod(smUseCustomState);
  paycheck.SetStateTaxTableID(78);
  TTaxTable* state = TaxTables().GetTaxTableByID(TaxTables().ValidTaxTableID(paycheck.UsedStateTaxTableID()));
  ASSERT_NE(state, nullptr);
  TTaxYear* year = state->Years().GetYearByID(paycheck.StateTaxYearID());
  ASSERT_NE(year, nullptr);
  const std::string kept = year->TMSScript().Text();
  // Two lines at least: a year compiles only a script of more than one line.
  year->SetScriptText("procedure BeforeCalculate;\nbegin\n  Taxes.Income := ;\nend;\n");

  struct TShown {
    QString Caption, Message;
  };
  std::vector<TShown> shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<kui::TfrmKIVUExceptMsg*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown.push_back({dialog->windowTitle(), dialog->ExceptionMsg()});
    dialog->OkayButton()->click();
  });
  closer.start(20);
  paycheck.SetIncome(Currency(4100));
  paycheck.Invalidate();
  window->DataModule().InvalidatePaychecks();
  // The calculation stops with the same words after the box.
  std::string raised;
  try {
    paycheck.StateTaxCalc();
  } catch (const std::exception& e) {
    raised = e.what();
  }
  Pump();
  year->SetScriptText(kept);
  paycheck.Invalidate();
  window->DataModule().InvalidatePaychecks();

  ASSERT_EQ(shown.size(), 1u) << "one box for the year's one compile";
  EXPECT_EQ(shown[0].Caption, "Compiler Exception in TMS Tax Year");
  EXPECT_TRUE(shown[0].Message.contains("A compiler exception occurred in the Tax Year script")) << shown[0].Message.toStdString();
  EXPECT_TRUE(shown[0].Message.contains(QString::fromStdString(year->Description()))) << shown[0].Message.toStdString();
  EXPECT_EQ(raised, shown[0].Message.toStdString());
  // With the script mended the state tax calculates again, with no box.
  EXPECT_GT(paycheck.StateTaxCalc(), Currency());
  Pump();
  closer.stop();
  EXPECT_EQ(shown.size(), 1u);
}

}  // namespace
}  // namespace kivu
