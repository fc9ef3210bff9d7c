#include "NetBase/rpc/Rpc.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "NetBase/logger/Logger.h"
#include "NetBase/transport/Connection.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/Md5.h"
#include "NetBase/util/PerfCounter.h"

CRpc* CRpc::s_staticList = nullptr;

namespace cRpc {
CRpcMgr* g_instance = nullptr;
RpcSendHook g_sendHook = nullptr;
RpcDispatchHook g_dispatchHook = nullptr;
bool g_rpcRegistryClosed = false;

// The table slot of an id: its bits mixed (ids are often spaced by a constant stride), the top
// ones kept.
size_t slotOf(uint32_t fid, uint32_t shift) {
  fid ^= fid >> 16;
  fid *= 0x85EBCA6Bu;
  fid ^= fid >> 13;
  fid *= 0xC2B2AE35u;
  fid ^= fid >> 16;
  return fid >> shift;
}

}  // namespace cRpc

void CRpc::AddToStaticList() {
  m_next = s_staticList;
  s_staticList = this;
}

void CRpc::RemoveFromStaticList() {
  for (CRpc** link = &s_staticList; *link; link = &(*link)->m_next) {
    if (*link == this) {
      *link = m_next;
      m_next = nullptr;
      return;
    }
  }
}

void Rpc_SendMessageFunction(CConnection* connection, CPackedData& data) {
  if (cRpc::g_sendHook) cRpc::g_sendHook(connection, data);
}

void Rpc_DispatchMessageFunction(int64_t objectId, uint32_t fid, CPackedData* data) {
  if (cRpc::g_dispatchHook) cRpc::g_dispatchHook(objectId, fid, data);
}

// ---- the registry ---------------------------------------------------------------------------

CRpcMgr* CRpcMgr::GetInstance() {
  if (!cRpc::g_instance) cRpc::g_instance = new CRpcMgr();
  return cRpc::g_instance;
}

void CRpcMgr::Cleanup() {
  delete cRpc::g_instance;
  cRpc::g_instance = nullptr;
}

void CRpcMgr::Close() { cRpc::g_rpcRegistryClosed = true; }
void CRpcMgr::Reopen() { cRpc::g_rpcRegistryClosed = false; }
bool CRpcMgr::IsClosed() { return cRpc::g_rpcRegistryClosed; }

CRpcMgr::CRpcMgr() {
  // In registration order, so that of two prototypes with one id or one name the one
  // registered first keeps its place; a second would make the look-up run either.
  std::vector<CRpc*> listed;
  if (!cRpc::g_rpcRegistryClosed)
    for (CRpc* rpc = CRpc::s_staticList; rpc; rpc = rpc->m_next) listed.push_back(rpc);
  std::reverse(listed.begin(), listed.end());
  std::vector<std::pair<uint32_t, const CRpc*>> byId;
  std::vector<std::pair<std::string_view, const CRpc*>> byName;
  for (CRpc* rpc : listed) {
    const uint32_t fid = rpc->GetFid();
    const std::string_view name = rpc->GetName() ? rpc->GetName() : "";
    const auto idClash = std::find_if(byId.begin(), byId.end(), [&](const auto& e) { return e.first == fid; });
    const auto nameClash = std::find_if(byName.begin(), byName.end(), [&](const auto& e) { return e.first == name; });
    if (idClash != byId.end() || nameClash != byName.end()) {
      const CRpc* kept = idClash != byId.end() ? idClash->second : nameClash->second;
      NETBASE_LOG(LogSevError, Log::RPC, "Refusing RPC %s (0x%08X): %s (0x%08X) has the same %s", name.data(), fid,
                  kept->GetName(), kept->GetFid(), idClash != byId.end() ? "ID" : "name");
      continue;
    }
    byId.emplace_back(fid, rpc);
    byName.emplace_back(name, rpc);
    m_prototypes.push_back(rpc);
    rpc->init();
  }
  std::sort(m_prototypes.begin(), m_prototypes.end(),
            [](const CRpc* a, const CRpc* b) { return a->GetFid() < b->GetFid(); });
  uint32_t bits = 1;
  while ((size_t{1} << bits) < 2 * m_prototypes.size()) ++bits;
  m_fidShift = 32 - bits;
  m_fidSlots.assign(size_t{1} << bits, FidSlot{});
  for (size_t i = 0; i < m_prototypes.size(); ++i) {
    const uint32_t fid = m_prototypes[i]->GetFid();
    size_t slot = cRpc::slotOf(fid, m_fidShift);
    while (m_fidSlots[slot].index >= 0) slot = (slot + 1) & (m_fidSlots.size() - 1);
    m_fidSlots[slot] = FidSlot{fid, static_cast<int32_t>(i), m_prototypes[i]};
  }
  InitClientHash();
  ResetStats();
}

