// The built program, run as a new user would: a fresh home folder, the
// offscreen platform and the test-only switch that grabs the ready window.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "db/upgrade/client_db_builder.h"
#include "settings/installation_settings.h"
#include "settings/sysinfo/system_info.h"
#include "shell/main/build_outputs.h"
#include "support/build_paths.h"
#include "test_database.h"

namespace kivu {
namespace {

struct TRun {
  int ExitCode = -1;
  std::map<QString, QString> State;
};

class ProgramRun : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FHome.isValid());
    MakeHome(FHome.path());
  }
  static void MakeHome(const QString& aHome) {
    for (const char* name : {"config", "data", "state", "runtime"}) QDir(aHome).mkpath(name);
    QFile::setPermissions(aHome + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  static QProcessEnvironment EnvironmentOf(const QString& aHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", aHome);
    env.insert("XDG_CONFIG_HOME", aHome + "/config");
    env.insert("XDG_DATA_HOME", aHome + "/data");
    env.insert("XDG_STATE_HOME", aHome + "/state");
    env.insert("XDG_RUNTIME_DIR", aHome + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
  }
  QProcessEnvironment Environment() const {
    QProcessEnvironment env = EnvironmentOf(FHome.path());
    for (const auto& [name, value] : FEnvironment) env.insert(name, value);
    return env;
  }
  QString DataFolder() const { return FHome.path() + "/data/Kestwind/Data/"; }
  std::string BugReportFolder() const { return (FHome.path() + "/state/Kestwind/Bug Reports/").toStdString(); }
  static std::string ReadFile(const std::string& aPath) {
    std::ifstream in(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Start(QProcess& aProcess, const QStringList& aArgs) const {
    aProcess.setProcessEnvironment(Environment());
    aProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    aProcess.start(test::ProgramFile(), aArgs);
    ASSERT_TRUE(aProcess.waitForStarted(10000));
  }
  // The home a first start leaves: the client database made through the whole
  // upgrade road, the support files installed, the adviser logged in, the
  // first backup and the settings. A first start takes most of a program run's
  // time, so it is made once for the run's tests that only need a program that
  // has started before; AFirstStart... checks that first start itself.
  static const std::string& FirstStartedHome() {
    static const std::string home = [] {
      // A rebuilt program or another day (a daily backup falls due) makes a new one.
      const QFileInfo program(test::ProgramFile());
      const std::string key = std::to_string(program.lastModified().toMSecsSinceEpoch()) + "-" +
                              std::to_string(program.size()) + "-" +
                              QDate::currentDate().toString("yyyyMMdd").toStdString();
      const std::string path = std::string(test::BuildTreeFolder()) + "/tests/shell/main/first_started_home-" + key;
      // Made in place, and marked made once whole: a process the program left
      // behind may still write into the folder it was started in.
      test::BuildSharedFileOnce(path + ".made", [&path](const std::string& aBuilding) {
        const QString building = QString::fromStdString(path);
        std::filesystem::remove_all(path);
        MakeHome(building);
        const QString shot = building + "/ready";
        QProcess process;
        process.setProcessEnvironment(EnvironmentOf(building));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(test::ProgramFile(), {"/TestReadyShot:" + shot});
        if (!process.waitForFinished(90000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0 || ReadState(shot + ".txt").empty()) {
          process.kill();
          process.waitForFinished();
          throw std::runtime_error("the first start of the shared home failed");
        }
        for (const char* name : {"ready", "ready.txt"}) QFile::remove(building + "/" + name);
        // The settings name their folders; a copy puts its own home in their place.
        RewriteSettingsHome(building + "/config/Kestwind/registry.ini", building, kHomeMark);
        std::ofstream(aBuilding) << "made\n";
      });
      return path;
    }();
    return home;
  }
  static constexpr const char* kHomeMark = "@FIRST_STARTED_HOME@";
  static void RewriteSettingsHome(const QString& aSettings, const QString& aFrom, const QString& aTo) {
    QFile file(aSettings);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no settings in the first-started home");
    QByteArray text = file.readAll();
    file.close();
    text.replace(aFrom.toUtf8(), aTo.toUtf8());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
      throw std::runtime_error("cannot write " + aSettings.toStdString());
  }
  // This test's home as the program leaves it after its first start.
  void StartFromAFirstStartedHome() {
    namespace fs = std::filesystem;
    const fs::path from = FirstStartedHome();
    for (const char* part : {"config", "data", "state", "Documents", "Public"})
      if (fs::exists(from / part))
        fs::copy(from / part, fs::path(FHome.path().toStdString()) / part, fs::copy_options::recursive);
    RewriteSettingsHome(FHome.path() + "/config/Kestwind/registry.ini", kHomeMark, FHome.path());
  }
  static std::map<QString, QString> ReadState(const QString& aFile) {
    std::map<QString, QString> state;
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly)) return state;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const int eq = line.indexOf('=');
      if (eq <= 0) continue;
      QString key = QString::fromUtf8(line.left(eq));
      for (int n = 2; state.count(key); ++n) key = QString::fromUtf8(line.left(eq)) + QString("#%1").arg(n);
      state[key] = QString::fromUtf8(line.mid(eq + 1));
    }
    return state;
  }
  TRun RunToReady(const QString& aShotName, QStringList aArgs = {}) {
    const QString shot = test::ArtifactFolder() + "/" + aShotName;
    QDir().mkpath(test::ArtifactFolder());
    QFile::remove(shot + ".txt");
    QProcess process;
    aArgs << "/TestReadyShot:" + shot;
    Start(process, aArgs);
    TRun run;
    if (!process.waitForFinished(90000)) {
      process.kill();
      process.waitForFinished();
      ADD_FAILURE() << "the program did not close";
      return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.State = ReadState(shot + ".txt");
    return run;
  }
  QTemporaryDir FHome;
  std::map<QString, QString> FEnvironment;  // set on top of the fresh user's environment
};

std::int64_t Count(TDBAccess& aDB, const std::string& aSQL) {
  auto tx = aDB.CreateTransaction(true);
  auto cursor = aDB.CreateCursor(tx.get(), aSQL);
  cursor->First();
  const std::int64_t value = cursor->Eof() ? -1 : cursor->FieldByName("N").AsInteger();
  cursor->Close();
  return value;
}

TEST_F(ProgramRun, AFirstStartCreatesTheDatabaseLogsInDefaultAndOpensJaneDoe) {
  const TRun run = RunToReady("main_window.png");
  EXPECT_EQ(run.ExitCode, 0);
  ASSERT_FALSE(run.State.empty());
  EXPECT_EQ(run.State.at("Caption"), "Larvenne");
  EXPECT_EQ(run.State.at("Status0"), "   Welcome to Larvenne");
  EXPECT_EQ(run.State.at("Agent"), "Default");
  EXPECT_EQ(run.State.at("FirstTime"), "1");
  EXPECT_EQ(run.State.at("Client"), "Jane Doe");
  // No stored position: the window takes the offscreen screen, not 1920 x 1080.
  EXPECT_EQ(run.State.at("Size"), run.State.at("ScreenSize"));
  EXPECT_NE(run.State.at("Size"), "1920x1080");
  EXPECT_TRUE(QFile::exists(test::ArtifactFolder() + "/main_window.png"));
  // The report store and the phrase books the build wrote are in the data folder.
  EXPECT_GT(QFileInfo(DataFolder() + "WQHReports.FDB").size(), 0);
  EXPECT_GT(QFileInfo(DataFolder() + "WQHLanguages.FDB").size(), 0);
  // The user manual and the "Getting Started" page the help page opens are in
  // the shared documents folder, and the latest-changes file is beside the program.
  const QString documents = FHome.path() + "/Public/Osprelle Solutions/Documents/";
  EXPECT_GT(QFileInfo(documents + "WQH Overview.pdf").size(), 0) << documents.toStdString();
  EXPECT_GT(QFileInfo(documents + QFileInfo(test::ProgramFile()).completeBaseName() + "-Getting Started Page.PDF").size(), 0);
  EXPECT_TRUE(QFileInfo::exists(QFileInfo(test::ProgramFile()).absolutePath() + "/Readme.txt"));

  const std::string file = (DataFolder() + kClientDatabaseFileName).toStdString();
  ASSERT_TRUE(std::filesystem::exists(file));
  TDBConnectionParams params;
  params.DatabasePath = file;
  TDBAccess db(params);
  db.Connect();
  ASSERT_TRUE(db.Connected()) << db.Error();
  EXPECT_EQ(Count(db, "select max(VERSION_ID) as N from VERSIONINFO"), 1243);
  EXPECT_EQ(Count(db, "select count(*) as N from APPVERSIONLOG"), 1);
  {
    // The version text with its edition, and the program file's date.
    auto tx = db.CreateTransaction(true);
    auto cursor = db.CreateCursor(tx.get(), "select APPVERSION, EXE_DATE from APPVERSIONLOG");
    cursor->First();
    EXPECT_EQ(cursor->FieldByName("APPVERSION").AsString(), GetAppVersion());
    const QDateTime written = QFileInfo(test::ProgramFile()).lastModified();
    const double local = 25569.0 + (written.toSecsSinceEpoch() + written.offsetFromUtc()) / 86400.0;
    EXPECT_NEAR(cursor->FieldByName("EXE_DATE").AsDateTime(), local, 2.0 / 86400);
    cursor->Close();
  }
  db.Disconnect();

  // The second start finds the database and the adviser.
  const TRun again = RunToReady("main_window_again.png");
  EXPECT_EQ(again.ExitCode, 0);
  EXPECT_EQ(again.State.at("Agent"), "Default");
  EXPECT_EQ(again.State.at("FirstTime"), "0");
  db.Connect();
  EXPECT_EQ(Count(db, "select count(*) as N from APPVERSIONLOG"), 1);
}

bool HasMessage(const TRun& aRun, const QString& aCaption) {
  for (const auto& [key, value] : aRun.State)
    if (key.startsWith("Message") && value.startsWith(aCaption + " |")) return true;
  return false;
}

TEST_F(ProgramRun, ConnectionFailuresGiveTheirMessageAndExitCode) {
  // A current database to start from (and to break copies of).
  StartFromAFirstStartedHome();
  const std::string good = (DataFolder() + kClientDatabaseFileName).toStdString();
  const std::string folder = FHome.path().toStdString();

  const std::string encrypted = folder + "/encrypted.fdb";
  std::filesystem::copy_file(good, encrypted);
  {
    TDBConnectionParams params;
    params.DatabasePath = encrypted;
    TDBAccess db(params);
    db.Connect();
    ASSERT_TRUE(db.Connected()) << db.Error();
    db.ExecuteSQL("update CLIENTINFO set ENCRYPTED = 'T'", true);
  }
  // On-disk structure 10 in the header page (the version word after the
  // page header), which the one client library here cannot open.
  const std::string older = folder + "/older.fdb";
  std::filesystem::copy_file(good, older);
  {
    std::fstream file(older, std::ios::in | std::ios::out | std::ios::binary);
    unsigned char ods[2];
    file.seekg(18);
    file.read(reinterpret_cast<char*>(ods), 2);
    ASSERT_EQ(ods[0] | (ods[1] << 8), 0x800C);
    ods[0] = 0x0A;
    file.seekp(18);
    file.write(reinterpret_cast<char*>(ods), 2);
  }

  // A database cut short is damaged, not missing.
  const std::string truncated = folder + "/truncated.fdb";
  std::filesystem::copy_file(good, truncated);
  std::filesystem::resize_file(truncated, 4096);

  struct Case {
    std::string Database;
    QString Caption;
    int ExitCode;
    bool ConnectionDialog;
  };
  // Cancelling the connection dialog ends the start-up with code 4.
  for (const Case& c : {Case{folder + "/missing.fdb", "Unable to Locate Database", 4, true},
                        Case{encrypted, "Database Encrypted", 3, false},
                        Case{older, "Database Format", 4, true},
                        Case{truncated, "Database Damaged", 4, true}}) {
    const TRun run = RunToReady("failure.png", {QString::fromStdString("/DB:" + c.Database)});
    EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Database;
    EXPECT_TRUE(HasMessage(run, c.Caption)) << c.Database;
    int messages = 0;
    for (const auto& [key, value] : run.State) messages += key.startsWith("Message");
    EXPECT_EQ(messages, 1) << c.Database << ": no further message, and never the crash reporter";
    EXPECT_EQ(run.State.count("ConnectionDialog") > 0, c.ConnectionDialog) << c.Database;
    EXPECT_EQ(run.State.count("Caption"), 0u) << c.Database;  // never ready
  }
  // The older file stored no switch of the client library: the next start opens the good database.
  const TRun next = RunToReady("failures_after.png");
  EXPECT_EQ(next.ExitCode, 0);
  EXPECT_EQ(next.State.count("Caption"), 1u);
}

// Only the message, no connection dialog, never ready, never the crash reporter.
void ExpectEndedWith(const TRun& aRun, const QString& aCaption, int aExitCode) {
  EXPECT_EQ(aRun.ExitCode, aExitCode) << aCaption.toStdString();
  EXPECT_TRUE(HasMessage(aRun, aCaption)) << aCaption.toStdString();
  int messages = 0;
  for (const auto& [key, value] : aRun.State) messages += key.startsWith("Message");
  EXPECT_EQ(messages, 1) << aCaption.toStdString();
  EXPECT_EQ(aRun.State.count("ConnectionDialog"), 0u) << aCaption.toStdString();
  EXPECT_EQ(aRun.State.count("Caption"), 0u) << aCaption.toStdString();
}

TEST_F(ProgramRun, AnEngineThatCannotBeReachedEndsWithCodeOne) {
  StartFromAFirstStartedHome();
  // A configuration that offers only the network provider: a local file
  // then has no engine to open it.
  QDir(FHome.path()).mkpath("firebird");
  QFile conf(FHome.path() + "/firebird/firebird.conf");
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("Providers = Remote\n");
  conf.close();
  FEnvironment["FIREBIRD"] = FHome.path() + "/firebird";
  ExpectEndedWith(RunToReady("unavailable.png"), "Database Unavailable", 1);
}

TEST_F(ProgramRun, ADatabaseHeldByAnotherProgramEndsWithCodeThree) {
  StartFromAFirstStartedHome();
  const QString file = DataFolder() + kClientDatabaseFileName;
  // isql keeps its attachment while its input stays open; its answer to a
  // first query shows that it holds the file.
  QProcess holder;
  holder.setProcessEnvironment(Environment());
  holder.setProcessChannelMode(QProcess::MergedChannels);
  holder.start("isql-fb", {"-q", "-user", "SYSDBA", file});
  ASSERT_TRUE(holder.waitForStarted(10000));
  holder.write("select 'ATTACHED' from RDB$DATABASE;\n");
  QByteArray answer;
  while (!answer.contains("ATTACHED") && !answer.contains("SQLSTATE") && holder.waitForReadyRead(30000))
    answer += holder.readAll();
  ASSERT_TRUE(answer.contains("ATTACHED")) << answer.toStdString();

  ExpectEndedWith(RunToReady("held.png"), "Multiple Users", 3);

  holder.write("quit;\n");
  holder.closeWriteChannel();
  ASSERT_TRUE(holder.waitForFinished(30000));
  // Once the other program let go, the program starts as usual.
  EXPECT_EQ(RunToReady("held_after.png").ExitCode, 0);
}

TEST_F(ProgramRun, DBMonitorLogsTheStartUpsStatementsWithoutThePassword) {
  StartFromAFirstStartedHome();
  const QString logFile = FHome.path() + "/state/Kestwind/KIVU_Diagnostics.log";
  const auto logText = [&] {
    QFile file(logFile);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  QFile::remove(logFile);
  ASSERT_EQ(RunToReady("dbmonitor_on.png", {"/CS", "/DBMonitor"}).ExitCode, 0);
  const QString on = logText();
  EXPECT_TRUE(on.contains("DB Monitor")) << on.left(2000).toStdString();
  EXPECT_TRUE(on.contains("CLIENTINFO", Qt::CaseInsensitive)) << on.left(2000).toStdString();
  EXPECT_FALSE(on.contains(QString::fromStdString(DefaultDBAPassword())));

  QFile::remove(logFile);
  ASSERT_EQ(RunToReady("dbmonitor_off.png", {"/CS"}).ExitCode, 0);
  const QString off = logText();
  EXPECT_FALSE(off.isEmpty());  // logging is on
  EXPECT_FALSE(off.contains("DB Monitor")) << off.left(2000).toStdString();
}

TEST_F(ProgramRun, ASecondCopyEndsWithCodeTwoAndTheFirstRaisesItsWindow) {
  const QString shot = test::ArtifactFolder() + "/first_copy.png";
  QDir().mkpath(test::ArtifactFolder());
  QFile::remove(shot + ".txt");
  QProcess first;
  Start(first, {"/TestReadyShot:" + shot, "/TestWaitForRaise"});
  // Once the first copy holds the guard, a second copy that starts while the
  // first is still starting ends with code 2 as well.
  const QString socket = FHome.path() + "/runtime/APPLICATION-KIVU.sock";
  for (int i = 0; i < 600 && !QFile::exists(socket); ++i) QThread::msleep(50);
  ASSERT_TRUE(QFile::exists(socket));
  QProcess second;
  Start(second, {});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitCode(), 2);
  // Once the first copy's window exists, a raise request reaches it. The
  // first copy closes soon after it handled one, so a later copy may find the
  // guard free: it then runs as a first copy, and closes once ready too.
  const QString laterShot = test::ArtifactFolder() + "/later_copy.png";
  int attempts = 0;
  while (first.state() == QProcess::Running && attempts++ < 60) {
    QProcess another;
    Start(another, {"/TestReadyShot:" + laterShot});
    ASSERT_TRUE(another.waitForFinished(120000));
    if (another.exitCode() != 2) {
      EXPECT_EQ(another.exitCode(), 0);
      EXPECT_TRUE(first.state() != QProcess::Running || first.waitForFinished(10000))
          << "a second copy ran while the first still held the guard";
      break;
    }
    if (first.waitForFinished(1000)) break;
  }
  if (first.state() == QProcess::Running) ASSERT_TRUE(first.waitForFinished(60000));
  EXPECT_EQ(first.exitCode(), 0);
  const auto state = ReadState(shot + ".txt");
  ASSERT_TRUE(state.count("RaiseRequests"));
  EXPECT_GE(state.at("RaiseRequests").toInt(), 1);
}

// A terminate signal after the main window is up closes the program as the
// user's close does: exit code 0 within seconds, the window position in the
// settings file, the single-instance socket gone and the database free.
TEST_F(ProgramRun, ATerminateSignalClosesLikeTheUserDoes) {
  StartFromAFirstStartedHome();
  const QString settings = FHome.path() + "/config/Kestwind/registry.ini";
  const QString socket = FHome.path() + "/runtime/APPLICATION-KIVU.sock";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ASSERT_TRUE(QFile::remove(settings));
    const QString shot = test::ArtifactFolder() + QString("/signal_%1.png").arg(signal);
    QFile::remove(shot + ".txt");
    QProcess process;
    Start(process, {"/TestReadyShot:" + shot, "/TestKeepOpen"});
    // The state file is complete once its last line is there.
    for (int i = 0; i < 1200 && !ReadState(shot + ".txt").count("Programs"); ++i) QThread::msleep(50);
    ASSERT_EQ(ReadState(shot + ".txt").count("Programs"), 1u) << "the main window was never ready";
    ASSERT_EQ(process.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(process.processId()), signal);
    ASSERT_TRUE(process.waitForFinished(15000)) << "signal " << signal << " did not end the program";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << signal;
    EXPECT_EQ(process.exitCode(), 0) << signal;
    // The close saved the machine settings with the window's position.
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << signal;
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("MainForm")) << signal;
    // The appearance settings are written as the look and feel ends.
    EXPECT_TRUE(written.contains("SkinName")) << signal;
    EXPECT_FALSE(QFile::exists(socket)) << signal;
  }
  // Nothing was left attached: the database opens and the next start is as usual.
  TDBConnectionParams params;
  params.DatabasePath = (DataFolder() + kClientDatabaseFileName).toStdString();
  TDBAccess db(params);
  db.Connect();
  ASSERT_TRUE(db.Connected()) << db.Error();
  EXPECT_EQ(Count(db, "select count(*) as N from MON$ATTACHMENTS "
                      "where MON$SYSTEM_FLAG = 0 and MON$ATTACHMENT_ID <> CURRENT_CONNECTION"),
            0);
  db.Disconnect();
  const TRun next = RunToReady("signal_after.png");
  EXPECT_EQ(next.ExitCode, 0);
  EXPECT_EQ(next.State.count("Caption"), 1u);
}

// A terminate signal, as at logout, while a change is unsaved and the
// automatic backup is due (a fresh home: never backed up): the close asks
// nothing and shows no message, yet the change is saved and the backup made,
// and the program ends with code 0 within the time a session manager gives.
TEST_F(ProgramRun, ATerminateSignalSavesTheChangeRunsTheBackupAndWaitsOnNoDialog) {
  const QString shot = test::ArtifactFolder() + "/signal_unattended.png";
  QDir().mkpath(test::ArtifactFolder());
  QFile::remove(shot + ".txt");
  QProcess process;
  Start(process, {"/TestReadyShot:" + shot, "/TestKeepOpen", "/TestEditWhenReady:Signalton"});
  for (int i = 0; i < 1200 && !ReadState(shot + ".txt").count("Programs"); ++i) QThread::msleep(50);
  ASSERT_EQ(ReadState(shot + ".txt").count("Programs"), 1u) << "the main window was never ready";
  ASSERT_EQ(process.state(), QProcess::Running);
  ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  const bool ended = process.waitForFinished(10000);
  if (!ended) {
    process.kill();
    process.waitForFinished();
  }
  ASSERT_TRUE(ended) << "the program did not end within 10 s of the signal";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0);
  // The recorder saw no message box, exception box, crash dialog or login.
  for (const auto& [key, value] : ReadState(shot + ".txt"))
    EXPECT_TRUE(!key.startsWith("Message") && !key.startsWith("Exception") && !key.startsWith("CrashDialog") &&
                !key.startsWith("ConnectionDialog"))
        << key.toStdString() << "=" << value.toStdString();

  TDBConnectionParams params;
  params.DatabasePath = (DataFolder() + kClientDatabaseFileName).toStdString();
  TDBAccess db(params);
  db.Connect();
  ASSERT_TRUE(db.Connected()) << db.Error();
  EXPECT_EQ(Count(db, "select count(*) as N from ClientInfo where City = 'Signalton'"), 1);
  db.Disconnect();
  // The automatic backup's first archive is in the backup folder.
  QStringList archives;
  QDirIterator it(FHome.path(), {"KIVU Backup*"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) archives << it.next();
  ASSERT_EQ(archives.size(), 1) << archives.join(", ").toStdString();
  EXPECT_GT(QFileInfo(archives[0]).size(), 0);
  // Nor was a box answered on the adviser's behalf: the next start has
  // nothing to say about the last close, and opens the changed client.
  const TRun next = RunToReady("signal_unattended_after.png");
  EXPECT_EQ(next.ExitCode, 0);
  for (const auto& [key, value] : next.State)
    EXPECT_FALSE(key.startsWith("Message")) << value.toStdString();
  EXPECT_EQ(next.State.count("Caption"), 1u);
}

// A second signal while the close of the first is still running ends the
// process at once. Two signals held while the program is stopped arrive
// together when it goes on: the first asks for the close, the second ends it.
TEST_F(ProgramRun, ASecondSignalDuringTheCloseEndsTheProgramAtOnce) {
  StartFromAFirstStartedHome();
  const QString shot = test::ArtifactFolder() + "/signals_twice.png";
  QFile::remove(shot + ".txt");
  QProcess process;
  Start(process, {"/TestReadyShot:" + shot, "/TestKeepOpen"});
  for (int i = 0; i < 1200 && !ReadState(shot + ".txt").count("Programs"); ++i) QThread::msleep(50);
  ASSERT_EQ(ReadState(shot + ".txt").count("Programs"), 1u);
  const pid_t pid = static_cast<pid_t>(process.processId());
  ::kill(pid, SIGSTOP);
  ::kill(pid, SIGINT);
  ::kill(pid, SIGTERM);
  ::kill(pid, SIGCONT);
  ASSERT_TRUE(process.waitForFinished(15000));
  EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "exit code " << process.exitCode();
  // The system freed the guard's lock: the next start runs as usual.
  EXPECT_EQ(RunToReady("signals_after.png").ExitCode, 0);
}

// An exception that leaves a window's handler reaches the crash dialog, no
// plain message box, and leaves a report whose header names the open
// client's ID but not the client; the program goes on to be ready.
TEST_F(ProgramRun, AnExceptionFromAHandlerReachesTheCrashDialogAndTheProgramGoesOn) {
  const TRun run = RunToReady("handler_exception.png", {"/TestThrowWhenReady"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.State.count("Exception"), 0u);
  ASSERT_EQ(run.State.count("CrashDialog"), 1u);
  EXPECT_EQ(run.State.at("CrashDialog"), "EKIVUException | A handler failed on purpose. | send shown");
  EXPECT_EQ(run.State.count("CrashDialog#2"), 0u);
  EXPECT_EQ(run.State.at("Caption"), "Larvenne");
  const std::string report = ReadFile(BugReportFolder() + "KIVUBugReport00001.TXT");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.rfind("Agent information", 0), 0u);
  EXPECT_NE(report.find("active client file: ["), std::string::npos) << report.substr(0, 600);
  EXPECT_EQ(report.find("active client file: [0]"), std::string::npos) << "Jane Doe is open";
  EXPECT_EQ(report.find("Jane"), std::string::npos);
  EXPECT_EQ(report.find("Doe"), std::string::npos);
  EXPECT_EQ(QString::fromStdString(report).indexOf("password", 0, Qt::CaseInsensitive), -1);
  EXPECT_NE(report.find("exception class    : EKIVUException"), std::string::npos);
  EXPECT_NE(ReadFile(BugReportFolder() + "BugReportLog.txt").find("KIVUBugReport00001=0,"), std::string::npos);
}

// No in "Exception Opening Database" passes the exception to the crash
// reporter, as the question promises: the crash dialog and a report, no
// plain message box; the start-up then ends as failed.
TEST_F(ProgramRun, NoInExceptionOpeningDatabaseReachesTheCrashDialog) {
  const TRun run = RunToReady("opening_database_exception.png", {"/TestThrowOpeningDatabase"});
  EXPECT_EQ(run.ExitCode, 5);
  int asked = 0;
  for (const auto& [key, value] : run.State)
    if (key.startsWith("Message") && value.startsWith("Exception Opening Database | ")) ++asked;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(run.State.count("Exception"), 0u);
  ASSERT_EQ(run.State.count("CrashDialog"), 1u);
  EXPECT_EQ(run.State.at("CrashDialog"),
            "EKIVUException | The client file could not be read on purpose. | send shown");
  EXPECT_NE(ReadFile(BugReportFolder() + "KIVUBugReport00001.TXT").find("The client file could not be read"),
            std::string::npos);
}

// A first start whose client database cannot be made (a file stands where
// the data folder belongs) shows why and ends with the failed start-up's
// code, not 0.
TEST_F(ProgramRun, AFailedStartUpShowsItsErrorAndEndsWithCodeFive) {
  const QString blocked = QFileInfo(QDir::cleanPath(DataFolder())).absolutePath();
  QDir().mkpath(QFileInfo(blocked).absolutePath());
  QFile file(blocked);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const TRun run = RunToReady("start_up_failed.png");
  EXPECT_EQ(run.ExitCode, 5);
  // Said in the program's words, not through the exception dialog.
  EXPECT_EQ(run.State.count("Exception"), 0u);
  ASSERT_TRUE(HasMessage(run, "Creating Database"));
  EXPECT_TRUE(run.State.at("Message").contains(QString("The client database \"%1\" could not be created")
                                                   .arg(DataFolder() + kClientDatabaseFileName)))
      << run.State.at("Message").toStdString();
  EXPECT_EQ(run.State.count("Caption"), 0u);  // never ready
}

// A database this computer opened before and that has gone is not made
// again, empty, behind the adviser's back: start-up says it is missing and
// offers to locate it, restore it or make a new one; declining all three
// ends the program with the refused-database code and leaves no new file.
TEST_F(ProgramRun, AMissingDatabaseOpenedBeforeIsNotMadeAgainUnasked) {
  StartFromAFirstStartedHome();
  const QString file = DataFolder() + kClientDatabaseFileName;
  ASSERT_TRUE(QFile::remove(file));
  const TRun run = RunToReady("missing_again.png");
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_TRUE(HasMessage(run, "Client Database Missing"));
  int asked = 0;
  for (const auto& [key, value] : run.State)
    if (key.startsWith("Message") && value.startsWith("Client Database Missing |")) {
      ++asked;
      EXPECT_TRUE(value.contains("is missing. This computer opened it before")) << value.toStdString();
    }
  EXPECT_EQ(asked, 3);  // locate, restore, create
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace kivu
