#pragma once
// A fixture for game-model tests that replicate: it installs its own object manager, a frozen
// global clock and a log capture, registers the game-model classes and the meta map, and puts
// classes into the class table on request. Everything is undone afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/PackedData.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectManagerScope.h"

// A new object of class T, held as T or as any of its bases.
template <class T>
Zez::igSmartPointer<T> fresh() {
  return T::_instantiateRef();
}

namespace Zez::Qen {

// Records the events raised on the object it listens to.
class qenTestEventListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestEventListener, qenObjectListener)
 public:
  std::vector<Event> events;
  void event(qenSharedObject*, Event value) override { events.push_back(value); }
};

}  // namespace Zez::Qen

// One class's registered shape, as the tables of a subsystem list it.
struct ClassShape {
  Zez::igMetaGetterFn meta;
  const char* name;
  const char* base;
  bool abstract;
  std::vector<std::string> fields;  // own fields as "name:kind", in order
};

// The fields a class declares itself (after its base's), as "name:kind".
std::vector<std::string> ownFieldsOf(const Zez::igMetaObject* meta);

// Checks that the class is registered under its name with its base, abstract flag and own fields.
void expectClassShape(const ClassShape& shape);

// A class table entry's replicated fields after the core's id and source server, as
// "name send update store" with each flag 0 or 1.
std::vector<std::string> replicatedFieldsOf(const Zez::Qen::qenSharedMeta* classData);

// Checks that a class table entry's replicated fields end with the class's own, in order (as
// replicatedFieldsOf writes them).
void expectReplicatedFieldsEndWith(const Zez::Qen::qenSharedMeta* classData, const std::vector<std::string>& ownFields);

class GameModelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Enters the class in the class table under `dbId`; a top-level database class when `topLevel`.
  static Zez::Qen::qenSharedMeta* addClass(int dbId, Zez::igMetaObject* meta, bool topLevel = false);
  // Stops the global clock at `milliseconds` (plus `extraNanoseconds`).
  static void setClock(int64_t milliseconds, int64_t extraNanoseconds = 0);
  // The bytes of `packet` as a received message, its kind byte already read.
  static std::unique_ptr<CPackedData> receive(const CPackedData& packet, std::vector<char>& storage);
  // The packet's bytes as text, for byte-exact comparisons.
  static std::string bytesOf(const CPackedData& packet) { return std::string(packet.data(), packet.size()); }

  LogCapture log;
  Zez::Qen::SharedObjectManager manager;
  ObjectManagerScope managerScope;
};
