#pragma once
// What an appearance database is made of: body slots, the pieces (meshes) each slot offers and
// the textures of each piece, with the colour storage of textures and the requirement tests
// that decide whether a character may wear a piece or texture.
#include <cstdint>

#include "GameModel/rules/qenRequirement.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenStringBase;

// One body slot; its name also names the slot's piece file.
class qenAvatarInfoSlot : public igNamedObject {
  IG_DECLARE_CLASS(qenAvatarInfoSlot, igNamedObject)

 public:
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, parentSlotName);
  IG_FIELD(float, uOffset);
  IG_FIELD(float, vOffset);
  IG_FIELD(float, uScale);
  IG_FIELD(float, vScale);
  IG_FIELD(igStringRef, primaryColorPalette);
  IG_FIELD(igStringRef, secondaryColorPalette);
  IG_FIELD(igStringRef, primaryRandomizationPalette);
  IG_FIELD(igStringRef, secondaryRandomizationPalette);
  IG_FIELD(bool, locked);

  IG_GETSET(displayName, DisplayName)
  IG_GETSET(parentSlotName, ParentSlotName)
  IG_GETSET(uOffset, UOffset)
  IG_GETSET(vOffset, VOffset)
  IG_GETSET(uScale, UScale)
  IG_GETSET(vScale, VScale)
  IG_GETSET(primaryColorPalette, PrimaryColorPalette)
  IG_GETSET(secondaryColorPalette, SecondaryColorPalette)
  IG_GETSET(primaryRandomizationPalette, PrimaryRandomizationPalette)
  IG_GETSET(secondaryRandomizationPalette, SecondaryRandomizationPalette)
  IG_GETSET(locked, Locked)
};

class qenAvatarInfoSlotList : public igTObjectList<qenAvatarInfoSlot> {
  IG_DECLARE_CLASS(qenAvatarInfoSlotList, igTObjectList<qenAvatarInfoSlot>)
};

class qenAvatarTexture : public igObject {
  IG_DECLARE_CLASS(qenAvatarTexture, igObject)

 public:
  IG_FIELD(int16_t, id);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, comment);
  IG_FIELD(igStringRef, baseColorFile);
  IG_FIELD(igStringRef, maskFile);
  IG_FIELD(igStringRef, primaryColorPalette);
  IG_FIELD(igStringRef, secondaryColorPalette);
  IG_FIELD(igStringRef, primaryRandomizationPalette);
  IG_FIELD(igStringRef, secondaryRandomizationPalette);
  // Default colours, components 0 to 255.
  IG_FIELD(igVec3f, primaryColor);
  IG_FIELD(igVec3f, secondaryColor);
  // Packed; 0 means none.
  IG_FIELD(uint32_t, skinColor);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igStringRef, sourceSTK);

  IG_GETSET(id, Id)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(comment, Comment)
  IG_GETSET(baseColorFile, BaseColorFile)
  IG_GETSET(maskFile, MaskFile)
  IG_GETSET(primaryColorPalette, PrimaryColorPalette)
  IG_GETSET(secondaryColorPalette, SecondaryColorPalette)
  IG_GETSET(primaryRandomizationPalette, PrimaryRandomizationPalette)
  IG_GETSET(secondaryRandomizationPalette, SecondaryRandomizationPalette)
  IG_GETSET(skinColor, SkinColor)
  IG_GETSET(requirements, Requirements)
  IG_GETSET(sourceSTK, SourceSTK)

  // The default colours as 0..1 components.
  igVec3f getPrimaryColor() const { return _primaryColor * (1.0f / 255.0f); }
  igVec3f getSecondaryColor() const { return _secondaryColor * (1.0f / 255.0f); }
  void setPrimaryColor(const igVec3f& colour) { _primaryColor = colour * 255.0f; }
  void setSecondaryColor(const igVec3f& colour) { _secondaryColor = colour * 255.0f; }

  // The one packing of appearance colours (0..1 components, alpha 1).
  static uint32_t getPackedColor(const igVec3f& colour);
  // The inverse of getPackedColor.
  static igVec3f unpackColor(uint32_t packed);

  // None when the requirements pass (or there are none); Generic without parameters to test.
  Error test(const qenRuleParameters* parameters) const;
};

