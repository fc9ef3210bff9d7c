#include "platform/os/Library.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <cstring>

namespace libraryTest {

TEST(Library, NamesMapToSharedObjectFilesAndPlainSymbols) {
  EXPECT_EQ(qplat::libraryFileName("PathEngine"), "libPathEngine.so");
  EXPECT_EQ(qplat::libraryFileName("/opt/game/PathEngine"), "/opt/game/libPathEngine.so");
  EXPECT_EQ(qplat::libraryFileName("libm.so"), "libm.so");
  struct Case {
    const char* entry;
    const char* symbol;
  } cases[] = {
      {"_DllExport_GetIPathEngine@4", "DllExport_GetIPathEngine"},
      {"_Entry@16", "Entry"},
      {"plain", "plain"},
      {"_noDecoration", "_noDecoration"},
      {"_bad@x4", "_bad@x4"},
      {"_@4", "_@4"},
  };
  for (const Case& c : cases) EXPECT_EQ(qplat::undecoratedEntryName(c.entry), c.symbol) << c.entry;
}

TEST(Library, FailuresLeaveTheirSystemErrorCodes) {
  qplat::setLastError(0);
  EXPECT_EQ(qplat::loadLibrary("/nonexistent/folder/Nothing"), nullptr);
  EXPECT_EQ(qplat::getLastError(), qplat::kERROR_MOD_NOT_FOUND);
  EXPECT_NE(qplat::lastLoaderMessage(), "");
  EXPECT_EQ(qplat::loadLibrary(""), nullptr);

  // This layer's own library, by its full path.
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&qplat::loadLibrary), &info), 0);
  qplat::LibraryHandle self = qplat::loadLibrary(info.dli_fname);
  ASSERT_NE(self, nullptr) << info.dli_fname;
  qplat::setLastError(0);
  EXPECT_NE(qplat::getProcAddress(self, "_ZN5qplat11loadLibraryESt17basic_string_viewIcSt11char_traitsIcEE"), nullptr);
  EXPECT_EQ(qplat::getLastError(), 0u);
  EXPECT_EQ(qplat::getProcAddress(self, "_NoSuchEntry@8"), nullptr);
  EXPECT_EQ(qplat::getLastError(), qplat::kERROR_PROC_NOT_FOUND);
  EXPECT_EQ(qplat::getProcAddress(nullptr, "strlen"), nullptr);
  EXPECT_TRUE(qplat::freeLibrary(self));
  EXPECT_FALSE(qplat::freeLibrary(nullptr));
}

}  // namespace libraryTest
