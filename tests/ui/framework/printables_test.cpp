#include "ui/framework/report_catalogue.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(TfrmKIVUPrintables, AnEmptyListSupportsTheAutomaticPreview) {
  EXPECT_TRUE(TfrmKIVUPrintables().SupportsAutoGenPreview());
}

}  // namespace
}  // namespace kivu
