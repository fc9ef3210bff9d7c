// Name mappings: ids of folded names, alike names, and the checks on construction.
#include "ModelBase/names/qenNameMapping.h"
#include "NameTestSupport.h"
#include "tests/ModelBase/LogText.h"
#include "tests/ModelBase/shared/SharedTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace nameMappingsTest {

class NameMapping : public SharedObjectTest {
 protected:
  void SetUp() override {
    SharedObjectTest::SetUp();
    characterMeta = qenSharedObject::registerClass(40, qenCharacterNameMapping::getClassTypeSafe(),
                                                   qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    societyMeta = qenSharedObject::registerClass(41, qenSocietyNameMapping::getClassTypeSafe(),
                                                 qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    ASSERT_TRUE(characterMeta && societyMeta);
  }
  NameFoldingScope folding;
  qenSharedMeta* characterMeta = nullptr;
  qenSharedMeta* societyMeta = nullptr;
};

TEST_F(NameMapping, AlikeNamesShareOneIdAndOthersDoNot) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"Anne", "ANNE", true},
      {"Anne", "\xC3\x84nne", true},                                                   // Änne
      {"\xC3\x89lodie", "elodie", true},                                               // Élodie
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD", true},  // Иван, иван
      {"Anne", "Anna", false},
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Ivan", false},
      {"Sea Wolf", "SeaWolf", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qenNameMapping::getLocalIdFromName(c.a) == qenNameMapping::getLocalIdFromName(c.b), c.same)
        << c.a << " / " << c.b;
    EXPECT_GE(qenNameMapping::getLocalIdFromName(c.a), 0);
    igSmartPointer<qenSocietyNameMapping> m = qenSocietyNameMapping::createMapping(c.a, 1);
    EXPECT_EQ(m->isSameMappedName(c.b), c.same) << c.a << " / " << c.b;
  }
  igSmartPointer<qenCharacterNameMapping> unnamed = qenCharacterNameMapping::_instantiateRef();
  EXPECT_FALSE(unnamed->isSameMappedName(""));
  EXPECT_EQ(unnamed->getSuggestedLocalId(), -1);
}

TEST_F(NameMapping, ASecondAlikeNameIsRefusedInItsOwnClassOnly) {
  igSmartPointer<qenCharacterNameMapping> first =
      qenCharacterNameMapping::createMapping("Rowan", "<b>Rowan</b> Ash", 7);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isCacheable());
  ASSERT_EQ(first->addToDatabase(-1), ErrorCode::None);
  EXPECT_EQ(first->getLocalId(), qenNameMapping::getLocalIdFromName("Rowan"));
  EXPECT_EQ(first->getTargetLocalId(), 7);
  EXPECT_STREQ(first->getMarkedUpFullName(), "<b>Rowan</b> Ash");

  igSmartPointer<qenCharacterNameMapping> second = qenCharacterNameMapping::createMapping("ROWAN", "Rowan", 8);
  EXPECT_EQ(second->addToDatabase(-1), ErrorCode::IdInUse);
  igSmartPointer<qenSocietyNameMapping> society = qenSocietyNameMapping::createMapping("Rowan", 3);
  EXPECT_EQ(society->addToDatabase(-1), ErrorCode::None) << "another class, another id space";
  EXPECT_EQ(static_cast<int32_t>(society->getId()), static_cast<int32_t>(first->getId()));
  EXPECT_NE(society->getId(), first->getId());
}

TEST_F(NameMapping, BadConstructionArgumentsGiveNullAndOneLogLine) {
  struct Case {
    const char* name;
    const char* fullName;
    int target;
    bool made;
  };
  const Case cases[] = {
      {"Sorcha", "Sorcha", 0, true}, {"Sorcha", "", 1, false},      {"Sorcha", nullptr, 1, false},
      {"", "Sorcha", 1, false},      {nullptr, "Sorcha", 1, false}, {"Sorcha", "Sorcha", -1, false},
  };
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    EXPECT_EQ(qenCharacterNameMapping::createMapping(c.name, c.fullName, c.target) != nullptr, c.made);
    EXPECT_EQ(logLinesContaining("qenCharacterNameMapping: Got bad construction arguments in createMapping."),
              c.made ? 0 : 1);
  }
  LogCapture::lines().clear();
  EXPECT_EQ(qenSocietyNameMapping::createMapping("", 1), nullptr);
  EXPECT_EQ(qenSocietyNameMapping::createMapping("Tide", -1), nullptr);
  EXPECT_TRUE(LogCapture::contains(
      "qenSocietyNameMapping: Got bad construction arguments in createMapping. sName = Tide, iLocalId = -1"));
  EXPECT_EQ(logLinesContaining("qenSocietyNameMapping: Got bad construction arguments"), 2);
}

}  // namespace nameMappingsTest
