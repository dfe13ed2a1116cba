#include "shell/main/build_outputs.h"

namespace kivu::test {

QString ArtifactFolder() { return QStringLiteral(KIVU_ARTIFACT_DIR); }
QString ProgramFile() { return QStringLiteral(KIVU_PROGRAM); }

}  // namespace kivu::test
