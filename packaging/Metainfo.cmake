# Writes an AppStream metainfo file from its template.
#
# Screenshots can only be named by web URLs, and the project has no address of its own where the
# pictures of docs/screenshots are published. So the <screenshots> block is written only when the
# publisher gives that address (RADIOCALC_SCREENSHOT_BASE_URL); otherwise the file has none.

# Captions of the screenshots that docs/screenshots holds, by file name without ".png", in the
# order a store shows them: name, English caption, Russian caption.
set(_radiocalc_captions
  "tankcalc-main|The main window with the five calculations|Главное окно с пятью расчетами"
  "tankcalc-form2|Inductance from the frequency and the capacitance|Расчет индуктивности"
  "tankcalc-form3|Capacitance from the frequency and the inductance|Расчет емкости"
  "tankcalc-form4|Resonant frequency of the circuit|Расчет частоты резонанса контура"
  "tankcalc-form5|Turns of a single-layer coil|Расчет числа витков однослойной катушки"
  "tankcalc-form6|Inductance of a single-layer coil|Расчет индуктивности однослойной катушки"
  "coresizer-start|The window at start|Окно программы при запуске"
  "coresizer-example|A transformer worked through|Пример расчета трансформатора"
  "coresizer-toroid|A design with the toroidal core|Расчет с тороидальным сердечником"
  "coresizer-dark|The window under a dark colour scheme|Окно программы в темной цветовой схеме"
)

include("${CMAKE_CURRENT_LIST_DIR}/../texts/Catalogues.cmake")
set(_radiocalc_text_catalogues "${CMAKE_CURRENT_LIST_DIR}/../texts/po")

# The text of `id` in `language`, written for XML.
function(_radiocalc_xml_text language id variable)
  catalogue_text("${_radiocalc_text_catalogues}/${language}.po" "${id}" text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# A line <TAG>{{ID}}</TAG> of `file` becomes the element in English, then the same element
# with xml:lang for every other language of the text catalogues (texts/po), its text the
# catalogue's.
function(_radiocalc_write_texts file)
  file(GLOB catalogues "${_radiocalc_text_catalogues}/*.po")
  set(languages "")
  foreach(catalogue IN LISTS catalogues)
    get_filename_component(language "${catalogue}" NAME_WE)
    if(NOT language STREQUAL "en")
      list(APPEND languages "${language}")
    endif()
  endforeach()
  list(SORT languages)
  file(READ "${file}" content)
  string(REGEX MATCHALL "\n *<[a-z]+>{{[a-zA-Z0-9.]+}}</[a-z]+>" lines "${content}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\n( *)<([a-z]+)>{{([a-zA-Z0-9.]+)}}</[a-z]+>" _ "${line}")
    set(indent "${CMAKE_MATCH_1}")
    set(tag "${CMAKE_MATCH_2}")
    set(id "${CMAKE_MATCH_3}")
    _radiocalc_xml_text(en "${id}" text)
    set(expanded "\n${indent}<${tag}>${text}</${tag}>")
    foreach(language IN LISTS languages)
      _radiocalc_xml_text("${language}" "${id}" text)
      string(APPEND expanded "\n${indent}<${tag} xml:lang=\"${language}\">${text}</${tag}>")
    endforeach()
    string(REPLACE "${line}" "${expanded}" content "${content}")
  endforeach()
  file(WRITE "${file}" "${content}")
endfunction()

# radiocalc_write_metainfo(TEMPLATE OUTPUT PROGRAM SCREENSHOT_DIR BASE_URL)
function(radiocalc_write_metainfo template output program screenshot_dir base_url)
  set(SCREENSHOTS "")
  if(base_url)
    if(NOT base_url MATCHES "^https://")
      message(FATAL_ERROR "RADIOCALC_SCREENSHOT_BASE_URL must be an https:// address: ${base_url}")
    endif()
    string(REGEX REPLACE "/+$" "" base_url "${base_url}")
    file(GLOB pictures LIST_DIRECTORIES false RELATIVE "${screenshot_dir}"
      "${screenshot_dir}/${program}-*.png")
    # The same windows at other screen scales (name-1.5x.png) show a store nothing new.
    list(FILTER pictures EXCLUDE REGEX "-[0-9.]+x\\.png$")
    list(SORT pictures)
    # Known pictures in the order of the caption table, whose first one is the window a user sees
    # first and becomes the default screenshot; any others after them.
    set(ordered "")
    foreach(row IN LISTS _radiocalc_captions)
      string(REGEX REPLACE "\\|.*" ".png" known "${row}")
      if(known IN_LIST pictures)
        list(REMOVE_ITEM pictures "${known}")
        list(APPEND ordered "${known}")
      endif()
    endforeach()
    list(APPEND ordered ${pictures})
    set(type " type=\"default\"")
    foreach(picture IN LISTS ordered)
      string(REGEX REPLACE "\\.png$" "" stem "${picture}")
      set(english "${program}")
      set(russian "")
      foreach(row IN LISTS _radiocalc_captions)
        string(REPLACE "|" ";" fields "${row}")
        list(GET fields 0 name)
        if(name STREQUAL stem)
          list(GET fields 1 english)
          list(GET fields 2 russian)
        endif()
      endforeach()
      string(APPEND SCREENSHOTS "    <screenshot${type}>\n"
        "      <caption>${english}</caption>\n")
      if(russian)
        string(APPEND SCREENSHOTS "      <caption xml:lang=\"ru\">${russian}</caption>\n")
      endif()
      string(APPEND SCREENSHOTS "      <image>${base_url}/${picture}</image>\n"
        "    </screenshot>\n")
      set(type "")
    endforeach()
    if(SCREENSHOTS)
      set(SCREENSHOTS "  <screenshots>\n${SCREENSHOTS}  </screenshots>\n")
    endif()
  endif()
  configure_file("${template}" "${output}" @ONLY)
  _radiocalc_write_texts("${output}")
endfunction()
