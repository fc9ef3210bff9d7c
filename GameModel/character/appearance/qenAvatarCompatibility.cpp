#include "GameModel/character/appearance/qenAvatarCompatibility.h"

#include <string>
#include <vector>

#include "GameModel/character/appearance/qenAvatarDatabase.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "GameModel/character/appearance/qenColorPalette.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarCompatibilityEntry, GameModel, IG_CONCRETE)
void qenAvatarCompatibilityEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(parentCategory);
  IG_F(childCategories).construct();
}

IG_IMPLEMENT_CLASS(qenAvatarCompatibilityList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarCompatibilityEntry))
IG_NO_FIELDS(qenAvatarCompatibilityList)

namespace avatarCompatibility {

const char* text(const char* s) { return s ? s : ""; }
bool sameText(const char* a, const char* b) { return qplat::_stricmp(text(a), text(b)) == 0; }

}  // namespace avatarCompatibility

bool qenAvatarCompatibilityEntry::isAllowed(const char* category) const {
  if (!_childCategories) return false;
  for (int32_t i = 0; i < _childCategories->getCount(); ++i)
    if (avatarCompatibility::sameText(_childCategories->get(i), category)) return true;
  return false;
}

qenAvatarCompatibilityEntry* qenAvatarCompatibilityList::findEntry(const char* category) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenAvatarCompatibilityEntry* entry = get(i);
    if (entry && avatarCompatibility::sameText(entry->getParentCategory(), category)) return entry;
  }
  return nullptr;
}

// --- the load-time check ------------------------------------------------------------------------

bool qenAvatarDatabase::verifyCompatibility(int32_t& errorCount) const {
  using avatarCompatibility::sameText;
  using avatarCompatibility::text;
  errorCount = 0;
  const int32_t slotCount = _slotInfos ? _slotInfos->getCount() : 0;
  const int32_t listCount = _meshes ? _meshes->getCount() : 0;
  if (listCount != slotCount) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "We have a different number of mesh lists than we do slot infos!");
    ++errorCount;
    return false;
  }
  const int32_t skinIndex = findSlotIndexByName(_skinColorSlotName.c_str());
  if (skinIndex < 0) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "Database '%s' must have <skinColorSlotName> defined to a valid slot!",
                text(getName()));
    ++errorCount;
    return false;
  }
  const char* skinSlotName = text(_slotInfos->get(skinIndex) ? _slotInfos->get(skinIndex)->getName() : nullptr);
  if (const qenAvatarMeshList* skinPieces = _meshes->get(skinIndex)) {
    for (int32_t p = 0; p < skinPieces->getCount(); ++p) {
      const qenAvatarMesh* piece = skinPieces->get(p);
      const qenAvatarTextureList* textures = piece ? piece->getTextures() : nullptr;
      for (int32_t t = 0; textures && t < textures->getCount(); ++t) {
        const qenAvatarTexture* texture = textures->get(t);
        if (texture == nullptr || texture->getSkinColor() != 0) continue;
        NETBASE_LOG(LogSevError, Log::Avatar,
                    "In the skin color slot '%s', texture ID %d in mesh ID %d doesn't have a valid skin color set!",
                    skinSlotName, static_cast<int>(texture->getId()), static_cast<int>(piece->getId()));
        ++errorCount;
      }
    }
  }

  bool passed = true;
  for (int32_t s = 0; s < slotCount; ++s) {
    const qenAvatarInfoSlot* slot = _slotInfos->get(s);
    const char* slotName = text(slot ? slot->getName() : nullptr);
    std::vector<int32_t> children;
    for (int32_t c = 0; c < slotCount; ++c) {
      const qenAvatarInfoSlot* child = _slotInfos->get(c);
      if (child && sameText(child->getParentSlotName(), slotName)) children.push_back(c);
    }
    const qenAvatarMeshList* pieces = _meshes->get(s);
    for (int32_t p = 0; pieces && p < pieces->getCount(); ++p) {
      const qenAvatarMesh* piece = pieces->get(p);
      if (piece == nullptr) {
        // An absent piece has no id: its place in the list stands in for it.
        NETBASE_LOG(LogSevError, Log::Avatar, "%s\\%s.apl: Piece %d is NULL", text(getName()), slotName,
                    static_cast<int>(p));
        ++errorCount;
        continue;
      }
      const char* category = piece->getCategory();
      if (category == nullptr || *category == '\0') continue;
      const qenAvatarCompatibilityEntry* entry = _compatibilitySet ? _compatibilitySet->findEntry(category) : nullptr;
      if (entry == nullptr) {
        NETBASE_LOG(LogSevError, Log::Avatar, "%s\\%s.apl: Piece %d could not find a valid category for %s",
                    text(getName()), slotName, static_cast<int>(piece->getId()), category);
        ++errorCount;
        continue;
      }
      for (const int32_t c : children) {
        const qenAvatarMeshList* childPieces = _meshes->get(c);
        bool compatible = false;
        for (int32_t k = 0; childPieces && k < childPieces->getCount() && !compatible; ++k) {
          const qenAvatarMesh* childPiece = childPieces->get(k);
          compatible = childPiece != nullptr && entry->isAllowed(childPiece->getCategory());
        }
        if (compatible) continue;
        const qenAvatarInfoSlot* child = _slotInfos->get(c);
        NETBASE_LOG(LogSevAssert, Log::Avatar,
                    "Mesh %s in slot %s has a restricted category (%s), but there are no pieces in slot %s that are "
                    "compatible",
                    text(piece->getDisplayName()), slotName, category, text(child ? child->getName() : nullptr));
        ++errorCount;
        passed = false;
      }
    }
  }
  return passed;
}

