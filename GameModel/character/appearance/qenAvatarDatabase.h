#pragma once
// Appearance databases: one kind of body each (slots, the pieces of every slot, compatibility
// rules, rendering settings), loaded at start from one folder per database under
// "data\Avatar\databases" by a cached data set that is also the process's database manager.
#include <cstdint>

#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/character/appearance/qenAvatarCompatibility.h"
#include "GameModel/character/appearance/qenAvatarMesh.h"
#include "GameModel/physics/qenClickVolume.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenAvatarDesc;

// Rendering settings of a database.
class qenAvatarDatabaseConfig : public igObject {
  IG_DECLARE_CLASS(qenAvatarDatabaseConfig, igObject)

 public:
  IG_FIELD(igStringRef, customizationShader);
  IG_FIELD(igStringRef, runtimeShader);
  IG_FIELD(igStringRef, skeleton);
  IG_FIELD(bool, blobShadow);
  IG_FIELD(bool, bakeForRuntime);
  IG_FIELD(bool, hasFootsteps);
  IG_FIELD(igSmartPointer<qenClickVolumeBase>, avatarClickVolume);

  IG_GETSET(customizationShader, CustomizationShader)
  IG_GETSET(runtimeShader, RuntimeShader)
  IG_GETSET(skeleton, Skeleton)
  IG_GETSET(blobShadow, BlobShadow)
  IG_GETSET(bakeForRuntime, BakeForRuntime)
  IG_GETSET(hasFootsteps, HasFootsteps)
  IG_GETSET(avatarClickVolume, AvatarClickVolume)

  // Gives a config without a click volume a capsule with its defaults.
  void initClickVolume();
};

class qenAvatarDatabase : public igNamedObject {
  IG_DECLARE_CLASS(qenAvatarDatabase, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<qenAvatarDatabaseConfig>, config);
  IG_FIELD(igSmartPointer<qenAvatarInfoSlotList>, slotInfos);
  // One piece list per slot, in slot order.
  IG_FIELD(igSmartPointer<qenAvatarMeshListList>, meshes);
  IG_FIELD(igSmartPointer<qenAvatarCompatibilityList>, compatibilitySet);
  IG_FIELD(igStringRef, skinColorSlotName);

  IG_GET(config, Config)
  IG_GET(slotInfos, SlotInfos)
  IG_GET(meshes, Meshes)
  IG_GET(compatibilitySet, CompatibilitySet)
  IG_GETSET(skinColorSlotName, SkinColorSlotName)

  // The first slot of that name ignoring case (a slot without a name is ""), or -1.
  int32_t findSlotIndexByName(const char* name) const;
  qenAvatarMeshList* findMeshesByName(const char* name) const;
  // The index of that very slot record, or -1.
  int32_t findSlotIndex(const qenAvatarInfoSlot* slot) const;
  qenAvatarMeshList* findMeshes(const qenAvatarInfoSlot* slot) const;

  // The piece of that id in the slot's list; the first piece (with an assert line) when the id
  // is unknown, null for an empty list. The slot index must be valid.
  qenAvatarMesh* getPiece(int32_t slotIndex, int16_t pieceId, const char* avatarName) const;
  // Resolves one choice of a descriptor; all three outputs null for an invalid slot index.
  void getSlotPieceTexture(int32_t slotIndex, int16_t pieceId, int16_t textureId, qenAvatarInfoSlot** slot,
                           qenAvatarMesh** piece, qenAvatarTexture** texture, const char* avatarName) const;

  // The load-time consistency check; every problem found adds one to `errorCount`.
  bool verifyCompatibility(int32_t& errorCount) const;
  // None when every choice names a piece and texture the character may use, in colours from
  // the right palettes; with `repair` the descriptor is put right in place where it can be.
  Error testValidity(qenAvatarDesc* descriptor, const qenRuleParameters* parameters, bool repair) const;
};

// Kept sorted by name ignoring case.
class qenAvatarDatabaseList : public qenTNamedObjectList<qenAvatarDatabase> {
  IG_DECLARE_CLASS(qenAvatarDatabaseList, qenTNamedObjectList<qenAvatarDatabase>)
};

class qenAvatarDatabaseManager : public qenNugget {
  IG_DECLARE_CLASS(qenAvatarDatabaseManager, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenAvatarDatabaseList>, databases);
  // Whether loading from the cache also starts, and cleanup stops, the colour palettes.
  IG_FIELD(bool, initColorPalette);

  IG_GET(databases, Databases)
  IG_GET(initColorPalette, InitColorPalette)
  void setInitColorPalette(bool on) { _initColorPalette = on; }

  static qenAvatarDatabaseManager* getInstance() { return s_instance; }

  bool buildNuggetFromXML(igRegistry* registry) override;
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;

  qenAvatarDatabase* findDatabase(const char* name) const;
  // Reads one database again from its folder and replaces the loaded one; no load-time check.
  bool reloadDatabase(const char* name);

  // Reads database `name` from `folder`: null with `sound` false when a file that exists could
  // not be read, null with `sound` true when the folder holds no database file.
  static igSmartPointer<qenAvatarDatabase> readDatabase(const char* name, const char* folder, bool& sound);

 private:
  static void setInstance(qenAvatarDatabaseManager* manager);
  static qenAvatarDatabaseManager* s_instance;
};

}  // namespace Zez::Qen
