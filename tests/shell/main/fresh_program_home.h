#pragma once
// A fresh data folder and settings folder for one test suite, as a new
// user's first start meets them. The settings start over as well: they name
// the client database's folder, and a suite run after another in one process
// must not look for the database in the earlier suite's deleted folder. That
// holds for every copy the process keeps of them: the program's INI settings,
// the adviser's settings and the user's settings store as read from the
// earlier folder (a main window closed there wrote its database path into it).
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/registry/registry.h"
#include "settings/config.h"
#include "settings/ini_file_config.h"

namespace kivu::test {

class FreshProgramHome {
public:
  FreshProgramHome() {
    StartOver();
    const QString config = FDir.path() + "/config";
    QDir().mkpath(config);
    Point(0, FDir.path());
    Point(1, config);
  }
  ~FreshProgramHome() {
    StartOver();
    for (std::size_t i = 0; i < kVariables.size(); ++i) {
      if (FHad[i]) setenv(kVariables[i], FOld[i].c_str(), 1);
      else unsetenv(kVariables[i]);
    }
  }
  FreshProgramHome(const FreshProgramHome&) = delete;
  FreshProgramHome& operator=(const FreshProgramHome&) = delete;

  bool isValid() const { return FDir.isValid(); }
  // The data folder; the settings folder is its "config" sub-folder.
  QString path() const { return FDir.path(); }

private:
  static constexpr std::array<const char*, 2> kVariables{"XDG_DATA_HOME", "XDG_CONFIG_HOME"};

  static void StartOver() {
    FreeConfig();
    FreeINIFileConfig();
    ResetRegistryStores();
  }
  void Point(std::size_t aIndex, const QString& aFolder) {
    const char* old = std::getenv(kVariables[aIndex]);
    FHad[aIndex] = old != nullptr;
    FOld[aIndex] = old ? old : "";
    setenv(kVariables[aIndex], aFolder.toUtf8().constData(), 1);
  }

  QTemporaryDir FDir;
  std::array<std::string, 2> FOld;
  std::array<bool, 2> FHad{};
};

}  // namespace kivu::test
