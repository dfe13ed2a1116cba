#include "datamodules/paycheck_services.h"

#include "datamodules/init/paycheck_info_init.h"
#include "datamodules/employer_dm.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck_local_taxes.h"
#include "settings/config.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

void RegisterPaycheckServices() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TPaySetup>(TPaySetup::SectionName);
  // A new paycheck row is written inside the client database's own
  // operations, so the employer file is read there too; without an open
  // database there is no employer to read and the row keeps its defaults.
  SetNewPaycheckEmployerServices(
      {[](int aEmployerID, TEmployer& aEmployer) {
         TdmEmployer* module = nullptr;
         try {
           module = &GetEmployerDM();
         } catch (const EKIVUException&) {
           return;
         }
         module->LoadEmployer(aEmployerID, aEmployer);
       },
       &GetLocalTaxesDefaultStr});
}

}  // namespace kivu
