#include "platform/pathfinding/iPathEngine.h"

extern "C" __attribute__((visibility("default"))) iPathEngine* DllExport_GetIPathEngine(iErrorHandler*) {
  return nullptr;
}
