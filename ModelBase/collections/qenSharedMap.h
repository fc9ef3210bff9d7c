#pragma once
// A replicated ordered map. The whole map travels in every packet: a 16-bit count, then each
// entry in ascending key order. Every non-const accessor marks the map dirty before it returns,
// whether or not the caller then changes anything; the const ones mark nothing.
//
// Plain values (integers, enumerations) travel as raw little-endian blocks, key then value.
// Shared-object values (V a qenSharedObject class) are counted references to objects whose
// parent is the map: a packet carries each key with the value's 64-bit id (the value travels in
// messages of its own, sent to the same listener in a create), a database record each key with
// the value's whole record.
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>

#include "BaseKit/config/qenEnums.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenObjectListener.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

// Logs a map whose entries do not fit in one block (the first 65,535 travel).
void qenLogSharedMapTooLarge(const qenSharedObject* map, size_t count);
// Logs a value id of a packet that names no object (the entry is skipped).
void qenLogSharedMapMissingValue(int64_t id, qenEnums::PacketType type);
// Logs a value of a packet that cannot be taken: of another class, or the map itself or one of
// its ancestors (adopting it would close a parent cycle).
void qenLogSharedMapRefusedValue(const qenSharedObject* map, const qenSharedObject* value);
// Whether `object` is `start` or one of its ancestors (the walk is bounded).
bool qenSharedMapIsSelfOrAncestor(const qenSharedObject* start, const qenSharedObject* object);

template <class K, class V>
class qenSharedMap : public qenSharedObject {
 public:
  static constexpr bool kObjectValues = std::is_base_of_v<qenSharedObject, V>;
  // What one entry holds: the value itself, or a counted reference to a shared object.
  using mapped_type = std::conditional_t<kObjectValues, igSmartPointer<V>, V>;
  using map_type = std::map<K, mapped_type>;
  using iterator = typename map_type::iterator;
  using const_iterator = typename map_type::const_iterator;

  size_t size() const { return _map ? _map->size() : 0; }
  iterator begin() {
    markDirty();
    return values().begin();
  }
  iterator end() {
    markDirty();
    return values().end();
  }
  const_iterator begin() const { return _map ? _map->cbegin() : empty().cbegin(); }
  const_iterator end() const { return _map ? _map->cend() : empty().cend(); }
  iterator find(const K& key) {
    markDirty();
    return values().find(key);
  }
  const_iterator find(const K& key) const { return _map ? _map->find(key) : empty().cend(); }
  // A shared-object value that leaves the map loses the map as its parent.
  void erase(iterator it) {
    if constexpr (kObjectValues) orphan(it->second.get());
    values().erase(it);
    markDirty();
  }
  void clear() {
    orphanAll();
    values().clear();
    markDirty();
  }
  // Inserts the key with a value-initialised value (a null reference) when it is missing.
  // Storing an object through it leaves the object's parent to the caller.
  mapped_type& operator[](const K& key) {
    markDirty();
    return values()[key];
  }

  // The map as one stored value (its database block).
  void pack(CPackedData* data) const { writeBlock(data, qenEnums::PACKET_DATABASE, nullptr); }
  void unpack(CPackedData* data) { readBlock(data, qenEnums::PACKET_DATABASE); }

  void userInstantiate(bool flag) override {
    qenSharedObject::userInstantiate(flag);
    values();
  }
  void userRelease() override {
    orphanAll();
    _map.reset();
    qenSharedObject::userRelease();
  }
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override {
    writeBlock(data, type, listener);
  }
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override {
    readBlock(data, type);
    return true;
  }

  // --- shared-object values: their listeners, cleaning and database life ----------------------
  void sendAllChildren(qenObjectListener* listener) override {
    if constexpr (kObjectValues) {
      if (listener != nullptr)
        for (auto& value : snapshot()) listener->send(value.get());
    }
    qenSharedObject::sendAllChildren(listener);
  }
  void preDestroyPacket(qenObjectListener* listener) override {
    if constexpr (kObjectValues) {
      if (listener != nullptr)
        for (auto& value : snapshot()) listener->destroy(value.get());
    }
    qenSharedObject::preDestroyPacket(listener);
  }
  void makeClean(bool force) override {
    bool valueStillDirty = false;
    if constexpr (kObjectValues) {
      if (force || getFlag(SO_ChildUpdateDirty)) {
        for (auto& value : snapshot()) {
          value->makeClean(force);
          if (value->getFlag(SO_UpdateDirtyGuaranteed) || value->getFlag(SO_ChildUpdateDirty)) valueStillDirty = true;
        }
      }
    }
    qenSharedObject::makeClean(force);
    if (valueStillDirty) setFlag(SO_ChildUpdateDirty, true);
  }
  void preRelease() override {
    orphanAll();
    qenSharedObject::preRelease();
  }
  void preAddToDatabase() override {
    if constexpr (kObjectValues) {
      for (auto& value : snapshot())
        if (value->getLocalId() == -1) value->addToDatabase(-1);
    }
    qenSharedObject::preAddToDatabase();
  }
  void postWriteToDatabase(bool flag) override {
    if constexpr (kObjectValues) {
      for (auto& value : snapshot()) value->writeToDatabaseInternal(flag, false, nullptr);
    }
    qenSharedObject::postWriteToDatabase(flag);
  }
  void postRemoveFromDatabase() override {
    if constexpr (kObjectValues) {
      for (auto& value : snapshot()) value->removeFromDatabase();
    }
    qenSharedObject::postRemoveFromDatabase();
  }
  void callPostReadFromDatabase() override {
    if constexpr (kObjectValues) {
      for (auto& value : snapshot()) value->callPostReadFromDatabase();
    }
    qenSharedObject::callPostReadFromDatabase();
  }

