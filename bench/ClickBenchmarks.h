#pragma once

// A click against the same slave three ways: through the real dialog (message map, fields,
// parse, call, format, texts), through the plain Qt floor, and as the bare libmodbus call; with
// the slave's values fixed, or changed before every click.

#include <benchmark/benchmark.h>

#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "PlainQtMaster.h"
#include "platform/ui/qt/QtBridge.h"
#include "slave/SimulatedSlave.h"
#include "support/DialogDriver.h"
#include "support/MasterDlgInspector.h"

struct Link {
    const char* name;
    std::function<std::unique_ptr<SimulatedSlave>()> open;
    // Creates and connects the window's context, through its link fields and buttons.
    std::function<void(DialogDriver&, SimulatedSlave&)> connectWindow;
    std::function<modbus_t*(SimulatedSlave&)> connectBare;
};

inline void ChangeValues(SimulatedSlave& slave) {
    slave.WithMapping([](modbus_mapping_t& m) {
        m.tab_bits[0] ^= 1;
        ++m.tab_registers[0];
    });
}

template <class MasterDlg>
void ClickDialog(benchmark::State& state, const Link& link, const Workload& workload,
                 bool changing) {
    const auto slave = link.open();
    MasterDlg dialog;
    dialog.Create();
    DialogDriver driver(dialog);
    link.connectWindow(driver, *slave);
    SetWidgetText(*driver.Control(workload.addrField), "0");
    SetWidgetText(*driver.Control(workload.nbField), QString::number(workload.count));
    if (workload.write) SetWidgetText(*driver.Control(workload.dataField), SendTokens(workload));
    for (auto _ : state) {
        if (changing) ChangeValues(*slave);
        driver.Click(workload.button);
    }
    const QString expected = QString("ret = %1 : No error\n").arg(workload.count);
    if (driver.Text(IDC_EDIT_RETURN) != expected) state.SkipWithError("the click failed");
    modbus_free(MasterDlgInspector::Context(dialog));
}

inline void ClickPlainQt(benchmark::State& state, const Link& link, const Workload& workload,
                         bool changing) {
    const auto slave = link.open();
    modbus_t* context = link.connectBare(*slave);
    PlainQtMaster plain(context, workload);
    plain.show();
    for (auto _ : state) {
        if (changing) ChangeValues(*slave);
        QTest::mouseClick(plain.Button(), Qt::LeftButton);
    }
    if (!plain.Status().startsWith(QString("ret = %1 ").arg(workload.count))) {
        state.SkipWithError("the click failed");
    }
    modbus_close(context);
    modbus_free(context);
}

inline void CallBare(benchmark::State& state, const Link& link, const Workload& workload,
                     bool changing) {
    const auto slave = link.open();
    modbus_t* context = link.connectBare(*slave);
    int result = 0;
    for (auto _ : state) {
        if (changing) ChangeValues(*slave);
        result = BareCall(context, workload);
        benchmark::DoNotOptimize(result);
    }
    if (result != workload.count) state.SkipWithError("the call failed");
    modbus_close(context);
    modbus_free(context);
}

template <class MasterDlg>
void RegisterClickBenchmarks(const Link& link) {
    using Run = void (*)(benchmark::State&, const Link&, const Workload&, bool);
    const std::pair<const char*, Run> ways[] = {
        {"Dialog", ClickDialog<MasterDlg>}, {"PlainQt", ClickPlainQt}, {"Bare", CallBare}};
    for (const Workload& workload : kWorkloads) {
        for (const bool changing : {false, true}) {
            for (const auto& [way, run] : ways) {
                const std::string name = std::string("Click/") + link.name + "/" + workload.name +
                                         (changing ? "/changing/" : "/fixed/") + way;
                benchmark::RegisterBenchmark(name.c_str(), run, link, workload, changing)
                    ->Unit(benchmark::kMicrosecond);
            }
        }
    }
}
