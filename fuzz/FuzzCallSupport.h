#pragma once
// For the remote-call fuzz targets: handlers pass what they are given to `touch`, which reads
// every value and packs every record again (a shared object sent by id gives its id), and keeps
// a sum in `sink` so that none of it is optimised away.
#include <cstddef>
#include <string>
#include <type_traits>

#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {
class qenContextObj;
}

namespace FuzzCalls {

inline volatile size_t sink = 0;

inline void touch(const std::string& text) { sink = sink + text.size(); }

template <class T>
requires requires(const T& r, CPackedData* p) { r.pack(p); }
void touch(const Zez::igSmartPointer<T>& record) {
  if (!record) return;
  CPackedData again(64);
  record->pack(&again);
  sink = sink + again.size();
}

// A shared object sent by id: its id.
template <class T>
requires(!requires(const T& r, CPackedData* p) { r.pack(p); }) && requires(const T& r) { r.getId(); }
void touch(const Zez::igSmartPointer<T>& object) {
  if (object) sink = sink + static_cast<size_t>(object->getId());
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void touch(T value) { sink = sink + static_cast<size_t>(value == value); }

// A handler slot for any generated call: it touches every argument it is given. Bind it with
// `Name::slot() = &FuzzCalls::TouchingHandler<Name>::handle`.
template <class X, class H = typename X::Handler>
struct TouchingHandler;
template <class X, class... P>
struct TouchingHandler<X, void (*)(Zez::Qen::qenContextObj*, P...)> {
  static void handle(Zez::Qen::qenContextObj*, P... values) { (touch(values), ...); }
};

}  // namespace FuzzCalls
