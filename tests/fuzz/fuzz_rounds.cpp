// SPDX-License-Identifier: GPL-3.0-or-later
// The record of rounds: an input is a rounds file. Every line, and the whole
// input as one line, goes through the line reader; every record it takes
// must be written back on one line that reads back as the same record. The
// file goes through the store's reader, which must take exactly the records
// its lines hold, count the other complete lines and skip an unfinished
// last one; after an append, a second reading must find the same records
// and the appended one. The file lives in a private folder of this process.

#include "records/roundrecord.h"
#include "records/roundstore.h"
#include "tests/fuzz/check.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using records::RoundRecord;
using records::RoundsReading;

// A record read from a line must write back as one line that reads the same.
std::optional<RoundRecord> ReadLine(std::string_view line)
{
    std::optional<RoundRecord> record = records::ParseRecordLine(line);
    if (!record)
        return record;
    const std::string written = records::FormatRecordLine(*record);
    FUZZ_CHECK(written.find('\n') == std::string::npos, "\"%s\" was written on more than one line",
               fuzz::Printable(line).c_str());
    const std::optional<RoundRecord> again = records::ParseRecordLine(written);
    FUZZ_CHECK(again && *again == *record, "\"%s\" written back as \"%s\" reads %s",
               fuzz::Printable(line).c_str(), fuzz::Printable(written).c_str(),
               again ? "as another record" : "as no record");
    return record;
}

const std::string &RoundsFile()
{
    static const std::string path = [] {
        const char *shm = "/dev/shm";
        struct stat st
        {
        };
        std::string base = stat(shm, &st) == 0 && S_ISDIR(st.st_mode) ? shm : "/tmp";
        std::string folder = base + "/tarrowin-fuzz-rounds-XXXXXX";
        FUZZ_CHECK(mkdtemp(folder.data()) != nullptr, "no private folder");
        static const std::string remove = folder;
        std::atexit([] {
            unlink(records::RoundsFilePath(remove).c_str());
            unlink((records::RoundsFilePath(remove) + ".lock").c_str());
            rmdir(remove.c_str());
        });
        return records::RoundsFilePath(folder);
    }();
    return path;
}

void Expect(const RoundsReading &got, const RoundsReading &want, const char *when)
{
    FUZZ_CHECK(got.state == RoundsReading::State::Read, "%s: the file was not read: %s", when,
               got.problem.c_str());
    FUZZ_CHECK(got.rounds == want.rounds, "%s: %zu records read, %zu expected", when, got.rounds.size(),
               want.rounds.size());
    FUZZ_CHECK(got.skippedLines == want.skippedLines && got.tornLastLine == want.tornLastLine,
               "%s: %d lines skipped and torn %d, expected %d and %d", when, got.skippedLines,
               int{got.tornLastLine}, want.skippedLines, int{want.tornLastLine});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    ReadLine(text);

    // What the store must find: the lines' records, blank lines passed over,
    // other complete lines counted, an unfinished last line skipped.
    RoundsReading want;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t feed = rest.find('\n');
        const bool last = feed == std::string_view::npos;
        const std::string_view line = rest.substr(0, last ? rest.size() : feed);
        rest.remove_prefix(last ? rest.size() : feed + 1);
        if (std::optional<RoundRecord> record = ReadLine(line))
            want.rounds.push_back(std::move(*record));
        else if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        else if (last)
            want.tornLastLine = true;
        else
            ++want.skippedLines;
    }

    const std::string &file = RoundsFile();
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    Expect(records::ReadRounds(file), want, "first reading");

    // An append keeps every line and puts the new one on a line of its own;
    // an unfinished last line becomes a complete one that holds no record.
    RoundRecord added;
    if (!want.rounds.empty()) {
        added = want.rounds.front();
    } else {
        added.time = "2025-06-01T14:22:05Z";
        added.numbers = {100, 75, 6, 5, 3, 1};
        added.target = 523;
        added.nearest = {523};
        added.reachable = true;
    }
    const std::string problem = records::AppendRound(file, added);
    FUZZ_CHECK(problem.empty(), "the append failed: %s", problem.c_str());
    want.rounds.push_back(added);
    if (want.tornLastLine)
        ++want.skippedLines;
    want.tornLastLine = false;
    Expect(records::ReadRounds(file), want, "after an append");
    return 0;
}
