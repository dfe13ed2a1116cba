#pragma once
// Settings tests' private world plus a questionnaire database: the test
// store (built once per run from data/test_store.ini) or the shipped one,
// copied into a folder that "/SupportPath" names. The program's module is
// made afresh by every test.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "calculators/asset_allocation/store/asset_allocate_dm.h"
#include "calculators/asset_allocation/tools/aa_store_writer.h"
#include "settings/settings_env.h"
#include "support/build_paths.h"

namespace kivu::testing {

class AADBEnv : public SettingsEnv {
protected:
  void SetUp() override {
    SettingsEnv::SetUp();
    const std::string lock =
        (std::filesystem::temp_directory_path() / ("kivu-fb-lock-" + std::to_string(getuid()))).string();
    std::filesystem::create_directories(lock);
    setenv("FIREBIRD_LOCK", lock.c_str(), 0);
    FreeAssetAllocateDM();
  }
  void TearDown() override {
    FreeAssetAllocateDM();
    SettingsEnv::TearDown();
  }

  static const std::string& BuiltTestStore() {
    static const std::string file = [] {
      const std::filesystem::path folder =
          std::filesystem::temp_directory_path() / ("kivu-aa-store-" + std::to_string(getpid()));
      std::filesystem::create_directories(folder);
      const std::string path = (folder / kAssetAllocDBFileName).string();
      std::filesystem::remove(path);
      WriteAAStore(path, ReadAAStoreSources(std::string(kivu::test::SourceTreeFolder()) + "/tests/calculators/asset_allocation/data/test_store.ini"));
      return path;
    }();
    return file;
  }

  // The database file copied into the support folder; its path there.
  std::string UseStore(const std::string& aBuilt) {
    const std::filesystem::path folder = FFolder / "support";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / kAssetAllocDBFileName;
    std::filesystem::copy_file(aBuilt, file, std::filesystem::copy_options::overwrite_existing);
    SetArgs({"/SupportPath:" + folder.string()});
    return file.string();
  }
  std::string UseTestStore() { return UseStore(BuiltTestStore()); }
  std::string UseShippedStore() { return UseStore(std::string(kivu::test::BuildTreeFolder()) + "/data/ASSETALLOCATION.FDB"); }
};

}  // namespace kivu::testing
