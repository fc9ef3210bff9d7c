// Shared preferences: look-up by name ignoring ASCII case, bounds of the index getter.
#include "GameModel/character/qenSharedPref.h"
#include "GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace sharedPrefTest {

class SharedPrefTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    ASSERT_NE(addClass(70, qenSharedPref::getClassMetaSafe()), nullptr);
    ASSERT_NE(addClass(71, qenSharedPrefList::getClassMetaSafe()), nullptr);
    prefs = qenSharedPrefList::_instantiateRef();
  }
  void TearDown() override {
    prefs = nullptr;
    GameModelTest::TearDown();
  }
  qenSharedPref* add(const char* name, const char* value) {
    igSmartPointer<qenSharedPref> pref = qenSharedPref::_instantiateRef();
    pref->setName(name);
    pref->setValue(value);
    prefs->append(pref.get(), true);
    return pref.get();
  }

  igSmartPointer<qenSharedPrefList> prefs;
};

TEST_F(SharedPrefTest, FindByNameIgnoresAsciiCaseAndAnswersTheFirst) {
  EXPECT_EQ(prefs->findByName("MaxVisibleAvatars"), nullptr);
  add("ToolbarButtons", "1,2,3");
  qenSharedPref* max = add("MaxVisibleAvatars", "40");
  add("MAXVISIBLEAVATARS", "10");
  EXPECT_EQ(prefs->findByName("maxvisibleavatars"), max);
  EXPECT_STREQ(prefs->findByName("MaxVisibleAvatars")->getValue(), "40");
  EXPECT_EQ(prefs->findByName("MaxVisible"), nullptr);
  EXPECT_EQ(prefs->findByName(nullptr), nullptr);
  // Only ASCII letters fold: bytes above 127 compare as they are.
  add("Voil\xC3\xA0", "x");
  EXPECT_EQ(prefs->findByName("VOIL\xC3\x80"), nullptr);
  EXPECT_NE(prefs->findByName("voil\xC3\xA0"), nullptr);
}

TEST_F(SharedPrefTest, IndexGetterAnswersNullOutsideTheList) {
  qenSharedPref* first = add("A", "1");
  EXPECT_EQ(prefs->getPrefCount(), 1);
  EXPECT_EQ(prefs->getPref(0), first);
  EXPECT_EQ(prefs->getPref(prefs->getPrefCount()), nullptr);
  EXPECT_EQ(prefs->getPref(-1), nullptr);
  EXPECT_STREQ(first->getName(), "A");
  EXPECT_EQ(first->getParent(), prefs.get());
}

TEST_F(SharedPrefTest, ElementOfAnotherClassIsReportedAndPassedOver) {
  // A shared object of another class in the list.
  igSmartPointer<qenSharedPrefList> stranger = qenSharedPrefList::_instantiateRef();
  prefs->appendUntyped(stranger.get(), true);
  qenSharedPref* real = add("Radar", "on");
  EXPECT_EQ(prefs->findByName("radar"), real);
  EXPECT_TRUE(LogCapture::contains("assertCast: Object is of type qenSharedPrefList instead of qenSharedPref"))
      << LogCapture::dump();
}

}  // namespace sharedPrefTest
