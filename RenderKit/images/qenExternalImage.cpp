#include "RenderKit/images/qenExternalImage.h"

#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace externalImage {

constexpr size_t kMaxEntry = 2000;

std::string withDds(const std::string& name) {
  const size_t dot = name.rfind('.');
  return (dot == std::string::npos ? name : name.substr(0, dot)) + ".dds";
}

}  // namespace externalImage

IG_IMPLEMENT_CLASS(qenExternalImage, RenderKit, IG_CONCRETE)
IG_NO_FIELDS(qenExternalImage)

bool qenExternalImage::load(const char* file) {
  if (!file || !*file) return false;
  const std::string path(file);
  const size_t cut = path.find_last_of("/\\");
  const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
  const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut);
  const int32_t entries = igFile::getSearchPathCount();
  if (entries == 0) return igImage::load(file);
  using externalImage::withDds;
  for (int32_t i = 0; i < entries; ++i) {
    std::string entry = igFile::getSearchPath(i).substr(0, externalImage::kMaxEntry);
    if (entry.empty()) entry = folder.empty() ? std::string(".") : folder;
    const std::string candidates[] = {entry + "/" + name, entry + "/" + withDds(name), entry + "/textures/" + name,
                                      entry + "/textures/" + withDds(name)};
    for (const std::string& candidate : candidates)
      if (qplat::fileExists(candidate)) return igImage::load(candidate.c_str());
  }
  return false;
}

IG_IMPLEMENT_CLASS(qenImageInfo, RenderKit, IG_CONCRETE | IG_USER_REGISTER(&qenImageInfo::userRegister))
IG_NO_FIELDS(qenImageInfo)

void qenImageInfo::userRegister() {
  igImageInfo::getClassMetaSafe()->setAbstractProxy(&qenImageInfo::getClassMetaSafe);
  igIGBResource* resource = igIGBResource::getResource();
  igObjectList* directory = resource ? resource->getSystemDirectory() : nullptr;
  if (!directory) return;
  for (int32_t i = directory->getCount() - 1; i >= 0; --i)
    if (igImageInfo::dynamicCast(directory->get(i))) directory->remove(i);
  igSmartPointer<qenImageInfo> info = qenImageInfo::_instantiateRef();
  info->setName("image info");
  resource->appendSystemInfo(info.get());
}

igSmartPointer<igImage> qenImageInfo::newImage() {
  return igSmartPointer<igImage>::adopt(
      qenExternalImage::_instantiateFromPool(igMemoryPool::getPool(igMemoryPool::kImagePoolIndex)));
}

}  // namespace Zez::Qen