void CRpcMgr::InitClientHash() {
  md5_state_s state;
  md5_init(&state);
  for (const CRpc* rpc : m_prototypes) {
    if (rpc->isInternal()) continue;
    const uint32_t fid = rpc->GetFid();
    const unsigned char bytes[4] = {static_cast<unsigned char>(fid), static_cast<unsigned char>(fid >> 8),
                                    static_cast<unsigned char>(fid >> 16), static_cast<unsigned char>(fid >> 24)};
    md5_append(&state, bytes, 4);
    NETBASE_LOG(LogSevDetail, Log::RPC, "In hash: 0x%08X %s", fid, rpc->GetName());
  }
  md5_finish(&state, m_tableHash);
}

const CRpcMgr::FidSlot* CRpcMgr::FindRpcSlot(uint32_t fid) const {
  if (!cRpc::g_rpcRegistryClosed && !m_fidSlots.empty()) {
    for (size_t slot = cRpc::slotOf(fid, m_fidShift);; slot = (slot + 1) & (m_fidSlots.size() - 1)) {
      const FidSlot& entry = m_fidSlots[slot];
      if (entry.index < 0) break;
      if (entry.fid == fid) return &entry;
    }
  }
  NETBASE_LOG(LogSevError, Log::RPC, "Unable to find RPC with ID 0x%X", fid);
  return nullptr;
}

int CRpcMgr::FindRpcIndex(uint32_t fid) {
  const FidSlot* found = FindRpcSlot(fid);
  return found ? found->index : -1;
}

CRpc* CRpcMgr::FindRpc(uint32_t fid) {
  const int index = FindRpcIndex(fid);
  return index >= 0 ? m_prototypes[static_cast<size_t>(index)] : nullptr;
}

CRpc* CRpcMgr::FindRpc(const char* name) {
  if (name && !cRpc::g_rpcRegistryClosed) {
    for (CRpc* rpc : m_prototypes)
      if (std::strcmp(rpc->GetName(), name) == 0) return rpc;
  }
  NETBASE_LOG(LogSevError, Log::RPC, "Unable to find RPC with name %s", name ? name : "");
  return nullptr;
}

const char* CRpcMgr::getRpcTypeName(uint32_t fid) {
  const CRpc* rpc = FindRpc(fid);
  return rpc ? rpc->GetName() : nullptr;
}

const char* CRpcMgr::FindRpcPrivilege(uint32_t fid) {
  const CRpc* rpc = FindRpc(fid);
  return rpc ? rpc->GetPrivilege() : nullptr;
}

bool CRpcMgr::IsValidServer(int processType, uint32_t fid, int& rpcProcessType, bool& internal) {
  const CRpc* rpc = FindRpc(fid);
  if (!rpc) return false;
  rpcProcessType = rpc->GetProcessType();
  internal = rpc->isInternal();
  return rpc->isValidServer(processType);
}

void CRpcMgr::CallFunction(Zez::Qen::qenContextObj* context, CConnection* connection, CPackedData& data, uint32_t fid) {
  const FidSlot* found = FindRpcSlot(fid);
  if (found == nullptr) return;
  const int index = found->index;
  CRpc* rpc = found->rpc;
  const uint32_t bodySize = data.size();
  if (theLogger && theLogger->CheckConditional(Log::RPC, LogSevInfo) && !theLogger->getBSquelchLogger()) {
    if (connection)
      theLogger->debuglog(LogSevInfo, Log::RPC, "%s to %s:%d: Receiving RPC %s (%d bytes)",
                          connection->GetHandlerName(), connection->GetIpAsString().c_str(),
                          static_cast<int>(connection->GetRemotePort()), rpc->GetName(), static_cast<int>(bodySize));
    else
      theLogger->debuglog(LogSevInfo, Log::RPC, "%s to %s:%d: Receiving RPC %s (%d bytes)", "UNKNOWN", "UNKNOWN", -1,
                          rpc->GetName(), static_cast<int>(bodySize));
  }
  // The slow-call report starts only where it could be written (as the counter itself
  // decides), so the name is not asked for otherwise.
  std::optional<PerfLogCounter> slowCall;
  if (theLogger && theLogger->CheckConditional(Log::Pulse, LogSevInfo)) slowCall.emplace(rpc->GetName(), Log::Pulse, 5);
  Stats& stats = m_stats[static_cast<size_t>(index)];
  TickPerfCounter timer(stats.time);
  stats.bytes += bodySize;
  ++stats.calls;
  rpc->SetConnection(connection);
  rpc->CallBody(context, data);
}

