#pragma once
// Writes small pig and hog archives for the tests: entries stored plain or compressed, names,
// checksums and the hog data-list file and journal.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "NetBase/util/Md5.h"

namespace archive_builder {

using Bytes = std::string;

inline void put16(Bytes& b, uint16_t v) {
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>(v >> 8);
}
inline void put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
inline void put64(Bytes& b, uint64_t v) {
  put32(b, static_cast<uint32_t>(v));
  put32(b, static_cast<uint32_t>(v >> 32));
}
inline void set32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline uint32_t checksum(const Bytes& data) {
  md5_state_s s;
  md5_init(&s);
  md5_append(&s, reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  unsigned char d[16];
  md5_finish(&s, d);
  return d[0] | (d[1] << 8) | (d[2] << 16) | (static_cast<uint32_t>(d[3]) << 24);
}

inline Bytes deflate(const Bytes& data) {
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  Bytes out(size, '\0');
  compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
           static_cast<uLong>(data.size()));
  out.resize(size);
  return out;
}

struct Entry {
  std::string name;
  Bytes data;
  bool compressed = false;
};

// Pig layout: header, file headers, string pool, header-data pool, then the stored bytes.
inline Bytes pig(const std::vector<Entry>& entries, uint16_t headerSize = 16) {
  Bytes pool;
  for (const Entry& e : entries) {
    put32(pool, static_cast<uint32_t>(e.name.size() + 1));
    pool += e.name;
    pool += '\0';
  }
  const size_t dataAt = headerSize + 48 * entries.size() + 12 + pool.size() + 12;
  Bytes out;
  put32(out, 0x123);
  put16(out, 0);
  put16(out, 2);
  put16(out, headerSize);
  put16(out, 48);
  put32(out, static_cast<uint32_t>(entries.size()));
  out.append(headerSize - 16, '\0');
  Bytes stored;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const Bytes body = e.compressed ? deflate(e.data) : e.data;
    put32(out, 0x3456);
    put32(out, static_cast<uint32_t>(i));
    put32(out, static_cast<uint32_t>(e.data.size()));
    put32(out, 0);
    put32(out, static_cast<uint32_t>(dataAt + stored.size()));
    put32(out, 0);
    put32(out, 0);
    put32(out, checksum(e.data));
    out.append(12, '\0');
    put32(out, e.compressed ? static_cast<uint32_t>(body.size()) : 0);
    stored += body;
  }
  put32(out, 0x6789);
  put32(out, static_cast<uint32_t>(entries.size()));
  put32(out, static_cast<uint32_t>(pool.size()));
  out += pool;
  put32(out, 0x9ABC);
  put32(out, 0);
  put32(out, 0);
  return out + stored;
}

struct HogEntry {
  std::string name;  // empty: no extra attributes
  Bytes data;
  bool compressed = false;
  bool freeSlot = false;
};

struct JournalOp {
  uint8_t code;
  int32_t index;
  Bytes data;
};

inline Bytes journal(const std::vector<JournalOp>& ops) {
  Bytes body;
  for (const JournalOp& op : ops) {
    body += static_cast<char>(op.code);
    put32(body, static_cast<uint32_t>(op.index));
    if (op.code == 1) {
      put32(body, static_cast<uint32_t>(op.data.size()));
      body += op.data;
    }
  }
  Bytes out;
  put32(out, 0);
  put32(out, static_cast<uint32_t>(body.size()));
  put32(out, 0);
  return out + body;
}

// Hog layout: header, operation journal, data-list journal, file headers (the entries, then the
// data-list file last), extra-attribute headers, then the stored bytes.
inline Bytes hog(const std::vector<HogEntry>& entries, const std::vector<JournalOp>& ops = {}) {
  std::vector<std::string> names;
  Bytes list;
  for (const HogEntry& e : entries)
    if (!e.name.empty()) names.push_back(e.name);
  put32(list, 0);
  put32(list, static_cast<uint32_t>(names.size()));
  for (const std::string& n : names) {
    put32(list, static_cast<uint32_t>(n.size() + 1));
    list += n;
    list += '\0';
  }
  const Bytes dataJournal = journal(ops);
  const uint16_t opJournal = 8;
  const size_t rawCount = entries.size() + 1;
  const size_t headersAt = 24 + opJournal + dataJournal.size();
  const size_t dataAt = headersAt + 32 * rawCount + 16 * names.size();

  Bytes out;
  put32(out, 0xDEADF00D);
  put16(out, 10);
  put16(out, opJournal);
  put32(out, static_cast<uint32_t>(32 * rawCount));
  put32(out, static_cast<uint32_t>(16 * names.size()));
  put32(out, static_cast<uint32_t>(entries.size()));  // the data-list file is the last header
  put16(out, static_cast<uint16_t>(dataJournal.size()));
  put16(out, 0);
  out.append(opJournal, '\0');
  out += dataJournal;

  Bytes stored, eas;
  int32_t nameId = 0;
  auto header = [&](const Bytes& body, uint32_t storedSize, uint32_t sum, int32_t ea) {
    put64(out, dataAt + stored.size());
    put32(out, storedSize);
    put32(out, 0);
    put32(out, sum);
    put32(out, 0);
    put16(out, ea >= 0 ? 0xFFFE : 0);
    put16(out, 0);
    put32(out, static_cast<uint32_t>(ea));
    stored += body;
  };
  for (const HogEntry& e : entries) {
    const Bytes body = e.compressed ? deflate(e.data) : e.data;
    int32_t ea = -1;
    if (!e.name.empty()) {
      ea = nameId;
      put32(eas, static_cast<uint32_t>(nameId++));
      put32(eas, 0);
      put32(eas, e.compressed ? static_cast<uint32_t>(e.data.size()) : 0);
      put32(eas, 0);
    }
    header(body, e.freeSlot ? 0xFFFFFFFF : static_cast<uint32_t>(body.size()), checksum(e.data), ea);
  }
  header(list, static_cast<uint32_t>(list.size()), checksum(list), -1);
  return out + eas + stored;
}

}  // namespace archive_builder
