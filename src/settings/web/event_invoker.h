#pragma once
// Delivery of server events: an invoker reads an event message of its sink
// and calls the target's handler. The receiver decides which received
// binary blocks outlive the call (a handler asks it to retain one).
#include <memory>
#include <set>
#include <string>

#include "settings/web/bin_message.h"

namespace kivu {

// The object a receiver delivers events to; it implements the sink's
// interface or not.
class TROEventTarget {
public:
  virtual ~TROEventTarget() = default;
};

// A received binary block; the event's handler may keep it.
using TROBinaryBlock = std::shared_ptr<std::string>;

class TROEventReceiver {
public:
  // Keeps the block alive after the handler returns.
  void RetainObject(const TROBinaryBlock& aBlock) { FRetained.insert(aBlock); }
  bool IsRetained(const TROBinaryBlock& aBlock) const { return FRetained.count(aBlock) > 0; }
  // Drops a block after delivery unless it was retained.
  void Dispose(TROBinaryBlock& aBlock) const {
    if (!IsRetained(aBlock)) aBlock.reset();
  }
  std::size_t RetainedCount() const { return FRetained.size(); }

private:
  std::set<TROBinaryBlock> FRetained;
};

class TROEventInvoker {
public:
  virtual ~TROEventInvoker() = default;
  // The event of the message's name to the target.
  virtual void Invoke(TROEventReceiver& aReceiver, const TROMessageData& aMessage, TROEventTarget& aTarget) = 0;
};

}  // namespace kivu