// ---- statistics -----------------------------------------------------------------------------

const char* CRpcMgr::getRpcTypeNameByIndex(int index) const {
  return validIndex(index) ? m_prototypes[static_cast<size_t>(index)]->GetName() : nullptr;
}

int CRpcMgr::getRpcTypeProcessByIndex(int index) const {
  return validIndex(index) ? m_prototypes[static_cast<size_t>(index)]->GetProcessType() : 0;
}

uint32_t CRpcMgr::getRpcTypeTimeByIndex(int index) const {
  return validIndex(index) ? m_stats[static_cast<size_t>(index)].time : 0;
}

uint32_t CRpcMgr::getRpcTypeSizeByIndex(int index) const {
  return validIndex(index) ? m_stats[static_cast<size_t>(index)].bytes : 0;
}

uint32_t CRpcMgr::getRpcTypeCountByIndex(int index) const {
  return validIndex(index) ? m_stats[static_cast<size_t>(index)].calls : 0;
}

int CRpcMgr::getMaxTimeRpcTypeIndex() const {
  int best = -1;
  uint32_t most = 0;
  for (size_t i = 0; i < m_stats.size(); ++i) {
    if (m_stats[i].time > most) {
      most = m_stats[i].time;
      best = static_cast<int>(i);
    }
  }
  return best;
}

int CRpcMgr::getMaxSizeRpcTypeIndex() const {
  int best = -1;
  uint32_t most = 0;
  for (size_t i = 0; i < m_stats.size(); ++i) {
    if (m_stats[i].bytes > most) {
      most = m_stats[i].bytes;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void CRpcMgr::getRPCStats(std::string& slowestName, float& slowestAverage, std::string& busiestName,
                          int32_t& busiestCalls) {
  if (cRpc::g_rpcRegistryClosed) return;
  for (size_t i = 0; i < m_stats.size(); ++i) {
    Stats& stats = m_stats[i];
    const float average = stats.calls ? static_cast<float>(stats.time) / static_cast<float>(stats.calls) : 0.0f;
    if (average > slowestAverage) {
      slowestAverage = average;
      slowestName = m_prototypes[i]->GetName();
    }
    if (static_cast<int64_t>(stats.calls) > busiestCalls) {
      busiestCalls = static_cast<int32_t>(stats.calls);
      busiestName = m_prototypes[i]->GetName();
    }
    stats.time = 0;
    stats.calls = 0;
  }
}

void CRpcMgr::ResetStats() { m_stats.assign(m_prototypes.size(), Stats()); }

void CRpcMgr::RegisterSendMessage(RpcSendHook hook) { cRpc::g_sendHook = hook; }
void CRpcMgr::RegisterDispatchMessage(RpcDispatchHook hook) { cRpc::g_dispatchHook = hook; }

// ---- table hash -----------------------------------------------------------------------------

void CRpcMgr::BuildTable(CPackedData& data) {
  if (!data.canWrite()) {
    data.logReadWriteMismatch();
    return;
  }
  data.PutData(m_tableHash, kHashSize);
}

bool CRpcMgr::ParseTable(CPackedData& data) {
  // Start from the complement of our digest, so a body too short to deliver 16 bytes can
  // never compare equal.
  unsigned char theirs[kHashSize];
  for (int i = 0; i < kHashSize; ++i) theirs[i] = static_cast<unsigned char>(~m_tableHash[i]);
  data.GetData(theirs, kHashSize);
  if (std::memcmp(theirs, m_tableHash, kHashSize) != 0) {
    NETBASE_LOG(LogSevError, Log::Network, "Rpc table from server does not match ours");
    return false;
  }
  ResetStats();
  return true;
}
