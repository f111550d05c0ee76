# Precompiled headers: the standard and glm headers nearly every file includes,
# parsed once per build instead of once per file; the test binaries add
# GoogleTest, GoogleMock and the JSON library, which most tests use. One target
# builds each header and the others with the same flags reuse it, so a build
# compiles only a few of them. A header is reused only by targets that define
# at least the host's macros, with the same values (GCC refuses it otherwise).
option(ZORVIC_PCH "Compile with precompiled headers" ON)
# GCC 12 loses track of which code comes from the standard headers once they
# are precompiled, and reports its false overflows in std::string from there
# (they stay hidden without the header); the sanitizer build checks bounds for real.
if(ZORVIC_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()

set(ZORVIC_PCH_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <fstream> <functional> <limits> <map> <memory>
  <numbers> <optional> <set> <sstream> <stdexcept> <string> <string_view> <utility> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(ZORVIC_TEST_PCH_HEADERS ${ZORVIC_PCH_HEADERS} <nlohmann/json.hpp> <gtest/gtest.h> <gmock/gmock.h>)

# zorvic_precompile(HOST TARGET...): HOST builds the header (the test one when
# HOST links GoogleTest), each TARGET reuses it.
function(zorvic_precompile host)
  if(NOT ZORVIC_PCH)
    return()
  endif()
  if(ARGV1 STREQUAL "TESTS")
    list(POP_FRONT ARGN)
    target_precompile_headers(${host} PRIVATE ${ZORVIC_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${host} PRIVATE ${ZORVIC_PCH_HEADERS})
  endif()
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM ${host})
  endforeach()
endfunction()
