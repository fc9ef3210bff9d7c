#include "platform/os/SocketError.h"

#include <cerrno>

namespace qplat {

int winsockErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return 0;
    case EAGAIN:
      return kWSAEWOULDBLOCK;
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
      return kWSAEWOULDBLOCK;
#endif
    // A non-blocking connect reports EINPROGRESS where Winsock reports "would block".
    case EINPROGRESS:
      return kWSAEWOULDBLOCK;
    case EALREADY:
      return kWSAEALREADY;
    case EBADF:
      return kWSAEBADF;
    case EACCES:
      return kWSAEACCES;
    case EFAULT:
      return kWSAEFAULT;
    case EINVAL:
      return kWSAEINVAL;
    case EMFILE:
      return kWSAEMFILE;
    case ENOTSOCK:
      return kWSAENOTSOCK;
    case EMSGSIZE:
      return kWSAEMSGSIZE;
    case EADDRINUSE:
      return kWSAEADDRINUSE;
    case EADDRNOTAVAIL:
      return kWSAEADDRNOTAVAIL;
    case ENETDOWN:
      return kWSAENETDOWN;
    case ENETUNREACH:
      return kWSAENETUNREACH;
    case ECONNABORTED:
      return kWSAECONNABORTED;
    case ECONNRESET:
      return kWSAECONNRESET;
    // A write to a peer that has gone is a reset to Winsock callers.
    case EPIPE:
      return kWSAECONNRESET;
    case ENOBUFS:
      return kWSAENOBUFS;
    case EISCONN:
      return kWSAEISCONN;
    case ENOTCONN:
      return kWSAENOTCONN;
    case ESHUTDOWN:
      return kWSAESHUTDOWN;
    case ETIMEDOUT:
      return kWSAETIMEDOUT;
    case ECONNREFUSED:
      return kWSAECONNREFUSED;
    case EHOSTUNREACH:
      return kWSAEHOSTUNREACH;
    default:
      return 10000 + err;
  }
}

int lastSocketError() { return winsockErrorFromErrno(errno); }

}  // namespace qplat
