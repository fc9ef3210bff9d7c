#include "AppearanceTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestAppearanceRequirement, GameModelTests, IG_CONCRETE)
void qenTestAppearanceRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(answer).def(0);
  IG_F(type).def(-1);
}

}  // namespace Zez::Qen

namespace appearanceTest {

void require(qenRequirementList* list, std::initializer_list<Error> answers) {
  for (const Error answer : answers) {
    igSmartPointer<qenTestAppearanceRequirement> requirement = qenTestAppearanceRequirement::_instantiateRef();
    requirement->_answer = answer;
    list->append(requirement.get());
  }
}

igSmartPointer<qenAvatarInfoSlot> slot(const char* name, const char* parent) {
  igSmartPointer<qenAvatarInfoSlot> s = qenAvatarInfoSlot::_instantiateRef();
  s->setName(name);
  s->setParentSlotName(parent);
  return s;
}

igSmartPointer<qenAvatarTexture> texture(int16_t id, uint32_t skin, const char* primaryPalette,
                                         const char* secondaryPalette) {
  igSmartPointer<qenAvatarTexture> t = qenAvatarTexture::_instantiateRef();
  t->setId(id);
  t->setSkinColor(skin);
  t->setPrimaryColorPalette(primaryPalette);
  t->setSecondaryColorPalette(secondaryPalette);
  return t;
}

igSmartPointer<qenAvatarMesh> piece(int16_t id, const char* category,
                                    std::initializer_list<igSmartPointer<qenAvatarTexture>> textures) {
  igSmartPointer<qenAvatarMesh> p = qenAvatarMesh::_instantiateRef();
  p->setId(id);
  p->setCategory(category);
  for (const auto& t : textures) p->getTextures()->append(t.get());
  return p;
}

igSmartPointer<qenAvatarMeshList> pieces(std::initializer_list<igSmartPointer<qenAvatarMesh>> list) {
  igSmartPointer<qenAvatarMeshList> l = qenAvatarMeshList::_instantiateRef();
  for (const auto& p : list) l->append(p.get());
  return l;
}

igSmartPointer<qenAvatarDatabase> database(const char* name,
                                           std::initializer_list<igSmartPointer<qenAvatarInfoSlot>> slots,
                                           std::initializer_list<igSmartPointer<qenAvatarMeshList>> lists) {
  igSmartPointer<qenAvatarDatabase> db = qenAvatarDatabase::_instantiateRef();
  db->setName(name);
  for (const auto& s : slots) db->getSlotInfos()->append(s.get());
  for (const auto& l : lists) db->getMeshes()->append(l.get());
  if (db->getSlotInfos()->getCount() > 0) db->setSkinColorSlotName(db->getSlotInfos()->get(0)->getName());
  return db;
}

void allow(qenAvatarDatabase* db, const char* parent, std::initializer_list<const char*> children) {
  igSmartPointer<qenAvatarCompatibilityEntry> entry = qenAvatarCompatibilityEntry::_instantiateRef();
  entry->setParentCategory(parent);
  for (const char* child : children) entry->getChildCategories()->append(child);
  db->getCompatibilitySet()->append(entry.get());
}

}  // namespace appearanceTest
