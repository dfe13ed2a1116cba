#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "settings/web/bin_message.h"
#include "settings/web/called_service_types.h"
#include "settings/web/web_errors.h"
#include "settings/web/wire_field_names.h"

namespace kivu {
namespace {

using testing::FieldNames;

// The bytes of a struct as the message carries it, built by hand.
std::string Name(const std::string& aName) { return std::string(1, static_cast<char>(aName.size())) + aName; }
std::string U32(std::uint32_t aValue) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(aValue >> (8 * i)));
  return s;
}
std::string F64(double aValue) {
  std::uint64_t bits;
  std::memcpy(&bits, &aValue, 8);
  std::string s;
  for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>(bits >> (8 * i)));
  return s;
}

TEST(WebRecordWireOrder, RecordsTravelInTheirWirePositions) {
  TSPHistoricalInfo info;
  EXPECT_EQ(FieldNames(info.ToWire()), (std::vector<std::string>{"CRate", "FRate", "GRate", "HasIRate", "HasSRate",
                                                                  "IRate", "RateDate", "SRate", "TSPRATE_ID"}));
  TSeventy2TRate rate;
  rate.SetRateID(7);
  rate.SetRateDate(45000.5);
  rate.SetDateDescrip("May");
  rate.SetROR(4.25);
  EXPECT_EQ(FieldNames(rate.ToWire()), (std::vector<std::string>{"DateDescrip", "RateDate", "RateID", "ROR"}));
  // Golden bytes: struct kind, type, count, then name/value pairs in wire order.
  const std::string expected = std::string("\x08", 1) + Name("TSeventy2TRate") + U32(4) + Name("DateDescrip") +
                               "\x01" + U32(3) + "May" + Name("RateDate") + "\x02" + F64(45000.5) + Name("RateID") +
                               "\x05" + std::string("\x07\0\0\0\0\0\0\0", 8) + Name("ROR") + "\x03" + F64(4.25);
  EXPECT_EQ(EncodeWireValue(rate.ToWire()), expected);
  EXPECT_EQ(FieldNames(TKIVUExceptionInfo().ToWire()),
            (std::vector<std::string>{"Details", "EventDateTime", "ExceptionID", "ExeDateTime", "ExeName", "Header",
                                      "MachineName", "ScreenShot", "SourceIP", "UserName"}));
}

TEST(WebRecordWireOrder, TextsTravelInWindows1252) {
  TSeventy2TRate rate;
  rate.SetDateDescrip("é and \xE2\x82\xAC and \xE4\xB8\xAD");  // é, the euro sign, a CJK character
  TROMessageData m;
  m.Kind = TMessageKind::mkResponse;
  m.Values.emplace_back("aRate", rate.ToWire());
  const std::string bytes = TROBinMessage().Encode(m);
  EXPECT_NE(bytes.find("\xE9 and \x80 and ?"), std::string::npos);
  TSeventy2TRate back;
  back.FromWire(TROBinMessage().Decode(bytes).Values[0].second);
  EXPECT_EQ(back.DateDescrip(), "é and \xE2\x82\xAC and ?");
}

TEST(WebRecords, BinaryFieldsAreNilUntilRead) {
  TKIVUExceptionInfo info;
  EXPECT_FALSE(info.HasScreenShot());
  EXPECT_TRUE(info.ToWire().Fields[7].second.IsNil());  // ScreenShot
  info.Details();  // read: an empty stream
  EXPECT_EQ(info.ToWire().Fields[0].second, WireBinary(""));
  TKIVUExceptionInfo copy;
  copy.ScreenShot() = "old";
  copy.Assign(info);  // a nil source field frees the own stream
  EXPECT_FALSE(copy.HasScreenShot());
  EXPECT_TRUE(copy.HasDetails());
}

TEST(WebArrays, AssignCopiesEveryRecord) {
  TSeventy2TRateArray source;
  source.Add()->SetROR(1.5);
  source.Add(nullptr);
  source.Add()->SetROR(2.5);
  TSeventy2TRateArray copy;
  copy.Add()->SetROR(9);
  copy.Assign(source);
  source.Items(0)->SetROR(7);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy[0]->ROR(), 1.5);
  EXPECT_EQ(copy[1], nullptr);
  EXPECT_EQ(copy[2]->ROR(), 2.5);
  TROIntegerArray integers;  // another class copies nothing
  IntegerArray plain;
  plain.Add(5);
  integers.Assign(plain);
  EXPECT_EQ(integers.Count(), 0);
}

TEST(WebArrays, IndexingDeletingResizingAndSearching) {
  IntegerArray a;
  for (int v : {4, 8, 4}) a.Add(v);
  struct Case {
    int Value, Start, Expected;
  };
  for (const Case& c : {Case{4, 0, 0}, Case{4, 1, 2}, Case{8, 2, -1}, Case{4, 3, -1}, Case{4, 99, -1}, Case{5, 0, -1}})
    EXPECT_EQ(a.IndexOf(c.Value, c.Start), c.Expected) << c.Value << " from " << c.Start;
  EXPECT_THROW(a.Items(3), EListError);
  EXPECT_THROW(a.Delete(-1), EListError);
  a.Delete(0);
  EXPECT_EQ(a.Items(0), 8);
  int sum = 0;
  for (auto e = a.GetEnumerator(); e.MoveNext();) sum += e.Current();
  EXPECT_EQ(sum, 12);

  TSeventy2TRateArray records;
  records.Resize(3, false);
  EXPECT_EQ(records[2], nullptr);
  records.Resize(5, true);
  EXPECT_NE(records[4], nullptr);
  records.Resize(1);
  EXPECT_EQ(records.Count(), 1);
}

