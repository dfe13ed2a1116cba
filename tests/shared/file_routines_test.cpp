#include "shared/file_routines.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

namespace fs = std::filesystem;

class FileRoutines : public ::testing::Test {
protected:
  void SetUp() override {
    FRoot = fs::temp_directory_path() / ("kivu_files_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FRoot);
    fs::create_directories(FRoot);
  }
  void TearDown() override {
    fs::permissions(FRoot, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(FRoot);
  }
  std::string Path(const std::string& aName) const { return (FRoot / aName).string(); }
  std::string Folder() const { return FRoot.string() + "/"; }
  void Touch(const std::string& aName, const std::string& aText = "x") const {
    std::ofstream(Path(aName), std::ios::binary) << aText;
  }
  static std::string Read(const std::string& aFile) {
    std::ifstream in(aFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  fs::path FRoot;
};

TEST_F(FileRoutines, PathPieces) {
  EXPECT_EQ(RemoveTrailingBackslash("C:\\Data\\"), "C:\\Data");
  EXPECT_EQ(RemoveTrailingBackslash("/srv/data/"), "/srv/data");
  EXPECT_EQ(RemoveTrailingBackslash("/srv/data"), "/srv/data");
  EXPECT_EQ(ExtractFilePath("/a/b/c.ini"), "/a/b/");
  EXPECT_EQ(ExtractFileName("/a/b/c.ini"), "c.ini");
  EXPECT_EQ(ExtractFilePath("c.ini"), "");
  EXPECT_EQ(ExtractFileName(GetExeFileName()), "kivu_shared_tests");
  EXPECT_EQ(GetTempFolder().back(), '/');
}

TEST_F(FileRoutines, MasksIgnoreCase) {
  EXPECT_TRUE(MatchesMask("Report.RTM", "*.rtm"));
  EXPECT_TRUE(MatchesMask("noext", "*.*"));
  EXPECT_TRUE(MatchesMask("a1.txt", "a?.txt"));
  EXPECT_FALSE(MatchesMask("a12.txt", "a?.txt"));
  EXPECT_TRUE(MatchesMask("backup_2024.fbk", "backup*2024*.fbk"));
  EXPECT_FALSE(MatchesMask("backup.zip", "*.fbk"));
}

TEST_F(FileRoutines, SizesAndDates) {
  Touch("five.txt", "12345");
  EXPECT_EQ(GetFileSizeByName(Path("five.txt")), 5);
  EXPECT_EQ(GetFileSizeByName(Path("missing.txt")), -1);
  const TDateTime when = EncodeDate(2023, 7, 4) + EncodeTime(10, 30, 0, 0);
  ASSERT_TRUE(SetFileDate(Path("five.txt"), when));
  EXPECT_NEAR(GetFileModifiedDate(Path("five.txt")), when, 1.0 / 86400);
  EXPECT_FALSE(SetFileDate(Path("missing.txt"), when));
  TDateTime c = 1, w = 1, a = 1;
  EXPECT_FALSE(GetFileDates(Path("missing.txt"), c, w, a));
  EXPECT_EQ(c + w + a, 0);
  EXPECT_EQ(GetFileModifiedDate(Path("missing.txt")), 0);

  Touch("old.fbk");
  Touch("new.fbk");
  Touch("newest.txt");
  SetFileDate(Path("old.fbk"), EncodeDate(2020, 1, 1));
  SetFileDate(Path("new.fbk"), EncodeDate(2022, 1, 1));
  SetFileDate(Path("newest.txt"), EncodeDate(2024, 1, 1));
  std::string newest;
  EXPECT_NEAR(FindNewestFile(Folder() + "*.FBK", newest), EncodeDate(2022, 1, 1), 1.0 / 86400);
  EXPECT_EQ(newest, Path("new.fbk"));
  EXPECT_EQ(FindNewestFile(Folder() + "*.zip", newest), 0);
  EXPECT_EQ(newest, "");
}

TEST_F(FileRoutines, ListingFilesAndFolders) {
  Touch("b.ini");
  Touch("a.INI");
  Touch("c.txt");
  Touch(".hidden.ini");
  fs::create_directories(FRoot / "Sub1");
  fs::create_directories(FRoot / "sub2");
  fs::create_directories(FRoot / ".git");
  std::vector<std::string> list{"left over"};
  ListFiles(Folder(), "*.ini", list, true, 20);
  EXPECT_EQ(list, (std::vector<std::string>{Path("a.INI"), Path("b.ini")}));
  ListFiles(Folder() + "*.ini", "", list, false, 20);
  EXPECT_EQ(list, (std::vector<std::string>{Path("a.INI"), Path("b.ini")}));  // path + "*" finds no folders
  ListFiles(Folder(), "*.txt", list, false, 20);
  EXPECT_EQ(list, (std::vector<std::string>{Path("c.txt"), Path("Sub1"), Path("sub2")}));
  ListFiles(Folder(), "*.*", list, false, 2);
  EXPECT_EQ(list.size(), 2u);
  ListFiles(Folder(), "*.*", list, false, 0);  // no limit
  EXPECT_EQ(list.size(), 5u);
  Touch("sub.ini");
  ListFiles(Folder() + "su", "*.ini", list, false, 20);  // typed text: matching files, then folders
  EXPECT_EQ(list, (std::vector<std::string>{Path("sub.ini"), Path("Sub1"), Path("sub2")}));
  std::remove(Path("sub.ini").c_str());
  ListSubFolders(Folder(), false, list, 20);
  EXPECT_EQ(list, (std::vector<std::string>{Path("Sub1"), Path("sub2")}));
  ListSubFolders(Folder(), true, list, 20);
  EXPECT_EQ(list, (std::vector<std::string>{Path(".git"), Path("Sub1"), Path("sub2")}));
  ListSubFolders(Folder() + "s", false, list, 1);
  EXPECT_EQ(list, (std::vector<std::string>{Path("Sub1")}));

  DeleteFiles(FRoot.string(), "*.ini");
  EXPECT_FALSE(FileExists(Path("a.INI")));
  EXPECT_FALSE(FileExists(Path(".hidden.ini")));
  EXPECT_TRUE(FileExists(Path("c.txt")));
  EXPECT_TRUE(DirectoryExists(Path("Sub1")));
}

TEST_F(FileRoutines, CheckDirectoryFallsBackToTheDefault) {
  std::string folder = Path("made/with/parents");
  CheckDirectory(folder, Path("default"));
  EXPECT_EQ(folder, Path("made/with/parents"));
  EXPECT_TRUE(DirectoryExists(folder));
  Touch("blocker");
  folder = Path("blocker/sub");
  CheckDirectory(folder, Path("default"));
  EXPECT_EQ(folder, Path("default"));
  EXPECT_TRUE(DirectoryExists(Path("default")));
}

TEST_F(FileRoutines, TemporaryAndUniqueNames) {
  const std::string temp = MakeTempFileName("kivu/");
  EXPECT_TRUE(FileExists(temp));
  EXPECT_EQ(ExtractFilePath(temp), GetTempFolder());
  EXPECT_NE(MakeTempFileName("kivu"), temp);
  std::remove(temp.c_str());
  Touch("Report1.pdf");
  Touch("Report2.pdf");
  EXPECT_EQ(GetUniqueFileName(Folder() + "Report", ".pdf"), Path("Report3.pdf"));
  EXPECT_EQ(GetUniqueFileName(Folder() + "Other", ".pdf"), Path("Other1.pdf"));
  // A "%" in a folder or name is a character like any other.
  const std::string percent = Folder() + "100% done/";
  std::filesystem::create_directories(percent);
  std::ofstream(percent + "Report%s1.pdf").put('x');
  EXPECT_EQ(GetUniqueFileName(percent + "Report%s", ".pdf"), percent + "Report%s2.pdf");
}

TEST_F(FileRoutines, CanWriteToFolder) {
  Touch("chk.tmp");
  EXPECT_TRUE(CanWriteToFolder(FRoot.string()));
  EXPECT_TRUE(FileExists(Path("chk.tmp")));   // an existing file is left alone
  EXPECT_FALSE(FileExists(Path("chk1.tmp")));  // the probe is gone again
  EXPECT_FALSE(CanWriteToFolder(Path("missing")));
  if (::geteuid() != 0) {  // root writes anywhere
    fs::permissions(FRoot, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(CanWriteToFolder(FRoot.string()));
  }
}

TEST_F(FileRoutines, SafeRenameFile) {
  fs::create_directories(FRoot / "target");
  Touch("same.txt", "one");
  Touch("taken.txt", "old");
  EXPECT_TRUE(SafeRenameFile(Path("same.txt"), Path("taken.txt")));  // same folder, replacing
  EXPECT_EQ(Read(Path("taken.txt")), "one");
  EXPECT_FALSE(FileExists(Path("same.txt")));

  Touch("target/taken.txt", "older");
  // A file of the source's name in the target folder is another, live file:
  // moving "import/X.FDB" to "Data/X-import.FDB" must leave "Data/X.FDB".
  Touch("target/moved.txt", "live file of the same name");
  Touch("moved.txt", "two");
  EXPECT_TRUE(SafeRenameFile(Path("moved.txt"), Path("target/taken.txt")));
  EXPECT_EQ(Read(Path("target/taken.txt")), "two");
  EXPECT_EQ(Read(Path("target/moved.txt")), "live file of the same name");
  EXPECT_FALSE(FileExists(Path("moved.txt")));
  EXPECT_EQ(std::distance(fs::directory_iterator(FRoot / "target"), fs::directory_iterator()), 2);

  EXPECT_FALSE(SafeRenameFile(Path("missing.txt"), Path("other.txt")));
  try {
    SafeRenameFile(Path("missing.txt"), Path("target/x.txt"));
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("unable to rename " + Path("missing.txt") + " to " + Path("target/"), 0), 0u)
        << e.what();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(FRoot / "target"), fs::directory_iterator()), 2);  // nothing left
}

}  // namespace
}  // namespace kivu
