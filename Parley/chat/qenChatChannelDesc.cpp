#include "Parley/chat/qenChatChannelDesc.h"

#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChatChannelDesc, Parley, IG_CONCRETE)
void qenChatChannelDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(joinCareer).def(qenEnums::CAREER_UNKNOWN);
  IG_F(speakLevel).def(0);
  IG_F(speakCapability).def("");
  IG_F(separateNations).def(true);
  IG_F(coverage).def(WORLDWIDE);
  IG_F(pirateSTKSuffix).def("");
}

IG_IMPLEMENT_CLASS(qenChatChannelDescList, Parley, IG_CONCRETE | IG_ELEMENT(qenChatChannelDesc),
                   IG_DEPENDS(qenChatChannelDesc))
IG_NO_FIELDS(qenChatChannelDescList)

igMetaEnum* qenChatChannelDesc::getCoverageMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"WORLDWIDE", "AREA", "AREA_WITH_SEA"};
    static const int32_t values[] = {WORLDWIDE, AREA, AREA_WITH_SEA};
    return igMetaEnum::createMetaEnum("Coverage", names, values, 3);
  }();
  return e;
}

Error qenChatChannelDesc::canJoinCareer(qenEnums::CAREER career) const {
  if (_joinCareer == qenEnums::CAREER_UNKNOWN) return ErrorCode::None;
  return career != _joinCareer ? ErrorCode::WrongCareer : ErrorCode::None;
}

bool qenChatChannelDesc::requiresCapability() const {
  const char* capability = _speakCapability.c_str();
  return capability != nullptr && capability[0] != '\0';
}

const char* qenChatChannelDesc::getSTKSuffix(qenEnums::Nation nation) const {
  const char* suffix = _pirateSTKSuffix.c_str();
  return nation == qenEnums::PIRATE && suffix != nullptr ? suffix : "";
}

igSmartPointer<qenChatChannelDescList> qenChatChannelDescList::load(const char* fileName) {
  igSmartPointer<igObject> read = readObjectFromXML(fileName, false);
  igSmartPointer<qenChatChannelDescList> list(read ? qenChatChannelDescList::dynamicCast(read.get()) : nullptr);
  if (!list)
    NETBASE_LOG(LogSevError, Log::Chat, "initChat: Load of chat channel descriptors failed %s",
                fileName ? fileName : "");
  return list;
}

}  // namespace Zez::Qen
