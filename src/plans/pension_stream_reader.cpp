#include "plans/pension_stream_reader.h"

#include "plans/container/byte_reader.h"
#include "plans/container/container_errors.h"
#include "plans/container/entry_codec.h"
#include "plans/plan_container_layout.h"

namespace kivu {

TPensionStreamReader::TPensionStreamReader() : FKey(DefaultLibraryKey()) {}

// Opens a budget of decoded output for the outermost read; nested reads
// share it.
struct TOutputBudgetScope {
  explicit TOutputBudgetScope(TPensionStreamReader& aReader) : FReader(aReader) {
    if (FReader.FOutputScopes++ == 0) FReader.FOutputLeft = FReader.FOutputBudget;
  }
  ~TOutputBudgetScope() { --FReader.FOutputScopes; }
  TOutputBudgetScope(const TOutputBudgetScope&) = delete;
  TOutputBudgetScope& operator=(const TOutputBudgetScope&) = delete;
  TPensionStreamReader& FReader;
};
TPensionStreamReader::~TPensionStreamReader() = default;

namespace {

template <class TPair>
std::unique_ptr<std::vector<TPair>> ReadPairs(TByteReader& aReader) {
  std::int32_t count = aReader.ReadCount(8);
  auto pairs = std::make_unique<std::vector<TPair>>(static_cast<std::size_t>(count));
  for (TPair& pair : *pairs) {
    std::int32_t first = aReader.ReadInt32();
    std::int32_t second = aReader.ReadInt32();
    pair = TPair{first, second};
  }
  return pairs;
}

// Sized records: int32 count, then (int64 size, size bytes of a tagged record).
// Each record is read from its own bounded slice.
template <class TList, class TItem>
std::unique_ptr<TList> ReadSizedRecords(TByteReader& aReader) {
  std::int32_t count = aReader.ReadCount(8);
  auto list = std::make_unique<TList>();
  for (std::int32_t i = 0; i < count; ++i) {
    std::size_t size = aReader.ReadLength();
    TByteReader record(aReader.ReadBytes(size));
    auto item = std::make_unique<TItem>();
    item->LoadFromStream(record);
    list->Add(std::move(item));
  }
  return list;
}

}  // namespace

void TPensionStreamReader::ReadSection(TByteReader& aReader, const std::string& aTag) {
  if (aTag == kPlanMapTag) {
    FMap = ReadPairs<TPlanMap>(aReader);
  } else if (aTag == kStateDefaultTag) {
    FDefaultPlans = ReadPairs<TStatePlan>(aReader);
  } else if (aTag == kTemplateTag) {
    FTemplates = ReadSizedRecords<TDataTemplates, TDataTemplate>(aReader);
  } else if (aTag == kStateTag) {
    FStates = ReadSizedRecords<TStateItems, TStateItem>(aReader);
  } else if (aTag == kGroupTag) {
    FPensionGroups = ReadSizedRecords<TPensionPlanGroups, TPensionPlanGroup>(aReader);
  }
}

bool TPensionStreamReader::AnySectionMissing() const {
  return !FMap || !FDefaultPlans || !FTemplates || !FStates || !FPensionGroups;
}

void TPensionStreamReader::LoadDirectoryAndSections(TByteReader& aReader) {
  if (FDirectory.Empty() && FDirectory.Read(aReader, kPlanDirectoryTag)) FIntDirBuilt = false;
  for (const TPlanSectionInfo& section : kPlanSections) {
    bool loaded = (section.Id == 0 && FMap) || (section.Id == -1 && FDefaultPlans) ||
                  (section.Id == -2 && FTemplates) || (section.Id == -3 && FStates) ||
                  (section.Id == -4 && FPensionGroups);
    if (loaded) continue;
    std::size_t position = FDirectory.PositionOf(section.Id, aReader.Size()).value_or(0);
    if (section.Id == 0) FMapLocation = position;
    if (aReader.PeekTag(position) != section.Tag) continue;
    aReader.Seek(position + 4);
    ReadSection(aReader, section.Tag);
  }
}

std::unique_ptr<TPensionPlanAbstract> TPensionStreamReader::ReadEntryAt(TByteReader& aReader, std::size_t aPosition) {
  aReader.Seek(aPosition);
  std::string record = ReadEntry(aReader, FKey, &FEncode, &FOutputLeft);
  TByteReader recordReader(record);
  auto plan = std::make_unique<TPensionPlanAbstract>();
  plan->LoadFromStream(recordReader);
  return plan;
}

std::unique_ptr<TPensionPlanAbstract> TPensionStreamReader::ReadPension(int aId) {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  TOutputBudgetScope budget(*this);
  Reset();
  TByteReader reader(FBytes);
  LoadDirectoryAndSections(reader);
  if (aId <= 0) return nullptr;
  int index = FDirectory.IndexOf(aId);
  if (index < 0 && FMap) {
    for (const TPlanMap& pair : *FMap) {
      if (pair.OldPlanId == aId) {
        index = FDirectory.IndexOf(pair.NewPlanId);
        break;  // one map step only
      }
    }
  }
  if (index < 0) return nullptr;
  return ReadEntryAt(reader, FDirectory.PositionAt(index, reader.Size()));
}

const std::vector<int>& TPensionStreamReader::Directory() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  if (FDirectory.Empty()) ReadPension(0);
  if (!FIntDirBuilt) {
    FIntDir.clear();
    for (const TDirEntry& entry : FDirectory.Entries())
      if (entry.Id > 0) FIntDir.push_back(entry.Id);
    FIntDirBuilt = true;
  }
  return FIntDir;
}

