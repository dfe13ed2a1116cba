#pragma once
// Definitions shared by the interpreter's source files.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <span>
#include <vector>

#include "script/engine/script_binding.h"
#include "script/engine/script_interpreter.h"

namespace kivu {

// The member found at one call site for the class seen there last.
struct ScriptMemberCache {
  const std::type_info* Type = nullptr;
  const ScriptClassDef* Class = nullptr;
  std::shared_ptr<const ScriptClassDef> ClassHold;
  const ScriptFunctionDef* Method = nullptr;
  const ScriptPropertyDef* Property = nullptr;
};

struct ScriptInterpreter::Frame {
  ScriptValue* Slots;
  ScriptValue** Refs;
};

namespace script_detail {

// The argument values of one call: inline for the usual few, on the heap
// beyond them, so that a call allocates nothing for its arguments. Only the
// values the call passes are made (a property read passes none).
class ArgBuffer {
public:
  explicit ArgBuffer(std::size_t aCount) {
    if (aCount > kInline) {
      FHeap.resize(aCount);
      FSpan = std::span<ScriptValue>(FHeap);
    } else {
      std::uninitialized_value_construct_n(FInline.Values, aCount);
      FSpan = std::span<ScriptValue>(FInline.Values, aCount);
    }
  }
  ~ArgBuffer() {
    if (FHeap.empty()) std::destroy(FSpan.begin(), FSpan.end());
  }
  ArgBuffer(const ArgBuffer&) = delete;
  ArgBuffer& operator=(const ArgBuffer&) = delete;
  std::span<ScriptValue> Span() const { return FSpan; }
  ScriptValue& operator[](std::size_t i) const { return FSpan[i]; }

private:
  static constexpr std::size_t kInline = 6;
  // Storage whose values are made and destroyed by the buffer itself.
  union InlineValues {
    InlineValues() {}
    ~InlineValues() {}
    ScriptValue Values[kInline];
  } FInline;
  std::vector<ScriptValue> FHeap;
  std::span<ScriptValue> FSpan;
};

inline bool IsVariable(const ScriptExpr& e) {
  return e.Kind == ScriptExprKind::sekLocal || e.Kind == ScriptExprKind::sekRefParam ||
         e.Kind == ScriptExprKind::sekGlobal;
}

// Counts characters of UTF-8 text.
inline std::int64_t CharCount(const std::string& s) {
  std::int64_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace script_detail

}  // namespace kivu
