# texts_add_page_texts(TARGET LANGUAGE SELECTION...): links into TARGET (a web page's
# calc module) the table of the texts of catalogue LANGUAGE whose ids the files
# SELECTION name (texts/GeneratePageTexts.cmake), in place of the texts library's
# tables of every catalogue (texts/PageCatalogue.h).
function(texts_add_page_texts target language)
  set(selections ${ARGN})
  string(REPLACE ";" "|" selection_argument "${selections}")
  set(texts ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(catalogue ${texts}/po/${language}.po)
  if(NOT EXISTS ${catalogue})
    message(FATAL_ERROR "${target}: no catalogue ${catalogue}")
  endif()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/${target}-texts.cpp)
  add_custom_command(OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${catalogue} -DSELECTION=${selection_argument}
      -DOUTPUT=${table} -P ${texts}/GeneratePageTexts.cmake
    DEPENDS ${catalogue} ${selections} ${texts}/GeneratePageTexts.cmake
      ${texts}/Catalogues.cmake
    COMMENT "Writing the ${language} texts of ${target}"
    VERBATIM)
  # Objects of the target itself, so that they, and not the library's member,
  # define catalogueText.
  target_sources(${target} PRIVATE ${table} ${texts}/src/PageCatalogue.cpp)
  target_link_libraries(${target} PRIVATE texts)
endfunction()
