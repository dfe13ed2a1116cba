#pragma once
// The fields the Pension Max report pipelines declare, by their kind, and a
// person's client-or-spouse value as they hand it out.
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "shared/variant.h"

namespace kivu {

inline report::FieldDef Str(const char* aName) { return {aName, report::FieldType::String}; }
inline report::FieldDef Memo(const char* aName) { return {aName, report::FieldType::Memo}; }
inline report::FieldDef Int(const char* aName) { return {aName, report::FieldType::Integer}; }
inline report::FieldDef Money(const char* aName) { return {aName, report::FieldType::Currency}; }
inline report::FieldDef Flag(const char* aName) { return {aName, report::FieldType::Boolean}; }
inline report::FieldDef Dbl(const char* aName) { return {aName, report::FieldType::Double}; }
inline report::FieldDef Date(const char* aName) { return {aName, report::FieldType::DateTime}; }

inline Variant CSValue(TClientSpouse aCS) { return Variant(static_cast<int>(aCS)); }

}  // namespace kivu
