#pragma once
// The loopback partner site of partner_test_server.py for one test: an HTTPS
// server for the site's requests, one with a certificate for another name,
// and an FTPS server, all trusting a test CA made at start. The site knows
// one login and the FTP account; scenario.json says how it answers.
#include <QProcess>
#include <string>

#include "ui/report_partner/partner_access.h"
#include "settings/partner_site_setup.h"

namespace kivu::test {

// A python3 with pyftpdlib and pyOpenSSL, or empty when there is none.
std::string PartnerTestPython();

class TPartnerTestSite {
public:
  static constexpr const char* kLogin = "pat.planner";
  static constexpr const char* kPassword = "Login-Secret-7Qz!";
  static constexpr const char* kFTPPassword = "FTP-Secret-3Xw?";

  // Starts the servers with their files under aFolder; Started() says whether it worked.
  explicit TPartnerTestSite(const std::string& aFolder);
  ~TPartnerTestSite();
  bool Started() const { return FHTTPSPort > 0; }
  const std::string& Error() const { return FError; }

  std::string HTTPSHost() const { return "localhost:" + std::to_string(FHTTPSPort); }
  std::string WrongNameHost() const { return "localhost:" + std::to_string(FWrongPort); }
  std::string FTPHost() const { return "localhost:" + std::to_string(FFTPPort); }
  const std::string& CAFile() const { return FCA; }
  const std::string& FTPRoot() const { return FFTPRoot; }

  // The settings of this site (the FTP password stored protected).
  void FillSetup(TPartnerSiteSetup& aSetup) const;
  // Short time-outs, so that no test waits long for a stalled peer.
  TPartnerAccessOptions Options() const;

  // The JSON object the site answers by.
  void SetScenario(const std::string& aJson) const;
  // requests.log (request lines and headers), bodies.log, ftp.log; "" when absent.
  std::string RequestLog() const;
  std::string BodyLog() const;
  std::string FTPLog() const;
  std::string Path(const std::string& aName) const { return FFolder + "/" + aName; }

private:
  std::string FFolder;
  QProcess FProcess;
  int FHTTPSPort = 0, FWrongPort = 0, FFTPPort = 0;
  std::string FCA, FFTPRoot, FError;
};

}  // namespace kivu::test
