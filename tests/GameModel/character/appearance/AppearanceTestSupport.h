#pragma once
// Small builders for appearance tests: a requirement that answers a fixed error, and slots,
// pieces, textures and databases made in memory.
#include <initializer_list>

#include "GameModel/character/appearance/qenAvatarDatabase.h"
#include "GameModel/character/appearance/qenAvatarMesh.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// A requirement whose test answers `_answer`.
class qenTestAppearanceRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenTestAppearanceRequirement, qenRequirement)

 public:
  IG_FIELD(int32_t, answer);
  IG_FIELD(int32_t, type);

  REQUIREMENT_TYPE getRequirementType() const override { return static_cast<REQUIREMENT_TYPE>(_type); }
  Error validate(const qenRuleParameters*) override { return Error::None; }
  igStringRef getDescriptionInternal() override { return igStringRef("test requirement"); }
  Error testInternal(const qenRuleParameters*) override { return static_cast<Error>(_answer); }
};

}  // namespace Zez::Qen

namespace appearanceTest {

using namespace Zez;
using namespace Zez::Qen;

// A requirement list of one requirement per answer.
void require(qenRequirementList* list, std::initializer_list<Error> answers);

igSmartPointer<qenAvatarInfoSlot> slot(const char* name, const char* parent = "");
igSmartPointer<qenAvatarTexture> texture(int16_t id, uint32_t skin = 1, const char* primaryPalette = "",
                                         const char* secondaryPalette = "");
igSmartPointer<qenAvatarMesh> piece(int16_t id, const char* category,
                                    std::initializer_list<igSmartPointer<qenAvatarTexture>> textures);
igSmartPointer<qenAvatarMeshList> pieces(std::initializer_list<igSmartPointer<qenAvatarMesh>> list);
// A database named `name` whose slots and piece lists are given in order; the skin colour is
// the first slot's.
igSmartPointer<qenAvatarDatabase> database(const char* name,
                                           std::initializer_list<igSmartPointer<qenAvatarInfoSlot>> slots,
                                           std::initializer_list<igSmartPointer<qenAvatarMeshList>> lists);
// An entry allowing the child categories.
void allow(qenAvatarDatabase* db, const char* parent, std::initializer_list<const char*> children);

}  // namespace appearanceTest
