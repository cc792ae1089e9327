# SPDX-License-Identifier: GPL-3.0-or-later
# The texts of the window definitions, for the catalogues: writes OUTPUT, a
# C++ file that lupdate reads (it is not compiled), listing every control's
# Caption in the window definitions FORMS (a list of resources/forms/*.json)
# in the context "FormText", where FormText() looks them up at run time.
#
# A tab strip's Caption holds its tabs' captions separated by "|"; each is a
# text of its own. A field that still holds the strip's placeholder for its
# place ("Tab3" at place 3) is no text anybody reads and is left out.
#
#   cmake -DFORMS="a.json;b.json" -DOUTPUT=formtexts.cpp -P formtexts.cmake

cmake_minimum_required(VERSION 3.25)

# text -> the places it comes from, "aboutfrm.json ButtonEx1"
set(texts)
list(REMOVE_ITEM FORMS "")
foreach(form IN LISTS FORMS)
  get_filename_component(file ${form} NAME)
  file(READ ${form} json)
  string(JSON count ERROR_VARIABLE error LENGTH "${json}" controls)
  if(error)
    message(FATAL_ERROR "${form}: ${error}")
  endif()
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${json}" controls ${i} name)
    string(JSON index ERROR_VARIABLE no_index GET "${json}" controls ${i} index)
    string(JSON type ERROR_VARIABLE no_type GET "${json}" controls ${i} type)
    string(JSON caption ERROR_VARIABLE no_caption GET "${json}" controls ${i} properties Caption)
    if(no_caption OR caption STREQUAL "")
      continue()
    endif()
    set(place "${file} ${name}")
    if(NOT no_index)
      string(APPEND place "(${index})")
    endif()
    if(type STREQUAL "Tarrowin.LightTab")
      # The fields of "a|b|c|", the last one ended by its "|".
      string(REPLACE ";" "\\;" caption "${caption}")
      string(REPLACE "|" ";" fields "${caption}")
      set(k 0)
      set(captions)
      foreach(field IN LISTS fields)
        if(NOT field STREQUAL "" AND NOT field STREQUAL "Tab${k}")
          list(APPEND captions "${field}")
        endif()
        math(EXPR k "${k} + 1")
      endforeach()
    else()
      set(captions "${caption}")
    endif()
    foreach(text IN LISTS captions)
      string(MD5 key "${text}")
      if(NOT DEFINED text_${key})
        list(APPEND texts ${key})
        set(text_${key} "${text}")
        set(places_${key} "${place}")
      else()
        string(APPEND places_${key} ", ${place}")
      endif()
    endforeach()
  endforeach()
endforeach()

# In the order of the texts, so that the file changes only when they do.
set(sorted)
foreach(key IN LISTS texts)
  list(APPEND sorted "${text_${key}}\n${key}")
endforeach()
list(SORT sorted)

set(out "// SPDX-License-Identifier: GPL-3.0-or-later\n")
string(APPEND out "// Made by cmake/formtexts.cmake from the window definitions; read by lupdate, not compiled.\n")
string(APPEND out "// FormText() translates these texts in the context \"FormText\".\n\n")
string(APPEND out "static const char *const formTexts[] = {\n")
foreach(entry IN LISTS sorted)
  string(REGEX REPLACE "^.*\n" "" key "${entry}")
  set(text "${text_${key}}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(APPEND out "    //: The caption of ${places_${key}}\n")
  string(APPEND out "    QT_TRANSLATE_NOOP(\"FormText\", \"${text}\"),\n")
endforeach()
string(APPEND out "};\n")

# Written only when it changes, so that nothing downstream is redone.
file(WRITE ${OUTPUT}.new "${out}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
