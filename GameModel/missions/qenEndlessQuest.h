#pragma once
// Endless quests: conversation-driven quests without a fixed end. A chapter is a named, ordered
// list of pages, each page a numbered set of quest dialogs; encounters list their chapters. A
// running quest is replicated: its name, the chapter it follows, its page and a nation. Its local
// id comes from the name alone, so the same quest has the same id in every process without any
// exchange.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/missions/qenQuestDialog.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenEndlessQuestPage : public igNamedObject {
  IG_DECLARE_CLASS(qenEndlessQuestPage, igNamedObject)

 public:
  IG_FIELD(int32_t, pageID);
  IG_FIELD(igSmartPointer<qenQuestDialogList>, questDialogs);  // made with the page

  IG_GETSET(pageID, PageID)
  qenQuestDialogList* getQuestDialogs() const { return _questDialogs.get(); }

  // Builds each dialog's requirements and results, in order.
  void initQuestPage();
  void initForNation(qenEnums::Nation nation);
};

class qenEndlessQuestPageList : public igTObjectList<qenEndlessQuestPage> {
  IG_DECLARE_CLASS(qenEndlessQuestPageList, igTObjectList<qenEndlessQuestPage>)
};

class qenEndlessQuestChapter : public igNamedObject {
  IG_DECLARE_CLASS(qenEndlessQuestChapter, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<qenEndlessQuestPageList>, pageList);  // made with the chapter

  qenEndlessQuestPageList* getPageList() const { return _pageList.get(); }

  void initChapter();
  void initForNation(qenEnums::Nation nation);
  // The first page with the id; ids need be neither unique nor ordered.
  qenEndlessQuestPage* findPage(int32_t pageID);
  const qenEndlessQuestPage* findPage(int32_t pageID) const;
};

class qenEndlessQuestChapterList : public igTObjectList<qenEndlessQuestChapter> {
  IG_DECLARE_CLASS(qenEndlessQuestChapterList, igTObjectList<qenEndlessQuestChapter>)
};

// Chapters sorted by name, found by name.
class qenEndlessQuestChapterMap : public qenTNamedObjectList<qenEndlessQuestChapter> {
  IG_DECLARE_CLASS(qenEndlessQuestChapterMap, qenTNamedObjectList<qenEndlessQuestChapter>)
};

class qenEndlessQuest : public qenSharedObject {
  IG_DECLARE_CLASS(qenEndlessQuest, qenSharedObject)

 public:
  IG_FIELD(uint32_t, nameStringID);  // kept for the quest's owner
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, chapter);
  IG_FIELD(int32_t, page);
  IG_FIELD(qenEnums::Nation, nation);

  IG_GETSET(nameStringID, NameStringID)
  IG_GETSET(chapter, Chapter)
  IG_GETSET(page, Page)
  IG_GETSET(nation, Nation)

  // The named-static id of the name: never negative, 0 for an empty name, so never a request
  // for a counter id.
  int getSuggestedLocalId() const override;
  void fillFieldList(qenSharedMeta* classData) override;
  const char* getName() const override { return _name.c_str(); }
  void setName(const char* name) { _name = name; }
};

}  // namespace Zez::Qen
