// The stored text of a scenario: its exact form, the lines the reader skips,
// the version 1 form, the errors, numbers with a period or the older comma,
// and the round trip of generated lists.
#include "gap_core/scenarios/scenario_text.h"

#include <gtest/gtest.h>

#include <random>

#include "gap_core/scenarios/scenario_data_items.h"
#include "shared/rtl/exceptions.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

// The inner lines, escaped as stored.
std::string Stored(const std::vector<std::string>& aLines) {
  std::string text;
  for (const std::string& line : aLines) text += line + "\r\n";
  return URLEncodeStr(text);
}

std::unique_ptr<TScenarioDataItems> Load(const std::string& aStored) {
  auto items = std::make_unique<TScenarioDataItems>();
  items->LoadFromStr(aStored);
  return items;
}

TEST(ScenarioText, TheStoredFormOfAnEmptyAndOfATwoItemList) {
  TScenarioDataItems empty;
  EXPECT_EQ(empty.SaveToStr(), "Version%3D2%0D%0A");
  EXPECT_TRUE(Load("Version%3D2%0D%0A")->IsEmpty());

  TScenarioDataItems items;
  items.Add(rsdtClientRetireAge, Variant(63));
  items.Add(rsdtClientDCPreTaxContribMethod, Variant(1));
  EXPECT_EQ(items.SaveToStr(), "Version%3D2%0D%0A5%3D63%0D%0A89%3D1%0D%0A");
  const auto read = Load("Version%3D2%0D%0A5%3D63%0D%0A89%3D1%0D%0A");
  ASSERT_EQ(read->Count(), 2);
  EXPECT_EQ(read->ByType(rsdtClientRetireAge, false)->Value(), Variant(63));
  EXPECT_EQ(read->ByType(rsdtClientDCPreTaxContribMethod, false)->Value(), Variant(1));
  EXPECT_EQ(items.CommaText21(), "Version=2\r\n5=63\r\n89=1\r\n");
}

TEST(ScenarioText, EachShapeWritesItsLine) {
  TScenarioDataItems items;
  items.Add(rsdtInflationRetire, Variant(0.035));
  items.Add(rsdtClientAdjLifeExpect, Variant(1.5e-5));
  items.Add(radtSpecialExpenseActive, 12, Variant(true));
  items.Add(rsdtSavingsAccumROR, 3, Variant::Null());
  items.Add(rsdtClientDBCustomField, 905, Variant("2"), "Years, Bought");
  items.Add(rsdtSpouseDBCustomField, 905, Currency(1250.5), 4.25, ccmDollar, "Deposit");
  EXPECT_EQ(items.CommaText21(),
            "Version=2\r\n1=0.035\r\n7=1.5E-5\r\n66=12,True\r\n31=3,\r\n"
            "93=\"PromptName=Years, Bought\",PlanID=905,Value=2\r\n"
            "94=PromptName=Deposit,PlanID=905,ContribMethod=1,ContribPercent=4.25,ContribDollar=1250.5\r\n");
}

TEST(ScenarioText, AMissingOrUnsupportedVersionFailsAndAddsNothing) {
  struct Case {
    std::vector<std::string> Lines;
    const char* Message;
  };
  const Case cases[] = {
      {{"5=63"}, "Scenario verison data number not supported: 0 [no version number]."},
      {{"Version=3", "5=63"}, "Scenario verison data number not supported: 3 [3]."},
      {{"5=63", "version=x"}, "Scenario verison data number not supported: -1 [x]."},
      {{}, "Scenario verison data number not supported: 0 [no version number]."},
  };
  for (const Case& c : cases) {
    TScenarioDataItems items;
    items.Add(rsdtClientRetireAge, Variant(60));
    try {
      items.LoadFromStr(Stored(c.Lines));
      ADD_FAILURE() << c.Message;
    } catch (const EKIVUException& e) {
      EXPECT_STREQ(e.what(), c.Message);
    }
    EXPECT_TRUE(items.IsEmpty()) << c.Message;
  }
  // A "%" without two hexadecimal digits is the conversion error.
  TScenarioDataItems items;
  EXPECT_THROW(items.LoadFromStr("Version%3D2%0D%0A5%3D6%G3"), EConvertError);
}

