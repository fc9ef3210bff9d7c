#pragma once
// Named groups of flags kept on a character (among them the daily missions' group). Each group
// lists its flag names in the order they were declared; a flag is set or clear.
#include <string>
#include <utility>
#include <vector>

#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFlagSet : public qenSharedObject {
  IG_DECLARE_CLASS(qenFlagSet, qenSharedObject)

 public:
  struct Group {
    std::string name;
    // Flag names with their state, in declaration order.
    std::vector<std::pair<std::string, bool>> flags;
  };

  // Declares the flag in the group when it is new, then sets or clears it.
  void setFlag(const char* group, const char* flag, bool on);
  bool doesGroupHaveFlagsSet(const char* group) const;
  // Clears every flag of the group; the names stay declared.
  void clearAllGroupFlags(const char* group);
  const std::vector<Group>& getGroups() const { return m_groups; }

 private:
  Group* findGroup(const char* group);
  std::vector<Group> m_groups;
};

}  // namespace Zez::Qen
