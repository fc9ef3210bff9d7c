#include "platform/engine/io/igFolder.h"

#include <sys/stat.h>

#include <string>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Path.h"

namespace Zez {
inline namespace Core {

namespace folder {

// Folder objects are made through igFolder; by default they are disk folders.
void installDefaultFolderClass() { igFolder::getClassTypeLazy()->setAbstractProxy(&igWin32Folder::getClassMetaSafe); }

}  // namespace folder

IG_IMPLEMENT_CLASS(igFolder, igCore, IG_ABSTRACT | IG_USER_REGISTER(&folder::installDefaultFolderClass))
IG_NO_FIELDS(igFolder)

IG_IMPLEMENT_CLASS(igWin32Folder, igCore, IG_CONCRETE)
IG_NO_FIELDS(igWin32Folder)

igSmartPointer<igStringRefList> igWin32Folder::list(bool files, bool folders) const {
  const char* name = getName();
  if (!name || !*name) return nullptr;
  const std::vector<std::string> entries = qplat::listDirectory(name);
  if (entries.empty()) return nullptr;  // even an empty folder lists "." and ".."

  std::string base = qplat::resolvePath(name);
  if (base.back() != '/') base += '/';
  auto out = igSmartPointer<igStringRefList>::adopt(igStringRefList::_instantiate());
  for (const std::string& entry : entries) {
    struct stat st {};
    const bool isFolder =
        entry == "." || entry == ".." || (::stat((base + entry).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    if (isFolder ? folders : files) out->append(entry.c_str());
  }
  return out;
}

igSmartPointer<igStringRefList> igWin32Folder::getFiles() { return list(true, false); }
igSmartPointer<igStringRefList> igWin32Folder::getSubFolders() { return list(false, true); }
igSmartPointer<igStringRefList> igWin32Folder::getFilesAndSubFolders() { return list(true, true); }

}  // namespace Core
}  // namespace Zez
