# Build conventions shared by every folder.
#
# Three builds come from one tree:
#   build/               cross build (mingw-w64); Windows deliverables in build/bin, tests run under Wine
#   build-native/        g++ with AddressSanitizer and UndefinedBehaviorSanitizer: the code that needs no
#                        Windows call, with its unit tests
#   build-native/fuzz/   clang with libFuzzer: the fuzz targets (CORVAN_FUZZ=ON)

set(CORVAN_WINDOWS OFF)
set(CORVAN_NATIVE OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(CORVAN_WINDOWS ON)
else()
  set(CORVAN_NATIVE ON)
endif()
option(CORVAN_FUZZ "Build the fuzz targets only (clang, libFuzzer)" OFF)

set(CORVAN_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
set(CORVAN_TEST_DIR ${CMAKE_BINARY_DIR}/tests)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CORVAN_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CORVAN_BIN_DIR})
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(CORVAN_WINDOWS)
  # 8-bit texts throughout; no mingw runtime DLL travels with the binaries.
  add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX)
  add_link_options(-static -static-libgcc -static-libstdc++)
  # Built and linked without debug information: tests copy the programs into folders of their own, and with it
  # each weighs 20 MB, which fills a small disk in one run.
  add_compile_options(-g0)
  add_link_options(-s)
  set(CMAKE_SHARED_LIBRARY_PREFIX "")
  set(CMAKE_IMPORT_LIBRARY_PREFIX "")

  # Every Windows program started by CTest runs through this wrapper under the build's own Wine prefix.
  set(CORVAN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

  # The Wine server runs once for the whole test run: started by a setup test, stopped by a cleanup test.
  add_test(NAME wine.start COMMAND ${CMAKE_BINARY_DIR}/wine-run --start-server)
  add_test(NAME wine.stop COMMAND ${CMAKE_BINARY_DIR}/wine-run --stop-server)
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)

  set(OPENSSL_MINGW_ROOT "$ENV{HOME}/.cache/corvan/openssl-mingw64" CACHE PATH "libcrypto built for mingw")
  add_library(corvan_crypto STATIC IMPORTED GLOBAL)
  set_target_properties(corvan_crypto PROPERTIES
    IMPORTED_LOCATION ${OPENSSL_MINGW_ROOT}/lib/libcrypto.a
    INTERFACE_INCLUDE_DIRECTORIES ${OPENSSL_MINGW_ROOT}/include
    INTERFACE_LINK_LIBRARIES "ws2_32;crypt32;bcrypt;user32;advapi32")
  add_library(OpenSSL::Crypto ALIAS corvan_crypto)

  # GoogleTest from Debian's sources, built for Windows.
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest ALIAS gtest)
    add_library(GTest::gtest_main ALIAS gtest_main)
    add_library(GTest::gmock ALIAS gmock)
  endif()
elseif(CORVAN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
else()
  # Off only for builds that measure speed (scripts/bench-unbinhex).
  option(CORVAN_SANITIZERS "Native build with AddressSanitizer and UndefinedBehaviorSanitizer" ON)
  if(CORVAN_SANITIZERS)
    set(CORVAN_SANITIZE "-fsanitize=address,undefined;-fno-sanitize-recover=all;-fno-omit-frame-pointer")
    add_compile_options(${CORVAN_SANITIZE})
    add_link_options(-fsanitize=address,undefined)
  endif()
  find_package(GTest REQUIRED)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
endif()

include(GoogleTest)

# Python's test_email messages (Debian's libpython3.11-testsuite): real mail that the tests of the engine and
# of the reception modules read.
find_path(CORVAN_TEST_EMAIL_DATA msg_07.txt
  PATHS /usr/lib/python3.11/test/test_email/data /usr/lib/python3/dist-packages/test/test_email/data
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)

# A library of plain C++ that needs no Windows call: built in all three builds.
function(corvan_core_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# A GoogleTest program: run natively or under Wine; each test case is one CTest test.
#   corvan_gtest(NAME SOURCES... [LIBS ...] [WORKING_DIRECTORY dir] [FIXTURES ...] [RESOURCE_LOCK names...])
# FIXTURES names CTest fixtures (set up by tests of the caller's own) that every case needs; RESOURCE_LOCK a
# resource that no two cases holding it use at once.
function(corvan_gtest name)
  if(CORVAN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "WORKING_DIRECTORY" "LIBS;FIXTURES;RESOURCE_LOCK" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CORVAN_TEST_DIR})
  if(NOT T_WORKING_DIRECTORY)
    set(T_WORKING_DIRECTORY ${CORVAN_TEST_DIR})
  endif()
  target_compile_definitions(${name} PRIVATE
    CORVAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}" CORVAN_BIN_DIR="${CORVAN_BIN_DIR}")
  if(CORVAN_WINDOWS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${T_WORKING_DIRECTORY}
                         PROPERTIES FIXTURES_REQUIRED wine DISCOVERY_TIMEOUT 60)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${T_WORKING_DIRECTORY})
  endif()
  if(T_FIXTURES OR T_RESOURCE_LOCK)
    # Discovery flattens list-valued properties; the cases get the whole list from a script run after it.
    if(CORVAN_WINDOWS)
      list(PREPEND T_FIXTURES wine)
    endif()
    set(properties "FIXTURES_REQUIRED \"${T_FIXTURES}\"")
    if(T_RESOURCE_LOCK)
      string(APPEND properties " RESOURCE_LOCK \"${T_RESOURCE_LOCK}\"")
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_fixtures.cmake)
    file(WRITE ${script} "foreach(test IN LISTS ${name}_TESTS)\n"
                         "  set_tests_properties(\"\${test}\" PROPERTIES ${properties})\n"
                         "endforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

# A libFuzzer target; built only in the fuzz build. scripts/test runs every fuzz_* target for a bounded time.
#   corvan_fuzz_target(NAME SOURCE [LIBS ...])
function(corvan_fuzz_target name)
  if(NOT CORVAN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(${name} ${F_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
endfunction()
