#pragma once
// Side infos as a client holds them after an encounter's sides arrive, and the expected bytes of
// the records the encounter calls carry.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "GameModel/encounters/qenEncounterInfo.h"

namespace Zez::Qen {

// A coup on the side with that id (and no name).
inline igSmartPointer<qenCoup> coupOn(uint32_t id) {
  igSmartPointer<qenCoup> coup = qenCoup::_instantiateRef();
  coup->setTargetNameID(id);
  return coup;
}

// Side infos with the given ids, each able to attack every other one and allied only to itself.
inline igSmartPointer<qenSideInfoList> hostileSides(std::initializer_list<uint32_t> ids) {
  igSmartPointer<qenSideInfoList> sides = qenSideInfoList::_instantiateRef();
  for (uint32_t id : ids) {
    igSmartPointer<qenSideInfo> side = qenSideInfo::_instantiateRef();
    side->setSideNameID(id);
    for (uint32_t other : ids)
      if (other != id) side->getAttackMap()->addCoup(coupOn(other).get());
    sides->append(side.get());
  }
  return sides;
}

// Expected packed bytes, written the way the generic field packing writes them: strings as a
// 16-bit length and the bytes (tag 'i'), other fields as their raw bytes (tag 'h' and a 32-bit
// length), list counts as 16-bit values (tag 'd'). Starts with the packet's header byte.
class WireBytes {
 public:
  explicit WireBytes(bool tagged) : _tagged(tagged), _bytes(1, tagged ? '\x01' : '\x00') {}
  WireBytes& text(const char* s) {
    if (_tagged) _bytes += 'i';
    const uint16_t n = static_cast<uint16_t>(std::strlen(s));
    raw(n);
    _bytes.append(s, n);
    return *this;
  }
  template <class T>
  WireBytes& field(T value) {
    if (_tagged) {
      _bytes += 'h';
      raw(static_cast<uint32_t>(sizeof(T)));
    }
    return raw(value);
  }
  WireBytes& count(uint16_t n) {
    if (_tagged) _bytes += 'd';
    return raw(n);
  }
  const std::string& str() const { return _bytes; }

 private:
  template <class T>
  WireBytes& raw(T value) {
    char b[sizeof(T)];
    std::memcpy(b, &value, sizeof(T));
    _bytes.append(b, sizeof(T));
    return *this;
  }
  bool _tagged;
  std::string _bytes;
};

}  // namespace Zez::Qen
