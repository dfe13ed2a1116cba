// The federal rate tables kept as text: the files of data/federal hold OPM's
// published figures (those not read from OPM's own documents are marked
// UNCONFIRMED in the files), read exactly as the built-in tables, and a
// malformed table is refused with the line named.
#include "pension/federal/fed_rate_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "pension/federal/fed_deposit.h"
#include "pension/federal/fed_deposit_interest.h"
#include "shared/rtl/datetime.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

std::string ReadDataFile(const std::string& aName) {
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/federal/" + aName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectSameBands(const std::vector<TFEGLIAgeRate>& aRead, const std::vector<TFEGLIAgeRate>& aBuiltIn) {
  ASSERT_EQ(aRead.size(), aBuiltIn.size());
  for (std::size_t i = 0; i < aRead.size(); ++i) {
    EXPECT_EQ(aRead[i].MinAge, aBuiltIn[i].MinAge);
    EXPECT_DOUBLE_EQ(aRead[i].Rate, aBuiltIn[i].Rate);
  }
}

TEST(FedRateFilesTest, TheFEGLIFileHoldsThe2021Premiums) {
  TFEGLIRateTable t;
  std::string error;
  ASSERT_TRUE(ReadFEGLIRateTable(ReadDataFile("fegli_rates_2021-10-01.txt"), t, error)) << error;
  const TFEGLIRateTable& b = FEGLIRates2021();
  EXPECT_EQ(t.EffectiveDate, EncodeDate(2021, 10, 1));
  EXPECT_DOUBLE_EQ(t.BasicEmployee, b.BasicEmployee);
  EXPECT_DOUBLE_EQ(t.BasicRetiredNone, b.BasicRetiredNone);
  EXPECT_DOUBLE_EQ(t.BasicRetired50, b.BasicRetired50);
  EXPECT_DOUBLE_EQ(t.BasicRetired75, b.BasicRetired75);
  EXPECT_DOUBLE_EQ(t.BasicAfter65None, b.BasicAfter65None);
  EXPECT_DOUBLE_EQ(t.BasicAfter65Of50, b.BasicAfter65Of50);
  ExpectSameBands(t.OptionA, b.OptionA);
  ExpectSameBands(t.OptionB, b.OptionB);
  ExpectSameBands(t.OptionC, b.OptionC);
  // The published rows: Basic per $1,000 ($0.16 a pay period, $0.3467 a
  // month), the post-retirement Basic rates, and three age bands of each
  // option a pay period (Option A $6.00 from 60 is $13.00 a month retired).
  EXPECT_DOUBLE_EQ(t.BasicEmployee, 0.16);
  EXPECT_DOUBLE_EQ(t.BasicRetired75, 0.3467);
  EXPECT_DOUBLE_EQ(t.BasicRetired50, 1.0967);
  EXPECT_DOUBLE_EQ(t.BasicAfter65Of50, 0.75);
  EXPECT_DOUBLE_EQ(t.BasicRetiredNone, 2.5967);
  EXPECT_DOUBLE_EQ(t.BasicAfter65None, 2.25);
  struct Band {
    const std::vector<TFEGLIAgeRate>* Option;
    const char* Name;
    int Age;
    double Rate;
  };
  for (const Band& b : {Band{&t.OptionA, "A", 30, 0.20}, Band{&t.OptionA, "A", 47, 0.60}, Band{&t.OptionA, "A", 62, 6.00},
                        Band{&t.OptionB, "B", 42, 0.03}, Band{&t.OptionB, "B", 62, 0.40}, Band{&t.OptionB, "B", 77, 1.80},
                        Band{&t.OptionB, "B", 85, 2.88}, Band{&t.OptionC, "C", 30, 0.20},
                        Band{&t.OptionC, "C", 85, 7.80}})
    EXPECT_DOUBLE_EQ(TFEGLIRateTable::RateAt(*b.Option, b.Age), b.Rate) << b.Name << " at " << b.Age;
  EXPECT_NEAR(TFEGLIRateTable::RateAt(t.OptionA, 62) * 26 / 12, 13.00, 1e-9);
}

TEST(FedRateFilesTest, TheDepositFileHoldsThePublishedYearlyRates) {
  std::map<int, double> rates;
  std::string error;
  ASSERT_TRUE(ReadFedDepositRateTable(ReadDataFile("deposit_interest_rates.txt"), rates, error)) << error;
  ASSERT_FALSE(rates.empty());
  EXPECT_EQ(rates.begin()->first, 1985);
  EXPECT_EQ(rates.rbegin()->first, FedLastPublishedDepositRateYear());
  const TFedDepositRates builtIn;
  for (const auto& [year, rate] : rates) EXPECT_DOUBLE_EQ(rate, builtIn.RateFor(year)) << year;
  // OPM's published figures (BAL 04-308 for 1985-2005; the yearly letters).
  EXPECT_DOUBLE_EQ(rates.at(1985), 13.0);
  EXPECT_DOUBLE_EQ(rates.at(1994), 6.25);
  EXPECT_DOUBLE_EQ(rates.at(2004), 3.875);
  EXPECT_DOUBLE_EQ(rates.at(2005), 4.375);
  EXPECT_DOUBLE_EQ(rates.at(2016), 2.0);
  EXPECT_DOUBLE_EQ(rates.at(2017), 1.875);
  EXPECT_DOUBLE_EQ(rates.at(2021), 1.375);
  EXPECT_DOUBLE_EQ(rates.at(2022), 1.375);
  EXPECT_DOUBLE_EQ(rates.at(2023), 1.375);
  EXPECT_DOUBLE_EQ(rates.at(2024), 3.75);
  EXPECT_DOUBLE_EQ(rates.at(2025), 4.375);
}

