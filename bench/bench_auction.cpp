// A character's listings brought up to date: 200 rows, handed over in reverse id order, merged
// into a list of 200 listings with the same ids; every round changes every count, so every entry
// is refreshed and marked (target: under 100 µs).
#include <benchmark/benchmark.h>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/items/lists/qenAuctionListingList.h"
#include "ModelBase/shared/SharedObjectManager.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchAuction {

constexpr int kListings = 200;

struct BenchAuction {
  BenchAuction() {
    libGameModel_arkRegister();
    qenMetaMap::init();
    int dbId = 1;
    for (igMetaObject* meta :
         {qenInventoryType::getClassMetaSafe(), qenAuctionCharListing::getClassMetaSafe(),
          qenAuctionCharBuyOrder::getClassMetaSafe(), qenAuctionCharListingList::getClassMetaSafe()})
      qenSharedObject::registerClass(dbId++, meta, qenEnums::Unknown_Server, qenEnums::Unknown_Server);
    g_pObjectManager = &manager;
    rum = qenInventoryType::_instantiateRef();
    rum->setName("Rum");
    rum->addToDatabase(-1);
    listings = qenAuctionCharListingList::_instantiateRef();
    rows = qenAuctionDBListingList::_instantiateRef();
    for (int i = kListings - 1; i >= 0; --i) {
      igSmartPointer<qenAuctionDBListing> row = qenAuctionDBListing::_instantiateRef();
      row->setId(1000 + 3 * i);
      row->setCharID(7);
      row->setLocation(12);
      row->setTypeID(rum->getId());
      row->setCount(10);
      row->setPrice(50 + i);
      row->setExpirationDate(1700000000 + i);
      row->setBuyOrder(i % 4 == 0);
      rows->append(row.get());
    }
    listings->updateListings(rows.get());
  }
  SharedObjectManager manager;
  igSmartPointer<qenInventoryType> rum;
  igSmartPointer<qenAuctionCharListingList> listings;
  igSmartPointer<qenAuctionDBListingList> rows;
};

BenchAuction& bench() {
  static BenchAuction s_bench;
  return s_bench;
}

void BM_Merge200RowsInto200Listings(benchmark::State& state) {
  BenchAuction& b = bench();
  int32_t count = 10;
  for (auto _ : state) {
    state.PauseTiming();
    ++count;
    // Back to the order the database layer hands them over in.
    for (int i = 0; i < kListings / 2; ++i) {
      igSmartPointer<qenAuctionDBListing> low = b.rows->get(i);
      b.rows->set(i, b.rows->get(kListings - 1 - i));
      b.rows->set(kListings - 1 - i, low.get());
    }
    for (int i = 0; i < kListings; ++i) b.rows->get(i)->setCount(count);
    state.ResumeTiming();
    b.listings->updateListings(b.rows.get());
    benchmark::DoNotOptimize(b.listings->getCount());
  }
  if (b.listings->getCount() != kListings || b.listings->get(0)->getCount() != count)
    state.SkipWithError("the merge did not keep one refreshed listing per row");
}

}  // namespace benchAuction

using namespace benchAuction;

BENCHMARK(BM_Merge200RowsInto200Listings)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
