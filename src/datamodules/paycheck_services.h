#pragma once
// Start-up registration of the paycheck model's services: the "Paycheck"
// settings, and the employer file and local-tax text a new paycheck row
// takes from the adviser's default employer.
namespace kivu {

void RegisterPaycheckServices();

}  // namespace kivu
