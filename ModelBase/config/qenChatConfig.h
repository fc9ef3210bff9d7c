#pragma once
// The shared configuration of the social systems: groups, societies, buddies, chat lines,
// mail and looking-for-group limits. One instance per process.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"

namespace Zez::Qen {

class qenChatConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenChatConfig, qenConfiguration)

 public:
  IG_FIELD(int32_t, groupMaxCount);
  IG_FIELD(int32_t, societyMaxCount);
  IG_FIELD(int32_t, buddyMaxCount);
  IG_FIELD(int32_t, ignoreMaxCount);
  IG_FIELD(int32_t, societyLowestRank);
  IG_FIELD(int32_t, societyNameMinLength);
  IG_FIELD(int32_t, societyNameMaxLength);
  IG_FIELD(int32_t, societyMotdMaxLength);
  IG_FIELD(int32_t, societyWebsiteMaxLength);
  IG_FIELD(int32_t, societyInfoMaxLength);
  IG_FIELD(int32_t, societyRoleMaxCount);
  IG_FIELD(int32_t, societyRoleNameMinLength);
  IG_FIELD(int32_t, societyRoleNameMaxLength);
  IG_FIELD(int32_t, socWarehouseNameMinLength);
  IG_FIELD(int32_t, socWarehouseNameMaxLength);
  IG_FIELD(int32_t, societyActionMaxCount);
  IG_FIELD(int32_t, societySalaryIntervalHours);
  IG_FIELD(int32_t, allowTellDefaultDuration);
  IG_FIELD(int32_t, allowTellAllDefaultDuration);
  IG_FIELD(float, systemMotdPollTime);
  IG_FIELD(int32_t, maxChatCharacters);
  IG_FIELD(bool, languageRestrictions);
  IG_FIELD(int32_t, mailMaxMessageCount);
  IG_FIELD(int32_t, mailMaxSubjectChars);
  IG_FIELD(int32_t, mailMaxMessageChars);
  IG_FIELD(float, mailSendCooldown);
  IG_FIELD(float, mailMessageExpireDays);
  IG_FIELD(float, mailReadExpireDays);
  IG_FIELD(int32_t, maxLFGCount);
  IG_FIELD(int32_t, maxLFGCommentCharCount);
  IG_FIELD(igStringRef, societyCharterItem);
  IG_FIELD(igStringRef, defaultSocWarehouseDesc);

  IG_GET(groupMaxCount, GroupMaxCount)
  IG_GET(societyMaxCount, SocietyMaxCount)
  IG_GET(buddyMaxCount, BuddyMaxCount)
  IG_GET(ignoreMaxCount, IgnoreMaxCount)
  IG_GET(societyLowestRank, SocietyLowestRank)
  IG_GET(societyNameMinLength, SocietyNameMinLength)
  IG_GET(societyNameMaxLength, SocietyNameMaxLength)
  IG_GET(societyMotdMaxLength, SocietyMotdMaxLength)
  IG_GET(societyWebsiteMaxLength, SocietyWebsiteMaxLength)
  IG_GET(societyInfoMaxLength, SocietyInfoMaxLength)
  IG_GET(societyRoleMaxCount, SocietyRoleMaxCount)
  IG_GET(societyRoleNameMinLength, SocietyRoleNameMinLength)
  IG_GET(societyRoleNameMaxLength, SocietyRoleNameMaxLength)
  IG_GET(socWarehouseNameMinLength, SocWarehouseNameMinLength)
  IG_GET(socWarehouseNameMaxLength, SocWarehouseNameMaxLength)
  IG_GET(societyActionMaxCount, SocietyActionMaxCount)
  IG_GET(societySalaryIntervalHours, SocietySalaryIntervalHours)
  IG_GET(allowTellDefaultDuration, AllowTellDefaultDuration)
  IG_GET(allowTellAllDefaultDuration, AllowTellAllDefaultDuration)
  IG_GET(systemMotdPollTime, SystemMotdPollTime)
  IG_GET(maxChatCharacters, MaxChatCharacters)
  IG_GET(languageRestrictions, LanguageRestrictions)
  IG_GET(mailMaxMessageCount, MailMaxMessageCount)
  IG_GET(mailMaxSubjectChars, MailMaxSubjectChars)
  IG_GET(mailMaxMessageChars, MailMaxMessageChars)
  IG_GET(mailSendCooldown, MailSendCooldown)
  IG_GET(mailMessageExpireDays, MailMessageExpireDays)
  IG_GET(mailReadExpireDays, MailReadExpireDays)
  IG_GET(maxLFGCount, MaxLFGCount)
  IG_GET(maxLFGCommentCharCount, MaxLFGCommentCharCount)
  IG_GET(societyCharterItem, SocietyCharterItem)
  IG_GET(defaultSocWarehouseDesc, DefaultSocWarehouseDesc)

  // True when the text has at most the configured number of UTF-8 characters; false while no
  // instance is installed.
  static bool checkMaxChat(const char* text);

  // Reads the instance's own section unless an instance is installed; false, with none
  // installed, when it cannot be read.
  static bool initialize(igRegistry* registry);
  // Installs the given instance (null: none).
  static void initialize(qenChatConfig* config);
  static void cleanup();
  // A counted reference the caller releases; empty when none is installed.
  static igSmartPointer<qenChatConfig> getInstance() { return s_instance; }

 private:
  static igSmartPointer<qenChatConfig> s_instance;
};

}  // namespace Zez::Qen
