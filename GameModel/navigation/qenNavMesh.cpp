#include "GameModel/navigation/qenNavMesh.h"

#include <cstdio>
#include <cstring>

#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace navMesh {
constexpr int32_t kReserveBytes = 1024;

// Room for a first save without regrowing; a list that already holds more is left alone.
void reserveForSave(igCharList* bytes) {
  if (bytes->getCapacity() < kReserveBytes && bytes->getCount() <= kReserveBytes) bytes->setCapacity(kReserveBytes);
}

bool isEmpty(const igCharList* bytes) { return bytes == nullptr || bytes->getCount() == 0; }

const char* entryName(const qenShipTypeConstants* entry) {
  return entry != nullptr && entry->getName() != nullptr ? entry->getName() : "";
}

const char* actorTypeName(qenEnums::ACTOR_TYPE type) {
  const char* name = qenEnums::getACTOR_TYPEMetaEnum()->getEnumName(type);
  return name ? name : "";
}
}  // namespace navMesh

// --- output streams -------------------------------------------------------------------------------

void qenFileOutputStream::put(const char* data, uint32_t size) {
  if (_file != nullptr && size > 0) fwrite(data, 1, size, _file);
}

void qenCharListOutputStream::put(const char* data, uint32_t size) {
  if (_list == nullptr || size == 0) return;
  const int32_t start = _list->getCount();
  if (!_list->setCount(start + static_cast<int32_t>(size))) return;
  std::memcpy(_list->getData() + start, data, size);
}

// --- registration -----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShipShapeData, GameModel, IG_CONCRETE, IG_DEPENDS(igCharList))

void qenShipShapeData::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(radius).def(0);
  IG_F(collisionData).construct();
  IG_F(pathingCollisionData).construct();
  IG_F(pathingData).construct();
  IG_F(pathingRadius).def(0);
}

IG_IMPLEMENT_CLASS(qenShipShapeDataList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShipShapeData))
IG_NO_FIELDS(qenShipShapeDataList)
IG_IMPLEMENT_CLASS(qenNavPositionList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenNavPositionList)

IG_IMPLEMENT_CLASS(qenNavMesh, GameModel, IG_CONCRETE, IG_DEPENDS(igCharList, qenShipShapeDataList, igUnsignedIntList))

void qenNavMesh::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(meshData).construct();
  IG_F(collisionShapeData).construct();
  IG_F(pathingCollisionShapeData).construct();
  IG_F(pathingShapeData).construct();
  IG_F(shipShapeData).construct();
  IG_F(mesh);
  IG_F(collisionContext);
  IG_F(cameraCollisionContext);
  IG_F(surfaceTypesUsed).construct().transient();
  IG_F(scale).def(1.0f);
}

IG_IMPLEMENT_CLASS(qenNavMeshInfo, GameModel, IG_CONCRETE, IG_DEPENDS(qenNavMesh))

void qenNavMeshInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(navMesh);
}

// --- loading ------------------------------------------------------------------------------------------

bool qenNavMesh::init(bool generateMissing) {
  if (_mesh != nullptr) return true;
  PerfLogCounter counter("qenNavMesh::init", Log::ManagerPerf, 0);
  iPathEngine* engine = qenPathEngine::getInterface();
  if (engine != nullptr && _meshData)
    _mesh = engine->loadMeshFromBuffer("tok", reinterpret_cast<const char*>(_meshData->getData()),
                                       static_cast<uint32_t>(_meshData->getCount()), nullptr);
  if (_mesh == nullptr) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Nav mesh could not be loaded from buffer (NULL returned)");
    return false;
  }
  if (!navMesh::isEmpty(_collisionShapeData.get())) {
    PerfLogCounter loading("loadCollisionInfo", Log::NavMesh, 0);
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Loading avatar collision info.");
    loadCollisionInfo(_collisionShapeData.get(), qenPathEngine::getCollisionShape(qenEnums::ACTOR_AVATAR), nullptr,
                      generateMissing);
    if (!navMesh::isEmpty(_pathingCollisionShapeData.get())) {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "Loading avatar pathing info.");
      loadCollisionInfo(_pathingCollisionShapeData.get(), qenPathEngine::getPathingShape(qenEnums::ACTOR_AVATAR),
                        _pathingShapeData.get(), generateMissing);
    } else if (generateMissing) {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "Saving avatar pathing info.");
      saveCollisionInfo(_pathingCollisionShapeData.get(), qenPathEngine::getPathingShape(qenEnums::ACTOR_AVATAR),
                        _pathingShapeData.get());
    }
  } else if (!_shipShapeData || _shipShapeData->getCount() == 0) {
    storeShapeData();
  }
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "Nav mesh (%d bytes) loaded", _meshData ? _meshData->getCount() : 0);
  _collisionContext = _mesh->newContext();
  _cameraCollisionContext = _mesh->newContext();
  return true;
}

