#include "shared/ini_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "shared/file_routines.h"
#include "shared/ini_streams.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

using Lines = std::vector<std::string>;

const char* kPlanText =
    "; a plan definition\r\n"
    "stray line before any section\r\n"
    "[Main]\r\n"
    "Name = Teachers' Plan \r\n"
    "Count=2\r\n"
    "count=99\r\n"
    "[Item_0]\r\n"
    "Age=55.5\r\n"
    "\r\n"
    "[Unknown Section ]\r\n"
    "BareLine\r\n"
    "Key=a=b\r\n"
    "[main]\r\n"
    "Extra=1\r\n";

TEST(MemIniFile, LoadsTheProgramsTextRules) {
  TMemIniFile ini;
  ini.LoadFromText(kPlanText);
  EXPECT_EQ(ini.ReadSections(), (Lines{"Main", "Item_0", "Unknown Section"}));
  EXPECT_EQ(ini.ReadString("MAIN", "name", "?"), "Teachers' Plan");  // blanks around "=" removed
  EXPECT_EQ(ini.ReadInteger("Main", "Count", 0), 2);                  // the first of two lines wins
  EXPECT_EQ(ini.ReadInteger("Main", "Extra", 0), 1);                  // a repeated section is the same one
  EXPECT_EQ(ini.ReadString("Unknown Section", "Key", ""), "a=b");     // the value starts after the first "="
  EXPECT_EQ(ini.ReadSection("Unknown Section"), (Lines{"BareLine", "Key"}));
  EXPECT_FALSE(ini.ValueExists("Unknown Section", "BareLine"));
  EXPECT_EQ(ini.ReadString("Unknown Section", "BareLine", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("Main", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.ReadString("Missing", "Name", "dflt"), "dflt");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("item_0", "AGE", 0), 55.5);
}

TEST(MemIniFile, SaveKeepsOrderSpellingAndUnknownSections) {
  TMemIniFile ini;
  ini.LoadFromText(kPlanText);
  ini.WriteString("main", "NAME", "New");  // the writer's spelling of the key is kept
  ini.WriteString("Added", "Diaglos", "x");
  EXPECT_EQ(ini.SaveToText(),
            "[Main]\r\nNAME=New\r\nCount=2\r\ncount=99\r\nExtra=1\r\n\r\n"
            "[Item_0]\r\nAge=55.5\r\n\r\n"
            "[Unknown Section]\r\nBareLine\r\nKey=a=b\r\n\r\n"
            "[Added]\r\nDiaglos=x\r\n\r\n");
  TMemIniFile again;
  again.LoadFromText(ini.SaveToText());
  EXPECT_EQ(again.SaveToText(), ini.SaveToText());
}

TEST(MemIniFile, NamesMatchIgnoringSurroundingBlanks) {
  TMemIniFile ini;
  ini.WriteString("Report ", "Title ", "x");  // names with a trailing blank, as some stored sections have
  TMemIniFile reloaded;
  reloaded.LoadFromText(ini.SaveToText());
  EXPECT_EQ(reloaded.ReadString("Report ", "Title ", ""), "x");
}

TEST(MemIniFile, ByteOrderMarkAndCodePages) {
  const std::string body = "[Agent]\r\nName=Jos\xC3\xA9\r\n";
  TMemIniFile plain, withBom, utf16, ansi;
  plain.LoadFromText(body);
  withBom.LoadFromText("\xEF\xBB\xBF" + body);
  utf16.LoadFromText(std::string("\xFF\xFE[\0A\0]\0\n\0N\0=\0\xE9\0", 16));
  ansi.LoadFromText("[Agent]\r\nName=Jos\xE9\r\n");
  EXPECT_EQ(withBom.SaveToText(), plain.SaveToText());
  EXPECT_EQ(withBom.ReadSections(), (Lines{"Agent"}));  // the mark is not part of the first name
  EXPECT_EQ(ansi.ReadString("Agent", "Name", ""), "Jos\xC3\xA9");
  EXPECT_EQ(utf16.ReadString("A", "N", ""), "\xC3\xA9");
}

TEST(MemIniFile, TypedValuesWriteTheFixedFormAndReadOlderForms) {
  TMemIniFile ini;
  ini.WriteInteger("S", "Int", -42);
  ini.WriteBool("S", "Yes", true);
  ini.WriteBool("S", "No", false);
  ini.WriteFloat("S", "Rate", 0.1);
  ini.WriteDate("S", "Date", EncodeDate(2024, 2, 29));
  ini.WriteDateTime("S", "Stamp", EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 250));
  ini.WriteCurrency("S", "Money", Currency::FromRaw(12345678));
  EXPECT_EQ(ini.ReadSectionValues("S"),
            (Lines{"Int=-42", "Yes=1", "No=0", "Rate=0.1", "Date=2024-02-29", "Stamp=2024-02-29 13:05:09.250",
                   "Money=1234.5678"}));
  EXPECT_EQ(ini.ReadInteger("S", "Int", 0), -42);
  EXPECT_TRUE(ini.ReadBool("S", "Yes", false));
  EXPECT_FALSE(ini.ReadBool("S", "No", true));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("S", "Rate", 0), 0.1);
  EXPECT_EQ(ini.ReadDate("S", "Date", 0), EncodeDate(2024, 2, 29));
  EXPECT_NEAR(ini.ReadDateTime("S", "Stamp", 0), EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 250), 1e-9);
  EXPECT_EQ(ini.ReadCurrency("S", "Money", 0), Currency::FromRaw(12345678));

  TMemIniFile old;
  old.LoadFromText(
      "[S]\nHex=0x1F\nDollarHex=$10\nBool=7\nWord=True\nComma=2,5\nUSDate=2/29/2024\nDayNumber=45351\n"
      "USStamp=2/29/2024 1:05:09 PM\nBad=abc\nEmpty=\nBig=99999999999\n");
  EXPECT_EQ(old.ReadInteger("S", "Hex", 0), 31);
  EXPECT_EQ(old.ReadInteger("S", "DollarHex", 0), 16);
  EXPECT_TRUE(old.ReadBool("S", "Bool", false));      // any non-zero integer
  EXPECT_FALSE(old.ReadBool("S", "Word", false));     // no integer: the default
  EXPECT_TRUE(old.ReadBool("S", "Word", true));
  EXPECT_DOUBLE_EQ(old.ReadFloat("S", "Comma", 0), 2.5);
  EXPECT_EQ(old.ReadDate("S", "USDate", 0), EncodeDate(2024, 2, 29));
  EXPECT_EQ(old.ReadDate("S", "DayNumber", 0), EncodeDate(2024, 2, 29));
  EXPECT_NEAR(old.ReadDateTime("S", "USStamp", 0), EncodeDate(2024, 2, 29) + EncodeTime(13, 5, 9, 0), 1e-9);
  EXPECT_EQ(old.ReadInteger("S", "Bad", 5), 5);
  EXPECT_DOUBLE_EQ(old.ReadFloat("S", "Bad", 1.5), 1.5);
  EXPECT_EQ(old.ReadDate("S", "Bad", 3), 3);
  EXPECT_EQ(old.ReadDateTime("S", "Bad", 3), 3);
  EXPECT_EQ(old.ReadCurrency("S", "Bad", Currency(2)), Currency(2));
  EXPECT_DOUBLE_EQ(old.ReadFloat("S", "Empty", 4), 4);
  EXPECT_EQ(old.ReadInteger("S", "Big", 6), 6);  // out of the integer range
  EXPECT_EQ(old.ReadInt64("S", "Big", 6), 99999999999);
}

