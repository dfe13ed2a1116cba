// A stored adviser password (AGENTINFO.LOGINPASSWORD of a database that may
// come from anywhere): told protected or clear, and checked against an
// entry.
#include "datamodules/agent_password.h"
#include "fuzz_input.h"

#include <charconv>
#include <string_view>

namespace {

// Deriving a key takes the stored count of rounds; past a few thousand one
// input runs for seconds, so such forms are only told apart and kept, while
// the derivation itself is exercised with small counts.
bool CheapToVerify(std::string_view aStored) {
  constexpr std::string_view kPrefix = "pbkdf2-sha256$";
  if (!aStored.starts_with(kPrefix)) return true;
  aStored.remove_prefix(kPrefix.size());
  long long rounds = 0;
  std::from_chars(aStored.data(), aStored.data() + aStored.size(), rounds);
  return rounds <= 5000;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string stored(fuzz::Bytes(aData, aSize));
  const bool isProtected = IsProtectedAgentPassword(stored);
  fuzz::Expect([&] {
    if (isProtected && !CheapToVerify(stored)) {
      if (AgentPasswordToStore(stored) != stored) __builtin_trap();
      return;
    }
    VerifyAgentPassword(stored, "Secret");
    // A clear value lets in exactly itself; a protected form is stored as it is.
    if (!isProtected && !VerifyAgentPassword(stored, stored)) __builtin_trap();
    if (isProtected && AgentPasswordToStore(stored) != stored) __builtin_trap();
  });
  return 0;
}
