#include <cstdio>

#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/text/qenString.h"
#include "UI/commands/qenCheckResults.h"
#include "UI/commands/qenCommandContext.h"
#include "UI/commands/qenCommandReference.h"
#include "UI/core/qenUIConfig.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/widgets/qenUIButton.h"

namespace Zez::Qen {

namespace uiIconButton {

constexpr int16_t kControl = 1;  // the Control bit of the meta keys (Shift 4, Alt 2)
constexpr uint32_t kProgressColour = 0xA5000000u;
constexpr uint32_t kReadyColour = 0xFFFFFFFFu;
constexpr uint32_t kNotReadyColour = 0xFF999999u;

void show(qenUIObject* child, bool on) {
  if (child) child->setState(VISIBLE, on);
}

// A child that ignores the mouse, placed in front of the icon at that depth.
void addOverlay(qenUIIconButton& button, qenUIObject* child, const char* image, int8_t z, bool shown) {
  if (!child) return;
  button.addChild(child, -1);
  if (image) child->setImage(image);
  child->setZOrder(z);
  child->setDropThrough(true);
  show(child, shown);
}

const qenUIConfig* config() {
  const qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  return manager ? manager->getConfig() : nullptr;
}

bool isReady(const qenCheckResults* results) { return results && results->isReady(); }

}  // namespace uiIconButton

qenUIIconButton* qenUIIconButton::s_nextButton = nullptr;

void qenUIIconButton::userInstantiate(bool reset) {
  qenUIObject::userInstantiate(reset);
  setImage(kBackImage);
  _baseHeight = static_cast<int16_t>(getHeight());
  _baseWidth = static_cast<int16_t>(getWidth());
  uiIconButton::addOverlay(*this, _highlight.get(), kHighlightImage, 8, false);
  if (_progress) {
    addChild(_progress.get(), -1);
    uiIconButton::show(_progress.get(), true);
    _progress->setColor(uiIconButton::kProgressColour);
    _progress->setImage("reset_001");
    _progress->setDropThrough(true);
    _progress->setZOrder(10);
  }
  if (qenUIText* count = _count.get()) {
    addChild(count, -1);
    count->setFont("arial10");
    count->setNonlocalizedText(qenMBCSToUnicode("9999"));
    const int32_t textHeight = count->getTextHeight();
    static_cast<qenUIObject*>(count)->setPosition(0, getHeight() - textHeight - 2);
    count->resize(getWidth(), textHeight);
    count->setHAlign(RIGHT);
    count->setDropThrough(true);
    count->setZOrder(9);
    uiIconButton::show(count, false);
  }
  uiIconButton::addOverlay(*this, _ping.get(), "icon_skillrecharged", 15, false);
  uiIconButton::addOverlay(*this, _activateTypeIcon.get(), "icon_nextaction", 11, false);
}

void qenUIIconButton::userRelease() {
  // Forgotten first, so nothing the release sets off can reach a button on its way out.
  clearOurNextButton();
  qenUIButton::userRelease();
}

bool qenUIIconButton::getDragable() const { return _command ? qenUIButton::getDragable() : false; }

void qenUIIconButton::update() { refreshWithCommand(); }

void qenUIIconButton::refreshWithCommand() {
  if (!_command) {
    showProgress(1.0f);
    setImage(kBackImage);
    uiIconButton::show(_highlight.get(), false);
    uiIconButton::show(_count.get(), false);
    setEnabled(false);
    return;
  }
  // A fired command may drop the last outside reference to the button or to its command.
  igSmartPointer<qenUIObject> hold(this);
  igSmartPointer<qenCommandReference> command = _command;
  setEnabled(true);
  igSmartPointer<qenCommandContext> context = qenCommandContext::create(_commandSource, true);
  igSmartPointer<qenCheckResults> results = _spareResults ? _spareResults : qenCheckResults::_instantiateRef();
  results->reset();
  command->doCheck(results.get(), context.get());
  setImage(results->getIcon(0));

  bool ready = false;
  switch (results->getResult()) {
    case CommandStatus::Ready:
    case CommandStatus::Attract:
      setStateColor(uiIconButton::kReadyColour, APPEARANCE_NORMAL);
      setStateColor(uiIconButton::kReadyColour, APPEARANCE_HIGHLIGHT);
      showProgress(1.0f);
      ready = true;
      break;
    case CommandStatus::Disabled:
    case CommandStatus::Recharging:
    case CommandStatus::Invalid:
      setStateColor(uiIconButton::kNotReadyColour, APPEARANCE_NORMAL);
      setStateColor(uiIconButton::kNotReadyColour, APPEARANCE_HIGHLIGHT);
      showProgress(results->getProgress());
      break;
  }
  uiIconButton::show(_highlight.get(), results->getResult() == CommandStatus::Attract);

  if (qenUIText* count = _count.get()) {
    if (results->getCount() == -1) {
      uiIconButton::show(count, false);
    } else {
      char digits[32];
      std::snprintf(digits, sizeof digits, "%d", results->getCount());
      count->setNonlocalizedText(qenMBCSToUnicode(digits));
      uiIconButton::show(count, true);
    }
  }

  if (_lastResults && _lastResults->getResult() == CommandStatus::Recharging && ready && _ping) {
    uiIconButton::show(_ping.get(), true);
    _ping->animate("icon_button_recharged", false, false);
    _ping->animate("icon_button_recharged_sizing", false, false);
  }

  const bool fireWhenReady = ready && (_activationType == AT_NEXT || _activationType == AT_AUTO);
  _spareResults = _lastResults ? _lastResults : qenCheckResults::_instantiateRef();
  _lastResults = results;
  if (fireWhenReady) processClick(0);
}

void qenUIIconButton::showProgress(float fraction) {
  if (!_progress) return;
  if (fraction >= 1.0f) {
    uiIconButton::show(_progress.get(), false);
    return;
  }
  if (fraction <= 0.0f) fraction = 0.01f;
  const int32_t frame = 1 - static_cast<int32_t>(-static_cast<float>(kProgressFrames) * (1.0f - fraction));
  char image[16];
  std::snprintf(image, sizeof image, "reset_%03d", frame);
  _progress->setImage(image);
  uiIconButton::show(_progress.get(), true);
}

bool qenUIIconButton::onClick(int16_t metaKeys) {
  if (!(metaKeys & uiIconButton::kControl)) {
    processClick(metaKeys);
    return false;
  }
  clearNextButton();
  if (_activationType == AT_AUTO) {
    // Leaving automatic firing works even where it can no longer be switched on.
    setActivationType(AT_NONE);
  } else if (const qenUIConfig* config = uiIconButton::config(); config && config->getEnableAutoButtonActivation()) {
    setActivationType(AT_AUTO);
  }
  return false;
}

bool qenUIIconButton::processClick(int16_t metaKeys) {
  igSmartPointer<qenUIObject> hold(this);
  igSmartPointer<qenCommandReference> command = _command;
  if (!_lastResults) _lastResults = qenCheckResults::_instantiateRef();
  igSmartPointer<qenCheckResults> results = _lastResults;
  if (command) {
    results->reset();
    command->doCheck(results.get(), nullptr);
  }
  const bool ready = uiIconButton::isReady(results.get());
  switch (_activationType) {
    case AT_NONE:
      if (ready) {
        clearNextButton();
        qenUIButton::onClick(metaKeys);
      } else {
        if (const qenUIConfig* config = uiIconButton::config(); config && config->getEnableNextButtonActivation())
          setActivationType(AT_NEXT);
        reportError(results.get());
      }
      break;
    case AT_NEXT:
      if (ready) {
        clearNextButton();
        qenUIButton::onClick(metaKeys);
      }
      break;
    case AT_AUTO:
      if (ready) {
        // The waiting button goes first, so the order of intent is kept.
        if (igSmartPointer<qenUIIconButton> next = s_nextButton) next->refreshWithCommand();
        qenUIButton::onClick(metaKeys);
      }
      break;
  }
  if (command && !ready) command->failCommand();
  return false;
}

void qenUIIconButton::setActivationType(ActivationType mode) {
  switch (mode) {
    case AT_NONE:
      uiIconButton::show(_activateTypeIcon.get(), false);
      clearOurNextButton();
      break;
    case AT_NEXT:
      clearNextButton();
      if (_activateTypeIcon) _activateTypeIcon->setImage("icon_nextaction");
      uiIconButton::show(_activateTypeIcon.get(), true);
      s_nextButton = this;
      break;
    case AT_AUTO:
      if (_activateTypeIcon) _activateTypeIcon->setImage("icon_autoaction");
      uiIconButton::show(_activateTypeIcon.get(), true);
      clearOurNextButton();
      qenMsgUIIconButtonSetToAuto::sendMessage(this);
      break;
  }
  _activationType = mode;
}

void qenUIIconButton::clearNextButton() {
  if (igSmartPointer<qenUIIconButton> next = s_nextButton) next->setActivationType(AT_NONE);
}

void qenUIIconButton::clearOurNextButton() {
  if (s_nextButton == this) s_nextButton = nullptr;
}

void qenUIIconButton::reportError(qenCheckResults* results) {
  if (!results) return;
  results->reset();
  if (_command) _command->doCheck(results, nullptr);
}

void qenMsgUIIconButtonSetToAuto::sendMessage(qenUIIconButton* button) {
  igSmartPointer<qenMsgUIIconButtonSetToAuto> message = qenMsgUIIconButtonSetToAuto::_instantiateRef();
  message->setIconButton(button);
  qenSendMessage(message);
}

}  // namespace Zez::Qen
