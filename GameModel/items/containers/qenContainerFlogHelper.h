#pragma once
// The audit context of a container change: why it happened, and of what kind.
#include <string>

namespace Zez::Qen {

// The audit context of a container change: why it happened.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class CContainerFlogHelper {
 public:
  explicit CContainerFlogHelper(const char* reason) : _reason(reason ? reason : "") {}
  virtual ~CContainerFlogHelper();
  const char* getReason() const { return _reason.c_str(); }

 private:
  std::string _reason;
};
class CSkillContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};
class CHiddenContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};
class CNPCContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};
// Rounds fired in a volley.
class CVolleyContainerFlogHelper : public CContainerFlogHelper {
 public:
  using CContainerFlogHelper::CContainerFlogHelper;
};

}  // namespace Zez::Qen
