# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has installed into its staging folder and before it
# packs: moves the programs from usr/bin to usr/games, where Debian keeps the
# programs of games.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT IS_DIRECTORY "${staged}/bin")
  message(FATAL_ERROR "no programs staged in ${staged}/bin")
endif()
file(RENAME "${staged}/bin" "${staged}/games")
