#include "GameModel/character/appearance/qenAvatarDatabase.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenPigManager.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarDatabaseConfig, GameModel, IG_CONCRETE, IG_DEPENDS(qenClickVolumeCapsule))
void qenAvatarDatabaseConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(customizationShader).def("characterBlendNoNormalMap");
  IG_F(runtimeShader).def("characterNoNormalMap");
  IG_F(skeleton).def("mr");
  IG_F(blobShadow).def(true);
  IG_F(bakeForRuntime).def(true);
  IG_F(hasFootsteps).def(true);
  IG_F(avatarClickVolume);
}

IG_IMPLEMENT_CLASS(qenAvatarDatabase, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenAvatarDatabaseConfig, qenAvatarInfoSlotList, qenAvatarMeshListList,
                              qenAvatarCompatibilityList))
void qenAvatarDatabase::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
  IG_F(slotInfos).construct();
  IG_F(meshes).construct();
  IG_F(compatibilitySet).construct();
  IG_F(skinColorSlotName).def("");
}

IG_IMPLEMENT_CLASS(qenAvatarDatabaseList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarDatabase))
IG_NO_FIELDS(qenAvatarDatabaseList)

IG_IMPLEMENT_CLASS(qenAvatarDatabaseManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatarDatabaseList))
void qenAvatarDatabaseManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(databases).construct();
  IG_F(initColorPalette).def(true);
}

qenAvatarDatabaseManager* qenAvatarDatabaseManager::s_instance = nullptr;

namespace avatarDatabase {

const char* const kDatabasesFolder = "data\\Avatar\\databases";

const char* text(const char* s) { return s ? s : ""; }
const char* avatarOrUnknown(const char* name) { return name && *name ? name : "UNKNOWN"; }

// A trailing separator of the path's own kind.
std::string qualified(const char* folder) {
  std::string path = text(folder);
  const char separator = path.find('/') != std::string::npos ? '/' : '\\';
  if (path.empty() || path.back() != separator) path += separator;
  return path;
}

}  // namespace avatarDatabase

void qenAvatarDatabaseConfig::initClickVolume() {
  if (!_avatarClickVolume) {
    igSmartPointer<qenClickVolumeCapsule> capsule = qenClickVolumeCapsule::_instantiateRef();
    _avatarClickVolume = capsule.get();
  }
}

// --- lookups ------------------------------------------------------------------------------------

int32_t qenAvatarDatabase::findSlotIndexByName(const char* name) const {
  if (!_slotInfos) return -1;
  for (int32_t i = 0; i < _slotInfos->getCount(); ++i) {
    const qenAvatarInfoSlot* slot = _slotInfos->get(i);
    if (slot && qplat::_stricmp(avatarDatabase::text(slot->getName()), avatarDatabase::text(name)) == 0) return i;
  }
  return -1;
}

qenAvatarMeshList* qenAvatarDatabase::findMeshesByName(const char* name) const {
  const int32_t index = findSlotIndexByName(name);
  return index >= 0 && _meshes ? _meshes->get(index) : nullptr;
}

int32_t qenAvatarDatabase::findSlotIndex(const qenAvatarInfoSlot* slot) const {
  return _slotInfos && slot ? _slotInfos->find(slot) : -1;
}

qenAvatarMeshList* qenAvatarDatabase::findMeshes(const qenAvatarInfoSlot* slot) const {
  const int32_t index = findSlotIndex(slot);
  return index >= 0 && _meshes ? _meshes->get(index) : nullptr;
}

qenAvatarMesh* qenAvatarDatabase::getPiece(int32_t slotIndex, int16_t pieceId, const char* avatarName) const {
  using namespace avatarDatabase;
  qenAvatarMeshList* pieces = _meshes ? _meshes->get(slotIndex) : nullptr;
  if (pieces == nullptr) return nullptr;
  if (qenAvatarMesh* piece = pieces->findMesh(pieceId)) return piece;
  if (pieces->getCount() == 0) return nullptr;
  const qenAvatarInfoSlot* slot = _slotInfos ? _slotInfos->get(slotIndex) : nullptr;
  NETBASE_LOG(LogSevAssert, Log::Avatar,
              "Could not find piece: %i slot: %s database: %s avatar: %s - defaulting to first piece in list",
              static_cast<int>(pieceId), text(slot ? slot->getName() : nullptr), text(getName()),
              avatarOrUnknown(avatarName));
  return pieces->get(0);
}

void qenAvatarDatabase::getSlotPieceTexture(int32_t slotIndex, int16_t pieceId, int16_t textureId,
                                            qenAvatarInfoSlot** slot, qenAvatarMesh** piece, qenAvatarTexture** texture,
                                            const char* avatarName) const {
  using namespace avatarDatabase;
  if (slot) *slot = nullptr;
  if (piece) *piece = nullptr;
  if (texture) *texture = nullptr;
  const int32_t slotCount = _slotInfos ? _slotInfos->getCount() : 0;
  if (slotIndex < 0 || slotIndex >= slotCount) {
    NETBASE_LOG(LogSevError, Log::Avatar, "Invalid slot index %i", static_cast<int>(slotIndex));
    return;
  }
  qenAvatarInfoSlot* info = _slotInfos->get(slotIndex);
  if (slot) *slot = info;
  qenAvatarMesh* found = getPiece(slotIndex, pieceId, avatarName);
  if (piece) *piece = found;
  if (found == nullptr) return;
  const qenAvatarTextureList* textures = found->getTextures();
  if (textures == nullptr) return;
  qenAvatarTexture* chosen = textures->findTexture(textureId);
  if (chosen == nullptr && textures->getCount() > 0) {
    NETBASE_LOG(LogSevAssert, Log::Avatar,
                "Could not find texture: %i mesh: %i slot: %s database: %s avatar: %s - defaulting to first texture "
                "in list",
                static_cast<int>(textureId), static_cast<int>(pieceId), text(info ? info->getName() : nullptr),
                text(getName()), avatarOrUnknown(avatarName));
    chosen = textures->get(0);
  }
  if (texture) *texture = chosen;
}

