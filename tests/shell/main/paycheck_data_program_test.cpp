// The paycheck data module in the running program: after the start-up
// registration, with the main data module on the client database, a client's
// paychecks load with the adviser's default employer file and save back.
#include <gtest/gtest.h>

#include "client_windows_fixture.h"
#include "datamodules/employer_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "paycheck/paycheck.h"
#include "settings/config.h"
#include "settings/employer_setup.h"

namespace kivu {
namespace {

class PaycheckDataProgram : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    // The fixture's paychecks were given their keys; new ones come after them.
    FDB->ExecuteSQL("set generator GEN_PAYCHECK_ID to 100", true);
    FEmployer = GetConfig()->Get<TEmployerSetup>("Employer");
    ASSERT_NE(FEmployer, nullptr);
  }
  void TearDown() override {
    FEmployer->SetUseDefaultER(false);
    FreeEmployerDM();
    ClientListFixture::TearDown();
  }
  TEmployerSetup* FEmployer = nullptr;
};

TEST_F(PaycheckDataProgram, AClientWithoutAPaycheckStartsWithTheDefaultEmployer) {
  FEmployer->SetUseDefaultER(true);
  FEmployer->SetDefaultEmployer(test::kEmployerBorg);
  GetMasterDM().LoadFile(test::fcAlphaAcmeSpouse);  // only the spouse has a paycheck
  TdmPayCalc dm;
  dm.LoadClient();
  const TPaycheck& client = dm.Paycheck(csClient, pitCurrent);
  ASSERT_NE(client.Employer(), nullptr);
  EXPECT_EQ(client.Employer()->EmployerName(), "Borg");
  EXPECT_EQ(Count("PAYCHECKINFO", "PERSON_ID=131 and EMPLOYER_ID=2"), 1);
  EXPECT_TRUE(dm.HasSpousePaycheck());
  EXPECT_TRUE(dm.SpouseVisible());
  EXPECT_EQ(dm.Paycheck(csSpouse, pitProposed2).Employer()->EmployerName(), "Acme");

  dm.SaveClient();
  dm.SaveClient();
  auto scenarios = FDB->CreateCursor(nullptr, "select count(*) from ALTPAYCHECKINFO a join PAYCHECKINFO p on "
                                              "p.PAYCHECK_ID=a.PAYCHECK_ID where p.PERSON_ID in (131, 231)");
  scenarios->Open();
  EXPECT_EQ(scenarios->Fields(0).AsInteger(), 8);  // four per person, after two saves
  scenarios->Close();
  EXPECT_EQ(Count("PAYCHECKFEDERALINFO", "CLIENT_ID=31"), 1);
}

}  // namespace
}  // namespace kivu
