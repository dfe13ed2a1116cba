#include "gap_core/settings/default_setup.h"

#include <gtest/gtest.h>

#include "gap_core/results/test_pages.h"
#include "gap_core/settings/pension_config.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

struct TDefaultCase {
  const char* Text;
  const char* What;
  void (*Check)(TDefaultSetup&, const TMemIniFile&);
};

TEST(DefaultSetupTest, ReadsCorrectAndMigrate) {
  const TDefaultCase cases[] = {
      {"", "defaults",
       [](TDefaultSetup& d, const TMemIniFile&) {
         EXPECT_TRUE(d.UseNullDOB());
         EXPECT_EQ(d.DOB(), EncodeDate(1980, 1, 1));
         EXPECT_EQ(d.RetireMonth(), 6);
         EXPECT_EQ(d.FedStatus(), "Married");
         EXPECT_EQ(d.StoredGapPayoutMethod(), rpmAsNeeded);
         EXPECT_DOUBLE_EQ(d.SSStartAge(), 67.0);
         EXPECT_DOUBLE_EQ(d.DefaultAccumRate(), 6.0);
         EXPECT_DOUBLE_EQ(d.TSP_S(), 10.543);
         EXPECT_DOUBLE_EQ(d.GetDefaultTSPFund(tspI), 6.398);
         EXPECT_DOUBLE_EQ(d.GetDefaultTSPFund(static_cast<TGFCSIFundType>(9)), 4.497);
       }},
      {"[Default]\nRetireMonth=13\nSSStartAge=75\nGapPayoutMethod=11\nGender=2\nLifeExpectMethod=4\n",
       "out of range",
       [](TDefaultSetup& d, const TMemIniFile&) {
         EXPECT_EQ(d.RetireMonth(), 6);
         EXPECT_DOUBLE_EQ(d.SSStartAge(), 67.0);
         EXPECT_EQ(d.StoredGapPayoutMethod(), rpmAsNeeded);
         EXPECT_EQ(d.Gender(), gFemale);
         EXPECT_EQ(d.LifeExpectMethod(), lemIRSTables);
       }},
      {"[Default]\nSSStartAge=61.9\nRetireMonth=0\n", "below range",
       [](TDefaultSetup& d, const TMemIniFile&) {
         EXPECT_DOUBLE_EQ(d.SSStartAge(), 67.0);
         EXPECT_EQ(d.RetireMonth(), 6);
       }},
      {"[Default]\nSSStartAge=70\nRetireMonth=12\nPreRetireRate=7.5\n", "edges kept",
       [](TDefaultSetup& d, const TMemIniFile&) {
         EXPECT_DOUBLE_EQ(d.SSStartAge(), 70.0);
         EXPECT_EQ(d.RetireMonth(), 12);
         EXPECT_DOUBLE_EQ(d.DefaultAccumRate(), 7.5);  // follows the rate just read
       }},
      {"[Default]\nTSPContribMethod=3\n", "older TSP key",
       [](TDefaultSetup& d, const TMemIniFile& ini) {
         EXPECT_EQ(d.TSPContribMethod(), radmMaximum);
         EXPECT_FALSE(ini.ValueExists("Default", "TSPContribMethod"));
       }},
      {"[Default]\nLifeExpectMethod=2\nLifeExpectValue=90\n", "older life expectancy key",
       [](TDefaultSetup& d, const TMemIniFile&) {
         EXPECT_DOUBLE_EQ(d.LifeExpectAge(), 90.0);
         EXPECT_DOUBLE_EQ(d.LifeExpectAddYears(), 10.0);
       }},
      {"[Default]\nLifeExpectMethod=1\nLifeExpectValue=7\n", "older key, years",
       [](TDefaultSetup& d, const TMemIniFile&) { EXPECT_DOUBLE_EQ(d.LifeExpectAddYears(), 7.0); }},
      {"[Default]\nRetireMonth=x\nInflation=abc\nGapPayoutMethod=five\nDOB=never\nFed1040Deduct=abc\n",
       "not numbers",
       [](TDefaultSetup& d, const TMemIniFile&) {
         EXPECT_EQ(d.RetireMonth(), 6);
         EXPECT_DOUBLE_EQ(d.Inflation(), 3.0);
         EXPECT_EQ(d.StoredGapPayoutMethod(), rpmAsNeeded);
         EXPECT_EQ(d.DOB(), EncodeDate(1980, 1, 1));
         EXPECT_EQ(d.Fed1040Deduct(), Currency());
       }},
  };
  for (const TDefaultCase& c : cases) {
    SCOPED_TRACE(c.What);
    TMemIniFile ini;
    ini.LoadFromText(c.Text);
    TDefaultSetup setup(&ini);
    setup.LoadSettings(ini);
    c.Check(setup, ini);
  }
}

