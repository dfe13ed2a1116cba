#include "shared/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/file_size_limit.h"
#include "platform/temp_folder.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"

namespace kivu::test {
namespace {

using kivu::testing::ReadWholeFile;
using kivu::testing::WriteWholeFile;

int ModeOf(const std::string& aFileName) {
  struct stat st {};
  return ::stat(aFileName.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

std::size_t EntriesIn(const std::string& aFolder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(aFolder)) ++n;
  return n;
}

// Each writer replaces a small file with 64 KiB under a 16 KiB file-size
// limit, as a full disk would stop it: it reports the failure, the old file
// keeps every byte, and no temporary file is left beside it.
TEST(AtomicFile, AWriteThatFailsLeavesTheOldFileWhole) {
  const std::string big(64 << 10, 'x');
  TMemIniFile bigIni;
  for (int i = 0; i < 4000; ++i) bigIni.WriteString("Section", "Key" + std::to_string(i), "a value of some length");
  struct TCase {
    const char* Name;
    std::function<std::string(const std::string&)> Write;  // "" or the failure
  };
  const TCase cases[] = {
      {"bytes", [&](const std::string& f) { return ReplaceFileContents(f, big); }},
      {"private bytes", [&](const std::string& f) { return ReplaceFileContents(f, big, kPrivateFileMode); }},
      {"a writer given a name",
       [&](const std::string& f) {
         return ReplaceFileByWriter(f, [&](const std::string& aTemp) {
           std::ofstream out(aTemp, std::ios::binary | std::ios::trunc);
           out << big;
           out.close();
           return out ? std::string() : std::string("the writer failed");
         });
       }},
      {"INI SaveToFile",
       [&](const std::string& f) {
         try {
           bigIni.SaveToFile(f);
         } catch (const EStreamError& e) {
           return std::string(e.what());
         }
         return std::string();
       }},
      {"INI UpdateFile",
       [&](const std::string& f) {
         TMemIniFile ini(f);
         for (int i = 0; i < 4000; ++i) ini.WriteString("Section", "Key" + std::to_string(i), "a value of some length");
         try {
           ini.UpdateFile();
         } catch (const EStreamError& e) {
           return std::string(e.what());
         }
         return std::string();
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    kivu::testing::TTempFolder dir;
    const std::string file = dir / "kept.ini";
    const std::string old = "[Section]\r\nKey0=the old value\r\n";
    WriteWholeFile(file, old);
    std::string problem;
    {
      TFileSizeLimit limit(16 << 10);
      problem = c.Write(file);
    }
    // The routine's own reason names the file and the system's reason; a
    // writer's reason is passed on as it stands.
    const std::string expected = std::string(c.Name) == "a writer given a name"
                                     ? "the writer failed"
                                     : "Unable to save the file \"" + file + "\": File too large.";
    EXPECT_NE(problem.find(expected), std::string::npos) << problem;
    EXPECT_EQ(ReadWholeFile(file), old);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
    // Without the limit the same writer replaces the file.
    EXPECT_EQ(c.Write(file), "");
    EXPECT_GT(ReadWholeFile(file).size(), 16u << 10);
    EXPECT_EQ(EntriesIn(dir.Path()), 1u);
  }
}

TEST(AtomicFile, TheNewFileTakesTheModeAskedFor) {
  kivu::testing::TTempFolder dir;
  const mode_t mask = ::umask(022);
  const std::string kept = dir / "kept", fresh = dir / "fresh", usual = dir / "usual", mine = dir / "mine";
  WriteWholeFile(kept, "old");
  WriteWholeFile(usual, "old");
  ::chmod(kept.c_str(), 0640);
  ::chmod(usual.c_str(), 0600);
  EXPECT_EQ(ReplaceFileContents(kept, "new"), "");
  EXPECT_EQ(ReplaceFileContents(fresh, "new"), "");
  EXPECT_EQ(ReplaceFileContents(usual, "new", kUsualFileMode), "");
  WriteWholeFile(mine, "old");
  ::chmod(mine.c_str(), 0644);
  EXPECT_EQ(ReplaceFileContents(mine, "new", kPrivateFileMode), "");
  ::umask(mask);
  EXPECT_EQ(ModeOf(kept), 0640);
  EXPECT_EQ(ModeOf(fresh), 0644);
  EXPECT_EQ(ModeOf(usual), 0644);
  EXPECT_EQ(ModeOf(mine), 0600);
  EXPECT_EQ(ReadWholeFile(mine), "new");
}

TEST(AtomicFile, AFolderThatTakesNoFileIsReported) {
  kivu::testing::TTempFolder dir;
  WriteWholeFile(dir / "plain", "x");
  EXPECT_NE(ReplaceFileContents(dir / "plain/inside.txt", "new").find("Unable to save the file"), std::string::npos);
  // A writer that raises leaves nothing behind, and the exception goes on.
  EXPECT_THROW(ReplaceFileByWriter(dir / "raised.txt", [](const std::string&) -> std::string {
                 throw std::logic_error("refused");
               }),
               std::logic_error);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

}  // namespace
}  // namespace kivu::test
