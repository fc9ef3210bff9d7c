#pragma once
// The chat-spam filters: a master built from the static word list and a working copy that adds
// a phrase file, rebuilt on a pulse interval because the file may change while the game runs.
#include <cstdint>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenWordFilter.h"

namespace Zez::Qen {

class qenChatSpamPulseObject : public qenPulseObject {
  IG_DECLARE_CLASS(qenChatSpamPulseObject, qenPulseObject)

 public:
  IG_FIELD(igStringRef, fileName);
  IG_FIELD(igStringRef, fileNameCyrillic);
  IG_FIELD(uint8_t, chatSpamRefreshInterval);
  IG_GETSET(chatSpamRefreshInterval, ChatSpamRefreshInterval)

  // Refreshes the working filters from the phrase files on the refresh interval.
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
};

class qenChatSpamFilter : public qenWordFilterNuggetLatin {
  IG_DECLARE_CLASS(qenChatSpamFilter, qenWordFilterNuggetLatin)

 public:
  bool initFromNugget(igRegistry*) override;
  void cleanup() override;

  // Keeps only letters and digits of the text, then looks for a listed phrase.
  bool hasSpam(const char* text);
  // A new working filter: a deep copy of the master with the file's phrases added.
  static void refresh(const char* path);

  static const qenChatSpamFilter* getChatSpamFilter() { return s_working.get(); }
  static qenChatSpamFilter* getChatSpamFilterNonConst() { return s_working.get(); }
  static qenChatSpamPulseObject* getChatSpamPulseObjectNonConst() { return s_pulseObject.get(); }

 private:
  static inline igSmartPointer<qenChatSpamFilter> s_master;
  static inline igSmartPointer<qenChatSpamFilter> s_working;
  static inline igSmartPointer<qenChatSpamPulseObject> s_pulseObject;
};

class qenChatSpamFilterCyrillic : public qenWordFilterNuggetCyrillic {
  IG_DECLARE_CLASS(qenChatSpamFilterCyrillic, qenWordFilterNuggetCyrillic)

 public:
  bool initFromNugget(igRegistry*) override;
  void cleanup() override;

  // Keeps only letters of the text, then looks for a listed phrase.
  bool hasSpam(const char* text);
  static void refresh(const char* path);

  static const qenChatSpamFilterCyrillic* getChatSpamFilter() { return s_working.get(); }
  static qenChatSpamFilterCyrillic* getChatSpamFilterNonConst() { return s_working.get(); }

 private:
  static inline igSmartPointer<qenChatSpamFilterCyrillic> s_master;
  static inline igSmartPointer<qenChatSpamFilterCyrillic> s_working;
};

}  // namespace Zez::Qen
