#pragma once

#include <filesystem>
#include <vector>

#include "support/SubscriberFile.h"

namespace spravka::test {

// Every row of a table file in the file's order (by rowid), as stored: UTF-8.
std::vector<Subscriber> storedSubscribers(const std::filesystem::path& file);

}  // namespace spravka::test
