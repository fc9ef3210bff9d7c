#pragma once
// The shared configuration of names: length limits and legal punctuation of character names,
// the name pool files, the profanity filter's replacement character, the nation rules and the
// switches of the Cyrillic word filters and the chat-spam filter. It also holds the checks a
// name passes before it is accepted. One instance per process: servers read it from their ini
// registry, clients install the copy they receive.
#include <cstdint>
#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "NetBase/logger/Errors.h"

namespace Zez {
namespace Qen {

class qenStringKeyDesc;

class qenNameConfiguration : public qenConfiguration {
  IG_DECLARE_CLASS(qenNameConfiguration, qenConfiguration)

 public:
  IG_FIELD(uint32_t, firstNameMinLength);
  IG_FIELD(uint32_t, lastNameMinLength);
  IG_FIELD(uint32_t, totalNameMaxLength);
  IG_FIELD(uint32_t, poolFirstNameMaxLength);
  IG_FIELD(uint32_t, poolLastNameMaxLength);
  IG_FIELD(igStringRef, legalPunctuation);
  IG_FIELD(int32_t, standardNameMinLength);
  IG_FIELD(int32_t, standardNameMaxLength);
  IG_FIELD(igStringRef, reservedNameTable);
  IG_FIELD(igStringRef, namePath);
  IG_FIELD(igStringRef, spanishFemaleNames);
  IG_FIELD(igStringRef, spanishMaleNames);
  IG_FIELD(igStringRef, spanishSurnames);
  IG_FIELD(igStringRef, englishFemaleNames);
  IG_FIELD(igStringRef, englishMaleNames);
  IG_FIELD(igStringRef, englishSurnames);
  IG_FIELD(igStringRef, frenchFemaleNames);
  IG_FIELD(igStringRef, frenchMaleNames);
  IG_FIELD(igStringRef, frenchSurnames);
  IG_FIELD(igStringRef, substitutionChar);
  IG_FIELD(bool, sameNationOnly);
  IG_FIELD(float, nationSwitchingDurationHours);
  IG_FIELD(float, chatSpamRefreshTime);
  IG_FIELD(igStringRef, extraChatSpamPhraseFile);
  IG_FIELD(igStringRef, extraChatSpamPhraseFileCyrillic);
  IG_FIELD(bool, useCyrillicProfanityFilter);
  IG_FIELD(bool, useCyrillicReservedNameFilter);
  IG_FIELD(bool, useCyrillicChatSpamFilter);
  IG_FIELD(bool, useCyrillicSocietyReservedNameFilter);

  IG_GET(firstNameMinLength, FirstNameMinLength)
  IG_GET(lastNameMinLength, LastNameMinLength)
  IG_GET(totalNameMaxLength, TotalNameMaxLength)
  IG_GET(poolFirstNameMaxLength, PoolFirstNameMaxLength)
  IG_GET(poolLastNameMaxLength, PoolLastNameMaxLength)
  IG_GET(legalPunctuation, LegalPunctuation)
  IG_GET(standardNameMinLength, StandardNameMinLength)
  IG_GET(standardNameMaxLength, StandardNameMaxLength)
  IG_GET(reservedNameTable, ReservedNameTable)
  IG_GET(namePath, NamePath)
  IG_GET(spanishFemaleNames, SpanishFemaleNames)
  IG_GET(spanishMaleNames, SpanishMaleNames)
  IG_GET(spanishSurnames, SpanishSurnames)
  IG_GET(englishFemaleNames, EnglishFemaleNames)
  IG_GET(englishMaleNames, EnglishMaleNames)
  IG_GET(englishSurnames, EnglishSurnames)
  IG_GET(frenchFemaleNames, FrenchFemaleNames)
  IG_GET(frenchMaleNames, FrenchMaleNames)
  IG_GET(frenchSurnames, FrenchSurnames)
  IG_GET(substitutionChar, SubstitutionChar)
  IG_GET(sameNationOnly, SameNationOnly)
  IG_GET(nationSwitchingDurationHours, NationSwitchingDurationHours)
  IG_GET(chatSpamRefreshTime, ChatSpamRefreshTime)
  IG_GET(extraChatSpamPhraseFile, ExtraChatSpamPhraseFile)
  IG_GET(extraChatSpamPhraseFileCyrillic, ExtraChatSpamPhraseFileCyrillic)
  IG_GET(useCyrillicProfanityFilter, UseCyrillicProfanityFilter)
  IG_GET(useCyrillicReservedNameFilter, UseCyrillicReservedNameFilter)
  IG_GET(useCyrillicChatSpamFilter, UseCyrillicChatSpamFilter)
  IG_GET(useCyrillicSocietyReservedNameFilter, UseCyrillicSocietyReservedNameFilter)

  // Reads a new instance from the registry section "Names" and installs it; false (and a log
  // line) when the section could not be read, the partly read instance staying installed.
  static bool initialize(igRegistry* registry);
  // Installs a received configuration and applies its filter settings.
  static bool initialize(qenNameConfiguration* configuration);
  static void cleanup();
  static const qenNameConfiguration* getInstance() { return s_instance.get(); }
  static qenNameConfiguration* getInstanceNonConst() { return s_instance.get(); }

  // Once the game's shared objects and the word filters are loaded: the extra chat-spam phrase
  // files and their reloading, and emptying the Cyrillic filters that are switched off.
  void doPostGameModelInit();

  // 0 when acceptable; otherwise the error, its text arguments added to `desc` (may be null).
  Error checkCharacterName(const char* firstName, const char* lastName, bool checkProfanity,
                           qenStringKeyDesc* desc) const;
  Error checkName(const char* name, int minimum, int maximum, qenStringKeyDesc* desc) const;

 protected:
  Error checkCharacters(const uint16_t* name, qenStringKeyDesc* desc) const;
  // True when clean.
  bool checkProfanity(const uint16_t* name, qenStringKeyDesc* desc) const;

 private:
  static inline igSmartPointer<qenNameConfiguration> s_instance;
};

}  // namespace Qen
}  // namespace Zez
