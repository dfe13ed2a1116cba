#pragma once
// Where the build keeps what the program tests look at or run: the artifacts
// folder (pictures and documents the tests write for a look) and the built
// program. Defined in one source, so the tests that use them keep the same
// compile line in every checkout and batch with the others.
#include <QString>

namespace kivu::test {

QString ArtifactFolder();
QString ProgramFile();

}  // namespace kivu::test
