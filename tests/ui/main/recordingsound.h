// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound.h"

#include <memory>
#include <string>
#include <vector>

// A sound output that plays nothing and remembers what it was asked: "play"
// (with the length of the sound in seconds) and "purge".
class RecordingSound : public platform::SoundOutput
{
public:
    struct Event
    {
        std::string what;
        double seconds = 0;
    };

    void Play(std::shared_ptr<const platform::PcmAudio> sound) override
    {
        events.push_back({"play", sound ? sound->seconds() : 0});
    }
    void Purge() override { events.push_back({"purge"}); }

    int count(const std::string &what) const
    {
        int n = 0;
        for (const Event &e : events)
            n += e.what == what;
        return n;
    }

    std::vector<Event> events;
};
