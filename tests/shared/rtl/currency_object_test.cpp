#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "shared/rtl/currency.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/kivu_object.h"
#include "shared/rounding_samples.h"

namespace kivu {
namespace {

TEST(Currency, TenThousandthsWithTiesToEven) {
  EXPECT_EQ(Currency(1.23456).Raw(), 12346);
  // The double nearest 0.00015 lies below the half, so it rounds down.
  EXPECT_EQ(Currency(0.00015).Raw(), 1);
  EXPECT_EQ((Currency(0.0001) * 0.5).Raw(), 0);  // an exact half goes to even
  EXPECT_EQ((Currency(0.0003) * 0.5).Raw(), 2);
  EXPECT_EQ((Currency(10) - Currency(0.01)).Raw(), 99900);
  EXPECT_EQ((Currency(100) * 0.015).Raw(), 15000);
  EXPECT_DOUBLE_EQ(Currency(3) / Currency(4), 0.75);
  EXPECT_THROW(Currency(1e300), EConvertError);
  EXPECT_THROW(Currency(1) / 0.0, EConvertError);
}

// The conversion rounds the exact product by 10,000 to the nearest whole
// number, ties to even; a double times 10,000 fits a long double exactly, so
// that product rounded in long double is the definition to hold it to.
TEST(Currency, FromADoubleRoundsTheExactProductEverywhere) {
  for (double v : test::RoundingSamples(10000.0)) {
    const auto want = static_cast<std::int64_t>(std::rint(static_cast<long double>(v) * 10000.0L));
    ASSERT_EQ(Currency(v).Raw(), want) << std::hexfloat << v;
  }
}

TEST(Currency, RefusesWhatNoAmountCanHold) {
  for (double bad : {1e300, -1e300, 9.2e14, -9.2e14, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(Currency{bad}, EConvertError) << bad;
  EXPECT_EQ(Currency(9.1e14).Raw(), 9100000000000000000LL);
  EXPECT_EQ(Currency(-9.1e14).Raw(), -9100000000000000000LL);
}

class TSampleAccount : public TKIVUObject {};

TEST(KIVUObject, ClassNameAndWeakHandle) {
  auto account = std::make_unique<TSampleAccount>();
  EXPECT_EQ(account->ClassName(), "TSampleAccount");
  TObjectHandle handle = account->Handle();
  EXPECT_EQ(handle.Get(), account.get());
  EXPECT_EQ(handle.As<TSampleAccount>(), account.get());
  TSampleAccount copy(*account);
  EXPECT_NE(copy.Handle(), handle);  // a copy has its own identity
  account.reset();
  EXPECT_TRUE(handle.IsFreed());
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_FALSE(TObjectHandle().IsFreed());
}

}  // namespace
}  // namespace kivu
