// Placer mods and deltas: sorting by name, descriptions, applying each kind of mod list to a
// room, the exact packed bytes of the delta lists, their unpacking and the element-class check.
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/rooms/qenPlacerMod.h"
#include "RoomTestSupport.h"
#include "tests/BaseKit/data/PackedBytes.h"

using namespace Zez;
using namespace Zez::Qen;

namespace placerModsTest {

template <class T>
igSmartPointer<T> named(const char* placer) {
  igSmartPointer<T> entry = T::_instantiateRef();
  entry->setPlacerName(placer);
  return entry;
}

template <class List>
std::vector<std::string> namesOf(const List& list) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < list.getCount(); ++i) names.push_back(list.get(i) ? list.get(i)->getPlacerName() : "-");
  return names;
}

igSmartPointer<qenPlacerDelta> delta(uint32_t id, bool active) {
  igSmartPointer<qenPlacerDelta> d = qenPlacerDelta::_instantiateRef();
  d->setPlacerID(id);
  d->setActive(active);
  return d;
}

}  // namespace placerModsTest

namespace Zez::Qen {

class qenPlacerDeltaSubclass : public qenPlacerDelta {
  IG_DECLARE_CLASS(qenPlacerDeltaSubclass, qenPlacerDelta)
};

IG_IMPLEMENT_CLASS(qenPlacerDeltaSubclass, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenPlacerDeltaSubclass)

}  // namespace Zez::Qen

namespace placerModsTest {

TEST_F(RoomTest, ModListsSortByPlacerNameIgnoringCase) {
  igSmartPointer<qenSoundModList> list = qenSoundModList::_instantiateRef();
  for (const char* name : {"b", "A", "c", "a2", "B"}) list->append(named<qenSoundMod>(name).get());
  list->sort();
  // A bubble sort moves equal names past nothing: "b" stays before "B".
  EXPECT_EQ(namesOf(*list), (std::vector<std::string>{"A", "a2", "b", "B", "c"}));
  qenPlacerBase* const first = list->get(0);
  qenPlacerBase* const none = nullptr;
  EXPECT_LT(qenPlacerBase::comparePlacerNames(&none, &first, nullptr), 0);
}

TEST_F(RoomTest, EachModDescribesItselfAndAListJoinsThemByLine) {
  igSmartPointer<qenPlacerMod> mod = named<qenPlacerMod>("gate");
  mod->setPlacerActive(true);
  igSmartPointer<qenExtraPlacer> extra = named<qenExtraPlacer>("crate_2");
  extra->setFileName("crate");
  igSmartPointer<qenSoundMod> sound = named<qenSoundMod>("bell");
  sound->setSoundName("ring");
  igSmartPointer<qenParticleMod> particle = named<qenParticleMod>("torch");
  particle->setParticleName("fire");
  igSmartPointer<qenAttachPropMod> prop = named<qenAttachPropMod>("dock");
  prop->setPropName("barrel");
  EXPECT_EQ(mod->getDescription(), "gate Placer Active: true");
  EXPECT_EQ(extra->getDescription(), "crate_2 Filename: crate");
  EXPECT_EQ(sound->getDescription(), "Add Sound ring to placer bell");
  EXPECT_EQ(particle->getDescription(), "Add Effect fire to placer torch");
  EXPECT_EQ(prop->getDescription(), "Add prop barrel to placer dock");

  igSmartPointer<qenPlacerModList> list = qenPlacerModList::_instantiateRef();
  EXPECT_EQ(list->getDescription(), "");
  list->append(mod.get());
  list->append(nullptr);
  igSmartPointer<qenPlacerMod> off = named<qenPlacerMod>("door");
  list->append(off.get());
  EXPECT_EQ(list->getDescription(), "gate Placer Active: true\r\ndoor Placer Active: false");
}

TEST_F(RoomTest, PlacerModsSwitchOnlyPlacersWhoseActivityDiffersAndReportMissingOnes) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenRecordingPlacer> lit = addPlacer(room.get(), "Lit");
  igSmartPointer<qenRecordingPlacer> dark = addPlacer(room.get(), "dark");
  igSmartPointer<qenRecordingPlacer> steady = addPlacer(room.get(), "steady");
  lit->activate(room.get());
  steady->activate(room.get());

