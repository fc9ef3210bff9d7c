#include "UI/drawing/qenUIImageList.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/AsciiText.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIImageEntry, UI, IG_CONCRETE, IG_DEPENDS(qenUIPushButton))
void qenUIImageEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
  IG_F(nameFH).def(nullptr);
  IG_F(nameFV).def(nullptr);
  IG_F(nameFB).def(nullptr);
  IG_F(file).def(nullptr);
  IG_F(top).def(0);
  IG_F(left).def(0);
  IG_F(bottom).def(0);
  IG_F(right).def(0);
  IG_F(rotated).def(false);
  IG_F(uTile).def(false);
  IG_F(vTile).def(false);
  IG_F(UIObject).transient();
}

void qenUIImageEntry::setUIObject(qenUIPushButton* button) { _UIObject = button; }

IG_IMPLEMENT_CLASS(qenUIImageList, UI, IG_CONCRETE | IG_ELEMENT(qenUIImageEntry))
IG_NO_FIELDS(qenUIImageList)

namespace uiImageList {

constexpr int kFieldCount = 11;
constexpr int kLineBytes = 1024;
constexpr std::string_view kImagesFolder = "data\\UI\\images";

// Leading blanks, a sign and digits, up to the first other character; no digits give 0. Values
// beyond 32 bits stop at the nearest limit.
int32_t readInt(std::string_view text) {
  size_t at = 0;
  while (at < text.size() && qplat::isCSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > int64_t(INT32_MAX) + 1) value = int64_t(INT32_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Split at every comma, nothing trimmed; empty fields count.
std::vector<std::string_view> splitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

bool sameSeparatorNoCase(char a, char b) {
  if ((a == '\\' || a == '/') && (b == '\\' || b == '/')) return true;
  return qplat::asciiLower(a) == qplat::asciiLower(b);
}

// The atlas named from the UI images folder when the path lies below it; any other path is
// kept whole, since cutting a fixed length from it would give a wrong name.
std::string relativeToImages(const std::string& atlas) {
  const std::string folder = MakeFullPath(std::string(kImagesFolder).c_str(), "");
  if (atlas.size() > folder.size() && std::equal(folder.begin(), folder.end(), atlas.begin(), sameSeparatorNoCase))
    return atlas.substr(folder.size());
  return atlas;
}

bool canOpen(const std::string& path) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || !file->fopen(path.c_str(), "rb")) return false;
  file->fclose();
  return true;
}

const char* orEmpty(const char* text) { return text ? text : ""; }

// A name that stays one file inside the chosen folder.
bool isPlainFileName(const char* name) {
  if (!name || !*name) return false;
  const std::string_view text(name);
  return text.find_first_of("/\\:") == std::string_view::npos && text != "." && text != "..";
}

}  // namespace uiImageList

bool qenUIImageList::readFromCSV(const char* path) {
  if (!path) return false;
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || !file->fopen(path, "r")) return false;

  std::string stem(path);
  const size_t dot = stem.find_last_of('.');
  const size_t slash = stem.find_last_of("\\/");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) stem.erase(dot);
  std::string atlas;
  for (const char* extension : {".tga", ".png", ".dds"}) {
    if (uiImageList::canOpen(stem + extension)) {
      atlas = stem + extension;
      break;
    }
  }
  if (atlas.empty()) {
    NETBASE_LOG(LogSevError, Log::UI, "Unable to find matching UI image file %s", path);
    file->fclose();
    return false;
  }
  const std::string relative = uiImageList::relativeToImages(atlas);

  char line[uiImageList::kLineBytes];
  while (qenfgets(line, sizeof line, file.get())) {
    if (line[0] == ';') continue;
    const std::vector<std::string_view> fields = uiImageList::splitFields(line);
    if (fields.size() != uiImageList::kFieldCount) continue;
    igSmartPointer<qenUIImageEntry> entry = qenUIImageEntry::_instantiateRef();
    auto nameOf = [](std::string_view text) { return text.empty() ? std::string() : std::string(text); };
    const std::string names[4] = {nameOf(fields[0]), nameOf(fields[1]), nameOf(fields[2]), nameOf(fields[3])};
    if (!names[0].empty()) entry->setName(names[0].c_str());
    if (!names[1].empty()) entry->setNameFH(names[1].c_str());
    if (!names[2].empty()) entry->setNameFV(names[2].c_str());
    if (!names[3].empty()) entry->setNameFB(names[3].c_str());
    entry->setTop(uiImageList::readInt(fields[4]));
    entry->setLeft(uiImageList::readInt(fields[5]));
    entry->setBottom(uiImageList::readInt(fields[6]));
    entry->setRight(uiImageList::readInt(fields[7]));
    entry->setRotated(uiImageList::readInt(fields[8]) != 0);
    entry->setUTile(uiImageList::readInt(fields[9]) != 0);
    entry->setVTile(uiImageList::readInt(fields[10]) != 0);
    entry->setFile(relative.c_str());
    append(entry);
  }
  file->fclose();
  return true;
}