// --- validating a descriptor --------------------------------------------------------------------

namespace avatarCompatibility {

// Takes the first piece of `pieces` other than `failed` whose requirements pass, or null.
const qenAvatarMesh* firstPassingPiece(const qenAvatarMeshList* pieces, const qenAvatarMesh* failed,
                                       const qenRuleParameters* parameters) {
  for (int32_t i = 0; i < pieces->getCount(); ++i) {
    const qenAvatarMesh* piece = pieces->get(i);
    if (piece && piece != failed && testAppearanceRequirements(piece->getRequirements(), parameters) == Error::None)
      return piece;
  }
  return nullptr;
}

const qenAvatarTexture* firstPassingTexture(const qenAvatarTextureList* textures, const qenAvatarTexture* failed,
                                            const qenRuleParameters* parameters) {
  for (int32_t i = 0; i < textures->getCount(); ++i) {
    const qenAvatarTexture* texture = textures->get(i);
    if (texture && texture != failed &&
        testAppearanceRequirements(texture->getRequirements(), parameters) == Error::None)
      return texture;
  }
  return nullptr;
}

const qenAvatarTexture* firstTexture(const qenAvatarTextureList* textures) {
  for (int32_t i = 0; i < textures->getCount(); ++i)
    if (textures->get(i)) return textures->get(i);
  return nullptr;
}

struct ColorCheck {
  bool primary;
  const char* which;  // "primary" or "secondary", as the log lines name it
  Error failure;
};

}  // namespace avatarCompatibility

