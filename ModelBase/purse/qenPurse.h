#pragma once
// A replicated amount of money with a reserved part: reserved money cannot be spent by
// ordinary withdrawals and is later released or taken. Balance and reserve are ordinary
// replicated and stored fields; every operation keeps 0 <= reserved <= balance. Each change
// can be recorded in the process's event log under a type name the caller gives.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenPurse : public qenSharedObject {
  IG_DECLARE_CLASS(qenPurse, qenSharedObject)

 public:
  IG_FIELD(double, balance);
  IG_FIELD(double, reserved);

  // The spendable amount: balance minus reserve, never below 0.
  double getBalance() const;
  double getReserved() const { return _reserved; }

  // Every change takes the event-log type name (null or "": nothing recorded), a text and an
  // object id (-1: none). A deposit adds any amount but one that is not a number; the others
  // refuse negative amounts with a log line.
  bool deposit(double amount, const char* type, const char* text, int objectId);
  bool withdraw(double amount, const char* type, const char* text, int objectId);
  bool reserve(double amount, const char* type, const char* text, int objectId);
  bool unReserve(double amount, const char* type, const char* text, int objectId);
  // Spends reserved money.
  bool withdrawReserved(double amount, const char* type, const char* text, int objectId);

  // Reservations never survive a reload from the database.
  void postReadFromDatabase() override;

 private:
  void record(const char* type, const char* text, int objectId) const;
};

}  // namespace Zez::Qen