TEST(WebArrays, CapacityGrowsInSteps) {
  IntegerArray a;
  std::vector<int> capacities;
  for (int i = 0; i < 100; ++i) {
    const int before = a.Capacity();
    a.Add(i);
    if (a.Capacity() != before) capacities.push_back(a.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<int>{4, 8, 12, 28, 44, 60, 76, 95, 118}));
}

TEST(WebMessage, RequestsAndFaultsRoundTrip) {
  TROMessageData m;
  m.LibraryName = "KIVURegLib";
  m.InterfaceName = "TSPHistory";
  m.MessageName = "GetTSPRateList";
  m.Values.emplace_back("aStartDate", WireDateTime(-1.0));
  const TROMessageData back = TROBinMessage().Decode(TROBinMessage().Encode(m));
  EXPECT_EQ(back.InterfaceName, "TSPHistory");
  EXPECT_EQ(back.MessageName, "GetTSPRateList");
  EXPECT_EQ(back.Values, m.Values);
  TROMessageData fault;
  fault.Kind = TMessageKind::mkFault;
  fault.FaultClass = "ENotLoggedIn";
  fault.FaultMessage = "Log in first";
  const TROMessageData f = TROBinMessage().Decode(TROBinMessage().Encode(fault));
  EXPECT_EQ(f.FaultClass, "ENotLoggedIn");
  EXPECT_EQ(f.FaultMessage, "Log in first");
}

std::string SampleReply() {
  TTSPHistoricalInfoArray rates;
  for (int i = 0; i < 3; ++i) rates.Add()->SetTSPRATE_ID(i);
  TROMessageData m;
  m.Kind = TMessageKind::mkResponse;
  m.Values = {{"Result", WireBoolean(true)}, {"aRates", rates.ToWire()}, {"aErrorMsg", WireText("")}};
  return TROBinMessage().Encode(m);
}

TEST(WebMessage, MalformedRepliesGiveTheCodecError) {
  const std::string good = SampleReply();
  const TROBinMessage codec;
  // Every truncation, and trailing bytes.
  for (size_t n = 0; n < good.size(); ++n) EXPECT_THROW(codec.Decode(good.substr(0, n)), EROCodecError) << n;
  EXPECT_THROW(codec.Decode(good + "x"), EROCodecError);
  // Lengths and counts beyond their bounds or beyond the message.
  const std::string header = std::string("KRB\x01\x02", 5) + U32(1) + Name("aRates");
  for (const std::string& value :
       {std::string("\x01", 1) + U32(0xFFFFFFFF), std::string("\x07", 1) + U32(64u << 20 | 1),
        std::string("\x09", 1) + Name("IntegerArray") + U32(1000001),
        std::string("\x09", 1) + Name("IntegerArray") + U32(500000), std::string("\x0A", 1),
        std::string("\x06", 1) + std::string("\0", 1)})
    EXPECT_THROW(codec.Decode(header + value), EROCodecError);
  // Nesting beyond the bound.
  std::string deep = header;
  for (int i = 0; i < 40; ++i) deep += std::string("\x09", 1) + Name("A") + U32(1);
  deep += std::string("\0", 1);
  EXPECT_THROW(codec.Decode(deep), EROCodecError);
}

// A response of aCount nil values in arrays of at most a million.
std::string NilArrays(std::size_t aCount) {
  std::vector<std::string> arrays;
  for (std::size_t left = aCount; left > 0;) {
    const std::size_t n = std::min<std::size_t>(left, 1000000);
    arrays.push_back(std::string("\x09", 1) + Name("IntegerArray") + U32(static_cast<std::uint32_t>(n)) +
                     std::string(n, '\0'));
    left -= n;
  }
  std::string bytes = std::string("KRB\x01\x02", 5) + U32(static_cast<std::uint32_t>(arrays.size()));
  for (std::size_t i = 0; i < arrays.size(); ++i) bytes += Name("a" + std::to_string(i)) + arrays[i];
  return bytes;
}

TEST(WebMessage, RepliesDecodeWithinAMemoryBudget) {
  const TROBinMessage codec;
  // Small on the wire, each value a whole record in memory.
  const std::size_t over = kMaxWireDecodedBytes / sizeof(TWireValue) + 1;
  EXPECT_THROW(codec.Decode(NilArrays(over)), EROCodecError);
  EXPECT_EQ(codec.Decode(NilArrays(100000)).Values.size(), 1u);
  // The largest single values still fit.
  TROMessageData big;
  big.Kind = TMessageKind::mkResponse;
  std::string text;
  text.reserve(2 * kMaxWireTextBytes);
  for (std::size_t i = 0; i < kMaxWireTextBytes; ++i) text += "\xC3\xA9";  // é: one byte on the wire
  big.Values = {{"aBlock", WireBinary(std::string(kMaxWireBinaryBytes, 'b'))}, {"aText", WireText(text)}};
  std::string bytes = TROBinMessage().Encode(big);
  const TROMessageData back = codec.Decode(bytes);
  EXPECT_EQ(back.Values[0].second.Text.size(), kMaxWireBinaryBytes);
  EXPECT_EQ(back.Values[1].second.Text, text);
}

TEST(WebMessage, RandomRepliesNeverCrash) {
  std::mt19937 random(1234);
  const std::string good = SampleReply();
  const TROBinMessage codec;
  int decoded = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = good;
    const int flips = 1 + static_cast<int>(random() % 6);
    for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
    if (round % 3 == 0) bytes = std::string("KRB\x01", 4) + std::string(random() % 64, static_cast<char>(random()));
    try {
      codec.Decode(bytes);
      ++decoded;
    } catch (const EROCodecError&) {
    }
  }
  EXPECT_LT(decoded, 3000);
}

}  // namespace
}  // namespace kivu
