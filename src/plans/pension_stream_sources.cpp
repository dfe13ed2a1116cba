#include "plans/container/builtin_resources.h"
#include "plans/container/container_errors.h"
#include "plans/container/container_file.h"
#include "plans/pension_stream_reader.h"

namespace kivu {

bool TPensionResReader::HasResource() { return FindBuiltInResource(kPensionDataResource).has_value(); }

void TPensionResReader::Reset() {
  if (FBytes.data() == nullptr) {
    auto bytes = FindBuiltInResource(kPensionDataResource);
    if (!bytes) throw EStreamError("The program carries no resource PENSION_DATA");
    FBytes = *bytes;
  }
}

TPensionFileReader::TPensionFileReader(const std::string& aFullPath) {
  SplitContainerPath(aFullPath, FPath, FFileName);
}

void TPensionFileReader::Reset() {
  if (FData) return;
  FData = LoadContainerFile(FPath + FFileName);
  FBytes = *FData;
}

}  // namespace kivu