class qenAvatarTextureList : public igTObjectList<qenAvatarTexture> {
  IG_DECLARE_CLASS(qenAvatarTextureList, igTObjectList<qenAvatarTexture>)

 public:
  // Front to back; ids need not be unique and the first match wins. -1 / null when none.
  int32_t findTextureIndex(int16_t id) const;
  qenAvatarTexture* findTexture(int16_t id) const;
};

// One selectable piece of a slot.
class qenAvatarMesh : public igObject {
  IG_DECLARE_CLASS(qenAvatarMesh, igObject)

 public:
  IG_FIELD(int16_t, id);
  IG_FIELD(igStringRef, displayName);
  IG_FIELD(igStringRef, comment);
  // Compatibility category; empty means unrestricted.
  IG_FIELD(igStringRef, category);
  IG_FIELD(bool, useSkinShader);
  IG_FIELD(bool, useAlphaMap);
  IG_FIELD(igStringRef, meshFile);
  IG_FIELD(igSmartPointer<igStringRefList>, pieceTags);
  IG_FIELD(igStringRef, primaryColorPalette);
  IG_FIELD(igStringRef, secondaryColorPalette);
  IG_FIELD(igStringRef, primaryRandomizationPalette);
  IG_FIELD(igStringRef, secondaryRandomizationPalette);
  IG_FIELD(igSmartPointer<qenAvatarTextureList>, textures);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igStringRef, sourceSTK);
  IG_FIELD(int32_t, lastUsedTextureId);

  IG_GETSET(id, Id)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(comment, Comment)
  IG_GETSET(category, Category)
  IG_GETSET(useSkinShader, UseSkinShader)
  IG_GETSET(useAlphaMap, UseAlphaMap)
  IG_GETSET(meshFile, MeshFile)
  IG_GETSET(pieceTags, PieceTags)
  IG_GETSET(primaryColorPalette, PrimaryColorPalette)
  IG_GETSET(secondaryColorPalette, SecondaryColorPalette)
  IG_GETSET(primaryRandomizationPalette, PrimaryRandomizationPalette)
  IG_GETSET(secondaryRandomizationPalette, SecondaryRandomizationPalette)
  IG_GET(textures, Textures)
  IG_GETSET(requirements, Requirements)
  IG_GETSET(sourceSTK, SourceSTK)
  IG_GETSET(lastUsedTextureId, LastUsedTextureId)

  void setTextures(qenAvatarTextureList* textures) { _textures = textures; }
  // "%03d - %s": the id and the display name.
  void getDescription(qenStringBase& text) const;
  // Usable when one of its textures is (or it has none) and its own requirements pass.
  Error test(const qenRuleParameters* parameters) const;
};

// The pieces of one slot: the root object of a slot's piece file.
class qenAvatarMeshList : public igTObjectList<qenAvatarMesh> {
  IG_DECLARE_CLASS(qenAvatarMeshList, igTObjectList<qenAvatarMesh>)

 public:
  int32_t findMeshIndex(int16_t id) const;
  qenAvatarMesh* findMesh(int16_t id) const;
};

// One piece list per slot, in slot order.
class qenAvatarMeshListList : public igTObjectList<qenAvatarMeshList> {
  IG_DECLARE_CLASS(qenAvatarMeshListList, igTObjectList<qenAvatarMeshList>)
};

// The verdict of a requirement list as appearance records use it: None without requirements,
// Generic with requirements but no parameters to test them on.
Error testAppearanceRequirements(qenRequirementList* requirements, const qenRuleParameters* parameters);

}  // namespace Zez::Qen
