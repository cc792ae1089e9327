# SPDX-License-Identifier: GPL-3.0-or-later
# The texts of the menu entry and the store page, for the catalogues: reads
# POT, what xgettext found translatable in the desktop file and the AppStream
# metainfo (gettext's rules for desktop files, the ITS rules appstream
# ships), and writes OUTPUT, a C++ file that lupdate reads (it is not
# compiled), listing each text in the context "Desktop". The catalogues give
# them back to msgfmt through desktoppo.cmake.
#
#   cmake -DPOT=texts.pot -DOUTPUT=desktoptexts.cpp -P desktoptexts.cmake
#
# POT is written by xgettext --no-wrap, so every msgid is one line.

cmake_minimum_required(VERSION 3.25)

# CMake's lists are split at ";", which the keywords hold: it stands in as
# "<semicolon>" until the file is written.
file(READ ${POT} pot ENCODING UTF-8)
string(REPLACE ";" "<semicolon>" pot "${pot}")
string(REPLACE "\n" ";" lines "${pot}")
set(entries)
set(files)
foreach(line IN LISTS lines)
  if(line MATCHES "^#: ")
    # "#: /path/a.desktop:7 /path/b.metainfo.xml.in:8" -> the files' names
    string(REGEX MATCHALL "[^/ ]+:[0-9]+" places "${line}")
    foreach(place IN LISTS places)
      string(REGEX REPLACE ":[0-9]+$" "" file "${place}")
      list(APPEND files ${file})
    endforeach()
  elseif(line MATCHES "^msgid \"(.+)\"$")
    list(REMOVE_DUPLICATES files)
    string(REPLACE ";" ", " where "${files}")
    list(APPEND entries "${CMAKE_MATCH_1}\n${where}")
    set(files)
  endif()
endforeach()
list(SORT entries)

set(out "// SPDX-License-Identifier: GPL-3.0-or-later\n")
string(APPEND out "// Made by cmake/desktoptexts.cmake from the desktop file and the metainfo; read by lupdate, not\n")
string(APPEND out "// compiled. msgfmt writes their translations into the installed files.\n\n")
string(APPEND out "static const char *const desktopTexts[] = {\n")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "\n.*$" "" text "${entry}")
  string(REGEX REPLACE "^.*\n" "" file "${entry}")
  if(text MATCHES "<semicolon>$")
    string(APPEND out "    //: Words that find the game in the menu's search, each ended by \";\"\n")
  elseif(file MATCHES "desktop" AND file MATCHES "metainfo")
    string(APPEND out "    //: The menu entry and the store page\n")
  elseif(file MATCHES "desktop")
    string(APPEND out "    //: The menu entry\n")
  else()
    string(APPEND out "    //: The store page\n")
  endif()
  # The msgid is already written with C's escapes.
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(APPEND out "    QT_TRANSLATE_NOOP(\"Desktop\", \"${text}\"),\n")
endforeach()
string(APPEND out "};\n")

file(WRITE ${OUTPUT}.new "${out}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
