#include "platform/os/SocketError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace socketErrorTests {

TEST(SocketError, ErrnoValuesBecomeTheirWinsockNumbers) {
  const struct {
    int err;
    int expected;
  } cases[] = {
      {0, 0},
      {EAGAIN, 10035},
      {EWOULDBLOCK, 10035},
      {EINPROGRESS, 10035},
      {EALREADY, qplat::kWSAEALREADY},
      {EADDRINUSE, 10048},
      {ECONNRESET, 10054},
      {ECONNABORTED, 10053},
      {ENOTSOCK, 10038},
      {EINVAL, 10022},
      {ENETDOWN, 10050},
      {EFAULT, 10014},
      {ECONNREFUSED, 10061},
      {ETIMEDOUT, 10060},
      {EMSGSIZE, 10040},
      {ENOTCONN, 10057},
      {ESHUTDOWN, 10058},
      {EADDRNOTAVAIL, 10049},
      {ENETUNREACH, 10051},
      {EHOSTUNREACH, 10065},
      {ENOBUFS, 10055},
      {EISCONN, 10056},
      {EACCES, 10013},
      {EBADF, 10009},
      {EMFILE, 10024},
      {EPIPE, 10054},
      {ENOENT, 10000 + ENOENT},
      {EPROTONOSUPPORT, 10000 + EPROTONOSUPPORT},
  };
  for (const auto& c : cases) EXPECT_EQ(qplat::winsockErrorFromErrno(c.err), c.expected) << "errno " << c.err;
}

TEST(SocketError, LastSocketErrorReadsErrno) {
  errno = ECONNREFUSED;
  EXPECT_EQ(qplat::lastSocketError(), qplat::kWSAECONNREFUSED);
}

}  // namespace socketErrorTests
