// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Who made the program and where to reach them: the About box's links and the
// agreement's author line read these, so they change in one place. The
// addresses use the reserved .example domain.

inline constexpr char kMakerName[] = "Velmaro";
inline constexpr char kAuthorName[] = "Velmaro Software";
inline constexpr char kAuthorMail[] = "author@velmaro.example";
// The web address the About box shows, and the one a click on it opens.
inline constexpr char kWebShown[] = "www.velmaro.example";
inline constexpr char kWebOpened[] = "https://www.velmaro.example/tarrowin/";
