#include "model/tsp/settings/tsp_annuity_rate_updater.h"

#include <cmath>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

#include "model/tsp/settings/tsp_annuity_rate_config.h"
#include "platform/async/process.h"
#include "platform/async/ui_queue.h"
#include "shared/rtl/clock.h"
#include "settings/web/called_service_types.h"
#include "settings/web/called_services.h"
#include "settings/web/server_comm.h"

namespace kivu {

namespace {

struct TRunning {
  std::mutex Lock;
  std::condition_variable Done;
  int Count = 0;
};

TRunning& Running() {
  static TRunning running;
  return running;
}

// A date the settings can hold and show: after day 0 and before year 10000.
bool UsableDate(TDateTime aDate) { return std::isfinite(aDate) && aDate > 0 && aDate < 2958466.0; }

}  // namespace

void TTSPAnnuityInterestRateUpdater::UpdateAnnuityRate(ITSPAnnuityInterestSvc& aService, bool aRaiseException,
                                                       TDateTime& aDate, std::string& aErrorMsg, bool& aSuccess,
                                                       double& aRate) {
  aErrorMsg.clear();
  aSuccess = false;
  aDate = 0;
  aRate = 0;
  std::string serviceError;
  try {
    std::unique_ptr<TTSPAnnuityInterestRate> rate;
    std::string warning;
    if (!aService.GetCurrentRate(rate, warning, serviceError)) {
      aErrorMsg = serviceError;
    } else if (!rate || !UsableDate(rate->RateDate()) || !std::isfinite(rate->ROR()) || rate->ROR() < MinRate ||
               rate->ROR() > MaxRate) {
      aErrorMsg = "The server's TSP Annuity Interest Rate could not be used.";
      return;
    } else {
      aSuccess = true;
      aDate = rate->RateDate();
      aRate = rate->ROR();
      return;
    }
  } catch (const std::exception& e) {
    aErrorMsg = e.what();
    return;
  } catch (...) {
    aErrorMsg = "The TSP Annuity Interest Rate could not be read from the server.";
    return;
  }
  if (aRaiseException) throw ETSPAnnuityRateError("Exception accessing current TSP Annuity Rate: " + serviceError);
}

void TTSPAnnuityInterestRateUpdater::UpdateAnnuityRate(bool aRaiseException, TDateTime& aDate, std::string& aErrorMsg,
                                                       bool& aSuccess, double& aRate) {
  std::unique_ptr<TKIVUServerComm> comm;
  std::unique_ptr<ITSPAnnuityInterestSvc> proxy;
  try {
    comm = std::make_unique<TKIVUServerComm>();
    proxy = CoTSPAnnuityInterestSvc::Create(comm->ROMessage(), comm->ROChannel());
  } catch (const std::exception& e) {
    aErrorMsg = e.what();
    aSuccess = false;
    aDate = 0;
    aRate = 0;
    return;
  }
  UpdateAnnuityRate(*proxy, aRaiseException, aDate, aErrorMsg, aSuccess, aRate);
}

void TTSPAnnuityInterestRateUpdater::StoreRate(TTSPAnnuityInterestRateConfig& aSettings, TDateTime aRateDate,
                                               double aRate, TDateTime aNow) {
  aSettings.SetLastAutoUpdteChecked(aNow);
  aSettings.SetDataType(tartAutomatic);
  aSettings.SetAnnuityRateDate(aRateDate);
  aSettings.SetAnnuityRate(aRate);
}

void TTSPAnnuityInterestRateUpdater::Start(TSettingsLookup aSettings) {
  {
    std::lock_guard lock(Running().Lock);
    ++Running().Count;
  }
  async::StartDetached([settings = std::move(aSettings)] {
    // However the body ends, the count drops so a closing program stops waiting.
    struct TDone {
      ~TDone() {
        std::lock_guard lock(Running().Lock);
        --Running().Count;
        Running().Done.notify_all();
      }
    } done;
    TDateTime date = 0;
    double rate = 0;
    std::string error;
    bool success = false;
    UpdateAnnuityRate(false, date, error, success, rate);
    if (!success || async::ApplicationTerminating()) return;
    async::synchronize([&] {
      // The settings may be gone once the program is closing.
      if (async::ApplicationTerminating()) return;
      if (TTSPAnnuityInterestRateConfig* setup = settings ? settings() : nullptr) StoreRate(*setup, date, rate, Now());
    });
  });
}

bool TTSPAnnuityInterestRateUpdater::StartWhenDue(TSettingsLookup aSettings) {
  const TTSPAnnuityInterestRateConfig* setup = aSettings ? aSettings() : nullptr;
  if (!setup || !setup->AutoCheckForUpdate()) return false;
  Start(std::move(aSettings));
  return true;
}

int TTSPAnnuityInterestRateUpdater::RunningCount() {
  std::lock_guard lock(Running().Lock);
  return Running().Count;
}

bool TTSPAnnuityInterestRateUpdater::WaitForRunning(std::chrono::milliseconds aLimit) {
  const auto deadline = std::chrono::steady_clock::now() + aLimit;
  std::unique_lock lock(Running().Lock);
  while (Running().Count > 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // The worker may be waiting for its store step on this thread.
    lock.unlock();
    if (async::isUiThread()) async::serviceSynchronize();
    lock.lock();
    Running().Done.wait_for(lock, std::chrono::milliseconds(20), [] { return Running().Count == 0; });
  }
  return true;
}

}  // namespace kivu
