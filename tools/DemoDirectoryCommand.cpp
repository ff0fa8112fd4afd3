#include "tools/DemoDirectoryCommand.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "tools/DemoDirectory.h"
#include "tools/DemoDirectoryFile.h"
#include "tools/DemoDirectoryRefusal.h"

namespace spravka::tools {

namespace {

constexpr int done = 0, failed = 1, refused = 2;
constexpr std::size_t defaultCount = 100'000;
constexpr std::uint64_t defaultSeed = 1;

// The whole text must be an unsigned decimal number. "", "-5", "+5", "12x" and values beyond 64
// bits all give nullopt.
std::optional<std::uint64_t> numberIn(std::string_view text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void usage(std::ostream& stream) {
    stream << "usage: make_demo_directory <directory> [count] [seed]\n"
              "  writes <directory>/abon.adt with count subscribers (default "
           << defaultCount << ", at most " << DemoDirectory::largestCount << ") made from seed (default " << defaultSeed
           << ")\n";
}

bool asksForHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

// The command takes no options, so a directory named like one is a mistyped option rather than a place to write.
bool looksLikeAnOption(const std::string& argument) {
    return argument.size() > 1 && argument[0] == '-';
}

}  // namespace

int runMakeDemoDirectory(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    for (const std::string& argument : arguments) {
        if (asksForHelp(argument)) {
            usage(out);
            return done;
        }
    }
    if (!arguments.empty() && looksLikeAnOption(arguments[0])) {
        errors << "make_demo_directory: unknown option \"" << arguments[0] << "\"\n";
        usage(errors);
        return refused;
    }
    if (arguments.empty() || arguments.size() > 3 || arguments[0].empty()) {
        usage(errors);
        return refused;
    }
    std::optional<std::uint64_t> count = arguments.size() > 1 ? numberIn(arguments[1]) : defaultCount;
    std::optional<std::uint64_t> seed = arguments.size() > 2 ? numberIn(arguments[2]) : defaultSeed;
    if (!count || *count > DemoDirectory::largestCount) {
        errors << "make_demo_directory: the count must be a number from 0 to " << DemoDirectory::largestCount
               << ", not \"" << arguments[1] << "\"\n";
        return refused;
    }
    if (!seed) {
        errors << "make_demo_directory: the seed must be a non-negative number, not \"" << arguments[2] << "\"\n";
        return refused;
    }
    try {
        writeDemoDirectory(arguments[0], std::size_t(*count), *seed);
    } catch (const DemoDirectoryRefusal& refusal) {
        errors << "make_demo_directory: " << refusal.what() << "\n";
        return refused;
    } catch (const std::exception& error) {
        errors << "make_demo_directory: " << error.what() << "\n";
        return failed;
    }
    out << "make_demo_directory: " << *count << " subscribers written to "
        << (std::filesystem::path(arguments[0]) / "abon.adt").string() << "\n";
    return done;
}

}  // namespace spravka::tools
