#include "reports/pipeline/detail_links.h"

#include <charconv>

#include "reports/pipeline/report_errors.h"

namespace kivu::report {

void RecordBudget::Step(const Pipeline& aPipeline) {
  if (++FUsed > FLimit)
    throw TemplateError("The pipeline " + aPipeline.UserName() + " read more than " + std::to_string(FLimit) +
                        " records in one run; the report stops here");
}

namespace {

bool AsNumber(const Variant& aValue, long double& aNumber) {
  if (aValue.IsNumeric()) {
    aNumber = aValue.ToDouble();
    return true;
  }
  if (aValue.Kind() != Variant::vkString) return false;
  const std::string& text = aValue.AsString();
  std::size_t begin = text.find_first_not_of(' ');
  std::size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return false;
  std::int64_t whole = 0;
  auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end + 1, whole);
  if (ec != std::errc() || ptr != text.data() + end + 1) return false;
  aNumber = static_cast<long double>(whole);
  return true;
}

bool IsIntegerKey(const Pipeline& aDetail) {
  const FieldDef* field = aDetail.FindField(aDetail.MasterKeyField());
  if (field && field->Type == FieldType::Integer) return true;
  const FieldDef* masterField = aDetail.Master()->FindField(aDetail.MasterLinkField());
  return masterField && masterField->Type == FieldType::Integer;
}

}  // namespace

int CompareLinkKeys(const Variant& aDetailKey, const Variant& aMasterKey, bool aNumeric) {
  const std::string detail = aDetailKey.ToString();
  const std::string master = aMasterKey.ToString();
  if (detail == master) return 0;
  long double a = 0, b = 0;
  if (aNumeric && AsNumber(aDetailKey, a) && AsNumber(aMasterKey, b) && a != b) return a < b ? -1 : 1;
  return detail < master ? -1 : 1;
}

DetailBlock NextDetailBlock(Pipeline& aDetail, int& aCursor, RecordBudget& aBudget) {
  Pipeline* master = aDetail.Master();
  if (!master) {
    DetailBlock all{0, 0};
    while (!aDetail.AtEnd(all.End)) {
      aBudget.Step(aDetail);
      ++all.End;
    }
    return all;
  }
  if (aDetail.FollowsMasterRecord()) {
    const int index = master->RecordIndex();
    if (index < 0 || aDetail.AtEnd(index)) return {index, index};
    return {index, index + 1};
  }
  const Variant masterKey = master->GetFieldValue(aDetail.MasterLinkField());
  if (masterKey.IsNull() || masterKey.IsEmpty()) return {aCursor, aCursor};
  const bool numeric = IsIntegerKey(aDetail);
  const int saved = aDetail.RecordIndex();
  DetailBlock block{aCursor, aCursor};
  int index = aCursor;
  bool inBlock = false;
  while (!aDetail.AtEnd(index)) {
    aBudget.Step(aDetail);
    aDetail.SetRecordIndex(index);
    const Variant key = aDetail.GetFieldValue(aDetail.MasterKeyField());
    if (key.IsNull() || key.IsEmpty()) break;
    const int order = CompareLinkKeys(key, masterKey, numeric);
    if (order > 0) break;
    if (order < 0) {
      if (inBlock) break;  // out of order after the block: the block ends here
      ++index;
      block.First = block.End = index;
      continue;
    }
    inBlock = true;
    block.End = ++index;
  }
  aDetail.SetRecordIndex(saved);
  aCursor = block.End;
  return block;
}

}  // namespace kivu::report
