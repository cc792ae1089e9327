// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device path without a sound server: silence, no error, no hang.
#include "platform/sound.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

TEST(AudioSinkOutput, WithoutASoundServerStaysSilent)
{
    // Points the audio library at a server that does not exist.
    TempDir dir;
    ScopedEnv server("PULSE_SERVER", "unix:" + (dir.path() / "no-server").string());
    auto pcm = std::make_shared<platform::PcmAudio>();
    pcm->sampleRate = 44100;
    pcm->channels = 2;
    pcm->samples.assign(44100 * 2, 1000);

    platform::AudioSinkOutput output;
    for (int round = 0; round < 3; ++round) { // a new play replaces the old one
        output.Play(pcm);
        QCoreApplication::processEvents();
        EXPECT_FALSE(output.IsPlaying());
    }
    output.Play(nullptr);
    EXPECT_FALSE(output.IsPlaying());
    output.Purge();
    output.Purge();
    EXPECT_FALSE(output.IsPlaying());
}

} // namespace
