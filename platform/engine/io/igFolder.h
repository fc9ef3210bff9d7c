#pragma once
// The engine's folder object: a folder named by its path (the object's name), listed as names
// relative to it. igFolder is abstract; creating one through its meta object gives the class
// its proxy slot names, igWin32Folder unless something (archives) installed another.

#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez {
inline namespace Core {

class igFolder : public igNamedObject {
  IG_DECLARE_CLASS(igFolder, igNamedObject)

 public:
  // Each a new list, or null when the folder cannot be listed.
  virtual igSmartPointer<igStringRefList> getFiles() = 0;
  virtual igSmartPointer<igStringRefList> getSubFolders() = 0;
  virtual igSmartPointer<igStringRefList> getFilesAndSubFolders() = 0;
};

// A folder on disk. Names come sorted ASCII-case-insensitively, and the sub-folders include
// "." and "..", as Windows lists them; the path goes through the path layer.
class igWin32Folder : public igFolder {
  IG_DECLARE_CLASS(igWin32Folder, igFolder)

 public:
  igSmartPointer<igStringRefList> getFiles() override;
  igSmartPointer<igStringRefList> getSubFolders() override;
  igSmartPointer<igStringRefList> getFilesAndSubFolders() override;

 private:
  igSmartPointer<igStringRefList> list(bool files, bool folders) const;
};

}  // namespace Core
}  // namespace Zez
