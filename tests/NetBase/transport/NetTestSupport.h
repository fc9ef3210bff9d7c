#pragma once
// Helpers for the transport, remote-call and utility tests: a logger that keeps its lines in
// memory, and bounded pumping of loopback connections.
#include <functional>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "platform/os/Clock.h"

namespace n2test {

struct LogLine {
    LogItemSeverityLevel severity;
    int32_t category;
    std::string text;   // without the severity word and category name
};

// Installs a logger that writes nowhere but into `lines`, every category at `level`.
class LogCapture {
public:
    explicit LogCapture(LogItemSeverityLevel level = LogSevDetail) : m_logger("n2test", nullptr) {
        // The database output is the one that both syslog and debuglog feed.
        m_logger.setLogLocationMask(kLogLocationDatabase);
        m_logger.setUseDialogs(false);
        m_logger.setOutputToDebugger(false);
        for (int c = 0; c < kLogCategoryCount; ++c) m_logger.SetConditional(c, level);
        m_logger.setDBLogFunction(&LogCapture::sink);
        s_current = this;
        m_previous = theLogger;
        theLogger = &m_logger;
    }
    ~LogCapture() {
        theLogger = m_previous;
        s_current = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    Logger& logger() { return m_logger; }
    void clear() { lines.clear(); }

    // Lines containing `part`.
    int count(const std::string& part) const {
        int n = 0;
        for (const LogLine& l : lines)
            if (l.text.find(part) != std::string::npos) ++n;
        return n;
    }
    bool has(const std::string& part) const { return count(part) > 0; }
    // The first line containing `part`, or "".
    std::string find(const std::string& part) const {
        for (const LogLine& l : lines)
            if (l.text.find(part) != std::string::npos) return l.text;
        return std::string();
    }
    const LogLine* line(const std::string& part) const {
        for (const LogLine& l : lines)
            if (l.text.find(part) != std::string::npos) return &l;
        return nullptr;
    }

    std::vector<LogLine> lines;

private:
    static void sink(LogItemSeverityLevel severity, int32_t category, const char* message,
                     int32_t prefixLength, const char*) {
        if (s_current) s_current->lines.push_back({severity, category, std::string(message + prefixLength)});
    }

    Logger m_logger;
    Logger* m_previous = nullptr;
    static inline LogCapture* s_current = nullptr;
};

// Calls `step` until `done` holds or `timeoutMs` of monotonic time has passed; true when done.
inline bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& step,
                      uint32_t timeoutMs = 5000) {
    const int64_t deadline = qplat::monotonicNanoseconds() + int64_t(timeoutMs) * 1000000;
    while (!done()) {
        if (qplat::monotonicNanoseconds() > deadline) return false;
        step();
        qplat::sleepMilliseconds(0);
    }
    return true;
}

}  // namespace n2test
