// The main of the start-up tests: an offscreen QApplication on a 1366x768
// screen (the smallest the program is laid out for) with the Qt dispatcher
// of the UI-thread queue, private folders for settings, data and the
// instance lock, and no real dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "ui/framework/dialogs.h"
#include "ui/framework/qt_ui_dispatcher.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LANG", "C.UTF-8", 1);
  std::string home = "/tmp/kivu-shell-test-XXXXXX";
  if (mkdtemp(home.data())) {
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
      const std::string dir = home + "/" + name;
      mkdir(dir.c_str(), 0700);
      setenv(name, dir.c_str(), 1);
    }
    setenv("HOME", home.c_str(), 1);
    const std::string screen = home + "/screen_1366x768.json";
    std::ofstream(screen) << R"({"screens": [{"name": "1366x768", "x": 0, "y": 0, "width": 1366, "height": 768}]})";
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
  }
  QApplication app(argc, argv);
  kivu::kui::QtUiDispatcher dispatcher;
  kivu::kui::ScriptedDialogs noDialogs;
  noDialogs.OnUnexpected = [](const QString& aDescription) {
    ADD_FAILURE() << "Unexpected dialog: " << aDescription.toStdString();
  };
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::system(("rm -rf '" + home + "'").c_str());
  return result;
}
