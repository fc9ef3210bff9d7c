// Key-binding, saved-binding, UI action and file-cache records: their field tables, modifier
// matching, the binding list's searches, and the saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/core/qenUCCache.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/support/FieldShape.h"

namespace Zez::Qen {

// An action that records what it was run with.
class qenUITestRecordingAction : public qenUIAction {
  IG_DECLARE_CLASS(qenUITestRecordingAction, qenUIAction)

 public:
  void doIt(float value) override { values.push_back(value); }
  std::vector<float> values;
};
IG_IMPLEMENT_CLASS(qenUITestRecordingAction, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestRecordingAction)

namespace keyBindingsTest {

TEST(UIKeyBindings, ClassShapes) {
  const std::vector<FieldShape> shapes = {
      {&qenKeyBinding::getClassMetaSafe,
       "qenKeyBinding",
       "igObject",
       false,
       {"_name:igStringMetaField =", "_key:igShortMetaField =0", "_modifiers:igShortMetaField =0",
        "_ignoreModifiers:igBoolMetaField =false", "_processHold:igBoolMetaField =false",
        "_bindingGroup:igStringMetaField =W_Keybind_General", "_description:igStringMetaField"},
       {}},
      {&qenCommandKeyBinding::getClassMetaSafe,
       "qenCommandKeyBinding",
       "qenKeyBinding",
       false,
       {"_pressCommand:igStringMetaField", "_unpressCommand:igStringMetaField"},
       {}},
      {&qenActionHoldKeyBinding::getClassMetaSafe,
       "qenActionHoldKeyBinding",
       "qenKeyBinding",
       false,
       {refField("_action", "qenUIAction", "counted")},
       {}},
      {&qenKeyBindList::getClassMetaSafe, "qenKeyBindList", "igObjectList", false, {"_version:igIntMetaField =0"}, {}},
      {&qenSavedKeyBinding::getClassMetaSafe,
       "qenSavedKeyBinding",
       "igObject",
       false,
       {"_name:igStringMetaField =", "_key:igShortMetaField =0", "_modifiers:igShortMetaField =0"},
       {}},
      {&qenSavedKeyBindingList::getClassMetaSafe,
       "qenSavedKeyBindingList",
       "igObjectList",
       false,
       {"_version:igIntMetaField =0"},
       {}},
      {&qenListAction::getClassMetaSafe,
       "qenListAction",
       "qenUIAction",
       false,
       {refField("_item", "qenUIListItem"), refField("_listbox", "qenUIListBox")},
       {}},
      {&qenUISendMessageAction::getClassMetaSafe,
       "qenUISendMessageAction",
       "qenUIAction",
       false,
       {refField("_message", "qenMessage", "counted")},
       {}},
      {&qenActionSpinnerCommand::getClassMetaSafe,
       "qenActionSpinnerCommand",
       "qenUIAction",
       false,
       {refField("_spinner", "qenSpinner"), "_IsUp:igBoolMetaField =false"},
       {}},
      {&qenUCCacheManagerConfig::getClassMetaSafe,
       "qenUCCacheManagerConfig",
       "qenCommandLine",
       false,
       {"_maxFiles:igIntMetaField =0", "_maxHours:igIntMetaField =0", "_useCreationTime:igBoolMetaField =false"},
       {}},
      {&qenUCCacheEntry::getClassMetaSafe,
       "qenUCCacheEntry",
       "igObject",
       false,
       {"_filename:igStringMetaField", "_time:igUnsignedLongMetaField =0"},
       {}},
      {&qenUCCacheEntryList::getClassMetaSafe, "qenUCCacheEntryList", "igObjectList", false, {}, {}},
      {&qenUCCacheManager::getClassMetaSafe,
       "qenUCCacheManager",
       "igObject",
       false,
       {refField("_config", "qenUCCacheManagerConfig", "construct counted"),
        refField("_entries", "qenUCCacheEntryList", "construct counted")},
       {}},
  };
  for (const FieldShape& shape : shapes) expectFieldShape(shape);
}

igSmartPointer<qenKeyBinding> makeBinding(const char* name, int16_t key, int16_t modifiers, bool ignore = false) {
  igSmartPointer<qenCommandKeyBinding> binding = qenCommandKeyBinding::_instantiateRef();
  binding->setName(name);
  binding->setKey(key);
  binding->setModifiers(modifiers);
  binding->setIgnoreModifiers(ignore);
  return igSmartPointer<qenKeyBinding>(binding.get());
}

// 2048 matches any word; otherwise the words must be equal, unless the binding ignores them.
TEST(UIKeyBindings, ModifierMatching) {
  constexpr int16_t shift = qenKeyBinding::kShift, control = qenKeyBinding::kControl, alt = qenKeyBinding::kAlt;
  struct Case {
    int16_t bound;
    bool ignore;
    int16_t pressed;
    bool matches;
  };
  const Case cases[] = {
      {2048, false, 0, true},
      {2048, false, shift | control | alt, true},
      {0, false, 0, true},
      {0, false, shift, false},
      {0, false, alt, false},
      {0, true, control | alt, true},
      {shift | control, false, shift | control, true},
      {shift | control, false, shift | control | alt, false},
      {shift | control, false, shift, false},
      {alt, false, 2048, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bound << (c.ignore ? " ignoring" : "") << " pressed " << c.pressed);
    EXPECT_EQ(makeBinding("b", 65, c.bound, c.ignore)->modifiersMatch(c.pressed), c.matches);
  }
}

TEST(UIKeyBindings, ListFindsByKeyAndByNameAndReplacesByKey) {
  igSmartPointer<qenKeyBindList> list = qenKeyBindList::_instantiateRef();
  EXPECT_EQ(list->findKeyBinding(65, 0), -1);
  EXPECT_EQ(list->findByName("Jump"), -1);
  list->append(makeBinding("Forward", 87, 0).get());
  list->append(makeBinding("ForwardAny", 87, 2048).get());
  list->append(makeBinding("Jump", 32, qenKeyBinding::kShift).get());
  list->append(makeBinding("Chat", 13, 0, true).get());

  struct Case {
    int16_t key;
    int16_t modifiers;
    int32_t index;
  };
  const Case cases[] = {
      {87, 0, 0},                    // the first matching binding of the key
      {87, qenKeyBinding::kAlt, 1},  // only the "any" binding matches Alt
      {32, qenKeyBinding::kShift, 2},
      {32, 0, -1},
      {13, qenKeyBinding::kControl, 3},
      {99, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(list->findKeyBinding(c.key, c.modifiers), c.index) << c.key << " " << c.modifiers;

  EXPECT_EQ(list->findByName("jump"), 2);
  EXPECT_EQ(list->findByName(""), -1);
  EXPECT_EQ(list->findByName(nullptr), -1);
  EXPECT_EQ(list->findByName("Crouch"), -1);

  // A binding replaces the one its key and modifiers find and goes to the end; a binding of a
  // free key is appended.
  auto moved = makeBinding("Leap", 32, qenKeyBinding::kShift);
  list->replaceOrAppend(moved.get());
  ASSERT_EQ(list->getCount(), 4);
  EXPECT_EQ(list->get(3), moved.get());
  EXPECT_EQ(list->findByName("Jump"), -1);
  EXPECT_EQ(list->findByName("Chat"), 2);
  auto crouch = makeBinding("Crouch", 67, 0);
  list->replaceOrAppend(crouch.get());
  ASSERT_EQ(list->getCount(), 5);
  EXPECT_EQ(list->get(4), crouch.get());
  // Appending the same binding again keeps one copy of it, at the end.
  list->replaceOrAppend(moved.get());
  ASSERT_EQ(list->getCount(), 5);
  EXPECT_EQ(list->get(4), moved.get());
}

// Hold events run the hold binding's action with the held time; the base and command bindings
// do nothing with them.
TEST(UIKeyBindings, HoldBindingRunsItsAction) {
  igSmartPointer<qenActionHoldKeyBinding> binding = qenActionHoldKeyBinding::_instantiateRef();
  binding->processHold(0.5f);  // no action: nothing
  igSmartPointer<qenUITestRecordingAction> action = qenUITestRecordingAction::_instantiateRef();
  binding->setAction(action.get());
  binding->processHold(0.25f);
  binding->processHold(0.0f);
  binding->processPress(0);
  binding->processUnpress(0);
  EXPECT_EQ(action->values, (std::vector<float>{0.25f, 0.0f}));
}

// The player's changes come back as written, with the default file's version; an empty list
// still carries the version. Fields at their defaults are left out of the file.
TEST(UIKeyBindings, SavedBindingsRoundTripThroughXML) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  struct Saved {
    const char* name;
    int16_t key;
    int16_t modifiers;
  };
  const std::vector<Saved> saved = {{"Jump", 74, 0}, {"Fire", 1, qenKeyBinding::kShift | qenKeyBinding::kControl}};
  for (const auto& entries : {saved, std::vector<Saved>{}}) {
    SCOPED_TRACE(entries.size());
    igSmartPointer<qenSavedKeyBindingList> list = qenSavedKeyBindingList::_instantiateRef();
    list->setVersion(7);
    for (const Saved& s : entries) {
      igSmartPointer<qenSavedKeyBinding> entry = qenSavedKeyBinding::_instantiateRef();
      entry->setName(s.name);
      entry->setKey(s.key);
      entry->setModifiers(s.modifiers);
      list->append(entry.get());
    }
    const std::string path = folder.path() + "/keybindings_en.xml";
    ASSERT_TRUE(writeObjectToXML(list.get(), path.c_str()));
    igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
    auto* back = qenSavedKeyBindingList::dynamicCast(read.get());
    ASSERT_NE(back, nullptr) << readFileText(path);
    EXPECT_EQ(back->getVersion(), 7);
    ASSERT_EQ(back->getCount(), static_cast<int32_t>(entries.size()));
    for (int32_t i = 0; i < back->getCount(); ++i) {
      EXPECT_STREQ(back->get(i)->getName(), entries[i].name);
      EXPECT_EQ(back->get(i)->getKey(), entries[i].key);
      EXPECT_EQ(back->get(i)->getModifiers(), entries[i].modifiers);
    }
  }
}

// A default file mixes binding kinds; each comes back as its own class.
TEST(UIKeyBindings, DefaultBindingListKeepsEachBindingsClass) {
  uilib_arkRegister();
  MetaMapScope metaMap;
  TempDir folder;
  igSmartPointer<qenKeyBindList> list = qenKeyBindList::_instantiateRef();
  list->setVersion(3);
  igSmartPointer<qenCommandKeyBinding> fire = qenCommandKeyBinding::_instantiateRef();
  fire->setName("Fire");
  fire->setKey(1);
  fire->setPressCommand("fire all");
  fire->setUnpressCommand("");
  list->append(fire.get());
  igSmartPointer<qenActionHoldKeyBinding> turn = qenActionHoldKeyBinding::_instantiateRef();
  turn->setName("TurnLeft");
  turn->setKey(65);
  turn->setModifiers(2048);
  list->append(turn.get());
  const std::string path = folder.path() + "/keybind_default_en.xml";
  ASSERT_TRUE(writeObjectToXML(list.get(), path.c_str()));
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  auto* back = qenKeyBindList::dynamicCast(read.get());
  ASSERT_NE(back, nullptr) << readFileText(path);
  EXPECT_EQ(back->getVersion(), 3);
  ASSERT_EQ(back->getCount(), 2);
  auto* fireBack = qenCommandKeyBinding::dynamicCast(back->get(0));
  ASSERT_NE(fireBack, nullptr);
  EXPECT_STREQ(fireBack->getPressCommand(), "fire all");
  EXPECT_STREQ(fireBack->getBindingGroup(), "W_Keybind_General");
  auto* turnBack = qenActionHoldKeyBinding::dynamicCast(back->get(1));
  ASSERT_NE(turnBack, nullptr);
  EXPECT_EQ(turnBack->getModifiers(), 2048);
  EXPECT_EQ(back->findKeyBinding(65, qenKeyBinding::kControl), 1);
}

TEST(UIFileCache, EntryTimesCompareAsFileTimes) {
  igSmartPointer<qenUCCacheEntry> entry = qenUCCacheEntry::_instantiateRef();
  const uint64_t time = 133500000000000000ull;  // a file time of 2024
  entry->setTime(time);
  struct Case {
    uint64_t other;
    int32_t result;
  };
  const Case cases[] = {{time + 1, -1}, {time, 0}, {time - 1, 1}, {0, 1}, {~0ull, -1}};
  for (const Case& c : cases) EXPECT_EQ(entry->compareTime(c.other), c.result) << c.other;
}

// A section that sets neither limit leaves both at 0; keys that are present change them.
TEST(UIFileCache, ConfigurationReadsItsSection) {
  TempDir dir;
  igSmartPointer<igRegistry> registry = igRegistry::_instantiateRef();
  ASSERT_TRUE(registry->load(
      dir.write("client.ini", "[FeaturedItemCache]\nuseCreationTime = true\n[Other]\nmaxFiles = 12\nmaxHours = 48\n")
          .c_str()));
  igSmartPointer<qenUCCacheManagerConfig> config = qenUCCacheManagerConfig::_instantiateRef();
  EXPECT_TRUE(config->readFromRegistry(registry.get(), "FeaturedItemCache", false, false));
  EXPECT_EQ(config->getMaxFiles(), 0);
  EXPECT_EQ(config->getMaxHours(), 0);
  EXPECT_TRUE(config->getUseCreationTime());
  EXPECT_TRUE(config->readFromRegistry(registry.get(), "Other", false, false));
  EXPECT_EQ(config->getMaxFiles(), 12);
  EXPECT_EQ(config->getMaxHours(), 48);
}

}  // namespace keyBindingsTest
}  // namespace Zez::Qen
