# Turns the catalogues texts/po/LANG.po into the Qt-free C++ tables and into one JSON
# object per language, at build time and with CMake alone (no host tool to build first,
# so that the ARM64 cross build and the WebAssembly build run it as the native one does).
#   cmake -DOUTPUT_DIR=DIR -DCATALOGUES="ru.po|en.po" -P GenerateCatalogues.cmake
# The first catalogue is the source language: its order is the order of the ids.
# Each entry: msgctxt "id" (the text's role), msgid "the Russian text", msgstr "the
# language's text". The quoted strings are copied as they are: the PO escapes (\" \\ \n
# \t) mean the same in C++ and JSON.
# Writes OUTPUT_DIR/texts/TextId.h (the ids), OUTPUT_DIR/texts/CatalogueData.h (one
# table per language, an id without a text there left empty for the tests to find) and
# OUTPUT_DIR/texts-LANG.json ({"id": "text", ...}).
cmake_minimum_required(VERSION 3.25)

# Writes a file only when its content changes, so that a catalogue edit rebuilds only
# what uses it.
function(write_if_changed file content)
  file(WRITE "${file}.new" "${content}")
  file(COPY_FILE "${file}.new" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.new")
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/Catalogues.cmake")

# form2.button1.result -> form2_button1_result
function(identifier id variable)
  string(REPLACE "." "_" name "${id}")
  set(${variable} "${name}" PARENT_SCOPE)
endfunction()

set(languages "")
string(REPLACE "|" ";" CATALOGUES "${CATALOGUES}")
foreach(file IN LISTS CATALOGUES)
  get_filename_component(language "${file}" NAME_WE)
  list(APPEND languages "${language}")
  read_catalogue("${file}" "${language}")
endforeach()
list(GET languages 0 source)
set(ids "${${source}_IDS}")
list(LENGTH ids count)

set(header "// Generated from texts/po/*.po by texts/GenerateCatalogues.cmake: do not edit.\n")
set(ids_header "${header}#pragma once\n\n#include <array>\n#include <cstddef>\n#include <cstdint>\n#include <string_view>\n\nnamespace texts {\n\n")
string(APPEND ids_header "// Each text by its role, in the order of the ${source} catalogue.\nenum class TextId : std::uint16_t {\n")
set(names "")
foreach(id IN LISTS ids)
  identifier("${id}" name)
  string(APPEND ids_header "  ${name},\n")
  string(APPEND names "    \"${id}\",\n")
endforeach()
string(APPEND ids_header "};\n\ninline constexpr std::size_t kTextCount = ${count};\n\n")
string(APPEND ids_header "// The ids as the catalogues write them (\"form2.caption\"), by TextId.\ninline constexpr std::array<std::string_view, kTextCount> kTextIdNames{\n${names}};\n\n}  // namespace texts\n")

set(data "${header}#pragma once\n\n#include <array>\n#include <string_view>\n\n#include \"texts/TextId.h\"\n\nnamespace texts::data {\n\n")
string(APPEND data "using Table = std::array<std::string_view, kTextCount>;\n\n")
set(codes "")
foreach(language IN LISTS languages)
  foreach(kind TEXT SOURCE)
    string(TOLOWER "${kind}" table)
    string(APPEND data "// ${language}.po, msg${table}s (an empty view: the catalogue lacks the id).\n")
    string(APPEND data "inline constexpr Table k_${language}_${table}{\n")
    foreach(id IN LISTS ids)
      if(DEFINED ${language}_${kind}_${id})
        set(text "${${language}_${kind}_${id}}")
        unprotect(text)
        string(APPEND data "    std::string_view{\"${text}\"},\n")
      else()
        string(APPEND data "    std::string_view{},\n")
      endif()
    endforeach()
    string(APPEND data "};\n\n")
  endforeach()
  # Ids of this catalogue that the source catalogue does not have.
  foreach(id IN LISTS ${language}_IDS)
    if(NOT id IN_LIST ids)
      message(FATAL_ERROR "${language}.po: ${id} is not in ${source}.po")
    endif()
  endforeach()
  set(json "{\n")
  set(first TRUE)
  foreach(id IN LISTS ids)
    if(DEFINED ${language}_TEXT_${id})
      set(text "${${language}_TEXT_${id}}")
      unprotect(text)
      if(NOT first)
        string(APPEND json ",\n")
      endif()
      set(first FALSE)
      string(APPEND json "  \"${id}\": \"${text}\"")
    endif()
  endforeach()
  string(APPEND json "\n}\n")
  write_if_changed("${OUTPUT_DIR}/texts-${language}.json" "${json}")
endforeach()
# By language, in the order of CATALOGUES.
set(tables "")
set(sources "")
set(codes "")
foreach(language IN LISTS languages)
  string(APPEND tables "&k_${language}_text, ")
  string(APPEND sources "&k_${language}_source, ")
  string(APPEND codes "\"${language}\", ")
endforeach()
list(LENGTH languages language_count)
string(APPEND data "inline constexpr std::array<const Table*, ${language_count}> kTexts{${tables}};\n")
string(APPEND data "inline constexpr std::array<const Table*, ${language_count}> kSources{${sources}};\n")
string(APPEND data "inline constexpr std::array<std::string_view, ${language_count}> kCodes{${codes}};\n\n")
string(APPEND data "}  // namespace texts::data\n")

file(MAKE_DIRECTORY "${OUTPUT_DIR}/texts")
write_if_changed("${OUTPUT_DIR}/texts/TextId.h" "${ids_header}")
write_if_changed("${OUTPUT_DIR}/texts/CatalogueData.h" "${data}")
