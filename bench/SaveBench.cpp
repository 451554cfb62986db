#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "state/Rules.h"
#include "state/save/GameDataManager.h"
#include "support/FakeJava.h"
#include "support/RichGame.h"

namespace dusk {
namespace {

/// Takes a text as a real VM does, with one copy into a heap that it already owns. The tests' Java side makes three
/// fresh copies of each, which would be most of what is timed.
class FrugalJava : public FakeJava {
public:
    FrugalJava() : functions_(*env()->functions) {
        newFakeString = std::exchange(functions_.NewString, newString);
        env()->functions = &functions_;
    }

    static inline std::vector<jchar> lastText;

private:
    static jstring newString(JNIEnv* env, const jchar* units, jsize length) {
        lastText.assign(units, units + length);
        return newFakeString(env, units, std::min(length, longestRecorded));
    }

    static constexpr jsize longestRecorded = 256;
    static inline decltype(JNINativeInterface_::NewString) newFakeString = nullptr;
    JNINativeInterface_ functions_;
};

/// One save of a slot with a full bag, cloud text included, while `range(0)` such slots exist.
/// The budget is 5 ms of processor time; the rest of the wall time is spent waiting for the disk.
void saveFullSlot(benchmark::State& state) {
    FrugalJava java;
    connectRules();
    richTables().load();
    playRichGame();

    GameDataManager& saves = *GameDataManager::sharedManager();
    for (int slot = 0; slot < state.range(0); ++slot) {
        saves.selectSlot(slot);
        saves.saveGameDataXML();
    }

    for (auto _ : state) {
        java.messages.clear();
        saves.saveGameDataXML();
    }
    state.counters["cloudBytes"] = static_cast<double>(FrugalJava::lastText.size());

    for (int slot = 0; slot < state.range(0); ++slot) saves.deleteDictAndFile(slot);
    saves.selectSlot(0);
    saves.loadDictToGame();
}
BENCHMARK(saveFullSlot)->Arg(1)->Arg(GameDataManager::slotCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
