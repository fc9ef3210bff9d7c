#pragma once
// A background thread per worker object: requests are queued from the main thread, processed
// on the worker thread, and their results handed back on the main thread's pulse.
#include <cstdint>
#include <memory>
#include <thread>

#include "BaseKit/frame/qenCriticalSection.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "NetBase/logger/LogCategories.h"

namespace qplat {
class Event;
}

namespace Zez::Qen {

class qenWorkerThread;

class qenThreadWorkItem : public igObject {
  IG_DECLARE_CLASS(qenThreadWorkItem, igObject)

 public:
  IG_FIELD(int32_t, id);
  IG_GETSET(id, Id)

  // Appends the item to the worker's queue and takes a new request id (under the request lock).
  virtual int addItem(qenWorkerThread* worker);
  // Runs on the worker thread; an item with a result hands itself to worker->addResult.
  virtual void processRequest(qenWorkerThread* worker) = 0;
  // Runs on the main thread when the result is delivered.
  virtual void deliverResult() = 0;
  virtual void removeFromQueue() {}
};

class qenThreadWorkItemList : public igTObjectList<qenThreadWorkItem> {
  IG_DECLARE_CLASS(qenThreadWorkItemList, igTObjectList<qenThreadWorkItem>)
};

class qenWorkerThread : public qenPulseObject {
  IG_DECLARE_CLASS(qenWorkerThread, qenPulseObject)

 public:
  IG_FIELD(igSmartPointer<qenThreadWorkItemList>, requests);  // oldest first
  IG_FIELD(int32_t, lastRequestID);                           // the next request id
  IG_FIELD(igSmartPointer<qenThreadWorkItemList>, results);   // oldest first
  IG_FIELD(bool, stopping);
  IG_FIELD(bool, finished);

  qenWorkerThread();
  ~qenWorkerThread() override;

  // Creates the request event (false when that fails), starts the thread and registers the
  // worker on the every-frame interval when the pulse manager exists.
  virtual bool initialize();
  // Stops and joins the thread, then delivers the remaining results. Requests still queued
  // stay unprocessed.
  virtual void shutdown();
  // Delivers the waiting results.
  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  // A worker released while its thread runs is shut down first.
  void userRelease() override;

  // The request id, or 0 when the thread has finished.
  int makeRequest(qenThreadWorkItem* item);
  qenThreadWorkItem* findRequestById(int id);
  bool removeRequest(int id);
  int getRequestCount();
  igSmartPointer<qenThreadWorkItem> getOneRequest();
  void addResult(qenThreadWorkItem* item);
  // Takes the current id and advances it; 2147483647 is skipped by wrapping to 1.
  int getNextRequestID();

  qenThreadWorkItemList* getRequests() const { return _requests; }
  qenThreadWorkItemList* getResults() const { return _results; }
  qplat::Event* getRequestEvent() const { return _requestEvent.get(); }
  bool getStopping() const;
  bool getFinished() const;
  void setFinished(bool value);
  void setLogArea(Log area) { _logArea = area; }

 protected:
  igSmartPointer<qenThreadWorkItem> getOneResult();
  void deliverResults();

 private:
  void threadMain();

  qenCriticalSection _requestCS;  // guards _requests and _lastRequestID
  qenCriticalSection _resultCS;   // guards _results
  std::unique_ptr<qplat::Event> _requestEvent;
  std::thread _thread;
  Log _logArea = Log::Generic;
};

class qenWrapper : public igObject {
  IG_DECLARE_CLASS(qenWrapper, igObject)

 public:
  virtual void setWrappedObject(igObject* object) = 0;
};

class qenWrapperMapping : public igObject {
  IG_DECLARE_CLASS(qenWrapperMapping, igObject)

 public:
  IG_FIELD(igSmartPointer<igMetaObject>, elementMeta);
  IG_FIELD(igSmartPointer<igMetaObject>, wrapperMeta);

  // Null (with an error) when the wrapper class does not derive from qenWrapper.
  static igSmartPointer<qenWrapperMapping> create(igMetaObject* elementMeta, igMetaObject* wrapperMeta);
  igSmartPointer<qenWrapper> createWrapper(igObject* object) const;
};

using qenWrapperMappingListBase = qenTKeyObjectList<qenWrapperMapping, igMetaObject*, igObjectRefMetaField>;

// The mappings of one family of wrappers, sorted by element class.
class qenWrapperMappingList : public qenWrapperMappingListBase {
  IG_DECLARE_CLASS(qenWrapperMappingList, qenWrapperMappingListBase)

 public:
  IG_FIELD(igSmartPointer<igMetaObject>, baseMeta);

  void addMapping(igMetaObject* elementMeta, igMetaObject* wrapperMeta);
  // A wrapper from the mapping of the object's class or its nearest mapped base class.
  igSmartPointer<qenWrapper> createWrapper(igObject* object) const;
};

using qenWrapperMapBase = qenTKeyObjectList<qenWrapperMappingList, igMetaObject*, igObjectRefMetaField>;

class qenWrapperMap : public qenWrapperMapBase {
  IG_DECLARE_CLASS(qenWrapperMap, qenWrapperMapBase)

 public:
  static void addMapping(igMetaObject* baseMeta, igMetaObject* elementMeta, igMetaObject* wrapperMeta);
  static igSmartPointer<qenWrapper> createWrapper(igMetaObject* baseMeta, igObject* object);
  static void releaseInstance();

  static igSmartPointer<qenWrapperMap> sm_Instance;
};

}  // namespace Zez::Qen
