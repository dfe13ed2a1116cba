#include "support/build_paths.h"

namespace kivu::test {

const char* SourceTreeFolder() { return KIVU_SOURCE_TREE; }
const char* BuildTreeFolder() { return KIVU_BUILD_TREE; }
const char* ArtifactsFolder() { return KIVU_BUILD_TREE "/artifacts"; }
const char* SupportDatabaseTool() { return KIVU_SUPPORT_DATABASE_TOOL; }

}  // namespace kivu::test
