// Every class of rooms, placers, mods, deltas, records, entries and routes: base, abstract flag
// and declared fields in order; which fields are run-time only and which objects come with
// their owner.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenRoomEntry.h"
#include "GameModel/rooms/qenRoomInfo.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(RoomRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string ref = ":igObjectRefMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenRoomPlacer::getClassMetaSafe,
       "qenRoomPlacer",
       "igInfo",
       false,
       {"_activeByDefault:igBoolMetaField", "_matrix:igMatrix44fMetaField", "_spawn:igVec3fMetaField",
        "_boundingVolume" + ref, "_collideable:igBoolMetaField", "_actorID:igIntMetaField",
        "_ID:igUnsignedIntMetaField", "_navPosition:igStructMetaField", "_active:igBoolMetaField",
        "_navAgent:igRawRefMetaField", "_volumeRadius:igFloatMetaField", "_useNavPosition:igBoolMetaField",
        "_corners:igVec3fArrayMetaField"}},
      {&qenRoomPlacerList::getClassMetaSafe, "qenRoomPlacerList", "igObjectList", false, {}},
      {&qenPlacerBase::getClassMetaSafe, "qenPlacerBase", "igObject", false, {"_placerName:igStringMetaField"}},
      {&qenPlacerMod::getClassMetaSafe,
       "qenPlacerMod",
       "qenPlacerBase",
       false,
       {"_placerActive:igBoolMetaField", "_placerID:igUnsignedIntMetaField"}},
      {&qenExtraPlacer::getClassMetaSafe,
       "qenExtraPlacer",
       "qenPlacerBase",
       false,
       {"_fileName:igStringMetaField", "_matrix:igMatrix44fMetaField", "_hasFixedTransform:igBoolMetaField"}},
      {&qenSoundMod::getClassMetaSafe,
       "qenSoundMod",
       "qenPlacerBase",
       false,
       {"_soundName:igStringMetaField", "_placerID:igUnsignedIntMetaField"}},
      {&qenAttachPropMod::getClassMetaSafe,
       "qenAttachPropMod",
       "qenPlacerBase",
       false,
       {"_propName:igStringMetaField", "_placerID:igUnsignedIntMetaField"}},
      {&qenParticleMod::getClassMetaSafe,
       "qenParticleMod",
       "qenPlacerBase",
       false,
       {"_particleName:igStringMetaField", "_placerID:igUnsignedIntMetaField"}},
      {&qenPlacerModList::getClassMetaSafe, "qenPlacerModList", "igObjectList", false, {}},
      {&qenExtraPlacerList::getClassMetaSafe, "qenExtraPlacerList", "igObjectList", false, {}},
      {&qenSoundModList::getClassMetaSafe, "qenSoundModList", "igObjectList", false, {}},
      {&qenAttachPropModList::getClassMetaSafe, "qenAttachPropModList", "igObjectList", false, {}},
      {&qenParticleModList::getClassMetaSafe, "qenParticleModList", "igObjectList", false, {}},
      {&qenPlacerDelta::getClassMetaSafe,
       "qenPlacerDelta",
       "igObject",
       false,
       {"_placerID:igUnsignedIntMetaField", "_active:igBoolMetaField"}},
      {&qenSoundDelta::getClassMetaSafe,
       "qenSoundDelta",
       "igObject",
       false,
       {"_placerID:igUnsignedIntMetaField", "_soundName:igStringMetaField"}},
      {&qenParticleDelta::getClassMetaSafe,
       "qenParticleDelta",
       "igObject",
       false,
       {"_placerID:igUnsignedIntMetaField", "_particleName:igStringMetaField"}},
      {&qenPlacerDeltaList::getClassMetaSafe, "qenPlacerDeltaList", "qenPacketObjectList", false, {}},
      {&qenSoundDeltaList::getClassMetaSafe, "qenSoundDeltaList", "qenPacketObjectList", false, {}},
      {&qenParticleDeltaList::getClassMetaSafe, "qenParticleDeltaList", "qenPacketObjectList", false, {}},
      {&qenExtraPlacerPacketList::getClassMetaSafe, "qenExtraPlacerPacketList", "qenPacketObjectList", false, {}},
      {&qenRoomMod::getClassMetaSafe,
       "qenRoomMod",
       "igObject",
       false,
       {"_modList" + ref, "_extraPlacers" + ref, "_soundModList" + ref, "_particleModList" + ref,
        "_attachPropList" + ref}},
      {&qenRoom::getClassMetaSafe,
       "qenRoom",
       "igInfo",
       false,
       {"_mapWidth:igFloatMetaField", "_mapHeight:igFloatMetaField", "_mapOriginX:igFloatMetaField",
        "_mapOriginZ:igFloatMetaField", "_placers" + ref, "_patrolRoutes" + ref, "_navMesh" + ref, "_physicsData" + ref,
        "_physicsInfo" + ref, "_roomMod" + ref, "_physicsCameraData" + ref, "_physicsCameraInfo" + ref,
        "_playerCount:igIntMetaField", "_shipsCollide:igBoolMetaField", "_roomId:igUnsignedIntMetaField",
        "_musicThemeOverride:igStringMetaField"}},
      {&qenRoomList::getClassMetaSafe, "qenRoomList", "igObjectList", false, {}},
      {&qenRoomDataCache::getClassMetaSafe,
       "qenRoomDataCache",
       "igObject",
       false,
       {"_name:igStringMetaField", "_placers" + ref, "_extraPlacers" + ref, "_patrolRoutes" + ref}},
      {&qenRoomDataCacheList::getClassMetaSafe, "qenRoomDataCacheList", "igObjectList", false, {}},
      {&qenRoomInfo::getClassMetaSafe,
       "qenRoomInfo",
       "igObject",
       false,
       {"_roomFile:igStringMetaField", "_roomInfoFile:igStringMetaField", "_roomName:igStringMetaField",
        "_roomTitle:igStringMetaField", "_musicThemeOverride:igStringMetaField", "_silenceMusic:igBoolMetaField",
        "_roomStringID:igUnsignedIntMetaField", "_placerDeltas" + ref, "_placerAdds" + ref, "_soundDeltas" + ref,
        "_particleDeltas" + ref}},
      {&qenRoomInfoList::getClassMetaSafe, "qenRoomInfoList", "qenPacketObjectList", false, {}},
      {&qenRoomEntry::getClassMetaSafe,
       "qenRoomEntry",
       "igObject",
       false,
       {"_roomFile:igStringMetaField", "_roomInfoFile:igStringMetaField", "_name:igStringMetaField",
        "_title:igStringMetaField", "_musicThemeOverride:igStringMetaField", "_roomMod" + ref, "_room" + ref}},
      {&qenRoomEntryList::getClassMetaSafe, "qenRoomEntryList", "igObjectList", false, {}},
      {&qenPatrolRoute::getClassMetaSafe,
       "qenPatrolRoute",
       "igNamedObject",
       false,
       {"_positionList" + ref, "_navPositionList" + ref}},
      {&qenPatrolRouteList::getClassMetaSafe, "qenPatrolRouteList", "igObjectList", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(RoomRegistration, RunTimeFieldsAreNeverStoredAndOwnedListsComeWithTheirOwner) {
  libGameModel_arkRegister();
  struct Flags {
    igMetaObject* meta;
    std::vector<const char*> transient;
    std::vector<const char*> constructed;
  } classes[] = {
      {qenRoomPlacer::getClassMetaSafe(),
       {"_ID", "_navPosition", "_active", "_navAgent", "_volumeRadius", "_useNavPosition", "_corners"},
       {}},
      {qenPlacerMod::getClassMetaSafe(), {"_placerID"}, {}},
      {qenSoundMod::getClassMetaSafe(), {"_placerID"}, {}},
      {qenAttachPropMod::getClassMetaSafe(), {"_placerID"}, {}},
      {qenParticleMod::getClassMetaSafe(), {"_placerID"}, {}},
      {qenRoomMod::getClassMetaSafe(),
       {},
       {"_modList", "_extraPlacers", "_soundModList", "_particleModList", "_attachPropList"}},
      {qenRoom::getClassMetaSafe(),
       {"_physicsInfo", "_roomMod", "_physicsCameraInfo", "_playerCount"},
       {"_placers", "_patrolRoutes"}},
      {qenRoomInfo::getClassMetaSafe(),
       {"_placerDeltas", "_placerAdds", "_soundDeltas", "_particleDeltas"},
       {"_placerDeltas", "_placerAdds", "_soundDeltas", "_particleDeltas"}},
      {qenRoomEntry::getClassMetaSafe(), {"_room"}, {"_roomMod"}},
      {qenPatrolRoute::getClassMetaSafe(), {"_navPositionList"}, {"_positionList", "_navPositionList"}},
  };
  for (const Flags& c : classes) {
    SCOPED_TRACE(c.meta->getName());
    int transientCount = 0;
    for (int32_t i = 0; i < c.meta->getMetaFieldCount(); ++i) {
      igMetaField* field = c.meta->getIndexedMetaField(i);
      if (!field->isPersistent() && field->getOwnerMeta() == c.meta) ++transientCount;
    }
    EXPECT_EQ(transientCount, static_cast<int>(c.transient.size()));
    for (const char* name : c.transient) EXPECT_FALSE(c.meta->getMetaField(name)->isPersistent()) << name;
    for (const char* name : c.constructed)
      EXPECT_TRUE(igObjectRefMetaField::dynamicCast(c.meta->getMetaField(name))->getConstruct()) << name;
  }

  igSmartPointer<qenRoomDataCache> cache = qenRoomDataCache::_instantiateRef();
  EXPECT_EQ(cache->getPlacers(), nullptr);
  EXPECT_EQ(cache->getExtraPlacers(), nullptr);
  EXPECT_EQ(cache->getPatrolRoutes(), nullptr);
}
