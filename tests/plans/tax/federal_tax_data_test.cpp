// The built-in federal withholding (88) and Form 1040 (89) tables, read from
// their sources, against figures worked by hand from the IRS publications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "model/tax/federal_tax_tables.h"
#include "plans/container/builtin_resources.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/tax/tax_library_builder.h"
#include "plans/tax/tax_table_manager.h"
#include "plans/tax/tax_source_fixture.h"
#include "bindings/tax_script_check.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

class FederalTaxDataTest : public TaxSourceTest {
protected:
  Currency Tax(int aTable, int aYear, double aIncome, const std::string& aStatus, bool aPre2020 = false,
               bool aMultipleJobs = false, int aAllow = 0) {
    return Withhold(aTable, aYear, aIncome, aStatus, aPre2020, aMultipleJobs, aAllow, 0, 0, nullptr);
  }
};

TEST_F(FederalTaxDataTest, WithholdingByWorksheet1A) {
  struct TCase {
    int Year;
    double Income;
    const char* Status;
    bool Pre2020, MultipleJobs;
    int Allow;
    double Tax;
  };
  // Annual wages; line 1g (8,600 / 12,900) or 4,300 per allowance first.
  const std::vector<TCase> cases = {
      {815, 52000, "S", false, false, 0, 4201.50},   // 2025: 1,192.50 + 12 % over 18,325
      {815, 96000, "M", false, false, 0, 7443.00},   // 2025: 2,385 + 12 % over 40,950
      {815, 52000, "S", true, false, 1, 4717.50},    // 2025, 2019 form: 47,700
      {816, 52000, "S", false, false, 0, 4060.00},   // 2026: 1,240 + 12 % over 19,900
      {816, 104000, "M", false, false, 0, 8120.00},  // 2026: 2,480 + 12 % over 44,100
      {816, 52000, "S", false, true, 0, 7025.00},    // 2026 checkbox: 2,900 + 22 % over 33,250
      {815, 52000, "S", false, true, 0, 7246.89},    // 2025 checkbox: 2,789.25 + 22 % over 31,738
      {810, 52000, "S", false, false, 0, 4554.50},   // 2020: 987.50 + 12 % over 13,675 (43,400)
      {811, 52000, "M", false, false, 0, 2830.00},   // 2021: 1,990 + 12 % over 32,100 (39,100)
      {812, 60000, "H", false, false, 0, 4579.00},   // 2022: 1,465 + 12 % over 25,450 (51,400)
      {813, 52000, "S", false, false, 0, 4358.00},   // 2023: 1,100 + 12 % over 16,250 (43,400)
      {814, 52000, "S", false, true, 0, 7360.50},    // 2024 checkbox: 2,713 + 22 % over 30,875
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Tax(88, c.Year, c.Income, c.Status, c.Pre2020, c.MultipleJobs, c.Allow), Currency(c.Tax))
        << c.Year << " " << c.Income << " " << c.Status << (c.MultipleJobs ? " checkbox" : "");
    if (c.MultipleJobs) EXPECT_GE(FPay.Notations().IndexOf("Tax Due: " + FormatCurr("$#,##0.00", Currency(c.Tax))), 0);
  }
}

TEST_F(FederalTaxDataTest, Form1040AtTheRateScheduleEdges) {
  struct TCase {
    int Year;
    const char* Status;
    double Income, Tax;
  };
  for (const TCase& c : std::vector<TCase>{{2017, "S", 50000, 8238.75},
                                           {2020, "S", 163300, 33271.50},
                                           {2024, "S", 50000, 6053.00},
                                           {2024, "M", 100000, 12106.00},
                                           {2025, "S", 50000, 5914.00},
                                           {2025, "M", 100000, 11828.00},
                                           {2026, "S", 50000, 5752.00},
                                           {2026, "M", 100000, 11504.00},
                                           {2026, "H", 50000, 5646.00},     // 1,770 + 12 % over 17,700
                                           {2026, "MFS", 50000, 5752.00}}) {
    EXPECT_EQ(Tax(89, c.Year, c.Income, c.Status, false, false, 3), Currency(c.Tax)) << c.Year << " " << c.Status;
    EXPECT_EQ(FPay.TaxableIncome(), Currency(c.Income));  // no deduction or allowance
  }
}

