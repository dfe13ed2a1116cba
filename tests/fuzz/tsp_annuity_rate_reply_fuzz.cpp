// A reply of the TSP annuity rate service: decoded, each value taken as the
// rate record and judged by the rate check, which may only accept a rate
// the settings can hold.
#include <cmath>
#include <memory>
#include <string>

#include "fuzz_input.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "settings/web/bin_message.h"
#include "settings/web/called_service_types.h"
#include "settings/web/called_services.h"

namespace {

using namespace kivu;

class TReplyService : public ITSPAnnuityInterestSvc {
public:
  explicit TReplyService(const TWireValue& aValue) : FValue(aValue) {}
  bool TSPAddUpdateSvc(const std::string&, const std::string&, const TTSPAnnuityInterestRate*, std::string&) override {
    return false;
  }
  bool DeleteTSPItem(const std::string&, const std::string&, std::int64_t, std::string&) override { return false; }
  bool GetTSPAnnuityInterestRates(TDateTime, std::unique_ptr<TTSPAnnuityInterestRateArray>&, std::string&) override {
    return false;
  }
  bool GetCurrentRate(std::unique_ptr<TTSPAnnuityInterestRate>& aRate, std::string&, std::string&) override {
    aRate = std::make_unique<TTSPAnnuityInterestRate>();
    aRate->FromWire(FValue);
    return true;
  }

private:
  const TWireValue& FValue;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  const std::string text(fuzz::Bytes(aData, aSize));
  fuzz::Expect([&] {
    TROMessageData message = TROBinMessage().Decode(text);
    for (const TWireField& field : message.Values) {
      TReplyService service(field.second);
      TDateTime date = 0;
      double rate = 0;
      std::string error;
      bool success = false;
      TTSPAnnuityInterestRateUpdater::UpdateAnnuityRate(service, true, date, error, success, rate);
      if (success && (!std::isfinite(rate) || rate < TTSPAnnuityInterestRateUpdater::MinRate ||
                      rate > TTSPAnnuityInterestRateUpdater::MaxRate || !(date > 0)))
        __builtin_trap();
    }
  });
  return 0;
}
