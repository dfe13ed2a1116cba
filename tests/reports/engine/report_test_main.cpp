// The main of the engine tests: an offscreen QGuiApplication at 96 dpi.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("QT_FONT_DPI", "96", 1);
  setenv("LANG", "C.UTF-8", 1);
  std::string runtimeDir = "/tmp/kivu-report-test-XXXXXX";
  if (mkdtemp(runtimeDir.data())) setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  rmdir(runtimeDir.c_str());
  return result;
}
