// The merge by section of the settings text that the gap analysis and the
// stand-alone Pension Max calculator share: what the other window wrote
// stays as it was stored, to the byte.
#include "datamodules/settings_sections_merge.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"

namespace kivu {
namespace {

TEST(SettingsSectionsMerge, OnlyTheChangedSectionsAreRewritten) {
  struct Case {
    const char* What;
    std::string Stored, Loaded, Current, Merged;
  };
  // A line before the first section stays too; one after a section is that section's.
  const std::string section = "[Other]\r\nX=  spaced  \r\n\r\n";
  const std::string other = "; kept\r\n" + section;
  const Case cases[] = {
      {"nothing changed", other + "[Mine]\r\nA=1\r\n", "[Mine]\r\nA=1\r\n", "[Mine]\r\nA=1\r\n",
       other + "[Mine]\r\nA=1\r\n"},
      {"changed in place", "[Mine]\r\nA=1\r\n" + section, "[Mine]\r\nA=1\r\n", "[Mine]\r\nA=2\r\n",
       "[Mine]\r\nA=2\r\n\r\n" + section},
      {"a new section at the end", other, "", "[Mine]\r\nA=2\r\n", other + "[Mine]\r\nA=2\r\n\r\n"},
      {"a dropped section removed", other + "[Mine]\r\nA=1\r\n", "[Mine]\r\nA=1\r\n", "", other},
      {"a repeated section written once", "[Mine]\r\nA=1\r\n" + section + "[mine]\r\nB=1\r\n", "[Mine]\r\nA=1\r\n",
       "[Mine]\r\nA=3\r\n", "[Mine]\r\nA=3\r\n\r\n" + section},
      {"a last line without its end", "[Other]\r\nX=1", "", "[Mine]\r\nA=2\r\n", "[Other]\r\nX=1\r\n[Mine]\r\nA=2\r\n\r\n"},
  };
  for (const Case& c : cases) {
    TMemIniFile current;
    current.LoadFromText(c.Current);
    EXPECT_EQ(MergeSettingsSections(c.Stored, c.Loaded, current), c.Merged) << c.What;
  }
}

}  // namespace
}  // namespace kivu
