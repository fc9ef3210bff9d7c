#include "platform/engine/image/igImage.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImageCodecs.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/io/igIGBResource.h"

namespace Zez {
inline namespace Core {

namespace image {
std::atomic<int32_t> minimumMipLevel{0};
}  // namespace image

IG_IMPLEMENT_CLASS(igImage, igCore, IG_CONCRETE, IG_DEPENDS(igUnsignedCharList))
void igImage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(0);
  IG_F(height).def(0);
  IG_F(format).def(int32_t{IG_IMAGE_FORMAT_INVALID});
  IG_F(levelCount).def(1);
  IG_F(pixels);
  IG_F(fileName).def(nullptr);
  IG_F(external).def(false);
}

bool igImage::isCompressed(int32_t format) { return format >= IG_IMAGE_FORMAT_DXT1 && format <= IG_IMAGE_FORMAT_DXT5; }

bool igImage::formatHasAlpha(int32_t format) {
  return format == IG_IMAGE_FORMAT_RGBA_8888 || format == IG_IMAGE_FORMAT_DXT1_ALPHA ||
         format == IG_IMAGE_FORMAT_DXT3 || format == IG_IMAGE_FORMAT_DXT5;
}

int32_t igImage::getComponentBits(int32_t format, igImageComponent c) {
  switch (format) {
    case IG_IMAGE_FORMAT_RGB_888:
      return c == IG_IMAGE_ALPHA ? 0 : 8;
    case IG_IMAGE_FORMAT_RGBA_8888:
      return 8;
    case IG_IMAGE_FORMAT_DXT1:
      return c == IG_IMAGE_ALPHA ? 0 : (c == IG_IMAGE_GREEN ? 6 : 5);
    case IG_IMAGE_FORMAT_DXT1_ALPHA:
      return c == IG_IMAGE_ALPHA ? 1 : (c == IG_IMAGE_GREEN ? 6 : 5);
    case IG_IMAGE_FORMAT_DXT3:
    case IG_IMAGE_FORMAT_DXT5:
      return c == IG_IMAGE_ALPHA ? (format == IG_IMAGE_FORMAT_DXT3 ? 4 : 8) : (c == IG_IMAGE_GREEN ? 6 : 5);
    default:
      return 0;
  }
}

size_t igImage::levelSize(int32_t format, int32_t w, int32_t h) {
  if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension) return 0;
  const size_t blocks = static_cast<size_t>((w + 3) / 4) * static_cast<size_t>((h + 3) / 4);
  switch (format) {
    case IG_IMAGE_FORMAT_RGB_888:
      return static_cast<size_t>(w) * h * 3;
    case IG_IMAGE_FORMAT_RGBA_8888:
      return static_cast<size_t>(w) * h * 4;
    case IG_IMAGE_FORMAT_DXT1:
    case IG_IMAGE_FORMAT_DXT1_ALPHA:
      return blocks * 8;
    case IG_IMAGE_FORMAT_DXT3:
    case IG_IMAGE_FORMAT_DXT5:
      return blocks * 16;
    default:
      return 0;
  }
}

int32_t igImage::getLevelWidth(int32_t level) const {
  return level < 0 || level > 30 ? 0 : std::max(1, _width >> level);
}
int32_t igImage::getLevelHeight(int32_t level) const {
  return level < 0 || level > 30 ? 0 : std::max(1, _height >> level);
}

size_t igImage::getLevelSize(int32_t level) const {
  if (level < 0 || level >= _levelCount) return 0;
  return levelSize(_format, getLevelWidth(level), getLevelHeight(level));
}

size_t igImage::getDataSize() const {
  size_t total = 0;
  for (int32_t l = 0; l < _levelCount && l < 31; ++l) total += getLevelSize(l);
  return total;
}

