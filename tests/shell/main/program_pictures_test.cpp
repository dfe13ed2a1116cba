// The pictures of the user guide: the main window, then the Gap Analysis
// window and every other calculator on the ribbon, each opened from its
// program action on the sample client at a laptop's 1366x768. They go to the
// build's artefacts, or to KIVU_DOCS_IMAGES_DIR when that is set (the
// docs_images target points it at docs/user/images).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QRegularExpression>

#include "shell/main/gap_window_session.h"
#include "ui/framework/base_form.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/dialogs.h"
#include "shell/main/build_outputs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class ProgramPictures : public GapWindowSession {
protected:
  static QString Folder() {
    const QString dir = qEnvironmentVariable("KIVU_DOCS_IMAGES_DIR", ArtifactFolder() + "/docs_images");
    QDir().mkpath(dir);
    return dir;
  }
  // "Gap Analysis" -> "gap-analysis", "72(t)" -> "72-t".
  static QString FileName(const TCalculateFormClass& aClass) {
    QString name = QString::fromStdString(aClass.ClassGetName()).toLower();
    name.replace(QRegularExpression("[^a-z0-9]+"), "-");
    while (name.endsWith('-')) name.chop(1);
    while (name.startsWith('-')) name.remove(0, 1);
    return name;
  }
  TCalculateForm* OpenChild(const TCalculateFormClass& aClass) {
    for (int i = 0; i < 40; ++i) {
      Pump(1);
      for (QWidget* child : FMaster->Mdi().Children())
        if (auto* form = qobject_cast<TCalculateForm*>(child); form && &form->Class() == &aClass) return form;
    }
    return nullptr;
  }
};

TEST_F(ProgramPictures, TheMainWindowAndEveryCalculatorOnTheRibbonOpenAndArePictured) {
  FMaster->resize(1366, 768);
  Pump();
  const QString dir = Folder();
  EXPECT_TRUE(FMaster->grab().save(dir + "/main-window.png"));
  int pictured = 0;
  // A window that asks a modal choice of its own on opening (the
  // allocation's questionnaire) takes the choice the form proposes.
  QTimer closeModal;
  QObject::connect(&closeModal, &QTimer::timeout, [] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* form = qobject_cast<TKIVUBaseForm*>(modal))
      form->SetModalResult(mrOk);
    else if (modal)
      modal->close();
  });
  closeModal.start(200);
  for (const TCalculateFormClass* calculator : CalculateFormClasses()) {
    QAction* action = FMaster->ProgramAction(*calculator);
    if (!action || !action->isVisible() || !action->isEnabled()) continue;
    // A question a window asks on opening or closing is declined: the
    // picture shows the window as the client's data leave it.
    kui::ScriptedDialogs dialogs;
    dialogs.OnUnexpected = [](const QString&) {};
    action->trigger();
    TCalculateForm* form = OpenChild(*calculator);
    EXPECT_TRUE(form) << calculator->ClassGetName() << " did not open from its program action";
    if (!form) continue;
    Pump();
    EXPECT_TRUE(FMaster->grab().save(dir + "/" + FileName(*calculator) + ".png")) << calculator->ClassGetName();
    ++pictured;
    FMaster->SaveData(false);
    FMaster->CloseChildren();
    Pump();
  }
  EXPECT_GT(pictured, 1);
}

}  // namespace
}  // namespace kivu
