#pragma once
// The load and delete windows' database: 1,234 clients on the current
// schema, with groups, employers and paychecks, built once per run into a
// template file that every test copies. Client 1 is the open client.
#include <QCoreApplication>
#include <QEvent>
#include <string>

#include "db/access/db_fixture.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "shell/startup_registration.h"

namespace kivu::test {

inline constexpr int kFixtureClientCount = 1234;
// Clients with names that the name filters must tell apart.
enum TFixtureClient : int {
  fcOpen = 1,
  fcSmith = 10, fcSmithers = 11, fcSmithson = 12, fcASmith = 13, fcSmyth = 14,
  fc50Percent = 20, fc50x = 21, fc500 = 22, fc5Percent = 23,
  fcAUnderscoreB = 24, fcAxb = 25, fcStarStar = 26, fcStar = 27,
  // Group "Alpha" (1): the open client, 30, 31 and 32. Group "Beta" (2):
  // the open client and 33. Group "Gamma" (3): 34.
  // Employer "Acme" (1): three paychecks of client 30, one of client 31's
  // spouse, one of client 35. Employer "Borg" (2): one of client 32.
  fcAlphaAcme3 = 30, fcAlphaAcmeSpouse = 31, fcAlphaBorg = 32, fcBeta = 33, fcGamma = 34, fcAcmeOnly = 35,
};
inline constexpr int kGroupAlpha = 1, kGroupBeta = 2, kGroupGamma = 3;
inline constexpr int kEmployerAcme = 1, kEmployerBorg = 2;

// Copies the template (made on first use) to aFilePath.
void CopyClientListDatabase(const std::string& aFilePath);

inline void PumpEvents() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// A fresh copy per test, connected, with the main data module on it, the
// open client loaded and empty adviser settings.
class ClientListFixture : public DBFixture {
protected:
  void SetUp() override {
    FFolder = std::make_unique<TTempFolder>();
    FPath = FFolder->Path() + "/clients.fdb";
    FParams = TestParams(FPath);
    CopyClientListDatabase(FPath);
    FDB = MakeAccess();
    ConnectOrFail();
    RegisterStartupServices();
    FreeMasterDM();
    SetMasterDBAccess(FDB.get());
    GetMasterDM().LoadFile(fcOpen);
    GetConfig()->INIFile().Clear();
  }
  void TearDown() override {
    PumpEvents();
    GetConfig()->INIFile().Clear();
    FreeMasterDM();
    SetMasterDBAccess(nullptr);
    DBFixture::TearDown();
  }
  TMemIniFile& Settings() { return GetConfig()->INIFile(); }
};

}  // namespace kivu::test
