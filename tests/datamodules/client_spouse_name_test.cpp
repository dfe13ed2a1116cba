#include "datamodules/client_spouse_name.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(ClientSpouseName, OneTextForTheHousehold) {
  const struct {
    const char *First, *Last, *Spouse, *SpouseLast, *Expected;
  } cases[] = {
      {" Ann ", "Smith", "", "", "Ann Smith"},
      {"Ann", "Smith", " Bob ", "", "Ann and Bob Smith"},
      {"Ann", "Smith", "Bob", "SMITH", "Ann and Bob SMITH"},  // the same name in other letters
      {"Ann", "Smith", "Bob", "Jones", "Ann Smith and Bob Jones"},
      {"Ann", "Smith", "   ", "Jones", "Ann Smith"},  // no spouse first name: no spouse
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComposeClientSpouseName(c.First, c.Last, c.Spouse, c.SpouseLast), c.Expected) << c.Expected;
}

}  // namespace
}  // namespace kivu
