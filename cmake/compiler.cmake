# g++ 12 destroys an owning temporary inside co_await twice, without a warning.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "MIRT BRASK needs clang 19 or later: use ./run or `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
  -Wno-missing-designated-field-initializers -Wno-missing-field-initializers
  # libstdc++ 12 trips this warning inside its own std::stable_sort.
  -Wno-deprecated-declarations
  # The rules must give the same floats on every processor.
  -ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)

option(MIRT_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(MIRT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_library(sanitizer_setup OBJECT cmake/sanitizers.cpp)
  link_libraries(sanitizer_setup)
endif()

# Most of a source's compile time goes to parsing the headers that nearly every source includes.
# The release preset parses them once for each library that asks; the sanitize preset parses every
# source alone, so that a missing include still fails there.
option(MIRT_PRECOMPILE "Precompile the headers that nearly every source includes" OFF)
function(precompile_headers target)
  if(NOT MIRT_PRECOMPILE)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  # ccache can reuse a precompiled header only without its timestamp, and reuse an object built
  # with one only when told not to look for macros and dates that the header may hide.
  target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
                 env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()
