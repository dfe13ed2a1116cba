// The protected form of adviser passwords.
#include "datamodules/agent_password.h"

#include <gtest/gtest.h>

namespace kivu::test {
namespace {

TEST(AgentPassword, ProtectedFormVerifiesOnlyTheSamePassword) {
  const std::string a = ProtectAgentPassword("Pa$$ word");
  const std::string b = ProtectAgentPassword("Pa$$ word");
  EXPECT_NE(a, b) << "each gets its own salt";
  EXPECT_TRUE(a.starts_with("pbkdf2-sha256$600000$"));
  EXPECT_LE(a.size(), 128u);
  EXPECT_EQ(a.find("Pa$$"), std::string::npos);
  EXPECT_TRUE(IsProtectedAgentPassword(a));
  EXPECT_TRUE(VerifyAgentPassword(a, "Pa$$ word"));
  EXPECT_FALSE(VerifyAgentPassword(a, "pa$$ word"));
  EXPECT_FALSE(VerifyAgentPassword(a, ""));
  EXPECT_EQ(AgentPasswordToStore(a), a);
  EXPECT_EQ(ProtectAgentPassword(""), "");
}

TEST(AgentPassword, OnlyACompleteFormCountsAsProtected) {
  const std::string salt = "AAAAAAAAAAAAAAAAAAAAAA==";                      // 16 bytes
  const std::string hash = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";  // 32 bytes
  struct TCase {
    std::string Stored;
    bool Protected;
  } cases[] = {
      {"pbkdf2-sha256$1000$" + salt + "$" + hash, true},
      {"pbkdf2-sha256$1000$" + salt + "$" + hash + "$", false},
      {"pbkdf2-sha1$1000$" + salt + "$" + hash, false},
      {"pbkdf2-sha256$01000$" + salt + "$" + hash, false},
      {"pbkdf2-sha256$0$" + salt + "$" + hash, false},
      {"pbkdf2-sha256$99999999$" + salt + "$" + hash, false},
      {"pbkdf2-sha256$1000$" + salt.substr(4) + "$" + hash, false},
      {"pbkdf2-sha256$1000$" + salt + "$" + hash.substr(0, 40) + "!!!=", false},
      {"pbkdf2-sha256$1000$" + salt, false},
      {"secret", false},
      {"", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(IsProtectedAgentPassword(c.Stored), c.Protected) << c.Stored;
  // A value that is not the form is a clear password: it verifies exactly.
  const std::string clear = "pbkdf2-sha256$1000$" + salt;
  EXPECT_TRUE(VerifyAgentPassword(clear, clear));
  EXPECT_FALSE(VerifyAgentPassword("Secret", "secret"));
  EXPECT_TRUE(VerifyAgentPassword("", ""));
  EXPECT_FALSE(VerifyAgentPassword("", "x"));
  EXPECT_TRUE(IsProtectedAgentPassword(AgentPasswordToStore("Secret")));
}

}  // namespace
}  // namespace kivu::test
