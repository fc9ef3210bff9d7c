#pragma once
// The front end's feature modules, each started with the registry and stopped without
// arguments; and the chat windows.
namespace Zez {
inline namespace Core {
class igRegistry;
}

namespace Qen {

void initRvR(igRegistry* registry);
void initChat(igRegistry* registry);
void initTrading(igRegistry* registry);
void initEncounter(igRegistry* registry);
void initRoom(igRegistry* registry);
void initInventory(igRegistry* registry);
void initUtils(igRegistry* registry);
void initPregame(igRegistry* registry);
void interactCleanup();
void chatCleanup();
void cleanupRvR();
void tradingCleanup();
void encounterCleanup();
void roomCleanup();
void inventoryCleanup();
void pregameCleanup();

class qenChatWindowManager {
 public:
  static void init();
  static void cleanup();
  static bool isInitialized();
};

}  // namespace Qen
}  // namespace Zez