// --- loading ------------------------------------------------------------------------------------

void qenAvatarDatabaseManager::setInstance(qenAvatarDatabaseManager* manager) {
  if (manager) manager->addRef();
  if (s_instance) s_instance->release();
  s_instance = manager;
}

igSmartPointer<qenAvatarDatabase> qenAvatarDatabaseManager::readDatabase(const char* name, const char* folder,
                                                                         bool& sound) {
  using namespace avatarDatabase;
  sound = true;
  const std::string base = qualified(folder);
  const std::string path = base + text(name) + ".adb";
  igSmartPointer<igObject> root = readObjectFromXML(path.c_str(), false);
  igSmartPointer<qenAvatarDatabase> database(qenAvatarDatabase::dynamicCast(root.get()));
  if (!database) {
    if (fileExists(path.c_str())) {
      NETBASE_LOG(LogSevAssert, Log::Avatar, "Unable to read database file %s.", path.c_str());
      sound = false;
    }
    return nullptr;
  }
  if (qenAvatarDatabaseConfig* config = database->getConfig()) config->initClickVolume();
  if (!database->_meshes) database->_meshes = qenAvatarMeshListList::_instantiateRef();
  const qenAvatarInfoSlotList* slots = database->getSlotInfos();
  for (int32_t i = 0; slots && i < slots->getCount(); ++i) {
    const qenAvatarInfoSlot* slot = slots->get(i);
    const std::string slotPath = base + text(slot ? slot->getName() : nullptr) + ".apl";
    igSmartPointer<igObject> pieces = readObjectFromXML(slotPath.c_str(), false);
    qenAvatarMeshList* list = qenAvatarMeshList::dynamicCast(pieces.get());
    if (list == nullptr) {
      NETBASE_LOG(LogSevAssert, Log::Avatar, "Unable to read info slot file %s", slotPath.c_str());
      sound = false;
      return nullptr;
    }
    database->_meshes->append(list);
  }
  return database;
}

bool qenAvatarDatabaseManager::buildNuggetFromXML(igRegistry*) {
  setInstance(this);
  if (!qenColorPaletteManager::init()) {
    NETBASE_LOG(LogSevFatal, Log::Avatar, "Unable to init color palette");
    return false;
  }
  const std::string root = GetFullPath(avatarDatabase::kDatabasesFolder);
  igSmartPointer<igStringRefList> folders = getFolderList(root.c_str());
  if (!folders) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "Could not read subfolders out of %s", root.c_str());
    return false;
  }
  if (!_databases) _databases = qenAvatarDatabaseList::_instantiateRef();
  for (int32_t i = 0; i < folders->getCount(); ++i) {
    const char* name = folders->get(i);
    if (name == nullptr || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
    bool sound = true;
    const std::string folder = root + "\\" + name;
    igSmartPointer<qenAvatarDatabase> database = readDatabase(name, folder.c_str(), sound);
    if (!database) {
      if (!sound) return false;
      continue;
    }
    int32_t errors = 0;
    if (!database->verifyCompatibility(errors)) return false;
    _databases->insertByName(database.get());
  }
  return true;
}

bool qenAvatarDatabaseManager::initFromNugget(igRegistry*) {
  setInstance(this);
  if (_initColorPalette && !qenColorPaletteManager::init()) {
    NETBASE_LOG(LogSevFatal, Log::Avatar, "Unable to init color palette");
    return false;
  }
  return true;
}

void qenAvatarDatabaseManager::cleanup() {
  // Only the current manager gives up that role; an older one must not clear a newer one.
  if (s_instance == this) setInstance(nullptr);
  if (_initColorPalette) qenColorPaletteManager::cleanup();
}

qenAvatarDatabase* qenAvatarDatabaseManager::findDatabase(const char* name) const {
  return _databases ? _databases->findByName(avatarDatabase::text(name)) : nullptr;
}

bool qenAvatarDatabaseManager::reloadDatabase(const char* name) {
  using namespace avatarDatabase;
  const int32_t index = _databases ? _databases->findIndexByName(text(name)) : -1;
  if (index < 0) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "Unable to find database %s", text(name));
    return false;
  }
  const std::string folder = GetFullPath(kDatabasesFolder) + "\\" + text(name);
  bool sound = true;
  igSmartPointer<qenAvatarDatabase> database = readDatabase(name, folder.c_str(), sound);
  if (!database) return false;
  _databases->remove(index);
  _databases->insertByName(database.get());
  return true;
}

}  // namespace Zez::Qen
