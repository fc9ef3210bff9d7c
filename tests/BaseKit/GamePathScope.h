#pragma once
// Makes a folder the game path for one test and puts the previous working folder and game
// path back afterwards.
#include <unistd.h>

#include <string>

#include "NetBase/util/GamePaths.h"
#include "platform/os/Path.h"

class GamePathScope {
 public:
  explicit GamePathScope(const std::string& folder) : _saved(qplat::currentDirectory()) {
    if (::chdir(folder.c_str()) == 0) InitGamePath(false, nullptr);
  }
  ~GamePathScope() {
    if (::chdir(_saved.c_str()) == 0) InitGamePath(false, nullptr);
  }

 private:
  std::string _saved;
};
