#include <gtest/gtest.h>

#include "AreaDefs/AreaDefsLibrary.h"
#include "Parley/ParleyLibrary.h"
#include "QuestDefs/QuestDefsLibrary.h"
#include "platform/engine/core/igLibrary.h"
#include "tests/LibraryTestSupport.h"

using namespace Zez;

// Each library hands out a library object holding its own registration function.
TEST(LibraryObjects, EachLibraryHandsOutItsRegistration) {
  struct Case {
    const char* soName;
    void (*arkRegister)();
  };
  const Case cases[] = {{"libParley.so", &Qen::libParley_arkRegister},
                        {"libQuestDefs.so", &Qen::libQuestDefs_arkRegister},
                        {"libAreaDefs.so", &Qen::libAreaDefs_arkRegister}};
  for (const Case& c : cases) {
    const CreateLibraryObjectFn create = libraryObjectFactory(c.soName);
    ASSERT_NE(create, nullptr) << c.soName;
    igObject* out = nullptr;
    create(&out);
    igLibrary* library = igLibrary::dynamicCast(out);
    ASSERT_NE(library, nullptr) << c.soName;
    EXPECT_EQ(library->getRegistrationFunction(), c.arkRegister) << c.soName;
    library->arkRegisterLibrary();  // registers nothing twice
    c.arkRegister();
    out->release();
  }
}
