// The services that are declared but never called by the program, with
// their records, arrays and enumerations.
#include "shared/web/service_decls.h"

namespace kivu {

namespace {

constexpr TDeclTables kTables{};

}  // namespace

const TDeclTables& DeclaredServiceDecls() { return kTables; }

}  // namespace kivu