bool igImage::allocateMemory(int32_t levels) {
  if (levels < 1 || levels > 31 || levelSize(_format, _width, _height) == 0) return false;
  _levelCount = levels;
  const size_t bytes = getDataSize();
  if (bytes > static_cast<size_t>(INT32_MAX)) return false;
  auto block = igSmartPointer<igUnsignedCharList>::adopt(igUnsignedCharList::_instantiate());
  if (!block || !block->setCount(static_cast<int32_t>(bytes))) return false;
  _pixels = block;
  return true;
}

unsigned char* igImage::getLevelData(int32_t level) {
  return const_cast<unsigned char*>(static_cast<const igImage*>(this)->getLevelData(level));
}

const unsigned char* igImage::getLevelData(int32_t level) const {
  if (!isConsistent() || level < 0 || level >= _levelCount) return nullptr;
  size_t at = 0;
  for (int32_t l = 0; l < level; ++l) at += getLevelSize(l);
  return getData() + at;
}

bool igImage::isConsistent() const {
  if (_levelCount < 1 || _levelCount > 31 || levelSize(_format, _width, _height) == 0 || !_pixels) return false;
  return static_cast<size_t>(_pixels->getCount()) == getDataSize();
}

bool igImage::getPixel(int32_t x, int32_t y, uint8_t bgra[4]) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height || !isConsistent()) return false;
  const unsigned char* d = getData();
  switch (_format) {
    case IG_IMAGE_FORMAT_RGB_888: {
      const unsigned char* p = d + (static_cast<size_t>(y) * _width + x) * 3;
      bgra[0] = p[0];
      bgra[1] = p[1];
      bgra[2] = p[2];
      bgra[3] = 255;
      return true;
    }
    case IG_IMAGE_FORMAT_RGBA_8888: {
      const unsigned char* p = d + (static_cast<size_t>(y) * _width + x) * 4;
      std::memcpy(bgra, p, 4);
      return true;
    }
    default: {
      const size_t blockBytes = (_format == IG_IMAGE_FORMAT_DXT1 || _format == IG_IMAGE_FORMAT_DXT1_ALPHA) ? 8 : 16;
      const size_t blockIndex =
          static_cast<size_t>(y / 4) * static_cast<size_t>((_width + 3) / 4) + static_cast<size_t>(x / 4);
      uint8_t texels[16][4];
      igImageCodecs::decodeBlock(_format, d + blockIndex * blockBytes, texels);
      std::memcpy(bgra, texels[(y % 4) * 4 + (x % 4)], 4);
      return true;
    }
  }
}

unsigned char* igImage::getPixel(int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= _width || y >= _height || !isConsistent()) return nullptr;
  if (_format == IG_IMAGE_FORMAT_RGB_888) return getData() + (static_cast<size_t>(y) * _width + x) * 3;
  if (_format == IG_IMAGE_FORMAT_RGBA_8888) return getData() + (static_cast<size_t>(y) * _width + x) * 4;
  return nullptr;
}

bool igImage::setPixel(int32_t x, int32_t y, const uint8_t bgra[4]) {
  unsigned char* p = getPixel(x, y);
  if (!p) return false;
  std::memcpy(p, bgra, _format == IG_IMAGE_FORMAT_RGB_888 ? 3 : 4);
  return true;
}

bool igImage::decompress() {
  if (!isCompressed(_format)) return true;
  if (!isConsistent()) return false;
  std::vector<unsigned char> out;
  for (int32_t l = 0; l < _levelCount; ++l) {
    std::vector<unsigned char> level;
    if (!igImageCodecs::decodeLevel(_format, getLevelData(l), getLevelWidth(l), getLevelHeight(l), level)) return false;
    out.insert(out.end(), level.begin(), level.end());
  }
  return takeDecoded(_width, _height, IG_IMAGE_FORMAT_RGBA_8888, _levelCount, out.data(), out.size());
}

bool igImage::takeDecoded(int32_t width, int32_t height, int32_t format, int32_t levels, const unsigned char* data,
                          size_t size) {
  const int32_t oldW = _width, oldH = _height, oldF = _format, oldL = _levelCount;
  _width = width;
  _height = height;
  _format = format;
  if (!allocateMemory(levels) || getDataSize() != size) {
    _width = oldW;
    _height = oldH;
    _format = oldF;
    _levelCount = oldL;
    return false;
  }
  std::memcpy(getData(), data, size);
  return true;
}

