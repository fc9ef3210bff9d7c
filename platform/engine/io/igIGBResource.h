#pragma once
// The scene-file resource cache: loaded scene files by name, each a directory of info objects,
// and a system directory of process-wide entries: "shaderInfo" (an igShaderInfo holding the
// shader factories) and "image info" (an igImageInfo that resolves the external images scene
// files name).
//
// External images: a scene file may hold an image by reference only (its pixels dropped with
// igImage::makeExternal before saving). Reading such an image asks the system directory's
// image information to resolve "image:" followed by the image's file name, with the folder of
// the scene file being read; the information loads each file once and the image takes its
// pixels (shared, not copied).
#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {

class igImage;
class igImageList;

class igShaderInfo : public igInfo {
  IG_DECLARE_CLASS(igShaderInfo, igInfo)

 public:
  IG_FIELD(igSmartPointer<igObjectList>, factoryList);
  igObjectList* getFactoryList() const { return _factoryList.get(); }
  void setFactoryList(igObjectList* list) { _factoryList = list; }
};

class igImageInfo : public igInfo {
  IG_DECLARE_CLASS(igImageInfo, igInfo)

 public:
  static constexpr const char* kKeyPrefix = "image:";

  IG_FIELD(igSmartPointer<igImageList>, images);
  using igInfo::resolve;
  // The image a key names, loaded on first request from `directory` (the folder of the scene
  // file being read, or null); null for other keys or an image that cannot be loaded.
  virtual igImage* resolve(const char* key, const char* directory);
  igImageList* getImages() const { return _images.get(); }

 protected:
  // The image object a resolved name is loaded into.
  virtual igSmartPointer<igImage> newImage();
};

class igIGBResource : public igNamedObject {
  IG_DECLARE_CLASS(igIGBResource, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<igObjectList>, systemDirectory);

  // The process-wide cache, made on first use with its two system entries.
  static igIGBResource* getResource();

  igObjectList* getSystemDirectory() const { return _systemDirectory.get(); }
  // The first system entry of that name, or of that class (or a subclass); null when none.
  igInfo* findSystemInfo(const char* name) const;
  igInfo* findSystemInfoByType(igMetaObject* meta) const;
  // Removes every system entry of that name; how many.
  int32_t removeSystemInfo(const char* name);
  void appendSystemInfo(igInfo* info);
  igImageInfo* getImageInfo() const;

  // Reads a scene file once and keeps its directory under the name; null when it cannot be read.
  igObjectList* load(const char* file);
  igObjectList* getDirectory(const char* file) const;
  bool unload(const char* file);
  void unloadAll() { _files.clear(); }

 private:
  std::map<std::string, igSmartPointer<igObjectList>> _files;
};

}  // namespace Core
}  // namespace Zez