  igSmartPointer<qenPlacerModList> mods = qenPlacerModList::_instantiateRef();
  igSmartPointer<qenPlacerMod> toDark = named<qenPlacerMod>("lit");
  igSmartPointer<qenPlacerMod> toLit = named<qenPlacerMod>("DARK");
  toLit->setPlacerActive(true);
  igSmartPointer<qenPlacerMod> missing = named<qenPlacerMod>("nowhere");
  igSmartPointer<qenPlacerMod> same = named<qenPlacerMod>("steady");
  same->setPlacerActive(true);
  for (qenPlacerMod* m : {toDark.get(), missing.get(), toLit.get(), same.get()}) mods->append(m);

  EXPECT_FALSE(mods->modifyPlacers(room.get()));
  EXPECT_TRUE(log.contains("Unable to find placer for mod nowhere"));
  EXPECT_FALSE(lit->getActive());
  EXPECT_EQ(lit->calls, (std::vector<std::string>{"hide"}));
  EXPECT_TRUE(dark->getActive());
  EXPECT_EQ(dark->calls, (std::vector<std::string>{"show"}));
  EXPECT_TRUE(steady->getActive());
  EXPECT_TRUE(steady->calls.empty());
  EXPECT_EQ(toDark->getPlacerID(), 0u);
  EXPECT_EQ(toLit->getPlacerID(), 1u);
  EXPECT_EQ(same->getPlacerID(), 2u);
}

TEST_F(RoomTest, SoundParticleAndPropModsReachTheirPlacersAndGoOnPastAMissingOne) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  addPlacer(room.get(), "zero");
  igSmartPointer<qenRecordingPlacer> bell = addPlacer(room.get(), "bell");
  addPlacer(room.get(), "torch");

  igSmartPointer<qenSoundModList> sounds = qenSoundModList::_instantiateRef();
  igSmartPointer<qenSoundMod> lost = named<qenSoundMod>("ghost");
  lost->setSoundName("wail");
  igSmartPointer<qenSoundMod> ring = named<qenSoundMod>("BELL");
  ring->setSoundName("ring");
  sounds->append(lost.get());
  sounds->append(ring.get());
  EXPECT_FALSE(sounds->modifyPlacers(room.get()));
  EXPECT_TRUE(log.contains("Unable to find placer ghost to add sound mod wail in room harbour"));

  igSmartPointer<qenParticleModList> particles = qenParticleModList::_instantiateRef();
  igSmartPointer<qenParticleMod> fire = named<qenParticleMod>("torch");
  fire->setParticleName("fire");
  particles->append(fire.get());
  EXPECT_TRUE(particles->modifyPlacers(room.get()));
  igSmartPointer<qenParticleMod> smoke = named<qenParticleMod>("chimney");
  smoke->setParticleName("smoke");
  particles->append(smoke.get());
  EXPECT_FALSE(particles->modifyPlacers(room.get()));
  EXPECT_TRUE(log.contains("Unable to find placer chimney for particle mod smoke in room harbour"));
  EXPECT_EQ(manager()->calls, (std::vector<std::string>{"sound 1 ring", "particle 2 fire", "particle 2 fire"}));

  igSmartPointer<qenAttachPropModList> props = qenAttachPropModList::_instantiateRef();
  igSmartPointer<qenAttachPropMod> barrel = named<qenAttachPropMod>("bell");
  barrel->setPropName("barrel");
  igSmartPointer<qenAttachPropMod> nowhere = named<qenAttachPropMod>("nowhere");
  nowhere->setPropName("sail");
  props->append(nowhere.get());
  props->append(barrel.get());
  EXPECT_FALSE(props->modifyPlacers(room.get()));
  EXPECT_TRUE(log.contains("Unable to find placer nowhere to attach prop sail in room harbour"));
  EXPECT_EQ(bell->calls, (std::vector<std::string>{"prop barrel"}));

  // Fixing the ids only records them again.
  ring->setPlacerID(9);
  manager()->calls.clear();
  sounds->fixPlacerIDs(room.get());
  particles->fixPlacerIDs(room.get());
  EXPECT_EQ(ring->getPlacerID(), 1u);
  EXPECT_TRUE(manager()->calls.empty());
  EXPECT_TRUE(log.contains("Unable to find placer ghost for sound mod"));
  EXPECT_TRUE(log.contains("Unable to find placer chimney for particle mod"));
}

