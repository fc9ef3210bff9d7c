// Every class of the appearance records and the captain, with the services they use from later
// subsystems: base, abstract flag and declared fields in order, then the flags and defaults
// that the readers of files and packets rely on.
#include <gtest/gtest.h>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/appearance/qenAvatarDatabase.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "GameModel/ports/governance/qenGovernanceConfig.h"
#include "GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(AppearanceRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::string s = ":igStringMetaField";
  const std::vector<ClassShape> shapes = {
      {&qenAvatarChoice::getClassMetaSafe,
       "qenAvatarChoice",
       "igObject",
       false,
       {"_piece:igShortMetaField", "_texture:igShortMetaField", "_primaryColor:igUnsignedIntMetaField",
        "_secondaryColor:igUnsignedIntMetaField"}},
      {&qenAvatarChoiceList::getClassMetaSafe, "qenAvatarChoiceList", "igObjectList", false, {}},
      {&qenAvatarDesc::getClassMetaSafe,
       "qenAvatarDesc",
       "igObject",
       false,
       {"_databaseName" + s, "_choices:igObjectRefMetaField", "_gender:igEnumMetaField",
        "_transparency:igUnsignedCharMetaField"}},
      {&qenAvatarDescList::getClassMetaSafe, "qenAvatarDescList", "igObjectList", false, {}},
      {&qenAvatarInfoSlot::getClassMetaSafe,
       "qenAvatarInfoSlot",
       "igNamedObject",
       false,
       {"_displayName" + s, "_parentSlotName" + s, "_uOffset:igFloatMetaField", "_vOffset:igFloatMetaField",
        "_uScale:igFloatMetaField", "_vScale:igFloatMetaField", "_primaryColorPalette" + s,
        "_secondaryColorPalette" + s, "_primaryRandomizationPalette" + s, "_secondaryRandomizationPalette" + s,
        "_locked:igBoolMetaField"}},
      {&qenAvatarInfoSlotList::getClassMetaSafe, "qenAvatarInfoSlotList", "igObjectList", false, {}},
      {&qenAvatarMesh::getClassMetaSafe,
       "qenAvatarMesh",
       "igObject",
       false,
       {"_id:igShortMetaField", "_displayName" + s, "_comment" + s, "_category" + s, "_useSkinShader:igBoolMetaField",
        "_useAlphaMap:igBoolMetaField", "_meshFile" + s, "_pieceTags:igObjectRefMetaField", "_primaryColorPalette" + s,
        "_secondaryColorPalette" + s, "_primaryRandomizationPalette" + s, "_secondaryRandomizationPalette" + s,
        "_textures:igObjectRefMetaField", "_requirements:igObjectRefMetaField", "_sourceSTK" + s,
        "_lastUsedTextureId:igIntMetaField"}},
      {&qenAvatarMeshList::getClassMetaSafe, "qenAvatarMeshList", "igObjectList", false, {}},
      {&qenAvatarMeshListList::getClassMetaSafe, "qenAvatarMeshListList", "igObjectList", false, {}},
      {&qenAvatarTexture::getClassMetaSafe,
       "qenAvatarTexture",
       "igObject",
       false,
       {"_id:igShortMetaField", "_displayName" + s, "_comment" + s, "_baseColorFile" + s, "_maskFile" + s,
        "_primaryColorPalette" + s, "_secondaryColorPalette" + s, "_primaryRandomizationPalette" + s,
        "_secondaryRandomizationPalette" + s, "_primaryColor:igVec3fMetaField", "_secondaryColor:igVec3fMetaField",
        "_skinColor:igUnsignedIntMetaField", "_requirements:igObjectRefMetaField", "_sourceSTK" + s}},
      {&qenAvatarTextureList::getClassMetaSafe, "qenAvatarTextureList", "igObjectList", false, {}},
      {&qenAvatarCompatibilityEntry::getClassMetaSafe,
       "qenAvatarCompatibilityEntry",
       "igObject",
       false,
       {"_parentCategory" + s, "_childCategories:igObjectRefMetaField"}},
      {&qenAvatarCompatibilityList::getClassMetaSafe, "qenAvatarCompatibilityList", "igObjectList", false, {}},
      {&qenAvatarDatabaseConfig::getClassMetaSafe,
       "qenAvatarDatabaseConfig",
       "igObject",
       false,
       {"_customizationShader" + s, "_runtimeShader" + s, "_skeleton" + s, "_blobShadow:igBoolMetaField",
        "_bakeForRuntime:igBoolMetaField", "_hasFootsteps:igBoolMetaField", "_avatarClickVolume:igObjectRefMetaField"}},
      {&qenAvatarDatabase::getClassMetaSafe,
       "qenAvatarDatabase",
       "igNamedObject",
       false,
       {"_config:igObjectRefMetaField", "_slotInfos:igObjectRefMetaField", "_meshes:igObjectRefMetaField",
        "_compatibilitySet:igObjectRefMetaField", "_skinColorSlotName" + s}},
      {&qenAvatarDatabaseList::getClassMetaSafe, "qenAvatarDatabaseList", "igObjectList", false, {}},
      {&qenAvatarDatabaseManager::getClassMetaSafe,
       "qenAvatarDatabaseManager",
       "qenNugget",
       false,
       {"_databases:igObjectRefMetaField", "_initColorPalette:igBoolMetaField"}},
      {&qenColorPalette::getClassMetaSafe, "qenColorPalette", "igNamedObject", false, {"_colors:igObjectRefMetaField"}},
      {&qenColorPaletteList::getClassMetaSafe, "qenColorPaletteList", "igObjectList", false, {}},
      {&qenColorPaletteManager::getClassMetaSafe,
       "qenColorPaletteManager",
       "igObject",
       false,
       {"_palettes:igObjectRefMetaField"}},
      {&qenCaptainInfo::getClassMetaSafe,
       "qenCaptainInfo",
       "qenSharedObject",
       false,
       {"_firstName" + s,
        "_lastName" + s,
        "_title" + s,
        "_nickname" + s,
        "_fullName" + s,
        "_personaName" + s,
        "_nation:igEnumMetaField",
        "_declensionId:igIntMetaField",
        "_accolade:igObjectRefMetaField",
        "_markedUpFirstName" + s,
        "_markedUpFullName" + s,
        "_representedFaction:igObjectRefMetaField",
        "_factionName" + s,
        "_factionTitle" + s,
        "_career:igEnumMetaField",
        "_level:igIntMetaField",
        "_captainID:igLongMetaField",
        "_sideId:igUnsignedIntMetaField",
        "_orgIDs:igLongArrayMetaField",
        "_orgNames:igStringArrayMetaField",
        "_orgLeader:igBoolArrayMetaField",
        "_orgRoleIndex:igIntArrayMetaField",
        "_avatarDesc:igObjectRefMetaField",
        "_gender:igEnumMetaField",
        "_age:igIntMetaField",
        "_characterType:igEnumMetaField",
        "_honor:igEnumMetaField",
        "_landmarkGoverned" + s,
        "_ownerId:igLongMetaField"}},
      // Services of later subsystems, with only what the appearance and the captain use.
      {&qenAccoladeType::getClassMetaSafe,
       "qenAccoladeType",
       "qenInventoryType",
       false,
       {"_sourceKey:igStringMetaField", "_sortOrder:igIntMetaField", "_finalSourceKey:igStringMetaField"}},
      {&qenFaction::getClassMetaSafe,
       "qenFaction",
       "qenNamedStatic",
       false,
       {"_fullName" + s, "_shortName" + s, "_nation:igEnumMetaField", "_updateStanding:igBoolMetaField",
        "_isNationalFaction:igBoolMetaField"}},
      {&qenInfluenceConfig::getClassMetaSafe,
       "qenInfluenceConfig",
       "qenCommandLine",
       false,
       {"_minLevelForInfluenceFromPledge:igIntMetaField", "_influenceXpMult:igFloatMetaField",
        "_minLevelForInfluenceFromXp:igIntMetaField", "_pledgeCooldownHours:igIntMetaField"}},
      {&qenGovernanceConfig::getClassMetaSafe,
       "qenGovernanceConfig",
       "igObject",
       false,
       {"_influenceConfig:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST(AppearanceRegistration, OwnedRecordsComeWithTheirOwnerAndTransientFieldsStayOutOfFiles) {
  libGameModel_arkRegister();
  struct Owned {
    igMetaObject* meta;
    const char* field;
    bool constructed;
  };
  const Owned owned[] = {
      {qenAvatarDesc::getClassMetaSafe(), "_choices", true},
      {qenAvatarMesh::getClassMetaSafe(), "_pieceTags", true},
      {qenAvatarMesh::getClassMetaSafe(), "_textures", true},
      {qenAvatarMesh::getClassMetaSafe(), "_requirements", true},
      {qenAvatarTexture::getClassMetaSafe(), "_requirements", true},
      {qenAvatarCompatibilityEntry::getClassMetaSafe(), "_childCategories", true},
      {qenAvatarDatabaseConfig::getClassMetaSafe(), "_avatarClickVolume", false},
      {qenAvatarDatabase::getClassMetaSafe(), "_config", true},
      {qenAvatarDatabase::getClassMetaSafe(), "_meshes", true},
      {qenAvatarDatabaseManager::getClassMetaSafe(), "_databases", true},
      {qenColorPalette::getClassMetaSafe(), "_colors", true},
      {qenCaptainInfo::getClassMetaSafe(), "_avatarDesc", true},
      {qenCaptainInfo::getClassMetaSafe(), "_accolade", false},
      {qenCaptainInfo::getClassMetaSafe(), "_representedFaction", false},
  };
  for (const Owned& o : owned) {
    SCOPED_TRACE(o.field);
    auto* ref = igObjectRefMetaField::dynamicCast(o.meta->getMetaField(o.field));
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->getConstruct(), o.constructed);
    EXPECT_TRUE(ref->getRefCounted());
  }
  EXPECT_FALSE(qenAvatarInfoSlot::getClassMetaSafe()->getMetaField("_locked")->isPersistent());
  for (const char* transient : {"_fullName", "_markedUpFirstName", "_markedUpFullName"})
    EXPECT_FALSE(qenCaptainInfo::getClassMetaSafe()->getMetaField(transient)->isPersistent()) << transient;

  igSmartPointer<qenAvatarDatabaseConfig> config = qenAvatarDatabaseConfig::_instantiateRef();
  EXPECT_STREQ(config->getCustomizationShader(), "characterBlendNoNormalMap");
  EXPECT_STREQ(config->getSkeleton(), "mr");
  EXPECT_TRUE(config->getBlobShadow() && config->getBakeForRuntime() && config->getHasFootsteps());
  EXPECT_EQ(config->getAvatarClickVolume(), nullptr);
  config->initClickVolume();
  auto* capsule = qenClickVolumeCapsule::dynamicCast(config->getAvatarClickVolume());
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(capsule->getHeight(), 150.0f);
  qenClickVolumeBase* first = config->getAvatarClickVolume();
  config->initClickVolume();
  EXPECT_EQ(config->getAvatarClickVolume(), first);

  igSmartPointer<qenAvatarInfoSlot> slot = qenAvatarInfoSlot::_instantiateRef();
  EXPECT_FLOAT_EQ(slot->getUScale(), 1.0f);
  EXPECT_FLOAT_EQ(slot->getVScale(), 1.0f);
  igSmartPointer<qenAvatarMesh> mesh = qenAvatarMesh::_instantiateRef();
  EXPECT_EQ(mesh->getId(), -1);
  igSmartPointer<qenAvatarTexture> texture = qenAvatarTexture::_instantiateRef();
  EXPECT_EQ(texture->getId(), -1);
  EXPECT_EQ(texture->getSkinColor(), 0u);
  igSmartPointer<qenAvatarDatabaseManager> manager = qenAvatarDatabaseManager::_instantiateRef();
  EXPECT_TRUE(manager->getInitColorPalette());
}
