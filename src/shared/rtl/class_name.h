#pragma once
// The run-time class name as the program shows it: demangled, without its
// namespaces ("kivu::EConvertError" → "EConvertError").
#include <string>
#include <typeinfo>

namespace kivu {

std::string ShortClassName(const std::type_info& aType);

}  // namespace kivu
