#include "UI/drawing/qenUITextureManager.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "UI/drawing/qenUIImageList.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/widgets/qenCursor.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"
#include "platform/os/AsciiText.h"
#include "platform/os/Crt.h"
#include "platform/os/UpperCase1252.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

namespace uiTextureManager {

bool engineLoad(igImage* image, const char* path) { return image->load(path); }

// Textures made on the device cannot be loaded again from a file.
bool isDeviceMade(const qenUITextureBindAttr* bind) {
  const igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
  return texture && texture->getKind() == igTextureAttr::kKindDeviceMade;
}

// One reference is the map's; more than the infos' and the map's means the game holds it.
bool inUseElsewhere(const qenUITextureBindAttr* bind) {
  return (bind->getRefCount() & 0x3FFFFF) > bind->getInfoRefCount() + 1;
}

}  // namespace uiTextureManager

qenUITextureManager* qenUITextureManager::s_pInstance = nullptr;
qenUITextureManager::LoadFn qenUITextureManager::s_load = nullptr;

qenUITextureManager::qenUITextureManager() = default;
qenUITextureManager::~qenUITextureManager() = default;

void qenUITextureManager::init() {
  if (s_pInstance) return;
  s_pInstance = new qenUITextureManager();
  s_pInstance->readCursors();
}

void qenUITextureManager::cleanup() {
  if (!s_pInstance) return;
  s_pInstance->_images.clear();
  s_pInstance->_textures.clear();
  s_pInstance->_cursors = nullptr;
  delete s_pInstance;
  s_pInstance = nullptr;
}

void qenUITextureManager::readCursors() {
  const std::string path = MakeFullPath(nullptr, "data\\ui\\cursors.xml");
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  auto* list = qenCursorInfoList::dynamicCast(read.get());
  if (!list) {
    NETBASE_LOG(LogSevError, Log::UI, "Unable to read cursor file data\\ui\\cursors.xml");
    return;
  }
  _cursors = qenCursorInfoList::_instantiateRef();
  // Kept sorted by name, letters compared ignoring case.
  for (int32_t i = 0; i < list->getCount(); ++i) {
    qenCursorInfo* cursor = list->get(i);
    if (!cursor) continue;
    int32_t at = 0;
    while (at < _cursors->getCount() &&
           qplat::_stricmp(_cursors->get(at)->getName() ? _cursors->get(at)->getName() : "",
                           cursor->getName() ? cursor->getName() : "") <= 0)
      ++at;
    _cursors->insert(at, cursor);
  }
}

qenCursorInfo* qenUITextureManager::getCursorInfo(const char* name) {
  if (!_cursors || !name) return nullptr;
  for (int32_t i = 0; i < _cursors->getCount(); ++i) {
    qenCursorInfo* cursor = _cursors->get(i);
    if (!cursor || !cursor->getName() || qplat::_stricmp(cursor->getName(), name) != 0) continue;
    if (!cursor->getHandle() && cursor->getImageName()) {
      const std::string file = GetFullPath(cursor->getImageName());
      qplat::HCURSOR handle =
          qplat::LoadImageA(nullptr, file.c_str(), qplat::IMAGE_CURSOR, 0, 0, qplat::LR_LOADFROMFILE);
      if (handle)
        cursor->setHandle(handle);
      else
        describeLastError(cursor->getImageName());
    }
    return cursor;
  }
  return nullptr;
}

igSmartPointer<qenUITextureBindAttr> qenUITextureManager::loadTexture(const char* path) {
  if (!path || !*path) return nullptr;
  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  LoadFn load = s_load ? s_load : &uiTextureManager::engineLoad;
  if (!load(image, path)) return nullptr;
  texture->setImage(image, 0);
  igSmartPointer<qenUITextureBindAttr> bind = qenUITextureBindAttr::_instantiateRef();
  bind->setTexture(texture);
  return bind;
}

igSmartPointer<qenUITextureBindAttr> qenUITextureManager::getTexture(const char* file) {
  const std::string key = file ? file : "";
  if (auto it = _textures.find(key); it != _textures.end() && it->second) return it->second;
  NETBASE_LOG(LogSevInfo, Log::UI, "loading texture %s", key.c_str());
  const std::string candidates[] = {MakeFullPath("data\\UI\\images", key.c_str()),
                                    MakeFullPath("data\\UI\\shipThumbs", key.c_str()), key};
  for (const std::string& path : candidates) {
    if (igSmartPointer<qenUITextureBindAttr> loaded = loadTexture(path.c_str())) {
      _textures[key] = loaded;
      return loaded;
    }
  }
  NETBASE_LOG(LogSevAssert, Log::UI, "qenUITextureManager::getTexture failed to find %s", key.c_str());
  // The empty entry stays: the next request tries again.
  _textures[key] = nullptr;
  return nullptr;
}

qenUITextureBindAttr* qenUITextureManager::findTexture(const char* file) const {
  auto it = _textures.find(file ? file : "");
  return it == _textures.end() ? nullptr : it->second.get();
}

