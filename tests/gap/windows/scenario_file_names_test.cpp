#include "gap/windows/scenario_file_names.h"

#include <gtest/gtest.h>

#include <set>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

TEST(ScenarioFileNames, LaterScenariosCountOnPastTakenNames) {
  struct Case {
    const char* File;
    std::set<std::string> Taken;  // before the print
    std::vector<std::string> Names;
  };
  const Case cases[] = {
      {"/out/Gap.pdf", {}, {"/out/Gap.pdf", "/out/Gap_1.pdf", "/out/Gap_2.pdf"}},
      {"/out/Gap.pdf", {"/out/Gap_1.pdf"}, {"/out/Gap.pdf", "/out/Gap_2.pdf", "/out/Gap_3.pdf"}},
      // Percent signs are plain characters of the folder and the name.
      {"/home/a/100%_plans/Gap%d%s.pdf", {}, {"/home/a/100%_plans/Gap%d%s.pdf", "/home/a/100%_plans/Gap%d%s_1.pdf",
                                               "/home/a/100%_plans/Gap%d%s_2.pdf"}},
      {"/out.d/Gap", {}, {"/out.d/Gap", "/out.d/Gap_1", "/out.d/Gap_2"}},
      {"Gap.tar.pdf", {}, {"Gap.tar.pdf", "Gap.tar_1.pdf", "Gap.tar_2.pdf"}},
      {"/out/.pdf", {}, {"/out/.pdf", "/out/.pdf_1", "/out/.pdf_2"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> files = c.Taken;
    TScenarioFileNames names(c.File, [&](const std::string& aName) { return files.count(aName) > 0; });
    std::vector<std::string> written;
    for (int i = 0; i < 3; ++i) {
      written.push_back(names.Next());
      files.insert(written.back());  // the report centre writes it
    }
    EXPECT_EQ(written, c.Names) << c.File;
  }
}

TEST(ScenarioFileNames, AFileThatWasNotWrittenIsUsedAgain) {
  TScenarioFileNames names("/out/Gap.pdf", [](const std::string& aName) { return aName == "/out/Gap.pdf"; });
  EXPECT_EQ(names.Next(), "/out/Gap.pdf");
  EXPECT_EQ(names.Next(), "/out/Gap_1.pdf");
  EXPECT_EQ(names.Next(), "/out/Gap_1.pdf");
}

TEST(ScenarioFileNames, NoFreeNameIsAnError) {
  TScenarioFileNames names("/out/Gap.pdf", [](const std::string&) { return true; });
  names.Next();
  EXPECT_THROW(names.Next(), EKIVUException);
}

}  // namespace
}  // namespace kivu
