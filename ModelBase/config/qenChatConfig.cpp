#include "ModelBase/config/qenChatConfig.h"

#include "BaseKit/text/qenString.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

igSmartPointer<qenChatConfig> qenChatConfig::s_instance;

IG_IMPLEMENT_CLASS(qenChatConfig, ModelBase, IG_CONCRETE)
void qenChatConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(groupMaxCount).def(8);
  IG_F(societyMaxCount).def(30);
  IG_F(buddyMaxCount).def(50);
  IG_F(ignoreMaxCount).def(50);
  IG_F(societyLowestRank).def(2);
  IG_F(societyNameMinLength).def(2);
  IG_F(societyNameMaxLength).def(32);
  IG_F(societyMotdMaxLength).def(1000);
  IG_F(societyWebsiteMaxLength).def(1000);
  IG_F(societyInfoMaxLength).def(1000);
  IG_F(societyRoleMaxCount).def(25);
  IG_F(societyRoleNameMinLength).def(2);
  IG_F(societyRoleNameMaxLength).def(16);
  IG_F(socWarehouseNameMinLength).def(2);
  IG_F(socWarehouseNameMaxLength).def(32);
  IG_F(societyActionMaxCount).def(1000);
  IG_F(societySalaryIntervalHours).def(24);
  IG_F(allowTellDefaultDuration).def(1800);
  IG_F(allowTellAllDefaultDuration).def(1800);
  IG_F(systemMotdPollTime).def(90.0f);
  IG_F(maxChatCharacters).def(300);
  IG_F(languageRestrictions).def(true);
  IG_F(mailMaxMessageCount).def(100);
  IG_F(mailMaxSubjectChars).def(80);
  IG_F(mailMaxMessageChars).def(1500);
  IG_F(mailSendCooldown).def(5.0f);
  IG_F(mailMessageExpireDays).def(30.0f);
  IG_F(mailReadExpireDays).def(3.0f);
  IG_F(maxLFGCount).def(100);
  IG_F(maxLFGCommentCharCount).def(120);
  IG_F(societyCharterItem).def("");
  IG_F(defaultSocWarehouseDesc).def("@qenSharedContainerDescription:SocietyPortContainerSmall");
}

bool qenChatConfig::checkMaxChat(const char* text) {
  if (!s_instance) return false;
  return qenStringBase::getCharCount(text) <= s_instance->_maxChatCharacters;
}

bool qenChatConfig::initialize(igRegistry* registry) {
  if (s_instance) return true;
  igSmartPointer<qenChatConfig> config = qenChatConfig::_instantiateRef();
  if (qenConfiguration::readRegistryConfiguration(config, registry) != 0) return false;
  s_instance = config;
  return true;
}

void qenChatConfig::initialize(qenChatConfig* config) { s_instance = config; }

void qenChatConfig::cleanup() { s_instance = nullptr; }

}  // namespace Zez::Qen
