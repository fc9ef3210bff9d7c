#pragma once
// Surface types: what the ground of a navigation mesh face is (face attribute 0 holds the
// number). Which actors may stand on it, whether players may, footstep sounds, the movement
// effect and the overlay colours. Read once from "data\world\surface_types.ini".
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenSurfaceType : public igNamedObject {
  IG_DECLARE_CLASS(qenSurfaceType, igNamedObject)

 public:
  IG_FIELD(int32_t, id);
  IG_FIELD(qenEnums::ACTOR_TYPE, spawnType);
  IG_FIELD(bool, validForPlayers);
  IG_FIELD(igStringRef, leftFootSound);
  IG_FIELD(igStringRef, rightFootSound);
  IG_FIELD_ARRAY(float, color, 4);
  IG_FIELD_ARRAY(float, outlineColor, 4);
  IG_FIELD(bool, shouldDraw);
  IG_FIELD(igStringRef, effect);
  IG_FIELD(float, effectMinVelocity);
  IG_FIELD(float, effectSpawnRate);
  IG_FIELD(int32_t, effectOnWater);

  IG_GET(id, Id)
  IG_GET(spawnType, SpawnType)
  IG_GET(validForPlayers, ValidForPlayers)
  IG_GET(leftFootSound, LeftFootSound)
  IG_GET(rightFootSound, RightFootSound)
  IG_GET(shouldDraw, ShouldDraw)
  IG_GET(effect, Effect)
  IG_GET(effectMinVelocity, EffectMinVelocity)
  IG_GET(effectSpawnRate, EffectSpawnRate)
  IG_GET(effectOnWater, EffectOnWater)
  igVec4f getColor() const { return igVec4f{_color[0], _color[1], _color[2], _color[3]}; }
  igVec4f getOutlineColor() const {
    return igVec4f{_outlineColor[0], _outlineColor[1], _outlineColor[2], _outlineColor[3]};
  }

  // The file gives colours as 0..255 per component; they are held as 0..1.
  void initialize();
  // Actors without a type and forts may stand anywhere; any other actor only on its own ground.
  bool checkControlType(qenEnums::ACTOR_TYPE actorType) const;
};

class qenSurfaceTypeList : public igTObjectList<qenSurfaceType> {
  IG_DECLARE_CLASS(qenSurfaceTypeList, igTObjectList<qenSurfaceType>)
};

class qenSurfaceTypeManager : public igObject {
  IG_DECLARE_CLASS(qenSurfaceTypeManager, igObject)

 public:
  static constexpr const char* kFileName = "data\\world\\surface_types.ini";

  // Indexed by id; none where no type has that number.
  IG_FIELD(igSmartPointer<qenSurfaceTypeList>, surfaceTypes);

  IG_GET(surfaceTypes, SurfaceTypes)

  // Builds the manager from the ini file (an unreadable file leaves no types); always true.
  static bool init();
  static void cleanup();
  static qenSurfaceTypeManager* getInstance();

  qenSurfaceType* getSurfaceTypeByID(int32_t id) const;
  // The first type in table order whose name matches ignoring case.
  qenSurfaceType* getSurfaceTypeByName(const char* name) const;
};

}  // namespace Zez::Qen
