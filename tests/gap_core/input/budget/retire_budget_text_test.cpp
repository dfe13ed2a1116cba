// The stored budget text: what a new client reads, what is written for rows
// with and without amounts, the conversion of the first version's texts,
// options stored under one method and read under the other, names that
// must not change the text's structure, and texts beyond the bounds.
#include <gtest/gtest.h>

#include "engine/retire_budget_items.h"
#include "gap_core/input/budget/retire_budget_options.h"
#include "gap_core/input/budget/retire_budget_text.h"
#include "shared/date_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

TBudgetPeople People() {
  TBudgetPeople p;
  p.ClientBirth = EncodeDate(1960, 3, 15);
  p.SpouseBirth = EncodeDate(1962, 7, 1);
  p.HasSpouse = true;
  p.PreRetireCOLA = 2.5;
  p.RetireCOLA = 2;
  return p;
}

TMemIniFile Ini(const std::string& aText) {
  TMemIniFile ini;
  ini.LoadFromText(aText);
  return ini;
}

TEST(RetireBudgetText, AnEmptyTextLoadsTheAgeMethodTheSettingsFlagsAndNoAmounts) {
  for (bool flags : {false, true}) {
    TRetireBudgetData data;
    data.Rows()[0].Amounts[0] = 5;
    const TBudgetLoadResult r = LoadBudget("", data, flags, !flags, People());
    EXPECT_EQ(data.Method, rbsemAge);
    EXPECT_EQ(data.ShowImportant, flags);
    EXPECT_EQ(data.ShowDiscretionary, !flags);
    ASSERT_EQ(data.Rows().size(), 49u);
    for (const TRetireBudgetRow& row : data.Rows()) EXPECT_FALSE(row.HasAmount()) << row.ID;
    EXPECT_TRUE(r.Message.empty());
  }
}

TEST(RetireBudgetText, RowsWithoutAmountsWriteOnlyTheHeadWithCountZero) {
  TRetireBudgetData data;
  data.Rows()[3].Amounts[rbpImportant] = 0;
  data.Rows()[3].Options = "[RetireBudget]\r\nPeriodOwner=1\r\n";
  const TMemIniFile ini = Ini(SaveBudget(data, People()));
  EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"RetireBudget"});
  EXPECT_EQ(ini.ReadInteger("RetireBudget", "Count", -1), 0);
  EXPECT_EQ(ini.ReadInteger("RetireBudget", "Version", 0), 2);
}

TEST(RetireBudgetText, AmountsNamesAndOptionsRoundTrip) {
  TRetireBudgetData data;
  data.Method = rbsemDate;
  data.ShowImportant = false;
  TRetireBudgetRow& other = *data.RowByID(7);
  other.Name = "Boat slip";
  other.Amounts = {120.5, 30, std::nullopt};
  TRetireBudgetRow& fuel = *data.RowByID(83);
  fuel.Amounts[rbpDiscretionary] = 99.25;
  TRetireBudgetItem item;
  ParseBudgetOptions(item, "", rbsemDate, People());
  item.Owner = rboSpouse;
  item.Freq().Freq = rbifQuarterly;
  item.Freq().QrtrlySched = rbqsFebMayAugNov;
  item.Notes = {"Two cars", "one truck"};
  fuel.Options = BudgetOptionsText(item, true, rbsemDate, People());

  const std::string text = SaveBudget(data, People());
  TRetireBudgetData back;
  LoadBudget(text, back, true, true, People());
  EXPECT_EQ(back.Method, rbsemDate);
  EXPECT_FALSE(back.ShowImportant);
  EXPECT_TRUE(back.ShowDiscretionary);
  EXPECT_EQ(back.RowByID(7)->Name, "Boat slip");
  EXPECT_EQ(back.RowByID(7)->Amounts[0], 120.5);
  EXPECT_EQ(back.RowByID(7)->Amounts[1], 30);
  EXPECT_FALSE(back.RowByID(7)->Amounts[2]);
  EXPECT_EQ(back.RowByID(83)->Amounts[2], 99.25);
  TRetireBudgetItem read;
  ParseBudgetOptions(read, back.RowByID(83)->Options, back.Method, People());
  EXPECT_EQ(read.Owner, rboSpouse);
  EXPECT_EQ(read.Freq().Freq, rbifQuarterly);
  EXPECT_EQ(read.Freq().QrtrlySched, rbqsFebMayAugNov);
  EXPECT_EQ(read.Notes, (std::vector<std::string>{"Two cars", "one truck"}));
  EXPECT_EQ(SaveBudget(back, People()), text);
}

