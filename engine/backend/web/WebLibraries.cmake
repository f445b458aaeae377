# zlib, libpng, libjpeg-turbo and libdeflate for wasm, as the imported targets the
# desktop build finds on the system. scripts/web-libs.sh builds them from Debian's
# source packages once into SCRUB_WEB_LIBS (emscripten's ports would download).
set(SCRUB_WEB_LIBS ${CMAKE_BINARY_DIR}/libs CACHE PATH "Where the wasm builds of the C libraries are kept")
if(NOT EXISTS ${SCRUB_WEB_LIBS}/.done)
  message(STATUS "building zlib, libpng, libjpeg-turbo and libdeflate for wasm into ${SCRUB_WEB_LIBS}")
  execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/web-libs.sh ${SCRUB_WEB_LIBS} RESULT_VARIABLE _libs_result)
  if(NOT _libs_result EQUAL 0)
    message(FATAL_ERROR "the wasm libraries did not build (scripts/web-libs.sh ${SCRUB_WEB_LIBS})")
  endif()
endif()
foreach(_lib "ZLIB::ZLIB=z" "PNG::PNG=png" "JPEG::JPEG=jpeg" "PkgConfig::LIBDEFLATE=deflate")
  string(REPLACE "=" ";" _pair ${_lib})
  list(GET _pair 0 _target)
  list(GET _pair 1 _file)
  add_library(${_target} STATIC IMPORTED GLOBAL)
  set_target_properties(${_target} PROPERTIES IMPORTED_LOCATION ${SCRUB_WEB_LIBS}/lib/lib${_file}.a
                        INTERFACE_INCLUDE_DIRECTORIES ${SCRUB_WEB_LIBS}/include)
endforeach()
set_target_properties(PNG::PNG PROPERTIES INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
