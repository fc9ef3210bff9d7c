#include "BaseKit/data/qenFileHelpers.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenObjectHelpers.h"
#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igFolder.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/system/igOutput.h"
#include "platform/os/Path.h"
#include "platform/os/AsciiText.h"

namespace Zez::Qen {

namespace qenFileHelpers {

// A folder object of whatever class the folder proxy names (archives, when mounted).
igSmartPointer<igFolder> makeFolder(const char* path) {
  auto folder = igSmartPointer<igFolder>::adopt(static_cast<igFolder*>(igFolder::getClassMetaSafe()->createInstance()));
  if (folder) folder->setName(path);
  return folder;
}

igSmartPointer<igFile> openFile(const char* path, const char* mode) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || path == nullptr || file->fopen(path, mode) == nullptr) return nullptr;
  return file;
}

void appendTree(const std::string& folder, igStringRefList* out, int depth) {
  igSmartPointer<igFolder> f = makeFolder(folder.c_str());
  if (!f) return;
  if (igSmartPointer<igStringRefList> files = f->getFiles())
    for (int32_t i = 0; i < files->getCount(); ++i) out->append(files->getRef(i));
  // A folder linked into itself would otherwise be walked without end.
  if (depth >= 64) return;
  if (igSmartPointer<igStringRefList> subs = f->getSubFolders()) {
    for (int32_t i = 0; i < subs->getCount(); ++i) {
      const char* name = subs->get(i);
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      appendTree(folder + "\\" + name, out, depth + 1);
    }
  }
}

}  // namespace qenFileHelpers

bool qenfgets(char* buf, int size, igFile* file) {
  if (buf == nullptr || size <= 0) return false;
  buf[0] = '\0';
  if (file == nullptr) return false;
  if (file->fgets(buf, size) != nullptr) return true;
  return buf[0] != '\0' && file->hasNoError();
}

bool qenfgetws(uint16_t* buf, int size, FILE* file) {
  if (buf == nullptr || size <= 0) return false;
  buf[0] = 0;
  if (file == nullptr) return false;
  int n = 0;
  while (n < size - 1) {
    unsigned char unit[2];
    if (std::fread(unit, 1, 2, file) != 2) break;
    buf[n++] = static_cast<uint16_t>(unit[0] | unit[1] << 8);
    if (buf[n - 1] == u'\n') break;
  }
  buf[n] = 0;
  return n > 0 && !std::ferror(file);
}

igSmartPointer<igStringRefList> readFileOfStrings(const char* path) {
  igSmartPointer<igFile> file = qenFileHelpers::openFile(path, "rt");
  if (!file) return nullptr;
  igSmartPointer<igStringRefList> list = igStringRefList::_instantiateRef();
  char line[1024];
  while (qenfgets(line, sizeof line, file)) {
    char* start = line;
    while (qplat::isSpaceOrTab(*start)) ++start;
    size_t n = std::strlen(start);
    while (n > 0 && (qplat::isSpaceOrTab(start[n - 1]) || start[n - 1] == '\r' || start[n - 1] == '\n')) --n;
    start[n] = '\0';
    if (n == 0 || start[0] == ';') continue;
    list->append(start);
  }
  file->fclose();
  return list;
}

igSmartPointer<igStringRefList> getFileList(const char* folder, const char* prefix) {
  igSmartPointer<igFolder> f = qenFileHelpers::makeFolder(folder);
  igSmartPointer<igStringRefList> files = f ? f->getFiles() : nullptr;
  if (!files) return nullptr;
  const size_t n = prefix ? std::strlen(prefix) : 0;
  igSmartPointer<igStringRefList> result = igStringRefList::_instantiateRef();
  for (int32_t i = 0; i < files->getCount(); ++i)
    if (n == 0 || strncasecmp(files->get(i), prefix, n) == 0) result->append(files->getRef(i));
  return result->getCount() > 0 ? result : nullptr;
}

igSmartPointer<igStringRefList> getFolderFiles(const char* folder) {
  igSmartPointer<igFolder> f = qenFileHelpers::makeFolder(folder);
  return f ? f->getFiles() : nullptr;
}

igSmartPointer<igStringRefList> getFolderList(const char* folder) {
  igSmartPointer<igFolder> f = qenFileHelpers::makeFolder(folder);
  return f ? f->getSubFolders() : nullptr;
}

igSmartPointer<igStringRefList> getDirectoryTreeFiles(const char* folder) {
  igSmartPointer<igStringRefList> result = igStringRefList::_instantiateRef();
  if (folder != nullptr) qenFileHelpers::appendTree(folder, result, 0);
  return result;
}