TEST_F(FederalTaxDataTest, FederalQuestionsOfTheLibrary) {
  RegisterBuiltInTaxTableData();
  TTaxTableManager manager;
  EXPECT_DOUBLE_EQ(manager.GetFederalDeduction("S"), 16100);
  EXPECT_DOUBLE_EQ(manager.GetFederalDeduction("m"), 32200);
  EXPECT_DOUBLE_EQ(manager.GetFederalDeduction("H"), 24150);
  EXPECT_DOUBLE_EQ(manager.GetFederalDeduction("X"), 0);
  EXPECT_DOUBLE_EQ(manager.FederalAllowance(), 0);
  EXPECT_EQ(manager.TaxYear(), 2026);
  EXPECT_EQ(manager.TaxYearStr(), "2026");
  UnregisterBuiltInResource(kTaxTableDataResource);
  const TTaxYearItem* y2017 = Item(89).FYears.ByID(2017);
  ASSERT_NE(y2017, nullptr);
  EXPECT_DOUBLE_EQ(y2017->FStatuses[0].FAllowance, 4050);
  EXPECT_EQ(y2017->FStatuses[3].FAbbr, "MFS");
  EXPECT_EQ(Item(89).DefaultYear()->FYearId, 2026);
  EXPECT_EQ(Item(88).DefaultYear()->FDescription, "Current");
}

// The Single and Married schedules of table 89 are those of the program's
// built-in federal tables, year by year.
TEST_F(FederalTaxDataTest, Form1040SchedulesEqualTheBuiltInFederalTables) {
  const TBaseFederalTaxTableModelClasses& classes = FederalTaxTableModelClasses();
  int compared = 0;
  for (int i = 0; i < classes.Count(); ++i) {
    const TFederalTaxTableSpec& spec = classes.Items(i)->Spec();
    if (spec.Year < 2019) continue;
    const TTaxYearItem* year = Item(89).FYears.ByID(spec.Year);
    ASSERT_NE(year, nullptr) << spec.Year;
    const TTaxStatusItem* status = year->FStatuses.ByAbbr(spec.TableType == ftttJoint ? "M" : "S");
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->FTaxBrackets.Count(), spec.RateCount) << spec.ClassName;
    for (int b = 0; b < spec.RateCount; ++b) {
      EXPECT_DOUBLE_EQ(status->FTaxBrackets[b].FPercent, spec.Rates[b]) << spec.ClassName << " " << b;
      double high = b + 1 < spec.RateCount ? spec.Bounds[b] : -1;
      EXPECT_EQ(status->FTaxBrackets[b].FHighIncome, Currency(high)) << spec.ClassName << " " << b;
    }
    ++compared;
  }
  EXPECT_EQ(compared, 16);
}

// Each withholding year's STANDARD rows are that year's rate schedule shifted
// by the publication's standard deduction less line 1g, bracket by bracket.
TEST_F(FederalTaxDataTest, WithholdingRowsAreTheShiftedRateSchedules) {
  struct TPub {
    int YearID, Schedule;
    double Single, Married, Head;
  };
  for (const TPub& p : std::vector<TPub>{{810, 2020, 12400, 24800, 18650},
                                         {811, 2021, 12550, 25100, 18800},
                                         {812, 2022, 12950, 25900, 19400},
                                         {813, 2023, 13850, 27700, 20800},
                                         {814, 2024, 14600, 29200, 21900},
                                         {815, 2025, 15000, 30000, 22500},
                                         {816, 2026, 16100, 32200, 24150}}) {
    const TTaxYearItem* year = Item(88).FYears.ByID(p.YearID);
    const TTaxYearItem* schedule = Item(89).FYears.ByID(p.Schedule);
    ASSERT_TRUE(year && schedule);
    EXPECT_GT(year->FYearId, 809);
    for (auto [abbr, shift] : std::vector<std::pair<std::string, double>>{
             {"S", p.Single - 8600}, {"M", p.Married - 12900}, {"H", p.Head - 8600}}) {
      const TTaxBracketItems& rows = year->FStatuses.ByAbbr(abbr)->FTaxBrackets;
      const TTaxBracketItems& rates = schedule->FStatuses.ByAbbr(abbr)->FTaxBrackets;
      ASSERT_EQ(rows.Count(), rates.Count() + 1);
      EXPECT_EQ(rows[0].FHighIncome, Currency(shift));
      EXPECT_DOUBLE_EQ(rows[0].FPercent, 0);
      for (int b = 0; b < rates.Count(); ++b) {
        const TTaxBracketItem& row = rows[b + 1];
        const TTaxBracketItem& rate = rates[b];
        Currency high = rate.FHighIncome < Currency(0) ? rate.FHighIncome : rate.FHighIncome + Currency(shift);
        EXPECT_EQ(row.FHighIncome, high) << p.YearID << abbr << b;
        EXPECT_EQ(row.FSubtractIncome, rate.FSubtractIncome + Currency(shift)) << p.YearID << abbr << b;
        EXPECT_EQ(row.FBaseTax, rate.FBaseTax) << p.YearID << abbr << b;
        EXPECT_DOUBLE_EQ(row.FPercent, rate.FPercent);
      }
    }
  }
}

