#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "platform/temp_folder.h"
#include "reports/records/report_catalogue.h"
#include "reports/records/report_fonts.h"
#include "reports/records/report_icons.h"
#include "reports/records/report_printer_settings.h"
#include "reports/records/report_prompts.h"
#include "reports/records/report_variables.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(TCalculatorReport, SetValuesCutsTheNoteInBracesAndKeepsTheFileFields) {
  const struct {
    const char* Given;
    const char* Caption;
  } cases[] = {{"Income Summary {landscape}", "Income Summary"}, {"{x}", ""}, {"A {b", "A {b"},
               {"A} {b}", "A}"}, {"Tax {1} Notes {2}", "Tax  Notes {2}"}, {"", "Kept"}};
  for (const auto& c : cases) {
    TCalculatorReport r;
    r.Name = "Kept";
    r.SectionName = "Section";
    r.IncludeInTOC = false;
    r.SetValues("12", "Wide=1", c.Given, "p", 45000.5, true, true, "Style", trsDBReport, true, true, false, "3",
                true, 0, true);
    EXPECT_EQ(r.Caption(), c.Caption) << c.Given;
    EXPECT_EQ(r.ReportID, "12");
    EXPECT_EQ(r.ReportSource, trsDBReport);
    EXPECT_EQ(r.Orientation, 0);
    EXPECT_EQ(r.ParentReportID, "3");
    EXPECT_EQ(r.SectionName, "Section");
    EXPECT_FALSE(r.IncludeInTOC);
    TCalculatorReport copy;
    copy.Assign(r);
    EXPECT_EQ(copy.Caption(), r.Caption());
    EXPECT_EQ(copy.RevisedDate, 45000.5);
    EXPECT_FALSE(copy.IncludeInTOC);
    EXPECT_TRUE(copy.AllowTOC && copy.FixedOrientation && copy.Required && copy.ClearParentMargins);
  }
  EXPECT_TRUE(TCalculatorReport().IncludeInTOC);
}

TEST(TKIVUReportPromptList, TwoColumnSplit) {
  const auto list = [](int aLines, int aSectionFrom) {
    auto prompts = std::make_unique<TKIVUReportPromptList>();
    for (int i = 0; i < aLines; ++i) prompts->Add(i >= aSectionFrom, "Prompt", "1");
    return prompts;
  };
  EXPECT_EQ(list(0, 99)->TwoClmRowCount(), 0);
  EXPECT_EQ(list(5, 99)->TwoClmRowCount(), 5);
  EXPECT_EQ(list(6, 99)->TwoClmRowCount(), 3);
  EXPECT_EQ(list(7, 99)->TwoClmRowCount(), 4);
  EXPECT_EQ(list(8, 4)->TwoClmRowCount(), 8);   // the section would be split: one column
  EXPECT_EQ(list(10, 5)->TwoClmRowCount(), 10);
  EXPECT_EQ(list(10, 6)->TwoClmRowCount(), 5);  // the section starts on the right

  TKIVUReportPromptList prompts;
  const TKIVUReportPrompt* header = prompts.Add(4, "Accounts");
  const TKIVUReportPrompt* inside = prompts.Add(7, true, "Balance", "$10");
  const TKIVUReportPrompt* note = prompts.AddNotation(false, "* estimated");
  EXPECT_TRUE(header->IsHeader && !header->IsSubPrompt && header->ID == 4 && header->Value.empty());
  EXPECT_EQ(inside->IndentedPrompt, "Balance");
  EXPECT_TRUE(inside->Prompt.empty() && inside->IsData && !inside->IsSubPrompt && inside->ShowBottomLine);
  EXPECT_TRUE(note->IsNotation && note->IsSubPrompt && note->Header == "* estimated" && !note->Italic);
}

TEST(TKIVUReportVariables, GetByNameAddsANewNameOnce) {
  TKIVUReportVariables& vars = GetKIVUReportVariables();
  vars.Clear();
  TKIVUReportVariable* page = vars.GetByName("AppendixPageNumber");
  EXPECT_EQ(vars.Count(), 1);
  EXPECT_TRUE(page->Value().IsNull());
  page->SetValue(Variant(12));
  EXPECT_EQ(vars.GetByName("appendixpagenumber"), page);
  EXPECT_EQ(vars.Count(), 1);
  EXPECT_EQ(&GetKIVUReportVariables(), &vars);
  vars.Clear();
}

TEST(TKIVUReportIcons, SortedByIDAndReplacedInPlace) {
  TKIVUReportIcons icons;
  const std::string png = "PNG1", other = "PNG2";
  icons.Add("b", &png, 1);
  TKIVUReportIcon* a = icons.Add("a", nullptr, 0);
  EXPECT_EQ(icons.IndexByID("a"), 0);
  EXPECT_EQ(icons.IndexByID("A"), -1);
  EXPECT_FALSE(a->HasIcon());
  EXPECT_EQ(icons.Add("a", &other, 1), a);
  EXPECT_EQ(a->IconStream(), "PNG2");
  EXPECT_EQ(a->Orientation(), 0);
  EXPECT_EQ(icons.Add("b", nullptr, 0)->IconStream(), "");
  TKIVUReportIcon* file = icons.Add("C.kvr", "C.kvr", "C.png", &png, 1);
  EXPECT_EQ(file->IconSource(), trisFile);
  EXPECT_EQ(icons.IndexByID("C.kvr"), 0);  // upper case sorts first
  EXPECT_EQ(icons.Count(), 3);
  EXPECT_EQ(GetPDFFileFilter(), "PDF File (*.pdf)|*.pdf|");
}

