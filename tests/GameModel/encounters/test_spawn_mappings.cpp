// Spawn mappings: their classes, how they match, copy and describe themselves, how lists merge
// and convert to the replicated form, the five remaps of a spawn trigger, and the packed list.
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenSpawnMapping.h"
#include "GameModel/ports/factions/qenFactionManager.h"
#include "GameModel/triggers/qenSpawnTrigger.h"
#include "tests/BaseKit/data/PackedBytes.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "tests/GameModel/encounters/EncounterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

// A subclass of a kind, which is not of that kind.
class qenTestDerivedPersonaMapping : public qenSpawnPersonaMapping {
  IG_DECLARE_CLASS(qenTestDerivedPersonaMapping, qenSpawnPersonaMapping)
};

IG_IMPLEMENT_CLASS(qenTestDerivedPersonaMapping, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestDerivedPersonaMapping)

}  // namespace Zez::Qen

namespace spawnMappingsTest {

igSmartPointer<qenSpawnPersonaMapping> personaMap(const char* tag, const char* persona) {
  igSmartPointer<qenSpawnPersonaMapping> m = fresh<qenSpawnPersonaMapping>();
  m->setTag(tag);
  m->setPersona(persona);
  return m;
}

igSmartPointer<qenSpawnRoleMapping> roleMap(const char* tag, const char* role, const char* persona) {
  igSmartPointer<qenSpawnRoleMapping> m = fresh<qenSpawnRoleMapping>();
  m->setTag(tag);
  m->setRole(role);
  m->setPersona(persona);
  return m;
}

igSmartPointer<qenSpawnFactionMapping> factionMap(const char* tag, const char* faction) {
  igSmartPointer<qenSpawnFactionMapping> m = fresh<qenSpawnFactionMapping>();
  m->setTag(tag);
  m->setFaction(faction);
  return m;
}

igSmartPointer<qenSpawnFactionRoleMapping> factionRoleMap(const char* tag, const char* role, qenEnums::Nation nation) {
  igSmartPointer<qenSpawnFactionRoleMapping> m = fresh<qenSpawnFactionRoleMapping>();
  m->setTag(tag);
  m->setFactionRole(role);
  m->setNation(nation);
  return m;
}

igSmartPointer<qenSpawnMappingList> listOf(std::initializer_list<igSmartPointer<qenSpawnMappingBase>> entries) {
  igSmartPointer<qenSpawnMappingList> list = fresh<qenSpawnMappingList>();
  for (const auto& e : entries) list->append(e.get());
  return list;
}

igSmartPointer<qenSpawnTrigger> trigger(const char* tag, const char* role, const char* persona = "Default") {
  igSmartPointer<qenSpawnTrigger> t = fresh<qenSpawnTrigger>();
  t->setMappingTag(tag);
  t->setDefaultRole(role);
  t->setDefaultPersona(persona);
  return t;
}

// The bytes after the header byte.
std::string fieldsOnly(const WireBytes& wire) { return wire.str().substr(1); }

// An element's class id as the list writes it: 32 bits, tagged 'e' without a length.
std::string classId(const char* className, bool tagged) {
  const uint32_t id = makeStringID(className);
  std::string out = tagged ? "e" : "";
  for (int b = 0; b < 4; ++b) out += static_cast<char>(id >> (8 * b));
  return out;
}

// Every entry's description, in order.
std::vector<std::string> descriptions(const qenSpawnMappingList* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->getCount(); ++i) out.emplace_back(list->get(i)->getDescription().c_str());
  return out;
}

using SpawnMappings = GameModelTest;