TEST(MemIniFile, BinaryValuesAndNumberedLists) {
  TMemIniFile ini;
  ini.WriteBinary("Agent", "Image", std::string("\x00\xFF\x10", 3));
  EXPECT_EQ(ini.ReadString("Agent", "Image", ""), "00FF10");
  EXPECT_EQ(ini.ReadBinary("Agent", "Image"), std::string("\x00\xFF\x10", 3));
  ini.WriteString("Agent", "Odd", "ABC");
  EXPECT_EQ(ini.ReadBinary("Agent", "Odd"), "");
  EXPECT_EQ(ini.ReadBinary("Agent", "Missing"), "");
  std::istringstream picture("JPEG");
  picture.seekg(2);
  ini.WriteBinaryStream("Batch", "ClientViewSettings", picture);  // the whole stream
  std::ostringstream restored;
  EXPECT_EQ(ini.ReadBinaryStream("Batch", "ClientViewSettings", restored), 4u);
  EXPECT_EQ(restored.str(), "JPEG");

  ini.WriteNumberedList("Recent", {"Smith", "Jones"});
  EXPECT_EQ(ini.ReadSectionValues("Recent"), (Lines{"Count=2", "Item0=Smith", "Item1=Jones"}));
  EXPECT_EQ(ini.ReadNumberedList("Recent"), (Lines{"Smith", "Jones"}));
  ini.WriteNumberedList("Tools", {"a"}, "Tool", "ToolCount", 1);
  EXPECT_EQ(ini.ReadString("Tools", "Tool1", ""), "a");
  TMemIniFile damaged;
  damaged.LoadFromText("[L]\nCount=2000000000\nItem0=x\n");
  EXPECT_EQ(damaged.ReadNumberedList("L"), (Lines{"x", ""}));
}

TEST(MemIniFile, EraseAndDelete) {
  TMemIniFile ini;
  ini.LoadFromText("[A]\nk=1\nK=2\nj=3\n[B]\nx=1\n[C]\n");
  EXPECT_TRUE(ini.SectionExists("a"));
  EXPECT_FALSE(ini.SectionExists("C"));  // holds no line
  ini.DeleteKey("A", "K");               // the first of the two
  EXPECT_EQ(ini.ReadString("A", "k", ""), "2");
  ini.DeleteKey("A", "missing");
  ini.DeleteKey("Missing", "k");
  ini.EraseSection("b");
  ini.EraseSection("missing");
  EXPECT_EQ(ini.ReadSections(), (Lines{"A", "C"}));
  EXPECT_EQ(ini.ReadString("B", "x", "gone"), "gone");
  ini.WriteString("B", "x", "back");
  EXPECT_EQ(ini.ReadSections(), (Lines{"A", "C", "B"}));
  TMemIniFile copy(ini);
  ini.Clear();
  EXPECT_EQ(copy.ReadString("B", "x", ""), "back");
  EXPECT_TRUE(ini.ReadSections().empty());
}

