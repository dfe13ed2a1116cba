// A client's stored retirement budget text read into the budget, written
// again and read back; the nested options texts along with it.
#include "fuzz_input.h"
#include "gap_core/input/budget/retire_budget_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize) {
  using namespace kivu;
  const std::string text(fuzz::Bytes(aData, aSize));
  TBudgetPeople people;
  people.ClientBirth = 22000;
  people.SpouseBirth = 23000;
  people.HasSpouse = true;
  fuzz::Expect([&] {
    TRetireBudgetData data;
    data.RenameAll = aSize % 2 == 1;
    LoadBudget(text, data, true, true, people);
    const std::string saved = SaveBudget(data, people);
    TRetireBudgetData back;
    back.RenameAll = data.RenameAll;
    LoadBudget(saved, back, true, true, people);
    SaveBudget(back, people);
  });
  return 0;
}
