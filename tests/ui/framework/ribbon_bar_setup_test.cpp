#include "ui/framework/ribbon_bar_setup.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"
#include "ui/framework/test_calculators.h"

namespace kivu {
namespace {

TEST_CALCULATOR(TfrmRibbonGap, "Gap Analysis", 100)
TEST_CALCULATOR(TfrmRibbonQuickGap, "Quick Gap", 200)
TEST_CALCULATOR(TfrmRibbonRMD, "RMD", 300)

class TfrmRibbonHidden : public TTestCalc<TfrmRibbonHidden> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Hidden by default"; }
  static int ClassCalculatorOrder() { return 400; }
  static bool ClassVisibleOnRibbon() { return false; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmRibbonHidden> cls("TfrmRibbonHidden");
    return cls;
  }
};

class TfrmRibbonGroup : public TTestCalc<TfrmRibbonGroup> {
public:
  using TTestCalc::TTestCalc;
  static std::string ClassGetName() { return "Group Program"; }
  static int ClassCalculatorOrder() { return 50; }
  static TKIVUCalculatorGroup ClassCalcGroup() { return tcgGroup; }
  static const TCalculateFormClass& Class() {
    static const TCalculateFormClassOf<TfrmRibbonGroup> cls("TfrmRibbonGroup");
    return cls;
  }
};

class RibbonBarSetup : public ::testing::Test {
protected:
  void SetUp() override {
    FSaved = CalculateFormClasses();
    CalculateFormClasses().Clear();
    for (const TCalculateFormClass* cls : {&TfrmRibbonGap::Class(), &TfrmRibbonGroup::Class(), &TfrmRibbonQuickGap::Class(),
                                           &TfrmRibbonRMD::Class(), &TfrmRibbonHidden::Class()})
      CalculateFormClasses().Add(*cls);
  }
  void TearDown() override { CalculateFormClasses() = FSaved; }
  static std::vector<std::string> Order(const TRibbonBarSetup& aSetup) {
    std::vector<std::string> names;
    for (const TCalculateFormClass* cls : aSetup.ToolOrder()) names.push_back(cls->ClassName());
    return names;
  }
  TCalculateFormClassList FSaved;
};

TEST_F(RibbonBarSetup, StoredNamesComeFirstInStoredOrderAndVanishedOnesTakeNoPlace) {
  TMemIniFile ini;
  ini.LoadFromText(
      "[ProgramToolbar]\nCustomOrder=1\nCount=3\nProgram_0=TfrmNoLongerThere\nProgram_1=tfrmribbonrmd\n"
      "Program_2=TfrmRibbonQuickGap\n[ProgramToolbarVisible]\nTfrmRibbonRMD=0\n");
  TRibbonBarSetup setup;
  EXPECT_EQ(Order(setup), (std::vector<std::string>{"TfrmRibbonGap", "TfrmRibbonQuickGap", "TfrmRibbonRMD",
                                                    "TfrmRibbonHidden"}));  // no group program
  setup.LoadSettings(ini);
  EXPECT_EQ(Order(setup), (std::vector<std::string>{"TfrmRibbonRMD", "TfrmRibbonQuickGap", "TfrmRibbonGap",
                                                    "TfrmRibbonHidden"}));
  EXPECT_FALSE(setup.GetVisibleOnRibbon(TfrmRibbonRMD::Class()));
  EXPECT_TRUE(setup.GetVisibleOnRibbon(TfrmRibbonGap::Class()));
  EXPECT_FALSE(setup.GetVisibleOnRibbon(TfrmRibbonHidden::Class()));  // its class default

  setup.SetVisibleOnRibbon(TfrmRibbonGap::Class(), true);  // the default: not written
  setup.SetVisibleOnRibbon(TfrmRibbonHidden::Class(), true);
  TMemIniFile out;
  setup.SaveSettings(out);
  EXPECT_EQ(out.ReadInteger("ProgramToolbar", "Count", 0), 4);
  EXPECT_EQ(out.ReadString("ProgramToolbar", "Program_0", ""), "TfrmRibbonRMD");
  EXPECT_EQ(out.ReadSection("ProgramToolbarVisible"), (std::vector<std::string>{"TfrmRibbonRMD", "TfrmRibbonHidden"}));
  EXPECT_TRUE(out.ReadBool("ProgramToolbarVisible", "TfrmRibbonHidden", false));
}

TEST_F(RibbonBarSetup, WithoutTheCustomOrderEveryProgramShowsByItsClassAndFlagsAreDropped) {
  TMemIniFile ini;
  ini.LoadFromText("[ProgramToolbar]\nCustomOrder=0\nCount=1\nProgram_0=TfrmRibbonGap\n"
                   "[ProgramToolbarVisible]\nTfrmRibbonGap=0\nTfrmRibbonHidden=1\n");
  TRibbonBarSetup setup;
  setup.LoadSettings(ini);
  EXPECT_TRUE(setup.GetVisibleOnRibbon(TfrmRibbonGap::Class()));
  EXPECT_FALSE(setup.GetVisibleOnRibbon(TfrmRibbonHidden::Class()));
  setup.SaveSettings(ini);
  EXPECT_FALSE(ini.SectionExists("ProgramToolbarVisible"));
  EXPECT_FALSE(ini.ReadBool("ProgramToolbar", "CustomOrder", true));
}

}  // namespace
}  // namespace kivu
