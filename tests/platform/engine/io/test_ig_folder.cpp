#include "platform/engine/io/igFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/igTestTempDir.h"

using namespace Zez;

namespace folderTest {

std::vector<std::string> names(const igStringRefList* list) {
  std::vector<std::string> out;
  if (!list) return {"<null>"};
  for (int32_t i = 0; i < list->getCount(); ++i) out.emplace_back(list->get(i));
  return out;
}

igSmartPointer<igFolder> folderAt(const std::string& path) {
  auto f = igSmartPointer<igFolder>::adopt(igFolder::_instantiate());
  if (f) f->setName(path.c_str());
  return f;
}

// Names compare with letters folded to upper case, so '_' sorts after 'Z' as on NTFS.
TEST(igFolder, ListsLikeWindowsSortedWithoutCaseAndWithDotEntries) {
  igTestTempDir dir;
  for (const char* name : {"b.txt", "A.txt", "c", "_under.ini", "Zeta.xml"})
    dir.write(std::string("data/") + name, "x");
  dir.write("data/Sub/inner.txt", "x");
  dir.write("data/alpha/inner.txt", "x");

  // Created through the abstract class: a disk folder by default. The path is resolved the
  // Windows way.
  auto folder = folderAt(dir.path() + "\\DATA");
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->isOfType(igWin32Folder::getClassMetaSafe()));

  EXPECT_EQ(names(folder->getFiles()), (std::vector<std::string>{"A.txt", "b.txt", "c", "Zeta.xml", "_under.ini"}));
  EXPECT_EQ(names(folder->getSubFolders()), (std::vector<std::string>{".", "..", "alpha", "Sub"}));
  EXPECT_EQ(names(folder->getFilesAndSubFolders()),
            (std::vector<std::string>{".", "..", "A.txt", "alpha", "b.txt", "c", "Sub", "Zeta.xml", "_under.ini"}));
}

TEST(igFolder, MissingOrUnnamedFolderGivesNoList) {
  igTestTempDir dir;
  dir.write("empty/.keep", "");
  EXPECT_EQ(folderAt(dir / "missing")->getFiles(), nullptr);
  EXPECT_EQ(folderAt("")->getSubFolders(), nullptr);
  // An empty folder still lists, with no files.
  auto empty = folderAt(dir / "empty");
  EXPECT_EQ(names(empty->getFiles()), (std::vector<std::string>{".keep"}));
  EXPECT_EQ(names(empty->getSubFolders()), (std::vector<std::string>{".", ".."}));
}

}  // namespace folderTest
