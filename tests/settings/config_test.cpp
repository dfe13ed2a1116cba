#include "settings/config.h"

#include <gtest/gtest.h>

#include <sstream>

#include "shared/diag_logger.h"
#include "settings/mru_clients_setup.h"
#include "settings/settings_env.h"
#include "settings/system_setup.h"

namespace kivu {
namespace {

// A settings class of some later area: one key, read with a default.
class TSampleSetup : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TSampleSetup";
  explicit TSampleSetup(TMemIniFile* aIni) : TBaseConfig(aIni) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override {
    if (aIni.ReadBool("Sample", "Fail", false)) throw EConvertError("'x' is not a valid integer value");
    Value = aIni.ReadInteger("Sample", "Value", 42);
  }
  void SaveSettings(TMemIniFile& aIni) override { aIni.WriteInteger("Sample", "Value", Value); }
  int Value = 42;
};

class Config : public testing::SettingsEnv {
protected:
  Config() {
    FRegister.Add("72t", ConfigClass<TSampleSetup>());  // out of order on purpose
    FRegister.Add("System", ConfigClass<TSystemSetup>());
    FRegister.Add("MRU", ConfigClass<TMRUClientsSetup>());
    FRoot = std::make_unique<TConfig>(FRegister);
    FRoot->SetFileINIFileSource([this] { return &FProgramINI; });
  }
  TConfigClasses FRegister;
  TMemIniFile FProgramINI;
  std::unique_ptr<TConfig> FRoot;
};

TEST_F(Config, LookupIgnoresCaseAndGivesOneObject) {
  TBaseConfig* system = FRoot->GetBaseConfig("System");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(FRoot->GetBaseConfig("system"), system);
  EXPECT_EQ(FRoot->GetBaseConfig("SYSTEM"), system);
  EXPECT_EQ(FRoot->Get<TSystemSetup>(), system);
  EXPECT_EQ(FRoot->Get<TSampleSetup>("72T"), FRoot->GetBaseConfigByClass(ConfigClass<TSampleSetup>()));
  EXPECT_EQ(FRoot->GetBaseConfig("Unknown"), nullptr);
  EXPECT_EQ(system->FileINIFile(), &FProgramINI);
  EXPECT_EQ(system->DBINIFile(), &FRoot->INIFile());
  EXPECT_EQ(system->Root(), FRoot.get());
}

TEST_F(Config, RecordsFollowTheProgramsOrderWhateverTheRegistrationOrder) {
  ASSERT_EQ(FRegister.Count(), 3);
  EXPECT_EQ(FRegister.Item(0).Name(), "System");
  EXPECT_EQ(FRegister.Item(1).Name(), "MRU");
  EXPECT_EQ(FRegister.Item(2).Name(), "72t");
}

TEST_F(Config, LoadingAnEmptyTextCreatesEveryObjectWithItsDefaults) {
  EXPECT_FALSE(FRoot->Loaded());
  FRoot->LoadFromStream(nullptr);
  EXPECT_TRUE(FRoot->Loaded());
  auto* system = FRoot->Get<TSystemSetup>("System");
  EXPECT_EQ(system->LargeIconCount(), 4);
  EXPECT_EQ(system->FileNumber(), -1);
  EXPECT_EQ(system->BackupFile(), "c:\\KIVU.zip");
  EXPECT_EQ(FRoot->Get<TMRUClientsSetup>("MRU")->SaveCount(), 5);
  EXPECT_EQ(FRoot->Get<TSampleSetup>("72t")->Value, 42);
}

TEST_F(Config, SaveBeforeAnyLoadOrLookupWritesAnEmptyText) { EXPECT_EQ(FRoot->SaveToText(), ""); }

TEST_F(Config, SectionsNoClassKnowsSurviveASave) {
  std::istringstream in("[Old Feature]\r\nKeep=this value\r\n[Sample]\r\nValue=7\r\n");
  FRoot->LoadFromStream(&in);
  EXPECT_EQ(FRoot->Get<TSampleSetup>("72t")->Value, 7);
  FRoot->Get<TSampleSetup>("72t")->Value = 8;
  std::ostringstream out;
  FRoot->SaveToStream(out);
  TMemIniFile saved;
  saved.LoadFromText(out.str());
  EXPECT_EQ(saved.ReadString("Old Feature", "Keep", ""), "this value");
  EXPECT_EQ(saved.ReadInteger("Sample", "Value", 0), 8);
  EXPECT_TRUE(saved.SectionExists("Main"));  // the created System object wrote too
}

TEST_F(Config, ObjectsOnlyCreatedByLookupAreSavedAndOthersKeepTheirSections) {
  FRoot->INIFile().WriteString("MRUClients", "Count", "garbage kept");
  FRoot->Get<TSampleSetup>("72t")->Value = 3;
  const std::string text = FRoot->SaveToText();
  EXPECT_NE(text.find("Value=3"), std::string::npos);
  EXPECT_NE(text.find("Count=garbage kept"), std::string::npos);  // MRU never created
  EXPECT_EQ(text.find("[Main]"), std::string::npos);
}

TEST_F(Config, ASecondAdvisersTextReplacesTheFirstsValues) {
  FRoot->LoadFromText("[Sample]\nValue=1\n[MRUClients]\nCount=1\n[MRUClient]\nClientID1=77\n");
  auto* mru = FRoot->Get<TMRUClientsSetup>("MRU");
  EXPECT_EQ(mru->Count(), 1);
  FRoot->LoadFromStream(nullptr);
  FRoot->LoadFromText("[Sample]\nValue=2\n");
  EXPECT_EQ(FRoot->Get<TMRUClientsSetup>("MRU"), mru);  // same object, references stay valid
  EXPECT_EQ(mru->Count(), 0);                           // no clients of the first adviser
  EXPECT_EQ(FRoot->Get<TSampleSetup>("72t")->Value, 2);
}

TEST_F(Config, UTF8ByteOrderMarkIsRead) {
  FRoot->LoadFromText("\xEF\xBB\xBF[Main]\nData Path=/home/Łukasz/Data\n");
  EXPECT_EQ(FRoot->Get<TSystemSetup>("System")->BDEDataPath(), "/home/Łukasz/Data");
}

TEST_F(Config, FailedLoadFallsBackToDefaultsAndRefusesToSaveOverTheStoredText) {
  FRoot->LoadFromText("[Sample]\nValue=5\n");
  EXPECT_EQ(FRoot->Get<TSampleSetup>("72t")->Value, 5);
  const std::string stored = "[Main]\nLargeIconCount=9\n[Sample]\nFail=1\nValue=6\n";
  EXPECT_THROW(FRoot->LoadFromText(stored), EConfigLoadError);
  EXPECT_NE(FRoot->LoadError().find("is not a valid integer"), std::string::npos);
  EXPECT_TRUE(FRoot->SaveBlocked());
  EXPECT_EQ(FRoot->DamagedText(), stored);
  EXPECT_EQ(FRoot->Get<TSampleSetup>("72t")->Value, 42);               // back to defaults
  EXPECT_EQ(FRoot->Get<TSystemSetup>("System")->LargeIconCount(), 4);  // not half-loaded
  std::ostringstream out;
  EXPECT_THROW(FRoot->SaveToStream(out), EConfigSaveBlocked);
  EXPECT_EQ(out.str(), "");
  EXPECT_THROW(FRoot->SaveToText(), EConfigSaveBlocked);

  FRoot->LoadFromText("[Sample]\nValue=9\n");  // a good load lifts the block
  EXPECT_FALSE(FRoot->SaveBlocked());
  EXPECT_NE(FRoot->SaveToText().find("Value=9"), std::string::npos);
}

TEST_F(Config, CallerReportedDamageBlocksTheSaveToo) {
  FRoot->MarkLoadFailed("The stored settings do not decompress", std::string("\x78\x9c\x01", 3));
  EXPECT_THROW(FRoot->SaveToText(), EConfigSaveBlocked);
  EXPECT_EQ(FRoot->DamagedText().size(), 3u);
}

TEST_F(Config, PicturesAreBinaryValuesAndAMissingOneLeavesThePicture) {
  TMemIniFile ini;
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 13);
  TBaseConfig::WriteImage(ini, jpeg, "Branding", "Logo");
  std::string read = "old";
  TBaseConfig::ReadImage(ini, read, "Branding", "Logo");
  EXPECT_EQ(read, jpeg);
  TBaseConfig::ReadImage(ini, read, "Branding", "Missing");
  EXPECT_EQ(read, jpeg);
}

