#pragma once
// The hourglass while a block runs; the cursor before is back on every exit
// from the block, exceptions included.
namespace kivu::kui {

class WaitCursor {
public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace kivu::kui
