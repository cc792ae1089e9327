// SPDX-License-Identifier: GPL-3.0-or-later
// How long a full redraw of the main window's clock face takes. The game
// redraws it on every clock tick and on every property change.

#include "controls/gauge/clockgauge.h"
#include "platform/formdefinition.h"
#include "platform/twips.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// cp1 on a window, loaded and sized as the main window does, at Value 60:
// a full circle of 361 sector lines, each in its own gradient colour.
struct Cp1
{
    Cp1()
    {
        platform::FixTwipsPerPixel(15, 15);
        const auto form = platform::FormDefinition::load(QStringLiteral(":/forms/twfrm.json"));
        const platform::ControlDefinition *def = form ? form->control(QStringLiteral("cp1")) : nullptr;
        if (!def)
            return;
        gauge = new ClockGauge(&window);
        gauge->load(def->properties);
        gauge->resize(def->pixelGeometry(15, 15).size());
        window.show();
        gauge->setValue(60);
    }

    QWidget window;
    ClockGauge *gauge = nullptr;
};

void BM_RepaintCp1AtSixty(benchmark::State &state)
{
    Cp1 cp1;
    if (!cp1.gauge || !cp1.gauge->Gradient()) {
        state.SkipWithError("cp1 did not load from its window definition");
        return;
    }
    for (auto _ : state)
        cp1.gauge->Repaint();
}
BENCHMARK(BM_RepaintCp1AtSixty)->Unit(benchmark::kMicrosecond);

// The same with the seconds shown: 72-point text and its shadow on top.
void BM_RepaintCp1AtSixtyWithValue(benchmark::State &state)
{
    Cp1 cp1;
    if (!cp1.gauge) {
        state.SkipWithError("cp1 did not load from its window definition");
        return;
    }
    cp1.gauge->setShowValue(true);
    for (auto _ : state)
        cp1.gauge->Repaint();
}
BENCHMARK(BM_RepaintCp1AtSixtyWithValue)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
