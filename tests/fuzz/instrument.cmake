# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzzing build (TARROWIN_FUZZ): every library compiled by clang with
# libFuzzer's coverage instrumentation and the address and undefined-behaviour
# sanitizers, so the fuzzer sees and checks the parsers' own code. Any
# sanitizer report stops the run. Included by the top-level CMakeLists.txt
# before the libraries are defined.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TARROWIN_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