// The Step 2 checkbox rows of every withholding year are Pub 15-T's halves
// of the STANDARD rows: a bound is (standard bound + line 1g) / 2 in whole
// dollars, an amount half the standard amount in cents, a half rounded up
// as the publication rounds it (2026 single, top row: 192,979.25 / 2 =
// 96,489.625 -> 96,489.63).
TEST_F(FederalTaxDataTest, CheckboxRowsAreTheStandardRowsHalvedAsThePublicationRounds) {
  // Half of a count of ten-thousandths, rounded half up to aUnit of them.
  const auto halfUp = [](Currency aValue, std::int64_t aUnit) {
    const std::int64_t twice = aValue.Raw();
    return Currency::FromRaw((twice + aUnit) / (2 * aUnit) * aUnit);
  };
  for (int id = 810; id <= 816; ++id) {
    const TTaxYearItem* year = Item(88).FYears.ByID(id);
    ASSERT_NE(year, nullptr) << id;
    for (auto [abbr, line1g] : std::vector<std::pair<std::string, double>>{{"S", 8600}, {"M", 12900}, {"H", 8600}}) {
      const TTaxBracketItems& standard = year->FStatuses.ByAbbr(abbr)->FTaxBrackets;
      const TTaxBracketItems& checkbox = year->FStatuses.ByAbbr(abbr + "1")->FTaxBrackets;
      ASSERT_EQ(standard.Count(), checkbox.Count());
      for (int b = 0; b < standard.Count(); ++b) {
        const TTaxBracketItem& s = standard[b];
        const TTaxBracketItem& c = checkbox[b];
        const Currency high =
            s.FHighIncome < Currency(0) ? s.FHighIncome : halfUp(s.FHighIncome + Currency(line1g), Currency::kScale);
        EXPECT_EQ(c.FHighIncome, high) << id << abbr << b;
        EXPECT_EQ(c.FBaseTax, halfUp(s.FBaseTax, Currency::kScale / 100)) << id << abbr << b;
        EXPECT_DOUBLE_EQ(c.FPercent, s.FPercent) << id << abbr << b;
        if (b > 0) EXPECT_EQ(c.FSubtractIncome, checkbox[b - 1].FHighIncome) << id << abbr << b;
      }
    }
  }
  // 2026 single, box checked, 400,000 of wages: 96,489.63 + 37 % of the
  // 71,650 over 328,350 (26,510.50) = 123,000.13.
  EXPECT_EQ(Tax(88, 816, 400000, "S", false, true), Currency(123000.13));
  // 2024: 183,647.25 / 2 = 91,823.625 -> 91,823.63; 320,000 is 8,025 over
  // 311,975: + 2,969.25 = 94,792.88.
  EXPECT_EQ(Tax(88, 814, 320000, "S", false, true), Currency(94792.88));
}

TEST_F(FederalTaxDataTest, EveryYearLoadsSortedAndItsScriptsCompile) {
  for (int id : {88, 89}) {
    TTaxTable* table = FTables.GetTaxTableByID(id);
    EXPECT_EQ(table->Years().Count(), id == 88 ? 7 : 10);
    for (TTaxYear* year : table->Years()) {
      if (id == 88) EXPECT_GT(year->TaxYearID(), 809);
      EXPECT_EQ(year->Statuses().Count(), id == 88 ? 6 : 4);
      for (TTaxStatus* status : year->Statuses()) {
        const TTaxBrackets& brackets = status->TaxBrackets();
        ASSERT_FALSE(brackets.IsEmpty());
        EXPECT_TRUE(brackets[brackets.Count() - 1]->Unlimited());
        for (int b = 1; b + 1 < brackets.Count(); ++b) EXPECT_LT(brackets[b - 1]->High(), brackets[b]->High());
      }
      if (id == 88) EXPECT_TRUE(year->HasScripting()) << year->Description();
    }
  }
  EXPECT_NO_THROW(CheckTaxScriptsCompile(FSources.Scripts));
  EXPECT_GE(FSources.Scripts.size(), 8u);
}

TEST_F(FederalTaxDataTest, AScriptWithoutItsEndFailsTheDataBuildWithItsPosition) {
  std::string text;
  for (const TTaxScriptSource& s : FSources.Scripts)
    if (s.File.ends_with("line_1g.pas")) text = s.Text;
  ASSERT_FALSE(text.empty());
  text.erase(text.rfind("end;"));
  try {
    CheckTaxScriptsCompile({{"copy/line_1g.pas", text}});
    FAIL() << "compiled without its end";
  } catch (const EKIVUException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("copy/line_1g.pas:", 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(':', 17), std::string::npos);
  }
}

}  // namespace
}  // namespace kivu::test
