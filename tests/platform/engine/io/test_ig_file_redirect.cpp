// Files are created through igFile's meta object, so a class installed in its proxy slot
// serves every engine file, the registry's included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez {
inline namespace Core {

void _libigServicesTests_Init() {}

// Serves every file from memory, whatever its name.
class igServedFile : public igFile {
  IG_DECLARE_CLASS(igServedFile, igFile)

 public:
  static inline std::string s_content;
  static inline int s_opens = 0;

  int open(int32_t mode) override {
    if (mode == kStoredMode) mode = getOpenMode();
    if (mode != kRead && mode != kReadBinary) return kFailure;
    ++s_opens;
    _pos = 0;
    _fileHandle = this;
    return kSuccess;
  }
  int close() override {
    _fileHandle = nullptr;
    return kSuccess;
  }
  igFile* fopen(const char* name, const char* mode) override {
    setFileName(name);
    const int32_t m = modeFromText(mode);
    if (m < 0) return nullptr;
    setOpenMode(m);
    return open(m) == kSuccess ? this : nullptr;
  }
  int fclose() override { return close(); }
  int fread(void* destination, size_t elementSize, size_t count) override {
    if (!isOpen()) return -1;
    const size_t n = std::min(elementSize * count, s_content.size() - _pos);
    std::memcpy(destination, s_content.data() + _pos, n);
    _pos += n;
    return static_cast<int>(n / elementSize);
  }

 private:
  size_t _pos = 0;
};

IG_IMPLEMENT_CLASS(igServedFile, igServicesTests, IG_CONCRETE)
IG_NO_FIELDS(igServedFile)

}  // namespace Core
}  // namespace Zez

using namespace Zez;

TEST(igFileRedirect, ProxySlotReplacesTheFileClassForTheRegistryToo) {
  igMetaObject* fileMeta = igFile::getClassMetaSafe();
  fileMeta->setAbstractProxy(&igServedFile::getClassMetaSafe);
  igServedFile::s_content = "[Served]\nfrom = memory\n";
  igServedFile::s_opens = 0;

  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  EXPECT_TRUE(file->isOfType(igServedFile::getClassMetaSafe()));

  auto registry = igSmartPointer<igRegistry>::adopt(igRegistry::_instantiate());
  EXPECT_TRUE(registry->load("no\\such\\file.ini"));
  EXPECT_EQ(igServedFile::s_opens, 1);
  const char* from = nullptr;
  EXPECT_TRUE(registry->getValue(registry->findSection("Served"), "from", from, nullptr));
  EXPECT_STREQ(from, "memory");

  // The bypass makes a disk file even while the slot is set.
  auto plain = igSmartPointer<igObject>::adopt(fileMeta->createInstanceNoProxy());
  EXPECT_TRUE(plain->isExactly(fileMeta));

  // Without the proxy the engine is back on disk.
  fileMeta->setAbstractProxy(nullptr);
  EXPECT_FALSE(registry->load("no\\such\\file.ini"));
}
