#include <gtest/gtest.h>

#include <ibase.h>

#include <string>

#include "db/access/db_connection.h"

namespace kivu {
namespace {

std::string Item(char aTag, const std::string& aBody) {
  std::string out(1, aTag);
  out += static_cast<char>(aBody.size() & 0xFF);
  out += static_cast<char>(aBody.size() >> 8);
  return out + aBody;
}

std::string Counted(const std::string& aText) { return std::string(1, static_cast<char>(aText.size())) + aText; }

TDBInfo Parse(const std::string& aReply) {
  // A copy of exactly the reply's size, so that a read past its end is seen.
  std::string copy = aReply;
  return ParseDatabaseInfo(copy.data(), copy.size());
}

TEST(DatabaseInfoReply, AWellFormedReplyGivesEveryFact) {
  const std::string reply = Item(isc_info_db_id, "\x02" + Counted("/data/c.fdb") + Counted("host")) +
                            Item(isc_info_version, "\x01" + Counted("LI-V3.0.11.33637 Firebird 3.0")) +
                            Item(isc_info_page_size, std::string("\x00\x20", 2)) +
                            Item(isc_info_db_sql_dialect, "\x03") + Item(isc_info_allocation, std::string("\x10\x27\x00\x00", 4)) +
                            Item(isc_info_user_names, Counted("SYSDBA")) + std::string(1, isc_info_end);
  const TDBInfo info = Parse(reply);
  EXPECT_EQ(info.FileName, "/data/c.fdb");
  EXPECT_EQ(info.SiteName, "host");
  EXPECT_EQ(info.FirebirdVersion, "3.0");
  EXPECT_EQ(info.PageSize, 8192);
  EXPECT_EQ(info.Dialect, 3);
  EXPECT_EQ(info.Allocation, 10000);
  EXPECT_EQ(info.Users, std::vector<std::string>{"SYSDBA"});
}

TEST(DatabaseInfoReply, LengthsThatRunPastTheReplyAreNotFollowed) {
  const std::string good = Item(isc_info_db_sql_dialect, "\x03");
  struct TCase {
    const char* What;
    std::string Reply;
  } cases[] = {
      {"item length past the end", good + std::string(1, isc_info_page_size) + std::string("\xff\x7f\x00", 3)},
      {"length cut off", good + std::string(1, isc_info_page_size) + "\x02"},
      {"string count past the item", good + Item(isc_info_db_id, "\x05" + Counted("a"))},
      {"string length past the item", good + Item(isc_info_version, "\x01\xf0" "abc")},
      {"user name length past the item", good + Item(isc_info_user_names, "\xf0" "ab")},
      {"integer wider than 8 bytes", good + Item(isc_info_page_size, std::string(12, '\x01'))},
      {"empty integer", good + Item(isc_info_ods_version, "")},
  };
  for (const TCase& c : cases) {
    const TDBInfo info = Parse(c.Reply);
    EXPECT_EQ(info.Dialect, 3) << c.What;
    EXPECT_EQ(info.PageSize, 0) << c.What;
    for (const std::string& user : info.Users) EXPECT_LE(user.size(), 2u) << c.What;
    EXPECT_LE(info.ServerVersion.size(), 3u) << c.What;
  }
  EXPECT_EQ(Parse("").PageSize, 0);
}

}  // namespace
}  // namespace kivu
