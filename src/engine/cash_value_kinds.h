#pragma once
// Whether an account is a savings-type (cash-value) one, answered from its
// class: the interface query is dear, every run asks it of every paying
// account, and the run's accounts are of few classes.
#include <typeinfo>
#include <vector>

namespace kivu {

class TCashValueAccount;
class TRetireAccount;

class TCashValueKinds {
public:
  bool IsCashValue(const TRetireAccount& aAct);
  // The account as a cash-value one, or null.
  TCashValueAccount* CashValueOf(TRetireAccount& aAct);

private:
  // The account classes met so far, and whether each is a savings-type one.
  struct TKindNote {
    const std::type_info* Type = nullptr;
    bool Cash = false;
  };
  std::vector<TKindNote> FKinds;
};

}  // namespace kivu
