#pragma once
// The federal employee and retirement types with their display names.
#include <string>

namespace kivu {

enum TFedEmployeeType : int {
  fetRegular,
  fetFirefighter,
  fetLawEnforecement,
  fetATC,
  fetCBPO,
  fetMilitaryReserveTech
};
enum TFedRetireType : int { frtRegular, frtOptionalGovtOffer, frtOptionalElective, frtMandatory };
enum TFedFERSTransferMethod : int { ftmNone, ftmDate };
// 0: no-penalty age, 1: earliest possible, 2: a specific age.
enum TFedDistStartMethod : int { fdsmNoPenaltyAge, fdsmEarliest, fdsmSpecificAge };

std::string FedEmployeeTypeName(TFedEmployeeType aType);
std::string FedRetireTypeName(TFedRetireType aType);
std::string FedDistStartMethodName(TFedDistStartMethod aMethod);

inline constexpr int kCSRSPlanID = 439;
inline constexpr int kFERSPlanID = 440;
inline constexpr int kCSRSOffsetPlanID = 441;

}  // namespace kivu
