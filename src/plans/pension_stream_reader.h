#pragma once
// Reader of one plan container: the "PDir" directory, the "PPln" entries and
// the special sections "PMap" (retired IDs), "PDef" (default plan of a
// state), "PTem" (templates), "Stat" (states) and "PGrp" (plan groups).
// All reading of the shared stream position happens under the reader's lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "plans/container/container_directory.h"
#include "plans/container/entry_codec.h"
#include "plans/container/entry_cipher.h"
#include "plans/data_template.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/pension_plan_group.h"
#include "plans/plan_name_list.h"

namespace kivu {

class TByteReader;

struct TPlanMap {
  std::int32_t OldPlanId = 0;
  std::int32_t NewPlanId = 0;
};

struct TStatePlan {
  std::int32_t StateId = 0;
  std::int32_t PlanId = 0;
};

class TPensionStreamReader {
public:
  TPensionStreamReader();
  virtual ~TPensionStreamReader();
  TPensionStreamReader(const TPensionStreamReader&) = delete;
  TPensionStreamReader& operator=(const TPensionStreamReader&) = delete;

  // The plan record of aId (a retired ID missing from the directory is read
  // through its first map pair), or null. With aId <= 0 only the directory
  // and the special sections are loaded.
  std::unique_ptr<TPensionPlanAbstract> ReadPension(int aId);
  void ReadPensionNames(TNamedIDList& aNames);
  // Every plan record, by a front-to-back scan of the container.
  std::unique_ptr<TPensionPlanAbstracts> ReadPensions();
  const TDataTemplates* ReadPensionTemplates();

  // The plan IDs in directory order.
  const std::vector<int>& Directory();
  // The special sections; null when the container has no such section.
  const std::vector<TPlanMap>* PlanMap();
  const std::vector<TStatePlan>* DefaultPlans();
  const TDataTemplates* Templates();
  const TStateItems* States();
  const TPensionPlanGroups* PensionGroups();

  std::uint16_t Encoding() const { return FEncode; }
  void SetKey(const TLibraryKey& aKey) { FKey = aKey; }
  // What the records of one read (one plan, all names, all plans) may decode
  // to together; beyond it the container is damaged.
  std::size_t OutputBudget() const { return FOutputBudget; }
  void SetOutputBudget(std::size_t aBytes) { FOutputBudget = aBytes; }

protected:
  // Makes sure the container bytes are there and rewinds. Raises on a source
  // that cannot be read.
  virtual void Reset() = 0;
  // The container bytes, valid after Reset.
  std::string_view FBytes;

private:
  void LoadDirectoryAndSections(TByteReader& aReader);
  void ReadSection(TByteReader& aReader, const std::string& aTag);
  std::unique_ptr<TPensionPlanAbstract> ReadEntryAt(TByteReader& aReader, std::size_t aPosition);
  bool AnySectionMissing() const;

  std::recursive_mutex FCS;
  TContainerDirectory FDirectory;
  std::vector<int> FIntDir;
  bool FIntDirBuilt = false;
  std::size_t FMapLocation = 0;
  std::unique_ptr<std::vector<TPlanMap>> FMap;
  std::unique_ptr<std::vector<TStatePlan>> FDefaultPlans;
  std::unique_ptr<TDataTemplates> FTemplates;
  std::unique_ptr<TStateItems> FStates;
  std::unique_ptr<TPensionPlanGroups> FPensionGroups;
  std::uint16_t FEncode = 0;
  TLibraryKey FKey;
  // What the records of the current read may still decode to; a read that
  // reads many entries (all names, all plans) shares one budget.
  std::size_t FOutputBudget = kMaxContainerOutput;
  std::size_t FOutputLeft = 0;
  int FOutputScopes = 0;
  friend struct TOutputBudgetScope;
};

// Reads the container built into the program as the resource PENSION_DATA.
class TPensionResReader : public TPensionStreamReader {
public:
  static bool HasResource();

protected:
  void Reset() override;
};

// Reads a plan file, loaded whole into memory on first use; a change on disk
// after that is not seen until the reader is recreated.
class TPensionFileReader : public TPensionStreamReader {
public:
  explicit TPensionFileReader(const std::string& aFullPath);
  const std::string& Path() const { return FPath; }
  const std::string& FileName() const { return FFileName; }

protected:
  void Reset() override;

private:
  std::string FPath;
  std::string FFileName;
  std::unique_ptr<std::string> FData;
};

}  // namespace kivu
