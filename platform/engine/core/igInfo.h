#pragma once
// A named object that stands for data held in a file; subclasses load it on demand.
#include "platform/engine/core/igNamedObject.h"

namespace Zez {
inline namespace Core {

class igInfo : public igNamedObject {
  IG_DECLARE_CLASS(igInfo, igNamedObject)

 public:
  // Tries to make the data available; true when it is.
  virtual bool attemptResolve() { return true; }
  virtual bool resolve() { return attemptResolve(); }
  // Drops what resolving loaded.
  virtual void releaseCachedResources() {}
};

}  // namespace Core
}  // namespace Zez
