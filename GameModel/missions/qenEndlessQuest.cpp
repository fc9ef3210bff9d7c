#include "GameModel/missions/qenEndlessQuest.h"

#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEndlessQuestPage, GameModel, IG_CONCRETE, IG_DEPENDS(qenQuestDialogList))
void qenEndlessQuestPage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pageID).def(-1);
  IG_F(questDialogs).construct();
}

void qenEndlessQuestPage::initQuestPage() {
  if (!_questDialogs) return;
  for (int32_t i = 0; i < _questDialogs->getCount(); ++i) {
    if (qenQuestDialog* dialog = _questDialogs->get(i)) dialog->initQuestDialog();
  }
}

void qenEndlessQuestPage::initForNation(qenEnums::Nation nation) {
  if (!_questDialogs) return;
  for (int32_t i = 0; i < _questDialogs->getCount(); ++i) {
    if (qenQuestDialog* dialog = _questDialogs->get(i)) dialog->initForNation(nation);
  }
}

IG_IMPLEMENT_CLASS(qenEndlessQuestPageList, GameModel, IG_CONCRETE, IG_DEPENDS(qenEndlessQuestPage))
IG_NO_FIELDS(qenEndlessQuestPageList)

IG_IMPLEMENT_CLASS(qenEndlessQuestChapter, GameModel, IG_CONCRETE, IG_DEPENDS(qenEndlessQuestPageList))
void qenEndlessQuestChapter::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pageList).construct();
}

void qenEndlessQuestChapter::initChapter() {
  if (!_pageList) return;
  for (int32_t i = 0; i < _pageList->getCount(); ++i) {
    if (qenEndlessQuestPage* page = _pageList->get(i)) page->initQuestPage();
  }
}

void qenEndlessQuestChapter::initForNation(qenEnums::Nation nation) {
  if (!_pageList) return;
  for (int32_t i = 0; i < _pageList->getCount(); ++i) {
    if (qenEndlessQuestPage* page = _pageList->get(i)) page->initForNation(nation);
  }
}

qenEndlessQuestPage* qenEndlessQuestChapter::findPage(int32_t pageID) {
  return const_cast<qenEndlessQuestPage*>(static_cast<const qenEndlessQuestChapter*>(this)->findPage(pageID));
}

const qenEndlessQuestPage* qenEndlessQuestChapter::findPage(int32_t pageID) const {
  if (!_pageList) return nullptr;
  for (int32_t i = 0; i < _pageList->getCount(); ++i) {
    const qenEndlessQuestPage* page = _pageList->get(i);
    if (page != nullptr && page->getPageID() == pageID) return page;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenEndlessQuestChapterList, GameModel, IG_CONCRETE, IG_DEPENDS(qenEndlessQuestChapter))
IG_NO_FIELDS(qenEndlessQuestChapterList)

IG_IMPLEMENT_CLASS(qenEndlessQuestChapterMap, GameModel, IG_CONCRETE, IG_DEPENDS(qenEndlessQuestChapter))
IG_NO_FIELDS(qenEndlessQuestChapterMap)

IG_IMPLEMENT_CLASS(qenEndlessQuest, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenEndlessQuest::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nameStringID).def(0u);
  IG_F(name).def("");
  IG_F(chapter).def("");
  IG_F(page).def(0);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
}

int qenEndlessQuest::getSuggestedLocalId() const { return qenNamedStatic::getLocalIdFromName(_name.c_str()); }

void qenEndlessQuest::fillFieldList(qenSharedMeta* classData) { qenSharedObject::fillFieldList(classData); }

}  // namespace Zez::Qen
