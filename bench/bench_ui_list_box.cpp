// Filling a list box with 1,000 rows built from a cached row layout (target under 50 ms): each
// row instantiated from the layout the UI manager has read, sized, placed after the last and
// given its list action.
#include <benchmark/benchmark.h>

#include "UI/UILibrary.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/tree/qenUIDescriptor.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"

namespace benchUIListBox {

using namespace Zez;
using namespace Zez::Qen;

constexpr int32_t kRows = 1000;

// A 300 x 20 row layout in the manager's layout cache, as if read from "row.xml" once.
void cacheRowLayout(qenUIObjectManager* manager) {
  igSmartPointer<qenUIListItemDescriptor> row = qenUIListItemDescriptor::_instantiateRef();
  row->setName("row");
  row->setWidth(300);
  row->setHeight(20);
  igSmartPointer<qenUIDescriptorFile> file = qenUIDescriptorFile::_instantiateRef();
  file->setName("row.xml");
  file->setDescriptor(row.get());
  manager->getDescriptorFiles()->insertByName(file.get());
}

void BM_FillListBox(benchmark::State& state) {
  uilib_arkRegister();
  igSmartPointer<qenUIObjectManager> manager = qenUIObjectManager::_instantiateRef();
  qenUIObjectManager::s_pInstance = manager.get();
  cacheRowLayout(manager.get());
  for (auto _ : state) {
    igSmartPointer<qenUIListBox> list = qenUIListBox::_instantiateRef();
    list->resize(320, 400);
    for (int32_t i = 0; i < kRows; ++i) {
      igSmartPointer<qenUIObject> made = qenUIObjectManager::instantiateUIFromXML("row.xml");
      list->addItem(qenUIListItem::dynamicCast(made.get()), -1);
    }
    benchmark::DoNotOptimize(list->getItemCount());
    state.PauseTiming();
    list = nullptr;
    state.ResumeTiming();
  }
  state.counters["rows"] = kRows;
  qenUIObjectManager::s_pInstance = nullptr;
}
BENCHMARK(BM_FillListBox)->Unit(benchmark::kMillisecond);

}  // namespace benchUIListBox