TEST(TKIVUReportFont, OnlyValuesOffTheirDefaultAreKept) {
  TMemIniFile ini("");
  TKIVUReportFont font("Report Settings", {"Font_Header", "Calibri Light", 18, 0, true});
  font.LoadFromINIFile(ini);
  EXPECT_EQ(font.Name(), "Calibri Light");
  font.SetSize(20);
  font.SetName("calibri light");  // compared exactly
  font.SaveToINIFile(ini);
  EXPECT_EQ(ini.ReadSection("Report Settings"), (std::vector<std::string>{"Font_Header_Name", "Font_Header_Size"}));
  font.SetSize(18);
  font.SaveToINIFile(ini);
  EXPECT_EQ(ini.ReadSection("Report Settings"), std::vector<std::string>{"Font_Header_Name"});
  TKIVUReportFont again("Report Settings", {"Font_Header", "Calibri Light", 18, 0, true});
  again.LoadFromINIFile(ini);
  EXPECT_EQ(again.Name(), "calibri light");
  EXPECT_EQ(again.Size(), 18);
  EXPECT_EQ(TKIVUReportFont("S", {"F", "Calibri", 8, 0, false}).InstalledFamily(), "Carlito");
}

class PrinterSettings : public ::testing::Test {
protected:
  void SetUp() override {
    ResetRegistryStores();
    SetRegistryFileName(TRegRoot::CurrentUser, FFolder / "registry.ini");
  }
  void TearDown() override {
    SetRegistryFileName(TRegRoot::CurrentUser, "");
    ResetRegistryStores();
  }
  void Store(const std::vector<std::pair<std::string, std::string>>& aValues) {
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kPrinterSettingsKey, true));
    for (const auto& [name, text] : aValues) reg.WriteString(name, text);
    reg.CloseKey();
  }
  std::vector<std::string> StoredNames() {
    TRegistry reg(TRegRoot::CurrentUser, true);
    return reg.OpenKeyReadOnly(kPrinterSettingsKey) ? reg.GetValueNames() : std::vector<std::string>{};
  }
  testing::TTempFolder FFolder;
};

TEST_F(PrinterSettings, SaveAndLoadRoundTripEachSettingsText) {
  TReportPrinterSettingsList list;
  list.SetDefaultPrinterName("Office, Jet 1");
  list.SetDefaultPrinterSettings("paper=Letter%;orientation=1");
  list.Add("12", true, "copies=2 & tray+1, \"x\"");
  list.Add("Custom.kvr", false, "");
  list.SaveSettings(true, true);
  TReportPrinterSettingsList loaded;
  loaded.LoadSettings(true, true);
  EXPECT_EQ(loaded.DefaultPrinterName(), "Office, Jet 1");
  EXPECT_EQ(loaded.DefaultPrinterSettings(), "paper=Letter%;orientation=1");
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.ByID("12")->PrinterSettings(), "copies=2 & tray+1, \"x\"");
  EXPECT_TRUE(loaded.ByID("12")->Active());
  EXPECT_FALSE(loaded.ByID("custom.KVR")->Active());
  EXPECT_EQ(loaded.IndexByID("none"), -1);
  TReportPrinterSettingsList onlyMain;
  onlyMain.LoadSettings(true, false);
  EXPECT_EQ(onlyMain.Count(), 0);
  EXPECT_EQ(onlyMain.DefaultPrinterName(), "Office, Jet 1");
}

TEST_F(PrinterSettings, LoadReadsFlagsAndSkipsDamagedEntries) {
  Store({{"1", "0,Office%2CJet+1"},
         {"2", "plain text, kept"},
         {"3", "x,letter prefix"},
         {"4", "0,Office%ZZJet"},
         {"5", "1,a+b"},
         {"Cover", "1,cover"},
         {"6", ""},
         {"Default", "7,Seven"}});
  TReportPrinterSettingsList list;
  list.LoadSettings(true, true);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_FALSE(list.ByID("1")->Active());
  EXPECT_EQ(list.ByID("1")->PrinterSettings(), "Office,Jet 1");
  EXPECT_TRUE(list.ByID("2")->Active());
  EXPECT_EQ(list.ByID("2")->PrinterSettings(), "plain text, kept");
  EXPECT_FALSE(list.ByID("3")->Active());
  EXPECT_EQ(list.ByID("3")->PrinterSettings(), "x,letter prefix");
  EXPECT_EQ(list.ByID("4"), nullptr);
  EXPECT_EQ(list.ByID("5")->PrinterSettings(), "a b");
  EXPECT_EQ(list.DefaultPrinterName(), "7");
  EXPECT_EQ(list.DefaultPrinterSettings(), "Seven");

  Store({{"Default", "NoComma"}});
  list.LoadSettings(true, false);
  EXPECT_EQ(list.DefaultPrinterName(), "");
  EXPECT_EQ(list.DefaultPrinterSettings(), "");
}

TEST_F(PrinterSettings, SaveWithoutFlagsRemovesEverything) {
  Store({{"Default", "P,S"}, {"12", "1,x"}});
  TReportPrinterSettingsList list;
  list.LoadSettings(false, false);
  EXPECT_EQ(list.DefaultPrinterName(), "");
  list.Add("13", true, "y");
  list.SaveSettings(false, false);
  EXPECT_TRUE(StoredNames().empty());
  TRegistry reg(TRegRoot::CurrentUser, true);
  EXPECT_TRUE(reg.KeyExists(kPrinterSettingsKey));
}

}  // namespace
}  // namespace kivu