TEST_F(RoomTest, AModReadFromItsFileHasNoPlacerIdUntilApplied) {
  igSmartPointer<qenSoundMod> mod = named<qenSoundMod>("bell");
  mod->setSoundName("ring");
  mod->setPlacerID(4);
  useGameFolder();
  ASSERT_TRUE(writeObjectToXML(mod.get(), "bell.xml"));
  igSmartPointer<qenSoundMod> back(qenSoundMod::dynamicCast(readObjectFromXML("bell.xml", false).get()));
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back->getSoundName(), "ring");
  EXPECT_EQ(back->getPlacerID(), 0u);
}

// --- deltas --------------------------------------------------------------------------------------

TEST_F(RoomTest, APlacerDeltaListPacksItsCountThenEachDeltaTaggedAndUntagged) {
  igSmartPointer<qenPlacerDeltaList> list = qenPlacerDeltaList::_instantiateRef();
  list->append(delta(3, true).get());
  list->append(delta(7, false).get());
  const PackedBytes plain = {0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00, 0x00};
  const PackedBytes tagged = {0x01, 'd',  0x02, 0x00, 'h',  0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00,
                              0x00, 'h',  0x01, 0x00, 0x00, 0x00, 0x01, 'h',  0x04, 0x00, 0x00, 0x00,
                              0x07, 0x00, 0x00, 0x00, 'h',  0x01, 0x00, 0x00, 0x00, 0x00};
  for (const bool withTags : {false, true}) {
    SCOPED_TRACE(withTags);
    CPackedData out;
    out.setDebug(withTags);
    list->pack(&out);
    const PackedBytes& expected = withTags ? tagged : plain;
    EXPECT_EQ(hexOf(::bytesOf(out)), hexOf(expected));

    // Unpacking replaces what the list held.
    igSmartPointer<qenPlacerDeltaList> back = qenPlacerDeltaList::_instantiateRef();
    for (uint32_t i = 0; i < 5; ++i) back->append(delta(100 + i, true).get());
    CPackedData in = readerOf(expected);
    back->unpack(&in);
    ASSERT_EQ(back->getCount(), 2);
    EXPECT_EQ(back->getPlacerID(0), 3u);
    EXPECT_TRUE(back->getPlacerActive(0));
    EXPECT_EQ(back->getPlacerID(1), 7u);
    EXPECT_FALSE(back->getPlacerActive(1));
    EXPECT_FALSE(in.getReadErrorFlag());
  }
  EXPECT_EQ(list->getPlacerID(2), 0u);
  EXPECT_FALSE(list->getPlacerActive(-1));
}