void qenNavMesh::loadCollisionInfo(igCharList* bytes, iShape* shape, igCharList* pathBytes, bool warn) {
  if (_mesh == nullptr || shape == nullptr) return;
  if (!navMesh::isEmpty(bytes)) {
    if (!_mesh->shapeCanCollide(shape)) {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tLoading collision preprocess");
      _mesh->loadCollisionPreprocessFor(shape, reinterpret_cast<const char*>(bytes->getData()),
                                        static_cast<uint32_t>(bytes->getCount()));
    }
  } else if (warn) {
    NETBASE_LOG(LogSevWarning, Log::NavMesh, "qenNavMesh didn't have preprocessed shape info - might need to reexport");
  }
  if (pathBytes == nullptr) return;
  if (!navMesh::isEmpty(pathBytes)) {
    if (!_mesh->shapeCanPathfind(shape)) {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tLoading pathfind preprocess");
      _mesh->loadPathfindPreprocessFor(shape, reinterpret_cast<const char*>(pathBytes->getData()),
                                       static_cast<uint32_t>(pathBytes->getCount()));
    }
  } else if (warn) {
    NETBASE_LOG(LogSevWarning, Log::NavMesh,
                "qenNavMesh didn't have preprocessed shape info for avatars - might need to reexport");
  }
}

void qenNavMesh::saveCollisionInfo(igCharList* bytes, iShape* shape, igCharList* pathBytes) {
  if (bytes == nullptr || _mesh == nullptr || shape == nullptr) return;
  navMesh::reserveForSave(bytes);
  if (!_mesh->shapeCanCollide(shape)) {
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tGenerating collision preprocess");
    _mesh->generateCollisionPreprocessFor(shape, nullptr);
  }
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tSaving collision preprocess");
  qenCharListOutputStream collisionStream(bytes);
  _mesh->saveCollisionPreprocessFor(shape, &collisionStream);
  if (pathBytes == nullptr) return;
  navMesh::reserveForSave(pathBytes);
  if (!_mesh->shapeCanPathfind(shape)) {
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tGenerating pathfind preprocess");
    _mesh->generatePathfindPreprocessFor(shape, nullptr);
  }
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tSaving pathfind preprocess");
  qenCharListOutputStream pathStream(pathBytes);
  _mesh->savePathfindPreprocessFor(shape, &pathStream);
}

void qenNavMesh::storeShapeData() {
  const igUnsignedIntList* used = _surfaceTypesUsed.get();
  const bool all = used == nullptr || used->getCount() == 0;
  const bool avatars = all || used->find(static_cast<uint32_t>(qenEnums::ACTOR_AVATAR)) >= 0;
  const bool ships = all || used->find(static_cast<uint32_t>(qenEnums::ACTOR_SHIP)) >= 0;
  const bool sailingMaps = all || used->find(static_cast<uint32_t>(qenEnums::ACTOR_SAILINGMAP)) >= 0;
  if (avatars) {
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Saving avatar collision info.");
    saveCollisionInfo(_collisionShapeData.get(), qenPathEngine::getCollisionShape(qenEnums::ACTOR_AVATAR), nullptr);
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Saving avatar pathing collision info.");
    saveCollisionInfo(_pathingCollisionShapeData.get(), qenPathEngine::getPathingShape(qenEnums::ACTOR_AVATAR),
                      _pathingShapeData.get());
    if (!all && !ships && !sailingMaps) return;
  } else if (!ships && !sailingMaps) {
    return;
  }
  for (int32_t i = 0; i < qenCombatant::getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = qenCombatant::getConstantsByIndex(i);
    const int32_t r = qenStaticCombatantConstants::getCollisionShapeRadius(_scale, qenEnums::ACTOR_SHIP);
    const int32_t p = qenStaticCombatantConstants::getPathingShapeRadius(_scale, qenEnums::ACTOR_SHIP);
    const int32_t q = qenStaticCombatantConstants::getPathingShapeRadius(_scale, qenEnums::ACTOR_SAILINGMAP);
    if (r == 0) continue;
    if (ships) storeShipShapeData(entry, r, p, qenEnums::ACTOR_SHIP);
    if (sailingMaps) storeShipShapeData(entry, r, q, qenEnums::ACTOR_SAILINGMAP);
  }
}

