# Writes the text table of one web page's calc module (texts/PageCatalogue.h): the
# texts of one catalogue whose ids the selections name, with CMake alone like the
# catalogues' own tables.
#   cmake -DCATALOGUE=en.po -DSELECTION="ids.txt|more.txt" -DOUTPUT=table.cpp -P GeneratePageTexts.cmake
# A selection has one id pattern a line (# starts a comment): the id's words between
# dots, where * stands for any letters and digits, never a dot ("tankcalc.form*.result"
# names the result of every form, not tankcalc.form2.result.unit). A pattern that names
# no id of the catalogue, or an id without a text there, stops the build: the module
# would lack a text its calculation shows.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/Catalogues.cmake")

get_filename_component(language "${CATALOGUE}" NAME_WE)
read_catalogue("${CATALOGUE}" catalogue)

string(REPLACE "|" ";" SELECTION "${SELECTION}")
set(selected "")
set(selection_names "")
foreach(selection IN LISTS SELECTION)
  get_filename_component(name "${selection}" NAME)
  list(APPEND selection_names "${name}")
  file(STRINGS "${selection}" lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" pattern "${line}")
    string(STRIP "${pattern}" pattern)
    if(pattern STREQUAL "")
      continue()
    endif()
    if(NOT pattern MATCHES "^[A-Za-z0-9*]+(\\.[A-Za-z0-9*]+)*$")
      message(FATAL_ERROR "${selection}: not an id pattern: ${pattern}")
    endif()
    string(REPLACE "." "\\." expression "${pattern}")
    string(REPLACE "*" "[A-Za-z0-9]*" expression "${expression}")
    set(matched FALSE)
    foreach(id IN LISTS catalogue_IDS)
      if(id MATCHES "^${expression}$")
        set(matched TRUE)
        if(NOT id IN_LIST selected)
          list(APPEND selected "${id}")
        endif()
      endif()
    endforeach()
    if(NOT matched)
      message(FATAL_ERROR "${selection}: ${pattern} names no id of ${CATALOGUE}")
    endif()
  endforeach()
endforeach()

set(entries "")
foreach(id IN LISTS selected)
  set(text "${catalogue_TEXT_${id}}")
  if(text STREQUAL "")
    message(FATAL_ERROR "${CATALOGUE}: ${id} has no text")
  endif()
  unprotect(text)
  string(REPLACE "." "_" name "${id}")
  string(APPEND entries "    {TextId::${name}, \"${text}\"},\n")
endforeach()
list(LENGTH selected count)

string(REPLACE ";" ", " selection_names "${selection_names}")
set(content "// Generated from texts/po/${language}.po and ${selection_names} by texts/GeneratePageTexts.cmake: do not edit.
#include <array>

#include \"texts/PageCatalogue.h\"

namespace texts::page {
namespace {

constexpr std::array<Entry, ${count}> kEntries{{
${entries}}};

}  // namespace

const Table kTable{\"${language}\", kEntries};

}  // namespace texts::page
")
file(WRITE "${OUTPUT}.new" "${content}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
