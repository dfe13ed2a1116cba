// The Batch Processing window's two ribbon commands open the layout editors
// on the layout its combo shows, with every page of each kind listed; each
// is enabled for the process types that print its layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/bp_report_layout_editor.h"
#include "shell/main/batch_processing_session.h"
#include "ui/framework/choice_controls.h"

namespace kivu {
namespace {

using namespace kivu::test;

class BatchLayoutEditorsProgram : public BatchProcessingSession {
protected:
  TBatchClientOptions Options() const override {
    TBatchClientOptions options;
    options.ClientCount = 4;
    options.GroupCount = 1;
    options.EmployerCount = 1;
    return options;
  }
  // Triggers aCommand and hands the editor of class T it shows to aWhile,
  // then closes it; the editor's page captions, empty when none opened.
  template <class T>
  QStringList RunEditor(QAction& aCommand, const std::function<void(T&)>& aWhile) {
    QStringList pages;
    QTimer::singleShot(0, FMaster.get(), [&] {
      Pump();
      T* editor = nullptr;
      for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = qobject_cast<T*>(widget); form && form->isVisible()) editor = form;
      if (!editor) return;
      for (int i = 0; i < editor->lbxPages()->count(); ++i) pages << editor->lbxPages()->item(i)->text();
      aWhile(*editor);
      if (editor->ModalResult() == mrNone) editor->SetModalResult(mrCancel);
    });
    aCommand.trigger();
    Pump();
    return pages;
  }
};

TEST_F(BatchLayoutEditorsProgram, EachRibbonCommandOpensItsEditorWithEveryPage) {
  TfrmChildBatchPaycheck* window = OpenBatch();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->atBatchGapConfig(), nullptr);
  // The participant gap layout is the gap reports' own.
  EXPECT_FALSE(window->atBatchGapConfig()->isEnabled());
  window->lrbGapAnalysis()->click();
  Pump();
  ASSERT_TRUE(window->atBatchGapConfig()->isEnabled());
  const QStringList gapPages = RunEditor<TfrmBatchGapReportLayoutEditor>(
      *window->atBatchGapConfig(), [](TfrmBatchGapReportLayoutEditor& aEditor) {
        EXPECT_EQ(aEditor.icbReportLayout()->currentText(), "Default");
      });
  for (const char* page : {"Setup", "Adjusting Scenario", "Auto-Escalate as a Solution", "Participant Benchmarks",
                           "Reports"})
    EXPECT_TRUE(gapPages.contains(page)) << page << " in " << gapPages.join(", ").toStdString();

  ASSERT_NE(window->atContribAnalysisConfig(), nullptr);
  window->lrbContribAnalysis()->click();
  Pump();
  ASSERT_TRUE(window->atContribAnalysisConfig()->isEnabled());
  const QString shown = window->icbContribAnalysisConfig()->currentText();
  const QStringList payPages = RunEditor<TfrmBPReportLayoutEditor>(
      *window->atContribAnalysisConfig(),
      [&](TfrmBPReportLayoutEditor& aEditor) { EXPECT_EQ(aEditor.icbReportLayout()->currentText(), shown); });
  EXPECT_GE(payPages.size(), 9) << payPages.join(", ").toStdString();
}

}  // namespace
}  // namespace kivu
