#pragma once
// The registry of the UI's images and textures: image names to their regions, texture files to
// the textures loaded from them (once each), and the cursors of "data\ui\cursors.xml".
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {
class igImage;
class igTextureAttr;
class igVisualContext;
}  // namespace Core

namespace Qen {

class qenCursorInfo;
class qenCursorInfoList;
class qenUIImageEntry;
class qenUITextureBindAttr;
class qenUITextureInfo;

class qenUITextureManager {
 public:
  // Creates the instance and reads the cursor list.
  static void init();
  // Empties both maps, drops the cursor list and deletes the instance.
  static void cleanup();
  static qenUITextureManager* getInstance() { return s_pInstance; }

  // The texture of a file, loaded on first request from the UI images folder, the ship
  // thumbnails folder or the file as given; null when none loads (tried again next time).
  igSmartPointer<qenUITextureBindAttr> getTexture(const char* file);
  // A new texture of the image file; null when it cannot be loaded.
  igSmartPointer<qenUITextureBindAttr> loadTexture(const char* path);

  qenUITextureInfo* getTextureInfo(const char* name) const;
  // False and four zeros for an unknown name.
  bool getUVs(const char* name, float& u, float& v, float& u2, float& v2) const;
  // The size as shown; 0 for an unknown name.
  int32_t getWidth(const char* name) const;
  int32_t getHeight(const char* name) const;

  // Registers a ready texture under a name; false when a name or the texture is missing or the
  // name is taken. vFlip gives images loaded from files their upright orientation.
  bool addImage(igTextureAttr* texture, const char* name, const char* file, bool vFlip);
  bool addImage(igImage* image, const char* name, const char* file, bool vFlip);
  bool loadImage(const char* name, const char* file);

  // Registers the names of one image-list row: the name, then its vertical, horizontal and
  // two-way flipped copies, each only when set. True when every one tried succeeded.
  bool registerImageEntry(qenUIImageEntry* entry);
  // One name of the row under its upper-cased key; a name registered before is taken over
  // (with a warning naming both lists).
  bool registerImageEntryHelper(qenUIImageEntry* entry, const char* name, bool flipH, bool flipV);

  // Every info showing `oldTexture` shows `newTexture` (which may be null) instead.
  void replaceTexture(qenUITextureBindAttr* oldTexture, qenUITextureBindAttr* newTexture);
  // Release the textures that only the manager and infos hold (all of them for
  // releaseAllTextures); textures made on the device are kept. The count released.
  int32_t releaseUnusedTextures(bool firstOnly);
  int32_t releaseAllTextures();
  void reloadTexture(const char* file);
  // Drops the device copies of the textures; the engine uploads them again when drawn.
  void resetAllTextures(igVisualContext* context, bool firstOnly);
  void spewTextureInfo();

  // The cursor of that name with its system cursor loaded (a failed load is tried again on
  // the next call); null for an unknown name or without a cursor list.
  qenCursorInfo* getCursorInfo(const char* name);
  qenCursorInfoList* getCursorList() const { return _cursors.get(); }

  void setMinMip(int32_t level) { _minMip = level; }
  int32_t getMinMip() const { return _minMip; }

  // The texture map's entry for a file, exactly as asked (an empty entry is a failed load).
  bool hasTextureEntry(const char* file) const { return _textures.count(file ? file : "") != 0; }
  qenUITextureBindAttr* findTexture(const char* file) const;
  int32_t getImageCount() const { return static_cast<int32_t>(_images.size()); }

  // Replaces the image loader (tests watch the search order); null restores the engine's.
  using LoadFn = bool (*)(igImage* image, const char* path);
  static void setLoadFunction(LoadFn load) { s_load = load; }

 private:
  qenUITextureManager();
  ~qenUITextureManager();
  void readCursors();
  int32_t releaseTextures(bool onlyUnused, bool firstOnly);

  static qenUITextureManager* s_pInstance;
  static LoadFn s_load;
  // Upper-cased image name -> info, ordered by bytes.
  std::map<std::string, igSmartPointer<qenUITextureInfo>> _images;
  // File name as asked -> texture; an empty entry is a failed load.
  std::map<std::string, igSmartPointer<qenUITextureBindAttr>> _textures;
  igSmartPointer<qenCursorInfoList> _cursors;
  int32_t _minMip = 0;
};

}  // namespace Qen
}  // namespace Zez
