#include "Vexil/app/qenSetSleepTime.h"

#include "platform/engine/core/igClassBuilder.h"

#include <cstdlib>

namespace Zez::Qen {

int32_t g_sleepTime = -1;

IG_IMPLEMENT_CLASS(qenSetSleepTime, Vexil, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenSetSleepTime::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_name", k_name).def("setSleepTime");
  f.redeclare("_category", k_category).def(kDebugCategory);
}

void qenSetSleepTime::runCommand(const char* args) { g_sleepTime = static_cast<int32_t>(std::atoi(args ? args : "")); }

}  // namespace Zez::Qen
