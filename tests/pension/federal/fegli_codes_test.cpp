// The enrollment codes printed on earnings statements and SF 50s: a letter
// for the coverage (the number 9 in place of the letter O) and a digit for
// the Option C multiple, as agencies' code charts list them.
#include <gtest/gtest.h>

#include "pension/federal/fegli_codes.h"

namespace kivu {
namespace {

TEST(FEGLICodesTest, TheChartOf75Codes) {
  ASSERT_EQ(FEGLICodes().size(), 75u);
  EXPECT_EQ(FEGLICodes().front().FEGLICode, "A0");
  EXPECT_EQ(FEGLICodes().back().FEGLICode, "Z5");
  struct Case {
    const char* Code;
    const char* Descrip;
    bool A;
    int B, C;
  } cases[] = {
      {"B0", "Waived", false, 0, 0},
      {"C0", "Basic only", false, 0, 0},
      {"D0", "Basic + Option A", true, 0, 0},
      {"E1", "Basic + Option C (1x)", false, 0, 1},
      {"F1", "Basic + Option A + Option C (1x)", true, 0, 1},
      {"G0", "Basic + Option B (1x)", false, 1, 0},
      {"H0", "Basic + Option B (1x) + Option A", true, 1, 0},
      {"I1", "Basic + Option B (1x) + Option C (1x)", false, 1, 1},
      {"K0", "Basic + Option B (2x)", false, 2, 0},
      // Three times pay takes the digit 9, not the letter O.
      {"90", "Basic + Option B (3x)", false, 3, 0},
      {"Q2", "Basic + Option B (3x) + Option C (2x)", false, 3, 2},
      {"R2", "Basic + Option B (3x) + Option A + Option C (2x)", true, 3, 2},
      {"V3", "Basic + Option B (4x) + Option A + Option C (3x)", true, 4, 3},
      {"Z5", "Basic + Option B (5x) + Option A + Option C (5x)", true, 5, 5},
  };
  for (const Case& c : cases) {
    const TFEGLICode* code = FindFEGLICode(c.Code);
    ASSERT_NE(code, nullptr) << c.Code;
    EXPECT_EQ(code->Descrip, c.Descrip);
    EXPECT_EQ(code->OptionA, c.A) << c.Code;
    EXPECT_EQ(code->OptionBMulti, c.B) << c.Code;
    EXPECT_EQ(code->OptionCMulti, c.C) << c.Code;
  }
  EXPECT_FALSE(FindFEGLICode("B0")->Basic);
  EXPECT_EQ(FindFEGLICode("X9"), nullptr);
  EXPECT_EQ(FindFEGLICode("O0"), nullptr);
}

}  // namespace
}  // namespace kivu