TEST(FedRateFilesTest, TheCSRSFactorFileHoldsAFactorForEachAgeFrom40To90) {
  std::map<int, double> factors;
  std::string error;
  ASSERT_TRUE(ReadCSRSPresentValueFactorTable(ReadDataFile("csrs_present_value_factors.txt"), factors, error)) << error;
  ASSERT_EQ(factors.size(), 51u);
  EXPECT_EQ(factors.begin()->first, 40);
  EXPECT_EQ(factors.rbegin()->first, 90);
  for (const auto& [age, factor] : factors) EXPECT_DOUBLE_EQ(CSRSPresentValueFactorAt(age), factor) << age;
  // Three rows of the table (still the factors before 88 FR 23111, which
  // could not be read; the file marks them so).
  EXPECT_DOUBLE_EQ(factors.at(40), 378.1);
  EXPECT_DOUBLE_EQ(factors.at(62), 234.8);
  EXPECT_DOUBLE_EQ(factors.at(90), 52.2);
  EXPECT_NE(ReadDataFile("csrs_present_value_factors.txt").find("UNCONFIRMED: OPM's notice at 88 FR 23111"),
            std::string::npos);
  // The deposit rate of 2026 is marked likewise.
  EXPECT_NE(ReadDataFile("deposit_interest_rates.txt").find("UNCONFIRMED: 2026."), std::string::npos);
}

TEST(FedRateFilesTest, MalformedTablesAreRefusedWholeWithTheLineNamed) {
  struct Case {
    const char* Text;
    const char* Error;
  } fegli[] = {
      {"effective 2028-01-01\nbasic_employe 0.2\n",
       "Line 2 of the FEGLI premium table is not understood: \"basic_employe 0.2\"."},
      {"effective 2028-02-30\n", "Line 1 of the FEGLI premium table is not understood: \"effective 2028-02-30\"."},
      {"effective 2028-01-01\noption_a 40 0.3\noption_a 35 0.2\n",
       "Line 3 of the FEGLI premium table is not understood: \"option_a 35 0.2\"."},
      {"effective 2028-01-01\noption_b 40 -1\n",
       "Line 2 of the FEGLI premium table is not understood: \"option_b 40 -1\"."},
      {"option_a 0 1\noption_b 0 1\noption_c 0 1\n", "The FEGLI premium table has no effective date."},
      {"effective 2028-01-01\noption_a 0 1\n", "The FEGLI premium table lacks the rates of an option."},
  };
  for (const Case& c : fegli) {
    TFEGLIRateTable t;
    t.BasicEmployee = 9;
    std::string error;
    EXPECT_FALSE(ReadFEGLIRateTable(c.Text, t, error));
    EXPECT_EQ(error, c.Error);
    EXPECT_DOUBLE_EQ(t.BasicEmployee, 9);  // left as it was
  }
  const Case deposit[] = {
      {"2025 4.375\n2025 4.5\n", "Line 2 of the deposit interest table is not understood: \"2025 4.5\"."},
      {"# rates\n2025 4.375 x\n", "Line 2 of the deposit interest table is not understood: \"2025 4.375 x\"."},
      {"2025.5 4\n", "Line 1 of the deposit interest table is not understood: \"2025.5 4\"."},
      {"2025 4%\n", "Line 1 of the deposit interest table is not understood: \"2025 4%\"."},
  };
  for (const Case& c : deposit) {
    std::map<int, double> rates{{1985, 13.0}};
    std::string error;
    EXPECT_FALSE(ReadFedDepositRateTable(c.Text, rates, error));
    EXPECT_EQ(error, c.Error);
    EXPECT_EQ(rates.size(), 1u);
  }
  const Case factors[] = {
      {"62 234.8\n62 230\n", "Line 2 of the CSRS present value factor table is not understood: \"62 230\"."},
      {"121 10\n", "Line 1 of the CSRS present value factor table is not understood: \"121 10\"."},
      {"62 0\n", "Line 1 of the CSRS present value factor table is not understood: \"62 0\"."},
      {"# nothing\n", "The CSRS present value factor table holds no factor."},
  };
  for (const Case& c : factors) {
    std::map<int, double> table{{62, 234.8}};
    std::string error;
    EXPECT_FALSE(ReadCSRSPresentValueFactorTable(c.Text, table, error));
    EXPECT_EQ(error, c.Error);
    EXPECT_EQ(table.size(), 1u);
  }
}

TEST(FedRateFilesTest, AReadTableCanBePutInForce) {
  TFEGLIRateTable t;
  std::string error;
  ASSERT_TRUE(ReadFEGLIRateTable(
      "effective 2028-01-01\nbasic_employee 0.2\noption_a 0 0.5\noption_b 0 0.05\noption_c 0 0.3\n", t, error))
      << error;
  AddFEGLIRates(t);
  EXPECT_DOUBLE_EQ(FEGLIRatesAt(EncodeDate(2028, 1, 15)).BasicEmployee, 0.2);
  EXPECT_DOUBLE_EQ(FEGLIRatesAt(EncodeDate(2027, 12, 31)).BasicEmployee, 0.16);
  ClearAddedFEGLIRates();
}

}  // namespace
}  // namespace kivu
