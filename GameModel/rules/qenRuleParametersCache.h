#pragma once
// The pool of evaluation contexts: callers take one with createObject and drop it; once a
// frame every context that only the pool still holds is cleared and made free again, so
// evaluations allocate no context in steady state.
#include <cstdint>

#include "BaseKit/frame/qenNugget.h"
#include "GameModel/rules/qenRuleParameters.h"

namespace Zez::Qen {

class qenRuleParametersCache : public qenNugget {
  IG_DECLARE_CLASS(qenRuleParametersCache, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenRuleParametersList>, usedList);
  IG_FIELD(igSmartPointer<qenRuleParametersList>, freeList);

  // The process's pool; none until a pool's initFromNugget ran.
  static qenRuleParametersCache* getInstance() { return s_pInstance.get(); }
  // A context from the pool when there is one, else a fresh context of its own.
  static igSmartPointer<qenRuleParameters> createContext();

  // A cleared context (the last freed first), a recycled one, or a new one.
  igSmartPointer<qenRuleParameters> createObject();
  // Moves the last free context to the used list; none when no context is free.
  qenRuleParameters* getFreeObjectForUse();
  // Frees and clears every used context that only the pool holds, from the last to the first.
  void recycle();
  int32_t getCacheCount() const;

  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  bool buildNuggetFromXML(igRegistry* registry) override;
  // Becomes the process's pool and recycles every frame.
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;

  static igSmartPointer<qenRuleParametersCache> s_pInstance;
};

}  // namespace Zez::Qen
