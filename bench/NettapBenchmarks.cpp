// Nettap's clicks over TCP on loopback, the pieces of a click on their own, and the memory a long
// session of painted clicks keeps.

#include <vector>

#include "BenchMain.h"
#include "ClickBenchmarks.h"
#include "RepeatedRead.h"
#include "TcpLink.h"
#include "core/ReadDisplay.h"
#include "core/SendTokens.h"
#include "nettap/NettapDlg.h"

namespace {

constexpr std::size_t kFieldCapacity = 5000;

void FormatBits(benchmark::State& state) {
    std::vector<std::uint8_t> bits(MODBUS_MAX_READ_BITS);
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = i % 2;
    WCHAR text[kFieldCapacity];
    for (auto _ : state) {
        FormatReadValues(text, kFieldCapacity, bits.data(), MODBUS_MAX_READ_BITS, kBitDigits);
        benchmark::DoNotOptimize(text);
    }
}

void FormatRegisters(benchmark::State& state) {
    std::vector<std::uint16_t> registers(MODBUS_MAX_READ_REGISTERS);
    for (std::size_t i = 0; i < registers.size(); ++i) registers[i] = 0xA000 + i;
    WCHAR text[kFieldCapacity];
    for (auto _ : state) {
        FormatReadValues(text, kFieldCapacity, registers.data(), MODBUS_MAX_READ_REGISTERS,
                         kRegisterDigits);
        benchmark::DoNotOptimize(text);
    }
}

template <typename Element, int kCount>
void ParseTokens(benchmark::State& state) {
    const Workload& workload = kWorkloads[kCount == MODBUS_MAX_WRITE_BITS ? 2 : 3];
    const std::u16string tokens = SendTokens(workload).toStdU16String();
    std::vector<Element> destination(kCount);
    std::u16string text;
    for (auto _ : state) {
        text = tokens;  // split in place, so each pass takes a fresh copy, as a click does
        benchmark::DoNotOptimize(StoreSendTokens(text.data(), destination.data(), kCount));
    }
}

// A dialog with one field bound, to read and set it the way the commands do.
class FieldDialog final : public CDialogEx {
public:
    FieldDialog() : CDialogEx(IDD_MASTER_DIALOG) {}
    CEdit field;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        CDialogEx::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_EDIT_RB_DATA, field);
    }
};

// The 1968 bit tokens of the largest write, 3936 characters.
std::u16string BitTokens() {
    return SendTokens(kWorkloads[2]).toStdU16String();
}

// Two texts in turn: Qt lays out a text again only when it has changed.
void SetField(benchmark::State& state) {
    FieldDialog dialog;
    dialog.Create();
    std::u16string texts[] = {BitTokens(), BitTokens()};
    texts[1][0] = u'1';
    std::size_t turn = 0;
    for (auto _ : state) dialog.field.SetWindowTextW(texts[turn++ % 2].c_str());
}

void GetField(benchmark::State& state) {
    FieldDialog dialog;
    dialog.Create();
    dialog.field.SetWindowTextW(BitTokens().c_str());
    WCHAR text[kFieldCapacity];
    for (auto _ : state)
        benchmark::DoNotOptimize(dialog.field.GetWindowTextW(text, kFieldCapacity));
}

// 10,000 clicks of FC1 x 2000 with the slave's values changing before each, each painted, after a
// warm-up: what the process keeps growing by.
void ResidentGrowth(benchmark::State& state) {
    RepeatedRead reads(kWorkloads[0]);
    for (int warmUp = 0; warmUp < Rounds().memoryClicks / 10; ++warmUp) reads.Click();
    const long before = ResidentKiB();
    for (auto _ : state) reads.Click();
    state.counters["resident_growth_KiB"] = static_cast<double>(ResidentKiB() - before);
    if (const char* failure = reads.Failure()) state.SkipWithError(failure);
}

}  // namespace

int main(int argc, char* argv[]) {
    return RunBenchmarks(argc, argv, [] {
        RegisterClickBenchmarks<CNettapDlg>(kTcp);
        benchmark::RegisterBenchmark("Piece/FormatBits2000", FormatBits);
        benchmark::RegisterBenchmark("Piece/FormatRegisters125", FormatRegisters);
        benchmark::RegisterBenchmark("Piece/ParseTokens1968", ParseTokens<std::uint8_t, 1968>);
        benchmark::RegisterBenchmark("Piece/ParseTokens123", ParseTokens<std::uint16_t, 123>);
        benchmark::RegisterBenchmark("Piece/SetField3936", SetField);
        benchmark::RegisterBenchmark("Piece/GetField3936", GetField);
        benchmark::RegisterBenchmark("Memory/ResidentGrowth", ResidentGrowth)
            ->Iterations(Rounds().memoryClicks)
            ->Unit(benchmark::kMicrosecond);
    });
}
