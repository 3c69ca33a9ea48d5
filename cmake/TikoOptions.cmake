# Warnings, hardening and sanitizers for every target of the project, set in one place.
option(TIKO_WERROR "Treat warnings as errors" OFF)
option(TIKO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TIKO_FUZZ "Build the libFuzzer targets (clang only)" OFF)

add_compile_options(-Wall -Wextra)
# GCC 12 reports std::string concatenations as overlapping copies at -O2 and above (a known false
# positive of its -Wrestrict).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(TIKO_WERROR)
  add_compile_options(-Werror)
endif()

if(TIKO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Debian's hardening for every build that could be shipped: position-independent executables,
# fortified C library calls (which need the optimiser), a strong stack protector, and relocations
# made read-only and bound at start. Sanitized and fuzzing builds watch the same calls themselves.
option(TIKO_HARDEN "Build with Debian's hardening flags" ON)
if(TIKO_HARDEN AND NOT TIKO_SANITIZE AND NOT TIKO_FUZZ)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro,-z,now)
endif()

# A library of the project: sources in the folder, headers found from the project root.
function(tiko_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# The fuzz targets need clang's libFuzzer; every target of such a build carries its coverage
# instrumentation and both sanitizers.
if(TIKO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TIKO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
