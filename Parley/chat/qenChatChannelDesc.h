#pragma once
// Named chat channels as static data: who may join one (career), who may speak in it (level and
// chat capability), and the suffix of the pirate nation's display keys. The client reads the
// list from "data\shared\namedChatChannels.xml" at chat start-up.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenChatCharacter;

class qenChatChannelDesc : public igNamedObject {
  IG_DECLARE_CLASS(qenChatChannelDesc, igNamedObject)

 public:
  enum Coverage : int32_t { WORLDWIDE = 0, AREA = 1, AREA_WITH_SEA = 2 };
  static igMetaEnum* getCoverageMetaEnum();
  friend igMetaEnum* igMetaEnumOf(Coverage*) { return getCoverageMetaEnum(); }

  IG_FIELD(qenEnums::CAREER, joinCareer);
  IG_FIELD(int32_t, speakLevel);
  IG_FIELD(igStringRef, speakCapability);
  IG_FIELD(bool, separateNations);
  IG_FIELD(Coverage, coverage);
  IG_FIELD(igStringRef, pirateSTKSuffix);

  IG_GETSET(joinCareer, JoinCareer)
  IG_GETSET(speakLevel, SpeakLevel)
  IG_GETSET(speakCapability, SpeakCapability)
  IG_GETSET(separateNations, SeparateNations)
  IG_GETSET(coverage, Coverage)
  IG_GETSET(pirateSTKSuffix, PirateSTKSuffix)

  // The checks read a chat character's career, level and capabilities (getCareer, getLevel,
  // hasCapability). None: allowed. A missing character: InvalidCharacter.
  template <class Character = qenChatCharacter>
  Error canJoin(const Character* character) const {
    if (character == nullptr) return ErrorCode::InvalidCharacter;
    return canJoinCareer(character->getCareer());
  }
  // The join check first, then the level, then the capability.
  template <class Character = qenChatCharacter>
  Error canSpeak(const Character* character) const {
    if (const Error joined = canJoin(character); joined != ErrorCode::None) return joined;
    if (character->getLevel() < _speakLevel) return ErrorCode::LevelTooLow;
    if (requiresCapability() && !character->hasCapability(_speakCapability.c_str())) return ErrorCode::MissingSkill;
    return ErrorCode::None;
  }
  // The pirate suffix for PIRATE, else "".
  const char* getSTKSuffix(qenEnums::Nation nation) const;

 private:
  // Every career joins a channel without one (CAREER_UNKNOWN); otherwise only that career.
  Error canJoinCareer(qenEnums::CAREER career) const;
  bool requiresCapability() const;
};

class qenChatChannelDescList : public igTObjectList<qenChatChannelDesc> {
  IG_DECLARE_CLASS(qenChatChannelDescList, igTObjectList<qenChatChannelDesc>)

 public:
  // The list of a channel file (XML objects), or null with the line "initChat: Load of chat
  // channel descriptors failed <file>" when the file is missing or holds something else.
  static igSmartPointer<qenChatChannelDescList> load(const char* fileName);
};

}  // namespace Zez::Qen
