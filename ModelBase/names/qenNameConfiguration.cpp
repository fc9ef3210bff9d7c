#include "ModelBase/names/qenNameConfiguration.h"

#include <string>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenChatSpamFilter.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenUnicodeMapping.h"
#include "BaseKit/text/qenWordFilter.h"
#include "ModelBase/HvxString/HvxUtf8.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/os/CodePage.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNameConfiguration, ModelBase, IG_CONCRETE)
void qenNameConfiguration::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(firstNameMinLength).def(2u);
  IG_F(lastNameMinLength).def(2u);
  IG_F(totalNameMaxLength).def(16u);
  IG_F(poolFirstNameMaxLength).def(8u);
  IG_F(poolLastNameMaxLength).def(8u);
  IG_F(legalPunctuation).def("'-. ");
  IG_F(standardNameMinLength).def(2);
  IG_F(standardNameMaxLength).def(32);
  IG_F(reservedNameTable).def("reservednames");
  IG_F(namePath).def("data\\names");
  IG_F(spanishFemaleNames).def("forenames_spanish_f.txt");
  IG_F(spanishMaleNames).def("forenames_spanish_m.txt");
  IG_F(spanishSurnames).def("surnames_spanish.txt");
  IG_F(englishFemaleNames).def("forenames_english_f.txt");
  IG_F(englishMaleNames).def("forenames_english_m.txt");
  IG_F(englishSurnames).def("surnames_english.txt");
  IG_F(frenchFemaleNames).def("forenames_french_f.txt");
  IG_F(frenchMaleNames).def("forenames_french_m.txt");
  IG_F(frenchSurnames).def("surnames_french.txt");
  IG_F(substitutionChar).def("*");
  IG_F(sameNationOnly).def(false);
  IG_F(nationSwitchingDurationHours).def(96.0f);
  IG_F(chatSpamRefreshTime).def(3600.0f);
  IG_F(extraChatSpamPhraseFile).def("");
  IG_F(extraChatSpamPhraseFileCyrillic).def("");
  IG_F(useCyrillicProfanityFilter).def(false);
  IG_F(useCyrillicReservedNameFilter).def(false);
  IG_F(useCyrillicChatSpamFilter).def(false);
  IG_F(useCyrillicSocietyReservedNameFilter).def(false);
}

namespace nameConfiguration {

// The UTF-16 form of `text`, copied out of the conversion's shared buffer.
std::u16string unitsOf(const char* text) {
  const uint16_t* shared = qenMBCSToUnicode(text ? text : "");
  std::u16string units;
  for (const uint16_t* u = shared; u && *u; ++u) units.push_back(static_cast<char16_t>(*u));
  return units;
}

const uint16_t* raw(const std::u16string& units) { return reinterpret_cast<const uint16_t*>(units.c_str()); }

std::string utf8Of(char16_t unit) { return qplat::utf16ToUtf8(std::u16string_view(&unit, 1)); }

void addArgument(qenStringKeyDesc* desc, const char* name, const std::string& text) {
  if (desc != nullptr) desc->addStringLiteral(name, text.c_str());
}

template <class Filter>
void cleanUpIfLoaded(Filter* filter) {
  if (filter != nullptr) filter->cleanup();
}

}  // namespace nameConfiguration

bool qenNameConfiguration::initialize(igRegistry* registry) {
  s_instance = qenNameConfiguration::_instantiateRef();
  s_instance->setName("Names");
  if (qenConfiguration::readRegistryConfiguration(s_instance.get(), registry) != 0) {
    NETBASE_LOG(LogSevFatal, Log::Configuration, "Unable to read name configuration");
    return false;
  }
  return true;
}

bool qenNameConfiguration::initialize(qenNameConfiguration* configuration) {
  s_instance = configuration;
  if (configuration == nullptr) return true;
  if (qenProfanityFilter* filter = qenProfanityFilter::getProfanityFilterNonConst()) {
    const std::u16string substitution = nameConfiguration::unitsOf(configuration->_substitutionChar.c_str());
    if (!substitution.empty()) filter->setSubstitutionChar(static_cast<uint16_t>(substitution[0]));
  }
  if (!configuration->_useCyrillicProfanityFilter)
    nameConfiguration::cleanUpIfLoaded(qenProfanityFilterCyrillic::getProfanityFilterNonConst());
  return true;
}

void qenNameConfiguration::cleanup() { s_instance = nullptr; }

void qenNameConfiguration::doPostGameModelInit() {
  using namespace nameConfiguration;
  const bool extraFiles = !_extraChatSpamPhraseFile.isEmpty() || !_extraChatSpamPhraseFileCyrillic.isEmpty();
  qenChatSpamFilter* spam = qenChatSpamFilter::getChatSpamFilterNonConst();
  if (extraFiles && spam != nullptr) {
    spam->appendEntriesFromFile(_extraChatSpamPhraseFile.c_str());
    const uint8_t interval = qenPulseManager::createNewInterval(_chatSpamRefreshTime, "SpamRefresh");
    if (qenChatSpamPulseObject* refresher = qenChatSpamFilter::getChatSpamPulseObjectNonConst()) {
      refresher->_fileName = _extraChatSpamPhraseFile;
      refresher->_fileNameCyrillic = _extraChatSpamPhraseFileCyrillic;
      refresher->setChatSpamRefreshInterval(interval);
      if (qenPulseManager* pulses = qenPulseManager::getInstance()) pulses->registerPulse(refresher, interval);
    }
  }
  if (!_useCyrillicProfanityFilter) cleanUpIfLoaded(qenProfanityFilterCyrillic::getProfanityFilterNonConst());
  if (!_useCyrillicReservedNameFilter) cleanUpIfLoaded(qenReservedNameFilterCyrillic::getReservedNameFilterNonConst());
  if (!_useCyrillicChatSpamFilter) cleanUpIfLoaded(qenChatSpamFilterCyrillic::getChatSpamFilterNonConst());
  if (!_useCyrillicSocietyReservedNameFilter) {
    cleanUpIfLoaded(qenSocietyReservedNameFilterCyrillic::getSocietyReservedNameFilterNonConst());
    cleanUpIfLoaded(qenSocietyReservedRoleNameFilterCyrillic::getSocietyReservedRoleNameFilterNonConst());
    cleanUpIfLoaded(qenSocWarehouseReservedNameFilterCyrillic::getSocWarehouseReservedNameFilterNonConst());
  }
}

