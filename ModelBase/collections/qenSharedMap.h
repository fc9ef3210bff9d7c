#pragma once
// A replicated ordered map. The whole map travels in every packet: a 16-bit count, then each
// key and value as raw little-endian blocks in ascending key order. Every non-const accessor
// marks the map dirty before it returns, whether or not the caller then changes anything.
#include <cstdint>
#include <map>
#include <memory>

#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

// Logs a map whose entries do not fit in one block (the first 65,535 travel).
void qenLogSharedMapTooLarge(const qenSharedObject* map, size_t count);

template <class K, class V>
class qenSharedMap : public qenSharedObject {
 public:
  using map_type = std::map<K, V>;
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
  void erase(iterator it) {
    values().erase(it);
    markDirty();
  }
  void clear() {
    values().clear();
    markDirty();
  }
  // Inserts the key with a value-initialised value when it is missing.
  V& operator[](const K& key) {
    markDirty();
    return values()[key];
  }

  // The map as one stored value (its database block).
  void pack(CPackedData* data) const { writeBlock(data); }
  void unpack(CPackedData* data) { readBlock(data); }

  void userInstantiate(bool flag) override {
    qenSharedObject::userInstantiate(flag);
    values();
  }
  void userRelease() override {
    _map.reset();
    qenSharedObject::userRelease();
  }
  void preBuildPacket(CPackedData* data, qenEnums::PacketType, qenObjectListener*) override { writeBlock(data); }
  bool preParsePacket(CPackedData* data, qenEnums::PacketType) override {
    readBlock(data);
    return true;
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
  void writeBlock(CPackedData* data) const {
    if (data == nullptr) return;
    size_t count = size();
    if (count > 0xFFFF) {
      qenLogSharedMapTooLarge(this, count);
      count = 0xFFFF;
    }
    data->PutUint16(static_cast<uint16_t>(count));
    size_t written = 0;
    for (auto it = begin(); it != end() && written < count; ++it, ++written) {
      data->PutData(&it->first, sizeof(K));
      data->PutData(&it->second, sizeof(V));
    }
  }
  void readBlock(CPackedData* data) {
    if (data == nullptr) return;
    map_type& m = values();
    m.clear();
    // Unsigned, as writers send up to 65,535 entries.
    const int count = data->GetUint16();
    for (int i = 0; i < count; ++i) {
      if (data->GetGetIndex() >= data->size()) break;
      K key{};
      V value{};
      data->GetData(&key, sizeof(K));
      data->GetData(&value, sizeof(V));
      m.emplace(key, value);  // a repeated key keeps the first value read
    }
  }

  std::unique_ptr<map_type> _map;
};

}  // namespace Zez::Qen
