#include "GameModel/navigation/qenPathEngine.h"

#include <cmath>
#include <string>

#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"
#include "platform/os/Library.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace pathEngine {
struct State {
  iPathEngine* interface = nullptr;
  iShape* collisionShapes[qenEnums::ACTOR_TYPE_MAX] = {};
  iShape* pathingShapes[qenEnums::ACTOR_TYPE_MAX] = {};
  qenPathEngineErrorHandler errorHandler;
  std::string libraryFolder;
};

State& state() {
  static State s;
  return s;
}

// The shapes belong to the library that made them: released when it goes.
void releaseShapes() {
  for (int i = 0; i < qenEnums::ACTOR_TYPE_MAX; ++i) {
    for (iShape** slot : {&state().collisionShapes[i], &state().pathingShapes[i]}) {
      if (*slot != nullptr) (*slot)->destroy();
      *slot = nullptr;
    }
  }
}

const char* actorTypeName(qenEnums::ACTOR_TYPE type) {
  const char* name = qenEnums::getACTOR_TYPEMetaEnum()->getEnumName(type);
  return name ? name : "";
}

void showLoadFailure(const char* caption) {
  const std::string text = qplat::formatString("GetLastError() returned %d", static_cast<int>(qplat::getLastError()));
  qplat::showMessageBox(text, caption, qplat::kMB_OK);
}
}  // namespace pathEngine

IG_IMPLEMENT_CLASS(qenPathEngine, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenPathEngine)

// --- error handler ---------------------------------------------------------------------------------

std::string qenPathEngineErrorHandler::formatLine(const char* type, const char* description,
                                                  const char* const* attributes) {
  std::string line = qplat::formatString("%s - %s :", type ? type : "", description ? description : "");
  for (const char* const* a = attributes; a != nullptr && a[0] != nullptr; a += 2) {
    line += a[0];
    line += '=';
    line += a[1] ? a[1] : "";
    line += "  ";
    if (line.size() >= kMaxLineLength) break;
  }
  if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
  return line;
}

int32_t qenPathEngineErrorHandler::handle(const char* type, const char* description, const char* const* attributes) {
  NETBASE_LOG(LogSevError, Log::NavMesh, "%s", formatLine(type, description, attributes).c_str());
  return 0;
}

// --- the library ------------------------------------------------------------------------------------

void qenPathEngine::setLibraryFolder(const std::string& folder) { pathEngine::state().libraryFolder = folder; }

std::string qenPathEngine::getLibraryPath() {
  // By absolute path from the program's folder, so no other library of that name is picked up.
  std::string folder = pathEngine::state().libraryFolder;
  if (folder.empty()) {
    const std::string program = qplat::executablePath();
    const size_t slash = program.find_last_of('/');
    folder = slash == std::string::npos ? std::string(".") : program.substr(0, slash);
  }
  return folder + "/" + kPathEngineLibraryName;
}

bool qenPathEngine::init() {
  qplat::LibraryHandle library = qplat::loadLibrary(getLibraryPath());
  if (library == nullptr) {
    pathEngine::showLoadFailure("loadpathengine: LoadLibrary() failed");
    return false;
  }
  qplat::setLastError(0);
  auto entry = reinterpret_cast<GetIPathEngineFn>(qplat::getProcAddress(library, kPathEngineEntryName));
  if (entry == nullptr) {
    pathEngine::showLoadFailure("loadpathengine: GetProcAddress() failed");
    qplat::freeLibrary(library);
    return false;
  }
  // The library stays loaded for the rest of the process: its objects outlive cleanup.
  installInterface(entry(&pathEngine::state().errorHandler));
  return getInterface() != nullptr;
}

iPathEngine* qenPathEngine::installInterface(iPathEngine* pathEngine) {
  iPathEngine* previous = pathEngine::state().interface;
  pathEngine::releaseShapes();
  pathEngine::state().interface = pathEngine;
  if (pathEngine != nullptr) {
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Path Engine loaded:");
    for (const char* const* a = pathEngine->getVersionAttributes(); a != nullptr && a[0] != nullptr && a[0][0] != 0;
         a += 2)
      NETBASE_LOG(LogSevInfo, Log::NavMesh, "  %s = %s", a[0], a[1] ? a[1] : "");
    qenNavMeshInfo::arkRegister();
  }
  return previous;
}

void qenPathEngine::cleanup() {
  if (iPathEngine* engine = pathEngine::state().interface) {
    pathEngine::releaseShapes();
    engine->deleteAllObjects();
    pathEngine::state().interface = nullptr;
  }
}

