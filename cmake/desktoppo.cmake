# SPDX-License-Identifier: GPL-3.0-or-later
# A language's translations of the menu entry and the store page, as msgfmt
# reads them: converts the catalogue TS to gettext's PO with lconvert and
# takes the context "Desktop" off its texts (the one msgfmt looks them up
# without). The catalogue's other texts stay behind their contexts, where
# msgfmt does not look.
#
#   cmake -DLCONVERT=lconvert -DTS=tarrowin_de.ts -DPO=de.po -P desktoppo.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${LCONVERT} -i ${TS} -of po -o ${PO}.all RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lconvert could not read ${TS}")
endif()
file(READ ${PO}.all po)
string(REPLACE "msgctxt \"Desktop|\"\n" "" po "${po}")
file(WRITE ${PO}.new "${po}")
file(COPY_FILE ${PO}.new ${PO} ONLY_IF_DIFFERENT)
file(REMOVE ${PO}.all ${PO}.new)