bool igImage::loadFromMemory(const void* data, size_t size) {
  igImageCodecs::Decoded d;
  if (!igImageCodecs::decode(data, size, getMinimumMipLevel(), d)) return false;
  return takeDecoded(d.width, d.height, d.format, d.levels, d.pixels.data(), d.pixels.size());
}

bool igImage::load(const char* file) {
  if (!file || !*file) return false;
  std::vector<std::string> candidates{file};
  for (int32_t i = 0; i < igFile::getSearchPathCount(); ++i) {
    std::string entry = igFile::getSearchPath(i);
    if (!entry.empty()) candidates.push_back(entry + "/" + file);
  }
  for (const std::string& path : candidates) {
    auto f = igSmartPointer<igFile>::adopt(igFile::_instantiate());
    if (!f || f->fopen(path.c_str(), "rb") == nullptr) continue;
    // Only what the file says it holds is read: a name may reach a device rather than a file.
    int64_t length = -1;
    if (f->fseek(0, SEEK_END) == 0) length = f->ftell();
    std::string bytes;
    if (length > 0 && length <= kMaxFileBytes && f->fseek(0, SEEK_SET) == 0) {
      bytes.resize(static_cast<size_t>(length));
      bytes.resize(static_cast<size_t>(std::max(0, f->fread(bytes.data(), 1, bytes.size()))));
    }
    f->fclose();
    if (!loadFromMemory(bytes.data(), bytes.size())) return false;
    setFileName(file);
    return true;
  }
  return false;
}

bool igImage::saveAsPNG(const char* file) const {
  if (!file || !isConsistent()) return false;
  std::vector<unsigned char> top;
  int32_t format = _format;
  if (isCompressed(_format)) {
    if (!igImageCodecs::decodeLevel(_format, getData(), _width, _height, top)) return false;
    format = IG_IMAGE_FORMAT_RGBA_8888;
  } else {
    top.assign(getData(), getData() + getLevelSize(0));
  }
  return igImageCodecs::writePng(file, _width, _height, format, top.data());
}

void igImage::setMinimumMipLevel(int32_t level) { image::minimumMipLevel = std::max(0, level); }
int32_t igImage::getMinimumMipLevel() { return image::minimumMipLevel; }

void igImage::makeExternal() {
  _external = true;
  _pixels = nullptr;
}

void igImage::postFileRead() {
  igNamedObject::postFileRead();
  if (_external && !_pixels && _fileName.c_str() && *_fileName.c_str()) {
    const std::string key = std::string(igImageInfo::kKeyPrefix) + _fileName.c_str();
    std::string folder;
    if (const char* reading = igIGBFile::getReadingPath()) {
      folder = reading;
      const size_t slash = folder.find_last_of("/\\");
      folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    }
    igImageInfo* info = igIGBResource::getResource()->getImageInfo();
    if (igImage* source = info ? info->resolve(key.c_str(), folder.c_str()) : nullptr) {
      _width = source->_width;
      _height = source->_height;
      _format = source->_format;
      _levelCount = source->_levelCount;
      _pixels = source->_pixels;  // shared with every image of that name
    }
    return;
  }
  // A file's sizes that do not match its pixels leave an empty image rather than one whose
  // reads run past the block.
  if (!_external && _pixels && !isConsistent()) {
    _pixels = nullptr;
    _width = _height = 0;
    _levelCount = 1;
  }
}

IG_IMPLEMENT_CLASS(igImageList, igCore, IG_CONCRETE | IG_ELEMENT(igImage))
IG_NO_FIELDS(igImageList)

IG_IMPLEMENT_CLASS(igDxImage, igCore, IG_CONCRETE)
IG_NO_FIELDS(igDxImage)

IG_IMPLEMENT_CLASS(igDx9Image, igCore, IG_CONCRETE)
IG_NO_FIELDS(igDx9Image)

}  // namespace Core
}  // namespace Zez