iPathEngine* qenPathEngine::getInterface() { return pathEngine::state().interface; }

qenPathEngineErrorHandler* qenPathEngine::getErrorHandler() { return &pathEngine::state().errorHandler; }

// --- shapes -----------------------------------------------------------------------------------------

iShape* qenPathEngine::newShape(int32_t count, const int32_t* coordinates) {
  iPathEngine* engine = getInterface();
  return engine != nullptr ? engine->newShape(count, coordinates) : nullptr;
}

iShape* qenPathEngine::createOctagon(int32_t radius) {
  const int32_t d = radius * 707 / 1000;
  const int32_t coordinates[16] = {0, radius, d, d, radius, 0, d, -d, 0, -radius, -d, -d, -radius, 0, -d, d};
  return newShape(8, coordinates);
}

iShape* qenPathEngine::createRegularShape(int32_t count, int32_t radius) {
  if (count <= 0) return nullptr;
  std::vector<int32_t> coordinates;
  coordinates.reserve(static_cast<size_t>(count) * 2);
  for (int32_t i = 1; i <= count; ++i) {
    const float angle = 2.0f * 3.1415927f * static_cast<float>(i) / static_cast<float>(count);
    coordinates.push_back(static_cast<int32_t>(static_cast<float>(radius) * std::sin(angle)));
    coordinates.push_back(static_cast<int32_t>(static_cast<float>(radius) * std::cos(angle)));
  }
  return newShape(count, coordinates.data());
}

void qenPathEngine::createAgentShapes() {
  pathEngine::State& s = pathEngine::state();
  const qenAvatarConfig* config = g_pAvatarConstants.get();
  if (s.collisionShapes[qenEnums::ACTOR_AVATAR] == nullptr) {
    const int32_t radius = config ? config->getCollisionRadius() : 25;
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Creating collision shape (Avatar, radius %d).", radius);
    s.collisionShapes[qenEnums::ACTOR_AVATAR] = createOctagon(radius);
  }
  if (s.pathingShapes[qenEnums::ACTOR_AVATAR] == nullptr) {
    const int32_t radius = config ? config->getPathingRadius() : 50;
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Creating pathing shape (Avatar, radius %d).", radius);
    s.pathingShapes[qenEnums::ACTOR_AVATAR] = createOctagon(radius);
  }
}

iShape** qenPathEngine::shapeSlot(iShape** table, qenEnums::ACTOR_TYPE type, const char* what) {
  if (type < 0 || type >= qenEnums::ACTOR_TYPE_MAX) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "actor type %d out of range for a %s shape", static_cast<int>(type), what);
    return nullptr;
  }
  return &table[type];
}

iShape* qenPathEngine::getCollisionShape(qenEnums::ACTOR_TYPE type) {
  if (type == qenEnums::ACTOR_AVATAR && pathEngine::state().collisionShapes[type] == nullptr) createAgentShapes();
  iShape** slot = shapeSlot(pathEngine::state().collisionShapes, type, "collision");
  return slot ? *slot : nullptr;
}

iShape* qenPathEngine::getPathingShape(qenEnums::ACTOR_TYPE type) {
  if (type == qenEnums::ACTOR_AVATAR && pathEngine::state().pathingShapes[type] == nullptr) createAgentShapes();
  iShape** slot = shapeSlot(pathEngine::state().pathingShapes, type, "pathing");
  return slot ? *slot : nullptr;
}

iShape* qenPathEngine::createShape(iShape** table, qenEnums::ACTOR_TYPE type, int32_t radius, const char* what) {
  iShape** slot = shapeSlot(table, type, what);
  if (slot == nullptr) return nullptr;
  if (*slot == nullptr) {
    NETBASE_LOG(LogSevInfo, Log::NavMesh, "Creating %s shape (%s, radius %d)", what, pathEngine::actorTypeName(type),
                radius);
    *slot = createOctagon(radius);
  }
  return *slot;
}

iShape* qenPathEngine::createCollisionShape(qenEnums::ACTOR_TYPE type, int32_t radius) {
  return createShape(pathEngine::state().collisionShapes, type, radius, "collision");
}

iShape* qenPathEngine::createPathingShape(qenEnums::ACTOR_TYPE type, int32_t radius) {
  return createShape(pathEngine::state().pathingShapes, type, radius, "pathing");
}

void qenPathEngine::deleteAgent(iAgent*& agent) {
  if (agent != nullptr && getInterface() != nullptr) agent->destroy();
  agent = nullptr;
}

// --- geometry ---------------------------------------------------------------------------------------

