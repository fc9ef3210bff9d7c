#pragma once
// For the fuzz targets whose input names classes: every BaseKit class registered and the meta
// map built over them, once per process.
#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMetaMap.h"

inline void fuzzMapBaseKitClassesOnce() {
  static const bool mapped = [] {
    Zez::Qen::libBaseKit_arkRegister();
    Zez::Qen::qenMetaMap::init();
    return true;
  }();
  (void)mapped;
}
