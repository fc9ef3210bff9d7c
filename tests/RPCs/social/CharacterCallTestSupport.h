#pragma once
// What the tests of the character calls share: a shared-object manager of the test's own holding
// a character, an avatar (a controlled zone object), an accolade type and a container, which is
// none of the three, so an id naming it reads like an id naming nothing; a context that grants
// "SelfWrite" alone; the bytes of an id or a record as a call carries them; and the checks the
// tables share: exact bytes, null refusals, a missing object's policy, the dispatch hook.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainer.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "RpcCallTestSupport.h"

namespace Zez::Qen {

// A player's context whose game-master rights stop at changing the player's own character.
class qenRpcTestSelfWriter : public qenContextObj {
  IG_DECLARE_CLASS(qenRpcTestSelfWriter, qenContextObj)

 public:
  bool checkClientRPC(const CRpc* rpc) const override;
};

}  // namespace Zez::Qen

namespace charactercalltest {

using namespace Zez;
using namespace Zez::Qen;

// The eight bytes of a 64-bit value, low word first, as hexBytes writes them.
inline std::string int64Bytes(int64_t v) {
  CPackedData p(16);
  p.PutInt64(v);
  return rpctest::hexBytes(p.data() + 1, p.size() - 1);
}

// A record's bytes as a call carries them: without the header byte of a buffer of its own.
template <class T>
std::string recordBytes(const T* record) {
  CPackedData p(64);
  record->pack(&p);
  return rpctest::hexBytes(p.data() + 1, p.size() - 1);
}

// `bytes` with the eight bytes at `at` replaced by `id`.
inline std::string withId(std::string bytes, size_t at, int64_t id) {
  CPackedData p(16);
  p.PutInt64(id);
  bytes.replace(at, 8, p.data() + 1, 8);
  return bytes;
}

// An id that no object of the test's manager has.
inline constexpr int64_t kNoObject = 0x0000007F00000999;

// What the dispatch hook was given: the calls addressed to one object.
struct Dispatched {
  int64_t objectId;
  uint32_t fid;
  std::string bytes;
};
inline std::vector<Dispatched>& dispatched() {
  static std::vector<Dispatched> s_dispatched;
  return s_dispatched;
}
inline void captureDispatch(int64_t objectId, uint32_t fid, CPackedData* data) {
  dispatched().push_back({objectId, fid, std::string(data->data(), data->size())});
}

class CharacterCallsTest : public rpctest::CallTableTest {
 protected:
  void SetUp() override {
    previousManager = g_pObjectManager;
    g_pObjectManager = &manager;
    qenSharedObject::registerClass(61, qenCharacter::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(62, qenAvatar::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(63, qenAccoladeType::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    qenSharedObject::registerClass(64, qenContainer::getClassMetaSafe(), qenEnums::Unknown_Server,
                                   qenEnums::Unknown_Server);
    character = managed<qenCharacter>(0x0301);
    avatar = managed<qenAvatar>(0x0302);
    accolade = managed<qenAccoladeType>(0x0303);
    stranger = managed<qenContainer>(0x0304);
  }
  void TearDown() override {
    CRpcMgr::RegisterDispatchMessage(nullptr);
    dispatched().clear();
    for (qenSharedObject* object :
         {static_cast<qenSharedObject*>(character.get()), static_cast<qenSharedObject*>(avatar.get()),
          static_cast<qenSharedObject*>(accolade.get()), static_cast<qenSharedObject*>(stranger.get())})
      object->removeFromManager();
    character = nullptr;
    avatar = nullptr;
    accolade = nullptr;
    stranger = nullptr;
    manager.forceDestroyAll();
    g_pObjectManager = previousManager;
    qenSharedObject::clearClasses();
  }

  template <class T>
  static igSmartPointer<T> managed(int32_t localId) {
    igSmartPointer<T> object = T::_instantiateRef();
    object->setLocalId(localId);
    object->addToManager(false);
    return object;
  }

  // The avatar as the calls take it.
  const qenControlledZoneObject* target() const { return avatar.get(); }

  SharedObjectManager manager;
  SharedObjectManager* previousManager = nullptr;
  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenAvatar> avatar;
  igSmartPointer<qenAccoladeType> accolade;
  igSmartPointer<qenContainer> stranger;
};

}  // namespace charactercalltest

namespace charactercalltest {

// Receives X's `bytes` with the object id at `at` naming the stranger, then naming nothing:
// each time every value after the id is read (no malformed line), `line` is logged at
// `severity` and the slot does not run. Cut by one byte, the body is dropped as malformed
// before the object is judged, which shows that the values after it were read first.
template <class X>
void expectMissingObjectDropped(const std::string& bytes, size_t at, int64_t strangerId, const std::string& line,
                                LogItemSeverityLevel severity) {
  const std::string name = X{}.GetName();
  const std::string malformed = "Malformed arguments in RPC " + name + "; the call is dropped.";
  for (int64_t id : {strangerId, kNoObject}) {
    LogCapture::clear();
    EXPECT_FALSE(rpctest::receiveCall<X>(withId(bytes, at, id))) << name;
    const CapturedLine* logged = LogCapture::line(line);
    ASSERT_NE(logged, nullptr) << name << "\n" << LogCapture::dump();
    EXPECT_EQ(logged->text, line);
    EXPECT_EQ(logged->severity, severity) << name;
    EXPECT_FALSE(LogCapture::has(malformed)) << LogCapture::dump();
  }
  LogCapture::clear();
  EXPECT_FALSE(rpctest::receiveCall<X>(withId(bytes, at, kNoObject).substr(0, bytes.size() - 1))) << name;
  EXPECT_TRUE(LogCapture::contains(malformed)) << LogCapture::dump();
  EXPECT_FALSE(LogCapture::has(line)) << LogCapture::dump();
}

// Runs `bytes` as a call addressed to `objectId` on a server that trusts its peer, with X's slot
// recording; gives what the slot saw, or nothing when it did not run.
template <class X>
std::optional<std::vector<std::string>> receiveOnObject(int64_t objectId, const std::string& bytes) {
  using Recorder = rpctest::SlotRecorder<X>;
  Recorder::calls = 0;
  X::slot() = &Recorder::handle;
  CGeneratedRpc::setLocalProcessType(qenEnums::Chat);
  igSmartPointer<qenRpcTestServerPeer> peer = qenRpcTestServerPeer::_instantiateRef();
  CPackedData in(bytes.data(), static_cast<int>(bytes.size()));
  X{}.CallBodyOnObject(peer.get(), objectId, in);
  CGeneratedRpc::setLocalProcessType(qenEnums::Client);
  X::slot() = nullptr;
  if (Recorder::calls != 1) return std::nullopt;
  return Recorder::seen;
}

inline std::string skipLine(const char* name) {
  return std::string("Skipping rpc ") + name + " because of a NULL argument, verify=skip.";
}
inline std::string nullLine(const char* name) { return std::string("Invalid NULL argument in ") + name; }

// The calls named were refused for a null object: each logged its line at severity assert.
inline void expectNullRefused(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const CapturedLine* line = LogCapture::line(nullLine(name));
    ASSERT_NE(line, nullptr) << name << "\n" << LogCapture::dump();
    EXPECT_EQ(line->severity, LogSevAssert) << name;
  }
}

// One message as sent, and the bytes it must be.
struct BytesCase {
  const char* what;
  std::string bytes;
  std::string expected;
};
inline void expectBytes(const std::vector<BytesCase>& cases) {
  for (const BytesCase& c : cases) EXPECT_EQ(rpctest::hexBytes(c.bytes), c.expected) << c.what;
}

}  // namespace charactercalltest
