#include "GameModel/character/appearance/qenAvatarDesc.h"

#include <cmath>
#include <cstdio>

#include "GameModel/character/appearance/qenAvatarMesh.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarChoice, GameModel, IG_CONCRETE)
void qenAvatarChoice::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(piece);
  IG_F(texture);
  IG_F(primaryColor);
  IG_F(secondaryColor);
}

IG_IMPLEMENT_CLASS(qenAvatarChoiceList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarChoice))
IG_NO_FIELDS(qenAvatarChoiceList)

IG_IMPLEMENT_CLASS(qenAvatarDesc, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatarChoiceList))
void qenAvatarDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(databaseName).def("");
  IG_F(choices).construct();
  IG_F(gender);
  IG_F(transparency).def(uint8_t{0});
}

IG_IMPLEMENT_CLASS(qenAvatarDescList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarDesc))
IG_NO_FIELDS(qenAvatarDescList)

// --- choices ------------------------------------------------------------------------------------

void qenAvatarChoice::init(int16_t piece, int16_t texture, uint32_t primary, uint32_t secondary) {
  _piece = piece;
  _texture = texture;
  _primaryColor = primary;
  _secondaryColor = secondary;
}

void qenAvatarChoice::pack(CPackedData* packet) const {
  packet->PutInt16(_piece);
  packet->PutInt16(_texture);
  packet->PutUint32(_primaryColor);
  packet->PutUint32(_secondaryColor);
}

void qenAvatarChoice::unpack(const CPackedData* packet, bool apply) {
  const int16_t piece = packet->GetInt16();
  const int16_t texture = packet->GetInt16();
  const uint32_t primary = packet->GetUint32();
  const uint32_t secondary = packet->GetUint32();
  if (apply) init(piece, texture, primary, secondary);
}

bool qenAvatarChoice::operator==(const qenAvatarChoice& other) const {
  return _piece == other._piece && _texture == other._texture && _primaryColor == other._primaryColor &&
         _secondaryColor == other._secondaryColor;
}

void qenAvatarChoiceList::pack(CPackedData* packet) const {
  int32_t count = getCount();
  if (count > kMaxPackedChoices) {
    NETBASE_LOG(LogSevAssert, Log::AI, "Too many choices in qenAvatarChoiceList; will be truncated");
    count = kMaxPackedChoices;
  }
  packet->PutUint16(static_cast<uint16_t>(count));
  const igSmartPointer<qenAvatarChoice> blank = qenAvatarChoice::_instantiateRef();
  for (int32_t i = 0; i < count; ++i) {
    // A hole in the list still takes its place on the wire, so the count stays true.
    const qenAvatarChoice* choice = get(i);
    (choice ? choice : blank.get())->pack(packet);
  }
}

void qenAvatarChoiceList::unpack(const CPackedData* packet, bool apply) {
  const int32_t count = packet->GetUint16();
  if (apply) setCount(0);
  // Four values, each after its tag in a tagged packet.
  const uint32_t choiceBytes = packet->isDebug() ? 16u : 12u;
  igSmartPointer<qenAvatarChoice> dropped;
  for (int32_t i = 0; i < count; ++i) {
    if (!packet->checkBounds(1)) {
      // The message ended: the rest would read as zeros. Move on as far as reading them would
      // without making a choice per missing entry (a short message may announce 65535).
      packet->setGetIndex(packet->GetGetIndex() + static_cast<uint32_t>(count - i) * choiceBytes);
      break;
    }
    if (!apply) {
      if (!dropped) dropped = qenAvatarChoice::_instantiateRef();
      dropped->unpack(packet, false);
      continue;
    }
    igSmartPointer<qenAvatarChoice> choice = qenAvatarChoice::_instantiateRef();
    choice->unpack(packet, true);
    append(choice.get());
  }
}

bool qenAvatarChoiceList::operator==(const qenAvatarChoiceList& other) const {
  if (getCount() != other.getCount()) return false;
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenAvatarChoice* a = get(i);
    const qenAvatarChoice* b = other.get(i);
    if (a == nullptr || b == nullptr) {
      if (a != b) return false;
    } else if (*a != *b) {
      return false;
    }
  }
  return true;
}

