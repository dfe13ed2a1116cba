#include "partner_test_site.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "support/build_paths.h"

namespace kivu::test {

namespace {

std::string ReadAll(const std::string& aFile) {
  std::ifstream in(aFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string PartnerTestPython() {
  static const std::string found = [] {
    for (const char* candidate : {"/usr/bin/python3", "python3"}) {
      QProcess probe;
      probe.start(candidate, {"-c", "import pyftpdlib.handlers, OpenSSL"});
      if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return std::string(candidate);
    }
    return std::string();
  }();
  return found;
}

TPartnerTestSite::TPartnerTestSite(const std::string& aFolder) : FFolder(aFolder) {
  std::filesystem::create_directories(FFolder);
  const std::string python = PartnerTestPython();
  if (python.empty()) {
    FError = "no python3 with pyftpdlib";
    return;
  }
  FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  FProcess.start(QString::fromStdString(python),
                 {QString(kivu::test::SourceTreeFolder()) + "/tests/ui/report_partner/partner_test_server.py", "--dir", QString::fromStdString(FFolder), "--user", kLogin, "--password",
                  kPassword, "--ftp-user", TPartnerSiteSetup::kDefaultFTPUser, "--ftp-password", kFTPPassword});
  if (!FProcess.waitForStarted(10000)) {
    FError = "the test server did not start";
    return;
  }
  while (!FProcess.canReadLine() && FProcess.state() == QProcess::Running) FProcess.waitForReadyRead(30000);
  const QJsonObject ports = QJsonDocument::fromJson(FProcess.readLine()).object();
  if (ports.isEmpty()) {
    FError = "the test server reported no ports";
    return;
  }
  FWrongPort = ports["wrong_https"].toInt();
  FFTPPort = ports["ftps"].toInt();
  FCA = ports["ca"].toString().toStdString();
  FFTPRoot = ports["ftp_root"].toString().toStdString();
  FHTTPSPort = ports["https"].toInt();
}

TPartnerTestSite::~TPartnerTestSite() {
  if (FProcess.state() == QProcess::NotRunning) return;
  FProcess.closeWriteChannel();  // the server ends when its input closes
  if (!FProcess.waitForFinished(5000)) {
    FProcess.kill();
    FProcess.waitForFinished(5000);
  }
}

void TPartnerTestSite::FillSetup(TPartnerSiteSetup& aSetup) const {
  aSetup.HTTPSHost = HTTPSHost();
  aSetup.FTPHost = FTPHost();
  aSetup.FTPUser = TPartnerSiteSetup::kDefaultFTPUser;
  aSetup.SetFTPPassword(kFTPPassword);
}

TPartnerAccessOptions TPartnerTestSite::Options() const {
  TPartnerAccessOptions options;
  options.HTTPS.CABundleFile = FCA;
  options.HTTPS.ConnectTimeoutMs = 3000;
  options.HTTPS.LowSpeedTimeMs = 5000;
  options.HTTPS.ExchangeTimeoutMs = 20000;
  options.FTPConnectTimeoutMs = 3000;
  options.FTPResponseTimeoutMs = 5000;
  options.FTPLowSpeedTimeMs = 5000;
  options.FTPExchangeTimeoutMs = 20000;
  return options;
}

void TPartnerTestSite::SetScenario(const std::string& aJson) const {
  std::ofstream(Path("scenario.json.new"), std::ios::binary | std::ios::trunc) << aJson;
  std::filesystem::rename(Path("scenario.json.new"), Path("scenario.json"));
}

std::string TPartnerTestSite::RequestLog() const { return ReadAll(Path("requests.log")); }
std::string TPartnerTestSite::BodyLog() const { return ReadAll(Path("bodies.log")); }
std::string TPartnerTestSite::FTPLog() const { return ReadAll(Path("ftp.log")); }

}  // namespace kivu::test
