#pragma once
// The application object: every long-lived service of the client, their start-up and
// shutdown orders, and the program's message handler.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/frame/qenCacheInfo.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenMsgInfoManager.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "UI/core/qenUIObjectManager.h"
#include "Vexil/app/qenUberRenderer.h"
#include "client/avatars/qenAvatarAppearanceManager.h"
#include "client/avatars/qenAvatarManager.h"
#include "client/presentation/qenDayNightManager.h"
#include "client/presentation/qenMusicManager.h"
#include "client/presentation/qenOceanManager.h"
#include "client/presentation/qenParticleManager.h"
#include "client/presentation/qenSoundManager.h"
#include "client/presentation/qenUCTextureManager.h"
#include "client/presentation/qenViewportUIObjectManager.h"
#include "client/rooms/qenRoomMgr.h"
#include "client/ships/qenCombatantManager.h"
#include "client/ships/qenVolleyManager.h"
#include "client/shell/qenClientInfoManager.h"
#include "libOrv/map/qenNavMeshRendererManager.h"
#include "libOrv/shell/qenClientNetworkManager.h"
#include "libOrv/shell/qenSplashScreen.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/linkhub/qenInstanceManager.h"

namespace Zez::Qen {

class qenUberManager;

class qenUberMsgHandler : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUberMsgHandler, qenMessageReceiver)

 public:
  IG_FIELD(igSmartPointer<qenUberManager>, plugin);
  IG_FIELD(igSmartPointer<qenMsgFilterAllowAll>, filter);
  IG_GETSET(plugin, Plugin)
  IG_GET(filter, Filter)

  void messageHandler(qenMessage* message) override;
};

class qenUberManager : public igObject {
  IG_DECLARE_CLASS(qenUberManager, igObject)

 public:
  static constexpr const char* kInstanceFile = "data\\client\\instances.ini";
  static constexpr uint32_t kClientIdOffset = 1000000000u;

  IG_FIELD(igSmartPointer<qenClientInfoManager>, clientInfoManager);
  IG_FIELD(igSmartPointer<qenPreferencesManager>, preferencesManager);
  IG_FIELD(igSmartPointer<qenDayNightManager>, dayNightManager);
  IG_FIELD(igSmartPointer<qenOceanManager>, oceanManager);
  IG_FIELD(igSmartPointer<qenCombatantManager>, shipManager);
  IG_FIELD(igSmartPointer<qenUIObjectManager>, UIManager);
  IG_FIELD(igSmartPointer<qenSplashScreen>, splashScreen);
  IG_FIELD(igSmartPointer<qenUberMsgHandler>, msgHandler);
  IG_FIELD(igSmartPointer<qenMessenger>, messenger);
  IG_FIELD(igSmartPointer<qenVolleyManager>, volleyManager);
  IG_FIELD(igSmartPointer<qenSoundManager>, soundManager);
  IG_FIELD(igSmartPointer<qenMusicManager>, musicManager);
  IG_FIELD(igSmartPointer<qenParticleManager>, particleManager);
  IG_FIELD(igSmartPointer<qenClientNetworkManager>, networkManager);
  IG_FIELD(igSmartPointer<qenUCTextureManager>, textureManager);
  IG_FIELD(igSmartPointer<qenRoomMgr>, roomManager);
  IG_FIELD(igSmartPointer<qenUberRenderer>, renderer);
  IG_FIELD(igSmartPointer<qenNavMeshRendererManager>, navMeshRendererManager);
  IG_FIELD(igSmartPointer<qenClientCommandLine>, commandLine);
  IG_FIELD(igSmartPointer<qenAvatarManager>, avatarManager);
  IG_FIELD(igSmartPointer<qenAvatarAppearanceManager>, avatarAppearanceManager);
  IG_FIELD(igSmartPointer<qenColorPaletteManager>, paletteManager);
  IG_FIELD(igSmartPointer<qenViewportUIObjectManager>, viewportManager);
  IG_FIELD(igSmartPointer<qenInstanceManager>, instanceManager);
  IG_FIELD(igSmartPointer<igRegistry>, registry);
  IG_FIELD(igSmartPointer<qenMsgInfoManagerList>, extraManagers);
  IG_FIELD(igSmartPointer<qenCacheInfo>, cacheInfo);

  qenPreferencesManager* getPreferencesManager() const { return _preferencesManager.get(); }
  qenUberRenderer* getRenderer() const { return _renderer.get(); }
  qenCacheInfo* getCacheInfo() const { return _cacheInfo.get(); }
  qenMsgInfoManagerList* getExtraManagers() const { return _extraManagers.get(); }

  virtual void startApplication(igRegistry* registry, qenClientCommandLine* commandLine);
  virtual void stopApplication();

  void initApplication(igRegistry* registry, qenClientCommandLine* commandLine);
  bool loadStaticData();
  void addExtraManager(const char* className);
  void beginManagers();
  void initGameManagers();
  void shutdownManagers();
  void savePreferences();
  void cleanupCacheInfo();
  void releaseGlobals();
  int32_t finalCleanup();

  // The 15 fixed managers in the order of one start-up or shutdown step; the metrics list has
  // 12, followed by nulls.
  enum class Order { RegisterToInsight, Begin, InitProfile, CleanupProfile, End, Unregister, Metrics };
  void fixedManagers(Order order, qenMsgInfoManager* out[15]) const;
};

// Observes every step the application object takes, in order: the operation and the class
// of the object it is taken on ("" for steps without one). For checks of the orders.
using qenUberTraceFn = void (*)(const char* step, const char* target);
void setUberTrace(qenUberTraceFn trace);
void uberTrace(const char* step, const char* target = "");

// The extra managers started by class name, in order.
extern const char* const kUberExtraManagers[9];

}  // namespace Zez::Qen