TEST(RetireBudgetText, AnOtherItemNamedOtherWritesNoDescrip) {
  TRetireBudgetData data;
  data.RowByID(121)->Amounts[0] = 10;  // keeps "Other"
  data.RowByID(122)->Amounts[0] = 10;
  data.RowByID(122)->Name = "";  // empty counts as the default
  data.RowByID(1)->Amounts[0] = 10;
  data.RowByID(1)->Name = "House";  // not renameable
  const TMemIniFile ini = Ini(SaveBudget(data, People()));
  ASSERT_EQ(ini.ReadInteger("RetireBudget", "Count", 0), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ini.ValueExists("RetireBudget_" + std::to_string(i), "Descrip")) << i;
}

TEST(RetireBudgetText, AVersionOneClothingEntryAndItsDiscretionaryPartMeetInOneRow) {
  const std::string sameOptions = URLEncodeStr("[RetireBudget]\r\nPeriodOwner=1\r\n");
  const std::string otherOptions = URLEncodeStr("[RetireBudget]\r\nPeriodOwner=2\r\n");
  for (const bool differ : {false, true}) {
    const std::string text = "[RetireBudget]\r\nCount=2\r\n[RetireBudget_0]\r\nID=41\r\nValue=100\r\nOptions=" +
                             sameOptions + "\r\n[RetireBudget_1]\r\nID=141\r\nValue=40\r\nOptions=" +
                             (differ ? otherOptions : sameOptions) + "\r\n";
    TRetireBudgetData data;
    const TBudgetLoadResult r = LoadBudget(text, data, true, true, People());
    const TRetireBudgetRow& clothing = *data.RowByID(41);
    EXPECT_EQ(clothing.Amounts[rbpEssential], 100);
    EXPECT_EQ(clothing.Amounts[rbpDiscretionary], 40);
    TRetireBudgetItem item;
    ParseBudgetOptions(item, clothing.Options, data.Method, People());
    EXPECT_EQ(item.Owner, rboClient);  // the options of 41 stay
    if (differ) {
      EXPECT_EQ(r.ChangedItems, std::vector<std::string>{"Clothing"});
      EXPECT_EQ(r.Message,
                "The structure for the Retirement Budget has changed since this client's budget data was last saved. "
                "The following discretionary budget item may have different configurations:\r - Clothing");
    } else {
      EXPECT_TRUE(r.ChangedItems.empty());
    }
  }
}

TEST(RetireBudgetText, VersionOneConversionsByTable) {
  struct Case {
    int OldID, NewID;
    TRetireBudgetPriority Priority;
  } cases[] = {{6, 7, rbpEssential}, {84, 87, rbpEssential}, {146, 48, rbpDiscretionary},
               {164, 117, rbpDiscretionary}, {183, 123, rbpDiscretionary}, {22, 22, rbpEssential}};
  for (const Case& c : cases) {
    TRetireBudgetData data;
    LoadBudget("[RetireBudget]\r\nCount=1\r\n[RetireBudget_0]\r\nID=" + std::to_string(c.OldID) + "\r\nValue=55\r\n",
               data, true, true, People());
    ASSERT_NE(data.RowByID(c.NewID), nullptr);
    EXPECT_EQ(data.RowByID(c.NewID)->Amounts[c.Priority], 55) << c.OldID;
  }
  // A version 2 text takes the IDs as they stand: 141 names no item.
  TRetireBudgetData data;
  LoadBudget("[RetireBudget]\r\nVersion=2\r\nCount=1\r\n[RetireBudget_0]\r\nID=141\r\nEssentialValue=5\r\n", data, true,
             true, People());
  for (const TRetireBudgetRow& row : data.Rows()) EXPECT_FALSE(row.HasAmount());
}

TEST(RetireBudgetText, OptionsStoredUnderTheDateMethodReadUnderTheAgeMethodDeriveAges) {
  const TBudgetPeople people = People();
  TRetireBudgetItem item;
  ParseBudgetOptions(item, "", rbsemDate, people);
  item.Duration().CustomStart = true;
  item.Duration().StartDate = CalculateDate(people.ClientBirth, 72.5);
  const std::string dated = BudgetOptionsText(item, true, rbsemDate, people);
  ASSERT_NE(dated.find("PeriodCustomStartDate"), std::string::npos);

  const std::string text = "[RetireBudget]\r\nVersion=2\r\nEventMethod=0\r\nCount=1\r\n[RetireBudget_0]\r\nID=3\r\n"
                           "EssentialValue=80\r\nOptions=" + URLEncodeStr(dated) + "\r\n";
  TRetireBudgetData data;
  LoadBudget(text, data, true, true, people);
  TRetireBudgetItem read;
  ParseBudgetOptions(read, data.RowByID(3)->Options, data.Method, people);
  EXPECT_NEAR(read.Duration().StartAge, 72.5, 0.01);

  const TMemIniFile saved = Ini(SaveBudget(data, people));
  const TMemIniFile options = Ini(URLDecodeStr(saved.ReadString("RetireBudget_0", "Options", "")));
  EXPECT_NEAR(options.ReadFloat("RetireBudget", "PeriodCustomStartAge", 0), 72.5, 0.01);
  EXPECT_FALSE(options.ValueExists("RetireBudget", "PeriodCustomStartDate"));
}