qenUITextureInfo* qenUITextureManager::getTextureInfo(const char* name) const {
  if (!name) return nullptr;
  auto it = _images.find(qplat::_strupr1252(name));
  return it == _images.end() ? nullptr : it->second.get();
}

bool qenUITextureManager::getUVs(const char* name, float& u, float& v, float& u2, float& v2) const {
  qenUITextureInfo* info = getTextureInfo(name);
  if (!info) {
    u = v = u2 = v2 = 0.0f;
    return false;
  }
  info->getUVs(u, v, u2, v2);
  return true;
}

int32_t qenUITextureManager::getWidth(const char* name) const {
  qenUITextureInfo* info = getTextureInfo(name);
  return info ? info->getWidth() : 0;
}

int32_t qenUITextureManager::getHeight(const char* name) const {
  qenUITextureInfo* info = getTextureInfo(name);
  return info ? info->getHeight() : 0;
}

bool qenUITextureManager::addImage(igTextureAttr* texture, const char* name, const char* file, bool vFlip) {
  if (!name || !texture || getTextureInfo(name)) return false;
  const std::string upperName = qplat::_strupr1252(name);
  const std::string upperFile = qplat::_strupr1252(file);
  if (texture->getKind() != igTextureAttr::kKindDeviceMade && file && *file && !std::strchr(file, '.'))
    NETBASE_LOG(LogSevAssert, Log::UI, "no extenstion for UI image %s", file);
  igSmartPointer<qenUITextureInfo> info = qenUITextureInfo::_instantiateRef();
  info->setName(upperName.c_str());
  info->setFile(upperFile.c_str());
  info->setU(0.0f);
  info->setU2(1.0f);
  info->setV(vFlip ? 1.0f : 0.0f);
  info->setV2(vFlip ? 0.0f : 1.0f);
  if (igImage* image = texture->getImage(0)) info->setStoredSize(image->getWidth(), image->getHeight());
  igSmartPointer<qenUITextureBindAttr> bind = qenUITextureBindAttr::_instantiateRef();
  bind->setTexture(texture);
  info->setTexture(bind);
  _images[upperName] = info;
  _textures[upperFile] = bind;
  return true;
}

bool qenUITextureManager::addImage(igImage* image, const char* name, const char* file, bool vFlip) {
  if (!image) return false;
  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  texture->setImage(image, 0);
  return addImage(texture, name, file, vFlip);
}

bool qenUITextureManager::loadImage(const char* name, const char* file) {
  if (!name || getTextureInfo(name) || !file) return false;
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  LoadFn load = s_load ? s_load : &uiTextureManager::engineLoad;
  if (!load(image, file)) return false;
  return addImage(image.get(), name, file, true);
}

bool qenUITextureManager::registerImageEntry(qenUIImageEntry* entry) {
  if (!entry) return false;
  bool ok = true;
  auto tryName = [&](const char* name, bool flipH, bool flipV) {
    if (name && *name) ok = registerImageEntryHelper(entry, name, flipH, flipV) && ok;
  };
  tryName(entry->getName(), false, false);
  tryName(entry->getNameFV(), false, true);
  tryName(entry->getNameFH(), true, false);
  tryName(entry->getNameFB(), true, true);
  return ok;
}