 private:
  map_type& values() {
    if (!_map) _map = std::make_unique<map_type>();
    return *_map;
  }
  static const map_type& empty() {
    static const map_type s_empty;
    return s_empty;
  }
  // The values held now, each with a reference, so that a callback may change the map while
  // they are walked. Null entries are left out.
  std::vector<igSmartPointer<qenSharedObject>> snapshot() const {
    std::vector<igSmartPointer<qenSharedObject>> out;
    if constexpr (kObjectValues) {
      if (_map) {
        out.reserve(_map->size());
        for (const auto& entry : *_map)
          if (entry.second) out.emplace_back(entry.second.get());
      }
    }
    return out;
  }
  void orphan(qenSharedObject* value) {
    if (value != nullptr && value->getParent() == this) value->setParent(nullptr);
  }
  void orphanAll() {
    if constexpr (kObjectValues) {
      if (_map)
        for (auto& entry : *_map) orphan(entry.second.get());
    }
  }

  void writeBlock(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) const {
    if (data == nullptr) return;
    size_t count = size();
    if (count > 0xFFFF) {
      qenLogSharedMapTooLarge(this, count);
      count = 0xFFFF;
    }
    data->PutUint16(static_cast<uint16_t>(count));
    if (count == 0) return;
    size_t written = 0;
    for (auto it = _map->cbegin(); it != _map->cend() && written < count; ++it, ++written) {
      data->PutData(&it->first, sizeof(K));
      if constexpr (kObjectValues) {
        qenSharedObject* value = it->second.get();
        if (type == qenEnums::PACKET_DATABASE) {
          // A null value stands as a record of class -1, which a reader skips.
          if (value != nullptr) {
            value->buildDatabasePacket(data, false);
          } else {
            data->PutInt32(-1);
          }
          continue;
        }
        data->PutInt64(value != nullptr ? value->getId() : -1);
        if (type == qenEnums::PACKET_CREATE && value != nullptr && listener != nullptr) listener->send(value);
      } else {
        (void)type;
        (void)listener;
        data->PutData(&it->second, sizeof(V));
      }
    }
  }

  void readBlock(CPackedData* data, qenEnums::PacketType type) {
    if (data == nullptr) return;
    orphanAll();
    map_type& m = values();
    m.clear();
    // Unsigned, as writers send up to 65,535 entries.
    const int count = data->GetUint16();
    for (int i = 0; i < count; ++i) {
      if (data->GetGetIndex() >= data->size()) break;
      K key{};
      data->GetData(&key, sizeof(K));
      if constexpr (kObjectValues) {
        igSmartPointer<qenSharedObject> value;
        if (type == qenEnums::PACKET_DATABASE) {
          value = qenSharedObject::createFromDatabase(data, false, true);
          if (!value) continue;
        } else {
          const int64_t id = data->GetInt64();
          if (g_pObjectManager != nullptr) value = g_pObjectManager->find(id);
          if (!value) {
            qenLogSharedMapMissingValue(id, type);
            continue;
          }
        }
        if (!value->isOfType(V::getClassMeta()) || qenSharedMapIsSelfOrAncestor(this, value.get())) {
          qenLogSharedMapRefusedValue(this, value.get());
          continue;
        }
        value->setParent(this);
        mapped_type& slot = m[key];
        if (slot && slot.get() != value.get()) orphan(slot.get());
        slot = static_cast<V*>(value.get());
      } else {
        (void)type;
        V value{};
        data->GetData(&value, sizeof(V));
        m.emplace(key, value);  // a repeated key keeps the first value read
      }
    }
  }

  std::unique_ptr<map_type> _map;
};

}  // namespace Zez::Qen