igSmartPointer<igInfo> loadInfoFromFile(const char* path, igMemoryPoolContext* pools) {
  if (pools != nullptr) igMemoryPoolContext::pushMemoryPoolContext(pools);
  igSmartPointer<igObjectList> objects = igIGBFile::read(path);
  if (pools != nullptr) igMemoryPoolContext::popMemoryPoolContext();
  if (!objects) return nullptr;
  for (int32_t i = 0; i < objects->getCount(); ++i)
    if (igInfo* info = igInfo::dynamicCast(objects->get(i))) return info;
  return nullptr;
}

bool saveToIgb(igInfo* info, const char* path) {
  if (info == nullptr) return false;
  igSmartPointer<igObjectList> objects = igObjectList::_instantiateRef();
  objects->append(info);
  return igIGBFile::write(path, objects) > 0;
}

void* qenFileOpen(const char* path, const char* mode) {
  igSmartPointer<igFile> file = qenFileHelpers::openFile(path, mode);
  if (!file) return nullptr;
  file->addRef();  // the handle's own reference, dropped by qenFileClose
  return file.get();
}

bool qenFileClose(void* handle) {
  if (auto* file = static_cast<igFile*>(handle)) {
    file->fclose();
    file->release();
  }
  return true;
}

int qenFileSeek(void* handle, long offset, int origin) {
  auto* file = static_cast<igFile*>(handle);
  if (file == nullptr) return -1;
  file->fseek(offset, origin);
  return static_cast<int>(file->ftell());
}

int qenFileRead(void* handle, int count, void* buffer) {
  auto* file = static_cast<igFile*>(handle);
  if (file == nullptr || count <= 0) return 0;
  const int n = file->fread(buffer, 1, static_cast<size_t>(count));
  return n > 0 ? n : 0;
}

int qenFileWrite(void* handle, int count, void* buffer) {
  auto* file = static_cast<igFile*>(handle);
  if (file == nullptr || count <= 0) return 0;
  const int n = file->fwrite(buffer, 1, static_cast<size_t>(count));
  return n > 0 ? n : 0;
}

std::string getOpenFileName(const char*, const char*) { return {}; }

std::string getSaveFileName(const char*, const char*) { return {}; }

void MakeGlobalPath(igObject* object, igStringMetaField* field) {
  if (object == nullptr || field == nullptr) return;
  field->set(object, GetFullPath(field->get(object)).c_str());
}

igSmartPointer<igObject> copyDeepViaFile(igObject* object) {
  // The temporary name is unique and its file already created, private to this user.
  qenString path;
  path.MakeTempFilename("tmpObj.xml");
  if (path.getLength() == 0) return nullptr;
  igSmartPointer<igObject> copy;
  if (writeObjectToXML(object, path.get())) copy = readObjectFromXML(path.get(), false);
  std::remove(path.get());
  return copy;
}

bool dumpText(igObject* object, const char* path) {
  igSmartPointer<igFile> file = qenFileHelpers::openFile(path, "w");
  if (!file) {
    NETBASE_LOG(LogSevError, Log::Generic, "Can't open %s to dump text version of object", path ? path : "");
    return false;
  }
  igSmartPointer<igFile> previous = igOutput::getStandardOutput();
  const bool echo = igOutput::getEchoToDebugger();
  igOutput::setStandardOutput(file);
  igOutput::setEchoToDebugger(false);
  if (object == nullptr) {
    igOutput::writeStandardOutput("NULL\n");
  } else {
    char head[512];
    std::snprintf(head, sizeof head, "%s(0x%X)\n", object->getMeta()->getName(),
                  static_cast<uint32_t>(reinterpret_cast<uintptr_t>(object)));
    igOutput::writeStandardOutput(head);
    printObjectFields(object, 0, true, true);
  }
  igOutput::setStandardOutput(previous);
  igOutput::setEchoToDebugger(echo);
  file->fclose();
  return true;
}

void appendStringsToListUnique(igStringRefList* list, const igStringRefList* other) {
  if (list == nullptr || other == nullptr) return;
  for (int32_t i = 0; i < other->getCount(); ++i)
    if (list->find(other->get(i)) == igStringRefList::kNotFound) list->append(other->getRef(i));
}

void prefixStringsInList(const char* prefix, igStringRefList* list, char skip) {
  if (prefix == nullptr || *prefix == '\0' || list == nullptr) return;
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const char* entry = list->get(i);
    if (entry == nullptr || *entry == '\0') continue;
    if (skip != 0 && entry[0] == skip) continue;
    list->set(i, (std::string(prefix) + entry).c_str());
  }
}

}  // namespace Zez::Qen
