#include "ModelBase/purse/qenPurse.h"

#include <cmath>

#include "BaseKit/logging/qenFlogger.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPurse, ModelBase, IG_ABSTRACT)
void qenPurse::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(balance).def(0.0);
  IG_F(reserved).def(0.0);
}

namespace purse {

// Negative amounts, and values that are not numbers at all, are refused.
bool refused(double amount, const char* format) {
  if (amount >= 0.0) return false;
  NETBASE_LOG(LogSevError, Log::Purse, format, amount);
  return true;
}

}  // namespace purse

double qenPurse::getBalance() const {
  const double spendable = _balance - _reserved;
  return spendable > 0.0 ? spendable : 0.0;
}

bool qenPurse::deposit(double amount, const char* type, const char* text, int objectId) {
  // Any sign is added (a negative deposit may take the balance below the reserve or below zero);
  // only a value that is not a number, which would spoil the balance for good, is refused.
  if (std::isnan(amount)) {
    NETBASE_LOG(LogSevError, Log::Purse, "deposit: can't deposit an amount that is not a number: %f", amount);
    return false;
  }
  _balance += amount;
  markDirty();
  record(type, text, objectId);
  return true;
}

bool qenPurse::withdraw(double amount, const char* type, const char* text, int objectId) {
  if (purse::refused(amount, "withdraw: can't withdraw a negative amount: %f")) return false;
  if (getBalance() - amount < 0.0) return false;
  _balance -= amount;
  markDirty();
  record(type, text, objectId);
  return true;
}

bool qenPurse::reserve(double amount, const char* type, const char* text, int objectId) {
  if (purse::refused(amount, "reserve: can't reserve a negative amount: %f")) return false;
  if (_reserved + amount > _balance) return false;
  _reserved += amount;
  markDirty();
  record(type, text, objectId);
  return true;
}

bool qenPurse::unReserve(double amount, const char* type, const char* text, int objectId) {
  if (purse::refused(amount, "unReserve: can't unreserve a negative amount: %f")) return false;
  if (amount > _reserved) return false;
  _reserved -= amount;
  markDirty();
  record(type, text, objectId);
  return true;
}

bool qenPurse::withdrawReserved(double amount, const char* type, const char* text, int objectId) {
  if (purse::refused(amount, "withdrawReserved: can't withdraw a negative amount: %f")) return false;
  if (amount > _reserved || amount > _balance) return false;
  _reserved -= amount;
  _balance -= amount;
  markDirty();
  record(type, text, objectId);
  return true;
}

void qenPurse::postReadFromDatabase() { unReserve(_reserved, "", "", -1); }

void qenPurse::record(const char* type, const char* text, int objectId) const {
  if (type == nullptr || type[0] == '\0') return;
  if (objectId != -1) {
    qenFlogger::flog(type, objectId, text);
  } else {
    qenFlogger::flog(type, text);
  }
}

}  // namespace Zez::Qen
