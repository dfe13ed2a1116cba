#include "shell/main/build_outputs.h"
#include "support/build_paths.h"

namespace kivu::test {

QString ArtifactFolder() { return QString(ArtifactsFolder()); }
QString ProgramFile() { return QStringLiteral(KIVU_PROGRAM); }

}  // namespace kivu::test
