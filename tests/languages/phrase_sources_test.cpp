#include "languages/tools/phrase_sources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/temp_folder.h"
#include "shared/rtl/exceptions.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(kivu::test::SourceTreeFolder()) / "data" / "phrases";

// A copy of the shipped sources with one book file's text changed.
class SourcesCopy {
public:
  SourcesCopy() { fs::copy(kShipped, FFolder.Path(), fs::copy_options::recursive); }
  std::string File(const std::string& aName) const { return FFolder / aName; }
  void Edit(const std::string& aName, const std::string& aFrom, const std::string& aTo) const {
    std::string text = testing::ReadWholeFile(File(aName));
    const auto at = text.find(aFrom);
    ASSERT_NE(at, std::string::npos) << aFrom;
    text.replace(at, aFrom.size(), aTo);
    testing::WriteWholeFile(File(aName), text);
  }
  std::string Fault() const {
    try {
      ReadPhraseSources(File("phrases.ini"));
    } catch (const EKIVUException& e) {
      return e.what();
    }
    return "";
  }

private:
  testing::TTempFolder FFolder;
};

TEST(PhraseSources, ShippedSourcesHoldBothLanguagesOfEveryBook) {
  const TPhraseSources sources = ReadPhraseSources((kShipped / "phrases.ini").string());
  ASSERT_EQ(sources.Languages.size(), 2u);
  EXPECT_EQ(sources.Languages[0].ID, 16);
  EXPECT_EQ(sources.Languages[1].Name, "Spanish");
  EXPECT_EQ(sources.Books.size(), 4u);
  bool misspeltKey = false;
  for (const auto& entry : sources.Manifest) misspeltKey = misspeltKey || entry.Key == "OvewviewNoteWithError";
  EXPECT_TRUE(misspeltKey);  // spelled as the reports read it
}

TEST(PhraseSources, FaultsNameTheFileAndLine) {
  struct Case {
    const char* Name;
    std::string File, From, To;
    std::vector<std::string> Phrases;
  };
  const std::vector<Case> cases = {
      {"repeated key", "es/General.txt", "None|Ninguno\n", "None|Ninguno\nAnd|y otra vez\n",
       {"es/General.txt: line 3", "\"And\" occurs twice"}},
      {"line without a text", "en/General.txt", "None|None\n", "None\n", {"en/General.txt: line 2"}},
      {"placeholder of another kind", "es/BatchGapReport.txt", "durante %d", "durante %s",
       {"es/BatchGapReport.txt: line", "AutoIncAnnualIncYears", "does not fit"}},
      {"argument without a placeholder", "en/BatchGapReport.txt", "take-home pay would be %m per paycheck.\nSoluWaitOneYear|",
       "take-home pay would be good.\nSoluWaitOneYear|", {"en/BatchGapReport.txt: line", "SoluWaitOneYearRoth", "argument 4"}},
      {"plain text with a percent", "en/General.txt", "RetirementPlan|Retirement Plan", "RetirementPlan|100% Plan",
       {"en/General.txt: line 4", "RetirementPlan"}},
      {"key missing in one language", "es/General.txt", "Raises|Aumentos anuales\n", "",
       {"es/General.txt", "\"Raises\" of the manifest is missing"}},
      {"key not in the manifest", "en/General.txt", "And|and\n", "And|and\nExtra|more\n",
       {"en/General.txt: line 2", "\"Extra\" is not in the manifest"}},
      {"token missing", "en/BatchGapReport.txt", "the %TAXYEAR% tax tables", "the tax tables", {"Disclaimer", "%TAXYEAR%"}},
      {"book file outside the folder", "phrases.ini", "File=en/General.txt", "File=../General.txt", {"[1]", "inside"}},
  };
  for (const auto& c : cases) {
    SourcesCopy copy;
    copy.Edit(c.File, c.From, c.To);
    const std::string fault = copy.Fault();
    for (const auto& phrase : c.Phrases) EXPECT_NE(fault.find(phrase), std::string::npos) << c.Name << ": " << fault;
  }
}

TEST(PhraseSources, TheBuildStepFailsOnARepeatedKeyAndWritesNothing) {
  SourcesCopy copy;
  copy.Edit("en/BatchGapReport.txt", "GrossPay|Gross Pay\n", "GrossPay|Gross Pay\nGrossPay|Pay\n");
  const std::string output = copy.File("out.fdb");
  const std::string errors = copy.File("errors.txt");
  const int status = std::system((std::string(kivu::test::SupportDatabaseTool()) + " languages '" + copy.File("phrases.ini") + "' '" +
                                  output + "' 2>'" + errors + "'").c_str());
  EXPECT_NE(status, 0);
  EXPECT_FALSE(fs::exists(output));
  EXPECT_FALSE(fs::exists(output + ".building"));
  const std::string message = testing::ReadWholeFile(errors);
  EXPECT_NE(message.find("en/BatchGapReport.txt: line"), std::string::npos) << message;
  EXPECT_NE(message.find("\"GrossPay\" occurs twice"), std::string::npos) << message;
}

}  // namespace
}  // namespace kivu
