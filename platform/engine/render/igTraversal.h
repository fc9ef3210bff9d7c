#pragma once
// Scene traversals: the walk a renderer makes over its scenes each frame. So far only their
// clock: a traversal reads the engine's global time unless it was told to use the time its
// renderer hands it each frame (so every traversal of one frame sees the same instant).
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igTraversal : public igObject {
  IG_DECLARE_CLASS(igTraversal, igObject)

 public:
  IG_FIELD(int64_t, time);
  IG_FIELD(bool, useExternalTime);
  IG_GETSET(useExternalTime, UseExternalTime)

  // Nanoseconds on the engine's global timer.
  void setTimeAsLong(int64_t nanoseconds) { _time = nanoseconds; }
  // The handed time while useExternalTime is on, else the global timer now.
  int64_t getTimeAsLong() const;
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igCommonTraversal : public igTraversal {
  IG_DECLARE_CLASS(igCommonTraversal, igTraversal)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igFrustCullTraversal : public igCommonTraversal {
  IG_DECLARE_CLASS(igFrustCullTraversal, igCommonTraversal)
};

}  // namespace Core
}  // namespace Zez
