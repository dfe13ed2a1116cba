#include "settings/system_setup.h"

#include <gtest/gtest.h>

#include "settings/mru_clients_setup.h"
#include "settings/settings_env.h"

namespace kivu {
namespace {

class SystemSettings : public testing::SettingsEnv {
protected:
  SystemSettings() {
    FRegister.Add("System", ConfigClass<TSystemSetup>());
    FRegister.Add("IntCalc", ConfigClass<TIntCalcSetup>());
    FRegister.Add("ShowDialogs", ConfigClass<TShowDialogs>());
    FRoot = std::make_unique<TConfig>(FRegister);
    FRoot->SetFileINIFileSource([this] { return &FProgramINI; });
  }
  TSystemSetup& System() { return *FRoot->Get<TSystemSetup>("System"); }
  TConfigClasses FRegister;
  TMemIniFile FProgramINI;
  std::unique_ptr<TConfig> FRoot;
};

TEST_F(SystemSettings, FirstTimeAdvisersDoNotSeeTheTSPAllocationNotice) {
  FRoot->SetFirstTimeLoadingConfig(true);
  FRoot->LoadFromStream(nullptr);
  EXPECT_FALSE(System().ShowTSPAllocMethodChange());
  FRoot->SetFirstTimeLoadingConfig(false);
  FRoot->LoadFromText("[Main]\nFileNumber=12\n");
  EXPECT_TRUE(System().ShowTSPAllocMethodChange());
  EXPECT_EQ(System().FileNumber(), 12);
}

TEST_F(SystemSettings, StoredValuesAreReadAndRangesChecked) {
  FRoot->LoadFromText("[Main]\nClientEditDisplayMode=5\nLargeIconCount=7\nStatusBar=0\nData Path=/Old/BDE\n"
                      "[Backup]\nFile Name=/home/a/Backup.zip\n[InterestCalc]\nUseDates=1\nGridDisplayType=2\n"
                      "[Diaglos]\nShortDateFormat=0\n");
  EXPECT_EQ(System().ClientEditDisplayMode(), cedmSimple);
  EXPECT_EQ(System().LargeIconCount(), 7);
  EXPECT_FALSE(System().StatusVisible());
  EXPECT_EQ(System().BDEDataPath(), "/Old/BDE");  // the case of a path is kept
  EXPECT_EQ(System().BackupFile(), "/home/a/Backup.zip");
  EXPECT_TRUE(FRoot->Get<TIntCalcSetup>("IntCalc")->UseDates());
  EXPECT_EQ(FRoot->Get<TIntCalcSetup>("IntCalc")->GridDisplayType(), 2);
  auto* dialogs = FRoot->Get<TShowDialogs>("ShowDialogs");
  EXPECT_FALSE(dialogs->ShortDateFormat());
  dialogs->Reset();
  EXPECT_TRUE(dialogs->ShortDateFormat());
}

TEST_F(SystemSettings, TheOldBackupFolderListIsDroppedAndTheRestSaved) {
  FRoot->LoadFromText("[BackupDirs]\nItem0=/x\n[Main]\nDimBackgroundForModals=0\n");
  EXPECT_FALSE(FRoot->INIFile().SectionExists("BackupDirs"));
  System().SetHideProgTabs(true);
  TMemIniFile saved;
  saved.LoadFromText(FRoot->SaveToText());
  EXPECT_FALSE(saved.SectionExists("BackupDirs"));
  EXPECT_FALSE(saved.ReadBool("Main", "DimBackgroundForModals", true));
  EXPECT_TRUE(saved.ReadBool("Main", "HideProgTabs", false));
  EXPECT_FALSE(saved.ValueExists("Main", "Data Path"));  // read, never written
  EXPECT_EQ(saved.ReadString("Backup", "File Name", ""), "c:\\KIVU.zip");
}

TEST_F(SystemSettings, CommonDialogStyleLivesInTheRegistryAndIsRestoredAfterADialog) {
  TSystemSetup& system = System();
  EXPECT_TRUE(system.UseLatestCommonDialogs());
  {
    TRegistry reg(TRegRoot::CurrentUser, true);
    EXPECT_TRUE(reg.KeyExists("\\Software\\Kestwind, Inc.\\Dialogs"));  // made, empty
  }
  system.SetUseLatestCommonDialogs(false);
  ResetRegistryStores();
  EXPECT_FALSE(system.UseLatestCommonDialogs());
  EXPECT_TRUE(TSystemSetup::LatestCommonDialogStyle());
  system.BeforeShowCmnDlg();
  EXPECT_FALSE(TSystemSetup::LatestCommonDialogStyle());
  system.AfterShowCmnDlg();
  EXPECT_TRUE(TSystemSetup::LatestCommonDialogStyle());
  EXPECT_FALSE(system.UseLatestCommonDialogs());
}

TEST(MRUClients, MostRecentFirstAtMostTen) {
  TMRUClientsSetup mru;
  for (int id : {1, 2, 3}) mru.AddMRUID(id);  // 3 2 1
  mru.AddMRUID(3);
  mru.AddMRUID(0);
  mru.AddMRUID(-4);
  EXPECT_EQ(mru.Count(), 3);
  mru.AddMRUID(1);  // the third comes first, the others keep their order
  EXPECT_EQ(mru.GetClientID(0), 1);
  EXPECT_EQ(mru.GetClientID(1), 3);
  EXPECT_EQ(mru.GetClientID(2), 2);
  for (int id = 10; id < 20; ++id) mru.AddMRUID(id);
  EXPECT_EQ(mru.Count(), 10);
  EXPECT_EQ(mru.GetClientID(9), 10);  // the oldest went
  EXPECT_EQ(mru.GetClientID(10), -1);
  mru.SetSaveCount(12);
  EXPECT_EQ(mru.SaveCount(), 10);
}

TEST(MRUClients, LoadSkipsBadIdentifiersReadsAtMostTenAndStartsEmpty) {
  TMRUClientsSetup mru;
  mru.AddMRUID(99);  // another adviser's client
  TMemIniFile ini;
  std::string text = "[MRUClients]\nCount=15\nSaveCount=3\n[MRUClient]\n";
  for (int i = 1; i <= 15; ++i) text += "ClientID" + std::to_string(i) + "=" + std::to_string(i == 2 ? 0 : i) + "\n";
  ini.LoadFromText(text);
  mru.LoadSettings(ini);
  EXPECT_EQ(mru.Count(), 9);  // 1..10 without the 0
  EXPECT_EQ(mru.GetClientID(0), 1);
  EXPECT_EQ(mru.GetClientID(1), 3);
  EXPECT_EQ(mru.SaveCount(), 3);
  TMemIniFile saved;
  saved.WriteString("MRUClient", "ClientID12", "stale");
  mru.SaveSettings(saved);
  EXPECT_EQ(saved.ReadInteger("MRUClients", "Count", 0), 9);
  EXPECT_EQ(saved.ReadInteger("MRUClient", "ClientID9", 0), 10);
  EXPECT_FALSE(saved.ValueExists("MRUClient", "ClientID12"));
}

}  // namespace
}  // namespace kivu
