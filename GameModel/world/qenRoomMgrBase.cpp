#include "GameModel/world/qenRoomMgrBase.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomMgrBase, GameModel, IG_ABSTRACT | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRoomMgrBase)

qenRoomMgrBase* qenRoomMgrBase::s_instance = nullptr;

namespace {
bool g_gameModelPalettesLoaded = false;
}  // namespace

IG_IMPLEMENT_CLASS(qenColorPaletteManager, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenColorPaletteManager)

bool qenColorPaletteManager::init() {
  g_gameModelPalettesLoaded = true;
  return true;
}

void qenColorPaletteManager::cleanup() { g_gameModelPalettesLoaded = false; }

bool qenColorPaletteManager::isLoaded() { return g_gameModelPalettesLoaded; }

}  // namespace Zez::Qen