TEST(MemIniFile, RefusesWritesThatWouldChangeTheTextsStructure) {
  TMemIniFile ini;
  EXPECT_THROW(ini.WriteString("S", "Key", "one\r\n[Injected]"), EKIVUException);
  EXPECT_THROW(ini.WriteString("S", "A=B", "v"), EKIVUException);
  EXPECT_THROW(ini.WriteString("S\n", "A", "v"), EKIVUException);
  EXPECT_TRUE(ini.ReadSections().empty());
}

TEST(MemIniFile, FilesAndStreams) {
  const std::string file = MakeTempFileName("kivu_ini");
  {
    TMemIniFile ini;
    ini.WriteString("Agent", "Name", "Jos\xC3\xA9");
    ini.SaveToFile(file);
  }
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "[Agent]\r\nName=Jos\xE9\r\n\r\n");  // Windows-1252, no byte-order mark
  TMemIniFile loaded(file);
  EXPECT_EQ(loaded.ReadString("Agent", "Name", ""), "Jos\xC3\xA9");
  loaded.WriteString("Agent", "Sign", "\xE2\x88\x9A");  // no Windows-1252 form: UTF-8 with a mark
  loaded.UpdateFile();
  TMemIniFile reread(file);
  EXPECT_EQ(reread.ReadString("Agent", "Sign", ""), "\xE2\x88\x9A");
  std::remove(file.c_str());
  EXPECT_THROW(reread.LoadFromFile(file), EStreamError);
  TMemIniFile none(file);  // a missing file gives an empty INI
  EXPECT_TRUE(none.ReadSections().empty());

  std::stringstream stream;
  SaveINIToStream(reread, stream);
  TMemIniFile first, fromStart, fromHere;
  LoadINIFromMemoryStream(stream, first);  // reads to the end of the stream
  LoadINIFromStream(fromStart, stream);    // rewinds first
  EXPECT_EQ(first.ReadString("Agent", "Sign", ""), "\xE2\x88\x9A");
  EXPECT_EQ(fromStart.SaveToText(), first.SaveToText());
  std::istringstream positioned("xx[S]\nk=v\n");
  positioned.seekg(2);
  LoadINIFromMemoryStream(positioned, fromHere);
  EXPECT_EQ(fromHere.ReadString("S", "k", ""), "v");
}

TEST(MemIniFile, EraseSectionsContainingText) {
  TMemIniFile ini;
  ini.LoadFromText("[Scenario1]\na=1\n[Other]\nb=1\n[scenario2]\nc=1\n[MyScenario3]\nd=1\n");
  EraseINISections(ini, "Scenario");  // case counts
  EXPECT_EQ(ini.ReadSections(), (Lines{"Other", "scenario2"}));
}

TEST(MemIniFile, SurvivesArbitraryBytes) {
  std::mt19937 rng(7);
  const std::string alphabet = "[]=;\r\n aZ\xC3\xA9\xFF\xFE";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = static_cast<int>(rng() % 200);
    for (int i = 0; i < length; ++i) text += alphabet[rng() % alphabet.size()];
    TMemIniFile ini;
    ini.LoadFromText(text);
    TMemIniFile again;
    again.LoadFromText(ini.SaveToText());
    EXPECT_EQ(again.ReadSections(), ini.ReadSections());
  }
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

TEST(IniDefinitionMode, FirstSectionOfANameAndKeysHiddenByALineWithoutValue) {
  const char* text = "[Main]\nName=First\nKey\nKey=Hidden\n[main]\nName=Second\nOther=1\n";
  TMemIniFile definition;
  definition.SetDefinitionMode(true);
  definition.LoadFromText(text);
  EXPECT_EQ(definition.ReadString("Main", "Name", "-"), "First");
  EXPECT_EQ(definition.ReadString("Main", "Key", "-"), "-");
  EXPECT_EQ(definition.ReadInteger("Main", "Other", 0), 0);
  definition.WriteString("Main", "Key", "Set");  // a write gives the hiding line its value
  EXPECT_EQ(definition.ReadString("Main", "Key", "-"), "Set");
  TMemIniFile copy(definition);
  EXPECT_TRUE(copy.DefinitionMode());

  TMemIniFile ordinary;
  ordinary.LoadFromText(text);
  EXPECT_EQ(ordinary.ReadString("Main", "Key", "-"), "Hidden");
  EXPECT_EQ(ordinary.ReadInteger("Main", "Other", 0), 1);
}

}  // namespace
}  // namespace kivu
