#pragma once
// The audit context every container change carries: the reason for the change and, for a
// container on a player, the event record it writes. The silent kinds write nothing: ammunition,
// skills, hidden and NPC inventories and the container's own housekeeping keep no records.
#include <cstdint>
#include <string>

namespace Zez::Qen {

class qenContainer;
class qenString;

class CContainerFlogHelper {
 public:
  enum TransactionType : int { TRANSACTION_ADD = 0, TRANSACTION_REMOVE = 1 };

  // The reason names the record ("item_add_" + reason); null or empty writes nothing.
  explicit CContainerFlogHelper(const char* reason) : _reason(reason ? reason : "") {}
  CContainerFlogHelper(const CContainerFlogHelper&) = default;
  CContainerFlogHelper& operator=(const CContainerFlogHelper&) = default;
  virtual ~CContainerFlogHelper();

  const char* getReason() const { return _reason.c_str(); }
  bool canFlog() const { return !_reason.empty(); }
  // Writes the record of one change, taken after the change: the type, the amount, where it
  // happened and what room is left; nothing for a container without permissions or not on a
  // player.
  void flog(TransactionType transaction, const qenContainer* container, int64_t typeId, int amount) const;

 protected:
  CContainerFlogHelper() = default;
  // Lets a kind add its own figures to the record's text.
  virtual void appendArguments(qenString&) const {}

 private:
  // Owned: a reason built on the fly must outlive the caller's buffer.
  std::string _reason;
};

// Goods that change hands in a trade; the trade's number leads the record.
class CTradeFlogHelper : public CContainerFlogHelper {
 public:
  explicit CTradeFlogHelper(int number) : CContainerFlogHelper("trade"), _number(number) {}

 protected:
  void appendArguments(qenString& text) const override;

 private:
  int _number;
};

// Claimed goods; the claim's number follows the room left.
class CClaimContainerFlogHelper : public CContainerFlogHelper {
 public:
  CClaimContainerFlogHelper(const char* reason, int number) : CContainerFlogHelper(reason), _number(number) {}

 protected:
  void appendArguments(qenString& text) const override;

 private:
  int _number;
};

// The silent kinds.
class CContainerFlogHelperMock : public CContainerFlogHelper {
 public:
  CContainerFlogHelperMock() = default;
};
// Rounds fired in a volley.
class CVolleyContainerFlogHelper : public CContainerFlogHelper {
 public:
  CVolleyContainerFlogHelper() = default;
};
// Skills learnt or given back.
class CSkillContainerFlogHelper : public CContainerFlogHelper {
 public:
  CSkillContainerFlogHelper() = default;
};
class CTradeContainerFlogHelper : public CContainerFlogHelper {
 public:
  CTradeContainerFlogHelper() = default;
};
class CHiddenContainerFlogHelper : public CContainerFlogHelper {
 public:
  CHiddenContainerFlogHelper() = default;
};
// NPC and AI inventories.
class CNPCContainerFlogHelper : public CContainerFlogHelper {
 public:
  CNPCContainerFlogHelper() = default;
};
// Splitting, combining and repairs after a load.
class CInternalContainerFlogHelper : public CContainerFlogHelper {
 public:
  CInternalContainerFlogHelper() = default;
};

}  // namespace Zez::Qen
