#pragma once
// Compiled results that count what they are applied to, for the hooks that apply them.
#include "GameModel/rules/qenCompiledResults.h"

namespace Zez::Qen {

class qenTestCompiledResults : public qenCompiledResults {
  IG_DECLARE_CLASS(qenTestCompiledResults, qenCompiledResults)

 public:
  int applied = 0;
  qenSharedObject* lastOwner = nullptr;
  void applyResults(qenSharedObject* owner) override {
    ++applied;
    lastOwner = owner;
  }
};

}  // namespace Zez::Qen
