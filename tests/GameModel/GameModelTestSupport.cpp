#include "GameModelTestSupport.h"

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenLongTimer.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/support/TestClassList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {
VEXIL_TEST_CLASS_LIST(GameModelTests)

IG_IMPLEMENT_CLASS(qenTestEventListener, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEventListener)
}  // namespace Zez::Qen

void GameModelTest::SetUp() {
  libGameModel_arkRegister();
  qenMetaMap::init();
  initTools(1);
  setClock(0);
  managerScope.install(&manager);
}

void GameModelTest::TearDown() {
  manager.forceDestroyAll();
  managerScope.restore();
  qenGlobalListener::cleanup();
  qenSharedObject::clearClasses();
  qenMetaMap::cleanup();
  cleanupTools();
}

qenSharedMeta* GameModelTest::addClass(int dbId, igMetaObject* meta, bool topLevel) {
  return qenSharedObject::registerClass(dbId, meta, topLevel ? qenEnums::Login : qenEnums::Unknown_Server,
                                        qenEnums::Unknown_Server);
}

void GameModelTest::setClock(int64_t milliseconds, int64_t extraNanoseconds) {
  qenLongTimer* clock = getClock();
  ASSERT_NE(clock, nullptr);
  clock->setResetTime(milliseconds * 1000000 + extraNanoseconds);
  clock->reset();
}

std::unique_ptr<CPackedData> GameModelTest::receive(const CPackedData& packet, std::vector<char>& storage) {
  storage.assign(packet.data(), packet.data() + packet.size());
  auto received = std::make_unique<CPackedData>(storage.data(), static_cast<int>(storage.size()));
  received->GetUint8();
  return received;
}

std::vector<std::string> ownFieldsOf(const Zez::igMetaObject* meta) {
  std::vector<std::string> out;
  for (int32_t i = meta->getInheritedFieldCount(); i < meta->getMetaFieldCount(); ++i) {
    const Zez::igMetaField* field = meta->getIndexedMetaField(i);
    out.push_back(std::string(field->getName()) + ":" + field->getMeta()->getName());
  }
  return out;
}

void expectClassShape(const ClassShape& shape) {
  SCOPED_TRACE(shape.name);
  Zez::igMetaObject* meta = shape.meta();
  ASSERT_NE(meta, nullptr);
  EXPECT_TRUE(meta->isRegistered());
  EXPECT_STREQ(meta->getName(), shape.name);
  ASSERT_NE(meta->getParent(), nullptr);
  EXPECT_STREQ(meta->getParent()->getName(), shape.base);
  EXPECT_EQ(meta->isAbstract(), shape.abstract);
  EXPECT_EQ(ownFieldsOf(meta), shape.fields);
}

std::vector<std::string> replicatedFieldsOf(const qenSharedMeta* classData) {
  std::vector<std::string> out;
  for (int i = 0; i < classData->getFieldCount(); ++i) {
    const qenSharedMetaField* d = classData->getField(i);
    const std::string name = d->getField()->getName();
    if (name == "_id" || name == "_sourceServer") continue;
    out.push_back(name + " " + std::to_string(d->_sendInPackets) + " " + std::to_string(d->_sendOnUpdate) + " " +
                  std::to_string(d->_storeInDb));
  }
  return out;
}

void expectReplicatedFieldsEndWith(const qenSharedMeta* classData, const std::vector<std::string>& ownFields) {
  ASSERT_NE(classData, nullptr);
  const std::vector<std::string> all = replicatedFieldsOf(classData);
  ASSERT_GE(all.size(), ownFields.size());
  EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<std::ptrdiff_t>(ownFields.size()), all.end()), ownFields);
}
