#pragma once
// Winsock error numbers: callers log them, return them and branch on them, so the POSIX
// errno values are translated into these.
#include <cstdint>

namespace qplat {

inline constexpr int kWSAEBADF = 10009;
inline constexpr int kWSAEACCES = 10013;
inline constexpr int kWSAEFAULT = 10014;
inline constexpr int kWSAEINVAL = 10022;
inline constexpr int kWSAEMFILE = 10024;
inline constexpr int kWSAEWOULDBLOCK = 10035;
inline constexpr int kWSAEINPROGRESS = 10036;
inline constexpr int kWSAEALREADY = 10037;
inline constexpr int kWSAENOTSOCK = 10038;
inline constexpr int kWSAEMSGSIZE = 10040;
inline constexpr int kWSAEADDRINUSE = 10048;
inline constexpr int kWSAEADDRNOTAVAIL = 10049;
inline constexpr int kWSAENETDOWN = 10050;
inline constexpr int kWSAENETUNREACH = 10051;
inline constexpr int kWSAECONNABORTED = 10053;
inline constexpr int kWSAECONNRESET = 10054;
inline constexpr int kWSAENOBUFS = 10055;
inline constexpr int kWSAEISCONN = 10056;
inline constexpr int kWSAENOTCONN = 10057;
inline constexpr int kWSAESHUTDOWN = 10058;
inline constexpr int kWSAETIMEDOUT = 10060;
inline constexpr int kWSAECONNREFUSED = 10061;
inline constexpr int kWSAEHOSTUNREACH = 10065;
inline constexpr int kWSAHOST_NOT_FOUND = 11001;

// Maps an errno value to its Winsock number. EAGAIN/EWOULDBLOCK and EINPROGRESS all mean
// "would block" to callers (a non-blocking connect reports it that way); an errno with no
// Winsock counterpart becomes 10000 + errno; 0 stays 0.
int winsockErrorFromErrno(int err);

// winsockErrorFromErrno(errno) for the calling thread.
int lastSocketError();

}  // namespace qplat