float qenPathEngine::distance(const cNavPosition& a, const cNavPosition& b, const qenNavMesh* mesh) {
  const igVec2f d = vector2(a, b, mesh);
  return std::sqrt(d.x * d.x + d.y * d.y);
}

igVec2f qenPathEngine::vector2(const cNavPosition& a, const cNavPosition& b, const qenNavMesh* mesh) {
  const igVec2f pa = a.getPosition2D(mesh);
  const igVec2f pb = b.getPosition2D(mesh);
  return igVec2f{pb.x - pa.x, pb.y - pa.y};
}

igVec3f qenPathEngine::vector3(const cNavPosition& a, const cNavPosition& b, const qenNavMesh* mesh) {
  const igVec3f pa = a.getPosition(mesh);
  const igVec3f pb = b.getPosition(mesh);
  return igVec3f{pb.x - pa.x, pb.y - pa.y, pb.z - pa.z};
}

void qenPathEngine::slideAgainst(const int32_t* line, int32_t x, int32_t y, float& dx, float& dy) {
  const int32_t x0 = line[0], y0 = line[1];
  const int32_t lx = line[2] - x0;
  const int32_t ly = line[3] - y0;
  const int64_t length2 = static_cast<int64_t>(lx) * lx + static_cast<int64_t>(ly) * ly;
  if (length2 == 0) return;  // a wall of no length gives no direction to slide along
  const float t = (static_cast<float>(lx) * dx + static_cast<float>(ly) * dy) / static_cast<float>(length2);
  dx = static_cast<float>(lx) * t;
  dy = static_cast<float>(ly) * t;
  const int32_t px = static_cast<int32_t>(static_cast<float>(x) + dx);
  const int32_t py = static_cast<int32_t>(static_cast<float>(y) + dy);
  const int64_t c = static_cast<int64_t>(px - x0) * ly - static_cast<int64_t>(py - y0) * lx;
  if (c <= 0) return;
  int32_t nx = px, ny = py;
  if (std::abs(ly) > std::abs(lx))
    nx = ly > 0 ? px - 1 : px + 1;
  else
    ny = lx < 0 ? py - 1 : py + 1;
  dx += static_cast<float>(nx - px);
  dy += static_cast<float>(ny - py);
}

bool qenPathEngine::getPositionAlongLine(qenNavMesh* mesh, iCollisionContext* context, iShape* shape,
                                         const cNavPosition& start, float dx, float dy, cNavPosition& end,
                                         igVec2f* fraction) {
  if (mesh == nullptr || mesh->getMesh() == nullptr || !mesh->getMesh()->positionIsValid(start)) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "Invalid start position %d, %d (cell %d) in getPositionAlongLine", start.x,
                start.y, start.cell);
    return false;
  }
  int32_t targetCell = -1;
  iCollisionInfo* info = mesh->getMesh()->firstCollision(shape, context, start, start.x + static_cast<int32_t>(dx),
                                                         start.y + static_cast<int32_t>(dy), targetCell);
  if (info == nullptr) return false;
  int32_t line[4] = {};
  info->getCollidingLine(line);
  const float sx = static_cast<float>(start.x), sy = static_cast<float>(start.y);
  const float a0 = static_cast<float>(line[0]) - sx, b0 = static_cast<float>(line[1]) - sy;
  const float a1 = static_cast<float>(line[2]) - sx, b1 = static_cast<float>(line[3]) - sy;
  const bool moveVertical = dx == 0.0f;
  const bool wallVertical = a0 == a1;
  const float m = wallVertical ? 0.0f : (b1 - b0) / (a1 - a0);
  const float k = moveVertical ? 0.0f : dy / dx;
  if ((moveVertical && wallVertical) || (!moveVertical && !wallVertical && k == m)) {
    NETBASE_LOG(LogSevError, Log::NavMesh, "path engine reporting a collision between parallel lines");
    info->destroy();
    return false;
  }
  float X = 0.0f, Y = 0.0f;
  if (moveVertical) {
    X = 0.0f;
    Y = b0 + m * (0.0f - a0);
  } else if (wallVertical) {
    X = a0;
    Y = X * k;
  } else {
    X = (b0 - a0 * m) / (k - m);
    Y = k * X;
  }
  end.x = static_cast<int32_t>(sx + X);
  end.y = static_cast<int32_t>(sy + Y);
  end.cell = mesh->getMesh()->getCellForEndOfLine(start, end.x, end.y);
  if (fraction != nullptr) *fraction = igVec2f{sx + X - static_cast<float>(end.x), sy + Y - static_cast<float>(end.y)};
  info->destroy();
  return true;
}

}  // namespace Zez::Qen
