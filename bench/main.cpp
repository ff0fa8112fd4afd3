#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchContext.h"
#include "bench/BenchOptions.h"
#include "bench/Benchmarks.h"
#include "bench/FigureReport.h"
#include "bench/IdleMemory.h"
#include "bench/MedianCollector.h"
#include "system/KeyboardState.h"
#include "widgets/ClassicLook.h"
#include "widgets/RecordingPresenter.h"

namespace {

// The offscreen platform warns of every window it shows that it cannot pass on size hints, which says nothing
// about the figures and would bury them.
QtMessageHandler qtHandler = nullptr;

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    if (qtHandler) qtHandler(type, context, message);
}

// How many fresh processes each idle-memory figure is the median of.
constexpr int idleMemoryRuns = 3;

int runFigures(const spravka::bench::BenchOptions& options) {
    using namespace spravka::bench;
    BenchContext context(options.largeFolder, options.smallFolder, options.hugeFolder);
    // The run stands in the large folder, as the program stands where it is started: the connections that the
    // window makes for its relative "DBphone" are the large directory's whenever another figure reads it.
    std::filesystem::current_path(context.largeFolder());
    registerStartupBenchmarks(context);
    registerTableBenchmarks(context);
    registerWindowBenchmarks(context);
    registerQueryBenchmarks(context);

    // Google Benchmark's own table goes to the error stream; the figures are the standard output.
    MedianCollector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);
    context.closeWindow();

    std::cerr << "measuring idle memory in fresh processes..." << std::endl;
    context.side.idleLarge = idleResidentBytes(context.largeFolder(), idleMemoryRuns);
    context.side.idleSmall = idleResidentBytes(context.smallFolder(), idleMemoryRuns);

    for (const auto& box : context.boxes().boxes())
        context.note("the window showed a box: " + box.text.toStdString());
    printFigures(collector.medians(), context.side, std::cout);
    for (const std::string& sql : context.side.exactBranchStatements)
        std::cerr << "seek_exact ran: " << sql << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The repetitions of all figures run in random turns, so that a busy moment of the machine does not fall on a
    // figure and miss its anchor; a later --benchmark_enable_random_interleaving=false turns that off.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaved.data());
    arguments.push_back(nullptr);
    argc = int(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    spravka::bench::BenchOptions options;
    try {
        options = spravka::bench::parseBenchOptions(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    qtHandler = qInstallMessageHandler(quietOffscreenWarnings);
    QApplication application(argc, argv);
    spravka::widgets::applyClassicLook();
    // The run never touches the keyboard of a display it may be started on.
    spravka::system::setKeyboard(std::make_unique<spravka::system::MemoryKeyboard>());

    int status = 0;
    try {
        if (options.startupChild) {
            spravka::widgets::RecordingPresenter boxes;
            status = spravka::bench::runStartupChild(*options.startupChild);
        } else {
            status = runFigures(options);
        }
    } catch (const std::exception& error) {
        std::cerr << "spravka_bench: " << error.what() << "\n";
        status = 1;
    }
    benchmark::Shutdown();
    return status;
}
