#pragma once
// The path-finding library as the game model uses it: loading it at run time, the agent shapes
// kept per actor type for the whole run, and geometry on navigation positions. Everything is
// class-level; the class exists to be registered with the engine.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/navigation/cNavPosition.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/math/igMath.h"
#include "platform/pathfinding/iPathEngine.h"

namespace Zez::Qen {

class qenNavMesh;

// Writes the library's error reports to the log and lets it go on.
class qenPathEngineErrorHandler : public iErrorHandler {
 public:
  static constexpr size_t kMaxLineLength = 2047;
  int32_t handle(const char* type, const char* description, const char* const* attributes) override;
  // The line handle() logs: "type - description :" then "name=value  " per attribute, cut at
  // 2047 characters.
  static std::string formatLine(const char* type, const char* description, const char* const* attributes);
};

class qenPathEngine : public igObject {
  IG_DECLARE_CLASS(qenPathEngine, igObject)

 public:
  // Loads the library from the program's own folder. False, after a message box, when the
  // library or its entry cannot be found; false without a box when it answers no interface.
  static bool init();
  // Releases the agent shapes, shuts the library down and forgets its interface.
  static void cleanup();
  static iPathEngine* getInterface();
  // Makes `pathEngine` the interface as init does (the previous interface's shapes released)
  // and returns the one it replaces; for hosts that bring their own library, and for tests.
  static iPathEngine* installInterface(iPathEngine* pathEngine);
  // The folder the library is loaded from; empty (the default) means the program's own folder.
  static void setLibraryFolder(const std::string& folder);
  static std::string getLibraryPath();

  static iShape* createOctagon(int32_t radius);
  static iShape* createRegularShape(int32_t count, int32_t radius);
  static iShape* newShape(int32_t count, const int32_t* coordinates);

  static void createAgentShapes();
  // None for types outside the table and for shapes not made yet (avatars are made on demand).
  static iShape* getCollisionShape(qenEnums::ACTOR_TYPE type);
  static iShape* getPathingShape(qenEnums::ACTOR_TYPE type);
  // The first radius asked for a type makes its shape for the rest of the run.
  static iShape* createCollisionShape(qenEnums::ACTOR_TYPE type, int32_t radius);
  static iShape* createPathingShape(qenEnums::ACTOR_TYPE type, int32_t radius);

  // Destroys the agent through the library while it is loaded; the pointer is cleared always.
  static void deleteAgent(iAgent*& agent);

  static float distance(const cNavPosition& a, const cNavPosition& b, const qenNavMesh* mesh);
  static igVec2f vector2(const cNavPosition& a, const cNavPosition& b, const qenNavMesh* mesh);
  static igVec3f vector3(const cNavPosition& a, const cNavPosition& b, const qenNavMesh* mesh);

  // Projects the move (dx, dy) from (x, y) onto the wall line (x0, y0, x1, y1) and nudges its
  // end one unit off the wall when it would end on the far side.
  static void slideAgainst(const int32_t* line, int32_t x, int32_t y, float& dx, float& dy);
  // Where a move from start by (dx, dy) first meets an obstruction; false for an invalid start,
  // a free line or a wall parallel to the move (end untouched then).
  static bool getPositionAlongLine(qenNavMesh* mesh, iCollisionContext* context, iShape* shape,
                                   const cNavPosition& start, float dx, float dy, cNavPosition& end, igVec2f* fraction);

  static qenPathEngineErrorHandler* getErrorHandler();

 private:
  static iShape** shapeSlot(iShape** table, qenEnums::ACTOR_TYPE type, const char* what);
  static iShape* createShape(iShape** table, qenEnums::ACTOR_TYPE type, int32_t radius, const char* what);
};

}  // namespace Zez::Qen
