#include "engine/dist_priority_lists.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/retire_act_dist_mgr.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(DistPriorities, DefaultsByMethodAndCompletion) {
  EXPECT_EQ(TTaxWiseDistPriorities(twdpmAboveValue).CommaText(),
            "rtwdpNonTaxable,rtwdpCapGains,rtwdpPartiallyTaxable,rtwdpFullyTaxable");
  EXPECT_EQ(TTaxWiseDistPriorities(twdpmAtOrBelowValue).CommaText(),
            "rtwdpFullyTaxable,rtwdpPartiallyTaxable,rtwdpCapGains,rtwdpNonTaxable");
  TTaxWiseDistPriorities p;
  p.Clear();
  EXPECT_EQ(p.CommaText(), "");
  p.Add({rtwdpCapGains, rtwdpCapGains, rtwdpNonTaxable});
  EXPECT_EQ(p.CommaText(), "rtwdpCapGains,rtwdpNonTaxable");
  TTaxWiseDistPriorities q;
  q.Assign(p, true);
  EXPECT_EQ(q.CommaText(), "rtwdpCapGains,rtwdpNonTaxable,rtwdpFullyTaxable,rtwdpPartiallyTaxable");
}

TEST(DistPriorityLists, YearOrdersKeepOneEntryPerYear) {
  TRetireDateActPriorties list;
  const TActNames a{"IRA", "Roth IRA"}, b{"TSP"};
  list.Add(2030, &a);
  list.Add(2027, &a);
  list.Add(2027, &b);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list[0]->Year, 2027);
  EXPECT_EQ(list[0]->Acts, b);
  EXPECT_TRUE(list.ClearCustomizationForYear(2030));
  EXPECT_FALSE(list.ClearCustomizationForYear(2030));
}

TEST(DistPriorityLists, BracketEntryInForceIsTheLatestAtOrBeforeTheYear) {
  TTaxWiseTaxBracketYears two;
  two.Add(2025, 12);
  two.Add(2030, 22);
  EXPECT_EQ(two.GetSortOrderForYearBracket(2026, 22)->Year, 2030);  // closest bracket
  EXPECT_EQ(two.GetSortOrderForYearBracket(2031, 22)->Year, 2030);
  EXPECT_EQ(two.GetSortOrderForYearBracket(2031, 13)->Year, 2025);

  TTaxWiseTaxBracketYears three;
  for (int y : {2035, 2025, 2030}) three.Add(y, 22);
  EXPECT_EQ(three.GetSortOrderForYearBracket(2036, 22)->Year, 2035);
  EXPECT_EQ(three.GetSortOrderForYearBracket(2032, 22)->Year, 2030);
  EXPECT_EQ(three.GetSortOrderForYearBracket(2027, 22)->Year, 2025);
  EXPECT_EQ(TTaxWiseTaxBracketYears().GetSortOrderForYearBracket(2027, 22), nullptr);
  three.Add(2030, 22.00005);
  EXPECT_EQ(three.Count(), 3);
  EXPECT_TRUE(three.ClearCustomizationForYear(2030));
  EXPECT_FALSE(three.HasYearInList(2030));
}

TEST(DistPriorityLists, TextRoundTripReplacesAndEscapesNames) {
  TRetireDateActPriorties years;
  const TActNames names{"My IRA", "Roth & 100%", "TSP"};  // one name a line
  years.Add(2028, &names);
  TTaxWiseTaxBracketYears brackets;
  brackets.Add(2029, &names, 22.5);
  TTaxWiseActTypeDistYears types;
  TTaxWiseDistPriorities order(twdpmAboveValue);
  types.Add(0, twdpmIgnoreBrackets);
  types.Add(0, twdpmAboveValue, &order)->AllowDists.Clear();
  TMemIniFile ini;
  years.SaveToINIFile(ini);
  brackets.SaveToINIFile(ini);
  types.SaveToINIfile(ini);
  EXPECT_EQ(ini.ReadString("ActPriorityByBracket_1", "Bracket", ""), "22.5");
  EXPECT_EQ(ini.ReadString("ActPriority-ByDate_1", "Accounts", ""), "My+IRA%0D%0ARoth+%26+100%25%0D%0ATSP%0D%0A");
  EXPECT_EQ(ini.ReadInteger("TaxWiseActTypeConfig_1", "Method", -1), twdpmAboveValue);
  EXPECT_FALSE(ini.ReadBool("TaxWiseActTypeConfig_1", "AllowedDistActType_2", true));

  // Loading twice into the same lists gives the same lists.
  for (int pass = 0; pass < 2; ++pass) {
    years.LoadFromINIFile(ini);
    brackets.LoadFromINIFile(ini);
    types.LoadFromINIFile(ini);
    ASSERT_EQ(years.Count(), 1);
    EXPECT_EQ(years[0]->Year, 2028);
    EXPECT_EQ(years[0]->Acts, names);
    ASSERT_EQ(brackets.Count(), 1);
    EXPECT_DOUBLE_EQ(brackets[0]->Bracket, 22.5);
    EXPECT_EQ(brackets[0]->Acts, names);
    ASSERT_EQ(types.Count(), 2);  // two year-0 entries of different methods both survive
    EXPECT_EQ(types[1]->Priorities.CommaText(), order.CommaText());
    EXPECT_EQ(types[1]->AllowDists.Count(), 0);
    EXPECT_EQ(types[0]->AllowDists.Count(), 4);
  }
  TMemIniFile empty;
  years.LoadFromINIFile(empty);
  brackets.LoadFromINIFile(empty);
  EXPECT_TRUE(years.IsEmpty());
  EXPECT_TRUE(brackets.IsEmpty());
}

