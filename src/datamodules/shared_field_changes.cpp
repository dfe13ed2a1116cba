#include "datamodules/shared_field_changes.h"

#include <map>
#include <tuple>

#include "shared/text_utils.h"

namespace kivu {

namespace {
using TSharedFieldKey = std::tuple<std::int64_t, int, std::string>;
std::map<TSharedFieldKey, std::string>& SharedFieldChanges() {
  static std::map<TSharedFieldKey, std::string> changes;
  return changes;
}
TSharedFieldKey SharedFieldKey(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn) {
  return {aClientID, static_cast<int>(aCS), UpperCase(aColumn)};
}
}  // namespace

void NoteSharedFieldChange(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn,
                           const std::string& aWhere) {
  SharedFieldChanges()[SharedFieldKey(aClientID, aCS, aColumn)] = aWhere;
}

std::string SharedFieldChangedBy(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn) {
  const auto found = SharedFieldChanges().find(SharedFieldKey(aClientID, aCS, aColumn));
  return found == SharedFieldChanges().end() ? std::string() : found->second;
}

void ForgetSharedFieldChange(std::int64_t aClientID, TClientSpouse aCS, const std::string& aColumn) {
  SharedFieldChanges().erase(SharedFieldKey(aClientID, aCS, aColumn));
}

}  // namespace kivu
