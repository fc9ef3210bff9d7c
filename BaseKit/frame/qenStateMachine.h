#pragma once
// A stack of state objects: the current state is the top (index 0). Pushing pauses the current
// state, popping resumes the one below, and the base state is never popped.
#include <cstdint>

#include "BaseKit/frame/qenPulseManager.h"

namespace Zez::Qen {

class qenState : public qenPulseObject {
  IG_DECLARE_CLASS(qenState, qenPulseObject)

 public:
  IG_FIELD(int32_t, id);

  void init(int id) { _id = id; }
  int getId() const { return _id; }

  virtual void begin() {}
  virtual void end() {}
  virtual void pause() { end(); }
  virtual void resume() { begin(); }
  virtual void update(float /*elapsedSeconds*/) {}
};

class qenStateList : public igTObjectList<qenState> {
  IG_DECLARE_CLASS(qenStateList, igTObjectList<qenState>)
};

class qenStateMachine : public igObject {
  IG_DECLARE_CLASS(qenStateMachine, igObject)

 public:
  IG_FIELD(igSmartPointer<qenStateList>, stateStack);

  virtual void popState();
  virtual void pushState(int id);
  virtual void setState(int id);
  virtual void setStateResume(int id);
  // Each machine makes its own states from ids; null when it has none for the id.
  virtual igSmartPointer<qenState> createState(int32_t id) = 0;

  // The top state's id, or -1 when the stack is empty.
  int getCurrentStateID() const;
  int getStateCount() const { return _stateStack->getCount(); }
  void flushStates();
  void update(float elapsedSeconds);
  void restartCurrentState();

 protected:
  virtual void pushState(qenState* state);

 private:
  igSmartPointer<qenState> setStateCommon(int id);
};

// Placeholder class registered with the others; nothing uses it.
class qenDummyIgenObjectCriticalSection : public igObject {
  IG_DECLARE_CLASS(qenDummyIgenObjectCriticalSection, igObject)

 protected:
  qenDummyIgenObjectCriticalSection() = default;
};

}  // namespace Zez::Qen
