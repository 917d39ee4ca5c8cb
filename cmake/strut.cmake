# Shared build settings: warnings, third-party packages and the layer helper.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(TBB REQUIRED)

add_library(strut_warnings INTERFACE)
target_compile_options(strut_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)

# strut_layer(NAME "DIR[;DIR...]" DEPS...) makes a static library of every source below src/DIR.
function(strut_layer name dirs)
  set(sources)
  foreach(dir ${dirs})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)  # a layer of headers only, so far
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE strut_warnings)
endfunction()

# strut_tests(NAME "DIR[;DIR...]" DEPS... [FILES PATTERN...] [EXCLUDE PATTERN...] [LABELS LABEL...])
# makes one GoogleTest binary of every test below tests/DIR, plus the files matching FILES, less
# those matching EXCLUDE (patterns relative to tests/, as file(GLOB) takes them). Each test it
# holds is registered with ctest under the given LABELS, so that a run can pick or skip them.
function(strut_tests name dirs)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FILES;EXCLUDE;LABELS")
  find_package(GTest REQUIRED)
  set(sources)
  foreach(dir ${dirs})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern ${arg_FILES})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${pattern})
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern ${arg_EXCLUDE})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${pattern})
    if(found)
      list(REMOVE_ITEM sources ${found})
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} strut_test_support GTest::gmock strut_warnings)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_list)
  # The software GL driver leaks small blocks of its own; the leak check stays on elsewhere.
  set(environment "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if("gl" IN_LIST arg_LABELS)
    string(APPEND environment ";ASAN_OPTIONS=detect_leaks=0")
  endif()
  # Discovery's own PROPERTIES would split a list value (two environment entries) into separate
  # arguments, so the properties are set by a file that ctest reads after the discovered tests.
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties} "if(${name}_list)\n  set_tests_properties(\${${name}_list} PROPERTIES\n"
       "    ENVIRONMENT \"${environment}\" LABELS \"${arg_LABELS}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()
