#pragma once
// A session with the Quick Gap window: the Gap Analysis window closed, then
// Ctrl+Q on the main window, as the user opens it; and the print centre's
// request and closing.
#include <QTabWidget>

#include "gap/windows/quick_gap_window.h"
#include "shell/main/gap_window_session.h"

namespace kivu::test {

class QuickGapSession : public GapWindowSession {
protected:
  TfrmQuickGap* OpenQuickGap() {
    // The Gap Analysis belongs to the same group: the Quick Gap takes its place.
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* gap = qobject_cast<TfrmGapAnalysis*>(child)) {
        gap->close();
        Pump();
      }
    for (int i = 0; i < 20 && FMaster->Mdi().ChildCount() > 0; ++i) Pump(1);
    FMaster->activateWindow();
    QApplication::setActiveWindow(FMaster.get());
    QTest::keyClick(FMaster.get(), Qt::Key_Q, Qt::ControlModifier);
    for (int i = 0; i < 20 && FMaster->Mdi().ChildCount() == 0; ++i) Pump(1);
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* quick = qobject_cast<TfrmQuickGap*>(child)) {
        // The first result page is made right after the window.
        for (int i = 0; i < 20 && quick->CalcPages().Count() == 0; ++i) {
          QTest::qWait(10);
          Pump(1);
        }
        return quick;
      }
    return nullptr;
  }
  TfrmKIVUPrint* RequestPrint() {
    kui::PostMessage(FMaster.get(), UM_REQUESTPRINT);
    Pump();
    return FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }
  void ClosePrintView() {
    FMaster->BackstageView().hide();
    Pump();
  }
  static QStringList TabCaptions(const QTabWidget& aTabs) {
    QStringList captions;
    for (int i = 0; i < aTabs.count(); ++i) captions << aTabs.tabText(i);
    return captions;
  }
};

}  // namespace kivu::test
