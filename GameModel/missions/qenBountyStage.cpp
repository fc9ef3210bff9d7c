#include "GameModel/missions/qenBountyStage.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace bountyStage {

bool isPlayerNation(qenEnums::Nation nation) { return nation >= qenEnums::ENGLAND && nation <= qenEnums::PIRATE; }

// Whether any wanted adjective equals any of the victim's, ignoring ASCII letter case; an empty
// wanted list takes every victim.
bool adjectivesMatch(const igStringRefList* wanted, const igStringRefList* victim) {
  if (wanted == nullptr || wanted->getCount() == 0) return true;
  if (victim == nullptr) return false;
  for (int32_t i = 0; i < wanted->getCount(); ++i) {
    const char* want = wanted->get(i);
    if (want == nullptr) continue;
    for (int32_t j = 0; j < victim->getCount(); ++j) {
      const char* has = victim->get(j);
      if (has != nullptr && qplat::_stricmp(want, has) == 0) return true;
    }
  }
  return false;
}

}  // namespace bountyStage

// --- template ---------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenBountyStageTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenBountyCategoryTemplateList))
void qenBountyStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(categoryTemplates).construct();
}

qenBountyCategoryTemplate* qenBountyStageTemplate::getCategoryTemplate(int index) const {
  if (!_categoryTemplates || index < 0 || index >= _categoryTemplates->getCount()) return nullptr;
  return _categoryTemplates->get(index);
}

void qenBountyStageTemplate::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                           qenSubstRequirementList* substitutions, qenMissionStageTemplate* previous) {
  qenMissionStageTemplate::initForNation(keyPrefix, nation, substitutions, previous);
  if (!bountyStage::isPlayerNation(nation)) {
    NETBASE_LOG(LogSevAssert, Log::Mission, "Trying to nationalize to bogus nation %d", static_cast<int>(nation));
    return;
  }
  const qenMSTNationOverride* o = getNationOverride(nation);
  if (o && (o->getFlags() & qenMSTNationOverride::OverrideBountyTemplates))
    _categoryTemplates = o->getBountyTemplates();
  _displayDestination = "bounty_destination";
}

igSmartPointer<qenMissionStage> qenBountyStageTemplate::makeStage() {
  return igSmartPointer<qenBountyStage>(qenBountyStage::_instantiateRef()).get();
}

// --- counts -----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenBountyCategoryList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenBountyCategoryList)

// --- stage ------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenBountyStage, GameModel, IG_CONCRETE, IG_DEPENDS(qenBountyCategoryList))
void qenBountyStage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(categoryCounts).construct();
}

igMetaObject* qenBountyStage::getTemplateMeta() const { return qenBountyStageTemplate::getClassTypeSafe(); }

const qenBountyStageTemplate* qenBountyStage::getBountyTemplate() const {
  return qenBountyStageTemplate::dynamicCast(getTemplate());
}

const qenBountyCategoryTemplate* qenBountyStage::categoryAt(int index) const {
  const qenBountyStageTemplate* stageTemplate = getBountyTemplate();
  return stageTemplate ? stageTemplate->getCategoryTemplate(index) : nullptr;
}

bool qenBountyStage::holdsCount(int index) const {
  return _categoryCounts && index >= 0 && index < _categoryCounts->getCount();
}

int qenBountyStage::getCategoryCount() const {
  const qenBountyStageTemplate* stageTemplate = getBountyTemplate();
  const qenBountyCategoryTemplateList* categories = stageTemplate ? stageTemplate->getCategoryTemplates() : nullptr;
  return categories ? categories->getCount() : 0;
}

int qenBountyStage::getBountyCount(int index) const { return holdsCount(index) ? _categoryCounts->get(index) : 0; }

bool qenBountyStage::initializeCategories() {
  const qenBountyStageTemplate* stageTemplate = getBountyTemplate();
  if (stageTemplate == nullptr || !_categoryCounts) {
    const qenMissionStageTemplate* any = getTemplate();
    NETBASE_LOG(LogSevError, Log::Mission, "Mission %s is a bounty stage but does not have a matching template",
                any && any->getName() ? any->getName() : "");
    return false;
  }
  for (int i = 0; i < getCategoryCount(); ++i) _categoryCounts->append(0);
  return _categoryCounts->getCount() > 0;
}

bool qenBountyStage::checkMatch(int index, const qenRuleParameters* parameters, bool& completed) {
  const int current = getBountyCount(index);
  if (current == -1) {
    NETBASE_LOG(LogSevAssert, Log::Mission,
                "qenBountyStage::checkMatch: Bounty count should be at least initialized to zero");
    return false;
  }
  const qenBountyCategoryTemplate* category = categoryAt(index);
  if (category == nullptr) return false;
  if (!bountyStage::adjectivesMatch(category->getPersonaAdjectives(),
                                    parameters ? parameters->getAdjectives() : nullptr))
    return false;
  if (qenRequirementList* requirements = category->getRequirements())
    if (requirements->test(parameters, REQ_MISSION) != ErrorCode::None) return false;
  // A kill for a category whose count was never stored cannot be counted.
  if (!holdsCount(index)) return false;
  // Widened: a received count may already sit at the top of its range.
  const int64_t next = static_cast<int64_t>(current) + 1;
  _categoryCounts->set(index, next > INT32_MAX ? INT32_MAX : static_cast<int32_t>(next));
  if (next >= category->getBountyTarget()) completed = true;
  return true;
}

bool qenBountyStage::checkComplete(int index) const {
  const int current = getBountyCount(index);
  if (current == -1) {
    NETBASE_LOG(LogSevAssert, Log::Mission,
                "qenBountyStage::checkComplete: Bounty count should be at least initialized to zero");
    return false;
  }
  const qenBountyCategoryTemplate* category = categoryAt(index);
  return category != nullptr && current >= category->getBountyTarget();
}

void qenBountyStage::createBountyMadlibs() {
  qenMissionMadlibs* madlibs = getMadlibs();
  qenStringKeyDesc* desc = madlibs ? madlibs->getStringDesc() : nullptr;
  if (desc == nullptr) return;
  for (int i = 0; i < getCategoryCount(); ++i) {
    const qenBountyCategoryTemplate* category = categoryAt(i);
    if (category == nullptr) continue;
    int count = getBountyCount(i);
    if (count == -1) count = 0;
    const std::string stem = category->getName() ? category->getName() : "";
    desc->addStringKey((stem + "_NAME").c_str(), category->getDisplayName());
    desc->addFormattedString((stem + "_COUNT").c_str(), "%d", count);
    desc->addFormattedString((stem + "_TARGET").c_str(), "%d", category->getBountyTarget());
  }
}

void qenBountyStage::postCreate() {
  qenMissionStage::postCreate();
  createBountyMadlibs();
}

void qenBountyStage::postUpdate() {
  qenMissionStage::postUpdate();
  createBountyMadlibs();
}

void qenBountyStage::appendMissionToReport(qenStringBuffer& out, const char* indent) const {
  qenMissionStage::appendMissionToReport(out, indent);
  const char* in = indent ? indent : "";
  out.appendPrintf("%sBounty Progress:\n", in);
  const int count = _categoryCounts ? _categoryCounts->getCount() : 0;
  for (int i = 0; i < count; ++i) out.appendPrintf("%s\tBounty #%d: %d Killed\n", in, i + 1, _categoryCounts->get(i));
}

}  // namespace Zez::Qen
