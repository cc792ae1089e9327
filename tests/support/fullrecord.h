// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dealt rounds with an answer and the search's verdict but no difficulty,
// as a record written before the record kept each round's difficulty holds
// them: as many as fit in a full record of rounds (4 MiB).

#include "core/gamecode.h"
#include "records/roundrecord.h"
#include "records/roundstore.h"
#include "tests/solver/deal.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline std::vector<records::RoundRecord> FullRecordOfRounds(uint64_t seed)
{
    std::vector<records::RoundRecord> rounds;
    std::size_t bytes = 0;
    for (const deal::DealtGame &g : deal::DealGames(16000, seed)) {
        records::RoundRecord r;
        r.time = "2025-06-01T14:22:05Z";
        r.numbers = g.numbers;
        r.target = g.target;
        r.code = MakeGameCode(g.numbers, g.target).value_or("");
        r.timeAllowed = 30;
        r.secondsUsed = 27;
        r.answer = records::PlayerAnswer{"(100+75)x(10-6)+3", g.target + 2, 2};
        r.points = 7;
        r.reachable = true;
        r.nearest = {g.target};
        bytes += records::FormatRecordLine(r).size() + 1;
        if (bytes > records::kMaxRoundsFileSize)
            break;
        rounds.push_back(r);
    }
    return rounds;
}

struct FullRecordFile
{
    std::size_t rounds = 0;
    std::size_t bytes = 0;
};

// Writes such a record to `path`, one line a round.
inline FullRecordFile WriteFullRecord(const std::string &path, uint64_t seed)
{
    std::ofstream out(path, std::ios::trunc);
    FullRecordFile file;
    for (const records::RoundRecord &r : FullRecordOfRounds(seed)) {
        const std::string line = records::FormatRecordLine(r);
        file.bytes += line.size() + 1;
        out << line << '\n';
        ++file.rounds;
    }
    return file;
}