TEST(ScenarioText, MalformedLinesAreSkippedAndTheLaterLineWins) {
  struct Case {
    std::string Line;
    int Count;  // items read
  };
  const Case cases[] = {
      {"200=5", 0}, {"abc=5", 0}, {"5=", 0}, {"5", 0}, {"-1=5", 0}, {"5=sixty", 0},
      {"5=-999999999", 0}, {"5=-999999998", 1}, {"66=True", 0},  // an account line without an account
      {"66=0,True", 0},  // account IDs start at 1
      {"66=2,Maybe", 0}, {"66=2,false", 1}, {"93=PromptName=X,Value=1", 0},  // no plan ID
      {"93=PlanID=4,Value=1", 0},                                           // no prompt name
      {"93=PromptName=X,PlanID=-1,Value=1", 0}, {"93=PromptName=X,PlanID=4,ContribMethod=2", 0},
      {"93=PromptName=X,PlanID=0,Value=", 1}, {"1=  2.5  ", 1}, {"0=1e400", 0},
  };
  for (const Case& c : cases) {
    const auto items = Load(Stored({"Version=2", c.Line}));
    EXPECT_EQ(items->Count(), c.Count) << c.Line;
  }
  const auto twice = Load(Stored({"Version=2", "5=60", "6=3", "5=65"}));
  ASSERT_EQ(twice->Count(), 2);
  EXPECT_EQ(twice->ByType(rsdtClientRetireAge, false)->Value(), Variant(65));
  // The version line may stand anywhere.
  EXPECT_EQ(Load(Stored({"5=60", "VERSION=2"}))->Count(), 1);
}

TEST(ScenarioText, VersionOneAccountLinesCarryAKindBeforeTheAccount) {
  const auto v1 = Load(Stored({"Version=1", "66=1,12,True", "66=3,13,True", "5=62"}));
  ASSERT_EQ(v1->Count(), 2);
  ASSERT_NE(v1->ByType(radtSpecialExpenseActive, 12, false), nullptr);
  EXPECT_EQ(v1->ByType(radtSpecialExpenseActive, 12, false)->Value(), Variant(true));
  // In a version 2 text the "1" is the account and "12,True" no Boolean.
  EXPECT_TRUE(Load(Stored({"Version=2", "66=1,12,True"}))->IsEmpty());
}

TEST(ScenarioText, NumbersUseAPeriodAndTheOlderCommaStillReads) {
  TScenarioDataItems items;
  items.Add(rsdtInflationBeforeReitre, Variant(5.25));
  EXPECT_EQ(items.CommaText21(), "Version=2\r\n0=5.25\r\n");
  const auto older = Load("Version%3D2%0D%0A0%3D5%2C25%0D%0A");
  ASSERT_EQ(older->Count(), 1);
  EXPECT_EQ((*older)[0]->Value(), Variant(5.25));
  const auto contrib = Load(
      Stored({"Version=2", "93=PromptName=P,PlanID=1,ContribMethod=0,\"ContribPercent=2,5\",\"ContribDollar=10,25\""}));
  ASSERT_EQ(contrib->Count(), 1);
  EXPECT_DOUBLE_EQ((*contrib)[0]->ContribPercent(), 2.5);
  EXPECT_EQ((*contrib)[0]->ContribDollar(), Currency(10.25));
  // Unreadable contribution numbers are 0; the line stays.
  const auto zero =
      Load(Stored({"Version=2", "93=PromptName=P,PlanID=1,ContribMethod=1,ContribPercent=x,ContribDollar=1.2.3"}));
  ASSERT_EQ(zero->Count(), 1);
  EXPECT_EQ((*zero)[0]->ContribPercent(), 0);
  EXPECT_EQ((*zero)[0]->ContribDollar(), Currency());
  double v;
  EXPECT_FALSE(TryStrToScenarioFloat("1,234.5", v));
  EXPECT_FALSE(TryStrToScenarioFloat("1,2,3", v));
}

