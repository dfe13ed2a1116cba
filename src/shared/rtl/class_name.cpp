#include "shared/rtl/class_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kivu {

std::string ShortClassName(const std::type_info& aType) {
  const char* mangled = aType.name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  const auto pos = name.rfind("::");
  return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace kivu