void qenNavMesh::storeShipShapeData(qenShipTypeConstants* entry, int32_t radius, int32_t pathingRadius,
                                    qenEnums::ACTOR_TYPE type) {
  if (findShipShape(radius, pathingRadius) != nullptr) return;
  igSmartPointer<qenShipShapeData> data = qenShipShapeData::_instantiateRef();
  data->setRadius(radius);
  data->setPathingRadius(pathingRadius);
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "Saving %s collision info. (radius %d)", navMesh::entryName(entry), radius);
  saveCollisionInfo(data->getCollisionData(), qenStaticCombatantConstants::getCollisionShape(_scale, type), nullptr);
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "Saving %s pathing collision info. (radius %d)", navMesh::entryName(entry),
              pathingRadius);
  saveCollisionInfo(data->getPathingCollisionData(), qenStaticCombatantConstants::getPathingShape(_scale, type),
                    data->getPathingData());
  _shipShapeData->append(data.get());
}

qenShipShapeData* qenNavMesh::findShipShape(int32_t radius, int32_t pathingRadius) const {
  if (!_shipShapeData) return nullptr;
  for (int32_t i = 0; i < _shipShapeData->getCount(); ++i) {
    qenShipShapeData* data = _shipShapeData->get(i);
    if (data != nullptr && data->getRadius() == radius && data->getPathingRadius() == pathingRadius) return data;
  }
  return nullptr;
}

void qenNavMesh::processShape(qenEnums::ACTOR_TYPE type, iShape* collisionShape, iShape* pathingShape) {
  if (_mesh == nullptr) return;
  qenShipShapeData* stored = nullptr;
  if (collisionShape != nullptr && !_mesh->shapeCanCollide(collisionShape)) {
    const qenShipTypeConstants* matched = nullptr;
    for (int32_t i = 0; i < qenCombatant::getConstantsCount() && matched == nullptr; ++i) {
      if (qenStaticCombatantConstants::getCollisionShape(_scale, type) != collisionShape) continue;
      matched = qenCombatant::getConstantsByIndex(i);
      stored = findShipShape(qenStaticCombatantConstants::getCollisionShapeRadius(_scale, type),
                             qenStaticCombatantConstants::getPathingShapeRadius(_scale, type));
    }
    if (stored != nullptr && !navMesh::isEmpty(stored->getCollisionData())) {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tLoading collision preprocess (%s, radius %d).",
                  navMesh::entryName(matched), stored->getRadius());
      _mesh->loadCollisionPreprocessFor(collisionShape,
                                        reinterpret_cast<const char*>(stored->getCollisionData()->getData()),
                                        static_cast<uint32_t>(stored->getCollisionData()->getCount()));
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tFinished loading collision preprocess (%s).",
                  navMesh::entryName(matched));
    } else {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tGenerating collision preprocess for %s.", navMesh::actorTypeName(type));
      _mesh->generateCollisionPreprocessFor(collisionShape, nullptr);
    }
  }
  if (pathingShape == nullptr || _mesh->shapeCanPathfind(pathingShape)) return;
  if (stored != nullptr && !navMesh::isEmpty(stored->getPathingCollisionData())) {
    const char* name = navMesh::actorTypeName(type);
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tLoading pathing collision preprocess (%s, radius %d).", name,
                stored->getPathingRadius());
    _mesh->loadCollisionPreprocessFor(pathingShape,
                                      reinterpret_cast<const char*>(stored->getPathingCollisionData()->getData()),
                                      static_cast<uint32_t>(stored->getPathingCollisionData()->getCount()));
    if (!navMesh::isEmpty(stored->getPathingData())) {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tLoading pathfind preprocess (%s, radius %d).", name,
                  stored->getPathingRadius());
      _mesh->loadPathfindPreprocessFor(pathingShape, reinterpret_cast<const char*>(stored->getPathingData()->getData()),
                                       static_cast<uint32_t>(stored->getPathingData()->getCount()));
    } else {
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tGenerating pathfind preprocess (%s, radius %d).", name,
                  stored->getPathingRadius());
      _mesh->generatePathfindPreprocessFor(pathingShape, nullptr);
    }
    return;
  }
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tGenerating collision preprocess for %s.", navMesh::actorTypeName(type));
  _mesh->generateCollisionPreprocessFor(pathingShape, nullptr);
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "\tGenerating pathfind preprocess for %s.", navMesh::actorTypeName(type));
  _mesh->generatePathfindPreprocessFor(pathingShape, nullptr);
}