TEST(SpawnMappingRegistration, EveryClassHasItsBaseAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenSpawnPersonaMapping::getClassMetaSafe,
       "qenSpawnPersonaMapping",
       "qenSpawnMappingBase",
       false,
       {"_persona:igStringMetaField"}},
      {&qenSpawnRoleMapping::getClassMetaSafe,
       "qenSpawnRoleMapping",
       "qenSpawnMappingBase",
       false,
       {"_role:igStringMetaField", "_persona:igStringMetaField"}},
      {&qenSpawnFactionMapping::getClassMetaSafe,
       "qenSpawnFactionMapping",
       "qenSpawnMappingBase",
       false,
       {"_faction:igStringMetaField"}},
      {&qenSpawnFactionRoleMapping::getClassMetaSafe,
       "qenSpawnFactionRoleMapping",
       "qenSpawnMappingBase",
       false,
       {"_factionRole:igStringMetaField", "_nation:igEnumMetaField"}},
      {&qenSharedSpawnPersonaMapping::getClassMetaSafe,
       "qenSharedSpawnPersonaMapping",
       "qenSharedSpawnMappingBase",
       false,
       {"_persona:igStringMetaField"}},
      {&qenSharedSpawnRoleMapping::getClassMetaSafe,
       "qenSharedSpawnRoleMapping",
       "qenSharedSpawnMappingBase",
       false,
       {"_role:igStringMetaField", "_persona:igStringMetaField"}},
      {&qenSharedSpawnFactionMapping::getClassMetaSafe,
       "qenSharedSpawnFactionMapping",
       "qenSharedSpawnMappingBase",
       false,
       {"_faction:igStringMetaField"}},
      {&qenSharedSpawnFactionRoleMapping::getClassMetaSafe,
       "qenSharedSpawnFactionRoleMapping",
       "qenSharedSpawnMappingBase",
       false,
       {"_factionRole:igStringMetaField", "_nation:igEnumMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(SpawnMappings, TwinsReplicateEveryFieldAndAFactionRoleTwinStartsWithoutANation) {
  struct Case {
    igMetaObject* meta;
    std::vector<std::string> fields;
  };
  const std::vector<Case> cases = {
      {qenSharedSpawnPersonaMapping::getClassMetaSafe(), {"_tag 1 1 1", "_persona 1 1 1"}},
      {qenSharedSpawnRoleMapping::getClassMetaSafe(), {"_tag 1 1 1", "_role 1 1 1", "_persona 1 1 1"}},
      {qenSharedSpawnFactionMapping::getClassMetaSafe(), {"_tag 1 1 1", "_faction 1 1 1"}},
      {qenSharedSpawnFactionRoleMapping::getClassMetaSafe(), {"_tag 1 1 1", "_factionRole 1 1 1", "_nation 1 1 1"}},
  };
  int dbId = 310;
  for (const Case& c : cases) {
    qenSharedMeta* classData = addClass(dbId++, c.meta);
    ASSERT_NE(classData, nullptr) << c.meta->getName();
    expectReplicatedFieldsEndWith(classData, c.fields);
  }
  EXPECT_EQ(fresh<qenSharedSpawnFactionRoleMapping>()->getNation(), qenEnums::UNKNOWN_NATION);
  EXPECT_EQ(fresh<qenSpawnFactionRoleMapping>()->getNation(), qenEnums::UNKNOWN_NATION);
}

TEST_F(SpawnMappings, MatchesComparesKindTagAndKeyIgnoringCaseButNeverThePayload) {
  igSmartPointer<qenSpawnRoleMapping> role = roleMap("Dock", "Guard", "P1");
  igSmartPointer<qenSpawnFactionRoleMapping> factionRole = factionRoleMap("Dock", "Captain", qenEnums::FRANCE);
  igSmartPointer<qenTestDerivedPersonaMapping> derived = fresh<qenTestDerivedPersonaMapping>();
  derived->setTag("Dock");
  derived->setPersona("Smith");
  struct Case {
    igSmartPointer<qenSpawnMappingBase> self;
    igSmartPointer<igObject> other;
    bool matches;
  };
  const std::vector<Case> cases = {
      {role, roleMap("DOCK", "guard", "P2"), true},  // persona differs, case differs
      {role, roleMap("Dock", "Sailor", "P1"), false},
      {role, roleMap("Pier", "Guard", "P1"), false},
      {role, personaMap("Dock", "Guard"), false},
      {role, role->toSharedMapping(), true},
      {role, nullptr, false},
      {factionRole, factionRoleMap("dock", "CAPTAIN", qenEnums::SPAIN), true},  // nation differs
      {factionRole, factionMap("Dock", "Captain"), false},
      {personaMap("Dock", "Smith"), derived, false},  // kinds are exact
      {personaMap("Dock", "Smith"), personaMap("Dock", "Smith")->toSharedMapping(), true},
      {factionMap("Dock", "Navy"), factionMap("dock", "navy")->toSharedMapping(), true},
      {fresh<qenSpawnMappingBase>(), fresh<qenSpawnMappingBase>(), false},
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cases[i].self->matches(cases[i].other.get()), cases[i].matches) << i;
}

TEST_F(SpawnMappings, CreateCopyTakesTheKindOfTheSourceOrOfItsTwinWithEveryField) {
  igSmartPointer<qenSharedSpawnFactionRoleMapping> twin = fresh<qenSharedSpawnFactionRoleMapping>();
  twin->setTag("Fort");
  twin->setFactionRole("Admiral");
  twin->setNation(qenEnums::PIRATE);
  igSmartPointer<qenSpawnMappingBase> copy = qenSpawnMappingList::createCopy(twin.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_TRUE(copy->isExactly(qenSpawnFactionRoleMapping::getClassTypeSafe()));
  const auto* fr = static_cast<const qenSpawnFactionRoleMapping*>(copy.get());
  EXPECT_STREQ(fr->getTag(), "Fort");
  EXPECT_STREQ(fr->getFactionRole(), "Admiral");
  EXPECT_EQ(fr->getNation(), qenEnums::PIRATE);

  igSmartPointer<qenSpawnRoleMapping> role = roleMap("T", "R", "P");
  igSmartPointer<qenSpawnMappingBase> roleCopy = qenSpawnMappingList::createCopy(role.get());
  ASSERT_NE(roleCopy, nullptr);
  EXPECT_NE(roleCopy.get(), role.get());
  EXPECT_STREQ(static_cast<qenSpawnRoleMapping*>(roleCopy.get())->getPersona(), "P");

  for (igSmartPointer<igObject> none :
       {igSmartPointer<igObject>(), igSmartPointer<igObject>(fresh<qenSpawnMappingBase>()),
        igSmartPointer<igObject>(fresh<qenSharedSpawnMappingBase>()),
        igSmartPointer<igObject>(fresh<qenTestDerivedPersonaMapping>())})
    EXPECT_EQ(qenSpawnMappingList::createCopy(none.get()), nullptr);

  // copy from another kind changes nothing.
  role->copy(personaMap("X", "Y").get());
  EXPECT_STREQ(role->getTag(), "T");
}

TEST_F(SpawnMappings, DescriptionsShowTagAndKeyOnly) {
  igSmartPointer<qenSpawnRoleMapping> unset = fresh<qenSpawnRoleMapping>();
  unset->setRole(nullptr);
  igSmartPointer<qenSpawnMappingList> list =
      listOf({personaMap("Dock", "Smith"), roleMap("", "Guard", "P"), roleMap("Dock", "Guard", "P"),
              factionMap("Dock", "Navy"), factionRoleMap("Dock", "Captain", qenEnums::FRANCE), unset});
  EXPECT_EQ(descriptions(list.get()), (std::vector<std::string>{
                                          "Persona Map: Tag = Dock, Persona = Smith",
                                          "Role Map: Tag = [Match All], Role = Guard",
                                          "Role Map: Tag = Dock, Role = Guard",
                                          "Faction Map: Tag = Dock, Faction = Navy",
                                          "Faction Role Map: Tag = Dock, Faction Role = Captain",
                                          "Role Map: Tag = [Match All], Role = ",
                                      }));
  EXPECT_TRUE(fresh<qenSpawnMappingBase>()->getDescription().isNull());
}

TEST_F(SpawnMappings, MergingWithSkipComparesOnlyWithEntriesHeldBeforeInBothForms) {
  // A held role mapping (T, R, P1) stops a source (T, R, P2) but not a persona mapping tagged T;
  // two matching source entries are both appended.
  for (bool replicated : {false, true}) {
    igSmartPointer<qenSpawnMappingList> list = listOf({roleMap("T", "R", "P1")});
    igSmartPointer<qenSpawnMappingList> source =
        listOf({roleMap("t", "r", "P2"), personaMap("T", "Smith"), factionMap("T", "Navy"), factionMap("T", "navy")});
    source->append(fresh<qenSpawnMappingBase>().get());  // of no kind: left out
    if (replicated)
      list->addSpawnMappingList(source->toSharedSpawnMappingList().get(), true);
    else
      list->addSpawnMappingList(source.get(), true);
    EXPECT_EQ(
        descriptions(list.get()),
        (std::vector<std::string>{"Role Map: Tag = T, Role = R", "Persona Map: Tag = T, Persona = Smith",
                                  "Faction Map: Tag = T, Faction = Navy", "Faction Map: Tag = T, Faction = navy"}))
        << replicated;
    EXPECT_NE(list->get(1), source->get(1));  // copies, not the source's entries
  }
  // Without skipping, and into itself: every entry once more.
  igSmartPointer<qenSpawnMappingList> self = listOf({roleMap("T", "R", "P1"), personaMap("T", "Smith")});
  self->addSpawnMappingList(self.get(), false);
  EXPECT_EQ(self->getCount(), 4);
  self->addSpawnMappingList(self.get(), true);
  EXPECT_EQ(self->getCount(), 4);
}

TEST_F(SpawnMappings, AReplicatedListKeepsOrderAndValuesAndLeavesOutMappingsOfNoKind) {
  igSmartPointer<qenSpawnMappingList> list = listOf(
      {factionRoleMap("A", "Captain", qenEnums::SPAIN), fresh<qenSpawnMappingBase>(), roleMap("", "Guard", "P")});
  igSmartPointer<qenSharedSpawnMappingList> shared = list->toSharedSpawnMappingList();
  ASSERT_EQ(shared->getCount(), 2);
  EXPECT_TRUE(shared->get(0)->isExactly(qenSharedSpawnFactionRoleMapping::getClassTypeSafe()));
  EXPECT_EQ(static_cast<qenSharedSpawnFactionRoleMapping*>(shared->get(0))->getNation(), qenEnums::SPAIN);
  EXPECT_EQ(shared->get(1)->getParent(), shared.get());
  igSmartPointer<qenSpawnMappingList> back = fresh<qenSpawnMappingList>();
  back->addSpawnMappingList(shared.get(), false);
  EXPECT_EQ(descriptions(back.get()), (std::vector<std::string>{"Faction Role Map: Tag = A, Faction Role = Captain",
                                                                "Role Map: Tag = [Match All], Role = Guard"}));
  EXPECT_EQ(static_cast<qenSpawnFactionRoleMapping*>(back->get(0))->getNation(), qenEnums::SPAIN);
}

TEST_F(SpawnMappings, RemapsTakeTheFirstEntryOfTheirKindThatSuppliesAPersona) {
  igSmartPointer<qenSpawnMappingList> list = listOf(
      {roleMap("", "Guard", "DefaultGuard"), roleMap("Dock", "Sailor", ""), roleMap("DOCK", "Sailor", "DockHand"),
       personaMap("dock", ""), personaMap("Dock", "Smith"), personaMap("Pier", "Jones")});
  struct Case {
    const char* tag;
    const char* role;
    bool (qenSpawnMappingList::*remap)(qenSpawnTrigger*) const;
    const char* persona;  // null: unchanged
  };
  const std::vector<Case> cases = {
      {"", "guard", &qenSpawnMappingList::remapByDefaultRole, "DefaultGuard"},
      {"Dock", "Guard", &qenSpawnMappingList::remapByDefaultRole, "DefaultGuard"},  // tag not needed
      {"", "Sailor", &qenSpawnMappingList::remapByDefaultRole, nullptr},            // tagged ones ignored
      {"Dock", "Captain", &qenSpawnMappingList::remapByRole, "DockHand"},  // role not consulted; empty passed over
      {"", "Guard", &qenSpawnMappingList::remapByRole, nullptr},           // untagged trigger, untagged entry
      {"Quay", "Guard", &qenSpawnMappingList::remapByRole, nullptr},
      {"dOCK", "Guard", &qenSpawnMappingList::remapByPersona, "Smith"},
      {"Pier", "Guard", &qenSpawnMappingList::remapByPersona, "Jones"},
      {"", "Guard", &qenSpawnMappingList::remapByPersona, nullptr},
  };
  for (const Case& c : cases) {
    igSmartPointer<qenSpawnTrigger> t = trigger(c.tag, c.role);
    EXPECT_EQ(((*list).*c.remap)(t.get()), c.persona != nullptr) << c.tag << " " << c.role;
    EXPECT_STREQ(t->getDefaultPersona(), c.persona != nullptr ? c.persona : "Default") << c.tag << " " << c.role;
  }
  EXPECT_FALSE(list->remapByRole(nullptr));
}

TEST_F(SpawnMappings, FactionRemapsNeedAManagerAndPassOverLookUpsThatFail) {
  igSmartPointer<qenSpawnMappingList> list =
      listOf({factionMap("Dock", "Navy"), factionRoleMap("Dock", "Captain", qenEnums::FRANCE)});
  igSmartPointer<qenSpawnTrigger> t = trigger("Dock", "Guard");
  igSmartPointer<qenFactionManager> saved = qenFactionManager::sm_manager;
  qenFactionManager::sm_manager = nullptr;
  EXPECT_FALSE(list->remapByFaction(t.get()));
  EXPECT_FALSE(list->remapByFactionRole(t.get()));
  EXPECT_EQ(LogCapture::count("Faction"), 0) << log.dump();

  qenFactionManager::sm_manager = fresh<qenFactionManager>();
  EXPECT_FALSE(list->remapByFaction(t.get()));
  EXPECT_TRUE(log.contains("Can't remap persona Default, unknown factions Navy given")) << log.dump();
  EXPECT_FALSE(list->remapByFactionRole(t.get()));
  EXPECT_TRUE(log.contains("Unable to find faction role mapping for role Captain")) << log.dump();
  EXPECT_STREQ(t->getDefaultPersona(), "Default");
  qenFactionManager::sm_manager = saved;
}

TEST_F(SpawnMappings, AListPacksClassIdsAndFieldsAndReadsBackEveryKind) {
  igSmartPointer<qenSpawnMappingList> list =
      listOf({roleMap("T", "R", nullptr), factionRoleMap("", "C", qenEnums::ENGLAND)});
  for (bool tagged : {false, true}) {
    SCOPED_TRACE(tagged ? "tagged" : "untagged");
    const std::string expected =
        WireBytes(tagged).count(2).str() + classId("qenSpawnRoleMapping", tagged) +
        fieldsOnly(WireBytes(tagged).text("T").text("R").text("")) +  // an unset persona: length 0
        classId("qenSpawnFactionRoleMapping", tagged) +
        fieldsOnly(WireBytes(tagged).text("").text("C").field(int32_t{qenEnums::ENGLAND}));
    CPackedData out;
    out.setDebug(tagged);
    list->pack(&out);
    ASSERT_EQ(bytesOf(out), expected);

    igSmartPointer<qenSpawnMappingList> back = fresh<qenSpawnMappingList>();
    CPackedData in(expected.data(), static_cast<int>(expected.size()));
    back->unpack(&in);
    EXPECT_FALSE(in.getReadErrorFlag());
    ASSERT_EQ(back->getCount(), 2);
    EXPECT_TRUE(back->get(0)->matches(list->get(0)));
    EXPECT_TRUE(back->get(1)->isExactly(qenSpawnFactionRoleMapping::getClassTypeSafe()));
    EXPECT_EQ(static_cast<qenSpawnFactionRoleMapping*>(back->get(1))->getNation(), qenEnums::ENGLAND);
  }
}

TEST_F(SpawnMappings, APeersListNamingAClassThatIsNoMappingStopsReading) {
  PackedBytes body = {0x00, 0x02, 0x00};
  for (const char* name : {"qenSpawnPersonaMapping", "qenSpawnTrigger"}) {
    const uint32_t id = makeStringID(name);
    for (int b = 0; b < 4; ++b) body.push_back(static_cast<uint8_t>(id >> (8 * b)));
    body.insert(body.end(), {0x00, 0x00, 0x01, 0x00, 'P'});
  }
  igSmartPointer<qenSpawnMappingList> list = fresh<qenSpawnMappingList>();
  CPackedData in = readerOf(body);
  list->unpack(&in);
  EXPECT_EQ(list->getCount(), 1);
  const int32_t foreign = static_cast<int32_t>(makeStringID("qenSpawnTrigger"));
  EXPECT_TRUE(log.contains("qenPolyPackObjectList: class id " + std::to_string(foreign) +
                           " is not a qenSpawnMappingBase; the rest of the list is dropped"))
      << log.dump();
}

TEST_F(SpawnMappings, AListPastTheCountLimitPacksNothing) {
  igSmartPointer<qenSpawnMappingList> list = fresh<qenSpawnMappingList>();
  igSmartPointer<qenSpawnPersonaMapping> entry = personaMap("", "");
  for (int i = 0; i < 65535; ++i) list->append(entry.get());
  CPackedData fits;
  list->pack(&fits);
  EXPECT_GT(fits.size(), 65535u * 4u);
  list->append(entry.get());
  CPackedData over;
  list->pack(&over);
  EXPECT_EQ(over.size(), 0u);
  EXPECT_TRUE(log.contains("Too many items in qenPolyPackObjectList (have 65536, max 65535)")) << log.dump();
}

}  // namespace spawnMappingsTest
