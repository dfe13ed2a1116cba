#pragma once
// What every target shares: the bytes as text, and the one outcome a reader
// may give for damaged input besides success, an error in its own words.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kivu::fuzz {

inline std::string_view Bytes(const std::uint8_t* aData, std::size_t aSize) {
  return {reinterpret_cast<const char*>(aData), aSize};
}

// Runs aRead; a std::runtime_error is the reader refusing the input, which is
// fine. Anything else (a logic_error from an unchecked index, a crash, a
// sanitizer report) escapes and fails the target.
template <class F>
void Expect(F&& aRead) {
  try {
    aRead();
  } catch (const std::runtime_error&) {
  }
}

}  // namespace kivu::fuzz
