#include "shell/main/build_data_folder.h"
#include "support/build_paths.h"

namespace kivu::test {

std::string BuildDataFolder() { return std::string(BuildTreeFolder()) + "/data"; }

}  // namespace kivu::test
