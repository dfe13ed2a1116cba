// The main of the window tests: an offscreen QApplication at 96 dpi with the
// Fusion style, the Qt dispatcher of the UI-thread queue installed, and no
// real dialog (an unexpected one fails the running test).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ui/framework/dialogs.h"
#include "ui/framework/qt_ui_dispatcher.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_FONT_DPI", "96", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("LANG", "C.UTF-8", 1);
  std::string runtimeDir = "/tmp/kivu-ui-test-XXXXXX";
  if (mkdtemp(runtimeDir.data())) setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  kivu::kui::QtUiDispatcher dispatcher;
  // A dialog no test expected fails that test instead of waiting for a click.
  kivu::kui::ScriptedDialogs noDialogs;
  noDialogs.OnUnexpected = [](const QString& aDescription) {
    ADD_FAILURE() << "Unexpected dialog: " << aDescription.toStdString();
  };
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  rmdir(runtimeDir.c_str());
  return result;
}
