#pragma once
// Roundings to the cent kept with their inputs: a steady payment (the same
// amount at the same share month after month) splits, taxes and nets the
// same amounts at the same rates every month of a year, and each rounding
// costs a conversion, two products and the checks of the exact path.
#include <bit>
#include <cstdint>

#include "model/tax/tax_rounding.h"
#include "shared/rtl/currency.h"

namespace kivu {

// RoundToCents(aAmount.ToDouble() * aFactor) of the pair asked last. The
// answer kept is the rounding's own of the very same amount and factor (to
// the bit), so it is the answer whatever came between: no state is read
// but the two inputs. Made empty, it holds the pair (0, +0.0), whose
// rounding is nothing.
class TKeptCents {
public:
  Currency Of(Currency aAmount, double aFactor) {
    const auto bits = std::bit_cast<std::uint64_t>(aFactor);
    if (aAmount.Raw() != FRaw || bits != FFactorBits) [[unlikely]] {
      FRaw = aAmount.Raw();
      FFactorBits = bits;
      FCents = tax_detail::RoundToCents(aAmount.ToDouble() * aFactor);
    }
    return FCents;
  }

private:
  std::int64_t FRaw = 0;
  std::uint64_t FFactorBits = 0;
  Currency FCents;
};

// The roundings of one payer's payment, each kept for the next payment of
// the same payer: its taxed part, the tax of its first bracket's take and
// the pre-tax amount its untaxed part closes.
struct TPaymentRoundings {
  TKeptCents TaxedPart;
  TKeptCents BracketTax;
  TKeptCents UntaxedReduction;
};

}  // namespace kivu
