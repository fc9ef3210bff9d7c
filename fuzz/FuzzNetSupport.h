#pragma once
// Shared by the transport fuzz targets: a logger that formats every line, so the dump and the
// log texts run, but writes nowhere.
#include "NetBase/logger/Logger.h"

inline Logger* quietLogger() {
  static Logger* logger = [] {
    auto* l = new Logger("fuzz", nullptr);
    l->setLogLocationMask(0);
    l->setUseDialogs(false);
    for (int c = 0; c < kLogCategoryCount; ++c) l->SetConditional(c, LogSevDetail);
    return l;
  }();
  return logger;
}
