// The prototypes of every call of this library, registered while the library loads, in the
// order the tables are listed here and the calls within each table: one line per table in
// each of the two lists below (its header, then its definitions).
#include "ModelBase/calls/TGeneratedRpc.h"

// Table headers:

namespace Zez::Qen {

#define RPC QEN_RPC_DEFINE
#define RPC_OBJ QEN_RPC_OBJ_DEFINE
// Table definitions:
#undef RPC
#undef RPC_OBJ

}  // namespace Zez::Qen
