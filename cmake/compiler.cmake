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
