#pragma once
// The console command "setSleepTime": stores a number in g_sleepTime. The program binds it
// itself during the game initialisation rather than automatically.
#include <cstdint>

#include "UI/commands/qenCommandLineBinding.h"

namespace Zez::Qen {

// The stored sleep time; -1 until the command first runs. Nothing in the program reads it.
extern int32_t g_sleepTime;

class qenSetSleepTime : public qenCommandLineBinding {
  IG_DECLARE_CLASS(qenSetSleepTime, qenCommandLineBinding)

 public:
  IG_FIELD_REDECLARE(igStringRef, name);
  IG_FIELD_REDECLARE(igStringRef, category);

  // The argument's leading integer, as C's atoi reads it: 0 when it does not start with one,
  // and 0 without an argument.
  void runCommand(const char* args) override;
  using qenCommandLineBinding::runCommand;
};

}  // namespace Zez::Qen