bool qenUIImageList::writeToCSV(const char* path) const {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || !path || !file->fopen(path, "w")) return false;
  file->fprintf(";Name, NameFH, NameFV, NameFB, Top, Left, Bottom, Right, bRotated, bUTile, bVTile\n");
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenUIImageEntry* entry = get(i);
    if (!entry) continue;
    using uiImageList::orEmpty;
    file->fprintf("%s,%s,%s,%s,%d,%d,%d,%d,%d,%d,%d\n", orEmpty(entry->getName()), orEmpty(entry->getNameFH()),
                  orEmpty(entry->getNameFV()), orEmpty(entry->getNameFB()), entry->getTop(), entry->getLeft(),
                  entry->getBottom(), entry->getRight(), entry->getRotated() ? 1 : 0, entry->getUTile() ? 1 : 0,
                  entry->getVTile() ? 1 : 0);
  }
  file->fclose();
  return true;
}

void qenUIImageList::splitToFiles(const char* folder) const {
  if (getCount() == 0 || !get(0)) return;
  const std::string source =
      MakeFullPath(std::string(uiImageList::kImagesFolder).c_str(), uiImageList::orEmpty(get(0)->getFile()));
  igSmartPointer<igImage> atlas = igImage::_instantiateRef();
  if (!atlas->load(source.c_str())) {
    NETBASE_LOG(LogSevError, Log::UI, "Unable to read source texture %s", source.c_str());
    return;
  }
  if (igImage::isCompressed(atlas->getFormat())) {
    NETBASE_LOG(LogSevError, Log::UI, "Source texture %s is compressed", source.c_str());
    return;
  }
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenUIImageEntry* entry = get(i);
    // The name becomes a file name: one that would leave the folder is passed over.
    if (!entry || !uiImageList::isPlainFileName(entry->getName())) continue;
    // Only the part of the rectangle inside the atlas is copied.
    const int32_t left = std::clamp(entry->getLeft(), 0, atlas->getWidth());
    const int32_t right = std::clamp(entry->getRight(), left, atlas->getWidth());
    const int32_t top = std::clamp(entry->getTop(), 0, atlas->getHeight());
    const int32_t bottom = std::clamp(entry->getBottom(), top, atlas->getHeight());
    if (right <= left || bottom <= top) continue;
    igSmartPointer<igImage> piece = igImage::_instantiateRef();
    piece->setWidth(right - left);
    piece->setHeight(bottom - top);
    piece->setFormat(atlas->getFormat());
    if (!piece->allocateMemory(1)) continue;
    for (int32_t y = top; y < bottom; ++y) {
      for (int32_t x = left; x < right; ++x) {
        uint8_t bgra[4];
        if (atlas->getPixel(x, y, bgra)) piece->setPixel(x - left, y - top, bgra);
      }
    }
    const std::string target = std::string(uiImageList::orEmpty(folder)) + "\\" + entry->getName() + ".png";
    piece->saveAsPNG(target.c_str());
  }
}

bool qenUIImageList::registerImages() const {
  qenUITextureManager* manager = qenUITextureManager::getInstance();
  if (!manager) return false;
  bool ok = true;
  for (int32_t i = 0; i < getCount(); ++i)
    if (qenUIImageEntry* entry = get(i)) ok = manager->registerImageEntry(entry) && ok;
  return ok;
}

qenUIImageEntry* qenUIImageList::findEntryByRect(const char* file, int32_t top, int32_t left, int32_t bottom,
                                                 int32_t right) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenUIImageEntry* entry = get(i);
    if (!entry || entry->getTop() != top || entry->getLeft() != left || entry->getBottom() != bottom ||
        entry->getRight() != right)
      continue;
    if (qplat::_stricmp(uiImageList::orEmpty(entry->getFile()), uiImageList::orEmpty(file)) == 0) return entry;
  }
  return nullptr;
}

qenUIImageEntry* qenUIImageList::findOpenEntryByRect(const char* file, int32_t top, int32_t left, int32_t bottom,
                                                     int32_t right, bool flipH, bool flipV) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenUIImageEntry* entry = get(i);
    if (!entry || entry->getTop() != top || entry->getLeft() != left || entry->getBottom() != bottom ||
        entry->getRight() != right)
      continue;
    if (qplat::_stricmp(uiImageList::orEmpty(entry->getFile()), uiImageList::orEmpty(file)) != 0) continue;
    const char* name =
        flipH ? (flipV ? entry->getNameFB() : entry->getNameFH()) : (flipV ? entry->getNameFV() : entry->getName());
    if (!name || !*name) return entry;
  }
  return nullptr;
}

}  // namespace Zez::Qen
