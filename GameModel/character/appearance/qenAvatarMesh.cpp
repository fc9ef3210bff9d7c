#include "GameModel/character/appearance/qenAvatarMesh.h"

#include "BaseKit/text/qenString.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarInfoSlot, GameModel, IG_CONCRETE)
void qenAvatarInfoSlot::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(displayName).def("");
  IG_F(parentSlotName).def("");
  IG_F(uOffset).def(0.0f);
  IG_F(vOffset).def(0.0f);
  IG_F(uScale).def(1.0f);
  IG_F(vScale).def(1.0f);
  IG_F(primaryColorPalette).def("");
  IG_F(secondaryColorPalette).def("");
  IG_F(primaryRandomizationPalette).def("");
  IG_F(secondaryRandomizationPalette).def("");
  IG_F(locked).def(false).transient();
}

IG_IMPLEMENT_CLASS(qenAvatarInfoSlotList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarInfoSlot))
IG_NO_FIELDS(qenAvatarInfoSlotList)

IG_IMPLEMENT_CLASS(qenAvatarTexture, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenAvatarTexture::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(int16_t{-1});
  IG_F(displayName).def("");
  IG_F(comment).def("");
  IG_F(baseColorFile).def("");
  IG_F(maskFile).def("");
  IG_F(primaryColorPalette).def("");
  IG_F(secondaryColorPalette).def("");
  IG_F(primaryRandomizationPalette).def("");
  IG_F(secondaryRandomizationPalette).def("");
  IG_F(primaryColor).def(igVec3f{});
  IG_F(secondaryColor).def(igVec3f{});
  IG_F(skinColor).def(0u);
  IG_F(requirements).construct();
  IG_F(sourceSTK).def("");
}

IG_IMPLEMENT_CLASS(qenAvatarTextureList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarTexture))
IG_NO_FIELDS(qenAvatarTextureList)

IG_IMPLEMENT_CLASS(qenAvatarMesh, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatarTextureList, qenRequirementList))
void qenAvatarMesh::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(int16_t{-1});
  IG_F(displayName).def("");
  IG_F(comment).def("");
  IG_F(category).def("");
  IG_F(useSkinShader).def(false);
  IG_F(useAlphaMap).def(false);
  IG_F(meshFile).def("");
  IG_F(pieceTags).construct();
  IG_F(primaryColorPalette).def("");
  IG_F(secondaryColorPalette).def("");
  IG_F(primaryRandomizationPalette).def("");
  IG_F(secondaryRandomizationPalette).def("");
  IG_F(textures).construct();
  IG_F(requirements).construct();
  IG_F(sourceSTK).def("");
  IG_F(lastUsedTextureId).def(0);
}

IG_IMPLEMENT_CLASS(qenAvatarMeshList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarMesh))
IG_NO_FIELDS(qenAvatarMeshList)

IG_IMPLEMENT_CLASS(qenAvatarMeshListList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarMeshList))
IG_NO_FIELDS(qenAvatarMeshListList)

// The engine's colour-space format shared by descriptors, textures and palettes.
namespace avatarMesh {

constexpr int kColorFormat = 4;

// Front to back, the first element whose id matches; ids need not be unique.
template <class List>
int32_t findIndexById(const List& list, int16_t id) {
  for (int32_t i = 0; i < list.getCount(); ++i)
    if (list.get(i) != nullptr && list.get(i)->getId() == id) return i;
  return -1;
}

}  // namespace avatarMesh

uint32_t qenAvatarTexture::getPackedColor(const igVec3f& colour) {
  return colour.packColor(avatarMesh::kColorFormat, 1.0f);
}

igVec3f qenAvatarTexture::unpackColor(uint32_t packed) {
  igVec3f colour;
  colour.unpackColor(avatarMesh::kColorFormat, packed);
  return colour;
}

Error testAppearanceRequirements(qenRequirementList* requirements, const qenRuleParameters* parameters) {
  if (requirements == nullptr || requirements->getCount() == 0) return Error::None;
  if (parameters == nullptr) return Error::Generic;
  return requirements->test(parameters, REQ_UNKNOWN);
}

Error qenAvatarTexture::test(const qenRuleParameters* parameters) const {
  return testAppearanceRequirements(_requirements.get(), parameters);
}

int32_t qenAvatarTextureList::findTextureIndex(int16_t id) const { return avatarMesh::findIndexById(*this, id); }

qenAvatarTexture* qenAvatarTextureList::findTexture(int16_t id) const { return get(findTextureIndex(id)); }

int32_t qenAvatarMeshList::findMeshIndex(int16_t id) const { return avatarMesh::findIndexById(*this, id); }

qenAvatarMesh* qenAvatarMeshList::findMesh(int16_t id) const { return get(findMeshIndex(id)); }

void qenAvatarMesh::getDescription(qenStringBase& text) const {
  text.printf("%03d - %s", static_cast<int>(_id), _displayName.c_str() ? _displayName.c_str() : "");
}

Error qenAvatarMesh::test(const qenRuleParameters* parameters) const {
  if (_textures && _textures->getCount() > 0) {
    Error last = Error::None;
    bool passed = false;
    for (int32_t i = 0; i < _textures->getCount() && !passed; ++i) {
      const qenAvatarTexture* texture = _textures->get(i);
      if (texture == nullptr) continue;
      last = texture->test(parameters);
      passed = last == Error::None;
    }
    if (!passed && last != Error::None) return last;
  }
  return testAppearanceRequirements(_requirements.get(), parameters);
}

}  // namespace Zez::Qen
