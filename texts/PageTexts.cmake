# texts_add_page_texts(TARGET LANGUAGE SELECTION): links into TARGET (a web page's
# calc module) the table of the texts of catalogue LANGUAGE whose ids the file
# SELECTION names (texts/GeneratePageTexts.cmake), in place of the texts library's
# tables of every catalogue (texts/PageCatalogue.h).
set(TEXTS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(texts_add_page_texts target language selection)
  set(catalogue ${TEXTS_SOURCE_DIR}/po/${language}.po)
  if(NOT EXISTS ${catalogue})
    message(FATAL_ERROR "${target}: no catalogue ${catalogue}")
  endif()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/${target}-texts.cpp)
  add_custom_command(OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -DCATALOGUE=${catalogue} -DSELECTION=${selection}
      -DOUTPUT=${table} -P ${TEXTS_SOURCE_DIR}/GeneratePageTexts.cmake
    DEPENDS ${catalogue} ${selection} ${TEXTS_SOURCE_DIR}/GeneratePageTexts.cmake
      ${TEXTS_SOURCE_DIR}/Catalogues.cmake
    COMMENT "Writing the ${language} texts of ${target}"
    VERBATIM)
  # Objects of the target itself, so that they, and not the library's member,
  # define catalogueText.
  target_sources(${target} PRIVATE ${table} ${TEXTS_SOURCE_DIR}/src/PageCatalogue.cpp)
  target_link_libraries(${target} PRIVATE texts)
endfunction()
