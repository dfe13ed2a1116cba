#pragma once
// The build's data folder: the shipped report store and phrase books the
// program's start-up installs. Defined in one source, so the fixtures that
// many tests include keep the same compile line in every checkout.
#include <string>

namespace kivu::test {

std::string BuildDataFolder();

}  // namespace kivu::test
