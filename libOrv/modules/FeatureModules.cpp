#include "libOrv/modules/FeatureModules.h"

namespace Zez::Qen {

// The modules hold nothing yet: each start and stop is a step the program takes in order.
void initRvR(igRegistry*) {}
void initChat(igRegistry*) {}
void initTrading(igRegistry*) {}
void initEncounter(igRegistry*) {}
void initRoom(igRegistry*) {}
void initInventory(igRegistry*) {}
void initUtils(igRegistry*) {}
void initPregame(igRegistry*) {}
void interactCleanup() {}
void chatCleanup() {}
void cleanupRvR() {}
void tradingCleanup() {}
void encounterCleanup() {}
void roomCleanup() {}
void inventoryCleanup() {}
void pregameCleanup() {}

namespace featureModules {
bool g_orvChatWindows = false;
}  // namespace featureModules

void qenChatWindowManager::init() { featureModules::g_orvChatWindows = true; }
void qenChatWindowManager::cleanup() { featureModules::g_orvChatWindows = false; }
bool qenChatWindowManager::isInitialized() { return featureModules::g_orvChatWindows; }

}  // namespace Zez::Qen
