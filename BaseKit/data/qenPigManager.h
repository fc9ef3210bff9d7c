#pragma once
// Mounts the archives of the game's "piggs" folder into one sorted index of stored names and
// makes the engine open files and list folders through them: for reading, an archived file
// wins over a loose one; writing always goes to disk.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/data/qenPigFile.h"
#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/text/qenIndexByName.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igFolder.h"

namespace Zez::Qen {

class qenPigManagerConfig : public qenCommandLine {
  IG_DECLARE_CLASS(qenPigManagerConfig, qenCommandLine)

 public:
  IG_FIELD(bool, usePigs);
  IG_FIELD(bool, verifyChecksums);
};

class qenPigManager : public qenNugget {
  IG_DECLARE_CLASS(qenPigManager, qenNugget)

 public:
  using ErrorHandler = void (*)(const char* path);

  IG_FIELD(igSmartPointer<qenPigManagerConfig>, config);
  IG_FIELD(igSmartPointer<qenPigFileList>, pigFiles);
  IG_FIELD(igSmartPointer<qenIndexByName>, index);

  static void setErrorHandler(ErrorHandler handler) { s_errorHandler = handler; }
  static void showCorruptionError(const char* path);
  static qenPigManager* getInstance() { return s_instance; }

  bool buildNuggetFromXML(igRegistry*) override { return true; }
  bool initFromNugget(igRegistry* registry) override;
  void cleanup() override;
  bool isOptional() override { return false; }

  bool initPigs();
  bool initWithPig(qenPigFileInterface* archive);
  bool initIndex(unsigned expected);
  void cleanupPigs();

  bool findFile(const char* path, qenPigFileInterface** archive, unsigned* index) const;
  bool fileExists(const char* path) const { return findFile(path, nullptr, nullptr); }
  bool findFirstPrefixMatch(const char* prefix, int* first, int* count) const;
  const char* getIndexName(int i) const { return _index->getName(i); }
  bool usesPigs() const { return _config && _config->_usePigs; }

  // Ends the program after a damaged archive was reported.
  [[noreturn]] static void endAfterCorruption();

 private:
  void redirectEngine(bool toArchives);

  static inline qenPigManager* s_instance = nullptr;
  static inline ErrorHandler s_errorHandler = nullptr;
};

// The engine's file object while archives are mounted.
class qenPigWrapper : public igFile {
  IG_DECLARE_CLASS(qenPigWrapper, igFile)

 public:
  IG_FIELD(igSmartPointer<igFile>, realFile);
  IG_FIELD_RAW(void*, fileMemory);

  igFile* fopen(const char* name, const char* mode) override;
  int open(int32_t mode) override;
  int close() override;
  int fclose() override;
  int fread(void* destination, size_t elementSize, size_t count) override;
  int fwrite(const void* source, size_t elementSize, size_t count) override;
  int fprintf(const char* format, ...) override __attribute__((format(printf, 2, 3)));
  int fflush() override;
  int fgetc() override;
  int ungetc(int c) override;
  int fputc(int c) override;
  char* fgets(char* destination, int count) override;
  int fputs(const char* text) override;
  int fputws(const char16_t* text) override;
  int fseek(int64_t offset, int origin) override;
  int64_t ftell() override;
  bool hasNoError() override { return _realFile && _realFile->hasNoError(); }

  void userRelease() override;

 private:
  int openDiskFile(int32_t mode);
  void releaseMemory();
};

// The engine's folder object while archives are mounted: listings come from the index.
class qenPigFolder : public igWin32Folder {
  IG_DECLARE_CLASS(qenPigFolder, igWin32Folder)

 public:
  igSmartPointer<igStringRefList> getFiles() override;
  igSmartPointer<igStringRefList> getSubFolders() override;
  igSmartPointer<igStringRefList> getFilesAndSubFolders() override;

 private:
  igSmartPointer<igStringRefList> list(bool files, bool folders);
};

// True when a mounted archive holds the path, else whether it exists on disk.
bool fileExists(const char* path);

}  // namespace Zez::Qen
