#include "settings/employer_setup.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(EmployerSetupTest, RatesAsStoredAndAsUsed) {
  struct Case {
    const char* Text;
    double DefaultFICA, DefaultMedicare, UsedFICA, UsedMedicare;
  };
  const Case cases[] = {
      // Without a stored rate the published 6.2 stands, not the 4.2 of 2011 and 2012.
      {"", 6.2, 1.45, 6.2, 1.45},
      {"[Employer]\nUseDefaultFICAMedicareRates=0\n", 6.2, 1.45, 6.2, 1.45},
      {"[Employer]\nUseDefaultFICAMedicareRates=0\nFICARate=4.2\n", 4.2, 1.45, 4.2, 1.45},
      {"[Employer]\nUseDefaultFICAMedicareRates=1\nFICARate=5\nMedicareRate=2\n", 5, 2, 6.2, 1.45},
      {"[Employer]\nUseDefaultFICAMedicareRates=0\nFICARate=5\nMedicareRate=2\n", 5, 2, 5, 2},
      {"[Employer]\nUseDefaultFICAMedicareRates=0\nFICARate=abc\nMedicareRate=\n", 6.2, 1.45, 6.2, 1.45},
  };
  for (const Case& c : cases) {
    TMemIniFile ini;
    ini.LoadFromText(c.Text);
    TEmployerSetup setup(&ini);
    setup.LoadSettings(ini);
    EXPECT_DOUBLE_EQ(setup.DefaultFICARate(), c.DefaultFICA) << c.Text;
    EXPECT_DOUBLE_EQ(setup.DefaultMedicareRate(), c.DefaultMedicare) << c.Text;
    EXPECT_DOUBLE_EQ(setup.UsedFICARate(), c.UsedFICA) << c.Text;
    EXPECT_DOUBLE_EQ(setup.UsedMedicareRate(), c.UsedMedicare) << c.Text;
  }
}

TEST(EmployerSetupTest, DefaultsAndSaveOfAllSixKeys) {
  TMemIniFile ini;
  TEmployerSetup setup(&ini);
  setup.LoadSettings(ini);
  EXPECT_FALSE(setup.UseDefaultER());
  EXPECT_EQ(setup.DefaultEmployer(), 4);
  EXPECT_EQ(setup.LastERFile(), -1);
  setup.SetLastERFile(12);
  setup.SetDefaultFICARate(4.2);
  setup.SaveSettings(ini);
  EXPECT_EQ(ini.SaveToText(),
            "[Employer]\r\nUseDefaultER=0\r\nDefault=4\r\nUseDefaultFICAMedicareRates=1\r\nFICARate=4.2\r\n"
            "MedicareRate=1.45\r\nLastID=12\r\n\r\n");
  TEmployerSetup again(&ini);
  again.LoadSettings(ini);
  EXPECT_EQ(again.LastERFile(), 12);
  EXPECT_DOUBLE_EQ(again.DefaultFICARate(), 4.2);
}

}  // namespace
}  // namespace kivu