TEST_F(Config, ClassesRegisteredAfterTheRootExistReachIt) {
  FreeConfig();
  const int before = SetupClassRegister().Count();
  TConfig* root = GetConfig();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetBaseConfig("LateArea"), nullptr);
  RegisterSetupClass<TSampleSetup>("LateArea");
  EXPECT_NE(root->GetBaseConfig("latearea"), nullptr);
  EXPECT_EQ(SetupClassRegister().Count(), before + 1);
  FreeConfig();
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TEST_F(Config, TheLogShowsTheLayoutOfASettingsTextButNoValue) {
  const std::string logFile = FFolder / "diag.log";
  DiagLogger().SetLogFileName(logFile);
  SetArgs({"/CS"});
  InitCodeSiteLogging();
  FRoot->LoadFromText("[Backup]\nPassword=Secret-Backup-Word\n[Sample]\nValue=31337\n");
  std::ostringstream out;
  FRoot->SaveToStream(out);
  SetArgs({});
  InitCodeSiteLogging();
  const std::string log = testing::ReadWholeFile(logFile);
  EXPECT_NE(log.find("Loading from Stream"), std::string::npos);
  EXPECT_NE(log.find("Password"), std::string::npos);  // the key name is there
  EXPECT_EQ(log.find("Secret-Backup-Word"), std::string::npos);
  EXPECT_EQ(log.find("31337"), std::string::npos);
}

}  // namespace
}  // namespace kivu
