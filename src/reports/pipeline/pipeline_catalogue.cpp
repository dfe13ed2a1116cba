#include "reports/pipeline/pipeline_catalogue.h"

#include "shared/text_utils.h"

namespace kivu::report {

namespace {
PipelineDecls& Catalogue() {
  static PipelineDecls decls;
  return decls;
}
}  // namespace

void RegisterPipelineDeclarations(const PipelineDecls& aDecls) {
  for (const auto& decl : aDecls) {
    bool merged = false;
    for (auto& known : Catalogue()) {
      if (!SameText(known.Name, decl.Name)) continue;
      for (const auto& field : decl.Fields) {
        bool have = false;
        for (const auto& existing : known.Fields) have = have || SameText(existing.Name, field.Name);
        if (!have) known.Fields.push_back(field);
      }
      merged = true;
    }
    if (!merged) Catalogue().push_back(decl);
  }
}

const PipelineDecls& RegisteredPipelineDeclarations() { return Catalogue(); }

}  // namespace kivu::report