Error qenAvatarDatabase::testValidity(qenAvatarDesc* descriptor, const qenRuleParameters* parameters,
                                      bool repair) const {
  using namespace avatarCompatibility;
  const int32_t listCount = _meshes ? _meshes->getCount() : 0;
  const char* databaseName = text(getName());
  for (int32_t i = 0; i < listCount; ++i) {
    const qenAvatarMeshList* pieces = _meshes->get(i);
    const qenAvatarInfoSlot* slot = _slotInfos ? _slotInfos->get(i) : nullptr;
    const char* slotName = text(slot ? slot->getName() : nullptr);
    const int16_t pieceId = descriptor ? descriptor->getPiece(i) : int16_t{-1};

    // The piece.
    const qenAvatarMesh* piece = pieces ? pieces->findMesh(pieceId) : nullptr;
    if (piece == nullptr) {
      const qenAvatarMesh* first = pieces && pieces->getCount() > 0 ? pieces->get(0) : nullptr;
      if (!repair || first == nullptr) {
        NETBASE_LOG(LogSevError, Log::Avatar, "AvatarDesc failed - invalid piece id %d for slot %s",
                    static_cast<int>(pieceId), slotName);
        return Error::ADBBadMeshID;
      }
      piece = first;
      if (descriptor) descriptor->setPiece(i, piece->getId());
      NETBASE_LOG(LogSevInfo, Log::Avatar, "reseting piece to %d for slot %s", static_cast<int>(piece->getId()),
                  slotName);
    }

    // Who may wear it.
    Error result = testAppearanceRequirements(piece->getRequirements(), parameters);
    if (result != Error::None && repair) {
      NETBASE_LOG(LogSevInfo, Log::Avatar, "resetting pieces for slot %s", slotName);
      if (const qenAvatarMesh* other = firstPassingPiece(pieces, piece, parameters)) {
        piece = other;
        result = Error::None;
        if (descriptor) descriptor->setPiece(i, piece->getId());
      }
    }
    if (result != Error::None) {
      NETBASE_LOG(LogSevError, Log::Avatar,
                  "In database '%s', slot '%s', mesh ID %d did not pass the requirements check. %s: %s", databaseName,
                  slotName, static_cast<int>(piece->getId()), Error_ValueToName(result),
                  Error_ValueToDescription(result));
      return result;
    }

    // The texture.
    const qenAvatarTextureList* textures = piece->getTextures();
    const int16_t textureId = descriptor ? descriptor->getTexture(i) : int16_t{-1};
    const qenAvatarTexture* texture = textures ? textures->findTexture(textureId) : nullptr;
    if (texture == nullptr) {
      const qenAvatarTexture* first = textures ? firstTexture(textures) : nullptr;
      if (first == nullptr) continue;
      if (!repair) {
        // A texture the piece does not have is as bad as a piece the slot does not have.
        NETBASE_LOG(LogSevError, Log::Avatar, "AvatarDesc failed - invalid texture id %d for piece %d in slot %s",
                    static_cast<int>(textureId), static_cast<int>(piece->getId()), slotName);
        return Error::ADBBadMeshID;
      }
      NETBASE_LOG(LogSevInfo, Log::Avatar, "AvatarDesc failed - resetting texture id %d to 0 for piece %d",
                  static_cast<int>(textureId), static_cast<int>(piece->getId()));
      texture = first;
      if (descriptor) descriptor->setTexture(i, texture->getId());
    }
    result = testAppearanceRequirements(texture->getRequirements(), parameters);
    if (result != Error::None && repair) {
      NETBASE_LOG(LogSevInfo, Log::Avatar, "resetting texture in slot %s for piece %d", slotName,
                  static_cast<int>(piece->getId()));
      if (const qenAvatarTexture* other = firstPassingTexture(textures, texture, parameters)) {
        texture = other;
        result = Error::None;
        if (descriptor) descriptor->setTexture(i, texture->getId());
      }
    }
    if (result != Error::None) {
      NETBASE_LOG(LogSevError, Log::Avatar,
                  "In database '%s', slot '%s', texture ID %d in mesh ID %d did not pass the requirements check. %s: "
                  "%s",
                  databaseName, slotName, static_cast<int>(texture->getId()), static_cast<int>(piece->getId()),
                  Error_ValueToName(result), Error_ValueToDescription(result));
      return result;
    }

    // The colours.
    const qenColorPaletteManager* palettes = qenColorPaletteManager::getInstance();
    if (palettes == nullptr) {
      NETBASE_LOG(LogSevAssert, Log::Avatar, "Need to init the server palette mgr");
      continue;
    }
    const ColorCheck checks[] = {{true, "primary", Error::ADBBadPrimaryColor},
                                 {false, "secondary", Error::ADBBadSecondaryColor}};
    for (const ColorCheck& check : checks) {
      const char* own = check.primary ? texture->getPrimaryColorPalette() : texture->getSecondaryColorPalette();
      const char* paletteName =
          own && *own ? own : (check.primary ? piece->getPrimaryColorPalette() : piece->getSecondaryColorPalette());
      if (paletteName == nullptr || *paletteName == '\0') continue;
      const qenColorPalette* palette = palettes->findPalette(paletteName);
      const uint32_t packed =
          descriptor ? (check.primary ? descriptor->getPrimary(i) : descriptor->getSecondary(i)) : 0u;
      // A palette that is not loaded accepts nothing: an unchecked colour must not pass.
      if (palette != nullptr && (palette->getCount() == 0 || palette->isColorInPalette(packed))) continue;
      const igVec3f colour = qenAvatarTexture::unpackColor(packed);
      if (!repair) {
        NETBASE_LOG(LogSevError, Log::Avatar,
                    "AvatarDesc failed - invalid %s color (%f, %f, %f) for palette %s in mesh ID %d, slot %s using "
                    "database %s",
                    check.which, colour.x, colour.y, colour.z, paletteName, static_cast<int>(piece->getId()), slotName,
                    databaseName);
        return check.failure;
      }
      NETBASE_LOG(LogSevInfo, Log::Avatar,
                  "Invalid %s color (%f, %f, %f) for palette %s in mesh ID %d, slot %s using database %s - resetting",
                  check.which, colour.x, colour.y, colour.z, paletteName, static_cast<int>(piece->getId()), slotName,
                  databaseName);
      if (descriptor) {
        const igVec3f fallback = check.primary ? texture->getPrimaryColor() : texture->getSecondaryColor();
        descriptor->setColor(i, fallback, check.primary);
      }
    }
  }
  return Error::None;
}

}  // namespace Zez::Qen
