#include "BaseKit/frame/qenStateMachine.h"

#include "NetBase/logger/LogCategories.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenState, BaseKit, IG_CONCRETE)
void qenState::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(0);
}

IG_IMPLEMENT_CLASS(qenStateList, BaseKit, IG_CONCRETE | IG_ELEMENT(qenState))
IG_NO_FIELDS(qenStateList)

IG_IMPLEMENT_CLASS(qenStateMachine, BaseKit, IG_ABSTRACT, IG_DEPENDS(qenStateList))
void qenStateMachine::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stateStack).construct();
}

IG_IMPLEMENT_CLASS(qenDummyIgenObjectCriticalSection, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenDummyIgenObjectCriticalSection)

namespace stateMachine {

// Ends the state on top of the stack and takes it off; the state lives until its end() returns.
void endTopState(qenStateList* stack) {
  igSmartPointer<qenState> top(stack->get(0));
  top->end();
  stack->remove(0);
}

}  // namespace stateMachine

void qenStateMachine::pushState(qenState* state) {
  if (state == nullptr) return;
  _stateStack->insert(0, state);
  state->begin();
}

void qenStateMachine::pushState(int id) {
  if (qenState* current = _stateStack->get(0)) current->pause();
  igSmartPointer<qenState> state = createState(id);
  if (state) pushState(state.get());
}

void qenStateMachine::popState() {
  if (_stateStack->getCount() <= 1) {
    NETBASE_LOG(LogSevWarning, Log::Generic, "Tried to pop the base state from a state machine.");
    return;
  }
  stateMachine::endTopState(_stateStack);
  if (qenState* below = _stateStack->get(0)) below->resume();
}

igSmartPointer<qenState> qenStateMachine::setStateCommon(int id) {
  if (_stateStack->getCount() > 0) stateMachine::endTopState(_stateStack);
  igSmartPointer<qenState> state = createState(id);
  if (state) _stateStack->insert(0, state.get());
  return state;
}

void qenStateMachine::setState(int id) {
  if (igSmartPointer<qenState> state = setStateCommon(id)) state->begin();
}

void qenStateMachine::setStateResume(int id) {
  if (igSmartPointer<qenState> state = setStateCommon(id)) state->resume();
}

void qenStateMachine::flushStates() {
  while (_stateStack->getCount() > 0) stateMachine::endTopState(_stateStack);
}

void qenStateMachine::update(float elapsedSeconds) {
  if (qenState* top = _stateStack->get(0)) top->update(elapsedSeconds);
}

void qenStateMachine::restartCurrentState() {
  igSmartPointer<qenState> top(_stateStack->get(0));
  if (!top) return;
  top->pause();
  top->resume();
}

int qenStateMachine::getCurrentStateID() const {
  const qenState* top = _stateStack->get(0);
  return top ? top->getId() : -1;
}

}  // namespace Zez::Qen
