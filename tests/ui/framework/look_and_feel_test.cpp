#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/registry/registry.h"
#include "shared/cmdline.h"
#include "settings/program_key.h"
#include "ui/framework/font_substitutions.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/skin_color_mgr.h"
#include "ui/framework/ui_settings.h"

namespace kivu::kui {
namespace {

class TLookAndFeel : public ::testing::Test {
protected:
  void SetUp() override {
    char name[] = "/tmp/kivu-laf-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    FFile = name;
    std::remove(FFile.c_str());
    SetRegistryFileName(TRegRoot::CurrentUser, FFile);
    SetCommandLine(std::vector<std::string>{"kivu"});
  }
  void TearDown() override {
    FreeSkinColorMgr();
    FreeUISettings();
    SetRegistryFileName(TRegRoot::CurrentUser, "");
    std::remove(FFile.c_str());
    SetCommandLine(std::vector<std::string>{"kivu"});
  }
  static void Store(const char* aName, int aValue, const char* aText = nullptr) {
    TRegistry reg(TRegRoot::CurrentUser);
    ASSERT_TRUE(reg.OpenKey(std::string(kProgramRegistryKey) + "\\Appearance", true));
    if (aText) reg.WriteString(aName, aText);
    else reg.WriteInteger(aName, aValue);
    reg.CloseKey();
  }
  std::string FFile;
};

TEST_F(TLookAndFeel, SettingsKeepDefaultsOverBadValuesAndRoundTrip) {
  Store("RibbonStyle", 7);
  Store("RibbonForm", 0);
  Store("Skin", 0, "old");
  TKIVUUISettings* settings = GetUISettings();
  EXPECT_EQ(settings->RibbonBarStyle, rs2019);
  EXPECT_FALSE(settings->RibbonForm);
  EXPECT_EQ(settings->SkinName, "WXICompact");
  settings->RibbonBarStyle = rs2013;
  settings->SkinName = "TheBezier";
  FreeUISettings();  // saves
  TRegistry reg(TRegRoot::CurrentUser);
  ASSERT_TRUE(reg.OpenKey(std::string(kProgramRegistryKey) + "\\Appearance", false));
  EXPECT_FALSE(reg.ValueExists("Skin"));
  EXPECT_EQ(reg.ReadInteger("RibbonStyle"), rs2013);
  EXPECT_EQ(reg.ReadString("SkinName"), "TheBezier");
}

TEST_F(TLookAndFeel, SkinNamesResolveAndCaseChangesNothing) {
  Store("SkinName", 0, "NoSuchSkin");  // resolves to TheBezier
  TSkinColorMgr* mgr = GetSkinColorMgr();
  EXPECT_EQ(mgr->SkinName(), "TheBezier");
  EXPECT_EQ(mgr->ContentTextColor(), RGBColor(0x1E, 0x1E, 0x1E));
  ASSERT_EQ(BuiltInSkins().size(), 2u);  // both tables read from the program's data
  EXPECT_EQ(mgr->ActiveSkin()->Palettes, QStringList({"Default", "Office White", "Office Colorful"}));
  const int updates = mgr->UpdateColorsCount();
  mgr->SetSkinName("thebezier");
  EXPECT_EQ(mgr->UpdateColorsCount(), updates);
  mgr->SetSkinName("wxicompact");
  EXPECT_EQ(mgr->SkinName(), "WXICompact");
  EXPECT_EQ(mgr->UpdateColorsCount(), updates + 1);

  std::vector<TSkin> others{TSkin{.Name = "Plain"}, TSkin{.Name = "Other"}};
  TSkinColorMgr firstOnly(others);
  EXPECT_EQ(firstOnly.ResolveSkinName("Missing"), "Plain");
  TSkinColorMgr none(std::vector<TSkin>{});
  EXPECT_EQ(none.ResolveSkinName("WXICompact"), "");
  EXPECT_EQ(none.ContentColor(), TSkinColorMgr::Fallback(TSkinColor::Content));
}

TEST_F(TLookAndFeel, NoSkinGivesEveryFallbackAndBackdropStaysUnskinned) {
  SetCommandLine(std::vector<std::string>{"kivu", "/NoSkin"});
  TSkinColorMgr mgr;
  EXPECT_FALSE(mgr.UseSkins());
  const TColor fallbacks[kSkinColorCount] = {0x000000, 0xFFFFFF, 0x808080, 0xFFFFFF, 0x808080, 0xFFFFFF,
                                             0x000000, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x000000};
  for (int i = 0; i < kSkinColorCount; ++i) EXPECT_EQ(mgr.Color(static_cast<TSkinColor>(i)), fallbacks[i]) << i;

  SetCommandLine(std::vector<std::string>{"kivu"});
  TSkinColorMgr skinned;
  QWidget form;
  TfrmModalBackground backdrop;
  const QString before = backdrop.palette().color(QPalette::Window).name();
  skinned.SkinWindow(&form);
  skinned.SkinWindow(&backdrop);
  EXPECT_FALSE(form.styleSheet().isEmpty());
  EXPECT_TRUE(backdrop.styleSheet().isEmpty());
  EXPECT_EQ(backdrop.palette().color(QPalette::Window).name(), before);
}

TEST_F(TLookAndFeel, WindowsAreSkinnedAsTheyAreShownOnceSkinningIsInstalled) {
  SetCommandLine(std::vector<std::string>{"kivu"});
  InstallWindowSkinning();
  QWidget form;
  QWidget child(&form);
  TfrmModalBackground backdrop;
  form.show();
  backdrop.show();
  EXPECT_EQ(form.styleSheet(), GetSkinColorMgr()->ActiveSkin()->StyleSheet);
  EXPECT_TRUE(child.styleSheet().isEmpty());  // children take the window's
  EXPECT_TRUE(backdrop.styleSheet().isEmpty());
  RemoveWindowSkinning();
  QWidget later;
  later.show();
  EXPECT_TRUE(later.styleSheet().isEmpty());
  FreeSkinColorMgr();
}

TEST_F(TLookAndFeel, LayoutFontsFollowTheDefaultSize) {
  TdmLayoutLAF laf(8);
  struct Case { const TLayoutLookAndFeel& laf; int group, item; };
  const Case kCases[] = {{laf.Skin, 8, 8},           {laf.SkinHeader, 8, 11},
                         {laf.SkinExtraLargeFont, 28, 28}, {laf.WebSmallText, 7, 7},
                         {laf.SkinSubHeader, 9, 9},  {laf.SkinErrorLarge, 13, 13},
                         {laf.SkinHeaderError, 8, 8}, {laf.SkinHyperLinkPlus1, 9, 9}};
  for (const auto& c : kCases) {
    EXPECT_EQ(c.laf.GroupFont.pointSize(), c.group) << c.laf.Name.toStdString();
    EXPECT_EQ(c.laf.ItemFont.pointSize(), c.item) << c.laf.Name.toStdString();
  }
  EXPECT_TRUE(laf.SkinHeader.ItemFont.bold());
  EXPECT_TRUE(laf.SkinHyperLinkPlus1.HotTrack);
  laf.UpdateFontSizes(10);
  EXPECT_EQ(laf.SkinHeader.ItemFont.pointSize(), 13);
}

TEST_F(TLookAndFeel, SegoeLightResolvesToAnInstalledOpenSansFace) {
  const QFont font = ResolveFont("Segoe UI Light", 10);
  EXPECT_EQ(QFontInfo(font).family(), "Open Sans");
  EXPECT_EQ(font.weight(), QFont::Light);
}

}  // namespace
}  // namespace kivu::kui