TEST(DefaultSetupTest, SaveWritesEveryKeyTrailingBlanksIncludedAndReadsBack) {
  TMemIniFile ini;
  ini.LoadFromText("[Default]\nTSPContribMethod=3\nLifeExpectValue=80\nSlushFundThreshhold =3.5\n");
  TDefaultSetup setup(&ini);
  setup.LoadSettings(ini);
  EXPECT_DOUBLE_EQ(setup.SlushFundThreshhold(), 3.5);
  setup.SetSlushFundROR(1.25);
  setup.SetUseNullDOB(false);
  setup.SetDOB(EncodeDate(1961, 3, 4));
  setup.SaveSettings(ini);

  const std::string text = ini.SaveToText();
  EXPECT_NE(text.find("SlushFundThreshhold =3.5\r\n"), std::string::npos);
  EXPECT_NE(text.find("SlushFundROR =1.25\r\n"), std::string::npos);
  EXPECT_NE(text.find("TSPContributionMethod=2\r\n"), std::string::npos);
  EXPECT_NE(text.find("DOB=1961-03-04\r\n"), std::string::npos);
  EXPECT_EQ(text.find("LifeExpectValue"), std::string::npos);
  EXPECT_EQ(text.find("TSPContribMethod="), std::string::npos);
  EXPECT_EQ(ini.ReadSection("Default").size(), 47u);

  TMemIniFile again;
  again.LoadFromText(text);
  TDefaultSetup loaded(&again);
  loaded.LoadSettings(again);
  EXPECT_DOUBLE_EQ(loaded.SlushFundThreshhold(), 3.5);
  EXPECT_DOUBLE_EQ(loaded.SlushFundROR(), 1.25);
  EXPECT_EQ(loaded.DOB(), EncodeDate(1961, 3, 4));
  EXPECT_FALSE(loaded.UseNullDOB());
  loaded.SaveSettings(again);
  EXPECT_EQ(again.SaveToText(), text);
}

class GapPayoutMethodTest : public ::testing::Test {
protected:
  void SetUp() override { RegisterThreeTestPages(); }
  void TearDown() override { ClearDBCalcFormRegistry(); }
  // Gap settings whose active methods are exactly aActive.
  void Activate(TRetirePayoutMethodSet aActive) {
    FPension.SetActivePayoutMethods(aActive);
    FSetup.SetPensionConfig(&FPension);
  }
  TPensionConfig FPension;
  TDefaultSetup FSetup;
};

TEST_F(GapPayoutMethodTest, FallsBackInTheFallbackOrderAndStoresTheResult) {
  struct Case {
    TRetirePayoutMethodSet Active;
    TRetirePayoutMethod Stored;
    TRetirePayoutMethodSet Exclude;
    TRetirePayoutMethod Expected;
  };
  const TRetirePayoutMethodSet all = TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
  const Case cases[] = {
      {all, rpmAsNeeded, {}, rpmAsNeeded},
      {{rpmAnnuitize, rpmPercentOfAct}, rpmAsNeeded, {}, rpmPercentOfAct},
      {all, rpmAsNeeded, {rpmAsNeeded, rpmInterest}, rpmAmortizeWithInflation},
      {{rpmTSPAnnuity}, rpmAsNeeded, {}, rpmTSPAnnuity},
      {{rpmTSPAnnuity}, rpmAsNeeded, {rpmTSPAnnuity}, rpmAsNeeded},  // none qualifies: unchanged
      {{rpmMarketResponsive, rpmDollarCOLA}, rpmOnlyRMD, {}, rpmDollarCOLA},
  };
  for (const Case& c : cases) {
    Activate(c.Active);
    FSetup.SetGapPayoutMethod({}, c.Stored);
    EXPECT_EQ(FSetup.GetGapPayoutMethod(c.Exclude), c.Expected);
    EXPECT_EQ(FSetup.StoredGapPayoutMethod(), c.Expected);
  }
}

TEST_F(GapPayoutMethodTest, StoredMethodTwoIsReportedAsFiveAndSavedSo) {
  TMemIniFile ini;
  ini.LoadFromText("[Default]\nGapPayoutMethod=2\n");
  FSetup.LoadSettings(ini);
  Activate({rpmAnnuitize, rpmPercentOfAct});
  EXPECT_EQ(FSetup.GetGapPayoutMethod(), rpmPercentOfAct);
  FSetup.SaveSettings(ini);
  EXPECT_EQ(ini.ReadInteger("Default", "GapPayoutMethod", -1), 5);
}

TEST_F(GapPayoutMethodTest, SetReplacesAnExcludedMethod) {
  FSetup.SetGapPayoutMethod({rpmAsNeeded}, rpmAsNeeded);
  EXPECT_EQ(FSetup.StoredGapPayoutMethod(), rpmInterest);
  FSetup.SetGapPayoutMethod({rpmTSPAnnuity}, rpmDollarFlat);
  EXPECT_EQ(FSetup.StoredGapPayoutMethod(), rpmDollarFlat);
}

}  // namespace
}  // namespace kivu::test
