#include "datamodules/employer_names_source.h"

#include "plans/employer/employer.h"

namespace kivu {

namespace {

TEmployerNamesSource& Source() {
  static TEmployerNamesSource source;
  return source;
}

}  // namespace

void SetEmployerNamesSource(TEmployerNamesSource aSource) { Source() = std::move(aSource); }

void GetEmployerNames(TEmployerNames& aNames, bool aOnlyUsed) {
  aNames.Clear();
  if (Source()) Source()(aNames, aOnlyUsed);
}

}  // namespace kivu
