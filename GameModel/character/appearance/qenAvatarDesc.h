#pragma once
// How one avatar looks: the appearance database it draws on and, per body slot of that
// database, the chosen piece, texture and two colours, with gender and a transparency byte.
// Descriptors travel inside character, captain and character-info packets and in the calls
// that create a character or change its looks; defaults come from XML object files.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

class CPackedData;

namespace Zez::Qen {

// One slot's selection.
class qenAvatarChoice : public igObject {
  IG_DECLARE_CLASS(qenAvatarChoice, igObject)

 public:
  IG_FIELD(int16_t, piece);
  IG_FIELD(int16_t, texture);
  IG_FIELD(uint32_t, primaryColor);
  IG_FIELD(uint32_t, secondaryColor);

  IG_GETSET(piece, Piece)
  IG_GETSET(texture, Texture)
  IG_GETSET(primaryColor, PrimaryColor)
  IG_GETSET(secondaryColor, SecondaryColor)

  void init(int16_t piece, int16_t texture, uint32_t primary, uint32_t secondary);
  void pack(CPackedData* packet) const;
  // Without `apply` the same bytes are read and dropped.
  void unpack(const CPackedData* packet, bool apply);
  bool operator==(const qenAvatarChoice& other) const;
  bool operator!=(const qenAvatarChoice& other) const { return !(*this == other); }
};

class qenAvatarChoiceList : public igTObjectList<qenAvatarChoice> {
  IG_DECLARE_CLASS(qenAvatarChoiceList, igTObjectList<qenAvatarChoice>)

 public:
  static constexpr int32_t kMaxPackedChoices = 65535;

  // A 16-bit count, then each choice; more than 65535 choices are cut to the first 65535.
  void pack(CPackedData* packet) const;
  // With `apply` the list is emptied and refilled.
  void unpack(const CPackedData* packet, bool apply);
  bool operator==(const qenAvatarChoiceList& other) const;
  bool operator!=(const qenAvatarChoiceList& other) const { return !(*this == other); }
};

class qenAvatarDesc : public igObject {
  IG_DECLARE_CLASS(qenAvatarDesc, igObject)

 public:
  static constexpr uint8_t kGlowBit = 0x80;
  static constexpr uint16_t kPackedVersion = 2;

  IG_FIELD(igStringRef, databaseName);
  IG_FIELD(igSmartPointer<qenAvatarChoiceList>, choices);
  IG_FIELD(qenEnums::GENDER, gender);
  // Bit 7 glow; bits 0 to 6 transparency in percent.
  IG_FIELD(uint8_t, transparency);

  IG_GETSET(databaseName, DatabaseName)
  IG_GETSET(gender, Gender)
  IG_GET(choices, Choices)
  IG_GET(transparency, TransparencyByte)

  // By slot index: -1 for an id and 0 for a colour outside the choices; setters outside them
  // do nothing (the list never grows through them).
  int16_t getPiece(int32_t slot) const;
  int16_t getTexture(int32_t slot) const;
  uint32_t getPrimary(int32_t slot) const;
  uint32_t getSecondary(int32_t slot) const;
  void setPiece(int32_t slot, int16_t id);
  void setTexture(int32_t slot, int16_t id);
  void setPrimary(int32_t slot, uint32_t packed);
  void setSecondary(int32_t slot, uint32_t packed);
  igVec3f getColor(int32_t slot, bool primary) const;
  void setColor(int32_t slot, const igVec3f& colour, bool primary);

  // Replaces the choices with `count` new ones made from the arrays' elements.
  void init(const char* databaseName, const int16_t* pieces, const int16_t* textures, const uint32_t* primaries,
            const uint32_t* secondaries, int32_t count);
  // At least one choice.
  bool isValid() const;
  // Copies name, gender, transparency and fresh copies of the choices; a valid descriptor is
  // never overwritten by an invalid one.
  void clone(const qenAvatarDesc* source);
  // Database names compare ignoring case.
  bool operator==(const qenAvatarDesc& other) const;
  bool operator!=(const qenAvatarDesc& other) const { return !(*this == other); }

  // Version, name, transparency byte, choices; the gender does not travel.
  void pack(CPackedData* packet) const;
  // Reads versions 1 (no transparency byte) and 2; any other is logged and nothing more is
  // read. Without `apply` the same bytes are consumed and nothing changes.
  void unpack(const CPackedData* packet, bool apply);

  bool hasGlowOrTransparency() const { return _transparency != 0; }
  bool hasGlow() const { return (_transparency & kGlowBit) != 0; }
  void setGlow(bool on);
  float getTransparency() const { return static_cast<float>(_transparency & 0x7F) / 100.0f; }
  // Switches glow off.
  void setTransparency(float transparency);

  // The default descriptor file for a new character; out-of-range arguments are corrected in
  // place. One static buffer, overwritten by the next call.
  static const char* getDefaultAppearanceFileName(qenEnums::Nation& nation, qenEnums::GENDER& gender,
                                                  qenEnums::CAREER& career);
  static const char* getDefaultAppearanceFileName(qenEnums::GENDER gender);

 private:
  qenAvatarChoice* choiceAt(int32_t slot) const;
};

using w_qenAvatarDescRef = qenRpcByContents<qenAvatarDesc, "qenAvatarDescRef", qenRpcApplyingUnpacker<qenAvatarDesc>>;

class qenAvatarDescList : public igTObjectList<qenAvatarDesc> {
  IG_DECLARE_CLASS(qenAvatarDescList, igTObjectList<qenAvatarDesc>)
};

}  // namespace Zez::Qen
