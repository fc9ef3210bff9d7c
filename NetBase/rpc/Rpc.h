#pragma once
// The base of every remote call, the registry that sorts the call prototypes by function id and
// dispatches incoming calls to them, and the two hooks that carry outgoing calls.
#include <cstdint>
#include <string>
#include <vector>

class CConnection;
class CPackedData;
namespace Zez::Qen {
class qenContextObj;
}

// One remote call. Each call class has one prototype, built by a static initialiser of its
// library and put on the process-wide list with AddToStaticList.
class CRpc {
 public:
  CRpc() = default;
  virtual ~CRpc() = default;

  virtual CRpc* Create() const = 0;
  virtual uint32_t GetFid() const = 0;
  virtual const char* GetName() const = 0;
  // Unpacks the arguments from the current read position and runs the handler.
  virtual void CallBody(Zez::Qen::qenContextObj* context, CPackedData& data) const {
    CallBodyOnObject(context, 0, data);
  }
  virtual void CallBodyOnObject(Zez::Qen::qenContextObj* context, int64_t objectId, CPackedData& data) const = 0;
  virtual void SetObject(uint16_t) {}
  // Called once when the registry takes the prototype.
  virtual void init() = 0;
  virtual bool isValidServer(int processType) const {
    (void)processType;
    return false;
  }
  // A call between servers only; left out of the table hash.
  virtual bool isInternal() const { return false; }
  virtual int GetProcessType() const { return 0; }
  virtual const char* GetSignature() const { return ""; }
  virtual const char* GetPrivilege() const { return ""; }
  virtual int32_t GetExpiration() const { return -1; }

  // Puts this prototype at the head of the process-wide list.
  void AddToStaticList();
  // Takes this prototype off the list again, for a prototype that goes away before the
  // process ends; the registry sees the change when it is next built.
  void RemoveFromStaticList();
  void SetConnection(CConnection* connection) { m_connection = connection; }

 protected:
  // The connection the call being executed came from, or null.
  CConnection* m_connection = nullptr;

 private:
  friend class CRpcMgr;
  CRpc* m_next = nullptr;
  static CRpc* s_staticList;
};

using RpcSendHook = void (*)(CConnection* connection, CPackedData& data);
using RpcDispatchHook = void (*)(int64_t objectId, uint32_t fid, CPackedData* data);

// Hands the call to the installed hook; without one the call vanishes.
void Rpc_SendMessageFunction(CConnection* connection, CPackedData& data);
void Rpc_DispatchMessageFunction(int64_t objectId, uint32_t fid, CPackedData* data);

// The registry. Built from the static list on the first GetInstance, so every library holding
// calls must be loaded by then. Main thread only.
class CRpcMgr {
 public:
  static constexpr int kHashSize = 16;

  static CRpcMgr* GetInstance();
  static void Cleanup();
  // Called as the process begins to destroy the prototypes: from then on nothing is found
  // and no call runs, since the list still points at them. Reopen undoes it (tests).
  static void Close();
  static void Reopen();
  static bool IsClosed();

  CRpc* FindRpc(uint32_t fid);
  CRpc* FindRpc(const char* name);
  const char* getRpcTypeName(uint32_t fid);
  const char* FindRpcPrivilege(uint32_t fid);
  bool IsValidServer(int processType, uint32_t fid, int& rpcProcessType, bool& internal);

  // Runs an incoming call whose kind and function id were already read from `data`.
  void CallFunction(Zez::Qen::qenContextObj* context, CConnection* connection, CPackedData& data, uint32_t fid);

  int getRpcTypeCount() const { return static_cast<int>(m_prototypes.size()); }
  const char* getRpcTypeNameByIndex(int index) const;
  int getRpcTypeProcessByIndex(int index) const;
  uint32_t getRpcTypeTimeByIndex(int index) const;
  uint32_t getRpcTypeSizeByIndex(int index) const;
  uint32_t getRpcTypeCountByIndex(int index) const;
  // -1 when there are no prototypes or every value is 0; ties keep the lowest index.
  int getMaxTimeRpcTypeIndex() const;
  int getMaxSizeRpcTypeIndex() const;
  // The slowest call by average time and the busiest by calls, strictly above the values
  // passed in; then every call's time and calls start again from 0 (bytes stay).
  void getRPCStats(std::string& slowestName, float& slowestAverage, std::string& busiestName, int32_t& busiestCalls);
  void ResetStats();

  static void RegisterSendMessage(RpcSendHook hook);
  static void RegisterDispatchMessage(RpcDispatchHook hook);

  // The table hash as a 16-byte data value, and its comparison with ours.
  void BuildTable(CPackedData& data);
  bool ParseTable(CPackedData& data);

 private:
  struct Stats {
    uint32_t time = 0;   // milliseconds in CallBody
    uint32_t bytes = 0;  // sizes of the received bodies
    uint32_t calls = 0;
  };

  CRpcMgr();
  ~CRpcMgr() = default;
  CRpcMgr(const CRpcMgr&) = delete;
  CRpcMgr& operator=(const CRpcMgr&) = delete;

  void InitClientHash();
  // The index of the prototype with this id; an unknown id logs and gives -1.
  int FindRpcIndex(uint32_t fid);
  bool validIndex(int index) const {
    return !IsClosed() && index >= 0 && index < static_cast<int>(m_prototypes.size());
  }

  unsigned char m_tableHash[kHashSize] = {};
  std::vector<CRpc*> m_prototypes;
  // Open-addressed table from id to index (index -1: empty slot), a power of two at least
  // twice the prototypes: a received call is found in one or two probes, each reading the id,
  // the index and the prototype from one place.
  struct FidSlot {
    uint32_t fid = 0;
    int32_t index = -1;
    CRpc* rpc = nullptr;
  };
  // The slot of the prototype with this id; an unknown id logs and gives null.
  const FidSlot* FindRpcSlot(uint32_t fid) const;
  std::vector<FidSlot> m_fidSlots;
  uint32_t m_fidShift = 32;
  std::vector<Stats> m_stats;
};
