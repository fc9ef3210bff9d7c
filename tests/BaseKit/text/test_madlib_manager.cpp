#include <gtest/gtest.h>

#include "BaseKit/text/qenMadlibManager.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "StringKeyFixture.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// The client's kind of madlib manager: tokens go to the descriptor's own madlib sets.
class qenTestMadlibManager : public qenMadlibManagerBase {
  IG_DECLARE_CLASS(qenTestMadlibManager, qenMadlibManagerBase)
 public:
  qenStringKeyDesc* findMatch(const char* token, qenMadlibParameterList* list) override {
    return list ? list->findMatch(token) : nullptr;
  }
};
IG_IMPLEMENT_CLASS(qenTestMadlibManager, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestMadlibManager)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace madlibManagerTest {

using MadlibManager = StringKeyFixture;

TEST_F(MadlibManager, TokensWithoutAnArgumentGoToTheMadlibManager) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create("madlib", true, false);
  igSmartPointer<qenMadlibParameters> npc = qenMadlibParameters::_instantiateRef();
  npc->getStringDesc()->addStringLiteral("title", "The bosun");
  desc->addMadlib("npc", npc);

  EXPECT_STREQ(desc->eval(), "!!npc(guard).title!! waits");
  EXPECT_TRUE(LogCapture::contains("callback: Madlib manager is not initialized"));

  igSmartPointer<qenTestMadlibManager> manager = qenTestMadlibManager::_instantiateRef();
  qenMadlibManagerBase::setInstance(manager);
  EXPECT_STREQ(desc->eval(), "The bosun waits");
  manager->cleanup();
  EXPECT_EQ(qenMadlibManagerBase::getInstance(), nullptr);
}

TEST(MadlibManagerBase, ResetReleasesBothParameterSets) {
  igSmartPointer<qenTestMadlibManager> manager = qenTestMadlibManager::_instantiateRef();
  igSmartPointer<qenMadlibParameters> npc = qenMadlibParameters::_instantiateRef();
  manager->setNpcParameters(npc);
  manager->setPersonaParameters(npc);
  EXPECT_EQ(npc->getRefCount(), 3);
  manager->reset();
  EXPECT_EQ(manager->getNpcParameters(), nullptr);
  EXPECT_EQ(npc->getRefCount(), 1);
}

}  // namespace madlibManagerTest