TEST(DistPriorityLists, StoringLoadingAndSortingAreTracedWhenLoggingIsOn) {
  const std::string file = MakeTempFileName("kivu_dist_log");
  const std::string oldFile = DiagLogger().LogFileName();
  DiagLogger().SetLogFileName(file);
  SetCommandLine(std::vector<std::string>{"kivu", "/CS"});
  InitCodeSiteLogging();
  struct TRestore {
    std::string File, OldFile;
    ~TRestore() {
      SetCommandLine(std::vector<std::string>{"kivu"});
      InitCodeSiteLogging();
      DiagLogger().SetLogFileName(OldFile);
      std::remove(File.c_str());
    }
  } restore{file, oldFile};

  TRetireActDistMgr mgr;
  const TActNames names{"My IRA", "TSP"};
  mgr.TaxNeutral.SetOrder(2030, names);
  mgr.TaxWise.ActBracket.SetOrder(2029, names, 22);
  mgr.TaxWise.ActType.Years.Add(0, twdpmAboveValue);
  TMemIniFile ini;
  mgr.SaveToINIFile(ini);
  mgr.LoadFromINIFile(ini);
  TRetireAccounts none;
  mgr.TaxNeutral.SortRetireActs(2031, none);

  std::ifstream in(file, std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* text : {"TaxBracketActPriority\tSaving: ActPriorityByBracket_1\n\tYear=2029",
                           "TaxBracketActPriority\tLoading: ActPriorityByBracket_1",
                           "TTaxWiseActTypeDistYear.SaveToINIFile.twdpmAboveValue\n\tYear=0",
                           "TTaxWiseActTypeDistYear.LoadFromINIFile.twdpmIgnoreBrackets",
                           "Sort Index Order = \"My IRA\",TSP"})
    EXPECT_NE(log.find(text), std::string::npos) << text;
}

TEST(DistPriorityLists, StoredTextIsMendedOnLoading) {
  TMemIniFile ini;
  ini.WriteInteger("ActPriorityByBracket", "Count", 4);
  const struct { int Year; const char* Bracket; } rows[] = {{2030, "22"}, {2030, "22.00001"}, {2031, "22,5"}, {-1, "12"}};
  for (int n = 0; n < 4; ++n) {
    const std::string s = "ActPriorityByBracket_" + std::to_string(n + 1);
    ini.WriteInteger(s, "Year", rows[n].Year);
    ini.WriteString(s, "Bracket", rows[n].Bracket);
  }
  ini.WriteInteger("TaxWiseActTypeConfig", "Count", 1);
  ini.WriteInteger("TaxWiseActTypeConfig_0", "Year", 2027);
  ini.WriteInteger("TaxWiseActTypeConfig_0", "Method", 7);
  ini.WriteInteger("TaxWiseActTypeConfig_0", "ActTypePriorityCount", 1);
  ini.WriteInteger("TaxWiseActTypeConfig_0", "ActTypePriority_0", rtwdpNonTaxable);

  TTaxWiseTaxBracketYears brackets;
  brackets.LoadFromINIFile(ini);
  ASSERT_EQ(brackets.Count(), 2);
  EXPECT_DOUBLE_EQ(brackets[1]->Bracket, 22.5);

  TTaxWiseActTypeDistYears types;
  types.LoadFromINIFile(ini);
  ASSERT_EQ(types.Count(), 1);
  EXPECT_EQ(types[0]->Method, twdpmAtOrBelowValue);
  EXPECT_EQ(types[0]->Priorities.CommaText(),
            "rtwdpNonTaxable,rtwdpFullyTaxable,rtwdpPartiallyTaxable,rtwdpCapGains");
  EXPECT_EQ(types[0]->AllowDists.Count(), 4);
  EXPECT_EQ(types.GetYearAndMethodUsed(2040, twdpmAtOrBelowValue), types[0]);
  EXPECT_EQ(types.GetYearAndMethodUsed(2026, twdpmAtOrBelowValue), nullptr);

  ini.WriteInteger("TaxWiseActTypeConfig_0", "ActTypePriority_0", 9);
  types.LoadFromINIFile(ini);
  EXPECT_EQ(types[0]->Priorities[0], rtwdpFullyTaxable);
}

}  // namespace
}  // namespace kivu