void TPensionStreamReader::ReadPensionNames(TNamedIDList& aNames) {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  TOutputBudgetScope budget(*this);
  aNames.clear();
  std::vector<int> ids = Directory();
  for (int id : ids) {
    auto plan = ReadPension(id);
    if (plan) aNames.push_back({plan->PlanName(), id});
  }
}

std::unique_ptr<TPensionPlanAbstracts> TPensionStreamReader::ReadPensions() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  TOutputBudgetScope budget(*this);
  Reset();
  TByteReader reader(FBytes);
  auto plans = std::make_unique<TPensionPlanAbstracts>();
  while (!reader.AtEnd()) {
    std::string tag(reader.ReadBytes(std::min<std::size_t>(4, reader.Remaining())));
    if (tag == kPlanDirectoryTag) {
      FDirectory.ReadItems(reader);
      FIntDirBuilt = false;
    } else if (tag == kPlanEntrySectionTag) {
      std::int32_t count = reader.ReadCount(8);
      for (std::int32_t i = 0; i < count; ++i) {
        std::string record = ReadEntry(reader, FKey, &FEncode, &FOutputLeft);
        TByteReader recordReader(record);
        auto plan = std::make_unique<TPensionPlanAbstract>();
        plan->LoadFromStream(recordReader);
        plans->Add(std::move(plan));
      }
    } else if (IsPlanSectionTag(tag)) {
      ReadSection(reader, tag);
    } else {
      break;
    }
  }
  return plans;
}

const std::vector<TPlanMap>* TPensionStreamReader::PlanMap() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  if (!FMap) ReadPension(0);
  return FMap.get();
}

const std::vector<TStatePlan>* TPensionStreamReader::DefaultPlans() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  if (!FDefaultPlans) ReadPension(0);
  return FDefaultPlans.get();
}

const TDataTemplates* TPensionStreamReader::Templates() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  if (!FTemplates) ReadPension(0);
  return FTemplates.get();
}

const TDataTemplates* TPensionStreamReader::ReadPensionTemplates() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  ReadPension(0);
  return FTemplates.get();
}

const TStateItems* TPensionStreamReader::States() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  if (!FStates) ReadPension(0);
  return FStates.get();
}

const TPensionPlanGroups* TPensionStreamReader::PensionGroups() {
  std::lock_guard<std::recursive_mutex> guard(FCS);
  if (!FPensionGroups) ReadPension(0);
  return FPensionGroups.get();
}

}  // namespace kivu