// --- checks -------------------------------------------------------------------------------------------

Error qenNameConfiguration::checkCharacterName(const char* firstName, const char* lastName, bool checkProfanity,
                                               qenStringKeyDesc* desc) const {
  using namespace nameConfiguration;
  const uint32_t firstLength = static_cast<uint32_t>(qenStringBase::getCharCount(firstName));
  const uint32_t lastLength = static_cast<uint32_t>(qenStringBase::getCharCount(lastName));
  if (firstLength < _firstNameMinLength) {
    addArgument(desc, "LIMIT", std::to_string(_firstNameMinLength));
    return ErrorCode::FirstNameTooShort;
  }
  if (lastLength < _lastNameMinLength) {
    addArgument(desc, "LIMIT", std::to_string(_lastNameMinLength));
    return ErrorCode::LastNameTooShort;
  }
  if (static_cast<uint64_t>(firstLength) + lastLength > _totalNameMaxLength) {
    addArgument(desc, "LIMIT", std::to_string(_totalNameMaxLength));
    return ErrorCode::NameTooLong;
  }
  const std::u16string first = unitsOf(firstName);
  const std::u16string last = unitsOf(lastName);
  if (Error e = checkCharacters(raw(first), desc); e != ErrorCode::None) return e;
  if (Error e = checkCharacters(raw(last), desc); e != ErrorCode::None) return e;
  if (!checkProfanity) return ErrorCode::None;
  // A profane word split across the two names is caught in the joined form.
  if (!this->checkProfanity(raw(first + u" " + last), desc)) return ErrorCode::NameHasProfanity;
  if (!this->checkProfanity(raw(first + last), desc)) return ErrorCode::NameHasProfanity;
  return ErrorCode::None;
}

Error qenNameConfiguration::checkName(const char* name, int minimum, int maximum, qenStringKeyDesc* desc) const {
  using namespace nameConfiguration;
  const int length = qenStringBase::getCharCount(name);
  if (length < minimum) {
    addArgument(desc, "LIMIT", std::to_string(minimum));
    return ErrorCode::FirstNameTooShort;
  }
  if (length > maximum) {
    addArgument(desc, "LIMIT", std::to_string(maximum));
    return ErrorCode::NameTooLong;
  }
  const std::u16string units = unitsOf(name);
  if (Error e = checkCharacters(raw(units), desc); e != ErrorCode::None) return e;
  if (!checkProfanity(raw(units), desc)) return ErrorCode::NameHasProfanity;
  return ErrorCode::None;
}

Error qenNameConfiguration::checkCharacters(const uint16_t* name, qenStringKeyDesc* desc) const {
  using namespace nameConfiguration;
  if (name == nullptr || name[0] == 0) return ErrorCode::None;
  const std::u16string punctuation = unitsOf(_legalPunctuation.c_str());
  const auto listed = [&](uint16_t c) { return punctuation.find(static_cast<char16_t>(c)) != std::u16string::npos; };
  bool atWordStart = true;
  bool afterMark = true;
  size_t count = 0;
  for (const uint16_t* p = name; *p; ++p, ++count) {
    const uint16_t c = *p;
    if (!isUnicodeInFont(c)) {
      addArgument(desc, "CHAR", utf8Of(static_cast<char16_t>(c)));
      return ErrorCode::NameIllegalChar;
    }
    if (hvxIsAlpha(c)) {
      atWordStart = false;
      afterMark = false;
    } else if (c == ' ') {
      if (afterMark && (p == name || p[-1] != '.')) return ErrorCode::NamePunctOnEnd;
      atWordStart = true;
      afterMark = true;
    } else if (listed(c)) {
      if (atWordStart) return ErrorCode::NamePunctOnEnd;
      if (afterMark) return ErrorCode::NamePunctAdjacent;
      afterMark = true;
    } else {
      addArgument(desc, "CHAR", utf8Of(static_cast<char16_t>(c)));
      return ErrorCode::NameIllegalChar;
    }
  }
  if (count > 1 && listed(name[count - 1])) return ErrorCode::NamePunctOnEnd;
  return ErrorCode::None;
}

bool qenNameConfiguration::checkProfanity(const uint16_t* name, qenStringKeyDesc* desc) const {
  const auto caught = [&](qenWordFilterNugget* filter) {
    if (filter == nullptr) return false;
    igSmartPointer<igUnsignedShortList> substituted;
    if (!filter->substitute(name, &substituted)) return false;
    std::u16string text;
    if (substituted) {
      for (int32_t i = 0; i < substituted->getCount(); ++i) {
        const uint16_t unit = substituted->get(i);
        if (unit == 0) break;
        text.push_back(static_cast<char16_t>(unit));
      }
    }
    nameConfiguration::addArgument(desc, "ERRORNAME", qplat::utf16ToUtf8(text));
    return true;
  };
  if (caught(qenProfanityFilter::getProfanityFilterNonConst())) return false;
  if (caught(qenProfanityFilterCyrillic::getProfanityFilterNonConst())) return false;
  return true;
}

}  // namespace Zez::Qen
