// SPDX-License-Identifier: GPL-3.0-or-later
// The audio device: the sound plugin opened at the first sound and not
// before, silent without a sound server, and silent, with no error and no
// hang, when the plugin is missing or does not open.
#include "platform/sound.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

std::shared_ptr<const platform::PcmAudio> OneSecond()
{
    auto pcm = std::make_shared<platform::PcmAudio>();
    pcm->sampleRate = 44100;
    pcm->channels = 2;
    pcm->samples.assign(44100 * 2, 1000);
    return pcm;
}

// Whether this process has the audio library mapped.
bool AudioLibraryMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libQt6Multimedia.so") != std::string::npos)
            return true;
    return false;
}

// Points the audio library at a server that does not exist.
class AudioSinkOutput : public ::testing::Test
{
protected:
    TempDir dir_;
    ScopedEnv server_{"PULSE_SERVER", "unix:" + (dir_.path() / "no-server").string()};
};

// First, while nothing in this process has opened the plugin.
TEST_F(AudioSinkOutput, OpensThePluginAtTheFirstSoundToPlay)
{
    ASSERT_FALSE(AudioLibraryMapped()) << "the program links the audio library itself";
    platform::AudioSinkOutput output(QStringLiteral(TARROWIN_SOUND_PLUGIN));
    output.Purge();
    output.Play(nullptr);
    output.Play(std::make_shared<platform::PcmAudio>()); // nothing to play
    EXPECT_FALSE(output.PluginOpen());
    EXPECT_FALSE(AudioLibraryMapped());

    output.Play(OneSecond());
    EXPECT_TRUE(output.PluginOpen());
    EXPECT_TRUE(AudioLibraryMapped());
}

TEST_F(AudioSinkOutput, WithoutASoundServerStaysSilent)
{
    platform::AudioSinkOutput output(QStringLiteral(TARROWIN_SOUND_PLUGIN));
    const auto pcm = OneSecond();
    for (int round = 0; round < 3; ++round) { // a new play replaces the old one
        output.Play(pcm);
        QCoreApplication::processEvents();
        EXPECT_TRUE(output.PluginOpen());
        EXPECT_FALSE(output.IsPlaying());
    }
    output.Play(nullptr);
    EXPECT_FALSE(output.IsPlaying());
    output.Purge();
    output.Purge();
    EXPECT_FALSE(output.IsPlaying());
}

TEST_F(AudioSinkOutput, APluginThatIsMissingOrDoesNotOpenLeavesSilence)
{
    const std::filesystem::path notALibrary = dir_.path() / "not-a-library.so";
    std::ofstream(notALibrary) << "not a shared object\n";
    const struct
    {
        const char *what;
        std::string path;
    } cases[] = {
        {"no file", (dir_.path() / "missing.so").string()},
        {"not a library", notALibrary.string()},
        {"a plugin of another version", TARROWIN_OTHER_VERSION_PLUGIN},
        {"no path", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        platform::AudioSinkOutput output(QString::fromStdString(c.path));
        for (int round = 0; round < 2; ++round) {
            output.Play(OneSecond());
            EXPECT_FALSE(output.PluginOpen());
            EXPECT_FALSE(output.IsPlaying());
        }
        output.Purge();
    }
}

} // namespace
