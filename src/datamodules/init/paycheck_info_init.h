#pragma once
// Defaults of a new paycheck row: the adviser's "Default" and "Employer"
// settings and, when the adviser uses a default employer file, that file's
// state tax table and local-tax prompts.
#include <functional>
#include <string>

#include "datamodules/init/param_set.h"

namespace kivu {

class TEmployer;
class TEmployerLocalTaxes;

// What a new paycheck asks of the employer and paycheck data modules,
// installed by them at start-up. LoadEmployer leaves the employer unchanged
// when no file has the ID; GetLocalTaxesDefaultStr gives the text of the
// local taxes the client is asked for.
struct TNewPaycheckEmployerServices {
  std::function<void(int aEmployerID, TEmployer& aEmployer)> LoadEmployer;
  std::function<std::string(const TEmployerLocalTaxes& aLocalTaxes)> GetLocalTaxesDefaultStr;
};
void SetNewPaycheckEmployerServices(TNewPaycheckEmployerServices aServices);

class TPaycheckInfoInit : public TBaseDBInit {
public:
  static std::string Fields();
  // Errors of the settings or of loading the employer pass to the caller.
  static void Initialize(TParamTarget aDS);
};

}  // namespace kivu
