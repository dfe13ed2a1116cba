#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/registry/registry.h"
#include "platform/temp_folder.h"
#include "settings/reg_values.h"
#include "settings/sysinfo/system_info.h"

namespace kivu {
namespace {

TEST(SystemInfo, VersionTexts) {
  EXPECT_EQ(FormatAppVersion("12.1.0.45"), "12.1.0.45Dorvalia");
  EXPECT_EQ(FormatAppVersion(""), "Dorvalia");
  EXPECT_NE(GetAppVersion().find("Dorvalia"), std::string::npos);
  EXPECT_GT(GetEXEDate(), 0);
  for (const auto& [versionClass, name] : std::vector<std::pair<int, std::string>>{
           {-1, "Unknown"}, {0, "Windows 95"}, {6, "Windows XP"}, {7, "Vista"}, {8, "Unknown"}, {-7, "Unknown"}})
    EXPECT_EQ(WindowsVersionName(versionClass), name);
  EXPECT_EQ(GetWindowsVersionName(), "Unknown");
}

TEST(SystemInfo, BytesToPrintable) {
  EXPECT_EQ(BytesToPrintable(std::string("A\0z", 3)), "A $00 $7A");
  EXPECT_EQ(BytesToPrintable(std::string("\x1F y\xFF", 4)), " $1F y $FF");
  EXPECT_EQ(BytesToPrintable(""), "");
}

TEST(SystemInfo, ProcFilesAndTheirAbsence) {
  const std::string cpu = "processor\t: 0\nmodel name\t:  Example CPU @ 3.00GHz \ncpu MHz\t\t: 2999.998\n";
  EXPECT_EQ(ProcessorNameFrom(cpu), "Example CPU @ 3.00GHz");
  EXPECT_EQ(CPUSpeedFrom(cpu), "2999MHz");
  EXPECT_EQ(CPUSpeedFrom(""), "Unavailable");
  EXPECT_EQ(CPUSpeedFrom("cpu MHz : n/a"), "Unavailable");
  EXPECT_EQ(MemoryInfoTextFrom("MemTotal:       16252928 kB\nMemFree: 1 kB\nMemAvailable:    8126464 kB\n"),
            "Total Physical Memory: 15,872 MB\r\nPhys Memory Available: 7,936 MB");
  EXPECT_EQ(MemoryInfoTextFrom(""), "Total Physical Memory: 0 MB\r\nPhys Memory Available: 0 MB");
}

TEST(SystemInfo, LiveSourcesOfThisMachine) {
  EXPECT_EQ(GetWindowsUserName().rfind("Error: ", 0), std::string::npos);
  EXPECT_FALSE(GetWindowsUserName().empty());
  const std::string machine = GetMachineInfoText(mipProcessor | mipDrives);
  EXPECT_EQ(machine.rfind("System:", 0), 0u) << machine;
  EXPECT_EQ(GetMachineInfoText(0), "");
  const std::string memory = GetMemoryInfoText();
  EXPECT_EQ(memory.rfind("Total Physical Memory: ", 0), 0u);
  EXPECT_NE(memory.find(" MB\r\nPhys Memory Available: "), std::string::npos);
}

TEST(SystemInfo, ReportHoldsItsItemsInOrderAndSurvivesAFailingItem) {
  TSystemInfoSources sources;
  sources.CPUSpeed = [] { return std::string("2999MHz"); };
  sources.ProcessorName = [] { return std::string("Example CPU"); };
  sources.ScreenSize = [] { return std::pair<int, int>(1920, 1080); };
  sources.MemoryInfo = [] { return std::string("MEM"); };
  sources.EXEDate = [] { return TDateTime(45000); };
  sources.MachineInfo = [] { return std::string("System: $09"); };
  const std::string report = GetSystemInfoText(sources);
  EXPECT_EQ(report, "CPU Speed: 2999MHz\r\nProcessor: Example CPU\r\nScreen: 1920, 1080\r\nMEM\r\nOS: Unknown\r\n"
                    "EXE Date: 3/15/2023\r\nSystem: $09");
  sources.ProcessorName = [] () -> std::string { throw std::runtime_error("no cpu"); };
  sources.ScreenSize = [] () -> std::pair<int, int> { throw std::logic_error("no screen"); };
  sources.MachineInfo = [] () -> std::string { throw std::runtime_error("ignored"); };
  EXPECT_EQ(GetSystemInfoText(sources),
            "CPU Speed: 2999MHz\r\nUnable to get processor information & count. (no cpu [runtime_error])"
            "Screen: Unavailable (logic_error)\r\nMEM\r\nOS: Unknown\r\nEXE Date: 3/15/2023");
  // The real sources give a report too.
  EXPECT_NE(GetSystemInfoText().find("OS: Unknown\r\nEXE Date: "), std::string::npos);
}

TEST(SystemInfo, RegistryListsAndTheProgramKey) {
  testing::TTempFolder folder;
  SetRegistryFileName(TRegRoot::CurrentUser, folder / "user.reg");
  {
    auto reg = OpenProgramRegistry(TRegRoot::CurrentUser, false);
    ASSERT_TRUE(reg->HasCurrentKey());
    WriteRegList(*reg, "List", {"a", "", "b"});
    reg->WriteString("Name", "value");
  }
  auto reg = OpenProgramRegistry(TRegRoot::CurrentUser, true);
  TRegistry sub;
  ASSERT_TRUE(OpenSubKey(*reg, "List", false, sub));
  EXPECT_EQ(sub.ReadInteger("Count"), 3);
  EXPECT_EQ(sub.ReadString("Item1"), "");
  EXPECT_EQ(sub.ReadString("Item2"), "b");
  EXPECT_EQ(ReadRegList(*reg, "List"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ReadRegistryString(TRegRoot::CurrentUser, "Software\\Kestwind, Inc.", "Name"), "value");
  EXPECT_EQ(ReadRegistryString(TRegRoot::CurrentUser, "Software\\Nothing", "Name"), "");
  SetRegistryFileName(TRegRoot::CurrentUser, "");
}

// The account's comment names a person only before its first comma, and
// not when it just repeats the login name, as system accounts do.
TEST(SystemInfo, TheAccountsFullNameIsTheCommentsFirstFieldUnlessItIsTheLoginName) {
  struct TCase {
    const char *Comment, *Login, *Name;
  } const cases[] = {
      {"Morgan Lee,Room 4,555-0100,,", "mlee", "Morgan Lee"},
      {"  Morgan Lee  ", "mlee", "Morgan Lee"},
      {"root", "root", ""},
      {"Root", "root", ""},
      {"", "mlee", ""},
      {",,,", "mlee", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(AccountFullNameFrom(c.Comment, c.Login), c.Name) << "[" << c.Comment << "]";
}

}  // namespace
}  // namespace kivu
