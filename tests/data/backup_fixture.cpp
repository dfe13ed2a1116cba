#include "backup_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>

#include "data/backup_archive.h"
#include "data/backup_comment.h"
#include "data/backup_journal.h"
#include "db/access/db_access.h"
#include "db/access/db_connection.h"

namespace kivu::test {
namespace {

std::string ExtractFileDir(const std::string& aPath) { return aPath.substr(0, aPath.rfind('/')); }

constexpr const char* kSchema = R"(
create table CLIENTINFO (CLIENT_ID integer not null primary key, FIRSTNAME varchar(40), LASTNAME varchar(40),
  INCOME double precision);
create table PERSONINFO (PERSON_ID integer not null primary key, CLIENT_ID integer, AGE integer);
create table EMPTYINFO (ID integer);
)";

constexpr const char* kRows = R"(
set term ^ ;
execute block as
declare i integer = 1;
begin
  while (i <= 200) do begin
    insert into CLIENTINFO values (:i, 'First' || :i, 'Last' || :i, :i * 1000.25);
    insert into PERSONINFO values (:i * 2, :i, 30 + mod(:i, 40));
    insert into PERSONINFO values (:i * 2 + 1, :i, 31 + mod(:i, 40));
    i = i + 1;
  end
end^
set term ; ^
)";

TDBConnectionParams EmbeddedParams(const std::string& aFile) {
  TDBConnectionParams p = TestParams(aFile);  // sets the private lock folder
  p.Server.clear();
  p.Port.clear();
  p.Password.clear();
  return p;
}

}  // namespace

std::string ShellQuote(const std::string& aText) {
  std::string out = "'";
  for (char c : aText) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

const std::string& SourceDatabaseFile() {
  static TTempFolder folder;
  static const std::string file = [] {
    const std::string path = folder.Path() + "/source.fdb";
    const TDBConnectionParams params = EmbeddedParams(path);
    CreateTestDatabase(params);
    TDBAccess db(params);
    db.Connect();
    db.ExecuteScript(kSchema);
    db.ExecuteScript(kRows);
    db.Disconnect();
    return path;
  }();
  return file;
}

const std::string& SourceBackupFile() {
  static const std::string file = [] {
    const std::string path = ExtractFileDir(SourceDatabaseFile()) + "/source.fbk";
    std::string output;
    if (RunCommand("gbak -b -user SYSDBA " + ShellQuote(SourceDatabaseFile()) + " " + ShellQuote(path), &output) != 0)
      throw std::runtime_error("gbak failed: " + output);
    return path;
  }();
  return file;
}

const std::string& SourceArchiveFile() {
  static const std::string file = [] {
    const std::string folder = ExtractFileDir(SourceDatabaseFile()) + "/archive/";
    std::filesystem::create_directories(folder);
    TFBBackupData job;
    job.SetDBUserName("SYSDBA");
    job.SetDBPassword("");
    std::string errorMsg;
    job.BackupData(SourceDatabaseFile(), folder + "KIVU Backup1.zip", {}, errorMsg);
    if (!job.Succeeded()) throw std::runtime_error("the source archive was not made: " + errorMsg);
    return job.DestFileName();
  }();
  return file;
}

void CopySourceDatabase(const std::string& aTarget) {
  std::filesystem::copy_file(SourceDatabaseFile(), aTarget, std::filesystem::copy_options::overwrite_existing);
  ::chmod(aTarget.c_str(), 0600);
}

std::string DumpClientRows(const std::string& aDatabaseFile, const TDBConnectionParams* aServer) {
  TDBConnectionParams params = aServer ? *aServer : EmbeddedParams(aDatabaseFile);
  params.DatabasePath = aDatabaseFile;
  TDBAccess db(params);
  db.Connect();
  if (!db.Connected()) throw std::runtime_error("cannot open " + aDatabaseFile + ": " + db.Error());
  std::ostringstream out;
  for (const char* sql : {"select CLIENT_ID, FIRSTNAME, LASTNAME, INCOME from CLIENTINFO order by CLIENT_ID",
                          "select PERSON_ID, CLIENT_ID, AGE, 0 from PERSONINFO order by PERSON_ID"}) {
    auto c = db.CreateCursor(nullptr, sql);
    for (c->First(); !c->Eof(); c->Next())
      out << c->Fields(0).AsString() << "|" << c->Fields(1).AsString() << "|" << c->Fields(2).AsString() << "|"
          << c->Fields(3).AsString() << "\n";
  }
  db.Disconnect();
  return out.str();
}

int RunCommand(const std::string& aCommand, std::string* aOutput) {
  std::FILE* pipe = ::popen((aCommand + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::string output;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  const int status = ::pclose(pipe);
  if (aOutput) *aOutput = output;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void MakeMarkedArchive(const std::string& aName, const std::string& aMarker) {
  const std::string content = aName + ".content";
  {
    std::ofstream out(content);
    out << aMarker;
  }
  WriteBackupArchive(aName, content, "marker.fbk",
                     BuildBackupComment(45000, "Test", "/x/KIVUClientData.FDB", "", "marker.fbk", false), {}, "");
  std::filesystem::remove(content);
}

std::string ReadMarker(const std::string& aArchive) {
  if (!std::filesystem::exists(aArchive)) return {};
  const std::string target = aArchive + ".read";
  std::filesystem::remove(target);
  TBackupArchiveReader reader(aArchive);
  reader.ReadEntry(0, "", target);
  std::ifstream in(target);
  std::string marker((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(target);
  return marker;
}

void BackupJobTest::SetUp() {
  FFolder = std::make_unique<TTempFolder>();
  std::filesystem::create_directories(FFolder->Path() + "/live");
  std::filesystem::create_directories(BackupFolder());
  FLive = FFolder->Path() + "/live/KIVUClientData.FDB";
  CopySourceDatabase(FLive);
  SetBackupJournalFolder(JournalFolder());
  SetBackupAgentNameProvider([] { return std::string("Jos\xC3\xA9 N\xC3\xBA\xC3\xB1" "ez"); });
  SetSystemInfoTextProvider([] { return std::string("OS: Test Linux\r\nCPU Speed: 2400 MHz"); });
}

void BackupJobTest::TearDown() {
  SetBackupJournalFolder({});
  FFolder.reset();
}

std::vector<std::string> BackupJobTest::BackupFolderEntries() const {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(BackupFolder()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void BackupJobTest::MakeTenCopies(const std::string& aName) {
  for (int n = 1; n <= 10; ++n) MakeMarkedArchive(BackupFolder() + aName + std::to_string(n) + ".zip", "copy " + std::to_string(n));
}

std::vector<std::string> BackupJobTest::CopyMarkers(const std::string& aName) const {
  std::vector<std::string> markers;
  for (int n = 1; n <= 10; ++n) markers.push_back(ReadMarker(BackupFolder() + aName + std::to_string(n) + ".zip"));
  return markers;
}

std::unique_ptr<TFBBackupData> BackupJobTest::MakeJob() const {
  auto job = std::make_unique<TFBBackupData>();
  job->SetDBUserName("SYSDBA");
  job->SetDBPassword("");
  return job;
}

}  // namespace kivu::test
