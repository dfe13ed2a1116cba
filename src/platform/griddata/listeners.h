#pragma once
// A list of callbacks with tokens to remove them again. Firing works on a
// copy, so a callback may add or remove listeners (itself included).
#include <functional>
#include <utility>
#include <vector>

namespace kivu::griddata {

template <class... TArgs>
class Listeners {
public:
  using Callback = std::function<void(TArgs...)>;
  int Add(Callback aCallback) {
    FItems.emplace_back(++FLastToken, std::move(aCallback));
    return FLastToken;
  }
  void Remove(int aToken) {
    std::erase_if(FItems, [aToken](const auto& aItem) { return aItem.first == aToken; });
  }
  void Fire(TArgs... aArgs) const {
    const auto items = FItems;
    for (const auto& item : items) item.second(aArgs...);
  }
  bool Empty() const { return FItems.empty(); }

private:
  std::vector<std::pair<int, Callback>> FItems;
  int FLastToken = 0;
};

}  // namespace kivu::griddata
