#include "plans/custom/variant_values.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(VariantValuesTest, NamesIgnoreCaseAndUnknownNamesAreNull) {
  TVariantValues values;
  values.SetVariable("Rate", ScriptValue(2));
  EXPECT_EQ(values.GetVariable("RATE").AsInteger(), 2);
  EXPECT_TRUE(values.GetVariable("Other").IsNull());
  EXPECT_FALSE(values.GetExists("Other"));
  values.Add("rate", ScriptValue(3.5));
  EXPECT_EQ(values.Count(), 1);
  EXPECT_DOUBLE_EQ(values.GetByName("Rate")->Value().AsDouble(), 3.5);
}

TEST(VariantValuesTest, AssignMerges) {
  TVariantValues source, target;
  source.SetVariable("A", ScriptValue(1));
  target.SetVariable("A", ScriptValue(5));
  target.SetVariable("B", ScriptValue(2));
  target.Assign(source);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(target.GetVariable("A").AsInteger(), 1);
  EXPECT_EQ(target.GetVariable("B").AsInteger(), 2);
}

}  // namespace
}  // namespace kivu
