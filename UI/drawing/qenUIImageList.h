#pragma once
// The images cut out of larger texture files: one entry per named image with its rectangle,
// its flipped variants and its tiling.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenUIPushButton;

class qenUIImageEntry : public igObject {
  IG_DECLARE_CLASS(qenUIImageEntry, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, nameFH);  // flipped horizontally
  IG_FIELD(igStringRef, nameFV);  // flipped vertically
  IG_FIELD(igStringRef, nameFB);  // flipped both ways
  IG_FIELD(igStringRef, file);    // the texture file holding the image
  // The rectangle in the texture, pixels.
  IG_FIELD(int32_t, top);
  IG_FIELD(int32_t, left);
  IG_FIELD(int32_t, bottom);
  IG_FIELD(int32_t, right);
  IG_FIELD(bool, rotated);  // stored rotated by a quarter turn
  IG_FIELD(bool, uTile);
  IG_FIELD(bool, vTile);
  IG_FIELD(igSmartPointer<qenUIPushButton>, UIObject);  // run-time association

  IG_GETSET(name, Name)
  IG_GETSET(nameFH, NameFH)
  IG_GETSET(nameFV, NameFV)
  IG_GETSET(nameFB, NameFB)
  IG_GETSET(file, File)
  IG_GETSET(top, Top)
  IG_GETSET(left, Left)
  IG_GETSET(bottom, Bottom)
  IG_GETSET(right, Right)
  IG_GETSET(rotated, Rotated)
  IG_GETSET(uTile, UTile)
  IG_GETSET(vTile, VTile)
  IG_GET(UIObject, UIObject)
  void setUIObject(qenUIPushButton* button);
};

// The rows of one CSV image list: each names a rectangle of the atlas that lies beside the
// list under the same name (.tga, .png or .dds).
class qenUIImageList : public igTObjectList<qenUIImageEntry> {
  IG_DECLARE_CLASS(qenUIImageList, igTObjectList<qenUIImageEntry>)

 public:
  // Appends the file's entries, each naming the atlas relative to the UI images folder; false
  // when the list or its atlas is missing.
  bool readFromCSV(const char* path);
  // False only when the file cannot be written.
  bool writeToCSV(const char* path) const;
  // One PNG file per entry, cut from the first entry's atlas, into `folder`.
  void splitToFiles(const char* folder) const;
  // Registers every entry's names with the texture manager; false when one failed.
  bool registerImages() const;
  // The first entry of that atlas (ignoring case) and rectangle, or null.
  qenUIImageEntry* findEntryByRect(const char* file, int32_t top, int32_t left, int32_t bottom, int32_t right) const;
  // The same, among entries whose name for that flip is still empty.
  qenUIImageEntry* findOpenEntryByRect(const char* file, int32_t top, int32_t left, int32_t bottom, int32_t right,
                                       bool flipH, bool flipV) const;
};

}  // namespace Zez::Qen