// --- descriptor by slot -------------------------------------------------------------------------

qenAvatarChoice* qenAvatarDesc::choiceAt(int32_t slot) const { return _choices ? _choices->get(slot) : nullptr; }

int16_t qenAvatarDesc::getPiece(int32_t slot) const {
  const qenAvatarChoice* choice = choiceAt(slot);
  return choice ? choice->getPiece() : int16_t{-1};
}

int16_t qenAvatarDesc::getTexture(int32_t slot) const {
  const qenAvatarChoice* choice = choiceAt(slot);
  return choice ? choice->getTexture() : int16_t{-1};
}

uint32_t qenAvatarDesc::getPrimary(int32_t slot) const {
  const qenAvatarChoice* choice = choiceAt(slot);
  return choice ? choice->getPrimaryColor() : 0u;
}

uint32_t qenAvatarDesc::getSecondary(int32_t slot) const {
  const qenAvatarChoice* choice = choiceAt(slot);
  return choice ? choice->getSecondaryColor() : 0u;
}

void qenAvatarDesc::setPiece(int32_t slot, int16_t id) {
  if (qenAvatarChoice* choice = choiceAt(slot)) choice->setPiece(id);
}

void qenAvatarDesc::setTexture(int32_t slot, int16_t id) {
  if (qenAvatarChoice* choice = choiceAt(slot)) choice->setTexture(id);
}

void qenAvatarDesc::setPrimary(int32_t slot, uint32_t packed) {
  if (qenAvatarChoice* choice = choiceAt(slot)) choice->setPrimaryColor(packed);
}

void qenAvatarDesc::setSecondary(int32_t slot, uint32_t packed) {
  if (qenAvatarChoice* choice = choiceAt(slot)) choice->setSecondaryColor(packed);
}

igVec3f qenAvatarDesc::getColor(int32_t slot, bool primary) const {
  return qenAvatarTexture::unpackColor(primary ? getPrimary(slot) : getSecondary(slot));
}

void qenAvatarDesc::setColor(int32_t slot, const igVec3f& colour, bool primary) {
  const uint32_t packed = qenAvatarTexture::getPackedColor(colour);
  if (primary) {
    setPrimary(slot, packed);
  } else {
    setSecondary(slot, packed);
  }
}

// --- whole descriptor ---------------------------------------------------------------------------

void qenAvatarDesc::init(const char* databaseName, const int16_t* pieces, const int16_t* textures,
                         const uint32_t* primaries, const uint32_t* secondaries, int32_t count) {
  _databaseName = databaseName;
  if (!_choices) _choices = qenAvatarChoiceList::_instantiateRef();
  _choices->setCount(0);
  for (int32_t i = 0; i < count; ++i) {
    igSmartPointer<qenAvatarChoice> choice = qenAvatarChoice::_instantiateRef();
    choice->init(pieces[i], textures[i], primaries[i], secondaries[i]);
    _choices->append(choice.get());
  }
}

bool qenAvatarDesc::isValid() const { return _choices && _choices->getCount() > 0; }

void qenAvatarDesc::clone(const qenAvatarDesc* source) {
  // Emptying our own list first would lose what is to be copied.
  if (source == this) return;
  if (isValid() && (source == nullptr || !source->isValid())) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "Tried to overwrite valid qenAvatarDesc %s with an invalid one.",
                _databaseName.c_str() ? _databaseName.c_str() : "");
    return;
  }
  if (source == nullptr) return;
  _databaseName = source->_databaseName;
  _gender = source->_gender;
  _transparency = source->_transparency;
  if (!_choices) _choices = qenAvatarChoiceList::_instantiateRef();
  _choices->setCount(0);
  const int32_t count = source->_choices ? source->_choices->getCount() : 0;
  for (int32_t i = 0; i < count; ++i) {
    igSmartPointer<qenAvatarChoice> copy = qenAvatarChoice::_instantiateRef();
    if (const qenAvatarChoice* choice = source->_choices->get(i))
      copy->init(choice->getPiece(), choice->getTexture(), choice->getPrimaryColor(), choice->getSecondaryColor());
    _choices->append(copy.get());
  }
}

