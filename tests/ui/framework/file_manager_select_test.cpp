#include "ui/framework/file_manager_select.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "settings/data_folders.h"

namespace kivu::kui {

// The file manager's side of the call, as a desktop's would take it.
class FakeFileManager : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
  QStringList Received() {
    QMutexLocker lock(&FMutex);
    return FUris;
  }
public slots:
  void ShowItems(const QStringList& aUris, const QString&) {
    QMutexLocker lock(&FMutex);
    FUris += aUris;
  }

private:
  QMutex FMutex;
  QStringList FUris;
};

namespace {

// A private bus of our own, so no desktop service is reached or started.
class FakeSessionBus : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    const QString config = FDir.filePath("bus.conf");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>")
                   .arg(FDir.path())
                   .toUtf8());
    file.close();
    FDaemon.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address=1"});
    if (!FDaemon.waitForStarted(5000)) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_TRUE(FDaemon.waitForReadyRead(5000));
    FAddress = QString::fromUtf8(FDaemon.readLine()).trimmed();
    FOpened.clear();
    SetFolderOpener([this](const std::string& aFolder) {
      FOpened.push_back(aFolder);
      return true;
    });
  }
  void TearDown() override {
    SetFolderItemSelector(nullptr);
    SetFolderOpener(nullptr);
    QDBusConnection::disconnectFromBus("fm-client");
    QDBusConnection::disconnectFromBus("fm-server");
    if (FThread.isRunning()) {
      FThread.quit();
      FThread.wait();
    }
    FDaemon.kill();
    FDaemon.waitForFinished(5000);
  }
  QDBusConnection Client() { return QDBusConnection::connectToBus(FAddress, "fm-client"); }
  // Serves the fake on a thread of its own, as the call from the UI thread blocks.
  FakeFileManager* StartFileManager() {
    QDBusConnection server = QDBusConnection::connectToBus(FAddress, "fm-server");
    EXPECT_TRUE(server.isConnected());
    auto* fake = new FakeFileManager;
    fake->moveToThread(&FThread);
    QObject::connect(&FThread, &QThread::finished, fake, &QObject::deleteLater);
    FThread.start();
    EXPECT_TRUE(server.registerObject(kFileManagerPath, fake, QDBusConnection::ExportAllSlots));
    EXPECT_TRUE(server.registerService(kFileManagerService));
    return fake;
  }

  QTemporaryDir FDir;
  QProcess FDaemon;
  QString FAddress;
  QThread FThread;
  std::vector<std::string> FOpened;
};

TEST_F(FakeSessionBus, TheFileGoesToTheFileManagerAsOneFileUrl) {
  FakeFileManager* fake = StartFileManager();
  const QString file = FDir.filePath("a;b $(x).pdf");
  QFile(file).open(QIODevice::WriteOnly);
  InstallFileManagerSelection(Client());
  EXPECT_TRUE(OpenFolderAndSelect(file.toStdString()));
  const QStringList uris = fake->Received();
  ASSERT_EQ(uris.size(), 1);
  const QUrl url(uris[0]);
  EXPECT_EQ(url.scheme(), "file");
  EXPECT_EQ(url.toLocalFile(), QFileInfo(file).canonicalFilePath());
  EXPECT_TRUE(FOpened.empty());  // the folder opener was not needed
}

TEST_F(FakeSessionBus, WithoutAFileManagerTheFolderIsOpened) {
  const QString file = FDir.filePath("report.pdf");
  QFile(file).open(QIODevice::WriteOnly);
  InstallFileManagerSelection(Client());
  EXPECT_TRUE(OpenFolderAndSelect(file.toStdString()));
  ASSERT_EQ(FOpened.size(), 1u);
  EXPECT_EQ(FOpened[0], IncludeTrailingPathDelimiter(QFileInfo(file).canonicalPath().toStdString()));
}

}  // namespace
}  // namespace kivu::kui

#include "file_manager_select_test.moc"
