#pragma once
// The rotation of numbered copies, planned before anything moves: copy
// aCount is deleted, every other copy moves up by one, and the file itself,
// when it is not copy 1, becomes copy 1. Every file the plan touches must
// be recognisably ours; any other file under a copy's name stops the plan.
#include <string>
#include <vector>

#include "data/backup_journal.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

class ERotationRefused : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

// aLinkFile: the file keeps its own name and copy 1 is a hard link to it
// (the restore's live database, replaced by a rename afterwards).
std::vector<TJournalOp> PlanRotation(const std::string& aFile, int aCount, bool aLinkFile = false);

}  // namespace kivu