TEST_F(RoomTest, SoundParticleAndExtraPlacerListsPackTheirElementsFieldsInOrder) {
  igSmartPointer<qenSoundDeltaList> sounds = qenSoundDeltaList::_instantiateRef();
  igSmartPointer<qenSoundDelta> sound = qenSoundDelta::_instantiateRef();
  sound->setPlacerID(2);
  sound->setSoundName("ab");
  sounds->append(sound.get());
  igSmartPointer<qenParticleDeltaList> particles = qenParticleDeltaList::_instantiateRef();
  igSmartPointer<qenParticleDelta> particle = qenParticleDelta::_instantiateRef();
  particle->setPlacerID(1);
  particles->append(particle.get());
  igSmartPointer<qenExtraPlacerPacketList> adds = qenExtraPlacerPacketList::_instantiateRef();
  igSmartPointer<qenExtraPlacer> extra = named<qenExtraPlacer>("c2");
  extra->setFileName("c");
  extra->setHasFixedTransform(true);
  adds->append(extra.get());

  CPackedData out;
  sounds->pack(&out);
  particles->pack(&out);
  adds->pack(&out);
  PackedBytes expected = {0x00, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 'a', 'b',  // sounds
                          0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,                  // particles
                          0x01, 0x00, 0x02, 0x00, 'c',  '2',  0x01, 0x00, 'c'};            // adds
  const igMatrix44f identity = igMatrix44f::identity();
  const auto* matrix = reinterpret_cast<const uint8_t*>(&identity);
  expected.insert(expected.end(), matrix, matrix + 64);
  expected.push_back(0x01);
  EXPECT_EQ(hexOf(::bytesOf(out)), hexOf(expected));

  CPackedData in = readerOf(expected);
  igSmartPointer<qenSoundDeltaList> soundsBack = qenSoundDeltaList::_instantiateRef();
  igSmartPointer<qenParticleDeltaList> particlesBack = qenParticleDeltaList::_instantiateRef();
  igSmartPointer<qenExtraPlacerPacketList> addsBack = qenExtraPlacerPacketList::_instantiateRef();
  soundsBack->unpack(&in);
  particlesBack->unpack(&in);
  addsBack->unpack(&in);
  ASSERT_EQ(addsBack->getCount(), 1);
  EXPECT_STREQ(soundsBack->get(0)->getSoundName(), "ab");
  EXPECT_EQ(particlesBack->get(0)->getPlacerID(), 1u);
  EXPECT_STREQ(addsBack->get(0)->getPlacerName(), "c2");
  EXPECT_STREQ(addsBack->get(0)->getFileName(), "c");
  EXPECT_TRUE(addsBack->get(0)->getMatrix().isIdentity());
  EXPECT_TRUE(addsBack->get(0)->getHasFixedTransform());
}

TEST_F(RoomTest, DeltaListsRefuseOtherClassesAndPackNothingPastTheCountLimit) {
  igSmartPointer<qenSoundDeltaList> sounds = qenSoundDeltaList::_instantiateRef();
  sounds->append(delta(1, true).get());
  EXPECT_EQ(sounds->getCount(), 0);
  EXPECT_TRUE(log.contains("Type mismatch in packet object list of qenSoundDelta"));

  igSmartPointer<qenPlacerDeltaList> list = qenPlacerDeltaList::_instantiateRef();
  igSmartPointer<qenPlacerDeltaSubclass> sub = qenPlacerDeltaSubclass::_instantiateRef();
  list->append(sub.get());
  EXPECT_EQ(list->getCount(), 0);
  EXPECT_TRUE(log.contains("Type mismatch in packet object list of qenPlacerDelta"));

  igSmartPointer<qenPlacerDelta> one = delta(1, true);
  for (int i = 0; i < 65536; ++i) list->append(one.get());
  CPackedData out;
  list->pack(&out);
  EXPECT_EQ(out.size(), 0u);
  EXPECT_TRUE(log.contains("Too many items in qenPacketObjectList (have 65536, max 65535)")) << log.dump();
  list->removeFirst();
  list->pack(&out);
  EXPECT_GT(out.size(), 0u);
}

TEST_F(RoomTest, AModListSkipsEntriesOfAnotherClassAFileMayPutInIt) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenRecordingPlacer> gate = addPlacer(room.get(), "gate");
  igSmartPointer<qenPlacerModList> list = qenPlacerModList::_instantiateRef();
  igSmartPointer<qenSoundMod> stranger = named<qenSoundMod>("gate");
  igSmartPointer<qenPlacerMod> mod = named<qenPlacerMod>("Gate");
  mod->setPlacerActive(true);
  list->igObjectList::append(stranger.get());
  list->igObjectList::append(mod.get());
  list->sort();
  EXPECT_EQ(list->get(0), nullptr);
  EXPECT_EQ(list->get(1), mod.get());
  EXPECT_EQ(list->getDescription(), "Gate Placer Active: true");
  EXPECT_TRUE(list->modifyPlacers(room.get()));
  EXPECT_TRUE(gate->getActive());
  EXPECT_EQ(stranger->getPlacerID(), 0u);
}

}  // namespace placerModsTest
