// The main of the chart tests: an offscreen QApplication with the Fusion
// style and the Qt dispatcher of the UI-thread queue. The density is 96 dpi
// unless QT_FONT_DPI asks for another (a test runs itself at 120 and 144).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ui/framework/qt_ui_dispatcher.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_FONT_DPI", "96", 0);
  setenv("QT_SCALE_FACTOR", "1", 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("LANG", "C.UTF-8", 1);
  std::string runtimeDir = "/tmp/kivu-chart-test-XXXXXX";
  if (mkdtemp(runtimeDir.data())) setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  QApplication app(argc, argv);
  QApplication::setStyle("Fusion");
  kivu::kui::QtUiDispatcher dispatcher;
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  rmdir(runtimeDir.c_str());
  return result;
}
