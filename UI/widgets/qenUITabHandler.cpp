#include <cstdint>
#include <cstring>
#include <string>

#include "UI/text/qenUIText.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUISlider.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace uiTabHandler {

constexpr const char kBodySuffix[] = "_body";
constexpr size_t kBodySuffixLength = sizeof(kBodySuffix) - 1;

}  // namespace uiTabHandler

IG_IMPLEMENT_CLASS(qenUITabHandler, UI, IG_CONCRETE)
void qenUITabHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  // Windows without the step buttons or the label log nothing.
  f.redeclare("_warnOnMissingField", k_warnOnMissingField).def(false).transient();
  IG_F(self).transient();
  IG_F(nextTab);
  IG_F(prevTab);
  IG_F(tabLabel);
  IG_F(tabList).construct();
  IG_F(currentTab).def(-1);
}

void qenUITabHandler::attach(qenUIObject* object) {
  igSmartPointer<qenUIHandler> hold(this);
  qenUIHandler::attach(object);
  _currentTab = -1;
  if (_tabList) _tabList->removeAll();
  if (!_self) return;
  createTabList();
  if (_tabList && _tabList->getCount() > 0) showTab(0);
}

void qenUITabHandler::createTabList() {
  if (!_self || !_tabList) return;
  for (int32_t i = 0; i < _self->getChildCount(); ++i) {
    const qenUIObject* child = _self->getChild(i);
    const char* name = child ? child->getName() : nullptr;
    if (!name) continue;
    // Only a name whose first "_body" ends it names a page.
    const char* found = std::strstr(name, uiTabHandler::kBodySuffix);
    if (!found || found[uiTabHandler::kBodySuffixLength] != '\0') continue;
    _tabList->append(std::string(name, static_cast<size_t>(found - name)).c_str());
  }
}

void qenUITabHandler::showTab(const char* name) {
  if (!name || !_tabList || !_self) return;
  int32_t index = -1;
  for (int32_t i = 0; i < _tabList->getCount() && index == -1; ++i) {
    const char* tab = _tabList->get(i);
    if (tab && std::strcmp(tab, name) == 0) index = i;
  }
  if (index == -1 || index == _currentTab) return;
  igSmartPointer<qenUIHandler> hold(this);
  igSmartPointer<qenUIObject> window(_self);
  const std::string tab = name;  // the list's entry may go while the children react
  const std::string body = tab + uiTabHandler::kBodySuffix;
  _currentTab = index;
  for (int32_t i = 0; i < window->getChildCount(); ++i) {
    qenUIObject* child = window->getChild(i);
    if (!child || child == _tabLabel.get()) continue;
    const char* childName = child->getName();
    if (childName && qplat::_stricmp(childName, body.c_str()) == 0) {
      child->setState(VISIBLE, true);
      child->update();
    } else if (auto* button = qenUIButton::dynamicCast(child)) {
      setTabButtonState(tab.c_str(), button);
    } else {
      child->setState(VISIBLE, false);
    }
  }
  if (_tabLabel) _tabLabel->setText(tab.c_str());
  window->controlNotification(UI_NOTIFICATION_FIRED);
}

void qenUITabHandler::showTab(int32_t index) {
  if (!_tabList || index < 0 || index >= _tabList->getCount()) return;
  const std::string name = _tabList->get(index);
  showTab(name.c_str());
}

const char* qenUITabHandler::getCurrentTabName() const {
  const char* name = _tabList ? _tabList->get(_currentTab) : nullptr;
  return name ? name : "";
}

void qenUITabHandler::setTabButtonState(const char* tab, qenUIButton* button) {
  if (!button) return;
  const char* name = button->getName();
  const bool chosen = name && tab && qplat::_stricmp(name, tab) == 0;
  button->setButtonState(chosen ? PRESSED : NORMAL);
}

bool qenUITabHandler::onNextTab() {
  const int32_t count = _tabList ? _tabList->getCount() : 0;
  if (count == 0) return false;
  showTab((_currentTab + 1) % count);
  return true;
}

bool qenUITabHandler::onPrevTab() {
  const int32_t count = _tabList ? _tabList->getCount() : 0;
  if (count == 0) return false;
  showTab((_currentTab + count - 1) % count);
  return true;
}

qenUIButton* qenUITabHandler::getTabButton(const char* name) const {
  return _self && name ? qenUIButton::dynamicCast(_self->findAnyChild(name, false)) : nullptr;
}

bool qenUITabHandler::controlNotification(qenUIObject* /*owner*/, qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  if (!source) return false;
  if (source == _nextTab.get() && type == UI_NOTIFICATION_FIRED) return onNextTab();
  if (source == _prevTab.get()) return type == UI_NOTIFICATION_FIRED && onPrevTab();
  if (type != UI_NOTIFICATION_FIRED || !_self || source->getParent() != _self) return false;
  const char* name = source->getName();
  showTab(name ? name : "");
  return true;
}

}  // namespace Zez::Qen
