# Script form of radiocalc_write_metainfo, to try the metainfo files without configuring:
#   cmake -DPROGRAM=tankcalc -DOUTPUT=out.xml [-DBASE_URL=https://...] [-DSCREENSHOT_DIR=dir]
#         [-DHOMEPAGE_URL=https://...] -P WriteMetainfo.cmake
cmake_minimum_required(VERSION 3.25)
foreach(required IN ITEMS PROGRAM OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "WriteMetainfo.cmake needs -D${required}=...")
  endif()
endforeach()
if(NOT DEFINED SCREENSHOT_DIR)
  get_filename_component(SCREENSHOT_DIR "${CMAKE_CURRENT_LIST_DIR}/../docs/screenshots" ABSOLUTE)
endif()
include("${CMAKE_CURRENT_LIST_DIR}/Metainfo.cmake")
set(RADIOCALC_HOMEPAGE_URL "${HOMEPAGE_URL}")
radiocalc_write_metainfo(
  "${CMAKE_CURRENT_LIST_DIR}/metainfo/ru.radiocalc.${PROGRAM}.metainfo.xml.in" "${OUTPUT}"
  "${PROGRAM}" "${SCREENSHOT_DIR}" "${BASE_URL}")