TEST(RetireBudgetText, TheShortFormHoldsOnlyWhatDiffersFromTheDefaults) {
  const TBudgetPeople people = People();
  TRetireBudgetItem item;
  ParseBudgetOptions(item, "", rbsemAge, people);
  EXPECT_EQ(BudgetOptionsText(item, false, rbsemAge, people), "");
  item.Freq().Freq = rbifOneTime;
  item.Freq().OneTimeAge = 75;
  TMemIniFile ini = Ini(BudgetOptionsText(item, false, rbsemAge, people));
  EXPECT_EQ(ini.ReadSection("RetireBudget"), std::vector<std::string>{"ExpenseFreq"});
  item.Freq().OneTimeAge = 80;
  item.Freq().SetCustomSched(moJanuary, false);  // only for "Customized"
  ini = Ini(BudgetOptionsText(item, false, rbsemAge, people));
  EXPECT_EQ(ini.ReadSection("RetireBudget"), (std::vector<std::string>{"ExpenseFreq", "EventAge"}));
  EXPECT_EQ(ini.ReadFloat("RetireBudget", "EventAge", 0), 80);
}

TEST(RetireBudgetText, ANameWithLineBreaksStaysOnOneLineAndAddsNoSections) {
  TRetireBudgetData data;
  data.RowByID(1)->Amounts[0] = 1000;
  TRetireBudgetRow& other = *data.RowByID(87);
  other.Name = "Car\r\n[RetireBudget_0]\r\nEssentialValue=99999";
  other.Amounts[0] = 50;
  const std::string text = SaveBudget(data, People());
  const TMemIniFile ini = Ini(text);
  EXPECT_EQ(ini.ReadSections().size(), 3u);
  EXPECT_EQ(ini.ReadString("RetireBudget_1", "Descrip", ""), "Car  [RetireBudget_0]  EssentialValue=99999");
  TRetireBudgetData back;
  LoadBudget(text, back, true, true, People());
  EXPECT_EQ(back.RowByID(1)->Amounts[0], 1000);
  EXPECT_EQ(back.RowByID(87)->Amounts[0], 50);
}

TEST(RetireBudgetText, TextsBeyondTheBoundsAreRefusedAndChangeNothing) {
  TRetireBudgetData data;
  data.RowByID(1)->Amounts[0] = 10;
  EXPECT_THROW(LoadBudget("[RetireBudget]\r\nCount=100000000\r\n", data, true, true, People()), EBudgetTextError);
  EXPECT_THROW(LoadBudget(std::string(kMaxBudgetText + 1, 'x'), data, true, true, People()), EBudgetTextError);
  EXPECT_EQ(data.RowByID(1)->Amounts[0], 10);
  // Damaged values read as their defaults.
  LoadBudget("[RetireBudget]\r\nVersion=2\r\nEventMethod=9\r\nCount=1\r\n[RetireBudget_0]\r\nID=1\r\n"
             "EssentialValue=x\r\nImportantValue=-4\r\nDiscretionaryValue=3\r\nOptions=%zz\r\n",
             data, true, true, People());
  EXPECT_EQ(data.Method, rbsemAge);
  EXPECT_FALSE(data.RowByID(1)->Amounts[0]);
  EXPECT_FALSE(data.RowByID(1)->Amounts[1]);
  EXPECT_EQ(data.RowByID(1)->Amounts[2], 3);
}

TEST(RetireBudgetModel, HiddenColumnsAndZerosDoNotReachTheModel) {
  TRetireBudgetData data;
  data.ShowImportant = false;
  TRetireBudgetRow& row = *data.RowByID(21);
  row.Amounts = {0.0, 200.0, 30.0};
  data.RowByID(48)->Name = "";
  data.RowByID(48)->Amounts[0] = 12;
  TRetireBudgetItems items;
  AssignBudgetModel(data, items, People());
  ASSERT_EQ(items.Count(), 2);
  EXPECT_EQ(items.Items(0)->Priority, rbpDiscretionary);
  EXPECT_EQ(items.Items(0)->StoredValue(), Currency(30));
  EXPECT_EQ(items.Items(1)->Description, "Other");
  EXPECT_FALSE(row.Amounts[0]);            // a typed 0 is empty now
  EXPECT_EQ(row.Amounts[1], 200);          // the hidden amount is kept
  EXPECT_EQ(data.RowByID(48)->Name, "Other");
}

}  // namespace
}  // namespace kivu
