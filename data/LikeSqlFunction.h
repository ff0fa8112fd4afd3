#pragma once

struct sqlite3;

namespace spravka::data {

// Replaces the engine's LIKE on a connection with ours (LikeMatch.h), with and without ESCAPE.
void registerLikeFunction(sqlite3* db);

}  // namespace spravka::data
