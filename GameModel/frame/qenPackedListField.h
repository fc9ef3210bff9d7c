#pragma once
// A packed record's list field goes after the record's own fields. A record made without the
// engine has no list: it packs an empty one and reads into a new one.
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

// The list to pack: the record's own, or an empty one.
template <class List>
igSmartPointer<List> listToPack(const igSmartPointer<List>& list) {
  if (list) return list;
  return List::_instantiateRef();
}

// The list to read into: the record's own, made first when missing.
template <class List>
List* listToUnpack(igSmartPointer<List>& list) {
  if (!list) list = List::_instantiateRef();
  return list.get();
}

}  // namespace Zez::Qen