#include "ui/framework/de_styles.h"

namespace kivu::kui {
namespace {

TEST_F(TLookAndFeel, GridStylesSizeTheirFontsAndFollowTheSkin) {
  QFont ownHeader;
  const int headerSize = ownHeader.pointSize();
  TdmDEStyles styles(8);
  EXPECT_EQ(styles.styContentError.Font.pointSize(), 8);
  EXPECT_EQ(styles.styHeader.Font.pointSize(), headerSize);  // keeps its own size
  EXPECT_TRUE(styles.styContentEditableBold.Font.bold());
  EXPECT_FALSE(styles.styContentEditable.Font.bold());
  EXPECT_FALSE(styles.styBackground.Bitmap.isNull());  // GRIDIMAGE from the resources

  TSkinColorMgr mgr;
  styles.SkinChanged(mgr);
  EXPECT_EQ(mgr.SkinName(), "WXICompact");
  EXPECT_EQ(styles.styHeader.TextColor, QColor(0x26, 0x26, 0x26));
  EXPECT_EQ(styles.styHeaderDisabled.TextColor, QColor(0x8C, 0x8C, 0x8C));
  EXPECT_EQ(styles.styContentEditableError.Color, QColor(255, 255, 255));
}

}  // namespace
}  // namespace kivu::kui
