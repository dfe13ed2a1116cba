#include "shell/main/build_data_folder.h"

namespace kivu::test {

std::string BuildDataFolder() { return KIVU_BUILD_DATA_DIR; }

}  // namespace kivu::test