void qenNavMesh::releaseShapeData() {
  // The preprocess loaded for the ship shapes stays on the mesh: those shapes live for the run
  // and other meshes' entries may share them.
  if (_mesh != nullptr) {
    if (iShape* shape = qenPathEngine::getCollisionShape(qenEnums::ACTOR_AVATAR)) _mesh->releaseAllPreprocessFor(shape);
  }
  if (_collisionShapeData) _collisionShapeData->removeAll();
  if (_pathingCollisionShapeData) _pathingCollisionShapeData->removeAll();
  if (_shipShapeData) _shipShapeData->removeAll();
}

void qenNavMesh::userRelease() {
  if (_collisionContext != nullptr) _collisionContext->destroy();
  if (_cameraCollisionContext != nullptr) _cameraCollisionContext->destroy();
  if (_mesh != nullptr) _mesh->destroy();
  _collisionContext = nullptr;
  _cameraCollisionContext = nullptr;
  _mesh = nullptr;
  igObject::userRelease();
}

void qenNavMesh::userCopyFrom(const igObject* source, igCopyMap* map) {
  igObject::userCopyFrom(source, map);
  _mesh = nullptr;
  _collisionContext = nullptr;
  _cameraCollisionContext = nullptr;
}

// --- files ------------------------------------------------------------------------------------------------

bool qenNavMesh::readXML(const char* path) {
  if (!qplat::fileExists(path ? path : "")) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "File \"%s\" does not exist", path ? path : "");
    return false;
  }
  FILE* file = qplat::openFile(path, "rb");
  if (file == nullptr) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Unable to open file \"%s\"", path);
    return false;
  }
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, 0, SEEK_SET);
  if (size < 0 || !_meshData->setCount(static_cast<int32_t>(size))) {
    std::fclose(file);
    NETBASE_LOG(LogSevError, Log::NavMesh, "Unable to read to the end of file \"%s\"", path);
    return false;
  }
  const size_t read = size > 0 ? std::fread(_meshData->getData(), 1, static_cast<size_t>(size), file) : 0;
  std::fclose(file);
  if (read < static_cast<size_t>(size)) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Unable to read to the end of file \"%s\"", path);
    return false;
  }
  iPathEngine* engine = qenPathEngine::getInterface();
  iMesh* loaded = engine ? engine->loadMeshFromBuffer("xml", reinterpret_cast<const char*>(_meshData->getData()),
                                                      static_cast<uint32_t>(read), nullptr)
                         : nullptr;
  if (_mesh != nullptr) _mesh->destroy();
  _mesh = loaded;
  _meshData->removeAll();
  if (loaded != nullptr) {
    qenCharListOutputStream stream(_meshData.get());
    loaded->saveGround("tok", true, &stream);
  }
  _meshData->setCapacity(_meshData->getCount());
  return loaded != nullptr;
}

bool qenNavMesh::writeXML(const char* path) {
  if (_mesh == nullptr) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Mesh object not init'd, can't write out xml");
    return false;
  }
  FILE* file = qplat::openFile(path ? path : "", "w+");
  if (file == nullptr) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Unable to open output file %s", path ? path : "");
    return false;
  }
  qenFileOutputStream stream(file);
  _mesh->saveGround("xml", false, &stream);
  std::fclose(file);
  NETBASE_LOG(LogSevInfo, Log::NavMesh, "Navmesh saved to xml in %s", path);
  return true;
}

bool qenNavMesh::writeToFile(const char* path) {
  igSmartPointer<qenNavMeshInfo> info = qenNavMeshInfo::_instantiateRef();
  info->setName(path);
  info->setNavMesh(this);
  return saveToIgb(info.get(), path);
}

igSmartPointer<qenNavMesh> qenNavMesh::readFromFile(const char* path) {
  igSmartPointer<igObjectList> roots = igIGBFile::read(path);
  if (!roots || roots->getCount() < 1) return nullptr;
  qenNavMeshInfo* info = qenNavMeshInfo::dynamicCast(roots->get(0));
  if (info == nullptr || info->getNavMesh() == nullptr) return nullptr;
  igSmartPointer<qenNavMesh> mesh = info->getNavMesh();
  if (!mesh->init(false)) return nullptr;
  return mesh;
}

}  // namespace Zez::Qen
