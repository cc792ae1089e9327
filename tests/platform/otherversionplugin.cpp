// SPDX-License-Identifier: GPL-3.0-or-later
// A sound plugin of another version of the interface: a shared module whose
// entry point has another name, which the program must not open.
extern "C" __attribute__((visibility("default"))) void *TarrowinMakeSoundOutput0()
{
    return nullptr;
}