bool qenUITextureManager::registerImageEntryHelper(qenUIImageEntry* entry, const char* name, bool flipH, bool flipV) {
  if (!entry || !name || !*name) return false;
  const std::string key = qplat::_strupr1252(name);
  const char* file = entry->getFile() ? entry->getFile() : "";
  igSmartPointer<qenUITextureInfo> info;
  const bool reused = _images.count(key) != 0 && _images[key];
  if (reused) {
    info = _images[key];
    const char* oldFile = info->getFile() ? info->getFile() : "";
    if (std::strcmp(oldFile, file) != 0) {
      NETBASE_LOG(LogSevWarning, Log::UI,
                  "UI image entry %s will overwrite an existing entry. The original entry was in the CSV file "
                  "associated with %s, the new entry is in the CSV file associated with %s. The CSV files will be the "
                  "same name but with .csv at the end. Check the files and resolve the duplicate entries.",
                  name, oldFile, file);
      // The texture held is the old atlas's; the new file's is loaded below.
      info->setTexture(nullptr);
    } else {
      NETBASE_LOG(LogSevWarning, Log::UI,
                  "UI image entry %s will overwrite an existing entry. Both entries are in the CSV file associated "
                  "with %s. The CSV file will be the same name but with .csv at the end. Check the file and resolve "
                  "the duplicate entries.",
                  name, file);
    }
  } else {
    info = qenUITextureInfo::_instantiateRef();
  }
  info->setName(name);
  info->setFile(file);
  info->setRotated(entry->getRotated());
  info->setUTile(entry->getUTile());
  info->setVTile(entry->getVTile());

  qenUITextureBindAttr* bind = info->getTexture();
  igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
  if (!texture) {
    NETBASE_LOG(LogSevError, Log::UI, "image init failed to find texture %s", file);
    return false;
  }
  igImage* image = texture->getImage(0);
  if (!image) {
    NETBASE_LOG(LogSevError, Log::UI, "image init failed to find image %s", file);
    return false;
  }
  // The rectangles are measured on the full-size file, whatever levels loading dropped.
  int32_t width = image->getWidth();
  int32_t height = image->getHeight();
  const int32_t mipCount = image->getMipLevelCount() > 1 ? image->getMipLevelCount() : 0;
  if (mipCount != 0 && _minMip > 0) {
    const int32_t shift = std::min(_minMip, mipCount);
    width <<= shift;
    height <<= shift;
  }
  const int32_t left = entry->getLeft(), right = entry->getRight();
  const int32_t top = entry->getTop(), bottom = entry->getBottom();
  // Corners come from text and may lie anywhere in the 32-bit range: the span saturates.
  const auto span = [](int32_t from, int32_t to) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
  };
  info->setStoredSize(span(left, right), span(top, bottom));
  float u = width > 0 ? static_cast<float>(left) / static_cast<float>(width) : 0.0f;
  float u2 = width > 0 ? static_cast<float>(right) / static_cast<float>(width) : 0.0f;
  float v = height > 0 ? 1.0f - static_cast<float>(top) / static_cast<float>(height) : 1.0f;
  float v2 = height > 0 ? 1.0f - static_cast<float>(bottom) / static_cast<float>(height) : 1.0f;
  if (flipH) std::swap(u, u2);
  if (flipV) std::swap(v, v2);
  info->setU(u);
  info->setU2(u2);
  info->setV(v);
  info->setV2(v2);
  if (entry->getUTile()) texture->setWrapS(1);
  if (entry->getVTile()) texture->setWrapT(1);
  if (!reused) _images[key] = info;
  return true;
}

void qenUITextureManager::replaceTexture(qenUITextureBindAttr* oldTexture, qenUITextureBindAttr* newTexture) {
  igSmartPointer<qenUITextureBindAttr> holdOld(oldTexture), holdNew(newTexture);
  for (auto& [name, info] : _images)
    if (info && info->getTextureHeld() == oldTexture) info->setTexture(newTexture);
}

int32_t qenUITextureManager::releaseTextures(bool onlyUnused, bool firstOnly) {
  int32_t released = 0;
  for (auto& [file, texture] : _textures) {
    if (!texture || uiTextureManager::isDeviceMade(texture)) continue;
    if (onlyUnused && uiTextureManager::inUseElsewhere(texture)) continue;
    igSmartPointer<qenUITextureBindAttr> old = texture;
    texture = nullptr;
    replaceTexture(old, nullptr);
    ++released;
    if (firstOnly) break;
  }
  return released;
}

int32_t qenUITextureManager::releaseUnusedTextures(bool firstOnly) { return releaseTextures(true, firstOnly); }

int32_t qenUITextureManager::releaseAllTextures() { return releaseTextures(false, false); }

void qenUITextureManager::reloadTexture(const char* file) {
  auto it = _textures.find(file ? file : "");
  if (it == _textures.end() || !it->second || uiTextureManager::isDeviceMade(it->second)) return;
  igSmartPointer<qenUITextureBindAttr> old = it->second;
  it->second = nullptr;
  igSmartPointer<qenUITextureBindAttr> fresh = getTexture(file);
  replaceTexture(old, fresh);
}

void qenUITextureManager::resetAllTextures(igVisualContext* context, bool firstOnly) {
  if (!context) return;
  for (auto& [file, bind] : _textures) {
    igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
    if (!texture || texture->getKind() == igTextureAttr::kKindDeviceMade) continue;
    if (texture->getTextureHandle() == igTextureAttr::kNoHandle) continue;
    // The first-only mode leaves alone what the game holds elsewhere.
    if (firstOnly && uiTextureManager::inUseElsewhere(bind)) continue;
    context->unloadTexture(texture->getTextureHandle());
    if (firstOnly) break;
  }
}

void qenUITextureManager::spewTextureInfo() {
  std::set<std::string> logged;
  for (const auto& [name, info] : _images) {
    qenUITextureBindAttr* bind = info ? info->getTextureHeld() : nullptr;
    igTextureAttr* texture = bind ? bind->getTexture() : nullptr;
    igImage* image = texture ? texture->getImage(0) : nullptr;
    if (!image) continue;
    const char* imageName = image->getName() && *image->getName() ? image->getName() : "unnamed";
    if (!logged.insert(imageName).second) continue;
    NETBASE_LOG(LogSevError, Log::Memory, "image allocation %ld at 0x%x for %s",
                static_cast<long>(image->getDataSize()),
                static_cast<unsigned>(reinterpret_cast<uintptr_t>(image->getData())), imageName);
  }
}

}  // namespace Zez::Qen
