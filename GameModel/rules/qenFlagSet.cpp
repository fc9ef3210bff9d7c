#include "GameModel/rules/qenFlagSet.h"

#include <algorithm>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFlagSet, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenFlagSet)

qenFlagSet::Group* qenFlagSet::findGroup(const char* group) {
  if (group == nullptr) return nullptr;
  for (Group& g : m_groups)
    if (g.name == group) return &g;
  return nullptr;
}

void qenFlagSet::setFlag(const char* group, const char* flag, bool on) {
  if (group == nullptr || flag == nullptr) return;
  Group* g = findGroup(group);
  if (g == nullptr) g = &m_groups.emplace_back(Group{group, {}});
  for (auto& entry : g->flags) {
    if (entry.first != flag) continue;
    if (entry.second != on) markDirty();
    entry.second = on;
    return;
  }
  g->flags.emplace_back(flag, on);
  markDirty();
}

bool qenFlagSet::doesGroupHaveFlagsSet(const char* group) const {
  const Group* g = const_cast<qenFlagSet*>(this)->findGroup(group);
  return g != nullptr && std::any_of(g->flags.begin(), g->flags.end(), [](const auto& f) { return f.second; });
}

void qenFlagSet::clearAllGroupFlags(const char* group) {
  Group* g = findGroup(group);
  if (g == nullptr) return;
  for (auto& entry : g->flags) entry.second = false;
  markDirty();
}

}  // namespace Zez::Qen
