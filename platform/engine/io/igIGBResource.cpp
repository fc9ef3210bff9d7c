#include "platform/engine/io/igIGBResource.h"

#include <cstring>
#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBFile.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igShaderInfo, igCore, IG_CONCRETE, IG_DEPENDS(igObjectList))
void igShaderInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(factoryList).construct();
}

IG_IMPLEMENT_CLASS(igImageInfo, igCore, IG_CONCRETE, IG_DEPENDS(igImageList))
void igImageInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(images).construct();
}

igImage* igImageInfo::resolve(const char* key, const char* directory) {
  const size_t prefix = std::strlen(kKeyPrefix);
  if (!key || std::strncmp(key, kKeyPrefix, prefix) != 0 || key[prefix] == '\0') return nullptr;
  const char* name = key + prefix;
  if (!_images) _images = igImageList::_instantiateRef();
  for (int32_t i = 0; i < _images->getCount(); ++i)
    if (igImage* held = _images->get(i); held && held->getName() && std::strcmp(held->getName(), name) == 0)
      return held;
  igSmartPointer<igImage> image = newImage();
  if (!image) return nullptr;
  const std::string path = directory && *directory ? std::string(directory) + "/" + name : std::string(name);
  if (!image->load(path.c_str())) return nullptr;
  image->setName(name);
  _images->append(image.get());
  return image.get();
}

igSmartPointer<igImage> igImageInfo::newImage() { return igSmartPointer<igImage>::adopt(igDxImage::_instantiate()); }

IG_IMPLEMENT_CLASS(igIGBResource, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igShaderInfo, igImageInfo))
void igIGBResource::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(systemDirectory).construct();
}

igIGBResource* igIGBResource::getResource() {
  static igIGBResource* resource = [] {
    igIGBResource* r = igIGBResource::_instantiate();  // kept to the end of the process
    auto shaders = igSmartPointer<igShaderInfo>::adopt(igShaderInfo::_instantiate());
    shaders->setName("shaderInfo");
    r->appendSystemInfo(shaders.get());
    auto images = igSmartPointer<igObject>::adopt(igImageInfo::getClassMetaSafe()->createInstance());
    if (auto* info = igImageInfo::dynamicCast(images.get())) {
      info->setName("image info");
      r->appendSystemInfo(info);
    }
    return r;
  }();
  return resource;
}

igInfo* igIGBResource::findSystemInfo(const char* name) const {
  for (int32_t i = 0; name && _systemDirectory && i < _systemDirectory->getCount(); ++i)
    if (auto* info = igInfo::dynamicCast(_systemDirectory->get(i));
        info && info->getName() && std::strcmp(info->getName(), name) == 0)
      return info;
  return nullptr;
}

igInfo* igIGBResource::findSystemInfoByType(igMetaObject* meta) const {
  for (int32_t i = 0; meta && _systemDirectory && i < _systemDirectory->getCount(); ++i)
    if (igObject* o = _systemDirectory->get(i); o && o->isOfType(meta)) return igInfo::dynamicCast(o);
  return nullptr;
}

int32_t igIGBResource::removeSystemInfo(const char* name) {
  int32_t removed = 0;
  while (igInfo* info = findSystemInfo(name)) {
    _systemDirectory->removeByValue(info);
    ++removed;
  }
  return removed;
}

void igIGBResource::appendSystemInfo(igInfo* info) {
  if (!info) return;
  if (!_systemDirectory) _systemDirectory = igObjectList::_instantiateRef();
  _systemDirectory->append(info);
}

igImageInfo* igIGBResource::getImageInfo() const {
  return igImageInfo::dynamicCast(findSystemInfoByType(igImageInfo::getClassMetaSafe()));
}

igObjectList* igIGBResource::load(const char* file) {
  if (!file) return nullptr;
  if (igObjectList* held = getDirectory(file)) return held;
  igSmartPointer<igObjectList> directory = igIGBFile::read(file);
  if (!directory) return nullptr;
  igObjectList* raw = directory.get();
  _files[file] = directory;
  return raw;
}

igObjectList* igIGBResource::getDirectory(const char* file) const {
  if (!file) return nullptr;
  auto it = _files.find(file);
  return it == _files.end() ? nullptr : it->second.get();
}

bool igIGBResource::unload(const char* file) { return file && _files.erase(file) > 0; }

}  // namespace Core
}  // namespace Zez
