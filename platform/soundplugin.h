// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Between the program and its sound plugin: the plugin makes the sound
// output through one C entry point, which AudioSinkOutput (sound.h) looks up
// when it opens the plugin. The entry's name carries the version of this
// interface, so a plugin of another version is not opened at all.

#include "platform/sound.h"

namespace platform {

class PluginSoundOutput : public SoundOutput
{
public:
    // True while a sound was started and has not been stopped or failed.
    virtual bool IsPlaying() const = 0;
};

} // namespace platform

#define TARROWIN_SOUND_PLUGIN_ENTRY "TarrowinMakeSoundOutput1"

// The plugin's output; the caller owns it, and deletes it before the
// application object goes.
extern "C" platform::PluginSoundOutput *TarrowinMakeSoundOutput1();