bool qenAvatarDesc::operator==(const qenAvatarDesc& other) const {
  const char* a = _databaseName.c_str();
  const char* b = other._databaseName.c_str();
  if (qplat::_stricmp(a ? a : "", b ? b : "") != 0) return false;
  if (_gender != other._gender || _transparency != other._transparency) return false;
  const int32_t countA = _choices ? _choices->getCount() : 0;
  const int32_t countB = other._choices ? other._choices->getCount() : 0;
  if (countA == 0 || countB == 0) return countA == countB;
  return *_choices == *other._choices;
}

void qenAvatarDesc::pack(CPackedData* packet) const {
  if (packet == nullptr) return;
  packet->PutUint16(kPackedVersion);
  packet->PutString(_databaseName.c_str());
  packet->PutUint8(_transparency);
  if (_choices) {
    _choices->pack(packet);
  } else {
    packet->PutUint16(0);
  }
}

void qenAvatarDesc::unpack(const CPackedData* packet, bool apply) {
  if (packet == nullptr) return;
  const uint16_t version = packet->GetUint16();
  if (version != 1 && version != 2) {
    NETBASE_LOG(LogSevAssert, Log::Avatar, "qenAvatarDesc did not unpack the correct version number!");
    return;
  }
  const std::string name = packet->GetString();
  const uint8_t transparency = version == 2 ? packet->GetUint8() : _transparency;
  if (apply) {
    _databaseName = name.c_str();
    _transparency = transparency;
    if (!_choices) _choices = qenAvatarChoiceList::_instantiateRef();
    _choices->unpack(packet, true);
  } else {
    igSmartPointer<qenAvatarChoiceList> dropped = qenAvatarChoiceList::_instantiateRef();
    dropped->unpack(packet, false);
  }
}

void qenAvatarDesc::setGlow(bool on) {
  _transparency = on ? static_cast<uint8_t>(_transparency | kGlowBit) : static_cast<uint8_t>(_transparency & ~kGlowBit);
}

void qenAvatarDesc::setTransparency(float transparency) {
  // The low eight bits of the rounded percentage, taken without converting an out-of-range
  // value to an integer first.
  const double rounded = std::floor(static_cast<double>(transparency) * 100.0 + 0.5);
  double low = std::isfinite(rounded) ? std::fmod(rounded, 256.0) : 0.0;
  if (low < 0) low += 256.0;
  _transparency = static_cast<uint8_t>(static_cast<uint8_t>(low) & ~kGlowBit);
}

// --- default files ------------------------------------------------------------------------------

namespace avatarDesc {

const char* enumName(igMetaEnum* names, int32_t value) {
  const char* name = names ? names->getEnumName(value) : nullptr;
  return name ? name : "";
}

}  // namespace avatarDesc

const char* qenAvatarDesc::getDefaultAppearanceFileName(qenEnums::Nation& nation, qenEnums::GENDER& gender,
                                                        qenEnums::CAREER& career) {
  static char s_fileName[128];
  if (nation < qenEnums::PLAYER_NATION_FIRST || nation > qenEnums::PLAYER_NATION_LAST) nation = qenEnums::ENGLAND;
  if (gender < qenEnums::MALE || gender > qenEnums::FEMALE) gender = qenEnums::FEMALE;
  if (career < qenEnums::CAREER_NAVY || career > qenEnums::CAREER_BUCCANEER)
    career = nation == qenEnums::PIRATE ? qenEnums::CAREER_CUTTHROAT : qenEnums::CAREER_PRIVATEER;
  std::snprintf(s_fileName, sizeof(s_fileName), "data\\avatar\\appearances\\default\\%s_%s_%s.ade",
                avatarDesc::enumName(qenEnums::getNationMetaEnum(), nation),
                avatarDesc::enumName(qenEnums::getGENDERMetaEnum(), gender),
                avatarDesc::enumName(qenEnums::getCAREERMetaEnum(), career));
  return s_fileName;
}

const char* qenAvatarDesc::getDefaultAppearanceFileName(qenEnums::GENDER gender) {
  qenEnums::Nation nation = qenEnums::UNKNOWN_NATION;
  qenEnums::CAREER career = qenEnums::CAREER_UNKNOWN;
  return getDefaultAppearanceFileName(nation, gender, career);
}

}  // namespace Zez::Qen
