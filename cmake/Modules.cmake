# One static library per engine module (engine/<name>/), so that a module builds and
# tests with only the modules it names; `engine` links them all.
set(ZERI_ENGINE_MODULES "" CACHE INTERNAL "")

function(engine_module name)
  cmake_parse_arguments(M "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/${name}/*.cpp")
  if(srcs)
    add_library(engine_${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(engine_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(engine_${name} ${scope} "${CMAKE_SOURCE_DIR}")
  foreach(d ${M_DEPS})
    target_link_libraries(engine_${name} ${scope} engine_${d})
  endforeach()
  if(M_LIBS)
    target_link_libraries(engine_${name} ${scope} ${M_LIBS})
  endif()
  target_compile_definitions(engine_${name} ${scope}
    ZERI_ASSET_DIR="${ZERI_ASSET_DIR}" ZERI_GENERATED_DIR="${ZERI_GENERATED_DIR}"
    ZERI_VERSION="${PROJECT_VERSION}")
  set(ZERI_ENGINE_MODULES ${ZERI_ENGINE_MODULES} engine_${name} CACHE INTERNAL "")
endfunction()

# tests/<tree>/<name>/*.cpp -> <tree>_<name>_tests, linked with the given targets.
function(test_module tree name)
  cmake_parse_arguments(T "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${tree}/${name}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  set(exe ${tree}_${name}_tests)
  add_executable(${exe} ${srcs})
  target_include_directories(${exe} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${exe} PRIVATE ${T_LINK} GTest::gtest GTest::gmock zeri_test_main)
  target_compile_definitions(${exe} PRIVATE ZERI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${exe} TEST_PREFIX "${tree}.${name}." DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