TEST(ScenarioText, OverlongTextsAreRefused) {
  TScenarioDataItems items;
  EXPECT_THROW(items.LoadFromStr(std::string(kMaxScenarioTextSize + 1, 'A')), EKIVUException);
  std::vector<std::string> lines{"Version=2"};
  lines.resize(kMaxScenarioTextLines + 5, "5=60");
  EXPECT_THROW(items.LoadFromStr(Stored(lines)), EKIVUException);
  EXPECT_TRUE(items.IsEmpty());
}

// Generated well-formed lists read back as they were written.
TEST(ScenarioText, GeneratedListsSurviveTheRoundTrip) {
  std::mt19937 random(163);
  auto pick = [&](int aLow, int aHigh) { return std::uniform_int_distribution<int>(aLow, aHigh)(random); };
  const std::vector<std::string> names = {"Years", "Years Bought", "a,b", "\"quoted\"", "Sick Leave, hours", "x=y"};
  for (int round = 0; round < 300; ++round) {
    TScenarioDataItems items;
    const int count = pick(0, 40);
    for (int i = 0; i < count; ++i) {
      const auto type = static_cast<TRetireScenarioDataType>(pick(0, kScenarioDataTypeCount - 1));
      Variant value;
      switch (ScenarioDataKind(type)) {
        case rsdkInteger:
          value = Variant(pick(-1000, 100000));
          break;
        case rsdkBool:
          value = Variant(pick(0, 1) == 1);
          break;
        case rsdkVariant:
          value = Variant(names[static_cast<std::size_t>(pick(0, 5))] + std::to_string(pick(0, 9)));
          break;
        default:
          value = Variant(pick(-100000, 100000) / 100.0);
          break;
      }
      const std::string prompt = names[static_cast<std::size_t>(pick(0, 5))];
      switch (ScenarioItemType(type)) {
        case sitStandard:
          items.Add(type, value);
          break;
        case sitAccount:
          items.Add(type, pick(1, 50), value);
          break;
        case sitCustomPrompt: {
          // A prompt holds a value or a contribution, never first one, then the other.
          const int plan = pick(0, 999);
          if (items.TypeExists(type, plan, prompt)) break;
          if (pick(0, 1))
            items.Add(type, plan, value, prompt);
          else
            items.Add(type, plan, Currency::FromRaw(pick(-10000000, 10000000)), pick(0, 10000) / 100.0,
                      pick(0, 1) ? ccmDollar : ccmPercent, prompt);
          break;
        }
      }
    }
    TScenarioDataItems read;
    read.LoadFromStr(items.SaveToStr());
    ASSERT_TRUE(SameScenarioItems(read, items)) << items.CommaText21() << "\n---\n" << read.CommaText21();
  }
}

// Random escapes and lines: the reader either reads or refuses in its own words.
TEST(ScenarioText, RandomTextsNeverCrashTheReader) {
  std::mt19937 random(2026);
  const std::string pieces[] = {"Version%3D2%0D%0A", "Version%3D1%0D%0A", "%0D%0A", "%3D", "%2C", "%22", "%",
                                "%0", "%ZZ", "+", "66", "93", "5", "1", "PromptName", "PlanID", "ContribMethod",
                                "Value", "True", "-999999999", "2%2E5", "%00", "%FF", "\r\n", "="};
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int n = std::uniform_int_distribution<int>(0, 30)(random);
    for (int i = 0; i < n; ++i) text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
    TScenarioDataItems items;
    try {
      items.LoadFromStr(text);
      TScenarioDataItems again;
      again.LoadFromStr(items.SaveToStr());
      EXPECT_EQ(again.Count(), items.Count()) << text;
    } catch (const EKIVUException&) {
      EXPECT_TRUE(items.IsEmpty());
    }
  }
}

}  // namespace
}  // namespace kivu
