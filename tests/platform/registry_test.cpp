#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "platform/temp_folder.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"

namespace kivu {
namespace {

using testing::ReadWholeFile;
using testing::TTempFolder;
using testing::WriteWholeFile;

TEST(RegistryStore, TextKeepsTypesAndEscapesAndEmptyKeys) {
  TRegistryStore store;
  store.CreateKey("Software\\Kestwind, Inc.\\Dialogs");
  TRegValue text{"AgentName", TRegDataType::rdString, "line 1\r\n\"quoted\" \\ back\x01", 0, ""};
  TRegValue number{"LastConnection", TRegDataType::rdInteger, "", -1, ""};
  TRegValue bytes{"LastBackupDate", TRegDataType::rdBinary, "", 0, std::string("\x00\xff\x10", 3)};
  for (const auto& v : {text, number, bytes}) store.SetValue("Software\\Kestwind, Inc.\\Database", v);

  TRegistryStore copy;
  copy.LoadFromText(store.SaveToText());
  EXPECT_TRUE(copy.KeyExists("software\\KESTWIND, INC.\\dialogs"));  // empty key survives
  ASSERT_NE(copy.FindValue("Software\\Kestwind, Inc.\\Database", "agentname"), nullptr);
  EXPECT_EQ(copy.FindValue("Software\\Kestwind, Inc.\\Database", "AgentName")->Text, text.Text);
  EXPECT_EQ(copy.FindValue("Software\\Kestwind, Inc.\\Database", "LastConnection")->Integer, -1);
  EXPECT_EQ(copy.FindValue("Software\\Kestwind, Inc.\\Database", "LastBackupDate")->Bytes, bytes.Bytes);
  EXPECT_EQ(copy.SubKeyNames("Software\\Kestwind, Inc."), (std::vector<std::string>{"Dialogs", "Database"}));
}

TEST(RegistryStore, DamagedTextNamesTheLineAndLeavesTheStoreEmpty) {
  TRegistryStore store;
  for (const std::string text : {"\"Orphan\"=dword:1\n", "[A]\n\"X\"=dword:zz\n", "[A]\nnot a value\n",
                                 "[A]\n\"X\"=\"open\n", "[A]\n\"X\"=hex:abc\n"}) {
    store.CreateKey("Before");
    try {
      store.LoadFromText(text);
      ADD_FAILURE() << text;
    } catch (const ERegistryException& e) {
      EXPECT_NE(std::string(e.what()).find("line "), std::string::npos);
    }
    EXPECT_FALSE(store.KeyExists("Before"));
  }
}

TEST(RegistryStore, TextsRoundTripByteForByteInAFileMarkedAsUtf8) {
  TRegistryStore store;
  const std::string accented = "Donn\xC3\xA9" "es";  // "Données"
  const std::string latin1 = "caf\xE9";             // not valid UTF-8
  store.SetValue("K", {"Folder", TRegDataType::rdString, accented, 0, ""});
  store.SetValue("K", {"Legacy", TRegDataType::rdString, latin1, 0, ""});
  const std::string text = store.SaveToText();
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(text.find("\"Donn\xC3\xA9" "es\""), std::string::npos);  // readable as it stands
  EXPECT_NE(text.find("\"caf\\xe9\""), std::string::npos);           // the stray byte escaped
  for (int round = 0; round < 2; ++round) {
    TRegistryStore copy;
    copy.LoadFromText(round == 0 ? text : [&] {
      TRegistryStore again;
      again.LoadFromText(text);
      return again.SaveToText();
    }());
    EXPECT_EQ(copy.FindValue("K", "Folder")->Text, accented) << round;
    EXPECT_EQ(copy.FindValue("K", "Legacy")->Text, latin1) << round;
  }
  // Files written before the mark are still told apart by their bytes.
  TRegistryStore old;
  old.LoadFromText("[K]\n\"Folder\"=\"caf\xE9\"\n");
  EXPECT_EQ(old.FindValue("K", "Folder")->Text, "caf\xC3\xA9");
  old.LoadFromText("[K]\n\"Folder\"=\"Donn\xC3\xA9" "es\"\n");
  EXPECT_EQ(old.FindValue("K", "Folder")->Text, accented);
}

TEST(RegistryStore, ADamagedLineIsNamedByItsKeyAndValueNeverByItsText) {
  TRegistryStore store;
  try {
    store.LoadFromText("[Software\\Kestwind, Inc.\\Database]\n\"AgentPassword\"=s3cr3t-in-clear\n");
    FAIL();
  } catch (const ERegistryException& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    EXPECT_NE(message.find("Software\\Kestwind, Inc.\\Database"), std::string::npos) << message;
    EXPECT_NE(message.find("AgentPassword"), std::string::npos) << message;
  }
}

TEST(RegistryStore, DeleteKeyRemovesItsSubkeysOnly) {
  TRegistryStore store;
  store.CreateKey("A\\B\\C");
  store.CreateKey("A\\BB");
  EXPECT_TRUE(store.DeleteKey("a\\b"));
  EXPECT_FALSE(store.KeyExists("A\\B\\C"));
  EXPECT_TRUE(store.KeyExists("A\\BB"));
  EXPECT_FALSE(store.DeleteKey("A\\B"));
}

class RegistryFiles : public ::testing::Test {
protected:
  void SetUp() override {
    SetRegistryFileName(TRegRoot::CurrentUser, FFolder / "user/registry.ini");
    SetRegistryFileName(TRegRoot::LocalMachine, FFolder / "machine/registry.ini");
  }
  void TearDown() override {
    SetRegistryFileName(TRegRoot::CurrentUser, "");
    SetRegistryFileName(TRegRoot::LocalMachine, "");
  }
  TTempFolder FFolder;
};

TEST_F(RegistryFiles, WritesAreKeptInAUserOnlyFileAndReadBack) {
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Kestwind, Inc.\\MainForm", true));
    reg.WriteInteger("Height", 700);
    reg.WriteFloat("When", 45000.5);
  }
  struct stat st {};
  ASSERT_EQ(stat((FFolder / "user/registry.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ResetRegistryStores();
  TRegistry reg(TRegRoot::CurrentUser, true);
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\Kestwind, Inc."));
  ASSERT_TRUE(reg.OpenKeyReadOnly("MainForm"));  // relative to the current key
  EXPECT_EQ(reg.ReadInteger("HEIGHT"), 700);
  EXPECT_DOUBLE_EQ(reg.ReadFloat("When"), 45000.5);
  EXPECT_THROW(reg.ReadString("Height"), ERegistryException);  // wrong type
  EXPECT_THROW(reg.ReadInteger("Missing"), ERegistryException);
  EXPECT_THROW(reg.WriteInteger("Height", 1), ERegistryException);  // read-only
}

TEST_F(RegistryFiles, ABatchWritesTheFileOnceAtItsEnd) {
  const std::string file = FFolder / "user/registry.ini";
  {
    TRegistryBatch batch(TRegRoot::CurrentUser);
    for (int i = 0; i < 3; ++i) {
      TRegistry reg;
      reg.OpenKey("\\K" + std::to_string(i), true);
      reg.WriteInteger("V", i);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    batch.Commit();
    EXPECT_NE(ReadWholeFile(file).find("[K2]"), std::string::npos);
  }
  {
    TRegistryBatch batch(TRegRoot::CurrentUser);
    TRegistry reg;
    reg.OpenKey("\\Late", true);
  }  // left without Commit: written all the same
  EXPECT_NE(ReadWholeFile(file).find("[Late]"), std::string::npos);
}

TEST_F(RegistryFiles, ReadOnlyCursorCreatesNothing) {
  TRegistry reg(TRegRoot::LocalMachine, true);
  EXPECT_FALSE(reg.OpenKey("\\Software\\Kestwind, Inc.", true));
  EXPECT_FALSE(reg.CreateKey("X"));
  reg.Flush();
  EXPECT_FALSE(std::filesystem::exists(FFolder / "machine/registry.ini"));
}

TEST_F(RegistryFiles, DamagedUserFileIsMovedAsideAndNotOverwritten) {
  std::filesystem::create_directories(FFolder / "user");
  const std::string damaged = "[Software\\Kestwind, Inc.]\ngarbage\n";
  WriteWholeFile(FFolder / "user/registry.ini", damaged);
  const TRegistryLoadProblem& problem = RegistryLoadProblem(TRegRoot::CurrentUser);
  EXPECT_TRUE(problem.Failed);
  EXPECT_NE(problem.Message.find("line 2"), std::string::npos);
  EXPECT_EQ(problem.KeptAs, FFolder / "user/registry.ini.damaged");
  {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey("\\Software\\Kestwind, Inc.", true));
    EXPECT_FALSE(reg.ValueExists("anything"));
    reg.WriteInteger("Fresh", 1);
  }
  EXPECT_EQ(ReadWholeFile(problem.KeptAs), damaged);
}

TEST_F(RegistryFiles, ADamagedPasswordLineLeavesNoValueInTheLog) {
  const std::string log = FFolder / "diag.log";
  const std::string oldLog = DiagLogger().LogFileName();
  DiagLogger().SetLogFileName(log);
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  std::filesystem::create_directories(FFolder / "user");
  WriteWholeFile(FFolder / "user/registry.ini",
                 "[Software\\Kestwind, Inc.\\Database]\n\"AgentPassword\"=hunter2-in-clear\n");
  EXPECT_TRUE(RegistryLoadProblem(TRegRoot::CurrentUser).Failed);
  SetCommandLine(std::vector<std::string>{"kivu"});
  InitCodeSiteLogging();
  DiagLogger().SetLogFileName(oldLog);
  const std::string text = ReadWholeFile(log);
  EXPECT_NE(text.find("AgentPassword"), std::string::npos) << text;
  EXPECT_EQ(text.find("hunter2"), std::string::npos) << text;
}

// A file the program may not read is neither moved aside nor replaced. As
// root every file is readable, so the program then runs as another user in a
// child process.
TEST(RegistryUnreadableFile, IsLeftAsItIsAndWritesAreRefused) {
  char pattern[] = "/tmp/kivu-unreadable-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  chmod(folder.c_str(), 0777);  // the other user could replace a file here
  const std::string file = folder + "/registry.ini";
  const std::string stored = "[Software\\Kestwind, Inc.\\Database]\n\"AgentName\"=\"kept\"\n";
  WriteWholeFile(file, stored);
  chmod(file.c_str(), 0);
  // 0: behaved; other codes say which check failed.
  const auto run = [&]() -> int {
    SetRegistryFileName(TRegRoot::CurrentUser, file);
    const TRegistryLoadProblem& problem = RegistryLoadProblem(TRegRoot::CurrentUser);
    if (!problem.Failed || problem.Message.find("cannot be read") == std::string::npos) return 2;
    if (!problem.KeptAs.empty()) return 3;
    TRegistry reg;
    if (!reg.OpenKey("\\Software\\Kestwind, Inc.\\Database", true)) return 4;
    reg.WriteString("AgentName", "");
    try {
      reg.Flush();
      return 5;
    } catch (const ERegistryException& e) {
      if (std::string(e.what()).find("cannot be read") == std::string::npos) return 6;
    }
    SetRegistryFileName(TRegRoot::CurrentUser, "");  // the destructor writes nothing now
    return 0;
  };
  int result = 0;
  if (geteuid() != 0) {
    result = run();
  } else {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(1);
      _exit(run());
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    result = WEXITSTATUS(status);
  }
  EXPECT_EQ(result, 0);
  chmod(file.c_str(), 0600);
  EXPECT_EQ(ReadWholeFile(file), stored);
  EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// Damaged files come from disks and editors: whatever the bytes, reading
// either succeeds or raises ERegistryException, and what it read writes back
// to a text that reads the same.
TEST(RegistryStore, RandomDamageNeverBreaksTheReader) {
  TRegistryStore source;
  source.SetValue("Software\\Kestwind, Inc.\\Database", {"AgentName", TRegDataType::rdString, "a \"b\" \\c", 0, ""});
  source.SetValue("Software\\Kestwind, Inc.\\Database", {"Days", TRegDataType::rdInteger, "", 30, ""});
  source.SetValue("Software\\Kestwind, Inc.\\Database\\X", {"Bin", TRegDataType::rdBinary, "", 0, "\x01\x02"});
  const std::string text = source.SaveToText();
  std::mt19937 random(20261215);
  const std::string alphabet = "[]\\\"=:\n\r x0fdwordhex;";
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = text;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      const size_t pos = random() % damaged.size();
      switch (random() % 3) {
        case 0: damaged[pos] = alphabet[random() % alphabet.size()]; break;
        case 1: damaged.erase(pos, 1 + random() % 8); break;
        default: damaged.insert(pos, 1, static_cast<char>(random() % 256)); break;
      }
      if (damaged.empty()) damaged = "x";
    }
    TRegistryStore store;
    try {
      store.LoadFromText(damaged);
    } catch (const ERegistryException&) {
      continue;
    }
    TRegistryStore again;
    again.LoadFromText(store.SaveToText());
    EXPECT_EQ(again.SaveToText(), store.SaveToText());
  }
}

}  // namespace
}  // namespace kivu
