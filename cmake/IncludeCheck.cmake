# A unity batch hides two faults: a file may compile only because a file
# before it in its batch included what it uses, or it may use a name another
# file of the batch declares at file scope (and so silently mean something else).
# zorvic_include_check compiles the files of the checked targets one by one,
# with their flags, into objects nobody links (at -O0 without debug info:
# little more than parsing). scripts/test builds it; the default build does not.
add_custom_target(zorvic_include_check)

# zorvic_check_includes(TARGET [TESTS]): TARGET's files in the check, with
# their own precompiled header (the test one with TESTS).
function(zorvic_check_includes target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set(check ${target}_include_check)
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources})
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF)
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS LINK_LIBRARIES)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${check} PROPERTY ${property} ${value})
    endif()
  endforeach()
  target_compile_options(${check} PRIVATE -O0 -g0)
  zorvic_precompile(${check} ${ARGN})
  add_dependencies(zorvic_include_check ${check})
endfunction()
